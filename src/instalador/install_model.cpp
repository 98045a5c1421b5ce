/*
 * Carries out the steps behind the window: proposing the folder, installing, and the desktop-entry
 * text and final message. Install refuses an empty path or one naming a file and creates at most
 * one missing level before calling ExtractArchive. Only after a successful extraction does it
 * write the same entry to the desktop and applications folders. A shortcut that cannot be written
 * is left out of outcome.shortcuts and does not fail the install. EscapeValue and
 * QuoteExecArgument prepare values for the desktop-entry format.
 */
#include "instalador/install_model.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace instalador {

namespace {

// Escapes a value for a desktop entry's string keys (backslash, newline, tab, carriage return).
QString EscapeValue(const QString& value) {
  // Each listed character becomes a two-character escape and all others are copied, so "a\b"
  // becomes "a\\b".
  QString out;
  for (const QChar c : value) {
    switch (c.unicode()) {
      case '\\': out += QStringLiteral("\\\\"); break;
      case '\n': out += QStringLiteral("\\n"); break;
      case '\t': out += QStringLiteral("\\t"); break;
      case '\r': out += QStringLiteral("\\r"); break;
      default: out += c;
    }
  }
  return out;
}

bool WriteShortcut(const QString& path, const QString& text, bool executable) {
  // QSaveFile writes to a temporary file and replaces path only on commit, so a failed write
  // leaves any old shortcut as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(text.toUtf8());
  if (!file.commit()) return false;
  // A desktop entry on the desktop is only trusted by file managers when it may be executed.
  QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
  if (executable) perms |= QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
  QFile::setPermissions(path, perms);
  return true;
}

}  // namespace

QString ProposedFolder(const QString& documentsFolder) {
  // With no documents folder, the bare name is returned and resolves against the current folder.
  if (documentsFolder.isEmpty()) return kFolderName;
  return QDir(documentsFolder).filePath(kFolderName);
}

ShortcutPlaces StandardShortcutPlaces() {
  ShortcutPlaces places;
  const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  // Without a desktop of its own the home folder is returned: no shortcut is left there.
  if (!desktop.isEmpty() && QDir(desktop) != QDir::home() && QFileInfo(desktop).isDir()) places.desktopFolder = desktop;
  // This folder may not exist yet; Install creates it with mkpath.
  places.applicationsFolder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
  return places;
}

QString QuoteExecArgument(const QString& path) {
  // Inside double quotes, the characters " ` $ \ are escaped with a backslash; then the whole value
  // is escaped as a string, which doubles every backslash again. A % is written %%.
  QString quoted;
  // Worked example: a$b%c becomes a\$b%%c. After quoting and EscapeValue it is "a\\$b%%c", with
  // the backslash doubled.
  for (const QChar c : path) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
      quoted += QLatin1Char('\\');
    if (c == QLatin1Char('%')) quoted += QLatin1Char('%');
    quoted += c;
  }
  return EscapeValue(QLatin1Char('"') + quoted + QLatin1Char('"'));
}

QString DesktopEntry(const QString& installFolder) {
  // The entry gets an absolute, cleaned path, so a relative folder such as the bare kFolderName
  // becomes a path under the current folder.
  const QString folder = QDir::cleanPath(QDir(installFolder).absolutePath());
  QString text;
  text += QStringLiteral("[Desktop Entry]\n");
  text += QStringLiteral("Type=Application\n");
  text += QStringLiteral("Version=1.0\n");
  text += QStringLiteral("Name=Caminal 2018/19\n");
  text += QStringLiteral("GenericName=Orientación académica y profesional\n");
  text += QStringLiteral("GenericName[ca]=Orientació acadèmica i professional\n");
  text += QStringLiteral("GenericName[gl]=Orientación académica e profesional\n");
  text += QStringLiteral("GenericName[eu]=Orientazio akademiko eta profesionala\n");
  text += QStringLiteral("Comment=Estudios después de la ESO: grados, FP, certificados y cuestionarios de orientación\n");
  // Only Exec gets argument quoting; Path and Icon are plain string values and only need
  // EscapeValue.
  text += QStringLiteral("Exec=") + QuoteExecArgument(QDir(folder).filePath(kProgramFile)) + QLatin1Char('\n');
  text += QStringLiteral("Path=") + EscapeValue(folder) + QLatin1Char('\n');
  text += QStringLiteral("Icon=") + EscapeValue(QDir(folder).filePath(kIconFile)) + QLatin1Char('\n');
  text += QStringLiteral("Terminal=false\n");
  text += QStringLiteral("Categories=Education;\n");
  return text;
}

QString FinalMessage(const QString& installFolder) {
  // The message is a run of lines joined by newlines, with a blank line before the folder.
  const QString cr = QStringLiteral("\n");
  return QStringLiteral("Instalación finalizada.") + cr + QStringLiteral("Se ha creado un acceso directo") + cr +
         QStringLiteral("en el escritorio.") + cr + QStringLiteral("Nombre del acceso: ProgramaCaminal18_19") + cr +
         cr + QStringLiteral("A la carpeta: ") + installFolder + cr + QStringLiteral("Y a la aplicación: ") +
         kProgramFile + cr;
}

InstallOutcome Install(const QString& installFolder, const QString& archivePath, std::optional<ArchiveSpan> span,
                       const ShortcutPlaces& places, const Progress& progress) {
  InstallOutcome outcome;
  const QFileInfo info(installFolder);
  // A whitespace-only path, or one naming an existing non-folder, is refused before anything is
  // created.
  if (installFolder.trimmed().isEmpty() || (info.exists() && !info.isDir())) {
    outcome.kind = InstallOutcome::FolderNotCreated;
    outcome.message = QStringLiteral("Imposible crear la carpeta.");
    return outcome;
  }
  bool created = false;
  if (!info.exists()) {
    // One level only: the parent must already be there.
    if (!QDir().mkdir(installFolder)) {
      outcome.kind = InstallOutcome::FolderNotCreated;
      outcome.message = QStringLiteral("Imposible crear la carpeta.");
      return outcome;
    }
    // created records that this call made the folder, so a failed extraction may remove it again.
    created = true;
  }
  // progress is passed straight through to ExtractArchive.
  const ExtractResult extracted = ExtractArchive(archivePath, span, installFolder, progress);
  if (!extracted.ok) {
    if (created) QDir().rmdir(installFolder);  // only when it is still empty
    outcome.kind = InstallOutcome::ArchiveFailed;
    outcome.message = extracted.error;
    return outcome;
  }
  const QString entry = DesktopEntry(installFolder);
  // The desktop copy is written executable and the applications copy is not.
  if (!places.desktopFolder.isEmpty() && QFileInfo(places.desktopFolder).isDir()) {
    const QString path = QDir(places.desktopFolder).filePath(kShortcutFile);
    if (WriteShortcut(path, entry, true)) outcome.shortcuts << path;
  }
  // mkpath also creates missing parents of the applications folder.
  if (!places.applicationsFolder.isEmpty() && QDir().mkpath(places.applicationsFolder)) {
    const QString path = QDir(places.applicationsFolder).filePath(kShortcutFile);
    if (WriteShortcut(path, entry, false)) outcome.shortcuts << path;
  }
  // kind keeps its default of Done on this path.
  outcome.message = FinalMessage(installFolder);
  return outcome;
}

}  // namespace instalador
