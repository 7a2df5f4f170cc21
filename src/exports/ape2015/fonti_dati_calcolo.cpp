// The table of sources of `datiCalcolo`: every leaf, in document order, with where its value comes
// from. Quantities in the units and codes of the complete schema's annotations.
#include "exports/ape2015/fonti_comuni.h"

#include "exports/valori_xml.h"
#include "model/progetto.h"

#include <QDate>

namespace {

using namespace fonti_calcolo;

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
Valore IrradiazioneMese(const C &c, const I &i)
{
    return TestoNumeroXML(Irradiazione(c, i.mese, Tipo));
}

constexpr FonteDatoCalcolo Fonti[] = {
    {"info/copyright", "format code",
     [](const C &, const I &) -> Valore {
         return QStringLiteral("FORMATO XML APE2015 STANDARD NAZIONALE - COMPLETO");
     }},
    {"info/versione", "format code: 3.00 for emilia romagna, else 5.00",
     [](const C &c, const I &) -> Valore {
         return EmiliaRomagna(c) ? QStringLiteral("3.00") : QStringLiteral("5.00");
     }},
    {"info/dataVersione", "format code: 2016-01-27 for emilia romagna, else 2016-12-19",
     [](const C &c, const I &) -> Valore {
         return EmiliaRomagna(c) ? QStringLiteral("2016-01-27") : QStringLiteral("2016-12-19");
     }},
    {"datiGenerali/tipologiaIntervento", "ambito2015 by the schema's list",
     [](const C &c, const I &) -> Valore { return TipologiaIntervento(c.progetto.ambito2015); }},
    {"datiGenerali/proceduraCalcolo", "format code 0 (design or standard rating)",
     [](const C &, const I &) -> Valore { return QStringLiteral("0"); }},
    {"datiGenerali/metodoCalcolo", "format code 0 (design method)",
     [](const C &, const I &) -> Valore { return QStringLiteral("0"); }},
    {"datiGenerali/superficiCalcolo", "format code 0 (net surfaces)",
     [](const C &, const I &) -> Valore { return QStringLiteral("0"); }},
    {"datiGenerali/codiceISTAT", "DatiClimatici.Istat, trimmed",
     [](const C &c, const I &) -> Valore { return Clima(c).Istat.trimmed(); }},
    {"datiGenerali/regione", "DatiClimatici.regione",
     [](const C &c, const I &) -> Valore { return Clima(c).regione; }},
    {"datiGenerali/comune", "DatiClimatici.comune, upper case",
     [](const C &c, const I &) -> Valore { return Clima(c).comune.toUpper(); }},
    {"datiGenerali/indirizzo", "immobile_indirizzo, trimmed",
     [](const C &c, const I &) -> Valore { return c.progetto.immobile_indirizzo.trimmed(); }},
    {"datiGenerali/civico", "immobile_civico, trimmed",
     [](const C &c, const I &) -> Valore { return c.progetto.immobile_civico.trimmed(); }},
    {"datiGenerali/nPianiComplessivi", "numero_piani; left out when 0",
     [](const C &c, const I &) -> Valore {
         const int n = c.progetto.numero_piani;
         return n > 0 && n <= 255 ? Valore(QString::number(n)) : std::nullopt;
     }},
    // nPianiFTRisc and annoUltimaRistrutturazione: the project holds neither, so both are left out.
    {"datiGenerali/dataTitoloAbilitativo", "DataRichiestaTitolo (dd/MM/yyyy) as yyyy-MM-dd; left out when none",
     [](const C &c, const I &) -> Valore {
         const QDate d = QDate::fromString(c.progetto.DataRichiestaTitolo.trimmed(), QStringLiteral("dd/MM/yyyy"));
         return d.isValid() ? Valore(TestoDataXML(d)) : std::nullopt;
     }},
    {"datiGenerali/gradiGiorno", "DatiClimatici.gradi_giorno",
     [](const C &c, const I &) -> Valore { return TestoNumeroXML(Clima(c).gradi_giorno); }},
    {"datiGenerali/zonaClimatica", "DatiClimatici.zona_climatica, trimmed",
     [](const C &c, const I &) -> Valore { return Clima(c).zona_climatica.trimmed(); }},
    {"datiGenerali/latitudineGIS", "latitudine_effettiva, 4 decimals",
     [](const C &c, const I &) -> Valore { return FormattaNumeroXML(c.progetto.latitudine_effettiva, 4); }},
    {"datiGenerali/longitudineGIS", "longitudine_effettiva, 4 decimals",
     [](const C &c, const I &) -> Valore { return FormattaNumeroXML(c.progetto.longitudine_effettiva, 4); }},
    {"datiGenerali/altitudine", "DatiClimatici.altezza_slm",
     [](const C &c, const I &) -> Valore { return TestoNumeroXML(Clima(c).altezza_slm); }},
    {"datiGenerali/temperatureMedieMensili/valore[mese]", "DatiClimatici.temperature_esterne[month]",
     [](const C &c, const I &i) -> Valore {
         return TestoNumeroXML(Clima(c).temperature_esterne[std::size_t(i.mese)]);
     }},
    // The site holds one external humidity, not a monthly series.
    {"datiGenerali/UmiditaRelativaMensile/valore[mese]", "DatiClimatici.UmRelEst, every month",
     [](const C &c, const I &) -> Valore { return TestoNumeroXML(Clima(c).UmRelEst); }},
    {"datiGenerali/Irradiazioni/nord/valore[mese]", "irraggiamenti[month][7]", IrradiazioneMese<7>},
    {"datiGenerali/Irradiazioni/nordEst/valore[mese]", "irraggiamenti[month][6]", IrradiazioneMese<6>},
    {"datiGenerali/Irradiazioni/Est/valore[mese]", "irraggiamenti[month][5]", IrradiazioneMese<5>},
    {"datiGenerali/Irradiazioni/SudEst/valore[mese]", "irraggiamenti[month][4]", IrradiazioneMese<4>},
    {"datiGenerali/Irradiazioni/SudOvest/valore[mese]", "irraggiamenti[month][4]", IrradiazioneMese<4>},
    {"datiGenerali/Irradiazioni/Ovest/valore[mese]", "irraggiamenti[month][5]", IrradiazioneMese<5>},
    {"datiGenerali/Irradiazioni/NordOvest/valore[mese]", "irraggiamenti[month][6]", IrradiazioneMese<6>},
    {"datiGenerali/Irradiazioni/orizzontale/valore[mese]", "irraggiamenti[month][1] + irraggiamenti[month][2]",
     IrradiazioneMese<0>},
    {"datiGenerali/Irradiazioni/Sud/valore[mese]", "irraggiamenti[month][3]", IrradiazioneMese<3>},
};

} // namespace

std::span<const FonteDatoCalcolo> FontiDatiGeneraliCalcolo() { return Fonti; }
