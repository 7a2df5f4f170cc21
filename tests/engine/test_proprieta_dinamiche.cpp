// Dynamic thermal properties of the structures and the internal heat capacity of the zones.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"

#include "engine/calcolo.h"
#include "engine/fabbisogno.h"
#include "engine/nomi_risultati.h"
#include "engine/passi_calcolo.h"
#include "engine/stato_calcolo.h"
#include "engine/verifiche_componenti.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace {

void Strato(StrutturaEdiliziaTipo &t, int k, float d, float lambda, float rho, float c)
{
    ::Strato &s = t.Strati[std::size_t(k)];
    s.spessore = d;
    s.materiale.usato = QStringLiteral("S");
    s.materiale.conducibilita = lambda;
    s.materiale.densita = rho;
    s.materiale.capacita_termica = c;
}

// 0.3 m of a material of 0.8 W/mK, 1800 kg/m3, 1 kJ/kgK, between Rsi 0.13 and Rse 0.04.
int TipoMassivo(CostruttoreProgetto &p)
{
    const int n = p.Tipo("O", 1 / 0.545f);
    StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(n)];
    t.resistenza_termica_sup_interna = 0.13f;
    t.resistenza_termica_sup_esterna = 0.04f;
    Strato(t, 1, 0.3f, 0.8f, 1800, 1.0f);
    return n;
}

TEST(ProprietaDinamiche, SingleHomogeneousLayerFacingOutside)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    ElencoNote.Azzera();   // the notes counted are this step's, not an earlier calculation's
    const int z = p.Zona(100, 270);
    p.zona(z).capacita_termica = -1000;
    const int s = p.Struttura(z, AdiacenzaEsterno, TipoMassivo(p), 10);
    CalcolaProprietaDinamiche();

    const StrutturaEdilizia &st = p.struttura(s);
    EXPECT_NEAR(st.trasmittanza_periodica, 0.476, 0.0005);
    EXPECT_NEAR(st.fattore_attenuazione, 0.259, 0.0005);
    EXPECT_NEAR(st.sfasamento, 9.94, 0.005);
    EXPECT_NEAR(st.capacita_interna, 71.8, 0.05);
    EXPECT_NEAR(st.capacita_esterna, 113.1, 0.05);
    EXPECT_NEAR(Cm[z], 10 * st.capacita_interna, 0.01);
    EXPECT_FLOAT_EQ(capacita_termica_areica[z], st.capacita_interna);
    EXPECT_EQ(CapacitaTermicaCalcolata, -1);
    EXPECT_EQ(ElencoNote.Conteggio(), 0);
}

TEST(ProprietaDinamiche, PartitionGivenValuesAndSkippedLayers)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    ElencoNote.Azzera();   // the notes counted are this step's, not an earlier calculation's
    const int z = p.Zona(100, 270);
    p.zona(z).capacita_termica = -1000;
    const int interna = p.Struttura(z, AdiacenzaInterno, TipoMassivo(p), 10);
    // The same partition facing north: no Yie either, but the summer check leaves it out, so no note.
    const int nord = p.Struttura(z, AdiacenzaInterno, p.struttura(interna).struttura_tipo, 4);
    p.struttura(nord).esposizione = QStringLiteral("N ");
    const int data = TipoMassivo(p);
    StruttureEdilizieTipo[std::size_t(data)].Ci = 150;
    StruttureEdilizieTipo[std::size_t(data)].Yie = 0.08f;
    const int conValori = p.Struttura(z, AdiacenzaEsterno, data, 5);
    const int aria = p.Tipo("O", 5.0f);
    Strato(StruttureEdilizieTipo[std::size_t(aria)], 1, 0.05f, 0, 0, 0);
    StruttureEdilizieTipo[std::size_t(aria)].Strati[1].materiale.conduttanza = 5;
    const int intercapedine = p.Struttura(z, AdiacenzaEsterno, aria, 2);
    p.Struttura(z, AdiacenzaEsterno, p.Tipo("V", 1.4f), 3);   // glazing is not counted
    CalcolaProprietaDinamiche();

    const StrutturaEdilizia &i = p.struttura(interna);
    EXPECT_EQ(i.trasmittanza_periodica, 0);
    EXPECT_EQ(i.fattore_attenuazione, 0);
    EXPECT_EQ(i.sfasamento, 0);
    EXPECT_NEAR(i.capacita_interna, 71.8, 0.05);
    EXPECT_NEAR(i.capacita_esterna, 113.1, 0.05);

    const StrutturaEdilizia &v = p.struttura(conValori);
    EXPECT_EQ(v.capacita_interna, 150);
    EXPECT_FLOAT_EQ(v.trasmittanza_periodica, 0.08f);
    EXPECT_NEAR(v.fattore_attenuazione, 0.259, 0.0005);   // still the computed Yie over U

    // An air gap alone, by its conductance and with no surface resistances: a pure resistance of
    // 0.2 m2K/W with no mass, so Yie = U = 5 with no delay and no capacity.
    const StrutturaEdilizia &a = p.struttura(intercapedine);
    EXPECT_EQ(a.capacita_interna, 0);
    EXPECT_EQ(a.capacita_esterna, 0);
    EXPECT_NEAR(a.trasmittanza_periodica, 5, 1e-5);
    EXPECT_NEAR(a.fattore_attenuazione, 1, 1e-6);
    EXPECT_NEAR(a.sfasamento, 0, 1e-4);

    ASSERT_EQ(ElencoNote.Conteggio(), 1);
    EXPECT_EQ(ElencoNote.Testo(1), QStringLiteral("Non è possibile calcolare la Yie per la struttura numero  %1").arg(interna));
    // The mean of the four counted structures, the north partition's as the other's.
    EXPECT_NEAR(capacita_termica_areica[z], (2 * i.capacita_interna + 150 + 0) / 4, 1e-3);
    EXPECT_NEAR(Cm[z], i.capacita_interna * (10 + 4) + 150 * 5, 0.01);
}

// EN ISO 13786 with a layer that has no mass: an insulation typed without density, and an air gap
// typed by its conductance (no conductivity, no density), each a pure resistance Z = [1, -R; 0, 1] in
// the product Z = Zse x Z4 x .. x Z1 x Zsi. The expected figures are the standard's matrices written
// out apart (double precision, T = 86400 s): kappa1 = T/(2 pi) |(Z11 - 1)/Z12|, kappa2 likewise with
// Z22, Yie = -1/Z12, fd = |Yie|/U with U = 1/(Rsi + sum R + Rse), delay = -arg(Yie) T/(2 pi) within
// one period. Leaving the massless layer out gives the figures in the comments, which cannot be: a
// periodic transmittance above the U of the very structure.
TEST(ProprietaDinamiche, MasslessLayersArePureResistances)
{
    struct StratoCaso {
        float d, lambda, conduttanza, rho, c;
    };
    struct Caso {
        const char *nome;
        std::vector<StratoCaso> strati;
        float Rsi, Rse;
        double U, Yie, fd, ritardo, k1, k2;
    };
    const Caso casi[] = {
        // Plaster, hollow brick, 0.10 m of EPS (lambda 0.035, no density), render (without the EPS:
        // Yie 0.627, fd 0.526, 7.18 h, kappa1 54.62).
        {"cappotto",
         {{0.015f, 0.70f, 0, 1400, 1.0f}, {0.25f, 0.40f, 0, 800, 0.84f}, {0.10f, 0.035f, 0, 0, 0}, {0.02f, 0.90f, 0, 1800, 1.0f}},
         0.13f, 0.04f, 0.270580, 0.05625, 0.20789, 9.4831, 48.599, 36.219},
        // Two leaves of brick with an air gap of conductance 6.25 W/m2K between them (without the gap:
        // Yie 0.695, 7.44 h).
        {"intercapedine",
         {{0.12f, 0.5f, 0, 1400, 0.84f}, {0.05f, 0, 6.25f, 0, 0}, {0.12f, 0.5f, 0, 1400, 0.84f}},
         0.13f, 0.04f, 1.234568, 0.50414, 0.40835, 8.3498, 60.232, 83.459},
        // A floor of 0.08 m of concrete over R 25 of insulation with no mass, the heavy benchmark's
        // (without the insulation: Yie 4.11 for U 0.039, kappa1 34.73, 1.49 h).
        {"solaio su isolante", {{0.080f, 1.13f, 0, 1400, 1.0f}, {1.007f, 0.04f, 0, 0, 0}}, 0.1206f, 0.04f, 0.039358,
         0.02550, 0.64774, 3.6454, 72.234, 0.4460},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        AmbienteProva ambiente;
        CostruttoreProgetto p;
        const int z = p.Zona(100, 270);
        p.zona(z).capacita_termica = -1000;
        const int n = p.Tipo("O", float(c.U));
        StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(n)];
        t.resistenza_termica_sup_interna = c.Rsi;
        t.resistenza_termica_sup_esterna = c.Rse;
        for (std::size_t k = 0; k < c.strati.size(); ++k) {
            const StratoCaso &l = c.strati[k];
            Strato(t, int(k) + 1, l.d, l.lambda, l.rho, l.c);
            t.Strati[k + 1].materiale.conduttanza = l.conduttanza;
        }
        const int s = p.Struttura(z, AdiacenzaEsterno, n, 10);
        CalcolaProprietaDinamiche();
        const StrutturaEdilizia &st = p.struttura(s);
        EXPECT_NEAR(st.trasmittanza_periodica, c.Yie, 2e-4 * c.Yie + 1e-6);
        EXPECT_NEAR(st.fattore_attenuazione, c.fd, 5e-4);
        EXPECT_NEAR(st.sfasamento, c.ritardo, 0.005);
        EXPECT_NEAR(st.capacita_interna, c.k1, 0.02);
        EXPECT_NEAR(st.capacita_esterna, c.k2, 0.02);
        EXPECT_LE(st.trasmittanza_periodica, c.U);
    }
}

TEST(ProprietaDinamiche, GivenCapacityAndOneMeanPerZone)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    const int data = p.Zona(100, 270);
    p.zona(data).capacita_termica = 165;
    const int muro = p.Struttura(data, AdiacenzaEsterno, TipoMassivo(p), 10);
    p.struttura(muro).sfasamento = 3;
    const int a = p.Zona(50, 135);
    const int b = p.Zona(50, 135);
    p.zona(a).capacita_termica = -1000;
    p.zona(b).capacita_termica = -1000;
    const int pesante = p.Struttura(a, AdiacenzaEsterno, TipoMassivo(p), 10);
    const int leggero = p.Tipo("O", 1.0f);
    StruttureEdilizieTipo[std::size_t(leggero)].Ci = 20;
    p.Struttura(b, AdiacenzaEsterno, leggero, 10);   // no layers: the type's Ci, in Cm and in the mean
    p.Struttura(b, AdiacenzaEsterno, p.Tipo("O", 1.0f), 5);   // no layers and no Ci: adds nothing
    p.Struttura(b, AdiacenzaEsterno, TipoMassivo(p), 10);
    // A plastered, insulated brick wall of 12 m2 beside a typed 20 kJ/m2K over 8 m2: the wall's kappa1
    // 54.1495, Cm 809.794 kJ/K, the mean (54.1495 + 20) / 2 = 37.0748, each structure once whatever its
    // area (tests/engine/mano/seconda_lettura_capacita.py).
    const int c = p.Zona(50, 135);
    p.zona(c).capacita_termica = -1000;
    const int mattone = p.Tipo("O", 0.3334f);
    StrutturaEdiliziaTipo &tm = StruttureEdilizieTipo[std::size_t(mattone)];
    tm.resistenza_termica_sup_interna = 0.13f;
    tm.resistenza_termica_sup_esterna = 0.04f;
    Strato(tm, 1, 0.015f, 0.70f, 1400, 1.0f);
    Strato(tm, 2, 0.25f, 0.50f, 1200, 0.84f);
    Strato(tm, 3, 0.08f, 0.035f, 30, 1.45f);
    Strato(tm, 4, 0.02f, 0.90f, 1800, 1.0f);
    const int muro_c = p.Struttura(c, AdiacenzaEsterno, mattone, 12);
    p.Struttura(c, AdiacenzaEsterno, leggero, 8);
    CalcolaProprietaDinamiche();
    EXPECT_NEAR(p.struttura(muro_c).capacita_interna, 54.1495f, 0.01f);
    EXPECT_NEAR(Cm[c], 809.794f, 0.1f);
    EXPECT_NEAR(capacita_termica_areica[c], 37.0748f, 0.01f);

    EXPECT_FLOAT_EQ(Cm[data], 16500);
    EXPECT_FLOAT_EQ(capacita_termica_areica[data], 165);
    // The typed capacity stays the zone's; the wall's periodic properties are its own layers' all the
    // same (the values of the single layer above).
    EXPECT_NEAR(p.struttura(muro).trasmittanza_periodica, 0.476, 0.0005);
    EXPECT_NEAR(p.struttura(muro).sfasamento, 9.94, 0.005);
    EXPECT_EQ(YieCalcolata, -1);
    const float ci = p.struttura(pesante).capacita_interna;
    EXPECT_FLOAT_EQ(capacita_termica_areica[a], ci);
    // The zone's mean is over the values it sums: the typed 20 and the layers' ci, (20 + ci) / 2 (it had
    // divided both by the one layered structure, 20 + ci).
    EXPECT_FLOAT_EQ(capacita_termica_areica[b], (20 + ci) / 2);
    EXPECT_FLOAT_EQ(Cm[a], ci * 10);
    EXPECT_FLOAT_EQ(Cm[b], 20 * 10 + ci * 10);
}

TEST(ProprietaDinamiche, ComplexGuards)
{
    EXPECT_EQ(DividiComplessi({3, 4}, {0, 0}), Complesso(0, 0));
    EXPECT_DOUBLE_EQ(ArgomentoComplesso({0, -2}), -std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(ArgomentoComplesso({0, 0}), 0);
    EXPECT_DOUBLE_EQ(ArgomentoComplesso({-1, 1}), 3 * std::numbers::pi / 4);
    EXPECT_DOUBLE_EQ(ModuloComplesso({3, -4}), 5);
}

TEST(ProprietaDinamiche, DeveloperFileHoldsTheLayerMatrices)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    AmbienteProva ambiente;
    ambiente.cartella = cartella.path();
    ambiente.impostazioni.ModalitaDebug = 1;
    CostruttoreProgetto p = CostruttoreProgetto::Casa();
    p.zona(1).capacita_termica = -1000;
    const int s = p.Struttura(1, AdiacenzaEsterno, TipoMassivo(p), 10);
    EseguiCalcolo();

    QFile f(QDir(cartella.path()).filePath("CalcoloCapacitaTermica.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString testo = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(testo.startsWith(QStringLiteral("struttura:  %1 strato:  1 delta: 0.111 csi: 2.714\n\n").arg(s)))
        << qPrintable(testo.left(200));
    EXPECT_TRUE(testo.contains(QStringLiteral("struttura:  %1 esterno\n").arg(s)));
    EXPECT_EQ(testo.count(QStringLiteral(" no res sup")), 1);
}

// The summer check of the opaque envelope from realistic layers (inside to outside), Yie by the
// matrix method of EN ISO 13786 at 24 h. Expected values from tests/engine/mano/verifica_estiva.py
// (its own complex matrix product): the wall of 30 cm hollow clay blocks with 8 cm EPS outside
// U 0.2596, Yie 0.02225, fd 0.0857, 13.887 h; the roof with 12 cm XPS U 0.2436, Yie 0.04358, fd
// 0.1789, 11.233 h; the light timber-frame wall U 0.2675, Yie 0.25619, fd 0.9576, 2.195 h. In zone E
// at a site of 26 MJ/m² a day in July (Im,s 300.9 W/m²), a title of 2016: the wall and the roof pass
// (0.10, 0.18), the light wall, 31 kg/m², fails; facing north it is not asked.
TEST(ProprietaDinamiche, RealisticLayersGiveTheYieTheSummerCheckJudges)
{
    AmbienteProva ambiente;
    CostruttoreProgetto p;
    const int z = p.Zona(100, 270);
    p.zona(z).capacita_termica = -1000;
    DatiProgetto.ambito2015 = 0;
    DatiProgetto.DataRichiestaTitolo = QStringLiteral("01/06/2016");
    DatiProgetto.DatiClimatici.zona_climatica = QStringLiteral("E");
    DatiProgetto.DatiClimatici.irraggiamenti[7][1] = 17;
    DatiProgetto.DatiClimatici.irraggiamenti[7][2] = 9;
    struct S { float d, lambda, rho, c; };
    const auto tipo = [&](float U, float rsi, std::initializer_list<S> strati, float massa) {
        const int n = p.Tipo("O", U);
        StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(n)];
        t.resistenza_termica_sup_interna = rsi;
        t.resistenza_termica_sup_esterna = 0.04f;
        t.massa_frontale = massa;
        int k = 1;
        for (const S &x : strati)
            Strato(t, k++, x.d, x.lambda, x.rho, x.c);
        return n;
    };
    const int parete = tipo(0.2596f, 0.13f, {{0.015f, 0.70f, 1400, 1.0f}, {0.30f, 0.22f, 800, 0.84f},
                                             {0.08f, 0.035f, 25, 1.45f}, {0.010f, 0.90f, 1800, 1.0f}}, 281);
    const int copertura = tipo(0.2436f, 0.10f, {{0.24f, 0.60f, 1200, 0.92f}, {0.12f, 0.034f, 35, 1.45f},
                                                {0.05f, 1.40f, 2000, 1.0f}}, 392);
    const int leggera = tipo(0.2675f, 0.13f, {{0.025f, 0.21f, 700, 1.0f}, {0.12f, 0.036f, 40, 1.03f},
                                              {0.015f, 0.13f, 600, 1.7f}}, 31);
    struct Caso { int tipo; const char *esposizione; double Yie, fd, sfasamento; EsitoVerifica esito; };
    const Caso casi[] = {
        {parete, "S ", 0.02225, 0.0857, 13.887, EsitoVerifica::Si},
        {copertura, "OZ", 0.04358, 0.1789, 11.233, EsitoVerifica::Si},
        {leggera, "SO", 0.25619, 0.9576, 2.195, EsitoVerifica::No},
        {leggera, "N ", 0.25619, 0.9576, 2.195, EsitoVerifica::NonRichiesta},
    };
    std::vector<int> slot;
    for (const Caso &c : casi)
        slot.push_back(p.Struttura(z, AdiacenzaEsterno, c.tipo, 20, QString::fromLatin1(c.esposizione)));
    CalcolaProprietaDinamiche();
    const std::vector<RigaParametriDinamici> righe = VerificheParametriDinamici();
    ASSERT_EQ(righe.size(), std::size(casi));
    for (std::size_t k = 0; k < std::size(casi); ++k) {
        const Caso &c = casi[k];
        const StrutturaEdilizia &st = p.struttura(slot[k]);
        EXPECT_NEAR(st.trasmittanza_periodica, c.Yie, 0.005 * c.Yie) << k;
        EXPECT_NEAR(st.fattore_attenuazione, c.fd, 0.005 * c.fd) << k;
        EXPECT_NEAR(st.sfasamento, c.sfasamento, 0.005 * c.sfasamento) << k;
        EXPECT_EQ(righe[k].slot, slot[k]);
        EXPECT_EQ(righe[k].esito, c.esito) << k;
    }
}

} // namespace
