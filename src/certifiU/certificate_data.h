// The professional certificates tables: `certifica` (nine group lines, then family headers and
// certificates) and `certificah` (nine requirement legend lines, then one detail line per line of
// `certifica`). The certificates screen loads them when it is created; the catalogue of titles
// reads them afterwards, already renumbered.
//
// Texts are Windows-1252 bytes, one byte per character; column positions count from 1.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "catalog/readers.h"
#include "catalog/tables.h"

namespace certifi {

inline constexpr int kGroups = 9;
inline constexpr int kLegendLines = 9;

struct CertificateData {
  // Set when the certificates screen's loading has run, so that it runs once; `loadFailed` when a
  // damaged file stopped it (the screen then shows nothing of it).
  bool loaded = false;
  bool loadFailed = false;
  // Entry k = line k + 9 of the file: a family header (column 2 is "-") or a certificate, both
  // beginning with the family character. Entry 0 holds the path.
  catalog::ListTable certifica;
  int certificaCount = 0;
  // Entry k = the details of certifica entry k: columns 1-3 requirement characters, 4-6 hours,
  // 8-90 description.
  catalog::RawWideListTable certificah;
  int certificahCount = 0;

  std::array<std::string, kGroups + 1> groupCodes{};    // 1..9: the group's family characters (columns 1-8)
  std::array<std::string, kGroups + 1> groupNames{};    // 1..9: columns 9-60 without trailing blanks
  std::array<std::string, kLegendLines + 1> legend{};   // 1..9: the first 30 characters of the line
  std::vector<int> headerLines;                         // the certifica entries that are family headers

  bool IsHeader(int line) const;
  // Column 1 of a certifica entry; 0 when there is none.
  char FamilyChar(int line) const;
  // A certifica entry from column 2 without trailing blanks (a header keeps its "-").
  std::string Label(int line) const;
  // certificah columns 4-6, as they stand.
  std::string Hours(int line) const;
  // certificah from column 8 to the end of the line.
  std::string Description(int line) const;
  // The legend texts (columns 2-29, as stored) of a certificate's requirement characters: for
  // each of columns 1, 2 and 3 of its certificah line, every legend line whose first character is
  // that one, in legend order. A blank or unknown character adds nothing.
  std::vector<std::string> RequirementTexts(int line) const;
};

// Reads certifica (list reader, width 60) and certificah (raw wide list reader) from the language
// folder (with its trailing separator), keeps the group and legend lines apart and renumbers both
// tables from their tenth line. A missing file is reported by the reader, which sets the start-up
// failure flag; the tables then stay as they were.
void LoadCertificates(catalog::Readers& readers, const std::string& languageFolder, CertificateData& data);

}  // namespace certifi
