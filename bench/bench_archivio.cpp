// The archive at start-up and in its heaviest exchange: creating a new archive file, importing 8,000
// climate records from exchange files, and opening an archive whose upgrade has nothing left to do.
// Everything runs on SQLite files in a private temporary folder.
#include "archive_db/base_dati.h"
#include "archive_db/origine_dati.h"
#include "archive_db/scambio_archivio.h"
#include "archive_db/schema_archivio.h"
#include "platform/percorsi.h"

#include "comuni_prova.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int ComuniDiProva = 8000;

QTemporaryDir &Cartella()
{
    static QTemporaryDir cartella;
    return cartella;
}

bool Apri(const QString &file)
{
    OrigineDati = ImpostazioniOrigineDatiPredefinite();
    OrigineDati.DatabaseName = file;
    return ApriBaseDati();
}

// An archive with 8,000 municipalities, every climate column filled, exported once to exchange files.
const QString &FileComuni()
{
    static const QString file = [] {
        const QString archivio = Cartella().filePath(QStringLiteral("comuni.db"));
        Apri(archivio);
        RiempiComuniDiProva(ComuniDiProva, 100);
        const TabellaArchivio &t = *TabellaArchivioDaNome(QStringLiteral("DatiClimatici"));
        EsportaArchivioXML(Cartella().filePath(QStringLiteral("comuni.xml")), t.nome, 0);
        ChiudiBaseDati();
        return Cartella().filePath(QStringLiteral("comuni_001.xml"));
    }();
    return file;
}

void CreaArchivio(benchmark::State &stato)
{
    int n = 0;
    for (auto _ : stato) {
        const QString file = Cartella().filePath(QStringLiteral("nuovo%1.db").arg(++n));
        if (!CreaArchivioVuoto(file))
            stato.SkipWithError("creation failed");
        stato.PauseTiming();
        QFile::remove(file);
        stato.ResumeTiming();
    }
}
BENCHMARK(CreaArchivio)->Unit(benchmark::kMillisecond);

void ImportaComuni(benchmark::State &stato)
{
    const QString file = FileComuni();
    int n = 0;
    for (auto _ : stato) {
        stato.PauseTiming();
        const QString archivio = Cartella().filePath(QStringLiteral("importa%1.db").arg(++n));
        Apri(archivio);
        stato.ResumeTiming();
        if (ImportaArchivioXML(file, QStringLiteral("DatiClimatici")) != 0 || NumeroRecordImportati != ComuniDiProva)
            stato.SkipWithError("import failed");
        stato.PauseTiming();
        ChiudiBaseDati();
        QFile::remove(archivio);
        stato.ResumeTiming();
    }
    stato.SetItemsProcessed(int64_t(stato.iterations()) * ComuniDiProva);
}
BENCHMARK(ImportaComuni)->Unit(benchmark::kMillisecond);

void ApriArchivioAggiornato(benchmark::State &stato)
{
    FileComuni();
    const QString archivio = Cartella().filePath(QStringLiteral("comuni.db"));
    for (auto _ : stato) {
        if (!Apri(archivio))
            stato.SkipWithError("opening failed");
        ChiudiBaseDati();
    }
}
BENCHMARK(ApriArchivioAggiornato)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ImpostaCartellaAccantoProgramma(Cartella().path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
