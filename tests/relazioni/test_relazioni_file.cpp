// Every file against the record over the generated projects: the national file and its complete form,
// SACE, CENED1, CENED+2, ITACA, the certificate's carriers and the Law 10 report of each project hold the
// calculation's balance record, each carrier at the law's factors and heating value
// (exports/file_contro_bilancio.h).
#include "ambiente_prova.h"
#include "generatore_progetti.h"
#include "relazioni.h"

#include "exports/file_contro_bilancio.h"
#include "exports/supporto_esportazioni.h"

#include "engine/stato_calcolo.h"
#include "model/progetto.h"

#include <gtest/gtest.h>

namespace {

// The certificate's own data, which the generator leaves empty and the national file requires, filled
// as the export tests fill them; the drawn use, dwellings, kind of works, public flag, site and lifts
// kept. The region as the national file's list spells it: the archive's rows carry it with blanks
// (" Lombardia ") or as "Valle d'Aosta", which the list does not hold, and the rules read it trimmed.
void DatiDelCertificato()
{
    const TipoDatiProgetto prima = DatiProgetto;
    RiempiCertificato();
    TipoDatiProgetto &d = DatiProgetto;
    d.categoria = prima.categoria;
    d.numero_appartamenti = prima.numero_appartamenti;
    d.ambito2015 = prima.ambito2015;
    d.EdificioPubblico = prima.EdificioPubblico;
    d.latitudine_effettiva = prima.latitudine_effettiva;
    d.longitudine_effettiva = prima.longitudine_effettiva;
    d.trasporto = prima.trasporto;
    if (prima.anno_costruzione > 0)
        d.anno_costruzione = prima.anno_costruzione;
    QString &regione = d.DatiClimatici.regione;
    regione = regione.trimmed();
    if (regione == QLatin1String("Valle d'Aosta"))
        regione = QStringLiteral("Aosta");
}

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
