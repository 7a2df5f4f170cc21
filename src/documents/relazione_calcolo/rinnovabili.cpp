// The chapters of the plants on renewable sources or fed from outside: each prints the plant's input
// data in one two-column table and computes nothing.
#include "documents/relazione_calcolo/relazione_calcolo.h"
#include "documents/relazione_calcolo/voci.h"

#include "documents/tabelle.h"
#include "engine/stato_servizi.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"

#include <vector>

using namespace relazione;

namespace {

const Elenco Collettori = {"Collettori a tubi sottovuoto con assorbitore piano",
                           "Collettori a tubi sottovuoto con assorbitore circolare", "Collettori piani vetrati",
                           "Collettori non vetrati"};
const Elenco SistemiSolari = {"Sistema collegato ad accumulo", "Sistema diretto (riscaldamento a pannelli)"};
const Elenco Moduli = {" - Silicio mono cristallino",
                       " - Silicio multi cristallino",
                       " - Film sottile di silicio amorfo",
                       " - Altri strati di film sottile",
                       " - Film sottile di diseleniuro di indio-rame-gallio (CIGS)",
                       " - Film sottile di telluro di cadmio (CdTe)"};
const Elenco Ventilazioni = {"Moduli non ventilati", "Moduli moderatamente ventilati",
                             "Moduli molto ventilati o con ventilazione forzata"};
const Elenco Superfici = {"Neve (caduta di fresco o con film di ghiaccio)",
                          "Superfici acquose",
                          "Suolo (creta, marne)",
                          "Strade sterrate",
                          "Bosco di conifere d'inverno",
                          "Bosco in autunno/campi con raccolti maturi e piante",
                          "Asfalto invecchiato",
                          "Calcestruzzo invecchiato",
                          "Foglie morte",
                          "Erba secca",
                          "Erba verde",
                          "Tetti o terrazzi in bitume",
                          "Pietrisco",
                          "Superfici scure di edifici (mattoni scuri, vernici scure, ecc.)",
                          "Superfici chiare di edifici (mattoni chiari, vernici chiare, ecc.)"};
const Elenco GeneratoriBiomassa = {
    "Termocamini, termostufe e termocucine a caricamento manuale",
    "A caricamento manuale aspirati e con ventilatore",
    "A caricamento automatico con ventilatore - Fluido term. acqua",
    "A condensazione a caricamento automatico con ventilatore",
    "Caminetti, inserti a focolare chiuso, stufe e cucine a caricamento manuale",
    "A caricamento automatico con ventilatore  - Fluido term. aria"};
const Elenco TemperatureRitorno = {"40", "50", "60", ">60"};
const Elenco Ubicazioni = {"in centrale termica", "in ambiente riscaldato", "all'esterno"};
const Elenco Reti = {"ad acqua calda bassa temperatura", "ad acqua surriscaldata",
                     "il valore della  temperatura media è riportato"};
const Elenco FunzionamentiCoge = {"A carico nominale", "A carico variabile"};
const Elenco TipiCoge = {"Motore a combustione interna", "Turbina a gas con compressore centrifugo", "Motore Stirling"};
const Elenco Curve = {"Standard (UNI TS 11300-4)", "Fornite dal costruttore"};

void Titolo(ControlloTesto &ctl, const char *titolo)
{
    ctl.InserisciTesto(QStringLiteral("\f"));
    ctl.SetGrassetto(true);
    ctl.SetAllineamento(0);
    ctl.SetDimensioneFont(12);
    ctl.InserisciTesto(QString::fromUtf8(titolo) + QStringLiteral("\r\n"));
    IniziaTabellaDueColonne(ctl);
}

} // namespace

void ScriviCapitoloSolareTermico(ControlloTesto &ctl)
{
    const auto &d = DatiProgetto;
    Titolo(ctl, "Impianto solare termico");
    Riga(ctl, " Caratteristiche dei collettori solari", Voce(Collettori, d.rinnovabili_st_tipo_collettore));
    Riga(ctl, "Superficie di apertura del singolo collettore [m²]", F(d.rinnovabili_st_sup_tot, "#######0.00"));
    Riga(ctl, "Numero dei collettori", F(d.rinnovabili_numero_pannelli, "###########0"));
    Riga(ctl, "Angolo azimutale [°]", F(d.rinnovabili_st_azimut, "#######0.0"));
    Riga(ctl, "Angolo di tilt [°]", F(d.rinnovabili_st_inclinazione, "#######0.0"));
    Riga(ctl, "Tipo di sistema", Voce(SistemiSolari, d.rinnovabili_st_tipo_sistema));
    Riga(ctl, "Ambiente circostante", Voce(Superfici, d.rinnovabili_st_tipo_superficie));
    Riga(ctl, "Volume nominale di accumulo [l]", F(d.rinnovabili_st_V_nom, "#######0.00"));
    Riga(ctl, "Frazione del volume di accumulo per ausiliari", F(d.rinnovabili_st_f_aux, "#######0.0"));
    Riga(ctl, "Potenza elettrica pompa circuito [W]", F(d.rinnovabili_st_potenza_elettrica_circolo, "#######0.0"));
    Riga(ctl, "Temperatura media di accumulo [°C]", F(d.rinnovabili_st_temp_accumulo, "#######0.0"));
    Riga(ctl, "Temp. media locale di accumulo [°C]", F(d.rinnovabili_st_temp_accumulo_locali, "#######0.0"));
    Riga(ctl, "Coeff. dispersione serbatoio accumulo [W/K]", F(d.rinnovabili_st_coeff_accumulo, "#######0.000"));
    ChiudiTabellaDueColonne(ctl);
}

void ScriviCapitoloFotovoltaico(ControlloTesto &ctl)
{
    const auto &d = DatiProgetto;
    Titolo(ctl, "Impianto fotovoltaico");
    Riga(ctl, "Fattore di potenza di picco Kpv [kW/m²]",
         F(d.rinnovabili_fv_Kpv, "#######0.000") + Voce(Moduli, d.rinnovabili_fv_Kpv_scelta));
    Riga(ctl, "Superficie complessiva dei moduli [m²]", F(d.rinnovabili_fv_sup_tot, "#######0.00"));
    // The product in single precision, as the plant page computes it.
    const float picco = d.rinnovabili_fv_Kpv * d.rinnovabili_fv_sup_tot;
    Riga(ctl, "Potenza di picco dell'impianto [kWp]", F(picco, "#######0.00"));
    Riga(ctl, "Angolo azimutale [°]", F(d.rinnovabili_fv_azimut, "#######0.0"));
    Riga(ctl, "Angolo di tilt [°]", F(d.rinnovabili_fv_inclinazione, "#######0.0"));
    Riga(ctl, "Tipo di integrazione con l'edificio", Voce(Ventilazioni, d.rinnovabili_fv_tipo_ventilazione));
    Riga(ctl, "Ambiente circostante", Voce(Superfici, d.rinnovabili_fv_tipo_superficie));
    ChiudiTabellaDueColonne(ctl);
}

void ScriviCapitoloBiomasse(ControlloTesto &ctl)
{
    const DatiBiomasse &b = DatiProgetto.biomasse;
    Titolo(ctl, "Biomasse");
    Riga(ctl, "Tipologia di generatore", Voce(GeneratoriBiomassa, b.tipologia_generatore));
    Riga(ctl, "Potenza utile nominale [kW]", F(b.potenza_utile_nominale, "########0.0"));
    Riga(ctl, "Rendimento dichiarato", F(b.rendimento_dichiarato, "########0.000"));
    const std::pair<int, const char *> condizioni[] = {
        {b.installazione_esterno, "Installazione all’esterno"},
        {b.camino_max_10_m, "Camino di altezza maggiore di 10 [m]"},
        {b.temperatura_max_65_C, "Temperatura media di caldaia maggiore di 65 [°C] in condizioni di progetto"},
        {b.generatore_monostadio, "Generatore monostadio"},
        {b.serbatoio_inerziale, "Generatore con serbatoio inerziale"},
        {b.camino_max_10_m_no_chiusura,
         "Camino di altezza maggiore di 10 [m] in assenza di chiusura dell’aria comburente all’arresto"},
    };
    for (const auto &[flag, testo] : condizioni)
        if (flag == 1)
            Riga(ctl, "", QString::fromUtf8(testo));
    Riga(ctl, "Temperatura di ritorno in caldaia nel mese più freddo", Voce(TemperatureRitorno, b.temperatura_ritorno));
    Riga(ctl, "Potenza elettrica ausiliari a pieno carico [W]", F(b.potenza_ele_ausiliari_carico_pieno, "########0"));
    Riga(ctl, "Potenza elettrica ausiliari a carico parziale [W]", F(b.potenza_ele_ausiliari_carico_parziale, "########0"));
    Riga(ctl, "Potenza elettrica ausiliari a carico nullo [W]", F(b.potenza_ele_ausiliari_carico_nullo, "########0"));
    if (b.serbatoio_accumulo_inerziale == 0)
        Riga(ctl, "Serbatoio di accumulo inerziale", QStringLiteral("All'interno del generatore"));
    if (b.serbatoio_accumulo_inerziale == 1) {
        // The generator's own tank, outside it.
        Riga(ctl, "Serbatoio di accumulo inerziale", QStringLiteral("All'esterno del generatore"));
        Riga(ctl, "Superficie esterna [m²]", F(b.acqua_calda_accumulo_S, "###,###,##0.00"));
        Riga(ctl, "Spessore dello strato isolante [m]", F(b.acqua_calda_accumulo_d, "##0.000"));
        Riga(ctl, "Conduttività delo strato isolante [W/m K]", F(b.acqua_calda_accumulo_lambda, "##0.000"));
        Riga(ctl, "Temperatura media nel serbatoio [°C]", F(b.acqua_calda_accumulo_theta_s, "##0.0"));
        Riga(ctl, "Temperatura dell'ambiente [°C]", F(b.acqua_calda_accumulo_theta_a, "##0.0"));
        Riga(ctl, "Coefficiente di dispersione del serbatoio di accumulo (K boll) [W/K]",
             F(b.acqua_calda_accumulo_Kboll, "##0.000"));
    }
    ChiudiTabellaDueColonne(ctl);
}

void ScriviCapitoloTeleriscaldamento(ControlloTesto &ctl)
{
    const DatiTeleriscaldamento &t = DatiProgetto.teleriscaldamento;
    Titolo(ctl, "Teleriscaldamento");
    Riga(ctl, "Ubicazione della sottostazione", Voce(Ubicazioni, t.ubicazione_sottostazione));
    Riga(ctl, "Tipo rete", Voce(Reti, t.tipo_rete));
    // The network fixes the mean temperature, except the kind whose value is given.
    float media = 0;
    switch (t.tipo_rete) {
    case 0: media = 70; break;
    case 1: media = 90; break;
    case 2: media = t.temperatura_media_sottostazione; break;
    default: break;
    }
    Riga(ctl, "Temperatura media fluido nella sottostazione [°C]", F(media, "########0.0"));
    Riga(ctl, "Potenza nominale della sottostazione [kW]", F(t.potenza_nominale_sottostazione, "########0.0"));
    Riga(ctl, "Fattore di perdita della sottostazione [W/K]", F(t.fattore_perdita_sottostazione, "########0.0"));
    Riga(ctl, "Potenza ausiliari elettrici [W]", F(t.potenza_ausiliari_ele, "##########0"));
    ChiudiTabellaDueColonne(ctl);
}

void ScriviCapitoloCogenerazione(ControlloTesto &ctl)
{
    const DatiCogenerazione &c = DatiProgetto.cogenerazione;
    Titolo(ctl, "Cogenerazione");
    Riga(ctl, "Tipologia funzionamento", Voce(FunzionamentiCoge, c.tipo_coge_funzionamento));
    Riga(ctl, "Tipologia cogenerazione", Voce(TipiCoge, c.tipo_coge));
    Riga(ctl, "Curve prestazionali", Voce(Curve, c.tipo_curve));
    Riga(ctl, "Potenza elettrica nominale sezione cogenerativa [kW]", F(c.potenza_ele_sezione_coge, "##########0.00"));
    Riga(ctl, "Potenza termica nominale sezione cogenerativa [kW]", F(c.potenza_termica_sezione_coge, "##########0.00"));
    // The efficiency the calculation uses: the powers' ratio with the thermal efficiency.
    Riga(ctl, "Rendimento elettrico a carico nominale", F(float(RendimentoElettricoCogenerazione(c)), "##########0.000"));
    Riga(ctl, "Rendimento termico a carico nominale", F(c.rendimento_temico, "##########0.000"));
    Riga(ctl, "Capacità sistema di accumulo inerziale [l]", F(c.capacita_accumulo_inerziale, "##########0.0"));
    Riga(ctl, "Temperatura di mandata [°C]", F(c.temperatura_mandata, "##########0.0"));
    Riga(ctl, "Temperatura di ritorno [°C]", F(c.temperatura_ritorno, "##########0.0"));
    if (c.sistema_assorbimento == 1)
        Riga(ctl, "", QStringLiteral("Sistema ad assorbimento per raffrescamento (non considerato nel calcolo)"));
    ChiudiTabellaDueColonne(ctl);
}
