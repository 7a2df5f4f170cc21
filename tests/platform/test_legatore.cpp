#include "platform/ui/legatore.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(Legatore, KeyFiltersOverATableOfKeys)
{
    struct Caso {
        int codice;
        int senzaSegno;
        int conSegno;
    };
    const Caso casi[] = {
        {'7', '7', '7'}, {'.', ',', ','}, {',', ',', ','}, {'a', 0, 0}, {'-', 0, '-'}, {'+', 0, '+'},
        {8, 8, 8},       {3, 3, 0},       {22, 22, 0},     {24, 24, 0}, {' ', 0, 0},
    };
    for (const Caso &c : casi) {
        EXPECT_EQ(FiltraCarattere(c.codice, FiltroTasti::SenzaSegno, u','), c.senzaSegno) << c.codice;
        EXPECT_EQ(FiltraCarattere(c.codice, FiltroTasti::ConSegno, u','), c.conSegno) << c.codice;
        EXPECT_EQ(FiltraCarattere(c.codice, FiltroTasti::Nessuno, u','), c.codice);
    }
    EXPECT_EQ(FiltraCarattere('.', FiltroTasti::SenzaSegno, u'.'), '.');
}

class Caselle : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto *l = new QVBoxLayout(&finestra);
        a = new QLineEdit(&finestra);
        b = new QLineEdit(&finestra);
        note = new QPlainTextEdit(&finestra);
        l->addWidget(a);
        l->addWidget(b);
        l->addWidget(note);
        GanciCaselle g;
        g.tastoPremuto = [this] { ++tasti; };
        g.annullaInizio = [this](const QString &t) { annulla = t; };
        g.annullaFine = [this] { annulla = QStringLiteral("<vuoto>"); };
        g.pulsanti = [this](QWidget *w) { pulsanti.push_back(w); };
        g.decimale = [] { return QChar(u','); };
        InstallaGanciCaselle(g);
    }
    void TearDown() override { InstallaGanciCaselle({}); }
    ComportamentoCasella Numerico()
    {
        ComportamentoCasella c;
        c.filtro = FiltroTasti::SenzaSegno;
        c.lunghezzaMassima = 10;
        c.allineamento = Qt::AlignRight | Qt::AlignVCenter;
        c.conferma = [this](const QString &t) {
            confermati.push_back(t);
            return QStringLiteral("[") + t + QStringLiteral("]");
        };
        return c;
    }
    void Digita(QWidget *w, const QString &testo)
    {
        for (QChar ch : testo) {
            QKeyEvent premi(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &premi);
        }
    }
    QWidget finestra;
    QLineEdit *a = nullptr;
    QLineEdit *b = nullptr;
    QPlainTextEdit *note = nullptr;
    Legatore legatore;
    int tasti = 0;
    QString annulla;
    std::vector<QWidget *> pulsanti;
    QStringList confermati;
};

TEST_F(Caselle, EveryKeyMarksModifiedThenTheFilterRuns)
{
    legatore.Attacca(a, Numerico());
    EXPECT_EQ(a->maxLength(), 10);
    EXPECT_EQ(a->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    Digita(a, QStringLiteral("1x.5"));
    EXPECT_EQ(a->text(), QStringLiteral("1,5"));
    EXPECT_EQ(tasti, 4);
    EXPECT_TRUE(legatore.Modificata(a));
}

TEST_F(Caselle, OnlyAChangedBoxCommitsAndAFillClearsTheFlag)
{
    legatore.Attacca(a, Numerico());
    legatore.Riempi(a, QStringLiteral("2"));
    EXPECT_FALSE(legatore.Modificata(a));
    legatore.Conferma(a);
    EXPECT_TRUE(confermati.isEmpty());
    EXPECT_EQ(a->text(), QStringLiteral("2"));
    // A change from outside the binder (the Edit menu's undo, a paste) counts as the user's.
    a->setText(QStringLiteral("3"));
    EXPECT_TRUE(legatore.Modificata(a));
    legatore.Conferma(a);
    EXPECT_EQ(confermati, QStringList{QStringLiteral("3")});
    EXPECT_EQ(a->text(), QStringLiteral("[3]"));
    EXPECT_FALSE(legatore.Modificata(a));
    EXPECT_EQ(annulla, QStringLiteral("<vuoto>"));
    ASSERT_FALSE(pulsanti.empty());
    EXPECT_EQ(pulsanti.back(), nullptr);
}

TEST_F(Caselle, FocusOutCommitsAndFamiliesKeepTheirHands)
{
    ComportamentoCasella quieta = Numerico();
    quieta.annulla = false;
    quieta.pulsanti = false;
    quieta.spegniPulsanti = false;
    legatore.Attacca(a, Numerico());
    legatore.Attacca(b, quieta);
    finestra.show();
    a->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(a->selectedText(), a->text());
    a->setText(QStringLiteral("4"));
    b->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(confermati, QStringList{QStringLiteral("4")});
    annulla = QStringLiteral("x");
    pulsanti.clear();
    b->setText(QStringLiteral("5"));
    a->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(confermati.size(), 2);
    EXPECT_EQ(b->text(), QStringLiteral("[5]"));
    // b touched neither the undo text nor the buttons; a's focus in set both.
    EXPECT_EQ(annulla, QStringLiteral("[4]"));
    ASSERT_EQ(pulsanti.size(), 1u);
    EXPECT_EQ(pulsanti[0], a);
}

TEST_F(Caselle, MultiLineBoxesKeepTheirLimit)
{
    ComportamentoCasella c = Numerico();
    c.filtro = FiltroTasti::Nessuno;
    c.lunghezzaMassima = 5;
    legatore.Attacca(note, c);
    EXPECT_TRUE(note->property(Legatore::Proprieta()).toBool());
    note->setPlainText(QStringLiteral("abcdefgh"));
    EXPECT_EQ(note->toPlainText(), QStringLiteral("abcde"));
    EXPECT_TRUE(legatore.Modificata(note));
    EXPECT_EQ(legatore.Caselle().size(), 1u);
}

} // namespace
