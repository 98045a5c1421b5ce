#include "principal/shared_data.h"

#include "principal/data_update.h"

#include <QFileInfo>

#include "catalog/cp1252.h"

namespace {

void ApplyCommandLine(SharedData& data, const CommandLine& args) {
  if (args.first.isEmpty()) return;  // the second argument counts only after a first one
  if (args.first == QLatin1String("A")) data.reporter.Message(QStringLiteral("Programa Caminal actualizado"));
  else if (args.first == QLatin1String("S")) data.animationOn = true;
  else if (args.first == QLatin1String("N")) data.animationOn = false;

  if (args.second.isEmpty()) return;
  static const char* const kFolders[] = {"cas/", "catVal/", "galego/", "euskera/"};
  for (int i = 0; i < 4; ++i)
    if (args.second == QString::number(i)) data.languageFolder = kFolders[i];
  bool ok = false;
  const int value = args.second.toInt(&ok);
  if (!ok) {
    data.reporter.Error(QStringLiteral("El segundo argumento («%1») no es un número de idioma (0 a 3); "
                                       "se usa el idioma guardado.")
                            .arg(args.second));
    return;
  }
  data.nonCastilian = value > 0;
}

// Checks a shared picture's header; a missing or unreadable file leaves it empty and returns false.
// Its pixels are decoded when a screen first draws it.
bool OpenPicture(SharedData& data, const char* name, catalog::LazyPicture& into) {
  return into.Open(QString::fromStdString(data.RootPath(name)), data.reporter);
}

}  // namespace

bool AnimationFilesPresent(const SharedData& data) {
  return QFileInfo::exists(QString::fromStdString(data.RootPath(SharedData::kSpriteFile))) &&
         QFileInfo::exists(QString::fromStdString(data.RootPath(SharedData::kVectorFile)));
}

void InitSharedData(SharedData& data, const CommandLine& args, const QString& exeFolder,
                    const catalog::SettingsStore& store) {
  // 1-3: tables are allocated with the object; flags and paths.
  data.abortStart = false;
  data.exeFolder = exeFolder.toStdString();
  if (data.exeFolder.empty() || data.exeFolder.back() != '/') data.exeFolder += '/';
  data.dataRoot = data.exeFolder + "caminal18_19/";
  // A program installed where it cannot write keeps its data updates in the user's own folder.
  if (!update::FolderWritable(exeFolder))
    data.dataRoot = update::PreferredDataRoot(QString::fromStdString(data.dataRoot), update::UserDataRoot()).toStdString();

  // 4: settings. On a read-only medium the record files are opened for reading only; this
  // program opens every data file read-only anyway, so the flag is only remembered.
  data.readOnlyMedium = !store.CanReadWrite();
  data.settings = store.Read();
  data.languageFolder = catalog::LanguageFolderFor(data.settings.languageIndex);
  data.nonCastilian = data.settings.languageIndex != 0;
  data.animationOn = data.settings.animation;

  // 5-6: command line.
  ApplyCommandLine(data, args);
  if (data.abortStart) return;

  // 7: the language's text table.
  if (!data.textTable.Read(data.LanguagePath("textos"), data.reporter, data.abortStart)) return;
  if (data.textTable.Count() < catalog::HighestShownLine()) {
    // Cut short: the captions past its end would be blank.
    data.reporter.Message(catalog::MissingFileMessage(QStringLiteral("%1: tiene %2 líneas y hacen falta %3")
                                                          .arg(QString::fromStdString(data.LanguagePath("textos")))
                                                          .arg(data.textTable.Count())
                                                          .arg(catalog::HighestShownLine())));
    data.abortStart = true;
    return;
  }
  data.texts.Fill(data.textTable);

  // 8: screen flags.
  data.animatedMenuActive = false;
  data.inAssistant = false;

  // 9: the animated menu needs both of its graphics files; its drawing layer is part of the
  // program, so there is no separate graphics library version to check.
  if (!AnimationFilesPresent(data)) data.animationOn = false;

  // 10: shared screen counters.
  data.hoverLabelWidth = 115;
  data.currentRegion = 1;
  data.blinkCounter = 0;
  data.selectionCounter = 0;

  // 11: shared pictures, in order; a missing one sets abortStart and loading goes on.
  struct Picture {
    const char* file;
    catalog::LazyPicture* into;
    bool map;
  };
  const Picture pictures[] = {
      {"chica.bmp", &data.splashPicture, false}, {"parte", &data.menuTile, false},
      {"heli.bmp", &data.helicopterPicture, false}, {"mapa", &data.mapa, true},
      {"mapac", &data.mapac, true},              {"mapam", &data.mapam, true},
      {"suelo", &data.floorTile, false},         {"marco", &data.sideFrameRight, false},
      {"marco", &data.sideFrameLeft, false},     {"marcoar", &data.topFrame, false},
  };
  // A map says "Faltan ficheros"; any other picture names its file, so that a start that stops for
  // it is never a silent one.
  for (const auto& p : pictures) {
    if (OpenPicture(data, p.file, *p.into)) continue;
    data.reporter.Message(p.map ? QStringLiteral("Faltan ficheros")
                                : catalog::MissingFileMessage(QString::fromStdString(data.RootPath(p.file))));
    data.abortStart = true;
  }
  // Both side bands are the same file: decoded once for both.
  if (!data.sideFrameLeft.IsNull() && !data.sideFrameRight.IsNull()) data.sideFrameLeft = data.sideFrameRight;

  // 13: region grids.
  const std::string grid = data.RootPath("puntos3");
  if (!QFileInfo::exists(QString::fromStdString(grid))) {
    data.reporter.Message(QStringLiteral("Faltan ficheros"));
    data.abortStart = true;
    return;
  }
  if (auto problem = catalog::BuildRegionGrids(grid, data.regions)) {
    data.reporter.Error(*problem);
    data.abortStart = true;
    return;
  }

  // 14-15: the fixed-width information tables.
  if (auto n = data.readers.ReadFixedTable(data.LanguagePath("informa_l"), data.informa, 60)) {
    data.informaCount = *n;
    data.readers.RequireContent(data.LanguagePath("informa_l"), data.informa, 0, *n);
  }
  if (auto n = data.readers.ReadFixedTable(data.LanguagePath("materias_l"), data.materias, 60)) {
    data.materiasCount = *n;
    data.readers.RequireContent(data.LanguagePath("materias_l"), data.materias, 0, *n);
  }
}
