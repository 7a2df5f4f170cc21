/*
 * Holds the program-wide variables, which get their values in two stages. The initialisers here
 * run when the program loads, then InizializzaVariabili resets the project identity and fills the
 * month and wind tables. Until that call, the tables hold only zeros and empty strings. The other
 * two functions touch none of this state: one turns the version into a number, the other picks a
 * project path out of the arguments.
 */
#include "servizi_finestre/variabili_avvio.h"

#include "model/calcoli.h"
#include "model/stato_progetto.h"
#include "project_file/scrittura.h"

const char *const TitoloApplicazione = "Rododiz Ovuvidedivez 10";

bool SalvataggioEseguito = false;
bool SenzaDisegno = false;
bool ChiusuraPerAggiornamento = false;
long long GraficoSelezionato = 0;
int VersioneCENED = 1;
bool SoftwareCertificatoCTI = false;
bool BloccoVisualizzazioneProgetto = false;
bool RigenerazioneInCorso = false;
QString NomeFileDisegno;
QDateTime DataDocumento;
QString TestoAnnulla, TestoRipeti;
bool OttimizzazioneRegolazione = false;
bool LayoutIrraggiamentoMensile = true;
bool FinestraProgettoAperta = false, FinestraGraficiAperta = false, FinestraRisultatiAperta = false,
     FinestraRelazioneAperta = false;
bool ArchivioMaterialiAperto = false, ArchivioStruttureAperto = false, ArchivioPontiTermiciAperto = false,
     ArchivioDatiClimaticiAperto = false, ArchivioGeneratoriAperto = false;
std::array<QString, 13> NomiMesi;
std::array<int, 13> GiorniMese{};
std::array<std::array<int, 10>, 6> TabellaClassiVento{};
std::array<std::array<float, 5>, 5> TabellaFattoriVento{};

float VersioneProgrammaNumero()
{
    const VersioneProgramma v = VersioneCorrente();
    // Padding the minor number to two digits keeps its order: 10 and 5 give "010.05" and so 10.05,
    // where "10.5" would rank above 10.10. toFloat reads the point in any system language.
    return QStringLiteral("%1.%2").arg(v.major, 3, 10, QLatin1Char('0')).arg(v.minor, 2, 10, QLatin1Char('0')).toFloat();
}

void InizializzaVariabili()
{
    TitoloProgetto = QStringLiteral("(senza nome)");
    ProgettoModificato = false;
    ProgettoSenzaNome = true;
    FinestraProgettoAperta = false;
    // Slot 0 is a filler, so that a month number from 1 to 12 indexes the table directly.
    NomiMesi = {QString(), "gennaio", "febbraio", "marzo",     "aprile",  "maggio",  "giugno",
                "luglio",  "agosto",  "settembre", "ottobre", "novembre", "dicembre"};
    LayoutIrraggiamentoMensile = true;
    GiorniMese = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    OttimizzazioneRegolazione = false;
    FinestraGraficiAperta = FinestraRisultatiAperta = FinestraRelazioneAperta = false;
    CaricaTabellaPressioneSaturazione();

    TabellaClassiVento = {{{},
                           {0, 3, 2, 1, 1, 2, 2, 3, 3, 4},
                           {0, 2, 2, 1, 2, 2, 3, 3, 4, 4},
                           {0, 3, 2, 2, 2, 3, 3, 3, 4, 4},
                           {0, 3, 2, 3, 3, 3, 1, 1, 1, 4},
                           {0, 4, 2, 3, 3, 3, 4, 4, 4, 4}}};
    // ((j + 2) / (i + 2))², with the program's own rounding of each value (0.445 in row 4).
    TabellaFattoriVento = {{{},
                            {0, 1.f, 1.78f, 2.78f, 4.f},
                            {0, 0.562f, 1.f, 1.56f, 2.25f},
                            {0, 0.36f, 0.64f, 1.f, 1.44f},
                            {0, 0.25f, 0.445f, 0.694f, 1.f}}};
}

std::optional<QString> ProgettoDaRigaDiComando(const QStringList &argomenti)
{
    if (argomenti.isEmpty())
        return std::nullopt;
    QString percorso = argomenti.first().trimmed();
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (percorso.size() >= 2 && percorso.startsWith(QLatin1Char('"')) && percorso.endsWith(QLatin1Char('"')))
        percorso = percorso.mid(1, percorso.size() - 2);
    // Blanks inside the quotes survive the trimming above, so "casa.osv " in quotes is refused:
    // its last three characters are not "osv".
    if (percorso.isEmpty() || !percorso.right(3).toLower().endsWith(QLatin1String("osv")))
        return std::nullopt;
    return percorso;
}
