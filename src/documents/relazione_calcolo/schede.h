// The archive sheets the calculation report prints inside its chapters: the climate-data sheet, the
// structure and thermal-bridge sheets and the energy-balance and primary-energy tables. The part that
// writes the archive sheets installs them; until then each place says in one paragraph that the part
// is not available yet.
#pragma once

#include <QString>

#include <functional>

class ControlloTesto;
struct TipoDatiClimatici;

// The sheet of the climate record given (the project's own in the report).
void ScriviSchedaDatiClimatici(ControlloTesto &ctl, const TipoDatiClimatici &dati);
// The sheets of the project's structure type and thermal-bridge type in slot `indice`.
void ScriviSchedaStruttura(ControlloTesto &ctl, int indice);
void ScriviSchedaPonteTermico(ControlloTesto &ctl, int indice);
void ScriviTabelleBilancioEnergetico(ControlloTesto &ctl);
void ScriviTabelleEnergiaPrimaria(ControlloTesto &ctl);

using SchedaDatiClimatici = std::function<void(ControlloTesto &, const TipoDatiClimatici &)>;
using SchedaIndice = std::function<void(ControlloTesto &, int)>;
using TabelleRelazione = std::function<void(ControlloTesto &)>;
// Installs (or, empty, takes away) the writer behind each entry point.
void InstallaSchedaDatiClimatici(SchedaDatiClimatici f);
void InstallaSchedaStruttura(SchedaIndice f);
void InstallaSchedaPonteTermico(SchedaIndice f);
void InstallaTabelleBilancioEnergetico(TabelleRelazione f);
void InstallaTabelleEnergiaPrimaria(TabelleRelazione f);

// The paragraph in place of a part not available yet.
QString TestoParteNonDisponibile(const QString &parte);
