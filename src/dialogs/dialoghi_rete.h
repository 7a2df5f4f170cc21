// The dialogs of the heating and hot-water networks: the distribution efficiency by the plant layout
// (UNI/TS 11300-2, prospetto 21, with its temperature correction), the linear transmittance of a pipe
// by its laying and insulation, and the conductivity of a few insulants.
#pragma once

#include "dialogs/dialogo_input.h"
#include "model/libreria.h"

#include <array>
#include <optional>

// ---- Distribution efficiency ----------------------------------------------------------------------

inline constexpr const char *TitoloDistribuzione = "Rendimento di distribuzione";

extern const std::array<const char *, 12> TipiImpiantoDistribuzione;
extern const std::array<const char *, 5> IsolamentiDistribuzione;
extern const std::array<const char *, 4> AltezzeEdificioDistribuzione;
extern const std::array<const char *, 4> TemperatureDistribuzione;

struct DifferenzaTemperaturaDistribuzione {
    const char *voce;
    float f;   // correction factor
};
// The design differences of each flow and return pair, with their correction factors.
extern const std::array<std::array<DifferenzaTemperaturaDistribuzione, 4>, 4> DifferenzeDistribuzione;
// How many differences each pair has.
extern const std::array<int, 4> NumeroDifferenzeDistribuzione;

// Base efficiency of plant types 0..8 by insulation class A..E (rows: types 0 and 6, 1 and 7, 2 and 8,
// 3, 4, 5).
extern const std::array<std::array<float, 5>, 6> RendimentiBaseImpiantiAutonomi;
// Base efficiency of plant types 9..11 by building height and insulation class.
extern const std::array<std::array<std::array<float, 5>, 4>, 3> RendimentiBaseCantinato;

// The base efficiency of the table cell the choices name (-1 none); nullopt until the cell is defined.
std::optional<float> RendimentoBaseDistribuzione(int tipo, int isolamento, int altezza);
// The correction factor f of a temperature pair and difference; 1 with either not chosen.
float FattoreCorrezioneDistribuzione(int coppia, int differenza);
// η = 1 − f · (1 − ηb); nullopt until the base cell is defined.
std::optional<float> RendimentoDistribuzione(int tipo, int isolamento, int altezza, int coppia, int differenza);
// The schematic picture of a plant type: 1..5, 0 none; -1 when no type is chosen (the picture stays).
int ImmagineDistribuzione(int tipo);

class ControlloreDistribuzione final : public ControlloreDialogo {
public:
    ControlloreDistribuzione();
    int immagine = 0;   // the picture shown, 1..5, 0 none

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    void Ok() override;

private:
    void Coppia();
    void Calcola();
};

// ---- Linear transmittance of a pipe -------------------------------------------------------------------

inline constexpr const char *TitoloTubazioni = "Calcolo della trasmittanza lineica";
inline constexpr const char *TitoloIsolanti = "Conduttività di alcuni materiali";

extern const std::array<const char *, 6> PoseTubazione;

struct IsolanteTubo {
    const char *voce;
    float lambda;   // [W/m K]
};
extern const std::array<IsolanteTubo, 5> Isolanti;

struct DatiTubazione {
    int tipo = 0;                          // laying kind 0..5
    float d = 0;                           // outer diameter of the bare pipe [m]
    float deltaTeta = 0;                   // fluid − surroundings [K]
    std::array<float, 3> spessore{};       // insulation layers [m]
    std::array<float, 3> lambda{};         // [W/m K]
    float lambdaG = 0;                     // wall or ground around the pipe [W/m K]
    float E = 0;                           // spacing of the two pipes [m]
    float z = 0;                           // embedding depth [m]
};
// The insulation resistance of the layers that have both a thickness and a conductivity, and the outer
// diameter after them.
struct ResistenzaIsolamento {
    float R = 0;
    float De = 0;
};
ResistenzaIsolamento ResistenzaIsolanti(const DatiTubazione &t);
// U [W/m K] of the laying kind; 0 where it cannot be computed.
float TrasmittanzaLineicaTubazione(const DatiTubazione &t);

// The pipe dialog of the heating network (`acs` false) or of the hot-water network.
class ControlloreTubazioni final : public ControlloreDialogo {
public:
    explicit ControlloreTubazioni(bool acs);
    int slot = 0;   // the current pipe of the network

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    void AlUscire(const QString &controllo) override;
    void AlPulsante(const QString &controllo) override;
    void Ok() override;

private:
    Tubazione *Record();
    void Posa(int tipo);
    void CalcolaTrasmittanzaLineica();
    bool acs_;
    DatiTubazione t_{};
};

class ControlloreIsolanti final : public ControlloreDialogo {
public:
    ControlloreIsolanti();

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    void Ok() override;

private:
    void cliccato();
};
