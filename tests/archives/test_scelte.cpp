// The two pickers: frmMultiRecord over the four archives it serves, with its heading sort and the
// direction kept between uses, and ricerca's answers by mode.
#include "archives/scelta_record.h"
#include "archives/ui/frm_multi_record.h"

#include "archive_db/base_dati.h"
#include "common/locale_prova.h"
#include "platform/connessione_sql.h"
#include "platform/ui/flex_grid.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class Scelte : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        const QString file = cartella.filePath("archivio.db");
        ASSERT_TRUE(CreaArchivioVuoto(file));
        ASSERT_TRUE(c.ApriSQLite(file));
        ASSERT_TRUE(c.Esegui("DELETE FROM \"DatiClimatici\""));
        for (const auto &[comune, provincia] : std::vector<std::pair<const char *, const char *>>{
                 {"Bologna", "BO"}, {"Argelato", "BO"}, {"Cesena", "FC"}, {"Forlì", "FC"}, {"Bagnacavallo", "RA"}})
            ASSERT_TRUE(c.Inserisci("DatiClimatici", {"Comune", "Provincia", "regione", "nascondi"},
                                    {QString::fromUtf8(comune), provincia, "Emilia-Romagna", 0}, "ID"));
        ASSERT_TRUE(c.Inserisci("Generatori", {"Marca", "Modello", "PotenzaNom", "nascondi"}, {"Termica", "C 24", 24.0, 0},
                                "ID_generatore"));
        ASSERT_TRUE(c.Inserisci("PontiTermici", {"tipologia", "Descrizione", "trasm_lin", "nascondi"},
                                {"Angoli", "Angolo", -0.125, 0}, "ID_ponte_termico"));
        ASSERT_TRUE(c.Inserisci("StruttureEdilizie", {"tipologia", "descrizione", "trasmittanza", "nascondi"},
                                {"Pareti", "Muro in laterizio", 0.28, 0}, "ID_struttura_edilizia"));
    }
    static QStringList Visibili(const FlexGrid &g, int riga)
    {
        QStringList t;
        for (int col = 0; col < g.Cols(); ++col)
            if (!g.ColHidden(col))
                t << g.TextMatrix(riga, col);
        return t;
    }
    QTemporaryDir cartella;
    ConnessioneSQL c;
};

TEST_F(Scelte, TheFourArchivesShowTheirColumnsAndFormats)
{
    LocaleProva locale("C");
    struct Caso {
        const char *archivio;
        QStringList intestazioni;
        QStringList primaRiga;
    };
    const Caso casi[] = {
        {"Dati Climatici", {"Comune", "Prov.", "Regione", "Alt. [m]", "Zona", "GG", "Dati mensili"}, {}},
        {"Generatori di calore", {"Marca", "Modello", "Pot. utile nominale [kW]"}, {"Termica", "C 24", "24.0"}},
        {"Ponti termici", {"Tipologia", "Descrizione", "Trasm. lineica [W/m K]"}, {"Angoli", "Angolo", "-0.125"}},
        {"Strutture edilizie", {"Tipologia", "Descrizione", "Trasmittanza [W/m² K]"}, {"Pareti", "Muro in laterizio", "0.280"}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.archivio);
        frmMultiRecord d({QString::fromUtf8(caso.archivio), {}, {}}, c);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Archivio ") + QString::fromUtf8(caso.archivio));
        EXPECT_EQ(Visibili(*d.VSFlexGrid1, 0), caso.intestazioni);
        if (!caso.primaRiga.isEmpty()) {
            EXPECT_EQ(Visibili(*d.VSFlexGrid1, 1), caso.primaRiga);
        }
        if (QLatin1String(caso.archivio) == QLatin1String("Dati Climatici")) {
            const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
            QDir().mkpath(dir);
            d.show();
            QApplication::processEvents();
            d.grab().save(dir + QStringLiteral("/frmMultiRecord.png"));
        }
    }
    frmMultiRecord ignoto({QStringLiteral("Materiali"), {}, {}}, c);
    EXPECT_TRUE(Visibili(*ignoto.VSFlexGrid1, 0).isEmpty());
}

TEST_F(Scelte, AHeadingSortKeepsItsDirectionFromOneUseToTheNext)
{
    DirezioneDiscendenteScelta() = false;
    const RicercaScelta r{QStringLiteral("Dati Climatici"), QStringLiteral("\"regione\" = ?"), {"Emilia-Romagna"}};
    auto comuni = [](const frmMultiRecord &d) {
        QStringList t;
        const int col = d.VSFlexGrid1->ColIndex("Comune");
        for (int riga = 1; riga < d.VSFlexGrid1->Rows(); ++riga)
            t << d.VSFlexGrid1->TextMatrix(riga, col);
        return t;
    };
    {
        frmMultiRecord d(r, c);
        EXPECT_EQ(comuni(d), QStringList({"Argelato", "Bagnacavallo", "Bologna", "Cesena", "Forlì"}));
        // "Prov." orders by province, then municipality, then key.
        d.Ordina(d.VSFlexGrid1->ColIndex("Provincia"));
        EXPECT_EQ(comuni(d), QStringList({"Argelato", "Bologna", "Cesena", "Forlì", "Bagnacavallo"}));
        // A column without an order term still flips the direction.
        d.Ordina(d.VSFlexGrid1->ColIndex("ID"));
    }
    frmMultiRecord d(r, c);
    d.Ordina(d.VSFlexGrid1->ColIndex("Comune"));
    EXPECT_EQ(comuni(d), QStringList({"Argelato", "Bagnacavallo", "Bologna", "Cesena", "Forlì"}));
    d.Ordina(d.VSFlexGrid1->ColIndex("Comune"));
    EXPECT_EQ(comuni(d), QStringList({"Forlì", "Cesena", "Bologna", "Bagnacavallo", "Argelato"}));

    // Enter at opening presses "Annulla", which holds the focus: the answer is 0.
    EXPECT_EQ(d.focusWidget(), d.Annulla);
    QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(d.Annulla, &invio);
    EXPECT_EQ(d.IdRecordScelto(), 0);
    // "Ok" without a click answers the current row.
    d.Ok->click();
    EXPECT_EQ(d.IdRecordScelto(), c.Valore("SELECT \"ID\" FROM \"DatiClimatici\" WHERE \"Comune\" = 'Forlì'").toInt());
}

TEST_F(Scelte, TwoCardsOfOneTownAreToldApartByTheirMonthlyData)
{
    // A stock card, an imported one with every series, one whose temperatures are all 0 and one
    // without irradiations: only the second has what the calculation needs.
    const char *const mesi[] = {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};
    auto scheda = [&](double te, double pres, double irr) {
        QStringList colonne{"Comune", "Provincia", "regione", "Altitudine", "ZonaClimatica", "GradiGiorno", "nascondi"};
        QVariantList valori{"BARI", "BA", "Puglia", 5.0, "C", 1185.0, 0};
        for (const char *m : mesi) {
            colonne << QStringLiteral("Te_%1").arg(m) << QStringLiteral("Pres_%1").arg(m) << QStringLiteral("Irr_S_%1").arg(m);
            valori << te << pres << irr;
        }
        ASSERT_TRUE(c.Inserisci("DatiClimatici", colonne, valori, "ID"));
    };
    ASSERT_TRUE(c.Inserisci("DatiClimatici", {"Comune", "Provincia", "regione", "Altitudine", "ZonaClimatica", "GradiGiorno", "nascondi"},
                            {"BARI", "BA", "Puglia", 5.0, "C", 1185.0, 0}, "ID"));
    scheda(-0.5, 0.8, 6.1);
    scheda(0.0, 0.8, 6.1);
    scheda(9.0, 0.8, 0.0);
    frmMultiRecord d({QStringLiteral("Dati Climatici"), QStringLiteral("\"Comune\" = ?"), {"BARI"}}, c);
    ASSERT_EQ(d.VSFlexGrid1->Rows(), 5);
    const QStringList comune{"BARI", "BA", "Puglia", "5", "C", "1185"};
    for (int riga = 1; riga <= 4; ++riga)
        EXPECT_EQ(Visibili(*d.VSFlexGrid1, riga), comune + QStringList{riga == 2 ? "sì" : "no"}) << riga;
    // Shown, the list has room for the town's name beside the new column: no sideways scrolling.
    d.show();
    QApplication::processEvents();
    auto *vista = qobject_cast<QAbstractScrollArea *>(d.VSFlexGrid1);
    if (!vista)
        vista = d.VSFlexGrid1->findChild<QAbstractScrollArea *>();
    ASSERT_NE(vista, nullptr);
    EXPECT_EQ(vista->horizontalScrollBar()->maximum(), 0);
    // The heading sorts by it, the card with its months first when descending.
    DirezioneDiscendenteScelta() = true;
    d.Ordina(d.VSFlexGrid1->ColIndex("DatiMensili"));
    EXPECT_EQ(Visibili(*d.VSFlexGrid1, 1).last(), QStringLiteral("sì"));
}

TEST_F(Scelte, RicercaAnswersByTheModeOfEachCall)
{
    EXPECT_EQ(EsitoRicerca("edilizie lt", 5), "S5");
    EXPECT_EQ(EsitoRicerca("ponti lt", 3), "P3");
    EXPECT_EQ(EsitoRicerca("zonet", 5), "5");
    EXPECT_EQ(EsitoRicerca("ponti l", 3), "OK");
    EXPECT_EQ(EsitoRicerca("", 3), "OK");
    EXPECT_EQ(NumeroCodiceRicerca("1"), 0);
    EXPECT_EQ(NumeroCodiceRicerca("12"), 2);
    EXPECT_EQ(NumeroCodiceRicerca("S123"), 123);

    frmRicerca d("Lista strutture edilizie di progetto", {"S1", "S4", "S7", "S9", "S12"},
                 {"Muro", "Tetto", "Solaio", "Finestra", "Porta"});
    EXPECT_FALSE(d.Ok->isEnabled());
    d.Clicca(4);
    EXPECT_TRUE(d.Ok->isEnabled());
    EXPECT_EQ(d.NumeroCodice(), 12);
    d.Conferma();
    EXPECT_TRUE(d.Scelto());
    EXPECT_EQ(d.Indice(), 4);
}

// The row shown as current is the answer however it became current, and its code number follows it.
TEST_F(Scelte, RicercaTakesTheCurrentRowByMouseAndKeys)
{
    const QStringList codici{"S1", "S4", "S7", "S9", "S12"};
    const QStringList descrizioni{"Muro", "Tetto", "Solaio", "Finestra", "Porta"};
    auto tasto = [](QWidget *w, int k) {
        QKeyEvent premuto(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &premuto);
    };
    {
        frmRicerca d("Lista strutture edilizie di progetto", codici, descrizioni);
        d.show();
        QApplication::processEvents();
        // A click on the second row, then Down twice.
        QWidget *vista = d.Lista->viewport();
        const QPoint p = d.Lista->visualRect(d.Lista->model()->index(1, 1)).center();
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, QPointF(p), vista->mapToGlobal(QPointF(p)), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(vista, &e);
        }
        ASSERT_EQ(d.Lista->Row(), 1);
        EXPECT_EQ(d.NumeroCodice(), 4);
        tasto(d.Lista, Qt::Key_Down);
        tasto(d.Lista, Qt::Key_Down);
        ASSERT_EQ(d.Lista->Row(), 3);
        EXPECT_EQ(d.NumeroCodice(), 9);
        d.Ok->click();
        EXPECT_TRUE(d.Scelto());
        EXPECT_EQ(d.Indice(), 3);
    }
    {
        // The keyboard alone: the list entered by Tab, Down, Page Down, Up.
        frmRicerca d("Lista strutture edilizie di progetto", codici, descrizioni);
        d.show();
        QApplication::processEvents();
        EXPECT_FALSE(d.Ok->isEnabled());
        d.Lista->setFocus(Qt::TabFocusReason);
        const int prima = d.Lista->Row();
        tasto(d.Lista, Qt::Key_Down);
        ASSERT_EQ(d.Lista->Row(), prima + 1);
        EXPECT_TRUE(d.Ok->isEnabled());
        EXPECT_EQ(d.NumeroCodice(), NumeroCodiceRicerca(codici[prima + 1]));
        tasto(d.Lista, Qt::Key_PageDown);
        tasto(d.Lista, Qt::Key_Up);
        EXPECT_EQ(d.Lista->Row(), 3);
        EXPECT_EQ(d.NumeroCodice(), 9);
        d.Ok->click();
        EXPECT_TRUE(d.Scelto());
        EXPECT_EQ(d.Indice(), 3);
    }
}

} // namespace
