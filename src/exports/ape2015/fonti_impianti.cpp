// The table of sources of `impianti`: one `impianto` for each service the project's plants give
// (heating always, hot water, cooling and mechanical ventilation when present), each with the zones it
// serves and the monthly needs the calculation found for them.
#include "exports/ape2015/fonti_comuni.h"

#include "engine/stato_calcolo.h"
#include "engine/stato_servizi.h"
#include "model/progetto.h"

namespace {

using namespace fonti_calcolo;

QString Descrizione(int impianto)
{
    switch (impianto) {
    case ServizioRiscaldamento: return QStringLiteral("Impianto di riscaldamento");
    case ServizioAcs: return QStringLiteral("Impianto di produzione di acqua calda sanitaria");
    case ServizioRaffrescamento: return QStringLiteral("Impianto di raffrescamento");
    default: return QStringLiteral("Impianto di ventilazione meccanica");
    }
}

float Raffrescamento(int mese)
{
    float q = 0;
    for (const int z : ZoneRaffrescate())
        q += Q_C_mese[mese][z];
    return q;
}

float RaffrescamentoAnno()
{
    float q = 0;
    for (int m = 1; m <= MesiAnno; ++m)
        q += Raffrescamento(m);
    return q;
}

float Ventilazione(int mese) { return EnergiaVentilatoreMandata[mese] + EnergiaVentilatoreRipresa[mese]; }

float VentilazioneAnno()
{
    float q = 0;
    for (int m = 1; m <= MesiAnno; ++m)
        q += Ventilazione(m);
    return q;
}

float AcsAnno()
{
    float q = 0;
    for (int m = 1; m <= MesiAnno; ++m)
        q += Qh_W_Mese[m];
    return q;
}

// The electricity of the plant's auxiliaries by where it is used (MJ), month 0 the year. Heating: the
// generator's auxiliaries, the distribution pumps (the CHP unit's among them) and the emitters' own;
// hot water: the solar circuit's and the storage link pump at generation, the recirculation pump at
// distribution; ventilation: the unit's fans.
enum UsoAusiliari { AuxGenerazione, AuxUTA, AuxDistribuzione, AuxEmissione };
float AusiliariMese(int impianto, UsoAusiliari uso, int m)
{
    switch (impianto) {
    case ServizioRiscaldamento:
        return uso == AuxGenerazione ? Q_gn_aux_mese[m]
               : uso == AuxDistribuzione ? Qaux_d_ele[m] + Qaux_d_coge[m]
               : uso == AuxEmissione     ? Ene_ele_ausiliari_emisssione[m]
                                         : 0;
    case ServizioAcs:
        return uso == AuxGenerazione ? Ene_ele_pompa_solare[m] + Ene_ele_pompa_collegamento[m]
               : uso == AuxDistribuzione ? Ene_ele_pompa_ricircolo[m]
                                         : 0;
    case ServizioVentilazione: return uso == AuxUTA ? Ventilazione(m) : 0;
    default: return 0;
    }
}
float Ausiliari(int impianto, UsoAusiliari uso, int m)
{
    if (m > 0)
        return AusiliariMese(impianto, uso, m);
    float q = 0;
    for (int k = 1; k <= MesiAnno; ++k)
        q += AusiliariMese(impianto, uso, k);
    return q;
}

#define AUSILIARI(p, m)                                                                                               \
    RIGA(p "generazione", "heating Q_gn_aux_mese; hot water Ene_ele_pompa_solare + Ene_ele_pompa_collegamento (MJ) in kWh", \
         KWh(Ausiliari(i.impianto, AuxGenerazione, m))),                                                             \
        RIGA(p "uta", "ventilation EnergiaVentilatoreMandata + EnergiaVentilatoreRipresa (MJ) in kWh",              \
             KWh(Ausiliari(i.impianto, AuxUTA, m))),                                                                  \
        RIGA(p "distribuzione", "heating Qaux_d_ele + Qaux_d_coge; hot water Ene_ele_pompa_ricircolo (MJ) in kWh",   \
             KWh(Ausiliari(i.impianto, AuxDistribuzione, m))),                                                        \
        RIGA(p "emissione", "heating Ene_ele_ausiliari_emisssione (MJ) in kWh", KWh(Ausiliari(i.impianto, AuxEmissione, m)))

#define X "impianti/impianto[impianto]/ausiliariElettrici[seAusiliari]/"
#define S "impianti/impianto[impianto]/servizio/"

constexpr FonteDatoCalcolo Fonti[] = {
    RIGA("impianti/impianto[impianto]/descrizione", "the plant's service, by name", Descrizione(i.impianto)),
    RIGA(S "riscaldamento[seRiscaldamento]/listaZone/idZona[zona]", "the zones in use (their zonaH)", Testo(i.zona)),
    RIGA(S "riscaldamento[seRiscaldamento]/fabbisogno/valoriMensili/valore[mese]",
         "Q_H_edificio_tot_mese[month] (MJ) in kWh, 2 decimals", KWh(Q_H_edificio_tot_mese[i.mese])),
    RIGA(S "riscaldamento[seRiscaldamento]/fabbisogno/valoreAnnuale", "Q_H_edificio_totale (MJ) in kWh, 2 decimals",
         KWh(Q_H_edificio_totale)),
    RIGA(S "acs[seAcs]/listaZone/idZona[zona]", "the zones in use (their zonaH)", Testo(i.zona)),
    RIGA(S "acs[seAcs]/fabbisogno/valoriMensili/valore[mese]", "Qh_W_Mese[month] (MJ) in kWh, 2 decimals",
         KWh(Qh_W_Mese[i.mese])),
    RIGA(S "acs[seAcs]/fabbisogno/valoreAnnuale", "sum of Qh_W_Mese (MJ) in kWh, 2 decimals", KWh(AcsAnno())),
    RIGA(S "raffrescamento[seRaffrescamento]/listaZone/idZona[zonaRaffrescata]", "the cooled zones (their zonaC)",
         Testo(i.zona)),
    RIGA(S "raffrescamento[seRaffrescamento]/fabbisogno/valoriMensili/valore[mese]",
         "sum of Q_C_mese[month] over the cooled zones (MJ) in kWh, 2 decimals", KWh(Raffrescamento(i.mese))),
    RIGA(S "raffrescamento[seRaffrescamento]/fabbisogno/valoreAnnuale",
         "sum of the months (MJ) in kWh, 2 decimals", KWh(RaffrescamentoAnno())),
    RIGA(S "ventilazione[seVentilazione]/listaZone/idZona[zona]", "the zones in use (their zonaH)", Testo(i.zona)),
    RIGA(S "ventilazione[seVentilazione]/fabbisogno/valoriMensili/valore[mese]",
         "EnergiaVentilatoreMandata + EnergiaVentilatoreRipresa [month] (MJ) in kWh, 2 decimals",
         KWh(Ventilazione(i.mese))),
    RIGA(S "ventilazione[seVentilazione]/fabbisogno/valoreAnnuale", "sum of the months (MJ) in kWh, 2 decimals",
         KWh(VentilazioneAnno())),
    RIGA(S "ventilazione[seVentilazione]/tipoFlusso", "1 double flow with a recovery unit (EfficienzaRecuperatore > 0), else 0",
         EfficienzaRecuperatore > 0 ? QStringLiteral("1") : QStringLiteral("0")),
    AUSILIARI(X "valoriMensili/mese[mese]/", i.mese),
    AUSILIARI(X "valoriAnnuali/", 0),
};

#undef S
#undef X
#undef AUSILIARI

} // namespace

std::span<const FonteDatoCalcolo> FontiImpiantiCalcolo() { return Fonti; }
