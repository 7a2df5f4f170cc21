#include "drawing/commands/strutture_da_piano.h"

#include "drawing/commands/poligoni.h"
#include "drawing/commands/stato_comandi.h"
#include "drawing/planix_class.h"
#include "drawing/planix_display.h"
#include "drawing/planix_drawing.h"
#include "model/aree_solari.h"
#include "model/messaggi.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <optional>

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

namespace {

// The direction of travel from (x1, y1) to (x2, y2) in degrees counter-clockwise from +X,
// 0 <= a < 360; -1 when the two points coincide. The axes come out exact.
double AngoloDirezione(double x1, double y1, double x2, double y2)
{
    if (x1 == x2 && y1 == y2)
        return -1;
    if (x1 == x2)
        return y2 > y1 ? 90 : 270;
    if (y1 == y2)
        return x2 > x1 ? 0 : 180;
    double a = std::atan2(y2 - y1, x2 - x1) * 180 / std::acos(-1.0);
    if (a < 0)
        a += 360;
    return a >= 360 ? a - 360 : a;
}

bool Polilinea(const PlanixEntity &e)
{
    const QString &t = e.EntityType();
    return t == QLatin1String("POLYLINE") || t == QLatin1String("LWPOLYLINE");
}

// Inside by the crossings of a ray towards +X (a point on the boundary may fall either way).
bool DentroStretto(double x, double y, const std::vector<VerticePoligono> &v)
{
    bool dentro = false;
    const std::size_t n = v.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const VerticePoligono &a = v[i], &b = v[j];
        if ((a.Y > y) != (b.Y > y) && x < a.X + (b.X - a.X) * (y - a.Y) / (b.Y - a.Y))
            dentro = !dentro;
    }
    return n >= 3 && dentro;
}

// On an edge or a vertex, within a millionth of the outline's size.
bool SulBordo(double x, double y, const std::vector<VerticePoligono> &v)
{
    if (v.empty())
        return false;
    double x0 = v[0].X, x1 = v[0].X, y0 = v[0].Y, y1 = v[0].Y;
    for (const VerticePoligono &p : v) {
        x0 = std::min(x0, p.X);
        x1 = std::max(x1, p.X);
        y0 = std::min(y0, p.Y);
        y1 = std::max(y1, p.Y);
    }
    const double tolleranza = 1e-6 * std::max(std::hypot(x1 - x0, y1 - y0), 1e-9);
    const std::size_t n = v.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const VerticePoligono &a = v[j], &b = v[i];
        const double dx = b.X - a.X, dy = b.Y - a.Y, l2 = dx * dx + dy * dy;
        const double t = l2 > 0 ? std::clamp(((x - a.X) * dx + (y - a.Y) * dy) / l2, 0.0, 1.0) : 0.0;
        if (std::hypot(x - (a.X + t * dx), y - (a.Y + t * dy)) <= tolleranza)
            return true;
    }
    return false;
}

bool DentroOSulBordo(double x, double y, const std::vector<VerticePoligono> &v)
{
    return SulBordo(x, y, v) || DentroStretto(x, y, v);
}

} // namespace

QString EsposizioneSegmento(double X1, double Y1, double X2, double Y2, const LineaNordSud &nord)
{
    if (nord.X0 == 0 && nord.Y0 == 0 && nord.X1 == 0 && nord.Y1 == 0)
        return QStringLiteral("  ");
    const double theta = AngoloDirezione(X1, Y1, X2, Y2);
    const double phi = AngoloDirezione(nord.X0, nord.Y0, nord.X1, nord.Y1);
    double a = theta - phi;
    while (a < 0)
        a += 360;
    while (a >= 360)
        a -= 360;
    return EsposizioneDaAngolo(a);
}

std::vector<VerticePoligono> VerticiNelMondo(const PlanixEntity &e)
{
    std::vector<VerticePoligono> v;
    if (!Polilinea(e))
        return v;
    // The arbitrary-axis rule of DXF: the object's X and Y axes in world coordinates, from its
    // extrusion; none, or +Z, leaves the coordinates as they are.
    double ax[3] = {1, 0, 0}, ay[3] = {0, 1, 0};
    const double nx = e.ExtrusionX(), ny = e.ExtrusionY(), nz = e.ExtrusionZ();
    if (const double l = std::sqrt(nx * nx + ny * ny + nz * nz); l > 0 && !(nx == 0 && ny == 0 && nz > 0)) {
        const double N[3] = {nx / l, ny / l, nz / l};
        if (std::fabs(N[0]) < 1.0 / 64 && std::fabs(N[1]) < 1.0 / 64) {
            ax[0] = N[2], ax[1] = 0, ax[2] = -N[0];   // Wy x N
        } else {
            ax[0] = -N[1], ax[1] = N[0], ax[2] = 0;   // Wz x N
        }
        const double la = std::sqrt(ax[0] * ax[0] + ax[1] * ax[1] + ax[2] * ax[2]);
        for (double &c : ax)
            c /= la;
        ay[0] = N[1] * ax[2] - N[2] * ax[1];
        ay[1] = N[2] * ax[0] - N[0] * ax[2];
        ay[2] = N[0] * ax[1] - N[1] * ax[0];
    }
    // A mirrored outline turns its arcs the other way.
    const double verso = ax[0] * ay[1] - ax[1] * ay[0] < 0 ? -1 : 1;
    v.reserve(std::size_t(e.Vertexes.Count()));
    for (const auto &p : e.Vertexes)
        v.push_back({p->X0() * ax[0] + p->Y0() * ay[0], p->X0() * ax[1] + p->Y0() * ay[1], verso * p->g42()});
    return v;
}

bool VerificaPuntoInterno(double x, double y, const PlanixEntity &contorno)
{
    return DentroOSulBordo(x, y, VerticiNelMondo(contorno));
}

bool ContornoDentro(const std::vector<VerticePoligono> &interno, const std::vector<VerticePoligono> &esterno)
{
    if (interno.empty())
        return false;
    for (const VerticePoligono &v : interno)
        if (!DentroStretto(v.X, v.Y, esterno) || SulBordo(v.X, v.Y, esterno))
            return false;
    return true;
}

namespace {

bool ZonaUsata(int codice)
{
    if (codice >= 1 && codice <= MaxZoneTermiche)
        return SlotUsato(ZoneTermiche[std::size_t(codice)].usato);
    if (codice > 2000 && codice <= 2000 + MaxZoneNonRiscaldate)
        return SlotUsato(ZoneNonRiscaldate[std::size_t(codice - 2000)].usato);
    if (codice > 1000 && codice <= 1000 + MaxZoneATemperaturaCostante)
        return SlotUsato(ZoneATemperaturaCostante[std::size_t(codice - 1000)].usato);
    return false;
}

int32_t NumeroContorno(int codice)
{
    if (codice >= 1 && codice <= MaxZoneTermiche)
        return ZoneTermiche[std::size_t(codice)].numeroEnt;
    if (codice > 2000)
        return ZoneNonRiscaldate[std::size_t(codice - 2000)].numeroEnt;
    return ZoneATemperaturaCostante[std::size_t(codice - 1000)].numeroEnt;
}

} // namespace

ContorniZone::ContorniZone(const PlanixDrawing &d)
{
    std::vector<int32_t> numeri;   // the outline of each zone of zone_
    std::vector<int> codici;
    for (int n = 1; n <= MaxZoneTermiche; ++n)
        codici.push_back(n);
    for (int n = 1; n <= MaxZoneNonRiscaldate; ++n)
        codici.push_back(2000 + n);
    for (int n = 1; n <= MaxZoneATemperaturaCostante; ++n)
        codici.push_back(1000 + n);
    for (const int codice : codici) {
        if (!ZonaUsata(codice))
            continue;
        const int32_t numero = NumeroContorno(codice);
        // An outline number beyond the plan's entities names nothing: that zone is skipped.
        const auto c = numero >= 1 && numero <= d.Entities.Count() ? d.Entities.Item(numero) : nullptr;
        if (!c || !Polilinea(*c) || c->Vertexes.Count() == 0)
            continue;
        zone_.push_back({codice, VerticiNelMondo(*c), {}});
        numeri.push_back(numero);
    }
    // A courtyard: an outline on a zone's layer, inside it, that is no zone's outline.
    int32_t k = 0;
    for (const auto &e : d.Entities) {
        ++k;
        if (!Polilinea(*e) || std::find(numeri.begin(), numeri.end(), k) != numeri.end())
            continue;
        std::vector<VerticePoligono> foro;
        for (std::size_t z = 0; z < zone_.size(); ++z) {
            if (d.Entities.Item(numeri[z])->LayerName() != e->LayerName())
                continue;
            if (foro.empty())
                foro = VerticiNelMondo(*e);
            if (ContornoDentro(foro, zone_[z].contorno))
                zone_[z].fori.push_back(foro);
        }
    }
}

bool ContorniZone::Contiene(const Zona &z, double x, double y)
{
    if (!DentroOSulBordo(x, y, z.contorno))
        return false;
    for (const auto &foro : z.fori)
        if (DentroStretto(x, y, foro) && !SulBordo(x, y, foro))
            return false;
    return true;
}

bool ContorniZone::Interno(const Zona &z, double x, double y)
{
    if (!DentroStretto(x, y, z.contorno) || SulBordo(x, y, z.contorno))
        return false;
    for (const auto &foro : z.fori)
        if (DentroOSulBordo(x, y, foro))
            return false;
    return true;
}

ContorniZone::Muro ContorniZone::LatoDelMuro(double X1, double Y1, double X2, double Y2) const
{
    std::vector<const Zona *> zone;
    for (const Zona &z : zone_)
        if (Contiene(z, X1, Y1) && Contiene(z, X2, Y2))
            zone.push_back(&z);
    Muro m;
    if (zone.empty())
        return m;
    m.zona = zone.front()->codice;
    const double L = std::hypot(X2 - X1, Y2 - Y1);
    if (L == 0)
        return m;
    // Two points a thousandth of the wall's length either side of its middle: the one in the owner
    // zone is the inner side, the other faces what the wall separates the zone from.
    const double d = 1e-3 * L, nx = (Y2 - Y1) / L * d, ny = -(X2 - X1) / L * d;
    const double mx = (X1 + X2) / 2, my = (Y1 + Y2) / 2;
    const bool destra = Interno(*zone.front(), mx + nx, my + ny);
    const bool sinistra = Interno(*zone.front(), mx - nx, my - ny);
    if (destra == sinistra)
        return m;   // not on the zone's boundary: nothing tells the outer side
    m.rovesciato = destra;
    const double ex = destra ? mx - nx : mx + nx, ey = destra ? my - ny : my + ny;
    for (std::size_t k = 1; k < zone.size(); ++k)
        if (Interno(*zone[k], ex, ey)) {
            const int c = zone[k]->codice;
            m.adiacenza = c <= MaxZoneTermiche ? 4000 : c;
            break;
        }
    return m;
}

int ContorniZone::ZonaDeiPunti(const std::vector<VerticePoligono> &punti) const
{
    if (punti.empty())
        return 0;
    for (const Zona &z : zone_) {
        bool tutti = true;
        for (const VerticePoligono &p : punti)
            if (!Contiene(z, p.X, p.Y)) {
                tutti = false;
                break;
            }
        if (tutti)
            return z.codice;
    }
    return 0;
}

int ZonaDelSegmento(const PlanixDrawing &d, double X1, double Y1, double X2, double Y2)
{
    return ContorniZone(d).LatoDelMuro(X1, Y1, X2, Y2).zona;
}

int ZonaDellaPolilinea(const PlanixDrawing &d, const PlanixEntity &polilinea)
{
    return ContorniZone(d).ZonaDeiPunti(VerticiNelMondo(polilinea));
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

int InserisciStrutturaDaSegmento(const PlanixDrawing &d, double X1, double Y1, double X2, double Y2, int tipo,
                                 double scala, const ContorniZone *contorni)
{
    const int s = PreparaSlotLibero();
    if (s == 0) {
        // The glazed element that is not created takes nothing from its host.
        StrutturaOspiteVetrata = -1;
        return 0;
    }
    StrutturaEdilizia &r = StruttureEdilizie[std::size_t(s)];
    std::optional<ContorniZone> propri;
    if (!contorni)
        contorni = &propri.emplace(d);
    const ContorniZone::Muro lato = contorni->LatoDelMuro(X1, Y1, X2, Y2);
    // The exposure of the face away from the owner zone, whichever way the line was drawn.
    r.esposizione = lato.rovesciato ? EsposizioneSegmento(X2, Y2, X1, Y1, DirezioneNord)
                                    : EsposizioneSegmento(X1, Y1, X2, Y2, DirezioneNord);
    if (lato.zona)
        r.zona_termica = lato.zona;
    const double lunghezza = PlanixClass::FindDistance(X1, Y1, X2, Y2) * scala;
    r.superficie = DueDecimali(double(AltezzaCorrente) * lunghezza);
    CampiComuni(r, tipo);
    r.adiacenza = lato.adiacenza;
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
                                  double scala, const ContorniZone *contorni)
{
    const PlanixDrawing &d = piano.Drawing();
    const auto e = d.Entities.Item(numeroEntita);
    if (!e)
        return 0;
    const int s = PreparaSlotLibero();
    if (s == 0)
        return 0;
    StrutturaEdilizia &r = StruttureEdilizie[std::size_t(s)];
    std::vector<VerticePoligono> vertici = VerticiNelMondo(*e);
    std::optional<ContorniZone> propri;
    if (!contorni)
        contorni = &propri.emplace(d);
    if (const int zona = contorni->ZonaDeiPunti(vertici))
        r.zona_termica = zona;
    // The outline's one measure, its arcs included, in metres.
    for (VerticePoligono &v : vertici)
        v = {v.X * scala, v.Y * scala, v.bulge};
    r.superficie = std::fabs(CalcolaAreaPoligono(vertici));
    CampiComuni(r, tipo);
    if (tipoSuperficie == QLatin1String("TE")) {
        r.esposizione = QStringLiteral("  ");
        r.adiacenza = 3000;
    } else {
        // A ceiling or roof is a horizontal surface: the calculation knows it by this code.
        r.esposizione = QStringLiteral("OZ");
    }
    r.NumeroEntita = numeroEntita;
    if (serviziStrutturePiano().ScriviColonnaStruttura)
        serviziStrutturePiano().ScriviColonnaStruttura(s, false);
    return s;
}
