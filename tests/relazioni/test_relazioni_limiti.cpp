// The law's directions and the record's bounds over generated projects. A higher U never lowers the
// heating need, a larger collector field never lowers a renewable share; and in every project and
// month each subsystem of the balance record closes, every generator's efficiency and COP is in its
// physical range, and no figure is NaN, infinite, or negative where the law has none.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"
#include "generatore_progetti.h"
#include "progetti_prova.h"
#include "relazioni.h"

#include "engine/bilancio_servizi.h"
#include "engine/stato_calcolo.h"
#include "model/calcoli.h"
#include "model/progetto.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using B = BilancioServizioMese;
using SS = bilancio::Sottosistema;

bool Vicino(double a, double b, double relativa = 1e-3) { return std::abs(a - b) <= 0.5 + relativa * std::max(std::abs(a), std::abs(b)); }

// The heating need of each month as the record holds it, and of the year.
std::array<double, 13> FabbisogniRiscaldamento()
{
    std::array<double, 13> q{};
    for (int m = 1; m <= 12; ++m)
        q[std::size_t(m)] = BilancioMese(ServizioBilancio::Riscaldamento, m).involucro.fabbisogno;
    q[0] = Q_H_edificio_totale;
    return q;
}

double Trasmissione()
{
    double t = 0;
    for (int m = 1; m <= 12; ++m)
        t += BilancioMese(ServizioBilancio::Riscaldamento, m).involucro.trasmissione;
    return t;
}

} // namespace

// A higher U of one type, a wall's by 10 % or a window's glass by 0.3 W/m²K (its U computed again
// from its sash), raises the transmission and never lowers the heating need, of any month or the
// year: the heat lost grows and the gains' utilisation factor with it (UNI/TS 11300-1, the need is
// the losses less the utilised gains, the utilised part of the gains never above the losses).
TEST(RelazioniMetamorfiche, UnaUPiuAltaNonAbbassaIlFabbisognoDiRiscaldamento)
{
    for (int seme = 1; seme <= ProgettiPerRelazione; ++seme)
        for (const bool finestra : {false, true}) {
            AmbienteProva ambiente;
            const ProgettoGenerato p = GeneraProgetto(ambiente, std::uint64_t(seme));
            Calcola();
            const std::array<double, 13> prima = FabbisogniRiscaldamento();
            const double trasmissione = Trasmissione();
            const QByteArray file = FileProgetto();
            if (finestra) {
                // Both window types: the generator places one of the two on each side.
                for (const int t : p.finestre) {
                    StruttureEdilizieTipo[std::size_t(t)].Serramenti[1].trasmittanza_vetrata += 0.3f;
                    CalcolaTrasmittanzaSerramento(t);
                }
            } else {
                StruttureEdilizieTipo[std::size_t(p.muro)].trasmittanza *= 1.1f;
            }
            Calcola();
            const std::array<double, 13> dopo = FabbisogniRiscaldamento();
            QStringList righe;
            // The change reaches the calculation, or the relation holds on nothing.
            if (!(Trasmissione() > trasmissione + 1))
                righe << QStringLiteral("transmission %1 / %2 MJ: the higher U did not reach the calculation").arg(trasmissione).arg(Trasmissione());
            for (int m = 0; m <= 12; ++m)
                if (dopo[std::size_t(m)] < prima[std::size_t(m)] - 0.01 - 1e-5 * prima[std::size_t(m)])
                    righe << QStringLiteral("QH,nd %1: %2 / %3 MJ").arg(m == 0 ? QStringLiteral("year") : QStringLiteral("month %1").arg(m))
                                 .arg(prima[std::size_t(m)], 0, 'f', 3).arg(dopo[std::size_t(m)], 0, 'f', 3);
            if (!righe.isEmpty())
                SegnalaRottura(finestra ? "u_finestra_piu_alta" : "u_muro_piu_alta", p, righe, file, FileProgetto());
        }
}

// One collector more, or a field where there was none, never lowers the renewable share of the hot
// water nor the total one (D.Lgs. 28/2011, the share is the renewable over the whole primary energy:
// the sun's heat is all renewable and takes the place of the generator's, part non-renewable).
TEST(RelazioniMetamorfiche, PiuCollettoriNonAbbassanoLeQuoteRinnovabili)
{
    for (int seme = 1; seme <= ProgettiPerRelazione; ++seme) {
        AmbienteProva ambiente;
        const ProgettoGenerato p = GeneraProgetto(ambiente, std::uint64_t(seme));
        Calcola();
        const double acs = rinno_perc_acs, totale = rinno_perc_tot, sole = Q_sol_out_tot;
        const QByteArray file = FileProgetto();
        TipoDatiProgetto &d = DatiProgetto;
        if (p.solare) {
            ++d.rinnovabili_numero_pannelli;
        } else {
            // The field the plant's builder gives, one collector of its size: its store is there
            // beside it, the generator's own the same.
            CollettoriSolari(15, 0);
            d.rinnovabili_numero_pannelli = 1;
        }
        CostruttoreProgetto::DerivaAreeSolariProgetto();
        Calcola();
        QStringList righe;
        // A field that covers the hot water every month gives no more with one collector more.
        if (Q_sol_out_tot < sole - 0.01)
            righe << QStringLiteral("solar heat %1 / %2 MJ: the larger field gave less").arg(sole).arg(Q_sol_out_tot);
        if (rinno_perc_acs < acs - 1e-5)
            righe << QStringLiteral("quota ACS: %1 / %2").arg(acs, 0, 'f', 5).arg(rinno_perc_acs, 0, 'f', 5);
        // Hot water made by electricity that PV or a cogenerator makes on site: that electricity is
        // renewable as delivered, before the heater's and the store's losses, the sun's heat as it
        // is used, so the sun taking its place lowers the renewable energy of the whole and the
        // electricity freed is exported, which no share counts (DM 26/06/2015, Allegato 1): the
        // whole's share may fall by law (seed 15, electric heater on PV: 0.2287 to 0.2272, the hot
        // water's own 0.904 to 0.977). The hot water's share holds there too.
        const bool elettrica = p.acquaCalda == 6 || p.acquaCalda == 11 || (p.acquaCalda == 0 && p.generatore == 3);
        const bool prodottaInSito = p.fotovoltaico || p.generatore == 5;
        if (!(elettrica && prodottaInSito) && rinno_perc_tot < totale - 1e-5)
            righe << QStringLiteral("quota totale: %1 / %2").arg(totale, 0, 'f', 5).arg(rinno_perc_tot, 0, 'f', 5);
        if (!righe.isEmpty())
            SegnalaRottura(p.solare ? "un_collettore_in_piu" : "un_campo_solare", p, righe, file, FileProgetto());
    }
}

namespace {

// The best a boiler gives of its fuel's net heating value, on which efficiencies are stated: the
// fuel's gross over net value (natural gas 39.8 / 35.9, 1.109; LPG, propane's 50.4 / 46.4, 1.087;
// gas oil 45.5 / 42.8, 1.064; handbook values, the water of the fumes all condensed).
double RapportoHsHi(int combustibile) { return combustibile == 1 ? 1.087 : combustibile == 2 ? 1.064 : 1.109; }
// A heat pump at most Carnot's COP between the 40 °C of the water it gives (the lowest circuit the
// projects have, 45/35, at its mean) and a 27 °C source, warmer than any month's mean of the sites.
constexpr double CopCarnot = (40 + 273.15) / (40 - 27.0);

struct Controllo {
    QStringList righe;
    QString dove;
    void Finito(const char *cosa, double x)
    {
        if (!std::isfinite(x))
            righe << QStringLiteral("%1%2 is %3").arg(dove, QString::fromUtf8(cosa)).arg(x);
    }
    // Finite, and not below 0.
    void Positivo(const char *cosa, double x)
    {
        Finito(cosa, x);
        if (x < -0.01)
            righe << QStringLiteral("%1%2 is negative: %3").arg(dove, QString::fromUtf8(cosa)).arg(x);
    }
    void Chiude(const char *cosa, double a, double b)
    {
        if (!Vicino(a, b))
            righe << QStringLiteral("%1%2: %3 / %4 MJ").arg(dove, QString::fromUtf8(cosa)).arg(a, 0, 'f', 3).arg(b, 0, 'f', 3);
    }
    void Massimo(const char *cosa, double x, double massimo)
    {
        if (x > massimo + 1e-4)
            righe << QStringLiteral("%1%2 %3 above %4").arg(dove, QString::fromUtf8(cosa)).arg(x, 0, 'f', 5).arg(massimo, 0, 'f', 5);
    }
};

const char *const NomiSottosistemi[] = {"emission", "control", "distribution", "storage", "generation"};

void ControllaMese(Controllo &c, ServizioBilancio s, const B &b, int combustibile)
{
    c.Positivo("need", b.fabbisogno);
    for (const float p : b.perdite)
        c.Positivo("a loss", p);
    c.Positivo("recovered heat", b.recuperato);
    for (const float a : b.ausiliari)
        c.Positivo("an auxiliary", a);
    c.Positivo("auxiliaries from PV", b.ausiliari_fotovoltaico);
    c.Positivo("exported electricity", b.elettricita_esportata);
    c.Positivo("the cogenerator's exported electricity", b.elettricita_esportata_cogeneratore);
    c.Positivo("hot water drawn", b.volume_acqua);
    c.Finito("transmission", b.involucro.trasmissione);
    c.Finito("ventilation", b.involucro.ventilazione);
    c.Finito("extra flow", b.involucro.extra_flusso);
    c.Positivo("solar gains", b.involucro.apporti_solari);
    c.Positivo("internal gains", b.involucro.apporti_interni);
    c.Positivo("the envelope's need", b.involucro.fabbisogno);
    for (const float x : {b.freddo.perdita_emissione, b.freddo.perdita_regolazione, b.freddo.ingresso_emissione,
                          b.freddo.uscita_distribuzione, b.freddo.ingresso_distribuzione})
        c.Positivo("a cooling term", x);
    c.Positivo("the fans", b.ventilazione.ventilatori);
    c.Positivo("the recovery's heat", b.ventilazione.calore_recuperato);

    for (const QuotaGeneratoreBilancio &g : b.generatori) {
        if (!g.Presente())
            continue;
        for (const float x : {g.calore, g.ingresso, g.capacita, g.elettricita, g.ausiliari, g.fp_nren, g.fp_ren, g.rendimento_generazione})
            c.Positivo("a generator's term", x);
        if (g.calore <= 1)
            continue;
        switch (g.tipo) {
        case TipoGeneratoreBilancio::Caldaia:
            c.Massimo("a boiler's efficiency", g.rendimento_generazione, RapportoHsHi(combustibile));
            c.Massimo("a boiler's heat over its fuel", g.Efficienza(), RapportoHsHi(combustibile));
            if (!(g.rendimento_generazione > 0 && g.ingresso > 0))
                c.righe << c.dove + QStringLiteral("a boiler gives %1 MJ for nothing").arg(g.calore);
            break;
        case TipoGeneratoreBilancio::Biomassa:
        case TipoGeneratoreBilancio::Teleriscaldamento:
        case TipoGeneratoreBilancio::ResistenzaElettrica:
            c.Massimo("a generator's heat over its input", g.Efficienza(), 1);
            break;
        case TipoGeneratoreBilancio::Cogeneratore:
            // Its fuel gives its heat and its electricity, and no more.
            c.Massimo("a cogenerator's heat and electricity over its fuel",
                      g.ingresso > 0 ? (g.calore + g.elettricita) / g.ingresso : 1e9, 1);
            break;
        case TipoGeneratoreBilancio::PompaCalore:
            if (s != ServizioBilancio::Raffrescamento) {
                c.Massimo("a heat pump's COP", g.Efficienza(), CopCarnot);
                if (!(g.ingresso > 0))
                    c.righe << c.dove + QStringLiteral("a heat pump gives %1 MJ on no electricity").arg(g.calore);
            }
            break;
        default: break;
        }
    }
    if (s != ServizioBilancio::Riscaldamento && s != ServizioBilancio::AcquaCalda)
        return;
    // Each subsystem closes: in = out + electricity + losses - recovered (a condensing boiler's
    // generation loss may be below 0, no other).
    for (int k = 0; k < int(SS::Numero); ++k) {
        const SottosistemaBilancio &x = b.sottosistemi[std::size_t(k)];
        c.Positivo("a subsystem's input", x.ingresso);
        c.Positivo("a subsystem's output", x.uscita);
        c.Positivo("a subsystem's recovered heat", x.recuperato);
        c.Positivo("a subsystem's electricity", x.elettricita);
        if (k != int(SS::Generazione)) {
            c.Positivo("a subsystem's loss", x.perdite);
            // What it gives is what enters less its net loss: never more than enters and is recovered.
            if (x.ingresso > 1)
                c.Massimo(NomiSottosistemi[k], x.uscita / x.ingresso, 1 + x.recuperato / x.ingresso);
        }
        const QString nome = QString::fromLatin1(NomiSottosistemi[k]);
        c.Chiude(qPrintable(nome + QStringLiteral(" in / out + electricity + losses - recovered")), x.ingresso,
                 x.uscita + x.elettricita + x.perdite - x.recuperato);
    }
    // The service's whole: the generators give the need and the losses less the recovered heat, and
    // those beside the sun what the generation gives out.
    c.Chiude("the generators give / the need and losses less the recovered", b.Fornito(), b.Richiesto());
    c.Chiude("the generators beside the sun give / the generation's output", b.CaloreGeneratori(), b.Sottosistema(SS::Generazione).uscita);
}

} // namespace

// In every generated project and month, for every service: the record's terms are finite and not
// negative where the law has none, each subsystem closes, the generators together give what the
// chain asks and take in what the generation subsystem takes, every generator's efficiency or COP is
// in its physical range, and the calculation's figures are finite and not negative, the renewable
// shares between 0 and 1.
TEST(RelazioniMetamorfiche, IlBilancioChiudeEOgniCifraNelSuoCampo)
{
    static const char *const servizi[] = {"heating", "hot water", "cooling", "ventilation"};
    for (int seme = 1; seme <= ProgettiPerRelazione; ++seme) {
        AmbienteProva ambiente;
        const ProgettoGenerato p = GeneraProgetto(ambiente, std::uint64_t(seme));
        Calcola();
        Controllo c;
        if (CalcoloNonValido != 0)
            c.righe << QStringLiteral("the calculation is not valid");
        const int combustibile = DatiProgetto.TipoCombustibile;
        for (int s = 0; s < NumeroServiziBilancio; ++s)
            for (int m = 1; m <= 12; ++m) {
                c.dove = QStringLiteral("%1, month %2: ").arg(QString::fromLatin1(servizi[s])).arg(m);
                ControllaMese(c, ServizioBilancio(s), BilancioMese(ServizioBilancio(s), m), combustibile);
            }
        c.dove = QStringLiteral("the calculation: ");
        for (const auto &[nome, x] : CifreCalcolo().numeri)
            c.Positivo(qPrintable(nome), x);
        for (int m = 0; m <= 12; ++m) {
            const ValoriServizi &q = QR[std::size_t(m)];
            for (const float x : {q.H, q.C, q.W, q.V, q.L, q.T, q.Totale}) {
                c.Positivo("a renewable share", x);
                c.Massimo("a renewable share", x, 1);
            }
        }
        if (!c.righe.isEmpty())
            SegnalaRottura("bilancio_e_campi", p, c.righe, FileProgetto(), {});
    }
}
