#include "editor/pagine/schede.h"

#include "model/albero_progetto.h"

#include <cstring>

namespace {

using P = PassoSchede;

// vsIndexTab1 ... the window's pages, as tabled for the tree.
const std::vector<ControlloSchede> Controlli = {
    {"vsIndexTab1", "", 0,
     {{"Dati generali", "Dati generali"}, {"Edificio", "Edificio"}, {"Impianti", "Impianti"},
      {"Energie rinnovabili", "EnergieRinnovabili"}, {"APE", "DatiAPE"}}, true, true},
    {"vsIndexTab2", "vsIndexTab1", 1,
     {{"Dati generali", "EdificioDati Generali"}, {"Località", "EdificioLocalità"},
      {"Strutture di progetto", "StruttureGenerali"}, {"Dati geometrici e termofisici", "EdificioDatiGeometrici"}},
     true, true},
    {"vsIndexTab4", "vsIndexTab2", 1,
     {{"Dati geografici", "EdificioLocalitàGeografici"}, {"Dati climatici", "EdificioLocalitàClimatici"},
      {"Venti", "EdificioLocalitàVenti"},
      {"Temperature, irradiazioni e pressione parziale del vapore d’acqua", "EdificioLocalitàTemperature"}},
     true, false},
    {"vsIndexTab7", "vsIndexTab2", 2,
     {{"Strutture edilizie", "StruttureGeneraliStrutture"}, {"Ponti termici", "StruttureGeneraliPonti"}}, true, true},
    {"C1Tab1(0)", "vsIndexTab7", 0,
     {{"Elenco", "StruttureGeneraliStruttureElenco"}, {"Scheda", "StruttureGeneraliStruttureScheda"}}, false, false},
    {"C1Tab2", "C1Tab1(0)", 1, {{"Lista dei materiali", ""}, {"Immagine", ""}, {"Schema", ""}}, false, false},
    {"C1Tab2m", "C1Tab2", 0, {{"Lista dei materiali", ""}, {"Scheda materiale", ""}}, false, false},
    {"C1Tab3", "C1Tab1(0)", 1, {{"Componenti edilizi finestrati", ""}, {"Immagine", ""}}, false, false},
    {"C1Tab1(1)", "vsIndexTab7", 1,
     {{"Elenco", "StruttureGeneraliPontiElenco"}, {"Scheda", "StruttureGeneraliPontiScheda"}}, false, false},
    {"vsIndexTab8", "vsIndexTab2", 3,
     {{"Planimetria", "EdificioDatiGeometriciPlanimetria"}, {"Zone", "EdificioDatiGeometriciZone"},
      {"Strutture disperdenti", "EdificioDatiGeometriciStruttureDisperdenti"}},
     true, false},
    {"vsIndexTab5", "vsIndexTab8", 1,
     {{"Zone termiche", "EdificioDatiGeometriciZoneTermiche"},
      {"Zone a temperatura costante", "EdificioDatiGeometriciZoneTempCostante"},
      {"Zone non riscaldate", "EdificioDatiGeometriciZoneNonRiscaldate"}},
     true, false},
    {"vsIndexTab6", "vsIndexTab8", 2,
     {{"Strutture edilizie", "EdificioDatiGeometriciStruttureDisperdentiStrutture"},
      {"Ponti termici", "EdificioDatiGeometriciStruttureDisperdentiPonti"}},
     true, false},
    {"C1TabImpianti", "vsIndexTab1", 2,
     {{"Riscaldamento H", "ImpiantiH"}, {"Raffrescamento C", "ImpiantiC"}, {"Acqua calda sanitaria W", "ImpiantiW"},
      {"Ventilazione V", "ImpiantiV"}, {"Illuminazione L", "ImpiantiL"}, {"Trasporto di persone o cose T", "ImpiantiT"}},
     true, false},
    {"vsIndexTab3", "C1TabImpianti", 0, {{"Generatore", ""}, {"Rete di distribuzione", ""}}, false, true},
    {"vsIndexTab33", "vsIndexTab3", 0, {{"Dati Generali", ""}, {"Caratteristiche", ""}}, false, true},
    {"vsIndexTab10", "vsIndexTab33", 1,
     {{"Generatore a combustione", ""}, {"Rendimento di generazione", ""}, {"Pompa di calore", ""}}, false, false},
    {"C1Tab6", "vsIndexTab10", 2,
     {{"Dati generali", ""}, {"Prestazioni in condizioni di riferimento (UNI/TS 11300 3-4)", ""}, {"Grafico EER", ""}},
     false, false},
    {"C1Tab6Distribuzione", "vsIndexTab3", 1, {{"Riscaldamento", ""}, {"ACS", ""}}, false, false},
    {"C1TabCondotte", "C1TabImpianti", 3, {{"Elementi della rete", ""}, {"Scheda condotta", ""}}, false, false},
    {"C1Tab4", "vsIndexTab1", 3,
     {{"Solare termico", "EnergieRinnovabiliSolare"}, {"Fotovoltaico", "EnergieRinnovabiliFotovoltaico"},
      {"Biomasse", "EnergieRinnovabiliBiomasse"}, {"Teleriscaldamento", "EnergieRinnovabiliTeleriscaldamento"},
      {"Cogenerazione", "EnergieRinnovabiliCogenerazione"}},
     true, false},
    {"C1Tab5", "vsIndexTab1", 4,
     {{"Certificazione", "APECertificazione"},
      {"Raccomandazioni/Interventi migliorativi", "APERaccomandazioni"}},
     true, false},
};

const P T1(int p) { return {"vsIndexTab1", p}; }
const P T2(int p) { return {"vsIndexTab2", p}; }

const std::vector<NodoPagine> Nodi = {
    {"Dati generali", {T1(0)}},
    {"Edificio", {T1(1)}},
    {"Impianti", {T1(2)}},
    {"EnergieRinnovabili", {T1(3)}},
    {"DatiAPE", {T1(4)}},
    {"EdificioDati Generali", {T1(1), T2(0)}},
    {"EdificioLocalità", {T1(1), T2(1)}},
    {"StruttureGenerali", {T1(1), T2(2)}},
    {"EdificioDatiGeometrici", {T1(1), T2(3)}},
    {"ImpiantiH", {T1(2), {"C1TabImpianti", 0}}},
    {"ImpiantiC", {T1(2), {"C1TabImpianti", 1}}},
    {"ImpiantiW", {T1(2), {"C1TabImpianti", 2}}},
    {"ImpiantiV", {T1(2), {"C1TabImpianti", 3}}},
    {"ImpiantiL", {T1(2), {"C1TabImpianti", 4}}},
    {"ImpiantiT", {T1(2), {"C1TabImpianti", 5}}},
    {"StruttureGeneraliStrutture", {T1(1), T2(2), {"vsIndexTab7", 0}}},
    {"StruttureGeneraliPonti", {T1(1), T2(2), {"vsIndexTab7", 1}}},
    {"ImpiantoTermicoGeneratore", {T1(2), {"vsIndexTab3", 0}}},
    {"ImpiantoTermicoTubazioni", {T1(2), {"vsIndexTab3", 1}}},
    // vsIndexTab3 has no page 2: only the plant group is shown.
    {"ImpiantoTermicoUTA", {T1(2)}},
    {"EdificioLocalitàGeografici", {T1(1), T2(1), {"vsIndexTab4", 0}}},
    {"EdificioLocalitàClimatici", {T1(1), T2(1), {"vsIndexTab4", 1}}},
    {"EdificioLocalitàVenti", {T1(1), T2(1), {"vsIndexTab4", 2}}},
    {"EdificioLocalitàTemperature", {T1(1), T2(1), {"vsIndexTab4", 3}}},
    {"EdificioDatiGeometriciPlanimetria", {T1(1), T2(3), {"vsIndexTab8", 0}}, true},
    {"EdificioDatiGeometriciZone", {T1(1), T2(3), {"vsIndexTab8", 1}}},
    {"EdificioDatiGeometriciStruttureDisperdenti", {T1(1), T2(3), {"vsIndexTab8", 2}}},
    {"EdificioDatiGeometriciZoneTermiche", {T1(1), T2(3), {"vsIndexTab8", 1}, {"vsIndexTab5", 0}}},
    {"EdificioDatiGeometriciZoneTempCostante", {T1(1), T2(3), {"vsIndexTab8", 1}, {"vsIndexTab5", 1}}},
    {"EdificioDatiGeometriciZoneNonRiscaldate", {T1(1), T2(3), {"vsIndexTab8", 1}, {"vsIndexTab5", 2}}},
    {"EdificioDatiGeometriciStruttureDisperdentiStrutture", {T1(1), T2(3), {"vsIndexTab8", 2}, {"vsIndexTab6", 0}}},
    {"EdificioDatiGeometriciStruttureDisperdentiPonti", {T1(1), T2(3), {"vsIndexTab8", 2}, {"vsIndexTab6", 1}}},
    {"EnergieRinnovabiliSolare", {T1(3), {"C1Tab4", 0}}},
    {"EnergieRinnovabiliFotovoltaico", {T1(3), {"C1Tab4", 1}}},
    {"EnergieRinnovabiliBiomasse", {T1(3), {"C1Tab4", 2}}},
    {"EnergieRinnovabiliTeleriscaldamento", {T1(3), {"C1Tab4", 3}}},
    {"EnergieRinnovabiliCogenerazione", {T1(3), {"C1Tab4", 4}}},
    {"APECertificazione", {T1(4), {"C1Tab5", 0}}},
    {"APERaccomandazioni", {T1(4), {"C1Tab5", 1}}},
};

// Longest prefixes first, since the structure and bridge prefixes extend the zone's.
const std::vector<NodoElemento> Elementi = {
    {PrefissoPonte, 48, 2000, {T1(1), T2(3), {"vsIndexTab8", 2}, {"vsIndexTab6", 1}}, "VSFlexGrid3(2)"},
    {PrefissoStruttura, 43, 2000, {T1(1), T2(3), {"vsIndexTab8", 2}, {"vsIndexTab6", 0}}, "VSFlexGrid3(1)"},
    {PrefissoZonaTCost, 37, 100, {T1(1), T2(3), {"vsIndexTab8", 1}, {"vsIndexTab5", 1}}, "VSGrid1(3)"},
    {PrefissoZonaTermica, 34, 100, {T1(1), T2(3), {"vsIndexTab8", 1}, {"vsIndexTab5", 0}}, "VSGrid1(0)"},
    {PrefissoZonaNR, 34, 100, {T1(1), T2(3), {"vsIndexTab8", 1}, {"vsIndexTab5", 2}}, "VSGrid1(4)"},
};

// The page-dependent commands: each holds while every listed tab control shows the listed page.
struct RegolaComando {
    bool StatoComandiPagina::*comando;
    std::vector<PassoSchede> condizione;
};

const std::vector<RegolaComando> Regole = {
    {&StatoComandiPagina::disegno, {T1(1), T2(3), {"vsIndexTab8", 0}}},
    {&StatoComandiPagina::struttura, {T1(1), T2(2), {"vsIndexTab7", 0}}},
    {&StatoComandiPagina::ponte, {T1(1), T2(2), {"vsIndexTab7", 1}}},
    {&StatoComandiPagina::datiClimatici, {T1(1), T2(1)}},
    {&StatoComandiPagina::generatore, {T1(2), {"vsIndexTab3", 0}, {"vsIndexTab33", 0}}},
};

} // namespace

const std::vector<ControlloSchede> &ControlliSchedeProgetto() { return Controlli; }

const ControlloSchede *TrovaControlloSchede(const QString &nome)
{
    for (const ControlloSchede &c : Controlli)
        if (nome == QLatin1String(c.nome))
            return &c;
    return nullptr;
}

const std::vector<NodoPagine> &NodiPagineProgetto() { return Nodi; }
const std::vector<NodoElemento> &NodiElementiProgetto() { return Elementi; }

DestinazioneNodo DestinazioneDiNodo(const QString &chiave)
{
    DestinazioneNodo d;
    for (const NodoPagine &n : Nodi)
        if (chiave == QString::fromUtf8(n.chiave)) {
            d.trovato = true;
            d.percorso = n.percorso;
            d.disegno = n.disegno;
            return d;
        }
    for (const NodoElemento &e : Elementi) {
        if (chiave.size() != e.lunghezza || !chiave.startsWith(QString::fromUtf8(e.prefisso)))
            continue;
        bool ok = false;
        const int slot = chiave.right(6).toInt(&ok);
        // Only a slot of the sheet acts; 0, a number beyond the sheet or a text changes no page.
        if (!ok || slot < 1 || slot > e.massimo)
            return d;
        d.trovato = true;
        d.percorso = e.percorso;
        d.griglia = e.griglia;
        d.colonna = slot;
        return d;
    }
    return d;
}

StatoComandiPagina ComandiDiPagina(PaginaCorrente pagina, const void *contesto)
{
    StatoComandiPagina s;
    for (const RegolaComando &r : Regole) {
        bool vale = true;
        for (const PassoSchede &p : r.condizione)
            vale = vale && pagina(p.schede, contesto) == p.pagina;
        s.*r.comando = vale;
    }
    s.separatore = s.struttura || s.ponte || s.datiClimatici || s.generatore;
    return s;
}
