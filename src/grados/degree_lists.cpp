/*
 * Builds the rows, trees, grids and printable sheets of the degree screens from UniversityData and
 * the numbered texts reached through LineText. Branch lists and the group, itinerary and activity
 * trees walk degrees 1..degreeCount in record order under their headings. The where-to-study lists
 * pair each university with its cut-off mark, grouped by community, or by branch past
 * kRegroupAbove rows. Lines carry a trailing four-character mark column, which SplitMarkLine turns
 * into a second grid cell. The detail and sheet functions reuse these lines, drop the "<" entry
 * marker for printing and wrap long text.
 */
#include "grados/degree_lists.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "catalog/text_functions.h"

using catalog::Cut;
using catalog::FitWidth;
using catalog::Mid;
using catalog::Trim;
using catalog::TrimRight;
using catalog::UniversityData;

namespace grados {

// ------------------------------------------------------------------------------ branches

std::string BranchName(const LineText& text, int b) { return FitWidth(text(514 + b), 60); }

// One trimmed row per branch 1..kBranches, then text(523) as the last row.
std::vector<std::string> BranchListRows(const LineText& text) {
  std::vector<std::string> rows;
  for (int b = 1; b <= kBranches; ++b) rows.push_back(TrimRight(BranchName(text, b)));
  rows.push_back(text(523));
  return rows;
}

// Rows outside 0..5 fall back to image 0.
int BranchImage(int row) {
  static constexpr int kImages[] = {0, 5, 1, 4, 2, 3};
  return row >= 0 && row < 6 ? kImages[row] : 0;
}

// Branches 1, 3, 4 and kAllDegrees list degrees under group headings; any other branch gives a
// flat list in degree order. A degree row shows "+" when the degree has variants. Heading rows
// carry degree 0 and heading true.
std::vector<DegreeRow> BranchDegrees(const UniversityData& u, int branch) {
  std::vector<DegreeRow> rows;
  auto degreeRow = [&](int d) { return DegreeRow{u.DegreeName(d), u.VariantsOf(d).Empty() ? "" : "+", d, false}; };
  const bool grouped = branch == 1 || branch == 3 || branch == 4 || branch == kAllDegrees;
  if (!grouped) {
    for (int d = 1; d <= u.degreeCount; ++d)
      if (u.Record(d).branch == branch) rows.push_back(degreeRow(d));
    return rows;
  }
  for (int g = 1; g <= u.groupCount; ++g) {
    bool headed = false;
    for (int d = 1; d <= u.degreeCount; ++d) {
      const auto& r = u.Record(d);
      // With kAllDegrees, every degree of the group qualifies. A group without a matching degree
      // gets no heading, and in grouped mode degrees whose group is 0 or above groupCount never
      // appear.
      if (r.group != g || (branch != kAllDegrees && r.branch != branch)) continue;
      if (!headed) rows.push_back(DegreeRow{Trim(u.groups[g]), "", 0, true});
      headed = true;
      rows.push_back(degreeRow(d));
    }
  }
  return rows;
}

// Returns empty for an invalid degree or one without variants. Otherwise it gives text(538)
// indented by four blanks, then one "-name" line per variant, each line ending in a newline.
std::string VariantHint(const UniversityData& u, int degree, const LineText& text) {
  const catalog::VariantSet& set = u.VariantsOf(degree);
  if (!u.ValidDegree(degree) || set.Empty()) return {};
  std::string hint = "    " + text(538) + "\n";
  for (int i = 0; i < set.count; ++i) hint += "-" + TrimRight(u.VariantName(set.variants[static_cast<size_t>(i)])) + "\n";
  return hint;
}

// ------------------------------------------------------------------------------ trees

namespace {

TreeNode DegreeNode(const UniversityData& u, int d) { return TreeNode{u.DegreeLabel(d), d, false, {}}; }
TreeNode HeadingNode(std::string text) { return TreeNode{std::move(text), 0, true, {}}; }

// Accent folding of the Windows-1252 letters.
char FoldLetter(unsigned char c) {
  // Each byte of kFrom pairs by position with the byte of kTo at the same index. Unmatched ASCII
  // capitals become lowercase, and any other byte passes through unchanged.
  static const char* const kFrom = "\xc0\xc1\xc2\xc3\xc4\xc5\xc7\xc8\xc9\xca\xcb\xcc\xcd\xce\xcf\xd1\xd2\xd3\xd4\xd5\xd6\xd9\xda\xdb\xdc\xdd"
                                   "\xe0\xe1\xe2\xe3\xe4\xe5\xe7\xe8\xe9\xea\xeb\xec\xed\xee\xef\xf1\xf2\xf3\xf4\xf5\xf6\xf9\xfa\xfb\xfc\xfd\xff";
  static const char* const kTo = "aaaaaaceeeeiiiinooooouuuuy"
                                 "aaaaaaceeeeiiiinooooouuuuyy";
  for (int i = 0; kFrom[i]; ++i)
    if (static_cast<unsigned char>(kFrom[i]) == c) return kTo[i];
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 32);
  return static_cast<char>(c);
}

}  // namespace

// Only the name fitted to ten characters is compared, so names that share their first ten folded
// characters tie.
std::string AlphabeticalKey(const std::string& name) {
  std::string key = FitWidth(name, 10);
  for (char& c : key) c = FoldLetter(static_cast<unsigned char>(c));
  return key;
}

// Degrees with group 0 become top-level leaves in place. The first degree of any other group
// creates that group's heading at its position, collecting every later degree of the group. For
// example, group 3 holding degrees 4, 9 and 12 appears where degree 4 would, as "name (3)".
DegreeTree TreeByGroup(const UniversityData& u) {
  DegreeTree tree;
  std::set<int> shown;
  for (int d = 1; d <= u.degreeCount; ++d) {
    const int g = u.Record(d).group;
    if (g == 0) {
      tree.push_back(DegreeNode(u, d));
      continue;
    }
    // insert reports false for a group that is already headed, so each group appears once.
    if (!shown.insert(g).second) continue;
    TreeNode heading = HeadingNode({});
    for (int e = d; e <= u.degreeCount; ++e)
      if (u.Record(e).group == g) heading.children.push_back(DegreeNode(u, e));
    heading.text = Trim(u.groups[g]) + " (" + std::to_string(heading.children.size()) + ")";
    tree.push_back(std::move(heading));
  }
  return tree;
}

DegreeTree TreeAlphabetical(const UniversityData& u, bool nonCastilian) {
  std::vector<int> order;
  for (int d = 1; d <= u.degreeCount; ++d) order.push_back(d);
  if (nonCastilian) {
    std::vector<std::string> keys(static_cast<size_t>(u.degreeCount) + 1);
    for (int d = 1; d <= u.degreeCount; ++d) keys[static_cast<size_t>(d)] = AlphabeticalKey(u.DegreeName(d));
    // A stable sort keeps degree-number order among equal keys. Without nonCastilian, the tree
    // stays in degree order.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys[static_cast<size_t>(a)] < keys[static_cast<size_t>(b)]; });
  }
  DegreeTree tree;
  for (int d : order) tree.push_back(DegreeNode(u, d));
  return tree;
}

DegreeTree TreeByItinerary(const UniversityData& u) {
  DegreeTree tree;
  for (int t = 1; t <= 12; ++t) {
    // The tree is never empty by t = 12, since t = 1 always adds a heading, so degrees of
    // itinerary 12 join itinerary 11's node. A degree appears under both of its itineraries,
    // itinerary1 matches first.
    if (t != 12 || tree.empty()) tree.push_back(HeadingNode(Trim(u.itineraries[t])));
    TreeNode& node = tree.back();
    for (int d = 1; d <= u.degreeCount; ++d)
      if (u.Record(d).itinerary1 == t) node.children.push_back(DegreeNode(u, d));
    for (int d = 1; d <= u.degreeCount; ++d)
      if (u.Record(d).itinerary2 == t) node.children.push_back(DegreeNode(u, d));
  }
  return tree;
}

// Activities 23 and 24 are skipped. An activity with no code or no matching profession still gets
// a heading, with no children.
DegreeTree TreeByActivity(const UniversityData& u) {
  DegreeTree tree;
  for (int a = 1; a <= u.activities.count; ++a) {
    if (a == 23 || a == 24) continue;
    TreeNode heading = HeadingNode(Trim(u.activities.names[a]));
    const std::string& code = u.activities.codes[a];
    std::vector<int> professions;
    if (!catalog::IsNoCode(code))
      for (int p = 1; p <= u.columns.professionCount; ++p) {
        const auto& prof = u.columns.professions[static_cast<size_t>(p)];
        if (prof.code1 == code || prof.code2 == code) professions.push_back(p);
      }
    for (int d = 1; d <= u.degreeCount && !professions.empty(); ++d) {
      const auto& leads = u.Record(d).professions;
      // A degree qualifies when any non-zero entry of its professions is a profession whose code1
      // or code2 equals the activity's code.
      if (std::any_of(leads.begin(), leads.end(), [&](int p) {
            return p != 0 && std::find(professions.begin(), professions.end(), p) != professions.end();
          }))
        heading.children.push_back(DegreeNode(u, d));
    }
    tree.push_back(std::move(heading));
  }
  return tree;
}

// A pre-order walk: every node, headings included with degree 0, adds one entry, so the result
// lines up with the tree's rows from top to bottom.
std::vector<int> NodeDegrees(const DegreeTree& tree) {
  std::vector<int> out;
  std::function<void(const TreeNode&)> walk = [&](const TreeNode& n) {
    out.push_back(n.degree);
    for (const auto& c : n.children) walk(c);
  };
  for (const auto& n : tree) walk(n);
  return out;
}

// ------------------------------------------------------------------------------ detail grid

GridRow SplitMarkLine(const std::string& line, int col0Max) {
  // The mark is a blank plus the last four characters (or fewer when the line is shorter). With
  // col0Max above zero, the text is instead the line's first col0Max characters. For a
  // 60-character line with col0Max 55, the text is characters 1-55, the mark is a blank plus
  // characters 57-60, and character 56 is dropped.
  const size_t markLength = std::min<size_t>(4, line.size());
  GridRow row;
  row.text = line.substr(0, line.size() - markLength);
  if (col0Max > 0) row.text = Cut(line, col0Max);
  row.mark = " " + line.substr(line.size() - markLength);
  return row;
}

// ------------------------------------------------------------------------------ where to study

std::string MarksHeading(const LineText& text) { return FitWidth(Cut(text(kMarksNote), 50), 56) + "Not."; }

// A note row of a university's list: no mark, no degree behind it. Its 50 characters fit the
// name column of the printed list too.
std::string NoteLine(const std::string& note) { return FitWidth(Cut(note, 50), 55) + "    "; }

// Always starts with two header entries; an invalid degree stops there, leaving highlight and
// headingRow untouched. Each community 1..kCommunities with places gets a "- " heading, then one
// "<name" + cut-off entry per place, in the order of the degree's place list.
DegreeUniversities UniversitiesOfDegree(const UniversityData& u, int degree, const LineText& text) {
  DegreeUniversities out;
  out.entries.push_back(Cut("-                 " + text(593), 38));
  out.entries.push_back(MarksHeading(text));
  if (!u.ValidDegree(degree)) return out;
  const catalog::DegreePlaces& dp = u.PlacesOf(degree);
  for (int c = 1; c <= kCommunities; ++c) {
    const size_t headingIndex = out.entries.size();
    bool any = false;
    for (int i = 1; i <= dp.Count(); ++i) {
      const int p = dp.Place(i);
      if (u.CommunityOfPlace(p) != c) continue;
      if (!any) out.entries.push_back("- " + Mid(u.communities[c], 3, 53));
      any = true;
      out.entries.push_back("<" + u.PlaceAt(p).name + catalog::CutOffText(dp.Mark(i)));
    }
    out.highlight[static_cast<size_t>(c)] = any;
    out.headingRow[static_cast<size_t>(c)] = any ? static_cast<int>(headingIndex) : 0;  // entry k is grid row k - 1
  }
  return out;
}

// Row 0 stays whole. Row 1 is the marks heading, whose last four characters ("Not." from
// MarksHeading) become the mark without the leading blank SplitMarkLine would add.
std::vector<GridRow> UniversityGridRows(const std::vector<std::string>& entries) {
  std::vector<GridRow> rows;
  for (size_t k = 0; k < entries.size(); ++k) {
    if (k == 0) rows.push_back(GridRow{entries[k], ""});
    else if (k == 1) rows.push_back(GridRow{TrimRight(entries[k].substr(0, entries[k].size() - std::min<size_t>(4, entries[k].size()))),
                                            entries[k].substr(entries[k].size() - std::min<size_t>(4, entries[k].size()))});
    else rows.push_back(SplitMarkLine(entries[k]));
  }
  return rows;
}

// Regions 18 and 19 open community 1; every other value is used as it stands.
int ClickedCommunityFor(int region) { return region == 18 || region == 19 ? 1 : region; }

// rows and places are parallel. A community without places gives the single row text(292) with
// place 0.
CommunityUniversities UniversitiesOfCommunity(const UniversityData& u, int community, const LineText& text) {
  CommunityUniversities out;
  const int c = ClickedCommunityFor(community);
  out.title = u.CommunityName(c);
  for (int p : u.PlacesOfCommunity(c, kMaxCommunityPlaces)) {
    out.rows.push_back(TrimRight(u.PlaceAt(p).name));
    out.places.push_back(p);
  }
  if (out.rows.empty()) {
    out.rows.push_back(text(292));
    out.places.push_back(0);
  }
  return out;
}

// Every degree's place list is scanned for this place, so a degree taught in several variants
// there gives several rows. A variant's name replaces the degree's name. degreeOfRow holds 0 for
// every row that is not a degree.
UniversityDegreeList DegreesOfUniversity(const UniversityData& u, int place, const LineText& text) {
  UniversityDegreeList out;
  for (int d = 1; d <= u.degreeCount; ++d) {
    const catalog::DegreePlaces& dp = u.PlacesOf(d);
    for (int i = 1; i <= dp.Count(); ++i) {
      if (dp.Place(i) != place) continue;
      const int v = dp.Variant(i);
      const std::string& name = v != 0 ? u.VariantName(v) : u.DegreeName(d);
      out.lines.push_back("<" + FitWidth(Cut(name, 55), 55) + catalog::CutOffText(dp.Mark(i)));
      out.degreeOfRow.push_back(d);
    }
  }
  // Past kRegroupAbove rows, the list is rebuilt under branch headings 1..kBranches. Only rows
  // whose degree has a branch in that range are carried over.
  if (static_cast<int>(out.lines.size()) > kRegroupAbove) {
    UniversityDegreeList grouped;
    for (int b = 1; b <= kBranches; ++b) {
      bool headed = false;
      for (size_t k = 0; k < out.lines.size(); ++k) {
        if (u.branchOfDegree[static_cast<size_t>(out.degreeOfRow[k])] != b) continue;
        if (!headed) {
          grouped.lines.push_back(Cut("-   " + BranchName(text, b), 39) + "     ");
          grouped.degreeOfRow.push_back(0);
        }
        headed = true;
        grouped.lines.push_back(out.lines[k]);
        grouped.degreeOfRow.push_back(out.degreeOfRow[k]);
      }
    }
    out = std::move(grouped);
  }
  // The note goes in after any regrouping so it is always the first row; degreeOfRow receives a 0
  // in step with it.
  out.lines.insert(out.lines.begin(), NoteLine(text(kMarksNote)));
  out.degreeOfRow.insert(out.degreeOfRow.begin(), 0);
  // Double degrees are appended as a blank row, a heading and a note, then three rows per pair:
  // the first name with the mark, " + " with the second name, and a separator. All of them have
  // degree 0.
  if (const catalog::DoubleUniversity* doubles = u.doubles.Header(place); doubles && doubles->count > 0) {
    auto add = [&](std::string line) {
      out.lines.push_back(std::move(line));
      out.degreeOfRow.push_back(0);
    };
    add("");
    add("-                " + text(242) + "     ");
    add(NoteLine(text(kDoubleMarksNote)));
    for (int j = 1; j <= doubles->count; ++j) {
      const catalog::DoubleDegree& dd = doubles->degrees[static_cast<size_t>(j)];
      add(FitWidth(Cut(u.NameAt(dd.first, place), 55), 55) + dd.mark);
      add(" + " + FitWidth(Cut(u.NameAt(dd.second, place), 51), 51) + "    ");
      add("                 -----     ");
    }
  }
  return out;
}

// Width 55 matches the name column that DegreesOfUniversity builds after the "<".
std::vector<GridRow> UniversityDegreeGridRows(const std::vector<std::string>& lines) {
  std::vector<GridRow> rows;
  for (const auto& line : lines) rows.push_back(SplitMarkLine(line, 55));
  return rows;
}

// ------------------------------------------------------------------------------ details

CutOffSummary ComputeCutOffSummary(const catalog::DegreePlaces& places) {
  // Marks of 11 or below are not counted. For marks 45, 55 and 65, the count is 3 and the average
  // 55, so lowAverage holds. One mark is above 60 and 2/3 of the marks are above 50, which exceeds
  // 0.2, so someHigh holds too.
  CutOffSummary s;
  long sum = 0;
  int above60 = 0, above50 = 0;
  for (int i = 1; i <= places.MarkCount(); ++i) {
    const int m = places.Mark(i);
    if (m <= 11) continue;
    ++s.count;
    sum += m;
    if (m > 60) ++above60;
    if (m > 50) ++above50;
  }
  // With no counted mark, every flag stays false, and RequirementsSummary adds no mark lines.
  if (s.count == 0) return s;
  s.average = static_cast<double>(sum) / s.count;
  s.highAverage = s.average >= 60;
  s.lowAverage = !s.highAverage;
  s.someHigh = s.lowAverage && above60 > 0 && static_cast<double>(above50) / s.count > 0.2;
  return s;
}

// The value is divided by ten and printed with one decimal: 55.0 gives "5.5".
std::string AverageText(double averageTenths) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%3.1f", averageTenths / 10.0);
  return buffer;
}

// Every line is cut to 60 characters. An invalid degree gives no lines, and with catalogue set the
// summary ends after text(730).
std::vector<std::string> RequirementsSummary(const UniversityData& u, int degree, const LineText& text,
                                             bool catalogue, bool weightingsButton) {
  std::vector<std::string> lines;
  auto add = [&](const std::string& line) { lines.push_back(Cut(line, 60)); };
  if (!u.ValidDegree(degree)) return lines;
  const catalog::DegreeRecord& r = u.Record(degree);
  add("-     " + text(277));
  add("");
  add(text(674));
  const CutOffSummary summary = ComputeCutOffSummary(u.PlacesOf(degree));
  if (summary.lowAverage) add(text(720));
  if (summary.highAverage) add(text(721) + " " + AverageText(summary.average));
  if (summary.someHigh) add(text(722));
  if (summary.lowAverage || summary.highAverage) add(text(kMarksNote));
  add("");
  add(text(723));
  add(text(724));
  add(BranchName(text, r.branch));
  add("");
  add("-  " + text(725));
  add(text(726));
  std::vector<int> listed;
  for (int s : r.subjects) {
    // A subject value of 50 replaces the rest of the list with text(55). A 0 is skipped, and an
    // index outside 1..subjectCount prints a bare bullet.
    if (s == 50) {
      add("    " + text(55));
      break;
    }
    if (s == 0) continue;
    add(kBullet + (s >= 1 && s <= u.subjectCount ? u.subjects[static_cast<size_t>(s)] : std::string()));
    listed.push_back(s);
  }
  add("");
  add(text(727));
  // Indexed by branch. Entries 0 and 1 stay empty, because branch 1 prints text(728) instead, and
  // subjects already listed are not repeated.
  static const std::vector<int> kBranchSubjects[6] = {{}, {}, {3, 21, 11, 19}, {9, 20, 12, 18}, {19, 21, 11, 7, 9}, {3, 21, 19, 11}};
  if (r.branch == 1) add(kBullet + text(728));
  else if (r.branch >= 2 && r.branch <= 5)
    for (int s : kBranchSubjects[r.branch])
      if (std::find(listed.begin(), listed.end(), s) == listed.end()) add(kBullet + u.subjects[static_cast<size_t>(s)]);
  add("");
  add(text(730));
  if (catalogue) return lines;
  if (weightingsButton) {
    add(text(731));
    add(text(732));
  }
  add("");
  add("- " + text(717));
  for (int t = 711; t <= 715; ++t) add(text(t));
  return lines;
}

// Each word is searched in a lowercased copy and kept only when no letter, digit, underscore or
// listed byte value touches it on either side. The pairs are (offset, length) into that copy,
// grouped by word rather than sorted by position.
std::vector<std::pair<int, int>> RedWords(const std::string& text) {
  static const char* const kWords[] = {"profesiones", "ocupaci\xf3n", "trabajar"};
  auto isLetter = [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c >= 0xC0 ||
           c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9A || c == 0x9C || c == 0x9E || c == 0x9F;
  };
  const std::string lower = catalog::LowerCase(text);
  std::vector<std::pair<int, int>> out;
  for (const char* w : kWords) {
    const std::string word = w;
    for (size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
      const bool startOk = at == 0 || !isLetter(static_cast<unsigned char>(lower[at - 1]));
      const size_t end = at + word.size();
      const bool endOk = end >= lower.size() || !isLetter(static_cast<unsigned char>(lower[end]));
      if (startOk && endOk) out.emplace_back(static_cast<int>(at), static_cast<int>(word.size()));
    }
  }
  return out;
}

// The first line of the section is the title, and a line starting with "*" is a bullet with its
// text taken from character 3. A heading line turns the colour green for itself and every
// following paragraph; earlier ones stay maroon. A missing or empty section gives no paragraphs.
std::vector<ProfileParagraph> ProfileParagraphs(const std::vector<std::string>& lines, int code) {
  std::vector<ProfileParagraph> out;
  auto section = catalog::FindProfileSection(lines, code);
  if (!section || section->empty()) return out;
  ProfileColour colour = ProfileColour::Maroon;
  for (size_t k = 0; k < section->size(); ++k) {
    const std::string& line = (*section)[k];
    ProfileParagraph p;
    if (k == 0) {
      p.title = true;
      p.text = line;
    } else if (!line.empty() && line[0] == '*') {
      p.bullet = true;
      p.text = Mid(line, 3, static_cast<int>(line.size()));
    } else {
      p.text = line;
      if (catalog::IsProfileHeading(line)) {
        p.heading = true;
        colour = ProfileColour::Green;
      }
    }
    p.colour = colour;
    p.redWords = RedWords(p.text);
    out.push_back(std::move(p));
  }
  return out;
}

// ------------------------------------------------------------------------------ sheets

Sheet UniversityListSheet(const std::string& universityName, const std::vector<GridRow>& rows, const LineText& text) {
  // The title is followed by a column header, then one line per grid row: its text fitted to 50
  // characters plus its mark, cut to 65.
  Sheet sheet;
  sheet.title = text(289) + ": " + universityName;
  sheet.lines.push_back(Cut("    " + text(48) + std::string(24, ' ') + text(296), 65));
  // The screen's entry marker "<" is not printed.
  for (const auto& row : rows) {
    std::string text = row.text;
    if (!text.empty() && text[0] == '<') text[0] = ' ';
    sheet.lines.push_back(Cut(FitWidth(text, 50) + row.mark, 65));
  }
  for (size_t k = 0; k < sheet.lines.size(); ++k) {
    const std::string& l = sheet.lines[k];
    // bold holds 1-based line numbers: lines starting with "-" or with three blanks.
    if ((!l.empty() && l[0] == '-') || l.rfind("   ", 0) == 0) sheet.bold.push_back(static_cast<int>(k) + 1);
  }
  return sheet;
}

// With width 65, the break falls at the last blank at index 65 or below. A blank at index 21
// (65/3) or earlier gives a hard cut at 65 instead. Blanks at the start of the remainder are
// dropped, and at least one line is always returned, possibly empty.
std::vector<std::string> WrapText(const std::string& text, int width) {
  std::vector<std::string> out;
  std::string rest = TrimRight(text);
  while (static_cast<int>(rest.size()) > width) {
    // Break at the last blank that fits, unless that would leave a line of a third or less (a
    // bullet and its blanks, a very long word): then cut the word.
    size_t cut = rest.rfind(' ', static_cast<size_t>(width));
    if (cut == std::string::npos || static_cast<int>(cut) <= width / 3) cut = static_cast<size_t>(width);
    out.push_back(TrimRight(rest.substr(0, cut)));
    size_t next = cut;
    while (next < rest.size() && rest[next] == ' ') ++next;
    rest = rest.substr(next);
  }
  out.push_back(rest);
  return out;
}

Sheet DegreeSheet(const UniversityData& u, int degree, const std::vector<ProfileParagraph>& profile,
                  const LineText& text) {
  Sheet sheet;
  const std::string name = u.DegreeLabel(degree);
  // A label longer than 49 characters is the title on its own; a shorter one is prefixed with
  // text(522) and cut to 60.
  sheet.title = name.size() > 49 ? name : Cut(text(522) + ": " + name, 60);
  // The universities, with the entry marker "<" left out of the print and a blank between a
  // university's name (35 characters) and its mark, so a long name never runs into it.
  for (std::string line : UniversitiesOfDegree(u, degree, text).entries) {
    if (!line.empty() && line[0] == '<') line = " " + FitWidth(line.substr(1, 35), 35) + " " + line.substr(std::min<size_t>(36, line.size()));
    sheet.lines.push_back(line);
  }
  sheet.bold.push_back(2);  // the marks note and "Not."
  sheet.lines.push_back("");
  // After the blank is pushed, size() + 1 is the 1-based number of the next line, the first line
  // of RequirementsSummary.
  sheet.bold.push_back(static_cast<int>(sheet.lines.size()) + 1);  // the requirements heading
  for (const auto& line : RequirementsSummary(u, degree, text)) sheet.lines.push_back(line);
  sheet.lines.push_back(std::string(13, ' ') + text(278));
  for (const auto& p : profile) {
    // Bullets get kBullet in front before wrapping, so wrapped continuation lines carry no bullet.
    const std::string body = p.bullet ? std::string(kBullet) + p.text : p.text;
    for (auto& line : WrapText(body, 65)) sheet.lines.push_back(line);
  }
  return sheet;
}

}  // namespace grados
