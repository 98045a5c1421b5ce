// Fixed-capacity tables of fixed-width single-byte texts, filled in place by the readers. The
// capacity is the limit the readers enforce (and report when a file goes past it), not an
// allocation: a table holds only the entries written so far and grows as they come, so an unread
// table costs next to nothing. Indexes outside the capacity read as the empty text and are never
// written; entries inside it that were never written read as the empty text too. Entries live in a
// deque, so a reference to one stays valid while later ones are added.
#pragma once

#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace catalog {

class FixedTextTable {
 public:
  FixedTextTable(int lastIndex, int width) : lastIndex_(lastIndex), width_(width) {}

  const std::string& operator[](int i) const {
    static const std::string empty;
    return i >= 0 && i < static_cast<int>(entries_.size()) ? entries_[static_cast<size_t>(i)] : empty;
  }
  // Stores the text cut to the entry width; an index outside the table is ignored.
  void Set(int i, std::string_view text) {
    if (!InRange(i)) return;
    // Growing a deque at its end moves no entry, so `text` may be a view of another entry.
    if (i >= static_cast<int>(entries_.size())) entries_.resize(static_cast<size_t>(i) + 1);
    entries_[static_cast<size_t>(i)].assign(text.substr(0, std::min(text.size(), static_cast<size_t>(width_))));
  }
  void Clear() {
    for (auto& e : entries_) e.clear();
  }
  bool InRange(int i) const { return i >= 0 && i <= lastIndex_; }
  int LastIndex() const { return lastIndex_; }
  int Width() const { return width_; }

 private:
  std::deque<std::string> entries_;
  int lastIndex_;
  int width_;
};

// Entries 0..1100 of 60 characters; entry 0 is the path of the file read.
struct ListTable : FixedTextTable {
  ListTable() : FixedTextTable(1100, 60) {}
};
// Entries 0..1100 of 75 characters.
struct WideListTable : FixedTextTable {
  WideListTable() : FixedTextTable(1100, 75) {}
};
// Entries 0..250 of 90 characters.
struct RawWideListTable : FixedTextTable {
  RawWideListTable() : FixedTextTable(250, 90) {}
};
// Entries 0..349 of 120 characters; entry 0 is the first line.
struct RowTable : FixedTextTable {
  RowTable() : FixedTextTable(349, 120) {}
};
// Entries 0..599 of 100 characters; entry 0 is the first line.
struct FixedTable : FixedTextTable {
  FixedTable() : FixedTextTable(599, 100) {}
};

// The scratch store of the semicolon files: lines 1..4400, any length. Each load overwrites it
// (lines past the new file's end keep the old text, as in a store of fixed size). Like the tables
// above, it grows to the lines written rather than being allocated at its capacity.
class LineStore {
 public:
  static constexpr int kCapacity = 4400;
  const std::string& operator[](int i) const {
    static const std::string empty;
    return (i >= 1 && i < static_cast<int>(lines_.size())) ? lines_[static_cast<size_t>(i)] : empty;
  }
  void Set(int i, std::string text) {
    if (i < 1 || i > kCapacity) return;
    if (i >= static_cast<int>(lines_.size())) lines_.resize(static_cast<size_t>(i) + 1);
    lines_[static_cast<size_t>(i)] = std::move(text);
  }

 private:
  std::deque<std::string> lines_;
};

}  // namespace catalog
