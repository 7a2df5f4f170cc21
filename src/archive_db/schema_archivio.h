// The tables of the archive database, declared once: every column with its type and length, the key,
// the one foreign key, the folded search columns. The creation, the upgrade, the exchange files and
// the record sets all read these lists, which are also the only source of identifiers in their SQL.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class ConnessioneSQL;
enum class MotoreSQL;

enum class TipoColonna {
    Contatore,  // 32-bit key numbered by the database
    Testo,      // text of at most `lunghezza` characters
    Memo,       // long text
    Reale,      // single-precision number
    Intero,     // 32-bit integer
    SiNo,       // yes/no, 0/1 in the database
    Immagine,   // bytes of a picture file
};

struct ColonnaArchivio {
    QString nome;
    TipoColonna tipo;
    int lunghezza = 0;
};

struct TabellaArchivio {
    QString nome;
    QString chiave;
    std::vector<ColonnaArchivio> colonne;   // in the order of the schema, the key first

    // Column by name, letter case ignored; nullptr when the table has none of that name.
    const ColonnaArchivio *colonna(const QString &nome) const;
    QStringList nomiColonne() const;
};

// The eight tables in the order of their creation (a referenced table before the one that refers to it).
const std::vector<TabellaArchivio> &TabelleArchivio();
// Table by exact name; nullptr for a name that is none of the eight.
const TabellaArchivio *TabellaArchivioDaNome(const QString &nome);

// Twelve month keys of the monthly column families ("gen" .. "dic").
const QStringList &ChiaviMesi();

// The folded copies of names that searches compare: letter case, accents and the apostrophe that
// stands for an accent in capitals ("FORLI'") make no difference in them.
struct ColonnaRicerca {
    QString tabella;
    QString colonna;     // the folded, generated column
    QString origine;     // the column it folds
};
const std::vector<ColonnaRicerca> &ColonneRicerca();

// SQL of the fold applied to an expression: compare a folded column with EspressioneRicercaSQL("?")
// and bind the user's text, so both sides go through the same fold in any engine.
QString EspressioneRicercaSQL(const QString &espressione);

// Data-definition text for an engine.
QString TipoColonnaSQL(MotoreSQL motore, const ColonnaArchivio &colonna);
// `nome` gives the table another name (a table rebuilt beside the old one); `altreColonne` are further
// column definitions kept from an existing table.
QString CreaTabellaSQL(MotoreSQL motore, const TabellaArchivio &tabella, const QString &nome = {},
                       const QStringList &altreColonne = {});
QString NomeIndiceChiave(const TabellaArchivio &tabella);
QString DefinizioneColonnaRicercaSQL(MotoreSQL motore, const ColonnaRicerca &ricerca);

inline const char *const NomeVincoloStrati = "fk_IDstru";
