// The three charts of the degree statistics screen (enrolment, academic performance and
// employment by branch of knowledge): their rows with fixed figures, titles, explanations, the
// document buttons each shows, and the geometry of a row and its bar.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace estgra {

// Text line n in Windows-1252.
using LineText = std::function<std::string(int)>;

enum class Chart { None, Enrolment, Performance, Employment };

inline constexpr int kHeadingIcon = -1;
inline constexpr int kNeutralIcon = 6;     // the picture of rows that are not a branch
inline constexpr int kNeutralRowIcon = 7;  // the icon number such rows carry

struct ChartRow {
  std::string label;
  double figure = 0;
  std::string figureText;
  int icon = kHeadingIcon;  // -1: a heading without bar
  bool Heading() const { return icon == kHeadingIcon; }
};

// The document buttons, in the order they stand.
enum class Doc { Mas1, Mas2, Mas3, Mas21, Mas22, Mas31, Mas32 };

struct ChartView {
  std::string title;        // LabelEst1
  std::string explanation;  // LabelEst2 ("\n" for line breaks)
  std::vector<ChartRow> rows;
  int extra = 0;            // added to every bar's length
  std::vector<Doc> documents;
  bool showPdfLabel = false;
};

// The five branch rows of a chart in their listed order (before sorting).
std::vector<ChartRow> BranchRows(Chart chart, const LineText& text);
// Sorts by figure from highest to lowest, equal figures keeping their order.
void SortRows(std::vector<ChartRow>& rows);
ChartView BuildChart(Chart chart, const LineText& text);
// Title and explanation before any chart is chosen.
ChartView InitialView(const LineText& text);

// Geometry of the paint box: row r (1-based) starts at y = 35 (r - 1) + 10 and is 20 high; the
// label ends at x = 340; a bar is 2 * round(figure) + extra long (halves to the even integer).
inline constexpr int kLabelRight = 340;
inline constexpr int kBarLeft = 350;
inline constexpr int kRowHeight = 20;
int RowTop(int row);
int BarLength(double figure, int extra);
// The picture drawn for an icon number: 0..5 as they are (the branch pictures), -1 none, anything
// else the neutral picture 6.
int IconPicture(int icon);

// The documents behind the buttons (under the data folder's "pdf/est/"); Mas32 is a web page.
const char* DocumentFile(Doc doc);
inline constexpr const char* kIndicatorsUrl =
    "https://www.educacionfpydeportes.gob.es/servicios-al-ciudadano/estadisticas.html";
inline constexpr const char* kUniversityStatisticsUrl = "https://estadisticas.universidades.gob.es/";

}  // namespace estgra
