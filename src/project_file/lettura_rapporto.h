// The load report: everything the reader dropped or changed while reading a project file, for the
// caller to show. Identical notes of one section are counted once with the number of times.
#pragma once

#include <QHash>
#include <QString>

#include <vector>

class RapportoCaricamento;
// The report for a message box: its first `righe` notes and how many more there are.
QString RiassuntoRapporto(const RapportoCaricamento &r, int righe = 15);

class RapportoCaricamento {
public:
    struct Voce {
        QString sezione;
        QString testo;
        int volte = 1;
    };

    void Segnala(const QString &sezione, const QString &testo);
    const std::vector<Voce> &Voci() const { return voci_; }
    bool Vuoto() const { return voci_.empty(); }
    // One line per note, "section: note" with the count when it repeats.
    QString Testo() const;
    // True when some note of `sezione` contains `parte` (for callers and tests that look for one).
    bool Contiene(const QString &sezione, const QString &parte) const;
    // A value the program cannot hold: the file is refused with the first such reason, and nothing of it
    // is taken.
    void Rifiuta(const QString &perche)
    {
        if (rifiuto_.isEmpty())
            rifiuto_ = perche;
    }
    const QString &Rifiuto() const { return rifiuto_; }

private:
    std::vector<Voce> voci_;
    QHash<QString, std::size_t> indice_;
    QString rifiuto_;
};
