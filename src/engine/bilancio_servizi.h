// Monthly heat balance of each thermal service: one record per service and month, in which every step
// of a chain writes its own term where it computes it (the need where the need is balanced, the
// emission, distribution and storage losses where the plant computes them, each generator's heat and
// input where its generation step does). A term missing from a chain then shows as a balance that does
// not close: heat supplied by the generators = need + losses - recovered.
//
// How to write to it:
//   BilancioServizioMese &b = BilancioMese(ServizioBilancio::Riscaldamento, m);
//   b.fabbisogno = ...;                              // set, never add: the passes repeat
//   b.perdite[bilancio::Distribuzione] = ...;
//   QuotaGeneratoreBilancio &g = b.generatori[bilancio::Principale];
//   g = {TipoGeneratoreBilancio::Caldaia, VettoreBilancio::Combustibile, calore, ingresso, ...};
// Each term and each generator has its own slot, so a step that runs again in a later pass rewrites its
// value and the record holds the last pass's. The record is cleared at the start of every building run.
// Beside the service's totals, each subsystem of its chain (emission or the taps, control, distribution,
// storage, generation) holds the heat that enters and leaves it, its losses and what is recovered in
// it, each written where it is computed: b.Sottosistema(bilancio::Sottosistema::Distribuzione).uscita.
// Cooling writes its emission, control and distribution so, in heat removed.
// A month is BilancioMese, the year BilancioAnno (the months' sum, term by term).
#pragma once

#include <array>
#include <initializer_list>
#include <optional>

inline constexpr int MesiBilancio = 12;

// The services the record covers.
enum class ServizioBilancio : int { Riscaldamento = 0, AcquaCalda = 1, Raffrescamento = 2, Ventilazione = 3 };
inline constexpr int NumeroServiziBilancio = 4;

namespace bilancio {

// Losses the generators of a service must supply, by where they arise, MJ.
enum Perdita : int {
    EmissioneRegolazione = 0,   // emission and control (heating)
    Distribuzione,              // distribution network, net of the electricity recovered in it
    Accumulo,                   // storage
    BatteriaUTA,                // the air-handling unit's heating coil (a demand of the air, not of a room)
    NumeroPerdite
};

// What each generator does in the service: a fixed slot per role.
enum Ruolo : int {
    Principale = 0,     // the service's generator (boiler, heat pump, biomass, district heating)
    Integrazione,       // back-up covering what the main one leaves (resistance or boiler beside a pump)
    Solare,             // solar thermal
    Cogeneratore,       // combined heat and power unit
    Affiancato,         // a generator beside the main one and its back-up (biomass beside a pump and its boiler)
    NumeroRuoli
};
// The roles whose heat, input and losses are the service's generation (the sun and the cogenerator
// have blocks of their own).
inline constexpr int RuoliGenerazione[] = {Principale, Integrazione, Affiancato};

// The service's auxiliary electricity by the subsystem it serves, MJ.
enum Ausiliario : int {
    AusiliariEmissione = 0,     // the emitters' own (fans, panel pumps)
    AusiliariDistribuzione,     // the network's pumps, the air unit's coil circuit among them
    AusiliariGenerazione,       // the generators' (burner, substation, heat pump's source, solar loop, store link)
    NumeroAusiliari
};

} // namespace bilancio

// ---- Cooling, ventilation and the envelope ----
namespace bilancio {
// The cooling service's machines in the generator slots (electric vapour compression, kind PompaCalore:
// the heat they remove, their electricity; its EER the one over the other).
inline constexpr int Refrigeratori = Principale;             // the zones' own chillers together
inline constexpr int PompaCaloreRaffrescamento = Integrazione; // the heating heat pump cooling the zones without one
} // namespace bilancio

// The terms of the rooms' need balance over the zones a service serves, building totals of the month,
// MJ: heating over each zone's heating days, cooling over the cooled zones' cooling days.
struct InvolucroBilancio {
    float extra_flusso = 0;     // sky radiation of the zones' own structures (the extra flow)
    float trasmissione = 0;     // transmission heat transfer, with the sky radiation, less the opaque solar gains
    float ventilazione = 0;     // ventilation heat transfer
    float apporti_solari = 0;   // solar gains through the glazing
    float apporti_interni = 0;  // internal gains
    float fabbisogno = 0;       // the zones' need (QH,nd; QC,nd of the cooled zones)
    // Term by term, as the year adds its months: a new term is added here beside its field.
    void Aggiungi(const InvolucroBilancio &b)
    {
        extra_flusso += b.extra_flusso;
        trasmissione += b.trasmissione;
        ventilazione += b.ventilazione;
        apporti_solari += b.apporti_solari;
        apporti_interni += b.apporti_interni;
        fabbisogno += b.fabbisogno;
    }
    bool operator==(const InvolucroBilancio &) const = default;
};

// The cooling plant's subsystems (UNI/TS 11300-3), MJ of heat removed: the need is the service's
// fabbisogno, what the machines remove their slots' calore.
struct FreddoBilancio {
    float perdita_emissione = 0;        // Q_l,e of the terminals
    float perdita_regolazione = 0;      // Q_l,rg of the control
    float ingresso_emissione = 0;       // what the terminals take: the need + Q_l,e
    float uscita_distribuzione = 0;     // what the network gives the control: the need + Q_l,e + Q_l,rg
    float ingresso_distribuzione = 0;   // what the network takes from the storage or the machines
    void Aggiungi(const FreddoBilancio &b)
    {
        perdita_emissione += b.perdita_emissione;
        perdita_regolazione += b.perdita_regolazione;
        ingresso_emissione += b.ingresso_emissione;
        uscita_distribuzione += b.uscita_distribuzione;
        ingresso_distribuzione += b.ingresso_distribuzione;
    }
    bool operator==(const FreddoBilancio &) const = default;
};

// The mechanical ventilation, MJ.
struct VentilazioneBilancio {
    float ventilatori = 0;          // the fans' electricity (supply and extract)
    // Heat the air unit's recovery gives the outdoor air over the heating days: the outlet above the
    // outdoor temperature times the unit's flow; the coil heats it the rest of the way.
    float calore_recuperato = 0;
    void Aggiungi(const VentilazioneBilancio &b)
    {
        ventilatori += b.ventilatori;
        calore_recuperato += b.calore_recuperato;
    }
    bool operator==(const VentilazioneBilancio &) const = default;
};

enum class TipoGeneratoreBilancio : int {
    Nessuno = 0,
    Caldaia,            // fuel boiler (any method)
    PompaCalore,
    Biomassa,
    Teleriscaldamento,
    ResistenzaElettrica,
    SolareTermico,
    Cogeneratore,
    Altro,              // a hot-water appliance of a kind the record does not single out
};

// Carrier of a generator's input.
enum class VettoreBilancio : int { Nessuno = 0, Combustibile, Elettricita, Biomassa, Teleriscaldamento, Sole };

struct QuotaGeneratoreBilancio {
    TipoGeneratoreBilancio tipo = TipoGeneratoreBilancio::Nessuno;
    VettoreBilancio vettore = VettoreBilancio::Nessuno;
    float calore = 0;                   // heat the generator supplies to the service, MJ
    float ingresso = 0;                 // energy of its carrier it takes in for that heat, MJ
    // Heat it can give the service in the month: its power times the hours of the service's bins, MJ;
    // 0 = not bounded here. A heat pump serving two services writes each service's own; that the two
    // share each bin's hours is the pump's calculation to hold (it serves the hot water first).
    float capacita = 0;
    // Which physical generator: 1 the heating plant's (the resistance behind its heat pump among
    // them), 2 the hot water's own (or the resistance behind the hot water's own pump). The same
    // number in both services' records is the same machine.
    int generatore = 0;
    // A fuel generator's generation efficiency in the month's conditions (0 for the others).
    float rendimento_generazione = 0;
    float fp_nren = 0, fp_ren = 0;      // primary-energy factors of the carrier
    // Electricity it makes beside its heat, the service's share (a cogenerator's), MJ.
    float elettricita = 0;
    // Its own auxiliaries' electricity charged to the service (a substation's over the service's
    // days; a heating generator's burner, biomass or heat-pump auxiliaries whole in its heating slot),
    // MJ; the service's auxiliaries by subsystem hold them too.
    float ausiliari = 0;
    // The fuel a fuel generator burns (a code of DatiCombustibile, the one its factors are of); -1 for
    // the others.
    int combustibile = -1;
    // The nominal power of the machines in the slot, kW, as the calculation sizes them (the cooling
    // chillers' slot: every cooled zone's machine together); 0 where the step writes none. A power, not
    // an energy: the year keeps the largest month's.
    float potenza_nominale = 0;

    bool Presente() const { return tipo != TipoGeneratoreBilancio::Nessuno; }
    // Another share's energies added to this one (a sum over months or services).
    void AggiungiEnergie(const QuotaGeneratoreBilancio &g)
    {
        calore += g.calore;
        ingresso += g.ingresso;
        elettricita += g.elettricita;
        ausiliari += g.ausiliari;
    }
    // The generation loss: what it takes in and does not give. A heat pump gives more than its
    // electricity (the rest is ambient heat, no loss); the sun and a cogenerator, whose fuel also makes
    // electricity, have none here.
    float PerditeGenerazione() const
    {
        switch (tipo) {
        case TipoGeneratoreBilancio::Caldaia:
        case TipoGeneratoreBilancio::Biomassa:
        case TipoGeneratoreBilancio::Teleriscaldamento:
        case TipoGeneratoreBilancio::ResistenzaElettrica:
        case TipoGeneratoreBilancio::Altro: return ingresso - calore;
        default: return 0;
        }
    }
    // What it gives over what it takes in (a heat pump's mean COP); 0 when it takes in nothing.
    float Efficienza() const { return ingresso > 0 ? calore / ingresso : 0.0f; }
    // The ambient heat a heat pump takes beside its electricity (0 for the others).
    float Ambiente() const { return tipo == TipoGeneratoreBilancio::PompaCalore ? calore - ingresso : 0.0f; }
    // What of its input does not become the service's heat: the generation loss, and a cogenerator's
    // electricity and losses.
    // What of its input is lost: the generation loss; of a cogenerator's fuel what is neither its heat
    // nor its electricity (its fuel = heat + electricity + losses).
    float Perdite() const { return tipo == TipoGeneratoreBilancio::Cogeneratore ? ingresso - calore - elettricita : PerditeGenerazione(); }
    bool operator==(const QuotaGeneratoreBilancio &) const = default;
};

namespace bilancio {

// The subsystems of a service's chain, from the use to the generators (UNI/TS 11300-2: each its own
// losses and efficiency). Heating: emission, control, distribution, (no storage), generation; hot
// water: delivery at the taps, (no control), distribution, storage, generation.
enum class Sottosistema : int { Emissione = 0, Regolazione, Distribuzione, Accumulo, Generazione, Numero };

} // namespace bilancio

// One subsystem's month: each term written by the step that computes it, so that
// ingresso = uscita + elettricita + perdite - recuperato closes only when the steps agree.
struct SottosistemaBilancio {
    float ingresso = 0;     // heat that enters it, MJ
    float uscita = 0;       // heat it gives out (to the next subsystem, or the use), MJ
    float perdite = 0;      // its losses, gross, MJ
    float recuperato = 0;   // heat recovered in it (its pumps' heat given back to the water, drain-water recovery), MJ
    // Electricity it makes beside its heat (the generation's, behind a cogenerator), MJ: an output of
    // its input, no loss.
    float elettricita = 0;

    float PerditeNette() const { return perdite - recuperato; }
    // Its efficiency: what it gives over what enters it; 0 when nothing enters.
    float Rendimento() const { return ingresso > 0 ? uscita / ingresso : 0.0f; }
    // What is left when the terms do not close (0 when they do).
    float Scarto() const { return ingresso - (uscita + elettricita + perdite - recuperato); }
    void Aggiungi(const SottosistemaBilancio &b)
    {
        ingresso += b.ingresso;
        uscita += b.uscita;
        perdite += b.perdite;
        recuperato += b.recuperato;
        elettricita += b.elettricita;
    }
    bool operator==(const SottosistemaBilancio &) const = default;
};

struct BilancioServizioMese {
    float fabbisogno = 0;               // the need at the use (the rooms', or the hot water drawn), MJ
    std::array<float, bilancio::NumeroPerdite> perdite{};
    float recuperato = 0;               // losses of other services recovered as heat for this one, MJ
    std::array<QuotaGeneratoreBilancio, bilancio::NumeroRuoli> generatori{};
    // The auxiliary electricity the service is charged, by subsystem: together the service's
    // auxiliaries in the electricity balance.
    std::array<float, bilancio::NumeroAusiliari> ausiliari{};
    // The service's chain by subsystem (see SottosistemaBilancio).
    std::array<SottosistemaBilancio, std::size_t(bilancio::Sottosistema::Numero)> sottosistemi{};
    // The auxiliaries' carrier is electricity; what of it the PV covers, MJ (the cogenerator's
    // electricity is not held apart for them: the service's on-site use is PV's and the unit's together).
    float ausiliari_fotovoltaico = 0;
    // The electricity the service exports (its on-site share above its need), and the cogenerator's
    // part of it (the rest is the PV's), MJ.
    float elettricita_esportata = 0;
    float elettricita_esportata_cogeneratore = 0;
    // The hot water drawn at the taps, m3 (hot water only).
    float volume_acqua = 0;

    SottosistemaBilancio &Sottosistema(bilancio::Sottosistema s) { return sottosistemi[std::size_t(s)]; }
    const SottosistemaBilancio &Sottosistema(bilancio::Sottosistema s) const { return sottosistemi[std::size_t(s)]; }

    // ---- Cooling, ventilation and the envelope ----
    // Heating and cooling: the envelope's terms of the need. Cooling: the subsystems' terms, with
    // perdite[EmissioneRegolazione] = Q_l,e + Q_l,rg. Ventilation: the fans and the recovery.
    InvolucroBilancio involucro{};
    FreddoBilancio freddo{};
    VentilazioneBilancio ventilazione{};

    float PerditeTotali() const
    {
        float s = 0;
        for (float p : perdite)
            s += p;
        return s;
    }
    // Heat the generators must supply, and what they do supply.
    float Richiesto() const { return fabbisogno + PerditeTotali() - recuperato; }
    float Fornito() const
    {
        float s = 0;
        for (const QuotaGeneratoreBilancio &g : generatori)
            s += g.calore;
        return s;
    }
    // The heat the main generator, its back-up and a generator beside them give, and what they take in
    // of one carrier (the solar plant's and the cogenerator's apart: their own blocks hold them).
    float CaloreGenerazione() const
    {
        float s = 0;
        for (const int r : bilancio::RuoliGenerazione)
            s += generatori[std::size_t(r)].calore;
        return s;
    }
    float IngressoGenerazione(VettoreBilancio vettore) const
    {
        float s = 0;
        for (const int r : bilancio::RuoliGenerazione)
            if (generatori[std::size_t(r)].Presente() && generatori[std::size_t(r)].vettore == vettore)
                s += generatori[std::size_t(r)].ingresso;
        return s;
    }
    float IngressoGenerazione() const
    {
        float s = 0;
        for (const int r : bilancio::RuoliGenerazione)
            s += generatori[std::size_t(r)].ingresso;
        return s;
    }
    float PerditeGenerazione() const
    {
        float s = 0;
        for (const int r : bilancio::RuoliGenerazione)
            s += generatori[std::size_t(r)].PerditeGenerazione();
        return s;
    }
    // The heat the generators of the generation block give, and the energy of their carriers they take
    // in for it: all but the sun (the solar plant has a block of its own); a cogenerator's fuel for
    // its heat.
    float CaloreGeneratori() const
    {
        return CaloreGenerazione() + generatori[bilancio::Cogeneratore].calore;
    }
    float IngressoGeneratori() const { return IngressoGenerazione() + generatori[bilancio::Cogeneratore].ingresso; }
    // Of one carrier: the cogenerator burns the fuel it is charged at.
    float IngressoGeneratori(VettoreBilancio vettore) const
    {
        const QuotaGeneratoreBilancio &c = generatori[bilancio::Cogeneratore];
        return IngressoGenerazione(vettore) + (c.Presente() && c.vettore == vettore ? c.ingresso : 0.0f);
    }
    // What they lose of it (a cogenerator's electricity is no loss), and the electricity a cogenerator
    // makes beside its heat: their input = their heat + these losses + that electricity.
    float PerditeGeneratori() const { return PerditeGenerazione() + generatori[bilancio::Cogeneratore].Perdite(); }
    float ElettricitaGeneratori() const { return generatori[bilancio::Cogeneratore].elettricita; }
    // The generation's efficiency as the certificate file gives it: that heat over that input (a heat
    // pump's heat over its electricity, above 1); 0 when they take in nothing.
    float RendimentoGenerazione() const
    {
        const float in = IngressoGeneratori();
        return in > 0 ? CaloreGeneratori() / in : 0.0f;
    }
    // The electricity of an electric back-up (the resistance that makes what a heat pump leaves).
    float IntegrazioneElettrica() const
    {
        const QuotaGeneratoreBilancio &g = generatori[bilancio::Integrazione];
        return g.tipo == TipoGeneratoreBilancio::ResistenzaElettrica ? g.ingresso : 0.0f;
    }
    // The month added to a sum of months (the year's record): every energy adds; a generator keeps
    // its kind and factors, its efficiency becomes the sum's heat over its input.
    void Aggiungi(const BilancioServizioMese &m);
    bool operator==(const BilancioServizioMese &) const = default;
};

// [service][month 1..12]; month 0 unused.
struct BilancioServizi {
    std::array<std::array<BilancioServizioMese, MesiBilancio + 1>, NumeroServiziBilancio> mese{};

    bool operator==(const BilancioServizi &) const = default;
};

BilancioServizioMese &BilancioMese(ServizioBilancio servizio, int mese);
// The year of a service: the sum of its twelve months, term by term (mese 0), or one month (1..12).
BilancioServizioMese BilancioAnno(ServizioBilancio servizio);
BilancioServizioMese BilancioMeseOAnno(ServizioBilancio servizio, int mese);
// The heat pumps' year over heating and hot water (the heating's and a hot-water pump of its own): the
// heat they give over the electricity they take; nullopt when the project has none.
std::optional<float> SPFPompeCalore();
// One machine's month (1..12) or year (0) over heating and hot water: its heat, input, electricity
// and own auxiliaries, found by its kind and number.
QuotaGeneratoreBilancio Macchina(TipoGeneratoreBilancio tipo, int generatore, int mese);
