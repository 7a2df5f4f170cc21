// libFuzzer target: any bytes given to the text control's rich-text reader are read as far as they
// are sound or refused, never crash or hang; what was read can be written again and laid out.
#include "platform/controllo_testo.h"

#include <QGuiApplication>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char nome[] = "fuzz_rtf";
    static char *argv[] = {nome, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t dimensione)
{
    QByteArray rtf(reinterpret_cast<const char *>(dati), qsizetype(dimensione));
    if (!rtf.startsWith("{\\rtf"))
        rtf.prepend("{\\rtf1 ");
    ControlloTesto c;
    if (c.CaricaRtf(rtf, false)) {
        const QByteArray di_nuovo = c.Rtf();
        ControlloTesto l;
        l.CaricaRtf(di_nuovo, false);
        c.InserisciTesto(QStringLiteral("x"));
        (void)c.CurrentPages();
    }
    return 0;
}
