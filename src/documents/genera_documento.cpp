#include "documents/genera_documento.h"

#include "documents/ape/certificato_ape.h"
#include "documents/legge10/generatori_legge10.h"
#include "documents/classi/indicatore_annunci.h"
#include "documents/dettaglio_analitico/bilancio_energetico.h"
#include "documents/documento.h"
#include "documents/relazione_calcolo/relazione_calcolo.h"
#include "documents/schede/generatori_archivio.h"
#include "documents/schede/scheda_struttura.h"
#include "engine/ambiente_calcolo.h"
#include "engine/calcolo.h"
#include "engine/passi_calcolo.h"
#include "engine/riferimento.h"
#include "engine/regole_legge.h"
#include "engine/vista_risultati.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "platform/valori.h"
#include "impostazioni/impostazioni_programma.h"
#include "platform/impostazioni.h"

#include <QHash>

#include <exception>
#include <optional>

int VarianteAPE = 0;

namespace {

using P = Preparazione;

// Every document type of the report window.
const TipoDocumento Tipi[] = {
    {"Scheda materiale", "ScriviSchedaMateriale", P::Documento, true, -1, false},
    {"Elenco materiali", "ScriviElencoMateriali", P::Documento, true, -1, false},
    {"Scheda struttura edilizia", "ScriviSchedaStruttura", P::Documento, true, -1, false},
    {"Elenco strutture edilizie", "ScriviElencoStrutture", P::Documento, true, -1, false},
    {"Elenco strutture edilizie schede", "GeneraSchedeStrutture", P::Generatore, true, -1, false},
    {"Elenco ponti termici schede", "GeneraSchedePontiTermici", P::Generatore, true, -1, false},
    {"Scheda dati climatici", "ScriviSchedaDatiClimatici", P::Documento, true, -1, false},
    {"Elenco dati climatici", "ScriviElencoDatiClimatici", P::Documento, true, -1, false},
    {"Scheda ponte termico", "ScriviSchedaPonteTermico", P::Documento, true, -1, false},
    {"Elenco ponti termici", "ScriviElencoPontiTermici", P::Documento, true, -1, false},
    {"Scheda generatore", "ScriviSchedaGeneratore", P::Documento, true, -1, false},
    {"Elenco generatori", "ScriviElencoGeneratori", P::Documento, true, -1, false},
    {"Relazione di calcolo", "GeneraRelazioneCalcolo", P::Generatore, true, -1, false},
    {"Indicatore per gli annunci commerciali", "GeneraIndicatoreAnnunci", P::Generatore, true, -1, false},
    {"Attestato di Prestazione Energetica APE", "GeneraAPE", P::Generatore, true, 0, false},
    {"APE Convenzionale", "GeneraAPE", P::Generatore, true, 1, false},
    {"APE Convenzionale ANTE intervento", "GeneraAPE", P::Generatore, true, 2, false},
    {"APE Convenzionale POST intervento", "GeneraAPE", P::Generatore, true, 3, false},
    {"APE no Header", "GeneraAPE", P::Generatore, true, -1, true},
    {"APE no Header no Pictures", "GeneraAPE", P::Generatore, true, -1, true, true},
    {"Attestato di Qualificazione Energetica AQE", "GeneraAQE", P::Generatore, true, -1, false},
    {"Relazione Tecnica Legge 10", "GeneraRelazioneTecnicaLegge10", P::Generatore, true, -1, false},
    {"Dettaglio analitico", "ScriviDettaglioAnalitico", P::Generatore, true, -1, false},
    {"Bilancio energetico", "ScriviBilancioEnergeticoEdificio", P::Generatore, true, -1, false},
    {"Pompa di calore ACS", "GeneraDocumentoPompaCaloreACS", P::Generatore, true, -1, false},
    {"Pompa di calore", "GeneraDocumentoPompaCalore", P::Generatore, true, -1, false},
    {"Fabbisogno energetico", "GeneraDocumentoFabbisogno", P::Generatore, true, -1, false},
    {"Sottosistema di distribuzione", "GeneraDocumentoDistribuzione", P::Generatore, true, -1, false},
    {"Stampa di test", "GeneraPaginaTest", P::Generatore, false, -1, false},
    {"Impianto biomasse", "ScriviCapitoloBiomasse", P::AllaPosizione, false, -1, false},
    {"Diagrammi di glaser", "GeneraDiagrammiGlaser", P::Generatore, true, -1, false},
    {"Relazione di calcolo edificio di riferimento", "GeneraRelazioneCalcolo", P::RiferimentoPrima, false, -1, false},
    {"Dettaglio analitico edificio di riferimento", "ScriviDettaglioAnalitico", P::Riferimento, false, -1, false},
    {"Bilancio energetico edificio di riferimento", "ScriviBilancioEnergeticoEdificio", P::Riferimento, false, -1, false},
    {"APE edificio di riferimento", "GeneraAPE", P::Riferimento, false, -1, false},
};

// The generators of the core documents are there from the start; the others register themselves.
QHash<QString, GeneratoreDocumento> GeneratoriIncorporati()
{
    QHash<QString, GeneratoreDocumento> g{{QStringLiteral("GeneraIndicatoreAnnunci"), GeneraIndicatoreAnnunci},
            {QStringLiteral("GeneraRelazioneCalcolo"), [](ContestoGeneratore &c) { GeneraRelazioneCalcolo(c); }},
            {QStringLiteral("GeneraAPE"), GeneraAPE},
            {QStringLiteral("ScriviCapitoloBiomasse"), [](ContestoGeneratore &c) { ScriviCapitoloBiomasse(c.ctl); }},
            {QStringLiteral("GeneraDocumentoPompaCalore"), [](ContestoGeneratore &c) { GeneraDocumentoPompaCalore(c.ctl); }},
            {QStringLiteral("GeneraDocumentoPompaCaloreACS"),
             [](ContestoGeneratore &c) { GeneraDocumentoPompaCaloreACS(c.ctl); }},
            {QStringLiteral("GeneraDocumentoFabbisogno"), [](ContestoGeneratore &c) { GeneraDocumentoFabbisogno(c.ctl); }}};
    // The analytic-detail, balance and distribution documents (and the report's balance tables).
    g.insert(GeneratoriDettaglioAnalitico());
    g.insert(GeneratoriSchede());
    g.insert(GeneratoriArchivio());
    g.insert(GeneratoriLegge10AQE());
    return g;
}

QHash<QString, GeneratoreDocumento> &Registro()
{
    static QHash<QString, GeneratoreDocumento> r = GeneratoriIncorporati();
    return r;
}

QString Titolo() { return QStringLiteral("Rododiz Ovuvidedivez 10"); }

// Panel 2 and the progress indicator are tidied on every way out.
class StatoGenerazione {
public:
    explicit StatoGenerazione(const QString &tipo)
    {
        messaggi().ScriviPannello(2, QStringLiteral("Generazione '") + tipo + QStringLiteral("' in corso..."));
    }
    ~StatoGenerazione()
    {
        CancellaAvanzamento();
        messaggi().ScriviPannello(2, QString());
    }
    StatoGenerazione(const StatoGenerazione &) = delete;
    StatoGenerazione &operator=(const StatoGenerazione &) = delete;
};

void EseguiGeneratore(const TipoDocumento &t, const GeneratoreDocumento &g, FinestraGenerazione &finestra)
{
    ContestoGeneratore contesto{finestra.Controllo(), finestra.Superfici(), t.noHeader, t.noPictures, &finestra};
    switch (t.preparazione) {
    case P::Documento:
        IniziaDocumento(contesto.ctl);
        g(contesto);
        ConcludiDocumento(contesto.ctl);
        return;
    case P::Generatore:
    case P::AllaPosizione:
        g(contesto);
        return;
    case P::Riferimento:
    case P::RiferimentoPrima: {
        // The project becomes the reference building for these steps and is the user's again on
        // every way out, also when a step fails: a later save must never write the reference building.
        const CopiaProgetto progettoUtente;
        const int anno = DataRegoleLegge().data.year();
        CalcolaValoriLimiteRiferimento(anno, 0, ValoriRiferimento2015(anno) ? -1 : 0);
        CalcolaIndiceRiferimentoClasse(0, 0);
        if (t.preparazione == P::RiferimentoPrima) {
            g(contesto);
            CalcolaEdificio();
        } else {
            CalcolaEdificio();
            g(contesto);
        }
        return;
    }
    }
}

void ConcludiDopoErrore(ControlloTesto &ctl)
{
    try {
        ConcludiDocumento(ctl);
    } catch (...) {
        // the error already being reported is the one the user needs
    }
}

} // namespace

GeneratoreDocumento RegistraGeneratore(const QString &nome, GeneratoreDocumento generatore)
{
    GeneratoreDocumento precedente = Registro().take(nome);
    if (generatore)
        Registro().insert(nome, std::move(generatore));
    return precedente;
}

bool GeneratoreDisponibile(const QString &nome)
{
    const auto it = Registro().constFind(nome);
    return it != Registro().constEnd() && *it;
}

std::span<const TipoDocumento> TipiDocumento() { return Tipi; }

const TipoDocumento *CercaTipoDocumento(const QString &tipo)
{
    for (const TipoDocumento &t : Tipi)
        if (tipo == QLatin1String(t.tipo))
            return &t;
    return nullptr;
}

namespace {

// When an entry stands in the report window's list.
enum class Condizione { Sempre, Convenzionale, Debug, Materiali, Strutture, StruttureDebug, Clima, Ponti, PontiDebug, Generatori };

// The list in its order; the climate entries come before the thermal-bridge ones.
const std::pair<const char *, Condizione> Elenco[] = {
    {"Relazione di calcolo", Condizione::Sempre},
    {"Attestato di Qualificazione Energetica AQE", Condizione::Sempre},
    {"Attestato di Prestazione Energetica APE", Condizione::Sempre},
    {"APE Convenzionale ANTE intervento", Condizione::Convenzionale},
    {"APE Convenzionale POST intervento", Condizione::Convenzionale},
    {"APE Convenzionale", Condizione::Convenzionale},
    {"Indicatore per gli annunci commerciali", Condizione::Sempre},
    {"Relazione Tecnica Legge 10", Condizione::Sempre},
    {"Dettaglio analitico", Condizione::Sempre},
    {"Diagrammi di glaser", Condizione::Sempre},
    {"Stampa di test", Condizione::Debug},
    {"Pompa di calore", Condizione::Debug},
    {"Bilancio energetico", Condizione::Debug},
    {"Fabbisogno energetico", Condizione::Debug},
    {"Relazione di calcolo edificio di riferimento", Condizione::Debug},
    {"Dettaglio analitico edificio di riferimento", Condizione::Debug},
    {"Bilancio energetico edificio di riferimento", Condizione::Debug},
    {"APE edificio di riferimento", Condizione::Debug},
    {"Sottosistema di distribuzione", Condizione::Debug},
    {"Pompa di calore ACS", Condizione::Debug},
    {"Impianto biomasse", Condizione::Debug},
    {"APE no Header", Condizione::Debug},
    {"Scheda materiale", Condizione::Materiali},
    {"Elenco materiali", Condizione::Materiali},
    {"Scheda struttura edilizia", Condizione::Strutture},
    {"Elenco strutture edilizie", Condizione::Strutture},
    {"Elenco strutture edilizie schede", Condizione::StruttureDebug},
    {"Scheda dati climatici", Condizione::Clima},
    {"Elenco dati climatici", Condizione::Clima},
    {"Scheda ponte termico", Condizione::Ponti},
    {"Elenco ponti termici", Condizione::Ponti},
    {"Elenco ponti termici schede", Condizione::PontiDebug},
    {"Scheda generatore", Condizione::Generatori},
    {"Elenco generatori", Condizione::Generatori},
};

bool Vale(Condizione k, const CondizioniElencoDocumenti &c)
{
    switch (k) {
    case Condizione::Sempre: return true;
    case Condizione::Convenzionale: return c.apeConvenzionale;
    case Condizione::Debug: return c.debug;
    case Condizione::Materiali: return c.materiali;
    case Condizione::Strutture: return c.strutture;
    case Condizione::StruttureDebug: return c.strutture && c.debug;
    case Condizione::Clima: return c.clima;
    case Condizione::Ponti: return c.ponti;
    case Condizione::PontiDebug: return c.ponti && c.debug;
    case Condizione::Generatori: return c.generatori;
    }
    return false;
}

} // namespace

QStringList ElencoTipiDocumento(const CondizioniElencoDocumenti &c)
{
    QStringList l;
    for (const auto &[tipo, condizione] : Elenco)
        if (Vale(condizione, c))
            l << QString::fromUtf8(tipo);
    return l;
}

namespace {

// The archive sheets and lists describe the archives, not the calculation.
bool DalCalcolo(const TipoDocumento &t)
{
    const QLatin1String g(t.generatore);
    return t.preparazione != Preparazione::Documento && g != QLatin1String("GeneraSchedeStrutture") &&
           g != QLatin1String("GeneraSchedePontiTermici");
}

} // namespace

QString MotivoCalcoloNonValido(const QString &tipo)
{
    const VistaRisultati ris;
    QString m = QStringLiteral("Il documento \"") + tipo +
                QStringLiteral("\" non è stato generato: il calcolo ha trovato dati che ne impediscono i risultati.");
    QStringList righe;
    for (const QString &n : ris.Note().Testi())
        if (!n.trimmed().isEmpty())
            righe << n.trimmed();
    if (!righe.isEmpty())
        m += QStringLiteral("\n\n") + righe.join(QLatin1Char('\n'));
    return m;
}

bool GeneraDocumento(FinestraGenerazione &finestra, const QString &tipo)
{
    const VistaRisultati ris;
    const QString chiave = tipo.trimmed();
    const TipoDocumento *t = CercaTipoDocumento(chiave);
    std::optional<StatoGenerazione> stato(std::in_place, chiave);

    if (chiave == QLatin1String("Dettaglio analitico") &&
        Impostazioni.noMsgReportGen == 0 &&
        !finestra.ConfermaGenerazioneLunga())
        return false;

    if (t && !GeneratoreDisponibile(QString::fromLatin1(t->generatore))) {
        stato.reset();
        messaggi().Mostra(QStringLiteral("Il documento \"") + chiave +
                              QStringLiteral("\" non è ancora disponibile in questa versione del programma."),
                          Pulsanti::Ok, Icona::Informazione, Titolo());
        finestra.FocusElenco();
        return false;
    }

    try {
        if (!t || t->ricalcola)
            EseguiCalcolo();
        CancellaAvanzamento();
        if (t && t->ricalcola && DalCalcolo(*t) && ris.NonValido()) {
            // Figures of a calculation that stopped at its checks would read as results.
            stato.reset();
            messaggi().Mostra(MotivoCalcoloNonValido(chiave), Pulsanti::Ok, Icona::Avviso, Titolo());
            finestra.FocusElenco();
            return false;
        }
        finestra.ImpostaTitolo(TitoloProgetto + QStringLiteral(" - ") + tipo);
        if (!t) {
            // A type of no row builds nothing; the document shown stays.
            finestra.FocusElenco();
            return false;
        }
        if (t->variante >= 0)
            VarianteAPE = t->variante;
        EseguiGeneratore(*t, Registro().value(QString::fromLatin1(t->generatore)), finestra);
    } catch (const std::exception &e) {
        // What the generator wrote stays, its document frame closed (change group, hourglass).
        ConcludiDopoErrore(finestra.Controllo());
        stato.reset();
        messaggi().Mostra(QStringLiteral("Errore durante la generazione del documento \"") + chiave +
                              QStringLiteral("\":\n") + QString::fromUtf8(e.what()),
                          Pulsanti::Ok, Icona::Critico, Titolo());
        finestra.FocusElenco();
        return false;
    } catch (...) {
        ConcludiDopoErrore(finestra.Controllo());
        stato.reset();
        messaggi().Mostra(QStringLiteral("Errore imprevisto durante la generazione del documento \"") + chiave +
                              QStringLiteral("\"."),
                          Pulsanti::Ok, Icona::Critico, Titolo());
        finestra.FocusElenco();
        return false;
    }
    stato.reset();
    finestra.FocusElenco();
    return true;
}
