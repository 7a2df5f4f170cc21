// Every menu item a user can reach with a project open, run one after the other in the wired
// program: each one opens its window or dialog, or says in a box why not, and leaves the program
// usable. Each box and dialog is answered as by Esc, so nothing is deleted, replaced or written.
#include "app/composizione.h"
#include "programma_prova.h"
#include "costruttore_progetto.h"
#include "model/stato_progetto.h"
#include "platform/impostazioni.h"
#include "project_file/scrittura.h"
#include "shell/frm_main.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(VociMenu, OgniVoceConUnProgettoApertoSiEsegueELasciaIlProgettoComEra)
{
    CartellaProgramma cartella;
    CostruttoreProgetto::Casa();
    DatiProgetto.progetto = QStringLiteral("Casa Rossi");
    const float volume = ZoneTermiche[1].volume;
    ASSERT_GT(volume, 0);
    const QString percorso = cartella.Percorso("casa.osv");
    ASSERT_TRUE(ScriviFileProgetto(percorso, false));
    CostruttoreProgetto vuoto;

    auto f = ComponiProgramma();
    ASSERT_TRUE(f->Avvia({percorso}));
    f->show();
    // Whatever waits for an answer is answered as by Esc.
    QStringList modali;
    QTimer esc;
    esc.setInterval(100);
    QObject::connect(&esc, &QTimer::timeout, [&modali] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            modali << QString::fromLatin1(w->metaObject()->className());
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
            else
                w->close();
        }
    });
    esc.start();

    QList<QAction *> voci;
    RaccogliVoci(f->menuBar()->actions(), voci);
    int eseguite = 0;
    for (QAction *a : voci) {
        // Not the items that end the program or put another project in place of this one.
        const QString nome = a->objectName();
        if (nome == QLatin1String("mnuFileExit") || nome == QLatin1String("menu_nuovo") ||
            nome.startsWith(QLatin1String("mnuFileMRU")) || !a->isEnabled() || !a->isVisible())
            continue;
        SCOPED_TRACE(a->objectName().toStdString());
        a->trigger();
        ++eseguite;
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        // The windows it opened close again; the project's window stays.
        const auto figlie = f->mdiArea()->subWindowList();
        for (QMdiSubWindow *s : figlie)
            if (s != figlie.front())
                s->close();
        QApplication::processEvents();
        ASSERT_EQ(TitoloProgetto, QStringLiteral("casa.osv"));
    }
    esc.stop();
    // The menus hold far more than these; most of them ask or open something.
    EXPECT_GT(eseguite, 100);
    EXPECT_GT(modali.size(), 30);
    EXPECT_EQ(DatiProgetto.progetto, QStringLiteral("Casa Rossi"));
    EXPECT_EQ(ZoneTermiche[1].volume, volume);
    EXPECT_EQ(PercorsoProgetto, percorso);

    // Items of the Disegno menu change the plan (limits, layers shown): no question at the close.
    ProgettoModificato = false;
    if (sottosistemi().AzzeraStatoDisegnoProgetto)
        sottosistemi().AzzeraStatoDisegnoProgetto();
    f->close();
    f.reset();
}

} // namespace
