// The advice screen clicked through on a small data folder: the lists with mouse and Enter key,
// the marks, the average, a group's studies, the start-again question, printing, saving, the
// help panel, back and exit.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "catalog/cp1252.h"
#include "catalog/settings.h"
#include "catalog/text_functions.h"
#include "formconsejo/advice_fixture.h"
#include "formconsejo/formcon.h"
#include "principal/app_context.h"
#include "support/data_fixture.h"
#include "support/fake_platform.h"

namespace {

struct Printed {
  int n = 0;
  bool columns = false;
  std::vector<std::string> lines;  // entries 0..n
  std::vector<int> bold;
};

class AdviceScreen : public ::testing::Test {
 public:
  void SetUp() override { Start(); }

  void Start(bool writeLists = true) {
    if (writeLists) {
      std::string q, i;
      for (int k = 1; k <= 10; ++k) q += "Cualidad " + std::to_string(k) + "\n";
      for (int k = 1; k <= 8; ++k) i += "Inter\xE9s " + std::to_string(k) + "\n";
      folder.Write("cas/cualidad", q);
      folder.Write("cas/interes", i);
    }
    store = std::make_unique<catalog::SettingsStore>(settingsDir.path() + QStringLiteral("/s.ini"));
    data = std::make_unique<SharedData>(reporter);
    InitSharedData(*data, {}, folder.ExeFolder(), *store);
    auto tables = advicefix::Tables();
    data->university.itineraries = tables->itineraries;
    data->university.degrees = tables->degrees;
    data->university.degreeCount = tables->degreeCount;
    data->university.records = tables->records;
    data->university.fp = tables->fp;
    data->university.fpRows = tables->fpRows;
    data->university.qualityGroups = tables->qualityGroups;
    data->university.interestGroups = tables->interestGroups;
    nav = std::make_unique<Navigator>(*data);
    ctx = std::make_unique<AppContext>(AppContext{*data, *nav, reporter, display, sound, *store, hints});
    nav->Register(ScreenId::MainMenu, &menu);

    TFormCon::Hooks hooks;
    hooks.ask = [this](const QString& q) {
      asked << q;
      return answerYes;
    };
    hooks.askName = [this](const QString& prompt, const QString& proposed) -> std::optional<QString> {
      asked << prompt;
      proposedNames << proposed;
      if (names.empty()) return std::nullopt;
      const QString name = names.front();
      names.erase(names.begin());
      return name;
    };
    hooks.choosePrinter = [this](catalog::BoldLines& bold, bool nextSheet) {
      printerDialogs.push_back(nextSheet);
      if (!printerChosen) bold.Clear();
      return printerChosen;
    };
    hooks.print = [this](catalog::PrintLines& lines, int n, bool columns, catalog::BoldLines& bold) {
      Printed p;
      p.n = n;
      p.columns = columns;
      for (int k = 0; k <= n; ++k) p.lines.push_back(lines[k]);
      for (int k = 1; k <= n; ++k)
        if (bold.Contains(k)) p.bold.push_back(k);
      bold.Clear();
      printed.push_back(p);
      return true;
    };
    hooks.question = [this](const QString& q) {
      asked << q;
      return secondSheetYes;
    };
    hooks.save = [this](const catalog::PrintLines& lines, int first, int last, const QString& proposed) {
      proposedFiles << proposed;
      if (savePath.isEmpty()) return catalog::SheetSaveResult::Declined;
      return catalog::SaveSheetText(savePath, lines, first, last, [this](const QString&) {
        ++overwriteQuestions;
        return overwriteYes;
      });
    };
    hooks.confirmExit = [this] {
      ++exitQuestions;
      return false;
    };
    form = std::make_unique<TFormCon>(*ctx, hooks);
    nav->Register(ScreenId::Advice, form.get());
    form->show();
    QCoreApplication::processEvents();
  }

  bool Shown(QWidget* w) const { return !w->isHidden(); }
  std::string Cell(int row, int column) const {
    auto* item = form->ListResul->item(row, column);
    return item ? catalog::ToCp1252(item->text()) : std::string("<none>");
  }
  void RunHelp() {
    for (int i = 0; i < 9; ++i) form->TimerAyudaTimer();
  }
  void ClickItem(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
  // Both lists marked (qualities: 9 ticked; interests: 1 and 2) and the average shown.
  void ReachAverage() {
    form->MenucuaClick();
    ClickItem(form->ListCua, 8);
    form->VerResulClick();
    form->acabarCuaClick();
    form->MenuGusClick();
    ClickItem(form->Listint, 0);
    ClickItem(form->Listint, 1);
    form->VerResulClick();
    form->acabarCuaClick();
    form->MenuMediaClick();
  }

  MiniDataFolder folder;
  QTemporaryDir settingsDir;
  catalog::RecordingReporter reporter;
  std::unique_ptr<catalog::SettingsStore> store;
  std::unique_ptr<SharedData> data;
  std::unique_ptr<Navigator> nav;
  FakeDisplay display;
  SilentSound sound;
  HintManager hints;
  std::unique_ptr<AppContext> ctx;
  QWidget menu;
  std::unique_ptr<TFormCon> form;

  QStringList asked, proposedNames, proposedFiles;
  bool answerYes = false;
  std::vector<QString> names;
  bool printerChosen = true;
  bool secondSheetYes = true;
  std::vector<Printed> printed;
  std::vector<bool> printerDialogs;  // one per print dialog: was it for the second sheet
  QString savePath;
  bool overwriteYes = false;
  int overwriteQuestions = 0;
  int exitQuestions = 0;
};

}  // namespace

TEST_F(AdviceScreen, CreationReadsBothListsAndShowsTheMenu) {
  EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join("|").toStdString();
  EXPECT_FALSE(data->abortStart);
  EXPECT_EQ(form->QualityCount(), 10);
  EXPECT_EQ(form->InterestCount(), 8);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("cas 338"));
  EXPECT_EQ(form->Menucua->text(), QStringLiteral("cas 301"));
  EXPECT_EQ(form->MenuRetroCon->text(), QStringLiteral("cas 82"));
  EXPECT_EQ(form->VerResul->text(), QStringLiteral("cas 287"));
  EXPECT_EQ(form->LabelAviso->text(), QStringLiteral("cas 283"));
  for (QWidget* w : {form->Menucua, form->MenuGus, form->MenuMedia, form->MenuRetroCon})
    EXPECT_TRUE(Shown(w)) << w->objectName().toStdString();
  for (QWidget* w : {static_cast<QWidget*>(form->ListCua), static_cast<QWidget*>(form->ListResul),
                     static_cast<QWidget*>(form->VerResul), static_cast<QWidget*>(form->revisa),
                     static_cast<QWidget*>(form->PanelResul), static_cast<QWidget*>(form->payuda)})
    EXPECT_FALSE(Shown(w)) << w->objectName().toStdString();
  EXPECT_TRUE(asked.isEmpty());  // nothing to start again on the first showing
}

TEST_F(AdviceScreen, MissingStatementFileStopsTheStart) {
  form.reset();
  folder.Remove("cas/interes");
  Start(false);
  EXPECT_TRUE(data->abortStart);
  ASSERT_EQ(reporter.messages.size(), 1);
  EXPECT_TRUE(reporter.messages.first().contains(QStringLiteral("interes")));
}

TEST_F(AdviceScreen, TicksByMouseAndEnterKeyThenMarksAndBack) {
  form->MenucuaClick();
  ASSERT_TRUE(Shown(form->ListCua));
  EXPECT_FALSE(Shown(form->MenuGus));
  ASSERT_EQ(form->ListCua->count(), 10);
  EXPECT_EQ(form->ListCua->item(4)->text(), QStringLiteral("Cualidad 5"));
  EXPECT_TRUE(form->Menucua->font().italic());

  // Help set 4 fills the panel one line per tick.
  EXPECT_TRUE(Shown(form->payuda));
  form->TimerAyudaTimer();
  EXPECT_EQ(form->LabelAyu[1]->text(), QStringLiteral("cas 355"));
  EXPECT_TRUE(form->LabelAyu[2]->text().isEmpty());
  RunHelp();
  EXPECT_EQ(form->LabelAyu[8]->text(), QStringLiteral("cas 363"));
  EXPECT_FALSE(form->TimerAyuda.isActive());

  ClickItem(form->ListCua, 5);   // quality 6 ticked
  ClickItem(form->ListCua, 1);
  ClickItem(form->ListCua, 1);   // and 2 ticked and unticked
  form->ListCua->setCurrentRow(8, QItemSelectionModel::NoUpdate);
  QTest::keyClick(form->ListCua, Qt::Key_Return);  // quality 9 ticked with the Enter key
  const std::vector<bool>& ticks = form->model().Ticks(true);
  EXPECT_TRUE(ticks[6]);
  EXPECT_FALSE(ticks[2]);
  EXPECT_TRUE(ticks[9]);

  form->VerResulClick();
  ASSERT_TRUE(Shown(form->ListResul));
  EXPECT_FALSE(Shown(form->ListCua));
  EXPECT_TRUE(Shown(form->revisa));
  EXPECT_TRUE(Shown(form->acabarCua));
  EXPECT_EQ(form->PanelResCon->text(), QStringLiteral("cas 286    cas 279"));
  ASSERT_EQ(form->ListResul->rowCount(), 12);
  EXPECT_EQ(form->ListResul->rowHeight(0), 32);
  EXPECT_EQ(Cell(0, 0), "Grupo 3");  // 9 is weighted: 3.01 x 10 / 3
  EXPECT_EQ(Cell(0, 1), "10.0");
  EXPECT_EQ(Cell(1, 0), "Grupo 1");  // 6 implies 5 and 4: 8.01 x 10 / 8
  EXPECT_EQ(Cell(1, 1), "10.0");

  // Pointing at the grid shows the hint; moving over the panel hides it.
  QTest::mouseMove(form->ListResul->viewport(), QPoint(50, 40));
  form->ListResulMouseMove(40);
  EXPECT_TRUE(Shown(form->LabelAviso));
  form->HideAviso();
  EXPECT_FALSE(Shown(form->LabelAviso));

  form->revisaClick();
  EXPECT_TRUE(Shown(form->ListCua));
  EXPECT_FALSE(Shown(form->ListResul));
  EXPECT_TRUE(form->ListCua->item(5)->isSelected());
  EXPECT_TRUE(form->ListCua->item(8)->isSelected());
  EXPECT_FALSE(form->ListCua->item(1)->isSelected());

  form->VerResulClick();
  form->acabarCuaClick();
  for (QWidget* w : {form->Menucua, form->MenuGus, form->MenuMedia, form->MenuRetroCon}) EXPECT_TRUE(Shown(w));
  EXPECT_FALSE(Shown(form->ListResul));
  EXPECT_FALSE(Shown(form->acabarCua));
}

TEST_F(AdviceScreen, AverageTooSoonThenAverageAndAGroupsStudies) {
  form->MenuMediaClick();
  EXPECT_FALSE(Shown(form->ListResul));
  EXPECT_EQ(form->HelpTexts()[3], QStringLiteral("cas 415"));
  EXPECT_TRUE(form->HelpTexts()[1].isEmpty());

  ReachAverage();
  ASSERT_TRUE(Shown(form->ListResul));
  EXPECT_EQ(form->PanelResCon->text(), QStringLiteral("cas 288"));
  EXPECT_TRUE(Shown(form->ImpResul));
  EXPECT_TRUE(Shown(form->grabar));
  EXPECT_EQ(form->grabar->text(), QStringLiteral("cas 330"));
  EXPECT_FALSE(Shown(form->Menucua));
  EXPECT_TRUE(Shown(form->MenuMedia));
  EXPECT_EQ(Cell(0, 0), "Grupo 1");
  EXPECT_EQ(Cell(1, 0), "Grupo 3");
  EXPECT_EQ(form->HelpTexts()[1], QStringLiteral("cas 378"));

  // Double-clicking the first row lists group 1's degrees and titles.
  emit form->ListResul->cellDoubleClicked(0, 1);
  ASSERT_TRUE(Shown(form->PanelResul));
  ASSERT_EQ(form->ListCarreras->count(), 10);
  EXPECT_EQ(form->ListCarreras->item(0)->text(), QStringLiteral("Grupo 1"));
  EXPECT_EQ(form->ListCarreras->item(3)->text(), QStringLiteral("Biología"));
  EXPECT_EQ(form->ListCarreras->item(9)->text(), QStringLiteral("Gestión Forestal"));
  form->BotCerrarClick();
  EXPECT_FALSE(Shown(form->PanelResul));
}

TEST_F(AdviceScreen, ShowingAgainAsksToStartAgain) {
  form->MenucuaClick();
  ClickItem(form->ListCua, 2);
  form->VerResulClick();
  form->acabarCuaClick();

  // No: the ticks stay.
  form->hide();
  form->show();
  QCoreApplication::processEvents();
  ASSERT_EQ(asked, QStringList{QStringLiteral("cas 329")});
  form->MenucuaClick();
  EXPECT_TRUE(form->ListCua->item(2)->isSelected());
  form->VerResulClick();
  form->acabarCuaClick();

  // Yes: the done mark goes and the list comes back without ticks.
  answerYes = true;
  form->hide();
  form->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(asked.size(), 2);
  EXPECT_FALSE(form->Menucua->font().italic());
  form->MenucuaClick();
  EXPECT_FALSE(form->ListCua->item(2)->isSelected());
  EXPECT_EQ(form->model().Ticks(true), std::vector<bool>(11, false));
}

TEST_F(AdviceScreen, PrintsBothSheetsAfterTheName) {
  ReachAverage();

  // No name: nothing is printed.
  form->ImpResulClick();
  EXPECT_TRUE(printed.empty());
  EXPECT_EQ(asked.last(), QStringLiteral("cas 339"));

  // Print dialog cancelled: nothing printed, no help.
  names = {QStringLiteral("Ana")};
  printerChosen = false;
  form->ImpResulClick();
  EXPECT_TRUE(printed.empty());
  EXPECT_EQ(data->sheets.boldLines.Count(), 0);

  // Both sheets: the first in fixed pitch with its title, the second in three columns, each a job
  // of its own with its own print dialog (printing to a file, the second must not replace the first).
  printerChosen = true;
  printerDialogs.clear();
  names = {QStringLiteral("Ana Pérez")};
  form->ImpResulClick();
  EXPECT_EQ(printerDialogs, (std::vector<bool>{false, true}));
  EXPECT_EQ(proposedNames.last(), QStringLiteral("Ana"));  // the last name is offered again
  ASSERT_EQ(printed.size(), 2u);
  EXPECT_FALSE(printed[0].columns);
  EXPECT_EQ(printed[0].n, 50);
  EXPECT_EQ(printed[0].lines[0], catalog::ToCp1252(QStringLiteral("cas 284Ana Pérez")));
  EXPECT_EQ(printed[0].lines[1], "cas 596 cas 597");
  EXPECT_EQ(printed[0].bold, (std::vector<int>{3, 19, 35}));
  EXPECT_TRUE(printed[1].columns);
  EXPECT_EQ(printed[1].lines[0], "cas 340");
  EXPECT_EQ(printed[1].lines[2], "Grupo 1" + std::string(47, ' '));
  EXPECT_EQ(printed[1].bold.size(), 3u);
  EXPECT_EQ(asked.last(), QStringLiteral("cas 274 ??"));
  EXPECT_EQ(form->HelpTexts()[2], QStringLiteral("cas 410"));

  // The second sheet declined: only the first is printed and no bold line is left over.
  secondSheetYes = false;
  printerDialogs.clear();
  names = {QStringLiteral("Ana")};
  form->ImpResulClick();
  EXPECT_EQ(printed.size(), 3u);
  EXPECT_EQ(printerDialogs, std::vector<bool>{false});
  EXPECT_EQ(data->sheets.boldLines.Count(), 0);
}

TEST_F(AdviceScreen, SavesBothSheetsAsTextAndAsksBeforeOverwriting) {
  ReachAverage();
  QTemporaryDir dir;

  // The save dialog cancelled: nothing written, the grid stays.
  names = {QStringLiteral("Ana")};
  form->grabarClick();
  EXPECT_EQ(proposedFiles, QStringList{QStringLiteral("Ana")});
  EXPECT_TRUE(Shown(form->ListResul));
  EXPECT_NE(form->HelpTexts()[1], QStringLiteral("cas 22"));

  form->MenuMediaClick();
  names = {QStringLiteral("Ana")};
  savePath = dir.path() + QStringLiteral("/ana.TXT");
  form->grabarClick();
  QFile file(savePath);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  file.close();
  const QList<QByteArray> lines = text.split('\n');
  EXPECT_EQ(lines[0], QByteArray("cas 596 cas 597\r"));  // the name line is not saved
  EXPECT_EQ(lines[49], QByteArray(std::string(44, ' ').c_str()) + "cas 598\r");
  EXPECT_EQ(lines[50], QByteArray("cas 340\r"));
  EXPECT_FALSE(text.contains("Ana"));
  EXPECT_FALSE(Shown(form->ListResul));
  EXPECT_EQ(form->HelpTexts()[1], QStringLiteral("cas 22"));
  EXPECT_EQ(overwriteQuestions, 0);

  // Saving again over the same file asks first; "no" leaves the file as it was.
  form->MenuMediaClick();
  names = {QStringLiteral("Otra")};
  overwriteYes = false;
  form->grabarClick();
  EXPECT_EQ(overwriteQuestions, 1);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), text);
}

TEST_F(AdviceScreen, BackToTheMenuAndTheExitQuestion) {
  form->MenuRetroConClick();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(menu.isVisible());

  form->show();
  QCloseEvent close;
  QCoreApplication::sendEvent(form.get(), &close);
  EXPECT_EQ(exitQuestions, 1);
  EXPECT_FALSE(close.isAccepted());
}
