// The search screen over the whole program made from the shipped data: the rows and keys of its
// model, and the main paths of the widget (typing, opening a result in its own screen at the item,
// the way back with the text and results kept, Ctrl+F from another screen).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <set>
#include <QTableWidget>
#include <QTest>

#include "busqueda/search_screen.h"
#include "catalog/cp1252.h"
#include "certifiU/certifica.h"
#include "grados/form1.h"
#include "medio/form3.h"
#include "profeU/profe.h"
#include "principal/app_context.h"
#include "principal/form_order.h"
#include "principal/main_menu.h"
#include "superior/form8.h"
#include "support/fake_platform.h"
#include "support/shipped_search.h"
#include "support/shots.h"
#include "support/temp_files.h"

namespace {

using catalog::SearchOpen;

std::string Bytes(const char* utf8) { return catalog::ToCp1252(QString::fromUtf8(utf8)); }

// ------------------------------------------------------------------------------- the model

struct ModelFixture : ::testing::Test {
  static ShippedSearchTables& Tables() {
    static ShippedSearchTables tables(CAMINAL_DATA_DIR, "cas");
    return tables;
  }
  void SetUp() override {
    if (!Tables().ok) GTEST_SKIP() << "the shipped data folder is not built";
    index.Build(Tables().Sources());
  }
  catalog::SearchIndex index;
};

TEST_F(ModelFixture, RowsHeadGroupsAndTheKeysSkipHeadings) {
  busqueda::SearchModel model(index, Tables().Text());
  EXPECT_TRUE(model.Status().empty());
  model.SetQuery(Bytes("mecanica"));
  const auto& rows = model.Rows();
  ASSERT_GE(rows.size(), 4u);
  EXPECT_TRUE(rows.front().heading);
  EXPECT_EQ(model.Current(), 1);  // the first hit, under the first heading
  EXPECT_EQ(model.EntryAt(0), nullptr);
  ASSERT_NE(model.EntryAt(1), nullptr);
  EXPECT_FALSE(rows[1].hint.empty());
  EXPECT_EQ(model.Status(), std::to_string(model.Total()) + " resultados");

  // Down from the last hit of a group lands on the first hit of the next, never on a heading.
  int lastOfFirstGroup = 1;
  while (lastOfFirstGroup + 1 < static_cast<int>(rows.size()) && !rows[static_cast<size_t>(lastOfFirstGroup + 1)].heading)
    ++lastOfFirstGroup;
  ASSERT_TRUE(model.SetCurrent(lastOfFirstGroup));
  model.Move(1);
  EXPECT_EQ(model.Current(), lastOfFirstGroup + 2);
  model.Move(-1);
  EXPECT_EQ(model.Current(), lastOfFirstGroup);
  model.Move(-1000);
  EXPECT_EQ(model.Current(), 1);
  model.Move(1000);
  EXPECT_FALSE(rows[static_cast<size_t>(model.Current())].heading);
  EXPECT_EQ(model.Current(), static_cast<int>(rows.size()) - 1);
  EXPECT_FALSE(model.SetCurrent(0));

  // A long group is cut and its heading says how many it has.
  model.SetQuery(Bytes("tecnico"));
  int shown = 0;
  for (const auto& r : model.Rows()) shown += r.heading ? 0 : 1;
  EXPECT_LT(shown, model.Total());
  EXPECT_NE(model.Rows().front().text.find(" / "), std::string::npos);

  model.SetQuery(Bytes("qqqzzz"));
  EXPECT_TRUE(model.Rows().empty());
  EXPECT_EQ(model.Current(), -1);
  EXPECT_EQ(model.Status(), "No se ha encontrado nada");
  model.Move(1);
  EXPECT_EQ(model.Current(), -1);
}

TEST_F(ModelFixture, BasicaTitleDetailListsJobsThenModules) {
  int title = 0;
  for (const auto& e : index.Entries())
    if (e.open == SearchOpen::BasicaTitle && catalog::FromCp1252(e.name) == QStringLiteral("Informática de Oficina")) title = e.item;
  ASSERT_GT(title, 0);
  const auto lines = busqueda::BasicaTitleDetail(*Tables().basic, title, Tables().Text());
  ASSERT_GE(lines.size(), 4u);
  EXPECT_TRUE(lines[0].heading);
  EXPECT_EQ(lines[0].text, "Puestos de trabajo");
  EXPECT_FALSE(lines[1].heading);
  int headings = 0;
  for (const auto& l : lines) headings += l.heading ? 1 : 0;
  EXPECT_EQ(headings, 2);
  // A family header is no title.
  EXPECT_TRUE(busqueda::BasicaTitleDetail(*Tables().basic, 1, Tables().Text()).empty());
  EXPECT_TRUE(busqueda::BasicaTitleDetail(*Tables().basic, 0, Tables().Text()).empty());
}

// ------------------------------------------------------------------------------- the screen

// Every screen of the program made from a copy of the shipped data, as at start-up.
struct Program : ::testing::Test {
  QTemporaryDir exe;
  QTemporaryDir settingsDir;
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  Navigator nav{data};
  FakeDisplay display;
  SilentSound sound;
  catalog::SettingsStore store{settingsDir.path() + QStringLiteral("/s.ini")};
  HintManager hints;
  AppContext ctx{data, nav, reporter, display, sound, store, hints};
  std::vector<std::unique_ptr<QWidget>> screens;
  TSearchScreen* search = nullptr;

  // The run's language: command-line argument 2 (empty: the stored setting, Castilian).
  virtual QString Language() const { return {}; }
  void SetUp() override {
    ASSERT_TRUE(CopyTree(QStringLiteral(CAMINAL_DATA_DIR), exe.path() + QStringLiteral("/caminal18_19/")));
    InitSharedData(data, CommandLine{QStringLiteral("N"), Language()}, exe.path(), store);
    ASSERT_FALSE(data.abortStart);
    ASSERT_TRUE(CreateForms(ctx, nullptr, screens));
    if (!OpenSearchAtSetUp()) return;
    search = nav.As<TSearchScreen>(ScreenId::Search);
    ASSERT_NE(search, nullptr);
  }
  // Whether the test starts with the search screen made (asked for once), or as at start-up.
  virtual bool OpenSearchAtSetUp() const { return true; }
  void TearDown() override {
    data.abortStart = true;  // the screens close without asking
    for (auto& s : screens) s->hide();
  }
  void Type(const char* text) {
    search->EditBuscar->clear();
    search->EditBuscar->setText(QString::fromUtf8(text));
  }
  // Makes the first hit of the query that opens the given way current; false when there is none.
  bool PickFirst(SearchOpen open) {
    for (int r = 0; r < static_cast<int>(search->model().Rows().size()); ++r) {
      const catalog::SearchEntry* e = search->model().EntryAt(r);
      if (e && e->open == open) return const_cast<busqueda::SearchModel&>(search->model()).SetCurrent(r);
    }
    return false;
  }
  void Enter() { QTest::keyClick(search->EditBuscar, Qt::Key_Return); }
};

TEST_F(Program, EnterOpensTheDegreeAtItsUniversitiesAndBackKeepsTheSearch) {
  nav.EnterAsDoor(ScreenId::Search, 0, nav.Get(ScreenId::MainMenu));
  Type("enfermeria");
  ASSERT_GT(search->ListResultados->count(), 2);
  // The hints' hours and centre counts are illustrative, and the screen says so without hovering.
  EXPECT_TRUE(search->LabelNota->isVisible());
  EXPECT_TRUE(search->LabelNota->text().contains(QStringLiteral("orientativos"))) << search->LabelNota->text().toStdString();
  const int rowsBefore = search->ListResultados->count();
  Enter();
  auto* degrees = nav.As<TForm1>(ScreenId::Degrees);
  ASSERT_TRUE(degrees->isVisible());
  EXPECT_FALSE(search->isVisible());
  EXPECT_EQ(degrees->PanelSelTit->text(), QStringLiteral("Enfermería"));
  EXPECT_EQ(catalog::FromCp1252(degrees->University().DegreeLabel(degrees->SelectedDegree)), QStringLiteral("Enfermería"));
  EXPECT_TRUE(degrees->GridNotas->isVisible());

  QTest::mouseClick(degrees->ButtonRetroN, Qt::LeftButton);
  EXPECT_TRUE(search->isVisible());
  EXPECT_FALSE(degrees->isVisible());
  EXPECT_EQ(search->EditBuscar->text(), QStringLiteral("enfermeria"));
  EXPECT_EQ(search->ListResultados->count(), rowsBefore);
  // Back from the search leads where a door's screen leads: the main menu.
  QTest::mouseClick(search->BotRetroceder, Qt::LeftButton);
  EXPECT_TRUE(nav.Get(ScreenId::MainMenu)->isVisible());

  // The degree screen's door afterwards is the ordinary one: its way back is the main menu's.
  nav.EnterAsDoor(ScreenId::Degrees, 1, nav.Get(ScreenId::MainMenu));
  degrees->BotMenuRetroClick();
  EXPECT_TRUE(nav.Get(ScreenId::MainMenu)->isVisible());
  EXPECT_FALSE(search->isVisible());
}

// Each way of opening a result: the query, the way, the screen that must show it and the back
// button that must bring the search back.
struct OpenCase {
  const char* query;
  SearchOpen open;
  ScreenId screen;
  const char* backButton;
};

TEST_F(Program, EveryKindOpensInItsScreenAndComesBack) {
  const OpenCase cases[] = {
      {"desarrollo aplicaciones web", SearchOpen::GsTitle, ScreenId::GradoSuperior, "BotRetrocederFP"},
      {"cuidados auxiliares", SearchOpen::GmTitle, ScreenId::GradoMedio, "BotRetrocederFP"},
      {"socorrismo espacios", SearchOpen::Certificate, ScreenId::Certificates, "BotRetrocederFP"},
      {"universidad granada", SearchOpen::University, ScreenId::Degrees, "BotRetroceder"},
      {"informatica matematicas", SearchOpen::DoubleDegree, ScreenId::Degrees, "ButtonRetroN"},
      {"masteres", SearchOpen::Masters, ScreenId::Degrees, "BotRetroceder"},
      {"danza", SearchOpen::ArtsTeaching, ScreenId::Degrees, "BotRetroceder"},
      {"deportes", SearchOpen::SportsMenu, ScreenId::Degrees, "BotRetroceder"},
      {"salamanca", SearchOpen::Town, ScreenId::GradoSuperior, "BotRetrocederFP"},
      {"sabadell", SearchOpen::Town, ScreenId::GradoSuperior, "BotRetrocederFP"},
      {"alcala henares", SearchOpen::Town, ScreenId::GradoSuperior, "BotRetrocederFP"},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.query);
    nav.EnterAsDoor(ScreenId::Search, 0, nav.Get(ScreenId::MainMenu));
    Type(c.query);
    ASSERT_TRUE(PickFirst(c.open));
    const int current = search->model().Current();
    Enter();
    QWidget* screen = nav.Get(c.screen);
    ASSERT_TRUE(screen->isVisible()) << search->LabelEstado->text().toStdString();
    EXPECT_FALSE(search->isVisible());
    auto* back = screen->findChild<QPushButton*>(QString::fromLatin1(c.backButton));
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->isVisible());
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_TRUE(search->isVisible());
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(search->EditBuscar->text(), QString::fromUtf8(c.query));
    EXPECT_EQ(search->model().Current(), current);
  }
}

TEST_F(Program, OpenedItemsAreTheOnesFound) {
  // A Grado Superior title: its name heads the title menu.
  nav.EnterAsDoor(ScreenId::Search, 0, nav.Get(ScreenId::MainMenu));
  Type("desarrollo aplicaciones web");
  ASSERT_TRUE(PickFirst(SearchOpen::GsTitle));
  Enter();
  auto* gs = nav.As<TForm8>(ScreenId::GradoSuperior);
  EXPECT_EQ(catalog::FromCp1252(gs->model().view().panelCarSelText), QStringLiteral("Desarrollo de Aplicaciones Web"));
  EXPECT_TRUE(gs->model().view().panelFpTit);

  // A certificate: its details.
  nav.EnterAsDoor(ScreenId::Search, 0, gs);
  Type("socorrismo espacios");
  ASSERT_TRUE(PickFirst(SearchOpen::Certificate));
  Enter();
  auto* certificates = nav.As<TCertifica>(ScreenId::Certificates);
  EXPECT_EQ(catalog::FromCp1252(certificates->model().details.title),
            QStringLiteral("Socorrismo en espacios acuáticos naturales"));
  EXPECT_TRUE(certificates->model().views.PanelResul);

  // A town: its centres at every level.
  nav.EnterAsDoor(ScreenId::Search, 0, certificates);
  Type("salamanca");
  ASSERT_TRUE(PickFirst(SearchOpen::Town));
  Enter();
  EXPECT_TRUE(gs->model().AllLevels);
  EXPECT_TRUE(gs->model().view().reja);
  EXPECT_FALSE(gs->model().view().gridRows.empty());
  EXPECT_EQ(catalog::FromCp1252(gs->model().view().panelCarSelText).trimmed(), QStringLiteral("Salamanca"));
}

TEST_F(Program, AProfessionShowsItsStudiesAndLeavingReturnsWithoutAsking) {
  nav.EnterAsDoor(ScreenId::Search, 0, nav.Get(ScreenId::MainMenu));
  Type("medico");
  ASSERT_TRUE(PickFirst(SearchOpen::Profession));
  Enter();
  QWidget* professions = nav.Get(ScreenId::Professions);
  ASSERT_TRUE(professions->isVisible());
  auto* finish = professions->findChild<QPushButton*>(QStringLiteral("BotAcabar"));
  ASSERT_NE(finish, nullptr);
  QTest::mouseClick(finish, Qt::LeftButton);
  EXPECT_TRUE(search->isVisible());
  EXPECT_FALSE(professions->isVisible());
}

// FP Básica titles open in their own screen; a program without it shows their jobs and modules in
// the search itself.
TEST_F(Program, BasicaTitlesOpenInTheirScreenOrShowHere) {
  nav.EnterAsDoor(ScreenId::Search, 0, nav.Get(ScreenId::MainMenu));
  Type("informatica oficina");
  ASSERT_TRUE(PickFirst(SearchOpen::BasicaTitle));
  Enter();
  ASSERT_TRUE(nav.Has(ScreenId::FpBasica));
  QWidget* basica = nav.Get(ScreenId::FpBasica);
  ASSERT_TRUE(basica->isVisible());
  EXPECT_FALSE(search->isVisible());
  auto* back = basica->findChild<QPushButton*>(QStringLiteral("BotRetrocederFP"));
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(back->isVisible());
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_TRUE(search->isVisible());
  EXPECT_FALSE(basica->isVisible());
  EXPECT_EQ(search->EditBuscar->text(), QStringLiteral("informatica oficina"));

  // Without the screen: the panel over the results, closed by the back button.
  nav.Register(ScreenId::FpBasica, nullptr);
  Enter();
  nav.Register(ScreenId::FpBasica, basica);
  EXPECT_TRUE(search->isVisible());
  EXPECT_TRUE(search->RichDetalle->isVisible());
  EXPECT_FALSE(search->ListResultados->isVisible());
  EXPECT_TRUE(search->RichDetalle->toPlainText().contains(QStringLiteral("Módulos profesionales")));
  QTest::mouseClick(search->BotRetroceder, Qt::LeftButton);
  EXPECT_TRUE(search->isVisible());
  EXPECT_TRUE(search->ListResultados->isVisible());
  EXPECT_FALSE(search->RichDetalle->isVisible());
}

TEST_F(Program, CtrlFFromAScreenOpensTheSearchAndBackReturnsThere) {
  QWidget* medio = nav.Get(ScreenId::GradoMedio);
  nav.EnterAsDoor(ScreenId::GradoMedio, 5, nav.Get(ScreenId::MainMenu));
  ASSERT_TRUE(medio->isVisible());
  QTest::keyClick(medio, Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(search->isVisible());
  EXPECT_FALSE(medio->isVisible());
  QTest::mouseClick(search->BotRetroceder, Qt::LeftButton);
  EXPECT_TRUE(medio->isVisible());
  EXPECT_FALSE(search->isVisible());
}

// The program as it starts: the search screen is not made until it is first opened, yet Ctrl+F
// works on every screen from the start.
struct ProgramAtStart : Program {
  bool OpenSearchAtSetUp() const override { return false; }
};

TEST_F(ProgramAtStart, CtrlFBeforeTheSearchWasEverOpenedMakesAndOpensIt) {
  ASSERT_FALSE(nav.IsBuilt(ScreenId::Search));
  QWidget* menu = nav.Get(ScreenId::MainMenu);
  QWidget* superior = nav.Get(ScreenId::GradoSuperior);
  nav.EnterAsDoor(ScreenId::GradoSuperior, 3, menu);
  ASSERT_TRUE(superior->isVisible());

  // Other keys, and Ctrl+F in a dialog in front of the screens, make nothing.
  QTest::keyClick(superior, Qt::Key_B, Qt::ControlModifier);
  QWidget* dialog = nav.Get(ScreenId::Dialog);
  dialog->show();
  QTest::keyClick(dialog, Qt::Key_F, Qt::ControlModifier);
  dialog->hide();
  EXPECT_FALSE(nav.IsBuilt(ScreenId::Search));

  QTest::keyClick(superior, Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(nav.IsBuilt(ScreenId::Search));
  search = nav.As<TSearchScreen>(ScreenId::Search);
  ASSERT_NE(search, nullptr);
  EXPECT_EQ(search->objectName(), QStringLiteral("Busqueda"));
  EXPECT_TRUE(search->isVisible());
  EXPECT_FALSE(superior->isVisible());
  EXPECT_FALSE(search->Index().Entries().empty());
  Type("enfermeria");
  EXPECT_GT(search->ListResultados->count(), 2);

  // Ctrl+F on the search selects its field; it does not open a second time.
  search->ListResultados->setFocus();
  QTest::keyClick(search->ListResultados, Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(search->isVisible());
  EXPECT_EQ(search->EditBuscar->selectedText(), QStringLiteral("enfermeria"));

  QTest::mouseClick(search->BotRetroceder, Qt::LeftButton);
  EXPECT_TRUE(superior->isVisible());
  EXPECT_FALSE(search->isVisible());

  // Ctrl+F again opens the same screen, from another one, with the text kept.
  QWidget* degrees = nav.Get(ScreenId::Degrees);
  nav.EnterAsDoor(ScreenId::Degrees, 1, superior);
  QTest::keyClick(degrees, Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(nav.As<TSearchScreen>(ScreenId::Search), search);
  EXPECT_TRUE(search->isVisible());
  EXPECT_EQ(search->EditBuscar->text(), QStringLiteral("enfermeria"));
  QTest::mouseClick(search->BotRetroceder, Qt::LeftButton);
  EXPECT_TRUE(degrees->isVisible());
}

TEST_F(ProgramAtStart, TheMainMenuButtonMakesTheSearchTheFirstTime) {
  ASSERT_FALSE(nav.IsBuilt(ScreenId::Search));
  auto* menu = nav.As<Tform0>(ScreenId::MainMenu);
  menu->show();
  menu->UpdateDoorAvailability();
  ASSERT_TRUE(menu->BotBuscar->isVisible());
  QTest::mouseClick(menu->BotBuscar, Qt::LeftButton);
  search = nav.As<TSearchScreen>(ScreenId::Search);
  ASSERT_NE(search, nullptr);
  EXPECT_TRUE(search->isVisible());
  EXPECT_FALSE(menu->isVisible());
}

// Pictures of the search with results that reach several levels, a result opened and the way
// back, in Castilian and in Catalan/Valencian.
struct Shots : Program, ::testing::WithParamInterface<const char*> {
  QString Language() const override { return QString::fromLatin1(GetParam()); }
};

TEST_P(Shots, SearchResultsOpenedAndBack) {
  const QString lang = QStringLiteral("search_") + (Language() == QStringLiteral("1") ? QStringLiteral("catval") : QStringLiteral("cas"));
  nav.EnterAsDoor(ScreenId::Search, 0, nav.Get(ScreenId::MainMenu));
  search->show();
  for (const char* query : {"enfermeria", "informatica", "mecanica"}) {
    Type(query);
    std::set<catalog::SearchKind> kinds;
    for (int r = 0; r < static_cast<int>(search->model().Rows().size()); ++r)
      if (const catalog::SearchEntry* e = search->model().EntryAt(r)) kinds.insert(e->kind);
    EXPECT_GE(kinds.size(), 2u) << query;  // several levels
    QApplication::processEvents();
    EXPECT_TRUE(search->grab().save(ShotPath(lang + QStringLiteral("_") + QString::fromLatin1(query) + QStringLiteral(".png"))));
  }
  ASSERT_TRUE(PickFirst(SearchOpen::Degree));
  Enter();
  auto* degrees = nav.As<TForm1>(ScreenId::Degrees);
  ASSERT_TRUE(degrees->isVisible());
  QApplication::processEvents();
  EXPECT_TRUE(degrees->grab().save(ShotPath(lang + QStringLiteral("_opened_degree.png"))));
  QTest::mouseClick(degrees->ButtonRetroN, Qt::LeftButton);
  ASSERT_TRUE(search->isVisible());
  QApplication::processEvents();
  EXPECT_TRUE(search->grab().save(ShotPath(lang + QStringLiteral("_back.png"))));
  Type("infor");
  ASSERT_TRUE(PickFirst(SearchOpen::GmTitle));
  Enter();
  QWidget* medio = nav.Get(ScreenId::GradoMedio);
  ASSERT_TRUE(medio->isVisible());
  QApplication::processEvents();
  EXPECT_TRUE(medio->grab().save(ShotPath(lang + QStringLiteral("_opened_gm_title.png"))));
}

INSTANTIATE_TEST_SUITE_P(CastilianAndCatalan, Shots, ::testing::Values("0", "1"));

}  // namespace
