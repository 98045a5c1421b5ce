// A small ESO questionnaire for the tests: 35 first-part questions worth 3 points each (class 2,
// yes/no), five second-part questions of class 9 on the five-step scale, an itinerar whose lines
// say what they are, and groups whose marks follow from a few answers:
//   groups 1..5       question 35 + k (second part only)
//   group 6           questions 31..33 (first part only)
//   groups 7..13      no members
//   areas 14..19      questions 1-5, 6-10, 11-15, 16-20, 21-25, 26-30
// Text line n reads "T<n>".
#pragma once

#include <vector>

#include <initializer_list>
#include <string>

#include "catalog/questionnaire_tables.h"
#include "catalog/text_functions.h"
#include "itinerarios/eso_questionnaire.h"

namespace esofix {

constexpr int kQuestions = 40;

inline std::string QuestionLine(int q) {
  return q <= 35 ? "22Pregunta " + std::to_string(q) : "95Gusto " + std::to_string(q);
}

// itinerar line n as the file holds it (before the 54-character fitting).
inline std::string ItinerarLine(int n) {
  if (n >= 1 && n <= 13) return "Grupo " + std::to_string(n) + " de estudios";
  if (n == 21) return "RESULTADO DEL CUESTIONARIO";
  if (n >= 22 && n <= 27) return "Etiqueta " + std::to_string(n);
  if (n == 30) return "CLASIFICACION";
  if (n == 32) return "Nota";
  if (n == 33) return "Grupos";
  if (n == 34) return "CONSEJOS";
  if (n >= 35 && n <= 52) return "Texto " + std::to_string(n);
  return "";
}

inline std::string CuestionFile() {
  std::string s;
  for (int q = 1; q <= kQuestions; ++q) s += QuestionLine(q) + "\n";
  return s;
}

inline std::string ItinerarFile() {
  std::string s;
  for (int n = 1; n <= 52; ++n) s += ItinerarLine(n) + "\n";
  return s;
}

inline std::string GroupFile() {
  std::string s;
  for (int k = 1; k <= 5; ++k) s += "1;" + std::to_string(35 + k) + "\n";
  s += "3;31;32;33\n";
  for (int k = 7; k <= 13; ++k) s += "0\n";
  for (int a = 0; a < 6; ++a) {
    s += "5";
    for (int q = a * 5 + 1; q <= a * 5 + 5; ++q) s += ";" + std::to_string(q);
    s += "\n";
  }
  s += "0\n";
  return s;
}

inline void SetMembers(catalog::GroupTable& t, int row, const std::vector<int>& members) {
  t.cells[static_cast<size_t>(row)][0] = static_cast<std::uint8_t>(members.size());
  int j = 0;
  for (int m : members) t.cells[static_cast<size_t>(row)][static_cast<size_t>(++j)] = static_cast<std::uint8_t>(m);
}
inline void SetMembers(catalog::GroupTable& t, int row, std::initializer_list<int> members) {
  SetMembers(t, row, std::vector<int>(members));
}

inline catalog::GroupTable Groups() {
  catalog::GroupTable t;
  for (int k = 1; k <= 5; ++k) SetMembers(t, k, {35 + k});
  SetMembers(t, 6, {31, 32, 33});
  for (int a = 0; a < 6; ++a) {
    const int f = a * 5 + 1;
    SetMembers(t, 14 + a, {f, f + 1, f + 2, f + 3, f + 4});
  }
  return t;
}

inline itinerarios::EsoFiles Files() {
  itinerarios::EsoFiles f;
  for (int q = 1; q <= kQuestions; ++q) f.cuestion.Set(q, catalog::FitWidth(QuestionLine(q), 50));
  f.questionCount = kQuestions;
  for (int n = 1; n <= 52; ++n) f.itinerar.Set(n, catalog::FitWidth(ItinerarLine(n), 54));
  f.itinerarLines = 52;
  itinerarios::PrepareItinerar(f);
  return f;
}

inline std::string T(int n) { return "T" + std::to_string(n); }

}  // namespace esofix
