// Replacements for the operating-system services the program relies on. Each has a Qt
// implementation for the program and can be replaced by a fake in tests.
#pragma once

#include <QImage>
#include <QString>
#include <memory>

#include "catalog/display_switch.h"

class QPainter;
class QRect;
class QColor;

namespace platform {

// Refuses a second running copy. The lock is released when the process ends, and a lock left by a
// crashed copy is taken over. The lock file lives in the user's runtime folder unless a folder is
// given.
class SingleInstance {
 public:
  enum class Outcome { Acquired, AlreadyRunning, Failed };

  explicit SingleInstance(const QString& name, const QString& folder = {});
  ~SingleInstance();
  // AlreadyRunning only when another live copy holds the lock; Failed when the lock file cannot be
  // made at all (the folder is missing or not writable).
  Outcome TryAcquire();
  bool Acquire() { return TryAcquire() == Outcome::Acquired; }
  QString LockPath() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Display modes through Qt: the current mode of the primary screen. Qt cannot switch modes, so no
// other mode is listed and nothing ever changes.
class QtDisplayService : public catalog::DisplayService {
 public:
  catalog::DisplayMode Current() const override;
  std::vector<catalog::DisplayMode> Modes() const override;
  bool Change(const catalog::DisplayMode& mode) override;
  void Restore() override;
};

// Qt's own texts (standard buttons, the print, save and page dialogs) in the run's language (0
// Castilian, 1 Catalan/Valencian, 2 Galician, 3 Basque), falling back to Castilian where Qt has no
// translation. Returns the code of the language installed ("es", "ca", "gl"), empty when Qt's
// translations are not installed at all (the dialogs then stay as Qt writes them).
QString InstallQtTranslations(int languageIndex, const QString& folder = {});

// Opens a document, a web page or a program with the desktop's default handler.
bool ShellOpen(const QString& target);

// The assistant's engine sound ("motor.wav"), played without waiting for it to end; silent where
// no player or audio device exists.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  virtual void PlayEngineSound(bool on) = 0;
};
std::unique_ptr<SoundPlayer> MakeSoundPlayer(const QString& dataRoot);

// Processor clock in whole megahertz, measured with the time-stamp counter over a short window;
// 0 where the processor has no such counter.
int ProcessorSpeed();

// Draws the picture repeatedly from (0, 0) over an area of the given size; an empty picture draws
// nothing.
void TilePicture(QPainter& painter, int width, int height, const QImage& picture);
QImage TiledImage(int width, int height, const QImage& picture);

// Vertical gradient, one line per row, with the exact rounding of the gradient rows.
void FillGradient(QPainter& painter, const QRect& rect, const QColor& top, const QColor& bottom);

}  // namespace platform
