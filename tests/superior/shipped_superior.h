// The Grado Superior screen on the shipped data folder, with the tables the screens created before
// it load (the degree screen's FP and centre files, the Grado Medio tables of the ESO screen) and
// the statistics screen beside it.
#pragma once

#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "catalog/settings.h"
#include "estadistica/estadisticas.h"
#include "hintU/mon_hint.h"
#include "principal/app_context.h"
#include "platform/sheet_printer.h"
#include "superior/form8.h"
#include "widgets/community_choice_panel.h"
#include "widgets/map_view.h"
#include "support/fake_platform.h"

struct PrintedSheet {
  std::string title;
  std::vector<std::string> lines;
  std::vector<int> bold;
};

struct ShippedSuperior {
  explicit ShippedSuperior(const CommandLine& args) {
    store = std::make_unique<catalog::SettingsStore>(settings.path() + QStringLiteral("/s.ini"));
    InitSharedData(data, args, QStringLiteral(CAMINAL_BINARY_DIR), *store);
    const std::string folder = data.dataRoot + data.languageFolder;
    catalog::LoadLanguageFiles(data.readers, folder, data.university);
    catalog::LoadRootFiles(data.readers, data.dataRoot, data.university);
    catalog::LoadFpMediumLanguageFiles(data.readers, folder, data.fpMedium);
    catalog::LoadFpMediumRootFiles(data.readers, data.dataRoot, data.university.centreCounts, data.fpMedium);
    ctx = std::make_unique<AppContext>(AppContext{data, nav, reporter, display, sound, *store, hints});
    menu = std::make_unique<QWidget>();
    nav.Register(ScreenId::MainMenu, menu.get());
    TEstadisticas::Hooks chartHooks;
    chartHooks.openUrl = [](const QString&) { return true; };
    charts = std::make_unique<TEstadisticas>(*ctx, chartHooks);
    nav.Register(ScreenId::Statistics, charts.get());
    TForm8::Hooks hooks;
    hooks.print = [this](catalog::PrintLines& lines, int n, catalog::BoldLines& bold) {
      PrintedSheet p;
      p.title = lines[0];
      for (int k = 1; k <= n; ++k) p.lines.push_back(lines[k]);
      for (int k = 1; k <= n; ++k)
        if (bold.Contains(k)) p.bold.push_back(k);
      printed.push_back(p);
      if (!pdf.isEmpty()) {
        const platform::SheetHeader header{data.Text(175), data.splashPicture.Get()};
        platform::PrintSheetColumnsToPdf(pdf, header, lines, n, true, bold);
      }
      bold.Clear();
      return true;
    };
    hooks.openUrl = [this](const QString& url) {
      opened.push_back(url);
      return true;
    };
    hooks.confirmExit = [] { return false; };
    form = std::make_unique<TForm8>(*ctx, hooks);
    nav.Register(ScreenId::GradoSuperior, form.get());
  }

  // The row of a list whose text starts with `text` (-1 when none).
  static int RowOf(QListWidget* list, const QString& text) {
    for (int r = 0; r < list->count(); ++r)
      if (list->item(r)->text().startsWith(text)) return r;
    return -1;
  }

  QTemporaryDir settings;
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  Navigator nav{data};
  std::unique_ptr<catalog::SettingsStore> store;
  FakeDisplay display;
  SilentSound sound;
  HintManager hints;
  std::unique_ptr<AppContext> ctx;
  std::unique_ptr<QWidget> menu;
  std::unique_ptr<TEstadisticas> charts;
  std::unique_ptr<TForm8> form;
  std::vector<PrintedSheet> printed;
  std::vector<QString> opened;
  QString pdf;
};

inline bool ShippedData() { return QFileInfo::exists(QStringLiteral(CAMINAL_DATA_DIR "datluggsphp")); }
