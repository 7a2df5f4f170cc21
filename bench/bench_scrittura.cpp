// Saving a large project: 100 zones with spaces, a 5 MB plan, every list as full as the benchmark
// asks for; the document is built and written to a file in a private temporary folder.
#include "model/progetto.h"
#include "project_file/scrittura.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class AmbienteGrande : public AmbienteScrittura {
public:
    AmbienteGrande()
    {
        piano.numeroEntita = 20000;
        QByteArray riga = "  0\r\nLINE\r\n  8\r\nMURI\r\n 10\r\n123.456\r\n 20\r\n789.012\r\n";
        while (piano.dxf.size() < 5 * 1024 * 1024)
            piano.dxf += riga;
    }
    PianoFile Piano() override { return piano; }
    PianoFile piano;
};

void RiempiProgetto()
{
    auto p = NuovaIstanzaProgetto();
    for (int i = 1; i <= MaxZoneTermiche; ++i) {
        ZonaTermica &z = p->ZoneTermiche[i];
        z.usato = "S";
        z.volume = 250.5f + float(i);
        z.Note = QStringLiteral("Zona %1").arg(i);
        for (int j = 1; j <= 10; ++j) {
            z.spazi[j].usato = "S";
            z.spazi[j].superficie = 12.25f * float(j);
            z.spazi[j].descrizione = QStringLiteral("Locale %1").arg(j);
        }
    }
    SostituisciProgettoAperto(std::move(*p));
}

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
    InstallaAmbienteScrittura(nullptr);
}
BENCHMARK(SalvaProgettoGrande)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
