// Data the program writes into an archive: the regions and provinces of a new archive, the air-gap
// materials, and the stock corrections known for certain.
#pragma once

#include <vector>

struct RegioneIniziale { const char *regione; };
struct ProvinciaIniziale { const char *sigla; const char *provincia; };
struct Intercapedine { const char *tipologia; const char *descrizione; double conduttanza; };
struct ProprietaStock { int idMateriale; double capacita; double permeabilita1; double permeabilita2; };
struct CoordinateComune { const char *istat; double lat; double lng; };

// The 20 regions in the order of their keys 1 to 20.
const std::vector<RegioneIniziale> &RegioniIniziali();
// The 110 provinces in the order of their keys 1 to 110.
const std::vector<ProvinciaIniziale> &ProvinceIniziali();
// The 42 air-gap materials after UNI EN ISO 6946, in the order of insertion.
const std::vector<Intercapedine> &Intercapedini();
// Stock material properties known for certain, by the stock archive's material key.
const std::vector<ProprietaStock> &ProprietaMaterialiStock();
// Corrected coordinates of municipalities known for certain, by ISTAT code; the last row is the one
// whose old latitude tells an archive that still needs them.
const std::vector<CoordinateComune> &CoordinateComuniCorrette();
