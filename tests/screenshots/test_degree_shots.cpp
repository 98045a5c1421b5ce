// Pictures of the university screen on the shipped data, for a look by eye: the branch list, a
// branch's degrees, the four tree views, a degree's universities with the star map, the map, a
// university's degrees, requirements, profile, and the degree sheet as printed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "MapaEstrellas/form7.h"
#include "catalog/cp1252.h"
#include "catalog/settings.h"
#include "grados/form1.h"
#include "hintU/mon_hint.h"
#include "platform/services.h"
#include "platform/sheet_printer.h"
#include "principal/app_context.h"
#include "widgets/map_view.h"
#include "support/shots.h"

// Named, so that the suite can be compiled as one unit with the other files of its folder.
namespace screenshots_degree_shots {

namespace {

// The screens on the shipped data folder, in one language.
struct ShippedScreen {
  explicit ShippedScreen(const CommandLine& args) {
    store = std::make_unique<catalog::SettingsStore>(settings.path() + QStringLiteral("/s.ini"));
    InitSharedData(data, args, QStringLiteral(CAMINAL_BINARY_DIR), *store);
    sound = platform::MakeSoundPlayer(QString::fromStdString(data.dataRoot));
    ctx = std::make_unique<AppContext>(AppContext{data, nav, reporter, display, *sound, *store, hints});
    stars = std::make_unique<TForm7>(*ctx);
    nav.Register(ScreenId::StarMap, stars.get());
    TForm1::Hooks hooks;
    hooks.print = [this](catalog::PrintLines& lines, int n, bool fixedPitch, int fontSize, catalog::BoldLines& bold) {
      const platform::SheetHeader header{data.Text(175), data.splashPicture.Get()};
      return platform::PrintSheetToPdf(pdf, header, lines, n, fixedPitch, fontSize, bold);
    };
    hooks.openUrl = [](const QString&) { return true; };
    hooks.confirmExit = [] { return false; };
    form = std::make_unique<TForm1>(*ctx, hooks);
    nav.Register(ScreenId::Degrees, form.get());
    form->show();
  }

  // The screen with the star map window drawn where it stands.
  QImage WithStars() {
    QImage shot = form->grab().toImage();
    if (stars->isVisible()) {
      for (int i = 0; i < 6; ++i) stars->MapaEstrellas->PulseStarsTick();
      QPainter p(&shot);
      p.drawPixmap(stars->pos() - form->pos(), stars->grab());
      p.setPen(QPen(Qt::darkGray, 1));
      p.drawRect(QRect(stars->pos() - form->pos(), stars->size()).adjusted(0, 0, -1, -1));
    }
    return shot;
  }

  int Degree(const char* name) const {
    for (int d = 1; d <= form->University().degreeCount; ++d)
      if (form->University().DegreeLabel(d) == catalog::ToCp1252(QString::fromUtf8(name))) return d;
    return 0;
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
  std::unique_ptr<TForm7> stars;
  std::unique_ptr<TForm1> form;
  QString pdf;
};

bool Shipped(std::string* missing) {
  for (const char* name : {"datgradosphp", "datcarnphp", "dobles", "cas/carreran", "cas/grados.txt", "cas/textos"})
    if (!QFileInfo::exists(QStringLiteral(CAMINAL_DATA_DIR) + QString::fromLatin1(name))) {
      *missing = name;
      return false;
    }
  return true;
}

}  // namespace

TEST(DegreeScreenShots, BrowserDetailsMapAndSheet) {
  std::string missing;
  if (!Shipped(&missing)) GTEST_SKIP() << "the data folder has no " << missing << " yet";
  ShippedScreen s({});
  ASSERT_FALSE(s.data.abortStart);
  ASSERT_TRUE(s.reporter.errors.isEmpty()) << s.reporter.errors.join("|").toStdString();
  TForm1& f = *s.form;

  EXPECT_TRUE(f.grab().save(ShotPath(QStringLiteral("degrees_menu.png"))));
  f.BotMenuGradosClick();
  EXPECT_TRUE(f.grab().save(ShotPath(QStringLiteral("degrees_branches.png"))));
  f.ListramasClick(3);  // Ingeniería y Arquitectura, grouped
  EXPECT_TRUE(f.grab().save(ShotPath(QStringLiteral("degrees_branch_engineering.png"))));

  // A degree taught in many communities: its universities and the star map.
  const int medicine = s.Degree("Medicina");
  ASSERT_GT(medicine, 0);
  f.ListramasClick(4);  // Ciencias de la Salud, flat
  const auto row = std::find(f.RowDegree.begin(), f.RowDegree.end(), medicine);
  ASSERT_NE(row, f.RowDegree.end());
  f.listgrados->selectRow(static_cast<int>(row - f.RowDegree.begin()));
  f.listgradosMouseUp(static_cast<int>(row - f.RowDegree.begin()));
  EXPECT_TRUE(s.WithStars().save(ShotPath(QStringLiteral("degrees_universities_with_stars.png"))));
  EXPECT_TRUE(s.stars->grab().save(ShotPath(QStringLiteral("degrees_star_map.png"))));

  f.BotReqClick();
  EXPECT_TRUE(f.grab().save(ShotPath(QStringLiteral("degrees_requirements.png"))));
  f.BotSalClick();
  EXPECT_TRUE(f.grab().save(ShotPath(QStringLiteral("degrees_profile.png"))));

  // The degree sheet as printed.
  s.pdf = ShotPath(QStringLiteral("degrees_sheet.pdf"));
  f.BotImprimirNClick();
  EXPECT_TRUE(QFileInfo::exists(s.pdf));
  if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    EXPECT_TRUE(PdfPageToPng(s.pdf, ShotPath(QStringLiteral("degrees_sheet_page1.png"))));

  // The four tree views.
  const char* trees[] = {nullptr, "degrees_tree_group.png", "degrees_tree_activity.png", "degrees_tree_itinerary.png",
                         "degrees_tree_alphabetical.png"};
  for (int item = 1; item <= 4; ++item) {
    f.ComboAgruChange(item);
    f.Tree->expandAll();
    EXPECT_TRUE(f.grab().save(ShotPath(QString::fromLatin1(trees[item]))));
  }

  // The map path: the map, a community's universities, a university's degrees.
  f.ButtonRetroNClick();
  f.ButtonRetroNClick();
  f.BotMenuUniClick();
  f.mapa->HoverAt(QPoint(150, 100));
  EXPECT_TRUE(f.grab().save(ShotPath(QStringLiteral("degrees_map.png"))));
  f.mapaClick(13);
  EXPECT_TRUE(f.grab().save(ShotPath(QStringLiteral("degrees_community.png"))));
  f.ListComunidad->setCurrentRow(0);
  f.ListComunidadClick(0);
  EXPECT_TRUE(f.grab().save(ShotPath(QStringLiteral("degrees_university.png"))));
  f.ListComunidad->setCurrentRow(2);
  f.ListComunidadClick(2);
  EXPECT_TRUE(f.grab().save(ShotPath(QStringLiteral("degrees_university_small.png"))));
}

TEST(DegreeScreenShots, AnotherLanguage) {
  std::string missing;
  if (!Shipped(&missing)) GTEST_SKIP() << "the data folder has no " << missing << " yet";
  ShippedScreen s({QStringLiteral("N"), QStringLiteral("1")});  // Catalan/Valencian
  ASSERT_FALSE(s.data.abortStart);
  ASSERT_TRUE(s.data.nonCastilian);
  TForm1& f = *s.form;
  f.BotMenuGradosClick();
  f.ComboAgruChange(4);  // alphabetical: sorted at run time in this language
  EXPECT_TRUE(f.grab().save(ShotPath(QStringLiteral("degrees_catval_alphabetical.png"))));
  f.TreeClick(f.Tree->topLevelItem(0));
  f.BotReqClick();
  EXPECT_TRUE(f.grab().save(ShotPath(QStringLiteral("degrees_catval_requirements.png"))));
}

// Every cut-off mark a student sees carries its note, in Castilian and in Basque: a degree's
// universities, the requirements summary, a university's degrees with its double degrees, and
// the printed degree sheet.
TEST(DegreeScreenShots, IllustrativeMarksAreLabelled) {
  std::string missing;
  if (!Shipped(&missing)) GTEST_SKIP() << "the data folder has no " << missing << " yet";
  for (const char* language : {"0", "3"}) {
    ShippedScreen s({QStringLiteral("N"), QString::fromLatin1(language)});
    ASSERT_FALSE(s.data.abortStart);
    const QString lang = s.data.languageFolder == "cas/" ? QStringLiteral("cas") : QStringLiteral("eus");
    const QString note = s.data.Text(960);
    TForm1& f = *s.form;
    f.BotMenuGradosClick();
    f.ListramasClick(4);  // Ciencias de la Salud
    int medicine = s.Degree("Medicina");
    for (int d = 1; d <= f.University().degreeCount && !medicine; ++d)  // Basque: "Medikuntza"
      if (catalog::FromCp1252(f.University().DegreeLabel(d)) == QStringLiteral("Medikuntza")) medicine = d;
    ASSERT_GT(medicine, 0);
    const auto row = std::find(f.RowDegree.begin(), f.RowDegree.end(), medicine);
    ASSERT_NE(row, f.RowDegree.end());
    f.listgrados->selectRow(static_cast<int>(row - f.RowDegree.begin()));
    f.listgradosMouseUp(static_cast<int>(row - f.RowDegree.begin()));
    EXPECT_EQ(f.GridNotas->item(1, 0)->text(), note);
    EXPECT_TRUE(s.WithStars().save(ShotPath(QStringLiteral("labels_%1_degree_universities.png").arg(lang))));
    f.BotReqClick();
    EXPECT_TRUE(f.grab().save(ShotPath(QStringLiteral("labels_%1_requirements.png").arg(lang))));
    s.pdf = ShotPath(QStringLiteral("labels_%1_degree_sheet.pdf").arg(lang));
    f.BotImprimirNClick();
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
      EXPECT_TRUE(PdfPageToPng(s.pdf, ShotPath(QStringLiteral("labels_%1_degree_sheet.png").arg(lang))));
    // A university with double degrees (Madrid, the first university of the community).
    f.ButtonRetroNClick();
    f.ButtonRetroNClick();
    f.BotMenuUniClick();
    f.mapaClick(13);
    f.ListComunidad->setCurrentRow(0);
    f.ListComunidadClick(0);
    EXPECT_EQ(f.GridNotas->item(0, 0)->text().trimmed(), note);
    EXPECT_TRUE(f.grab().save(ShotPath(QStringLiteral("labels_%1_university_degrees.png").arg(lang))));
    f.GridNotas->scrollToBottom();
    EXPECT_TRUE(f.grab().save(ShotPath(QStringLiteral("labels_%1_university_doubles.png").arg(lang))));
    s.pdf = ShotPath(QStringLiteral("labels_%1_university_list.pdf").arg(lang));
    f.BotImprimirClick();
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
      EXPECT_TRUE(PdfPageToPng(s.pdf, ShotPath(QStringLiteral("labels_%1_university_list.png").arg(lang))));
  }
}

}  // namespace screenshots_degree_shots
