// The heat pump's page of the project window: the full-load performance table, the cooling check and its
// correction groups, the distribution auxiliaries' button and the EER chart.
#pragma once

class progetto;

// Made once with the plant pages.
void CostruisciPaginaPDC(progetto &f);
// The page's fill from the project: cells, check, the EER table's temperatures, enabling and chart.
void MostraDatiPDC(progetto &f);
// The cells shown again from the project.
void MostraCellePDC(progetto &f);
// The cells the user changed, committed (before a save, a calculation or an export).
void ConfermaCellePDC(progetto &f);
// The chart drawn into PictureEER (EER5..EER10 extended first).
void DisegnaGraficoEER(progetto &f);
// The page's hooks and follow-ups, and the calculation report's chart; once at start-up.
void RegistraPaginaPDC();
