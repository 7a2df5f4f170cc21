// The climate-data archive: its tables for the archive framework, the record of a row as the project
// takes it, the card's rules (degrees and minutes, the zone from the degree days) and the calculations
// of a municipality's data from reference localities of the same archive.
#pragma once

#include "archives/controllore_archivio.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

struct SchedaArchivio;
struct TipoDatiClimatici;
class ConnessioneSQL;

const DescrizioneArchivio &DescrizioneDatiClimatici();
const SchedaArchivio &SchedaDatiClimatici();

// The twenty regions of the card's and the filter's lists, in their order.
const QStringList &RegioniDatiClimatici();
// The province codes of `TabellaProvince`, trimmed, in order; empty when the query gives none.
QStringList ProvinceDatiClimatici(ConnessioneSQL &connessione);
// A region as the lists show it and a save stores it: trimmed, "Abbruzzi" and "Abbruzzo" as "Abruzzo".
QString RegioneMostrata(const QString &regione);
// The region of the province's capital (bound query), shown as RegioneMostrata; empty when none.
QString RegioneCapoluogo(ConnessioneSQL &connessione, const QString &provincia);
// The twelve pressures of the province's capital (one bound query); none without a capital row.
std::optional<std::vector<double>> PressioniCapoluogo(ConnessioneSQL &connessione, const QString &provincia);

// ---- Degrees and minutes (45.28 is 45° 28') ----------------------------------------------------
// "45° 28'", "09° 05'".
QString TestoGradiPrimi(double valore);
// The value of a card box made sound (controLa_valori): boxes 0 to 7 non-negative; latitude (4) and
// longitude (5) with their minutes rounded and held to 59.
double ControllaValoreClimatico(double valore, int indice);
// A latitude or longitude box's text read as degrees.minutes: a trailing non-digit dropped, the form
// with "°" read as degrees and minutes, the minutes held to 59; nullopt for an empty text or one the number reader refuses.
std::optional<double> LeggiGradiPrimi(const QString &testo);
// Decimal degrees of a degrees.minutes value (45.28 gives 45.4667).
double GradiDecimali(double gradiPrimi);

// ---- The climatic zone -------------------------------------------------------------------------
// "A" to "F" by the degree days (600, 900, 1400, 2100, 3000 the upper bounds, inclusive).
QString ZonaDaGradiGiorno(double gradiGiorno);
// Days of the zone's heating season from the settings; 0 for an unknown zone.
int GiorniZona(const QString &zona);
// The zone and heating period written into the record (zona_riscaldamento).
void ApplicaZonaRiscaldamento(RigaArchivio &riga);

// ---- Calculations from reference localities ------------------------------------------------------
// Int(GG_ref + period_ref / 100 x (altitude - altitude_ref)), within 0 .. 6000.
double GradiGiornoDaRiferimento(double ggRif, double periodoRif, double altitudine, double altitudineRif);
// Round(T_ref - gradient x (altitude - altitude_ref), 2) half to even, within -50 .. 50.
double TemperaturaDaRiferimento(double tRif, double gradiente, double altitudine, double altitudineRif);
// Linear in the latitudes as stored (also beyond the references), the first reference's value when
// the interpolation degenerates; two decimals half to even, within 0 .. 50.
double IrradiazioneInterpolata(double a, double b, double latitudine, double latitudineA, double latitudineB);
// The wind class of a locality: region 1..5 (A..E), location 1 coast, 2 subcoast, 3 inland by altitude.
int ClasseVentoLocalita(int regione, int ubicazione, double altitudine);
// The reference's speed times the ratio of the locality's class and the reference's zone ("1".."4"),
// two decimals half to even; nullopt for a zone outside 1..4.
std::optional<double> VelocitaVentoDaRiferimento(double velocitaRif, int classe, const QString &zonaRif);

// The reference rows whose name contains the text (or equals it, exactly), hidden rows included, by
// `Comune` and `ID`: one bound condition on the folded name. The condition and its values are also
// what frmMultiRecord is given.
struct RicercaLocalita {
    QString condizione;
    QVariantList valori;
};
RicercaLocalita CondizioneLocalita(const QString &testo, bool esatta);
std::vector<RigaArchivio> RigheLocalita(ConnessioneSQL &connessione, const RicercaLocalita &ricerca);
std::optional<RigaArchivio> RigaDatiClimatici(ConnessioneSQL &connessione, const QVariant &id);

// ---- The record ---------------------------------------------------------------------------------
// The record of a row as the project takes it: the model's one mapping of a row, with the row's key,
// capital flag, zone, population and coordinates.
TipoDatiClimatici DatiClimaticiDaRiga(const RigaArchivio &riga);
// The monthly column of a kind of irradiation (1 direct "Irr_dir_", 2 diffuse "Irr_dif_", 3..7 S..N)
// or of "Te_", "Pres_", "Escursione_" and a month 1..12.
QString ColonnaIrradiazione(int tipo, int mese);
QString ColonnaMensile(const char *prefisso, int mese);

// The save's rules that reach beyond the row (after a blank name became "-" and the region the form
// the lists show): the GIS coordinates (`lat`, `lng`) when both are 0, from the geocoding service
// when its address and the user's key are set and it answers inside the card's ranges, else the
// card's degrees and minutes converted; the capital's pressures when none is above 0.
void RegoleSalvataggioDatiClimatici(ConnessioneSQL &connessione, RigaArchivio &riga);

// The filter dialog's answer: 0 region equals, 1 province equals, 2 the capitals, 3 the name contains
// (the text trimmed); nullopt for an empty region, province or name.
std::optional<Predicato> FiltroDatiClimatici(int opzione, const QString &testo);

// ---- The monthly grid: columns 1 "Te", 2..8 the irradiation kinds 1..7, 9 "Press." ----------------
// The row's column of a grid cell (month = row - 1).
QString ColonnaCellaMensile(int colonna, int mese);
// The prompt of a grid column for a month's name, the picture of the input box, whether a sign is
// accepted; what the answer must satisfy and the message of a refusal.
struct CellaMensile {
    QString richiesta;
    int immagine;
    bool negativi;
};
CellaMensile RichiestaCella(int colonna, const QString &mese);
// The value to store from the typed text, or the message of a refusal (empty when the number reader
// refused the text: it has already said so).
struct EsitoCella {
    std::optional<double> valore;
    QString messaggio;
};
EsitoCella ValoreCella(int colonna, const QString &testo);
