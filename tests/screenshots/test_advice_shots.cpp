// Pictures of the advice questionnaire on the shipped data, for a look by eye, in Castilian and in
// Catalan/Valencian: the menu, both lists with ticks and the help panel, the marks of a list with
// the grid's hint, the average with a group's studies, both printed sheets and the saved text.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPainter>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

#include "catalog/cp1252.h"
#include "catalog/settings.h"
#include "formconsejo/formcon.h"
#include "grados/form1.h"
#include "platform/services.h"
#include "platform/sheet_printer.h"
#include "principal/app_context.h"
#include "support/fake_platform.h"
#include "support/shots.h"

namespace {

// The degree screen (which loads the tables the advice screen reads) and the advice screen, on the
// shipped data folder in one language.
struct ShippedAdvice {
  explicit ShippedAdvice(const CommandLine& args, const QString& prefix) : prefix(prefix) {
    store = std::make_unique<catalog::SettingsStore>(settings.path() + QStringLiteral("/s.ini"));
    InitSharedData(data, args, QStringLiteral(CAMINAL_BINARY_DIR), *store);
    ctx = std::make_unique<AppContext>(AppContext{data, nav, reporter, display, sound, *store, hints});
    TForm1::Hooks degreeHooks;
    degreeHooks.confirmExit = [] { return false; };
    degrees = std::make_unique<TForm1>(*ctx, degreeHooks);
    TFormCon::Hooks hooks;
    hooks.ask = [](const QString&) { return false; };
    hooks.askName = [](const QString&, const QString&) -> std::optional<QString> {
      return QStringLiteral("Lucía Fernández Soto");
    };
    hooks.choosePrinter = [](catalog::BoldLines&, bool) { return true; };
    hooks.print = [this](catalog::PrintLines& lines, int n, bool columns, catalog::BoldLines& bold) {
      const platform::SheetHeader header{data.Text(175), data.splashPicture.Get()};
      const QString pdf = ShotPath(this->prefix + (columns ? QStringLiteral("_sheet2.pdf") : QStringLiteral("_sheet1.pdf")));
      pdfs << pdf;
      return columns ? platform::PrintSheetColumnsToPdf(pdf, header, lines, n, false, bold)
                     : platform::PrintSheetToPdf(pdf, header, lines, n, true, 12, bold);
    };
    hooks.question = [](const QString&) { return true; };
    hooks.save = [this](const catalog::PrintLines& lines, int first, int last, const QString&) {
      saved = ShotPath(this->prefix + QStringLiteral("_saved.txt"));
      QFile::remove(saved);
      return catalog::SaveSheetText(saved, lines, first, last, [](const QString&) { return true; });
    };
    hooks.confirmExit = [] { return false; };
    form = std::make_unique<TFormCon>(*ctx, hooks);
    form->show();
  }

  void Shot(const char* name) {
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->grab().save(ShotPath(prefix + QLatin1Char('_') + QLatin1String(name) + QStringLiteral(".png"))));
  }
  void Tick(QListWidget* list, std::initializer_list<int> rows) {
    for (int r : rows)
      if (r < list->count()) list->item(r)->setSelected(true);
  }
  void RunHelp() {
    for (int i = 0; i < 8; ++i) form->TimerAyudaTimer();
  }

  QString prefix;
  QTemporaryDir settings;
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  Navigator nav{data};
  std::unique_ptr<catalog::SettingsStore> store;
  FakeDisplay display;
  SilentSound sound;
  HintManager hints;
  std::unique_ptr<AppContext> ctx;
  std::unique_ptr<TForm1> degrees;
  std::unique_ptr<TFormCon> form;
  QStringList pdfs;
  QString saved;
};

bool Shipped(std::string* missing) {
  for (const char* name : {"cuestiocua", "cuestioint", "datgradosphp", "datfpsphp", "cas/cualidad", "cas/interes",
                           "catVal/cualidad", "cas/itinerar"})
    if (!QFileInfo::exists(QStringLiteral(CAMINAL_DATA_DIR) + QString::fromLatin1(name))) {
      *missing = name;
      return false;
    }
  return true;
}

void WholePath(ShippedAdvice& s, bool everyShot) {
  TFormCon& f = *s.form;
  if (everyShot) s.Shot("menu");

  // Average too soon: only the help panel answers.
  f.MenuMediaClick();
  s.RunHelp();
  if (everyShot) s.Shot("average_too_soon");

  // Qualities: good marks in sciences, patient, careful.
  f.MenucuaClick();
  s.Tick(f.ListCua, {1, 6, 7, 12, 15, 20, 33});
  s.RunHelp();
  if (everyShot) s.Shot("qualities_list");
  f.VerResulClick();
  s.RunHelp();
  f.ListResulMouseMove(3 * 32 + 10);
  if (everyShot) s.Shot("qualities_marks");
  f.acabarCuaClick();

  // Interests: living things, health, laboratory.
  f.MenuGusClick();
  s.Tick(f.Listint, {0, 1, 2, 8, 14, 30});
  s.RunHelp();
  if (everyShot) s.Shot("interests_list");
  f.VerResulClick();
  f.acabarCuaClick();

  f.MenuMediaClick();
  s.RunHelp();
  s.Shot("average");
  f.ListResulClick(0);
  s.Shot("average_studies");
  f.BotCerrarClick();
}

}  // namespace

TEST(AdviceScreenShots, CastilianPathSheetsAndSavedText) {
  std::string missing;
  if (!Shipped(&missing)) GTEST_SKIP() << "the data folder has no " << missing << " yet";
  ShippedAdvice s({}, QStringLiteral("advice"));
  ASSERT_FALSE(s.data.abortStart);
  ASSERT_TRUE(s.reporter.errors.isEmpty()) << s.reporter.errors.join("|").toStdString();
  ASSERT_TRUE(s.reporter.messages.isEmpty()) << s.reporter.messages.join("|").toStdString();
  WholePath(s, true);

  // Both sheets printed to PDF, and the first page of each as a picture.
  s.form->ImpResulClick();
  ASSERT_EQ(s.pdfs.size(), 2);
  for (const QString& pdf : s.pdfs) {
    EXPECT_TRUE(QFileInfo::exists(pdf)) << pdf.toStdString();
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
      QString png = pdf;
      png.replace(QStringLiteral(".pdf"), QStringLiteral("_page1.png"));
      EXPECT_TRUE(PdfPageToPng(pdf, png));
    }
  }
  s.RunHelp();
  s.Shot("printed");

  // Saved as text: the results line first, then the second sheet after the first.
  s.form->MenuMediaClick();
  s.form->grabarClick();
  QFile file(s.saved);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.startsWith(s.data.Text(596) + QLatin1Char(' ') + s.data.Text(597))) << text.left(80).toStdString();
  EXPECT_TRUE(text.contains(s.data.Text(340)));
  s.RunHelp();
  s.Shot("saved");
}

TEST(AdviceScreenShots, CatalanPath) {
  std::string missing;
  if (!Shipped(&missing)) GTEST_SKIP() << "the data folder has no " << missing << " yet";
  ShippedAdvice s({QStringLiteral("N"), QStringLiteral("1")}, QStringLiteral("advice_catval"));
  ASSERT_FALSE(s.data.abortStart);
  ASSERT_TRUE(s.reporter.errors.isEmpty()) << s.reporter.errors.join("|").toStdString();
  EXPECT_EQ(s.data.languageFolder, "catVal/");
  WholePath(s, false);
  s.form->MenucuaClick();
  s.RunHelp();
  s.Shot("qualities_list");
}
