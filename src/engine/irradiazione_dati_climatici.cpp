// Vertical irradiations of a climate-archive row, recomputed from its latitude and horizontal
// irradiation with the tilted-plane model and written back into the row.

#include "engine/moduli_acs_rinnovabili.h"

#include "archive_db/base_dati.h"
#include "engine/irradiazione_solare.h"
#include "platform/connessione_sql.h"

#include <QStringList>

namespace {

const char *const SuffissiMesi[12] = {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};

struct Orientamento {
    const char *prefisso;
    float azimut;
};
// In the order the columns are written.
constexpr Orientamento Orientamenti[5] = {
    {"Irr_S_", 0}, {"Irr_N_", 180}, {"Irr_E-O_", 90}, {"Irr_SO-SE_", 45}, {"Irr_NO-NE_", 135}};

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

bool CalcolaIrradiazioniDatiClimatici(long id, QString *errore)
{
    return CalcolaIrradiazioniDatiClimatici(ConnessioneArchivio(), id, errore);
}

bool CalcolaIrradiazioniDatiClimatici(ConnessioneSQL &connessione, long id, QString *errore)
{
    ImpostaTabelleSolari();
    QStringList colonne{QStringLiteral("lat")};
    for (int m = 1; m <= 12; ++m)
        colonne << Colonna("Irr_dif_", m) << Colonna("Irr_dir_", m);
    const RisultatoSQL r = connessione.Interroga(QStringLiteral("SELECT %1 FROM \"DatiClimatici\" WHERE \"ID\" = ?")
                                                     .arg(ElencoIdentificatoriSQL(colonne)),
                                                 {qlonglong(id)});
    if (!r.riuscito)
        return Fallito(errore, r.errore);
    if (r.righe.empty())
        return Fallito(errore, QStringLiteral("Il comune scelto non è più nell'archivio dei dati climatici."));
    const QVariantList &riga = r.righe.front();
    for (const QVariant &v : riga)
        if (v.isNull())
            return Fallito(errore, QStringLiteral("Nell'archivio mancano la latitudine o gli irraggiamenti orizzontali "
                                                  "del comune scelto: le irradiazioni verticali non sono calcolate."));
    const float phi = riga[0].toFloat();

    TransazioneSQL transazione(connessione);
    if (!transazione.Iniziata())
        return Fallito(errore, connessione.UltimoErrore());
    for (const Orientamento &o : Orientamenti) {
        QStringList assegnazioni;
        QVariantList valori;
        float Rb = 0;
        for (int m = 1; m <= 12; ++m) {
            const IrradiazioneMese v = CalcolaIrradiazioneMese(m, phi, 90, o.azimut, 0.2f, riga[2 * m - 1].toFloat(),
                                                               riga[2 * m].toFloat(), VarianteIrradiazione::DatiClimatici, Rb);
            Rb = v.Rb;
            assegnazioni << IdentificatoreSQL(Colonna(o.prefisso, m)) + QStringLiteral(" = ?");
            valori << RealePerArchivio(v.risultato);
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
