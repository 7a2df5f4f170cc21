// A key pair made at run time for the tests of signed downloads: the public half in a PEM file,
// the private half only in memory.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class ChiaviProva {
public:
    // `cartella`: where the public key file goes.
    explicit ChiaviProva(const QString &cartella);
    ~ChiaviProva();

    bool Valide() const { return chiave_ != nullptr; }
    const QString &FilePubblica() const { return filePubblica_; }
    // The SHA-256 signature of `dati` (ECDSA over P-256, DER form, as "openssl dgst -sign" writes it).
    QByteArray Firma(const QByteArray &dati) const;

private:
    void *chiave_ = nullptr;
    QString filePubblica_;
};
