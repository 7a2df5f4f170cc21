#include "project_file/lettura.h"

#include "model/dati_progetto.h"
#include "model/immagini.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "model/orologio.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "model/immagini_xml.h"
#include "platform/testo_xml.h"
#include "project_file/lettura_sezioni.h"
#include "project_file/lettura_valori.h"
#include "project_file/lettura_xml.h"
#include "project_file/scrittura.h"
#include "project_file/scrittura_valori.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <bit>
#include <cstdint>
#include <cstring>
#include <exception>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

QString ProgrammaFile;
double EPglNrenSalvato = 0;
double EPglRenSalvato = 0;
double EPglNrenRifSalvato = 0;

const char NomeProgrammaFile[] = "Deruvod Daruvorezuzi";
const char NomeProgrammaGemello[] = "Teldo10 Daruvorezuzi";
const char IdentificativoProgetto[] = "MORVEK-Deruvod";

namespace {

const QString SezioneIntestazione = QStringLiteral("Intestazione");
const QString SezionePiano = QStringLiteral("Disegno");
const QString SezioneFile = QStringLiteral("File");

std::optional<QDate> DataLocale(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const QLocale loc;
    // The program writes day/month/year; the locale's own forms are for files of other origins.
    for (const QString &formato : {QStringLiteral("dd/MM/yyyy"), QStringLiteral("d/M/yyyy"), QStringLiteral("yyyy-MM-dd"),
                                   loc.dateFormat(QLocale::ShortFormat), loc.dateFormat(QLocale::LongFormat)}) {
        QDate d = loc.toDate(t, formato);
        if (!d.isValid())
            continue;
        // A two-digit year reads as 19xx; project dates are recent.
        if (!formato.contains(QLatin1String("yyyy")) && d.year() < 1950)
            d = d.addYears(100);
        return d;
    }
    return std::nullopt;
}

std::optional<QTime> OraLocale(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const QLocale loc;
    for (const QString &formato : {QStringLiteral("HH:mm:ss"), QStringLiteral("H:mm:ss"), QStringLiteral("HH:mm"),
                                   QStringLiteral("H:mm"), loc.timeFormat(QLocale::LongFormat),
                                   loc.timeFormat(QLocale::ShortFormat)}) {
        const QTime o = loc.toTime(t, formato);
        if (o.isValid())
            return o;
    }
    return std::nullopt;
}

// A working time "h:mm:ss" (or "h:mm") in seconds; the hours may pass 24.
std::optional<qint64> Durata(const QString &testo)
{
    const QStringList parti = testo.trimmed().split(u':');
    if (parti.size() < 2 || parti.size() > 3)
        return std::nullopt;
    qint64 valori[3] = {0, 0, 0};
    for (int i = 0; i < parti.size(); ++i) {
        bool ok = false;
        valori[i] = parti[i].trimmed().toLongLong(&ok);
        if (!ok || valori[i] < 0 || (i > 0 && valori[i] > 59) || valori[i] > 10000000)
            return std::nullopt;
    }
    return valori[0] * 3600 + valori[1] * 60 + valori[2];
}

// The leading number of an element, with a note when the text held more than a number.
std::optional<double> Numero(const pugi::xml_node &el, const QString &nome, ContestoLettura &ctx)
{
    if (!el)
        return std::nullopt;
    const QString t = TestoNodo(el);
    const NumeroLetto n = LeggiNumeroIniziale(t);
    if (!n.completo)
        ctx.Segnala(QStringLiteral("%1: «%2» non è un numero, letto come %3").arg(nome, t.left(40)).arg(n.valore));
    if (!std::isfinite(n.valore)) {
        ctx.Segnala(QStringLiteral("%1: valore fuori intervallo, ignorato").arg(nome));
        return std::nullopt;
    }
    return n.valore;
}

void LeggiIntestazione(IndiceFigli &radice, RisultatoLettura &r, bool finestra, ContestoLettura &ctx)
{
    ctx.sezione = SezioneIntestazione;
    // The version decides the conversions of older files, so it is worked out in every case.
    const pugi::xml_node programma = radice.Trova("Programma");
    r.ProgrammaFile = programma ? TestoNodo(programma).trimmed() : QString();
    r.VersioneFile = 0;
    const pugi::xml_node major = radice.Trova("VersioneMajor");
    const pugi::xml_node minor = radice.Trova("VersioneMinor");
    if (r.ProgrammaFile == QLatin1String(NomeProgrammaFile) && major && minor) {
        const auto M = Numero(major, QStringLiteral("VersioneMajor"), ctx);
        const auto m = Numero(minor, QStringLiteral("VersioneMinor"), ctx);
        if (M && m)
            r.VersioneFile = float(*m / 100 + *M);
    }
    for (const char *n : {"VersioneRevision", "DataUltimaModifica", "OraUltimaModifica", "OSName", "WinSysDir",
                          "WinTempDir", "AppPath", "Opzioni", "Grafici", "Diagrammi", "DatiCalcolati",
                          "DatiCalcolati11300", "DatiCalcolati11300_2015"})
        radice.Trova(n);   // written for information only
    if (!finestra)
        return;

    auto singolo = [&](const char *nome) -> std::optional<float> {
        const auto v = Numero(radice.Trova(nome), QString::fromLatin1(nome), ctx);
        if (!v)
            return std::nullopt;
        const auto f = SingoloDaNumero(*v);
        if (!f)
            ctx.Segnala(QStringLiteral("%1: valore fuori intervallo, ignorato").arg(QLatin1String(nome)));
        return f;
    };
    r.finestra.Top = singolo("FormTop");
    r.finestra.Height = singolo("FormHeight");
    r.finestra.Width = singolo("FormWidth");
    r.finestra.Left = singolo("FormLeft");
    r.finestra.LarghezzaAlbero = singolo("FormTreeViewWidth");

    const pugi::xml_node data = radice.Trova("DataCreazioneProgetto");
    const pugi::xml_node ora = radice.Trova("OraCreazioneProgetto");
    if (data && ora) {
        const auto d = DataLocale(TestoNodo(data));
        const auto o = OraLocale(TestoNodo(ora));
        if (d && o)
            r.DataCreazioneProgetto = QDateTime(*d, *o);
        // Blank texts are a date never set, as the writer writes one: nothing is lost.
        else if (!TestoNodo(data).trimmed().isEmpty() || !TestoNodo(ora).trimmed().isEmpty())
            ctx.Segnala(QStringLiteral("data di creazione «%1 %2» non leggibile, ignorata")
                            .arg(TestoNodo(data).trimmed(), TestoNodo(ora).trimmed()));
    }
    if (const pugi::xml_node t = radice.Trova("TempoImpiegato")) {
        r.TempoImpiegato = Durata(TestoNodo(t));
        if (!r.TempoImpiegato)
            ctx.Segnala(QStringLiteral("tempo impiegato «%1» non leggibile, ignorato").arg(TestoNodo(t).trimmed()));
    }
    if (const pugi::xml_node n = radice.Trova("FormTreeViewNode"))
        r.finestra.Nodo = TestoNodo(n);
    if (const pugi::xml_node s = radice.Trova("FormWindowState")) {
        const auto v = Numero(s, QStringLiteral("FormWindowState"), ctx);
        const auto i = v ? InteroDaNumero(*v) : std::nullopt;
        if (i && *i >= 0 && *i <= 2)
            r.finestra.WindowState = *i;
        else
            ctx.Segnala(QStringLiteral("stato della finestra «%1» non valido, ignorato").arg(TestoNodo(s)));
    }
}

void LeggiRisultatiSalvati(const pugi::xml_node &radice, RisultatoLettura &r, ContestoLettura &ctx)
{
    ctx.sezione = QStringLiteral("Risultati");
    // A saved result is never the number its text begins with: one that is no number alone is left out.
    auto leggi = [&](const char *percorso, double &dest) {
        const pugi::xml_node el = TrovaPercorso(radice, percorso);
        if (!el)
            return;
        const NumeroLetto n = LeggiNumeroIniziale(TestoNodo(el));
        if (!n.completo || !std::isfinite(n.valore)) {
            ctx.Segnala(QStringLiteral("%1: «%2» non è un numero, ignorato").arg(QLatin1String(percorso), TestoNodo(el).trimmed().left(40)));
            return;
        }
        dest = n.valore;
    };
    leggi("DatiCalcolati11300_2015/EPI_nren/Totale", r.EPglNrenSalvato);
    leggi("DatiCalcolati11300_2015/EPI_ren/Totale", r.EPglRenSalvato);
    leggi("DatiCalcolati/VerificheDiLegge/ValoriCalcolati/Ep_gl_nren_edi_rif2019_2021", r.EPglNrenRifSalvato);
}

void LeggiPiano(IndiceFigli &radiceIdx, PianoProgetto &piano, ContestoLettura &ctx)
{
    ctx.sezione = SezionePiano;
    piano = PianoProgetto{};
    const pugi::xml_node dxf = radiceIdx.Trova("FileDXF");
    const QString testo = dxf ? TestoNodo(dxf) : QString();
    for (const char *n : {"ShowGrid", "ShowAxes", "ShowBasePoint", "ShowLimits", "ImmaginiDXF"})
        radiceIdx.Trova(n);
    // Whether the plan holds more than blanks, without a trimmed copy of its megabytes.
    const bool conPiano = std::any_of(testo.cbegin(), testo.cend(), [](QChar c) { return !c.isSpace(); });
    if (conPiano) {
        piano.FileDXF = testo;
        auto interruttore = [&](const char *nome, std::optional<bool> &dest) {
            const pugi::xml_node el = radiceIdx.Primo(nome);
            if (!el)
                return;
            const auto v = VeritaDaTesto(TestoNodo(el));
            if (v)
                dest = *v != 0;
            else
                ctx.Segnala(QStringLiteral("%1: «%2» non è un valore vero o falso, ignorato")
                                .arg(QLatin1String(nome), TestoNodo(el).left(40)));
        };
        interruttore("ShowGrid", piano.ShowGrid);
        interruttore("ShowAxes", piano.ShowAxes);
        interruttore("ShowBasePoint", piano.ShowBasePoint);
        interruttore("ShowLimits", piano.ShowLimits);
    }
    int posizione = 0;
    for (const pugi::xml_node &c : radiceIdx.Tutti("ImmaginiDXF")) {
        for (pugi::xml_node r = c.child("ImmagineDXF"); r; r = r.next_sibling("ImmagineDXF")) {
            ++posizione;
            const pugi::xml_node h = r.child("Handle");
            const QString handle = TestoNodo(h).trimmed();
            const pugi::xml_node dati = r.child("ImmagineDXF");
            const QByteArray grezzi(dati.child_value());
            if (QByteArray(grezzi).trimmed().isEmpty())
                continue;   // a picture without bytes is no picture
            if (!h || handle.isEmpty()) {
                ctx.Segnala(QStringLiteral("immagine n. %1 del disegno senza handle, scartata").arg(posizione));
                continue;
            }
            const QByteArray bytes = BytesImmagine(DecodificaBase64(grezzi.constData()));
            if (bytes.isEmpty())
                continue;
            if (!ImmagineValida(bytes)) {
                ctx.Segnala(QStringLiteral("immagine del disegno con handle %1: il contenuto non è un'immagine, "
                                           "scartata")
                                .arg(handle));
                continue;
            }
            bool sostituita = false;
            for (ImmaginePiano &i : piano.ImmaginiDXF)
                if (i.Handle == handle) {
                    i.bytes = bytes;
                    sostituita = true;
                    ctx.Segnala(QStringLiteral("immagine del disegno con handle %1 ripetuta: tenuta l'ultima")
                                    .arg(handle));
                }
            if (!sostituita)
                piano.ImmaginiDXF.push_back({handle, bytes});
        }
    }
}

// Where a text node stands, for the load report: the element names from below the root, a record
// with its number in the file ("ZoneTermiche/ZonaTermica numero 4/Note").
QString PercorsoTesto(const pugi::xml_node &testo, const pugi::xml_node &radice)
{
    QStringList parti;
    for (pugi::xml_node e = testo.parent(); e && e != radice && e.type() == pugi::node_element; e = e.parent()) {
        QString nome = QString::fromUtf8(e.name());
        if (const pugi::xml_node numero = e.child("Numero"); numero && numero != testo.parent())
            nome += QStringLiteral(" numero ") + TestoNodo(numero).trimmed();
        parti.prepend(nome);
    }
    return parti.join(u'/');
}

// Every text of the document checked as the writer will write it: the characters XML 1.0 cannot carry
// (a file of an older program, or a character escaped as "&#1;", may hold them) are dropped here rather
// than silently at the next save, and bytes that are not UTF-8, which read as U+FFFD, are reported.
void PulisciTesto(pugi::xml_node n, const pugi::xml_node &radice, ContestoLettura &ctx)
{
    const QByteArrayView b(n.value());
    // Only a byte beyond ASCII or a control character may be dropped or reported below.
    if (SoloAsciiSemplice(b.data(), std::size_t(b.size())))
        return;
    const QString testo = QString::fromUtf8(b);
    if (!b.isValidUtf8()) {
        const qsizetype sostituiti = testo.count(QChar(QChar::ReplacementCharacter)) -
                                     b.count(QByteArrayView("\xEF\xBF\xBD"));
        ctx.Segnala(QStringLiteral("«%1»: %2 da «\uFFFD»")
                        .arg(PercorsoTesto(n, radice),
                             sostituiti == 1 ? QStringLiteral("1 carattere non UTF-8 sostituito")
                                             : QStringLiteral("%1 caratteri non UTF-8 sostituiti").arg(sostituiti)));
    }
    QString pulito;
    QList<int> codici;
    qsizetype tolti = 0;
    for (QChar c : testo) {
        if (CarattereXmlValido(c.unicode())) {
            pulito.append(c);
            continue;
        }
        ++tolti;
        if (!codici.contains(c.unicode()))
            codici.append(c.unicode());
    }
    if (tolti == 0)
        return;
    std::sort(codici.begin(), codici.end());
    QStringList elenco;
    for (int c : codici)
        elenco << QString::number(c);
    ctx.Segnala(QStringLiteral("«%1»: %2 (%3 %4)")
                    .arg(PercorsoTesto(n, radice),
                         tolti == 1 ? QStringLiteral("tolto 1 carattere di controllo")
                                    : QStringLiteral("tolti %1 caratteri di controllo").arg(tolti),
                         codici.size() == 1 ? QStringLiteral("codice") : QStringLiteral("codici"),
                         elenco.join(QStringLiteral(", "))));
    n.set_value(pulito.toUtf8().constData());
}

// The length of the UTF-8 sequence at `p` when it is well formed (shortest form, no surrogate, at most
// U+10FFFF) and not U+FFFE or U+FFFF; 0 otherwise.
std::size_t SequenzaUtf8Buona(const unsigned char *p, const unsigned char *fine)
{
    const unsigned char u = p[0];
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if (u >= 0xC2 && u <= 0xDF)
        n = 2, cp = u & 0x1F;
    else if (u >= 0xE0 && u <= 0xEF)
        n = 3, cp = u & 0x0F;
    else if (u >= 0xF0 && u <= 0xF4)
        n = 4, cp = u & 0x07;
    else
        return 0;
    if (std::size_t(fine - p) < n)
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[k] & 0x3F);
    }
    const bool corta = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (corta || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF || cp == 0xFFFE || cp == 0xFFFF)
        return 0;
    return n;
}

// A bit for each of the 16 bytes at `p` that is beyond ASCII, a control character other than tab and
// line ends, or the start of "<!" or "&#" (the byte after them is read too).
unsigned BytesNotevoli(const unsigned char *p)
{
#if defined(__SSE2__)
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i dopo = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 1));
    // Bytes beyond ASCII compare as negative, so below the blank with the control characters.
    const __m128i bianchi = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(0x09)), _mm_cmpeq_epi8(v, _mm_set1_epi8(0x0A))),
        _mm_cmpeq_epi8(v, _mm_set1_epi8(0x0D)));
    const __m128i bassi = _mm_andnot_si128(bianchi, _mm_cmplt_epi8(v, _mm_set1_epi8(0x20)));
    const __m128i marcatura =
        _mm_and_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('<')), _mm_cmpeq_epi8(dopo, _mm_set1_epi8('!')));
    const __m128i riferimento =
        _mm_and_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('&')), _mm_cmpeq_epi8(dopo, _mm_set1_epi8('#')));
    return unsigned(_mm_movemask_epi8(_mm_or_si128(bassi, _mm_or_si128(marcatura, riferimento))));
#else
    unsigned maschera = 0;
    for (int k = 0; k < 16; ++k) {
        const unsigned char u = p[k], v = p[k + 1];
        const bool notevole = u >= 0x80 || (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) ||
                              (u == '<' && v == '!') || (u == '&' && v == '#');
        maschera |= unsigned(notevole) << k;
    }
    return maschera;
#endif
}

// False when no text of the document parsed from `b` can hold what the pass below drops or reports: no
// control character but tab and line ends, no character reference (which could name one), only
// well-formed UTF-8 without U+FFFE and U+FFFF, and no CDATA section. Most files are so, and the pass
// over every node is then not needed; a file that is not is passed whole. The bytes are looked at
// wherever they stand, in a text or in a tag: one in a tag only makes the pass run for nothing. Since
// no control character then stands anywhere, a file for which this is false needs no repair either.
bool TestiDaControllare(const QByteArray &b)
{
    const auto *p = reinterpret_cast<const unsigned char *>(b.constData());
    const auto *fine = p + b.size();
    // A text of 16 or 32 bits a character, which the parser converts, is passed whole.
    if (b.size() < 2 || p[0] == 0 || p[1] == 0 || p[0] == 0xFE || p[0] == 0xFF)
        return true;
    // Sixteen bytes at a time: a block with nothing notable is passed at once (the plan's megabytes,
    // the tags and the numbers between them), else the scan goes straight to the first notable byte.
    while (p < fine) {
        if (fine - p > 16) {
            const unsigned maschera = BytesNotevoli(p);
            if (maschera == 0) {
                p += 16;
                continue;
            }
            p += std::countr_zero(maschera);
        }
        const unsigned char u = *p;
        if (u >= 0x80) {
            const std::size_t n = SequenzaUtf8Buona(p, fine);
            if (n == 0)
                return true;
            p += n;
        } else if (u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D) {
            return true;
        } else if (u == '<' && fine - p >= 9 && std::memcmp(p, "<![CDATA[", 9) == 0) {
            return true;
        } else if (u == '&' && fine - p >= 2 && p[1] == '#') {
            return true;
        } else {
            ++p;
        }
    }
    return false;
}

void PulisciTesti(const pugi::xml_node &radice, ContestoLettura &ctx)
{
    // Every node below the root, depth first, in document order.
    pugi::xml_node n = radice.first_child();
    while (n) {
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
            PulisciTesto(n, radice, ctx);
        if (pugi::xml_node figlio = n.first_child()) {
            n = figlio;
            continue;
        }
        while (n != radice && !n.next_sibling())
            n = n.parent();
        if (n == radice)
            break;
        n = n.next_sibling();
    }
}

const unsigned int OpzioniAnalisi = pugi::parse_default & ~pugi::parse_eol;

} // namespace

std::optional<GeometriaFinestra> GeometriaFinestraLetta(const LayoutFinestraLetta &l, int statoAttuale,
                                                        GeometriaFinestra g, float ScaleWidth, float ScaleHeight)
{
    if (statoAttuale != 0)
        return std::nullopt;
    if (l.Top) g.Top = *l.Top;
    if (l.Height) g.Height = *l.Height;
    if (l.Width) g.Width = *l.Width;
    if (l.Left) g.Left = *l.Left;
    if (g.Width > ScaleWidth) g.Width = ScaleWidth;
    if (g.Height > ScaleHeight) g.Height = ScaleHeight;
    if (g.Top < 0) g.Top = 0;
    if (g.Left < 0) g.Left = 0;
    return g;
}

bool PrimaRigaProgetto(const QByteArray &contenuto)
{
    QByteArrayView v(contenuto);
    if (v.startsWith("\xEF\xBB\xBF"))
        v = v.sliced(3);
    return v.startsWith("<!-");
}

namespace {

// The reading of a document whose bytes are the reader's own: a file with nothing to check is parsed
// in place, without a copy of its megabytes.
RisultatoLettura LeggiDocumento(QByteArray contenuto, Progetto &p, bool RipristinaFinestra)
{
    RisultatoLettura r;
    ContestoLettura ctx{r.rapporto, SezioneFile};
    auto rifiuta = [&](const QString &perche) {
        r.codice = 10;
        r.messaggio = QStringLiteral("Attenzione! Il file non è un progetto valido: %1.").arg(perche);
        return r;
    };
    if (!PrimaRigaProgetto(contenuto))
        return rifiuta(QStringLiteral("la prima riga non è quella di un file di progetto"));

    const bool daControllare = TestiDaControllare(contenuto);
    pugi::xml_document doc;
    // The parse in place changes the bytes; the repair below needs them as they were, and is needed
    // only where there is something to check.
    const std::size_t dimensione = std::size_t(contenuto.size());
    pugi::xml_parse_result esito =
        daControllare ? doc.load_buffer(contenuto.constData(), dimensione, OpzioniAnalisi, pugi::encoding_auto)
                      : doc.load_buffer_inplace(contenuto.data(), dimensione, OpzioniAnalisi, pugi::encoding_auto);
    if (!esito && daControllare) {
        // Control characters that an older program let into texts stop the parser: blank them and try
        // again, in memory.
        QByteArray riparato(contenuto);
        int sostituiti = 0;
        for (char &c : riparato) {
            const auto u = static_cast<unsigned char>(c);
            if (u == 0 || (u >= 16 && u <= 31)) {
                c = ' ';
                ++sostituiti;
            }
        }
        if (sostituiti > 0) {
            doc.reset();
            esito = doc.load_buffer(riparato.constData(), size_t(riparato.size()), OpzioniAnalisi, pugi::encoding_auto);
            if (esito)
                ctx.Segnala(QStringLiteral("file riparato: %1 caratteri di controllo sostituiti da spazi").arg(sostituiti));
        }
    }
    if (!esito)
        return rifiuta(QStringLiteral("il documento XML è danneggiato (%1)").arg(MotivoXmlNonValido(esito)));
    const pugi::xml_node radice =
        doc.find_node([](const pugi::xml_node &n) { return n.type() == pugi::node_element &&
                                                           std::strcmp(n.name(), "ProgettoDeruvod") == 0; });
    if (!radice)
        return rifiuta(QStringLiteral("manca l'elemento ProgettoDeruvod"));
    const pugi::xml_node id = radice.child("IdentificativoXML");
    if (!id || std::strcmp(id.child_value(), IdentificativoProgetto) != 0)
        return rifiuta(QStringLiteral("l'identificativo non è quello di un progetto di questo programma"));
    // Two projects joined in one file: the first is read, and the report says the others were not.
    struct ContaProgetti : pugi::xml_tree_walker {
        int n = 0;
        bool for_each(pugi::xml_node &e) override
        {
            if (e.type() == pugi::node_element && std::strcmp(e.name(), "ProgettoDeruvod") == 0)
                ++n;
            return true;
        }
    } progetti;
    doc.traverse(progetti);
    if (progetti.n > 1)
        ctx.Segnala(QStringLiteral("il file contiene %1 progetti: è stato letto il primo, gli altri sono stati ignorati")
                        .arg(progetti.n));

    try {
        if (daControllare)
            PulisciTesti(radice, ctx);
        IndiceFigli figli(radice);
        figli.Trova("IdentificativoXML");
        LeggiIntestazione(figli, r, RipristinaFinestra, ctx);
        p.Programma = r.ProgrammaFile;
        if (r.DataCreazioneProgetto)
            p.DataCreazioneProgetto = *r.DataCreazioneProgetto;
        if (r.TempoImpiegato)
            p.TempoImpiegato = *r.TempoImpiegato;
        StatoLettura stato{p, r, ctx, figli, radice};
        LeggiSezioni(stato, RipristinaFinestra);
        if (!r.rapporto.Rifiuto().isEmpty())
            return rifiuta(r.rapporto.Rifiuto());
        figli.Trova(ElementoCalcoloNonRiuscito);
        if (!FileSenzaRisultati(radice))
            LeggiRisultatiSalvati(radice, r, ctx);
        MostraAvanzamento(75);
        if (RipristinaFinestra)
            LeggiPiano(figli, p.PianoDisegno, ctx);
        ConcludiSezioni(stato);
        ctx.sezione = SezioneFile;
        for (const QString &n : ElementiRadiceNonLetti(figli))
            ctx.Segnala(QStringLiteral("elemento sconosciuto «%1», ignorato").arg(n));
    } catch (const std::exception &e) {
        r.codice = -1;
        r.messaggio = QStringLiteral("Attenzione! Errore durante la lettura del progetto: %1.")
                          .arg(QString::fromLocal8Bit(e.what()));
    }
    return r;
}

} // namespace

RisultatoLettura LeggiDocumentoProgetto(const QByteArray &contenuto, Progetto &p, bool RipristinaFinestra)
{
    return LeggiDocumento(contenuto, p, RipristinaFinestra);
}

namespace {

// The progress bar of a load, cleared on every way out.
struct AvanzamentoLettura {
    AvanzamentoLettura() { MostraAvanzamento(25); }
    ~AvanzamentoLettura() { CancellaAvanzamento(); }
};

} // namespace

QString FileLettoInParte;
QString NoteFileLettoInParte;

RisultatoLettura LeggiFileProgetto(const QString &NomeFile, bool RipristinaFinestra)
{
    ClessidraAttiva clessidra;
    AvanzamentoLettura avanzamento;
    QFile f(NomeFile);
    if (!f.open(QIODevice::ReadOnly)) {
        RisultatoLettura r;
        r.codice = -1;
        r.messaggio = QStringLiteral("Attenzione! Impossibile leggere il file %1: %2.").arg(NomeFile, f.errorString());
        return r;
    }
    QByteArray contenuto = f.readAll();
    f.close();

    auto nuovo = NuovaIstanzaProgetto();
    PreparaProgettoDaLeggere(*nuovo);
    MostraAvanzamento(50);
    RisultatoLettura r = LeggiDocumento(std::move(contenuto), *nuovo, RipristinaFinestra);
    if (!r.Letto())
        return r;
    MostraAvanzamento(100);
    SostituisciProgettoAperto(std::move(*nuovo));
    ::VersioneFile = r.VersioneFile;
    ::ProgrammaFile = r.ProgrammaFile;
    ::EPglNrenSalvato = r.EPglNrenSalvato;
    ::EPglRenSalvato = r.EPglRenSalvato;
    ::EPglNrenRifSalvato = r.EPglNrenRifSalvato;
    if (r.finestra.Nodo)
        FormTreeViewNode = *r.finestra.Nodo;
    InizioSessione = OraAttuale();
    FileLettoInParte = r.rapporto.Vuoto() ? QString() : QFileInfo(NomeFile).absoluteFilePath();
    NoteFileLettoInParte = r.rapporto.Vuoto() ? QString() : RiassuntoRapporto(r.rapporto);
    return r;
}
