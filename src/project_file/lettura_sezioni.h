// The sections of a project file, read into a project in the order the reader takes them. Included
// by the reader's .cpp files only.
#pragma once

#include "project_file/lettura.h"
#include "project_file/lettura_xml.h"

#include <array>
#include <functional>
#include <map>

struct Progetto;
struct TipoDatiProgetto;

// Slot maps of the lists read, from each number in the file to the slot the record went to; the
// references between tables are carried through them once every list is in.
struct MappeSlot {
    std::map<int, int> zone, zoneCostanti, zoneNonRiscaldate, tipiStruttura, strutture, tipiPonte, condotte;
    std::map<int, std::map<int, int>> spazi;   // per zone slot
};

struct StatoLettura {
    Progetto &p;
    RisultatoLettura &r;
    ContestoLettura &ctx;
    IndiceFigli &radice;           // the root's children, for the flat runs
    const pugi::xml_node &nodoRadice;
    MappeSlot mappe{};
};

// Brings a fresh project to the state a reading starts from: the defaults of a new project.
void PreparaProgettoDaLeggere(Progetto &p);

// Every section between the header and the plan, in reading order.
void LeggiSezioni(StatoLettura &s, bool RipristinaFinestra);
// After every section: references carried to the compacted slots, conversions that need the whole
// project.
void ConcludiSezioni(StatoLettura &s);

// The certificate and improvement groups: what their readers clear before the walk of the project
// data, and what they apply after it (REN codes, substitution ranges, survey dates, the units of the
// conventional certificate, the improvement heat pump's part-load values).
void PreparaLetturaApe(TipoDatiProgetto &d);
void ConcludiLetturaApe(StatoLettura &s);

// Sections, each also callable alone (tests).
void LeggiDatiProgetto(StatoLettura &s);
void LeggiZoneTermiche(StatoLettura &s);
void LeggiZoneConfinanti(StatoLettura &s);     // constant-temperature zones
void LeggiZoneIlluminazione(StatoLettura &s);  // with the rebuild of older files
void LeggiZoneNonRiscaldate(StatoLettura &s);
void LeggiReti(StatoLettura &s);               // pipes and ducts
void LeggiTipiStruttura(StatoLettura &s);
void LeggiStrutture(StatoLettura &s);
void LeggiPonti(StatoLettura &s);              // bridge types and placed bridges
void LeggiImmaginiTipi(StatoLettura &s);       // pictures of the type tables

// A list section over a table: the table reset to `vuoto`, then every accepted record read through
// `campi` into its slot, flagged "S", with `extra` for what the table cannot express. With `letto`, a
// slot the file names starts from that record instead: what the record leaves out then reads as the
// file format's value, not as the blank of a new record.
template <class R, std::size_t N>
ElencoLetto LeggiElencoTabella(StatoLettura &s, const char *contenitore, const char *nomeRecord,
                               std::array<R, N> &tabella, const TabellaCampi &campi, const R &vuoto,
                               const std::function<void(R &, int, const pugi::xml_node &, IndiceFigli &)> &extra = {},
                               const R *letto = nullptr)
{
    s.radice.Trova(contenitore);
    tabella[0] = R{};
    for (std::size_t i = 1; i < N; ++i)
        tabella[i] = vuoto;
    ElencoLetto e = RaccogliElenco(s.radice, contenitore, nomeRecord, int(N) - 1, s.ctx);
    for (const auto &[slot, nodo] : e.record) {
        R &r = tabella[slot];
        if (letto)
            r = *letto;
        IndiceFigli figli(nodo);
        figli.Trova("Numero");
        r.usato = QStringLiteral("S");
        // Named by the file's own number, which the user finds in the file.
        s.ctx.record = QStringLiteral("%1 %2").arg(QLatin1String(nomeRecord),
                                                   QString::fromUtf8(nodo.child("Numero").child_value()).trimmed());
        LeggiCampi(campi, &r, figli, s.ctx);
        s.ctx.record.clear();
        if (extra)
            extra(r, slot, nodo, figli);
        // A plain copy: clang 14 cannot capture a structured binding.
        const int numero = slot;
        SegnalaNonLetti(figli, s.ctx, [&] { return QStringLiteral("%1 %2").arg(QLatin1String(nomeRecord)).arg(numero); });
    }
    return e;
}
