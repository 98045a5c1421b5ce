/*
 * Checks the platform layer: a lock that keeps one running copy per name and folder, gradient and
 * tiled-image drawing, a sound player, a processor clock, a display service with no mode changes,
 * and the install of Qt's own translations. Each test builds its objects itself. The translation
 * test removes what it installs, so later tests start clean.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QTemporaryDir>
#include <QImage>
#include <QPainter>

#include "platform/services.h"

TEST(SingleInstance, SecondHolderOfTheSameNameIsRefused) {
  // The process id in the name keeps simultaneous runs of the test binary from sharing a lock.
  const QString name = QStringLiteral("caminal_test_%1").arg(QCoreApplication::applicationPid());
  platform::SingleInstance first(name);
  ASSERT_TRUE(first.Acquire());
  platform::SingleInstance second(name);
  EXPECT_FALSE(second.Acquire());
  // A lock is refused only to the same name; another name is free.
  platform::SingleInstance other(name + QStringLiteral("_other"));
  EXPECT_TRUE(other.Acquire());
}

TEST(SingleInstance, ReleasedWhenTheHolderEnds) {
  const QString name = QStringLiteral("caminal_test_release_%1").arg(QCoreApplication::applicationPid());
  {
    platform::SingleInstance first(name);
    ASSERT_TRUE(first.Acquire());
  }
  platform::SingleInstance again(name);
  EXPECT_TRUE(again.Acquire());
}

TEST(SingleInstance, AnUnwritableFolderIsAFailureNotASecondCopy) {
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("plain_file")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // A folder that cannot exist: its parent is a file.
  platform::SingleInstance guard(QStringLiteral("caminal_test"), dir.filePath(QStringLiteral("plain_file/sub")));
  EXPECT_EQ(guard.TryAcquire(), platform::SingleInstance::Outcome::Failed);

  platform::SingleInstance first(QStringLiteral("caminal_test"), dir.path());
  ASSERT_EQ(first.TryAcquire(), platform::SingleInstance::Outcome::Acquired);
  platform::SingleInstance second(QStringLiteral("caminal_test"), dir.path());
  // With a usable folder, the three outcomes of TryAcquire are kept apart.
  EXPECT_EQ(second.TryAcquire(), platform::SingleInstance::Outcome::AlreadyRunning);
}

TEST(Drawing, GradientPaintsTheExactRows) {
  QImage img(10, 100, QImage::Format_RGB32);
  QPainter p(&img);
  platform::FillGradient(p, img.rect(), Qt::white, QColor(0, 0, 128));
  p.end();
  EXPECT_EQ(img.pixelColor(5, 0), QColor(Qt::white));
  // The last row is pinned to (3, 3, 130), not the end colour, which fixes the fill's steps and
  // rounding.
  EXPECT_EQ(img.pixelColor(5, 99), QColor(3, 3, 130));
}

TEST(Drawing, TiledImageRepeatsThePictureAndIgnoresAnEmptyOne) {
  QImage tile(3, 2, QImage::Format_RGB32);
  tile.fill(Qt::red);
  tile.setPixelColor(0, 0, Qt::blue);
  const QImage out = platform::TiledImage(7, 5, tile);
  // The blue pixel at (0, 0) of the 3×2 tile repeats every 3 columns and every 2 rows, so it
  // reappears at (3, 2) and (6, 4).
  EXPECT_EQ(out.pixelColor(3, 2), QColor(Qt::blue));
  EXPECT_EQ(out.pixelColor(6, 4), QColor(Qt::blue));
  EXPECT_EQ(out.pixelColor(4, 3), QColor(Qt::red));
  const QImage none = platform::TiledImage(7, 5, QImage());
  // With an empty tile, nothing is painted over the output.
  EXPECT_EQ(none.pixelColor(3, 3), QColor(Qt::black));
}

TEST(Services, SoundWithoutAFileOrDeviceIsHarmless) {
  auto sound = platform::MakeSoundPlayer(QStringLiteral("/nonexistent/"));
  sound->PlayEngineSound(false);
  // Both calls must return without a sound file or device.
  sound->PlayEngineSound(true);
  SUCCEED();
}

TEST(Services, ProcessorSpeedIsAPlausibleClock) {
  const int mhz = platform::ProcessorSpeed();
#if defined(__x86_64__) || defined(__i386__)
  EXPECT_GT(mhz, 100);
  EXPECT_LT(mhz, 20000);
#else
  EXPECT_EQ(mhz, 0);
#endif
}

TEST(Services, QtDisplayOffersNoSwitch) {
  platform::QtDisplayService display;
  const auto modes = display.Modes();
  ASSERT_EQ(modes.size(), 1u);
  EXPECT_EQ(modes[0], display.Current());
  // The single mode is the current one, and any change is refused.
  EXPECT_FALSE(display.Change({1024, 768, 16}));
}

// Qt's standard buttons in the run's language; Castilian where Qt has no catalogue of its own.
TEST(QtTranslations, StandardButtonsFollowTheRunsLanguage) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // The test is skipped when Qt's Spanish catalogue is absent, since every case falls back to it.
  if (!QFileInfo::exists(folder + QStringLiteral("/qtbase_es.qm")))
    GTEST_SKIP() << "Qt's translations (qt6-translations-l10n) are not installed";
  const QLocale locale;
  struct Case {
    int language;
    const char* code;
    const char* yes;
  } cases[] = {{0, "es", "&Sí"}, {1, "ca", "&Sí"}, {3, "es", "&Sí"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    // Takes a list of the translators already installed, so that only those added by this case are
    // removed and each case starts alike.
    const auto before = QCoreApplication::instance()->findChildren<QTranslator*>();
    EXPECT_EQ(platform::InstallQtTranslations(c.language), QString::fromLatin1(c.code));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString::fromUtf8(c.yes));
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>())
      if (!before.contains(t)) {
        QCoreApplication::removeTranslator(t);
        delete t;
      }
  }
  // Galician: Qt's own catalogue when it carries the standard buttons, Castilian otherwise.
  const QString gl = platform::InstallQtTranslations(2);
  EXPECT_TRUE(gl == QStringLiteral("gl") || gl == QStringLiteral("es")) << gl.toStdString();
  EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
  for (QTranslator* t : QCoreApplication::instance()->findChildren<QTranslator*>()) {
    QCoreApplication::removeTranslator(t);
    delete t;
  }
  // Puts back the default locale captured at the start, for the tests that follow.
  QLocale::setDefault(locale);
  // No catalogue at all: nothing installed, nothing broken.
  EXPECT_EQ(platform::InstallQtTranslations(1, QStringLiteral("/nonexistent")), QString());
}
