// The benchmarks' archive of municipalities: `n` climate records with every column filled, written
// into the open archive in one transaction. The Yes/No columns are Yes on every `ogniSi`-th record
// (never when 0).
#pragma once

#include "archive_db/base_dati.h"
#include "archive_db/schema_archivio.h"
#include "platform/connessione_sql.h"

#include <QStringList>

#include <vector>

inline bool RiempiComuniDiProva(int n, int ogniSi)
{
    const TabellaArchivio &t = *TabellaArchivioDaNome(QStringLiteral("DatiClimatici"));
    QStringList colonne;
    std::vector<const ColonnaArchivio *> tipi;
    for (const ColonnaArchivio &c : t.colonne)
        if (c.tipo != TipoColonna::Contatore && c.tipo != TipoColonna::Immagine) {
            colonne << c.nome;
            tipi.push_back(&c);
        }
    ConnessioneSQL &c = ConnessioneArchivio();
    c.InizioTransazione();
    for (int i = 0; i < n; ++i) {
        QVariantList v;
        for (const ColonnaArchivio *col : tipi) {
            if (col->tipo == TipoColonna::Testo || col->tipo == TipoColonna::Memo)
                v << QStringLiteral("COMUNE %1").arg(i).left(col->lunghezza > 0 ? col->lunghezza : 255);
            else if (col->tipo == TipoColonna::SiNo)
                v << (ogniSi > 0 && i % ogniSi == 0 ? 1 : 0);
            else
                v << RealePerArchivio(float(i % 97) + 0.25f);
        }
        c.Inserisci(t.nome, colonne, v, t.chiave);
    }
    return c.ConfermaTransazione();
}
