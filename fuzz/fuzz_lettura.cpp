// libFuzzer target: any bytes given to the project file reader must be read or refused, never crash,
// hang or touch memory they should not.
#include "model/progetto.h"
#include "project_file/lettura.h"
#include "project_file/lettura_testo.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char nome[] = "fuzz_lettura";
    static char *argv[] = {nome, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t dimensione)
{
    QByteArray contenuto(reinterpret_cast<const char *>(dati), qsizetype(dimensione));
    // Most inputs should get past the first-line check, so the sections are reached.
    if (!contenuto.startsWith("<!-"))
        contenuto.prepend("<!---->");
    auto p = NuovaIstanzaProgetto();
    const RisultatoLettura r = LeggiDocumentoProgetto(contenuto, *p, true);
    (void)r.rapporto.Testo();
    (void)TestoSenzaElementiBinari(contenuto);
    return 0;
}
