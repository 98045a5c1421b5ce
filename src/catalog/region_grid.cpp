#include "catalog/region_grid.h"

#include <fstream>

namespace catalog {

RegionGrids::RegionGrids() {
  for (int m = 0; m < 3; ++m)
    grids_[static_cast<size_t>(m)].assign(static_cast<size_t>(kWidth * Height(static_cast<MapId>(m))), 0);
}

std::optional<int> RegionGrids::RegionAt(MapId map, int x, int y) const {
  const int h = Height(map);
  if (x < 1 || x > kWidth || y < 1 || y > h) return std::nullopt;
  return grids_[static_cast<size_t>(map)][static_cast<size_t>((x - 1) * h + (y - 1))];
}

std::optional<QString> RegionGrids::Build(const std::string& bytes) {
  if (bytes.size() != static_cast<size_t>(kFileSize))
    return QStringLiteral("tiene %1 bytes y debe tener %2").arg(bytes.size()).arg(kFileSize);
  std::array<std::vector<uint8_t>, 3> next;
  for (int m = 0; m < 3; ++m) next[static_cast<size_t>(m)].resize(static_cast<size_t>(kWidth * Height(static_cast<MapId>(m))));
  auto value = [&](int x, int k) -> int32_t {  // x and k are 1-based
    const size_t at = (static_cast<size_t>(x - 1) * kValuesPerRow + static_cast<size_t>(k - 1)) * 4;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
  };
  const int offsets[3] = {0, 196, 416};
  for (int m = 0; m < 3; ++m) {
    const int h = Height(static_cast<MapId>(m));
    for (int x = 1; x <= kWidth; ++x)
      for (int y = 1; y <= h; ++y) {
        const int32_t v = value(x, offsets[m] + y);
        if (v < 0 || v > 255)
          return QStringLiteral("tiene el valor %1 en la columna %2, fila %3, fuera de 0..255").arg(v).arg(x).arg(y);
        next[static_cast<size_t>(m)][static_cast<size_t>((x - 1) * h + (y - 1))] = static_cast<uint8_t>(v);
      }
  }
  grids_ = std::move(next);
  return std::nullopt;
}

std::optional<QString> BuildRegionGrids(const std::string& path, RegionGrids& grids) {
  std::ifstream in(path, std::ios::binary);
  const QString name = QString::fromStdString(path);
  if (!in) return QStringLiteral("No se puede leer el fichero %1.").arg(name);
  // Read once into a buffer of the file's size (a longer file still shows its real size).
  std::string bytes;
  bytes.reserve(static_cast<size_t>(RegionGrids::kFileSize) + 1);
  char chunk[65536];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) bytes.append(chunk, static_cast<size_t>(in.gcount()));
  if (auto problem = grids.Build(bytes))
    return QStringLiteral("El fichero %1 no es válido: %2.").arg(name, *problem);
  return std::nullopt;
}

int RegionCount(MapId map) {
  switch (map) {
    case MapId::Communities: return 19;
    case MapId::Catalonia: return 41;
    case MapId::Madrid: return 28;
  }
  return 0;
}

}  // namespace catalog
