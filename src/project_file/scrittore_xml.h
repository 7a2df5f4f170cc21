// The project file's bytes written as the writer walks the project: each element goes straight into the
// output, with no document tree in between. The text is the one the file has always had: no
// declaration, nothing indented, UTF-8, an element without content as <name/>, "&", "<" and ">" of a
// text escaped as entities, control characters as character references, a name left empty as
// ":anonymous".
//
// The writer builds the file from its start to its end, so only the elements on the path to the last
// one written are open: an element ends when something is written into its parent or higher up. A
// node handle that names an element already ended is a fault of the caller and throws.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

class ScrittoreXml;

// One open element (or the document itself) of a ScrittoreXml.
class NodoXml {
public:
    NodoXml() = default;
    explicit operator bool() const { return s_ != nullptr; }

    // A new child element, after everything the node already holds.
    NodoXml Aggiungi(const char *nome, std::size_t lunghezza) const;
    NodoXml Aggiungi(const char *nome) const { return Aggiungi(nome, std::strlen(nome)); }
    NodoXml Aggiungi(const QString &nome) const;

    // Text after everything the node holds: UTF-16, checked and escaped; or bytes already UTF-8 that
    // XML carries, escaped (a 0 byte ends them).
    void Testo(const QString &testo) const;
    void TestoUtf8(const char *testo, std::size_t lunghezza) const;

    // An attribute of the element; only before its first child or text.
    void Attributo(const char *nome, const char *valore) const;
    void Attributo(const char *nome, long long valore) const;

    // The node's last child element while it is still open (the one written last into this node),
    // or a null node.
    NodoXml UltimoFiglio() const;
    bool HaNome(const char *nome, std::size_t lunghezza) const;

private:
    friend class ScrittoreXml;
    NodoXml(ScrittoreXml *s, int livello, std::uint32_t serie) : s_(s), livello_(livello), serie_(serie) {}

    ScrittoreXml *s_ = nullptr;
    int livello_ = 0;
    std::uint32_t serie_ = 0;
};

class ScrittoreXml {
public:
    ScrittoreXml();

    NodoXml Documento() { return {this, 0, 0}; }
    void Commento(const char *testo);

    // Ends every open element and hands the bytes over; the writer is empty afterwards.
    QByteArray Concludi();

    // A point to come back to: everything written into `nodo` after it is taken away again by TornaA.
    struct Segno {
        qsizetype usati = 0;
        std::size_t livelli = 0;
        bool inizioAperto = false;
    };
    Segno Segna(const NodoXml &nodo);
    void TornaA(const Segno &segno);

private:
    friend class NodoXml;

    // An open element: its name where its start tag holds it in the output, and whether that tag still
    // waits for its ">" (no child and no text yet).
    struct Aperto {
        qsizetype nome = 0;
        qsizetype lunghezza = 0;
        bool inizioAperto = false;
        std::uint32_t serie = 0;
    };

    char *Spazio(qsizetype n)
    {
        if (dati_.size() - usati_ < n)
            Cresci(n);
        return dati_.data() + usati_;
    }
    void Cresci(qsizetype n);
    void Scrivi(const char *b, qsizetype n)
    {
        std::memcpy(Spazio(n), b, std::size_t(n));
        usati_ += n;
    }
    void Scrivi(char c)
    {
        *Spazio(1) = c;
        ++usati_;
    }

    // Ends the elements below `nodo` and opens its start tag's content, ready for a child or text.
    void Entra(const NodoXml &nodo);
    void ChiudiFinoA(std::size_t livelli);
    void Verifica(const NodoXml &nodo) const;
    void TestoEscapato(const char *testo, std::size_t lunghezza);

    QByteArray dati_;        // sized to its capacity; the bytes written are the first usati_
    qsizetype usati_ = 0;
    std::vector<Aperto> aperti_;   // [0] is the document
    std::uint32_t serie_ = 0;
};

// True when every byte is ASCII that a text carries as it stands: no byte beyond ASCII, no control
// character but tab and line ends. Megabytes of plan text go through it.
bool SoloAsciiSemplice(const char *testo, std::size_t n);
