#include "drawing/commands/presa_piano.h"

#include "drawing/commands/poligoni.h"
#include "drawing/commands/stato_comandi.h"
#include "drawing/commands/strutture_da_piano.h"
#include "drawing/planix_class.h"
#include "drawing/planix_display.h"
#include "drawing/planix_drawing.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "model/tabelle_progetto.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

namespace {

const QString DueACapo = QStringLiteral("\r\n\r\n");

struct Muro {
    double X1, Y1, X2, Y2;  // as drawn
    float altezza;          // m
    int32_t numero;
};

struct Poligono {
    double area = 0;        // m²
    double perimetro = 0;   // m
    float altezza = 0;      // m
    int32_t numero = 0;
    std::vector<VerticePoligono> vertici;   // m, as the plan shows them
};

// The outlines of one kind that lie inside another of the same kind are courtyards: each leaves the
// list and is taken out of the smallest outline around it (its area off, its edges on the perimeter,
// since its walls face the outside). Returns how many.
int TogliCortili(std::vector<Poligono> &lista)
{
    std::vector<bool> cortile(lista.size(), false);
    std::vector<std::size_t> dentroA(lista.size(), lista.size());
    for (std::size_t i = 0; i < lista.size(); ++i)
        for (std::size_t j = 0; j < lista.size(); ++j)
            if (i != j && ContornoDentro(lista[i].vertici, lista[j].vertici) &&
                (dentroA[i] == lista.size() || lista[j].area < lista[dentroA[i]].area))
                dentroA[i] = j;
    // An outline inside a courtyard is a zone again (an island): only the odd depths are holes.
    for (std::size_t i = 0; i < lista.size(); ++i) {
        int profondita = 0;
        for (std::size_t k = dentroA[i]; k < lista.size() && profondita <= int(lista.size()); k = dentroA[k])
            ++profondita;
        cortile[i] = profondita % 2 == 1;
    }
    int n = 0;
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (cortile[i]) {
            Poligono &fuori = lista[dentroA[i]];
            fuori.area -= lista[i].area;
            if (fuori.perimetro > 0)
                fuori.perimetro += double(CalcolaPerimetroPoligono(lista[i].vertici));
            ++n;
        }
    std::vector<Poligono> restano;
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (!cortile[i])
            restano.push_back(std::move(lista[i]));
    lista = std::move(restano);
    return n;
}

struct Ponte {
    double lunghezza;       // m
    int32_t numero;
};

// Appends while the list has room; otherwise counts the element as left out.
template <typename T> void Aggiungi(std::vector<T> &lista, int capacita, ContoPresa &conto, T elemento)
{
    if (int(lista.size()) < capacita)
        lista.push_back(std::move(elemento));
    else
        ++conto.esclusi;
}

bool Polilinea(const QString &tipo) { return tipo == QLatin1String("POLYLINE") || tipo == QLatin1String("LWPOLYLINE"); }

bool LayerDiPolilinee(const QString &layer)
{
    for (const char *l : {"PONTI", "PAVIMENT", "SOLAIO", "ZONE", "ZNR", "ZTCOST", "VOLUME"})
        if (layer == QLatin1String(l))
            return true;
    return false;
}

// The elements the take-off would read that sit inside the block of a reference (nested blocks
// included): an entity on layer "0" takes the layer of its reference.
// Counted once for each block, layer of its reference and depth: blocks that each insert the next
// many times would otherwise be walked once per path. The count stops at the largest int.
using ConteggiBlocchi = std::map<std::tuple<const PlanixBlock *, QString, int>, int>;
int ElementiNelBlocco(const PlanixDrawing &d, const PlanixEntity &riferimento, ConteggiBlocchi &noti,
                      int profondita = 0)
{
    const auto b = riferimento.BlockName().isEmpty() ? nullptr : d.Blocks.Item(riferimento.BlockName());
    if (!b || profondita > 8)
        return 0;
    const auto chiave = std::make_tuple(b.get(), riferimento.LayerName(), profondita);
    if (const auto noto = noti.find(chiave); noto != noti.end())
        return noto->second;
    long long n = 0;
    for (const auto &e : b->Entities) {
        const QString &tipo = e->EntityType();
        const QString layer = e->LayerName() == QLatin1String("0") ? riferimento.LayerName() : e->LayerName();
        if (tipo == QLatin1String("INSERT"))
            n = std::min<long long>(n + ElementiNelBlocco(d, *e, noti, profondita + 1),
                                    std::numeric_limits<int>::max());
        else if (tipo == QLatin1String("LINE"))
            n += layer == QLatin1String("STRUTTUR") || layer == QLatin1String("NORD") ||
                 layer == QLatin1String("PONTI");
        else if (Polilinea(tipo))
            n += LayerDiPolilinee(layer) || layer == QLatin1String("STRUTTUR");
    }
    const int conteggio = int(std::min<long long>(n, std::numeric_limits<int>::max()));
    noti.emplace(chiave, conteggio);
    return conteggio;
}

// The default type a created element starts with: the first opaque type in use (type 1 as a rule). A
// glazed type would turn walls into windows and an empty slot gives a wall without losses, so with no
// opaque type in use it has none.
int TipoOpacoSegnaposto()
{
    for (int n = 1; n <= MaxStruttureEdilizieTipo; ++n) {
        const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(n)];
        if (SlotUsato(t.usato) && t.tipos != QLatin1String("V"))
            return n;
    }
    return 0;
}

QString Riga(int n, const char *singolare, const char *plurale)
{
    return QStringLiteral("- %1 %2\r\n").arg(n).arg(QString::fromUtf8(n == 1 ? singolare : plurale));
}

} // namespace

QString EsitoPresa::MessaggioEsclusi() const
{
    struct Voce {
        const ContoPresa &conto;
        const char *singolare, *plurale;
    };
    const Voce voci[] = {
        {zoneTermiche, "zona termica", "zone termiche"},
        {zoneNonRiscaldate, "zona non riscaldata", "zone non riscaldate"},
        {zoneTemperaturaCostante, "zona a temperatura costante", "zone a temperatura costante"},
        {muri, "struttura disperdente verticale", "strutture disperdenti verticali"},
        {pavimenti, "struttura disperdente a contatto con il terreno", "strutture disperdenti a contatto con il terreno"},
        {solai, "struttura disperdente orizzontale", "strutture disperdenti orizzontali"},
        {ponti, "ponte termico", "ponti termici"},
        {volumi, "poligono del volume lordo", "poligoni del volume lordo"},
    };
    QString righe;
    for (const Voce &v : voci)
        if (v.conto.esclusi > 0)
            righe += Riga(v.conto.esclusi, v.singolare, v.plurale);
    QString testo;
    if (!righe.isEmpty())
        testo = QStringLiteral("Attenzione! Alcuni elementi del disegno non sono stati importati perché il progetto "
                               "non può contenerne altri:") +
                DueACapo + righe.trimmed();
    QString altre;
    if (muriDoppi > 0)
        altre += Riga(muriDoppi, "linea sul layer STRUTTUR ripetuta sopra un muro già importato",
                      "linee sul layer STRUTTUR ripetute sopra muri già importati");
    if (muriNulli > 0)
        altre += Riga(muriNulli, "linea sul layer STRUTTUR di lunghezza nulla",
                      "linee sul layer STRUTTUR di lunghezza nulla");
    if (polilineeMuri > 0)
        altre += Riga(polilineeMuri, "polilinea sul layer STRUTTUR (i muri si leggono solo dalle linee)",
                      "polilinee sul layer STRUTTUR (i muri si leggono solo dalle linee)");
    if (elementiNeiBlocchi > 0)
        altre += Riga(elementiNeiBlocchi, "elemento dentro un blocco (esplodere il blocco per importarlo)",
                      "elementi dentro blocchi (esplodere i blocchi per importarli)");
    if (!altre.isEmpty()) {
        if (!testo.isEmpty())
            testo += DueACapo;
        testo += QStringLiteral("Attenzione! Alcuni elementi del disegno non sono stati importati:") + DueACapo +
                 altre.trimmed();
    }
    if (!nonLettiPerLayer.empty()) {
        QString righe;
        for (const auto &[layer, n] : nonLettiPerLayer)
            righe += QStringLiteral("- layer %1: %2 %3\r\n")
                         .arg(layer.isEmpty() ? QStringLiteral("(senza nome)") : layer)
                         .arg(n)
                         .arg(n == 1 ? QStringLiteral("elemento") : QStringLiteral("elementi"));
        if (!testo.isEmpty())
            testo += DueACapo;
        testo += QStringLiteral("Elementi del disegno che la presa dei dati non legge, per layer:") + DueACapo +
                 righe.trimmed();
    }
    if (cortili > 0) {
        if (!testo.isEmpty())
            testo += DueACapo;
        testo += cortili == 1 ? QStringLiteral("Un contorno interno a un'altra zona è stato considerato un cortile: "
                                               "la sua area è tolta da quella della zona che lo contiene.")
                              : QStringLiteral("%1 contorni interni ad altre zone sono stati considerati cortili: la "
                                               "loro area è tolta da quella delle zone che li contengono.")
                                    .arg(cortili);
    }
    return testo;
}

QString EsitoPresa::MessaggioPresa() const
{
    struct Voce {
        int presi;
        const char *singolare, *plurale;
    };
    const Voce voci[] = {
        {zoneTermiche.presi, "zona termica", "zone termiche"},
        {zoneNonRiscaldate.presi, "zona non riscaldata", "zone non riscaldate"},
        {zoneTemperaturaCostante.presi, "zona a temperatura costante", "zone a temperatura costante"},
        {muri.presi, "struttura disperdente verticale", "strutture disperdenti verticali"},
        {pavimenti.presi, "struttura disperdente a contatto con il terreno", "strutture disperdenti a contatto con il terreno"},
        {solai.presi, "struttura disperdente orizzontale", "strutture disperdenti orizzontali"},
        {ponti.presi, "ponte termico", "ponti termici"},
        {volumi.presi, "poligono del volume lordo", "poligoni del volume lordo"},
    };
    QString righe;
    for (const Voce &v : voci)
        if (v.presi > 0)
            righe += Riga(v.presi, v.singolare, v.plurale);
    QString testo = righe.isEmpty()
                        ? QStringLiteral("Dal disegno non è stato creato alcun elemento: nessuna zona o struttura sui "
                                         "layer ZONE, ZNR, ZTCOST, STRUTTUR, PAVIMENT, SOLAIO, PONTI e VOLUME.")
                        : QStringLiteral("Dal disegno sono stati creati:") + DueACapo + righe.trimmed();
    const QString esclusi = MessaggioEsclusi();
    if (!esclusi.isEmpty())
        testo += DueACapo + esclusi;
    // Whatever the plan draws of them, no glazing comes from it.
    testo += DueACapo + QStringLiteral("Le finestre e le porte non si ricavano dal disegno: vanno inserite nelle "
                                       "strutture disperdenti del progetto.");
    return testo;
}

EsitoPresa PresaDalPiano(PlanixDisplay &piano, const OpzioniPresa &o, const CapacitaPresa &cap)
{
    PlanixDrawing &d = piano.Drawing();
    const double s = o.scala;
    const float H = o.altezza;
    EsitoPresa esito;
    // A glazed insert's host never applies to the take-off's walls.
    StrutturaOspiteVetrata = -1;

    std::vector<Muro> muri;
    std::vector<int32_t> pavimenti, solai;
    std::vector<Ponte> ponti;
    std::vector<Poligono> zt, znr, ztc, volumi;
    std::vector<VerticePoligono> vertici;
    double nordLunghezza = 0;
    LineaNordSud nord = DirezioneNord;

    // The height of an element in metres and, when the plan is to carry it, its thickness as drawn.
    const auto altezza = [&](const PlanixEntity &e) {
        const double t = e.Thickness();
        if (o.imponiAltezza || t == 0)
            return H;
        return float(t * s);
    };

    int32_t numero = 0;
    ConteggiBlocchi contiBlocchi;
    for (const auto &ep : d.Entities) {
        ++numero;
        PlanixEntity &e = *ep;
        const QString &tipo = e.EntityType();
        const QString &layer = e.LayerName();
        if (tipo == QLatin1String("LINE")) {
            if (layer == QLatin1String("STRUTTUR")) {
                // One structure per wall: a line of no length, or drawn again over one already
                // taken (either way round), makes none.
                const double tolleranza = 1e-4 / s;   // 0.1 mm
                if (PlanixClass::FindDistance(e.X0(), e.Y0(), e.X1(), e.Y1()) < tolleranza) {
                    ++esito.muriNulli;
                    continue;
                }
                const auto uguali = [&](double ax, double ay, double bx, double by) {
                    return (ax - bx) * (ax - bx) + (ay - by) * (ay - by) < tolleranza * tolleranza;
                };
                const auto doppio = [&](const Muro &m) {
                    return (uguali(m.X1, m.Y1, e.X0(), e.Y0()) && uguali(m.X2, m.Y2, e.X1(), e.Y1())) ||
                           (uguali(m.X1, m.Y1, e.X1(), e.Y1()) && uguali(m.X2, m.Y2, e.X0(), e.Y0()));
                };
                if (std::any_of(muri.begin(), muri.end(), doppio)) {
                    ++esito.muriDoppi;
                    continue;
                }
                if (int(muri.size()) >= cap.muri) {
                    ++esito.muri.esclusi;
                    continue;
                }
                const float h = altezza(e);
                if (e.Thickness() == 0)
                    e.setThickness(H / s);
                muri.push_back({e.X0(), e.Y0(), e.X1(), e.Y1(), h, numero});
            } else if (layer == QLatin1String("NORD")) {
                const double l = PlanixClass::FindDistance(e.X0(), e.Y0(), e.X1(), e.Y1());
                if (l > nordLunghezza) {
                    nordLunghezza = l;
                    nord = {e.X0(), e.Y0(), e.X1(), e.Y1()};
                    esito.nordTrovato = true;
                }
            } else if (layer == QLatin1String("PONTI")) {
                Aggiungi(ponti, cap.ponti, esito.ponti,
                         Ponte{PlanixClass::FindDistance(e.X0(), e.Y0(), e.X1(), e.Y1()) * s, numero});
            } else {
                ++esito.nonLettiPerLayer[layer];
            }
            continue;
        }
        if (tipo == QLatin1String("INSERT")) {
            // A block with something of the take-off's layers inside is told as such; any other block
            // (a window, a door) is left out with its layer.
            const int dentro = ElementiNelBlocco(d, e, contiBlocchi);
            if (dentro == 0)
                ++esito.nonLettiPerLayer[layer];
            esito.elementiNeiBlocchi =
                int(std::min<long long>((long long)esito.elementiNeiBlocchi + dentro, std::numeric_limits<int>::max()));
            continue;
        }
        if (!Polilinea(tipo)) {
            ++esito.nonLettiPerLayer[layer];
            continue;
        }
        if (layer == QLatin1String("STRUTTUR")) {
            ++esito.polilineeMuri;
            continue;
        }
        if (!LayerDiPolilinee(layer)) {
            ++esito.nonLettiPerLayer[layer];
            continue;
        }
        const int n = e.Vertexes.Count();
        if (n == 0)
            continue;
        // The outline as the plan shows it (its extrusion applied), arcs included, in metres.
        vertici = VerticiNelMondo(e);
        for (VerticePoligono &v : vertici)
            v = {v.X * s, v.Y * s, v.bulge};
        const auto zona = [&](std::vector<Poligono> &lista, int capacita, ContoPresa &conto, bool perimetro) {
            if (int(lista.size()) >= capacita) {
                ++conto.esclusi;
                return;
            }
            const float h = altezza(e);
            e.setThickness(h / s);
            lista.push_back({std::fabs(double(CalcolaAreaPoligono(vertici))),
                             perimetro ? double(CalcolaPerimetroPoligono(vertici)) : 0.0, h, numero, vertici});
        };
        if (layer == QLatin1String("PONTI")) {
            // An open path counts its edges alone; a closed one its closing edge too.
            const bool chiusa = (e.g70() & 1) != 0;
            Aggiungi(ponti, cap.ponti, esito.ponti,
                     Ponte{double(chiusa ? CalcolaPerimetroPoligono(vertici) : CalcolaLunghezzaPercorso(vertici)),
                           numero});
        } else if (layer == QLatin1String("PAVIMENT")) {
            Aggiungi(pavimenti, cap.pavimenti, esito.pavimenti, numero);
        } else if (layer == QLatin1String("SOLAIO")) {
            Aggiungi(solai, cap.solai, esito.solai, numero);
        } else if (layer == QLatin1String("ZONE")) {
            zona(zt, cap.zoneTermiche, esito.zoneTermiche, true);
        } else if (layer == QLatin1String("ZNR")) {
            zona(znr, cap.zoneNonRiscaldate, esito.zoneNonRiscaldate, false);
        } else if (layer == QLatin1String("ZTCOST")) {
            zona(ztc, cap.zoneTemperaturaCostante, esito.zoneTemperaturaCostante, false);
        } else if (layer == QLatin1String("VOLUME")) {
            zona(volumi, cap.volumi, esito.volumi, false);
        }
    }
    DirezioneNord = nord;
    for (std::vector<Poligono> *lista : {&zt, &znr, &ztc})
        esito.cortili += TogliCortili(*lista);

    if (!muri.empty())
        d.AddStyle(QStringLiteral("STRUTXT"), o.fontTesto);
    piano.Regen();

    // Zones first: the structures find their owners through the zones' outlines.
    PreparaZonaTermicaVuota();
    double areaZone = 0;
    for (std::size_t k = 0; k < zt.size(); ++k) {
        const Poligono &p = zt[k];
        ZonaTermica &z = ZoneTermiche[k + 1];
        z = ZonaTermicaVuota;
        SelezioniZoneTermiche[k + 1] = SelezioniZonaTermicaVuota;
        z.usato = QStringLiteral("S");
        z.numeroEnt = p.numero;
        z.temperatura_interna = 20;
        z.volume = float(p.altezza * p.area);
        z.numero_ricambi_aria = 0.5f;
        z.superficie = float(p.perimetro * p.altezza + 2 * p.area);
        z.volume_lordo = z.volume / 0.75f;
        z.superfice_utile = float(p.area);
        z.tipo_erogazione = 1;
        z.tipo_terminale_erogazione = z.tipo_parete = z.temp_mandata_min_65 = z.tipo_altezza_interna = 0;
        z.tipo_rendimento_emissione = z.tipo_capacita_termica = 0;
        z.rendimento_emissione = 0;
        z.fattore_correzione_pannelli_radianti = 1;
        z.tipo_intonaco = z.tipo_isolamento = z.tipo_pareti_esterne = z.tipo_pavimentazione = -1;
        z.occ = z.appele = z.appill = z.cuci = z.totapp = z.capacita_termica = 0;
        z.nf = z.no = z.nx = z.tac = z.etav = z.nag = z.ndg = z.tla = 0;
        z.tipof = QStringLiteral("C");
        z.etae = z.etac = 1;
        areaZone += p.area;
    }
    esito.zoneTermiche.presi = int(zt.size());
    // The bordering thermal zone of the other kinds: zone 1 when there is one.
    const int confinante = SlotUsato(ZoneTermiche[1].usato) ? 1 : 0;
    for (std::size_t k = 0; k < znr.size(); ++k) {
        ZonaNonRiscaldata &z = ZoneNonRiscaldate[k + 1];
        z = ZonaNonRiscaldataVuota;
        z.usato = QStringLiteral("S");
        z.numeroEnt = znr[k].numero;
        z.volume = float(znr[k].altezza * znr[k].area);
        z.numero_ricambi_aria = 0.5f;
        z.numero_ricambi_aria_zt = 0;
        z.zona_termica = confinante;
        z.tipo_calcolo = 0;
        z.Btrx = 0;
    }
    esito.zoneNonRiscaldate.presi = int(znr.size());
    for (std::size_t k = 0; k < ztc.size(); ++k) {
        ZonaATemperaturaCostante &z = ZoneATemperaturaCostante[k + 1];
        z = ZonaATemperaturaCostanteVuota;
        z.usato = QStringLiteral("S");
        z.numeroEnt = ztc[k].numero;
        z.temperatura_interna = 18;
        z.volume = float(ztc[k].altezza * ztc[k].area);
        z.numero_ricambi_aria = 0.5f;
        z.numero_ricambi_aria_zt = 0;
        z.zona_termica = confinante;
    }
    esito.zoneTemperaturaCostante.presi = int(ztc.size());

    // Walls, floors, ceilings and roofs, as long as the table has room.
    const int tipo = TipoOpacoSegnaposto();
    const auto collega = [&](int slot, int32_t entita) {
        StrutturaEdilizia &r = StruttureEdilizie[std::size_t(slot)];
        CollegaEntita(d, entita, r.handleDXF, r.NumeroEntita);
    };
    const ContorniZone contorni(d);
    for (const Muro &m : muri) {
        if (SlotStrutturaLibero() == 0) {
            ++esito.muri.esclusi;
            continue;
        }
        AltezzaCorrente = m.altezza;
        if (const int slot = InserisciStrutturaDaSegmento(d, m.X1, m.Y1, m.X2, m.Y2, tipo, s, &contorni)) {
            collega(slot, m.numero);
            ++esito.muri.presi;
        }
    }
    const auto orizzontali = [&](const std::vector<int32_t> &lista, const QString &genere, ContoPresa &conto) {
        for (const int32_t numeroPolilinea : lista) {
            if (SlotStrutturaLibero() == 0) {
                ++conto.esclusi;
                continue;
            }
            if (const int slot = InserisciStrutturaDaPolilinea(piano, numeroPolilinea, genere, tipo, s, &contorni)) {
                collega(slot, numeroPolilinea);
                ++conto.presi;
            }
        }
    };
    orizzontali(pavimenti, QStringLiteral("TE"), esito.pavimenti);
    orizzontali(solai, QStringLiteral("OZ"), esito.solai);

    // Bridges after the last one in use.
    PreparaPonteDisperdenteVuoto();
    const int strutturaPonte = SlotUsato(StruttureEdilizie[1].usato) ? 1 : 0;
    const int tipoPonte = SlotUsato(PontiTermiciTipo[1].usato) ? 1 : 0;
    int b = UltimoPonteDisperdente();
    for (const Ponte &p : ponti) {
        if (b >= MaxPontiTermici) {
            ++esito.ponti.esclusi;
            continue;
        }
        PonteTermico &r = PontiTermici[std::size_t(++b)];
        r = PonteDisperdenteVuoto;
        r.usato = QStringLiteral("S");
        r.lunghezza = float(p.lunghezza);
        r.struttura_edilizia = strutturaPonte;
        r.ponte_tipo = tipoPonte;
        CollegaEntita(d, p.numero, r.handleDXF, r.NumeroEntita);
        ++esito.ponti.presi;
    }

    // The building's volume, or without one the useful area of the zones.
    if (!volumi.empty()) {
        double volume = 0;
        for (const Poligono &v : volumi)
            volume += double(v.altezza) * v.area;
        DatiProgetto.volume = float(volume);
    } else {
        DatiProgetto.area_pavi = float(areaZone);
    }
    esito.volumi.presi = int(volumi.size());

    esito.vociViste = AggiungiLayer(d);
    SegnalaProgettoModificato();
    if (serviziStrutturePiano().VisualizzaProgetto)
        serviziStrutturePiano().VisualizzaProgetto();
    return esito;
}

std::optional<EsitoPresa> TrovaStrutture(PlanixDisplay &piano, const ChiediPresa &chiedi, const QString &fontTesto)
{
    const QString scala = chiedi(QStringLiteral("Scala del disegno:") + DueACapo +
                                     QStringLiteral("1 unità di misura uguale a [m]") + DueACapo +
                                     QStringLiteral("(Selezionare annulla per importare solamente il disegno)"),
                                 QStringLiteral("1"), QString())
                              .first;
    messaggi().ElaboraEventi();
    if (scala.isEmpty())
        return std::nullopt;
    OpzioniPresa o;
    o.fontTesto = fontTesto;
    // A refused scale or height takes nothing off: a plan read at a guessed scale is wrong throughout.
    const std::optional<double> scalaLetta = LeggiNumero(scala.left(10));
    if (!scalaLetta)
        return std::nullopt;
    o.scala = std::fabs(*scalaLetta);
    if (o.scala == 0)
        o.scala = 1;
    const auto [altezza, imponi] =
        chiedi(QStringLiteral("Altezza delle strutture edilizie o delle zone rilevate dal disegno per le quali non è "
                              "stata specificata nel programma CAD [m]"),
               QString(), QStringLiteral("Imponi sempre altezza indicata"));
    messaggi().ElaboraEventi();
    const std::optional<double> altezzaLetta = LeggiNumero(altezza.left(10));
    if (!altezzaLetta)
        return std::nullopt;
    o.altezza = float(std::fabs(*altezzaLetta));
    o.imponiAltezza = imponi;

    if (UltimaStrutturaDisperdente() > 0 || UltimaZonaTermica() > 0 || UltimaZonaTemperaturaCostante() > 0 ||
        UltimaZonaNonRiscaldata() > 0) {
        const Risposta r =
            messaggi().Mostra(QStringLiteral("Si vogliono cancellare le strutture disperdenti e/o le zone già definite?"),
                              Pulsanti::SiNoAnnulla, Icona::Informazione, QString(), 1);
        if (r != Risposta::Si)
            return std::nullopt;
        SvuotaStruttureEZone();
    }

    messaggi().Clessidra(true);
    messaggi().ScriviPannello(1, QStringLiteral("Ricerca entità geometriche in corso..."));
    EsitoPresa esito = PresaDalPiano(piano, o);
    messaggi().Clessidra(false);
    // What the take-off made is told each time, with what it left out.
    messaggi().Mostra(esito.MessaggioPresa(), Pulsanti::Ok,
                      esito.MessaggioEsclusi().isEmpty() ? Icona::Informazione : Icona::Avviso, QString());
    return esito;
}
