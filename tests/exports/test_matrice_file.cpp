// Over the covering matrix of plants (matrice_impianti.h), every file and paper the project gives holds
// the calculation's balance record and the law's tables (file_contro_bilancio.h). The windows are given
// a sash with its spacer, so that a window's U the calculation uses is not its glass and frame alone.
#include "file_contro_bilancio.h"
#include "matrice_impianti.h"

#include "ambiente_prova.h"

#include "common/registro_messaggi.h"
#include "engine/calcolo.h"
#include "engine/stato_calcolo.h"
#include "model/progetto.h"

#include <gtest/gtest.h>

namespace {

class MatriceFile : public testing::TestWithParam<CasoMatrice> {};

TEST_P(MatriceFile, EveryFileAndPaperHoldsTheRecordsFigures)
{
    const CasoMatrice &caso = GetParam();
    SCOPED_TRACE(DescrizioneCaso(caso));
    AmbienteProva ambiente;
    CostruisciCasoMatrice(ambiente, caso);
    const double uw = SerramentiConDistanziatore();
    RegistroMessaggi registro;
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    for (const StrutturaEdiliziaTipo &t : StruttureEdilizieTipo)
        if (SlotUsato(t.usato) && t.tipos.trimmed() == QLatin1String("V")) {
            EXPECT_NEAR(t.trasmittanza, uw, 1e-6);
        }
    FileControBilancio(QStringLiteral("matrice_file_") + QString::fromLatin1(caso.nome));
}

INSTANTIATE_TEST_SUITE_P(Impianti, MatriceFile, testing::ValuesIn(CasiMatrice),
                         [](const testing::TestParamInfo<CasoMatrice> &i) { return std::string(i.param.nome); });

} // namespace
