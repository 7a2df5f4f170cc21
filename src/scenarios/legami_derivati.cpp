#include "scenarios/legami_derivati.h"

#include <QByteArray>

#include <mutex>
#include <set>

const char *NomePermanente(const QByteArray &nome)
{
    static std::mutex guardia;
    static std::set<QByteArray> nomi;
    std::lock_guard<std::mutex> lock(guardia);
    return nomi.insert(nome).first->constData();
}

std::vector<Legame> DerivaLegami(std::span<const Legame> sorgente, const MappaElementi &mappa,
                                 std::span<const VarianteLegame> varianti)
{
    std::vector<Legame> righe;
    righe.reserve(sorgente.size());
    for (const Legame &l : sorgente) {
        const VarianteLegame *v = nullptr;
        for (const VarianteLegame &c : varianti)
            if (c.indice == l.indice)
                v = &c;
        if (v && v->togli)
            continue;
        Legame d = l;
        if (const char *nuovo = mappa && l.elemento ? mappa(l.elemento) : nullptr) {
            d.elemento = nuovo;
            d.dove = DoveCampo::DatiProgetto;
        }
        if (v) {
            if (v->etichetta)
                d.etichetta = v->etichetta;
            if (v->didascalia)
                d.didascalia = v->didascalia;
            if (v->cambiaSeguito)
                d.seguito = v->seguito;
            if (v->cambiaMassimo)
                d.massimoDaDati = v->massimoDaDati;
        }
        righe.push_back(d);
    }
    return righe;
}
