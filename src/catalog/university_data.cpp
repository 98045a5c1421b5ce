#include "catalog/university_data.h"

#include <algorithm>

#include "catalog/data_checks.h"
#include "catalog/data_error.h"
#include "catalog/file_problems.h"
#include "catalog/questionnaire_files.h"
#include "catalog/text_functions.h"

namespace catalog {

namespace {

QString Q(const std::string& path) { return QString::fromStdString(path); }

DataError CannotOpen(const std::string& path, FileFailure failure) {
  if (failure == FileFailure::NotAFile)
    return DataError(QStringLiteral("No se puede abrir el fichero %1: no es un fichero.").arg(Q(path)));
  if (failure == FileFailure::ReadError) return DataError(QStringLiteral("No se puede leer el fichero %1.").arg(Q(path)));
  if (failure == FileFailure::Damaged) return DataError(QStringLiteral("El fichero %1 está dañado: tiene bytes nulos.").arg(Q(path)));
  return DataError(QStringLiteral("No se puede abrir el fichero %1.").arg(Q(path)));
}

// The lines of a file the reader does not test for: DataError when it cannot be read.
std::vector<std::string> MustRead(const std::string& path, Reporter* reporter = nullptr) {
  FileRead read = ReadDataFile(path);
  if (!read.lines) throw CannotOpen(path, read.failure);
  if (reporter) ReportCutShort(*reporter, path, read);
  return std::move(*read.lines);
}

DataError BadLine(const std::string& path, int line, const QString& what) {
  return DataError(QStringLiteral("Fichero %1, línea %2: %3").arg(Q(path)).arg(line).arg(what));
}

void ReportIgnored(Reporter& reporter, const std::string& path, int capacity, size_t total) {
  reporter.Error(QStringLiteral("El fichero %1 tiene %2 líneas; sólo caben %3 y las demás no se leen.")
                     .arg(Q(path))
                     .arg(total)
                     .arg(capacity));
}

// The integer of a piece, or DataError naming the file and line.
int PieceValue(const std::string& piece, const std::string& path, int line) {
  auto v = ParseInteger(piece);
  if (!v)
    throw BadLine(path, line, QStringLiteral("«%1» no es un número entero.").arg(QuoteBytes(piece)));
  return *v;
}

}  // namespace

// The files of this Part that the missing-file message guards are opened here; the message and
// the start-up failure flag go through the list reader, the one place that owns both.
namespace {

std::optional<std::vector<std::string>> OpenTested(Readers& readers, const std::string& path) {
  FileRead read = ReadDataFile(path);
  if (!read.lines) {
    readers.reporter().Message(FileFailureMessage(path, read.failure));
    readers.abortStart() = true;
  }
  ReportCutShort(readers.reporter(), path, read);
  return std::move(read.lines);
}

}  // namespace

// ------------------------------------------------------------------------------ small types

bool VariantSet::Contains(int v) const {
  for (int i = 0; i < count; ++i)
    if (variants[static_cast<size_t>(i)] == v) return true;
  return false;
}

std::string FamilyTable::Name(int k) const {
  if (k < 1 || k > kFamilies) return {};
  return TrimRight(Mid(lines[k], 2, 59));
}

char FamilyTable::Code(int k) const {
  const std::string& line = lines[k];
  return (k >= 1 && k <= kFamilies && !line.empty()) ? line[0] : ' ';
}

std::string CodeKey(int code) {
  std::string digits = std::to_string(code);
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), ' ');
  return digits;
}

std::string CutOffText(int mark) {
  if (mark == 10) return "  - ";
  std::string s = CodeKey(mark);
  s.insert(s.size() - 1, 1, ',');
  return s;
}

// ------------------------------------------------------------------------------ UniversityData

UniversityData::UniversityData()
    : subjects(kSubjects + 1),
      places(kMaxPlaces + 1),
      communityWebs(kCommunityWebs + 1),
      degreePlaces(kMaxDegrees + 1),
      variantSets(kMaxDegrees + 1),
      records(kMaxDegrees + 1),
      branchOfDegree(kMaxDegrees + 1) {}

std::string UniversityData::DegreeLabel(int d) const { return Trim(degrees[d]); }

const DegreeRecord& UniversityData::Record(int d) const {
  return records[static_cast<size_t>(d >= 1 && d <= kMaxDegrees ? d : 0)];
}

const DegreePlaces& UniversityData::PlacesOf(int d) const {
  return degreePlaces[static_cast<size_t>(d >= 1 && d <= kMaxDegrees ? d : 0)];
}

const VariantSet& UniversityData::VariantsOf(int d) const {
  return variantSets[static_cast<size_t>(d >= 1 && d <= kMaxDegrees ? d : 0)];
}

const std::string& UniversityData::VariantName(int v) const {
  static const std::string empty;
  return v >= 1 && v <= variantCount ? variants[v - 1] : empty;
}

int UniversityData::VariantAt(int d, int p) const {
  if (d < 1 || d > kMaxDegrees) return 0;
  const DegreePlaces& dp = degreePlaces[static_cast<size_t>(d)];
  for (int i = 1; i <= dp.Count(); ++i)
    if (dp.Place(i) == p) return dp.Variant(i);
  return 0;
}

const std::string& UniversityData::NameAt(int d, int p) const {
  const int v = VariantAt(d, p);
  return v != 0 ? VariantName(v) : degrees[d];
}

int UniversityData::DegreeByCode(int code) const {
  for (int d = 1; d <= degreeCount; ++d)
    if (records[static_cast<size_t>(d)].code == code) return d;
  return 0;
}

std::vector<int> UniversityData::PlacesOfCommunity(int c, int limit) const {
  std::vector<int> out;
  for (int p = 1; p <= placeCount && static_cast<int>(out.size()) < limit; ++p)
    if (places[static_cast<size_t>(p)].community == c) out.push_back(p);
  return out;
}

const Place& UniversityData::PlaceAt(int p) const {
  return places[static_cast<size_t>(p >= 1 && p <= placeCount ? p : 0)];
}

std::string UniversityData::CommunityName(int c) const {
  if (c < 1 || c > kCommunities) return {};
  return Trim(Mid(communities[c], 3, 53));
}

// ------------------------------------------------------------------------------ own readers

int ReadSubjects(Readers& readers, const std::string& path, UniversityData& u) {
  const auto lines = MustRead(path, &readers.reporter());
  if (lines.size() > static_cast<size_t>(UniversityData::kSubjects))
    ReportIgnored(readers.reporter(), path, UniversityData::kSubjects, lines.size());
  int n = 0;
  for (const auto& line : lines) {
    if (n == UniversityData::kSubjects) break;
    u.subjects[static_cast<size_t>(++n)] = Cut(line, 70);
  }
  u.subjectCount = n;
  return n;
}

int ReadPlaces(Readers& readers, const std::string& path, UniversityData& u) {
  const auto lines = MustRead(path, &readers.reporter());
  if (lines.size() > static_cast<size_t>(UniversityData::kMaxPlaces))
    ReportIgnored(readers.reporter(), path, UniversityData::kMaxPlaces, lines.size());
  int n = 0;
  for (const auto& line : lines) {
    if (n == UniversityData::kMaxPlaces) break;
    ++n;
    auto community = ParseInteger(Mid(line, 1, 2));
    if (!community)
      throw BadLine(path, n, QStringLiteral("las columnas 1-2 («%1») no son un número de comunidad.")
                                 .arg(QuoteBytes(Mid(line, 1, 2))));
    Place& place = u.places[static_cast<size_t>(n)];
    place.community = *community;
    place.name = Mid(line, 3, 35);
    place.web = TrimRight(Mid(line, 38, 100));
  }
  u.placeCount = n;
  return n;
}

int ReadCommunityWebs(Readers& readers, const std::string& path, UniversityData& u) {
  const auto lines = MustRead(path, &readers.reporter());
  if (lines.size() > static_cast<size_t>(UniversityData::kCommunityWebs))
    ReportIgnored(readers.reporter(), path, UniversityData::kCommunityWebs, lines.size());
  int n = 0;
  for (const auto& line : lines) {
    if (n == UniversityData::kCommunityWebs) break;
    u.communityWebs[static_cast<size_t>(++n)] = TrimRight(Mid(line, 15, 100));
  }
  u.communityWebCount = n;
  return n;
}

void DeriveVariantSets(UniversityData& u, Reporter& reporter, const std::string& path) {
  FileProblems problems(reporter, path);
  for (int d = 1; d <= UniversityData::kMaxDegrees; ++d) {
    VariantSet& set = u.variantSets[static_cast<size_t>(d)];
    set = VariantSet{};
    if (d > u.degreeCount) continue;
    const DegreePlaces& dp = u.degreePlaces[static_cast<size_t>(d)];
    int distinct = 0;
    for (int i = 1; i <= dp.Count(); ++i) {
      const int v = dp.Variant(i);
      if (v == 0 || set.Contains(v)) continue;
      ++distinct;
      if (set.count < VariantSet::kCapacity) set.variants[static_cast<size_t>(set.count++)] = v;
    }
    if (distinct > VariantSet::kCapacity)
      problems.Add(2 * u.degreeCount + d,
                   QStringLiteral("el grado %1 (%2) se ofrece con %3 nombres distintos; sólo caben %4 y los "
                                  "%5 últimos no se muestran.")
                       .arg(d)
                       .arg(QuoteBytes(Trim(u.degrees[d])))
                       .arg(distinct)
                       .arg(VariantSet::kCapacity)
                       .arg(distinct - VariantSet::kCapacity));
  }
}

void ReadDegreePlaces(Readers& readers, const std::string& path, UniversityData& u) {
  int lineCount = readers.ReadLineStore(path);
  const int n = u.degreeCount;
  // Three blocks of one line per degree: any other count shifts every block after the first, and
  // marks would be read as places.
  while (lineCount > 3 * n && IsBlank(readers.Store()[lineCount])) --lineCount;
  if (lineCount != 3 * n)
    throw DataError(QStringLiteral("El fichero %1 tiene %2 líneas y debe tener %3: tres por cada uno de los %4 "
                                   "grados de carreran.")
                        .arg(Q(path))
                        .arg(lineCount)
                        .arg(3 * n)
                        .arg(n));
  for (int block = 0; block < 3; ++block) {
    for (int k = 1; k <= n; ++k) {
      DegreePlaces& dp = u.degreePlaces[static_cast<size_t>(k)];
      DegreePlaces::Row& row = block == 0 ? dp.places : block == 1 ? dp.marks : dp.variants;
      row.fill(0);
      const int lineNo = block * n + k;
      const std::string& line = readers.Store()[lineNo];
      if (IsBlank(line)) continue;
      const TArreglo pieces = SplitFields(line, ';');
      const int count = PieceValue(pieces[0], path, lineNo);
      if (count < 0 || count > DegreePlaces::kMaxPlaces)
        throw BadLine(path, lineNo, QStringLiteral("la cuenta %1 no está entre 0 y %2.").arg(count).arg(DegreePlaces::kMaxPlaces));
      if (static_cast<int>(pieces.size()) <= count)
        throw BadLine(path, lineNo, QStringLiteral("anuncia %1 valores y trae %2.").arg(count).arg(pieces.size() - 1));
      row[0] = static_cast<std::uint8_t>(count);
      for (int j = 1; j <= count; ++j) {
        const int v = PieceValue(pieces[static_cast<size_t>(j)], path, lineNo);
        if (v < 0 || v > 255)
          throw BadLine(path, lineNo, QStringLiteral("el valor %1 no está entre 0 y 255.").arg(v));
        row[static_cast<size_t>(j)] = static_cast<std::uint8_t>(v);
      }
    }
  }
  CheckDegreePlaces(u, readers.reporter(), path);
  DeriveVariantSets(u, readers.reporter(), path);
}

void ReadDegreeRecords(Readers& readers, const std::string& path, UniversityData& u) {
  int lineCount = readers.ReadLineStore(path);
  while (lineCount > u.degreeCount && IsBlank(readers.Store()[lineCount])) --lineCount;
  if (lineCount != u.degreeCount)
    throw DataError(QStringLiteral("El fichero %1 tiene %2 líneas y hay %3 grados.")
                        .arg(Q(path))
                        .arg(lineCount)
                        .arg(u.degreeCount));
  for (int k = 1; k <= u.degreeCount; ++k) {
    const TArreglo pieces = SplitFields(readers.Store()[k], ';');
    if (pieces.size() < 14)
      throw BadLine(path, k, QStringLiteral("tiene %1 campos y hacen falta 14.").arg(pieces.size()));
    int f[14];
    for (int j = 0; j < 14; ++j) f[j] = PieceValue(pieces[static_cast<size_t>(j)], path, k);
    DegreeRecord& r = u.records[static_cast<size_t>(k)];
    // The branch picks the degree's list, icon and requirement texts: one outside 1-5 leaves the
    // degree out of every branch list, so it is told rather than passed over.
    if (f[0] < 1 || f[0] > 5)
      readers.reporter().Error(QStringLiteral("Fichero %1, línea %2: la rama %3 no está entre 1 y 5; el grado no "
                                              "aparecerá en ninguna rama.")
                                   .arg(Q(path))
                                   .arg(k)
                                   .arg(f[0]));
    r.branch = f[0];
    r.group = f[1];
    r.itinerary1 = f[2];
    r.itinerary2 = f[3];
    r.professions = {f[4], f[5], f[6], f[7]};
    r.family = f[8];
    r.code = f[9];
    r.subjects = {f[10], f[11], f[12], f[13]};
    u.branchOfDegree[static_cast<size_t>(k)] = r.branch;
  }
  CheckDegreeRecords(u, readers.reporter(), path);
}

bool ReadDoubleDegrees(Readers& readers, const std::string& path, UniversityData& u) {
  auto lines = OpenTested(readers, path);
  if (!lines) return false;
  DoubleDegreeTable& t = u.doubles;
  for (auto& uni : t.universities) uni = DoubleUniversity{};
  t.count = 0;
  // Every bad code is counted, and the file gets one message with the first few.
  FileProblems problems(readers.reporter(), path, QStringLiteral("ERROR en fichero de dobles"));
  int lineNo = 0;
  bool reportedFull = false;
  auto full = [&] {
    if (!reportedFull)
      problems.Add(lineNo, QStringLiteral("no caben más universidades (%1) o dobles grados de una universidad (%2); "
                                          "los que sobran no se leen.")
                               .arg(DoubleDegreeTable::kCapacity)
                               .arg(DoubleUniversity::kCapacity));
    reportedFull = true;
  };
  auto degreeOf = [&](const std::string& field, int column) {
    auto code = ParseInteger(field);
    if (!code) {
      problems.Add(lineNo, QStringLiteral("las columnas %1-%2 («%3») no son un código de grado.")
                               .arg(column)
                               .arg(column + 2)
                               .arg(QuoteBytes(field)));
      return 0;
    }
    const int d = u.DegreeByCode(*code);
    if (d == 0) problems.Add(lineNo, QStringLiteral("ningún grado tiene el código %1.").arg(*code));
    return d;
  };
  DoubleUniversity* current = nullptr;
  for (const auto& line : *lines) {
    ++lineNo;
    if (auto number = ParseInteger(Mid(line, 1, 2))) {
      if (*number < 1 || *number > 99) continue;
      if (t.count == DoubleDegreeTable::kCapacity) {
        full();
        current = nullptr;
        continue;
      }
      current = &t.universities[static_cast<size_t>(++t.count)];
      current->community = *number;
      current->name = Cut(Mid(line, 3, 35), 40);
      current->count = 0;
      continue;
    }
    if (IsBlank(line)) continue;
    if (!current) {
      problems.Add(lineNo, QStringLiteral("hay un doble grado antes de la primera universidad."));
      continue;
    }
    if (current->count == DoubleUniversity::kCapacity) {
      full();
      continue;
    }
    DoubleDegree& dd = current->degrees[static_cast<size_t>(++current->count)];
    dd.first = degreeOf(Mid(line, 5, 3), 5);
    dd.second = degreeOf(Mid(line, 8, 3), 8);
    const std::string mark = Mid(line, 11, 4);
    dd.mark = IsBlank(mark) ? " -  " : FitWidth(mark, 4);
  }
  CheckDoubleDegreeHeaders(u, problems);
  return true;
}

// ------------------------------------------------------------------------------ FP readers

bool ReadTitleFile(Readers& readers, const std::string& path, TitleFile& file) {
  auto n = readers.ReadListFile(path, file.lines, 60);
  if (!n) return false;
  file.count = *n;
  file.headerLines.clear();
  auto h = readers.ReadHeaderLines(path, file.headerNames, file.headerLines, 60);
  file.headerCount = h.value_or(0);
  file.headerLines.push_back(file.count + 1);
  file.secondSection = file.thirdSection = 0;
  for (int k = 1; k <= file.count; ++k) {
    const std::string& line = file.lines[k];
    if (line.size() < 2) continue;
    if (line[1] == '|' && file.secondSection == 0) file.secondSection = k;
    if (line[1] == '!' && file.thirdSection == 0) file.thirdSection = k;
  }
  file.headersBeforeSecond = 0;
  for (int i = 0; i < file.headerCount; ++i) {
    if (file.secondSection != 0 && file.headerLines[static_cast<size_t>(i)] >= file.secondSection) break;
    ++file.headersBeforeSecond;
  }
  return true;
}

bool ReadBlockFile(Readers& readers, const std::string& path, BlockFile& file) {
  auto lines = OpenTested(readers, path);
  if (!lines) return false;
  if (lines->size() > static_cast<size_t>(BlockFile::kLines)) ReportIgnored(readers.reporter(), path, BlockFile::kLines, lines->size());
  const int total = std::min(static_cast<int>(lines->size()), BlockFile::kLines);
  file.lineCount = static_cast<int>(lines->size());
  file.count = 0;
  for (int j = 0; j < total; ++j) {
    if (j % 26 == 0) {
      if (file.count == BlockFile::kBlocks) break;
      ++file.count;
      file.blocks[static_cast<size_t>(file.count)].fill(std::string());
      continue;
    }
    file.blocks[static_cast<size_t>(file.count)][static_cast<size_t>(j % 26)] = FitWidth((*lines)[static_cast<size_t>(j)], 60);
  }
  return true;
}

bool ReadOtherStudiesFile(Readers& readers, const std::string& path, OtherStudiesFile& file) {
  auto lines = OpenTested(readers, path);
  if (!lines) return false;
  if (lines->size() > static_cast<size_t>(OtherStudiesFile::kLines))
    ReportIgnored(readers.reporter(), path, OtherStudiesFile::kLines, lines->size());
  const int total = std::min(static_cast<int>(lines->size()), OtherStudiesFile::kLines);
  file.count = 0;
  for (int j = 0; j < total; ++j) {
    if (j % 51 == 0) {
      if (file.count == OtherStudiesFile::kBlocks) break;
      ++file.count;
      file.blocks[static_cast<size_t>(file.count)].fill(std::string());
      continue;
    }
    file.blocks[static_cast<size_t>(file.count)][static_cast<size_t>(j % 51)] = Cut((*lines)[static_cast<size_t>(j)], 60);
  }
  return true;
}

bool ReadActivities(Readers& readers, const std::string& path, ActivityTable& table) {
  auto n = readers.ReadRawListFile(path, table.names);
  if (!n) return false;
  table.count = *n;
  for (int a = 1; a <= table.count; ++a) {
    const std::string line = table.names[a];
    table.codes.Set(a, FitWidth(Mid(line, 1, 4), 4));
    table.names.Set(a, Mid(line, 6, 55));
  }
  return true;
}

bool ReadTitleRows(Readers& readers, const std::string& path, TitleRows& rows, int fields) {
  auto lines = OpenTested(readers, path);
  if (!lines) return false;
  if (lines->size() > static_cast<size_t>(TitleRows::kRows)) ReportIgnored(readers.reporter(), path, TitleRows::kRows, lines->size());
  rows.count = std::min(static_cast<int>(lines->size()), TitleRows::kRows);
  rows.lineCount = static_cast<int>(lines->size());
  fields = std::clamp(fields, 0, TitleRows::kFields);
  for (int k = 1; k <= rows.count; ++k) {
    auto& row = rows.rows[static_cast<size_t>(k)];
    row.fill(0);
    const TArreglo pieces = SplitFields((*lines)[static_cast<size_t>(k - 1)], ';');
    for (int j = 0; j < fields && j < static_cast<int>(pieces.size()); ++j) {
      if (j == static_cast<int>(pieces.size()) - 1 && IsBlank(pieces[static_cast<size_t>(j)])) break;
      row[static_cast<size_t>(j)] = PieceValue(pieces[static_cast<size_t>(j)], path, k);
    }
  }
  return true;
}

bool ReadPlaceSections(Readers& readers, const std::string& path, const std::array<int, 5>& sectionLines,
                       PlaceSections& sections) {
  auto lines = OpenTested(readers, path);
  if (!lines) return false;
  sections.lineCount = static_cast<int>(lines->size());
  size_t next = 0;
  for (int s = 1; s <= 4; ++s) {
    auto& rows = sections.sections[static_cast<size_t>(s)];
    const int n = std::min(sectionLines[static_cast<size_t>(s)], PlaceSections::kRows);
    sections.counts[static_cast<size_t>(s)] = n;
    rows.assign(static_cast<size_t>(std::max(n, 0)) + 1, PlaceSections::Row{});
    for (int x = 1; x <= sectionLines[static_cast<size_t>(s)]; ++x, ++next) {
      if (x > n) continue;
      auto& row = rows[static_cast<size_t>(x)];
      row.fill(0);
      if (next >= lines->size()) continue;
      const std::string& line = (*lines)[next];
      if (IsBlank(line)) continue;
      const TArreglo pieces = SplitFields(line, ';');
      const int lineNo = static_cast<int>(next) + 1;
      const int announced = PieceValue(pieces[0], path, lineNo);
      if (announced < 0) throw BadLine(path, lineNo, QStringLiteral("la cuenta %1 es negativa.").arg(announced));
      const int count = std::min(announced, PlaceSections::kTitles);
      if (announced > count)
        readers.reporter().Error(QStringLiteral("Fichero %1, línea %2: anuncia %3 títulos; sólo caben %4 y los "
                                                "demás no se leen.")
                                     .arg(Q(path))
                                     .arg(lineNo)
                                     .arg(announced)
                                     .arg(PlaceSections::kTitles));
      if (static_cast<int>(pieces.size()) <= count)
        throw BadLine(path, lineNo, QStringLiteral("anuncia %1 títulos y trae %2.").arg(count).arg(pieces.size() - 1));
      row[0] = count;
      for (int j = 1; j <= count; ++j) row[static_cast<size_t>(j)] = PieceValue(pieces[static_cast<size_t>(j)], path, lineNo);
    }
  }
  return true;
}

// ------------------------------------------------------------------------------ loading order

void LoadLanguageFiles(Readers& readers, const std::string& folder, UniversityData& u) {
  // Files without which the screens have nothing to show: read but empty counts as missing.
  auto require = [&](const char* name, int count) { readers.RequireContent(folder + name, count); };
  require("materiasp", ReadSubjects(readers, folder + "materiasp", u));           // 1
  if (auto n = readers.ReadListFile(folder + "carreran", u.degrees, 60)) {        // 2
    u.degreeCount = *n;
    if (u.degreeCount > UniversityData::kMaxDegrees) {
      ReportIgnored(readers.reporter(), folder + "carreran", UniversityData::kMaxDegrees, static_cast<size_t>(*n));
      u.degreeCount = UniversityData::kMaxDegrees;
    }
    readers.RequireContent(folder + "carreran", u.degrees, 1, u.degreeCount);
  }
  u.variantCount = readers.ReadWideRowFile(folder + "carrenue", u.variants);      // 3
  if (auto n = readers.ReadListFile(folder + "carreranb", u.groups, 60)) {        // 4
    u.groupCount = *n;
    readers.RequireContent(folder + "carreranb", u.groups, 1, *n);
  }
  if (auto n = readers.ReadListFile(folder + "otros", u.otherStudies, 55)) u.otherStudiesCount = *n;  // 5
  if (auto n = readers.ReadListFile(folder + "itinerar", u.itineraries, 60)) {    // 6
    u.itineraryCount = 12;
    u.itineraryLineCount = *n;
    if (*n < 12)
      readers.reporter().Error(QStringLiteral("El fichero %1 tiene %2 líneas y hacen falta 12 itinerarios.")
                                   .arg(Q(folder + "itinerar"))
                                   .arg(*n));
  }
  if (ReadTitleFile(readers, folder + "fp", u.fp))                                 // 7-8
    readers.RequireContent(folder + "fp", u.fp.lines, 1, u.fp.count);
  if (auto n = readers.ReadListFile(folder + "reqfp", u.requirements, 55)) u.requirementCount = *n;  // 9
  ReadBlockFile(readers, folder + "asignafp", u.fpSubjects);                       // 10
  ReadOtherStudiesFile(readers, folder + "asignaot", u.otherStudiesTexts);         // 11
  if (ReadActivities(readers, folder + "activida", u.activities))                  // 12
    readers.RequireContent(folder + "activida", u.activities.count);
  if (auto n = readers.ReadRawListFile(folder + "familias", u.families.lines)) {   // 13
    u.families.lineCount = *n;
    u.families.count = FamilyTable::kFamilies;
    if (*n < FamilyTable::kFamilies)
      readers.reporter().Error(QStringLiteral("El fichero %1 tiene %2 líneas y hacen falta las %3 familias.")
                                   .arg(Q(folder + "familias"))
                                   .arg(*n)
                                   .arg(FamilyTable::kFamilies));
  }
  require("profesio", ReadColumnFile(readers, folder + "profesio", ColumnKind::Professions, u.columns));
  CheckLanguageFiles(u, readers.reporter(), folder);
}

void LoadRootFiles(Readers& readers, const std::string& root, UniversityData& u) {
  if (auto n = readers.ReadListFile(root + "comunida", u.communities, 55)) {       // 14
    u.communityLineCount = *n;
    if (*n < UniversityData::kCommunities)
      readers.reporter().Error(QStringLiteral("El fichero %1 tiene %2 líneas y hacen falta las %3 comunidades.")
                                   .arg(Q(root + "comunida"))
                                   .arg(*n)
                                   .arg(UniversityData::kCommunities));
    else
      CheckCommunities(u, readers.reporter(), root + "comunida");
  }
  if (readers.RequireContent(root + "lugar", ReadPlaces(readers, root + "lugar", u)))  // 15
    CheckPlaces(u, readers.reporter(), root + "lugar");
  ReadCommunityWebs(readers, root + "comuint", u);                                 // 16
  for (int s = 1; s <= 4; ++s) {                                                   // 17-20
    const std::string name = "lu" + std::to_string(s);
    if (auto n = readers.ReadListFile(root + name, u.centres[static_cast<size_t>(s)], 60)) u.centreCounts[static_cast<size_t>(s)] = *n;
  }
  ReadGroupTable(readers, root + "cuestiocua", u.qualityGroups);                   // 21
  ReadGroupTable(readers, root + "cuestioint", u.interestGroups);                  // 22
  ReadGroupTable(readers, root + "cuestioESO", u.esoGroups);                       // 23
  ReadDegreePlaces(readers, root + "datcarnphp", u);                               // 24
  ReadDegreeRecords(readers, root + "datgradosphp", u);                            // 25
  if (ReadTitleRows(readers, root + "datfpsphp", u.fpRows, TitleRows::kFields))    // 26
    CheckGsTitleRows(u, readers.reporter(), root + "datfpsphp");
  if (ReadPlaceSections(readers, root + "datluggsphp", u.centreCounts, u.fpPlaces))  // 27
    CheckPlaceSections(readers.reporter(), root + "datluggsphp", u.fpPlaces, u.centreCounts, u.fp);
  ReadDoubleDegrees(readers, root + "dobles", u);                                  // 28
}

// ------------------------------------------------------------------------------ grados.txt

std::optional<std::vector<std::string>> ReadProfileFile(const std::string& root, const std::string& languageFolder) {
  if (auto lines = ReadFileLines(root + languageFolder + "grados.txt")) return lines;
  return ReadFileLines(root + "grados.txt");
}

std::optional<std::vector<std::string>> FindProfileSection(const std::vector<std::string>& lines, int code) {
  const std::string marker = "<<" + CodeKey(code);
  const size_t total = lines.size();
  size_t m = 0;
  while (m < total && lines[m].find(marker) == std::string::npos) ++m;
  if (m == total) return std::nullopt;
  size_t close = m + 3;
  while (close < total && lines[close].find("<<") == std::string::npos) ++close;
  if (close >= total) return std::nullopt;
  std::vector<std::string> text;
  for (size_t j = m + 2; j < close; ++j)
    if (lines[j].rfind("<<", 0) != 0) text.push_back(lines[j]);
  return text;
}

bool IsProfileHeading(std::string_view line) {
  // The headings as the files write them, in Windows-1252; the last three are the Basque ones,
  // so that the Basque profiles need not borrow the Castilian headings.
  static const char* const kHeadings[] = {
      "salidas profesionales", "qu\xe9 estudiar\xe9", "plan de estudios", "perfil del alumno", "perfil",
      "sortides professionals", "asignaturas", "sa\xed" "das profesionais", "pla d'estudis", "perfil",
      "ikasketa-plana", "profila", "irteera profesionalak"};
  const std::string key = LowerCase(Trim(line));
  for (const char* h : kHeadings)
    if (key == h) return true;
  return false;
}

}  // namespace catalog
