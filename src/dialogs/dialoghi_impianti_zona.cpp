#include "dialogs/dialoghi_impianti_zona.h"

#include "dialogs/fornitore_dialoghi.h"
#include "dialogs/voci_dialoghi.h"
#include "model/calcoli.h"
#include "model/dati_progetto.h"
#include "model/input.h"
#include "model/limiti_campi.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "platform/valori.h"
#include "servizi_finestre/frm_msg_box.h"

#include <algorithm>
#include <cmath>

int ZonaIlluminazioneCorrente = 1;

using namespace voci_dialoghi;

namespace {

float Tre(double v) { return float(ArrotondaPari(v, 3)); }

QString Cifre(int n) { return QString::number(n); }

} // namespace

// ---- Air changes of a zone --------------------------------------------------------------------------

namespace {

const UsoVentilazione UsiE11[] = {{"Abitazioni civili", 0.60f},
                                  {"Collegi, caserme etc: Sale riunioni", 0.51f},
                                  {"Collegi, caserme etc: Dormitorio/camera", 1},
                                  {"Collegi, caserme etc: Servizi igienici con estrazione", 0.08f}};
const UsoVentilazione UsiE12[] = {{"Tutte le categorie", 0.60f}};
const UsoVentilazione UsiE13[] = {{"Ingresso, soggiorni", 1},
                                  {"Sale conferenze/auditori (piccoli)", 0.47f},
                                  {"Sale da pranzo", 0.34f},
                                  {"Camere da letto", 0.26f}};
const UsoVentilazione UsiE2[] = {{"Uffici singoli", 0.59f},
                                 {"Open Space", 0.59f},
                                 {"Call-Center/centro inserimento", 0.59f},
                                 {"Locali riunione", 0.51f}};
const UsoVentilazione UsiE3[] = {{"Degenze (2 -3 letti)", 1},     {"Corsie", 1},
                                 {"Camere per infettivi", 1},       {"Camere per immunodepressi", 1},
                                 {"Sale mediche", 1},               {"Soggiorni", 0.68f},
                                 {"Terapie fisiche", 0.51f},        {"Ristorazione", 0.51f},
                                 {"Diagnostiche", 0.51f}};
const UsoVentilazione UsiE41[] = {
    {"Atri, sale attesa, zona bar annessa", 0.51f},
    {"Platee, loggioni, aree per il pubblico, sale cinematografiche, sale teatrali, sale per riunioni", 0.51f},
    {"Sala scommesse", 0.43f}};
const UsoVentilazione UsiE42[] = {
    {"Sale mostre pinacoteche, musei", 1}, {"Sale lettura biblioteche", 0.51f}, {"Luoghi di culto", 0.34f}};
const UsoVentilazione UsiE43[] = {
    {"Bar", 0.55f}, {"Pasticcerie ", 0.47f}, {"Self-service", 0.34f}, {"Sale da ballo, discoteche", 0.43f}};
const UsoVentilazione UsiE5[] = {{"Grandi magazzini - piano interrato", 0.47f},
                                 {"Negozi o reparti di grandi magazzini", 0.51f},
                                 {"Barbieri, saloni bellezza", 0.51f},
                                 {"Abbigliamento, calzature, mobili, ottici, fioristi, fotografi", 0.51f},
                                 {"Alimentari, lavasecco, farmacie", 0.51f},
                                 {"Zone pubblico banche, quartieri fieristici", 0.55f}};
const UsoVentilazione UsiE61[] = {{"Piscine (sala vasca)", 0.34f}, {"Spogliatoi", 0.34f}};
const UsoVentilazione UsiE62[] = {{"Palazzetti sportivi (campi da gioco)", 0.18f},
                                  {"Zone spettatori in piedi", 0.18f},
                                  {"Zone spettatori seduti", 0.18f}};
const UsoVentilazione UsiE63[] = {{"Spogliatoi atleti", 0.43f}};
const UsoVentilazione UsiE7[] = {{"Asili nido e scuole materne", 0.47f},  {"Aule scuole elementari", 0.47f},
                                 {"Aule scuole medie inferiori ", 0.47f}, {"Aule scuole medie superiori", 0.47f},
                                 {"Aule universitarie", 0.51f},           {"Servizi", 0.51f},
                                 {"Biblioteche, sale lettura", 0.43f},    {"Aule musica e lingue", 0.43f},
                                 {"Laboratori chimici/biologici", 0.43f}, {"Laboratori", 0.43f},
                                 {"Sale insegnanti", 0.47f}};
const UsoVentilazione UsiE8[] = {{"Tutte le tipologie", 0.51f}};

QString ClassePrincipale(const QString &categoria) { return categoria.trimmed().left(3).trimmed(); }

} // namespace

const std::array<ClasseUsiVentilazione, 14> UsiVentilazione{{
    {"E.1(1)", UsiE11}, {"E.1(2)", UsiE12}, {"E.1(3)", UsiE13}, {"E.2", UsiE2},     {"E.3", UsiE3},
    {"E.4(1)", UsiE41}, {"E.4(2)", UsiE42}, {"E.4(3)", UsiE43}, {"E.5", UsiE5},     {"E.6(1)", UsiE61},
    {"E.6(2)", UsiE62}, {"E.6(3)", UsiE63}, {"E.7", UsiE7},     {"E.8", UsiE8},
}};

std::span<const UsoVentilazione> UsiDellaCategoria(const QString &categoria)
{
    const QString principale = ClassePrincipale(categoria);
    QString classe;
    if (principale == QLatin1String("E.1"))
        classe = categoria.trimmed().left(6).trimmed();
    else if (principale == QLatin1String("E.4") || principale == QLatin1String("E.6"))
        classe = categoria.trimmed();
    else
        classe = principale;
    if (classe.isEmpty())
        return {};
    for (const ClasseUsiVentilazione &c : UsiVentilazione)
        if (classe == QLatin1String(c.classe))
            return c.usi;
    return {};
}

const std::array<TipoAmbienteVentilazione, 4> TipiAmbienteVentilazione{{
    {"Ambiente abitabile", 0.5f},
    {"Cucina o bagno con finestra", 1.5f},
    {"Ufficio", 1},
    {"Sala riunioni, aula scolastica", 2},
}};

const std::array<const char *, 7> SensoriVentilazione{
    "Presenza: bocchetta con rilevatore integrato", "Presenza: modulo di regolazione della portata",
    "Presenza: ventilatore a velocità variabile",   "Movimento: modulo di regolazione della portata",
    "Movimento: ventilatore a velocità variabile",  "CO2: modulo di regolazione della portata",
    "CO2: ventilatore a velocità variabile"};
const std::array<const char *, 2> VentilatoriVentilazione{"In estrazione o premente senza trattamento aria",
                                                          "Premente con pre-riscaldamento o pre-raffreddamento"};
const std::array<const char *, 2> CostruzioniVentilazione{"Abitazioni unifamiliari", "Altre abitazioni o edifici"};
const std::array<const char *, 3> PermeabilitaVentilazione{"Bassa", "Media", "Alta"};
const std::array<const char *, 6> SchermatureVentilazione{
    "Nessuna: una facciata esposta", "Nessuna: più di una facciata esposta", "Media: una facciata esposta",
    "Media: più di una facciata esposta", "Forte: una apertura facciata", "Forte: più di una facciata esposta"};

namespace {
constexpr float N_ = -1;   // a dash of the table: FCve stays 1
}

const std::array<RigaFCve, 8> TabellaFCve{{
    {"E.2 uso 0", {0.68f, 0.64f, 0.64f, 0.67f, 0.70f, 0.57f, 0.61f}},
    {"E.2 uso 1", {0.80f, 0.80f, 0.80f, 0.53f, 0.59f, 0.45f, 0.50f}},
    {"E.2 uso 2 o 3", {0.55f, 0.55f, 0.60f, 0.34f, 0.43f, 0.29f, 0.37f}},
    {"E.4(3)", {0.80f, 0.80f, 0.80f, 0.58f, 0.63f, 0.49f, 0.53f}},
    {"E.4 altre", {N_, N_, N_, N_, N_, 0.33f, 0.40f}},
    {"E.5", {N_, N_, N_, N_, N_, 0.33f, 0.40f}},
    {"E.7 uso 0..4", {0.64f, 0.64f, 0.68f, 0.67f, 0.70f, 0.57f, 0.61f}},
    {"E.7 uso 5..10 o nessuno", {0.80f, 0.80f, 0.80f, 0.48f, 0.54f, 0.41f, 0.47f}},
}};

float FattoreFCve(const QString &categoria, int uso, int sensore)
{
    if (sensore < 0 || sensore > 6)
        return 1;
    const QString classe = ClassePrincipale(categoria);
    int riga = -1;
    if (classe == QLatin1String("E.2"))
        riga = uso == 0 ? 0 : uso == 1 ? 1 : uso == 2 || uso == 3 ? 2 : -1;
    else if (classe == QLatin1String("E.4"))
        riga = categoria.trimmed() == QLatin1String("E.4(3)") ? 3 : 4;
    else if (classe == QLatin1String("E.5"))
        riga = 5;
    else if (classe == QLatin1String("E.7"))
        riga = uso >= 0 && uso <= 4 ? 6 : uso < 0 || uso <= 10 ? 7 : -1;
    if (riga < 0)
        return 1;
    const float v = TabellaFCve[std::size_t(riga)].valori[std::size_t(sensore)];
    return v < 0 ? 1 : v;
}

EsitoVentilazioneNaturale CalcolaVentilazioneNaturale(const QString &categoria, int uso, int tipoAmbiente,
                                                     float tassoAttuale)
{
    EsitoVentilazioneNaturale e;
    const std::span<const UsoVentilazione> usi = UsiDellaCategoria(categoria);
    if (uso >= 0 && uso < int(usi.size()))
        e.fve = usi[std::size_t(uso)].fve;
    e.tasso = tipoAmbiente >= 0 && tipoAmbiente < int(TipiAmbienteVentilazione.size())
                  ? TipiAmbienteVentilazione[std::size_t(tipoAmbiente)].tasso
                  : tassoAttuale;
    e.tasso = Tre(e.tasso);
    e.fve = Tre(e.fve);
    e.n = Tre(double(e.tasso) * double(e.fve));
    return e;
}

EsitoMeccanica calcolo_meccanica(const IngressoMeccanica &in)
{
    EsitoMeccanica e;
    if (in.fveDigitato) {
        e.fve = *in.fveDigitato;
    } else {
        const std::span<const UsoVentilazione> usi = UsiDellaCategoria(in.categoria);
        if (in.uso >= 0 && in.uso < int(usi.size()))
            e.fve = usi[std::size_t(in.uso)].fve;
    }
    e.fve = Tre(e.fve);
    double qve0;
    if (in.qveOs <= 0)
        qve0 = double(e.fve) * in.qveOp * std::max(double(in.ns) * in.area, 0.0) * 3600 / 1000;
    else
        // Both flows in litres a second, per person and per m² of floor, as UNI 10339 gives them.
        qve0 = double(e.fve) * (double(in.qveOp) * in.ns + in.qveOs) * in.area * 3600 / 1000;
    e.qve0 = Tre(qve0);
    e.n = in.volume > 0 ? Tre(double(float(qve0)) / in.volume) : in.nAttuale;
    e.fcve = Tre(std::clamp(FattoreFCve(in.categoria, in.uso, in.sensore), 0.0f, 1.0f));
    return e;
}

namespace {

// The editable boxes of the ventilation dialog and their ranges, the project reader's (the reference
// factor the dialog also computes from the use).
struct CasellaVentilazione {
    const char *casella;
    float VentilazioneZona::*campo;
    Intervallo intervallo;
};
const CasellaVentilazione CaselleVentilazione[] = {
    {"Text1(2)", &VentilazioneZona::ventilazione_meccanica_Qve_op, limiti::PortataVentilazione},
    {"Text1(0)", &VentilazioneZona::ventilazione_meccanica_Qve_os, limiti::PortataVentilazione},
    {"Text1(3)", &VentilazioneZona::ventilazione_meccanica_ns, limiti::FrazioneVentilazione},
    {"Text1(4)", &VentilazioneZona::ventilazione_meccanica_Fve_t, limiti::FattoreVentilazioneRiferimento},
    {"Text1(1)", &VentilazioneZona::ventilazione_meccanica_FCve, limiti::FrazioneVentilazione},
};

const char *const GruppoResidenziale[] = {"Combo6",     "Combo1(0)",  "Text1(8)",   "Text1(7)",
                                          "Label1(15)", "Label1(16)", "Label1(17)", "Label1(9)"};

} // namespace

ControlloreVentilazione::ControlloreVentilazione()
{
    titolo_ = T(TitoloVentilazione);
    risultato_ = QStringLiteral("Text2");
}

void ControlloreVentilazione::AlCaricamento()
{
    const int n = slotZona;
    ZonaTermica &z = ZoneTermiche[std::size_t(std::clamp(n, 0, MaxZoneTermiche))];
    v_ = z.ventilazione;
    tasso_ = v_.ventilazione_naturale_tasso_minimo;
    fveNaturale_ = v_.ventilazione_naturale_Fve_t;
    fveRiferimento_ = v_.ventilazione_meccanica_Fve_t;

    Controllo(QStringLiteral("Frame2")).testo = QStringLiteral("Zona termica n. ") + Cifre(n);
    Controllo(QStringLiteral("Frame4")).testo = QStringLiteral("Tipo ventilazione");
    Controllo(QStringLiteral("Frame3")).testo = QStringLiteral("Ventilazione in condizioni di riferimento");
    Controllo(QStringLiteral("Frame1(1)")).testo = QStringLiteral("Ventilazione in condizioni effettive");
    const std::pair<const char *, const char *> etichette[] = {
        {"Label1(15)", "Tipo di ambiente"},
        {"Label1(16)", "Tasso minimo di ventilazione [1/h]"},
        {"Label1(17)", "Destinazione d'uso"},
        {"Label1(9)", "Fattore di correzione Fve,t"},
        // The formula takes litres a second: the units say so.
        {"Etichetta_Text1(2)", "Portata aria esterna Qve,op  [l/s per persona]"},
        {"Etichetta_Text1(0)", "Portata aria di estrazione Qve,os  [l/s m²]"},
        {"Etichetta_Text1(3)", "Indice di affollamento  [persone/m²]"},
        {"Etichetta_Combo1(1)", "Destinazione d'uso"},
        {"Etichetta_Text1(4)", "Fattore di correzione Fve,t"},
        {"Etichetta_Text1(5)", "Portata aria di riferimento Qve,0  [m³/h]"},
        {"Etichetta_Text2", "Numero ricambi d'aria [1/h]"},
        {"Etichetta_Combo8", "Tipo sensore"},
        {"Etichetta_Text1(1)", "Fattore di efficienza FCve"},
        {"Etichetta_Combo3", "Tipo costruzione"},
        {"Etichetta_Combo4", "Permeabilità"},
        {"Etichetta_Combo5", "Tipo schermatura"},
        {"Etichetta_Combo2", "Tipo ventilatore"},
    };
    for (const auto &[nome, testo] : etichette)
        Controllo(L(nome)).testo = T(testo);
    Controllo(QStringLiteral("Check1")).testo = QStringLiteral("Ventilazione notturna (free cooling)");

    // 1. Frame3 in the place of the residential group.
    topFrame3 = 1080;
    leftFrame3 = 120;
    // 2.
    Controllo(QStringLiteral("Combo8")).elementi = Voci(SensoriVentilazione);
    QStringList ambienti;
    for (const TipoAmbienteVentilazione &a : TipiAmbienteVentilazione)
        ambienti << T(a.voce);
    Controllo(QStringLiteral("Combo6")).elementi = ambienti;
    Controllo(QStringLiteral("Combo2")).elementi = Voci(VentilatoriVentilazione);
    // 4. The type option: the groups only.
    Controllo(QStringLiteral("Option1")).elementi = {QStringLiteral("Naturale"), QStringLiteral("Meccanica"),
                                                     QStringLiteral("Mista")};
    Controllo(QStringLiteral("Option1")).indice = -1;
    if (z.tipo_ventilazione >= 0 && z.tipo_ventilazione <= 2) {
        Controllo(QStringLiteral("Option1")).indice = z.tipo_ventilazione;
        Tipo(z.tipo_ventilazione, true);
    }
    // 5.
    Controllo(QStringLiteral("Combo3")).elementi = Voci(CostruzioniVentilazione);
    Controllo(QStringLiteral("Combo4")).elementi = Voci(PermeabilitaVentilazione);
    Controllo(QStringLiteral("Combo5")).elementi = Voci(SchermatureVentilazione);
    QStringList usi;
    for (const UsoVentilazione &u : UsiDellaCategoria(DatiProgetto.categoria))
        usi << T(u.voce);
    Controllo(QStringLiteral("Combo1(0)")).elementi = usi;
    Controllo(QStringLiteral("Combo1(1)")).elementi = usi;
    // 6. The stored values; the use lists too, so that Ok keeps them.
    const auto seleziona = [this](const char *lista, int stored) {
        StatoControllo &s = Controllo(L(lista));
        s.indice = IndiceMostrato(stored, int(s.elementi.size()));
    };
    seleziona("Combo6", v_.ventilazione_naturale_tipo_ambiente);
    seleziona("Combo1(0)", v_.ventilazione_naturale_destinazione_uso);
    seleziona("Combo1(1)", v_.ventilazione_meccanica_destinazione_uso);
    seleziona("Combo8", v_.ventilazione_meccanica_tipo_sensore);
    seleziona("Combo3", v_.ventilazione_meccanica_tipo_costruzione);
    seleziona("Combo4", v_.ventilazione_meccanica_permeabilita);
    seleziona("Combo5", v_.ventilazione_meccanica_schermatura);
    seleziona("Combo2", v_.ventilazione_meccanica_ventilatore);
    const auto mostra = [this](const char *casella, float v, bool tre) {
        Controllo(L(casella)).testo = Formato(tre ? Tre(v) : v, u"####0.00");
    };
    mostra("Text1(8)", tasso_, true);
    mostra("Text1(7)", fveNaturale_, true);
    mostra("Text1(2)", v_.ventilazione_meccanica_Qve_op, true);
    mostra("Text1(0)", v_.ventilazione_meccanica_Qve_os, true);
    mostra("Text1(3)", v_.ventilazione_meccanica_ns, false);
    mostra("Text1(4)", fveRiferimento_, false);
    mostra("Text1(5)", v_.ventilazione_meccanica_Qve_0, false);
    mostra("Text1(1)", v_.ventilazione_meccanica_FCve, false);
    for (const char *c : {"Text1(5)", "Text1(7)", "Text1(8)"}) {
        Controllo(L(c)).abilitato = false;
        Controllo(L(c)).calcolato = true;
    }
    for (const CasellaVentilazione &c : CaselleVentilazione)
        Controllo(L(c.casella)).filtro = 1;
    Controllo(QStringLiteral("Text2")).filtro = 1;
    Controllo(QStringLiteral("Check1")).indice = v_.ventilazione_meccanica_free_cooling == 1 ? 1 : 0;
    Controllo(QStringLiteral("Text2")).testo = EsitoDialogo;
    // 7.
    EsitoDialogo.clear();
}

void ControlloreVentilazione::Tipo(int tipo, bool caricamento)
{
    for (const char *c : {"Frame3", "Frame1(1)"})
        Controllo(L(c)).visibile = false;
    for (const char *c : GruppoResidenziale)
        Controllo(L(c)).visibile = false;
    switch (tipo) {
    case 0:
        tipo_ = 0;
        if (VerificaCategoriaNonE1()) {
            Controllo(QStringLiteral("Frame3")).visibile = true;
        } else {
            if (!caricamento)
                Naturale();
            for (const char *c : GruppoResidenziale)
                Controllo(L(c)).visibile = true;
            topEtichettaRicambi = 2880;
            topRicambi = 2820;
        }
        break;
    case 1:
        topEtichettaRicambi = 4260;
        topRicambi = 4200;
        tipo_ = 1;
        Controllo(QStringLiteral("Frame1(1)")).visibile = true;
        Controllo(QStringLiteral("Frame3")).visibile = true;
        if (!caricamento)
            Meccanica(false);
        break;
    case 2: tipo_ = 2; break;
    default: break;
    }
}

void ControlloreVentilazione::Naturale()
{
    const EsitoVentilazioneNaturale e = CalcolaVentilazioneNaturale(
        DatiProgetto.categoria, Controllo(QStringLiteral("Combo1(0)")).indice,
        Controllo(QStringLiteral("Combo6")).indice, tasso_);
    tasso_ = e.tasso;
    fveNaturale_ = e.fve;
    Controllo(QStringLiteral("Text1(8)")).testo = Formato(e.tasso, u"####0.00");
    Controllo(QStringLiteral("Text1(7)")).testo = Formato(e.fve, u"####0.00");
    Controllo(QStringLiteral("Text2")).testo = Formato(e.n, u"####0.000");
}

void ControlloreVentilazione::Meccanica(bool digitato)
{
    const ZonaTermica &z = ZoneTermiche[std::size_t(std::clamp(slotZona, 0, MaxZoneTermiche))];
    IngressoMeccanica in;
    in.categoria = DatiProgetto.categoria;
    in.uso = Controllo(QStringLiteral("Combo1(1)")).indice;
    in.sensore = Controllo(QStringLiteral("Combo8")).indice;
    in.qveOp = float(LeggiCasella(QStringLiteral("Text1(2)"), v_.ventilazione_meccanica_Qve_op));
    in.qveOs = float(LeggiCasella(QStringLiteral("Text1(0)"), v_.ventilazione_meccanica_Qve_os));
    in.ns = float(LeggiCasella(QStringLiteral("Text1(3)"), v_.ventilazione_meccanica_ns));
    if (digitato)
        in.fveDigitato = float(LeggiCasella(QStringLiteral("Text1(4)"), fveRiferimento_));
    in.area = z.superfice_utile;
    in.volume = z.volume;
    in.nAttuale = float(LeggiCasella(QStringLiteral("Text2"), z.numero_ricambi_aria));
    const EsitoMeccanica e = calcolo_meccanica(in);
    fveRiferimento_ = e.fve;
    Controllo(QStringLiteral("Text1(4)")).testo = Formato(e.fve, u"####0.00");
    Controllo(QStringLiteral("Text1(5)")).testo = Formato(e.qve0, u"####0.00");
    if (z.volume > 0)
        Controllo(QStringLiteral("Text2")).testo = Formato(e.n, u"####0.000");
    Controllo(QStringLiteral("Text1(1)")).testo = Formato(e.fcve, u"####0.00");
}

void ControlloreVentilazione::AlClic(const QString &controllo, int indice)
{
    if (controllo == QLatin1String("Option1"))
        Tipo(indice, false);
    else if (controllo == QLatin1String("Combo6") || controllo == QLatin1String("Combo1(0)"))
        Naturale();
    else if (controllo == QLatin1String("Combo1(1)"))
        Meccanica(false);
}

void ControlloreVentilazione::AlUscire(const QString &controllo)
{
    if (!Modificata(controllo))
        return;
    for (const CasellaVentilazione &c : CaselleVentilazione) {
        if (controllo != QLatin1String(c.casella))
            continue;
        // Limited silently.
        const double v = std::clamp(LeggiCasella(controllo, 0.0), c.intervallo.minimo, c.intervallo.massimo);
        Controllo(controllo).testo = Formato(v, u"######0.00");
        if (controllo != QLatin1String("Text1(1)"))
            Meccanica(true);
        return;
    }
}

void ControlloreVentilazione::Ok()
{
    ZonaTermica &z = ZoneTermiche[std::size_t(std::clamp(slotZona, 0, MaxZoneTermiche))];
    if (tipo_ >= 0)
        z.tipo_ventilazione = tipo_;
    VentilazioneZona v = v_;
    v.ventilazione_naturale_tasso_minimo = tasso_;
    v.ventilazione_naturale_Fve_t = fveNaturale_;
    const std::pair<const char *, int VentilazioneZona::*> liste[] = {
        {"Combo6", &VentilazioneZona::ventilazione_naturale_tipo_ambiente},
        {"Combo1(0)", &VentilazioneZona::ventilazione_naturale_destinazione_uso},
        {"Combo1(1)", &VentilazioneZona::ventilazione_meccanica_destinazione_uso},
        {"Combo8", &VentilazioneZona::ventilazione_meccanica_tipo_sensore},
        {"Combo3", &VentilazioneZona::ventilazione_meccanica_tipo_costruzione},
        {"Combo4", &VentilazioneZona::ventilazione_meccanica_permeabilita},
        {"Combo5", &VentilazioneZona::ventilazione_meccanica_schermatura},
        {"Combo2", &VentilazioneZona::ventilazione_meccanica_ventilatore},
    };
    for (const auto &[lista, campo] : liste)
        v.*campo = IndiceScelto(Controllo(L(lista)).indice, v_.*campo);
    v.ventilazione_meccanica_free_cooling = Controllo(QStringLiteral("Check1")).indice == 1 ? 1 : 0;
    v.ventilazione_meccanica_Qve_op = float(LeggiCasella(QStringLiteral("Text1(2)"), v_.ventilazione_meccanica_Qve_op));
    v.ventilazione_meccanica_Qve_os = float(LeggiCasella(QStringLiteral("Text1(0)"), v_.ventilazione_meccanica_Qve_os));
    v.ventilazione_meccanica_ns = float(LeggiCasella(QStringLiteral("Text1(3)"), v_.ventilazione_meccanica_ns));
    v.ventilazione_meccanica_Qve_0 = float(LeggiCasella(QStringLiteral("Text1(5)"), v_.ventilazione_meccanica_Qve_0));
    v.ventilazione_meccanica_FCve = float(LeggiCasella(QStringLiteral("Text1(1)"), v_.ventilazione_meccanica_FCve));
    v.ventilazione_meccanica_Fve_t = fveRiferimento_;
    z.ventilazione = v;
    Rispondi(Testo(QStringLiteral("Text2")));
}

// ---- Cooling plant of a zone ------------------------------------------------------------------------

const std::array<const char *, 6> TerminaliRaffrescamento{
    "Ventilconvettori idronici", "Terminali ad esp. diretta, unità int. sistemi split, ecc.",
    "Armadi autonomi, ventilconvettori industriali, travi fredde",
    "Bocchette in sist. ad aria can., anemostati, diff. a soff., ecc.", "Pannelli isolati annegati a pavimento",
    "Pannelli isolati annegati a soffitto"};
const std::array<const char *, 8> RegolazioniRaffrescamento{
    "Regolazione centralizzata ON-OFF",
    "Regolazione centralizzata modulante",
    "Controllori zona - regolazione ON-OFF",
    "Controllori zona - regolazione modulante banda 2°C",
    "Controllori zona - regolazione modulante banda 1°C",
    "Controllo sing. ambiente - regolazione ON-OFF",
    "Controllo sing. ambiente - regolazione mod. banda 2°C",
    "Controllo sing. ambiente - regolazione mod. banda 1°C"};
const std::array<const char *, 4> SistemiRaffrescamento{
    "Ad espansione diretta \"aria-aria\" (raffreddate ad aria)",
    "Ad espansione diretta \"acqua-aria\" (raffreddate ad acqua)",
    "Sistemi idronici \"aria-acqua\" (raffreddati ad aria)",
    "Sistemi idronici \"acqua-acqua\" (raffreddati ad acqua)"};
const std::array<const char *, 2> MacchineRaffrescamento{"A compressione di vapore", "A motore endotermico"};
const std::array<const char *, 2> AzionamentiRaffrescamento{"Elettrico", "A gas"};
const std::array<const char *, 3> VelocitaVentilatoreRaffrescamento{"Alta (nominale)", "Media", "Bassa"};
const std::array<const char *, 5> SporcamentiRaffrescamento{"0,02202", "0,04403", "0,08806", "0,13209", "0,17612"};

std::array<const char *, 4> TemperatureAriaEER(int sistema)
{
    if (sistema == 3)
        return {"30/35", "26", "22", "18"};
    return {"35", "30", "25", "20"};
}

using RZ = RaffrescamentoZona;
// The ranges are the project reader's (model/limiti_campi.h).
#define LIMITI(i) limiti::i.minimo, limiti::i.massimo
const std::array<CasellaRaffrescamento, 12> CaselleRaffrescamento{{
    {"Text1(0)", "Temperatura di raffrescamento [°C]", &RZ::temperatura_raffrescamento, LIMITI(TemperaturaRaffrescamento),
     "Temperatura di raffrescamento", 1, "##0.0"},
    {"Text1(1)", "Potenza nominale della macchina frigorifera [kW]", &RZ::PotenzaMacchinaFrigorifera,
     LIMITI(PotenzaFrigorifera), "Potenza nominale della macchina frigorifera", 1, "######0.0"},
    {"Text1(2)",
     "Lunghezza equivalente della tubazione di aspirazione per il collegamento fra unità interna ed unità esterna [m]",
     &RZ::lunghezza_equivalente, LIMITI(LunghezzaEquivalente), "Valore", 0, "######0.0"},
    {"Text1(3)", "Percentuale della portata nominale dei canali dell'unità interna [%]",
     &RZ::percentuale_portata_nominale_interna, LIMITI(PortataCanali), "Valore", 0, "######0"},
    {"Text1(19)", "Percentuale della portata nominale dei canali dell'unità esterna [%]",
     &RZ::percentuale_portata_nominale_esterna, LIMITI(PortataCanali), "Valore", 0, "######0"},
    {"Text1(4)", "Percentuale portata acqua rispetto alla nominale [%]", &RZ::percentuale_portata_acqua,
     LIMITI(PortataAcqua), "Valore", 0, "######0"},
    {"Text1(5)", "Perc. di glicole aggiunto all'acqua [%]", &RZ::percentuale_portata_glicole, LIMITI(Glicole), "Valore",
     0, "######0"},
    {"Text1(6)",
     "Differenza di temperatura di riferimento fra acqua in ingresso ed in uscita all'evaporatore o al condensatore [°C]",
     &RZ::differenza_temperatura_riferimento, LIMITI(DifferenzaTemperaturaRiferimento), "Valore", 0, "######0"},
    {"Text1(9)", "", &RZ::EER1, LIMITI(EERRiferimento), "Valore", 0, "######0.00"},
    {"Text1(12)", "", &RZ::EER2, LIMITI(EERRiferimento), "Valore", 0, "######0.00"},
    {"Text1(15)", "", &RZ::EER3, LIMITI(EERRiferimento), "Valore", 0, "######0.00"},
    {"Text1(18)", "", &RZ::EER4, LIMITI(EERRiferimento), "Valore", 0, "######0.00"},
}};
#undef LIMITI

namespace {

struct ListaRaffrescamento {
    const char *lista;
    const char *etichetta;
    int RaffrescamentoZona::*campo;
};
const ListaRaffrescamento ListeRaffrescamento[] = {
    {"ComboTipologiaTerminali", "Tipologia dei terminali", &RZ::ComboTipologiaTerminali},
    {"ComboTipologiaRegolazione", "Tipologia di regolazione", &RZ::ComboTipologiaRegolazione},
    {"ComboTipologiaSistema", "Tipologia di sistema", &RZ::ComboTipologiaSistema},
    {"ComboTipologiaMacchina", "Tipologia di macchina", &RZ::ComboTipologiaMacchina},
    {"ComboTipologiaAzionamento", "Tipologia di azionamento", &RZ::ComboTipologiaAzionamento},
    {"ComboVelocitaVentilatore", "Velocità del ventilatore", &RZ::ComboVelocitaVentilatore},
    {"ComboFattoreSporcamento", "Fattore di sporcamento [m²K/kW]", &RZ::ComboFattoreSporcamento},
};

// The labels of the frame: the reduced layout keeps those of temperature, terminals and regulation.
const std::pair<const char *, const char *> EtichetteRaffrescamento[] = {
    {"Label1(12)", "Text1(0)"},   {"Label1(1)", "ComboTipologiaTerminali"},
    {"Label1(6)", "ComboTipologiaRegolazione"}, {"Label1(0)", "ComboTipologiaSistema"},
    {"Label1(2)", "ComboTipologiaMacchina"}, {"Label1(3)", "ComboTipologiaAzionamento"},
    {"Label1(4)", "ComboVelocitaVentilatore"}, {"Label1(5)", "ComboFattoreSporcamento"},
    {"Label1(7)", "Text1(1)"},    {"Label1(8)", "Text1(2)"},
    {"Label1(9)", "Text1(3)"},    {"Label1(10)", "Text1(19)"},
    {"Label1(11)", "Text1(4)"},   {"Label1(13)", "Text1(5)"},
    {"Label1(14)", "Text1(6)"},
};

const char *const TabellaEER[] = {"Label1(15)", "Label1(16)", "Label1(17)", "Label1(18)",
                                  "Text1(7)",   "Text1(8)",   "Text1(10)",  "Text1(11)",
                                  "Text1(13)",  "Text1(14)",  "Text1(16)",  "Text1(17)",
                                  "Text1(9)",   "Text1(12)",  "Text1(15)",  "Text1(18)"};

const CasellaRaffrescamento *CasellaDi(const QString &nome)
{
    for (const CasellaRaffrescamento &c : CaselleRaffrescamento)
        if (nome == QLatin1String(c.casella))
            return &c;
    return nullptr;
}

// Every control of Frame2 but the installed tick.
QStringList ControlliFrame2()
{
    QStringList l;
    for (const auto &[etichetta, _] : EtichetteRaffrescamento)
        l << L(etichetta);
    for (const ListaRaffrescamento &r : ListeRaffrescamento)
        l << L(r.lista);
    for (const CasellaRaffrescamento &c : CaselleRaffrescamento)
        l << L(c.casella);
    for (const char *c : TabellaEER)
        l << L(c);
    l << QStringLiteral("Label1(19)") << QStringLiteral("CheckValvola") << QStringLiteral("CheckPortataFissa");
    l.removeDuplicates();
    return l;
}

} // namespace

ControlloreRaffrescamento::ControlloreRaffrescamento() { titolo_ = T(TitoloRaffrescamento); }

void ControlloreRaffrescamento::AlCaricamento()
{
    zona_ = std::clamp(slotZona, 0, MaxZoneTermiche);
    Controllo(QStringLiteral("Frame2")).testo = QStringLiteral("Zona termica n. ") + Cifre(zona_);
    for (const auto &[etichetta, controllo] : EtichetteRaffrescamento) {
        const CasellaRaffrescamento *c = CasellaDi(L(controllo));
        QString testo;
        if (c)
            testo = T(c->etichetta);
        for (const ListaRaffrescamento &r : ListeRaffrescamento)
            if (QLatin1String(r.lista) == L(controllo))
                testo = T(r.etichetta);
        Controllo(L(etichetta)).testo = testo;
    }
    Controllo(QStringLiteral("Label1(19)")).testo = QStringLiteral("EER in condizioni di riferimento (dati forniti dal costruttore)");
    Controllo(QStringLiteral("Label1(15)")).testo = QStringLiteral("Fattore di carico [%]");
    Controllo(QStringLiteral("Label1(16)")).testo = QStringLiteral("T. aria est. bulbo secco [°C]");
    Controllo(QStringLiteral("Label1(17)")).testo = QStringLiteral("EER");
    Controllo(QStringLiteral("CheckValvola")).testo = QStringLiteral("Unità con valvola pressostatica/termostatica");
    Controllo(QStringLiteral("CheckPortataFissa")).testo = QStringLiteral("Unità con acqua di condensazione a portata fissa");
    Controllo(QStringLiteral("Command2")).testo = QStringLiteral("Usa gli stessi dati della Zona Termica n. 1");
    const char *const fattori[] = {"100", "75", "50", "25"};
    const char *const caselleFattori[] = {"Text1(7)", "Text1(10)", "Text1(13)", "Text1(16)"};
    for (int i = 0; i < 4; ++i)
        Controllo(L(caselleFattori[i])).testo = L(fattori[i]);
    // The key filter holds for every box of the array, the reference texts too.
    for (int i = 0; i <= 19; ++i)
        Controllo(QStringLiteral("Text1(%1)").arg(i)).filtro = 1;

    // 1. The heat pump cools: the plant is installed, and the dialog shows the three rows it needs.
    if (DatiProgetto.dati11300.pompa_calore.CheckPDC_raffrescamento == 1) {
        ZoneTermiche[std::size_t(zona_)].raffrescamento.impianto_installato = 1;
        ridotto = true;
        Controllo(QStringLiteral("CheckImpianto")).indice = 1;
        Controllo(QStringLiteral("CheckImpianto")).visibile = false;
        topPulsanti = 1800;
        altezzaFrame2 = 1575;
        larghezzaFrame2 = 7455;
        altezzaFinestra = 2680;
        larghezzaFinestra = 7760;
        leftAnnulla = larghezzaFinestra - 1300;
        leftOk = leftAnnulla - 1260;
        leftCommand2 = leftOk - 4080;
        // What lies below the first three rows is out of the reduced frame.
        const QStringList visibili{QStringLiteral("Label1(12)"), QStringLiteral("Label1(1)"), QStringLiteral("Label1(6)"),
                                   QStringLiteral("Text1(0)"), QStringLiteral("ComboTipologiaTerminali"),
                                   QStringLiteral("ComboTipologiaRegolazione")};
        for (const QString &c : ControlliFrame2())
            Controllo(c).visibile = visibili.contains(c);
    }
    // 3.
    if (zona_ == 1)
        Controllo(QStringLiteral("Command2")).visibile = false;
    // 4.
    Controllo(QStringLiteral("ComboTipologiaTerminali")).elementi = Voci(TerminaliRaffrescamento);
    Controllo(QStringLiteral("ComboTipologiaRegolazione")).elementi = Voci(RegolazioniRaffrescamento);
    Controllo(QStringLiteral("ComboTipologiaSistema")).elementi = Voci(SistemiRaffrescamento);
    Controllo(QStringLiteral("ComboTipologiaMacchina")).elementi = Voci(MacchineRaffrescamento);
    Controllo(QStringLiteral("ComboTipologiaAzionamento")).elementi = Voci(AzionamentiRaffrescamento);
    Controllo(QStringLiteral("ComboVelocitaVentilatore")).elementi = Voci(VelocitaVentilatoreRaffrescamento);
    Controllo(QStringLiteral("ComboFattoreSporcamento")).elementi = Voci(SporcamentiRaffrescamento);
    // 5.
    Controllo(QStringLiteral("Text1(0)")).testo = EsitoDialogo;
    // 6.
    CaricaDatiRaffrescamentoZona(zona_);
    // 7.
    EsitoDialogo.clear();
}

void ControlloreRaffrescamento::CaricaDatiRaffrescamentoZona(int z)
{
    r_ = ZoneTermiche[std::size_t(std::clamp(z, 0, MaxZoneTermiche))].raffrescamento;
    if (ridotto)
        r_.impianto_installato = 1;
    for (const CasellaRaffrescamento &c : CaselleRaffrescamento) {
        // The caller's text stands for the zone's own temperature; another zone's data show theirs.
        if (c.campo == &RZ::temperatura_raffrescamento && z == zona_)
            continue;
        Controllo(L(c.casella)).testo = Formato(r_.*c.campo, QString::fromLatin1(c.modello));
    }
    Controllo(QStringLiteral("CheckValvola")).indice = r_.valvola_press_term == 1 ? 1 : 0;
    Controllo(QStringLiteral("CheckPortataFissa")).indice = r_.acqua_condensazione_portata_fissa == 1 ? 1 : 0;
    for (const ListaRaffrescamento &r : ListeRaffrescamento) {
        StatoControllo &s = Controllo(L(r.lista));
        s.indice = IndiceMostrato(r_.*r.campo, int(s.elementi.size()));
    }
    Sistema();
    // The tick names the zone being edited, whichever zone's data it shows.
    Controllo(QStringLiteral("CheckImpianto")).testo =
        QStringLiteral("Zona termica ") + Cifre(zona_) + QStringLiteral(" - Impianto installato");
    Controllo(QStringLiteral("CheckImpianto")).indice = r_.impianto_installato == 1 ? 1 : 0;
    Abilitazione();
}

void ControlloreRaffrescamento::Abilitazione()
{
    const bool si = Controllo(QStringLiteral("CheckImpianto")).indice == 1;
    for (const QString &c : ControlliFrame2())
        Controllo(c).abilitato = si;
}

void ControlloreRaffrescamento::Sistema()
{
    const std::array<const char *, 4> t = TemperatureAriaEER(Controllo(QStringLiteral("ComboTipologiaSistema")).indice);
    const char *const caselle[] = {"Text1(8)", "Text1(11)", "Text1(14)", "Text1(17)"};
    for (std::size_t i = 0; i < 4; ++i)
        Controllo(L(caselle[i])).testo = L(t[i]);
}

void ControlloreRaffrescamento::AlClic(const QString &controllo, int indice)
{
    if (controllo == QLatin1String("CheckImpianto")) {
        r_.impianto_installato = indice == 1 ? 1 : 0;
        Abilitazione();
        return;
    }
    if (controllo == QLatin1String("CheckValvola")) {
        r_.valvola_press_term = indice == 1 ? 1 : 0;
        return;
    }
    if (controllo == QLatin1String("CheckPortataFissa")) {
        r_.acqua_condensazione_portata_fissa = indice == 1 ? 1 : 0;
        return;
    }
    for (const ListaRaffrescamento &r : ListeRaffrescamento)
        if (controllo == QLatin1String(r.lista))
            r_.*r.campo = indice;
    if (controllo == QLatin1String("ComboTipologiaSistema"))
        Sistema();
}

void ControlloreRaffrescamento::AlUscire(const QString &controllo)
{
    const CasellaRaffrescamento *c = CasellaDi(controllo);
    if (!c || !Modificata(controllo))
        return;   // the reference texts of the EER table store nothing
    const QString modello = QString::fromLatin1(c->modello);
    if (const std::optional<double> v = LeggiNumero(Testo(controllo)))
        r_.*c->campo = float(ControllaIntervallo(*v, c->minimo, c->massimo, T(c->nome), c->genere));
    Controllo(controllo).testo = Formato(r_.*c->campo, modello);
}

void ControlloreRaffrescamento::AlPulsante(const QString &controllo)
{
    if (controllo == QLatin1String("Command2"))
        CaricaDatiRaffrescamentoZona(1);
}

void ControlloreRaffrescamento::Ok()
{
    ZonaTermica &z = ZoneTermiche[std::size_t(zona_)];
    z.raffrescamento = r_;
    Rispondi(Formato(z.raffrescamento.temperatura_raffrescamento, u"###0.0"));
}

bool ApriRaffrescamentoZona(int n)
{
    if (n < 1 || n > MaxZoneTermiche)
        return false;
    ZonaTermicaCorrente = n;
    ZonaTermica &z = ZoneTermiche[std::size_t(n)];
    EsitoDialogo = Formato(z.raffrescamento.temperatura_raffrescamento, u"###0.0");
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QString::fromLatin1("frmRaffrescamento"),
                                                        {{QStringLiteral("zona"), n}, {QStringLiteral("esito"), EsitoDialogo}});
    // A dialog that is not there answers nothing: the temperature passed in is no answer.
    EsitoDialogo = r.confermata ? r.valori.value(QStringLiteral("esito"), EsitoDialogo).toString() : QString();
    if (EsitoDialogo.isEmpty())
        return false;
    if (const std::optional<double> t = LeggiNumero(EsitoDialogo))
        z.raffrescamento.temperatura_raffrescamento = float(*t);
    SegnalaProgettoModificato();
    return true;
}

// ---- Lighting plant of a lighting zone ---------------------------------------------------------------

const std::array<VoceFattoreIlluminazione, 7> SistemiControlloIlluminazione{{
    {"Senza sensore di occ.: acc. e spegn. manuale - Foc=1", 1},
    {"Senza sens. di occ.: acc. e speg. manuale con spegn..o gener. autom. - Foc=0.95", 0.95f},
    {"Con sensore di occ.: acc. autom. e spegn. in dimming - Foc=0.95", 0.95f},
    {"Con sensore di occ.: acc. e spegn. autom. - Foc=0.9", 0.9f},
    {"Con sensore di occ.: acc. manuale e spegn. in dimming - Foc=0.9", 0.9f},
    {"Con sensore di occ.: acc. manuale e spegn. in autom. - Foc=0.8", 0.8f},
    {"Altro", -1},
}};
const std::array<VoceFattoreIlluminazione, 15> TipologieZonaIlluminazione{{
    {"Ufficio 1 persona - Fa=0.4", 0.4f},
    {"Ufficio 2-6 persone - Fa=0.3", 0.3f},
    {"Open space con densità > 6 persone/30 m² - Fa=0", 0},
    {"Open space con densità > 6 persone/10 m² - Fa=0.2", 0.2f},
    {"Corridoi - Fa=0.4", 0.4f},
    {"Entrate, hall - Fa=0", 0},
    {"Showroom - Fa=0.6", 0.6f},
    {"Bathroom - Fa=0.9", 0.9f},
    {"Restroom - Fa=0.5", 0.5f},
    {"Storage room/CED - Fa=0.9", 0.9f},
    {"Locali tecnologici - Fa=0.98", 0.98f},
    {"Fotocopie - Fa=0.5", 0.5f},
    {"Sale conferenze - Fa=0.5", 0.5f},
    {"Archivi - Fa=0.98", 0.98f},
    {"Altro", -1},
}};
const std::array<const char *, 4> PenetrazioniLuce{"Debole", "Media", "Forte", "Nessuna"};
const std::array<const char *, 2> ControlliLuce{"Manuale", "Automatico"};

namespace {

struct CasellaIlluminazione {
    const char *casella;
    const char *etichetta;
    float ZonaIlluminazione::*campo;
    double minimo, massimo;
    const char16_t *carica, *modello;
};
const CasellaIlluminazione CaselleIlluminazione[] = {
    {"Text1(5)", "Superficie [m²]", &ZonaIlluminazione::superfice, limiti::SuperficieIlluminazione.minimo,
     limiti::SuperficieIlluminazione.massimo, u"##########0.00", u"######0.00"},
    {"Text1(1)", "Potenza elettrica [W]", &ZonaIlluminazione::potenza_elettrica_illuminazione,
     limiti::PotenzaIlluminazione.minimo, limiti::PotenzaIlluminazione.massimo, u"##########0.0", u"###########0.0"},
    {"Text1(0)", "Illuminazione media di progetto [lx]", &ZonaIlluminazione::lx_illuminazione,
     limiti::IlluminamentoProgetto.minimo, limiti::IlluminamentoProgetto.massimo, u"######0", u"######0"},
    {"Text1(2)", "Foc", &ZonaIlluminazione::Foc, limiti::FattoreIlluminazione.minimo, limiti::FattoreIlluminazione.massimo,
     u"##########0.00", u"######0.00"},
    {"Text1(3)", "Fa", &ZonaIlluminazione::Fa, limiti::FattoreIlluminazione.minimo, limiti::FattoreIlluminazione.massimo,
     u"##########0.00", u"######0.00"},
};

const char *const ControlliFrameIlluminazione[] = {
    "Text1(4)", "Text1(5)", "Text1(1)", "Text1(0)", "Text1(2)", "Text1(3)", "Combo1", "ComboSistemaControllo",
    "ComboTipologiaZona", "ComboPenetrazioneLuce", "ComboControlloLuce", "Command2", "Etichetta_Text1(4)",
    "Etichetta_Text1(5)", "Etichetta_Combo1", "Etichetta_Text1(1)", "Etichetta_Text1(0)",
    "Etichetta_ComboSistemaControllo", "Etichetta_Text1(2)", "Etichetta_ComboTipologiaZona", "Etichetta_Text1(3)",
    "Etichetta_ComboPenetrazioneLuce", "Etichetta_ComboControlloLuce"};

// The thermal zones in use, in slot order.
QStringList ZoneTermicheInUso()
{
    QStringList l;
    for (int n = 1; n <= MaxZoneTermiche; ++n)
        if (SlotUsato(ZoneTermiche[std::size_t(n)].usato))
            l << Cifre(n);
    return l;
}

} // namespace

ControlloreIlluminazione::ControlloreIlluminazione() { titolo_ = T(TitoloIlluminazione); }

ZonaIlluminazione &ControlloreIlluminazione::Zona()
{
    return ZoneIlluminazione[std::size_t(std::clamp(slot, 0, MaxZoneIlluminazione))];
}

void ControlloreIlluminazione::AlCaricamento()
{
    if (slot <= 0)
        slot = ZonaIlluminazioneCorrente;
    ZonaIlluminazione &z = Zona();
    Controllo(QStringLiteral("Frame2")).testo = QStringLiteral("Zona termica n.");
    const std::pair<const char *, const char *> etichette[] = {
        {"Etichetta_Text1(4)", "Descrizione"},
        {"Etichetta_Combo1", "Zona termica"},
        {"Etichetta_ComboSistemaControllo", "Sistema di controllo"},
        {"Etichetta_ComboTipologiaZona", "Tipologia di zona per l'illuminazione"},
        {"Etichetta_ComboPenetrazioneLuce", "Penetrazione di luce naturale"},
        {"Etichetta_ComboControlloLuce", "Sistema di controllo  luce naturale"},
    };
    for (const auto &[nome, testo] : etichette)
        Controllo(L(nome)).testo = T(testo);
    for (const CasellaIlluminazione &c : CaselleIlluminazione) {
        Controllo(QStringLiteral("Etichetta_") + L(c.casella)).testo = T(c.etichetta);
        Controllo(L(c.casella)).filtro = 1;
    }
    Controllo(QStringLiteral("Command2")).testo = QStringLiteral("Determina...");
    // 1.
    Controllo(QStringLiteral("Combo1")).elementi = ZoneTermicheInUso();
    Controllo(QStringLiteral("ComboSistemaControllo")).elementi = VociDi(SistemiControlloIlluminazione);
    Controllo(QStringLiteral("ComboTipologiaZona")).elementi = VociDi(TipologieZonaIlluminazione);
    Controllo(QStringLiteral("ComboPenetrazioneLuce")).elementi = Voci(PenetrazioniLuce);
    Controllo(QStringLiteral("ComboControlloLuce")).elementi = Voci(ControlliLuce);
    // 3.
    for (const CasellaIlluminazione &c : CaselleIlluminazione)
        Controllo(L(c.casella)).testo = Formato(z.*c.campo, c.carica);
    Controllo(QStringLiteral("Text1(4)")).testo = z.descrizione.trimmed();
    // 4. The area too, so that Annulla puts back what the dialog changed.
    copia_ = z;
    copia_.lx_illuminazione = float(ArrotondaInteroPari(z.lx_illuminazione));
    // 5. Each selection runs the list's click handling; an index outside its list selects nothing.
    const std::pair<const char *, int> liste[] = {
        {"Combo1", z.zona_termica},
        {"ComboSistemaControllo", z.sistema_controllo_illuminazione},
        {"ComboTipologiaZona", z.tipologia_zona_illuminazione},
        {"ComboPenetrazioneLuce", z.penetrazione_luce_illuminazione},
        {"ComboControlloLuce", z.controllo_luce_illuminazione},
    };
    for (const auto &[lista, stored] : liste) {
        StatoControllo &s = Controllo(L(lista));
        s.indice = IndiceMostrato(stored, int(s.elementi.size()));
        if (s.indice >= 0)
            AlClic(L(lista), s.indice);
    }
    // 6.
    Controllo(QStringLiteral("Text1(0)")).testo = Formato(copia_.lx_illuminazione, u"######0");
    // 7.
    EsitoDialogo.clear();
    // 8., 9.
    Controllo(QStringLiteral("CheckImpianto")).testo =
        QStringLiteral("Zona di illuminazione ") + Cifre(slot) + QStringLiteral(" - Impianto installato");
    Controllo(QStringLiteral("CheckImpianto")).indice = z.impianto_installato_illuminazione == 1 ? 1 : 0;
    Spunta();
}

void ControlloreIlluminazione::Spunta()
{
    ZonaIlluminazione &z = Zona();
    const bool si = Controllo(QStringLiteral("CheckImpianto")).indice == 1;
    z.impianto_installato_illuminazione = si ? 1 : 0;
    for (const char *c : ControlliFrameIlluminazione)
        Controllo(L(c)).abilitato = si;
    if (si) {
        Controllo(QStringLiteral("Text1(2)")).abilitato = z.sistema_controllo_illuminazione > 5;
        Controllo(QStringLiteral("Text1(3)")).abilitato = z.tipologia_zona_illuminazione > 13;
    }
}

void ControlloreIlluminazione::AlClic(const QString &controllo, int indice)
{
    ZonaIlluminazione &z = Zona();
    const auto fattore = [this, indice](const auto &tabella, float &campo, const char *casella, int &stored) {
        stored = indice;
        if (indice >= 0 && indice < int(tabella.size()) - 1) {
            campo = tabella[std::size_t(indice)].fattore;
            Controllo(L(casella)).testo = Formato(campo, u"######0.00");
            Controllo(L(casella)).abilitato = false;
        } else {
            // "Altro": the factor is the one the box shows, so that no other value reaches the zone
            // behind the user's back (a zone opened and closed keeps its own).
            campo = float(std::clamp(LeggiNumero(Testo(L(casella))).value_or(campo), 0.0, 1.0));
            Controllo(L(casella)).abilitato = true;
        }
    };
    if (controllo == QLatin1String("CheckImpianto"))
        Spunta();
    else if (controllo == QLatin1String("ComboSistemaControllo"))
        fattore(SistemiControlloIlluminazione, z.Foc, "Text1(2)", z.sistema_controllo_illuminazione);
    else if (controllo == QLatin1String("ComboTipologiaZona"))
        fattore(TipologieZonaIlluminazione, z.Fa, "Text1(3)", z.tipologia_zona_illuminazione);
    else if (controllo == QLatin1String("Combo1"))
        z.zona_termica = indice;
    else if (controllo == QLatin1String("ComboPenetrazioneLuce"))
        z.penetrazione_luce_illuminazione = indice;
    else if (controllo == QLatin1String("ComboControlloLuce"))
        z.controllo_luce_illuminazione = indice;
}

void ControlloreIlluminazione::AlUscire(const QString &controllo)
{
    if (!Modificata(controllo))
        return;
    ZonaIlluminazione &z = Zona();
    for (const CasellaIlluminazione &c : CaselleIlluminazione) {
        if (controllo != QLatin1String(c.casella))
            continue;
        if (const std::optional<double> v = LeggiNumero(Testo(controllo)))
            z.*c.campo = float(ControllaIntervallo(*v, c.minimo, c.massimo, QStringLiteral("Valore"), 0));
        Controllo(controllo).testo = Formato(z.*c.campo, c.modello);
        return;
    }
}

void ControlloreIlluminazione::AlPulsante(const QString &controllo)
{
    if (controllo != QLatin1String("Command2"))
        return;
    // The daylight of the lighting zone's own thermal zone.
    int zonaTermica = Zona().zona_termica + 1;
    if (zonaTermica < 1 || zonaTermica > MaxZoneTermiche || !SlotUsato(ZoneTermiche[std::size_t(zonaTermica)].usato))
        zonaTermica = ZonaTermicaCorrente;
    EsitoDialogo.clear();
    const RispostaDialogo r =
        fornitoreDialoghi().Mostra(QStringLiteral("frmIlluminazionePenetrazione"), {{QStringLiteral("zona"), zonaTermica}});
    const QString esito = r.valori.value(QStringLiteral("esito"), EsitoDialogo).toString();
    EsitoDialogo = esito;
    if (esito.isEmpty())
        return;
    const int i = int(NumeroIniziale(esito));
    StatoControllo &s = Controllo(QStringLiteral("ComboPenetrazioneLuce"));
    if (i >= 0 && i < int(s.elementi.size())) {
        s.indice = i;
        AlClic(QStringLiteral("ComboPenetrazioneLuce"), i);
    }
}

void ControlloreIlluminazione::Ok()
{
    ZonaIlluminazione &z = Zona();
    if (Controllo(QStringLiteral("CheckImpianto")).indice == 1) {
        z.usato = QStringLiteral("S");
        z.potenza_elettrica_illuminazione = float(LeggiCasella(QStringLiteral("Text1(1)"), z.potenza_elettrica_illuminazione));
        z.lx_illuminazione = float(LeggiCasella(QStringLiteral("Text1(0)"), z.lx_illuminazione));
        z.Foc = float(LeggiCasella(QStringLiteral("Text1(2)"), z.Foc));
        z.Fa = float(LeggiCasella(QStringLiteral("Text1(3)"), z.Fa));
        z.descrizione = Testo(QStringLiteral("Text1(4)")).trimmed();
        z.superfice = float(LeggiCasella(QStringLiteral("Text1(5)"), z.superfice));
        SegnalaProgettoModificato();
        EsitoDialogo = QStringLiteral("ok");
    }
    Chiudi();
}

void ControlloreIlluminazione::Annulla()
{
    ZonaIlluminazione &z = Zona();
    const QString usato = z.usato, descrizione = z.descrizione;
    z = copia_;
    z.usato = usato;
    z.descrizione = descrizione;
    Rispondi(QString());
}

// ---- Daylight of a lighting zone ---------------------------------------------------------------------

// EN 15193 classes the daylight availability of a room by the daylight factor of its openings D_C
// alone; the glazing's factors give D, shown beside it. The bands cover every D_C, so every room with a
// working plane and a lintel gets a class.
const std::array<ClasseLuceDiurna, 4> ClassiLuceDiurna{{
    {"Forte", "2", 6, 1e30f},
    {"Media", "1", 4, 6},
    {"Bassa", "0", 2, 4},
    {"Nessuna", "3", -1e30f, 2},
}};

EsitoLuceDiurna CalcolaLuceDiurna(const IngressoLuceDiurna &in)
{
    EsitoLuceDiurna e;
    // Without a working plane or a lintel height the indexes have no value: nothing is derived.
    if (in.AD <= 0 || in.hLi <= 0)
        return e;
    e.definito = true;
    if (in.aD > 0)
        e.IT = in.AC / in.AD;
    // A room deeper than 2.5 lintel heights counts as 2.5.
    e.ID = std::min(in.aD / in.hLi, 2.5f);
    e.Dc = (4.13f + 20 * e.IT - 1.36f * e.ID) * in.IO;
    e.D = e.Dc * in.tau * in.k1 * in.k2 * in.k3;
    for (const ClasseLuceDiurna &c : ClassiLuceDiurna) {
        if (e.Dc >= c.dcMin && e.Dc < c.dcMax) {
            e.classe = L(c.nome);
            e.codice = L(c.codice);
            break;
        }
    }
    return e;
}

namespace {

struct CasellaLuce {
    const char *etichetta;
    double minimo, massimo;   // massimo below 0: the zone's useful floor area
    const char16_t *modello;
};
// By box Text1(0..9).
const CasellaLuce CaselleLuce[10] = {
    {"Profondità della zona [m]", -0.00001, 500000, u"###########0.0"},
    {"Distanza tra l’architrave e il piano di riferimento [m]", -0.001, 10000, u"###########0.0"},
    {"Area totale aperture [m²]", -0.001, 1000000, u"###########0.0"},
    {"Area totale dei piani di lavoro orizzontali [m²]", -0.001, -1, u"###########0.0"},
    {"Indice di ostruzione", -0.001, 1, u"###########0.00"},
    {"Fattore incidenza perpendicolare luce sulla facciata", -0.001, 1, u"###########0.00"},
    {"Fattore telaio delle finestra", -0.001, 1, u"###########0.00"},
    {"Fattore sporco delle vetrature", -0.001, 1, u"###########0.00"},
    {"Indice di trasmissione luminosa ", -0.001, 1, u"###########0.00"},
    {"Larghezza della parete che ospita le finestre [m]", -0.00001, 500000, u"###########0.0"},
};

QString Casella(int i) { return QStringLiteral("Text1(%1)").arg(i); }

} // namespace

ControlloreLuceDiurna::ControlloreLuceDiurna() { titolo_ = T(TitoloLuceDiurna); }

void ControlloreLuceDiurna::AlCaricamento()
{
    const int zona = std::clamp(slotZona, 0, MaxZoneTermiche);
    for (int i = 0; i < 10; ++i) {
        Controllo(QStringLiteral("Etichetta_") + Casella(i)).testo = T(CaselleLuce[i].etichetta);
        Controllo(Casella(i)).filtro = 1;
    }
    Controllo(QStringLiteral("Etichetta_Label2(0)")).testo = QStringLiteral("Fattore luce diurna D");
    Controllo(QStringLiteral("Etichetta_Label2(1)")).testo = QStringLiteral("Fattore luce per l'apertura della facciata Dc");
    Controllo(QStringLiteral("Etichetta_Label2(2)")).testo = QStringLiteral("Penetrazione della luce diurna");
    Controllo(QStringLiteral("Command2")).testo = QStringLiteral("Calcola");
    for (const char *c : {"Label2(0)", "Label2(1)", "Label2(2)"})
        Controllo(L(c)).calcolato = true;
    // 1. The glazed structures of the zone toward the outside or an unheated or constant-temperature zone.
    double aperture = 0;
    for (int s = 1; s <= MaxStruttureEdilizie; ++s) {
        const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        if (!SlotUsato(st.usato) || st.zona_termica != zona || st.adiacenza >= 3000)
            continue;
        if (st.struttura_tipo < 1 || st.struttura_tipo > MaxStruttureEdilizieTipo)
            continue;
        if (StruttureEdilizieTipo[std::size_t(st.struttura_tipo)].tipos == QLatin1String("V"))
            aperture += st.superficie;
    }
    // 2.
    areaUtile_ = ZoneTermiche[std::size_t(zona)].superfice_utile;
    v_[2] = float(aperture);
    v_[3] = areaUtile_;
    v_[1] = 1.5f;
    v_[0] = 0.75f * std::sqrt(std::max(areaUtile_, 0.0f));
    v_[9] = v_[0] > 0 ? areaUtile_ / v_[0] : 0;
    v_[4] = 1;
    v_[5] = 0.85f;
    v_[6] = 0.7f;
    v_[7] = 0.8f;
    v_[8] = 0.82f;
    for (int i = 0; i < 10; ++i)
        Controllo(Casella(i)).testo = Formato(v_[std::size_t(i)], CaselleLuce[i].modello);
}

void ControlloreLuceDiurna::AlUscire(const QString &controllo)
{
    if (!Modificata(controllo))
        return;
    for (int i = 0; i < 10; ++i) {
        if (controllo != Casella(i))
            continue;
        const CasellaLuce &c = CaselleLuce[i];
        const double massimo = c.massimo < 0 ? double(areaUtile_) : c.massimo;
        if (const std::optional<double> v = LeggiNumero(Testo(controllo)))
            v_[std::size_t(i)] = float(ControllaIntervallo(*v, c.minimo, massimo, QStringLiteral("Valore"), 0));
        Controllo(controllo).testo = Formato(v_[std::size_t(i)], c.modello);
        return;
    }
}

void ControlloreLuceDiurna::Calcola()
{
    IngressoLuceDiurna in;
    in.aD = v_[0];
    in.hLi = v_[1];
    in.AC = v_[2];
    in.AD = v_[3];
    in.IO = v_[4];
    in.k3 = v_[5];
    in.k1 = v_[6];
    in.k2 = v_[7];
    in.tau = v_[8];
    const EsitoLuceDiurna e = CalcolaLuceDiurna(in);
    Controllo(QStringLiteral("Label2(0)")).testo = e.definito ? Formato(e.D, u"############0.0") : QString();
    Controllo(QStringLiteral("Label2(1)")).testo = e.definito ? Formato(e.Dc, u"############0.0") : QString();
    // Without a working plane or a lintel no class can be derived: the dialog says why, and the answer
    // stays empty, so that the zone keeps its own class.
    Controllo(QStringLiteral("Label2(2)")).testo =
        e.definito ? e.classe
                   : QStringLiteral("Non determinabile: indicare l'area dei piani di lavoro e la distanza tra "
                                    "l'architrave e il piano di riferimento");
    EsitoDialogo = e.codice;
}

void ControlloreLuceDiurna::AlPulsante(const QString &controllo)
{
    if (controllo == QLatin1String("Command2"))
        Calcola();
}

void ControlloreLuceDiurna::Ok()
{
    Calcola();
    SegnalaProgettoModificato();
    Chiudi();
}

// ---- Lighting zones list -----------------------------------------------------------------------------

ControlloreZoneIlluminazione::ControlloreZoneIlluminazione()
{
    titolo_ = T(TitoloZoneIlluminazione);
    chiusura_ = ChiusuraDialogo::ComeAnnulla;   // no answer, however it closes
}

void ControlloreZoneIlluminazione::AlCaricamento() { AggiornaGrigliaZoneIlluminazione(); }

void ControlloreZoneIlluminazione::AggiornaGrigliaZoneIlluminazione()
{
    const int n = std::clamp(DatiProgetto.numero_zone_illuminazione, 0, MaxZoneIlluminazione);
    griglia_.resize(std::size_t(n) + 1);
    for (int i = 1; i <= n; ++i)
        griglia_[std::size_t(i)][0] = QStringLiteral("Zona L") + Cifre(i);
    corrente_ = n;
    griglia_[0] = {QStringLiteral("Zona"), QStringLiteral("S [m²]"), QStringLiteral("Descrizione")};
    for (int i = 1; i <= n; ++i) {
        const ZonaIlluminazione &z = ZoneIlluminazione[std::size_t(i)];
        if (!SlotUsato(z.usato))
            continue;   // a refill leaves what the row showed
        griglia_[std::size_t(i)][1] = Formato(z.superfice, u"###################0.00");
        griglia_[std::size_t(i)][2] = z.descrizione.trimmed();
    }
}

void ControlloreZoneIlluminazione::ClicGriglia(int riga)
{
    if (Chiuso())
        return;
    corrente_ = riga;
    ZonaIlluminazioneCorrente = riga;
    if (riga <= 0 || riga >= int(griglia_.size()))
        return;
    EsitoDialogo.clear();
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("frmIlluminazione2"),
                                                        {{QStringLiteral("zonaIlluminazione"), riga}});
    const QString esito = r.valori.value(QStringLiteral("esito"), EsitoDialogo).toString();
    if (esito == QLatin1String("ok")) {
        AggiornaGrigliaZoneIlluminazione();
        SegnalaProgettoModificato();
    }
}

// Ok and Annulla only close: the list gives no answer.
void ControlloreZoneIlluminazione::Ok() { Rispondi(QString()); }
