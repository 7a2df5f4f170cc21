// Performance indices, legal checks of the building and its structures, renewable obligations, the checks
// after the calculation, and the equipment queries.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/calcolo.h"
#include "engine/calcolo_terreno.h"
#include "engine/freddo_pdc.h"
#include "engine/impianto_comune.h"
#include "engine/indici_verifiche.h"
#include "engine/nomi_risultati.h"
#include "engine/parametri_riferimento.h"
#include "engine/regole_legge.h"
#include "engine/riferimento.h"
#include "engine/slot_in_uso.h"
#include "engine/stato_calcolo.h"
#include "engine/valutazione_intervento.h"
#include "engine/verifiche_componenti.h"
#include "model/abitazioni.h"
#include "model/aree_solari.h"
#include "model/calcoli.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include <QDate>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <utility>
#include <functional>
#include <vector>
#include <optional>

namespace {

bool Usato(const QString &usato) { return SlotUsato(usato); }

// A short code (an exposure) without the blanks trimmed() drops at either end, and whether it is the
// one or two letters given: read in place, since the walks over every structure ask it at each
// building run.
QStringView Rifilato(const QString &testo)
{
    const QChar *a = testo.constData(), *b = a + testo.size();
    while (a < b && a->isSpace())
        ++a;
    while (b > a && (b - 1)->isSpace())
        --b;
    return QStringView(a, b - a);
}

bool Codice(QStringView v, char prima, char seconda = 0)
{
    if (seconda == 0)
        return v.size() == 1 && v[0] == QLatin1Char(prima);
    return v.size() == 2 && v[0] == QLatin1Char(prima) && v[1] == QLatin1Char(seconda);
}

const StrutturaEdiliziaTipo *TipoStruttura(const StrutturaEdilizia &s)
{
    if (s.struttura_tipo < 1 || s.struttura_tipo > MaxStruttureEdilizieTipo)
        return nullptr;
    return &StruttureEdilizieTipo[std::size_t(s.struttura_tipo)];
}

QString TipoDiStruttura(const StrutturaEdilizia &s)
{
    const StrutturaEdiliziaTipo *t = TipoStruttura(s);
    return t ? t->tipos.left(1) : QString();
}

// The first letter of a type's kind text (what left(1) compares), 0 for an empty one: read in place,
// since the walks over every structure ask it at each building run.
char16_t LetteraTipo(const StrutturaEdiliziaTipo &t)
{
    return t.tipos.isEmpty() ? u'\0' : t.tipos.front().unicode();
}

char16_t LetteraTipoDiStruttura(const StrutturaEdilizia &s)
{
    const StrutturaEdiliziaTipo *t = TipoStruttura(s);
    return t ? LetteraTipo(*t) : u'\0';
}

QString Generazione() { return DatiProgetto.tipog.left(1); }

} // namespace

// ---- Performance indices ------------------------------------------------------------------------

void CalcolaIndiciPrestazione()
{
    TracciaPasso("CalcolaIndiciPrestazione");
    float QH = 0, QC = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        QH += Q_H_edificio_tot_mese[m];
        QC += Q_C_edificio_mese[m];
    }
    const float area = DatiProgetto.area_pavi;
    if (area > 0) {
        EP_H_nd = QH / area / 3.6f;
        EP_C_nd = QC / area / 3.6f;
        EP_W_nd = Qh_W_tot / area / 3.6f;
    }
    // Need over non-renewable primary energy, each service's the same EP,nren the global index holds:
    // the on-site electricity a service uses lowers it month by month by what it covers, whether it
    // covers the month's need in part or whole. Where the service needs energy and the PV, the sun or
    // biomass covers all it takes, there is no quotient: the efficiency is unbounded, above any limit,
    // and its number stays 0 for the files that carry it.
    IndiciPrestazione &ip = Stato().indici_prestazione;
    const auto rapporto = [](float numeratore, float denominatore, bool &illimitata) {
        illimitata = numeratore > 0 && !(denominatore > 0);
        return denominatore > 0 ? numeratore / denominatore : 0.0f;
    };
    eta_2105_H = rapporto(QH, energia_primaria_nren[0].H, ip.eta_H_illimitata);
    eta_2105_C = rapporto(QC, energia_primaria_nren[0].C, ip.eta_C_illimitata);
    // An efficiency over non-renewable primary energy exceeds 1 wherever a heat pump or the sun
    // delivers more than the fossil and grid energy it takes, for hot water as for heating.
    eta_2105_W = rapporto(Qh_W_tot, energia_primaria_nren[0].W, ip.eta_W_illimitata);
}

bool EfficienzaIllimitata(ServizioEfficienza s)
{
    const IndiciPrestazione &ip = Stato().indici_prestazione;
    switch (s) {
    case ServizioEfficienza::Riscaldamento: return ip.eta_H_illimitata;
    case ServizioEfficienza::Raffrescamento: return ip.eta_C_illimitata;
    case ServizioEfficienza::AcquaCalda: return ip.eta_W_illimitata;
    }
    return false;
}

float EfficienzaPerVerifica(ServizioEfficienza s)
{
    if (EfficienzaIllimitata(s))
        return std::numeric_limits<float>::infinity();
    switch (s) {
    case ServizioEfficienza::Riscaldamento: return eta_2105_H;
    case ServizioEfficienza::Raffrescamento: return eta_2105_C;
    case ServizioEfficienza::AcquaCalda: return eta_2105_W;
    }
    return 0;
}

bool EfficienzaVerificata(ServizioEfficienza s, float limite) { return EfficienzaPerVerifica(s) >= limite; }

bool SostituzioneGeneratoreDueVie(int ambito2015) { return ambito2015 == 9 || ambito2015 == 10; }

SostituzioneGeneratore EsitoSostituzioneGeneratore()
{
    const TipoDatiProgetto &d = DatiProgetto;
    const QString tipog = d.tipog.trimmed();
    SostituzioneGeneratore e;
    e.generatore = tipog == QLatin1String("C")   ? d.RendUtile100 >= eta100
                   : tipog == QLatin1String("P") ? d.COP >= COP_lim
                                                 : false;
    e.etaH = EfficienzaVerificata(ServizioEfficienza::Riscaldamento, LimiteEfficienza(ServizioEfficienza::Riscaldamento));
    e.verifica = e.generatore || e.etaH;
    return e;
}

float LimiteEfficienza(ServizioEfficienza s)
{
    const RisultatiRiferimento &r = Stato().riferimento;
    const float infinito = std::numeric_limits<float>::infinity();
    switch (s) {
    case ServizioEfficienza::Riscaldamento: return r.eta_H_rif_illimitata ? infinito : r.eta_H_rif;
    case ServizioEfficienza::Raffrescamento: return r.eta_C_rif_illimitata ? infinito : r.eta_C_rif;
    case ServizioEfficienza::AcquaCalda: return r.eta_W_rif_illimitata ? infinito : r.eta_W_rif;
    }
    return 0;
}

float LimiteEfficienzaQuasiZero(ServizioEfficienza s)
{
    const RisultatiRiferimento &r = Stato().riferimento;
    const float infinito = std::numeric_limits<float>::infinity();
    switch (s) {
    case ServizioEfficienza::Riscaldamento: return r.eta_H_rif_qz_illimitata ? infinito : r.eta_H_rif_qz;
    case ServizioEfficienza::Raffrescamento: return r.eta_C_rif_qz_illimitata ? infinito : r.eta_C_rif_qz;
    case ServizioEfficienza::AcquaCalda: return r.eta_W_rif_qz_illimitata ? infinito : r.eta_W_rif_qz;
    }
    return 0;
}

QString TestoLimiteEfficienza(ServizioEfficienza s, QStringView formato)
{
    const float l = LimiteEfficienza(s);
    return std::isinf(l) ? QStringLiteral("illimitata") : Formato(l, formato);
}

QString TestoEfficienza(ServizioEfficienza s, QStringView formato)
{
    if (EfficienzaIllimitata(s))
        return QStringLiteral("illimitata");
    return Formato(EfficienzaPerVerifica(s), formato);
}

bool EspostaANord(const QString &esposizione)
{
    const QStringView e = Rifilato(esposizione);
    return Codice(e, 'N') || Codice(e, 'N', 'E') || Codice(e, 'N', 'O');
}

namespace {

// The site's July mean daily irradiation on a window's orientation, MJ/m²: the horizontal's for a
// horizontal window, the climate record's vertical column otherwise (S 3, SE-SO 4, E-O 5, NE-NO 6,
// N 7), as the solar gains read them; none for a window without orientation.
std::optional<float> IrradiazioneLuglioEsposizione(const TipoDatiClimatici &clima, const QString &esposizione)
{
    // Compared in place: asked of every window at each building run.
    const auto &luglio = clima.irraggiamenti[7];
    if (Codice(esposizione, 'O', 'Z'))
        return luglio[1] + luglio[2];
    const QStringView e = Rifilato(esposizione);
    if (Codice(e, 'S'))
        return luglio[3];
    if (Codice(e, 'S', 'E') || Codice(e, 'S', 'O'))
        return luglio[4];
    if (Codice(e, 'E') || Codice(e, 'O'))
        return luglio[5];
    if (Codice(e, 'N', 'E') || Codice(e, 'N', 'O'))
        return luglio[6];
    if (Codice(e, 'N'))
        return luglio[7];
    return std::nullopt;
}

} // namespace

// Rome's annual mean daily irradiation on the horizontal, MJ/m² a day: the reference of Fsol,est, fixed
// by the decree whatever the site and never read from the user's archive. UNI 10349-1:2016 gives Rome
// 6.30, 9.00, 13.30, 18.70, 21.50, 25.50, 27.70, 22.90, 17.10, 11.80, 7.10, 6.10 MJ/m² a day from
// January to December (as a worked report of that standard prints them, the standard being sold):
// 5701.6 MJ/m² a year, over 365 days 15.6208 MJ/m² a day (180.8 W/m² as a mean irradiance).
const float IrradiazioneMediaAnnuaRoma = 5701.6f / 365.0f;

float LimiteAreaSolareEstiva(const QString &categoria)
{
    // DM 26/06/2015 Allegato 1, Appendice A Tabella 11: 0.030 for category E.1 but collegi, conventi,
    // case di pena, caserme and E.1(3); 0.040 for every other building. A category not given takes the
    // stricter value.
    const QString c = QString(categoria).remove(QLatin1Char(' '));
    const bool residenza = c.isEmpty() || c == QLatin1String("E.1(1)") || c.startsWith(QLatin1String("E.1(1)esclusi")) ||
                           c.startsWith(QLatin1String("E.1(2)"));
    return residenza ? 0.030f : 0.040f;
}

void CalcolaAreaSolareEstiva()
{
    TracciaPasso("CalcolaAreaSolareEstiva");
    prestazione_estiva_lim = LimiteAreaSolareEstiva(DatiProgetto.categoria);
    prestazione_estiva = 0;
    A_sol_est = 0;
    Yie = 0;
    Yie_applicabile = 0;

    const TipoDatiClimatici &clima = DatiProgetto.DatiClimatici;
    // The orientations whose July irradiation the site's climate data lack.
    QStringList senzaIrradiazione;
    for (const RaccoltaSlotInUso raccolta; const int i : SlotUsatiCalcolo().strutture) {
        StrutturaEdilizia &s = StruttureEdilizie[std::size_t(i)];
        if (LetteraTipoDiStruttura(s) == u'V') {
            // The July equivalent area holds g already; Fc takes the place of the shading it held.
            const float x = s.Fc;
            CalcolaAreaSolareVetrata(i);
            // DM 26/06/2015 App. A: Fsol,est is the July irradiance of the site on the window's
            // orientation over Rome's annual mean irradiance on the horizontal.
            const std::optional<float> luglio = IrradiazioneLuglioEsposizione(clima, s.esposizione);
            const float F = FattoreSchermatureMobiliLuglio;
            if (luglio && !(*luglio > 0) && s.aree_equivalenti_Mese[7] > 0) {
                // A window in the sun at a site without its July figure: no factor can be formed.
                const QString e = s.esposizione.trimmed();
                if (!senzaIrradiazione.contains(e))
                    senzaIrradiazione << e;
                continue;
            }
            const float Fsol = luglio ? *luglio / IrradiazioneMediaAnnuaRoma : 0.0f;
            if (F > 0)
                A_sol_est += Fsol * s.aree_equivalenti_Mese[7] / F * x;
        } else if (LetteraTipoDiStruttura(s) == u'O' && !EspostaANord(s.esposizione)) {
            // The check applies to each opaque structure not facing N, NE or NW that has a value: the
            // largest is reported, so that one failing structure fails the building.
            const float y = s.trasmittanza_periodica;
            if (y != 0 && (Yie_applicabile == 0 || y > Yie)) {
                Yie = y;
                Yie_applicabile = -1;
            }
        }
    }
    if (Yie_applicabile == 0)
        ElencoNote.Aggiungi(QStringLiteral(
            "La trasmittanza termica periodica Yie non è applicabile: nessuna struttura opaca in uso non esposta a N, "
            "NE o NO ne ha un valore"));
    // Over no floor area there is no ratio, nor without the site's July irradiation on a sunlit
    // window's orientation: the 0 stored is not a value that meets the limit.
    IndiciPrestazione &indici = Stato().indici_prestazione;
    indici.prestazione_estiva_senza_irradiazione = !senzaIrradiazione.isEmpty();
    if (indici.prestazione_estiva_senza_irradiazione) {
        A_sol_est = 0;
        ElencoNote.Aggiungi(QStringLiteral("L'area solare equivalente estiva Asol,est non è calcolabile: i dati climatici "
                                           "del sito non riportano l'irradiazione di luglio sull'esposizione %1")
                                .arg(senzaIrradiazione.join(QStringLiteral(", "))));
    }
    const bool calcolabile = DatiProgetto.area_pavi > 0 && !indici.prestazione_estiva_senza_irradiazione;
    indici.prestazione_estiva_non_calcolabile = !calcolabile;
    if (calcolabile)
        prestazione_estiva = A_sol_est / DatiProgetto.area_pavi;
}

bool AreaSolareEstivaCalcolabile() { return !Stato().indici_prestazione.prestazione_estiva_non_calcolabile; }

QString TestoAreaSolareEstivaNonCalcolabile()
{
    return Stato().indici_prestazione.prestazione_estiva_senza_irradiazione
               ? QStringLiteral("non calcolabile (irradiazione di luglio del sito mancante)")
               : QStringLiteral("non calcolabile (superficie utile nulla)");
}

bool H_primo_T_Calcolabile() { return !Stato().indici_prestazione.H_primo_T_non_calcolabile; }

namespace {

// DM 26/06/2015 Allegato 1, Appendice A Tabella 10 (titles requested from 1/10/2015): the limit of H'T
// by climatic zone A..F. Rows 1-3 by S/V for new buildings and first-level major renovations (§ 3.3),
// row 4 for second-level major renovations at any S/V (§ 4.2).
constexpr float LimitiH_primo_T[4][6] = {
    {0.58f, 0.58f, 0.55f, 0.53f, 0.50f, 0.48f},   // S/V >= 0.7
    {0.63f, 0.63f, 0.60f, 0.58f, 0.55f, 0.53f},   // 0.7 > S/V >= 0.4
    {0.80f, 0.80f, 0.80f, 0.80f, 0.75f, 0.70f},   // S/V < 0.4
    {0.73f, 0.73f, 0.70f, 0.68f, 0.65f, 0.62f},   // ristrutturazione importante di II livello
};

} // namespace

float LimiteH_primo_T(float ssuv, const QString &zona_climatica, int ambito2015)
{
    const int z = IndiceZonaClimatica(zona_climatica);
    if (z < 0 || ssuv < 0 || ssuv > 1000000.0f)
        return 0;
    const int riga = ambito2015 == 6 ? 3 : ssuv >= 0.7f ? 0 : ssuv >= 0.4f ? 1 : 2;
    return LimitiH_primo_T[riga][z];
}

void CalcolaCoefficienteScambioGlobale()
{
    TracciaPasso("CalcolaCoefficienteScambioGlobale");
    H_primo_T = 0;
    H_tr_adj = {};
    H_u_tot = {};
    // DM 26/06/2015: H'T = Htr,adj / Σ Ak over the components of the heated volume's envelope. The
    // area is that of the structures whose terms the shares hold (toward outside, the ground, unheated
    // and constant-temperature zones), never an unheated zone's own envelope nor an internal partition.
    float somma = 0;
    float A = 0;
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!ZonaTermicaInUso(z))
            continue;
        for (int k = 1; k <= ComponentiTrasmissione; ++k) {
            H_tr_adj[z][k] = H_D_primo_T[z][k] + H_g_primo_T[z][k] + H_a_primo_T[z][k];
            H_u_tot[z] += H_tr_adj[z][k];
        }
        somma += H_u_tot[z];
        A += A_primo_T[z];
    }
    // Over no dispersing area there is no H'T: the 0 stored is not a value that meets the limit.
    Stato().indici_prestazione.H_primo_T_non_calcolabile = !(A > 0);
    if (A > 0)
        H_primo_T = somma / A;
    H_primo_T_lim = LimiteH_primo_T(ssuv, DatiProgetto.DatiClimatici.zona_climatica, DatiProgetto.ambito2015);
}

// ---- Legal checks and legacy indices -------------------------------------------------------------

void CalcolaIndiciLegge()
{
    TracciaPasso("CalcolaIndiciLegge");
    const TipoDatiProgetto &d = DatiProgetto;
    ssuv = d.volume != 0 ? d.superficie / d.volume : 0.0f;
    EPi = EPi_lim = Ep_acs = Ep_acs_lim = 0;
    if (d.area_pavi > 0) {
        // EPi of the earlier scheme: the heating's primary energy per floor area, the same figure the
        // balance gives the heating (renewable and non-renewable alike, as the Lombardia export's eph).
        EPi = EPI_tot[0].H;
        // EPacs likewise: the hot water's primary energy per floor area as the balance gives it (its
        // carriers at their factors, the auxiliaries and a heat pump's ambient heat), not its bare fuel.
        Ep_acs = EPI_tot[0].W;
        EPiInv = Q_H_edificio_totale / d.area_pavi / 3.6f;
    }
    Qp_H_rip_tot = 0;
    Qp_W_rip_tot = 0;
    Qp_H_rip_Mese = {};
    Qp_W_rip = {};
    for (int m = 1; m <= MesiAnno; ++m) {
        Qp_H_rip_Mese[m] = energia_primaria_nren[m].Totale;
        Qp_H_rip_tot += Qp_H_rip_Mese[m];
        Qp_W_rip[m] = Qp_W_Mese[m];
        Qp_W_rip_tot += Qp_W_rip[m];
    }
    EPe = 0;
    if (d.area_pavi > 0)
        EPe = Q_C_edificio_totale / d.area_pavi / 3.6f;
    const QString zona = d.DatiClimatici.zona_climatica.trimmed();
    EPe_lim = zona == QLatin1String("A") || zona == QLatin1String("B") ? 40.0f : 30.0f;
    // The earlier scheme's global index: EPgl = EPi + EPacs (summer and lighting not counted there).
    EPgl = EPi + Ep_acs;
    ImpostaSoglieClassiLegge();
    // The checks' arrays are cleared by the next run's start, before any reader.
    if (!CorsaRiferimentoDellaCalcolo())
        VerificaTrasmittanzeStrutture();
}

void ImpostaSoglieClassiLegge()
{
    // Every calculation starts the heating thresholds from the user's settings, so that a degree-day
    // value outside the regional ranges classifies by those and not by whatever project came before.
    SoglieClassiRiscaldamento = ImpostazioniInUso().TabellaPrestazioneEnergetica1;
    SoglieClassiACS = {9, 9, 12, 18, 21, 24, 30, 30};
    const auto nazionale = [] {
        constexpr float fattori[8] = {0.25f, 0.5f, 0.75f, 1, 1.25f, 1.75f, 2.5f, 2.5f};
        for (std::size_t i = 0; i < 8; ++i)
            SoglieClassiRiscaldamento[i] = EPi_lim * fattori[i];
    };
    // The global scale adds the heating's and the hot water's; with no heating scale (no EPi limit
    // formed, or the settings' table left empty) there is no global scale either, and no class.
    const auto somma = [] {
        SoglieClassiGlobali = {};
        if (!(SoglieClassiRiscaldamento[6] > 0))
            return;
        for (std::size_t i = 0; i < 8; ++i)
            SoglieClassiGlobali[i] = SoglieClassiRiscaldamento[i] + SoglieClassiACS[i];
    };
    switch (ImpostazioniInUso().TipoTarga) {
    case 0:
        nazionale();
        somma();
        break;
    case 1: {
        const float gg = DatiProgetto.DatiClimatici.gradi_giorno;
        if (gg >= 0 && gg <= 3000)
            SoglieClassiRiscaldamento = {14, 29, 58, 87, 116, 145, 175, 175};
        else if (gg >= 3001 && gg <= 3900)
            SoglieClassiRiscaldamento = {20, 39, 78, 118, 157, 197, 236, 236};
        else if (gg >= 3901 && gg <= 9999)
            SoglieClassiRiscaldamento = {25, 49, 98, 148, 198, 248, 298, 298};
        somma();
        break;
    }
    case 2:
        nazionale();
        SoglieClassiGlobali = {27, 44, 82, 143, 201, 249, 300, 435};
        break;
    case 3:
        nazionale();
        SoglieClassiGlobali = {25, 40, 60, 90, 130, 170, 210, 210};
        break;
    default:
        break;
    }
}

ClasseStruttura ClassificaStruttura(const StrutturaEdilizia &s)
{
    ClasseStruttura c;
    if (s.adiacenza == AdiacenzaEsterno)
        c.verso = VersoStruttura::Esterno;
    else if (s.adiacenza > BaseCodiceZonaNonRiscaldata && s.adiacenza < AdiacenzaTerreno)
        c.verso = VersoStruttura::NonRiscaldato;
    else if (s.adiacenza == AdiacenzaTerreno)
        c.verso = VersoStruttura::Terreno;
    else if (s.adiacenza == AdiacenzaInterno)
        c.verso = VersoStruttura::Interno;
    else
        c.verso = VersoStruttura::TemperaturaCostante;
    const StrutturaEdiliziaTipo *t = TipoStruttura(s);
    if (!t)
        return c;
    const char16_t tipo = LetteraTipo(*t);
    if (tipo == u'V' || tipo == u'S') {
        c.elemento = ElementoInvolucro::Chiusura;
        return c;
    }
    if (tipo != u'O')
        return c;
    // The type's internal surface resistance tells the heat flow (UNI EN ISO 6946: 0.10 upward, 0.13
    // horizontal, 0.17 downward): upward through a roof or a ceiling under an attic, downward through
    // a floor over a portico or an unheated cellar, whatever exposure the structure was placed with.
    // Against the ground too (App. B Tab. 1: walls "verso l'esterno, gli ambienti non climatizzati o
    // contro terra"), whichever method gave its equivalent U; a type without its Rsi is a floor there,
    // unless the ground dialog's simplified method placed it as "Parete controterra".
    const float rsi = t->resistenza_termica_sup_interna;
    if (c.verso == VersoStruttura::Terreno && !(rsi > 0)) {
        c.elemento = s.terreno_metodo_calcolo == 1 && s.terreno_ambiente_confinante == 1 ? ElementoInvolucro::Parete
                                                                                         : ElementoInvolucro::Pavimento;
        return c;
    }
    if (rsi > 0 && rsi < 0.115f)
        c.elemento = ElementoInvolucro::Copertura;
    else if (rsi > 0.15f)
        c.elemento = ElementoInvolucro::Pavimento;
    else if (Codice(s.esposizione, 'O', 'Z'))
        c.elemento = c.verso == VersoStruttura::Esterno ? ElementoInvolucro::Copertura : ElementoInvolucro::Pavimento;
    else
        c.elemento = ElementoInvolucro::Parete;
    return c;
}

bool PontePerimetrale(const PonteTermicoTipo &t)
{
    // UNI EN ISO 14683's families by the code's letters: R roof to wall, C corners, GF ground floor to
    // wall are junctions of two structures; balconies (B), intermediate floors (IF), internal walls
    // (IW), pillars (P) and window reveals (W) lie within the structure.
    const QString codice = t.tipologia.trimmed().toUpper();
    QString famiglia;
    for (const QChar ch : codice) {
        if (!ch.isLetter())
            break;
        famiglia += ch;
    }
    return famiglia == QLatin1String("R") || famiglia == QLatin1String("C") || famiglia == QLatin1String("GF");
}

namespace {

struct LimitiStruttura {
    float legale = 0;
    float ecobonus = 0;
};

// The limits of a structure for a permit requested on `data`: before DM 26/06/2015 (1/10/2015) those
// of the settings, then the decree's Appendice B by its column of the date (Lombardia's own dates),
// each element by its table. `come` judges the structure as another element (a heated basement's
// walls, held by its floor).
// The tables of a date, looked up once for all the structures.
struct TabelleLimitiData {
    const LimitiRiqualificazione *appendiceB = nullptr;
    LimitiDetrazione detrazione;
};

TabelleLimitiData TabelleLimitiPerData(const QDate &data, bool lombardia)
{
    return {LimitiRiqualificazionePerData(data, lombardia), LimitiDetrazionePerData(data)};
}

LimitiStruttura LimitiPerStruttura(const StrutturaEdilizia &s, const QDate &data, int z, const TabelleLimitiData &tabelle,
                                   std::optional<ElementoInvolucro> come = std::nullopt)
{
    const ImpostazioniCalcolo &imp = ImpostazioniInUso();
    const LimitiRiqualificazione *appendiceB = tabelle.appendiceB;
    const ElementoInvolucro e = come ? *come : ClassificaStruttura(s).elemento;
    const auto legale = [&]() -> float {
        if (data.isValid() && data < InizioDM26062015) {
            const std::size_t k = std::size_t(z + 1);   // settings keep zones A..F in entries 1..6
            switch (e) {
            case ElementoInvolucro::Chiusura: return imp.TrasmTermChiusure[k];
            case ElementoInvolucro::Parete: return imp.TrasmTermStruVertOpache[k];
            case ElementoInvolucro::Copertura: return imp.TrasmTermStruOrizOpache[k];
            case ElementoInvolucro::Pavimento: return imp.TrasmTermStruOrizOpache2[k];
            case ElementoInvolucro::Nessuno: return 0;
            }
        }
        if (appendiceB) {
            const std::size_t k = std::size_t(z);
            switch (e) {
            case ElementoInvolucro::Chiusura: return appendiceB->chiusure_trasparenti[k];   // Tabella 4
            case ElementoInvolucro::Parete: return appendiceB->pareti[k];                   // Tabella 1
            case ElementoInvolucro::Copertura: return appendiceB->coperture[k];             // Tabella 2
            case ElementoInvolucro::Pavimento: return appendiceB->pavimenti[k];             // Tabella 3
            case ElementoInvolucro::Nessuno: return 0;
            }
        }
        return 0;
    };
    const std::size_t k = std::size_t(z);
    const LimitiDetrazione &detrazione = tabelle.detrazione;
    LimitiStruttura l;
    switch (e) {
    case ElementoInvolucro::Chiusura: l = {legale(), (*detrazione.chiusure_trasparenti)[k]}; break;
    case ElementoInvolucro::Parete: l = {legale(), (*detrazione.pareti)[k]}; break;
    case ElementoInvolucro::Copertura: l = {legale(), (*detrazione.coperture)[k]}; break;
    case ElementoInvolucro::Pavimento: l = {legale(), (*detrazione.pavimenti)[k]}; break;
    case ElementoInvolucro::Nessuno: break;
    }
    if (e == ElementoInvolucro::Parete || e == ElementoInvolucro::Copertura || e == ElementoInvolucro::Pavimento) {
        // DM 26/06/2015 Allegato 1 cap. 5, on Appendice B: an upgrade of the opaque envelope insulated from
        // the inside or in a cavity has the limits of Tabelle 1-4 "incrementati del 30%", whatever the
        // area involved.
        const StrutturaEdiliziaTipo *t = TipoStruttura(s);
        const int ambito = DatiProgetto.ambito2015;
        if (appendiceB && t && t->isolamento_interno != 0 &&
            (ambito == 6 || ambito == 7 || ambito == 10 || ambito == 11))
            l.legale *= 1.3f;
    }
    return l;
}

} // namespace

void VerificaTrasmittanzeStrutture()
{
    const QString zona = DatiProgetto.DatiClimatici.zona_climatica.trimmed();
    if (zona.isEmpty())
        return;
    trasmittanza_con_ponti = {};
    trasmittanza_limite = {};
    trasmittanza_limite_ecobonus = {};
    verifica_trasmittanza = {};
    verifica_ecobonus = {};
    const QDate data = DataRegoleLegge().data;
    const int z = IndiceZonaClimatica(zona);
    const bool lombardia = RegioneRegoleProgetto() == RegioneRegole::Lombardia;

    // DM 26/06/2015 App. B, note to Tabelle 1-3: the limits hold the bridges within the structure "e
    // di metà del ponte termico al perimetro". The bridges as the balance charges them: linear ones
    // by the structure that carries them (a junction with another structure by half), or the
    // structure's own percentage.
    const int metodo = DatiProgetto.metodo_pt;
    PerStruttura ponti{};
    if (metodo == 0) {
        // Whether a bridge type is a junction, read from its code once for the bridges that share it.
        std::vector<signed char> perimetrale(std::size_t(MaxPontiTermiciTipo) + 1, -1);
        for (const RaccoltaSlotInUso raccolta; const int p : SlotUsatiCalcolo().ponti) {
            const PonteTermico &pt = PontiTermici[std::size_t(p)];
            if (pt.struttura_edilizia < 1 || pt.struttura_edilizia > MaxStruttureEdilizie)
                continue;
            if (pt.ponte_tipo < 1 || pt.ponte_tipo > MaxPontiTermiciTipo)
                continue;
            const PonteTermicoTipo &tipo = PontiTermiciTipo[std::size_t(pt.ponte_tipo)];
            signed char &giunto = perimetrale[std::size_t(pt.ponte_tipo)];
            if (giunto < 0)
                giunto = PontePerimetrale(tipo) ? 1 : 0;
            const float quota = giunto ? 0.5f : 1.0f;
            ponti[std::size_t(pt.struttura_edilizia)] += quota * tipo.trasm_lin * pt.lunghezza;
        }
    }

    const TabelleLimitiData tabelle = TabelleLimitiPerData(data, lombardia);
    for (const RaccoltaSlotInUso raccolta; const int i : SlotUsatiCalcolo().strutture) {
        const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(i)];
        const StrutturaEdiliziaTipo *t = TipoStruttura(s);
        const float U = t ? t->trasmittanza : 0.0f;
        // A floor on the ground is judged by its equivalent U toward the ground, as any other with its
        // bridges; a heated basement's floor by its own part, its walls below ground apart.
        const PareteInterrato pareti = PareteInterratoRiscaldato(s);
        const float Ustruttura = pareti.valide                   ? float(pareti.Upavimento)
                                 : s.adiacenza == AdiacenzaTerreno ? s.trasm_pavi
                                                                   : U;
        const float percentuale = metodo == 1 && s.Fpt > 0 ? s.Fpt / 100 : 0.0f;
        if (s.superficie > 0)
            trasmittanza_con_ponti[i] = (s.superficie * Ustruttura * (1 + percentuale) + ponti[i]) / s.superficie;
        else if (s.adiacenza == AdiacenzaTerreno)
            trasmittanza_con_ponti[i] = s.trasm_pavi * (1 + percentuale);

        const char16_t tipo = LetteraTipoDiStruttura(s);
        if (z < 0 || (tipo != u'O' && tipo != u'V' && tipo != u'S'))
            continue;
        LimitiStruttura l = LimitiPerStruttura(s, data, z, tabelle);
        // A floor on the ground whose equivalent U was never computed has no verdict (its calculation
        // is refused), not the pass its bridges alone would give.
        if (s.adiacenza == AdiacenzaTerreno && tipo == u'O' && !(s.trasm_pavi > 0)) {
            trasmittanza_con_ponti[i] = 0;
            trasmittanza_limite[i] = l.legale;
            trasmittanza_limite_ecobonus[i] = l.ecobonus;
            continue;
        }
        // Toward an unheated zone the limit is shown divided by its reduction factor, and the verdict is
        // formed with the limit that is shown. The factor is the one the calculation used: the value
        // given, or the zone's own balance.
        if (s.adiacenza > BaseCodiceZonaNonRiscaldata && s.adiacenza < AdiacenzaTerreno) {
            const int n = s.adiacenza - BaseCodiceZonaNonRiscaldata;
            if (n <= MaxZoneNRCalcolo && BtrU[std::size_t(n)] > 0)
                l.legale /= BtrU[std::size_t(n)];
        }
        if (pareti.valide) {
            // Two components, each against its own table (App. B Tab. 3 the floor, Tab. 1 the walls
            // "contro terra"): the row shows the one nearer its limit, so a failing part is the one seen.
            const LimitiStruttura lp = LimitiPerStruttura(s, data, z, tabelle, ElementoInvolucro::Parete);
            if (lp.legale > 0 && l.legale > 0 && pareti.U / lp.legale > trasmittanza_con_ponti[i] / l.legale) {
                trasmittanza_con_ponti[i] = float(pareti.U);
                l = lp;
            }
        }
        if (s.adiacenza == AdiacenzaInterno && tipo == u'O') {
            verifica_trasmittanza[i] = U <= 0.8f ? -1 : 0;
        } else {
            verifica_trasmittanza[i] = trasmittanza_con_ponti[i] <= l.legale ? -1 : 0;
            verifica_ecobonus[i] = U <= l.ecobonus ? -1 : 0;
        }
        trasmittanza_limite[i] = l.legale;
        trasmittanza_limite_ecobonus[i] = l.ecobonus;
    }
}

// ---- Renewable-energy obligations ----------------------------------------------------------------

void CalcolaObblighiRinnovabili()
{
    TracciaPasso("CalcolaObblighiRinnovabili");
    const TipoDatiProgetto &d = DatiProgetto;
    rinno_perc_acs = 0;
    rinno_perc_tot = 0;
    rinno_perc_clima = 0;
    rinno_P_installata_lim = 0;
    rinno_P_installata = d.rinnovabili_fotovoltaico == 1 ? d.rinnovabili_fv_Kpv * d.rinnovabili_fv_sup_tot : 0.0f;
    rinno_S_pianta = SuperficieInPianta();
    // The rules of the permit request's date, else of the calculation's, by the kind of works.
    const ObblighiRinnovabili o = ObblighiRinnovabiliProgetto(rinno_S_pianta);
    rinno_P_installata_lim = o.potenza;
    // D.Lgs. 28/2011 All. 3: a building whose heating and hot water all come from a district network
    // is not asked the shares (the power still is).
    rinno_quote_non_applicabili = EsoneroTeleriscaldamento(DataRegoleLegge().data) && ReteCopreInteroFabbisognoCalore();
    rinno_perc_acs_lim = rinno_quote_non_applicabili ? 0 : o.acs;
    rinno_perc_tot_lim = rinno_quote_non_applicabili ? 0 : o.totale;
    rinno_perc_clima_lim = rinno_quote_non_applicabili ? 0 : o.climatizzazione;
    rinno_perc_acs = QuotaRinnovabileServizi(QuotaRinnovabile::Acs);
    rinno_perc_tot = QuotaRinnovabileServizi(QuotaRinnovabile::Totale);
    rinno_perc_clima = QuotaRinnovabileServizi(QuotaRinnovabile::Climatizzazione);
}

namespace {

// The renewable and the whole primary energy of the services a share covers, the year's.
struct ParteRinnovabile {
    float ren = 0, tot = 0;
};
ParteRinnovabile ParteRinnovabileServizi(QuotaRinnovabile q)
{
    // The renewable energy that meets the shares: under D.Lgs. 28/2011 All. 3 not the on-site PV's
    // electricity, whatever service it feeds. The indices' EP,ren and QR keep it.
    const ValoriServizi &ren = FotovoltaicoEsclusoDalleQuote(DataRegoleLegge().data)
                                   ? energia_primaria_ren_senza_fotovoltaico[0]
                                   : ripartizioni_energia_primaria_ren[0];
    const ValoriServizi &tot = ripartizioni_energia_primaria_tot[0];
    const bool H = q == QuotaRinnovabile::Totale || q == QuotaRinnovabile::Climatizzazione ||
                   q == QuotaRinnovabile::Riscaldamento || q == QuotaRinnovabile::RiscaldamentoAcs;
    const bool C = q == QuotaRinnovabile::Totale || q == QuotaRinnovabile::Climatizzazione || q == QuotaRinnovabile::Raffrescamento;
    const bool W = q == QuotaRinnovabile::Totale || q == QuotaRinnovabile::Acs || q == QuotaRinnovabile::RiscaldamentoAcs;
    ParteRinnovabile p;
    for (const auto &[servizio, conta] : {std::pair{&ValoriServizi::H, H}, std::pair{&ValoriServizi::C, C},
                                          std::pair{&ValoriServizi::W, W}})
        if (conta) {
            p.ren += ren.*servizio;
            p.tot += tot.*servizio;
        }
    return p;
}

} // namespace

float QuotaRinnovabileServizi(QuotaRinnovabile q)
{
    const ParteRinnovabile p = ParteRinnovabileServizi(q);
    return p.tot > 0 ? p.ren / p.tot : 0.0f;
}

float QuotaPerVerifica(QuotaRinnovabile q)
{
    // A share of services that take no energy at all has nothing to cover: the obligation is met.
    if (!(ParteRinnovabileServizi(q).tot > 0))
        return std::numeric_limits<float>::infinity();
    switch (q) {
    case QuotaRinnovabile::Acs: return rinno_perc_acs;
    case QuotaRinnovabile::Totale: return rinno_perc_tot;
    case QuotaRinnovabile::Climatizzazione: return rinno_perc_clima;
    default: return QuotaRinnovabileServizi(q);
    }
}

// ---- Queries for documents and exports -----------------------------------------------------------

bool VerificaIlluminazioneAutonoma()
{
    if (DatiProgetto.numero_zone_illuminazione == 0)
        return false;
    for (int n = 1; n <= MaxZoneIlluminazione; ++n) {
        const ZonaIlluminazione &z = ZoneIlluminazione[std::size_t(n)];
        if (Usato(z.usato) && z.impianto_installato_illuminazione == 1)
            return true;
    }
    return false;
}

float CalcolaPotenzaIlluminazione()
{
    float potenza = 0;
    if (DatiProgetto.numero_zone_illuminazione != 0) {
        for (int n = 1; n <= MaxZoneIlluminazione; ++n)
            if (Usato(ZoneIlluminazione[std::size_t(n)].usato))
                potenza += ZoneIlluminazione[std::size_t(n)].potenza_elettrica_illuminazione;
    } else {
        for (int n = 1; n <= MaxZoneTermiche; ++n)
            if (Usato(ZoneTermiche[std::size_t(n)].usato))
                potenza += ZoneTermiche[std::size_t(n)].potenza_elettrica_illuminazione;
    }
    return potenza;
}

// ---- Post-calculation checks ---------------------------------------------------------------------

namespace {

void Nota(const QString &testo, bool bloccante = false)
{
    ElencoNote.Aggiungi(testo);
    if (bloccante)
        CalcoloNonValido = -1;
}

float Arrotondato(float v) { return ArrotondaPari(v, 1); }

bool MeseInteroRiscaldamento(int m) { return GGme[m] == GGme_acs[m]; }

template <class Condizione> bool QualcheMese(Condizione c)
{
    for (int m = 1; m <= MesiAnno; ++m)
        if (c(m))
            return true;
    return false;
}

template <class Condizione> bool OgniMese(Condizione c)
{
    for (int m = 1; m <= MesiAnno; ++m)
        if (!c(m))
            return false;
    return true;
}

template <class Condizione> bool QualcheZona(Condizione c)
{
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        if (ZonaTermicaInUso(z) && c(z))
            return true;
    return false;
}

QString N(int n) { return QString::number(n); }

// Where a heat pump works far outside the source temperatures of its declared performance.
void VerificaPrestazioniDichiaratePDC()
{
    for (PompaCaloreBin pompa : {PompaCaloreBin::Riscaldamento, PompaCaloreBin::ACSRiscaldamento, PompaCaloreBin::ACS}) {
        const QString avviso = AvvisoPDCFuoriDatiDichiarati(pompa);
        if (!avviso.isEmpty())
            Nota(avviso);
    }
}

void VerificaPompaCalore()
{
    const TipoDatiProgetto &d = DatiProgetto;
    const DatiPompaCalore &pdc = d.dati11300.pompa_calore;
    const QString tipog = Generazione();
    float Tmax = 0;
    for (int i = 1; i <= 6; ++i)
        Tmax = std::max(Tmax, pdc.temperaturePozzoCaldo[std::size_t(i)]);
    if (tipog == QLatin1String("P")) {
        if (QualcheMese([](int m) { return Arrotondato(Q_PDC_integrazione[m]) > 0; }))
            Nota(QStringLiteral("Occorre integrare la PDC con un altro sottosistema di generazione"));
        if (pdc.TlimDisACS > Tmax)
            Nota(QStringLiteral("La temperatura limite di disatt. ACS Theta W,off per la PDC non può essere superiore "
                                "alla massima temperatura di pozzo caldo"));
        if (pdc.TempProgettoMandata > Tmax)
            Nota(QStringLiteral("La temperatura di progetto di mandata [°C] per la PDC non può essere superiore alla "
                                "massima temperatura di pozzo caldo"));
        if (pdc.TlimSorgFredda > -2)
            Nota(QStringLiteral("La temperatura di cut off minima supera -2°C. Si suggerisce di verificare il dato "
                                "sulla base delle caratteristiche della pompa di calore."));
        if (QualcheMese([](int m) { return Arrotondato(energia_estratta_PDC[m]) < 0; }))
            Nota(QStringLiteral("L'energia estratta dalla PDC non può essere negativa"));
    }
    if (d.acqua_calda_tipo_apparecchio == 11 &&
        QualcheMese([](int m) { return Arrotondato(Q_PDC_ACS_integrazione[m] - Q_sol_out[m]) > 0; }))
        Nota(QStringLiteral("Occorre integrare la PDC ACS con un altro sottosistema di generazione"));
    if (tipog == QLatin1String("T") || tipog == QLatin1String("P")) {
        if (DatiPDCInsufficienti != 0)
            Nota(QStringLiteral("I dati relativi alle prestazioni in condizioni di riferimento della PDC non sono "
                                "sufficienti per il calcolo secondo le UNI/TS 11300 3-4"));
        // Without its kind the heat pump is not rated at all: no result stands for it.
        if (d.dati11300.ComboTipologiaSistema < 0)
            Nota(QStringLiteral("Non è stata indicata la tipologia della pompa di calore. Il calcolo non può essere "
                                "effettuato"),
                 true);
    }
    VerificaPrestazioniDichiaratePDC();
}

void VerificaDatiEdificio()
{
    const TipoDatiProgetto &d = DatiProgetto;
    if (d.volume <= 0)
        Nota(QStringLiteral("Il volume lordo riscaldato dell'edificio non può essere nullo"), true);
    if (d.superficie <= 0)
        Nota(QStringLiteral("La superficie che racchiude il volume lordo riscaldato dell'edificio non può essere nulla"),
             true);
    if (d.categoria.trimmed().isEmpty())
        Nota(QStringLiteral("Categoria dell'edificio non definita"), true);
    else if (CategoriaDellElenco(d.categoria).isEmpty() && !CategoriaE11Incompleta(d.categoria))
        // Each rule would read a category of no list its own way: residential for one, not for another.
        Nota(QStringLiteral("La categoria dell'edificio «%1» non è tra quelle del D.P.R. 412/93 (art. 3): sceglierla nei "
                            "dati generali")
                 .arg(d.categoria.trimmed()),
             true);
    if (d.area_pavi <= 0)
        Nota(QStringLiteral("La superficie utile totale dell'edificio non può essere nulla"), true);
    if (d.datiApe.EPgl_nren_simili_esistenti == 0)
        Nota(QStringLiteral("Occorre indicare la classificazione media immobili simili esistenti nella scheda "
                            "APE->Raccomandazioni"));
    float somma = 0;
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        if (ZonaTermicaInUso(z))
            somma += ZoneTermiche[std::size_t(z)].superfice_utile;
    if (Arrotondato(d.area_pavi) != Arrotondato(somma))
        Nota(QStringLiteral("La superficie utile totale di pavimento dell'edificio è diversa dalla somma delle "
                            "superfici utili delle singole zone termiche"));
}

void VerificaDatiClimatici()
{
    const TipoDatiClimatici &c = DatiProgetto.DatiClimatici;
    if (c.comune.trimmed().isEmpty()) {
        Nota(QStringLiteral("Dati climatici non definiti"), true);
        return;
    }
    if (OgniMese([&](int m) { return c.pressioni[std::size_t(m)] <= 0; }))
        Nota(QStringLiteral("Non sono caricate le pressioni di saturazione nei dati climatici. Ricaricarli nel progetto"));
    if (OgniMese([&](int m) { return c.temperature_esterne[std::size_t(m)] <= 0; }))
        Nota(QStringLiteral("Nei dati climatici le temperature esterne non sono definite"), true);
    static const char *const testi[8] = {
        nullptr,
        "Nei dati climatici i valori dell'irradiazione solare giornaliera media diretta sul piano orizzontale non sono definiti",
        "Nei dati climatici i valori dell'irradiazione solare giornaliera media diffusa sul piano orizzontale non sono definiti",
        "Nei dati climatici i valori dell'irradiazione solare giornaliera sul piano verticale su superficie esposta a S non sono definiti",
        "Nei dati climatici i valori dell'irradiazione solare giornaliera sul piano verticale su superficie esposta a SO-SE non sono definiti",
        "Nei dati climatici i valori dell'irradiazione solare giornaliera sul piano verticale su superficie esposta a E-O non sono definiti",
        "Nei dati climatici i valori dell'irradiazione solare giornaliera sul piano verticale su superficie esposta a NO-NE non sono definiti",
        "Nei dati climatici i valori dell'irradiazione solare giornaliera sul piano verticale su superficie esposta a N non sono definiti",
    };
    for (std::size_t k = 1; k <= 7; ++k)
        if (OgniMese([&](int m) { return c.irraggiamenti[std::size_t(m)][k] <= 0; }))
            Nota(QString::fromUtf8(testi[k]));
}

void VerificaStrutture()
{
    if (!QualcheZona([](int) { return true; }))
        Nota(QStringLiteral("Nessuna zona termica definita"), true);
    bool tipi = false;
    for (int n = 1; n <= MaxStruttureEdilizieTipo; ++n) {
        const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(n)];
        if (!Usato(t.usato))
            continue;
        tipi = true;
    }
    if (!tipi) {
        Nota(QStringLiteral("Nessuna struttura di progetto definita"), true);
        return;
    }
    for (int n = 1; n <= MaxStruttureEdilizieTipo; ++n) {
        const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(n)];
        if (!Usato(t.usato))
            continue;
        if (t.trasmittanza < 0.15f)
            Nota(QStringLiteral("La trasmittanza della struttura di progetto S") + N(n) +
                 QStringLiteral(" è probabilmente troppo bassa"));
        if (t.trasmittanza > 15)
            Nota(QStringLiteral("La trasmittanza della struttura di progetto S") + N(n) +
                 QStringLiteral(" è probabilmente troppo elevata"));
    }
    int inUso = 0, senzaZona = 0, nulle = 0, senzaArea = 0;
    // The dispersing area of the heated zones' envelope (toward outside, the ground, unheated and
    // constant-temperature zones) over which H'T is formed; in a second-level renovation H'T takes only
    // the structures ticked as part of the works.
    float areaInvolucro = 0, areaH_primo_T = 0;
    for (const RaccoltaSlotInUso raccolta; const int i : SlotUsatiCalcolo().strutture) {
        const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(i)];
        ++inUso;
        if (s.zona_termica == 0)
            ++senzaZona;
        const StrutturaEdiliziaTipo *t = TipoStruttura(s);
        if (!t || t->trasmittanza == 0)
            ++nulle;
        if (s.adiacenza < 1000 && s.areaeq == 0)
            ++senzaArea;
        if (ZonaTermicaInUso(s.zona_termica) && s.adiacenza != AdiacenzaInterno && s.superficie > 0) {
            areaInvolucro += s.superficie;
            if (DatiProgetto.ambito2015 != 6 || s.contribuisceH_primo_T == 1)
                areaH_primo_T += s.superficie;
        }
        // A floor on the ground carries its heat flow by its equivalent U toward the ground: without
        // it the balance would lose the floor and the check judge its bridges alone.
        if (s.adiacenza == AdiacenzaTerreno && TipoDiStruttura(s) == QLatin1String("O") && !(s.trasm_pavi > 0))
            Nota(QStringLiteral("La struttura disperdente n. ") + N(i) +
                     QStringLiteral(" verso il terreno non ha la trasmittanza equivalente verso il terreno: calcolarla "
                                    "con la finestra della dispersione verso il terreno"),
                 true);
    }
    if (inUso == 0)
        Nota(QStringLiteral("Nessuna struttura disperdente definita"), true);
    if (senzaZona > 0)
        Nota(QStringLiteral("In alcune strutture edilizie disperdenti non è stata definita la zona di appartenenza"),
             true);
    if (nulle > 0)
        Nota(QStringLiteral("Sono presenti ") + N(nulle) + QStringLiteral(" strutture edilizie disperdenti con trasmittanza nulla"),
             true);
    if (senzaArea > 0)
        Nota(QStringLiteral("Sono presenti ") + N(senzaArea) +
             QStringLiteral(" strutture edilizie disperdenti senza indicazione dell'area equivalente"));
    // An envelope of no area has no H'T: as a floor area of 0, the calculation is refused.
    if (inUso > 0 && senzaZona == 0 && QualcheZona([](int) { return true; }) && !(areaInvolucro > 0))
        Nota(QStringLiteral("La superficie disperdente dell'involucro delle zone termiche non può essere nulla: nessuna "
                            "struttura in uso verso l'esterno, il terreno o gli ambienti non climatizzati ha area "
                            "maggiore di zero e il coefficiente H'T non può essere calcolato"),
             true);
    else if (areaInvolucro > 0 && !(areaH_primo_T > 0))
        Nota(QStringLiteral("Ristrutturazione importante di secondo livello: nessuna struttura disperdente con area "
                            "maggiore di zero è indicata come interessata dall'intervento, quindi il coefficiente H'T "
                            "non è calcolabile e la sua verifica non è soddisfatta"));
}

QString Energia(float mj)
{
    const bool kwh = impianto::UnitaKWh();
    return QLocale().toString(kwh ? mj / 3.6f : mj, 'f', 1) + (kwh ? QStringLiteral(" kWh") : QStringLiteral(" MJ"));
}

// A generator asked more in a month than its power gives over the month's hours: which months and the
// largest excess. `sostituto` names who supplies the excess, where the plant has a back-up.
void VerificaPotenza(const QString &generatore, float potenza, const std::function<float(int)> &richiesta,
                     const std::function<float(int)> &ore, const QString &sostituto = QString())
{
    if (!(potenza > 0))
        return;
    static const char *const mesi[] = {"", "gennaio", "febbraio", "marzo", "aprile", "maggio", "giugno",
                                       "luglio", "agosto", "settembre", "ottobre", "novembre", "dicembre"};
    QStringList elenco;
    float massimo = 0;
    int mese_massimo = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        const float eccesso = richiesta(m) - potenza * ore(m) * 3.6f;
        // Below a tenth of a megajoule the excess is rounding.
        if (!(eccesso > 0.1f))
            continue;
        elenco << QLatin1String(mesi[m]);
        if (eccesso > massimo) {
            massimo = eccesso;
            mese_massimo = m;
        }
    }
    if (elenco.isEmpty())
        return;
    QString testo = generatore + QStringLiteral(" non ha potenza sufficiente (") + QLocale().toString(potenza, 'f', 1) +
                    QStringLiteral(" kW): nei mesi di ") + elenco.join(QStringLiteral(", ")) +
                    QStringLiteral(" l'energia richiesta supera quella erogabile, al massimo di ") + Energia(massimo) +
                    QStringLiteral(" in ") + QLatin1String(mesi[mese_massimo]);
    testo += sostituto.isEmpty() ? QStringLiteral(". L'eccedenza non è fornita da alcun generatore")
                                 : QStringLiteral(". L'eccedenza è fornita da ") + sostituto;
    Nota(testo);
}

// What each generator is asked against what its power can give.
void VerificaPotenzeGeneratori()
{
    const TipoDatiProgetto &d = DatiProgetto;
    const QString tipog = Generazione();
    const auto mese = [](int m) { return 24.0f * float(GGme_acs[m]); };
    const auto stagione = [](int m) { return 24.0f * float(GGme[m]); };
    if (tipog == QLatin1String("C"))
        VerificaPotenza(QStringLiteral("Il generatore di calore"), d.potenza_utile, [](int m) { return Q_gn_out[m]; }, mese);
    if (d.rinnovabili_biomasse == 1) {
        if (tipog == QLatin1String("B")) {
            const bool acs = d.ACSInRisc == 1;
            VerificaPotenza(QStringLiteral("Il generatore a biomasse"), d.biomasse.potenza_utile_nominale,
                            [acs](int m) { return Q_gn_out_bio[m] + (acs ? fab_ACS_out[m] : 0.0f); },
                            acs ? std::function<float(int)>(mese) : std::function<float(int)>(stagione));
        } else {
            // As a second generator it gives what its power allows; the main generator the rest.
            VerificaPotenza(QStringLiteral("Il generatore a biomasse"), d.biomasse.potenza_utile_nominale,
                            [](int m) { return Q_bio_richiesta[m]; }, stagione,
                            QStringLiteral("il generatore principale"));
        }
    }
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        const ZonaTermica &zt = ZoneTermiche[std::size_t(z)];
        if (!Usato(zt.usato) || zt.raffrescamento.impianto_installato != 1 || d.dati11300.pompa_calore.CheckPDC_raffrescamento != 0)
            continue;
        VerificaPotenza(QStringLiteral("La macchina frigorifera della zona ") + N(z), zt.raffrescamento.PotenzaMacchinaFrigorifera,
                        [z](int m) { return Qv_raff_zona[m][z] + QC_r_zona[m][z]; },
                        [z](int m) { return 24.0f * GGme_raffrescamento[m][z]; });
    }
}

// Every heated zone has a generator and every generator a zone; else the results are no results.
void VerificaZoneServite()
{
    const TipoDatiProgetto &d = DatiProgetto;
    const QString tipog = Generazione();
    if (d.rinnovabili_biomasse != 1)
        return;
    const std::vector<int> servite = impianto::ZoneServite(d.biomasse.zone_servite);
    if (servite.empty()) {
        Nota(QStringLiteral("Occorre indicare quali sono le zone termiche servite dal generatore a biomasse nella "
                            "sezione 'Energie rinnovabili'"),
             true);
        return;
    }
    if (tipog != QLatin1String("B"))
        return;
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        if (ZonaTermicaInUso(z) && std::find(servite.begin(), servite.end(), z) == servite.end())
            Nota(QStringLiteral("La zona termica ") + N(z) +
                     QStringLiteral(" non è servita da alcun generatore: indicarla tra le zone servite dal generatore a "
                                    "biomasse nella sezione 'Energie rinnovabili'"),
                 true);
}

void VerificaImpianti()
{
    const TipoDatiProgetto &d = DatiProgetto;
    const QString tipog = Generazione();
    const bool combustione = tipog == QLatin1String("C") || tipog == QLatin1String("T");
    if (QualcheZona([](int z) { return QualcheMese([z](int m) { return rendimento_emissioneMese[m][z] == 0; }); }))
        Nota(QStringLiteral("Il rendimento di emissione non può essere nullo"), true);
    if (ScambiatoreNonCongruente != 0)
        Nota(QStringLiteral("La potenza termica dello scambiatore di calore del circuito generatore - pompa di "
                            "collegamento - accumulo non è congruente"));
    if (YieCalcolata == 0 && QualcheZona([](int) { return true; }))
        Nota(QStringLiteral("Il valore di YIE non può essere calcolato: nessuna struttura opaca delle zone termiche ha "
                            "la stratigrafia o un valore di Yie indicato"));
    if (combustione && d.tipo_calcolo_rendimento_generazione == 0 && !(d.potenza_utile / 100 >= d.potenza_ausiliari))
        Nota(QStringLiteral("Il valore della potenza degli ausiliari elettrici del generatore di calore è probabilmente "
                            "troppo elevato. Deve essere indicato in [kW]"));
    if (tipog == QLatin1String("A") && !QualcheZona([](int z) { return ZoneTermiche[std::size_t(z)].etac > 0; }))
        Nota(QStringLiteral("L'impianto di generazione è assente: il rendimento di regolazione non può essere calcolato"));
    const auto stagione = [](auto c) { return QualcheMese([&](int m) { return MeseInteroRiscaldamento(m) && c(m); }); };
    if (QualcheZona([&](int z) { return stagione([z](int m) { return rendimento_emissioneMese[m][z] < 0.7f; }); }))
        Nota(QStringLiteral("Il valore del rendimento di emissione è probabilmente non corretto"));
    if (QualcheZona([&](int z) { return stagione([z](int m) { return rendimento_regolazioneMese[m][z] < 0.7f; }); }))
        Nota(QStringLiteral("Il valore del rendimento di regolazione è probabilmente non corretto"));
    if (stagione([](int m) { return rendimento_distribuzione_mese_riepilogo[m] < 0.7f; }))
        Nota(QStringLiteral("Il valore del rendimento di distribuzione è probabilmente non corretto"));
    if (combustione && stagione([](int m) { return rendimento_generazione_mese[m] < 0.7f; }))
        Nota(QStringLiteral("Il valore del rendimento di generazione è probabilmente non corretto"));
    VerificaZoneServite();
    // A biomass main generator that is not defined heats nothing.
    if (tipog == QLatin1String("B") && d.rinnovabili_biomasse == 0)
        Nota(QStringLiteral("Occorre definire il generatore a biomasse nella sezione 'Energie rinnovabili'"), true);
    // Nor does district heating whose data block is not ticked: its substation is unknown.
    if (tipog == QLatin1String("L") && d.rinnovabili_teleriscaldamento == 0)
        Nota(QStringLiteral("Occorre definire il teleriscaldamento nella sezione 'Energie rinnovabili'"), true);
    VerificaPotenzeGeneratori();
    if (d.UTA == 1 && QualcheZona([](int z) { return ZoneTermiche[std::size_t(z)].tipo_ventilazione == 0; }))
        Nota(QStringLiteral("Viene utilizzato un sistema UTA con zone a ventilazione naturale"));
    if (d.dati11300.pompa_calore.CheckPDC_raffrescamento == 0) {
        for (int z = 1; z <= MaxZoneTermiche; ++z) {
            const ZonaTermica &zt = ZoneTermiche[std::size_t(z)];
            if (!Usato(zt.usato) || zt.raffrescamento.impianto_installato != 1)
                continue;
            if (zt.raffrescamento.ComboTipologiaSistema == -1)
                Nota(QStringLiteral("Indicare la tipologia di sistema per la PDC Zona ") + N(z));
            if (zt.raffrescamento.PotenzaMacchinaFrigorifera == 0)
                Nota(QStringLiteral("Indicare la potenza nominale per la PDC Zona ") + N(z));
        }
    } else if (d.resa == 0) {
        Nota(QStringLiteral("Indicare la potenza nominale per la PDC"));
    }
}

void VerificaRinnovabiliEServizi()
{
    const TipoDatiProgetto &d = DatiProgetto;
    const bool solare = d.rinnovabili_solare_termico == 1;
    if (d.acqua_calda == 1 && solare && d.rinnovabili_st_tipo_collettore == -1)
        Nota(QStringLiteral("Occorre indicare il tipo di collettore per il solare termico nelle caratteristiche dei "
                            "pannelli solari"));
    if (d.acqua_calda == 1 && solare && d.acqua_calda_tipo_apparecchio == 9 &&
        QualcheMese([](int m) { return Q_sol_out_cope[m] < 1; }))
        Nota(QStringLiteral("La copertura di fabbisogno dell'ACS da parte dell'impianto solare termico non copre il "
                            "100% per tutti i mesi"));
    if (d.acqua_calda == 1 && !solare && d.acqua_calda_tipo_apparecchio == 9)
        Nota(QStringLiteral("E' stato selezionato 'Impianto solare per ACS' ma non è stato indicato come installato "
                            "l'impianto solare nella sezione 'Energie rinnovabili'"));
    if (solare && d.rinnovabili_st_temp_accumulo < d.rinnovabili_st_temp_accumulo_locali)
        Nota(QStringLiteral("La temperatura media di accumulo nel solare termico non può essere inferiore alla "
                            "temperatura media del locale tecnico"));
    if (solare && OgniMese([](int m) { return Irradiazione_media_mensile_giornaliera_H_st[m] <= 0; }))
        Nota(QStringLiteral("L'irradiazione solare media mensile è nulla per tutti i mesi"));
    if (!MessaggioGeneratoreSostitutivo.trimmed().isEmpty())
        Nota(MessaggioGeneratoreSostitutivo);
    const bool residenziale = !VerificaCategoriaNonE1();
    if (residenziale && d.acqua_calda == 0)
        Nota(QStringLiteral("Ai sensi delle linee guida dell'APE è obbligatorio considerare la produzione di ACS per "
                            "edifici di tipo residenziale"));
    // Lighting stays out of the global index of the decree's residential uses only: colleges, convents,
    // prisons, barracks and hotels count theirs.
    if (CategoriaResidenzialeDecreto(d.categoria) && VerificaIlluminazioneAutonoma())
        Nota(QStringLiteral("Per gli edifici di tipo residenziale non vanno considerati gli impianti di illuminazione"));
    // The footprint of the required renewable power, where the project has no floor on the ground.
    QString origine;
    const float S = SuperficieInPianta(&origine);
    if (origine != QLatin1String("strutture verso il terreno") &&
        ControlloDovuto(d.ambito2015, ControlloLegge::PotenzaRinnovabile))
        Nota(QStringLiteral("Nessuna struttura verso il terreno: la superficie in pianta S per la potenza elettrica da "
                            "fonti rinnovabili è posta pari alla ") + origine + QStringLiteral(" (") +
             QLocale().toString(S, 'f', 1) + QStringLiteral(" m²)"));
    if (d.datiApe.codice_certificato.trimmed().size() > 36)
        Nota(QStringLiteral("Il codice certificato dell'APE non deve essere maggior di 36 caratteri"));
}

// An efficiency with no quotient is said in words beside the figure that reads "illimitata".
void NoteEfficienzeIllimitate()
{
    const struct {
        ServizioEfficienza servizio;
        const char *nome;
    } servizi[] = {{ServizioEfficienza::Riscaldamento, "EtaH"},
                   {ServizioEfficienza::AcquaCalda, "EtaW"},
                   {ServizioEfficienza::Raffrescamento, "EtaC"}};
    for (const auto &s : servizi)
        if (EfficienzaIllimitata(s.servizio))
            Nota(QStringLiteral("L'efficienza media stagionale ") + QLatin1String(s.nome) +
                 QStringLiteral(" è illimitata: il servizio non richiede energia primaria non rinnovabile e la "
                                "verifica del suo valore minimo è soddisfatta"));
}

// What the checks of the kind of intervention assumed where the project cannot tell.
void VerificaAssunzioniAmbito()
{
    const TipoDatiProgetto &d = DatiProgetto;
    // An extension is a new building where it adds more than 15 % of the existing heated gross volume
    // or more than 500 m³; the project holds the extension's volume only.
    if (d.ambito2015 == 4 && d.volume <= 500)
        Nota(QStringLiteral("Ampliamento: l'edificio è verificato come nuova costruzione, assumendo che il volume lordo "
                            "climatizzato dell'ampliamento superi il 15% di quello esistente"));
    if (d.ambito2015 == 11)
        Nota(QStringLiteral("Ristrutturazione dell'impianto termico: il rendimento EtaW è verificato assumendo che "
                            "l'intervento comprenda l'impianto di produzione dell'acqua calda sanitaria"));
}

} // namespace

void VerificaDatiCalcolo()
{
    TracciaPasso("VerificaDatiCalcolo");
    if (etasen <= 0.1f || etasen >= 1)
        Nota(QStringLiteral("Il fattore di conversione tra energia elettrica ed energia primaria non è valorizzato "
                            "correttamente"));
    VerificaPompaCalore();
    VerificaDatiEdificio();
    VerificaDatiClimatici();
    if (IndiceZonaClimatica(DatiProgetto.DatiClimatici.zona_climatica) < 0)
        Nota(QStringLiteral("La zona climatica dei dati climatici non è definita o non è valida: l'edificio di "
                            "riferimento e la classe energetica non possono essere calcolati"),
             true);
    if (!DatiTorinoMancanti.isEmpty())
        Nota(QStringLiteral("Classificazione Piemonte: nei dati climatici di TORINO ") + DatiTorinoMancanti, true);
    VerificaStrutture();
    VerificaImpianti();
    VerificaRinnovabiliEServizi();
    NoteEfficienzeIllimitate();
    VerificaAssunzioniAmbito();
    // A certificate's recommendation whose generator is lost would print figures the project cannot give
    // again, or the building as it is for the interventions together.
    for (const QString &n : InterventiSenzaGeneratore())
        Nota(n, true);
    for (const QString &avviso : ElencoAvvisiFabbisogno.Testi())
        ElencoNote.Aggiungi(avviso);
}
