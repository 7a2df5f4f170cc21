// The grids of the results window as data: each grid is a description (layout, rows with their
// label, the store series they read and how, format, total rule, bold and condition), and one filler
// turns a description and the window's unit into the content the window shows.
#pragma once

#include "results/contenuto_griglia.h"
#include "results/strumenti_griglia.h"

#include <QString>

#include <functional>
#include <vector>

enum class Disposizione {
    Mensile,      // monthly rows, appended after the heading (and the blocks of the balance)
    Zone,         // one column per thermal zone and the building's column
    Rendimenti,   // 13 columns: efficiencies of the heating months, one row or one per zone
};

enum class TipoRiga {
    Valori,   // a monthly row
    Titolo,   // a bold label alone
    Vuota,    // an empty row
    Blocco,   // a title and the seven rows H, C, W, V, L, T, Totale of a ValoriServizi series
    Si,       // "si" in every month whose value is above 1, no total
};

enum class Totale {
    Somma,     // the twelve months summed undivided, divided once, in the energy format
    Anno,      // the yearly value the calculation keeps, in the row's own format
    Trattino,  // "-"
    Nessuno,
};

using Etichetta = std::function<QString(const UnitaRisultati &)>;

struct RigaGriglia {
    TipoRiga tipo = TipoRiga::Valori;
    Etichetta etichetta;
    std::function<float(int mese)> valore;   // undivided, months 1..12
    Totale totale = Totale::Somma;
    std::function<float()> anno;             // for Totale::Anno
    // A fixed pattern (the value not divided), or empty: the window's energy format and divisor.
    QString formato;
    bool grassetto = false;
    std::function<bool()> mostra;            // empty: always shown
    const ServiziMesi *blocco = nullptr;     // TipoRiga::Blocco
    bool percentuale = false;
};

// How a zone grid turns a stored value into text.
enum class RegolaZone { Energia, Quota, Indice };

struct DescrizioneGriglia {
    QString nome;
    Disposizione disposizione = Disposizione::Mensile;
    int larghezzaEtichette = 3700;
    int larghezzaColonne = 960;
    std::vector<RigaGriglia> righe;
    int righeRiservate = 0;   // rows set before the rows are written (the balance reserves 180)

    // Zone layout.
    const ServiziZone *zone = nullptr;
    RegolaZone regola = RegolaZone::Energia;
    int righeZone = 8;                           // heading included
    std::vector<QString> etichetteZone;          // rows 1..; "%1" stands for the unit
    QString intestazioneTotale = QStringLiteral("Totale");

    // Efficiency layout: one row "Globale" of the series given, or one row per zone.
    std::function<const SerieMesi *()> globale;
    const MesiZone *perZona = nullptr;
};

// Every grid of the window that a description fills, by the grid's name, in the order they are filled.
const std::vector<DescrizioneGriglia> &GriglieRisultati();
// The description named `nome`; throws std::out_of_range for an unknown name.
const DescrizioneGriglia &Griglia(const QString &nome);

// The one filler: a new content from the description, the store and the project as they stand.
ContenutoGriglia RiempiGriglia(const DescrizioneGriglia &d, const UnitaRisultati &u);
ContenutoGriglia RiempiGriglia(const QString &nome, const UnitaRisultati &u);
