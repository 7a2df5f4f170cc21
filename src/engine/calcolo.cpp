#include "engine/calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/impianto_comune.h"
#include "engine/parametri_riferimento.h"
#include "engine/passi_calcolo.h"
#include "engine/regole_legge.h"
#include "engine/riferimento.h"
#include "engine/slot_in_uso.h"
#include "engine/stato_calcolo.h"
#include "engine/valutazione_intervento.h"
#include "model/aree_solari.h"
#include "model/finestra_progetto.h"
#include "model/limiti_campi.h"
#include "model/stato_progetto.h"
#include "model/progetto.h"

#include <QLocale>
#include <QStringList>

#include <cmath>
#include <exception>

namespace {

ImpostazioniCalcolo impostazioni;
QDate dataCalcolo;
int livelloCalcolo = 0;   // nesting of EseguiCalcolo and CalcolaEdificio

// Takes the settings snapshot at the outermost call, so one calculation reads one set of settings.
class SessioneCalcolo {
public:
    SessioneCalcolo()
    {
        if (livelloCalcolo++ == 0) {
            impostazioni = ambienteCalcolo().Impostazioni();
            dataCalcolo = ambienteCalcolo().DataCalcolo();
        }
    }
    ~SessioneCalcolo() { --livelloCalcolo; }
    SessioneCalcolo(const SessioneCalcolo &) = delete;
    SessioneCalcolo &operator=(const SessioneCalcolo &) = delete;
};

class ClessidraCalcolo {
public:
    ClessidraCalcolo() { ambienteCalcolo().Clessidra(true); }
    ~ClessidraCalcolo() { ambienteCalcolo().Clessidra(false); }
    ClessidraCalcolo(const ClessidraCalcolo &) = delete;
    ClessidraCalcolo &operator=(const ClessidraCalcolo &) = delete;
};

// A building run's repetition (the second round that a mechanically ventilated zone asks for) is the
// run's own: it starts at 0 and, on every exit path, the value of whatever was running before (0
// outside any calculation) comes back, so a step called outside a run, or a later run, never takes
// this run's saved seasons for its own.
class RipetizioneDellaCorsa {
public:
    RipetizioneDellaCorsa() : prima_(RipetizioneInCorso), imposte_(Stato().stagione.stagioni_imposte)
    {
        RipetizioneInCorso = 0;
        Stato().stagione.stagioni_imposte = false;
    }
    ~RipetizioneDellaCorsa()
    {
        RipetizioneInCorso = prima_;
        Stato().stagione.stagioni_imposte = imposte_;
    }
    RipetizioneDellaCorsa(const RipetizioneDellaCorsa &) = delete;
    RipetizioneDellaCorsa &operator=(const RipetizioneDellaCorsa &) = delete;

private:
    int prima_;
    bool imposte_;
};

// The zones' record is made whole at the end of a run, not cleared at its start: a run that stops on an
// error leaves it cleared, as a cleared store would have it.
class RecordZoneDellaCorsa {
public:
    RecordZoneDellaCorsa() : eccezioni_(std::uncaught_exceptions()) {}
    ~RecordZoneDellaCorsa()
    {
        if (std::uncaught_exceptions() > eccezioni_)
            Stato().bilancio_zone = {};
    }
    RecordZoneDellaCorsa(const RecordZoneDellaCorsa &) = delete;
    RecordZoneDellaCorsa &operator=(const RecordZoneDellaCorsa &) = delete;

private:
    int eccezioni_;
};

// The Turin pass puts the project's own climate back on every exit path.
class ClimaSalvato {
public:
    ClimaSalvato() : salvato_(DatiProgetto.DatiClimatici) {}
    ~ClimaSalvato() { DatiProgetto.DatiClimatici = salvato_; }
    ClimaSalvato(const ClimaSalvato &) = delete;
    ClimaSalvato &operator=(const ClimaSalvato &) = delete;

private:
    TipoDatiClimatici salvato_;
};

// The renewable plants of the recommended interventions of kind 3 (solar thermal) and 4 (PV) go into
// the project: those of the active interventions up to the one being calculated (all active ones when
// the caller names none), a later intervention of a kind overwriting an earlier one.
void ApplicaRinnovabiliInterventi()
{
    TipoDatiProgetto &d = DatiProgetto;
    const int ultimo = InterventoRinnovabiliCorrente >= 1 && InterventoRinnovabiliCorrente <= NumeroInterventiApe
                           ? InterventoRinnovabiliCorrente
                           : NumeroInterventiApe;
    for (int i = 1; i <= ultimo; ++i) {
        if (!(d.datiApe.InterventoEpi[std::size_t(i)] > 0))
            continue;
        const DatiRinnovabili &r = d.datiApe.rinnovabili[std::size_t(i)];
        const int tipo = d.datiApe.Tipo_intervento[std::size_t(i)];
        if (tipo == 3)
            ApplicaSolareTermicoIntervento(r);
        else if (tipo == 4)
            ApplicaFotovoltaicoIntervento(r);
    }
}

void PassoFotovoltaico()
{
    if (DatiProgetto.rinnovabili_fotovoltaico == 1) {
        CalcolaIrradiazioneFotovoltaico();
        CalcolaProduzioneFotovoltaico();
    }
}

// What the TORINO row lacks for the Piemonte classification; empty when it is complete.
QString MancanzeTorino(bool trovato, const TipoDatiClimatici &c)
{
    if (!trovato)
        return QStringLiteral("il comune non è presente nell'archivio dei dati climatici");
    QStringList mancanti;
    if (IndiceZonaClimatica(c.zona_climatica) < 0)
        mancanti << QStringLiteral("zona climatica");
    const auto assente = [](auto valore) {
        for (int m = 1; m <= MesiAnno; ++m)
            if (valore(m) > 0)
                return false;
        return true;
    };
    if (assente([&](int m) { return c.temperature_esterne[std::size_t(m)]; }))
        mancanti << QStringLiteral("temperature esterne mensili");
    for (std::size_t k = 1; k <= 7; ++k)
        if (assente([&](int m) { return c.irraggiamenti[std::size_t(m)][k]; })) {
            mancanti << QStringLiteral("irradiazioni solari mensili");
            break;
        }
    return mancanti.isEmpty() ? QString() : QStringLiteral("mancano ") + mancanti.join(QStringLiteral(", "));
}

// Heating indices of the earlier scheme by which the Piemonte classification rates the building on
// Turin's climate. The hot-water index stays the site's: the single Turin pass has no hot-water primary
// energy (it comes from the pass before), and hot water does not depend on Turin's climate.
struct IndiciClasseTorino {
    float EPi = 0, EPiInv = 0;
};

// The building on the climate of Turin for the Piemonte classification: only its class indices are
// kept; the legal checks and their limits are the site's.
IndiciClasseTorino PassoTorino()
{
    const ClimaSalvato clima;
    TracciaPasso("LeggiDatiClimaticiComune(TORINO)");
    const bool trovato =
        ambienteCalcolo().LeggiDatiClimaticiComune(DatiProgetto.DatiClimatici, QStringLiteral("TORINO"));
    DatiTorinoMancanti = MancanzeTorino(trovato, DatiProgetto.DatiClimatici);
    CalcolaFabbisognoRiscaldamento();
    PassoFotovoltaico();
    CalcolaACSRinnovabili();
    CalcolaServizi();
    CalcolaIndiciLegge();
    return {EPi, EPiInv};
}

// No reference building without a climatic zone: nothing of an earlier project's stays.
void AzzeraRiferimento()
{
    EPgl_nren_rif_simili_nuovi = 0;
    Ep_gl_nren_edi_rif2019_2021 = 0;
    EP_tot_rif = EP_nren_rif = EP_ren_rif = ValoriServizi{};
    EP_tot_rif_classe = EP_nren_rif_classe = EP_ren_rif_classe = CO2_rif = CO2_rif_classe = ValoriServizi{};
    EP_H_nd_rif = EP_C_nd_rif = EP_W_nd_rif = 0;
    eta_H_rif = eta_C_rif = eta_W_rif = 0;
    EP_H_nd_rif_classe = EP_C_nd_rif_classe = EP_W_nd_rif_classe = EP_gl_tot_rif_classe = 0;
    eta_H_rif_classe = eta_C_rif_classe = eta_W_rif_classe = 0;
    EP_H_nd_rif_qz = EP_C_nd_rif_qz = EP_gl_tot_rif_qz = 0;
    eta_H_rif_qz = eta_C_rif_qz = eta_W_rif_qz = 0;
    RisultatiRiferimento &r = Stato().riferimento;
    r.eta_H_rif_illimitata = r.eta_C_rif_illimitata = r.eta_W_rif_illimitata = false;
    r.eta_H_rif_qz_illimitata = r.eta_C_rif_qz_illimitata = r.eta_W_rif_qz_illimitata = false;
}

// A yearly index beyond 10^6 kWh per m² (or m³) would ask more than 100 kW of every m² all year: no heat
// flow of a building reaches it, only an input that is not a building's.
constexpr double IndiceImpossibile = 1e6;

// The results every certificate, report and file is written from: one that is not a number, or an index
// beyond what a building can need, makes the calculation not valid, naming the inputs that are out of
// their range, so that nothing is signed on it.
void ControllaRisultatiFisici()
{
    QStringList fuori;
    auto indice = [&fuori](const char *nome, double v) {
        if (!std::isfinite(v) || std::abs(v) > IndiceImpossibile)
            fuori << QString::fromLatin1(nome);
    };
    auto finito = [&fuori](const char *nome, double v) {
        if (!std::isfinite(v))
            fuori << QString::fromLatin1(nome);
    };
    auto servizi = [&](const char *nome, const ValoriServizi &s, bool comeIndice) {
        for (const float v : {s.H, s.C, s.W, s.V, s.L, s.T, s.Totale})
            comeIndice ? indice(nome, v) : finito(nome, v);
    };
    indice("EPi", EPi);
    indice("EPgl", EPgl);
    indice("EPacs", Ep_acs);
    indice("EPe", EPe);
    indice("EPH,nd", Stato().indici.EP_H_nd);
    indice("EPgl,nren di riferimento", Ep_gl_nren_edi_rif2019_2021);
    finito("etag", etag);
    for (std::size_t z = 0; z < EPI_nren.size(); ++z) {
        servizi("EPgl,nren", EPI_nren[z], true);
        servizi("EPgl,ren", EPI_ren[z], true);
        servizi("EPgl,tot", EPI_tot[z], true);
    }
    for (std::size_t m = 0; m < energia_fossile_nearby.size(); ++m) {
        servizi("energia da combustibili", energia_fossile_nearby[m], false);
        servizi("energia elettrica da rete", energia_elettrica_nearby[m], false);
        servizi("energia elettrica prodotta", energia_elettrica_onsite[m], false);
        servizi("energia termica prodotta", energia_termica_onsite[m], false);
        servizi("energia primaria non rinnovabile", energia_primaria_nren[m], false);
        servizi("energia primaria rinnovabile", energia_primaria_ren[m], false);
    }
    finito("fabbisogno di combustibile", FabbisognoCombustibile);
    finito("fabbisogno di combustibile per l'acqua calda", FabbisognoCombustibile_acs);
    finito("emissioni di CO2", Stato().riepilogo.CO2_equivalenti);
    if (fuori.isEmpty()) {
        // An input that is no number (an infinity the file kept, written "1E+39") makes nothing signable,
        // whether or not it reached a result.
        const QStringList nonNumerici = ValoriNonNumericiProgetto();
        if (!nonNumerici.isEmpty())
            impianto::NotaBloccante(QStringLiteral("Dati non numerici: %1. Il calcolo non è valido e nessun documento può "
                                                   "esserne tratto")
                                        .arg(nonNumerici.join(QStringLiteral("; "))));
        return;
    }
    fuori.removeDuplicates();
    const QStringList dati = ValoriFuoriIntervalloProgetto();
    impianto::NotaBloccante(
        QStringLiteral("Risultati non fisici (%1): il calcolo non è valido e nessun documento può esserne tratto. %2")
            .arg(fuori.join(QStringLiteral(", ")),
                 dati.isEmpty() ? QStringLiteral("Controllare i dati di ingresso del progetto")
                                : QStringLiteral("Dati fuori dall'intervallo ammesso: ") + dati.join(QStringLiteral("; "))));
}

} // namespace

const ImpostazioniCalcolo &ImpostazioniInUso()
{
    if (livelloCalcolo == 0)
        impostazioni = ambienteCalcolo().Impostazioni();
    return impostazioni;
}

QDate DataCalcoloInUso()
{
    if (livelloCalcolo == 0)
        dataCalcolo = ambienteCalcolo().DataCalcolo();
    return dataCalcolo;
}

// Ledger: calcolo.md row 1.
void EseguiCalcolo()
{
    TracciaPasso("EseguiCalcolo");
    const SessioneCalcolo sessione;
    // The reference runs change values of the project, never which slots are in use.
    const RaccoltaSlotInUso raccolta;
    // Each reference building makes the structures' solar areas again; their shading factors change
    // only with the angles, exposure and site, which these runs leave as they are.
    const MemoriaOmbreggiamento ombreggiamento;
    // The reference runs' envelopes by column, and what they read of the project, made once.
    const RiferimentiDellaCalcolo riferimenti;
    AmbienteCalcolo &ambiente = ambienteCalcolo();

    CalcoloNonValido = 0;
    // The replaced generator's note belongs to the intervention runs that set it, never to a later project.
    if (CalcoloInterventoRinnovabili == 0)
        MessaggioGeneratoreSostitutivo.clear();
    TracciaPasso("LeggiRegioneProvincia");
    const QString regione = ambiente.LeggiRegioneProvincia(DatiProgetto.DatiClimatici.provincia);
    if (regione.trimmed().toLower() == QLatin1String("lombardia"))
        CaricaParametriRiferimentoLombardia();
    else
        CaricaParametriRiferimentoNazionali();
    IstanteInizioCalcolo = ambiente.Istante();
    // The solar quantities of the structures from their current data, once: each reference run keeps
    // them and puts them back with the values its reference replaced.
    if (IndiceZonaClimatica(DatiProgetto.DatiClimatici.zona_climatica) < 0)
        AzzeraRiferimento();
    else
        RicalcolaGrandezzeSolariStrutture();
    CalcolaRiferimentoSimiliNuovi();
    // The limits follow the rules of the permit request's date (the similar new buildings above, today's).
    const int anno = DataRegoleLegge().data.year();
    CalcolaValoriLimiteRiferimento(anno, -1, ValoriRiferimento2015(anno) ? -1 : 0);
    CalcolaIndiceRiferimentoClasse(-1, 0);
    // DM 26/06/2015 All. 1 § 3.4: the nearly-zero-energy building's reference is on the 2019/2021
    // column with the building's own plant kinds, whatever the title's date.
    if (IndiceZonaClimatica(DatiProgetto.DatiClimatici.zona_climatica) >= 0) {
        if (ValoriRiferimento2015(anno))
            CalcolaValoriRiferimentoQuasiZero(-1);
        else
            CopiaValoriRiferimentoQuasiZero();
    }

    CalcoloRiferimentoInCorso = 0;
    CalcolaEdificio();

    DatiProgetto.datiApe.EPgl_nren_simili_nuovi =
        DatiProgetto.datiApe.ApeConvenzionale == 1 ? 0.0f : EPgl_nren_rif_simili_nuovi;
    IstanteFineCalcolo = ambiente.Istante();
    if (impostazioni.ModalitaDebug != 0) {
        ambiente.ScriviStato(QStringLiteral("Tempo impiegato per il calcolo: ")
                             + QLocale().toString(IstanteFineCalcolo - IstanteInizioCalcolo, 'f', 4)
                             + QStringLiteral(" sec."));
        ScriviRisultatiDebug();
    }
    VerificaDatiCalcolo();
    ControllaRisultatiFisici();
    // No class without a reference building to measure against (its climatic zone has its own note). A
    // calculation already refused for data of its own that are missing has said why.
    if (IndiceZonaClimatica(DatiProgetto.DatiClimatici.zona_climatica) >= 0 && DatiProgetto.datiApe.ApeConvenzionale != 1 &&
        CalcoloNonValido != -1 && !(Ep_gl_nren_edi_rif2019_2021 > 0))
        impianto::NotaBloccante(QStringLiteral("L'edificio di riferimento non può essere formato (il suo indice di "
                                               "prestazione energetica globale non rinnovabile è nullo): la classe "
                                               "energetica non può essere calcolata"));
}

// Ledger: calcolo.md row 1.
void CalcolaRiferimentoSimiliNuovi()
{
    TracciaPasso("CalcolaRiferimentoSimiliNuovi");
    EPgl_nren_rif_simili_nuovi = 0;
    const int anno = DataCalcoloInUso().year();
    CalcolaValoriLimiteRiferimento(anno, -1, -1);
    CalcolaIndiceRiferimentoClasse(-1, -1);
    EPgl_nren_rif_simili_nuovi = Ep_gl_nren_edi_rif2019_2021;
}

void CalcolaEdificio()
{
    TracciaPasso("CalcolaEdificio");
    const SessioneCalcolo sessione;
    const RaccoltaSlotInUso raccolta;

    AzzeraRisultati();
    const RecordZoneDellaCorsa record_zone;
    const RipetizioneDellaCorsa ripetizione;
    // The project's factor applies to this run only; the user's setting is never changed.
    etasen = DatiProgetto.fp_tot_ele > 0 ? 1.0f / DatiProgetto.fp_tot_ele : impostazioni.etasen;
    if (CalcoloRiferimentoInCorso == 0) {
        TracciaPasso("ConfermaCampiProgetto");
        finestraProgetto().ConfermaCampiProgetto();
    }
    // The reference building never carries the interventions' plants.
    if (CalcoloInterventoRinnovabili != 0 && CalcoloRiferimentoInCorso == 0)
        ApplicaRinnovabiliInterventi();

    {
        const ClessidraCalcolo clessidra;
        for (;;) {
            IndiciClasseTorino torino;
            if (impostazioni.TipoTarga == 2)
                torino = PassoTorino();
            // After Turin's pass, whose climate is not the site's.
            const InvolucroDeiPassi involucro;
            for (int passo = 1; passo <= 3; ++passo) {
                CalcolaFabbisognoRiscaldamento();
                if (passo == 1)
                    PassoFotovoltaico();
                CalcolaACSRinnovabili();
                CalcolaBilancioRaffrescamento();
                CalcolaServizi();
            }
            CalcolaIndiciLegge();
            if (impostazioni.TipoTarga == 2) {
                EPi = torino.EPi;
                EPiInv = torino.EPiInv;
                EPgl = EPi + Ep_acs;
            }
            if (VentilazioneMeccanicaPresente != 0 && RipetizioneInCorso == 0) {
                RipetizioneInCorso = 1;
                // The repeat runs on the zones' seasons the first run found.
                StagioneRiscaldamento &st = Stato().stagione;
                st.GGme_zona_salvati = GGme_zona;
                st.GGme_raffrescamento_salvati = GGme_raffrescamento;
                st.stagioni_imposte = true;
                TracciaPasso("Ripetizione");
                continue;
            }
            break;
        }
        EPI_tot_edificio = EPI_tot[0];
        EPI_nren_edificio = EPI_nren[0];
        CalcolaCoefficienteScambioGlobale();
        CalcolaAreaSolareEstiva();
    }
    AzzeraValoriNegativiFotovoltaico();
    // The real building's run makes the record whole again, and nothing reads it in between.
    if (!CorsaRiferimentoDellaCalcolo())
        RegistraBilancioZone();
}
