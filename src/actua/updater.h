// The updater `actua`: fetches the signed data package named by the update server, checks its
// signature, unpacks it beside the data folder, swaps it in (keeping the previous data for one
// roll-back) and restarts the program with "A". Any failure leaves the old data as it was.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <functional>

namespace actua {

struct Job {
  QString course;          // the course marker (checked by the program already)
  int version = 0;         // the data version being installed
  QString package;         // the package's file name on the server
  QUrl server;
  QString dataRoot;        // the data folder to replace (may not exist yet: a user's own copy)
  QString program;         // restarted with "A" at the end
  QByteArray publicKey;
  QList<QSslCertificate> extraCa;  // tests only
};

struct Result {
  bool ok = false;
  QString message;
};

// Parses the updater's command line: COURSE VERSION PACKAGE W [--servidor URL] [--datos DIR]
// [--programa PATH]. Returns an explanation when it cannot be used.
QString ParseArguments(const QStringList& arguments, Job& job);

// Downloads, checks and installs. `progress` gets (bytes, total).
Result Run(const Job& job, const std::function<void(qint64, qint64)>& progress = {});

// Swaps `staged` in as `dataRoot`, keeping the old one as `dataRoot` + ".anterior".
Result SwapIn(const QString& staged, const QString& dataRoot);

}  // namespace actua
