// The catalogue of titles without widgets, on the shipped data: what a family lists at each level
// (against the level tables themselves, in every language), the note rows of the two families
// whose artistic or sports teachings are listed elsewhere, the summary of an entry at each level,
// and the sheet.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "catalog/data_notes.h"
#include "catalog/text_functions.h"
#include "catalogue_shipped.h"

using catu::Level;

namespace {

constexpr Level kLevels[] = {Level::Degrees, Level::Superior, Level::Medio, Level::Basica, Level::Certificates};

// The family a title file line belongs to, read off the tables the other screens use: the
// family field of the GS and GM rows, the nearest header above a Básica title.
int BasicaFamilyOf(const catalog::TitleFile& fpba, int line) {
  int family = 0;
  for (int h = 1; h <= fpba.headerCount; ++h)
    if (fpba.headerLines[static_cast<size_t>(h - 1)] < line) family = h;
  return family;
}

bool IsHeader(const std::string& line) { return !line.empty() && line[0] == '-'; }

class CatalogueData : public ::testing::TestWithParam<const char*> {};

}  // namespace

// Every title of every level is in its own family's catalogue, once, and in no other family's.
// Expectations come from the level tables, so titles added to the data are covered as they come.
TEST_P(CatalogueData, EveryFamilyListsExactlyWhatTheLevelTablesHoldForIt) {
  if (!ShippedCatalogueData()) GTEST_SKIP() << "no data folder yet";
  ShippedCatalogue s(ShippedCatalogue::TablesOnly, {QStringLiteral("N"), QString::fromLatin1(GetParam())});
  ASSERT_FALSE(s.data.abortStart);
  const catalog::UniversityData& u = s.data.university;
  const catalog::FpMediumData& gm = s.data.fpMedium;
  const catalog::FpBasicData& basic = s.data.fpBasic;
  const certifi::CertificateData& cert = s.data.certificates;

  // Level -> (number -> family) as the tables say.
  std::map<Level, std::map<int, int>> expected;
  for (int d = 1; d <= u.degreeCount; ++d)
    if (u.Record(d).family >= 1) expected[Level::Degrees][d] = u.Record(d).family;
  // The artistic and sports teachings of the marked sections of fp and fp2 belong to no
  // professional family (the note rows of families 1 and 5 point to them); every title before
  // those sections must have one.
  auto addTitle = [&](Level level, const catalog::TitleFile& file, int k, int family) {
    if (IsHeader(file.lines[k])) return;
    if (family == 0 && file.secondSection != 0 && k > file.secondSection) return;
    expected[level][k] = family;
  };
  for (int k = 1; k <= u.fp.count; ++k) addTitle(Level::Superior, u.fp, k, u.fpRows.rows[static_cast<size_t>(k)][23]);
  for (int k = 1; k <= gm.fp2.count; ++k) addTitle(Level::Medio, gm.fp2, k, gm.TitleField(k, 3));
  for (int k = 1; k <= basic.fpba.count; ++k)
    if (!IsHeader(basic.fpba.lines[k])) expected[Level::Basica][k] = BasicaFamilyOf(basic.fpba, k);
  for (int k = 1; k <= cert.certificaCount; ++k)
    if (!cert.IsHeader(k)) expected[Level::Certificates][k] = catu::FamilyNumber(cert.FamilyChar(k));
  for (Level level : {Level::Superior, Level::Medio, Level::Basica, Level::Certificates}) {
    ASSERT_FALSE(expected[level].empty());
    for (const auto& [number, family] : expected[level])
      EXPECT_TRUE(family >= 1 && family <= catu::kFamilies)
          << "title " << number << " of level " << static_cast<int>(level) << " has no family, so no catalogue lists it";
  }

  std::map<Level, std::map<int, int>> listed;  // number -> family that lists it
  for (int family = 1; family <= catu::kFamilies; ++family) {
    const catu::FamilyLists lists = catu::BuildFamilyLists(s.Tables(), family, s.LineText());
    for (Level level : kLevels)
      for (const catu::Entry& e : lists[level]) {
        if (e.note) continue;
        ASSERT_NE(e.target, 0) << e.text;
        EXPECT_EQ(listed[level].count(e.target), 0u) << "listed twice: " << e.text;
        listed[level][e.target] = family;
      }
  }
  for (Level level : kLevels) EXPECT_EQ(listed[level], expected[level]) << "level " << static_cast<int>(level);
}

INSTANTIATE_TEST_SUITE_P(Languages, CatalogueData, ::testing::Values("0", "1", "2", "3"));

// The families "1" and "5" end their Grado Superior and Grado Medio lists with a pointer to the
// sports and artistic teachings. Those rows are notes wherever they fall; the real titles before
// them (family 1 has two GS titles, so its row 2 is one) open like any other.
TEST(CatalogueNotes, NoteRowsAreNotesAndEveryOtherRowIsATitle) {
  if (!ShippedCatalogueData()) GTEST_SKIP() << "no data folder yet";
  ShippedCatalogue s(ShippedCatalogue::TablesOnly);
  catu::CatalogueModel model = s.Model();
  struct Case {
    int row;  // of ListFam
    char family;
    int superiorNote, medioNote;
  };
  for (const Case& c : {Case{0, '1', 181, 182}, Case{4, '5', 176, 177}}) {
    SCOPED_TRACE(std::string("family ") + c.family);
    model.PickFamily(c.row);
    ASSERT_EQ(model.FamilyCharacter(), c.family);
    for (auto [level, line] : {std::pair{Level::Superior, c.superiorNote}, std::pair{Level::Medio, c.medioNote}}) {
      const auto& list = model.List(level);
      ASSERT_FALSE(list.empty());
      const catu::Entry& note = list.back();
      EXPECT_TRUE(note.note);
      EXPECT_EQ(note.target, 0);
      EXPECT_EQ(note.text, catalog::TrimRight(s.Text(line)));
      EXPECT_FALSE(model.ClickEntry(level, static_cast<int>(list.size()) - 1));
      EXPECT_FALSE(model.SummaryOpen());
      EXPECT_FALSE(model.EntryToOpen(level, static_cast<int>(list.size()) - 1));
      for (int r = 0; r + 1 < static_cast<int>(list.size()); ++r) {
        EXPECT_FALSE(list[static_cast<size_t>(r)].note);
        EXPECT_TRUE(model.ClickEntry(level, r)) << "row " << r + 1 << " is a real title: " << list[static_cast<size_t>(r)].text;
        EXPECT_TRUE(model.EntryToOpen(level, r));
      }
      model.CloseSummary();
    }
    // On the sheet the notes are set apart from the titles too.
    const auto sheet = model.BuildSheet();
    ASSERT_TRUE(sheet);
    for (int line : {c.superiorNote, c.medioNote}) {
      const std::string note = catalog::TrimRight(s.Text(line));
      EXPECT_NE(std::find(sheet->lines.begin(), sheet->lines.end(), "   " + note), sheet->lines.end());
      EXPECT_EQ(std::find(sheet->lines.begin(), sheet->lines.end(), " -" + note), sheet->lines.end());
    }
  }
  // Family 1 really has a title in row 2 of its GS list, which a rule by row number would block.
  model.PickFamily(0);
  EXPECT_GE(model.List(Level::Superior).size(), 3u);
  // No other family gets a note.
  for (int row = 0; row < catu::kFamilies; ++row) {
    if (row == 0 || row == 4) continue;
    model.PickFamily(row);
    for (Level level : kLevels)
      for (const auto& e : model.List(level)) EXPECT_FALSE(e.note) << "family row " << row << ": " << e.text;
  }
}

// What a click on an entry of each level shows.
class CatalogueSummaries : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ShippedCatalogueData()) GTEST_SKIP() << "no data folder yet";
    s = std::make_unique<ShippedCatalogue>(ShippedCatalogue::TablesOnly);
  }
  // The first family row with an entry at `level`, and the summary of its first entry.
  std::vector<catu::SummaryLine> FirstSummary(catu::CatalogueModel& model, Level level, int* target = nullptr) {
    for (int row = 0; row < catu::kFamilies; ++row) {
      model.PickFamily(row);
      if (model.List(level).empty() || model.List(level)[0].note) continue;
      EXPECT_TRUE(model.ClickEntry(level, 0));
      if (target) *target = model.List(level)[0].target;
      return model.Summary();
    }
    ADD_FAILURE() << "no family lists anything at level " << static_cast<int>(level);
    return {};
  }
  static std::vector<std::string> Texts(const std::vector<catu::SummaryLine>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l.text);
    return out;
  }
  std::unique_ptr<ShippedCatalogue> s;
};

TEST_F(CatalogueSummaries, ADegreeShowsTheDegreeScreensSummaryUpToItsCutOffPart) {
  catu::CatalogueModel model = s->Model();
  int degree = 0;
  const auto summary = FirstSummary(model, Level::Degrees, &degree);
  ASSERT_FALSE(summary.empty());
  EXPECT_EQ(Texts(summary), grados::RequirementsSummary(s->data.university, degree, s->LineText(), true));
  EXPECT_TRUE(summary.front().heading);
  EXPECT_EQ(summary.back().text, catalog::Cut(s->Text(730), 60)) << "stops where the catalogue wants it";
}

TEST_F(CatalogueSummaries, TitlesShowRequirementsAndJobsUnderNavyHeadings) {
  catu::CatalogueModel model = s->Model();
  auto headings = [](const std::vector<catu::SummaryLine>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l.heading) out.push_back(l.text);
    return out;
  };
  const std::string requirements = catalog::TrimRight(s->Text(277));
  const std::string information = catalog::TrimRight(s->Text(271));
  const std::string access = catalog::TrimRight(s->Text(29));
  const std::string hours = catalog::TrimRight(s->Text(582));

  int title = 0;
  const auto gs = FirstSummary(model, Level::Superior, &title);
  EXPECT_EQ(headings(gs), (std::vector<std::string>{requirements, information}));
  const bool firstSection = s->data.university.fp.secondSection == 0 || title < s->data.university.fp.secondSection;
  const auto gsTexts = Texts(gs);
  EXPECT_EQ(std::any_of(gsTexts.begin(), gsTexts.end(), [](const std::string& t) { return t.find("LOMCE") != std::string::npos; }),
            firstSection);
  // The jobs: records 1-5 of the title's block, right after their heading.
  const auto& block = s->data.university.fpSubjects.blocks[static_cast<size_t>(title)];
  ASSERT_GE(gs.size(), 6u);
  EXPECT_EQ(gs[gs.size() - 6].text, information);
  EXPECT_EQ(gs[gs.size() - 5].text, catalog::TrimRight(block[1]));

  const auto gm = FirstSummary(model, Level::Medio, &title);
  EXPECT_EQ(headings(gm), (std::vector<std::string>{requirements, information}));
  EXPECT_EQ(gm.back().text, catalog::TrimRight(s->data.fpMedium.asignagm.blocks[static_cast<size_t>(title)][5]));

  const auto basica = FirstSummary(model, Level::Basica, &title);
  EXPECT_EQ(headings(basica), (std::vector<std::string>{access, information}));
  const auto jobs = std::find_if(basica.begin(), basica.end(), [&](const catu::SummaryLine& l) { return l.text == information; });
  ASSERT_NE(jobs, basica.end());
  for (auto it = jobs + 1; it != basica.end(); ++it) EXPECT_FALSE(catalog::IsBlank(it->text)) << "blank jobs are left out";

  const auto certificate = FirstSummary(model, Level::Certificates, &title);
  EXPECT_EQ(headings(certificate), (std::vector<std::string>{access, hours, information}));
  const auto texts = Texts(certificate);
  EXPECT_NE(std::find(texts.begin(), texts.end(), catalog::TrimRight(s->Text(catalog::kHoursNote))), texts.end())
      << "the hours carry the note that they are approximate";
  EXPECT_EQ(texts.back(), catalog::TrimRight(s->data.certificates.Description(title)));
}

// A Grado Medio title of the artistic family shows its requirements and no jobs. The shipped data
// has none, so one title is moved into that family here.
TEST_F(CatalogueSummaries, AnArtisticGradoMedioTitleShowsNoJobs) {
  catalog::FpMediumData& gm = s->data.fpMedium;
  int title = 0;
  for (int k = 1; k <= gm.fp2.count && title == 0; ++k)
    if (!IsHeader(gm.fp2.lines[k])) title = k;
  ASSERT_NE(title, 0);
  gm.datfpmphp.rows[static_cast<size_t>(title)][3] = 5;
  catu::CatalogueModel model = s->Model();
  model.PickFamily(4);
  const auto& list = model.List(Level::Medio);
  const auto it = std::find_if(list.begin(), list.end(), [&](const catu::Entry& e) { return e.target == title; });
  ASSERT_NE(it, list.end());
  ASSERT_TRUE(model.ClickEntry(Level::Medio, static_cast<int>(it - list.begin())));
  const auto texts = Texts(model.Summary());
  EXPECT_EQ(texts.front(), catalog::TrimRight(s->Text(277)));
  EXPECT_EQ(std::find(texts.begin(), texts.end(), catalog::TrimRight(s->Text(271))), texts.end());
}

// The last Básica family lists its header's lines up to the end of fpba.
TEST_F(CatalogueSummaries, TheLastBasicaFamilyRunsToTheEndOfTheFile) {
  catu::CatalogueModel model = s->Model();
  const catalog::TitleFile& fpba = s->data.fpBasic.fpba;
  ASSERT_EQ(fpba.headerCount, catu::kFamilies);
  model.PickFamily(catu::kFamilies - 1);
  const auto& list = model.List(Level::Basica);
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(list.front().target, fpba.headerLines[catu::kFamilies - 1] + 1);
  EXPECT_EQ(list.back().target, fpba.count);
}

TEST_F(CatalogueSummaries, TheSheetListsTheFiveListsUnderBoldCaptions) {
  catu::CatalogueModel model = s->Model();
  EXPECT_FALSE(model.BuildSheet()) << "no family picked yet";
  model.PickFamily(15);  // Informática y Comunicaciones
  const auto sheet = model.BuildSheet();
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->title, catalog::TrimRight(s->Text(103)) + ": " + s->data.university.families.Name(16));
  size_t expectedLines = 0;
  std::vector<std::string> bold;
  for (Level level : kLevels) {
    const auto& list = model.List(level);
    if (list.empty()) continue;
    expectedLines += 2 + list.size();
    bold.push_back(catalog::TrimRight(s->Text(catu::kLevelCaptions[static_cast<size_t>(level)])));
    for (const auto& e : list)
      EXPECT_NE(std::find(sheet->lines.begin(), sheet->lines.end(), " -" + e.text), sheet->lines.end()) << e.text;
  }
  EXPECT_EQ(sheet->lines.size(), expectedLines);
  ASSERT_EQ(sheet->bold.size(), bold.size());
  for (size_t i = 0; i < bold.size(); ++i) {
    EXPECT_EQ(sheet->lines[static_cast<size_t>(sheet->bold[i] - 1)], bold[i]);
    EXPECT_TRUE(sheet->lines[static_cast<size_t>(sheet->bold[i] - 2)].empty()) << "an empty line before each list";
  }
  for (const auto& line : sheet->lines) EXPECT_LE(line.size(), 65u) << line;
}

// A family with nothing at any level: five empty lists and a sheet of its title alone.
TEST(CatalogueEmpty, AFamilyWithNothingListsNothingAndPrintsOnlyItsTitle) {
  auto u = std::make_unique<catalog::UniversityData>();
  auto gm = std::make_unique<catalog::FpMediumData>();
  auto basic = std::make_unique<catalog::FpBasicData>();
  auto cert = std::make_unique<certifi::CertificateData>();
  catalog::FixedTable informa;
  const int informaCount = 0;
  u->families.lines.Set(3, "3Agraria");
  catu::CatalogueModel model({*u, *gm, *basic, *cert, informa, informaCount},
                             [](int line) { return line == 103 ? std::string("Cat\xe1logo de t\xedtulos   ") : std::string(); },
                             [](int) { return std::vector<std::string>{}; });
  model.PickFamily(2);
  EXPECT_EQ(model.Family(), 3);
  for (Level level : kLevels) EXPECT_TRUE(model.List(level).empty());
  const auto sheet = model.BuildSheet();
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->title, "Cat\xe1logo de t\xedtulos: Agraria");
  EXPECT_TRUE(sheet->lines.empty());
  EXPECT_TRUE(sheet->bold.empty());
}

TEST(CatalogueFamilies, FamilyCharactersAndNumbers) {
  struct Case {
    int number;
    char c;
  };
  for (const Case& c : {Case{1, '1'}, Case{9, '9'}, Case{10, 'A'}, Case{26, 'Q'}}) {
    EXPECT_EQ(catu::FamilyChar(c.number), c.c);
    EXPECT_EQ(catu::FamilyNumber(c.c), c.number);
  }
  EXPECT_EQ(catu::FamilyChar(0), ' ');
  EXPECT_EQ(catu::FamilyChar(27), ' ');
  EXPECT_EQ(catu::FamilyNumber('R'), 0);
  EXPECT_EQ(catu::FamilyNumber('0'), 0);
  EXPECT_EQ(catu::FamilyNumber('-'), 0);
}
