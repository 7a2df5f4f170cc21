// The table of sources of `zone` and `altriAmbientiConfinanti`: each thermal zone as a heating zone
// with its monthly balance, emission and regulation, each cooled zone as a cooling zone, then the
// unheated and constant-temperature spaces the rooms border.
#include "exports/ape2015/fonti_comuni.h"

#include "engine/freddo_pdc.h"
#include "engine/servizi_presenti.h"
#include "engine/impianto_comune.h"
#include "engine/passi_calcolo.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_fabbisogno.h"
#include "engine/stato_servizi.h"
#include "exports/codici_categoria.h"
#include "model/progetto.h"

namespace {

using namespace fonti_calcolo;

const ZonaTermica &Zona(const I &i) { return ZoneTermiche[std::size_t(i.zona)]; }
const RaffrescamentoZona &Freddo(const I &i) { return Zona(i).raffrescamento; }

QString Descrizione(const ZonaTermica &z, int n)
{
    const QString t = z.Note.trimmed();
    return t.isEmpty() ? QStringLiteral("Zona termica %1").arg(n) : t;
}

// The zones' balance as the calculation formed it: every figure below is one of its own, in kWh.
const BilancioPerZona &B(const C &c) { return c.risultati.Zone(); }
float Mese(const MesiZone &s, int zona, int mese) { return s[std::size_t(mese)][std::size_t(zona)]; }

const SelezioniZonaTermica &Scelte(const I &i) { return SelezioniZoneTermiche[std::size_t(i.zona)]; }

const ZonaIlluminazione &LuceAutonoma(const I &i) { return ZoneIlluminazione[std::size_t(i.ambiente)]; }

// The cooling terminals and regulation of the zone's lists as the schema's codes.
QString EmettitoreFreddo(int combo)
{
    static constexpr const char *codici[] = {"0", "6", "1", "8", "4", "5"};
    return combo >= 0 && combo <= 5 ? QString::fromLatin1(codici[combo]) : QStringLiteral("0");
}
QString RegolazioneFreddo(int combo)
{
    static constexpr const char *codici[] = {"1", "1", "2", "2", "2", "3", "3", "3"};
    return combo >= 0 && combo <= 7 ? QString::fromLatin1(codici[combo]) : QStringLiteral("0");
}
QString CaratteristicheFreddo(int combo)
{
    static constexpr const char *codici[] = {"0", "5", "0", "1", "2", "0", "1", "2"};
    return combo >= 0 && combo <= 7 ? QString::fromLatin1(codici[combo]) : QStringLiteral("0");
}

const ZonaNonRiscaldata &NonRiscaldata(const I &i) { return ZoneNonRiscaldate[std::size_t(i.ambiente)]; }
const BilancioNonRiscaldata &BU(const C &c) { return c.risultati.Zone().non_riscaldate; }
float MeseNR(const MesiZoneNR &s, int ambiente, int mese) { return s[std::size_t(mese)][std::size_t(ambiente)]; }

#define H "zone/zoneHeating/zonaH[zona]/"
#define HI H "risultati/involucro/"
#define HE H "risultati/emissione/"
#define HR H "risultati/regolazione/"
#define K "zone/zoneCooling/zonaC[zonaRaffrescata]/"
#define KI K "risultati/involucro/"
#define KE K "risultati/emissione/"
#define KR K "risultati/regolazione/"
#define W "zone/zoneWater/zonaW[zonaAcs]/"
#define V "zone/zoneVentilation/zonaV[zonaVentilata]/"
#define U "altriAmbientiConfinanti/ambientiNonClimatizzati[seNonRiscaldate]/ambiente[nonRiscaldata]/"
#define A "altriAmbientiConfinanti/ambientiClimatizzati[seTemperaturaCostante]/ambiente[temperaturaCostante]/"

// A zone's identity, then its size.
#define IDENTITA_ZONA(p)                                                                                              \
    RIGA(p "identificativo/id", "the zone's slot", Testo(i.zona)),                                                    \
        RIGA(p "identificativo/descrizione", "the zone's Note, trimmed, or Zona termica n", Descrizione(Zona(i), i.zona))
#define TESTA_ZONA(p)                                                                                                 \
    IDENTITA_ZONA(p),                                                                                                 \
        RIGA(p "superficieNetta", "superfice_utile, 2 decimals", D2(Zona(i).superfice_utile)),                        \
        RIGA(p "volumeNetto", "volume, 2 decimals", D2(Zona(i).volume)),                                              \
        RIGA(p "altezzaNettaMedia", "volume / superfice_utile, 2 decimals",                                           \
             D2(Zona(i).superfice_utile > 0 ? Zona(i).volume / Zona(i).superfice_utile : 0))

// The envelope balance of a zone, month by month then the year, as the zone's balance `s` holds it.
#define INVOLUCRO(p, s)                                                                                               \
    RIGA(p "capacitaTermica", "Cm[zone] (kJ/K), 2 decimals", D2(c.risultati.Fabbisogno().Cm[std::size_t(i.zona)])),                             \
        RIGA(p "valoriMensili/mese[mese]/HTR", "H_tr_adj_tot[zone] (W/K), 4 decimals",                                 \
             D4(c.risultati.Involucro().H_tr_adj_tot[std::size_t(i.zona)])),                                                                  \
        RIGA(p "valoriMensili/mese[mese]/HVE", "H_ve_adj[zone] (W/K), 4 decimals", D4(c.risultati.Involucro().H_ve_adj[std::size_t(i.zona)])), \
        RIGA(p "valoriMensili/mese[mese]/extraFlusso", "bilancio_zone." #s ".extra_flusso (MJ) in kWh, 2 decimals",   \
             KWh(Mese(B(c).s.extra_flusso, i.zona, i.mese))),                                                          \
        RIGA(p "valoriMensili/mese[mese]/trasmissione", "bilancio_zone." #s ".trasmissione (MJ) in kWh, 2 decimals",  \
             KWh(Mese(B(c).s.trasmissione, i.zona, i.mese))),                                                          \
        RIGA(p "valoriMensili/mese[mese]/ventilazione", "bilancio_zone." #s ".ventilazione (MJ) in kWh, 2 decimals",  \
             KWh(Mese(B(c).s.ventilazione, i.zona, i.mese))),                                                          \
        RIGA(p "valoriMensili/mese[mese]/apportiSolari", "bilancio_zone." #s ".apporti_solari (MJ) in kWh, 2 decimals", \
             KWh(Mese(B(c).s.apporti_solari, i.zona, i.mese))),                                                        \
        RIGA(p "valoriMensili/mese[mese]/apportiInterni", "bilancio_zone." #s ".apporti_interni (MJ) in kWh, 2 decimals", \
             KWh(Mese(B(c).s.apporti_interni, i.zona, i.mese))),                                                       \
        RIGA(p "valoriMensili/mese[mese]/apportiInterniLatenti", "0: UNI/TS 11300 computes no latent loads",          \
             QStringLiteral("0")),                                                                                    \
        RIGA(p "valoriMensili/mese[mese]/fabbisogno", "bilancio_zone." #s ".fabbisogno (MJ) in kWh, 2 decimals",      \
             KWh(Mese(B(c).s.fabbisogno, i.zona, i.mese))),                                                            \
        RIGA(p "valoriAnnuali/HTR", "H_tr_adj_tot[zone] (W/K), 4 decimals", D4(c.risultati.Involucro().H_tr_adj_tot[std::size_t(i.zona)])),   \
        RIGA(p "valoriAnnuali/HVE", "H_ve_adj[zone] (W/K), 4 decimals", D4(c.risultati.Involucro().H_ve_adj[std::size_t(i.zona)])),           \
        RIGA(p "valoriAnnuali/extraFlusso", "the record's year, kWh, 2 decimals", KWh(Mese(B(c).s.extra_flusso, i.zona, 0))), \
        RIGA(p "valoriAnnuali/trasmissione", "the record's year, kWh, 2 decimals", KWh(Mese(B(c).s.trasmissione, i.zona, 0))), \
        RIGA(p "valoriAnnuali/ventilazione", "the record's year, kWh, 2 decimals", KWh(Mese(B(c).s.ventilazione, i.zona, 0))), \
        RIGA(p "valoriAnnuali/apportiSolari", "the record's year, kWh, 2 decimals", KWh(Mese(B(c).s.apporti_solari, i.zona, 0))), \
        RIGA(p "valoriAnnuali/apportiInterni", "the record's year, kWh, 2 decimals", KWh(Mese(B(c).s.apporti_interni, i.zona, 0))), \
        RIGA(p "valoriAnnuali/apportiInterniLatenti", "0: UNI/TS 11300 computes no latent loads", QStringLiteral("0")), \
        RIGA(p "valoriAnnuali/fabbisogno", "the record's year, kWh, 2 decimals", KWh(Mese(B(c).s.fabbisogno, i.zona, 0)))

// A subsystem's balance as the zone's balance `s` holds it: what it delivers, takes and loses, month by
// month then the year.
#define SOTTOSISTEMA(p, s)                                                                                            \
    RIGA(p "valoriMensili/mese[mese]/fabbisogno", "bilancio_zone." #s ".uscita (MJ) in kWh, 2 decimals",              \
         KWh(Mese(B(c).s.uscita, i.zona, i.mese))),                                                                    \
        RIGA(p "valoriMensili/mese[mese]/energiaInIngresso", "bilancio_zone." #s ".ingresso (MJ) in kWh, 2 decimals", \
             KWh(Mese(B(c).s.ingresso, i.zona, i.mese))),                                                              \
        RIGA(p "valoriMensili/mese[mese]/perdite", "bilancio_zone." #s ".perdite (MJ) in kWh, 2 decimals",            \
             KWh(Mese(B(c).s.perdite, i.zona, i.mese))),                                                               \
        RIGA(p "valoriMensili/mese[mese]/energiaElettrica", "0: the emitters' electricity is the plant's auxiliaries", \
             QStringLiteral("0")),                                                                                    \
        RIGA(p "valoriMensili/mese[mese]/efficienza", "bilancio_zone." #s ".rendimento, 4 decimals",                   \
             D4(Mese(B(c).s.rendimento, i.zona, i.mese))),                                                             \
        RIGA(p "valoriAnnuali/fabbisogno", "the record's year, kWh, 2 decimals", KWh(Mese(B(c).s.uscita, i.zona, 0))),  \
        RIGA(p "valoriAnnuali/energiaInIngresso", "the record's year, kWh, 2 decimals", KWh(Mese(B(c).s.ingresso, i.zona, 0))), \
        RIGA(p "valoriAnnuali/perdite", "the record's year, kWh, 2 decimals", KWh(Mese(B(c).s.perdite, i.zona, 0))),   \
        RIGA(p "valoriAnnuali/energiaElettrica", "0: the emitters' electricity is the plant's auxiliaries",           \
             QStringLiteral("0")),                                                                                    \
        RIGA(p "valoriAnnuali/efficienza", "the record's year: output / input, 4 decimals",                           \
             D4(Mese(B(c).s.rendimento, i.zona, 0)))

// The lighting zones the calculation computed: the thermal zones with a lighting plant, or the
// autonomous lighting zones ("L" and their slot) when those are the ones computed.
#define LUCE(p)                                                                                                       \
    IDENTITA_ZONA(p "zonaL[zonaLuce]/"),                                                                              \
        RIGA(p "zonaL[zonaLuce]/tipoLampada", "empty: the project holds no lamp kind", QString()),                   \
        RIGA(p "zonaL[zonaLuce]/lux", "lx_illuminazione, whole lux", FormattaNumeroXML(std::max(Zona(i).lx_illuminazione, 0.0f), 0)), \
        RIGA(p "zonaL[zonaLuce]/fabbisogno",                                                                          \
             "bilancio_zone.illuminazione's year (MJ) in kWh, 2 decimals", KWh(Mese(B(c).illuminazione, i.zona, 0))), \
        RIGA(p "zonaL[zonaLuceAutonoma]/identificativo/id", "L and the lighting zone's slot",                        \
             QStringLiteral("L%1").arg(i.ambiente)),                                                                  \
        RIGA(p "zonaL[zonaLuceAutonoma]/identificativo/descrizione", "descrizione, trimmed, or Zona di illuminazione n", \
             LuceAutonoma(i).descrizione.trimmed().isEmpty() ? QStringLiteral("Zona di illuminazione %1").arg(i.ambiente) \
                                                             : LuceAutonoma(i).descrizione.trimmed()),                \
        RIGA(p "zonaL[zonaLuceAutonoma]/tipoLampada", "empty: the project holds no lamp kind", QString()),           \
        RIGA(p "zonaL[zonaLuceAutonoma]/lux", "lx_illuminazione, whole lux",                                          \
             FormattaNumeroXML(std::max(LuceAutonoma(i).lx_illuminazione, 0.0f), 0)),                                  \
        RIGA(p "zonaL[zonaLuceAutonoma]/fabbisogno",                                                                  \
             "bilancio_zone.illuminazione's year (MJ) in kWh, 2 decimals", KWh(Mese(B(c).illuminazione, i.ambiente, 0)))

constexpr FonteDatoCalcolo FontiZone[] = {
    TESTA_ZONA(H),
    RIGA(H "emissione[seEmissione]/tipoEmettitore",
         "tipo_terminale_erogazione by tipo_altezza_interna's list (see CodiceEmettitore); the block left out when "
         "no terminal or no power is given, or the plant is simulated",
         Testo(CodiceEmettitore(Zona(i)))),
    RIGA(H "emissione[seEmissione]/potenzaTermica", "potenza_totale_pannelli_radianti (kW), 2 decimals",
         D2(Zona(i).potenza_totale_pannelli_radianti)),
    RIGA(H "emissione[seEmissione]/potenzaElettrica", "potenza_ausiliari_pannelli_radianti (W) / 1000, kW, 4 decimals",
         D4(Zona(i).potenza_ausiliari_pannelli_radianti / 1000)),
    RIGA(H "regolazione[seRegolazione]/tipoRegolazione",
         "RegolazioneTipo11300 + 1 (climatic 1, zone 2, room 3, zone + climatic 4, room + climatic 5); the block "
         "left out when none is chosen or the plant is simulated",
         Testo(Scelte(i).RegolazioneTipo11300 + 1)),
    RIGA(H "regolazione[seRegolazione]/caratteristiche",
         "RegolazioneCaratteristiche11300 (on-off 0, band 2 °C 1, 1 °C 2, 0.5 °C 3, PI/PID 4); 0 for climatic only "
         "or none chosen",
         Testo(Scelte(i).RegolazioneTipo11300 == 0 ? 0 : std::clamp(Scelte(i).RegolazioneCaratteristiche11300, 0, 4))),
    INVOLUCRO(HI, riscaldamento),
    SOTTOSISTEMA(HE, emissione_H),
    SOTTOSISTEMA(HR, regolazione_H),

    TESTA_ZONA(K),
    RIGA(K "emissione/tipoEmettitore",
         "ComboTipologiaTerminali: 0 -> 0, 1 -> 6, 2 -> 1, 3 -> 8, 4 -> 4, 5 -> 5 (none chosen: 0)",
         EmettitoreFreddo(Freddo(i).ComboTipologiaTerminali)),
    RIGA(K "emissione/potenzaTermica", "PotenzaMacchinaFrigorifera (kW), 2 decimals",
         D2(Freddo(i).PotenzaMacchinaFrigorifera)),
    RIGA(K "emissione/potenzaElettrica", "0: the project holds no electric power of the terminals", QStringLiteral("0")),
    RIGA(K "regolazione/tipoRegolazione",
         "ComboTipologiaRegolazione: centralised 1, zone 2, single room 3 (none chosen: 0 manual)",
         RegolazioneFreddo(Freddo(i).ComboTipologiaRegolazione)),
    RIGA(K "regolazione/caratteristiche",
         "ComboTipologiaRegolazione: ON-OFF 0, modulating 5, band 2 °C 1, band 1 °C 2 (none chosen: 0)",
         CaratteristicheFreddo(Freddo(i).ComboTipologiaRegolazione)),
    INVOLUCRO(KI, raffrescamento),
    SOTTOSISTEMA(KE, emissione_C),
    SOTTOSISTEMA(KR, regolazione_C),
    IDENTITA_ZONA(W),
    RIGA(W "fabbisognoGiornaliero", "bilancio_zone.acs_litri_giorno: the zone's share (QuoteAcquaCaldaZone: its dwellings' standard volume where the building's is the standard's, else its litri_giorno_acs, else its superfice_utile) of VolumeAcquaCaldaCalcolo() (l/day), 2 decimals",
         D2(B(c).acs_litri_giorno[std::size_t(i.zona)])),
    RIGA(W "temperaturaErogazione", "Progetto_TempErog (°C), 2 decimals", D2(c.progetto.Progetto_TempErog)),
    RIGA(W "temperaturaRete", "Progetto_TempRete (°C), 2 decimals", D2(c.progetto.Progetto_TempRete)),
    RIGA(W "fabbisogno/valoriMensili/valore[mese]", "bilancio_zone.acs: the zone's share of Qh_W_Mese (MJ) in kWh, 2 decimals",
         KWh(Mese(B(c).acs, i.zona, i.mese))),
    RIGA(W "fabbisogno/valoreAnnuale", "the record's year (MJ) in kWh, 2 decimals", KWh(Mese(B(c).acs, i.zona, 0))),
    IDENTITA_ZONA(V),
    RIGA(V "meccanica", "true when the zone takes a mechanical flow (PortataMeccanicaZona > 0)",
         c.risultati.Servizi().uta.PortataMeccanicaZona[std::size_t(i.zona)] > 0 ? QStringLiteral("true") : QStringLiteral("false")),
    RIGA(V "portataAriaImmissione", "PortataMeccanicaZona (m³/h), 2 decimals", D2(c.risultati.Servizi().uta.PortataMeccanicaZona[std::size_t(i.zona)])),
    RIGA(V "temperaturaImmissione/valore[mese]",
         "temperatura_interna: the unit's coil brings the air from the recovery outlet to the room, 2 decimals",
         D2(Zona(i).temperatura_interna)),
    RIGA(V "portataAriaEstrazione", "PortataMeccanicaZona (m³/h; the unit's flow is balanced), 2 decimals",
         D2(c.risultati.Servizi().uta.PortataMeccanicaZona[std::size_t(i.zona)])),
    RIGA(V "facciateEsposte",
         "ventilazione_meccanica_schermatura: the one-facade rows (even) 0, the several-facade rows (odd) 1",
         Testo(Zona(i).ventilazione.ventilazione_meccanica_schermatura % 2 == 1 ? 1 : 0)),
    RIGA(V "permeabilitaInvolucro", "ventilazione_meccanica_permeabilita: low 0, medium 1, high 2",
         Testo(std::clamp(Zona(i).ventilazione.ventilazione_meccanica_permeabilita, 0, 2))),
    RIGA(V "n50", "RicambiN50Zona (1/h), 2 decimals", D2(c.risultati.Servizi().uta.RicambiN50Zona[std::size_t(i.zona)])),
    RIGA(V "fabbisogno/valoriMensili/valore[mese]",
         "bilancio_zone.ventilazione: the fans' electricity by the zone's share of the unit's air (MJ) in kWh, 2 decimals",
         KWh(Mese(B(c).ventilazione, i.zona, i.mese))),
    RIGA(V "fabbisogno/valoreAnnuale", "the record's year (MJ) in kWh, 2 decimals", KWh(Mese(B(c).ventilazione, i.zona, 0))),
    LUCE("zone/zoneLighting[seAltreRegioni]/"),
    LUCE("zone/zoneLithing[seEmiliaRomagna]/"),

    RIGA(U "identificativo/id", "U and the unheated zone's slot", QStringLiteral("U%1").arg(i.ambiente)),
    RIGA(U "identificativo/descrizione", "Note, trimmed, or Zona non riscaldata n",
         NonRiscaldata(i).Note.trimmed().isEmpty() ? QStringLiteral("Zona non riscaldata %1").arg(i.ambiente)
                                                   : NonRiscaldata(i).Note.trimmed()),
    RIGA(U "serra", "false: the project has no sunspaces", QStringLiteral("false")),
    RIGA(U "btr", "bilancio_zone.non_riscaldate.btr: BtrU computed (tipo_calcolo 0), else Btrx, 4 decimals",
         D4(BU(c).btr[std::size_t(i.ambiente)])),
    RIGA(U "fonteBtr", "tipo_calcolo 0 -> 1 (computed), else 0 (table)",
         NonRiscaldata(i).tipo_calcolo == 0 ? QStringLiteral("1") : QStringLiteral("0")),
    RIGA(U "valoriMensili/mese[mese]/temperatura",
         "bilancio_zone.non_riscaldate.temperatura: theta_i of its thermal zone - btr x (theta_i - theta_e), 2 decimals",
         D2(MeseNR(BU(c).temperatura, i.ambiente, i.mese))),
    RIGA(U "valoriMensili/mese[mese]/apportiSolari",
         "bilancio_zone.non_riscaldate.apporti_solari: Q_sol_znr over the plant's heating days (MJ) in kWh, 2 decimals",
         KWh(MeseNR(BU(c).apporti_solari, i.ambiente, i.mese))),
    RIGA(U "valoriMensili/mese[mese]/extraFlusso",
         "bilancio_zone.non_riscaldate.extra_flusso: Phi_r_znr over the plant's heating days (MJ) in kWh, 2 decimals",
         KWh(MeseNR(BU(c).extra_flusso, i.ambiente, i.mese))),
    RIGA(U "valoriMensili/mese[mese]/apportiInterniSensibili", "0: the project holds no gains of unheated spaces",
         QStringLiteral("0")),
    RIGA(U "valoreAnnuale/extraFlusso", "the record's year (MJ) in kWh, 2 decimals", KWh(MeseNR(BU(c).extra_flusso, i.ambiente, 0))),
    RIGA(U "valoreAnnuale/apportiSolari", "the record's year (MJ) in kWh, 2 decimals",
         KWh(MeseNR(BU(c).apporti_solari, i.ambiente, 0))),
    RIGA(U "valoreAnnuale/apportiInterniSensibili", "0: the project holds no gains of unheated spaces",
         QStringLiteral("0")),
    RIGA(A "identificativo/id", "T and the constant-temperature zone's slot", QStringLiteral("T%1").arg(i.ambiente)),
    RIGA(A "identificativo/descrizione", "Note, trimmed, or Zona a temperatura costante n",
         ZoneATemperaturaCostante[std::size_t(i.ambiente)].Note.trimmed().isEmpty()
             ? QStringLiteral("Zona a temperatura costante %1").arg(i.ambiente)
             : ZoneATemperaturaCostante[std::size_t(i.ambiente)].Note.trimmed()),
    RIGA(A "classificazioneDPR412", "the project's categoria (the space holds none of its own)",
         Testo(RicavaIndiceCategoriaDPR412(c.progetto.categoria))),
    RIGA(A "temperature/estiva", "temperatura_interna, 2 decimals",
         D2(ZoneATemperaturaCostante[std::size_t(i.ambiente)].temperatura_interna)),
    RIGA(A "temperature/invernale", "temperatura_interna, 2 decimals",
         D2(ZoneATemperaturaCostante[std::size_t(i.ambiente)].temperatura_interna)),
};

#undef TESTA_ZONA
#undef IDENTITA_ZONA
#undef LUCE
#undef INVOLUCRO
#undef SOTTOSISTEMA
#undef H
#undef HI
#undef HE
#undef HR
#undef K
#undef KI
#undef KE
#undef KR
#undef U
#undef W
#undef V
#undef A

} // namespace

std::span<const FonteDatoCalcolo> FontiZoneCalcolo() { return FontiZone; }
