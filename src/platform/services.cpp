#include "platform/services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLockFile>
#include <QTranslator>
#include <QPainter>
#include <QScreen>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <cmath>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#define CAMINAL_HAS_TSC 1
#endif

#include "catalog/colour_math.h"

namespace platform {

struct SingleInstance::Impl {
  explicit Impl(const QString& p) : path(p), lock(p) {}
  QString path;
  QLockFile lock;
};

SingleInstance::SingleInstance(const QString& name, const QString& folder) {
  QString dir = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder;
  if (dir.isEmpty()) dir = QDir::tempPath();
  impl_ = std::make_unique<Impl>(dir + QLatin1Char('/') + name + QStringLiteral(".lock"));
  // A lock whose owner process is gone is stale at once; a live owner keeps it forever.
  impl_->lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Outcome SingleInstance::TryAcquire() {
  if (impl_->lock.tryLock(0)) return Outcome::Acquired;
  return impl_->lock.error() == QLockFile::LockFailedError ? Outcome::AlreadyRunning : Outcome::Failed;
}

QString SingleInstance::LockPath() const { return impl_->path; }

catalog::DisplayMode QtDisplayService::Current() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {1024, 768, 32};
  return {screen->size().width(), screen->size().height(), screen->depth()};
}

std::vector<catalog::DisplayMode> QtDisplayService::Modes() const { return {Current()}; }

bool QtDisplayService::Change(const catalog::DisplayMode&) { return false; }

void QtDisplayService::Restore() {}

QString InstallQtTranslations(int languageIndex, const QString& folder) {
  static const char* const kCodes[] = {"es", "ca", "gl", "eu"};
  const QString dir = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
  QStringList candidates;
  if (languageIndex >= 0 && languageIndex < 4) candidates << QString::fromLatin1(kCodes[languageIndex]);
  if (!candidates.contains(QStringLiteral("es"))) candidates << QStringLiteral("es");
  for (const QString& code : candidates) {
    // "qt_xx" gathers the modules' catalogues; a language with a base catalogue only has "qtbase_xx".
    for (const QString& name : {QStringLiteral("qt_") + code, QStringLiteral("qtbase_") + code}) {
      auto translator = std::make_unique<QTranslator>(qApp);
      if (!translator->load(name, dir) || translator->isEmpty()) continue;
      // The catalogue must carry the standard buttons, or the dialogs would stay half in English.
      if (translator->translate("QPlatformTheme", "&Yes").isEmpty()) continue;
      QCoreApplication::installTranslator(translator.release());
      QLocale::setDefault(QLocale(code));
      return code;
    }
  }
  return {};
}

bool ShellOpen(const QString& target) {
  const QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(target) : QUrl::fromUserInput(target);
  return QDesktopServices::openUrl(url);
}

namespace {

// Plays the sound file with the desktop's command-line player (PipeWire, PulseAudio or ALSA),
// started detached so the program never waits for it. Without a player, a sound file or an audio
// device nothing is heard and nothing else happens.
class CommandSoundPlayer : public SoundPlayer {
 public:
  explicit CommandSoundPlayer(const QString& dataRoot) : dataRoot_(dataRoot) {}
  void PlayEngineSound(bool on) override {
    if (!on) return;
    // Looked up in the current folder first, then beside the program and in the data folder.
    const QStringList places = {QDir::currentPath() + QStringLiteral("/motor.wav"),
                                QCoreApplication::applicationDirPath() + QStringLiteral("/motor.wav"),
                                dataRoot_ + QStringLiteral("motor.wav")};
    QString file;
    for (const auto& p : places)
      if (QFileInfo::exists(p)) {
        file = p;
        break;
      }
    if (file.isEmpty()) return;
    for (const char* player : {"pw-play", "paplay", "aplay"}) {
      const QString exe = QStandardPaths::findExecutable(QString::fromLatin1(player));
      if (exe.isEmpty()) continue;
      QStringList args;
      if (QLatin1String(player) == QLatin1String("aplay")) args << QStringLiteral("-q");
      args << file;
      QProcess::startDetached(exe, args);
      return;
    }
  }

 private:
  QString dataRoot_;
};

}  // namespace

std::unique_ptr<SoundPlayer> MakeSoundPlayer(const QString& dataRoot) {
  return std::make_unique<CommandSoundPlayer>(dataRoot);
}

int ProcessorSpeed() {
#ifdef CAMINAL_HAS_TSC
  // 50 ms is enough for a whole-megahertz figure; the counter ticks at the nominal clock.
  QElapsedTimer timer;
  timer.start();
  const unsigned long long start = __rdtsc();
  while (timer.nsecsElapsed() < 50'000'000) {
  }
  const unsigned long long ticks = __rdtsc() - start;
  const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  return static_cast<int>(std::lround(static_cast<double>(ticks) / seconds / 1e6));
#else
  return 0;
#endif
}

void TilePicture(QPainter& painter, int width, int height, const QImage& picture) {
  for (const auto& p : catalog::TilePositions(width, height, picture.width(), picture.height()))
    painter.drawImage(p.x, p.y, picture);
}

QImage TiledImage(int width, int height, const QImage& picture) {
  QImage out(width, height, QImage::Format_RGB32);
  out.fill(Qt::black);
  QPainter painter(&out);
  TilePicture(painter, width, height, picture);
  return out;
}

void FillGradient(QPainter& painter, const QRect& rect, const QColor& top, const QColor& bottom) {
  const int h = rect.bottom() + 1 - rect.top();
  const catalog::Rgb t{top.red(), top.green(), top.blue()};
  const catalog::Rgb b{bottom.red(), bottom.green(), bottom.blue()};
  painter.save();
  for (int i = 0; i < h; ++i) {
    const auto c = catalog::GradientRow(t, b, i, h);
    painter.setPen(QColor(c.r, c.g, c.b));
    painter.drawLine(rect.left(), rect.top() + i, rect.right(), rect.top() + i);
  }
  painter.restore();
}

}  // namespace platform
