// The charts without their widgets: exact rounding, reading the three files, counting centres per
// title across the four centre lists, the rows as they are drawn (the edge cases of the bars), the
// scroll position, the wheel and the growing bar.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "catalog/readers.h"
#include "estadistica/charts_model.h"
#include "support/temp_files.h"

using estadistica::BadFigure;
using estadistica::Chart;
using estadistica::ChartFiles;
using estadistica::ChartRow;
using estadistica::ChartsModel;

namespace {

TEST(ChartRounding, RatioHalvesGoToTheEvenNeighbour) {
  struct Case {
    long long n, d, expected;
  } cases[] = {{5, 2, 2}, {7, 2, 4}, {3, 2, 2}, {1, 2, 0}, {-5, 2, -2}, {-7, 2, -4},
               {1, 3, 0}, {2, 3, 1},  {400, 34, 12}, {510, 34, 15}, {10, 1, 10}};
  for (const auto& c : cases) EXPECT_EQ(estadistica::RoundRatioHalfEven(c.n, c.d), c.expected) << c.n << "/" << c.d;
}

TEST(ChartRounding, DecimalFiguresInTenths) {
  struct Case {
    const char* text;
    std::optional<int> tenths;
  } cases[] = {
      {"12.5", 125}, {" 5.0 ", 50}, {"7", 70},    {"0.25", 2},  {"0.35", 4},  {"0.15", 2},  {"0.05", 0},
      {"13.75", 138}, {"-0.25", -2}, {"+1.2", 12}, {".5", 5},   {"3.", 30},
      {"1,5", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt}, {"  ", std::nullopt},
      {"1e2", std::nullopt}, {".", std::nullopt},   {"1.2.3", std::nullopt}, {"12 5", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(estadistica::DecimalTenths(c.text), c.tenths) << "«" << c.text << "»";
}

TEST(ChartRounding, CentresBarLengthIsValuePlusFortyOverThreePointFour) {
  struct Case {
    int value, length;
  } cases[] = {{0, 12}, {1, 12}, {7, 14}, {11, 15}, {60, 29}, {200, 71}};
  for (const auto& c : cases) EXPECT_EQ(ChartsModel::CentresBarLength(c.value), c.length) << c.value;
}

// ---------------------------------------------------------------- reading the files

struct ChartFolder {
  FixtureDir dir;
  catalog::RecordingReporter reporter;
  bool abortStart = false;
  ChartFiles files;

  ChartFolder() {
    QDir().mkpath(QString::fromStdString(dir.Path("cas")));
    dir.Write("cas/fp",
              "-Actividades F\xedsicas\n"
              "Ense\xf1" "anza y Animaci\xf3n\n"
              "-Administraci\xf3n\n"
              "Administraci\xf3n y Finanzas\n"
              "Asistencia a la Direcci\xf3n\n"
              "  Agraria con blancos  \n"
              "-|Comunicaci\xf3n Gr\xe1" "fica\n"
              "Gr\xe1" "fica Interactiva\n"
              "-!Ense\xf1" "anzas Deportivas\n"
              "T\xe9" "cnico Deportivo Superior\n");
    std::string familias;
    for (int f = 1; f <= 26; ++f) familias += "X" + std::string("Familia ") + std::to_string(f) + "\n";
    familias += "\n\n\n\n031901Grupo\n";
    dir.Write("cas/familias", familias);
    std::string figures;
    for (int f = 1; f <= 26; ++f) figures += (f == 3 ? " 12.5 15.0" : f == 4 ? "  5.0 11.0" : "  3.8  3.8") + std::string("\n");
    dir.Write("fami_estad.txt", figures);
  }
  bool Read() { return estadistica::ReadChartFiles(dir.Path("cas/"), dir.Path(""), reporter, abortStart, files); }
};

TEST(ChartFilesReading, TitlesStopAtTheSportsHeadingAndGroupsCountHeadings) {
  ChartFolder folder;
  ASSERT_TRUE(folder.Read());
  const ChartFiles& f = folder.files;
  ASSERT_EQ(f.titleCount, 8);  // the "-!" heading closes the list
  EXPECT_EQ(f.titles[1], "-Actividades F\xedsicas");
  EXPECT_EQ(f.titles[6], "Agraria con blancos");
  EXPECT_EQ(f.titles[7], "-Comunicaci\xf3n Gr\xe1" "fica");  // "-|" loses its marker
  const int groups[] = {0, 1, 1, 2, 2, 2, 2, 3, 3};
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(f.titleGroup[static_cast<size_t>(i)], groups[i]) << i;
  EXPECT_EQ(f.familyNames[1], "Familia 1");
  EXPECT_EQ(f.familyNames[26], "Familia 26");
  EXPECT_TRUE(folder.reporter.messages.isEmpty());
  EXPECT_FALSE(folder.abortStart);
}

TEST(ChartFilesReading, FiguresKeepTheirColumnsWhenTheFirstIsPaddedOnTheLeft) {
  ChartFolder folder;
  ASSERT_TRUE(folder.Read());
  EXPECT_EQ(folder.files.studiesField[3], "12.5");
  EXPECT_EQ(folder.files.jobsField[3], "15.0");
  // "  5.0 11.0": trimming the whole line first would shift the jobs figure into the first field.
  EXPECT_EQ(folder.files.studiesField[4], "5.0");
  EXPECT_EQ(folder.files.jobsField[4], "11.0");
}

TEST(ChartFilesReading, EachMissingFileGivesTheDataFileMessageAndStopsTheStart) {
  for (const char* name : {"cas/fp", "cas/familias", "fami_estad.txt"}) {
    ChartFolder folder;
    QFile::remove(QString::fromStdString(folder.dir.Path(name)));
    EXPECT_FALSE(folder.Read()) << name;
    EXPECT_TRUE(folder.abortStart) << name;
    ASSERT_EQ(folder.reporter.messages.size(), 1) << name;
    EXPECT_EQ(folder.reporter.messages[0],
              catalog::MissingFileMessage(QString::fromStdString(folder.dir.Path(name))));
    EXPECT_TRUE(folder.reporter.errors.isEmpty());
  }
}

// ---------------------------------------------------------------- the charts

// Four centre lists: list 1 teaches titles 2 and 4, list 2 title 2 twice over two centres, list 3
// nothing, list 4 title 8 and a title beyond the list; rows past each section's count do not count.
catalog::PlaceSections Places() {
  catalog::PlaceSections p;
  p.counts = {0, 2, 2, 1, 1};
  p.At(1, 1) = {2, 2, 4};
  p.At(1, 2) = {1, 4};
  p.At(1, 3) = {1, 5};  // beyond the section's count
  p.At(2, 1) = {1, 2};
  p.At(2, 2) = {1, 2};
  p.At(3, 1) = {0};
  p.At(4, 1) = {2, 8, 150};
  return p;
}

// The drawn row of an item (a copy; item 0 when it is not on the page).
std::optional<ChartRow> RowOf(const std::vector<ChartRow>& rows, int item) {
  for (const auto& r : rows)
    if (r.item == item) return r;
  return std::nullopt;
}

TEST(CentresChart, CountsEveryCentreOfTheFourListsPerTitle) {
  ChartFolder folder;
  ASSERT_TRUE(folder.Read());
  ChartsModel m(folder.files);
  m.OpenCentres(4, Places());
  EXPECT_EQ(m.Active(), Chart::Centres);
  EXPECT_EQ(m.ItemCount(), 8);
  const int expected[] = {0, 0, 3, 0, 2, 0, 0, 0, 1};
  for (int t = 1; t <= 8; ++t) EXPECT_EQ(m.Value(t), expected[t]) << t;
  EXPECT_EQ(m.Value(5), 0);
}

TEST(CentresChart, RowsAsDrawnWithTheTitleTaughtNowhere) {
  ChartFolder folder;
  ASSERT_TRUE(folder.Read());
  ChartsModel m(folder.files);
  m.OpenCentres(4, Places());
  while (m.Tick()) {
  }
  const auto rows = m.Rows();
  ASSERT_EQ(rows.size(), 8u);  // fewer items than a page

  // Title 5 is taught nowhere: "----" and a bar of 40 / 3.4 = 12 pixels.
  const ChartRow& nowhere = rows[4];
  EXPECT_EQ(nowhere.item, 5);
  EXPECT_EQ(nowhere.y, 150);
  ASSERT_EQ(nowhere.bars.size(), 1u);
  EXPECT_EQ(nowhere.bars[0].left, 460);
  EXPECT_EQ(nowhere.bars[0].right, 462);
  EXPECT_EQ(nowhere.bars[0].text, "----");
  EXPECT_EQ(nowhere.bars[0].textX, 462 + 21);
  EXPECT_EQ(nowhere.bars[0].boxLeft, 477);

  // Title 2, three centres: (3 + 40) / 3.4 = 12.6 -> 13.
  EXPECT_EQ(rows[1].bars[0].right, 463);
  EXPECT_EQ(rows[1].bars[0].text, "3");
  EXPECT_EQ(rows[1].bars[0].lineY, 60 + 10);

  // Headings (the "|" one included) carry the icon of their group; titles have none.
  EXPECT_TRUE(rows[0].heading);
  EXPECT_EQ(rows[0].icon, estadistica::FamilyIcon(1));
  EXPECT_FALSE(rows[3].heading);
  EXPECT_EQ(rows[3].icon, -1);
  EXPECT_TRUE(rows[6].heading);
  EXPECT_EQ(rows[6].icon, estadistica::FamilyIcon(3));
  EXPECT_TRUE(rows[6].bars.empty()) << "a heading is not a title taught nowhere";
  EXPECT_TRUE(rows[3].current);
}

TEST(CentresChart, ACurrentTitleOutsideTheListStandsForLineTwo) {
  ChartFolder folder;
  ASSERT_TRUE(folder.Read());
  ChartsModel m(folder.files);
  for (int title : {9, 135, 0, -1}) {
    m.OpenCentres(title, Places());
    EXPECT_EQ(m.Current(), 2) << title;
  }
}

struct FamilyCharts : ::testing::Test {
  ChartFolder folder;
  void SetUp() override { ASSERT_TRUE(folder.Read()); }
};

TEST_F(FamilyCharts, StudentsShareOfTwelvePointFiveGivesValue125AndABarOf136) {
  ChartsModel m(folder.files);
  EXPECT_TRUE(m.OpenStudents(3).empty());
  while (m.Tick()) {
  }
  EXPECT_EQ(m.Value(3), 125);
  const auto row = RowOf(m.Rows(), 3);
  ASSERT_TRUE(row.has_value());
  ASSERT_EQ(row->bars.size(), 1u);
  EXPECT_EQ(row->bars[0].right - 350, 136);
  EXPECT_EQ(row->bars[0].left, 360);
  EXPECT_EQ(row->bars[0].text, "12.5%");
  EXPECT_EQ(row->bars[0].textX, 350 + 136 + 18);
  EXPECT_EQ(row->icon, estadistica::FamilyIcon(3));
  EXPECT_EQ(row->name, "Familia 3");
}

TEST_F(FamilyCharts, ComparisonDrawsStudiesAboveJobs) {
  ChartsModel m(folder.files);
  EXPECT_TRUE(m.OpenComparison(3).empty());
  while (m.Tick()) {
  }
  const auto rows = m.Rows();
  const auto row = RowOf(rows, 3);
  ASSERT_TRUE(row.has_value());
  const int y = row->y;
  EXPECT_EQ(y, 50 * (3 - m.ScrollPos() + 1) - 20);
  ASSERT_EQ(row->bars.size(), 2u);
  const auto& studies = row->bars[0];
  const auto& jobs = row->bars[1];
  EXPECT_FALSE(studies.jobs);
  EXPECT_EQ(studies.left, 410);
  EXPECT_EQ(studies.top, y - 10);
  EXPECT_EQ(studies.right, 400 + 125 + 11);
  EXPECT_EQ(studies.lineY, y - 10);
  EXPECT_EQ(studies.boxTop, y - 11);
  EXPECT_EQ(studies.text, "12.5%");
  EXPECT_EQ(studies.textY, y - 8);
  EXPECT_TRUE(jobs.jobs);
  EXPECT_EQ(jobs.top, y + 10);
  EXPECT_EQ(jobs.right, 400 + 150 + 11);
  EXPECT_EQ(jobs.boxTop, y + 11);
  EXPECT_EQ(jobs.text, "15.0%");
  EXPECT_EQ(jobs.textY, y + 12);
  EXPECT_EQ(RowOf(rows, 4)->bars[1].text, "11.0%");
  EXPECT_EQ(RowOf(rows, 5)->bars[1].text, "3.8%");
  EXPECT_EQ(row->iconTop, y - 10);
}

TEST_F(FamilyCharts, ABadFigureIsReportedOnceEachAndKeepsTheOldValue) {
  ChartsModel m(folder.files);
  m.OpenComparison(1);
  EXPECT_EQ(m.Value(3), 125);
  folder.files.studiesField[3] = "12,9";
  folder.files.jobsField[7] = "x";
  const std::vector<BadFigure> bad = m.OpenComparison(1);
  ASSERT_EQ(bad.size(), 2u);
  EXPECT_EQ(bad[0].family, 3);
  EXPECT_FALSE(bad[0].jobs);
  EXPECT_EQ(bad[0].text, "12,9");
  EXPECT_EQ(bad[1].family, 7);
  EXPECT_TRUE(bad[1].jobs);
  EXPECT_EQ(m.Value(3), 125);
  EXPECT_EQ(m.JobsValue(7), 38);
  // The students chart reads only the studies field.
  EXPECT_EQ(m.OpenStudents(1).size(), 1u);
  EXPECT_EQ(m.Value(3), 125);
}

TEST_F(FamilyCharts, AFamilyOutsideOneToTwentySixStandsForFive) {
  ChartsModel m(folder.files);
  m.OpenStudents(0);
  EXPECT_EQ(m.Current(), 5);
  m.OpenComparison(27);
  EXPECT_EQ(m.Current(), 5);
}

// ---------------------------------------------------------------- scrolling

TEST_F(FamilyCharts, ScrollPositionPutsTheCurrentItemInViewWithinTheBar) {
  struct Case {
    Chart chart;
    int current, max, pos;
  } cases[] = {
      {Chart::Students, 1, 12, 1},   {Chart::Students, 9, 12, 1},    {Chart::Students, 10, 12, 2},
      {Chart::Students, 26, 12, 12}, {Chart::Comparison, 1, 17, 1},  {Chart::Comparison, 10, 17, 5},
      {Chart::Comparison, 26, 17, 17},
  };
  for (const auto& c : cases) {
    ChartsModel m(folder.files);
    if (c.chart == Chart::Students) m.OpenStudents(c.current);
    else m.OpenComparison(c.current);
    EXPECT_EQ(m.ScrollMax(), c.max) << c.current;
    EXPECT_EQ(m.ScrollPos(), c.pos) << c.current;
    const auto rows = m.Rows();
    EXPECT_TRUE(RowOf(rows, c.current).has_value()) << c.current;
  }
}

TEST_F(FamilyCharts, StudentsPageShowsFifteenRowsFromThePosition) {
  ChartsModel m(folder.files);
  m.OpenStudents(26);
  const auto rows = m.Rows();
  ASSERT_EQ(rows.size(), 15u);
  EXPECT_EQ(rows.front().item, 12);
  EXPECT_EQ(rows.front().y, 30);
  EXPECT_EQ(rows.back().item, 26);
  EXPECT_EQ(rows.back().y, 450);
}

TEST_F(FamilyCharts, WheelMovesOneItemPerNotchTheOtherWay) {
  ChartsModel m(folder.files);
  m.OpenStudents(10);
  ASSERT_EQ(m.ScrollPos(), 2);
  m.Wheel(-120);  // one notch towards the user
  EXPECT_EQ(m.ScrollPos(), 3);
  m.Wheel(120);
  EXPECT_EQ(m.ScrollPos(), 2);
  m.Wheel(-60);  // half a notch waits for the other half
  EXPECT_EQ(m.ScrollPos(), 2);
  m.Wheel(-60);
  EXPECT_EQ(m.ScrollPos(), 3);
  m.Wheel(-120 * 40);
  EXPECT_EQ(m.ScrollPos(), 12);
  m.Wheel(120 * 40);
  EXPECT_EQ(m.ScrollPos(), 1);
}

// ---------------------------------------------------------------- the growing bar

TEST_F(FamilyCharts, TheCurrentBarGrowsOverShootsAndSettlesByItself) {
  struct Case {
    Chart chart;
    int family;
    int start, end, overshoot, step;
  } cases[] = {
      {Chart::Students, 3, 360, 486, 20, 12},     // 126 / 10
      {Chart::Students, 5, 360, 399, 20, 3},      // 3.8% -> 38 + 11; short bars grow by 3
      {Chart::Comparison, 3, 410, 561, 10, 15},   // the jobs bar, 151 / 10
  };
  for (const auto& c : cases) {
    ChartsModel m(folder.files);
    if (c.chart == Chart::Students) m.OpenStudents(c.family);
    else m.OpenComparison(c.family);
    ASSERT_TRUE(m.Animating());
    auto currentRight = [&] {
      const auto row = RowOf(m.Rows(), c.family);
      return row->bars.back().right;
    };
    EXPECT_EQ(currentRight(), c.start);
    int ticks = 0, ticksAtLength = 0, previous = c.start;
    while (m.Tick()) {
      ++ticks;
      EXPECT_EQ(currentRight(), previous + c.step);
      previous = currentRight();
      if (previous >= c.end) ++ticksAtLength;
      EXPECT_LE(previous, c.end + c.overshoot);
      ASSERT_LT(ticks, 100);
    }
    EXPECT_FALSE(m.Animating());
    EXPECT_EQ(currentRight(), c.end);
    EXPECT_LE(ticksAtLength, 10) << "the animation ends by itself soon after the bar reaches its length";
    // The box and value follow the bar's end.
    const auto row = RowOf(m.Rows(), c.family);
    EXPECT_EQ(row->bars.back().boxLeft, c.end + 15);
  }
}

TEST(CentresChart, OnlyTheCurrentBarGrows) {
  ChartFolder folder;
  ASSERT_TRUE(folder.Read());
  ChartsModel m(folder.files);
  m.OpenCentres(2, Places());
  m.Tick();
  const auto rows = m.Rows();
  EXPECT_EQ(rows[1].bars[0].right, 460 + 3);    // growing: max(13 - 10, 30) / 10 per tick
  EXPECT_EQ(rows[3].bars[0].right, 450 + 12);   // title 4, two centres, full length
}

// ---------------------------------------------------------------- the shipped data

TEST(ChartsShipped, EveryLanguageReadsWithoutAMessageAndAllFiguresAreDecimals) {
  const std::string root = CAMINAL_DATA_DIR;
  if (!QFileInfo::exists(QString::fromStdString(root + "fami_estad.txt"))) GTEST_SKIP() << "no data folder yet";
  for (const char* lang : {"cas/", "catVal/", "galego/", "euskera/"}) {
    catalog::RecordingReporter reporter;
    bool abort = false;
    ChartFiles files;
    ASSERT_TRUE(estadistica::ReadChartFiles(root + lang, root, reporter, abort, files)) << lang;
    EXPECT_GT(files.titleCount, 100) << lang;
    for (int f = 1; f <= estadistica::kFamilies; ++f) EXPECT_FALSE(files.familyNames[static_cast<size_t>(f)].empty());
    ChartsModel m(files);
    EXPECT_TRUE(m.OpenComparison(5).empty()) << lang;
    int studies = 0, jobs = 0;
    for (int f = 1; f <= estadistica::kFamilies; ++f) {
      studies += m.Value(f);
      jobs += m.JobsValue(f);
    }
    EXPECT_NEAR(studies, 1000, 10) << lang;
    EXPECT_NEAR(jobs, 1000, 10) << lang;
  }
}

}  // namespace
