#include "model/valori_predefiniti.h"

#include "model/clima.h"
#include "model/orologio.h"
#include "model/progetto.h"

#include <QDate>


int BloccoEventiZoneBiomasse = 0;

namespace {

TipoDatiProgetto &P() { return DatiProgettoPredefiniti; }

const char *const DichiarazioneIndipendenza =
    "Consapevole delle responsabilità assunte in relazione ai contenuti del presente attestato di prestazione "
    "energetica, dichiaro di poter svolgere con indipendenza ed imparzialità di giudizio, l'attività di soggetto "
    "certificatore per il sistema edificio/impianto di cui al punto 1 \"informazioni generali\" in quanto estraneo "
    "alle attività elencate all\u2019art.1, comma 1 del D.P.R. del 16 aprile 2013, n. 75.";

void ImpostaGenerale(int anno)
{
    TipoDatiProgetto &d = P();
    d.progetto.clear();
    d.committente.clear();
    d.committente_indirizzo.clear();
    d.committente_telefono.clear();
    d.committente_email.clear();
    d.progettista.clear();
    d.direttore.clear();
    d.edificio.clear();
    d.descrizione_generatore.clear();
    d.combustibile.clear();
    d.marca_generatore = QStringLiteral("da definire");
    d.modello_generatore = QStringLiteral("da definire");
    d.categoria = QStringLiteral("E.1(1) esclusi collegi, case di pena, conventi e caserme");
    d.ambito2015 = 0;
    d.metodo_pt = 0;
    d.codice_localita = 0;
    d.TipoCombustibile = 0;
    d.acqua_calda = 0;
    d.volume = 0;
    d.superficie = 0;
    d.area_pavi = 0;
    d.numero_piani = 1;
    d.numero_appartamenti = 1;
    d.anno_costruzione = anno;
    d.numero_zone_illuminazione = 0;
    d.tipo_tubi = 0;
    d.tipo_tubi_inst = 0;
    d.D1 = 0;
    d.spes_isol = 0;
    d.p = 0;
    d.E = 0;
    d.L = 0;
    d.lambda_isol = 0;
    d.deltatetafa = 0;
    d.nuovo = QStringLiteral(" ");
    d.tipog = QStringLiteral("A");
    d.tipo_pompa = QStringLiteral("E");
    d.fluido = QStringLiteral("H");
    d.potenza_utile = 23;
    d.potenza_focolare = 25;
    d.potenza_ausiliari = 0.1f;
    d.resa = 0;
    d.COP = 1;
    d.etatu = 1;
    d.PCI = 34.02f;
    d.PCS = 35.16f;
    d.generatore_temperatura_mandata = 80;
    d.generatore_temperatura_ritorno = 60;
    d.generatore_teta_gn_w = 48;
    d.ACSInRisc = 0;
    d.etatu_depliant = 1;
    d.tipo_calcolo_etatu = 0;
    d.etad_11300_2 = 1;
    d.tipo_calcolo_etad = 0;
    d.tipo_calcolo_rendimento_generazione = 0;
    d.rend_generazione = 1;
    d.rend_generazione_tipo_generatore = 9;
    d.rend_generazione_F1 = d.rend_generazione_F2 = d.rend_generazione_F3 = d.rend_generazione_F4 = 0;
    d.rend_generazione_F5 = d.rend_generazione_F6 = d.rend_generazione_F7 = 0;
    d.EdificioPubblico = 0;
    d.prestazione_energetica_raggiungibile = 0;
    d.prestazione_energetica_raggiungibile_anni = 0;
    d.tipo_bruciatore = 0;
    d.zona_termica_servita = 0;
    d.ubicazione_generatore = 2;
    d.potenza_aux_ele_pieno_carico = 0;
    d.potenza_aux_ele_carico_intermedio = 0;
    d.potenza_aux_ele_carico_nullo = 0;
    d.categorizzazione = d.tipo_pareti = d.tipo_mantello = d.tipo_circolazione = d.tipo_scarico = 0;
    d.tempo_attivazione = 24;
    d.tempo_attesa_bruciatore = 0;
    d.potenza_elettrica_distribuzione = 0;
    d.tipo_pompa_elettrica_distribuzione = 0;
    d.ubicazione_serbatoio_accumulo = 0;
    d.modo_intermittente = d.massa_effettiva = d.inattivita_notturna = d.periodo_ripresa = d.calo_temperatura = 0;
    d.fattore_ripresa = 0;
    d.regione_certificazione = 0;
    for (QString *t : {&d.immobile_indirizzo, &d.immobile_civico, &d.immobile_interno, &d.immobile_piano,
                       &d.immobile_codice_catastale, &d.immobile_comune_catasto, &d.immobile_foglio,
                       &d.immobile_particella, &d.immobile_sub, &d.immobile_sub2, &d.immobile_sub3, &d.immobile_sub4,
                       &d.descrizione_UTA})
        t->clear();
    d.immagine.clear();
    d.deltateta = 50;
    d.pf = 7.5f;
    d.pd = 1.14f;
    d.pfbs = 0.6f;
    d.ta = 12;
    d.RendUtile100 = 0.92f;
    d.RendUtile30 = 0.9f;
    d.RendComb = 0;
    d.TestNom = 7;
    d.Condensazione_c_max = 0;
    d.Condensazione_c30 = 0.8f;
    d.Condensazione_c50 = 0.1f;
    d.Condensazione_temp_ritorno = 20;
    d.latitudine_effettiva = 0;
    d.longitudine_effettiva = 0;
}

void ImpostaAcquaCaldaUTA()
{
    TipoDatiProgetto &d = P();
    d.Progetto_TempRete = 15;
    d.Progetto_TempErog = 40;
    d.Progetto_Portata = d.Progetto_Giornaliero = d.Volume_acqua_calda = 0;
    d.Volume_acqua_calda_giorni_anno = 200;
    d.Volume_acqua_calda_bagni = 0;
    d.Volume_acqua_calda_sup_lorda = 0;
    d.Volume_acqua_calda_tipo_edificio = 0;
    d.Volume_acqua_calda_tipo_edificio_diverso = 0;
    d.Volume_acqua_calda_presenze = 0;
    d.Percentuale_acs_rinnovabile = 0;
    d.litriOra_numero_allogi = 1;
    d.litriOra_numero_vani = 3;
    d.litriOra_numero_persone = 4;
    d.litriOra_quantita = 250;
    d.litriOra_consumo_massimo_orario = 0;
    d.litriOra_tipologia_prevalente = 1;
    d.litriOra_tenore_vita = 2;
    d.litriOra_Tf = 15;
    d.litriOra_Tm = 40;
    d.litriOra_Tc = 60;
    d.litriOra_dp = 2;
    d.litriOra_Pr = 1;
    d.acqua_calda_tipo_sistema = d.acqua_calda_tipo_apparecchio = d.acqua_calda_pompa_ricircolo_tipo = 0;
    d.acqua_calda_accumulo = 0;
    d.acqua_calda_pompa_ricircolo_watt = d.acqua_calda_pompa_collegamento_watt = 0;
    d.acqua_calda_pompa_collegamento_termica = 0;
    d.acqua_calda_accumulo_S = d.acqua_calda_accumulo_d = d.acqua_calda_accumulo_lambda = 0;
    d.acqua_calda_accumulo_Kboll = 0;
    d.acqua_calda_accumulo_theta_s = 60;
    d.acqua_calda_accumulo_theta_a = 20;
    d.acqua_calda_marca.clear();
    d.acqua_calda_modello.clear();
    d.acqua_calda_descrizione.clear();

    d.UTA = 0;
    d.UTA_potenza_nominale_ripresa = d.UTA_portata_nominale_ripresa = 0;
    d.UTA_potenza_nominale_mandata = d.UTA_portata_nominale_mandata = 0;
    d.UTA_portata_nominale_recuperatore = 0;
    d.UTA_potenza_collegamento_combustione = 0;
    d.UTA_modalita_collegamento_combustione = d.UTA_velocita_collegamento_combustione = 0;
    d.UTA_potenza_collegamento_PDC = 0;
    d.UTA_modalita_collegamento_PDC = d.UTA_velocita_collegamento_PDC = 0;
    d.UTA_efficenza_nominale_recuperatore = 0.5f;
    d.UTA_percentuale_portata_nominale_ripresa = 85;
    d.UTA_percentuale_portata_nominale_mandata = 85;
    d.ill_est_sistema_controllo = 0;
    d.ill_est_potenza = 0;
}

void ImpostaRinnovabiliFattori()
{
    TipoDatiProgetto &d = P();
    d.rinnovabili_solare_termico = d.rinnovabili_fotovoltaico = d.rinnovabili_biomasse = 0;
    d.rinnovabili_cogenerazione = d.rinnovabili_teleriscaldamento = 0;
    d.rinnovabili_inclinazione = d.rinnovabili_azimut = 0;
    d.rinnovabili_fv_inclinazione = d.rinnovabili_fv_azimut = d.rinnovabili_fv_Kpv = d.rinnovabili_fv_sup_tot = 0;
    d.rinnovabili_tipo_superficie = d.rinnovabili_fv_tipo_superficie = -1;
    d.rinnovabili_fv_Kpv_scelta = d.rinnovabili_fv_tipo_ventilazione = -1;
    d.rinnovabili_st_tipo_sistema = d.rinnovabili_st_tipo_collettore = d.rinnovabili_st_tipo_superficie = -1;
    d.rinnovabili_st_inclinazione = d.rinnovabili_st_azimut = d.rinnovabili_st_sup_tot = 0;
    d.rinnovabili_st_V_nom = d.rinnovabili_st_f_aux = d.rinnovabili_st_potenza_elettrica_circolo = 0;
    d.rinnovabili_st_temp_accumulo_locali = d.rinnovabili_st_coeff_accumulo = 0;
    d.rinnovabili_st_temp_accumulo = 60;
    d.rinnovabili_numero_pannelli = 1;
    d.usaFotovoltaico = 0;

    d.fp_ren_ele = 0.47f;
    d.fp_n_ren_ele = 1.95f;
    d.fp_tot_ele = 2.42f;
    d.fp_ren_fossile = 0;
    d.fp_n_ren_fossile = 1.05f;
    d.fp_tot_fossile = 1.05f;
    d.fp_ren_bio = 0.8f;
    d.fp_n_ren_bio = 0.2f;
    d.fp_tot_bio = 1;
    // District heat is non-renewable by the national factors of 2015 (1.5 non-renewable, 0 renewable).
    d.fp_ren_tele = 0;
    d.fp_n_ren_tele = 1.5f;
    d.fp_tot_tele = 1.5f;
    d.fp_ren_coge = d.fp_n_ren_coge = d.fp_tot_coge = 0;
    d.fp_ren_sole = 1;
    d.fp_n_ren_sole = 0;
    d.fp_tot_sole = 1;
    d.fp_ren_foto = 1;
    d.fp_n_ren_foto = 0;
    d.fp_tot_foto = 1;
}

void ImpostaMiglioramenti()
{
    TipoDatiProgetto &d = P();
    DatiMiglioramenti &m = d.miglioramenti;

    // The project's renewable defaults, but no surface kind or orientation of its own.
    DatiRinnovabili &r = m.rinnovabili;
    r = DatiRinnovabili{};
    r.fv_tipo_superficie = d.rinnovabili_fv_tipo_superficie;
    r.fv_Kpv_scelta = d.rinnovabili_fv_Kpv_scelta;
    r.fv_tipo_ventilazione = d.rinnovabili_fv_tipo_ventilazione;
    r.st_tipo_sistema = d.rinnovabili_st_tipo_sistema;
    r.st_tipo_collettore = d.rinnovabili_st_tipo_collettore;
    r.st_tipo_superficie = d.rinnovabili_st_tipo_superficie;
    r.st_temp_accumulo = d.rinnovabili_st_temp_accumulo;
    r.numero_pannelli = d.rinnovabili_numero_pannelli;
    r.usaFotovoltaico = 0;

    m.fp_ren_sole = m.fp_tot_sole = m.fp_ren_foto = m.fp_tot_foto = 1;
    m.fp_n_ren_sole = m.fp_n_ren_foto = 0;
    m.modello_generatore.clear();
    m.marca_generatore.clear();
    m.descrizione_generatore.clear();
    m.tipog = QStringLiteral("A");
    m.RendUtile100 = 0.92f;
    m.RendUtile30 = 0.9f;
    m.RendComb = 0;
    m.Condensazione_c_max = 0;
    m.Condensazione_c30 = 0.8f;
    m.Condensazione_c50 = 0.1f;
    m.Condensazione_temp_ritorno = 20;
    m.progettovTestNom = 7;
    m.progettovTipoCaldaia = 0;

    GeneratoreCombustione &g = m.generatoreCombustione;
    g = GeneratoreCombustione{};
    g.tipo_pompa = QStringLiteral("E");
    g.potenza_utile = 23;
    g.potenza_ausiliari = 0.1f;
    g.potenza_focolare = 25;
    g.PCI = 34.02f;
    g.Pcs = 35.16f;
    g.RendUtile100 = 0.92f;
    g.RendUtile30 = 0.9f;
    g.generatore_temperatura_mandata = 80;
    g.generatore_temperatura_ritorno = 60;
    g.generatore_teta_gn_w = 48;
    g.etatu_depliant = 1;
    g.etad_11300_2 = 1;
    g.tipo_calcolo_rendimento_generazione = 1;
    g.pf = 7.5f;
    g.pd = 1.14f;
    g.deltateta = 50;
    g.combustibile = QStringLiteral("0");
    g.fluido = QStringLiteral("H");
    g.rend_generazione_tipo_generatore = 9;

    m.Matrice_sostituzioni_strutture.fill(0);
}

// Cooling part shared by the three records.
void ImpostaRaffrescamentoPredefinito(DatiImpianto11300 &r)
{
    r.impianto_installato = 0;
    r.ComboTipologiaSistema = 2;
    r.ComboTipologiaMacchina = 0;
    r.ComboTipologiaAzionamento = 0;
    r.PotenzaMacchinaFrigorifera = 0;
    r.ComboVelocitaVentilatore = 0;
    r.ComboFattoreSporcamento = 1;
    r.percentuale_portata_nominale_interna = 100;
    r.percentuale_portata_nominale_esterna = 100;
    r.lunghezza_equivalente = 7.5f;
    r.percentuale_portata_acqua = 100;
    r.percentuale_portata_glicole = 0;
    r.differenza_temperatura_riferimento = 5;
    r.valvola_press_term = 0;
    r.acqua_condensazione_portata_fissa = 0;
    r.EER = {0, 2.35f, 2.66f, 2.94f, 2.83f};
}

void SvuotaGriglia(DatiPompaCalore &p)
{
    p.temperaturePozzoCaldo.fill(0);
    p.temperatureSorgenteFredda.fill(0);
    p.potenze_termiche_ = GrigliaPDC{};
    p.COP_ = GrigliaPDC{};
}

void ImpostaPompaCaloreRiscaldamento(DatiPompaCalore &p)
{
    SvuotaGriglia(p);
    p.temperaturePozzoCaldo = {0, 30, 35, 40, 45, 50, 55};
    p.temperatureSorgenteFredda = {0, -7, -2, 2, 7, 12, 15, 20, 35};
    p.TlimSorgFredda = 0;
    p.TlimPozzoCaldo = 20;
    p.Tbivalente = 0;
    p.TlimDisRisc = 0;
    p.TlimDisACS = 0;
    p.CaricoMinimoDiModulazione = 0.5f;
    p.FattoreCc = 0.9f;
    p.FattoreCd = 0.25f;
    p.TempProgettoMandata = 45;
    p.TempProgettoRitorno = 40;
    p.CheckPDC_raffrescamento = 0;
    p.ausiliari_distribuzione_potenza_elettrica = 0;
    p.ausiliari_distribuzione_modalita_funzionamento = 0;
    p.ausiliari_distribuzione_velocita_funzionamento = 0;
}

} // namespace

void ImpostaDatiPDCPredefiniti()
{
    // The default grids for a nominal power are loaded when the user enters one; a new project's grids
    // stay empty, and the open project is left alone.
    for (DatiImpianto11300 *r : {&P().dati11300, &P().miglioramenti.dati11300}) {
        ImpostaRaffrescamentoPredefinito(*r);
        ImpostaPompaCaloreRiscaldamento(r->pompa_calore);
    }
}

void ImpostaGrigliaPDCACSPredefinita()
{
    DatiPompaCalore &p = P().dati11300_ACS.pompa_calore;
    SvuotaGriglia(p);
    p.temperaturePozzoCaldo[1] = 55;
    p.temperatureSorgenteFredda = {0, 7, 15, 20, 35};
    p.potenze_termiche_[1] = {0, 6.8f, 7.72f, 7.82f, 6.28f};
    p.COP_[1] = {0, 2.81f, 3.31f, 3.31f, 4.45f};
}

void ImpostaGrigliaPDCPredefinita()
{
    TipoDatiProgetto &d = P();
    ImpostaRaffrescamentoPredefinito(d.dati11300_ACS);
    DatiPompaCalore &p = d.dati11300_ACS.pompa_calore;
    p.TlimSorgFredda = -10;
    p.TlimPozzoCaldo = 70;
    p.Tbivalente = 0;
    p.TlimDisRisc = 0;
    p.TlimDisACS = 0;
    p.TempProgettoMandata = 45;
    p.TempProgettoRitorno = 40;
    p.CaricoMinimoDiModulazione = 0.5f;
    p.FattoreCc = 1;
    p.FattoreCd = 0.25f;
    p.CheckPDC_raffrescamento = 0;
    p.ausiliari_distribuzione_potenza_elettrica = 0;
    p.ausiliari_distribuzione_modalita_funzionamento = 0;
    p.ausiliari_distribuzione_velocita_funzionamento = 0;
    d.resaACS = 8;
    d.COPACS = 3.5f;
    d.TestNomACS = 30;
    ImpostaGrigliaPDCACSPredefinita();
}

void ImpostaDatiRinnovabiliPredefiniti()
{
    TipoDatiProgetto &d = P();
    d.biomasse = DatiBiomasse{};
    d.biomasse.acqua_calda_accumulo_theta_s = 60;
    d.biomasse.acqua_calda_accumulo_theta_a = 20;
    d.teleriscaldamento = DatiTeleriscaldamento{};
    d.cogenerazione = DatiCogenerazione{};
    d.cogenerazione.rendimento_elettrico = 0.3f;
    d.cogenerazione.rendimento_temico = 0.6f;
    d.cogenerazione.acqua_calda_accumulo_theta_s = 60;
    d.cogenerazione.acqua_calda_accumulo_theta_a = 20;
}

void ImpostaDatiApePredefiniti(const QDate &oggi)
{
    DatiApe &a = P().datiApe;
    const int anno = oggi.year();
    a.ApeConvenzionale = 0;
    a.quasi_zero = 0;
    a.oggetto_attestato = 0;
    a.zona_termica_attestato = -1;
    a.Ente_pubblico = a.Energy_Manager = a.Tecnico_abilitato = a.Organismo_Societa = 0;
    a.Note.clear();
    a.Informazioni_aggiuntive.clear();
    a.Dichiarazione_indipendenza = QString::fromUtf8(DichiarazioneIndipendenza);
    for (QString *t : {&a.codice_catasto_impianti, &a.codice_catasto_impiantiC, &a.codice_catasto_impiantiW,
                       &a.codice_catasto_impiantiV, &a.codice_catasto_impiantiL, &a.codice_catasto_impiantiT,
                       &a.Certificazione, &a.Certificazione_Indirizzo, &a.Certificazione_Telefono,
                       &a.Certificazione_Email, &a.Certificazione_Titolo, &a.Certificazione_Ordine,
                       &a.codice_certificato, &a.codice_certificatore, &a.tipologia_copertura_2015,
                       &a.tipologia_struttura_2015, &a.tipologia_telaio_2015, &a.tipologia_vetro_2015,
                       &a.tipologia_ombreggiatura_2015})
        t->clear();
    for (int *y : {&a.anno_illuminazione, &a.anno_riscaldamento, &a.anno_acs, &a.anno_raffrescamento, &a.anno_rinno,
                   &a.anno_installazione_solare_termico, &a.anno_installazione_fotovoltaico,
                   &a.anno_installazione_biomasse, &a.anno_installazione_teleriscaldamento,
                   &a.anno_installazione_cogenerazione})
        *y = anno;
    a.anni_validita = 10;
    a.scadenza_validita = oggi.addYears(10).toString(QStringLiteral("dd/MM/yyyy"));
    a.EPgl_nren_simili_nuovi = a.EPgl_nren_simili_esistenti = 0;
    a.area_telaio2015 = a.area_vetro2015 = a.area_ombreggiatura2015 = 0;
    a.datiCENED = DatiCENED{};
    a.datiCENED.StatoProprietario = QStringLiteral("ITALIA");
    a.datiSACE = DatiSACE{};
    for (int i = 1; i <= NumeroInterventiApe; ++i) {
        a.InterventoEpi[i] = a.InterventoCO2_[i] = a.Interventoetag_[i] = a.InterventoAnni[i] = 0;
        a.Intervento[i].clear();
        a.codiciREN[i] = i - 1;
        a.RistrutturazioneImportante[i] = 0;
        a.Tipo_intervento[i] = -1;
        a.Costo_investimento[i] = a.Extra_costo_manutenzione[i] = a.Costo_energia_prima[i] = 0;
        a.Costo_energia_dopo[i] = a.risparmio_costo_combustibile_annuo[i] = 0;
        a.NuovoID_generatore[i] = 0;
        a.GeneratoreNew_[i] = GeneratoreArchivio{};
        a.Matrice_sostituzioni[i].fill(0);
    }
    for (int k = 1; k <= NumeroSopralluoghiApe; ++k) {
        a.Sopralluogo[k].clear();
        a.DataSopralluogo[k] = QDateTime(oggi, QTime(0, 0));
    }
}

void ImpostaDatiTrasportoPredefiniti(const QDate &oggi)
{
    DatiTrasporto &t = P().trasporto;
    t = DatiTrasporto{};
    t.spegnimento_durante_la_sosta = 1;
    t.tipo_illuminazione_cabina = 4;
    t.portata = 480;
    t.tipo_comando = 1;
    t.altezza_media_lorda = 3;
    t.anno_installazione = oggi.year();
}

void ImpostaValoriPredefiniti(const QDate &oggi)
{
    // Only these routines write the template, so a fresh start equals the Part's "keeps its value".
    P() = TipoDatiProgetto{};
    BloccoEventiZoneBiomasse = 0;
    theta_Pint = 0;

    ImpostaGenerale(oggi.year());
    ImpostaDatiClimaticiPredefiniti();
    P().DatiClimatici = DatiClimaticiPredefiniti;
    ImpostaAcquaCaldaUTA();
    ImpostaRinnovabiliFattori();
    ImpostaMiglioramenti();

    ImpostaDatiApePredefiniti(oggi);
    ImpostaDatiPDCPredefiniti();
    ImpostaGrigliaPDCPredefinita();
    ImpostaDatiRinnovabiliPredefiniti();
    ImpostaDatiTrasportoPredefiniti(oggi);
}

void ImpostaValoriPredefiniti() { ImpostaValoriPredefiniti(DataOdierna()); }

void ImpostaDatiApePredefiniti() { ImpostaDatiApePredefiniti(DataOdierna()); }

void ImpostaDatiTrasportoPredefiniti() { ImpostaDatiTrasportoPredefiniti(DataOdierna()); }

void CaricaGrigliaPDCPredefinita(DatiPompaCalore &p, float potenza)
{
    using Riga = std::array<float, 8>;   // sources -7, 2, 7, 12, 15, 20, 35 degC at 1..7
    static const Riga piccolaP[3] = {{0, 3.88f, 4.71f, 6.42f, 7.25f, 7.47f, 7.6f, 7.6f},
                                     {0, 3.62f, 4.48f, 6.18f, 6.91f, 7.13f, 7.33f, 7.33f},
                                     {0, 3.36f, 4.25f, 5.74f, 6.51f, 6.76f, 7.04f, 7.04f}};
    static const Riga piccolaCOP[3] = {{0, 2.36f, 2.82f, 3.69f, 4.12f, 4.24f, 4.25f, 4.25f},
                                       {0, 1.9f, 2.31f, 2.97f, 3.25f, 3.33f, 3.36f, 3.36f},
                                       {0, 1.55f, 1.91f, 2.38f, 2.6f, 2.65f, 2.69f, 2.69f}};
    static const Riga grandeP[3] = {{0, 11.2f, 12.34f, 16.18f, 18.74f, 21.75f, 23.06f, 25.04f},
                                    {0, 10.58f, 11.65f, 15.16f, 17.79f, 19.0f, 20.52f, 23.03f},
                                    {0, 9.96f, 10.89f, 14.0f, 16.74f, 18.0f, 19.57f, 22.13f}};
    static const Riga grandeCOP[3] = {{0, 3.01f, 3.25f, 3.97f, 4.46f, 4.07f, 4.24f, 4.56f},
                                      {0, 2.32f, 2.54f, 3.13f, 3.57f, 3.77f, 4.03f, 4.46f},
                                      {0, 1.88f, 2.03f, 2.42f, 2.85f, 3.04f, 3.28f, 3.68f}};
    const bool piccola = potenza < 10;
    SvuotaGriglia(p);
    p.temperaturePozzoCaldo[1] = 35;
    p.temperaturePozzoCaldo[2] = 45;
    p.temperaturePozzoCaldo[3] = 55;
    p.temperatureSorgenteFredda = {0, -7, 2, 7, 12, 15, 20, 35, 0};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 7; ++j) {
            p.potenze_termiche_[i][j] = (piccola ? piccolaP : grandeP)[i - 1][j];
            p.COP_[i][j] = (piccola ? piccolaCOP : grandeCOP)[i - 1][j];
        }
}

void CaricaGrigliaPDCPredefinita(float potenza) { CaricaGrigliaPDCPredefinita(DatiProgetto.dati11300.pompa_calore, potenza); }

// The standard rating conditions of UNI EN 14511-2, which UNI/TS 11300-4 takes the declared data at:
// A7/W35 for an air source, W10/W35 for a water source.
void CaricaGrigliaPDCDichiarata(DatiPompaCalore &p, float potenza, float cop, int tipologia)
{
    CaricaGrigliaPDCPredefinita(p, potenza);
    const double sorgente = tipologia == 1 || tipologia == 3 ? 10.0 : 7.0;
    // The default grid's first row at the rating source, linear between its columns.
    const auto nelPunto = [&](const auto &riga) {
        for (std::size_t j = 1; j + 1 <= 7; ++j) {
            const double t0 = p.temperatureSorgenteFredda[j], t1 = p.temperatureSorgenteFredda[j + 1];
            if (sorgente >= t0 && sorgente <= t1)
                return double(riga[j]) + (double(riga[j + 1]) - double(riga[j])) * (sorgente - t0) / (t1 - t0);
        }
        return 0.0;
    };
    const double p0 = nelPunto(p.potenze_termiche_[1]), cop0 = nelPunto(p.COP_[1]);
    for (std::size_t i = 1; i <= 3; ++i)
        for (std::size_t j = 1; j <= 7; ++j) {
            if (potenza > 0 && p0 > 0)
                p.potenze_termiche_[i][j] = float(double(p.potenze_termiche_[i][j]) * double(potenza) / p0);
            if (cop > 0 && cop0 > 0)
                p.COP_[i][j] = float(double(p.COP_[i][j]) * double(cop) / cop0);
        }
}

void PompaCaloreDaArchivio(DatiImpianto11300 &r, float potenza, float cop, int tipologia)
{
    if (tipologia >= 0 && tipologia <= 3)
        r.ComboTipologiaSistema = tipologia;
    CaricaGrigliaPDCDichiarata(r.pompa_calore, potenza, cop, r.ComboTipologiaSistema);
}

void CaricaGrigliaPDCInterventoPredefinita(float potenza)
{
    CaricaGrigliaPDCPredefinita(DatiProgetto.miglioramenti.dati11300.pompa_calore, potenza);
}
