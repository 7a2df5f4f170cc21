#include "dialogs/dialoghi_serramenti.h"

#include "dialogs/fornitore_dialoghi.h"
#include "engine/passi_calcolo.h"
#include "model/aree_solari.h"
#include "model/campi.h"
#include "model/input.h"
#include "model/libreria.h"
#include "model/limiti_campi.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "model/strutture.h"
#include "platform/valori.h"
#include "servizi_finestre/frm_msg_box.h"
#include "servizi_finestre/variabili_avvio.h"

#include <cmath>
#include <numbers>

int SceltaTipoTelaio = -1;
int SceltaTipoVetrata = -1;
int SceltaTipoEmissivita = -1;
int SceltaTipoDimensioni = -1;
int SceltaTipoGas = -1;
float AreaVetroInfisso = 0;
float AreaTelaioInfisso = 0;
float AreaPannelloInfisso = 0;
float PerimetroVetroInfisso = 0;
float PerimetroPannelloInfisso = 0;
int ValoreInfissoRichiesto = 0;
float ValoreEsitoDialogo = 0;

float ValoreInfissoScelto()
{
    switch (ValoreInfissoRichiesto) {
    case 0: return AreaVetroInfisso;
    case 1: return AreaTelaioInfisso;
    case 2: return PerimetroVetroInfisso;
    case 3: return AreaPannelloInfisso;
    case 4: return PerimetroPannelloInfisso;
    default: return 0;
    }
}

bool RiprendiScelta(ControlloreDialogo &d, const QString &lista, int scelta)
{
    if (scelta < 0 || scelta >= d.Controllo(lista).elementi.size())
        return false;
    d.Scegli(lista, scelta);
    return true;
}

namespace {

using B = Bersaglio;

QString T(const char *t) { return QString::fromUtf8(t); }
QString L(const char *t) { return QString::fromLatin1(t); }

template <std::size_t N> QStringList Voci(const std::array<const char *, N> &voci)
{
    QStringList l;
    for (const char *v : voci)
        l << T(v);
    return l;
}

// Captions of the controls: "Etichetta_" + control name.
void Didascalie(ControlloreDialogo &d, std::initializer_list<std::pair<const char *, const char *>> voci)
{
    for (const auto &[controllo, testo] : voci)
        d.Controllo(QStringLiteral("Etichetta_") + L(controllo)).testo = T(testo);
}

void Lista(ControlloreDialogo &d, const char *nome, const QStringList &voci)
{
    StatoControllo &s = d.Controllo(L(nome));
    s.elementi = voci;
    s.indice = -1;
}

void Risultato(ControlloreDialogo &d, const char *nome, const QString &testo)
{
    StatoControllo &s = d.Controllo(L(nome));
    s.calcolato = true;
    s.testo = testo;
}

// A number for the caller's LeggiNumero: the locale's separator, no grouping, the 9 significant digits a
// Single keeps (LeggiNumero takes at most 10).
QString NumeroPerChiamante(double v)
{
    return QString::number(v, 'g', 9).replace(QLatin1Char('.'), SeparatoreDecimale.isEmpty() ? QStringLiteral(".")
                                                                                               : SeparatoreDecimale);
}

} // namespace

// ---- Shading angles ------------------------------------------------------------------------------------

const std::array<DialogoAngolo, 3> DialoghiAngolo{{
    {"angolo", "Angolo di ostruzione", "Angolo di ostruzione [°]", 40},
    {"frmAngoloOrizz", "Angolo formato dall'aggetto orizzontale", "Angolo formato dall'aggetto orizzontale [°]", 90},
    {"frmAngoloVert", "Angolo formato dall'aggetto verticale", "Angolo formato dall'aggetto verticale [°]", 90},
}};

double CalcolaAngoloSchermatura(double a, double h, double limite, double precedente)
{
    double angolo = a > 0 ? std::atan(h / a) * 180.0 / std::numbers::pi : precedente;
    if (angolo < 0)
        angolo = 0;
    if (angolo > limite)
        angolo = limite;
    return angolo;
}

namespace {
const CampoDialogo CampiAngolo[] = {
    {"Text1", "a", B::Lavoro, -0.001, 10000, "Valore di 'a'", 0, "#####0.0", nullptr, ControlloCampo::Semplice, true},
    {"Text2", "h", B::Lavoro, -0.001, 10000, "Valore di 'h'", 0, "#####0.0", nullptr, ControlloCampo::Semplice, true},
};
}

ControlloreAngolo::ControlloreAngolo(const DialogoAngolo &tipo) : tipo_(tipo)
{
    titolo_ = T(tipo.titolo);
    // Ok waits for a result in the three dialogs.
    risultato_ = QStringLiteral("Label1");
    ImpostaCampi(CampiAngolo);
}

const TabellaCampi *ControlloreAngolo::TabellaLavoro()
{
    static const TabellaCampi t{"LavoroAngolo",
                                {campo<&Lavoro::a>("a", Vuoto::Invariato()), campo<&Lavoro::h>("h", Vuoto::Invariato()),
                                 campo<&Lavoro::angolo>("angolo", Vuoto::Invariato())}};
    return &t;
}

void ControlloreAngolo::AlCaricamento()
{
    EsitoDialogo.clear();
    lavoro_ = {};
    Didascalie(*this, {{"Text1", "a [m]"}, {"Text2", "h [m]"}, {"Label1", tipo_.didascalia}});
    Risultato(*this, "Label1", QString());
    MostraCampi(true);
}

void ControlloreAngolo::Ricalcola()
{
    lavoro_.angolo = CalcolaAngoloSchermatura(lavoro_.a, lavoro_.h, tipo_.limite, lavoro_.angolo);
    Controllo(QStringLiteral("Label1")).testo = Formato(lavoro_.angolo, u"#####0.0");
}

void ControlloreAngolo::Ok()
{
    Rispondi(NumeroPerChiamante(lavoro_.angolo));
}

// ---- Solar transmittance of the glass ------------------------------------------------------------------

const std::array<VoceTrasmissioneSolare, 7> TrasmissioneSolareVetri{{
    {"Edificio di riferimento", 0.35},
    {"Vetro singolo", 0.85},
    {"Doppio vetro normale", 0.75},
    {"Doppio vetro con rivestimento basso-emissivo", 0.67},
    {"Triplo vetro normale", 0.7},
    {"Triplo vetro con doppio rivestimento basso-emissivo", 0.5},
    {"Doppia finestra", 0.75},
}};

namespace {
const SceltaDialogo ScelteG[] = {{"Label1", "g", B::Struttura}};
const SceltaDialogo ScelteFc[] = {{"Label1", "Fc", B::Struttura}};
} // namespace

ControlloreTrasmissioneSolare::ControlloreTrasmissioneSolare()
{
    titolo_ = QStringLiteral("Coefficiente di trasmissione solare");
    chiusura_ = ChiusuraDialogo::ComeAnnulla;
}

void ControlloreTrasmissioneSolare::AlCaricamento()
{
    QStringList voci;
    righe_.clear();
    for (std::size_t i = 0; i < TrasmissioneSolareVetri.size(); ++i) {
        if (i == 0 && !ModalitaDebug)
            continue;
        righe_.push_back(int(i));
        voci << T(TrasmissioneSolareVetri[i].voce);
    }
    Lista(*this, "Option1", voci);
    Controllo(QStringLiteral("Frame1")).testo = QStringLiteral("g");
    valore_ = Valore(B::Struttura, "g");
    Risultato(*this, "Label1", Formato(valore_, u"0.00"));
    Fotografa(ScelteG);
}

void ControlloreTrasmissioneSolare::AlClic(const QString &controllo, int indice)
{
    if (controllo != QLatin1String("Option1") || indice < 0 || indice >= int(righe_.size()))
        return;
    valore_ = TrasmissioneSolareVetri[std::size_t(righe_[std::size_t(indice)])].g;
    Controllo(QStringLiteral("Label1")).testo = Formato(valore_, u"0.00");
}

bool ControlloreTrasmissioneSolare::OkAbilitato()
{
    return Controllo(QStringLiteral("Option1")).indice < 0 || valore_ > 0;
}

void ControlloreTrasmissioneSolare::Ok()
{
    ScriviValore(B::Struttura, "g", valore_);
    Rispondi(QStringLiteral("1"));
}

// ---- Shading factor of curtains --------------------------------------------------------------------------

const std::array<VoceTendaggio, 11> FattoriTendaggi{{
    {"Tendaggi alla veneziana di colore bianco (a=0,1; t=0,05)", 0.25, 0.1},
    {"Tendaggi alla veneziana di colore bianco (t=0,1)", 0.3, 0.15},
    {"Tendaggi alla veneziana di colore bianco (t=0,3)", 0.45, 0.35},
    {"Tendaggi bianchi (a=0,1; t=0,5)", 0.65, 0.55},
    {"Tendaggi bianchi (t=0,7)", 0.8, 0.75},
    {"Tendaggi bianchi (t=0,9)", 0.95, 0.95},
    {"Tendaggi colorati (a=0,3; t=0,1)", 0.42, 0.17},
    {"Tendaggi colorati (t=0,3)", 0.57, 0.37},
    {"Tendaggi colorati (t=0,5)", 0.77, 0.57},
    {"Tendaggi con lamina di alluminio (a=0,2; t=0,05)", 0.2, 0.08},
    {"Nessuno", 1, 1},
}};

std::optional<double> CalcolaFattoreTendaggio(int tipo, bool esterno)
{
    if (tipo < 0 || tipo >= int(FattoriTendaggi.size()))
        return std::nullopt;
    const VoceTendaggio &v = FattoriTendaggi[std::size_t(tipo)];
    return esterno ? v.esterno : v.interno;
}

ControlloreTendaggi::ControlloreTendaggi()
{
    titolo_ = QStringLiteral("Fattore di schermatura dovuto a tendaggi");
    chiusura_ = ChiusuraDialogo::ComeAnnulla;
}

void ControlloreTendaggi::AlCaricamento()
{
    valore_ = Valore(B::Struttura, "Fc");
    Risultato(*this, "Label1", Formato(valore_, u"0.00"));
    QStringList voci;
    for (const VoceTendaggio &v : FattoriTendaggi)
        voci << T(v.voce);
    Lista(*this, "Combo1", voci);
    Controllo(QStringLiteral("Option1")).elementi = {QStringLiteral("Interno"), QStringLiteral("Esterno")};
    Controllo(QStringLiteral("Option1")).indice = 0;
    Didascalie(*this, {{"Combo1", "Tipo di tendaggio"}});
    Controllo(QStringLiteral("Frame1")).testo = QStringLiteral("Posizione del tendaggio");
    Controllo(QStringLiteral("Frame2")).testo = QStringLiteral("Fc");
    Fotografa(ScelteFc);
}

void ControlloreTendaggi::AlClic(const QString &, int)
{
    // scegli_Fc: without a type the value stays.
    const std::optional<double> v =
        CalcolaFattoreTendaggio(Controllo(QStringLiteral("Combo1")).indice, Controllo(QStringLiteral("Option1")).indice != 0);
    if (v)
        valore_ = *v;
    Controllo(QStringLiteral("Label1")).testo = Formato(valore_, u"0.00");
}

void ControlloreTendaggi::Ok()
{
    ScriviValore(B::Struttura, "Fc", valore_);
    Rispondi(QStringLiteral("1"));
}

// ---- Window areas ------------------------------------------------------------------------------------------

AreeInfisso CalcolaAreeInfisso(const MisureInfisso &m)
{
    AreeInfisso r;
    r.totale = m.h * m.L;
    r.telaio = (m.h - m.d - m.e) * (m.a + m.b + m.c) + (m.d + m.e) * m.L;
    const float luce = m.L - m.a - m.b - m.c;
    r.pannello = luce * m.f;
    // What the members and the panel leave of the whole; never a positive area out of a negative one.
    r.vetro = r.totale - r.telaio - r.pannello;
    const float altezza = m.h - m.d - m.e - m.f;
    r.perimetroVetro = m.b > 0 ? 4 * altezza + 2 * luce : 2 * altezza + 2 * luce;
    r.perimetroPannello = m.f == 0 ? 0 : m.b > 0 ? 2 * luce + 4 * m.f : 2 * luce + 2 * m.f;
    for (float *v : {&r.totale, &r.vetro, &r.telaio, &r.perimetroVetro, &r.pannello, &r.perimetroPannello})
        if (*v < 0)
            *v = 0;
    return r;
}

namespace {
const char *const RisultatiInfisso[] = {"Area totale [m²]",    "Area vetro [m²]",    "Area telaio [m²]",
                                        "Perimetro vetro [m]", "Area pannello [m²]", "Perimetro pannello [m]"};
}

ControlloreInfisso::ControlloreInfisso()
    : campiInfisso_{{
          {"Text1", "a", B::Lavoro, -0.001, 0, "Valore di 'a'", 0, "#####0.000"},
          {"Text2", "h", B::Lavoro, -0.001, 100, "Valore di 'h'", 0, "#####0.000"},
          {"Text3", "L", B::Lavoro, -0.001, 100, "Valore di 'L'", 0, "#####0.000"},
          {"Text4", "b", B::Lavoro, -0.001, 0, "Valore di 'b'", 0, "#####0.000", nullptr, ControlloCampo::ConSegnale},
          {"Text5", "c", B::Lavoro, -0.001, 0, "Valore di 'c'", 0, "#####0.000"},
          {"Text6", "d", B::Lavoro, -0.001, 0, "Valore di 'd'", 0, "#####0.000"},
          {"Text7", "e", B::Lavoro, -0.001, 0, "Valore di 'e'", 0, "#####0.000"},
          {"Text8", "f", B::Lavoro, -0.001, 0, "Valore di 'f'", 0, "#####0.000"},
      }}
{
    titolo_ = QStringLiteral("Calcolo dell'area del vetro, del telaio e del pannello");
    risultato_ = QStringLiteral("Label1");
    ImpostaCampi(campiInfisso_);
}

const TabellaCampi *ControlloreInfisso::TabellaLavoro()
{
    using M = MisureInfisso;
    static const TabellaCampi t{
        "MisureInfisso",
        {campo<&M::a>("a", Vuoto::Invariato()), campo<&M::h>("h", Vuoto::Invariato()),
         campo<&M::L>("L", Vuoto::Invariato()), campo<&M::b>("b", Vuoto::Invariato()),
         campo<&M::c>("c", Vuoto::Invariato()), campo<&M::d>("d", Vuoto::Invariato()),
         campo<&M::e>("e", Vuoto::Invariato()), campo<&M::f>("f", Vuoto::Invariato())}};
    return &t;
}

void ControlloreInfisso::AggiornaMassimi()
{
    const MisureInfisso &m = misure_;
    const double massimi[] = {m.L - m.b - m.c, 100, 100, m.L - m.a - m.c, m.L - m.a - m.b, m.h - m.e, m.h - m.d,
                              m.h - m.d - m.e};
    for (std::size_t i = 0; i < campiInfisso_.size(); ++i)
        campiInfisso_[i].massimo = massimi[i];
}

void ControlloreInfisso::AlCaricamento()
{
    EsitoDialogo.clear();
    misure_ = {};
    Didascalie(*this, {{"Text1", "a [m]"}, {"Text2", "h [m]"}, {"Text3", "L [m]"}, {"Text4", "b [m]"},
                       {"Text5", "c [m]"}, {"Text6", "d [m]"}, {"Text7", "e [m]"}, {"Text8", "f [m]"}});
    for (int i = 0; i < 6; ++i)
        Controllo(QStringLiteral("Etichetta_Label%1").arg(i + 1)).testo = T(RisultatiInfisso[i]);
    AggiornaMassimi();
    MostraCampi(true);
    Ricalcola();
}

void ControlloreInfisso::AlEntrare(const QString &controllo)
{
    // The box shows its stored value again before the user types over it.
    if (const CampoDialogo *c = CampoDi(controllo))
        MostraCampo(*c);
}

void ControlloreInfisso::DopoConferma(const CampoDialogo &)
{
    AggiornaMassimi();
}

void ControlloreInfisso::Ricalcola()
{
    aree_ = CalcolaAreeInfisso(misure_);
    const float valori[] = {aree_.totale,         aree_.vetro,    aree_.telaio,
                            aree_.perimetroVetro, aree_.pannello, aree_.perimetroPannello};
    for (int i = 0; i < 6; ++i) {
        StatoControllo &r = Controllo(QStringLiteral("Label%1").arg(i + 1));
        r.calcolato = true;
        r.testo = Formato(valori[i], u"#####0.0##");
    }
}

void ControlloreInfisso::Ok()
{
    AreaVetroInfisso = aree_.vetro;
    AreaTelaioInfisso = aree_.telaio;
    AreaPannelloInfisso = aree_.pannello;
    PerimetroVetroInfisso = aree_.perimetroVetro;
    PerimetroPannelloInfisso = aree_.perimetroPannello;
    Rispondi(QStringLiteral("ok"));
}

// ---- Glazed structure of the plan ----------------------------------------------------------------------------

std::vector<RigaStrutturaOpaca> ElencoStruttureOpache()
{
    std::vector<RigaStrutturaOpaca> righe;
    for (int n = 1; n <= MaxStruttureEdilizie; ++n) {
        const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(n)];
        if (s.usato != QLatin1String("S") || s.struttura_tipo < 1 || s.struttura_tipo > MaxStruttureEdilizieTipo)
            continue;
        if (StruttureEdilizieTipo[std::size_t(s.struttura_tipo)].tipos != QLatin1String("O"))
            continue;
        QString testo = Formato(n, u"########0") + QStringLiteral(" - ") + Formato(s.superficie, u"###,###,##0.00")
                        + QStringLiteral(" [m²]");
        if (!s.Note.trimmed().isEmpty())
            testo += QStringLiteral(" - ") + s.Note.trimmed();
        righe.push_back({n, testo});
    }
    return righe;
}

ControlloreInputVetrata::ControlloreInputVetrata()
{
    titolo_ = QStringLiteral("Dati geometrici della struttura vetrata");
}

void ControlloreInputVetrata::AlCaricamento()
{
    // EsitoDialogo is the height passed in, and stays it when the window is closed from its title bar.
    strutturaOpaca = -1;
    Didascalie(*this, {{"Text1", "a [m]"}, {"Text2", "h [m]"},
                       {"List1", "Struttura opaca dalla quale sottrarre il valore di questa superficie vetrata"}});
    Controllo(QStringLiteral("Text1")).testo = larghezza;
    Controllo(QStringLiteral("Text2")).testo = EsitoDialogo;
    Controllo(QStringLiteral("Text1")).filtro = 1;
    Controllo(QStringLiteral("Text2")).filtro = 1;
    righe_ = ElencoStruttureOpache();
    QStringList voci;
    for (const RigaStrutturaOpaca &r : righe_)
        voci << r.testo;
    Lista(*this, "List1", voci);
}

void ControlloreInputVetrata::Ok()
{
    larghezza = Testo(QStringLiteral("Text1")).trimmed();
    const int i = Controllo(QStringLiteral("List1")).indice;
    strutturaOpaca = i >= 0 && i < int(righe_.size()) ? righe_[std::size_t(i)].slot : -1;
    Rispondi(Testo(QStringLiteral("Text2")).trimmed());
}

// ---- Gap resistance between two frames --------------------------------------------------------------------

const std::array<std::array<std::array<double, 4>, 6>, 2> ResistenzeIntercapedine{{
    {{{0.19, 0.16, 0.13, 0.13},
      {0.26, 0.21, 0.16, 0.15},
      {0.32, 0.25, 0.18, 0.17},
      {0.36, 0.28, 0.20, 0.19},
      {0.34, 0.26, 0.19, 0.18},
      {0.31, 0.25, 0.18, 0.17}}},
    {{{0.26, 0.21, 0.16, 0.15},
      {0.34, 0.26, 0.19, 0.18},
      {0.40, 0.30, 0.21, 0.20},
      {0.45, 0.32, 0.22, 0.21},
      {0, 0, 0, 0},
      {0, 0, 0, 0}}},
}};

std::optional<double> CalcolaResistenzaIntercapedine(int gas, int spessore, int emissivita)
{
    if (gas < 0 || gas > 1 || spessore < 0 || spessore > 5 || emissivita < 0 || emissivita > 3)
        return std::nullopt;
    if (gas == 1 && spessore > 3)
        return std::nullopt;
    return ResistenzeIntercapedine[std::size_t(gas)][std::size_t(spessore)][std::size_t(emissivita)];
}

ControlloreIntercapedine::ControlloreIntercapedine()
{
    titolo_ = QStringLiteral("Resistenza termica dell'intercapedine");
    risultato_ = QStringLiteral("Label2");
}

void ControlloreIntercapedine::AlCaricamento()
{
    Lista(*this, "Combo1", {QStringLiteral("Aria"), QStringLiteral("Argon")});
    Lista(*this, "Combo2",
          {QStringLiteral("6"), QStringLiteral("9"), QStringLiteral("12"), QStringLiteral("15"), QStringLiteral("50"),
           QStringLiteral("100")});
    Lista(*this, "Combo3",
          {QStringLiteral("0,2"), QStringLiteral("0,4"), QStringLiteral("0,8"), QStringLiteral("Superficie non trattata")});
    Didascalie(*this, {{"Combo1", "Gas"},
                       {"Combo2", "Spessore intercapedine [mm]"},
                       {"Combo3", "Emissività della superficie"},
                       {"Label2", "Resistenza termica [m² K/W]"}});
    Risultato(*this, "Label2", EsitoDialogo);
    EsitoDialogo.clear();
}

void ControlloreIntercapedine::AlClic(const QString &, int)
{
    // CalcolaResistenzaIntercapedine: a missing choice keeps the label, a gas and thickness the table lacks
    // empty it, so no value of another choice can be confirmed.
    const int gas = Controllo(QStringLiteral("Combo1")).indice;
    const int spessore = Controllo(QStringLiteral("Combo2")).indice;
    const int emissivita = Controllo(QStringLiteral("Combo3")).indice;
    if (gas < 0 || emissivita < 0)
        return;
    if (const std::optional<double> r = CalcolaResistenzaIntercapedine(gas, spessore, emissivita))
        Controllo(QStringLiteral("Label2")).testo = Formato(*r, u"##0.000");
    else if (gas == 1)
        Controllo(QStringLiteral("Label2")).testo.clear();
}

void ControlloreIntercapedine::Ok()
{
    Rispondi(Testo(QStringLiteral("Label2")));
}

// ---- Frame transmittance -------------------------------------------------------------------------------------

const std::array<VoceTelaio, 19> TrasmittanzeTelai{{
    {"Poliuretano con anima dimetallo e spessore di PUR >= 5 mm", 2.8},
    {"PVC - profilo vuoto con 2 camere cave", 2.2},
    {"PVC - profilo vuoto con 3 camere cave", 2.0},
    {"PVC - profilo vuoto con 5 camere cave", 1.2},
    {"PVC - profilo vuoto con 6 camere cave", 1.0},
    {"Legno duro (rovere, mogano, iroko) spessore 50 mm", 2.2},
    {"Legno duro (rovere, mogano, iroko) spessore 60 mm", 2.0},
    {"Legno duro (rovere, mogano, iroko) spessore 70 mm", 1.9},
    {"Legno duro (rovere, mogano, iroko) spessore 90 mm", 1.6},
    {"Legno tenero (pino, abete, larice, douglas, hemlock) spessore 50 mm", 2.0},
    {"Legno tenero (pino, abete, larice, douglas, hemlock) spessore 60 mm", 1.8},
    {"Legno tenero (pino, abete, larice, douglas, hemlock) spessore 70 mm", 1.6},
    {"Legno tenero (pino, abete, larice, douglas, hemlock) spessore 90 mm", 1.3},
    {"Metallo senza taglio termico", 7.0},
    {"Metallo con taglio termico - sez. 45-55 mm lungh. barrette taglio termico: 14-16 mm", 2.8},
    {"Metallo con taglio termico - sez. 60-70 mm lungh. barrette taglio termico: 22-28 mm", 2.5},
    {"Metallo con taglio termico - sez. 70-75 mm lungh. barrette taglio termico: 30-36 mm", 2.2},
    {"Metallo con taglio termico - sez. 70-75 mm lungh. barrette taglio termico: 36-42 mm", 1.6},
    {"Metallo con taglio termico - sez. 90 mm lungh. barrette taglio termico: 52-58 mm", 1.1},
}};

ControlloreTelai::ControlloreTelai()
{
    titolo_ = QStringLiteral("Trasmittanza termica del telaio");
    risultato_ = QStringLiteral("Text1");
}

void ControlloreTelai::AlCaricamento()
{
    Controllo(QStringLiteral("Text1")).testo = EsitoDialogo;
    Controllo(QStringLiteral("Text1")).filtro = 1;
    EsitoDialogo.clear();
    QStringList voci;
    for (const VoceTelaio &v : TrasmittanzeTelai)
        voci << T(v.voce);
    Lista(*this, "Combo1", voci);
    Controllo(QStringLiteral("Frame1")).testo = QStringLiteral("Materiale");
    Didascalie(*this, {{"Text1", "Trasmittanza termica [W/m² K]"}});
    // The remembered material shows its table value instead of the one passed in.
    RiprendiScelta(*this, QStringLiteral("Combo1"), SceltaTipoTelaio);
}

void ControlloreTelai::AlClic(const QString &controllo, int indice)
{
    if (controllo != QLatin1String("Combo1") || indice < 0 || indice >= int(TrasmittanzeTelai.size()))
        return;
    Controllo(QStringLiteral("Text1")).testo = Formato(TrasmittanzeTelai[std::size_t(indice)].uf, u"#0.000");
    SceltaTipoTelaio = indice;
}

void ControlloreTelai::Ok()
{
    Rispondi(Testo(QStringLiteral("Text1")));
}

// ---- Linear transmittance of the frame/glazing joint --------------------------------------------------------

const std::array<const char *, 3> TelaiGiunto{
    "Telaio in legno e telaio in plastica", "Telaio in metallo con taglio termico",
    "Telaio in metallo senza taglio termico"};
const std::array<const char *, 2> VetrateGiunto{
    "Vetrata doppia o tripla, vetro non rivestito, intercapedine con aria o gas",
    "Vetrata doppia con bassa emissività, vetrata tripla con due rivestimenti a bassa emissività intercapedine con "
    "aria o gas"};
const std::array<std::array<double, 2>, 3> TrasmittanzeLineariGiunto{{{0.04, 0.06}, {0.06, 0.08}, {0.00, 0.02}}};

double CalcolaTrasmittanzaLineareGiunto(int telaio, int vetrata)
{
    if (telaio < 0 || telaio > 2 || vetrata < 0 || vetrata > 1)
        return 0;
    return TrasmittanzeLineariGiunto[std::size_t(telaio)][std::size_t(vetrata)];
}

namespace {
const char *const EtichettaGiunto = "Trasmissione termica lineare del giunto tra telaio e vetrata";
const CampoDialogo CampiGiunto[] = {
    {"Text1", "psi", B::Lavoro, -0.001, 0.2, EtichettaGiunto, 1, "#####0.00"},
};
} // namespace

ControlloreGiunto::ControlloreGiunto()
{
    titolo_ = QStringLiteral("Trasmittanza termica lineare");
    risultato_ = QStringLiteral("Text1");
    ImpostaCampi(CampiGiunto);
}

const TabellaCampi *ControlloreGiunto::TabellaLavoro()
{
    static const TabellaCampi t{"LavoroGiunto", {campo<&Lavoro::psi>("psi", Vuoto::Invariato())}};
    return &t;
}

void ControlloreGiunto::AlCaricamento()
{
    Lista(*this, "Combo1", Voci(TelaiGiunto));
    Lista(*this, "Combo2", Voci(VetrateGiunto));
    Controllo(QStringLiteral("Frame1")).testo = T(EtichettaGiunto);
    Didascalie(*this, {{"Combo1", "Materiale del telaio"},
                       {"Combo2", "Tipo vetrata"},
                       {"Text1", "Trasmittanza termica lineare [W/m K]"}});
    Controllo(QStringLiteral("Text1")).testo = EsitoDialogo;
    psi_.psi = LeggiNumeroScambio(EsitoDialogo);
    EsitoDialogo.clear();
}

void ControlloreGiunto::AlClic(const QString &, int)
{
    psi_.psi = CalcolaTrasmittanzaLineareGiunto(Controllo(QStringLiteral("Combo1")).indice,
                                                Controllo(QStringLiteral("Combo2")).indice);
    Controllo(QStringLiteral("Text1")).testo = Formato(psi_.psi, u"#0.000");
}

void ControlloreGiunto::ControllaCampo()
{
    // The text as it stands (passed with a point, written by a list or typed), checked again.
    // A text that is no number keeps the value the box had.
    double v = LetturaScambio(Testo(QStringLiteral("Text1"))).value_or(psi_.psi);
    v = ControllaIntervallo(v, CampiGiunto[0].minimo, CampiGiunto[0].massimo, T(EtichettaGiunto), 1);
    psi_.psi = v;
    MostraCampo(CampiGiunto[0]);
}

void ControlloreGiunto::Ok()
{
    ControllaCampo();
    Rispondi(Testo(QStringLiteral("Text1")));
}

// ---- Glazing transmittance ------------------------------------------------------------------------------------

const std::array<const char *, 3> TipiVetrata{"Vetrata doppia", "Vetrata tripla", "Vetrata singola"};
const std::array<const char *, 5> EmissivitaVetrata{
    "Vetro normale: 0,89", "Una lastra con trattamento superficiale: <= 0,20",
    "Una lastra con trattamento superficiale: <= 0,15", "Una lastra con trattamento superficiale: <= 0,10",
    "Una lastra con trattamento superficiale: <= 0,05"};
const std::array<const char *, 5> DimensioniVetrataDoppia{"4-6-4", "4-8-4", "4-12-4", "4-16-4", "4-20-4"};
const std::array<const char *, 3> DimensioniVetrataTripla{"4-6-4-6-4", "4-8-4-8-4", "4-12-4-12-4"};
const std::array<const char *, 5> GasVetrata{"Aria", "Argon", "Krypton", "SF6", "Xenon"};

const std::array<std::array<std::array<double, 5>, 5>, 5> UgVetrataDoppia{{
    {{{3.3, 3.0, 2.8, 3.0, 2.6}, {3.1, 2.9, 2.7, 3.1, 2.6}, {2.8, 2.7, 2.6, 3.1, 2.6}, {2.7, 2.6, 2.6, 3.1, 2.6},
      {2.7, 2.6, 2.6, 3.1, 2.6}}},
    {{{2.7, 2.3, 1.9, 2.3, 1.6}, {2.4, 2.1, 1.7, 2.4, 1.6}, {2.0, 1.8, 1.6, 2.4, 1.6}, {1.8, 1.6, 1.6, 2.5, 1.6},
      {1.8, 1.7, 1.6, 2.5, 1.7}}},
    {{{2.6, 2.3, 1.8, 2.2, 1.5}, {2.3, 2.0, 1.6, 2.3, 1.4}, {1.9, 1.6, 1.5, 2.3, 1.5}, {1.7, 1.5, 1.5, 2.4, 1.5},
      {1.7, 1.5, 1.5, 2.4, 1.5}}},
    {{{2.6, 2.2, 1.7, 2.1, 1.4}, {2.2, 1.9, 1.4, 2.2, 1.3}, {1.8, 1.5, 1.3, 2.3, 1.3}, {1.6, 1.4, 1.3, 2.3, 1.4},
      {1.6, 1.4, 1.4, 2.3, 1.4}}},
    // The "4-20-4" row holds 1.8 for air, as the table has it.
    {{{2.5, 2.1, 1.5, 2.0, 1.2}, {2.1, 1.7, 1.3, 2.1, 1.1}, {1.7, 1.3, 1.1, 2.1, 1.2}, {1.4, 1.2, 1.2, 2.2, 1.2},
      {1.8, 1.2, 1.2, 2.2, 1.2}}},
}};

const std::array<std::array<std::array<double, 5>, 3>, 5> UgVetrataTripla{{
    {{{2.3, 2.1, 1.8, 1.9, 1.7}, {2.1, 1.9, 1.7, 1.9, 1.6}, {1.9, 1.8, 1.6, 2.0, 1.6}}},
    {{{1.8, 1.5, 1.1, 1.3, 0.9}, {1.5, 1.3, 1.0, 1.3, 0.8}, {1.2, 1.0, 0.8, 1.3, 0.8}}},
    {{{1.7, 1.4, 1.1, 1.2, 0.9}, {1.5, 1.2, 0.9, 1.2, 0.8}, {1.2, 1.0, 0.7, 1.3, 0.7}}},
    {{{1.7, 1.3, 1.0, 1.1, 0.8}, {1.4, 1.1, 0.8, 1.1, 0.7}, {1.1, 0.9, 0.6, 1.2, 0.6}}},
    {{{1.6, 1.2, 0.9, 1.1, 0.7}, {1.3, 1.0, 0.7, 1.1, 0.5}, {1.0, 0.8, 0.5, 1.1, 0.5}}},
}};

double CalcolaTrasmittanzaVetrata(int tipo, int emissivita, int dimensioni, int gas)
{
    if (tipo == 2)
        return UgVetrataSingola;
    if (tipo < 0 || tipo > 1 || emissivita < 0 || emissivita > 4 || gas < 0 || gas > 4 || dimensioni < 0)
        return 0;
    const auto e = std::size_t(emissivita), d = std::size_t(dimensioni), g = std::size_t(gas);
    if (tipo == 0)
        return d < 5 ? UgVetrataDoppia[e][d][g] : 0;
    return d < 3 ? UgVetrataTripla[e][d][g] : 0;
}

ControlloreVetrate::ControlloreVetrate()
{
    titolo_ = QStringLiteral("Trasmittanza termica di vetrate");
    risultato_ = QStringLiteral("Text1");
}

void ControlloreVetrate::AlCaricamento()
{
    Lista(*this, "Combo1", Voci(TipiVetrata));
    Lista(*this, "Combo2", Voci(EmissivitaVetrata));
    Lista(*this, "Combo3", Voci(DimensioniVetrataDoppia));
    Lista(*this, "Combo4", Voci(GasVetrata));
    Didascalie(*this, {{"Combo1", "Tipo vetrata"},
                       {"Combo2", "Emissività normale"},
                       {"Combo3", "Dimensioni [mm]"},
                       {"Combo4", "Tipo di gas nell'intercapedine (concentrazione del gas >=90 %)"},
                       {"Text1", "Trasmittanza termica [W/m² K]"}});
    Controllo(QStringLiteral("Text1")).filtro = 1;
    // Each remembered choice selected again as the user would, the value passing through the steps.
    RiprendiScelta(*this, QStringLiteral("Combo1"), SceltaTipoVetrata);
    RiprendiScelta(*this, QStringLiteral("Combo2"), SceltaTipoEmissivita);
    RiprendiScelta(*this, QStringLiteral("Combo3"), SceltaTipoDimensioni);
    RiprendiScelta(*this, QStringLiteral("Combo4"), SceltaTipoGas);
    Controllo(QStringLiteral("Text1")).testo = EsitoDialogo;
    EsitoDialogo.clear();
    const bool singola = Controllo(QStringLiteral("Combo1")).indice == 2;
    Abilita({"Combo2", "Combo3", "Combo4", "Etichetta_Combo2", "Etichetta_Combo3", "Etichetta_Combo4"}, !singola);
    // A window with no value stored gets the value of its remembered choices, in any locale.
    const QString passato = Testo(QStringLiteral("Text1")).trimmed();
    if (!passato.isEmpty() && LeggiNumeroScambio(passato) == 0)
        Calcola();
}

void ControlloreVetrate::Tipo()
{
    const int tipo = Controllo(QStringLiteral("Combo1")).indice;
    if (tipo == 2) {
        Abilita({"Combo2", "Combo3", "Combo4", "Etichetta_Combo2", "Etichetta_Combo3", "Etichetta_Combo4"}, false);
    } else {
        Lista(*this, "Combo3", tipo == 1 ? Voci(DimensioniVetrataTripla) : Voci(DimensioniVetrataDoppia));
        Abilita({"Combo2", "Combo3", "Combo4", "Etichetta_Combo2", "Etichetta_Combo3", "Etichetta_Combo4"}, true);
    }
    Calcola();
}

void ControlloreVetrate::Calcola()
{
    const double ug = CalcolaTrasmittanzaVetrata(
        Controllo(QStringLiteral("Combo1")).indice, Controllo(QStringLiteral("Combo2")).indice,
        Controllo(QStringLiteral("Combo3")).indice, Controllo(QStringLiteral("Combo4")).indice);
    Controllo(QStringLiteral("Text1")).testo = Formato(ug, u"#0.000");
}

void ControlloreVetrate::AlClic(const QString &controllo, int)
{
    if (controllo == QLatin1String("Combo1"))
        Tipo();
    else if (controllo.startsWith(QLatin1String("Combo")))
        Calcola();
}

void ControlloreVetrate::Ok()
{
    SceltaTipoVetrata = Controllo(QStringLiteral("Combo1")).indice;
    SceltaTipoEmissivita = Controllo(QStringLiteral("Combo2")).indice;
    SceltaTipoDimensioni = Controllo(QStringLiteral("Combo3")).indice;
    SceltaTipoGas = Controllo(QStringLiteral("Combo4")).indice;
    Rispondi(Testo(QStringLiteral("Text1")));
}

// ---- Solar-gain equivalent area ---------------------------------------------------------------------------------

std::optional<float> CalcolaFattoreTelaio(int tipoStruttura)
{
    if (tipoStruttura < 1 || tipoStruttura > MaxStruttureEdilizieTipo)
        return std::nullopt;
    return FattoreTelaioTipo(StruttureEdilizieTipo[std::size_t(tipoStruttura)]);
}

namespace {

const CampoDialogo CampiApporti[] = {
    {"Text1", "angolo", B::Struttura, limiti::AngoloOstruzione.minimo, limiti::AngoloOstruzione.massimo,
     "Angolo di inclinazione dell'ostruzione", 0, "##0.0", nullptr,
     ControlloCampo::ConSegnale},
    {"Text2", "angoloOrizz", B::Struttura, limiti::AngoloAggetto.minimo, limiti::AngoloAggetto.massimo,
     "Angolo formato dall'aggetto orizzontale", 0, "##0.0", nullptr,
     ControlloCampo::ConSegnale},
    {"Text3", "angoloVert", B::Struttura, limiti::AngoloAggetto.minimo, limiti::AngoloAggetto.massimo,
     "Angolo formato dall'aggetto verticale", 0, "##0.0", nullptr,
     ControlloCampo::ConSegnale},
    {"Text4", "g", B::Struttura, limiti::FattoreApportiSolari.minimo, limiti::FattoreApportiSolari.massimo,
     "Coefficiente di trasmissione solare del vetro", 0, "0.00", nullptr,
     ControlloCampo::ConSegnale},
    {"Text5", "Fc", B::Struttura, limiti::FattoreApportiSolari.minimo, limiti::FattoreApportiSolari.massimo,
     "Fattore di schermatura dovuto a schermi", 0, "0.00", nullptr,
     ControlloCampo::ConSegnale},
    {"Text6", "Ft", B::Struttura, limiti::FattoreApportiSolari.minimo, limiti::FattoreApportiSolari.massimo,
     "Fattore di riduzione del telaio", 0, "0.00", nullptr,
     ControlloCampo::ConSegnale},
};

// Everything the dialog can change in the structure, put back by Annulla.
const SceltaDialogo ScelteApporti[] = {
    {"Combo1", "tipoAreaequivalente", B::Struttura}, {"Text1", "angolo", B::Struttura},
    {"Text2", "angoloOrizz", B::Struttura},          {"Text3", "angoloVert", B::Struttura},
    {"Text4", "g", B::Struttura},                    {"Text5", "Fc", B::Struttura},
    {"Text6", "Ft", B::Struttura},                   {"Option1", "colore", B::Struttura},
    {"Check1", "inclinata", B::Struttura},           {"", "Fer", B::Struttura},
    {"", "areaeq", B::Struttura},                    {"", "aree_equivalenti_Mese01", B::Struttura},
    {"", "aree_equivalenti_Mese02", B::Struttura},   {"", "aree_equivalenti_Mese03", B::Struttura},
    {"", "aree_equivalenti_Mese04", B::Struttura},   {"", "aree_equivalenti_Mese05", B::Struttura},
    {"", "aree_equivalenti_Mese06", B::Struttura},   {"", "aree_equivalenti_Mese07", B::Struttura},
    {"", "aree_equivalenti_Mese08", B::Struttura},   {"", "aree_equivalenti_Mese09", B::Struttura},
    {"", "aree_equivalenti_Mese10", B::Struttura},   {"", "aree_equivalenti_Mese11", B::Struttura},
    {"", "aree_equivalenti_Mese12", B::Struttura},
};

// Light, medium, dark: the ends are the range the project reader holds the colour to.
const float Colori[] = {float(limiti::ColoreStruttura.minimo), 0.6f, float(limiti::ColoreStruttura.massimo)};

StrutturaEdilizia *StrutturaDi(int slot)
{
    return slot >= 1 && slot <= MaxStruttureEdilizie ? &StruttureEdilizie[std::size_t(slot)] : nullptr;
}

QString TipoDi(const StrutturaEdilizia &s)
{
    return s.struttura_tipo >= 1 && s.struttura_tipo <= MaxStruttureEdilizieTipo
               ? StruttureEdilizieTipo[std::size_t(s.struttura_tipo)].tipos
               : QString();
}

} // namespace

ControlloreApporti::ControlloreApporti()
{
    titolo_ = QStringLiteral("Area equivalente ");
    risultato_ = QStringLiteral("Media");
    focusConRisultato_ = true;
    // Closed from its title bar it answers nothing, so it leaves nothing either.
    chiusura_ = ChiusuraDialogo::ComeAnnulla;
    ImpostaCampi(CampiApporti);
}

void ControlloreApporti::AlCaricamento()
{
    // The equivalent areas take no heating season: the window leaves the calculation's season as it is.
    StrutturaEdilizia *s = StrutturaDi(slotStruttura);
    Lista(*this, "Combo1",
          {QStringLiteral("Opaca"), QStringLiteral("Vetrata"),
           QStringLiteral("Struttura non soggetta ad irradiazione solare")});
    Controllo(QStringLiteral("Option1")).elementi = {QStringLiteral("chiaro (0,3)"), QStringLiteral("medio (0,6)"),
                                                    QStringLiteral("scuro (0,9)")};
    Controllo(QStringLiteral("FrameColore")).testo = QStringLiteral("Colore");
    Controllo(QStringLiteral("Check1")).testo = QStringLiteral("Superficie inclinata");
    Didascalie(*this, {{"Combo1", "Tipo superficie"},
                       {"Text1", "Angolo ostruzione [°]"},
                       {"Text2", "Angolo formato dall'aggetto orizzontale [°]"},
                       {"Text3", "Angolo formato dall'aggetto verticale [°]"},
                       {"Text4", "Coefficiente di trasmissione solare del vetro"},
                       {"Text5", "Fattore di schermatura dovuto a tendaggi"},
                       {"Text6", "Fattore di riduzione per il telaio"}});
    for (const char *p : {"Command1", "Command2", "Command3"})
        Controllo(L(p)).testo = QStringLiteral("Calcola...");
    for (const char *p : {"Command4", "Command5"})
        Controllo(L(p)).testo = QStringLiteral("Scegli...");
    if (Controllo(QStringLiteral("Frame1")).testo.isEmpty())
        Controllo(QStringLiteral("Frame1")).testo =
            QStringLiteral("Area equivalente per gli apporti solari struttura n. ") + Formato(slotStruttura, u"###########0");
    Controllo(QStringLiteral("Media")).visibile = false;
    Controllo(QStringLiteral("Intestazione_Mese")).testo = QStringLiteral("Mese");
    Controllo(QStringLiteral("Intestazione_Area")).testo = QStringLiteral("Area equivalente [m²]");
    for (int m = 1; m <= 12; ++m)
    {
        // One word each: "Gennaio" ... "Dicembre".
        const QString &nome = NomiMesi[std::size_t(m)];
        Controllo(QStringLiteral("Mese_%1").arg(m)).testo = nome.left(1).toUpper() + nome.mid(1);
    }
    if (!s) {
        Controllo(ok_).abilitato = false;
        return;
    }
    Fotografa(ScelteApporti);
    Controllo(ok_).abilitato = false;
    // The structure's kind selected as the user would.
    Scegli(QStringLiteral("Combo1"), std::clamp(s->tipoAreaequivalente, 0, 2));
    EsitoDialogo.clear();
}

void ControlloreApporti::MostraRecord(int tipo)
{
    StrutturaEdilizia &s = *StrutturaDi(slotStruttura);
    for (int i = 0; i < 3; ++i)
        MostraCampo(CampiApporti[i]);
    if (tipo == 0) {
        Controllo(QStringLiteral("Check1")).indice = s.inclinata == 1 ? 1 : 0;
        int colore = -1;
        for (int i = 0; i < 3; ++i)
            if (s.colore == Colori[i])
                colore = i;
        Controllo(QStringLiteral("Option1")).indice = colore;
        Abilita({"FrameColore", "Option1", "Check1"}, true);
    } else {
        // A blank g or Fc means the plain glass and no curtain.
        if (s.g == 0)
            s.g = 0.85f;
        if (s.Fc == 0)
            s.Fc = 1;
        if (const std::optional<float> ft = CalcolaFattoreTelaio(s.struttura_tipo))
            s.Ft = *ft;
        for (int i = 3; i < 6; ++i)
            MostraCampo(CampiApporti[i], "#0.00");
    }
}

void ControlloreApporti::Tipo()
{
    StrutturaEdilizia *s = StrutturaDi(slotStruttura);
    if (!s)
        return;
    const int tipo = Controllo(QStringLiteral("Combo1")).indice;
    for (const char *n : {"Etichetta_Text4", "Etichetta_Text5", "Etichetta_Text6", "Text4", "Text5", "Text6",
                          "Command4", "Command5"})
        Controllo(L(n)).visibile = tipo == 1;
    for (const char *n : {"FrameColore", "Option1", "Check1"})
        Controllo(L(n)).visibile = tipo == 0;
    if (tipo == 0 || tipo == 1) {
        s->tipoAreaequivalente = tipo;
        MostraRecord(tipo);
        if (tipo == 0)
            CalcolaOpaca();
        else
            CalcolaVetrata();
    } else if (tipo == 2) {
        for (int m = 1; m <= 12; ++m)
            s->aree_equivalenti_Mese[std::size_t(m)] = 0;
        s->areaeq = 0;
        s->tipoAreaequivalente = 2;
    }
    Aggiorna();
}

void ControlloreApporti::CalcolaOpaca()
{
    CalcolaAreaSolareOpaca(slotStruttura);
}

void ControlloreApporti::CalcolaVetrata()
{
    CalcolaAreaSolareVetrata(slotStruttura);
}

void ControlloreApporti::Aggiorna()
{
    const StrutturaEdilizia *s = StrutturaDi(slotStruttura);
    if (!s)
        return;
    for (int m = 1; m <= 12; ++m)
        Controllo(QStringLiteral("Area_%1").arg(m)).testo = Formato(s->aree_equivalenti_Mese[std::size_t(m)], u"#####0.000");
    // The answer is the equivalent area the model's routine keeps (the mean of the months with an area).
    Controllo(QStringLiteral("Media")).testo = Formato(s->areaeq, u"#####0.0#");
}

void ControlloreApporti::Ricalcola()
{
    if (Controllo(QStringLiteral("Combo1")).indice == 1)
        CalcolaVetrata();
    else
        CalcolaOpaca();
    Aggiorna();
}

void ControlloreApporti::AlClic(const QString &controllo, int indice)
{
    StrutturaEdilizia *s = StrutturaDi(slotStruttura);
    if (!s)
        return;
    if (controllo == QLatin1String("Combo1")) {
        Tipo();
    } else if (controllo == QLatin1String("Option1") && indice >= 0 && indice < 3) {
        s->colore = Colori[indice];
        CalcolaOpaca();
        Aggiorna();
    } else if (controllo == QLatin1String("Check1")) {
        s->inclinata = indice == 1 ? 1 : 0;
        CalcolaOpaca();
        Aggiorna();
    }
}

void ControlloreApporti::AlPulsante(const QString &controllo)
{
    StrutturaEdilizia *s = StrutturaDi(slotStruttura);
    if (!s)
        return;
    static const std::pair<const char *, const char *> dialoghi[] = {
        {"Command1", "angolo"}, {"Command2", "frmAngoloOrizz"}, {"Command3", "frmAngoloVert"},
        {"Command4", "trasmsol"}, {"Command5", "tapparelle"}};
    QString nome;
    for (const auto &[pulsante, dialogo] : dialoghi)
        if (controllo == QLatin1String(pulsante))
            nome = L(dialogo);
    if (nome.isEmpty())
        return;
    EsitoDialogo.clear();
    const RispostaDialogo r =
        fornitoreDialoghi().Mostra(nome, {{QStringLiteral("struttura"), slotStruttura}, {QStringLiteral("esito"), QString()}});
    const QString esito = r.valori.value(QStringLiteral("esito")).toString();
    EsitoDialogo.clear();
    if (esito.isEmpty())
        return;
    const int tipo = Controllo(QStringLiteral("Combo1")).indice;
    if (controllo == QLatin1String("Command4") || controllo == QLatin1String("Command5")) {
        // The chooser wrote g or Fc itself.
        MostraCampo(CampiApporti[controllo == QLatin1String("Command4") ? 3 : 4]);
        CalcolaVetrata();
    } else if (controllo == QLatin1String("Command1")) {
        s->angolo = float(LeggiNumeroScambio(esito));
        MostraCampo(CampiApporti[0]);
        if (tipo == 0) {
            CalcolaOpaca();
        } else if (tipo == 1) {
            CalcolaVetrata();
        } else {
            s->Fer = 1;
            if (s->esposizione.trimmed() == QLatin1String("OZ"))
                s->Fer = 0.8f;
            if (s->inclinata == 1)
                s->Fer = 0.9f;
            s->angoloOrizz = std::max(s->angoloOrizz, 0.0f);
            s->angoloVert = std::max(s->angoloVert, 0.0f);
            s->areaeq = 0;
        }
    } else {
        const bool orizz = controllo == QLatin1String("Command2");
        (orizz ? s->angoloOrizz : s->angoloVert) = float(LeggiNumeroScambio(esito));
        MostraCampo(CampiApporti[orizz ? 1 : 2]);
        // Here the type's kind decides, not the list.
        const QString tipos = TipoDi(*s);
        if (tipos == QLatin1String("O"))
            CalcolaOpaca();
        else if (tipos == QLatin1String("V"))
            CalcolaVetrata();
    }
    Aggiorna();
}

void ControlloreApporti::Ok()
{
    const StrutturaEdilizia *s = StrutturaDi(slotStruttura);
    Rispondi(s ? NumeroPerChiamante(double(s->areaeq)) : QString());
}

// ---- Closure extra resistance ------------------------------------------------------------------------------------

const std::array<const char *, 4> TipiChiusura{
    "Chiusure avvolgibili in alluminio", "Chiusure avvolgibili in legno e plastica senza schiuma",
    "Chiusure avvolgibili in plastica con schiuma", "Chiusure in legno da 25 mm a 30 mm di spessore"};
const std::array<const char *, 4> PermeabilitaChiusura{"Bassa", "Media", "Alta", "Non specificata"};
const std::array<std::array<double, 4>, 4> ResistenzeChiusura{{
    {0.15, 0.12, 0.09, 0.01},
    {0.22, 0.16, 0.12, 0.10},
    {0.26, 0.19, 0.13, 0.15},
    {0.30, 0.22, 0.14, 0.20},
}};

ControlloreChiusura::ControlloreChiusura()
{
    titolo_ = QStringLiteral("Resistenza termica addizionale della chiusura");
    risultato_ = QStringLiteral("Label1");
}

void ControlloreChiusura::AlCaricamento()
{
    // EsitoDialogo keeps the text passed in: the close box answers it.
    Lista(*this, "Combo1", Voci(TipiChiusura));
    Lista(*this, "Combo2", Voci(PermeabilitaChiusura));
    Didascalie(*this, {{"Combo1", "Tipo di chiusura"},
                       {"Combo2", "Permeabilità all'aria"},
                       {"Label1", "Resistenza termica addizionale [m² K/W]"}});
    valore_ = LeggiNumeroScambio(EsitoDialogo);
    Risultato(*this, "Label1", EsitoDialogo);
}

void ControlloreChiusura::AlClic(const QString &, int)
{
    const int tipo = Controllo(QStringLiteral("Combo1")).indice;
    const int permeabilita = Controllo(QStringLiteral("Combo2")).indice;
    if (tipo >= 0 && tipo < 4 && permeabilita >= 0 && permeabilita < 4)
        valore_ = ResistenzeChiusura[std::size_t(tipo)][std::size_t(permeabilita)];
    Controllo(QStringLiteral("Label1")).testo = valore_ > 0 ? Formato(valore_, u"##0.000") : QString();
}

void ControlloreChiusura::Ok()
{
    ValoreEsitoDialogo = float(valore_);
    Rispondi(Testo(QStringLiteral("Label1")));
}
