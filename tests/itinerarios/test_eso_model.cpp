// The ESO questionnaire without its screen: starting and restarting, answering, the short sheet
// with its second chance and the way on, the full sheet, the ranked groups' studies, the printed
// sheets and the help panel.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "itinerarios/eso_fixture.h"
#include "medio/medio_model.h"
#include "university/university_fixture.h"

using itinerarios::EsoQuestionnaire;
using View = EsoQuestionnaire::View;

namespace {

struct Session {
  itinerarios::EsoFiles files = esofix::Files();
  catalog::GroupTable groups = esofix::Groups();
  std::string header;
  EsoQuestionnaire q{files, groups, esofix::T, header};
  int asked = 0;

  EsoQuestionnaire::GridPlan Begin(bool firstPartOnly, bool restart = true) {
    q.Begin(firstPartOnly);
    return q.Start([this, restart] {
      ++asked;
      return restart;
    });
  }
  // Clicks question `question` `clicks` times.
  void Click(int question, int clicks = 1) {
    for (int i = 0; i < clicks; ++i) q.Advance(question, true);
  }
  void Yes(int from, int to) {
    for (int k = from; k <= to; ++k) Click(k);
  }
  const std::vector<std::string>& Shown() const { return q.ShownLines; }
  // A ranking line: the group's name in 45 columns, then its mark.
  static std::string Ranked(int group, const std::string& mark) {
    return catalog::FitWidth("Grupo " + std::to_string(group) + " de estudios", 45) + mark;
  }
  std::string Line(int n) const { return catalog::TrimRight(q.ShownLines[static_cast<size_t>(n - 1)]); }
};

}  // namespace

TEST(EsoStart, FreshGridOfEachVariant) {
  Session r;
  auto plan = r.Begin(true);
  EXPECT_EQ(r.asked, 0);
  EXPECT_TRUE(r.q.QuestionnaireActive);
  EXPECT_TRUE(r.q.ShortQuestionnaire);
  EXPECT_EQ(r.q.ShownQuestions, 35);
  EXPECT_EQ(plan.rowCount, 36);
  EXPECT_TRUE(plan.freshGrid);
  EXPECT_EQ(plan.fillFrom, 1);
  EXPECT_EQ(plan.fillTo, 35);
  EXPECT_EQ(plan.topRow, 1);
  EXPECT_EQ(plan.helpSet, 31);
  EXPECT_EQ(r.q.QuestionText(1), "Pregunta 1" + std::string(38, ' '));
  EXPECT_EQ(r.q.answers.answer[35], 1);
  EXPECT_EQ(r.q.answers.answer[36], 0);  // not in this grid

  Session full;
  plan = full.Begin(false);
  EXPECT_FALSE(full.q.ShortQuestionnaire);
  EXPECT_EQ(plan.rowCount, esofix::kQuestions + 1);
  EXPECT_EQ(plan.fillTo, esofix::kQuestions);
  EXPECT_EQ(full.q.answers.answerScale[40], 5);
  EXPECT_EQ(full.q.answers.weightClass[40], 9);
}

TEST(EsoAnswering, MouseSetsBothCellsEnterOnlyTheOption) {
  Session r;
  r.Begin(false);
  // Scale 2: the first click shows answer 2 (text line 141 and three stars), the second wraps.
  auto cells = r.q.Advance(1, true);
  ASSERT_TRUE(cells);
  EXPECT_EQ(cells->option, "T141");
  EXPECT_EQ(cells->stars, "***");
  EXPECT_TRUE(cells->setStars);
  cells = r.q.Advance(1, true);
  EXPECT_EQ(cells->option, "T140");
  EXPECT_EQ(cells->stars, "");
  // Scale 5 by the Enter key: answers 2..5 then 1; the stars cell is left alone.
  const char* options[] = {"T128", "T129", "T130", "T131", "T127"};
  for (const char* option : options) {
    cells = r.q.Advance(36, false);
    ASSERT_TRUE(cells);
    EXPECT_EQ(cells->option, option);
    EXPECT_FALSE(cells->setStars);
  }
  EXPECT_EQ(r.q.answers.answer[36], 1);
  // Rows outside the grid answer nothing.
  EXPECT_FALSE(r.q.Advance(0, true));
  EXPECT_FALSE(r.q.Advance(esofix::kQuestions + 1, true));
}

TEST(EsoShortSheet, VerdictsAndTheWayOn) {
  struct Case {
    const char* what;
    int yesAnswers;  // questions 1..n answered yes
    std::vector<int> lines4to7;
    std::string line12, line13;
    bool passed;
  };
  const Case cases[] = {
      {"every answer left at 1: mark 0", 0, {150, 151, 0, 0}, "   T125", "T202", false},
      {"mark 4.6: the second chance", 16, {146, 147, 148, 149}, "", "", false},
      {"mark 5.7 with weak areas", 20, {144, 145, 0, 0}, "   T125", "T201", true},
      {"mark 8.6", 30, {142, 143, 0, 0}, "   T125", "T201", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Session r;
    r.Begin(true);
    r.Yes(1, c.yesAnswers);
    ASSERT_EQ(r.q.ToggleResults(), View::ShortSheet);
    ASSERT_EQ(r.Shown().size(), 13u);
    EXPECT_EQ(r.Line(1), "       RESULTADO DEL CUESTIONARIO");
    EXPECT_EQ(r.Line(2), "");
    EXPECT_EQ(r.Line(3), "T124");
    for (int i = 0; i < 4; ++i) {
      const int line = c.lines4to7[static_cast<size_t>(i)];
      EXPECT_EQ(r.Line(4 + i), line ? esofix::T(line) : "") << "line " << 4 + i;
    }
    for (int n = 8; n <= 11; ++n) EXPECT_EQ(r.Line(n), "");
    EXPECT_EQ(r.Line(12), c.line12);
    EXPECT_EQ(r.Line(13), c.line13);
    EXPECT_EQ(r.q.FirstPartPassed, c.passed);
    EXPECT_EQ(r.q.ResultCount, 0);  // the short sheet is neither printed nor saved
  }
}

TEST(EsoShortSheet, SecondChanceOnlyOnceUntilANewQuestionnaire) {
  Session r;
  r.Begin(true);
  r.Yes(1, 16);
  ASSERT_EQ(r.q.ToggleResults(), View::ShortSheet);
  EXPECT_EQ(r.Line(4), "T146");
  EXPECT_EQ(r.q.ToggleResults(), View::Grid);
  ASSERT_EQ(r.q.ToggleResults(), View::ShortSheet);
  EXPECT_EQ(r.Line(4), "T150");
  EXPECT_EQ(r.Line(13), "T202");
  EXPECT_FALSE(r.q.Continue());  // the Grado Medio questionnaire comes next

  // Leaving and starting again afresh gives the second chance back.
  EXPECT_FALSE(r.q.Reset(false));
  r.Begin(true, true);
  EXPECT_EQ(r.asked, 1);
  EXPECT_TRUE(r.q.GraceAvailable);
  r.Yes(1, 16);
  r.q.ToggleResults();
  EXPECT_EQ(r.Line(4), "T146");
}

TEST(EsoShortSheet, AreaWithoutShownMembersIsNotWeak) {
  // A mark between 5 and 6 names the weak areas (text line 145). Areas 14..18 ask question 1,
  // answered yes; area 19 asks second-part questions, which the first part does not show, or
  // one unanswered first-part question as well.
  // The members as vectors: an initializer_list kept in a table would point at an array that is
  // gone once the table's initialisation ends.
  const std::pair<std::vector<int>, std::string> cases[] = {{{36, 37}, ""}, {{36, 21}, "T145"}};
  for (const auto& [area19, line5] : cases) {
    Session r;
    for (int a = 14; a <= 18; ++a) esofix::SetMembers(r.groups, a, {1});
    esofix::SetMembers(r.groups, 19, area19);
    r.Begin(true);
    r.Yes(1, 20);
    r.q.ToggleResults();
    EXPECT_EQ(r.Line(4), "T144");
    EXPECT_EQ(r.Line(5), line5);
    EXPECT_TRUE(r.q.FirstPartPassed);
  }
}

TEST(EsoContinue, SecondPartKeepsTheFirstPartsAnswers) {
  Session r;
  r.Begin(true);
  r.Yes(1, 30);
  r.q.ToggleResults();
  ASSERT_TRUE(r.q.Continue());
  EXPECT_FALSE(r.q.ShortQuestionnaire);
  EXPECT_EQ(r.q.ShownQuestions, esofix::kQuestions);
  const auto plan = r.q.Start([] { return true; });
  EXPECT_EQ(plan.helpSet, 30);
  EXPECT_EQ(plan.fillFrom, 36);
  EXPECT_EQ(plan.fillTo, esofix::kQuestions);
  EXPECT_EQ(plan.topRow, 36);
  EXPECT_EQ(plan.rowCount, esofix::kQuestions + 1);
  EXPECT_EQ(r.q.answers.answer[30], 2);  // kept
  EXPECT_EQ(r.q.answers.answer[36], 1);
  r.Click(38, 4);
  ASSERT_EQ(r.q.ToggleResults(), View::FullSheet);
  EXPECT_EQ(r.q.Ranking.front(), 3);
}

TEST(EsoRestart, QuestionAskedOnlyWhenALeftQuestionnaireIsInTheGrid) {
  // Yes: a fresh grid and no heading.
  Session r;
  r.Begin(false);
  r.Click(3);
  r.header = "Ana";
  r.q.Start([] { return true; });  // not left yet: nothing asked
  EXPECT_EQ(r.asked, 0);
  r.q.Reset(false);
  auto plan = r.Begin(false, true);
  EXPECT_EQ(r.asked, 1);
  EXPECT_TRUE(plan.freshGrid);
  EXPECT_EQ(r.q.answers.answer[3], 1);
  EXPECT_TRUE(r.header.empty());

  // No after a first-part questionnaire: the whole questionnaire, the answers kept, and the
  // questions beyond the first part filled in so that they can be answered.
  Session k;
  k.Begin(true);
  k.Click(3);
  k.header = "Ana";
  k.q.Reset(false);
  plan = k.Begin(true, false);
  EXPECT_EQ(k.asked, 1);
  EXPECT_FALSE(k.q.ShortQuestionnaire);
  EXPECT_EQ(k.q.ShownQuestions, esofix::kQuestions);
  EXPECT_FALSE(plan.freshGrid);
  EXPECT_EQ(plan.fillFrom, 36);
  EXPECT_EQ(plan.fillTo, esofix::kQuestions);
  EXPECT_EQ(k.q.answers.answer[3], 2);
  EXPECT_EQ(k.q.answers.answerScale[40], 5);
  EXPECT_EQ(k.header, "Ana");
}

TEST(EsoReset, AssistantTakesOverOnlyAfterAPassedFirstPart) {
  Session r;
  r.Begin(true);
  EXPECT_FALSE(r.q.Reset(true));
  EXPECT_FALSE(r.q.QuestionnaireActive);
  EXPECT_TRUE(r.q.QuestionnaireLeft);
  r.Begin(true, true);
  r.Yes(1, 30);
  r.q.ToggleResults();
  EXPECT_FALSE(r.q.Reset(false));
  EXPECT_TRUE(r.q.Reset(true));
}

TEST(EsoFullSheet, LinesRankingAndRecommendation) {
  Session r;
  r.Begin(false);
  r.Click(38, 4);  // group 3: 30 of 30
  r.Click(36, 2);  // group 1: 16 of 30
  r.Yes(1, 5);     // area 14 strong, the other areas weak
  ASSERT_EQ(r.q.ToggleResults(), View::FullSheet);
  EXPECT_EQ(r.q.Ranking, (std::vector<int>{3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(r.q.FirstChoiceType, 3);
  EXPECT_EQ(r.q.SecondChoiceType, 0);

  const std::vector<std::string> expected = {
      "       RESULTADO DEL CUESTIONARIO", "", "T124", "T146", "T147", "T152  1.4",
      std::string(56, '_'), "", "T153", "      Etiqueta 26", "", std::string(56, '_'), "",
      "        CLASIFICACION", "Grupos" + std::string(9, ' ') + "Nota", "  T240",
      Session::Ranked(3, "10.0"), Session::Ranked(1, " 5.3"), Session::Ranked(2, " 0.0"), Session::Ranked(4, " 0.0"),
      Session::Ranked(5, " 0.0"), Session::Ranked(6, " 0.0"), "",
      "  T394", Session::Ranked(3, "10.0"), Session::Ranked(1, " 5.3"),
      std::string(56, '_'), "", "CONSEJOS",
      // areas 15..19 are weak
      "Texto 37", "Texto 38", "Texto 39", "Texto 40", "Texto 41", "Texto 42", "Texto 43", "Texto 44", "Texto 45",
      "Texto 46", "Texto 47", "", "Texto 50", "", "Texto 51", "Texto 52"};
  ASSERT_EQ(r.q.ResultCount, static_cast<int>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(r.Line(static_cast<int>(i) + 1), expected[i]) << "line " << i + 1;
    EXPECT_LE(r.q.ResultLines[i].size(), 60u) << "line " << i + 1;
  }
  EXPECT_EQ(r.q.BoldLines, (std::vector<int>{2, 11, 15, 30}));
  EXPECT_EQ(r.q.ShownLines, r.q.ResultLines);
}

TEST(EsoFullSheet, SecondRecommendationAndNoWeakArea) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> clicks;  // question, clicks
    int first;
    std::string line10, line11;
    int second;
  };
  const Case cases[] = {
      // group 6 leads overall, group 3 the second part: two different sentences
      {"two paths", {{31, 1}, {32, 1}, {33, 1}, {38, 3}}, 6, "      Etiqueta 24", "      T123 Etiqueta 26", 3},
      // group 1 names two paths in its own sentence: no second line
      {"best group 1", {{36, 4}, {38, 1}}, 1, "      Etiqueta 27 o Etiqueta 26", "", 0},
      // the second sentence is part of the first
      {"best group 6, then group 5", {{31, 1}, {32, 1}, {33, 1}, {40, 3}}, 6, "      Etiqueta 24", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Session r;
    r.Begin(false);
    r.Yes(1, 30);
    for (auto [question, clicks] : c.clicks) r.Click(question, clicks);
    ASSERT_EQ(r.q.ToggleResults(), View::FullSheet);
    EXPECT_EQ(r.q.FirstChoiceType, c.first);
    EXPECT_EQ(r.Line(10), c.line10);
    EXPECT_EQ(r.Line(11), c.line11);
    EXPECT_EQ(r.q.SecondChoiceType, c.second);
    // A well answered first part: the good verdict and no weak area.
    EXPECT_EQ(r.Line(4), "T142");
    EXPECT_EQ(r.Line(30), "Texto 48");
    EXPECT_EQ(r.Line(31), "Texto 49");
  }
}

TEST(EsoFullSheet, LongRecommendationsKeepWholeWords) {
  // Labels so long that the joined sentences do not fit after six blanks:
  //   group 1:  label 27 + " o " + label 26, 61 characters: longer than the line
  //   group 10: label 24 + " o " + label 23, 56 characters: room for four blanks only
  const std::string s10 = "Ciencias sociales y juridicas o Humanidades y literatura";
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> clicks;
    std::string line10, line11;
    bool picture;  // beside line 10, in its blanks
  };
  const Case cases[] = {
      {"first 1: cut after the last whole word", {{36, 4}},
       "Ciencias de la vida y la salud o Ciencias exactas y", "", false},
      {"first 10: fewer blanks", {{39, 4}}, "    " + s10, "", false},
      // The label stays; the sentence loses its end, and no joining word is left dangling.
      {"second 10: the label kept, the sentence shortened", {{31, 1}, {32, 1}, {33, 1}, {39, 3}},
       "      Ciencias sociales y juridicas", "T123 Ciencias sociales y juridicas o Humanidades", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Session r;
    r.files.labels[7] = catalog::FitWidth("Ciencias de la vida y la salud", 35);  // line 27
    r.files.labels[6] = catalog::FitWidth("Ciencias exactas y naturales", 35);    // line 26
    r.files.labels[4] = catalog::FitWidth("Ciencias sociales y juridicas", 35);   // line 24
    r.files.labels[3] = catalog::FitWidth("Humanidades y literatura", 35);        // line 23
    esofix::SetMembers(r.groups, 4, {});
    esofix::SetMembers(r.groups, 10, {39});
    r.Begin(false);
    r.Yes(1, 30);
    for (auto [question, clicks] : c.clicks) r.Click(question, clicks);
    ASSERT_EQ(r.q.ToggleResults(), View::FullSheet);
    EXPECT_EQ(r.Line(10), c.line10);
    EXPECT_EQ(r.Line(11), c.line11);
    EXPECT_EQ(r.q.PictureOfItem(9).has_value(), c.picture);
  }
}

TEST(EsoFullSheet, ClicksHintsAndPictures) {
  Session r;
  r.Begin(false);
  r.Click(38, 4);
  r.Click(36, 2);
  r.q.ToggleResults();
  // Items 16..21 are lines 17..22, the six best groups.
  const std::pair<int, int> clicks[] = {{15, 0}, {16, 3}, {17, 1}, {21, 6}, {22, 0}, {9, 0}, {24, 0}};
  for (auto [item, group] : clicks) EXPECT_EQ(r.q.GroupAtItem(item), group) << item;
  // The hint covers lines 17..22 as scrolled: from (16 - top) x h to (22 - top) x h.
  EXPECT_FALSE(r.q.HintAt(319, 20, 0));
  EXPECT_TRUE(r.q.HintAt(320, 20, 0));
  EXPECT_TRUE(r.q.HintAt(440, 20, 0));
  EXPECT_FALSE(r.q.HintAt(441, 20, 0));
  EXPECT_TRUE(r.q.HintAt(120, 20, 10));
  // Pictures: the recommendation, the ranking, the second part's best.
  auto picture = r.q.PictureOfItem(9);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->icon, itinerarios::GroupPicture(3));
  EXPECT_EQ(picture->left, 50);
  EXPECT_EQ(picture->right, 75);
  EXPECT_EQ(r.q.PictureOfItem(17)->icon, itinerarios::GroupPicture(1));
  EXPECT_EQ(r.q.PictureOfItem(17)->right, 20);
  EXPECT_EQ(r.q.PictureOfItem(24)->icon, itinerarios::GroupPicture(3));  // no second choice: the first
  EXPECT_FALSE(r.q.PictureOfItem(10));
  EXPECT_FALSE(r.q.PictureOfItem(25));

  // On the short sheet nothing opens, hints or shows a picture.
  Session s;
  s.Begin(true);
  s.q.ToggleResults();
  EXPECT_EQ(s.q.GroupAtItem(16), 0);
  EXPECT_FALSE(s.q.HintAt(330, 20, 0));
  EXPECT_FALSE(s.q.PictureOfItem(9));
}

TEST(EsoFullSheet, EachGroupHasAPictureOfItsOwnSubject) {
  // The ranking shows every group with its picture, and the same pictures stand for professional
  // families on the FP screens. A group may share a family's picture only where both are about the
  // same thing: life sciences and Agraria (sprout), education and social work and Servicios
  // Socioculturales (people). Engineering once showed Artes y Artesanías' palette, mathematics
  // Sanidad's stethoscope and the crafts Edificación's crane.
  std::map<int, int> familyOfPicture;
  for (int f = 1; f <= 26; ++f) familyOfPicture[medio::MedioModel::FamilyIcon(f)] = f;
  const std::map<int, int> sharedWithFamily = {{1, 3}, {10, 23}};  // group -> family
  std::set<int> seen;
  for (int g = 1; g <= 13; ++g) {
    const int picture = itinerarios::GroupPicture(g);
    EXPECT_GE(picture, 0) << "group " << g;
    EXPECT_TRUE(seen.insert(picture).second) << "group " << g << " repeats picture " << picture;
    const auto family = familyOfPicture.find(picture);
    const auto allowed = sharedWithFamily.find(g);
    if (family != familyOfPicture.end()) {
      EXPECT_TRUE(allowed != sharedWithFamily.end() && allowed->second == family->second)
          << "group " << g << " shows the picture of family " << family->second;
    }
  }
  EXPECT_EQ(itinerarios::GroupPicture(0), -1);
  EXPECT_EQ(itinerarios::GroupPicture(14), -1);
}

TEST(EsoStudies, TitlesAndDegreesOfAGroup) {
  catalog::UniversityData u;
  const char* fp[] = {"-Sanidad", "Higiene Bucodental", "Laboratorio Cl\xednico", "-Inform\xe1tica", "Desarrollo Web"};
  for (int t = 1; t <= 5; ++t) u.fp.lines.Set(t, catalog::FitWidth(fp[t - 1], 60));
  u.fp.count = 5;
  u.fpRows.count = 5;
  u.fpRows.rows[2] = {4, 0, 0, 0};
  u.fpRows.rows[3] = {4, 1, 0, 4};  // twice in group 4
  u.fpRows.rows[5] = {2, 11, 0, 0};
  unifix::SetDegree(u, 1, "Medicina", 5, 0, 4, 0);
  unifix::SetDegree(u, 2, "Bellas Artes", 1, 0, 11, 0);
  unifix::SetDegree(u, 3, "Biolog\xed" "a", 2, 0, 1, 4);
  unifix::SetDegree(u, 4, "Ingenier\xed" "a Inform\xe1tica", 4, 0, 2, 0);
  const itinerarios::EsoFiles files = esofix::Files();
  auto studies = [&](int g) {
    std::vector<std::string> out;
    for (const auto& l : itinerarios::StudiesOfGroup(g, u, files, esofix::T)) out.push_back(catalog::TrimRight(l));
    return out;
  };
  EXPECT_EQ(studies(4), (std::vector<std::string>{"   Grupo 4 de estudios", "", "- T80", "Higiene Bucodental",
                                                  "Laboratorio Cl\xednico", "Laboratorio Cl\xednico", "",
                                                  "- T84 T46", "Medicina", "Biolog\xed" "a"}));
  // Group 11: no FP block, and the closing lines on artistic studies.
  EXPECT_EQ(studies(11), (std::vector<std::string>{"   Grupo 11 de estudios", "", "- T84 T46", "Bellas Artes",
                                                   "T386", "", "T387", "T388", "T389"}));
  // Group 13: no degrees.
  EXPECT_EQ(studies(13), (std::vector<std::string>{"   Grupo 13 de estudios", "", "- T80"}));
}

TEST(EsoSheets, PrintedAndSavedSheetAndTheTitlesList) {
  Session r;
  r.Begin(false);
  r.Click(38, 4);
  r.q.ToggleResults();
  r.header = itinerarios::StudentHeaderFor("Ana Mart\xednez");
  catalog::PrintLines lines;
  catalog::BoldLines bold;
  const auto n = r.q.FillSheet(lines, bold);
  ASSERT_TRUE(n);
  EXPECT_EQ(*n, r.q.ResultCount + 1);
  EXPECT_EQ(lines[0], "Ana Mart\xednez  -  4.\xba de ESO");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], r.q.ResultLines[0]);
  EXPECT_EQ(lines[*n], r.q.ResultLines.back());
  for (int b : {2, 11, 15, 30}) EXPECT_TRUE(bold.Contains(b)) << b;
  EXPECT_EQ(bold.Count(), 4);

  // Nothing is built once the questionnaire was left.
  r.q.Reset(false);
  EXPECT_FALSE(r.q.FillSheet(lines, bold));

  r.q.TitleLines = {"   Grupo 4", "", "- T80", "Higiene Bucodental"};
  EXPECT_EQ(r.q.FillTitlesSheet(lines), 4);
  EXPECT_EQ(lines[0], "   Grupo 4");
  EXPECT_EQ(lines[1], "             T190");  // under the title, in place of the first line
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "- T80");
  EXPECT_EQ(lines[4], "Higiene Bucodental");
}

TEST(EsoSheets, StudentHeaderIsCutTo45) {
  EXPECT_EQ(itinerarios::StudentHeaderFor("Ana"), "Ana  -  4.\xba de ESO");
  const std::string longName(50, 'x');
  const std::string header = itinerarios::StudentHeaderFor(longName);
  EXPECT_EQ(header, std::string(45, 'x'));
  const std::string header35 = itinerarios::StudentHeaderFor(std::string(35, 'y'));
  EXPECT_EQ(header35.size(), 45u);
  EXPECT_EQ(header35.substr(35), "  -  4.\xba d");
}

TEST(EsoHelp, SetsAndTheTimer) {
  std::array<std::string, 9> texts{};
  itinerarios::FillHelpTexts(31, texts, esofix::T);
  EXPECT_EQ(texts[1], "T207");
  EXPECT_EQ(texts[6], "T212");
  EXPECT_EQ(texts[7], "");
  itinerarios::FillHelpTexts(30, texts, esofix::T);  // replays what is there
  EXPECT_EQ(texts[1], "T207");
  itinerarios::FillHelpTexts(32, texts, esofix::T);
  EXPECT_EQ(texts[8], "T220");
  itinerarios::FillHelpTexts(20, texts, esofix::T);
  EXPECT_EQ(texts[1], "T22");
  EXPECT_EQ(texts[7], "T28");
  EXPECT_EQ(texts[8], "");

  itinerarios::HelpTimer timer;
  for (int tick = 1; tick <= 8; ++tick) {
    const auto step = timer.Tick();
    EXPECT_FALSE(step.stop);
    EXPECT_EQ(step.label, tick);
    EXPECT_EQ(step.text, tick);
    EXPECT_EQ(step.frame, tick - 1);
  }
  EXPECT_TRUE(timer.Tick().stop);
  EXPECT_EQ(timer.Tick().label, 1);  // starts over
}
