// The catalogue of titles on the shipped data folder in one language. `Tables` loads what the
// screens created before the catalogue load (university, Grado Medio, FP Básica and certificate
// tables) for the model alone; `Screens` creates the real screens the catalogue opens (degrees,
// Grado Superior, Grado Medio, certificates) in their creation order, then the catalogue, all
// registered with one navigator (FP Básica too). Sheets go to PDF files instead of a printer.
#pragma once

#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>

#include "catU/catalogue_model.h"
#include "catU/formcat.h"
#include "catalog/settings.h"
#include "certifiU/certifica.h"
#include "grados/degree_lists.h"
#include "grados/form1.h"
#include "inipro/fini_pro.h"
#include "medio/form3.h"
#include "platform/sheet_printer.h"
#include "principal/app_context.h"
#include "superior/form8.h"
#include "support/fake_platform.h"

// True when the certificate file sits in the data folder, either at its root or in the cas folder,
// so tests can skip when the shipped data is absent.
inline bool ShippedCatalogueData() {
  return QFileInfo::exists(QStringLiteral(CAMINAL_DATA_DIR "certificah")) ||
         QFileInfo::exists(QStringLiteral(CAMINAL_DATA_DIR "cas/certificah"));
}

struct CatalogueSheet {
  std::string title;
  std::vector<std::string> lines;
  std::vector<int> bold;
  int fontSize = 0;
};

// Member order matters. settings, reporter and data are built before nav, store and ctx, which
// refer to them. The screens, declared last, are destroyed first, before the context they were
// given.
struct ShippedCatalogue {
  enum Mode { TablesOnly, Screens };

  // The settings store lives in the temporary folder, so runs never share settings. ctx bundles
  // references to data, the navigator, the fakes and that store, so it is created only once the
  // store exists.
  explicit ShippedCatalogue(Mode mode, const CommandLine& args = {}) {
    store = std::make_unique<catalog::SettingsStore>(settings.path() + QStringLiteral("/s.ini"));
    InitSharedData(data, args, QStringLiteral(CAMINAL_BINARY_DIR), *store);
    ctx = std::make_unique<AppContext>(AppContext{data, nav, reporter, display, sound, *store, hints});
    nav.Register(ScreenId::MainMenu, &menu);
    const std::string folder = data.dataRoot + data.languageFolder;
    // Table mode returns before any screen is built. The Grado Medio and FP Básica loaders take
    // university.centreCounts, so the university files are loaded first.
    if (mode == TablesOnly) {
      catalog::LoadLanguageFiles(data.readers, folder, data.university);
      catalog::LoadRootFiles(data.readers, data.dataRoot, data.university);
      catalog::LoadFpMediumLanguageFiles(data.readers, folder, data.fpMedium);
      catalog::LoadFpMediumRootFiles(data.readers, data.dataRoot, data.university.centreCounts, data.fpMedium);
      catalog::LoadFpBasicFiles(data.readers, folder, data.dataRoot, data.university.centreCounts, data.fpBasic);
      certifi::LoadCertificates(data.readers, folder, data.certificates);
      return;
    }
    // Every screen hook here is inert: print returns false without printing, openUrl reports
    // success without opening anything, confirmExit returns false, beep does nothing and askName
    // gives no name.
    TForm1::Hooks degreeHooks;
    degreeHooks.print = [](catalog::PrintLines&, int, bool, int, catalog::BoldLines&) { return false; };
    degreeHooks.openUrl = [](const QString&) { return true; };
    degreeHooks.confirmExit = [] { return false; };
    degrees = std::make_unique<TForm1>(*ctx, degreeHooks);
    nav.Register(ScreenId::Degrees, degrees.get());
    TForm8::Hooks superiorHooks;
    superiorHooks.print = [](catalog::PrintLines&, int, catalog::BoldLines&) { return false; };
    superiorHooks.openUrl = [](const QString&) { return true; };
    superiorHooks.confirmExit = [] { return false; };
    superior = std::make_unique<TForm8>(*ctx, superiorHooks);
    nav.Register(ScreenId::GradoSuperior, superior.get());
    // The only table loading Screens mode does itself, placed after the degree and Grado Superior
    // screens exist and before the Grado Medio screen is built.
    catalog::LoadFpMediumLanguageFiles(data.readers, folder, data.fpMedium);
    catalog::LoadFpMediumRootFiles(data.readers, data.dataRoot, data.university.centreCounts, data.fpMedium);
    TForm3::Hooks medioHooks;
    medioHooks.print = [](catalog::PrintLines&, int, bool, catalog::BoldLines&) { return false; };
    medioHooks.askName = [](const QString&) -> std::optional<QString> { return std::nullopt; };
    medioHooks.confirmExit = [] { return false; };
    medioHooks.beep = [] {};
    medio = std::make_unique<TForm3>(*ctx, medioHooks);
    nav.Register(ScreenId::GradoMedio, medio.get());
    TFIniPro::Hooks basicaHooks;
    basicaHooks.print = [](catalog::PrintLines&, int, catalog::BoldLines&) { return false; };
    basicaHooks.beep = [] {};
    basica = std::make_unique<TFIniPro>(*ctx, basicaHooks);
    nav.Register(ScreenId::FpBasica, basica.get());
    TCertifica::Hooks certificateHooks;
    certificateHooks.print = [](catalog::PrintLines&, int, int, catalog::BoldLines&) { return false; };
    certificateHooks.openUrl = [](const QString&) { return true; };
    certificates = std::make_unique<TCertifica>(*ctx, certificateHooks);
    nav.Register(ScreenId::Certificates, certificates.get());
    TFormCat::Hooks hooks;
    hooks.print = [this](catalog::PrintLines& lines, int n, int fontSize, catalog::BoldLines& bold) {
      CatalogueSheet p;
      p.title = lines[0];
      for (int k = 1; k <= n; ++k) p.lines.push_back(lines[k]);
      for (int k = 1; k <= n; ++k)
        if (bold.Contains(k)) p.bold.push_back(k);
      p.fontSize = fontSize;
      printed.push_back(p);
      if (pdf.isEmpty()) {
        bold.Clear();
        return true;
      }
      const platform::SheetHeader header{data.Text(175), data.splashPicture.Get()};
      return platform::PrintSheetToPdf(pdf, header, lines, n, false, fontSize, bold);
    };
    form = std::make_unique<TFormCat>(*ctx, hooks);
    nav.Register(ScreenId::Catalogue, form.get());
  }

  std::string Text(int line) const { return data.texts.Raw(line); }
  catu::LineText LineText() const {
    // The callable captures this, so the fixture must outlive any model or summary built from it.
    return [this](int line) { return data.texts.Raw(line); };
  }
  catu::CatalogueTables Tables() const {
    return {data.university, data.fpMedium, data.fpBasic, data.certificates, data.informa, data.informaCount};
  }
  catu::DegreeSummary DegreeSummary() const {
    return [this](int degree) { return grados::RequirementsSummary(data.university, degree, LineText(), true); };
  }
  // Builds the model from the tables as they are at the call, so edits made to data beforehand are
  // seen.
  catu::CatalogueModel Model() const { return catu::CatalogueModel(Tables(), LineText(), DegreeSummary()); }

  QTemporaryDir settings;
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  Navigator nav{data};
  FakeDisplay display;
  SilentSound sound;
  HintManager hints;
  QWidget menu;
  std::unique_ptr<catalog::SettingsStore> store;
  std::unique_ptr<AppContext> ctx;
  std::unique_ptr<TForm1> degrees;
  std::unique_ptr<TForm8> superior;
  std::unique_ptr<TForm3> medio;
  std::unique_ptr<TFIniPro> basica;
  std::unique_ptr<TCertifica> certificates;
  std::unique_ptr<TFormCat> form;
  std::vector<CatalogueSheet> printed;
  // Target PDF path; while empty, printing only records the job.
  QString pdf;
};
