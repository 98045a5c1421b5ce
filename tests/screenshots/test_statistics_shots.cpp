// Pictures of the studies-versus-jobs charts on the shipped data, for a look by eye: the centres
// per title (one mid-animation), the students' share per family and students against jobs, in
// Castilian and in Catalan/Valencian.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "catalog/settings.h"
#include "estadistica/estadisticas.h"
#include "hintU/mon_hint.h"
#include "principal/app_context.h"
#include "support/fake_platform.h"
#include "support/shots.h"

// Named, so that the suite can be compiled as one unit with the other files of its folder.
namespace screenshots_statistics_shots {

namespace {

struct ShippedCharts {
  explicit ShippedCharts(const CommandLine& args) {
    store = std::make_unique<catalog::SettingsStore>(settings.path() + QStringLiteral("/s.ini"));
    InitSharedData(data, args, QStringLiteral(CAMINAL_BINARY_DIR), *store);
    ctx = std::make_unique<AppContext>(AppContext{data, nav, reporter, display, sound, *store, hints});
    // The centre lists and the Grado Superior place table, as the degree screen loads them.
    auto& u = data.university;
    for (int s = 1; s <= 4; ++s)
      if (auto n = data.readers.ReadListFile(data.RootPath("lu" + std::to_string(s)), u.centres[static_cast<size_t>(s)], 60))
        u.centreCounts[static_cast<size_t>(s)] = *n;
    catalog::ReadPlaceSections(data.readers, data.RootPath("datluggsphp"), u.centreCounts, u.fpPlaces);
    TEstadisticas::Hooks hooks;
    hooks.openUrl = [](const QString&) { return true; };
    form = std::make_unique<TEstadisticas>(*ctx, hooks);
    form->show();
  }

  void Settle(QTimer& timer, void (TEstadisticas::*tick)()) {
    for (int i = 0; i < 100 && timer.isActive(); ++i) (form.get()->*tick)();
  }
  bool Save(const QString& name) { return form->grab().save(ShotPath(name)); }

  QTemporaryDir settings;
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  Navigator nav{data};
  std::unique_ptr<catalog::SettingsStore> store;
  FakeDisplay display;
  SilentSound sound;
  HintManager hints;
  std::unique_ptr<AppContext> ctx;
  std::unique_ptr<TEstadisticas> form;
};

bool Shipped() { return QFileInfo::exists(QStringLiteral(CAMINAL_DATA_DIR "fami_estad.txt")); }

void ShootAll(const CommandLine& args, const QString& suffix) {
  ShippedCharts s(args);
  ASSERT_FALSE(s.data.abortStart);
  TEstadisticas& f = *s.form;

  // A title of the computing family (line 61 of fp), half-way through its animation.
  f.CurrentTitle = 61;
  f.labelEstad1Click();
  for (int i = 0; i < 4; ++i) f.Timer1Timer();
  EXPECT_TRUE(s.Save(QStringLiteral("statistics_centres_growing%1.png").arg(suffix)));
  s.Settle(f.Timer1, &TEstadisticas::Timer1Timer);
  EXPECT_TRUE(s.Save(QStringLiteral("statistics_centres%1.png").arg(suffix)));

  f.CurrentFamily = 16;
  f.labelEstad3Click();
  s.Settle(f.Timer1, &TEstadisticas::Timer1Timer);
  EXPECT_TRUE(s.Save(QStringLiteral("statistics_students%1.png").arg(suffix)));

  f.labelEstad4Click();
  for (int i = 0; i < 5; ++i) f.Timer2Timer();
  EXPECT_TRUE(s.Save(QStringLiteral("statistics_comparison_growing%1.png").arg(suffix)));
  s.Settle(f.Timer2, &TEstadisticas::Timer2Timer);
  EXPECT_TRUE(s.Save(QStringLiteral("statistics_comparison%1.png").arg(suffix)));
  EXPECT_TRUE(s.reporter.messages.isEmpty()) << s.reporter.messages.join("|").toStdString();
}

}  // namespace

TEST(StatisticsShots, ThreeChartsCastilian) {
  if (!Shipped()) GTEST_SKIP() << "no data folder yet";
  ShootAll({}, QString());
}

TEST(StatisticsShots, ThreeChartsCatalanValencian) {
  if (!Shipped()) GTEST_SKIP() << "no data folder yet";
  ShootAll({QStringLiteral("N"), QStringLiteral("1")}, QStringLiteral("_catVal"));
}

}  // namespace screenshots_statistics_shots
