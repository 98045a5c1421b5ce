// mkinstaller: builds the self-installing file: the installer program, then a ZIP of the guidance
// program with its data folder and icon, then the trailer that tells the installer where the ZIP
// starts.
//
//   mkinstaller OUT INSTALLER PROGRAM DATA_FOLDER ICON [LIBRARY...]
//
// PROGRAM goes into the archive as "CaminalWindows18_19" (executable), DATA_FOLDER as
// "caminal18_19/...", ICON as "caminal18_19.png" and each LIBRARY (the modules the program loads
// from its own folder) beside the program under its own file name.
#include <zip.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <sys/stat.h>

#include "instalador/install_archive.h"

namespace {

bool Fail(const QString& what) {
  std::fprintf(stderr, "mkinstaller: %s\n", qPrintable(what));
  return false;
}

bool AddFile(zip_t* za, const QString& source, const QString& name, bool executable) {
  zip_source_t* src = zip_source_file(za, QFile::encodeName(source).constData(), 0, -1);
  if (!src) return Fail("cannot read " + source);
  const zip_int64_t index = zip_file_add(za, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
  if (index < 0) {
    zip_source_free(src);
    return Fail("cannot add " + name + ": " + QString::fromLocal8Bit(zip_strerror(za)));
  }
  const zip_uint32_t mode = (S_IFREG | (executable ? 0755 : 0644)) << 16;
  zip_file_set_external_attributes(za, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, mode);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 6) {
    std::fprintf(stderr, "usage: mkinstaller OUT INSTALLER PROGRAM DATA_FOLDER ICON [LIBRARY...]\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  const QString installer = QString::fromLocal8Bit(argv[2]);
  const QString program = QString::fromLocal8Bit(argv[3]);
  const QString dataFolder = QString::fromLocal8Bit(argv[4]);
  const QString icon = QString::fromLocal8Bit(argv[5]);

  const QString zipPath = out + QStringLiteral(".zip.tmp");
  QFile::remove(zipPath);
  int error = 0;
  zip_t* za = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!za) return Fail("cannot create " + zipPath), 1;
  bool ok = AddFile(za, program, QStringLiteral("CaminalWindows18_19"), true) &&
            AddFile(za, icon, QStringLiteral("caminal18_19.png"), false);
  int extra = 0;
  for (int i = 6; i < argc && ok; ++i, ++extra) {
    const QString library = QString::fromLocal8Bit(argv[i]);
    ok = AddFile(za, library, QFileInfo(library).fileName(), false);
  }
  const QDir data(dataFolder);
  QDirIterator it(dataFolder, QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
  QStringList files;
  while (it.hasNext()) files << it.next();
  files.sort();  // the same input gives the same archive
  for (const QString& f : files)
    ok = ok && AddFile(za, f, QStringLiteral("caminal18_19/") + data.relativeFilePath(f), false);
  if (!ok) {
    zip_discard(za);
    return 1;
  }
  if (zip_close(za) != 0) {
    Fail("cannot write " + zipPath + ": " + QString::fromLocal8Bit(zip_strerror(za)));
    zip_discard(za);
    return 1;
  }

  QFile in(installer), zip(zipPath), result(out);
  if (!in.open(QIODevice::ReadOnly)) return Fail("cannot read " + installer), 1;
  if (!zip.open(QIODevice::ReadOnly)) return Fail("cannot read " + zipPath), 1;
  if (!result.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Fail("cannot write " + out), 1;
  const QByteArray zipBytes = zip.readAll();
  if (result.write(in.readAll()) < 0 || result.write(zipBytes) != zipBytes.size() ||
      result.write(instalador::MakeTrailer(static_cast<std::uint64_t>(zipBytes.size()))) != instalador::kTrailerSize)
    return Fail("cannot write " + out), 1;
  result.close();
  zip.close();
  QFile::remove(zipPath);
  QFile::setPermissions(out, QFile::permissions(out) | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther);
  std::printf("mkinstaller: %s (%d files)\n", qPrintable(out), static_cast<int>(files.size()) + 2 + extra);
  return 0;
}
