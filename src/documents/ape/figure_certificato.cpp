#include "documents/ape/figure_certificato.h"

#include "documents/classi/disegni_classi.h"
#include "engine/vista_risultati.h"
#include "model/ape_convenzionale.h"
#include "model/calcoli.h"
#include "model/progetto.h"
#include "model/vettori_file.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

using Unita = UnitaImmobiliareApeConvenzionale;

// A mean weighted by floor area over the project (always, with area_pavi) and the units whose value
// is above 0: a unit typed with its five values only carries no EPH,nd or CO2, and must not pull the
// mean towards 0. Without area the weighted sum itself.
double MediaPositivi(double progetto, float Unita::*campo)
{
    const double area = DatiProgetto.area_pavi;
    double somma = progetto * area, pesi = area;
    for (const Unita &u : RigheApeConvenzionale)
        if (u.*campo > 0) {
            somma += double(u.*campo) * u.datiApe_ApeConvenzionaleSuperficie;
            pesi += u.datiApe_ApeConvenzionaleSuperficie;
        }
    return pesi > 0 ? somma / pesi : somma;
}

double Somma(float Unita::*campo)
{
    double s = 0;
    for (const Unita &u : RigheApeConvenzionale)
        s += u.*campo;
    return s;
}

bool RiscaldamentoACombustione() { return DatiProgetto.tipog == QLatin1String("C") || DatiProgetto.tipog == QLatin1String("T"); }

} // namespace

float PotenzaGeneratoreRiscaldamento()
{
    const TipoDatiProgetto &d = DatiProgetto;
    const QString &t = d.tipog;
    if (t == QLatin1String("C") || t == QLatin1String("T"))
        return d.potenza_utile;
    if (t == QLatin1String("B"))
        return d.biomasse.potenza_utile_nominale;
    if (t == QLatin1String("L"))
        return d.teleriscaldamento.potenza_nominale_sottostazione;
    if (t == QLatin1String("P"))
        return d.resa;
    return 0;
}

bool TeleriscaldamentoRinnovabile()
{
    // The factor the calculation charged the network's heat at.
    return DatiProgetto.rinnovabili_teleriscaldamento == 1 && VistaRisultati().FattoriVettore(VettoreBilancio::Teleriscaldamento).ren > 0;
}

FigureVettori CalcolaFigureVettori(int variante)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const VistaRisultati r;
    FigureVettori f;
    f.EPnren = EPglNrenOggetto();
    f.EPren = EPglRenOggetto();
    f.E = double(r.Vettori().energia_elettrica_nearby[0].Totale) / 3.6;
    f.B = r.Vettori().kg_di_biomassa;
    f.PV = r.FontiRinnovabili().E_el_pv_out_tot;
    // The solar heat the hot water uses (what the collectors make beyond the month's need is not used).
    f.ST = r.Anno(ServizioBilancio::AcquaCalda).generatori[bilancio::Solare].calore;
    f.C = r.Riepilogo().CO2_equivalenti;
    f.TLR = double(r.EnergiaPrimaria().energia_teleriscaldamento[0].Totale) / 3.6;

    // The fuel: one quantity for the heating fuel, except that a water heater of its own burning
    // another fuel (LPG beside another heating fuel, natural gas beside a heating that burns no natural
    // gas, a heat pump or a district network among them) has its own row. Both quantities are the
    // calculation's own split of the fuels (the one the national file writes), each over its fuel's
    // heating value for the certificate (VoceCombustibileFile). A heater burning the heating's own fuel
    // is in the heating's quantity: its row carries that one fuel whole.
    const double riscaldamento = r.Vettori().fossile_riscaldamento;
    const double scaldacqua = r.Vettori().fossile_scaldacqua;
    const int tc = d.TipoCombustibile;
    const bool riscaldamentoGPL = RiscaldamentoACombustione() && tc == 1;
    const bool riscaldamentoGas = (RiscaldamentoACombustione() && tc == 0) || d.tipog == QLatin1String("A");
    f.gplDaAcs = d.acqua_calda_tipo_apparecchio == 12 && !riscaldamentoGPL;
    f.gasDaAcs = d.ACSInRisc == 0 && CombustibileApparecchioACS(d.acqua_calda_tipo_apparecchio) == 0 && !riscaldamentoGas;
    f.Fgas = QuantitaCombustibile(tc, riscaldamento);
    f.Fgpl = f.Fgas;
    if (f.gplDaAcs)
        f.Fgpl = scaldacqua > 0 || tc != 1 ? QuantitaCombustibile(1, scaldacqua) : f.Fgas;
    else if (f.gasDaAcs)
        f.FgasAcs = scaldacqua > 0 || tc != 0 ? QuantitaCombustibile(0, scaldacqua) : f.Fgas;

    if (variante == 0)
        return f;

    // The class box's mean; the renewable index over the same area.
    const double area = d.area_pavi;
    double pesi = area, sommaRen = double(f.EPren) * area;
    for (const Unita &u : RigheApeConvenzionale) {
        if (u.EdatiApe_ApeConvenzionaleEPgl_nren > 0)
            pesi += u.datiApe_ApeConvenzionaleSuperficie;
        if (u.EdatiApe_ApeConvenzionaleEPgl_ren > 0)
            sommaRen += double(u.EdatiApe_ApeConvenzionaleEPgl_ren) * u.datiApe_ApeConvenzionaleSuperficie;
    }
    f.EPnren = CalcolaMedieApeConvenzionale().EPgl_nren;
    if (pesi > 0)
        f.EPren = float(sommaRen / pesi);

    f.E += Somma(&Unita::datiApe_ApeConvenzionale_Energia_elettrica_da_rete);
    const double combustibile = Somma(&Unita::datiApe_ApeConvenzionale_consumo_combustibile);
    f.Fgas += combustibile;
    if (!f.gplDaAcs)
        f.Fgpl = f.Fgas;
    f.B += Somma(&Unita::datiApe_ApeConvenzionale_kg_di_biomassa);
    // Each unit's PV output and the solar heat its hot water uses, as its own file gives them.
    f.PV += Somma(&Unita::datiApe_ApeConvenzionale_E_el_pv_out_tot);
    f.ST += Somma(&Unita::datiApe_ApeConvenzionale_Q_sol_out_tot);
    f.C = MediaPositivi(r.Riepilogo().CO2_equivalenti, &Unita::datiApe_ApeConvenzionale_co2);
    return f;
}

FigureFabbricato CalcolaFigureFabbricato(int variante)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const VistaRisultati r;
    FigureFabbricato f;
    if (variante == 0) {
        f.V = d.volume;
        f.S = d.superficie;
        f.SV = r.Verifiche().ssuv;
        f.EPHnd = r.Verifiche().EP_H_nd;
        f.Asol = r.Verifiche().prestazione_estiva;
        f.YieCalcolato = r.Prestazione().Yie_applicabile != 0;
        f.Yie = r.Prestazione().Yie;
        return f;
    }
    f.V = double(d.volume) + Somma(&Unita::datiApe_ApeConvenzionale_volume);
    f.S = double(d.superficie) + Somma(&Unita::datiApe_ApeConvenzionale_superficie_disperdente);
    f.SVCalcolato = f.V > 0;
    f.SV = f.SVCalcolato ? f.S / f.V : 0;
    f.EPHnd = MediaPositivi(r.Verifiche().EP_H_nd, &Unita::datiApe_ApeConvenzionale_EPHnd);
    f.Asol = MediaPositivi(r.Verifiche().prestazione_estiva, &Unita::datiApe_ApeConvenzionale_Asol_su_Asup);
    // Yie over the units that carry one, and the project's own only when the calculation gave it.
    double somma = 0, pesi = 0;
    if (r.Prestazione().Yie_applicabile != 0) {
        somma = double(r.Prestazione().Yie) * d.area_pavi;
        pesi = d.area_pavi;
    }
    for (const Unita &u : RigheApeConvenzionale)
        if (u.datiApe_ApeConvenzionale_Yie > 0) {
            somma += double(u.datiApe_ApeConvenzionale_Yie) * u.datiApe_ApeConvenzionaleSuperficie;
            pesi += u.datiApe_ApeConvenzionaleSuperficie;
        }
    f.YieCalcolato = pesi > 0;
    f.Yie = f.YieCalcolato ? somma / pesi : 0;
    return f;
}

SuperficiVolumi CalcolaSuperficiVolumi(int variante)
{
    const TipoDatiProgetto &d = DatiProgetto;
    SuperficiVolumi s;
    s.areaRiscaldata = d.area_pavi;
    s.volumeRiscaldato = d.volume;
    if (variante != 0)
        for (const Unita &u : RigheApeConvenzionale) {
            s.areaRiscaldata += u.datiApe_ApeConvenzionaleSuperficie;
            s.volumeRiscaldato += u.datiApe_ApeConvenzionale_volume;
            // A unit is cooled when it has a cooling generator, as its plant row shows.
            if (!u.datiApe_ApeConvenzionale_descrizione_generatore_raffrescamento.trimmed().isEmpty()) {
                s.areaRaffrescata += u.datiApe_ApeConvenzionaleSuperficie;
                s.volumeRaffrescato += u.datiApe_ApeConvenzionale_volume;
            }
        }
    int usate = 0, raffrescate = 0;
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        const ZonaTermica &zona = ZoneTermiche[std::size_t(z)];
        if (!SlotUsato(zona.usato))
            continue;
        ++usate;
        if (zona.raffrescamento.impianto_installato == 1) {
            ++raffrescate;
            s.areaRaffrescata += zona.superfice_utile;
            s.volumeRaffrescato += zona.volume_lordo;
        }
    }
    if (d.dati11300.pompa_calore.CheckPDC_raffrescamento == 1) {
        s.areaRaffrescata = s.areaRiscaldata;
        s.volumeRaffrescato = s.volumeRiscaldato;
    }
    // A unit certificate shows its zone's; a zone index outside the table keeps the building's.
    const int k = d.datiApe.zona_termica_attestato + 1;
    if (d.datiApe.oggetto_attestato == 1 && k >= 1 && k <= MaxZoneTermiche) {
        s.areaRiscaldata = ZoneTermiche[std::size_t(k)].superfice_utile;
        s.volumeRiscaldato = ZoneTermiche[std::size_t(k)].volume_lordo;
    }
    // Every zone cooled too: what is cooled is what is heated, with the figures the calculation read
    // (or the unit's zone), not a second sum of the zones that may differ from them.
    if (variante == 0 && usate > 0 && raffrescate == usate) {
        s.areaRaffrescata = s.areaRiscaldata;
        s.volumeRaffrescato = s.volumeRiscaldato;
    }
    return s;
}

QString AvvisoVolumiDiscordanti()
{
    double zone = 0;
    bool inUso = false;
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        const ZonaTermica &zona = ZoneTermiche[std::size_t(z)];
        if (SlotUsato(zona.usato)) {
            inUso = true;
            zone += zona.volume_lordo;
        }
    }
    const double generale = DatiProgetto.volume;
    if (!inUso || std::abs(zone - generale) <= 0.005 * std::max(std::abs(zone), std::abs(generale)))
        return {};
    const QLocale it(QLocale::Italian, QLocale::Italy);
    return QStringLiteral("Il volume lordo riscaldato dei dati generali (%1 m³) non coincide con la somma dei volumi "
                          "lordi delle zone termiche (%2 m³): dove solo alcune zone sono raffrescate, il volume "
                          "raffrescato è la somma di quelle zone. Controllare i volumi prima di emettere l'attestato "
                          "o di inviare il file.")
        .arg(it.toString(generale, 'f', 2), it.toString(zone, 'f', 2));
}
