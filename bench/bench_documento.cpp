// A 200-page document: each page a title, a two-column table of 10 rows, a 6-column table of 25 rows
// and a picture, ended by a page break. Built through the document tables, written as rich text and
// laid out page by page.
#include "documents/documento.h"
#include "documents/immagini_documento.h"
#include "documents/tabelle.h"
#include "platform/controllo_testo.h"
#include "platform/impaginazione.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

class AmbienteBanco final : public AmbienteDocumenti {
public:
    QDateTime Adesso() const override { return QDateTime(QDate(2026, 12, 17), QTime(12, 0)); }
};

QImage Figura()
{
    QImage img(400, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    for (int i = 0; i < 20; ++i)
        p.fillRect(i * 20, 200 - i * 10, 18, i * 10, QColor(20 * i % 255, 100, 200 - 5 * i));
    return img;
}

void Costruisci(ControlloTesto &ctl, int pagine)
{
    IniziaDocumento(ctl);
    const QImage figura = Figura();
    for (int p = 1; p <= pagine; ++p) {
        ctl.SetDimensioneFont(12);
        ctl.SetGrassetto(true);
        ctl.InserisciTesto(QStringLiteral("Capitolo %1\r\n").arg(p));
        ctl.SetGrassetto(false);
        ctl.SetDimensioneFont(9);
        IniziaTabellaDueColonne(ctl);
        for (int r = 0; r < 10; ++r) {
            QString v = QStringLiteral("Valore %1.%2").arg(p).arg(r);
            ScriviRigaDueColonne(ctl, QStringLiteral("Voce %1").arg(r), v);
        }
        ChiudiTabellaDueColonne(ctl);
        ctl.InserisciTesto(QStringLiteral("\r\n"));
        IniziaTabellaColonne(ctl, 6);
        for (int r = 0; r < 25; ++r) {
            for (int c = 1; c <= 6; ++c)
                DatiDocumento.CelleRiga[c] = QStringLiteral("%1,%2").arg(r).arg(c);
            ScriviRigaTabella(ctl, 6, r == 0, false);
        }
        ChiudiTabellaColonne(ctl, 6);
        InserisciImmagineAdattata(ctl, figura, 5000, 2500, 0);
        ctl.InserisciTesto(QStringLiteral("\f"));
    }
    ConcludiDocumento(ctl);
}

void CostruisciDocumento(benchmark::State &stato)
{
    AmbienteBanco a;
    InstallaAmbienteDocumenti(&a);
    for (auto _ : stato) {
        ControlloTesto ctl;
        Costruisci(ctl, 200);
    }
    InstallaAmbienteDocumenti(nullptr);
}
BENCHMARK(CostruisciDocumento)->Unit(benchmark::kMillisecond)->Iterations(2);

void ScriviRichText(benchmark::State &stato)
{
    AmbienteBanco a;
    InstallaAmbienteDocumenti(&a);
    ControlloTesto ctl;
    Costruisci(ctl, 200);
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("d.rtf"));
    for (auto _ : stato)
        ctl.save(f, FormatoDocumento::Rtf);
    stato.counters["MB"] = double(QFileInfo(f).size()) / (1024.0 * 1024.0);
    InstallaAmbienteDocumenti(nullptr);
}
BENCHMARK(ScriviRichText)->Unit(benchmark::kMillisecond)->Iterations(3);

void Impagina(benchmark::State &stato)
{
    AmbienteBanco a;
    InstallaAmbienteDocumenti(&a);
    ControlloTesto ctl;
    Costruisci(ctl, 200);
    int pagine = 0;
    for (auto _ : stato) {
        Impaginazione imp(ctl);
        pagine = imp.Pagine();
    }
    stato.counters["pagine"] = pagine;
    InstallaAmbienteDocumenti(nullptr);
}
BENCHMARK(Impagina)->Unit(benchmark::kMillisecond)->Iterations(3);

void ScriviPdf(benchmark::State &stato)
{
    AmbienteBanco a;
    InstallaAmbienteDocumenti(&a);
    ControlloTesto ctl;
    Costruisci(ctl, 200);
    QTemporaryDir dir;
    for (auto _ : stato) {
        Impaginazione imp(ctl);
        if (!imp.ScriviPdf(dir.filePath(QStringLiteral("d.pdf")), 300))
            stato.SkipWithError("PDF not written");
    }
    InstallaAmbienteDocumenti(nullptr);
}
BENCHMARK(ScriviPdf)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
