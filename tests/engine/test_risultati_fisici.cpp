// A calculation whose results are not numbers, or beyond any building's need, is not valid: its note
// names the input out of its range, so that no certificate, report or file is written from it.
#include "ambiente_prova.h"
#include "costruttore_progetto.h"
#include "progetti_prova.h"

#include "engine/calcolo.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_indici.h"
#include "model/ombreggiamento.h"
#include "model/progetto.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

void CasaConCaldaia(AmbienteProva &a)
{
    InizializzaTabelleOmbreggiamento1();
    InizializzaTabelleOmbreggiamento2();
    InizializzaTabelleOmbreggiamento3();
    CasaCaldaia(a);
    CostruttoreProgetto::DerivaAreeSolariProgetto();
}

QString Note()
{
    return QStringList(ElencoNote.Testi().begin(), ElencoNote.Testi().end()).join(u'\n');
}

// The window type of the house: its U as a hostile file would bring it, past the reader (a project set
// in memory), gives EPgl NaN (3.4e38 overflows the float sums) or 3e30; both make the calculation not
// valid, the note naming the type's U.
TEST(RisultatiFisici, AnImpossibleResultInvalidatesTheCalculationNamingTheInput)
{
    for (const float U : {3.4e38f, 1e30f}) {
        AmbienteProva ambiente;
        CasaConCaldaia(ambiente);
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0) << "the house as built is valid";
        ASSERT_TRUE(std::isfinite(EPgl) && EPgl > 0);
        int tipo = 0;
        for (int n = 1; n <= MaxStruttureEdilizieTipo && !tipo; ++n)
            if (SlotUsato(StruttureEdilizieTipo[std::size_t(n)].usato) &&
                StruttureEdilizieTipo[std::size_t(n)].tipos == QLatin1String("V"))
                tipo = n;
        ASSERT_GT(tipo, 0) << "a window type";
        StruttureEdilizieTipo[std::size_t(tipo)].trasmittanza = U;
        EseguiCalcolo();
        EXPECT_EQ(CalcoloNonValido, -1) << U;
        const QString note = Note();
        EXPECT_TRUE(note.contains(QStringLiteral("Risultati non fisici"))) << U << note.toStdString();
        EXPECT_TRUE(note.contains(QStringLiteral("trasmittanza di struttura tipo S%1").arg(tipo)))
            << U << note.toStdString();
    }
}

// An infinity the project file kept in a field with no range (the writer's "1E+39" read back), even one
// the boiler house's results never reach (the improvement's heat pump): the calculation is not valid and
// its note names the field.
TEST(RisultatiFisici, AnInputThatIsNoNumberInvalidatesTheCalculationNamingIt)
{
    AmbienteProva ambiente;
    CasaConCaldaia(ambiente);
    DatiProgetto.miglioramenti.resa = std::numeric_limits<float>::infinity();
    EseguiCalcolo();
    ASSERT_TRUE(std::isfinite(EPgl) && EPgl > 0) << "the result is a number";
    EXPECT_EQ(CalcoloNonValido, -1);
    const QString note = Note();
    EXPECT_TRUE(note.contains(QStringLiteral("Dati non numerici: miglioramenti_resa di dati del progetto = non numerico")))
        << note.toStdString();
}

} // namespace
