#include "catalog/data_checks.h"

#include <map>

#include "catalog/text_functions.h"

namespace catalog {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

bool IsHeaderLine(const TitleFile& titles, int t) {
  const std::string& line = titles.lines[t];
  return !line.empty() && line[0] == '-';
}

}  // namespace

bool CheckLineCount(FileProblems& problems, int lines, int expected, const QString& relation) {
  if (lines == expected) return true;
  problems.Add(0, QStringLiteral("tiene %1 líneas y debe tener %2, %3.").arg(lines).arg(expected).arg(relation));
  return false;
}

void CheckBlockFile(Reporter& reporter, const std::string& path, const BlockFile& blocks, const TitleFile& titles,
                    const QString& titleFile) {
  FileProblems problems(reporter, path);
  CheckLineCount(problems, blocks.lineCount, 26 * titles.count,
                 QStringLiteral("un bloque de 26 por cada una de las %1 líneas de %2").arg(titles.count).arg(titleFile));
}

void CheckPlaceSections(Reporter& reporter, const std::string& path, const PlaceSections& sections,
                        const std::array<int, 5>& centreCounts, const TitleFile& titles) {
  FileProblems problems(reporter, path);
  const int centres = centreCounts[1] + centreCounts[2] + centreCounts[3] + centreCounts[4];
  CheckLineCount(problems, sections.lineCount, centres,
                 QStringLiteral("una por cada centro de lu1, lu2, lu3 y lu4 (%1 + %2 + %3 + %4)")
                     .arg(centreCounts[1])
                     .arg(centreCounts[2])
                     .arg(centreCounts[3])
                     .arg(centreCounts[4]));
  int line = 0;
  for (int s = 1; s <= 4; ++s) {
    const int rows = sections.counts[static_cast<size_t>(s)];
    for (int x = 1; x <= centreCounts[static_cast<size_t>(s)]; ++x) {
      ++line;
      if (x > rows || line > sections.lineCount) continue;
      const auto& row = sections.RowAt(s, x);
      for (int j = 1; j <= row[0] && j <= PlaceSections::kTitles; ++j) {
        const int t = row[static_cast<size_t>(j)];
        if (!problems.CheckRange(line, QStringLiteral("el título"), t, 1, titles.count, Q(titles.lines[0])))
          continue;
        if (IsHeaderLine(titles, t))
          problems.Add(line, QStringLiteral("el título %1 es una cabecera de familia.").arg(t));
      }
    }
  }
}

void CheckTitleRows(Reporter& reporter, const std::string& path, const TitleRows& rows, const TitleFile& titles,
                    const QString& titleFile, const std::vector<FieldRange>& ranges) {
  FileProblems problems(reporter, path);
  CheckLineCount(problems, rows.lineCount, titles.count, QStringLiteral("una por cada línea de %1").arg(titleFile));
  for (int k = 1; k <= rows.count; ++k) {
    const auto& row = rows.rows[static_cast<size_t>(k)];
    for (const auto& r : ranges)
      for (int f = r.first; f <= r.last && f < TitleRows::kFields; ++f)
        problems.CheckRange(k, QStringLiteral("el campo %1 (%2)").arg(f + 1).arg(r.what), row[static_cast<size_t>(f)], 0,
                            r.max);
  }
}

void CheckLanguageFiles(const UniversityData& u, Reporter& reporter, const std::string& folder) {
  if (u.fp.count > 0) CheckBlockFile(reporter, folder + "asignafp", u.fpSubjects, u.fp, QStringLiteral("fp"));
  if (u.families.lineCount > 0) {
    // Family k is written "1".."9" then "A".."Q", and the other files find it by that character.
    FileProblems problems(reporter, folder + "familias");
    static const char kCodes[] = "123456789ABCDEFGHIJKLMNOPQ";
    for (int k = 1; k <= FamilyTable::kFamilies && k <= u.families.lineCount; ++k)
      if (u.families.Code(k) != kCodes[k - 1])
        problems.Add(k, QStringLiteral("la familia %1 debe empezar por «%2» y empieza por «%3».")
                            .arg(k)
                            .arg(QLatin1Char(kCodes[k - 1]))
                            .arg(QuoteBytes(std::string(1, u.families.Code(k)))));
  }
  if (u.otherStudiesCount > 0 && u.otherStudiesTexts.count < u.otherStudiesCount) {
    FileProblems problems(reporter, folder + "asignaot");
    problems.Add(0, QStringLiteral("tiene %1 bloques y hace falta uno por cada una de las %2 líneas de otros.")
                        .arg(u.otherStudiesTexts.count)
                        .arg(u.otherStudiesCount));
  }
}

void CheckCommunities(const UniversityData& u, Reporter& reporter, const std::string& path) {
  FileProblems problems(reporter, path);
  for (int k = 1; k <= u.communityLineCount; ++k) {
    const std::string field = Mid(u.communities[k], 1, 2);
    const auto number = ParseInteger(field);
    if (!number) {
      problems.Add(k, QStringLiteral("las columnas 1-2 («%1») no son un número.").arg(QuoteBytes(field)));
      continue;
    }
    // A community line names its first province, a province line its community (0 for a province
    // number nobody uses).
    if (k > UniversityData::kCommunities)
      problems.CheckRange(k, QStringLiteral("la comunidad"), *number, 0, UniversityData::kCommunities);  // 0: a free number
  }
}

void CheckPlaces(const UniversityData& u, Reporter& reporter, const std::string& path) {
  FileProblems problems(reporter, path);
  for (int p = 1; p <= u.placeCount; ++p)
    problems.CheckRange(p, QStringLiteral("la comunidad"), u.places[static_cast<size_t>(p)].community, 1,
                        UniversityData::kCommunities);
}

void CheckDegreePlaces(const UniversityData& u, Reporter& reporter, const std::string& path) {
  FileProblems problems(reporter, path);
  const int n = u.degreeCount;
  const int lastPlace = std::min(u.placeCount, 255);
  for (int d = 1; d <= n; ++d) {
    const DegreePlaces& dp = u.degreePlaces[static_cast<size_t>(d)];
    if (dp.Count() != dp.MarkCount() || dp.Count() != dp.variants[0])
      problems.Add(d, QStringLiteral("el grado %1 tiene %2 universidades, %3 notas (línea %4) y %5 nombres (línea %6); "
                                     "las tres cuentas deben ser iguales.")
                          .arg(d)
                          .arg(dp.Count())
                          .arg(dp.MarkCount())
                          .arg(n + d)
                          .arg(dp.variants[0])
                          .arg(2 * n + d));
    for (int i = 1; i <= dp.Count(); ++i)
      problems.CheckRange(d, QStringLiteral("la universidad"), dp.Place(i), 1, lastPlace, QStringLiteral("líneas de lugar"));
    for (int i = 1; i <= dp.variants[0]; ++i)
      problems.CheckRange(2 * n + d, QStringLiteral("el nombre"), dp.Variant(i), 0, u.variantCount,
                          QStringLiteral("líneas de carrenue"));
  }
}

void CheckDegreeRecords(const UniversityData& u, Reporter& reporter, const std::string& path) {
  FileProblems problems(reporter, path);
  std::map<int, int> codes;  // code -> first degree
  for (int d = 1; d <= u.degreeCount; ++d) {
    const DegreeRecord& r = u.records[static_cast<size_t>(d)];
    problems.CheckRange(d, QStringLiteral("el grupo"), r.group, 0, u.groupCount, QStringLiteral("líneas de carreranb"));
    problems.CheckRange(d, QStringLiteral("el itinerario"), r.itinerary1, 1, 12);
    problems.CheckRange(d, QStringLiteral("el segundo itinerario"), r.itinerary2, 0, 12);
    for (int p : r.professions)
      problems.CheckRange(d, QStringLiteral("la profesión"), p, 0, u.columns.professionCount,
                          QStringLiteral("líneas de profesio"));
    problems.CheckRange(d, QStringLiteral("la familia"), r.family, 1, FamilyTable::kFamilies);
    if (problems.CheckRange(d, QStringLiteral("el código"), r.code, 1, 999)) {
      auto [it, fresh] = codes.emplace(r.code, d);
      if (!fresh) problems.Add(d, QStringLiteral("el código %1 es también el del grado %2.").arg(r.code).arg(it->second));
    }
    for (int s : r.subjects)
      if (s != 50)
        problems.CheckRange(d, QStringLiteral("la materia"), s, 0, u.subjectCount, QStringLiteral("líneas de materiasp"));
  }
}

void CheckGsTitleRows(const UniversityData& u, Reporter& reporter, const std::string& path) {
  if (u.fp.count == 0) return;
  CheckTitleRows(reporter, path, u.fpRows, u.fp, QStringLiteral("fp"),
                 {{0, 3, 13, QStringLiteral("grupo de itinerarios")},
                  {4, 16, u.requirementCount, QStringLiteral("requisito de reqfp")},
                  {17, 22, u.columns.professionCount, QStringLiteral("profesión de profesio")},
                  {23, 23, FamilyTable::kFamilies, QStringLiteral("familia")}});
}

void CheckDoubleDegreeHeaders(const UniversityData& u, FileProblems& problems) {
  const DoubleDegreeTable& t = u.doubles;
  if (t.count != u.placeCount)
    problems.Add(0, QStringLiteral("tiene %1 universidades y lugar %2; la universidad h de dobles es la línea h de lugar.")
                        .arg(t.count)
                        .arg(u.placeCount));
  for (int h = 1; h <= t.count && h <= u.placeCount; ++h) {
    const int c = t.universities[static_cast<size_t>(h)].community;
    if (c != u.places[static_cast<size_t>(h)].community)
      problems.Add(0, QStringLiteral("la universidad %1 (%2) es de la comunidad %3 y la línea %1 de lugar, de la %4.")
                          .arg(h)
                          .arg(QuoteBytes(TrimRight(t.universities[static_cast<size_t>(h)].name)))
                          .arg(c)
                          .arg(u.places[static_cast<size_t>(h)].community));
  }
}

}  // namespace catalog
