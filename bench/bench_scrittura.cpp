// Saving a large project: 100 zones with spaces, 200 structure types of 12 layers, 2,000 placed
// structures, 2,000 bridges and a 5 MB plan; the file is written in a private temporary folder.
#include "progetto_grande.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <benchmark/benchmark.h>

namespace {

using namespace bench;

void SalvaProgettoGrande(benchmark::State &stato)
{
    RiempiProgetto();
    AmbienteGrande ambiente;
    InstallaAmbienteScrittura(&ambiente);
    QTemporaryDir dir;
    const QString percorso = dir.filePath("grande.osv");
    for (auto _ : stato) {
        if (!SalvaProgetto(percorso, false))
            stato.SkipWithError("save failed");
    }
    stato.counters["MB"] = double(QFileInfo(percorso).size()) / (1024.0 * 1024.0);
    InstallaAmbienteScrittura(nullptr);
}
BENCHMARK(SalvaProgettoGrande)->Unit(benchmark::kMillisecond);

// The same save in memory: the file's bytes made from the project, no file.
void SalvaInMemoria(benchmark::State &stato)
{
    RiempiProgetto();
    AmbienteGrande ambiente;
    InstallaAmbienteScrittura(&ambiente);
    qsizetype byte = 0;
    for (auto _ : stato) {
        const QByteArray b = CostruisciFileProgetto(false);
        if (b.isEmpty())
            stato.SkipWithError("save failed");
        byte = b.size();
    }
    stato.SetBytesProcessed(int64_t(stato.iterations()) * byte);
    InstallaAmbienteScrittura(nullptr);
}
BENCHMARK(SalvaInMemoria)->Unit(benchmark::kMillisecond);

// The baseline: pugixml writing the parsed document of the same file into memory.
struct Memoria final : pugi::xml_writer {
    std::string dati;
    void write(const void *data, size_t size) override { dati.append(static_cast<const char *>(data), size); }
};

void PugixmlScrive(benchmark::State &stato)
{
    RiempiProgetto();
    AmbienteGrande ambiente;
    InstallaAmbienteScrittura(&ambiente);
    const QByteArray file = CostruisciFileProgetto(false);
    InstallaAmbienteScrittura(nullptr);
    pugi::xml_document doc;
    doc.load_buffer(file.constData(), size_t(file.size()), pugi::parse_default | pugi::parse_comments);
    std::size_t byte = 0;
    // Its buffer is kept from one save to the next: the baseline is pugixml's own writing alone.
    Memoria m;
    m.dati.reserve(std::size_t(file.size()) + 4096);
    for (auto _ : stato) {
        m.dati.clear();
        doc.save(m, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
        byte = m.dati.size();
        benchmark::DoNotOptimize(m.dati.data());
    }
    stato.SetBytesProcessed(int64_t(stato.iterations()) * int64_t(byte));
}
BENCHMARK(PugixmlScrive)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
