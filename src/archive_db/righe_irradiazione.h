// The irradiation columns of one climate-archive row: the horizontal values the vertical ones are
// computed from, and the writing back of the vertical values. The formula lives in the engine.
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

class ConnessioneSQL;

// Latitude and monthly diffuse and direct horizontal irradiation, months in entries 1..12. The card's
// latitude in degrees and minutes (`Latitudine`, 45.28 is 45° 28') is the one the planes take; the
// decimal `lat` beside it (geocoded, or filled once from the card) only where the card has none.
struct IrradiazioniOrizzontaliRiga {
    float latitudine = 0;
    float lat = 0;
    std::array<float, 13> diffusa{}, diretta{};
};

// Nothing, with the reason in `errore`, when the query fails, the row is gone or a value is missing.
std::optional<IrradiazioniOrizzontaliRiga> LeggiIrradiazioniOrizzontali(ConnessioneSQL &connessione, long id,
                                                                        QString *errore);

// The vertical irradiations of one orientation: column prefix ("Irr_S_", ...) and months 1..12.
struct IrradiazioniVerticaliRiga {
    const char *prefisso = nullptr;
    std::array<float, 13> valori{};
};

// The stored values of the orientations named by `orientamenti`' prefixes, in place; a month the row
// holds no value for reads as a negative number. False with the reason in `errore`.
bool LeggiIrradiazioniVerticali(ConnessioneSQL &connessione, long id, std::vector<IrradiazioniVerticaliRiga> &orientamenti,
                                QString *errore);

// Writes the orientations in their order, in one transaction; false with the reason in `errore`.
bool ScriviIrradiazioniVerticali(ConnessioneSQL &connessione, long id,
                                 const std::vector<IrradiazioniVerticaliRiga> &orientamenti, QString *errore);
