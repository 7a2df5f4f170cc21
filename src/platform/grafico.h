// The chart painter: bar charts (series of values over numbered points with labels) and pie charts
// (slices with value, colour and label), drawn with QPainter on any device: a window, an image, a
// printer. Points, series and slices are numbered from 1.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

class Grafico {
public:
    enum class Tipo { Barre, Torta };

    explicit Grafico(Tipo tipo = Tipo::Barre) : tipo_(tipo) {}

    Tipo TipoGrafico() const { return tipo_; }
    void SetTipo(Tipo tipo) { tipo_ = tipo; }

    // Removes points, series, slices, labels and the title; the background stays.
    void Clear();
    // Starts a bar chart of `punti` points (categories) with a name.
    void Inizia(int punti, const QString &nome = {});
    int Punti() const { return int(etichette_.size()); }
    QString Nome() const { return nome_; }

    QString Titolo() const { return titolo_; }
    void SetTitolo(const QString &titolo) { titolo_ = titolo; }
    QColor BackColor() const { return sfondo_; }
    void SetBackColor(const QColor &c) { sfondo_ = c; }

    // Adds a series and answers its number.
    int AggiungiSerie(const QString &nome, const QColor &colore);
    int Serie() const { return int(serie_.size()); }
    QString NomeSerie(int serie) const;
    QColor ColoreSerie(int serie) const;
    // A value outside the points or series is ignored and reported false.
    bool SetValore(int serie, int punto, double valore);
    double Valore(int serie, int punto) const;
    bool SetEtichetta(int punto, const QString &etichetta);
    QString Etichetta(int punto) const;

    // Pie charts: slices in the order added; values at or below 0 take no room.
    void AggiungiFetta(double valore, const QColor &colore, const QString &etichetta);
    int Fette() const { return int(fette_.size()); }
    // Slice `fetta` (from 1); 0, no colour and an empty label outside the slices.
    double ValoreFetta(int fetta) const;
    QColor ColoreFetta(int fetta) const;
    QString EtichettaFetta(int fetta) const;
    // Percentages written on the slices.
    bool MostraValori() const { return mostraValori_; }
    void SetMostraValori(bool b) { mostraValori_ = b; }

    // Draws the whole chart into `area` of the painter's device.
    void Disegna(QPainter &p, const QRectF &area) const;
    // The chart drawn into a new image of that size.
    QImage Immagine(int larghezza, int altezza) const;

private:
    void DisegnaBarre(QPainter &p, const QRectF &area) const;
    void DisegnaTorta(QPainter &p, const QRectF &area) const;

    struct SerieDati {
        QString nome;
        QColor colore;
        std::vector<double> valori;
    };
    struct Fetta {
        double valore;
        QColor colore;
        QString etichetta;
    };
    Tipo tipo_;
    QString nome_;
    QString titolo_;
    QColor sfondo_ = Qt::white;
    QStringList etichette_;
    std::vector<SerieDati> serie_;
    std::vector<Fetta> fette_;
    bool mostraValori_ = false;
};

// Round steps for an axis from `minimo` to `massimo` (0 always inside): the first and last tick and
// the step between ticks, about `tacche` of them.
struct ScalaAsse {
    double inizio;
    double fine;
    double passo;
};
ScalaAsse CalcolaScalaAsse(double minimo, double massimo, int tacche = 5);
