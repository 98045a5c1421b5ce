// The catalogue screen on the shipped data with the real screens it opens: a family's five lists,
// note rows that do nothing, an entry's summary, each level's entry opening its own screen at that
// study and the way back, the way out, the sheet printed to PDF and read back, every language's
// captions, and screenshots.
#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

#include "catalog/cp1252.h"
#include "catalog/text_functions.h"
#include "widgets/screen_kit.h"
#include "catalogue_shipped.h"
#include "support/shots.h"

using catu::Level;

namespace {

// Each test starts with the Screens variant showing the catalogue, opened from the menu widget,
// with no family picked yet; without shipped data the test is skipped before anything is built.
class CatalogueScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!ShippedCatalogueData()) GTEST_SKIP() << "no data folder yet";
    s = std::make_unique<ShippedCatalogue>(ShippedCatalogue::Screens);
    ASSERT_FALSE(s->data.abortStart);
    s->nav.Show(ScreenId::Catalogue, &s->menu);
  }
  TFormCat& f() { return *s->form; }

  // Scrolls the row into view first so its rectangle lies in the viewport, then clicks its centre,
  // so the click goes through the list's own mouse handling as a user's would.
  void ClickRow(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
  }
  // Same as ClickRow but with a double click, the way an entry opens without the summary's button.
  void DoubleClickRow(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
  }
  // The ListFam row of a family character.
  int FamilyRow(char c) const { return catu::FamilyNumber(c) - 1; }

  std::unique_ptr<ShippedCatalogue> s;
};

}  // namespace

// Print stays disabled until a family is picked. Each level list is compared row by row with the
// model, converting widget text to CP1252 because the model's entries hold text in that encoding.
TEST_F(CatalogueScreen, PickingAFamilyFillsTheFiveListsAndAnEntryShowsItsSummary) {
  EXPECT_EQ(f().ListFam->count(), catu::kFamilies);
  EXPECT_FALSE(f().BotImprimir->isEnabled()) << "nothing to print before a family";
  ClickRow(f().ListFam, FamilyRow('L'));  // Sanidad
  EXPECT_TRUE(f().BotImprimir->isEnabled());
  for (int l = 0; l < catu::kLevels; ++l) {
    const auto& entries = f().model().List(static_cast<Level>(l));
    ASSERT_EQ(f().ListCat[static_cast<size_t>(l)]->count(), static_cast<int>(entries.size()));
    for (size_t r = 0; r < entries.size(); ++r)
      EXPECT_EQ(catalog::ToCp1252(f().ListCat[static_cast<size_t>(l)]->item(static_cast<int>(r))->text()), entries[r].text);
  }
  ASSERT_GT(f().ListOf(Level::Medio)->count(), 1);
  ClickRow(f().ListOf(Level::Medio), 1);
  ASSERT_TRUE(f().panelsel->isVisible());
  EXPECT_TRUE(f().ListSel->toPlainText().startsWith(s->data.Text(277).trimmed()));
  // The summary panel goes below the Grado Medio list for a Grado Medio entry, but above the
  // certificate list for a certificate, so both placements are checked.
  EXPECT_GT(f().panelsel->y(), f().ListOf(Level::Medio)->geometry().bottom()) << "below the Grado Medio list";
  QTest::mouseClick(f().botcerrar, Qt::LeftButton);
  EXPECT_FALSE(f().panelsel->isVisible());

  ClickRow(f().ListOf(Level::Certificates), 0);
  ASSERT_TRUE(f().panelsel->isVisible());
  EXPECT_TRUE(f().ListOf(Level::Medio)->selectedItems().isEmpty()) << "one entry highlighted at a time";
  EXPECT_LT(f().panelsel->geometry().bottom(), f().ListOf(Level::Certificates)->y()) << "above the certificates";
  EXPECT_TRUE(f().ListSel->toPlainText().contains(s->data.Text(962).trimmed())) << "the hours are approximate";
  // A click on the background closes it too.
  QTest::mouseClick(f().degradeMapa2, Qt::LeftButton, {}, QPoint(500, 740));
  EXPECT_FALSE(f().panelsel->isVisible());
}

// For families 1 and 5 the last Grado Superior and Grado Medio rows are notes: not selectable, a
// click shows no summary, a double click leaves the catalogue on screen, and no selection remains.
TEST_F(CatalogueScreen, NoteRowsOfFamiliesOneAndFiveOpenNothing) {
  for (char family : {'1', '5'}) {
    SCOPED_TRACE(std::string("family ") + family);
    ClickRow(f().ListFam, FamilyRow(family));
    for (Level level : {Level::Superior, Level::Medio}) {
      QListWidget* list = f().ListOf(level);
      ASSERT_GT(list->count(), 0);
      const int last = list->count() - 1;
      EXPECT_FALSE(list->item(last)->flags() & Qt::ItemIsSelectable);
      ClickRow(list, last);
      EXPECT_FALSE(f().panelsel->isVisible());
      DoubleClickRow(list, last);
      EXPECT_TRUE(f().isVisible()) << "a note opens no screen";
      EXPECT_TRUE(list->selectedItems().isEmpty());
    }
  }
  // Row 2 of family 1's Grado Superior list is a real title and opens like any other.
  ClickRow(f().ListFam, FamilyRow('1'));
  // Index 1 is the second row, which must still open a summary even though it follows the family's
  // first title.
  ClickRow(f().ListOf(Level::Superior), 1);
  EXPECT_TRUE(f().panelsel->isVisible());
}

// A title of each level opens its own screen at that title; that screen's back button returns to
// the catalogue as the student left it.
TEST_F(CatalogueScreen, EachLevelOpensItsScreenAtTheTitleAndBackReturns) {
  // shown reads the study the opened screen is on, in the catalogue's numbering, so it can be
  // compared with an entry's target.
  struct Case {
    Level level;
    char family;
    QWidget* screen;
    std::function<int()> shown;  // what the screen shows, as the catalogue numbers it
    QPushButton* back;
  };
  const Case cases[] = {
      {Level::Degrees, 'G', s->degrees.get(), [this] { return s->degrees->SelectedDegree; }, s->degrees->ButtonRetroN},
      {Level::Superior, 'G', s->superior.get(), [this] { return s->superior->model().SelectedTitle; },
       s->superior->BotRetrocederFP},
      {Level::Medio, 'L', s->medio.get(), [this] { return s->medio->Model().SelectedTitle(); }, s->medio->BotRetrocederFP},
      {Level::Basica, 'G', s->basica.get(), [this] { return s->basica->model().SelectedTitle; },
       s->basica->BotRetrocederFP},
      {Level::Certificates, 'L', s->certificates.get(),
       [this] {
         // Certificates keep a 1-based choice, mapped through CertificateLines to the file line
         // the catalogue uses: ChosenCertificate 3 reads CertificateLines[2], and 0 means nothing
         // is chosen.
         const auto& m = s->certificates->model();
         return m.ChosenCertificate >= 1 ? m.CertificateLines[static_cast<size_t>(m.ChosenCertificate - 1)] : 0;
       },
       s->certificates->BotRetrocederFP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(static_cast<int>(c.level)));
    ClickRow(f().ListFam, FamilyRow(c.family));
    QListWidget* list = f().ListOf(c.level);
    ASSERT_GT(list->count(), 1);
    // Uses row 2 when the list has at least three entries, otherwise row 1: a list of two gives
    // row 1, a list of five gives row 2.
    const int row = list->count() > 2 ? 2 : 1;
    const int target = f().model().List(c.level)[static_cast<size_t>(row)].target;
    // "More information" in the summary opens it.
    ClickRow(list, row);
    // The summary's open button must be showing before it is pressed; pressing it hides the
    // catalogue and shows the level's screen at the row's target.
    ASSERT_TRUE(f().BotAbrir->isVisible());
    QTest::mouseClick(f().BotAbrir, Qt::LeftButton);
    EXPECT_FALSE(f().isVisible());
    ASSERT_TRUE(c.screen->isVisible());
    EXPECT_EQ(c.shown(), target);
    ASSERT_TRUE(c.back->isVisible());
    QTest::mouseClick(c.back, Qt::LeftButton);
    EXPECT_FALSE(c.screen->isVisible());
    ASSERT_TRUE(f().isVisible());
    // The catalogue must come back with the family and the list size it had when it was left.
    EXPECT_EQ(f().model().Family(), catu::FamilyNumber(c.family)) << "the catalogue as it was left";
    EXPECT_EQ(list->count(), static_cast<int>(f().model().List(c.level).size()));
    // A double click on the row opens it too; the way back is kept only for that one visit.
    DoubleClickRow(list, row);
    ASSERT_TRUE(c.screen->isVisible());
    EXPECT_EQ(c.shown(), target);
    QTest::mouseClick(c.back, Qt::LeftButton);
    ASSERT_TRUE(f().isVisible());
    // After the double-click visit and its way back, the navigator no longer counts the screen as
    // opened by another, so the return link lasts only that one visit.
    EXPECT_FALSE(s->nav.OpenedByAnother(c.screen));
  }
}

// Both the back button and closing the window hand over to the menu; the catalogue is shown again
// in between so that the close acts on a visible screen.
TEST_F(CatalogueScreen, BackAndClosingLeaveForTheMenu) {
  QTest::mouseClick(f().BotRetroceder, Qt::LeftButton);
  EXPECT_FALSE(f().isVisible());
  EXPECT_TRUE(s->menu.isVisible());
  s->nav.Show(ScreenId::Catalogue, &s->menu);
  f().close();
  EXPECT_FALSE(f().isVisible());
  EXPECT_TRUE(s->menu.isVisible());
}

TEST_F(CatalogueScreen, SheetPrintedToPdfAndReadBack) {
  // With no family picked, the print button records nothing.
  QTest::mouseClick(f().BotImprimir, Qt::LeftButton);
  EXPECT_TRUE(s->printed.empty()) << "no family, no sheet";
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  // The PDF path is set only when pdftotext is found, so without it the hook only records the job.
  // Any old file is removed first so a stale one cannot pass the read-back.
  if (!pdftotext.isEmpty()) {
    s->pdf = ShotPath(QStringLiteral("catalogue_sheet_readback.pdf"));
    QFile::remove(s->pdf);
  }
  ClickRow(f().ListFam, FamilyRow('1'));
  QTest::mouseClick(f().BotImprimir, Qt::LeftButton);
  ASSERT_EQ(s->printed.size(), 1u);
  const CatalogueSheet& sheet = s->printed[0];
  EXPECT_EQ(sheet.fontSize, 12);
  EXPECT_EQ(sheet.title, catalog::TrimRight(s->Text(103)) + ": " + s->data.university.families.Name(1));
  ASSERT_FALSE(sheet.bold.empty());
  // Bold numbers are 1-based within the body, hence the -1 when indexing lines.
  EXPECT_EQ(sheet.lines[static_cast<size_t>(sheet.bold[0] - 1)], catalog::TrimRight(s->Text(299)));
  if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) reads the printed sheet back";
  QProcess p;
  // With -layout, pdftotext keeps the page's columns and writes to standard output; the run may
  // take up to 60 seconds.
  p.start(pdftotext, {QStringLiteral("-layout"), s->pdf, QStringLiteral("-")});
  ASSERT_TRUE(p.waitForFinished(60000));
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(text.contains(QStringLiteral("Actividades Físicas y Deportivas"))) << text.left(600).toStdString();
  EXPECT_TRUE(text.contains(s->data.Text(47).trimmed()));
  EXPECT_TRUE(text.contains(s->data.Text(580).trimmed()));
  EXPECT_TRUE(text.contains(s->data.Text(181).trimmed())) << "the note line";
  const auto& gs = s->form->model().List(Level::Superior);
  // The first Grado Superior title is matched after a dash with any spacing in between, so the
  // spacing of the extracted text does not decide the match.
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("-\\s*") + QRegularExpression::escape(kit::Q(gs[0].text)))))
      << text.toStdString();
  PdfPageToPng(s->pdf, ShotPath(QStringLiteral("catalogue_sheet_family1.png")));  // a picture of page 1, when poppler has the tool
}

// Every language: the captions are there and every family fills the same lists (the level tables
// of each language hold the same titles).
TEST(CatalogueLanguages, CaptionsAndListsInEveryLanguage) {
  if (!ShippedCatalogueData()) GTEST_SKIP() << "no data folder yet";
  // Entry counts for each family and level, taken from the first language run (language 0); every
  // later language must give the same counts for the same family row.
  std::vector<std::array<size_t, catu::kLevels>> castilian;
  for (const char* language : {"0", "1", "2", "3"}) {
    SCOPED_TRACE(std::string("language ") + language);
    ShippedCatalogue s(ShippedCatalogue::Screens, {QStringLiteral("N"), QString::fromLatin1(language)});
    ASSERT_FALSE(s.data.abortStart);
    TFormCat& f = *s.form;
    EXPECT_EQ(f.windowTitle(), s.data.Text(338));
    EXPECT_EQ(f.LabelFami->text(), s.data.Text(575));
    for (int l = 0; l < catu::kLevels; ++l)
      EXPECT_EQ(f.LabelCat[static_cast<size_t>(l)]->text(), s.data.Text(catu::kLevelCaptions[static_cast<size_t>(l)]));
    for (QWidget* w : {static_cast<QWidget*>(f.LabelAyu0), static_cast<QWidget*>(f.BotAbrir),
                       static_cast<QWidget*>(f.botcerrar), static_cast<QWidget*>(f.BotImprimir),
                       static_cast<QWidget*>(f.BotRetroceder)}) {
      const QString text = w->property("text").toString();
      EXPECT_FALSE(text.trimmed().isEmpty()) << w->objectName().toStdString();
      // Each button and the help label must have non-blank text that fits within its width in the
      // widget's own font.
      EXPECT_LE(w->fontMetrics().horizontalAdvance(text), w->width()) << w->objectName().toStdString();
    }
    for (int row = 0; row < catu::kFamilies; ++row) {
      // Calls the click handler directly rather than simulating a mouse click on the row.
      f.ListFamClick(row);
      std::array<size_t, catu::kLevels> sizes{};
      for (int l = 0; l < catu::kLevels; ++l) sizes[static_cast<size_t>(l)] = f.model().List(static_cast<Level>(l)).size();
      if (castilian.size() < catu::kFamilies) castilian.push_back(sizes);
      else EXPECT_EQ(sizes, castilian[static_cast<size_t>(row)]) << "family row " << row;
    }
  }
}

// Pictures of the screen: three families (the first with its note rows) and an open summary, in
// Castilian and Basque.
TEST(CatalogueShots, ThreeFamiliesInCastilianAndBasque) {
  if (!ShippedCatalogueData()) GTEST_SKIP() << "no data folder yet";
  // For each of two languages, grabs the screen after each of three families, then after opening
  // the first Grado Superior summary and then the first degree summary, saving each picture where
  // ShotPath points.
  for (const auto& [language, tag] : {std::pair{"0", "cas"}, std::pair{"3", "eus"}}) {
    ShippedCatalogue s(ShippedCatalogue::Screens, {QStringLiteral("N"), QString::fromLatin1(language)});
    ASSERT_FALSE(s.data.abortStart);
    TFormCat& f = *s.form;
    s.nav.Show(ScreenId::Catalogue, &s.menu);
    f.LabelAyu0->move(100, f.LabelAyu0->y());
    for (const auto& [family, name] : {std::pair{'1', "family1_notes"}, std::pair{'G', "family16"}, std::pair{'L', "family21"}}) {
      f.ListFamClick(catu::FamilyNumber(family) - 1);
      EXPECT_TRUE(f.grab().save(ShotPath(QStringLiteral("catalogue_%1_%2.png").arg(QLatin1String(tag), QLatin1String(name)))));
    }
    // ListCatClick opens the summary of a level's row as a click on it would.
    f.ListCatClick(Level::Superior, 0);
    EXPECT_TRUE(f.grab().save(ShotPath(QStringLiteral("catalogue_%1_summary.png").arg(QLatin1String(tag)))));
    f.ListCatClick(Level::Degrees, 0);
    EXPECT_TRUE(f.grab().save(ShotPath(QStringLiteral("catalogue_%1_degree_summary.png").arg(QLatin1String(tag)))));
  }
}
