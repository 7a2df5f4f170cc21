// The tables of the archive database, declared once: every column with its type and length, the key,
// the one foreign key, the folded search columns. The creation, the upgrade, the exchange files and
// the record sets all read these lists, which are also the only source of identifiers in their SQL.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <vector>

class ConnessioneSQL;
class SchemaScrittura;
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

// The folded copies of names that searches compare: letter case, the diacritics of Latin letters and
// the apostrophe that stands for an accent in capitals ("FORLI'") make no difference in them. The
// program computes them (TestoRicerca) and writes them with their name, so the fold is the same in
// every engine; each opening fills those of rows written from outside the program.
struct ColonnaRicerca {
    QString tabella;
    QString colonna;     // the folded column
    QString origine;     // the column it folds
};
const std::vector<ColonnaRicerca> &ColonneRicerca();

QString TestoRicerca(const QString &testo);

// Condition that a folded column equals a folded text, through the column's index (which holds the
// first LunghezzaIndiceRicerca characters: a description has no set length, and a server refuses
// index entries beyond a few kilobytes). Its parameters are ParametriRicercaUguale(text).
QString CondizioneRicercaUgualeSQL(const QString &colonnaRicerca);
QVariantList ParametriRicercaUguale(const QString &testo);
inline constexpr int LunghezzaIndiceRicerca = 200;
QString NomeIndiceRicerca(const ColonnaRicerca &ricerca);
QString CreaIndiceRicercaSQL(const ColonnaRicerca &ricerca);
// The rows still without a folded copy, so that each opening finds them without reading the table.
QString CreaIndiceRicercaMancanteSQL(const ColonnaRicerca &ricerca);

// The schema that writes to the archive follow (set text lengths, folded columns). `derivate`
// names the folded columns to write ("Tabella.colonna"); the others are left to the next opening.
std::shared_ptr<const SchemaScrittura> SchemaScritturaArchivio(const QStringList &derivate);

// Data-definition text for an engine.
QString TipoColonnaSQL(MotoreSQL motore, const ColonnaArchivio &colonna);
// `nome` gives the table another name (a table rebuilt beside the old one); `altreColonne` are further
// column definitions kept from an existing table.
QString CreaTabellaSQL(MotoreSQL motore, const TabellaArchivio &tabella, const QString &nome = {},
                       const QStringList &altreColonne = {});
QString NomeIndiceChiave(const TabellaArchivio &tabella);
QString DefinizioneColonnaRicercaSQL(MotoreSQL motore, const ColonnaRicerca &ricerca);

inline const char *const NomeVincoloStrati = "fk_IDstru";
