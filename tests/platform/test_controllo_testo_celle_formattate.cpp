// A cell written with its format in one call: the same document, format by format, as the cell's
// text, its selection and the letters' and paragraph's setters one after the other.
#include "platform/controllo_testo.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

using C = ControlloTesto;

struct Caso {
    int riga, colonna;
    const char *testo;
    C::FormatoCella formato;
};

// Every cell's format, and every paragraph's and run's own, in document order.
QList<QMap<int, QVariant>> Formati(const QTextDocument &doc)
{
    QList<QMap<int, QVariant>> r;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        r << b.blockFormat().properties() << b.charFormat().properties();
        for (auto f = b.begin(); !f.atEnd(); ++f)
            r << f.fragment().charFormat().properties();
    }
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto *t = qobject_cast<QTextTable *>(it.currentFrame()))
            for (int riga = 0; riga < t->rows(); ++riga)
                for (int c = 0; c < t->columns(); ++c)
                    r << t->cellAt(riga, c).format().properties();
    return r;
}

// A table of 3 x 2 after text of 8 points, its first cell already written, in one change group as the
// documents are built.
void Prepara(C &ctl)
{
    ctl.ApriModificaUnica();
    ctl.SetDimensioneFont(8);
    ctl.InserisciTesto(QStringLiteral("Prima\r\n"));
    ctl.TableInsert(3, 2, -1, 11);
    ctl.SetTestoCella(11, 1, 1, QStringLiteral("vecchio"));
    ctl.SetAttributoCella(11, 2, 0, C::Sfondo, ColoreRGB(230, 230, 230));
}

TEST(CelleFormattate, LoStessoDocumentoDeiSetterUnoDopoLAltro)
{
    const Caso casi[] = {
        {1, 1, "12,5", {8, 0, true, 90, 1}},               // a cell that held text
        {1, 2, "", {10, ColoreRGB(200, 0, 0), false, 95, 0}}, // empty: the letters' format at the caret
        {2, 1, "a\r\nb", {7, 0, false, 90, 2}},            // two paragraphs, both aligned
        {2, 2, "Totale", {0, 0, true, 100, 3}},             // the size left as it is
        {3, 1, "-", {9.5, 0, false, 90, 1}},
    };
    C uno, piu;
    Prepara(uno);
    Prepara(piu);
    for (const Caso &k : casi) {
        const QString testo = QString::fromUtf8(k.testo);
        uno.SetTestoCellaFormattata(11, k.riga, k.colonna, testo, k.formato);
        piu.SetTestoCella(11, k.riga, k.colonna, testo);
        piu.SelezionaTestoCella(11, k.riga, k.colonna);
        if (k.formato.punti != 0) {
            piu.SetDimensioneColoreGrassetto(k.formato.punti, k.formato.colore, k.formato.grassetto);
        } else {
            piu.SetForeColor(k.formato.colore);
            piu.SetGrassetto(k.formato.grassetto);
        }
        piu.SetInterlineaAllineamento(k.formato.interlinea, k.formato.allineamento);
        SCOPED_TRACE(k.testo);
        EXPECT_EQ(uno.SelStart(), piu.SelStart());
        EXPECT_EQ(uno.SelLength(), piu.SelLength());
        // The text written next at the caret takes the same format.
        uno.SetSelStart(uno.SelStart() + uno.SelLength());
        piu.SetSelStart(piu.SelStart() + piu.SelLength());
        uno.InserisciTesto(QStringLiteral("+"));
        piu.InserisciTesto(QStringLiteral("+"));
    }
    uno.ChiudiModificaUnica();
    piu.ChiudiModificaUnica();
    EXPECT_EQ(uno.Rtf(), piu.Rtf());
    EXPECT_EQ(uno.Html(), piu.Html());
    EXPECT_TRUE(Formati(*uno.Documento(C::Corpo)) == Formati(*piu.Documento(C::Corpo)));
    EXPECT_EQ(uno.TestoCella(11, 2, 1), QStringLiteral("a\nb+"));
}

TEST(CelleFormattate, UnValoreFuoriMisuraNonCambiaNulla)
{
    C ctl;
    Prepara(ctl);
    const QByteArray prima = ctl.Html();
    const int posizione = ctl.SelStart();
    const std::pair<int, C::FormatoCella> rifiutati[] = {
        {1, {2000, 0, false, 90, 0}}, {1, {0.5, 0, false, 90, 0}}, {1, {8, 0, false, 5, 0}},
        {1, {8, 0, false, 90, 4}},    {4, {8, 0, false, 90, 0}}, // row 4 of a table of 3
    };
    for (const auto &[riga, f] : rifiutati) {
        EXPECT_THROW(ctl.SetTestoCellaFormattata(11, riga, 1, QStringLiteral("x"), f), ErroreControllo);
        EXPECT_EQ(ctl.Html(), prima);
        EXPECT_EQ(ctl.SelStart(), posizione);
    }
}

} // namespace
