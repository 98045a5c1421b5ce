#include <gtest/gtest.h>

#include "catalog/display_scale.h"

using namespace catalog;

// The enlargement of the 1024 x 768 screens: display (in the desktop's logical pixels) and the
// "Tamaño" setting give the factor.
TEST(DisplayScale, FactorFromTheDisplayAndTheSetting) {
  constexpr int kAuto = 0;
  struct Case {
    const char* what;
    DisplayArea display;
    int setting;
    double factor;
  } cases[] = {
      {"the designed display", {1024, 768, 1024, 768}, kAuto, 1.0},
      {"a smaller display: never reduced", {800, 600, 800, 600}, kAuto, 1.0},
      {"a smaller display asked for 150 %", {800, 600, 800, 600}, 150, 1.0},
      {"a wide laptop no taller than a screen", {1366, 768, 1366, 740}, kAuto, 1.0},
      {"1280 x 1024: a quarter larger", {1280, 1024, 1280, 1024}, kAuto, 1.25},
      {"1920 x 1080: title bar included", {1920, 1080, 1920, 1080}, kAuto, 1.25},
      {"1920 x 1080 with a panel", {1920, 1080, 1920, 1040}, kAuto, 1.25},
      {"1920 x 1200", {1920, 1200, 1920, 1200}, kAuto, 1.5},
      {"2560 x 1440", {2560, 1440, 2560, 1440}, kAuto, 1.75},
      {"3840 x 2160 undoubled", {3840, 2160, 3840, 2160}, kAuto, 2.75},
      {"3840 x 2160 already doubled by the desktop", {1920, 1080, 1920, 1080}, kAuto, 1.25},
      {"2560 x 1440 already at 150 % on the desktop", {1707, 960, 1707, 960}, kAuto, 1.0},
      {"1920 x 1080 at 100 %", {1920, 1080, 1920, 1080}, 100, 1.0},
      {"1920 x 1080 at 125 %", {1920, 1080, 1920, 1080}, 125, 1.25},
      {"1920 x 1080 at 150 %: as large as fits, the full height", {1920, 1080, 1920, 1040}, 150, 1.406},
      {"1920 x 1080 at 200 %: as large as fits", {1920, 1080, 1920, 1080}, 200, 1.406},
      {"2560 x 1440 at 150 %", {2560, 1440, 2560, 1440}, 150, 1.5},
      {"2560 x 1440 at 200 %: the full height", {2560, 1440, 2560, 1440}, 200, 1.875},
      {"3840 x 2160 at 200 %", {3840, 2160, 3840, 2160}, 200, 2.0},
      {"a percentage that is not a choice counts as automatic", {1920, 1200, 1920, 1200}, 175, 1.5},
      {"a display of unknown size", {0, 0, 0, 0}, kAuto, 1.0},
      {"unknown free area: the whole display", {2560, 1440, 0, 0}, kAuto, 1.75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double f = ChooseScaleFactor(c.setting, c.display);
    EXPECT_DOUBLE_EQ(f, c.factor);
    if (f > 1.0) {
      // Whatever the factor, the whole screen is on the display.
      EXPECT_LE(1024 * f, c.display.width);
      EXPECT_LE(768 * f, c.display.height);
    }
  }
}
