// Relations of the solar collectors over generated projects: the field is its whole area, however it is
// cut into panels, and the sun's heat the hot water uses is counted once.
#include "ambiente_prova.h"
#include "generatore_progetti.h"
#include "relazioni.h"

#include "engine/bilancio_servizi.h"
#include "engine/stato_calcolo.h"
#include "model/progetto.h"

#include <gtest/gtest.h>

#include <cmath>

// A field of n panels of area a and the same field as 2n panels of a / 2: every figure the same. The
// f-chart's terms (UNI/TS 11300-4 and EN 15316-4-3) are of the whole aperture area, the loop's loss
// 5 + 0.5 W/K per m² of it, the store's correction on it too.
TEST(RelazioniMetamorfiche, UnCampoSolareInPannelliPiuPiccoliDaLeStesseCifre)
{
    int provati = 0;
    for (int seme = 1; seme <= 2 * ProgettiPerRelazione; ++seme) {
        AmbienteProva ambiente;
        const ProgettoGenerato p = GeneraProgetto(ambiente, std::uint64_t(seme));
        if (!p.solare)
            continue;
        ++provati;
        Calcola();
        const Cifre intero = CifreCalcolo();
        const QByteArray file = FileProgetto();
        TipoDatiProgetto &d = DatiProgetto;
        d.rinnovabili_numero_pannelli *= 2;
        d.rinnovabili_st_sup_tot /= 2;
        Calcola();
        const QStringList righe = Differenze(intero, CifreCalcolo(), 1e-5);
        if (!righe.isEmpty())
            SegnalaRottura("campo_solare_pannelli", p, righe, file, FileProgetto());
    }
    EXPECT_GE(provati, 20);
}

// Month by month, the sun's heat the hot water takes (the record's solar slot, the need at generation
// less what the generators add) is the heat counted as produced on site, at most the collectors' output
// and the need at generation: what the field makes beyond the need serves nothing and counts nowhere.
TEST(RelazioniMetamorfiche, IlCaloreDelSoleContaUnaVolta)
{
    for (int seme = 1; seme <= 2 * ProgettiPerRelazione; ++seme) {
        AmbienteProva ambiente;
        const ProgettoGenerato p = GeneraProgetto(ambiente, std::uint64_t(seme));
        if (!p.solare)
            continue;
        Calcola();
        QStringList righe;
        for (int m = 1; m <= 12; ++m) {
            const BilancioServizioMese &W = BilancioMese(ServizioBilancio::AcquaCalda, m);
            const double usato = W.generatori[bilancio::Solare].calore, sito = energia_termica_onsite[m].W;
            const double richiesto = QW_gn_out[m], prodotto = Q_sol_out[m];
            if (std::abs(usato - sito) > 0.01 + 1e-5 * usato)
                righe << QStringLiteral("month %1: the hot water takes %2 MJ of the sun, %3 MJ counted on site").arg(m).arg(usato).arg(sito);
            if (sito > std::min(richiesto, prodotto) + 0.01)
                righe << QStringLiteral("month %1: %2 MJ of the sun on site, the collectors give %3 MJ, the need at generation %4 MJ")
                             .arg(m).arg(sito).arg(prodotto).arg(richiesto);
        }
        if (!righe.isEmpty())
            SegnalaRottura("calore_solare_una_volta", p, righe, FileProgetto(), {});
    }
}
