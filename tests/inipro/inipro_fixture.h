// A small FP Básica world in memory: an fpba of three families (the last followed by a line that
// is not its title), the Básica groups of familias (one of them the search by place), the tagged
// requirement, module and job texts of informa_l, one title's block, and three communities:
// Andalucía (two provinces), Catalonia (the rest of Barcelona, the Barcelona city and Girona) and
// Madrid (the rest of the province and the city), with centres teaching Básica titles.
#pragma once

#include "catalog/readers.h"
#include "fp/fp_fixture.h"
#include "inipro/inipro_model.h"
#include "support/temp_files.h"

namespace bafix {

// fpba lines (title numbers):
//  1 -Agraria          2 Agro-jardinería    3 Aprovechamientos Forestales
//  4 -Administración   5 Servicios Administrativos
//  6 -Vidrio           7 Vidriería          8 Cerámica (after the last family's one title)
inline const char* const kFpba =
    "-Agraria\n"
    "Agro-jardiner\xed" "a\n"
    "Aprovechamientos Forestales\n"
    "-Administraci\xf3n\n"
    "Servicios Administrativos\n"
    "-Vidrio\n"
    "Vidrier\xed" "a\n"
    "Cer\xe1mica\n";

struct World {
  FixtureDir dir;
  catalog::RecordingReporter reporter;
  bool abortStart = false;
  catalog::Readers readers{reporter, abortStart};
  fpfix::Tables t;
  catalog::FixedTable informa;
  int informaCount = 0;
  int almeria = 0, nijar = 0, terrassa = 0, gracia = 0, sants = 0, alcobendas = 0, madridCentro = 0;

  World() {
    auto& u = *t.u;
    dir.Write("fpba", kFpba);
    catalog::ReadTitleFile(readers, dir.Path("fpba"), t.basic->fpba);
    for (int f = 1; f <= 26; ++f) u.families.lines.Set(f, "1Familia " + std::to_string(f));
    // The Grado Medio groups (31-39) must not be read by this screen.
    for (int g = 0; g < 9; ++g) u.families.lines.Set(31 + g, "020000Grupo medio");
    const char* groups[9] = {"010200Agro y oficina", "030000Vidrio", "020000Oficina", "000000Vac\xedo",
                             "000000Vac\xedo",       "000000Vac\xedo", "000000Vac\xedo", "000000Vac\xedo",
                             "000000Buscar por lugar"};
    for (int g = 0; g < 9; ++g) u.families.lines.Set(40 + g, groups[g]);
    u.families.lineCount = 48;
    for (const char* line : {" 8Requisitos:", " 8-Tener 15 a\xf1os", " 8 o cumplirlos", "13Grado Medio",
                             " 9Dos cursos:", " 9-M\xf3" "dulos", "10Con el t\xedtulo:", "10-Grado Medio"})
      informa.Set(informaCount++, line);
    // Block of title 2: jobs in records 1-5, modules from record 6.
    t.basic->asignaba.count = 8;
    for (auto& block : t.basic->asignaba.blocks)
      for (auto& r : block) r = std::string(60, ' ');
    auto& b = t.basic->asignaba.blocks[2];
    b[1] = catalog::FitWidth("Jardinero", 60);
    b[2] = catalog::FitWidth("Viverista", 60);
    b[6] = catalog::FitWidth("-M\xf3" "dulos", 60);
    b[7] = catalog::FitWidth("Poda", 60);

    // Andalucía: provinces 1 (Almería, "37") and 2 (Cádiz, "38"); Catalonia: 34 ("45", the rest of
    // Barcelona), 35 ("4A", the Barcelona city), 36 ("46", Girona); Madrid: 47 ("28") and 48 ("2H").
    t.Communities({"01Andaluc\xed" "a", "00Nowhere", "00Nowhere", "00Nowhere", "00Nowhere", "00Nowhere", "00Nowhere",
                   "00Nowhere", "34Catalu\xf1" "a", "00Nowhere", "00Nowhere", "00Nowhere", "47Madrid"},
                  {"01Almer\xed" "a", "01C\xe1" "diz", "09Barcelona (sin la capital)", "09Barcelona capital",
                   "09Girona", "13Madrid (sin la capital)", "13Madrid capital"});
    for (int c = 1; c <= u.communityLineCount; ++c) u.communities.Set(c, catalog::FitWidth(u.communities[c], 55));
    almeria = t.Add(3, fpfix::Centre('7', "Almer\xed" "a", "IES Uno", "P\xfa" "blico"));
    nijar = t.Add(3, fpfix::Centre('7', "N\xedjar", "IES Dos", "Concert."));
    t.TeachBasica(3, almeria, {2, 5});
    t.TeachBasica(3, nijar, {2});
    terrassa = t.Add(4, fpfix::Centre('5', "Terrassa", "Institut Sis", "P\xfa" "blico"));
    t.TeachBasica(4, terrassa, {2});
    gracia = t.Add(4, fpfix::Centre('A', "Barcelona - Gr\xe0" "cia", "Institut Set", "P\xfa" "blico"));
    sants = t.Add(4, fpfix::Centre('A', "Barcelona - Sants", "Institut Vuit", "Concert."));
    t.TeachBasica(4, gracia, {5});
    t.TeachBasica(4, sants, {5, 7});
    alcobendas = t.Add(2, fpfix::Centre('8', "Alcobendas", "IES Ocho", "P\xfa" "blico"));
    madridCentro = t.Add(2, fpfix::Centre('H', "Madrid - Centro", "CFP Nueve", "P\xfa" "blico"));
    t.TeachBasica(2, alcobendas, {7});
    t.TeachBasica(2, madridCentro, {7});
  }

  // Text line n reads "T<n>".
  static std::string Text(int n) { return "T" + std::to_string(n); }
  inipro::IniProModel Model() const { return inipro::IniProModel(t.View(), informa, informaCount, &World::Text); }
};

}  // namespace bafix
