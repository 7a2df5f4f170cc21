// Field tables: each record's fields are declared once, with their element name in the project file,
// their value form and their blank value. The blank routines, the project file writer and the reader
// all walk the same table, so a field is never spelt in three places.
#pragma once

#include <QString>

#include <cstddef>
#include <initializer_list>
#include <type_traits>
#include <vector>

class QByteArray;
class QDate;
class QDateTime;

// Value form of a field: how the file writes it and what the C++ member holds.
enum class Forma : unsigned char {
    Integer,    // 16-bit integer, held as int
    Long,       // 32-bit integer, held as int
    Booleano,   // flag, held as int (-1 true, 0 false), written "True"/"False"
    Single,     // float, number text with 7 significant digits
    Double,     // double, number text with 15 significant digits
    Testo,      // variable-length text
    TestoFisso, // text of exactly `lunghezza` characters, padded with blanks
    Data,       // QDateTime
    Immagine,   // picture bytes (QByteArray), an encoded image file or empty
    Record,     // a nested record walked through its own table
};

// How the project file carries a field, for the generic writer and reader that walk the tables.
enum class NelFile : unsigned char {
    Si,          // written and read under its element name
    SoloLettura, // read when an older file carries it, never written
    No,          // not carried by the walk: slot flags, computed values, or data that explicit code
                 // beside the table writes and reads (pictures written under a condition)
};

// The value a blank (new or freed) record receives. `invariato` marks a field the blank routine does
// not set: it keeps whatever the blank instance already holds (zero since construction).
struct Vuoto {
    enum class Tipo : unsigned char { Invariato, Numero, Testo } tipo = Tipo::Invariato;
    double numero = 0;
    const char *testo = nullptr;

    constexpr Vuoto() = default;
    constexpr Vuoto(double n) : tipo(Tipo::Numero), numero(n) {}
    constexpr Vuoto(int n) : tipo(Tipo::Numero), numero(n) {}
    constexpr Vuoto(const char *t) : tipo(Tipo::Testo), testo(t) {}
    static constexpr Vuoto Invariato() { return {}; }
};

struct TabellaCampi;

struct Campo {
    const char *elemento;                 // element name, UTF-8, accents as the file spells them
    Forma forma;
    void *(*accesso)(void *record);       // address of the member (of its first element for arrays)
    Vuoto vuoto;
    int lunghezza = 0;                    // characters of a TestoFisso; decimals of a fixed-point Double
                                          // (an amount of money), 0 for a plain Double
    int conteggio = 0;                    // 0 for a scalar; n for an array member written element by element
    int primo = 0;                        // index of the first element written (arrays)
    const char *formatoIndice = nullptr;  // suffix of each element name, printf style ("%02d")
    std::size_t passo = 0;                // bytes between array elements
    const TabellaCampi *sotto = nullptr;  // table of a nested record (Forma::Record); elemento is the prefix
    NelFile file = NelFile::Si;

    template <class T> T &rif(void *record, int indice = 0) const
    {
        return *reinterpret_cast<T *>(static_cast<char *>(accesso(record)) + passo * indice);
    }
    template <class T> const T &rif(const void *record, int indice = 0) const
    {
        return rif<T>(const_cast<void *>(record), indice);
    }
    // Element name of array element `indice` (or of the scalar).
    QString nome(int indice = 0) const;
};

struct TabellaCampi {
    const char *record;                   // record type name, for messages and tests
    std::vector<Campo> campi;
};

namespace campi_dettaglio {

template <class T> struct MembroDi;
template <class R, class T> struct MembroDi<T R::*> {
    using Record = R;
    using Tipo = T;
};

template <auto M> void *Accedi(void *r)
{
    using R = typename MembroDi<decltype(M)>::Record;
    return &(static_cast<R *>(r)->*M);
}

template <class T> constexpr Forma FormaNaturale()
{
    if constexpr (std::is_same_v<T, float>) return Forma::Single;
    else if constexpr (std::is_same_v<T, double>) return Forma::Double;
    else if constexpr (std::is_same_v<T, int>) return Forma::Integer;
    else if constexpr (std::is_same_v<T, QString>) return Forma::Testo;
    else if constexpr (std::is_same_v<T, QByteArray>) return Forma::Immagine;
    else if constexpr (std::is_same_v<T, QDateTime>) return Forma::Data;
    else return Forma::Record;
}

template <class T> constexpr bool FormaCompatibile(Forma f)
{
    switch (f) {
    case Forma::Integer: case Forma::Long: case Forma::Booleano: return std::is_same_v<T, int>;
    case Forma::Single: return std::is_same_v<T, float>;
    case Forma::Double: return std::is_same_v<T, double>;
    case Forma::Testo: case Forma::TestoFisso: return std::is_same_v<T, QString>;
    case Forma::Data: return std::is_same_v<T, QDateTime>;
    case Forma::Immagine: return std::is_same_v<T, QByteArray>;
    case Forma::Record: return std::is_class_v<T>;
    }
    return false;
}

} // namespace campi_dettaglio

// A scalar field whose form follows from the member's type (float Single, double Double, int Integer,
// QString Testo). Use the overloads below for Long, Boolean and fixed-length texts.
template <auto M> Campo campo(const char *elemento, Vuoto vuoto)
{
    using T = typename campi_dettaglio::MembroDi<decltype(M)>::Tipo;
    constexpr Forma f = campi_dettaglio::FormaNaturale<T>();
    static_assert(f != Forma::Record, "use sottorecord() for a nested record");
    return Campo{elemento, f, &campi_dettaglio::Accedi<M>, vuoto};
}

// A field with an explicit form (Long, Booleano, TestoFisso with its length).
template <auto M> Campo campo(const char *elemento, Forma forma, Vuoto vuoto, int lunghezza = 0)
{
    using T = typename campi_dettaglio::MembroDi<decltype(M)>::Tipo;
    Q_ASSERT(campi_dettaglio::FormaCompatibile<T>(forma));
    return Campo{elemento, forma, &campi_dettaglio::Accedi<M>, vuoto, lunghezza};
}

// An array member (T[n] or std::array<T, n>) written as one element per index from `primo` to
// `primo + conteggio - 1`, each named `elemento` followed by the index in `formatoIndice`.
template <auto M, class T>
Campo campoVettore(const char *elemento, int primo, int conteggio, const char *formatoIndice, Vuoto vuoto,
                   Forma forma = campi_dettaglio::FormaNaturale<T>())
{
    Q_ASSERT(campi_dettaglio::FormaCompatibile<T>(forma));
    Campo c{elemento, forma, &campi_dettaglio::Accedi<M>, vuoto};
    c.conteggio = conteggio;
    c.primo = primo;
    c.formatoIndice = formatoIndice;
    c.passo = sizeof(T);
    return c;
}

// A nested record walked through its own table; its elements are named `prefisso` + field name.
template <auto M> Campo sottorecord(const char *prefisso, const TabellaCampi &tabella)
{
    return Campo{prefisso, Forma::Record, &campi_dettaglio::Accedi<M>, Vuoto::Invariato(), 0, 0, 0, nullptr, 0,
                 &tabella};
}

// Marks a field that only older project files carry: the reader takes it, the writer leaves it out.
inline Campo SoloInLettura(Campo c)
{
    c.file = NelFile::SoloLettura;
    return c;
}

// Marks a field that the generic walk of the project file skips.
inline Campo FuoriDalFile(Campo c)
{
    c.file = NelFile::No;
    return c;
}

// `testo` held as a fixed-length text of `lunghezza` characters: padded on the right with blanks, or cut.
QString TestoLunghezzaFissa(const QString &testo, int lunghezza);
// Leading and trailing blanks removed; other white space (line breaks, tabs) stays, as the project
// file's trimmed texts keep it on both sides.
QString TestoTagliato(const QString &s);

// Gives every field of `record` with a set blank value that value (nested records recursively). A
// fixed-length text gets its blank padded to its length.
void ApplicaVuoto(const TabellaCampi &tabella, void *record);

// Visits every leaf field (nested records expanded, array elements one by one) with its full element
// name; `f(const Campo&, QString nome, void *record, int indice)` where `record` is the record that
// holds the member.
template <class F> void PercorriCampi(const TabellaCampi &tabella, void *record, F &&f, const QString &prefisso = {})
{
    for (const Campo &c : tabella.campi) {
        if (c.forma == Forma::Record) {
            PercorriCampi(*c.sotto, c.accesso(record), f, prefisso + QString::fromUtf8(c.elemento));
        } else if (c.conteggio > 0) {
            for (int i = 0; i < c.conteggio; ++i)
                f(c, prefisso + c.nome(c.primo + i), record, c.primo + i);
        } else {
            f(c, prefisso + c.nome(), record, 0);
        }
    }
}
