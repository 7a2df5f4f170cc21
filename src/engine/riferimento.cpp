// Reference-building runs: the project turned into its reference building, calculated, and put back.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/calcolo.h"
#include "engine/stato_calcolo.h"
#include "model/progetto.h"

#include <optional>

namespace {

// Marks a reference run for its whole length, also when the run ends in an error.
class CorsaRiferimento {
public:
    CorsaRiferimento() { CalcoloRiferimentoInCorso = 1; }
    ~CorsaRiferimento() { CalcoloRiferimentoInCorso = 0; }
    CorsaRiferimento(const CorsaRiferimento &) = delete;
    CorsaRiferimento &operator=(const CorsaRiferimento &) = delete;
};

bool ZonaClimaticaAssente()
{
    return DatiProgetto.DatiClimatici.zona_climatica.trimmed().isEmpty();
}

QString Chiamata(const char *nome, std::initializer_list<int> argomenti)
{
    QStringList a;
    for (int v : argomenti)
        a << QString::number(v);
    return QString::fromLatin1(nome) + QLatin1Char('(') + a.join(QLatin1Char(',')) + QLatin1Char(')');
}

} // namespace

void ApplicaValoriRiferimento(int usa_valori_2015)
{
    TracciaPasso(Chiamata("ApplicaValoriRiferimento", {usa_valori_2015}));
}

void CalcolaValoriLimiteRiferimento(int anno, int con_stato, int usa_valori_2015)
{
    TracciaPasso(Chiamata("CalcolaValoriLimiteRiferimento", {anno, con_stato, usa_valori_2015}));
    if (ZonaClimaticaAssente())
        return;
    std::optional<CopiaProgetto> copia;
    if (con_stato != 0)
        copia.emplace();
    {
        const CorsaRiferimento corsa;
        ApplicaValoriRiferimento(usa_valori_2015);
        CalcolaEdificio();
    }
}

void CalcolaIndiceRiferimentoClasse(int con_stato, int usa_valori_2015)
{
    TracciaPasso(Chiamata("CalcolaIndiceRiferimentoClasse", {con_stato, usa_valori_2015}));
    if (ZonaClimaticaAssente())
        return;
    Ep_gl_nren_edi_rif2019_2021 = 0;
    std::optional<CopiaProgetto> copia;
    if (con_stato != 0)
        copia.emplace();
    {
        const CorsaRiferimento corsa;
        ApplicaValoriRiferimento(usa_valori_2015);
        CalcolaEdificio();
    }
    // The building's index, or the certified unit's zone when the certificate is for one unit.
    int z = 0;
    const DatiApe &ape = DatiProgetto.datiApe;
    if (ape.oggetto_attestato == 1 && ape.zona_termica_attestato + 1 >= 1 && ape.zona_termica_attestato + 1 <= MaxZoneCalcolo)
        z = ape.zona_termica_attestato + 1;
    Ep_gl_nren_edi_rif2019_2021 = std::max(EPI_nren[std::size_t(z)].Totale, 0.0f);
}
