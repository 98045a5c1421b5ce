#include "catalog/readers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>

#include "catalog/data_error.h"
#include "catalog/file_problems.h"
#include "catalog/text_functions.h"

namespace catalog {

QString MissingFileMessage(const QString& path) {
  return QStringLiteral("Faltan ficheros (") + path + QStringLiteral("). Vuelva a instalar el programa");
}

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    size_t stop = end;
    if (stop > start && text[stop - 1] == '\r') --stop;
    lines.emplace_back(text, start, stop - start);
    start = end + 1;
  }
  return lines;
}

}  // namespace

FileRead ReadDataFile(const std::string& path) {
  FileRead result;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    result.failure = errno == ENOENT || errno == ENOTDIR ? FileFailure::Missing : FileFailure::ReadError;
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.failure = FileFailure::NotAFile;
    return result;
  }
  // Non-blocking, and checked again once open, in case the name was swapped for a pipe meanwhile.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    result.failure = errno == ENOENT ? FileFailure::Missing : FileFailure::ReadError;
    return result;
  }
  std::string text;
  bool ok = ::fstat(fd, &info) == 0;
  if (ok && !S_ISREG(info.st_mode)) {
    ::close(fd);
    result.failure = FileFailure::NotAFile;
    return result;
  }
  if (ok && info.st_size > 0) text.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  while (ok) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) text.append(buffer, static_cast<size_t>(got));
    else if (got == 0) break;
    else if (errno != EINTR) ok = false;
  }
  ::close(fd);
  if (!ok) {
    result.failure = FileFailure::ReadError;
    return result;
  }
  if (text.find('\0') != std::string::npos) {
    result.failure = FileFailure::Damaged;
    return result;
  }
  result.cutShort = !text.empty() && text.back() != '\n';
  result.lines = SplitLines(text);
  return result;
}

std::optional<std::vector<std::string>> ReadFileLines(const std::string& path) { return ReadDataFile(path).lines; }

QString FileFailureMessage(const std::string& path, FileFailure failure) {
  const QString p = QString::fromStdString(path);
  switch (failure) {
    case FileFailure::NotAFile: return MissingFileMessage(p + QStringLiteral(": no es un fichero"));
    case FileFailure::ReadError: return MissingFileMessage(p + QStringLiteral(": no se puede leer"));
    case FileFailure::Damaged: return MissingFileMessage(p + QStringLiteral(": está dañado, tiene bytes nulos"));
    default: return MissingFileMessage(p);
  }
}

void ReportCutShort(Reporter& reporter, const std::string& path, const FileRead& read) {
  if (!read.cutShort || !read.lines) return;
  reporter.Error(QStringLiteral("El fichero %1 termina a mitad de la línea %2 (le falta el salto de línea): "
                                "puede estar cortado.")
                     .arg(QString::fromStdString(path))
                     .arg(read.lines->size()));
}

QString EmptyFileMessage(const std::string& path) {
  return MissingFileMessage(QString::fromStdString(path) + QStringLiteral(": está vacío"));
}

bool NoContent(const std::vector<std::string>& lines) {
  return std::all_of(lines.begin(), lines.end(), [](const std::string& l) { return IsBlank(l); });
}

std::optional<std::vector<std::string>> Readers::Open(const std::string& path) {
  FileRead read = ReadDataFile(path);
  if (!read.lines) {
    reporter_.Message(FileFailureMessage(path, read.failure));
    abortStart_ = true;
  }
  ReportCutShort(reporter_, path, read);
  return std::move(read.lines);
}

bool Readers::RequireContent(const std::string& path, int count) {
  if (count > 0) return true;
  reporter_.Message(EmptyFileMessage(path));
  abortStart_ = true;
  return false;
}

bool Readers::RequireContent(const std::string& path, const FixedTextTable& table, int first, int count) {
  for (int k = first; k < first + count; ++k)
    if (!IsBlank(table[k])) return true;
  return RequireContent(path, 0);
}

void Readers::ReportOverflow(const std::string& path, int capacity, size_t lines) {
  reporter_.Error(QStringLiteral("El fichero %1 tiene %2 líneas; sólo caben %3 y las demás no se leen.")
                      .arg(QString::fromStdString(path))
                      .arg(lines)
                      .arg(capacity));
}

int Readers::StoreLines(const std::string& path, const std::vector<std::string>& lines,
                        FixedTextTable& table, int first, int capacity,
                        const std::function<std::string(const std::string&)>& fit) {
  int n = 0;
  for (const auto& line : lines) {
    if (n == capacity) {
      ReportOverflow(path, capacity, lines.size());
      break;
    }
    table.Set(first + n++, fit(line));
  }
  return n;
}

std::optional<int> Readers::ReadListFile(const std::string& path, FixedTextTable& table, int w) {
  auto lines = Open(path);
  if (!lines) return std::nullopt;
  table.Set(0, Cut(path, table.Width()));
  return StoreLines(path, *lines, table, 1, std::min(1100, table.LastIndex()),
                    [w](const std::string& line) { return FitWidth(line, w); });
}

std::optional<int> Readers::ReadWideListFile(const std::string& path, FixedTextTable& table, int w) {
  return ReadListFile(path, table, w);
}

std::optional<int> Readers::ReadRawListFile(const std::string& path, FixedTextTable& table) {
  auto lines = Open(path);
  if (!lines) return std::nullopt;
  table.Set(0, Cut(path, table.Width()));
  return StoreLines(path, *lines, table, 1, std::min(1100, table.LastIndex()),
                    [&table](const std::string& line) { return Cut(line, table.Width()); });
}

std::optional<int> Readers::ReadRawWideListFile(const std::string& path, FixedTextTable& table) {
  return ReadRawListFile(path, table);
}

std::optional<int> Readers::ReadHeaderLines(const std::string& path, FixedTextTable& table,
                                            std::vector<int>& headerLines, int w) {
  auto lines = Open(path);
  if (!lines) return std::nullopt;
  const int capacity = std::min(1100, table.LastIndex());
  int count = 0;
  for (size_t j = 0; j < lines->size(); ++j) {
    const std::string& line = (*lines)[j];
    if (line.empty() || line[0] != '-') continue;
    if (count == capacity) {
      ReportOverflow(path, capacity, lines->size());
      break;
    }
    headerLines.push_back(static_cast<int>(j) + 1);
    table.Set(++count, FitWidth(std::string_view(line).substr(1), w));
  }
  return count;
}

namespace {

// The error of the readers that do not test for their file.
DataError CannotRead(const std::string& path, FileFailure failure) {
  const QString p = QString::fromStdString(path);
  switch (failure) {
    case FileFailure::NotAFile: return DataError(QStringLiteral("No se puede abrir el fichero %1: no es un fichero.").arg(p));
    case FileFailure::ReadError: return DataError(QStringLiteral("No se puede leer el fichero %1.").arg(p));
    case FileFailure::Damaged: return DataError(QStringLiteral("El fichero %1 está dañado: tiene bytes nulos.").arg(p));
    default: return DataError(QStringLiteral("No se puede abrir el fichero %1.").arg(p));
  }
}

}  // namespace

int Readers::ReadWideRowFile(const std::string& path, FixedTextTable& table) {
  FileRead read = ReadDataFile(path);
  if (!read.lines) throw CannotRead(path, read.failure);
  ReportCutShort(reporter_, path, read);
  auto& lines = read.lines;
  return StoreLines(path, *lines, table, 0, std::min(350, table.LastIndex() + 1),
                    [](const std::string& line) { return FitWidth(line, 60); });
}

std::optional<int> Readers::ReadFixedTable(const std::string& path, FixedTextTable& table, int w) {
  auto lines = Open(path);
  if (!lines) return std::nullopt;
  return StoreLines(path, *lines, table, 0, std::min(600, table.LastIndex() + 1),
                    [w](const std::string& line) { return FitWidth(line, w); });
}

int Readers::ReadLineStore(const std::string& path) {
  FileRead read = ReadDataFile(path);
  if (!read.lines) throw CannotRead(path, read.failure);
  ReportCutShort(reporter_, path, read);
  auto& lines = read.lines;
  storeCount_ = 0;
  int n = 0;
  for (auto& line : *lines) {
    if (n == LineStore::kCapacity) {
      ReportOverflow(path, LineStore::kCapacity, lines->size());
      break;
    }
    store_.Set(++n, std::move(line));
  }
  storeCount_ = n;
  return n;
}

std::vector<int> Readers::IntegerFields(int k, const std::string& path) const {
  std::vector<int> values;
  auto pieces = SplitFields(store_[k], ';');
  // A line closed by a separator has no field after it.
  if (pieces.size() > 1 && IsBlank(pieces.back())) pieces.pop_back();
  for (const auto& piece : pieces) {
    auto v = ParseInteger(piece);
    if (!v)
      throw DataError(QStringLiteral("Fichero %1, línea %2: «%3» no es un número entero.")
                          .arg(QString::fromStdString(path))
                          .arg(k)
                          .arg(QuoteBytes(piece)));
    values.push_back(*v);
  }
  return values;
}

}  // namespace catalog
