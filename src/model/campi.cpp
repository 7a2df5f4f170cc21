/*
 * Puts the field tables to work at run time. ApplicaVuoto walks a table, descends into nested
 * records and hands each scalar or array element to AssegnaVuoto, which writes the blank through
 * the field's accessor as the C++ type its form implies. The text helpers give fixed-length fields
 * their exact width and trim blanks.
 */
#include "model/campi.h"

#include <QByteArray>
#include <QDateTime>

QString Campo::nome(int indice) const
{
    QString n = QString::fromUtf8(elemento);
    // The suffix needs both a count and a format: "Te_" with "%02d" and index 3 gives "Te_03",
    // while a scalar keeps its bare element name.
    if (conteggio > 0 && formatoIndice)
        n += QString::asprintf(formatoIndice, indice);
    return n;
}

QString TestoLunghezzaFissa(const QString &testo, int lunghezza)
{
    // A length of 0 or less means no fixed width, so the text passes through uncut and unpadded.
    if (lunghezza <= 0)
        return testo;
    return testo.left(lunghezza).leftJustified(lunghezza, QLatin1Char(' '));
}

QString TestoTagliato(const QString &s)
{
    qsizetype inizio = 0, fine = s.size();
    while (inizio < fine && s.at(inizio) == QLatin1Char(' '))
        ++inizio;
    while (fine > inizio && s.at(fine - 1) == QLatin1Char(' '))
        --fine;
    // A text of blanks alone ends with inizio equal to fine and gives an empty text.
    return inizio == 0 && fine == s.size() ? s : s.mid(inizio, fine - inizio);
}

namespace {

void AssegnaVuoto(const Campo &c, void *record, int indice)
{
    const Vuoto &v = c.vuoto;
    if (v.tipo == Vuoto::Tipo::Invariato)
        return;
    switch (c.forma) {
    case Forma::Integer: case Forma::Long: case Forma::Booleano:
        c.rif<int>(record, indice) = static_cast<int>(v.numero);
        break;
    case Forma::Single:
        c.rif<float>(record, indice) = static_cast<float>(v.numero);
        break;
    case Forma::Double:
        c.rif<double>(record, indice) = v.numero;
        break;
    case Forma::Testo:
        // Only a text blank supplies characters; a numeric blank on a text field clears it.
        c.rif<QString>(record, indice) = v.tipo == Vuoto::Tipo::Testo ? QString::fromUtf8(v.testo) : QString();
        break;
    case Forma::TestoFisso:
        c.rif<QString>(record, indice) =
            TestoLunghezzaFissa(v.tipo == Vuoto::Tipo::Testo ? QString::fromUtf8(v.testo) : QString(), c.lunghezza);
        break;
    case Forma::Data:
        c.rif<QDateTime>(record, indice) = QDateTime();
        break;
    case Forma::Immagine:
        c.rif<QByteArray>(record, indice) = QByteArray();
        break;
    case Forma::Record:
        break;
    }
}

} // namespace

void ApplicaVuoto(const TabellaCampi &tabella, void *record)
{
    for (const Campo &c : tabella.campi) {
        if (c.forma == Forma::Record) {
            ApplicaVuoto(*c.sotto, c.accesso(record));
        } else if (c.conteggio > 0) {
            // Array fields are indexed from the address of element 0; `primo` only names the file's first.
            for (int i = 0; i < c.conteggio; ++i)
                AssegnaVuoto(c, record, c.primo + i);
        } else {
            AssegnaVuoto(c, record, 0);
        }
    }
}
