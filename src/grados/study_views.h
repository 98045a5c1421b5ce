// The lists of the degree screen's other topics, built from the tables by plain functions: the
// double-degree menu and the doubles of a degree, the masters text, the four artistic studies
// files (titles, specialities, where to study, the printed list) and the descriptions of sports
// and other studies. The screen only copies these into its widgets.
//
// Texts are Windows-1252 bytes; text lines come through a LineText function.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "catalog/university_data.h"
#include "grados/degree_lists.h"

namespace grados {

// ------------------------------------------------------------------------------ double degrees

inline constexpr int kMaxDoubleLines = 350;
inline constexpr int kDoubleLineWidth = 90;

// One row of the double-degree menu: "- " + branch name headings (degree 0), then the degrees of
// that branch that take part in some double degree, in degree order.
struct DoubleMenuRow {
  std::string text;
  int degree = 0;
  bool heading = false;
};
std::vector<DoubleMenuRow> DoubleDegreeMenu(const catalog::UniversityData& u, const LineText& text);

// The doubles of a degree listed in the menu, university by university: a heading of eight blanks
// and the university's name (an empty line before every university but the first), then per
// double "<first 20 characters of the name>. + <other degree> ><mark>". A double pairing the
// degree with itself gives a line for each half. At most 350 lines of 90 characters.
std::vector<std::string> DoublesOfListedDegree(const catalog::UniversityData& u, int degree);

// The printed list of those doubles: title text line 242 + ": " + the degree's name; the
// university headings bold; the note that the marks are illustrative at the end.
Sheet DoublesSheet(const catalog::UniversityData& u, int degree, const LineText& text);

// The doubles of the selected degree for the detail grid and the star map.
struct SelectedDoubles {
  std::vector<std::string> lines;   // "- " + university, "+ " + other degree (45) + mark
  std::vector<GridRow> rows;        // what the grid shows
  std::array<bool, 20> highlight{}; // communities with a university offering one of them
  bool any = false;
};
SelectedDoubles DoublesOfSelectedDegree(const catalog::UniversityData& u, int degree, const LineText& text);

// The doubles of a degree at the universities of one community (a click on the star map): three
// title rows, then the lines as in DoublesOfSelectedDegree.
std::vector<GridRow> DoublesAtCommunity(const catalog::UniversityData& u, int degree, int community,
                                        const LineText& text);

// ------------------------------------------------------------------------------ masters

enum class TextKind { Plain, Heading, Bullet };

struct TextParagraph {
  std::string text;
  TextKind kind = TextKind::Plain;
};

// The masters text: "*" lines are bullets (text from column 3), "-" lines headings, the rest plain
// text. A line indented by two blanks continues the bullet above it, and plain lines that follow
// one another make one paragraph, so the text wraps to the width it is shown at.
std::vector<TextParagraph> MasterParagraphs(const std::vector<std::string>& lines);

// ------------------------------------------------------------------------------ artistic studies

enum class Art { None, Plastic, Music, Dance, Drama };

// An arts file as loaded: its lines 1..n (index 0 = line 1), each cut to 60 characters, and the
// positions (1-based line numbers) of its "f1" and "f2" markers, 0 when absent.
struct ArtsFile {
  Art art = Art::None;
  std::vector<std::string> lines;
  int f1 = 0;
  int f2 = 0;
  const std::string& Line(int n) const;  // empty outside 1..n
  int Count() const { return static_cast<int>(lines.size()); }
};
ArtsFile MakeArtsFile(Art art, std::vector<std::string> lines);

// The official titles: the lines before "f1".
std::vector<std::string> ArtTitles(const ArtsFile& f);

// Plastic arts: the heading and the 16 specialities (17 lines after "f1", text from column 3).
std::vector<std::string> PlasticSpecialities(const ArtsFile& f);
// The other arts: the lines between "f1" and "f2".
std::vector<std::string> ArtSpecialities(const ArtsFile& f);

// A plastic-arts school: a data line and the line after it.
struct ArtSchool {
  int community = 0;
  std::string name;       // columns 3-24, trailing blanks removed
  std::string telephone;  // columns 25-33
  std::vector<int> specialities;
  std::string second;     // address or web address, as read
};
std::vector<ArtSchool> PlasticSchools(const ArtsFile& f);

// The schools of a community (18 and 19 taken as 1 by the caller): per school a row "-  " + name +
// "  -  Tel. " + telephone, a row per speciality, the second line after five blanks, an empty row.
std::vector<std::string> PlasticArtsByCommunity(const ArtsFile& f, int community);
// The schools that teach speciality k, under "- " + community headings.
std::vector<std::string> PlasticArtsBySpeciality(const ArtsFile& f, const catalog::UniversityData& u, int speciality);

// Where music, dance or drama is studied (plastic arts goes through the map instead).
std::vector<std::string> ArtPlaces(const ArtsFile& f, const catalog::UniversityData& u);

// The printed list of an art: the subtitle, an empty line, then the art's lines.
std::vector<std::string> ArtPrintLines(const ArtsFile& f, const catalog::UniversityData& u, const std::string& subtitle);

// ------------------------------------------------------------------------------ other studies

inline constexpr int kSportsDocumentRow = 2;

enum class OtherStudiesAction { Nothing, SportsDocument, Web, Description };

struct OtherStudiesChoice {
  OtherStudiesAction action = OtherStudiesAction::Nothing;
  int web = 0;                    // 1, 2 or 3 for the course portal's pages
  std::string title;              // the trimmed label
  std::vector<std::string> lines; // the description
};
// What a click on row `row` (0-based) of the other-studies menu does.
OtherStudiesChoice ChooseOtherStudy(const catalog::UniversityData& u, int row);

// The description of otros line `entry`: the first 50 lines of its asignaot block, ending before
// the first of two consecutive lines whose first 16 characters are blank.
std::vector<std::string> OtherStudyDescription(const catalog::UniversityData& u, int entry);

// The text line that says the double-degree marks are illustrative (0: none).
inline constexpr int kDoubleMarksNoteLine = 961;

// The fixed web addresses the screen opens.
inline constexpr const char* kDegreeRegisterUrl = "https://www.educacion.gob.es/ruct/home";
inline constexpr const char* kCoursePortalUrls[3] = {
    "https://www.educacion.gob.es/ruct/listaestudios?consulta=1&tipo_estudio=2",
    "https://www.sepe.es/HomeSepe/Personas/formacion.html",
    "https://www.todofp.es/que-estudiar.html"};
inline constexpr const char* kSportsDocument = "pdf/est/DeportesCentros.pdf";

}  // namespace grados
