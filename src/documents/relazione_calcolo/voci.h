// What the report's chapters share to write their rows: code tables as lists of texts, numbers in a
// pattern, two-column rows whose label is a literal, and the code tables of a cooling machine or heat
// pump that the zones and the heat pumps both print.
#pragma once

#include "documents/tabelle.h"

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

extern const Elenco SistemiMacchina, TipiMacchina, Azionamenti, VelocitaVentilatore, FattoriSporcamento;

} // namespace relazione
