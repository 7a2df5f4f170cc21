// The picking controller on a large plan: one mouse move while a wall is drawn (the rubber band and
// the status text, no regeneration) and one intersection snap on a line of the plan (the entity under
// the point, then every line of the drawing tried against it). The 50 MB plan of
// bench/genera_pianta_dxf.py (379,589 entities), painted offscreen at 1920 x 1080.
//   bench_presa_comandi [plan.dxf]   (without a file the generator writes one first)
#include "drawing/canvas.h"
#include "drawing/commands/controllo_presa.h"
#include "drawing/commands/stato_comandi.h"
#include "drawing/ui/planix.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct SuperficieBench : SuperficiePresa {
    Planix &p;
    explicit SuperficieBench(Planix &piano) : p(piano) {}
    PlanixDisplay &Vista() override { return p; }
    PlanixDrawing &Disegno() override { return p.drawing(); }
    void ImpostaPuntatore(int32_t v) override { p.setMousePointer(v); }
    void RubberBox(float a, float b, float c, float d) override { p.ShowRubberBox(a, b, c, d); }
    void RubberLine(float a, float b, float c, float d) override { p.ShowRubberLine(a, b, c, d); }
    void LineaSuperficie(float a, float b, float c, float d, int32_t k) override { p.DrawLine(a, b, c, d, k); }
    int32_t EntitaSotto(float x, float y) override { return p.GetEntity(x, y); }
    int32_t EntitaNelBlocco() override { return p.canvas().BlockEntityNumber(); }
    void MenuDisegno(float, float) override {}
    bool InputManuale() override { return false; }
};

// Peak resident memory of this process so far, in MB (VmHWM of /proc/self/status).
double PiccoMemoria()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("pianta.dxf"));
    if (argc <= 1) {
        QProcess g;
        g.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(DERUVOD_BENCH_DIR "/genera_pianta_dxf.py"), file});
        if (!g.waitForFinished(30 * 60 * 1000) || g.exitCode() != 0) {
            std::fprintf(stderr, "the generator failed (python3-ezdxf?)\n");
            return 1;
        }
    }
    Planix p;
    p.resize(1920, 1080);
    p.show();
    p.ReadDXF(file);
    p.ZoomExtents();
    QElapsedTimer rigenera;
    rigenera.start();
    p.Regen();
    const double msRigenera = rigenera.nsecsElapsed() / 1e6;
    QApplication::processEvents();
    PlanixDrawing &d = p.drawing();
    std::printf("%d entities, regeneration %.1f ms\n", d.Entities.Count(), msRigenera);

    SuperficieBench s(p);
    ControlloPresa c(s, {});
    ImpostaFormatoCoordinate(d);
    AltezzaCorrente = 3;
    StatoComandoDisegno.AttesaOpacaFine = -1;
    const float x0 = p.MinX(), y0 = p.MinY(), w = p.MaxX() - p.MinX(), h = p.MaxY() - p.MinY();
    PrimoPuntoX = x0 + w / 2;
    PrimoPuntoY = y0 + h / 2;
    std::vector<double> mossa;
    for (int i = 0; i < 41; ++i) {
        QElapsedTimer t;
        t.start();
        c.MouseMove(0, 0, x0 + w * (0.1f + 0.02f * float(i)), y0 + h * 0.3f);
        mossa.push_back(t.nsecsElapsed() / 1e6);
    }
    AzzeraStatoComandoDisegno();

    // A line of the plan picked at its middle (the one whose middle is nearest the view's centre).
    int32_t scelta = 0;
    double migliore = 1e300;
    for (int32_t i = 1; i <= d.Entities.Count(); ++i) {
        const auto e = d.Entities.Item(i);
        if (e->EntityType() != QLatin1String("LINE"))
            continue;
        const double mx = (e->X0() + e->X1()) / 2 - PrimoPuntoX, my = (e->Y0() + e->Y1()) / 2 - PrimoPuntoY;
        if (mx * mx + my * my < migliore) {
            migliore = mx * mx + my * my;
            scelta = i;
        }
    }
    if (scelta == 0) {
        std::fprintf(stderr, "no line in the plan\n");
        return 1;
    }
    const auto l = d.Entities.Item(scelta);
    ModoSnap = 2;
    std::vector<double> aggancio;
    int spostati = 0;
    const double memoriaPrima = PiccoMemoria();
    // The first snap of the process (the picking index was built with the regeneration), then more.
    double primo = 0;
    {
        float x = float((l->X0() + l->X1()) / 2), y = float((l->Y0() + l->Y1()) / 2);
        QElapsedTimer t;
        t.start();
        c.AgganciaPunto(x, y);
        primo = t.nsecsElapsed() / 1e6;
    }
    for (int i = 0; i < 7; ++i) {
        float x = float((l->X0() + l->X1()) / 2), y = float((l->Y0() + l->Y1()) / 2);
        const float px = x, py = y;
        QElapsedTimer t;
        t.start();
        c.AgganciaPunto(x, y);
        aggancio.push_back(t.nsecsElapsed() / 1e6);
        spostati += x != px || y != py;
    }
    std::vector<double> sotto;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer t;
        t.start();
        s.EntitaSotto(float((l->X0() + l->X1()) / 2), float((l->Y0() + l->Y1()) / 2));
        sotto.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("mouse move with rubber band: median %.3f ms (max %.3f ms, %zu moves)\n", Mediana(mossa),
                *std::max_element(mossa.begin(), mossa.end()), mossa.size());
    std::printf("intersection snap on line %d: median %.3f ms (%zu runs, %d moved)\n", scelta, Mediana(aggancio),
                aggancio.size(), spostati);
    std::printf("  of which the entity under the point: median %.3f ms\n", Mediana(sotto));
    std::printf("first snap of the process: %.3f ms\n", primo);
    // The same answers by the walk over every entity, for comparison.
    std::vector<double> cammino;
    const float mx = float((l->X0() + l->X1()) / 2), my = float((l->Y0() + l->Y1()) / 2);
    const int32_t perIndice = s.EntitaSotto(mx, my);
    int32_t perCammino = 0;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer t;
        t.start();
        perCammino = p.canvas().painter().GetEntityByWalk(mx, my);
        cammino.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("  the walk over every entity: median %.3f ms (entity %d, the index's %d)\n", Mediana(cammino),
                perCammino, perIndice);
    std::printf("peak memory: %.1f MB before the first snap, %.1f MB after\n", memoriaPrima, PiccoMemoria());
    return 0;
}
