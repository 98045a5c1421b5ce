// The degree screen clicked through on a small data folder: menu, branches, a degree, its
// universities, requirements, profile, the printed sheet, the map path and the way back.
#include <gtest/gtest.h>

#include <optional>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>

#include "MapaEstrellas/form7.h"
#include "catalog/text_functions.h"
#include "catalog/cp1252.h"
#include "catalog/settings.h"
#include "grados/form1.h"
#include "grados/structure_animation.h"
#include "est_grados/form_est_gra.h"
#include "pasarelaFP/form6.h"
#include <QComboBox>
#include <QTextBrowser>
#include <QTimer>
#include "hintU/mon_hint.h"
#include "platform/services.h"
#include "platform/sheet_printer.h"
#include "widgets/map_view.h"
#include "principal/app_context.h"
#include "support/data_fixture.h"
#include "university/university_fixture.h"

namespace {

// One printed sheet, as the screen handed it over.
struct Printed {
  // The sheet title, taken from entry 0 of the lines the screen passes to the print hook.
  std::string title;
  // Entries 1 to n of the passed lines, stored from index 0, so call line k lands at lines[k-1].
  std::vector<std::string> lines;
  // The call's own 1-based numbers of the bold lines, not indexes into `lines`: a value of 2 marks
  // lines[1].
  std::vector<int> bold;
  bool fixedPitch = false;
  int fontSize = 0;
};

// Fixture that builds the shared data, navigator, context, star map and degree screen over a mini
// data folder. Its print and URL hooks only record what they are given, so tests can check them
// without a printer or browser.
class DegreeScreen : public ::testing::Test {
 public:
  // Uses no preparation step; the loading test calls Start itself with one, on a fixture it builds
  // by hand.
  void SetUp() override { Start(); }

  // Builds the shared data on the mini folder (after `prepare` had its say) and both screens.
  void Start(const std::function<void(MiniDataFolder&)>& prepare = {}) {
    // The fixture files must be in the folder before InitSharedData reads it, so this comes first.
    unifix::WriteUniversityFiles([this](const std::string& name, const std::string& bytes) { folder.Write(name, bytes); });
    // Runs after the files are written and before anything reads them, so it can delete or replace
    // a file; the loading test removes one this way.
    if (prepare) prepare(folder);
    // A settings file in a temporary directory of its own, so tests never share stored settings.
    store = std::make_unique<catalog::SettingsStore>(settingsDir.path() + QStringLiteral("/s.ini"));
    // Load problems go to `reporter`, where the tests read `errors` and `messages`.
    data = std::make_unique<SharedData>(reporter);
    InitSharedData(*data, {}, folder.ExeFolder(), *store);
    nav = std::make_unique<Navigator>(*data);
    // Built from data->dataRoot, so it can only come after InitSharedData.
    sound = platform::MakeSoundPlayer(QString::fromStdString(data->dataRoot));
    // The context holds references to objects declared before it. Members are destroyed in reverse
    // order, so it goes before the objects it refers to.
    ctx = std::make_unique<AppContext>(AppContext{*data, *nav, reporter, display, *sound, *store, hints});
    // A bare widget stands in for the main menu, so going back to MainMenu has something to show
    // (the back test expects it visible).
    menu = std::make_unique<QWidget>();
    nav->Register(ScreenId::MainMenu, menu.get());
    // Raw pointer. The fixture deletes it in TearDown.
    stars = new TForm7(*ctx);
    nav->Register(ScreenId::StarMap, stars);
    TForm1::Hooks hooks;
    // Records each sheet. It writes a PDF only when pdfPath is set, so most tests print nothing to
    // disk.
    hooks.print = [this](catalog::PrintLines& lines, int n, bool fixedPitch, int fontSize, catalog::BoldLines& bold) {
      Printed p;
      p.title = lines[0];
      for (int k = 1; k <= n; ++k) p.lines.push_back(lines[k]);
      // Checks each line number from 1 to n and keeps the numbers that are bold, in rising order.
      for (int k = 1; k <= n; ++k)
        if (bold.Contains(k)) p.bold.push_back(k);
      p.fixedPitch = fixedPitch;
      p.fontSize = fontSize;
      printed.push_back(p);
      // With no PDF path the print counts as done, so the screen sees success.
      if (pdfPath.isEmpty()) return true;
      // The sheet header uses text 175 and the splash picture from the shared data, as a real
      // print would.
      const platform::SheetHeader header{data->Text(175), data->splashPicture.Get()};
      return platform::PrintSheetToPdf(pdfPath, header, lines, n, fixedPitch, fontSize, bold);
    };
    // Records the address and reports success. Nothing is opened, and the tests compare `opened`
    // instead.
    hooks.openUrl = [this](const QString& url) {
      opened.push_back(url);
      return true;
    };
    // Always answers no, so the window's close() returns false (checked in the sub-menu test).
    hooks.confirmExit = [] { return false; };
    // The hooks are complete by now. The screen is registered under Degrees and shown, so every
    // test starts on a visible screen.
    form = new TForm1(*ctx, hooks);
    nav->Register(ScreenId::Degrees, form);
    form->show();
  }

  // Deletes the two raw-pointer screens, the degree screen before the star map. The loading test
  // calls this by hand for each case.
  void TearDown() override {
    delete form;
    delete stars;
  }

  std::string Cell(QTableWidget* grid, int row, int column) const {
    auto* item = grid->item(row, column);
    return item ? catalog::ToCp1252(item->text()) : std::string("<none>");
  }
  // Prefix search in column 0: rfind(start, 0) == 0 only when the cell begins with `start`.
  // Returns the first matching row, or -1.
  int FindRow(QTableWidget* grid, const std::string& start) const {
    for (int r = 0; r < grid->rowCount(); ++r)
      if (Cell(grid, r, 0).rfind(start, 0) == 0) return r;
    return -1;
  }
  // Uses the widget's own hidden flag, so a widget counts as shown even while one of its parents
  // is hidden.
  bool Shown(QWidget* w) const { return !w->isHidden(); }
  // The text of a PDF as pdftotext reads it.
  static QString PdfText(const QString& path) {
    // Runs pdftotext in layout mode, writing to standard output ("-"). It waits at most 20
    // seconds. If the tool does not start, the text is empty and the contains checks fail.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
  }

  // Declared first, so it is built before and destroyed after everything that reads the folder.
  MiniDataFolder folder;
  QTemporaryDir settingsDir;
  catalog::RecordingReporter reporter;
  // Created in Start, because the file path comes from settingsDir.
  std::unique_ptr<catalog::SettingsStore> store;
  std::unique_ptr<SharedData> data;
  std::unique_ptr<Navigator> nav;
  platform::QtDisplayService display;
  std::unique_ptr<platform::SoundPlayer> sound;
  HintManager hints;
  std::unique_ptr<AppContext> ctx;
  std::unique_ptr<QWidget> menu;
  // Owned by the fixture through TearDown, not by a smart pointer.
  TForm7* stars = nullptr;
  TForm1* form = nullptr;
  // One entry per call of the print hook, in call order.
  std::vector<Printed> printed;
  // Every address handed to an openUrl hook, including the companion screens' hooks in the later
  // tests.
  std::vector<QString> opened;
  // Empty means the print hook writes no PDF.
  QString pdfPath;
};

}  // namespace

// Checks a clean load of the fixture data and the starting state of the screen.
TEST_F(DegreeScreen, LoadsItsFilesAndOpensOnTheTopicMenu) {
  // Joins all errors into the failure message, so a bad load shows what went wrong.
  EXPECT_TRUE(reporter.errors.isEmpty()) << reporter.errors.join("|").toStdString();
  EXPECT_FALSE(data->abortStart);
  // The fixture has 8 degrees and 4 double degrees. Degree numbers start at 1, because entry 0 is
  // the table title.
  EXPECT_EQ(form->University().degreeCount, 8);
  EXPECT_EQ(form->University().doubles.count, 4);
  EXPECT_EQ(form->University().degrees[0], "cas 48");  // the title of the degree table
  EXPECT_TRUE(Shown(form->PanelMenu));
  EXPECT_FALSE(Shown(form->PanelTree));
  // The topics of this screen are always there; entries that lead to another screen are enabled
  // only when the program has it (this test registers neither the bridges nor the statistics), and
  // say why in their hint while they are not.
  for (QPushButton* b : {form->BotMenuDobles, form->BotMenuArtes, form->BotMenuDepor, form->BotMaster, form->botinfo1})
    EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
  // Without a registered Bridges or DegreeStatistics screen, these two stay disabled and their
  // hint ends with the reason text.
  for (QPushButton* b : {form->ButEstadisticas, form->botinfo2}) {
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(b->toolTip().endsWith(QStringLiteral("cas 901"))) << b->objectName().toStdString() << ": " << b->toolTip().toStdString();
  }
  EXPECT_TRUE(form->BotMenuGrados->isEnabled());
  EXPECT_EQ(form->BotMenuGrados->text(), QStringLiteral("cas 523"));
}

// Walks the whole degree path, from branch list to profile, then back to the main menu.
TEST_F(DegreeScreen, BranchDegreeUniversitiesDetailsAndBack) {
  form->BotMenuGradosClick();
  EXPECT_TRUE(Shown(form->PanelTree));
  EXPECT_TRUE(Shown(form->Listramas));
  // Six branches. The last one lists all degrees (see the hint test).
  ASSERT_EQ(form->Listramas->count(), 6);
  EXPECT_TRUE(form->BranchesShown);
  EXPECT_EQ(form->PanelSel->y(), 208 + 60);  // the detail area moves down in the browser

  // Branch 1: the group heading and its two degrees.
  form->ListramasClick(0);
  EXPECT_TRUE(Shown(form->listgrados));
  EXPECT_FALSE(Shown(form->Listramas));
  ASSERT_EQ(form->listgrados->rowCount(), 3);
  EXPECT_EQ(Cell(form->listgrados, 0, 0), "Humanidades");
  // Row 0 is a heading. RowDegree maps each row to a degree number, with 0 for headings.
  EXPECT_TRUE(form->HeaderRow[0]);
  EXPECT_EQ(form->RowDegree, (std::vector<int>{0, 1, 2}));

  // A degree: its universities by community, and the star map on the two communities.
  form->listgradosMouseUp(1);
  EXPECT_EQ(form->SelectedDegree, 1);
  EXPECT_EQ(form->PanelSelTit->text(), QStringLiteral("Historia"));
  EXPECT_TRUE(Shown(form->GridNotas));
  EXPECT_TRUE(Shown(form->BotReq));
  // Marks are right-aligned in five characters with a decimal comma: 9.5 gives "  9,5" and 12.3
  // gives " 12,3".
  ASSERT_EQ(form->GridNotas->rowCount(), 6);
  EXPECT_EQ(Cell(form->GridNotas, 1, 1), "Not.");
  EXPECT_EQ(Cell(form->GridNotas, 3, 1), "  9,5");
  EXPECT_EQ(Cell(form->GridNotas, 5, 1), " 12,3");
  EXPECT_TRUE(stars->isVisible());
  EXPECT_TRUE(stars->StarsRunning());
  // starHighlight is indexed by community number. Historia is taught in communities 1 and 9, not
  // in 13.
  EXPECT_TRUE(data->starHighlight[1]);
  EXPECT_TRUE(data->starHighlight[9]);
  EXPECT_FALSE(data->starHighlight[13]);
  // The heading of community 9 is row 4 of the grid. The star-map click below scrolls to it.
  EXPECT_EQ(form->CommunityHeadingRow[9], 4);

  // Clicking Cataluña on the star map brings its heading row to the top of the grid.
  form->GridNotas->setFixedHeight(40);
  form->StarMapClick(9);
  // A value of 4 means the grid scrolls by item and row 4 is now the top row.
  EXPECT_EQ(form->GridNotas->verticalScrollBar()->value(), 4);
  form->StarMapClick(13);  // no heading there: the grid stays where it is
  EXPECT_EQ(form->GridNotas->verticalScrollBar()->value(), 4);

  // Requirements: the summary in the detail list, headings in maroon; the star map goes away.
  form->BotReqClick();
  EXPECT_FALSE(Shown(form->GridNotas));
  EXPECT_TRUE(Shown(form->ListSel));
  EXPECT_FALSE(stars->isVisible());
  EXPECT_FALSE(stars->StarsRunning());
  ASSERT_GT(form->ListSel->count(), 10);
  EXPECT_EQ(form->ListSel->item(0)->text(), QStringLiteral("-     cas 277"));
  // QColor(128, 0, 0) is the maroon of the heading rows.
  EXPECT_EQ(form->ListSel->item(0)->foreground().color(), QColor(128, 0, 0));
  EXPECT_EQ(form->ListSel->item(3)->text(), QStringLiteral("cas 721 10.9"));

  // Profile: title, a lower-case heading in green, the red words.
  form->BotSalClick();
  EXPECT_TRUE(Shown(form->RichSalidas));
  EXPECT_FALSE(Shown(form->ListSel));
  const QString profile = form->RichSalidas->toPlainText();
  EXPECT_TRUE(profile.startsWith(QStringLiteral("Historia\n")));
  EXPECT_TRUE(profile.contains(QStringLiteral("Archivos y museos")));
  // Block 1, the line after the title, is the lower-case heading. It is checked by the colour of
  // its first fragment.
  QTextBlock block = form->RichSalidas->document()->findBlockByNumber(1);
  EXPECT_EQ(block.text(), QStringLiteral("perfil"));
  EXPECT_EQ(block.begin().fragment().charFormat().foreground().color(), QColor(0, 128, 0));
  QTextBlock outlets = form->RichSalidas->document()->findBlockByNumber(5);
  ASSERT_EQ(outlets.text(), QStringLiteral("Puedes trabajar en museos."));
  bool red = false;
  // Looks for a fragment whose text is exactly "trabajar", so the red word must be a formatting
  // run of its own.
  for (auto it = outlets.begin(); !it.atEnd(); ++it)
    if (it.fragment().text() == QStringLiteral("trabajar")) red = it.fragment().charFormat().foreground().color() == QColor(255, 0, 0);
  EXPECT_TRUE(red);

  // Back: from the degrees of a branch to the branch list, then to the topic menu.
  form->ButtonRetroNClick();
  EXPECT_TRUE(Shown(form->Listramas));
  EXPECT_TRUE(form->BranchesShown);
  // The second back leaves the browser. The detail area returns from 268 to 208.
  form->ButtonRetroNClick();
  EXPECT_FALSE(Shown(form->PanelTree));
  EXPECT_FALSE(Shown(form->PanelSel));
  EXPECT_FALSE(Shown(form->BotUni));
  EXPECT_TRUE(Shown(form->PanelMenu));
  EXPECT_FALSE(form->UniversityView);
  EXPECT_EQ(form->PanelSel->y(), 208);

  // And from the topic menu back to the main menu.
  form->BotMenuRetroClick();
  EXPECT_TRUE(form->isHidden());
  EXPECT_TRUE(menu->isVisible());
}

TEST_F(DegreeScreen, DegreeSheetPrintsToPdf) {
  const QTemporaryDir out;
  // Setting pdfPath makes the print hook also write a real PDF to a temporary folder.
  pdfPath = out.path() + QStringLiteral("/grado.pdf");
  form->BotMenuGradosClick();
  form->ListramasClick(0);
  form->listgradosMouseUp(1);
  form->BotImprimirNClick();
  // Exactly one print-hook call for the degree sheet.
  ASSERT_EQ(printed.size(), 1u);
  const Printed& p = printed.front();
  EXPECT_EQ(p.title, "cas 522: Historia");
  EXPECT_TRUE(p.fixedPitch);
  // "cas 960" has 7 characters, so with 49 spaces "Not." begins in column 57, over the marks
  // column.
  EXPECT_EQ(p.lines[1], "cas 960" + std::string(49, ' ') + "Not.");  // the marks note over "Not."
  // Bold numbers are call lines, so 2 and 8 are p.lines[1] (the marks note) and p.lines[7].
  EXPECT_EQ(p.bold, (std::vector<int>{2, 8}));
  EXPECT_NE(std::find(p.lines.begin(), p.lines.end(), "Puedes trabajar en museos."), p.lines.end());
  // More than 1000 bytes shows the writer produced a real document, not just an empty file.
  EXPECT_GT(QFileInfo(pdfPath).size(), 1000);
  EXPECT_FALSE(form->PrintCollect);
  EXPECT_TRUE(Shown(form->RichSalidas));  // the profile stays on view
}

// A heading row in the degree table clears the selection.
TEST_F(DegreeScreen, HeadingRowSelectsNothing) {
  form->BotMenuGradosClick();
  form->ListramasClick(0);
  form->listgradosMouseUp(1);
  // Row 0 maps to degree 0, so the title falls back to entry 0 of the degree table.
  form->listgradosMouseUp(0);
  EXPECT_EQ(form->SelectedDegree, 0);
  EXPECT_EQ(form->PanelSelTit->text(), QStringLiteral("cas 48"));
  EXPECT_FALSE(Shown(form->GridNotas));
  EXPECT_FALSE(stars->isVisible());
  form->BotReqClick();  // nothing selected: only the title
  EXPECT_EQ(form->ListSel->count(), 0);
}

// The variant hint follows synthetic mouse moves over the degree table.
TEST_F(DegreeScreen, VariantHintFollowsThePointer) {
  form->BotMenuGradosClick();
  form->ListramasClick(5);  // all degrees: Derecho (row 11) and Ingeniería Informática (row 9) have variants
  QWidget* viewport = form->listgrados->viewport();
  // visualRect is in viewport coordinates, so the move goes to the viewport at the cell's centre,
  // with the matching global point.
  auto moveTo = [&](int row) {
    const QRect r = form->listgrados->visualRect(form->listgrados->model()->index(row, 0));
    QMouseEvent move(QEvent::MouseMove, r.center(), viewport->mapToGlobal(r.center()), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
  };
  // 400 pixels keeps rows 9 and 11 inside the viewport. Otherwise their rectangles would fall
  // outside the visible area.
  form->listgrados->resize(form->listgrados->width(), 400);
  moveTo(11);
  // The hint is an indented title line, then one line per variant, each starting with "-" and
  // ending in a newline.
  EXPECT_EQ(viewport->toolTip(), QStringLiteral("    cas 538\n-Grado en Derecho\n"));
  moveTo(9);
  EXPECT_EQ(viewport->toolTip(), QStringLiteral("    cas 538\n-Enginyeria Informàtica\n"));
  moveTo(1);
  EXPECT_TRUE(viewport->toolTip().isEmpty());
  moveTo(0);  // a heading
  EXPECT_TRUE(viewport->toolTip().isEmpty());
}

TEST_F(DegreeScreen, TreeViews) {
  form->BotMenuGradosClick();
  // Item 3 of the grouping chooser replaces the branch list with a tree.
  form->ComboAgruChange(3);  // by itinerary
  EXPECT_TRUE(Shown(form->Tree));
  EXPECT_FALSE(Shown(form->Listramas));
  EXPECT_EQ(form->Labelgrados->text(), QStringLiteral("cas 376"));
  // Eleven top-level nodes. Node index 10 is itinerary 11, which holds two degrees.
  ASSERT_EQ(form->Tree->topLevelItemCount(), 11);
  QTreeWidgetItem* eleven = form->Tree->topLevelItem(10);
  ASSERT_EQ(eleven->childCount(), 2);
  EXPECT_EQ(eleven->child(1)->text(0), QStringLiteral("Física"));  // itinerary 12 joins 11

  // A degree node selects the degree; a heading clears the detail area.
  form->TreeClick(eleven->child(1));
  EXPECT_EQ(form->SelectedDegree, 4);
  EXPECT_EQ(form->PanelSelTit->text(), QStringLiteral("Física"));
  // With no university, only the two title rows remain, and no community from 1 to 19 is lit.
  EXPECT_EQ(form->GridNotas->rowCount(), 2);  // taught nowhere: the title rows only, no star
  for (int c = 1; c <= 19; ++c) EXPECT_FALSE(data->starHighlight[static_cast<size_t>(c)]);
  // Top-level node 8 is a heading. Clicking it empties the title and hides the grid.
  form->TreeClick(form->Tree->topLevelItem(8));  // Itinerario 9 heading
  EXPECT_TRUE(form->PanelSelTit->text().isEmpty());
  EXPECT_FALSE(Shown(form->GridNotas));

  form->ComboAgruChange(2);  // by activity: 23 and 24 are left out
  EXPECT_EQ(form->Tree->topLevelItemCount(), 23);
  form->ComboAgruChange(1);  // by group
  // Group nodes show their degree count in parentheses.
  EXPECT_EQ(form->Tree->topLevelItem(0)->text(0), QStringLiteral("Humanidades (2)"));
  form->TreeClick(form->Tree->topLevelItem(0)->child(0));
  EXPECT_EQ(form->SelectedDegree, 1);
  EXPECT_TRUE(stars->isVisible());
  // Castilian order keeps the file order, so degree 1, Historia, comes first.
  form->ComboAgruChange(4);  // alphabetical, Castilian: file order
  EXPECT_EQ(form->Tree->topLevelItem(0)->text(0), QStringLiteral("Historia"));

  // Back from a tree goes to the branch list.
  form->ButtonRetroNClick();
  EXPECT_TRUE(Shown(form->Listramas));
  EXPECT_FALSE(Shown(form->Tree));
  form->ComboAgruChange(0);
  EXPECT_TRUE(Shown(form->Listramas));
}

TEST_F(DegreeScreen, MapCommunityUniversityAndBack) {
  // Coming from the topic menu, not from a degree list, so FromDegreeList stays false.
  form->BotMenuUniClick();
  EXPECT_TRUE(Shown(form->PanelEstrellas));
  EXPECT_TRUE(Shown(form->BotRetroceder));
  EXPECT_FALSE(Shown(form->PanelMenu));
  EXPECT_FALSE(form->FromDegreeList);

  form->mapaClick(18);  // Ceuta lists Andalucía's universities
  // Community 18 resolves to community 1 before the list is filled.
  EXPECT_EQ(form->ClickedCommunity, 1);
  EXPECT_FALSE(Shown(form->PanelEstrellas));
  ASSERT_EQ(form->ListComunidad->count(), 2);
  EXPECT_EQ(form->ListComunidad->item(0)->text(), QStringLiteral("Universidad de Granada"));

  // The current row is set before the click, as a real click would set it.
  form->ListComunidad->setCurrentRow(0);
  form->ListComunidadClick(0);
  EXPECT_EQ(form->SelectedPlace, 1);
  EXPECT_TRUE(Shown(form->GridNotas));
  EXPECT_TRUE(Shown(form->BotIntUni));
  EXPECT_TRUE(Shown(form->BotImprimir));
  EXPECT_EQ(catalog::TrimRight(Cell(form->GridNotas, 0, 0)), "cas 960");  // the marks are illustrative
  // Degree rows begin with "<", then the degree name.
  EXPECT_EQ(Cell(form->GridNotas, 1, 0).substr(0, 9), "<Historia");
  // The double-degree section starts at the row that begins with this heading. The note and the
  // first mark follow it.
  const int doubles = FindRow(form->GridNotas, "-                cas 242");
  ASSERT_GT(doubles, 0);
  EXPECT_EQ(catalog::TrimRight(Cell(form->GridNotas, doubles + 1, 0)), "cas 961");
  EXPECT_EQ(Cell(form->GridNotas, doubles + 2, 1), " 9,85");

  // The university's web address goes through the openUrl hook.
  form->BotIntUniMouseUp();
  EXPECT_EQ(opened, (std::vector<QString>{QStringLiteral("http://www.ugr.es")}));

  form->BotImprimirClick();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].title, "cas 289: Universidad de Granada");
  EXPECT_TRUE(printed[0].fixedPitch);
  // University sheets use fixed pitch at size 10.
  EXPECT_EQ(printed[0].fontSize, 10);

  // Back: the map again, then the topic menu.
  form->BotRetrocederClick();
  // The first back returns to the map, and the second to the topic menu.
  EXPECT_TRUE(Shown(form->PanelEstrellas));
  EXPECT_FALSE(Shown(form->ListComunidad));
  form->BotRetrocederClick();
  EXPECT_TRUE(Shown(form->PanelMenu));
  EXPECT_FALSE(Shown(form->PanelEstrellas));
  EXPECT_FALSE(Shown(form->BotRetroceder));
}

// A community with no universities gets a single message row.
TEST_F(DegreeScreen, CommunityWithoutUniversities) {
  form->BotMenuUniClick();
  form->mapaClick(3);
  ASSERT_EQ(form->ListComunidad->count(), 1);
  EXPECT_EQ(form->ListComunidad->item(0)->text(), QStringLiteral("cas 292"));
  form->ListComunidadClick(0);  // nothing to open
  EXPECT_FALSE(Shown(form->GridNotas));
  // With no university chosen, printing never calls the hook.
  form->BotImprimirClick();
  EXPECT_TRUE(printed.empty());
}

TEST_F(DegreeScreen, DoubleClickOnAUniversitysDegreeOpensItInTheBrowser) {
  form->BotMenuUniClick();
  form->mapaClick(9);
  form->ListComunidadClick(0);  // Barcelona
  // Finds the university's row for Enginyeria by its "<" prefix.
  const int row = FindRow(form->GridNotas, "<Enginyeria");
  ASSERT_GE(row, 0);
  // A double-click opens that degree, number 7, in the degree browser. It marks the choice as
  // coming from a university list.
  form->GridNotasDblClick(row);
  EXPECT_EQ(form->SelectedDegree, 7);
  EXPECT_TRUE(form->PickedFromUniversity);
  EXPECT_TRUE(form->FromDegreeList);
  EXPECT_TRUE(Shown(form->PanelTree));
  EXPECT_FALSE(Shown(form->ListComunidad));
  EXPECT_EQ(form->PanelSelTit->text(), QStringLiteral("Ingeniería Informática"));
  // The opened degree's grid starts with a "-" heading row.
  EXPECT_EQ(Cell(form->GridNotas, 0, 0).substr(0, 1), "-");
  EXPECT_TRUE(stars->isVisible());
  // The double-degree rows open nothing.
  form->ButtonRetroNClick();
  form->BotMenuUniClick();
  form->mapaClick(9);
  form->ListComunidadClick(0);
  // Double-degree rows begin with " + ".
  const int pair = FindRow(form->GridNotas, " + ");
  ASSERT_GT(pair, 0);
  form->GridNotasDblClick(pair);
  // The list is still on view, so the double-click changed nothing.
  EXPECT_TRUE(Shown(form->ListComunidad));
}

TEST_F(DegreeScreen, EnterFromMainMenuStartsOnTheTopicMenu) {
  form->BotMenuGradosClick();
  form->ListramasClick(0);
  form->listgradosMouseUp(1);
  // Entering from the main menu resets the screen to the topic menu, whatever was open before.
  form->EnterFromMainMenu(1);
  EXPECT_TRUE(Shown(form->PanelMenu));
  EXPECT_FALSE(Shown(form->PanelTree));
  EXPECT_FALSE(Shown(form->BotUni));
  EXPECT_FALSE(stars->isVisible());
}

TEST(DegreeScreenLoading, AMissingUncheckedFileIsReportedAndTheScreenStillWorks) {
  struct Case {
    const char* file;
    bool abortStart;
  };
  // Each case deletes one data file. Only carreranb is expected to stop the start.
  for (const Case c : {Case{"caminal18_19/lugar", false}, Case{"caminal18_19/datcarnphp", false},
                       Case{"caminal18_19/cas/carrenue", false}, Case{"caminal18_19/cas/carreranb", true}}) {
    SCOPED_TRACE(c.file);
    // ::testing::Test has a pure virtual TestBody, so a local subclass with an empty one lets the
    // fixture be built in a loop, outside gtest's own runs.
    struct Fixture : DegreeScreen {
      void TestBody() override {}
    } f;
    // The file is removed after the fixture files are written and before they are loaded.
    f.Start([&](MiniDataFolder& folder) { QFile::remove(QString::fromStdString(folder.dir.Path(c.file))); });
    EXPECT_EQ(f.data->abortStart, c.abortStart);
    if (c.abortStart) {
      // An aborted start gives one message rather than an error, and no place is read.
      EXPECT_EQ(f.reporter.messages.size(), 1);
      EXPECT_EQ(f.form->University().placeCount, 0);  // the data root's files were not read
    } else {
      // Otherwise there is exactly one error, and it names the missing file's full path.
      ASSERT_EQ(f.reporter.errors.size(), 1);
      EXPECT_TRUE(f.reporter.errors[0].contains(QString::fromStdString(f.folder.dir.Path(c.file))));
    }
    // Clicking through on what was loaded does not fail.
    f.form->BotMenuGradosClick();
    // Clicks every branch and every tree grouping, and touches each view on the partly loaded
    // data.
    for (int r = 0; r < 6; ++r) f.form->ListramasClick(r);
    f.form->listgradosMouseUp(0);
    for (int item = 1; item <= 4; ++item) f.form->ComboAgruChange(item);
    f.form->BotReqClick();
    f.form->BotSalClick();
    f.form->BotImprimirNClick();
    f.form->ButtonRetroNClick();
    f.form->ButtonRetroNClick();
    f.form->BotMenuUniClick();
    f.form->mapaClick(1);
    f.form->ListComunidadClick(0);
    f.form->BotRetrocederClick();
    // gtest does not run TearDown for `f`, so the screens are deleted here before the next case.
    f.TearDown();
  }
}

TEST_F(DegreeScreen, SubMenusFollowThePointerAndClosingAsksFirst) {
  // An Enter event on a topic button opens its sub-menu.
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(form->BotMenuInfo, &enter);
  EXPECT_TRUE(Shown(form->PanelMenu2));
  EXPECT_FALSE(Shown(form->PanelMenu4));
  // The sub-menu sits 30 pixels above the button's position within PanelMenu.
  EXPECT_EQ(form->PanelMenu2->y(), form->PanelMenu->y() + form->BotMenuInfo->y() - 30);
  // The pointer goes onto the sub-menu: the moves its buttons let through to the floor keep it
  // open; a move over the bare floor closes it.
  const auto moveOver = [](QWidget* w, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  };
  moveOver(form->PanelMenu, QPoint(form->PanelMenu->width() - 4, form->BotMenuInfo->y() + 5));
  moveOver(form->botinfo2, QPoint(10, 10));
  moveOver(form->PanelMenu2, QPoint(3, 3));
  EXPECT_TRUE(Shown(form->PanelMenu2));
  // A move near the bottom of the bare start panel closes the open sub-menu.
  moveOver(form->Panelinicio, QPoint(form->Panelinicio->width() / 2, form->Panelinicio->height() - 40));
  EXPECT_FALSE(Shown(form->PanelMenu2));
  QApplication::sendEvent(form->BotMenuInfo, &enter);
  // Entering another topic swaps the sub-menus. Entering BotMenuUni, which has none, closes them.
  QApplication::sendEvent(form->BotMenuArtes, &enter);
  EXPECT_TRUE(Shown(form->PanelMenu4));
  EXPECT_FALSE(Shown(form->PanelMenu2));
  QApplication::sendEvent(form->BotMenuUni, &enter);
  EXPECT_FALSE(Shown(form->PanelMenu4));

  // The exit question answered "no": the window stays.
  EXPECT_FALSE(form->close());
  EXPECT_TRUE(form->isVisible());
}

// ------------------------------------------------------------------ double degrees, masters, arts, other studies

TEST_F(DegreeScreen, DoubleDegreeMenuListsADegreesDoublesAndPrintsThem) {
  const QTemporaryDir out;
  // The doubles sheet is also written to a PDF, so its text can be read back.
  pdfPath = out.path() + QStringLiteral("/dobles.pdf");
  form->BotMenuDoblesClick();
  EXPECT_TRUE(form->DoublesView);
  EXPECT_TRUE(form->FromDegreeList);
  EXPECT_FALSE(Shown(form->PanelMenu));
  ASSERT_TRUE(Shown(form->ListComunidad));
  EXPECT_EQ(form->PanelSelTit->text(), QStringLiteral("cas 242"));
  // Branch 1 heading, Historia and Filosofía; branch 2: Matemáticas; branch 3: Derecho; 4: Informática.
  std::vector<int> degrees(form->DoubleRowDegree);
  EXPECT_EQ(degrees, (std::vector<int>{0, 1, 2, 0, 3, 0, 8, 0, 7, 0}));

  // Row 6 maps to degree 8, Derecho.
  form->ListComunidadClick(6);  // Derecho
  ASSERT_TRUE(Shown(form->listSel2));
  QStringList lines;
  for (int r = 0; r < form->listSel2->count(); ++r) lines << form->listSel2->item(r)->text();
  // University lines are indented eight spaces and drawn in red.
  EXPECT_EQ(lines.first(), QStringLiteral("        Universidad de Granada"));
  EXPECT_TRUE(lines.contains(QStringLiteral("\u2022 Derecho. + Historia > -  "))) << lines.join('|').toStdString();
  EXPECT_TRUE(lines.contains(QStringLiteral("        Universitat de Barcelona")));
  EXPECT_EQ(form->listSel2->item(0)->foreground().color(), QColor(255, 0, 0));

  form->BotImprimirClick();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].title, "cas 242: Derecho");
  EXPECT_FALSE(printed[0].fixedPitch);
  EXPECT_EQ(printed[0].fontSize, 10);
  // The first call line, a university name, is bold. The doubles sheet is proportional, not fixed
  // pitch.
  EXPECT_EQ(printed[0].bold.front(), 1);
  // Reads the PDF back to check that names and marks reached the page.
  const QString text = PdfText(pdfPath);
  EXPECT_TRUE(text.contains(QStringLiteral("Universitat de Barcelona"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("12,1")));

  // Back leaves the doubles view and returns to the topic menu.
  form->BotRetrocederClick();
  EXPECT_FALSE(form->DoublesView);
  EXPECT_TRUE(Shown(form->PanelMenu));
  EXPECT_FALSE(Shown(form->ListComunidad));
  EXPECT_FALSE(Shown(form->BotRetroceder));
}

TEST_F(DegreeScreen, DoublesOfTheSelectedDegreeMarkTheStarMap) {
  form->BotMenuGradosClick();
  form->ListramasClick(0);
  form->listgradosMouseUp(1);  // Historia
  ASSERT_EQ(form->SelectedDegree, 1);
  // Starts the doubles view from the degree already chosen, not from the topic menu.
  form->BotDoblesCar->click();
  EXPECT_TRUE(form->DoublesView);
  ASSERT_TRUE(Shown(form->GridNotas));
  EXPECT_EQ(Cell(form->GridNotas, 0, 0), "- Historia");
  EXPECT_EQ(Cell(form->GridNotas, 3, 0), "- Universidad de Granada");
  EXPECT_EQ(Cell(form->GridNotas, 4, 1), " 9,85");
  // Historia's doubles are only in community 1, so community 9 is not lit here.
  EXPECT_TRUE(data->starHighlight[1]);
  EXPECT_FALSE(data->starHighlight[9]);
  EXPECT_TRUE(stars->StarsRunning());
  // A community on the star map: only its universities' doubles.
  form->StarMapClick(9);
  EXPECT_EQ(form->GridNotas->rowCount(), 3);
  EXPECT_EQ(Cell(form->GridNotas, 0, 0), "     cas 242 de...");
  form->StarMapClick(1);
  EXPECT_EQ(form->GridNotas->rowCount(), 3 + 3);

  // A degree with no double degree gets the message rows.
  form->ListramasClick(1);
  // CP1252 bytes, because Cell converts the text.
  const int row = FindRow(form->listgrados, "F\xedsica");
  ASSERT_GE(row, 0);
  form->listgradosMouseUp(row);
  form->BotDoblesCar->click();
  // With no double degree, only the title rows and the message row remain.
  EXPECT_EQ(form->GridNotas->rowCount(), 4);
  EXPECT_EQ(Cell(form->GridNotas, 3, 0), "     cas 393");
}

TEST_F(DegreeScreen, MastersTextAndItsRegister) {
  // The file is written after Start, so this test depends on it being read on the click. A "*"
  // line and its indented follow-on are joined into one line, "Hace falta un grado oficial.".
  folder.Write("cas/master.txt", unifix::Lines({"-M\xe1steres", "* Hace falta un grado", "  oficial.", "Texto."}));
  form->BotMasterClick();
  EXPECT_TRUE(form->MastersView);
  EXPECT_TRUE(Shown(form->LabelMaster2));
  EXPECT_EQ(form->LabelMaster->text(), QStringLiteral("cas 535 ?"));
  const QString text = form->RichSalidas->toPlainText();
  EXPECT_TRUE(text.startsWith(QStringLiteral("M\u00e1steres\nHace falta un grado oficial.\nTexto."))) << text.toStdString();
  EXPECT_TRUE(reporter.errors.isEmpty());
  // A click on the second label opens the register's address.
  QTest::mouseClick(form->LabelMaster2, Qt::LeftButton);
  ASSERT_FALSE(opened.empty());
  EXPECT_TRUE(opened.back().startsWith(QStringLiteral("https://www.educacion.gob.es/ruct")));
  form->BotRetrocederClick();
  EXPECT_FALSE(form->MastersView);
  EXPECT_FALSE(Shown(form->LabelMaster2));
  EXPECT_TRUE(Shown(form->PanelMenu));
}

TEST_F(DegreeScreen, ArtsFileMissingIsReportedAndTheListStaysEmpty) {
  // The music file is not in the fixture. The screen reports it and stays in the arts view.
  form->BotArtesClick(grados::Art::Music);
  EXPECT_TRUE(form->ArtsView);
  EXPECT_EQ(form->ListSel->count(), 0);
  // Passes whether the problem was reported as a message or as an error.
  ASSERT_FALSE(reporter.messages.isEmpty() && reporter.errors.isEmpty());
  EXPECT_TRUE((reporter.messages + reporter.errors).join('|').contains(QStringLiteral("musica")));
  EXPECT_FALSE(data->abortStart);  // the running program is not stopped
}

TEST_F(DegreeScreen, PlasticArtsTitlesSpecialitiesMapAndSheet) {
  // A CP1252 file with 16 specialities and two schools. Each school name is padded to 24
  // characters. Speciality 2 appears in both trailing codes, "0102" and "02".
  std::string file = "T\xcdTULOS\n- Ciclos\nf1\n  Especialidades\n";
  for (int k = 1; k <= 16; ++k) file += "  Especialidad " + std::to_string(k) + "\n";
  // The two-digit prefixes, 01 and 09, match the community numbers the map clicks use.
  file += catalog::FitWidth("01EA de Almer\xed" "a", 24) + "consultar 0102\n     http://ea.example\n";
  file += catalog::FitWidth("09Escola Massana", 24) + "934422000 02\n     Barcelona\nfin\n";
  folder.Write("cas/artesplas", file);
  form->BotArtesPlas->click();
  EXPECT_EQ(form->CurrentArt, grados::Art::Plastic);
  EXPECT_EQ(form->PanelCarSel->text(), QStringLiteral("cas 529"));
  // The titles view holds two rows, and the places button appears.
  ASSERT_EQ(form->ListSel->count(), 2);
  EXPECT_TRUE(Shown(form->BotArtesLug));

  form->BotArtesEspClick();
  // Sixteen specialities plus row 0, so row k is speciality k.
  ASSERT_EQ(form->ListComunidad->count(), 17);
  form->ListComunidadClick(2);  // speciality 2: both schools
  EXPECT_EQ(form->PanelSelTit->text(), QStringLiteral("Especialidad 2"));
  EXPECT_EQ(form->ListSel->item(0)->text(), QStringLiteral("- Andaluc\u00eda"));

  // Places are picked on the map. Community 18 is treated as community 1.
  form->BotArtesLugClick();
  EXPECT_TRUE(Shown(form->PanelEstrellas));
  form->mapaClick(18);  // Ceuta is taken as Andalucía
  EXPECT_EQ(form->ListSel->item(0)->text(), QStringLiteral("-  EA de Almer\u00eda  -  Tel. consultar"));
  // A double-click on the web address opens it.
  const int web = form->ListSel->count() - 2;
  EXPECT_EQ(form->ListSel->item(web)->text().trimmed(), QStringLiteral("http://ea.example"));
  form->ListSelDblClick(web);
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), QStringLiteral("http://ea.example"));

  // The arts sheet is proportional at size 12 and lists every community's schools.
  form->BotImprimirNClick();
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].fontSize, 12);
  EXPECT_FALSE(printed[0].fixedPitch);
  // Every community's schools, not only the one chosen on the map.
  EXPECT_NE(std::find(printed[0].lines.begin(), printed[0].lines.end(), "- Catalu\xf1" "a"), printed[0].lines.end());

  // Back leaves the arts view and hides its places button.
  form->BotRetrocederClick();
  EXPECT_FALSE(form->ArtsView);
  EXPECT_FALSE(Shown(form->BotArtesLug));
  EXPECT_TRUE(Shown(form->PanelMenu));
}

TEST_F(DegreeScreen, SportsAndOtherStudies) {
  form->BotMenuDepor->click();
  EXPECT_TRUE(form->OtherStudiesView);
  ASSERT_EQ(form->ListComunidad->count(), 3);
  // Row 0 is a heading and opens nothing.
  form->ListComunidadClick(0);  // a heading: nothing
  EXPECT_TRUE(opened.empty());
  form->ListComunidadClick(1);  // "  1 Deporte": the course portal
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(opened.back().startsWith(QStringLiteral("https://")));
  form->ListComunidadClick(2);  // the third row is always the sports centres document
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_TRUE(opened.back().endsWith(QStringLiteral("pdf/est/DeportesCentros.pdf")));
  form->BotImprimirClick();  // nothing described yet: nothing printed
  EXPECT_TRUE(printed.empty());
  form->BotRetrocederClick();
  EXPECT_TRUE(Shown(form->PanelMenu));
  EXPECT_FALSE(form->OtherStudiesView);
}

// Steps the structure animation to its end, then closes it.
TEST_F(DegreeScreen, StructureAnimationStepsToTheEnd) {
  form->botinfo1->click();
  TGradosAnimation* anim = form->PanelGradosT;
  ASSERT_TRUE(Shown(anim));
  EXPECT_EQ(anim->Model().Step(), 0);
  // After 20 time units the first step shows sentence 539.
  anim->Elapse(20);
  EXPECT_EQ(anim->Model().SentenceLines(), std::vector<int>{539});
  // Nine advances, each followed by 40 units, reach step 9. At that step the advance button is
  // disabled.
  for (int i = 0; i < 9; ++i) {
    anim->BotAvanza->click();
    anim->Elapse(40);
  }
  EXPECT_EQ(anim->Model().Step(), 9);
  EXPECT_FALSE(anim->BotAvanza->isEnabled());
  // Finishing hides the animation and re-enables the advance button for the next run.
  anim->BotAcabarG->click();
  EXPECT_FALSE(Shown(anim));
  EXPECT_TRUE(anim->BotAvanza->isEnabled());
}

TEST_F(DegreeScreen, StarMapIsABorderlessToolWindowWithItsNameLabelInside) {
  const Qt::WindowFlags flags = stars->windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
  // WindowType_Mask keeps only the type bits, so the window type must be exactly Tool.
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint) || flags.testFlag(Qt::WindowMaximizeButtonHint));

  form->BotMenuGradosClick();
  form->ListramasClick(0);
  form->listgradosMouseUp(1);
  ASSERT_TRUE(stars->isVisible());
  // Whole on the display.
  const QRect display = QGuiApplication::primaryScreen()->availableGeometry();
  // The whole frame, border included, must fit in the primary screen's available area.
  EXPECT_TRUE(display.contains(stars->frameGeometry()));

  // A hover near the window's right edge over a long name (the map names the community, then
  // tells the window): the label widens to the name and stays whole inside the window.
  QLabel* label = stars->MapaEstrellas->PanelMapa();
  const QString name = QStringLiteral("Comunitat Valenciana");
  label->setText(name);
  // The label starts 30 pixels from the window's right edge and is 115 wide, so it overflows until
  // the window moves it.
  label->setGeometry(stars->width() - 30, 40, 115, label->height());
  label->show();
  emit stars->MapaEstrellas->RegionHovered(16, name);
  EXPECT_TRUE(label->isVisibleTo(stars));
  // On failure, prints the label's x and width.
  EXPECT_TRUE(stars->rect().contains(label->geometry())) << label->geometry().x() << "+" << label->width();
  EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(name));
  // Over the sea: no empty label left showing.
  label->setText(QString());
  emit stars->MapaEstrellas->RegionHovered(0, QString());
  EXPECT_FALSE(label->isVisibleTo(stars));
}

// ------------------------------------------------------------------ the companion screens

TEST_F(DegreeScreen, BridgesPanelsOpenFromTheDegreeScreenAndReturn) {
  // A stack-built bridges screen with a recording hook. Registering it makes it reachable from the
  // degree screen.
  TForm6 bridges(*ctx, BridgesHooks{[this](const QString& target) {
    opened.push_back(target);
    return true;
  }});
  nav->Register(ScreenId::Bridges, &bridges);
  // Hidden and shown again after the registration; BotCorte is then expected to be enabled.
  form->hide();
  form->show();
  ASSERT_TRUE(form->BotCorte->isEnabled());

  form->BotMenuGradosClick();
  form->ListramasClick(0);
  form->listgradosMouseUp(1);
  // The bridges screen replaces the degree screen and opens on its cut panel.
  form->BotCorte->click();
  ASSERT_TRUE(bridges.isVisible());
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(bridges.PanelCorte->isHidden());
  // Cut button 6 puts its own caption on LabelMasde.
  bridges.Buttoncorte6->click();
  EXPECT_EQ(bridges.LabelMasde->text(), bridges.Buttoncorte6->text());
  // Historia (9,5 and 12,3) and the degrees of the fixture with marks of 6 or more.
  ASSERT_GT(bridges.L->rowCount(), 0);
  EXPECT_EQ(bridges.L->item(0, 0)->text(), QStringLiteral("Historia"));
  // Historia's count column reads " 2  ( 2)", matching its two marks, 9,5 and 12,3.
  EXPECT_EQ(bridges.L->item(0, 1)->text(), QStringLiteral(" 2  ( 2)"));
  bridges.LClick(0);
  // Two university rows for Historia, the second with 12,3.
  ASSERT_EQ(bridges.listcalc->rowCount(), 2);
  EXPECT_EQ(bridges.listcalc->item(1, 1)->text(), QStringLiteral("12,3"));
  bridges.ButtonCorte8->click();  // 10 or more: the grid of places empties
  EXPECT_EQ(bridges.listcalc->rowCount(), 0);
  // Closing the panel brings the degree screen back.
  bridges.BotCerrar3->click();
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(bridges.isVisible());

  // Weighting documents: only ".pdf" in any case, sorted; a double-click opens one.
  for (const char* sub : {"caminal18_19/pdf", "caminal18_19/cas/info"}) QDir().mkpath(folder.ExeFolder() + QString::fromLatin1(sub));
  folder.Write("pdf/b.PDF", "%PDF");
  folder.Write("pdf/a.pdf", "%PDF");
  // A .txt file, to show that only .pdf names are listed, in any letter case.
  folder.Write("pdf/notas.txt", "x");
  form->BotPonde->click();
  ASSERT_EQ(bridges.ListUnis->count(), 2);
  EXPECT_EQ(bridges.ListUnis->item(0)->text(), QStringLiteral("a.pdf"));
  EXPECT_EQ(bridges.ListUnis->currentRow(), 0);
  // Row 1 is b.PDF. Its full path under the data folder goes to the hook.
  bridges.ListUnisDblClick(1);
  ASSERT_FALSE(opened.empty());
  EXPECT_TRUE(opened.back().endsWith(QStringLiteral("caminal18_19/pdf/b.PDF"))) << opened.back().toStdString();
  bridges.Botcerrar4->click();

  // Information: entry 2 of the chooser, the banner turning, a page that is not there.
  folder.Write("cas/info/becas.html", "<html><body><h1>Becas</h1><a href=\"https://www.becaseducacion.gob.es\">web</a></body></html>");
  form->botinfo3->click();
  EXPECT_EQ(bridges.ComboInfo->currentIndex(), 2);
  EXPECT_EQ(bridges.ComboInfo->count(), 4);
  EXPECT_TRUE(bridges.WebBrowser1->toPlainText().startsWith(QStringLiteral("Becas")));
  EXPECT_TRUE(bridges.Timermueve->isActive());
  const QString banner = bridges.Labelinfo->text();
  // One tick moves the first character to the end, so "abc" becomes "bca".
  bridges.TimermueveTimer();
  EXPECT_EQ(bridges.Labelinfo->text(), banner.mid(1) + banner.at(0));
  // Emitting anchorClicked sends the link through the bridges hook.
  emit bridges.WebBrowser1->anchorClicked(QUrl(QStringLiteral("https://www.becaseducacion.gob.es")));
  EXPECT_EQ(opened.back(), QStringLiteral("https://www.becaseducacion.gob.es"));
  bridges.ComboInfoChange(0);  // not in the fixture
  EXPECT_FALSE(reporter.errors.isEmpty());
  // Leaving stops the banner timer and shows the degree screen again.
  bridges.ButtonRetroN->click();
  EXPECT_FALSE(bridges.Timermueve->isActive());
  EXPECT_TRUE(form->isVisible());
}

TEST_F(DegreeScreen, DegreeStatisticsRedrawTheLastChartWhenReopened) {
  // A stack-built statistics screen with a recording hook, registered before the degree screen is
  // shown again.
  TFormEstGra stats(*ctx, DegreeStatsHooks{[this](const QString& target) {
    opened.push_back(target);
    return true;
  }});
  nav->Register(ScreenId::DegreeStatistics, &stats);
  form->hide();
  form->show();
  form->ButEstadisticas->click();
  ASSERT_TRUE(stats.isVisible());
  EXPECT_EQ(stats.LabelEst1->text(), QStringLiteral("cas 408"));
  // The difficulty button switches to the Performance chart and swaps the extra buttons.
  stats.ButtonDific->click();
  EXPECT_EQ(stats.CurrentChart(), estgra::Chart::Performance);
  EXPECT_FALSE(stats.ButtonMas22->isHidden());
  EXPECT_TRUE(stats.ButtonMas1->isHidden());
  stats.ButtonMas21->click();  // the document is not in the fixture: said, not opened
  EXPECT_FALSE(reporter.errors.isEmpty());
  // Leaving hides the chart's extra button. Reopening must bring back the last chart, not the
  // first.
  stats.ButtonRetroEsta->click();
  EXPECT_TRUE(stats.ButtonMas22->isHidden());
  EXPECT_TRUE(form->isVisible());
  form->ButEstadisticas->click();
  EXPECT_EQ(stats.LabelEst1->text(), QStringLiteral("cas 422"));
  EXPECT_FALSE(stats.ButtonMas22->isHidden());
  // The chart is drawn: green bars where the rows are.
  const QImage chart = stats.chart1->grab().toImage();
  // x 355, 10 pixels below the top of row 2, must have a green channel above 100.
  EXPECT_EQ(QColor(chart.pixel(355, estgra::RowTop(2) + 10)).green() > 100, true);
  stats.ButtonTrabajo->click();
  // The extra button of the work chart hands an https address to the hook.
  stats.ButtonMas32->click();
  EXPECT_TRUE(opened.back().startsWith(QStringLiteral("https://")));
}
