/*
 * Checks detached Ed25519 signatures through OpenSSL's EVP interface. VerifyFile reads a file and
 * its ".sig" companion in full and passes both to VerifySignature, which builds a raw public key
 * and verifies the whole message in a single call.
 */
#include "principal/update_signature.h"

#include <openssl/evp.h>

#include <QFile>
#include <memory>

namespace update {

bool VerifySignature(const QByteArray& message, const QByteArray& signature, const QByteArray& publicKey) {
  // Ed25519 keys are 32 bytes and signatures 64; any other size is refused before OpenSSL is
  // called.
  if (publicKey.size() != 32 || signature.size() != 64) return false;
  // Each handle is paired with its free function, so the key and the context are released on every
  // return path.
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                  reinterpret_cast<const unsigned char*>(publicKey.constData()), 32),
      &EVP_PKEY_free);
  if (!key) return false;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  // Ed25519 takes no separate digest, so the digest is null and the one-shot EVP_DigestVerify is
  // used over the whole message.
  if (!ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1) return false;
  // Only a result of 1 counts as valid; 0 and negative error codes both give false.
  return EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                          static_cast<size_t>(signature.size()),
                          reinterpret_cast<const unsigned char*>(message.constData()),
                          static_cast<size_t>(message.size())) == 1;
}

bool VerifyFile(const QString& path, const QByteArray& publicKey) {
  QFile file(path), sig(path + QStringLiteral(".sig"));
  if (!file.open(QIODevice::ReadOnly) || !sig.open(QIODevice::ReadOnly)) return false;
  return VerifySignature(file.readAll(), sig.readAll(), publicKey);
}

}  // namespace update
