#include "catalog/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

#include "catalog/display_scale.h"

namespace catalog {

std::string LanguageFolderFor(int languageIndex) {
  switch (languageIndex) {
    case 1: return "catVal/";
    case 2: return "galego/";
    case 3: return "euskera/";
    default: return "cas/";
  }
}

QString SettingsStore::DefaultPath() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (dir.isEmpty()) dir = QDir::homePath() + QStringLiteral("/.config");
  return dir + QStringLiteral("/caminal18_19/settings.ini");
}

Settings SettingsStore::Read() const {
  Settings s;
  // Only a regular file: opening a pipe or a device would wait for a writer before any window.
  if (!QFileInfo(path_).isFile()) return s;
  QFile file(path_);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return s;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) {
      if (!line.isEmpty() && line != QLatin1String("[caminal]")) s.otherLines << line;
      continue;
    }
    const QString key = line.left(eq).trimmed();
    const QString value = line.mid(eq + 1).trimmed();
    if (key == QLatin1String("language")) {
      bool ok = false;
      const int v = value.toInt(&ok);
      if (ok && v >= 0 && v <= 3) s.languageIndex = v;
    } else if (key == QLatin1String("animation")) {
      s.animation = value == QLatin1String("yes");
    } else if (key == QLatin1String("update_server")) {
      s.updateServer = value;
    } else if (key == QLatin1String("size")) {
      bool ok = false;
      const int v = value.toInt(&ok);
      s.sizePercent = ok && IsSizeChoice(v) ? v : 0;  // "auto" and anything unknown: automatic
    } else {
      s.otherLines << line;
    }
  }
  return s;
}

bool SettingsStore::Write(const Settings& settings) const {
  QDir().mkpath(QFileInfo(path_).absolutePath());
  QSaveFile file(path_);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
  QTextStream out(&file);
  out << "[caminal]\n"
      << "language=" << settings.languageIndex << "\n"
      << "animation=" << (settings.animation ? "yes" : "no") << "\n";
  out << "size=";
  if (settings.sizePercent > 0 && IsSizeChoice(settings.sizePercent))
    out << settings.sizePercent << "\n";
  else
    out << "auto\n";
  if (!settings.updateServer.isEmpty()) out << "update_server=" << settings.updateServer << "\n";
  for (const QString& line : settings.otherLines) out << line << "\n";
  out.flush();
  return file.commit();
}

bool SettingsStore::CanReadWrite() const {
  QFileInfo info(path_);
  // Saving writes a new file beside the old one and renames it, so the folder must take a new
  // file even when the store itself is writable.
  if (info.exists()) {
    const QFileInfo folder(info.absolutePath());
    return info.isFile() && info.isReadable() && info.isWritable() && folder.isDir() && folder.isWritable();
  }
  // Not written yet: it can be made when the nearest existing parent is a writable folder.
  QString parent = info.absolutePath();
  while (!QFileInfo::exists(parent)) {
    const QString up = QFileInfo(parent).absolutePath();
    if (up == parent) return false;
    parent = up;
  }
  const QFileInfo folder(parent);
  return folder.isDir() && folder.isWritable();
}

SaveOutcome SaveSettings(const SettingsStore& store, Settings& current, const Settings& chosen) {
  const Settings before = current;
  current = chosen;
  if (!store.Write(chosen)) return SaveOutcome::Failed;
  return before == chosen ? SaveOutcome::Saved : SaveOutcome::SavedAndChanged;
}

}  // namespace catalog
