// Tables long enough to take their rows from the control's stock of spare rows (64 rows and more, in
// one change group as the documents are built), written in the two orders of the document writers:
// the document they leave, letter by letter and format by format, is the one the earlier code wrote.
// The reports of the documents tests have no table that long, so nothing else holds this path: the
// text written into an empty cell takes the cell's own format, so when and how each cell gets its
// format (the row above copied, the row's shade, the closing attributes) shows in the letters.
//
// The digest below was taken from the code before any change to how cells get their formats; a
// difference writes the listing beside the test program (riserva_invariata.txt) for comparing.
#include "platform/controllo_testo.h"

#include <QBrush>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

using C = ControlloTesto;

QString Proprieta(const QTextFormat &f)
{
    QStringList r;
    const QMap<int, QVariant> p = f.properties();
    for (auto it = p.begin(); it != p.end(); ++it) {
        QString v;
        if (it.key() == QTextFormat::ObjectIndex)
            v = QStringLiteral("*");
        else if (it.value().metaType() == QMetaType::fromType<QBrush>())
            v = it.value().value<QBrush>().color().name() + QLatin1Char('/') + QString::number(it.value().value<QBrush>().style());
        else if (it.value().metaType() == QMetaType::fromType<QStringList>())
            v = it.value().toStringList().join(QLatin1Char(','));
        else if (it.value().canConvert<QString>())
            v = it.value().toString();
        else
            v = QString::fromLatin1(it.value().typeName());
        r << QString::number(it.key(), 16) + QLatin1Char('=') + v;
    }
    return r.join(QLatin1Char(' '));
}

void Blocco(const QTextBlock &b, QString &r)
{
    r += QStringLiteral("paragrafo %1 | %2\n").arg(Proprieta(b.blockFormat()), Proprieta(b.charFormat()));
    for (auto f = b.begin(); !f.atEnd(); ++f)
        r += QStringLiteral("  %1 | %2\n").arg(f.fragment().text(), Proprieta(f.fragment().charFormat()));
}

void Elenca(QTextFrame *cornice, QString &r)
{
    if (auto *t = qobject_cast<QTextTable *>(cornice)) {
        r += QStringLiteral("tabella %1x%2 %3\n").arg(t->rows()).arg(t->columns()).arg(Proprieta(t->format()));
        for (int riga = 0; riga < t->rows(); ++riga)
            for (int c = 0; c < t->columns(); ++c) {
                const QTextTableCell cella = t->cellAt(riga, c);
                r += QStringLiteral("cella %1,%2 %3\n").arg(riga).arg(c).arg(Proprieta(cella.format()));
                for (auto it = cella.begin(); !it.atEnd(); ++it)
                    if (it.currentBlock().isValid())
                        Blocco(it.currentBlock(), r);
            }
        return;
    }
    for (auto it = cornice->begin(); !it.atEnd(); ++it)
        if (it.currentFrame())
            Elenca(it.currentFrame(), r);
        else if (it.currentBlock().isValid())
            Blocco(it.currentBlock(), r);
}

constexpr int Grigio = ColoreRGB(242, 242, 242), Bianco = ColoreRGB(255, 255, 255);

// The closing attributes the document writers give a table, then its widths.
void Chiudi(C &ctl, int id, int colonne)
{
    ctl.SetAttributoCella(id, 0, 0, C::AllineamentoVerticale, 1);
    ctl.SetAttributoCella(id, 0, 0, C::DistanzaSopra, 57);
    ctl.SetAttributoCella(id, 0, 0, C::DistanzaSotto, 57);
    ctl.SetAttributoCella(id, 0, 0, C::BordoTutti, 0);
    for (int c = 1; c <= colonne; ++c)
        ctl.SetAttributoCella(id, 0, c, C::LarghezzaColonna, 1000 + 100 * c);
    ctl.SetAttributoCella(id, 0, 0, C::DistanzaSotto, 0);
    ctl.SetAttributoCella(id, 0, 0, C::DistanzaSopra, 0);
    ctl.SetAttributoCella(id, 0, 0, C::DistanzaDestra, 113);
}

void OltreCella(C &ctl) { ctl.SetSelStart(ctl.SelStart() + ctl.SelLength() + 1); }

// The monthly writers' order: the row shaded, the row below added, then the row's cells written;
// table 11, 4 columns, 90 rows, not closed.
void TabellaMensile(C &ctl, int previste)
{
    ctl.TableInsert(2, 4, -1, 11);
    if (previste >= 0)
        ctl.PrevediRighe(11, previste);
    for (int n = 1; n <= 90; ++n) {
        ctl.SetAttributoCella(11, n, 0, C::Sfondo, n == 1 ? ColoreRGB(217, 217, 217) : n % 2 ? Grigio : Bianco);
        ctl.InserisciRighe(2, 1);
        for (int c = 1; c <= 4; ++c) {
            const QString testo = c == 1 ? QStringLiteral("riga %1").arg(n) : QString::number(n * c * 1.25, 'f', 2);
            ctl.SetTestoCellaFormattata(11, n, c, testo, {n == 1 ? 8.0 : 0.0, 0, c == 4, 90, n == 1 ? 2 : c > 1 ? 1 : 0});
            OltreCella(ctl);
        }
    }
}

// `previste`, when not negative, is the number of rows each table is said to get (a writer's hint).
void Costruisci(C &ctl, int previste = -1)
{
    ctl.ApriModificaUnica();
    ctl.SetDimensioneFont(8);
    ctl.InserisciTesto(QStringLiteral("Valori\r\n"));
    TabellaMensile(ctl, previste);
    Chiudi(ctl, 11, 4);
    ctl.EliminaRighe();
    ctl.InserisciTesto(QStringLiteral("\r\n"));
    // The two-column writer's order: the row shaded, its cells written, then the row below added.
    ctl.SetDimensioneFont(10);
    ctl.TableInsert(2, 2, -1, 12);
    if (previste >= 0)
        ctl.PrevediRighe(12, previste);
    for (int n = 1; n <= 80; ++n) {
        ctl.SetAttributoCella(12, n, 0, C::Sfondo, n % 2 ? Grigio : Bianco);
        ctl.SetTestoCellaFormattata(12, n, 1, QStringLiteral("voce %1").arg(n), {10, 0, false, 95, 1});
        OltreCella(ctl);
        ctl.SetTestoCellaFormattata(12, n, 2, n % 7 ? QStringLiteral("valore %1").arg(n) : QString(), {10, 0, true, 95, 0});
        OltreCella(ctl);
        ctl.InserisciRighe(2, 1);
    }
    Chiudi(ctl, 12, 2);
    const int righe = ctl.NumeroRigheTabella(12);
    ctl.SetSelStart(ctl.InizioCella(12, righe - 1, 1) - 1);
    ctl.SetSelLength(0);
    ctl.EliminaRighe();
    ctl.EliminaRighe();
    ctl.InserisciTesto(QStringLiteral("Fine"));
    ctl.ChiudiModificaUnica();
}

QByteArray ImprontaCostruita(int previste, QByteArray &tutto)
{
    C ctl;
    Costruisci(ctl, previste);
    EXPECT_EQ(ctl.NumeroRigheTabella(11), 90);
    EXPECT_EQ(ctl.NumeroRigheTabella(12), 80);
    QString elenco;
    Elenca(ctl.Documento(C::Corpo)->rootFrame(), elenco);
    tutto = ctl.Rtf() + ctl.Html() + elenco.toUtf8();
    return QCryptographicHash::hash(tutto, QCryptographicHash::Sha256).toHex();
}

constexpr const char *ImprontaDiPrima = "6bd493b5970e174eb9088bf9fceee6753ef755925216f14a29fcb0c083255a5b";

TEST(RiservaInvariata, LeTabelleLungheLascianoIlDocumentoDiPrima)
{
    QByteArray tutto;
    const QByteArray impronta = ImprontaCostruita(-1, tutto);
    if (impronta != ImprontaDiPrima) {
        QFile f(QCoreApplication::applicationDirPath() + QStringLiteral("/riserva_invariata.txt"));
        if (f.open(QIODevice::WriteOnly))
            f.write(tutto);
    }
    EXPECT_EQ(impronta, ImprontaDiPrima) << "not the document the earlier code wrote";
}

// A writer may say how many rows a table gets, to have them made at once: the right number, too few,
// too many or none at all, the document is the same.
TEST(RiservaInvariata, LeRighePrevisteNonCambianoIlDocumento)
{
    // 90 and 80 rows come after the tables are inserted: the exact counts, then counts on either side.
    for (const int previste : {90, 80, 0, 10, 70, 200, 5000}) {
        QByteArray tutto;
        EXPECT_EQ(ImprontaCostruita(previste, tutto), ImprontaDiPrima) << "rows foreseen: " << previste;
    }
}

// A table written in a change group while everything else a writer may do reaches its cells half
// way: the caret's format read and set at an empty cell, a cell's attribute read and set, empty and
// plain texts, a picture, a span of letters changed, rows inserted above, a second table opened
// before the first is written to again. The control keeps the cells' formats of the table being
// written and gives them to Qt later: every answer and the document are those of the earlier code.
void CostruisciConLettori(C &ctl, QString &letto)
{
    auto leggi = [&](const QString &cosa, const QVariant &v) { letto += cosa + QLatin1Char('=') + v.toString() + QLatin1Char('\n'); };
    ctl.ApriModificaUnica();
    ctl.SetDimensioneFont(9);
    ctl.TableInsert(2, 3, -1, 21);
    for (int n = 1; n <= 70; ++n) {
        ctl.SetAttributoCella(21, n, 0, C::Sfondo, n % 2 ? Grigio : Bianco);
        ctl.InserisciRighe(2, 1);
        // The caret at the row's first, still empty, cell: what the row writers read there.
        leggi(QStringLiteral("dimensione %1").arg(n), ctl.DimensioneFontEsatta());
        if (n % 9 == 0) {
            leggi(QStringLiteral("grassetto %1").arg(n), ctl.Grassetto());
            ctl.SetGrassetto(true);
            leggi(QStringLiteral("colore %1").arg(n), ctl.ForeColor());
        }
        for (int c = 1; c <= 3; ++c) {
            if (n % 11 == 0 && c == 2) {
                ctl.InserisciTesto(QStringLiteral("al cursore %1").arg(n));
                ctl.SetSelStart(ctl.InizioCella(21, n, 3) - 1);
                continue;
            }
            if (n % 13 == 0 && c == 3) {
                ctl.SetTestoCella(21, n, c, QStringLiteral("semplice"));
                ctl.SelezionaTestoCella(21, n, c);
                ctl.SetDimensioneFont(7);
                OltreCella(ctl);
                continue;
            }
            const QString testo = n % 5 == 0 && c == 2 ? QString() : QStringLiteral("r%1c%2 H2O").arg(n).arg(c);
            ctl.SetTestoCellaFormattata(21, n, c, testo, {0, 0, c == 3, 90, c == 1 ? 0 : 1});
            if (!testo.isEmpty() && n % 7 == 0) {
                // A span of the letters lowered, as the table writers do with their subscripts.
                const int inizio = ctl.SelStart();
                ctl.SetSelStart(inizio + int(testo.size()) - 2);
                ctl.SetSelLength(1);
                ctl.SetSpostamentoLineaBase(-10);
                ctl.SetDimensioneFont(7);
                ctl.SetSelStart(inizio);
                ctl.SetSelLength(int(testo.size()));
            }
            OltreCella(ctl);
        }
        if (n % 17 == 0) {
            leggi(QStringLiteral("sfondo %1").arg(n), ctl.AttributoCella(21, n - 1, 2, C::Sfondo));
            ctl.SetAttributoCella(21, n - 1, 2, C::BordoSotto, 15);
            leggi(QStringLiteral("bordo %1").arg(n), ctl.AttributoCella(21, n - 1, 2, C::BordoSotto));
        }
        if (n == 40) {
            QImage immagine(6, 4, QImage::Format_RGB32);
            immagine.fill(Qt::darkGreen);
            ctl.SetSelStart(ctl.InizioCella(21, n, 2) - 1);
            ctl.ObjectInsertAsChar(immagine, -1, 100, 100);
            ctl.SetSelStart(ctl.InizioCella(21, n + 1, 1) - 1);
        }
        if (n == 50) {
            // A row inserted above the caret's, in the middle of the table.
            ctl.SetSelStart(ctl.InizioCella(21, 30, 1) - 1);
            ctl.InserisciRighe(1, 1);
            ctl.SetSelStart(ctl.InizioCella(21, n + 2, 1) - 1);
        }
    }
    ctl.InserisciTesto(QStringLiteral("dopo"));
    Chiudi(ctl, 21, 3);
    ctl.SetSelStart(ctl.InizioCella(21, ctl.NumeroRigheTabella(21), 1) - 1);
    ctl.EliminaRighe();
    leggi(QStringLiteral("righe"), ctl.NumeroRigheTabella(21));
    // A second table opened, then the first written to again.
    ctl.SetSelStart(ctl.Lunghezza());
    ctl.InserisciTesto(QStringLiteral("\r\n"));
    ctl.TableInsert(2, 2, -1, 22);
    ctl.SetAttributoCella(22, 1, 0, C::Sfondo, Grigio);
    ctl.SetTestoCellaFormattata(22, 1, 1, QStringLiteral("seconda"), {10, 0, true, 95, 1});
    ctl.SetTestoCellaFormattata(21, 3, 3, QStringLiteral("di nuovo"), {8, ColoreRGB(200, 0, 0), false, 100, 2});
    leggi(QStringLiteral("sfondo prima"), ctl.AttributoCella(21, 3, 1, C::Sfondo));
    Chiudi(ctl, 22, 2);
    ctl.EliminaRighe();
    ctl.ChiudiModificaUnica();
}

// A long table written after another table was closed: Qt makes its spare rows in the format the
// last close suggests, which fits every other row when the two tables close alike and no row when
// they do not. The long table and the paragraph after it are what they are with no table closed
// before it.
TEST(RiservaInvariata, LeRigheFatteComeSarannoNonCambianoLaTabella)
{
    enum Prima { Nessuna, ChiusaUguale, ChiusaAltrimenti };
    // The listing of every format from the long table on, which the rich text and HTML are written from.
    auto costruisci = [](Prima prima) {
        C ctl;
        ctl.ApriModificaUnica();
        ctl.SetDimensioneFont(8);
        if (prima != Nessuna) {
            ctl.TableInsert(2, 3, -1, 10);
            ctl.SetAttributoCella(10, 1, 0, C::Sfondo, Grigio);
            ctl.SetTestoCellaFormattata(10, 1, 1, QStringLiteral("prima"), {0.0, 0, false, 90, 0});
            if (prima == ChiusaUguale) {
                Chiudi(ctl, 10, 3);
            } else {
                ctl.SetAttributoCella(10, 0, 0, C::BordoTutti, 15);
                ctl.SetAttributoCella(10, 0, 0, C::DistanzaDestra, 50);
            }
            // The row not written goes, as the writers' closers do; the close is given then.
            ctl.SetSelStart(ctl.InizioCella(10, 2, 1));
            ctl.EliminaRighe();
        }
        ctl.InserisciTesto(QStringLiteral("Valori\r\n"));
        TabellaMensile(ctl, 90);
        Chiudi(ctl, 11, 4);
        ctl.EliminaRighe();
        ctl.InserisciTesto(QStringLiteral("dopo"));
        ctl.ChiudiModificaUnica();
        QString elenco;
        Elenca(ctl.Documento(C::Corpo)->rootFrame(), elenco);
        return elenco.mid(elenco.lastIndexOf(QStringLiteral("tabella ")));
    };
    const QString senza = costruisci(Nessuna);
    ASSERT_TRUE(senza.startsWith(QStringLiteral("tabella 90x4"))) << senza.left(80).toStdString();
    for (const Prima prima : {ChiusaUguale, ChiusaAltrimenti})
        EXPECT_EQ(costruisci(prima), senza) << int(prima);
}

TEST(RiservaInvariata, ChiLeggeOScriveAMetaTabellaTrovaCioCheTrovavaPrima)
{
    C ctl;
    QString elenco;
    CostruisciConLettori(ctl, elenco);
    Elenca(ctl.Documento(C::Corpo)->rootFrame(), elenco);
    const QByteArray tutto = ctl.Rtf() + ctl.Html() + elenco.toUtf8();
    const QByteArray impronta = QCryptographicHash::hash(tutto, QCryptographicHash::Sha256).toHex();
    const QByteArray atteso = "adb47e2f6dbbd80ea3af9d959459d53d6c03a2c8275e1276da1ac1dd2bf0f4ab";
    if (impronta != atteso) {
        QFile f(QCoreApplication::applicationDirPath() + QStringLiteral("/lettori_a_meta_tabella.txt"));
        if (f.open(QIODevice::WriteOnly))
            f.write(tutto);
    }
    EXPECT_EQ(impronta, atteso) << "not the document the earlier code wrote";
}

} // namespace
