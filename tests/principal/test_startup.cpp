/*
 * Checks how InitSharedData reads a small data folder, the stored settings and up to two
 * command-line arguments. The tests look at which language folder is chosen, when animation turns
 * on, and how missing, unreadable or short files set abortStart. They also check which messages
 * and errors reach the RecordingReporter. Most tests use the fixture's single SharedData and
 * reporter. Tests that loop over cases build a fresh folder, reporter and SharedData for each
 * case, so earlier cases leave nothing behind.
 */
#include <gtest/gtest.h>

#include "catalog/settings.h"
#include "principal/shared_data.h"
#include "support/data_fixture.h"

namespace {

// Members are built in declaration order, so settingsDir must stay above store, whose file path is
// taken from it.
struct Startup : ::testing::Test {
  MiniDataFolder folder;
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  FixtureDir settingsDir;
  catalog::SettingsStore store{QString::fromStdString(settingsDir.Path("settings.ini"))};

  // Empty strings stand for absent arguments. Calling Start again reuses the same SharedData and
  // reporter, so earlier messages remain unless they are cleared.
  void Start(const QString& first = {}, const QString& second = {}) {
    InitSharedData(data, CommandLine{first, second}, folder.ExeFolder(), store);
  }
};

}  // namespace

// Stored index 2 selects galego/, so Text(49) is read from that folder's text table. The region
// and information tables are loaded as well.
TEST_F(Startup, CompleteFolderStartsWithTheStoredLanguage) {
  store.Write({2, false});
  Start();
  EXPECT_FALSE(data.abortStart);
  EXPECT_TRUE(reporter.messages.isEmpty());
  EXPECT_EQ(data.languageFolder, "galego/");
  EXPECT_TRUE(data.nonCastilian);
  EXPECT_EQ(data.dataRoot, folder.ExeFolder().toStdString() + "caminal18_19/");
  EXPECT_EQ(data.Text(49).left(9), QStringLiteral("galego 49"));
  EXPECT_EQ(data.informaCount, 1);
  EXPECT_FALSE(data.mapa.IsNull());
  EXPECT_EQ(data.currentRegion, 1);
}

// The first argument "A" brings the updated-program message, and the second argument picks
// language 2 for this run. The stored index 0 is never rewritten.
TEST_F(Startup, CommandLineOverridesForThisRunOnly) {
  store.Write({0, true});
  Start(QStringLiteral("A"), QStringLiteral("2"));
  ASSERT_EQ(reporter.messages, QStringList{QStringLiteral("Programa Caminal actualizado")});
  EXPECT_EQ(data.languageFolder, "galego/");
  EXPECT_EQ(store.Read().languageIndex, 0);  // the stored setting is untouched
}

// A second argument with no first one is ignored, so the language falls back to cas/.
TEST_F(Startup, SecondArgumentCountsOnlyAfterAFirstOne) {
  Start(QString(), QStringLiteral("3"));
  EXPECT_EQ(data.languageFolder, "cas/");
}

// "basque" is not a number: it produces one error naming it, and stored index 1 (catVal/) stays in
// use.
TEST_F(Startup, NonNumericLanguageIsReportedAndTheStoredOneKept) {
  store.Write({1, false});
  Start(QStringLiteral("N"), QStringLiteral("basque"));
  EXPECT_FALSE(data.abortStart);
  EXPECT_EQ(reporter.errors.size(), 1);
  EXPECT_TRUE(reporter.errors[0].contains(QStringLiteral("basque")));
  EXPECT_EQ(data.languageFolder, "catVal/");
}

// Of the four cases, only the one with both files present and the argument "S" turns animation on.
TEST_F(Startup, AnimationNeedsBothGraphicsFiles) {
  struct Case {
    bool sprites, vectors;
    QString arg;
    bool on;
  } cases[] = {{true, true, "S", true}, {true, false, "S", false}, {false, true, "S", false}, {true, true, "N", false}};
  for (const auto& c : cases) {
    MiniDataFolder f;
    if (c.sprites) f.Write("segdxg1.DXG", "x");
    if (c.vectors) f.Write("vector.DXG", "x");
    catalog::RecordingReporter r;
    SharedData d(r);
    InitSharedData(d, CommandLine{c.arg, {}}, f.ExeFolder(), store);
    EXPECT_EQ(d.animationOn, c.on) << c.sprites << c.vectors << c.arg.toStdString();
  }
}

// Start-up stops right after the text table: mapa, which is loaded later, stays null.
TEST_F(Startup, MissingTextosStopsWithItsMessage) {
  folder.Remove("cas/textos");
  Start();
  EXPECT_TRUE(data.abortStart);
  ASSERT_EQ(reporter.messages.size(), 1);
  EXPECT_EQ(reporter.messages[0], QStringLiteral("Faltan ficheros (%1). Vuelva a instalar el programa")
                                      .arg(QString::fromStdString(folder.Data("cas/textos"))));
  EXPECT_TRUE(data.mapa.IsNull());  // nothing after the text table was loaded
}

// Even with the whole data folder gone, only the text table's message is shown, not one message
// per file.
TEST_F(Startup, MissingDataRootShowsOnlyTheTextMessage) {
  QDir(QString::fromStdString(folder.Data(""))).removeRecursively();
  Start();
  EXPECT_TRUE(data.abortStart);
  EXPECT_EQ(reporter.messages.size(), 1);
}

// Missing maps keep the bare message, while other pictures name their path. A set topFrame and an
// informaCount of 1 show that loading went on after each gap.
TEST_F(Startup, MissingPicturesSetTheFlagAndEachIsToldOnce) {
  folder.Remove("mapac");
  folder.Remove("mapam");
  folder.Remove("suelo");
  Start();
  EXPECT_TRUE(data.abortStart);
  // The maps as the program always said it; any other picture by its name, never a silent stop.
  EXPECT_EQ(reporter.messages,
            (QStringList{QStringLiteral("Faltan ficheros"), QStringLiteral("Faltan ficheros"),
                         catalog::MissingFileMessage(QString::fromStdString(data.RootPath("suelo")))}));
  EXPECT_FALSE(data.topFrame.IsNull());  // loading went on after the missing ones
  EXPECT_EQ(data.informaCount, 1);
}

// A file there but not a picture stops the start as a missing one does, and is told the same way.
TEST_F(Startup, UnreadablePicturesStopTheStartLikeMissingOnes) {
  // A map file that is not a picture gets the bare message; any other such file gets the path
  // message. Neither produces an error.
  struct Case {
    const char* file;
    bool map;
  } cases[] = {{"mapam", true}, {"marcoar", false}, {"chica.bmp", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    MiniDataFolder f;
    f.Write(c.file, "no es una imagen\n");
    catalog::RecordingReporter r;
    SharedData d(r);
    InitSharedData(d, CommandLine{}, f.ExeFolder(), store);
    EXPECT_TRUE(d.abortStart);
    const QString said = c.map ? QStringLiteral("Faltan ficheros")
                               : catalog::MissingFileMessage(QString::fromStdString(d.RootPath(c.file)));
    EXPECT_EQ(r.messages, QStringList{said});
    EXPECT_TRUE(r.errors.isEmpty());
    EXPECT_EQ(d.informaCount, 1) << "the start-up went on to its end";
  }
}

// Start-up reads only the pictures' headers; the pixels wait for the screen that draws them.
TEST_F(Startup, PicturesAreCheckedButNotDecoded) {
  // The header is enough for IsNull and Size: mapac reports 281×220 while its Decoded() is still
  // false.
  Start();
  ASSERT_FALSE(data.abortStart);
  for (const catalog::LazyPicture* p : {&data.splashPicture, &data.menuTile, &data.helicopterPicture, &data.mapa,
                                        &data.mapac, &data.mapam, &data.floorTile, &data.sideFrameRight,
                                        &data.sideFrameLeft, &data.topFrame}) {
    EXPECT_FALSE(p->IsNull());
    EXPECT_FALSE(p->Decoded());
  }
  EXPECT_EQ(data.mapac.Size(), QSize(281, 220));
}

// Without the region grid, the information tables are never read, so informaCount stays at 0.
TEST_F(Startup, MissingRegionGridSkipsTheInformationTables) {
  folder.Remove("puntos3");
  Start();
  EXPECT_TRUE(data.abortStart);
  EXPECT_EQ(reporter.messages, QStringList{QStringLiteral("Faltan ficheros")});
  EXPECT_EQ(data.informaCount, 0);
}

// A grid of 1000 bytes is too short. It produces one error naming puntos3, not a missing-file
// message.
TEST_F(Startup, ShortRegionGridIsAnErrorNotACrash) {
  folder.Write("puntos3", std::string(1000, '\0'));
  Start();
  EXPECT_TRUE(data.abortStart);
  ASSERT_EQ(reporter.errors.size(), 1);
  EXPECT_TRUE(reporter.errors[0].contains(QStringLiteral("puntos3")));
}

TEST_F(Startup, MissingInformationTableIsAMissingFile) {
  folder.Remove("cas/materias_l");
  Start();
  EXPECT_TRUE(data.abortStart);
  ASSERT_EQ(reporter.messages.size(), 1);
  EXPECT_TRUE(reporter.messages[0].contains(QStringLiteral("materias_l")));
}

// A textos without its lines would start the program with blank captions: it is reported like a
// missing one.
TEST_F(Startup, EmptyOrShortTextosIsReportedLikeAMissingOne) {
  struct Case {
    std::string bytes;
    const char* reason;
  };
  // An empty file and a file of blank lines both count as empty. A two-line file is told its count
  // and that more lines are needed.
  const Case cases[] = {{"", "está vacío"}, {"\n\n", "está vacío"}, {"uno\ndos\n", "tiene 2 líneas y hacen falta"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    // The fixture's reporter is reused in each pass, so its messages are cleared first.
    reporter.messages.clear();
    folder.Write("cas/textos", c.bytes);
    Start();
    EXPECT_TRUE(data.abortStart);
    ASSERT_EQ(reporter.messages.size(), 1);
    EXPECT_TRUE(reporter.messages[0].startsWith(
        QStringLiteral("Faltan ficheros (%1: ").arg(QString::fromStdString(folder.Data("cas/textos")))))
        << reporter.messages[0].toStdString();
    EXPECT_TRUE(reporter.messages[0].contains(QString::fromUtf8(c.reason))) << reporter.messages[0].toStdString();
  }
}
