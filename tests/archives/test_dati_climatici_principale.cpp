// The climate archive window inside the real main window: the "Copia" pop-up of a right press on a
// monthly chart runs the main window's copy and save on the chart shown.
#include "archives/ui/finestra_dati_climatici.h"

#include "archive_db/base_dati.h"
#include "archives/archivio_dati_climatici.h"
#include "impostazioni/impostazioni_programma.h"
#include "platform/connessione_sql.h"
#include "platform/impostazioni.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/controllo_grafico.h"
#include "servizi_finestre/sottosistemi.h"
#include "shell/prova_finestra.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QImageReader>
#include <QMenu>
#include <QMouseEvent>

namespace {

class ClimaNelProgramma : public ProvaFinestra {
protected:
    void SetUp() override
    {
        ProvaFinestra::SetUp();
        ASSERT_TRUE(Avvia());
        f->resize(1400, 1000);
        // A municipality with monthly temperatures, irradiations and vapour pressures, first in the list.
        ConnessioneSQL &c = ConnessioneArchivio();
        QStringList colonne{"Comune", "Provincia", "regione", "Altitudine", "GradiGiorno", "Latitudine", "Longitudine",
                            "ZonaClimatica", "TemperaturaEsterna", "VelocitaVento", "ZonaVento", "nascondi"};
        QVariantList valori{"Aaa Bologna prova", "BO", "Emilia Romagna", 54.0, 2259.0, 44.5, 11.35, "E", -5.0, 2.0, 2, 0};
        for (int m = 1; m <= 12; ++m) {
            colonne << ColonnaMensile("Te_", m) << ColonnaMensile("Pres_", m);
            valori << 2.0 + 2 * std::min(m, 13 - m) << 600.0 + 50 * m;
            for (int k = 1; k <= 7; ++k) {
                colonne << ColonnaIrradiazione(k, m);
                valori << double(k + m) / 2;
            }
        }
        ASSERT_TRUE(c.Inserisci("DatiClimatici", colonne, valori, "ID"));
        RegistraFinestraDatiClimatici();
        Esegui("mnuArchivDati3");
        w = dynamic_cast<FinestraDatiClimatici *>(f->FiglioAttivo());
        ASSERT_NE(w, nullptr);
        w->C1Tab1->SetCurrTab(1);
        w->vsIndexTab1->SetCurrTab(1);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        ControlloGrafico::MostraMenuCopia() = [](QMenu &m, const QPoint &p) { m.exec(p); };
        ProvaFinestra::TearDown();
        sottosistemi().finestreFiglie.remove(QStringLiteral("DatiClimatici"));
    }
    // A right press on the chart, whose pop-up runs its item `voce` (0 copy, 1 save).
    static void Voce(ControlloGrafico *g, int voce)
    {
        ControlloGrafico::MostraMenuCopia() = [voce](QMenu &m, const QPoint &) {
            ASSERT_TRUE(m.actions().at(voce)->isEnabled());
            m.actions().at(voce)->trigger();
        };
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(5, 5), g->mapToGlobal(QPointF(5, 5)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(g, &e);
    }
    static QImage Rgb(const QImage &i) { return i.convertToFormat(QImage::Format_RGB32); }
    FinestraDatiClimatici *w = nullptr;
};

TEST_F(ClimaNelProgramma, ThePopUpOfAChartCopiesAndSavesItAsTheEditMenuDoes)
{
    const QString nonScrivibile = Percorso(QStringLiteral("manca/grafico.bmp"));
    Impostazioni.SaveImageDir.clear();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        w->vsIndexTab2->SetCurrTab(i);
        QApplication::processEvents();
        ControlloGrafico *g = w->FWGraphBar[std::size_t(i)];
        ASSERT_TRUE(g->isVisible());
        ASSERT_FALSE(g->Picture().isNull());

        // Copy: the chart on the clipboard, and the main window says so.
        QGuiApplication::clipboard()->setText(QStringLiteral("prima"));
        Voce(g, 0);
        EXPECT_EQ(Rgb(QGuiApplication::clipboard()->image()), Rgb(g->Picture()));
        EXPECT_EQ(registro->TestoPannello(1), QStringLiteral("Grafico copiato negli appunti"));

        // Save: the chart in the bitmap the dialog names, the clipboard left alone.
        const QString file = Percorso(QStringLiteral("grafico%1.bmp").arg(i + 1));
        QGuiApplication::clipboard()->setText(QStringLiteral("prima"));
        registro->ScriviPannello(1, QString());
        salva.push_back({file, 1});
        titoliDialoghi.clear();
        Voce(g, 1);
        EXPECT_EQ(titoliDialoghi, QStringList{QStringLiteral("Salva Immagine")});
        EXPECT_EQ(QImageReader(file).format(), "bmp");
        EXPECT_EQ(Rgb(QImage(file)), Rgb(g->Picture()));
        EXPECT_EQ(registro->TestoPannello(1), QStringLiteral("Immagine salvata"));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("prima"));
        EXPECT_EQ(LeggiImpostazione(QStringLiteral("Settings"), QStringLiteral("SaveImageDir")),
                  QDir::toNativeSeparators(cartella.path()));

        // A cancelled dialog and a failed write say nothing of a save.
        for (const QString &percorso : {QString(), nonScrivibile}) {
            registro->ScriviPannello(1, QString());
            salva.push_back({percorso, 1});
            Voce(g, 1);
            EXPECT_EQ(registro->TestoPannello(1), QString()) << percorso.toStdString();
        }
    }
    EXPECT_EQ(Impostazioni.SaveImageDir, QDir::toNativeSeparators(cartella.path()));
    EXPECT_EQ(registro->testiBox().count(QStringLiteral("Errore nel salvataggio dell'immagine")), 3);

    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    QDir().mkpath(dir);
    f->grab().save(dir + QStringLiteral("/archivio_dati_climatici_nel_programma.png"));
}

} // namespace
