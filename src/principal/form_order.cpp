#include "principal/form_order.h"

#include <QApplication>

#include "MapaEstrellas/form7.h"
#include "animacion/form9.h"
#include "asistente/form5.h"
#include "aviso/form4.h"
#include "bienvenidaU/bienvenida.h"
#include "catU/formcat.h"
#include "busqueda/search_screen.h"
#include "certifiU/certifica.h"
#include "est_grados/form_est_gra.h"
#include "estadistica/estadisticas.h"
#include "formconsejo/formcon.h"
#include "formlomce/flomce.h"
#include "grados/form1.h"
#include "inipro/fini_pro.h"
#include "itinerarios/form2.h"
#include "medio/form3.h"
#include "pasarelaFP/form6.h"
#include "principal/main_menu.h"
#include "profeU/profe.h"
#include "superior/form8.h"

// Every screen keeps its place in the order below and everything its creation does there (the
// data it is the first to load and check, the start-up failure flag, flags other screens read), but
// a screen's widgets are built when it is first shown wherever that creation has no visible effect.
// Start-up then costs what the first screen costs, not what every screen costs.
//
// Built at start (Build::AtStart, the default):
//   form9, form0   the first screen, and the main menu under the walk-through (which it greets
//                  with): shown at once, and each sets start-up flags when created (the animated
//                  menu flag, the start-up failure flag for a missing picture).
//   any screen whose entry gives no `build`.
// Built on first show (Build::OnFirstShow):
//   Form6, FormEstGra, Form7, Form4, FormCat, Flomce   creation loads nothing.
//   Form5          creation only sets the hint delay, which `prepare` does.
//   Busqueda       `prepare` installs Ctrl+F on every screen (a SearchKey, an application-wide key
//                  filter, handed to the screen when it is built); the first Ctrl+F or the main
//                  menu's search button builds the screen and its index over the tables every
//                  screen before it loaded.
//   Form1, Form8, Form3, Certifica            their loading into SharedData runs in `prepare`
//                  (TForm1::LoadSharedData ...), so a missing file is still reported at start.
//   Estadisticas, FormCon, Form2, FIniPro, profe
//                  their creation reads files into the screen itself (chart files, statement lists,
//                  the ESO questionnaire, its copy of lu2, phrase columns): ReadAtStartBuildOnShow runs the screen's
//                  loader (TEstadisticas::LoadChartFiles ...) in place and hands what it read to the
//                  screen when it is built. Form2's loader also fills the Grado Medio tables of
//                  SharedData that the Grado Medio screen reads, in place as before.
//
// To build a new screen on first show: give its entry `Build::OnFirstShow`, and move whatever its
// constructor must do at start-up (reading its files into SharedData, reporting what is missing,
// setting flags) into a function the entry runs as `prepare`; the constructor must then find that
// work done (the shared loaders keep a loaded flag) and only build widgets. A screen that reads
// files into itself offers a static loader returning a shared_ptr to what it read and a
// constructor (ctx, hooks, parent, that pointer); its entry is ReadAtStartBuildOnShow. The
// navigator builds the screen the first time any screen asks for it, and the start-up tests of the
// order show its checks still fire in place.

namespace {

// The entry of a screen whose creation reads files into the screen itself: `load` runs at the
// screen's place in the order and returns what it read; the screen, built on first show, is
// handed that and reads nothing again.
template <typename Screen, typename Loaded>
FormEntry ReadAtStartBuildOnShow(int number, int progressBefore, ScreenId id, const char* objectName, bool checkAfter,
                                 std::shared_ptr<Loaded> (*load)(AppContext&)) {
  auto loaded = std::make_shared<std::shared_ptr<Loaded>>();
  return {number, progressBefore, id, objectName,
          [loaded](AppContext& ctx) -> QWidget* { return new Screen(ctx, {}, nullptr, std::move(*loaded)); },
          checkAfter, Build::OnFirstShow, [loaded, load](AppContext& ctx) { *loaded = load(ctx); }};
}

}  // namespace

std::vector<FormEntry> FormOrder(const SharedData& data) {
  std::vector<FormEntry> order;
  if (data.animationOn)
    order.push_back({1, 0, ScreenId::AnimatedMenu, "form9", [](AppContext& ctx) -> QWidget* {
                       auto* menu = new Tform9(ctx);
                       if (menu->Usable()) return menu;
                       delete menu;  // its pictures failed: the classic menu is the first screen
                       return nullptr;
                     }, false});
  order.push_back({2, 0, ScreenId::MainMenu, "form0",
                   [](AppContext& ctx) -> QWidget* { return new Tform0(ctx); }, false});
  order.push_back({3, 10, ScreenId::Bridges, "Form6",
                   [](AppContext& ctx) -> QWidget* { return new TForm6(ctx); }, false, Build::OnFirstShow});
  order.push_back(ReadAtStartBuildOnShow<TEstadisticas>(4, 0, ScreenId::Statistics, "Estadisticas", false,
                                                        &TEstadisticas::LoadChartFiles));
  order.push_back({5, 0, ScreenId::DegreeStatistics, "FormEstGra",
                   [](AppContext& ctx) -> QWidget* { return new TFormEstGra(ctx); }, false, Build::OnFirstShow});
  order.push_back({6, 0, ScreenId::StarMap, "Form7",
                   [](AppContext& ctx) -> QWidget* { return new TForm7(ctx); }, true, Build::OnFirstShow});
  order.push_back({7, 20, ScreenId::Degrees, "Form1",
                   [](AppContext& ctx) -> QWidget* { return new TForm1(ctx); }, true, Build::OnFirstShow,
                   &TForm1::LoadSharedData});
  order.push_back({8, 0, ScreenId::GradoSuperior, "Form8",
                   [](AppContext& ctx) -> QWidget* { return new TForm8(ctx); }, true, Build::OnFirstShow,
                   &TForm8::LoadSharedData});
  order.push_back(ReadAtStartBuildOnShow<TFormCon>(9, 30, ScreenId::Advice, "FormCon", false, &TFormCon::LoadStatements));
  order.push_back(ReadAtStartBuildOnShow<TForm2>(10, 0, ScreenId::EsoItineraries, "Form2", true, &TForm2::LoadFiles));
  order.push_back({11, 40, ScreenId::Assistant, "Form5",
                   [](AppContext& ctx) -> QWidget* { return new TForm5(ctx); }, false, Build::OnFirstShow,
                   // Hints appear at once from the assistant's creation on.
                   [](AppContext& ctx) { ctx.hints.SetHintDelay(0); }});
  order.push_back({12, 50, ScreenId::GradoMedio, "Form3",
                   [](AppContext& ctx) -> QWidget* { return new TForm3(ctx); }, false, Build::OnFirstShow,
                   &TForm3::LoadSharedData});
  order.push_back({13, 60, ScreenId::Dialog, "Form4",
                   [](AppContext& ctx) -> QWidget* { return new TForm4(ctx.data); }, false, Build::OnFirstShow});
  order.push_back(ReadAtStartBuildOnShow<TFIniPro>(14, 70, ScreenId::FpBasica, "FIniPro", true, &TFIniPro::LoadLists));
  order.push_back({15, 80, ScreenId::Certificates, "Certifica",
                   [](AppContext& ctx) -> QWidget* { return new TCertifica(ctx); }, true, Build::OnFirstShow,
                   &TCertifica::LoadSharedData});
  order.push_back(ReadAtStartBuildOnShow<Tprofe>(16, 90, ScreenId::Professions, "profe", true, &Tprofe::LoadPhrases));
  order.push_back({17, 100, ScreenId::Catalogue, "FormCat",
                   [](AppContext& ctx) -> QWidget* { return new TFormCat(ctx); }, false, Build::OnFirstShow});
  order.push_back({18, 0, ScreenId::Lomce, "Flomce",
                   [](AppContext& ctx) -> QWidget* { return new TFlomce(ctx); }, true, Build::OnFirstShow});
  // Last: Ctrl+F works on every screen from here on; the screen and its index over the tables every
  // screen before it has loaded are made when the search is first opened.
  {
    auto key = std::make_shared<std::unique_ptr<SearchKey>>();
    order.push_back({19, 0, ScreenId::Search, "Busqueda",
                     [key](AppContext& ctx) -> QWidget* { return new TSearchScreen(ctx, nullptr, std::move(*key)); },
                     false, Build::OnFirstShow, [key](AppContext& ctx) { *key = std::make_unique<SearchKey>(ctx); }});
  }
  return order;
}

bool CreateForms(AppContext& ctx, TBienvenida* splash, std::vector<std::unique_ptr<QWidget>>& screens) {
  for (const auto& entry : FormOrder(ctx.data)) {
    if (entry.progressBefore > 0 && splash) splash->SetProgress(entry.progressBefore);
    if (entry.build == Build::OnFirstShow) {
      if (entry.prepare) entry.prepare(ctx);
      ctx.nav.RegisterBuilder(entry.id, [&ctx, &screens, create = entry.create, name = entry.objectName]() -> QWidget* {
        QWidget* screen = create(ctx);
        if (!screen) return nullptr;
        screens.emplace_back(screen);
        screen->setObjectName(QString::fromLatin1(name));
        return screen;
      });
      if (entry.checkAfter && ctx.data.abortStart) return false;
      continue;
    }
    QWidget* screen = entry.create(ctx);
    if (screen) {
      screens.emplace_back(screen);
      screen->setObjectName(QString::fromLatin1(entry.objectName));
      ctx.nav.Register(entry.id, screen);
    }
    QApplication::processEvents();
    if (entry.checkAfter && ctx.data.abortStart) return false;
  }
  return !ctx.data.abortStart;
}

bool ProgramHasAnimatedMenu() { return true; }

QWidget* FirstScreen(const AppContext& ctx) {
  if (ctx.data.animationOn && ctx.nav.Has(ScreenId::AnimatedMenu)) return ctx.nav.Get(ScreenId::AnimatedMenu);
  return ctx.nav.Get(ScreenId::MainMenu);
}
