/*
 * Runs a data update as a chain of up to three asynchronous downloads on the interface thread: the
 * server's answer file, then the updater program, then its detached signature. Start checks the
 * server address and the date file, Download opens the local file and sends one GET, the reply's
 * signals stream the body to disk, and OnFinished either stops with a message or moves on to the
 * step recorded in step_. The answer and updater steps pass through Later first. reply_ and
 * waiting_ together make Running true between steps. Every path that ends the check emits
 * finished, most of them through Stop.
 */
#include "principal/update_check.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QTimer>
#include <cstdlib>

#include "principal/update_signature.h"

namespace update {

// today_ defaults to the system date; SetToday replaces it, so the wait-days rule can be driven
// from a chosen day.
UpdateCheck::UpdateCheck(UpdateConfig config, UpdateView& view, QObject* parent)
    : QObject(parent), config_(std::move(config)), view_(view), today_([] { return QDate::currentDate(); }) {}

UpdateCheck::~UpdateCheck() {
  // The reply is disconnected before abort, so the finished signal that abort raises never reaches
  // OnFinished on an object being destroyed.
  if (reply_) {
    reply_->disconnect(this);
    reply_->abort();
  }
}

void UpdateCheck::Start() {
  // A second Start while a download or a pause is under way does nothing.
  if (Running()) return;
  if (!config_.server.isValid() || config_.server.isEmpty()) {
    view_.Message(kNoServer);
    emit finished();
    return;
  }
  if (config_.server.scheme() != QLatin1String("https")) {
    view_.Message(QStringLiteral("El servidor de actualizaciones debe usar https (%1).\nNo se ha buscado ninguna actualización.")
                      .arg(config_.server.toString()));
    emit finished();
    return;
  }
  const DateFile dates = ReadDateFile(QDir(config_.dataRoot).filePath(QStringLiteral("FechaActua")));
  // An unreadable date file only beeps and warns; the check then goes on as if no wait were
  // recorded.
  if (!dates.readable) {
    view_.Beep();
    view_.Message(kDateFileMissing);
  }
  // The check is skipped while the last recorded check lies within waitDays of today, in either
  // direction because of abs: a check 10 days ago with waitDays 30 gives 10 < 30, so no request is
  // sent.
  if (dates.readable && dates.last && std::abs(today_().daysTo(*dates.last)) < dates.waitDays) {
    view_.Message(kNoChanges);
    emit finished();
    return;
  }
  view_.Busy(true);
  Download(QStringLiteral("/or/inicio"), QDir(config_.workFolder).filePath(QStringLiteral("inicio")), Step::Answer);
}

// Resets the per-download flags. The local file is truncated, so an earlier partial file of the
// same name is overwritten; if it cannot be opened, the check stops before any request.
void UpdateCheck::Download(const QString& remotePath, const QString& localPath, Step step) {
  step_ = step;
  began_ = false;
  writeFailed_ = false;
  file_ = std::make_unique<QFile>(localPath);
  if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    file_.reset();
    Stop(CannotSave(config_.workFolder));
    return;
  }
  QUrl url = config_.server;
  // Trailing slashes are dropped, so a server path "/base/" joined with "/or/inicio" gives
  // "/base/or/inicio" rather than a double slash.
  QString base = url.path();
  while (base.endsWith(QLatin1Char('/'))) base.chop(1);
  url.setPath(base + remotePath);
  QNetworkRequest request(url);
  request.setRawHeader("Pragma", "no-cache");
  request.setRawHeader("Cache-Control", "no-cache");
  request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
  request.setRawHeader("Accept", "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
  // Redirects are not followed: a 3xx reply keeps its own status, which is not 200, so OnFinished
  // treats it as a failed download.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  // The extra certificates are added on top of Qt's default set, so the usual chain and host-name
  // checks still apply.
  if (!extraCa_.isEmpty()) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.addCaCertificates(extraCa_);
    request.setSslConfiguration(tls);
  }
  reply_ = network_.get(request);
  connect(reply_, &QNetworkReply::readyRead, this, &UpdateCheck::OnReadyRead);
  connect(reply_, &QNetworkReply::downloadProgress, this, &UpdateCheck::OnProgress);
  connect(reply_, &QNetworkReply::finished, this, &UpdateCheck::OnFinished);
}

void UpdateCheck::OnReadyRead() {
  if (!reply_ || !file_) return;
  const QByteArray chunk = reply_->readAll();
  // After the first short write, writeFailed_ stays set and later chunks are no longer written;
  // OnFinished turns this into a cannot-save message.
  if (!writeFailed_ && file_->write(chunk) != chunk.size()) writeFailed_ = true;
}

void UpdateCheck::OnProgress(qint64 received, qint64 total) {
  if (step_ != Step::Updater) return;  // only the updater's download is shown
  if (!began_) {
    began_ = true;
    // total is in bytes and the bar counts thousands: 2,500,000 bytes gives a maximum of 2500. An
    // unknown total (0 or -1) gives 0, and the label then shows only the received count.
    barMaximum_ = total > 0 ? static_cast<int>(total / 1000) : 0;
    view_.Progress(total > 0 ? QStringLiteral("Transfiriendo: %1").arg(barMaximum_) : QString(), 0, barMaximum_);
  }
  const int k = static_cast<int>(received / 1000);
  if (barMaximum_ >= 1)
    view_.Progress(QStringLiteral("%1 de %2 KB.").arg(k).arg(barMaximum_), k, barMaximum_);
  else
    view_.Progress(QStringLiteral("%1 KB.").arg(k), 0, 0);
}

void UpdateCheck::OnFinished() {
  // reply_ is cleared before anything else, so Running is false unless Later sets waiting_. A null
  // reply means Cancel has already dealt with this download.
  QNetworkReply* reply = reply_;
  reply_ = nullptr;
  if (!reply) return;
  reply->deleteLater();
  // The last buffered bytes are written and the file is flushed and closed before the result is
  // judged, so the next step reads a complete file.
  OnReadyRead();  // anything still buffered
  const QString path = file_ ? file_->fileName() : QString();
  bool ok = file_ && !writeFailed_ && file_->flush();
  if (file_) file_->close();
  file_.reset();
  // A reply with no HTTP status reads as 0 and therefore counts as failed.
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const bool failed = reply->error() != QNetworkReply::NoError || status != 200;
  if (step_ == Step::Updater) view_.Progress(QStringLiteral("Terminado"), 0, barMaximum_);
  if (failed) {
    QFile::remove(path);
    // When the signature cannot be fetched, the updater already on disk is also removed, so no
    // unchecked program is left behind.
    if (step_ == Step::Signature) QFile::remove(QDir(config_.workFolder).filePath(QStringLiteral("actua")));
    // An updater without its signature cannot be checked: say so, as for a bad one.
    Stop(step_ == Step::Signature ? kNotVerified : kConnectionFailing);
    return;
  }
  // The network side succeeded but the file could not be fully written or flushed.
  if (!ok) {
    QFile::remove(path);
    Stop(CannotSave(config_.workFolder));
    return;
  }
  // The answer and updater steps continue after a one-second pause; the signature is checked at
  // once, because that step either starts the updater or stops.
  switch (step_) {
    case Step::Answer:
      view_.Busy(false);
      Later([this] { AfterAnswer(); });
      break;
    case Step::Updater:
      Later([this] { AfterUpdater(); });
      break;
    case Step::Signature:
      AfterSignature();
      break;
  }
}

void UpdateCheck::Later(std::function<void()> next) {
  // waiting_ keeps Running true during the pause. The timer's context is this object, so the
  // callback is dropped if the check is destroyed first.
  waiting_ = true;
  QTimer::singleShot(1000, this, [this, next] {
    waiting_ = false;
    next();
  });
}

void UpdateCheck::AfterAnswer() {
  const QString path = QDir(config_.workFolder).filePath(QStringLiteral("inicio"));
  const QFileInfo info(path);
  // A missing or empty answer file counts as a connection failure.
  if (!info.isFile() || info.size() == 0) {
    QFile::remove(path);
    Stop(kConnectionFailing);
    return;
  }
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) {
    answer_ = ParseAnswer(file.readAll());
    file.close();
  } else {
    view_.Message(kAnswerUnreadable);
    answer_ = ServerAnswer{};
  }
  QFile::remove(path);
  // The answer is judged in a fixed order: a status of "-", then the course marker, then a
  // whole-number version, then a comparison with the installed version.
  if (answer_.status != QLatin1String("-")) {
    Stop(ServiceClosed(answer_.message));
    return;
  }
  if (answer_.course != kCourseMarker) {
    Stop(kWrongCourse);
    return;
  }
  bool ok = false;
  const int server = answer_.version.toInt(&ok);
  if (!ok) {
    Stop(QStringLiteral("La respuesta del servidor de actualizaciones no se puede leer (versión «%1»).\nNo se ha cambiado nada.")
             .arg(answer_.version));
    return;
  }
  // When the data is already current, today's date and the server's wait days are recorded, so
  // Start skips further checks inside that window; a failed write only warns.
  if (InstalledVersion(config_.dataRoot) >= server) {
    if (!WriteDateFile(QDir(config_.dataRoot).filePath(QStringLiteral("FechaActua")), today_(), answer_.waitDays))
      view_.Message(kDateNotWritten);
    Stop(kNoChanges);
    return;
  }
  progressShown_ = true;
  view_.ShowProgress(true);
  view_.Busy(true);
  Download(QStringLiteral("/actua"), QDir(config_.workFolder).filePath(QStringLiteral("actua")), Step::Updater);
}

void UpdateCheck::AfterUpdater() {
  const QString program = QDir(config_.workFolder).filePath(QStringLiteral("actua"));
  const QFileInfo info(program);
  // An empty updater is treated as a connection failure. Otherwise its signature is fetched beside
  // it as program + ".sig", the name VerifyFile reads.
  if (!info.isFile() || info.size() == 0) {
    QFile::remove(program);
    Stop(kConnectionFailing);
    return;
  }
  Download(QStringLiteral("/actua.sig"), program + QStringLiteral(".sig"), Step::Signature);
}

void UpdateCheck::AfterSignature() {
  const QString program = QDir(config_.workFolder).filePath(QStringLiteral("actua"));
  // When verification fails, both the program and its signature are deleted and nothing is
  // started.
  if (!VerifyFile(program, config_.publicKey)) {
    QFile::remove(program);
    QFile::remove(program + QStringLiteral(".sig"));
    Stop(kNotVerified);
    return;
  }
  // After a verified download the date file gets a fixed 30-day wait instead of the server's
  // value.
  if (!WriteDateFile(QDir(config_.dataRoot).filePath(QStringLiteral("FechaActua")), today_(), 30))
    view_.Message(kDateNotWritten);
  // The owner's execute bit is added so the downloaded updater can be started as a program.
  QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
  const QStringList arguments{kCourseMarker, answer_.version, answer_.third, QStringLiteral("W"),
                              QStringLiteral("--servidor"), config_.server.toString(),
                              QStringLiteral("--datos"), config_.dataRoot,
                              QStringLiteral("--programa"), config_.programPath};
  view_.Busy(false);
  view_.StartUpdater(program, arguments);
  emit finished();
}

void UpdateCheck::Stop(const QString& message) {
  // Busy(false) runs on every stop; an empty message, as Cancel passes, shows nothing.
  view_.Busy(false);
  if (!message.isEmpty()) view_.Message(message);
  emit finished();
}

void UpdateCheck::Cancel() {
  // Acts only while a download is in flight. The reply is disconnected before abort so that
  // OnFinished does not run and report a failure.
  if (reply_) {
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    if (file_) {
      const QString path = file_->fileName();
      file_->close();
      file_.reset();
      QFile::remove(path);
    }
    // During the signature step the updater is removed as well. Only the updater and signature
    // steps have a progress bar to mark as cancelled.
    if (step_ == Step::Signature) QFile::remove(QDir(config_.workFolder).filePath(QStringLiteral("actua")));
    if (step_ != Step::Answer) view_.Progress(QStringLiteral("Cancelado"), 0, barMaximum_);
    Stop();
  }
}

}  // namespace update
