// The charts window in the program, offscreen, over the engine tests' heat pump with photovoltaic and
// solar thermal given a second zone: one calculation per activation with the zone charts kept, the
// "Copia" pop-up of a right press, the mark of a left press on a check chart and what page 5's Copy
// takes, the Edit menu's "Copia immagine negli appunti" and "Salva immagine" on every page, the
// project file's charts with the window closed, each chart saved as a picture and each
// page as a screenshot in the build folder.
#include "common/registro_messaggi.h"
#include "progetti_prova.h"

#include "app/composizione.h"
#include "dialogs/fornitore_dialoghi.h"
#include "engine/calcolo.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/progetto.h"
#include "platform/impostazioni.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/controllo_grafico.h"
#include "project_file/scrittura.h"
#include "results/grafici_risultati.h"
#include "servizi_finestre/variabili_avvio.h"
#include "shell/frm_main.h"
#include "tools/ui/frm_grafici.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <gtest/gtest.h>

namespace {

const QString NonRappresentabile = QString::fromLatin1(TitoloGraficoNonRappresentabile);

// The heat pump house with a second zone of its own walls, window and roof.
void CasaDueZone(AmbienteProva &a)
{
    CasaPompaCalore(a);
    ZoneTermiche[2] = ZoneTermiche[1];
    ZoneTermiche[2].temperatura_interna = 18;
    ZoneTermiche[2].superfice_utile = ZoneTermiche[2].superficie = 40;
    ZoneTermiche[2].volume = 110;
    int libero = 1;
    const auto Copia = [&libero](int da, const char *esposizione, float superficie) {
        while (SlotUsato(StruttureEdilizie[std::size_t(libero)].usato))
            ++libero;
        StruttureEdilizie[std::size_t(libero)] = StruttureEdilizie[std::size_t(da)];
        StruttureEdilizie[std::size_t(libero)].zona_termica = 2;
        StruttureEdilizie[std::size_t(libero)].esposizione = QString::fromLatin1(esposizione);
        StruttureEdilizie[std::size_t(libero)].superficie = superficie;
    };
    // Slots 1, 5 and 7 of the house are a north wall, a south window and the roof.
    Copia(1, "NE", 18);
    Copia(5, "SE", 3);
    Copia(7, "OZ", 40);
}

class FinestraGrafici : public testing::Test {
protected:
    void SetUp() override
    {
        CostruisciProgettoProva(ambiente, CasaDueZone);
        Impostazioni.u_misura = QStringLiteral("kWh");
        principale = ComponiProgramma();
        InstallaMessaggi(&registro);
        principale->resize(1400, 950);
        principale->show();
        Apri();
    }
    void TearDown() override
    {
        ControlloGrafico::MostraMenuCopia() = [](QMenu &m, const QPoint &p) { m.exec(p); };
        principale.reset();
        InstallaMessaggi(nullptr);
    }
    void Apri()
    {
        principale->MostraFinestraFiglia(QStringLiteral("Grafici"), QStringLiteral("&Grafici"));
        QApplication::processEvents();
        w = nullptr;
        for (QMdiSubWindow *s : principale->mdiArea()->subWindowList())
            if (auto *d = qobject_cast<frmGrafici *>(s->widget()))
                w = d;
        ASSERT_NE(w, nullptr);
    }
    int Calcoli() const { return int(ambiente.traccia.count(QStringLiteral("EseguiCalcolo"))); }
    ControlloGrafico *G(const char *nome) const { return w->Grafico(QString::fromLatin1(nome)); }
    static void Premi(ControlloGrafico *g, Qt::MouseButton b)
    {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), g->mapToGlobal(QPointF(5, 5)), b, b, Qt::NoModifier);
        QApplication::sendEvent(g, &e);
    }
    QString Stato() const { return registro.scritture[0].isEmpty() ? QString() : registro.scritture[0].back(); }
    void Salva(const QString &nome, const QImage &im)
    {
        const QString percorso = QDir(QCoreApplication::applicationDirPath()).filePath(nome);
        EXPECT_TRUE(im.save(percorso)) << percorso.toStdString();
    }

    AmbienteProva ambiente;
    RegistroMessaggi registro;
    std::unique_ptr<frmMain> principale;
    frmGrafici *w = nullptr;
};

TEST_F(FinestraGrafici, EachActivationRecalculatesAndKeepsTheZoneCharts)
{
    EXPECT_TRUE(FinestraGraficiAperta);
    EXPECT_EQ(w->windowTitle(), TitoloProgetto + QStringLiteral(" - Grafici"));
    EXPECT_EQ(Calcoli(), 1);
    EXPECT_EQ(w->Schede(QStringLiteral("vsIndexTab1"))->Caption(),
              QStringLiteral("Dispersioni|Apporti|Temperature|Fabbisogni|Energie rinnovabili|Verifiche di Legge"));
    EXPECT_EQ(w->Schede(QStringLiteral("C1TabScambiTermiciZoneTermiche"))->Caption(),
              QStringLiteral("Zona termica 1|Zona termica 2"));
    ASSERT_EQ(w->GraficiZonaCreati(), 2);
    ControlloGrafico *zona2 = G("FWGraphBar2(2)");
    EXPECT_EQ(zona2->Dati().Punti(), 3);
    EXPECT_TRUE(principale->Pulsante(QStringLiteral("Copy"))->isEnabled());
    // Three quarters of the main window's client area.
    const QSize area = principale->mdiArea()->viewport()->size();
    EXPECT_EQ(w->parentWidget()->size(), QSize(int(area.width() * 0.75), int(area.height() * 0.75)));

    w->Attiva();
    EXPECT_EQ(Calcoli(), 2);
    EXPECT_EQ(w->GraficiZonaCreati(), 2);
    EXPECT_EQ(G("FWGraphBar2(2)"), zona2);
    // An activation asked while one runs (a message shown by the calculation) starts no second one.
    ambiente.alPasso = [this](const QString &passo) {
        if (passo == QLatin1String("EseguiCalcolo"))
            w->Attiva();
    };
    w->Attiva();
    ambiente.alPasso = nullptr;
    EXPECT_EQ(Calcoli(), 3);

    // Another child window active: no Copy; back to the charts, another calculation.
    QMdiSubWindow *altra = principale->mdiArea()->addSubWindow(new QWidget);
    altra->show();
    principale->mdiArea()->setActiveSubWindow(altra);
    EXPECT_FALSE(principale->Pulsante(QStringLiteral("Copy"))->isEnabled());
    principale->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(w->parentWidget()));
    EXPECT_TRUE(principale->Pulsante(QStringLiteral("Copy"))->isEnabled());
    EXPECT_EQ(Calcoli(), 4);
    altra->close();

    // One zone fewer: its page is hidden, its chart kept until the window closes.
    ZoneTermiche[2].usato = QString();
    w->Attiva();
    EXPECT_EQ(w->Schede(QStringLiteral("C1TabScambiTermiciZoneTermiche"))->NumTabs(), 1);
    EXPECT_EQ(w->GraficiZonaCreati(), 2);

    // The temperature page's note in the status bar.
    w->Schede(QStringLiteral("vsIndexTab1"))->SetCurrTab(2);
    EXPECT_EQ(Stato(), QString::fromUtf8(NotaTemperatureGrafici));

    principale->mdiArea()->closeAllSubWindows();
    QApplication::processEvents();
    EXPECT_FALSE(FinestraGraficiAperta);
    EXPECT_FALSE(principale->Pulsante(QStringLiteral("Copy"))->isEnabled());
}

TEST_F(FinestraGrafici, TheRightPressMenuCopiesThePressedChart)
{
    ControlloGrafico *pie = G("FWGraphPie1");
    QStringList voci;
    ControlloGrafico::MostraMenuCopia() = [&voci](QMenu &m, const QPoint &) {
        EXPECT_EQ(m.title(), QStringLiteral("Copia"));
        for (QAction *a : m.actions())
            voci << a->text();
        m.actions()[0]->trigger();
    };
    QGuiApplication::clipboard()->clear();
    Premi(pie, Qt::RightButton);
    EXPECT_EQ(voci, QStringList({"Copia immagine negli appunti", "Salva immagine"}));
    const QImage copiata = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copiata.isNull());
    EXPECT_EQ(copiata.size(), pie->Picture().size());
    EXPECT_EQ(copiata.convertToFormat(QImage::Format_RGB32), pie->Picture().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(Stato(), QStringLiteral("Grafico copiato negli appunti"));
    EXPECT_EQ(GraficoSelezionato, static_cast<long long>(reinterpret_cast<quintptr>(pie)));
}

// The pop-up's "Salva immagine" is the Edit menu's save on the pressed chart: the file named in the
// dialog holds the chart's own picture, the folder is remembered, the clipboard is left alone, and
// only a written file is announced.
TEST_F(FinestraGrafici, TheRightPressSaveWritesThePressedChartAsTheEditMenuDoes)
{
    QTemporaryDir cartella;
    QString scelto;
    QStringList titoli;
    principale->ImpostaDialoghi({}, [&](const QString &titolo, const QStringList &filtri, const QString &, const QString &) {
        titoli << titolo + QLatin1Char(':') + filtri.join(QLatin1Char(';'));
        return SceltaFile{scelto, 1};
    });
    ControlloGrafico::MostraMenuCopia() = [](QMenu &m, const QPoint &) {
        ASSERT_TRUE(m.actions()[1]->isEnabled());
        m.actions()[1]->trigger();
    };
    Impostazioni.SaveImageDir.clear();
    C1Tab *t1 = w->Schede(QStringLiteral("vsIndexTab1"));
    struct Caso {
        const char *grafico;
        int pagina1, pagina2;
        const char *schede3;
        int pagina3;
    };
    // A zone chart behind two tab levels, and a check chart of the last page that no left press chose.
    const Caso casi[] = {{"FWGraphBar2(2)", 0, 2, "C1TabScambiTermiciZoneTermiche", 1}, {"FWGraphBarHt", 5, -1, nullptr, -1}};
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.grafico);
        t1->SetCurrTab(k.pagina1);
        if (k.pagina2 >= 0)
            w->Schede(QStringLiteral("vsIndexTab2"))->SetCurrTab(k.pagina2);
        if (k.schede3)
            w->Schede(QString::fromLatin1(k.schede3))->SetCurrTab(k.pagina3);
        QApplication::processEvents();
        ControlloGrafico *g = G(k.grafico);
        ASSERT_TRUE(g->isVisible());
        scelto = cartella.filePath(QString::fromLatin1(k.grafico).remove(QLatin1Char('(')).remove(QLatin1Char(')')) +
                                   QStringLiteral(".bmp"));
        QGuiApplication::clipboard()->setText(QStringLiteral("prima"));
        registro.scritture[0].clear();
        Premi(g, Qt::RightButton);
        EXPECT_EQ(QImage(scelto).convertToFormat(QImage::Format_RGB32), g->Picture().convertToFormat(QImage::Format_RGB32));
        EXPECT_EQ(registro.scritture[0], QStringList{QStringLiteral("Immagine salvata")});
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("prima"));
    }
    EXPECT_EQ(titoli.value(0), QStringLiteral("Salva Immagine:Bitmap di Windows (*.bmp)"));
    EXPECT_EQ(Impostazioni.SaveImageDir, QDir::toNativeSeparators(cartella.path()));
    EXPECT_EQ(LeggiImpostazione(QStringLiteral("Settings"), QStringLiteral("SaveImageDir")),
              QDir::toNativeSeparators(cartella.path()));

    // A cancel and a failed write say nothing of a save.
    for (const QString &percorso : {QString(), cartella.filePath(QStringLiteral("manca/grafico.bmp"))}) {
        scelto = percorso;
        registro.scritture[0].clear();
        Premi(G("FWGraphBarHt"), Qt::RightButton);
        EXPECT_TRUE(registro.scritture[0].isEmpty()) << percorso.toStdString();
    }
    EXPECT_EQ(registro.testiBox(), QStringList{QStringLiteral("Errore nel salvataggio dell'immagine")});
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files).size(), 2);
}

TEST_F(FinestraGrafici, ALeftPressMarksOneCheckChartWhichPageFivesCopyTakes)
{
    C1Tab *t1 = w->Schede(QStringLiteral("vsIndexTab1"));
    t1->SetCurrTab(5);
    QApplication::processEvents();
    ControlloGrafico *etaC = G("FWGraphBarEtaC");
    ControlloGrafico *ht = G("FWGraphBarHt");
    Premi(etaC, Qt::LeftButton);
    for (const char *n : NomiGraficiVerifiche)
        EXPECT_EQ(G(n)->Marcato(), G(n) == etaC) << n;
    EXPECT_EQ(w->ControlloSelezionato(), QStringLiteral("FWGraphBarEtaC"));
    QGuiApplication::clipboard()->clear();
    principale->Voce(QStringLiteral("mnuEditCopy"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              etaC->Picture().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(Stato(), QStringLiteral("Grafico copiato negli appunti"));

    // A right press on H'T keeps the mark on EtaC but makes H'T the chart page 5 copies.
    ControlloGrafico::MostraMenuCopia() = [](QMenu &, const QPoint &) {};
    Premi(ht, Qt::RightButton);
    EXPECT_TRUE(etaC->Marcato());
    EXPECT_FALSE(ht->Marcato());
    principale->Voce(QStringLiteral("mnuEditCopiaImg"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              ht->Picture().convertToFormat(QImage::Format_RGB32));

    // A left press on a pie of page 0 clears every mark; page 5 then copies and saves nothing.
    Premi(G("FWGraphPie1"), Qt::LeftButton);
    for (const char *n : NomiGraficiVerifiche)
        EXPECT_FALSE(G(n)->Marcato()) << n;
    t1->SetCurrTab(5);
    QImage segnaposto(4, 4, QImage::Format_RGB32);
    segnaposto.fill(Qt::cyan);
    QGuiApplication::clipboard()->setImage(segnaposto);
    for (const char *voce : {"mnuEditCopy", "mnuEditCopiaImg"}) {
        principale->Voce(QString::fromLatin1(voce))->trigger();
        EXPECT_EQ(Stato(), QStringLiteral("Nessun grafico selezionato")) << voce;
        EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(4, 4)) << voce;
    }
    int dialoghi = 0;
    principale->ImpostaDialoghi({}, [&dialoghi](const QString &, const QStringList &, const QString &, const QString &) {
        ++dialoghi;
        return SceltaFile{};
    });
    principale->Voce(QStringLiteral("mnuEditSalvaImg"))->trigger();
    EXPECT_EQ(dialoghi, 0);
    EXPECT_NE(Stato(), QStringLiteral("Immagine salvata"));
}

// The Edit menu's "Copia" submenu on every page: the chart shown goes on the clipboard, and into the
// file the save dialog names, as the chart itself shows it.
TEST_F(FinestraGrafici, TheEditMenusPictureCommandsTakeTheChartOfThePagesShown)
{
    QTemporaryDir cartella;
    QString scelto;
    QStringList titoli;
    principale->ImpostaDialoghi({}, [&](const QString &titolo, const QStringList &filtri, const QString &, const QString &) {
        titoli << titolo + QLatin1Char(':') + filtri.join(QLatin1Char(';'));
        return SceltaFile{scelto, 1};
    });
    struct Caso {
        int pagina1, pagina2, pagina3;
        const char *schede3;
        const char *grafico;
    };
    const Caso casi[] = {
        {0, 0, -1, nullptr, "FWGraphPie1"},
        {0, 1, -1, nullptr, "FWGraphBar1"},
        {0, 2, 0, "C1TabScambiTermiciZoneTermiche", "FWGraphBar2(1)"},
        {0, 2, 1, "C1TabScambiTermiciZoneTermiche", "FWGraphBar2(2)"},
        {0, 3, -1, nullptr, "FWGraphBar3"},
        {1, -1, -1, nullptr, "FWGraphPie2"},
        {2, -1, -1, nullptr, "FWGraphBar4"},
        {3, -1, 0, "C1Tab1", "FWGraphBar5"},
        {3, -1, 1, "C1Tab1", "FWGraphBar13"},
        {4, -1, 0, "C1TabRinnovabili", "FWGraphBarSolareTermico"},
        {4, -1, 1, "C1TabRinnovabili", "FWGraphBarFotovoltaico"},
    };
    int n = 0;
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.grafico);
        w->Schede(QStringLiteral("vsIndexTab1"))->SetCurrTab(k.pagina1);
        if (k.pagina2 >= 0)
            w->Schede(QStringLiteral("vsIndexTab2"))->SetCurrTab(k.pagina2);
        if (k.schede3)
            w->Schede(QString::fromLatin1(k.schede3))->SetCurrTab(k.pagina3);
        QApplication::processEvents();
        const QImage atteso = G(k.grafico)->Picture().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(atteso.isNull());
        // The chart is on screen at the size it is copied.
        EXPECT_TRUE(G(k.grafico)->isVisible());
        EXPECT_EQ(atteso.size(), G(k.grafico)->size());

        QGuiApplication::clipboard()->setText(QStringLiteral("prima"));
        principale->Voce(QStringLiteral("mnuEditCopiaImg"))->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), atteso);
        EXPECT_EQ(Stato(), QStringLiteral("Grafico copiato negli appunti"));

        scelto = cartella.filePath(QStringLiteral("grafico%1.bmp").arg(++n));
        QGuiApplication::clipboard()->setText(QStringLiteral("prima"));
        principale->Voce(QStringLiteral("mnuEditSalvaImg"))->trigger();
        EXPECT_EQ(QImage(scelto).convertToFormat(QImage::Format_RGB32), atteso);
        EXPECT_EQ(Stato(), QStringLiteral("Immagine salvata"));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("prima"));
    }
    EXPECT_EQ(titoli.size(), n);
    EXPECT_EQ(titoli.value(0), QStringLiteral("Salva Immagine:Bitmap di Windows (*.bmp)"));
    EXPECT_EQ(Impostazioni.SaveImageDir, QDir::toNativeSeparators(cartella.path()));

    // A cancelled dialog writes nothing and says nothing of a save.
    scelto.clear();
    const int prima = int(registro.scritture[0].size());
    principale->Voce(QStringLiteral("mnuEditSalvaImg"))->trigger();
    EXPECT_EQ(int(registro.scritture[0].size()), prima);
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files).size(), n);
}

TEST_F(FinestraGrafici, TheChecksLayoutAndTheChartsDrawn)
{
    // The eight checks in thirds of page 5, the ninth cell empty.
    w->Schede(QStringLiteral("vsIndexTab1"))->SetCurrTab(5);
    QApplication::processEvents();
    const QWidget *pagina = G("FWGraphBarEPHnd")->parentWidget();
    const int W = pagina->width() / 3, H = pagina->height() / 3;
    EXPECT_EQ(G("FWGraphBarEPHnd")->geometry(), QRect(0, 0, W, H));
    EXPECT_EQ(G("FWGraphBarEtaW")->geometry(), QRect(2 * W, H, W, H));
    EXPECT_EQ(G("FWGraphBarA")->geometry(), QRect(W, 2 * H, W, H));
    // The project's charts are all drawn.
    EXPECT_EQ(G("FWGraphBar4")->Dati().Serie(), 3);
    EXPECT_EQ(G("FWGraphBar4")->toolTip(), QString::fromUtf8(NotaTemperatureGrafici));
    EXPECT_EQ(G("FWGraphBar5")->Dati().Titolo(), QStringLiteral("Fabbisogni energetici [kWh]"));
    EXPECT_EQ(G("FWGraphBar2")->Dati().Titolo(), NonRappresentabile);
    for (const char *n : {"FWGraphPie1", "FWGraphPie2", "FWGraphBar1", "FWGraphBar3", "FWGraphBar4", "FWGraphBar5",
                          "FWGraphBar13", "FWGraphBarSolareTermico", "FWGraphBarFotovoltaico"})
        EXPECT_NE(G(n)->Dati().Titolo(), NonRappresentabile) << n;
}

TEST_F(FinestraGrafici, TheProjectFileStoresTheChartsWithTheWindowClosed)
{
    principale->mdiArea()->closeAllSubWindows();
    QApplication::processEvents();
    ASSERT_FALSE(FinestraGraficiAperta);
    const int prima = int(principale->mdiArea()->subWindowList().size());
    QString errore;
    const QByteArray file = CostruisciFileProgetto(true, &errore);
    ASSERT_FALSE(file.isEmpty()) << errore.toStdString();
    EXPECT_FALSE(FinestraGraficiAperta);
    EXPECT_EQ(int(principale->mdiArea()->subWindowList().size()), prima);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(file.constData(), std::size_t(file.size())));
    const pugi::xml_node grafici = doc.document_element().child("Grafici");
    ASSERT_TRUE(grafici);
    QStringList nomi;
    for (pugi::xml_node g : grafici.children())
        nomi << QString::fromUtf8(g.name());
    // Seven drawn charts; the zone charts' template is never drawn and is left out.
    EXPECT_EQ(nomi, QStringList({"FWGraphPie1", "FWGraphPie2", "FWGraphBar1", "FWGraphBar3", "FWGraphBar4",
                                 "FWGraphBar5", "FWGraphBar13"}));
    EXPECT_TRUE(doc.document_element().child("Diagrammi"));
    for (const GraficoFile &g : ambienteScrittura().Grafici()) {
        if (g.elemento == QLatin1String("FWGraphBar2"))
            continue;
        EXPECT_NE(g.titolo, NonRappresentabile) << g.elemento.toStdString();
        EXPECT_FALSE(QImage::fromData(g.immagine).isNull()) << g.elemento.toStdString();
    }
}

TEST_F(FinestraGrafici, EveryChartAndEveryPageAsPictures)
{
    C1Tab *t1 = w->Schede(QStringLiteral("vsIndexTab1"));
    for (int p = 0; p < 6; ++p) {
        t1->SetCurrTab(p);
        QApplication::processEvents();
        Salva(QStringLiteral("grafici_pagina%1.png").arg(p), w->grab().toImage());
    }
    std::vector<QString> nomi = {"FWGraphPie1", "FWGraphBar1", "FWGraphBar3", "FWGraphPie2", "FWGraphBar4",
                                 "FWGraphBar5", "FWGraphBar13", "FWGraphBarSolareTermico", "FWGraphBarFotovoltaico"};
    for (const char *n : NomiGraficiVerifiche)
        nomi.push_back(QString::fromLatin1(n));
    for (int z = 1; z <= w->GraficiZonaCreati(); ++z)
        nomi.push_back(QStringLiteral("FWGraphBar2(%1)").arg(z));
    for (const QString &n : nomi) {
        const ControlloGrafico *g = w->Grafico(n);
        ASSERT_NE(g, nullptr) << n.toStdString();
        QString file = n;
        file.replace(QLatin1Char('('), QLatin1Char('_')).remove(QLatin1Char(')'));
        Salva(QStringLiteral("grafico_%1.png").arg(file), g->Dati().Immagine(640, 400));
    }
}

} // namespace
