// The fixed clock of the tests. The test main installs it before any test runs, so that "now" and
// "today" are the same on every day the tests run; a test that needs another instant holds an
// OrologioProva, which puts the common clock back when it goes.
#pragma once

#include "model/orologio.h"

#include <QDateTime>

// The instant every test sees as now.
inline QDateTime AdessoProva() { return QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)); }

class OrologioFisso final : public Orologio {
public:
    explicit OrologioFisso(QDateTime t) : adesso(std::move(t)) {}
    QDateTime Adesso() const override { return adesso; }
    QDateTime adesso;
};

inline void InstallaOrologioComune()
{
    static const OrologioFisso comune(AdessoProva());
    InstallaOrologio(&comune);
}

class OrologioProva {
public:
    explicit OrologioProva(QDateTime t) : orologio_(std::move(t)) { InstallaOrologio(&orologio_); }
    ~OrologioProva() { InstallaOrologioComune(); }
    OrologioProva(const OrologioProva &) = delete;
    OrologioProva &operator=(const OrologioProva &) = delete;

private:
    OrologioFisso orologio_;
};
