#include "dialogs/dialoghi_rete.h"

#include "dialogs/fornitore_dialoghi.h"
#include "dialogs/voci_dialoghi.h"
#include "model/calcoli.h"
#include "model/dati_progetto.h"
#include "model/input.h"
#include "model/limiti_campi.h"
#include "model/progetto.h"
#include "platform/valori.h"
#include "servizi_finestre/frm_msg_box.h"

#include <algorithm>
#include <cmath>
#include <span>

using namespace voci_dialoghi;

// ---- Distribution efficiency ----------------------------------------------------------------------

const std::array<const char *, 12> TipiImpiantoDistribuzione{
    "Imp. autonomi con gen. unifam. in edificio condom.: a piano intermedio",
    "Imp. autonomi con gen. unifam. in edificio condom.: a piano intermedio distr. monotubo",
    "Imp. autonomi con gen. unifam. in edificio condom.: a piano intermedio distr. collettori",
    "Imp. autonomi edif. singolo: tubazioni correnti nel cantinato in vista",
    "Imp. autonomi edif. singolo: tubaz. incassate a pav. con distr. monotubo",
    "Imp. autonomi edif. singolo: tubaz. incassate a pav. con distr. a collettori",
    "Imp. unifam. a zone in edif. condom.: a piano intermedio",
    "Imp. unifam. a zone in edif. condom.: a piano intermedio distr. monotubo",
    "Imp. unifam. a zone in edif. condom.: a piano intermedio distr. collettori",
    "Distr. orizz. cantinato: montanti non isol. correnti nell'interc. dei muri est.",
    "Distr. orizz. cantinato: montanti non isol. correnti in traccia nel lato interno",
    "Distr. orizz. cantinato: Montanti non isol. correnti in traccia pareti interne. Isol. a cappotto"};
const std::array<const char *, 5> IsolamentiDistribuzione{
    "A. Isolamento con spessori conformi alle prescrizioni del DPR 412/93",
    "B. Isolamento discreto, di spessore non necess. conforme alle prescr. del DPR 412/93",
    "C. Isolamento medio, con materiali vari",
    "D. Isolamento insufficiente, gravemente deteriorato o inesistente",
    "E. Isolamento scadente o inesistente"};
const std::array<const char *, 4> AltezzeEdificioDistribuzione{"1 piano", "2 piani", "3 piani", "4 piani e più"};
const std::array<const char *, 4> TemperatureDistribuzione{"80-60 [°C]", "70-55 [°C]", "55-45 [°C]", "35-30 [°C]"};

const std::array<std::array<DifferenzaTemperaturaDistribuzione, 4>, 4> DifferenzeDistribuzione{{
    {{{"50 [°C]", 1.00f}, {"45 [°C]", 0.94f}, {"", 1}, {"", 1}}},
    {{{"42,5 [°C]", 0.92f}, {"40 [°C]", 0.89f}, {"35 [°C]", 0.82f}, {"", 1}}},
    {{{"30 [°C]", 0.77f}, {"25 [°C]", 0.69f}, {"20 [°C]", 0.62f}, {"15 [°C]", 0.55f}}},
    {{{"12,5 [°C]", 0.51f}, {"10 [°C]", 0.47f}, {"", 1}, {"", 1}}},
}};
const std::array<int, 4> NumeroDifferenzeDistribuzione{2, 3, 4, 2};

const std::array<std::array<float, 5>, 6> RendimentiBaseImpiantiAutonomi{{
    {0.99f, 0.99f, 0.99f, 0.99f, 0.99f},
    {0.96f, 0.96f, 0.96f, 0.96f, 0.95f},
    {0.94f, 0.94f, 0.94f, 0.94f, 0.93f},
    {0.964f, 0.95f, 0.92f, 0.873f, 0.873f},
    {0.975f, 0.965f, 0.955f, 0.935f, 0.935f},
    {0.97f, 0.96f, 0.94f, 0.92f, 0.92f},
}};
const std::array<std::array<std::array<float, 5>, 4>, 3> RendimentiBaseCantinato{{
    {{{0.964f, 0.95f, 0.92f, 0.873f, 0.873f},
      {0.933f, 0.924f, 0.901f, 0.866f, 0.866f},
      {0.929f, 0.923f, 0.906f, 0.879f, 0.879f},
      {0.928f, 0.923f, 0.91f, 0.89f, 0.89f}}},
    {{{0.966f, 0.952f, 0.922f, 0.875f, 0.875f},
      {0.938f, 0.929f, 0.906f, 0.871f, 0.871f},
      {0.937f, 0.931f, 0.914f, 0.887f, 0.887f},
      {0.938f, 0.933f, 0.92f, 0.9f, 0.9f}}},
    {{{0.97f, 0.958f, 0.932f, 0.889f, 0.889f},
      {0.985f, 0.979f, 0.966f, 0.944f, 0.944f},
      {0.99f, 0.986f, 0.977f, 0.963f, 0.963f},
      {0.99f, 0.99f, 0.983f, 0.972f, 0.972f}}},
}};

std::optional<float> RendimentoBaseDistribuzione(int tipo, int isolamento, int altezza)
{
    if (isolamento < 0 || isolamento > 4)
        return std::nullopt;
    if (tipo >= 0 && tipo <= 8) {
        const int riga = tipo <= 2 ? tipo : tipo >= 6 ? tipo - 6 : tipo;
        return RendimentiBaseImpiantiAutonomi[std::size_t(riga)][std::size_t(isolamento)];
    }
    if (tipo >= 9 && tipo <= 11 && altezza >= 0 && altezza <= 3)
        return RendimentiBaseCantinato[std::size_t(tipo - 9)][std::size_t(altezza)][std::size_t(isolamento)];
    return std::nullopt;
}

float FattoreCorrezioneDistribuzione(int coppia, int differenza)
{
    if (coppia < 0 || coppia > 3 || differenza < 0 || differenza >= NumeroDifferenzeDistribuzione[std::size_t(coppia)])
        return 1;
    return DifferenzeDistribuzione[std::size_t(coppia)][std::size_t(differenza)].f;
}

std::optional<float> RendimentoDistribuzione(int tipo, int isolamento, int altezza, int coppia, int differenza)
{
    const std::optional<float> base = RendimentoBaseDistribuzione(tipo, isolamento, altezza);
    if (!base)
        return std::nullopt;
    return 1 - FattoreCorrezioneDistribuzione(coppia, differenza) * (1 - *base);
}

int ImmagineDistribuzione(int tipo)
{
    if (tipo < 0 || tipo > 11)
        return -1;
    if (tipo <= 2)
        return 1;
    if (tipo <= 5)
        return 0;
    if (tipo <= 8)
        return 2;
    return tipo - 6;   // 9 -> 3, 10 -> 4, 11 -> 5
}

ControlloreDistribuzione::ControlloreDistribuzione()
{
    titolo_ = T(TitoloDistribuzione);
    // No result until the table cell is defined, and then Ok has nothing to answer.
    risultato_ = QStringLiteral("Label2");
}

void ControlloreDistribuzione::AlCaricamento()
{
    const std::pair<const char *, const char *> etichette[] = {
        {"Etichetta_Combo1", "Tipo impianto"},
        {"Etichetta_Combo2", "Tipo isolamento"},
        {"Etichetta_Combo3", "Altezza edificio"},
        {"Etichetta_Combo4", "Temperature di mandata/ritorno"},
        {"Etichetta_Combo5", "DeltaT di progetto"},
        {"Etichetta_Label2", "Rendimento di distribuzione"},
    };
    for (const auto &[nome, testo] : etichette)
        Controllo(L(nome)).testo = T(testo);
    Controllo(QStringLiteral("Label2")).calcolato = true;
    for (int i = 1; i <= 5; ++i)
        Controllo(QStringLiteral("Image1(%1)").arg(i)).visibile = false;
    Controllo(QStringLiteral("Combo1")).elementi = Voci(TipiImpiantoDistribuzione);
    Controllo(QStringLiteral("Combo2")).elementi = Voci(IsolamentiDistribuzione);
    Controllo(QStringLiteral("Combo3")).elementi = Voci(AltezzeEdificioDistribuzione);
    Controllo(QStringLiteral("Combo4")).elementi = Voci(TemperatureDistribuzione);
    EsitoDialogo.clear();
    const std::pair<const char *, int> stored[] = {
        {"Combo1", DatiProgetto.rend_distr_11300_2_prosp_21_1},
        {"Combo2", DatiProgetto.rend_distr_11300_2_prosp_21_2},
        {"Combo3", DatiProgetto.rend_distr_11300_2_prosp_21_3},
        {"Combo4", DatiProgetto.rend_distr_11300_2_prosp_21_4},
    };
    for (const auto &[lista, valore] : stored) {
        StatoControllo &s = Controllo(L(lista));
        s.indice = IndiceMostrato(valore, int(s.elementi.size()));
        if (s.indice >= 0)
            AlClic(L(lista), s.indice);
    }
}

void ControlloreDistribuzione::Coppia()
{
    const int coppia = Controllo(QStringLiteral("Combo4")).indice;
    StatoControllo &d = Controllo(QStringLiteral("Combo5"));
    d.elementi.clear();
    if (coppia >= 0 && coppia <= 3)
        for (int i = 0; i < NumeroDifferenzeDistribuzione[std::size_t(coppia)]; ++i)
            d.elementi << T(DifferenzeDistribuzione[std::size_t(coppia)][std::size_t(i)].voce);
    d.indice = d.elementi.isEmpty() ? -1 : 0;
    Calcola();
    Calcola();
}

void ControlloreDistribuzione::Calcola()
{
    const int tipo = Controllo(QStringLiteral("Combo1")).indice;
    if (const int i = ImmagineDistribuzione(tipo); i >= 0)
        immagine = i;
    for (int i = 1; i <= 5; ++i)
        Controllo(QStringLiteral("Image1(%1)").arg(i)).visibile = immagine == i;
    const std::optional<float> eta =
        RendimentoDistribuzione(tipo, Controllo(QStringLiteral("Combo2")).indice, Controllo(QStringLiteral("Combo3")).indice,
                                Controllo(QStringLiteral("Combo4")).indice, Controllo(QStringLiteral("Combo5")).indice);
    Controllo(QStringLiteral("Label2")).testo = eta ? Formato(*eta, u"#0.000") : QString();
}

void ControlloreDistribuzione::AlClic(const QString &controllo, int)
{
    if (controllo == QLatin1String("Combo4"))
        Coppia();
    else
        Calcola();
}

void ControlloreDistribuzione::Ok()
{
    int *const campi[] = {&DatiProgetto.rend_distr_11300_2_prosp_21_1, &DatiProgetto.rend_distr_11300_2_prosp_21_2,
                          &DatiProgetto.rend_distr_11300_2_prosp_21_3, &DatiProgetto.rend_distr_11300_2_prosp_21_4};
    for (int i = 0; i < 4; ++i)
        *campi[i] = IndiceScelto(Controllo(QStringLiteral("Combo%1").arg(i + 1)).indice, *campi[i]);
    Rispondi(Testo(QStringLiteral("Label2")));
}

// ---- Linear transmittance of a pipe -------------------------------------------------------------------

const std::array<const char *, 6> PoseTubazione{
    "Non isolata corrente in aria all'esterno dell'edificio",
    "Non isolata corrente in aria all'interno dell'edificio",
    "Isolata corrente in aria all'esterno dell'edificio",
    "Isolata corrente in aria all'interno dell'edificio",
    "Singola isolata, incassata nella muratura o nel terreno ",
    "Doppia isolata, incassata nella muratura o nel terreno "};

const std::array<IsolanteTubo, 5> Isolanti{{
    {"Materiali espansi organici a cella chiusa", 0.040f},
    {"Lana di vetro, massa volumica 50 kg/m²", 0.045f},
    {"Lana di vetro, massa volumica 100 kg/m²", 0.042f},
    {"Lana di roccia", 0.060f},
    {"Poliuretano espanso (preformati)", 0.042f},
}};

ResistenzaIsolamento ResistenzaIsolanti(const DatiTubazione &t)
{
    ResistenzaIsolamento r;
    float D = t.d;
    for (std::size_t i = 0; i < 3; ++i) {
        if (!(t.spessore[i] > 0 && t.lambda[i] > 0))
            continue;
        const float interno = D;
        D = D + 2 * t.spessore[i];
        r.R += std::log(D / interno) / (2 * t.lambda[i]);
    }
    r.De = D;
    return r;
}

float TrasmittanzaLineicaTubazione(const DatiTubazione &t)
{
    switch (t.tipo) {
    case 0: return 16.5f * PiGreco * t.d;
    case 1:
        // Δθ^0.3 has no real value below 0.
        return t.deltaTeta > 0 ? 3.24f * PiGreco * t.d * std::pow(t.deltaTeta, 0.3f) : 0;
    case 2: case 3: case 4: case 5: break;
    default: return 0;
    }
    if (!(t.d > 0))
        return 0;
    const ResistenzaIsolamento r = ResistenzaIsolanti(t);
    float denominatore = r.R;
    if (t.tipo == 2)
        denominatore += 1 / (10 * r.De);
    else if (t.tipo == 3)
        denominatore += 1 / (4 * r.De);
    else if (t.tipo == 4) {
        if (t.lambdaG > 0 && t.z > 0)
            denominatore += std::log(4 * t.z / r.De) / (2 * t.lambdaG);
    } else if (t.lambdaG > 0 && t.z > 0 && t.E > 0) {
        denominatore += std::log(4 * t.z / r.De) / (2 * t.lambdaG) +
                        std::log(std::sqrt(1 + 4 * t.z * t.z / (t.E * t.E))) / (2 * t.lambdaG);
    }
    return denominatore > 0 ? PiGreco / denominatore : 0;
}

namespace {

struct CasellaTubazione {
    const char *casella;
    const char *etichetta;
    const char *nome;   // in the range messages
    double minimo, massimo;
    int genere;
    const char16_t *carica, *modello;
};
constexpr Intervallo Strato = limiti::StratoTubazione;
const CasellaTubazione CaselleTubazione[] = {
    {"Text1(0)", "Diametro tubazione [m]", "Diametro del tubo",
     limiti::DiametroTubazione.minimo, limiti::DiametroTubazione.massimo, 0, u"##0.000", u"0.000"},
    {"Text1(1)", "[ K]", "Differenza di temperatura tra il fluido e l'ambiente in cui è inserita la tubazione",
     limiti::DifferenzaTemperaturaTubazione.minimo, limiti::DifferenzaTemperaturaTubazione.massimo, 1, u"##0.0", u"##0.0"},
    {"Text1(2)", "Spessore del primo isolante [m]", "Spessore del primo isolante",
     Strato.minimo, Strato.massimo, 0, u"##0.000", u"##0.000"},
    {"Text1(3)", "Conduttività del primo isolante [W/m K]", "Conduttività termica del primo isolante",
     Strato.minimo, Strato.massimo, 1,
     u"##0.000", u"##0.000"},
    {"Text1(4)", "Spessore del secondo isolante [m]", "Spessore del secondo isolante",
     Strato.minimo, Strato.massimo, 0, u"##0.000",
     u"##0.000"},
    {"Text1(5)", "Conduttività secondo isolante [W/m K]", "Conduttività termica del secondo isolante",
     Strato.minimo, Strato.massimo, 1,
     u"##0.000", u"##0.000"},
    {"Text1(6)", "Spessore del terzo isolante [m]", "Spessore del terzo isolante",
     Strato.minimo, Strato.massimo, 0, u"##0.000", u"##0.000"},
    {"Text1(7)", "Conduttività del terzo isolante [W/m K]", "Conduttività termica del terzo isolante",
     Strato.minimo, Strato.massimo, 1,
     u"##0.000", u"##0.000"},
    {"Text1(8)", "Conduttività del materiale o del terreno attorno alla tubazione [W/m K]",
     "Conduttività del materiale o del terreno",
     Strato.minimo, Strato.massimo, 1, u"##0.000", u"##0.000"},
    {"Text1(10)", "Profondità di incasso [m]", "Profondità di incasso",
     Strato.minimo, Strato.massimo, 1, u"##0.000", u"##0.000"},
    {"Text1(9)", "Interasse fra le due tubazioni [m]", "Interasse fra le due tubazioni",
     Strato.minimo, Strato.massimo, 0, u"##0.000",
     u"##0.000"},
};

// The field of a box in the working copy.
float *CampoTubazione(DatiTubazione &t, int casella)
{
    switch (casella) {
    case 0: return &t.d;
    case 1: return &t.deltaTeta;
    case 2: case 4: case 6: return &t.spessore[std::size_t((casella - 2) / 2)];
    case 3: case 5: case 7: return &t.lambda[std::size_t((casella - 3) / 2)];
    case 8: return &t.lambdaG;
    case 9: return &t.E;
    case 10: return &t.z;
    default: return nullptr;
    }
}

int NumeroCasella(const char *casella) { return QString::fromLatin1(casella).mid(6).chopped(1).toInt(); }

const char *const Strati[] = {"Text1(2)", "Text1(3)", "Text1(4)", "Text1(5)", "Text1(6)", "Text1(7)",
                              "Etichetta_Text1(2)", "Etichetta_Text1(3)", "Etichetta_Text1(4)",
                              "Etichetta_Text1(5)", "Etichetta_Text1(6)", "Etichetta_Text1(7)",
                              "Command3(0)", "Command3(1)", "Command3(2)"};
const char *const Dt[] = {"Text1(1)", "Etichetta_Text1(1)", "Label3(0)", "Label3(1)"};
const char *const Terreno[] = {"Text1(8)", "Etichetta_Text1(8)", "Text1(10)", "Etichetta_Text1(10)"};
const char *const Interasse[] = {"Text1(9)", "Etichetta_Text1(9)"};

} // namespace

ControlloreTubazioni::ControlloreTubazioni(bool acs) : acs_(acs) { titolo_ = T(TitoloTubazioni); }

Tubazione *ControlloreTubazioni::Record()
{
    TabellaTubazioni &tabella = acs_ ? elementi_reteACS : elementi_rete;
    return slot >= 1 && slot <= MaxTubazioni ? &tabella[std::size_t(slot)] : nullptr;
}

void ControlloreTubazioni::AlCaricamento()
{
    Controllo(QStringLiteral("Etichetta_Combo1")).testo = QStringLiteral("Tipo tubazione");
    // "Dq" in the Symbol typeface: the Greek letters themselves.
    Controllo(QStringLiteral("Label3(0)")).testo = T("Δθ");
    Controllo(QStringLiteral("Label3(1)")).testo = QStringLiteral("fa");
    for (const CasellaTubazione &c : CaselleTubazione) {
        Controllo(QStringLiteral("Etichetta_") + L(c.casella)).testo = T(c.etichetta);
        Controllo(L(c.casella)).filtro = 1;
    }
    for (int k = 0; k < 3; ++k)
        Controllo(QStringLiteral("Command3(%1)").arg(k)).testo = QStringLiteral("Scegli...");
    Controllo(QStringLiteral("Etichetta_Label2")).testo = QStringLiteral("Trasmittanza lineica [W/m K]");
    Controllo(QStringLiteral("Label2")).calcolato = true;
    Controllo(QStringLiteral("Combo1")).elementi = Voci(PoseTubazione);
    // Kind 0 first, then the pipe's own data.
    Controllo(QStringLiteral("Combo1")).indice = 0;
    Posa(0);
    CalcolaTrasmittanzaLineica();
    if (const Tubazione *r = Record()) {
        t_.tipo = r->trasmittanza_lineica_tipo;
        t_.d = r->trasmittanza_lineica_di;
        t_.deltaTeta = r->trasmittanza_lineica_deltatetafa;
        t_.spessore = {r->trasmittanza_lineica_spes1, r->trasmittanza_lineica_spes2, r->trasmittanza_lineica_spes3};
        t_.lambda = {r->trasmittanza_lineica_lambda1, r->trasmittanza_lineica_lambda2, r->trasmittanza_lineica_lambda3};
        t_.lambdaG = r->trasmittanza_lineica_lambdaG;
        t_.E = r->trasmittanza_lineica_E;
        t_.z = r->trasmittanza_lineica_z;
    }
    // A kind from elsewhere selects nothing and stays until the user picks one.
    Controllo(QStringLiteral("Combo1")).indice = IndiceMostrato(t_.tipo, int(PoseTubazione.size()));
    for (const CasellaTubazione &c : CaselleTubazione)
        Controllo(L(c.casella)).testo = Formato(*CampoTubazione(t_, NumeroCasella(c.casella)), c.carica);
    Posa(Controllo(QStringLiteral("Combo1")).indice);
    CalcolaTrasmittanzaLineica();
    EsitoDialogo.clear();
}

void ControlloreTubazioni::Posa(int tipo)
{
    const auto abilita = [this](std::span<const char *const> nomi, bool si) {
        for (const char *n : nomi)
            Controllo(L(n)).abilitato = si;
    };
    abilita(Dt, tipo == 1);
    abilita(Strati, tipo >= 2 && tipo <= 5);
    abilita(Terreno, tipo == 4 || tipo == 5);
    abilita(Interasse, tipo == 5);
}

void ControlloreTubazioni::CalcolaTrasmittanzaLineica()
{
    for (const CasellaTubazione &c : CaselleTubazione) {
        float &campo = *CampoTubazione(t_, NumeroCasella(c.casella));
        campo = float(LeggiNumero(Testo(L(c.casella))).value_or(campo));
    }
    const int scelto = Controllo(QStringLiteral("Combo1")).indice;
    DatiTubazione t = t_;
    t.tipo = scelto;
    Controllo(QStringLiteral("Label2")).testo = Formato(TrasmittanzaLineicaTubazione(t), u"#0.000");
}

void ControlloreTubazioni::AlClic(const QString &controllo, int indice)
{
    if (controllo != QLatin1String("Combo1"))
        return;
    t_.tipo = indice;
    Posa(indice);
    CalcolaTrasmittanzaLineica();
}

void ControlloreTubazioni::AlUscire(const QString &controllo)
{
    if (!Modificata(controllo))
        return;
    for (const CasellaTubazione &c : CaselleTubazione) {
        if (controllo != QLatin1String(c.casella))
            continue;
        float *campo = CampoTubazione(t_, NumeroCasella(c.casella));
        if (const std::optional<double> v = LeggiNumero(Testo(controllo)))
            *campo = float(ControllaIntervallo(*v, c.minimo, c.massimo, T(c.nome), c.genere));
        Controllo(controllo).testo = Formato(*campo, c.modello);
        CalcolaTrasmittanzaLineica();
        return;
    }
}

void ControlloreTubazioni::AlPulsante(const QString &controllo)
{
    for (int k = 0; k < 3; ++k) {
        if (controllo != QStringLiteral("Command3(%1)").arg(k))
            continue;
        EsitoDialogo.clear();
        const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("isolanti_cond"), {});
        const QString esito = r.valori.value(QStringLiteral("esito"), EsitoDialogo).toString();
        EsitoDialogo.clear();
        if (!esito.isEmpty()) {
            Controllo(QStringLiteral("Text1(%1)").arg(2 * k + 3)).testo = esito;
            CalcolaTrasmittanzaLineica();
        }
        return;
    }
}

void ControlloreTubazioni::Ok()
{
    CalcolaTrasmittanzaLineica();
    if (Tubazione *r = Record()) {
        r->trasmittanza_lineica_tipo = IndiceScelto(Controllo(QStringLiteral("Combo1")).indice, t_.tipo);
        r->trasmittanza_lineica_di = t_.d;
        r->trasmittanza_lineica_deltatetafa = t_.deltaTeta;
        r->trasmittanza_lineica_spes1 = t_.spessore[0];
        r->trasmittanza_lineica_spes2 = t_.spessore[1];
        r->trasmittanza_lineica_spes3 = t_.spessore[2];
        r->trasmittanza_lineica_lambda1 = t_.lambda[0];
        r->trasmittanza_lineica_lambda2 = t_.lambda[1];
        r->trasmittanza_lineica_lambda3 = t_.lambda[2];
        r->trasmittanza_lineica_lambdaG = t_.lambdaG;
        r->trasmittanza_lineica_E = t_.E;
        r->trasmittanza_lineica_z = t_.z;
    }
    Rispondi(Testo(QStringLiteral("Label2")));
}

ControlloreIsolanti::ControlloreIsolanti() { titolo_ = T(TitoloIsolanti); }

void ControlloreIsolanti::AlCaricamento()
{
    Controllo(QStringLiteral("Frame1")).testo = QStringLiteral("Materiale");
    QStringList voci;
    for (const IsolanteTubo &i : Isolanti)
        voci << T(i.voce);
    Controllo(QStringLiteral("Option1")).elementi = voci;
    Controllo(QStringLiteral("Option1")).indice = -1;
    Controllo(QStringLiteral("Etichetta_Label2")).testo = QStringLiteral("Conduttività [W//m K]");
    Controllo(QStringLiteral("Label2")).calcolato = true;
    EsitoDialogo.clear();
    cliccato();
}

void ControlloreIsolanti::cliccato()
{
    const int i = Controllo(QStringLiteral("Option1")).indice;
    const float v = i >= 0 && i < int(Isolanti.size()) ? Isolanti[std::size_t(i)].lambda : 0;
    Controllo(QStringLiteral("Label2")).testo = Formato(v, u"###0.000");
}

void ControlloreIsolanti::AlClic(const QString &controllo, int)
{
    if (controllo == QLatin1String("Option1"))
        cliccato();
}

void ControlloreIsolanti::Ok() { Rispondi(Testo(QStringLiteral("Label2"))); }
