// The SACE owner dialog's values: what it shows when it opens and what Ok stores.
#include "exports/sace/sace.h"

#include "exports/cened/dialogo_cened.h"
#include "model/input.h"
#include "model/progetto.h"


ValoriDialogoSACE PropostaProprietarioSACE(const QString &committente)
{
    const QStringList parole = committente.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ValoriDialogoSACE v;
    if (parole.size() == 2) {
        v.cognome = parole.at(0);
    } else if (parole.size() == 3) {
        v.cognome = parole.at(0);
        v.nome = parole.at(1);
    } else if (parole.size() >= 4) {
        v.cognome = parole.at(0) + QLatin1Char(' ') + parole.at(1);
        v.nome = parole.at(2);
    }
    return v;
}

ValoriDialogoSACE CaricaDialogoSACE()
{
    const DatiSACE &s = DatiProgetto.datiApe.datiSACE;
    ValoriDialogoSACE v{s.CognomeProprietario.trimmed(), s.NomeProprietario.trimmed(), s.CodiceFiscaleProprietario.trimmed()};
    if (v.cognome.isEmpty() && v.nome.isEmpty()) {
        const ValoriDialogoSACE p = PropostaProprietarioSACE(DatiProgetto.committente);
        v.cognome = p.cognome;
        v.nome = p.nome;
    }
    return v;
}

bool ConfermaDialogoSACE(const ValoriDialogoSACE &valori)
{
    DatiSACE &s = DatiProgetto.datiApe.datiSACE;
    const DatiSACE prima = s;
    s.CodiceFiscaleProprietario = AdattaLunghezza(valori.codiceFiscale.trimmed(), 16);
    s.NomeProprietario = valori.nome.trimmed();
    s.CognomeProprietario = valori.cognome.trimmed();
    if (s == prima)
        return false;
    SegnalaProgettoModificato();
    return true;
}
