// The class pictures of the energy performance certificate, and the values they share with the
// certificate's tables. Each drawer draws one whole picture on the surface from the last calculation
// and the open project; the caller captures the surface's image.
#pragma once

#include <optional>

class SuperficieDisegno;

// The certificate's class box: the scale, the class and EPgl,nren, the nearly-zero-energy box.
void DisegnaScalaClassiAPE(SuperficieDisegno &superficie);
// The winter and summer quality of the envelope as two panels with a face each.
void DisegnaIndicatoriQualita(SuperficieDisegno &superficie);
// The class and EPgl,nren that similar new and existing buildings would have.
void DisegnaRiquadroEdificiSimili(SuperficieDisegno &superficie);

// EPgl,nren of the certified object: the building, or the certified unit's zone.
float EPglNrenOggetto();
float EPglRenOggetto();

// Where the pointer of a class scale points (twips on the scale of rows 4281 .. 11481) for the index
// EP against the reference R; none when either is 0.
std::optional<int> PosizionePuntatoreClassi(float EP, double R);

// The envelope-quality faces: the key of the winter face for EPH,nd against its limit, and of the
// summer face; an empty key paints none.
const char *FacciaInverno(float EP_H_nd, float limite);
const char *FacciaEstate(bool calcolata, float prestazione, float limite, float Yie);
