// The Grado Medio screen on the shipped data folder in one language, after the tables the degree
// and ESO screens load when they are created. Sheets go to PDF files instead of a printer.
#pragma once

#include <QTemporaryDir>
#include <memory>

#include "catalog/settings.h"
#include "itinerarios/eso_questionnaire.h"
#include "medio/form3.h"
#include "platform/sheet_printer.h"
#include "principal/app_context.h"
#include "support/fake_platform.h"

struct PrintedSheet {
  std::string title;
  std::vector<std::string> lines;
  std::vector<int> bold;
  bool columns = false;
  QString pdf;
};

// Members are built in declaration order before this body runs, so the temporary folders,
// reporter, data and navigator exist before the settings store, the loaded files, the context and
// the form that use them.
struct ShippedMedio {
  explicit ShippedMedio(const CommandLine& args = {}) {
    // The settings file sits in a fresh temporary folder, so each fixture starts from empty
    // settings.
    store = std::make_unique<catalog::SettingsStore>(settings.path() + QStringLiteral("/s.ini"));
    InitSharedData(data, args, QStringLiteral(CAMINAL_BINARY_DIR), *store);
    const std::string folder = data.dataRoot + data.languageFolder;
    catalog::LoadLanguageFiles(data.readers, folder, data.university);
    catalog::LoadRootFiles(data.readers, data.dataRoot, data.university);
    itinerarios::LoadEsoFiles(data.readers, folder, data.dataRoot, data.university.centreCounts, *esoFiles,
                              data.fpMedium);
    ctx = std::make_unique<AppContext>(AppContext{data, nav, reporter, display, sound, *store, hints});
    nav.Register(ScreenId::MainMenu, &menu);
    TForm3::Hooks hooks;
    hooks.print = [this](catalog::PrintLines& lines, int n, bool columns, catalog::BoldLines& bold) {
      PrintedSheet p;
      p.title = lines[0];
      for (int k = 1; k <= n; ++k) p.lines.push_back(lines[k]);
      for (int k = 1; k <= n; ++k)
        if (bold.Contains(k)) p.bold.push_back(k);
      p.columns = columns;
      // The number is taken before push_back, so the first sheet goes to sheet1.pdf and the second
      // to sheet2.pdf.
      p.pdf = pdfDir.filePath(QStringLiteral("sheet%1.pdf").arg(printed.size() + 1));
      printed.push_back(p);
      const platform::SheetHeader header{data.Text(175), data.splashPicture.Get()};
      // The hook returns whatever the PDF call returns, with the column or plain layout picked by
      // the form's flag.
      return columns ? platform::PrintSheetColumnsToPdf(p.pdf, header, lines, n, true, bold)
                     : platform::PrintSheetToPdf(p.pdf, header, lines, n, true, 10, bold);
    };
    // Each call counts and takes the front name; an empty queue answers no. With names {"", "  ",
    // "X"}, three calls are made before a name is accepted.
    hooks.askName = [this](const QString&) -> std::optional<QString> {
      ++nameAsked;
      if (names.empty()) return std::nullopt;
      QString n = names.front();
      names.erase(names.begin());
      return n;
    };
    // The exit question is always answered no.
    hooks.confirmExit = [] { return false; };
    hooks.beep = [this] { ++beeps; };
    // The form is created last because it needs the finished context and hooks.
    form = std::make_unique<TForm3>(*ctx, hooks);
    nav.Register(ScreenId::GradoMedio, form.get());
  }

  QTemporaryDir settings;
  // Both folders are deleted with the fixture.
  QTemporaryDir pdfDir;
  catalog::RecordingReporter reporter;
  // The data takes the reporter, so the reporter must be declared above it.
  SharedData data{reporter};
  Navigator nav{data};
  FakeDisplay display;
  SilentSound sound;
  HintManager hints;
  QWidget menu;
  std::unique_ptr<catalog::SettingsStore> store;
  // Allocated at its declaration because the constructor body dereferences it before creating
  // anything else.
  std::unique_ptr<itinerarios::EsoFiles> esoFiles = std::make_unique<itinerarios::EsoFiles>();
  std::unique_ptr<AppContext> ctx;
  std::unique_ptr<TForm3> form;
  std::vector<PrintedSheet> printed;
  std::vector<QString> names;
  int nameAsked = 0;
  int beeps = 0;
};
