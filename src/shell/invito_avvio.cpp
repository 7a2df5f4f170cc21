#include "shell/invito_avvio.h"

#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

const char *const TestoInvito =
    "<p><b>Per cominciare</b></p>"
    "<p>1. <b>File &gt; Nuovo progetto</b> crea il progetto.</p>"
    "<p>2. Il comune e il suo clima mensile: l'archivio conosce zona climatica, gradi giorno e temperatura "
    "di progetto di ogni comune italiano, ma non le temperature, le irradiazioni e le pressioni del vapore "
    "mese per mese. Inserirle sulla scheda del comune in <b>Archivi &gt; Dati climatici</b>, oppure "
    "importarle da un file di scambio con <b>Modifica &gt; Archivio &gt; Importa dati da file...</b></p>"
    "<p>3. Nella pagina <b>Località</b> del progetto, <b>Ricerca dati climatici nell'archivio...</b> "
    "prende il comune nel progetto.</p>";

// Follows the windows of the area: the text shows only while there is none, and fills the area.
class Invito final : public QObject {
public:
    Invito(QMdiArea &mdi, QLabel &etichetta) : QObject(&etichetta), mdi_(&mdi), etichetta_(&etichetta)
    {
        mdi.viewport()->installEventFilter(this);
        connect(&mdi, &QMdiArea::subWindowActivated, this, [this] { Aggiorna(); });
        Aggiorna();
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Showing sends the area's pending resize while it is still hidden: its show comes after.
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show)
            Aggiorna();
        else if (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildRemoved)
            // The area counts a window in or out only after the event.
            QTimer::singleShot(0, this, [this] { Aggiorna(); });
        return QObject::eventFilter(o, e);
    }

private:
    void Aggiorna()
    {
        if (!mdi_ || !etichetta_)
            return;
        const bool nessunaFinestra = mdi_->subWindowList().isEmpty();
        // Before the area is shown its size is not yet the window's: the text is laid out when it
        // shows, not at each size it has on the way.
        if (!mdi_->viewport()->isVisible()) {
            if (!nessunaFinestra)
                etichetta_->hide();
            else if (etichetta_->testAttribute(Qt::WA_WState_ExplicitShowHide) && etichetta_->isHidden())
                etichetta_->show();
            return;
        }
        const QRect r = mdi_->viewport()->rect();
        const int larghezza = std::max(std::min(r.width() - 40, 640), 100);
        const int altezza = etichetta_->heightForWidth(larghezza);
        etichetta_->resize(larghezza, altezza);
        etichetta_->move((r.width() - larghezza) / 2, std::max(10, (r.height() - altezza) / 2));
        etichetta_->setVisible(nessunaFinestra);
    }

    QPointer<QMdiArea> mdi_;
    QPointer<QLabel> etichetta_;
};

} // namespace

QLabel *InstallaInvitoAvvio(QMdiArea &mdi)
{
    auto *etichetta = new QLabel(mdi.viewport());
    etichetta->setObjectName(QStringLiteral("InvitoAvvio"));
    etichetta->setTextFormat(Qt::RichText);
    etichetta->setText(QString::fromUtf8(TestoInvito));
    etichetta->setWordWrap(true);
    etichetta->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The area gives the size when it shows; a size given now spares the label working out its own
    // (several layouts of the wrapped text) as it first shows.
    etichetta->resize(640, 1);
    etichetta->setStyleSheet(QStringLiteral("QLabel { background: palette(base); color: palette(text); "
                                            "border: 1px solid palette(mid); padding: 12px; }"));
    new Invito(mdi, *etichetta);
    return etichetta;
}
