// Comparison of a drawn picture with its reference under a folder of tests/fixtures (platform unless
// told). With the variable DERUVOD_RIGENERA_IMMAGINI=1 the reference is written instead (look at it
// before committing it).
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>

inline ::testing::AssertionResult UgualeAlRiferimentoIn(const char *cartella, const QImage &disegno, const QString &nome,
                                                        double quotaAmmessa)
{
    const QString riferimento =
        QStringLiteral(DERUVOD_FIXTURES "/") + QLatin1String(cartella) + QLatin1Char('/') + nome;
    // The drawing is kept beside the tests for a look, whatever the outcome.
    disegno.save(QCoreApplication::applicationDirPath() + QLatin1Char('/') + nome);
    if (qEnvironmentVariableIntValue("DERUVOD_RIGENERA_IMMAGINI") == 1) {
        disegno.save(riferimento);
        return ::testing::AssertionSuccess() << "reference written";
    }
    const QImage atteso(riferimento);
    if (atteso.isNull())
        return ::testing::AssertionFailure() << "missing reference " << riferimento.toStdString();
    if (atteso.size() != disegno.size())
        return ::testing::AssertionFailure() << "size " << disegno.width() << "x" << disegno.height() << " instead of "
                                             << atteso.width() << "x" << atteso.height();
    // Text edges may differ by a shade between font renderers; anything else is a fault.
    const QImage a = atteso.convertToFormat(QImage::Format_RGB32);
    const QImage b = disegno.convertToFormat(QImage::Format_RGB32);
    long diversi = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 48 || std::abs(qGreen(p) - qGreen(q)) > 48 || std::abs(qBlue(p) - qBlue(q)) > 48)
                ++diversi;
        }
    const double quota = double(diversi) / (double(a.width()) * a.height());
    if (quota > quotaAmmessa)
        return ::testing::AssertionFailure() << diversi << " pixels differ (" << quota * 100 << " %) from " << riferimento.toStdString();
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult UgualeAlRiferimento(const QImage &disegno, const QString &nome, double quotaAmmessa = 0.002)
{
    return UgualeAlRiferimentoIn("platform", disegno, nome, quotaAmmessa);
}
