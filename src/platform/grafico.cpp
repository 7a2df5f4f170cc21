#include "platform/grafico.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

void Grafico::Clear()
{
    nome_.clear();
    titolo_.clear();
    etichette_.clear();
    serie_.clear();
    fette_.clear();
}

void Grafico::Inizia(int punti, const QString &nome)
{
    nome_ = nome;
    etichette_.clear();
    for (int i = 0; i < std::max(0, punti); ++i)
        etichette_ << QString();
    for (SerieDati &s : serie_)
        s.valori.assign(std::size_t(Punti()), 0.0);
}

int Grafico::AggiungiSerie(const QString &nome, const QColor &colore)
{
    serie_.push_back({nome, colore, std::vector<double>(std::size_t(Punti()), 0.0)});
    return Serie();
}

QString Grafico::NomeSerie(int serie) const
{
    return serie >= 1 && serie <= Serie() ? serie_[std::size_t(serie - 1)].nome : QString();
}

QColor Grafico::ColoreSerie(int serie) const
{
    return serie >= 1 && serie <= Serie() ? serie_[std::size_t(serie - 1)].colore : QColor();
}

double Grafico::ValoreFetta(int fetta) const
{
    return fetta >= 1 && fetta <= Fette() ? fette_[std::size_t(fetta - 1)].valore : 0;
}

QColor Grafico::ColoreFetta(int fetta) const
{
    return fetta >= 1 && fetta <= Fette() ? fette_[std::size_t(fetta - 1)].colore : QColor();
}

QString Grafico::EtichettaFetta(int fetta) const
{
    return fetta >= 1 && fetta <= Fette() ? fette_[std::size_t(fetta - 1)].etichetta : QString();
}

bool Grafico::SetValore(int serie, int punto, double valore)
{
    if (serie < 1 || serie > Serie() || punto < 1 || punto > Punti() || !std::isfinite(valore))
        return false;
    serie_[std::size_t(serie - 1)].valori[std::size_t(punto - 1)] = valore;
    return true;
}

double Grafico::Valore(int serie, int punto) const
{
    if (serie < 1 || serie > Serie() || punto < 1 || punto > Punti())
        return 0;
    return serie_[std::size_t(serie - 1)].valori[std::size_t(punto - 1)];
}

bool Grafico::SetEtichetta(int punto, const QString &etichetta)
{
    if (punto < 1 || punto > Punti())
        return false;
    etichette_[punto - 1] = etichetta;
    return true;
}

QString Grafico::Etichetta(int punto) const
{
    return punto >= 1 && punto <= Punti() ? etichette_[punto - 1] : QString();
}

void Grafico::AggiungiFetta(double valore, const QColor &colore, const QString &etichetta)
{
    fette_.push_back({std::isfinite(valore) ? valore : 0.0, colore, etichetta});
}

ScalaAsse CalcolaScalaAsse(double minimo, double massimo, int tacche)
{
    minimo = std::min(minimo, 0.0);
    massimo = std::max(massimo, 0.0);
    if (massimo - minimo <= 0)
        return {0, 1, 0.2};
    const double grezzo = (massimo - minimo) / std::max(1, tacche);
    const double potenza = std::pow(10.0, std::floor(std::log10(grezzo)));
    double passo = potenza;
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * potenza >= grezzo) {
            passo = m * potenza;
            break;
        }
    return {std::floor(minimo / passo) * passo, std::ceil(massimo / passo) * passo, passo};
}

namespace {

QString TestoTacca(double valore, double passo)
{
    int decimali = 0;
    while (decimali < 6 && std::fabs(passo * std::pow(10.0, decimali) - std::round(passo * std::pow(10.0, decimali))) > 1e-9)
        ++decimali;
    if (std::fabs(valore) < passo * 1e-9)
        valore = 0;
    return QLocale().toString(valore, 'f', decimali);
}

} // namespace

void Grafico::Disegna(QPainter &p, const QRectF &area) const
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.fillRect(area, sfondo_);
    QFont f = p.font();
    f.setPixelSize(std::max(9, int(std::min(area.width(), area.height()) / 28)));
    p.setFont(f);
    QRectF resto = area.adjusted(6, 6, -6, -6);
    if (!titolo_.isEmpty()) {
        QFont ft = f;
        ft.setBold(true);
        ft.setPixelSize(f.pixelSize() + 2);
        p.setFont(ft);
        const QFontMetricsF m(ft);
        p.setPen(Qt::black);
        p.drawText(QRectF(resto.left(), resto.top(), resto.width(), m.height()), Qt::AlignCenter,
                   m.elidedText(titolo_, Qt::ElideRight, resto.width()));
        resto.setTop(resto.top() + m.height() + 6);
        p.setFont(f);
    }
    if (tipo_ == Tipo::Barre)
        DisegnaBarre(p, resto);
    else
        DisegnaTorta(p, resto);
    p.restore();
}

void Grafico::DisegnaBarre(QPainter &p, const QRectF &area) const
{
    const QFontMetricsF m(p.font());
    // Legend at the right, one line per named series.
    double larghezzaLegenda = 0;
    for (const SerieDati &s : serie_)
        larghezzaLegenda = std::max(larghezzaLegenda, m.horizontalAdvance(s.nome));
    if (larghezzaLegenda > 0)
        larghezzaLegenda += m.height() + 12;
    QRectF grafico = area.adjusted(0, 0, -larghezzaLegenda, 0);

    double minimo = 0, massimo = 0;
    for (const SerieDati &s : serie_)
        for (double v : s.valori) {
            minimo = std::min(minimo, v);
            massimo = std::max(massimo, v);
        }
    const ScalaAsse scala = CalcolaScalaAsse(minimo, massimo);
    double larghezzaTacche = 0;
    for (double v = scala.inizio; v <= scala.fine + scala.passo * 1e-6; v += scala.passo)
        larghezzaTacche = std::max(larghezzaTacche, m.horizontalAdvance(TestoTacca(v, scala.passo)));
    const QRectF piano(grafico.left() + larghezzaTacche + 8, grafico.top() + m.height() / 2,
                       std::max(10.0, grafico.width() - larghezzaTacche - 12),
                       std::max(10.0, grafico.height() - m.height() * 2 - 6));
    auto yDi = [&](double v) { return piano.bottom() - (v - scala.inizio) / (scala.fine - scala.inizio) * piano.height(); };

    // Grid lines and the value axis.
    p.setPen(QPen(QColor(210, 210, 210), 1));
    for (double v = scala.inizio; v <= scala.fine + scala.passo * 1e-6; v += scala.passo) {
        const double y = yDi(v);
        p.setPen(QPen(QColor(210, 210, 210), 1));
        p.drawLine(QPointF(piano.left(), y), QPointF(piano.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(grafico.left(), y - m.height() / 2, larghezzaTacche + 4, m.height()),
                   Qt::AlignRight | Qt::AlignVCenter, TestoTacca(v, scala.passo));
    }
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(piano.topLeft(), piano.bottomLeft());
    const double zero = yDi(0);
    p.drawLine(QPointF(piano.left(), zero), QPointF(piano.right(), zero));

    const int n = Punti();
    const int ns = std::max(1, Serie());
    if (n > 0) {
        const double gruppo = piano.width() / n;
        const double barra = gruppo * 0.8 / ns;
        for (int i = 0; i < n; ++i) {
            const double x0 = piano.left() + gruppo * i + gruppo * 0.1;
            for (int s = 0; s < Serie(); ++s) {
                const double v = serie_[std::size_t(s)].valori[std::size_t(i)];
                const double y = yDi(v);
                QRectF r(QPointF(x0 + barra * s, std::min(y, zero)), QPointF(x0 + barra * (s + 1), std::max(y, zero)));
                p.setPen(QPen(Qt::black, 0.5));
                p.setBrush(serie_[std::size_t(s)].colore);
                if (r.height() > 0)
                    p.drawRect(r);
            }
            p.setPen(Qt::black);
            p.drawText(QRectF(piano.left() + gruppo * i, piano.bottom() + 3, gruppo, m.height()),
                       Qt::AlignHCenter | Qt::AlignTop, m.elidedText(etichette_[i], Qt::ElideRight, gruppo));
        }
    }

    // Legend.
    double y = piano.top();
    for (const SerieDati &s : serie_) {
        if (s.nome.isEmpty())
            continue;
        const QRectF quadrato(area.right() - larghezzaLegenda + 6, y + 2, m.height() - 4, m.height() - 4);
        p.setPen(QPen(Qt::black, 0.5));
        p.setBrush(s.colore);
        p.drawRect(quadrato);
        p.setPen(Qt::black);
        p.drawText(QPointF(quadrato.right() + 4, y + m.ascent()), s.nome);
        y += m.height() + 2;
    }
}

void Grafico::DisegnaTorta(QPainter &p, const QRectF &area) const
{
    const QFontMetricsF m(p.font());
    double totale = 0;
    double larghezzaLegenda = 0;
    for (const Fetta &f : fette_) {
        if (f.valore > 0)
            totale += f.valore;
        larghezzaLegenda = std::max(larghezzaLegenda, m.horizontalAdvance(f.etichetta));
    }
    if (larghezzaLegenda > 0)
        larghezzaLegenda += m.height() + 12;
    const QRectF spazio = area.adjusted(0, 0, -larghezzaLegenda, 0);
    const double lato = std::max(10.0, std::min(spazio.width(), spazio.height()) - 8);
    const QRectF cerchio(spazio.center().x() - lato / 2, spazio.center().y() - lato / 2, lato, lato);

    p.setPen(QPen(Qt::black, 1));
    if (totale <= 0) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(cerchio);
    } else {
        // Slices clockwise from twelve o'clock; QPainter counts in sixteenths of a degree, anticlockwise.
        double angolo = 90.0;
        for (const Fetta &f : fette_) {
            if (f.valore <= 0)
                continue;
            const double ampiezza = f.valore / totale * 360.0;
            p.setBrush(f.colore);
            p.drawPie(cerchio, int(std::lround(angolo * 16)), -int(std::lround(ampiezza * 16)));
            if (mostraValori_) {
                const double medio = (angolo - ampiezza / 2) * M_PI / 180.0;
                const QString testo = QLocale().toString(f.valore / totale * 100.0, 'f', 1) + QStringLiteral(" %");
                const double larghezza = m.horizontalAdvance(testo);
                // Inside the slice when the chord at the label's radius holds the text; a thin slice
                // gets its percentage just outside the pie, beside the slice, in black.
                const double raggioDentro = lato * 0.32;
                const double corda = ampiezza >= 180 ? lato : 2 * raggioDentro * std::sin(ampiezza * M_PI / 360.0);
                const bool dentro = larghezza + 4 <= corda;
                const double raggio = dentro ? raggioDentro
                                             : lato / 2 + 4 + std::abs(std::cos(medio)) * larghezza / 2
                                                   + std::abs(std::sin(medio)) * m.height() / 2;
                const QPointF centro(cerchio.center().x() + std::cos(medio) * raggio,
                                     cerchio.center().y() - std::sin(medio) * raggio);
                // Dark slices get light text, so the percentage stays readable.
                const double luce = 0.299 * f.colore.red() + 0.587 * f.colore.green() + 0.114 * f.colore.blue();
                p.setPen(dentro && luce < 110 ? Qt::white : Qt::black);
                p.drawText(QRectF(centro.x() - larghezza / 2 - 2, centro.y() - m.height() / 2, larghezza + 4, m.height()),
                           Qt::AlignCenter | Qt::TextDontClip, testo);
                p.setPen(QPen(Qt::black, 1));
            }
            angolo -= ampiezza;
        }
    }
    double y = cerchio.top();
    for (const Fetta &f : fette_) {
        if (f.etichetta.isEmpty())
            continue;
        const QRectF quadrato(area.right() - larghezzaLegenda + 6, y + 2, m.height() - 4, m.height() - 4);
        p.setPen(QPen(Qt::black, 0.5));
        p.setBrush(f.colore);
        p.drawRect(quadrato);
        p.setPen(Qt::black);
        p.drawText(QPointF(quadrato.right() + 4, y + m.ascent()), f.etichetta);
        y += m.height() + 2;
    }
}

QImage Grafico::Immagine(int larghezza, int altezza) const
{
    QImage immagine(std::max(1, larghezza), std::max(1, altezza), QImage::Format_RGB32);
    immagine.fill(sfondo_);
    QPainter p(&immagine);
    Disegna(p, QRectF(0, 0, immagine.width(), immagine.height()));
    return immagine;
}
