// What the installer window does, without the window: the proposed folder, creating it, unpacking
// the archive, the shortcuts (desktop entries) and the closing message.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "instalador/install_archive.h"

namespace instalador {

inline const QString kFolderName = QStringLiteral("ProgramaCaminal18_19");
inline const QString kProgramFile = QStringLiteral("CaminalWindows18_19");
inline const QString kShortcutFile = QStringLiteral("caminal18_19.desktop");
inline const QString kIconFile = QStringLiteral("caminal18_19.png");

// The folder proposed at start: the documents folder + the program's folder name, or the bare name
// (relative to the current folder) when there is no documents folder.
QString ProposedFolder(const QString& documentsFolder);

// Where the shortcuts go. An empty desktop folder, or one that does not exist, gets none.
struct ShortcutPlaces {
  QString desktopFolder;
  QString applicationsFolder;
};
ShortcutPlaces StandardShortcutPlaces();

// The text of the desktop entry that starts the installed program.
QString DesktopEntry(const QString& installFolder);

// Quotes a path for the Exec key of a desktop entry.
QString QuoteExecArgument(const QString& path);

// The closing message, with the folder the program went to.
QString FinalMessage(const QString& installFolder);

struct InstallOutcome {
  enum Kind { Done, FolderNotCreated, ArchiveFailed } kind = Done;
  QString message;              // what the user is told
  QStringList shortcuts;        // the desktop entries written
};

// Creates the folder when needed (one level: its parent must exist), unpacks the archive, writes
// the shortcuts. The archive is `archivePath` at `span` (the installer's own file in real use).
InstallOutcome Install(const QString& installFolder, const QString& archivePath,
                       std::optional<ArchiveSpan> span, const ShortcutPlaces& places,
                       const Progress& progress = {});

}  // namespace instalador
