// The pictures of the project: the building's, each structure type's (with its section drawing), each
// bridge type's, the current layer's own hatch and the municipality, province and region pictures of
// the climate data. The picture commands of the project window ("imagecopy", "imagepaste", "image",
// "imagedel") act on the slots that the pages shown, and the climate picture whose menu was opened,
// select. The rules and the stores are here, without widgets; progetto::Funzioni shows the result.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

// The slots in the order the commands visit them.
enum class SlotImmagine {
    StrutturaOpaca,   // Image2: the structure type's picture on its opaque card
    SezioneStruttura, // Image3: the stored section drawing (delete only)
    StrutturaVetrata, // Image5: the same picture on the glazed card
    Ponte,            // Image1: the bridge type's picture
    Progetto,         // Image4: the building's picture
    Materiale,        // Image2m: the current layer's own hatch
    Comune,           // Image6(2)
    Provincia,        // Image6(1)
    Regione,          // Image6(0)
};

// What the rules read of the window: the page a tab control shows (-1 for none), whether a tab control
// is visible, and the climate picture whose menu was opened (-1 none, 0..2 region, province,
// municipality, 10 building).
struct PagineImmagini {
    std::function<int(const char *schede)> pagina;
    std::function<bool(const char *schede)> visibili;
    int immagineAttiva = -1;
};

// The slots a command acts on, in its order; "imagedel" alone visits the section drawing.
std::vector<SlotImmagine> SlotImmaginiAttivi(const QString &comando, const PagineImmagini &pagine);

// The types and the layer the slots store into.
struct SelezioneImmagini {
    int struttura = 0; // StrutturaSelezionata
    int ponte = 0;     // PonteSelezionato
    int tipoStrati = 0; // the type whose layers the layer card edits
    int strato = 0;     // the current layer's slot, 0 for none
};
// Where a slot's picture is stored; nullptr when its type or layer is not there.
QByteArray *ImmagineDelSlot(SlotImmagine slot, const SelezioneImmagini &s);

// Writes the picture of a climate slot into the archive when the project's municipality, province or
// region (trimmed) is set and the picture is one; a failure is told to the user and the picture stays in
// the project. Other slots: nothing.
void ScriviImmagineClimaticaInArchivio(SlotImmagine slot, const QByteArray &immagine);

// The picture file the user chooses ("CaricaImmagineDaFile" of the dialog provider), read with the size
// checks; the settings OpenImageDir and OpenImageExt follow the file. Empty for a cancel or a file that
// was refused.
QByteArray CaricaImmagineDaFile();

class progetto;
// The right click on the heat pump's chart (PictureEER) pops up the main window's "Copia" menu, whose
// commands copy or save the chart; for as long as the window lives.
void CollegaImmaginiProgetto(progetto &finestra);
