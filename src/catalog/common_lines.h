// Text lines that several screens show for the same situation.
#pragma once

namespace catalog::common_lines {
constexpr int kNotYetAvailable = 901;  // a door or button whose screen this build lacks
constexpr int kPrintFailed = 902;      // a sheet whose print job could not start
constexpr int kNoBrowser = 903;        // a web page that no browser could open
}  // namespace catalog::common_lines
