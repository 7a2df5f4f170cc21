/*
 * Shows the control's text in a rich text editor and draws a centimetre ruler to match. View mode,
 * zoom and page margin all meet in AggiornaPagina, which sets the layout's resolution, the wrap
 * width and the margins; the ruler reads the same values when it paints. Paragraph borders and
 * table grid lines are painted over the finished text and never enter the document. Pasted or
 * dropped data goes to a replaceable handler.
 */
#include "documents/ui/vista_testo.h"

#include "platform/controllo_testo.h"
#include "platform/cornici_paragrafo.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

namespace {
// Rounds to the nearest whole pixel without regard to zoom; callers that need zoom multiply
// afterwards.
int Pixel(double twips) { return int(std::lround(ControlloTesto::Unita(twips))); }
} // namespace

VistaTesto::VistaTesto(ControlloTesto &ctl, QWidget *parent) : QTextEdit(parent), ctl_(ctl)
{
    setObjectName(QStringLiteral("TXTextControl1"));
    setAcceptRichText(true);
    // The grey around the page in the page layouts.
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
    setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    QPalette pv = viewport()->palette();
    pv.setColor(QPalette::Base, Qt::white);
    viewport()->setPalette(pv);
    viewport()->setBackgroundRole(QPalette::Base);
    // The editor still has its own default document here, so this sets wrapping and margins but
    // leaves the layout device alone. A control document shown later gets the device at the next
    // AggiornaPagina.
    AggiornaPagina();
}

// The layout keeps a plain pointer to dispositivo_, which dies with this view, so it must be
// detached first.
VistaTesto::~VistaTesto()
{
    if (document() && document()->documentLayout()->paintDevice() == &dispositivo_)
        document()->documentLayout()->setPaintDevice(nullptr);
}

// Mode 0 wraps text to the widget, 1 shows a page at the left, 2 centres it. Values outside are
// clamped, so 7 becomes 2.
void VistaTesto::SetModoVista(int modo)
{
    modo_ = std::clamp(modo, 0, 2);
    AggiornaPagina();
}

void VistaTesto::SetZoom(int percento)
{
    zoom_ = std::clamp(percento, 10, 400);
    AggiornaPagina();
}

void VistaTesto::AggiornaPagina()
{
    // Only the control's own documents measure on the view's device.
    const bool propria = document() && (document() == ctl_.Documento(ControlloTesto::Corpo) ||
                                        document() == ctl_.Documento(ControlloTesto::Intestazione) ||
                                        document() == ctl_.Documento(ControlloTesto::PiePagina));
    if (propria) {
        // 3780 dots per metre is about 96 dpi. Zoom changes the resolution the layout measures
        // with, not the fonts in the document: 150% gives 5670.
        const int punti = int(std::lround(3780.0 * zoom_ / 100.0));
        bool cambiato = false;
        if (dispositivo_.isNull() || dispositivo_.dotsPerMeterX() != punti) {
            dispositivo_ = QImage(1, 1, QImage::Format_RGB32);
            dispositivo_.setDotsPerMeterX(punti);
            dispositivo_.setDotsPerMeterY(punti);
            cambiato = true;
        }
        QAbstractTextDocumentLayout *l = document()->documentLayout();
        // Replacing the image leaves its address unchanged, so comparing pointers alone would miss
        // a zoom change; cambiato catches it. Marking the whole document dirty then forces text
        // already laid out to be measured again.
        if (cambiato || l->paintDevice() != &dispositivo_) {
            l->setPaintDevice(&dispositivo_);
            document()->markContentsDirty(0, document()->characterCount());
        }
    }
    if (modo_ == 0) {
        setLineWrapMode(QTextEdit::WidgetWidth);
        setViewportMargins(0, 0, 0, 0);
        if (document())
            document()->setDocumentMargin(4);
        return;
    }
    // The minimum of 144 twips keeps the page width positive when the printable width is tiny or
    // negative.
    const int testo = Pixel(std::max(ctl_.LarghezzaStampabile(), 144));
    // The page's left margin stands around the text (the document's margin is the view's only).
    const int margine = Pixel(ctl_.PageMarginL());
    if (document())
        document()->setDocumentMargin(margine);
    // The left margin is counted on both sides. With 600 pixels of text, margins of 100 and 150%
    // zoom, the page is (600 + 200) * 1.5 = 1200 pixels.
    const int pagina = int(std::lround((testo + 2 * margine) * zoom_ / 100.0));
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(pagina);
    int fuori = 0;
    if (modo_ == 2) {
        // Measured from the outer width, since the viewport already shrinks by the margins set
        // below. With 1300 pixels available and a page of 1200, each side gets 50; a page wider
        // than the window gets 0.
        const int disponibile = width() - verticalScrollBar()->sizeHint().width() - 2 * frameWidth();
        fuori = std::max(0, (disponibile - pagina) / 2);
    }
    setViewportMargins(fuori, 0, fuori, 0);
}

void VistaTesto::SetGriglia(bool v)
{
    griglia_ = v;
    viewport()->update();
}

void VistaTesto::paintEvent(QPaintEvent *e)
{
    QTextEdit::paintEvent(e);
    if (!document())
        return;
    QPainter p(viewport());
    // From here on the painter works in document coordinates, so layout rectangles can be used
    // unchanged while scrolled.
    p.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    DisegnaCorniciParagrafi(p, *document(),
                            QRectF(horizontalScrollBar()->value(), verticalScrollBar()->value(), viewport()->width(),
                                   viewport()->height()),
                            zoom_ / 100.0);
    if (!griglia_)
        return;
    p.setPen(QPen(QColor(128, 128, 128), 0, Qt::DotLine));
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    // Each cell's box: the union of its paragraphs, widened to the cell's padding.
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        QTextCursor c(b);
        QTextTable *t = c.currentTable();
        if (!t)
            continue;
        const QTextTableCell cella = t->cellAt(b.position());
        // Only the first paragraph of a cell goes on, so a cell with three paragraphs is drawn
        // once; the loop below gathers the other two.
        if (!cella.isValid() || cella.firstCursorPosition().block() != b)
            continue;
        QRectF r;
        for (QTextBlock k = b; k.isValid() && k.position() <= cella.lastPosition(); k = k.next())
            r = r.united(layout->blockBoundingRect(k));
        const QRectF tabella = layout->frameBoundingRect(t);
        r.setLeft(std::max(tabella.left(), r.left() - 1));
        // An outline reaches one pixel past the rectangle's right and bottom, hence the reduction.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void VistaTesto::resizeEvent(QResizeEvent *e)
{
    QTextEdit::resizeEvent(e);
    // Only the centred page depends on the window's width. Resizes caused by the new margins
    // settle, because the outer width stays the same.
    if (modo_ == 2)
        AggiornaPagina();
}

// Insert toggles overwriting and stops here. Page keys move the caret one line and then still
// reach the base class, which moves the page. With any modifier held, both go straight to the base
// class.
void VistaTesto::keyPressEvent(QKeyEvent *e)
{
    if (e->modifiers() == Qt::NoModifier) {
        switch (e->key()) {
        case Qt::Key_Insert:
            setOverwriteMode(!overwriteMode());
            e->accept();
            return;
        case Qt::Key_PageDown:
        case Qt::Key_PageUp: {
            // One line, then one page through the view's own scrolling.
            moveCursor(e->key() == Qt::Key_PageDown ? QTextCursor::Down : QTextCursor::Up);
            break;
        }
        default: break;
        }
    }
    QTextEdit::keyPressEvent(e);
}

// The base class does not accept a bare picture; without this, pasting or dropping one would be
// refused before insertFromMimeData is reached.
bool VistaTesto::canInsertFromMimeData(const QMimeData *source) const
{
    return QTextEdit::canInsertFromMimeData(source) || source->hasImage();
}

void VistaTesto::insertFromMimeData(const QMimeData *source)
{
    if (incolla)
        incolla(source);
    else
        QTextEdit::insertFromMimeData(source);
}

// ---- Ruler ----

RighelloTesto::RighelloTesto(const ControlloTesto &ctl, const VistaTesto &vista, QWidget *parent)
    : QWidget(parent), ctl_(ctl), vista_(vista)
{
    setObjectName(QStringLiteral("TXRuler1"));
}

QSize RighelloTesto::sizeHint() const { return {400, 22}; }

void RighelloTesto::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(192, 192, 192));
    const QRect area = vista_.viewport()->geometry();
    const double scala = vista_.Zoom() / 100.0;
    // The view's x() is used as a ruler coordinate, so both widgets must start at the same left
    // edge. In page modes zero lies at the text's edge, past the scaled margin.
    const int x0 = area.left() + vista_.x() + (vista_.ModoVista() == 0 ? 0 : int(Pixel(ctl_.PageMarginL()) * scala));
    const int larghezza = int(Pixel(std::max(ctl_.LarghezzaStampabile(), 144)) * scala);
    const QRect testo(x0, 3, vista_.ModoVista() == 0 ? area.width() : larghezza, height() - 6);
    p.fillRect(testo, Qt::white);
    p.setPen(Qt::black);
    QFont f = font();
    f.setPointSizeF(6.5);
    p.setFont(f);
    // A tick every half centimetre, a number every centimetre.
    for (int mezzi = 0;; ++mezzi) {
        // 283.5 twips is half a centimetre. Each position is computed from the count, so rounding
        // errors do not add up: mezzi 10 gives 2835 twips, labelled 5.
        const int x = x0 + int(Pixel(mezzi * 283.5) * scala);
        if (x > testo.right())
            break;
        if (mezzi % 2 == 0 && mezzi > 0)
            p.drawText(QRect(x - 10, testo.top(), 20, testo.height()), Qt::AlignCenter, QString::number(mezzi / 2));
        else
            p.drawLine(x, testo.bottom() - 4, x, testo.bottom() - 1);
    }
}
