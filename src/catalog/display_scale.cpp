#include "catalog/display_scale.h"

#include <algorithm>
#include <cmath>

namespace catalog {

namespace {
constexpr double kScreenWidth = 1024;
constexpr double kScreenHeight = 768;
constexpr double kStep = 0.25;
constexpr double kLargest = 8;  // beyond any display made today

bool FitsWithTitleBar(double f, const DisplayArea& d, int titleBar) {
  return kScreenWidth * f <= d.availableWidth && kScreenHeight * f + titleBar <= d.availableHeight;
}
}  // namespace

bool IsSizeChoice(int percent) {
  return std::find(kSizeChoices.begin(), kSizeChoices.end(), percent) != kSizeChoices.end();
}

double ChooseScaleFactor(int sizeSetting, const DisplayArea& d, int titleBarHeight) {
  if (d.width <= 0 || d.height <= 0) return 1.0;
  DisplayArea area = d;
  if (area.availableWidth <= 0 || area.availableHeight <= 0) {
    area.availableWidth = d.width;
    area.availableHeight = d.height;
  }
  if (sizeSetting <= 0 || !IsSizeChoice(sizeSetting)) {
    double f = 1.0;
    while (f + kStep <= kLargest && FitsWithTitleBar(f + kStep, area, titleBarHeight)) f += kStep;
    return f;
  }
  const double wanted = sizeSetting / 100.0;
  const double whole = std::min(d.width / kScreenWidth, d.height / kScreenHeight);
  if (wanted <= whole) return wanted;
  // Three decimals are plenty and keep the factor Qt is given short.
  return std::max(1.0, std::floor(whole * 1000) / 1000);
}

}  // namespace catalog
