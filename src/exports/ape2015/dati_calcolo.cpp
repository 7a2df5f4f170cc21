// The writer of `datiCalcolo`: walks the table of sources in order and builds each row's leaves,
// making the containers of its path on the way (a container is reused while it is the last child).
#include "exports/ape2015/dati_calcolo.h"

#include "model/progetto.h"

#include <pugixml.hpp>

namespace {

pugi::xml_node Contenitore(pugi::xml_node padre, const QByteArray &nome)
{
    pugi::xml_node ultimo = padre.last_child();
    if (ultimo && nome == ultimo.name())
        return ultimo;
    return padre.append_child(nome.constData());
}

} // namespace

void ScriviDatiCalcoloAPE2015(pugi::xml_node genitore, const QString &chiave)
{
    const ContestoDatiCalcolo c{DatiProgetto, chiave};
    // Built apart and attached whole, as every section is.
    pugi::xml_document lavoro;
    pugi::xml_node radice = lavoro.append_child("datiCalcolo");
    for (const FonteDatoCalcolo &f : FontiDatiCalcolo()) {
        const QList<QByteArray> parti = QByteArray(f.percorso).split('/');
        pugi::xml_node padre = radice;
        for (qsizetype i = 0; i + 1 < parti.size(); ++i)
            padre = Contenitore(padre, parti[i]);
        for (int i = 1; i <= f.ripetizioni; ++i) {
            const std::optional<QString> v = f.valore(c, f.ripetizioni > 1 ? i : 0);
            if (!v)
                continue;
            pugi::xml_node n = padre.append_child(parti.last().constData());
            if (!v->isEmpty())
                n.text().set(v->toUtf8().constData());
        }
    }
    genitore.append_copy(radice);
}
