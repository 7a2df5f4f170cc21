#include "editor/regole_impianti.h"

#include "dialogs/fornitore_dialoghi.h"
#include "editor/pagine/caselle_impianti.h"
#include "editor/pagine/liste_fisse.h"
#include "engine/passi_calcolo.h"
#include "model/calcoli.h"
#include "model/dati_progetto.h"
#include "model/input.h"
#include "model/limiti_campi.h"
#include "model/progetto.h"
#include "platform/valori.h"
#include "servizi_finestre/frm_msg_box.h"

#include <algorithm>
#include <cstring>

namespace {

using E = EffettiControlli;
QString N(const char *n) { return QString::fromLatin1(n); }

void Abilita(E &e, std::initializer_list<const char *> nomi, bool v)
{
    for (const char *n : nomi)
        e.Abilita(N(n), v);
}
void Mostra(E &e, std::initializer_list<const char *> nomi, bool v)
{
    for (const char *n : nomi)
        e.Mostra(N(n), v);
}

// Steps 3 and 5 of a combustion generator, on the hot-water page.
void ACSConCombustione(E &e)
{
    Abilita(e, {"Text1(25)", "Text1(24)"}, true);
    const bool integrato = DatiProgetto.ACSInRisc == 1;
    Abilita(e, {"Combo16", "Text1(26)", "Text1(57)"}, !integrato);
    e.Abilita(N("Combo17"), true);
    if (DatiProgetto.acqua_calda_accumulo == 1)
        e.Abilita(N("CommandCalcola(3)"), true);
    Abilita(e, {"Text1(32)", "CommandCalcola(2)"}, true);
}

void TrePotenze(E &e)
{
    e.Testo(N("Text1(8)"), Formato(DatiProgetto.potenza_focolare, u"########0.0##"));
    e.Testo(N("Text1(9)"), Formato(DatiProgetto.potenza_ausiliari, u"########0.0##"));
    e.Testo(N("Text1(10)"), Formato(DatiProgetto.potenza_utile, u"########0.0##"));
}

void ScriviElemento(const char *elemento, double v)
{
    const CampoLegato c = TrovaCampoLegato(DoveCampo::DatiProgetto, elemento);
    if (c.indirizzo)
        ScriviCampoLegato(c, v);
}

void DatiDescrizione(E &e, bool v)
{
    Abilita(e, {"Text1(14)", "Text1(30)", "Text1(31)", "ComboGeneratore(6)", "Command1"}, v);
}

} // namespace

void EffettiControlli::Unisci(const EffettiControlli &a)
{
    for (const auto &[k, v] : a.abilitati)
        abilitati[k] = v;
    for (const auto &[k, v] : a.visibili)
        visibili[k] = v;
    for (const auto &[k, v] : a.testi)
        testi[k] = v;
    for (const auto &[k, v] : a.schede)
        schede[k] = v;
    for (const auto &[k, v] : a.posizioni)
        posizioni[k] = v;
    for (const auto &[k, v] : a.alti)
        alti[k] = v;
    seguiti.insert(seguiti.end(), a.seguiti.begin(), a.seguiti.end());
    caricaAlbero = caricaAlbero || a.caricaAlbero;
}

std::optional<bool> EffettiControlli::Abilitato(const QString &c) const
{
    const auto it = abilitati.find(c);
    return it == abilitati.end() ? std::nullopt : std::optional<bool>(it->second);
}

std::optional<bool> EffettiControlli::Visibile(const QString &c) const
{
    const auto it = visibili.find(c);
    return it == visibili.end() ? std::nullopt : std::optional<bool>(it->second);
}

// ---- Heat generator page -------------------------------------------------------------------------

EffettiControlli RegolaTipoGeneratore(int indice, bool dallUtente)
{
    E e;
    // Shown from the project, the kind lays the page out and changes no stored value; a user's choice
    // also stores what the kind implies.
    std::remove_reference_t<decltype(DatiProgetto)> copia = DatiProgetto;
    auto &d = dallUtente ? DatiProgetto : copia;
    e.schede[N("vsIndexTab3")] = QStringLiteral("Generatore|Rete di distribuzione");
    Mostra(e, {"C1Tab6", "Frame2(0)", "Frame5"}, false);
    e.posizioni[N("vsIndexTab10")] = 0;
    e.Abilita(N("Combo16"), false);
    Abilita(e, {"TextAPE(44)", "TextAPE(65)"}, true);
    e.Abilita(N("CheckACSinRisc"), d.acqua_calda_tipo_apparecchio != 11);
    switch (indice) {
    case 0:
        d.tipog = QStringLiteral("C");
        e.schede[N("vsIndexTab10")] = QStringLiteral("Generatore a combustione|Rendimento di generazione");
        e.schede[N("vsIndexTab33")] = QStringLiteral("Dati Generali|Caratteristiche");
        e.Mostra(N("Frame2(1)"), false);
        Mostra(e, {"Frame5", "Frame2(0)"}, true);
        ACSConCombustione(e);
        if (dallUtente)
            ScriviElemento("dati11300_4_CheckPDC_raffrescamento", 0);
        e.Abilita(N("Frame2(0)"), true);
        e.Abilita(N("Frame2(1)"), false);
        TrePotenze(e);
        DatiDescrizione(e, true);
        break;
    case 1:
        e.schede[N("vsIndexTab10")] = QStringLiteral("Pompa di calore");
        e.schede[N("vsIndexTab33")] = QStringLiteral("Dati Generali|Caratteristiche");
        e.Abilita(N("CheckACSinRisc"), false);
        if (dallUtente)
            e.posizioni[N("CheckACSinRisc")] = 0;
        d.ACSInRisc = 0;
        Mostra(e, {"C1Tab6", "Frame2(1)"}, true);
        d.tipog = QStringLiteral("P");
        e.Abilita(N("Frame2(0)"), false);
        Abilita(e, {"Text1(11)", "Text1(12)", "Frame2(1)"}, true);
        e.Testo(N("Text1(11)"), Formato(d.resa, u"########0.0##"));
        e.Testo(N("Text1(12)"), Formato(d.COP, u"#0.00"));
        DatiDescrizione(e, true);
        break;
    case 2:
        d.tipog = QStringLiteral("A");
        e.schede[N("vsIndexTab3")] = QStringLiteral("Generatore");
        e.schede[N("vsIndexTab33")] = QStringLiteral("Dati generali");
        e.Abilita(N("CheckACSinRisc"), false);
        DatiDescrizione(e, false);
        Abilita(e, {"TextAPE(44)", "TextAPE(65)"}, false);
        d.tipo_calcolo_etad = 0;
        d.etad_11300_2 = 0.95f;
        if (dallUtente)
            e.Testo(N("Text1(41)"), Formato(d.etad_11300_2, u"0.000"));
        break;
    case 3:
        d.tipog = QStringLiteral("T");
        e.posizioni[N("vsIndexTab10")] = 0;
        e.schede[N("vsIndexTab10")] =
            QStringLiteral("Generatore a combustione|Rendimento di generazione|Pompa di calore");
        e.schede[N("vsIndexTab33")] = QStringLiteral("Dati Generali|Caratteristiche");
        Mostra(e, {"Frame2(1)", "Frame2(0)", "Frame5"}, true);
        ACSConCombustione(e);
        // Both generators are described on this kind's page: the combustion one and the heat pump with
        // its bivalent data.
        e.Abilita(N("Frame2(0)"), true);
        Abilita(e, {"Text1(11)", "Text1(12)", "Frame2(1)"}, true);
        e.Testo(N("Text1(11)"), Formato(d.resa, u"########0.0##"));
        e.Testo(N("Text1(12)"), Formato(d.COP, u"#0.00"));
        TrePotenze(e);
        DatiDescrizione(e, true);
        e.Mostra(N("C1Tab6"), true);
        break;
    case 4:
    case 5:
        d.tipog = indice == 4 ? QStringLiteral("B") : QStringLiteral("L");
        e.schede[N("vsIndexTab3")] = QStringLiteral("Generatore|Rete di distribuzione");
        e.schede[N("vsIndexTab33")] = QStringLiteral("Dati Generali");
        DatiDescrizione(e, true);
        break;
    default:
        break;
    }
    e.caricaAlbero = true;
    if (dallUtente)
        SegnalaProgettoModificato();
    return e;
}

EffettiControlli RegolaFluido(int indice, bool dallUtente)
{
    E e;
    if (indice == 0 || indice == 1) {
        const bool acqua = indice == 0;
        DatiProgetto.fluido = acqua ? QStringLiteral("H") : QStringLiteral("N");
        e.Abilita(N("Text1(22)"), !acqua);
        Abilita(e, {"ComboGeneratore(7)", "Text1(20)", "Text1(21)"}, acqua);
    }
    if (dallUtente)
        SegnalaProgettoModificato();
    return e;
}

namespace {

// The fuel chosen brings its primary-energy factors into the boxes of the general page, where the user
// may still change them.
void FattoriCombustibileScelto(E &e, int indice)
{
    ImpostaFattoriCombustibile(indice);
    const TipoDatiProgetto &d = DatiProgetto;
    e.Testo(N("Text1(129)"), Formato(d.fp_ren_fossile, u"#############0.00"));
    e.Testo(N("Text1(130)"), Formato(d.fp_n_ren_fossile, u"#############0.00"));
    e.Testo(N("Text1(131)"), Formato(d.fp_tot_fossile, u"#############0.00"));
}

} // namespace

EffettiControlli RegolaCombustibile(int indice, bool dallUtente)
{
    E e;
    if (VisualizzazioneProgettoInCorso || !dallUtente)
        return e;
    SegnalaProgettoModificato();
    DatiProgetto.TipoCombustibile = indice;
    if (indice == -1)
        return e;
    ImpostaDatiCombustibile(indice);
    e.Testo(N("Text1(35)"), Formato(DatiProgetto.PCI, u"########0.00"));
    e.Testo(N("Text1(36)"), Formato(DatiProgetto.PCS, u"########0.00"));
    FattoriCombustibileScelto(e, indice);
    return e;
}

// ---- Generation efficiency -----------------------------------------------------------------------

EffettiControlli RegolaMetodoGenerazione(int metodo, bool dallUtente)
{
    E e;
    Mostra(e, {"Frame8", "Frame13", "Frame16", "Frame17"}, false);
    if (metodo == 0)
        e.Mostra(N("Frame8"), true);
    else if (metodo == 1)
        Mostra(e, {"Frame13", "Frame16"}, true);
    else if (metodo == 2)
        Mostra(e, {"Frame13", "Frame17"}, true);
    DatiProgetto.tipo_calcolo_rendimento_generazione = metodo;
    if (dallUtente)
        SegnalaProgettoModificato();
    return e;
}

EffettiControlli RegolaTipologiaGenerazione(int tipologia, bool dallUtente)
{
    E e;
    for (const char *n : ControlliCheckOpt())
        e.Abilita(N(n), false);
    for (const char *n : AbilitatiCheckOpt(tipologia))
        e.Abilita(N(n), true);
    DatiProgetto.rend_generazione_tipo_generatore = tipologia;
    if (dallUtente)
        SegnalaProgettoModificato();
    e.Abilita(N("CommandCalcola(0)"), tipologia != 9);
    return e;
}

namespace {

using T = TipoLegame;
using K = ControlloLegame;
constexpr auto Z = DoveCampo::ZonaCombo9;

void SegnaProgettoModificato() { SegnalaProgettoModificato(); }

Legame Terminale(int indice, const char *elemento, double minimo, double massimo, const char *etichetta, int genere,
                 const char *modello, FiltroLegame filtro, const char *didascalia)
{
    Legame l;
    l.famiglia = FamigliaCasella::Text1;
    l.indice = 1000 + indice;   // the TextTubo family shares Text1's protocol; its boxes sit apart
    l.elemento = elemento;
    l.dove = Z;
    l.tipo = T::Numero;
    l.controllo = K::Semplice;
    l.minimo = minimo;
    l.massimo = massimo;
    l.etichetta = etichetta;
    l.genere = genere;
    l.modello = modello;
    l.filtro = filtro;
    l.allineamento = AllineamentoLegame::Destra;
    l.didascalia = didascalia;
    l.passo = -1;               // shown by the zone's rule, not by a display step
    return l;
}

const std::vector<Legame> &Terminali()
{
    static const std::vector<Legame> t = {
        Terminale(9, "potenza_termica_progetto_terminali", limiti::PotenzaTerminali.minimo,
                  limiti::PotenzaTerminali.massimo, "Potenza nominale", 1, "##0.0",
                  FiltroLegame::SenzaSegno, "Potenza termica di progetto delle unità terminali [kW]"),
        Terminale(10, "esponente_curva_caratteristica", limiti::EsponenteTerminali.minimo,
                  limiti::EsponenteTerminali.massimo, "Esponente della curva caratteristica", 0,
                  "##0.0000", FiltroLegame::SenzaSegno, "Esponente della curva caratteristica"),
        Terminale(11, "temperatura_set_point", limiti::TemperaturaTerminali.minimo,
                  limiti::TemperaturaTerminali.massimo, "Temperatura di set point", 1, "##0.0", FiltroLegame::ConSegno,
                  "Temperatura di set point [°C]"),
        Terminale(12, "temp_mandata", limiti::TemperaturaTerminali.minimo, limiti::TemperaturaTerminali.massimo,
                  "Temperatura di mandata", 1, "##0.0", FiltroLegame::ConSegno,
                  "Temperatura di mandata di progetto [°C]"),
        Terminale(13, "temp_ritorno", limiti::TemperaturaTerminali.minimo, limiti::TemperaturaTerminali.massimo,
                  "Temperatura di ritorno", 1, "##0.0", FiltroLegame::ConSegno,
                  "Temperatura di ritorno di progetto [°C]"),
    };
    return t;
}

} // namespace

std::span<const Legame> CaselleTerminaliZona() { return Terminali(); }

QString TestoZonaServitaGeneratore()
{
    return QStringLiteral("Con il metodo della direttiva la temperatura dell'acqua nel generatore è calcolata dai "
                          "terminali della sola zona termica scelta qui e vale per tutte le zone servite: il "
                          "rendimento di generazione e l'energia primaria di ogni zona cambiano con la zona scelta. "
                          "Scegliere la zona i cui terminali fissano la temperatura di mandata dell'impianto.");
}

EffettiControlli RegolaZonaServita(int indice, bool dallUtente)
{
    E e;
    if (indice < 0)
        return e;
    // Shown from the project, the list only shows its zone.
    if (dallUtente)
        DatiProgetto.zona_termica_servita = indice + 1;
    const int z = indice + 1;
    if (z >= 1 && z < static_cast<int>(ZoneTermiche.size())) {
        const ZonaTermica &zona = ZoneTermiche[static_cast<std::size_t>(z)];
        e.posizioni[N("Combo20")] = zona.tipo_terminale;
        e.Testo(N("TextTubo(12)"), Formato(zona.temp_mandata, u"##0.0"));
        e.Testo(N("TextTubo(13)"), Formato(zona.temp_ritorno, u"##0.0"));
        e.Testo(N("TextTubo(10)"), Formato(zona.esponente_curva_caratteristica, u"##0.0000"));
        e.Testo(N("TextTubo(9)"), Formato(zona.potenza_termica_progetto_terminali, u"###,###,##0.0"));
        e.Testo(N("TextTubo(11)"), Formato(zona.temperatura_set_point, u"###,###,##0.0"));
    }
    if (dallUtente)
        SegnaProgettoModificato();
    return e;
}

// ---- Hot-water page ------------------------------------------------------------------------------

EffettiControlli RegolaACSinRisc(bool spuntata, bool dallUtente)
{
    E e;
    DatiProgetto.ACSInRisc = spuntata ? 1 : 0;
    Abilita(e, {"Combo16", "Text1(26)", "Text1(57)"}, !spuntata);
    if (spuntata) {
        const int caldaia = DatiProgetto.TipoCaldaia;
        const int tipo = caldaia == 0 || caldaia == 1 ? 7 : caldaia == 2 ? 8 : -1;
        if (tipo >= 0) {
            DatiProgetto.acqua_calda_tipo_apparecchio = tipo;
            e.posizioni[N("Combo16")] = tipo;
            e.Unisci(RegolaApparecchioACS(tipo, dallUtente));
        }
    }
    if (dallUtente)
        SegnalaProgettoModificato();
    return e;
}

namespace {

const char *const NascostiPompaACS[] = {"Text1(26)", "Text1(57)", "Text1(67)", "Text1(82)", "Text1(83)",
                                        "Combo17",   "Combo27",   "Combo3",    "CommandCalcola(3)"};
struct Alto {
    const char *controllo;
    int pompa;
    int standard;
};
// Captions ("Label:" and their text) and boxes of the rows below the hidden ones.
const Alto Alti[] = {
    {"Label:Anno di installazione", 2700, 6060}, {"Label:Marca", 3060, 6420},
    {"Label:Modello", 3480, 6840},              {"Label:Descrizione", 3960, 7320},
    {"Label:Codice catasto", 5100, 8460},       {"TextAPE(45)", 2640, 6000},
    {"Text1(59)", 3060, 6420},                  {"Text1(56)", 3480, 6840},
    {"Text1(60)", 3900, 7260},                  {"TextAPE(7)", 5040, 8400},
};

} // namespace

EffettiControlli RegolaApparecchioACS(int tipo, bool dallUtente)
{
    E e;
    const bool pompa = tipo == 11;
    if (pompa)
        e.Abilita(N("CheckACSinRisc"), false);
    for (const char *n : NascostiPompaACS)
        e.Mostra(N(n), !pompa);
    e.Mostra(N("CommandCalcola(10)"), pompa);
    for (const Alto &a : Alti)
        e.alti[N(a.controllo)] = pompa ? a.pompa : a.standard;
    // The power box shows the power the project keeps, hidden or shown, so that leaving the heat pump
    // shows it again as stored.
    if (dallUtente)
        e.Testo(N("Text1(26)"), Formato(DatiProgetto.Potenza_acs, u"#############0.0"));
    return e;
}

EffettiControlli RegolaSorgenteFredda(int modalita)
{
    E e;
    e.Abilita(N("Text1(162)"), modalita == 1);
    for (int n = 164; n <= 175; ++n)
        e.Abilita(QStringLiteral("Text1(%1)").arg(n), modalita == 2);
    return e;
}

EffettiControlli RegolaAccumuloACS(int codice)
{
    E e;
    e.Abilita(N("CommandCalcola(3)"), codice == 1);
    return e;
}

// ---- Installed checks ----------------------------------------------------------------------------

namespace {

using TC = TipoControlloPagina;
const char *const CACS[] = {"VSViewPortACS"};
const char *const CTrasporto[] = {"VSViewPortTrasporto"};
const char *const CUTA[] = {"VSViewPortUTA", "FramePomp", "Frame25", "Frame26", "VSViewPortZoneUTA"};
const char *const CSolare[] = {"VSViewPortRinnoST", "FrameCoeffSole"};
const char *const CFoto[] = {"VSViewPortRinnoFV", "FrameCoeffFoto"};
const char *const CBio[] = {"VSViewPortRinnoBio", "FrameCoeffBio", "VSViewPort3"};
const char *const CTele[] = {"VSViewPortRinnoTele", "FrameCoeffTele"};
const char *const CCoge[] = {"VSViewPortRinnoCoge", "FrameCoeffCoge"};

constexpr unsigned TipiACS = SeiTipi & ~Bit(TC::Cornice);
constexpr unsigned TipiUTA = SeiTipi | Bit(TC::Schede) | Bit(TC::BarraStrumenti);

const PaginaInstallata Installate[] = {
    {PaginaImpianto::ACS, "Check2", "acqua_calda", CACS, TipiACS, "IntegratoSenzaGeneratore"},
    {PaginaImpianto::Trasporto, "CheckTrasporto", "trasporto_impianto_installato", CTrasporto, SeiTipi, nullptr},
    {PaginaImpianto::UTA, "CheckUTA", "UTA", CUTA, TipiUTA, nullptr},
    {PaginaImpianto::SolareTermico, "Check_solare_termico", "rinnovabili_solare_termico", CSolare, SeiTipi, nullptr},
    {PaginaImpianto::Fotovoltaico, "Check_fotovoltaico", "rinnovabili_fotovoltaico", CFoto, SeiTipi, nullptr},
    {PaginaImpianto::Biomasse, "CheckBiomasse", "rinnovabili_biomasse", CBio, SeiTipi, nullptr},
    {PaginaImpianto::Teleriscaldamento, "CheckTeleriscaldamento", "rinnovabili_teleriscaldamento", CTele, SeiTipi,
     nullptr},
    // The operation-mode rule of the performance curves belongs to the cogeneration page.
    {PaginaImpianto::Cogenerazione, "CheckCogenerazione", "rinnovabili_cogenerazione", CCoge, SeiTipi,
     "ComboTipoCogeFunzionamento_Click"},
};

} // namespace

std::span<const PaginaInstallata> PagineInstallate() { return Installate; }

const PaginaInstallata *PaginaInstallataDi(PaginaImpianto pagina)
{
    for (const PaginaInstallata &p : Installate)
        if (p.pagina == pagina)
            return &p;
    return nullptr;
}

EffettiControlli RegolaImpiantoInstallato(PaginaImpianto pagina, bool installato,
                                          std::span<const ControlloDiPagina> controlli, bool dallUtente)
{
    E e;
    const PaginaInstallata *p = PaginaInstallataDi(pagina);
    if (!p)
        return e;
    const CampoLegato campo = TrovaCampoLegato(DoveCampo::DatiProgetto, p->elemento);
    if (campo.indirizzo)
        ScriviCampoLegato(campo, installato ? 1 : 0);
    for (const ControlloDiPagina &c : controlli) {
        if (!(p->tipi & Bit(c.tipo)) || c.nome == QLatin1String(p->spunta))
            continue;
        // The members of a control array ("FramePomp(2)") match through the array's name.
        const qsizetype parentesi = c.contenitore.indexOf(u'(');
        const QStringView schiera = QStringView(c.contenitore).left(parentesi < 0 ? c.contenitore.size() : parentesi);
        for (const char *contenitore : p->contenitori)
            if (c.contenitore == QLatin1String(contenitore) || schiera == QLatin1String(contenitore))
                e.Abilita(c.nome, installato);
    }
    if (p->regola) {
        if (std::strcmp(p->regola, "IntegratoSenzaGeneratore") == 0) {
            if (installato && DatiProgetto.tipog == QLatin1String("A"))
                e.Abilita(N("CheckACSinRisc"), false);
        } else {
            e.seguiti.push_back(N(p->regola));
        }
    }
    // Every page marks the project modified on a user's click, the air-handling unit's included.
    if (dallUtente)
        SegnalaProgettoModificato();
    return e;
}

// ---- Stored choices ------------------------------------------------------------------------------

namespace {

using D = DoveCampo;

constexpr SceltaImpianto Lista(const char *controllo, const char *elemento, const char *seguito = nullptr,
                               D dove = D::DatiProgetto)
{
    return {LegameScelta{controllo, elemento, dove, FormaScelta::Posizione}, seguito};
}
constexpr SceltaImpianto Spunta(const char *controllo, const char *elemento, const char *seguito = nullptr)
{
    return {LegameScelta{controllo, elemento, D::DatiProgetto, FormaScelta::Spunta}, seguito};
}

// Every combo and check of the plant pages. A null field: the follow-up stores (the kind, the fluid,
// the fuel and the served zone store through their rules).
const SceltaImpianto Scelte[] = {
    // Heat generator and its efficiency.
    Lista("ComboGeneratore(5)", nullptr, "ComboGeneratore(5)"),
    Lista("ComboGeneratore(6)", nullptr, "ComboGeneratore(6)"),
    Lista("ComboGeneratore(7)", "TipoCaldaia"),
    Lista("ComboGeneratore(4)", nullptr, "ComboGeneratore(4)"),
    Spunta("CheckF2", "rend_generazione_F2"),
    Spunta("CheckF3", "rend_generazione_F3"),
    Spunta("CheckF4", "rend_generazione_F4"),
    Spunta("CheckF5", "rend_generazione_F5"),
    Spunta("CheckF6", "rend_generazione_F6"),
    Lista("Combo10", "rend_generazione_F7"),
    Lista("Combo18", "tipo_bruciatore"),
    Lista("Combo19", "ubicazione_generatore"),
    Lista("Combo21", "categorizzazione"),
    Lista("Combo22", "tipo_pareti"),
    Lista("Combo23", "tipo_mantello"),
    Lista("Combo24", "tipo_circolazione"),
    Lista("Combo25", "tipo_scarico"),
    Lista("Combo9", nullptr, "Combo9"),
    Lista("Combo20", "tipo_terminale", nullptr, D::ZonaCombo9),
    // Heat pump.
    Spunta("CheckPDC_raffrescamento", "dati11300_4_CheckPDC_raffrescamento", "CheckPDC_raffrescamento"),
    Lista("ComboTipologiaSistema", "dati11300_3_ComboTipologiaSistema", "ComboTipologiaSistema"),
    Lista("ComboTipologiaMacchina", "dati11300_3_ComboTipologiaMacchina"),
    Lista("ComboTipologiaAzionamento", "dati11300_3_ComboTipologiaAzionamento"),
    Lista("ComboVelocitaVentilatore", "dati11300_3_ComboVelocitaVentilatore"),
    Lista("ComboFattoreSporcamento", "dati11300_3_ComboFattoreSporcamento"),
    // Distribution.
    Lista("Combo26", "tipo_pompa_elettrica_distribuzione"),
    // Air-handling unit.
    Lista("Combo8(0)", "UTA_modalita_collegamento_combustione"),
    Lista("Combo8(1)", "UTA_modalita_collegamento_PDC"),
    Lista("ComboVel(0)", "UTA_velocita_collegamento_combustione"),
    Lista("ComboVel(1)", "UTA_velocita_collegamento_PDC"),
    // Lighting.
    Lista("ComboSistemaControllo", "ill_est_sistema_controllo"),
    // Lifts.
    Spunta("CheckAscensoreInverter", "trasporto_inverter"),
    Spunta("CheckAscensoreMassaBilanciamento", "trasporto_massa_bilanciamento"),
    Spunta("CheckCollegamentoManovraAscensori", "trasporto_collegamento_in_gruppo"),
    Spunta("CheckGearless", "trasporto_Gearless"),
    Spunta("CheckSosta", "trasporto_spegnimento_durante_la_sosta"),
    Lista("ComboAscensore(0)", "trasporto_tipo_illuminazione_cabina"),
    Lista("ComboAscensore(1)", "trasporto_numero_ascensori"),
    Lista("ComboAscensore(2)", "trasporto_tipo_comando"),
    Lista("ComboAscensore(3)", "trasporto_tipo_ascensore"),
    // Hot water.
    Spunta("CheckACSinRisc", nullptr, "CheckACSinRisc"),
    Lista("Combo15", "acqua_calda_tipo_sistema"),
    Lista("Combo16", "acqua_calda_tipo_apparecchio", "Combo16"),
    Lista("Combo17", "acqua_calda_accumulo", "Combo17"),
    Lista("Combo27", "ubicazione_serbatoio_accumulo"),
    Lista("Combo3", "acqua_calda_pompa_ricircolo_tipo"),
    // Solar thermal and photovoltaic.
    Lista("Combo33", "rinnovabili_st_tipo_sistema"),
    Lista("Combo36", "rinnovabili_st_tipo_collettore"),
    Lista("Combo37", "rinnovabili_st_tipo_superficie"),
    Spunta("CheckUsaFoto", "usaFotovoltaico"),
    Lista("Combo34", "rinnovabili_fv_tipo_superficie"),
    Lista("Combo35", "rinnovabili_fv_tipo_ventilazione"),
    // Biomass.
    Lista("ComboGeneratoreBiomasse", "biomasse_tipologia_generatore"),
    Lista("ComboGeneratoreBiomasseTemp", "biomasse_temperatura_ritorno"),
    Lista("Combo32", "biomasse_serbatoio_accumulo_inerziale", "Combo32"),
    Spunta("CheckBiomasseF(0)", "biomasse_installazione_esterno"),
    Spunta("CheckBiomasseF(1)", "biomasse_camino_max_10_m"),
    Spunta("CheckBiomasseF(2)", "biomasse_temperatura_max_65_C"),
    Spunta("CheckBiomasseF(3)", "biomasse_generatore_monostadio"),
    Spunta("CheckBiomasseF(4)", "biomasse_camino_max_10_m_no_chiusura"),
    Spunta("CheckBiomasseF(6)", "biomasse_serbatoio_inerziale"),
    // District heating.
    Lista("ComboTele(0)", "teleriscaldamento_tipo_combustibile"),
    Lista("ComboTele(1)", "teleriscaldamento_ubicazione_sottostazione"),
    Lista("ComboTele(2)", "teleriscaldamento_tipo_rete"),
    // Cogeneration; the auxiliaries' combo stores on selection like every other.
    Lista("ComboTipoCoge", "cogenerazione_tipo_coge", "DisegnaCurveCogeneratore"),
    Lista("ComboTipoCogeFunzionamento", "cogenerazione_tipo_coge_funzionamento", "ComboTipoCogeFunzionamento_Click"),
    Lista("ComboCogeTipoCurve", "cogenerazione_tipo_curve", "ComboCogeTipoCurve"),
    Lista("ComboPotenzaAuxEleCogenerazione(0)", "cogenerazione_tipo_funzionamento_ausiliari_elettrici"),
    Spunta("CheckBiomasseF(5)", "cogenerazione_sistema_assorbimento"),
};

} // namespace

std::span<const SceltaImpianto> ScelteImpianti() { return Scelte; }

const SceltaImpianto *SceltaImpiantoDi(const QString &controllo)
{
    for (const SceltaImpianto &s : Scelte)
        if (controllo == QLatin1String(s.legame.controllo))
            return &s;
    return nullptr;
}

bool MemorizzaSceltaImpianto(const SceltaImpianto &s, int valore, bool dallUtente)
{
    if (!dallUtente)
        return false;
    if (!s.legame.elemento)
        return false;   // its rule stores and marks
    return ConfermaScelta(s.legame, valore, true);
}

bool EseguiSeguitoImpianto(const QString &nome, int valore, bool dallUtente, EffettiControlli &e)
{
    if (nome == QLatin1String("ComboGeneratore(5)"))
        e.Unisci(RegolaTipoGeneratore(valore, dallUtente));
    else if (nome == QLatin1String("ComboGeneratore(6)"))
        e.Unisci(RegolaFluido(valore, dallUtente));
    else if (nome == QLatin1String("ComboGeneratore(4)"))
        e.Unisci(RegolaCombustibile(valore, dallUtente));
    else if (nome == QLatin1String("Combo9"))
        e.Unisci(RegolaZonaServita(valore, dallUtente));
    else if (nome == QLatin1String("CheckACSinRisc"))
        e.Unisci(RegolaACSinRisc(valore != 0, dallUtente));
    else if (nome == QLatin1String("Combo16"))
        e.Unisci(RegolaApparecchioACS(valore, dallUtente));
    else if (nome == QLatin1String("Combo17"))
        e.Unisci(RegolaAccumuloACS(valore));
    else if (nome == QLatin1String("Combo32"))
        e.Abilita(N("CommandCalcola(5)"), valore == 1);
    else if (nome == QLatin1String("ComboCogeTipoCurve"))
        e.Abilita(N("CommandCalcola(7)"), valore == 1);
    else if (nome == QLatin1String("OptionGen"))
        e.Unisci(RegolaMetodoGenerazione(valore, dallUtente));
    else if (nome == QLatin1String("Option1"))
        e.Unisci(RegolaTipologiaGenerazione(valore, dallUtente));
    else
        return false;
    return true;
}

// ---- CommandCalcola ------------------------------------------------------------------------------

namespace {

constexpr PassoSchede PCombustione{"vsIndexTab10", 0};
constexpr PassoSchede PACS{"C1TabImpianti", 2};
constexpr PassoSchede PSolare{"C1Tab4", 0};
constexpr PassoSchede PBiomasse{"C1Tab4", 2};
constexpr PassoSchede PCogenerazione{"C1Tab4", 4};

const PulsanteCalcola Pulsanti[] = {
    {0, "Calcola", PCombustione, nullptr},
    {1, "Calcola", PACS, nullptr},
    {2, "Calcola...", PACS, "litrigiorno"},
    {3, "Dati...", PACS, "frmAccumulatore"},
    {4, "Calcola", PSolare, nullptr},
    {5, "Dati...", PBiomasse, "frmAccumulatoreBio"},
    {6, "Calcola...", PBiomasse, nullptr},
    {7, "Imposta...", PCogenerazione, "frmInputCurveCoge"},
    {8, "Dati...", PCogenerazione, "frmAccumulatoreCoge"},
    {9, "Recupero calore per le docce...", PACS, "frmRecuperoDocce"},
    {10, "Dati PDC ACS...", PACS, "frmPDCACS"},
};

// The dialog shown with EsitoDialogo emptied first; its answer as it leaves it.
QString ApriDialogo(const char *nome)
{
    EsitoDialogo.clear();
    const RispostaDialogo r = fornitoreDialoghi().Mostra(N(nome), {});
    if (EsitoDialogo.isEmpty() && r.confermata)
        EsitoDialogo = QStringLiteral("ok");
    return EsitoDialogo;
}

} // namespace

std::span<const PulsanteCalcola> PulsantiCalcola() { return Pulsanti; }

float TemperaturaMediaAnnua()
{
    float somma = 0;
    for (int m = 1; m <= 12; ++m)
        somma += DatiProgetto.DatiClimatici.temperature_esterne[static_cast<std::size_t>(m)];
    return somma / 12.0f;
}

EffettiControlli EseguiCommandCalcola(int indice)
{
    E e;
    // A computed value changes the project as a typed one would: it marks it modified.
    switch (indice) {
    case 0:
        DatiProgetto.potenza_ausiliari = CalcolaPotenzaAusiliariGeneratore();
        e.Testo(N("Text1(9)"), Formato(DatiProgetto.potenza_ausiliari, u"#####0.0##"));
        SegnalaProgettoModificato();
        break;
    case 1:
        DatiProgetto.Progetto_TempRete = TemperaturaMediaAnnua();
        e.Testo(N("Text1(25)"), Formato(DatiProgetto.Progetto_TempRete, u"##0.0"));
        SegnalaProgettoModificato();
        break;
    case 4:
        DatiProgetto.rinnovabili_st_temp_accumulo_locali = TemperaturaMediaAnnua();
        e.Testo(N("Text1(78)"), Formato(DatiProgetto.rinnovabili_st_temp_accumulo_locali, u"##0.0"));
        SegnalaProgettoModificato();
        break;
    case 2:
        if (ApriDialogo("litrigiorno") == QLatin1String("ok")) {
            e.Testo(N("Text1(32)"), Formato(DatiProgetto.Volume_acqua_calda, u"###########0.0"));
            SegnalaProgettoModificato();
        }
        break;
    case 7:
        if (!ApriDialogo("frmInputCurveCoge").isEmpty())
            e.seguiti.push_back(QStringLiteral("DisegnaCurveCogeneratore"));
        break;
    case 3:
    case 5:
    case 8:
    case 9:
    case 10:
        for (const PulsanteCalcola &p : Pulsanti)
            if (p.indice == indice)
                ApriDialogo(p.dialogo);
        break;
    default:
        // The biomass "Calcola..." (6) has no calculation behind it.
        break;
    }
    return e;
}

// ---- Right-click menus of the generator pages ----------------------------------------------------

namespace {

const EtichettaGeneratore Generatore[] = {
    {4, "Rendimento termico utile al 100% della potenza utile nominale", "Text1(20)"},
    {9, "Tipologia", "ComboGeneratore(5)"},
    {10, "Potenza al focolare [kW]", "Text1(8)"},
    {11, "Potenza degli ausiliari elettrici [kW]", "Text1(9)"},
    {12, "Potenza utile nominale [kW]", "Text1(10)"},
    {13, "Potenza nominale [kW]", "Text1(11)"},
    {14, "COP riferito alla temp. est. nominale", "Text1(12)"},
    {15, "Pot. elettr. ausiliari a pieno carico [W]", "Text1(3)"},
    {17, "Rendimento termico utile al 30% della potenza utile nominale", "Text1(21)"},
    {18, "Descrizione", "Text1(14)"},
    {30, "Fluido termovettore", "ComboGeneratore(6)"},
    {31, "Temperatura di erogazione [°C]", "Text1(24)"},
    {32, "Pot. elettr. ausiliari a carico parz. [W]", "Text1(13)"},
    {33, "Pot. elettr. ausiliari a carico nullo [W]", "Text1(16)"},
    {34, "Categorizzazione del generatore", "Combo21"},
    {36, "Esponente della curva caratteristica", "TextTubo(10)"},
    {38, "Rendimento di combustione", "Text1(22)"},
    {39, "Temperatura esterna nominale [°C]", "Text1(23)"},
    {40, "Temperatura di ingresso [°C]", "Text1(25)"},
    {41, "Temperatura di set point [°C]", "TextTubo(11)"},
    {57, "Combustibile", "ComboGeneratore(4)"},
    {58, "Marca", "Text1(30)"},
    {59, "Modello", "Text1(31)"},
    {61, "Acqua calda richiesta [l/giorno]", "Text1(32)"},
    {62, "Zona termica", "Combo9"},
    {63, "Temperatura di mandata di progetto [°C]", "TextTubo(12)"},
    {64, "Potere calorifico inferiore [MJ/m³ (kg)]", "Text1(35)"},
    {65, "Potere calorifico superiore [MJ/m³ (kg)]", "Text1(36)"},
    {66, "Tipo caldaia", "ComboGeneratore(7)"},
};
const int Clima[] = {5, 20, 21, 23, 24, 25, 26, 27, 28, 29, 56};
const int Nessuno[] = {6, 7, 8, 16, 19, 22, 35, 37, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 60};

} // namespace

std::span<const EtichettaGeneratore> EtichetteGeneratore() { return Generatore; }

QString MenuEtichetta1(int indice)
{
    if (indice < 4 || indice > 66)
        return {};
    if (std::find(std::begin(Clima), std::end(Clima), indice) != std::end(Clima))
        return QStringLiteral("mnuPopUpDatiCli");
    if (std::find(std::begin(Nessuno), std::end(Nessuno), indice) != std::end(Nessuno))
        return {};
    return QStringLiteral("mnuPopUpGeneratore");
}
