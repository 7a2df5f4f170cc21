#include "platform/archivio_zip.h"

#include <algorithm>

#include <QDir>
#include <QFile>

#include <zip.h>

#include <memory>

namespace {

struct ChiudiZip {
    void operator()(zip_t *z) const { zip_discard(z); }
};
struct ChiudiVoce {
    void operator()(zip_file_t *f) const { zip_fclose(f); }
};

bool NomePericoloso(const QString &nome)
{
    if (nome.startsWith(QLatin1Char('/')) || nome.startsWith(QLatin1Char('\\')))
        return true;
    if (nome.size() >= 2 && nome.at(1) == QLatin1Char(':'))
        return true;
    const QStringList parti = QString(nome).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    return parti.contains(QStringLiteral(".."));
}

} // namespace

bool EstraiVoceUnicaZip(const QString &percorsoZip, const QString &nomeAtteso, const QString &cartella, QString *errore,
                        qint64 massimo, const std::function<void(int)> &avanzamento)
{
    auto fallisce = [errore](const QString &motivo) {
        if (errore)
            *errore = motivo;
        return false;
    };
    int codice = 0;
    const QByteArray nativo = QFile::encodeName(percorsoZip);
    std::unique_ptr<zip_t, ChiudiZip> z(zip_open(nativo.constData(), ZIP_RDONLY | ZIP_CHECKCONS, &codice));
    if (!z)
        return fallisce(QStringLiteral("il file \"%1\" non è un archivio zip valido.").arg(percorsoZip));
    const zip_int64_t voci = zip_get_num_entries(z.get(), 0);
    if (voci != 1)
        return fallisce(QStringLiteral("il pacchetto deve contenere il solo file \"%1\" (ne contiene %2).").arg(nomeAtteso).arg(voci));
    zip_stat_t stato;
    zip_stat_init(&stato);
    if (zip_stat_index(z.get(), 0, ZIP_FL_ENC_GUESS, &stato) != 0 || !(stato.valid & ZIP_STAT_NAME))
        return fallisce(QStringLiteral("il pacchetto è danneggiato."));
    const QString nome = QString::fromUtf8(stato.name);
    if (NomePericoloso(nome))
        return fallisce(QStringLiteral("il pacchetto contiene un percorso non ammesso (\"%1\").").arg(nome));
    if (nome.compare(nomeAtteso, Qt::CaseInsensitive) != 0)
        return fallisce(QStringLiteral("il pacchetto contiene il file \"%1\" invece di \"%2\".").arg(nome, nomeAtteso));

    const auto troppoGrande = [&] {
        return fallisce(QStringLiteral("il file \"%1\" del pacchetto supera i %2 MB ammessi.").arg(nome).arg(massimo / (1024 * 1024)));
    };
    if ((stato.valid & ZIP_STAT_SIZE) && stato.size > zip_uint64_t(massimo))
        return troppoGrande();

    std::unique_ptr<zip_file_t, ChiudiVoce> voce(zip_fopen_index(z.get(), 0, 0));
    if (!voce)
        return fallisce(QStringLiteral("il file \"%1\" del pacchetto non può essere letto (%2).")
                            .arg(nome, QString::fromUtf8(zip_strerror(z.get()))));
    const QString destinazione = QDir(cartella).filePath(nomeAtteso);
    QFile uscita(destinazione);
    if (!uscita.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fallisce(QStringLiteral("il file \"%1\" non può essere scritto (%2).").arg(destinazione, uscita.errorString()));
    QByteArray blocco(64 * 1024, Qt::Uninitialized);
    zip_uint64_t scritti = 0;
    QString motivo;
    for (;;) {
        const zip_int64_t n = zip_fread(voce.get(), blocco.data(), zip_uint64_t(blocco.size()));
        if (n < 0) {
            motivo = QStringLiteral("il file \"%1\" del pacchetto è danneggiato (%2).")
                         .arg(nome, QString::fromUtf8(zip_file_strerror(voce.get())));
            break;
        }
        if (n == 0)
            break;
        // The size the archive declares may lie: what is read counts.
        if (scritti + zip_uint64_t(n) > zip_uint64_t(massimo)) {
            motivo = QStringLiteral("il file \"%1\" del pacchetto supera i %2 MB ammessi.").arg(nome).arg(massimo / (1024 * 1024));
            break;
        }
        if (uscita.write(blocco.constData(), n) != n) {
            motivo = QStringLiteral("il file \"%1\" non può essere scritto (%2).").arg(destinazione, uscita.errorString());
            break;
        }
        scritti += zip_uint64_t(n);
        if (avanzamento && (stato.valid & ZIP_STAT_SIZE) && stato.size > 0)
            avanzamento(int(std::min<zip_uint64_t>(100, scritti * 100 / stato.size)));
    }
    if (motivo.isEmpty() && (stato.valid & ZIP_STAT_SIZE) && scritti != stato.size)
        motivo = QStringLiteral("il file \"%1\" del pacchetto è incompleto.").arg(nome);
    if (motivo.isEmpty() && !uscita.flush())
        motivo = QStringLiteral("il file \"%1\" non può essere scritto (%2).").arg(destinazione, uscita.errorString());
    uscita.close();
    if (!motivo.isEmpty()) {
        QFile::remove(destinazione);
        return fallisce(motivo);
    }
    return true;
}
