// The regional code table beside the program, the namespace setting and a machine on UTC (the
// file's dates carry Italy's offset whatever the machine's zone), for the length of one test.
#pragma once

#include "impostazioni/impostazioni_programma.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QVariant>

#include <utility>
#include <vector>

class AmbienteSACE {
public:
    explicit AmbienteSACE(bool conTabella = true);
    ~AmbienteSACE();
    AmbienteSACE(const AmbienteSACE &) = delete;
    AmbienteSACE &operator=(const AmbienteSACE &) = delete;

    // The table CodiciCatastali with these rows (its identifier, the cadastral code).
    void CreaTabella(const std::vector<std::pair<QVariant, const char *>> &righe);
    QString Cartella() const { return cartella_.path(); }

private:
    ImpostazioniProgramma prima_;
    QTemporaryDir cartella_;
    QByteArray tzPrima_;
    bool aveTz_ = false;
};
