// The municipalities of the stock archive, built from public sources: the ISTAT list of today's
// municipalities, the degree days, zones and altitudes of DPR 412/93 Annex A (whose provinces are those
// of 1993), and the winter design temperatures of DPR 1052/77. The sources are joined on a normalised
// name within a province; what cannot be matched is reported, never guessed.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct ComuneStock {
    QString istat;
    QString comune;          // in capitals
    QString provincia;       // code of the 110 provinces of the archive's province table
    QString regione;         // as the archive's region table names it
    QString codiceCatasto;
    bool capoluogo = false;
    std::optional<double> altitudine;
    QString zonaClimatica;   // empty without DPR 412 data
    std::optional<double> gradiGiorno;
    std::optional<double> periodoRiscaldamento;
    std::optional<double> temperaturaEsterna;
};

struct EsitoUnioneStock {
    std::vector<ComuneStock> comuni;   // in the order of the ISTAT list
    int senzaDatiDpr412 = 0;           // municipalities left without zone and degree days
    int senzaTemperatura = 0;          // municipalities left without design temperature
    QStringList rapporto;              // lines of the join report
    QString errore;                    // a source that is missing or malformed; empty on success
};

// Key on which names of the sources are compared: letter case, accents, apostrophes, blanks and
// hyphens make no difference; "S.", "San", "Santa", "Santo", "Sant'" are one word, "d'" is "di", and
// "j" is "i" (the old spelling of "Bajardo", "Jonico").
QString ChiaveNomeComune(const QString &nome);

// Days of the legal heating season of a climatic zone; none for an unknown zone.
std::optional<double> GiorniRiscaldamentoZona(const QString &zona);

// Winter design temperature of a place at `altitudine` from a reference at `altitudineRiferimento`:
// unchanged within 200 m of height difference, then 1 °C lower (higher) for every full 200 m higher
// (lower).
double TemperaturaCorretta(double temperaturaRiferimento, double altitudine, double altitudineRiferimento);

// Joins the source files of folder `cartella` (comuni-istat.csv, dpr412-gradi-giorno.csv,
// dpr412-nomi.csv, design-winter-temperatures.csv, capoluoghi.csv, sardegna-2005-2016.csv).
EsitoUnioneStock UnisciFontiStock(const QString &cartella);

// Writes the stock archive `file` (replaced whole, through a file beside it) from the sources of
// `cartella`, with the join report in `fileRapporto`. False with the reason in `errore`.
bool GeneraArchivioStock(const QString &cartella, const QString &file, const QString &fileRapporto, QString &errore);
