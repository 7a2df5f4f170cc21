#include "model/legami.h"

#include "model/campi.h"
#include "model/dati_progetto.h"
#include "model/input.h"
#include "model/libreria.h"
#include "model/limiti_campi.h"
#include "model/messaggi.h"
#include "model/progetto.h"
#include "model/zone.h"
#include "platform/valori.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstddef>
#include <limits>
#include <memory>

bool VisualizzazioneProgettoInCorso = false;

namespace {

SlotCorrentiLegami slotCorrenti;

// Where each element of a record's tables sits, as an offset from the record, so that one index serves
// every slot of a table.
struct VoceIndice {
    std::ptrdiff_t scostamento;
    Forma forma;
};
using IndiceCampi = QHash<QString, VoceIndice>;

void Indicizza(IndiceCampi &indice, const TabellaCampi &tabella, void *record)
{
    PercorriCampi(tabella, record, [&](const Campo &c, const QString &nome, void *r, int i) {
        // Element `i` of an array (or of a series) sits `i * passo` from element 0.
        char *indirizzo = static_cast<char *>(c.accesso(r)) + c.passo * static_cast<std::size_t>(i);
        if (!indice.contains(nome))
            indice.insert(nome, {indirizzo - static_cast<char *>(record), c.forma});
    });
}

template <class R, DoveCampo D> const IndiceCampi &IndiceDi(std::initializer_list<const TabellaCampi *> tabelle)
{
    static const IndiceCampi indice = [&] {
        IndiceCampi i;
        auto campione = std::make_unique<R>();
        for (const TabellaCampi *t : tabelle)
            Indicizza(i, *t, campione.get());
        return i;
    }();
    return indice;
}

const IndiceCampi &IndiceDatiProgetto()
{
    static const IndiceCampi indice = [] {
        IndiceCampi i;
        auto campione = std::make_unique<TipoDatiProgetto>();
        for (const RunDatiProgetto &run : RunFileDatiProgetto) {
            Indicizza(i, *run.campi, campione.get());
            for (const ElementoSpeciale &s : run.speciali)
                if (s.campi)
                    Indicizza(i, *s.campi, campione.get());
        }
        return i;
    }();
    return indice;
}

const IndiceCampi &IndiceDove(DoveCampo dove)
{
    switch (dove) {
    case DoveCampo::DatiProgetto: return IndiceDatiProgetto();
    case DoveCampo::StrutturaSelezionata:
        return IndiceDi<StrutturaEdiliziaTipo, DoveCampo::StrutturaSelezionata>({&CampiStrutturaEdiliziaTipo});
    case DoveCampo::PonteSelezionato: return IndiceDi<PonteTermicoTipo, DoveCampo::PonteSelezionato>({&CampiPonteTermicoTipo});
    case DoveCampo::DatiClimatici: return IndiceDi<TipoDatiClimatici, DoveCampo::DatiClimatici>({&CampiDatiClimatici});
    case DoveCampo::ZonaCombo9:
        return IndiceDi<ZonaTermica, DoveCampo::ZonaCombo9>({&CampiZonaTermica, &CampiZonaTermicaCoda});
    case DoveCampo::Strato: return IndiceDi<Strato, DoveCampo::Strato>({&CampiStrato});
    case DoveCampo::Tubazione: return IndiceDi<Tubazione, DoveCampo::Tubazione>({&CampiTubazione});
    case DoveCampo::TubazioneACS: return IndiceDi<Tubazione, DoveCampo::TubazioneACS>({&CampiTubazioneACS});
    case DoveCampo::Condotta: return IndiceDi<Condotta, DoveCampo::Condotta>({&CampiCondotta});
    case DoveCampo::ThetaPint:
    case DoveCampo::StrutturaDisperdente:
    case DoveCampo::PonteDisperdente:
    case DoveCampo::ZonaTemperaturaCostante:
    case DoveCampo::ZonaNonRiscaldata:
    case DoveCampo::Serramento:
    case DoveCampo::PannelloSerramento:
    case DoveCampo::ZonaIlluminazione:
    case DoveCampo::UnitaApeConvenzionale: break;
    }
    static const IndiceCampi vuoto;
    return vuoto;
}

template <class T, std::size_t N> void *InTabella(std::array<T, N> &tabella, int slot)
{
    return slot >= 1 && slot < static_cast<int>(N) ? &tabella[static_cast<std::size_t>(slot)] : nullptr;
}

// The record a binding's field lives in now; null when its slot is not current.
void *RecordAttuale(DoveCampo dove)
{
    switch (dove) {
    case DoveCampo::DatiProgetto: return &DatiProgetto;
    case DoveCampo::StrutturaSelezionata: return InTabella(StruttureEdilizieTipo, SlotCorrente(dove));
    case DoveCampo::PonteSelezionato: return InTabella(PontiTermiciTipo, SlotCorrente(dove));
    case DoveCampo::DatiClimatici: return &DatiProgetto.DatiClimatici;
    case DoveCampo::ZonaCombo9: return InTabella(ZoneTermiche, SlotCorrente(dove));
    case DoveCampo::Strato: {
        auto *tipo = static_cast<StrutturaEdiliziaTipo *>(InTabella(StruttureEdilizieTipo,
                                                                    SlotCorrente(DoveCampo::StrutturaSelezionata)));
        return tipo ? InTabella(tipo->Strati, SlotCorrente(dove)) : nullptr;
    }
    case DoveCampo::Tubazione: return InTabella(elementi_rete, SlotCorrente(dove));
    case DoveCampo::TubazioneACS: return InTabella(elementi_reteACS, SlotCorrente(dove));
    case DoveCampo::Condotta: return InTabella(elementi_condotte, SlotCorrente(dove));
    case DoveCampo::ThetaPint: return &theta_Pint;
    case DoveCampo::StrutturaDisperdente:
    case DoveCampo::PonteDisperdente:
    case DoveCampo::ZonaTemperaturaCostante:
    case DoveCampo::ZonaNonRiscaldata:
    case DoveCampo::Serramento:
    case DoveCampo::PannelloSerramento:
    case DoveCampo::ZonaIlluminazione:
    case DoveCampo::UnitaApeConvenzionale: break;
    }
    return nullptr;
}

bool DiTesto(Forma f) { return f == Forma::Testo || f == Forma::TestoFisso; }

double LimiteIntero(int bit, bool massimo)
{
    if (bit == 16)
        return massimo ? 32767.0 : -32768.0;
    return massimo ? double(std::numeric_limits<int>::max()) : double(std::numeric_limits<int>::min());
}

} // namespace

double ValoreCampoLegato(const CampoLegato &c)
{
    switch (c.forma) {
    case Forma::Single: return *static_cast<const float *>(c.indirizzo);
    case Forma::Double: return *static_cast<const double *>(c.indirizzo);
    case Forma::Integer: case Forma::Long: case Forma::Booleano: return *static_cast<const int *>(c.indirizzo);
    default: return 0;
    }
}

void ScriviCampoLegato(const CampoLegato &c, double v)
{
    switch (c.forma) {
    case Forma::Single: *static_cast<float *>(c.indirizzo) = static_cast<float>(v); break;
    case Forma::Double: *static_cast<double *>(c.indirizzo) = v; break;
    case Forma::Integer: case Forma::Long: case Forma::Booleano:
        *static_cast<int *>(c.indirizzo) = static_cast<int>(v);
        break;
    default: break;
    }
}

// The field shown in a pattern: floats through their single-precision digits, integers as integers.
QString TestoCampoLegato(const CampoLegato &c, const char *modello)
{
    const QString m = QString::fromUtf8(modello);
    switch (c.forma) {
    case Forma::Single: return Formato(*static_cast<const float *>(c.indirizzo), m);
    case Forma::Double: return Formato(*static_cast<const double *>(c.indirizzo), m);
    case Forma::Integer: case Forma::Long: case Forma::Booleano: return Formato(*static_cast<const int *>(c.indirizzo), m);
    case Forma::Testo: case Forma::TestoFisso: return *static_cast<const QString *>(c.indirizzo);
    default: return {};
    }
}

void ImpostaSlotCorrentiLegami(SlotCorrentiLegami s) { slotCorrenti = s; }

int SlotCorrente(DoveCampo dove) { return slotCorrenti.slot ? slotCorrenti.slot(dove) : 0; }

bool ElementoRisolto(DoveCampo dove, const char *elemento)
{
    if (!elemento)
        return false;
    if (dove == DoveCampo::ThetaPint)
        return QLatin1String(elemento) == QLatin1String("theta_Pint");
    return IndiceDove(dove).contains(QString::fromUtf8(elemento));
}

CampoLegato TrovaCampoLegato(DoveCampo dove, const char *elemento)
{
    if (!ElementoRisolto(dove, elemento))
        return {};
    void *record = RecordAttuale(dove);
    if (!record)
        return {};
    if (dove == DoveCampo::ThetaPint)
        return {record, Forma::Single};
    const VoceIndice v = IndiceDove(dove).value(QString::fromUtf8(elemento));
    return {static_cast<char *>(record) + v.scostamento, v.forma};
}

Legame LegameEffettivo(const Legame &legame)
{
    Legame l = legame;
    // A field of the ranges' table takes its range there, the one the project reader holds files to.
    if (l.elemento && l.tipo != TipoLegame::Testo)
        if (const std::optional<Intervallo> i = IntervalloCampo(l.dove, l.elemento)) {
            l.minimo = i->minimo;
            l.massimo = i->massimo;
        }
    if (l.famiglia == FamigliaCasella::TextAPE) {
        if (l.tipo != TipoLegame::Testo)
            l.controllo = ControlloLegame::ConSegnale;
        l.genere = 0;
        l.arrotonda = ArrotondamentoIntero::DopoPari;
    } else if (l.famiglia == FamigliaCasella::TextDatiClimatici) {
        l.tipo = TipoLegame::Testo;
        l.taglia = true;
    }
    return l;
}

namespace {

// A number read for a binding: checked against its range, held to its storage width, stored.
void MemorizzaNumero(const Legame &legame, const CampoLegato &campo, double v)
{
    const bool intero = legame.tipo == TipoLegame::Intero;
    if (intero && legame.arrotonda == ArrotondamentoIntero::PrimaDelControllo)
        v = std::floor(v);
    const double massimo = legame.massimoDaDati ? legame.massimoDaDati() : legame.massimo;
    const QString etichetta = QString::fromUtf8(legame.etichetta);
    switch (legame.controllo) {
    case ControlloLegame::Semplice:
        v = ControllaIntervallo(v, legame.minimo, massimo, etichetta, legame.genere);
        break;
    case ControlloLegame::ConSegnale:
        v = ControllaIntervalloConSegnale(v, legame.minimo, massimo, etichetta, legame.genere);
        break;
    case ControlloLegame::Nessuno: break;
    }
    if (intero) {
        if (legame.arrotonda == ArrotondamentoIntero::DopoPari)
            v = ArrotondaInteroPari(v);
        // Held to what the field can store.
        v = std::clamp(v, LimiteIntero(legame.bit, false), LimiteIntero(legame.bit, true));
    }
    ScriviCampoLegato(campo, v);
}

} // namespace

EsitoConferma ConfermaCasellaEsito(const Legame &legameTabella, const QString &testo)
{
    const Legame legame = LegameEffettivo(legameTabella);
    EsitoConferma esito{testo};
    if (legame.famiglia != FamigliaCasella::TextDatiClimatici)
        messaggi().ScriviPannello(1, QString());
    if (legame.guardia && !legame.guardia())
        return esito;
    const CampoLegato campo = TrovaCampoLegato(legame.dove, legame.elemento);
    if (!campo.indirizzo)
        return esito;

    if (legame.tipo == TipoLegame::Testo || DiTesto(campo.forma)) {
        if (!DiTesto(campo.forma))
            return esito;
        *static_cast<QString *>(campo.indirizzo) = legame.taglia ? TestoTagliato(testo) : testo;
        esito.memorizzato = true;
    } else {
        const std::optional<double> letto = LeggiNumero(testo);
        if (!letto) {
            // The field keeps its value; the box shows it again.
            esito.testo = TestoCampoLegato(campo, legame.modello);
            return esito;
        }
        MemorizzaNumero(legame, campo, *letto);
        esito.memorizzato = true;
        esito.testo = TestoCampoLegato(campo, legame.modello);
    }
    if (legame.seguito.azione)
        legame.seguito.azione();
    esito.ridisegno = legame.seguito.ridisegno;
    return esito;
}

QString ConfermaCasella(const Legame &legame, const QString &testo) { return ConfermaCasellaEsito(legame, testo).testo; }

bool ConfermaValore(const Legame &legameTabella, double valore)
{
    const Legame legame = LegameEffettivo(legameTabella);
    if (legame.guardia && !legame.guardia())
        return false;
    const CampoLegato campo = TrovaCampoLegato(legame.dove, legame.elemento);
    if (!campo.indirizzo || legame.tipo == TipoLegame::Testo || DiTesto(campo.forma))
        return false;
    MemorizzaNumero(legame, campo, valore);
    if (legame.seguito.azione)
        legame.seguito.azione();
    return true;
}

QString TestoCasella(const Legame &legame)
{
    const CampoLegato campo = TrovaCampoLegato(legame.dove, legame.elemento);
    if (!campo.indirizzo)
        return {};
    return TestoCampoLegato(campo, legame.modelloVisualizza ? legame.modelloVisualizza : legame.modello);
}

std::vector<QString> ConfermaCampi(std::span<const std::pair<const Legame *, QString>> caselle)
{
    struct InCorso {
        InCorso() { ConfermaCampiInCorso = true; }
        ~InCorso() { ConfermaCampiInCorso = false; }
    } inCorso;
    std::vector<QString> testi;
    testi.reserve(caselle.size());
    for (const auto &[legame, testo] : caselle)
        testi.push_back(ConfermaCasella(*legame, testo));
    return testi;
}

// ---- Choice bindings ---------------------------------------------------------------------------------

int PosizioneScelta(const LegameScelta &legame)
{
    const CampoLegato campo = TrovaCampoLegato(legame.dove, legame.elemento);
    if (!campo.indirizzo)
        return -1;
    if (legame.forma == FormaScelta::Codice) {
        const QString codice = *static_cast<const QString *>(campo.indirizzo);
        for (std::size_t i = 0; i < legame.codici.size(); ++i)
            if (codice == QString::fromUtf8(legame.codici[i]))
                return static_cast<int>(i);
        return -1;
    }
    if (DiTesto(campo.forma))
        return -1;
    return static_cast<int>(ValoreCampoLegato(campo));
}

QString TestoDataScelta(const LegameScelta &legame)
{
    const CampoLegato campo = TrovaCampoLegato(legame.dove, legame.elemento);
    return campo.indirizzo && DiTesto(campo.forma) ? *static_cast<const QString *>(campo.indirizzo) : QString();
}

namespace {

bool Conferma(const LegameScelta &legame, bool dallUtente, const std::function<bool(const CampoLegato &)> &scrivi)
{
    if (!dallUtente && !legame.segnaInVisualizzazione) {
        if (legame.seguito && legame.seguitoInVisualizzazione)
            legame.seguito();
        return false;
    }
    const CampoLegato campo = TrovaCampoLegato(legame.dove, legame.elemento);
    if (!campo.indirizzo || !scrivi(campo))
        return false;
    SegnalaProgettoModificato();
    if (legame.seguito && (dallUtente || legame.seguitoInVisualizzazione))
        legame.seguito();
    return true;
}

} // namespace

bool ConfermaScelta(const LegameScelta &legame, int valore, bool dallUtente)
{
    return Conferma(legame, dallUtente, [&](const CampoLegato &campo) {
        if (legame.forma == FormaScelta::Codice) {
            if (!DiTesto(campo.forma))
                return false;
            const bool dentro = valore >= 0 && valore < static_cast<int>(legame.codici.size());
            *static_cast<QString *>(campo.indirizzo) =
                dentro ? QString::fromUtf8(legame.codici[static_cast<std::size_t>(valore)]) : QString();
            return true;
        }
        if (DiTesto(campo.forma) || legame.forma == FormaScelta::Data)
            return false;
        ScriviCampoLegato(campo, legame.forma == FormaScelta::Spunta ? (valore != 0 ? 1 : 0) : valore);
        return true;
    });
}

bool ConfermaDataScelta(const LegameScelta &legame, const QString &ddMMyyyy, bool dallUtente)
{
    return Conferma(legame, dallUtente, [&](const CampoLegato &campo) {
        if (!DiTesto(campo.forma))
            return false;
        *static_cast<QString *>(campo.indirizzo) = ddMMyyyy;
        return true;
    });
}

std::vector<CellaSlot> CelleSlot(const TabellaGriglia &tabella, int slot)
{
    std::vector<CellaSlot> celle;
    const bool usato = tabella.usato && tabella.usato(slot);
    for (const ColonnaGriglia &c : tabella.colonne) {
        if (!usato && !c.sempre)
            continue;
        const QString testo = c.formattatore ? c.formattatore(slot) : QString();
        if (testo.isNull())
            continue;
        celle.push_back({c.posizione, testo, c.stile, c.sfondo ? c.sfondo(slot) : NessunoSfondo});
    }
    return celle;
}

void EseguiPassiVisualizzazione(std::span<const PassoVisualizzazione> passi, void *finestra)
{
    struct InCorso {
        InCorso() { VisualizzazioneProgettoInCorso = true; }
        ~InCorso() { VisualizzazioneProgettoInCorso = false; }
    } inCorso;
    for (const PassoVisualizzazione &p : passi)
        if (p.esegui)
            p.esegui(finestra);
}
