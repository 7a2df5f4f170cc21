// The calculation section `datiCalcolo` of the complete APE2015 file: what the building, its climate,
// plants and calculation are, element by element. Its leaves come from one table of sources, kept as
// data beside the writer: an element path, where its value comes from, and how it is read.
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace pugi {
class xml_node;
}

struct TipoDatiProgetto;
class VistaRisultati;

// What a row's value is read from: the project, and the calculation's results through their view.
struct ContestoDatiCalcolo {
    const TipoDatiProgetto &progetto;
    const VistaRisultati &risultati;
    QString chiave;   // the region key: "emilia romagna" for the SACE file, "" for the document writer
    // The monthly shading factors of the last structure asked, kept for this one writing.
    mutable int strutturaOmbreggiata = 0;
    mutable std::array<float, 13> ombreggiatura{};
};

// The element a repeated segment of a path stands for while its children are written: the slots of
// the project's tables and the month. 0 where no repeated segment has set it.
struct IndiciDatiCalcolo {
    int zona = 0;        // thermal zone slot
    int struttura = 0;   // placed structure slot
    int ponte = 0;       // placed bridge slot
    int ambiente = 0;    // unheated or constant-temperature zone slot
    int tipo = 0;        // structure type slot
    int strato = 0;      // layer slot of a type
    int impianto = 0;    // plant kind, ImpiantoDatiCalcolo
    int generatore = 0;  // generator kind, GeneratoreDatiCalcolo
    int mese = 0;        // 1..12
    int blocco = 0;      // 1 inside an optional block that is written
};

// The plants `impianti` describes, one `impianto` each.
enum ImpiantoDatiCalcolo { ServizioRiscaldamento = 1, ServizioAcs, ServizioRaffrescamento, ServizioVentilazione };
// The generators a plant's `generazione` lists: the heating plant's main generator by its kind, the
// electric resistance that covers what a heat pump alone leaves, a biomass generator and a cogenerator
// beside them (the hot-water heaters last: code reads `>= GenAcsCombustione` as one of them);
// the hot-water plant's own heater (combustion, electric storage heater, heat pump).
enum GeneratoreDatiCalcolo {
    GenCombustione = 1,
    GenPompaCalore,
    GenBiomassa,
    GenTeleriscaldamento,
    GenResistenza,
    GenCogeneratore,
    GenAcsCombustione,
    GenAcsBollitore,
    GenAcsPompaCalore
};

// One leaf (or run of repeated leaves) of the section, in document order. A segment "name[list]"
// repeats its element over the list's elements (see CollezioneDatiCalcolo); a list of at most one
// element makes an optional block.
struct FonteDatoCalcolo {
    const char *percorso;   // below datiCalcolo
    const char *origine;    // the project field, store member, formula or format code behind it
    // The text; nullopt leaves the element out (an optional element the project holds nothing for).
    std::optional<QString> (*valore)(const ContestoDatiCalcolo &, const IndiciDatiCalcolo &);
};

// A list a repeated segment walks: the elements (slots, months, plant kinds) in document order and
// the index it sets.
struct CollezioneDatiCalcolo {
    const char *nome;
    int IndiciDatiCalcolo::*indice;
    std::vector<int> (*elementi)(const ContestoDatiCalcolo &, const IndiciDatiCalcolo &);
};

// The rows of the section's table, in document order, and the lists its paths name.
std::span<const FonteDatoCalcolo> FontiDatiCalcolo();
std::span<const CollezioneDatiCalcolo> CollezioniDatiCalcolo();

// The rows of each writer: `info` and `datiGenerali`, `fabbricato`, `impianti`, `zone` with
// `altriAmbientiConfinanti`, `componenti`, `risultatiCalcolo`.
std::span<const FonteDatoCalcolo> FontiDatiGeneraliCalcolo();
std::span<const FonteDatoCalcolo> FontiFabbricatoCalcolo();
std::span<const FonteDatoCalcolo> FontiImpiantiCalcolo();
std::span<const FonteDatoCalcolo> FontiZoneCalcolo();
std::span<const FonteDatoCalcolo> FontiComponentiCalcolo();
std::span<const FonteDatoCalcolo> FontiRisultatiCalcolo();

// Appends `datiCalcolo`, complete, as the last child of `genitore`, from the open project and the
// results in memory. `chiave` is the region key ("" for the document writer).
void ScriviDatiCalcoloAPE2015(pugi::xml_node genitore, const QString &chiave);
// The section writers, each appending its elements to `datiCalcolo`.
void ScriviZoneDatiCalcolo(pugi::xml_node datiCalcolo, const QString &chiave);
void ScriviComponentiDatiCalcolo(pugi::xml_node datiCalcolo, const QString &chiave);
void ScriviRisultatiDatiCalcolo(pugi::xml_node datiCalcolo, const QString &chiave);
