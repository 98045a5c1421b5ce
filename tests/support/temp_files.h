// Small helpers for tests that write fixture files.
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <string>

class FixtureDir {
 public:
  FixtureDir() { dir_.setAutoRemove(true); }
  std::string Path(const std::string& name) const { return dir_.path().toStdString() + "/" + name; }
  std::string Root() const { return dir_.path().toStdString() + "/"; }
  // Writes bytes as they are (no line-break translation).
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string p = Path(name);
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
  }

 private:
  QTemporaryDir dir_;
};

// Copies a folder tree file by file (e.g. the shipped data folder beside a stand-in executable).
inline bool CopyTree(const QString& from, const QString& to) {
  QDir().mkpath(to);
  QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    const QString target = to + file.mid(from.size());
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!QFile::copy(file, target)) return false;
  }
  return true;
}
