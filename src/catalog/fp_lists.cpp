#include "catalog/fp_lists.h"

#include "catalog/text_functions.h"

namespace catalog {

std::array<FamilyGroup, kFamilyGroups + 1> ReadFamilyGroups(const FamilyTable& families, int firstLine) {
  std::array<FamilyGroup, kFamilyGroups + 1> groups{};
  for (int g = 1; g <= kFamilyGroups; ++g) {
    const std::string& line = families.lines[firstLine - 1 + g];
    FamilyGroup& group = groups[static_cast<size_t>(g)];
    for (int k = 0; k < 3; ++k)
      group.headers[static_cast<size_t>(k)] = ParseInteger(Mid(line, 1 + 2 * k, 2)).value_or(0);
    group.name = Trim(Mid(line, 7, 54));
  }
  return groups;
}

std::string HeaderShown(const TitleFile& file, int header) {
  if (header < 1 || header > file.headerCount) return {};
  std::string name = file.headerNames[header];
  if (!name.empty() && (name[0] == '|' || name[0] == '!')) name.erase(0, 1);
  return TrimRight(name);
}

FamilyRows FamilyRowsOfGroup(const TitleFile& file, const FamilyGroup& group, int g, const std::string& backRow) {
  FamilyRows out;
  out.rows.push_back(backRow);
  out.rowFamily.push_back(0);
  for (int h : group.headers) {
    if (h <= 0) continue;
    out.rows.push_back(HeaderShown(file, h));
    out.rowFamily.push_back(h);
  }
  if (g == 1 && file.headerCount > 0) {
    out.rows.push_back(HeaderShown(file, file.headerCount));
    out.rowFamily.push_back(file.headerCount);
    out.tall = true;
  }
  if (g == 6) {
    int first = 0;
    for (int h = 1; h <= file.headerCount; ++h)
      if (file.headerNames[h].rfind("|", 0) == 0) {
        first = h;
        break;
      }
    if (first > 0) {
      for (int h = first; h <= file.headerCount - 1; ++h) {
        out.rows.push_back(HeaderShown(file, h));
        out.rowFamily.push_back(h);
      }
      out.tall = true;
    }
  }
  return out;
}

std::vector<int> TitlesOfHeader(const TitleFile& file, int header) {
  std::vector<int> titles;
  if (header < 1 || header > file.headerCount || file.headerLines.size() < static_cast<size_t>(header) + 1) return titles;
  const int from = file.headerLines[static_cast<size_t>(header - 1)];
  const int to = file.headerLines[static_cast<size_t>(header)];
  for (int t = from + 1; t < to && t <= file.count; ++t) titles.push_back(t);
  return titles;
}

std::vector<std::string> TitleTexts(const TitleFile& file, const std::vector<int>& titles) {
  std::vector<std::string> out;
  out.reserve(titles.size());
  for (int t : titles) out.push_back(TrimRight(file.lines[t]));
  return out;
}

int FamilyIcon(int family, int outside) {
  static constexpr int kIcons[27] = {-1, 31, 2, 1, 32, 9, 3, 28, 33, 34, 0, 18, 37, 36,
                                     19, 7,  12, 35, 38, 39, 21, 16, 40, 14, 41, 8, 42};
  return family >= 1 && family <= 26 ? kIcons[family] : outside;
}

int GroupIcon(int row) {
  static constexpr int kIcons[kFamilyGroups] = {1, 2, 35, 12, 0, 9, 19, 16, 21};
  return row >= 0 && row < kFamilyGroups ? kIcons[row] : 1;
}

std::string FamilyTitlesLabel(const std::string& familyName, bool hasTitles, const std::string& titlesWord,
                              const std::string& noneWord) {
  return hasTitles ? familyName + " - " + titlesWord + "..." : familyName + " - " + noneWord;
}

std::vector<std::string> TaggedTexts(const FixedTextTable& informa, int count, std::string_view tag) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    const std::string& line = informa[i];
    if (line.size() >= 2 && std::string_view(line).substr(0, 2) == tag) lines.push_back(TrimRight(Mid(line, 3, 58)));
  }
  return lines;
}

std::vector<std::string> BlockRecords(const BlockFile& file, int title, int from, int to) {
  std::vector<std::string> lines;
  if (title < 1 || title > file.count || title >= static_cast<int>(file.blocks.size())) return lines;
  const auto& block = file.blocks[static_cast<size_t>(title)];
  for (int r = std::max(from, 1); r <= std::min(to, BlockFile::kRecords); ++r)
    lines.push_back(TrimRight(block[static_cast<size_t>(r)]));
  return lines;
}

std::vector<std::string> BlockRecordsTrimmed(const BlockFile& file, int title, int from, int to) {
  std::vector<std::string> lines = BlockRecords(file, title, from, to);
  while (!lines.empty() && IsBlank(lines.back())) lines.pop_back();
  return lines;
}

std::string SheetHeading(const std::string& text, int textMax) { return "** " + Cut(TrimRight(text), textMax) + " **"; }

std::string UpperText(std::string_view text) {
  std::string out(text);
  for (char& ch : out) {
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 'a' && c <= 'z') ch = static_cast<char>(c - 32);
    else if (c >= 0xE0 && c <= 0xFE && c != 0xF7) ch = static_cast<char>(c - 32);
  }
  return out;
}

int TownTopRow(const std::vector<TownRun>& towns, int chosenTown, const PlaceRows& rows) {
  if (chosenTown < 1 || chosenTown > static_cast<int>(towns.size())) return 0;
  for (size_t i = static_cast<size_t>(towns[static_cast<size_t>(chosenTown - 1)].start); i < rows.headingRow.size(); ++i)
    if (rows.headingRow[i] >= 0) return rows.headingRow[i];
  return 0;
}

}  // namespace catalog
