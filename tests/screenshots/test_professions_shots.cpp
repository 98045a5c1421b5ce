// Pictures of the professions questionnaire on the shipped data, for a look by eye: the
// introduction card, a long phrase, the review of the phrases answered yes, a page of short
// phrases, the final choice, the results with the studies of a profession and the professions of
// an activity, the printed sheet, and the results in Catalan/Valencian.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "catalog/fp_medium_data.h"
#include "catalog/settings.h"
#include "hintU/mon_hint.h"
#include "platform/services.h"
#include "platform/sheet_printer.h"
#include "principal/app_context.h"
#include "profeU/profe.h"
#include "support/shots.h"

// Named, so that the suite can be compiled as one unit with the other files of its folder.
namespace screenshots_professions_shots {

namespace {

// The screen on the shipped data folder in one language, after the tables the degree and ESO
// screens load when they are created.
struct ShippedProfessions {
  explicit ShippedProfessions(const CommandLine& args) {
    store = std::make_unique<catalog::SettingsStore>(settings.path() + QStringLiteral("/s.ini"));
    InitSharedData(data, args, QStringLiteral(CAMINAL_BINARY_DIR), *store);
    const std::string folder = data.dataRoot + data.languageFolder;
    catalog::LoadLanguageFiles(data.readers, folder, data.university);
    catalog::LoadRootFiles(data.readers, data.dataRoot, data.university);
    catalog::LoadFpMediumLanguageFiles(data.readers, folder, data.fpMedium);
    catalog::LoadFpMediumRootFiles(data.readers, data.dataRoot, data.university.centreCounts, data.fpMedium);
    sound = platform::MakeSoundPlayer(QString::fromStdString(data.dataRoot));
    ctx = std::make_unique<AppContext>(AppContext{data, nav, reporter, display, *sound, *store, hints});
    Tprofe::Hooks hooks;
    hooks.print = [this](catalog::PrintLines& lines, int n, bool fixedPitch, int fontSize, catalog::BoldLines& bold) {
      const platform::SheetHeader header{data.Text(175), data.splashPicture.Get()};
      return platform::PrintSheetToPdf(pdf, header, lines, n, fixedPitch, fontSize, bold);
    };
    hooks.askName = [](const QString&) -> std::optional<QString> { return QString::fromUtf8("Lucía Fernández Ortega"); };
    hooks.ask = [](const QString&, const QString&) { return false; };
    form = std::make_unique<Tprofe>(*ctx, hooks);
    form->show();
  }

  // Lets the card and the sliding headings reach their places.
  void Settle() {
    for (int i = 0; i < 400 && form->TimerFrase.isActive(); ++i) form->TimerFraseTimer();
    for (int i = 0; i < 400 && form->TimerAyu0.isActive(); ++i) form->TimerAyu0Timer();
    for (int i = 0; i < 400 && form->TimerAyu.isActive(); ++i) form->TimerAyuTimer();
  }

  void Shot(const char* name) {
    Settle();
    EXPECT_TRUE(form->grab().save(ShotPath(QString::fromLatin1(name))));
  }

  void MoveOver(QListWidget* list, int row) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QMouseEvent move(QEvent::MouseMove, at, list->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &move);
  }

  bool LeadsTo(int phrase, int profession) const {
    const auto found = catalog::ProfessionsOfPhrase(form->Tables(), phrase);
    return std::find(found.begin(), found.end(), profession) != found.end();
  }

  // Answers yes to the given long phrases (0-based) and no to the rest, ticks two phrases of
  // every page (one leading to `profession` when there is one) and, in the final choice, the
  // phrase that leads to `profession` (or the first one).
  void RunTo(std::initializer_list<int> yes, int profession, bool shots) {
    form->EnterFromMainMenu(7);
    if (shots) Shot("professions_intro.png");
    form->botSiClick();
    if (shots) Shot("professions_long_phrase.png");
    for (int i = 0; i < form->Model().LongPhraseCount(); ++i) {
      const bool answer = std::find(yes.begin(), yes.end(), i) != yes.end();
      if (answer) form->botSiClick();
      else form->BotNoClick();
    }
    if (shots) Shot("professions_review.png");
    form->botSiClick();
    form->BotFraSigClick();
    for (int page = 1; page <= form->Model().PageCount; ++page) {
      std::vector<int> items;
      for (int item = 0; item < form->ListSel->count(); ++item)
        if (LeadsTo(form->Model().SelPhrases[static_cast<size_t>(item)], profession)) items.insert(items.begin(), item);
        else items.push_back(item);
      for (size_t i = 0; i < 2 && i < items.size(); ++i) form->ListSelClick(items[i]);
      if (shots && page == 1) Shot("professions_page.png");
      form->BotFraSigClick();
    }
    int choice = 0;
    const auto& phrases = form->Model().SelPhrases;
    for (size_t i = 0; i < phrases.size(); ++i)
      if (LeadsTo(phrases[i], profession)) choice = static_cast<int>(i);
    if (form->ListSel->count() > 0) form->ListSelClick(choice);
    if (shots) Shot("professions_final_choice.png");
    form->BotFraSigClick();
  }

  QTemporaryDir settings;
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  Navigator nav{data};
  std::unique_ptr<catalog::SettingsStore> store;
  platform::QtDisplayService display;
  std::unique_ptr<platform::SoundPlayer> sound;
  HintManager hints;
  std::unique_ptr<AppContext> ctx;
  std::unique_ptr<Tprofe> form;
  QString pdf;
};

bool Shipped(std::string* missing) {
  for (const char* name : {"cas/fralargas", "cas/fracortas", "cas/profesio", "cas/activida", "datgradosphp",
                           "datfpmphp", "catVal/fralargas"})
    if (!QFileInfo::exists(QStringLiteral(CAMINAL_DATA_DIR) + QString::fromLatin1(name))) {
      *missing = name;
      return false;
    }
  return true;
}

constexpr int kSport = 1;     // long phrase of sport and coaching
constexpr int kHealth = 13;   // long phrase of care and health
constexpr int kCoach = 35;    // Entrenador/a deportivo/a: degrees, FP and other studies

}  // namespace

TEST(ProfessionsShots, QuestionnaireResultsAndSheet) {
  std::string missing;
  if (!Shipped(&missing)) GTEST_SKIP() << "the data folder has no " << missing << " yet";
  ShippedProfessions s({});
  ASSERT_FALSE(s.data.abortStart);
  ASSERT_TRUE(s.reporter.errors.isEmpty()) << s.reporter.errors.join("|").toStdString();
  Tprofe& f = *s.form;
  ASSERT_GT(f.Model().LongPhraseCount(), kHealth);

  s.RunTo({kSport, kHealth}, kCoach, true);
  ASSERT_TRUE(f.PanelResul->isVisible());
  s.Shot("professions_results.png");

  // The studies of the coach, and the professions of the best activity.
  int row = -1;
  for (size_t r = 0; r < f.Model().ResultProfessions.size(); ++r)
    if (f.Model().ResultProfessions[r] == kCoach) row = static_cast<int>(r) + 1;
  ASSERT_GE(row, 1) << "the chosen phrase does not lead to the coach";
  s.MoveOver(f.ListResulProf, row);
  EXPECT_FALSE(f.Model().DetailLines.empty());
  s.MoveOver(f.ListResulAct, 1);
  EXPECT_TRUE(f.ListResProf->isVisible());
  s.Shot("professions_results_details.png");

  s.pdf = ShotPath(QStringLiteral("professions_sheet.pdf"));
  f.BotImpClick();
  EXPECT_TRUE(QFileInfo::exists(s.pdf));
  if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    EXPECT_TRUE(PdfPageToPng(s.pdf, ShotPath(QStringLiteral("professions_sheet_page1.png"))));

  // Four phrases answered yes: the advice card.
  f.EnterFromMainMenu(7);
  f.botSiClick();
  for (int i = 0; i < f.Model().LongPhraseCount(); ++i) {
    if (i < 4) f.botSiClick();
    else f.BotNoClick();
  }
  s.Shot("professions_too_many.png");
}

TEST(ProfessionsShots, AnotherLanguage) {
  std::string missing;
  if (!Shipped(&missing)) GTEST_SKIP() << "the data folder has no " << missing << " yet";
  ShippedProfessions s({QStringLiteral("N"), QStringLiteral("1")});  // Catalan/Valencian
  ASSERT_FALSE(s.data.abortStart);
  ASSERT_TRUE(s.reporter.errors.isEmpty()) << s.reporter.errors.join("|").toStdString();
  Tprofe& f = *s.form;
  f.EnterFromMainMenu(7);
  f.botSiClick();
  s.Shot("professions_catval_long_phrase.png");
  s.RunTo({kSport, kHealth}, kCoach, false);
  ASSERT_TRUE(f.PanelResul->isVisible());
  for (size_t r = 0; r < f.Model().ResultProfessions.size(); ++r)
    if (f.Model().ResultProfessions[r] == kCoach) s.MoveOver(f.ListResulProf, static_cast<int>(r) + 1);
  s.MoveOver(f.ListResulAct, 2);
  s.Shot("professions_catval_results.png");
  s.pdf = ShotPath(QStringLiteral("professions_catval_sheet.pdf"));
  f.BotImpClick();
  if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    EXPECT_TRUE(PdfPageToPng(s.pdf, ShotPath(QStringLiteral("professions_catval_sheet_page1.png"))));
}

}  // namespace screenshots_professions_shots
