// The main window's share of the window pictures: the Edit menu's "Copia immagine negli appunti" and
// "Salva immagine" over the picture table, and the picture file dialogs that the windows ask for by name.

#include "shell/frm_main.h"

#include "dialogs/fornitore_dialoghi.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/immagini.h"
#include "platform/ui/dialogo_file.h"
#include "servizi_finestre/caselle_testo.h"
#include "servizi_finestre/immagini_finestre.h"
#include "servizi_finestre/sottosistemi.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMdiSubWindow>
#include <QMimeData>

namespace {

const QString DialogoCarica = QStringLiteral("CaricaImmagineDaFile");
const QString DialogoSalva = QStringLiteral("SalvaImmagineSuFile");

QStringList FiltriApertura()
{
    QStringList filtri;
    for (const FiltroImmagini &f : FiltriImmagini())
        filtri << f.descrizione + QStringLiteral(" (") + f.modelli.join(QLatin1Char(' ')) + QStringLiteral(")");
    return filtri;
}

QString FiltroBitmap() { return QStringLiteral("Bitmap di Windows (*.bmp)"); }

} // namespace

AmbienteImmagini frmMain::AmbienteImmaginiPrincipale()
{
    AmbienteImmagini a;
    a.voceVisibile = [this](const QString &voce) {
        const QAction *v = voci_.value(voce);
        return v && v->isVisible();
    };
    a.testoSelezionato = [this] {
        QMdiSubWindow *s = SottofinestraAttiva();
        if (!s || !s->widget())
            return QString();
        const CasellaTesto casella = CasellaTesto::Di(s->widget()->focusWidget());
        return casella ? casella.Selezione() : QString();
    };
    a.mettiImmagine = [](const QImage &immagine) {
        QClipboard *c = QGuiApplication::clipboard();
        c->clear();
        c->setImage(immagine);
    };
    a.mettiTesto = [](const QString &testo) {
        QClipboard *c = QGuiApplication::clipboard();
        c->clear();
        c->setText(testo);
    };
    a.sceltaFile = [this](const QString &cartella) {
        const QString inizio = !cartella.isEmpty() && QDir(cartella).exists() ? cartella : QString();
        return salva_(QStringLiteral("Salva Immagine"), {FiltroBitmap()}, inizio, QString()).percorso;
    };
    return a;
}

void frmMain::mnuEditCopiaImg_Click()
{
    const bool copiata = CopiaImmagineFinestra(FiglioAttivo(), AmbienteImmaginiPrincipale());
    if (!copiata && sottosistemi().CopiaImmagineFinestra)
        sottosistemi().CopiaImmagineFinestra();
    if (QAction *incolla = pulsanti_.value(QStringLiteral("Paste"))) {
        const QMimeData *d = QGuiApplication::clipboard()->mimeData();
        incolla->setEnabled(d && d->hasText());
    }
}

void frmMain::mnuEditSalvaImg_Click() { SalvaImmagineFinestra(FiglioAttivo(), AmbienteImmaginiPrincipale()); }

void frmMain::RegistraDialoghiImmagini(bool registra)
{
    if (!registra) {
        RegistraDialogo(DialogoCarica, {});
        RegistraDialogo(DialogoSalva, {});
        return;
    }
    // In: "cartella" (and "estensione", the last one used, whose filter comes preselected). Out: "percorso".
    RegistraDialogo(DialogoCarica, [this](const QVariantMap &in) {
        const QString cartella = in.value(QStringLiteral("cartella")).toString();
        const SceltaFile s = MostraDialogoFile(this, false, QStringLiteral("Seleziona immagine"), FiltriApertura(),
                                               QDir(cartella).exists() ? cartella : QString(), QString(),
                                               FiltroImmaginePredefinito(in.value(QStringLiteral("estensione")).toString()),
                                               false);
        if (s.percorso.isEmpty())
            return RispostaDialogo{};
        return RispostaDialogo{true, {{QStringLiteral("percorso"), s.percorso}}};
    });
    RegistraDialogo(DialogoSalva, [this](const QVariantMap &in) {
        const QString cartella = in.value(QStringLiteral("cartella")).toString();
        const SceltaFile s = salva_(QStringLiteral("Salva Immagine"), {FiltroBitmap()},
                                    QDir(cartella).exists() ? cartella : QString(), QString());
        if (s.percorso.isEmpty())
            return RispostaDialogo{};
        return RispostaDialogo{true, {{QStringLiteral("percorso"), s.percorso}}};
    });
}
