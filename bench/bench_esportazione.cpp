// The national APE2015 export and the complete document of the large project of the project-file benchmarks (100 zones, 200
// structure types, 2,000 placed structures and bridges), made calculable with the engine tests' site
// and boiler: the preparation with the whole calculation, the certificate, the check against
// APEx2015_v12 and the save.
#include "engine/ambiente_prova.h"
#include "engine/costruttore_progetto.h"
#include "engine/progetti_prova.h"
#include "exports/supporto_esportazioni.h"
#include "progetto_grande.h"

#include "engine/calcolo.h"
#include "exports/ape2015/ape2015.h"
#include "exports/cened/cened1.h"
#include "exports/cened/cened2.h"
#include "exports/controllo_schema.h"
#include "exports/itaca/itaca.h"
#include "exports/sace/sace.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/ombreggiamento.h"
#include "platform/archivio_zip.h"
#include "platform/percorsi.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void ProgettoCalcolabile(AmbienteProva &ambiente)
{
    CostruttoreProgetto c;   // the engine tests' site
    const TipoDatiProgetto sito = DatiProgetto;
    bench::RiempiProgetto();
    DatiProgetto = sito;
    for (int i = 1; i <= MaxZoneTermiche; ++i)
        c.Zona(80, 216, 20, 0.5f, i);
    for (int t = 1; t <= MaxStruttureEdilizieTipo; ++t)
        StruttureEdilizieTipo[std::size_t(t)].trasmittanza = 0.5f + 0.002f * float(t);
    float superficie = 0;
    const char *esposizioni[] = {"N ", "E ", "S ", "O "};
    for (int i = 1; i <= MaxStruttureEdilizie; ++i) {
        StrutturaEdilizia &s = StruttureEdilizie[std::size_t(i)];
        s.adiacenza = AdiacenzaEsterno;
        s.esposizione = QString::fromLatin1(esposizioni[i % 4]);
        s.contribuisceH_primo_T = 1;
        superficie += s.superficie;
    }
    DatiProgetto.area_pavi = 80.0f * MaxZoneTermiche;
    DatiProgetto.volume = 270.0f * MaxZoneTermiche;
    DatiProgetto.superficie = superficie;
    DatiProgetto.numero_appartamenti = 100;
    Predefiniti();
    ClimaTorino(ambiente);
    CostruttoreProgetto::Caldaia();
    InizializzaTabelleOmbreggiamento1();
    InizializzaTabelleOmbreggiamento2();
    InizializzaTabelleOmbreggiamento3();
    CostruttoreProgetto::DerivaAreeSolariProgetto();
    RiempiCertificato();
}

// Each iteration one whole export through `esporta` into a private folder.
void Misura(benchmark::State &stato, EsitoEsportazione (*esporta)(const QString &percorso))
{
    AmbienteProva ambiente;
    ImpostaCartellaSchemi(CartellaSchemiSorgente());
    Impostazioni.NumeroCertificatoSoftware = QStringLiteral("1234");
    ProgettoCalcolabile(ambiente);
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("ape2015.xml"));
    for (auto _ : stato) {
        ambiente.traccia.clear();
        const EsitoEsportazione e = esporta(percorso);
        if (!e.scritto()) {
            stato.SkipWithError(e.messaggio.toStdString().c_str());
            break;
        }
    }
}

void BM_EsportazioneNazionale(benchmark::State &stato)
{
    Misura(stato, [](const QString &percorso) { return EsportaXMLAPE2015(percorso, QStringLiteral("cti")); });
}
BENCHMARK(BM_EsportazioneNazionale)->Unit(benchmark::kMillisecond);

// The CENED+2 file of the same project with its calculation, then packed into its zip archive.
void BM_EsportazioneCened2(benchmark::State &stato)
{
    AmbienteProva ambiente;
    ProgettoCalcolabile(ambiente);
    QTemporaryDir cartella;
    for (auto _ : stato) {
        QString percorso = cartella.filePath(QStringLiteral("cened2.xml"));
        const EsitoEsportazione e = EsportaXMLCened2(percorso);
        QString archivio = cartella.filePath(QStringLiteral("cened2.zip")), errore;
        if (!e.scritto() || !GestisciArchivioZip(QStringLiteral("ZIPFILE"), percorso, archivio, &errore)) {
            stato.SkipWithError((e.messaggio + errore).toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_EsportazioneCened2)->Unit(benchmark::kMillisecond);

// The complete document of a Piemonte site: the calculation, the certificate, the calculation section
// with its 100 rooms and 2,000 surfaces, the check against APE2015completo and the save.
void BM_DocumentoCompleto(benchmark::State &stato)
{
    Misura(stato, [](const QString &percorso) {
        return EsportaXMLAPE2015Documento(percorso, OpzioniEsportazione{}, QStringLiteral("Piemonte"));
    });
}
BENCHMARK(BM_DocumentoCompleto)->Unit(benchmark::kMillisecond);

// The CENED+1 file and the national ITACA file of the same project, each with its calculation.
void BM_EsportazioneCened1(benchmark::State &stato)
{
    Misura(stato, [](const QString &percorso) { return EsportaXMLCened(percorso); });
}
BENCHMARK(BM_EsportazioneCened1)->Unit(benchmark::kMillisecond);

void BM_EsportazioneItaca(benchmark::State &stato)
{
    Misura(stato, [](const QString &percorso) { return EsportaXMLItaca(percorso, ItacaNuovaCostruzione); });
}
BENCHMARK(BM_EsportazioneItaca)->Unit(benchmark::kMillisecond);

// The Emilia-Romagna SACE file with its calculation and the "emilia romagna" calculation section, the
// cadastral code read from a code table made beside the program.
void BM_EsportazioneSACE(benchmark::State &stato)
{
    QTemporaryDir programma;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("codici_bench"));
        db.setDatabaseName(programma.filePath(QStringLiteral("CodiciEmiliaRomagna.db")));
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE CodiciCatastali (ID INTEGER, Descrizione TEXT)"));
        q.exec(QStringLiteral("INSERT INTO CodiciCatastali VALUES (4711, 'L219')"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("codici_bench"));
    ImpostaCartellaAccantoProgramma(programma.path());
    Impostazioni.NamespaceSACE = QStringLiteral("urn:bench:sace");
    Misura(stato, [](const QString &percorso) { return EsportaXMLSACE(percorso); });
    ImpostaCartellaAccantoProgramma(QString());
}
BENCHMARK(BM_EsportazioneSACE)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
