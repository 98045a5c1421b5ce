// Signatures of what the data update downloads: the updater program and the data package each come
// with a detached Ed25519 signature (the 64 raw bytes, file name + ".sig"), checked against the
// publisher's public key before anything is run or unpacked.
#pragma once

#include <QByteArray>
#include <QString>

#include "principal/data_update.h"  // PublisherKey

namespace update {

// True when `signature` is a valid Ed25519 signature of `message` under `publicKey`.
bool VerifySignature(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey);

// Reads `path` and `path` + ".sig" and checks them. False when either is missing or unreadable.
bool VerifyFile(const QString& path, const QByteArray& publicKey);

}  // namespace update
