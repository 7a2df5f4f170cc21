#include "archive_db/immagini_localita.h"

#include "model/immagini.h"
#include "platform/connessione_sql.h"

#include <QVariant>

namespace {

struct TabellaImmagine {
    const char *tabella, *chiave, *nome;
};

TabellaImmagine Tabella(ImmagineLocalita quale)
{
    switch (quale) {
    case ImmagineLocalita::Comune: return {"DatiClimatici", "ID", "Comune"};
    case ImmagineLocalita::Provincia: return {"TabellaProvince", "ID_provincia", "Sigla"};
    case ImmagineLocalita::Regione: return {"TabellaRegioni", "ID_regione", "Regione"};
    }
    return {"TabellaRegioni", "ID_regione", "Regione"};
}

} // namespace

EsitoImmagineLocalita ScriviImmagineLocalitaArchivio(ConnessioneSQL &c, ImmagineLocalita quale, const QString &chiave,
                                                     const QByteArray &immagine, QString *errore)
{
    const TabellaImmagine t = Tabella(quale);
    const QString tabella = QString::fromLatin1(t.tabella), id = QString::fromLatin1(t.chiave),
                  nome = QString::fromLatin1(t.nome);
    bool letto = false;
    const QVariant riga = c.Valore(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE \"%3\" = ? ORDER BY \"%1\"")
                                       .arg(id, tabella, nome),
                                   {chiave}, &letto);
    if (!letto) {
        if (errore)
            *errore = c.UltimoErrore();
        return EsitoImmagineLocalita::Errore;
    }
    if (riga.isNull())
        return EsitoImmagineLocalita::NessunRecord;
    QVariant valore;
    SalvaImmagineInCampo(&immagine, valore);
    int toccate = 0;
    if (!c.Esegui(QStringLiteral("UPDATE \"%1\" SET \"immagine\" = ? WHERE \"%2\" = ?").arg(tabella, id), {valore, riga},
                  &toccate) ||
        toccate != 1) {
        if (errore)
            *errore = c.UltimoErrore();
        return EsitoImmagineLocalita::Errore;
    }
    return EsitoImmagineLocalita::Scritta;
}
