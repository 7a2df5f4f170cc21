// The dialogs of a zone's sheet: the correction factor of an unheated zone, the areal heat capacity, the
// regulation efficiency and the emission efficiency of a thermal zone, each with its table and its core
// function, and the exchange values that their callers read.
#pragma once

#include "dialogs/dialogo_input.h"

#include <array>

// 0 the correction factor of the unheated zone is computed by the calculation, 1 it is given.
extern int SceltaFattoreBtrx;
// The efficiency the regulation choices give, or the code -1, -2, -3 of compensation alone.
extern float RendimentoRegolazioneDialogo;

// ---- Correction factor b_tr,x of an unheated zone ----------------------------------------------------

inline constexpr const char *TitoloFattoreBtrx = "Fattore di correzione Btr,U";

struct TipoZonaNonRiscaldata {
    const char *voce;
    double btrx;
};
extern const std::array<TipoZonaNonRiscaldata, 13> TipiZonaNonRiscaldata;

class ControlloreFattoreBtrx final : public ControlloreDialogo {
public:
    ControlloreFattoreBtrx();

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    void Ok() override;
    void Annulla() override;

private:
    void Aggiorna();
};

// ---- Areal heat capacity --------------------------------------------------------------------------------

inline constexpr const char *TitoloCapacitaTermica = "Capacità termica";

// The simplified estimate of prospetto 16 of UNI/TS 11300-1 [kJ/m² K] by plaster, insulation, external
// walls (a row for any wall type when the insulation is internal) and floor covering, for 1, 2 and 3 or
// more storeys.
struct RigaCapacitaTermica {
    int intonaco;       // 0 "Gesso", 1 "Malta"
    int isolamento;     // 0 "Interno", 1 "Assente/Esterno"
    unsigned pareti;    // bits of the wall types the row holds: 1 "Leggere/Blocchi", 2 "Medie", 4 "Pesanti"
    int pavimentazione; // 0 "Tessile", 1 "Legno", 2 "Piastrelle"
    std::array<double, 3> valori;
};
extern const std::array<RigaCapacitaTermica, 21> Prospetto16CapacitaTermica;

// The table value for the four choices (-1 none) and the number of storeys; 0 when no row matches.
double CalcolaCapacitaTermica(int intonaco, int isolamento, int pareti, int pavimentazione, int piani);

class ControlloreCapacitaTermica final : public ControlloreDialogo {
public:
    ControlloreCapacitaTermica();

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    bool OkAbilitato() override;
    void Ok() override;

private:
    void Opzione();
    void Calcola();
};

// ---- Regulation efficiency ------------------------------------------------------------------------------

inline constexpr const char *TitoloRegolazione = "Rendimento di regolazione";

// By regulation type 1..4 (row 0 is type 1), controller characteristics 0..4 and terminal 0..2.
extern const std::array<std::array<std::array<float, 3>, 5>, 4> RendimentiRegolazione;

struct EsitoRegolazione {
    bool completo = false;   // the choices name a row of the table or of compensation alone
    bool calcolato = false;  // compensation alone: the calculation derives it month by month
    float valore = 0;        // the efficiency, or the code -1, -2, -3
};
// The efficiency of regulation type, controller and terminal (each -1 when not chosen).
EsitoRegolazione CalcolaRendimentoRegolazione(int tipo, int caratteristiche, int terminale);

class ControlloreRegolazione final : public ControlloreDialogo {
public:
    ControlloreRegolazione();

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    void AlEntrare(const QString &controllo) override;
    void Ok() override;

private:
    void Cliccato();
};

// ---- Emission efficiency ----------------------------------------------------------------------------------

inline constexpr const char *TitoloEmissione = "Rendimento di emissione";

extern const std::array<const char *, 9> TerminaliEmissioneFinoA4;
extern const std::array<const char *, 11> TerminaliEmissioneOltre4;

class ControlloreEmissione final : public ControlloreDialogo {
public:
    ControlloreEmissione();

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    void Ok() override;

private:
    void Cliccato();
    void Pareti(int terminale);
};
