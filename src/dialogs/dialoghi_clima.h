// The climate archive's reference dialogs: the outdoor-temperature reference (zone and locality name),
// the two reference localities of the irradiation and the one of the wind speed with its region and band.
// The localities are found by name in the climate archive, none, one or one picked of several.
#pragma once

#include "dialogs/dialogo_input.h"

#include <QtGlobal>

#include <array>

// The vertical temperature gradient of the chosen zone, in °C per metre (1/δ).
extern float GradienteTermicoVerticale;
// The archive keys of the reference localities chosen; 0 none.
extern qint64 IdLocalitaRiferimento1;
extern qint64 IdLocalitaRiferimento2;
// The wind region 1..5 (A..E) and the location band 1 coastal, 2 sub-coastal, 3 inland.
struct SceltaVentoLocalita {
    int regione = 0;
    int ubicazione = 0;
};
extern SceltaVentoLocalita SceltaVento;

// ---- Outdoor temperatures (calcolo_te) ---------------------------------------------------------------------

struct ZonaGeografica {
    const char *voce;
    double delta;   // m per °C
};
extern const std::array<ZonaGeografica, 5> GradientiTermiciVerticali;

class ControlloreTemperatureEsterne final : public ControlloreDialogo {
public:
    ControlloreTemperatureEsterne();

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    bool OkAbilitato() override;
    void Ok() override;

private:
    bool zona_ = false;
};

// ---- Reference localities (calcolo_irr, calcolo_velven) -----------------------------------------------------

// "45° 28'" of a latitude held as degrees with the minutes in the first two decimals (45.28).
QString LatitudineGradiPrimi(double latitudine);

class ControlloreLocalitaRiferimento : public ControlloreDialogo {
protected:
    // The search for a reference locality; true when a row was taken (its columns in `riga`).
    bool Cerca(QVariantMap &riga);
    QString Richiesta() const;
};

class ControlloreIrradiazione final : public ControlloreLocalitaRiferimento {
public:
    ControlloreIrradiazione();
    void Cerca(int riga);

protected:
    void AlCaricamento() override;
    void AlPulsante(const QString &controllo) override;
    bool OkAbilitato() override;
    void Ok() override;

private:
    std::array<bool, 2> scelta_{};
};

class ControlloreVelocitaVento final : public ControlloreLocalitaRiferimento {
public:
    ControlloreVelocitaVento();
    void CercaLocalita();
    void calcolo_velocita_del_vento();

protected:
    void AlCaricamento() override;
    void AlClic(const QString &controllo, int indice) override;
    void AlPulsante(const QString &controllo) override;
    bool OkAbilitato() override;
    void Ok() override;

private:
    bool localita_ = false, regione_ = false, ubicazione_ = false;
};
