#include "model/campi_supporto.h"

#include <deque>

namespace campi_supporto {

const char *Interna(const QByteArray &nome)
{
    // A deque never moves its elements, so the returned pointers stay valid.
    static std::deque<QByteArray> nomi;
    nomi.push_back(nome);
    return nomi.back().constData();
}

} // namespace campi_supporto
