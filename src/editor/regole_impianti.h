// The rules of the plant pages without widgets: from the project and a choice to the stored fields and
// to what becomes of the page's controls by name (enabled, shown, the text a box shows, tab captions,
// the layout's tops). The window applies them; a test reads them, for controls of pages that another
// part of the window brings as well.
#pragma once

#include "model/finestra_progetto.h"
#include "model/legami.h"

#include <QString>

#include <map>
#include <span>
#include <vector>

// What a rule does to the controls; for one control the last setting counts.
struct EffettiControlli {
    std::map<QString, bool> abilitati;
    std::map<QString, bool> visibili;
    std::map<QString, QString> testi;          // text shown in a box
    std::map<QString, QString> schede;         // captions of a tab control, "A|B"
    std::map<QString, int> posizioni;          // a list or option array set, its rule run without marking
    std::map<QString, int> alti;               // top of a row, twips
    std::vector<QString> seguiti;              // further rules, by name, in order
    bool caricaAlbero = false;                 // the project tree rebuilt

    void Abilita(const QString &c, bool v) { abilitati[c] = v; }
    void Mostra(const QString &c, bool v) { visibili[c] = v; }
    void Testo(const QString &c, const QString &t) { testi[c] = t; }
    void Unisci(const EffettiControlli &altri);
    // The state a control was given, when the rule set it.
    std::optional<bool> Abilitato(const QString &c) const;
    std::optional<bool> Visibile(const QString &c) const;
};

// ---- Heat generator page -------------------------------------------------------------------------

// The generation kind chosen (ComboGeneratore(5), index 0..5): tipog and the fields the kind sets, the
// tabs, frames and hot-water controls. A user's choice marks the project modified.
EffettiControlli RegolaTipoGeneratore(int indice, bool dallUtente);
// Fluid (ComboGeneratore(6)): "H" water, "N" air, and the efficiencies each admits.
EffettiControlli RegolaFluido(int indice, bool dallUtente);
// Fuel (ComboGeneratore(4)): nothing while the project is being shown; otherwise the code stored and
// its heating values set and shown.
EffettiControlli RegolaCombustibile(int indice, bool dallUtente);

// ---- Generation efficiency -----------------------------------------------------------------------

// Method 0, 1 or 2 (OptionGen): the frames of the method.
EffettiControlli RegolaMetodoGenerazione(int metodo, bool dallUtente);
// Precalculated typology (Option1): the corrections it admits and the auxiliaries' "Calcola".
EffettiControlli RegolaTipologiaGenerazione(int tipologia, bool dallUtente);
// What the served zone's frame says of the zone picked: its terminals alone set the generator's water
// for every zone it serves.
QString TestoZonaServitaGeneratore();
// The served zone (Combo9, list index): its slot stored and its terminal data shown.
EffettiControlli RegolaZonaServita(int indice, bool dallUtente);
// Zone n's terminal boxes TextTubo(9)..TextTubo(13) as bindings to the zone of Combo9.
std::span<const Legame> CaselleTerminaliZona();

// ---- Hot-water page ------------------------------------------------------------------------------

// "Sistema integrato nel generatore per il riscaldamento" ticked or not.
EffettiControlli RegolaACSinRisc(bool spuntata, bool dallUtente);
// The kind of hot-water generator (Combo16): the heat-pump layout for 11, the standard one otherwise.
EffettiControlli RegolaApparecchioACS(int tipo, bool dallUtente);
// Storage inside (0) or outside (1) the generator: its "Dati...".
EffettiControlli RegolaAccumuloACS(int codice);
// The cold source's temperature boxes by its mode (0 the site's mean annual air temperature, 1 one
// constant temperature, 2 one by month): the constant's box open in mode 1 only, the twelve months' in
// mode 2 only.
EffettiControlli RegolaSorgenteFredda(int modalita);

// ---- Installed checks ----------------------------------------------------------------------------

enum class TipoControlloPagina : unsigned char {
    Casella, Etichetta, Pulsante, Spunta, Lista, Cornice, Schede, BarraStrumenti, Altro
};
inline constexpr unsigned Bit(TipoControlloPagina t) { return 1u << static_cast<unsigned>(t); }
inline constexpr unsigned SeiTipi = Bit(TipoControlloPagina::Casella) | Bit(TipoControlloPagina::Etichetta) |
                                    Bit(TipoControlloPagina::Pulsante) | Bit(TipoControlloPagina::Spunta) |
                                    Bit(TipoControlloPagina::Lista) | Bit(TipoControlloPagina::Cornice);

struct PaginaInstallata {
    PaginaImpianto pagina;
    const char *spunta;                        // the "Impianto installato" check box
    const char *elemento;                      // presence flag
    std::span<const char *const> contenitori;  // whose direct controls are switched
    unsigned tipi;                             // Bit(...) of the kinds switched
    const char *regola;                        // extra rule by name, or nullptr
};
std::span<const PaginaInstallata> PagineInstallate();
const PaginaInstallata *PaginaInstallataDi(PaginaImpianto pagina);

// A control of the window as the walk sees it: its name, the name of the container that holds it
// directly, its kind.
struct ControlloDiPagina {
    QString nome;
    QString contenitore;
    TipoControlloPagina tipo;
};
// The check of `pagina` is ticked or not: the flag stored, the direct controls of the page's
// containers switched (the check itself and the containers left as they are), the extra rule. A
// user's click marks the project modified; the display's call does not.
EffettiControlli RegolaImpiantoInstallato(PaginaImpianto pagina, bool installato,
                                          std::span<const ControlloDiPagina> controlli, bool dallUtente);

// ---- Stored choices ------------------------------------------------------------------------------

// A combo or check of the plant pages: its binding (field and stored form) and the rule that follows
// by name (nullptr: none). A combo's items and codes are those of its fixed list.
struct SceltaImpianto {
    LegameScelta legame;
    const char *seguito;
};
std::span<const SceltaImpianto> ScelteImpianti();
const SceltaImpianto *SceltaImpiantoDi(const QString &controllo);
// The control was set to `valore`. A user's change stores it and marks the project modified; the
// display's setting stores nothing and marks nothing. The caller then runs the follow-up.
bool MemorizzaSceltaImpianto(const SceltaImpianto &s, int valore, bool dallUtente);
// The rules of this file by their follow-up names; false for a name this file does not know.
bool EseguiSeguitoImpianto(const QString &nome, int valore, bool dallUtente, EffettiControlli &effetti);

// ---- CommandCalcola ------------------------------------------------------------------------------

struct PulsanteCalcola {
    int indice;
    const char *didascalia;
    PassoSchede pagina;
    const char *dialogo;                       // the dialog opened by name, or nullptr
};
std::span<const PulsanteCalcola> PulsantiCalcola();
// The site's yearly mean outdoor temperature (months 1..12 / 12).
float TemperaturaMediaAnnua();
// A click on CommandCalcola(indice): the value computed and shown, or the dialog opened through the
// provider; index 6 and unknown indexes do nothing.
EffettiControlli EseguiCommandCalcola(int indice);

// ---- Right-click menus of the generator pages ----------------------------------------------------

// The captions Label1(i) of the generator pages whose right click opens the generator menu, each by
// the box it captions (two pages share some caption texts).
struct EtichettaGeneratore {
    int indice;
    const char *testo;
    const char *casella;
};
std::span<const EtichettaGeneratore> EtichetteGeneratore();
// The menu a right-button release on Label1(indice) opens: "mnuPopUpGeneratore", "mnuPopUpDatiCli" or
// none (indexes below 4 or above 66, and the captions of plain fields).
QString MenuEtichetta1(int indice);
