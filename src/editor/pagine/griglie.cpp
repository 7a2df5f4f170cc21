#include "editor/pagine/griglie.h"

#include "model/aree_solari.h"
#include "model/progetto.h"
#include "model/strutture.h"
#include "model/zone.h"
#include "platform/valori.h"

namespace {

using A = AllineamentoLegame;

QString Fmt(float v, const char16_t *modello) { return Formato(v, QStringView(modello)); }
QString Fmt(int v, const char16_t *modello) { return Formato(v, QStringView(modello)); }
const QString Niente; // null: the cell is left as it is
const QString Vuota = QString::fromLatin1("");   // empty, not null: the cell is emptied

int SlotTipoStruttura(int s)
{
    const int t = StruttureEdilizie[s].struttura_tipo;
    return t >= 0 && t <= MaxStruttureEdilizieTipo ? t : 0;
}
int SlotTipoPonte(int v)
{
    const int t = PontiTermici[v].ponte_tipo;
    return t >= 0 && t <= MaxPontiTermiciTipo ? t : 0;
}

// ---- Library lists ----

bool TipoStrutturaUsato(int i) { return SlotUsato(StruttureEdilizieTipo[i].usato); }
bool TipoPonteUsato(int i) { return SlotUsato(PontiTermiciTipo[i].usato); }

const ColonnaGriglia ColonneStruttureTipo[] = {
    {0, "Cod.", 500, A::Centro, [](int i) { return QStringLiteral("S") + Fmt(i, u"###"); }, StileCella::Normale,
     nullptr, true},
    {1, "Descrizione", 4500, A::Sinistra, [](int i) { return StruttureEdilizieTipo[i].descrizione.trimmed(); }},
    {2, "K [W/m² K]", 1500, A::Destra, [](int i) { return Fmt(StruttureEdilizieTipo[i].trasmittanza, u"##0.000"); }},
};
const ColonnaGriglia ColonnePontiTipo[] = {
    {0, "Cod.", 500, A::Centro, [](int i) { return QStringLiteral("P") + Fmt(i, u"###"); }, StileCella::Normale,
     nullptr, true},
    {1, "Descrizione", 4500, A::Sinistra, [](int i) { return PontiTermiciTipo[i].descrizione.trimmed(); }},
    {2, "K [W/m K]", 1500, A::Destra, [](int i) { return Fmt(PontiTermiciTipo[i].trasm_lin, u"0.000"); }},
};

// ---- Zone sheets ----

bool ZonaUsata(int i) { return SlotUsato(ZoneTermiche[i].usato); }
bool ZonaTCostUsata(int i) { return SlotUsato(ZoneATemperaturaCostante[i].usato); }
bool ZonaNRUsata(int i) { return SlotUsato(ZoneNonRiscaldate[i].usato); }

QString Dim(float v) { return FormatoDimensione(v, "####0.0"); }
QString DimArea(float v) { return FormatoDimensione(v, "####0.00"); }

const ColonnaGriglia RigheZoneTermiche[] = {
    {1, "Temperatura riscaldamento [°C]", 0, A::Destra, [](int i) { return Fmt(ZoneTermiche[i].temperatura_interna, u"#0.0"); }},
    {2, "Volume interno [m³]", 0, A::Destra, [](int i) { return Dim(ZoneTermiche[i].volume); }},
    {3, "Volume lordo [m³]", 0, A::Destra, [](int i) { return Dim(ZoneTermiche[i].volume_lordo); }},
    {4, "Superficie utile [m²]", 0, A::Destra, [](int i) { return Dim(ZoneTermiche[i].superfice_utile); }},
    {5, "Superficie interna [m²]", 0, A::Destra, [](int i) { return DimArea(ZoneTermiche[i].superficie); }},
    {6, "Numero ricambi d'aria [1/h]", 0, A::Destra, [](int i) { return Fmt(ZoneTermiche[i].numero_ricambi_aria, u"#0.000"); }},
    {7, "Capacità termica [kJ/m² K]", 0, A::Destra,
     [](int i) {
         const float c = ZoneTermiche[i].capacita_termica;
         return c == -1000.0f ? QStringLiteral("Calcolata") : Fmt(c, u"#####0.0");
     }},
    {8, "Rendimento di emissione", 0, A::Destra,
     [](int i) {
         const ZonaTermica &z = ZoneTermiche[i];
         return z.tipo_rendimento_emissione != 0 ? Fmt(z.rendimento_emissione, u"#####0.000") : QStringLiteral("Calcolato");
     }},
    {9, "Rendimento di regolazione", 0, A::Destra,
     [](int i) { return ZoneTermiche[i].etac > 0 ? Fmt(ZoneTermiche[i].etac, u"0.000") : QStringLiteral("Calcolato"); }},
    {10, "Note descrittive", 0, A::Destra, [](int i) { return ZoneTermiche[i].Note.trimmed(); }},
};

const ColonnaGriglia RigheZoneTempCostante[] = {
    {1, "Temp. interna [°C]", 0, A::Destra, [](int i) { return Fmt(ZoneATemperaturaCostante[i].temperatura_interna, u"#0.0"); }},
    {2, "Zona termica adiacente", 0, A::Destra, [](int i) { return Fmt(ZoneATemperaturaCostante[i].zona_termica, u"##"); }},
    {3, "Volume interno [m³]", 0, A::Destra, [](int i) { return Dim(ZoneATemperaturaCostante[i].volume); }},
    {4, "Numero ricambi d'aria [1/h]", 0, A::Destra,
     [](int i) { return Fmt(ZoneATemperaturaCostante[i].numero_ricambi_aria, u"#0.000"); }},
    {5, "Num. ricambi d'aria verso z.t. [1/h]", 0, A::Destra,
     [](int i) { return Fmt(ZoneATemperaturaCostante[i].numero_ricambi_aria_zt, u"#0.000"); }},
    {6, "Note descrittive", 0, A::Destra, [](int i) { return ZoneATemperaturaCostante[i].Note.trimmed(); }},
};

bool Diretto(int i) { return ZoneNonRiscaldate[i].tipo_calcolo != 0; }

const ColonnaGriglia RigheZoneNonRiscaldate[] = {
    {1, "Zona termica adiacente", 0, A::Destra, [](int i) { return Fmt(ZoneNonRiscaldate[i].zona_termica, u"##"); }},
    {2, "Fattore di correzione (Btr,U)", 0, A::Destra,
     [](int i) { return Diretto(i) ? Fmt(ZoneNonRiscaldate[i].Btrx, u"#####0.00") : QStringLiteral("Calcolato"); }},
    {3, "Volume interno [m³]", 0, A::Destra, [](int i) { return Diretto(i) ? QString(QStringLiteral("")) : Dim(ZoneNonRiscaldate[i].volume); }},
    {4, "Numero ricambi d'aria [1/h]", 0, A::Destra,
     [](int i) { return Diretto(i) ? QString(QStringLiteral("")) : Fmt(ZoneNonRiscaldate[i].numero_ricambi_aria, u"#0.000"); }},
    {5, "Num. ricambi d'aria verso z.t. [1/h]", 0, A::Destra,
     [](int i) { return Diretto(i) ? QString(QStringLiteral("")) : Fmt(ZoneNonRiscaldate[i].numero_ricambi_aria_zt, u"#0.000"); }},
    {6, "Note descrittive", 0, A::Destra, [](int i) { return ZoneNonRiscaldate[i].Note.trimmed(); }},
};

// ---- Element sheets ----

bool StrutturaUsata(int s) { return SlotUsato(StruttureEdilizie[s].usato); }
bool PonteUsato(int v) { return SlotUsato(PontiTermici[v].usato); }

QString Codice(const char *prefisso, int n, int scarto) { return QString::fromLatin1(prefisso) + Fmt(n - scarto, u"00"); }

bool ConEsposizione(int s)
{
    const QString &e = StruttureEdilizie[s].esposizione;
    return !e.trimmed().isEmpty() && e != QLatin1String("NS");
}

const ColonnaGriglia RigheStruttureDisperdenti[] = {
    {1, "Codice", 0, A::Destra, [](int s) { return QStringLiteral("S") + Fmt(StruttureEdilizie[s].struttura_tipo, u"####"); },
     StileCella::Grassetto,
     [](int s) { return StruttureEdilizieTipo[SlotTipoStruttura(s)].tipos == QLatin1String("V") ? 0x00FFFFu : 0xFF0000u; }},
    {2, "Zona", 0, A::Destra,
     [](int s) {
         const int z = StruttureEdilizie[s].zona_termica;
         if (z >= 1 && z <= 999) return Codice("ZT", z, 0);
         if (z >= 1001 && z <= 1999) return Codice("ZTC", z, 1000);
         if (z >= 2001 && z <= 2999) return Codice("ZNR", z, 2000);
         return Niente;
     }},
    {3, "Superficie [m²]", 0, A::Destra, [](int s) { return DimArea(StruttureEdilizie[s].superficie); }},
    {4, "Trasmittanza [W/m² K]", 0, A::Destra,
     [](int s) { return Fmt(StruttureEdilizieTipo[SlotTipoStruttura(s)].trasmittanza, u"##0.000"); }},
    {6, "Adiacente con", 0, A::Destra,
     [](int s) {
         const int a = StruttureEdilizie[s].adiacenza;
         if (a == 1) return QStringLiteral("esterno");
         if (a >= 1001 && a <= 1999) return Codice("ZTC", a, 1000);
         if (a >= 2001 && a <= 2999) return Codice("ZNR", a, 2000);
         if (a == 3000) return QStringLiteral("terreno");
         if (a == 4000) return QStringLiteral("interno");
         return Niente;
     }},
    // Without an exposure rows 5 and 7 are emptied, not left alone: an adjacency to another zone takes
    // the exposure away, and the column must not go on showing the old one.
    {5, "Esposizione", 0, A::Destra,
     [](int s) {
         if (!ConEsposizione(s))
             return Vuota;
         // The equivalent areas follow the exposure: computed again and stored before row 7 shows them.
         if (StruttureEdilizieTipo[SlotTipoStruttura(s)].tipos == QLatin1String("V"))
             CalcolaAreaSolareVetrata(s);
         else
             CalcolaAreaSolareOpaca(s);
         return StruttureEdilizie[s].esposizione;
     }},
    {7, "Area equivalente [m²]", 0, A::Destra,
     [](int s) { return ConEsposizione(s) ? DimArea(StruttureEdilizie[s].areaeq) : Vuota; }},
    {8, "Note descrittive", 0, A::Destra, [](int s) { return StruttureEdilizie[s].Note; }},
};

const ColonnaGriglia RighePontiDisperdenti[] = {
    {1, "Codice", 0, A::Destra, [](int v) { return QStringLiteral("P") + Fmt(PontiTermici[v].ponte_tipo, u"####"); }},
    {2, "Struttura edilizia", 0, A::Destra, [](int v) { return Fmt(PontiTermici[v].struttura_edilizia, u"##"); }},
    {3, "Lunghezza [m]", 0, A::Destra, [](int v) { return DimArea(PontiTermici[v].lunghezza); }},
    {4, "Trasmittanza [W/m K]", 0, A::Destra, [](int v) { return Fmt(PontiTermiciTipo[SlotTipoPonte(v)].trasm_lin, u"##0.000"); }},
    {5, "Note descrittive", 0, A::Destra, [](int v) { return PontiTermici[v].Note; }},
};

const IntestazioniFoglio IntestazioniZoneTermiche{"", 11, 2500, 2000};
const IntestazioniFoglio IntestazioniZoneTCost{"", 7, 2500, 2000};
const IntestazioniFoglio IntestazioniZoneNR{"", 7, 2500, 2000};
const IntestazioniFoglio IntestazioniStrutture{"Strutture", 9, 2000, 1000};
const IntestazioniFoglio IntestazioniPonti{"Ponti termici", 6, 2000, 1000};
const IntestazioniFoglio IntestazioniElenco{"", 201, 500, 0};

} // namespace

QString FormatoDimensione(float valore, const char *modello)
{
    return Formato(valore, valore >= 10000 ? QStringLiteral("#####0") : QString::fromLatin1(modello));
}

const TabellaGriglia GrigliaStruttureTipo{"VSFlexGrid1", OrientamentoGriglia::RigaPerSlot, MaxStruttureEdilizieTipo,
                                         &TipoStrutturaUsato, ColonneStruttureTipo};
const TabellaGriglia GrigliaPontiTipo{"VSFlexGrid2", OrientamentoGriglia::RigaPerSlot, MaxPontiTermiciTipo,
                                     &TipoPonteUsato, ColonnePontiTipo};
const TabellaGriglia GrigliaZoneTermiche{"VSGrid1(0)", OrientamentoGriglia::ColonnaPerSlot, 100, &ZonaUsata,
                                        RigheZoneTermiche};
const TabellaGriglia GrigliaZoneTempCostante{"VSGrid1(3)", OrientamentoGriglia::ColonnaPerSlot, 100, &ZonaTCostUsata,
                                            RigheZoneTempCostante};
const TabellaGriglia GrigliaZoneNonRiscaldate{"VSGrid1(4)", OrientamentoGriglia::ColonnaPerSlot, 100, &ZonaNRUsata,
                                             RigheZoneNonRiscaldate};
const TabellaGriglia GrigliaStruttureDisperdenti{"VSFlexGrid3(1)", OrientamentoGriglia::ColonnaPerSlot,
                                                MaxStruttureEdilizie, &StrutturaUsata, RigheStruttureDisperdenti};
const TabellaGriglia GrigliaPontiDisperdenti{"VSFlexGrid3(2)", OrientamentoGriglia::ColonnaPerSlot, MaxPontiTermici,
                                            &PonteUsato, RighePontiDisperdenti};

const IntestazioniFoglio &IntestazioniDi(const TabellaGriglia &foglio)
{
    if (&foglio == &GrigliaZoneTermiche) return IntestazioniZoneTermiche;
    if (&foglio == &GrigliaZoneTempCostante) return IntestazioniZoneTCost;
    if (&foglio == &GrigliaZoneNonRiscaldate) return IntestazioniZoneNR;
    if (&foglio == &GrigliaStruttureDisperdenti) return IntestazioniStrutture;
    if (&foglio == &GrigliaPontiDisperdenti) return IntestazioniPonti;
    return IntestazioniElenco;
}
