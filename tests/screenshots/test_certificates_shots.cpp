// Pictures of the certificates screen on the shipped data, for a look by eye: the groups with the
// help panel, a group's families with the certificates of one, a certificate's details and the
// printed sheet, in Castilian and in Catalan/Valencian.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "catalog/settings.h"
#include "certifiU/certifica.h"
#include "hintU/mon_hint.h"
#include "platform/sheet_printer.h"
#include "principal/app_context.h"
#include "support/fake_platform.h"
#include "support/shots.h"

namespace {

struct ShippedScreen {
  explicit ShippedScreen(const CommandLine& args) {
    store = std::make_unique<catalog::SettingsStore>(settings.path() + QStringLiteral("/s.ini"));
    InitSharedData(data, args, QStringLiteral(CAMINAL_BINARY_DIR), *store);
    ctx = std::make_unique<AppContext>(AppContext{data, nav, reporter, display, sound, *store, hints});
    TCertifica::Hooks hooks;
    hooks.print = [this](catalog::PrintLines& lines, int n, int fontSize, catalog::BoldLines& bold) {
      const platform::SheetHeader header{data.Text(175), data.splashPicture.Get()};
      return platform::PrintSheetToPdf(pdf, header, lines, n, false, fontSize, bold);
    };
    hooks.openUrl = [](const QString&) { return true; };
    form = std::make_unique<TCertifica>(*ctx, hooks);
    nav.Register(ScreenId::Certificates, form.get());
    form->show();
  }

  // The help panel played to its end and the captions slid home.
  void Settle() {
    for (int i = 0; i < 15; ++i) form->TimerAyudaTimer();
    for (int i = 0; i < 250 && form->TimerAyu.isActive(); ++i) form->TimerAyuTimer();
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
  std::unique_ptr<TCertifica> form;
  QString pdf;
};

bool Shipped() { return QFileInfo::exists(QStringLiteral(CAMINAL_DATA_DIR "cas/certificah")); }

// The family with the most certificates in the group, hovered and fixed.
int FixLongestFamily(TCertifica& f, int group) {
  f.ListSelFpMouseUp(group);
  int best = 0;
  size_t most = 0;
  for (int row = 0; row < f.ListTitFP->count(); ++row) {
    f.ListTitFPMouseMove(row);
    if (f.model().CertificateLines.size() > most) {
      most = f.model().CertificateLines.size();
      best = row;
    }
  }
  f.ListTitFPMouseMove(best);
  f.ListTitFPMouseUp(best);
  return best;
}

}  // namespace

TEST(CertificatesShots, GroupsFamiliesDetailsAndSheet) {
  if (!Shipped()) GTEST_SKIP() << "no data folder yet";
  ShippedScreen s({});
  ASSERT_FALSE(s.data.abortStart);
  ASSERT_TRUE(s.reporter.errors.isEmpty()) << s.reporter.errors.join("|").toStdString();
  TCertifica& f = *s.form;

  f.TimerAyudaTimer();
  f.TimerAyudaTimer();
  f.TimerAyudaTimer();
  EXPECT_TRUE(s.Save("certificates_help_starting.png"));
  s.Settle();
  f.ListSelFpMouseMove(7);
  EXPECT_TRUE(s.Save("certificates_groups.png"));

  // Group 6 (health, services, safety and sport) has four families; the last one hovered.
  f.ListSelFpMouseUp(5);
  for (int i = 0; i < 120; ++i) f.TimerAyuTimer();
  f.ListTitFPMouseMove(f.ListTitFP->count() - 1);
  for (int i = 0; i < 200 && f.TimerAyu.isActive(); ++i) f.TimerAyuTimer();
  EXPECT_TRUE(s.Save("certificates_families.png"));

  // Group 2 (administration and commerce): the longest family fixed, a certificate with three
  // requirements chosen.
  f.BotRetrocederFPClick();
  FixLongestFamily(f, 1);
  f.ListFPExpliMouseUp(2);
  EXPECT_TRUE(s.Save("certificates_details.png"));

  s.pdf = ShotPath(QStringLiteral("certificates_sheet.pdf"));
  f.BotImprimirClick();
  EXPECT_TRUE(QFileInfo::exists(s.pdf));
  if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    EXPECT_TRUE(PdfPageToPng(s.pdf, ShotPath(QStringLiteral("certificates_sheet_page1.png"))));
}

TEST(CertificatesShots, CatalanValencian) {
  if (!Shipped()) GTEST_SKIP() << "no data folder yet";
  ShippedScreen s({QStringLiteral("N"), QStringLiteral("1")});
  ASSERT_EQ(s.data.languageFolder, "catVal/");
  ASSERT_TRUE(s.reporter.errors.isEmpty()) << s.reporter.errors.join("|").toStdString();
  TCertifica& f = *s.form;
  s.Settle();
  EXPECT_TRUE(s.Save("certificates_groups_catVal.png"));
  FixLongestFamily(f, 7);
  for (int i = 0; i < 200 && f.TimerAyu.isActive(); ++i) f.TimerAyuTimer();
  f.ListFPExpliMouseUp(0);
  EXPECT_TRUE(s.Save("certificates_details_catVal.png"));
  s.pdf = ShotPath(QStringLiteral("certificates_sheet_catVal.pdf"));
  f.BotImprimirClick();
  if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    EXPECT_TRUE(PdfPageToPng(s.pdf, ShotPath(QStringLiteral("certificates_sheet_catVal_page1.png"))));
}

// The hours are approximate and the help panel says what is real: both notes in Castilian and
// in Basque, on the screen (help panel, a certificate's details) and on the sheet.
TEST(CertificatesShots, ApproximateHoursAreLabelled) {
  if (!Shipped()) GTEST_SKIP() << "no data folder yet";
  for (const char* language : {"0", "3"}) {
    ShippedScreen s({QStringLiteral("N"), QString::fromLatin1(language)});
    ASSERT_TRUE(s.reporter.errors.isEmpty()) << s.reporter.errors.join("|").toStdString();
    const QString lang = s.data.languageFolder == "cas/" ? QStringLiteral("cas") : QStringLiteral("eus");
    TCertifica& f = *s.form;
    s.Settle();
    EXPECT_FALSE(f.LabelDatos->text().isEmpty());
    EXPECT_TRUE(s.Save(qPrintable(QStringLiteral("labels_%1_certificates_help.png").arg(lang))));
    // Group 1 (agriculture, sea, extractive industries): its first family, a certificate chosen.
    f.ListSelFpMouseUp(0);
    f.ListTitFPMouseMove(0);
    f.ListTitFPMouseUp(0);
    for (int i = 0; i < 200 && f.TimerAyu.isActive(); ++i) f.TimerAyuTimer();
    f.ListFPExpliMouseUp(0);
    EXPECT_TRUE(f.LabelHorasNota->isVisible());
    EXPECT_EQ(f.LabelHorasNota->text(), s.data.Text(962));
    EXPECT_TRUE(s.Save(qPrintable(QStringLiteral("labels_%1_certificate_hours.png").arg(lang))));
    s.pdf = ShotPath(QStringLiteral("labels_%1_certificates_sheet.pdf").arg(lang));
    f.BotImprimirClick();
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
      EXPECT_TRUE(PdfPageToPng(s.pdf, ShotPath(QStringLiteral("labels_%1_certificates_sheet.png").arg(lang))));
  }
}
