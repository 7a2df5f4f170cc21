// Pages of a text control's document: the body laid out page by page between the page header and
// footer, with the page number of each page in their page-number fields. Draws a page on any painter
// (preview, printer, picture) and writes the whole document as PDF. A snapshot: a change of the
// document after it is built is not seen.
#pragma once

#include <QString>

#include <memory>

class ControlloTesto;
class QImage;
class QPainter;
class QTextDocument;

class Impaginazione {
public:
    explicit Impaginazione(const ControlloTesto &ctl);
    ~Impaginazione();

    int Pagine() const;
    int LarghezzaPagina() const { return larghezza_; } // twips
    int AltezzaPagina() const { return altezza_; }
    // Draws page `pagina` (from 1) with its top-left corner at the painter's origin, on a device of
    // `puntiPerPollice` dots per inch.
    void DisegnaPagina(QPainter &p, int pagina, double puntiPerPollice) const;
    QImage ImmaginePagina(int pagina, double puntiPerPollice) const;
    // False when the file cannot be written.
    bool ScriviPdf(const QString &percorso, int risoluzione = 600) const;

private:
    std::unique_ptr<QTextDocument> corpo_, intestazione_, piede_;
    int larghezza_ = 0, altezza_ = 0, sinistro_ = 0;
    double altoCorpo_ = 0, altezzaCorpo_ = 0;  // twips
    double altoIntestazione_ = 0, altoPiede_ = 0;
};
