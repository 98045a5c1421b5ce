#include "platform/screen_scale.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <optional>
#include <vector>

#include "catalog/display_scale.h"

namespace platform {

namespace {
constexpr const char* kFactorVariable = "QT_SCALE_FACTOR";
std::optional<QByteArray> g_userFactor;  // the variable as the user left it
bool g_changed = false;
}  // namespace

double PrepareScreenScale(int argc, char** argv, int sizePercent) {
  if (sizePercent == 100) return 1.0;  // the designed size: no need to look at the display
  catalog::DisplayArea area;
  {
    // The probe gets its own copy of the arguments: it removes the ones Qt understands
    // (-platform, -display), and the real application needs them too.
    std::vector<char*> args(argv, argv + argc);
    args.push_back(nullptr);
    int probeArgc = argc;
    QGuiApplication probe(probeArgc, args.data());
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect g = screen->geometry();
      const QRect a = screen->availableGeometry();
      area = {g.width(), g.height(), a.width(), a.height()};
    }
  }
  const double factor = catalog::ChooseScaleFactor(sizePercent, area);
  if (factor == 1.0) return factor;
  double user = 1.0;
  if (qEnvironmentVariableIsSet(kFactorVariable)) {
    g_userFactor = qgetenv(kFactorVariable);
    bool ok = false;
    const double v = g_userFactor->toDouble(&ok);
    if (ok && v > 0) user = v;
  }
  qputenv(kFactorVariable, QByteArray::number(user * factor, 'g', 6));
  g_changed = true;
  return factor;
}

void RestoreScaleEnvironment() {
  if (!g_changed) return;
  if (g_userFactor)
    qputenv(kFactorVariable, *g_userFactor);
  else
    qunsetenv(kFactorVariable);
  g_changed = false;
}

}  // namespace platform
