// Everything the screens share for the whole run: paths, start-up flags, settings, the text
// table, the shared pictures, the region grids, the information tables and the small pieces of
// shared screen state. One object, owned by main and passed by reference.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <array>
#include <string>

#include "catalog/fp_medium_data.h"
#include "catalog/fp_places.h"
#include "catalog/lazy_picture.h"
#include "catalog/map_regions.h"
#include "catalog/readers.h"
#include "catalog/region_grid.h"
#include "catalog/reporter.h"
#include "catalog/settings.h"
#include "catalog/sheet_layout.h"
#include "catalog/tables.h"
#include "catalog/text_table.h"
#include "catalog/university_data.h"
#include "certifiU/certificate_data.h"

struct SharedPalette {
  QColor sky{0, 169, 251};
  QColor maroon{128, 0, 0};
  QColor sage{192, 220, 206};
  QColor sand{255, 239, 206};
  QColor lime{216, 249, 153};
  QColor cream{255, 255, 225};
  QColor navy{0, 0, 128};
  QColor peach{249, 209, 183};
  QColor headingRed{231, 90, 94};
  QColor red{255, 0, 0};
  QColor white{255, 255, 255};
  QColor blue{0, 0, 255};
  QColor paleYellow{255, 255, 204};
};

class SharedData {
 public:
  explicit SharedData(catalog::Reporter& reporter) : reporter(reporter), readers(reporter, abortStart) {}
  SharedData(const SharedData&) = delete;
  SharedData& operator=(const SharedData&) = delete;

  std::string RootPath(const std::string& name) const { return dataRoot + name; }
  std::string LanguagePath(const std::string& name) const { return dataRoot + languageFolder + name; }
  QString Text(int line) const { return texts.Line(line); }

  catalog::Reporter& reporter;

  // Paths (each folder with a trailing separator; paths are plain concatenations).
  std::string exeFolder;
  std::string dataRoot;
  std::string languageFolder = "cas/";

  // Start-up and run flags.
  bool abortStart = false;
  bool animationOn = false;
  bool animatedMenuActive = false;
  bool displaySwitched = false;
  bool nonCastilian = false;
  bool inAssistant = false;
  bool readOnlyMedium = false;
  int fontSizeAdjust = 0;

  // Settings as stored, and the run's language.
  catalog::Settings settings;

  catalog::TextTable textTable;
  catalog::ScreenTexts texts;
  SharedPalette palette;

  // Shared pictures: checked at start-up, decoded when a screen first draws them.
  catalog::LazyPicture splashPicture, menuTile, helicopterPicture, floorTile, sideFrameLeft, sideFrameRight, topFrame;
  catalog::LazyPicture mapa, mapac, mapam;

  catalog::RegionGrids regions;
  catalog::FixedTable informa;
  catalog::FixedTable materias;
  int informaCount = 0;
  int materiasCount = 0;

  // Shared screen state.
  int hoverLabelWidth = 115;
  int currentRegion = 1;
  int blinkCounter = 0;
  int selectionCounter = 0;
  int helpTick = 0;
  std::array<bool, 20> starHighlight{};  // index 1..19
  int pulseX = 0;
  int pulseY = 0;
  // currentRegion, the highlight flags and the pulse counters, as the map code takes them.
  catalog::MapState mapState{currentRegion, starHighlight, pulseX, pulseY};

  // The result-sheet buffers and the bold-line list.
  catalog::SheetBuffers sheets;

  // The university, FP-catalogue and questionnaire tables the degree screen loads when it is
  // created; later screens read them here.
  catalog::UniversityData university;

  // The Grado Medio tables and the GM questionnaire statements the ESO itineraries screen loads
  // when it is created; the Grado Medio screen reads them here.
  catalog::FpMediumData fpMedium;

  // The comarcas of Catalonia, the areas of Madrid and the area codes of their centres, and the FP
  // Básica tables: loaded once, by the first FP screen created that needs them
  // (catalog::LoadFpGeography, catalog::LoadFpBasicFiles).
  catalog::FpGeography fpGeography;
  catalog::FpBasicData fpBasic;
  // The FP tables as the place searches take them.
  catalog::FpTables FpSearchTables() const { return {university, fpMedium, fpBasic, fpGeography}; }

  // The questionnaires' sheet heading (name + "  -  4.º de ESO", 45 characters, Windows-1252);
  // empty until asked. The professions screen clears it.
  std::string studentHeader;
  // Set when the Grado Medio screen is shown to run its questionnaire at once.
  bool startGMQuestionnaire = false;

  // The professional certificates tables the certificates screen loads when it is created; the
  // catalogue of titles reads them here.
  certifi::CertificateData certificates;

  catalog::Readers readers;

  static constexpr const char* kSpriteFile = "segdxg1.DXG";
  static constexpr const char* kVectorFile = "vector.DXG";
};

// The command line: argument 1 "A", "S" or "N"; argument 2 a language index.
struct CommandLine {
  QString first;
  QString second;
};

// Start-up of the shared data, in its fixed order: settings, command line, text table, animation
// feasibility, pictures, region grids, information tables. Failures set abortStart.
void InitSharedData(SharedData& data, const CommandLine& args, const QString& exeFolder,
                    const catalog::SettingsStore& store);

// Whether both animation files are in the data folder.
bool AnimationFilesPresent(const SharedData& data);
