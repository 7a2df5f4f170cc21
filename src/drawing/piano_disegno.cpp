#include "drawing/piano_disegno.h"

#include "drawing/dxf_lines.h"

#include "drawing/planix_class.h"
#include "drawing/planix_display.h"
#include "model/piano_progetto.h"
#include "platform/testo_1252.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringEncoder>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The $DWGCODEPAGE value of the header, empty when the text names none.
QString codePageDelTesto(const QString &testo)
{
    static const QRegularExpression re(QStringLiteral("\\$DWGCODEPAGE\\s*\\r?\\n\\s*3\\s*\\r?\\n([^\\r\\n]*)"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(testo.left(200000));
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// True when the header's $ACADVER is AC1021 or later, whose texts are UTF-8 whatever the code page.
bool testoUtf8(const QString &testo)
{
    static const QRegularExpression re(QStringLiteral("\\$ACADVER\\s*\\r?\\n\\s*1\\s*\\r?\\n\\s*(AC\\d{4})"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(testo.left(20000));
    return m.hasMatch() && m.captured(1).toUpper() >= QLatin1String("AC1021");
}

QByteArray codiceU(char32_t u)
{
    return "\\U+" + QByteArray::number(uint(u), 16).toUpper().rightJustified(4, '0');
}

}   // namespace

QByteArray BytesDxfDaTesto(const QString &testo)
{
    const QString cp = codePageDelTesto(testo).toUpper();
    QByteArray out;
    out.reserve(testo.size());
    if (cp == QLatin1String("UTF8") || cp == QLatin1String("UTF-8") || testoUtf8(testo))
        return testo.toUtf8();
    // The code page the text was decoded with when the project was saved (Windows and DOS ones).
    if (const QString codec = DxfCodecName(cp); !codec.isEmpty()) {
        QStringEncoder enc(codec.toLatin1().constData());
        if (enc.isValid()) {
            const QByteArray b = enc(testo);
            if (!enc.hasError())
                return b;
        }
    }
    // Characters that are their own byte in code page 1252 (ASCII and U+00A0..U+00FF), as a plan
    // mostly is: its megabytes converted at once rather than appended a byte at a time.
    // Checked in blocks, eight characters a step: a character is not its own byte when it is
    // U+0080..U+009F or past U+00FF.
    const ushort *u = testo.utf16();
    const qsizetype n = testo.size();
    const auto fuori = [u](qsizetype da, qsizetype a) {
        unsigned altri = 0;
        qsizetype i = da;
#if defined(__SSE2__)
        // Eight characters at a time: a high byte, or U+0080..U+009F.
        const __m128i alto = _mm_set1_epi16(short(0xFF00)), primi = _mm_set1_epi16(short(0xFFE0)),
                      controlli = _mm_set1_epi16(0x80);
        __m128i trovati = _mm_setzero_si128();
        for (; i + 8 <= a; i += 8) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(u + i));
            trovati = _mm_or_si128(trovati, _mm_and_si128(x, alto));
            trovati = _mm_or_si128(trovati, _mm_cmpeq_epi16(_mm_and_si128(x, primi), controlli));
        }
        altri = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(trovati, _mm_setzero_si128())) != 0xFFFF);
#endif
        for (; i < a; ++i)
            altri |= unsigned(ushort(u[i] - 0x80) < 0x20) | unsigned(u[i] > 0xFF);
        return altri != 0;
    };
    bool latino = true;
    qsizetype blocco = 0;
    for (; latino && blocco + 256 <= n; blocco += 256)
        latino = !fuori(blocco, blocco + 256);
    latino = latino && !fuori(blocco, n);
    if (latino)
        return testo.toLatin1();
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (c.isHighSurrogate() && i + 1 < testo.size() && testo.at(i + 1).isLowSurrogate()) {
            out += codiceU(QChar::surrogateToUcs4(c, testo.at(i + 1)));
            ++i;
            continue;
        }
        const int b = ByteCp1252(c.unicode());
        if (b >= 0)
            out += char(b);
        else
            out += codiceU(c.unicode());
    }
    return out;
}

void RicostruisciFileImmagini(PlanixDisplay &vista)
{
    PlanixDrawing &d = vista.Drawing();
    for (const auto &e : d.Entities) {
        if (e->EntityType() != QLatin1String("IMAGE") || !HandleImmagineValido(e->g340()))
            continue;
        for (const auto &o : d.Objects)
            if (o->ObjectType() == QLatin1String("IMAGEDEF") && o->Handle().compare(e->g340(), Qt::CaseInsensitive) == 0)
                o->setg1(NomeFileImmagineDisegno(e->g340()));
    }
}

bool LeggiDatiDxf(PlanixDrawing &d, const QByteArray &dati)
{
    // A refused text leaves the drawing as it was; the reader reports it through the Error event.
    bool letto = true;
    auto connessione = QObject::connect(&d, &PlanixDrawing::Error, [&letto](int16_t &codice, QString &) {
        if (codice == PlanixDrawing::ErrNotDXF)
            letto = false;
    });
    d.ReadDXFData(dati);
    QObject::disconnect(connessione);
    return letto;
}

bool CaricaPianoDisegno(PlanixDisplay &vista, const PianoProgetto &piano)
{
    PlanixDrawing &d = vista.Drawing();
    if (QStringView(piano.FileDXF).trimmed().isEmpty())   // a view: the plan's text is not copied
        return false;
    if (!LeggiDatiDxf(d, BytesDxfDaTesto(piano.FileDXF)))
        return false;

    vista.ImmaginiDisegno.clear();
    for (const ImmaginePiano &im : piano.ImmaginiDXF) {
        const QString file = FileImmagineDisegno(im.Handle);
        if (file.isEmpty() || im.bytes.isEmpty())
            continue;   // a handle that names no file of ours
        vista.ImmaginiDisegno[im.Handle.toUpper()] = im.bytes;
        QSaveFile f(file);
        if (f.open(QIODevice::WriteOnly) && f.write(im.bytes) == im.bytes.size())
            f.commit();
    }
    RicostruisciFileImmagini(vista);
    if (piano.ShowGrid)
        vista.ShowGrid = *piano.ShowGrid;
    if (piano.ShowAxes)
        d.ShowAxes = *piano.ShowAxes;
    if (piano.ShowBasePoint)
        d.ShowBasePoint = *piano.ShowBasePoint;
    if (piano.ShowLimits)
        d.ShowLimits = *piano.ShowLimits;
    d.setFileStatus(1);
    return true;
}

LineaNordDisegno LineaNordDelDisegno(const PlanixDrawing &d)
{
    LineaNordDisegno l;
    for (const auto &e : d.Entities) {
        if (e->EntityType() == QLatin1String("LINE") && e->LayerName() == QLatin1String("NORD")) {
            l.trovata = true;
            l.SudX = e->X0();
            l.SudY = e->Y0();
            l.NordX = e->X1();
            l.NordY = e->Y1();
            break;
        }
    }
    return l;
}
