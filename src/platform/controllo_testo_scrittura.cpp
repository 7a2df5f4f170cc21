// The document as rich text (our own writer: fonts, colours, paragraphs, tables with shading, borders
// and joined cells, pictures, page set-up, header and footer with the page number), as HTML and as
// plain text.
#include "platform/controllo_testo.h"
#include "platform/controllo_testo_interno.h"
#include "platform/testo_1252.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

namespace controllo_interno {

namespace {

// Writes one file per object. Fonts, colours and lists get their numbers while the text is being
// written, yet their tables must stand before the text in the file. Scrivi therefore builds the
// text first, then the tables from what was collected, and joins them in file order.
class ScrittoreRtf {
public:
    explicit ScrittoreRtf(const ControlloTesto &ctl) : ctl_(ctl) {}

    QByteArray Scrivi()
    {
        // Header, footer and body all go through Cornice here, before any table is written. A font
        // or colour met after the tables were built would have a number with no entry.
        QByteArray corpo;
        const int parti = ctl_.PartiIntestazione();
        // A header that is present but has no content is left out, and so is such a footer below.
        if (parti & ControlloTesto::ParteIntestazione && !Vuoto(*ctl_.Documento(ControlloTesto::Intestazione))) {
            corpo += "{\\header ";
            corpo += Cornice(ctl_.Documento(ControlloTesto::Intestazione)->rootFrame());
            corpo += "}\n";
        }
        if (parti & ControlloTesto::PartePiePagina && !Vuoto(*ctl_.Documento(ControlloTesto::PiePagina))) {
            corpo += "{\\footer ";
            corpo += Cornice(ctl_.Documento(ControlloTesto::PiePagina)->rootFrame());
            corpo += "}\n";
        }
        corpo += Cornice(ctl_.Documento(ControlloTesto::Corpo)->rootFrame());

        QByteArray r = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
        for (int i = 0; i < font_.size(); ++i) {
            // Symbol needs character set 2, the one for symbol fonts; every other font is declared
            // with set 0.
            const bool simboli = font_.at(i).compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
            r += "{\\f" + QByteArray::number(i) + (simboli ? "\\ftech\\fcharset2 " : "\\fswiss\\fcharset0 ") +
                 Testo(font_.at(i)) + ";}";
        }
        // The lone semicolon is entry 0, the reader's automatic colour, which is why Colore counts
        // from 1.
        r += "}\n{\\colortbl;";
        // Red is in the lowest byte: 0x0080FF is written as red 255, green 128, blue 0.
        for (const int c : colori_)
            r += "\\red" + QByteArray::number(c & 255) + "\\green" + QByteArray::number((c >> 8) & 255) + "\\blue" +
                 QByteArray::number((c >> 16) & 255) + ";";
        r += "}\n";
        // Empty when no paragraph written above belongs to a list.
        r += TabellaElenchi();
        // Page sizes and margins go out unconverted, in twips, the unit rich text uses.
        r += "\\paperw" + N(ctl_.pageWidth()) + "\\paperh" + N(ctl_.pageHeight()) + "\\margl" + N(ctl_.PageMarginL()) +
             "\\margr" + N(ctl_.PageMarginR()) + "\\margt" + N(ctl_.PageMarginT()) + "\\margb" + N(ctl_.PageMarginB());
        if (ctl_.pageWidth() > ctl_.pageHeight())
            r += "\\landscape";
        // \sectd resets the section's header and footer distances: they follow it.
        r += "\\sectd\\headery" + N(ctl_.PageMarginT() / 2) + "\\footery" + N(ctl_.PageMarginB() / 2) + "\n";
        r += corpo;
        r += "}\n";
        return r;
    }

private:
    static QByteArray N(long long v) { return QByteArray::number(v); }
    // An empty Qt document still counts one character, the end of its only paragraph.
    static bool Vuoto(const QTextDocument &d) { return d.characterCount() <= 1; }

    // Returns the font's place in the table, adding it when first met. Numbers start at 0, so the
    // first font used is also the default that \deff0 names.
    int Font(const QString &nome)
    {
        int i = font_.indexOf(nome);
        if (i < 0) {
            font_.append(nome);
            i = font_.size() - 1;
        }
        return i;
    }

    // Lists: one rich-text list for each list of the document, its nine levels numbered alike (a
    // paragraph's level is its own \ilvl).
    static int Numerazione(QTextListFormat::Style s)
    {
        switch (s) {
        case QTextListFormat::ListUpperRoman: return 1;
        case QTextListFormat::ListLowerRoman: return 2;
        case QTextListFormat::ListUpperAlpha: return 3;
        case QTextListFormat::ListLowerAlpha: return 4;
        case QTextListFormat::ListDisc:
        case QTextListFormat::ListCircle:
        case QTextListFormat::ListSquare: return 23;
        default: return 0;
        }
    }

    // Lists are told apart by their address, which holds because the document is not changed
    // during the writing. The numbering kind is taken at the first meeting and kept at the same
    // index in numerazioni_. Numbers start at 1.
    int Elenco(const QTextList *l)
    {
        int i = elenchi_.indexOf(l);
        if (i < 0) {
            elenchi_.append(l);
            numerazioni_.append(Numerazione(l->format().style()));
            i = int(elenchi_.size()) - 1;
        }
        return i + 1;
    }

    QByteArray TabellaElenchi() const
    {
        if (numerazioni_.isEmpty())
            return {};
        QByteArray r = "{\\*\\listtable";
        for (int i = 0; i < numerazioni_.size(); ++i) {
            const int nfc = numerazioni_.at(i);
            r += "\n{\\list\\listtemplateid" + N(i + 1) + "\\listhybrid";
            // All nine levels are written, whichever the document uses, because \ilvl picks one of
            // them by its place.
            for (int livello = 0; livello < 9; ++livello) {
                r += "{\\listlevel\\levelnfc" + N(nfc) + "\\levelnfcn" + N(nfc) +
                     "\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat1";
                // The first byte of a level's text is its length: one character for the bullet,
                // two for a number and its dot. \levelnumbers then says that the number stands at
                // place 1; a bullet has none.
                if (nfc == 23)
                    r += "{\\leveltext\\'01\\u8226 ?;}{\\levelnumbers;}";
                else
                    r += "{\\leveltext\\'02\\'0" + N(livello) + ".;}{\\levelnumbers\\'01;}";
                // Must match the indent that Paragrafo writes: 600 twips a level, so the third
                // gets 1800, with the marker hanging 360 to the left.
                r += "\\fi-360\\li" + N(600 * (livello + 1)) + "}";
            }
            r += "\\listid" + N(i + 1) + "}";
        }
        r += "}\n{\\*\\listoverridetable";
        // Paragraphs refer to an override through \ls, not to the list itself. Both carry the same
        // number here, the one Elenco returned.
        for (int i = 0; i < numerazioni_.size(); ++i)
            r += "{\\listoverride\\listid" + N(i + 1) + "\\listoverridecount0\\ls" + N(i + 1) + "}";
        r += "}\n";
        return r;
    }

    // The result is one more than the index, since entry 0 of the colour table is the automatic
    // colour.
    int Colore(int c)
    {
        int i = colori_.indexOf(c);
        if (i < 0) {
            colori_.append(c);
            i = colori_.size() - 1;
        }
        return i + 1;
    }

    // Turns text into plain ASCII. Zero-width spaces, object characters and control characters
    // other than the tab are dropped; the branch for them is empty on purpose.
    static QByteArray Testo(const QString &s)
    {
        QByteArray r;
        for (const QChar ch : s) {
            const char16_t u = ch.unicode();
            // These three are rich text's own syntax; unescaped they would open or close a group
            // or start a command.
            if (u == '\\' || u == '{' || u == '}') {
                r += '\\';
                r += char(u);
            } else if (u == '\t') {
                // The space after the word ends it and is not shown as text; without it a
                // following letter would be read as part of the command.
                r += "\\tab ";
            } else if (u == 0x2028) {
                r += "\\line ";
            } else if (u == 0x00A0) {
                r += "\\~";
            } else if (u == 0x200B || u == 0xFFFC || u < 32) {
            } else if (u < 0x80) {
                r += char(u);
            } else if (const int b = ByteCp1252(u); b >= 0) {
                // Characters of code page 1252 take one byte in hexadecimal: é becomes \'e9.
                r += "\\'" + QByteArray::number(b, 16).rightJustified(2, '0');
            } else {
                r += "\\u" + N(qint16(u)) + "?";
            }
        }
        return r;
    }

    // Returns only the commands, without braces or a closing space; callers add them. Font and
    // size fall back to the document's defaults, so neither is ever missing from the result.
    QByteArray Carattere(const QTextCharFormat &f, const QTextDocument &doc)
    {
        QByteArray r;
        const QStringList famiglie = f.fontFamilies().toStringList();
        r += "\\f" + N(Font(famiglie.isEmpty() ? doc.defaultFont().family() : famiglie.first()));
        const double punti = f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : doc.defaultFont().pointSizeF();
        // Rich text counts sizes in half points: 10.5 points become 21.
        r += "\\fs" + N(std::lround(punti * 2));
        if (f.fontWeight() >= QFont::Bold)
            r += "\\b";
        if (f.fontItalic())
            r += "\\i";
        if (f.fontUnderline())
            r += "\\ul";
        if (f.hasProperty(QTextFormat::ForegroundBrush))
            r += "\\cf" + N(Colore(ColoreNumero(f.foreground().color())));
        if (f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush &&
            ColoreNumero(f.background().color()) != sfondoCella_)
            r += "\\chcbpat" + N(Colore(ColoreNumero(f.background().color())));
        const double spostamento = f.baselineOffset() / 100.0 * punti * 2;
        if (std::lround(spostamento) < 0)
            r += "\\dn" + N(-std::lround(spostamento));
        else if (std::lround(spostamento) > 0)
            r += "\\up" + N(std::lround(spostamento));
        return r;
    }

    QByteArray Immagine(const QTextImageFormat &f, const QTextDocument &doc)
    {
        // A name with no image behind it gives an empty result, and the caller's group then holds
        // only its character format.
        const QImage img = doc.resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
        if (img.isNull())
            return {};
        const QByteArray png = ctl_.Png(img);
        // A stored scale wins. Otherwise it is worked out from the width shown: 50 for an image
        // 200 pixels wide gives 25 per cent.
        const int sx = f.hasProperty(PropScalaX) ? f.intProperty(PropScalaX) : int(std::lround(f.width() * 100 / img.width()));
        const int sy = f.hasProperty(PropScalaY) ? f.intProperty(PropScalaY) : int(std::lround(f.height() * 100 / img.height()));
        // The natural size counts 15 twips a pixel, which is 96 pixels an inch: 200 pixels give
        // 3000. The scale applies on top of it.
        QByteArray r = "{\\pict\\pngblip\\picw" + N(img.width()) + "\\pich" + N(img.height()) + "\\picwgoal" +
                       N(img.width() * 15) + "\\pichgoal" + N(img.height() * 15) + "\\picscalex" + N(sx) +
                       "\\picscaley" + N(sy) + "\n";
        const QByteArray hex = png.toHex();
        // Each line carries 128 digits, that is 64 bytes of the picture; readers skip the line
        // ends.
        for (qsizetype i = 0; i < hex.size(); i += 128) {
            r += hex.mid(i, 128);
            r += '\n';
        }
        r += "}";
        return r;
    }

    // The lines of a paragraph frame (the style word's low byte).
    static QByteArray BordiParagrafo(const QTextBlockFormat &bf)
    {
        const int stile = bf.intProperty(PropCornice);
        // Without one of the five lowest bits there is no line to draw, even if 32 or 64 gives its
        // kind.
        if (!(stile & 31))
            return {};
        // 20 twips, one point, stand in for a width that was never set. A width set to 0 is
        // written as 1, and one of 1440 as 75, by the clamp below.
        const int larghezza = bf.hasProperty(PropCorniceLarghezza) ? bf.intProperty(PropCorniceLarghezza) : 20;
        QByteArray linea = (stile & 64) ? "\\brdrdb" : "\\brdrs";
        linea += "\\brdrw" + N(std::clamp(larghezza, 1, 75));
        if (bf.hasProperty(PropCorniceDistanza))
            linea += "\\brsp" + N(bf.intProperty(PropCorniceDistanza));
        QByteArray r;
        // Each side is paired with its bit in the style word; a value of 5 writes the top and the
        // left line.
        static const std::pair<int, const char *> lati[] = {{4, "\\brdrt"}, {1, "\\brdrl"}, {8, "\\brdrb"}, {2, "\\brdrr"}};
        for (const auto &[bit, codice] : lati)
            if (stile & bit)
                r += codice + linea;
        if (stile & 16)
            r += "\\brdrbar" + linea;
        return r;
    }

    // livelloTabella marks a paragraph inside a table, and fineCella the last one of a cell, which
    // must end with \cell in place of \par.
    QByteArray Paragrafo(const QTextBlock &b, int livelloTabella, bool fineCella)
    {
        const QTextBlockFormat bf = b.blockFormat();
        // Clears what the previous paragraph set, since rich text otherwise carries its properties
        // over.
        QByteArray r = "\\pard\\plain";
        if (livelloTabella)
            r += "\\intbl";
        const Qt::Alignment a = bf.alignment();
        r += (a & Qt::AlignJustify) ? "\\qj" : (a & Qt::AlignHCenter) ? "\\qc" : (a & Qt::AlignRight) ? "\\qr" : "\\ql";
        // 240 stands for single spacing, so 150 per cent becomes 360. Other kinds of line height
        // are not written.
        if (bf.lineHeightType() == QTextBlockFormat::ProportionalHeight)
            r += "\\sl" + N(std::lround(bf.lineHeight() * 240 / 100)) + "\\slmult1";
        if (bf.topMargin() > 0)
            r += "\\sb" + N(std::lround(ControlloTesto::Twips(bf.topMargin())));
        if (bf.bottomMargin() > 0)
            r += "\\sa" + N(std::lround(ControlloTesto::Twips(bf.bottomMargin())));
        for (const QTextOption::Tab &t : bf.tabPositions()) {
            // The kind of a tab stop must come before its position; a left one has no word of its
            // own.
            if (t.type == QTextOption::RightTab)
                r += "\\tqr";
            else if (t.type == QTextOption::CenterTab)
                r += "\\tqc";
            else if (t.type == QTextOption::DelimiterTab)
                r += "\\tqdec";
            r += "\\tx" + N(std::lround(ControlloTesto::Twips(t.position)));
        }
        if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            r += "\\pagebb";
        r += BordiParagrafo(bf);
        const QTextDocument &doc = *b.document();
        QByteArray segnoElenco;
        if (QTextList *l = b.textList()) {
            // The document counts levels from 1 and \ilvl from 0. The clamp keeps the level among
            // the nine that the list table describes.
            const int livello = std::clamp(l->format().indent(), 1, 9);
            r += "\\ls" + N(Elenco(l)) + "\\ilvl" + N(livello - 1) + "\\fi-360\\li" + N(600 * livello);
            // The marker as text, for readers without lists.
            const QString segno = Numerazione(l->format().style()) == 23 ? QString(QChar(0x2022)) : l->itemText(b);
            // Readers that know lists skip this group and draw the marker from the list table.
            segnoElenco = "{\\pntext" + Carattere(b.charFormat(), doc) + " " + Testo(segno) + "\\tab}";
        }
        r += ' ';
        r += segnoElenco;
        // Runs that write the same format are one run of the file.
        QByteArray formatoAperto, testoAperto;
        // Writes the run collected so far in a group of its own, so its format ends with it, and
        // empties both buffers. With nothing collected it writes nothing.
        auto chiudi = [&] {
            if (!formatoAperto.isEmpty())
                r += "{" + formatoAperto + " " + testoAperto + "}";
            formatoAperto.clear();
            testoAperto.clear();
        };
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QTextCharFormat cf = fr.charFormat();
            if (!cf.isImageFormat() && cf.intProperty(PropCampoTipo) != ControlloTesto::CampoNumeroPagina) {
                const QByteArray formato = Carattere(cf, doc);
                // The written commands are compared, not Qt's formats: two fragments that differ
                // only in something the file does not carry end up in one group.
                if (formato != formatoAperto) {
                    chiudi();
                    formatoAperto = formato;
                }
                testoAperto += Testo(fr.text());
                continue;
            }
            // The text waiting in the buffer comes before the picture or field in the paragraph,
            // so it has to be written first.
            chiudi();
            if (cf.isImageFormat()) {
                // One picture per object character; letters that took a picture's format stay text.
                const QString t = fr.text();
                const QTextCharFormat testoFormato = FormatoTesto(cf);
                for (qsizetype i = 0; i < t.size(); ++i) {
                    if (t.at(i) == QChar::ObjectReplacementCharacter) {
                        r += "{" + Carattere(cf, doc) + Immagine(cf.toImageFormat(), doc) + "}";
                    } else {
                        qsizetype j = i;
                        // Finds the end of the letters between two pictures. For picture, a, b,
                        // picture: i is 1, j stops at 3, "ab" is written, and i goes back to 2 so
                        // that the loop's own step lands on the second picture.
                        while (j < t.size() && t.at(j) != QChar::ObjectReplacementCharacter)
                            ++j;
                        r += "{" + Carattere(testoFormato, doc) + " " + Testo(t.mid(i, j - i)) + "}";
                        i = j - 1;
                    }
                }
            } else {
                // The field's own text is not copied: the reader works out the page number, and 1
                // is what it shows until then.
                r += "{" + Carattere(cf, doc) + "{\\field{\\*\\fldinst PAGE }{\\fldrslt 1}}}";
            }
        }
        chiudi();
        // The paragraph mark has its own format, which gives an empty paragraph its height.
        r += "{" + Carattere(b.charFormat(), doc) + (fineCella ? "\\cell}" : "\\par}") + "\n";
        return r;
    }

    // Each row is written in two passes over the columns: first the definitions of all its cells,
    // then their contents, closed by \row.
    QByteArray Tabella(QTextTable *t)
    {
        QByteArray r;
        const QVariantList larghezze = t->format().property(PropLarghezzeTwips).toList();
        for (int riga = 0; riga < t->rows(); ++riga) {
            r += "\\trowd\\trgaph0\\trleft0";
            int destra = 0;
            for (int c = 0; c < t->columns(); ++c) {
                const QTextTableCell cella = t->cellAt(riga, c);
                // cellAt gives the same joined cell for every place it covers; the format is read
                // at its top left corner.
                const QTextTableCellFormat f = t->cellAt(cella.row(), cella.column()).format().toTableCellFormat();
                // The first row of a joined cell opens the join and the rows below continue it. A
                // cell joined over rows 1 to 3 gets \clvmgf in row 1 and \clvmrg in rows 2 and 3;
                // columns work alike.
                if (cella.rowSpan() > 1)
                    r += cella.row() == riga ? "\\clvmgf" : "\\clvmrg";
                if (cella.columnSpan() > 1)
                    r += cella.column() == c ? "\\clmgf" : "\\clmrg";
                if (f.background().style() != Qt::NoBrush)
                    r += "\\clcbpat" + N(Colore(ColoreNumero(f.background().color())));
                // The order must follow that of the border attributes, which are read as
                // BordoSinistro plus 0 to 3: left, top, right, bottom.
                static const char *const lati[] = {"\\clbrdrl", "\\clbrdrt", "\\clbrdrr", "\\clbrdrb"};
                for (int l = 0; l < 4; ++l) {
                    const int w = f.intProperty(PropAttributo + ControlloTesto::BordoSinistro + l);
                    r += lati[l];
                    // Widths stop at 75 twips. Colour 0 is black and enters the colour table only
                    // if some border is drawn.
                    r += w > 0 ? "\\brdrs\\brdrw" + N(std::min(w, 75)) + "\\brdrcf" + N(Colore(0)) : QByteArray("\\brdrnone");
                }
                // Word's reading, which other word processors follow: clpadl is the top distance and
                // clpadt the left one.
                const int sx = f.intProperty(PropAttributo + ControlloTesto::DistanzaSinistra);
                const int so = f.intProperty(PropAttributo + ControlloTesto::DistanzaSopra);
                const int dx = f.intProperty(PropAttributo + ControlloTesto::DistanzaDestra);
                const int st = f.intProperty(PropAttributo + ControlloTesto::DistanzaSotto);
                r += "\\clpadt" + N(sx) + "\\clpadft3\\clpadl" + N(so) + "\\clpadfl3\\clpadr" + N(dx) +
                     "\\clpadfr3\\clpadb" + N(st) + "\\clpadfb3";
                const int va = f.intProperty(PropAttributo + ControlloTesto::AllineamentoVerticale);
                // Any value other than 2 and 3 writes nothing, which readers take as alignment to
                // the top.
                if (va == 2)
                    r += "\\clvertalc";
                else if (va == 3)
                    r += "\\clvertalb";
                // \cellx wants the right edge, not the width, so widths are added up: 2000 and
                // 3000 give 2000 and 5000.
                destra += c < larghezze.size() ? larghezze.at(c).toInt() : 0;
                // Keeps the edge above zero when widths are missing: three columns without any get
                // 1, 2 and 3.
                r += "\\cellx" + N(std::max(destra, 1 + c));
            }
            r += "\n";
            for (int c = 0; c < t->columns(); ++c) {
                const QTextTableCell cella = t->cellAt(riga, c);
                // A place covered by a joined cell still needs its own empty \cell, as a row must
                // have as many as it has \cellx.
                if (cella.row() != riga || cella.column() != c) {
                    r += "\\pard\\plain\\intbl{\\cell}\n";
                    continue;
                }
                // Letters that carry their cell's shade are shaded by the cell alone.
                const QBrush sfondo = cella.format().background();
                // Carattere compares letter backgrounds with this value and leaves out an equal
                // one; -1 stands for a cell without shade.
                sfondoCella_ = sfondo.style() != Qt::NoBrush ? ColoreNumero(sfondo.color()) : -1;
                QTextFrame::iterator it = cella.begin();
                while (!it.atEnd()) {
                    const QTextBlock b = it.currentBlock();
                    // The step comes before the writing so that atEnd() tells whether b is the
                    // cell's last paragraph, the one that closes it.
                    ++it;
                    if (b.isValid())
                        r += Paragrafo(b, 1, it.atEnd());
                }
                // Reset here, or the text after the table would lose a background equal to the
                // last cell's shade.
                sfondoCella_ = -1;
            }
            r += "\\row\n";
        }
        return r;
    }

    // Walks a frame in document order. Tables go to Tabella, other inner frames come back here,
    // and paragraphs go to Paragrafo as text outside tables.
    QByteArray Cornice(QTextFrame *cornice)
    {
        QByteArray r;
        for (auto it = cornice->begin(); !it.atEnd(); ++it) {
            if (QTextFrame *figlio = it.currentFrame()) {
                if (auto *t = qobject_cast<QTextTable *>(figlio))
                    r += Tabella(t);
                else
                    r += Cornice(figlio);
            } else if (const QTextBlock b = it.currentBlock(); b.isValid()) {
                // The empty block Qt keeps in front of a table is no paragraph of the document:
                // the table stands where it was.
                auto dopo = it;
                ++dopo;
                // A length of 1 is the paragraph's end alone. The block is passed over only when a
                // frame follows it directly; any other empty paragraph is written.
                if (b.length() <= 1 && !dopo.atEnd() && dopo.currentFrame()) {
                    // Its page break is the table's. A bare \page between a table and the next is lost
                    // by some readers, and a break on a cell's paragraph too: the break opens an empty
                    // paragraph one point high, which every reader keeps.
                    if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                        r += "\\pard\\plain\\pagebb\\sl-20\\slmult0\\fs2\\par\n";
                    continue;
                }
                r += Paragrafo(b, 0, false);
            }
        }
        return r;
    }

    const ControlloTesto &ctl_;
    // This list, the colours and the document lists may only grow at the end during a run: the
    // positions are already in the text as numbers.
    QStringList font_;
    QList<int> colori_;
    QList<const QTextList *> elenchi_;
    int sfondoCella_ = -1;
    // Runs parallel to elenchi_: the same index means the same list.
    QList<int> numerazioni_;
};

// Text of a frame for the plain-text output: paragraphs end with CR LF, a row's cells are separated
// by a tab, a page break is a form feed.
void TestoCornice(QTextFrame *cornice, QString &r)
{
    // Zero-width spaces and the characters that stand for pictures have no place in plain text; a
    // line break inside a paragraph becomes a CR LF.
    auto pulito = [](QString s) {
        s.remove(QChar(0x200B));
        s.remove(QChar::ObjectReplacementCharacter);
        s.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
        return s;
    };
    for (auto it = cornice->begin(); !it.atEnd(); ++it) {
        if (QTextFrame *figlio = it.currentFrame()) {
            if (auto *t = qobject_cast<QTextTable *>(figlio)) {
                for (int riga = 0; riga < t->rows(); ++riga) {
                    for (int c = 0; c < t->columns(); ++c) {
                        const QTextTableCell cella = t->cellAt(riga, c);
                        // The tab is written before the test for joined cells, so covered places
                        // stay as empty fields and later cells keep their column.
                        if (c)
                            r += QLatin1Char('\t');
                        if (cella.row() != riga || cella.column() != c)
                            continue;
                        QStringList righe;
                        for (auto b = cella.begin(); !b.atEnd(); ++b)
                            if (b.currentBlock().isValid())
                                righe += pulito(b.currentBlock().text());
                        // Paragraphs of one cell are joined by spaces, because a CR LF between
                        // them would look like a new row.
                        r += righe.join(QLatin1Char(' '));
                    }
                    r += QStringLiteral("\r\n");
                }
            } else {
                TestoCornice(figlio, r);
            }
        } else if (it.currentBlock().isValid()) {
            const QTextBlock b = it.currentBlock();
            if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                r += QLatin1Char('\f');
            r += pulito(b.text());
            // The document's last paragraph gets no CR LF, so the text does not end with an empty
            // line.
            if (b.next().isValid())
                r += QStringLiteral("\r\n");
        }
    }
}

} // namespace

// A new writer for every call, so the numbering of fonts, colours and lists starts afresh.
QByteArray ScriviRtf(const ControlloTesto &ctl) { return ScrittoreRtf(ctl).Scrivi(); }

} // namespace controllo_interno

QByteArray ControlloTesto::TestoSemplice() const
{
    ChiudiModificaUnica();
    QString r;
    controllo_interno::TestoCornice(Documento(Corpo)->rootFrame(), r);
    return r.toUtf8();
}

QByteArray ControlloTesto::Html() const
{
    ChiudiModificaUnica();
    const QTextDocument *doc = Documento(Corpo);
    QString html = doc->toHtml();
    // Pictures go inside the page as data addresses, so the file stands alone.
    static const QRegularExpression immagine(QStringLiteral("src=\"(immagine:\\d+)\""));
    QString r;
    // Where the part of html not yet copied begins. Each turn copies the text up to the match,
    // writes the picture in its place and moves this past the match.
    qsizetype da = 0;
    for (auto it = immagine.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        r += QStringView(html).mid(da, m.capturedStart() - da);
        // The captured name is the one under which the document keeps the picture as a resource.
        const QImage img = doc->resource(QTextDocument::ImageResource, QUrl(m.captured(1))).value<QImage>();
        const QByteArray png = Png(img);
        r += QStringLiteral("src=\"data:image/png;base64,") + QString::fromLatin1(png.toBase64()) + QLatin1Char('"');
        da = m.capturedEnd();
    }
    // Copies what follows the last picture, or the whole page when there is none.
    r += QStringView(html).mid(da);
    // Twips become inches: 12240 gives 8.5in. The margins follow the order of CSS, top, right,
    // bottom, left, so the right one comes before the bottom one.
    const QString pagina = QStringLiteral("@page { size: %1in %2in; margin: %3in %4in %5in %6in; }\n")
                               .arg(pageWidth() / 1440.0)
                               .arg(pageHeight() / 1440.0)
                               .arg(PageMarginT() / 1440.0)
                               .arg(PageMarginR() / 1440.0)
                               .arg(PageMarginB() / 1440.0)
                               .arg(PageMarginL() / 1440.0);
    const qsizetype stile = r.indexOf(QLatin1String("<style type=\"text/css\">"));
    // 23 is the length of the tag searched for, so the page rule becomes the first one inside the
    // style block. If the tag is not found, the page goes out without it.
    if (stile >= 0)
        r.insert(stile + 23, QLatin1Char('\n') + pagina);
    return r.toUtf8();
}
