// Layers and windows of the structure-type tests.
#pragma once

#include "model/libreria.h"

// A layer in use at `posizione`, given by its conductivity.
inline Strato StratoProva(float spessore, float lambda, const char *nome, int posizione, int retino = 0)
{
    Strato s;
    s.spessore = spessore;
    s.materiale.usato = QStringLiteral("S");
    s.materiale.conducibilita = lambda;
    s.materiale.descrizione = QString::fromLatin1(nome);
    s.posizione = posizione;
    s.pattern = retino;
    return s;
}

// The single window of the worked example: glass 1.2 m² at 1.1, frame 0.4 m² at 1.8, glass edge 4.4 m
// at 0.06, no panel; Uw = (1.32 + 0.72 + 0.264) / 1.6 = 1.44.
inline void FinestraSingolaProva(StrutturaEdiliziaTipo &t)
{
    Serramento &s = t.Serramenti[1];
    s.area_vetro = 1.2f;
    s.trasmittanza_vetrata = 1.1f;
    s.area_telaio = 0.4f;
    s.trasm_telaio = 1.8f;
    s.perimetro_vetro = 4.4f;
    s.trasm_lineica = 0.06f;
}
