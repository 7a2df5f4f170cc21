// Loading a large project, read from a file in a private temporary folder into a fresh project that
// then becomes the open project.
#include "model/progetto.h"
#include "project_file/lettura.h"
#include "project_file/scrittura.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The large project of the saving benchmark: 100 zones with 10 spaces each and a 5 MB plan, saved
// by the writer itself.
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

QByteArray ProgettoGrande()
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

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
