// The check of the data update (lives in the update module, see update_module.h): asks the update
// server whether newer data exists for this course, downloads the updater with its signature,
// checks it, and hands over to it.
//
// The requests run asynchronously on the interface thread (the window stays responsive and the check
// can be cancelled); messages come in the same order as a blocking check would give them. TLS is
// verified as Qt does by default (chain and host name); redirects are not followed. Nothing
// downloaded is started unless its signature checks against the publisher's key.
#pragma once

#include <QDate>
#include <QFile>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <functional>
#include <memory>

#include "principal/data_update.h"
#include "principal/update_module.h"

namespace update {

class UpdateCheck : public QObject, public Check {
  Q_OBJECT
 public:
  UpdateCheck(UpdateConfig config, UpdateView& view, QObject* parent = nullptr);
  ~UpdateCheck() override;

  void Start() override;
  void Cancel() override;
  bool Running() const override { return reply_ != nullptr || waiting_; }

  // Test seams: the day the check counts from, extra trusted certificates for a test server.
  void SetToday(std::function<QDate()> today) { today_ = std::move(today); }
  void SetExtraCaCertificates(const QList<QSslCertificate>& certificates) { extraCa_ = certificates; }

 signals:
  void finished();

 private:
  enum class Step { Answer, Updater, Signature };
  void Download(const QString& remotePath, const QString& localPath, Step step);
  void OnReadyRead();
  void OnProgress(qint64 received, qint64 total);
  void OnFinished();
  void AfterAnswer();
  void AfterUpdater();
  void AfterSignature();
  void Stop(const QString& message = QString());
  void Later(std::function<void()> next);

  UpdateConfig config_;
  UpdateView& view_;
  QNetworkAccessManager network_;
  QPointer<QNetworkReply> reply_;
  std::unique_ptr<QFile> file_;
  Step step_ = Step::Answer;
  bool progressShown_ = false;
  int barMaximum_ = 0;
  bool began_ = false;
  bool waiting_ = false;
  bool writeFailed_ = false;
  ServerAnswer answer_;
  std::function<QDate()> today_;
  QList<QSslCertificate> extraCa_;
};

}  // namespace update
