#include "platform/testo_1252.h"

#include "platform/controllo_testo_interno.h"

namespace {
// Code points of bytes 0x80..0x9F; 0 where the code page leaves a byte undefined.
constexpr char16_t Alti[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                               0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
} // namespace

int ByteCp1252(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int k = 0; k < 32; ++k)
        if (Alti[k] == u)
            return 0x80 + k;
    return -1;
}

char16_t CarattereCp1252(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F && Alti[b - 0x80])
        return Alti[b - 0x80];
    return b;
}

QString controllo_interno::DecodificaWindows1252(const QByteArray &dati)
{
    QString r;
    r.reserve(dati.size());
    for (const char c : dati)
        r += QChar(CarattereCp1252(static_cast<unsigned char>(c)));
    return r;
}
