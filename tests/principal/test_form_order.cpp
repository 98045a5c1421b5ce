// The screens are created in their fixed order from the shipped data folder; a missing list file
// stops the start-up at the next check with the missing-file message.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "catalog/settings.h"
#include "principal/app_context.h"
#include "principal/form_order.h"
#include "principal/main_menu.h"
#include "support/fake_platform.h"
#include "support/temp_files.h"

namespace {

struct Creation : ::testing::Test {
  QTemporaryDir exe;
  QTemporaryDir settingsDir;
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  Navigator nav{data};
  FakeDisplay display;
  SilentSound sound;
  catalog::SettingsStore store{settingsDir.path() + QStringLiteral("/s.ini")};
  HintManager hints;
  AppContext ctx{data, nav, reporter, display, sound, store, hints};
  std::vector<std::unique_ptr<QWidget>> screens;

  void SetUp() override {
    ASSERT_TRUE(CopyTree(QStringLiteral(CAMINAL_DATA_DIR), exe.path() + QStringLiteral("/caminal18_19/")));
  }
  QString DataFile(const QString& name) const { return exe.path() + QStringLiteral("/caminal18_19/") + name; }
  bool Start(const QString& animation = QStringLiteral("N")) {
    InitSharedData(data, CommandLine{animation, {}}, exe.path(), store);
    return !data.abortStart && CreateForms(ctx, nullptr, screens);
  }
};

}  // namespace

TEST_F(Creation, ShippedDataCreatesEveryScreenInOrderWithoutAMessage) {
  ASSERT_TRUE(Start()) << reporter.messages.join(QLatin1Char('\n')).toStdString()
                       << reporter.errors.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(reporter.messages.isEmpty());
  EXPECT_TRUE(reporter.errors.isEmpty());
  int previous = 0;
  for (const auto& entry : FormOrder(data)) {
    EXPECT_GT(entry.number, previous);
    previous = entry.number;
    EXPECT_TRUE(nav.Has(entry.id)) << entry.objectName;
    EXPECT_FALSE(nav.Get(entry.id)->isVisible()) << entry.objectName;
  }
  EXPECT_EQ(FirstScreen(ctx), nav.Get(ScreenId::MainMenu));
}

TEST_F(Creation, MissingListFileEndsTheStartAtTheNextCheck) {
  ASSERT_TRUE(QFile::remove(DataFile(QStringLiteral("cas/carreran"))));
  EXPECT_FALSE(Start());
  ASSERT_FALSE(reporter.messages.isEmpty());
  EXPECT_EQ(reporter.messages.first(),
            QStringLiteral("Faltan ficheros (%1). Vuelva a instalar el programa").arg(DataFile(QStringLiteral("cas/carreran"))));
}

TEST_F(Creation, MissingSemicolonFileIsReportedAndNeverCrashes) {
  ASSERT_TRUE(QFile::remove(DataFile(QStringLiteral("datcarnphp"))));
  Start();
  EXPECT_FALSE(reporter.messages.isEmpty() && reporter.errors.isEmpty());
  const QString all = (reporter.messages + reporter.errors).join(QLatin1Char('\n'));
  EXPECT_TRUE(all.contains(QStringLiteral("datcarnphp"))) << all.toStdString();
}

TEST_F(Creation, WithAnimationTheWalkThroughComesFirstAndTheMainMenuKnowsIt) {
  ASSERT_TRUE(Start(QStringLiteral("S")));
  EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(QLatin1Char('\n')).toStdString();
  ASSERT_TRUE(nav.Has(ScreenId::AnimatedMenu));
  EXPECT_EQ(FormOrder(data).front().number, 1);
  EXPECT_EQ(FirstScreen(ctx), nav.Get(ScreenId::AnimatedMenu));
  EXPECT_EQ(nav.Get(ScreenId::AnimatedMenu)->objectName(), QStringLiteral("form9"));
  EXPECT_TRUE(data.animatedMenuActive);
}

TEST_F(Creation, TheStoredAnimationSettingStartsTheWalkThroughWithoutArguments) {
  ASSERT_TRUE(store.Write(catalog::Settings{2, true}));
  InitSharedData(data, CommandLine{}, exe.path(), store);
  ASSERT_FALSE(data.abortStart);
  ASSERT_TRUE(CreateForms(ctx, nullptr, screens));
  EXPECT_EQ(FirstScreen(ctx), nav.Get(ScreenId::AnimatedMenu));
  EXPECT_EQ(data.languageFolder, "galego/");
}

TEST_F(Creation, DamagedAnimationPicturesSaySoAndTheClassicMenuOpens) {
  for (const char* damage : {"truncated", "missing picture"}) {
    QFile file(DataFile(QStringLiteral("vector.DXG")));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    if (std::string(damage) == "truncated") {
      bytes.truncate(bytes.size() / 2);
    } else {
      const int at = bytes.indexOf("antorcha");  // rename the torch: the pack reads, the picture is missing
      ASSERT_GT(at, 0);
      bytes[at] = 'A';
    }
    file.resize(0);
    file.seek(0);
    file.write(bytes);
    file.close();

    catalog::RecordingReporter r;
    SharedData d(r);
    Navigator n(d);
    AppContext c{d, n, r, display, sound, store, hints};
    std::vector<std::unique_ptr<QWidget>> created;
    InitSharedData(d, CommandLine{QStringLiteral("S"), {}}, exe.path(), store);
    ASSERT_TRUE(d.animationOn) << "both files are there";
    ASSERT_TRUE(CreateForms(c, nullptr, created)) << damage;
    EXPECT_EQ(r.messages, QStringList{QStringLiteral("No funcionará la animación.")}) << damage;
    EXPECT_FALSE(n.Has(ScreenId::AnimatedMenu)) << damage;
    EXPECT_EQ(FirstScreen(c), n.Get(ScreenId::MainMenu)) << damage;
    EXPECT_FALSE(d.animationOn);
    EXPECT_FALSE(d.animatedMenuActive) << "the main menu greets with its own walk";
    ASSERT_TRUE(QFile::remove(DataFile(QStringLiteral("vector.DXG"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(CAMINAL_DATA_DIR "vector.DXG"), DataFile(QStringLiteral("vector.DXG"))));
  }
}

// Screens built on first show still load and check their files at their place in the order: a
// missing file of a later screen is reported at start, in order, and the start ends at the next
// check without building the screen.
TEST_F(Creation, MissingFilesOfScreensBuiltLaterAreReportedAtTheirPlaceInTheOrder) {
  struct Case {
    std::vector<const char*> removed;
    std::vector<const char*> reported;  // missing-file messages, in this order and no others
    ScreenId notBuilt;                  // the screen whose file went missing
  };
  const Case cases[] = {
      {{"cas/carreran"}, {"cas/carreran"}, ScreenId::Degrees},
      {{"comarcas"}, {"comarcas"}, ScreenId::GradoSuperior},
      {{"cas/certifica"}, {"cas/certifica"}, ScreenId::Certificates},
      // Two screens without a check between them: both are told, the first first.
      {{"cas/cuestion", "cas/cualidad"}, {"cas/cualidad", "cas/cuestion"}, ScreenId::Advice},
      // The start ends at the certificates' check: the professions screen after it reads nothing.
      {{"cas/certifica", "cas/fracortas"}, {"cas/certifica"}, ScreenId::Certificates},
  };
  for (const Case& c : cases) {
    QTemporaryDir folder;
    ASSERT_TRUE(CopyTree(QStringLiteral(CAMINAL_DATA_DIR), folder.path() + QStringLiteral("/caminal18_19/")));
    for (const char* name : c.removed)
      ASSERT_TRUE(QFile::remove(folder.path() + QStringLiteral("/caminal18_19/") + QLatin1String(name)));
    catalog::RecordingReporter r;
    SharedData d(r);
    Navigator n(d);
    AppContext cx{d, n, r, display, sound, store, hints};
    std::vector<std::unique_ptr<QWidget>> created;
    InitSharedData(d, CommandLine{QStringLiteral("N"), {}}, folder.path(), store);
    ASSERT_FALSE(d.abortStart);
    EXPECT_FALSE(CreateForms(cx, nullptr, created)) << c.removed.front();
    QStringList expected;
    for (const char* name : c.reported)
      expected << QStringLiteral("Faltan ficheros (%1/caminal18_19/%2). Vuelva a instalar el programa")
                      .arg(folder.path(), QLatin1String(name));
    EXPECT_EQ(r.messages.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
    EXPECT_FALSE(n.IsBuilt(c.notBuilt)) << c.removed.front();
    EXPECT_FALSE(n.Has(ScreenId::Lomce)) << "the order stopped before its end";
  }
}

// A screen built on first show is built once, when first asked for, with its object name, and
// owned with the others.
TEST_F(Creation, ScreensBuiltOnFirstShowAreBuiltOnceWhenAskedFor) {
  ASSERT_TRUE(Start());
  const size_t atStart = screens.size();
  for (const auto& entry : FormOrder(data)) {
    EXPECT_EQ(nav.IsBuilt(entry.id), entry.build == Build::AtStart) << entry.objectName;
    if (entry.build == Build::AtStart) continue;
    QWidget* screen = nav.Get(entry.id);
    ASSERT_NE(screen, nullptr) << entry.objectName;
    EXPECT_EQ(screen->objectName(), QLatin1String(entry.objectName));
    EXPECT_EQ(nav.Get(entry.id), screen) << "built once";
  }
  EXPECT_GT(screens.size(), atStart);
  EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join(QLatin1Char('\n')).toStdString();
}

// Start-up decodes only what the first screen draws: the main menu's wall when it is painted; the
// other screens' pictures and the menu's animation frames wait until they are used.
TEST_F(Creation, PicturesAreDecodedWhenFirstDrawn) {
  ASSERT_TRUE(Start());
  auto* menu = nav.As<Tform0>(ScreenId::MainMenu);
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(data.menuTile.Decoded());
  menu->grab();  // the first paint
  EXPECT_TRUE(data.menuTile.Decoded());
  EXPECT_FALSE(menu->art().AnyDecoded()) << "no walking figure, door or help girl on the first paint";
  for (const catalog::LazyPicture* p : {&data.helicopterPicture, &data.mapa, &data.mapac, &data.mapam,
                                        &data.floorTile, &data.sideFrameLeft, &data.topFrame})
    EXPECT_FALSE(p->Decoded());

  ASSERT_NE(nav.Get(ScreenId::Lomce), nullptr);
  EXPECT_TRUE(data.floorTile.Decoded());
  EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join(QLatin1Char('\n')).toStdString();
}

// A picture whose header reads but whose pixels are cut short passes the start-up check; the
// screen that first draws it says so and is built without it.
TEST_F(Creation, APictureDamagedBehindItsHeaderIsToldByTheFirstScreenThatDrawsIt) {
  QFile floor(DataFile(QStringLiteral("suelo")));
  ASSERT_TRUE(floor.open(QIODevice::ReadWrite));
  ASSERT_TRUE(floor.resize(floor.size() / 2));
  floor.close();

  ASSERT_TRUE(Start());
  EXPECT_TRUE(reporter.messages.isEmpty());
  EXPECT_TRUE(reporter.errors.isEmpty());
  QWidget* lomce = nav.Get(ScreenId::Lomce);
  ASSERT_NE(lomce, nullptr);
  lomce->grab();
  ASSERT_EQ(reporter.errors.size(), 1);
  EXPECT_TRUE(reporter.errors[0].contains(DataFile(QStringLiteral("suelo")))) << reporter.errors[0].toStdString();
  ASSERT_NE(nav.Get(ScreenId::Assistant), nullptr);  // another screen on the same floor
  EXPECT_EQ(reporter.errors.size(), 1) << "told once";
}

// A walk-through picture whose stored header reads but whose pixels do not: the pack passes the
// start-up check, and the first frame that draws the picture says so, naming it, and goes on
// without it.
TEST_F(Creation, AWalkThroughPictureDamagedBehindItsHeaderIsToldWhenFirstDrawn) {
  QFile pack(DataFile(QStringLiteral("vector.DXG")));
  ASSERT_TRUE(pack.open(QIODevice::ReadWrite));
  QByteArray bytes = pack.readAll();
  const qsizetype floor = bytes.indexOf("background");  // drawn under every frame
  ASSERT_GT(floor, 0);
  const qsizetype data = bytes.indexOf("IDAT", floor);
  ASSERT_GT(data, floor);
  for (qsizetype i = data + 4; i < data + 24; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x5a);
  pack.seek(0);
  pack.write(bytes);
  pack.close();

  ASSERT_TRUE(Start(QStringLiteral("S")));
  EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join(QLatin1Char('\n')).toStdString();
  QWidget* walk = FirstScreen(ctx);
  ASSERT_EQ(walk, nav.Get(ScreenId::AnimatedMenu));
  walk->grab();
  walk->grab();
  ASSERT_EQ(reporter.errors.size(), 1) << "told once";
  EXPECT_TRUE(reporter.errors[0].contains(QStringLiteral("vector.DXG"))) << reporter.errors[0].toStdString();
  EXPECT_TRUE(reporter.errors[0].contains(QStringLiteral("background"))) << reporter.errors[0].toStdString();
}
