#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "catalog/colour_math.h"
#include "catalog/display_switch.h"
#include "catalog/settings.h"
#include "support/temp_files.h"

using namespace catalog;

TEST(Settings, MissingStoreGivesCastilianWithoutAnimation) {
  FixtureDir dir;
  SettingsStore store(QString::fromStdString(dir.Path("none/settings.ini")));
  EXPECT_EQ(store.Read(), (Settings{0, false}));
  EXPECT_TRUE(store.CanReadWrite());
}

TEST(Settings, SaveWritesAndTellsWhetherAnythingChanged) {
  FixtureDir dir;
  SettingsStore store(QString::fromStdString(dir.Path("cfg/settings.ini")));
  Settings current{0, false};
  EXPECT_EQ(SaveSettings(store, current, {0, false}), SaveOutcome::Saved);
  EXPECT_EQ(SaveSettings(store, current, {2, false}), SaveOutcome::SavedAndChanged);
  EXPECT_EQ(store.Read(), (Settings{2, false}));
  EXPECT_EQ(SaveSettings(store, current, {2, true}), SaveOutcome::SavedAndChanged);
  EXPECT_EQ(store.Read(), (Settings{2, true}));
  EXPECT_EQ(SaveSettings(store, current, {2, true}), SaveOutcome::Saved);
}

TEST(Settings, UnwritableStoreFailsButKeepsTheChoiceInMemory) {
  FixtureDir dir;
  // A store whose folder is an ordinary file cannot be written, whoever runs the test.
  const auto blocker = dir.Write("blocker", "not a folder");
  SettingsStore store(QString::fromStdString(blocker + "/settings.ini"));
  EXPECT_FALSE(store.CanReadWrite());
  Settings current{0, false};
  EXPECT_EQ(SaveSettings(store, current, {1, false}), SaveOutcome::Failed);
  EXPECT_EQ(current.languageIndex, 1);
}

// A store that is a pipe or a folder is never opened: opening a pipe would wait for a writer before
// any window. It reads as the defaults and counts as a medium that cannot be written.
TEST(Settings, AStoreThatIsNotARegularFileIsNeverOpened) {
  FixtureDir dir;
  const std::string fifo = dir.Path("pipe.ini");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  QDir().mkpath(QString::fromStdString(dir.Path("folder.ini")));
  for (const std::string& path : {fifo, dir.Path("folder.ini")}) {
    SCOPED_TRACE(path);
    const SettingsStore store(QString::fromStdString(path));
    EXPECT_EQ(store.Read(), (Settings{0, false}));
    EXPECT_FALSE(store.CanReadWrite());
  }
}

TEST(Settings, OddValuesInTheStoreFallBackToDefaults) {
  FixtureDir dir;
  const auto path = dir.Write("s.ini", "[caminal]\nlanguage=9\nanimation=maybe\n");
  EXPECT_EQ(SettingsStore(QString::fromStdString(path)).Read(), (Settings{0, false}));
  EXPECT_EQ(LanguageFolderFor(3), "euskera/");
  EXPECT_EQ(LanguageFolderFor(7), "cas/");
}

TEST(Settings, SizeIsSavedAndReadBackAndOddValuesMeanAutomatic) {
  FixtureDir dir;
  SettingsStore store(QString::fromStdString(dir.Path("cfg/settings.ini")));
  Settings current{1, false};
  for (int size : {100, 125, 150, 200, 0}) {
    SCOPED_TRACE(size);
    Settings chosen = current;
    chosen.sizePercent = size;
    EXPECT_EQ(SaveSettings(store, current, chosen), SaveOutcome::SavedAndChanged);
    EXPECT_EQ(store.Read(), chosen);
  }
  for (const char* value : {"auto", "175", "-5", "abc", ""}) {
    SCOPED_TRACE(value);
    const auto path = dir.Write("odd.ini", std::string("[caminal]\nlanguage=2\nsize=") + value + "\n");
    const Settings read = SettingsStore(QString::fromStdString(path)).Read();
    EXPECT_EQ(read.sizePercent, 0);
    EXPECT_EQ(read.languageIndex, 2);
  }
}

// A store written by another version may hold lines this one does not know; saving keeps them.
TEST(Settings, LinesThisVersionDoesNotKnowSurviveASave) {
  FixtureDir dir;
  const auto path = dir.Write("s.ini", "[caminal]\n; written by hand\nlanguage=1\ntheme=dark\nsize=150\n");
  const SettingsStore store(QString::fromStdString(path));
  Settings current = store.Read();
  EXPECT_EQ(current.sizePercent, 150);
  Settings chosen = current;
  chosen.languageIndex = 3;
  ASSERT_EQ(SaveSettings(store, current, chosen), SaveOutcome::SavedAndChanged);
  const Settings read = store.Read();
  EXPECT_EQ(read.languageIndex, 3);
  EXPECT_EQ(read.sizePercent, 150);
  EXPECT_EQ(read.otherLines, (QStringList{QStringLiteral("; written by hand"), QStringLiteral("theme=dark")}));
}

namespace {

class FakeDisplay : public DisplayService {
 public:
  DisplayMode current;
  std::vector<DisplayMode> modes;
  std::vector<DisplayMode> changes;
  int restores = 0;
  DisplayMode Current() const override { return current; }
  std::vector<DisplayMode> Modes() const override { return modes; }
  bool Change(const DisplayMode& m) override {
    changes.push_back(m);
    return true;
  }
  void Restore() override { ++restores; }
};

}  // namespace

TEST(DisplaySwitch, AsksOnlyWhenTheModeCallsForIt) {
  struct Case {
    DisplayMode screen;
    bool mainAsks, animatedAsks;
  } cases[] = {
      {{1024, 768, 32}, false, false},
      {{1280, 1024, 32}, false, true},
      {{800, 600, 8}, true, true},
      {{800, 600, 32}, false, true},
      {{1024, 768, 8}, false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShouldOfferSwitch(SwitchMode::MainMenu, c.screen), c.mainAsks) << c.screen.width;
    EXPECT_EQ(ShouldOfferSwitch(SwitchMode::AnimatedMenu, c.screen), c.animatedAsks) << c.screen.width;
  }
}

TEST(DisplaySwitch, YesChangesResolutionAndOnlyLowDepths) {
  FakeDisplay d;
  d.modes = {{800, 600, 16}, {1024, 768, 16}};
  bool switched = false;
  d.current = {1280, 1024, 32};
  OfferDisplaySwitch(SwitchMode::AnimatedMenu, d, [] { return true; }, switched);
  ASSERT_TRUE(switched);
  EXPECT_EQ(d.changes.back(), (DisplayMode{1024, 768, 32}));

  d.current = {800, 600, 8};
  switched = false;
  OfferDisplaySwitch(SwitchMode::MainMenu, d, [] { return true; }, switched);
  EXPECT_EQ(d.changes.back(), (DisplayMode{1024, 768, 16}));
  RestoreDisplay(d, switched);
  EXPECT_EQ(d.restores, 1);
  EXPECT_FALSE(switched);
  RestoreDisplay(d, switched);
  EXPECT_EQ(d.restores, 1);
}

TEST(DisplaySwitch, NoOrNoMatchingModeChangesNothing) {
  FakeDisplay d;
  d.current = {800, 600, 8};
  bool switched = true;
  int asked = 0;
  OfferDisplaySwitch(SwitchMode::MainMenu, d, [&] { ++asked; return false; }, switched);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(switched);  // cleared once asked
  d.modes = {{1024, 768, 32}};
  OfferDisplaySwitch(SwitchMode::MainMenu, d, [] { return true; }, switched);
  EXPECT_FALSE(switched);
  EXPECT_TRUE(d.changes.empty());
}

TEST(Drawing, GradientRowsRoundUpAndStopOneStepShort) {
  const Rgb white{255, 255, 255}, navy{0, 0, 128};
  EXPECT_EQ(GradientRow(white, navy, 0, 100), white);
  // Row 99: 255 + ceil(99 * -255 / 100) = 255 - 252 = 3; blue 255 + ceil(99 * -127 / 100) = 130.
  EXPECT_EQ(GradientRow(white, navy, 99, 100), (Rgb{3, 3, 130}));
  EXPECT_EQ(GradientRow(navy, white, 1, 100), (Rgb{3, 3, 130}));
  EXPECT_EQ(GradientRow(white, navy, 5, 0), white);
}

TEST(Drawing, TilesCoverTheAreaAndAnEmptyPictureDrawsNothing) {
  EXPECT_EQ(TilePositions(100, 50, 40, 30).size(), 6u);  // 3 columns x 2 rows
  EXPECT_EQ(TilePositions(100, 50, 200, 200), (std::vector<Point>{{0, 0}}));
  EXPECT_TRUE(TilePositions(100, 50, 0, 30).empty());
  EXPECT_TRUE(TilePositions(100, 50, 30, 0).empty());
}
