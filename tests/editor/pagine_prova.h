// The pages' tests: the test house shown in a project window, under the locale of the parameter, with
// the decimal separator the boxes type and show.
#pragma once

#include "editor/progetto.h"
#include "model/stato_progetto.h"
#include "servizi_finestre/variabili_avvio.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "editor/progetto_prova.h"

#include <gtest/gtest.h>

#include <memory>

class ProvaPagine : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        locale_ = std::make_unique<LocaleProva>(GetParam());
        virgola_ = QString::fromLatin1(GetParam()) != QLatin1String("C");
        SeparatoreDecimale = virgola_ ? QStringLiteral(",") : QStringLiteral(".");
        SeparatoreMigliaia = virgola_ ? QStringLiteral(".") : QStringLiteral(",");
        RiempiCasaProva();
        w = std::make_unique<progetto>();
        ProgettoModificato = false;
    }
    void TearDown() override
    {
        w.reset();
        locale_.reset();
    }
    // A number written the Italian way, in the locale's own form.
    QString L(const char *testo) const
    {
        QString t = QString::fromUtf8(testo);
        return virgola_ ? t : t.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    RegistroMessaggi registro;
    std::unique_ptr<LocaleProva> locale_;
    bool virgola_ = false;
    std::unique_ptr<progetto> w;
};
