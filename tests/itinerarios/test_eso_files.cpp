// The files the ESO screen loads when it is created: their order and failures on small files, then
// the shipped data of every language, loaded the way the screen loads it, with the sheets it
// builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

#include "catalog/data_error.h"
#include "catalog/text_table.h"
#include "itinerarios/eso_fixture.h"
#include "support/temp_files.h"

namespace {

// ------------------------------------------------------------------------------ small files

struct Folder {
  Folder() {
    QDir().mkpath(QString::fromStdString(dir.Path("cas")));
    Write("cas/cuestion", esofix::CuestionFile());
    std::string cuesgm;
    for (int a = 1; a <= 11; ++a) cuesgm += "Area " + std::to_string(a) + "\n";
    cuesgm += "12Me gusta cuidar plantas\n30Me gusta vender\n";
    Write("cas/cuesgm", cuesgm);
    Write("cas/itinerar", esofix::ItinerarFile() + "una linea del grupo que pasa con creces de los cincuenta y cuatro\n");
    Write("cas/fp2", "-Agraria\nJardineria y Floristeria\n-|Comercio\nActividades Comerciales\n");
    std::string asignagm;
    for (int b = 1; b <= 4; ++b) {
      asignagm += "bloque " + std::to_string(b) + "\n";
      for (int r = 1; r <= 25; ++r) asignagm += "B" + std::to_string(b) + "R" + std::to_string(r) + "\n";
    }
    Write("cas/asignagm", asignagm);
    // Sections of 2, 1, 0 and 1 centre lines (lu1..lu4).
    Write("datluggmphp", "1;2\n0\n2;2;4\n1;4\n");
    Write("datfpmphp", "0;0;0;3;0;0;0\n1;2;0;3;1;0;0;99\n0\n4;0;0;6;2;0;0\n");
  }
  void Write(const std::string& name, const std::string& bytes) const { dir.Write(name, bytes); }
  void Remove(const std::string& name) const { QFile::remove(QString::fromStdString(dir.Path(name))); }

  // Loads the lot as the screen does; false when DataError stopped it.
  bool Load() {
    try {
      itinerarios::LoadEsoFiles(readers, dir.Root() + "cas/", dir.Root(), {0, 2, 1, 0, 1}, files, gm);
      return true;
    } catch (const catalog::DataError& e) {
      error = e.message();
      return false;
    }
  }

  FixtureDir dir;
  catalog::RecordingReporter reporter;
  bool abort = false;
  catalog::Readers readers{reporter, abort};
  itinerarios::EsoFiles files;
  catalog::FpMediumData gm;
  QString error;
};

}  // namespace

TEST(EsoFiles, LoadEveryTableOfTheScreen) {
  Folder f;
  ASSERT_TRUE(f.Load()) << f.error.toStdString();
  EXPECT_TRUE(f.reporter.messages.isEmpty()) << f.reporter.messages.join("|").toStdString();
  EXPECT_TRUE(f.reporter.errors.isEmpty()) << f.reporter.errors.join("|").toStdString();
  EXPECT_FALSE(f.abort);

  EXPECT_EQ(f.files.questionCount, esofix::kQuestions);
  EXPECT_EQ(f.files.cuestion[36].size(), 50u);
  // itinerar: 54 characters, blank-filled; the labels cut to 35; the count taken as 20.
  EXPECT_EQ(f.files.itinerarLines, 53);
  EXPECT_EQ(f.files.itinerarCount, 20);
  EXPECT_EQ(f.files.itinerar[53], "una linea del grupo que pasa con creces de los cincuen");
  EXPECT_EQ(f.files.itinerar[1], catalog::FitWidth("Grupo 1 de estudios", 54));
  EXPECT_EQ(f.files.labels[1], catalog::FitWidth("RESULTADO DEL CUESTIONARIO", 35));
  EXPECT_EQ(f.files.labels[7], catalog::FitWidth("Etiqueta 27", 35));
  EXPECT_EQ(f.files.SentenceLabels()[0], f.files.labels[2]);

  // The Grado Medio tables.
  EXPECT_EQ(f.gm.cuesgm.statementCount, 2);
  EXPECT_EQ(f.gm.cuesgm.areaA[2], 3);
  EXPECT_EQ(f.gm.fp2.count, 4);
  EXPECT_EQ(f.gm.fp2.headerCount, 2);
  EXPECT_EQ(f.gm.fp2.secondSection, 3);
  EXPECT_EQ(f.gm.asignagm.count, 4);
  EXPECT_EQ(catalog::TrimRight(f.gm.asignagm.blocks[2][25]), "B2R25");
  EXPECT_EQ(f.gm.datfpmphp.count, 4);
  EXPECT_EQ(f.gm.TitleField(2, 0), 1);
  EXPECT_EQ(f.gm.TitleField(2, 4), 1);
  EXPECT_EQ(f.gm.TitleField(2, 7), 0);  // beyond the seven fields
  EXPECT_EQ(f.gm.TitleField(5, 0), 0);  // beyond the titles
  ASSERT_NE(f.gm.CentreTitles(1, 1), nullptr);
  EXPECT_EQ((*f.gm.CentreTitles(1, 1))[1], 2);
  EXPECT_EQ((*f.gm.CentreTitles(2, 1))[0], 2);   // lu2's only centre: line 3 of the file
  EXPECT_EQ((*f.gm.CentreTitles(4, 1))[1], 4);
  EXPECT_EQ(f.gm.CentreTitles(3, 1), nullptr);   // lu3 has no centres
  EXPECT_EQ(f.gm.CentreTitles(1, 3), nullptr);
}

TEST(EsoFiles, MissingListFilesStopTheStartButNotTheLoading) {
  Folder f;
  f.Remove("cas/cuestion");
  f.Remove("cas/fp2");
  ASSERT_TRUE(f.Load());
  EXPECT_TRUE(f.abort);
  ASSERT_EQ(f.reporter.messages.size(), 2);
  EXPECT_EQ(f.reporter.messages[0], catalog::MissingFileMessage(QString::fromStdString(f.dir.Root() + "cas/cuestion")));
  EXPECT_TRUE(f.reporter.messages[1].contains(QStringLiteral("fp2")));
  EXPECT_EQ(f.files.questionCount, 0);
  EXPECT_EQ(f.files.itinerarCount, 20);  // read on after the missing file
  EXPECT_EQ(f.gm.datfpmphp.count, 4);
}

TEST(EsoFiles, BadFilesThrowAndLeaveTheRestUnread) {
  // A cuesgm statement without its two area digits: itinerar and the GM tables stay unread.
  Folder f;
  f.Write("cas/cuesgm", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\nx2Sin cifras\n");
  EXPECT_FALSE(f.Load());
  EXPECT_TRUE(f.error.contains(QStringLiteral("cuesgm"))) << f.error.toStdString();
  EXPECT_EQ(f.files.questionCount, esofix::kQuestions);
  EXPECT_EQ(f.files.itinerarLines, 0);
  EXPECT_EQ(f.gm.fp2.count, 0);

  // A place line that is not a list of numbers: datfpmphp stays unread.
  Folder g;
  g.Write("datluggmphp", "1;2\n0\n2;dos;4\n1;4\n");
  EXPECT_FALSE(g.Load());
  EXPECT_TRUE(g.error.contains(QStringLiteral("datluggmphp"))) << g.error.toStdString();
  EXPECT_EQ(g.gm.fp2.count, 4);
  EXPECT_EQ(g.gm.datfpmphp.count, 0);
}

// ------------------------------------------------------------------------------ shipped data

namespace {

const std::string kLanguages[] = {"cas", "catVal", "galego", "euskera"};

struct Shipped {
  explicit Shipped(const std::string& lang) : readers(reporter, abort) {
    const std::string root = CAMINAL_DATA_DIR;
    const std::string folder = root + lang + "/";
    catalog::LoadLanguageFiles(readers, folder, u);
    catalog::LoadRootFiles(readers, root, u);
    const int reportsBefore = static_cast<int>(reporter.messages.size() + reporter.errors.size());
    itinerarios::LoadEsoFiles(readers, folder, root, u.centreCounts, files, gm);
    screenReports = static_cast<int>(reporter.messages.size() + reporter.errors.size()) - reportsBefore;
    catalog::TextTable table;
    table.Read(folder + "textos", reporter, abort);
    texts.Fill(table);
  }
  std::string Text(int n) const { return texts.Raw(n); }

  catalog::RecordingReporter reporter;
  bool abort = false;
  catalog::Readers readers;
  catalog::UniversityData u;
  itinerarios::EsoFiles files;
  catalog::FpMediumData gm;
  catalog::ScreenTexts texts;
  int screenReports = 0;
};

const Shipped& Loaded(const std::string& lang) {
  static std::map<std::string, std::unique_ptr<Shipped>> cache;
  auto& slot = cache[lang];
  if (!slot) slot = std::make_unique<Shipped>(lang);
  return *slot;
}

class EsoShipped : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(EsoShipped, ScreenLoadsWithoutAReport) {
  const Shipped& s = Loaded(GetParam());
  EXPECT_FALSE(s.abort);
  EXPECT_EQ(s.screenReports, 0) << s.reporter.messages.join("|").toStdString() << s.reporter.errors.join("|").toStdString();
  EXPECT_GT(s.files.questionCount, catalog::kFirstPartQuestions);
  EXPECT_GE(s.files.itinerarLines, 52);
  EXPECT_GT(s.gm.fp2.count, 0);
  EXPECT_EQ(s.gm.datfpmphp.count, s.gm.fp2.count);
  EXPECT_EQ(s.gm.asignagm.count, s.gm.fp2.count);
  for (int sct = 1; sct <= 4; ++sct) EXPECT_EQ(s.gm.datluggmphp.counts[static_cast<size_t>(sct)], s.u.centreCounts[static_cast<size_t>(sct)]);
  EXPECT_GT(s.gm.cuesgm.statementCount, 0);
}

// Whichever two groups lead, both recommendations stand whole on the sheet, and the composed
// lines of the sheet fit its width.
TEST_P(EsoShipped, RecommendationsAndHeadingsFitTheSheet) {
  const Shipped& s = Loaded(GetParam());
  const auto labels = s.files.SentenceLabels();
  const itinerarios::LineText text = [&s](int n) { return s.Text(n); };
  for (int first = 1; first <= catalog::kRankedGroups; ++first) {
    for (int second = 1; second <= catalog::kRankedGroups; ++second) {
      catalog::GroupMarks marks;
      marks.whole[static_cast<size_t>(first)] = 9.0;
      marks.secondPart[static_cast<size_t>(second)] = 9.0;
      const itinerarios::FullSheet sheet = itinerarios::BuildFullSheet(marks, 7.0, s.files, text);
      ASSERT_EQ(sheet.firstChoice, first);
      const std::string a = catalog::TrimRight(catalog::RecommendationSentence(first, labels));
      EXPECT_NE(sheet.lines[9].find(a), std::string::npos) << "groups " << first << ", " << second;
      if (sheet.secondChoice != 0) {
        // The label always stays and the line fits; a sentence too long for the rest of the line
        // loses its end between words (two options of one modality may share their name first:
        // "Ciencias (opción Salud o Científica)").
        const std::string line = catalog::Trim(sheet.lines[10]);
        EXPECT_EQ(line.rfind(catalog::TrimRight(s.Text(123)), 0), 0u) << line;
        EXPECT_LE(sheet.lines[10].size(), 60u);
        const std::string b = catalog::TrimRight(catalog::RecommendationSentence(sheet.secondChoice, labels));
        const std::string firstWord = b.substr(0, b.find(' '));
        EXPECT_NE(line.find(firstWord), std::string::npos) << line << " / " << b;
      }
    }
  }
  const auto trimmed = [&s](int n) { return catalog::Trim(s.files.itinerar[n]); };
  EXPECT_LE(trimmed(33).size() + 9 + trimmed(32).size(), 60u);
  EXPECT_LE(8 + trimmed(30).size(), 60u);
  EXPECT_LE(s.Text(152).size() + 5, 60u);
  for (int n : {240, 394}) EXPECT_LE(2 + s.Text(n).size(), 60u) << "text line " << n;
  // The itinerar lines are not cut by the 54-character table, nor the labels by their 35.
  const auto raw = catalog::ReadFileLines(std::string(CAMINAL_DATA_DIR) + GetParam() + "/itinerar");
  ASSERT_TRUE(raw);
  for (size_t n = 1; n <= 52 && n <= raw->size(); ++n)
    EXPECT_LE(catalog::TrimRight((*raw)[n - 1]).size(), n >= 22 && n <= 27 ? 35u : 54u) << "itinerar line " << n;
}

// Every ranked group of the degrees' and titles' itineraries (1..12) opens a list with studies
// in it.
TEST_P(EsoShipped, EveryRankedGroupListsStudies) {
  const Shipped& s = Loaded(GetParam());
  for (int g = 1; g <= 12; ++g) {
    const auto lines = itinerarios::StudiesOfGroup(g, s.u, s.files, [&s](int n) { return s.Text(n); });
    const auto headings = std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("- ", 0) == 0; });
    const auto blanks = std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return catalog::IsBlank(l); });
    EXPECT_GT(static_cast<long>(lines.size()) - 1 - headings - blanks, 0) << "group " << g;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, EsoShipped, ::testing::ValuesIn(kLanguages));
