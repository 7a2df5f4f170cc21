// The project window's library lists and cards as the pop-up menus' commands leave them.
#include "archive_db/base_dati.h"
#include "archive_db/trasferimenti_libreria.h"
#include "editor/libreria_tipi.h"
#include "editor/struttura_tipo.h"
#include "editor/ui/pagina_struttura.h"
#include "model/immagini.h"
#include "model/input.h"
#include "model/libreria_tipi.h"
#include "model/record_archivio.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/flex_grid.h"
#include "platform/valori.h"

#include "editor/eventi_utente.h"
#include "editor/pagine_prova.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QTemporaryDir>

namespace {

class LibreriaProgetto : public ProvaPagine {
protected:
    void SetUp() override
    {
        ProvaPagine::SetUp();
        w->resize(1400, 900);
        w->VisualizzaProgetto();
        ProgettoModificato = false;
    }
    void TearDown() override
    {
        ConnessioneArchivio().Chiudi();
        MaterialeAppunti = {};
        PonteTermicoAppunti = {};
        StrutturaEdiliziaSelezionata = {};
        ProvaPagine::TearDown();
    }
    FlexGrid &Griglia(const char *nome) const
    {
        auto *g = w->findChild<FlexGrid *>(QString::fromLatin1(nome));
        EXPECT_TRUE(g) << nome;
        return *g;
    }
    QString Casella(int indice) const
    {
        auto *b = w->Casella(0, indice);
        return b ? b->text() : QStringLiteral("<none>");
    }
    // An archive file of the program's own making, open as the run's archive, holding one opaque
    // structure with three layers.
    qint64 ArchivioConStruttura()
    {
        const QString file = cartella_.filePath(QStringLiteral("archivio.db"));
        QString errore;
        EXPECT_TRUE(CreaArchivioVuoto(file, &errore)) << errore.toStdString();
        EXPECT_TRUE(ConnessioneArchivio().ApriSQLite(file));
        PreparaStrutturaEdiliziaVuota();
        StrutturaEdiliziaTipo t = StrutturaEdiliziaVuota;
        t.usato = QStringLiteral("S");
        t.descrizione = QStringLiteral("Muro perimetrale a cappotto");
        t.categoria = QStringLiteral("Pareti esterne");
        t.tipos = QStringLiteral("O");
        t.trasmittanza = 0.262f;
        const struct {
            float spessore, densita, conducibilita;
            const char *nome;
        } strati[] = {{0.015f, 1400, 0.7f, "Intonaco di calce"},
                      {0.25f, 800, 0.25f, "Blocco in laterizio"},
                      {0.10f, 30, 0.035f, "Pannello in EPS"}};
        for (int i = 1; i <= 3; ++i) {
            Strato &s = t.Strati[static_cast<std::size_t>(i)];
            s.spessore = strati[i - 1].spessore;
            s.materiale.usato = QStringLiteral("S");
            s.materiale.densita = strati[i - 1].densita;
            s.materiale.conducibilita = strati[i - 1].conducibilita;
            s.materiale.descrizione = QString::fromUtf8(strati[i - 1].nome);
            s.materiale.maggiorazione = 10;
        }
        QImage figura(60, 40, QImage::Format_RGB32);
        figura.fill(Qt::darkCyan);
        const auto id = InserisciStrutturaInArchivio(ConnessioneArchivio(), t, CodificaImmagine(figura, "PNG"), &errore);
        EXPECT_TRUE(id) << errore.toStdString();
        return id.value_or(0);
    }
    QTemporaryDir cartella_;
};

TEST_P(LibreriaProgetto, NuovaStrutturaMostraLaRigaELaScheda)
{
    // The test house has types 1..3: the first free slot is 4.
    w->StrutturaSelezionata = 4;
    libreria::NuovaStrutturaEdilizia(*w);
    EXPECT_TRUE(registro.box.empty());
    FlexGrid &g = Griglia("VSFlexGrid1");
    EXPECT_EQ(g.TextMatrix(4, 1), QStringLiteral("Nuova struttura"));
    EXPECT_EQ(g.TextMatrix(4, 2), L("0,000"));
    EXPECT_EQ(Casella(43), QStringLiteral("Nuova struttura"));
    EXPECT_EQ(Griglia("GridMat1").Rows(), 1);
    EXPECT_EQ(w->Schede(QStringLiteral("C1Tab2m"))->NumTabs(), 1);
    EXPECT_TRUE(ProgettoModificato);
}

TEST_P(LibreriaProgetto, PrelievoDallArchivioMostraStratiEScheda)
{
    StrutturaEdiliziaSelezionata.ID_struttura_edilizia = int(ArchivioConStruttura());
    w->StrutturaSelezionata = 4;
    libreria::PrelevaStrutturaEdiliziaArchivio(*w);
    EXPECT_EQ(Griglia("VSFlexGrid1").TextMatrix(4, 1), QStringLiteral("Muro perimetrale a cappotto"));
    EXPECT_EQ(Griglia("VSFlexGrid1").TextMatrix(4, 2), L("0,262"));
    EXPECT_EQ(Casella(43), QStringLiteral("Muro perimetrale a cappotto"));
    EXPECT_EQ(Casella(42), QStringLiteral("Pareti esterne"));
    FlexGrid &m = Griglia("GridMat1");
    ASSERT_EQ(m.Rows(), 4);
    EXPECT_EQ(m.Cols(), 11);
    EXPECT_EQ(m.TextMatrix(0, 10), QStringLiteral("Maggior. m [%]"));
    EXPECT_EQ(m.TextMatrix(2, 2), QStringLiteral("Blocco in laterizio"));
    EXPECT_EQ(m.TextMatrix(3, 1), L("0,100"));
    EXPECT_EQ(m.TextMatrix(3, 4), QString());
    EXPECT_EQ(m.TextMatrix(3, 10), L("10,00%"));
    EXPECT_EQ(w->Schede(QStringLiteral("C1Tab2m"))->NumTabs(), 2);
    EXPECT_FALSE(ImmaginiStruttureTipo[4].isEmpty());
    EXPECT_TRUE(ProgettoModificato);

    if (QString::fromLatin1(GetParam()) == QLatin1String("C")) {
        w->AttivaNodo(QStringLiteral("StruttureGeneraliStrutture"));
        const struct {
            int pagina;
            const char *file;
        } scatti[] = {{0, "libreria_strutture_elenco.png"}, {1, "libreria_strutture_scheda.png"}};
        for (const auto &s : scatti) {
            w->Schede(QStringLiteral("C1Tab1(0)"))->SetCurrTab(s.pagina);
            QApplication::processEvents();
            const QString file = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromLatin1(s.file);
            EXPECT_TRUE(w->grab().save(file)) << file.toStdString();
        }
    }

    // The layer menu's paste: the conductance option for a material known by its conductance.
    MaterialeAppunti.ID_materiale = 3;
    MaterialeAppunti.descrizione = QStringLiteral("Intercapedine");
    MaterialeAppunti.conduttanza = 2.5f;
    strato_corrente = 2;
    ProgettoModificato = false;
    registro.risposte = {Risposta::Si};
    w->IncollaMateriale();
    EXPECT_EQ(m.TextMatrix(2, 2), QStringLiteral("Intercapedine"));
    EXPECT_EQ(m.TextMatrix(2, 3), QString());
    EXPECT_EQ(m.TextMatrix(2, 4), L("2,500"));
    EXPECT_EQ(m.TextMatrix(2, 1), L("0,250"));
    EXPECT_TRUE(ProgettoModificato);
}

TEST_P(LibreriaProgetto, IncollaPonteMostraLaSchedaConLaFigura)
{
    QImage figura(400, 200, QImage::Format_RGB32);
    figura.fill(Qt::darkRed);
    PonteTermicoAppunti = {5, QStringLiteral("Pilastro d'angolo"), QStringLiteral("C"), 0.125f,
                           CodificaImmagine(figura, "PNG")};
    w->PonteSelezionato = 2;
    libreria::IncollaPonteTermico(*w);
    EXPECT_EQ(Griglia("VSFlexGrid2").TextMatrix(2, 1), QStringLiteral("Pilastro d'angolo"));
    EXPECT_EQ(Griglia("VSFlexGrid2").TextMatrix(2, 2), L("0,125"));
    EXPECT_EQ(Casella(37), QStringLiteral("C"));
    EXPECT_EQ(Casella(38), QStringLiteral("Pilastro d'angolo"));
    EXPECT_EQ(Casella(39), L("0,125"));
    w->AttivaNodo(QStringLiteral("StruttureGeneraliPonti"));
    w->Schede(QStringLiteral("C1Tab1(1)"))->SetCurrTab(1);
    w->show();
    QApplication::processEvents();
    auto *img = w->findChild<QLabel *>(QStringLiteral("Image1"));
    ASSERT_TRUE(img);
    EXPECT_TRUE(img->isVisible());
    // Twice as wide as high, as the picture.
    EXPECT_NEAR(double(img->width()) / img->height(), 2.0, 0.05);
}

// Layers typed in the card and never confirmed with the tick: "+" , another layer, the save and the
// calculation all take what the card shows; a new layer starts on the conductivity, both options in view.
TEST_P(LibreriaProgetto, IStratiDigitatiSenzaConfermaNonSiPerdono)
{
    // The project window as a 1366 x 768 screen's frame holds it.
    w->resize(1362, 660);
    w->show();
    w->StrutturaSelezionata = 4;
    libreria::NuovaStrutturaEdilizia(*w);
    w->AttivaNodo(QStringLiteral("StruttureGeneraliStrutture"));
    w->Schede(QStringLiteral("C1Tab1(0)"))->SetCurrTab(1);
    PaginaStruttura *pg = PaginaStrutturaDi(*w);
    ASSERT_NE(pg, nullptr);
    QAction *nuovo = nullptr;
    for (QAction *a : pg->Toolbar2->actions())
        if (a->objectName() == QLatin1String("new"))
            nuovo = a;
    ASSERT_NE(nuovo, nullptr);
    C1Tab *schede = w->Schede(QStringLiteral("C1Tab2m"));
    const struct {
        const char *spessore, *lambda;
        float s, l;
    } strati[] = {{"0,015", "0,70", 0.015f, 0.70f}, {"0,20", "0,50", 0.20f, 0.50f}, {"0,10", "0,035", 0.10f, 0.035f}};
    for (const auto &k : strati) {
        nuovo->trigger();
        QApplication::processEvents();
        schede->SetCurrTab(1);
        QApplication::processEvents();
        EXPECT_TRUE(pg->Option1m[0]->isChecked());
        for (QRadioButton *o : pg->Option1m)
            EXPECT_TRUE(o->isVisible() && !o->visibleRegion().isEmpty()) << o->text().toStdString();
        if (&k == &strati[0] && QString::fromLatin1(GetParam()) == QLatin1String("C")) {
            EXPECT_TRUE(w->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/scheda_strato_1366.png")));
        }
        pg->Text3[0]->setFocus();
        pg->Text3[0]->setText(L(k.spessore));
        pg->Text3[3]->setFocus();
        pg->Text3[3]->setText(L(k.lambda));
    }
    const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[4];
    ASSERT_EQ(StatoEditorStrati().numstrati_struttura_corrente, 3);
    // The layer list's headers whole in the grid's font.
    FlexGrid &m = Griglia("GridMat1");
    for (int c = 0; c < m.Cols(); ++c)
        EXPECT_GE(m.ColWidth(c) / m.TwipsPerPixel(), QFontMetrics(m.font()).horizontalAdvance(m.TextMatrix(0, c)) + 4)
            << m.TextMatrix(0, c).toStdString();
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(t.Strati[std::size_t(i + 1)].spessore, strati[i].s) << i;
        EXPECT_FLOAT_EQ(t.Strati[std::size_t(i + 1)].materiale.conducibilita, strati[i].l) << i;
        EXPECT_FLOAT_EQ(t.Strati[std::size_t(i + 1)].materiale.conduttanza, 0) << i;
    }
    // The last layer, still in the card, counts in the type's U once the fields are committed.
    w->ConfermaCampiProgetto();
    EXPECT_FLOAT_EQ(t.Strati[3].materiale.conducibilita, 0.035f);
    const double r = t.resistenza_termica_sup_interna + t.resistenza_termica_sup_esterna + 0.015 / 0.7 + 0.2 / 0.5 +
                     0.1 / 0.035;
    EXPECT_NEAR(t.trasmittanza, 1 / r, 1e-4);
}

// The house's three types typed by the user: the surface resistances, then four layers each with "+"
// and never the tick, then the card's first tab. The list shows every layer and U, stored and shown, is
// that of the four layers by hand: U = 1 / (Rsi + sum of d / lambda + Rse).
TEST_P(LibreriaProgetto, TheLastLayerTypedCountsOnceTheCardTabChanges)
{
    w->show();
    w->AttivaNodo(QStringLiteral("StruttureGeneraliStrutture"));
    PaginaStruttura *pg = PaginaStrutturaDi(*w);
    ASSERT_NE(pg, nullptr);
    QToolButton *piu = nullptr;
    for (QAction *a : pg->Toolbar2->actions())
        if (a->objectName() == QLatin1String("new"))
            piu = qobject_cast<QToolButton *>(pg->Toolbar2->widgetForAction(a));
    ASSERT_NE(piu, nullptr);
    C1Tab *strati = w->Schede(QStringLiteral("C1Tab2m"));
    QTabBar *linguette = strati->findChild<QTabBar *>();
    ASSERT_NE(linguette, nullptr);
    const auto scrivi = [](QLineEdit *b, const QString &testo) {
        Clicca(b);
        ASSERT_EQ(QApplication::focusWidget(), b) << b->objectName().toStdString();
        b->selectAll();
        Digita(testo);
    };
    struct Strato {
        const char *d, *lambda;
    };
    const struct {
        int slot;
        const char *nome, *Rsi, *Rse;
        Strato strati[4];
        double U;
    } tipi[] = {
        {4, "wall", "0,13", "0,04", {{"0,015", "0,70"}, {"0,25", "0,36"}, {"0,10", "0,035"}, {"0,01", "0,90"}},
         1 / (0.13 + 0.015 / 0.70 + 0.25 / 0.36 + 0.10 / 0.035 + 0.01 / 0.90 + 0.04)},
        {5, "roof", "0,10", "0,04", {{"0,015", "0,70"}, {"0,20", "0,66"}, {"0,12", "0,034"}, {"0,05", "1,40"}},
         1 / (0.10 + 0.015 / 0.70 + 0.20 / 0.66 + 0.12 / 0.034 + 0.05 / 1.40 + 0.04)},
        {6, "floor on the ground", "0,17", "0,04", {{"0,01", "1,30"}, {"0,06", "1,40"}, {"0,08", "0,035"}, {"0,20", "2,30"}},
         1 / (0.17 + 0.01 / 1.30 + 0.06 / 1.40 + 0.08 / 0.035 + 0.20 / 2.30 + 0.04)},
    };
    for (const auto &k : tipi) {
        SCOPED_TRACE(k.nome);
        w->StrutturaSelezionata = k.slot;
        libreria::NuovaStrutturaEdilizia(*w);
        w->Schede(QStringLiteral("C1Tab1(0)"))->SetCurrTab(1);
        QApplication::processEvents();
        scrivi(w->Casella(0, 44), L(k.Rsi));
        scrivi(w->Casella(0, 45), L(k.Rse));
        for (const Strato &s : k.strati) {
            Clicca(piu);
            Clicca(linguette, linguette->tabRect(1).center());
            ASSERT_EQ(strati->CurrTab(), 1);
            scrivi(pg->Text3[0], L(s.d));
            scrivi(pg->Text3[3], L(s.lambda));
        }
        Clicca(linguette, linguette->tabRect(0).center());
        ASSERT_EQ(strati->CurrTab(), 0);
        const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(k.slot)];
        ASSERT_EQ(StatoEditorStrati().numstrati_struttura_corrente, 4);
        // The list shows the fourth layer's conductivity as typed.
        ASSERT_EQ(pg->GridMat1->Rows(), 5);
        const double lambda = QString::fromLatin1(k.strati[3].lambda).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        bool mostrata = false;
        for (int c = 0; c < pg->GridMat1->Cols(); ++c) {
            bool numero = false;
            const double v = pg->GridMat1->TextMatrix(4, c).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numero);
            mostrata = mostrata || (numero && std::abs(v - lambda) < 1e-9);
        }
        EXPECT_TRUE(mostrata);
        EXPECT_NEAR(t.trasmittanza, k.U, 2e-4);
        EXPECT_EQ(Casella(46), Formato(float(k.U), u"##0.000"));
    }
}

INSTANTIATE_TEST_SUITE_P(Locali, LibreriaProgetto, ::testing::Values("C", "it_IT.UTF-8"));

} // namespace
