// Vertical irradiations of a climate-archive row, recomputed from its latitude and horizontal
// irradiation with the tilted-plane model and written back into the row.

#include "engine/moduli_acs_rinnovabili.h"

#include "archive_db/base_dati.h"
#include "archive_db/righe_irradiazione.h"
#include "engine/irradiazione_solare.h"
#include "model/dati_climatici.h"

#include <algorithm>
#include <cmath>

namespace {

struct Orientamento {
    const char *prefisso;
    float azimut;
};
// In the order the columns are written.
constexpr Orientamento Orientamenti[5] = {
    {"Irr_S_", 0}, {"Irr_N_", 180}, {"Irr_E-O_", 90}, {"Irr_SO-SE_", 45}, {"Irr_NO-NE_", 135}};

} // namespace

bool CalcolaIrradiazioniDatiClimatici(long id, QString *errore, IrradiazioniSostituite *sostituiti)
{
    return CalcolaIrradiazioniDatiClimatici(ConnessioneArchivio(), id, errore, sostituiti);
}

bool CalcolaIrradiazioniDatiClimatici(ConnessioneSQL &connessione, long id, QString *errore,
                                      IrradiazioniSostituite *sostituiti)
{
    ImpostaTabelleSolari();
    const std::optional<IrradiazioniOrizzontaliRiga> riga = LeggiIrradiazioniOrizzontali(connessione, id, errore);
    if (!riga)
        return false;
    // The card's latitude, as the collectors, the PV and the shading take it; the decimal column only
    // for a row whose card has none.
    const float phi = riga->latitudine > 0 ? LatitudineDecimale(riga->latitudine) : riga->lat;
    std::vector<IrradiazioniVerticaliRiga> verticali;
    for (const Orientamento &o : Orientamenti) {
        IrradiazioniVerticaliRiga v{o.prefisso, {}};
        float Rb = 0;
        for (int m = 1; m <= 12; ++m) {
            const IrradiazioneMese r =
                CalcolaIrradiazioneMese(m, phi, 90, o.azimut, 0.2f, riga->diffusa[std::size_t(m)],
                                        riga->diretta[std::size_t(m)], VarianteIrradiazione::DatiClimatici, Rb);
            Rb = r.Rb;
            v.valori[std::size_t(m)] = r.risultato;
        }
        verticali.push_back(v);
    }
    if (sostituiti) {
        *sostituiti = {};
        std::vector<IrradiazioniVerticaliRiga> prima;
        for (const Orientamento &o : Orientamenti)
            prima.push_back({o.prefisso, {}});
        if (!LeggiIrradiazioniVerticali(connessione, id, prima, errore))
            return false;
        for (std::size_t k = 0; k < prima.size(); ++k)
            for (int m = 1; m <= 12; ++m) {
                const float vecchio = prima[k].valori[std::size_t(m)], nuovo = verticali[k].valori[std::size_t(m)];
                // A month the row held nothing for, or 0 (a value never entered), is no value replaced.
                if (vecchio <= 0 || vecchio == nuovo)
                    continue;
                ++sostituiti->numero;
                sostituiti->massimo = std::max(sostituiti->massimo, std::fabs(nuovo - vecchio));
            }
    }
    return ScriviIrradiazioniVerticali(connessione, id, verticali, errore);
}
