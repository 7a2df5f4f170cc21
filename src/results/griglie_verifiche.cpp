#include "results/griglie_verifiche.h"

#include "engine/classi_energetiche.h"
#include "engine/indici_verifiche.h"
#include "engine/nomi_risultati.h"
#include "engine/passi_calcolo.h"
#include "engine/regole_legge.h"
#include "engine/stato_servizi.h"
#include "engine/vista_risultati.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include <stdexcept>

namespace {

using Tipo = TipoRigaDueColonne;
using Campo = float ValoriServizi::*;

constexpr ColoreGriglia Faccia = ColoreFacciaPulsante, Chiaro = ColoreTestoEvidenziato;
const char *const F2 = "########0.00";
const char *const F3 = "########0.000";
const char *const FQuota = "###0.00;###0.00;\\-";
const char *const FPotenza = "###,###,###,###,##0.0;-###,###,###,###,##0.0;\\-";

const char *const HT = "Coefficiente medio globale di scambio termico per trasmissione H'T [W/m² K]";
const char *const AsolSuA = "Asol,est/Asup utile";
const char *const CoperturaACS = "Copertura ACS tramite impianti alimentati da fonti rinnovabili [%]";
const char *const CoperturaTot = "Copertura risc.+ACS+raff. tramite impianti alim. da fonti rinnovabili [%]";
const char *const CoperturaClima = "Copertura risc.+raff. tramite impianti alim. da fonti rinnovabili [%]";
const char *const Potenza = "Potenza elettrica di impianti alimentati da fonti rinnovabili [kW]";
const char *const Rend100 = "Rendimento termico utile al 100% della potenza utile nominale";
const char *const COPNominale = "COP riferito alla temp. est. nominale";
const char *const EsitoGeneratore = "Esito sostituzione generatore (DM 26/06/2015 All. 1 § 5.3.1)";

bool Tipog(const char *codice) { return DatiProgetto.tipog.trimmed() == QLatin1String(codice); }

Etichetta Fissa(const char *testo)
{
    const QString t = QString::fromUtf8(testo);
    return [t](const UnitaRisultati &) { return t; };
}

RigaDueColonne Titolo(const char *testo)
{
    RigaDueColonne r;
    r.tipo = Tipo::Titolo;
    r.etichetta = Fissa(testo);
    r.sfondo = ColoreAreaLavoro;
    return r;
}

RigaDueColonne Valore(const char *testo, std::function<float()> v, const char *formato, ColoreGriglia sfondo)
{
    RigaDueColonne r;
    r.etichetta = Fissa(testo);
    r.valore = std::move(v);
    r.formato = QString::fromLatin1(formato);
    r.sfondo = sfondo;
    return r;
}

RigaDueColonne Energia(const char *testa, std::function<float()> v, ColoreGriglia sfondo)
{
    RigaDueColonne r;
    const QString t = QString::fromUtf8(testa);
    r.etichetta = [t](const UnitaRisultati &u) { return t + u.u_misura + QLatin1Char(']'); };
    r.valore = std::move(v);
    r.sfondo = sfondo;
    return r;
}

// Upper limits are 1 (value <= limit), lower limits 0.
RigaDueColonne Verdetto(const char *testo, std::function<float()> v, std::function<float()> limite, int senso,
                        ColoreGriglia sfondo)
{
    RigaDueColonne r;
    r.tipo = Tipo::Verdetto;
    r.etichetta = Fissa(testo);
    r.valore = std::move(v);
    r.limite = std::move(limite);
    r.senso = senso;
    r.sfondo = sfondo;
    return r;
}

// A ratio whose denominator was 0 has no value: "Non calcolabile" in its figure's place and in its verdict's.
RigaDueColonne NonCalcolabileSe(RigaDueColonne r, bool (*calcolabile)())
{
    r.nonCalcolabile = [calcolabile] { return !calcolabile(); };
    return r;
}

// Year values of the building's indices and of the reference building's limits.
std::function<float()> Nren(Campo c) { return [c] { return VistaRisultati().Vettori().EPI_nren[0].*c; }; }
std::function<float()> Tot(Campo c) { return [c] { return VistaRisultati().Vettori().EPI_tot[0].*c; }; }
std::function<float()> Ren(Campo c) { return [c] { return VistaRisultati().Vettori().EPI_ren[0].*c; }; }
std::function<float()> NrenLim(Campo c) { return [c] { return VistaRisultati().Riferimento().EP_nren_rif.*c; }; }
std::function<float()> TotLim(Campo c) { return [c] { return VistaRisultati().Riferimento().EP_tot_rif.*c; }; }
std::function<float()> Di(const float &v) { return [&v] { return v; }; }
std::function<float()> Percento(const float &v) { return [&v] { return v * 100; }; }

// An efficiency's row shows "illimitata" where the service takes no non-renewable primary energy.
RigaDueColonne ValoreEfficienza(const char *testo, ServizioEfficienza s, ColoreGriglia sfondo)
{
    RigaDueColonne r = Valore(testo, [s] { return EfficienzaPerVerifica(s); }, F3, sfondo);
    r.testo = [s] { return TestoEfficienza(s, QString::fromLatin1(F3)); };
    return r;
}

// Its verdict compares the unbounded efficiency as above any minimum, and only an unbounded one
// reaches an unbounded minimum.
RigaDueColonne VerdettoEfficienza(const char *testo, ServizioEfficienza s, ColoreGriglia sfondo)
{
    return Verdetto(testo, [s] { return EfficienzaPerVerifica(s); }, [s] { return LimiteEfficienza(s); }, 0, sfondo);
}

// The minimum's row shows "illimitata" where the reference's own efficiency is unbounded.
RigaDueColonne ValoreLimiteEfficienza(const char *testo, ServizioEfficienza s, ColoreGriglia sfondo)
{
    RigaDueColonne r = Valore(testo, [s] { return LimiteEfficienza(s); }, F3, sfondo);
    r.testo = [s] { return TestoLimiteEfficienza(s, QString::fromLatin1(F3)); };
    return r;
}

// The share of heating and cooling alone, shown where the rules of the date ask for it.
RigaDueColonne QuotaClima(std::function<float()> v)
{
    RigaDueColonne r = Valore(CoperturaClima, std::move(v), FQuota, Chiaro);
    r.mostra = [] { return ControlloDovuto(DatiProgetto.ambito2015, ControlloLegge::QuotaRinnovabileClimatizzazione); };
    return r;
}

// The nren, ren and tot rows of a service.
void TreIndici(std::vector<RigaDueColonne> &r, const char *nren, const char *ren, const char *tot, Campo c)
{
    r.push_back(Valore(nren, Nren(c), F2, Faccia));
    r.push_back(Valore(ren, Ren(c), F2, Faccia));
    r.push_back(Valore(tot, Tot(c), F2, Chiaro));
}

std::vector<RigaDueColonne> ValoriCalcolati()
{
    std::vector<RigaDueColonne> r;
    r.push_back(Valore("Volume totale [m³]", [] { return DatiProgetto.volume; }, "##,###,##0.00", Faccia));
    r.push_back(Valore("S/V [1/m]", Di(VistaRisultati().Verifiche().ssuv), "###,##0.0#", Chiaro));
    r.push_back(Valore("Emissioni di CO2 [kg/m² anno]", Di(VistaRisultati().Riepilogo().CO2_equivalenti), "################0.0", Faccia));
    r.push_back(Energia("Fabbisogno di energia termica utile per la climatizzazione invernale [", Di(VistaRisultati().Riscaldamento().Q_H_edificio_totale), Chiaro));
    r.push_back(Energia("Fabbisogno di energia termica utile per la climatizzazione estiva [", Di(VistaRisultati().Raffrescamento().Q_C_edificio_totale),
                        Faccia));
    r.push_back(Energia("Fabbisogno di energia termica utile per la produzione di ACS [", Di(VistaRisultati().Acs().Qh_W_tot), Chiaro));
    r.push_back(Valore("Asol,est", Di(VistaRisultati().Prestazione().A_sol_est), "########0.00", Faccia));
    RigaDueColonne yie = Valore("YIE", Di(VistaRisultati().Prestazione().Yie), F3, Chiaro);
    yie.nonCalcolabile = [] { return !VistaRisultati().Prestazione().Yie_applicabile; };
    r.push_back(yie);
    r.push_back(Titolo("Involucro edilizio"));
    r.push_back(NonCalcolabileSe(Valore(HT, Di(VistaRisultati().Prestazione().H_primo_T), F2, Faccia), H_primo_T_Calcolabile));
    r.push_back(NonCalcolabileSe(Valore(AsolSuA, Di(VistaRisultati().Verifiche().prestazione_estiva), F3, Chiaro), AreaSolareEstivaCalcolabile));
    r.push_back(Titolo("Riscaldamento"));
    r.push_back(Valore("EPH,nd [kWh/m²]", Di(VistaRisultati().Verifiche().EP_H_nd), F2, Faccia));
    r.push_back(ValoreEfficienza("EtaH", ServizioEfficienza::Riscaldamento, Chiaro));
    TreIndici(r, "EPH (nren) [kWh/m²]", "EPH (ren) [kWh/m²]", "EPH (tot) [kWh/m²]", &ValoriServizi::H);
    r.push_back(Titolo("Produzione acqua calda sanitaria"));
    r.push_back(Valore("EPW,nd [kWh/m²]", Di(VistaRisultati().Prestazione().EP_W_nd), F2, Faccia));
    r.push_back(ValoreEfficienza("EtaW", ServizioEfficienza::AcquaCalda, Chiaro));
    TreIndici(r, "EPW (nren) [kWh/m²]", "EPW (ren) [kWh/m²]", "EPW (tot) [kWh/m²]", &ValoriServizi::W);
    r.push_back(Titolo("Raffrescamento"));
    r.push_back(Valore("EPC,nd [kWh/m²]", Di(VistaRisultati().Prestazione().EP_C_nd), F2, Faccia));
    r.push_back(ValoreEfficienza("EtaC", ServizioEfficienza::Raffrescamento, Chiaro));
    TreIndici(r, "EPC (nren) [kWh/m²]", "EPC (ren) [kWh/m²]", "EPC (tot) [kWh/m²]", &ValoriServizi::C);
    r.push_back(Titolo("Ventilazione"));
    TreIndici(r, "EPV (nren) [kWh/m²]", "EPV (ren) [kWh/m²]", "EPV (tot) [kWh/m²]", &ValoriServizi::V);
    r.push_back(Titolo("Illuminazione"));
    TreIndici(r, "EPL (nren) [kWh/m²]", "EPL (ren) [kWh/m²]", "EPL (tot) [kWh/m²]", &ValoriServizi::L);
    r.push_back(Titolo("Trasporto di persone o cose"));
    r.push_back(Valore("EtaT", Di(VistaRisultati().Servizi().trasporto.eta_2105_T), F3, Chiaro));
    TreIndici(r, "EPT (nren) [kWh/m²]", "EPT (ren) [kWh/m²]", "EPT (tot) [kWh/m²]", &ValoriServizi::T);
    r.push_back(Titolo("Risc. + raffr. + ACS + vent. + ill. + trasporto"));
    TreIndici(r, "EPgl (nren) [kWh/m²]", "EPgl (ren) [kWh/m²]", "EPgl (tot) [kWh/m²]", &ValoriServizi::Totale);
    r.push_back(Valore("EPgl (nren) (edificio di riferimento - Classe A1) [kWh/m²]", Di(VistaRisultati().EpGlNrenRiferimento()),
                       F2, Faccia));
    r.push_back(Titolo("Fonti rinnovabili"));
    r.push_back(Valore(CoperturaACS, Percento(VistaRisultati().Vettori().rinno_perc_acs), FQuota, Faccia));
    r.push_back(Valore(CoperturaTot, Percento(VistaRisultati().Vettori().rinno_perc_tot), FQuota, Chiaro));
    r.push_back(QuotaClima(Percento(VistaRisultati().Vettori().rinno_perc_clima)));
    r.push_back(Valore(Potenza, Di(VistaRisultati().Vettori().rinno_P_installata), FPotenza, Faccia));
    return r;
}

std::vector<RigaDueColonne> LimitiLegge()
{
    std::vector<RigaDueColonne> r;
    const auto Due = [&r](const char *nren, const char *tot, Campo c) {
        r.push_back(Valore(nren, NrenLim(c), F2, Faccia));
        r.push_back(Valore(tot, TotLim(c), F2, Chiaro));
    };
    r.push_back(Titolo("Involucro edilizio"));
    r.push_back(Valore(HT, Di(VistaRisultati().Prestazione().H_primo_T_lim), F2, Faccia));
    r.push_back(Valore(AsolSuA, Di(VistaRisultati().Prestazione().prestazione_estiva_lim), F3, Chiaro));
    r.push_back(Titolo("Riscaldamento"));
    r.push_back(Valore("EPH,nd [kWh/m²]", Di(VistaRisultati().Riferimento().EP_H_nd_rif), F2, Faccia));
    r.push_back(ValoreLimiteEfficienza("EtaH", ServizioEfficienza::Riscaldamento, Chiaro));
    Due("EPH (nren) [kWh/m²]", "EPH (tot) [kWh/m²]", &ValoriServizi::H);
    r.push_back(Titolo("Produzione acqua calda sanitaria"));
    r.push_back(Valore("EPW,nd [kWh/m²]", Di(VistaRisultati().Riferimento().EP_W_nd_rif), F2, Faccia));
    r.push_back(ValoreLimiteEfficienza("EtaW", ServizioEfficienza::AcquaCalda, Chiaro));
    Due("EPW (nren) [kWh/m²]", "EPW (tot) [kWh/m²]", &ValoriServizi::W);
    r.push_back(Titolo("Raffrescamento"));
    r.push_back(Valore("EPC,nd [kWh/m²]", Di(VistaRisultati().Riferimento().EP_C_nd_rif), F2, Faccia));
    r.push_back(ValoreLimiteEfficienza("EtaC", ServizioEfficienza::Raffrescamento, Chiaro));
    Due("EPC (nren) [kWh/m²]", "EPC (tot) [kWh/m²]", &ValoriServizi::C);
    r.push_back(Titolo("Ventilazione"));
    Due("EPV (nren) [kWh/m²]", "EPV (tot) [kWh/m²]", &ValoriServizi::V);
    r.push_back(Titolo("Illuminazione"));
    Due("EPL (nren) [kWh/m²]", "EPL (tot) [kWh/m²]", &ValoriServizi::L);
    r.push_back(Titolo("Riscaldamento + raffrescamento + ACS + ventilazione + illuminazione"));
    Due("EPgl (nren) [kWh/m²]", "EPgl (tot) [kWh/m²]", &ValoriServizi::Totale);
    r.push_back(Titolo("Fonti rinnovabili"));
    r.push_back(Valore(CoperturaACS, Percento(VistaRisultati().Vettori().rinno_perc_acs_lim), FQuota, Faccia));
    r.push_back(Valore(CoperturaTot, Percento(VistaRisultati().Vettori().rinno_perc_tot_lim), FQuota, Chiaro));
    r.push_back(QuotaClima(Percento(VistaRisultati().Vettori().rinno_perc_clima_lim)));
    r.push_back(Valore(Potenza, Di(VistaRisultati().Vettori().rinno_P_installata_lim), FPotenza, Faccia));
    r.push_back(Titolo("Sostituzione generatore"));
    RigaDueColonne rend = Valore(Rend100, Di(VistaRisultati().Riepilogo().eta100), F3, Chiaro);
    rend.mostra = [] { return Tipog("C"); };
    r.push_back(rend);
    RigaDueColonne cop = Valore(COPNominale, Di(VistaRisultati().AcsRinnovabili().COP_riferimento), F2, Chiaro);
    cop.mostra = [] { return Tipog("P"); };
    r.push_back(cop);
    return r;
}

std::vector<RigaDueColonne> VerificheLegge()
{
    constexpr int Max = 1, Min = 0;
    std::vector<RigaDueColonne> r;
    // The date whose rules the verdicts apply; the page says beside the grid which date and decrees.
    RigaDueColonne data;
    data.etichetta = [](const UnitaRisultati &) {
        return DataRegoleLegge().richiestaTitolo ? QStringLiteral("Verifiche alla data di richiesta del titolo edilizio")
                                                 : QStringLiteral("Verifiche alla data del calcolo");
    };
    data.testo = [] { return DataRegoleLegge().data.toString(QStringLiteral("dd/MM/yyyy")); };
    data.sfondo = Chiaro;
    r.push_back(data);
    r.push_back(Titolo("Involucro edilizio"));
    r.push_back(NonCalcolabileSe(Verdetto(HT, Di(VistaRisultati().Prestazione().H_primo_T), Di(VistaRisultati().Prestazione().H_primo_T_lim), Max, Faccia), H_primo_T_Calcolabile));
    r.push_back(NonCalcolabileSe(Verdetto(AsolSuA, Di(VistaRisultati().Verifiche().prestazione_estiva), Di(VistaRisultati().Prestazione().prestazione_estiva_lim), Max, Chiaro),
                                 AreaSolareEstivaCalcolabile));
    r.push_back(Titolo("Riscaldamento"));
    r.push_back(Verdetto("EPH,nd", Di(VistaRisultati().Verifiche().EP_H_nd), Di(VistaRisultati().Riferimento().EP_H_nd_rif), Max, Faccia));
    r.push_back(VerdettoEfficienza("EtaH", ServizioEfficienza::Riscaldamento, Chiaro));
    r.push_back(Titolo("Produzione acqua calda sanitaria"));
    r.push_back(VerdettoEfficienza("EtaW", ServizioEfficienza::AcquaCalda, Faccia));
    r.push_back(Titolo("Raffrescamento"));
    r.push_back(Verdetto("EPC,nd", Di(VistaRisultati().Prestazione().EP_C_nd), Di(VistaRisultati().Riferimento().EP_C_nd_rif), Max, Faccia));
    r.push_back(VerdettoEfficienza("EtaC", ServizioEfficienza::Raffrescamento, Chiaro));
    r.push_back(Titolo("Riscaldamento + raffrescamento + ACS + ventilazione + illuminazione"));
    // The decree checks EPgl,tot; the non-renewable index is shown as a value only.
    r.push_back(Valore("EPgl (nren) [kWh/m²]", Nren(&ValoriServizi::Totale), F2, Faccia));
    r.push_back(Verdetto("EPgl (tot)", Tot(&ValoriServizi::Totale), TotLim(&ValoriServizi::Totale), Max, Chiaro));
    r.push_back(Titolo("Fonti rinnovabili"));
    // The shares are compared as the stored fractions.
    const auto quota = [](QuotaRinnovabile q) { return [q] { return QuotaPerVerifica(q); }; };
    r.push_back(Verdetto(CoperturaACS, quota(QuotaRinnovabile::Acs), Di(VistaRisultati().Vettori().rinno_perc_acs_lim), Min, Faccia));
    r.push_back(Verdetto(CoperturaTot, quota(QuotaRinnovabile::Totale), Di(VistaRisultati().Vettori().rinno_perc_tot_lim), Min, Chiaro));
    RigaDueColonne clima =
        Verdetto(CoperturaClima, quota(QuotaRinnovabile::Climatizzazione), Di(VistaRisultati().Vettori().rinno_perc_clima_lim), Min, Chiaro);
    clima.mostra = [] { return ControlloDovuto(DatiProgetto.ambito2015, ControlloLegge::QuotaRinnovabileClimatizzazione); };
    r.push_back(clima);
    r.push_back(Verdetto(Potenza, Di(VistaRisultati().Vettori().rinno_P_installata), Di(VistaRisultati().Vettori().rinno_P_installata_lim), Min, Faccia));
    r.push_back(Titolo("Sostituzione generatore"));
    RigaDueColonne rend = Verdetto(Rend100, [] { return DatiProgetto.RendUtile100; }, Di(VistaRisultati().Riepilogo().eta100), Min, Faccia);
    rend.mostra = [] { return Tipog("C"); };
    r.push_back(rend);
    RigaDueColonne cop = Verdetto(COPNominale, [] { return DatiProgetto.COP; }, Di(VistaRisultati().AcsRinnovabili().COP_riferimento), Min, Faccia);
    cop.mostra = [] { return Tipog("P"); };
    r.push_back(cop);
    // A replaced generator complies by its own figure or, failing that, by EtaH above: the verdict of both.
    RigaDueColonne esito = Verdetto(EsitoGeneratore, [] { return EsitoSostituzioneGeneratore().verifica ? 1.0f : 0.0f; },
                                    [] { return 1.0f; }, Min, Chiaro);
    esito.mostra = [] { return SostituzioneGeneratoreDueVie(DatiProgetto.ambito2015); };
    r.push_back(esito);
    return r;
}

} // namespace

const std::vector<DescrizioneDueColonne> &GriglieVerifiche()
{
    static const std::vector<DescrizioneDueColonne> griglie = {
        {QStringLiteral("GridValoriCalcolati"), ValoriCalcolati()},
        {QStringLiteral("GridLimitiLegge"), LimitiLegge()},
        {QStringLiteral("GridVerificheLegge"), VerificheLegge()},
    };
    return griglie;
}

ContenutoGriglia RiempiGrigliaDueColonne(const DescrizioneDueColonne &d, const UnitaRisultati &u)
{
    ContenutoGriglia g;
    g.ImpostaColonne(2);
    g.ImpostaRigheFisse(0);
    g.ImpostaLarghezza(0, 6000);
    g.ImpostaLarghezza(1, 2000);
    // The append routines add after the current row; an empty grid has none yet.
    g.ImpostaRiga(-1);
    for (const RigaDueColonne &r : d.righe) {
        if (r.mostra && !r.mostra())
            continue;
        const QString etichetta = r.etichetta(u);
        switch (r.tipo) {
        case Tipo::Titolo:
            AggiungiRigaTesto(g, etichetta, QString(), r.sfondo, true);
            break;
        case Tipo::Valore: {
            QString testo;
            if (r.testo)
                testo = r.testo();
            else if (r.nonCalcolabile && r.nonCalcolabile())
                testo = QStringLiteral("Non calcolabile");
            else if (r.formato.isEmpty())
                testo = Formato(r.valore() / u.DivisoreEnergia, u.FormatoEnergia);
            else
                testo = Formato(r.valore(), r.formato);
            AggiungiRigaTesto(g, etichetta, testo, r.sfondo, false);
            break;
        }
        case Tipo::Verdetto:
            if (r.nonCalcolabile && r.nonCalcolabile()) {
                AggiungiRigaNonCalcolabile(g, etichetta, r.sfondo, DatiProgetto.ambito2015);
                break;
            }
            AggiungiRigaVerifica(g, etichetta, r.valore(), r.limite(), r.sfondo, r.senso, DatiProgetto.ambito2015);
            break;
        }
    }
    return g;
}

ContenutoGriglia RiempiGrigliaVerifiche(const QString &nome, const UnitaRisultati &u)
{
    for (const DescrizioneDueColonne &d : GriglieVerifiche())
        if (d.nome == nome)
            return RiempiGrigliaDueColonne(d, u);
    throw std::out_of_range("griglia delle verifiche sconosciuta: " + nome.toStdString());
}

std::array<RigaScalaClassi, 10> ScalaClassiRiferimento()
{
    std::array<RigaScalaClassi, 10> righe{};
    for (int i = 0; i < NumeroClassiEnergetiche; ++i) {
        const std::size_t k = std::size_t(i);
        const float limite = VistaRisultati().EpGlNrenRiferimento() * LimitiClassi[k];
        righe[k] = {NomeClasse(i), ColoreGriglia(ColoriClassi[k]),
                    Formato(limite, QStringLiteral("########0.0")), i == 3};
    }
    return righe;
}
