#include "scenarios/rinnovabili_intervento.h"

#include "editor/pagine/caselle_impianti.h"
#include "scenarios/legami_derivati.h"

#include <QByteArray>

#include <vector>

namespace {

double MassimoPannelli() { return MassimoPannelliIntervento; }

const MappaElementi &Mappa()
{
    static const MappaElementi m = [](const char *e) { return ElementoRinnovabileIntervento(e); };
    return m;
}

// Box 66: the number of panels is a 16-bit field of the scenario.
const VarianteLegame VariantiSolare[] = {{.indice = 66, .cambiaMassimo = true, .massimoDaDati = &MassimoPannelli}};

} // namespace

const char *ElementoRinnovabileIntervento(const char *elemento)
{
    if (!elemento)
        return nullptr;
    const QByteArray c = QByteArray("miglioramenti_") + elemento;
    return ElementoRisolto(DoveCampo::DatiProgetto, c.constData()) ? NomePermanente(c) : nullptr;
}

std::span<const Legame> CaselleSolareIntervento()
{
    static const std::vector<Legame> t = DerivaLegami(CaselleSolare(), Mappa(), VariantiSolare);
    return t;
}

std::span<const Legame> CaselleFotovoltaicoIntervento()
{
    static const std::vector<Legame> t = DerivaLegami(CaselleFotovoltaico(), Mappa());
    return t;
}
