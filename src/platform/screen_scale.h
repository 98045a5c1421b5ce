// Enlarging the whole program to suit the display, decided before the application object exists
// (Qt takes its scale factor once, when the application starts).
#pragma once

namespace platform {

// Looks at the primary display through a short-lived application object and sets the scale factor
// for the one the program then creates (sizePercent: the "Tamaño" setting, 0 automatic). A factor
// the user set for Qt is multiplied, not replaced. Returns the program's own factor (1: none).
double PrepareScreenScale(int argc, char** argv, int sizePercent);

// Puts the user's own value of the factor back once the application has read it, so that programs
// started from this one (a browser, the updater) are not enlarged twice.
void RestoreScaleEnvironment();

}  // namespace platform
