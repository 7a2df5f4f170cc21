#include "model/sezione_struttura.h"

#include "model/calcoli.h"
#include "model/immagini.h"
#include "model/libreria.h"
#include "platform/valori.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The vapour permeability of air [10⁻¹² kg/(m s Pa)].
constexpr double PermeabilitaAria = 187.52;

std::vector<const StratoProfilo *> StratiDisegnati(std::span<const StratoProfilo> strati)
{
    std::vector<const StratoProfilo *> d;
    for (const StratoProfilo &s : strati)
        if (s.spessore > 0)
            d.push_back(&s);
    return d;
}

ElementoDisegno Linea(double x1, double y1, double x2, double y2, QColor colore, int spessore)
{
    ElementoDisegno e;
    e.tipo = ElementoDisegno::Tipo::Linea;
    e.a = {x1, y1};
    e.b = {x2, y2};
    e.colore = colore;
    e.spessore = spessore;
    return e;
}

ElementoDisegno Testo(double x, double y, const QString &testo)
{
    ElementoDisegno e;
    e.tipo = ElementoDisegno::Tipo::Testo;
    e.a = {x, y};
    e.testo = testo;
    return e;
}

// A text fitted in the band from (x1, y1) to (x2, y2), y1 above y2.
ElementoDisegno TestoInFascia(double x1, double y1, double x2, double y2, const QString &testo)
{
    ElementoDisegno e = Testo(x1, y1, testo);
    e.b = {x2, y2};
    e.inFascia = true;
    return e;
}

// The band of the title above the section (whose boxes start at y 90) and the band of a note under it.
constexpr double CimaTitolo = 99.5, BaseTitolo = 95, BaseNota = 90.5;

// The built-in hatch styles 2..7 in turn.
Qt::BrushStyle StileRetino(int n)
{
    switch (n) {
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::BDiagPattern;   // upward diagonal
    case 5: return Qt::FDiagPattern;   // downward diagonal
    case 6: return Qt::CrossPattern;
    default: return Qt::DiagCrossPattern;
    }
}

// The segments of one profile over the drawn layers: two indoor, one per layer, two outdoor, each
// stretch given to `tratto` with its index (0 indoor, 1..n layers, n + 1 outdoor).
template <typename F>
void Segmenti(const std::vector<const StratoProfilo *> &d, float S, const std::vector<float> &y, F tratto)
{
    const int N = int(d.size()) + 1;
    tratto(0, 40, y[0], 46, y[0]);
    tratto(0, 46, y[0], 50, y[1]);
    double x = 50;
    for (int i = 1; i <= N - 1; ++i) {
        const double w = double(d[std::size_t(i - 1)]->spessore) / S * 80;
        tratto(i, x, y[std::size_t(i)], x + w, y[std::size_t(i + 1)]);
        x += w;
    }
    tratto(N, x, y[std::size_t(N)], x + 4, y[std::size_t(N + 1)]);
    tratto(N, x + 4, y[std::size_t(N + 1)], x + 10, y[std::size_t(N + 2)]);
}

} // namespace

std::vector<StratoProfilo> StratiProfiloTipo(const StrutturaEdiliziaTipo &tipo)
{
    std::vector<StratoProfilo> strati;
    for (int i = 1; i <= MaxStratiTipo; ++i) {
        const Strato &s = tipo.Strati[std::size_t(i)];
        if (s.materiale.usato == QLatin1String("S"))
            strati.push_back(StratoProfiloSlot(s, i));
    }
    return strati;
}

StratoProfilo StratoProfiloSlot(const Strato &s, int slot)
{
    StratoProfilo p;
    p.numero = slot;
    p.spessore = s.spessore;
    p.conducibilita = s.materiale.conducibilita;
    p.conduttanza = s.materiale.conduttanza;
    p.permeabilita = s.materiale.permeabilita1;
    p.resistenzaVapore = s.materiale.resistenza_vapore;
    p.densita = s.materiale.densita;
    p.pattern = s.pattern;
    p.customPattern = s.customPattern;
    p.contaMassa = s.calcola_massa_superficiale != 0;
    p.intonaco = s.materiale.tipologia.trimmed().compare(QLatin1String("Intonaci"), Qt::CaseInsensitive) == 0;
    return p;
}

float FattoreResistenzaVaporeStrato(float permeabilita, float resistenzaVapore)
{
    if (permeabilita > 0)
        return float(PermeabilitaAria / permeabilita);
    return resistenzaVapore > 0 ? resistenzaVapore : 0.0f;
}

float ResistenzaStrato(float spessore, float conducibilita, float conduttanza)
{
    if (conducibilita > 0)
        return spessore / conducibilita;
    if (conduttanza > 0)
        return 1 / conduttanza;
    return 0;
}

namespace {

bool QualcheStratoSpuntato(std::span<const StratoProfilo> strati)
{
    return std::any_of(strati.begin(), strati.end(), [](const StratoProfilo &s) { return s.contaMassa; });
}

bool StratoNellaMassa(const StratoProfilo &strato, bool spuntati) { return spuntati ? strato.contaMassa : !strato.intonaco; }

} // namespace

bool StratoNellaMassa(const StratoProfilo &strato, std::span<const StratoProfilo> strati)
{
    return StratoNellaMassa(strato, QualcheStratoSpuntato(strati));
}

float MassaSuperficialeTipo(const StrutturaEdiliziaTipo &tipo)
{
    const std::vector<StratoProfilo> strati = StratiProfiloTipo(tipo);
    return strati.empty() ? tipo.massa_frontale : SommaStrati(strati).massa;
}

TotaliStrati SommaStrati(std::span<const StratoProfilo> strati)
{
    TotaliStrati t;
    const bool spuntati = QualcheStratoSpuntato(strati);
    for (const StratoProfilo &s : strati) {
        t.spessore += s.spessore;
        if (StratoNellaMassa(s, spuntati))
            t.massa += s.densita * s.spessore;
        t.resistenza += ResistenzaStrato(s.spessore, s.conducibilita, s.conduttanza);
    }
    return t;
}

float ResistenzaTotale(std::span<const StratoProfilo> strati, float Rsi, float Rse)
{
    float r = SommaStrati(strati).resistenza;
    r += Rse;
    r += Rsi;
    return r;
}

ProfiloTemperature CalcolaProfiloTemperature(const CondizioniProfilo &c, std::span<const StratoProfilo> strati)
{
    ProfiloTemperature p;
    const auto d = StratiDisegnati(strati);
    p.k = c.ti != c.te ? 80 / std::fabs(c.ti - c.te) : 0.0f;
    if (d.empty() || !(c.R > 0))
        return p;
    p.disegnabile = true;
    p.N = int(d.size()) + 1;
    p.T.assign(std::size_t(p.N + 3), 0.0f);
    auto &T = p.T;
    const double salto = double(c.ti) - c.te;
    T[0] = c.ti;
    T[1] = float(c.ti - salto * c.Rsi / c.R);
    for (int i = 1; i < p.N; ++i) {
        const StratoProfilo &s = *d[std::size_t(i - 1)];
        // A conductance, when given, takes the place of the conductivity; a layer with neither adds
        // no drop.
        double r = 0;
        if (s.conducibilita != 0)
            r = double(s.spessore) / s.conducibilita;
        if (s.conduttanza != 0)
            r = 1.0 / s.conduttanza;
        T[std::size_t(i + 1)] = float(ArrotondaPari(T[std::size_t(i)] - salto * r / c.R, 3));
    }
    const std::size_t N = std::size_t(p.N);
    T[N + 1] = float(T[N] - salto * c.Rse / c.R);
    T[N + 2] = c.te;
    if (T[N + 1] < c.te)
        T[N + 1] = c.te;
    return p;
}

ProfiloGlaser CalcolaProfiloGlaser(const CondizioniProfilo &c, std::span<const StratoProfilo> strati)
{
    ProfiloGlaser g;
    g.temperature = CalcolaProfiloTemperature(c, strati);
    const ProfiloTemperature &t = g.temperature;
    if (!t.disegnabile)
        return g;
    const auto d = StratiDisegnati(strati);
    const std::size_t N = std::size_t(t.N);
    g.Ps.resize(N + 3);
    g.Pv.assign(N + 3, 0.0f);
    g.Z.assign(d.size() + 1, 0.0f);
    for (std::size_t k = 0; k < N + 3; ++k)
        g.Ps[k] = float(CalcolaPressioneSaturazione(t.T[k]));
    double somma = 0;
    for (std::size_t i = 1; i <= d.size(); ++i) {
        const StratoProfilo &s = *d[i - 1];
        if (s.permeabilita > 0) {
            g.Z[i] = float((PermeabilitaAria * s.spessore / s.permeabilita) / (PermeabilitaAria * 1e-12));
            somma += g.Z[i];
        } else {
            g.vaporeDisegnabile = false;
        }
    }
    g.sommaZ = float(somma);
    g.Pv[0] = g.Pv[1] = c.umInt * g.Ps[0] / 100;
    g.Pv[N + 2] = g.Pv[N + 1] = c.umEst * g.Ps[N + 2] / 100;
    if (g.sommaZ > 0)
        for (std::size_t j = 2; j <= N; ++j)
            g.Pv[j] = float(g.Pv[j - 1] - double(g.Pv[0] - g.Pv[N + 2]) * g.Z[j - 1] / g.sommaZ);
    const float basso = std::min(g.Pv[N + 1], g.Ps[N + 1]);
    const float alto = std::max(g.Pv[0], g.Ps[0]);
    g.minimo = basso;
    g.kp = alto != basso ? 80 / std::fabs(alto - basso) : 0.0f;
    return g;
}

DisegnoStruttura DisegnoSezione(std::span<const StratoProfilo> strati, float S, RetiniSezione retini)
{
    DisegnoStruttura d;
    d.elementi.push_back(Testo(10, 60, QStringLiteral("Interno")));
    d.elementi.push_back(Testo(150, 60, QStringLiteral("Esterno")));
    if (!(S > 0))
        return d;
    double x = 50;
    int stile = 2;
    for (const StratoProfilo &s : strati) {
        if (!(s.spessore > 0))
            continue;
        const double w = 80.0 * s.spessore / S;
        ElementoDisegno box;
        box.tipo = ElementoDisegno::Tipo::Riquadro;
        box.a = {x, 10};
        box.b = {x + w, 90};
        if (s.pattern == 0) {
            box.riempimento = StileRetino(stile);
        } else if (s.pattern < 2) {
            // Its own picture (code 1, or a code below 0 from an old file).
            // Bytes that are not a picture leave the box outlined and empty.
            box.immagine = QImage::fromData(s.customPattern);
        } else if (s.pattern - 2 < int(retini.size())) {
            box.immagine = retini[std::size_t(s.pattern - 2)];
        }
        d.elementi.push_back(box);
        d.elementi.push_back(Linea(x, 10, x, 7, QColor(0, 0, 255), 1));
        d.elementi.push_back(Testo(x, 7, Formato(s.numero, u"##")));
        stile = stile == 7 ? 2 : stile + 1;
        x += w;
    }
    return d;
}

DisegnoStruttura DisegnoTemperature(const CondizioniProfilo &c, std::span<const StratoProfilo> strati,
                                    const QString &titolo, RetiniSezione retini)
{
    DisegnoStruttura d = DisegnoSezione(strati, c.S, retini);
    if (!(c.S > 0))
        return d;
    d.elementi.push_back(TestoInFascia(2, CimaTitolo, 198, BaseTitolo, titolo));
    const ProfiloTemperature p = CalcolaProfiloTemperature(c, strati);
    if (!p.disegnabile)
        return d;
    std::vector<float> y(p.T.size());
    for (std::size_t i = 0; i < p.T.size(); ++i)
        y[i] = p.k * (p.T[i] - c.te) + 10;
    Segmenti(StratiDisegnati(strati), c.S, y, [&](int, double x1, double y1, double x2, double y2) {
        d.elementi.push_back(Linea(x1, y1, x2, y2, QColor(255, 0, 0), 2));
    });
    return d;
}

DisegnoStruttura DisegnoGlaser(const CondizioniProfilo &c, std::span<const StratoProfilo> strati,
                               const QString &titolo, RetiniSezione retini)
{
    DisegnoStruttura d = DisegnoSezione(strati, c.S, retini);
    if (!(c.S > 0))
        return d;
    d.elementi.push_back(TestoInFascia(2, CimaTitolo, 198, BaseTitolo, titolo));
    const ProfiloGlaser g = CalcolaProfiloGlaser(c, strati);
    if (!g.temperature.disegnabile)
        return d;
    if (!g.vaporeDisegnabile)
        d.elementi.push_back(TestoInFascia(2, BaseTitolo, 198, BaseNota,
                                           QStringLiteral("Diagramma delle pressioni di vapore non visualizzabile")));
    std::vector<float> ys(g.Ps.size()), yv(g.Pv.size());
    for (std::size_t i = 0; i < g.Ps.size(); ++i) {
        ys[i] = g.y(g.Ps[i]);
        yv[i] = g.y(g.Pv[i]);
    }
    const QColor blu(0, 0, 255), verde(0, 255, 0);
    const auto dv = StratiDisegnati(strati);
    std::vector<ElementoDisegno> blu_, verde_;
    std::vector<int> trattoDi;
    Segmenti(dv, c.S, ys, [&](int tratto, double x1, double y1, double x2, double y2) {
        blu_.push_back(Linea(x1, y1, x2, y2, blu, 2));
        trattoDi.push_back(tratto);
    });
    Segmenti(dv, c.S, yv, [&](int, double x1, double y1, double x2, double y2) {
        verde_.push_back(Linea(x1, y1, x2, y2, verde, 2));
    });
    // Each stretch's blue segments, then its green ones, so green lies on top where they meet.
    for (std::size_t n = 0; n < blu_.size();) {
        std::size_t fine = n;
        while (fine < blu_.size() && trattoDi[fine] == trattoDi[n])
            ++fine;
        for (std::size_t i = n; i < fine; ++i)
            d.elementi.push_back(blu_[i]);
        if (g.vaporeDisegnabile)
            for (std::size_t i = n; i < fine; ++i)
                d.elementi.push_back(verde_[i]);
        n = fine;
    }
    d.elementi.push_back(Linea(140, 70, 149, 70, blu, 2));
    if (g.vaporeDisegnabile)
        d.elementi.push_back(Linea(140, 80, 149, 80, verde, 2));
    d.elementi.push_back(Testo(150, 70, QStringLiteral("P. sat.")));
    if (g.vaporeDisegnabile)
        d.elementi.push_back(Testo(150, 80, QStringLiteral("P. vap.")));
    return d;
}

QString TitoloDiagrammaTemperature(const QString &descrizione)
{
    return QStringLiteral("Diagramma delle temperature per la struttura edilizia: \"") + descrizione.trimmed() +
           QLatin1Char('"');
}

QString TitoloDiagrammaGlaser(const QString &descrizione)
{
    return QStringLiteral("Diagramma di Glaser per la struttura edilizia: \"") + descrizione.trimmed() + QLatin1Char('"');
}

QImage DipingiDisegno(const DisegnoStruttura &disegno, int larghezza, int altezza)
{
    QImage img(std::max(1, larghezza), std::max(1, altezza), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const double sx = img.width() / 200.0, sy = img.height() / 100.0;
    const auto px = [&](QPointF q) { return QPointF(q.x() * sx, (100 - q.y()) * sy); };
    QFont font = p.font();
    font.setPixelSize(std::max(8, img.height() / 25));
    p.setFont(font);
    for (const ElementoDisegno &e : disegno.elementi) {
        switch (e.tipo) {
        case ElementoDisegno::Tipo::Linea:
            p.setPen(QPen(e.colore, e.spessore, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(px(e.a), px(e.b));
            break;
        case ElementoDisegno::Tipo::Riquadro: {
            const QRectF r = QRectF(px(e.a), px(e.b)).normalized();
            if (!e.immagine.isNull())
                AffiancaImmagine(p, e.immagine, r.left(), r.top(), r.width(), r.height(), e.immagine.width(),
                                 e.immagine.height());
            p.setPen(QPen(e.colore, 1));
            p.setBrush(QBrush(Qt::black, e.riempimento));
            p.drawRect(r);
            p.setBrush(Qt::NoBrush);
            break;
        }
        case ElementoDisegno::Tipo::Testo: {
            p.setPen(e.colore);
            if (e.inFascia) {
                const QRectF fascia = QRectF(px(e.a), px(e.b)).normalized();
                QFont f = font;
                int dimensione = font.pixelSize();
                for (;; --dimensione) {
                    f.setPixelSize(dimensione);
                    const QFontMetricsF m(f);
                    if (dimensione <= 6 || (m.horizontalAdvance(e.testo) <= fascia.width() && m.height() <= fascia.height()))
                        break;
                }
                p.setFont(f);
                // Below the smallest legible size the end gives way, marked, never cut off.
                const QString testo = QFontMetricsF(f).elidedText(e.testo, Qt::ElideRight, fascia.width());
                p.drawText(fascia, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, testo);
                p.setFont(font);
                break;
            }
            const QPointF a = px(e.a);
            p.drawText(QRectF(a.x(), a.y(), img.width() - a.x(), img.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                       e.testo);
            break;
        }
        }
    }
    return img;
}

QByteArray DisegnoPng(const DisegnoStruttura &disegno, int larghezza, int altezza)
{
    QByteArray b;
    QBuffer buffer(&b);
    buffer.open(QIODevice::WriteOnly);
    DipingiDisegno(disegno, larghezza, altezza).save(&buffer, "PNG");
    return b;
}
