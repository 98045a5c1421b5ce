// The certificates screen clicked through on a small data folder: a group, a family under the
// mouse, a click that fixes it, a certificate's details, the sheet, the web page, the help panel
// and the way back to the menu.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

#include "catalog/cp1252.h"
#include "catalog/settings.h"
#include "certifiU/certifica.h"
#include "certifiU/certificates_fixture.h"
#include "hintU/mon_hint.h"
#include "principal/app_context.h"
#include "support/data_fixture.h"
#include "support/fake_platform.h"

namespace {

struct Printed {
  std::string title;
  std::vector<std::string> lines;
  std::vector<int> bold;
  int fontSize = 0;
};

class CertificatesScreen : public ::testing::Test {
 public:
  void SetUp() override { Start(); }

  void Start(const std::function<void(MiniDataFolder&)>& prepare = {}) {
    folder.Write("cas/certifica", certfix::Certifica());
    folder.Write("cas/certificah", certfix::Certificah());
    if (prepare) prepare(folder);
    store = std::make_unique<catalog::SettingsStore>(settingsDir.path() + QStringLiteral("/s.ini"));
    data = std::make_unique<SharedData>(reporter);
    InitSharedData(*data, {}, folder.ExeFolder(), *store);
    nav = std::make_unique<Navigator>(*data);
    ctx = std::make_unique<AppContext>(AppContext{*data, *nav, reporter, display, sound, *store, hints});
    menu = std::make_unique<QWidget>();
    nav->Register(ScreenId::MainMenu, menu.get());
    TCertifica::Hooks hooks;
    hooks.print = [this](catalog::PrintLines& lines, int n, int fontSize, catalog::BoldLines& bold) {
      Printed p;
      p.title = lines[0];
      for (int k = 1; k <= n; ++k) p.lines.push_back(lines[k]);
      for (int k = 1; k <= n; ++k)
        if (bold.Contains(k)) p.bold.push_back(k);
      p.fontSize = fontSize;
      printed.push_back(p);
      return true;
    };
    hooks.openUrl = [this](const QString& url) {
      opened.push_back(url);
      return browserOpens;
    };
    form = std::make_unique<TCertifica>(*ctx, hooks);
    nav->Register(ScreenId::Certificates, form.get());
  }

  void Open() {
    menu->show();
    nav->Show(ScreenId::Certificates, menu.get());
  }

  static QPoint RowCentre(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }
  static void MoveOver(QListWidget* list, int row) {
    const QPoint at = RowCentre(list, row);
    QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
  }
  static void Click(QListWidget* list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, row));
  }
  static std::string Raw(const QString& text) { return catalog::ToCp1252(text); }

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
  std::unique_ptr<QWidget> menu;
  std::unique_ptr<TCertifica> form;
  std::vector<Printed> printed;
  std::vector<QString> opened;
  bool browserOpens = true;
};

}  // namespace

TEST_F(CertificatesScreen, CreationLoadsTheTablesAndSetsTheCaptions) {
  EXPECT_TRUE(reporter.messages.isEmpty() && reporter.errors.isEmpty());
  EXPECT_EQ(data->certificates.certificaCount, 8);
  TCertifica& f = *form;
  ASSERT_EQ(f.ListSelFp->count(), 9);
  EXPECT_EQ(f.ListSelFp->item(0)->text(), QStringLiteral("Deporte y oficina"));
  EXPECT_EQ(f.windowTitle(), QStringLiteral("cas 338"));
  EXPECT_EQ(f.LabelTit1->text(), QStringLiteral("cas 577"));
  EXPECT_EQ(f.LabelTit3->text(), QStringLiteral("cas 579"));
  EXPECT_EQ(f.LabelReq->text(), QStringLiteral("cas 581"));
  EXPECT_EQ(f.BotRetrocederFP->text(), QStringLiteral("cas 82"));
  EXPECT_EQ(f.BotImprimir->text(), QStringLiteral("cas 36"));
  EXPECT_EQ(f.ImageListIconos.size(), static_cast<size_t>(QImage(QStringLiteral(":/img/icons.png")).width() / 30));
  EXPECT_GE(f.ImageListIconos.size(), 44u);
  EXPECT_EQ(f.HelpFrames.size(), 8u);
}

TEST_F(CertificatesScreen, GroupFamilyCertificateSheetWebAndBack) {
  Open();
  TCertifica& f = *form;
  ASSERT_TRUE(f.isVisible());
  EXPECT_TRUE(f.PanelSelTit0->isVisible());
  EXPECT_FALSE(f.PanelResul->isVisible());

  MoveOver(f.ListSelFp, 1);
  EXPECT_EQ(f.ListSelFp->currentRow(), 1);
  Click(f.ListSelFp, 1);
  EXPECT_FALSE(f.ListSelFp->isVisible());
  EXPECT_FALSE(f.PanelSelTit0->isVisible());
  ASSERT_TRUE(f.ListTitFP->isVisible());
  ASSERT_EQ(f.ListTitFP->count(), 2);
  EXPECT_EQ(f.ListTitFP->height(), 2 * f.ListTitFP->visualItemRect(f.ListTitFP->item(0)).height() + 4);
  EXPECT_FALSE(f.ListFPExpli->isVisible());

  // The certificates of the family under the mouse, beside its row, their heading just above.
  MoveOver(f.ListTitFP, 1);
  ASSERT_TRUE(f.ListFPExpli->isVisible());
  ASSERT_EQ(f.ListFPExpli->count(), 2);
  EXPECT_EQ(f.ListFPExpli->item(1)->text(), QString::fromUtf8("Jardinería"));
  const int rowTop = f.ListTitFP->viewport()->mapTo(&f, f.ListTitFP->visualItemRect(f.ListTitFP->item(1)).topLeft()).y();
  EXPECT_EQ(f.ListFPExpli->y(), rowTop);
  EXPECT_EQ(f.PanelSelTit2->geometry().bottom(), f.ListFPExpli->y());
  EXPECT_TRUE(f.PanelSelTit2->isVisible());
  MoveOver(f.ListTitFP, 0);
  EXPECT_EQ(f.ListFPExpli->item(0)->text(), QString::fromUtf8("Socorrismo en instalaciones acuáticas"));

  // A click fixes the family while the mouse moves on.
  Click(f.ListTitFP, 0);
  EXPECT_TRUE(f.BotImprimir->isVisible());
  EXPECT_TRUE(f.BotInternet->isVisible());
  MoveOver(f.ListTitFP, 1);
  EXPECT_EQ(f.ListFPExpli->item(0)->text(), QString::fromUtf8("Socorrismo en instalaciones acuáticas"));
  EXPECT_EQ(f.ListTitFP->currentRow(), 0);

  Click(f.ListFPExpli, 0);
  ASSERT_TRUE(f.PanelResul->isVisible());
  EXPECT_EQ(f.LabelTitulo->text(), QString::fromUtf8("Socorrismo en instalaciones acuáticas"));
  EXPECT_EQ(f.LabelRequisitos->text(),
            QString::fromUtf8("Título de Graduado en ESO\nCertificado de nivel 2\nNivel 1 de la misma área\n"));
  EXPECT_EQ(f.LabelHoras->text(), QStringLiteral("370"));
  EXPECT_TRUE(f.LabelDes->text().startsWith(QStringLiteral("Vigilar y rescatar")));
  EXPECT_EQ(f.ListFPExpli->currentRow(), 0);

  // The sheet of the family on view, proportional at size 12.
  QTest::mouseClick(f.BotImprimir, Qt::LeftButton);
  ASSERT_EQ(printed.size(), 1u);
  EXPECT_EQ(printed[0].title, "cas 580");
  EXPECT_EQ(printed[0].fontSize, 12);
  ASSERT_GE(printed[0].lines.size(), 4u);
  EXPECT_EQ(printed[0].lines[0], "cas 583:");
  EXPECT_EQ(printed[0].lines[1], "-Actividades F\xedsicas y Deportivas");
  EXPECT_EQ(printed[0].bold, (std::vector<int>{2, 4, 13}));
  EXPECT_EQ(data->sheets.boldLines.Count(), 2 + 1) << "the screen hands the printer its bold lines";

  QTest::mouseClick(f.BotInternet, Qt::LeftButton);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(opened[0].startsWith(QStringLiteral("https://www.sepe.es/")));
  EXPECT_TRUE(reporter.messages.isEmpty());
  // No browser to open it: the student is told rather than left clicking.
  browserOpens = false;
  QTest::mouseClick(f.BotInternet, Qt::LeftButton);
  EXPECT_EQ(reporter.messages, QStringList{QStringLiteral("cas 903")});

  // Back: to the groups (the details stay), then to the menu.
  QTest::mouseClick(f.BotRetrocederFP, Qt::LeftButton);
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(f.ListSelFp->isVisible());
  EXPECT_TRUE(f.PanelSelTit0->isVisible());
  EXPECT_FALSE(f.ListTitFP->isVisible() || f.ListFPExpli->isVisible() || f.PanelSelTit2->isVisible());
  EXPECT_FALSE(f.BotImprimir->isVisible() || f.BotInternet->isVisible());
  EXPECT_TRUE(f.PanelResul->isVisible());
  QTest::mouseClick(f.BotRetrocederFP, Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(f.PanelResul->isVisibleTo(&f));
  EXPECT_TRUE(menu->isVisible());
}

TEST_F(CertificatesScreen, HelpPanelThenSlidingCaptions) {
  data->helpTick = 0;
  Open();
  TCertifica& f = *form;
  EXPECT_TRUE(f.TimerAyuda.isActive());
  EXPECT_FALSE(f.TimerAyu.isActive());
  EXPECT_EQ(f.LabelTit1->x(), f.PanelSelTit0->width()) << "waits beyond the right edge";
  for (QLabel* l : f.LabelAyu) EXPECT_TRUE(l->text().isEmpty());

  for (int step = 1; step <= 14; ++step) f.TimerAyudaTimer();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(f.LabelAyu[static_cast<size_t>(i)]->text(), QStringLiteral("cas %1").arg(562 + i));
  EXPECT_EQ(f.chica->pixmap().cacheKey(), f.HelpFrames[7].cacheKey());
  EXPECT_TRUE(f.TimerAyuda.isActive());
  f.TimerAyudaTimer();
  EXPECT_FALSE(f.TimerAyuda.isActive());
  EXPECT_TRUE(f.TimerAyu.isActive());
  EXPECT_EQ(data->helpTick, 0);

  for (int i = 0; i < 150; ++i) f.TimerAyuTimer();
  EXPECT_LE(f.LabelTit1->x(), 30);
  EXPECT_GT(f.LabelTit1->x(), 26);

  // Leaving stops both timers; the help tick is shared with the other screens.
  f.BotRetrocederFPClick();
  EXPECT_FALSE(f.TimerAyuda.isActive() || f.TimerAyu.isActive());
}

TEST_F(CertificatesScreen, ClosingTheWindowGoesBackToTheMenu) {
  Open();
  TCertifica& f = *form;
  f.ListSelFpMouseUp(0);
  f.ListTitFPMouseMove(0);
  f.ListFPExpliMouseUp(1);
  ASSERT_TRUE(f.PanelResul->isVisible());
  f.close();
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(menu->isVisible());
  EXPECT_TRUE(f.ListSelFp->isVisibleTo(&f));
  EXPECT_FALSE(f.PanelResul->isVisibleTo(&f));
  EXPECT_FALSE(data->abortStart);

  // Shown again: the groups.
  Open();
  EXPECT_TRUE(f.ListSelFp->isVisible());
  EXPECT_TRUE(f.PanelSelTit0->isVisible());
  EXPECT_FALSE(f.ListTitFP->isVisible());
}

TEST_F(CertificatesScreen, MissingDetailsFileStopsTheStartWithoutACrash) {
  form.reset();
  reporter.messages.clear();
  Start([](MiniDataFolder& f) { f.Remove("cas/certificah"); });
  EXPECT_TRUE(data->abortStart);
  ASSERT_FALSE(reporter.messages.isEmpty());
  EXPECT_TRUE(reporter.messages.last().contains(QStringLiteral("certificah")));
  EXPECT_EQ(form->ListSelFp->count(), 0);
}
