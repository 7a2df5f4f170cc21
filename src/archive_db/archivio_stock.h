// The stock archive delivered beside the program: a ready archive of the Italian municipalities that a
// missing archive file starts as. The build generates it from public sources; the program only reads
// it.
#pragma once

#include <QString>

inline constexpr const char *NomeFileArchivioStock = "DeruvodZoduzezerazo10ArchivioDiSerie.db";
inline constexpr const char *NomeFileRapportoStock = "DeruvodZoduzezerazo10ArchivioDiSerie-unione.txt";

// The stock archive in the "data" folder of the program's own folder (read only, so it is found also
// where the program folder is not writable).
QString PercorsoArchivioStock();
// Tests point it elsewhere; an empty path puts back the rule above.
void ImpostaPercorsoArchivioStock(const QString &percorso);

// Creates the missing archive file `percorso`: a copy of the stock archive when there is one, which
// the opening then upgrades as any archive; otherwise, or when the stock cannot be used (the user is
// told why), the empty archive of CreaArchivioVuoto. An existing file is never touched. False with the
// reason in `errore` when no file could be created.
bool CreaArchivioMancante(const QString &percorso, QString *errore = nullptr);
