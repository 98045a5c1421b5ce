// A small Grado Superior world in memory: an fp of three families in the first section, one "|"
// family in the second and the sports teachings ("!") last; the groups of familias; requirements,
// modules and chart families of some titles; two communities of two and one province, Catalonia
// and Madrid with centres teaching GS, GM and Básica titles; the community web sites.
#pragma once

#include <QDir>

#include "catalog/readers.h"
#include "fp/fp_fixture.h"
#include "superior/superior_model.h"
#include "support/temp_files.h"

namespace gsfix {

// fp lines (title numbers in brackets):
//  1 -Actividades Físicas   2 Enseñanza Deportiva  3 Acondicionamiento
//  4 -Administración        5 Administración y Finanzas
//  6 -Agraria (no titles)
//  7 -|Comunicación Gráfica 8 Ilustración
//  9 -!Enseñanzas Deportivas 10 Fútbol
inline const char* const kFp =
    "-Actividades F\xedsicas\n"
    "Ense\xf1" "anza Deportiva\n"
    "Acondicionamiento\n"
    "-Administraci\xf3n\n"
    "Administraci\xf3n y Finanzas\n"
    "-Agraria\n"
    "-|Comunicaci\xf3n Gr\xe1" "fica\n"
    "Ilustraci\xf3n\n"
    "-!Ense\xf1" "anzas Deportivas\n"
    "F\xfatbol\n";

struct World {
  FixtureDir dir;
  catalog::RecordingReporter reporter;
  bool abortStart = false;
  catalog::Readers readers{reporter, abortStart};
  fpfix::Tables t;
  catalog::FixedTable informa;
  int informaCount = 0;
  int almeria1 = 0, almeria2 = 0, cadiz = 0, murcia = 0, murcia2 = 0, terrassa = 0, alcobendas = 0;

  World() {
    auto& u = *t.u;
    dir.Write("fp", kFp);
    catalog::ReadTitleFile(readers, dir.Path("fp"), u.fp);
    // familias: 26 families, four empty lines, then the groups.
    for (int f = 1; f <= 26; ++f) u.families.lines.Set(f, "1Familia " + std::to_string(f));
    const char* groups[9] = {"010200Deporte y gesti\xf3n", "020000Solo gesti\xf3n", "030000Agraria", "000000Vac\xedo",
                             "000000Vac\xedo", "020000Artes", "000000Vac\xedo", "000000Vac\xedo", "000000Vac\xedo"};
    for (int g = 0; g < 9; ++g) u.families.lines.Set(31 + g, groups[g]);
    u.families.lineCount = 39;
    // Requirements of titles 2 and 8; chart family of title 5 only.
    u.requirements.Set(1, "Bachillerato");
    u.requirements.Set(2, "Prueba de acceso");
    u.requirements.Set(3, "T\xe9" "cnico de FP");
    u.requirementCount = 3;
    u.fpRows.count = 10;
    u.fpRows.rows[2][4] = 3;
    u.fpRows.rows[2][6] = 1;
    u.fpRows.rows[8][4] = 2;
    u.fpRows.rows[5][23] = 2;
    informa.Set(0, "13Grado Medio");
    informa.Set(1, "18Acceso con Bachillerato");
    informa.Set(2, "18-Prueba para mayores de 19");
    informa.Set(3, "22Otra");
    informaCount = 4;
    // Modules of title 2: jobs in records 1-5, then the modules with a heading.
    u.fpSubjects.count = 10;
    auto& b = u.fpSubjects.blocks[2];
    for (auto& r : b) r = std::string(60, ' ');
    b[1] = catalog::FitWidth("Entrenador", 60);
    b[5] = catalog::FitWidth("Monitor", 60);
    b[6] = catalog::FitWidth("-M\xf3" "dulos", 60);
    b[7] = catalog::FitWidth("Juegos", 60);
    b[8] = catalog::FitWidth("Primeros auxilios", 60);

    // Andalucía: provinces 1 (Almería, code 7) and 2 (Cádiz, code 8) in lu3; Murcia: province 53
    // (code 3) in lu3; Catalonia and Madrid.
    t.Communities({"01Andaluc\xed" "a", "53Murcia", "00Nowhere", "00Nowhere", "00Nowhere", "00Nowhere", "00Nowhere",
                   "00Nowhere", "34Catalu\xf1" "a", "00Nowhere", "00Nowhere", "00Nowhere", "47Madrid"},
                  {"01Almer\xed" "a", "01C\xe1" "diz", "02Murcia", "09Barcelona", "13Madrid"});
    for (int c = 1; c <= u.communityLineCount; ++c) u.communities.Set(c, catalog::FitWidth(u.communities[c], 55));
    almeria1 = t.Add(3, fpfix::Centre('7', "Almer\xed" "a", "IES Uno", "P\xfa" "blico"));
    almeria2 = t.Add(3, fpfix::Centre('7', "N\xedjar", "IES Dos", "Concert."));
    cadiz = t.Add(3, fpfix::Centre('8', "C\xe1" "diz", "IES Tres", "Privado"));
    murcia = t.Add(3, fpfix::Centre('3', "Cartagena", "IES Cuatro", "P\xfa" "blico"));
    murcia2 = t.Add(3, fpfix::Centre('3', "Lorca", "IES Cinco", "P\xfa" "blico"));
    t.TeachGS(3, almeria1, {2, 5});
    t.TeachGS(3, almeria2, {2});
    t.TeachGS(3, cadiz, {2});
    t.TeachGS(3, murcia, {5});
    t.TeachGM(3, murcia2, {1});
    t.TeachBasica(3, murcia2, {1});
    terrassa = t.Add(4, fpfix::Centre('5', "Terrassa", "Institut Sis", "P\xfa" "blico", '9'));
    t.TeachGS(4, terrassa, {8});
    alcobendas = t.Add(2, fpfix::Centre('8', "Alcobendas", "IES Ocho", "P\xfa" "blico", '2'));
    t.TeachGS(2, alcobendas, {5});
    fpfix::Tables::Titles(t.gm->fp2, {"-Agraria", "Jardiner\xed" "a"});
    fpfix::Tables::Titles(t.basic->fpba, {"Agro-jardiner\xed" "a"});
    t.geo->comarcas.resize(43);
    t.geo->comarcas[40] = {"Vall\xe8s Occidental  ", "59"};
    t.geo->comarcaCount = 42;
    t.geo->centreAreas[4].resize(static_cast<size_t>(terrassa + 1));
    t.geo->centreAreas[4][static_cast<size_t>(terrassa)] = "59";
    t.geo->madridAreas = {{}, {"Norte", "82", 2}};
    t.geo->madridAreaCount = 1;
    t.geo->regionAreas[2] = {1};
    t.geo->centreAreas[2].resize(static_cast<size_t>(alcobendas + 1));
    t.geo->centreAreas[2][static_cast<size_t>(alcobendas)] = "82";
    u.communityWebs[1] = "www.juntadeandalucia.es/fp";
    u.communityWebs[2] = "www.murcia.es/fp";
    u.communityWebCount = 19;
  }

  // Text line n reads "T<n>".
  static std::string Text(int n) { return "T" + std::to_string(n); }
  superior::SuperiorModel Model() const { return superior::SuperiorModel(t.View(), informa, informaCount, &World::Text); }
};

}  // namespace gsfix
