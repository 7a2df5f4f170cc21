// The text control: positions of text and table cells, rows inserted and deleted at the caret, the
// page-number field, the rich text it writes and reads back, HTML and plain text, and the paginator.
#include "platform/controllo_testo.h"
#include "platform/impaginazione.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QImage Quadretti(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h / 2, Qt::red);
    p.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, Qt::blue);
    return img;
}

TEST(ControlloTesto, IlTestoVaAlCursoreEUnCapoversoEUnaPosizione)
{
    ControlloTesto c;
    c.InserisciTesto(QStringLiteral("ab\r\ncd\nef"));
    EXPECT_EQ(c.Testo(), QStringLiteral("ab\ncd\nef"));
    EXPECT_EQ(c.SelStart(), 8);
    c.SetSelStart(3);
    c.SetSelLength(2);
    EXPECT_EQ(c.TestoSelezionato(), QStringLiteral("cd"));
    c.SetGrassetto(true);
    c.SetDimensioneFont(14);
    c.SetSelStart(0);
    c.SetSelLength(-1);
    EXPECT_EQ(c.DimensioneFont(), 0) << "a selection of several sizes has none";
    c.SetSelStart(4);
    EXPECT_TRUE(c.Grassetto());
    EXPECT_EQ(c.DimensioneFont(), 14);
    // The caret's format carries over to the text typed next and comes back after a subscript.
    c.SetSelStart(c.Lunghezza());
    c.SetDimensioneFont(10);
    c.SetSpostamentoLineaBase(-10);
    c.InserisciTesto(QStringLiteral("x"));
    c.SetSpostamentoLineaBase(0);
    c.InserisciTesto(QStringLiteral("y"));
    c.SetSelStart(c.Lunghezza() - 1);
    c.SetSelLength(1);
    EXPECT_EQ(c.SpostamentoLineaBase(), 0);
    c.SetSelStart(c.Lunghezza() - 2);
    c.SetSelLength(1);
    EXPECT_EQ(c.SpostamentoLineaBase(), -10);
}

TEST(ControlloTesto, UnaCellaFinisceUnaPosizionePrimaDellaSeguente)
{
    ControlloTesto c;
    c.InserisciTesto(QStringLiteral("prima"));
    c.TableInsert(2, 3, -1, 11);
    EXPECT_EQ(c.TabellaAlCursore(), 0) << "the caret stays outside the new table";
    c.SetTestoCella(11, 1, 1, QStringLiteral("uno\r\ndue"));
    EXPECT_EQ(c.TestoCella(11, 1, 1), QStringLiteral("uno\ndue"));
    const int inizio = c.InizioCella(11, 1, 1) - 1;
    c.SetSelStart(inizio);
    c.SetSelLength(int(c.TestoCella(11, 1, 1).size()));
    EXPECT_EQ(c.TestoSelezionato(), QStringLiteral("uno\ndue"));
    EXPECT_EQ(c.SelStart() + c.SelLength() + 1, c.InizioCella(11, 1, 2) - 1);
    // Past the last cell of a row is the next row.
    const int ultima = c.InizioCella(11, 1, 3) - 1;
    EXPECT_EQ(ultima + 1, c.InizioCella(11, 2, 1) - 1);
    c.SetSelStart(ultima + 1);
    EXPECT_EQ(c.TabellaAlCursore(), 11);
    c.InserisciRighe(2, 2);
    EXPECT_EQ(c.NumeroRigheTabella(11), 4);
    EXPECT_THROW(c.TestoCella(11, 5, 1), ErroreControllo);
    EXPECT_THROW(c.TestoCella(12, 1, 1), ErroreControllo);
}

TEST(ControlloTesto, LeRigheSiEliminanoAlCursoreEPoiSiStaDopoLaTabella)
{
    ControlloTesto c;
    c.TableInsert(4, 2, -1, 20);
    c.SetTestoCella(20, 1, 1, QStringLiteral("a"));
    c.SetTestoCella(20, 2, 1, QStringLiteral("b"));
    c.SetSelStart(c.InizioCella(20, 3, 1) - 1);
    c.EliminaRighe();
    c.EliminaRighe();
    EXPECT_EQ(c.NumeroRigheTabella(20), 2);
    EXPECT_EQ(c.TabellaAlCursore(), 0);
    c.InserisciTesto(QStringLiteral("dopo"));
    EXPECT_TRUE(c.Testo().endsWith(QStringLiteral("dopo")));
    EXPECT_EQ(c.TestoCella(20, 2, 1), QStringLiteral("b"));
    // Caret outside: nothing happens.
    c.EliminaRighe();
    c.InserisciRighe(2, 1);
    EXPECT_EQ(c.NumeroRigheTabella(20), 2);
    // Every row: the table goes.
    c.SetSelStart(c.InizioCella(20, 1, 1) - 1);
    c.SetSelLength(c.InizioCella(20, 2, 2) - c.SelStart());
    c.EliminaRighe();
    EXPECT_FALSE(c.EsisteTabella(20));
}

TEST(ControlloTesto, IlNumeroDiPaginaStaSoloInIntestazioneOPiede)
{
    ControlloTesto c;
    c.FieldInsert(QString());
    try {
        c.SetFieldType(c.FieldCurrent(), ControlloTesto::CampoNumeroPagina);
        FAIL() << "a page number in the body";
    } catch (const ErroreControllo &e) {
        EXPECT_EQ(e.numero, ErroreNumeroPaginaFuoriPosto);
    }
    EXPECT_EQ(c.Lunghezza(), 0) << "the failed field leaves nothing behind";
    c.ImpostaDestinazioneModifica(4);
    c.FieldInsert(QString());
    c.SetFieldType(c.FieldCurrent(), ControlloTesto::CampoNumeroPagina);
    EXPECT_EQ(c.FieldType(c.FieldCurrent()), ControlloTesto::CampoNumeroPagina);
    c.FieldInsert(QString());
    EXPECT_THROW(c.SetFieldType(c.FieldCurrent(), ControlloTesto::CampoNumeroPagina), ErroreControllo);
    c.ImpostaDestinazioneModifica(16);
    EXPECT_EQ(c.DestinazioneModifica(), ControlloTesto::Corpo);
    EXPECT_THROW(c.ImpostaDestinazioneModifica(3), ErroreControllo);
}

// A document with each thing the writer carries.
void RiempiDocumento(ControlloTesto &c)
{
    c.SetPageWidth(11906);
    c.SetPageHeight(16837);
    c.SetPageMarginL(850);
    c.SetPageMarginR(700);
    c.SetPageMarginT(900);
    c.SetPageMarginB(800);
    c.ImpostaPartiIntestazione(5);
    c.ImpostaDestinazioneModifica(1);
    c.SetDimensioneFont(8);
    c.InserisciTesto(QStringLiteral("Intestazione è"));
    c.ImpostaDestinazioneModifica(4);
    c.SetAllineamento(1);
    c.FieldInsert(QString());
    c.SetFieldType(c.FieldCurrent(), 3);
    c.ImpostaDestinazioneModifica(0);
    c.SetNomeFont(QStringLiteral("Arial"));
    c.SetDimensioneFont(12);
    c.SetGrassetto(true);
    c.InserisciTesto(QStringLiteral("Titolo {con} \\ graffe"));
    c.SetGrassetto(false);
    c.SetCorsivo(true);
    c.SetForeColor(ColoreRGB(200, 10, 20));
    c.InserisciTesto(QStringLiteral("\r\ncorsivo rosso m² ≤ €"));
    c.SetCorsivo(false);
    c.SetForeColor(0);
    c.SetAllineamento(3);
    c.SetInterlinea(90);
    c.SetSpazioPrima(120);
    c.SetNumeroTabulazione(1);
    c.SetPosizioneTabulazione(2000);
    c.InserisciTesto(QStringLiteral("\r\n"));
    c.SetAllineamento(2);
    c.TableInsert(3, 3, -1, 11);
    c.SetTestoCella(11, 1, 1, QStringLiteral("a1"));
    c.SetTestoCella(11, 1, 2, QStringLiteral("b1"));
    c.SetTestoCella(11, 2, 1, QStringLiteral("unita"));
    c.SetTestoCella(11, 3, 3, QStringLiteral("c3"));
    c.SetAttributoCella(11, 1, 0, ControlloTesto::Sfondo, ColoreRGB(210, 210, 210));
    c.SetAttributoCella(11, 0, 0, ControlloTesto::BordoTutti, 10);
    c.SetAttributoCella(11, 0, 0, ControlloTesto::DistanzaDestra, 113);
    c.SetAttributoCella(11, 0, 1, ControlloTesto::LarghezzaColonna, 3000);
    c.SetAttributoCella(11, 0, 2, ControlloTesto::LarghezzaColonna, 2000);
    c.SetAttributoCella(11, 0, 3, ControlloTesto::LarghezzaColonna, 1500);
    c.UnisciCelle(11, 2, 1, 1, 2);
    c.UnisciCelle(11, 2, 3, 2, 1);
    c.InserisciTesto(QStringLiteral("\fsecondo foglio "));
    c.ObjectInsertAsChar(Quadretti(40, 20), -1, 150, 80);
}

// Text written into a cell replaces that cell's text and nothing else, beside cells joined across
// rows and columns, in a change group (as documents are built) and outside one.
TEST(ControlloTesto, IlTestoDiUnaCellaSostituisceSoloIlSuo)
{
    // Rows 1..4, columns 1..3; (1,2) spans two columns, (2,1) two rows.
    const std::vector<std::pair<int, int>> celle = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {2, 3},
                                                    {3, 2}, {3, 3}, {4, 1}, {4, 2}, {4, 3}};
    for (const bool gruppo : {false, true}) {
        ControlloTesto c;
        if (gruppo)
            c.ApriModificaUnica();
        c.InserisciTesto(QStringLiteral("prima\r\n"));
        c.TableInsert(4, 3, -1, 5);
        c.InserisciTesto(QStringLiteral("dopo"));
        c.UnisciCelle(5, 1, 2, 1, 2);
        c.UnisciCelle(5, 2, 1, 2, 1);
        for (const auto &[r, k] : celle)
            c.SetTestoCella(5, r, k, QStringLiteral("vecchio testo %1.%2").arg(r).arg(k));
        for (const auto &[r, k] : celle)
            c.SetTestoCellaFormattata(5, r, k, QStringLiteral("n%1.%2").arg(r).arg(k), {8, 0, r == 1, 100, 0});
        if (gruppo)
            c.ChiudiModificaUnica();
        for (const auto &[r, k] : celle)
            EXPECT_EQ(c.TestoCella(5, r, k), QStringLiteral("n%1.%2").arg(r).arg(k)) << gruppo << " " << r << "," << k;
        EXPECT_TRUE(c.Testo().startsWith(QStringLiteral("prima"))) << gruppo;
        EXPECT_TRUE(c.Testo().endsWith(QStringLiteral("dopo"))) << gruppo;
        EXPECT_FALSE(c.Testo().contains(QStringLiteral("vecchio"))) << gruppo;
    }
}

TEST(ControlloTesto, IlRichTextScrittoSiRileggeUguale)
{
    ControlloTesto c;
    RiempiDocumento(c);
    const QByteArray rtf = c.Rtf();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    EXPECT_TRUE(rtf.contains("\\paperw11906\\paperh16837\\margl850\\margr700\\margt900\\margb800"));
    // The section's reset comes before the header and footer distances it would undo.
    EXPECT_TRUE(rtf.contains("\\sectd\\headery450\\footery400"));
    EXPECT_TRUE(rtf.contains("{\\field{\\*\\fldinst PAGE }"));
    EXPECT_TRUE(rtf.contains("\\clcbpat"));
    EXPECT_TRUE(rtf.contains("\\clmgf") && rtf.contains("\\clmrg") && rtf.contains("\\clvmgf") && rtf.contains("\\clvmrg"));
    EXPECT_TRUE(rtf.contains("\\cellx3000") && rtf.contains("\\cellx5000") && rtf.contains("\\cellx6500"));
    EXPECT_TRUE(rtf.contains("\\pngblip"));
    EXPECT_TRUE(rtf.contains("\\{con\\} \\\\ graffe"));
    EXPECT_TRUE(rtf.contains("m\\'b2 \\u8804?"));

    ControlloTesto l;
    ASSERT_TRUE(l.CaricaRtf(rtf, false));
    EXPECT_EQ(l.PageMarginL(), 850);
    EXPECT_EQ(l.PageMarginB(), 800);
    EXPECT_EQ(l.PartiIntestazione(), 5);
    EXPECT_EQ(l.Documento(ControlloTesto::Intestazione)->toPlainText(), QStringLiteral("Intestazione è"));
    EXPECT_EQ(l.Testo(), c.Testo());
    // Formats of the text.
    l.SetSelStart(1);
    EXPECT_TRUE(l.Grassetto());
    EXPECT_EQ(l.DimensioneFont(), 12);
    l.SetSelStart(int(c.Testo().indexOf(QStringLiteral("rosso"))) + 1);
    EXPECT_TRUE(l.Corsivo());
    EXPECT_EQ(l.ForeColor(), ColoreRGB(200, 10, 20));
    EXPECT_EQ(l.Allineamento(), 3);
    EXPECT_EQ(l.Interlinea(), 90);
    EXPECT_EQ(l.SpazioPrima(), 120);
    EXPECT_EQ(l.PosizioneTabulazione(), 2000);
    // The table: texts, widths, shading, borders, distances, joined cells.
    const auto tabelle = l.TabelleDi(l.Documento(ControlloTesto::Corpo));
    ASSERT_EQ(tabelle.size(), 1u);
    const int id = tabelle.begin()->first;
    EXPECT_EQ(l.NumeroRigheTabella(id), 3);
    EXPECT_EQ(l.TestoCella(id, 1, 2), QStringLiteral("b1"));
    EXPECT_EQ(l.TestoCella(id, 2, 1), QStringLiteral("unita"));
    EXPECT_EQ(l.TestoCella(id, 3, 3), c.TestoCella(11, 3, 3)) << "cells joined keep their texts";
    EXPECT_EQ(l.AttributoCella(id, 1, 3, ControlloTesto::Sfondo), ColoreRGB(210, 210, 210));
    EXPECT_EQ(l.AttributoCella(id, 3, 1, ControlloTesto::Sfondo), -1);
    EXPECT_EQ(l.AttributoCella(id, 3, 2, ControlloTesto::BordoTutti), 10);
    EXPECT_EQ(l.AttributoCella(id, 3, 2, ControlloTesto::DistanzaDestra), 113);
    EXPECT_EQ(l.AttributoCella(id, 1, 2, ControlloTesto::LarghezzaColonna), 2000);
    QTextTable *t = tabelle.begin()->second;
    EXPECT_EQ(t->cellAt(1, 0).columnSpan(), 2);
    EXPECT_EQ(t->cellAt(1, 2).rowSpan(), 2);
    // The page-number field and the picture with its scales.
    const QByteArray di_nuovo = l.Rtf();
    EXPECT_TRUE(di_nuovo.contains("{\\field{\\*\\fldinst PAGE }"));
    EXPECT_TRUE(di_nuovo.contains("\\picw40\\pich20\\picwgoal600\\pichgoal300\\picscalex150\\picscaley80"));
    EXPECT_EQ(di_nuovo, rtf) << "a second round gives the same rich text";
}

// A page break in front of a table, between two tables: written as a paragraph that breaks the page
// (a bare \page there is lost by word processors), read back as the table's own break.
TEST(ControlloTesto, IlSaltoDiPaginaDavantiAUnaTabellaSiScriveInUnParagrafo)
{
    ControlloTesto c;
    c.InserisciTesto(QStringLiteral("Prima"));
    c.TableInsert(1, 2, -1, 11);
    c.SetSelStart(c.Lunghezza());
    c.InserisciTesto(QStringLiteral("\f"));
    c.TableInsert(1, 2, -1, 12);
    c.SetTestoCella(12, 1, 1, QStringLiteral("seconda"));
    const QTextDocument *d = c.Documento(ControlloTesto::Corpo);
    const auto interruzioni = [](const QTextDocument *doc) {
        int n = 0;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
            n += bool(b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
        return n;
    };
    ASSERT_EQ(interruzioni(d), 1);
    const QByteArray rtf = c.Rtf();
    EXPECT_TRUE(rtf.contains("\\pard\\plain\\pagebb\\sl-20\\slmult0\\fs2\\par\n\\trowd"));
    EXPECT_FALSE(rtf.contains("\\page\n"));
    EXPECT_EQ(Impaginazione(c).Pagine(), 2);

    // Read back, the break is the empty paragraph Qt keeps in front of the second table, as when
    // the break was written bare: no paragraph of its own.
    const auto davantiAllaSeconda = [](const QTextDocument *doc) {
        QTextBlock prima;
        int tabelle = 0;
        for (auto it = doc->rootFrame()->begin(); !it.atEnd(); ++it) {
            if (qobject_cast<QTextTable *>(it.currentFrame()) && ++tabelle == 2)
                return prima;
            if (it.currentBlock().isValid())
                prima = it.currentBlock();
        }
        return QTextBlock();
    };
    QByteArray nuda = rtf;
    nuda.replace("\\pard\\plain\\pagebb\\sl-20\\slmult0\\fs2\\par\n", "\\page\n");
    ControlloTesto l, n;
    ASSERT_TRUE(l.CaricaRtf(rtf, false));
    ASSERT_TRUE(n.CaricaRtf(nuda, false));
    const QTextDocument *letto = l.Documento(ControlloTesto::Corpo);
    EXPECT_EQ(letto->blockCount(), n.Documento(ControlloTesto::Corpo)->blockCount());
    const QTextBlock b = davantiAllaSeconda(letto);
    ASSERT_TRUE(b.isValid());
    EXPECT_TRUE(b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    EXPECT_EQ(b.length(), 1);
    EXPECT_EQ(interruzioni(letto), 1);
    EXPECT_EQ(Impaginazione(l).Pagine(), 2);
    EXPECT_EQ(l.Rtf(), rtf) << "a second round gives the same rich text";
}

TEST(ControlloTesto, UnFileInseritoVaAlCursoreELasciaIlResto)
{
    ControlloTesto sorgente;
    RiempiDocumento(sorgente);
    QTemporaryDir dir;
    const QString f = dir.filePath(QStringLiteral("inserto.rtf"));
    sorgente.save(f, FormatoDocumento::Rtf);

    ControlloTesto c;
    c.ImpostaPartiIntestazione(1);
    c.ImpostaDestinazioneModifica(1);
    c.InserisciTesto(QStringLiteral("mia intestazione"));
    c.ImpostaDestinazioneModifica(0);
    c.SetPageMarginL(1000);
    c.InserisciTesto(QStringLiteral("inizio\r\n"));
    c.TableInsert(1, 1, -1, 11);
    c.InserisciTesto(QStringLiteral("\r\n"));
    ASSERT_TRUE(c.Load(f, FormatoDocumento::Rtf, true));
    EXPECT_TRUE(c.Testo().startsWith(QStringLiteral("inizio\n")));
    EXPECT_TRUE(c.Testo().contains(QStringLiteral("Titolo {con} \\ graffe")));
    EXPECT_EQ(c.Documento(ControlloTesto::Intestazione)->toPlainText(), QStringLiteral("mia intestazione"));
    EXPECT_EQ(c.PageMarginL(), 1000) << "an inserted file keeps the page of the document";
    EXPECT_TRUE(c.EsisteTabella(11)) << "the table already there keeps its id";
    EXPECT_EQ(c.TabelleDi(c.Documento(ControlloTesto::Corpo)).size(), 2u);
}

TEST(ControlloTesto, UnRichTextGuastoSiLeggeFinDoveRegge)
{
    const QByteArray profondo = QByteArray("{\\rtf1 ") + QByteArray(100000, '{') + "x";
    const struct {
        const char *nome;
        QByteArray rtf;
        bool letto;
    } casi[] = {
        {"non rich text", "ciao", false},
        {"vuoto", "", false},
        {"troncato", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 testo \\b grass", true},
        {"graffe sbilanciate", "{\\rtf1 a}}}}}{{{b", true},
        {"numeri enormi", "{\\rtf1\\fs99999999999999\\paperw-5\\margl999999999 x\\cellx99999999999\\row}", true},
        {"annidamento profondo", profondo, true},
        {"immagine guasta", "{\\rtf1 {\\pict\\pngblip\\picscalex0 zz12g}}", true},
        {"celle senza riga", "{\\rtf1 \\intbl a\\cell b\\cell \\intbl\\cell\\row\\row\\cell}", true},
        {"esadecimale troncato", "{\\rtf1 \\'", true},
        {"unicode negativo", "{\\rtf1\\uc5\\u-1\\'41\\u-32768 ok}", true},
        {"tabella e intestazione", "{\\rtf1{\\header{\\header x}\\trowd\\cellx100 a\\cell\\row}\\trowd\\cellx5 \\cell}", true},
    };
    for (const auto &caso : casi) {
        ControlloTesto c;
        c.InserisciTesto(QStringLiteral("prima"));
        EXPECT_EQ(c.CaricaRtf(caso.rtf, false), caso.letto) << caso.nome;
        if (!caso.letto) {
            EXPECT_EQ(c.Testo(), QStringLiteral("prima")) << caso.nome << ": refused, the document stays";
        }
        // Whatever was read can be written and laid out.
        EXPECT_FALSE(c.Rtf().isEmpty()) << caso.nome;
        EXPECT_GE(c.CurrentPages(), 1) << caso.nome;
    }
}

TEST(ControlloTesto, HtmlETestoSemplice)
{
    ControlloTesto c;
    RiempiDocumento(c);
    const QString html = QString::fromUtf8(c.Html());
    EXPECT_TRUE(html.contains(QStringLiteral("@page { size: 8.26806in 11.6924in;")));
    EXPECT_TRUE(html.contains(QStringLiteral("src=\"data:image/png;base64,")));
    EXPECT_TRUE(html.contains(QStringLiteral("corsivo rosso m² ≤ €")));
    EXPECT_FALSE(html.contains(QStringLiteral("immagine:")));
    const QString testo = QString::fromUtf8(c.TestoSemplice());
    EXPECT_TRUE(testo.startsWith(QStringLiteral("Titolo {con} \\ graffe\r\ncorsivo rosso m² ≤ €\r\n")));
    EXPECT_TRUE(testo.contains(QStringLiteral("a1\tb1\t\r\nunita\t\t c3\r\n\t\t\r\n")));
    EXPECT_TRUE(testo.contains(QStringLiteral("\fsecondo foglio ")));
    EXPECT_FALSE(testo.contains(QChar::ObjectReplacementCharacter));

    QTemporaryDir dir;
    for (const auto formato : {FormatoDocumento::Rtf, FormatoDocumento::Word, FormatoDocumento::Html, FormatoDocumento::Testo}) {
        const QString f = dir.filePath(QStringLiteral("doc%1").arg(int(formato)));
        c.save(f, formato);
        EXPECT_GT(QFileInfo(f).size(), 50) << int(formato);
    }
    EXPECT_THROW(c.save(dir.filePath(QStringLiteral("manca/x.rtf")), FormatoDocumento::Rtf), ErroreControllo);
    ControlloTesto t;
    ASSERT_TRUE(t.Load(dir.filePath(QStringLiteral("doc1")), FormatoDocumento::Testo, false));
    EXPECT_TRUE(t.Testo().startsWith(QStringLiteral("Titolo {con} \\ graffe\ncorsivo")));
}

TEST(Impaginazione, PagineConIntestazioneEPiedeNumerati)
{
    ControlloTesto c;
    RiempiDocumento(c);
    Impaginazione imp(c);
    EXPECT_EQ(imp.Pagine(), 2) << "the form feed starts page 2";
    EXPECT_EQ(c.CurrentPages(), 2);
    // Enough lines for more pages: the body flows on.
    for (int i = 0; i < 200; ++i)
        c.InserisciTesto(QStringLiteral("\r\nriga %1").arg(i));
    Impaginazione lunga(c);
    EXPECT_GE(lunga.Pagine(), 4);
    const QImage p1 = lunga.ImmaginePagina(1, 72);
    EXPECT_EQ(p1.width(), std::lround(11906 / 1440.0 * 72));
    // Something is drawn in the header band and in the footer band.
    auto scuro = [&](int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < p1.width(); ++x)
                if (qGray(p1.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    EXPECT_TRUE(scuro(0, 900 * 72 / 1440));
    EXPECT_TRUE(scuro(p1.height() - 800 * 72 / 1440, p1.height()));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("d.pdf"));
    ASSERT_TRUE(lunga.ScriviPdf(pdf, 150));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

// The pages from a page break on are those of the whole document from there: a paragraph's page
// counts from the break, whatever the text before it (margins, a table, a picture), and a document
// without a break is laid out whole.
TEST(Impaginazione, LePagineDaUnInterruzioneSonoQuelleDelDocumento)
{
    ControlloTesto c;
    RiempiDocumento(c);
    const auto righe = [&](int n, int base) {
        for (int i = 0; i < n; ++i) {
            c.SetDimensioneFont(8 + (base + i) % 7);
            c.SetSpazioDopo((base + i) % 5 * 60);
            c.InserisciTesto(QStringLiteral("\r\nriga %1 con un testo che va a capo prima della fine, oltre la "
                                            "larghezza della pagina, in una seconda riga").arg(base + i));
        }
    };
    righe(90, 0);
    c.SetSpazioDopo(600);
    c.InserisciTesto(QStringLiteral("\r\nultima prima del salto"));
    c.SetSpazioPrima(240);
    c.InserisciTesto(QStringLiteral("\fdopo il salto"));
    c.SetSpazioPrima(0);
    righe(40, 90);
    c.InserisciTesto(QStringLiteral("\r\n"));
    c.TableInsert(12, 2, -1, 12);
    for (int r = 1; r <= 12; ++r)
        c.SetTestoCella(12, r, 1, QStringLiteral("cella %1").arg(r));
    righe(80, 130);
    const QTextDocument &doc = *c.Documento(ControlloTesto::Corpo);
    int salto = -1;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (b.text() == QStringLiteral("dopo il salto"))
            salto = b.blockNumber();
    ASSERT_GT(salto, 0);
    const Impaginazione tutte(c);
    ASSERT_GT(tutte.Pagine(), tutte.PaginaDelBlocco(salto) + 2);
    const int prima = tutte.PaginaDelBlocco(salto) - 1;
    for (const int primo : {salto, salto + 30, doc.blockCount() - 1}) {
        SCOPED_TRACE(primo);
        const Impaginazione da(c, primo);
        EXPECT_EQ(da.PaginaDelBlocco(salto - 1), 0) << "before the break";
        for (int n = salto; n < doc.blockCount(); ++n)
            ASSERT_EQ(da.PaginaDelBlocco(n) + prima, tutte.PaginaDelBlocco(n)) << n;
    }
    // Before the first break, the document from its start.
    const Impaginazione inizio(c, 3);
    for (int n = 0; n < salto; ++n)
        ASSERT_EQ(inizio.PaginaDelBlocco(n), tutte.PaginaDelBlocco(n)) << n;
}

// A footer written as the certificate writes it: text, then the page-number field in the same
// paragraph. Each page must look exactly like a page whose footer holds its number as plain text.
TEST(Impaginazione, IlNumeroDiPaginaDopoIlTestoDelPiede)
{
    auto documento = [](ControlloTesto &c, int numeroScritto) {
        c.ImpostaPartiIntestazione(ControlloTesto::PartePiePagina);
        c.ImpostaDestinazioneModifica(ControlloTesto::PiePagina);
        c.InserisciTesto(QStringLiteral("Pag. "));
        if (numeroScritto > 0) {
            c.InserisciTesto(QString::number(numeroScritto));
        } else {
            c.FieldInsert(QString());
            c.SetFieldType(c.FieldCurrent(), ControlloTesto::CampoNumeroPagina);
        }
        c.InserisciTesto(QStringLiteral(" di prova"));
        c.ImpostaDestinazioneModifica(ControlloTesto::Corpo);
        c.InserisciTesto(QStringLiteral("prima\fseconda\fterza"));
    };
    ControlloTesto campo;
    documento(campo, 0);
    Impaginazione imp(campo);
    ASSERT_EQ(imp.Pagine(), 3);
    for (int pagina = 1; pagina <= 3; ++pagina) {
        ControlloTesto scritto;
        documento(scritto, pagina);
        EXPECT_EQ(imp.ImmaginePagina(pagina, 60), Impaginazione(scritto).ImmaginePagina(pagina, 60)) << pagina;
    }
}

// The certificate's emblem goes in at the caret: what follows keeps the format in force before the
// picture and is saved once, with one copy of the picture.
TEST(ControlloTesto, IlTestoDopoUnImmagineAlCursoreResta)
{
    ControlloTesto c;
    c.SetDimensioneFont(14);
    c.InserisciTesto(QStringLiteral("prima "));
    ASSERT_TRUE(c.ObjectInsertAsChar(Quadretti(30, 20), -1, 100, 100));
    c.InserisciTesto(QStringLiteral(" dopo l'emblema\r\naltra riga"));
    c.SetSelStart(int(c.Testo().indexOf(QStringLiteral("dopo"))) + 1);
    EXPECT_EQ(c.DimensioneFont(), 14);
    // The caret moved right behind a picture writes text too.
    c.SetSelStart(6 + 1);
    c.InserisciTesto(QStringLiteral("X"));

    const QByteArray rtf = c.Rtf();
    EXPECT_EQ(rtf.count("{\\pict"), 1);
    EXPECT_TRUE(rtf.contains("dopo l'emblema")) << rtf.right(300).constData();
    EXPECT_TRUE(rtf.contains("altra riga"));
    ControlloTesto l;
    ASSERT_TRUE(l.CaricaRtf(rtf, false));
    EXPECT_EQ(l.Testo(), c.Testo());
    EXPECT_EQ(l.Rtf().count("{\\pict"), 1);
    const QString html = QString::fromUtf8(c.Html());
    EXPECT_EQ(html.count(QStringLiteral("<img ")), 1);
    EXPECT_TRUE(html.contains(QStringLiteral("X dopo l")));
    EXPECT_TRUE(QString::fromUtf8(c.TestoSemplice()).contains(QStringLiteral("prima X dopo l'emblema\r\naltra riga")));
}

} // namespace

namespace {

// Rich text as word processors write it: pictures with their own property groups, a picture both
// as a shape and as a plain picture, binary picture data, binary data outside pictures, and control
// characters that no document keeps.
TEST(ControlloTesto, IlRichTextDeiProgrammiDiScrittura)
{
    QByteArray png;
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        Quadretti(8, 6).save(&b, "PNG");
    }
    const QByteArray hex = png.toHex();
    const struct {
        const char *nome;
        QByteArray rtf;
        int immagini;
        QString testo;
    } casi[] = {
        {"proprieta dell'immagine",
         "{\\rtf1 prima {\\pict{\\*\\picprop\\shplid1025{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn fBehindDocument}{\\sv 0}}}"
         "\\picscalex100\\picscaley100\\picw212\\pich159\\picwgoal120\\pichgoal90\\pngblip\\bliptag-1{\\*\\blipuid abcdef0123}" +
             hex + "} dopo\\par}",
         1, QStringLiteral("prima \uFFFC dopo")},
        {"forma e immagine semplice",
         "{\\rtf1 a{\\*\\shppict{\\pict\\pngblip " + hex + "}}{\\nonshppict{\\pict\\wmetafile8 0102}}b\\par}", 1,
         QStringLiteral("a\uFFFCb")},
        {"dati binari dell'immagine",
         "{\\rtf1 x{\\pict\\pngblip\\bin" + QByteArray::number(png.size()) + " " + png + "}y\\par}", 1,
         QStringLiteral("x\uFFFCy")},
        {"dati binari fuori dalle immagini", QByteArray("{\\rtf1 uno {\\*\\dati\\bin4 }}{x}due \\bin3 {\\}tre\\par}"), 0,
         QStringLiteral("uno due tre")},
        {"caratteri di controllo",
         QByteArray("{\\rtf1 a") + '\0' + "b\x01" "c\\'00d\\'0ae\\u0?f\\u65532?g\\u64976?h\\par}", 0,
         QStringLiteral("abcdefgh")},
    };
    for (const auto &caso : casi) {
        ControlloTesto c;
        ASSERT_TRUE(c.CaricaRtf(caso.rtf, false)) << caso.nome;
        EXPECT_EQ(c.Testo(), caso.testo) << caso.nome;
        EXPECT_EQ(c.Rtf().count("{\\pict"), caso.immagini) << caso.nome;
    }
}

// Bulleted and numbered lists go to rich text as lists with their marker and come back as lists
// of the same kind, style and level.
TEST(ControlloTesto, GliElenchiSiScrivonoESiRileggono)
{
    ControlloTesto c;
    c.InserisciTesto(QStringLiteral("titolo\r\nprimo punto"));
    c.SetTipoElenco(ControlloTesto::ElencoPuntato);
    c.InserisciTesto(QStringLiteral("\r\nsecondo punto\r\nfuori"));
    c.SetTipoElenco(ControlloTesto::NessunElenco);
    c.InserisciTesto(QStringLiteral("\r\nnumero uno"));
    c.SetStileNumerazione(5);
    c.SetTipoElenco(ControlloTesto::ElencoNumerato);
    c.InserisciTesto(QStringLiteral("\r\nnumero due"));
    ASSERT_TRUE(c.CambiaLivelloElenco(1));
    c.InserisciTesto(QStringLiteral("\r\nfine"));
    c.SetTipoElenco(ControlloTesto::NessunElenco);

    const QByteArray rtf = c.Rtf();
    EXPECT_TRUE(rtf.contains("{\\*\\listtable"));
    EXPECT_TRUE(rtf.contains("{\\*\\listoverridetable"));
    EXPECT_TRUE(rtf.contains("\\ls1\\ilvl0"));
    EXPECT_TRUE(rtf.contains("\\ilvl1"));
    EXPECT_TRUE(rtf.contains("{\\pntext")) << "the marker as text for readers without lists";
    ControlloTesto l;
    ASSERT_TRUE(l.CaricaRtf(rtf, false));
    EXPECT_EQ(l.Testo(), c.Testo());
    const struct {
        const char *paragrafo;
        int tipo, livello;
    } attesi[] = {{"titolo", 0, 0},       {"primo punto", 2, 1}, {"secondo punto", 2, 1}, {"fuori", 0, 0},
                  {"numero uno", 4, 1}, {"numero due", 4, 2},  {"fine", 0, 0}};
    for (const auto &a : attesi) {
        for (ControlloTesto *d : {&c, &l}) {
            d->SetSelStart(int(d->Testo().indexOf(QString::fromLatin1(a.paragrafo))) + 1);
            EXPECT_EQ(d->TipoElenco(), a.tipo) << a.paragrafo << (d == &l ? " read back" : "");
            EXPECT_EQ(d->LivelloElenco(), a.livello) << a.paragrafo << (d == &l ? " read back" : "");
        }
    }
    // The lower-case letters of the numbered list: its marker text says so.
    EXPECT_TRUE(rtf.contains("{\\pntext") && rtf.contains(" a.\\tab}"));
    EXPECT_EQ(l.Rtf(), rtf) << "a second round gives the same rich text";
}

// A cell's shade belongs to the cell: its letters carry none, and a recoloured cell shows its new
// colour only.
TEST(ControlloTesto, LOmbraDellaCellaNonVaSulleLettere)
{
    ControlloTesto c;
    c.TableInsert(2, 2, -1, 11);
    c.SetAttributoCella(11, 1, 0, ControlloTesto::Sfondo, ColoreRGB(238, 238, 238));
    c.SetTestoCella(11, 1, 1, QStringLiteral("ombreggiata"));
    c.SetTestoCella(11, 1, 2, QStringLiteral("anche"));
    c.SetTestoCella(11, 2, 1, QStringLiteral("bianca"));
    const QByteArray rtf = c.Rtf();
    EXPECT_TRUE(rtf.contains("\\clcbpat"));
    EXPECT_FALSE(rtf.contains("\\chcbpat")) << rtf.constData();
    c.SetSelStart(c.InizioCella(11, 1, 1));
    EXPECT_EQ(c.TextBkColor(), -1);
    ControlloTesto l;
    ASSERT_TRUE(l.CaricaRtf(rtf, false));
    const int id = l.TabelleDi(l.Documento(ControlloTesto::Corpo)).begin()->first;
    EXPECT_EQ(l.AttributoCella(id, 1, 2, ControlloTesto::Sfondo), ColoreRGB(238, 238, 238));
}

// A cell line of no width, set so or drawn first and then taken away, draws nothing: the page is the
// page without lines, it reads back as 0 and is written as no line; a line of some width is drawn.
TEST(ControlloTesto, UnaLineaDiCellaSenzaLarghezzaNonSiDisegna)
{
    using C = ControlloTesto;
    auto costruisci = [](C &c, int caso) {
        c.ApriModificaUnica();
        c.TableInsert(3, 3, -1, 11);
        for (int r = 1; r <= 3; ++r) {
            c.SetAttributoCella(11, r, 0, C::Sfondo, r % 2 ? ColoreRGB(238, 238, 238) : ColoreRGB(255, 255, 255));
            for (int k = 1; k <= 3; ++k)
                c.SetTestoCella(11, r, k, QStringLiteral("cella %1 %2").arg(r).arg(k));
        }
        if (caso == 1) {
            c.SetAttributoCella(11, 0, 0, C::BordoTutti, 0);
            c.SetAttributoCella(11, 2, 2, C::BordoTutti, 30);
            c.SetAttributoCella(11, 2, 2, C::BordoTutti, 0);
            c.SetAttributoCella(11, 3, 1, C::BordoSotto, 30);
            c.SetAttributoCella(11, 3, 1, C::BordoSotto, 0);
        } else if (caso == 2) {
            c.SetAttributoCella(11, 2, 2, C::BordoTutti, 30);
        }
        c.ChiudiModificaUnica();
    };
    C senza, zero, linea;
    costruisci(senza, 0);
    costruisci(zero, 1);
    costruisci(linea, 2);
    const QImage pagina = Impaginazione(senza).ImmaginePagina(1, 96);
    EXPECT_TRUE(Impaginazione(zero).ImmaginePagina(1, 96) == pagina);
    EXPECT_FALSE(Impaginazione(linea).ImmaginePagina(1, 96) == pagina);
    for (const auto &[r, k] : {std::pair{1, 1}, {2, 2}, {3, 1}}) {
        EXPECT_EQ(zero.AttributoCella(11, r, k, C::BordoTutti), 0) << r << "," << k;
        EXPECT_EQ(zero.AttributoCella(11, r, k, C::BordoSotto), 0) << r << "," << k;
    }
    const QByteArray rtf = zero.Rtf();
    EXPECT_FALSE(rtf.contains("\\brdrs")) << rtf.constData();
    EXPECT_TRUE(linea.Rtf().contains("\\brdrs\\brdrw30"));
    C letto;
    ASSERT_TRUE(letto.CaricaRtf(rtf, false));
    EXPECT_TRUE(Impaginazione(letto).ImmaginePagina(1, 96) == pagina);
}

// A paragraph frame comes back from rich text with its lines, width and distance, and the pages keep
// its distance: nothing of it is drawn in the margin.
TEST(ControlloTesto, LaCorniceDelParagrafoSiRileggeEOccupaIlSuoSpazio)
{
    ControlloTesto c;
    c.SetPageMarginL(1440);
    c.InserisciTesto(QStringLiteral("sopra\r\nriquadrato\r\nsotto"));
    c.SetSelStart(8);
    c.SetFrameStyle(1 | 2 | 4 | 8 | 64);
    c.SetFrameLineWidth(40);
    c.SetFrameDistance(240);
    const QByteArray rtf = c.Rtf();
    ControlloTesto l;
    ASSERT_TRUE(l.CaricaRtf(rtf, false));
    for (int p : {0, 8, 20}) {
        c.SetSelStart(p);
        l.SetSelStart(p);
        EXPECT_EQ(l.FrameStyle(), c.FrameStyle()) << p;
        EXPECT_EQ(l.FrameLineWidth(), c.FrameLineWidth()) << p;
        EXPECT_EQ(l.FrameDistance(), c.FrameDistance()) << p;
    }
    EXPECT_EQ(l.Rtf(), rtf);
    const QImage pagina = Impaginazione(l).ImmaginePagina(1, 96);
    const int margine = 1440 / 15;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < margine - 1; ++x)
            ASSERT_GT(qGray(pagina.pixel(x, y)), 200) << "drawn in the left margin at " << x << "," << y;
}

// While a document is built, rows added below a table's last row come from spare rows kept under it:
// what the table shows and saves is the same as row by row.
TEST(ControlloTesto, LeRigheDiRiservaNonSiVedono)
{
    auto costruisci = [](ControlloTesto &c, bool gruppo) {
        if (gruppo)
            c.ApriModificaUnica();
        c.InserisciTesto(QStringLiteral("prima\r\n"));
        c.TableInsert(2, 3, -1, 11);
        for (int r = 1; r <= 40; ++r) {
            c.SetAttributoCella(11, r, 0, ControlloTesto::Sfondo, r % 2 ? ColoreRGB(238, 238, 238) : ColoreRGB(255, 255, 255));
            for (int k = 1; k <= 3; ++k)
                c.SetTestoCella(11, r, k, QStringLiteral("%1.%2").arg(r).arg(k));
            c.SetSelStart(c.InizioCella(11, r, 3) + int(c.TestoCella(11, r, 3).size()));
            EXPECT_EQ(c.RigaAlCursore(), r + 1);
            c.InserisciRighe(2, 1);
            EXPECT_EQ(c.NumeroRigheTabella(11), r + 2);
        }
        EXPECT_THROW(c.TestoCella(11, 43, 1), ErroreControllo);
        c.SetSelStart(c.InizioCella(11, 41, 1) - 1);
        c.EliminaRighe();
        c.EliminaRighe();
        c.InserisciTesto(QStringLiteral("dopo"));
        c.ChiudiModificaUnica();
    };
    ControlloTesto riga, riserva;
    costruisci(riga, false);
    costruisci(riserva, true);
    EXPECT_EQ(riserva.NumeroRigheTabella(11), 40);
    EXPECT_TRUE(riserva.Testo().endsWith(QStringLiteral("40.3\ndopo")));
    EXPECT_EQ(riserva.Rtf(), riga.Rtf());
    EXPECT_EQ(riserva.Testo(), riga.Testo());
}

} // namespace

namespace {

// The merged setters of the row writers leave the document as the single setters one after the other,
// a value out of range included: refused, with the other values set.
TEST(ControlloTesto, ICaratteriEIlParagrafoInUnaVoltaComeUnoAllaVolta)
{
    struct Caso {
        double punti;
        int colore;
        bool grassetto;
        int interlinea, allineamento;
    };
    const Caso casi[] = {{9, 0, true, 90, 1}, {0.5, 255, false, 5, 2}, {12, 0x00FF00, true, 120, 7}};
    for (const Caso &k : casi) {
        ControlloTesto uno, insieme;
        for (ControlloTesto *c : {&uno, &insieme}) {
            c->InserisciTesto(QStringLiteral("Prima riga\r\nseconda riga"));
            c->SetSelStart(3);
            c->SetSelLength(12);
        }
        auto errori = [](std::initializer_list<std::function<void()>> passi) {
            int n = 0;
            for (const auto &f : passi) {
                try {
                    f();
                } catch (const ErroreControllo &) {
                    ++n;
                }
            }
            return n;
        };
        const int singoli = errori({[&] { uno.SetDimensioneFont(k.punti); }, [&] { uno.SetForeColor(k.colore); },
                                    [&] { uno.SetGrassetto(k.grassetto); }, [&] { uno.SetInterlinea(k.interlinea); },
                                    [&] { uno.SetAllineamento(k.allineamento); }});
        const int uniti = errori({[&] { insieme.SetDimensioneColoreGrassetto(k.punti, k.colore, k.grassetto); },
                                  [&] { insieme.SetInterlineaAllineamento(k.interlinea, k.allineamento); }});
        EXPECT_EQ(uniti, singoli) << k.punti;
        EXPECT_EQ(insieme.Rtf(), uno.Rtf()) << k.punti;
    }
}

} // namespace
