// The locality search of the project window over the climate archive: municipalities whose name
// contains, or equals, the text typed, compared on the folded names (letter case, accents and the
// capitals' apostrophe make no difference), hidden rows left out.
#pragma once

#include "model/clima.h"

#include <optional>
#include <vector>

struct RisultatoSQL;

// The rows of a query on DatiClimatici as the model's records of rows (column name -> value).
std::vector<RigaArchivio> RigheArchivio(const RisultatoSQL &r);

struct OrdineRicercaComuni {
    QString colonna = QStringLiteral("Comune"); // a column of DatiClimatici; any other text: "Comune"
    bool discendente = false;
};

// Every column of the rows found, sorted by the column given, then by ID. The text is one bound
// parameter whose "%" and "_" are plain characters. nullopt when the archive cannot answer.
std::optional<std::vector<RigaArchivio>> CercaComuniDatiClimatici(const QString &testo, bool esatta,
                                                                 const OrdineRicercaComuni &ordine = {});
