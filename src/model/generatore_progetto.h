// The project's heat generator as the archive gives it: a row of `Generatori` read as a record, the
// record written into the project's generator fields, and the generator taken out of the project.
#pragma once

#include "model/clima.h"

#include <QByteArray>
#include <QString>

struct GeneratoreArchivio;

// The generator archive as a refusal names it, and a row of it: its maker and model, and its key.
inline const QString NomeArchivioGeneratori = QStringLiteral("dei generatori di calore");
QString NomeRigaGeneratore(const GeneratoreArchivio &g);

// A searched row as a record: a Null column leaves its field at zero or empty, a Null model gives "-".
GeneratoreArchivio GeneratoreDaRigaRicerca(const RigaArchivio &riga);
// The archive's picture bytes when they are a picture the program reads; empty otherwise.
QByteArray ImmagineGeneratoreLetta(const QVariant &immagine);

// The furnace power of an archive generator: its nominal power / 0.9, to one decimal, an exact half
// to the even digit.
float PotenzaFocolareDaNominale(float potenzaNominale);
// The precalculated typology of an archive's generation typology: the project's entry with the same
// text; "Tipologia non schematizzata" for a number outside the archive's list.
int TipologiaGenerazioneDaArchivio(int tipologiaArchivio);

// Writes the record and its picture into the project's generator fields (the window is refilled by
// the caller).
void ScriviGeneratoreNelProgetto(const GeneratoreArchivio &g, const QByteArray &immagine);
// The generator, its efficiency method, the distribution and the hot water back to their defaults,
// both pipe lists emptied and the hot-water service off; the picture cleared.
void AzzeraGeneratoreProgetto();
