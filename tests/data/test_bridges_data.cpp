// The documents and pages of the bridges screen in the generated data folder: one weighting
// document per public university, each read back and marked illustrative; the four information
// pages in every language.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <memory>
#include <set>

#include "catalog/cp1252.h"
#include "catalog/readers.h"
#include "catalog/text_functions.h"
#include "catalog/university_data.h"
#include "pasarelaFP/bridges_model.h"

namespace {

const catalog::UniversityData& Shipped() {
  static std::unique_ptr<catalog::UniversityData> u = [] {
    auto data = std::make_unique<catalog::UniversityData>();
    catalog::RecordingReporter reporter;
    bool abortStart = false;
    catalog::Readers readers(reporter, abortStart);
    catalog::LoadLanguageFiles(readers, CAMINAL_DATA_DIR "cas/", *data);
    catalog::LoadRootFiles(readers, CAMINAL_DATA_DIR, *data);
    return data;
  }();
  return *u;
}

// Public universities publish cut-off marks; private and distance ones have none (stored as 10).
bool PublishesMarks(const catalog::UniversityData& u, int place) {
  for (int d = 1; d <= u.degreeCount; ++d) {
    const auto& dp = u.PlacesOf(d);
    for (int i = 1; i <= dp.Count(); ++i)
      if (dp.Place(i) == place && dp.Mark(i) > 11) return true;
  }
  return false;
}

QString PdfText(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
  p.waitForFinished(20000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

TEST(WeightingDocuments, OnePerPublicUniversityEachSayingItsFiguresAreIllustrative) {
  const catalog::UniversityData& u = Shipped();
  const QString folder = QStringLiteral(CAMINAL_DATA_DIR "pdf");
  const QStringList files = bridges::WeightingDocuments(folder);
  ASSERT_FALSE(files.isEmpty());
  std::set<int> covered;
  for (const QString& file : files) {
    SCOPED_TRACE(file.toStdString());
    const QString text = PdfText(folder + QLatin1Char('/') + file);
    ASSERT_FALSE(text.isEmpty()) << "pdftotext read nothing";
    EXPECT_TRUE(text.contains(QStringLiteral("ilustrativ"))) << text.left(400).toStdString();
    // The university the document is about: the line of lugar whose web address it gives
    // (lugar shortens some names, so the name alone does not always match).
    const QString name = text.split(QLatin1Char('\n')).value(1).trimmed();
    int place = 0;
    for (int p = 1; p <= u.placeCount && place == 0; ++p) {
      const std::string& web = u.PlaceAt(p).web;
      if (!web.empty() && text.contains(QStringLiteral("www.") + catalog::FromCp1252(web) + QLatin1Char('\n'))) place = p;
    }
    ASSERT_NE(place, 0) << "no university of lugar is called " << name.toStdString();
    EXPECT_TRUE(PublishesMarks(u, place)) << name.toStdString() << " is not a public university";
    EXPECT_TRUE(covered.insert(place).second) << name.toStdString() << " has two documents";
  }
  for (int p = 1; p <= u.placeCount; ++p)
    if (PublishesMarks(u, p)) EXPECT_TRUE(covered.count(p)) << u.PlaceAt(p).name << " has no weighting document";
}

TEST(InformationPages, EveryPageInEveryLanguageWithOfficialLinksOnly) {
  for (const char* lang : {"cas/", "catVal/", "galego/", "euskera/"}) {
    for (int item = 0; item < bridges::kInfoPages; ++item) {
      const std::string path = bridges::InfoPagePath(CAMINAL_DATA_DIR, lang, item);
      SCOPED_TRACE(path);
      QFile f(QString::fromStdString(path));
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      const QString html = catalog::FromCp1252(f.readAll().toStdString());
      EXPECT_TRUE(html.contains(QStringLiteral("<h1>")));
      EXPECT_FALSE(html.contains(QStringLiteral("<script"), Qt::CaseInsensitive));
      static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
      int links = 0;
      for (auto it = href.globalMatch(html); it.hasNext();) {
        const QString url = it.next().captured(1);
        ++links;
        EXPECT_TRUE(url.startsWith(QStringLiteral("https://www.")) || url.startsWith(QStringLiteral("https://")))
            << url.toStdString();
        EXPECT_TRUE(url.contains(QStringLiteral(".gob.es")) || url.contains(QStringLiteral("consejocolegiosmayores.es")))
            << url.toStdString();
      }
      EXPECT_GT(links, 0);
    }
  }
}
