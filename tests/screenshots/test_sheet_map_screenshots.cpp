// Pictures of a printed sheet (PDF page turned into PNG) and of a map with pulsing stars, written to
// <build>/screenshots/ for a look by eye.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include "catalog/cp1252.h"
#include "catalog/readers.h"
#include "catalog/text_functions.h"
#include "platform/sheet_printer.h"
#include "principal/shared_data.h"
#include "widgets/map_view.h"
#include "support/shots.h"

namespace {

const QString kOut = QStringLiteral(CAMINAL_BINARY_DIR "/screenshots");

// The lines of a generated data file (Windows-1252), without line ends.
std::vector<std::string> DataLines(const char* name) {
  std::vector<std::string> lines;
  QFile f(QStringLiteral(CAMINAL_DATA_DIR) + QString::fromLatin1(name));
  if (!f.open(QIODevice::ReadOnly)) return lines;
  while (!f.atEnd()) {
    QByteArray line = f.readLine();
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    lines.push_back(line.toStdString());
  }
  return lines;
}

std::string Cp(const QString& text) { return catalog::ToCp1252(text); }

platform::SheetHeader Header() {
  QImage picture(QStringLiteral(CAMINAL_DATA_DIR "chica.bmp"));
  if (picture.isNull()) {
    // The splash picture is not in the data folder yet: a plain stand-in of its colours.
    picture = QImage(70, 110, QImage::Format_RGB32);
    picture.fill(QColor(249, 209, 183));
  }
  return {QStringLiteral("Curso"), picture};
}

}  // namespace

TEST(Screenshots, PrintedSheets) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
    GTEST_SKIP() << "pdftoppm (poppler-utils) is needed to turn the printed page into a picture";
  QDir().mkpath(kOut);

  // Portrait: the professional families and the communities, headings in bold.
  catalog::SheetBuffers sheets;
  auto& lines = sheets.printLines;
  int n = 0;
  lines.Set(0, Cp(QStringLiteral("  Familias profesionales y comunidades  ")));
  sheets.boldLines.Add(n + 1);
  lines.Set(++n, Cp(QStringLiteral("-  FAMILIAS PROFESIONALES")));
  lines.Set(++n, "");
  const char* families[] = {
      "Actividades Físicas y Deportivas", "Administración y Gestión", "Agraria", "Artes Gráficas",
      "Artes y Artesanías", "Comercio y Marketing", "Edificación y Obra Civil", "Electricidad y Electrónica",
      "Energía y Agua", "Fabricación Mecánica", "Hostelería y Turismo", "Imagen Personal", "Imagen y Sonido",
      "Industrias Alimentarias", "Industrias Extractivas", "Informática y Comunicaciones",
      "Instalación y Mantenimiento", "Madera, Mueble y Corcho", "Marítimo-Pesquera", "Química", "Sanidad",
      "Seguridad y Medio Ambiente", "Servicios Socioculturales y a la Comunidad",
      "Textil, Confección y Piel", "Transporte y Mantenimiento de Vehículos", "Vidrio y Cerámica"};
  int k = 0;
  for (const char* f : families) lines.Set(++n, Cp(QStringLiteral("%1. %2").arg(++k, 2).arg(QString::fromUtf8(f))));
  lines.Set(++n, "");
  sheets.boldLines.Add(n + 1);
  lines.Set(++n, Cp(QStringLiteral("-  COMUNIDADES AUTÓNOMAS")));
  lines.Set(++n, "");
  const auto communities = DataLines("comunida");
  for (size_t i = 0; i < communities.size() && i < 19; ++i) lines.Set(++n, "   " + catalog::Mid(communities[i], 3, 60));

  const QString pdf = kOut + QStringLiteral("/sheet.pdf");
  ASSERT_TRUE(platform::PrintSheetToPdf(pdf, Header(), lines, n, false, 12, sheets.boldLines));
  EXPECT_TRUE(PdfPageToPng(pdf, kOut + QStringLiteral("/sheet_page1.png")));

  // Landscape, three columns: the comarcas of Catalonia and the areas of the Community of Madrid.
  n = 0;
  lines.Set(0, Cp(QStringLiteral("Comarcas de Cataluña y zonas de la Comunidad de Madrid")));
  sheets.boldLines.Add(n + 1);
  lines.Set(++n, Cp(QStringLiteral("-  CATALUÑA")));
  // The 41 comarcas have their name from column 5, the lines after them (Barcelona) from column 3.
  int line = 0;
  for (const auto& text : DataLines("comarcas")) lines.Set(++n, ++line <= 41 ? catalog::Mid(text, 5, 20) : catalog::Mid(text, 3, 30));
  lines.Set(++n, "");
  sheets.boldLines.Add(n + 1);
  lines.Set(++n, Cp(QStringLiteral("-  COMUNIDAD DE MADRID")));
  for (const auto& line : DataLines("comarcasm")) lines.Set(++n, catalog::Mid(line, 5, 25));
  const QString columns = kOut + QStringLiteral("/sheet_columns.pdf");
  ASSERT_TRUE(platform::PrintSheetColumnsToPdf(columns, Header(), lines, n, false, sheets.boldLines));
  EXPECT_TRUE(PdfPageToPng(columns, kOut + QStringLiteral("/sheet_columns_page1.png")));
}

TEST(Screenshots, MapWithStars) {
  QDir().mkpath(kOut);
  catalog::RecordingReporter reporter;
  SharedData data{reporter};
  data.mapa.Open(QStringLiteral(CAMINAL_DATA_DIR "mapa"), reporter);
  const bool realGrid = !catalog::BuildRegionGrids(CAMINAL_DATA_DIR "puntos3", data.regions).has_value();
  if (data.mapa.IsNull()) {
    std::cout << "The data folder has no map picture yet: a plain sea-blue map stands in.\n";
    QImage sea(281, 196, QImage::Format_RGB32);
    sea.fill(QColor(0, 169, 251));
    data.mapa = sea;
  }

  QWidget screen;
  screen.resize(440, 300);
  screen.setStyleSheet(QStringLiteral("background: rgb(255, 239, 206);"));
  MapView view(data, catalog::MapId::Communities, &screen);
  view.move(20, 20);
  view.resize(view.sizeHint());
  const auto names = DataLines("comunida");
  view.SetRegionNames([&names](int r) { return r <= static_cast<int>(names.size()) ? catalog::Mid(names[r - 1], 3, 45) : std::string(); });

  for (int c : {1, 7, 9, 11, 13, 16}) data.starHighlight[static_cast<size_t>(c)] = true;
  for (int i = 0; i < 5; ++i) view.PulseStarsTick();
  const auto centre = catalog::StarCentres()[9];
  if (!realGrid) {
    // No region grid yet: a stand-in that knows only the pixel under the pointer (Cataluña).
    std::string bytes(catalog::RegionGrids::kFileSize, '\0');
    bytes[(static_cast<size_t>(centre.x - 1) * catalog::RegionGrids::kValuesPerRow + (centre.y - 1)) * 4] = 9;
    ASSERT_FALSE(data.regions.Build(bytes).has_value());
  }
  view.HoverAt({centre.x, centre.y});
  ASSERT_TRUE(screen.grab().save(kOut + QStringLiteral("/map_stars.png")));

  // The marker of Madrid over three more ticks (radius 3, 1, 2), twelve times larger, side by side.
  const auto madrid = catalog::StarCentres()[13];
  QImage strip(3 * 12 * 12 + 20, 12 * 12, QImage::Format_RGB32);
  strip.fill(Qt::gray);
  QPainter painter(&strip);
  for (int i = 0; i < 3; ++i) {
    view.PulseStarsTick();
    const QImage crop = view.Picture().copy(madrid.x - 6, madrid.y - 6, 12, 12);
    painter.drawImage(QRect(i * (144 + 10), 0, 144, 144), crop);
  }
  painter.end();
  ASSERT_TRUE(strip.save(kOut + QStringLiteral("/map_star_zoom.png")));
}
