#include "catalog/file_problems.h"

#include "catalog/cp1252.h"

namespace catalog {

QString QuoteBytes(std::string_view bytes) {
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  size_t plain = 0;  // start of the run of printable bytes not yet copied
  auto flush = [&](size_t end) {
    if (end > plain) out += FromCp1252(bytes.substr(plain, end - plain));
  };
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x20 && c != 0x7f) continue;
    flush(i);
    out += QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'));
    plain = i + 1;
  }
  flush(bytes.size());
  return out;
}

FileProblems::FileProblems(Reporter& reporter, std::string path, QString heading)
    : reporter_(reporter), path_(std::move(path)), heading_(std::move(heading)) {}

FileProblems::~FileProblems() { Report(); }

void FileProblems::Add(int line, const QString& what) {
  ++count_;
  if (static_cast<int>(shown_.size()) < kShown) shown_.push_back({line, what});
}

bool FileProblems::CheckRange(int line, const QString& field, int value, int lo, int hi, const QString& table) {
  if (value >= lo && value <= hi) return true;
  QString what = QStringLiteral("%1 %2 no está entre %3 y %4").arg(field).arg(value).arg(lo).arg(hi);
  if (!table.isEmpty()) what += QStringLiteral(" (%1)").arg(table);
  Add(line, what + QLatin1Char('.'));
  return false;
}

QString FileProblems::Text() const {
  QString text;
  if (!heading_.isEmpty()) text = heading_ + QLatin1Char('\n');
  const QString file = QString::fromStdString(path_);
  if (count_ == 1 && shown_.front().line == 0) return text + QStringLiteral("Fichero %1: %2").arg(file, shown_.front().what);
  text += count_ == 1 ? QStringLiteral("El fichero %1 tiene un error:").arg(file)
                      : QStringLiteral("El fichero %1 tiene %2 errores:").arg(file).arg(count_);
  for (const auto& p : shown_) {
    text += QLatin1Char('\n');
    if (p.line > 0) text += QStringLiteral("línea %1: ").arg(p.line);
    text += p.what;
  }
  if (count_ > static_cast<int>(shown_.size()))
    text += QStringLiteral("\n... y %1 más.").arg(count_ - static_cast<int>(shown_.size()));
  return text;
}

void FileProblems::Report() {
  if (reported_ || count_ == 0) return;
  reported_ = true;
  reporter_.Error(Text());
}

}  // namespace catalog
