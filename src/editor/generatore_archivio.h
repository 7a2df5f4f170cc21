// The project's heat generator and the generator archive: the search, taking the archive window's
// generator or the program's clipboard, and removing it; the items of the generator pop-up menu,
// registered by id with RegistraMenuGeneratore.
#pragma once

#include <QByteArray>
#include <QString>

struct GeneratoreArchivio;

// Set by the energy-class window before it calls the search for a replacement: the search then only
// leaves the chosen archive key in IdGeneratoreSostitutivo (0 when none was chosen).
extern bool RicercaPerGeneratoreSostitutivo;
extern int IdGeneratoreSostitutivo;

void RicercaGeneratore();
void PrelevaGeneratoreArchivio();
void IncollaGeneratore();
void CancellaGeneratore();
// The record and its picture into the project, the window refilled; false, with the project unchanged
// and the refusal shown, when a value of the record is one the project cannot hold.
bool CopiaGeneratoreInProgetto(const GeneratoreArchivio &g, const QByteArray &immagine);

// The texts of the search box.
QString TestoRicercaGeneratore();

// The generator items of the project's pop-up menus.
void RegistraMenuGeneratore();
