#include "archive_db/righe_irradiazione.h"

#include "platform/connessione_sql.h"

#include <QStringList>

namespace {

const char *const SuffissiMesi[12] = {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};

QString Colonna(const char *prefisso, int mese)
{
    return QLatin1String(prefisso) + QLatin1String(SuffissiMesi[mese - 1]);
}

bool Fallito(QString *errore, const QString &testo)
{
    if (errore)
        *errore = testo;
    return false;
}

} // namespace

std::optional<IrradiazioniOrizzontaliRiga> LeggiIrradiazioniOrizzontali(ConnessioneSQL &connessione, long id,
                                                                        QString *errore)
{
    QStringList colonne{QStringLiteral("Latitudine"), QStringLiteral("lat")};
    for (int m = 1; m <= 12; ++m)
        colonne << Colonna("Irr_dif_", m) << Colonna("Irr_dir_", m);
    const RisultatoSQL r = connessione.Interroga(QStringLiteral("SELECT %1 FROM \"DatiClimatici\" WHERE \"ID\" = ?")
                                                     .arg(ElencoIdentificatoriSQL(colonne)),
                                                 {qlonglong(id)});
    if (!r.riuscito) {
        Fallito(errore, r.errore);
        return std::nullopt;
    }
    if (r.righe.empty()) {
        Fallito(errore, QStringLiteral("Il comune scelto non è più nell'archivio dei dati climatici."));
        return std::nullopt;
    }
    const QVariantList &riga = r.righe.front();
    const bool senzaLatitudine = (riga[0].isNull() || riga[0].toDouble() == 0) && riga[1].isNull();
    bool mancante = senzaLatitudine;
    for (qsizetype k = 2; k < riga.size(); ++k)
        mancante = mancante || riga[k].isNull();
    if (mancante) {
        Fallito(errore, QStringLiteral("Nell'archivio mancano la latitudine o gli irraggiamenti orizzontali "
                                       "del comune scelto: le irradiazioni verticali non sono calcolate."));
        return std::nullopt;
    }
    IrradiazioniOrizzontaliRiga o;
    o.latitudine = riga[0].toFloat();
    o.lat = riga[1].toFloat();
    for (int m = 1; m <= 12; ++m) {
        o.diffusa[std::size_t(m)] = riga[2 * m].toFloat();
        o.diretta[std::size_t(m)] = riga[2 * m + 1].toFloat();
    }
    return o;
}

bool LeggiIrradiazioniVerticali(ConnessioneSQL &connessione, long id, std::vector<IrradiazioniVerticaliRiga> &orientamenti,
                                QString *errore)
{
    QStringList colonne;
    for (const IrradiazioniVerticaliRiga &o : orientamenti)
        for (int m = 1; m <= 12; ++m)
            colonne << Colonna(o.prefisso, m);
    const RisultatoSQL r = connessione.Interroga(QStringLiteral("SELECT %1 FROM \"DatiClimatici\" WHERE \"ID\" = ?")
                                                     .arg(ElencoIdentificatoriSQL(colonne)),
                                                 {qlonglong(id)});
    if (!r.riuscito)
        return Fallito(errore, r.errore);
    if (r.righe.empty())
        return Fallito(errore, QStringLiteral("Il comune scelto non è più nell'archivio dei dati climatici."));
    const QVariantList &riga = r.righe.front();
    for (std::size_t k = 0; k < orientamenti.size(); ++k)
        for (int m = 1; m <= 12; ++m) {
            const QVariant &v = riga[qsizetype(k * 12 + std::size_t(m) - 1)];
            orientamenti[k].valori[std::size_t(m)] = v.isNull() ? -1.0f : v.toFloat();
        }
    return true;
}

bool ScriviIrradiazioniVerticali(ConnessioneSQL &connessione, long id,
                                 const std::vector<IrradiazioniVerticaliRiga> &orientamenti, QString *errore)
{
    TransazioneSQL transazione(connessione);
    if (!transazione.Iniziata())
        return Fallito(errore, connessione.UltimoErrore());
    for (const IrradiazioniVerticaliRiga &o : orientamenti) {
        QStringList assegnazioni;
        QVariantList valori;
        for (int m = 1; m <= 12; ++m) {
            assegnazioni << IdentificatoreSQL(Colonna(o.prefisso, m)) + QStringLiteral(" = ?");
            valori << RealePerArchivio(o.valori[std::size_t(m)]);
        }
        valori << qlonglong(id);
        if (!connessione.Esegui(QStringLiteral("UPDATE \"DatiClimatici\" SET %1 WHERE \"ID\" = ?")
                                    .arg(assegnazioni.join(QStringLiteral(", "))),
                                valori))
            return Fallito(errore, connessione.UltimoErrore());
    }
    if (!transazione.Conferma())
        return Fallito(errore, connessione.UltimoErrore());
    return true;
}
