// The persisted settings (language, animated menu, size of the screens) and their store.
#pragma once

#include <QString>
#include <QStringList>
#include <string>

namespace catalog {

struct Settings {
  int languageIndex = 0;   // 0 Castilian, 1 Catalan/Valencian, 2 Galician, 3 Basque
  bool animation = false;  // the animated menu is the first screen
  QString updateServer;    // https address of the data update server; empty: none configured
  int sizePercent = 0;     // size of the screens: 0 automatic, or 100, 125, 150, 200 (per cent)
  QStringList otherLines;  // lines this version does not know, written back unchanged
  bool operator==(const Settings&) const = default;
};

// "cas/", "catVal/", "galego/" or "euskera/" for 0..3; Castilian for anything else.
std::string LanguageFolderFor(int languageIndex);

// A small INI-style file. Missing, unreadable or not a regular file: Castilian, no animation,
// automatic size. Values out of range fall back to those. Written atomically.
class SettingsStore {
 public:
  explicit SettingsStore(QString filePath) : path_(std::move(filePath)) {}
  // The store in the user's configuration folder.
  static QString DefaultPath();

  Settings Read() const;
  bool Write(const Settings& settings) const;
  // Whether the store can be read and saved: a regular file that can be read and written in a
  // folder that takes a new file, or a store not written yet whose nearest folder takes one
  // (false on a read-only medium).
  bool CanReadWrite() const;
  const QString& path() const { return path_; }

 private:
  QString path_;
};

enum class SaveOutcome { Failed, Saved, SavedAndChanged };

// The settings panel's save: writes the chosen values; on success reports whether they differ
// from the ones in use. The in-memory values take the choice either way.
SaveOutcome SaveSettings(const SettingsStore& store, Settings& current, const Settings& chosen);

}  // namespace catalog
