// The Grado Medio screen clicked through on the shipped data: titles first down to a title's
// centres and its sheet (printed to PDF and read back), the long sheet's community choice, places
// first through provinces and towns, the comarcas and districts of Catalonia, the Madrid map, the
// all-levels grid, a double-click on the grid, the way back, the questionnaire's three steps with
// its sheet, and pictures of each view in Castilian and Catalan/Valencian under build/screenshots.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>

#include "catalog/cp1252.h"
#include "catalog/text_functions.h"
#include "medio/medio_shipped.h"
#include "support/shots.h"
#include "widgets/centre_grid.h"
#include "widgets/community_choice_panel.h"
#include "widgets/map_view.h"

namespace {

class MedioShipped : public ::testing::Test {
 protected:
  void Open(const CommandLine& args = {}) {
    s = std::make_unique<ShippedMedio>(args);
    s->form->EnterFromMainMenu(5);
    s->form->SetFirstVisit(false);
    s->form->show();
    QApplication::processEvents();
  }
  void Shot(const char* name) {
    QApplication::processEvents();
    s->form->grab().save(ShotPath(QString::fromLatin1(name)));
  }
  TForm3& F() { return *s->form; }
  medio::MedioModel& M() { return s->form->Model(); }
  // The row of ListTit holding a title, and its family row in a group.
  void OpenTitle(int group, int familyRow, int titleRow) {
    F().botTit2Click();
    F().ListPreFamMouseDown(group);
    F().ListPreFamMouseDown(familyRow);
    F().ListTitClick(titleRow);
  }
  // The first community marked for the selected title.
  int FirstMarked() const {
    for (int c = 1; c <= 19; ++c)
      if (s->form->Model().CommunityOffersTitle()[static_cast<size_t>(c)]) return c;
    return 0;
  }
  std::unique_ptr<ShippedMedio> s;
};

TEST_F(MedioShipped, TitlesFirstToCentresDetailsAndThePrintedSheet) {
  Open();
  ASSERT_TRUE(s->reporter.messages.isEmpty()) << s->reporter.messages.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(F().botTit2->isVisible());
  Shot("medio_start_cas.png");
  F().botTit2Click();
  EXPECT_EQ(F().ListPreFam->count(), 9);
  F().ListPreFamMouseDown(1);  // second group: administration, commerce and marketing
  EXPECT_GE(F().ListPreFam->count(), 3);
  EXPECT_EQ(F().ListPreFam->height(), 169);
  F().ListPreFamMouseDown(1);
  ASSERT_GT(F().ListTit->count(), 0);
  EXPECT_TRUE(F().Labeltitulo->isVisible());
  Shot("medio_families_cas.png");

  F().ListTitClick(0);
  const int title = M().SelectedTitle();
  ASSERT_GT(title, 0);
  EXPECT_TRUE(F().PanelEstrellas->isVisible());
  EXPECT_TRUE(F().mapa->StarsRunning());
  for (int tick = 0; tick < 9; ++tick) F().TimerParpadeoTimer();
  EXPECT_EQ(F().PanelCarSel->text().toStdString(), catalog::FromCp1252(M().TitleText(title)).toStdString());
  const int community = FirstMarked();
  ASSERT_GT(community, 0) << "the title is taught nowhere";
  for (int tick = 0; tick < 4; ++tick) F().mapa->PulseStarsTick();
  F().mapaClick(community);
  EXPECT_TRUE(F().reja->isVisible());
  ASSERT_GT(F().reja->rowCount(), 0);
  EXPECT_NE(F().reja->CellText(0).toStdString(), catalog::FromCp1252(s->data.texts.Line(292).toStdString()).toStdString());
  Shot("medio_title_stars_cas.png");

  F().BotRequisitosClick();
  EXPECT_GT(F().listSelFP->count(), 2);
  EXPECT_FALSE(F().reja->isVisible());
  F().BotPuestoClick();
  EXPECT_EQ(F().listSelFP->count(), 5);
  F().botAsigClick();
  EXPECT_GE(F().listSelFP->count(), 20);
  Shot("medio_subjects_cas.png");

  // The sheet prints at once, or, when it is too long, for the communities picked on the map.
  F().BotImprimirClick();
  if (s->printed.empty()) {
    ASSERT_TRUE(F().PanelImp->isVisible());
    F().mapaClick(community);
    F().PanelImp->BotAceptarClick();
  }
  ASSERT_EQ(s->printed.size(), 1u);
  const PrintedSheet& sheet = s->printed[0];
  EXPECT_TRUE(sheet.columns);
  EXPECT_GE(sheet.bold.size(), 4u);
  const QString text = PdfText(sheet.pdf);
  if (!text.isEmpty()) {
    EXPECT_TRUE(text.contains(catalog::FromCp1252(M().TitleText(title)).left(20))) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("***")));
  }
  if (PdfPageToPng(sheet.pdf, ShotPath(QStringLiteral("medio_title_sheet_cas.png")))) SUCCEED();

  // Back: the family level with the same titles listed; back again: the start view.
  F().BotRetrocederFPClick();
  EXPECT_TRUE(F().ListTit->isVisible());
  EXPECT_FALSE(F().PanelEstrellas->isVisible());
  EXPECT_FALSE(F().mapa->StarsRunning());
  F().BotRetrocederFPClick();
  EXPECT_TRUE(F().botTit2->isVisible());
  EXPECT_FALSE(F().ListPreFam->isVisible());
}

TEST_F(MedioShipped, TheHelicopterBringsTheButtonsOnTheFirstVisitOnly) {
  s = std::make_unique<ShippedMedio>();
  s->form->SetFirstVisit(true);
  s->form->EnterFromMainMenu(5);
  s->form->show();
  QApplication::processEvents();
  ASSERT_TRUE(F().heliTimer.isActive());
  EXPECT_FALSE(F().botTit2->isVisible());
  // Fly and walk to the end, tick by tick.
  for (int i = 0; i < 400 && (F().heliTimer.isActive() || F().pilotoTimer.isActive()); ++i) {
    if (F().heliTimer.isActive()) F().heliTick();
    else F().pilotoTick();
  }
  EXPECT_FALSE(F().heliTimer.isActive());
  EXPECT_EQ(F().botTit2->pos(), QPoint(240, 130));
  EXPECT_EQ(F().botLug2->pos(), QPoint(240, 250));
  EXPECT_EQ(F().botSalir->pos(), QPoint(240, 370));
  for (QPushButton* b : {F().botTit2, F().botLug2, F().botSalir}) EXPECT_TRUE(b->isVisible());
  EXPECT_TRUE(F().SpeechBox->isVisible());
  EXPECT_TRUE(F().SpeechBox->text().startsWith(s->data.Text(157).left(25)));
  Shot("medio_helicopter_cas.png");
  // A mode button erases the speech box and the pilot.
  F().botTit2Click();
  EXPECT_FALSE(F().SpeechBox->isVisible());
  EXPECT_FALSE(F().piloto->isVisible());
  // The second opening shows the buttons at once.
  F().botSalirClick();
  F().hide();
  F().EnterFromMainMenu(5);
  F().show();
  QApplication::processEvents();
  EXPECT_FALSE(F().heliTimer.isActive());
  EXPECT_TRUE(F().botTit2->isVisible());
}

TEST_F(MedioShipped, ClosingTheWindowAsksAndStaysOnNo) {
  Open();
  F().close();
  EXPECT_TRUE(F().isVisible());
}

TEST_F(MedioShipped, TheMostTaughtTitleAsksForCommunitiesAndPrintsOnlyThose) {
  Open();
  // The title taught in the most centres.
  const catalog::FpTables tables = s->data.FpSearchTables();
  int best = 0, bestCount = -1;
  for (int t = 1; t <= s->data.fpMedium.fp2.count; ++t) {
    int n = 0;
    for (int c = 1; c <= 19; ++c) n += static_cast<int>(catalog::TitleCentreRows(tables, catalog::FpLevel::Medio, c, t).size());
    if (n > bestCount) best = t, bestCount = n;
  }
  F().botTit2Click();
  M().ChooseTitle(best);
  F().BotImprimirClick();
  EXPECT_TRUE(s->printed.empty());
  ASSERT_TRUE(F().PanelImp->isVisible());
  F().mapaClick(9);
  F().mapaClick(9);
  F().mapaClick(13);
  EXPECT_EQ(F().PanelImp->ListImp->count(), 2);
  Shot("medio_choice_cas.png");
  F().PanelImp->BotAceptarClick();
  ASSERT_EQ(s->printed.size(), 1u);
  int headings = 0;
  for (const auto& line : s->printed[0].lines)
    if (line.rfind("***", 0) == 0) ++headings;
  EXPECT_EQ(headings, 2);
  EXPECT_FALSE(F().PanelImp->isVisible());
}

TEST_F(MedioShipped, PlacesFirstProvincesTownsAllLevelsAndBack) {
  Open();
  F().botLug2Click();
  EXPECT_TRUE(F().mapa->isVisible());
  EXPECT_FALSE(F().botTit2->isVisible());
  // Andalucía: its provinces; a province: its towns; a town: the grid from that town's centres.
  F().mapaClick(1);
  ASSERT_TRUE(F().ListSelLugFP->isVisible());
  EXPECT_EQ(F().ListSelLugFP->count(), 8);
  F().ListSelLugFPClick(3);  // Granada
  ASSERT_TRUE(M().TownStep());
  const int towns = F().ListSelLugFP->count();
  ASSERT_GT(towns, 1);
  EXPECT_EQ(F().reja->rowCount(), 0);
  // Printing before a town is picked does nothing.
  F().BotImprimirClick();
  EXPECT_TRUE(s->printed.empty());
  F().ListSelLugFP->setCurrentRow(1);
  F().ListSelLugFPClick(1);
  ASSERT_GT(F().reja->rowCount(), 0);
  EXPECT_GT(F().reja->TopRow(), 0);
  Shot("medio_places_grid_cas.png");

  // All levels, twice: each time through the town list, back to the GM-only grid.
  const int gmRows = F().reja->rowCount();
  F().BotTodoFPClick();
  EXPECT_EQ(F().reja->rowCount(), 0);
  EXPECT_TRUE(F().ListSelLugFP->isVisible());
  F().ListSelLugFPClick(1);
  EXPECT_GT(F().reja->rowCount(), gmRows);
  bool gs = false, separator = false;
  for (int r = 0; r < F().reja->rowCount(); ++r) {
    gs = gs || F().reja->CellText(r).startsWith(QStringLiteral("GS "));
    separator = separator || F().reja->CellText(r) == QStringLiteral(" -----");
  }
  EXPECT_TRUE(gs && separator);
  Shot("medio_all_levels_cas.png");
  F().BotTodoFPClick();
  EXPECT_EQ(F().reja->rowCount(), 0);
  F().ListSelLugFPClick(1);
  EXPECT_EQ(F().reja->rowCount(), gmRows);

  // The places sheet: every centre of the province.
  F().BotImprimirClick();
  ASSERT_EQ(s->printed.size(), 1u);
  EXPECT_NE(s->printed[0].title.find("Granada"), std::string::npos);
  EXPECT_TRUE(s->printed[0].bold.empty());

  // A double-click on a heading does nothing; on a title row it opens the title.
  F().rejaDblClick(0);
  EXPECT_TRUE(M().PlacePath());
  int titleRow = -1;
  for (int r = 0; r < F().reja->rowCount() && titleRow < 0; ++r)
    if (F().reja->RowTitle(r) > 0) titleRow = r;
  ASSERT_GE(titleRow, 0);
  const int title = F().reja->RowTitle(titleRow);
  F().rejaDblClick(titleRow);
  EXPECT_TRUE(M().TitlePath());
  EXPECT_EQ(M().SelectedTitle(), title);
  EXPECT_TRUE(F().BotRequisitos->isVisible());
  F().BotRetrocederFPClick();
  EXPECT_TRUE(F().botTit2->isVisible());

  // Back, step by step: towns → provinces → map → start view.
  F().botLug2Click();
  F().mapaClick(1);
  F().ListSelLugFPClick(0);
  ASSERT_TRUE(M().TownStep());
  F().BotRetrocederFPClick();
  EXPECT_FALSE(M().TownStep());
  EXPECT_EQ(F().ListSelLugFP->count(), 8);
  F().BotRetrocederFPClick();
  EXPECT_FALSE(F().ListSelLugFP->isVisible());
  EXPECT_TRUE(F().mapa->isVisible());
  F().BotRetrocederFPClick();
  EXPECT_TRUE(F().botLug2->isVisible());
}

TEST_F(MedioShipped, SingleProvinceCataloniaAndMadrid) {
  Open();
  F().botLug2Click();
  // Murcia has one province: its towns at once.
  F().mapaClick(14);
  EXPECT_TRUE(M().TownStep());
  EXPECT_GT(F().ListSelLugFP->count(), 0);
  F().BotRetrocederFPClick();
  EXPECT_TRUE(F().mapa->isVisible());

  // Catalonia: the comarca map; comarca 37 the district list, whose fifth entry opens nothing.
  F().mapaClick(9);
  ASSERT_TRUE(F().mapac->isVisible());
  EXPECT_FALSE(F().ListSelLugFP->isVisible());
  F().mapacClick(37);
  ASSERT_TRUE(F().listBarcelona->isVisible());
  F().listBarcelonaClick(4);
  EXPECT_EQ(F().reja->rowCount(), 0);
  F().listBarcelonaClick(6);
  EXPECT_GT(F().reja->rowCount(), 0);
  F().BotCerrarClick();
  EXPECT_FALSE(F().listBarcelona->isVisible());
  F().mapacClick(40);  // Vallès Occidental
  ASSERT_GT(F().reja->rowCount(), 0);
  EXPECT_EQ(F().PanelCarSel->text(), catalog::FromCp1252(s->data.fpGeography.ComarcaName(40)));
  F().mapac->HoverAt(QPoint(140, 150));
  Shot("medio_comarca_cas.png");
  // The comarca view prints without a town.
  F().BotImprimirClick();
  ASSERT_EQ(s->printed.size(), 1u);

  // Madrid: the area map, a 250-pixel label joining the region's areas, the first area's centres.
  F().BotRetrocederFPClick();
  F().mapaClick(13);
  ASSERT_TRUE(F().mapam->isVisible());
  int region = 0;
  QPoint at;
  for (int y = 1; y <= 220 && region == 0; y += 3)
    for (int x = 1; x <= 281 && region == 0; x += 3) {
      F().mapam->HoverAt(QPoint(x, y));
      if (s->data.fpGeography.regionAreas[static_cast<size_t>(std::max(0, std::min(28, s->data.currentRegion)))].size() >= 2 &&
          s->data.currentRegion >= 1) {
        region = s->data.currentRegion;
        at = QPoint(x, y);
      }
    }
  ASSERT_GT(region, 0);
  EXPECT_EQ(F().mapam->PanelMapa()->width(), 250);
  EXPECT_TRUE(F().mapam->PanelMapa()->text().contains(QStringLiteral(" - ")));
  Shot("medio_madrid_cas.png");
  F().mapamClick(1);
  ASSERT_GT(F().reja->rowCount(), 0);
  EXPECT_EQ(F().PanelCarSel->text(), QStringLiteral("Madrid"));
}

TEST_F(MedioShipped, QuestionnaireAreasStatementsTitlesAndItsSheet) {
  Open();
  s->data.startGMQuestionnaire = true;
  F().hide();
  F().show();
  QApplication::processEvents();
  ASSERT_TRUE(F().ListGM->isVisible());
  EXPECT_EQ(F().ListGM->count(), 11);
  EXPECT_FALSE(F().botTit2->isVisible());
  // Next with nothing selected beeps and stays.
  F().BitFleGMdeClick();
  EXPECT_EQ(s->beeps, 1);
  EXPECT_EQ(F().Questionnaire().Stage(), 1);
  for (int i = 0; i < 12; ++i) F().TimerAyuTimer();
  F().ListGM->item(1)->setSelected(true);
  F().ListGM->item(6)->setSelected(true);
  Shot("medio_cues_areas_cas.png");
  F().BitFleGMdeClick();
  ASSERT_EQ(F().Questionnaire().Stage(), 2);
  ASSERT_TRUE(F().ListGM2->isVisible());
  ASSERT_GT(F().ListGM2->count(), 1);
  for (int r = 0; r < F().ListGM2->count(); r += 2) F().ListGM2->item(r)->setSelected(true);
  for (int i = 0; i < 20 && F().TimerAyu.isActive(); ++i) F().TimerAyuTimer();
  Shot("medio_cues_statements_cas.png");
  F().BitFleGMdeClick();
  ASSERT_EQ(F().Questionnaire().Stage(), 3);
  ASSERT_GT(F().ListGM->count(), 0);
  for (int i = 0; i < 20 && F().TimerAyu.isActive(); ++i) F().TimerAyuTimer();
  Shot("medio_cues_titles_cas.png");

  // A result: its title view with the map; the shrinking list ends as the small list.
  F().ListGMClick(0);
  const int title = M().SelectedTitle();
  EXPECT_EQ(title, F().Questionnaire().TitleAt(0));
  for (int i = 0; i < 60 && F().TimerReduce.isActive(); ++i) F().TimerReduceTimer();
  EXPECT_TRUE(F().ListPeque->isVisible());
  EXPECT_FALSE(F().ListGM->isVisible());
  const int community = FirstMarked();
  ASSERT_GT(community, 0);
  F().mapaClick(community);
  EXPECT_TRUE(F().BotImprimirCuesGM->isVisible());
  Shot("medio_cues_title_cas.png");

  // The name is asked again while it is empty; then the sheet prints with its four bold lines.
  s->names = {QString(), QStringLiteral("  "), QStringLiteral("Luc\u00eda Fern\u00e1ndez")};
  F().BotImprimirCuesGMClick();
  EXPECT_EQ(s->nameAsked, 3);
  ASSERT_EQ(s->printed.size(), 1u);
  EXPECT_FALSE(s->printed[0].columns);
  EXPECT_EQ(s->printed[0].bold.size(), 4u);
  EXPECT_EQ(s->printed[0].title, catalog::ToCp1252(QStringLiteral("Luc\u00eda Fern\u00e1ndez")));
  PdfPageToPng(s->printed[0].pdf, ShotPath(QStringLiteral("medio_cues_sheet_cas.png")));
  // Answering no prints nothing.
  s->names.clear();
  F().BotImprimirCuesGMClick();
  EXPECT_EQ(s->printed.size(), 1u);

  // Back from the title view: the results again; leaving ends the questionnaire.
  F().BitFleGMizClick();
  EXPECT_TRUE(F().ListGM->isVisible());
  F().BotSalirCuesClick();
  EXPECT_FALSE(s->data.startGMQuestionnaire);
  EXPECT_TRUE(s->data.studentHeader.empty());
}

TEST_F(MedioShipped, QuestionnaireSkipEntryGoesToPlaces) {
  Open();
  s->data.startGMQuestionnaire = true;
  F().startGMQuestionnaire();
  QApplication::processEvents();
  F().ListGM->item(10)->setSelected(true);
  F().BitFleGMdeClick();
  EXPECT_FALSE(s->data.startGMQuestionnaire);
  EXPECT_TRUE(M().PlacePath());
  EXPECT_TRUE(F().mapa->isVisible());
  EXPECT_FALSE(F().ListGM->isVisible());
}

// The views in another language, for a look by eye, and the sheet read back.
TEST_F(MedioShipped, CatalanViews) {
  Open({QStringLiteral("N"), QStringLiteral("1")});
  ASSERT_TRUE(s->reporter.messages.isEmpty());
  Shot("medio_start_catVal.png");
  OpenTitle(7, 1, 0);
  F().mapaClick(FirstMarked());
  Shot("medio_title_stars_catVal.png");
  F().BotImprimirClick();
  if (!s->printed.empty()) PdfPageToPng(s->printed.back().pdf, ShotPath(QStringLiteral("medio_title_sheet_catVal.png")));
  F().BotRetrocederFPClick();
  F().BotRetrocederFPClick();
  F().botLug2Click();
  F().mapaClick(9);
  F().mapacClick(40);
  Shot("medio_comarca_catVal.png");
  F().BotRetrocederFPClick();
  F().mapaClick(13);
  F().mapamClick(1);
  Shot("medio_madrid_catVal.png");
  F().BotRetrocederFPClick();
  F().mapaClick(16);
  F().ListSelLugFPClick(0);
  F().ListSelLugFPClick(0);
  F().BotTodoFPClick();
  F().ListSelLugFPClick(0);
  Shot("medio_all_levels_catVal.png");
  s->data.startGMQuestionnaire = true;
  F().startGMQuestionnaire();
  for (int i = 0; i < 12; ++i) F().TimerAyuTimer();
  F().ListGM->item(3)->setSelected(true);
  Shot("medio_cues_areas_catVal.png");
  F().BitFleGMdeClick();
  for (int r = 0; r < F().ListGM2->count(); ++r) F().ListGM2->item(r)->setSelected(true);
  Shot("medio_cues_statements_catVal.png");
  F().BitFleGMdeClick();
  Shot("medio_cues_titles_catVal.png");
  F().ListGMClick(0);
  for (int i = 0; i < 60 && F().TimerReduce.isActive(); ++i) F().TimerReduceTimer();
  F().mapaClick(FirstMarked());
  s->names = {QStringLiteral("Jordi Puig")};
  F().BotImprimirCuesGMClick();
  if (!s->printed.empty()) PdfPageToPng(s->printed.back().pdf, ShotPath(QStringLiteral("medio_cues_sheet_catVal.png")));
}

}  // namespace
