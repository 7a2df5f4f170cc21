// The export commands of the main window: one table of commands, the checks, the common save step and
// the messages that say what each export really did.
#include "exports/comandi/comandi_esportazione.h"

#include "archive_db/base_dati.h"
#include "exports/ape2015/ape2015.h"
#include "exports/cened/cened1.h"
#include "exports/cened/cened2.h"
#include "exports/cened/dialogo_cened.h"
#include "exports/itaca/itaca.h"
#include "exports/sace/sace.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/calcoli.h"
#include "model/messaggi.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "platform/archivio_zip.h"
#include "platform/impostazioni.h"
#include "platform/percorsi.h"
#include "project_file/scrittura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

QString RegioneEsportazione;
bool VersioneEstesa5 = false;
bool EsportazioneRiuscita = false;

namespace {

const QString A_capo = QStringLiteral("\r\n\r\n");

const OpzioneRegione Opzioni[] = {
    {0, "Regione Lombardia", "File XML per Cened+", "lombardia", 1, 5},
    {1, "Regione Piemonte", "File XML per SIPEE", "piemonte", 1, 6},
    {2, "Regione Emilia Romagna", "File XML per SACE", "emilia romagna", 1, 2},
    {3, "Regione Sicilia", "File XML per ENEA", "sicilia", 1, 7},
    {4, "Regione Veneto", "File XML per VE.NET", "veneto", 2, 2},
    {5, "Regione Liguria", "File XML per Ambiente in Liguria (CELESTE 3.0)", "liguria", 1, 4},
    {6, "Regione Abruzzo", "File XML per ENEA", "abruzzo", 1, 1},
    {7, "Regione Umbria", "", "umbria", 2, 1},
    {8, "Regione Friuli Venezia Giulia", "File XML per SIRAPE", "friuli venezia giulia", 1, 3},
    {9, "Regione Marche", "", "marche", 2, 3},
    {10, "Regione Lazio", "File XML per ape Regione Lazio", "lazio", 2, 4},
    {11, "Regione Basilicata", "File XML per ape Regione Basilicata", "basilicata", 2, 5},
    {12, "Regione Valle d'Aosta", "File XML", "aosta", 2, 6},
    {13, "Trentino Alto Adige", "File XML per SIPEE", "trentino alto adige", 3, 1},
    {14, "Regione Toscana", "File XML per SIERT", "toscana", 2, 7},
    {15, "Standard CTI", "File XML", "cti", 3, 6},
    {16, "Regione Calabria", "File XML per ENEA APE Calabria", "calabria", 3, 2},
    {17, "Regione Puglia", "File XML per ENEA APE Puglia", "puglia", 3, 3},
    {18, "Regione Campania", "File XML per ENEA APE Campania", "campania", 3, 4},
    {19, "Regione Sardegna", "File XML per CERESar", "sardegna", 3, 5},
};

using S = ScrittoreEsportazione;
using C = ControlloRegione;
const ComandoEsportazione Comandi[] = {
    {"EsportaFileCened", "lombardia", "Esporta file per Cened+", S::Cened, "", C::Nessuno},
    {"EsportaFileSIPEE", "piemonte", "Esporta file per SIPEE", S::APE2015Documento, "", C::SIPEE},
    {"EsportaFileSACE", "emilia romagna", "Esporta file per SACE", S::SACE, "", C::CodiciCertificato},
    {"EsportaFileSicilia", "sicilia", "Esporta file per ENEA UTEE", S::APE2015, nullptr, C::Nessuno},
    {"EsportaFileVeneto", "veneto", "Esporta file per VE.NET", S::APE2015, "veneto", C::Nessuno},
    {"EsportaFileLiguria", "liguria", "Esporta file per Ambiente Liguria", S::APE2015Documento, "", C::CodiciCertificato},
    {"EsportaFileAbruzzo", "abruzzo", "Esporta file per ENEA UTEE", S::APE2015, nullptr, C::Nessuno},
    {"EsportaFileUmbria", "umbria", "Esporta file per APE Umbria", S::APE2015, "umbria", C::Nessuno},
    {"EsportaFileFriuliVeneziaGiulia", "friuli venezia giulia", "Esporta file per APE Friuli Venezia Giulia",
     S::APE2015Documento, "", C::Nessuno},
    {"EsportaFileMarche", "marche", "Esporta file per APE Marche", S::APE2015, "marche", C::Nessuno},
    {"EsportaFileBasilicata", "basilicata", "Esporta file per APE Regione Basilicata", S::APE2015, nullptr, C::Nessuno},
    {"EsportaFileAPERegione", "toscana", "Esporta file per APE Regione Toscana", S::APE2015, nullptr, C::Nessuno},
    {"EsportaFileAPERegione", "trentino alto adige", "Esporta file per APE Trentino Alto Adige", S::APE2015, nullptr, C::Nessuno},
    {"EsportaFileAPERegione", "calabria", "Esporta file per APE Regione Calabria", S::APE2015, nullptr, C::Nessuno},
    {"EsportaFileAPERegione", "puglia", "Esporta file per APE Regione Puglia", S::APE2015, nullptr, C::Nessuno},
    {"EsportaFileAPERegione", "lazio", "Esporta file per APE Regione Lazio", S::APE2015, nullptr, C::Nessuno},
    {"EsportaFileAPERegione", "campania", "Esporta file per APE Regione Campania", S::APE2015, nullptr, C::Nessuno},
    {"EsportaFileAPERegione", "sardegna", "Esporta file per APE Regione Sardegna", S::APE2015, nullptr, C::Nessuno},
    {"EsportaFileValleAosta", "aosta", "Esporta file per Regione Valle d'Aosta", S::APE2015Documento, "", C::ValleAosta},
    {"EsportaFileCTI", "cti", "Esporta file per le Regioni in formato standard CTI", S::APE2015, "cti", C::Nessuno},
    {"mnuFileExportITACA", "", "Esporta file per ITACA", S::Itaca, "", C::Nessuno},
    {"mnuFileExportDeruvod", "", "Esportazione archivio Deruvod", S::VersionePrecedente, "", C::Nessuno},
};

QString TitoloProgramma() { return TitoloProgrammaEsportazione(); }

EsitoEsportazione ScrittoreReale(ScrittoreEsportazione s, const QString &percorso, const QString &argomento,
                                 const OpzioniEsportazione &opzioni)
{
    switch (s) {
    case S::APE2015: return EsportaXMLAPE2015(percorso, argomento, opzioni);
    case S::APE2015Documento: return EsportaXMLAPE2015Documento(percorso, opzioni, argomento);
    case S::SACE: return EsportaXMLSACE(percorso, opzioni);
    case S::Cened: return VersioneCened != 0 ? EsportaXMLCened2(percorso, opzioni) : EsportaXMLCened(percorso, opzioni);
    case S::Itaca: return EsportaXMLItaca(percorso, argomento.toInt(), opzioni);
    case S::VersionePrecedente: {
        EsportazioneVersionePrecedente = true;
        const bool scritto = SalvaProgetto(percorso, false);
        EsportazioneVersionePrecedente = false;
        // The writer has told the user why it failed.
        return scritto ? EsitoEsportazione{} : EsitoEsportazione::NonRiuscito(QString());
    }
    }
    return EsitoEsportazione::NonRiuscito(QStringLiteral("Formato di esportazione sconosciuto."));
}

DialoghiEsportazione &Dialoghi()
{
    static DialoghiEsportazione d;
    return d;
}

AgganciEsportazione AgganciPredefiniti()
{
    AgganciEsportazione a;
    a.scegliRegione = [] {
        const DialoghiEsportazione &d = Dialoghi();
        return d.scegliRegione ? d.scegliRegione() : AgganciEsportazione::Scelta{};
    };
    a.conferma = [](const QString &nome) {
        const DialoghiEsportazione &d = Dialoghi();
        return d.conferma && d.conferma(nome);
    };
    a.scegliFile = [](const RichiestaFile &) { return QString(); };
    a.regioneProvincia = [](const QString &sigla) { return LeggiRegioneProvincia(sigla); };
    a.scrivi = ScrittoreReale;
    return a;
}

AgganciEsportazione Agganci = AgganciPredefiniti();

// What the shared file dialog last held as its name, shown when a command proposes none.
QString UltimoNomeDialogo;

void MostraErrore(const QString &testo) { messaggi().Mostra(testo, Pulsanti::Ok, Icona::Critico, TitoloProgramma()); }

// A failed or refused export: the writer's own reason (a writer that told the user already gives none).
void MostraEsitoNonScritto(const EsitoEsportazione &e)
{
    if (!e.messaggio.isEmpty())
        MostraErrore(e.messaggio);
}

QString Argomento(const ComandoEsportazione &c)
{
    if (c.scrittore == S::APE2015Documento)
        return QString::fromUtf8(c.regione);   // the document writer's variant follows the chosen region
    return c.argomento ? QString::fromUtf8(c.argomento) : RegioneEsportazione;
}

// The common save step's dialog: the chosen path (with the extension added to a name typed without
// one), empty for a cancel.
QString ChiediFile(const QString &titolo, bool svuotaNome, const QStringList &filtri, const QString &cartella,
                   const QString &estensione)
{
    RichiestaFile r;
    r.titolo = titolo;
    r.filtri = filtri;
    r.suffisso = estensione;
    // The folder last used, else the project's: never the program's own.
    r.cartella = CartellaInizialeDialogo(cartella);
    if (r.cartella.isEmpty())
        r.cartella = CartellaAccantoProgramma();
    const QString proposto = NomeProposto(TitoloProgetto, estensione);
    r.nome = !proposto.isEmpty() ? proposto : (svuotaNome ? QString() : UltimoNomeDialogo);
    QString percorso = Agganci.scegliFile ? Agganci.scegliFile(r) : QString();
    if (percorso.trimmed().isEmpty())
        return {};
    if (QFileInfo(percorso).suffix().isEmpty())
        percorso += QLatin1Char('.') + estensione;
    UltimoNomeDialogo = QFileInfo(percorso).fileName();
    return percorso;
}

void RicordaCartella(QString ImpostazioniProgramma::*membro, const char *chiave, const QString &percorso)
{
    if (percorso.trimmed().isEmpty())
        return;
    Impostazioni.*membro = CartellaFile(percorso.trimmed());
    ScriviImpostazione(QStringLiteral("Settings"), QString::fromLatin1(chiave), Impostazioni.*membro);
}

const QStringList FiltriXML{QStringLiteral("File XML (*.xml)"), QStringLiteral("Tutti (*.*)")};

// The CENED+2 file packed into the zip of the same name beside it; the message names the zip.
EsitoEsportazione ImpacchettaCened2(const QString &percorso)
{
    const QFileInfo xml(percorso);
    QString zip = xml.dir().filePath(xml.completeBaseName() + QStringLiteral(".zip"));
    QFile::remove(zip);
    QString origine = percorso, errore;
    {
        ClessidraAttiva clessidra;
        if (!GestisciArchivioZip(QStringLiteral("ZIPFILE"), origine, zip, &errore))
            return EsitoEsportazione::NonRiuscito(QStringLiteral("Il file XML è stato scritto, ma non è stato possibile "
                                                                 "creare il file '%1' per la procedura CENED+2.\r\n\r\n%2")
                                                      .arg(zip, errore));
    }
    messaggi().Mostra(QStringLiteral("E' stato creato il file '") + zip + QStringLiteral("' per poterlo importare nella procedura CENED+2"),
                      Pulsanti::Ok, Icona::Informazione, TitoloProgramma());
    return {};
}

const QString IntestazioneMotivi = QStringLiteral("Non è possibile esportare il file per i seguenti motivi:");

// The region's checks before its command: true when the command may run. The SIPEE reasons are a
// question (No by default); the others block.
bool ControlliRegione(ControlloRegione controllo, const TipoDatiProgetto &d)
{
    if (controllo == C::Nessuno)
        return true;
    const QString m = controllo == C::SIPEE               ? MotiviSIPEE(d)
                      : controllo == C::CodiciCertificato ? MotiviCodiciCertificato(d)
                                                          : MotiviValleAosta(d);
    if (m.isEmpty())
        return true;
    if (controllo == C::SIPEE)
        // A question, not a refusal: it says what the file lacks, then asks.
        return messaggi().Mostra(QStringLiteral("Il file per SIPEE presenta i seguenti problemi:") + A_capo + m + A_capo +
                                     QStringLiteral("Si vuole esportare egualmente il file?"),
                                 Pulsanti::SiNo, Icona::Avviso, TitoloProgramma(), 1) == Risposta::Si;
    MostraErrore((controllo == C::CodiciCertificato ? QStringLiteral("Il file non può essere esportato per i seguenti motivi: ")
                                                    : IntestazioneMotivi) +
                 A_capo + m);
    return false;
}

// How a sentence names a region: "in Lombardia" / "per la Lombardia", by the chooser's code.
struct NomeRegione {
    const char *codice;
    const char *in;
    const char *per;
};
const NomeRegione NomiRegioni[] = {
    {"abruzzo", "in Abruzzo", "per l'Abruzzo"},
    {"aosta", "in Valle d'Aosta", "per la Valle d'Aosta"},
    {"basilicata", "in Basilicata", "per la Basilicata"},
    {"calabria", "in Calabria", "per la Calabria"},
    {"campania", "in Campania", "per la Campania"},
    {"emilia romagna", "in Emilia Romagna", "per l'Emilia Romagna"},
    {"friuli venezia giulia", "in Friuli Venezia Giulia", "per il Friuli Venezia Giulia"},
    {"lazio", "nel Lazio", "per il Lazio"},
    {"liguria", "in Liguria", "per la Liguria"},
    {"lombardia", "in Lombardia", "per la Lombardia"},
    {"marche", "nelle Marche", "per le Marche"},
    {"molise", "in Molise", "per il Molise"},
    {"piemonte", "in Piemonte", "per il Piemonte"},
    {"puglia", "in Puglia", "per la Puglia"},
    {"sardegna", "in Sardegna", "per la Sardegna"},
    {"sicilia", "in Sicilia", "per la Sicilia"},
    {"toscana", "in Toscana", "per la Toscana"},
    {"trentino alto adige", "in Trentino Alto Adige", "per il Trentino Alto Adige"},
    {"umbria", "in Umbria", "per l'Umbria"},
    {"veneto", "in Veneto", "per il Veneto"},
};

// A region's name as a chooser code: lower case, "Emilia-Romagna" as "emilia romagna", the
// archive's old "Abbruzzo" and the ISTAT list's "Valle d'Aosta/Vallée d'Aoste" as their codes.
QString CodiceRegione(const QString &regione)
{
    QString r = regione.section(QLatin1Char('/'), 0, 0).trimmed().toLower();
    r.replace(QLatin1Char('-'), QLatin1Char(' '));
    if (r == QLatin1String("abbruzzo"))
        return QStringLiteral("abruzzo");
    if (r == QLatin1String("valle d'aosta"))
        return QStringLiteral("aosta");
    return r;
}

const NomeRegione *TrovaNomeRegione(const QString &codice)
{
    for (const NomeRegione &n : NomiRegioni)
        if (codice == QLatin1String(n.codice))
            return &n;
    return nullptr;
}

} // namespace

QString DomandaRegioneDiversa(const QString &codice, const QString &regioneProgetto)
{
    const QString progetto = CodiceRegione(regioneProgetto);
    if (progetto.isEmpty() || codice == QLatin1String("cti") || codice == progetto)
        return {};
    const NomeRegione *scelta = TrovaNomeRegione(codice);
    if (!scelta)
        return {};
    const NomeRegione *dove = TrovaNomeRegione(progetto);
    const QString in = dove ? QString::fromUtf8(dove->in) : QStringLiteral("in ") + regioneProgetto.trimmed();
    return QStringLiteral("Il progetto è %1: esportare il file %2?").arg(in, QString::fromUtf8(scelta->per));
}

std::span<const OpzioneRegione> OpzioniRegioni() { return Opzioni; }

int OpzionePreselezionata(const QString &regioneProvincia)
{
    const QString r = regioneProvincia.trimmed().toLower();
    if (r == QLatin1String("abbruzzo"))
        return 6;
    for (const OpzioneRegione &o : Opzioni)
        if (r == QLatin1String(o.codice) && r != QLatin1String("cti"))
            return o.indice;
    return -1;
}

bool TestoNumerico(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return false;
    bool ok = false;
    QLocale().toDouble(t, &ok);
    return ok;
}

QString MotiviCodiciLocalita(const TipoDatiProgetto &d)
{
    QString m;
    if (d.DatiClimatici.Istat.trimmed().isEmpty())
        m += QStringLiteral("manca il codice ISTAT della località") + A_capo;
    if (d.DatiClimatici.CodiceCatasto.trimmed().isEmpty())
        m += QStringLiteral("manca il codice catastale della località") + A_capo;
    if (d.DatiClimatici.CAP.trimmed().isEmpty())
        m += QStringLiteral("manca il CAP della località") + A_capo;
    return m;
}

QString MotiviSIPEE(const TipoDatiProgetto &d)
{
    QString m;
    if (d.area_pavi == 0)
        m += QStringLiteral("la superficie totale utile dell'edificio è nulla") + A_capo;
    if (!TestoNumerico(d.immobile_piano))
        m += QStringLiteral("Il valore del piano dell'immobile deve essere di tipo numerico. Ad esempio: primo piano=1, "
                            "piano terra=0, primo seminterrato=-1, etc") +
             A_capo;
    if (!TestoNumerico(d.immobile_interno))
        m += QStringLiteral("Il valore dell'interno dell'immobile deve essere di tipo numerico.") + A_capo;
    return m;
}

QString MotiviCodiciCertificato(const TipoDatiProgetto &d)
{
    QString m;
    if (d.datiApe.codice_certificato.trimmed().isEmpty())
        m += QStringLiteral("Inserire il codice certificato") + A_capo;
    else if (!TestoNumerico(d.datiApe.codice_certificato))
        m += QStringLiteral("Il codice certificato deve essere di tipo numerico") + A_capo;
    if (d.datiApe.codice_certificatore.trimmed().isEmpty())
        m += QStringLiteral("Inserire il codice certificatore") + A_capo;
    return m;
}

QString MotiviValleAosta(const TipoDatiProgetto &d)
{
    QString m;
    if (d.tipog == QLatin1String("A") && d.rinnovabili_cogenerazione == 0 && d.rinnovabili_biomasse == 0 &&
        d.rinnovabili_teleriscaldamento == 0)
        m += QStringLiteral("il generatore è assente") + A_capo;
    if (d.area_pavi == 0)
        m += QStringLiteral("la superficie totale utile dell'edificio è nulla") + A_capo;
    return m;
}

std::span<const ComandoEsportazione> ComandiEsportazione() { return Comandi; }

const ComandoEsportazione *ComandoDiRegione(const QString &codice)
{
    for (const ComandoEsportazione &c : Comandi)
        if (*c.regione && codice == QString::fromUtf8(c.regione))
            return &c;
    return nullptr;
}

const ComandoEsportazione *ComandoDiNome(const QString &nome)
{
    for (const ComandoEsportazione &c : Comandi)
        if (nome == QLatin1String(c.comando))
            return &c;
    return nullptr;
}

QString NomeProposto(const QString &titoloProgetto, const QString &estensione)
{
    if (titoloProgetto.isEmpty() || titoloProgetto == QLatin1String("(senza nome)") || titoloProgetto.size() < 3)
        return {};
    return titoloProgetto.left(titoloProgetto.size() - 3) + estensione;
}

QString CartellaFile(const QString &percorso) { return QDir::toNativeSeparators(QFileInfo(percorso).absolutePath()); }

AgganciEsportazione &agganciEsportazione() { return Agganci; }
void RipristinaAgganciEsportazione() { Agganci = AgganciPredefiniti(); }

void ImpostaDialoghiEsportazione(DialoghiEsportazione d) { Dialoghi() = std::move(d); }

bool EseguiComandoEsportazione(const ComandoEsportazione &c)
{
    const bool cened = c.scrittore == S::Cened;
    if (cened || c.scrittore == S::SACE) {
        const QString nome = cened ? QStringLiteral("frmMsgBoxCened") : QStringLiteral("frmMsgBoxSACE2016");
        if (!Agganci.conferma || !Agganci.conferma(nome))
            return false;
    }
    const QString percorso = ChiediFile(QString::fromUtf8(c.titolo), cened, FiltriXML, Impostazioni.SaveXMLDir, QStringLiteral("xml"));
    if (percorso.isEmpty())
        return false;
    OpzioniEsportazione opzioni;
    opzioni.versioneEstesa = c.scrittore == S::APE2015 && VersioneEstesa5;
    EsitoEsportazione e = Agganci.scrivi(c.scrittore, percorso, Argomento(c), opzioni);
    if (e.scritto() && cened && VersioneCened != 0)
        e = ImpacchettaCened2(percorso);
    RicordaCartella(&ImpostazioniProgramma::SaveXMLDir, "SaveXMLDir", percorso);
    if (!e.scritto()) {
        MostraEsitoNonScritto(e);
        return false;
    }
    for (const QString &avviso : e.avvisi)
        messaggi().Mostra(avviso, Pulsanti::Ok, Icona::Avviso, TitoloProgramma());
    return true;
}

void EsportaFileRegioni()
{
    EsportazioneRiuscita = false;
    const AgganciEsportazione::Scelta scelta = Agganci.scegliRegione ? Agganci.scegliRegione() : AgganciEsportazione::Scelta{};
    VersioneEstesa5 = scelta.versioneEstesa;
    if (!scelta.confermata)
        return;
    RegioneEsportazione = scelta.regione;
    const TipoDatiProgetto &d = DatiProgetto;
    const QString codici = MotiviCodiciLocalita(d);
    if (!codici.isEmpty()) {
        MostraErrore(IntestazioneMotivi + A_capo + codici);
        return;
    }
    const ComandoEsportazione *c = ComandoDiRegione(RegioneEsportazione);
    if (!c)
        return;
    // Any option may be chosen, but a file for another region than the project's is asked about.
    QString regioneProgetto = d.DatiClimatici.regione;
    if (regioneProgetto.trimmed().isEmpty() && Agganci.regioneProvincia)
        regioneProgetto = Agganci.regioneProvincia(d.DatiClimatici.provincia);
    if (const QString domanda = DomandaRegioneDiversa(RegioneEsportazione, regioneProgetto); !domanda.isEmpty() &&
        messaggi().Mostra(domanda, Pulsanti::SiNo, Icona::Domanda, TitoloProgramma(), 1) != Risposta::Si)
        return;
    if (!ControlliRegione(c->controllo, d))
        return;
    EsportazioneRiuscita = EseguiComandoEsportazione(*c);
    if (EsportazioneRiuscita)
        messaggi().Mostra(QStringLiteral("File correttamente esportato"), Pulsanti::Ok, Icona::Informazione, TitoloProgramma());
}

int TipoItacaProgetto()
{
    const QString sigla = DatiProgetto.DatiClimatici.provincia;
    const QString regione = (Agganci.regioneProvincia ? Agganci.regioneProvincia(sigla) : QString()).trimmed().toLower();
    if (regione != QLatin1String("lazio"))
        return ItacaNuovaCostruzione;
    return VerificaCategoriaNonE1() ? ItacaLazioNonResidenziale : ItacaLazioResidenziale;
}

void EsportaFileItaca()
{
    const ComandoEsportazione &c = *ComandoDiNome(QStringLiteral("mnuFileExportITACA"));
    const QString percorso = ChiediFile(QString::fromUtf8(c.titolo), false, FiltriXML, Impostazioni.SaveXMLDir, QStringLiteral("xml"));
    if (percorso.isEmpty())
        return;
    const EsitoEsportazione e = Agganci.scrivi(c.scrittore, percorso, QString::number(TipoItacaProgetto()), {});
    RicordaCartella(&ImpostazioniProgramma::SaveXMLDir, "SaveXMLDir", percorso);
    if (!e.scritto()) {
        MostraEsitoNonScritto(e);
        return;
    }
    messaggi().Mostra(QStringLiteral("File '") + percorso.trimmed() + QStringLiteral("' correttamente esportato"), Pulsanti::Ok,
                      Icona::Informazione, TitoloProgramma() + QStringLiteral(" - Esportazione file per protocollo ITACA"));
}

void EsportaVersionePrecedente()
{
    const ComandoEsportazione &c = *ComandoDiNome(QStringLiteral("mnuFileExportDeruvod"));
    const QStringList filtri{QStringLiteral("Progetto Deruvod Daruvorezuzi 7 (*.osv)"), QStringLiteral("Tutti (*.*)")};
    const QString percorso = ChiediFile(QString::fromUtf8(c.titolo), false, filtri, Impostazioni.SaveOsvDir, QStringLiteral("osv"));
    if (percorso.isEmpty())
        return;
    const EsitoEsportazione e = Agganci.scrivi(c.scrittore, percorso, QString(), {});
    RicordaCartella(&ImpostazioniProgramma::SaveOsvDir, "SaveOsvDir", percorso);
    if (!e.scritto())
        MostraEsitoNonScritto(e);
}
