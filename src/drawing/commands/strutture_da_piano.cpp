#include "drawing/commands/strutture_da_piano.h"

#include "drawing/commands/stato_comandi.h"
#include "drawing/planix_class.h"
#include "drawing/planix_display.h"
#include "drawing/planix_drawing.h"
#include "model/aree_solari.h"
#include "model/messaggi.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"

#include <cfenv>
#include <cmath>

ServiziStrutturePiano &serviziStrutturePiano()
{
    static ServiziStrutturePiano s;
    return s;
}

QString EsposizioneDaAngolo(double a)
{
    struct Settore {
        double fino;
        const char *codice;
    };
    static const Settore settori[] = {{22.5, "E "},   {67.5, "NE"},  {112.5, "N "}, {157.5, "NO"}, {202.5, "O "},
                                      {247.5, "SO"},  {292.5, "S "}, {337.5, "SE"}, {360.0, "E "}};
    for (const Settore &s : settori)
        if (a <= s.fino)
            return QString::fromLatin1(s.codice);
    return QStringLiteral("E ");
}

QString EsposizioneSegmento(float X1, float Y1, float X2, float Y2, const LineaNordSud &nord)
{
    if (nord.X0 == 0 && nord.Y0 == 0 && nord.X1 == 0 && nord.Y1 == 0)
        return QStringLiteral("  ");
    const double theta = CalcolaAngoloDirezione(X1, Y1, X2, Y2);
    const double phi = CalcolaAngoloDirezione(nord.X0, nord.Y0, nord.X1, nord.Y1);
    double a = theta - phi;
    while (a < 0)
        a += 360;
    while (a >= 360)
        a -= 360;
    return EsposizioneDaAngolo(a);
}

namespace {

bool Polilinea(const PlanixEntity &e)
{
    const QString &t = e.EntityType();
    return t == QLatin1String("POLYLINE") || t == QLatin1String("LWPOLYLINE");
}

} // namespace

bool VerificaPuntoInterno(float x, float y, const PlanixEntity &contorno)
{
    if (!Polilinea(contorno))
        return false;
    const auto &v = contorno.Vertexes;
    const int n = v.Count();
    bool dentro = false;
    for (int i = 1, j = n; i <= n; j = i++) {
        const float Xi = float(v.Item(i)->X0()), Yi = float(v.Item(i)->Y0());
        const float Xj = float(v.Item(j)->X0()), Yj = float(v.Item(j)->Y0());
        if (((Yi < y && Yj >= y) || (Yj < y && Yi >= y)) && Yj != Yi && Xi + (Xj - Xi) * (y - Yi) / (Yj - Yi) < x)
            dentro = !dentro;
    }
    if (!dentro)
        for (int i = 1; i <= n; ++i)
            if (float(v.Item(i)->X0()) == x && float(v.Item(i)->Y0()) == y)
                return true;
    return dentro;
}

bool VerificaPuntoInternoVerticale(float x, float y, const PlanixEntity &contorno)
{
    const auto &v = contorno.Vertexes;
    const int n = v.Count();
    int incroci = 0;
    for (int j = 1; j <= n; ++j) {
        float xa = float(v.Item(j)->X0()), ya = float(v.Item(j)->Y0());
        float xb = float(v.Item(j == n ? 1 : j + 1)->X0()), yb = float(v.Item(j == n ? 1 : j + 1)->Y0());
        if (xa == xb)
            continue;
        if (xb < xa) {
            std::swap(xa, xb);
            std::swap(ya, yb);
        }
        if (xa <= x && x < xb && ya + (x - xa) * (yb - ya) / (xb - xa) <= y)
            ++incroci;
    }
    return incroci % 2 == 1;
}

namespace {

// The zones in the order of the owner search, each with its code and outline number.
template <typename F> int CercaZona(F contiene)
{
    for (int n = 1; n <= MaxZoneTermiche; ++n)
        if (const ZonaTermica &z = ZoneTermiche[std::size_t(n)]; SlotUsato(z.usato) && contiene(z.numeroEnt))
            return n;
    for (int n = 1; n <= MaxZoneNonRiscaldate; ++n)
        if (const ZonaNonRiscaldata &z = ZoneNonRiscaldate[std::size_t(n)]; SlotUsato(z.usato) && contiene(z.numeroEnt))
            return 2000 + n;
    for (int n = 1; n <= MaxZoneATemperaturaCostante; ++n)
        if (const ZonaATemperaturaCostante &z = ZoneATemperaturaCostante[std::size_t(n)];
            SlotUsato(z.usato) && contiene(z.numeroEnt))
            return 1000 + n;
    return 0;
}

} // namespace

int ZonaDelSegmento(const PlanixDrawing &d, float X1, float Y1, float X2, float Y2)
{
    return CercaZona([&](int numero) {
        const auto c = numero >= 1 && numero <= d.Entities.Count() ? d.Entities.Item(numero) : nullptr;
        if (!c)
            return false;
        return (VerificaPuntoInterno(X1, Y1, *c) && VerificaPuntoInterno(X2, Y2, *c)) ||
               (VerificaPuntoInternoVerticale(X1, Y1, *c) && VerificaPuntoInternoVerticale(X2, Y2, *c));
    });
}

int ZonaDellaPolilinea(const PlanixDrawing &d, const PlanixEntity &polilinea)
{
    const auto &v = polilinea.Vertexes;
    if (v.Count() == 0)
        return 0;
    return CercaZona([&](int numero) {
        // An outline number beyond the plan's entities names nothing: that zone is skipped.
        const auto c = numero >= 1 && numero <= d.Entities.Count() ? d.Entities.Item(numero) : nullptr;
        if (!c)
            return false;
        for (int i = 1; i <= v.Count(); ++i)
            if (!VerificaPuntoInterno(float(v.Item(i)->X0()), float(v.Item(i)->Y0()), *c))
                return false;
        return true;
    });
}

int SlotStrutturaLibero()
{
    for (int s = 1; s <= MaxStruttureEdilizie; ++s)
        if (!SlotUsato(StruttureEdilizie[std::size_t(s)].usato))
            return s;
    return 0;
}

namespace {

// The free slot from the blank record, or 0 with the user told that the table is full.
int PreparaSlotLibero()
{
    const int s = SlotStrutturaLibero();
    if (s == 0) {
        messaggi().Mostra(QStringLiteral("Attenzione! Non è possibile inserire altre strutture disperdenti: il progetto "
                                         "ne contiene già il numero massimo (%1).")
                              .arg(MaxStruttureEdilizie),
                          Pulsanti::Ok, Icona::Avviso, QString());
        return 0;
    }
    PreparaStrutturaDisperdenteVuota();
    StruttureEdilizie[std::size_t(s)] = StrutturaDisperdenteVuota;
    return s;
}

bool TipoVetrato(int tipo)
{
    return tipo >= 1 && tipo <= MaxStruttureEdilizieTipo &&
           StruttureEdilizieTipo[std::size_t(tipo)].tipos == QLatin1String("V");
}

// The fields both kinds write alike.
void CampiComuni(StrutturaEdilizia &r, int tipo)
{
    r.usato = QStringLiteral("S");
    r.locale = 0;
    r.struttura_tipo = tipo;
    r.trasmittanza_totale = 0;
    r.areaeq = r.colore = r.Fer = 0;
    r.Ft = 1;
    r.g = r.angolo = r.dsub = r.csub = r.bsuh = r.asuh = r.angoloOrizz = r.angoloVert = 0;
    // A glazed element without movable shading: 0 would count as full shading.
    r.Fc = TipoVetrato(tipo) ? 1 : 0;
}

// Rounded to two decimals, a half to the even neighbour.
float DueDecimali(double v)
{
    const int modo = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(v * 100.0) / 100.0;
    std::fesetround(modo);
    return float(r);
}

} // namespace

int InserisciStrutturaDaSegmento(const PlanixDrawing &d, float X1, float Y1, float X2, float Y2, int tipo, double scala)
{
    const int s = PreparaSlotLibero();
    if (s == 0) {
        // The glazed element that is not created takes nothing from its host.
        StrutturaOspiteVetrata = -1;
        return 0;
    }
    StrutturaEdilizia &r = StruttureEdilizie[std::size_t(s)];
    r.esposizione = EsposizioneSegmento(X1, Y1, X2, Y2, DirezioneNord);
    if (const int zona = ZonaDelSegmento(d, X1, Y1, X2, Y2))
        r.zona_termica = zona;
    const double lunghezza = PlanixClass::FindDistance(X1, Y1, X2, Y2) * scala;
    r.superficie = DueDecimali(double(AltezzaCorrente) * lunghezza);
    CampiComuni(r, tipo);
    r.adiacenza = 1;
    r.collocazione = 0;
    r.handleDXF = 0;
    r.NumeroEntita = d.Entities.Count() + 1;
    ServiziStrutturePiano &servizi = serviziStrutturePiano();
    if (servizi.ScriviColonnaStruttura)
        servizi.ScriviColonnaStruttura(s, true);
    if (StrutturaOspiteVetrata >= 1) {
        if (servizi.RiduciStrutturaOspite) {
            servizi.RiduciStrutturaOspite(s);
        } else {
            messaggi().ScriviPannello(1, QStringLiteral("La riduzione della struttura opaca non è disponibile."));
        }
        StrutturaOspiteVetrata = -1;
        if (servizi.VisualizzaProgetto)
            servizi.VisualizzaProgetto();
    }
    return s;
}

int InserisciStrutturaDaPolilinea(PlanixDisplay &piano, int32_t numeroEntita, const QString &tipoSuperficie, int tipo,
                                  double scala)
{
    const PlanixDrawing &d = piano.Drawing();
    const auto e = d.Entities.Item(numeroEntita);
    if (!e)
        return 0;
    const int s = PreparaSlotLibero();
    if (s == 0)
        return 0;
    StrutturaEdilizia &r = StruttureEdilizie[std::size_t(s)];
    if (const int zona = ZonaDellaPolilinea(d, *e))
        r.zona_termica = zona;
    r.superficie = float(PlanixClass().FindArea(piano, numeroEntita) * scala * scala);
    CampiComuni(r, tipo);
    if (tipoSuperficie == QLatin1String("TE")) {
        r.esposizione = QStringLiteral("  ");
        r.adiacenza = 3000;
    }
    r.NumeroEntita = numeroEntita;
    if (serviziStrutturePiano().ScriviColonnaStruttura)
        serviziStrutturePiano().ScriviColonnaStruttura(s, false);
    return s;
}
