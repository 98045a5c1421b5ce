// Loading the degree screen's files and the lookups over them.
#include <gtest/gtest.h>

#include "catalog/data_error.h"
#include "catalog/text_functions.h"
#include "catalog/university_data.h"
#include "university/university_fixture.h"

using namespace catalog;

namespace {

struct Loaded : ::testing::Test {
  unifix::UniversityFolder folder;
  RecordingReporter reporter;
  bool abortStart = false;
  Readers readers{reporter, abortStart};
  std::unique_ptr<UniversityData> u = std::make_unique<UniversityData>();

  void LoadAll() {
    LoadLanguageFiles(readers, folder.Lang(), *u);
    LoadRootFiles(readers, folder.Root(), *u);
  }
  // The text of a DataError thrown while loading, or "" when none was thrown.
  std::string LoadError() {
    try {
      LoadAll();
    } catch (const DataError& e) {
      return e.message().toStdString();
    }
    return {};
  }
};

}  // namespace

TEST_F(Loaded, CompleteFolderFillsEveryTable) {
  ASSERT_EQ(LoadError(), "");
  EXPECT_FALSE(abortStart);
  EXPECT_TRUE(reporter.messages.isEmpty()) << reporter.messages.join("|").toStdString();
  EXPECT_EQ(u->degreeCount, 8);
  EXPECT_EQ(u->DegreeLabel(7), "Ingenier\xed" "a Inform\xe1tica");
  EXPECT_EQ(u->subjectCount, 30);
  EXPECT_EQ(u->subjects[21], "Matem\xe1ticas II");
  EXPECT_EQ(u->variantCount, 2);
  EXPECT_EQ(TrimRight(u->VariantName(1)), "Enginyeria Inform\xe0tica");
  EXPECT_EQ(u->groupCount, 6);
  EXPECT_EQ(u->itineraryCount, 12);  // only the first twelve lines are itineraries
  EXPECT_EQ(u->fp.count, 6);
  EXPECT_EQ(u->requirementCount, 2);
  EXPECT_EQ(u->fpSubjects.count, 6);
  EXPECT_EQ(u->otherStudiesTexts.count, 3);
  EXPECT_EQ(u->activities.count, 25);
  EXPECT_EQ(u->families.Name(10), "Familia 10");
  EXPECT_EQ(u->families.Code(10), 'A');
  EXPECT_EQ(u->columns.professionCount, 6);
  EXPECT_EQ(u->CommunityName(9), "Catalu\xf1" "a");
  EXPECT_EQ(u->placeCount, 4);
  EXPECT_EQ(u->communityWebCount, 2);
  EXPECT_EQ(u->centreCounts[2], 2);
  EXPECT_EQ(u->esoGroups.Count(1), 3);
  EXPECT_EQ(u->Record(8).code, 57);
  EXPECT_EQ(u->branchOfDegree[7], 4);
  EXPECT_EQ(u->fpRows.rows[1][23], 2);
  EXPECT_EQ(u->doubles.count, 4);
}

TEST_F(Loaded, ColumnsOfLugarAndComuint) {
  ASSERT_EQ(LoadError(), "");
  const Place& p = u->PlaceAt(4);
  EXPECT_EQ(p.community, 13);
  EXPECT_EQ(p.name, "Universidad Complutense de Madrid  ");  // 35 characters as read
  EXPECT_EQ(p.web, "ucm.es");                             // trailing blanks removed
  EXPECT_EQ(u->communityWebs[1], "www.juntadeandalucia.es/educacion");
  EXPECT_EQ(u->communityWebs[2], "fp.educaragon.org");
}

// Files read with the missing-file check: the message names the file, the start-up failure flag
// is set and loading goes on with the next file.
TEST_F(Loaded, MissingTestedFileStopsTheStartButNotTheLoading) {
  for (const char* name : {"cas/carreranb", "cas/otros", "cas/asignafp", "lu3", "dobles", "datluggsphp"}) {
    SCOPED_TRACE(name);
    unifix::UniversityFolder f;
    f.Remove(name);
    RecordingReporter rep;
    bool abort = false;
    Readers r(rep, abort);
    auto data = std::make_unique<UniversityData>();
    ASSERT_NO_THROW({
      LoadLanguageFiles(r, f.Lang(), *data);
      LoadRootFiles(r, f.Root(), *data);
    });
    EXPECT_TRUE(abort);
    ASSERT_EQ(rep.messages.size(), 1);
    EXPECT_EQ(rep.messages[0], MissingFileMessage(QString::fromStdString(f.Root() + name)));
    EXPECT_EQ(data->degreeCount, 8);
    EXPECT_EQ(data->Record(8).code, 57);  // the files after it were still read
  }
}

// Files read without that check: a DataError naming the file, and the later steps never run.
TEST_F(Loaded, MissingUncheckedFileThrowsNamingItAndSkipsTheRest) {
  for (const char* name : {"cas/materiasp", "cas/carrenue", "cas/profesio", "lugar", "comuint", "cuestioESO",
                           "datcarnphp", "datgradosphp"}) {
    SCOPED_TRACE(name);
    unifix::UniversityFolder f;
    f.Remove(name);
    RecordingReporter rep;
    bool abort = false;
    Readers r(rep, abort);
    auto data = std::make_unique<UniversityData>();
    std::string error;
    try {
      LoadLanguageFiles(r, f.Lang(), *data);
      LoadRootFiles(r, f.Root(), *data);
    } catch (const DataError& e) {
      error = e.message().toStdString();
    }
    EXPECT_NE(error.find(f.Root() + name), std::string::npos) << error;
    EXPECT_FALSE(abort);
    EXPECT_EQ(data->doubles.count, 0);  // dobles, the last step, was not reached
  }
}

TEST_F(Loaded, BadNumbersInTheSemicolonFilesNameFileAndLine) {
  struct Case {
    const char* file;
    const char* content;
    const char* expected;  // part of the message
  };
  const std::string shortFirst = "1;1;9;0;1;0;0;0;1;10;18;0;0\n" + unifix::Repeat("1;1;9;0;1;0;0;0;1;10;18;0;0;0", 7);
  const Case cases[] = {
      {"datcarnphp", "2;1;x\n", "línea 1"},
      {"datcarnphp", "2;1;3\n1;2\n1;300\n", "300"},
      {"datcarnphp", "101;1\n", "101"},
      {"datcarnphp", "3;1;2\n", "anuncia 3"},
      {"datgradosphp", shortFirst.c_str(), "14"},
      {"datgradosphp", "1;1;9;0;1;0;0;0;1;10;18;0;0;0\n", "8 grados"},  // fewer lines than degrees
      {"lugar", "xxUniversidad\n", "línea 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.content);
    unifix::UniversityFolder f;
    f.Write(c.file, c.content);
    RecordingReporter rep;
    bool abort = false;
    Readers r(rep, abort);
    auto data = std::make_unique<UniversityData>();
    std::string error;
    try {
      LoadLanguageFiles(r, f.Lang(), *data);
      LoadRootFiles(r, f.Root(), *data);
    } catch (const DataError& e) {
      error = e.message().toStdString();
    }
    EXPECT_NE(error.find(c.file), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

TEST_F(Loaded, WhatDoesNotFitIsReportedAndLoadingGoesOn) {
  struct Case {
    const char* file;
    std::string content;
    const char* expected;  // part of the one error reported
  };
  const Case cases[] = {
      {"cas/materiasp", unifix::Repeat("Materia", 101), "100"},
      {"datgradosphp", unifix::Repeat("6;1;9;0;1;0;0;0;1;10;18;0;0;0", 8), "rama 6"},
      {"datgradosphp", "0;1;9;0;1;0;0;0;1;10;18;0;0;0\n" + unifix::Repeat("1;1;9;0;1;0;0;0;1;10;18;0;0;0", 7),
       "rama 0"},
      {"datluggsphp", [] {
         std::string line = "26";
         for (int i = 0; i < 26; ++i) line += ";1";
         return line + "\n0\n0\n0\n0\n";
       }(), "26"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    unifix::UniversityFolder f;
    f.Write(c.file, c.content);
    RecordingReporter rep;
    bool abort = false;
    Readers r(rep, abort);
    auto data = std::make_unique<UniversityData>();
    ASSERT_NO_THROW({
      LoadLanguageFiles(r, f.Lang(), *data);
      LoadRootFiles(r, f.Root(), *data);
    });
    ASSERT_FALSE(rep.errors.isEmpty());
    const std::string error = rep.errors.first().toStdString();
    EXPECT_NE(error.find(std::string(c.file).substr(std::string(c.file).find('/') + 1)), std::string::npos) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    EXPECT_EQ(data->doubles.count, 4);  // the last file was still read
  }
}

TEST_F(Loaded, DegreePlacesBlocksAndTheirEdges) {
  // Degree 4's lines hold only the count 0; degrees 7 and 8 have no variant line at all (the file
  // is two lines short), which reads as a count of 0.
  folder.Write("datcarnphp", unifix::Lines({"2;1;3", "1;2", "3;1;3;4", "0", "3;1;2;4", "1;4", "2;3;4", "2;2;4",
                                            "2;95;123", "1;10", "3;55;58;62", "0", "3;120;125;130", "1;10",
                                            "2;64;70", "2;80;90", "2;0;0", "1;0", "3;0;0;0", "0", "3;0;0;0",
                                            "1;0;"}));
  ASSERT_EQ(LoadError(), "");
  EXPECT_EQ(u->PlacesOf(4).Count(), 0);
  EXPECT_TRUE(u->VariantsOf(4).Empty());
  EXPECT_EQ(u->PlacesOf(1).Count(), 2);
  EXPECT_EQ(u->PlacesOf(1).Place(2), 3);
  EXPECT_EQ(u->PlacesOf(1).Mark(2), 123);
  EXPECT_EQ(u->PlacesOf(7).Count(), 2);
  EXPECT_EQ(u->PlacesOf(7).Variant(1), 0);
  EXPECT_TRUE(u->VariantsOf(7).Empty());
}

TEST(CutOffText, ShowsTenthsWithACommaAndTenAsADash) {
  struct Case {
    int mark;
    const char* text;
  };
  for (const Case c : {Case{10, "  - "}, Case{95, " 9,5"}, Case{123, "12,3"}, Case{50, " 5,0"}, Case{255, "25,5"}}) {
    EXPECT_EQ(CutOffText(c.mark), c.text) << c.mark;
  }
}

TEST(VariantSets, DistinctNonZeroInOrderOfFirstAppearance) {
  RecordingReporter reporter;
  auto u = std::make_unique<UniversityData>();
  unifix::SetDegree(*u, 1, "Derecho", 3, 1);
  unifix::SetPlaces(*u, 1, {{1, 50, 2}, {2, 50, 0}, {3, 50, 5}, {4, 50, 2}, {5, 50, 5}});
  DeriveVariantSets(*u, reporter);
  const VariantSet& set = u->VariantsOf(1);
  ASSERT_EQ(set.count, 2);
  EXPECT_EQ(set.variants[0], 2);
  EXPECT_EQ(set.variants[1], 5);
  EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST(VariantSets, MoreThanTenIsReportedAndTheSetStopsAtFifteen) {
  RecordingReporter reporter;
  auto u = std::make_unique<UniversityData>();
  unifix::SetDegree(*u, 1, "Derecho", 3, 1);
  unifix::SetDegree(*u, 2, "Medicina", 5, 1);
  auto& dp1 = u->degreePlaces[1];
  for (int i = 1; i <= 11; ++i) dp1.places[i] = dp1.variants[i] = static_cast<std::uint8_t>(i);
  dp1.places[0] = 11;
  auto& dp2 = u->degreePlaces[2];
  for (int i = 1; i <= 20; ++i) dp2.places[i] = dp2.variants[i] = static_cast<std::uint8_t>(i);
  dp2.places[0] = 20;
  DeriveVariantSets(*u, reporter);
  EXPECT_EQ(u->VariantsOf(1).count, 11);
  EXPECT_EQ(u->VariantsOf(2).count, 15);
  EXPECT_EQ(u->VariantsOf(2).variants[14], 15);
  EXPECT_EQ(reporter.messages.size(), 2);  // one per degree above ten
}

TEST(VariantSets, TenDistinctVariantsAreNotReported) {
  RecordingReporter reporter;
  auto u = std::make_unique<UniversityData>();
  unifix::SetDegree(*u, 1, "Derecho", 3, 1);
  auto& dp = u->degreePlaces[1];
  for (int i = 1; i <= 10; ++i) dp.places[i] = dp.variants[i] = static_cast<std::uint8_t>(i);
  dp.places[0] = 10;
  DeriveVariantSets(*u, reporter);
  EXPECT_EQ(u->VariantsOf(1).count, 10);
  EXPECT_TRUE(reporter.messages.isEmpty());
}

TEST_F(Loaded, Lookups) {
  ASSERT_EQ(LoadError(), "");
  // Degree 7 is taught at place 3 under variant 1 and at place 4 under its catalogue name.
  EXPECT_EQ(u->VariantAt(7, 3), 1);
  EXPECT_EQ(u->VariantAt(7, 4), 0);
  EXPECT_EQ(u->VariantAt(7, 1), 0);  // not taught there
  EXPECT_EQ(TrimRight(u->NameAt(7, 3)), "Enginyeria Inform\xe0tica");
  EXPECT_EQ(TrimRight(u->NameAt(7, 4)), "Ingenier\xed" "a Inform\xe1tica");
  EXPECT_EQ(u->VariantAt(0, 3), 0);
  EXPECT_EQ(u->VariantAt(351, 3), 0);

  EXPECT_EQ(u->DegreeByCode(57), 8);
  EXPECT_EQ(u->DegreeByCode(999), 0);
  u->records[3].code = 57;  // two degrees with one code: the first wins
  EXPECT_EQ(u->DegreeByCode(57), 3);

  EXPECT_EQ(u->PlacesOfCommunity(1), (std::vector<int>{1, 2}));
  EXPECT_EQ(u->PlacesOfCommunity(1, 1), (std::vector<int>{1}));
  EXPECT_TRUE(u->PlacesOfCommunity(18).empty());
}

TEST(Lookups, VariantAtTakesTheFirstPositionOfThePlace) {
  auto u = std::make_unique<UniversityData>();
  unifix::SetDegree(*u, 1, "Derecho", 3, 1);
  unifix::SetPlaces(*u, 1, {{4, 50, 0}, {4, 60, 2}});
  EXPECT_EQ(u->VariantAt(1, 4), 0);
}

TEST_F(Loaded, DoubleDegreesByUniversity) {
  ASSERT_EQ(LoadError(), "");
  ASSERT_EQ(u->doubles.count, 4);
  const DoubleUniversity* granada = u->doubles.Header(1);
  ASSERT_NE(granada, nullptr);
  EXPECT_EQ(granada->community, 1);
  EXPECT_EQ(Trim(granada->name), "Universidad de Granada");
  ASSERT_EQ(granada->count, 2);
  EXPECT_EQ(granada->degrees[1].first, 1);   // code 10
  EXPECT_EQ(granada->degrees[1].second, 2);  // code 11
  EXPECT_EQ(granada->degrees[1].mark, "9,85");
  EXPECT_EQ(granada->degrees[2].second, 8);
  EXPECT_EQ(granada->degrees[2].mark, " -  ");  // blank mark
  // "00" is not a header: the pair after it still belongs to Barcelona; code 20 is degree 3.
  EXPECT_EQ(u->doubles.Header(2)->count, 0);
  const DoubleUniversity* barcelona = u->doubles.Header(3);
  ASSERT_EQ(barcelona->count, 2);
  EXPECT_EQ(barcelona->degrees[1].first, 7);
  EXPECT_EQ(barcelona->degrees[2].first, 3);
  EXPECT_EQ(barcelona->degrees[2].mark, "10,5");
}

TEST_F(Loaded, DoubleDegreeCodesThatAreNotNumbersOrMatchNothing) {
  folder.Write("dobles", unifix::Lines({"01Universidad de Granada", "    0xx057 9,85", "    998057 8,00"}));
  ASSERT_EQ(LoadError(), "");
  const DoubleUniversity* h = u->doubles.Header(1);
  ASSERT_EQ(h->count, 2);
  EXPECT_EQ(h->degrees[1].first, 0);
  EXPECT_EQ(h->degrees[1].second, 8);
  EXPECT_EQ(h->degrees[2].first, 0);  // code 998 is no degree: no message for that
  EXPECT_EQ(reporter.messages, QStringList{QStringLiteral("ERROR en fichero de dobles")});
}

TEST(ProfileSections, FindsTheSectionOfACode) {
  const std::vector<std::string> lines = {"cabecera", "<< 10", "oculta", "Historia", "perfil", "texto",
                                          "<< 11", "oculta", "Filosof\xed" "a", "<<157", "x", "Otra", "<< 57",
                                          "x", "Derecho", "sin cierre"};
  auto ten = FindProfileSection(lines, 10);
  ASSERT_TRUE(ten);
  EXPECT_EQ(*ten, (std::vector<std::string>{"Historia", "perfil", "texto"}));
  auto eleven = FindProfileSection(lines, 11);
  ASSERT_TRUE(eleven);
  EXPECT_EQ(*eleven, (std::vector<std::string>{"Filosof\xed" "a"}));
  EXPECT_FALSE(FindProfileSection(lines, 57));   // last section, not closed
  EXPECT_FALSE(FindProfileSection(lines, 99));   // no section
  EXPECT_TRUE(FindProfileSection(lines, 157));   // "<<157" is not the marker of 57
  EXPECT_EQ(FindProfileSection(lines, 157)->front(), "Otra");
}

TEST(ProfileSections, TheClosingLineIsSearchedFromTheThirdLineOn) {
  // The title line (second after the marker) holds "<<" yet does not close the section; a text
  // line beginning "<<" is left out.
  const std::vector<std::string> lines = {"<< 10", "oculta", "<<Titulo", "texto", "<< 11"};
  auto s = FindProfileSection(lines, 10);
  ASSERT_TRUE(s);
  EXPECT_EQ(*s, (std::vector<std::string>{"texto"}));
}

TEST(ProfileSections, HeadingsIgnoreCaseAndBlanks) {
  for (const char* h : {"perfil", "PERFIL", "  Salidas profesionales  ", "Qu\xe9 estudiar\xe9", "Pla d'estudis",
                        "Sa\xed" "das profesionais", "Asignaturas"})
    EXPECT_TRUE(IsProfileHeading(h)) << h;
  for (const char* h : {"Perfil:", "Salidas", "* Perfil", ""}) EXPECT_FALSE(IsProfileHeading(h)) << h;
}

TEST_F(Loaded, ProfileFileFromTheLanguageFolderElseTheRoot) {
  auto fromLanguage = ReadProfileFile(folder.Root(), "cas/");
  ASSERT_TRUE(fromLanguage);
  EXPECT_EQ(fromLanguage->front(), "Fichero de perfiles");
  folder.Write("grados.txt", "Ra\xed" "z\n");
  folder.Remove("cas/grados.txt");
  auto fromRoot = ReadProfileFile(folder.Root(), "cas/");
  ASSERT_TRUE(fromRoot);
  EXPECT_EQ(fromRoot->front(), "Ra\xed" "z");
  folder.Remove("grados.txt");
  EXPECT_FALSE(ReadProfileFile(folder.Root(), "cas/"));
}

TEST_F(Loaded, FpFilesTheDegreeScreenLoads) {
  ASSERT_EQ(LoadError(), "");
  // fp: headers at lines 1, 3, 5 (+ sentinel 7); "|" opens the second section, "!" the third.
  EXPECT_EQ(u->fp.headerCount, 3);
  EXPECT_EQ(u->fp.headerLines, (std::vector<int>{1, 3, 5, 7}));
  EXPECT_EQ(u->fp.secondSection, 3);
  EXPECT_EQ(u->fp.thirdSection, 5);
  EXPECT_EQ(u->fp.headersBeforeSecond, 1);
  // asignafp: the caption line of each block is skipped.
  EXPECT_EQ(TrimRight(u->fpSubjects.blocks[2][1]), "B2R1");
  EXPECT_EQ(TrimRight(u->fpSubjects.blocks[6][25]), "B6R25");
  EXPECT_EQ(u->otherStudiesTexts.blocks[3][50], "O3R50");
  // activida: code apart, text from column 6.
  EXPECT_EQ(u->activities.codes[2], "MATE");
  EXPECT_EQ(u->activities.names[2], "Actividad 2");
  // datluggsphp follows lu1 (1 line), lu2 (2), lu3 (1), lu4 (1).
  EXPECT_EQ(u->fpPlaces.sections[1][1][0], 1);
  EXPECT_EQ(u->fpPlaces.sections[1][1][1], 2);
  EXPECT_EQ(u->fpPlaces.sections[2][1][0], 0);
  EXPECT_EQ(u->fpPlaces.sections[2][2][2], 6);
  EXPECT_EQ(u->fpPlaces.sections[3][1][1], 4);
  EXPECT_EQ(u->fpPlaces.sections[4][1][0], 0);
}
