// Pictures of the ESO itineraries screen on the shipped data, for a look by eye: the menu of both
// doors, the questionnaire grid with the help panel, the short sheet, the second part, the full
// sheet with its pictures and hint, a ranked group's studies, the sheet as printed and as saved,
// and the same screen in Catalan/Valencian.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <vector>

#include "catalog/cp1252.h"
#include "catalog/settings.h"
#include "catalog/text_functions.h"
#include "itinerarios/form2.h"
#include "platform/sheet_printer.h"
#include "principal/app_context.h"
#include "support/fake_platform.h"
#include "support/shots.h"

// Named, so that the suite can be compiled as one unit with the other files of its folder.
namespace screenshots_eso_shots {

namespace {

const std::vector<const char*> kHealthLikes = {"enferm", "cuerpo", "hospital", "medicament", "seres vivos",
                                               "laborator", "malalt", "hospital", "ospital", "gaixo"};

struct ShippedEso {
  explicit ShippedEso(const CommandLine& args) {
    store = std::make_unique<catalog::SettingsStore>(settings.path() + QStringLiteral("/s.ini"));
    InitSharedData(data, args, QStringLiteral(CAMINAL_BINARY_DIR), *store);
    catalog::LoadLanguageFiles(data.readers, data.dataRoot + data.languageFolder, data.university);
    catalog::LoadRootFiles(data.readers, data.dataRoot, data.university);
    ctx = std::make_unique<AppContext>(AppContext{data, nav, reporter, display, sound, *store, hints});
    nav.Register(ScreenId::MainMenu, &menu);
    TForm2::Hooks hooks;
    hooks.print = [this](catalog::PrintLines& lines, int n, int fontSize, catalog::BoldLines& bold) {
      const platform::SheetHeader header{data.Text(175), data.splashPicture.Get()};
      return platform::PrintSheetToPdf(pdf, header, lines, n, true, fontSize, bold);
    };
    hooks.save = [this](const catalog::PrintLines& lines, int first, int last, const QString&) {
      return catalog::SaveSheetText(text, lines, first, last, [](const QString&) { return true; });
    };
    hooks.ask = [](const QString&) { return true; };
    hooks.askName = [](const QString&) -> std::optional<QString> { return QStringLiteral("Ana Mart\u00ednez"); };
    hooks.confirmExit = [] { return false; };
    form = std::make_unique<TForm2>(*ctx, hooks);
    nav.Register(ScreenId::EsoItineraries, form.get());
    form->EnterFromMainMenu(9);
    form->show();
  }

  // Answers of a steady student who likes health and the life sciences (or what `likes` names).
  void Answer(int first, int last, const std::vector<const char*>& likes = kHealthLikes) {
    for (int q = first; q <= last; ++q) {
      const std::string line = form->Files().cuestion[q];
      const int scale = catalog::LenientDigit(line.size() > 1 ? line[1] : ' ');
      int clicks = scale == 2 ? 1 : 2;
      if (q > catalog::kFirstPartQuestions) {
        clicks = 1;
        const std::string lower = catalog::LowerCase(line);
        for (const char* like : likes)
          if (lower.find(catalog::ToCp1252(QString::fromUtf8(like))) != std::string::npos) clicks = 4;
      }
      if (q % 7 == 0) clicks = 0;  // a few left as they start
      for (int i = 0; i < clicks; ++i) form->GcuestioMouseDown(q);
    }
  }
  void RunHelp() {
    for (int i = 0; i < 9; ++i) form->TimerAyudaTimer();
  }
  bool Save(const char* name) { return form->grab().save(ShotPath(QString::fromLatin1(name))); }

  QTemporaryDir settings;
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  Navigator nav{data};
  std::unique_ptr<catalog::SettingsStore> store;
  FakeDisplay display;
  SilentSound sound;
  HintManager hints;
  std::unique_ptr<AppContext> ctx;
  QWidget menu;
  std::unique_ptr<TForm2> form;
  QString pdf = ShotPath(QStringLiteral("eso_sheet.pdf"));
  QString text = ShotPath(QStringLiteral("eso_sheet.txt"));
};

bool Shipped() {
  for (const char* name : {"cas/cuestion", "cas/itinerar", "cuestioESO", "cas/fp2", "datfpmphp", "cas/textos"})
    if (!QFileInfo::exists(QStringLiteral(CAMINAL_DATA_DIR) + QString::fromLatin1(name))) return false;
  return true;
}

}  // namespace

TEST(EsoScreenShots, MenuQuestionnaireSheetsAndStudies) {
  if (!Shipped()) GTEST_SKIP() << "the questionnaire files are not in the data folder yet";
  ShippedEso s({});
  ASSERT_FALSE(s.data.abortStart);
  ASSERT_TRUE(s.reporter.errors.isEmpty()) << s.reporter.errors.join("|").toStdString();
  TForm2& f = *s.form;

  f.botCuestioMouseMove();
  EXPECT_TRUE(s.Save("eso_menu.png"));
  f.EnterFromMainMenu(4);
  EXPECT_TRUE(s.Save("eso_menu_door4.png"));
  f.EnterFromMainMenu(9);

  f.BotCuestio3Click();
  s.Answer(1, 12);
  s.RunHelp();
  EXPECT_TRUE(s.Save("eso_grid.png"));
  s.Answer(13, 35);
  f.BotResCuesClick();
  EXPECT_TRUE(s.Save("eso_short_sheet.png"));
  ASSERT_TRUE(f.Model().FirstPartPassed);
  f.BotContinuarClick();
  s.RunHelp();
  EXPECT_TRUE(s.Save("eso_second_part.png"));
  s.Answer(36, f.Files().questionCount);
  f.BotResCuesClick();
  s.RunHelp();
  EXPECT_TRUE(s.Save("eso_full_sheet.png"));
  f.ListresCuesMouseMove(18 * 20 + 4);
  EXPECT_TRUE(s.Save("eso_full_sheet_hint.png"));
  f.degradeItiMouseMove();
  f.ListresCues->verticalScrollBar()->setValue(f.ListresCues->verticalScrollBar()->maximum());
  EXPECT_TRUE(s.Save("eso_full_sheet_end.png"));
  f.ListresCues->scrollToTop();
  f.ListresCuesClick(16);
  EXPECT_TRUE(s.Save("eso_studies.png"));
  f.BotCerrarMouseUp();

  // The sheet as printed and as saved.
  f.ImpResulClick();
  EXPECT_TRUE(QFileInfo::exists(s.pdf));
  if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    EXPECT_TRUE(PdfPageToPng(s.pdf, ShotPath(QStringLiteral("eso_sheet_page1.png"))));
  f.grabarClick();
  EXPECT_TRUE(QFileInfo::exists(s.text));
  s.RunHelp();
  EXPECT_TRUE(s.Save("eso_saved_help.png"));
}

TEST(EsoScreenShots, HandsOnStudentSeesTheEngineeringAndCraftPictures) {
  if (!Shipped()) GTEST_SKIP() << "the questionnaire files are not in the data folder yet";
  ShippedEso s({});
  ASSERT_FALSE(s.data.abortStart);
  TForm2& f = *s.form;
  const std::vector<const char*> likes = {"m\xe1quinas", "manuales", "tecnolog", "edificios", "coser",
                                          "dise\xf1" "ar", "artesan"};
  f.BotCuestio3Click();
  s.Answer(1, 35, likes);
  f.BotResCuesClick();
  ASSERT_TRUE(f.Model().FirstPartPassed);
  f.BotContinuarClick();
  s.Answer(36, f.Files().questionCount, likes);
  f.BotResCuesClick();
  s.RunHelp();
  EXPECT_TRUE(s.Save("eso_full_sheet_hands_on.png"));
}

TEST(EsoScreenShots, AnotherLanguage) {
  if (!Shipped()) GTEST_SKIP() << "the questionnaire files are not in the data folder yet";
  ShippedEso s({QStringLiteral("N"), QStringLiteral("1")});  // Catalan/Valencian
  ASSERT_FALSE(s.data.abortStart);
  ASSERT_TRUE(s.reporter.errors.isEmpty()) << s.reporter.errors.join("|").toStdString();
  TForm2& f = *s.form;
  f.botCuestioMouseMove();
  EXPECT_TRUE(s.Save("eso_catval_menu.png"));
  f.BotCuestio1Click();
  s.Answer(1, 20);
  s.RunHelp();
  EXPECT_TRUE(s.Save("eso_catval_grid.png"));
  s.Answer(21, f.Files().questionCount);
  f.BotResCuesClick();
  s.RunHelp();
  EXPECT_TRUE(s.Save("eso_catval_full_sheet.png"));
  f.ListresCuesClick(16);
  EXPECT_TRUE(s.Save("eso_catval_studies.png"));
}

}  // namespace screenshots_eso_shots
