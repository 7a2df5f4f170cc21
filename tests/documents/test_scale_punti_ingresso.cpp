// The class scale of the results window and of the report, and the reference scale of the report,
// drawn through their entry points from a calculated house.
#include "calcolo_prova.h"
#include "confronto_classi.h"
#include "costruttore_progetto.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "documents/classi/area_disegno.h"
#include "documents/classi/scala_classi.h"
#include "engine/calcolo.h"
#include "engine/stato_calcolo.h"
#include "model/progetto.h"
#include "platform/superficie_disegno.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// gtest builds the members before SetUp runs, so the locale object already exists when the house
// is built, and it outlives the test body.
class ScalePuntiIngresso : public ::testing::Test {
protected:
    void SetUp() override { CostruttoreProgetto::Casa(); }

    LocaleProva locale{"it_IT.UTF-8"};
    CalcoloProva calcolo;
    RegistroMessaggi messaggi;
    RegistroDisegno registro;
};

TEST_F(ScalePuntiIngresso, MostranoIlCalcoloDellaCasa)
{
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    const double EP = EPI_nren[0].Totale, R = Ep_gl_nren_edi_rif2019_2021;
    ASSERT_GT(EP, 0);
    ASSERT_GT(R, 0);
    // The class by the published bounds, and the pointer by the interpolation between row centres.
    const double limiti[] = {0.40, 0.60, 0.80, 1.00, 1.20, 1.50, 2.00, 2.60, 3.50, 3.50};
    const char *nomi[] = {"A4", "A3", "A2", "A1", "B", "C", "D", "E", "F", "G"};
    // Stays 9, class G, when no bound holds. The ninth and tenth bounds are equal, so the loop
    // itself cannot stop at 9.
    int k = 9;
    // The first bound that holds wins, so a value exactly on a bound takes the better class; 1e-6
    // absorbs rounding there.
    for (int i = 0; i < 10; ++i)
        if (EP <= limiti[i] * R + 1e-6) {
            k = i;
            break;
        }
    double punta = 4281;
    // With EP = 1.1 R, k is 4 and punta is 4281 + 800 * 3 + 800 * 0.1 / 0.2 = 7081. An EP of at
    // most 0.40 R keeps 4281. k = 9 must stay out, because limiti[9] - limiti[8] is zero.
    if (EP > limiti[0] * R && k <= 8)
        punta = 4281 + 800 * (k - 1) + 800 * (EP - limiti[k - 1] * R) / ((limiti[k] - limiti[k - 1]) * R);
    if (EP > limiti[9] * R)
        punta = 11481;

    SuperficieDisegno s;
    DisegnaScalaClassi(s);
    const VoceDisegno *classe = nullptr;
    std::optional<double> tip;
    for (const VoceDisegno *v : registro.Di(VoceDisegno::Testo))
        if (v->punto == QPointF(8100, 5700))
            classe = v;
    for (const VoceDisegno *v : registro.Di(VoceDisegno::Poligono))
        if (v->vertici.size() == 7)
            tip = v->punto.y();
    ASSERT_NE(classe, nullptr);
    EXPECT_EQ(classe->testo, QString::fromLatin1(nomi[k]));
    ASSERT_TRUE(tip.has_value());
    EXPECT_NEAR(*tip, punta, 1.0);
    EXPECT_NE(registro.Testo(QLocale().toString(EP, 'f', 1)), nullptr);
    EXPECT_TRUE(UgualeAlRiferimentoClassi(s.Image(), QStringLiteral("scala_classi_casa.png"), 0.01));

    // Emptied so that the labels below can only come from the second drawing.
    registro.voci.clear();
    s.SetDimensioni(10772, 10772);
    DisegnaScalaClassiRiferimento(s);
    // Nine labels, since the tenth bound repeats the ninth. The product is taken in float, because
    // a double could round differently at the one printed decimal.
    for (int i = 0; i < 9; ++i)
        EXPECT_NE(registro.Testo(QStringLiteral(" ") + QLocale().toString(float(R) * float(limiti[i]), 'f', 1)), nullptr) << i;
}

} // namespace
