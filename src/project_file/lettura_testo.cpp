#include "project_file/lettura_testo.h"

#include <QFile>
#include "platform/file_sicuro.h"

#include <QSaveFile>

namespace {

// Code points of bytes 0x80..0x9F in Windows-1252; 0 where the code page leaves a byte undefined
// (those bytes then read as the Latin-1 control character of the same value).
constexpr char16_t Cp1252Alti[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

QString DaCp1252(const QByteArray &b)
{
    QString s;
    s.resize(b.size());
    for (qsizetype i = 0; i < b.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(b[i]);
        char16_t u = c;
        if (c >= 0x80 && c <= 0x9F && Cp1252Alti[c - 0x80])
            u = Cp1252Alti[c - 0x80];
        s[i] = QChar(u);
    }
    return s;
}

QByteArray ACp1252(const QString &s)
{
    QByteArray b;
    b.reserve(s.size());
    for (QChar ch : s) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF) || (u >= 0x80 && u <= 0x9F)) {
            b.append(char(u));
            continue;
        }
        char c = '?';
        for (int k = 0; k < 32; ++k)
            if (Cp1252Alti[k] == u)
                c = char(0x80 + k);
        b.append(c);
    }
    return b;
}

} // namespace

std::optional<QString> LeggiFileTesto(const QString &NomeFile)
{
    QFile f(NomeFile);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return DaCp1252(f.readAll());
}

bool ScriviFileTesto(const QString &NomeFile, const QString &Testo)
{
    QSaveFile f(NomeFile);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(ACp1252(Testo));
    return ConfermaFile(f);
}

int ContaCaratteriFinoAlTag(const QString &Testo, int Posizione)
{
    int conteggio = 0;
    for (int p = Posizione; p >= 1; --p) {
        if (p <= Testo.size() && Testo[p - 1] == u'<')
            break;
        ++conteggio;
    }
    return conteggio;
}

const char MarcatoreElementoBinario[] = R"(xmlns:dt="urn:schemas-microsoft-com:datatypes" dt:dt="bin.base64")";

std::optional<QByteArray> TestoSenzaElementiBinari(const QByteArray &testo)
{
    const QByteArray marcatore(MarcatoreElementoBinario);
    QByteArray copia;
    qsizetype da = 0;       // first byte not yet copied
    qsizetype cerca = 0;
    bool trovato = false;
    while (true) {
        const qsizetype p = testo.indexOf(marcatore, cerca);
        if (p < 0)
            break;
        const qsizetype b = testo.lastIndexOf('<', p);
        const qsizetype fineApertura = testo.indexOf('>', p + marcatore.size());
        if (b < 0 || b < da || fineApertura < 0)
            break;
        qsizetype e;   // last byte of the element
        if (testo[fineApertura - 1] == '/') {
            e = fineApertura;
        } else {
            // The element's name runs from after "<" to the first blank; its own closing tag ends it,
            // whatever attributes the start tag carries.
            qsizetype finenome = b + 1;
            while (finenome < p && testo[finenome] != ' ' && testo[finenome] != '\t' && testo[finenome] != '\n' &&
                   testo[finenome] != '\r')
                ++finenome;
            const QByteArray chiusura = "</" + testo.mid(b + 1, finenome - b - 1);
            const qsizetype q = testo.indexOf(chiusura, fineApertura);
            if (q < 0)
                break;
            e = testo.indexOf('>', q);
            if (e < 0)
                break;
        }
        copia += testo.mid(da, b - da);
        da = e + 1;
        cerca = da;
        trovato = true;
    }
    if (!trovato)
        return std::nullopt;
    copia += testo.mid(da);
    return copia;
}

bool RimuoviElementiBinari(const QString &NomeFile, const QString &NomeCopia)
{
    QFile f(NomeFile);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const auto copia = TestoSenzaElementiBinari(f.readAll());
    if (!copia)
        return true;
    QSaveFile out(NomeCopia);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(*copia);
    return ConfermaFile(out);
}
