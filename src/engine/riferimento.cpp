// Reference-building runs: the project turned into its reference building, calculated, and put back.

#include "engine/riferimento.h"

#include "engine/ambiente_calcolo.h"
#include "engine/calcolo.h"
#include "engine/calcolo_terreno.h"
#include "engine/edificio_riferimento.h"
#include "engine/indici_verifiche.h"
#include "engine/moduli_acs_rinnovabili.h"
#include "engine/parametri_riferimento.h"
#include "engine/passi_calcolo.h"
#include "engine/regole_legge.h"
#include "engine/slot_in_uso.h"
#include "engine/stato_freddo_pdc.h"
#include "engine/stato_calcolo.h"
#include "model/aree_solari.h"
#include "model/calcoli.h"
#include "model/progetto.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Marks a reference run for its whole length, also when the run ends in an error.
class CorsaRiferimento {
public:
    CorsaRiferimento() { CalcoloRiferimentoInCorso = 1; }
    ~CorsaRiferimento() { CalcoloRiferimentoInCorso = 0; }
    CorsaRiferimento(const CorsaRiferimento &) = delete;
    CorsaRiferimento &operator=(const CorsaRiferimento &) = delete;
};

// With `con_stato` set, the run puts back on every exit path what its reference building wrote (the
// values handed back by the writer) and what its calculation wrote into the project from them: the
// structures' solar areas and periodic properties, the hot water's solar share. Without it the project
// stays the reference building, for a caller that holds a copy of its own.
class StatoDellaCorsa {
public:
    explicit StatoDellaCorsa(int con_stato) : attivo_(con_stato != 0)
    {
        RiferimentiDellaCalcolo *calcolo = RiferimentiDellaCalcolo::InCorso();
        if (!attivo_) {
            // The project stays the reference: what the calculation kept of it holds no longer.
            if (calcolo)
                calcolo->Finisci();
            return;
        }
        if (calcolo) {
            // Each run of the calculation starts from the project the last one put back.
            if (!calcolo->derivati_progetto)
                calcolo->derivati_progetto = LeggiDerivatiStrutture();
            derivati_ = &*calcolo->derivati_progetto;
        } else {
            propri_ = LeggiDerivatiStrutture();
            derivati_ = &propri_;
        }
        quota_solare_acs_ = DatiProgetto.Percentuale_acs_rinnovabile;
    }
    ~StatoDellaCorsa()
    {
        if (!attivo_)
            return;
        if (precedenti_.presente)
            ScriviValoriRiferimento(std::move(precedenti_));
        RipristinaDerivatiStrutture(*derivati_);
        DatiProgetto.Percentuale_acs_rinnovabile = quota_solare_acs_;
    }
    void Scritti(ValoriRiferimento precedenti)
    {
        if (attivo_)
            precedenti_ = std::move(precedenti);
    }
    StatoDellaCorsa(const StatoDellaCorsa &) = delete;
    StatoDellaCorsa &operator=(const StatoDellaCorsa &) = delete;

private:
    bool attivo_;
    ValoriRiferimento precedenti_;
    std::vector<DerivatiStruttura> propri_;
    const std::vector<DerivatiStruttura> *derivati_ = nullptr;
    float quota_solare_acs_ = 0;
};

// Zone letters outside "A".."F" have no reference values: the run is skipped as for a blank zone.
bool ZonaClimaticaAssente()
{
    return IndiceZonaClimatica(DatiProgetto.DatiClimatici.zona_climatica) < 0;
}

QString Chiamata(const char *nome, std::initializer_list<int> argomenti)
{
    QStringList a;
    for (int v : argomenti)
        a << QString::number(v);
    return QString::fromLatin1(nome) + QLatin1Char('(') + a.join(QLatin1Char(',')) + QLatin1Char(')');
}

const StrutturaEdiliziaTipo *TipoDi(const StrutturaEdilizia &s)
{
    if (s.struttura_tipo < 1 || s.struttura_tipo > MaxStruttureEdilizieTipo)
        return nullptr;
    return &StruttureEdilizieTipo[std::size_t(s.struttura_tipo)];
}

const StrutturaEdiliziaTipo *TipoDi(const Progetto &p, const StrutturaEdilizia &s)
{
    if (s.struttura_tipo < 1 || s.struttura_tipo > MaxStruttureEdilizieTipo)
        return nullptr;
    return &p.StruttureEdilizieTipo[std::size_t(s.struttura_tipo)];
}

bool Codice(const QString &campo, const char *codice) { return campo.trimmed() == QLatin1String(codice); }

// The solar factor of glazing facing south, east or west is prescribed.
bool EspostaAlSole(const QString &esposizione)
{
    const QString e = esposizione.trimmed();
    return e == QLatin1String("S") || e == QLatin1String("SO") || e == QLatin1String("SE") || e == QLatin1String("E")
           || e == QLatin1String("O");
}

// The certificate's zone when it concerns one unit, else the building (element 0).
int ElementoCertificato()
{
    const DatiApe &ape = DatiProgetto.datiApe;
    const int z = ape.zona_termica_attestato + 1;
    return ape.oggetto_attestato == 1 && z >= 1 && z <= MaxZoneCalcolo ? z : 0;
}

float Positivo(float v) { return v < 0 ? 0.0f : v; }

ValoriServizi Positivi(ValoriServizi v)
{
    for (float *x : {&v.H, &v.C, &v.W, &v.V, &v.L, &v.T, &v.Totale})
        *x = Positivo(*x);
    return v;
}

// The correction factor of each unheated zone in use for the project as it stands: its own balance,
// or the value given.
PerZonaNR FattoriBtrProgetto()
{
    CalcolaZoneNonRiscaldate();
    return BtrU;
}

// DM 26/06/2015 (GU SG n. 162 of 15/7/2015 SO n. 39) All. 1 App. A Tab. 8: mean seasonal efficiencies of
// the reference building's generation subsystems, heating and hot water: a generator on gaseous fuel
// (natural gas, LPG, butane), on liquid fuel, on solid fuel, on solid biomass, an electric heat pump.
struct RendimentoTab8 {
    float riscaldamento, acqua_calda;
};
constexpr RendimentoTab8 CombustibileGassoso{0.95f, 0.85f};
constexpr RendimentoTab8 CombustibileLiquido{0.82f, 0.80f};
constexpr RendimentoTab8 CombustibileSolido{0.72f, 0.70f};
constexpr RendimentoTab8 BiomassaSolida{0.72f, 0.65f};
constexpr RendimentoTab8 PompaCaloreElettrica{3.00f, 2.50f};

constexpr int CombustibileMetano = 0;

// Fuel codes: 0 natural gas, 1 LPG, 2 gas oil, 3 coal, 4 dry wood, 5 butane, 6 petrol, 7 ethyl alcohol,
// 8 turpentine, 9 pellets, 10 other; none for a code outside them.
const RendimentoTab8 *RendimentoCombustibile(int codice)
{
    switch (codice) {
    case 0: case 1: case 5: return &CombustibileGassoso;
    case 2: case 6: case 7: case 8: return &CombustibileLiquido;
    case 3: case 10: return &CombustibileSolido;
    case 4: case 9: return &BiomassaSolida;
    default: return nullptr;
    }
}

// Tab. 8's hot-water column for hot water made by the heating generator: biomass, the fuel of a boiler,
// else the gaseous fuel's.
float RendimentoACSGeneratore(const QString &tipog, int combustibile)
{
    if (Codice(tipog, "B"))
        return BiomassaSolida.acqua_calda;
    if (Codice(tipog, "C") || Codice(tipog, "T"))
        if (const RendimentoTab8 *r = RendimentoCombustibile(combustibile))
            return r->acqua_calda;
    return CombustibileGassoso.acqua_calda;
}

// A building whose hot water is made by a fuel water heater of its own (a gas or LPG heater), not by its
// heating generator.
bool ScaldacquaACombustibileProprio(const RiferimentoDatiEdificio &d)
{
    return d.acqua_calda == 1 && d.ACSInRisc == 0 && d.acqua_calda_tipo_apparecchio != 11 &&
           RendimentoCombustibile(CombustibileApparecchioACS(d.acqua_calda_tipo_apparecchio)) != nullptr;
}

// The reference's hot water by its own water heater's carrier where the reference keeps the building's
// fuel heater (a gas heater beside an oil or biomass boiler: 0.85), else by the heating generator's
// (`rif`, the reference's generator).
float RendimentoACSRiferimento(const RiferimentoDatiEdificio &rif, bool scaldacqua_proprio)
{
    if (scaldacqua_proprio)
        if (const RendimentoTab8 *r = RendimentoCombustibile(CombustibileApparecchioACS(rif.acqua_calda_tipo_apparecchio)))
            return r->acqua_calda;
    return RendimentoACSGeneratore(rif.tipog, rif.TipoCombustibile);
}

void CopiaRendimentiRiferimento()
{
    eta_H_rif = eta_2105_H;
    eta_C_rif = eta_2105_C;
    eta_W_rif = eta_2105_W;
    RisultatiRiferimento &r = Stato().riferimento;
    r.eta_H_rif_illimitata = EfficienzaIllimitata(ServizioEfficienza::Riscaldamento);
    r.eta_C_rif_illimitata = EfficienzaIllimitata(ServizioEfficienza::Raffrescamento);
    r.eta_W_rif_illimitata = EfficienzaIllimitata(ServizioEfficienza::AcquaCalda);
}

} // namespace

// Derived solar quantities of every dispersing structure in use, from its current data and type.
void RicalcolaGrandezzeSolariStrutture()
{
    for (const RaccoltaSlotInUso raccolta; const int s : SlotUsatiCalcolo().strutture) {
        const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        const StrutturaEdiliziaTipo *t = TipoDi(st);
        if (t == nullptr)
            continue;
        // The kind is the whole text of one letter, read in place for each of the structures.
        const QString &k = t->tipos;
        if (k.size() == 1 && k[0] == u'V')
            CalcolaAreaSolareVetrata(s);
        else if (k.size() == 1 && k[0] == u'O')
            CalcolaAreaSolareOpaca(s);
    }
}

TabellaAppendiceA TabellaRiferimentoStruttura(const StrutturaEdilizia &s)
{
    // One classification of a structure for the reference's tables and for the existing buildings'
    // checks: its kind (wall, roof, floor, window) by the heat flow its type's Rsi gives and what it
    // faces, a wall against the ground placed so in the ground dialog.
    const ClasseStruttura c = ClassificaStruttura(s);
    if (c.elemento == ElementoInvolucro::Chiusura)
        return TabellaAppendiceA::ChiusureTrasparenti;
    if (c.elemento == ElementoInvolucro::Nessuno)
        return TabellaAppendiceA::Nessuna;
    if (c.verso == VersoStruttura::Interno)
        return TabellaAppendiceA::Divisori;
    switch (c.elemento) {
    case ElementoInvolucro::Parete: return TabellaAppendiceA::Pareti;
    case ElementoInvolucro::Copertura: return TabellaAppendiceA::Coperture;
    case ElementoInvolucro::Pavimento: return TabellaAppendiceA::Pavimenti;
    default: return TabellaAppendiceA::Nessuna;
    }
}

namespace {

// DM 26/06/2015 All. 1 App. A § 1.1 Tab. 1-5 in the column given, for the site's climatic zone z.
struct ValoriAppendiceA {
    float pareti, coperture, pavimenti, chiusure;

    ValoriAppendiceA(const TabelleRiferimento &t, int z)
        : pareti(t.pareti[std::size_t(z)]), coperture(t.coperture[std::size_t(z)]),
          pavimenti(t.pavimenti[std::size_t(z)]), chiusure(t.chiusure_trasparenti[std::size_t(z)])
    {
    }

    float Valore(TabellaAppendiceA t) const
    {
        switch (t) {
        case TabellaAppendiceA::Pareti: return pareti;
        case TabellaAppendiceA::Coperture: return coperture;
        case TabellaAppendiceA::Pavimenti: return pavimenti;
        case TabellaAppendiceA::ChiusureTrasparenti: return chiusure;
        case TabellaAppendiceA::Divisori: return 0.8f;   // Tab. 5
        case TabellaAppendiceA::Nessuna: break;
        }
        return 0;
    }
};

// Ledger: riferimento.md rows 1, 2 and 5. The reference value of one placed structure: its table's,
// and toward an unheated space the table's "diviso per il fattore di correzione dello scambio
// termico" (App. A § 1.1).
float TrasmittanzaRiferimento(const StrutturaEdilizia &st, TabellaAppendiceA tabella, const ValoriAppendiceA &valori,
                              const PerZonaNR &btr)
{
    float U = valori.Valore(tabella);
    const int j = st.adiacenza - BaseCodiceZonaNonRiscaldata;
    if (tabella != TabellaAppendiceA::ChiusureTrasparenti && j >= 1 && j <= MaxZoneNRCalcolo && btr[std::size_t(j)] > 0)
        U /= btr[std::size_t(j)];
    return U;
}

// Ledger: riferimento.md rows 1-3, 5-7. The envelope of the reference building (App. A § 1.1 and
// § 1.2). Each placed structure takes the value of its own kind and of what it faces, and carries it
// itself (`trasmittanza_propria`, which the calculation takes before its type's): the project's
// library, where one build-up serves a wall outside and a wall toward a cellar alike, gives no
// structure another's value. The types lose their layers, so that nothing recomputes a value from
// them, and keep the value of their first structure for what reads a type alone.
void InvolucroRiferimento(const Progetto &p, const ValoriAppendiceA &valori, const PerZonaNR &btr,
                          ValoriRiferimento &v)
{
    const RaccoltaSlotInUso raccolta;
    const std::vector<int> &strutture = SlotUsatiCalcolo().strutture;
    // Toward an unheated space the factor of UNI/TS 11300-1 as the project has it (its own balance with
    // the real envelope, or the value given). The reference run keeps that factor, so that the
    // structure exchanges what the table asks.
    for (int j = 1; j <= std::min(MaxZoneNonRiscaldate, MaxZoneNRCalcolo); ++j)
        if (SlotUsato(p.ZoneNonRiscaldate[std::size_t(j)].usato) && btr[std::size_t(j)] > 0)
            v.zone_non_riscaldate.push_back({j, 1, btr[std::size_t(j)]});

    // The types in slot order of their first structure, each once (each record holds a type's layers:
    // grown in place, never moved).
    std::array<int, MaxStruttureEdilizieTipo + 1> posto{};
    v.strutture.reserve(strutture.size());
    v.tipi.reserve(SlotUsatiCalcolo().tipi.size());
    for (const int s : strutture) {
        const StrutturaEdilizia &st = p.StruttureEdilizie[std::size_t(s)];
        const StrutturaEdiliziaTipo *t = TipoDi(p, st);
        if (t == nullptr)
            continue;
        RiferimentoStruttura r{s, st.trasmittanza_propria, st.trasm_pavi, 0, st.g, st.Fc};
        const TabellaAppendiceA tabella = TabellaRiferimentoStruttura(st);
        const bool primo = posto[std::size_t(st.struttura_tipo)] == 0;
        if (primo) {
            // Heat capacity is no reference value: an opaque type keeps the Ci of its layers as given,
            // so the reference zone has the project's Cm once the layers are gone.
            v.tipi.push_back({st.struttura_tipo, t->trasmittanza, GenereTipo(*t) == 'O' ? CapacitaInternaStrati(*t) : t->Ci,
                              {}});
            posto[std::size_t(st.struttura_tipo)] = int(v.tipi.size());
        }
        if (tabella != TabellaAppendiceA::Nessuna) {
            const float U = TrasmittanzaRiferimento(st, tabella, valori, btr);
            r.trasmittanza_propria = U;
            // The equivalent U toward the ground (UNI EN ISO 13370) is the table's, not the project's; a
            // heated basement's walls below ground, held by its floor, take the walls' table.
            if (st.adiacenza == AdiacenzaTerreno) {
                const PareteInterrato pareti = PareteInterratoRiscaldato(st);
                r.trasm_pavi = U;
                if (pareti.valide)
                    r.trasm_pavi += float(pareti.area / st.superficie)
                                    * TrasmittanzaRiferimento(st, TabellaAppendiceA::Pareti, valori, btr);
            }
            if (primo)
                v.tipi.back().trasmittanza = U;
        }
        // App. A § 1.2 Tab. 6: ggl+sh 0.35 "in presenza di una schermatura mobile", the glass and its
        // shading together: the project's own blinds do not lower it further.
        if (t->tipos == QLatin1String("V") && EspostaAlSole(st.esposizione)) {
            r.g = 0.35f;
            r.Fc = 1.0f;
        }
        v.strutture.push_back(r);
    }
}

// Ledger: riferimento.md row 4. Thermal bridges: none in the reference building; the tables' values
// already hold them (App. A § 1.1 notes), as the structures' percentage above.
void PontiTermiciRiferimento(const Progetto &p, ValoriRiferimento &v)
{
    for (int n = 1; n <= MaxPontiTermiciTipo; ++n)
        if (SlotUsato(p.PontiTermiciTipo[std::size_t(n)].usato))
            v.ponti.push_back({n, 0});
}

// Ledger: riferimento.md row 11. App. A Tab. 7: the heating's utilisation subsystems by the building's
// own distribution, 0.83 where the heat reaches the rooms by air (a generator whose heat carrier is
// air, a direct-expansion heat pump), 0.81 by water. Taken before the class run puts its standard
// generator in place: the distribution is the building's, whatever generator the reference has.
bool DistribuzioneAeraulica(const TipoDatiProgetto &d)
{
    return d.fluido.trimmed() == QLatin1String("N") ||
           (Codice(d.tipog, "P") && EspansioneDiretta(d.dati11300.ComboTipologiaSistema));
}

// Ledger: riferimento.md row 8. National guidelines for the certificate (DM 26/06/2015) § 5.1 (2): for
// EPgl,nren,rif,standard the reference "si considera dotato degli impianti standard di cui alla
// Tabella 1, escludendo quindi gli eventuali impianti a fonti rinnovabili presenti nell'edificio
// reale": a natural-gas generator for heating and hot water, an electric chiller for cooling, whatever
// the building has.
void ImpiantiStandardRiferimento(const Progetto &p, ValoriRiferimento &v)
{
    RiferimentoDatiEdificio &d = v.edificio;
    d.tipog = QStringLiteral("C");
    d.TipoCombustibile = CombustibileMetano;
    d.combustibile = QStringLiteral("Metano");
    DatiCombustibile(CombustibileMetano, d.PCI, d.PCS);
    // DM 26/06/2015 All. 1 Tab. 1: natural gas, fP,nren 1.05, fP,ren 0.
    d.fp_n_ren_fossile = 1.05f;
    d.fp_ren_fossile = 0;
    d.rinnovabili_biomasse = 0;
    d.rinnovabili_teleriscaldamento = 0;
    d.rinnovabili_cogenerazione = 0;
    d.rinnovabili_fotovoltaico = 0;
    d.rinnovabili_solare_termico = 0;
    d.acqua_calda_tipo_apparecchio = 0;
    // A heat pump that also cools leaves the building's cooling to the standard chiller, of the
    // pump's kind, in every zone that has no plant of its own.
    if (d.CheckPDC_raffrescamento == 1) {
        d.CheckPDC_raffrescamento = 0;
        const int tipologia = p.DatiProgetto.dati11300.ComboTipologiaSistema;
        for (int zona = 1; zona <= MaxZoneTermiche; ++zona) {
            const ZonaTermica &zt = p.ZoneTermiche[std::size_t(zona)];
            if (SlotUsato(zt.usato) && zt.raffrescamento.impianto_installato != 1)
                v.raffrescamenti.push_back({zona, 1, tipologia});
        }
    }
}

// Ledger: riferimento.md row 9. § 5.1 (1): for the requirements the reference "si considera dotato
// degli stessi impianti di produzione di energia dell'edificio reale": its generator kind and fuel, and
// its PV, solar collectors and cogenerator as they are, at App. A Tab. 8's efficiencies.
void GeneratoreRiferimento(RiferimentoDatiEdificio &d)
{
    d.tipo_calcolo_rendimento_generazione = 0;
    d.rend_generazione_tipo_generatore = 9;
    if (const RendimentoTab8 *r = RendimentoCombustibile(d.TipoCombustibile))
        d.rend_generazione = r->riscaldamento;
    else if (Codice(d.tipog, "B") && d.rinnovabili_biomasse == 1)
        d.rend_generazione = BiomassaSolida.riscaldamento;
    if (Codice(d.tipog, "A"))
        d.rend_generazione = d.rinnovabili_teleriscaldamento == 1 ? 0.97f : 0.95f;
    else if (Codice(d.tipog, "L") && d.rinnovabili_teleriscaldamento == 1)
        d.rend_generazione = 1.0f;
    if (Codice(d.tipog, "B"))
        d.rinnovabili_biomasse = 1;
}

// Ledger: riferimento.md rows 11 and 12. Emission, regulation and cooling EER of every zone in use;
// the building's EER with them.
void EmissioneRiferimento(const Progetto &p, ValoriRiferimento &v)
{
    for (int zona = 1; zona <= MaxZoneTermiche; ++zona)
        if (SlotUsato(p.ZoneTermiche[std::size_t(zona)].usato)) {
            // The zone holds the four declared values; the lighter loads are derived from them.
            v.emissioni.push_back({zona, 1, 1.0f, 1.0f, {2.5f, 2.5f, 2.5f, 2.5f}});
            for (std::size_t i = 1; i <= 10; ++i)
                v.edificio.EER[i] = 2.5f;
        }
}

// Ledger: riferimento.md row 10.
bool AcquaCaldaRiferimento(RiferimentoDatiEdificio &d, bool impianti_standard)
{
    const bool proprio = !impianti_standard && ScaldacquaACombustibileProprio(d);
    const int apparecchio = d.acqua_calda_tipo_apparecchio;
    d.acqua_calda = 1;
    if (!Codice(d.tipog, "B"))
        d.ACSInRisc = 1;
    if (d.acqua_calda_tipo_apparecchio == 11)
        d.ACSInRisc = 0;
    else
        d.acqua_calda_tipo_apparecchio = 0;
    // App. A Tab. 8: a fuel generator makes the hot water at the hot-water column of its fuel (gas 0.85,
    // not the heating column's 0.95), also when one boiler makes both; the hot-water generator of a
    // reference run takes that value (RendimentoGenerazioneACSRiferimento).
    if (Codice(d.tipog, "C") && RendimentoCombustibile(d.TipoCombustibile) != nullptr)
        d.ACSInRisc = 0;
    // § 5.1 (1), the same plants: beside such a boiler (or a biomass one) the building's own gas or LPG
    // heater stays, at its own fuel's column and factors.
    const bool tenuto = proprio && d.ACSInRisc == 0;
    if (tenuto)
        d.acqua_calda_tipo_apparecchio = apparecchio;
    // The reference has no recirculation: its distribution loss is the share of the need its utilisation
    // leaves (CalcolaPerditeRecuperateACS), the project's pipes neither lose nor give back heat in it.
    // The pipes stay in the project's table; the count comes back with the project's data.
    d.numero_tubazioniACS = 0;
    d.acqua_calda_pompa_ricircolo_watt = 0;
    d.acqua_calda_pompa_ricircolo_tipo = 0;
    d.acqua_calda_pompa_collegamento_watt = 0;
    d.acqua_calda_pompa_collegamento_termica = 0;
    d.acqua_calda_accumulo = 0;
    d.acqua_calda_accumulo_S = 0;
    d.acqua_calda_accumulo_d = 0;
    d.acqua_calda_accumulo_lambda = 0;
    d.acqua_calda_accumulo_Kboll = 0;
    d.acqua_calda_accumulo_theta_s = 60;
    d.acqua_calda_accumulo_theta_a = 20;
    return tenuto;
}

// Ledger: riferimento.md row 13.
void AusiliariRiferimento(RiferimentoDatiEdificio &d)
{
    d.potenza_ausiliari = 0;
    d.potenza_aux_ele_pieno_carico = 0;
    d.potenza_aux_ele_carico_intermedio = 0;
    d.potenza_aux_ele_carico_nullo = 0;
    d.potenza_elettrica_distribuzione = 0;
    d.rinnovabili_st_potenza_elettrica_circolo = 0;
}

// Ledger: riferimento.md row 13. Lighting: every slot with lighting installed, in use or not.
void IlluminazioneRiferimento(const Progetto &p, ValoriRiferimento &v)
{
    for (int zona = 1; zona <= MaxZoneTermiche; ++zona) {
        const ZonaTermica &zt = p.ZoneTermiche[std::size_t(zona)];
        if (zt.impianto_installato_illuminazione == 1)
            v.illuminazione.push_back({zona, 1, 20 * zt.superfice_utile});
    }
    for (int zona = 1; zona <= MaxZoneIlluminazione; ++zona) {
        const ZonaIlluminazione &zi = p.ZoneIlluminazione[std::size_t(zona)];
        if (zi.impianto_installato_illuminazione == 1)
            v.zone_illuminazione.push_back({zona, 1, zi.potenza_elettrica_illuminazione});
    }
}

// Each field the building's record holds, beside the project's own: `f(record's, project's)`.
template <class R, class D, class F> void CampiEdificio(R &r, D &d, F f)
{
    f(r.tipog, d.tipog);
    f(r.combustibile, d.combustibile);
    f(r.TipoCombustibile, d.TipoCombustibile);
    f(r.PCI, d.PCI);
    f(r.PCS, d.PCS);
    f(r.fp_n_ren_fossile, d.fp_n_ren_fossile);
    f(r.fp_ren_fossile, d.fp_ren_fossile);
    f(r.rinnovabili_biomasse, d.rinnovabili_biomasse);
    f(r.rinnovabili_teleriscaldamento, d.rinnovabili_teleriscaldamento);
    f(r.rinnovabili_cogenerazione, d.rinnovabili_cogenerazione);
    f(r.rinnovabili_fotovoltaico, d.rinnovabili_fotovoltaico);
    f(r.rinnovabili_solare_termico, d.rinnovabili_solare_termico);
    f(r.CheckPDC_raffrescamento, d.dati11300.pompa_calore.CheckPDC_raffrescamento);
    f(r.tipo_calcolo_rendimento_generazione, d.tipo_calcolo_rendimento_generazione);
    f(r.rend_generazione_tipo_generatore, d.rend_generazione_tipo_generatore);
    f(r.rend_generazione, d.rend_generazione);
    f(r.EER, d.dati11300.EER);
    f(r.tipo_calcolo_etad, d.tipo_calcolo_etad);
    f(r.etad_11300_2, d.etad_11300_2);
    f(r.acqua_calda, d.acqua_calda);
    f(r.ACSInRisc, d.ACSInRisc);
    f(r.acqua_calda_tipo_apparecchio, d.acqua_calda_tipo_apparecchio);
    f(r.numero_tubazioniACS, d.numero_tubazioniACS);
    f(r.acqua_calda_pompa_ricircolo_watt, d.acqua_calda_pompa_ricircolo_watt);
    f(r.acqua_calda_pompa_ricircolo_tipo, d.acqua_calda_pompa_ricircolo_tipo);
    f(r.acqua_calda_pompa_collegamento_watt, d.acqua_calda_pompa_collegamento_watt);
    f(r.acqua_calda_pompa_collegamento_termica, d.acqua_calda_pompa_collegamento_termica);
    f(r.acqua_calda_accumulo, d.acqua_calda_accumulo);
    f(r.acqua_calda_accumulo_S, d.acqua_calda_accumulo_S);
    f(r.acqua_calda_accumulo_d, d.acqua_calda_accumulo_d);
    f(r.acqua_calda_accumulo_lambda, d.acqua_calda_accumulo_lambda);
    f(r.acqua_calda_accumulo_Kboll, d.acqua_calda_accumulo_Kboll);
    f(r.acqua_calda_accumulo_theta_s, d.acqua_calda_accumulo_theta_s);
    f(r.acqua_calda_accumulo_theta_a, d.acqua_calda_accumulo_theta_a);
    f(r.potenza_ausiliari, d.potenza_ausiliari);
    f(r.potenza_aux_ele_pieno_carico, d.potenza_aux_ele_pieno_carico);
    f(r.potenza_aux_ele_carico_intermedio, d.potenza_aux_ele_carico_intermedio);
    f(r.potenza_aux_ele_carico_nullo, d.potenza_aux_ele_carico_nullo);
    f(r.potenza_elettrica_distribuzione, d.potenza_elettrica_distribuzione);
    f(r.rinnovabili_st_potenza_elettrica_circolo, d.rinnovabili_st_potenza_elettrica_circolo);
}

// The record and the project exchange each value: the project takes the record's, the record keeps
// the project's.
template <class T> void Scambia(T &record, T &progetto)
{
    using std::swap;
    swap(record, progetto);
}

bool Nullo(float v) { return std::bit_cast<std::uint32_t>(v) == 0; }

// A layer slot as a fresh record holds it, to the bit: two of them exchanged change nothing. The
// records' shapes below: a field added to a layer must be added to the test.
struct CampiMateriale {
    QString usato, descrizione, tipologia;
    float valori[8];
};
struct CampiStrato {
    float spessore;
    CampiMateriale materiale;
    int pattern, calcola_massa_superficiale, posizione;
    QByteArray customPattern;
};
static_assert(sizeof(MaterialeStrato) == sizeof(CampiMateriale) && sizeof(Strato) == sizeof(CampiStrato));

bool StratoVuoto(const Strato &x)
{
    const MaterialeStrato &m = x.materiale;
    return Nullo(x.spessore) && m.usato.isNull() && m.descrizione.isNull() && m.tipologia.isNull() &&
           Nullo(m.densita) && Nullo(m.permeabilita1) && Nullo(m.permeabilita2) && Nullo(m.conducibilita) &&
           Nullo(m.capacita_termica) && Nullo(m.resistenza_vapore) && Nullo(m.maggiorazione) &&
           Nullo(m.conduttanza) && x.pattern == 0 && x.calcola_massa_superficiale == 0 && x.posizione == 0 &&
           x.customPattern.isNull();
}

} // namespace

namespace {

// The envelope's part of the value: the structures, their types, the bridges and the unheated zones'
// factors, from the zone, the factors and the column alone.
void InvolucroValoriRiferimento(const IngressoRiferimento &ingresso, const Progetto &progetto,
                                const TabelleRiferimento &tabelle, ValoriRiferimento &v)
{
    InvolucroRiferimento(progetto, ValoriAppendiceA(tabelle, ingresso.zona_climatica), ingresso.btr, v);
    PontiTermiciRiferimento(progetto, v);
}

// The rest: the building's plant and each zone's.
void ImpiantiValoriRiferimento(const IngressoRiferimento &ingresso, const Progetto &progetto, ValoriRiferimento &v)
{
    CampiEdificio(v.edificio, progetto.DatiProgetto, [](auto &r, const auto &d) { r = d; });
    if (ingresso.impianti_standard)
        ImpiantiStandardRiferimento(progetto, v);
    GeneratoreRiferimento(v.edificio);
    EmissioneRiferimento(progetto, v);
    v.edificio.tipo_calcolo_etad = 0;
    v.edificio.etad_11300_2 = DistribuzioneAeraulica(progetto.DatiProgetto) ? 0.83f : 0.81f;
    // Heat pumps keep their grids: the services pass takes Tab. 8's seasonal efficiencies in place of
    // what the bins give (RendimentiStagionaliPompaCaloreRiferimento).
    v.acqua_calda_scaldacqua_proprio = AcquaCaldaRiferimento(v.edificio, ingresso.impianti_standard);
    v.rendimento_generazione_acs = RendimentoACSRiferimento(v.edificio, v.acqua_calda_scaldacqua_proprio);
    AusiliariRiferimento(v.edificio);
    IlluminazioneRiferimento(progetto, v);
}

} // namespace

ValoriRiferimento CalcolaValoriRiferimento(const IngressoRiferimento &ingresso, const Progetto &progetto,
                                           const TabelleRiferimento &tabelle)
{
    ValoriRiferimento v;
    if (ingresso.zona_climatica < 0)
        return v;
    v.presente = true;
    InvolucroValoriRiferimento(ingresso, progetto, tabelle, v);
    ImpiantiValoriRiferimento(ingresso, progetto, v);
    return v;
}

ValoriRiferimento ScriviValoriRiferimento(ValoriRiferimento v)
{
    if (!v.presente)
        return v;
    // The structures before the types: a type named twice is written once, by its first entry.
    for (RiferimentoZonaNonRiscaldata &r : v.zone_non_riscaldate) {
        ZonaNonRiscaldata &u = ZoneNonRiscaldate[std::size_t(r.slot)];
        Scambia(r.tipo_calcolo, u.tipo_calcolo);
        Scambia(r.Btrx, u.Btrx);
    }
    for (RiferimentoTipo &r : v.tipi) {
        StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(r.slot)];
        Scambia(r.trasmittanza, t.trasmittanza);
        Scambia(r.Ci, t.Ci);
        // The type's layers (the reference has none): the slots empty on both sides are left. The
        // record's own slots known fresh are not read again; a slot that stays fresh stays known.
        std::uint32_t vuoti = 0;
        for (std::size_t k = 0; k < t.Strati.size(); ++k) {
            const std::uint32_t bit = 1u << k;
            const bool r_vuoto = (r.strati_vuoti & bit) != 0 || StratoVuoto(r.Strati[k]);
            if (!r_vuoto || !StratoVuoto(t.Strati[k]))
                Scambia(r.Strati[k], t.Strati[k]);
            else
                vuoti |= bit;
        }
        r.strati_vuoti = vuoti;
    }
    for (RiferimentoStruttura &r : v.strutture) {
        StrutturaEdilizia &s = StruttureEdilizie[std::size_t(r.slot)];
        Scambia(r.trasmittanza_propria, s.trasmittanza_propria);
        Scambia(r.trasm_pavi, s.trasm_pavi);
        Scambia(r.Fpt, s.Fpt);
        Scambia(r.g, s.g);
        Scambia(r.Fc, s.Fc);
    }
    for (RiferimentoPonteTipo &r : v.ponti)
        Scambia(r.trasm_lin, PontiTermiciTipo[std::size_t(r.slot)].trasm_lin);
    for (RiferimentoRaffrescamentoZona &r : v.raffrescamenti) {
        RaffrescamentoZona &z = ZoneTermiche[std::size_t(r.slot)].raffrescamento;
        Scambia(r.impianto_installato, z.impianto_installato);
        Scambia(r.ComboTipologiaSistema, z.ComboTipologiaSistema);
    }
    for (RiferimentoEmissioneZona &r : v.emissioni) {
        ZonaTermica &z = ZoneTermiche[std::size_t(r.slot)];
        Scambia(r.tipo_rendimento_emissione, z.tipo_rendimento_emissione);
        Scambia(r.rendimento_emissione, z.rendimento_emissione);
        Scambia(r.etac, z.etac);
        Scambia(r.EER[0], z.raffrescamento.EER1);
        Scambia(r.EER[1], z.raffrescamento.EER2);
        Scambia(r.EER[2], z.raffrescamento.EER3);
        Scambia(r.EER[3], z.raffrescamento.EER4);
    }
    for (RiferimentoIlluminazioneZona &r : v.illuminazione) {
        ZonaTermica &z = ZoneTermiche[std::size_t(r.slot)];
        Scambia(r.controllo_luce_illuminazione, z.controllo_luce_illuminazione);
        Scambia(r.potenza_elettrica_illuminazione, z.potenza_elettrica_illuminazione);
    }
    for (RiferimentoIlluminazioneZona &r : v.zone_illuminazione)
        Scambia(r.controllo_luce_illuminazione, ZoneIlluminazione[std::size_t(r.slot)].controllo_luce_illuminazione);
    CampiEdificio(v.edificio, DatiProgetto, [](auto &r, auto &d) { Scambia(r, d); });
    Scambia(v.rendimento_generazione_acs, Stato().rendimento_acs_riferimento_scritto);
    Scambia(v.acqua_calda_scaldacqua_proprio, Stato().scaldacqua_proprio_riferimento_scritto);
    return v;
}

namespace {

// Each derived field of a structure beside the record's: `f(structure's, record's)`.
template <class S, class R, class F> void CampiDerivati(S &st, R &r, F f)
{
    f(st.areaeq, r.areaeq);
    f(st.Fer, r.Fer);
    f(st.angolo, r.angolo);
    f(st.angoloOrizz, r.angoloOrizz);
    f(st.angoloVert, r.angoloVert);
    f(st.aree_equivalenti_Mese, r.aree_equivalenti_Mese);
    f(st.capacita_interna, r.capacita_interna);
    f(st.capacita_esterna, r.capacita_esterna);
    f(st.trasmittanza_periodica, r.trasmittanza_periodica);
    f(st.fattore_attenuazione, r.fattore_attenuazione);
    f(st.sfasamento, r.sfasamento);
}

} // namespace

std::vector<DerivatiStruttura> LeggiDerivatiStrutture()
{
    std::vector<DerivatiStruttura> derivati;
    const RaccoltaSlotInUso raccolta;
    const std::vector<int> &strutture = SlotUsatiCalcolo().strutture;
    derivati.reserve(strutture.size());
    for (const int s : strutture) {
        derivati.push_back({s});
        CampiDerivati(StruttureEdilizie[std::size_t(s)], derivati.back(), [](const auto &st, auto &r) { r = st; });
    }
    return derivati;
}

void RipristinaDerivatiStrutture(const std::vector<DerivatiStruttura> &derivati)
{
    for (const DerivatiStruttura &d : derivati)
        CampiDerivati(StruttureEdilizie[std::size_t(d.slot)], d, [](auto &st, const auto &r) { st = r; });
}

// Ledger: riferimento.md rows 1-13. The step of the runs: the project's unheated zones' factors read
// from the store, the reference computed, written, its solar areas made from it; the values it
// replaced are handed back.
ValoriRiferimento ApplicaValoriRiferimento(int usa_valori_2015, int impianti_standard)
{
    TracciaPasso(Chiamata("ApplicaValoriRiferimento", {usa_valori_2015}));
    IngressoRiferimento ingresso;
    ingresso.zona_climatica = IndiceZonaClimatica(DatiProgetto.DatiClimatici.zona_climatica);
    if (ingresso.zona_climatica < 0)
        return {};
    ingresso.impianti_standard = impianti_standard != 0;
    RiferimentiDellaCalcolo *calcolo = RiferimentiDellaCalcolo::InCorso();
    if (calcolo) {
        // The factors of the project the last run put back.
        if (!calcolo->btr)
            calcolo->btr = FattoriBtrProgetto();
        ingresso.btr = *calcolo->btr;
    } else {
        ingresso.btr = FattoriBtrProgetto();
    }
    const TabelleRiferimento &tabelle =
        TabelleRiferimentoPer(Stato().tabelle_riferimento_lombardia, usa_valori_2015 != 0);
    const Progetto &progetto = ProgettoAperto();

    RiferimentiDellaCalcolo::Involucro *tenuto = nullptr;
    if (calcolo)
        for (RiferimentiDellaCalcolo::Involucro &i : calcolo->involucri)
            if (i.tabelle == &tabelle && i.zona_climatica == ingresso.zona_climatica &&
                std::memcmp(i.btr.data(), ingresso.btr.data(), sizeof(PerZonaNR)) == 0)
                tenuto = &i;
    ValoriRiferimento v;
    v.presente = true;
    if (tenuto) {
        v.tipi.resize(tenuto->tipi.size());
        for (std::size_t n = 0; n < v.tipi.size(); ++n) {
            const RiferimentiDellaCalcolo::Involucro::Tipo &t = tenuto->tipi[n];
            RiferimentoTipo &r = v.tipi[n];
            r.slot = t.slot;
            r.trasmittanza = t.trasmittanza;
            r.Ci = t.Ci;
        }
        v.strutture = tenuto->strutture;
        v.zone_non_riscaldate = tenuto->zone_non_riscaldate;
        v.ponti = tenuto->ponti;
    } else {
        InvolucroValoriRiferimento(ingresso, progetto, tabelle, v);
    }
    ImpiantiValoriRiferimento(ingresso, progetto, v);
    RiferimentiDellaCalcolo::Involucro nuovo;
    if (calcolo && !tenuto) {
        nuovo = {&tabelle, ingresso.zona_climatica, ingresso.btr, {}, v.strutture, v.zone_non_riscaldate, v.ponti,
                 {}, {}, 0};
        nuovo.tipi.reserve(v.tipi.size());
        for (const RiferimentoTipo &t : v.tipi)
            nuovo.tipi.push_back({t.slot, t.trasmittanza, t.Ci});
    }
    ValoriRiferimento precedenti = ScriviValoriRiferimento(std::move(v));
    // The caller has not got the replaced values yet: a failure here puts them back itself.
    try {
        if (tenuto) {
            RipristinaDerivatiStrutture(tenuto->solari);
            FattoriOmbreggiamentoMensili = tenuto->ombreggiamento;
            FattoreSchermatureMobiliLuglio = tenuto->schermature_luglio;
        } else {
            RicalcolaGrandezzeSolariStrutture();
            if (calcolo) {
                nuovo.solari = LeggiDerivatiStrutture();
                nuovo.ombreggiamento = FattoriOmbreggiamentoMensili;
                nuovo.schermature_luglio = FattoreSchermatureMobiliLuglio;
                calcolo->involucri.push_back(std::move(nuovo));
            }
        }
    } catch (...) {
        ScriviValoriRiferimento(std::move(precedenti));
        throw;
    }
    return precedenti;
}

namespace {
// One calculation in force for the process, as the project and the store it writes are one.
RiferimentiDellaCalcolo *riferimentiInCorso = nullptr;
} // namespace

RiferimentiDellaCalcolo::RiferimentiDellaCalcolo() : prima_(riferimentiInCorso) { riferimentiInCorso = this; }

RiferimentiDellaCalcolo::~RiferimentiDellaCalcolo() { riferimentiInCorso = prima_; }

RiferimentiDellaCalcolo *RiferimentiDellaCalcolo::InCorso()
{
    return riferimentiInCorso && riferimentiInCorso->attivo_ ? riferimentiInCorso : nullptr;
}

bool AcquaCaldaRiferimentoDaScaldacquaProprio() { return Stato().scaldacqua_proprio_riferimento_scritto; }

bool CorsaRiferimentoDellaCalcolo() { return CalcoloRiferimentoInCorso == 1 && RiferimentiDellaCalcolo::InCorso() != nullptr; }

float RendimentoGenerazioneACSRiferimento()
{
    if (const float scritto = Stato().rendimento_acs_riferimento_scritto; scritto > 0)
        return scritto;
    const TipoDatiProgetto &d = DatiProgetto;
    return RendimentoACSGeneratore(d.tipog, d.TipoCombustibile);
}

void RendimentiStagionaliPompaCaloreRiferimento()
{
    FreddoPompeCalore &f = Stato().freddo_pdc;
    CalcoloBinPDC<BinPDCACS> &w = f.pdc_acs_risc;
    const float fp = DatiProgetto.fp_n_ren_ele;
    f.E_PDC_ingresso_totale = f.E_PDC_primaria_totale = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        // The heat asked of the pump, both services, is what the bins covered and what they left.
        const float carico_W = w.Q_soddisfatto[m] + w.Q_integrazione[m];
        const float carico = f.pdc.Q_soddisfatto[m] + f.pdc.Q_integrazione[m];
        const float carico_H = carico - carico_W;
        w.Q_soddisfatto[m] = carico_W;
        w.Q_integrazione[m] = 0;
        w.E_ingresso[m] = carico_W / PompaCaloreElettrica.acqua_calda;
        w.E_primaria[m] = fp > 0 ? w.E_ingresso[m] * fp : 0.0f;
        w.COP_medio_mensile[m] = carico_W > 0 ? PompaCaloreElettrica.acqua_calda : 0.0f;
        f.energia_ambiente_PDC_W[m] = carico_W - w.E_ingresso[m];
        f.pdc.Q_soddisfatto[m] = carico;
        f.pdc.Q_integrazione[m] = 0;
        f.pdc.E_ingresso[m] = carico_H / PompaCaloreElettrica.riscaldamento + w.E_ingresso[m];
        f.pdc.E_primaria[m] = fp > 0 ? f.pdc.E_ingresso[m] * fp : 0.0f;
        f.pdc.COP_medio_mensile[m] = f.pdc.E_ingresso[m] > 0 ? carico / f.pdc.E_ingresso[m] : 0.0f;
        f.energia_ambiente_PDC[m] = carico - f.pdc.E_ingresso[m];
        if (carico_H > 0) {
            Fattore_rid_tempo_UTA_potenza_collegamento_combustione[m] = 1;
            Fattore_rid_tempo_UTA_potenza_collegamento_PDC[m] = 0;
        }
        f.E_PDC_ingresso_totale += f.pdc.E_ingresso[m];
        f.E_PDC_primaria_totale += f.pdc.E_primaria[m];
    }
}

void RendimentoStagionalePompaCaloreACSRiferimento()
{
    FreddoPompeCalore &f = Stato().freddo_pdc;
    CalcoloBinPDC<BinPDCACS> &r = f.pdc_acs;
    const float fp = DatiProgetto.fp_n_ren_ele;
    for (int m = 1; m <= MesiAnno; ++m) {
        const float carico = r.Q_soddisfatto[m] + r.Q_integrazione[m];
        r.Q_soddisfatto[m] = carico;
        r.Q_integrazione[m] = 0;
        r.E_ingresso[m] = carico / PompaCaloreElettrica.acqua_calda;
        r.E_primaria[m] = fp > 0 ? r.E_ingresso[m] * fp : 0.0f;
        r.COP_medio_mensile[m] = carico > 0 ? PompaCaloreElettrica.acqua_calda : 0.0f;
        f.Q_PDC_ACS_coperto[m] = carico;
    }
}

bool ValoriRiferimento2015(int anno)
{
    // The regions that brought the nearly-zero-energy requirements forward ask the second column from
    // then: Lombardia for every building from 2016 (DGR X/3868/2015), Emilia-Romagna for public ones
    // from 2017 and the others from 2019 (DGR 967/2015 as DGR 1715/2016 B.8 gives it).
    const bool pubblico = DatiProgetto.EdificioPubblico != 0;
    int ultimo = pubblico ? 2018 : 2020;
    switch (RegioneRegoleProgetto()) {
    case RegioneRegole::Lombardia: ultimo = 2015; break;
    case RegioneRegole::EmiliaRomagna: ultimo = pubblico ? 2016 : 2018; break;
    case RegioneRegole::Nazionale:
    case RegioneRegole::ProvinciaTrento: break;
    }
    return anno <= ultimo;
}

void CalcolaValoriLimiteRiferimento(int anno, int con_stato, int usa_valori_2015)
{
    TracciaPasso(Chiamata("CalcolaValoriLimiteRiferimento", {anno, con_stato, usa_valori_2015}));
    if (ZonaClimaticaAssente())
        return;
    EP_tot_rif = {};
    EPI_nren_edificio = {};
    EP_H_nd_rif = EP_C_nd_rif = EP_W_nd_rif = 0;
    StatoDellaCorsa stato(con_stato);
    ValoriServizi co2;
    {
        const CorsaRiferimento corsa;
        stato.Scritti(ApplicaValoriRiferimento(usa_valori_2015));
        CalcolaEdificio();
        // With the reference building's own fuel and floor.
        co2 = CO2Servizi();
    }
    EP_tot_rif = EPI_tot[0];
    // Every limit of the requirements comes from this run, on the column of the permit's date; the
    // class run keeps its own.
    if (DatiProgetto.area_pavi > 0) {
        EP_H_nd_rif = Positivo(EP_H_nd);
        EP_C_nd_rif = EP_C_nd;
        EP_W_nd_rif = EP_W_nd;
    }
    CopiaRendimentiRiferimento();
    if (con_stato == 0)
        return;
    EP_tot_rif = Positivi(EP_tot_rif);
    EP_nren_rif = Positivi(EPI_nren[0]);
    EP_ren_rif = Positivi(EPI_ren[0]);
    CO2_rif = Positivi(co2);
}

void CalcolaIndiceRiferimentoClasse(int con_stato, int usa_valori_2015)
{
    TracciaPasso(Chiamata("CalcolaIndiceRiferimentoClasse", {con_stato, usa_valori_2015}));
    if (ZonaClimaticaAssente())
        return;
    Ep_gl_nren_edi_rif2019_2021 = 0;
    EP_H_nd_rif_classe = EP_C_nd_rif_classe = EP_W_nd_rif_classe = 0;
    EP_gl_tot_rif_classe = 0;
    StatoDellaCorsa stato(con_stato);
    {
        const CorsaRiferimento corsa;
        stato.Scritti(ApplicaValoriRiferimento(usa_valori_2015, -1));
        CalcolaEdificio();
        CO2_rif_classe = Positivi(CO2Servizi());
    }
    Ep_gl_nren_edi_rif2019_2021 = Positivo(EPI_nren[std::size_t(ElementoCertificato())].Totale);
    EP_tot_rif_classe = Positivi(EPI_tot[std::size_t(ElementoCertificato())]);
    EP_nren_rif_classe = Positivi(EPI_nren[std::size_t(ElementoCertificato())]);
    EP_ren_rif_classe = Positivi(EPI_ren[std::size_t(ElementoCertificato())]);
    EP_gl_tot_rif_classe = Positivo(EPI_tot[0].Totale);
    // The needs per floor area that the run's indices step formed from its annual needs.
    if (DatiProgetto.area_pavi > 0) {
        EP_H_nd_rif_classe = Positivo(EP_H_nd);
        EP_C_nd_rif_classe = EP_C_nd;
        EP_W_nd_rif_classe = EP_W_nd;
    }
    eta_H_rif_classe = eta_2105_H;
    eta_C_rif_classe = eta_2105_C;
    eta_W_rif_classe = eta_2105_W;
}

void CalcolaValoriRiferimentoQuasiZero(int con_stato)
{
    TracciaPasso(Chiamata("CalcolaValoriRiferimentoQuasiZero", {con_stato}));
    if (ZonaClimaticaAssente())
        return;
    EP_H_nd_rif_qz = EP_C_nd_rif_qz = EP_gl_tot_rif_qz = 0;
    StatoDellaCorsa stato(con_stato);
    {
        const CorsaRiferimento corsa;
        stato.Scritti(ApplicaValoriRiferimento(0));
        CalcolaEdificio();
    }
    if (DatiProgetto.area_pavi > 0) {
        EP_H_nd_rif_qz = Positivo(EP_H_nd);
        EP_C_nd_rif_qz = EP_C_nd;
    }
    EP_gl_tot_rif_qz = Positivo(EPI_tot[0].Totale);
    eta_H_rif_qz = eta_2105_H;
    eta_C_rif_qz = eta_2105_C;
    eta_W_rif_qz = eta_2105_W;
    RisultatiRiferimento &r = Stato().riferimento;
    r.eta_H_rif_qz_illimitata = EfficienzaIllimitata(ServizioEfficienza::Riscaldamento);
    r.eta_C_rif_qz_illimitata = EfficienzaIllimitata(ServizioEfficienza::Raffrescamento);
    r.eta_W_rif_qz_illimitata = EfficienzaIllimitata(ServizioEfficienza::AcquaCalda);
}

void CopiaValoriRiferimentoQuasiZero()
{
    EP_H_nd_rif_qz = EP_H_nd_rif;
    EP_C_nd_rif_qz = EP_C_nd_rif;
    EP_gl_tot_rif_qz = EP_tot_rif.Totale;
    eta_H_rif_qz = eta_H_rif;
    eta_C_rif_qz = eta_C_rif;
    eta_W_rif_qz = eta_W_rif;
    RisultatiRiferimento &r = Stato().riferimento;
    r.eta_H_rif_qz_illimitata = r.eta_H_rif_illimitata;
    r.eta_C_rif_qz_illimitata = r.eta_C_rif_illimitata;
    r.eta_W_rif_qz_illimitata = r.eta_W_rif_illimitata;
}
