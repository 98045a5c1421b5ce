// The statistics screen clicked through on a small data folder: each chart opened on the
// student's title or family, the scroll bar and the wheel, the growing bar stopping by itself, the
// observatory link, a bad figure reported once per opening, back to the Grado Superior screen, and
// a missing file at creation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "catalog/settings.h"
#include "estadistica/estadisticas.h"
#include "hintU/mon_hint.h"
#include "principal/app_context.h"
#include "support/data_fixture.h"
#include "support/fake_platform.h"

namespace {

std::string Figures(const std::string& third) {
  std::string s;
  for (int f = 1; f <= 26; ++f) s += (f == 3 ? third : std::string("  3.8  3.8")) + "\n";
  return s;
}

class StatisticsScreen : public ::testing::Test {
 public:
  void SetUp() override { Start(); }

  void Start(const std::function<void(MiniDataFolder&)>& prepare = {}) {
    std::string fp;
    for (int h = 1; h <= 6; ++h) {
      fp += "-Familia " + std::to_string(h) + "\n";
      for (int t = 1; t <= 4; ++t) fp += "Titulo " + std::to_string(h) + "." + std::to_string(t) + "\n";
    }
    fp += "-!Deportivas\nTecnico deportivo\n";
    folder.Write("cas/fp", fp);
    std::string familias;
    for (int f = 1; f <= 26; ++f) familias += "1Familia " + std::to_string(f) + "\n";
    folder.Write("cas/familias", familias);
    folder.Write("fami_estad.txt", Figures(" 12.5 15.0"));
    if (prepare) prepare(folder);
    store = std::make_unique<catalog::SettingsStore>(settingsDir.path() + QStringLiteral("/s.ini"));
    data = std::make_unique<SharedData>(reporter);
    InitSharedData(*data, {}, folder.ExeFolder(), *store);
    nav = std::make_unique<Navigator>(*data);
    ctx = std::make_unique<AppContext>(AppContext{*data, *nav, reporter, display, sound, *store, hints});
    superior = std::make_unique<QWidget>();
    nav->Register(ScreenId::GradoSuperior, superior.get());
    // Title 7 (the second title of family 2) is taught at three centres, title 3 at one.
    auto& places = data->university.fpPlaces;
    places.counts = {0, 2, 0, 0, 1};
    places.At(1, 1) = {2, 7, 3};
    places.At(1, 2) = {1, 7};
    places.At(4, 1) = {1, 7};
    TEstadisticas::Hooks hooks;
    hooks.openUrl = [this](const QString& url) {
      opened.push_back(url);
      return true;
    };
    form = std::make_unique<TEstadisticas>(*ctx, hooks);
    nav->Register(ScreenId::Statistics, form.get());
  }

  void Open(void (TEstadisticas::*chart)()) {
    superior->show();
    (form.get()->*chart)();
    nav->Show(ScreenId::Statistics, superior.get());
  }

  void Wheel(int delta) {
    QWheelEvent e(QPointF(400, 300), form->mapToGlobal(QPointF(400, 300)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(form->chart1->isVisible() ? form->chart1 : form->Chart2, &e);
  }

  MiniDataFolder folder;
  QTemporaryDir settingsDir;
  catalog::RecordingReporter reporter;
  std::unique_ptr<catalog::SettingsStore> store;
  std::unique_ptr<SharedData> data;
  std::unique_ptr<Navigator> nav;
  FakeDisplay display;
  SilentSound sound;
  HintManager hints;
  std::unique_ptr<AppContext> ctx;
  std::unique_ptr<QWidget> superior;
  std::unique_ptr<TEstadisticas> form;
  std::vector<QString> opened;
};

TEST_F(StatisticsScreen, CentresChartOpensOnTheCurrentTitle) {
  ASSERT_FALSE(data->abortStart);
  form->CurrentTitle = 7;
  Open(&TEstadisticas::labelEstad1Click);
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(superior->isVisible());
  EXPECT_TRUE(form->PanelEst1->isVisible());
  EXPECT_FALSE(form->PanelEst2->isVisible());
  EXPECT_EQ(form->LabelEst1->text(), QStringLiteral("cas 228"));
  EXPECT_EQ(form->LabelEst2->text(), QStringLiteral("cas 325: Titulo 2.1"));
  EXPECT_EQ(form->model().Value(7), 3);
  EXPECT_EQ(form->model().Value(3), 1);
  // 30 items: the bar runs 1..16 and stands at 7 - 8, clamped to 1.
  EXPECT_EQ(form->ScrollBar1->minimum(), 1);
  EXPECT_EQ(form->ScrollBar1->maximum(), 30 - 14);
  EXPECT_EQ(form->ScrollBar1->value(), 1);
  EXPECT_TRUE(form->Timer1.isActive());
  EXPECT_EQ(form->Timer1.interval(), 200);
  EXPECT_FALSE(form->LabelExplica3->isVisible());
  // The centre lists are illustrative: the chart says so (once the text line exists).
  EXPECT_EQ(form->LabelIlustrativo->text(), data->Text(963));
  EXPECT_EQ(form->LabelIlustrativo->isVisible(), !data->Text(963).trimmed().isEmpty());
}

TEST_F(StatisticsScreen, ScrollBarAndWheelMoveTheSameList) {
  form->CurrentTitle = 20;
  Open(&TEstadisticas::labelEstad1Click);
  EXPECT_EQ(form->ScrollBar1->value(), 12);
  Wheel(-120);  // towards the user: one item down
  EXPECT_EQ(form->model().ScrollPos(), 13);
  EXPECT_EQ(form->ScrollBar1->value(), 13);
  Wheel(240);
  EXPECT_EQ(form->ScrollBar1->value(), 11);
  form->ScrollBar1->setValue(16);
  EXPECT_EQ(form->model().ScrollPos(), 16);
  EXPECT_EQ(form->model().Rows().back().item, 30);
  // The wheel over the scroll bar itself moves by one item too, not by the platform's three lines.
  QWheelEvent e(QPointF(5, 5), form->ScrollBar1->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(form->ScrollBar1, &e);
  EXPECT_EQ(form->ScrollBar1->value(), 15);
}

TEST_F(StatisticsScreen, GrowingBarStopsItsTimerByItself) {
  form->CurrentTitle = 7;
  Open(&TEstadisticas::labelEstad1Click);
  int ticks = 0;
  while (form->Timer1.isActive() && ticks < 50) {
    form->Timer1Timer();
    ++ticks;
  }
  EXPECT_FALSE(form->Timer1.isActive());
  EXPECT_LT(ticks, 20);
  EXPECT_FALSE(form->model().Animating());
}

TEST_F(StatisticsScreen, FamilyChartsShowTheirPanelsTitlesAndLegend) {
  form->CurrentFamily = 3;
  Open(&TEstadisticas::labelEstad3Click);
  EXPECT_TRUE(form->PanelEst1->isVisible());
  EXPECT_EQ(form->LabelEst1->text(), QStringLiteral("cas 231"));
  EXPECT_EQ(form->LabelEst2->text(), QStringLiteral("cas 583: Familia 3"));
  EXPECT_EQ(form->model().Value(3), 125);
  EXPECT_EQ(form->ScrollBar1->maximum(), 12);
  EXPECT_TRUE(form->LabelExplica3->isVisible());
  EXPECT_FALSE(form->LabelIlustrativo->isVisible());

  form->CurrentFamily = 20;
  form->labelEstad4Click();
  EXPECT_FALSE(form->PanelEst1->isVisible());
  EXPECT_TRUE(form->PanelEst2->isVisible());
  EXPECT_FALSE(form->Timer1.isActive());
  EXPECT_TRUE(form->Timer2.isActive());
  EXPECT_EQ(form->Timer2.interval(), 100);
  EXPECT_EQ(form->LabelEst1->text(), QStringLiteral("cas 232"));
  EXPECT_TRUE(form->LabelEst1->isVisible());
  EXPECT_FALSE(form->LabelEst2->isVisible());
  EXPECT_EQ(form->ScrollBar2->maximum(), 17);
  EXPECT_EQ(form->ScrollBar2->value(), 15);
  EXPECT_EQ(form->LabelVerde->text(), QStringLiteral("cas 400"));
  EXPECT_EQ(form->LabelRojo->text(), QStringLiteral("cas 401"));
  EXPECT_EQ(form->LabelExplica1->text(), QStringLiteral("cas 234 cas 235"));
  EXPECT_EQ(form->LabelExplica2->text(), QStringLiteral("cas 236 cas 237"));
  EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST(StatisticsScreenBadFigures, OneMessageEachOpeningAndTheValuesStay) {
  MiniDataFolder folder;
  std::string figures;
  for (int f = 1; f <= 26; ++f) figures += (f % 2 ? " 1,5  3.8" : "  3.8 abc") + std::string("\n");
  std::string familias;
  for (int f = 1; f <= 26; ++f) familias += "1Familia\n";
  folder.Write("cas/fp", "-Familia\nTitulo\n");
  folder.Write("cas/familias", familias);
  folder.Write("fami_estad.txt", figures);
  QTemporaryDir settingsDir;
  catalog::SettingsStore store(settingsDir.path() + QStringLiteral("/s.ini"));
  catalog::RecordingReporter reporter;
  SharedData data(reporter);
  InitSharedData(data, {}, folder.ExeFolder(), store);
  Navigator nav(data);
  FakeDisplay display;
  SilentSound sound;
  HintManager hints;
  AppContext ctx{data, nav, reporter, display, sound, store, hints};
  TEstadisticas form(ctx);
  ASSERT_TRUE(reporter.messages.isEmpty());
  form.labelEstad4Click();
  ASSERT_EQ(reporter.messages.size(), 1) << "26 bad fields, one box";
  EXPECT_TRUE(reporter.messages[0].startsWith(QStringLiteral("problema decimales")));
  EXPECT_TRUE(reporter.messages[0].contains(QStringLiteral("1,5")));
  EXPECT_EQ(form.model().Value(1), 0);
  EXPECT_EQ(form.model().Value(2), 38);
  form.labelEstad3Click();
  EXPECT_EQ(reporter.messages.size(), 2);
}

TEST_F(StatisticsScreen, ObservatoryLinkUnderlinesAndOpensThePage) {
  form->CurrentFamily = 1;
  Open(&TEstadisticas::labelEstad4Click);
  EXPECT_EQ(form->LabelInfo2->text(), QStringLiteral("cas 43"));
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(form->LabelInfo2, &enter);
  EXPECT_TRUE(form->LabelInfo2->font().underline());
  QTest::mouseMove(form->PanelEst2, QPoint(400, 300));
  QMouseEvent move(QEvent::MouseMove, QPointF(400, 300), form->PanelEst2->mapToGlobal(QPointF(400, 300)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(form->PanelEst2, &move);
  EXPECT_FALSE(form->LabelInfo2->font().underline());
  QTest::mouseClick(form->LabelInfo2, Qt::LeftButton);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QString::fromLatin1(estadistica::kObservatoryPage));
}

TEST_F(StatisticsScreen, BackAndClosingReturnToTheGradoSuperiorScreen) {
  form->CurrentTitle = 2;
  Open(&TEstadisticas::labelEstad1Click);
  QTest::mouseClick(form->ButtonRetroEsta, Qt::LeftButton);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(superior->isVisible());
  EXPECT_FALSE(form->Timer1.isActive());

  Open(&TEstadisticas::labelEstad4Click);
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(superior->isVisible());
  EXPECT_FALSE(form->Timer2.isActive());
}

TEST(StatisticsScreenFiles, AMissingFileGivesTheDataFileMessageAtCreation) {
  for (const char* name : {"cas/fp", "cas/familias", "fami_estad.txt"}) {
    MiniDataFolder folder;
    folder.Write("cas/fp", "-Familia\nTitulo\n");
    folder.Write("cas/familias", "1Familia\n");
    folder.Write("fami_estad.txt", "  1.0  1.0\n");
    folder.Remove(name);
    QTemporaryDir settingsDir;
    catalog::SettingsStore store(settingsDir.path() + QStringLiteral("/s.ini"));
    catalog::RecordingReporter reporter;
    SharedData data(reporter);
    InitSharedData(data, {}, folder.ExeFolder(), store);
    ASSERT_FALSE(data.abortStart);
    Navigator nav(data);
    FakeDisplay display;
    SilentSound sound;
    HintManager hints;
    AppContext ctx{data, nav, reporter, display, sound, store, hints};
    TEstadisticas form(ctx);
    EXPECT_TRUE(data.abortStart) << name;
    ASSERT_EQ(reporter.messages.size(), 1) << name;
    EXPECT_EQ(reporter.messages[0], catalog::MissingFileMessage(QString::fromStdString(folder.Data(name))));
  }
}

}  // namespace
