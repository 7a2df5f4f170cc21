// The pickers' rules without widgets. frmMultiRecord lists the records that a search found in one of
// four archives and answers the key of the one picked: it is given the search as a description (the
// archive, a condition with its bound values), never as SQL text, and a heading sort replaces the
// order. ricerca lists items of the project and answers the row picked, coded as its caller asks.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <span>

struct ColonnaScelta {
    const char *campo;
    const char *intestazione;
    int larghezza;                       // twips
    const char *formato;
    std::span<const char *const> ordine; // the order a heading sort gives; empty: none
};

struct ArchivioScelta {
    const char *nome;                    // "Dati Climatici", "Generatori di calore", ...
    const char *tabella;
    const char *chiave;
    std::span<const char *const> ordinePredefinito;
    std::span<const ColonnaScelta> colonne;
    // Columns computed by the query, appended to the table's own (", <expression> AS <name>"); none when null.
    QString (*calcolate)() = nullptr;
};

// The archive of a caller's name, compared exactly; nullptr for another name.
const ArchivioScelta *ArchivioDiScelta(const QString &nome);

// What the caller found: the condition, written by the caller from fixed text with "?" for each
// value, and the values, bound.
struct RicercaScelta {
    QString archivio;
    QString condizione;
    QVariantList valori;
};

// The query of the list: every column of the table under the condition, in the default order, or in
// the order of the column `campoOrdine` (" DESC" on its first term when descending).
QString SqlScelta(const ArchivioScelta &a, const QString &condizione, const QString &campoOrdine = {},
                  bool discendente = false);
// The sort direction of the picker, kept from one use to the next; each sort request flips it.
bool &DirezioneDiscendenteScelta();

// ---- ricerca ------------------------------------------------------------------------------------
// The coded answer of a pick: "S" + slot for "edilizie lt", "P" + slot for "ponti lt", the slot for
// "zonet", "OK" otherwise. `slot` is the list's slot number of the picked row.
QString EsitoRicerca(const QString &modo, int slot);
// The number after the first character of a row's code (S12 -> 12, a one-character code -> 0).
int NumeroCodiceRicerca(const QString &codice);
