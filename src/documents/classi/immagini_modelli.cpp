#include "documents/classi/immagini_modelli.h"

#include "platform/lista_immagini.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

const QColor Blu(0, 70, 160);
const QColor VerdeScuro(51, 102, 0);

QImage Vuota(int w, int h, const QColor &fondo = Qt::white)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(fondo);
    return img;
}

QFont Carattere(double pixel, bool grassetto = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, int(std::lround(pixel))));
    f.setBold(grassetto);
    return f;
}

void Pittore(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

// A text in `r`, shrunk until it fits its width.
// The font a line of text takes in its box: `pixel` high, smaller until it fits the width.
QFont CarattereIn(const QRectF &r, const QString &testo, double pixel, bool grassetto, double spaziatura = 0)
{
    QFont f = Carattere(pixel, grassetto);
    if (spaziatura > 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spaziatura);
    while (f.pixelSize() > 4 && QFontMetricsF(f).horizontalAdvance(testo) > r.width())
        f.setPixelSize(f.pixelSize() - 1);
    return f;
}

void TestoIn(QPainter &p, const QRectF &r, const QString &testo, double pixel, bool grassetto, const QColor &colore,
             int allineamento = Qt::AlignCenter, double spaziatura = 0)
{
    const QFont f = CarattereIn(r, testo, pixel, grassetto, spaziatura);
    p.setFont(f);
    p.setPen(colore);
    p.drawText(r, allineamento | Qt::TextSingleLine, testo);
}

// The square with a blue frame that holds the small icons.
QImage Riquadro(int w, int h)
{
    QImage img = Vuota(w, h);
    QPainter p(&img);
    p.setPen(QPen(Blu, 2));
    p.drawRect(QRectF(1, 1, w - 2, h - 2));
    return img;
}

QImage Spunta(int w, int h)
{
    QImage img = Riquadro(w, h);
    QPainter p(&img);
    Pittore(p);
    p.setPen(QPen(QColor(0, 150, 40), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(4.5, 10), QPointF(8.5, 14.5), QPointF(15.5, 5)}));
    return img;
}

QImage Termosifone()
{
    QImage img = Riquadro(32, 33);
    QPainter p(&img);
    Pittore(p);
    const QColor rosso(200, 30, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(rosso);
    for (int i = 0; i < 5; ++i)
        p.drawRoundedRect(QRectF(6 + i * 4.2, 8, 3.2, 17), 1.5, 1.5);
    p.drawRect(QRectF(6, 11, 20, 2));
    p.drawRect(QRectF(6, 21, 20, 2));
    p.drawRect(QRectF(8, 25, 2, 3));
    p.drawRect(QRectF(22, 25, 2, 3));
    return img;
}

QImage Ventilatore()
{
    QImage img = Riquadro(32, 33);
    QPainter p(&img);
    Pittore(p);
    const QColor grigio(110, 110, 110);
    p.setPen(QPen(grigio, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 16.5), 11, 11);
    p.setPen(Qt::NoPen);
    p.setBrush(grigio);
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(16, 16.5);
        p.rotate(i * 120.0);
        p.drawEllipse(QRectF(-2.5, -9.5, 5, 9));
        p.restore();
    }
    p.setBrush(QColor(60, 60, 60));
    p.drawEllipse(QPointF(16, 16.5), 2.2, 2.2);
    return img;
}

QImage Illuminazione()
{
    QImage img = Riquadro(32, 33);
    QPainter p(&img);
    Pittore(p);
    const QColor arancio(240, 140, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(arancio);
    p.drawEllipse(QPointF(16, 13), 7, 7);
    p.drawRect(QRectF(12.5, 18, 7, 4));
    p.setBrush(QColor(120, 120, 120));
    p.drawRect(QRectF(12.5, 22.5, 7, 2));
    p.drawRect(QRectF(13.5, 25, 5, 2));
    return img;
}

QImage Condizionatore()
{
    QImage img = Riquadro(32, 33);
    QPainter p(&img);
    Pittore(p);
    const QColor blu(30, 110, 210);
    p.setPen(QPen(blu, 1.5));
    p.setBrush(QColor(220, 235, 250));
    p.drawRoundedRect(QRectF(5, 8, 22, 10), 2, 2);
    p.drawLine(QPointF(8, 15), QPointF(24, 15));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(10 + i * 6, 21), QPointF(8 + i * 6, 26));
    return img;
}

QImage Acs()
{
    QImage img = Riquadro(32, 33);
    QPainter p(&img);
    Pittore(p);
    const QColor rosso(200, 30, 30);
    p.setPen(Qt::NoPen);
    p.setBrush(rosso);
    p.drawRect(QRectF(6, 9, 16, 4));
    p.drawRect(QRectF(18, 9, 4, 9));
    p.drawRect(QRectF(11, 6, 4, 3));
    p.drawRect(QRectF(8, 5, 10, 2));
    p.setBrush(QColor(30, 110, 210));
    for (const QPointF c : {QPointF(20, 22), QPointF(17, 27), QPointF(23, 27.5)}) {
        QPainterPath goccia;
        goccia.moveTo(c.x(), c.y() - 3);
        goccia.quadTo(c.x() + 2.2, c.y() + 0.5, c.x(), c.y() + 1.6);
        goccia.quadTo(c.x() - 2.2, c.y() + 0.5, c.x(), c.y() - 3);
        p.drawPath(goccia);
    }
    return img;
}

QImage Ingranaggio()
{
    QImage img = Riquadro(32, 32);
    QPainter p(&img);
    Pittore(p);
    const QColor grigio(110, 110, 110);
    QPainterPath ruota;
    const int denti = 8;
    for (int i = 0; i < denti * 2; ++i) {
        const double a0 = M_PI * i / denti, a1 = M_PI * (i + 1) / denti;
        const double r = i % 2 ? 8.0 : 11.0;
        const QPointF p0(16 + r * std::cos(a0), 16 + r * std::sin(a0));
        const QPointF p1(16 + r * std::cos(a1), 16 + r * std::sin(a1));
        if (i == 0)
            ruota.moveTo(p0);
        else
            ruota.lineTo(p0);
        ruota.lineTo(p1);
    }
    ruota.closeSubpath();
    ruota.addEllipse(QPointF(16, 16), 3.5, 3.5);
    p.setPen(Qt::NoPen);
    p.setBrush(grigio);
    p.drawPath(ruota);
    return img;
}

// The band of the certificate headers: red to green, framed in dark green.
void Banda(QPainter &p, const QRectF &r, const QColor &da, const QColor &a)
{
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, da);
    g.setColorAt(1, a);
    p.setPen(QPen(VerdeScuro, 3));
    p.setBrush(g);
    p.drawRect(r);
}

// The plain logo box of the certificates: "APE" over a second word.
void LogoApe(QPainter &p, const QRectF &r, const QString &sotto)
{
    p.setPen(QPen(VerdeScuro, 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 6, 6);
    TestoIn(p, QRectF(r.left() + 4, r.top() + 2, r.width() - 8, r.height() * 0.58), QStringLiteral("APE"), r.height() * 0.5,
            true, VerdeScuro);
    TestoIn(p, QRectF(r.left() + 4, r.top() + r.height() * 0.58, r.width() - 8, r.height() * 0.36), sotto,
            r.height() * 0.28, true, VerdeScuro);
}

// Place of a printed value on a header: a white field right of its caption.
void Campo(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(VerdeScuro, 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
}

QImage IntestazioneApe()
{
    const int w = 1460, h = 152;
    QImage img = Vuota(w, h);
    QPainter p(&img);
    Pittore(p);
    // The white strip at the left holds the region's picture.
    const double striscia = 162;
    Banda(p, QRectF(striscia, 2, w - striscia - 2, h - 4), QColor(212, 41, 0), QColor(13, 184, 92));
    TestoIn(p, QRectF(striscia + 20, 10, 980, 38), QStringLiteral("ATTESTATO DI PRESTAZIONE ENERGETICA"), 32, true, Qt::white,
            Qt::AlignLeft | Qt::AlignVCenter, 2);
    TestoIn(p, QRectF(striscia + 20, 48, 980, 36), QStringLiteral("DEGLI EDIFICI"), 32, true, Qt::white,
            Qt::AlignLeft | Qt::AlignVCenter, 2);
    // The code is printed from 4450 twips and the validity from 7950 twips of a 10375-twip header.
    const double xCodice = w * 4450.0 / 10375, xValidita = w * 7950.0 / 10375;
    TestoIn(p, QRectF(striscia + 10, 96, xCodice - striscia - 16, 24), QStringLiteral("CODICE IDENTIFICATIVO:"), 17, true,
            Qt::white, Qt::AlignRight | Qt::AlignVCenter);
    Campo(p, QRectF(xCodice - 2, 88, 300, 36));
    TestoIn(p, QRectF(xCodice + 310, 96, xValidita - xCodice - 316, 24), QStringLiteral("VALIDO FINO AL:"), 17, true, Qt::white,
            Qt::AlignRight | Qt::AlignVCenter);
    LogoApe(p, QRectF(w - 150, 14, 132, 124), QStringLiteral("2015"));
    return img;
}

QImage IntestazioneConvenzionale()
{
    const int w = 1416, h = 142;
    QImage img = Vuota(w, h);
    QPainter p(&img);
    Pittore(p);
    Banda(p, QRectF(2, 2, w - 4, h - 4), QColor(212, 41, 0), QColor(13, 184, 92));
    // The tax-bonus mark: a framed box with plain text.
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRect(QRectF(14, 18, 170, 106));
    TestoIn(p, QRectF(20, 40, 158, 30), QStringLiteral("DETRAZIONE"), 22, true, Qt::white);
    TestoIn(p, QRectF(20, 72, 158, 30), QStringLiteral("FISCALE"), 22, true, Qt::white);
    TestoIn(p, QRectF(200, 22, 1030, 44), QStringLiteral("ATTESTATO DI PRESTAZIONE ENERGETICA DEGLI EDIFICI"), 32, true,
            Qt::white, Qt::AlignCenter, 1);
    TestoIn(p, QRectF(200, 76, 1030, 34), QStringLiteral("APE CONVENZIONALE - Punto 12.2, allegato A del D.I 6 agosto 2020"),
            22, true, Qt::white);
    LogoApe(p, QRectF(w - 170, 12, 156, 118), QStringLiteral("CONVENZIONALE"));
    return img;
}

constexpr int LarghezzaIntestazioneAqe = 1460, AltezzaIntestazioneAqe = 152;

// The two captions of the header's bottom line, 73 % to 84 % of its height, and their boxes.
struct DidascaliaAqe {
    const char *testo;
    double sinistra, larghezza;   // fractions of the width
};
constexpr DidascaliaAqe DidascalieAqe[] = {{"CODICE IDENTIFICATIVO:", 0.17, 0.26}, {"VALIDO FINO AL:", 0.65, 0.18}};
QRectF RiquadroDidascaliaAqe(const DidascaliaAqe &d)
{
    const double w = LarghezzaIntestazioneAqe, h = AltezzaIntestazioneAqe;
    return QRectF(w * d.sinistra, h * 0.73, w * d.larghezza, h * 0.11);
}

QImage IntestazioneAqe()
{
    const int w = LarghezzaIntestazioneAqe, h = AltezzaIntestazioneAqe;
    QImage img = Vuota(w, h);
    QPainter p(&img);
    Pittore(p);
    // The leftmost 161 pixels stay white for the region's picture.
    Banda(p, QRectF(162, 2, w - 164, h - 4), QColor(212, 41, 0), QColor(13, 184, 92));
    TestoIn(p, QRectF(190, 12, 1100, 40), QStringLiteral("ATTESTATO DI QUALIFICAZIONE"), 32, true, Qt::white,
            Qt::AlignLeft | Qt::AlignVCenter, 4);
    TestoIn(p, QRectF(190, 52, 1100, 40), QStringLiteral("ENERGETICA DEGLI EDIFICI"), 32, true, Qt::white,
            Qt::AlignLeft | Qt::AlignVCenter, 4);
    for (const DidascaliaAqe &d : DidascalieAqe)
        TestoIn(p, RiquadroDidascaliaAqe(d), QString::fromLatin1(d.testo), 16, true, Qt::black,
                Qt::AlignLeft | Qt::AlignVCenter);
    return img;
}

// A face in a circle: smiling, serious or sad.
void Faccia(QPainter &p, const QPointF &c, double r, int umore)
{
    const QColor colori[] = {QColor(0, 150, 60), QColor(240, 190, 0), QColor(210, 30, 30)};
    p.setPen(QPen(QColor(60, 60, 60), std::max(1.0, r / 14)));
    p.setBrush(colori[umore]);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(c.x() - r * 0.35, c.y() - r * 0.25), r * 0.11, r * 0.14);
    p.drawEllipse(QPointF(c.x() + r * 0.35, c.y() - r * 0.25), r * 0.11, r * 0.14);
    p.setPen(QPen(Qt::black, std::max(1.2, r / 9), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF bocca(c.x() - r * 0.45, c.y() + r * 0.05, r * 0.9, r * 0.6);
    if (umore == 0)
        p.drawArc(bocca, 200 * 16, 140 * 16);
    else if (umore == 1)
        p.drawLine(QPointF(c.x() - r * 0.38, c.y() + r * 0.4), QPointF(c.x() + r * 0.38, c.y() + r * 0.4));
    else
        p.drawArc(bocca.translated(0, r * 0.3), 20 * 16, 140 * 16);
}

const char *const DidascalieFacce[] = {"ALTA", "MEDIA", "BASSA"};

QImage ImmagineFaccia(int umore)
{
    const int lato = 80;
    QImage img = Vuota(lato, lato);
    QPainter p(&img);
    Pittore(p);
    Faccia(p, QPointF(40, 32), 28, umore);
    TestoIn(p, QRectF(2, 63, 76, 16), QString::fromLatin1(DidascalieFacce[umore]), 13, true, Qt::black);
    return img;
}

QImage TabellaFacce()
{
    const int w = 1016, h = 86;
    QImage img = Vuota(w, h);
    QPainter p(&img);
    Pittore(p);
    const double cella = (w - 4) / 3.0;
    const QString didascalie[] = {QStringLiteral("QUALITÀ ALTA"), QStringLiteral("QUALITÀ MEDIA"), QStringLiteral("QUALITÀ BASSA")};
    for (int i = 0; i < 3; ++i) {
        const QRectF r(2 + i * cella, 2, cella, h - 4);
        p.setPen(QPen(VerdeScuro, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
        Faccia(p, QPointF(r.left() + 60, r.center().y()), 30, i);
        TestoIn(p, QRectF(r.left() + 104, r.top() + 4, r.width() - 112, r.height() - 8), didascalie[i], 26, true, Qt::black,
                Qt::AlignLeft | Qt::AlignVCenter);
    }
    return img;
}

QImage TabellaCodici()
{
    const int w = 1083, h = 366;
    QImage img = Vuota(w, h);
    QPainter p(&img);
    Pittore(p);
    const double riga = (h - 4) / 7.0, colonna = 180;
    const char *const tipi[] = {"FABBRICATO - INVOLUCRO OPACO", "FABBRICATO - INVOLUCRO TRASPARENTE",
                                "IMPIANTO CLIMATIZZAZIONE - INVERNO", "IMPIANTO CLIMATIZZAZIONE - ESTATE", "ALTRI IMPIANTI",
                                "FONTI RINNOVABILI"};
    p.setPen(Qt::NoPen);
    p.setBrush(VerdeScuro);
    p.drawRect(QRectF(2, 2, w - 4, riga));
    TestoIn(p, QRectF(2, 2, colonna, riga), QStringLiteral("Codice"), 24, true, Qt::white);
    TestoIn(p, QRectF(2 + colonna, 2, w - 4 - colonna, riga), QStringLiteral("TIPO DI INTERVENTO"), 24, true, Qt::white);
    for (int i = 0; i < 6; ++i) {
        const double y = 2 + riga * (i + 1);
        TestoIn(p, QRectF(2, y, colonna, riga), QStringLiteral("REN%1").arg(i + 1), 24, true, Qt::black);
        TestoIn(p, QRectF(2 + colonna + 16, y, w - 4 - colonna - 24, riga), QString::fromLatin1(tipi[i]), 22, false, Qt::black,
                Qt::AlignLeft | Qt::AlignVCenter);
    }
    p.setPen(QPen(VerdeScuro, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2, 2, w - 4, h - 4));
    for (int i = 1; i < 7; ++i)
        p.drawLine(QPointF(2, 2 + riga * i), QPointF(w - 2, 2 + riga * i));
    p.drawLine(QPointF(2 + colonna, 2), QPointF(2 + colonna, h - 2));
    return img;
}

QImage Ok()
{
    QImage img = Vuota(32, 32);
    QPainter p(&img);
    Pittore(p);
    p.setPen(QPen(QColor(0, 140, 40), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(5, 17), QPointF(13, 25), QPointF(27, 7)}));
    return img;
}

// The winter and summer panels of the envelope quality, with the place of the face near the bottom
// (10 mm to 20 mm across, 55 mm to 65 mm down a 32 x 66 mm panel).
QImage Pannello(bool inverno)
{
    const int w = 121, h = 249;
    QImage img = Vuota(w, h);
    QPainter p(&img);
    Pittore(p);
    const QColor colore = inverno ? QColor(30, 110, 200) : QColor(230, 120, 0);
    p.setPen(QPen(colore, 3));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2, 2, w - 4, h - 4), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(colore);
    p.drawRect(QRectF(4, 4, w - 8, 34));
    TestoIn(p, QRectF(6, 6, w - 12, 30), inverno ? QStringLiteral("INVERNO") : QStringLiteral("ESTATE"), 20, true, Qt::white);
    const QPointF c(w / 2.0, 110);
    p.setPen(QPen(colore, 4, Qt::SolidLine, Qt::RoundCap));
    if (inverno) {
        for (int i = 0; i < 6; ++i) {
            const double a = M_PI * i / 3;
            const QPointF e(c.x() + 38 * std::cos(a), c.y() + 38 * std::sin(a));
            p.drawLine(c, e);
            for (int s : {-1, 1}) {
                const double b = a + s * 0.6;
                const QPointF m(c.x() + 24 * std::cos(a), c.y() + 24 * std::sin(a));
                p.drawLine(m, QPointF(m.x() + 11 * std::cos(b), m.y() + 11 * std::sin(b)));
            }
        }
    } else {
        p.setBrush(QColor(255, 200, 0));
        p.drawEllipse(c, 20, 20);
        for (int i = 0; i < 12; ++i) {
            const double a = M_PI * i / 6;
            p.drawLine(QPointF(c.x() + 27 * std::cos(a), c.y() + 27 * std::sin(a)),
                       QPointF(c.x() + 40 * std::cos(a), c.y() + 40 * std::sin(a)));
        }
    }
    TestoIn(p, QRectF(6, 160, w - 12, 20), QStringLiteral("Qualità involucro"), 13, false, Qt::black);
    p.setPen(QPen(colore, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(34, 204, 42, 42), 4, 4);
    return img;
}

QImage Ape2015()
{
    QImage img = Vuota(150, 100);
    QPainter p(&img);
    Pittore(p);
    LogoApe(p, QRectF(4, 4, 142, 92), QStringLiteral("2015"));
    return img;
}

// The regional pictures are plain bands with the region's name.
QImage LogoEmiliaRomagna()
{
    const int w = 770, h = 100;
    QImage img = Vuota(w, h);
    QPainter p(&img);
    Pittore(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 100, 60));
    p.drawRect(QRectF(0, 18, w, 64));
    TestoIn(p, QRectF(20, 20, w - 40, 60), QStringLiteral("REGIONE EMILIA-ROMAGNA"), 40, true, Qt::white);
    return img;
}

QImage LatoEmiliaRomagna()
{
    const int w = 80, h = 380;
    QImage img = Vuota(w, h);
    QPainter p(&img);
    Pittore(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 100, 60));
    p.drawRect(QRectF(18, 0, 44, h));
    p.translate(40, h - 10);
    p.rotate(-90);
    TestoIn(p, QRectF(0, -20, h - 20, 40), QStringLiteral("EMILIA-ROMAGNA"), 26, true, Qt::white);
    return img;
}

QImage Superbonus()
{
    QImage img = Vuota(200, 80);
    QPainter p(&img);
    Pittore(p);
    p.setPen(QPen(VerdeScuro, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, 194, 74));
    TestoIn(p, QRectF(8, 10, 184, 34), QStringLiteral("SUPERBONUS"), 28, true, VerdeScuro);
    TestoIn(p, QRectF(8, 44, 184, 26), QStringLiteral("detrazione fiscale"), 18, false, Qt::black);
    return img;
}

ListaImmagini Disegna()
{
    ListaImmagini l;
    l.Aggiungi(QStringLiteral("riquadro"), Riquadro(20, 20));
    l.Aggiungi(QStringLiteral("riquadroOK"), Spunta(20, 20));
    l.Aggiungi(QStringLiteral("termosifone"), Termosifone());
    l.Aggiungi(QStringLiteral("ventilatore"), Ventilatore());
    l.Aggiungi(QStringLiteral("illuminazione"), Illuminazione());
    l.Aggiungi(QStringLiteral("condizionatore"), Condizionatore());
    l.Aggiungi(QStringLiteral("acs"), Acs());
    l.Aggiungi(QStringLiteral("ingranaggio"), Ingranaggio());
    l.Aggiungi(QStringLiteral("headerAPE"), IntestazioneApe());
    l.Aggiungi(QStringLiteral("headerConvenzionale"), IntestazioneConvenzionale());
    l.Aggiungi(QStringLiteral("headerAQE"), IntestazioneAqe());
    l.Aggiungi(QStringLiteral("tabellaFaccine"), TabellaFacce());
    l.Aggiungi(QStringLiteral("tabellaCodici"), TabellaCodici());
    l.Aggiungi(QStringLiteral("ok"), Ok());
    l.Aggiungi(QStringLiteral("inverno"), Pannello(true));
    l.Aggiungi(QStringLiteral("estate"), Pannello(false));
    l.Aggiungi(QStringLiteral("facciaCheRide"), ImmagineFaccia(0));
    l.Aggiungi(QStringLiteral("facciaSeria"), ImmagineFaccia(1));
    l.Aggiungi(QStringLiteral("facciaTriste"), ImmagineFaccia(2));
    l.Aggiungi(QStringLiteral("ape2015"), Ape2015());
    l.Aggiungi(QStringLiteral("logoEmiliaRomagna"), LogoEmiliaRomagna());
    l.Aggiungi(QStringLiteral("latoEmiliaRomagna"), LatoEmiliaRomagna());
    l.Aggiungi(QStringLiteral("superbonus"), Superbonus());
    return l;
}

} // namespace

const ListaImmagini &ImmaginiModelli()
{
    static const ListaImmagini lista = Disegna();
    return lista;
}

QImage ImmagineModello(const QString &chiave) { return ImmaginiModelli().Immagine(chiave); }

double BaseDidascaliaIntestazioneAqe(bool scadenza)
{
    const DidascaliaAqe &d = DidascalieAqe[scadenza ? 1 : 0];
    const QRectF r = RiquadroDidascaliaAqe(d);
    // A single line centred in its box: its ascent and descent share the box's height.
    const QFontMetricsF m(CarattereIn(r, QString::fromLatin1(d.testo), 16, true));
    return (r.center().y() + (m.ascent() - m.descent()) / 2) / AltezzaIntestazioneAqe;
}

QStringList ChiaviImmaginiModelli()
{
    QStringList chiavi;
    const ListaImmagini &l = ImmaginiModelli();
    for (int i = 1; i <= l.Count(); ++i)
        chiavi << l.Chiave(i);
    return chiavi;
}
