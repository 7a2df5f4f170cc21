// Relations of the dwellings on one central plant: two identical dwellings get the same figures; two
// different ones each the share of the plant that its own need asks, the need it has on a plant of its
// own. The shared parts (the generation, the network of the whole building) go by that need; a zone's
// own parts (emission, control, its own circuit) and its hot water's volume stay its own.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"
#include "generatore_progetti.h"
#include "relazioni.h"
#include "trasformazioni.h"

#include "engine/servizi_presenti.h"
#include "engine/stato_calcolo.h"
#include "model/abitazioni.h"
#include "model/progetto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

bool Vicini(double a, double b, double tolleranza)
{
    return std::abs(a - b) <= std::max(1e-6, tolleranza * std::max(std::abs(a), std::abs(b)));
}

// The open project of two zones reduced to zone `z` alone, put in the first slot: the other zone, its
// structures, bridges and circuit gone (the tables kept without holes, as a file keeps them), the
// building one dwelling of the zone's floor and volume.
void SoloZona(int z)
{
    const int altra = 3 - z;
    std::vector<int> nuova(StruttureEdilizie.size(), 0);
    int n = 0;
    for (int s = 1; s <= MaxStruttureEdilizie; ++s) {
        const StrutturaEdilizia st = StruttureEdilizie[std::size_t(s)];
        StruttureEdilizie[std::size_t(s)] = {};
        if (!SlotUsato(st.usato) || st.zona_termica == altra)
            continue;
        nuova[std::size_t(s)] = ++n;
        StruttureEdilizie[std::size_t(n)] = st;
        StruttureEdilizie[std::size_t(n)].zona_termica = 1;
    }
    n = 0;
    for (int b = 1; b <= MaxPontiTermici; ++b) {
        const PonteTermico p = PontiTermici[std::size_t(b)];
        PontiTermici[std::size_t(b)] = {};
        if (!SlotUsato(p.usato) || p.struttura_edilizia < 1 || nuova[std::size_t(p.struttura_edilizia)] == 0)
            continue;
        PontiTermici[std::size_t(++n)] = p;
        PontiTermici[std::size_t(n)].struttura_edilizia = nuova[std::size_t(p.struttura_edilizia)];
    }
    TipoDatiProgetto &d = DatiProgetto;
    n = 0;
    for (int t = 1; t <= d.numero_tubazioni; ++t) {
        const Tubazione tubo = elementi_rete[std::size_t(t)];
        elementi_rete[std::size_t(t)] = {};
        if (!SlotUsato(tubo.usato) || tubo.temp_fluido_tipo_regolazione == altra)
            continue;
        elementi_rete[std::size_t(++n)] = tubo;
        if (tubo.temp_fluido_tipo_regolazione == z)
            elementi_rete[std::size_t(n)].temp_fluido_tipo_regolazione = 1;
    }
    d.numero_tubazioni = n;
    if (z != 1) {
        ZoneTermiche[1] = ZoneTermiche[std::size_t(z)];
        SelezioniZoneTermiche[1] = SelezioniZoneTermiche[std::size_t(z)];
    }
    ZoneTermiche[2] = {};
    d.numero_appartamenti = 1;
    d.area_pavi = ZoneTermiche[1].superfice_utile;
    d.volume = ZoneTermiche[1].volume_lordo;
    CostruttoreProgetto::DerivaAreeSolariProgetto();
}

// The heating a zone alone asks of its generator: its emitters' heat with their control, and the net loss
// of its network (all of it its own) over the heating months.
double RiscaldamentoChiesto()
{
    double q = Q_e_in_anno[1];
    for (int m = 1; m <= 12; ++m)
        if (GGme[m] > 0)
            q += Qd_l_mese[std::size_t(m)] - Qd_l_rh_mese[std::size_t(m)];
    return q;
}

} // namespace

// A dwelling cut into two identical halves, each a dwelling of its own with the standard's hot water for
// its floor: the two get the same share of every service and the same indices.
TEST(RelazioniMetamorfiche, DueAbitazioniUgualiHannoLeStesseCifre)
{
    int confronti = 0;
    for (int seme = 1; seme <= ProgettiPerRelazione; ++seme) {
        AmbienteProva ambiente;
        VincoliProgetto v;
        v.unaZona = true;
        v.residenziale = true;
        const ProgettoGenerato p = GeneraProgetto(ambiente, std::uint64_t(seme), v);
        // Dwellings the standard gives a hot-water volume, left to it.
        if (!CategoriaAbitativa(DatiProgetto.categoria))
            DatiProgetto.categoria = QStringLiteral("E.1(2)");
        DatiProgetto.numero_appartamenti = 2;
        DatiProgetto.Volume_acqua_calda = 0;
        const int n = DividiZona(1);
        Calcola();
        if (CalcoloNonValido != 0)
            continue;
        ++confronti;
        QStringList righe;
        const auto confronta = [&](const QString &nome, double a, double b) {
            if (!Vicini(a, b, 1e-4))
                righe << QStringLiteral("%1: %2 / %3").arg(nome).arg(a, 0, 'g', 9).arg(b, 0, 'g', 9);
        };
        const std::pair<const char *, float ValoriServizi::*> servizi[] = {
            {"H", &ValoriServizi::H}, {"C", &ValoriServizi::C}, {"W", &ValoriServizi::W},
            {"V", &ValoriServizi::V}, {"L", &ValoriServizi::L}, {"T", &ValoriServizi::T},
            {"totale", &ValoriServizi::Totale}};
        for (const auto &[nome, k] : servizi) {
            confronta(QStringLiteral("EPI nren ") + QLatin1String(nome), EPI_nren[1].*k, EPI_nren[std::size_t(n)].*k);
            confronta(QStringLiteral("EPI ren ") + QLatin1String(nome), EPI_ren[1].*k, EPI_ren[std::size_t(n)].*k);
        }
        const BilancioPerZona &b = Stato().bilancio_zone;
        confronta(QStringLiteral("litri al giorno"), b.acs_litri_giorno[1], b.acs_litri_giorno[std::size_t(n)]);
        if (!righe.isEmpty())
            SegnalaRottura("abitazioni_uguali", p, righe, FileProgetto(), {});
    }
    EXPECT_GT(confronti, ProgettiPerRelazione / 2);
}

// Two dwellings of their own floors on one plant: each takes of the heating's primary energy the share
// that the heat it asks of the shared generation gives, and of the hot water's its own standard volume's
// share, both as the same dwelling has them on a plant of its own. The hot-water store is left out: on a
// plant of its own a dwelling's store would be all its own, where the two dwellings share one.
TEST(RelazioniMetamorfiche, OgniAbitazioneLaQuotaDelSuoFabbisogno)
{
    VincoliProgetto v;
    v.dueAbitazioni = true;
    int confronti = 0;
    for (int seme = 1; seme <= ProgettiPerRelazione; ++seme) {
        AmbienteProva ambiente;
        const ProgettoGenerato p = GeneraProgetto(ambiente, std::uint64_t(seme), v);
        DatiProgetto.acqua_calda_accumulo = 0;
        Calcola();
        if (CalcoloNonValido != 0)
            continue;
        const ServiziZone quote = percentuali_ripartizioni_energia_primaria;
        const bool riscaldamento = energia_primaria_tot[0].H > 0;
        bool acqua = energia_primaria_tot[0].W > 0;
        const QByteArray insieme = FileProgetto();

        double chiesto[3] = {}, litri[3] = {};
        bool valido = true;
        for (int z = 1; z <= 2; ++z) {
            GeneraProgetto(ambiente, std::uint64_t(seme), v);
            DatiProgetto.acqua_calda_accumulo = 0;
            SoloZona(z);
            Calcola();
            valido = valido && CalcoloNonValido == 0;
            chiesto[z] = RiscaldamentoChiesto();
            litri[z] = VolumeAcquaCaldaCalcolo();
        }
        if (!valido)
            continue;
        ASSERT_TRUE(p.acquaCaldaDallaNorma) << p.descrizione.toStdString();
        acqua = acqua && litri[1] + litri[2] > 0;
        ++confronti;
        QStringList righe;
        for (int z = 1; z <= 2; ++z) {
            const double h = chiesto[z] / (chiesto[1] + chiesto[2]), w = litri[z] / (litri[1] + litri[2]);
            if (riscaldamento && !Vicini(quote[z].H, h, 1e-4))
                righe << QStringLiteral("quota H zona %1: %2 / da sola %3").arg(z).arg(quote[z].H, 0, 'g', 7).arg(h, 0, 'g', 7);
            if (acqua && !Vicini(quote[z].W, w, 1e-4))
                righe << QStringLiteral("quota W zona %1: %2 / da sola %3").arg(z).arg(quote[z].W, 0, 'g', 7).arg(w, 0, 'g', 7);
        }
        if (!righe.isEmpty())
            SegnalaRottura("quota_abitazione", p, righe, insieme, FileProgetto());
    }
    EXPECT_GT(confronti, ProgettiPerRelazione / 2);
}
