// The text lines that tell a student which figures are illustrative. Cut-off marks, double-degree
// marks, certificate hours and the FP centre lists are plausible values, not official ones: every
// screen and sheet that shows them carries the matching note, and the help panels of those
// screens (and of the main menu) say what is real and what is not.
#pragma once

#include <string>

namespace catalog {

inline constexpr int kMarksNote = 960;        // cut-off marks of degrees
inline constexpr int kDoubleMarksNote = 961;  // marks of double degrees
inline constexpr int kHoursNote = 962;        // learning hours of certificates
inline constexpr int kCentresNote = 963;      // lists of FP centres (and which titles they teach)
inline constexpr int kAboutDataFirst = 964;   // "about the data", two lines: 964 and 965
inline constexpr int kAboutDataLines = 2;

// The two "about the data" lines as one text, a line break between them.
template <typename LineText>
std::string AboutDataText(const LineText& text) {
  return text(kAboutDataFirst) + "\n" + text(kAboutDataFirst + 1);
}

}  // namespace catalog
