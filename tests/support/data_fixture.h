// A minimal data folder for start-up tests: every file start-up reads, in a temporary folder that
// stands in for the executable's folder. Tests remove or damage single files to see each failure.
#pragma once

#include <QImage>
#include <string>

#include "catalog/region_grid.h"
#include "support/temp_files.h"

class MiniDataFolder {
 public:
  MiniDataFolder() {
    for (const char* lang : {"cas", "catVal", "galego", "euskera"}) {
      QDir().mkpath(QString::fromStdString(Data(std::string(lang))));
      dir.Write(std::string("caminal18_19/") + lang + "/textos", Textos(lang));
      dir.Write(std::string("caminal18_19/") + lang + "/informa_l", " 8Requisitos de acceso\n");
      dir.Write(std::string("caminal18_19/") + lang + "/materias_l", " 1Lengua\n");
    }
    for (const char* pic : {"chica.bmp", "parte", "heli.bmp", "suelo", "marco", "marcoar"}) Picture(pic, 20, 20);
    Picture("mapa", 281, 196);
    Picture("mapac", 281, 220);
    Picture("mapam", 281, 220);
    dir.Write("caminal18_19/puntos3", std::string(catalog::RegionGrids::kFileSize, '\0'));
  }

  std::string Data(const std::string& name) const { return dir.Path("caminal18_19/" + name); }
  QString ExeFolder() const { return QString::fromStdString(dir.Root()); }
  void Remove(const std::string& name) const { QFile::remove(QString::fromStdString(Data(name))); }
  void Write(const std::string& name, const std::string& bytes) const { dir.Write("caminal18_19/" + name, bytes); }
  void Picture(const std::string& name, int w, int h) const {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    img.save(QString::fromStdString(Data(name)), "BMP");
  }

  // A textos whose line n reads "<lang> n".
  static std::string Textos(const std::string& lang) {
    std::string s;
    for (int i = 1; i <= 1100; ++i) s += lang + " " + std::to_string(i) + "\n";
    return s;
  }

  FixtureDir dir;
};
