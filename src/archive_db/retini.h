// Hatch patterns: the pictures that fill the layers of structure sections and of material cards. The
// list starts with 19 built-in hatches; a set the user replaced lives in "patterns.xml" beside the
// program and is read back at every start.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class QImage;

struct Retino {
    QString chiave;
    QByteArray immagine;   // bytes of an encoded picture file

    bool operator==(const Retino &) const = default;
};

// The ordered list of hatches, positions from 1, keys unique.
class ElencoRetini {
public:
    // The 19 built-in hatches, drawn when the list is first read: a start whose "patterns.xml" replaces
    // them, or that shows no hatch, never draws them.
    static ElencoRetini Predefinito();

    int Conta() const { Disegna(); return int(retini_.size()); }
    // The hatch at a position from 1 to Conta().
    const Retino &Immagine(int posizione) const { Disegna(); return retini_.at(std::size_t(posizione - 1)); }
    // The picture of a material's or layer's hatch code: codes 0 and 1 (none, the user's own picture)
    // and codes past the list have none.
    QImage ImmagineCodice(int codice) const;
    void Svuota() { daDisegnare_ = false; retini_.clear(); }
    // Inserts at `posizione` (1 to Conta() + 1); refuses a key already present, a position out of that
    // range and bytes that are not a picture.
    bool Aggiungi(int posizione, const QString &chiave, const QByteArray &immagine);

    bool operator==(const ElencoRetini &altro) const;

private:
    void Disegna() const
    {
        if (daDisegnare_)
            DisegnaPredefiniti();
    }
    void DisegnaPredefiniti() const;

    mutable std::vector<Retino> retini_;
    mutable bool daDisegnare_ = false;
};

// Keys of the 19 built-in hatches, by position.
const QStringList &ChiaviRetiniPredefiniti();
// The 19 built-in hatches, drawn by the program.
ElencoRetini RetiniPredefiniti();

// "patterns.xml" beside the program.
QString PercorsoFileRetini();

// Writes the list to the file (replacing it whole, or not at all). Tells the user and answers false
// when it cannot be written.
bool SalvaRetini(const QString &percorso, const ElencoRetini &elenco);
// Reads the file into the list: a file of exactly 19 hatches replaces the list, provided every one of
// them can be taken; a file with another number adds those it can to the list as it is; a missing or
// unreadable file leaves the list alone. Shows nothing.
void CaricaRetini(const QString &percorso, ElencoRetini &elenco);
