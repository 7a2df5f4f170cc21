#include "documents/legge10/generatori_legge10.h"

#include "documents/ape/certificato_aqe.h"
#include "documents/legge10/relazione_legge10.h"

QHash<QString, GeneratoreDocumento> GeneratoriLegge10AQE()
{
    return {{QStringLiteral("GeneraRelazioneTecnicaLegge10"),
             [](ContestoGeneratore &c) { GeneraRelazioneTecnicaLegge10(c.ctl); }},
            {QStringLiteral("GeneraAQE"), GeneraAQE}};
}
