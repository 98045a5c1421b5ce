/*
 * Builds the five study lists of one professional family from the loaded tables, the summary lines
 * of a picked entry and the printable sheet of a family, and keeps the catalogue screen's state
 * around them. CatalogueModel::PickFamily turns a family row into a family number and calls
 * BuildFamilyLists. ClickEntry runs EntrySummary on those lists and, for a real title row, stores
 * the summary with its level and row. EntryToOpen and BuildSheet read the same lists. Families
 * travel as numbers 1..26 in code and as one character in the files, converted by FamilyChar and
 * FamilyNumber; every text line comes through the LineText function given at construction.
 */
#include "catU/catalogue_model.h"

#include <algorithm>

#include "catalog/data_notes.h"
#include "catalog/fp_lists.h"
#include "catalog/text_functions.h"
#include "medio/medio_model.h"
#include "superior/superior_model.h"

namespace catu {

using catalog::Cut;
using catalog::IsBlank;
using catalog::Mid;
using catalog::TrimRight;

namespace {

// Text line numbers of the summary headings, fetched through LineText; kRecordsShown is how many
// block records AddJobs reads for a title.
constexpr int kRequirementsHeading = 277;
constexpr int kInformationHeading = 271;
constexpr int kAccessHeading = 29;
constexpr int kHoursHeading = 582;
constexpr int kRecordsShown = 5;  // the jobs a title leads to: records 1-5 of its block

// Title files mix family header lines, which begin with '-', among their titles; the lists skip
// them so that only titles become rows.
bool IsHeaderLine(const std::string& line) { return !line.empty() && line[0] == '-'; }

// Linear search of kFamilyNotes: a null result means the family gets no note rows in
// BuildFamilyLists.
const FamilyNote* NoteOf(char familyChar) {
  for (const auto& n : kFamilyNotes)
    if (n.family == familyChar) return &n;
  return nullptr;
}

// Records 1-5 of a title's block; blank ones are left out when `skipBlank`.
void AddJobs(std::vector<SummaryLine>& out, const catalog::BlockFile& file, int title, bool skipBlank) {
  // With skipBlank, a record whose Mid(record, 1, 5) span is blank is dropped; only the FP Básica
  // summary asks for that.
  for (const std::string& record : catalog::BlockRecords(file, title, 1, kRecordsShown)) {
    if (skipBlank && IsBlank(Mid(record, 1, 5))) continue;
    out.push_back({record, false});
  }
}

}  // namespace

// Worked values: 7 gives '7', 12 gives 'A' + 2 = 'C', 26 gives 'A' + 16 = 'Q'; 0 or 27 gives ' ',
// which BuildFamilyLists reads as no family.
char FamilyChar(int family) {
  if (family >= 1 && family <= 9) return static_cast<char>('0' + family);
  if (family >= 10 && family <= kFamilies) return static_cast<char>('A' + family - 10);
  return ' ';
}

// Inverse of FamilyChar: 'C' gives 'C' - 'A' + 10 = 12; lowercase letters, '0' and anything past
// 'Q' give 0.
int FamilyNumber(char c) {
  if (c >= '1' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Q') return c - 'A' + 10;
  return 0;
}

FamilyLists BuildFamilyLists(const CatalogueTables& t, int family, const LineText& text) {
  FamilyLists out;
  out.family = family;
  const char familyChar = FamilyChar(family);
  // An out-of-range family returns five empty lists but keeps the number it was given in
  // out.family.
  if (familyChar == ' ') return out;
  auto& degrees = out.lists[static_cast<size_t>(Level::Degrees)];
  auto& superior = out.lists[static_cast<size_t>(Level::Superior)];
  auto& medio = out.lists[static_cast<size_t>(Level::Medio)];
  auto& basica = out.lists[static_cast<size_t>(Level::Basica)];
  auto& certificates = out.lists[static_cast<size_t>(Level::Certificates)];

  // A degree joins the list when its record's family matches; its target is the degree number.
  for (int d = 1; d <= t.u.degreeCount; ++d)
    if (t.u.Record(d).family == family) degrees.push_back({TrimRight(t.u.DegreeName(d)), d, false});

  // Family headers may carry a family number in their row too: only titles are listed.
  const int gsRows = std::min(t.u.fp.count, t.u.fpRows.count);
  // Only rows present in both fp and fpRows are read; column 23 of the fpRows row is compared with
  // the family number, and the target is the fp line number.
  for (int k = 1; k <= gsRows; ++k)
    if (t.u.fpRows.rows[static_cast<size_t>(k)][23] == family && !IsHeaderLine(t.u.fp.lines[k]))
      superior.push_back({TrimRight(t.u.fp.lines[k]), k, false});

  // Grado Medio titles match on TitleField(k, 3); the target is the fp2 line number.
  for (int k = 1; k <= t.gm.fp2.count; ++k)
    if (t.gm.TitleField(k, 3) == family && !IsHeaderLine(t.gm.fp2.lines[k]))
      medio.push_back({TrimRight(t.gm.fp2.lines[k]), k, false});

  // Header b of fpba is family b; its titles run to the next header (the last to the file's end).
  const catalog::TitleFile& fpba = t.basic.fpba;
  // Each target is the fpba line number of the title.
  for (int k : catalog::TitlesOfHeader(fpba, family)) basica.push_back({TrimRight(fpba.lines[k]), k, false});

  const certifi::CertificateData& c = t.certificates;
  // A certifica line belongs to the family when its first character is the family character; a '-'
  // in the second column marks a header line, which is skipped. The target is the certifica line
  // number.
  for (int k = 1; k <= c.certificaCount; ++k) {
    const std::string& line = c.certifica[k];
    if (line.size() >= 1 && line[0] == familyChar && !(line.size() >= 2 && line[1] == '-'))
      certificates.push_back({c.Label(k), k, false});
  }

  // The families whose artistic or sports teachings have no list of their own get a pointer to
  // them after their titles: a note, never a title.
  if (const FamilyNote* note = NoteOf(familyChar)) {
    // Note rows have target 0 and note set, so EntrySummary, ClickEntry and EntryToOpen all ignore
    // them. They come after the titles, so the titles' row indices stay the same.
    superior.push_back({TrimRight(text(note->superiorLine)), 0, true});
    medio.push_back({TrimRight(text(note->medioLine)), 0, true});
  }
  return out;
}

std::vector<SummaryLine> EntrySummary(const CatalogueTables& t, const FamilyLists& lists, Level level, int row,
                                      const LineText& text, const DegreeSummary& degreeSummary) {
  std::vector<SummaryLine> out;
  const auto& list = lists[level];
  // Yields an empty summary for a row outside the list, a note row, or a row with target 0.
  if (row < 0 || row >= static_cast<int>(list.size())) return out;
  const Entry& entry = list[static_cast<size_t>(row)];
  if (entry.note || entry.target == 0) return out;
  const int k = entry.target;
  // Heading lines carry the flag the screen uses to draw them apart from plain lines.
  auto heading = [&](int line) { out.push_back({TrimRight(text(line)), true}); };
  auto plain = [&](const std::string& line) { out.push_back({line, false}); };

  switch (level) {
    case Level::Degrees:
      // Without a DegreeSummary callback a degree's summary stays empty; a line that starts with
      // '-' is marked as a heading.
      if (degreeSummary)
        for (const std::string& line : degreeSummary(k)) out.push_back({line, !line.empty() && line[0] == '-'});
      break;
    case Level::Superior: {
      heading(kRequirementsHeading);
      const auto requirements = superior::RequirementLines(t.u, t.informa,
                                                           t.informaCount, k, text);
      for (const auto& line : requirements) plain(line);
      // The requirements end with an empty line before the LOMCE access block; titles without
      // that block still get it.
      const bool firstSection = t.u.fp.secondSection == 0 || k < t.u.fp.secondSection;
      // Titles from the second section on get two empty lines, first-section titles one. Example:
      // with secondSection 40, title 45 gets two and title 12 one; secondSection 0 puts every
      // title in the first section.
      if (!firstSection) plain("");
      plain("");
      heading(kInformationHeading);
      AddJobs(out, t.u.fpSubjects, k, false);
      break;
    }
    case Level::Medio:
      heading(kRequirementsHeading);
      for (const auto& line : medio::RequirementLines(t.gm.fp2, t.informa, t.informaCount, k)) plain(line);
      plain("");
      // The artistic family's Grado Medio titles list no jobs.
      if (FamilyChar(lists.family) != '5') {
        heading(kInformationHeading);
        AddJobs(out, t.gm.asignagm, k, false);
      }
      break;
    case Level::Basica:
      heading(kAccessHeading);
      // The access lines are the informa lines tagged " 8", the same for every FP Básica title;
      // only the jobs below depend on k.
      for (const std::string& line : catalog::TaggedTexts(t.informa, t.informaCount, " 8")) plain(line);
      plain("");
      heading(kInformationHeading);
      AddJobs(out, t.basic.asignaba, k, true);
      break;
    case Level::Certificates: {
      heading(kAccessHeading);
      std::string requirements;
      // Each requirement is cut with Cut(r, 28) and they are joined with line breaks into one
      // plain line; the screen strips the trailing break.
      for (const std::string& r : t.certificates.RequirementTexts(k)) requirements += Cut(r, 28) + "\n";
      plain(requirements);
      heading(kHoursHeading);
      plain(TrimRight(catalog::Trim(t.certificates.Hours(k))));
      // The hours are not official figures.
      plain(TrimRight(text(catalog::kHoursNote)));
      heading(kInformationHeading);
      plain(TrimRight(t.certificates.Description(k)));
      break;
    }
  }
  return out;
}

Sheet FamilySheet(const CatalogueTables& t, const FamilyLists& lists, const LineText& text) {
  Sheet sheet;
  // The family's name comes from families.Name(lists.family), which is 0 when no family has been
  // picked; BuildSheet never calls this in that case.
  sheet.title = TrimRight(text(kSheetTitle)) + ": " + TrimRight(t.u.families.Name(lists.family));
  for (int l = 0; l < kLevels; ++l) {
    const auto& list = lists.lists[static_cast<size_t>(l)];
    // A level with no rows leaves no empty line, caption or bold mark on the sheet.
    if (list.empty()) continue;
    sheet.lines.emplace_back();
    sheet.lines.push_back(TrimRight(text(kLevelCaptions[static_cast<size_t>(l)])));
    sheet.bold.push_back(static_cast<int>(sheet.lines.size()));
    // Note rows are indented by three spaces instead of carrying the " -" title mark.
    for (const Entry& e : list) sheet.lines.push_back(e.note ? "   " + e.text : " -" + e.text);
  }
  return sheet;
}

// ---------------------------------------------------------------- the screen's state

CatalogueModel::CatalogueModel(CatalogueTables tables, LineText text, DegreeSummary degreeSummary)
    : t_(tables), text_(std::move(text)), degreeSummary_(std::move(degreeSummary)) {}

std::vector<std::string> CatalogueModel::FamilyRows() const {
  std::vector<std::string> rows;
  for (int k = 1; k <= kFamilies; ++k) rows.push_back(t_.u.families.Name(k));
  return rows;
}

int CatalogueModel::FamilyIcon(int family) { return catalog::FamilyIcon(family, 0); }

void CatalogueModel::PickFamily(int row) {
  // The summary closes even when the row turns out to be invalid.
  CloseSummary();
  if (row < 0 || row >= kFamilies) return;
  // The family is named by the character in column 1 of its familias line.
  const int family = FamilyNumber(t_.u.families.Code(row + 1));
  // When the code character names no family, the row number + 1 is used instead. Example: row 11
  // with code 'C' gives family 12; an unreadable code gives family 12 as well.
  lists_ = BuildFamilyLists(t_, family == 0 ? row + 1 : family, text_);
}

bool CatalogueModel::ClickEntry(Level level, int row) {
  auto summary = EntrySummary(t_, lists_, level, row, text_, degreeSummary_);
  const auto& list = lists_[level];
  // The same checks as in EntrySummary; state changes only for a real row, so clicking a note row
  // leaves an open summary as it was.
  const bool real = row >= 0 && row < static_cast<int>(list.size()) && !list[static_cast<size_t>(row)].note &&
                    list[static_cast<size_t>(row)].target != 0;
  if (!real) return false;
  summary_ = std::move(summary);
  summaryOpen_ = true;
  summaryLevel_ = level;
  summaryRow_ = row;
  return true;
}

void CatalogueModel::CloseSummary() {
  // summaryLevel_ is kept and only means something while summaryOpen_ is true.
  summaryOpen_ = false;
  summaryRow_ = -1;
  summary_.clear();
}

std::optional<CatalogueModel::Opening> CatalogueModel::EntryToOpen(Level level, int row) const {
  const auto& list = lists_[level];
  if (row < 0 || row >= static_cast<int>(list.size())) return std::nullopt;
  const Entry& e = list[static_cast<size_t>(row)];
  if (e.note || e.target == 0) return std::nullopt;
  // The screen maps the level to the screen that opens it and passes it the target.
  return Opening{level, e.target};
}

std::optional<Sheet> CatalogueModel::BuildSheet() const {
  // Family 0 is the default of FamilyLists, so there is no sheet until PickFamily has run with a
  // valid row.
  if (lists_.family == 0) return std::nullopt;
  return FamilySheet(t_, lists_, text_);
}

}  // namespace catu
