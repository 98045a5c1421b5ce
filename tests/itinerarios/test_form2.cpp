// The ESO itineraries screen clicked through on a small data folder: the two doors, the first part
// and the way on, the full sheet, a ranked group's studies, printing (to PDF), saving with the
// name and overwrite questions, the help panel, leaving, the exit question and the failures of
// its creation.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "catalog/cp1252.h"
#include "catalog/settings.h"
#include "itinerarios/eso_fixture.h"
#include "itinerarios/form2.h"
#include "platform/sheet_printer.h"
#include "principal/app_context.h"
#include "support/data_fixture.h"
#include "support/fake_platform.h"
#include "university/university_fixture.h"

namespace {

// One captured call of the print hook: the title is entry 0 of the print lines, `lines` holds
// entries 1 to n, `bold` holds those indices in 1 to n that the bold set contains, and `fontSize`
// is the size that was asked for.
struct Printed {
  std::string title;
  std::vector<std::string> lines;
  std::vector<int> bold;
  int fontSize = 0;
};

// Start builds the folder, loads the shared data and wires hooks that record every print, save,
// question, name prompt and exit question into the fields below. Before the screen asks, a test
// sets `overwrite`, `restartAnswer` or `name` to choose the answers it will get.
class EsoScreen : public ::testing::Test {
 public:
  // Nothing is done here, because each test calls Start itself and may pass a `prepare` step that
  // changes the folder before anything reads it.
  void SetUp() override {}

  // The shared data on the mini folder (after `prepare` had its say), the university tables the
  // degree screen would have loaded, and the screen.
  void Start(const std::function<void(MiniDataFolder&)>& prepare = {}) {
    // The university tables go through the folder's Write, so they land in the same mini folder as
    // the other files.
    unifix::WriteUniversityFiles([this](const std::string& name, const std::string& bytes) { folder.Write(name, bytes); });
    folder.Write("cas/cuestion", esofix::CuestionFile());
    folder.Write("cas/itinerar", esofix::ItinerarFile());
    folder.Write("cuestioESO", esofix::GroupFile());
    std::string cuesgm;
    // Eleven area lines come before the line starting with 12. The creation test expects one
    // statement to be counted from this file, and the bad-statement test replaces that last line
    // with one that has no leading number.
    for (int a = 1; a <= 11; ++a) cuesgm += "Area " + std::to_string(a) + "\n";
    folder.Write("cas/cuesgm", cuesgm + "12Me gusta cuidar plantas\n");
    // The literal is split after each `\xed` because a hex escape takes every hex digit that
    // follows it, and `a` is a hex digit. The file has two lines, matching the count of 2 that the
    // creation test expects.
    folder.Write("cas/fp2", "-Agraria\nJardiner\xed" "a y Florister\xed" "a\n");
    std::string asignagm;
    for (int b = 1; b <= 2; ++b) asignagm += "bloque\n" + unifix::Repeat("modulo", 25);
    folder.Write("cas/asignagm", asignagm);
    folder.Write("datluggmphp", "1;2\n0\n0\n0\n0\n");
    // The two lines match the `datfpmphp` count of 2 that the creation test expects.
    folder.Write("datfpmphp", "0;0;0;3;0;0;0\n0;0;0;3;1;0;0\n");
    // Grado Superior titles recommended for groups 3 and 1.
    folder.Write("datfpsphp", "0\n3;1;0;0\n0\n0\n0\n0\n");
    // `prepare` runs after every default file is written, so it can overwrite or remove any of
    // them.
    if (prepare) prepare(folder);
    // The settings file sits in this test's own temporary directory, so no test sees another's
    // stored settings.
    store = std::make_unique<catalog::SettingsStore>(settingsDir.path() + QStringLiteral("/s.ini"));
    data = std::make_unique<SharedData>(reporter);
    // Shared data is set up before the language files and then the root files are loaded into its
    // readers. The creation test checks that this order leaves `abortStart` false.
    InitSharedData(*data, {}, folder.ExeFolder(), *store);
    catalog::LoadLanguageFiles(data->readers, data->dataRoot + data->languageFolder, data->university);
    catalog::LoadRootFiles(data->readers, data->dataRoot, data->university);
    nav = std::make_unique<Navigator>(*data);
    ctx = std::make_unique<AppContext>(AppContext{*data, *nav, reporter, display, sound, *store, hints});
    // A plain widget registered as the main menu lets the leaving test check that it is what gets
    // shown.
    nav->Register(ScreenId::MainMenu, &menu);
    TForm2::Hooks hooks;
    // Besides recording the call, this writes a real PDF named after the number of prints so far,
    // so the first print makes sheet1.pdf. It returns whatever the PDF printer returns.
    hooks.print = [this](catalog::PrintLines& lines, int n, int fontSize, catalog::BoldLines& bold) {
      Printed p;
      p.title = lines[0];
      for (int k = 1; k <= n; ++k) p.lines.push_back(lines[k]);
      for (int k = 1; k <= n; ++k)
        if (bold.Contains(k)) p.bold.push_back(k);
      p.fontSize = fontSize;
      printed.push_back(p);
      const platform::SheetHeader header{data->Text(175), data->splashPicture.Get()};
      return platform::PrintSheetToPdf(pdfDir.filePath(QStringLiteral("sheet%1.pdf").arg(printed.size())), header,
                                       lines, n, true, fontSize, bold);
    };
    // The file goes to `savePath`. The overwrite callback counts each question and answers with
    // `overwrite`.
    hooks.save = [this](const catalog::PrintLines& lines, int first, int last, const QString& name) {
      proposedNames.push_back(name);
      return catalog::SaveSheetText(savePath, lines, first, last, [this](const QString&) {
        ++overwriteQuestions;
        return overwrite;
      });
    };
    hooks.ask = [this](const QString& question) {
      questions.push_back(question);
      return restartAnswer;
    };
    // An empty `name` makes this return no value, which is how a test declines to give a name.
    hooks.askName = [this](const QString& prompt) -> std::optional<QString> {
      namePrompts.push_back(prompt);
      return name;
    };
    // The answer is always false, so closing the window is refused and the screen stays visible.
    hooks.confirmExit = [this] {
      ++exitQuestions;
      return false;
    };
    // The hooks must be complete before construction, because the screen takes them by value here.
    // Door 9 is entered before the screen is shown with the menu as where it came from.
    form = std::make_unique<TForm2>(*ctx, hooks);
    nav->Register(ScreenId::EsoItineraries, form.get());
    form->EnterFromMainMenu(9);
    nav->Show(ScreenId::EsoItineraries, &menu);
  }

  std::string Cell(int row, int column) const {
    auto* item = form->Gcuestio->item(row, column);
    return item ? catalog::ToCp1252(item->text()) : std::string("<none>");
  }
  // Sheet lines are counted from 1, so SheetLine(4) reads list item 3.
  std::string SheetLine(int n) const {
    return catalog::TrimRight(catalog::ToCp1252(form->ListresCues->item(n - 1)->text()));
  }
  // Only the widget's own hidden flag is checked, so a panel counts as shown even when its window
  // is not visible.
  bool Shown(QWidget* w) const { return !w->isHidden(); }
  // Each call is one click on the question's row, given by question number, and repeated clicks on
  // one question move its answer along in turn.
  void Click(int question, int times = 1) {
    for (int i = 0; i < times; ++i) form->GcuestioMouseDown(question);
  }
  // Runs the help panel's timer to its end.
  void RunHelp() {
    // Nine ticks take the help timer to its end, after which the tests find it inactive.
    for (int i = 0; i < 9; ++i) form->TimerAyudaTimer();
  }
  // A first part that passes and a second part that puts group 3 first.
  void AnswerAll() {
    // Every question of 1 to 30 gets one click; the short sheet then opens the way on. Four clicks
    // on 38 and two on 36 in the second part leave group 3 in the top place of the full sheet.
    form->BotCuestio3Click();
    for (int q = 1; q <= 30; ++q) Click(q);
    form->BotResCuesClick();
    form->BotContinuarClick();
    Click(38, 4);
    Click(36, 2);
    form->BotResCuesClick();
  }

  MiniDataFolder folder;
  QTemporaryDir settingsDir;
  QTemporaryDir pdfDir;
  catalog::RecordingReporter reporter;
  std::unique_ptr<catalog::SettingsStore> store;
  std::unique_ptr<SharedData> data;
  std::unique_ptr<Navigator> nav;
  FakeDisplay display;
  SilentSound sound;
  HintManager hints;
  std::unique_ptr<AppContext> ctx;
  QWidget menu;
  // The screen is declared after `ctx`, `nav`, `data` and `store` and so is destroyed before them.
  // It holds references to them.
  std::unique_ptr<TForm2> form;

  // These record what the hooks were called with, in call order.
  std::vector<Printed> printed;
  std::vector<QString> proposedNames;
  std::vector<QString> questions;
  std::vector<QString> namePrompts;
  QString savePath;
  // True answers the overwrite question with yes.
  bool overwrite = true;
  int overwriteQuestions = 0;
  bool restartAnswer = true;
  // The default name has a non-ASCII letter; it shows up in the print title and the saved heading.
  std::optional<QString> name = QStringLiteral("Ana Mart\u00ednez");
  int exitQuestions = 0;
};

}  // namespace

TEST_F(EsoScreen, CreationLoadsTheGradoMedioTablesAndTheDoorsChooseTheMenu) {
  Start();
  EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join("|").toStdString();
  EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("|").toStdString();
  EXPECT_FALSE(data->abortStart);
  // These counts match the files Start wrote: two fp2 lines, two datfpmphp lines and one numbered
  // cuesgm statement.
  EXPECT_EQ(data->fpMedium.fp2.count, 2);
  EXPECT_EQ(data->fpMedium.datfpmphp.count, 2);
  EXPECT_EQ(data->fpMedium.cuesgm.statementCount, 1);
  EXPECT_EQ(form->Files().questionCount, esofix::kQuestions);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("cas 338"));
  EXPECT_EQ(form->botCuestio->text(), QStringLiteral("cas 52"));
  EXPECT_EQ(form->BotCuestio3->toolTip(), QStringLiteral("cas 75"));
  EXPECT_EQ(form->LabelAno->text(), QStringLiteral("cas 175\n2018/19"));

  // Door 9: the questionnaires, no LOMCE diagram. Door 4: the other way round.
  EXPECT_TRUE(form->botCuestio->isVisible());
  EXPECT_FALSE(form->BotLOMCE->isVisible());
  // Entering through door 4 on an open screen switches the buttons over without creating the
  // screen again.
  form->EnterFromMainMenu(4);
  EXPECT_FALSE(form->botCuestio->isVisible());
  EXPECT_TRUE(form->BotLOMCE->isVisible());
  EXPECT_TRUE(form->BitAcabarLogse->isVisible());
  // Screens this program does not have yet leave their buttons disabled.
  EXPECT_FALSE(form->BotLOMCE->isEnabled());
  EXPECT_FALSE(form->BotCuestio2->isEnabled());
  // A disabled button says why rather than inviting a click that does nothing.
  EXPECT_EQ(form->BotLOMCE->toolTip(), QStringLiteral("cas 901"));
  EXPECT_TRUE(form->BotCuestio2->toolTip().endsWith(QStringLiteral("cas 901")));
  // Clicking a button whose screen is absent leaves this screen visible.
  form->BotLOMCEClick();
  EXPECT_TRUE(form->isVisible());
  form->EnterFromMainMenu(9);

  // Moving onto the questionnaire button opens the sub-menu; onto the back button closes it.
  QTest::mouseMove(form->botCuestio);
  EXPECT_TRUE(form->PanelMenu2->isVisible());
  form->BitAcabarLogseMouseMove();
  EXPECT_FALSE(form->PanelMenu2->isVisible());
}

TEST_F(EsoScreen, FirstPartThenSecondPartThenTheFullSheet) {
  Start();
  // The first part alone has 35 rows and hides the way back.
  form->BotCuestio3Click();
  EXPECT_TRUE(Shown(form->PanelCuestio));
  EXPECT_FALSE(form->botCuestio->isEnabled());
  EXPECT_FALSE(Shown(form->BitAcabarLogse));
  ASSERT_EQ(form->Gcuestio->rowCount(), 35);
  EXPECT_EQ(form->Gcuestio->horizontalHeaderItem(0)->text(), QStringLiteral("cas 52"));
  EXPECT_EQ(form->Gcuestio->horizontalHeaderItem(2)->text(), QStringLiteral("Not"));
  EXPECT_EQ(catalog::TrimRight(Cell(0, 0)), "Pregunta 1");
  EXPECT_EQ(form->BotResCues->text(), QStringLiteral("cas 45"));
  // The help panel fills label by label.
  EXPECT_TRUE(Shown(form->payuda));
  RunHelp();
  EXPECT_EQ(form->LabelAyu[0]->text(), QStringLiteral("cas 207"));
  EXPECT_EQ(form->LabelAyu[5]->text(), QStringLiteral("cas 212"));
  EXPECT_FALSE(form->TimerAyuda.isActive());

  // A click on a row shows the next answer and its stars; Enter changes only the answer.
  const QRect row0 = form->Gcuestio->visualRect(form->Gcuestio->model()->index(0, 0));
  QTest::mousePress(form->Gcuestio->viewport(), Qt::LeftButton, {}, row0.center());
  QTest::mouseRelease(form->Gcuestio->viewport(), Qt::LeftButton, {}, row0.center());
  EXPECT_EQ(Cell(0, 1), "cas 141");
  EXPECT_EQ(Cell(0, 2), "***");
  QTest::keyClick(form->Gcuestio, Qt::Key_Return);
  EXPECT_EQ(Cell(0, 1), "cas 140");
  EXPECT_EQ(Cell(0, 2), "***");
  // A second Enter moves question 1 on once more; the loop below starts at question 2.
  QTest::keyClick(form->Gcuestio, Qt::Key_Return);
  // Two quick clicks (a double click for the window system) advance the answer twice.
  {
    const QRect row1 = form->Gcuestio->visualRect(form->Gcuestio->model()->index(1, 0));
    QWindow* window = form->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint at = form->Gcuestio->viewport()->mapTo(form->window(), row1.center());
    // `answers` refers to the live model, so it reflects each click. Row 1 on screen is question 2
    // and `answer[2]`.
    const auto& answers = form->Model().answers;
    const int before = answers.answer[2];
    const int scale = answers.answerScale[2];
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    // The 20 ms delay makes the second click a double click, and the check expects two steps of
    // NextAnswer. The loop then clicks at most six more times to bring the answer back to where it
    // was.
    QTest::mouseClick(window, Qt::LeftButton, {}, at, 20);
    EXPECT_EQ(answers.answer[2], catalog::NextAnswer(scale, catalog::NextAnswer(scale, before)));
    for (int i = 0; i < 6 && answers.answer[2] != before; ++i) Click(2);  // back round to where it was
    ASSERT_EQ(answers.answer[2], before);
  }
  for (int q = 2; q <= 30; ++q) Click(q);

  // The short sheet: a good mark, and the way on to the second part.
  form->BotResCuesClick();
  EXPECT_TRUE(Shown(form->ListresCues));
  EXPECT_FALSE(Shown(form->Gcuestio));
  EXPECT_FALSE(Shown(form->PanelMenu));
  EXPECT_FALSE(Shown(form->ImpResul));
  EXPECT_FALSE(Shown(form->grabar));
  ASSERT_EQ(form->ListresCues->count(), 13);
  EXPECT_EQ(SheetLine(4), "cas 142");
  EXPECT_EQ(SheetLine(13), "cas 201");
  EXPECT_EQ(form->ListresCues->font().pointSize(), 13);
  EXPECT_EQ(form->BotResCues->text(), QStringLiteral("cas 328"));
  ASSERT_TRUE(Shown(form->BotContinuar));
  EXPECT_TRUE(form->BotContinuar->isEnabled());
  // For example, with AcabarCues at x 100 and width 80, the way on sits at x 190 and 4 px higher.
  EXPECT_EQ(form->BotContinuar->x(), form->AcabarCues->x() + form->AcabarCues->width() + 10);
  EXPECT_EQ(form->BotContinuar->y(), form->AcabarCues->y() - 4);
  // Clicks on the short sheet open nothing.
  form->ListresCuesClick(16);
  EXPECT_FALSE(Shown(form->PanelCar));

  // Continuing fills the grid with all kQuestions rows and selects row 35, the first row of the
  // second part.
  form->BotContinuarClick();
  EXPECT_FALSE(Shown(form->BotContinuar));
  EXPECT_TRUE(Shown(form->Gcuestio));
  ASSERT_EQ(form->Gcuestio->rowCount(), esofix::kQuestions);
  EXPECT_EQ(form->Gcuestio->currentRow(), 35);  // the second part on view
  EXPECT_EQ(Cell(1, 1), "cas 141");              // the first part's answers stay
  EXPECT_EQ(catalog::TrimRight(Cell(35, 0)), "Gusto 36");
  RunHelp();
  EXPECT_EQ(form->LabelAyu[0]->text(), QStringLiteral("cas 207"));  // the last texts again

  Click(38, 4);
  form->BotResCuesClick();
  EXPECT_TRUE(Shown(form->ImpResul));
  EXPECT_TRUE(Shown(form->grabar));
  EXPECT_EQ(form->ImpResul->text(), QStringLiteral("cas 273"));
  EXPECT_EQ(form->ListresCues->count(), form->Model().ResultCount);
  EXPECT_EQ(form->ListresCues->font().pointSize(), 11);
  EXPECT_EQ(SheetLine(17), catalog::FitWidth("Grupo 3 de estudios", 45) + "10.0");
  RunHelp();
  EXPECT_EQ(form->LabelAyu[7]->text(), QStringLiteral("cas 220"));

  // Back to the answers and to the sheet again.
  form->BotResCuesClick();
  EXPECT_TRUE(Shown(form->Gcuestio));
  EXPECT_FALSE(Shown(form->ImpResul));
  form->BotResCuesClick();
  EXPECT_TRUE(Shown(form->ListresCues));
}

TEST_F(EsoScreen, RankedGroupOpensItsStudiesAndEscapeClosesThemFirst) {
  Start();
  AnswerAll();
  // The hint floats over the ranking only.
  form->ListresCuesMouseMove(16 * 20 + 5);
  EXPECT_TRUE(Shown(form->LabelAviso));
  form->ListresCuesMouseMove(15 * 20);
  EXPECT_FALSE(Shown(form->LabelAviso));
  form->ListresCuesMouseMove(16 * 20 + 5);
  form->degradeItiMouseMove();
  EXPECT_FALSE(Shown(form->LabelAviso));

  // The click index starts at 0.
  form->ListresCuesClick(15);  // line 16: a heading
  EXPECT_FALSE(Shown(form->PanelCar));
  form->ListresCuesClick(16);  // line 17: the best group, 3
  ASSERT_TRUE(Shown(form->PanelCar));
  std::vector<std::string> items;
  for (int i = 0; i < form->ListCar->count(); ++i) items.push_back(catalog::ToCp1252(form->ListCar->item(i)->text()));
  EXPECT_EQ(items, (std::vector<std::string>{"   Grupo 3 de estudios", "", "- cas 80", "Administraci\xf3n y Finanzas",
                                             "", "- cas 84 cas 46", "Matem\xe1ticas", "F\xedsica"}));

  // Printing the studies goes through the same print hook: the panel's heading is the title, with
  // 8 lines at size 10 and nothing bold.
  form->BotImpTitMouseUp();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(catalog::TrimRight(printed[0].title), "   Grupo 3 de estudios");
  EXPECT_EQ(printed[0].lines.front(), "             cas 190");
  EXPECT_EQ(printed[0].lines.size(), 8u);
  EXPECT_EQ(printed[0].fontSize, 10);
  EXPECT_TRUE(printed[0].bold.empty());

  // Escape closes the innermost panel first: the studies, then the questionnaire.
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_FALSE(Shown(form->PanelCar));
  EXPECT_TRUE(Shown(form->PanelCuestio));  // the questionnaire is still there
  QTest::keyClick(form.get(), Qt::Key_Escape);
  EXPECT_FALSE(Shown(form->PanelCuestio));
  EXPECT_TRUE(Shown(form->PanelMenu));
}

TEST_F(EsoScreen, PrintingAsksTheNameOnceAndWritesThePdf) {
  Start();
  AnswerAll();
  form->ImpResulClick();
  ASSERT_EQ(namePrompts.size(), 1u);
  EXPECT_EQ(namePrompts[0], QStringLiteral("cas 339"));
  ASSERT_EQ(printed.size(), 1u);
  // The title is the name, "  -  " and the course, converted to cp1252 as the hook receives it.
  EXPECT_EQ(printed[0].title, catalog::ToCp1252(QStringLiteral("Ana Mart\u00ednez  -  4.\u00ba de ESO")));
  EXPECT_EQ(printed[0].fontSize, 12);
  EXPECT_EQ(printed[0].bold, (std::vector<int>{2, 11, 15, 30}));
  ASSERT_EQ(static_cast<int>(printed[0].lines.size()), form->Model().ResultCount + 1);
  EXPECT_EQ(printed[0].lines[0], "");
  EXPECT_EQ(printed[0].lines[1], form->Model().ResultLines[0]);
  // A size over 1000 bytes shows that a real PDF was written, not an empty file.
  EXPECT_GT(QFileInfo(pdfDir.filePath(QStringLiteral("sheet1.pdf"))).size(), 1000);

  // The heading from the first print is kept, so the second print asks no name.
  form->ImpResulClick();
  EXPECT_EQ(namePrompts.size(), 1u);  // the heading is kept
  EXPECT_EQ(printed.size(), 2u);
}

TEST_F(EsoScreen, DecliningTheNameNeitherPrintsNorSaves) {
  Start();
  name.reset();
  AnswerAll();
  savePath = pdfDir.filePath(QStringLiteral("none.txt"));
  // With no name, print and save each ask again and then call no hook, leaving the heading empty.
  form->ImpResulClick();
  form->grabarClick();
  EXPECT_EQ(namePrompts.size(), 2u);
  EXPECT_TRUE(printed.empty());
  EXPECT_TRUE(proposedNames.empty());
  EXPECT_TRUE(data->studentHeader.empty());
}

TEST_F(EsoScreen, SavingProposesTheHeadingAndAsksBeforeReplacing) {
  Start();
  AnswerAll();
  savePath = pdfDir.filePath(QStringLiteral("ana.txt"));
  // The file does not exist yet, so no overwrite question comes.
  form->grabarClick();
  ASSERT_EQ(proposedNames.size(), 1u);
  EXPECT_EQ(proposedNames[0], QStringLiteral("Ana Mart\u00ednez  -  4.\u00ba de ESO"));
  EXPECT_EQ(overwriteQuestions, 0);
  QFile file(savePath);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  file.close();
  // Splitting on CRLF leaves an empty last element after the final break. With ResultCount 30,
  // that makes 33 elements.
  const QStringList lines = text.split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), form->Model().ResultCount + 3);  // heading, empty line, sheet, final break
  EXPECT_EQ(lines[0], QStringLiteral("Ana Mart\u00ednez  -  4.\u00ba de ESO"));
  EXPECT_EQ(lines[1], QString());
  EXPECT_EQ(lines[2].trimmed(), QStringLiteral("RESULTADO DEL CUESTIONARIO"));
  // The help panel says where the results went.
  RunHelp();
  EXPECT_EQ(form->LabelAyu[0]->text(), QStringLiteral("cas 22"));
  EXPECT_EQ(form->LabelAyu[6]->text(), QStringLiteral("cas 28"));

  // Saving again: the overwrite question; "no" keeps the file.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("kept\r\n");
  file.close();
  overwrite = false;
  form->grabarClick();
  EXPECT_EQ(overwriteQuestions, 1);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("kept\r\n"));
}

TEST_F(EsoScreen, LowFirstPartGoesToTheGradoMedioQuestionnaire) {
  Start();
  // No answer is clicked, so the first part gets the low result.
  form->BotCuestio3Click();
  form->BotResCuesClick();
  EXPECT_EQ(SheetLine(4), "cas 150");
  EXPECT_EQ(SheetLine(13), "cas 202");
  // Without the Grado Medio screen the way on stays closed.
  EXPECT_FALSE(form->BotContinuar->isEnabled());

  // Registering a plain widget as the Grado Medio screen opens the way on, but only after the
  // sheet is closed and opened again.
  QWidget gradoMedio;
  nav->Register(ScreenId::GradoMedio, &gradoMedio);
  form->BotResCuesClick();
  form->BotResCuesClick();
  ASSERT_TRUE(form->BotContinuar->isEnabled());
  // Going on to Grado Medio flags its questionnaire to start, hides this screen and resets it to
  // its menu.
  form->BotContinuarClick();
  EXPECT_TRUE(data->startGMQuestionnaire);
  EXPECT_TRUE(gradoMedio.isVisible());
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(Shown(form->PanelCuestio));
  EXPECT_TRUE(form->botCuestio->isEnabled());
}

TEST_F(EsoScreen, StartingAgainAsksWhetherToClearTheAnswers) {
  Start();
  form->BotCuestio1Click();
  Click(1);
  // The heading is set directly, so the test can see whether starting again clears it.
  data->studentHeader = "Ana  -  4.\xba de ESO";
  form->acabarCuesClick();
  EXPECT_TRUE(Shown(form->PanelMenu));
  EXPECT_TRUE(form->botCuestio->isEnabled());
  EXPECT_FALSE(Shown(form->PanelCuestio));

  // "No" keeps the first answer and the heading; "yes" empties the answer cell and the heading.
  restartAnswer = false;
  form->BotCuestio1Click();
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], QStringLiteral("cas 329"));
  EXPECT_EQ(Cell(0, 1), "cas 141");
  EXPECT_FALSE(data->studentHeader.empty());

  form->acabarCuesClick();
  restartAnswer = true;
  form->BotCuestio1Click();
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_EQ(Cell(0, 1), "");
  EXPECT_TRUE(data->studentHeader.empty());
}

TEST_F(EsoScreen, BackToTheMenuAndTheExitQuestion) {
  Start();
  // Closing asks the exit question, which is refused, so the screen stays visible.
  form->close();
  EXPECT_EQ(exitQuestions, 1);
  EXPECT_TRUE(form->isVisible());
  // The back button returns to the menu without asking.
  form->BitAcabarLogseClick();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(menu.isVisible());
}

TEST_F(EsoScreen, MissingQuestionsStopTheStart) {
  // Without the questions file the start is aborted, and the last message names the file.
  Start([](MiniDataFolder& f) { f.Remove("cas/cuestion"); });
  EXPECT_TRUE(data->abortStart);
  ASSERT_FALSE(reporter.messages.isEmpty());
  EXPECT_TRUE(reporter.messages.last().contains(QStringLiteral("cuestion")));
}

TEST_F(EsoScreen, BadStatementIsReportedAndTheScreenStillWorks) {
  // A statement line without a number gives exactly one error naming cuesgm, and fp2 is left
  // unread. The first part and its short sheet still work.
  Start([](MiniDataFolder& f) { f.Write("cas/cuesgm", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\nxyMal\n"); });
  ASSERT_EQ(reporter.errors.size(), 1);
  EXPECT_TRUE(reporter.errors[0].contains(QStringLiteral("cuesgm")));
  EXPECT_EQ(data->fpMedium.fp2.count, 0);  // not read after the failure
  form->BotCuestio3Click();
  Click(1);
  form->BotResCuesClick();
  EXPECT_EQ(form->ListresCues->count(), 13);
}
