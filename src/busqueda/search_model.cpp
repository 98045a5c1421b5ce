#include "busqueda/search_model.h"

#include "catalog/text_functions.h"

namespace busqueda {

SearchModel::SearchModel(const catalog::SearchIndex& index, catalog::SearchText text)
    : index_(index), text_(std::move(text)) {}

void SearchModel::SetQuery(const std::string& query) {
  query_ = query;
  rows_.clear();
  total_ = 0;
  current_ = -1;
  for (const catalog::SearchGroup& group : index_.Find(query_)) {
    total_ += static_cast<int>(group.hits.size());
    Row heading;
    heading.heading = true;
    heading.text = text_ ? catalog::Trim(text_(catalog::SearchKindHeading(group.kind))) : std::string();
    if (group.hits.size() > kPerGroup)
      heading.text += " (" + std::to_string(kPerGroup) + " / " + std::to_string(group.hits.size()) + ")";
    rows_.push_back(std::move(heading));
    for (size_t i = 0; i < group.hits.size() && i < kPerGroup; ++i) {
      const catalog::SearchHit& hit = group.hits[i];
      Row row;
      row.text = index_.Entry(hit.entry).name;
      row.hint = index_.HintOf(hit, text_);
      row.entry = hit.entry;
      rows_.push_back(std::move(row));
    }
  }
  Move(0);
}

std::string SearchModel::Status() const {
  if (catalog::FoldForSearch(query_).empty()) return {};
  if (total_ == 0) return text_ ? catalog::Trim(text_(catalog::searchlines::kNothing)) : std::string();
  return std::to_string(total_) + " " + (text_ ? catalog::Trim(text_(catalog::searchlines::kCount)) : std::string());
}

bool SearchModel::SetCurrent(int r) {
  if (!EntryAt(r)) return false;
  current_ = r;
  return true;
}

void SearchModel::Move(int step) {
  const int n = static_cast<int>(rows_.size());
  if (current_ < 0) {
    for (int r = 0; r < n; ++r)
      if (!rows_[static_cast<size_t>(r)].heading) {
        current_ = r;
        break;
      }
    if (step <= 0 || current_ < 0) return;
  }
  const int dir = step < 0 ? -1 : 1;
  for (int left = step < 0 ? -step : step; left > 0; --left) {
    int r = current_ + dir;
    while (r >= 0 && r < n && rows_[static_cast<size_t>(r)].heading) r += dir;
    if (r < 0 || r >= n) break;
    current_ = r;
  }
}

const catalog::SearchEntry* SearchModel::EntryAt(int r) const {
  if (r < 0 || r >= static_cast<int>(rows_.size()) || rows_[static_cast<size_t>(r)].heading) return nullptr;
  return &index_.Entry(rows_[static_cast<size_t>(r)].entry);
}

std::vector<DetailLine> BasicaTitleDetail(const catalog::FpBasicData& basic, int title, const catalog::SearchText& text) {
  std::vector<DetailLine> lines;
  if (title < 1 || title > basic.fpba.count || title >= static_cast<int>(basic.asignaba.blocks.size())) return lines;
  const std::string& name = basic.fpba.lines[title];
  if (name.empty() || name[0] == '-') return lines;
  bool jobsHeading = false;
  for (int r = 1; r <= catalog::BlockFile::kRecords; ++r) {
    const std::string record = catalog::Trim(basic.asignaba.blocks[static_cast<size_t>(title)][static_cast<size_t>(r)]);
    if (record.empty()) continue;
    if (record[0] == '-') {
      lines.push_back({true, catalog::Trim(record.substr(1))});
      continue;
    }
    if (lines.empty() && !jobsHeading) {
      jobsHeading = true;
      lines.push_back({true, text ? catalog::Trim(text(199)) : std::string()});
    }
    lines.push_back({false, record});
  }
  return lines;
}

}  // namespace busqueda
