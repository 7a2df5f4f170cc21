// Comparison of a class picture with its reference under tests/fixtures/documents, as the drawing
// surface's pictures are compared. The drawing is kept in the build folder for a look.
#pragma once

#include "platform/confronto_immagini.h"

inline ::testing::AssertionResult UgualeAlRiferimentoClassi(const QImage &disegno, const QString &nome, double quotaAmmessa = 0.004)
{
    return UgualeAlRiferimentoIn("documents", disegno, nome, quotaAmmessa);
}
