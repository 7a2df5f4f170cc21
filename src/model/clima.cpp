/*
 * Moves climate data between archive rows and the program's climate records, and derives seasons,
 * coordinates and distances from them. A row reaches a record through RiempiDaRiga, which copies
 * the columns that hold a value and collects the names of the missing data for a status message.
 * The lookups by town name and by saved ISTAT code both go through the one installed archive
 * pointer, so an archive must be installed before they can find anything. Absence is judged in two
 * ways: by null columns while a row is read, and by zeros once the data sit in a record.
 */
#include "model/clima.h"
#include "model/campi.h"

#include "model/dati_climatici.h"
#include "model/calcoli.h"
#include "model/dati_progetto.h"
#include "model/immagini.h"
#include "model/input.h"
#include "model/progetto.h"
#include "platform/valori.h"
#include "model/valori_predefiniti.h"

#include <QSettings>

#include <cmath>

// The digits after the point are minutes, not decimals: 45.30 means 45° 30', and 0.30 / 60 * 100
// gives 0.5, hence 45.5.
float LatitudineDecimale(float gradiPrimi)
{
    const double gradi = std::floor(double(gradiPrimi));
    return float(gradi + (double(gradiPrimi) - gradi) / 60.0 * 100.0);
}

StagioneConvenzionale StagioneConvenzionaleZona(int zona)
{
    // Each entry holds start month, start day, end month, end day and length in days, both ends
    // counted and February taken as 28 days. Zone 1 runs from 1 December to 15 March: 31 + 31 + 28
    // + 15 = 105. Entry 0 only pads the table so that the zone number is the index.
    static const StagioneConvenzionale stagioni[7] = {
        {},
        {12, 1, 3, 15, 105},
        {12, 1, 3, 31, 121},
        {11, 15, 3, 31, 137},
        {11, 1, 4, 15, 166},
        {10, 15, 4, 15, 183},
        // DPR 412/93 art. 9 c. 2 f): "Zona F: nessuna limitazione"; UNI/TS 11300-1:2014 § 10 bounds the
        // computed season by that table, so in zone F the balance alone decides, all year round.
        {1, 1, 12, 31, 365},
    };
    return zona >= 1 && zona <= 6 ? stagioni[zona] : StagioneConvenzionale{};
}

namespace {

// Null until an archive is installed. Nothing here deletes it, so whoever installs the archive
// keeps it alive for as long as it stays installed.
ArchivioDatiClimatici *archivioInstallato = nullptr;

// Zero-based, whereas the monthly arrays of the record use 1..12; hence the m - 1 wherever a
// column name is built.
const char *const Mesi[12] = {"gen", "feb", "mar", "apr", "mag", "giu", "lug", "ago", "set", "ott", "nov", "dic"};

// Irradiation kinds 3..7 by the prefix of their columns.
const char *const PrefissiIrraggiamento[5] = {"Irr_S_", "Irr_SO-SE_", "Irr_E-O_", "Irr_NO-NE_", "Irr_N_"};

// The value of a column, matched without regard to case; a null QVariant for NULL or missing.
QVariant Colonna(const RigaArchivio &riga, const QString &nome)
{
    // The exact spelling is tried first to spare the scan of the whole row. The scan is needed
    // because spellings differ: RigaArchivioDaDatiClimatici writes "regione" while RiempiDaRiga
    // asks for "Regione".
    const auto esatta = riga.constFind(nome);
    if (esatta != riga.constEnd())
        return esatta.value();
    for (auto it = riga.constBegin(); it != riga.constEnd(); ++it)
        if (it.key().compare(nome, Qt::CaseInsensitive) == 0)
            return it.value();
    return QVariant();
}

bool Presente(const QVariant &v) { return v.isValid() && !v.isNull(); }

// Numbers come as numbers or, from some drivers, as text with a point.
float Numero(const QVariant &v)
{
    if (v.typeId() == QMetaType::QString)
        return NumeroInizialeSingle(v.toString());
    return v.toFloat();
}

// A missing or null column leaves `campo` as it was, whereas a stored 0 overwrites it. Callers
// that want no leftovers must therefore pass a blank record.
void NumeroSe(float &campo, const RigaArchivio &riga, const QString &colonna)
{
    const QVariant v = Colonna(riga, colonna);
    if (Presente(v))
        campo = Numero(v);
}

// Fills a blank record from an archive row; the names of the missing identity data are collected.
// The georeferencing lat and lng are not part of this fill.
void RiempiDaRiga(TipoDatiClimatici &r, const RigaArchivio &riga, QStringList &mancanti)
{
    NumeroSe(r.UmRelEst, riga, QStringLiteral("UmRelEst"));
    const QVariant comune = Colonna(riga, QStringLiteral("Comune"));
    if (Presente(comune))
        r.comune = comune.toString();
    const QVariant provincia = Colonna(riga, QStringLiteral("Provincia"));
    // Padded or cut to two characters, so later uses of the province as a search key trim it
    // first. An empty but non-null text counts as present here, unlike the climatic zone below.
    if (Presente(provincia))
        r.provincia = TestoLunghezzaFissa(provincia.toString(), 2);
    else
        mancanti << QStringLiteral("provincia");
    NumeroSe(r.latitudine, riga, QStringLiteral("Latitudine"));
    NumeroSe(r.longitudine, riga, QStringLiteral("Longitudine"));
    NumeroSe(r.altezza_slm, riga, QStringLiteral("Altitudine"));
    NumeroSe(r.periodo_riscaldamento, riga, QStringLiteral("PeriodoRiscaldamento"));
    NumeroSe(r.gradi_giorno, riga, QStringLiteral("GradiGiorno"));
    NumeroSe(r.velocita_del_vento, riga, QStringLiteral("VelocitaVento"));
    NumeroSe(r.temprif, riga, QStringLiteral("TemperaturaEsterna"));
    const QVariant zona = Colonna(riga, QStringLiteral("ZonaClimatica"));
    if (Presente(zona) && !zona.toString().trimmed().isEmpty())
        r.zona_climatica = TestoLunghezzaFissa(zona.toString(), 1);
    else
        mancanti << QStringLiteral("zona climatica");
    const QVariant vento = Colonna(riga, QStringLiteral("ZonaVento"));
    if (Presente(vento)) {
        // The wind zone may be stored as a number or as text; both end up as a single character.
        const QString t = vento.typeId() == QMetaType::QString ? vento.toString() : TestoNumero(vento.toDouble());
        r.zona_ventosa = TestoLunghezzaFissa(t.trimmed(), 1);
    } else {
        // The record gets a usable zone even without data, but the gap is still reported so that
        // the user can correct it.
        r.zona_ventosa = QStringLiteral("1");
        mancanti << QStringLiteral("zona di vento");
    }
    const QVariant regione = Colonna(riga, QStringLiteral("Regione"));
    if (Presente(regione))
        r.regione = regione.toString();
    else
        mancanti << QStringLiteral("regione");
    const QVariant immagine = Colonna(riga, QStringLiteral("immagine"));
    if (Presente(immagine))
        r.immagine = CaricaImmagineDaCampo(immagine);
    // The pairs hold pointers to the members, so the assignment reaches `r` although the list
    // itself holds copies. Missing codes are not reported.
    for (const auto &[campo, colonna] : {std::pair{&r.Istat, "Istat"}, std::pair{&r.CAP, "CAP"},
                                         std::pair{&r.CodiceCatasto, "CodiceCatasto"}}) {
        const QVariant v = Colonna(riga, QLatin1String(colonna));
        if (Presente(v))
            *campo = v.toString();
    }

    // The second index of `irraggiamenti` is the kind: 1 direct, 2 diffuse, 3..7 the five oriented
    // series filled by the next loop.
    for (int m = 1; m <= 12; ++m) {
        const QString mmm = QLatin1String(Mesi[m - 1]);
        NumeroSe(r.temperature_esterne[m], riga, QStringLiteral("Te_") + mmm);
        NumeroSe(r.irraggiamenti[m][2], riga, QStringLiteral("Irr_dif_") + mmm);
        NumeroSe(r.irraggiamenti[m][1], riga, QStringLiteral("Irr_dir_") + mmm);
        NumeroSe(r.escursioni[m], riga, QStringLiteral("Escursione_") + mmm);
        NumeroSe(r.pressioni[m], riga, QStringLiteral("Pres_") + mmm);
    }
    // k + 2 maps the prefixes onto kinds 3..7: k = 2 reads "Irr_SO-SE_" and fills kind 4.
    for (int k = 1; k <= 5; ++k)
        for (int m = 1; m <= 12; ++m)
            NumeroSe(r.irraggiamenti[m][k + 2], riga, QLatin1String(PrefissiIrraggiamento[k - 1]) + QLatin1String(Mesi[m - 1]));

    // A row without a whole monthly series (the stock rows have none) leaves the user to enter them.
    auto serie = [&](std::initializer_list<const char *> prefissi) {
        // One value in one month under one of the prefixes is enough for the series to count as
        // present; a partly filled series is not reported.
        for (const char *p : prefissi)
            for (const char *m : Mesi)
                if (Presente(Colonna(riga, QLatin1String(p) + QLatin1String(m))))
                    return true;
        return false;
    };
    if (!serie({"Te_"}))
        mancanti << QStringLiteral("temperature mensili");
    if (!serie({"Pres_"}))
        mancanti << QStringLiteral("pressioni di vapore mensili");
    // The seven kinds count as a single series, so a row with only the "Irr_S_" columns passes.
    if (!serie({"Irr_dif_", "Irr_dir_", "Irr_S_", "Irr_SO-SE_", "Irr_E-O_", "Irr_NO-NE_", "Irr_N_"}))
        mancanti << QStringLiteral("irraggiamenti mensili");
}

void SegnalaMancanti(const TipoDatiClimatici &r, const QStringList &mancanti)
{
    if (mancanti.isEmpty())
        return;
    MostraMessaggioStato(QStringLiteral("Attenzione! Nei dati climatici di %1 mancano: %2")
                             .arg(r.comune.trimmed(), mancanti.join(QStringLiteral(", "))));
}

} // namespace

// For callers that do not report gaps: the list of missing data is dropped. As in the overload
// below, columns without a value leave the given record's fields as they are.
void RiempiDatiClimaticiDaRiga(TipoDatiClimatici &record, const RigaArchivio &riga)
{
    QStringList mancanti;
    RiempiDaRiga(record, riga, mancanti);
}

void RiempiDatiClimaticiDaRiga(TipoDatiClimatici &record, const RigaArchivio &riga, QStringList &mancanti)
{
    RiempiDaRiga(record, riga, mancanti);
}

void SegnalaDatiClimaticiMancanti(const TipoDatiClimatici &record, const QStringList &mancanti)
{
    SegnalaMancanti(record, mancanti);
}

// Works on the record alone, wherever its data came from, so it also catches series stored as
// zeros, which count as present while a row is read.
QStringList DatiClimaticiAssenti(const TipoDatiClimatici &r)
{
    // A series is absent only when all twelve months are exactly 0; a single 0 °C month among
    // others is valid data.
    auto vuota = [](auto &&valore) {
        for (int m = 1; m <= 12; ++m)
            if (valore(m) != 0)
                return false;
        return true;
    };
    QStringList assenti;
    if (vuota([&](int m) { return r.temperature_esterne[m]; }))
        assenti << QStringLiteral("le temperature medie mensili");
    // Stays true only if kinds 1..7 are all empty; the loop stops at the first kind that holds a
    // value.
    bool irraggiamenti = true;
    for (int k = 1; k <= 7 && irraggiamenti; ++k)
        irraggiamenti = vuota([&](int m) { return r.irraggiamenti[m][k]; });
    if (irraggiamenti)
        assenti << QStringLiteral("gli irraggiamenti mensili");
    if (vuota([&](int m) { return r.pressioni[m]; }))
        assenti << QStringLiteral("le pressioni parziali del vapore mensili");
    // Italy lies far from both zero lines: either at 0 is a site never placed.
    if (r.latitudine == 0 || r.longitudine == 0)
        assenti << QStringLiteral("le coordinate (latitudine e longitudine)");
    return assenti;
}

QString AvvisoDatiClimaticiAssenti(const TipoDatiClimatici &r)
{
    const QStringList assenti = DatiClimaticiAssenti(r);
    if (assenti.isEmpty())
        return {};
    const QString comune = r.comune.trimmed().isEmpty() ? QStringLiteral("della località") : QStringLiteral("di ") + r.comune.trimmed();
    QString elenco = assenti.first();
    // Commas separate the entries except before the last, which takes " e ": three entries give
    // "a, b e c".
    for (qsizetype i = 1; i < assenti.size(); ++i)
        elenco += (i + 1 == assenti.size() ? QStringLiteral(" e ") : QStringLiteral(", ")) + assenti[i];
    // The two-argument arg() replaces both markers in one pass, so a percent sequence inside the
    // town's name is not taken for a marker.
    return QStringLiteral("Nei dati climatici %1 mancano %2: senza di essi il fabbisogno energetico non può essere "
                          "calcolato.\r\n\r\nInserirli nell'archivio dei dati climatici (menu Archivi > Dati climatici, "
                          "scheda del comune) oppure importarli da un file di scambio con Modifica > Archivio > "
                          "\"Importa dati da file...\" di quella finestra; poi riprendere il comune nel progetto con "
                          "\"Ricerca dati climatici nell'archivio...\".")
        .arg(comune, elenco);
}

// The counterpart of RiempiDaRiga, with the same column names and month and kind indices; a column
// renamed in one must be renamed in the other. Numbers are written even when 0, so they read back
// as present. ID, Istat, CAP, lat and lng are not put in the row.
RigaArchivio RigaArchivioDaDatiClimatici(const TipoDatiClimatici &r)
{
    RigaArchivio riga;
    auto testo = [&](const char *colonna, const QString &valore) { riga.insert(QLatin1String(colonna), valore); };
    auto numero = [&](const QString &colonna, float valore) { riga.insert(colonna, double(valore)); };
    testo("Comune", r.comune);
    testo("Provincia", r.provincia);
    testo("regione", r.regione);
    riga.insert(QStringLiteral("Capoluogo"), r.Capoluogo != 0);
    testo("CodiceCatasto", r.CodiceCatasto);
    testo("ZonaClimatica", r.zona_climatica);
    const QString vento = r.zona_ventosa.trimmed();
    // A blank wind zone is stored as null rather than 0, so reading the row back gives the default
    // "1" and reports the gap.
    riga.insert(QStringLiteral("ZonaVento"), vento.isEmpty() ? QVariant() : QVariant(NumeroIniziale(vento)));
    numero(QStringLiteral("PeriodoRiscaldamento"), r.periodo_riscaldamento);
    numero(QStringLiteral("GradiGiorno"), r.gradi_giorno);
    numero(QStringLiteral("TemperaturaEsterna"), r.temprif);
    numero(QStringLiteral("UmRelEst"), r.UmRelEst);
    numero(QStringLiteral("VelocitaVento"), r.velocita_del_vento);
    numero(QStringLiteral("Latitudine"), r.latitudine);
    numero(QStringLiteral("Longitudine"), r.longitudine);
    numero(QStringLiteral("TemperaturaMassimaEstiva"), r.temperatura_max_estiva);
    numero(QStringLiteral("AmpiezzaMassimaEstiva"), r.ampiezza_max_estiva);
    numero(QStringLiteral("Altitudine"), r.altezza_slm);
    for (int m = 1; m <= 12; ++m) {
        const QString mmm = QLatin1String(Mesi[m - 1]);
        numero(QStringLiteral("Te_") + mmm, r.temperature_esterne[m]);
        numero(QStringLiteral("Pres_") + mmm, r.pressioni[m]);
        numero(QStringLiteral("Irr_dir_") + mmm, r.irraggiamenti[m][1]);
        numero(QStringLiteral("Irr_dif_") + mmm, r.irraggiamenti[m][2]);
        for (int k = 1; k <= 5; ++k)
            numero(QLatin1String(PrefissiIrraggiamento[k - 1]) + mmm, r.irraggiamenti[m][k + 2]);
    }
    QVariant immagine;
    // The column is added only when the picture could be stored; otherwise the row has no
    // "immagine" entry at all.
    if (SalvaImmagineInCampo(&r.immagine, immagine))
        riga.insert(QStringLiteral("immagine"), immagine);
    return riga;
}

ArchivioDatiClimatici *archivioDatiClimatici() { return archivioInstallato; }

// Passing null uninstalls the archive; both lookups below test for that.
void InstallaArchivioDatiClimatici(ArchivioDatiClimatici *archivio) { archivioInstallato = archivio; }

// Replaces the record only on success: with no archive, no answer or no matching row, it shows a
// message, returns false and leaves the record untouched.
bool LeggiDatiClimaticiComune(TipoDatiClimatici &record, const QString &nome)
{
    const QString comune = nome.trimmed();
    std::optional<std::vector<RigaArchivio>> righe;
    if (archivioInstallato)
        righe = archivioInstallato->RigheComune(comune);
    if (!righe || righe->empty()) {
        MostraMessaggioStato(QStringLiteral("Attenzione! Comune non trovato nell'archivio dei dati climatici: ") + comune);
        return false;
    }
    // The row fills a fresh record because absent columns leave fields alone; filling `record`
    // directly would keep the previous town's values in the gaps.
    TipoDatiClimatici nuovo;
    QStringList mancanti;
    // When several rows share the name, the first one is used.
    RiempiDaRiga(nuovo, righe->front(), mancanti);
    // What the row does not fill is the record's own and stays.
    nuovo.ID = record.ID;
    nuovo.direzione_del_vento = record.direzione_del_vento;
    nuovo.ProvinciaRiferimento1 = record.ProvinciaRiferimento1;
    nuovo.ProvinciaRiferimento2 = record.ProvinciaRiferimento2;
    nuovo.ZonaGeografica = record.ZonaGeografica;
    nuovo.Popolazione = record.Popolazione;
    nuovo.Capoluogo = record.Capoluogo;
    nuovo.immagineRegione = record.immagineRegione;
    nuovo.immagineProvincia = record.immagineProvincia;
    nuovo.mappa = record.mappa;
    nuovo.lat = record.lat;
    nuovo.lng = record.lng;
    nuovo.temperatura_max_estiva = record.temperatura_max_estiva;
    nuovo.ampiezza_max_estiva = record.ampiezza_max_estiva;
    nuovo.irradianza_estiva = record.irradianza_estiva;
    // A new member of TipoDatiClimatici that the row does not supply must join the copies above,
    // or this assignment resets it at every lookup.
    record = std::move(nuovo);
    SegnalaMancanti(record, mancanti);
    return true;
}

void ImpostaDatiClimaticiPredefiniti()
{
    // Reset first, so each early return below leaves blank defaults instead of those of an earlier
    // call.
    DatiClimaticiPredefiniti = TipoDatiClimatici{};
    const QString istat = QSettings().value(QStringLiteral("LastProject/ISTAT"), QString()).toString();
    if (istat.isEmpty() || !archivioInstallato)
        return;
    const std::optional<std::vector<RigaArchivio>> righe = archivioInstallato->RigheIstat(istat);
    // The code must identify exactly one row; with duplicates the defaults stay blank, while the
    // lookup by name takes the first match.
    if (!righe || righe->size() != 1)
        return;

    TipoDatiClimatici r;
    QStringList mancanti;
    RiempiDaRiga(r, righe->front(), mancanti);
    // Read here because RiempiDaRiga leaves the decimal coordinates out.
    NumeroSe(r.lat, righe->front(), QStringLiteral("lat"));
    NumeroSe(r.lng, righe->front(), QStringLiteral("lng"));
    // The archive row does not hold these; they keep the blank record's values.
    r.direzione_del_vento = DatiClimaticiPredefiniti.direzione_del_vento;
    r.temperatura_max_estiva = 0;
    r.ampiezza_max_estiva = 0;

    if (!r.regione.trimmed().isEmpty())
        r.immagineRegione = CaricaImmagineDaCampo(archivioInstallato->ImmagineRegione(r.regione.trimmed()));
    if (!r.provincia.trimmed().isEmpty())
        r.immagineProvincia = CaricaImmagineDaCampo(archivioInstallato->ImmagineProvincia(r.provincia.trimmed()));
    DatiClimaticiPredefiniti = std::move(r);
    // Must use the global record, since `r` has just been moved from.
    SegnalaMancanti(DatiClimaticiPredefiniti, mancanti);

    CoordinateEffettiveDaClima(DatiProgetto);
}

void CoordinateEffettiveDaClima(TipoDatiProgetto &d)
{
    const TipoDatiClimatici &c = d.DatiClimatici;
    // A card without decimal coordinates still has its latitude and longitude in degrees and minutes.
    const bool decimali = c.lat != 0 || c.lng != 0;
    // Both coordinates come from the same source: one nonzero decimal value selects the decimal
    // pair. With both at 0, a latitude of 41.54 in degrees and minutes becomes 41.9.
    d.latitudine_effettiva = decimali ? c.lat : LatitudineDecimale(c.latitudine);
    d.longitudine_effettiva = decimali ? c.lng : LatitudineDecimale(c.longitudine);
}

// Saves the code under the key ImpostaDatiClimaticiPredefiniti reads; saving an empty one makes
// that routine stop at blank defaults.
void SalvaUltimoComune()
{
    QSettings().setValue(QStringLiteral("LastProject/ISTAT"), DatiProgetto.DatiClimatici.Istat);
}

double ArcoCoseno(const double &x)
{
    if (x == 1)
        return 0;
    // Rounding can carry a cosine slightly beyond ±1, which would put a negative number under the
    // square root and give NaN.
    const double c = std::clamp(x, -1.0, 1.0);
    if (c == 1)
        return 0;
    // Arc cosine through the arc tangent, with 2 * atan(1) as π/2: c = 0.5 gives -0.5236 + 1.5708
    // = 1.0472, that is 60°.
    return std::atan(-c / std::sqrt(1 - c * c)) + 2 * std::atan(1.0);
}

double CalcolaDistanzaGeografica(const float &lat1, const float &lon1, const float &lat2, const float &lon2)
{
    // The angle is rounded to single precision before the sines and cosines are taken in double;
    // dropping the cast could change the last digits of the distances.
    const auto radianti = [](float gradi) { return double(static_cast<float>(PiGreco * gradi / 180)); };
    const double f1 = radianti(lat1), l1 = radianti(lon1), f2 = radianti(lat2), l2 = radianti(lon2);
    // Spherical law of cosines: x is the cosine of the angle between the two points seen from the
    // sphere's centre. Coinciding points give about 1, possibly just above, which ArcoCoseno
    // absorbs.
    const double x = std::sin(f1) * std::sin(f2) + std::cos(f1) * std::cos(f2) * std::cos(std::fabs(l1 - l2));
    // Angle in radians times the sphere's radius, so the distance is in the radius's unit: one
    // degree along a meridian gives about 0.0174533 * 6372.8 = 111.2.
    return ArcoCoseno(x) * 6372.795477598;
}
