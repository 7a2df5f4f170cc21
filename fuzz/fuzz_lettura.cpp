// libFuzzer target: any bytes given to the project file reader must be read or refused, never crash,
// hang or touch memory they should not.
#include "model/progetto.h"
#include "model/ape_convenzionale.h"
#include "project_file/lettura.h"
#include "project_file/lettura_ape_convenzionale.h"
#include "project_file/lettura_sezioni.h"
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
    static auto p = NuovaIstanzaProgetto();   // reused: every list resets its own table
    const RisultatoLettura r = LeggiDocumentoProgetto(contenuto, *p, true);
    (void)r.rapporto.Testo();
    (void)TestoSenzaElementiBinari(contenuto);
    UnitaImmobiliareApeConvenzionale riga;
    UnitaCaricata caricata;
    (void)LeggiUnitaApeConvenzionale(contenuto, riga, caricata);
    return 0;
}
