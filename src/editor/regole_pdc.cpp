#include "editor/regole_pdc.h"

#include "dialogs/dialoghi_acs.h"
#include "documents/relazione_calcolo/relazione_calcolo.h"
#include "editor/regole_impianti.h"
#include "model/input.h"
#include "model/limiti_campi.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const LimitiArrayPDC Limiti[] = {
    {ArrayPDC::TextP, "TextP", 48, limiti::PotenzaGrigliaPDC.minimo, limiti::PotenzaGrigliaPDC.massimo, false},
    {ArrayPDC::TextCOP, "TextCOP", 48, limiti::COPGrigliaPDC.minimo, limiti::COPGrigliaPDC.massimo, false},
    {ArrayPDC::TextPC, "TextPC", 6, limiti::TemperaturaGrigliaPDC.minimo, limiti::TemperaturaGrigliaPDC.massimo, false},
    {ArrayPDC::TextSF, "TextSF", 8, limiti::TemperaturaGrigliaPDC.minimo, limiti::TemperaturaGrigliaPDC.massimo, true},
};

const GruppoCorrezionePDC Gruppi[] = {
    {'A', "Text1(92)",
     "Lunghezza equivalente della tubazione di aspirazione per il collegamento fra unità interna ed unità esterna [m]"},
    {'B', "Text1(91)", "Percentuale della portata nominale dei canali dell'unità interna [%]"},
    {'C', "Text1(87)", "Percentuale della portata nominale dei canali dell'unità esterna [%]"},
    {'D', "Text1(90)", "Percentuale portata acqua rispetto alla nominale [%]"},
    {'E', "Text1(89)", "Perc. di glicole aggiunto all'acqua [%]"},
    {'F', "Text1(88)",
     "Differenza di temperatura di riferimento fra acqua in ingresso ed in uscita all'evaporatore o al condensatore [°C]"},
    {'G', "ComboVelocitaVentilatore", "Velocità del ventilatore"},
    {'H', "ComboFattoreSporcamento", "Fattore di sporcamento [m²K/kW]"},
};

bool ValidaCella(ArrayPDC a, int k) { return k >= 0 && k < LimitiPDC(a).caselle; }

} // namespace

std::span<const LimitiArrayPDC> ArrayTabellaPDC() { return Limiti; }

const LimitiArrayPDC &LimitiPDC(ArrayPDC a) { return Limiti[static_cast<int>(a)]; }

PosizioneCellaPDC PosizioneCella(ArrayPDC a, int k)
{
    switch (a) {
    case ArrayPDC::TextP:
    case ArrayPDC::TextCOP: {
        // The table shared with the hot-water heat pump: row = source, column = sink.
        const CellaPDC c = CellaTabellaPDC(k);
        return {c.colonna, c.riga};
    }
    case ArrayPDC::TextPC: return {k + 1, 0};
    case ArrayPDC::TextSF: return {0, k + 1};
    }
    return {};
}

double ValoreCellaPDC(const DatiPompaCalore &p, ArrayPDC a, int k)
{
    if (!ValidaCella(a, k))
        return 0;
    const PosizioneCellaPDC c = PosizioneCella(a, k);
    switch (a) {
    case ArrayPDC::TextP: return p.potenze_termiche_[c.pozzo][c.sorgente];
    case ArrayPDC::TextCOP: return p.COP_[c.pozzo][c.sorgente];
    case ArrayPDC::TextPC: return p.temperaturePozzoCaldo[c.pozzo];
    case ArrayPDC::TextSF: return p.temperatureSorgenteFredda[c.sorgente];
    }
    return 0;
}

void ScriviCellaPDC(DatiPompaCalore &p, ArrayPDC a, int k, double v)
{
    if (!ValidaCella(a, k))
        return;
    const PosizioneCellaPDC c = PosizioneCella(a, k);
    switch (a) {
    case ArrayPDC::TextP: p.potenze_termiche_[c.pozzo][c.sorgente] = float(v); break;
    case ArrayPDC::TextCOP: p.COP_[c.pozzo][c.sorgente] = float(v); break;
    case ArrayPDC::TextPC: p.temperaturePozzoCaldo[c.pozzo] = float(v); break;
    // A typed source temperature is a whole degree, as the box shows it; a file's keeps its decimals.
    case ArrayPDC::TextSF: p.temperatureSorgenteFredda[c.sorgente] = int(std::lround(v)); break;
    }
}

QString TestoCellaPDC(const DatiPompaCalore &p, ArrayPDC a, int k)
{
    const double v = ValoreCellaPDC(p, a, k);
    switch (a) {
    case ArrayPDC::TextP: return TestoPotenzaPDC(float(v));
    case ArrayPDC::TextCOP: return TestoCOPPDC(float(v));
    case ArrayPDC::TextPC:
    case ArrayPDC::TextSF: return Formato(v, u"######0");
    }
    return {};
}

QString ConfermaCellaPDC(DatiPompaCalore &p, ArrayPDC a, int k, const QString &testo, bool *cambiato)
{
    if (cambiato)
        *cambiato = false;
    if (!ValidaCella(a, k))
        return testo;
    const std::optional<double> letto = LeggiNumero(testo);
    if (letto) {
        const LimitiArrayPDC &l = LimitiPDC(a);
        const double prima = ValoreCellaPDC(p, a, k);
        ScriviCellaPDC(p, a, k, ControllaIntervallo(*letto, l.minimo, l.massimo, QStringLiteral("Valore"), 0));
        if (cambiato)
            *cambiato = ValoreCellaPDC(p, a, k) != prima;
    }
    return TestoCellaPDC(p, a, k);
}

std::span<const GruppoCorrezionePDC> GruppiCorrezionePDC() { return Gruppi; }

std::array<bool, 8> GruppiAbilitatiPDC(int raffrescamento, int tipologiaSistema)
{
    if (raffrescamento == 0)
        return {};
    //                              A      B      C      D      E      F      G      H
    switch (tipologiaSistema) {
    case 0: return {true, true, false, false, false, false, true, false};
    case 1: return {true, true, false, true, true, false, true, true};
    case 2: return {true, false, false, true, true, true, false, true};
    case 3: return {false, false, false, false, true, true, false, true};
    default: break;
    }
    std::array<bool, 8> tutti{};
    tutti.fill(true);
    return tutti;
}

EffettiControlli AccendiSpegniControlliPDC(const DatiImpianto11300 &r)
{
    EffettiControlli e;
    const std::array<bool, 8> on = GruppiAbilitatiPDC(r.pompa_calore.CheckPDC_raffrescamento, r.ComboTipologiaSistema);
    for (std::size_t g = 0; g < on.size(); ++g)
        e.Abilita(QString::fromLatin1(Gruppi[g].controllo), on[g]);
    return e;
}

std::array<const char *, 4> TemperatureTabellaEER(int tipologiaSistema)
{
    if (tipologiaSistema == 3)
        return {"30/35", "26", "22", "18"};
    return {"35", "30", "25", "20"};
}

std::array<const char *, 4> CaselleTemperatureEER() { return {"Text1(103)", "Text1(100)", "Text1(97)", "Text1(94)"}; }

EffettiControlli RegolaTipologiaSistemaEER(int tipologiaSistema)
{
    EffettiControlli e;
    if (tipologiaSistema != 3)
        return e;
    const auto t = TemperatureTabellaEER(3);
    const auto c = CaselleTemperatureEER();
    for (std::size_t i = 0; i < c.size(); ++i)
        e.Testo(QString::fromLatin1(c[i]), QString::fromLatin1(t[i]));
    return e;
}

void EstendiEER(DatiImpianto11300 &r)
{
    static constexpr std::array<float, 6> Espansione{0.94f, 0.85f, 0.73f, 0.50f, 0.26f, 0.14f};
    static constexpr std::array<float, 6> Idronico{0.95f, 0.94f, 0.87f, 0.71f, 0.46f, 0.29f};
    const std::array<float, 6> *f = nullptr;
    switch (r.ComboTipologiaSistema) {
    case -1:
    case 0:
    case 1: f = &Espansione; break;
    case 2:
    case 3: f = &Idronico; break;
    default: return;
    }
    for (std::size_t n = 0; n < f->size(); ++n)
        r.EER[5 + n] = (*f)[n] * r.EER[4];
}

std::vector<QRectF> TracciaGraficoEER(DatiImpianto11300 &r, QImage &immagine)
{
    EstendiEER(r);
    if (immagine.isNull())
        return {};
    immagine.fill(Qt::white);
    QPainter p(&immagine);
    // Lines as the screen draws them, a pixel wide and not blended; texts smoothed.
    p.setRenderHint(QPainter::TextAntialiasing);
    const double sx = immagine.width() / 120.0;
    const double sy = immagine.height() / 120.0;
    // User units to pixels: both axes run from -10 to 110.
    const auto punto = [&](double x, double y) { return QPointF((x + 10) * sx, (y + 10) * sy); };
    const auto linea = [&](double x1, double y1, double x2, double y2, const QColor &colore, int larghezza) {
        QPen penna(colore);
        penna.setWidth(larghezza);
        p.setPen(penna);
        p.drawLine(punto(x1, y1), punto(x2, y2));
    };
    QFont font(QStringLiteral("Arial"));
    // Sized for the picture: the page's box is about 640 pixels wide. A text whose lines may take no
    // more than `altezza` units is made smaller until it fits them.
    const auto carattere = [&](double punti, bool grassetto, double altezza = 0) {
        int pixel = std::max(1, int(punti * 96 / 72 * immagine.width() / 640.0));
        font.setBold(grassetto);
        font.setPixelSize(pixel);
        while (altezza > 0 && pixel > 1 && QFontMetricsF(font).height() > altezza * sy)
            font.setPixelSize(--pixel);
        p.setFont(font);
    };
    // A text whose top-left corner is at (x, y).
    const auto scrivi = [&](double x, double y, const QString &t, const QColor &colore = Qt::black) {
        p.setPen(colore);
        p.drawText(QRectF(punto(x, y), QSizeF(immagine.width(), immagine.height())), Qt::AlignLeft | Qt::AlignTop, t);
    };
    const QColor grigio(200, 200, 200);
    const QColor rosso(255, 0, 0);

    // The title keeps above the frame: its line ends a unit over the top side.
    carattere(14, true, 6);
    const QString titolo = QStringLiteral("Valori di EER in funzione del fattore di carico");
    scrivi(0, -7, titolo);
    std::vector<QRectF> scritte{QRectF(punto(0, -7), QFontMetricsF(font).size(Qt::TextSingleLine, titolo))};
    carattere(10, true);
    // The frame, its four sides as lines so that each falls on a whole pixel.
    linea(0, 0, 100, 0, Qt::black, 1);
    linea(100, 0, 100, 100, Qt::black, 1);
    linea(100, 100, 0, 100, Qt::black, 1);
    linea(0, 100, 0, 0, Qt::black, 1);
    for (int x : {25, 50, 75})
        linea(x, 0, x, 100, grigio, 1);
    for (int x : {0, 25, 50, 75, 100})
        scrivi(x, 101, QString::number(x));
    scrivi(88, 103, QStringLiteral("F(%)"));
    for (int i = 1; i <= 16; ++i) {
        const double v = i * 0.5;
        linea(0, 12.5 * v, 100, 12.5 * v, grigio, 1);
        scrivi(-4, 100 - 12.5 * v, Formato(v, u"##0.0"));
    }
    carattere(8, false);
    const auto y = [&](int n) { return 100 - 12.5 * double(r.EER[std::size_t(n)]); };
    const auto cerchio = [&](double x, double yy) {
        p.setPen(QPen(rosso, 1));
        p.drawEllipse(punto(x, yy), 0.5 * sx, 0.5 * sy);
    };
    // The points crowd at the low loads: a label that would cover one written before goes above its
    // point, else to its left; with no free place it stays where it was.
    const auto etichetta = [&](double x, double yy, const QString &t) {
        const QSizeF m = QFontMetricsF(font).size(Qt::TextSingleLine, t);
        const QPointF a = punto(x, yy);
        const QPointF posti[] = {a, {a.x(), a.y() - 2 * sy - m.height()}, {a.x() - 2 * sx - m.width(), a.y()}};
        QRectF scelto(posti[0], m);
        for (const QPointF &q : posti) {
            const QRectF r(q, m);
            if (std::none_of(scritte.begin(), scritte.end(), [&](const QRectF &s) { return s.intersects(r); })) {
                scelto = r;
                break;
            }
        }
        scritte.push_back(scelto);
        p.setPen(Qt::black);
        p.drawText(scelto, Qt::AlignLeft | Qt::AlignTop, t);
    };
    for (int n = 1; n <= 9; ++n) {
        linea(CarichiGraficoEER[n], y(n), CarichiGraficoEER[n + 1], y(n + 1), rosso, 3);
        etichetta(CarichiGraficoEER[n] + 1, y(n) + 1, Formato(r.EER[std::size_t(n)], u"####0.00"));
        cerchio(CarichiGraficoEER[n], y(n));
    }
    etichetta(2, y(10) + 1, Formato(r.EER[10], u"####0.00"));
    cerchio(1, y(10));
    return scritte;
}

QImage GraficoEERProgetto(int larghezza, int altezza)
{
    QImage immagine(larghezza, altezza, QImage::Format_RGB32);
    DatiImpianto11300 copia = DatiProgetto.dati11300;
    TracciaGraficoEER(copia, immagine);
    return immagine;
}

void InstallaGraficoEERRelazione()
{
    InstallaGraficoEER([] { return GraficoEERProgetto(); });
}
