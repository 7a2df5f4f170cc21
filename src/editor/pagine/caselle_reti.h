// The cards of the pipe and duct networks as data: each box's binding to the current record (range,
// check, message, pattern, key filter), and the lists the cards rebuild each time they show a record.
#pragma once

#include "model/legami.h"

#include <QString>

#include <span>
#include <vector>

// Boxes by index: TextTubo(0..8, 14, 15), TextTuboACS(0..3), TextCondotta(0..5).
std::span<const Legame> CaselleTubo();
std::span<const Legame> CaselleTuboACS();
std::span<const Legame> CaselleCondotta();

// An item of a rebuilt list and the code it stands for; a stored code the list no longer offers (a file
// from elsewhere) is shown by a marked item of its own, so the code stays until a user chooses.
struct VoceRete {
    QString testo;
    int codice;
    bool segnata = false;
};
// The item of `codice` (appending the marked one when there is none); -1 leaves nothing selected (the
// duct start -1).
int SelezionaVoceRete(std::vector<VoceRete> &voci, int codice, bool nessunaPerMenoUno = false);

// Pipe location: the nine fixed places, then "Corrente in zona non riscaldata  n" per unheated zone n in
// use, code 8 + n.
std::vector<VoceRete> PosizioniTubazione();
// Zone served by a pipe: "Tutte le zone termiche" (0), then zone n in use with its temperature and its
// volume (heating) or its daily hot water (hot water).
std::vector<VoceRete> ZoneAlimentateTubazione(bool acs);
// A duct's passage: "Esterno" (0), then "Zona termica n - t [°C]" per zone in use.
std::vector<VoceRete> PassaggiCondotta();
// Where duct `corrente` starts: the zones in use (code n), then every other duct m (code 1000 + m).
std::vector<VoceRete> IniziCondotta(int corrente);
