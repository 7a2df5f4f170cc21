#include "platform/impaginazione.h"

#include "platform/controllo_testo.h"
#include "platform/controllo_testo_interno.h"
#include "platform/cornici_paragrafo.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <functional>

using namespace controllo_interno;

namespace {

// Qt lays out no line for an empty paragraph right after a table; word processors do, and so must
// the pages. A zero-width character in the copy gives it its line.
void RigheDopoTabelle(QTextDocument &doc)
{
    QList<int> posizioni;
    std::function<void(QTextFrame *)> visita = [&](QTextFrame *cornice) {
        bool dopoTabella = false;
        for (auto it = cornice->begin(); !it.atEnd(); ++it) {
            if (QTextFrame *figlio = it.currentFrame()) {
                dopoTabella = qobject_cast<QTextTable *>(figlio) != nullptr;
                continue;
            }
            const QTextBlock b = it.currentBlock();
            if (dopoTabella && b.isValid() && b.length() <= 1)
                posizioni.prepend(b.position());
            dopoTabella = false;
        }
    };
    visita(doc.rootFrame());
    for (const int p : posizioni) {
        QTextCursor c(&doc);
        c.setPosition(p);
        c.insertText(QString(QChar(0x200B)), c.block().charFormat());
    }
}

std::unique_ptr<QTextDocument> Copia(const QTextDocument &d, double larghezza)
{
    std::unique_ptr<QTextDocument> c(d.clone());
    RigheDopoTabelle(*c);
    PreparaDocumento(*c, true);
    c->setTextWidth(larghezza);
    return c;
}

// Writes the page number into the page-number fields of `doc`.
void NumeraPagina(QTextDocument &doc, int pagina)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().intProperty(PropCampoTipo) != ControlloTesto::CampoNumeroPagina)
                continue;
            QTextCursor c(&doc);
            c.setPosition(f.position());
            c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
            c.insertText(QString::number(pagina), f.charFormat());
            it = b.begin(); // the fragments changed
            if (it.atEnd())
                break;
        }
    }
}

} // namespace

Impaginazione::Impaginazione(const ControlloTesto &ctl)
    : larghezza_(ctl.pageWidth()), altezza_(ctl.pageHeight()), sinistro_(ctl.PageMarginL())
{
    const double testo = ControlloTesto::Unita(std::max(ctl.LarghezzaStampabile(), 144));
    const int parti = ctl.PartiIntestazione();
    const QTextDocument *i = ctl.Documento(ControlloTesto::Intestazione);
    const QTextDocument *p = ctl.Documento(ControlloTesto::PiePagina);
    double alto = ctl.PageMarginT(), basso = ctl.PageMarginB();
    // Header and footer stand at half the margin from the paper's edge (the rich text says the same);
    // a taller one pushes the body away, as word processors do.
    if ((parti & ControlloTesto::ParteIntestazione) && i->characterCount() > 1) {
        intestazione_ = Copia(*i, testo);
        altoIntestazione_ = ctl.PageMarginT() / 2;
        alto = std::max(alto, altoIntestazione_ + ControlloTesto::Twips(intestazione_->size().height()));
    }
    if ((parti & ControlloTesto::PartePiePagina) && p->characterCount() > 1) {
        piede_ = Copia(*p, testo);
        const double h = ControlloTesto::Twips(piede_->size().height());
        altoPiede_ = altezza_ - ctl.PageMarginB() / 2 - h;
        basso = std::max(basso, ctl.PageMarginB() / 2 + h);
    }
    altoCorpo_ = alto;
    altezzaCorpo_ = std::max(altezza_ - alto - basso, 720.0);
    corpo_ = Copia(*ctl.Documento(ControlloTesto::Corpo), testo);
    corpo_->setPageSize(QSizeF(testo, ControlloTesto::Unita(altezzaCorpo_)));
}

Impaginazione::~Impaginazione() = default;

int Impaginazione::Pagine() const { return std::max(corpo_->pageCount(), 1); }

void Impaginazione::DisegnaPagina(QPainter &p, int pagina, double dpi) const
{
    if (pagina < 1 || pagina > Pagine())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // One layout unit is 15 twips, 1/96 inch.
    p.scale(dpi / 96.0, dpi / 96.0);
    const double x = ControlloTesto::Unita(sinistro_);
    const QRectF carta(-x, 0, ControlloTesto::Unita(larghezza_), ControlloTesto::Unita(altezza_));
    auto disegna = [&](QTextDocument &d, double alto, const QRectF &ritaglio) {
        p.save();
        p.translate(x, ControlloTesto::Unita(alto));
        p.setClipRect(ritaglio.translated(0, 0));
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = ritaglio;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        d.documentLayout()->draw(&p, ctx);
        p.restore();
    };
    if (intestazione_) {
        std::unique_ptr<QTextDocument> h(intestazione_->clone());
        PreparaDocumento(*h, true);
        h->setTextWidth(intestazione_->textWidth());
        NumeraPagina(*h, pagina);
        disegna(*h, altoIntestazione_, QRectF(carta.left(), 0, carta.width(), h->size().height()));
    }
    {
        const double h = ControlloTesto::Unita(altezzaCorpo_);
        p.save();
        p.translate(x, ControlloTesto::Unita(altoCorpo_) - (pagina - 1) * h);
        const QRectF ritaglio(carta.left(), (pagina - 1) * h, carta.width(), h);
        p.setClipRect(ritaglio);
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.clip = ritaglio;
        ctx.palette.setColor(QPalette::Text, Qt::black);
        corpo_->documentLayout()->draw(&p, ctx);
        DisegnaCorniciParagrafi(p, *corpo_, ritaglio);
        p.restore();
    }
    if (piede_) {
        std::unique_ptr<QTextDocument> f(piede_->clone());
        PreparaDocumento(*f, true);
        f->setTextWidth(piede_->textWidth());
        NumeraPagina(*f, pagina);
        disegna(*f, altoPiede_, QRectF(carta.left(), 0, carta.width(), f->size().height()));
    }
    p.restore();
}

QImage Impaginazione::ImmaginePagina(int pagina, double dpi) const
{
    QImage img(int(std::lround(larghezza_ / 1440.0 * dpi)), int(std::lround(altezza_ / 1440.0 * dpi)),
               QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    DisegnaPagina(p, pagina, dpi);
    return img;
}

bool Impaginazione::ScriviPdf(const QString &percorso, int risoluzione) const
{
    QPdfWriter w(percorso);
    w.setResolution(risoluzione);
    w.setPageSize(QPageSize(QSizeF(larghezza_ / 1440.0, altezza_ / 1440.0), QPageSize::Inch, QString(),
                            QPageSize::ExactMatch));
    w.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter p;
    if (!p.begin(&w))
        return false;
    for (int i = 1; i <= Pagine(); ++i) {
        if (i > 1 && !w.newPage())
            return false;
        DisegnaPagina(p, i, risoluzione);
    }
    return p.end();
}

int controllo_interno::ContaPagine(const ControlloTesto &ctl) { return Impaginazione(ctl).Pagine(); }
