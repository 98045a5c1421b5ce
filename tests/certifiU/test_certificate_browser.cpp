// The certificates tables and the screen's model on a small fixture: loading and renumbering,
// groups to families to certificates, the hover lock, requirements, the way back, the help panel
// and the sliding captions, and the printed sheet.
#include <gtest/gtest.h>

#include <algorithm>

#include "catalog/reporter.h"
#include "catalog/sheet_layout.h"
#include "certifiU/certificate_browser.h"
#include "certifiU/certificates_fixture.h"
#include "support/temp_files.h"

namespace {

using certifi::CertificateBrowser;
using certifi::CertificateData;

struct Loaded {
  explicit Loaded(const std::string& certifica = certfix::Certifica(),
                  const std::string& certificah = certfix::Certificah()) {
    if (!certifica.empty()) dir.Write("certifica", certifica);
    if (!certificah.empty()) dir.Write("certificah", certificah);
    catalog::Readers readers(reporter, abortStart);
    certifi::LoadCertificates(readers, dir.Root(), data);
  }
  FixtureDir dir;
  catalog::RecordingReporter reporter;
  bool abortStart = false;
  CertificateData data;
};

std::string T(int n) { return "t" + std::to_string(n); }

class Browser : public ::testing::Test {
 protected:
  Loaded files;
  int helpTick = 0;
  CertificateBrowser b{files.data, helpTick};
};

}  // namespace

// ------------------------------------------------------------------------------ loading

TEST(CertificateFiles, GroupAndLegendLinesAreKeptApartAndBothTablesRenumbered) {
  Loaded f;
  ASSERT_FALSE(f.abortStart);
  EXPECT_TRUE(f.reporter.messages.isEmpty() && f.reporter.errors.isEmpty());
  const CertificateData& d = f.data;
  EXPECT_EQ(d.groupCodes[1], "12      ");
  EXPECT_EQ(d.groupCodes[2], "3Q1     ");
  EXPECT_EQ(d.groupNames[1], "Deporte y oficina");
  EXPECT_EQ(d.groupNames[9], "Energ\xed" "a y agua");
  EXPECT_EQ(d.legend[2], "2T\xedtulo de Graduado en ESO   ");

  ASSERT_EQ(d.certificaCount, 8);
  ASSERT_EQ(d.certificahCount, 8);
  EXPECT_EQ(d.headerLines, (std::vector<int>{1, 4, 6}));
  EXPECT_EQ(d.Label(1), "-Actividades F\xedsicas y Deportivas");
  EXPECT_EQ(d.Label(5), "Grabaci\xf3n de datos");
  // Entry k of certificah describes entry k of certifica.
  EXPECT_EQ(d.Hours(5), "390");
  EXPECT_EQ(d.Description(5), "Grabar datos y preparar documentos con el ordenador");
  EXPECT_EQ(d.Hours(2), "370");
  // Entries past the renumbered end are empty.
  EXPECT_EQ(d.certifica[9], "");
  EXPECT_EQ(d.Label(9), "");
  EXPECT_EQ(d.Hours(9), "");
}

TEST(CertificateFiles, MissingFileIsReportedAndStopsTheStart) {
  for (const char* missing : {"certifica", "certificah"}) {
    SCOPED_TRACE(missing);
    Loaded f(std::string(missing) == "certifica" ? "" : certfix::Certifica(),
             std::string(missing) == "certificah" ? "" : certfix::Certificah());
    EXPECT_TRUE(f.abortStart);
    ASSERT_EQ(f.reporter.messages.size(), 1);
    EXPECT_EQ(f.reporter.messages.first(),
              catalog::MissingFileMessage(QString::fromStdString(f.dir.Path(missing))));
    EXPECT_EQ(f.data.certificaCount, 0);
  }
}

TEST(CertificateFiles, FilesShorterThanTheirGroupsLeaveEmptyTables) {
  Loaded f("12      Uno\n", "1Nivel 1\n");
  EXPECT_FALSE(f.abortStart);
  EXPECT_EQ(f.data.certificaCount, 0);
  EXPECT_EQ(f.data.certificahCount, 0);
  EXPECT_EQ(f.data.groupNames[1], "Uno");
  EXPECT_EQ(f.data.groupNames[2], "");
  EXPECT_TRUE(f.data.headerLines.empty());
  int tick = 0;
  CertificateBrowser b(f.data, tick);
  b.GroupMouseUp(0);
  EXPECT_TRUE(b.FamilyLines.empty());
  EXPECT_TRUE(b.BuildSheet(T).lines.empty());
}

// Requirement characters in columns 1-3 of the detail line, each looked up in the legend.
TEST(CertificateFiles, RequirementTextsFollowTheColumnsThenTheLegend) {
  struct Case {
    const char* columns;
    std::vector<std::string> texts;
  } cases[] = {
      {"1  ", {"Nivel 1: sin requisitos     "}},
      {"246", {"T\xedtulo de Graduado en ESO   ", "Certificado de nivel 2      ", "Nivel 1 de la misma \xe1rea    "}},
      {"62 ", {"Nivel 1 de la misma \xe1rea    ", "T\xedtulo de Graduado en ESO   "}},
      {"   ", {}},
      {"Z X", {}},
      {" 9 ", {"Competencias clave nivel 3  "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    std::string detail = certfix::Certificah();
    detail += std::string(c.columns) + "100 Prueba\n";
    Loaded f(certfix::Certifica() + "3Prueba\n", detail);
    EXPECT_EQ(f.data.RequirementTexts(9), c.texts);
  }
}

TEST(CertificateFiles, ALegendCharacterGivenTwiceAddsBothTexts) {
  std::string detail = certfix::Certificah();
  detail.replace(detail.find("9Competencias clave nivel 3"), 1, "4");
  Loaded f(certfix::Certifica(), detail);
  EXPECT_EQ(f.data.RequirementTexts(2).size(), 4u);  // 2, 4 (twice), 6
}

// ------------------------------------------------------------------------------ groups and families

TEST_F(Browser, GroupRowsAreTheNineGroupNamesWithTheirIcons) {
  const auto rows = b.GroupRows();
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[2], "Hosteler\xed" "a y turismo");
  const int icons[] = {1, 2, 9, 8, 19, 5, 0, 12, 18};
  for (int r = 0; r < 9; ++r) EXPECT_EQ(certifi::GroupIcon(r), icons[r]) << r;
}

TEST_F(Browser, AGroupListsItsFamiliesWithHeadersInFileOrder) {
  struct Case {
    int row;
    std::vector<int> lines;
  } cases[] = {{0, {1, 4}}, {1, {1, 6}}, {2, {}}, {3, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    b.GroupMouseUp(c.row);
    EXPECT_EQ(b.ChosenGroup, c.row + 1);
    EXPECT_EQ(b.FamilyLines, c.lines);
    b.BackClick();
  }
  b.GroupMouseUp(1);
  EXPECT_EQ(b.TitleRows(), (std::vector<std::string>{"-Actividades F\xedsicas y Deportivas", "-Agraria"}));
  EXPECT_FALSE(b.views.ListSelFp);
  EXPECT_FALSE(b.views.PanelSelTit0);
  EXPECT_TRUE(b.views.PanelSelTit1);
  EXPECT_TRUE(b.views.ListTitFP);
  EXPECT_TRUE(b.CertificateLines.empty());
}

TEST_F(Browser, HoveringAFamilyListsItsCertificates) {
  b.GroupMouseUp(1);
  EXPECT_TRUE(b.TitleHover(1));
  EXPECT_EQ(b.CertificateLines, (std::vector<int>{7, 8}));
  EXPECT_EQ(b.CertificateRows(), (std::vector<std::string>{"Fruticultura", "Jardiner\xed" "a"}));
  EXPECT_TRUE(b.views.ListFPExpli);
  EXPECT_TRUE(b.views.PanelSelTit2);
  EXPECT_EQ(b.titleRow, 1);
  EXPECT_FALSE(b.TitleHover(1)) << "the same row again rebuilds nothing";
  EXPECT_TRUE(b.TitleHover(0));
  EXPECT_EQ(b.CertificateLines, (std::vector<int>{2, 3}));
  EXPECT_FALSE(b.TitleHover(5));
  EXPECT_FALSE(b.TitleHover(-1));
  EXPECT_EQ(b.CertificateLines, (std::vector<int>{2, 3}));
}

TEST_F(Browser, FirstFamilyRowListsRightAfterAGroupIsChosen) {
  b.GroupMouseUp(0);
  b.TitleHover(0);
  b.BackClick();
  b.GroupMouseUp(1);  // the hovered row is forgotten: row 0 of the new group lists at once
  EXPECT_TRUE(b.TitleHover(0));
  EXPECT_EQ(b.CertificateLines, (std::vector<int>{2, 3}));
}

TEST_F(Browser, AClickFixesTheFamilyUntilASecondClickOrACertificate) {
  b.GroupMouseUp(1);
  b.TitleHover(0);
  b.TitleMouseUp(0);
  EXPECT_TRUE(b.GroupLocked);
  EXPECT_TRUE(b.views.BotImprimir);
  EXPECT_TRUE(b.views.BotInternet);
  EXPECT_FALSE(b.TitleHover(1));
  EXPECT_EQ(b.CertificateLines, (std::vector<int>{2, 3}));
  EXPECT_EQ(b.titleRow, 0);

  // A second click frees it.
  b.TitleMouseUp(0);
  EXPECT_FALSE(b.GroupLocked);
  EXPECT_TRUE(b.TitleHover(1));
  EXPECT_EQ(b.CertificateLines, (std::vector<int>{7, 8}));

  // A certificate clicked frees it too.
  b.TitleMouseUp(1);
  EXPECT_FALSE(b.TitleHover(0));
  b.CertificateMouseUp(0);
  EXPECT_FALSE(b.GroupLocked);
  EXPECT_TRUE(b.TitleHover(0));
}

TEST_F(Browser, GroupHoverFollowsTheMouseUnlessLocked) {
  EXPECT_TRUE(b.GroupHover(3));
  EXPECT_EQ(b.groupRow, 3);
  EXPECT_FALSE(b.GroupHover(3));
  EXPECT_FALSE(b.GroupHover(9));
  b.GroupLocked = true;
  EXPECT_FALSE(b.GroupHover(4));
  EXPECT_EQ(b.groupRow, 3);
}

TEST_F(Browser, ACertificateShowsItsRequirementsHoursAndDescription) {
  b.GroupMouseUp(0);
  b.TitleHover(0);
  b.CertificateMouseUp(0);
  EXPECT_EQ(b.ChosenCertificate, 1);
  EXPECT_EQ(b.certificateRow, 0);
  EXPECT_TRUE(b.views.PanelResul);
  EXPECT_EQ(b.details.title, "Socorrismo en instalaciones acu\xe1ticas");
  EXPECT_EQ(b.details.requirements,
            "T\xedtulo de Graduado en ESO\nCertificado de nivel 2\nNivel 1 de la misma \xe1rea\n");
  EXPECT_EQ(b.details.hours, "370");
  EXPECT_EQ(b.details.description, "Vigilar y rescatar en piscinas y parques acu\xe1ticos; primeros auxilios");

  // Blank and unknown requirement characters: an empty requirements label.
  b.TitleMouseUp(0);
  b.TitleMouseUp(0);
  b.BackClick();
  b.GroupMouseUp(1);
  b.TitleHover(1);
  b.CertificateMouseUp(1);
  EXPECT_EQ(b.details.title, "Jardiner\xed" "a");
  EXPECT_EQ(b.details.requirements, "");
  EXPECT_EQ(b.details.hours, "270");

  b.CertificateMouseUp(7);  // no such row: nothing changes
  EXPECT_EQ(b.ChosenCertificate, 2);
}

TEST_F(Browser, BackGoesFromFamiliesToGroupsThenOut) {
  b.Activate(400, 400, 480);
  b.GroupMouseUp(0);
  b.TitleHover(0);
  b.TitleMouseUp(0);
  b.CertificateMouseUp(1);
  EXPECT_EQ(b.BackClick(), CertificateBrowser::BackResult::Groups);
  const certifi::Views& v = b.views;
  EXPECT_TRUE(v.ListSelFp && v.PanelSelTit0);
  EXPECT_FALSE(v.PanelSelTit1 || v.PanelSelTit2 || v.ListTitFP || v.ListFPExpli || v.BotImprimir || v.BotInternet);
  EXPECT_TRUE(v.PanelResul) << "the details stay until the screen is left";
  EXPECT_EQ(b.BackClick(), CertificateBrowser::BackResult::Leave);
  EXPECT_FALSE(v.PanelResul);
  EXPECT_TRUE(v.ListSelFp);
}

// ------------------------------------------------------------------------------ timers

TEST_F(Browser, HelpPanelWritesSevenLinesShowsEightFramesAndStopsAfterStep14) {
  std::vector<certifi::HelpTick> ticks;
  for (int i = 0; i < 15; ++i) ticks.push_back(b.HelpTimerTick());
  for (int step = 1; step <= 14; ++step) {
    const certifi::HelpTick& t = ticks[static_cast<size_t>(step - 1)];
    SCOPED_TRACE(step);
    EXPECT_FALSE(t.stop);
    EXPECT_EQ(t.label, step <= 7 ? step : 0);
    EXPECT_EQ(t.textLine, step <= 7 ? 561 + step : 0);
    EXPECT_EQ(t.girlFrame, step <= 8 ? step - 1 : -1);
  }
  EXPECT_TRUE(ticks[14].stop);
  EXPECT_EQ(helpTick, 0);
}

TEST_F(Browser, HelpTickIsTheSharedOne) {
  helpTick = 13;  // another screen left it there
  EXPECT_FALSE(b.HelpTimerTick().stop);
  EXPECT_TRUE(b.HelpTimerTick().stop);
  EXPECT_EQ(helpTick, 0);
}

TEST_F(Browser, CaptionsSlideInWhileTheirPanelsAreOnView) {
  b.Activate(430, 430, 490);
  EXPECT_EQ(b.captions.tit1, 430);
  EXPECT_EQ(b.captions.tit2, 430);
  EXPECT_EQ(b.captions.tit3, 740);
  // Only the group heading is on view: LabelTit1 stops at 30 or less, the others wait.
  for (int i = 0; i < 200; ++i) EXPECT_TRUE(b.SlideTick());
  EXPECT_EQ(b.captions.tit1, 30);
  EXPECT_EQ(b.captions.tit2, 430);
  EXPECT_EQ(b.captions.tit3, 740);

  b.GroupMouseUp(0);
  b.TitleHover(0);
  int ticks = 1;
  while (b.SlideTick()) ++ticks;
  EXPECT_EQ(b.captions.tit3, 80);
  EXPECT_EQ(ticks, (740 - 80) / 4);
  EXPECT_EQ(b.captions.tit2, 50);
}

// ------------------------------------------------------------------------------ sheet

TEST_F(Browser, SheetListsTheCertificatesOnViewWithTheirDetails) {
  b.GroupMouseUp(0);
  b.TitleHover(0);
  const certifi::Sheet s = b.BuildSheet(T);
  EXPECT_EQ(s.title, "t580");
  const std::vector<std::string> expected = {
      "t583:",
      "-Actividades F\xedsicas y Deportivas",
      "",
      "Socorrismo en instalaciones acu\xe1ticas",
      "Vigilar y rescatar en piscinas y parques acu\xe1ticos; primeros",
      "auxilios",
      "t581",
      "       T\xedtulo de Graduado en ESO",
      "       Certificado de nivel 2",
      "       Nivel 1 de la misma \xe1rea",
      "t582: 370",
      "",
      "Gu\xed" "a por itinerarios en bicicleta",
      "Guiar grupos en rutas de bicicleta",
      "t581",
      "       Nivel 1: sin requisitos",
      "t582: 490",
      "",
      "t962",  // the hours are approximate
  };
  EXPECT_EQ(s.lines, expected);
  EXPECT_EQ(s.bold, (std::vector<int>{2, 4, 13}));
  for (const std::string& line : s.lines) EXPECT_LE(line.size(), 65u) << line;
}

TEST_F(Browser, SheetKeepsEveryRequirementTextWhole) {
  // "Competencias clave nivel 3" is 26 characters: the level must not be cut off.
  b.GroupMouseUp(0);
  b.TitleHover(1);
  const certifi::Sheet s = b.BuildSheet(T);
  EXPECT_NE(std::find(s.lines.begin(), s.lines.end(), "       Competencias clave nivel 3"), s.lines.end());
}

TEST_F(Browser, SheetNeedsAFamilyOnView) {
  EXPECT_TRUE(b.BuildSheet(T).title.empty());
  b.GroupMouseUp(2);  // a group without families
  EXPECT_TRUE(b.BuildSheet(T).lines.empty());
}

TEST(CertificateSheet, AtMostThreeRequirementsAndEveryCertificateOfABigFamily) {
  // Legend character 4 given twice; twenty more certificates of family 2 at the end of the file,
  // each asking for requirement 4 in two columns (four legend texts).
  std::string legend = certfix::Certificah().substr(0, certfix::Certificah().find("   000"));
  legend.replace(legend.find("5Certificado de nivel 3"), 1, "4");
  std::string certifica = certfix::Certifica();
  std::string details = certfix::Certificah().substr(certfix::Certificah().find("   000"));
  for (int i = 1; i <= 20; ++i) {
    certifica += "2Certificado " + std::to_string(i) + "\n";
    details += "44 " + std::to_string(100 + i) + " Descripci\xf3n\n";
  }
  Loaded f(certifica, legend + details);
  int tick = 0;
  CertificateBrowser b(f.data, tick);
  b.GroupMouseUp(0);
  b.TitleHover(1);
  ASSERT_EQ(b.CertificateLines.size(), 21u);
  const certifi::Sheet s = b.BuildSheet(T);
  EXPECT_EQ(s.bold.size(), 22u) << "the family and all 21 certificates";
  EXPECT_EQ(s.lines[1], "-Administraci\xf3n y Gesti\xf3n");
  const auto first = std::find(s.lines.begin(), s.lines.end(), "Certificado 1");
  ASSERT_NE(first, s.lines.end());
  const std::vector<std::string> block(first, first + 8);
  EXPECT_EQ(block, (std::vector<std::string>{"Certificado 1", "Descripci\xf3n", "t581", "       Certificado de nivel 2",
                                             "       Certificado de nivel 3", "       Certificado de nivel 2",
                                             "t582: 101", ""}));
  EXPECT_EQ(*(s.lines.end() - 2), "");
  EXPECT_EQ(s.lines.back(), "t962");
}

TEST(CertificateSheet, WrapTextBreaksAtBlanks) {
  struct Case {
    std::string text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"", 10, {}},
      {"corto", 10, {"corto"}},
      {"uno dos tres cuatro", 8, {"uno dos", "tres", "cuatro"}},
      {"exactamente", 11, {"exactamente"}},
      {"palabrademasiadolarga y mas", 8, {"palabrad", "emasiado", "larga y", "mas"}},
      {"  espacios   alrededor  ", 9, {"espacios", "alrededor"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(certifi::WrapText(c.text, c.width), c.lines);
  }
}
