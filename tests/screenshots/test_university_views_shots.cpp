// Pictures of the degree screen's other topics on the shipped data, and a pass through every one
// of them in each language: double degrees, masters, the four arts, sports and other studies, the
// degree-structure animation, the bridges screen's three panels and the degree statistics charts.
#include <gtest/gtest.h>

#include <QComboBox>
#include <map>
#include <QFileInfo>
#include <QListWidget>
#include <QPainter>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "MapaEstrellas/form7.h"
#include "catalog/cp1252.h"
#include "catalog/settings.h"
#include "est_grados/form_est_gra.h"
#include "grados/form1.h"
#include "grados/structure_animation.h"
#include "hintU/mon_hint.h"
#include "pasarelaFP/form6.h"
#include "platform/services.h"
#include "platform/sheet_printer.h"
#include "principal/app_context.h"
#include "support/shots.h"
#include "widgets/map_view.h"

// Named, so that the suite can be compiled as one unit with the other files of its folder.
namespace screenshots_university_views_shots {

namespace {

// The screens on the shipped data folder in one language, created in the program's order.
struct Screens {
  explicit Screens(const QString& language) {
    store = std::make_unique<catalog::SettingsStore>(settings.path() + QStringLiteral("/s.ini"));
    InitSharedData(data, CommandLine{QStringLiteral("N"), language}, QStringLiteral(CAMINAL_BINARY_DIR), *store);
    sound = platform::MakeSoundPlayer(QString::fromStdString(data.dataRoot));
    ctx = std::make_unique<AppContext>(AppContext{data, nav, reporter, display, *sound, *store, hints});
    auto open = [this](const QString& target) {
      opened << target;
      return true;
    };
    bridges = std::make_unique<TForm6>(*ctx, BridgesHooks{open});
    nav.Register(ScreenId::Bridges, bridges.get());
    stats = std::make_unique<TFormEstGra>(*ctx, DegreeStatsHooks{open});
    nav.Register(ScreenId::DegreeStatistics, stats.get());
    stars = std::make_unique<TForm7>(*ctx);
    nav.Register(ScreenId::StarMap, stars.get());
    TForm1::Hooks hooks;
    hooks.print = [this](catalog::PrintLines& lines, int n, bool fixedPitch, int fontSize, catalog::BoldLines& bold) {
      ++prints;
      if (pdf.isEmpty()) return true;
      const platform::SheetHeader header{data.Text(175), data.splashPicture.Get()};
      return platform::PrintSheetToPdf(pdf, header, lines, n, fixedPitch, fontSize, bold);
    };
    hooks.printDocument = [this](QTextDocument*, const QString&) { return ++prints > 0; };
    hooks.openUrl = open;
    hooks.confirmExit = [] { return false; };
    form = std::make_unique<TForm1>(*ctx, hooks);
    nav.Register(ScreenId::Degrees, form.get());
    form->show();
  }

  QImage WithStars() {
    QImage shot = form->grab().toImage();
    if (stars->isVisible()) {
      for (int i = 0; i < 6; ++i) stars->MapaEstrellas->PulseStarsTick();
      QPainter p(&shot);
      p.drawPixmap(stars->pos() - form->pos(), stars->grab());
    }
    return shot;
  }
  int Degree(const char* name) const {
    for (int d = 1; d <= form->University().degreeCount; ++d)
      if (form->University().DegreeLabel(d) == catalog::ToCp1252(QString::fromUtf8(name))) return d;
    return 0;
  }
  int DoubleRow(int degree) const {
    const auto& rows = form->DoubleRowDegree;
    const auto it = std::find(rows.begin(), rows.end(), degree);
    return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
  }
  void Save(const QImage& shot, const QString& name) const { EXPECT_TRUE(shot.save(ShotPath(name + suffix))); }
  void Save(QWidget* w, const QString& name) const { Save(w->grab().toImage(), name); }

  QTemporaryDir settings;
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  Navigator nav{data};
  std::unique_ptr<catalog::SettingsStore> store;
  platform::QtDisplayService display;
  std::unique_ptr<platform::SoundPlayer> sound;
  HintManager hints;
  std::unique_ptr<AppContext> ctx;
  std::unique_ptr<TForm6> bridges;
  std::unique_ptr<TFormEstGra> stats;
  std::unique_ptr<TForm7> stars;
  std::unique_ptr<TForm1> form;
  QStringList opened;
  int prints = 0;
  QString pdf;
  QString suffix;
};

bool Shipped() { return QFileInfo::exists(QStringLiteral(CAMINAL_DATA_DIR "dobles")); }

class UniversityViews : public ::testing::TestWithParam<const char*> {};

}  // namespace

// Every entry of the screen's menus, in each language: something to show and no message.
TEST_P(UniversityViews, EveryMenuEntryWorksOnTheShippedData) {
  if (!Shipped()) GTEST_SKIP() << "no shipped data folder";
  const QString lang = QString::fromLatin1(GetParam());
  Screens s(lang);
  s.suffix = QStringLiteral("_") + QString::fromLatin1(std::array{"cas", "catVal", "galego", "euskera"}[lang.toInt()]) +
             QStringLiteral(".png");
  TForm1& f = *s.form;
  ASSERT_FALSE(s.data.abortStart);
  f.hide();
  f.show();  // the menu availability is settled when the screen is shown
  for (QPushButton* b : {f.BotMenuGrados, f.BotMenuUni, f.BotMenuDobles, f.BotMenuInfo, f.BotMenuArtes, f.BotMenuDepor,
                         f.BotMaster, f.botinfo1, f.ButEstadisticas, f.botinfo2, f.botinfo3, f.BotArtesPlas, f.BotMusica,
                         f.BotDanza, f.BotDramatico, f.BotDoblesCar, f.BotCorte, f.BotPonde})
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

  // Double degrees: the menu, a degree's doubles, its sheet.
  f.BotMenuDobles->click();
  ASSERT_GT(f.ListComunidad->count(), 20);
  // The degree in the most double degrees (law in the shipped data), whatever the language.
  std::map<int, int> inDoubles;
  const auto& table = f.University().doubles;
  for (int h = 1; h <= table.count; ++h)
    for (int j = 1; j <= table.universities[static_cast<size_t>(h)].count; ++j) {
      ++inDoubles[table.universities[static_cast<size_t>(h)].degrees[static_cast<size_t>(j)].first];
      ++inDoubles[table.universities[static_cast<size_t>(h)].degrees[static_cast<size_t>(j)].second];
    }
  const int law = std::max_element(inDoubles.begin(), inDoubles.end(),
                                   [](const auto& a, const auto& b) { return a.second < b.second; })->first;
  const int row = s.DoubleRow(law);
  ASSERT_GE(row, 0);
  f.ListComunidad->setCurrentRow(row);
  f.ListComunidadClick(row);
  EXPECT_GT(f.listSel2->count(), 5);
  s.Save(&f, QStringLiteral("univ_doubles_menu"));
  if (lang == QLatin1String("0")) {
    s.pdf = ShotPath(QStringLiteral("univ_doubles_sheet.pdf"));
    f.BotImprimirClick();
    EXPECT_TRUE(QFileInfo::exists(s.pdf));
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
      EXPECT_TRUE(PdfPageToPng(s.pdf, ShotPath(QStringLiteral("univ_doubles_sheet_page1.png"))));
    s.pdf.clear();
  }
  f.BotRetrocederClick();

  // The doubles of a degree chosen in the browser, with the star map.
  f.BotMenuGradosClick();
  f.ListramasClick(5);  // every degree
  const auto it = std::find(f.RowDegree.begin(), f.RowDegree.end(), law);
  ASSERT_NE(it, f.RowDegree.end());
  f.listgrados->selectRow(static_cast<int>(it - f.RowDegree.begin()));
  f.listgradosMouseUp(static_cast<int>(it - f.RowDegree.begin()));
  f.BotDoblesCar->click();
  EXPECT_GT(f.GridNotas->rowCount(), 4);
  s.Save(s.WithStars(), QStringLiteral("univ_doubles_of_degree"));
  f.StarMapClick(13);
  EXPECT_GT(f.GridNotas->rowCount(), 3);
  f.ButtonRetroNClick();
  f.ButtonRetroNClick();

  // Masters.
  f.BotMasterClick();
  EXPECT_GT(f.RichSalidas->toPlainText().size(), 200);
  s.Save(&f, QStringLiteral("univ_masters"));
  f.BotRetrocederClick();

  // The four arts.
  f.BotArtesPlas->click();
  EXPECT_GT(f.ListSel->count(), 3);
  s.Save(&f, QStringLiteral("univ_arts_plastic_titles"));
  f.BotArtesEspClick();
  EXPECT_EQ(f.ListComunidad->count(), 17);
  f.ListComunidadClick(1);
  EXPECT_GT(f.ListSel->count(), 3);
  f.BotArtesLugClick();
  f.mapaClick(9);
  EXPECT_GT(f.ListSel->count(), 3);
  s.Save(&f, QStringLiteral("univ_arts_plastic_catalonia"));
  f.BotImprimirNClick();
  f.BotRetrocederClick();
  for (QPushButton* art : {f.BotMusica, f.BotDanza, f.BotDramatico}) {
    art->click();
    EXPECT_GT(f.ListSel->count(), 3) << art->objectName().toStdString();
    f.BotArtesEspClick();
    EXPECT_GT(f.ListSel->count(), 0) << art->objectName().toStdString();
    f.BotArtesLugClick();
    EXPECT_GT(f.ListSel->count(), 3) << art->objectName().toStdString();
    if (art == f.BotMusica) s.Save(&f, QStringLiteral("univ_arts_music_places"));
    f.BotImprimirNClick();
    f.BotRetrocederClick();
  }

  // Sports and other studies: every description row shows its text.
  f.BotMenuDepor->click();
  int described = 0;
  for (int r = 0; r < f.ListComunidad->count(); ++r) {
    const auto choice = grados::ChooseOtherStudy(f.University(), r);
    if (choice.action != grados::OtherStudiesAction::Description) continue;
    f.ListComunidadClick(r);
    EXPECT_GT(f.ListSel->count(), 2) << choice.title;
    ++described;
  }
  EXPECT_GT(described, 10);
  f.ListComunidad->setCurrentRow(4);
  f.ListComunidadClick(4);
  s.Save(&f, QStringLiteral("univ_other_studies"));
  f.BotImprimirClick();
  f.BotRetrocederClick();

  // The structure animation, half way.
  f.botinfo1->click();
  for (int i = 0; i < 5; ++i) {
    f.PanelGradosT->BotAvanza->click();
    for (int t = 0; t < 12; ++t) f.PanelGradosT->Elapse(400);
  }
  s.Save(&f, QStringLiteral("univ_structure_animation"));
  f.PanelGradosT->BotAcabarG->click();

  // Bridges: cut-off marks, weighting documents, information pages.
  f.BotMenuGradosClick();
  f.ListramasClick(4);
  f.listgradosMouseUp(1);
  f.BotCorteMouseUp();
  ASSERT_TRUE(s.bridges->isVisible());
  s.bridges->ThresholdClick(80);
  ASSERT_FALSE(s.bridges->CutOffRows().empty());
  s.bridges->L->selectRow(0);
  s.bridges->LClick(0);
  EXPECT_GT(s.bridges->listcalc->rowCount(), 0);
  s.Save(s.bridges.get(), QStringLiteral("univ_cutoff"));
  s.bridges->Close();
  f.BotPondeMouseUp();
  EXPECT_GT(s.bridges->ListUnis->count(), 40);
  s.Save(s.bridges.get(), QStringLiteral("univ_weighting"));
  s.bridges->Close();
  f.botinfo3->click();
  EXPECT_EQ(s.bridges->ComboInfo->currentIndex(), 2);
  EXPECT_GT(s.bridges->WebBrowser1->toPlainText().size(), 200);
  for (int item = 0; item < 4; ++item) {
    s.bridges->ComboInfoChange(item);
    EXPECT_GT(s.bridges->WebBrowser1->toPlainText().size(), 200) << item;
  }
  s.bridges->ComboInfo->setCurrentIndex(0);
  s.bridges->ComboInfoChange(0);
  s.Save(s.bridges.get(), QStringLiteral("univ_info_access"));
  s.bridges->Close();

  // Degree statistics: the three charts.
  f.ButEstadisticas->click();
  ASSERT_TRUE(s.stats->isVisible());
  const std::pair<estgra::Chart, const char*> charts[] = {{estgra::Chart::Enrolment, "univ_stats_enrolment"},
                                                          {estgra::Chart::Performance, "univ_stats_performance"},
                                                          {estgra::Chart::Employment, "univ_stats_employment"}};
  for (const auto& [chart, name] : charts) {
    s.stats->ShowChart(chart);
    s.Save(s.stats.get(), QString::fromLatin1(name));
  }
  s.stats->ButtonRetroEstaClick();
  EXPECT_TRUE(f.isVisible());

  EXPECT_TRUE(s.reporter.messages.isEmpty()) << s.reporter.messages.join(" | ").toStdString();
  EXPECT_TRUE(s.reporter.errors.isEmpty()) << s.reporter.errors.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, UniversityViews, ::testing::Values("0", "1", "2", "3"));

}  // namespace screenshots_university_views_shots
