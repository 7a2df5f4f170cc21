// The open project: one struct holding every project table and the scalar project data. One global
// instance is the open project; the global names below are references to its members, so code reads
// as the project's own vocabulary. A load fills a fresh Progetto and replaces the open one only when it
// succeeds; a calculation's snapshot is a plain copy.
//
// Slot rule of every table: slots are numbered from 1 and slot 0 is never used; a record is in use when
// its `usato` is exactly "S"; the slots in use always form the range 1..k, so a slot number is the
// identity that other records store.
#pragma once

#include "model/libreria.h"
#include "model/strutture.h"
#include "model/ape_convenzionale.h"
#include "model/dati_progetto.h"
#include "model/piano_progetto.h"
#include "model/zone.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <memory>

inline constexpr int MaxZoneTermiche = 100;
inline constexpr int MaxZoneATemperaturaCostante = 100;
inline constexpr int MaxZoneNonRiscaldate = 100;
inline constexpr int MaxStruttureEdilizie = 2000;
inline constexpr int MaxPontiTermici = 2000;
inline constexpr int MaxStruttureEdilizieTipo = 200;
inline constexpr int MaxPontiTermiciTipo = 200;
inline constexpr int MaxTubazioni = 100;
inline constexpr int MaxCondotte = 100;
inline constexpr int MaxZoneIlluminazione = 100;

// Tables are indexed from 1; slot 0 exists and is never used.
using TabellaZoneTermiche = std::array<ZonaTermica, MaxZoneTermiche + 1>;
using TabellaSelezioniZoneTermiche = std::array<SelezioniZonaTermica, MaxZoneTermiche + 1>;
using TabellaZoneATemperaturaCostante = std::array<ZonaATemperaturaCostante, MaxZoneATemperaturaCostante + 1>;
using TabellaZoneNonRiscaldate = std::array<ZonaNonRiscaldata, MaxZoneNonRiscaldate + 1>;
using TabellaStruttureEdilizie = std::array<StrutturaEdilizia, MaxStruttureEdilizie + 1>;
using TabellaPontiTermici = std::array<PonteTermico, MaxPontiTermici + 1>;
using TabellaStruttureEdilizieTipo = std::array<StrutturaEdiliziaTipo, MaxStruttureEdilizieTipo + 1>;
using TabellaPontiTermiciTipo = std::array<PonteTermicoTipo, MaxPontiTermiciTipo + 1>;
using TabellaTubazioni = std::array<Tubazione, MaxTubazioni + 1>;
using TabellaCondotte = std::array<Condotta, MaxCondotte + 1>;
using TabellaZoneIlluminazione = std::array<ZonaIlluminazione, MaxZoneIlluminazione + 1>;
// One encoded picture per type slot (empty for none).
using ImmaginiTipiStruttura = std::array<QByteArray, MaxStruttureEdilizieTipo + 1>;
using ImmaginiTipiPonte = std::array<QByteArray, MaxPontiTermiciTipo + 1>;

struct Progetto {
    TabellaZoneTermiche ZoneTermiche{};
    TabellaSelezioniZoneTermiche SelezioniZoneTermiche{};
    TabellaZoneATemperaturaCostante ZoneATemperaturaCostante{};
    TabellaZoneNonRiscaldate ZoneNonRiscaldate{};
    TabellaStruttureEdilizie StruttureEdilizie{};
    TabellaPontiTermici PontiTermici{};
    TabellaStruttureEdilizieTipo StruttureEdilizieTipo{};
    TabellaPontiTermiciTipo PontiTermiciTipo{};
    TabellaTubazioni elementi_rete{};        // heating network
    TabellaTubazioni elementi_reteACS{};     // hot-water network
    TabellaCondotte elementi_condotte{};
    TabellaZoneIlluminazione ZoneIlluminazione{};
    ImmaginiTipiStruttura ImmaginiStruttureTipo{};   // the picture of structure type n
    ImmaginiTipiStruttura SchemiStruttureTipo{};     // the section drawing of structure type n
    ImmaginiTipiPonte ImmaginiPontiTipo{};           // the picture of bridge type n

    QDateTime DataCreazioneProgetto;
    // Working time spent on the project before it was last created or opened, in seconds.
    qint64 TempoImpiegato = 0;
    // The program named in the header of the project file last read.
    QString Programma;
    // Picture of the main generator (encoded picture, empty for none).
    QByteArray immagineGeneratore;
    TipoDatiProgetto DatiProgetto{};
    float theta_Pint = 0;
    // Units of a conventional certificate of several units, rows 0..59.
    TabellaUnitaApeConvenzionale RigheApeConvenzionale{};
    PianoProgetto PianoDisegno{};

    bool operator==(const Progetto &) const = default;
};

// The open project. Its address never changes for the whole run.
Progetto &ProgettoAperto();

// Replaces the open project with `nuovo` (typically a project just read into a fresh instance).
// References to the open project's members stay valid. No editing session is running after it: the
// caller that opens the project starts one (InizioSessione).
void SostituisciProgettoAperto(Progetto &&nuovo);

// A fresh project on the heap: the tables are large, so never put a Progetto on the stack.
std::unique_ptr<Progetto> NuovaIstanzaProgetto();

// Global names of the open project's tables and data.
extern TabellaZoneTermiche &ZoneTermiche;
extern TabellaSelezioniZoneTermiche &SelezioniZoneTermiche;
extern TabellaZoneATemperaturaCostante &ZoneATemperaturaCostante;
extern TabellaZoneNonRiscaldate &ZoneNonRiscaldate;
extern TabellaStruttureEdilizie &StruttureEdilizie;
extern TabellaPontiTermici &PontiTermici;
extern TabellaStruttureEdilizieTipo &StruttureEdilizieTipo;
extern TabellaPontiTermiciTipo &PontiTermiciTipo;
extern TabellaTubazioni &elementi_rete;
extern TabellaTubazioni &elementi_reteACS;
extern TabellaCondotte &elementi_condotte;
extern TabellaZoneIlluminazione &ZoneIlluminazione;
extern ImmaginiTipiStruttura &ImmaginiStruttureTipo;
extern ImmaginiTipiStruttura &SchemiStruttureTipo;
extern ImmaginiTipiPonte &ImmaginiPontiTipo;
extern QDateTime &DataCreazioneProgetto;
extern qint64 &TempoImpiegato;
extern QString &Programma;
extern QByteArray &immagineGeneratore;
extern TipoDatiProgetto &DatiProgetto;
extern TabellaUnitaApeConvenzionale &RigheApeConvenzionale;

// The U of placed structure `s` of type `t`: its own where it has one, else its type's.
inline float TrasmittanzaStruttura(const StrutturaEdilizia &s, const StrutturaEdiliziaTipo &t)
{
    return s.trasmittanza_propria > 0 ? s.trasmittanza_propria : t.trasmittanza;
}

// Only "S" marks a slot in use; anything else (also an erased, empty flag) means free.
// Read in place: the calculation asks it of every slot at every step.
inline bool SlotUsato(const QString &usato) { return usato.size() == 1 && usato.front() == u'S'; }

// Number of thermal zones in use; since zones are dense it is also the highest slot in use.
int ContaZoneTermiche();
int ContaZoneTermiche(const Progetto &p);

// The plan is gone: no placed structure, bridge or zone names a drawing entity any more (neither
// by number nor by handle), so that the entities of a new drawing, which reuse the numbers, are not
// taken for theirs.
void ScollegaElementiDalDisegno(Progetto &p);

// Restores the open project from `copia` when it goes out of scope, on every exit path. A calculation
// that changes the project for a reference run takes one of these first.
class CopiaProgetto {
public:
    CopiaProgetto();
    ~CopiaProgetto();
    CopiaProgetto(const CopiaProgetto &) = delete;
    CopiaProgetto &operator=(const CopiaProgetto &) = delete;

private:
    std::unique_ptr<Progetto> copia_;
};
