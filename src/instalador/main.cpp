// instalador: installs the guidance program into a folder the user chooses. Everything it installs
// travels as a ZIP archive appended to this executable.
//
//   instalador                          the window
//   instalador --desatendido [--carpeta DIR]
//                                       installs into DIR (or the proposed folder) without asking,
//                                       writes the closing message to standard output; exit code 0
//                                       when installed, 1 otherwise
#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QTranslator>
#include <QStandardPaths>
#include <cstdio>

#include "instalador/fm_main.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Instala el Caminal"));
  // The installer speaks Castilian: so do the standard buttons and dialogs, where Qt's own
  // translations are installed.
  QTranslator qtTexts;
  if (qtTexts.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&qtTexts);

  QCommandLineParser parser;
  const QCommandLineOption unattended(QStringLiteral("desatendido"), QStringLiteral("Instala sin preguntar."));
  const QCommandLineOption folder(QStringLiteral("carpeta"), QStringLiteral("Carpeta de instalación."),
                                  QStringLiteral("carpeta"));
  parser.addOption(unattended);
  parser.addOption(folder);
  parser.addHelpOption();
  parser.process(app);

  const QString self = QApplication::applicationFilePath();
  const auto span = instalador::FindAppendedArchive(self);
  if (!span) {
    const QString text = QStringLiteral("Este instalador no contiene el programa (el archivo está incompleto o dañado).");
    if (parser.isSet(unattended)) {
      std::fprintf(stderr, "%s\n", qPrintable(text));
    } else {
      instalador::StandardDialogs().error(nullptr, text);
    }
    return 1;
  }

  instalador::InstallerSetup setup;
  setup.archivePath = self;
  setup.span = span;
  setup.places = instalador::StandardShortcutPlaces();
  setup.documentsFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);

  if (parser.isSet(unattended)) {
    const QString target = parser.isSet(folder) ? parser.value(folder) : instalador::ProposedFolder(setup.documentsFolder);
    const auto outcome = instalador::Install(target, setup.archivePath, setup.span, setup.places);
    if (outcome.kind != instalador::InstallOutcome::Done) {
      std::fprintf(stderr, "%s\n", qPrintable(outcome.message));
      return 1;
    }
    std::fprintf(stdout, "%s", qPrintable(outcome.message));
    return 0;
  }

  setup.dialogs = instalador::StandardDialogs();
  instalador::TfmMain window(setup);
  if (parser.isSet(folder)) window.EditFiche()->setText(parser.value(folder));
  window.show();
  return QApplication::exec();
}
