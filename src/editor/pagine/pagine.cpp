/*
 * Describes the pages of the project tree in one table, each entry joining a tree key, the tab
 * steps that lead to the page, and where present its boxes, its grids and a display step. The
 * paths and grid lists are constant arrays from which the entries are built. PagineProgetto hands
 * out the whole table in order, and PaginaDiChiave finds an entry by key. Some keys occur more
 * than once, because a tree node can cover several tabs or several groups of boxes, so code that
 * needs every part of a node must walk the table.
 */
#include "editor/pagine/pagine.h"

#include "editor/pagine/caselle.h"
#include "editor/pagine/caselle_impianti.h"
#include "editor/pagine/griglie.h"

#include <cstring>

namespace {

using P = PassoSchede;

// The ways to the pages, outermost first.
const P DatiGenerali[] = {{"vsIndexTab1", 0}};
// This path stops at an outer tab, and its entry in the table has neither boxes nor grids: the
// node only groups the pages below it.
const P Edificio[] = {{"vsIndexTab1", 1}};
const P Impianti[] = {{"vsIndexTab1", 2}};
const P Rinnovabili[] = {{"vsIndexTab1", 3}};
const P Ape[] = {{"vsIndexTab1", 4}};
// Each path is written out in full from vsIndexTab1, so it can be followed whatever page is open.
// A change to an outer index must be repeated in all paths that pass through it.
const P EdificioGenerali[] = {{"vsIndexTab1", 1}, {"vsIndexTab2", 0}};
const P Localita[] = {{"vsIndexTab1", 1}, {"vsIndexTab2", 1}};
const P Geografici[] = {{"vsIndexTab1", 1}, {"vsIndexTab2", 1}, {"vsIndexTab4", 0}};
const P Climatici[] = {{"vsIndexTab1", 1}, {"vsIndexTab2", 1}, {"vsIndexTab4", 1}};
const P Venti[] = {{"vsIndexTab1", 1}, {"vsIndexTab2", 1}, {"vsIndexTab4", 2}};
const P Temperature[] = {{"vsIndexTab1", 1}, {"vsIndexTab2", 1}, {"vsIndexTab4", 3}};
const P StruttureProgetto[] = {{"vsIndexTab1", 1}, {"vsIndexTab2", 2}};
// The last step selects page 0 of C1Tab1(0), the page with the grid. The boxes of a single
// structure are on page 1 of the same control, reached through StruttureTipoScheda.
const P StruttureTipo[] = {{"vsIndexTab1", 1}, {"vsIndexTab2", 2}, {"vsIndexTab7", 0}, {"C1Tab1(0)", 0}};
const P PontiTipo[] = {{"vsIndexTab1", 1}, {"vsIndexTab2", 2}, {"vsIndexTab7", 1}, {"C1Tab1(1)", 0}};
const P Geometrici[] = {{"vsIndexTab1", 1}, {"vsIndexTab2", 3}};
const P Planimetria[] = {{"vsIndexTab1", 1}, {"vsIndexTab2", 3}, {"vsIndexTab8", 0}};
const P Zone[] = {{"vsIndexTab1", 1}, {"vsIndexTab2", 3}, {"vsIndexTab8", 1}};
// The three kinds of zone share the first three steps and differ only in the page of vsIndexTab5.
const P ZoneTermiche[] = {{"vsIndexTab1", 1}, {"vsIndexTab2", 3}, {"vsIndexTab8", 1}, {"vsIndexTab5", 0}};
const P ZoneTCost[] = {{"vsIndexTab1", 1}, {"vsIndexTab2", 3}, {"vsIndexTab8", 1}, {"vsIndexTab5", 1}};
const P ZoneNR[] = {{"vsIndexTab1", 1}, {"vsIndexTab2", 3}, {"vsIndexTab8", 1}, {"vsIndexTab5", 2}};
const P Disperdenti[] = {{"vsIndexTab1", 1}, {"vsIndexTab2", 3}, {"vsIndexTab8", 2}};
const P StruttureDisp[] = {{"vsIndexTab1", 1}, {"vsIndexTab2", 3}, {"vsIndexTab8", 2}, {"vsIndexTab6", 0}};
const P PontiDisp[] = {{"vsIndexTab1", 1}, {"vsIndexTab2", 3}, {"vsIndexTab8", 2}, {"vsIndexTab6", 1}};
const P ImpiantiH[] = {{"vsIndexTab1", 2}, {"C1TabImpianti", 0}};
const P ImpiantiC[] = {{"vsIndexTab1", 2}, {"C1TabImpianti", 1}};
const P ImpiantiW[] = {{"vsIndexTab1", 2}, {"C1TabImpianti", 2}};
const P ImpiantiV[] = {{"vsIndexTab1", 2}, {"C1TabImpianti", 3}};
const P ImpiantiL[] = {{"vsIndexTab1", 2}, {"C1TabImpianti", 4}};
const P ImpiantiT[] = {{"vsIndexTab1", 2}, {"C1TabImpianti", 5}};
const P Solare[] = {{"vsIndexTab1", 3}, {"C1Tab4", 0}};
const P Fotovoltaico[] = {{"vsIndexTab1", 3}, {"C1Tab4", 1}};
const P Biomasse[] = {{"vsIndexTab1", 3}, {"C1Tab4", 2}};
const P Teleriscaldamento[] = {{"vsIndexTab1", 3}, {"C1Tab4", 3}};
const P Cogenerazione[] = {{"vsIndexTab1", 3}, {"C1Tab4", 4}};
const P Certificazione[] = {{"vsIndexTab1", 4}, {"C1Tab5", 0}};
// Differs from StruttureTipo in the last index alone, and its entry has the same key. The grid
// entry comes first in the table, so that is the one a lookup by key returns.
const P StruttureTipoScheda[] = {{"vsIndexTab1", 1}, {"vsIndexTab2", 2}, {"vsIndexTab7", 0}, {"C1Tab1(0)", 1}};
const P PontiTipoScheda[] = {{"vsIndexTab1", 1}, {"vsIndexTab2", 2}, {"vsIndexTab7", 1}, {"C1Tab1(1)", 1}};
// The tabs of the heating service, which carry no keys of their own: their pages go by "ImpiantiH".
const P GeneratoreGenerali[] = {{"vsIndexTab1", 2}, {"C1TabImpianti", 0}, {"vsIndexTab3", 0}, {"vsIndexTab33", 0}};
// Here vsIndexTab33 turns to page 1, which leads on to vsIndexTab10; the general generator page is
// page 0 and ends one step earlier.
const P Combustione[] = {{"vsIndexTab1", 2}, {"C1TabImpianti", 0}, {"vsIndexTab3", 0}, {"vsIndexTab33", 1},
                         {"vsIndexTab10", 0}};
const P RendimentoGenerazione[] = {{"vsIndexTab1", 2}, {"C1TabImpianti", 0}, {"vsIndexTab3", 0}, {"vsIndexTab33", 1},
                                   {"vsIndexTab10", 1}};
// Page 2 of vsIndexTab10 leads to a further control, C1Tab6, so this path and the next have six
// steps, the longest here.
const P PompaCalore[] = {{"vsIndexTab1", 2}, {"C1TabImpianti", 0}, {"vsIndexTab3", 0}, {"vsIndexTab33", 1},
                         {"vsIndexTab10", 2}, {"C1Tab6", 0}};
const P EERRiferimento[] = {{"vsIndexTab1", 2}, {"C1TabImpianti", 0}, {"vsIndexTab3", 0}, {"vsIndexTab33", 1},
                            {"vsIndexTab10", 2}, {"C1Tab6", 1}};
const P Distribuzione[] = {{"vsIndexTab1", 2}, {"C1TabImpianti", 0}, {"vsIndexTab3", 1}};
const P Raccomandazioni[] = {{"vsIndexTab1", 4}, {"C1Tab5", 1}};

// The lists hold addresses, not copies. An address is valid before the grid table it names has
// been constructed, so the order in which the source files are initialized does not matter for
// them.
const TabellaGriglia *const GriglieStruttureTipo[] = {&GrigliaStruttureTipo};
const TabellaGriglia *const GrigliePontiTipo[] = {&GrigliaPontiTipo};
const TabellaGriglia *const GriglieZoneTermiche[] = {&GrigliaZoneTermiche};
// Control index and tab page are unrelated: this grid is VSGrid1(3) but stands on page 1 of
// vsIndexTab5, and the next is VSGrid1(4) on page 2.
const TabellaGriglia *const GriglieZoneTCost[] = {&GrigliaZoneTempCostante};
const TabellaGriglia *const GriglieZoneNR[] = {&GrigliaZoneNonRiscaldate};
const TabellaGriglia *const GriglieStruttureDisp[] = {&GrigliaStruttureDisperdenti};
const TabellaGriglia *const GrigliePontiDisp[] = {&GrigliaPontiDisperdenti};

// Pages in the order of the tree; the boxes of each page are committed in this order. The display
// steps named are those of VisualizzaProgetto that fill the page (0: a step still to come with the
// page's own part).
const std::vector<DescrizionePagina> Pagine = {
    {"Dati generali", DatiGenerali, CaselleDatiGenerali(), {}, {}, {}, 3},
    {"Edificio", Edificio},
    {"EdificioDati Generali", EdificioGenerali, CaselleEdificioGenerali(), {}, {}, {}, 10},
    {"EdificioLocalità", Localita},
    {"EdificioLocalitàGeografici", Geografici},
    {"EdificioLocalitàClimatici", Climatici},
    {"EdificioLocalitàVenti", Venti},
    {"EdificioLocalitàTemperature", Temperature},
    {"StruttureGenerali", StruttureProgetto},
    {"StruttureGeneraliStrutture", StruttureTipo, {}, {}, GriglieStruttureTipo, {}, 28},
    {"StruttureGeneraliPonti", PontiTipo, {}, {}, GrigliePontiTipo, {}, 28},
    {"StruttureGeneraliStrutture", StruttureTipoScheda, CaselleStrutturaTipo()},
    {"StruttureGeneraliPonti", PontiTipoScheda, CasellePonteTipo()},
    {"EdificioDatiGeometrici", Geometrici},
    {"EdificioDatiGeometriciPlanimetria", Planimetria},
    {"EdificioDatiGeometriciZone", Zone},
    {"EdificioDatiGeometriciZoneTermiche", ZoneTermiche, {}, {}, GriglieZoneTermiche, {}, 29},
    {"EdificioDatiGeometriciZoneTempCostante", ZoneTCost, {}, {}, GriglieZoneTCost, {}, 29},
    {"EdificioDatiGeometriciZoneNonRiscaldate", ZoneNR, {}, {}, GriglieZoneNR, {}, 29},
    {"EdificioDatiGeometriciStruttureDisperdenti", Disperdenti},
    {"EdificioDatiGeometriciStruttureDisperdentiStrutture", StruttureDisp, {}, {}, GriglieStruttureDisp, {}, 31},
    {"EdificioDatiGeometriciStruttureDisperdentiPonti", PontiDisp, {}, {}, GrigliePontiDisp, {}, 31},
    {"Impianti", Impianti},
    {"ImpiantiH", ImpiantiH, CaselleApeImpiantoH(), {}, {}, {}, 6},
    {"ImpiantiH", GeneratoreGenerali, CaselleGeneratoreGenerali(), {}, {}, {}, 3},
    {"ImpiantiH", Combustione, CaselleCombustione(), {}, {}, {}, 3},
    {"ImpiantiH", RendimentoGenerazione, CaselleRendimentoGenerazione(), {}, {}, {}, 18},
    {"ImpiantiH", PompaCalore, CasellePompaCalore(), {}, {}, {}, 3},
    {"ImpiantiH", EERRiferimento, CaselleEERRiferimento(), {}, {}, {}, 36},
    {"ImpiantiH", Distribuzione, CaselleDistribuzione(), {}, {}, {}, 10},
    {"ImpiantiC", ImpiantiC, CaselleApeImpiantoC(), {}, {}, {}, 29},
    {"ImpiantiW", ImpiantiW, CaselleApeImpiantoW(), {}, {}, {}, 6},
    {"ImpiantiW", ImpiantiW, CaselleACS(), {}, {}, {}, 8},
    {"ImpiantiV", ImpiantiV, CaselleApeImpiantoV(), {}, {}, {}, 6},
    {"ImpiantiV", ImpiantiV, CaselleVentilazione(), {}, {}, {}, 10},
    {"ImpiantiL", ImpiantiL, CaselleApeImpiantoL(), {}, {}, {}, 6},
    {"ImpiantiL", ImpiantiL, CaselleIlluminazione(), {}, {}, {}, 19},
    {"ImpiantiT", ImpiantiT, CaselleApeImpiantoT(), {}, {}, {}, 6},
    {"ImpiantiT", ImpiantiT, CaselleTrasporto(), {}, {}, {}, 26},
    {"EnergieRinnovabili", Rinnovabili},
    {"EnergieRinnovabiliSolare", Solare, CaselleApeSolare(), {}, {}, {}, 6},
    {"EnergieRinnovabiliSolare", Solare, CaselleSolare(), {}, {}, {}, 19},
    {"EnergieRinnovabiliFotovoltaico", Fotovoltaico, CaselleApeFotovoltaico(), {}, {}, {}, 6},
    {"EnergieRinnovabiliFotovoltaico", Fotovoltaico, CaselleFotovoltaico(), {}, {}, {}, 19},
    {"EnergieRinnovabiliBiomasse", Biomasse, CaselleApeBiomasse(), {}, {}, {}, 6},
    {"EnergieRinnovabiliBiomasse", Biomasse, CaselleBiomasse(), {}, {}, {}, 36},
    {"EnergieRinnovabiliTeleriscaldamento", Teleriscaldamento, CaselleApeTeleriscaldamento(), {}, {}, {}, 6},
    {"EnergieRinnovabiliTeleriscaldamento", Teleriscaldamento, CaselleTeleriscaldamento(), {}, {}, {}, 36},
    {"EnergieRinnovabiliCogenerazione", Cogenerazione, CaselleApeCogenerazione(), {}, {}, {}, 6},
    {"EnergieRinnovabiliCogenerazione", Cogenerazione, CaselleCogenerazione(), {}, {}, {}, 36},
    {"DatiAPE", Ape},
    {"APECertificazione", Certificazione, CaselleCertificazione(), {}, {}, {}, 6},
    {"APERaccomandazioni", Raccomandazioni, CaselleRaccomandazioni(), {}, {}, {}, 6},
};

} // namespace

// Returns the table itself, with repeated keys kept as separate entries. Its order is that of the
// tree and also that in which boxes are committed, so callers should not assume one entry per key.
const std::vector<DescrizionePagina> &PagineProgetto() { return Pagine; }

// Returns the first entry with the key. "ImpiantiW" gives the entry with CaselleApeImpiantoW and
// never the one with CaselleACS; "ImpiantiH" gives the first of seven. Keys are compared byte by
// byte, so one with an accent, such as "EdificioLocalità", must come in the same encoding as this
// source. The key must not be null.
const DescrizionePagina *PaginaDiChiave(const char *chiave)
{
    // The reference matters: the pointer returned has to lead into the table, where it stays
    // valid, and not to a loop copy.
    for (const DescrizionePagina &p : Pagine)
        if (std::strcmp(p.chiave, chiave) == 0)
            return &p;
    // Null tells the caller that no page has this key.
    return nullptr;
}
