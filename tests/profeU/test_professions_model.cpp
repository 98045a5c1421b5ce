// The professions questionnaire without widgets: the card through the long phrases, the pages of
// short phrases and the final choice, walking back, the results under the pointer, the sheet, the
// studies of a profession and the leaving question.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

#include "catalog/questionnaire_files.h"
#include "catalog/text_functions.h"
#include "profeU/professions_model.h"

namespace profe {
namespace {

using catalog::ColumnTables;

std::string Text(int line) { return "T" + std::to_string(line); }

// Three activities; six professions; nine short phrases; four long phrases:
//  long 1 "cuidar" -> ENFE (professions 1, 2: phrases 1..4)
//  long 2 "enseñar" -> MAES (profession 3: phrases 5, 6) and PROG (profession 4: phrase 7)
//  long 3 "nada" -> NADA (no profession)
//  long 4 "todo" -> ENFE, MAES, PROG, TODO (profession 5: phrases 8, 9; profession 6: phrase 9)
ColumnTables Fixture() {
  ColumnTables t;
  for (const char* a : {"SANI Sanidad", "EDUC Educaci\xf3n", "TECN Tecnolog\xed" "a"})
    t.activities[++t.activityCount] = catalog::ParseActivityLine(a);
  auto profession = [](const std::string& codes, const std::string& name, const std::string& phrases) {
    return catalog::ParseProfessionLine(codes + " " + name + std::string(40 - name.size(), ' ') + phrases);
  };
  t.professions[++t.professionCount] = profession("ENFE SANI", "Enfermero/a", "001002");
  t.professions[++t.professionCount] = profession("ENFE     ", "Matr\xf3n/a", "003004");
  t.professions[++t.professionCount] = profession("MAES EDUC", "Maestro/a", "005006");
  t.professions[++t.professionCount] = profession("PROG TECN", "Programador/a", "007   ");
  t.professions[++t.professionCount] = profession("TODO SANI", "Todero/a", "008009");
  t.professions[++t.professionCount] = profession("TODO     ", "Auxiliar", "009   ");
  const char* phrases[] = {
      "SANI      Cuidar enfermos",      "SANI EDUC Ense\xf1" "ar salud", "SANI      Atender partos",
      "SANI SANI Curar",               "EDUC      Ense\xf1" "ar ni\xf1os", "EDUC TECN Ense\xf1" "ar inform\xe1tica",
      "TECN      Programar",           "SANI      Ayudar en todo",     "TECN EDUC Hacer de todo",
  };
  for (const char* f : phrases) t.shortPhrases[++t.shortPhraseCount] = catalog::ParseShortPhraseLine(f);
  auto longPhrase = [](const std::string& text, const std::string& codes) {
    return catalog::ParseLongPhraseLine(text + std::string(115 - text.size(), ' ') + codes);
  };
  t.longPhrases[++t.longPhraseCount] = longPhrase("Me gusta cuidar", "ENFE");
  t.longPhrases[++t.longPhraseCount] = longPhrase("Me gusta ense\xf1" "ar", "MAES PROG");
  t.longPhrases[++t.longPhraseCount] = longPhrase("Nada de nada", "NADA");
  t.longPhrases[++t.longPhraseCount] = longPhrase("De todo", "ENFE MAES PROG TODO");
  return t;
}

class Questions : public ::testing::Test {
 protected:
  Questions() : tables(Fixture()) {
    studies = [](int p) {
      return std::vector<StudyLine>{{"      Grados:", true}, {"Estudio " + std::to_string(p), false}};
    };
    q = std::make_unique<Questionnaire>(tables, Text, studies);
  }

  // Answers the long phrases in order (true = yes) from the introduction card on.
  void AnswerAll(const std::vector<bool>& answers) {
    q->Start();
    q->Answer(true);  // the introduction's only button
    for (bool yes : answers) q->Answer(yes);
  }

  std::vector<std::string> SelTexts() const {
    std::vector<std::string> texts;
    for (int f : q->SelPhrases) texts.push_back(catalog::TrimRight(tables.shortPhrases[f].text));
    return texts;
  }

  ColumnTables tables;
  StudiesOf studies;
  std::unique_ptr<Questionnaire> q;
};

TEST_F(Questions, TheCardWalksThroughTheLongPhrases) {
  q->Start();
  EXPECT_EQ(q->PhraseCursor, -1);
  EXPECT_TRUE(q->CardShown);
  EXPECT_EQ(q->CardHeadingLine, 631);
  EXPECT_EQ(q->CardText, "T632\nT635\nT633");
  EXPECT_EQ(q->CardIcon, -1);
  EXPECT_FALSE(q->NoShown);
  EXPECT_TRUE(q->CuesShown);
  EXPECT_FALSE(q->CuesEnabled);
  EXPECT_FALSE(q->NextEnabled);

  q->Answer(true);  // introduction -> phrase 0, nothing ticked
  EXPECT_EQ(q->CardHeadingLine, 626);
  EXPECT_EQ(q->CardText, "Me gusta cuidar");
  EXPECT_EQ(q->CardIcon, 2);
  EXPECT_TRUE(q->NoShown);
  EXPECT_EQ(q->LongTicks, (std::vector<bool>{false, false, false, false}));

  q->Answer(true);   // yes to phrase 0
  q->Answer(false);  // no to phrase 1
  q->Answer(true);   // yes to phrase 2
  EXPECT_EQ(q->CardIcon, PhraseIcon(3));
  const int before = q->CardGrowth;
  q->Answer(false);  // no to phrase 3: the end card
  EXPECT_EQ(q->CardGrowth, before + 1);
  EXPECT_EQ(q->LongTicks, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(q->CardHeadingLine, 639);
  EXPECT_EQ(q->CardText, "T637 T636");
  EXPECT_FALSE(q->NoShown);
  EXPECT_EQ(q->CardIcon, -1);
  EXPECT_TRUE(q->CuesEnabled);
  EXPECT_TRUE(q->NextEnabled);

  // The end card's yes button closes it; the list can be changed now.
  q->Answer(true);
  EXPECT_FALSE(q->CardShown);
  q->ToggleLongPhrase(2);
  q->ToggleLongPhrase(1);
  EXPECT_EQ(q->LongTicks, (std::vector<bool>{true, true, false, false}));

  // Starting again clears every tick.
  q->Start();
  EXPECT_EQ(q->LongTicks, (std::vector<bool>{false, false, false, false}));
  q->ToggleLongPhrase(0);  // not before the end
  EXPECT_FALSE(q->LongTicks[0]);
}

TEST_F(Questions, NextRefusesWithNoneOrMoreThanThreePhrases) {
  struct Case {
    std::vector<bool> answers;
    std::string advice;
  };
  const Case cases[] = {
      {{false, false, false, false}, "T637 T636"},
      {{true, true, true, true}, "T634 T635 T636"},
  };
  for (const Case& c : cases) {
    AnswerAll(c.answers);
    EXPECT_EQ(q->CardText, c.advice);
    q->Answer(true);  // close the card
    EXPECT_FALSE(q->CardShown);
    q->Next();
    EXPECT_TRUE(q->CardShown) << c.advice;
    EXPECT_EQ(q->CardHeadingLine, 639);
    EXPECT_EQ(q->CardText, c.advice);
    EXPECT_EQ(q->SelectionStep, 0);
    EXPECT_FALSE(q->SelShown);
    EXPECT_TRUE(q->CuesShown);
  }
  // Three ticked phrases are accepted.
  AnswerAll({true, true, true, false});
  EXPECT_EQ(q->CardText, "T637 T636");
  q->Next();
  EXPECT_EQ(q->SelectionStep, 1);
  EXPECT_FALSE(q->CardShown);
}

TEST_F(Questions, PagesTicksFinalChoiceAndTheWayBack) {
  AnswerAll({true, true, false, false});  // ENFE, MAES, PROG
  q->Next();
  // Candidates: pass 1 ENFE 1, ENFE 3, MAES 5, PROG 7; pass 2 ENFE 2, ENFE 4, MAES 6 -> 7
  // candidates on two pages of four slots.
  EXPECT_EQ(q->CandidatePhrases, (std::vector<int>{1, 3, 5, 7, 2, 4, 6}));
  EXPECT_EQ(q->PageCount, 2);
  EXPECT_EQ(q->SelPhrases, (std::vector<int>{1, 5, 2, 6}));
  EXPECT_TRUE(q->SelShown);
  EXPECT_FALSE(q->CuesShown);
  EXPECT_EQ(q->SelHeadingLine, 629);

  // At most two ticks per page: a third leaves only the clicked one.
  q->ClickShortPhrase(0);
  q->ClickShortPhrase(2);
  EXPECT_EQ(q->SelTicks, (std::vector<bool>{true, false, true, false}));
  q->ClickShortPhrase(3);
  EXPECT_EQ(q->SelTicks, (std::vector<bool>{false, false, false, true}));
  q->ClickShortPhrase(3);  // unticks
  q->ClickShortPhrase(1);
  q->ClickShortPhrase(2);
  EXPECT_EQ(q->SelTicks, (std::vector<bool>{false, true, true, false}));

  q->Next();
  EXPECT_EQ(q->SelectionStep, 2);
  EXPECT_EQ(q->SelPhrases, (std::vector<int>{3, 7, 4}));
  q->ClickShortPhrase(1);

  // Back to page 1: its ticks come back; page 2's were not recorded yet.
  q->Previous();
  EXPECT_EQ(q->SelectionStep, 1);
  EXPECT_EQ(q->SelTicks, (std::vector<bool>{false, true, true, false}));
  q->Next();
  EXPECT_EQ(q->SelTicks, (std::vector<bool>{false, false, false}));
  q->ClickShortPhrase(1);
  q->Next();

  // The final choice: the ticked phrases of every page in page order, one choice only.
  EXPECT_TRUE(q->FinalChoice);
  EXPECT_EQ(q->SelHeadingLine, 630);
  EXPECT_EQ(q->FinalPhrases, (std::vector<int>{5, 2, 7}));
  EXPECT_EQ(q->SelPhrases, q->FinalPhrases);
  q->ClickShortPhrase(0);
  q->ClickShortPhrase(2);
  EXPECT_EQ(q->SelTicks, (std::vector<bool>{false, false, true}));
  q->ClickShortPhrase(2);  // the choice stays
  EXPECT_EQ(q->SelTicks, (std::vector<bool>{false, false, true}));

  // Back from the final choice: page 2 with its ticks, under the pages' heading again.
  const int slides = q->HeadingSlides;
  q->Previous();
  EXPECT_FALSE(q->FinalChoice);
  EXPECT_EQ(q->SelectionStep, 2);
  EXPECT_EQ(q->SelTicks, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(q->SelHeadingLine, 629);
  EXPECT_EQ(q->HeadingSlides, slides + 1);
  q->Previous();
  q->Previous();
  EXPECT_EQ(q->SelectionStep, 0);
  EXPECT_FALSE(q->SelShown);
  EXPECT_TRUE(q->CuesShown);
  q->Previous();  // nothing before the review list
  EXPECT_EQ(q->SelectionStep, 0);
}

TEST_F(Questions, ResultsRankActivitiesAndListTheChosenPhrasesProfessions) {
  AnswerAll({true, true, false, false});
  q->Next();
  q->ClickShortPhrase(1);  // 5 EDUC
  q->ClickShortPhrase(2);  // 2 SANI/EDUC
  q->Next();
  q->ClickShortPhrase(1);  // 7 TECN
  q->Next();
  ASSERT_EQ(q->FinalPhrases, (std::vector<int>{5, 2, 7}));
  q->ClickShortPhrase(1);  // chooses phrase 2
  q->Next();

  // Offered: 5 EDUC 1.0; 2 SANI 1.0 + EDUC 0.5, ticked +1.5 and +0.75; 7 TECN 1.0.
  EXPECT_DOUBLE_EQ(q->ActivityScore[1], 2.5);
  EXPECT_DOUBLE_EQ(q->ActivityScore[2], 2.25);
  EXPECT_DOUBLE_EQ(q->ActivityScore[3], 1.0);
  EXPECT_EQ(q->Ranking, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(q->ResultsShown);
  EXPECT_EQ(q->ActivityRows, (std::vector<std::string>{"         T625", "1\xba Sanidad", "2\xba Educaci\xf3n"}));
  // Phrase 2 is short phrase 2 of profession 1 only.
  EXPECT_EQ(q->ProfessionRows, (std::vector<std::string>{"", "\x95 Enfermero/a"}));
  EXPECT_EQ(q->ActivityTick, 1);
  EXPECT_EQ(q->ProfessionTick, 1);
  EXPECT_TRUE(q->DetailTitle.empty());
  EXPECT_TRUE(q->DetailLines.empty());
  EXPECT_TRUE(q->StudiesListShown);
  EXPECT_TRUE(q->ActivityListShown);

  // The first hover over the first profession shows its studies.
  q->HoverProfession(2);
  EXPECT_EQ(q->ProfessionTick, 2);
  EXPECT_EQ(q->DetailTitle, "\x95 Enfermero/a");
  EXPECT_EQ(q->DetailLines, studies(1));
  q->HoverProfession(1);  // the empty row shows nothing new
  EXPECT_EQ(q->DetailTitle, "\x95 Enfermero/a");

  // The activities: row 2 the best, row 3 the second.
  q->HoverActivity(3);
  EXPECT_EQ(q->ActivityProfessions, (std::vector<std::string>{"     T624 2\xba", "\x95 Maestro/a"}));
  q->HoverActivity(2);
  EXPECT_EQ(q->ActivityProfessions,
            (std::vector<std::string>{"     T624 1\xba", "\x95 Enfermero/a", "\x95 Todero/a"}));

  // A click freezes the details until the pointer crosses the panel.
  q->ClickActivity(3);
  EXPECT_TRUE(q->HoverFrozen);
  EXPECT_EQ(q->ActivityTick, 3);
  q->HoverActivity(3);
  EXPECT_EQ(q->ActivityProfessions.front(), "     T624 1\xba");
  q->PointerOverPanel();
  q->HoverActivity(3);
  EXPECT_EQ(q->ActivityProfessions.front(), "     T624 2\xba");
  q->PointerOverGradient();
  EXPECT_FALSE(q->StudiesListShown);
  EXPECT_FALSE(q->ActivityListShown);

  // Back hides the results and keeps the final choice.
  q->Previous();
  EXPECT_FALSE(q->ResultsShown);
  EXPECT_TRUE(q->FinalChoice);
  EXPECT_EQ(q->SelectionStep, 3);
  q->ClickShortPhrase(0);  // phrase 5: profession 3
  q->Next();
  EXPECT_EQ(q->ProfessionRows, (std::vector<std::string>{"", "\x95 Maestro/a"}));
}

TEST_F(Questions, SheetOfTheResults) {
  AnswerAll({true, false, false, false});  // ENFE: phrases 1, 3, 2, 4
  q->Next();
  q->ClickShortPhrase(0);
  q->Next();
  q->ClickShortPhrase(0);
  q->Next();
  q->StudentHeader = "Ana Garc\xed" "a";
  const Sheet sheet = q->BuildSheet();
  EXPECT_EQ(sheet.title, "Ana Garc\xed" "a");
  const std::vector<std::string> expected = {
      "T648", "", "T124", "T644", "      - T645",
      "\x95 Enfermero/a", "          Grados:", "    - Estudio 1",
      "", "T642", "         T625", "1\xba Sanidad", "",
      "     T624 1\xba:", "  \x95 Enfermero/a", "  \x95 Todero/a"};
  EXPECT_EQ(sheet.lines, expected);
  EXPECT_EQ(sheet.bold, (std::vector<int>{1, 4, 6, 10}));

  // A study longer than a sheet line goes on to the next one between words, under its own text.
  const std::string longStudy =
      "Grado en Ingenieria de Tecnologias y Servicios de Telecomunicacion (Sistemas)";
  studies = [&](int) { return std::vector<StudyLine>{{longStudy, false}}; };
  q = std::make_unique<Questionnaire>(tables, Text, studies);
  AnswerAll({true, false, false, false});
  q->Next();
  q->ClickShortPhrase(0);
  q->Next();
  q->ClickShortPhrase(0);
  q->Next();
  const Sheet wrapped = q->BuildSheet();
  const auto first = std::find(wrapped.lines.begin(), wrapped.lines.end(),
                               "    - Grado en Ingenieria de Tecnologias y Servicios de");
  ASSERT_NE(first, wrapped.lines.end());
  EXPECT_EQ(*(first + 1), "      Telecomunicacion (Sistemas)");
  for (const auto& line : wrapped.lines) EXPECT_LE(line.size(), 65u) << line;
}

TEST_F(Questions, NoReachableShortPhraseLeadsToEmptyResults) {
  AnswerAll({false, false, true, false});  // NADA names no profession
  q->Next();
  EXPECT_TRUE(q->CandidatePhrases.empty());
  EXPECT_EQ(q->PageCount, 1);
  EXPECT_TRUE(q->SelPhrases.empty());
  q->Next();
  EXPECT_TRUE(q->FinalChoice);
  EXPECT_TRUE(q->SelPhrases.empty());
  q->Next();
  EXPECT_TRUE(q->ResultsShown);
  EXPECT_EQ(q->ActivityRows, std::vector<std::string>{"         T625"});
  EXPECT_TRUE(q->ProfessionRows.empty());
  q->HoverProfession(2);
  q->HoverActivity(2);
  EXPECT_TRUE(q->DetailLines.empty());
  EXPECT_TRUE(q->ActivityProfessions.empty());
  const Sheet sheet = q->BuildSheet();
  EXPECT_EQ(sheet.lines.back(), "     T624 1\xba:");
}

TEST_F(Questions, CandidatesPastTheFourPagesAreCounted) {
  // 4 + 2 x 21 = 46 candidates for ENFE: two more than four pages of eleven hold.
  for (int p = 0; p < 21; ++p) {
    char phrases[8];
    std::snprintf(phrases, sizeof phrases, "%03d%03d", 10 + 2 * p, 11 + 2 * p);
    tables.professions[++tables.professionCount] =
        catalog::ParseProfessionLine("ENFE      Extra" + std::string(35, ' ') + phrases);
  }
  AnswerAll({true, false, false, false});
  q->Next();
  EXPECT_EQ(q->CandidatePhrases.size(), 46u);
  EXPECT_EQ(q->DroppedCandidates, 2);
  EXPECT_EQ(q->PerPage, 11);

  AnswerAll({false, true, false, false});  // MAES and PROG: three candidates, nothing dropped
  q->Next();
  EXPECT_EQ(q->DroppedCandidates, 0);
}

TEST_F(Questions, NoChoiceInTheFinalListListsNoProfessions) {
  AnswerAll({true, false, false, false});
  q->Next();
  q->ClickShortPhrase(0);
  q->Next();
  q->Next();  // the final choice, nothing chosen
  q->Next();
  EXPECT_TRUE(q->ResultsShown);
  EXPECT_TRUE(q->ProfessionRows.empty());
  EXPECT_EQ(q->ProfessionTick, 0);
}

TEST(PhraseIcons, EveryPhraseHasAPictureOfItsOwn) {
  // The review list shows all the phrases with their pictures; the last six once shared the laptop.
  std::set<int> seen;
  for (int i = 0; i < ColumnTables::kLongPhrases; ++i) {
    const int icon = PhraseIcon(i);
    EXPECT_GE(icon, 0) << "phrase " << i;
    EXPECT_LT(icon, 44) << "phrase " << i << ": beyond the icon list the screen loads";
    EXPECT_TRUE(seen.insert(icon).second) << "phrase " << i << " repeats picture " << icon;
  }
  EXPECT_EQ(PhraseIcon(-1), -1);
}

TEST(Leaving, AsksExceptOnTheWayBackToTheAssistant) {
  struct Case {
    bool fromStudies, inAssistant, ask, second;
  };
  const Case cases[] = {
      {false, false, true, false},
      {true, false, true, true},
      {false, true, false, false},
      {true, true, true, true},
  };
  for (const Case& c : cases) {
    const auto q = Questionnaire::Leaving(c.fromStudies, c.inAssistant);
    EXPECT_EQ(q.ask, c.ask) << c.fromStudies << c.inAssistant;
    EXPECT_EQ(q.secondLine, c.second) << c.fromStudies << c.inAssistant;
  }
}

// ------------------------------------------------------------------------ studies

class Studies : public ::testing::Test {
 protected:
  Studies() : u(std::make_unique<catalog::UniversityData>()) {
    u->degreeCount = 3;
    u->degrees.Set(1, "Enfermer\xed" "a                 ");
    u->degrees.Set(2, "Medicina");
    u->degrees.Set(3, "Derecho");
    u->records[1].professions = {35, 0, 0, 0};
    u->records[2].professions = {0, 35, 0, 200};
    u->records[3].professions = {53, 0, 0, 0};
    u->fp.count = u->fpRows.count = 2;
    u->fp.lines.Set(1, "-SANIDAD");
    u->fp.lines.Set(2, "Higiene Bucodental");
    u->fpRows.rows[2][17] = 35;
    u->fpRows.rows[2][22] = 35;
    u->fpRows.rows[2][16] = 35;  // a requirement, not a profession
    fp2.count = gmRows.count = 2;
    fp2.lines.Set(2, "Cuidados Auxiliares de Enfermer\xed" "a");
    gmRows.rows[2][2] = 35;
    gmRows.rows[2][3] = 35;  // the family, not a profession
    u->otherStudiesCount = 9;
    for (int o = 1; o <= 9; ++o) u->otherStudies.Set(o, "Otro " + std::to_string(o));
  }
  std::unique_ptr<catalog::UniversityData> u;
  catalog::TitleFile fp2;
  catalog::TitleRows gmRows;
};

TEST_F(Studies, EveryKindInTitleOrderWithItsHeading) {
  const ProfessionStudies s = BuildStudies(*u, fp2, gmRows);
  EXPECT_EQ(s.Of(35).degrees, (std::vector<int>{1, 2}));
  EXPECT_EQ(s.Of(35).gsTitles, (std::vector<int>{2, 2}));
  EXPECT_EQ(s.Of(35).gmTitles, (std::vector<int>{2}));
  EXPECT_EQ(s.Of(35).otherStudies, (std::vector<int>{5, 8}));
  EXPECT_EQ(s.Of(200).degrees, (std::vector<int>{2}));
  EXPECT_TRUE(s.Of(0).degrees.empty());
  EXPECT_TRUE(s.Of(251).degrees.empty());

  const std::vector<StudyLine> lines = StudyLines(s, 35, *u, fp2, Text);
  const std::vector<StudyLine> expected = {
      {"      T627:", true}, {"Enfermer\xed" "a", false}, {"Medicina", false},
      {"      T47:", true},  {"Higiene Bucodental", false}, {"Higiene Bucodental", false},
      {"      T113:", true}, {"Cuidados Auxiliares de Enfermer\xed" "a", false},
      {"      T628:", true}, {"Otro 5", false}, {"Otro 8", false}};
  EXPECT_EQ(lines, expected);

  // The fixed other studies; the two specials are text lines.
  const std::pair<int, std::vector<int>> fixed[] = {{32, {7}}, {33, {6}}, {36, {6, 9}}, {52, {49}}, {53, {50}}};
  for (const auto& [p, others] : fixed) EXPECT_EQ(s.Of(p).otherStudies, others) << p;
  EXPECT_EQ(StudyLines(s, 52, *u, fp2, Text),
            (std::vector<StudyLine>{{"      T628:", true}, {"T609", false}}));
  EXPECT_EQ(StudyLines(s, 53, *u, fp2, Text),
            (std::vector<StudyLine>{{"      T627:", true}, {"Derecho", false}, {"      T628:", true}, {"T610", false}}));
  EXPECT_TRUE(StudyLines(s, 1, *u, fp2, Text).empty());
}

TEST_F(Studies, AtMostFiftyOfAKind) {
  u->degreeCount = 60;
  for (int d = 1; d <= 60; ++d) u->records[static_cast<size_t>(d)].professions = {7, 0, 0, 0};
  const ProfessionStudies s = BuildStudies(*u, fp2, gmRows);
  ASSERT_EQ(s.Of(7).degrees.size(), 50u);
  EXPECT_EQ(s.Of(7).degrees.back(), 50);
}

}  // namespace
}  // namespace profe
