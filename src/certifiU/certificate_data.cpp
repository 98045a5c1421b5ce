/*
 * Splits the certificate tables after reading. The first nine lines of certifica become group
 * codes and names, and the first nine of certificah become legend lines. Both tables are then
 * shifted so that entry 1 is the first header or certificate line. The accessors take those
 * renumbered entry numbers, check them against certificaCount or certificahCount, and cut fixed
 * columns out of the stored lines, so they find no entry until LoadCertificates has set the
 * counts. headerLines lists the header entries found after renumbering.
 */
#include "certifiU/certificate_data.h"

#include "catalog/text_functions.h"

namespace certifi {

using catalog::Mid;
using catalog::TrimRight;

// A family header has '-' as its second character; an entry shorter than two characters is never
// one.
bool CertificateData::IsHeader(int line) const {
  const std::string& text = certifica[line];
  return line >= 1 && line <= certificaCount && text.size() >= 2 && text[1] == '-';
}

char CertificateData::FamilyChar(int line) const {
  if (line < 1 || line > certificaCount || certifica[line].empty()) return 0;
  return certifica[line][0];
}

std::string CertificateData::Label(int line) const {
  if (line < 1 || line > certificaCount) return {};
  // Mid(…, 2, 59) takes columns 2 to 60, the same width the list reader was given.
  return TrimRight(Mid(certifica[line], 2, 59));
}

std::string CertificateData::Hours(int line) const {
  if (line < 1 || line > certificahCount) return {};
  return Mid(certificah[line], 4, 3);
}

std::string CertificateData::Description(int line) const {
  if (line < 1 || line > certificahCount) return {};
  return Mid(certificah[line], 8, 83);
}

std::vector<std::string> CertificateData::RequirementTexts(int line) const {
  std::vector<std::string> texts;
  if (line < 1 || line > certificahCount) return texts;
  const std::string& detail = certificah[line];
  for (size_t column = 0; column < 3 && column < detail.size(); ++column) {
    const char c = detail[column];
    if (c == ' ') continue;
    for (int k = 1; k <= kLegendLines; ++k)
      if (!legend[static_cast<size_t>(k)].empty() && legend[static_cast<size_t>(k)][0] == c)
        texts.push_back(Mid(legend[static_cast<size_t>(k)], 2, 28));
  }
  return texts;
}

namespace {

// Moves entries first + 1.. down to 1.. and empties the entries left behind.
int DropLeadingLines(catalog::FixedTextTable& table, int count, int dropped) {
  // Example: count 25 with 9 dropped keeps 16; entry 1 takes old entry 10, entry 16 takes old
  // entry 25, and entries 17-25 are emptied. With count 9 or less, kept is 0 and every entry is
  // emptied.
  const int kept = count > dropped ? count - dropped : 0;
  for (int k = 1; k <= kept; ++k) table.Set(k, table[k + dropped]);
  for (int k = kept + 1; k <= count; ++k) table.Set(k, "");
  return kept;
}

}  // namespace

void LoadCertificates(catalog::Readers& readers, const std::string& languageFolder, CertificateData& data) {
  // Both files are read before either result is tested, so each reader reports its own missing
  // file.
  const auto groups = readers.ReadListFile(languageFolder + "certifica", data.certifica, 60);
  const auto details = readers.ReadRawWideListFile(languageFolder + "certificah", data.certificah);
  if (!groups || !details) return;
  // On a failed content check the function returns before the group and legend lines are split
  // off, so the tables keep their file numbering and the counts are unchanged.
  if (!readers.RequireContent(languageFolder + "certifica", data.certifica, 1, *groups) ||
      !readers.RequireContent(languageFolder + "certificah", data.certificah, 1, *details))
    return;

  for (int g = 1; g <= kGroups; ++g) {
    // Groups beyond the file's line count get an empty code and name.
    const std::string& line = g <= *groups ? data.certifica[g] : std::string();
    data.groupCodes[static_cast<size_t>(g)] = Mid(line, 1, 8);
    data.groupNames[static_cast<size_t>(g)] = TrimRight(Mid(line, 9, 52));
  }
  for (int k = 1; k <= kLegendLines; ++k)
    data.legend[static_cast<size_t>(k)] = k <= *details ? Mid(data.certificah[k], 1, 30) : std::string();

  // Renumbering has to come after the group and legend copies, because it overwrites entries 1-9.
  data.certificaCount = DropLeadingLines(data.certifica, *groups, kGroups);
  data.certificahCount = DropLeadingLines(data.certificah, *details, kLegendLines);

  // Cleared first, so a repeated load does not list headers twice.
  data.headerLines.clear();
  for (int k = 1; k <= data.certificaCount; ++k)
    if (data.IsHeader(k)) data.headerLines.push_back(k);
}

}  // namespace certifi
