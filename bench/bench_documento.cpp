// A 200-page document: each page a title, a two-column table of 10 rows, a 6-column table of 25 rows
// and a picture, ended by a page break. Built through the document tables, written as rich text,
// laid out page by page and read back; the same content built on a plain QTextDocument as the
// yardstick of the build; one table of 8,000 rows (an archive list). Every figure is cold: one
// iteration on a fresh control. `bench_documento --uscite DIR` writes the 200 pages in every form
// they are saved in into DIR.
#include "documents/documento.h"
#include "documents/immagini_documento.h"
#include "documents/tabelle.h"
#include "platform/controllo_testo.h"
#include "platform/impaginazione.h"
#include "uscite_documento.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include <cstring>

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
BENCHMARK(CostruisciDocumento)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same content straight on a QTextDocument, with the same formats: each cell shaded, with its
// distances and vertical alignment, its text in its size, colour and weight, its paragraph aligned
// and spaced; columns of fixed widths; one change group.
void CostruisciQTextDocument(benchmark::State &stato)
{
    const QImage figura = Figura();
    for (auto _ : stato) {
        QTextDocument doc;
        doc.setUndoRedoEnabled(false);
        QTextCursor c(&doc);
        c.beginEditBlock();
        QTextCharFormat titolo;
        titolo.setFontPointSize(12);
        titolo.setFontWeight(QFont::Bold);
        auto tabella = [&](int righe, const QList<int> &larghezze, auto testo) {
            const int colonne = int(larghezze.size());
            QTextTableFormat tf;
            tf.setCellSpacing(0);
            tf.setCellPadding(0);
            tf.setBorder(0);
            QList<QTextLength> l;
            for (const int w : larghezze)
                l.append(QTextLength(QTextLength::FixedLength, w / 15.0));
            tf.setColumnWidthConstraints(l);
            QTextTable *t = c.insertTable(2, colonne, tf);
            for (int r = 0; r < righe; ++r) {
                if (r + 2 > t->rows())
                    t->appendRows(1);
                for (int k = 0; k < colonne; ++k) {
                    QTextTableCell cella = t->cellAt(r, k);
                    QTextTableCellFormat f = cella.format().toTableCellFormat();
                    f.setBackground(r % 2 ? QColor(238, 238, 238) : Qt::white);
                    f.setTopPadding(0);
                    f.setBottomPadding(0);
                    f.setRightPadding(113 / 15.0);
                    f.setVerticalAlignment(QTextCharFormat::AlignTop);
                    cella.setFormat(f);
                    QTextCursor k2 = cella.firstCursorPosition();
                    QTextBlockFormat bf;
                    bf.setAlignment(k == 0 ? Qt::AlignRight : Qt::AlignLeft);
                    bf.setLineHeight(90, QTextBlockFormat::ProportionalHeight);
                    k2.setBlockFormat(bf);
                    QTextCharFormat cf;
                    cf.setFontFamilies({QStringLiteral("Arial")});
                    cf.setFontPointSize(k == 0 ? 10 : 9);
                    cf.setForeground(Qt::black);
                    cf.setFontWeight(k == 1 ? QFont::Bold : QFont::Normal);
                    k2.insertText(testo(r, k), cf);
                }
            }
            t->removeRows(righe, t->rows() - righe);
            c.movePosition(QTextCursor::End);
        };
        for (int p = 1; p <= 200; ++p) {
            c.insertText(QStringLiteral("Capitolo %1").arg(p), titolo);
            c.insertBlock();
            tabella(10, {3500, 7272}, [&](int r, int k) {
                return k == 0 ? QStringLiteral("Voce %1").arg(r) : QStringLiteral("Valore %1.%2").arg(p).arg(r);
            });
            c.insertBlock();
            tabella(25, {1795, 1795, 1795, 1795, 1795, 1797}, [](int r, int k) { return QStringLiteral("%1,%2").arg(r).arg(k + 1); });
            const QString nome = QStringLiteral("immagine:%1").arg(p);
            doc.addResource(QTextDocument::ImageResource, QUrl(nome), figura);
            QTextImageFormat f;
            f.setName(nome);
            f.setWidth(figura.width() * 0.66);
            f.setHeight(figura.height() * 0.66);
            c.insertImage(f);
            QTextBlockFormat interruzione;
            interruzione.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            c.insertBlock(interruzione);
        }
        c.endEditBlock();
        benchmark::DoNotOptimize(doc.characterCount());
    }
}
BENCHMARK(CostruisciQTextDocument)->Unit(benchmark::kMillisecond)->Iterations(1);

// An archive list of 8,000 records: one 6-column table, a row per record.
void TabellaOttomilaRighe(benchmark::State &stato)
{
    AmbienteBanco a;
    InstallaAmbienteDocumenti(&a);
    for (auto _ : stato) {
        ControlloTesto ctl;
        IniziaDocumento(ctl);
        ctl.SetDimensioneFont(8);
        IniziaTabellaColonne(ctl, 6);
        for (int r = 0; r <= 8000; ++r) {
            for (int c = 1; c <= 6; ++c)
                DatiDocumento.CelleRiga[c] = r == 0 ? QStringLiteral("Colonna %1").arg(c) : QStringLiteral("%1,%2").arg(r).arg(c);
            ScriviRigaTabella(ctl, 6, r == 0, false);
        }
        ChiudiTabellaColonne(ctl, 6);
        ConcludiDocumento(ctl);
        stato.counters["righe"] = ctl.NumeroRigheTabella(11);
    }
    InstallaAmbienteDocumenti(nullptr);
}
BENCHMARK(TabellaOttomilaRighe)->Unit(benchmark::kMillisecond)->Iterations(1);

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
BENCHMARK(ScriviRichText)->Unit(benchmark::kMillisecond)->Iterations(1);

// The 200-page document read back from its rich text into a fresh control.
void LeggiRichText(benchmark::State &stato)
{
    AmbienteBanco a;
    InstallaAmbienteDocumenti(&a);
    QByteArray rtf;
    {
        ControlloTesto ctl;
        Costruisci(ctl, 200);
        rtf = ctl.Rtf();
    }
    int pagine = 0;
    for (auto _ : stato) {
        ControlloTesto letto;
        if (!letto.CaricaRtf(rtf, false))
            stato.SkipWithError("rich text not read");
        stato.PauseTiming();
        pagine = letto.CurrentPages();
        stato.ResumeTiming();
    }
    stato.counters["MB"] = double(rtf.size()) / (1024.0 * 1024.0);
    stato.counters["pagine"] = pagine;
    InstallaAmbienteDocumenti(nullptr);
}
BENCHMARK(LeggiRichText)->Unit(benchmark::kMillisecond)->Iterations(1);

// One table of 8,000 rows of 6 cells read from rich text.
void LeggiTabellaOttomilaRighe(benchmark::State &stato)
{
    QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\n";
    for (int r = 0; r < 8000; ++r) {
        rtf += "\\trowd\\trgaph0\\cellx1500\\cellx3000\\cellx4500\\cellx6000\\cellx7500\\cellx9000\n";
        for (int c = 1; c <= 6; ++c)
            rtf += "\\pard\\plain\\intbl{\\f0\\fs16 " + QByteArray::number(r) + "," + QByteArray::number(c) + "}{\\cell}\n";
        rtf += "\\row\n";
    }
    rtf += "}";
    for (auto _ : stato) {
        ControlloTesto letto;
        if (!letto.CaricaRtf(rtf, false))
            stato.SkipWithError("rich text not read");
    }
}
BENCHMARK(LeggiTabellaOttomilaRighe)->Unit(benchmark::kMillisecond)->Iterations(1);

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
BENCHMARK(Impagina)->Unit(benchmark::kMillisecond)->Iterations(1);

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
    if (argc == 3 && std::strcmp(argv[1], "--uscite") == 0) {
        AmbienteBanco a;
        InstallaAmbienteDocumenti(&a);
        ControlloTesto ctl;
        Costruisci(ctl, 200);
        const int r = bench::ScriviUscite(ctl, QString::fromLocal8Bit(argv[2]));
        InstallaAmbienteDocumenti(nullptr);
        return r;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
