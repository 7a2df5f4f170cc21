// The fixed tables of the archive sheets: the layers and the window components of a structure, the
// heading of the monthly climate table and the monthly climate and irradiance table.
#pragma once

#include <QString>

#include <array>

class ControlloTesto;

void IniziaTabellaSeiColonne(ControlloTesto &ctl);
void IniziaTabellaOttoColonne(ControlloTesto &ctl);
void IniziaTabellaCinqueColonne(ControlloTesto &ctl);
void IniziaTabellaUndiciColonne(ControlloTesto &ctl);

void ScriviIntestazioneTabellaStrati(ControlloTesto &ctl);
void ScriviIntestazioneTabellaSerramenti(ControlloTesto &ctl);
void ScriviIntestazioneTabellaDatiClimatici(ControlloTesto &ctl);
void ScriviIntestazioneTabellaIrradiazioni(ControlloTesto &ctl);

// Number, material, conductance, resistance, thickness; `colore` is the first cell's background.
void ScriviRigaStrato(ControlloTesto &ctl, const QString &numero, const QString &materiale, const QString &conduttanza,
                      const QString &resistenza, const QString &spessore, int colore);
// Number, Ag, Af, Ap, Ug as texts, Uf and Up as values.
void ScriviRigaSerramento(ControlloTesto &ctl, const QString &numero, const QString &ag, const QString &af,
                          const QString &ap, const QString &ug, float uf, float up, int colore);
void ScriviRigaIrradiazioni(ControlloTesto &ctl, const std::array<QString, 11> &testi);

void ChiudiTabellaStrati(ControlloTesto &ctl);
void ChiudiTabellaSerramenti(ControlloTesto &ctl);
void ChiudiTabellaDatiClimatici(ControlloTesto &ctl);
void ChiudiTabellaIrradiazioni(ControlloTesto &ctl);
