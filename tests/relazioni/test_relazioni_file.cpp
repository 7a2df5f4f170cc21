// Every file against the record over the generated projects: the national file and its complete form,
// SACE, CENED1, CENED+2, ITACA, the certificate's carriers and the Law 10 report of each project hold the
// calculation's balance record, each carrier at the law's factors and heating value
// (exports/file_contro_bilancio.h).
#include "ambiente_prova.h"
#include "generatore_progetti.h"
#include "relazioni.h"

#include "exports/file_contro_bilancio.h"
#include "engine/stato_calcolo.h"
#include "model/progetto.h"

#include <gtest/gtest.h>

namespace {

TEST(RelazioniFile, EveryFileOfAGeneratedProjectHoldsItsRecord)
{
    for (int seme = 1; seme <= ProgettiPerRelazione; ++seme) {
        AmbienteProva ambiente;
        const ProgettoGenerato p = GeneraProgetto(ambiente, std::uint64_t(seme));
        SCOPED_TRACE("seed " + std::to_string(seme) + ": " + p.descrizione.toStdString());
        DatiDelCertificato();
        Calcola();
        ASSERT_EQ(CalcoloNonValido, 0);
        FileControBilancio(QStringLiteral("relazione_file_%1").arg(seme));
    }
}

} // namespace
