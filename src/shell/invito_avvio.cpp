#include "shell/invito_avvio.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

const char *const TestoPerCominciare =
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
    Invito(QMdiArea &mdi, TestoInvito &etichetta) : QObject(&etichetta), mdi_(&mdi), etichetta_(&etichetta)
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
    QPointer<TestoInvito> etichetta_;
};

// The border and the padding of the box, in pixels.
constexpr int Bordo = 1;
constexpr int Margine = Bordo + 12;

} // namespace

TestoInvito::TestoInvito(const QString &testo, QWidget *genitore) : QWidget(genitore), testo_(testo)
{
    documento_.setUndoRedoEnabled(false);
    documento_.setDocumentMargin(0);
    QTextOption opzione = documento_.defaultTextOption();
    opzione.setWrapMode(QTextOption::WordWrap);
    documento_.setDefaultTextOption(opzione);
}

int TestoInvito::Rientro() const { return fontMetrics().horizontalAdvance(QLatin1Char('x')); }

void TestoInvito::Disponi(int larghezzaTesto) const
{
    larghezzaTesto = std::max(0, larghezzaTesto);
    if (larghezzaTesto == larghezzaDisposta_)
        return;
    // The text goes in with its font and width already given, so that it is laid out once.
    if (larghezzaDisposta_ < 0) {
        documento_.setDefaultFont(font());
        documento_.setTextWidth(larghezzaTesto);
        documento_.setHtml(testo_);
    } else {
        documento_.setTextWidth(larghezzaTesto);
    }
    larghezzaDisposta_ = larghezzaTesto;
}

int TestoInvito::heightForWidth(int larghezza) const
{
    // As a label works it out: the text's width less the whole indent, the height rounded.
    if (larghezza != larghezzaAltezza_) {
        Disponi(larghezza - 2 * Margine - Rientro());
        larghezzaAltezza_ = larghezza;
        altezza_ = documento_.size().toSize().height() + 2 * Margine;
    }
    return altezza_;
}

void TestoInvito::paintEvent(QPaintEvent *)
{
    const int rientro = Rientro() / 2;
    Disponi(width() - 2 * Margine - rientro);
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    const QColor linea = palette().color(QPalette::Mid);
    p.fillRect(QRect(0, 0, width(), Bordo), linea);
    p.fillRect(QRect(0, height() - Bordo, width(), Bordo), linea);
    p.fillRect(QRect(0, 0, Bordo, height()), linea);
    p.fillRect(QRect(width() - Bordo, 0, Bordo, height()), linea);
    // Centred in the box's height, as a label centres its text.
    const QRectF riquadro(Margine + rientro, Margine, width() - 2 * Margine - rientro, height() - 2 * Margine);
    const qreal alto = documento_.documentLayout()->documentSize().height();
    p.translate(riquadro.x(), riquadro.y() + std::max((riquadro.height() - alto) / 2, qreal(0)));
    p.setClipRect(QRectF(0, 0, riquadro.width(), riquadro.height()));
    QAbstractTextDocumentLayout::PaintContext contesto;
    contesto.palette = palette();
    documento_.documentLayout()->draw(&p, contesto);
}

void TestoInvito::changeEvent(QEvent *evento)
{
    // Another font lays the text out anew.
    if (evento->type() == QEvent::FontChange) {
        larghezzaDisposta_ = larghezzaAltezza_ = -1;
        updateGeometry();
        update();
    }
    QWidget::changeEvent(evento);
}

TestoInvito *InstallaInvitoAvvio(QMdiArea &mdi)
{
    auto *etichetta = new TestoInvito(QString::fromUtf8(TestoPerCominciare), mdi.viewport());
    etichetta->setObjectName(QStringLiteral("InvitoAvvio"));
    etichetta->setAttribute(Qt::WA_TransparentForMouseEvents);
    new Invito(mdi, *etichetta);
    return etichetta;
}
