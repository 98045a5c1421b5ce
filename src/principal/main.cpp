// CaminalWindows18_19: start-up, the screens in their fixed order, and the message loop.
#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <memory>

#include "bienvenidaU/bienvenida.h"
#include "catalog/settings.h"
#include "hintU/mon_hint.h"
#include "platform/quit_after_paint.h"
#include "platform/screen_scale.h"
#include "platform/services.h"
#include "principal/app_context.h"
#include "principal/form_order.h"
#include "principal/message_reporter.h"
#include "principal/navigator.h"
#include "principal/shared_data.h"

int main(int argc, char** argv) {
  // The screens are drawn for 1024 x 768: on a larger display the whole program is enlarged (the
  // "Tamaño" setting), which Qt must know before the application exists.
  const QString settingsPath = qEnvironmentVariableIsSet("CAMINAL_SETTINGS_FILE")
                                   ? qEnvironmentVariable("CAMINAL_SETTINGS_FILE")
                                   : catalog::SettingsStore::DefaultPath();
  const catalog::SettingsStore store(settingsPath);
  platform::PrepareScreenScale(argc, argv, store.Read().sizePercent);
  QApplication app(argc, argv);
  platform::RestoreScaleEnvironment();
  Q_INIT_RESOURCE(images);  // pictures compiled into the program's library
  QApplication::setApplicationName(QStringLiteral("caminal18_19"));
  // No display name: Qt would add " — <name>" to every window title the screens set.
  // The icon comes from the desktop's theme when the program was installed from the package, and from
  // the file beside the program when the installer put it in a folder.
  QApplication::setDesktopFileName(QStringLiteral("es.caminal.Caminal1819"));
  QApplication::setWindowIcon(QIcon::fromTheme(
      QStringLiteral("caminal18_19"), QIcon(QApplication::applicationDirPath() + QStringLiteral("/caminal18_19.png"))));

  MessageBoxReporter reporter;
  SharedData data(reporter);

  CommandLine args;
  const QStringList argv_ = QApplication::arguments();
  if (argv_.size() > 1) args.first = argv_[1];
  if (argv_.size() > 2) args.second = argv_[2];
  InitSharedData(data, args, QApplication::applicationDirPath(), store);

  // Qt's dialogs (yes/no, print, save) speak the run's language, as the program's own texts do.
  for (int i = 0; i < 4; ++i)
    if (data.languageFolder == catalog::LanguageFolderFor(i)) platform::InstallQtTranslations(i);

  HintManager hints;

  platform::SingleInstance guard(QStringLiteral("caminal18_19.exe"));
  switch (guard.TryAcquire()) {
    case platform::SingleInstance::Outcome::Acquired:
      break;
    case platform::SingleInstance::Outcome::AlreadyRunning:
      reporter.Message(QStringLiteral("¡¡ El Caminal ya está funcionando !!\n Mira en la barra de tareas..."));
      return 0;
    case platform::SingleInstance::Outcome::Failed:
      // Not a second copy: the lock file cannot be written. The program still runs; the user learns
      // why a second copy would not be refused.
      reporter.Error(QStringLiteral("No se ha podido crear el fichero de bloqueo %1.\n"
                                    "El programa funciona, pero no puede impedir que se abra dos veces.")
                         .arg(guard.LockPath()));
      break;
  }
  if (data.abortStart) return 1;

  // The splash lives until the first screen is up; destroyed then, not just closed, so that its
  // window and drawing buffer are given back before the first screen is drawn.
  auto splash = std::make_unique<TBienvenida>(data);
  splash->show();
  splash->repaint();
  QApplication::processEvents();

  Navigator nav(data);
  platform::QtDisplayService display;
  auto sound = platform::MakeSoundPlayer(QString::fromStdString(data.dataRoot));
  AppContext ctx{data, nav, reporter, display, *sound, store, hints};

  std::vector<std::unique_ptr<QWidget>> screens;
  if (!CreateForms(ctx, splash.get(), screens)) return 1;
  QWidget* first = FirstScreen(ctx);
  if (!first) {
    reporter.Error(QStringLiteral("No hay ninguna pantalla que mostrar."));
    return 1;
  }
  first->show();
  splash.reset();

  // Used by the start-up benchmark: leave as soon as the first screen has been painted once (the
  // same point the benchmark's bare window leaves at). exit(), not quit(): quit() asks every window
  // to close, and a screen that asks "¿Desea terminar?" (or refuses to close) would keep the process
  // waiting.
  if (qEnvironmentVariableIsSet("CAMINAL_QUIT_WHEN_SHOWN")) platform::QuitAfterFirstPaint(*first);
  return QApplication::exec();
}
