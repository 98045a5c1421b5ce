// The topic-file loaders on a data folder where one file is damaged and every other file is the
// shipped one, so the damage reaches every reader, down to the ones that run only after the files
// before them have loaded (title rows, place sections, double degrees, the Grado Medio tables,
// degree profiles). The first input byte picks the file (fuzz/topic_files.txt, line order); the
// rest replaces it. A bad file may be reported or rejected, never crash or write past a table.
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "catalog/data_error.h"
#include "catalog/fp_medium_data.h"
#include "catalog/questionnaire_files.h"
#include "catalog/sprite_pack.h"
#include "catalog/text_table.h"
#include "catalog/university_data.h"
#include "certifiU/certificate_data.h"
#include "itinerarios/eso_questionnaire.h"

namespace {

struct Folder {
  std::string root;                  // with a trailing slash
  std::vector<std::string> names;    // the files the first byte chooses from
  std::vector<QByteArray> shipped;   // their shipped bytes
  int damaged = -1;                  // the file the last input replaced
};

Folder& TheFolder() {
  static Folder f = [] {
    Folder folder;
    const char* tmp = std::getenv("TMPDIR");
    folder.root = std::string(tmp ? tmp : "/tmp") + "/caminal_fuzz_topic_" + std::to_string(::getpid()) + "/";
    const QString from = QStringLiteral(CAMINAL_FUZZ_DATA_DIR);
    const QString to = QString::fromStdString(folder.root);
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString file = it.next();
      const QString target = to + file.mid(from.size());
      QDir().mkpath(QFileInfo(target).absolutePath());
      QFile::remove(target);
      QFile::copy(file, target);
    }
    std::ifstream list(CAMINAL_FUZZ_LIST);
    for (std::string name; std::getline(list, name);) {
      if (name.empty()) continue;
      QFile file(to + QString::fromStdString(name));
      file.open(QIODevice::ReadOnly);
      folder.names.push_back(name);
      folder.shipped.push_back(file.readAll());
    }
    if (folder.names.empty()) std::abort();  // the list must be there, or nothing is fuzzed
    return folder;
  }();
  return f;
}

void Put(const Folder& f, int index, const char* bytes, size_t size) {
  std::ofstream(f.root + f.names[static_cast<size_t>(index)], std::ios::binary | std::ios::trunc)
      .write(bytes, static_cast<std::streamsize>(size));
}

template <typename F>
void Guarded(F&& load) {
  try {
    load();
  } catch (const catalog::DataError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  Folder& f = TheFolder();
  if (f.damaged >= 0) {
    const QByteArray& back = f.shipped[static_cast<size_t>(f.damaged)];
    Put(f, f.damaged, back.constData(), static_cast<size_t>(back.size()));
  }
  f.damaged = data[0] % static_cast<int>(f.names.size());
  Put(f, f.damaged, reinterpret_cast<const char*>(data + 1), size - 1);

  const std::string lang = f.root + "cas/";
  catalog::RecordingReporter reporter;
  bool abortStart = false;
  catalog::Readers readers(reporter, abortStart);

  catalog::TextTable texts;
  if (texts.Read(lang + "textos", reporter, abortStart)) {
    catalog::ScreenTexts screen;
    screen.Fill(texts);
  }
  auto u = std::make_unique<catalog::UniversityData>();
  Guarded([&] {
    catalog::LoadLanguageFiles(readers, lang, *u);
    catalog::LoadRootFiles(readers, f.root, *u);
  });
  // The Grado Medio tables, as the ESO screen loads them, on whatever the centre lists gave.
  auto eso = std::make_unique<itinerarios::EsoFiles>();
  auto gm = std::make_unique<catalog::FpMediumData>();
  Guarded([&] { itinerarios::LoadEsoFiles(readers, lang, f.root, u->centreCounts, *eso, *gm); });
  auto columns = std::make_unique<catalog::ColumnTables>();
  for (const auto& file : {std::pair{"fracortas", catalog::ColumnKind::ShortPhrases},
                            std::pair{"fralargas", catalog::ColumnKind::LongPhrases},
                            std::pair{"activida", catalog::ColumnKind::Activities},
                            std::pair{"profesio", catalog::ColumnKind::Professions}})
    Guarded([&] { catalog::ReadColumnFile(readers, lang + file.first, file.second, *columns); });
  auto certificates = std::make_unique<certifi::CertificateData>();
  Guarded([&] { certifi::LoadCertificates(readers, lang, *certificates); });
  // Every degree's profile section.
  if (auto profile = catalog::ReadProfileFile(f.root, "cas/"))
    for (int d = 1; d <= u->degreeCount; ++d)
      if (auto section = catalog::FindProfileSection(*profile, u->Record(d).code))
        for (const auto& line : *section) catalog::IsProfileHeading(line);

  if (f.names[static_cast<size_t>(f.damaged)] == "segdxg1.DXG") {
    catalog::SpritePack pack;
    pack.LoadFromBytes(QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)));
    for (int i = 0; i < pack.Count(); ++i) pack.At(i).Frame(0);
  }
  return 0;
}
