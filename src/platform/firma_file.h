// Detached signatures of downloaded files, checked with libcrypto against a public key that the
// program carries. A signature file holds the raw signature bytes (as "openssl dgst -sha256 -sign"
// writes them, or an Ed25519 signature).
#pragma once

#include <QString>

// Whether `fileFirma` is a valid signature of `file` by the private half of the PEM public key in
// `chiavePubblica` (RSA or EC keys over SHA-256, or Ed25519). False with the reason in `errore` also
// when a file cannot be read or the key is no public key.
bool VerificaFirmaFile(const QString &file, const QString &fileFirma, const QString &chiavePubblica,
                       QString *errore = nullptr);
