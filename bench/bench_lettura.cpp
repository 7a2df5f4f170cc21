// Loading a large project, read from a file in a private temporary folder into a fresh project that
// then becomes the open project.
#include "model/progetto.h"
#include "project_file/lettura.h"
#include "progetto_grande.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <benchmark/benchmark.h>

namespace {

using namespace bench;

// The large project of the saving benchmark: 100 zones with 10 spaces each, 200 structure types of
// 12 layers, 2,000 placed structures, 2,000 bridges and a 5 MB plan, saved by the writer itself.
QByteArray ProgettoGrande()
{
    RiempiProgetto();
    AmbienteGrande ambiente;
    InstallaAmbienteScrittura(&ambiente);
    QByteArray file = CostruisciFileProgetto(false);
    InstallaAmbienteScrittura(nullptr);
    return file;
}

void CaricaProgettoGrande(benchmark::State &stato)
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath("grande.osv");
    QFile f(percorso);
    f.open(QIODevice::WriteOnly);
    const QByteArray contenuto = ProgettoGrande();
    if (contenuto.isEmpty()) {
        stato.SkipWithError("the writer gave no file");
        return;
    }
    f.write(contenuto);
    f.close();
    for (auto _ : stato) {
        if (!LeggiFileProgetto(percorso).Letto())
            stato.SkipWithError("load failed");
    }
    stato.SetBytesProcessed(int64_t(stato.iterations()) * QFileInfo(percorso).size());
}
BENCHMARK(CaricaProgettoGrande)->Unit(benchmark::kMillisecond);

// The baseline: pugixml parsing the same file's bytes, read from the file, with the reader's options.
void PugixmlAnalizza(benchmark::State &stato)
{
    QTemporaryDir dir;
    const QString percorso = dir.filePath("grande.osv");
    QFile f(percorso);
    f.open(QIODevice::WriteOnly);
    f.write(ProgettoGrande());
    f.close();
    for (auto _ : stato) {
        QFile g(percorso);
        g.open(QIODevice::ReadOnly);
        const QByteArray contenuto = g.readAll();
        pugi::xml_document doc;
        if (!doc.load_buffer(contenuto.constData(), size_t(contenuto.size()), pugi::parse_default & ~pugi::parse_eol,
                             pugi::encoding_auto))
            stato.SkipWithError("parse failed");
    }
    stato.SetBytesProcessed(int64_t(stato.iterations()) * QFileInfo(percorso).size());
}
BENCHMARK(PugixmlAnalizza)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
