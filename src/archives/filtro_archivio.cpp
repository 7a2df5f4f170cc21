#include "archives/filtro_archivio.h"

const OpzioniFiltro &OpzioniFiltroMateriali()
{
    static const OpzioniFiltro o{{"Tipologia", "Descrizione"}, {"tipologia", "Descrizione"}};
    return o;
}

const OpzioniFiltro &OpzioniFiltroGeneratori()
{
    static const OpzioniFiltro o{{"Marca", "Modello"}, {"Marca", "Modello"}};
    return o;
}

bool OkFiltroAbilitato(const QString &testo0, const QString &testo1)
{
    return !testo0.trimmed().isEmpty() || !testo1.trimmed().isEmpty();
}

std::optional<Predicato> RispostaFiltro(const OpzioniFiltro &o, int opzione, const QString &testo)
{
    if (opzione < 0 || opzione > 1 || testo.isEmpty())
        return std::nullopt;
    return Predicato{QString::fromUtf8(o.colonne[opzione]), Confronto::Contiene, testo};
}
