// The further building units of a conventional certificate, edited twenty at a time by three windows
// of one design (units 0-19, 20-39, 40-59), and their developer-mode CSV export. The controller holds
// every rule; the window only forwards what the user does and shows the texts again, so a test drives
// the units exactly as the window does.
#pragma once

#include "model/ape_convenzionale.h"

#include <QString>

#include <array>
#include <functional>

// Columns of a unit row.
enum class ColonnaUnita : int { Descrizione, Superficie, EPglNren, EPglRen, EPglNrenRif };
inline constexpr int ColonneUnita = 5;
inline constexpr int RigheFinestraUnita = 20;

class ControlloreUnitaApe {
public:
    // `base` is 0, 20 or 40: row r edits unit base + r.
    explicit ControlloreUnitaApe(int base);

    int Base() const { return base_; }
    QString Titolo() const;
    // The first window carries the project row and the export; the first two open the next window.
    bool HaRigaProgetto() const { return base_ == 0; }
    bool HaSuccessiva() const { return base_ < 40; }
    bool EsportaVisibile() const;

    // The opening: the copy of the twenty units taken, the boxes filled, the project row shown.
    void Carica();

    // What a box shows, and the user's typing into it (marks the box changed).
    const QString &Testo(int riga, ColonnaUnita c) const;
    void Cambia(int riga, ColonnaUnita c, const QString &testo);
    bool Modificata(int riga, ColonnaUnita c) const;
    // Leaving a box: a changed box stores its value into the unit (range checked, status message) and
    // shows it again; an unchanged one stores nothing.
    void Esci(int riga, ColonnaUnita c);

    // The five labels of the project row (description, surface, EPgl,nren, EPgl,ren, reference).
    const std::array<QString, ColonneUnita> &RigaProgetto() const { return rigaProgetto_; }

    // "Cancella" of a row: asks first; the whole unit is reset.
    void Cancella(int riga);
    // "Carica dati da progetto..." after the user chose `percorso` (empty: the dialog was cancelled).
    // The unit takes the file's values at once; a failed load changes nothing and says so.
    void CaricaDaFile(int riga, const QString &percorso);
    // The open dialog's starting folder: the projects folder, the program's when it cannot be entered.
    static QString CartellaApri();

    // "Ulteriori unità immobiliari...": `apri` shows the next window modally and answers true on its
    // "OK", which marks the project modified.
    void Successiva(const std::function<bool(int base)> &apri);

    // "Ok" (changed boxes committed) and "Annulla" (the twenty units put back as they were at the
    // opening); the close box acts as "Annulla".
    void Ok();
    void Annulla();
    bool Chiuso() const { return chiuso_; }
    // "OK" after Ok, empty after Annulla.
    const QString &Esito() const { return esito_; }

private:
    UnitaImmobiliareApeConvenzionale &Unita(int riga);
    void MostraUnita(int riga);

    int base_;
    std::array<UnitaImmobiliareApeConvenzionale, RigheFinestraUnita> copiaUnita_{};
    std::array<std::array<QString, ColonneUnita>, RigheFinestraUnita> testi_{};
    std::array<std::array<bool, ColonneUnita>, RigheFinestraUnita> modificate_{};
    std::array<QString, ColonneUnita> rigaProgetto_{};
    QString esito_;
    bool chiuso_ = false;
};

// The project row's EPgl,nren and EPgl,ren: the last calculation's, of the whole building or of the
// certificate's unit zone.
float EPglNrenCalcolato();
float EPglRenCalcolato();

// ---- CSV export -----------------------------------------------------------------------------------

inline constexpr const char *NomeFileUnitaCsv = "datiUnitaImobiliari.csv";
// The file's bytes: a header and one line per unit, ";" separated, CR LF, Windows-1252.
QByteArray TestoCsvUnita();
// A number of the file: a leading blank when not negative, a comma in place of the point.
QString NumeroCsvUnita(float v);
QString NumeroCsvUnita(int v);
// Writes the file safely: on failure false with the reason, an earlier file left as it was.
bool EsportaUnitaCsv(const QString &percorso, QString *errore = nullptr);
// The file proposed to the save dialog: in the projects folder (the program's when none).
QString PercorsoPropostoUnitaCsv();
