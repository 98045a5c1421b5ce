#include "catalog/questionnaire_files.h"

#include <algorithm>

#include "catalog/data_error.h"
#include "catalog/text_functions.h"

namespace catalog {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

[[noreturn]] void Fail(const std::string& path, int line, const QString& what) {
  throw DataError(QStringLiteral("Fichero %1, línea %2: %3").arg(Q(path)).arg(line).arg(what));
}

void ReportIgnoredLines(Reporter& reporter, const std::string& path, int capacity, int lines) {
  reporter.Error(QStringLiteral("El fichero %1 tiene %2 líneas; sólo caben %3 y las demás no se leen.")
                     .arg(Q(path))
                     .arg(lines)
                     .arg(capacity));
}

// A fixed-position number: blanks around it allowed; anything that is not a number gives 0.
// Whether the lines the line store holds are all blank.
bool NoContent(int count, const Readers& readers) {
  for (int k = 1; k <= count; ++k)
    if (!IsBlank(readers.Store()[k])) return false;
  return true;
}

int LenientNumber(const std::string& field) { return ParseInteger(field).value_or(0); }

std::string Extended(const std::string& line) { return line + std::string(22, ' '); }

}  // namespace

bool IsNoCode(const Code4& code) { return IsBlank(code); }

std::string GmQuestionnaire::StatementText(int s) const {
  if (s < 1 || s >= static_cast<int>(statements.size())) return std::string();
  return Mid(statements[static_cast<size_t>(s)], 3, 70);
}

void ReadGroupTable(Readers& readers, const std::string& path, GroupTable& table) {
  const int count = readers.ReadLineStore(path);
  if (NoContent(count, readers)) throw DataError(EmptyFileMessage(path));
  const int rows = std::min(count, GroupTable::kRows);
  if (count > GroupTable::kRows) ReportIgnoredLines(readers.reporter(), path, GroupTable::kRows, count);
  for (int k = 1; k <= rows; ++k) {
    const TArreglo pieces = SplitFields(readers.Store()[k], ';');
    const auto n = ParseInteger(pieces[0]);
    if (!n) Fail(path, k, QStringLiteral("el número de miembros no es un entero"));
    if (*n < 0) continue;
    if (*n >= GroupTable::kCells)
      Fail(path, k, QStringLiteral("%1 miembros; caben como mucho %2").arg(*n).arg(GroupTable::kCells - 1));
    if (static_cast<int>(pieces.size()) < *n + 1)
      Fail(path, k, QStringLiteral("anuncia %1 miembros y tiene %2").arg(*n).arg(pieces.size() - 1));
    for (int j = 0; j <= *n; ++j) {
      const auto value = ParseInteger(pieces[static_cast<size_t>(j)]);
      if (!value) Fail(path, k, QStringLiteral("el dato %1 no es un entero").arg(j + 1));
      if (*value > 255) Fail(path, k, QStringLiteral("el dato %1 pasa de 255").arg(j + 1));
      if (*value > 0) table.cells[k][j] = static_cast<std::uint8_t>(*value);
    }
  }
}

ShortPhrase ParseShortPhraseLine(const std::string& line) {
  const std::string s = Extended(line);
  return ShortPhrase{Mid(s, 1, 4), Mid(s, 6, 4), Mid(s, 11, 60)};
}

LongPhrase ParseLongPhraseLine(const std::string& line) {
  const std::string s = Extended(line) + std::string(20, ' ');  // codes always present
  LongPhrase phrase;
  phrase.text = Mid(s, 1, 115);
  phrase.codes = {Mid(s, 116, 4), Mid(s, 121, 4), Mid(s, 126, 4), Mid(s, 131, 4)};
  return phrase;
}

Activity ParseActivityLine(const std::string& line) {
  const std::string s = Extended(line);
  return Activity{Mid(s, 1, 4), Mid(s, 6, 60)};
}

Profession ParseProfessionLine(const std::string& line) {
  const std::string s = Extended(line) + std::string(10, ' ');
  Profession p;
  p.code1 = Mid(s, 1, 4);
  p.code2 = Mid(s, 6, 4);
  p.name = Mid(s, 11, 40);
  p.shortPhrase1 = LenientNumber(Mid(s, 51, 3));
  p.shortPhrase2 = LenientNumber(Mid(s, 54, 3));
  return p;
}

int ReadColumnFile(Readers& readers, const std::string& path, ColumnKind kind,
                   ColumnTables& tables) {
  const FileRead read = ReadDataFile(path);
  if (!read.lines)
    throw DataError(read.failure == FileFailure::Missing
                        ? QStringLiteral("No se puede abrir el fichero %1.").arg(Q(path))
                        : QStringLiteral("No se puede leer el fichero %1: no es un fichero legible.").arg(Q(path)));
  ReportCutShort(readers.reporter(), path, read);
  const auto& lines = read.lines;
  // Every column file is a list the questionnaires cannot do without.
  if (NoContent(*lines)) throw DataError(EmptyFileMessage(path));
  int capacity = 0;
  switch (kind) {
    case ColumnKind::ShortPhrases: capacity = ColumnTables::kShortPhrases; break;
    case ColumnKind::LongPhrases: capacity = ColumnTables::kLongPhrases; break;
    case ColumnKind::Activities: capacity = ColumnTables::kActivities; break;
    case ColumnKind::Professions: capacity = ColumnTables::kProfessions; break;
  }
  const int total = static_cast<int>(lines->size());
  if (total > capacity) ReportIgnoredLines(readers.reporter(), path, capacity, total);
  const int count = std::min(total, capacity);
  for (int n = 1; n <= count; ++n) {
    const std::string& line = (*lines)[static_cast<size_t>(n - 1)];
    switch (kind) {
      case ColumnKind::ShortPhrases:
        tables.shortPhrases[n] = ParseShortPhraseLine(line);
        tables.shortPhraseNumbers[n] = n;
        break;
      case ColumnKind::LongPhrases: tables.longPhrases[n] = ParseLongPhraseLine(line); break;
      case ColumnKind::Activities: tables.activities[n] = ParseActivityLine(line); break;
      case ColumnKind::Professions: tables.professions[n] = ParseProfessionLine(line); break;
    }
  }
  switch (kind) {
    case ColumnKind::ShortPhrases: tables.shortPhraseCount = count; break;
    case ColumnKind::LongPhrases: tables.longPhraseCount = count; break;
    case ColumnKind::Activities: tables.activityCount = count; break;
    case ColumnKind::Professions: tables.professionCount = count; break;
  }
  return count;
}

void SplitGmQuestionnaire(const FixedTextTable& table, int count, GmQuestionnaire& gm,
                          const std::string& path, Reporter& reporter) {
  for (int e = 1; e <= GmQuestionnaire::kAreas; ++e) gm.areas[e] = table[e];
  const int statements = std::max(0, count - GmQuestionnaire::kAreas);
  for (int s = 1; s < static_cast<int>(gm.statements.size()); ++s)
    gm.statements[static_cast<size_t>(s)] = s <= statements ? table[s + GmQuestionnaire::kAreas] : std::string();
  gm.statementCount = statements;
  gm.areaA.fill(0);
  gm.areaB.fill(0);
  if (statements > GmQuestionnaire::kStatements)
    reporter.Error(QStringLiteral("El fichero %1 tiene %2 enunciados; sólo se usan los %3 primeros.")
                       .arg(Q(path))
                       .arg(statements)
                       .arg(GmQuestionnaire::kStatements));
  for (int s = 1; s <= statements && s <= GmQuestionnaire::kStatements; ++s) {
    const std::string& line = gm.statements[static_cast<size_t>(s)];
    const char a = line.size() > 0 ? line[0] : ' ';
    const char b = line.size() > 1 ? line[1] : ' ';
    if (a < '0' || a > '9' || b < '0' || b > '9')
      Fail(path, s + GmQuestionnaire::kAreas, QStringLiteral("las áreas del enunciado no son dos cifras"));
    gm.areaA[s] = static_cast<std::uint8_t>(a - '0');
    gm.areaB[s] = static_cast<std::uint8_t>(b - '0');
  }
}

std::optional<int> LoadGmQuestionnaire(Readers& readers, const std::string& path,
                                       GmQuestionnaire& gm) {
  WideListTable table;
  const auto count = readers.ReadWideListFile(path, table, 75);
  if (!count) return std::nullopt;
  if (!readers.RequireContent(path, table, 1, *count)) return std::nullopt;
  SplitGmQuestionnaire(table, *count, gm, path, readers.reporter());
  return gm.statementCount;
}

}  // namespace catalog
