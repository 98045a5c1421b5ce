// The archive the installer carries: a ZIP appended to the installer's own executable, followed by
// a 16-byte trailer (the ZIP's length as 8 little-endian bytes, then the tag "CAMINZIP"), so the
// installer can find where the archive starts without scanning.
//
// Extraction is all-or-nothing: every entry's name and kind is checked before anything is written
// (no absolute paths, no ".." steps, no links or devices), the entries are unpacked into a staging
// folder inside the target with their CRCs checked, and only when all of them came out whole are
// they moved into place. On any failure the staging folder is removed and the target is as before.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace instalador {

inline constexpr char kTrailerTag[8] = {'C', 'A', 'M', 'I', 'N', 'Z', 'I', 'P'};
inline constexpr int kTrailerSize = 16;

// Where the appended archive lies inside `path`: its offset and length. Nothing when the file has no
// trailer or the trailer does not fit the file.
struct ArchiveSpan {
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
};
std::optional<ArchiveSpan> FindAppendedArchive(const QString& path);

// The trailer to write after a ZIP of `zipLength` bytes.
QByteArray MakeTrailer(std::uint64_t zipLength);

// Why an entry name is refused (empty when it is acceptable). Names use "/" between folders; a
// backslash counts as a separator too, so "..\x" is caught as well.
QString RefuseEntryName(const QString& name);

struct ExtractResult {
  bool ok = false;
  QString error;   // a sentence for the user, naming the entry when one is at fault
  int files = 0;   // files put in place
};

// Progress: entries done so far and their total.
using Progress = std::function<void(int done, int total)>;

// Extracts the archive found at `span` inside `archivePath` (the whole file when `span` is empty)
// into `targetFolder`, which must exist. Files already there are overwritten.
ExtractResult ExtractArchive(const QString& archivePath, std::optional<ArchiveSpan> span,
                             const QString& targetFolder, const Progress& progress = {});

}  // namespace instalador
