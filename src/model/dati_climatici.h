// Climate data of one municipality: the site record inside the project data, the template of the
// municipality used last, and the record the climate archive window publishes.
#pragma once

#include "model/campi.h"

#include <QByteArray>
#include <QString>

#include <array>

using SerieMensile = std::array<float, 13>;                          // months 1..12; element 0 stays 0
using IrraggiamentiMensili = std::array<std::array<float, 8>, 13>;   // [month 0..12][kind 0..7]
using IrradianzaOraria = std::array<std::array<float, 11>, 16>;      // [hour index 0..15][kind 0..10]

// A latitude stored as degrees and minutes (45.28 is 45° 28') in decimal degrees (45.4667): the one
// conversion for every use of `latitudine` as an angle or a table key.
float LatitudineDecimale(float gradiPrimi);

// The conventional heating season of a climatic zone, 1 = A .. 6 = F: start in one year, end in the
// next. DPR 412/93 art. 9 for A to E (A 1/12-15/3, B 1/12-31/3, C 15/11-31/3, D 1/11-15/4, E
// 15/10-15/4); zone F, which the decree leaves without a limit, by the conventional season of UNI/TS
// 11300-1, 5/10-22/4. The one table of the seasons: the settings' defaults, the calculation's and the
// archive's heating days all come from it. A zone outside 1..6 has none (every field 0).
struct StagioneConvenzionale {
    int mese_inizio = 0, giorno_inizio = 0, mese_fine = 0, giorno_fine = 0;
    int giorni = 0;   // days from start to end, both included (February of 28 days)
    // The end lies in the year after the start (the season crosses the new year).
    bool FineAnnoDopo() const { return mese_fine < mese_inizio || (mese_fine == mese_inizio && giorno_fine < giorno_inizio); }
};
// DPR 412/93 art. 9 by zone 1 (A) to 6 (F); zone F, "nessuna limitazione", the whole year.
StagioneConvenzionale StagioneConvenzionaleZona(int zona);

struct TipoDatiClimatici {
    int ID = 0;                         // archive row the data came from; 0 = no row selected
    QString comune;
    QString provincia = QStringLiteral("  ");        // two characters, blank-padded
    QString regione;
    float altezza_slm = 0;              // m above sea level
    float gradi_giorno = 0;
    float periodo_riscaldamento = 0;    // days
    float latitudine = 0;               // degrees and minutes: 45.28 is 45° 28' (LatitudineDecimale)
    float longitudine = 0;
    QString zona_climatica = QStringLiteral(" ");    // "A" .. "F"
    float velocita_del_vento = 0;       // m/s
    QString direzione_del_vento = QStringLiteral("  ");
    QString zona_ventosa = QStringLiteral(" ");
    SerieMensile temperature_esterne{};  // monthly mean outdoor temperature, degC
    // Monthly mean daily irradiation, MJ/m2, by kind: 1 direct horizontal, 2 diffuse horizontal, 3 S,
    // 4 SO-SE, 5 E-O, 6 NO-NE, 7 N.
    IrraggiamentiMensili irraggiamenti{};
    float temprif = 0;                  // outdoor design temperature, degC
    SerieMensile pressioni{};           // monthly mean vapour pressure, Pa
    SerieMensile escursioni{};          // monthly mean daily temperature range, K
    float temperatura_max_estiva = 0;
    float ampiezza_max_estiva = 0;
    IrradianzaOraria irradianza_estiva{};  // summer hourly irradiance; hour index h is the hour h + 5
    float UmRelEst = 0;
    QString ProvinciaRiferimento1;
    QString ProvinciaRiferimento2;
    QString CAP;
    QString CodiceCatasto;
    QString Istat;                      // six characters; key of the municipality remembered at save
    int ZonaGeografica = 0;
    float Popolazione = 0;
    int Capoluogo = 0;                  // -1 province capital, 0 not
    QByteArray immagine;                // pictures: encoded image files, or empty for none
    QByteArray immagineRegione;
    QByteArray immagineProvincia;
    QByteArray mappa;
    float lat = 0;                      // decimal degrees (georeferencing)
    float lng = 0;

    bool operator==(const TipoDatiClimatici &) const = default;
};

// Children of the project file's element `DatiClimatici`, in file order. A name with "/" is the child
// of a list container of the section: "temperature_esterne/Mese01" is `Mese01` inside the container
// `temperature_esterne`, which stands where its first child is. Not saved: ID, UmRelEst, the two
// reference provinces, ZonaGeografica, Popolazione, Capoluogo, lat, lng.
extern const TabellaCampi CampiDatiClimatici;

// The climate data of the municipality used last; a new project copies it into its site record.
extern TipoDatiClimatici &DatiClimaticiPredefiniti;
