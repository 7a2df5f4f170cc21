// The main window's share of the pictures: the hidden Edit > "Copia" submenu, and the picture file
// dialogs it gives the dialog registry while it lives.
#include "dialogs/fornitore_dialoghi.h"
#include "model/immagini.h"
#include "shell/prova_finestra.h"

#include "common/quando_aperto.h"

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <QMenu>

namespace {

class ImmaginiPrincipale : public ProvaFinestra {
protected:
    void SetUp() override
    {
        ProvaFinestra::SetUp();
        ASSERT_TRUE(Avvia());
    }
};

TEST_F(ImmaginiPrincipale, TheCopiaSubmenuIsAHiddenMenuOfTheEditMenu)
{
    QAction *copia = f->Voce(QStringLiteral("mnuEditCopia"));
    ASSERT_NE(copia, nullptr);
    ASSERT_NE(copia->menu(), nullptr);
    EXPECT_FALSE(copia->isVisible());
    QStringList voci;
    for (QAction *a : copia->menu()->actions())
        voci << a->objectName() + QLatin1Char('=') + a->text();
    EXPECT_EQ(voci, QStringList({QStringLiteral("mnuEditCopiaImg=Copia immagine negli appunti"),
                                 QStringLiteral("mnuEditSalvaImg=Salva immagine")}));
    EXPECT_EQ(f->Voce(QStringLiteral("mnuEdit"))->menu()->actions().contains(copia), true);
}

TEST_F(ImmaginiPrincipale, ThePictureFileDialogsAnswerWithThePathChosen)
{
    // The save dialog is the main window's own.
    salva.push_back({Percorso(QStringLiteral("figura.bmp")), 1});
    RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("SalvaImmagineSuFile"), {{QStringLiteral("cartella"), cartella.path()}});
    EXPECT_TRUE(r.confermata);
    EXPECT_EQ(r.valori.value(QStringLiteral("percorso")).toString(), Percorso(QStringLiteral("figura.bmp")));
    EXPECT_EQ(titoliDialoghi, QStringList{QStringLiteral("Salva Immagine")});
    r = fornitoreDialoghi().Mostra(QStringLiteral("SalvaImmagineSuFile"), {});
    EXPECT_FALSE(r.confermata);

    // The open dialog offers the picture filters, the last kind used preselected.
    QImage figura(4, 4, QImage::Format_RGB32);
    figura.fill(Qt::red);
    const QString file = Percorso(QStringLiteral("stemma.jpg"));
    ASSERT_TRUE(figura.save(file, "JPG"));
    QString titolo, filtro;
    QStringList filtri;
    QuandoAperto([&](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        if (!d) {
            ADD_FAILURE() << "no file dialog";
            if (auto *altro = qobject_cast<QDialog *>(w))
                altro->reject();
            return;
        }
        titolo = d->windowTitle();
        filtri = d->nameFilters();
        filtro = d->selectedNameFilter();
        // Typed into the name box: selectFile leaves the box alone once it has the focus.
        auto *nome = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (nome)
            nome->setText(file);
        else
            d->selectFile(file);
        QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
        // Never left open if the dialog refuses the name: the test then fails instead of waiting.
        QTimer::singleShot(3000, d, [d] { d->reject(); });
    });
    r = fornitoreDialoghi().Mostra(QStringLiteral("CaricaImmagineDaFile"),
                                   {{QStringLiteral("cartella"), cartella.path()}, {QStringLiteral("estensione"), QStringLiteral("jpg")}});
    EXPECT_TRUE(r.confermata);
    EXPECT_EQ(QFileInfo(r.valori.value(QStringLiteral("percorso")).toString()).fileName(), QStringLiteral("stemma.jpg"));
    EXPECT_EQ(titolo, QStringLiteral("Seleziona immagine"));
    EXPECT_EQ(filtri.size(), qsizetype(FiltriImmagini().size()));
    EXPECT_TRUE(filtro.contains(QStringLiteral("*.jpg"))) << filtro.toStdString();

    // Once the window is gone the names are free again: the registry says they are not available.
    Distruggi();
    r = fornitoreDialoghi().Mostra(QStringLiteral("SalvaImmagineSuFile"), {});
    EXPECT_FALSE(r.confermata);
}

} // namespace
