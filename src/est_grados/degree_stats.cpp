/*
 * Builds the degree statistics charts from fixed figures and lines of the screen's text file.
 * BranchRows makes the five branch rows of a chart, and SortRows orders them by figure. BuildChart
 * wraps them with headings and extra rows, and adds the chart's title, explanation and document
 * buttons; InitialView gives the text shown before any chart is chosen. The geometry helpers turn
 * a row number and a figure into pixel positions. IconPicture maps a row's icon number to a
 * picture, and DocumentFile names the file behind each document button.
 */
#include "est_grados/degree_stats.h"

#include <cmath>

#include "catalog/text_functions.h"

namespace estgra {

namespace {

// A figure is held both as a number, for the bar's length, and as the text shown beside the bar,
// because the shown texts differ in decimal separator and places from chart to chart.
struct Figures {
  double value;
  const char* text;
};

// Per position (branch lines 517, 518, 515, 519, 516): enrolment, performance, employment.
constexpr int kBranchLines[5] = {517, 518, 515, 519, 516};
// The picture of each position's branch, in the same order as kBranchLines.
constexpr int kBranchIcons[5] = {1, 4, 0, 2, 5};
// The first index is Chart minus one (Enrolment 0, Performance 1, Employment 2); the second is the
// position, as in kBranchLines.
constexpr Figures kFigures[3][5] = {
    {{46.6, "46,6%"}, {18.5, "18,5%"}, {10.1, "10,1%"}, {18.5, "18,5%"}, {6.3, "6,3%"}},
    {{79.3, "79.30%"}, {67.2, "67.20%"}, {76.5, "76.50%"}, {83.4, "83.40%"}, {72.2, "72.20%"}},
    {{63.8, "63,80%"}, {67.2, "67,20%"}, {48.8, "48,80%"}, {71.4, "71,40%"}, {63.7, "63,70%"}},
};

// Text lines are trimmed of surrounding blanks before they are used.
std::string T(const LineText& text, int line) { return catalog::Trim(text(line)); }

// A heading carries no figure and the heading icon, so the painter gives it no bar.
ChartRow Heading(std::string label) { return {std::move(label), 0, "", kHeadingIcon}; }
// Rows that are not branches carry kNeutralRowIcon, which IconPicture turns into the neutral
// picture.
ChartRow Neutral(std::string label, double figure, const char* shown) { return {std::move(label), figure, shown, kNeutralRowIcon}; }

}  // namespace

std::vector<ChartRow> BranchRows(Chart chart, const LineText& text) {
  std::vector<ChartRow> rows;
  if (chart == Chart::None) return rows;
  // Chart::None has already returned, so c is 0, 1 or 2 here.
  const int c = static_cast<int>(chart) - 1;
  for (int p = 0; p < 5; ++p)
    rows.push_back({T(text, kBranchLines[p]), kFigures[c][p].value, kFigures[c][p].text, kBranchIcons[p]});
  return rows;
}

void SortRows(std::vector<ChartRow>& rows) {
  // An exchange sort that only swaps a strictly smaller figure above a larger one, so equal
  // figures keep the order they were listed in.
  for (size_t i = 0; i + 1 < rows.size(); ++i)
    for (size_t j = 0; j + 1 < rows.size() - i; ++j)
      if (rows[j].figure < rows[j + 1].figure) std::swap(rows[j], rows[j + 1]);
}

ChartView InitialView(const LineText& text) {
  ChartView v;
  v.title = T(text, 408);
  v.explanation = "\n" + T(text, 409) + ". " + T(text, 175) + " 2016-17";
  return v;
}

// The branches are sorted once, before the switch, so every chart lists them from the highest
// figure down while its other rows keep a fixed order.
ChartView BuildChart(Chart chart, const LineText& text) {
  ChartView v;
  auto branches = BranchRows(chart, text);
  SortRows(branches);
  switch (chart) {
    case Chart::Enrolment:
      v.title = T(text, 418) + "   2016-17";
      v.explanation = T(text, 419) + " " + T(text, 517) + "\n" + T(text, 420) + " 86%";
      v.documents = {Doc::Mas1, Doc::Mas2, Doc::Mas3};
      v.showPdfLabel = true;
      // Only the enrolment chart lengthens each bar by 20 pixels; the other charts leave extra at
      // 0.
      v.extra = 20;
      v.rows.push_back(Heading(T(text, 375) + "..."));
      v.rows.insert(v.rows.end(), branches.begin(), branches.end());
      v.rows.push_back(Heading(T(text, 421)));
      v.rows.push_back(Neutral(T(text, 402), 86.0, "86%"));
      v.rows.push_back(Neutral(T(text, 403), 14.0, "14%"));
      break;
    case Chart::Performance:
      v.title = T(text, 422);
      v.explanation = T(text, 423) + "\n" + T(text, 424) + "\n" + T(text, 425) + " 77.20%";
      v.documents = {Doc::Mas21, Doc::Mas22};
      v.showPdfLabel = true;
      v.rows.push_back(Heading(T(text, 375)));
      v.rows.insert(v.rows.end(), branches.begin(), branches.end());
      v.rows.push_back(Neutral(T(text, 426), 77.2, "77.20%"));
      v.rows.push_back(Heading(T(text, 421)));
      v.rows.push_back(Neutral(T(text, 402), 76.0, "76.00%"));
      v.rows.push_back(Neutral(T(text, 403), 85.8, "85.80%"));
      break;
    case Chart::Employment:
      v.title = T(text, 427) + " 2010";
      v.explanation = T(text, 428) + "\n" + T(text, 429) + " 43,4%\n" + T(text, 430) + " 64,4%";
      v.documents = {Doc::Mas31, Doc::Mas32};
      v.rows.push_back(Heading(T(text, 375) + " - 2014"));
      v.rows.insert(v.rows.end(), branches.begin(), branches.end());
      v.rows.push_back(Neutral(T(text, 431) + " 2014", 64.4, "64,4%"));
      v.rows.push_back(Heading(T(text, 488)));
      v.rows.push_back(Neutral(T(text, 432), 46.3, "46,30%"));
      v.rows.push_back(Neutral(T(text, 433), 34.3, "34,30%"));
      v.rows.push_back(Neutral(T(text, 434), 25.9, "25,90%"));
      v.rows.push_back(Neutral(T(text, 435), 19.4, "19,40%"));
      v.rows.push_back(Neutral(T(text, 489), 26.8, "26,80%"));
      // This heading is the chart's last row and has no rows under it.
      v.rows.push_back(Heading("INE - 2014 - Edad: 25 a 34"));
      break;
    // Chart::None gives the initial view directly, and the sorted branch rows are not used.
    case Chart::None:
      return InitialView(text);
  }
  return v;
}

// Example: row 1 starts at y 10, and row 3 starts at 80.
int RowTop(int row) { return 35 * (row - 1) + 10; }

// std::nearbyint uses the current rounding mode, which by default sends halves to even. A figure
// of 18.5 gives 18 and a bar of 36 plus extra; 46.6 gives 47 and 94 plus extra.
int BarLength(double figure, int extra) { return 2 * static_cast<int>(std::nearbyint(figure)) + extra; }

int IconPicture(int icon) {
  if (icon == kHeadingIcon) return kHeadingIcon;
  // Every branch row shows its branch's picture, Arts and Humanities (picture 0) included.
  return icon >= 0 && icon <= 5 ? icon : kNeutralIcon;
}

// Mas32 maps to nullptr, which tells the caller to open a web page instead of a file. The final
// return covers values outside the enum.
const char* DocumentFile(Doc doc) {
  switch (doc) {
    case Doc::Mas1: return "Precios_Grado_Master.pdf";
    case Doc::Mas2: return "NotaMedia.pdf";
    case Doc::Mas3: return "Movilidad_2015.pdf";
    case Doc::Mas21: return "Tasa_Rendimiento.pdf";
    case Doc::Mas22: return "Becas.pdf";
    case Doc::Mas31: return "insercionLaboral.pdf";
    case Doc::Mas32: return nullptr;
  }
  return nullptr;
}

}  // namespace estgra
