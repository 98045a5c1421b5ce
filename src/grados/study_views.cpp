/*
 * Builds the row texts of the degree screen's secondary lists from the loaded tables, keeping no
 * state between calls. The double-degree functions walk the universities' 1-based double tables;
 * ForEachHalf makes a double count once for each of its halves that is the degree. The arts
 * functions read an ArtsFile, whose f1 and f2 marker lines split the file into titles,
 * specialities and places or schools. The other-studies functions map a menu row to an action or
 * to a description block. An invalid degree, row or entry gives no data lines, though some
 * functions still return their title rows.
 */
#include "grados/study_views.h"

#include <cctype>

#include "catalog/text_functions.h"

namespace grados {

using catalog::Cut;
using catalog::FitWidth;
using catalog::Mid;
using catalog::Trim;
using catalog::TrimRight;

namespace {

// rfind starting at position 0 can only match at the start, so this is a prefix test that never
// searches the rest of the string.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// Calls f(other) for each half of the double that is `degree`: once per matching half, so a
// double pairing a degree with itself gives two calls.
template <typename F>
void ForEachHalf(const catalog::DoubleDegree& dd, int degree, F&& f) {
  if (dd.first == degree) f(dd.second);
  if (dd.second == degree) f(dd.first);
}

bool Involves(const catalog::DoubleUniversity& h, int degree) {
  // Doubles are numbered 1..count, as are universities in the loops below; slot 0 is never read.
  for (int j = 1; j <= h.count; ++j) {
    const auto& dd = h.degrees[static_cast<size_t>(j)];
    if (dd.first == degree || dd.second == degree) return true;
  }
  return false;
}

// The lines of the selected degree's doubles at the universities that `take` accepts.
template <typename Take>
std::vector<std::string> SelectedLines(const catalog::UniversityData& u, int degree, Take&& take) {
  std::vector<std::string> lines;
  for (int h = 1; h <= u.doubles.count; ++h) {
    const auto& uni = u.doubles.universities[static_cast<size_t>(h)];
    if (!take(uni) || !Involves(uni, degree)) continue;
    lines.push_back("- " + Cut(Trim(uni.name), 42));
    for (int j = 1; j <= uni.count; ++j)
      ForEachHalf(uni.degrees[static_cast<size_t>(j)], degree, [&](int other) {
        // With "+ " plus a name held to 45 characters, a full-width name puts the mark at
        // character 48, where LineRow looks for it.
        lines.push_back("+ " + FitWidth(Trim(u.DegreeName(other)), 46).substr(0, 45) + uni.degrees[static_cast<size_t>(j)].mark);
      });
  }
  return lines;
}

GridRow LineRow(const std::string& line) {
  GridRow row;
  row.text = Cut(line, 47);
  // Lines are split at 47 characters. A university heading ("- " plus at most 42 characters) gets
  // no mark; longer lines put a blank and characters 48 to 51 into the mark column.
  row.mark = line.size() > 47 ? " " + Mid(line, 48, 4) : std::string();
  return row;
}

std::string Name(const catalog::UniversityData& u, int d) { return Trim(u.DegreeName(d)); }

}  // namespace

// ------------------------------------------------------------------------------ double degrees

std::vector<DoubleMenuRow> DoubleDegreeMenu(const catalog::UniversityData& u, const LineText& text) {
  // marked is indexed by degree number, slot 0 unused. ValidDegree keeps an out-of-range id in the
  // table from being written. Each branch heading is pushed even when none of its degrees is
  // marked.
  std::vector<bool> marked(static_cast<size_t>(u.degreeCount) + 1, false);
  for (int h = 1; h <= u.doubles.count; ++h) {
    const auto& uni = u.doubles.universities[static_cast<size_t>(h)];
    for (int j = 1; j <= uni.count; ++j) {
      const auto& dd = uni.degrees[static_cast<size_t>(j)];
      if (u.ValidDegree(dd.first)) marked[static_cast<size_t>(dd.first)] = true;
      if (u.ValidDegree(dd.second)) marked[static_cast<size_t>(dd.second)] = true;
    }
  }
  std::vector<DoubleMenuRow> rows;
  for (int b = 1; b <= kBranches; ++b) {
    rows.push_back({"- " + Trim(BranchName(text, b)), 0, true});
    for (int d = 1; d <= u.degreeCount; ++d)
      if (marked[static_cast<size_t>(d)] && u.Record(d).branch == b) rows.push_back({Name(u, d), d, false});
  }
  return rows;
}

std::vector<std::string> DoublesOfListedDegree(const catalog::UniversityData& u, int degree) {
  std::vector<std::string> lines;
  if (!u.ValidDegree(degree)) return lines;
  // The name is cut to 20 characters before trimming, so one that ends in blanks at character 20
  // comes out shorter.
  const std::string own = Trim(Cut(u.DegreeName(degree), 20));
  bool firstUniversity = true;
  for (int h = 1; h <= u.doubles.count; ++h) {
    const auto& uni = u.doubles.universities[static_cast<size_t>(h)];
    bool headed = false;
    for (int j = 1; j <= uni.count; ++j) {
      const auto& dd = uni.degrees[static_cast<size_t>(j)];
      ForEachHalf(dd, degree, [&](int other) {
        // The heading is written at a university's first matching half, so a university with no
        // match gets nothing. The empty spacer goes before every heading except the first.
        if (!headed) {
          if (!firstUniversity) lines.emplace_back();
          lines.push_back("        " + TrimRight(uni.name));
          headed = true;
          firstUniversity = false;
        }
        lines.push_back(Cut(own + ". + " + Name(u, other) + " >" + dd.mark, kDoubleLineWidth));
      });
    }
  }
  // The 350-line cap can end the list in the middle of a university's block.
  if (lines.size() > static_cast<size_t>(kMaxDoubleLines)) lines.resize(kMaxDoubleLines);
  return lines;
}

Sheet DoublesSheet(const catalog::UniversityData& u, int degree, const LineText& text) {
  Sheet sheet;
  sheet.title = Trim(text(242)) + ": " + Name(u, degree);
  sheet.lines = DoublesOfListedDegree(u, degree);
  for (size_t i = 0; i < sheet.lines.size(); ++i)
    if (StartsWith(sheet.lines[i], "   ")) sheet.bold.push_back(static_cast<int>(i) + 1);
  // The marks are not official: the sheet says so under them, as the screen does.
  const std::string note = kDoubleMarksNoteLine > 0 ? Trim(text(kDoubleMarksNoteLine)) : std::string();
  if (!note.empty() && !sheet.lines.empty()) {
    sheet.lines.emplace_back();
    sheet.lines.push_back(note);
  }
  return sheet;
}

SelectedDoubles DoublesOfSelectedDegree(const catalog::UniversityData& u, int degree, const LineText& text) {
  SelectedDoubles result;
  if (!u.ValidDegree(degree)) return result;
  for (int h = 1; h <= u.doubles.count; ++h) {
    const auto& uni = u.doubles.universities[static_cast<size_t>(h)];
    // highlight is indexed by community, 1 to 19 only; slot 0 and other values are never set.
    if (uni.community >= 1 && uni.community <= 19 && Involves(uni, degree))
      result.highlight[static_cast<size_t>(uni.community)] = true;
  }
  result.lines = SelectedLines(u, degree, [](const catalog::DoubleUniversity&) { return true; });
  result.any = !result.lines.empty();
  if (result.any) {
    result.rows.push_back({"- " + Name(u, degree), ""});
    result.rows.push_back({"     " + Trim(text(593)) + "...", ""});
    result.rows.push_back({"", ""});
    for (const auto& line : result.lines) result.rows.push_back(LineRow(line));
  } else {
    result.rows.push_back({"     " + Trim(text(242)) + " de...", ""});
    result.rows.push_back({"- " + Name(u, degree), ""});
    result.rows.push_back({"", ""});
    result.rows.push_back({"     " + Trim(text(393)), ""});
  }
  return result;
}

std::vector<GridRow> DoublesAtCommunity(const catalog::UniversityData& u, int degree, int community,
                                        const LineText& text) {
  std::vector<GridRow> rows;
  rows.push_back({"     " + Trim(text(242)) + " de...", ""});
  rows.push_back({"- " + Name(u, degree), ""});
  rows.push_back({"     " + Trim(text(593)) + "...", ""});
  // The three title rows are pushed before this check, so an invalid degree still gets them.
  if (!u.ValidDegree(degree)) return rows;
  for (const auto& line :
       SelectedLines(u, degree, [community](const catalog::DoubleUniversity& h) { return h.community == community; }))
    rows.push_back(LineRow(line));
  return rows;
}

// ------------------------------------------------------------------------------ masters

std::vector<TextParagraph> MasterParagraphs(const std::vector<std::string>& lines) {
  std::vector<TextParagraph> out;
  for (const auto& raw : lines) {
    const std::string line = TrimRight(raw);
    // An empty line becomes an empty Plain paragraph. Joining needs non-empty text above, so an
    // empty line also keeps the next line from joining the paragraph before it.
    if (line.empty()) {
      out.push_back({"", TextKind::Plain});
      continue;
    }
    if (line[0] == '*') {
      out.push_back({Trim(Mid(line, 3, static_cast<int>(line.size()))), TextKind::Bullet});
    } else if (line[0] == '-') {
      out.push_back({Trim(line.substr(1)), TextKind::Heading});
    } else if (!out.empty() && !out.back().text.empty() &&
               ((StartsWith(line, "  ") && out.back().kind == TextKind::Bullet) ||
                (line[0] != ' ' && out.back().kind == TextKind::Plain))) {
      out.back().text += " " + Trim(line);
    } else {
      out.push_back({Trim(line), TextKind::Plain});
    }
  }
  return out;
}

// ------------------------------------------------------------------------------ artistic studies

const std::string& ArtsFile::Line(int n) const {
  // The static empty string lets Line return a reference even when n is outside 1..Count.
  static const std::string empty;
  return n >= 1 && n <= Count() ? lines[static_cast<size_t>(n - 1)] : empty;
}

ArtsFile MakeArtsFile(Art art, std::vector<std::string> lines) {
  ArtsFile f;
  f.art = art;
  f.lines = std::move(lines);
  for (auto& l : f.lines) l = Cut(l, 60);
  for (int n = 1; n <= f.Count(); ++n) {
    const std::string& l = f.Line(n);
    // f1 is the first line starting "f1". f2 is looked for only in non-plastic files and only on
    // lines after f1, since the else skips the f1 line itself; an "f2" line before f1 is ignored.
    if (f.f1 == 0 && StartsWith(l, "f1")) f.f1 = n;
    else if (art != Art::Plastic && f.f1 != 0 && f.f2 == 0 && StartsWith(l, "f2")) f.f2 = n;
  }
  return f;
}

std::vector<std::string> ArtTitles(const ArtsFile& f) {
  // With no f1 marker, every line is a title.
  const int end = f.f1 ? f.f1 : f.Count() + 1;
  std::vector<std::string> out;
  for (int n = 1; n < end; ++n) out.push_back(TrimRight(f.Line(n)));
  return out;
}

std::vector<std::string> PlasticSpecialities(const ArtsFile& f) {
  std::vector<std::string> out;
  if (!f.f1) return out;
  // Takes up to 17 lines after f1 and stops early at the end of the file.
  for (int k = 1; k <= 17 && f.f1 + k <= f.Count(); ++k) out.push_back(Trim(Mid(f.Line(f.f1 + k), 3, 60)));
  return out;
}

std::vector<std::string> ArtSpecialities(const ArtsFile& f) {
  std::vector<std::string> out;
  if (!f.f1) return out;
  const int end = f.f2 ? f.f2 : f.Count() + 1;
  for (int n = f.f1 + 1; n < end; ++n) out.push_back(TrimRight(f.Line(n)));
  return out;
}

std::vector<ArtSchool> PlasticSchools(const ArtsFile& f) {
  std::vector<ArtSchool> out;
  if (!f.f1) return out;
  // The last line of the file is never a data line: every school has its second line.
  for (int n = f.f1 + 18; n < f.Count(); n += 2) {
    const std::string& data = f.Line(n);
    ArtSchool s;
    // Fields are read by 1-based column. A community that does not parse as an integer becomes 0.
    s.community = catalog::ParseInteger(Mid(data, 1, 2)).value_or(0);
    s.name = TrimRight(Mid(data, 3, 22));
    s.telephone = Mid(data, 25, 9);
    for (int p = 0; p < 5; ++p) {
      // Up to five two-digit codes sit at columns 35, 37, 39, 41 and 43; a pair that is not two
      // digits, such as blanks, is skipped. Each code is later used as an index into the
      // PlasticSpecialities list.
      const std::string pair = Mid(data, 35 + 2 * p, 2);
      if (pair.size() == 2 && std::isdigit(static_cast<unsigned char>(pair[0])) &&
          std::isdigit(static_cast<unsigned char>(pair[1])))
        s.specialities.push_back(std::stoi(pair));
    }
    s.second = TrimRight(f.Line(n + 1));
    out.push_back(std::move(s));
  }
  return out;
}

namespace {

std::string SpecialityName(const std::vector<std::string>& names, int k) {
  // An index outside the list gives an empty name instead of failing.
  return k >= 0 && k < static_cast<int>(names.size()) ? names[static_cast<size_t>(k)] : std::string();
}

void AddSchoolRows(std::vector<std::string>& rows, const ArtSchool& s, const std::vector<std::string>& names) {
  rows.push_back("-  " + s.name + "  -  Tel. " + TrimRight(s.telephone));
  for (int k : s.specialities) rows.push_back("      " + SpecialityName(names, k));
  rows.push_back("     " + Trim(s.second));
  rows.emplace_back();
}

}  // namespace

std::vector<std::string> PlasticArtsByCommunity(const ArtsFile& f, int community) {
  std::vector<std::string> rows;
  const auto names = PlasticSpecialities(f);
  for (const auto& s : PlasticSchools(f))
    if (s.community == community) AddSchoolRows(rows, s, names);
  return rows;
}

std::vector<std::string> PlasticArtsBySpeciality(const ArtsFile& f, const catalog::UniversityData& u, int speciality) {
  std::vector<std::string> rows;
  int previous = -1;
  for (const auto& s : PlasticSchools(f)) {
    bool teaches = false;
    for (int k : s.specialities) teaches = teaches || k == speciality;
    if (!teaches) continue;
    // Headings follow file order: a community whose matching schools are not next to each other
    // gets a heading for each run of them.
    if (s.community != previous) rows.push_back("- " + u.CommunityName(s.community));
    previous = s.community;
    rows.push_back("   " + s.name + "  -  Tel. " + TrimRight(s.telephone));
    rows.push_back("     " + Trim(s.second));
    rows.emplace_back();
  }
  return rows;
}

std::vector<std::string> ArtPlaces(const ArtsFile& f, const catalog::UniversityData& u) {
  std::vector<std::string> rows;
  if (!f.f2) return rows;
  switch (f.art) {
    case Art::Music:
      for (int n = f.f2 + 1; n <= f.Count(); ++n) {
        const std::string& l = f.Line(n);
        // A line whose columns 1 to 2 read 1 to 19 adds a community heading. Separately, a line
        // with "http" at index 3 or later gives a name row (from index 2 up to the address,
        // trimmed) and an address row. One line can give both.
        if (auto c = catalog::ParseInteger(Mid(l, 1, 2)); c && *c >= 1 && *c <= 19)
          rows.push_back("- " + u.CommunityName(*c));
        const size_t at = l.find("http");
        if (at != std::string::npos && at >= 3) {
          rows.push_back("  " + Trim(l.substr(2, at - 2)));
          rows.push_back("    " + TrimRight(l.substr(at)));
        }
      }
      break;
    case Art::Dance:
      for (int n = f.f2 + 1; n <= f.Count(); ++n) rows.push_back(TrimRight(f.Line(n)));
      break;
    case Art::Drama: {
      std::vector<std::string> names;
      // The eight lines from f2 + 2 to f2 + 9 give the names (from column 2); entries start at f2
      // + 10.
      for (int k = 0; k < 8; ++k) names.push_back(Trim(Mid(f.Line(f.f2 + 2 + k), 2, 60)));
      for (int n = f.f2 + 10; n <= f.Count(); ++n) {
        const std::string& l = f.Line(n);
        if (StartsWith(l, "-")) {
          rows.push_back(TrimRight(Mid(l, 1, 25)) + "  " + names[0]);
          const std::string digits = Mid(l, 41, 7);
          // Each leading digit in columns 41 to 47 adds the name at that index, stopping at the
          // first non-digit. An "http" line closes the entry with an empty row.
          for (char c : digits) {
            if (!std::isdigit(static_cast<unsigned char>(c))) break;
            rows.push_back("   " + SpecialityName(names, c - '0'));
          }
          rows.push_back("Tel. " + TrimRight(Mid(l, 26, 9)));
        } else if (StartsWith(l, "http")) {
          rows.push_back(TrimRight(l));
          rows.emplace_back();
        }
      }
      break;
    }
    default:
      break;
  }
  return rows;
}

std::vector<std::string> ArtPrintLines(const ArtsFile& f, const catalog::UniversityData& u, const std::string& subtitle) {
  std::vector<std::string> out{subtitle, ""};
  switch (f.art) {
    case Art::Music:
    case Art::Dance:
      for (int n = 1; n <= f.Count(); ++n) {
        // Marker lines are skipped. With no f1, n never equals 0, so nothing is skipped for it.
        // Music lines after f2 lose their first two columns.
        if (n == f.f1 || n == f.f2) continue;
        if (f.art == Art::Music && f.f2 && n > f.f2) out.push_back(TrimRight(Mid(f.Line(n), 3, 60)));
        else out.push_back(TrimRight(f.Line(n)));
      }
      break;
    case Art::Plastic: {
      for (const auto& t : ArtTitles(f)) out.push_back(t);
      const auto names = PlasticSpecialities(f);
      int previous = -1;
      for (const auto& s : PlasticSchools(f)) {
        if (s.community != previous) out.push_back("- " + u.CommunityName(s.community));
        previous = s.community;
        std::vector<std::string> rows;
        AddSchoolRows(rows, s, names);
        // The school's own row is not a heading of the sheet.
        rows[0] = "   " + rows[0].substr(3);
        out.insert(out.end(), rows.begin(), rows.end());
      }
      break;
    }
    case Art::Drama: {
      const int end = f.f2 ? f.f2 : f.Count() + 1;
      // Drama prints everything before f2, or every line when there is no f2, except the f1 line,
      // then the places list.
      for (int n = 1; n < end; ++n)
        if (n != f.f1) out.push_back(TrimRight(f.Line(n)));
      const auto places = ArtPlaces(f, u);
      out.insert(out.end(), places.begin(), places.end());
      break;
    }
    default:
      break;
  }
  return out;
}

// ------------------------------------------------------------------------------ other studies

std::vector<std::string> OtherStudyDescription(const catalog::UniversityData& u, int entry) {
  std::vector<std::string> out;
  const auto& file = u.otherStudiesTexts;
  if (entry < 1 || entry > catalog::OtherStudiesFile::kBlocks) return out;
  const auto& block = file.blocks[static_cast<size_t>(entry)];
  // blank16 treats the record after the last one as blank, so a blank last record ends the text. A
  // single blank record is kept; the text stops before the first of two blank ones in a row.
  auto blank16 = [&](int r) { return r > catalog::OtherStudiesFile::kRecords || catalog::IsBlank(Cut(block[static_cast<size_t>(r)], 16)); };
  for (int r = 1; r <= catalog::OtherStudiesFile::kRecords; ++r) {
    if (blank16(r) && blank16(r + 1)) break;
    out.push_back(TrimRight(block[static_cast<size_t>(r)]));
  }
  return out;
}

OtherStudiesChoice ChooseOtherStudy(const catalog::UniversityData& u, int row) {
  OtherStudiesChoice choice;
  if (row < 0 || row >= u.otherStudiesCount) return choice;
  // row is 0-based while otherStudies is read at row + 1.
  const std::string& label = u.otherStudies[row + 1];
  // The sports row is tested first, so its label never matters. A label of "  1" to "  3" takes
  // its web page number from the third character: "  2 …" gives 2.
  if (row == kSportsDocumentRow) {
    choice.action = OtherStudiesAction::SportsDocument;
  } else if (StartsWith(label, "   ")) {
    choice.action = OtherStudiesAction::Nothing;
  } else if (StartsWith(label, "  1") || StartsWith(label, "  2") || StartsWith(label, "  3")) {
    choice.action = OtherStudiesAction::Web;
    choice.web = label[2] - '0';
  } else {
    choice.action = OtherStudiesAction::Description;
    choice.title = Trim(label);
    choice.lines = OtherStudyDescription(u, row + 1);
  }
  return choice;
}

}  // namespace grados
