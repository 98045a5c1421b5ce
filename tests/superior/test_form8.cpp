// The Grado Superior screen clicked through on the shipped data: the start panel, a family's
// titles, a title's menu and details, where it is taught, the charts, the title sheet printed to PDF
// and read back, the places path with its sheet and the community's site, the way back and leaving.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include "catalog/text_functions.h"
#include "superior/shipped_superior.h"
#include "support/shots.h"
#include "widgets/centre_grid.h"

namespace {

class SuperiorScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ShippedData()) GTEST_SKIP() << "no data folder yet";
    s = std::make_unique<ShippedSuperior>(CommandLine{});
    ASSERT_FALSE(s->data.abortStart);
    ASSERT_TRUE(s->reporter.messages.isEmpty()) << s->reporter.messages.join("|").toStdString();
    s->menu->show();
    QMetaObject::invokeMethod(s->form.get(), "EnterFromMainMenu", Qt::DirectConnection, Q_ARG(int, 3));
    s->nav.Show(ScreenId::GradoSuperior, s->menu.get());
  }
  TForm8& f() { return *s->form; }
  static void Press(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }
  // Group 4 (computing, image and sound, graphic arts), its first family, its first title.
  void ChooseComputingTitle() {
    QTest::mouseClick(f().MenuFP1, Qt::LeftButton);
    Press(f().ListPreFam, 3);
    Press(f().ListPreFam, 1);
    Press(f().ListTitFP, 0);
  }
  std::unique_ptr<ShippedSuperior> s;
};

TEST_F(SuperiorScreen, StartPanelFamiliesAndATitlesMenu) {
  EXPECT_TRUE(f().isVisible());
  EXPECT_TRUE(f().PanelFP->isVisible());
  EXPECT_TRUE(f().LabelFP1->isVisible());
  EXPECT_EQ(f().MenuFP1->text(), s->data.Text(316));
  ChooseComputingTitle();
  const int title = f().model().SelectedTitle;
  EXPECT_EQ(catalog::TrimRight(s->data.university.fp.lines[title]), "Administraci\xf3n de Sistemas Inform\xe1ticos en Red");
  EXPECT_TRUE(f().PanelFpTit->isVisible());
  EXPECT_FALSE(f().ListPreFam->isVisible());
  EXPECT_FALSE(f().PanelEstrellas->isVisible()) << "no map before Where";
  EXPECT_TRUE(f().TimerParpadeo.isActive());

  QTest::mouseClick(f().MenuFpTit[superior::kRequirements], Qt::LeftButton);
  EXPECT_TRUE(f().listSelFP->isVisible());
  EXPECT_EQ(f().PanelSelTit->text(), s->data.Text(277));
  bool lomce = false;
  for (int r = 0; r < f().listSelFP->count(); ++r) lomce = lomce || f().listSelFP->item(r)->text().contains("LOMCE");
  EXPECT_TRUE(lomce);
  EXPECT_TRUE(f().MenuFpTit[superior::kRequirements]->font().italic());
  EXPECT_FALSE(f().MenuFpTit[superior::kSubjects]->font().italic());
  EXPECT_EQ(f().MenuFpTit[superior::kRequirements]->palette().color(QPalette::ButtonText), QColor(128, 0, 128));

  QTest::mouseClick(f().MenuFpTit[superior::kAccess], Qt::LeftButton);
  ASSERT_EQ(f().listSelFP->count(), 5);
  EXPECT_EQ(f().listSelFP->item(0)->text(), s->data.Text(711));
}

TEST_F(SuperiorScreen, WhereThenACommunitysCentres) {
  ChooseComputingTitle();
  QTest::mouseClick(f().MenuFpTit[superior::kWhere], Qt::LeftButton);
  EXPECT_TRUE(f().PanelEstrellas->isVisible());
  EXPECT_TRUE(f().mapa->StarsRunning());
  EXPECT_TRUE(s->data.starHighlight[1]);
  f().mapaClick(1);
  EXPECT_TRUE(f().reja->isVisible());
  EXPECT_GT(f().reja->rowCount(), 1);
  EXPECT_TRUE(f().reja->CellText(0).contains(QStringLiteral("M\u00e1laga")) ||
              f().reja->CellText(0).startsWith(QLatin1Char('-')) || f().reja->CellText(0).size() > 0);
  EXPECT_EQ(f().PanelIlustrativo->isVisible(), !s->data.Text(963).trimmed().isEmpty()) << "the centres are illustrative";
  // Back: the title menu again, the stars stopped.
  QTest::mouseClick(f().BotRetrocederFP, Qt::LeftButton);
  EXPECT_FALSE(f().PanelEstrellas->isVisible());
  EXPECT_FALSE(f().mapa->StarsRunning());
  EXPECT_TRUE(f().PanelFpTit->isVisible());
  // Back again: the start panel.
  QTest::mouseClick(f().BotRetrocederFP, Qt::LeftButton);
  EXPECT_TRUE(f().PanelFP->isVisible());
  EXPECT_FALSE(f().BotRetrocederFP->isVisible());
}

TEST_F(SuperiorScreen, ChartButtonsOpenTheStatisticsOnTheTitleAndComeBack) {
  ChooseComputingTitle();
  QTest::mouseClick(f().MenuFpTit[superior::kStatistics], Qt::LeftButton);
  EXPECT_TRUE(f().PanelEstadistica->isVisible());
  QTest::mouseClick(f().ButtonEstad1, Qt::LeftButton);
  EXPECT_TRUE(s->charts->isVisible());
  EXPECT_FALSE(f().isVisible());
  EXPECT_EQ(s->charts->model().Active(), estadistica::Chart::Centres);
  EXPECT_EQ(s->charts->model().Current(), f().model().SelectedTitle);
  QTest::mouseClick(s->charts->ButtonRetroEsta, Qt::LeftButton);
  EXPECT_TRUE(f().isVisible());
  EXPECT_TRUE(f().PanelFpTit->isVisible()) << "back where the student was";
  QTest::mouseClick(f().ButtonEstad3, Qt::LeftButton);
  EXPECT_EQ(s->charts->model().Active(), estadistica::Chart::Comparison);
  EXPECT_EQ(s->charts->model().Current(), 16) << "the computing family";
}

TEST_F(SuperiorScreen, TitleSheetPrintedToPdfAndReadBack) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) reads the printed sheet back";
  s->pdf = ShotPath(QStringLiteral("superior_sheet_readback.pdf"));
  QFile::remove(s->pdf);
  ChooseComputingTitle();
  QTest::mouseClick(f().MenuFpTit[superior::kPrint], Qt::LeftButton);
  if (f().PanelImp->isVisible()) {  // a long sheet: two communities picked on the map
    f().mapaClick(1);
    f().mapaClick(13);
    f().PanelImp->BotAceptarClick();
  }
  ASSERT_EQ(s->printed.size(), 1u);
  const PrintedSheet& sheet = s->printed[0];
  EXPECT_EQ(sheet.title.substr(0, 20), "Administraci\xf3n de Si");
  ASSERT_GE(sheet.bold.size(), 5u);
  EXPECT_EQ(sheet.lines[static_cast<size_t>(sheet.bold[0] - 1)], catalog::Cut("- " + s->data.texts.Raw(277), 22));
  EXPECT_TRUE(f().listSelFP->isVisible()) << "the preview";
  QProcess p;
  p.start(pdftotext, {QStringLiteral("-layout"), s->pdf, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(60000));
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(text.contains(QStringLiteral("Administración de Sistemas"))) << text.left(400).toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("LOMCE")));
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\*\\*\\*\\s+ANDALUCÍA\\s+\\*\\*\\*"))))
      << text.toStdString().substr(0, 2000);
  EXPECT_TRUE(text.contains(s->data.Text(963).left(20)));
}

TEST_F(SuperiorScreen, PlacesPathWithTheCommunitysSiteAndItsSheet) {
  QTest::mouseClick(f().MenuFP2, Qt::LeftButton);
  EXPECT_TRUE(f().PanelEstrellas->isVisible());
  f().mapaClick(14);  // Región de Murcia: one province, still a list of one entry
  ASSERT_TRUE(f().ListSelLugFP->isVisible());
  ASSERT_EQ(f().ListSelLugFP->count(), 1);
  EXPECT_TRUE(f().BotInternetC->isVisible());
  QTest::mouseClick(f().BotInternetC, Qt::LeftButton);
  ASSERT_EQ(s->opened.size(), 1u);
  EXPECT_TRUE(s->opened[0].startsWith(QStringLiteral("http://"))) << s->opened[0].toStdString();
  Press(f().ListSelLugFP, 0);
  EXPECT_TRUE(f().model().TownStep);
  EXPECT_GT(f().ListSelLugFP->count(), 1);
  Press(f().ListSelLugFP, 0);
  EXPECT_GT(f().reja->rowCount(), 2);
  EXPECT_EQ(f().PanelCarSel->text(), QStringLiteral("Murcia"));
  QTest::mouseClick(f().BotImprimir, Qt::LeftButton);
  ASSERT_EQ(s->printed.size(), 1u);
  EXPECT_EQ(s->printed[0].title, s->data.texts.Raw(289) + ": Murcia");
  EXPECT_FALSE(s->printed[0].bold.empty());
  // A double-click on a title row opens that title's menu.
  int titleRow = -1;
  for (int r = 0; r < f().reja->rowCount() && titleRow < 0; ++r)
    if (f().reja->RowTitle(r) != 0) titleRow = r;
  ASSERT_GE(titleRow, 0);
  const int title = f().reja->RowTitle(titleRow);
  emit f().reja->RowDoubleClicked(titleRow);
  EXPECT_EQ(f().model().SelectedTitle, title);
  EXPECT_TRUE(f().PanelFpTit->isVisible());
}

TEST_F(SuperiorScreen, LeavingAndClosing) {
  QTest::mouseClick(f().menuFP3, Qt::LeftButton);
  EXPECT_FALSE(f().isVisible());
  EXPECT_TRUE(s->menu->isVisible());
  // Shown again (the assistant's way): the start panel.
  s->nav.Show(ScreenId::GradoSuperior, s->menu.get());
  EXPECT_TRUE(f().PanelFP->isVisible());
  // Closing the window asks the exit question; "no" keeps it open.
  f().close();
  EXPECT_TRUE(f().isVisible());
}

}  // namespace

namespace {

// Every language: the screen is created without a report, every group has families, every family
// of fp its titles or the "none" label, and every title its requirements and modules.
TEST(SuperiorShipped, EveryLanguageBrowsesEveryGroup) {
  if (!ShippedData()) GTEST_SKIP() << "no data folder yet";
  for (const char* lang : {"0", "1", "2", "3"}) {
    ShippedSuperior s({QStringLiteral("N"), QString::fromLatin1(lang)});
    ASSERT_FALSE(s.data.abortStart) << lang;
    EXPECT_TRUE(s.reporter.messages.isEmpty() && s.reporter.errors.isEmpty())
        << lang << (s.reporter.messages + s.reporter.errors).join("|").toStdString();
    TForm8& f = *s.form;
    f.show();
    f.EnterFromMainMenu(3);
    f.MenuFP1Click();
    ASSERT_EQ(f.ListPreFam->count(), 9) << lang;
    for (int g = 0; g < 9; ++g) {
      f.ListPreFamMouseDown(g);
      EXPECT_GE(f.ListPreFam->count(), 2) << lang << " group " << g + 1;
      for (int r = 1; r < f.ListPreFam->count(); ++r) {
        f.ListPreFamMouseDown(r);
        EXPECT_FALSE(f.ListPreFam->item(r)->text().trimmed().isEmpty());
        for (int t = 0; t < f.ListTitFP->count(); ++t) {
          const int title = f.model().TitlesOfChosenFamily()[static_cast<size_t>(t)];
          EXPECT_FALSE(superior::RequirementLines(s.data.university, s.data.informa, s.data.informaCount, title,
                                                  [&s](int n) { return s.data.texts.Raw(n); })
                           .empty())
              << lang << " title " << title;
          EXPECT_GT(superior::SubjectLines(s.data.university, title, [&s](int n) { return s.data.texts.Raw(n); }).size(), 3u)
              << lang << " title " << title;
        }
      }
      f.ListPreFamMouseDown(0);
    }
  }
}

}  // namespace
