// The cut-off list, the weighting documents, the banner, and the degree statistics charts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "catalog/text_functions.h"
#include "est_grados/degree_stats.h"
#include "pasarelaFP/bridges_model.h"
#include "university/university_fixture.h"

namespace {

using catalog::UniversityData;

// ------------------------------------------------------------------------------ cut-off marks

class CutOff : public ::testing::Test {
 protected:
  // Places are set up as (place, community, university name) and degrees by number and name. Each
  // place list gives (place, mark) pairs with marks in tenths, so 59 reads as 5,9 and 100 as 10,0;
  // per the note above, 10 stands for "no cut-off".
  void SetUp() override {
    unifix::SetPlace(u, 1, 1, "Universidad de Granada");
    unifix::SetPlace(u, 2, 1, "Universidad de Sevilla");
    unifix::SetPlace(u, 3, 9, "Universitat de Barcelona");
    unifix::SetDegree(u, 1, "Medicina", 5, 1);
    unifix::SetDegree(u, 2, "Derecho", 3, 1);
    unifix::SetDegree(u, 3, "Historia", 1, 1);
    unifix::SetDegree(u, 4, "Sin plazas", 1, 1);
    // Medicina: 59, 60 and "no cut-off" (10); Derecho: exactly 10,0 and 9,9; Historia: 5,0 only.
    unifix::SetPlaces(u, 1, {{1, 59, 0}, {2, 60, 0}, {3, 10, 0}});
    // Derecho's two marks sit exactly on and just under the top of the scale, to check how 10,0
    // and 9,9 are formatted and compared at the edge.
    unifix::SetPlaces(u, 2, {{1, 100, 0}, {3, 99, 0}});
    unifix::SetPlaces(u, 3, {{2, 50, 0}});
  }
  UniversityData u;
};

// The count column is "matches  (real marks)". At threshold 60, Medicina gives " 1  ( 2)": 60
// matches, 59 misses, and its 10 is left out of both figures. Historia's 50 never reaches a
// threshold here, so its degree is never listed.
TEST_F(CutOff, ThresholdsCountMatchesOverRealMarks) {
  struct Case {
    int threshold;
    std::vector<std::pair<int, std::string>> rows;  // degree, count column
  } cases[] = {
      {60, {{1, " 1  ( 2)"}, {2, " 2  ( 2)"}}},  // 59 misses, 10 means no mark and is not counted
      {80, {{2, " 2  ( 2)"}}},
      {100, {{2, " 1  ( 2)"}}},                  // a mark of exactly 10,0 reaches the top threshold
      {101, {}},
  };
  for (const auto& c : cases) {
    std::vector<std::pair<int, std::string>> got;
    // Only the degree and the count column are kept, so the comparison ignores the other row
    // fields.
    for (const auto& r : bridges::CutOffList(u, c.threshold)) got.emplace_back(r.degree, r.count);
    EXPECT_EQ(got, c.rows) << "threshold " << c.threshold;
  }
}

TEST_F(CutOff, ARowListsItsPlacesWithTheirMarks) {
  // At threshold 60 the rows are Medicina then Derecho, so rows[1] is Derecho with its name padded
  // to 50 characters.
  const auto rows = bridges::CutOffList(u, 60);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].name, catalog::FitWidth("Derecho", 50));
  // Each place of the row becomes a university name and its mark, formatted to four characters
  // with a decimal comma. That gives 100 as "10,0" and 99 as " 9,9".
  const auto places = bridges::CutOffPlaces(u, rows[1]);
  const std::vector<std::pair<std::string, std::string>> want = {{"Universidad de Granada", "10,0"},
                                                                 {"Universitat de Barcelona", " 9,9"}};
  EXPECT_EQ(places, want);
}

// Degree 4 has no places. Slot 0 of places and marks holds the count, so one mark of 90 is read
// against zero places and is reported at place 0.
TEST_F(CutOff, MarksAreReadOverTheSecondBlocksCount) {
  // Block 2 longer than block 1: the extra mark counts, its place is block 1's (none: 0).
  auto& dp = u.degreePlaces[4];
  dp.places[0] = 0;
  dp.marks[0] = 1;
  dp.marks[1] = 90;
  // At threshold 80 only Derecho (100, 99) and degree 4 (90) qualify, in degree order.
  const auto rows = bridges::CutOffList(u, 80);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].degree, 4);
  EXPECT_EQ(rows[1].hits, (std::vector<std::pair<int, int>>{{0, 90}}));
}

TEST_F(CutOff, ListStopsAt300DegreesAndEightyMatches) {
  // All 320 degrees get a single mark of 70, so every one passes threshold 60, and the list must
  // cut them at 300 rows.
  for (int d = 1; d <= 320; ++d) {
    unifix::SetDegree(u, d, "Grado " + std::to_string(d), 1, 1);
    unifix::SetPlaces(u, d, {{1, 70, 0}});
  }
  auto& dp = u.degreePlaces[5];
  // Degree 5 gets 90 places with 90 marks of 70. The match count keeps all 90 while its hit list
  // stops at 80 entries.
  dp.places[0] = dp.marks[0] = 90;
  for (int i = 1; i <= 90; ++i) dp.marks[static_cast<size_t>(i)] = 70;
  const auto rows = bridges::CutOffList(u, 60);
  EXPECT_EQ(rows.size(), 300u);
  EXPECT_EQ(rows[4].matches, 90);
  EXPECT_EQ(rows[4].hits.size(), 80u);
  EXPECT_EQ(rows[4].count, "90  (90)");
}

// ------------------------------------------------------------------------------ documents, banner

TEST(Weighting, DocumentsInAnyLetterCaseSorted) {
  QTemporaryDir dir;
  // Only regular files whose name ends in ".pdf" in any letter case should be listed. A bare
  // "pdf", a ".pdf.bak" file and the "carpeta.pdf" folder are all left out.
  for (const char* name : {"Zaragoza.pdf", "almeria.PDF", "Burgos.Pdf", "notas.txt", "pdf", "Cadiz.pdf.bak"}) {
    QFile f(dir.path() + "/" + name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QDir(dir.path()).mkdir(QStringLiteral("carpeta.pdf"));
  // The names come back sorted without regard to case ("almeria" before "Burgos"). A folder that
  // does not exist gives an empty list, not an error.
  EXPECT_EQ(bridges::WeightingDocuments(dir.path()),
            (QStringList{"almeria.PDF", "Burgos.Pdf", "Zaragoza.pdf"}));
  EXPECT_TRUE(bridges::WeightingDocuments(dir.path() + "/no-such-folder").isEmpty());
}

TEST(Banner, ReturnsToItsTextAfterAsManyTicksAsCharacters) {
  const QString start = QStringLiteral("Elige un tema   ");
  QString banner = start;
  // One tick moves the first character to the end. After as many ticks as there are characters the
  // text is back, and an empty text stays empty.
  banner = bridges::RotateBanner(banner);
  EXPECT_EQ(banner, QStringLiteral("lige un tema   E"));
  for (int i = 1; i < start.size(); ++i) {
    EXPECT_NE(banner, start) << i;
    banner = bridges::RotateBanner(banner);
  }
  EXPECT_EQ(banner, start);
  EXPECT_EQ(bridges::RotateBanner(QString()), QString());
}

TEST(InfoPages, OnePathPerItemInTheLanguageFolder) {
  // The path is base, language folder, "info/" and the item's page file. Items out of range, such
  // as 4 or -1 here, give an empty path.
  EXPECT_EQ(bridges::InfoPagePath("/d/", "galego/", 2), "/d/galego/info/becas.html");
  EXPECT_EQ(bridges::InfoPagePath("/d/", "cas/", 4), "");
  EXPECT_EQ(bridges::InfoPagePath("/d/", "cas/", -1), "");
}

// ------------------------------------------------------------------------------ degree statistics

std::string Line(int n) { return "L" + std::to_string(n); }

std::vector<std::string> Labels(const std::vector<estgra::ChartRow>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(r.label);
  return out;
}

TEST(DegreeStats, BranchRowsSortByFigureKeepingTiesInOrder) {
  struct Case {
    estgra::Chart chart;
    std::vector<std::string> order;
  } cases[] = {
      {estgra::Chart::Enrolment, {"L517", "L518", "L519", "L515", "L516"}},  // 518 and 519 tie at 18,5
      {estgra::Chart::Performance, {"L519", "L517", "L515", "L516", "L518"}},
      {estgra::Chart::Employment, {"L519", "L518", "L517", "L516", "L515"}},
  };
  for (const auto& c : cases) {
    // Line() turns each text-line number into "L<n>", so the expected labels show which line each
    // row takes. Rows 1 to 5 are the branches after the top row, and rows with equal figures keep
    // their listed order.
    const auto view = estgra::BuildChart(c.chart, Line);
    const std::vector<estgra::ChartRow> branches(view.rows.begin() + 1, view.rows.begin() + 6);
    EXPECT_EQ(Labels(branches), c.order) << static_cast<int>(c.chart);
  }
}

TEST(DegreeStats, ChartsAsLaidOut) {
  // The expected strings show the text lines, numbers and units (comma-decimal here, point-decimal
  // for performance) each chart lays out.
  const auto enrolment = estgra::BuildChart(estgra::Chart::Enrolment, Line);
  EXPECT_EQ(enrolment.title, "L418   2016-17");
  EXPECT_EQ(enrolment.explanation, "L419 L517\nL420 86%");
  EXPECT_EQ(Labels(enrolment.rows), (std::vector<std::string>{"L375...", "L517", "L518", "L519", "L515", "L516",
                                                              "L421", "L402", "L403"}));
  EXPECT_EQ(enrolment.rows[2].figureText, "18,5%");
  EXPECT_TRUE(enrolment.rows[6].Heading());
  EXPECT_EQ(enrolment.extra, 20);
  EXPECT_EQ(enrolment.documents, (std::vector<estgra::Doc>{estgra::Doc::Mas1, estgra::Doc::Mas2, estgra::Doc::Mas3}));

  const auto performance = estgra::BuildChart(estgra::Chart::Performance, Line);
  EXPECT_EQ(performance.explanation, "L423\nL424\nL425 77.20%");
  EXPECT_EQ(performance.rows.size(), 10u);
  EXPECT_EQ(performance.rows[6].label, "L426");
  EXPECT_EQ(performance.rows[6].figureText, "77.20%");
  EXPECT_EQ(performance.extra, 0);

  const auto employment = estgra::BuildChart(estgra::Chart::Employment, Line);
  EXPECT_EQ(employment.title, "L427 2010");
  EXPECT_EQ(employment.rows.size(), 14u);
  EXPECT_EQ(employment.rows[0].label, "L375 - 2014");
  EXPECT_EQ(employment.rows[6].label, "L431 2014");
  // The unemployment rows keep their listed order, not sorted.
  EXPECT_EQ(Labels({employment.rows.begin() + 8, employment.rows.begin() + 13}),
            (std::vector<std::string>{"L432", "L433", "L434", "L435", "L489"}));
  EXPECT_EQ(employment.rows[13].label, "INE - 2014 - Edad: 25 a 34");
  EXPECT_TRUE(employment.rows[13].Heading());
  EXPECT_FALSE(employment.showPdfLabel);

  const auto initial = estgra::InitialView(Line);
  EXPECT_EQ(initial.title, "L408");
  EXPECT_EQ(initial.explanation, "\nL409. L175 2016-17");
}

TEST(DegreeStats, BarsRowsAndIcons) {
  struct Case {
    double figure;
    int extra, length;
  } bars[] = {{46.6, 20, 114}, {18.5, 20, 56}, {10.5, 0, 20}, {6.3, 20, 32}, {77.2, 0, 154}, {0, 0, 0}};
  // A figure of 0 gives no bar. The extra pixels differ by chart: 20 for enrolment, 0 for
  // performance.
  for (const auto& b : bars) EXPECT_EQ(estgra::BarLength(b.figure, b.extra), b.length) << b.figure;
  // RowTop(1) of 10 and RowTop(14) of 465 fit a 35-pixel step between rows.
  EXPECT_EQ(estgra::RowTop(1), 10);
  EXPECT_EQ(estgra::RowTop(14), 465);
  // The bottom of the fourteenth row stays inside the 505-pixel chart.
  EXPECT_LE(estgra::RowTop(14) + estgra::kRowHeight, 505);
  // Picture numbers pass through unchanged, including 0 and -1. The neutral-row marker and an
  // unknown value such as 42 both map to the neutral icon.
  EXPECT_EQ(estgra::IconPicture(0), 0);
  EXPECT_EQ(estgra::IconPicture(5), 5);
  EXPECT_EQ(estgra::IconPicture(estgra::kNeutralRowIcon), estgra::kNeutralIcon);
  EXPECT_EQ(estgra::IconPicture(42), estgra::kNeutralIcon);
  EXPECT_EQ(estgra::IconPicture(-1), -1);
}

}  // namespace
