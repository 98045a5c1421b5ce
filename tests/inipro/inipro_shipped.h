// The FP Básica screen on the shipped data folder in one language, after the tables the screens
// created before it load (the degree screen's centre lists and families, the Grado Medio tables).
// Sheets go to PDF files instead of a printer.
#pragma once

#include <QTemporaryDir>
#include <memory>

#include "catalog/settings.h"
#include "hintU/mon_hint.h"
#include "inipro/fini_pro.h"
#include "platform/sheet_printer.h"
#include "principal/app_context.h"
#include "support/fake_platform.h"

struct PrintedBasicaSheet {
  std::string title;
  std::vector<std::string> lines;
  std::vector<int> bold;
  QString pdf;
};

struct ShippedBasica {
  explicit ShippedBasica(const CommandLine& args = {}) {
    store = std::make_unique<catalog::SettingsStore>(settings.path() + QStringLiteral("/s.ini"));
    InitSharedData(data, args, QStringLiteral(CAMINAL_BINARY_DIR), *store);
    const std::string folder = data.dataRoot + data.languageFolder;
    catalog::LoadLanguageFiles(data.readers, folder, data.university);
    catalog::LoadRootFiles(data.readers, data.dataRoot, data.university);
    catalog::LoadFpMediumLanguageFiles(data.readers, folder, data.fpMedium);
    catalog::LoadFpMediumRootFiles(data.readers, data.dataRoot, data.university.centreCounts, data.fpMedium);
    catalog::LoadFpGeography(data.readers, data.dataRoot, data.university, data.fpGeography);
    ctx = std::make_unique<AppContext>(AppContext{data, nav, reporter, display, sound, *store, hints});
    nav.Register(ScreenId::MainMenu, &menu);
    nav.Register(ScreenId::Catalogue, &catalogue);
    TFIniPro::Hooks hooks;
    hooks.print = [this](catalog::PrintLines& lines, int n, catalog::BoldLines& bold) {
      PrintedBasicaSheet p;
      p.title = lines[0];
      for (int k = 1; k <= n; ++k) p.lines.push_back(lines[k]);
      for (int k = 1; k <= n; ++k)
        if (bold.Contains(k)) p.bold.push_back(k);
      p.pdf = pdfDir.filePath(QStringLiteral("basica%1.pdf").arg(printed.size() + 1));
      printed.push_back(p);
      const platform::SheetHeader header{data.Text(175), data.splashPicture.Get()};
      return platform::PrintSheetToPdf(p.pdf, header, lines, n, true, 10, bold);
    };
    hooks.beep = [this] { ++beeps; };
    form = std::make_unique<TFIniPro>(*ctx, hooks);
    nav.Register(ScreenId::FpBasica, form.get());
  }

  QTemporaryDir settings;
  QTemporaryDir pdfDir;
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  Navigator nav{data};
  FakeDisplay display;
  SilentSound sound;
  HintManager hints;
  QWidget menu;
  QWidget catalogue;  // stands for the catalogue of titles, which opens Básica titles
  std::unique_ptr<catalog::SettingsStore> store;
  std::unique_ptr<AppContext> ctx;
  std::unique_ptr<TFIniPro> form;
  std::vector<PrintedBasicaSheet> printed;
  int beeps = 0;
};
