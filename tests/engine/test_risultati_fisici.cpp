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
#include <functional>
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

// An infinity or NaN the project file kept in a field with no range (the writer's "1E+39" read back),
// in fields the boiler house's results never reach (the improvement's plant, a type's thickness, a
// wall's ground insulation): the calculation is not valid and its note names the field, whether it is
// a float or a double, a scalar or an element past the first of a series, of the project's data, of a
// structure type or of a placed structure.
TEST(RisultatiFisici, AnInputThatIsNoNumberInvalidatesTheCalculationNamingIt)
{
    constexpr float infinito = std::numeric_limits<float>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const auto primoUsato = [](const auto &slot, int ultimo) {
        for (int n = 1; n <= ultimo; ++n)
            if (SlotUsato(slot[std::size_t(n)].usato))
                return n;
        return 0;
    };
    struct Caso {
        const char *campo;
        std::function<QString()> guasta;   // spoils the field, giving the name the note must carry
    };
    const Caso casi[] = {
        {"a float of a nested record",
         [] {
             DatiProgetto.miglioramenti.resa = infinito;
             return QStringLiteral("miglioramenti_resa di dati del progetto");
         }},
        {"a double, the fifth of a series",
         [] {
             DatiProgetto.miglioramenti.dati11300.pompa_calore.temperatureSorgenteFredda[5] = nan;
             return QStringLiteral("miglioramenti_dati11300_4_temperatureSorgenteFredda5 di dati del progetto");
         }},
        {"a structure type's field",
         [&] {
             const int n = primoUsato(StruttureEdilizieTipo, MaxStruttureEdilizieTipo);
             StruttureEdilizieTipo[std::size_t(n)].spessore_totale = -infinito;
             return QStringLiteral("spessore_totale di struttura tipo S%1").arg(n);
         }},
        {"a placed structure's field",
         [&] {
             const int n = primoUsato(StruttureEdilizie, MaxStruttureEdilizie);
             StruttureEdilizie[std::size_t(n)].lambda_is = float(nan);
             return QStringLiteral("lambda_is di struttura disperdente n. %1").arg(n);
         }},
    };
    for (const Caso &caso : casi) {
        AmbienteProva ambiente;
        CasaConCaldaia(ambiente);
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0) << "the house as built is valid";
        const QString nome = caso.guasta();
        EseguiCalcolo();
        ASSERT_TRUE(std::isfinite(EPgl) && EPgl > 0) << caso.campo << ": the result is a number";
        EXPECT_EQ(CalcoloNonValido, -1) << caso.campo;
        const QString note = Note();
        EXPECT_TRUE(note.contains(QStringLiteral("Dati non numerici: ") + nome + QStringLiteral(" = non numerico")))
            << caso.campo << ": " << note.toStdString();
    }
}

} // namespace
