#include "drawing/commands/stato_comandi.h"

#include "drawing/planix_drawing.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include <QHash>

#include <algorithm>
#include <cmath>

StatoComando StatoComandoDisegno;
float PrimoPuntoX = 0, PrimoPuntoY = 0, SecondoPuntoX = 0, SecondoPuntoY = 0;
std::vector<float> PuntiPoligonoX, PuntiPoligonoY;
int32_t NumeroPuntiPoligono = 0;
QString LayerPoligono;
float PuntoDigitatoX = 0, PuntoDigitatoY = 0;
float AltezzaCorrente = 0;
float QuotaVetrata = 0;
QString QuotaVetrataTesto;
int16_t StrutturaOspiteVetrata = -1;
QString FmtCoords;
QString UltimoFileDXF;
bool LetturaDXFFallita = false;
QString TipoLineaScelto;

void AzzeraStatoComandoDisegno()
{
    StatoComandoDisegno = StatoComando{};
    // The host chosen for a glazed wall never applies to another structure.
    StrutturaOspiteVetrata = -1;
}

void ImpostaFormatoCoordinate(const PlanixDrawing &d)
{
    const QString decimali = d.LUPREC > 0 ? QStringLiteral(".") + QString(d.LUPREC, QLatin1Char('0')) : QString();
    if (d.LUNITS == 1)
        FmtCoords = QStringLiteral("0") + decimali + QStringLiteral("E+00");
    else if (d.LUNITS == 2)
        FmtCoords = QStringLiteral("###,###,###,###,##0") + decimali;
}

QString formatta_frac(float valore, int decimali)
{
    const int n = std::clamp(decimali, 0, 8);
    return Formato(valore, n > 0 ? QStringLiteral("0.") + QString(n, QLatin1Char('0')) : QStringLiteral("0"));
}

std::vector<QString> AggiungiLayer(PlanixDrawing &d)
{
    // The colours the take-off layers are known by (7 the default of AddLayer), and the view-menu item
    // that governs each layer of its own; NORD, LOCALI and PONTI leave the checks alone.
    struct Standard {
        const char *nome;
        int16_t colore;
        const char *voce;
    };
    static const Standard layers[] = {
        {"STRUTTUR", 1, "mnuEditStrutture"}, {"PAVIMENT", 7, "mnuEditTerreno"}, {"SOLAIO", 7, "mnuEditSolaio"},
        {"ZONE", 4, "mnuEditZoneTermiche"},  {"VOLUME", 7, "mnuEditVolume"},    {"ZTCOST", 7, "mnuEditZoneCost"},
        {"ZNR", 7, "mnuEditNonRiscaldate"},  {"NORD", 7, nullptr},             {"LOCALI", 6, nullptr},
        {"PONTI", 20, nullptr}};
    std::vector<QString> voci;
    for (const Standard &l : layers) {
        const QString n = QString::fromLatin1(l.nome);
        if (d.LayerExists(n))
            continue;
        d.AddLayer(n, l.colore);
        if (const auto nuovo = d.FindLayer(n))
            nuovo->setLayerOn(true);
        if (l.voce)
            voci.push_back(QString::fromLatin1(l.voce));
    }
    return voci;
}

// ---- Links -----------------------------------------------------------------------------------------

namespace {

// The value an element keeps of a handle: its low 32 bits (the project file holds a Long).
int ValoreCollegamento(const QString &handle) { return static_cast<int>(static_cast<uint32_t>(DxfHandleValue(handle))); }

// Entity numbers by the value of their handle; a value that several entities share lists them all.
QHash<int, std::vector<int32_t>> NumeriPerHandle(const PlanixDrawing &d)
{
    QHash<int, std::vector<int32_t>> m;
    int32_t n = 0;
    for (const auto &e : d.Entities) {
        ++n;
        if (const int v = ValoreCollegamento(e->Handle()))
            m[v].push_back(n);
    }
    return m;
}

int32_t Risolvi(const PlanixDrawing &d, const QHash<int, std::vector<int32_t>> &handle, int handleDXF, int NumeroEntita)
{
    if (handleDXF == 0)
        return NumeroEntita >= 1 && NumeroEntita <= d.Entities.Count() ? NumeroEntita : 0;
    const auto it = handle.constFind(handleDXF);
    if (it == handle.constEnd()) {
        // A drawing that went through a release without handles (12 and older) has lost them all:
        // the number is all that is left to go by.
        const auto e = d.Entities.Item(NumeroEntita);
        return e && ValoreCollegamento(e->Handle()) == 0 ? NumeroEntita : 0;
    }
    // Two handles that agree in their low bits: the one at the number kept wins.
    for (const int32_t n : *it)
        if (n == NumeroEntita)
            return n;
    return it->front();
}

} // namespace

int32_t EntitaCollegata(const PlanixDrawing &d, int handleDXF, int NumeroEntita)
{
    if (handleDXF == 0)
        return Risolvi(d, {}, 0, NumeroEntita);
    return Risolvi(d, NumeriPerHandle(d), handleDXF, NumeroEntita);
}

void CollegaEntita(PlanixDrawing &d, int32_t numero, int &handleDXF, int &NumeroEntita)
{
    const auto e = d.Entities.Item(numero);
    if (!e) {
        handleDXF = NumeroEntita = 0;
        return;
    }
    if (ValoreCollegamento(e->Handle()) == 0)
        e->setHandle(d.NewHandle());
    handleDXF = ValoreCollegamento(e->Handle());
    NumeroEntita = numero;
}

int StrutturaDellEntita(const PlanixDrawing &d, int32_t numero)
{
    if (numero < 1)
        return 0;
    const auto handle = NumeriPerHandle(d);
    for (int i = 1; i <= MaxStruttureEdilizie; ++i) {
        const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(i)];
        if (SlotUsato(s.usato) && Risolvi(d, handle, s.handleDXF, s.NumeroEntita) == numero)
            return i;
    }
    return 0;
}

int PonteDellEntita(const PlanixDrawing &d, int32_t numero)
{
    if (numero < 1)
        return 0;
    const auto handle = NumeriPerHandle(d);
    for (int i = 1; i <= MaxPontiTermici; ++i) {
        const PonteTermico &p = PontiTermici[std::size_t(i)];
        if (SlotUsato(p.usato) && Risolvi(d, handle, p.handleDXF, p.NumeroEntita) == numero)
            return i;
    }
    return 0;
}

void AggiornaNumeriEntita(const PlanixDrawing &d)
{
    const auto handle = NumeriPerHandle(d);
    for (int i = 1; i <= MaxStruttureEdilizie; ++i) {
        StrutturaEdilizia &s = StruttureEdilizie[std::size_t(i)];
        if (s.handleDXF != 0)
            s.NumeroEntita = Risolvi(d, handle, s.handleDXF, s.NumeroEntita);
    }
    for (int i = 1; i <= MaxPontiTermici; ++i) {
        PonteTermico &p = PontiTermici[std::size_t(i)];
        if (p.handleDXF != 0)
            p.NumeroEntita = Risolvi(d, handle, p.handleDXF, p.NumeroEntita);
    }
}

std::vector<EtichettaStruttura> EtichetteStrutture(const PlanixDrawing &d, int OptAddNumStru)
{
    std::vector<EtichettaStruttura> etichette;
    if (OptAddNumStru == 0)
        return etichette;
    const auto strutture = d.FindLayer(QStringLiteral("STRUTTUR"));
    if (!strutture || !strutture->LayerOn())
        return etichette;
    const auto handle = NumeriPerHandle(d);
    for (int i = 1; i <= MaxStruttureEdilizie; ++i) {
        const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(i)];
        if (SlotUsato(s.usato) && s.NumeroEntita > 0) {
            if (const auto e = d.Entities.Item(Risolvi(d, handle, s.handleDXF, s.NumeroEntita));
                e && e->EntityType() == QLatin1String("LINE") && e->LayerName() == QLatin1String("STRUTTUR"))
                etichette.push_back({i, float((e->X0() + e->X1()) / 2 + 0.02), float((e->Y0() + e->Y1()) / 2 + 0.02),
                                     255});
        }
        const PonteTermico &p = PontiTermici[std::size_t(i)];
        if (!SlotUsato(p.usato) || p.NumeroEntita <= 0)
            continue;
        const auto e = d.Entities.Item(Risolvi(d, handle, p.handleDXF, p.NumeroEntita));
        if (!e || e->LayerName() != QLatin1String("PONTI"))
            continue;
        const QString tipo = e->EntityType();
        if (tipo == QLatin1String("LINE")) {
            etichette.push_back({i, float((e->X0() + e->X1()) / 2 + 0.02), float((e->Y0() + e->Y1()) / 2 + 0.02),
                                 255 + 255 * 65536});
        } else if ((tipo == QLatin1String("POLYLINE") || tipo == QLatin1String("LWPOLYLINE")) &&
                   e->Vertexes.Count() > 1) {
            const auto a = e->Vertexes.Item(1), b = e->Vertexes.Item(2);
            etichette.push_back({i, float((a->X0() + b->X0()) / 2 + 0.02), float((a->Y0() + b->Y0()) / 2 + 0.02),
                                 255 + 255 * 65536});
        }
    }
    return etichette;
}
