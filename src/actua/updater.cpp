#include "actua/updater.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include "instalador/install_archive.h"
#include "principal/update_signature.h"

namespace actua {

namespace {

QString Untouched(const QString& why) {
  return QStringLiteral("No se ha podido actualizar el Caminal: %1\nLos datos anteriores siguen intactos.").arg(why);
}

QString Trimmed(QString path) {
  while (path.size() > 1 && (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))) path.chop(1);
  return path;
}

// Fetches `name` from the server into `to`. Returns an explanation on failure.
QString Fetch(const Job& job, const QString& name, const QString& to, const std::function<void(qint64, qint64)>& progress) {
  QNetworkAccessManager network;
  QUrl url = job.server;
  QString base = url.path();
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  url.setPath(base + QLatin1Char('/') + name);
  QNetworkRequest request(url);
  request.setRawHeader("Pragma", "no-cache");
  request.setRawHeader("Cache-Control", "no-cache");
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  if (!job.extraCa.isEmpty()) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(job.extraCa);
    request.setSslConfiguration(tls);
  }
  QFile file(to);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return QStringLiteral("no se puede escribir %1").arg(QDir::toNativeSeparators(to));
  QNetworkReply* reply = network.get(request);
  bool writeFailed = false;
  QObject::connect(reply, &QNetworkReply::readyRead, [&] {
    const QByteArray chunk = reply->readAll();
    if (file.write(chunk) != chunk.size()) writeFailed = true;
  });
  if (progress) QObject::connect(reply, &QNetworkReply::downloadProgress, progress);
  QEventLoop loop;
  QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  loop.exec();
  const QByteArray rest = reply->readAll();
  if (file.write(rest) != rest.size()) writeFailed = true;
  file.close();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  QString why;
  if (reply->error() != QNetworkReply::NoError)
    why = QStringLiteral("la descarga de %1 ha fallado (%2)").arg(name, reply->errorString());
  else if (status != 200)
    why = QStringLiteral("el servidor no ha entregado %1 (respuesta %2)").arg(name).arg(status);
  else if (writeFailed)
    why = QStringLiteral("no se puede escribir %1").arg(QDir::toNativeSeparators(to));
  reply->deleteLater();
  if (!why.isEmpty()) QFile::remove(to);
  return why;
}

}  // namespace

QString ParseArguments(const QStringList& arguments, Job& job) {
  if (arguments.size() < 4) return QStringLiteral("faltan argumentos");
  job.course = arguments[0];
  bool ok = false;
  job.version = arguments[1].toInt(&ok);
  if (!ok) return QStringLiteral("la versión «%1» no es un número").arg(arguments[1]);
  job.package = arguments[2];
  if (job.package.isEmpty() || job.package.contains(QLatin1Char('/')) || job.package.contains(QLatin1Char('\\')) ||
      job.package.startsWith(QLatin1Char('.')))
    return QStringLiteral("el nombre del paquete «%1» no es válido").arg(job.package);
  for (int i = 4; i + 1 < arguments.size(); i += 2) {
    if (arguments[i] == QLatin1String("--servidor")) job.server = QUrl(arguments[i + 1]);
    else if (arguments[i] == QLatin1String("--datos")) job.dataRoot = Trimmed(arguments[i + 1]);
    else if (arguments[i] == QLatin1String("--programa")) job.program = arguments[i + 1];
    else return QStringLiteral("opción desconocida «%1»").arg(arguments[i]);
  }
  if (job.server.scheme() != QLatin1String("https")) return QStringLiteral("el servidor debe usar https");
  if (job.dataRoot.isEmpty()) return QStringLiteral("falta la carpeta de datos");
  return {};
}

Result SwapIn(const QString& staged, const QString& dataRoot) {
  const QString root = Trimmed(dataRoot);
  const QString previous = root + QStringLiteral(".anterior");
  if (QFileInfo::exists(previous) && !QDir(previous).removeRecursively())
    return {false, Untouched(QStringLiteral("no se puede borrar la copia anterior %1").arg(previous))};
  const bool hadData = QFileInfo::exists(root);
  if (hadData && !QDir().rename(root, previous))
    return {false, Untouched(QStringLiteral("no se puede apartar la carpeta de datos %1").arg(root))};
  if (!QDir().rename(staged, root)) {
    if (hadData) QDir().rename(previous, root);  // back as it was
    return {false, Untouched(QStringLiteral("no se puede colocar la carpeta nueva en %1").arg(root))};
  }
  return {true, {}};
}

Result Run(const Job& job, const std::function<void(qint64, qint64)>& progress) {
  const QString root = Trimmed(job.dataRoot);
  const QString parent = QFileInfo(root).absolutePath();
  if (!QDir().mkpath(parent)) return {false, Untouched(QStringLiteral("no se puede crear %1").arg(parent))};
  QTemporaryDir work(parent + QStringLiteral("/.caminal-actualizacion-XXXXXX"));
  if (!work.isValid()) return {false, Untouched(QStringLiteral("no se puede escribir en %1").arg(parent))};
  const QString package = QDir(work.path()).filePath(job.package);
  QString why = Fetch(job, job.package, package, progress);
  if (why.isEmpty()) why = Fetch(job, job.package + QStringLiteral(".sig"), package + QStringLiteral(".sig"), {});
  if (!why.isEmpty()) return {false, Untouched(why)};
  if (!update::VerifyFile(package, job.publicKey))
    return {false, Untouched(QStringLiteral("no se ha podido comprobar que el paquete de datos sea auténtico"))};
  const QString staged = QDir(work.path()).filePath(QStringLiteral("nuevo"));
  QDir().mkpath(staged);
  const auto extracted = instalador::ExtractArchive(package, std::nullopt, staged);
  if (!extracted.ok) return {false, Untouched(extracted.error)};
  QFile version(QDir(staged).filePath(QStringLiteral("actualiza")));
  if (!version.open(QIODevice::ReadOnly) || QString::fromLatin1(version.readLine()).trimmed().toInt() != job.version)
    return {false, Untouched(QStringLiteral("el paquete no contiene la versión %1 de los datos").arg(job.version))};
  version.close();
  // Anything the program keeps in its data folder between updates travels on.
  for (const QString& kept : {QStringLiteral("FechaActua")}) {
    const QString from = QDir(root).filePath(kept);
    if (QFileInfo::exists(from)) {
      QFile::remove(QDir(staged).filePath(kept));
      QFile::copy(from, QDir(staged).filePath(kept));
    }
  }
  return SwapIn(staged, root);
}

}  // namespace actua
