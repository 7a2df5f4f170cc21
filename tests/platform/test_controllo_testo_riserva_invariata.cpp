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

void Costruisci(C &ctl)
{
    ctl.ApriModificaUnica();
    ctl.SetDimensioneFont(8);
    ctl.InserisciTesto(QStringLiteral("Valori\r\n"));
    // The monthly writers' order: the row shaded, the row below added, then the row's cells written.
    ctl.TableInsert(2, 4, -1, 11);
    for (int n = 1; n <= 90; ++n) {
        ctl.SetAttributoCella(11, n, 0, C::Sfondo, n == 1 ? ColoreRGB(217, 217, 217) : n % 2 ? Grigio : Bianco);
        ctl.InserisciRighe(2, 1);
        for (int c = 1; c <= 4; ++c) {
            const QString testo = c == 1 ? QStringLiteral("riga %1").arg(n) : QString::number(n * c * 1.25, 'f', 2);
            ctl.SetTestoCellaFormattata(11, n, c, testo, {n == 1 ? 8.0 : 0.0, 0, c == 4, 90, n == 1 ? 2 : c > 1 ? 1 : 0});
            OltreCella(ctl);
        }
    }
    Chiudi(ctl, 11, 4);
    ctl.EliminaRighe();
    ctl.InserisciTesto(QStringLiteral("\r\n"));
    // The two-column writer's order: the row shaded, its cells written, then the row below added.
    ctl.SetDimensioneFont(10);
    ctl.TableInsert(2, 2, -1, 12);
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

TEST(RiservaInvariata, LeTabelleLungheLascianoIlDocumentoDiPrima)
{
    C ctl;
    Costruisci(ctl);
    ASSERT_EQ(ctl.NumeroRigheTabella(11), 90);
    ASSERT_EQ(ctl.NumeroRigheTabella(12), 80);
    QString elenco;
    Elenca(ctl.Documento(C::Corpo)->rootFrame(), elenco);
    const QByteArray tutto = ctl.Rtf() + ctl.Html() + elenco.toUtf8();
    const QByteArray impronta = QCryptographicHash::hash(tutto, QCryptographicHash::Sha256).toHex();
    const QByteArray atteso = "a6e89dcb91c8f738421f58044a3f99238d265fa57921bde3cccc797bc2d39c62";
    if (impronta != atteso) {
        QFile f(QCoreApplication::applicationDirPath() + QStringLiteral("/riserva_invariata.txt"));
        if (f.open(QIODevice::WriteOnly))
            f.write(tutto);
    }
    EXPECT_EQ(impronta, atteso) << "not the document the earlier code wrote";
}

} // namespace
