// A copy of the shipped data folder with one file damaged at a time — deleted, emptied, cut in the
// middle of a line, flooded with junk lines, its digits turned to letters, NUL and 0xFF bytes put
// in, a folder in its place — loaded the way the screens load it at start-up. Every case must be
// told to the user naming the file (or start with the data right); no case may pass in silence.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <iostream>
#include <set>

#include "catalog/data_error.h"
#include "catalog/questionnaire_files.h"
#include "catalog/settings.h"
#include "certifiU/certificate_data.h"
#include "itinerarios/eso_questionnaire.h"
#include "principal/shared_data.h"
#include "support/temp_files.h"

namespace {

QByteArray CutMidLine(const QByteArray& b) {
  int at = b.size() / 2;
  while (at > 0 && at < b.size() && (b[at - 1] == '\n' || b[at] == '\n')) ++at;  // inside a line
  return b.left(at);
}
QByteArray Flood(const QByteArray& b) {
  QByteArray junk = b;
  for (int i = 0; i < 5000; ++i) junk += "zz;junk line " + QByteArray::number(i) + " ##\n";
  return junk;
}
QByteArray DigitsToLetters(const QByteArray& b) {
  QByteArray out = b;
  for (char& c : out)
    if (c >= '0' && c <= '9') c = static_cast<char>('a' + (c - '0'));
  return out;
}
QByteArray NulAndFf(const QByteArray& b) {
  QByteArray out = b;
  out.insert(std::min<qsizetype>(3, out.size()), QByteArray("\0\xff", 2));
  return out;
}

enum class Damage { Deleted, Emptied, CutMidLine, Flooded, DigitsToLetters, NulAndFf, Folder };
const char* Name(Damage d) {
  switch (d) {
    case Damage::Deleted: return "deleted";
    case Damage::Emptied: return "emptied";
    case Damage::CutMidLine: return "cut mid-line";
    case Damage::Flooded: return "5,000 junk lines";
    case Damage::DigitsToLetters: return "digits to letters";
    case Damage::NulAndFf: return "NUL and 0xFF";
    case Damage::Folder: return "a folder";
  }
  return "";
}

// A representative set: the text table, list files, fixed-column files, semicolon files, files that
// follow other files, and files of each screen that loads at start-up.
const char* const kFiles[] = {
    "cas/textos",  "cas/carreran", "cas/carrenue",  "cas/materiasp", "cas/fp",       "cas/familias",
    "cas/profesio", "cas/fp2",     "cas/asignagm",  "cas/cuesgm",    "cas/cuestion", "cas/certifica",
    "cas/fracortas", "cas/informa_l", "comunida",   "lugar",         "lu2",          "datcarnphp",
    "datgradosphp", "datfpsphp",   "datluggsphp",   "datluggmphp",   "datfpmphp",    "dobles",
    "cuestioESO"};

struct Outcome {
  bool abort = false;
  QStringList said;  // messages, errors and loading errors, in order
};

// Start-up and the loading each screen does when it is created, in the same order.
Outcome Load(const QString& exe, const QString& settings) {
  catalog::RecordingReporter reporter;
  auto data = std::make_unique<SharedData>(reporter);
  const catalog::SettingsStore store(settings);
  InitSharedData(*data, CommandLine{QStringLiteral("N"), {}}, exe, store);
  auto guarded = [&](const std::function<void()>& load) {
    if (data->abortStart) return;
    try {
      load();
    } catch (const catalog::DataError& e) {
      reporter.Error(e.message());
    }
  };
  const std::string lang = data->dataRoot + data->languageFolder;
  guarded([&] {
    catalog::LoadLanguageFiles(data->readers, lang, data->university);
    if (!data->abortStart) catalog::LoadRootFiles(data->readers, data->dataRoot, data->university);
  });
  guarded([&] {
    catalog::ListTable table;
    data->readers.ReadListFile(lang + "cualidad", table, 60);
    data->readers.ReadListFile(lang + "interes", table, 60);
  });
  auto eso = std::make_unique<itinerarios::EsoFiles>();
  guarded([&] {
    itinerarios::LoadEsoFiles(data->readers, lang, data->dataRoot, data->university.centreCounts, *eso, data->fpMedium);
  });
  guarded([&] { certifi::LoadCertificates(data->readers, lang, data->certificates); });
  auto columns = std::make_unique<catalog::ColumnTables>();
  guarded([&] {
    catalog::ReadColumnFile(data->readers, lang + "fracortas", catalog::ColumnKind::ShortPhrases, *columns);
    catalog::ReadColumnFile(data->readers, lang + "fralargas", catalog::ColumnKind::LongPhrases, *columns);
  });
  Outcome out;
  out.abort = data->abortStart;
  out.said = reporter.messages + reporter.errors;
  return out;
}

class DamagedData : public ::testing::TestWithParam<Damage> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CopyTree(QStringLiteral(CAMINAL_DATA_DIR), Root()));
  }
  QString Root() const { return exe.path() + QStringLiteral("/caminal18_19/"); }
  QString Settings() const { return exe.path() + QStringLiteral("/settings.ini"); }

  QTemporaryDir exe;
};

}  // namespace

TEST(DamagedDataBaseline, TheShippedCopyLoadsWithoutAWord) {
  QTemporaryDir exe;
  ASSERT_TRUE(CopyTree(QStringLiteral(CAMINAL_DATA_DIR), exe.path() + QStringLiteral("/caminal18_19/")));
  const Outcome o = Load(exe.path(), exe.path() + QStringLiteral("/settings.ini"));
  EXPECT_FALSE(o.abort);
  EXPECT_TRUE(o.said.isEmpty()) << o.said.join(QLatin1Char('\n')).toStdString();
}

TEST_P(DamagedData, EveryDamageIsToldNamingTheFile) {
  const Damage damage = GetParam();
  const bool printTable = qEnvironmentVariableIsSet("CAMINAL_PRINT_DAMAGE_TABLE");
  // Free text shows as written: letters for digits there cannot be told from the real thing.
  const std::set<std::string> freeText = {"cas/textos", "cas/carreran", "cas/carrenue", "cas/materiasp", "cas/fp",
                                          "cas/profesio", "cas/fp2", "cas/asignagm", "cas/cuestion", "cas/certifica",
                                          "cas/fracortas", "cas/informa_l", "lu2"};
  for (const char* file : kFiles) {
    if (damage == Damage::DigitsToLetters && freeText.count(file)) continue;
    SCOPED_TRACE(std::string(file) + ", " + Name(damage));
    const QString path = Root() + QString::fromLatin1(file);
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    original.close();

    ASSERT_TRUE(QFile::remove(path));
    QByteArray damaged;
    switch (damage) {
      case Damage::Deleted: break;
      case Damage::Folder: QDir().mkpath(path); break;
      case Damage::Emptied: damaged = ""; break;
      case Damage::CutMidLine: damaged = CutMidLine(bytes); break;
      case Damage::Flooded: damaged = Flood(bytes); break;
      case Damage::DigitsToLetters: damaged = DigitsToLetters(bytes); break;
      case Damage::NulAndFf: damaged = NulAndFf(bytes); break;
    }
    if (damage != Damage::Deleted && damage != Damage::Folder) {
      QFile out(path);
      ASSERT_TRUE(out.open(QIODevice::WriteOnly));
      out.write(damaged);
    }

    const Outcome o = Load(exe.path(), Settings());
    const QString base = QFileInfo(path).fileName();
    if (printTable)
      std::cout << "| " << file << " | " << Name(damage) << " | "
                << (o.said.isEmpty() ? std::string("starts") : (o.abort ? "stops: " : "starts after: ") +
                                                                   o.said.first().section(QLatin1Char('\n'), 0, 2).toStdString())
                << " |\n";
    // Told, and the first thing said names the damaged file (what follows from it may name others).
    EXPECT_FALSE(o.said.isEmpty()) << "nothing said";
    if (!o.said.isEmpty()) EXPECT_TRUE(o.said.first().contains(base)) << o.said.join(QLatin1Char('\n')).toStdString();

    QDir(path).removeRecursively();
    QFile::remove(path);
    QFile restore(path);
    ASSERT_TRUE(restore.open(QIODevice::WriteOnly));
    restore.write(bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedData,
                         ::testing::Values(Damage::Deleted, Damage::Emptied, Damage::CutMidLine, Damage::Flooded,
                                           Damage::DigitsToLetters, Damage::NulAndFf, Damage::Folder),
                         [](const auto& info) {
                           std::string n = Name(info.param);
                           std::string id;
                           for (char c : n)
                             if (std::isalnum(static_cast<unsigned char>(c))) id += c;
                           return id;
                         });
