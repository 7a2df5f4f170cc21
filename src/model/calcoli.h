// Small numeric routines and built-in tables shared by the calculation, the editing windows, the
// documents and the project file: interpolation, the saturation vapour pressure of water, the
// heating values of the fuels, the default limit U-values, hexadecimal handles and the energy-class
// letters.
#pragma once

#include <QString>
#include <QStringView>

#include <array>

struct StrutturaEdiliziaTipo;
struct StrutturaEdiliziaArchivio;
struct Serramento;
struct PannelloSerramento;
struct TipoDatiProgetto;

// Pi in single precision, as the angle conversions of the program have always used it (4 × arctan 1).
inline constexpr float PiGreco = 3.14159265358979323846f;

// The line through (x1, y1) and (x2, y2) at x, extrapolated outside [x1, x2]. Equal ordinates give
// y1; so do equal abscissae, where no line exists.
float InterpolaLineare(float y1, float x1, float y2, float x2, float x);

// Decimal logarithm in single precision; 0 for 0 and negative numbers.
float Log10(double x);

// Saturation vapour pressure of water in Pa at the whole temperatures -30..+30 °C, entry θ + 30
// (over ice below 0 °C). Filled once at start-up.
extern std::array<float, 61> TabellaPressioneSaturazione;
void CaricaTabellaPressioneSaturazione();
// Saturation vapour pressure in Pa at θ °C: the table, interpolated between whole degrees, and the
// EN ISO 13788 formula outside -30..+30 °C. Rounded half to even, at most 32767.
int CalcolaPressioneSaturazione(float theta);

// Lower and higher heating values of a fuel code (MJ/m³ for gases, MJ/kg otherwise); 0 and 0 for
// "any other fuel" (10) and unknown codes.
void DatiCombustibile(int codice, float &PCI, float &PCS);
// The lower heating value of the fuel code alone (MJ per Sm³ for natural gas, per kg otherwise).
float PCICombustibile(int codice);
// The unit a fuel's yearly quantity is in (VoceCombustibileFile's): the text the certificate prints after
// the number (with its leading blank) and the unit code of the certificate files.
struct UnitaCombustibile {
    QString testo;
    QString codiceFile;
};
UnitaCombustibile UnitaQuantitaCombustibile(int codice);

// Limit U-values in W/(m² K) by climatic zone, entries 1..6 for A..F (entry 0 unused). The shell
// reads them from the settings section "U" and writes them back; the options dialog edits them.
using TabellaTrasmittanzeLimite = std::array<float, 7>;
extern TabellaTrasmittanzeLimite TrasmTermStruVertOpache;  // opaque vertical structures
extern TabellaTrasmittanzeLimite TrasmTermStruOrizOpache;  // roofs
extern TabellaTrasmittanzeLimite TrasmTermStruOrizOpache2; // floors
extern TabellaTrasmittanzeLimite TrasmTermChiusure;        // windows
extern TabellaTrasmittanzeLimite TrasmTermVetri;           // glazing
// Gives every entry that holds exactly 0 its default; other entries stay.
void InizializzaTabelleCoefficienti();
// The same over five tables of the caller's, in the order vertical, roofs, floors, windows, glazing.
void InizializzaTabelleCoefficienti(const std::array<TabellaTrasmittanzeLimite *, 5> &tabelle);

// Value of a hexadecimal handle of the drawing, digits 0-9 and A-F in either case (any other
// character counts 0), in 64 bits: more than 16 digits keep the last 16.
long long EsadecimaleInIntero(QStringView testo);

// Class thresholds, entries 0..6 used (7 repeats 6); the calculation fills them before classifying.
using SoglieClassi = std::array<float, 8>;
extern SoglieClassi SoglieClassiRiscaldamento;
extern SoglieClassi SoglieClassiRiscaldamentoAltri;
extern SoglieClassi SoglieClassiACS;
extern SoglieClassi SoglieClassiGlobali;
// "A+" up to T0, "A" .. "F" up to T1 .. T6, "G" above; "" for v <= 0 or v > 6000. A value equal to
// a threshold takes the better class.
QString ClasseDaSoglie(const SoglieClassi &soglie, float valore);
QString CalcolaClasseEnergetica(float indice);
QString CalcolaClasseEnergeticaACS(float indice);
QString CalcolaClasseEnergeticaGlobale(float indice);

// Building-use category tests. The calculation always takes its E.1 branch.
bool VerificaCategoriaE1Calcolo();
// False for the E.1 categories other than exactly "E.1(1)", true otherwise (also for "").
bool VerificaCategoriaNonE1(const QString &categoria);

// Primary-energy factors of one carrier: renewable, non-renewable, total.
struct FattoriEnergiaPrimaria {
    float ren = 0, nren = 0, tot = 0;
};
// The primary-energy factors of DM 26/06/2015, Allegato 1, Tabella 1, of the fuel of code `codice`
// (the codes of DatiCombustibile); false, and `f` unchanged, for the codes the table has no row for
// (petrol, "Altro", electricity).
bool FattoriCombustibile(int codice, FattoriEnergiaPrimaria &f);
// The fuel a hot-water heater of its own burns by its kind (`acqua_calda_tipo_apparecchio`): natural
// gas (0) for the gas heaters 0..5, LPG (1) for kind 12; -1 for a kind that names no fuel.
int CombustibileApparecchioACS(int tipo);

// ---- Over the open project ---------------------------------------------------------------------

// Sets PCI and PCS of the open project's DatiProgetto from a fuel code (see DatiCombustibile).
void ImpostaDatiCombustibile(int codice);
// Sets the open project's fossil-fuel factors (`fp_ren_fossile`, `fp_n_ren_fossile`, `fp_tot_fossile`)
// to those of the fuel chosen for the main generator; a code without factors of its own leaves them.
void ImpostaFattoriCombustibile(int codice);
// The fuel (a code of DatiCombustibile) a project's hot-water heater of its own burns: its kind's,
// else the main generator's (TipoCombustibile).
int CombustibileScaldacqua(const TipoDatiProgetto &d);
// The factors the fuel of the open project's hot-water heater of its own is charged at: its own
// fuel's when its kind burns another fuel than the main generator's, else the project's fossil ones.
FattoriEnergiaPrimaria FattoriCombustibileACS();
// The building-use test on the open project's category.
bool VerificaCategoriaNonE1();
// Transmittance of the window unit of the glazed structure type in `slot` (1..200) by the
// area-weighted method of UNI EN ISO 10077-1 with an opaque panel: nothing changes when window 1
// has no glass area; one window (nserr 0) or two (nserr 1, with the air gap between them); the
// shutter resistance stands in only where no window value can be computed.
void CalcolaTrasmittanzaSerramento(int slot);
// The same on a structure type of any project (a project being read, for example).
void CalcolaTrasmittanzaSerramento(StrutturaEdiliziaTipo &tipo);
// The same on a structure of the archive.
void CalcolaTrasmittanzaSerramento(StrutturaEdiliziaArchivio &struttura);
// The window data alone (slots 1 and 2 used): the transmittance they give, or `trasmittanza` unchanged
// when window 1 has no glass area or the sashes give no U (the shutter's resistance never stands in).
float TrasmittanzaSerramento(const std::array<Serramento, 3> &serramenti,
                             const std::array<PannelloSerramento, 3> &pannelli, int nserr,
                             float resistenzaInterspazio, float resistenzaTapparella, float trasmittanza);
