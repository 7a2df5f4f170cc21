// The drawing surface of a picture box: a persistent image that drawers paint on with a current point,
// lines, boxes, texts, pictures, filled polygons and turned text, and that callers then capture.
// Coordinates are in the scale's units (twips by default, y growing downwards) from the scale origin;
// polygons and turned text take pixels of the surface, as the platform's brush and text calls did.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

class QPainter;

class SuperficieDisegno {
public:
    enum ModoScala { Twips = 1, Pixel = 3 };

    // `dpi`: pixels per inch of the surface (96 on the usual screen, 15 twips a pixel).
    explicit SuperficieDisegno(double dpi = 96.0);

    // Size of the surface in twips; the image is resized and cleared with the back colour.
    void SetDimensioni(double larghezzaTwips, double altezzaTwips);
    double Width() const;
    double Height() const;
    double Dpi() const { return dpi_; }

    ModoScala ScaleMode() const { return scala_; }
    void SetScaleMode(ModoScala modo) { scala_ = modo; }
    float ScaleLeft() const { return scalaSinistra_; }
    float ScaleTop() const { return scalaAlto_; }
    void SetScaleLeft(float v) { scalaSinistra_ = v; }
    void SetScaleTop(float v) { scalaAlto_ = v; }

    float CurrentX() const { return x_; }
    float CurrentY() const { return y_; }
    void SetCurrentX(float x) { x_ = x; }
    void SetCurrentY(float y) { y_ = y; }

    QColor ForeColor() const { return primoPiano_; }
    void SetForeColor(const QColor &c) { primoPiano_ = c; }
    QColor BackColor() const { return sfondo_; }
    // As on the picture box, a new back colour clears the surface to it.
    void SetBackColor(const QColor &c);

    QString FontName() const { return font_; }
    void SetFontName(const QString &nome) { font_ = nome; }
    float FontSize() const { return dimensioneFont_; }
    void SetFontSize(float punti) { dimensioneFont_ = punti; }
    bool FontBold() const { return grassetto_; }
    void SetFontBold(bool b) { grassetto_ = b; }
    // Line width in pixels (at least 1).
    int DrawWidth() const { return spessore_; }
    void SetDrawWidth(int pixel) { spessore_ = pixel < 1 ? 1 : pixel; }

    // With automatic sizing, a picture given to the surface sets its size.
    bool AutoSize() const { return autoDimensione_; }
    void SetAutoSize(bool b) { autoDimensione_ = b; }
    // The picture shown under the drawing (none: a null image). Cls keeps it.
    const QImage &Picture() const { return immagineFondo_; }
    void SetPicture(const QImage &immagine);

    // Erases everything with the back colour (the picture shows again) and moves the current point to
    // the scale origin.
    void Cls();

    // Writes `testo` at the current point (its top-left corner) with the current font, size, bold and
    // fore colour; each line break starts a line at x = 0, and afterwards the current point is at the
    // left edge of the next line.
    void Print(const QString &testo);
    // Width and height the text takes in the scale's units.
    double TextWidth(const QString &testo) const;
    double TextHeight(const QString &testo) const;
    // How far above its baseline Print writes a line's top, with the current font.
    double TextAscent() const;

    // A line, a box outline, and a box filled and outlined, between two points in `colore`, with the
    // current line width. The current point becomes the second point.
    void Line(float x1, float y1, float x2, float y2, const QColor &colore);
    void Box(float x1, float y1, float x2, float y2, const QColor &colore);
    void BoxFill(float x1, float y1, float x2, float y2, const QColor &colore);
    // A line from the current point.
    void LineTo(float x2, float y2, const QColor &colore);

    // A picture at (x, y), stretched to width x height when both are positive, at its own size (in
    // pixels of the surface) otherwise.
    void PaintPicture(const QImage &immagine, float x, float y, float larghezza = -1, float altezza = -1);

    // A length in the scale's units as pixels of the surface, on either axis.
    double ScaleX(double lunghezza) const;
    double ScaleY(double lunghezza) const;

    // A filled polygon in pixels of the surface: filled with `riempimento`, outlined with the current
    // pen (fore colour and line width). At most 255 corners are drawn, as the corner table holds.
    // False when there are fewer than three corners.
    static constexpr int MassimoVertici = 255;
    bool Poligono(const std::vector<QPoint> &verticiPixel, const QColor &riempimento);
    // A text turned by `gradi` (counter-clockwise) with the current font and fore colour, the start of
    // its top edge at pixel (x, y). False for an empty text.
    bool TestoRuotato(int xPixel, int yPixel, const QString &testo, float gradi);

    // The persistent image of what was drawn.
    const QImage &Image() const { return immagine_; }

private:
    QPointF Punto(float x, float y) const;
    QFont Font() const;
    void Prepara(QPainter &p) const;

    double dpi_;
    QImage immagine_;
    QImage immagineFondo_;
    ModoScala scala_ = Twips;
    float scalaSinistra_ = 0, scalaAlto_ = 0;
    float x_ = 0, y_ = 0;
    QColor primoPiano_ = Qt::black;
    QColor sfondo_ = Qt::white;
    QString font_ = QStringLiteral("Arial");
    float dimensioneFont_ = 8.25f;
    bool grassetto_ = false;
    int spessore_ = 1;
    bool autoDimensione_ = false;
};
