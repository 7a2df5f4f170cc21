// The replacement generator of the improvement scenario (the `miglioramenti_` group of DatiProgetto):
// the plant pages' binding tables laid onto that group, the rules of its own page (kind, fuel, fluid,
// boiler type, method), the auxiliaries' power, the copy of an archive generator, the search and the
// generator menu's items, and the state taken when the window opens so that Annulla can put it back.
// No widgets: the window of src/scenarios/ui applies what these give, and the interventions window
// uses the same heating page.
#pragma once

#include "editor/regole_impianti.h"
#include "model/legami.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

struct GeneratoreArchivio;

// ---- Bindings -------------------------------------------------------------------------------------

// The element of the project's own plant page named again in the scenario group
// ("potenza_utile" -> "miglioramenti_generatoreCombustione_potenza_utile"); nullptr for an element the
// group has not (the row then keeps its element).
const char *ElementoSostitutivo(const char *elemento);

// The heating page's boxes, one table per tab as the project window's, laid onto the scenario group.
std::span<const Legame> CaselleSostitutivoGenerali();      // 14, 30, 31
std::span<const Legame> CaselleSostitutivoCombustione();   // 10, 8, 9, 20, 21, 22, 35, 36, 84, 85, 86
std::span<const Legame> CaselleSostitutivoRendimento();    // 3, 13, 16, 58, 19, 17
std::span<const Legame> CaselleSostitutivoPompaCalore();   // 11, 23, 12 and the heat pump's data
std::span<const Legame> CaselleSostitutivoEER();           // 102, 99, 96, 93
// Every box of the heating page, in the tables' order.
std::vector<const Legame *> CaselleSostitutivo();

// The heat-pump lists of the plant pages (ComboTipologiaSistema, ComboTipologiaMacchina,
// ComboTipologiaAzionamento, ComboVelocitaVentilatore, ComboFattoreSporcamento) bound to the scenario
// group; nullptr for another list.
const LegameScelta *SceltaPompaCaloreSostitutiva(const char *lista);
inline constexpr const char *ListePompaCaloreSostitutiva[] = {"ComboTipologiaSistema", "ComboTipologiaMacchina",
                                                             "ComboTipologiaAzionamento", "ComboVelocitaVentilatore",
                                                             "ComboFattoreSporcamento"};
// The system type or EER4 stored: EER5..EER10 derived again (through the hook), for the record.
void DerivaEERSostitutivo();

// Box 9's maximum: 5 % of the scenario's useful power.
double MassimoAusiliariSostitutivo();

// ---- Rules of the page -----------------------------------------------------------------------------

inline constexpr const char *CodiciTipoSostitutivo[] = {"A", "C", "P"};

// The kind chosen in ComboGeneratore(5) (0 "Non sostituito", 1 combustion, 2 heat pump, -1 none): the
// kind stored, tabs, panels, general data, the hot-water controls it switches and the values shown.
// With the heat pump the hot-water tick is cleared (posizioni["CheckACSinRisc"] = 0, and its rule
// follows by name when it was ticked). Never touches the project's own distribution efficiency.
// `conACS` false (a window without the hot-water page): the hot-water tick and ACSInRisc stay.
EffettiControlli RegolaTipoSostitutivo(int posizione, bool dallUtente, bool conACS = true);
// The fuel chosen in ComboGeneratore(4): a user's choice stores it and derives the two scenario
// heating values from the fuel table; the display's setting stores and derives nothing.
EffettiControlli RegolaCombustibileSostitutivo(int posizione, bool dallUtente);
// The fluid of ComboGeneratore(6): "H" water, "N" air, and the efficiencies each admits.
EffettiControlli RegolaFluidoSostitutivo(int posizione, bool dallUtente);
// The boiler type of ComboGeneratore(7) (a user's choice stored).
void RegolaTipoCaldaiaSostitutivo(int posizione, bool dallUtente);
// The method option 1 or 2: Frame13 with Frame16 (App. B2) or Frame17 (App. B3).
EffettiControlli RegolaMetodoSostitutivo(int metodo, bool dallUtente);

// The texts of the page's boxes from the stored scenario data (display patterns).
EffettiControlli TestiGeneratoreSostitutivo();

// The electric power of the replacement combustion generator's auxiliaries, kW.
float CalcolaPotenzaAusiliariNuovoGeneratore();

// ---- Archive and menu --------------------------------------------------------------------------------

// An archive generator into the scenario group (the caller shows the page again); false, the project
// unchanged and the refusal shown, when a value of the row is one the project cannot hold.
bool CopiaGeneratoreSostitutivo(const GeneratoreArchivio &g);
// The archive search of the plant pages with its chooser; the generator chosen is copied after the
// question (asked when the scenario already has a description). True when a generator was copied.
bool RicercaGeneratoreSostitutivo();
// The archive window's generator, the program's clipboard, and "Cancella" (the new-project values);
// each asks first and answers whether the scenario changed.
bool PrelevaGeneratoreSostitutivo();
bool IncollaGeneratoreSostitutivo();
bool CancellaGeneratoreSostitutivo();

// ---- Opening state -----------------------------------------------------------------------------------

// The project's data, zone table and modified flag as they were when the window opened.
class StatoAperturaSostituzione {
public:
    StatoAperturaSostituzione();
    ~StatoAperturaSostituzione();
    void Ripristina() const;

private:
    struct Dati;
    std::unique_ptr<Dati> dati_;
};

// ---- Hooks to the heat-pump page's shared parts -----------------------------------------------------

// What the heat-pump tabs take from the plant pages' heat-pump code; each may be absent, and then the
// window leaves its part as it is (nothing drawn, no value made up).
class QPainter;
class QRectF;
struct DatiImpianto11300;
struct ServiziSostituzioneGeneratore {
    // Groups A-H of the heat pump's controls for the record: control name -> enabled.
    std::function<std::map<QString, bool>(const DatiImpianto11300 &)> ControlliPDC;
    // EER5..EER10 derived from EER4 and the system type, stored in the record.
    std::function<void(DatiImpianto11300 &)> DerivaEER;
    // The EER chart of the record painted into the rectangle.
    std::function<void(QPainter &, const QRectF &, const DatiImpianto11300 &)> TracciaGraficoEER;
};
ServiziSostituzioneGeneratore &serviziSostituzioneGeneratore();
