/*
 * Reads the figure files for the statistics charts and turns them into rows ready to paint.
 * ReadChartFiles fills a ChartFiles with titles, family names and two figure fields per family.
 * Each Open method chooses a chart, fills values_, sets the scroll range and starts the growth
 * animation of the current item's bar. Wheel and SetScrollPos move the first item shown, and Tick
 * advances the animation; Rows builds one page of rows with their bars from that state. Figures
 * are held as whole tenths, parsed by DecimalTenths and rounded half to even.
 */
#include "estadistica/charts_model.h"

#include <algorithm>
#include <cstdio>

#include "catalog/readers.h"
#include "catalog/text_functions.h"

namespace estadistica {

using catalog::Mid;
using catalog::Trim;
using catalog::TrimRight;

// Divides and rounds to the nearest integer, sending halves to the even one; d must be positive.
// Example: 25/10 gives q 2 and r 5, twice r equals d and q is even, so 2; 35/10 gives 4.
long long RoundRatioHalfEven(long long n, long long d) {
  long long q = n / d;
  long long r = n % d;
  // C++ division truncates toward zero, so a negative remainder is moved into 0..d-1 and q is
  // lowered by one.
  if (r < 0) {  // floor division
    r += d;
    --q;
  }
  const long long twice = 2 * r;
  if (twice > d || (twice == d && (q % 2 != 0))) ++q;
  return q;
}

// Accepts an optional sign, digits and an optional '.' followed by digits, and returns ten times
// the value, rounded half to even. Example: " 12.35 " gives whole 12, fraction 35 and scale 100;
// 12350/100 is 123 with remainder 50, and since 123 is odd the result is 124.
std::optional<int> DecimalTenths(std::string_view text) {
  const std::string s = Trim(text);
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  long long whole = 0;
  int wholeDigits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    // Once whole reaches 100000000, further digits are still consumed and counted but leave the
    // value unchanged; fraction digits likewise stop adding after nine.
    if (whole < 100000000) whole = whole * 10 + (s[i] - '0');
    ++wholeDigits;
    ++i;
  }
  long long fraction = 0, scale = 1;
  int fractionDigits = 0;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      if (scale < 1000000000LL) {
        fraction = fraction * 10 + (s[i] - '0');
        scale *= 10;
      }
      ++fractionDigits;
      ++i;
    }
  }
  // Any other character, or no digit at all, rejects the text. A lone sign or a lone point is
  // rejected, while "5." and ".5" are accepted.
  if (i != s.size() || wholeDigits + fractionDigits == 0) return std::nullopt;
  // value * 10 = (whole * scale + fraction) * 10 / scale
  long long tenths = RoundRatioHalfEven((whole * scale + fraction) * 10, scale);
  // A negative value rounds its magnitude and then negates it, so halves go to even on both sides:
  // -2.25 gives -22.
  if (negative) tenths = -RoundRatioHalfEven((whole * scale + fraction) * 10, scale);
  // Values beyond ±100000.0 are rejected, which keeps the result within int range.
  if (tenths > 1000000 || tenths < -1000000) return std::nullopt;
  return static_cast<int>(tenths);
}

// Family numbers outside 1..kFamilies give -1, the same as entry 0.
int FamilyIcon(int family) {
  static constexpr int kIcons[kFamilies + 1] = {-1, 31, 2,  1,  32, 9,  3,  28, 33, 34, 0,  18, 37, 36,
                                                19, 7,  12, 35, 38, 39, 21, 16, 40, 14, 41, 8,  42};
  return family >= 1 && family <= kFamilies ? kIcons[family] : -1;
}

// ---------------------------------------------------------------- files

namespace {

// A missing file is reported and sets abortStart, but the caller still goes on to read the other
// files.
std::optional<std::vector<std::string>> OpenOrReport(const std::string& path, catalog::Reporter& reporter,
                                                     bool& abortStart) {
  auto lines = catalog::ReadFileLines(path);
  if (!lines) {
    reporter.Message(catalog::MissingFileMessage(QString::fromStdString(path)));
    abortStart = true;
  }
  return lines;
}

}  // namespace

bool ReadChartFiles(const std::string& languageFolder, const std::string& root, catalog::Reporter& reporter,
                    bool& abortStart, ChartFiles& files) {
  bool complete = true;

  // fp: up to the first empty line or the "-!" heading of the sports teachings, which closes the
  // list and is not an item itself.
  files.titleCount = 0;
  // Each line starting with '-' opens a new group and is kept as an item with that group's number,
  // so items before the first such line belong to group 0. A leading "-|" loses its '|' and then
  // counts as a heading.
  if (auto lines = OpenOrReport(languageFolder + "fp", reporter, abortStart)) {
    int group = 0;
    for (const auto& raw : *lines) {
      std::string line = Trim(raw);
      if (line.empty() || line.rfind("-!", 0) == 0) break;
      // Lines beyond kMaxItems are dropped.
      if (files.titleCount == kMaxItems) break;
      if (line.rfind("-|", 0) == 0) line.erase(1, 1);
      if (line.rfind("-", 0) == 0) ++group;
      ++files.titleCount;
      files.titles[static_cast<size_t>(files.titleCount)] = line;
      files.titleGroup[static_cast<size_t>(files.titleCount)] = group;
    }
  } else {
    complete = false;
  }

  if (auto lines = OpenOrReport(languageFolder + "familias", reporter, abortStart)) {
    // Family f is line f of the file, and its first character is dropped from the name. An empty
    // line ends the list, and later families keep whatever they held before.
    for (int f = 1; f <= kFamilies && f <= static_cast<int>(lines->size()); ++f) {
      const std::string line = Trim((*lines)[static_cast<size_t>(f - 1)]);
      if (line.empty()) break;
      files.familyNames[static_cast<size_t>(f)] = line.substr(1);
    }
  } else {
    complete = false;
  }

  // fami_estad.txt: two fields of five columns. The columns are taken from the line as written
  // (only its trailing blanks go), so a figure padded on the left keeps both fields in place.
  if (auto lines = OpenOrReport(root + "fami_estad.txt", reporter, abortStart)) {
    for (int f = 1; f <= kFamilies && f <= static_cast<int>(lines->size()); ++f) {
      const std::string line = TrimRight((*lines)[static_cast<size_t>(f - 1)]);
      // Example: "  5.3 12.0" gives studies "5.3" from columns 1-5 and jobs "12.0" from columns
      // 6-10.
      if (Trim(line).empty()) break;
      files.studiesField[static_cast<size_t>(f)] = Trim(Mid(line, 1, 5));
      files.jobsField[static_cast<size_t>(f)] = Trim(Mid(line, 6, 5));
    }
  } else {
    complete = false;
  }
  // Returns false when any of the three files could not be opened; the files that could be opened
  // are still read.
  return complete;
}

// ---------------------------------------------------------------- opening the charts

void ChartsModel::OpenCentres(int currentTitle, const catalog::PlaceSections& places) {
  chart_ = Chart::Centres;
  labelWidth_ = 450;
  itemCount_ = files_.titleCount;
  // A current title out of range falls back to item 2.
  current_ = (currentTitle >= 1 && currentTitle <= itemCount_) ? currentTitle : 2;
  values_.fill(0);
  // values_[t] counts the place rows in the four sections that list title t. row[0] is the row's
  // title count, clamped to the row's capacity, and titles outside 1..kMaxItems are ignored.
  for (int s = 1; s <= 4; ++s) {
    const int n = places.counts[static_cast<size_t>(s)];
    for (int x = 1; x <= n; ++x) {
      const auto& row = places.RowAt(s, x);
      const int count = std::clamp(row[0], 0, catalog::PlaceSections::kTitles);
      for (int j = 1; j <= count; ++j) {
        const int t = row[static_cast<size_t>(j)];
        if (t >= 1 && t <= kMaxItems) ++values_[static_cast<size_t>(t)];
      }
    }
  }
  // The first item shown can be at most 14 items before the last one; with 15 items or fewer the
  // range is just 1.
  scrollMax_ = std::max(1, itemCount_ - 14);
  // The current item is placed eight rows down where the range allows: current 20 gives a first
  // item of 12, clamped to 1..scrollMax_.
  SetScrollPos(current_ - 8);
  StartAnimation();
}

// A field that does not parse keeps the previous studies_ or jobs_ value and is returned as a
// BadFigure (family, whether it is the jobs field, and its text) for the caller to report.
std::vector<BadFigure> ChartsModel::ReadFigures(bool withJobs) {
  std::vector<BadFigure> bad;
  for (int f = 1; f <= kFamilies; ++f) {
    const auto i = static_cast<size_t>(f);
    if (auto v = DecimalTenths(files_.studiesField[i])) studies_[i] = *v;
    else bad.push_back({f, false, files_.studiesField[i]});
    if (!withJobs) continue;
    if (auto v = DecimalTenths(files_.jobsField[i])) jobs_[i] = *v;
    else bad.push_back({f, true, files_.jobsField[i]});
  }
  return bad;
}

std::vector<BadFigure> ChartsModel::OpenStudents(int currentFamily) {
  chart_ = Chart::Students;
  labelWidth_ = 350;
  itemCount_ = kFamilies;
  current_ = (currentFamily >= 1 && currentFamily <= kFamilies) ? currentFamily : 5;
  auto bad = ReadFigures(false);
  values_.fill(0);
  for (int f = 1; f <= kFamilies; ++f) values_[static_cast<size_t>(f)] = studies_[static_cast<size_t>(f)];
  scrollMax_ = kFamilies - 14;
  SetScrollPos(current_ - 8);
  StartAnimation();
  return bad;
}

std::vector<BadFigure> ChartsModel::OpenComparison(int currentFamily) {
  chart_ = Chart::Comparison;
  labelWidth_ = 400;
  itemCount_ = kFamilies;
  current_ = (currentFamily >= 1 && currentFamily <= kFamilies) ? currentFamily : 5;
  auto bad = ReadFigures(true);
  values_.fill(0);
  for (int f = 1; f <= kFamilies; ++f) values_[static_cast<size_t>(f)] = studies_[static_cast<size_t>(f)];
  scrollMax_ = kFamilies - 9;
  // The comparison chart's rows are taller, so it keeps the current family five rows down and has
  // a wider scroll range.
  SetScrollPos(current_ - 5);
  StartAnimation();
  return bad;
}

// ---------------------------------------------------------------- scrolling and animation

void ChartsModel::SetScrollPos(int pos) { scrollPos_ = std::clamp(pos, 1, scrollMax_); }

// Deltas add up until a whole kWheelStep is reached, for example two half steps; each whole step
// moves the first item up one for a positive delta, and the remainder is kept for the next call.
void ChartsModel::Wheel(int delta) {
  wheelRest_ += delta;
  const int notches = wheelRest_ / kWheelStep;  // toward zero: a part of a notch stays
  wheelRest_ -= notches * kWheelStep;
  if (notches != 0) SetScrollPos(scrollPos_ - notches);
}

// Each Open method calls this last, so grown_ restarts from zero and any partial wheel movement is
// dropped.
void ChartsModel::StartAnimation() {
  grown_ = 0;
  wheelRest_ = 0;
  animating_ = true;
}

// A comparison bar starts at 410; the other charts start at the label width plus kGap.
int ChartsModel::AnimStart() const { return chart_ == Chart::Comparison ? 410 : labelWidth_ + kGap; }

int ChartsModel::AnimEnd() const {
  switch (chart_) {
    case Chart::Centres: return labelWidth_ + CentresBarLength(Value(current_));
    case Chart::Students: return labelWidth_ + ShareBarLength(Value(current_));
    // In the comparison chart, the jobs bar of the current family is the one that grows.
    case Chart::Comparison: return 400 + ShareBarLength(JobsValue(current_));
    case Chart::None: break;
  }
  return 0;
}

// Each tick grows the bar by a tenth of its full length, treating lengths under 30 as 30, and
// stops once the bar passes the end by more than the overshoot. Example: start 360 and end 500
// give steps of 14, and the animation stops when grown_ passes 160, after 12 ticks.
bool ChartsModel::Tick() {
  if (!animating_) return false;
  const int start = AnimStart(), end = AnimEnd();
  grown_ += std::max(end - start, 30) / 10;
  const int overshoot = chart_ == Chart::Comparison ? 10 : 20;
  if (start + grown_ > end + overshoot) animating_ = false;
  return animating_;
}

// ---------------------------------------------------------------- rows

namespace {

// A value of tenths as "one decimal in three characters": 5 -> "0.5", 150 -> "15.0".
std::string TenthsText(int tenths) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%3.1f", tenths / 10.0);
  return buffer;
}

// Bars are 20 high; the value box starts 15 pixels right of the bar's end, and the text starts
// textDx pixels right of it.
Bar MakeBar(bool jobs, int left, int top, int right, int lineY, int boxTop, std::string text, int textDx, int textY) {
  Bar b;
  b.jobs = jobs;
  b.left = left;
  b.top = top;
  b.right = right;
  b.bottom = top + 20;
  b.lineY = lineY;
  b.boxLeft = right + 15;
  b.boxTop = boxTop;
  b.text = std::move(text);
  b.textX = right + textDx;
  b.textY = textY;
  return b;
}

}  // namespace

// A page holds the items from scrollPos_ onward, up to the page's end or the last item. lastIcon_
// carries an icon forward, so an item without its own icon shows the one met before it, which can
// come from an earlier call.
std::vector<ChartRow> ChartsModel::Rows() const {
  std::vector<ChartRow> rows;
  if (chart_ == Chart::None) return rows;
  const int width = labelWidth_;
  for (int r = 1; r <= kRowsPerPage; ++r) {
    const int item = scrollPos_ + r - 1;
    if (item > itemCount_) break;
    const auto i = static_cast<size_t>(item);
    ChartRow row;
    row.item = item;
    row.current = item == current_;
    const bool growing = row.current && animating_;
    if (chart_ == Chart::Comparison) {
      // Comparison rows are 50 pixels apart, with the studies bar above the row's line and the
      // jobs bar below it.
      const int y = 50 * r - 20;
      row.y = y;
      row.name = files_.familyNames[i];
      row.nameRight = 400;
      row.nameTop = y + 2;
      row.iconTop = y - 10;
      if (int icon = FamilyIcon(item); icon >= 0) lastIcon_ = icon;
      row.icon = lastIcon_;
      const int m = 400 + ShareBarLength(studies_[i]);
      int B = 400 + ShareBarLength(jobs_[i]);
      // Only the jobs bar grows during the animation; the studies bar is drawn at full length at
      // once.
      if (growing) B = AnimStart() + grown_;
      // The studies text is the field as written, while the jobs text is rebuilt from the parsed
      // tenths.
      row.bars.push_back(MakeBar(false, 410, y - 10, m, y - 10, y - 11, files_.studiesField[i] + "%", 18, y - 8));
      row.bars.push_back(MakeBar(true, 410, y + 10, B, y + 10, y + 11, TenthsText(jobs_[i]) + "%", 18, y + 12));
      rows.push_back(std::move(row));
      continue;
    }
    const int y = 30 * r;
    row.y = y;
    row.nameRight = width;
    row.nameTop = y + 2;
    row.iconTop = y;
    int end = 0;
    std::string text;
    int textDx = 0;
    if (chart_ == Chart::Centres) {
      row.name = files_.titles[i];
      // Titles starting with '-' are headings from fp; only they get an icon in this chart, taken
      // from their group number.
      row.heading = row.name.rfind("-", 0) == 0;
      if (row.heading) {
        if (int icon = FamilyIcon(files_.titleGroup[i]); icon >= 0) lastIcon_ = icon;
        row.icon = lastIcon_;
      }
      end = width + CentresBarLength(values_[i]);
      // A title that no place lists shows "----" instead of 0.
      text = values_[i] == 0 ? "----" : std::to_string(values_[i]);
      textDx = 21;
    } else {
      row.name = files_.familyNames[i];
      if (int icon = FamilyIcon(item); icon >= 0) lastIcon_ = icon;
      row.icon = lastIcon_;
      end = width + ShareBarLength(values_[i]);
      text = files_.studiesField[i] + "%";
      textDx = 18;
    }
    // While growing, the bar ignores its value and ends at the animation's current point.
    if (growing) end = AnimStart() + grown_;
    // A family heading is not a title: it gets its name and icon but no bar.
    if (!row.heading) row.bars.push_back(MakeBar(false, width + kGap, y, end, y + 10, y, text, textDx, y + 2));
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace estadistica
