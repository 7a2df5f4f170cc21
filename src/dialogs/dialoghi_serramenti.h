// The dialogs of a glazed type's windows and of a structure's solar gains: the shading angles, the
// glass's solar transmittance, the curtains' shading factor, the window areas, the glazed structure of
// the plan, the gap resistance, the frame, joint and glazing transmittances, the solar-gain equivalent
// area and the closure's extra resistance. Each has its table and core function, tested alone.
#pragma once

#include "dialogs/dialogo_input.h"

#include <array>
#include <optional>
#include <vector>

// Remembered list choices of the window being edited (-1 none), project-wide and never saved: the
// window grids copy a window's indices in before the frame and glazing dialogs and back after them.
extern int SceltaTipoTelaio;
extern int SceltaTipoVetrata;
extern int SceltaTipoEmissivita;
extern int SceltaTipoDimensioni;
extern int SceltaTipoGas;
// The window-areas dialog's results after Ok [m², m], and which one the entry box takes: 0 glass area,
// 1 frame area, 2 glass perimeter, 3 panel area, 4 panel perimeter.
extern float AreaVetroInfisso;
extern float AreaTelaioInfisso;
extern float AreaPannelloInfisso;
extern float PerimetroVetroInfisso;
extern float PerimetroPannelloInfisso;
extern int ValoreInfissoRichiesto;
// The value of the five above that ValoreInfissoRichiesto names (0 for another code).
float ValoreInfissoScelto();
// The numeric answer left beside the text one (the closure resistance).
extern float ValoreEsitoDialogo;

// A list choice remembered from an earlier opening selected again, as the user would: nothing when the
// index is not one of the list's items.
bool RiprendiScelta(ControlloreDialogo &d, const QString &lista, int scelta);

// ---- Shading angles ------------------------------------------------------------------------------------

struct DialogoAngolo {
    const char *nome;
    const char *titolo;
    const char *didascalia;   // caption of the result
    double limite;            // the largest angle [°]
};
// "angolo", "frmAngoloOrizz", "frmAngoloVert".
extern const std::array<DialogoAngolo, 3> DialoghiAngolo;

// The angle [°] of h over a; `precedente` when a is 0; within 0..limite.
double CalcolaAngoloSchermatura(double a, double h, double limite, double precedente);

class ControlloreAngolo final : public ControlloreDialogo {
public:
    explicit ControlloreAngolo(const DialogoAngolo &tipo);

protected:
    void AlCaricamento() override;
    void Ricalcola() override;
    void Ok() override;
    void *RecordLavoro() override { return &lavoro_; }
    const TabellaCampi *TabellaLavoro() override;

private:
    struct Lavoro {
        double a = 0, h = 0, angolo = 0;
    };
    const DialogoAngolo &tipo_;
    Lavoro lavoro_;
};

// ---- Solar transmittance of the glass ------------------------------------------------------------------

struct VoceTrasmissioneSolare {
    const char *voce;
    double g;
};
// The first row only in developer mode.
extern const std::array<VoceTrasmissioneSolare, 7> TrasmissioneSolareVetri;

class ControlloreTrasmissioneSolare final : public ControlloreDialogo {
public:
    ControlloreTrasmissioneSolare();

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    bool OkAbilitato() override;
    void Ok() override;

private:
    std::vector<int> righe_;   // the table row of each option shown
    double valore_ = 0;
};

// ---- Shading factor of curtains --------------------------------------------------------------------------

struct VoceTendaggio {
    const char *voce;
    double interno, esterno;
};
extern const std::array<VoceTendaggio, 11> FattoriTendaggi;

// The factor of curtain `tipo` inside (esterno false) or outside; nullopt without a type.
std::optional<double> CalcolaFattoreTendaggio(int tipo, bool esterno);

class ControlloreTendaggi final : public ControlloreDialogo {
public:
    ControlloreTendaggi();

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    void Ok() override;

private:
    double valore_ = 0;
};

// ---- Window areas ------------------------------------------------------------------------------------------

struct MisureInfisso {
    float L = 0, h = 0, a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
};
struct AreeInfisso {
    float totale = 0, vetro = 0, telaio = 0, perimetroVetro = 0, pannello = 0, perimetroPannello = 0;
};
// Results below 0 are 0; the glass is what the frame and the panel leave of the whole.
AreeInfisso CalcolaAreeInfisso(const MisureInfisso &m);

class ControlloreInfisso final : public ControlloreDialogo {
public:
    ControlloreInfisso();

protected:
    void AlCaricamento() override;
    void AlEntrare(const QString &controllo) override;
    void DopoConferma(const CampoDialogo &c) override;
    void Ricalcola() override;
    void Ok() override;
    void *RecordLavoro() override { return &misure_; }
    const TabellaCampi *TabellaLavoro() override;

private:
    void AggiornaMassimi();
    std::array<CampoDialogo, 8> campiInfisso_;
    MisureInfisso misure_;
    AreeInfisso aree_;
};

// ---- Glazed structure of the plan ----------------------------------------------------------------------------

// The rows of the opaque structures in use: "12 - 25,50 [m²] - Parete nord", with their slots.
struct RigaStrutturaOpaca {
    int slot;
    QString testo;
};
std::vector<RigaStrutturaOpaca> ElencoStruttureOpache();

// EsitoDialogo holds the height in and out, `larghezza` the width; `strutturaOpaca` the structure to
// reduce (-1 none).
class ControlloreInputVetrata final : public ControlloreDialogo {
public:
    ControlloreInputVetrata();
    QString larghezza;
    int strutturaOpaca = -1;

protected:
    void AlCaricamento() override;
    void Ok() override;

private:
    std::vector<RigaStrutturaOpaca> righe_;
};

// ---- Gap resistance between two frames --------------------------------------------------------------------

// By gas (0 "Aria", 1 "Argon"), thickness 6, 9, 12, 15, 50, 100 mm and emissivity 0,2 0,4 0,8 untreated;
// Argon has no 50 and 100 mm rows (0 there).
extern const std::array<std::array<std::array<double, 4>, 6>, 2> ResistenzeIntercapedine;
// The table value; nullopt when a choice is missing or the table has no value.
std::optional<double> CalcolaResistenzaIntercapedine(int gas, int spessore, int emissivita);

class ControlloreIntercapedine final : public ControlloreDialogo {
public:
    ControlloreIntercapedine();

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    void Ok() override;
};

// ---- Frame transmittance -------------------------------------------------------------------------------------

struct VoceTelaio {
    const char *voce;
    double uf;
};
extern const std::array<VoceTelaio, 19> TrasmittanzeTelai;

class ControlloreTelai final : public ControlloreDialogo {
public:
    ControlloreTelai();

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    void Ok() override;
};

// ---- Linear transmittance of the frame/glazing joint --------------------------------------------------------

extern const std::array<const char *, 3> TelaiGiunto;
extern const std::array<const char *, 2> VetrateGiunto;
extern const std::array<std::array<double, 2>, 3> TrasmittanzeLineariGiunto;
// 0 while either choice is missing.
double CalcolaTrasmittanzaLineareGiunto(int telaio, int vetrata);

class ControlloreGiunto final : public ControlloreDialogo {
public:
    ControlloreGiunto();

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    void Ok() override;
    void *RecordLavoro() override { return &psi_; }
    const TabellaCampi *TabellaLavoro() override;

private:
    void ControllaCampo();
    struct Lavoro {
        double psi = 0;
    };
    Lavoro psi_;
};

// ---- Glazing transmittance ------------------------------------------------------------------------------------

extern const std::array<const char *, 3> TipiVetrata;            // double, triple, single
extern const std::array<const char *, 5> EmissivitaVetrata;
extern const std::array<const char *, 5> DimensioniVetrataDoppia;
extern const std::array<const char *, 3> DimensioniVetrataTripla;
extern const std::array<const char *, 5> GasVetrata;
// Ug [W/m² K] by emissivity, sizes and gas.
extern const std::array<std::array<std::array<double, 5>, 5>, 5> UgVetrataDoppia;
extern const std::array<std::array<std::array<double, 5>, 3>, 5> UgVetrataTripla;
inline constexpr double UgVetrataSingola = 5.0;
// 5 for single glazing; the table value with every choice made, 0 otherwise.
double CalcolaTrasmittanzaVetrata(int tipo, int emissivita, int dimensioni, int gas);

class ControlloreVetrate final : public ControlloreDialogo {
public:
    ControlloreVetrate();

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    void Ok() override;

private:
    void Tipo();
    void Calcola();
};

// ---- Solar-gain equivalent area ---------------------------------------------------------------------------------

// The glass share of the type's windows, Ag / (Af + Ag), the smaller of the two; nullopt when window 1
// has no frame area.
std::optional<float> CalcolaFattoreTelaio(int tipoStruttura);

// Live edit of the placed structure; Annulla puts back everything it changed. Opens "angolo",
// "frmAngoloOrizz", "frmAngoloVert", "trasmsol" and "tapparelle" through the dialog provider.
class ControlloreApporti final : public ControlloreDialogo {
public:
    ControlloreApporti();

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    void AlPulsante(const QString &controllo) override;
    void Ricalcola() override;
    void Ok() override;

private:
    void Tipo();
    void MostraRecord(int tipo);
    void CalcolaOpaca();
    void CalcolaVetrata();
    void Aggiorna();
};

// ---- Closure extra resistance ------------------------------------------------------------------------------------

extern const std::array<const char *, 4> TipiChiusura;
extern const std::array<const char *, 4> PermeabilitaChiusura;
extern const std::array<std::array<double, 4>, 4> ResistenzeChiusura;

class ControlloreChiusura final : public ControlloreDialogo {
public:
    ControlloreChiusura();

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    void Ok() override;

private:
    double valore_ = 0;
};
