// The climate data of a municipality taken from the climate archive into a climate record: loading a
// municipality by name, reloading the one used last into DatiClimaticiPredefiniti, remembering the
// municipality of a saved project, and the great-circle distance the archive corrections use.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <vector>

struct TipoDatiClimatici;
struct TipoDatiProgetto;

// One archive row: column name -> value, a NULL column as a null QVariant (or missing). Names are
// matched without regard to letter case, as the archive's SQL does.
using RigaArchivio = QVariantMap;

// What the municipality routines need of the archive; the archive layer implements it over its
// connection, binding every value as a parameter. nullopt (or a null picture) when the query fails.
class ArchivioDatiClimatici {
public:
    virtual ~ArchivioDatiClimatici() = default;
    // Rows of `DatiClimatici` not hidden (`nascondi` false) whose `Comune` equals `comune` ignoring
    // letter case, in table order.
    virtual std::optional<std::vector<RigaArchivio>> RigheComune(const QString &comune) = 0;
    // Rows not hidden whose `Istat` equals `istat`.
    virtual std::optional<std::vector<RigaArchivio>> RigheIstat(const QString &istat) = 0;
    // Column `immagine` of the `TabellaRegioni` row whose `Regione` is `regione`, and of the
    // `TabellaProvince` row whose `Sigla` is `sigla`; a null QVariant when there is none.
    virtual QVariant ImmagineRegione(const QString &regione) = 0;
    virtual QVariant ImmagineProvincia(const QString &sigla) = 0;
};

// The installed archive (not owned), or nullptr: then no municipality is found.
ArchivioDatiClimatici *archivioDatiClimatici();
void InstallaArchivioDatiClimatici(ArchivioDatiClimatici *archivio);

// Fills `record` from the first visible archive row of the municipality `nome` (trimmed). Every field
// the row fills is cleared first, so nothing of the previous municipality survives a NULL; the fields
// the row does not fill (ID, wind direction, reference provinces, geographic zone, population,
// capital flag, region and province pictures, map, lat, lng, the summer maxima and irradiance) keep
// their values. A NULL province, region or climatic zone stays blank, a NULL wind zone is "1", and the
// status bar says which data are missing. When no row is found (or the archive cannot answer) the
// record is left as it was, the status bar says so and the result is false.
bool LeggiDatiClimaticiComune(TipoDatiClimatici &record, const QString &nome);

// The model's one mapping of an archive row into a climate record, without messages: what
// LeggiDatiClimaticiComune fills (a NULL province, region or climatic zone blank, a NULL wind zone
// "1"); the other fields are left as they are.
void RiempiDatiClimaticiDaRiga(TipoDatiClimatici &record, const RigaArchivio &riga);
// The same, collecting the names of the missing data, and the status-bar message that names them.
void RiempiDatiClimaticiDaRiga(TipoDatiClimatici &record, const RigaArchivio &riga, QStringList &mancanti);
void SegnalaDatiClimaticiMancanti(const TipoDatiClimatici &record, const QStringList &mancanti);

// What the calculation needs of a site record and cannot find in it: the monthly temperatures,
// irradiations and vapour pressures (a series of twelve zeros is one never entered) and the
// coordinates (latitude or longitude 0). Empty when the record is complete.
QStringList DatiClimaticiAssenti(const TipoDatiClimatici &record);
// The message that names what is missing of the municipality and where to enter it; empty when
// nothing is.
QString AvvisoDatiClimaticiAssenti(const TipoDatiClimatici &record);

// The other way: the columns of a new archive row from a site record, by name, as the project stores
// its site into the archive: identity, codes, climate values, months 1..12 of the temperatures,
// pressures and irradiation rows by meaning (row 1 Irr_dir_, row 2 Irr_dif_, 3..7 the orientations),
// the picture when there is one. A blank wind zone is NULL, any other a number.
RigaArchivio RigaArchivioDaDatiClimatici(const TipoDatiClimatici &record);

// Rebuilds DatiClimaticiPredefiniti from the municipality remembered at the last save (blank when
// there is none, or its code matches no row or several), with the region and province pictures;
// then copies lat and lng of the open project's climate record into its effective coordinates.
void ImpostaDatiClimaticiPredefiniti();
// The building's georeferencing from its climate record: the card's decimal lat and lng, else its
// latitude and longitude in degrees and minutes.
void CoordinateEffettiveDaClima(TipoDatiProgetto &d);

// Remembers `Istat` of the open project's climate record (setting "ISTAT" of section "LastProject").
void SalvaUltimoComune();

// Great-circle distance in km between two points given in decimal degrees.
double CalcolaDistanzaGeografica(const float &lat1, const float &lon1, const float &lat2, const float &lon2);
// Arc cosine in radians; x outside -1..1 (a rounding slip) is taken as the nearest end.
double ArcoCoseno(const double &x);
