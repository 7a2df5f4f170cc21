#include "archive_db/dati_iniziali.h"

const std::vector<RegioneIniziale> &RegioniIniziali()
{
    static const std::vector<RegioneIniziale> r = {
        {"Abruzzo"}, {"Aosta"}, {"Basilicata"}, {"Calabria"}, {"Campania"},
        {"Emilia Romagna"}, {"Friuli Venezia Giulia"}, {"Lazio"}, {"Liguria"}, {"Lombardia"},
        {"Marche"}, {"Molise"}, {"Piemonte"}, {"Puglia"}, {"Sardegna"},
        {"Sicilia"}, {"Toscana"}, {"Trentino Alto Adige"}, {"Umbria"}, {"Veneto"},
    };
    return r;
}

const std::vector<ProvinciaIniziale> &ProvinceIniziali()
{
    // Alphabetical by name with the apostrophe ignored, so LA SPEZIA comes before L'AQUILA.
    static const std::vector<ProvinciaIniziale> p = {
        {"AG", "AGRIGENTO"}, {"AL", "ALESSANDRIA"}, {"AN", "ANCONA"}, {"AO", "AOSTA"}, {"AR", "AREZZO"},
        {"AP", "ASCOLI PICENO"}, {"AT", "ASTI"}, {"AV", "AVELLINO"}, {"BA", "BARI"},
        {"BT", "BARLETTA-ANDRIA-TRANI"}, {"BL", "BELLUNO"}, {"BN", "BENEVENTO"}, {"BG", "BERGAMO"},
        {"BI", "BIELLA"}, {"BO", "BOLOGNA"}, {"BZ", "BOLZANO"}, {"BS", "BRESCIA"}, {"BR", "BRINDISI"},
        {"CA", "CAGLIARI"}, {"CL", "CALTANISSETTA"}, {"CB", "CAMPOBASSO"}, {"CI", "CARBONIA-IGLESIAS"},
        {"CE", "CASERTA"}, {"CT", "CATANIA"}, {"CZ", "CATANZARO"}, {"CH", "CHIETI"}, {"CO", "COMO"},
        {"CS", "COSENZA"}, {"CR", "CREMONA"}, {"KR", "CROTONE"}, {"CN", "CUNEO"}, {"EN", "ENNA"},
        {"FM", "FERMO"}, {"FE", "FERRARA"}, {"FI", "FIRENZE"}, {"FG", "FOGGIA"}, {"FC", "FORLÌ-CESENA"},
        {"FR", "FROSINONE"}, {"GE", "GENOVA"}, {"GO", "GORIZIA"}, {"GR", "GROSSETO"}, {"IM", "IMPERIA"},
        {"IS", "ISERNIA"}, {"SP", "LA SPEZIA"}, {"AQ", "L'AQUILA"}, {"LT", "LATINA"}, {"LE", "LECCE"},
        {"LC", "LECCO"}, {"LI", "LIVORNO"}, {"LO", "LODI"}, {"LU", "LUCCA"}, {"MC", "MACERATA"},
        {"MN", "MANTOVA"}, {"MS", "MASSA CARRARA"}, {"MT", "MATERA"}, {"VS", "MEDIO CAMPIDANO"},
        {"ME", "MESSINA"}, {"MI", "MILANO"}, {"MO", "MODENA"}, {"MB", "MONZA E DELLA BRIANZA"},
        {"NA", "NAPOLI"}, {"NO", "NOVARA"}, {"NU", "NUORO"}, {"OG", "OGLIASTRA"}, {"OT", "OLBIA-TEMPIO"},
        {"OR", "ORISTANO"}, {"PD", "PADOVA"}, {"PA", "PALERMO"}, {"PR", "PARMA"}, {"PV", "PAVIA"},
        {"PG", "PERUGIA"}, {"PU", "PESARO"}, {"PE", "PESCARA"}, {"PC", "PIACENZA"}, {"PI", "PISA"},
        {"PT", "PISTOIA"}, {"PN", "PORDENONE"}, {"PZ", "POTENZA"}, {"PO", "PRATO"}, {"RG", "RAGUSA"},
        {"RA", "RAVENNA"}, {"RC", "REGGIO CALABRIA"}, {"RE", "REGGIO EMILIA"}, {"RI", "RIETI"},
        {"RN", "RIMINI"}, {"RM", "ROMA"}, {"RO", "ROVIGO"}, {"SA", "SALERNO"}, {"SS", "SASSARI"},
        {"SV", "SAVONA"}, {"SI", "SIENA"}, {"SR", "SIRACUSA"}, {"SO", "SONDRIO"}, {"TA", "TARANTO"},
        {"TE", "TERAMO"}, {"TR", "TERNI"}, {"TO", "TORINO"}, {"TP", "TRAPANI"}, {"TN", "TRENTO"},
        {"TV", "TREVISO"}, {"TS", "TRIESTE"}, {"UD", "UDINE"}, {"VA", "VARESE"}, {"VE", "VENEZIA"},
        {"VB", "VERBANO-CUSIO-OSSOLA"}, {"VC", "VERCELLI"}, {"VR", "VERONA"}, {"VV", "VIBO VALENTIA"},
        {"VI", "VICENZA"}, {"VT", "VITERBO"},
    };
    return p;
}

const std::vector<Intercapedine> &Intercapedini()
{
    // Conductance: the reciprocal of the resistance UNI EN ISO 6946 gives for an unventilated air layer
    // between surfaces of high emissivity, to the hundredth; slightly ventilated layers have half the
    // resistance. The texts are kept exactly, double blanks included: layers copied from these rows
    // carry them and are matched by them.
    static const std::vector<Intercapedine> i = {
    {"Intercapedini non ventillate", "intercapedine (flusso termico orizzontale)  di 50 mm. UNI EN ISO 6946", 5.56},
    {"Intercapedini non ventillate", "intercapedine (flusso termico orizzontale) di 10 mm. - UNI EN ISO 6946", 6.67},
    {"Intercapedini non ventillate", "intercapedine (flusso termico orizzontale)  di 15 mm. - UNI EN ISO 6946", 5.88},
    {"Intercapedini non ventillate", "intercapedine (flusso termico orizzontale)  di 25 mm. - UNI EN ISO 6946", 5.56},
    {"Intercapedini non ventillate", "intercapedine (flusso termico orizzontale)  di 100 mm. - UNI EN ISO 6946", 5.56},
    {"Intercapedini non ventillate", "intercapedine (flusso termico orizzontale)  di 300 mm. - UNI EN ISO 6946", 5.56},
    {"Intercapedini non ventillate", "intercapedine (flusso termico orizzontale) di 7 mm. - UNI EN ISO 6946", 7.69},
    {"Intercapedini non ventillate", "intercapedine (flusso termico orizzontale) di 5 mm. - UNI EN ISO 6946", 9.09},
    {"Intercapedini non ventillate", "intercapedine (flusso termico ascendente o discendente) di 5 mm. - UNI EN ISO 6946", 9.09},
    {"Intercapedini non ventillate", "intercapedine (flusso termico ascendente o discendente) di 7 mm. - UNI EN ISO 6946", 7.69},
    {"Intercapedini non ventillate", "intercapedine (flusso termico ascendente o discendente) di 10 mm. - UNI EN ISO 6946", 6.67},
    {"Intercapedini non ventillate", "intercapedine (flusso termico ascendente)  di 15 mm. - UNI EN ISO 6946", 6.25},
    {"Intercapedini non ventillate", "intercapedine (flusso termico discendente)  di 15 mm. - UNI EN ISO 6946", 5.88},
    {"Intercapedini non ventillate", "intercapedine (flusso termico ascendente)  di 25 mm. - UNI EN ISO 6946", 6.25},
    {"Intercapedini non ventillate", "intercapedine (flusso termico discendente)  di 25 mm. - UNI EN ISO 6946", 5.26},
    {"Intercapedini non ventillate", "intercapedine (flusso termico ascendente)  di 50 mm. UNI EN ISO 6946", 6.25},
    {"Intercapedini non ventillate", "intercapedine (flusso termico discendente)  di 50 mm. UNI EN ISO 6946", 4.76},
    {"Intercapedini non ventillate", "intercapedine (flusso termico ascendente)  di 100 mm. - UNI EN ISO 6946", 6.25},
    {"Intercapedini non ventillate", "intercapedine (flusso termico discendente)  di 100 mm. - UNI EN ISO 6946", 4.55},
    {"Intercapedini non ventillate", "intercapedine (flusso termico ascendente)  di 300 mm. - UNI EN ISO 6946", 6.25},
    {"Intercapedini non ventillate", "intercapedine (flusso termico discendente)  di 300 mm. - UNI EN ISO 6946", 4.35},
    {"Intercapedini debolmente ventillate", "intercapedine (flusso termico orizzontale) di 5 mm. - UNI EN ISO 6946", 18.18},
    {"Intercapedini debolmente ventillate", "intercapedine (flusso termico ascendente o discendente) di 5 mm. - UNI EN ISO 6946", 18.18},
    {"Intercapedini debolmente ventillate", "intercapedine (flusso termico orizzontale) di 7 mm. - UNI EN ISO 6946", 15.38},
    {"Intercapedini debolmente ventillate", "intercapedine (flusso termico ascendente o discendente) di 7 mm. - UNI EN ISO 6946", 15.38},
    {"Intercapedini debolmente ventillate", "intercapedine (flusso termico orizzontale) di 10 mm. - UNI EN ISO 6946", 13.33},
    {"Intercapedini debolmente ventillate", "intercapedine (flusso termico ascendente o discendente) di 10 mm. - UNI EN ISO 6946", 13.33},
    {"Intercapedini debolmente ventillate", "intercapedine (flusso termico orizzontale) di 15 mm. - UNI EN ISO 6946", 11.76},
    {"Intercapedini debolmente ventillate", "intercapedine (flusso termico ascendente) di 15 mm. - UNI EN ISO 6946", 12.50},
    {"Intercapedini debolmente ventillate", "intercapedine (flusso termico ascendente) di 25 mm. - UNI EN ISO 6946", 12.50},
    {"Intercapedini debolmente ventillate", "intercapedine (flusso termico ascendente) di 50 mm. - UNI EN ISO 6946", 12.50},
    {"Intercapedini debolmente ventillate", "intercapedine (flusso termico ascendente) di 100 mm. - UNI EN ISO 6946", 12.50},
    {"Intercapedini debolmente ventillate", "intercapedine (flusso termico ascendente) di 300 mm. - UNI EN ISO 6946", 12.50},
    {"Intercapedini debolmente ventillate", "intercapedine (flusso termico orizzontale) di 25 mm. - UNI EN ISO 6946", 11.11},
    {"Intercapedini debolmente ventillate", "intercapedine (flusso termico orizzontale) di 50 mm. - UNI EN ISO 6946", 11.11},
    {"Intercapedini debolmente ventillate", "intercapedine (flusso termico orizzontale) di 100 mm. - UNI EN ISO 6946", 11.11},
    {"Intercapedini debolmente ventillate", "intercapedine (flusso termico orizzontale) di 300 mm. - UNI EN ISO 6946", 11.11},
    {"Intercapedini debolmente ventillate", "intercapedine (flusso termico discendente)  di 15 mm. - UNI EN ISO 6946", 11.76},
    {"Intercapedini debolmente ventillate", "intercapedine (flusso termico discendente)  di 25 mm. - UNI EN ISO 6946", 10.53},
    {"Intercapedini debolmente ventillate", "intercapedine (flusso termico discendente)  di 50 mm. - UNI EN ISO 6946", 9.52},
    {"Intercapedini debolmente ventillate", "intercapedine (flusso termico discendente)  di 100 mm. - UNI EN ISO 6946", 9.09},
    {"Intercapedini debolmente ventillate", "intercapedine (flusso termico discendente)  di 300 mm. - UNI EN ISO 6946", 8.70},
    };
    return i;
}

const std::vector<ProprietaStock> &ProprietaMaterialiStock()
{
    // Capacity kJ/(kg K), dry and humid permeability 10^-12 kg/(m s Pa).
    static const std::vector<ProprietaStock> p = {
        {300, 4.186, 0, 0},   {301, 2.09, 0, 0},     {302, 2.09, 0, 0},       {307, 0.05, 18.75, 18.75},
        {314, 1.0, 5.0, 1.6}, {315, 1.0, 5.0, 1.6},  {317, 1.0, 193, 193},    {333, 0.88, 36, 60},
        {336, 0.88, 36, 60},  {472, 6.0, 9, 9},      {532, 0, 0, 0},          {542, 0.85, 0.0001, 0.0001},
        {543, 0.85, 0.0001, 0.0001}, {771, 1.34, 6, 6},
    };
    return p;
}

const std::vector<CoordinateComune> &CoordinateComuniCorrette()
{
    static const std::vector<CoordinateComune> c = {
        {"001079", 45.41945, 7.654722},
        {"040028", 44.08417, 12.305},
        {"018170", 44.86833, 9.235},
        {"087052", 37.58167, 15.12611},
    };
    return c;
}
