// Pictures of the Grado Superior screen on the shipped data, for a look by eye: the start panel, a
// family's titles, a title's menu with visited buttons and its requirements, a community's centres,
// the title sheet (preview and printed page), a province's towns and centres, in Castilian and in
// Catalan/Valencian.
#include <gtest/gtest.h>

#include <QStandardPaths>

#include "superior/shipped_superior.h"
#include "support/shots.h"
#include "widgets/centre_grid.h"

// Named, so that the suite can be compiled as one unit with the other files of its folder.
namespace screenshots_superior_shots {

namespace {

void Shoot(const CommandLine& args, const QString& suffix) {
  ShippedSuperior s(args);
  ASSERT_FALSE(s.data.abortStart);
  TForm8& f = *s.form;
  auto save = [&](const char* name) {
    EXPECT_TRUE(f.grab().save(ShotPath(QStringLiteral("superior_%1%2.png").arg(QLatin1String(name), suffix))));
  };
  f.show();
  f.EnterFromMainMenu(3);
  save("start");

  // Group 4 (computing, image and sound, graphic arts), its computing family, a title.
  f.MenuFP1Click();
  f.ListPreFamMouseDown(3);
  f.ListPreFamMouseDown(2);
  save("titles");
  f.ListTitFPClick(1);
  for (int i = 0; i < 10 && f.TimerParpadeo.isActive(); ++i) f.TimerParpadeoTimer();
  f.MenuFpTitClick(superior::kSubjects);
  save("subjects");
  f.MenuFpTitClick(superior::kRequirements);
  save("requirements");
  f.MenuFpTitClick(superior::kStatistics);
  save("title_menu_visited");

  // Where: the stars, then Andalucía's centres.
  f.MenuFpTitClick(superior::kWhere);
  for (int i = 0; i < 4; ++i) f.mapa->PulseStarsTick();
  save("where_map");
  f.mapaClick(1);
  save("community_centres");
  f.BotRetrocederFPClick();

  // The title sheet: too long with every community, so two are picked first.
  s.pdf = ShotPath(QStringLiteral("superior_title_sheet%1.pdf").arg(suffix));
  f.MenuFpTitClick(superior::kPrint);
  if (f.PanelImp->isVisible()) {
    save("choose_communities");
    f.mapaClick(13);
    f.mapaClick(2);
    f.PanelImp->BotAceptarClick();
  }
  save("title_sheet_preview");
  ASSERT_FALSE(s.printed.empty());
  if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    EXPECT_TRUE(PdfPageToPng(s.pdf, ShotPath(QStringLiteral("superior_title_sheet%1_page1.png").arg(suffix))));

  // Places first: Murcia's one-entry province list, its towns, a town's centres, all levels.
  f.EnterFromMainMenu(3);
  f.MenuFP2Click();
  save("places_map");
  f.mapaClick(14);
  save("places_provinces");
  f.ListSelLugFP->setCurrentRow(0);
  f.ListSelLugFPClick(0);
  save("places_towns");
  f.ListSelLugFP->setCurrentRow(0);
  f.ListSelLugFPClick(0);
  save("places_centres");
  f.botTodaFPMouseUp();
  f.ListSelLugFP->setCurrentRow(0);
  f.ListSelLugFPClick(0);
  save("places_all_levels");
  EXPECT_TRUE(s.reporter.errors.isEmpty()) << s.reporter.errors.join("|").toStdString();
}

}  // namespace

TEST(SuperiorShots, Castilian) {
  if (!ShippedData()) GTEST_SKIP() << "no data folder yet";
  Shoot({}, QString());
}

TEST(SuperiorShots, CatalanValencian) {
  if (!ShippedData()) GTEST_SKIP() << "no data folder yet";
  Shoot({QStringLiteral("N"), QStringLiteral("1")}, QStringLiteral("_catVal"));
}

}  // namespace screenshots_superior_shots
