// Checks between the data files: the files whose lines follow another file's lines (one line per
// degree, three per degree, one block per title, one place line per centre) and the numbers that
// point into another file's table (places, name variants, titles, families, professions). Each
// check reports one message per file through FileProblems, naming the lines; the data stay as
// read. Loaders of new screens call the generic ones (title rows, blocks, place sections) for
// their own files.
#pragma once

#include <array>
#include <string>

#include "catalog/file_problems.h"
#include "catalog/university_data.h"

namespace catalog {

// A file whose lines follow another file's: `lines` must be `expected` (trailing blank lines
// aside, which the caller leaves out). `relation` says why, for the message ("una por cada línea
// de fp"). Returns whether it matched.
bool CheckLineCount(FileProblems& problems, int lines, int expected, const QString& relation);

// A block file (asignafp, asignagm, asignaba) against its title file: 26 lines per title line.
void CheckBlockFile(Reporter& reporter, const std::string& path, const BlockFile& blocks, const TitleFile& titles,
                    const QString& titleFile);

// A place file (datluggsphp, datluggmphp, datlugbasphp): one line per centre of lu1..lu4 in that
// order, and every title number a title line (not a family header) of its title file.
void CheckPlaceSections(Reporter& reporter, const std::string& path, const PlaceSections& sections,
                        const std::array<int, 5>& centreCounts, const TitleFile& titles);

// A ";" number file of titles (datfpsphp, datfpmphp, ...): one line per line of the title file.
// `ranges` gives, per field, the largest value allowed (0 = not checked; every field may be 0).
struct FieldRange {
  int first;      // first field
  int last;       // last field
  int max;        // largest value
  QString what;   // what the field is, for the message
};
void CheckTitleRows(Reporter& reporter, const std::string& path, const TitleRows& rows, const TitleFile& titles,
                    const QString& titleFile, const std::vector<FieldRange>& ranges);

// The university files, as their loading steps finish.
void CheckLanguageFiles(const UniversityData& u, Reporter& reporter, const std::string& folder);
void CheckCommunities(const UniversityData& u, Reporter& reporter, const std::string& path);
void CheckPlaces(const UniversityData& u, Reporter& reporter, const std::string& path);
void CheckDegreePlaces(const UniversityData& u, Reporter& reporter, const std::string& path);
void CheckDegreeRecords(const UniversityData& u, Reporter& reporter, const std::string& path);
void CheckGsTitleRows(const UniversityData& u, Reporter& reporter, const std::string& path);
// dobles, after reading: one university header per line of lugar.
void CheckDoubleDegreeHeaders(const UniversityData& u, FileProblems& problems);

}  // namespace catalog
