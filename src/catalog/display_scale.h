// How large the program's 1024 x 768 screens are drawn on the user's display.
#pragma once

#include <array>

namespace catalog {

// The "Tamaño" setting: 0 is automatic, otherwise a percentage of the designed size.
inline constexpr std::array<int, 5> kSizeChoices = {0, 100, 125, 150, 200};
bool IsSizeChoice(int percent);

// The display as the program sees it before any enlargement of its own: in the desktop's
// logical pixels (a high-DPI desktop that already doubles everything reports half its pixels).
// `availableWidth/Height` leave out panels and docks.
struct DisplayArea {
  int width = 0;
  int height = 0;
  int availableWidth = 0;
  int availableHeight = 0;
};

// The factor every screen is enlarged by.
// - Automatic: the largest step of 0.25 at which a screen and its title bar fit in the free area;
//   1 when not even that fits (the screen then fills a small display without a frame).
// - A percentage: that factor, unless the enlarged screen would not fit on the display at all; it
//   is then the largest factor that shows the whole screen (filling the display's height or
//   width, without a frame). Never below 1.
// An unknown display (zero size) keeps the designed size.
double ChooseScaleFactor(int sizeSetting, const DisplayArea& display, int titleBarHeight = 30);

}  // namespace catalog
