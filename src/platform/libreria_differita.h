// System libraries that only a few commands need (zip packaging, signature checks) are opened the
// first time one of their functions is called, not linked: a start-up then maps and relocates only
// what every start needs. Each user resolves the functions it calls into a table of its own.
#pragma once

#include <QString>

// The address of `funzione` in the shared library `libreria` (its run-time name, e.g. "libzip.so.4"),
// opening the library once for the whole run; nullptr with the reason in `errore` when the library
// or the function is missing.
void *FunzioneDifferita(const char *libreria, const char *funzione, QString *errore);

// Puts the address of `funzione` into `puntatore`, typed as the pointer is; true when it was found.
template <typename Puntatore>
bool PrendiFunzione(Puntatore &puntatore, const char *libreria, const char *funzione, QString *errore)
{
    puntatore = reinterpret_cast<Puntatore>(FunzioneDifferita(libreria, funzione, errore));
    return puntatore != nullptr;
}
