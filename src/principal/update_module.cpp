#include "principal/update_module.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QtDebug>

namespace update {

Module::Module(QString programFolder) : folder_(std::move(programFolder)) {}

QString Module::Path() const { return QDir(folder_).absoluteFilePath(QString::fromLatin1(kModuleFile)); }

std::unique_ptr<Check> Module::NewCheck(const UpdateConfig& config, UpdateView& view, catalog::Reporter& reporter) {
  const QString path = Path();
  if (!newCheck_) {
    // Only this file, by its full path: never a library of the same name found elsewhere.
    QLibrary library(path);
    if (!QFileInfo(path).isFile() || !library.load()) {
      if (QFileInfo(path).isFile()) qWarning("update module %s: %s", qPrintable(path), qPrintable(library.errorString()));
      reporter.Message(catalog::MissingFileMessage(QDir::toNativeSeparators(path)));
      return nullptr;
    }
    // The library stays loaded for the rest of the run (QLibrary does not unload on destruction).
    newCheck_ = reinterpret_cast<NewCheckFunction>(library.resolve(kModuleEntry));
    if (!newCheck_) {
      qWarning("update module %s: no entry point %s", qPrintable(path), kModuleEntry);
      library.unload();
      reporter.Message(catalog::MissingFileMessage(QDir::toNativeSeparators(path)));
      return nullptr;
    }
  }
  std::unique_ptr<Check> check(newCheck_(kModuleInterface, config, view));
  if (!check) {
    qWarning("update module %s: built for another version of the program", qPrintable(path));
    reporter.Message(catalog::MissingFileMessage(QDir::toNativeSeparators(path)));
  }
  return check;
}

}  // namespace update
