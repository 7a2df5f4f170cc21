// The sun on the opaque envelope over generated projects: what it takes off the transmission is at most
// what the structures' absorbed share of their irradiation gives, the need loses no more than that, and
// it never reaches the glazing's gains.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"
#include "generatore_progetti.h"
#include "relazioni.h"

#include "engine/bilancio_servizi.h"
#include "engine/stato_calcolo.h"
#include "model/progetto.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The irradiation kind of a wall's exposure (1 direct and 2 diffuse horizontal, 3 S, 4 SE-SW, 5 E-W,
// 6 NE-NW, 7 N), 0 for the roof, on the horizontal.
int Tipo(const QString &esposizione)
{
    static const std::pair<const char *, int> tipi[] = {{"S ", 3}, {"SE", 4}, {"SO", 4}, {"E ", 5}, {"O ", 5},
                                                       {"NE", 6}, {"NO", 6}, {"N ", 7}, {"OZ", 0}};
    for (const auto &[e, k] : tipi)
        if (esposizione == QLatin1String(e))
            return k;
    return -1;
}

// The most the sun can take off month m's transmission through zone z's opaque structures to the
// outside over `giorni` days, MJ: UNI/TS 11300-1 (EN ISO 13790 § 11.3.4), the flow alpha Rse U A I with
// the shading factor at most 1, Rse the types' 1/25 m²K/W.
double MassimoApportoOpaco(int z, int m, double giorni)
{
    const IrraggiamentiMensili &irr = DatiProgetto.DatiClimatici.irraggiamenti;
    double q = 0;
    for (const StrutturaEdilizia &s : StruttureEdilizie) {
        if (!SlotUsato(s.usato) || s.zona_termica != z || s.adiacenza != AdiacenzaEsterno)
            continue;
        const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(s.struttura_tipo)];
        if (t.tipos != QLatin1String("O"))
            continue;
        const int k = Tipo(s.esposizione);
        const double I = k == 0 ? irr[std::size_t(m)][1] + irr[std::size_t(m)][2] : k > 0 ? irr[std::size_t(m)][std::size_t(k)] : 0;
        q += double(s.colore) * t.trasmittanza / t.adduttanza_esterna * s.superficie * I * giorni;
    }
    return q;
}

struct Mese {
    double trasmissione = 0, vetri = 0, fabbisogno = 0;
    std::array<float, MaxZoneCalcolo + 1> giorni{};
};

std::array<Mese, 13> Mesi()
{
    std::array<Mese, 13> r{};
    for (int m = 1; m <= 12; ++m) {
        const InvolucroBilancio &b = BilancioMese(ServizioBilancio::Riscaldamento, m).involucro;
        r[std::size_t(m)] = {b.trasmissione, b.apporti_solari, b.fabbisogno, {}};
        for (int z = 1; z <= MaxZoneCalcolo; ++z)
            r[std::size_t(m)].giorni[std::size_t(z)] = GGme_zona[m][z];
    }
    return r;
}

} // namespace

// Every opaque structure's absorption set to 0: the heating's transmission grows by the opaque solar
// gains it lost, never by more than alpha Rse U A I over the days (the walls and the roof unshaded, it
// is that figure within the areas' rounding), the need by at most that, and the glazing's gains stay as
// they were. Compared in
// the months whose zones heat the same days both ways (the sun on the walls may move a season's end).
TEST(RelazioniMetamorfiche, IlSoleSulleStruttureOpacheContaUnaVolta)
{
    for (int seme = 1; seme <= ProgettiPerRelazione; ++seme) {
        AmbienteProva ambiente;
        const ProgettoGenerato p = GeneraProgetto(ambiente, std::uint64_t(seme));
        Calcola();
        const std::array<Mese, 13> sole = Mesi();
        const QByteArray file = FileProgetto();
        std::array<double, 13> massimo{};
        for (int m = 1; m <= 12; ++m)
            for (int z = 1; z <= p.zone; ++z)
                massimo[std::size_t(m)] += MassimoApportoOpaco(z, m, sole[std::size_t(m)].giorni[std::size_t(z)]);
        for (StrutturaEdilizia &s : StruttureEdilizie)
            if (SlotUsato(s.usato) && StruttureEdilizieTipo[std::size_t(s.struttura_tipo)].tipos == QLatin1String("O"))
                s.colore = 0;
        CostruttoreProgetto::DerivaAreeSolariProgetto();
        Calcola();
        const std::array<Mese, 13> buio = Mesi();
        QStringList righe;
        for (int m = 1; m <= 12; ++m) {
            const Mese &a = sole[std::size_t(m)], &b = buio[std::size_t(m)];
            if (a.giorni != b.giorni)
                continue;
            const double tolto = b.trasmissione - a.trasmissione, q = massimo[std::size_t(m)];
            if (tolto > 1.01 * q + 0.5 || tolto < 0.98 * q - 0.5)
                righe << QStringLiteral("month %1: the sun takes %2 MJ off the transmission, alpha Rse U A I over the days %3 MJ")
                             .arg(m).arg(tolto, 0, 'f', 2).arg(q, 0, 'f', 2);
            // The need is the losses less the gains they use (UNI/TS 11300-1): it grows with the losses,
            // by at most what they grew, the utilisation factor rising with them.
            const double cresciuto = b.fabbisogno - a.fabbisogno;
            if (cresciuto > 1.01 * tolto + 0.5 || cresciuto < -0.5)
                righe << QStringLiteral("month %1: the need grows %2 MJ for %3 MJ more transmission")
                             .arg(m).arg(cresciuto, 0, 'f', 2).arg(tolto, 0, 'f', 2);
            if (std::abs(a.vetri - b.vetri) > 0.5)
                righe << QStringLiteral("month %1: the glazing's gains %2 MJ, without the sun on the walls %3 MJ")
                             .arg(m).arg(a.vetri, 0, 'f', 2).arg(b.vetri, 0, 'f', 2);
        }
        if (!righe.isEmpty())
            SegnalaRottura("apporti_opachi", p, righe, file, FileProgetto());
    }
}
