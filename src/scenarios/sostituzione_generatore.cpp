#include "scenarios/sostituzione_generatore.h"

#include "archive_db/ricerca_generatori.h"
#include "editor/generatore_archivio.h"
#include "editor/pagine/caselle_impianti.h"
#include "editor/pagine/liste_fisse.h"
#include "engine/freddo_pdc.h"
#include "model/calcoli.h"
#include "model/dati_progetto.h"
#include "model/generatore_progetto.h"
#include "model/limiti_campi.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "model/progetto.h"
#include "model/record_archivio.h"
#include "model/stato_progetto.h"
#include "model/valori_predefiniti.h"
#include "scenarios/legami_derivati.h"
#include "servizi_finestre/variabili_avvio.h"

#include <cmath>
#include <cstring>

namespace {

using E = EffettiControlli;
QString N(const char *n) { return QString::fromLatin1(n); }
void Abilita(E &e, std::initializer_list<const char *> nomi, bool v)
{
    for (const char *n : nomi)
        e.Abilita(N(n), v);
}

DatiMiglioramenti &M() { return DatiProgetto.miglioramenti; }
GeneratoreCombustione &G() { return DatiProgetto.miglioramenti.generatoreCombustione; }

bool Inizia(const char *s, const char *prefisso) { return std::strncmp(s, prefisso, std::strlen(prefisso)) == 0; }

// Box 11: the default grid of the scenario's heat pump when it has none; the page then shows it again.
void SeguitoResaSostitutivo() { PrestazioniPDCCaricate = CaricaPrestazioniPDCInterventoPredefinite(); }

// Box 93: EER5..EER10 follow EER4 at once, through the heat-pump page's derivation.
void SeguitoEER4Sostitutivo() { DerivaEERSostitutivo(); }

const MappaElementi &Mappa()
{
    static const MappaElementi m = [](const char *e) { return ElementoSostitutivo(e); };
    return m;
}

// The scenario page has no box 29 (the fuel name is shown by the archive copy only), no 18, 40, 41.
const VarianteLegame VariantiCombustione[] = {{.indice = 29, .togli = true},
                                              {.indice = 9, .cambiaMassimo = true,
                                               .massimoDaDati = &MassimoAusiliariSostitutivo}};
const VarianteLegame VariantiRendimento[] = {
    {.indice = 40, .togli = true},
    {.indice = 18, .togli = true},
    {.indice = 13, .etichetta = "Potenza elettrica ausiliari a carico parziale"},
};
const VarianteLegame VariantiPompaCalore[] = {
    {.indice = 11, .cambiaSeguito = true, .seguito = {&SeguitoResaSostitutivo, RidisegnaPompaCalore}},
};
const VarianteLegame VariantiEER[] = {
    {.indice = 93, .cambiaSeguito = true, .seguito = {&SeguitoEER4Sostitutivo, RidisegnaPompaCalore}},
};

const std::vector<Legame> &Generali()
{
    static const std::vector<Legame> t = DerivaLegami(CaselleGeneratoreGenerali(), Mappa());
    return t;
}
const std::vector<Legame> &Combustione()
{
    static const std::vector<Legame> t = DerivaLegami(CaselleCombustione(), Mappa(), VariantiCombustione);
    return t;
}
const std::vector<Legame> &Rendimento()
{
    static const std::vector<Legame> t = DerivaLegami(CaselleRendimentoGenerazione(), Mappa(), VariantiRendimento);
    return t;
}
const std::vector<Legame> &PompaCalore()
{
    static const std::vector<Legame> t = DerivaLegami(CasellePompaCalore(), Mappa(), VariantiPompaCalore);
    return t;
}
const std::vector<Legame> &EER()
{
    static const std::vector<Legame> t = DerivaLegami(CaselleEERRiferimento(), Mappa(), VariantiEER);
    return t;
}

} // namespace

const char *ElementoSostitutivo(const char *e)
{
    if (!e)
        return nullptr;
    static const char *const DelGruppo[] = {"descrizione_generatore", "marca_generatore", "modello_generatore",
                                            "resa", "COP", "RendComb"};
    for (const char *d : DelGruppo)
        if (std::strcmp(e, d) == 0)
            return NomePermanente(QByteArray("miglioramenti_") + e);
    if (std::strcmp(e, "TestNom") == 0)
        return "miglioramenti_progettovTestNom";
    if (std::strcmp(e, "PCS") == 0)
        return "miglioramenti_generatoreCombustione_Pcs";
    if (Inizia(e, "dati11300_3_") || Inizia(e, "dati11300_4_"))
        return NomePermanente(QByteArray("miglioramenti_") + e);
    const QByteArray c = QByteArray("miglioramenti_generatoreCombustione_") + e;
    return ElementoRisolto(DoveCampo::DatiProgetto, c.constData()) ? NomePermanente(c) : nullptr;
}

void DerivaEERSostitutivo()
{
    if (serviziSostituzioneGeneratore().DerivaEER)
        serviziSostituzioneGeneratore().DerivaEER(M().dati11300);
}

const LegameScelta *SceltaPompaCaloreSostitutiva(const char *lista)
{
    static const std::vector<LegameScelta> scelte = [] {
        std::vector<LegameScelta> v;
        for (const char *nome : ListePompaCaloreSostitutiva)
            if (const ListaFissa *l = TrovaListaFissa(nome)) {
                LegameScelta s = l->legame;
                s.elemento = ElementoSostitutivo(s.elemento);
                s.seguito = std::strcmp(nome, "ComboTipologiaSistema") == 0 ? &DerivaEERSostitutivo : nullptr;
                v.push_back(s);
            }
        return v;
    }();
    for (const LegameScelta &s : scelte)
        if (std::strcmp(s.controllo, lista) == 0)
            return &s;
    return nullptr;
}

std::span<const Legame> CaselleSostitutivoGenerali() { return Generali(); }
std::span<const Legame> CaselleSostitutivoCombustione() { return Combustione(); }
std::span<const Legame> CaselleSostitutivoRendimento() { return Rendimento(); }
std::span<const Legame> CaselleSostitutivoPompaCalore() { return PompaCalore(); }
std::span<const Legame> CaselleSostitutivoEER() { return EER(); }

std::vector<const Legame *> CaselleSostitutivo()
{
    std::vector<const Legame *> tutte;
    for (std::span<const Legame> t : {CaselleSostitutivoGenerali(), CaselleSostitutivoCombustione(),
                                      CaselleSostitutivoRendimento(), CaselleSostitutivoPompaCalore(),
                                      CaselleSostitutivoEER()})
        for (const Legame &l : t)
            tutte.push_back(&l);
    return tutte;
}

double MassimoAusiliariSostitutivo() { return static_cast<double>(G().potenza_utile * 5.0f / 100.0f); }

// ---- Rules --------------------------------------------------------------------------------------------

EffettiControlli RegolaTipoSostitutivo(int posizione, bool dallUtente, bool conACS)
{
    E e;
    if (dallUtente)
        SegnalaProgettoModificato();
    for (const char *n : {"C1Tab6", "Frame2(0)", "Frame5"})
        e.Mostra(N(n), false);
    e.posizioni[N("vsIndexTab10")] = 0;
    e.Abilita(N("Combo16"), false);
    const bool pompaACS = DatiProgetto.acqua_calda_tipo_apparecchio == 11;
    e.Abilita(N("CheckACSinRisc"), !pompaACS);
    if (posizione < 0 || posizione > 2)
        return e;

    if (dallUtente)
        M().tipog = N(CodiciTipoSostitutivo[posizione]);
    const char *const Generali[] = {"Label1(18)", "Label1(58)", "Label1(59)", "Label1(30)",
                                    "Text1(14)",  "Text1(30)",  "Text1(31)",  "ComboGeneratore(6)"};
    for (const char *n : Generali)
        e.Abilita(N(n), posizione != 0);
    const auto Testo = [&e](const char *box, const Legame &l) { e.Testo(N(box), TestoCasella(l)); };
    const auto Riga = [](std::span<const Legame> t, int indice) -> const Legame & {
        for (const Legame &l : t)
            if (l.indice == indice)
                return l;
        return t.front();
    };

    switch (posizione) {
    case 0:
        e.schede[N("vsIndexTab3")] = N("Generatore");
        e.schede[N("vsIndexTab33")] = N("Dati generali");
        e.Abilita(N("CheckACSinRisc"), false);
        break;
    case 1: {
        e.Mostra(N("Frame2(0)"), true);
        e.Mostra(N("Frame5"), true);
        e.Abilita(N("Frame2(0)"), true);
        e.Mostra(N("Frame2(1)"), false);
        e.Abilita(N("Frame2(1)"), false);
        e.schede[N("vsIndexTab10")] = N("Generatore a combustione|Rendimento di generazione");
        e.schede[N("vsIndexTab33")] = N("Dati Generali|Caratteristiche");
        // The hot-water page as a combustion generator admits it.
        Abilita(e, {"Label1(40)", "Label1(31)", "Label1(97)", "Label1(98)", "Label1(99)", "Label1(61)", "Text1(24)",
                    "Text1(25)", "Text1(32)", "Combo17", "CommandCalcola(2)"},
                true);
        e.Abilita(N("CommandCalcola(3)"), DatiProgetto.acqua_calda_accumulo == 1);
        Abilita(e, {"Combo16", "Text1(26)", "Text1(57)"}, DatiProgetto.ACSInRisc != 1);
        Testo("Text1(8)", Riga(CaselleSostitutivoCombustione(), 8));
        Testo("Text1(9)", Riga(CaselleSostitutivoCombustione(), 9));
        Testo("Text1(10)", Riga(CaselleSostitutivoCombustione(), 10));
        if (dallUtente)
            M().dati11300.pompa_calore.CheckPDC_raffrescamento = 0;
        break;
    }
    case 2:
        e.Mostra(N("C1Tab6"), true);
        e.Mostra(N("Frame2(1)"), true);
        e.Abilita(N("Frame2(1)"), true);
        e.Abilita(N("Frame2(0)"), false);
        e.schede[N("vsIndexTab10")] = N("Pompa di calore");
        e.schede[N("vsIndexTab33")] = N("Dati Generali|Caratteristiche");
        e.Abilita(N("CheckACSinRisc"), false);
        // Only a window that shows the hot-water tick clears it; without that page the project's
        // boiler keeps making its hot water.
        if (conACS) {
            if (DatiProgetto.ACSInRisc == 1) {
                e.posizioni[N("CheckACSinRisc")] = 0;
                e.seguiti.push_back(N("CheckACSinRisc"));
            }
            DatiProgetto.ACSInRisc = 0;
        }
        Testo("Text1(11)", Riga(CaselleSostitutivoPompaCalore(), 11));
        Testo("Text1(12)", Riga(CaselleSostitutivoPompaCalore(), 12));
        Abilita(e, {"Text1(11)", "Text1(12)", "Label1(13)", "Label1(14)"}, true);
        break;
    }
    return e;
}

EffettiControlli RegolaCombustibileSostitutivo(int posizione, bool dallUtente)
{
    E e;
    if (!dallUtente)
        return e;
    SegnalaProgettoModificato();
    G().TipoCombustibile = posizione;
    if (posizione < 0)
        return e;
    float pci = 0, pcs = 0;
    DatiCombustibile(posizione, pci, pcs);
    G().PCI = pci;
    G().Pcs = pcs;
    for (const Legame &l : CaselleSostitutivoCombustione())
        if (l.indice == 35 || l.indice == 36)
            e.Testo(QStringLiteral("Text1(%1)").arg(l.indice), TestoCasella(l));
    return e;
}

EffettiControlli RegolaFluidoSostitutivo(int posizione, bool dallUtente)
{
    E e;
    if (dallUtente)
        SegnalaProgettoModificato();
    if (posizione != 0 && posizione != 1)
        return e;
    if (dallUtente)
        G().fluido = posizione == 0 ? QStringLiteral("H") : QStringLiteral("N");
    const bool acqua = posizione == 0;
    Abilita(e, {"Label1(38)", "Text1(22)"}, !acqua);
    Abilita(e, {"ComboGeneratore(7)", "Label1(4)", "Label1(17)", "Text1(20)", "Text1(21)"}, acqua);
    return e;
}

void RegolaTipoCaldaiaSostitutivo(int posizione, bool dallUtente)
{
    if (!dallUtente)
        return;
    SegnalaProgettoModificato();
    M().progettovTipoCaldaia = posizione;
}

EffettiControlli RegolaMetodoSostitutivo(int metodo, bool dallUtente)
{
    E e;
    e.Mostra(N("Frame13"), metodo == 1 || metodo == 2);
    e.Mostra(N("Frame16"), metodo == 1);
    e.Mostra(N("Frame17"), metodo == 2);
    if (dallUtente) {
        G().tipo_calcolo_rendimento_generazione = metodo;
        SegnalaProgettoModificato();
    }
    return e;
}

EffettiControlli TestiGeneratoreSostitutivo()
{
    E e;
    for (const Legame *l : CaselleSostitutivo())
        e.Testo(QStringLiteral("Text1(%1)").arg(l->indice), TestoCasella(*l));
    return e;
}

float CalcolaPotenzaAusiliariNuovoGeneratore()
{
    const GeneratoreCombustione &g = G();
    const int m = g.tipo_calcolo_rendimento_generazione;
    const int t = g.rend_generazione_tipo_generatore;
    const bool atmosferico =
        (m == 0 && (t == 0 || t == 10 || t == 11)) || ((m == 1 || m == 2) && g.tipo_bruciatore == 0);
    const float p = g.potenza_utile;
    const float w = atmosferico ? 0.148f * p + 40.0f
                                : static_cast<float>(45.0f * std::pow(static_cast<double>(p), static_cast<double>(0.48f)));
    return w / 1000.0f;
}

// ---- Archive and menu ---------------------------------------------------------------------------------

bool CopiaGeneratoreSostitutivo(const GeneratoreArchivio &r)
{
    // A row the project could not hold stays out of it: the saved file would not open again.
    CopiaDaArchivio controllo;
    DatiMiglioramenti &m = M();
    GeneratoreCombustione &g = m.generatoreCombustione;
    if (r.tipo == 0) {
        m.tipog = QStringLiteral("C");
        m.descrizione_generatore = QStringLiteral("Generatore a combustione ");
    } else if (r.tipo == 1) {
        m.tipog = QStringLiteral("P");
        m.descrizione_generatore = QStringLiteral("Pompa di calore ");
        // The heat pump's own nominal data, as the project window's copy gives its heat pump.
        m.COP = r.COP;
        m.resa = r.PotenzaNom;
        // The grid of its own declared point, in place of the machine it replaces.
        PompaCaloreDaArchivio(m.dati11300, r.PotenzaNom, r.COP, r.TipologiaSistema);
    } else {
        m.descrizione_generatore.clear();
    }
    m.marca_generatore = r.marca;
    m.modello_generatore = r.modello;
    g.potenza_focolare = PotenzaFocolareDaNominale(r.PotenzaNom);
    g.potenza_utile = r.PotenzaNom;
    g.potenza_ausiliari = r.PotenzaAusiliariElettrici;
    g.RendUtile100 = r.Rend100;
    g.RendUtile30 = r.Rend30;
    g.pd = r.pd;
    g.pf = r.pf;
    g.pfbs = r.pfbs;
    g.deltateta = r.TempFluido;
    g.combustibile = r.Combustibile;
    g.TipoCombustibile = r.TipoCombustibile;
    g.fluido = r.FluidoTermovettore == 0 ? QStringLiteral("H") : QStringLiteral("N");
    // The page's boiler-type list shows the group's own field: both take the archive's type.
    g.progettovTipoCaldaia = r.TipoCombustione;
    m.progettovTipoCaldaia = r.TipoCombustione;
    g.rend_generazione_tipo_generatore = TipologiaGenerazioneDaArchivio(r.TipologiaGenerazione);
    if (r.TipoPompaCalore == 0)
        g.tipo_pompa = QStringLiteral("E");
    else if (r.TipoPompaCalore == 1)
        g.tipo_pompa = QStringLiteral("C");
    // The heating values follow the archive's fuel code.
    if (r.TipoCombustibile >= 0) {
        float pci = 0, pcs = 0;
        DatiCombustibile(r.TipoCombustibile, pci, pcs);
        g.PCI = pci;
        g.Pcs = pcs;
    }
    if (const std::optional<QString> rifiuto = controllo.Rifiuto(NomeArchivioGeneratori, NomeRigaGeneratore(r))) {
        messaggi().Mostra(*rifiuto, Pulsanti::Ok, Icona::Critico, QString::fromUtf8(TitoloApplicazione));
        return false;
    }
    return true;
}

namespace {

QString Titolo() { return QString::fromUtf8(TitoloApplicazione); }

bool Consentita(const QString &domanda)
{
    if (M().descrizione_generatore.trimmed().isEmpty())
        return true;
    return messaggi().Mostra(domanda, Pulsanti::SiNo, Icona::Avviso, Titolo(), 1) == Risposta::Si;
}

} // namespace

bool RicercaGeneratoreSostitutivo()
{
    // The project window's search, asked to leave the chosen key only.
    const bool prima = RicercaPerGeneratoreSostitutivo;
    RicercaPerGeneratoreSostitutivo = true;
    IdGeneratoreSostitutivo = 0;
    RicercaGeneratore();
    RicercaPerGeneratoreSostitutivo = prima;
    const int id = IdGeneratoreSostitutivo;
    IdGeneratoreSostitutivo = 0;
    if (id < 1)
        return false;
    const std::optional<RigaArchivio> riga = RigaGeneratorePerId(id);
    if (!riga) {
        messaggi().Mostra(QStringLiteral("Il generatore scelto non si trova più nell'archivio."), Pulsanti::Ok,
                          Icona::Avviso, Titolo());
        return false;
    }
    if (!Consentita(QStringLiteral("Sostituire il generatore di calore del progetto con quello selezionato "
                                   "dall'archivio?")))
        return false;
    if (!CopiaGeneratoreSostitutivo(GeneratoreDaRigaRicerca(*riga)))
        return false;
    SegnalaProgettoModificato();
    return true;
}

bool PrelevaGeneratoreSostitutivo()
{
    if (GeneratoreSelezionato.id == 0) {
        messaggi().Mostra(QStringLiteral("La finestra 'Generatori di calore' è chiusa o in essa non è stato "
                                         "selezionato alcun dato.\r\n\r\nAprire l'archivio generatori di calore dal "
                                         "menu archivi, selezionare il generatore e ripetere l'operazione."),
                          Pulsanti::Ok, Icona::Avviso, Titolo());
        return false;
    }
    if (!Consentita(QStringLiteral("Sostituire il generatore di calore del progetto con quello selezionato?")))
        return false;
    if (!CopiaGeneratoreSostitutivo(GeneratoreSelezionato))
        return false;
    SegnalaProgettoModificato();
    return true;
}

bool IncollaGeneratoreSostitutivo()
{
    if (GeneratoreAppunti.id <= 0)
        return false;
    if (!Consentita(QStringLiteral("Sostituire il generatore di calore del progetto con quello presente negli "
                                   "appunti?")))
        return false;
    if (!CopiaGeneratoreSostitutivo(GeneratoreAppunti))
        return false;
    SegnalaProgettoModificato();
    return true;
}

bool CancellaGeneratoreSostitutivo()
{
    if (messaggi().Mostra(QStringLiteral("Cancellare il generatore dal progetto?"), Pulsanti::SiNo, Icona::Avviso,
                          Titolo(), 1) != Risposta::Si)
        return false;
    // The generator of a new project; the scenario's renewables, factors and substitutions stay.
    const DatiMiglioramenti &d = DatiProgettoPredefiniti.miglioramenti;
    DatiMiglioramenti &m = M();
    m.modello_generatore = d.modello_generatore;
    m.marca_generatore = d.marca_generatore;
    m.descrizione_generatore = d.descrizione_generatore;
    m.tipog = d.tipog;
    m.RendUtile100 = d.RendUtile100;
    m.resa = d.resa;
    m.COP = d.COP;
    m.RendUtile30 = d.RendUtile30;
    m.RendComb = d.RendComb;
    m.Condensazione_c_max = d.Condensazione_c_max;
    m.Condensazione_c30 = d.Condensazione_c30;
    m.Condensazione_c50 = d.Condensazione_c50;
    m.Condensazione_temp_ritorno = d.Condensazione_temp_ritorno;
    m.progettovTestNom = d.progettovTestNom;
    m.progettovTipoCaldaia = d.progettovTipoCaldaia;
    m.generatoreCombustione = d.generatoreCombustione;
    SegnalaProgettoModificato();
    return true;
}

// ---- Opening state ----------------------------------------------------------------------------------

struct StatoAperturaSostituzione::Dati {
    TipoDatiProgetto progetto;
    TabellaZoneTermiche zone;
    bool modificato = false;
};

StatoAperturaSostituzione::StatoAperturaSostituzione()
    : dati_(std::make_unique<Dati>(Dati{DatiProgetto, ZoneTermiche, ProgettoModificato}))
{
}

StatoAperturaSostituzione::~StatoAperturaSostituzione() = default;

void StatoAperturaSostituzione::Ripristina() const
{
    DatiProgetto = dati_->progetto;
    ZoneTermiche = dati_->zone;
    ProgettoModificato = dati_->modificato;
}

ServiziSostituzioneGeneratore &serviziSostituzioneGeneratore()
{
    static ServiziSostituzioneGeneratore s;
    return s;
}
