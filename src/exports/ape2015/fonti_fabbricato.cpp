// The table of sources of `fabbricato`: one sub-building with one room per thermal zone, each placed
// structure of a zone in its room under the boundary its adjacency names, each bridge beside the
// structure that carries it, then the building's totals and the dispersing surfaces' summary.
#include "exports/ape2015/fonti_comuni.h"

#include "engine/nomi_risultati.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_servizi.h"
#include "exports/codici_categoria.h"
#include "model/aree_solari.h"
#include "model/progetto.h"

#include <algorithm>
#include <array>

namespace {

using namespace fonti_calcolo;

const ZonaTermica &Zona(const I &i) { return ZoneTermiche[std::size_t(i.zona)]; }
const StrutturaEdilizia &Struttura(const I &i) { return StruttureEdilizie[std::size_t(i.struttura)]; }
const StrutturaEdiliziaTipo &Tipo(const I &i) { return *TipoStruttura(Struttura(i)); }
const PonteTermico &Ponte(const I &i) { return PontiTermici[std::size_t(i.ponte)]; }

float VolumeNetto()
{
    float v = 0;
    for (const int z : ZoneInUso())
        v += ZoneTermiche[std::size_t(z)].volume;
    return v;
}

Valore NonVuoto(const QString &t)
{
    const QString s = t.trimmed();
    return s.isEmpty() ? std::nullopt : Valore(s);
}

// A structure without one of the eight orientations (horizontal "OZ", or a floor not exposed to the sun)
// lies flat.
bool Orizzontale(const StrutturaEdilizia &s)
{
    for (const char *e : {"N ", "NE", "E ", "SE", "S ", "SO", "O ", "NO"})
        if (s.esposizione == QLatin1String(e))
            return false;
    return true;
}

// The schema's kinds: 0 wall, 1 floor, 2 ceiling; a structure lying flat is a ceiling toward the
// outside and a floor toward any other space, as the legal checks read them.
QString TipoSuperficie(const StrutturaEdilizia &s)
{
    if (s.adiacenza == AdiacenzaTerreno)
        return Orizzontale(s) ? QStringLiteral("1") : QStringLiteral("0");
    if (!Orizzontale(s))
        return QStringLiteral("0");
    return s.adiacenza <= BaseCodiceZonaTemperaturaCostante ? QStringLiteral("2") : QStringLiteral("1");
}

// Degrees clockwise from south; none for a horizontal surface.
Valore Esposizione(const StrutturaEdilizia &s)
{
    struct Voce {
        const char *codice;
        const char *gradi;
    };
    static constexpr Voce voci[] = {{"S ", "0"},   {"SO", "45"},  {"O ", "90"},  {"NO", "135"},
                                    {"N ", "180"}, {"NE", "225"}, {"E ", "270"}, {"SE", "315"}};
    for (const Voce &v : voci)
        if (s.esposizione == QLatin1String(v.codice))
            return QString::fromLatin1(v.gradi);
    return std::nullopt;
}

QString Inclinazione(const StrutturaEdilizia &s) { return Orizzontale(s) ? QStringLiteral("0") : QStringLiteral("90"); }

// The colour class of the solar absorption factor: light up to 0.3, medium up to 0.6, dark above.
QString Colore(const StrutturaEdilizia &s)
{
    if (s.colore <= 0.3f)
        return QStringLiteral("0");
    return s.colore <= 0.6f ? QStringLiteral("1") : QStringLiteral("2");
}

// The external shading factor of a month, as the solar areas were made with it.
float FattoreOmbreggiatura(const C &c, int struttura, int mese)
{
    if (c.strutturaOmbreggiata != struttura) {
        CalcolaFattoriOmbreggiamento(struttura);
        c.ombreggiatura = FattoriOmbreggiamentoMensili;
        c.strutturaOmbreggiata = struttura;
    }
    return c.ombreggiatura[std::size_t(mese)];
}

// The glazed part: the placed window's glass share that its solar gains take.
float AreaVetro(const StrutturaEdilizia &s) { return s.superficie * std::clamp(FattoreTelaio(s), 0.0f, 1.0f); }
// The glass perimeter of the type's first window, times the windows of its size the area holds.
float PerimetroVetro(const StrutturaEdilizia &s)
{
    const Serramento &f = TipoStruttura(s)->Serramenti[1];
    const float area = f.area_vetro + f.area_telaio;
    return area > 0 ? f.perimetro_vetro * s.superficie / area : 0;
}
// The second window of a double window: its glass share of the opening (the structure's Ft when the
// window gives no areas) and its glass perimeter over the opening.
float AreaVetroSecondo(const StrutturaEdilizia &s)
{
    const Serramento &f = TipoStruttura(s)->Serramenti[2];
    const float area = f.area_vetro + f.area_telaio;
    return area > 0 ? s.superficie * f.area_vetro / area : AreaVetro(s);
}
float PerimetroVetroSecondo(const StrutturaEdilizia &s)
{
    const Serramento &f = TipoStruttura(s)->Serramenti[2];
    const float area = f.area_vetro + f.area_telaio;
    return area > 0 ? f.perimetro_vetro * s.superficie / area : 0;
}
// The PV field's month (0 the year) as the zones' balance holds it, MJ: produced, used by each service
// (0 heating, 1 cooling, 2 hot water, 3 ventilation, 4 lighting, 5 transport), what the services leave.
const BilancioPerZona &B(const C &c) { return c.risultati.Zone(); }
float ProdottaPV(const C &c, int m) { return B(c).fv_prodotta[std::size_t(m)]; }
float UsataPV(const C &c, int servizio, int m)
{
    const ValoriServizi &e = B(c).fv_usata[std::size_t(m)];
    const float v[] = {e.H, e.C, e.W, e.V, e.L, e.T};
    return v[servizio];
}
float EsportataPV(const C &c, int m) { return B(c).fv_esportata[std::size_t(m)]; }
int TipologiaModuli(int scelta) { return scelta >= 0 && scelta <= 5 ? scelta : 6; }

// Uw with the additional resistance of the closure.
float TrasmittanzaCorretta(const StrutturaEdiliziaTipo &t)
{
    return t.trasmittanza > 0 ? 1 / (1 / t.trasmittanza + std::max(0.0f, t.resistenza_tapparella)) : 0;
}

// The bridge's category from its type's kind, by keyword; the last keyword found decides.
QString CategoriaPonte(const PonteTermico &p)
{
    QString categoria = QStringLiteral("8");
    if (p.ponte_tipo < 1 || p.ponte_tipo > MaxPontiTermiciTipo)
        return categoria;
    const QString t = PontiTermiciTipo[std::size_t(p.ponte_tipo)].tipologia.toLower();
    struct Voce {
        const char *parola;
        const char *codice;
    };
    static constexpr Voce voci[] = {{"angol", "2"},    {"balcon", "1"},   {"pilastr", "6"},
                                    {"serramen", "7"}, {"copertur", "0"}, {"pareti interne", "4"}};
    for (const Voce &v : voci)
        if (t.contains(QLatin1String(v.parola)))
            categoria = QString::fromLatin1(v.codice);
    return categoria;
}

float PsiPonte(const PonteTermico &p)
{
    return p.ponte_tipo >= 1 && p.ponte_tipo <= MaxPontiTermiciTipo ? PontiTermiciTipo[std::size_t(p.ponte_tipo)].trasm_lin
                                                                    : 0;
}

float PortataZona(const ZonaTermica &z) { return z.numero_ricambi_aria * z.volume; }

#define L "fabbricato/subEdificio/listaLocali/locale[zona]/"
#define T L "trasmissione/"

// The surface's monthly extra flow to the sky and solar gains of the calculation.
#define FLUSSI(p)                                                                                                     \
    RIGA(p "extraFlusso/valore[mese]", "Phi_r_struttura[structure][month] (W), 2 decimals",                           \
         D2(c.risultati.Fabbisogno().Phi_r_struttura[std::size_t(i.struttura)][std::size_t(i.mese)])),                                        \
        RIGA(p "apportiSolari/valore[mese]", "Q_sol_struttura[structure][month] (W), 2 decimals",                     \
             D2(c.risultati.Fabbisogno().Q_sol_struttura[std::size_t(i.struttura)][std::size_t(i.mese)]))

// The rows of an opaque surface toward the outside.
#define OPACA_ESTERNA(p)                                                                                              \
    RIGA(p "descrizione", "Note, trimmed; left out when empty", NonVuoto(Struttura(i).Note)),                          \
        RIGA(p "tipo", "0 wall, 1 floor, 2 ceiling from esposizione and adiacenza", TipoSuperficie(Struttura(i))),  \
        RIGA(p "superficieDisperdente", "superficie, 4 decimals", D4(Struttura(i).superficie)),                        \
        RIGA(p "trasmittanza", "the type's trasmittanza, 4 decimals", D4(Tipo(i).trasmittanza)),                      \
        RIGA(p "fonteTrasmittanza", "format code 1 (design)", QStringLiteral("1")),                                   \
        RIGA(p "idComponenteStratigrafia", "struttura_tipo, when componenti lists its build-up",                       \
             StratigrafiaCompleta(Tipo(i)) ? Valore(Testo(Struttura(i).struttura_tipo)) : std::nullopt),  \
        RIGA(p "colore", "colore: <= .3 light 0, <= .6 medium 1, dark 2", Colore(Struttura(i))),                       \
        RIGA(p "esposizione", "esposizione as degrees clockwise from south; left out lying flat",                          \
             Esposizione(Struttura(i))),                                                                              \
        RIGA(p "inclinazione", "0 lying flat, else 90", Inclinazione(Struttura(i))),                                     \
        RIGA(p "fattoreOmbreggiaturaDiffusa", "1: the method shades the diffuse part with the whole factor",          \
             QStringLiteral("1")),                                                                                    \
        RIGA(p "capacitaTermica", "capacita_interna (kJ/m²K), 2 decimals", D2(Struttura(i).capacita_interna)),          \
        RIGA(p "fattoreOmbreggiatura/valore[mese]", "the month's external shading factor, 4 decimals",                \
             D4(FattoreOmbreggiatura(c, i.struttura, i.mese))),                                                          \
        FLUSSI(p)

// The leading rows of a glazed surface (up to its transmittances and source).
#define VETRATA_MISURE(p)                                                                                             \
    RIGA(p "superficieDisperdente", "superficie, 4 decimals", D4(Struttura(i).superficie)),                            \
        RIGA(p "areaVetro", "superficie x Ft, 4 decimals", D4(AreaVetro(Struttura(i)))),                              \
        RIGA(p "perimetroVetro", "the type's first window's perimetro_vetro x superficie / its area, 4 decimals",      \
             D4(PerimetroVetro(Struttura(i)))),                                                                       \
        RIGA(p "areaTelaio", "superficie - areaVetro, 4 decimals",                                                    \
             D4(Struttura(i).superficie - AreaVetro(Struttura(i)))),                                                  \
        RIGA(p "trasmittanzaInfisso", "the type's trasmittanza, 4 decimals", D4(Tipo(i).trasmittanza)),              \
        RIGA(p "trasmittanzaInfissoCorretta", "1 / (1 / trasmittanza + resistenza_tapparella), 4 decimals",           \
             D4(TrasmittanzaCorretta(Tipo(i)))),                                                                      \
        RIGA(p "fonteTrasmittanzaInfisso", "format code 1 (design)", QStringLiteral("1")),                            \
        RIGA(p "idComponenteVetrata", "struttura_tipo (the glazing's id)", Testo(Struttura(i).struttura_tipo)),        \
        RIGA(p "deltaR", "the type's resistenza_tapparella, 4 decimals",                                              \
             D4(std::max(0.0f, Tipo(i).resistenza_tapparella)))

#define PONTE(p, conAmbiente)                                                                                         \
    RIGA(p "descrizione", "Note, trimmed; left out when empty", NonVuoto(Ponte(i).Note)),                              \
        RIGA(p "idAmbienteConfinante", "the carrying structure's neighbour: U n or T n",                              \
             (conAmbiente) ? Valore(IdAmbienteConfinante(StruttureEdilizie[std::size_t(Ponte(i).struttura_edilizia)])) \
                           : std::nullopt),                                                                           \
        RIGA(p "categoria", "the type's tipologia by keyword (angol 2, balcon 1, pilastr 6, serramen 7, copertur 0, " \
                            "pareti interne 4, else 8)",                                                              \
             CategoriaPonte(Ponte(i))),                                                                               \
        RIGA(p "trasmittanzaLineare", "the type's trasm_lin, 4 decimals", D4(PsiPonte(Ponte(i)))),                   \
        RIGA(p "lunghezza", "lunghezza, 4 decimals", D4(Ponte(i).lunghezza))

#define OPACA_CONFINANTE(p, conAmbiente)                                                                              \
    RIGA(p "descrizione", "Note, trimmed; left out when empty", NonVuoto(Struttura(i).Note)),                          \
        RIGA(p "idAmbienteConfinante", "the neighbour: U n or T n",                                                   \
             (conAmbiente) ? Valore(IdAmbienteConfinante(Struttura(i))) : std::nullopt),                              \
        RIGA(p "tipo", "0 wall, 1 floor, 2 ceiling from esposizione and adiacenza", TipoSuperficie(Struttura(i))),  \
        RIGA(p "superficieDisperdente", "superficie, 4 decimals", D4(Struttura(i).superficie)),                        \
        RIGA(p "trasmittanza", "the type's trasmittanza, 4 decimals", D4(Tipo(i).trasmittanza)),                      \
        RIGA(p "fonteTrasmittanza", "format code 1 (design)", QStringLiteral("1")),                                   \
        RIGA(p "idComponenteStratigrafia", "struttura_tipo, when componenti lists its build-up",                       \
             StratigrafiaCompleta(Tipo(i)) ? Valore(Testo(Struttura(i).struttura_tipo)) : std::nullopt),  \
        RIGA(p "inclinazione", "0 lying flat, else 90", Inclinazione(Struttura(i))),                                     \
        RIGA(p "capacitaTermica", "capacita_interna (kJ/m²K), 2 decimals", D2(Struttura(i).capacita_interna))

#define PV "fabbricato/fotovoltaico[seFotovoltaico]/"
#define RISULTATI_PV(p, m)                                                                                            \
    RIGA(p "energiaProdotta", "bilancio_zone.fv_prodotta: E_el_pv_out, 0 where negative (MJ) in kWh", KWh(ProdottaPV(c, m))),                            \
        RIGA(p "energiaUtileH", "bilancio_zone.fv_usata H (MJ) in kWh", KWh(UsataPV(c, 0, m))), \
        RIGA(p "energiaUtileC", "bilancio_zone.fv_usata C (MJ) in kWh", KWh(UsataPV(c, 1, m))), \
        RIGA(p "energiaUtileW", "bilancio_zone.fv_usata W (MJ) in kWh", KWh(UsataPV(c, 2, m))), \
        RIGA(p "energiaUtileV", "bilancio_zone.fv_usata V (MJ) in kWh", KWh(UsataPV(c, 3, m))), \
        RIGA(p "energiaUtileL", "bilancio_zone.fv_usata L (MJ) in kWh", KWh(UsataPV(c, 4, m))), \
        RIGA(p "energiaUtileT", "bilancio_zone.fv_usata T (MJ) in kWh", KWh(UsataPV(c, 5, m))), \
        RIGA(p "energiaEsportata", "bilancio_zone.fv_esportata: what the services do not use on site (MJ) in kWh", KWh(EsportataPV(c, m)))

constexpr FonteDatoCalcolo Fonti[] = {
    RIGA("fabbricato/subEdificio/identificativo/id", "format code 1 (the one sub-building)", QStringLiteral("1")),
    RIGA("fabbricato/subEdificio/identificativo/descrizione", "edificio, trimmed", c.progetto.edificio.trimmed()),
    RIGA("fabbricato/subEdificio/classificazioneDPR412", "RicavaIndiceCategoriaDPR412(categoria)",
         Testo(RicavaIndiceCategoriaDPR412(c.progetto.categoria))),
    RIGA("fabbricato/subEdificio/superficieNetta", "sum of the zones' superfice_utile, 2 decimals", D2(SuperficieUtileZone())),
    RIGA("fabbricato/subEdificio/volumeNetto", "sum of the zones' volume, 2 decimals", D2(VolumeNetto())),
    RIGA(L "identificativo/id", "the zone's slot", Testo(i.zona)),
    RIGA(L "identificativo/descrizione", "the zone's Note, trimmed, or Zona termica n",
         Zona(i).Note.trimmed().isEmpty() ? QStringLiteral("Zona termica %1").arg(i.zona) : Zona(i).Note.trimmed()),
    RIGA(L "superficieNetta", "superfice_utile, 2 decimals", D2(Zona(i).superfice_utile)),
    RIGA(L "volumeNetto", "volume, 2 decimals", D2(Zona(i).volume)),
    RIGA(L "altezzaNettaMedia", "volume / superfice_utile, 2 decimals",
         D2(Zona(i).superfice_utile > 0 ? Zona(i).volume / Zona(i).superfice_utile : 0)),
    OPACA_ESTERNA(T "confineEsterno/superficieOpaca[opacaEsterno]/"),
    RIGA(T "confineEsterno/superficieVetrata[vetrataEsterno]/descrizione", "Note, trimmed; left out when empty",
         NonVuoto(Struttura(i).Note)),
    VETRATA_MISURE(T "confineEsterno/superficieVetrata[vetrataEsterno]/"),
    RIGA(T "confineEsterno/superficieVetrata[vetrataEsterno]/esposizione",
         "esposizione as degrees clockwise from south; left out lying flat", Esposizione(Struttura(i))),
    RIGA(T "confineEsterno/superficieVetrata[vetrataEsterno]/inclinazione", "0 lying flat, else 90",
         Inclinazione(Struttura(i))),
    RIGA(T "confineEsterno/superficieVetrata[vetrataEsterno]/fattoreOmbreggiatura/valore[mese]",
         "the month's external shading factor, 4 decimals", D4(FattoreOmbreggiatura(c, i.struttura, i.mese))),
    RIGA(T "confineEsterno/superficieVetrata[vetrataEsterno]/fattoreOmbreggiaturaDiffusa",
         "1: the method shades the diffuse part with the whole factor", QStringLiteral("1")),
    RIGA(T "confineEsterno/superficieVetrata[vetrataEsterno]/schermatureMobili/valore[mese]",
         "Fc of the placed window (1 when outside 0..1), 4 decimals",
         D4(Struttura(i).Fc > 0 && Struttura(i).Fc <= 1 ? Struttura(i).Fc : 1)),
    RIGA(T "confineEsterno/superficieVetrata[vetrataEsterno]/secondoInfisso[secondoInfisso]/superficieDisperdente",
         "superficie (the same opening), 4 decimals", D4(Struttura(i).superficie)),
    RIGA(T "confineEsterno/superficieVetrata[vetrataEsterno]/secondoInfisso[secondoInfisso]/areaVetro",
         "superficie x the second window's area_vetro / (area_vetro + area_telaio), 4 decimals",
         D4(AreaVetroSecondo(Struttura(i)))),
    RIGA(T "confineEsterno/superficieVetrata[vetrataEsterno]/secondoInfisso[secondoInfisso]/perimetroVetro",
         "the second window's perimetro_vetro x superficie / its area, 4 decimals", D4(PerimetroVetroSecondo(Struttura(i)))),
    RIGA(T "confineEsterno/superficieVetrata[vetrataEsterno]/secondoInfisso[secondoInfisso]/areaTelaio",
         "superficie - its areaVetro, 4 decimals", D4(Struttura(i).superficie - AreaVetroSecondo(Struttura(i)))),
    RIGA(T "confineEsterno/superficieVetrata[vetrataEsterno]/secondoInfisso[secondoInfisso]/trasmittanzaInfisso",
         "the second window's own Uw by the window calculation, 4 decimals", D4(TrasmittanzaSecondoInfisso(Tipo(i)))),
    RIGA(T "confineEsterno/superficieVetrata[vetrataEsterno]/secondoInfisso[secondoInfisso]/fonteTrasmittanzaInfisso",
         "format code 1 (design)", QStringLiteral("1")),
    RIGA(T "confineEsterno/superficieVetrata[vetrataEsterno]/secondoInfisso[secondoInfisso]/idComponenteVetrata",
         "the second window's glazing: struttura_tipo-2", IdSecondoInfisso(Struttura(i).struttura_tipo)),
    FLUSSI(T "confineEsterno/superficieVetrata[vetrataEsterno]/"),
    PONTE(T "confineEsterno/PonteTermico[ponteEsterno]/", false),

    OPACA_CONFINANTE(T "confineAmbienteNonClimatizzato/superficieOpaca[opacaNC]/", true),
    FLUSSI(T "confineAmbienteNonClimatizzato/superficieOpaca[opacaNC]/"),
    RIGA(T "confineAmbienteNonClimatizzato/superficieVetrata[vetrataNC]/descrizione",
         "Note, trimmed; left out when empty", NonVuoto(Struttura(i).Note)),
    RIGA(T "confineAmbienteNonClimatizzato/superficieVetrata[vetrataNC]/idAmbienteConfinante", "the neighbour: U n",
         IdAmbienteConfinante(Struttura(i))),
    VETRATA_MISURE(T "confineAmbienteNonClimatizzato/superficieVetrata[vetrataNC]/"),
    RIGA(T "confineAmbienteNonClimatizzato/superficieVetrata[vetrataNC]/inclinazione", "0 lying flat, else 90",
         Inclinazione(Struttura(i))),
    FLUSSI(T "confineAmbienteNonClimatizzato/superficieVetrata[vetrataNC]/"),
    PONTE(T "confineAmbienteNonClimatizzato/PonteTermico[ponteNC]/", true),

    OPACA_CONFINANTE(T "confineAmbienteClimatizzato/superficieOpaca[opacaC]/", true),
    RIGA(T "confineAmbienteClimatizzato/superficieVetrata[vetrataC]/descrizione", "Note, trimmed; left out when empty",
         NonVuoto(Struttura(i).Note)),
    RIGA(T "confineAmbienteClimatizzato/superficieVetrata[vetrataC]/idAmbienteConfinante", "the neighbour: T n",
         IdAmbienteConfinante(Struttura(i))),
    VETRATA_MISURE(T "confineAmbienteClimatizzato/superficieVetrata[vetrataC]/"),
    RIGA(T "confineAmbienteClimatizzato/superficieVetrata[vetrataC]/inclinazione", "0 lying flat, else 90",
         Inclinazione(Struttura(i))),
    PONTE(T "confineAmbienteClimatizzato/PonteTermico[ponteC]/", true),

    OPACA_CONFINANTE(T "confineTerreno/superficieOpaca[opacaTerreno]/", false),
    PONTE(T "confineTerreno/PonteTermico[ponteTerreno]/", false),
    OPACA_CONFINANTE(T "confineInterno/superficieOpaca[opacaInterno]/", false),

    RIGA(L "ventilazione/ricambiAria", "numero_ricambi_aria, 4 decimals", D4(Zona(i).numero_ricambi_aria)),
    RIGA(L "ventilazione/portataAria", "numero_ricambi_aria x volume (m³/h), 2 decimals", D2(PortataZona(Zona(i)))),
    RIGA(L "apportiInterni/caricoSensibile",
         "bilancio_zone.carico_sensibile: the year's Qh_int_mese over the zone's heating days (W), 2 decimals",
         D2(B(c).carico_sensibile[std::size_t(i.zona)])),
    RIGA(L "apportiInterni/caricoLatente", "0: UNI/TS 11300 computes no latent gains", QStringLiteral("0")),
    RIGA(L "apportiInterni/produzioneVapore", "0: UNI/TS 11300 computes no vapour production", QStringLiteral("0")),
    RIGA(L "zone/zoneH/idZonaH", "the zone's slot (its zonaH)", Testo(i.zona)),
    RIGA(L "zone/zoneC[seZonaRaffrescata]/idZonaC", "the zone's slot, when it is cooled (its zonaC)", Testo(i.zona)),

    RIGA("fabbricato/superficieNetta", "sum of the zones' superfice_utile, 2 decimals", D2(SuperficieUtileZone())),
    RIGA("fabbricato/volumeNetto", "sum of the zones' volume, 2 decimals", D2(VolumeNetto())),
    RIGA("fabbricato/superficieLordaDisperdente", "superficie, 2 decimals", D2(c.progetto.superficie)),
    RIGA("fabbricato/volumeLordoClimatizzato", "volume, 2 decimals", D2(c.progetto.volume)),
    RIGA("fabbricato/altriDatiSintetici/superficieOpacaTotale",
         "sum of the opaque surfaces of the rooms but the internal ones, 2 decimals",
         D2(CalcolaTotaliDisperdenti().areaOpaca)),
    RIGA("fabbricato/altriDatiSintetici/superficieVetrataTotale",
         "sum of the glazed surfaces of the rooms but the internal ones, 2 decimals",
         D2(CalcolaTotaliDisperdenti().areaVetrata)),
    RIGA("fabbricato/altriDatiSintetici/superficieOpacaTrasmittanzaMedia",
         "the type's trasmittanza weighted by superficie over the same opaque surfaces, 4 decimals",
         D4(CalcolaTotaliDisperdenti().mediaOpaca)),
    RIGA("fabbricato/altriDatiSintetici/superficieVetrataTrasmittanzaMedia",
         "the type's trasmittanza weighted by superficie over the same glazed surfaces, 4 decimals",
         D4(CalcolaTotaliDisperdenti().mediaVetrata)),
    RIGA("fabbricato/altriDatiSintetici/portataVentilazioneEffettivaTotale",
         "sum of the zones' numero_ricambi_aria x volume (m³/h), 2 decimals",
         [] {
             float q = 0;
             for (const int z : ZoneInUso())
                 q += PortataZona(ZoneTermiche[std::size_t(z)]);
             return D2(q);
         }()),
    RIGA("fabbricato/altriDatiSintetici/tipologiaVentilazione", "UTA 1 -> 1 mechanical, else 0 natural",
         c.progetto.UTA == 1 ? QStringLiteral("1") : QStringLiteral("0")),
    RIGA("fabbricato/altriDatiSintetici/efficienzaRecuperoMedia",
         "EfficienzaRecuperatore with UTA 1 and a recovery unit; left out otherwise, 4 decimals",
         c.progetto.UTA == 1 && c.risultati.Servizi().uta.EfficienzaRecuperatore > 0 ? Valore(D4(c.risultati.Servizi().uta.EfficienzaRecuperatore)) : std::nullopt),

    // Lifts: one element per lift of the group, alike.
    RIGA("fabbricato/trasporto[seTrasporto]/impianto[ascensore]/tipologia",
         "code: trasporto tipo_ascensore (rope with counterweight 0, rope with drum 1, hydraulic 2)",
         Testo(std::clamp(c.progetto.trasporto.tipo_ascensore, 0, 2))),
    RIGA("fabbricato/trasporto[seTrasporto]/impianto[ascensore]/portata", "trasporto portata (kg); left out when 0",
         c.progetto.trasporto.portata > 0 ? Valore(Testo(c.progetto.trasporto.portata)) : std::nullopt),
    RIGA("fabbricato/trasporto[seTrasporto]/impianto[ascensore]/dislivello", "trasporto altezza_media_lorda (m), 2 decimals",
         D2(std::max(c.progetto.trasporto.altezza_media_lorda, 0.0f))),

    // The PV field.
    RIGA(PV "listaPannelli/pannelli/superficiePannelli", "rinnovabili_fv_sup_tot (m2), 2 decimals", D2(c.progetto.rinnovabili_fv_sup_tot)),
    RIGA(PV "listaPannelli/pannelli/inclinazionePannelli", "rinnovabili_fv_inclinazione (deg), 2 decimals",
         D2(c.progetto.rinnovabili_fv_inclinazione)),
    RIGA(PV "listaPannelli/pannelli/orientamentoPannelli", "code: rinnovabili_fv_azimut by 45 deg from south (E 2 .. W 6); flat 8",
         Testo(OrientamentoCampo(c.progetto.rinnovabili_fv_inclinazione, c.progetto.rinnovabili_fv_azimut))),
    RIGA(PV "listaPannelli/pannelli/tipologia", "code: rinnovabili_fv_Kpv_scelta 0..5 as the schema's list, else 6",
         Testo(TipologiaModuli(c.progetto.rinnovabili_fv_Kpv_scelta))),
    RISULTATI_PV(PV "risultati/valoriMensili/mese[mese]/", i.mese),
    RISULTATI_PV(PV "risultati/valoriAnnuali/", 0),
};

#undef FLUSSI
#undef PV
#undef RISULTATI_PV
#undef OPACA_ESTERNA
#undef VETRATA_MISURE
#undef PONTE
#undef OPACA_CONFINANTE
#undef T
#undef L

} // namespace

std::span<const FonteDatoCalcolo> FontiFabbricatoCalcolo() { return Fonti; }
