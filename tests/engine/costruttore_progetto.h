// Builds small projects for engine tests in a few lines: the open project is replaced by a blank one
// on a site in climatic zone E, and zones, structure types, placed structures, bridges and other
// zones are added by name. `Casa()` is a one-zone detached house of 100 m².
#pragma once

#include "model/progetto.h"

#include <QString>

class CostruttoreProgetto {
public:
    // A blank project on the site of TORINO-like climate (zone E), category "E.1(2)", one dwelling.
    CostruttoreProgetto();

    // A detached house: one zone of 100 m² (270 m³, 20 °C, 0.5 air changes), walls, two windows with
    // shutters, a roof and a floor on the ground, with two thermal bridges; with a plant as a user's:
    // see Impianto().
    static CostruttoreProgetto Casa();

    // What a user's project holds beside the envelope: a new project's defaults (site and building
    // kept), sun on the site and solar data on the structures in use with their solar areas, a gas
    // boiler (0.92, distribution 0.95) that also makes the hot water, and emission 0.93 in every zone.
    CostruttoreProgetto &Impianto();
    // The plant of Impianto() alone: the gas boiler making the hot water, emission 0.93 in the zones in use.
    static void Caldaia();

    TipoDatiProgetto &dati() { return DatiProgetto; }
    ZonaTermica &zona(int n) { return ZoneTermiche[std::size_t(n)]; }
    StrutturaEdilizia &struttura(int n) { return StruttureEdilizie[std::size_t(n)]; }

    // Each returns the slot it filled (the first free one, or `slot` when given).
    int Zona(float superfice_utile, float volume, float temperatura = 20, float ricambi = 0.5f, int slot = 0);
    int Tipo(const QString &tipos, float U, float resistenza_tapparella = 0);
    int TipoPonte(float psi);
    // `zona` is the owner code (n, 1000 + n, 2000 + n), `adiacenza` the neighbour code.
    int Struttura(int zona, int adiacenza, int tipo, float superficie, const QString &esposizione = QStringLiteral("S "));
    int Ponte(int struttura, int tipoPonte, float lunghezza);
    int ZonaNonRiscaldata(float volume, float ricambi, float ricambi_zt, int zona_termica = 1);
    int ZonaTemperaturaCostante(float temperatura);

    // The solar equivalent areas and shading factors of every structure in use, as the project window
    // derives them when a structure is entered.
    CostruttoreProgetto &DerivaAreeSolari() { DerivaAreeSolariProgetto(); return *this; }
    static void DerivaAreeSolariProgetto();

    // Climate: monthly outdoor temperatures January..December.
    CostruttoreProgetto &Temperature(const std::array<float, 12> &te);
    // Monthly mean daily irradiations of the seven kinds, those Impianto() gives the site.
    CostruttoreProgetto &Irraggiamenti();
    // Monthly mean vapour pressures January..December, Pa.
    CostruttoreProgetto &Pressioni(const std::array<float, 12> &p);
};
