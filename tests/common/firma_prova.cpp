#include "common/firma_prova.h"

#include <QDir>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

ChiaviProva::ChiaviProva(const QString &cartella)
{
    EVP_PKEY *k = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    if (!k)
        return;
    BIO *bio = BIO_new(BIO_s_mem());
    PEM_write_bio_PUBKEY(bio, k);
    char *dati = nullptr;
    const long n = BIO_get_mem_data(bio, &dati);
    filePubblica_ = QDir(cartella).filePath(QStringLiteral("pubblica.pem"));
    QFile f(filePubblica_);
    if (f.open(QIODevice::WriteOnly))
        f.write(dati, n);
    BIO_free(bio);
    chiave_ = k;
}

ChiaviProva::~ChiaviProva() { EVP_PKEY_free(static_cast<EVP_PKEY *>(chiave_)); }

QByteArray ChiaviProva::Firma(const QByteArray &dati) const
{
    EVP_MD_CTX *ctx = EVP_MD_CTX_new();
    QByteArray firma;
    std::size_t lunghezza = 0;
    if (EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, static_cast<EVP_PKEY *>(chiave_)) == 1 &&
        EVP_DigestSign(ctx, nullptr, &lunghezza, reinterpret_cast<const unsigned char *>(dati.constData()),
                       std::size_t(dati.size())) == 1) {
        firma.resize(qsizetype(lunghezza));
        if (EVP_DigestSign(ctx, reinterpret_cast<unsigned char *>(firma.data()), &lunghezza,
                           reinterpret_cast<const unsigned char *>(dati.constData()), std::size_t(dati.size())) == 1)
            firma.resize(qsizetype(lunghezza));
        else
            firma.clear();
    }
    EVP_MD_CTX_free(ctx);
    return firma;
}
