// The studies-versus-jobs charts without their widgets: the three files the charts read, the
// values of each chart (centres per Grado Superior title, students' share per professional family,
// students against jobs per family), the scroll position, the growing bar of the current item and
// the geometry of every row drawn. The screen only paints what Rows() gives.
//
// Texts are Windows-1252 bytes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/reporter.h"
#include "catalog/university_data.h"

namespace estadistica {

// n / d rounded to the nearest integer, a half going to the even neighbour; exact (d > 0).
long long RoundRatioHalfEven(long long n, long long d);

// A decimal figure as the files write it ("12.5", " 3", "-0.25", blanks around allowed, a point
// as decimal separator) times ten, rounded to the nearest integer with halves to the even
// neighbour. No value when the text is not such a number (a comma, letters, an exponent, empty).
std::optional<int> DecimalTenths(std::string_view text);

// The icon of the main menu's icon list for family f (1..26); -1 outside.
int FamilyIcon(int family);

inline constexpr int kFamilies = 26;
inline constexpr int kMaxItems = 200;

// What the charts read when the screen is created.
struct ChartFiles {
  // fp: lines 1..titleCount, trimmed, "-|" headings without their "|"; the group of each line is
  // the number of headings from the top down to it.
  std::vector<std::string> titles = std::vector<std::string>(kMaxItems + 1);
  std::vector<int> titleGroup = std::vector<int>(kMaxItems + 1);
  int titleCount = 0;
  // familias: family f's name (from its second character), f = 1..26.
  std::array<std::string, kFamilies + 1> familyNames{};
  // fami_estad.txt: the studies field (columns 1-5) and the jobs field (columns 6-10) of line f,
  // each without its blanks.
  std::array<std::string, kFamilies + 1> studiesField{};
  std::array<std::string, kFamilies + 1> jobsField{};
};

// Reads fp and familias from `languageFolder` and fami_estad.txt from `root` (both paths end in a
// separator). A missing file is reported with the missing-file message and sets `abortStart`;
// the result is then false and the other files are still read.
bool ReadChartFiles(const std::string& languageFolder, const std::string& root, catalog::Reporter& reporter,
                    bool& abortStart, ChartFiles& files);

enum class Chart { None, Centres, Students, Comparison };

// A field of fami_estad.txt that is not a decimal number.
struct BadFigure {
  int family = 0;
  bool jobs = false;
  std::string text;
};

// One bar of a row, with its connecting line, value box and value text.
struct Bar {
  bool jobs = false;   // the red jobs bar (else green)
  int left = 0, top = 0, right = 0, bottom = 0;
  int lineY = 0;       // the short line from (right, lineY) to (right + 15, lineY)
  int boxLeft = 0, boxTop = 0;  // the yellow box, 50 x 20
  std::string text;
  int textX = 0, textY = 0;
};

// One drawn row of a chart.
struct ChartRow {
  int item = 0;        // 1-based item (title line or family)
  int y = 0;
  std::string name;
  bool heading = false;  // a family heading: red, with its icon
  int icon = -1;         // icon drawn 33 pixels before the name; -1 none
  int nameRight = 0;     // the name ends here
  int nameTop = 0;
  int iconTop = 0;
  bool current = false;
  std::vector<Bar> bars;
};

class ChartsModel {
 public:
  static constexpr int kRowsPerPage = 15;
  static constexpr int kBarHeight = 20;
  static constexpr int kGap = 10;
  static constexpr int kWheelStep = 120;

  explicit ChartsModel(const ChartFiles& files) : files_(files) {}

  // The chart of centres per title: every centre of the four centre lists adds one to each title
  // it teaches. A current title outside the list stands for line 2.
  void OpenCentres(int currentTitle, const catalog::PlaceSections& places);
  // The students' share per family; the bad fields found (their values stay as they were).
  std::vector<BadFigure> OpenStudents(int currentFamily);
  // Students against jobs per family; the bad fields found (values kept as they were).
  std::vector<BadFigure> OpenComparison(int currentFamily);

  Chart Active() const { return chart_; }
  int ItemCount() const { return itemCount_; }
  int Current() const { return current_; }
  int LabelWidth() const { return labelWidth_; }
  int Value(int item) const { return item >= 1 && item <= kMaxItems ? values_[static_cast<size_t>(item)] : 0; }
  int JobsValue(int family) const { return family >= 1 && family <= kFamilies ? jobs_[static_cast<size_t>(family)] : 0; }

  // The scroll bar of the active chart: 1..ScrollMax().
  int ScrollMax() const { return scrollMax_; }
  int ScrollPos() const { return scrollPos_; }
  void SetScrollPos(int pos);
  // Wheel movement in eighths of a degree (120 = one notch): each full notch moves the list one
  // item the other way (towards the user = down the list). Parts of a notch are kept.
  void Wheel(int delta);

  // The growing bar of the current item.
  bool Animating() const { return animating_; }
  int Grown() const { return grown_; }
  int TickInterval() const { return chart_ == Chart::Comparison ? 100 : 200; }
  // One timer tick; false once the bar has reached its length (the timer stops).
  bool Tick();

  // The rows drawn now, top to bottom, with the current item's bar where the animation has it.
  std::vector<ChartRow> Rows() const;

  // The bar length of a value in the centres chart, (value + 40) / 3.4 rounded.
  static int CentresBarLength(int value) { return static_cast<int>(RoundRatioHalfEven(10LL * (value + 40), 34)); }
  // The bar length of a value in tenths of a percent in the family charts.
  static int ShareBarLength(int tenths) { return tenths + 11; }

 private:
  void StartAnimation();
  // Start and full end of the animated bar.
  int AnimStart() const;
  int AnimEnd() const;
  std::vector<BadFigure> ReadFigures(bool withJobs);

  const ChartFiles& files_;
  Chart chart_ = Chart::None;
  std::array<int, kMaxItems + 1> values_{};
  std::array<int, kFamilies + 1> studies_{};  // the last figures read well, in tenths
  std::array<int, kFamilies + 1> jobs_{};
  int itemCount_ = 0;
  int current_ = 0;
  int labelWidth_ = 0;
  int scrollMax_ = 1;
  int scrollPos_ = 1;
  int wheelRest_ = 0;
  bool animating_ = false;
  int grown_ = 0;
  mutable int lastIcon_ = 0;
};

}  // namespace estadistica
