// Helpers for field tables whose elements the file names in ways a plain member cannot express:
// members of nested records, single elements of arrays (for runs that interleave two arrays or carry
// the index after a record member) and names built at start-up. Used only by the .cpp files that
// declare tables; the tables themselves stay plain `TabellaCampi`.
#pragma once

#include "model/campi.h"

#include <QByteArray>

#include <array>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace campi_supporto {

using Accesso = void *(*)(void *);

template <auto M> using RecordDi = typename campi_dettaglio::MembroDi<decltype(M)>::Record;
template <auto M> using TipoDi = typename campi_dettaglio::MembroDi<decltype(M)>::Tipo;

// Address of a member reached through a chain of members: Catena<&A::b, &B::c> gives &(a.b.c).
template <auto M, auto... Resto> void *Catena(void *r)
{
    auto &m = static_cast<RecordDi<M> *>(r)->*M;
    if constexpr (sizeof...(Resto) == 0)
        return &m;
    else
        return Catena<Resto...>(&m);
}

template <auto M, std::size_t I> void *Indice(void *r)
{
    return &(static_cast<RecordDi<M> *>(r)->*M)[I];
}

template <auto M, std::size_t C, std::size_t K> void *Indice2(void *r)
{
    return &(static_cast<RecordDi<M> *>(r)->*M)[K / C][K % C];
}

template <auto M, std::size_t... I> constexpr std::array<Accesso, sizeof...(I)> Indici(std::index_sequence<I...>)
{
    return {&Indice<M, I>...};
}

template <auto M, std::size_t C, std::size_t... K>
constexpr std::array<Accesso, sizeof...(K)> Indici2(std::index_sequence<K...>)
{
    return {&Indice2<M, C, K>...};
}

// Accessor of element i of the array member M (for a two-dimensional member, of row i).
template <auto M> Accesso AccessoIndice(std::size_t i)
{
    using T = TipoDi<M>;
    static constexpr auto accessi = Indici<M>(std::make_index_sequence<std::tuple_size_v<T>>{});
    Q_ASSERT(i < accessi.size());
    return accessi[i];
}

// Accessor of element (i, j) of the two-dimensional array member M.
template <auto M> Accesso AccessoIndice2(std::size_t i, std::size_t j)
{
    using T = TipoDi<M>;
    constexpr std::size_t righe = std::tuple_size_v<T>;
    constexpr std::size_t colonne = std::tuple_size_v<typename T::value_type>;
    static constexpr auto accessi = Indici2<M, colonne>(std::make_index_sequence<righe * colonne>{});
    Q_ASSERT(i < righe && j < colonne);
    return accessi[i * colonne + j];
}

// A nested record walked through `tabella`, reached through `accesso`; its elements are named
// `prefisso` + the nested names.
inline Campo Annidato(const char *prefisso, Accesso accesso, const TabellaCampi &tabella)
{
    Campo c{prefisso, Forma::Record, accesso, Vuoto::Invariato()};
    c.sotto = &tabella;
    return c;
}

// Elements `primo` .. `primo + conteggio - 1` of a series whose element 0 is at the address `accesso`
// gives and whose elements are `passo` bytes apart, named `elemento` followed by the index in
// `formato`. With `passo` 0 and `conteggio` 1 the element is the one `accesso` gives and `primo` only
// names it (for an index in the name that is not the index in memory).
inline Campo Serie(const char *elemento, Forma forma, Accesso accesso, int primo, int conteggio, const char *formato,
                   std::size_t passo, Vuoto vuoto, int lunghezza = 0)
{
    Campo c{elemento, forma, accesso, vuoto, lunghezza};
    c.conteggio = conteggio;
    c.primo = primo;
    c.formatoIndice = formato;
    c.passo = passo;
    return c;
}

// Keeps a name built at start-up for the whole run and returns its UTF-8 text.
const char *Interna(const QByteArray &nome);

} // namespace campi_supporto
