// The table families of the documents: two-column label and value tables, N-column tables and the
// monthly tables, each with an opener, a row writer and a closer working on DatiDocumento. A table
// is inserted with spare rows below the rows written; its closer gives the cell attributes and
// widths, deletes the spare rows and moves to the next table id.
#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <span>

class ControlloTesto;

void IniziaTabellaDueColonne(ControlloTesto &ctl);
void IniziaTabellaDueColonnePiccola(ControlloTesto &ctl);
// `valore` comes back with its line breaks turned into blanks. A picture (not null) goes into the
// value cell fitted into a third of its own size, the second one after it.
void ScriviRigaDueColonne(ControlloTesto &ctl, const QString &etichetta, QString &valore,
                          const QImage &immagine = QImage(), const QImage &immagine2 = QImage(), int ridotta = 0);
void ChiudiTabellaDueColonne(ControlloTesto &ctl);

void IniziaTabellaColonne(ControlloTesto &ctl, int colonne);
void ScriviRigaTabella(ControlloTesto &ctl, int celle, bool intestazione, bool grassetto);
void ChiudiTabellaColonne(ControlloTesto &ctl, int colonne);

// Monthly tables: column 1 the label, month m column m + 1, the total column 14.
void IniziaTabellaMensile(ControlloTesto &ctl, const QString &titolo, const QString &intestazione, bool totale,
                          int larghezzaEtichetta);
void IniziaTabellaMensileRisultati(ControlloTesto &ctl, const QString &titolo, bool totale);
void IniziaTabellaMensileConLarghezza(ControlloTesto &ctl, int larghezzaEtichetta);
void IniziaTabellaMensileTotale(ControlloTesto &ctl);
void IniziaTabellaMensileTotaleFabbisogno(ControlloTesto &ctl);
void IniziaTabellaMensileSenzaTotale(ControlloTesto &ctl);

void ScriviRigaMensile(ControlloTesto &ctl, bool totale, bool intestazione, bool grassetto);
// `valori` is indexed by month (elements 1 to 12 are read). An empty `formato` takes the document's
// energy format (written back) and divisor.
void ScriviRigaValoriMensili(ControlloTesto &ctl, std::span<const float> valori, const QString &etichetta,
                             bool grassetto, QString &formato, bool trattino);
void ScriviRigaValoriMensiliFabbisogno(ControlloTesto &ctl, std::span<const float> valori, const QString &etichetta,
                                       bool grassetto, QString &formato, bool trattino);
// Twelve values, "-" for the months without heating days; an empty `formato` becomes "0.000".
void ScriviRigaValoriMensiliSemplice(ControlloTesto &ctl, std::span<const float> valori, const QString &etichetta,
                                     bool grassetto, QString &formato);

void ChiudiTabellaMensile(ControlloTesto &ctl, bool totale);
void ChiudiTabellaStagione(ControlloTesto &ctl);
void ChiudiTabellaStagioneSenzaTotale(ControlloTesto &ctl);
void ChiudiTabellaMesiNonNulli(ControlloTesto &ctl);

// The seven services of a month (H, C, W, V, L, T and their total), for months 0 (the year) to 12.
using ServiziMese = std::array<float, 7>;
void ScriviTabellaMensileRisultati(ControlloTesto &ctl, const std::array<ServiziMese, 13> &valori,
                                   const QString &titolo, bool percento);
// The same for a result array of the calculation, whose elements have members H, C, W, V, L, T and
// Totale.
template <class V>
void ScriviTabellaMensileRisultati(ControlloTesto &ctl, std::span<const V> valori, const QString &titolo, bool percento)
{
    std::array<ServiziMese, 13> t{};
    for (size_t m = 0; m < 13 && m < valori.size(); ++m)
        t[m] = {float(valori[m].H), float(valori[m].C), float(valori[m].W), float(valori[m].V),
                float(valori[m].L), float(valori[m].T), float(valori[m].Totale)};
    ScriviTabellaMensileRisultati(ctl, t, titolo, percento);
}

// A value in a document's pattern; one that shows as zero at the pattern's decimals is shown by the
// zero section, never as "-0.0".
QString FormatoValore(double valore, const QString &formato);
QString FormatoValore(float valore, const QString &formato);

// The pattern of an energy or a yearly quantity on every paper (the certificate's carriers, the Law 10
// report's energy summary): thousands grouped, `decimali` decimals, a negative with its sign, zero as a
// dash. The documents' debug mode writes whole numbers without grouping, to be compared digit by digit.
QString ModelloEnergia(int decimali);

// The picture's own size in hundredths of a millimetre (pixels at 96 per inch).
double CentesimiMillimetro(int pixel);
