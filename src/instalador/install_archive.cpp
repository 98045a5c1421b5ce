/*
 * Finds a ZIP appended to a file through a fixed-size trailer and extracts it with libzip in four
 * passes. FindAppendedArchive reads the last kTrailerSize bytes. It checks the tag in bytes 8..15
 * and turns the little-endian length in bytes 0..7 into an ArchiveSpan; MakeTrailer writes the
 * same layout. ExtractArchive opens only that span, checks every entry's name and Unix kind, and
 * unpacks the files into a temporary folder inside the target. It then confirms that no target
 * path is a folder, renames each file into place and creates the recorded folders. Each failure
 * returns ok false with a sentence for the user.
 */
#include "instalador/install_archive.h"

#include <zip.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <vector>

namespace instalador {

namespace {

// Byte 0 is the least significant: walking from byte 7 down shifts the later bytes higher. For
// example, 10 00 00 00 00 00 00 00 (hex) reads as 16.
std::uint64_t ReadLittleEndian64(const char* p) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
  return v;
}

// One checked archive entry. index is its position in libzip, size is the uncompressed size used
// to verify the unpacked byte count, and executable comes from its Unix mode.
struct Entry {
  zip_uint64_t index = 0;
  QString name;       // as stored, "/" separated
  bool folder = false;
  bool executable = false;
  zip_uint64_t size = 0;
};

QString ZipErrorText(zip_error_t* error) { return QString::fromLocal8Bit(zip_error_strerror(error)); }

// Reads the kind of an entry from its Unix mode, when the archive was made on a system that keeps
// one. Returns an explanation when the entry is not a plain file or folder.
QString RefuseEntryKind(zip_t* za, zip_uint64_t index, bool* executable) {
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  *executable = false;
  // If the attributes cannot be read, or the archive was not made on Unix, the entry is treated as
  // a plain file and not refused.
  if (zip_file_get_external_attributes(za, index, 0, &opsys, &attributes) != 0) return {};
  if (opsys != ZIP_OPSYS_UNIX) return {};
  // Unix archivers keep st_mode in the upper 16 bits of the external attributes. For example,
  // 0100755 shifted left by 16 reads back as a regular file with execute bits.
  const mode_t mode = static_cast<mode_t>(attributes >> 16);
  if ((mode & S_IFMT) == 0) return {};  // no type recorded: a plain file
  if (S_ISLNK(mode)) return QStringLiteral("es un enlace simbólico");
  // Devices, FIFOs and sockets are refused along with links.
  if (!S_ISREG(mode) && !S_ISDIR(mode)) return QStringLiteral("no es un fichero normal");
  *executable = (mode & 0111) != 0;
  return {};
}

}  // namespace

std::optional<ArchiveSpan> FindAppendedArchive(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const qint64 size = file.size();
  // A file shorter than the trailer cannot carry one.
  if (size < kTrailerSize) return std::nullopt;
  if (!file.seek(size - kTrailerSize)) return std::nullopt;
  const QByteArray trailer = file.read(kTrailerSize);
  if (trailer.size() != kTrailerSize) return std::nullopt;
  if (std::memcmp(trailer.constData() + 8, kTrailerTag, 8) != 0) return std::nullopt;
  const std::uint64_t length = ReadLittleEndian64(trailer.constData());
  // A zero length, or one longer than the bytes before the trailer, means the trailer does not
  // belong to this file. For example, a 1000-byte file with length 200 gives offset 1000-16-200 =
  // 784, so the ZIP fills bytes 784..983.
  if (length == 0 || length > static_cast<std::uint64_t>(size - kTrailerSize)) return std::nullopt;
  return ArchiveSpan{static_cast<std::uint64_t>(size - kTrailerSize) - length, length};
}

QByteArray MakeTrailer(std::uint64_t zipLength) {
  QByteArray out(kTrailerSize, '\0');
  // Writes little-endian, the exact inverse of ReadLittleEndian64.
  for (int i = 0; i < 8; ++i) out[i] = static_cast<char>((zipLength >> (8 * i)) & 0xff);
  std::memcpy(out.data() + 8, kTrailerTag, 8);
  return out;
}

QString RefuseEntryName(const QString& name) {
  if (name.isEmpty()) return QStringLiteral("no tiene nombre");
  // A leading slash or backslash, or a drive prefix such as "C:", makes a name absolute on some
  // platform.
  if (name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\')) ||
      QRegularExpression(QStringLiteral("^[A-Za-z]:")).match(name).hasMatch())
    return QStringLiteral("tiene una ruta absoluta");
  // Characters below 0x20 and DEL (0x7f) are refused.
  for (const QChar c : name)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return QStringLiteral("tiene caracteres de control en el nombre");
  // Only whole parts equal to ".." are refused: "a/../b" and "a\..\b" fail, while "..a" passes.
  const QStringList parts = name.split(QRegularExpression(QStringLiteral("[/\\\\]")));
  for (const QString& part : parts)
    if (part == QLatin1String("..")) return QStringLiteral("sale de la carpeta de instalación");
  return {};
}

ExtractResult ExtractArchive(const QString& archivePath, std::optional<ArchiveSpan> span,
                             const QString& targetFolder, const Progress& progress) {
  ExtractResult result;
  const QByteArray pathBytes = QFile::encodeName(archivePath);
  zip_error_t error;
  zip_error_init(&error);
  // Without a span, the source starts at 0 with length -1, which libzip reads to the end of the
  // file.
  const zip_uint64_t start = span ? span->offset : 0;
  const zip_int64_t length = span ? static_cast<zip_int64_t>(span->length) : -1;
  zip_source_t* source = zip_source_file_create(pathBytes.constData(), start, length, &error);
  if (!source) {
    result.error = QStringLiteral("No se puede leer el archivo de instalación (%1): %2")
                       .arg(archivePath, ZipErrorText(&error));
    zip_error_fini(&error);
    return result;
  }
  // ZIP_CHECKCONS asks libzip for extra consistency checks of the central directory when the
  // archive is opened.
  zip_t* za = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!za) {
    // When zip_open_from_source fails, the caller still owns the source and must free it.
    zip_source_free(source);
    result.error = QStringLiteral("El archivo de instalación está dañado o incompleto: %1").arg(ZipErrorText(&error));
    zip_error_fini(&error);
    return result;
  }
  zip_error_fini(&error);
  // From here on, every return discards the read-only archive through this destructor.
  struct Closer {
    zip_t* za;
    ~Closer() { zip_discard(za); }
  } closer{za};

  // 1. Every entry is checked before anything is written.
  const zip_int64_t count = zip_get_num_entries(za, 0);
  std::vector<Entry> entries;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    // An entry whose stat or name cannot be read stops everything; the message counts entries from
    // 1.
    if (zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
      result.error = QStringLiteral("El archivo de instalación está dañado: no se puede leer la entrada %1.").arg(i + 1);
      return result;
    }
    Entry e;
    e.index = static_cast<zip_uint64_t>(i);
    e.name = QString::fromUtf8(st.name);
    // A size missing from the stat is recorded as 0.
    e.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
    QString why = RefuseEntryName(e.name);
    // The kind is checked only after the name passes, and the first reason found is the one
    // reported.
    if (why.isEmpty()) why = RefuseEntryKind(za, e.index, &e.executable);
    if (!why.isEmpty()) {
      result.error = QStringLiteral("El archivo de instalación no es seguro: la entrada «%1» %2. No se ha instalado nada.")
                         .arg(e.name, why);
      return result;
    }
    // ZIP folder entries are the names ending in "/".
    e.folder = e.name.endsWith(QLatin1Char('/'));
    entries.push_back(e);
  }

  // 2. Everything is unpacked into a staging folder inside the target, CRCs checked on the way.
  QTemporaryDir staging(QDir(targetFolder).filePath(QStringLiteral(".caminal-instalacion-XXXXXX")));
  // The staging folder sits inside the target, and QTemporaryDir replaces the XXXXXX with a unique
  // suffix. It removes the folder and its contents when staging leaves scope, on every return.
  if (!staging.isValid()) {
    result.error = QStringLiteral("No se puede escribir en la carpeta %1.").arg(targetFolder);
    return result;
  }
  const QDir stage(staging.path());
  std::vector<const Entry*> files;
  int done = 0;
  // The total counts folders and files alike, and progress is reported after each one.
  const int total = static_cast<int>(entries.size());
  if (progress) progress(0, total);
  // One 64 KiB buffer is reused for every entry.
  std::vector<char> buffer(1 << 16);
  for (const Entry& e : entries) {
    // Backslashes become slashes and cleanPath folds repeated separators and "." parts; for
    // example, "a\\b//c" becomes "a/b/c".
    const QString rel = QDir::cleanPath(QString(e.name).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (e.folder) {
      if (!stage.mkpath(rel)) {
        result.error = QStringLiteral("No se puede crear la carpeta «%1».").arg(e.name);
        return result;
      }
    } else {
      const QString out = stage.filePath(rel);
      // The parent folder is created even when the archive lists no folder entry for it.
      if (!QDir().mkpath(QFileInfo(out).path())) {
        result.error = QStringLiteral("No se puede crear la carpeta de «%1».").arg(e.name);
        return result;
      }
      QFile file(out);
      if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        result.error = QStringLiteral("No se puede escribir «%1»: %2").arg(e.name, file.errorString());
        return result;
      }
      zip_file_t* zf = zip_fopen_index(za, e.index, 0);
      if (!zf) {
        result.error = QStringLiteral("La entrada «%1» del archivo de instalación está dañada: %2")
                           .arg(e.name, QString::fromLocal8Bit(zip_strerror(za)));
        return result;
      }
      zip_uint64_t written = 0;
      bool failed = false;
      QString why;
      for (;;) {
        // A negative result means a read or decompression error; libzip also reports a CRC
        // mismatch this way when the entry's end is reached.
        const zip_int64_t n = zip_fread(zf, buffer.data(), buffer.size());
        if (n < 0) {
          failed = true;
          why = QString::fromLocal8Bit(zip_file_strerror(zf));
          break;
        }
        if (n == 0) break;
        if (file.write(buffer.data(), n) != n) {
          failed = true;
          why = file.errorString();
          break;
        }
        written += static_cast<zip_uint64_t>(n);
      }
      zip_fclose(zf);
      // The byte count must match the recorded size as well as the CRC.
      if (!failed && written != e.size) {
        failed = true;
        why = QStringLiteral("tamaño incorrecto");
      }
      if (!failed && !file.flush()) {
        failed = true;
        why = file.errorString();
      }
      file.close();
      if (failed) {
        result.error = QStringLiteral("La entrada «%1» del archivo de instalación está dañada (%2). No se ha instalado nada.")
                           .arg(e.name, why);
        return result;
      }
      // Files get mode 0644, or 0755 when the archive marked them executable.
      QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
      if (e.executable) perms |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
      QFile::setPermissions(out, perms);
      // The pointers are into entries, which no longer changes after step 1, so they stay valid.
      files.push_back(&e);
    }
    if (progress) progress(++done, total);
  }

  // 3. Nothing in the target may stand where a file goes as a folder.
  const QDir target(targetFolder);
  // Every file is checked before any rename, so a clash is reported before the target is touched.
  for (const Entry* e : files) {
    const QString rel = QDir::cleanPath(QString(e->name).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (QFileInfo(target.filePath(rel)).isDir()) {
      result.error = QStringLiteral("No se puede instalar «%1»: en la carpeta ya hay una carpeta con ese nombre.").arg(e->name);
      return result;
    }
  }

  // 4. Into place: each file replaces any old one in a single rename.
  for (const Entry* e : files) {
    const QString rel = QDir::cleanPath(QString(e->name).replace(QLatin1Char('\\'), QLatin1Char('/')));
    const QString to = target.filePath(rel);
    std::error_code ec;
    if (!QDir().mkpath(QFileInfo(to).path())) {
      result.error = QStringLiteral("No se puede crear la carpeta de «%1».").arg(e->name);
      return result;
    }
    // std::filesystem::rename replaces an existing file at the destination.
    std::filesystem::rename(QFile::encodeName(stage.filePath(rel)).toStdString(),
                            QFile::encodeName(to).toStdString(), ec);
    if (ec) {
      result.error = QStringLiteral("No se puede colocar «%1»: %2").arg(e->name, QString::fromLocal8Bit(ec.message().c_str()));
      return result;
    }
    // Only files are counted, not folders.
    ++result.files;
  }
  // Folder entries are also made in the target, so empty folders from the archive exist there too;
  // failures here are ignored.
  for (const Entry& e : entries)
    if (e.folder) target.mkpath(QDir::cleanPath(e.name));
  result.ok = true;
  return result;
}

}  // namespace instalador
