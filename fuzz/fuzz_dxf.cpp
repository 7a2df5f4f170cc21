// libFuzzer target: any bytes given to the DXF reader must be read or refused, never crash, hang or
// touch memory they should not; the reading state is always reset.
#include "drawing/planix_drawing.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char nome[] = "fuzz_dxf";
    static char *argv[] = {nome, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t dimensione)
{
    const QByteArray contenuto(reinterpret_cast<const char *>(dati), qsizetype(dimensione));
    PlanixDrawing d;
    d.ReadDXFData(contenuto);
    if (d.ReadInProgress())
        std::abort();
    // Editing what was read must hold as well.
    for (int i = d.Entities.Count(); i >= 1 && i > d.Entities.Count() - 8; --i)
        d.ModifyEntity(i, 1, 1, 30, 2, -1, 3, 4);
    d.ExplodeBlock(d.Entities.Count());
    return 0;
}
