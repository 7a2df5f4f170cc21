// The calculation section `datiCalcolo` of the complete APE2015 file: what the building, its climate,
// plants and calculation are, element by element. Its leaves come from one table of sources, kept as
// data beside the writer: an element path, where its value comes from, and how it is read.
#pragma once

#include <QString>

#include <optional>
#include <span>

namespace pugi {
class xml_node;
}

struct TipoDatiProgetto;

// What a row's value is read from.
struct ContestoDatiCalcolo {
    const TipoDatiProgetto &progetto;
    QString chiave;   // the region key: "emilia romagna" for the SACE file, "" for the document writer
};

// One leaf (or run of repeated leaves) of the section, in document order.
struct FonteDatoCalcolo {
    const char *percorso;   // below datiCalcolo, element names only; containers are made as needed
    const char *origine;    // the project field, store member, formula or format code behind it
    int ripetizioni;        // 1, or 12 for the months (the index is the month 1..12)
    // The text; nullopt leaves the element out (an optional element the project holds nothing for).
    std::optional<QString> (*valore)(const ContestoDatiCalcolo &, int indice);
};

// The rows of the section's table, in document order.
std::span<const FonteDatoCalcolo> FontiDatiCalcolo();

// Appends `datiCalcolo`, complete, as the last child of `genitore`, from the open project and the
// results in memory. `chiave` is the region key ("" for the document writer).
void ScriviDatiCalcoloAPE2015(pugi::xml_node genitore, const QString &chiave);
