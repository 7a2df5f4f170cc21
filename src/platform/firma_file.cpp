#include "platform/firma_file.h"

#include "librerie_differite.h"
#include "platform/libreria_differita.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <memory>

namespace {

// libcrypto's functions, taken from the library the first time a signature is checked.
#define FUNZIONI_CRYPTO(F)                                                                              \
    F(BIO_free) F(BIO_new_mem_buf) F(EVP_DigestVerify) F(EVP_DigestVerifyFinal) F(EVP_DigestVerifyInit)  \
    F(EVP_DigestVerifyUpdate) F(EVP_MD_CTX_free) F(EVP_MD_CTX_new) F(EVP_PKEY_free) F(EVP_PKEY_get_id)   \
    F(PEM_read_bio_PUBKEY) F(EVP_sha256)

struct FunzioniCrypto {
#define DICHIARA(nome) decltype(&::nome) nome = nullptr;
    FUNZIONI_CRYPTO(DICHIARA)
#undef DICHIARA
};

FunzioniCrypto &Funzioni()
{
    static FunzioniCrypto f;
    return f;
}

bool CaricaCrypto(QString &motivo)
{
    static bool caricata = false;
    if (caricata)
        return true;
    FunzioniCrypto &f = Funzioni();
    bool tutte = true;
#define RISOLVI(nome)                                                                                   \
    tutte = tutte && PrendiFunzione(f.nome, DERUVOD_LIBRERIA_CRYPTO, #nome, &motivo);
    FUNZIONI_CRYPTO(RISOLVI)
#undef RISOLVI
    caricata = tutte;
    return tutte;
}

// The functions, once CaricaCrypto has answered true.
const FunzioniCrypto &C() { return Funzioni(); }

} // namespace

namespace {

struct LiberaChiave {
    void operator()(EVP_PKEY *k) const { C().EVP_PKEY_free(k); }
};
struct LiberaContesto {
    void operator()(EVP_MD_CTX *c) const { C().EVP_MD_CTX_free(c); }
};
struct LiberaBio {
    void operator()(BIO *b) const { C().BIO_free(b); }
};

} // namespace

bool VerificaFirmaFile(const QString &percorso, const QString &percorsoFirma, const QString &percorsoChiave,
                       QString *errore)
{
    auto fallisce = [errore](const QString &motivo) {
        if (errore)
            *errore = motivo;
        return false;
    };

    QString motivo;
    if (!CaricaCrypto(motivo))
        return fallisce(motivo + QLatin1Char('.'));

    QFile fileChiave(percorsoChiave);
    if (!fileChiave.open(QIODevice::ReadOnly))
        return fallisce(QStringLiteral("la chiave pubblica \"%1\" non può essere letta (%2).")
                            .arg(percorsoChiave, fileChiave.errorString()));
    const QByteArray pem = fileChiave.read(64 * 1024);
    std::unique_ptr<BIO, LiberaBio> bio(C().BIO_new_mem_buf(pem.constData(), int(pem.size())));
    std::unique_ptr<EVP_PKEY, LiberaChiave> chiave(bio ? C().PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!chiave)
        return fallisce(QStringLiteral("il file \"%1\" non contiene una chiave pubblica.").arg(percorsoChiave));

    QFile fileFirma(percorsoFirma);
    if (!fileFirma.open(QIODevice::ReadOnly))
        return fallisce(QStringLiteral("manca la firma del file (%1).").arg(fileFirma.errorString()));
    const QByteArray firma = fileFirma.read(64 * 1024);
    if (firma.isEmpty())
        return fallisce(QStringLiteral("la firma del file è vuota."));

    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return fallisce(QStringLiteral("il file \"%1\" non può essere letto (%2).").arg(percorso, file.errorString()));

    std::unique_ptr<EVP_MD_CTX, LiberaContesto> ctx(C().EVP_MD_CTX_new());
    if (!ctx)
        return fallisce(QStringLiteral("memoria insufficiente per la verifica della firma."));
    const auto *firmaDati = reinterpret_cast<const unsigned char *>(firma.constData());
    int esito = 0;
    if (C().EVP_PKEY_get_id(chiave.get()) == EVP_PKEY_ED25519) {
        // Ed25519 signs the whole message at once.
        const QByteArray tutto = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return fallisce(QStringLiteral("il file \"%1\" non può essere letto (%2).").arg(percorso, file.errorString()));
        if (C().EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, chiave.get()) != 1)
            return fallisce(QStringLiteral("la chiave pubblica non è utilizzabile."));
        esito = C().EVP_DigestVerify(ctx.get(), firmaDati, std::size_t(firma.size()),
                                 reinterpret_cast<const unsigned char *>(tutto.constData()), std::size_t(tutto.size()));
    } else {
        if (C().EVP_DigestVerifyInit(ctx.get(), nullptr, C().EVP_sha256(), nullptr, chiave.get()) != 1)
            return fallisce(QStringLiteral("la chiave pubblica non è utilizzabile."));
        QByteArray blocco(64 * 1024, Qt::Uninitialized);
        for (;;) {
            const qint64 n = file.read(blocco.data(), blocco.size());
            if (n < 0)
                return fallisce(QStringLiteral("il file \"%1\" non può essere letto (%2).").arg(percorso, file.errorString()));
            if (n == 0)
                break;
            if (C().EVP_DigestVerifyUpdate(ctx.get(), blocco.constData(), std::size_t(n)) != 1)
                return fallisce(QStringLiteral("errore durante la verifica della firma."));
        }
        esito = C().EVP_DigestVerifyFinal(ctx.get(), firmaDati, std::size_t(firma.size()));
    }
    if (esito != 1)
        return fallisce(QStringLiteral("la firma non corrisponde al file."));
    return true;
}
