// The scalar data of a project: every input that is not a row of a project table, in one value record
// (`DatiProgetto` of the open project), with its plant, certificate and improvement records, and the
// field tables through which the project file writer and reader walk it.
//
// Naming: a field the file calls "prefix_name" lives in the record of its group, so
// `biomasse_potenza_utile_nominale` is `DatiProgetto.biomasse.potenza_utile_nominale`,
// `datiApe_codiciREN(3)` is `DatiProgetto.datiApe.codiciREN[3]`,
// `dati11300_3_EER1` is `DatiProgetto.dati11300.EER[1]`, `dati11300_4_TlimSorgFredda` is
// `DatiProgetto.dati11300.pompa_calore.TlimSorgFredda` (hot water: `dati11300_ACS`; improvement
// scenario: `miglioramenti.dati11300`). Fields without a group prefix (general, generator, UTA_,
// ill_est_, hot water, rinnovabili_, fp_) are members of the record itself.
//
// Types: Integer and Long are int, Single float, Currency double, texts QString (a fixed-length text
// holds exactly its characters, blank-padded: use TestoLunghezzaFissa of campi.h), pictures QByteArray holding the
// encoded image file (empty for none). Flags of check boxes hold 1 or 0; list choices the 0-based
// position, -1 for none. Arrays indexed from 1 keep an unused element 0.
#pragma once

#include "model/campi.h"
#include "model/dati_climatici.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <vector>

inline constexpr int NumeroInterventiApe = 6;     // recommended interventions of the certificate
inline constexpr int NumeroSopralluoghiApe = 3;   // site surveys of the certificate
inline constexpr int MaxTipiSostituzione = 200;   // slots of the project's structure types

template <class T> using PerIntervento = std::array<T, NumeroInterventiApe + 1>;   // interventions 1..6
using GrigliaPDC = std::array<std::array<float, 9>, 7>;   // [hot-sink 1..6][cold-source 1..8]

// Heat-pump part of a cooling and heat-pump record (file prefix "..._4_").
struct DatiPompaCalore {
    std::array<float, 7> temperaturePozzoCaldo{};     // hot-sink (flow) temperatures 1..6, degC
    std::array<double, 9> temperatureSorgenteFredda{};  // cold-source temperatures 1..8, degC, as written
    GrigliaPDC potenze_termiche_{};                   // declared heat output at sink i, source j, kW
    GrigliaPDC COP_{};                                // declared COP at sink i, source j
    float TlimSorgFredda = 0;                         // operating limit of the cold source, degC
    float TlimPozzoCaldo = 0;                         // operating limit of the hot sink, degC
    float Tbivalente = 0;                             // bivalent temperature, degC
    float TlimDisRisc = 0;                            // switch-off limit for heating, degC
    float TlimDisACS = 0;                             // switch-off limit for hot water, degC
    float TempProgettoMandata = 0;                    // design flow temperature, degC
    float TempProgettoRitorno = 0;                    // design return temperature, degC
    int CheckPDC_raffrescamento = 0;                  // the heat pump also cools in summer (flag)
    float CaricoMinimoDiModulazione = 0;              // fraction
    float FattoreCc = 0;
    float FattoreCd = 0;
    float ausiliari_distribuzione_potenza_elettrica = 0;   // W
    int ausiliari_distribuzione_modalita_funzionamento = 0;
    int ausiliari_distribuzione_velocita_funzionamento = 0;
    // Cold source of a water or ground source (water-air and water-water kinds): its temperature by
    // 0 the default (the site's mean annual outdoor temperature), 1 the constant typed, 2 the months
    // typed; and the source-side pump (well pump, brine circulator).
    int sorgente_fredda_modalita = 0;
    float sorgente_fredda_temperatura = 0;              // degC
    std::array<float, 13> sorgente_fredda_temperature_mese{};   // months 1..12, degC
    float sorgente_fredda_pompa_potenza_elettrica = 0;  // W
    // Bivalent operation below Tbivalente: 0 parallel (the pump gives what its capacity allows beside
    // the back-up), 1 alternative (the back-up alone).
    int modalita_bivalente = 0;

    bool operator==(const DatiPompaCalore &) const = default;
};

// Cooling machine and heat pump of one service (file prefixes "..._3_" and "..._4_").
struct DatiImpianto11300 {
    int impianto_installato = 0;                      // machine installed (flag)
    // No page, default or file sets these three; they keep the layout of a zone's cooling record and
    // the cooling calculation reads them as 0.
    float temperatura_raffrescamento = 0;
    int ComboTipologiaTerminali = 0;
    int ComboTipologiaRegolazione = 0;
    int ComboTipologiaSistema = 0;     // 0 DX air-air, 1 DX water-air, 2 hydronic air-water, 3 water-water
    int ComboTipologiaMacchina = 0;    // 0 vapour compression, 1 engine-driven
    int ComboTipologiaAzionamento = 0; // 0 electric, 1 gas
    float PotenzaMacchinaFrigorifera = 0;   // kW
    int ComboVelocitaVentilatore = 0;  // 0 high (nominal), 1 medium, 2 low
    int ComboFattoreSporcamento = 0;   // 0..4 for 0.02202 .. 0.17612 m2K/kW
    float lunghezza_equivalente = 0;   // suction pipe between indoor and outdoor unit, m
    float percentuale_portata_nominale_interna = 0;
    float percentuale_portata_nominale_esterna = 0;
    float percentuale_portata_acqua = 0;
    float percentuale_portata_glicole = 0;
    float differenza_temperatura_riferimento = 0;   // K
    int valvola_press_term = 0;
    int acqua_condensazione_portata_fissa = 0;
    std::array<float, 11> EER{};       // 1..10 at load 100, 75, 50, 25, 20, 15, 10, 5, 2, 1 %
    DatiPompaCalore pompa_calore;

    bool operator==(const DatiImpianto11300 &) const = default;
};

// Renewable plants of one scenario (improvement record and each recommended intervention).
struct DatiRinnovabili {
    float inclinazione = 0;
    float azimut = 0;
    int tipo_superficie = 0;
    float fv_inclinazione = 0;
    float fv_azimut = 0;
    int fv_tipo_superficie = 0;
    float fv_Kpv = 0;                  // kW/m2
    int fv_Kpv_scelta = 0;
    int fv_tipo_ventilazione = 0;
    float fv_sup_tot = 0;              // total module area, m2
    int solare_termico = 0;
    int fotovoltaico = 0;
    int biomasse = 0;
    int cogenerazione = 0;
    int teleriscaldamento = 0;
    float st_inclinazione = 0;
    float st_azimut = 0;
    int st_tipo_sistema = 0;
    int st_tipo_collettore = 0;
    float st_sup_tot = 0;              // aperture area of ONE collector, m2 (plant: times numero_pannelli)
    float st_V_nom = 0;                // l
    float st_f_aux = 0;
    float st_potenza_elettrica_circolo = 0;   // W
    int st_tipo_superficie = 0;
    float st_temp_accumulo = 0;
    float st_temp_accumulo_locali = 0;
    float st_coeff_accumulo = 0;       // W/K
    int numero_pannelli = 0;
    int usaFotovoltaico = 0;

    bool operator==(const DatiRinnovabili &) const = default;
};

// One heat generator as the generator archive describes it.
struct GeneratoreArchivio {
    int id = 0;                        // archive row; 0 = no generator
    QString modello;
    QString marca;
    int tipo = 0;                      // 0 combustion generator, 1 heat pump
    float PotenzaNom = 0;              // kW
    float Rend100 = 0;
    float Rend30 = 0;
    float PotenzaAusiliariElettrici = 0;
    float pd = 0;
    float pf = 0;
    float pfbs = 0;
    int TipoCombustione = 0;           // 0 standard, 1 low temperature, 2 condensing
    float COP = 0;
    int FluidoTermovettore = 0;
    int TipoPompaCalore = 0;
    QString Combustibile;
    int TipoCombustibile = 0;
    float TempFluido = 0;
    QByteArray immagine;               // never saved with the project
    int TipologiaGenerazione = 0;
    // A heat pump's kind 0..3 (as the plant's "Tipologia di sistema"); -1 where the row gives none.
    int TipologiaSistema = -1;

    bool operator==(const GeneratoreArchivio &) const = default;
};

// Combustion generator of the improvement scenario; meanings as the main generator's fields.
struct GeneratoreCombustione {
    QString tipo_pompa = QStringLiteral(" ");   // one character
    float potenza_utile = 0;
    float potenza_ausiliari = 0;
    float potenza_focolare = 0;
    int acqua_calda = 0;
    int TipoCombustibile = 0;
    float PCI = 0;
    float Pcs = 0;                     // higher heating value (the main generator's PCS)
    float RendUtile100 = 0;
    float RendUtile30 = 0;
    float generatore_temperatura_mandata = 0;
    float generatore_temperatura_ritorno = 0;
    float generatore_teta_gn_w = 0;
    int ACSInRisc = 0;
    float etatu_depliant = 0;
    int tipo_calcolo_etatu = 0;
    float etad_11300_2 = 0;
    int tipo_calcolo_etad = 0;
    int tipo_calcolo_rendimento_generazione = 0;
    int tipo_bruciatore = 0;
    float pf = 0;
    float pfbs = 0;
    float pd = 0;
    float deltateta = 0;
    QString combustibile;
    QString fluido;
    int progettovTipoCaldaia = 0;
    int rend_generazione_tipo_generatore = 0;
    float potenza_aux_ele_carico_intermedio = 0;
    float potenza_aux_ele_carico_nullo = 0;
    float theta_Pint = 0;
    float potenza_aux_ele_pieno_carico = 0;
    float tempo_attivazione = 0;
    float tempo_attesa_bruciatore = 0;
    int categorizzazione = 0;
    int tipo_pareti = 0;
    int tipo_mantello = 0;
    int tipo_circolazione = 0;
    int tipo_scarico = 0;

    bool operator==(const GeneratoreCombustione &) const = default;
};

// Certifier and owner for the Lombardy export.
struct DatiCENED {
    QString NomeCertificatore;
    QString CognomeCertificatore;
    QString CodiceFiscaleCertificatore = QString(16, QLatin1Char(' '));
    int idTitolo = 0;
    int idAlbo = 0;
    QString NomeProprietario;
    QString CognomeProprietario;
    QString CodiceFiscaleProprietario = QString(16, QLatin1Char(' '));
    QString StatoProprietario;
    QString ProvinciaProprietario;
    QString ComuneProprietario;
    QString CAPProprietario = QString(5, QLatin1Char(' '));
    QString IndirizzoProprietario;
    QString CivicoProprietario;

    bool operator==(const DatiCENED &) const = default;
};

// Owner for the Emilia-Romagna export.
struct DatiSACE {
    QString NomeProprietario;
    QString CognomeProprietario;
    QString CodiceFiscaleProprietario = QString(16, QLatin1Char(' '));

    bool operator==(const DatiSACE &) const = default;
};

// Certificate record (file prefix "datiApe_"). Intervention arrays use elements 1..6.
struct DatiApe {
    int ApeConvenzionale = 0;          // conventional certificate of several units (flag)
    int quasi_zero = 0;                // nearly-zero-energy building (flag)
    int oggetto_attestato = 0;         // 0 whole building, 1 one unit, 2 group of units
    int zona_termica_attestato = 0;    // the unit's thermal zone: slot less one, -1 none
    PerIntervento<int> codiciREN{};    // 0 "REN1" .. 5 "REN6", -1 none
    // The REN code that row i (1..6) shows and exports: its stored code when it is one of the list's,
    // else the row's own (REN<i>), as a new project has it.
    int CodiceREN(int i) const
    {
        const int c = codiciREN[static_cast<std::size_t>(i)];
        return c >= 0 && c < NumeroInterventiApe ? c : i - 1;
    }
    PerIntervento<QString> Intervento{};
    PerIntervento<int> RistrutturazioneImportante{};
    PerIntervento<GeneratoreArchivio> GeneratoreNew_{};   // id 0 = none
    PerIntervento<float> InterventoEpi{};
    PerIntervento<float> InterventoCO2_{};
    PerIntervento<float> Interventoetag_{};
    PerIntervento<float> InterventoAnni{};
    std::array<QString, NumeroSopralluoghiApe + 1> Sopralluogo{};        // 1..3
    std::array<QDateTime, NumeroSopralluoghiApe + 1> DataSopralluogo{};  // 1..3, saved "dd/MM/yyyy"
    QString Note;
    QString Certificazione;
    QString Certificazione_Indirizzo;
    QString Certificazione_Telefono;
    QString Certificazione_Email;
    QString Certificazione_Titolo;
    QString Certificazione_Ordine;
    int Ente_pubblico = 0;
    int Energy_Manager = 0;
    int Tecnico_abilitato = 0;
    int Organismo_Societa = 0;
    QString Dichiarazione_indipendenza;
    QString Informazioni_aggiuntive;
    int anno_illuminazione = 0;
    int anno_riscaldamento = 0;
    int anno_acs = 0;
    int anno_raffrescamento = 0;
    int anno_rinno = 0;
    int anno_installazione_solare_termico = 0;
    int anno_installazione_fotovoltaico = 0;
    int anno_installazione_biomasse = 0;
    int anno_installazione_teleriscaldamento = 0;
    int anno_installazione_cogenerazione = 0;
    PerIntervento<int> Tipo_intervento{};   // -1 none
    PerIntervento<double> Costo_investimento{};
    PerIntervento<double> Extra_costo_manutenzione{};
    PerIntervento<double> Costo_energia_prima{};
    PerIntervento<double> Costo_energia_dopo{};
    PerIntervento<double> risparmio_costo_combustibile_annuo{};
    // [intervention 1..6][structure type 1..200]: the type that replaces it, 0 = none.
    std::array<std::array<int, MaxTipiSostituzione + 1>, NumeroInterventiApe + 1> Matrice_sostituzioni{};
    PerIntervento<int> NuovoID_generatore{};
    QString codice_certificato;
    int anni_validita = 0;
    QString scadenza_validita;         // "dd/MM/yyyy"
    QString codice_certificatore;
    float EPgl_nren_simili_nuovi = 0;
    float EPgl_nren_simili_esistenti = 0;
    QString codice_catasto_impianti;
    QString codice_catasto_impiantiC;
    QString codice_catasto_impiantiW;
    QString codice_catasto_impiantiV;
    QString codice_catasto_impiantiL;
    QString codice_catasto_impiantiT;
    QString tipologia_copertura_2015;
    QString tipologia_struttura_2015;
    QString tipologia_telaio_2015;     // the file spells it "datiApetipologia_telaio_2015"
    QString tipologia_vetro_2015;
    QString tipologia_ombreggiatura_2015;
    float area_telaio2015 = 0;
    float area_vetro2015 = 0;
    float area_ombreggiatura2015 = 0;
    DatiCENED datiCENED;
    DatiSACE datiSACE;
    PerIntervento<DatiRinnovabili> rinnovabili{};

    bool operator==(const DatiApe &) const = default;
};

// Improvement scenario (file prefix "miglioramenti_").
struct DatiMiglioramenti {
    std::array<int, MaxTipiSostituzione + 1> Matrice_sostituzioni_strutture{};   // type 1..200 -> replacing type
    DatiRinnovabili rinnovabili;
    float fp_ren_sole = 0;
    float fp_n_ren_sole = 0;
    float fp_tot_sole = 0;
    float fp_ren_foto = 0;
    float fp_n_ren_foto = 0;
    float fp_tot_foto = 0;
    DatiImpianto11300 dati11300;
    QString modello_generatore;
    QString marca_generatore;
    QString descrizione_generatore;
    QString tipog;                     // "A" none, "C" combustion, "P" heat pump
    float RendUtile100 = 0;
    float resa = 0;                    // kW
    float COP = 0;
    float RendUtile30 = 0;
    float RendComb = 0;
    float Condensazione_c_max = 0;
    float Condensazione_c30 = 0;
    float Condensazione_c50 = 0;
    float Condensazione_temp_ritorno = 0;
    float progettovTestNom = 0;
    float progettovTestNomACS = 0;
    int progettovTipoCaldaia = 0;
    GeneratoreCombustione generatoreCombustione;

    bool operator==(const DatiMiglioramenti &) const = default;
};

// Biomass generator (file prefix "biomasse_").
struct DatiBiomasse {
    int tipologia_generatore = 0;
    int installazione_esterno = 0;
    int camino_max_10_m = 0;
    int temperatura_max_65_C = 0;
    int generatore_monostadio = 0;
    int serbatoio_inerziale = 0;
    int camino_max_10_m_no_chiusura = 0;
    int temperatura_ritorno = 0;       // 0 "40", 1 "50", 2 "60", 3 ">60" degC
    float potenza_ele_ausiliari_carico_pieno = 0;
    float potenza_ele_ausiliari_carico_parziale = 0;
    float potenza_ele_ausiliari_carico_nullo = 0;
    float volume_serbatoio_inerziale = 0;
    float potenza_utile_nominale = 0;  // kW
    float rendimento_dichiarato = 0;
    int serbatoio_accumulo_inerziale = 0;   // 0 inside the generator, 1 outside
    float acqua_calda_accumulo_S = 0;
    float acqua_calda_accumulo_d = 0;
    float acqua_calda_accumulo_lambda = 0;
    float acqua_calda_accumulo_theta_s = 0;
    float acqua_calda_accumulo_theta_a = 0;
    float acqua_calda_accumulo_Kboll = 0;
    QString zone_servite;              // slots of the zones served, three digits each

    bool operator==(const DatiBiomasse &) const = default;
};

// District heating (file prefix "teleriscaldamento_").
struct DatiTeleriscaldamento {
    int temperatura_media_rif = 0;
    int ubicazione_sottostazione = 0;
    int tipo_combustibile = 0;
    int tipo_rete = 0;
    float temperatura_media_sottostazione = 0;
    float potenza_nominale_sottostazione = 0;   // kW
    float fattore_perdita_sottostazione = 0;
    float potenza_ausiliari_ele = 0;            // W

    bool operator==(const DatiTeleriscaldamento &) const = default;
};

// Cogeneration unit (file prefix "cogenerazione_").
struct DatiCogenerazione {
    float potenza_ele_sezione_coge = 0;        // kW
    float potenza_termica_sezione_coge = 0;    // kW
    float capacita_accumulo_inerziale = 0;
    float temperatura_mandata = 0;
    float temperatura_ritorno = 0;
    int sistema_assorbimento = 0;
    int tipo_coge = 0;
    int tipo_coge_funzionamento = 0;
    int tipo_curve = 0;
    float rendimento_elettrico = 0;
    float rendimento_temico = 0;
    std::array<float, 11> curva_prestazionale_gamma_{};   // points 1..10, load (110 - 10 n) %
    std::array<float, 11> curva_prestazionale_delta_{};
    float acqua_calda_accumulo_S = 0;
    float acqua_calda_accumulo_d = 0;
    float acqua_calda_accumulo_lambda = 0;
    float acqua_calda_accumulo_theta_s = 0;
    float acqua_calda_accumulo_theta_a = 0;
    float acqua_calda_accumulo_Kboll = 0;
    int tipo_funzionamento_ausiliari_elettrici = 0;
    float potenza_elettrica_ausiliari = 0;      // W

    bool operator==(const DatiCogenerazione &) const = default;
};

// Lifts and escalators (file prefix "trasporto_").
struct DatiTrasporto {
    int impianto_installato = 0;
    int tipo_illuminazione_cabina = 0;
    int spegnimento_durante_la_sosta = 0;
    int numero_ascensori = 0;          // lifts less one
    int collegamento_in_gruppo = 0;
    float E_altri_d = 0;               // kWh per day
    int portata = 0;                   // kg (Long)
    int tipo_comando = 0;
    int inverter = 0;
    int tipo_ascensore = 0;
    int massa_bilanciamento = 0;
    float altezza_media_lorda = 0;     // m
    int Gearless = 0;
    int anno_installazione = 0;
    float potenza_nominale = 0;        // kW

    bool operator==(const DatiTrasporto &) const = default;
};

struct TipoDatiProgetto {
    // General, building and main generator.
    QString progetto;
    QString committente;
    QString committente_indirizzo;
    QString committente_telefono;
    QString committente_email;
    QString progettista;
    QString direttore;
    int ambito2015 = 0;
    int metodo_pt = 0;
    int codice_localita = 0;
    QString edificio;
    QString descrizione_generatore;
    QString marca_generatore;
    QString modello_generatore;
    float volume = 0;                  // gross heated volume, m3
    float superficie = 0;              // dispersing surface, m2
    QString categoria;                 // use category as its full text
    int numero_piani = 0;
    int tipo_tubi = 0;
    int tipo_tubi_inst = 0;
    float D1 = 0;
    float spes_isol = 0;
    float p = 0;
    float E = 0;
    float L = 0;
    float lambda_isol = 0;
    float deltatetafa = 0;
    QString tipog = QStringLiteral(" ");   // "C" combustion, "P" heat pump, "A" none, "T" both, "B" biomass, "L" district
    QString nuovo = QStringLiteral(" ");
    QString fluido = QStringLiteral(" ");  // "H" water, "N" air
    QString tipo_pompa = QStringLiteral(" ");
    float potenza_utile = 0;           // kW
    float potenza_ausiliari = 0;       // kW
    float potenza_focolare = 0;        // kW
    float etatu = 0;
    float area_pavi = 0;               // useful floor area, m2
    float resa = 0;                    // heating heat pump, kW
    float COP = 0;
    float resaACS = 0;                 // hot-water heat pump, kW
    float COPACS = 0;

    TipoDatiClimatici DatiClimatici;

    // Generator details, distribution, property and renewable plants.
    int categoria2 = 0;
    float deltateta = 0;
    float pf = 0;                      // pf .. PerditeAmbiente: read from older files, never written
    float pd = 0;
    float pfbs = 0;
    float ta = 0;
    int PerditeCamino = 0;
    int PerditeAmbiente = 0;
    QByteArray immagine;               // the project's picture
    QString combustibile;
    int acqua_calda = 0;
    int TipoCombustibile = 0;          // fuel code 0..11
    float PCI = 0;
    float PCS = 0;
    float generatore_temperatura_mandata = 0;
    float generatore_temperatura_ritorno = 0;
    float generatore_teta_gn_w = 0;
    int ACSInRisc = 0;
    float etatu_depliant = 0;
    int tipo_calcolo_etatu = 0;
    float etad_11300_2 = 0;
    int tipo_calcolo_etad = 0;
    int tipo_calcolo_rendimento_generazione = 0;   // 0 precalculated, 1 analytic, 2 Directive 92/42/EEC
    float rend_generazione = 0;
    int rend_generazione_tipo_generatore = 0;      // 9 = kind not listed
    int rend_generazione_F1 = 0;
    int rend_generazione_F2 = 0;
    int rend_generazione_F3 = 0;
    int rend_generazione_F4 = 0;
    int rend_generazione_F5 = 0;
    int rend_generazione_F6 = 0;
    int rend_generazione_F7 = 0;
    int numero_tubazioni = 0;
    int numero_tubazioniACS = 0;
    int numero_condotte = 0;
    int EdificioPubblico = 0;
    // The whole envelope of the existing building is renovated (check box): with more than 1000 m²
    // the works are a "ristrutturazione rilevante" of the renewable obligations.
    int involucro_ristrutturato = 0;
    // The building stands in a historic centre, a zone A of DM 1444/1968 (check box): the renewable
    // shares of D.Lgs. 28/2011 are halved.
    int centro_storico = 0;
    // A listed building (D.Lgs. 42/2004 Part II, art. 136 c. 1 b-c; check box): the renewable obligation
    // yields where the designer shows it incompatible (D.Lgs. 28/2011 art. 11 c. 2, D.Lgs. 199/2021
    // art. 26 c. 2).
    int edificio_vincolato = 0;
    int rend_distr_11300_2_prosp_21_1 = 0;
    int rend_distr_11300_2_prosp_21_2 = 0;
    int rend_distr_11300_2_prosp_21_3 = 0;
    int rend_distr_11300_2_prosp_21_4 = 0;
    float prestazione_energetica_raggiungibile = 0;
    float prestazione_energetica_raggiungibile_anni = 0;
    float potenza_elettrica_distribuzione = 0;     // W
    int tipo_pompa_elettrica_distribuzione = 0;
    int ubicazione_serbatoio_accumulo = 0;
    int tipo_bruciatore = 0;
    int zona_termica_servita = 0;      // zone slot
    int ubicazione_generatore = 0;
    float potenza_aux_ele_pieno_carico = 0;        // W
    float potenza_aux_ele_carico_intermedio = 0;
    float potenza_aux_ele_carico_nullo = 0;
    int categorizzazione = 0;
    int tipo_pareti = 0;
    int tipo_mantello = 0;
    int tipo_circolazione = 0;
    int tipo_scarico = 0;
    float tempo_attivazione = 0;       // h
    float tempo_attesa_bruciatore = 0; // h
    int modo_intermittente = 0;
    int massa_effettiva = 0;
    int inattivita_notturna = 0;
    int periodo_ripresa = 0;
    int calo_temperatura = 0;
    float fattore_ripresa = 0;
    int regione_certificazione = 0;
    QString immobile_indirizzo;
    QString immobile_civico;
    QString immobile_interno;
    QString immobile_piano;
    QString immobile_codice_catastale;
    QString immobile_comune_catasto;
    QString immobile_foglio;
    QString immobile_particella;
    QString immobile_sub;
    QString immobile_sub2;
    QString immobile_sub3;
    QString immobile_sub4;
    QString descrizione_UTA;
    float rinnovabili_inclinazione = 0;
    float rinnovabili_azimut = 0;
    int rinnovabili_tipo_superficie = 0;
    float rinnovabili_fv_inclinazione = 0;
    float rinnovabili_fv_azimut = 0;
    int rinnovabili_fv_tipo_superficie = 0;
    float rinnovabili_fv_Kpv = 0;
    int rinnovabili_fv_Kpv_scelta = 0;
    int rinnovabili_fv_tipo_ventilazione = 0;
    float rinnovabili_fv_sup_tot = 0;
    int rinnovabili_solare_termico = 0;
    int rinnovabili_fotovoltaico = 0;
    int rinnovabili_biomasse = 0;
    int rinnovabili_cogenerazione = 0;
    int rinnovabili_teleriscaldamento = 0;
    float rinnovabili_st_inclinazione = 0;
    float rinnovabili_st_azimut = 0;
    int rinnovabili_st_tipo_sistema = 0;
    int rinnovabili_st_tipo_collettore = 0;
    float rinnovabili_st_sup_tot = 0;  // aperture area of ONE collector, m2 (plant: times rinnovabili_numero_pannelli)
    float rinnovabili_st_V_nom = 0;    // l
    float rinnovabili_st_f_aux = 0;
    float rinnovabili_st_potenza_elettrica_circolo = 0;   // W
    int rinnovabili_st_tipo_superficie = 0;
    float rinnovabili_st_temp_accumulo = 0;
    float rinnovabili_st_temp_accumulo_locali = 0;
    float rinnovabili_st_coeff_accumulo = 0;
    int rinnovabili_numero_pannelli = 0;

    DatiMiglioramenti miglioramenti;
    DatiApe datiApe;
    DatiImpianto11300 dati11300;       // heating service
    DatiImpianto11300 dati11300_ACS;   // hot-water service

    // Air-handling unit and outdoor lighting.
    int UTA = 0;
    float UTA_potenza_nominale_ripresa = 0;
    float UTA_portata_nominale_ripresa = 0;
    float UTA_potenza_nominale_mandata = 0;
    float UTA_portata_nominale_mandata = 0;
    float UTA_portata_nominale_recuperatore = 0;
    float UTA_efficenza_nominale_recuperatore = 0;
    float UTA_potenza_collegamento_combustione = 0;
    int UTA_modalita_collegamento_combustione = 0;
    int UTA_velocita_collegamento_combustione = 0;
    float UTA_potenza_collegamento_PDC = 0;
    int UTA_modalita_collegamento_PDC = 0;
    int UTA_velocita_collegamento_PDC = 0;
    float UTA_percentuale_portata_nominale_ripresa = 0;
    float UTA_percentuale_portata_nominale_mandata = 0;
    int ill_est_sistema_controllo = 0;
    float ill_est_potenza = 0;

    DatiBiomasse biomasse;
    DatiTeleriscaldamento teleriscaldamento;
    DatiCogenerazione cogenerazione;

    // Primary-energy factors and further building data.
    float fp_ren_fossile = 0;
    float fp_n_ren_fossile = 0;
    float fp_tot_fossile = 0;
    float fp_ren_ele = 0;
    float fp_n_ren_ele = 0;
    float fp_tot_ele = 0;
    int usaFotovoltaico = 0;
    int numero_appartamenti = 0;
    int anno_costruzione = 0;
    float fp_ren_bio = 0;
    float fp_n_ren_bio = 0;
    float fp_tot_bio = 0;
    float fp_ren_tele = 0;
    float fp_n_ren_tele = 0;
    float fp_tot_tele = 0;
    float fp_ren_coge = 0;
    float fp_n_ren_coge = 0;
    float fp_tot_coge = 0;
    float fp_ren_sole = 0;
    float fp_n_ren_sole = 0;
    float fp_tot_sole = 0;
    float fp_ren_foto = 0;
    float fp_n_ren_foto = 0;
    float fp_tot_foto = 0;
    int numero_zone_illuminazione = 0;
    float latitudine_effettiva = 0;
    float longitudine_effettiva = 0;
    QString DataRichiestaTitolo;       // "dd/MM/yyyy"

    DatiTrasporto trasporto;

    // Efficiencies of the main generator.
    float RendUtile100 = 0;
    float RendUtile30 = 0;
    float RendComb = 0;
    float Condensazione_c_max = 0;
    float Condensazione_c30 = 0;
    float Condensazione_c50 = 0;
    float Condensazione_temp_ritorno = 0;
    float TestNom = 0;                 // degC
    float TestNomACS = 0;              // degC
    int TipoCaldaia = 0;               // 0 standard, 1 low temperature, 2 condensing

    // Hot water.
    float Progetto_TempRete = 0;
    float Progetto_TempErog = 0;
    float Progetto_Portata = 0;
    float Progetto_Giornaliero = 0;
    float Volume_acqua_calda = 0;      // l per day
    float Volume_acqua_calda_giorni_anno = 0;
    float Percentuale_acs_rinnovabile = 0;
    float Potenza_acs = 0;             // kW
    float Efficienza_acs = 0;
    float litriOra_numero_allogi = 0;
    float litriOra_numero_vani = 0;
    float litriOra_quantita = 0;
    float litriOra_numero_persone = 0;
    float litriOra_consumo_massimo_orario = 0;
    int litriOra_tipologia_prevalente = 0;
    int litriOra_tenore_vita = 0;
    float litriOra_Tf = 0;
    float litriOra_Tm = 0;
    float litriOra_Tc = 0;
    float litriOra_dp = 0;
    float litriOra_Pr = 0;
    int Volume_acqua_calda_tipo_edificio = 0;
    float Volume_acqua_calda_sup_lorda = 0;
    int Volume_acqua_calda_bagni = 0;
    int Volume_acqua_calda_tipo_edificio_diverso = 0;
    float Volume_acqua_calda_presenze = 0;
    int acqua_calda_tipo_sistema = 0;
    int acqua_calda_tipo_apparecchio = 0;
    float acqua_calda_pompa_ricircolo_watt = 0;
    int acqua_calda_pompa_ricircolo_tipo = 0;
    float acqua_calda_pompa_collegamento_watt = 0;
    float acqua_calda_pompa_collegamento_termica = 0;
    int acqua_calda_accumulo = 0;
    float acqua_calda_accumulo_S = 0;
    float acqua_calda_accumulo_d = 0;
    float acqua_calda_accumulo_lambda = 0;
    float acqua_calda_accumulo_theta_s = 0;
    float acqua_calda_accumulo_theta_a = 0;
    float acqua_calda_accumulo_Kboll = 0;
    QString acqua_calda_marca;
    QString acqua_calda_modello;
    QString acqua_calda_descrizione;
    int acqua_calda_docce_recupero = 0;
    float acqua_calda_docce_recupero_efficenza = 0;
    float acqua_calda_docce_recupero_numero_docce_con = 0;
    float acqua_calda_docce_recupero_numero_docce_senza = 0;
    float acqua_calda_docce_recupero_numero_vasche = 0;

    bool operator==(const TipoDatiProgetto &) const = default;
};

// The defaults of a new project; "New" copies it whole into the open project's DatiProgetto.
extern TipoDatiProgetto &DatiProgettoPredefiniti;

// A further parameter of the main generator, kept beside the record and saved as its own element. It
// lives in the open project (Progetto) so that a load or a snapshot carries it with the rest.
extern float &theta_Pint;


// --- Field tables -------------------------------------------------------------------------------
//
// One table per run of the project file that DatiProgetto carries, over TipoDatiProgetto, listing the
// plain fields in the run's element order under the file's element names. Elements a writer produces
// with code of its own are left out of the table and named in the run's `speciali`, at their place.

// An element, or a family of them, that the writer produces with code of its own, right after the
// element `dopo` of the run's walk (nullptr: before the first). `campi`, when given, holds the fields
// of DatiProgetto it carries (record TipoDatiProgetto), so the reader can walk them by name.
struct ElementoSpeciale {
    const char *elemento;
    const char *dopo;
    const TabellaCampi *campi;
    const char *regola;                // what the writer does
};

struct RunDatiProgetto {
    int numero;                        // place among the root's children
    const char *scrittore;             // section writer that appends the run
    const char *contenitore;           // element holding the run, nullptr for children of the root
    const TabellaCampi *campi;
    std::vector<ElementoSpeciale> speciali;
};

extern const TabellaCampi CampiDatiGenerali;            // 2: progetto .. numero_piani
extern const TabellaCampi CampiDatiGeneratore;          // 3: tipo_tubi .. tempo_attesa_bruciatore
extern const TabellaCampi CampiDatiImmobile;            // 4: immobile_ and descrizione_UTA
extern const TabellaCampi CampiDatiIntermittenza;       // 5: modo_intermittente .. TipoCaldaia
extern const TabellaCampi CampiDatiAcquaCalda;          // 6
extern const TabellaCampi CampiDatiApe;                 // 7: the certificate group's own fields
extern const TabellaCampi CampiDatiMiglioramenti;       // 8
extern const TabellaCampi CampiRaffrescamentoPompaCalore;               // 9
extern const TabellaCampi CampiRaffrescamentoPompaCaloreACS;            // 10
extern const TabellaCampi CampiBiomasseTeleriscaldamentoCogenerazione;  // 11
extern const TabellaCampi CampiDatiUTA;                 // 12
extern const TabellaCampi CampiDatiRinnovabili;         // 14: renewables, outdoor lighting, fp_
extern const TabellaCampi CampiDatiTrasporto;           // 16
extern const TabellaCampi CampiRaffrescamentoPompaCaloreMiglioramenti;  // 17
extern const TabellaCampi CampiRendimentiGeneratore;    // 18: RendUtile100 .. COPACS
extern const TabellaCampi CampiImmagineProgetto;        // 19: immagine
extern const TabellaCampi CampiSezioneDatiClimatici;    // 21: children of `DatiClimatici`

// Fields of special elements (see the runs' `speciali`).
extern const TabellaCampi CampiInvolucroRistrutturato;    // the envelope, historic-centre and listed-building ticks, written only when ticked
extern const TabellaCampi CampiAmbitoMetodo;            // ambito2015, metodo_pt: written untrimmed (" 3")
extern const PerIntervento<TabellaCampi> CampiGeneratoreNewApe;          // datiApe_GeneratoreNew_*i, 1..6
extern const PerIntervento<TabellaCampi> CampiMatriceSostituzioniApe;    // datiApe_Matrice_sostituzioni<i>_<j>
extern const TabellaCampi CampiMatriceSostituzioniStrutture;            // miglioramenti_Matrice_sostituzioni_strutture<i>

// The special element of run 7 that stands for the conventional-certificate units (Progetto's
// RigheApeConvenzionale, walked through CampiUnitaApeConvenzionale of ape_convenzionale.h).
extern const char ElementoUnitaApe[];

// Elements that only older files carry: read when present, never written.
extern const TabellaCampi CampiDatiProgettoSoloLettura;

// Parts of the cooling and heat-pump record, with the names that follow each file prefix.
extern const TabellaCampi CampiRaffrescamento11300;     // record DatiImpianto11300, "..._3_"
extern const TabellaCampi CampiPompaCalore;             // record DatiPompaCalore, "..._4_"

// The runs above in file order.
extern const std::vector<RunDatiProgetto> RunFileDatiProgetto;
