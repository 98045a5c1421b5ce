// Small informa_l and materias_l tables for the diagram: lines 1-53 read "00 Texto <n>" (so the
// captions and hints say which line they come from), then a few lines per code that say their
// code and place ("51 paso 1 a"). Codes 7, 17, 33 and 35-40 have no lines.
#pragma once

#include <string>
#include <vector>

#include "catalog/tables.h"
#include "catalog/text_functions.h"

namespace lomcefix {

inline std::string Code(int c) { return c < 10 ? " " + std::to_string(c) : std::to_string(c); }

struct Tables {
  catalog::FixedTable informa;
  catalog::FixedTable materias;
  int informaCount = 0;
  int materiasCount = 0;

  void AddInforma(const std::string& line) { informa.Set(informaCount++, catalog::FitWidth(line, 60)); }
  void AddMaterias(const std::string& line) { materias.Set(materiasCount++, catalog::FitWidth(line, 60)); }

  Tables() {
    for (int n = 1; n <= 53; ++n) AddInforma("00 Texto " + std::to_string(n));
    for (int s = 0; s <= 9; ++s) {
      AddInforma(std::to_string(50 + s) + "paso " + std::to_string(s) + " a");
      AddInforma(std::to_string(50 + s) + "-paso " + std::to_string(s) + " b");
    }
    for (int c : {5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 20, 21, 34, 41, 42, 43, 44, 45, 46}) {
      AddInforma(Code(c) + "nota " + std::to_string(c));
      AddInforma(Code(c) + "  nota " + std::to_string(c) + " en rojo");
    }
    for (int c : {1, 2, 3, 4, 10, 11, 12, 13, 14, 20, 21, 22, 23, 24, 30}) AddMaterias(Code(c) + "materia " + std::to_string(c));
  }
};

}  // namespace lomcefix
