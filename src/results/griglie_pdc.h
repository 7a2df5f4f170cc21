// The bin tables of the heat pumps (space heating "PDC", hot water "PDC ACS"): one grid per shown
// quantity, the bins of outdoor temperature as rows and the months as columns, with the total rows of
// the need, satisfied-need and energy-input tables. Only the tables a page shows are built.
#pragma once

#include "results/contenuto_griglia.h"

#include <QString>

#include <vector>

struct PaginaBinPDC {
    QString didascalie;                   // the page's captions, "|" between them
    std::vector<int> tabelle;             // the table number t (-1..11) of each grid
    std::vector<ContenutoGriglia> griglie;
};

// From the last calculation; `u_misura` chooses the primary-energy unit only.
PaginaBinPDC GriglieBinPDC(const QString &u_misura);
PaginaBinPDC GriglieBinPDCACS(const QString &u_misura);
