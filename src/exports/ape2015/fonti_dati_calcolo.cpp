// The table of sources of `datiCalcolo`: every leaf, in document order, with where its value comes
// from. Quantities in the units and codes of the complete schema's annotations.
#include "exports/ape2015/dati_calcolo.h"

#include "exports/valori_xml.h"
#include "model/progetto.h"

#include <QDate>

namespace {

using Valore = std::optional<QString>;

bool EmiliaRomagna(const ContestoDatiCalcolo &c) { return c.chiave == QLatin1String("emilia romagna"); }

const TipoDatiClimatici &Clima(const ContestoDatiCalcolo &c) { return c.progetto.DatiClimatici; }

// The type of intervention of the schema's list (0 new building .. 5 energy upgrade, 6 none) from the
// project's scope of work.
QString TipologiaIntervento(int ambito)
{
    switch (ambito) {
    case 0: return QStringLiteral("0");
    case 3: return QStringLiteral("1");
    case 4: return QStringLiteral("2");
    case 5: return QStringLiteral("3");
    case 6: return QStringLiteral("4");
    case 7:
    case 9:
    case 10:
    case 11: return QStringLiteral("5");
    default: return QStringLiteral("6");
    }
}

// The irradiation of a month on the schema's exposure, from the site's kinds (1 and 2 horizontal).
float Irradiazione(const ContestoDatiCalcolo &c, int mese, int tipo)
{
    const auto &r = Clima(c).irraggiamenti[std::size_t(mese)];
    return tipo == 0 ? r[1] + r[2] : r[std::size_t(tipo)];
}

template <int Tipo>
Valore IrradiazioneMese(const ContestoDatiCalcolo &c, int mese)
{
    return TestoNumeroXML(Irradiazione(c, mese, Tipo));
}

constexpr FonteDatoCalcolo Fonti[] = {
    {"info/copyright", "format code", 1,
     [](const ContestoDatiCalcolo &, int) -> Valore {
         return QStringLiteral("FORMATO XML APE2015 STANDARD NAZIONALE - COMPLETO");
     }},
    {"info/versione", "format code: 3.00 for emilia romagna, else 5.00", 1,
     [](const ContestoDatiCalcolo &c, int) -> Valore {
         return EmiliaRomagna(c) ? QStringLiteral("3.00") : QStringLiteral("5.00");
     }},
    {"info/dataVersione", "format code: 2016-01-27 for emilia romagna, else 2016-12-19", 1,
     [](const ContestoDatiCalcolo &c, int) -> Valore {
         return EmiliaRomagna(c) ? QStringLiteral("2016-01-27") : QStringLiteral("2016-12-19");
     }},
    {"datiGenerali/tipologiaIntervento", "ambito2015 by the schema's list", 1,
     [](const ContestoDatiCalcolo &c, int) -> Valore { return TipologiaIntervento(c.progetto.ambito2015); }},
    {"datiGenerali/proceduraCalcolo", "format code 0 (design or standard rating)", 1,
     [](const ContestoDatiCalcolo &, int) -> Valore { return QStringLiteral("0"); }},
    {"datiGenerali/metodoCalcolo", "format code 0 (design method)", 1,
     [](const ContestoDatiCalcolo &, int) -> Valore { return QStringLiteral("0"); }},
    {"datiGenerali/superficiCalcolo", "format code 0 (net surfaces)", 1,
     [](const ContestoDatiCalcolo &, int) -> Valore { return QStringLiteral("0"); }},
    {"datiGenerali/codiceISTAT", "DatiClimatici.Istat, trimmed", 1,
     [](const ContestoDatiCalcolo &c, int) -> Valore { return Clima(c).Istat.trimmed(); }},
    {"datiGenerali/regione", "DatiClimatici.regione", 1,
     [](const ContestoDatiCalcolo &c, int) -> Valore { return Clima(c).regione; }},
    {"datiGenerali/comune", "DatiClimatici.comune, upper case", 1,
     [](const ContestoDatiCalcolo &c, int) -> Valore { return Clima(c).comune.toUpper(); }},
    {"datiGenerali/indirizzo", "immobile_indirizzo, trimmed", 1,
     [](const ContestoDatiCalcolo &c, int) -> Valore { return c.progetto.immobile_indirizzo.trimmed(); }},
    {"datiGenerali/civico", "immobile_civico, trimmed", 1,
     [](const ContestoDatiCalcolo &c, int) -> Valore { return c.progetto.immobile_civico.trimmed(); }},
    {"datiGenerali/nPianiComplessivi", "numero_piani; left out when 0", 1,
     [](const ContestoDatiCalcolo &c, int) -> Valore {
         const int n = c.progetto.numero_piani;
         return n > 0 && n <= 255 ? Valore(QString::number(n)) : std::nullopt;
     }},
    // nPianiFTRisc and annoUltimaRistrutturazione: the project holds neither, so both are left out.
    {"datiGenerali/dataTitoloAbilitativo", "DataRichiestaTitolo (dd/MM/yyyy) as yyyy-MM-dd; left out when none", 1,
     [](const ContestoDatiCalcolo &c, int) -> Valore {
         const QDate d = QDate::fromString(c.progetto.DataRichiestaTitolo.trimmed(), QStringLiteral("dd/MM/yyyy"));
         return d.isValid() ? Valore(TestoDataXML(d)) : std::nullopt;
     }},
    {"datiGenerali/gradiGiorno", "DatiClimatici.gradi_giorno", 1,
     [](const ContestoDatiCalcolo &c, int) -> Valore { return TestoNumeroXML(Clima(c).gradi_giorno); }},
    {"datiGenerali/zonaClimatica", "DatiClimatici.zona_climatica, trimmed", 1,
     [](const ContestoDatiCalcolo &c, int) -> Valore { return Clima(c).zona_climatica.trimmed(); }},
    {"datiGenerali/latitudineGIS", "latitudine_effettiva, 4 decimals", 1,
     [](const ContestoDatiCalcolo &c, int) -> Valore { return FormattaNumeroXML(c.progetto.latitudine_effettiva, 4); }},
    {"datiGenerali/longitudineGIS", "longitudine_effettiva, 4 decimals", 1,
     [](const ContestoDatiCalcolo &c, int) -> Valore { return FormattaNumeroXML(c.progetto.longitudine_effettiva, 4); }},
    {"datiGenerali/altitudine", "DatiClimatici.altezza_slm", 1,
     [](const ContestoDatiCalcolo &c, int) -> Valore { return TestoNumeroXML(Clima(c).altezza_slm); }},
    {"datiGenerali/temperatureMedieMensili/valore", "DatiClimatici.temperature_esterne[month]", 12,
     [](const ContestoDatiCalcolo &c, int m) -> Valore {
         return TestoNumeroXML(Clima(c).temperature_esterne[std::size_t(m)]);
     }},
    // The site holds one external humidity, not a monthly series.
    {"datiGenerali/UmiditaRelativaMensile/valore", "DatiClimatici.UmRelEst, every month", 12,
     [](const ContestoDatiCalcolo &c, int) -> Valore { return TestoNumeroXML(Clima(c).UmRelEst); }},
    {"datiGenerali/Irradiazioni/nord/valore", "irraggiamenti[month][7]", 12, IrradiazioneMese<7>},
    {"datiGenerali/Irradiazioni/nordEst/valore", "irraggiamenti[month][6]", 12, IrradiazioneMese<6>},
    {"datiGenerali/Irradiazioni/Est/valore", "irraggiamenti[month][5]", 12, IrradiazioneMese<5>},
    {"datiGenerali/Irradiazioni/SudEst/valore", "irraggiamenti[month][4]", 12, IrradiazioneMese<4>},
    {"datiGenerali/Irradiazioni/SudOvest/valore", "irraggiamenti[month][4]", 12, IrradiazioneMese<4>},
    {"datiGenerali/Irradiazioni/Ovest/valore", "irraggiamenti[month][5]", 12, IrradiazioneMese<5>},
    {"datiGenerali/Irradiazioni/NordOvest/valore", "irraggiamenti[month][6]", 12, IrradiazioneMese<6>},
    {"datiGenerali/Irradiazioni/orizzontale/valore", "irraggiamenti[month][1] + irraggiamenti[month][2]", 12,
     IrradiazioneMese<0>},
    {"datiGenerali/Irradiazioni/Sud/valore", "irraggiamenti[month][3]", 12, IrradiazioneMese<3>},
};

} // namespace

std::span<const FonteDatoCalcolo> FontiDatiCalcolo() { return Fonti; }
