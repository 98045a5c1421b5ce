#include "catalog/data_notes.h"
#include "certifiU/certificate_browser.h"

#include <algorithm>

#include "catalog/sheet_layout.h"
#include "catalog/text_functions.h"

namespace certifi {

using catalog::Trim;
using catalog::TrimRight;

int GroupIcon(int row) {
  static constexpr int kIcons[kGroups] = {1, 2, 9, 8, 19, 5, 0, 12, 18};
  return row >= 0 && row < kGroups ? kIcons[row] : kIcons[0];
}

CertificateBrowser::CertificateBrowser(const CertificateData& data, int& helpStep)
    : HelpStep(helpStep), data_(data) {}

std::vector<std::string> CertificateBrowser::GroupRows() const {
  std::vector<std::string> rows;
  for (int g = 1; g <= kGroups; ++g) rows.push_back(data_.groupNames[static_cast<size_t>(g)]);
  return rows;
}

std::vector<std::string> CertificateBrowser::TitleRows() const {
  std::vector<std::string> rows;
  for (int line : FamilyLines) rows.push_back(data_.Label(line));
  return rows;
}

std::vector<std::string> CertificateBrowser::CertificateRows() const {
  std::vector<std::string> rows;
  for (int line : CertificateLines) rows.push_back(data_.Label(line));
  return rows;
}

void CertificateBrowser::Activate(int panel0Width, int panel1Width, int panel2Width) {
  views.PanelSelTit0 = true;
  captions.tit1 = panel0Width;
  captions.tit2 = panel1Width;
  captions.tit3 = panel2Width + 250;
}

bool CertificateBrowser::GroupHover(int row) {
  if (GroupLocked || row < 0 || row >= kGroups || row == groupRow) return false;
  groupRow = row;
  HoverGroup = row;
  return true;
}

void CertificateBrowser::GroupMouseUp(int row) {
  if (row < 0 || row >= kGroups) return;
  ChosenGroup = row + 1;
  groupRow = row;
  GroupLocked = false;
  HoverTitle = -1;
  const std::string& codes = data_.groupCodes[static_cast<size_t>(ChosenGroup)];
  FamilyLines.clear();
  for (int line : data_.headerLines) {
    const char family = data_.FamilyChar(line);
    if (family != ' ' && codes.find(family) != std::string::npos) FamilyLines.push_back(line);
  }
  titleRow = -1;
  views.ListSelFp = false;
  views.PanelSelTit0 = false;
  views.PanelSelTit1 = true;
  views.ListTitFP = true;
  CertificateLines.clear();
  certificateRow = -1;
}

bool CertificateBrowser::TitleHover(int row) {
  if (GroupLocked) return false;
  if (row < 0 || row >= static_cast<int>(FamilyLines.size()) || row == HoverTitle) return false;
  views.ListFPExpli = true;
  views.PanelSelTit2 = true;
  titleRow = row;
  HoverTitle = row;
  const char family = data_.FamilyChar(FamilyLines[static_cast<size_t>(row)]);
  CertificateLines.clear();
  for (int line = 1; line <= data_.certificaCount; ++line)
    if (data_.FamilyChar(line) == family && !data_.IsHeader(line)) CertificateLines.push_back(line);
  certificateRow = -1;
  return true;
}

void CertificateBrowser::TitleMouseUp(int row) {
  if (row < 0 || row >= static_cast<int>(FamilyLines.size())) return;
  GroupLocked = !GroupLocked;
  views.BotImprimir = true;
  views.BotInternet = true;
  titleRow = row;
}

void CertificateBrowser::CertificateMouseUp(int row) {
  if (row < 0 || row >= static_cast<int>(CertificateLines.size())) return;
  GroupLocked = false;
  ChosenCertificate = row + 1;
  certificateRow = row;
  const int line = CertificateLines[static_cast<size_t>(row)];
  details.title = data_.Label(line);
  details.requirements.clear();
  for (const std::string& text : data_.RequirementTexts(line)) details.requirements += TrimRight(text) + "\n";
  details.hours = data_.Hours(line);
  details.description = TrimRight(data_.Description(line));
  views.BotImprimir = true;
  views.BotInternet = true;
  views.PanelResul = true;
}

CertificateBrowser::BackResult CertificateBrowser::BackClick() {
  views.PanelSelTit1 = false;
  views.PanelSelTit2 = false;
  views.ListTitFP = false;
  views.ListFPExpli = false;
  views.BotImprimir = false;
  views.BotInternet = false;
  if (!views.ListSelFp) {
    views.ListSelFp = true;
    views.PanelSelTit0 = true;
    return BackResult::Groups;
  }
  views.PanelResul = false;
  return BackResult::Leave;
}

HelpTick CertificateBrowser::HelpTimerTick() {
  HelpTick tick;
  ++HelpStep;
  if (HelpStep > kHelpLastStep) {
    HelpStep = 0;
    tick.stop = true;
    return tick;
  }
  if (HelpStep >= 1 && HelpStep <= kHelpLabels) {
    tick.label = HelpStep;
    tick.textLine = kFirstHelpLine + HelpStep - 1;
  }
  if (HelpStep >= 1 && HelpStep <= kHelpFrames) tick.girlFrame = HelpStep - 1;
  return tick;
}

bool CertificateBrowser::SlideTick() {
  if (views.PanelSelTit0 && captions.tit1 > 30) captions.tit1 -= 4;
  if (views.PanelSelTit1 && captions.tit2 > 50) captions.tit2 -= 4;
  if (views.PanelSelTit2) {
    captions.tit3 -= 4;
    if (captions.tit3 <= 80) return false;
  }
  return true;
}

Sheet CertificateBrowser::BuildSheet(const LineText& text) const {
  Sheet sheet;
  if (HoverTitle < 0 || HoverTitle >= static_cast<int>(FamilyLines.size())) return sheet;
  // Room for every certificate as long as the print buffer and the bold list hold it.
  const size_t lastEntry = catalog::PrintLines::kLastEntry;
  const size_t boldRoom = catalog::BoldLines::kCapacity;
  auto add = [&sheet](const std::string& line, bool bold) {
    sheet.lines.push_back(line);
    if (bold) sheet.bold.push_back(static_cast<int>(sheet.lines.size()));
  };

  sheet.title = text(kSheetTitle);
  add(text(kSheetFamily) + ":", false);
  add(data_.Label(FamilyLines[static_cast<size_t>(HoverTitle)]), true);
  add("", false);

  for (int line : CertificateLines) {
    std::vector<std::string> block;
    block.push_back(data_.Label(line));
    for (const std::string& part : WrapText(TrimRight(data_.Description(line)), kSheetDescriptionWidth))
      block.push_back(part);
    block.push_back(text(kCaptionRequirements));
    std::vector<std::string> requirements = data_.RequirementTexts(line);
    if (requirements.size() > kSheetRequirements) requirements.resize(kSheetRequirements);
    for (const std::string& r : requirements) block.push_back(std::string(kSheetIndent, ' ') + TrimRight(r));
    block.push_back(text(kCaptionHours) + ": " + Trim(data_.Hours(line)));
    block.push_back("");
    if (sheet.lines.size() + block.size() + 1 > lastEntry || sheet.bold.size() + 1 > boldRoom) break;
    add(block.front(), true);
    for (size_t i = 1; i < block.size(); ++i) add(block[i], false);
  }
  // The hours are approximate: the sheet says so under the last certificate.
  add(text(catalog::kHoursNote), false);
  return sheet;
}

std::vector<std::string> WrapText(const std::string& text, int width) {
  std::vector<std::string> lines;
  if (width <= 0) return lines;
  const size_t w = static_cast<size_t>(width);
  std::string rest = Trim(text);
  while (rest.size() > w) {
    size_t cut = rest.rfind(' ', w);
    if (cut == std::string::npos || cut == 0) {
      lines.push_back(rest.substr(0, w));
      rest = Trim(rest.substr(w));
      continue;
    }
    lines.push_back(TrimRight(rest.substr(0, cut)));
    rest = Trim(rest.substr(cut + 1));
  }
  if (!rest.empty()) lines.push_back(rest);
  return lines;
}

}  // namespace certifi
