// Loading the degree screen's files and the lookups over them.
#include <gtest/gtest.h>

#include "catalog/data_error.h"
#include "catalog/file_problems.h"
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
  // The fixture's datcarnphp (three blocks of eight lines) with some lines replaced.
  auto places = [](std::initializer_list<std::pair<int, const char*>> changes) {
    std::vector<std::string> lines = {"2;1;3", "1;2", "3;1;3;4", "0", "3;1;2;4", "1;4", "2;3;4", "2;2;4",
                                      "2;95;123", "1;10", "3;55;58;62", "0", "3;120;125;130", "1;10", "2;64;70", "2;80;90",
                                      "2;0;0", "1;0", "3;0;0;0", "0", "3;0;0;0", "1;0", "2;1;0", "2;2;2"};
    for (const auto& [line, text] : changes) lines[static_cast<size_t>(line - 1)] = text;
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
  };
  const std::string badPiece = places({{1, "2;1;x"}});
  const std::string bigValue = places({{3, "1;300"}});
  const std::string bigCount = places({{1, "101;1"}});
  const std::string fewValues = places({{1, "3;1;2"}});
  const Case cases[] = {
      {"datcarnphp", badPiece.c_str(), "línea 1"},
      {"datcarnphp", bigValue.c_str(), "300"},
      {"datcarnphp", bigCount.c_str(), "101"},
      {"datcarnphp", fewValues.c_str(), "anuncia 3"},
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
  // Degree 4's lines hold only the count 0; a blank line after the last block is not a line of it.
  folder.Write("datcarnphp", unifix::Lines({"2;1;3", "1;2", "3;1;3;4", "0", "3;1;2;4", "1;4", "2;3;4", "2;2;4",
                                            "2;95;123", "1;10", "3;55;58;62", "0", "3;120;125;130", "1;10",
                                            "2;64;70", "2;80;90", "2;0;0", "1;0", "3;0;0;0", "0", "3;0;0;0",
                                            "1;0;", "2;1;0", "2;0;0", ""}));
  ASSERT_EQ(LoadError(), "");
  EXPECT_EQ(u->PlacesOf(4).Count(), 0);
  EXPECT_TRUE(u->VariantsOf(4).Empty());
  EXPECT_EQ(u->PlacesOf(1).Count(), 2);
  EXPECT_EQ(u->PlacesOf(1).Place(2), 3);
  EXPECT_EQ(u->PlacesOf(1).Mark(2), 123);
  EXPECT_EQ(u->PlacesOf(7).Count(), 2);
  EXPECT_EQ(u->PlacesOf(7).Variant(2), 0);
  EXPECT_EQ(u->VariantsOf(7).count, 1);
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

// A degree is reported only when some of its names do not fit the set, in one message for the file
// that says how many are dropped.
TEST(VariantSets, OnlyDroppedNamesAreReportedInOneMessage) {
  RecordingReporter reporter;
  auto u = std::make_unique<UniversityData>();
  unifix::SetDegree(*u, 1, "Derecho", 3, 1);
  unifix::SetDegree(*u, 2, "Medicina", 5, 1);
  unifix::SetDegree(*u, 3, "Historia", 1, 1);
  auto fill = [&](int d, int n) {
    auto& dp = u->degreePlaces[static_cast<size_t>(d)];
    for (int i = 1; i <= n; ++i) dp.places[i] = dp.variants[i] = static_cast<std::uint8_t>(i);
    dp.places[0] = dp.variants[0] = static_cast<std::uint8_t>(n);
  };
  fill(1, 15);  // exactly full: nothing dropped, nothing said
  fill(2, 20);
  fill(3, 16);
  DeriveVariantSets(*u, reporter, "datcarnphp");
  EXPECT_EQ(u->VariantsOf(1).count, 15);
  EXPECT_EQ(u->VariantsOf(2).count, 15);
  EXPECT_EQ(u->VariantsOf(2).variants[14], 15);
  EXPECT_TRUE(reporter.messages.isEmpty());
  ASSERT_EQ(reporter.errors.size(), 1) << reporter.errors.join(QLatin1Char('\n')).toStdString();
  const QString& text = reporter.errors[0];
  EXPECT_TRUE(text.contains(QStringLiteral("datcarnphp"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("2 errores"))) << text.toStdString();
  // Degree 2's variant line is line 2N + 2 = 8.
  EXPECT_TRUE(text.contains(QStringLiteral("línea 8: el grado 2 (Medicina) se ofrece con 20 nombres distintos; sólo "
                                           "caben 15 y los 5 últimos no se muestran.")))
      << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("los 1 últimos")) || text.contains(QStringLiteral("el grado 3")));
  EXPECT_FALSE(text.contains(QStringLiteral("el grado 1 ")));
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
  EXPECT_EQ(h->degrees[2].first, 0);  // code 998 is no degree
  // Both halves that name no degree, and the universities missing from the file, in one message.
  EXPECT_TRUE(reporter.messages.isEmpty());
  ASSERT_EQ(reporter.errors.size(), 1);
  const QString& text = reporter.errors[0];
  EXPECT_TRUE(text.startsWith(QStringLiteral("ERROR en fichero de dobles\n"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("línea 2: las columnas 5-7 («0xx») no son un código de grado."))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("línea 3: ningún grado tiene el código 998."))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("tiene 1 universidades y lugar 4"))) << text.toStdString();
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
  EXPECT_EQ(u->fpPlaces.RowAt(1, 1)[0], 1);
  EXPECT_EQ(u->fpPlaces.RowAt(1, 1)[1], 2);
  EXPECT_EQ(u->fpPlaces.RowAt(2, 1)[0], 0);
  EXPECT_EQ(u->fpPlaces.RowAt(2, 2)[2], 6);
  EXPECT_EQ(u->fpPlaces.RowAt(3, 1)[1], 4);
  EXPECT_EQ(u->fpPlaces.RowAt(4, 1)[0], 0);
}

// Files that follow other files line by line, and numbers that point into other files' tables: a
// damaged file gives one message naming it and its first bad lines (or, when its lines cannot be
// matched at all, the loading error), never a silent shift.
TEST(CrossFileChecks, EachDamageIsNamedWithFileAndLine) {
  struct Case {
    const char* file;
    std::string content;
    const char* named;     // the file the message must name
    const char* expected;  // part of the message
    int messages = 1;      // one per file that is wrong
  };
  const std::string records = unifix::Lines({"1;1;9;0;1;0;0;0;1;10;18;0;0;0", "1;1;9;0;0;0;0;0;1;11;18;12;0;0",
                                             "2;0;3;0;2;0;0;0;1;20;21;0;0;0", "2;2;3;12;2;0;0;0;1;21;21;11;0;0",
                                             "5;3;4;0;3;0;0;0;21;30;3;19;0;0", "5;3;4;0;3;0;0;0;21;31;50;0;0;0",
                                             "4;4;2;11;4;0;0;0;16;40;21;11;0;0;99"});
  auto places = [](const char* first, const char* ninth, const char* last) {
    return unifix::Lines({first, "1;2", "3;1;3;4", "0", "3;1;2;4", "1;4", "2;3;4", "2;2;4", ninth, "1;10",
                          "3;55;58;62", "0", "3;120;125;130", "1;10", "2;64;70", "2;80;90", "2;0;0", "1;0", "3;0;0;0",
                          "0", "3;0;0;0", "1;0", last, "2;2;2"});
  };
  std::string asignafp;
  for (int b = 1; b <= 5; ++b) asignafp += unifix::Repeat("x", 26);
  const Case cases[] = {
      // carreran cut in half: datcarnphp would be read shifted, marks as places.
      {"cas/carreran", unifix::Lines({"Historia", "Filosof\xed" "a", "Matem\xe1ticas", "F\xedsica"}), "datcarnphp",
       "tiene 24 líneas y debe tener 12: tres por cada uno de los 4 grados de carreran"},
      {"datcarnphp", places("2;1;9", "2;95;123", "2;1;0"), "datcarnphp", "línea 1: la universidad 9 no está entre 1 y 4"},
      {"datcarnphp", places("2;1;3", "2;95;123", "2;5;0"), "datcarnphp", "línea 23: el nombre 5 no está entre 0 y 2"},
      {"datcarnphp", places("2;1;3", "1;95", "2;1;0"), "datcarnphp", "el grado 1 tiene 2 universidades, 1 notas (línea 9)"},
      {"datgradosphp", records + "3;9;6;0;5;0;0;0;1;57;0;0;0;0\n", "datgradosphp", "línea 8: el grupo 9 no está entre 0 y 6"},
      {"datgradosphp", records + "3;5;6;0;7;0;0;0;1;57;0;0;0;0\n", "datgradosphp", "la profesión 7 no está entre 0 y 6"},
      {"datgradosphp", records + "3;5;6;0;5;0;0;0;27;57;0;0;0;0\n", "datgradosphp", "la familia 27 no está entre 1 y 26"},
      {"datgradosphp", records.substr(0, records.find(";31;")) + ";30;" + records.substr(records.find(";31;") + 4) +
                           "3;5;6;0;5;0;0;0;1;57;0;0;0;0\n",
       "datgradosphp", "línea 6: el código 30 es también el del grado 5"},
      {"datgradosphp", records + "3;5;6;0;5;0;0;0;1;57;31;0;0;0\n", "datgradosphp", "la materia 31 no está entre 0 y 30"},
      {"datgradosphp", records + "3;5;6;0;5;0;0;0;1;57;0;0;0;0\n1;1;1;0;0;0;0;0;1;99;0;0;0;0\n", "datgradosphp",
       "tiene 9 líneas y hay 8 grados"},
      {"datfpsphp", unifix::Lines({"1;2;0;0;1;2;0;0;0;0;0;0;0;0;0;0;0;1;0;0;0;0;0;2", "0", "0", "0", "0"}), "datfpsphp",
       "tiene 5 líneas y debe tener 6, una por cada línea de fp"},
      {"datfpsphp", unifix::Lines({"1;2;0;0;3;2;0;0;0;0;0;0;0;0;0;0;0;1;0;0;0;0;0;2", "0", "0", "0", "0", "0"}),
       "datfpsphp", "línea 1: el campo 5 (requisito de reqfp) 3 no está entre 0 y 2"},
      {"datluggsphp", unifix::Lines({"1;2", "0", "2;2;6", "1;4"}), "datluggsphp", "tiene 4 líneas y debe tener 5"},
      {"datluggsphp", unifix::Lines({"1;2", "0", "2;2;7", "1;3", "0"}), "datluggsphp", "línea 3: el título 7 no está entre 1 y 6"},
      {"datluggsphp", unifix::Lines({"1;2", "0", "2;2;6", "1;3", "0"}), "datluggsphp", "línea 4: el título 3 es una cabecera"},
      {"cas/asignafp", asignafp, "asignafp", "tiene 130 líneas y debe tener 156"},
      {"lugar", unifix::Lines({"25Universidad de Granada             ugr.es", "01Universidad de Sevilla             us.es",
                               "09Universitat de Barcelona           ub.edu", "13Universidad Complutense de Madrid  ucm.es"}),
       "lugar", "línea 1: la comunidad 25 no está entre 1 y 19", 2},  // and dobles' header 1 no longer matches
      {"dobles", unifix::Lines({"01Universidad de Granada", "    0100119,85", "01Universidad de Sevilla",
                                "09Universitat de Barcelona"}),
       "dobles", "tiene 3 universidades y lugar 4"},
      {"dobles", unifix::Lines({"01Universidad de Granada", "    0100999,85", "01Universidad de Sevilla",
                                "09Universitat de Barcelona", "13Universidad Complutense de Madrid"}),
       "dobles", "línea 2: ningún grado tiene el código 99"},
      {"dobles", unifix::Lines({"01Universidad de Granada", "01Universidad de Sevilla", "13Universidad Complutense de Madrid",
                                "09Universitat de Barcelona"}),
       "dobles", "la universidad 3 (Universidad Complutense de Madrid) es de la comunidad 13 y la línea 3 de lugar, de la 9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.expected);
    unifix::UniversityFolder f;
    f.Write(c.file, c.content);
    RecordingReporter rep;
    bool abort = false;
    Readers r(rep, abort);
    auto data = std::make_unique<UniversityData>();
    QStringList said = rep.errors;
    try {
      LoadLanguageFiles(r, f.Lang(), *data);
      LoadRootFiles(r, f.Root(), *data);
    } catch (const DataError& e) {
      said << e.message();
    }
    said << rep.errors << rep.messages;
    const QString all = said.join(QLatin1Char('\n'));
    // One message per file, the first naming the damaged file.
    ASSERT_EQ(said.size(), c.messages) << all.toStdString();
    EXPECT_TRUE(said[0].contains(QString::fromLatin1(c.named))) << all.toStdString();
    EXPECT_TRUE(all.contains(QString::fromUtf8(c.expected))) << all.toStdString();
  }
}

// A dobles flooded with junk used to raise a box per bad field: now one message for the file with
// the first lines quoted and the rest counted, and the start goes on.
TEST(CrossFileChecks, JunkLinesGiveOneMessagePerFile) {
  unifix::UniversityFolder f;
  std::string dobles = unifix::Lines({"01Universidad de Granada", "01Universidad de Sevilla", "09Universitat de Barcelona",
                                      "13Universidad Complutense de Madrid"});
  dobles += unifix::Repeat("    abcdefgh", 100);
  f.Write("dobles", dobles);
  RecordingReporter rep;
  bool abort = false;
  Readers r(rep, abort);
  auto data = std::make_unique<UniversityData>();
  LoadLanguageFiles(r, f.Lang(), *data);
  LoadRootFiles(r, f.Root(), *data);
  EXPECT_FALSE(abort);
  EXPECT_TRUE(rep.messages.isEmpty()) << rep.messages.join(QLatin1Char('\n')).toStdString();
  ASSERT_EQ(rep.errors.size(), 1) << rep.errors.join(QLatin1Char('\n')).toStdString();
  const QString& text = rep.errors[0];
  EXPECT_TRUE(text.startsWith(QStringLiteral("ERROR en fichero de dobles\n"))) << text.toStdString();
  // 50 pairs fit, each with two bad codes; the rest are one more problem, said once.
  EXPECT_TRUE(text.contains(QStringLiteral("101 errores"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("línea 5: las columnas 5-7 («abc») no son un código de grado."))) << text.toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral("... y 96 más."))) << text.toStdString();
  EXPECT_EQ(text.count(QLatin1Char('\n')), 1 + FileProblems::kShown + 1);
}
