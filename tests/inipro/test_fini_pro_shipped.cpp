// The FP Básica screen on the shipped data: what the data must keep for it (the last family's one
// title, the groups, the Barcelona city's own centres), clicks through the title and place paths
// down to their sheets (printed to PDF and read back), the way in from another screen at a title
// and back to it, and pictures of the start, a title with its stars and a town's centres in
// Castilian and Basque under build/screenshots.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "catalog/fp_lists.h"
#include "catalog/text_functions.h"
#include "inipro/inipro_shipped.h"
#include "support/shots.h"
#include "widgets/centre_grid.h"
#include "widgets/map_view.h"
#include "widgets/screen_kit.h"

namespace {

class BasicaShipped : public ::testing::Test {
 protected:
  void Open(const CommandLine& args = {}) {
    s = std::make_unique<ShippedBasica>(args);
    s->nav.EnterAsDoor(ScreenId::FpBasica, 6, &s->menu);
    QApplication::processEvents();
  }
  TFIniPro& F() { return *s->form; }
  const inipro::IniProModel& M() { return s->form->model(); }
  const catalog::TitleFile& Fpba() { return s->data.fpBasic.fpba; }
  void Shot(const QString& name) {
    QApplication::processEvents();
    F().grab().save(ShotPath(name));
  }
  // Clicks row `row` of a list as a student would.
  static void ClickRow(QListWidget* list, int row) {
    ASSERT_LT(row, list->count());
    list->scrollToItem(list->item(row));
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    QApplication::processEvents();
  }
  static int RowStarting(QListWidget* list, const QString& text) {
    for (int r = 0; r < list->count(); ++r)
      if (list->item(r)->text().startsWith(text)) return r;
    return -1;
  }
  // The first community with a star for the selected title.
  int FirstMarked() {
    for (int c = 1; c <= 19; ++c)
      if (M().CommunityOffersTitle[static_cast<size_t>(c)]) return c;
    return 0;
  }
  // Group row, family row and title row down to a title view.
  void OpenTitle(int group, int family, int title) {
    ClickRow(F().ListSelFp, group);
    ClickRow(F().ListPreFam, family);
    ClickRow(F().ListTitFP, title);
  }

  std::unique_ptr<ShippedBasica> s;
};

// ---------------------------------------------------------------- what the data must keep

TEST_F(BasicaShipped, TheLastFamilyHasExactlyOneTitle) {
  Open();
  const catalog::TitleFile& f = Fpba();
  ASSERT_GT(f.headerCount, 0);
  // The screen lists the one line after the last header; a second title there would never show.
  EXPECT_EQ(catalog::TitlesOfHeader(f, f.headerCount).size(), 1u)
      << "fpba's last family must have exactly one title";
  EXPECT_EQ(M().FamilyTitles(f.headerCount), catalog::TitlesOfHeader(f, f.headerCount));
}

TEST_F(BasicaShipped, EveryGroupNamesFamiliesOfFpba) {
  Open();
  int placeGroups = 0;
  for (int g = 1; g <= inipro::kGroups; ++g) {
    const auto& group = M().Groups()[static_cast<size_t>(g)];
    EXPECT_FALSE(group.name.empty()) << g;
    if (group.headers[0] == 0) ++placeGroups;
    for (int h : group.headers) EXPECT_TRUE(h >= 0 && h <= Fpba().headerCount) << "group " << g << " header " << h;
  }
  EXPECT_EQ(placeGroups, 1);  // the search by place
}

TEST_F(BasicaShipped, TheBarcelonaCityListsItsOwnCentres) {
  Open();
  // The centres of the city that teach a Básica title, straight from the tables.
  const catalog::FpTables t = s->data.FpSearchTables();
  int cityCentres = 0;
  for (int x = 1; x <= s->data.university.centreCounts[4]; ++x)
    if (s->data.university.centres[4][x][0] == 'A' && t.CentreCount(catalog::FpLevel::Basica, 4, x) > 0) ++cityCentres;
  ASSERT_GT(cityCentres, 0);

  F().BotLugClick();
  F().mapaClick(9);
  const int city = RowStarting(F().ListSelLugFP, QStringLiteral("Barcelona capital"));
  ASSERT_GE(city, 0);
  ClickRow(F().ListSelLugFP, city);
  EXPECT_EQ(M().SavedKey.Text(), "4A");
  ASSERT_GT(F().ListSelLugFP->count(), 0);
  for (int r = 0; r < F().ListSelLugFP->count(); ++r)
    EXPECT_TRUE(F().ListSelLugFP->item(r)->text().startsWith(QStringLiteral("Barcelona"))) << r;
  ClickRow(F().ListSelLugFP, 0);
  int headings = 0;
  for (const auto& row : M().view().gridRows) headings += row.text.rfind("-", 0) == 0;
  EXPECT_EQ(headings, cityCentres);
  Shot(QStringLiteral("basica_town_centres_cas.png"));
}

// ---------------------------------------------------------------- clicking through

TEST_F(BasicaShipped, TitlesFirstDownToTheSheet) {
  Open();
  EXPECT_TRUE(F().ListSelFp->isVisible());
  EXPECT_EQ(F().ListSelFp->count(), 9);
  EXPECT_TRUE(F().BotLug->isVisible());
  Shot(QStringLiteral("basica_start_cas.png"));

  OpenTitle(0, 0, 0);
  ASSERT_GT(M().SelectedTitle, 0);
  EXPECT_TRUE(F().PanelEstrellas->isVisible());
  EXPECT_TRUE(F().mapa->StarsRunning());
  EXPECT_TRUE(F().BotAsig->isVisible());
  EXPECT_FALSE(F().ListSelFp->isVisible());

  // Printing before a community is clicked asks for one and prints nothing.
  F().BotImprimir->click();
  EXPECT_TRUE(s->printed.empty());
  ASSERT_FALSE(s->reporter.messages.isEmpty());
  EXPECT_EQ(s->reporter.messages.back(), s->data.Text(585));

  const int c = FirstMarked();
  ASSERT_GT(c, 0);
  for (int i = 0; i < 12; ++i) F().mapa->PulseStarsTick();
  F().TimerParpadeoTimer();
  F().BotAsig->click();
  EXPECT_TRUE(F().Listsel->isVisible());
  Shot(QStringLiteral("basica_title_stars_cas.png"));
  F().mapaClick(c);
  EXPECT_TRUE(F().reja->isVisible());
  EXPECT_FALSE(F().reja->Rows().empty());

  F().BotImprimir->click();
  ASSERT_EQ(s->printed.size(), 1u);
  const PrintedBasicaSheet& sheet = s->printed[0];
  const std::string title = catalog::TrimRight(Fpba().lines[M().SelectedTitle]);
  EXPECT_EQ(sheet.title.rfind(title, 0), 0u);
  EXPECT_EQ(sheet.bold.size(), 5u);
  const QString text = PdfText(sheet.pdf);
  if (!text.isEmpty()) {
    EXPECT_TRUE(text.contains(kit::Q(title))) << text.toStdString();
    EXPECT_TRUE(text.contains(kit::Q(catalog::TrimRight(catalog::CommunitySheetName(s->data.university, c)))));
    EXPECT_TRUE(text.contains(s->data.Text(963).left(20)));
  }
  PdfPageToPng(sheet.pdf, ShotPath(QStringLiteral("basica_title_sheet_cas.png")));

  // Back: the family's titles again; back again: the menu.
  F().BotRetrocederFP->click();
  EXPECT_TRUE(F().ListTitFP->isVisible());
  EXPECT_FALSE(F().PanelEstrellas->isVisible());
  F().BotRetrocederFP->click();
  EXPECT_FALSE(F().isVisible());
  EXPECT_TRUE(s->menu.isVisible());
}

TEST_F(BasicaShipped, PlacesFirstDownToTheSheet) {
  Open();
  const int placeGroup = 8;  // "search by place"
  ClickRow(F().ListSelFp, placeGroup);
  ASSERT_TRUE(M().PlacePath);
  EXPECT_TRUE(F().PanelEstrellas->isVisible());
  F().mapaClick(1);  // Andalucía: its provinces
  ASSERT_EQ(F().ListSelLugFP->count(), 8);
  ClickRow(F().ListSelLugFP, 0);
  ASSERT_TRUE(M().TownStep);
  ClickRow(F().ListSelLugFP, 0);
  EXPECT_FALSE(F().reja->Rows().empty());
  F().BotImprimir->click();
  ASSERT_EQ(s->printed.size(), 1u);
  EXPECT_TRUE(s->printed[0].bold.empty());
  const QString text = PdfText(s->printed[0].pdf);
  if (!text.isEmpty()) EXPECT_TRUE(text.contains(s->data.Text(263)));
  F().BotRetrocederFP->click();  // the provinces
  EXPECT_FALSE(M().TownStep);
  F().BotRetrocederFP->click();  // the map
  EXPECT_FALSE(F().ListSelLugFP->isVisible());
  F().BotRetrocederFP->click();  // the menu
  EXPECT_TRUE(s->menu.isVisible());
}

TEST_F(BasicaShipped, AnotherScreenOpensATitleAndGetsItsStudentBack) {
  Open();
  s->catalogue.show();
  int title = 0;
  for (int t = 1; t <= Fpba().count && !title; ++t)
    if (Fpba().lines[t].rfind("-", 0) != 0) title = t;
  EXPECT_FALSE(s->nav.EnterBasicaTitle(1, &s->catalogue, ScreenId::Catalogue));  // a family header
  ASSERT_TRUE(s->nav.EnterBasicaTitle(title, &s->catalogue, ScreenId::Catalogue));
  QApplication::processEvents();
  EXPECT_TRUE(F().isVisible());
  EXPECT_FALSE(s->catalogue.isVisible());
  EXPECT_EQ(M().SelectedTitle, title);
  EXPECT_TRUE(F().mapa->StarsRunning());
  F().BotRetrocederFP->click();
  EXPECT_FALSE(F().isVisible());
  EXPECT_TRUE(s->catalogue.isVisible());
  // Through the door again, back leads to the menu.
  s->nav.EnterAsDoor(ScreenId::FpBasica, 6, &s->catalogue);
  F().BotRetrocederFP->click();
  EXPECT_TRUE(s->menu.isVisible());
}

TEST_F(BasicaShipped, PicturesInBasque) {
  CommandLine args;
  args.first = QStringLiteral("N");
  args.second = QStringLiteral("3");
  Open(args);
  EXPECT_EQ(F().BotLug->text(), s->data.Text(584));
  Shot(QStringLiteral("basica_start_euskera.png"));
  OpenTitle(1, 0, 0);
  for (int i = 0; i < 12; ++i) F().mapa->PulseStarsTick();
  F().TimerParpadeoTimer();
  F().BotTraClick();
  Shot(QStringLiteral("basica_title_stars_euskera.png"));
  F().BotRetrocederFP->click();
  F().BotRetrocederFP->click();
  Open(args);
  F().BotLugClick();
  F().mapaClick(9);
  ClickRow(F().ListSelLugFP, 1);
  ClickRow(F().ListSelLugFP, 0);
  Shot(QStringLiteral("basica_town_centres_euskera.png"));
}

}  // namespace
