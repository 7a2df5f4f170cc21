// What the report's chapters share to write their rows: code tables as lists of texts, numbers in a
// pattern, two-column rows whose label is a literal, and the code tables of a cooling machine or heat
// pump that the zones and the heat pumps both print.
#pragma once

#include "documents/documento.h"
#include "documents/tabelle.h"
#include "platform/controllo_testo.h"

#include <QStringList>

#include <initializer_list>

#include <QImage>
#include <QString>

#include <vector>

namespace relazione {

using Elenco = std::vector<const char *>;

// The text of `codice` in its list; a code outside the list prints nothing.
inline QString Voce(const Elenco &elenco, int codice)
{
    if (codice < 0 || codice >= int(elenco.size()))
        return {};
    return QString::fromUtf8(elenco[size_t(codice)]);
}

inline QString F(double v, const char *formato) { return FormatoValore(v, QString::fromLatin1(formato)); }

inline void Riga(ControlloTesto &ctl, const char *etichetta, QString valore, const QImage &immagine = QImage())
{
    ScriviRigaDueColonne(ctl, QString::fromUtf8(etichetta), valore, immagine);
}

// A chapter's heading: bold, left, 16 points, two line breaks; after a page break when asked.
inline void IntestazioneCapitolo(ControlloTesto &ctl, const QString &testo, bool nuovaPagina = true)
{
    if (nuovaPagina)
        ctl.InserisciTesto(QStringLiteral("\f"));
    ctl.SetGrassetto(true);
    ctl.SetAllineamento(0);
    ctl.SetDimensioneFont(16);
    ctl.InserisciTesto(testo + QStringLiteral("\r\n\r\n"));
}

// A table begun with its column count, given its widths and alignments, with its header row.
inline void IniziaTabella(ControlloTesto &ctl, std::initializer_list<int> larghezze, std::initializer_list<int> allineamenti,
                          const QStringList &intestazioni)
{
    const int n = int(larghezze.size());
    IniziaTabellaColonne(ctl, n);
    int c = 1;
    for (int w : larghezze)
        DatiDocumento.LarghezzeColonne[size_t(c++)] = w;
    c = 1;
    for (int a : allineamenti)
        DatiDocumento.AllineamentiColonne[size_t(c++)] = a;
    for (c = 1; c <= n; ++c)
        DatiDocumento.CelleRiga[size_t(c)] = intestazioni.value(c - 1);
    ScriviRigaTabella(ctl, n, true, false);
}

// A row of the open table, its cells in order; cells beyond the list are left empty.
inline void RigaDati(ControlloTesto &ctl, const QStringList &celle, int colonne = 0, bool grassetto = false)
{
    const int n = colonne > 0 ? colonne : int(celle.size());
    for (int c = 1; c <= n; ++c)
        DatiDocumento.CelleRiga[size_t(c)] = celle.value(c - 1);
    ScriviRigaTabella(ctl, n, false, grassetto);
}

extern const Elenco SistemiMacchina, TipiMacchina, Azionamenti, VelocitaVentilatore, FattoriSporcamento;

} // namespace relazione
