// The legal checks of the report: the building's values beside their limits, the verdicts by kind of
// intervention, the legend, the reference building's class scale, and the checks of the single
// envelope components, whose rows and verdicts are the engine's shared checks.
#include "documents/relazione_calcolo/relazione_calcolo.h"
#include "documents/relazione_calcolo/voci.h"

#include "documents/celle.h"
#include "documents/classi/scala_classi.h"
#include "documents/documento.h"
#include "documents/immagini_documento.h"
#include "documents/tabelle.h"
#include "engine/ambiente_calcolo.h"
#include "engine/indici_verifiche.h"
#include "engine/nomi_risultati.h"
#include "engine/regole_legge.h"
#include "engine/vista_risultati.h"
#include "engine/stato_servizi.h"
#include "engine/verifiche_componenti.h"
#include "engine/verifiche_legge.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"
#include "platform/impaginazione.h"
#include "platform/superficie_disegno.h"
#include "platform/valori.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <span>

using relazione::F;
using relazione::IniziaTabella;
using relazione::RigaDati;

namespace {

const QString CRLF = QStringLiteral("\r\n");
constexpr int Sinistra = 0, Destra = 1, Centro = 2, Giustificato = 3;

// The environment of the calculation with the region of the project's province asked once: the
// chapter's headings and the glazing check read the same answer.
class RegioneUnaVolta final : public AmbienteCalcolo {
public:
    explicit RegioneUnaVolta(AmbienteCalcolo &a) : a_(a) {}
    QString LeggiRegioneProvincia(const QString &provincia) override
    {
        if (!letta_ || provincia != provincia_) {
            provincia_ = provincia;
            regione_ = a_.LeggiRegioneProvincia(provincia);
            letta_ = true;
        }
        return regione_;
    }
    bool LeggiDatiClimaticiComune(TipoDatiClimatici &r, const QString &n) override { return a_.LeggiDatiClimaticiComune(r, n); }
    int ContaGeneratori(int id) override { return a_.ContaGeneratori(id); }
    std::optional<QVariantMap> RigaGeneratore(int id) override { return a_.RigaGeneratore(id); }
    ImpostazioniCalcolo Impostazioni() override { return a_.Impostazioni(); }
    QDate DataCalcolo() override { return a_.DataCalcolo(); }
    double Istante() override { return a_.Istante(); }
    QString CartellaSviluppatore() override { return a_.CartellaSviluppatore(); }
    void Clessidra(bool attiva) override { a_.Clessidra(attiva); }
    void ScriviStato(const QString &testo) override { a_.ScriviStato(testo); }

private:
    AmbienteCalcolo &a_;
    bool letta_ = false;
    QString provincia_, regione_;
};

bool Lombardia(AmbienteCalcolo &a)
{
    return a.LeggiRegioneProvincia(DatiProgetto.DatiClimatici.provincia).trimmed().toLower() == QLatin1String("lombardia");
}

bool Tipog(const char *codice) { return DatiProgetto.tipog.trimmed() == QLatin1String(codice); }

void Titolo16(ControlloTesto &ctl, const QString &testo) { relazione::IntestazioneCapitolo(ctl, testo, false); }

// ---- Values and verdicts ----

using Valore = std::function<float()>;
Valore Di(const float &v) { return [&v] { return v; }; }
Valore Per100(const float &v) { return [&v] { return v * 100.0f; }; }
// An efficiency is +infinity where the service takes no non-renewable primary energy: shown
// "illimitata", above any minimum.
Valore Eta(ServizioEfficienza s) { return [s] { return EfficienzaPerVerifica(s); }; }
// Its minimum, +infinity where the reference's own efficiency is unbounded.
Valore EtaLim(ServizioEfficienza s) { return [s] { return LimiteEfficienza(s); }; }
// A share of services that take no energy has nothing to cover: +infinity for the verdict.
Valore Quota(QuotaRinnovabile q) { return [q] { return QuotaPerVerifica(q); }; }
Valore Nren(float ValoriServizi::*c) { return [c] { return VistaRisultati().Vettori().EPI_nren[0].*c; }; }
Valore Tot(float ValoriServizi::*c) { return [c] { return VistaRisultati().Vettori().EPI_tot[0].*c; }; }
Valore NrenLim(float ValoriServizi::*c) { return [c] { return VistaRisultati().Riferimento().EP_nren_rif.*c; }; }
Valore TotLim(float ValoriServizi::*c) { return [c] { return VistaRisultati().Riferimento().EP_tot_rif.*c; }; }

enum class Genere { Gruppo, Vuota, Valore };

struct RigaValori {
    Genere genere;
    const char *etichetta;
    Valore valore, limite;          // no limit: an empty cell
    const char *formato = "";
    const char *formatoLimite = nullptr;   // the value's own when null
    bool (*calcolabile)() = nullptr;       // false: the ratio has no value ("non calcolabile")
};

RigaValori G(const char *t) { return {Genere::Gruppo, t, {}, {}, "", nullptr}; }
RigaValori V() { return {Genere::Vuota, "", {}, {}, "", nullptr}; }
RigaValori R(const char *t, Valore v, Valore l, const char *f, const char *fl = nullptr)
{
    return {Genere::Valore, t, std::move(v), std::move(l), f, fl};
}

// H'T and Asol,est/Asup utile have no value where their denominator was 0.
template <class Riga> Riga SeCalcolabile(Riga r, bool (*calcolabile)())
{
    r.calcolabile = calcolabile;
    return r;
}

const char *const F2 = "########0.00";
const char *const F3 = "########0.000";
const char *const CoperturaClima = "Copertura risc.+raff. tramite impianti alimentati da fonti rinnovabili [%]";
const char *const FQuota = "###0.00;###0.00;\\-";

// The share of heating and cooling alone stands only where the rules of the date ask for it.
template <class Riga> void SoloSeDovuta(std::vector<Riga> &r)
{
    if (ControlloDovuto(DatiProgetto.ambito2015, ControlloLegge::QuotaRinnovabileClimatizzazione))
        return;
    std::erase_if(r, [](const Riga &x) { return x.etichetta == CoperturaClima; });
}

std::vector<RigaValori> RigheValori()
{
    using S = ValoriServizi;
    std::vector<RigaValori> r = {
        G("Involucro edilizio"),
        SeCalcolabile(R("Coefficiente medio globale di scambio termico per trasmissione H'<sub>T</sub> [W/m² K]",
                        Di(VistaRisultati().Prestazione().H_primo_T), Di(VistaRisultati().Prestazione().H_primo_T_lim), F2),
                      H_primo_T_Calcolabile),
        SeCalcolabile(R("A<sub>sol,est</sub>/A<sub>sup utile</sub>", Di(VistaRisultati().Verifiche().prestazione_estiva), Di(VistaRisultati().Prestazione().prestazione_estiva_lim), F3),
                      AreaSolareEstivaCalcolabile),
        V(),
        G("Riscaldamento"),
        R("EP<sub>H,nd</sub> [kWh/m²]", Di(VistaRisultati().Verifiche().EP_H_nd), Di(VistaRisultati().Riferimento().EP_H_nd_rif), F2),
        R("Eta<sub>H</sub>", Eta(ServizioEfficienza::Riscaldamento), EtaLim(ServizioEfficienza::Riscaldamento), F3),
        R("EP<sub>H (nren)</sub> [kWh/m²]", Nren(&S::H), NrenLim(&S::H), F2),
        R("EP<sub>H (tot)</sub> [kWh/m²]", Tot(&S::H), TotLim(&S::H), F2),
        V(),
        G("Produzione acqua calda sanitaria"),
        R("EP<sub>W,nd</sub> [kWh/m²]", Di(VistaRisultati().Prestazione().EP_W_nd), Di(VistaRisultati().Riferimento().EP_W_nd_rif), F2),
        R("Eta<sub>W</sub>", Eta(ServizioEfficienza::AcquaCalda), EtaLim(ServizioEfficienza::AcquaCalda), F3),
        R("EP<sub>W (nren)</sub> [kWh/m²]", Nren(&S::W), NrenLim(&S::W), F2),
        R("EP<sub>W (tot)</sub> [kWh/m²]", Tot(&S::W), TotLim(&S::W), F2),
        V(),
        G("Raffrescamento"),
        R("EP<sub>C,nd</sub> [kWh/m²]", Di(VistaRisultati().Prestazione().EP_C_nd), Di(VistaRisultati().Riferimento().EP_C_nd_rif), F2),
        R("Eta<sub>C</sub>", Eta(ServizioEfficienza::Raffrescamento), EtaLim(ServizioEfficienza::Raffrescamento), F3),
        R("EP<sub>C (nren)</sub> [kWh/m²]", Nren(&S::C), NrenLim(&S::C), F2),
        R("EP<sub>C (tot)</sub> [kWh/m²]", Tot(&S::C), TotLim(&S::C), F2),
        V(),
        G("Ventilazione"),
        R("EP<sub>V (nren</sub>) [kWh/m²]", Nren(&S::V), NrenLim(&S::V), F2),
        R("EP<sub>V (tot)</sub> [kWh/m²]", Tot(&S::V), TotLim(&S::V), F2),
        V(),
        G("Illuminazione"),
        R("EP<sub>L (nren)</sub> [kWh/m²]", Nren(&S::L), NrenLim(&S::L), F2),
        R("EP<sub>L (tot)</sub> [kWh/m²]", Tot(&S::L), TotLim(&S::L), F2),
        V(),
        G("Trasporto di persone o cose"),
        // The calculation gives no limit for the transport's efficiency.
        R("Eta<sub>T</sub>", Di(VistaRisultati().Servizi().trasporto.eta_2105_T), {}, F3),
        R("EP<sub>T (nren)</sub> [kWh/m²]", Nren(&S::T), NrenLim(&S::T), F2),
        R("EP<sub>T (tot)</sub> [kWh/m²]", Tot(&S::T), TotLim(&S::T), F2),
        V(),
        G("Risc. + raffr. + ACS + vent. + ill. + trasporto"),
        R("EP<sub>gl (nren)</sub> [kWh/m²]", Nren(&S::Totale), NrenLim(&S::Totale), F2),
        R("EP<sub>gl (tot)</sub> [kWh/m²]", Tot(&S::Totale), TotLim(&S::Totale), F2),
        V(),
        G("Fonti rinnovabili"),
        R("Copertura ACS tramite impianti alimentati da fonti rinnovabili [%]", Per100(VistaRisultati().Vettori().rinno_perc_acs),
          Per100(VistaRisultati().Vettori().rinno_perc_acs_lim), FQuota),
        R("Copertura risc.+ACS+raff. tramite impianti alimentati da fonti rinnovabili [%]", Per100(VistaRisultati().Vettori().rinno_perc_tot),
          Per100(VistaRisultati().Vettori().rinno_perc_tot_lim), FQuota),
        R(CoperturaClima, Per100(VistaRisultati().Vettori().rinno_perc_clima), Per100(VistaRisultati().Vettori().rinno_perc_clima_lim), FQuota),
        R("Potenza elettrica di impianti alimentati da fonti rinnovabili [kW]", Di(VistaRisultati().Vettori().rinno_P_installata),
          Di(VistaRisultati().Vettori().rinno_P_installata_lim), FQuota, "###,###,###,###,##0.0;-###,###,###,###,##0.0;\\-"),
        V(),
        G("Sostituzione generatore"),
    };
    SoloSeDovuta(r);
    if (Tipog("C"))
        r.push_back(R("Rendimento termico utile al 100% della potenza utile nominale", Di(DatiProgetto.RendUtile100),
                      Di(VistaRisultati().Riepilogo().eta100), "###0.000;###0.000;\\-"));
    else if (Tipog("P"))
        r.push_back(R("COP riferito alla temp. est. nominale", Di(DatiProgetto.COP), Di(VistaRisultati().AcsRinnovabili().COP_riferimento), "###0.00;###0.00;\\-"));
    return r;
}

void TabellaValori(ControlloTesto &ctl)
{
    const int W = ctl.LarghezzaStampabile();
    IniziaTabellaColonne(ctl, 3);
    DatiDocumento.LarghezzeColonne[1] = W - 3200;
    DatiDocumento.LarghezzeColonne[2] = DatiDocumento.LarghezzeColonne[3] = 1600;
    DatiDocumento.AllineamentiColonne[1] = Sinistra;
    DatiDocumento.AllineamentiColonne[2] = DatiDocumento.AllineamentiColonne[3] = Destra;
    DatiDocumento.CelleRiga[1].clear();
    DatiDocumento.CelleRiga[2] = QStringLiteral("Valori calcolati");
    DatiDocumento.CelleRiga[3] = QStringLiteral("Limiti di legge");
    ScriviRigaTabella(ctl, 3, true, true);
    for (const RigaValori &r : RigheValori()) {
        const QString etichetta = QString::fromUtf8(r.etichetta);
        switch (r.genere) {
        case Genere::Gruppo: RigaDati(ctl, {etichetta}, 3, true); break;
        case Genere::Vuota: RigaDati(ctl, {}, 3); break;
        case Genere::Valore: {
            const QString fl = QString::fromLatin1(r.formatoLimite ? r.formatoLimite : r.formato);
            const float v = r.valore();
            const QString valore = r.calcolabile && !r.calcolabile() ? QStringLiteral("non calcolabile")
                                   : std::isinf(v)                  ? QStringLiteral("illimitata")
                                                                    : FormatoValore(v, QString::fromLatin1(r.formato));
            RigaDati(ctl, {etichetta, valore,
                           !r.limite ? QString()
                           : std::isinf(r.limite()) ? QStringLiteral("illimitata")
                                                    : FormatoValore(r.limite(), fl)},
                     3);
            break;
        }
        }
    }
    ChiudiTabellaColonne(ctl, 3);
}

enum class Senso { Tetto, Soglia };

struct RigaVerdetto {
    Genere genere;
    const char *etichetta;
    Valore valore, limite;
    Senso senso = Senso::Tetto;
    ControlloLegge controllo = ControlloLegge::TrasmissioneHT;
    bool (*calcolabile)() = nullptr;   // false: the ratio has no value, the check is not met
};

RigaVerdetto GV(const char *t) { return {Genere::Gruppo, t, {}, {}, Senso::Tetto}; }
RigaVerdetto VV() { return {Genere::Vuota, "", {}, {}, Senso::Tetto}; }
RigaVerdetto Check(const char *t, Valore v, Valore l, Senso s, ControlloLegge c)
{
    return {Genere::Valore, t, std::move(v), std::move(l), s, c};
}

std::vector<RigaVerdetto> RigheVerdetti()
{
    using C = ControlloLegge;
    std::vector<RigaVerdetto> r = {
        GV("Involucro edilizio"),
        SeCalcolabile(Check("Coefficiente medio globale di scambio termico per trasmissione H'<sub>T</sub>", Di(VistaRisultati().Prestazione().H_primo_T),
                            Di(VistaRisultati().Prestazione().H_primo_T_lim), Senso::Tetto, C::TrasmissioneHT),
                      H_primo_T_Calcolabile),
        SeCalcolabile(Check("A<sub>sol,est</sub>/A<sub>sup utile</sub>", Di(VistaRisultati().Verifiche().prestazione_estiva), Di(VistaRisultati().Prestazione().prestazione_estiva_lim),
                            Senso::Tetto, C::AreaSolareEstiva),
                      AreaSolareEstivaCalcolabile),
        VV(),
        GV("Riscaldamento"),
        Check("EP<sub>H,nd</sub>", Di(VistaRisultati().Verifiche().EP_H_nd), Di(VistaRisultati().Riferimento().EP_H_nd_rif), Senso::Tetto, C::FabbisognoRiscaldamento),
        Check("Eta<sub>H</sub>", Eta(ServizioEfficienza::Riscaldamento), EtaLim(ServizioEfficienza::Riscaldamento), Senso::Soglia, C::EfficienzaRiscaldamento),
        VV(),
        GV("Produzione acqua calda sanitaria"),
        Check("Eta<sub>W</sub>", Eta(ServizioEfficienza::AcquaCalda), EtaLim(ServizioEfficienza::AcquaCalda), Senso::Soglia, C::EfficienzaAcs),
        VV(),
        GV("Raffrescamento"),
        Check("EP<sub>C,nd</sub>", Di(VistaRisultati().Prestazione().EP_C_nd), Di(VistaRisultati().Riferimento().EP_C_nd_rif), Senso::Tetto, C::FabbisognoRaffrescamento),
        Check("Eta<sub>C</sub>", Eta(ServizioEfficienza::Raffrescamento), EtaLim(ServizioEfficienza::Raffrescamento), Senso::Soglia, C::EfficienzaRaffrescamento),
        VV(),
        GV("Risc. + raffr. + ACS + vent. + ill. + trasporto"),
        Check("EP<sub>gl,tot</sub>", Tot(&ValoriServizi::Totale), TotLim(&ValoriServizi::Totale), Senso::Tetto,
              C::PrestazioneGlobale),
        VV(),
        GV("Fonti rinnovabili"),
        Check("Copertura ACS tramite impianti alimentati da fonti rinnovabili [%]", Quota(QuotaRinnovabile::Acs),
              Di(VistaRisultati().Vettori().rinno_perc_acs_lim), Senso::Soglia, C::QuotaRinnovabileAcs),
        Check("Copertura risc.+ACS+raff. tramite impianti alimentati da fonti rinnovabili [%]", Quota(QuotaRinnovabile::Totale),
              Di(VistaRisultati().Vettori().rinno_perc_tot_lim), Senso::Soglia, C::QuotaRinnovabileTotale),
        Check(CoperturaClima, Quota(QuotaRinnovabile::Climatizzazione), Di(VistaRisultati().Vettori().rinno_perc_clima_lim), Senso::Soglia,
              C::QuotaRinnovabileClimatizzazione),
        Check("Potenza elettrica di impianti alimentati da fonti rinnovabili [kW]", Di(VistaRisultati().Vettori().rinno_P_installata),
              Di(VistaRisultati().Vettori().rinno_P_installata_lim), Senso::Soglia, C::PotenzaRinnovabile),
        VV(),
        GV("Sostituzione generatore"),
    };
    SoloSeDovuta(r);
    if (Tipog("C"))
        r.push_back(Check("Rendimento termico utile al 100% della potenza utile nominale", Di(DatiProgetto.RendUtile100),
                          Di(VistaRisultati().Riepilogo().eta100), Senso::Soglia, C::RendimentoGeneratore));
    else if (Tipog("P"))
        r.push_back(Check("COP riferito alla temp. est. nominale", Di(DatiProgetto.COP), Di(VistaRisultati().AcsRinnovabili().COP_riferimento), Senso::Soglia,
                          C::RendimentoGeneratore));
    // A replaced generator complies by its own figure or, failing that, by Eta_H above.
    if (SostituzioneGeneratoreDueVie(DatiProgetto.ambito2015))
        r.push_back(Check("Esito sostituzione generatore (DM 26/06/2015 All. 1 § 5.3.1)",
                          [] { return EsitoSostituzioneGeneratore().verifica ? 1.0f : 0.0f; }, [] { return 1.0f; },
                          Senso::Soglia, C::RendimentoGeneratore));
    return r;
}

QString Verdetto(const RigaVerdetto &r, int ambito)
{
    const float v = r.valore(), l = r.limite();
    const bool verifica = r.senso == Senso::Tetto ? !(v > l) : v >= l;
    if (!ControlloDovuto(ambito, r.controllo))
        return TestoControlloNonDovuto(r.controllo);
    if (r.calcolabile && !r.calcolabile())
        return QStringLiteral("NON CALCOLABILE");
    if (!verifica && DerogaEdificioVincolato(r.controllo))
        return TestoDerogaVincolo();
    return verifica ? QStringLiteral("VERIFICA") : QStringLiteral("NON VERIFICA");
}

// Which date and decrees the verdicts below applied, and the notice for titles under DM 28/10/2025.
void ScriviDataVerifiche(ControlloTesto &ctl)
{
    ctl.InserisciTesto(TestoDataVerifiche() + CRLF);
    for (const QString &avviso : AvvisiVerifiche()) {
        ctl.SetGrassetto(true);
        ctl.InserisciTesto(avviso + CRLF);
        ctl.SetGrassetto(false);
    }
    ctl.InserisciTesto(CRLF);
}

void TabellaVerdetti(ControlloTesto &ctl)
{
    const int W = ctl.LarghezzaStampabile();
    IniziaTabellaColonne(ctl, 2);
    DatiDocumento.LarghezzeColonne[1] = W - 3200;
    DatiDocumento.LarghezzeColonne[2] = 3200;
    DatiDocumento.AllineamentiColonne[1] = Sinistra;
    DatiDocumento.AllineamentiColonne[2] = Centro;
    DatiDocumento.CelleRiga[1].clear();
    DatiDocumento.CelleRiga[2].clear();
    ScriviRigaTabella(ctl, 2, true, false);
    const int ambito = DatiProgetto.ambito2015;
    for (const RigaVerdetto &r : RigheVerdetti()) {
        const QString etichetta = QString::fromUtf8(r.etichetta);
        switch (r.genere) {
        case Genere::Gruppo: RigaDati(ctl, {etichetta}, 2, true); break;
        case Genere::Vuota: RigaDati(ctl, {}, 2); break;
        case Genere::Valore: RigaDati(ctl, {etichetta, Verdetto(r, ambito)}, 2); break;
        }
    }
    ChiudiTabellaColonne(ctl, 2);
}

struct VoceLegenda {
    const char *simbolo, *pedice, *descrizione;
};

const VoceLegenda Legenda[] = {
    {"H'", "T", "Coefficiente medio globale di scambio termico per trasmissione per unità di superficie"},
    {"A", "sol,est", "Area solare equivalente estiva per unità di superficie utile"},
    {"EP", "H,nd", "Indice di prestazione termica utile per riscaldamento"},
    {"EP", "C,nd", "Indice di prestazione termica utile per raffrescamento"},
    {"EP", "W,nd", "Indice di prestazione termica utile per la produzione di acqua calda sanitaria"},
    {"Eta", "H", "Efficienza media stagionale dell\u2019impianto di riscaldamento"},
    {"Eta", "W", "Efficienza media stagionale dell\u2019impianto di produzione di acqua calda sanitaria"},
    {"Eta", "C", "Efficienza media stagionale dell\u2019impianto di raffrescamento"},
    {"Eta", "T", "Efficienza media stagionale dell\u2019impianto per i trasporto di persone o cose"},
    {"EP", "H (nren)", "Indice di prestazione energetica per il riscaldamento, in energia primaria non rinnovabile"},
    {"EP", "C (nren)", "Indice di prestazione energetica per il raffrescamento, in energia primaria non rinnovabile"},
    {"EP", "W (nren)",
     "Indice di prestazione energetica per la produzione di acqua calda sanitaria, in energia primaria non rinnovabile"},
    {"EP", "V (nren)", "Indice di prestazione energetica per la ventilazione, in energia primaria non rinnovabile"},
    {"EP", "L (nren)", "Indice di prestazione energetica per la illuminazione, in energia primaria non rinnovabile"},
    {"EP", "gl (nren)", "Indice di prestazione energetica globale, in energia primaria non rinnovabile"},
    {"EP", "H (tot)", "Indice di prestazione energetica per il riscaldamento, in energia primaria totale"},
    {"EP", "C (tot)", "Indice di prestazione energetica per il raffrescamento, in energia primaria totale"},
    {"EP", "W (tot)", "Indice di prestazione energetica per la produzione di acqua calda sanitaria, in energia primaria totale"},
    {"EP", "V (tot)", "Indice di prestazione energetica per la ventilazione, in energia primaria totale"},
    {"EP", "L (tot)", "Indice di prestazione energetica per la illuminazione, in energia primaria totale"},
    {"EP", "gl (tot)", "Indice di prestazione energetica globale, in energia primaria totale"},
};

void ScriviLegendaVerifiche(ControlloTesto &ctl)
{
    ctl.InserisciTesto(CRLF);
    ctl.SetDimensioneFont(10);
    ctl.SetAllineamento(Sinistra);
    ctl.SetInterlinea(100);
    ctl.SetDimensioneFont(8);
    ctl.SetGrassetto(false);
    ctl.InserisciTesto(CRLF + QStringLiteral("Legenda") + CRLF);
    ctl.SetNumeroTabulazione(1);
    ctl.SetPosizioneTabulazione(ConvertiMillimetriInTwips(30));
    for (const VoceLegenda &v : Legenda) {
        ctl.SetDimensioneFont(8);
        ctl.SetGrassetto(true);
        ctl.InserisciTesto(QString::fromUtf8(v.simbolo));
        ScriviPedice(ctl, QString::fromUtf8(v.pedice));
        if (QByteArray(v.pedice) == "sol,est") {
            ctl.InserisciTesto(QStringLiteral("/A"));
            ScriviPedice(ctl, QStringLiteral("sup utile"));
        }
        ctl.SetGrassetto(false);
        ctl.InserisciTesto(QStringLiteral("\t") + QString::fromUtf8(v.descrizione) + CRLF);
    }
}

// ---- Component checks ----

// The note on the summer check of the opaque envelope by the rule of the title's date: DPR 59/2009
// art. 4 c. 18 before 1/10/2015, DM 26/06/2015 All. 1 § 3.3 p. 4 from then.
const char *const NotaMassa2009 =
    "Per tutte le categorie di edifici, così come classificati in base alla destinazione d'uso all'articolo 3 del "
    "D.P.R. 412/93, ad eccezione delle categorie E.6 ed E.8, il progettista, al fine di limitare i fabbisogni "
    "energetici per la climatizzazione estiva e di contenere la temperatura interna degli ambienti, nel caso di "
    "edifici di nuova costruzione e nel caso di ristrutturazioni di edifici esistenti di cui all'articolo 3, comma "
    "2, lettere a), b) e c), punto 1, quest'ultimo limitatamente alle ristrutturazioni totali verifica, in tutte le "
    "zone climatiche ad esclusione della F, per le località nelle quali il valore medio mensile dell'irradianza sul "
    "piano orizzontale, nel mese di massima insolazione estiva sia maggiore o uguale a 290 [W/m²], che il valore "
    "della massa superficiale delle pareti opache verticali, orizzontali o inclinate sia superiore a 230 [kg/m²].";
const char *const NotaMassa2015 =
    "Ai sensi del D.M. 26/06/2015, Allegato 1, paragrafo 3.3, punto 4, la verifica si esegue in tutte le zone "
    "climatiche ad eccezione della F, per le località nelle quali il valore medio mensile dell'irradianza sul piano "
    "orizzontale, nel mese di massima insolazione estiva, Im,s, sia maggiore o uguale a 290 [W/m²]: per le pareti "
    "opache verticali, ad eccezione di quelle comprese nel quadrante nord-ovest/nord/nord-est, che la massa "
    "superficiale sia superiore a 230 [kg/m²] oppure che il modulo della trasmittanza termica periodica |Yie| sia "
    "inferiore a 0,10 [W/m²K]; per le pareti opache orizzontali e inclinate che il modulo della trasmittanza termica "
    "periodica |Yie| sia inferiore a 0,18 [W/m²K].";

const char *NotaMassa()
{
    const QDate data = DataRegoleLegge().data;
    return data.isValid() && data < InizioDM26062015 ? NotaMassa2009 : NotaMassa2015;
}

QStringList Comuni(int slot, int tipo, int zona, float superficie)
{
    return {QStringLiteral(" ") + QString::number(slot), QStringLiteral("S") + F(tipo, "##0"),
            QStringLiteral("ZT") + F(zona, "#00"), F(superficie, "###,###,##0.00#")};
}

void Sezione(ControlloTesto &ctl, const char *titolo)
{
    ctl.SetDimensioneFont(16);
    ctl.SetGrassetto(true);
    ctl.InserisciTesto(QString::fromUtf8(titolo) + CRLF + CRLF);
    ctl.SetDimensioneFont(8);
    ctl.SetGrassetto(false);
}

void TabellaTrasmittanze(ControlloTesto &ctl)
{
    const int W = ctl.LarghezzaStampabile();
    const int S = Sinistra, D = Destra;
    IniziaTabella(ctl, {500, 700, 800, 700, 1200, 1000, W - 9750, 800, 1250, 1000, 1000, 800},
                  {S, S, S, D, D, D, S, S, D, D, D, S},
                  {"N.", "Codice", "Zona", "S [m²]", "Km [W/m² K]", "U [W/m² K]", "Tipo", "Verifica", "M.Front.[kg/m²]",
                   "K [W/m² K]", "Lim. Ecobonus [W/m² K]", "Verifica"});
    const std::vector<RigaTrasmittanza> righe = VerificheTrasmittanze();
    ctl.PrevediRighe(DatiDocumento.IdTabellaCorrente, int(righe.size()));
    for (const RigaTrasmittanza &r : righe) {
        const StrutturaEdilizia &s = StruttureEdilizie[size_t(r.slot)];
        const bool terreno = s.adiacenza == AdiacenzaTerreno;
        QStringList celle = Comuni(r.slot, r.struttura_tipo, r.zona, r.superficie);
        celle << F(terreno ? s.trasm_pavi : r.U, "##0.000") << F(r.limite, "##0.000")
              << (r.opaca ? QStringLiteral("opaca") : r.tipo.startsWith(QLatin1String("vetrata")) ? QStringLiteral("vetrata") : QString())
              << TestoEsito(r.esito) << (r.opaca ? F(r.massa_frontale, "###,###,##0.00") : QString())
              << (terreno ? QString() : F(r.trasmittanza_tipo, "##0.000")) << F(r.limiteEcobonus, "##0.000")
              << (r.ecobonus ? QStringLiteral("SI") : QStringLiteral("NO"));
        RigaDati(ctl, celle, 12);
    }
    ChiudiTabellaColonne(ctl, 12);
}

void LegendaTrasmittanze(ControlloTesto &ctl)
{
    ctl.SetAllineamento(Sinistra);
    ctl.SetInterlinea(100);
    ctl.SetDimensioneFont(8);
    ctl.SetGrassetto(false);
    ctl.InserisciTesto(CRLF + QStringLiteral("Legenda") + CRLF);
    const char *const voci[][2] = {
        {"S", "Superficie"},
        {"K", "Trasmittanza totale"},
        {"U", "Trasmittanza limite (tabelle 1-4 par. 1.1 dell'Allegato B del D.M. 26/06/2015)"},
        {"Km", "Trasmittanza media calcolata ai sensi del par.1.1 comma 4, dell'Allegato B del D.M. 26/06/2015"},
    };
    for (const auto &v : voci) {
        ctl.SetGrassetto(true);
        ctl.InserisciTesto(QString::fromUtf8(v[0]) + QStringLiteral("\t\t"));
        ctl.SetGrassetto(false);
        ctl.InserisciTesto(QString::fromUtf8(v[1]) + CRLF);
    }
}

void TabellaParametriDinamici(ControlloTesto &ctl)
{
    const int W = ctl.LarghezzaStampabile();
    const int S = Sinistra, D = Destra;
    const char *const f3 = "###,##0.000;###,##0.000;\\.";
    IniziaTabella(ctl, {500, 700, 700, 700, 1200, 1100, 1400, W - 9100, 800, 800, 1200}, {S, S, S, D, D, D, S, S, D, S, S},
                  {"N.", "Codice", "Zona", "S [m²]", "Tipo", "Yie [W/m²K]", "Yie lim [W/m²K]", "Verifica", "Fa",
                   "Sfas. [h]", "Qualità prest."});
    const std::vector<RigaParametriDinamici> righe = VerificheParametriDinamici();
    ctl.PrevediRighe(DatiDocumento.IdTabellaCorrente, int(righe.size()));
    for (const RigaParametriDinamici &r : righe) {
        QStringList celle = Comuni(r.slot, r.struttura_tipo, r.zona, r.superficie);
        celle << r.tipo << F(r.Yie, f3) << F(r.limite, f3) << TestoEsito(r.esito) << F(r.fattore_attenuazione, f3)
              << F(r.sfasamento, "###,##0.00;###,##0.00;\\.") << r.classe;
        RigaDati(ctl, celle, 11);
    }
    ChiudiTabellaColonne(ctl, 11);
}

void TabellaVetri(ControlloTesto &ctl, AmbienteCalcolo &ambiente)
{
    const int W = ctl.LarghezzaStampabile();
    const int S = Sinistra, D = Destra;
    IniziaTabella(ctl, {500, 700, 700, 700, 1200, 1200, 1200, 1200, W - 7400}, {S, S, S, S, D, D, S, S, S},
                  {"N.", "Codice", "Zona", "S [m²]", "Esp.", "g gl+sh", "g gl+sh lim.", "Verifica", "Note"});
    const std::vector<RigaGglSh> righe = VerificheGglSh(ambiente);
    ctl.PrevediRighe(DatiDocumento.IdTabellaCorrente, int(righe.size()));
    for (const RigaGglSh &r : righe) {
        QStringList celle = Comuni(r.slot, r.struttura_tipo, r.zona, r.superficie);
        celle << r.esposizione << F(r.ggl_sh, "##0.00") << F(LimiteGglSh, "##0.00") << TestoEsito(r.esito)
              << (r.schermaturaMancante ? QStringLiteral("Schermatura mancante") : QString());
        RigaDati(ctl, celle, 9);
    }
    ChiudiTabellaColonne(ctl, 9);
}

void ScriviVerificheComponenti(ControlloTesto &ctl, AmbienteCalcolo &ambiente)
{
    ctl.InserisciTesto(QStringLiteral("\f"));
    Sezione(ctl, "Valore limite della trasmittanza termica U");
    Salta([&] { TabellaTrasmittanze(ctl); });
    Salta([&] { LegendaTrasmittanze(ctl); });
    Salta([&] {
        ctl.InserisciTesto(CRLF + CRLF);
        ctl.SetAllineamento(Giustificato);
        ctl.SetDimensioneFont(6);
        ctl.InserisciTesto(QString::fromUtf8(NotaMassa()) + CRLF + CRLF);
        ctl.SetAllineamento(Sinistra);
        ctl.InserisciTesto(CRLF + CRLF);
    });
    Salta([&] { Sezione(ctl, "Parametri dinamici delle strutture opache"); });
    Salta([&] { TabellaParametriDinamici(ctl); });
    Salta([&] {
        ctl.InserisciTesto(CRLF + CRLF);
        Sezione(ctl, "Trasmissione solare strutture vetrate");
    });
    Salta([&] { TabellaVetri(ctl, ambiente); });
}

} // namespace

void ScriviPedice(ControlloTesto &ctl, const QString &testo)
{
    // The baseline is set, not moved: a subscript written inside lowered text still sits at -10, and
    // the text after it is back on the line.
    const double dimensione = ctl.DimensioneFontEsatta();
    ctl.SetSpostamentoLineaBase(-10);
    ctl.SetDimensioneFont(dimensione - 2);
    ctl.InserisciTesto(testo);
    ctl.SetSpostamentoLineaBase(0);
    ctl.SetDimensioneFont(dimensione);
}

int LatoScalaClassiRiferimento(int larghezzaStampabile)
{
    return int(ArrotondaInteroPari(larghezzaStampabile / 1.5));
}

void ScriviScalaClassiRiferimento(ControlloTesto &ctl)
{
    const int W = ctl.LarghezzaStampabile();
    ctl.SetDimensioneFont(10);
    ctl.SetAllineamento(Sinistra);
    // The reference scale is in kWh/m² whatever unit the energies are shown in.
    const int didascalia = ctl.Cursore().blockNumber();
    ctl.InserisciTesto(QStringLiteral("Scala di classificazione della prestazione energetica calcolata in base "
                                      "all'edificio di riferimento") +
                       QStringLiteral(" [kWh/m² anno]") + CRLF + CRLF);
    SuperficieDisegno &s = SuperficieRelazione();
    s.SetDimensioni(W, W);
    DisegnaScalaClassiRiferimento(s);
    if (!s.Image().isNull()) {
        const int lato = LatoScalaClassiRiferimento(W);
        InserisciImmagineScalata(ctl, s.Image(), lato, lato);
        // The caption goes with its scale: when the scale starts the next page, so does the caption.
        // The pages from the chapter's page break on tell it: the report before it moves nothing here.
        // Reading the body closes the change group the report is written in; the rest of the report
        // goes on in one again, or each table row would make Qt rescan the whole document.
        const bool gruppo = ctl.ModificaUnicaAperta();
        const Impaginazione pagine(ctl, didascalia);
        if (pagine.PaginaDelBlocco(didascalia) != pagine.PaginaDelBlocco(ctl.Cursore().blockNumber())) {
            QTextCursor c(ctl.Documento(ControlloTesto::Corpo)->findBlockByNumber(didascalia));
            QTextBlockFormat f;
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            c.mergeBlockFormat(f);
        }
        if (gruppo)
            ctl.ApriModificaUnica();
    }
}

void ScriviCapitoloVerifiche(ControlloTesto &ctl)
{
    RegioneUnaVolta ambiente(ambienteCalcolo());
    const QString intestazione = Lombardia(ambiente) ? QStringLiteral("Verifiche ai sensi della DGR X/3868 del 17/07/2015 e del DDUO 6480 del 30/07/2015")
                                                     : QStringLiteral("Verifiche ai sensi del D.M. del 26/06/2015");
    Salta([&] {
        ctl.InserisciTesto(QStringLiteral("\f"));
        Titolo16(ctl, intestazione);
        ctl.SetDimensioneFont(10);
        ctl.SetGrassetto(false);
    });
    Salta([&] { TabellaValori(ctl); });
    Salta([&] {
        ctl.InserisciTesto(CRLF + CRLF);
        Titolo16(ctl, intestazione);
        ctl.SetDimensioneFont(10);
        ctl.SetGrassetto(false);
    });
    Salta([&] { ScriviDataVerifiche(ctl); });
    Salta([&] { TabellaVerdetti(ctl); });
    Salta([&] { ScriviLegendaVerifiche(ctl); });
    Salta([&] {
        ctl.InserisciTesto(CRLF);
        ScriviScalaClassiRiferimento(ctl);
    });
    ScriviVerificheComponenti(ctl, ambiente);
}
