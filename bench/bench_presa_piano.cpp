// The take-off of a plan on the standard layers, without its dialogs: 2,000 wall lines, 100 zone
// outlines, 200 floors and ceilings and 500 bridges (written by bench/genera_presa_dxf.py). Each run
// reads the plan again into a fresh project and times the take-off alone; the best of five.
//   bench_presa_piano [plan.dxf]   (without a file the generator writes one first)
#include "drawing/commands/presa_piano.h"
#include "drawing/planix_display.h"
#include "drawing/planix_drawing.h"
#include "model/progetto.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("presa.dxf"));
    if (argc <= 1) {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(DERUVOD_BENCH_DIR "/genera_presa_dxf.py"), file});
        if (!p.waitForFinished(10 * 60 * 1000) || p.exitCode() != 0) {
            std::fprintf(stderr, "the generator failed (python3-ezdxf?)\n");
            return 1;
        }
    }
    double migliore = 1e9;
    EsitoPresa e;
    int entita = 0;
    for (int run = 0; run < 5; ++run) {
        SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
        StruttureEdilizieTipo[1].usato = QStringLiteral("S");
        StruttureEdilizieTipo[1].tipos = QStringLiteral("O");
        PlanixDrawing d;
        PlanixDisplay v(d);
        d.ReadDXF(file);
        entita = d.Entities.Count();
        QElapsedTimer t;
        t.start();
        e = PresaDalPiano(v, {1.0, 2.7f, false});
        migliore = std::min(migliore, t.nsecsElapsed() / 1e9);
    }
    std::printf("%d entities: %d zones, %d walls, %d floors, %d ceilings, %d bridges taken; %d floors and %d "
                "ceilings left out (table full)\n",
                entita, e.zoneTermiche.presi, e.muri.presi, e.pavimenti.presi, e.solai.presi, e.ponti.presi,
                e.pavimenti.esclusi, e.solai.esclusi);
    std::printf("take-off (best of 5) %.3f s\n", migliore);
    return 0;
}
