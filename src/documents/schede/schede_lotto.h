// The batch files of archive sheets: every structure of the structure archive window, 30 sheets a
// file (filestru00001.doc, filestru00002.doc, ...), and every thermal bridge of its window in one
// file (fileptA00001.doc), written into "imgStrutture" and "imgPonti" under a folder the user chose.
// A batch moves the window through the rows in its batch mode (LottoInCorso): the window publishes
// the record and draws the diagrams the sheet prints, leaving its own display, and is back on the
// user's row, shown in full, at the end.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class ControlloTesto;
class ElencoArchivioAperto;

// Sheets a structure file holds.
inline constexpr int SchedePerFileStrutture = 30;

// The path of file `numero` of a batch: folder/imgStrutture/filestru00012.doc and
// folder/imgPonti/fileptA00001.doc.
QString PercorsoFileStrutture(const QString &cartella, int numero);
QString PercorsoFilePonti(const QString &cartella, int numero);

// Called with each file saved (the report window shows it in its caption).
using FileSalvato = std::function<void(const QString &percorso)>;

// The batches into `cartella`, whose subfolder is created when missing. A file that cannot be saved
// is reported and the batch goes on. The files saved, in order.
QStringList GeneraSchedeStrutture(ControlloTesto &ctl, ElencoArchivioAperto &archivio, const QString &cartella,
                                  const FileSalvato &salvato = {});
QStringList GeneraSchedePontiTermici(ControlloTesto &ctl, ElencoArchivioAperto &archivio, const QString &cartella,
                                     const FileSalvato &salvato = {});

// The folder of the batch files: the one remembered in the settings, or the one the user picks
// through the installed chooser (remembered then); empty when the user cancels or no chooser is
// installed.
using SceltaCartellaLotto = std::function<QString(const QString &proposta)>;
void InstallaSceltaCartellaLotto(SceltaCartellaLotto scelta);
QString CartellaSchedeLotto();
