// The rich-text document control: one document (body, page header, page footer) over QTextDocument,
// driven the way the document code drives a word-processing control: text and formats at the caret or
// the selection, tables addressed by a table id, pictures standing in the text as characters, page
// size and margins, fields. No widget here: the report window shows the body in a QTextEdit, the
// paginator lays it out page by page, and the document is saved as rtf, doc, htm or txt.
//
// Units: lengths are twips, font sizes points, colours colour numbers 0x00BBGGRR (as RGB(r, g, b)
// makes them), flags true/false. Offsets count positions of the current part from 0: a paragraph
// break, a picture and a table-cell boundary are one position each, so the first position of a
// table's next cell is one past the last character of a cell.
//
// A failing call throws ErroreControllo; callers that skip failures catch it.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

class QImage;
class QTextDocument;
class QTextCursor;
class QTextTable;
class QTextTableCell;
class QTextCharFormat;
class QTextTableCellFormat;

class ErroreControllo : public std::runtime_error {
public:
    ErroreControllo(int numero, const QString &testo);
    int numero;
};

// Error numbers the callers test.
inline constexpr int ErroreNumeroPaginaFuoriPosto = 20020; // page number outside header and footer
inline constexpr int ErroreArgomento = 380;                // invalid value
inline constexpr int ErroreTabella = 20100;                // no table, row or column of that number

constexpr int ColoreRGB(int r, int g, int b) { return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16); }

// Format codes of saving and loading.
enum class FormatoDocumento { Testo = 1, Proprio = 3, Html = 4, Rtf = 5, Word = 9 };

class ControlloTesto : public QObject {
    Q_OBJECT
public:
    // Parts of a document and the editing target.
    enum Parte { Corpo = 0, Intestazione = 1, PiePagina = 4 };
    // Flags of the header and footer parts in use.
    static constexpr int ParteIntestazione = 1, PartePiePagina = 4;
    // Cell attributes.
    enum AttributoCella {
        LarghezzaColonna = 1,   // twips, a whole column
        BordoTutti = 2,         // frame line on the four sides, twips, 0 = none
        Sfondo = 4,             // background colour, -1 = none
        BordoSinistro = 5, BordoSopra = 6, BordoDestro = 7, BordoSotto = 8,
        DistanzaSinistra = 9, DistanzaSopra = 10, DistanzaDestra = 11, DistanzaSotto = 12,
        AllineamentoVerticale = 13 // kept with the cell; 0 top, 1 the document code's tables, 2 centre, 3 bottom
    };
    enum TipoCampo { CampoTesto = 0, CampoNumeroPagina = 3 };

    explicit ControlloTesto(QObject *parent = nullptr);
    ~ControlloTesto() override;

    // ---- Document and parts ----
    // Empties body, header and footer and forgets every table; page set-up stays.
    void Cancella();
    void Aggiorna() {}                        // repaint: the window's view follows by itself
    int PartiIntestazione() const { return parti_; }  // header and footer flags (1 header, 4 footer)
    void ImpostaPartiIntestazione(int parti);
    Parte DestinazioneModifica() const { return destinazione_; }
    // 0 body, 1 header, 4 footer; 16 leaves header and footer editing (back to the body).
    void ImpostaDestinazioneModifica(int parte);

    // ---- Page (twips) ----
    int pageWidth() const { return larghezzaPagina_; }
    int pageHeight() const { return altezzaPagina_; }
    void SetPageWidth(int twips);
    void SetPageHeight(int twips);
    int PageMarginL() const { return margini_[0]; }
    int PageMarginT() const { return margini_[1]; }
    int PageMarginR() const { return margini_[2]; }
    int PageMarginB() const { return margini_[3]; }
    void SetPageMarginL(int twips) { ImpostaMargine(0, twips); }
    void SetPageMarginT(int twips) { ImpostaMargine(1, twips); }
    void SetPageMarginR(int twips) { ImpostaMargine(2, twips); }
    void SetPageMarginB(int twips) { ImpostaMargine(3, twips); }
    // Page width less the left and right margins.
    int LarghezzaStampabile() const { return larghezzaPagina_ - margini_[0] - margini_[2]; }
    int ScrollOffset() const { return scroll_; }
    void ImpostaScrollOffset(int v) { scroll_ = v; }

    // ---- Text at the caret or the selection ----
    // "\r\n" (or a lone "\r" or "\n") ends a paragraph, "\f" starts a new page, "\t" is a tab; the
    // text replaces the selection and the caret ends after it.
    void InserisciTesto(const QString &testo);
    int SelStart() const;
    void SetSelStart(int posizione);   // clamped to the part; collapses the selection
    int SelLength() const;
    void SetSelLength(int lunghezza);  // -1 = to the end of the part
    QString TestoSelezionato() const;
    QString Testo() const;             // the current part as plain text, a paragraph break "\n"
    int Lunghezza() const;             // positions of the current part (its last position)

    bool Grassetto() const;
    void SetGrassetto(bool v);
    bool Corsivo() const;
    void SetCorsivo(bool v);
    bool Sottolineato() const;
    void SetSottolineato(bool v);
    QString NomeFont() const;
    void SetNomeFont(const QString &nome);
    int DimensioneFont() const;          // points, rounded; 0 for a selection of several sizes
    double DimensioneFontEsatta() const;
    void SetDimensioneFont(double punti);
    int ForeColor() const;              // -1 for a selection of several colours
    void SetForeColor(int colore);
    // Size, colour and weight in one change, as the three setters one after the other: a size out of
    // range is refused after the colour and the weight are set.
    void SetDimensioneColoreGrassetto(double punti, int colore, bool grassetto);
    int TextBkColor() const;            // -1 for several or none
    void SetTextBkColor(int colore);
    // Baseline offset: negative lowers the text; -10 is the document code's subscript. One unit is
    // 2 % of the font size.
    int SpostamentoLineaBase() const;
    void SetSpostamentoLineaBase(int v);

    // ---- Paragraph (the paragraphs the selection touches) ----
    int Allineamento() const;            // 0 left, 1 right, 2 centred, 3 justified
    void SetAllineamento(int v);
    int Interlinea() const;              // percent
    void SetInterlinea(int percento);
    // Line spacing and alignment in one change, as the two setters one after the other: a value out
    // of range is refused after the other one is set.
    void SetInterlineaAllineamento(int percento, int allineamento);
    int SpazioPrima() const;             // twips
    void SetSpazioPrima(int twips);
    int SpazioDopo() const;
    void SetSpazioDopo(int twips);
    // Tab stops of the paragraph, numbered from 1: select one, then set its position and kind.
    int NumeroTabulazione() const { return tabulazione_; }
    void SetNumeroTabulazione(int n);
    int PosizioneTabulazione() const;    // twips; 0 when the stop is not set
    void SetPosizioneTabulazione(int twips);
    int TipoTabulazione() const;         // 0 left, 1 right, 2 centred, 3 decimal
    void SetTipoTabulazione(int tipo);
    void SetSpaziaturaUniforme(int v) { spaziaturaUniforme_ = v; } // kept: layout needs nothing of it
    int SpaziaturaUniforme() const { return spaziaturaUniforme_; }

    // ---- Fields ----
    // Inserts a field with the given text at the caret; its id becomes FieldCurrent().
    void FieldInsert(const QString &testo);
    int FieldCurrent() const { return ultimoCampo_; }
    int FieldType(int id) const;
    // CampoNumeroPagina only in a header or footer, and one per part (ErroreNumeroPaginaFuoriPosto).
    void SetFieldType(int id, int tipo);

    // ---- Tables (rows and columns from 1) ----
    // Inserts a table of empty cells at `posizione` (-1 = the caret) under `id`; the caret stays
    // outside, after the table. An id in use moves to the new table; tables do not nest.
    void TableInsert(int righe, int colonne, int posizione, int id);
    bool EsisteTabella(int id) const;
    int NumeroRigheTabella(int id) const;
    int NumeroColonneTabella(int id) const;
    // The writer's word that about `righe` more rows will be added to the table: a long table then
    // takes them from Qt at once. Only the time depends on it, never the document.
    void PrevediRighe(int id, int righe);
    QString TestoCella(int id, int riga, int colonna) const; // a paragraph break reads "\n"
    void SetTestoCella(int id, int riga, int colonna, const QString &testo);
    // The letters' and the paragraphs' format of a cell's text, for SetTestoCellaFormattata.
    struct FormatoCella {
        double punti = 0;      // points, 1..1638; 0 leaves the size as it is
        int colore = 0;
        bool grassetto = false;
        int interlinea = 100;  // percent, 10..1000
        int allineamento = 0;  // 0 left, 1 right, 2 centred, 3 justified
    };
    // The cell's text written as SetTestoCella writes it and selected as SelezionaTestoCella selects
    // it, its letters given the size (when not 0), colour and weight of SetDimensioneColoreGrassetto
    // and its paragraphs the spacing and alignment of SetInterlineaAllineamento on that selection: the
    // same document, the letters taking their format as they are written instead of in a second
    // change. Out-of-range values are refused before anything changes.
    void SetTestoCellaFormattata(int id, int riga, int colonna, const QString &testo, const FormatoCella &formato);
    // 1-based position of the cell's first character: the cell begins at offset start - 1.
    int InizioCella(int id, int riga, int colonna) const;
    // Selects the cell's whole text, as selecting from its start for the length of its text.
    void SelezionaTestoCella(int id, int riga, int colonna);
    // Row 0 means every row, column 0 every column. While a whole document is built, attributes of a
    // whole table are gathered and given to its cells in one pass when the table is next looked at.
    void SetAttributoCella(int id, int riga, int colonna, int attributo, int valore);
    int AttributoCella(int id, int riga, int colonna, int attributo) const;
    // Joins the rectangle of cells into one (its text is that of the first cell).
    void UnisciCelle(int id, int riga, int colonna, int righe, int colonne);
    // Rows inserted above (1) or below (2) the caret's row; nothing when the caret is outside a table.
    // While a whole document is built, rows added below a table's last row come from a stock of empty
    // rows kept under it and given back when the group closes (or anything else is done): Qt rescans
    // a whole table after each insertion of rows, which made long tables quadratic.
    void InserisciRighe(int dove, int conteggio);
    // Removes the rows the caret or the selection touches (all of them: the table goes); nothing when
    // the caret is outside a table. The caret stays where the rows were, after the table when they
    // were its last.
    void EliminaRighe();
    // The table id at the caret, 0 outside tables.
    int TabellaAlCursore() const;

    // The row and column (from 1) of the caret's cell, 0 outside tables.
    int RigaAlCursore() const;
    int ColonnaAlCursore() const;
    // Characters of a cell's text (its end mark not counted).
    int LunghezzaCella(int id, int riga, int colonna) const;
    // A column inserted left (1) or right (2) of the caret's column, or the caret's column removed
    // (the last column removes the table); nothing when the caret is outside a table.
    void InserisciColonna(int dove);
    void EliminaColonna();
    // What the caret's place allows: a new table (outside tables), rows or columns added or removed.
    bool PuoInserireTabella() const { return TabellaAlCursore() == 0; }
    bool PuoEliminareRighe() const { return TabellaAlCursore() != 0; }
    bool PuoInserireRighe() const { return TabellaAlCursore() != 0; }
    bool PuoInserireColonna() const;
    bool PuoEliminareColonna() const;

    // ---- Pictures ----
    // The picture stands in the text at `posizione` (-1 = the caret) as one character, at its
    // natural size (one pixel = 15 twips) times the scales in percent. False for an empty picture.
    bool ObjectInsertAsChar(const QImage &immagine, int posizione, int scalaX, int scalaY);
    static QString ImageFilters();

    // ---- Paragraph frames (the paragraphs the selection touches) ----
    // Style word: the low byte sets lines and kinds (1 left, 2 right, 4 top, 8 bottom, 16 tab lines,
    // 32 single, 64 double, 128 connected frames), the high byte removes the lines of the same bits.
    // Reading gives the low byte in force; -1 when the paragraphs differ.
    int FrameStyle() const;
    void SetFrameStyle(int parola);
    // Twips; -1 when the paragraphs differ.
    int FrameLineWidth() const;
    void SetFrameLineWidth(int twips);
    int FrameDistance() const;
    void SetFrameDistance(int twips);

    // ---- Lists (the paragraphs the selection touches) ----
    enum TipoElencoParagrafo { NessunElenco = 0, ElencoPuntato = 2, ElencoNumerato = 4 };
    // Numbering styles: 3 arabic, 4 capital letters, 5 small letters, 6 and 7 capital and small
    // Roman numerals.
    int TipoElenco() const;
    // The paragraphs join a list of that kind (0 takes them out of their list).
    void SetTipoElenco(int tipo);
    int StileNumerazione() const { return stileNumerazione_; }
    // The style of the next numbered list, and of the caret's one when it is numbered.
    void SetStileNumerazione(int stile);
    // Level from 1; 0 outside lists.
    int LivelloElenco() const;
    // One level up (+1) or down (-1); false, the paragraph unchanged, beyond levels 1..9 or outside
    // lists.
    bool CambiaLivelloElenco(int d);

    // ---- Building a whole document ----
    // Groups every change of the body until ChiudiModificaUnica: Qt then rescans the document's
    // tables once, not after every row. Saving, pages and Cancella close the group first.
    void ApriModificaUnica();
    void ChiudiModificaUnica() const;
    bool ModificaUnicaAperta() const { return modificaUnica_; }

    // ---- Undo (off while documents are built; the window turns it on) ----
    void AbilitaAnnulla(bool v);
    bool PuoAnnullare() const;
    bool PuoRipetere() const;
    void Annulla();
    void Ripeti();

    // ---- Saving and loading ----
    // By the format: rich text (Word and Rtf alike), Qt's HTML with the page set-up, plain text.
    // The own format is the rich text too. Throws on a file that cannot be written.
    void save(const QString &percorso, FormatoDocumento formato) const;
    QByteArray Rtf() const;
    QByteArray Html() const;
    QByteArray TestoSemplice() const;
    // Reads rich text (as this control writes it; other rich text as far as it is understood) or
    // plain text. `inserisci` puts the body at the caret of the current part, otherwise the document
    // is replaced whole (page set-up, header and footer included). Malformed rich text is read as far
    // as it is sound; false when nothing could be read.
    // Rich text inserted at the caret comes from outside the program: before it is laid out, its
    // tables in the body keep only the rows that fit, with the body's other tables, in the height
    // a layout can finish (a file of letters wider than their column, one to a line, would lay out
    // for ever); `tagliate` tells whether any row or text was left out.
    bool Load(const QString &percorso, FormatoDocumento formato, bool inserisci, bool *tagliate = nullptr);
    bool CaricaRtf(const QByteArray &rtf, bool inserisci);
    // Rich text from outside the program (the clipboard), put at the caret as CaricaRtf does, with
    // every font size above DimensioneMassimaEsterna read as that size; `ridotte` tells whether any
    // was. Its tables are bounded as in Load.
    bool IncollaRtf(const QByteArray &rtf, bool *ridotte = nullptr, bool *tagliate = nullptr);
    // HTML from outside the program (the clipboard), put at the caret; its tables are bounded as in
    // Load.
    void IncollaHtml(const QString &html, bool *tagliate = nullptr);
    // The pages of this page set-up that the body's tables may fill together by that bound.
    int PagineMassimeTabelle() const;
    // The largest font size the report window offers, in points.
    static constexpr int DimensioneMassimaEsterna = 72;
    // Rich text from outside is bounded while it is read, before anything is built of it: tables
    // nested deeper, and blocks (divisions, lists, quotes) nested deeper, are read as the text of
    // their parent; the rows after the first RigheEsterneMassime, and the text after the first
    // CaratteriEsterniMassimi characters, are left out. Qt's building and layout of such text grow
    // far faster than the text does.
    static constexpr int TabelleAnnidateMassime = 4;
    static constexpr int BlocchiAnnidatiMassimi = 32;
    static constexpr int RigheEsterneMassime = 3000;
    static constexpr int CaratteriEsterniMassimi = 1000000;
    // What the last rich text from outside lost to those bounds and to the tables' height.
    struct TaglioEsterno {
        bool altezza = false;    // rows past the height the tables may take
        bool righe = false;      // rows past RigheEsterneMassime
        bool annidate = false;   // tables or blocks nested too deep, flattened
        bool caratteri = false;  // text past CaratteriEsterniMassimi
        bool Qualcosa() const { return altezza || righe || annidate || caratteri; }
    };
    const TaglioEsterno &UltimoTaglio() const { return taglio_; }

    // ---- Pages ----
    int CurrentPages() const;

    // ---- For the writers, the paginator and the window ----
    QTextDocument *Documento(Parte parte) const;
    QTextCursor &Cursore();
    const QTextCursor &Cursore() const;
    // Tables of a part in document order with their ids.
    std::map<int, QTextTable *> TabelleDi(const QTextDocument *doc) const;
    int IdTabella(const QTextTable *t) const;
    int RegistraTabella(QTextTable *t, Parte parte); // a read table gets the next free id
    // The table holding a position of a part's document, nullptr outside tables.
    QTextTable *TabellaA(const QTextDocument *doc, int posizione) const;
    // Twips to layout units and back (layout units are 1/96 inch).
    static double Unita(double twips) { return twips / 15.0; }
    static double Twips(double unita) { return unita * 15.0; }
    static QString NomeImmagine(int numero);
    // The picture as PNG, encoded once for every save of the document.
    QByteArray Png(const QImage &immagine) const;

signals:
    // The body changed; while a whole document is built (one change group), sent as the caret moves
    // on, so the window can show how far the document has got.
    void cambiato();

private:
    struct Tabella {
        QPointer<QTextTable> tabella;
        Parte parte;
    };
    struct DatiParte;

    void ImpostaMargine(int i, int twips);
    DatiParte &Corrente();
    const DatiParte &Corrente() const;
    QTextTable *TrovaTabella(int id) const;
    QTextTableCell CellaValida(int id, int riga, int colonna) const;
    void ApplicaCella(int id, int riga, int colonna, const std::function<void(QTextTable *, int, int)> &f);
    void AggiornaLarghezze(QTextTable *t) const;
    void Avanzamento();
    // Rows of the table without the stock of spare rows.
    int RigheTabella(const QTextTable *t) const;
    void TogliRiserva() const;
    // True when the whole selection lies in cells of the rows written of the table with spare rows.
    bool NelleRigheScritte(const QTextCursor &c) const;
    // Gives the gathered attributes to the cells (of `t`, or of every table); with `soloRiga` (from 1)
    // only that row's own, when nothing of the whole table waits.
    void ApplicaAttributiSospesi(const QTextTable *t = nullptr, int soloRiga = 0) const;
    QString NuovoNomeImmagine();
    static void CopiaCarattere(QTextTableCell cella, const QTextCharFormat &da);
    // The letters' properties CopiaCarattere copies, into a cell format.
    static void CopiaProprietaCarattere(QTextTableCellFormat &f, const QTextCharFormat &da);

    std::unique_ptr<DatiParte> parti[3];
    int parti_ = 0;
    Parte destinazione_ = Corpo;
    int larghezzaPagina_ = 11906, altezzaPagina_ = 16837;
    int margini_[4] = {567, 567, 567, 567};
    int scroll_ = 0;
    int tabulazione_ = 1;
    int spaziaturaUniforme_ = 0;
    int stileNumerazione_ = 3;
    int ultimoCampo_ = 0;
    int prossimoCampo_ = 1;
    int prossimaImmagine_ = 1;
    TaglioEsterno taglio_;
    bool annulla_ = false;
    std::map<int, Tabella> tabelle_;
    mutable QPointer<QTextTable> ultimaTabella_;
    mutable bool modificaUnica_ = false;
    int ultimoAvanzamento_ = -1;
    mutable QPointer<QTextTable> tabellaRiserva_;
    mutable int riserva_ = 0;
    QPointer<QTextTable> tabellaPrevista_;
    int righePreviste_ = 0; // the rows (without the spare ones) the table is expected to reach
    struct AttributoSospeso {
        int riga; // from 1, 0 the whole table
        int attributo, valore;
    };
    struct AttributiTabella {
        QPointer<QTextTable> tabella;
        std::vector<AttributoSospeso> valori; // in the order set
    };
    mutable std::vector<AttributiTabella> attributiSospesi_;
    mutable QHash<qint64, QByteArray> png_;

    // The cell formats of the table being written while a whole document is built: kept here and
    // given to Qt once a cell when the table is done (or anything else could see them), since each
    // change of a cell's format costs Qt a new hash of the whole format. What a reader sees is what
    // giving each change at once would have left.
    struct Ombra;
    std::unique_ptr<Ombra> ombra_;
    bool InOmbra(const QTextTable *t) const;
    // The cell's format as Qt would hold it, and a number equal for equal formats of one table.
    QTextCharFormat FormatoVirtuale(QTextTable *t, int riga, int colonna) const;
    int ChiaveVirtuale(QTextTable *t, int riga, int colonna) const;
    // Gives the cell `formato` as QTextTableCell::setFormat would; `indice` (-1 at first) keeps the
    // stored form for the next cell of the same earlier format.
    void DaiFormato(QTextTable *t, int riga, int colonna, const QTextTableCellFormat &formato, int &indice) const;
    // Keeps `memorizzato` (a cell format as Qt stores it) for the cell; its number.
    int Conserva(QTextTable *t, int riga, int colonna, const QTextCharFormat &memorizzato) const;
    void FissaCella(QTextTable *t, int riga, int colonna) const;
    // Everything kept given to Qt; the table goes on without the store.
    void FissaOmbra() const;
    // Before the caret's or the selection's formats are read or changed: the cells whose format it
    // could reach are given theirs first.
    void VerificaOmbra(const QTextCursor &c) const;
    // True when the caret, collapsed at the start of a cell whose format is still kept, reads the
    // same font size whether or not the cell is given its format first.
    bool StessaDimensioneInOmbra(const QTextCursor &c) const;
    void RigheOmbra(QTextTable *t) const;
    // Appends `nuove` spare rows below `riga`, made by Qt with the format they are likely to end with.
    void AggiungiRigheComeSaranno(QTextTable *t, int riga, int nuove) const;
};
