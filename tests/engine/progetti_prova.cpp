#include "progetti_prova.h"

#include "costruttore_progetto.h"

#include "model/calcoli.h"
#include "model/ombreggiamento.h"
#include "model/valori_predefiniti.h"

#include <gtest/gtest.h>

#include <cmath>

void Predefiniti()
{
    ImpostaValoriPredefiniti(QDate(2026, 6, 15));
    const TipoDatiProgetto b = DatiProgetto;
    TipoDatiProgetto &d = DatiProgetto;
    d = DatiProgettoPredefiniti;
    d.progetto = b.progetto;
    d.categoria = b.categoria;
    d.numero_appartamenti = b.numero_appartamenti;
    d.metodo_pt = b.metodo_pt;
    d.area_pavi = b.area_pavi;
    d.volume = b.volume;
    d.superficie = b.superficie;
}

// Climate of TORINO from the archive, in zone E, with vertical irradiations S, SE-SO, E-O, NE-NO, N
// (MJ/m² a day) that grow toward summer; and the solar data of the structures: absorption and external
// conductance of the opaque ones, solar factor and frame factor of the glazed ones.
void ClimaTorino(AmbienteProva &a)
{
    ASSERT_TRUE(a.LeggiDatiClimaticiComune(DatiProgetto.DatiClimatici, "TORINO"));
    IrraggiamentiMensili &irr = DatiProgetto.DatiClimatici.irraggiamenti;
    for (std::size_t m = 1; m <= 12; ++m) {
        const float estate = 1 + float(6 - std::abs(int(m) - 7)) / 6;
        irr[m][3] = 7 * estate;
        irr[m][4] = 6 * estate;
        irr[m][5] = 5 * estate;
        irr[m][6] = 3 * estate;
        irr[m][7] = 2 * estate;
    }
    for (int t = 1; t <= MaxStruttureEdilizieTipo; ++t)
        if (SlotUsato(StruttureEdilizieTipo[std::size_t(t)].usato))
            StruttureEdilizieTipo[std::size_t(t)].adduttanza_esterna = 25;
    for (int n = 1; n <= MaxStruttureEdilizie; ++n) {
        StrutturaEdilizia &st = StruttureEdilizie[std::size_t(n)];
        if (!SlotUsato(st.usato))
            continue;
        if (StruttureEdilizieTipo[std::size_t(st.struttura_tipo)].tipos == "V") {
            st.g = 0.6f;
            st.Ft = 0.8f;
            st.Fc = 0.7f;
        } else {
            st.colore = 0.6f;
        }
    }
}

void CaldaiaDescritta(int metodo, int tipo_caldaia)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.tipo_calcolo_rendimento_generazione = metodo;
    d.TipoCaldaia = tipo_caldaia;
    d.potenza_utile = 24;
    d.RendUtile100 = tipo_caldaia == 2 ? 0.97f : 0.9f;
    d.RendUtile30 = tipo_caldaia == 2 ? 1.07f : 0.88f;
    theta_Pint = 7.2f;
    d.generatore_teta_gn_w = 70;
    d.zona_termica_servita = 1;
    d.ubicazione_generatore = 2;
    d.tipo_bruciatore = 1;
    d.potenza_aux_ele_pieno_carico = 120;
    d.potenza_aux_ele_carico_intermedio = 60;
    d.potenza_aux_ele_carico_nullo = 15;
}

void Cogeneratore()
{
    TipoDatiProgetto &d = DatiProgetto;
    d.rinnovabili_cogenerazione = 1;
    d.potenza_utile = 10;
    DatiCogenerazione &c = d.cogenerazione;
    c.potenza_ele_sezione_coge = 1;
    c.potenza_termica_sezione_coge = 2.5f;
    c.rendimento_temico = 0.6f;
    c.rendimento_elettrico = 0.24f;   // Pel x etaT / Pth
    c.tipo_coge_funzionamento = 1;
}

void GrigliaPompaCaloreACS()
{
    DatiPompaCalore &g = DatiProgetto.dati11300_ACS.pompa_calore;
    g = {};
    g.temperaturePozzoCaldo[1] = 55;
    const std::array<int, 4> sorgenti{7, 15, 20, 35};
    const std::array<float, 4> potenze{6.8f, 7.72f, 7.82f, 6.28f}, cop{2.81f, 3.31f, 3.31f, 4.45f};
    for (int j = 1; j <= 4; ++j) {
        g.temperatureSorgenteFredda[std::size_t(j)] = sorgenti[std::size_t(j - 1)];
        g.potenze_termiche_[1][std::size_t(j)] = potenze[std::size_t(j - 1)];
        g.COP_[1][std::size_t(j)] = cop[std::size_t(j - 1)];
    }
    g.TlimSorgFredda = -10;
    g.TlimPozzoCaldo = 70;
    g.TempProgettoMandata = 45;
    g.CaricoMinimoDiModulazione = 0.5f;
    g.FattoreCc = 1;
    DatiProgetto.dati11300_ACS.ComboTipologiaSistema = 2;
}

void AccumuloAcs(float k, float temperatura)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.acqua_calda_accumulo = 1;
    d.acqua_calda_accumulo_Kboll = k;
    d.acqua_calda_accumulo_theta_s = temperatura;
    d.acqua_calda_accumulo_theta_a = 20;
}

void PompaCaloreAriaAcqua()
{
    TipoDatiProgetto &d = DatiProgetto;
    d.tipog = "P";
    d.resa = 8;
    d.COP = 3.2f;
    CaricaGrigliaPDCPredefinita(8);
}

void VentilazioneMeccanicaZona(ZonaTermica &z)
{
    z.tipo_ventilazione = 1;
    VentilazioneZona &v = z.ventilazione;
    v.ventilazione_meccanica_ns = 0.04f;
    v.ventilazione_meccanica_Qve_op = 11;
    v.ventilazione_meccanica_FCve = 1;
    v.ventilazione_meccanica_tipo_costruzione = 0;
    v.ventilazione_meccanica_permeabilita = 1;
    v.ventilazione_meccanica_schermatura = 1;
}

void UnitaTrattamentoAriaCondotta(float recupero, int zona)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.UTA = 1;
    d.UTA_efficenza_nominale_recuperatore = recupero;
    d.UTA_potenza_nominale_mandata = 60;
    d.UTA_percentuale_portata_nominale_mandata = 100;
    Condotta &c = elementi_condotte[1];
    c = {};
    c.usato = QStringLiteral("S");
    c.lunghezza = 10;
    c.l1 = 0.3f;
    c.l2 = 0.2f;
    c.spessore_isolante = 0.02f;
    c.trasmittanza_lineica_isolante = 0.04f;
    c.tipologia = 1;
    c.inizia = zona;
    c.ubicazione = zona;
    c.fine = 1;
    c.zone_servite = QStringLiteral("%1").arg(zona, 3, 10, QLatin1Char('0'));
}

void CollettoriSolari(float temperatura_locale, float potenza_pompa)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.rinnovabili_solare_termico = 1;
    d.rinnovabili_st_tipo_sistema = 0;
    d.rinnovabili_st_tipo_collettore = 2;
    d.rinnovabili_numero_pannelli = 2;
    d.rinnovabili_st_sup_tot = 2;
    d.rinnovabili_st_inclinazione = 45;
    d.rinnovabili_st_V_nom = 300;
    d.rinnovabili_st_f_aux = 0.4f;
    d.rinnovabili_st_temp_accumulo_locali = temperatura_locale;
    d.rinnovabili_st_potenza_elettrica_circolo = potenza_pompa;
}

void CasaCaldaia(AmbienteProva &a)
{
    CostruttoreProgetto::Casa();
    Predefiniti();
    ClimaTorino(a);
    CostruttoreProgetto::Caldaia();
}

void CasaPompaCalore(AmbienteProva &a)
{
    CasaCaldaia(a);
    TipoDatiProgetto &d = DatiProgetto;
    d.tipog = "P";
    d.resa = 8;
    d.COP = 3.2f;
    CaricaGrigliaPDCPredefinita(8);
    d.rinnovabili_fotovoltaico = 1;
    d.rinnovabili_fv_inclinazione = 30;
    d.rinnovabili_fv_azimut = 0;
    d.rinnovabili_fv_tipo_superficie = 0;
    d.rinnovabili_fv_Kpv = 0.15f;
    d.rinnovabili_fv_sup_tot = 20;
    d.rinnovabili_fv_tipo_ventilazione = 1;
    CollettoriSolari();
}

void EdificioRaffrescato(AmbienteProva &a)
{
    CostruttoreProgetto c = CostruttoreProgetto::Casa();
    const int z2 = c.Zona(80, 220, 20, 0.3f);
    ZonaTermica &v = c.zona(z2);
    v.tipo_ventilazione = 1;
    v.ventilazione.ventilazione_meccanica_Qve_0 = 0.3f;
    c.Struttura(z2, AdiacenzaEsterno, 1, 60, "SE");
    c.Struttura(z2, AdiacenzaEsterno, 2, 10, "SE");
    c.Struttura(z2, AdiacenzaEsterno, 3, 80, "OZ");
    c.dati().area_pavi = 180;
    Predefiniti();
    ClimaTorino(a);
    CostruttoreProgetto::Caldaia();
    for (int z : {1, z2}) {
        RaffrescamentoZona &r = c.zona(z).raffrescamento;
        r.impianto_installato = 1;
        r.temperatura_raffrescamento = 26;
        r.ComboTipologiaTerminali = 0;
        r.ComboTipologiaRegolazione = 0;
        r.ComboTipologiaSistema = 0;
        r.PotenzaMacchinaFrigorifera = 6;
        r.EER1 = 3.0f;
        r.EER2 = 3.3f;
        r.EER3 = 3.5f;
        r.EER4 = 3.2f;
    }
}

void CasaPiemonte(AmbienteProva &a)
{
    CasaCaldaia(a);
    DatiProgetto.DatiClimatici.comune = "ASTI";
    DatiProgetto.DatiClimatici.provincia = "AT";
    a.impostazioni.TipoTarga = 2;
}

const std::array<CasoProgetto, 4> ProgettiProva = {{
    {"boiler house", CasaCaldaia},
    {"heat pump with PV and solar thermal", CasaPompaCalore},
    {"cooled building with mechanical ventilation", EdificioRaffrescato},
    {"Piemonte site", CasaPiemonte},
}};

void CostruisciProgettoProva(AmbienteProva &a, const std::function<void(AmbienteProva &)> &progetto)
{
    InizializzaTabelleOmbreggiamento1();
    InizializzaTabelleOmbreggiamento2();
    InizializzaTabelleOmbreggiamento3();
    progetto(a);
    CostruttoreProgetto::DerivaAreeSolariProgetto();
}
