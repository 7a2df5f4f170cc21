#include "platform/cornici_paragrafo.h"

#include "platform/controllo_testo.h"
#include "platform/controllo_testo_interno.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

using namespace controllo_interno;

void DisegnaCorniciParagrafi(QPainter &p, QTextDocument &doc, const QRectF &area, double scala)
{
    QAbstractTextDocumentLayout *layout = doc.documentLayout();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        const int stile = f.intProperty(PropCornice);
        if (!(stile & 15))
            continue;
        const double distanza = ControlloTesto::Unita(f.intProperty(PropCorniceDistanza)) * scala;
        const double larghezza =
            ControlloTesto::Unita(f.hasProperty(PropCorniceLarghezza) ? std::max(f.intProperty(PropCorniceLarghezza), 1) : 20) *
            scala;
        // A paragraph that keeps the frame's room in its margins has its lines on the outer edges of
        // that room (the box Qt gives spans the side margins, not the ones above and below);
        // otherwise they stand the distance away from its text.
        const double fuori = distanza + larghezza / 2;
        const QRectF r = f.boolProperty(PropCorniceRiservata)
                             ? layout->blockBoundingRect(b).adjusted(larghezza / 2, -fuori, -larghezza / 2, fuori)
                             : layout->blockBoundingRect(b).adjusted(-distanza, -distanza, distanza, distanza);
        if (!r.intersects(area))
            continue;
        const bool doppie = stile & 64;
        p.save();
        p.setPen(QPen(Qt::black, doppie ? larghezza / 3 : larghezza, Qt::SolidLine, Qt::FlatCap));
        const auto linea = [&](QPointF a, QPointF b2, QPointF verso) {
            p.drawLine(a, b2);
            if (doppie)
                p.drawLine(a + verso * (2 * larghezza / 3), b2 + verso * (2 * larghezza / 3));
        };
        if (stile & 1)
            linea(r.topLeft(), r.bottomLeft(), QPointF(1, 0));
        if (stile & 2)
            linea(r.topRight(), r.bottomRight(), QPointF(-1, 0));
        if (stile & 4)
            linea(r.topLeft(), r.topRight(), QPointF(0, 1));
        if (stile & 8)
            linea(r.bottomLeft(), r.bottomRight(), QPointF(0, -1));
        p.restore();
    }
}
