#include "principal/data_update.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace update {

namespace {

QStringList Lines(const QByteArray& bytes) {
  QString text = QString::fromLatin1(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList lines = text.split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

QString LineAt(const QStringList& lines, int i) { return i < lines.size() ? lines[i] : QString(); }

}  // namespace

QByteArray PublisherKey() {
  // Ed25519 public key of the update publisher.
  return QByteArray::fromHex("cce13b90ace7ca7178c634b59b3ea8f9427021baef18895bb0adce2d7def8844");
}

QString ServiceClosed(const QString& serverMessage) { return QStringLiteral("Lo sentimos... \n") + serverMessage; }

QString CannotSave(const QString& folder) {
  return QStringLiteral("No se puede guardar la descarga en %1.\nNo se ha cambiado nada.").arg(QDir::toNativeSeparators(folder));
}

std::optional<QDate> ParseCheckDate(const QString& text) {
  const QString t = text.trimmed();
  if (t.isEmpty() || t == QLatin1String("-")) return std::nullopt;
  for (const QString& format : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("d/M/yyyy"), QStringLiteral("d/M/yy"),
                                QStringLiteral("d-M-yyyy"), QStringLiteral("d.M.yyyy")}) {
    QDate d = QDate::fromString(t, format);
    if (d.isValid()) {
      if (format.endsWith(QLatin1String("/yy")) && d.year() < 2000) d = d.addYears(100);
      return d;
    }
  }
  return std::nullopt;
}

DateFile ReadDateFile(const QString& path) {
  DateFile out;
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return out;
  const QStringList lines = Lines(file.readAll());
  out.readable = true;
  out.last = ParseCheckDate(LineAt(lines, 0));
  bool ok = false;
  const int w = LineAt(lines, 1).trimmed().toInt(&ok);
  out.waitDays = ok ? w : 10;
  return out;
}

bool WriteDateFile(const QString& path, const QDate& today, int waitDays) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(today.toString(QStringLiteral("yyyy-MM-dd")).toLatin1() + "\r\n" + QByteArray::number(waitDays) + "\r\n");
  return file.commit();
}

ServerAnswer ParseAnswer(const QByteArray& bytes) {
  const QStringList lines = Lines(bytes);
  ServerAnswer a;
  a.course = LineAt(lines, 0).trimmed();
  a.version = LineAt(lines, 1).trimmed();
  a.third = LineAt(lines, 2).trimmed();
  a.status = LineAt(lines, 3).trimmed();
  a.message = LineAt(lines, 4);
  const QString wait = LineAt(lines, 5).trimmed();
  bool ok = false;
  const int w = wait.toInt(&ok);
  a.waitDays = wait.isEmpty() || !ok ? 10 : w;
  return a;
}

int InstalledVersion(const QString& dataRoot) {
  QFile file(QDir(dataRoot).filePath(QStringLiteral("actualiza")));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QStringList lines = Lines(file.readAll());
  return LineAt(lines, 0).trimmed().toInt();
}

bool FolderWritable(const QString& folder) {
  if (!QFileInfo(folder).isDir()) return false;
  QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".caminal-prueba-XXXXXX")));
  return probe.open();
}

QString UserDataRoot() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
  return base + QStringLiteral("/caminal18_19/caminal18_19/");
}

QString PreferredDataRoot(const QString& besideProgram, const QString& userCopy) {
  if (userCopy.isEmpty() || !QFileInfo(QDir(userCopy).filePath(QStringLiteral("actualiza"))).isFile()) return besideProgram;
  return InstalledVersion(userCopy) >= InstalledVersion(besideProgram) ? userCopy : besideProgram;
}

}  // namespace update
