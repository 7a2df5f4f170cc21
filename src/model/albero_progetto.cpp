/*
 * Builds the project tree as a flat list of nodes, each naming its parent by key.
 * NodiAlberoProgetto first copies the fixed nodes, then gathers which structures belong to which
 * zone and which bridges to which structure, and finally appends the zones of the three kinds with
 * their structures and bridges beneath them. It reads the global project tables and changes none
 * of them, so the list is a snapshot that must be built again after an edit. Parents come before
 * their children throughout, so a reader can insert the nodes in one pass.
 */
#include "model/albero_progetto.h"

#include "model/dati_progetto.h"
#include "model/libreria.h"
#include "model/progetto.h"
#include "model/strutture.h"
#include "model/zone.h"
#include "platform/valori.h"

#include <unordered_map>
#include <vector>

namespace {

// One row of the fixed part of the tree, as UTF-8 literals. `soloPonti` marks a row that is left
// out unless `metodo_pt` is 0.
struct NodoFisso {
    const char *chiave;
    const char *testo;
    const char *icona;
    const char *padre;
    bool soloPonti;
};

// Row order is display order, and a row must come after the one its `padre` names. The keys of the
// three zone groups are repeated in NodiAlberoProgetto as parents of the zone nodes, so a renamed
// key has to change there too.
const NodoFisso NodiFissi[] = {
    {"Root", "Progetto", "sole", "", false},
    {"Dati generali", "Dati generali", "doc9", "Root", false},
    {"Edificio", "Edificio", "office", "Root", false},
    {"EdificioDati Generali", "Dati generali", "doc9", "Edificio", false},
    {"EdificioLocalità", "Località", "italiatrico", "Edificio", false},
    {"EdificioLocalitàGeografici", "Dati geografici", "mondo", "EdificioLocalità", false},
    {"EdificioLocalitàClimatici", "Dati climatici", "cloud", "EdificioLocalità", false},
    {"EdificioLocalitàVenti", "Venti", "wind2", "EdificioLocalità", false},
    {"EdificioLocalitàTemperature", "Temperature ed irradiazioni", "termo", "EdificioLocalità", false},
    {"StruttureGenerali", "Strutture di progetto", "frame", "Edificio", false},
    {"StruttureGeneraliStrutture", "Strutture edilizie", "casa2", "StruttureGenerali", false},
    {"StruttureGeneraliPonti", "Ponti termici", "ponte", "StruttureGenerali", true},
    {"EdificioDatiGeometrici", "Dati geometrici e termofisici", "cubo", "Edificio", false},
    {"EdificioDatiGeometriciPlanimetria", "Planimetria", "dis3", "EdificioDatiGeometrici", false},
    {"EdificioDatiGeometriciZone", "Zone", "zona2", "EdificioDatiGeometrici", false},
    {"EdificioDatiGeometriciZoneTermiche", "Zone termiche", "zona", "EdificioDatiGeometriciZone", false},
    {"EdificioDatiGeometriciZoneTempCostante", "Zone a temperatura costante", "termometro",
     "EdificioDatiGeometriciZone", false},
    {"EdificioDatiGeometriciZoneNonRiscaldate", "Zone non riscaldate", "freddo", "EdificioDatiGeometriciZone", false},
    {"EdificioDatiGeometriciStruttureDisperdenti", "Strutture disperdenti", "dispers", "EdificioDatiGeometrici",
     false},
    {"EdificioDatiGeometriciStruttureDisperdentiStrutture", "Strutture edilizie", "casa2",
     "EdificioDatiGeometriciStruttureDisperdenti", false},
    {"EdificioDatiGeometriciStruttureDisperdentiPonti", "Ponti termici", "ponte",
     "EdificioDatiGeometriciStruttureDisperdenti", true},
    {"Impianti", "Impianti", "impianti", "Root", false},
    {"ImpiantiH", "Riscaldamento H", "heating", "Impianti", false},
    {"ImpiantiC", "Raffrescamento C", "snow", "Impianti", false},
    {"ImpiantiW", "ACS W", "tap", "Impianti", false},
    {"ImpiantiV", "Ventilazione V", "fan2", "Impianti", false},
    {"ImpiantiL", "Illuminazione L", "lamp", "Impianti", false},
    {"ImpiantiT", "Trasporto T", "trasp", "Impianti", false},
    {"EnergieRinnovabili", "Energie rinnovabili", "tree", "Root", false},
    {"EnergieRinnovabiliSolare", "Solare termico", "gira", "EnergieRinnovabili", false},
    {"EnergieRinnovabiliFotovoltaico", "Fotovoltaico", "fv", "EnergieRinnovabili", false},
    {"EnergieRinnovabiliBiomasse", "Biomasse", "fire", "EnergieRinnovabili", false},
    {"EnergieRinnovabiliTeleriscaldamento", "Teleriscaldamento", "net", "EnergieRinnovabili", false},
    {"EnergieRinnovabiliCogenerazione", "Cogenerazione", "coge", "EnergieRinnovabili", false},
    {"DatiAPE", "APE", "ape", "Root", false},
    {"APECertificazione", "Certificazione", "certi", "DatiAPE", false},
    {"APERaccomandazioni", "Raccomandazioni", "docmed", "DatiAPE", false},
};

QString K(float valore) { return Formato(valore, u"#####0.000"); }

// A node's name: its own note, or the description of its type.
QString Nome(const QString &nota, const QString &descrizioneTipo)
{
    // A note of blanks only counts as no note. If the type has no description either, the name
    // stays empty and the label keeps just its number and K.
    const QString n = nota.trimmed();
    return n.isEmpty() ? descrizioneTipo.trimmed() : n;
}

// The used structures of each zone and the used bridges of each structure, in slot order, gathered in
// one pass over each table: scanning every table again for every zone and structure made the tree of a
// large project cost millions of slot checks.
struct Appartenenze {
    // The key is the raw `zona_termica`, which holds the kind of zone as well as its slot: 3 is
    // thermal zone 3, 1003 is constant-temperature zone 3 and 2003 is unheated zone 3.
    std::unordered_map<int, std::vector<int>> strutture; // by `zona_termica`
    // Indexed directly by structure slot; entry 0 stays empty, hence the one extra element in the
    // constructor.
    std::vector<std::vector<int>> ponti;                 // by `struttura_edilizia`

    Appartenenze() : ponti(MaxStruttureEdilizie + 1)
    {
        for (int m = 1; m <= MaxStruttureEdilizie; ++m)
            if (SlotUsato(StruttureEdilizie[m].usato))
                strutture[StruttureEdilizie[m].zona_termica].push_back(m);
        for (int v = 1; v <= MaxPontiTermici; ++v) {
            const PonteTermico &p = PontiTermici[v];
            // The range check guards the index into `ponti`. A bridge that names a free structure
            // slot is still gathered, but it gets no node because only used structures are visited
            // later.
            if (SlotUsato(p.usato) && p.struttura_edilizia >= 1 && p.struttura_edilizia <= MaxStruttureEdilizie)
                ponti[static_cast<std::size_t>(p.struttura_edilizia)].push_back(v);
        }
    }
};

// A template because the three zone tables have different element types; it needs only `size()`,
// `usato` and `Note` from them. `scarto` is what `zona_termica` adds to the slot for this kind of
// zone.
template <class Z>
void AggiungiZone(std::vector<NodoAlbero> &nodi, const Z &zone, const QString &gruppo, const char *prefisso,
                  const QString &senzaNome, int scarto, const Appartenenze &app)
{
    // Slot 0 is skipped, as in the other project tables.
    for (int n = 1; n < static_cast<int>(zone.size()); ++n) {
        if (!SlotUsato(zone[n].usato))
            continue;
        const QString chiaveZona = ChiaveElemento(prefisso, n);
        const QString nota = zone[n].Note.trimmed();
        // Without a note, slot 3 of the thermal zones reads "Zona termica 3". The number is the
        // slot, so free slots leave gaps in the numbering.
        nodi.push_back({chiaveZona, nota.isEmpty() ? senzaNome + QString::number(n) : nota,
                        QStringLiteral("interno"), gruppo});
        // For constant-temperature zone 4 this looks up 1004. A structure whose `zona_termica`
        // matches no used zone therefore appears nowhere in the tree. `find` is used because the
        // map is const and a zone may have no structures.
        const auto strutture = app.strutture.find(n + scarto);
        if (strutture == app.strutture.end())
            continue;
        for (const int m : strutture->second) {
            const StrutturaEdilizia &s = StruttureEdilizie[m];
            // A type number outside the table falls back to entry 0, so the structure keeps its
            // node and the table is not read out of bounds. The bridge types below are handled the
            // same way.
            const int tipoSlot = s.struttura_tipo >= 0 && s.struttura_tipo <= MaxStruttureEdilizieTipo ? s.struttura_tipo : 0;
            const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[tipoSlot];
            const QString chiaveStruttura = ChiaveElemento(PrefissoStruttura, m);
            nodi.push_back({chiaveStruttura,
                            QStringLiteral("Struttura ") + QString::number(m) + QStringLiteral(" - ") +
                                Nome(s.Note, t.descrizione) + QStringLiteral(" - K = ") + K(t.trasmittanza) +
                                QStringLiteral(" [W/m² K]"),
                            t.tipos == QLatin1String("V") ? QStringLiteral("vetrata") : QStringLiteral("struttura"),
                            chiaveZona});
            // `m` comes from the constructor's loop, so it lies within 1..MaxStruttureEdilizie and
            // the unchecked index holds.
            for (const int v : app.ponti[static_cast<std::size_t>(m)]) {
                const PonteTermico &p = PontiTermici[v];
                const int pSlot = p.ponte_tipo >= 0 && p.ponte_tipo <= MaxPontiTermiciTipo ? p.ponte_tipo : 0;
                const PonteTermicoTipo &pt = PontiTermiciTipo[pSlot];
                nodi.push_back({ChiaveElemento(PrefissoPonte, v),
                                QStringLiteral("Ponte termico ") + QString::number(v) + QStringLiteral(" - ") +
                                    Nome(p.Note, pt.descrizione) + QStringLiteral(" - K = ") + K(pt.trasm_lin) +
                                    QStringLiteral(" [W/m K]"),
                                QStringLiteral("ponte_o"), chiaveStruttura});
            }
        }
    }
}

} // namespace

// The structure and bridge prefixes begin with the thermal zone prefix, so code that recognises a
// key by its prefix has to try the longest one first.
QString ChiaveElemento(const char *prefisso, int slot)
{
    // Six digits cannot hold these values. The width in arg() is a minimum, so 1234567 keeps all
    // seven digits instead of being cut to a key that another slot could have.
    if (slot < 0 || slot > 999999)
        return QString::fromUtf8(prefisso) + QStringLiteral("%1").arg(slot, 6, 10, QLatin1Char('0'));
    // Six digits written out: the tree of a large project makes thousands of keys, and arg() parses
    // its pattern for each.
    QString chiave = QString::fromUtf8(prefisso);
    const qsizetype n = chiave.size();
    // The added characters have no defined value until the loop below has written all six.
    chiave.resize(n + 6);
    QChar *c = chiave.data() + n + 6;
    // Digits are written from the right: 42 gives 2, 4 and then four zeros, which reads "000042".
    for (int i = 0; i < 6; ++i, slot /= 10)
        *--c = QChar(u'0' + slot % 10);
    return chiave;
}

std::vector<NodoAlbero> NodiAlberoProgetto()
{
    std::vector<NodoAlbero> nodi;
    // This governs the fixed group nodes only; the bridges under the structures are added whatever
    // the method.
    const bool ponti = DatiProgetto.metodo_pt == 0;
    for (const NodoFisso &f : NodiFissi)
        if (ponti || !f.soloPonti)
            nodi.push_back({QString::fromUtf8(f.chiave), QString::fromUtf8(f.testo), QString::fromUtf8(f.icona),
                            QString::fromUtf8(f.padre)});
    const Appartenenze app;
    // The offsets 0, 1000 and 2000 must match the way `zona_termica` is stored. They keep the
    // kinds apart as long as slots stay below 1000.
    AggiungiZone(nodi, ZoneTermiche, QStringLiteral("EdificioDatiGeometriciZoneTermiche"), PrefissoZonaTermica,
                 QStringLiteral("Zona termica "), 0, app);
    AggiungiZone(nodi, ZoneATemperaturaCostante, QStringLiteral("EdificioDatiGeometriciZoneTempCostante"),
                 PrefissoZonaTCost, QStringLiteral("Zona a temperatura costante "), 1000, app);
    AggiungiZone(nodi, ZoneNonRiscaldate, QStringLiteral("EdificioDatiGeometriciZoneNonRiscaldate"), PrefissoZonaNR,
                 QStringLiteral("Zona non riscaldata "), 2000, app);
    return nodi;
}
