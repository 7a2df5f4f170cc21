#include "platform/controllo_testo.h"

#include "platform/controllo_testo_interno.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include "platform/file_sicuro.h"

#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <iterator>
#include <map>
#include <mutex>
#include <numeric>
#include <optional>
#include <tuple>
#include <vector>

ErroreControllo::ErroreControllo(int n, const QString &testo) : std::runtime_error(testo.toStdString()), numero(n) {}

namespace controllo_interno {

QImage &DispositivoLayout()
{
    // Layout units are fixed at 1/96 inch whatever the screen, so twips convert exactly.
    static QImage immagine = [] {
        QImage i(1, 1, QImage::Format_RGB32);
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        return i;
    }();
    return immagine;
}

void PreparaDocumento(QTextDocument &doc, bool impagina)
{
    doc.setDocumentMargin(0);
    doc.setUndoRedoEnabled(false);
    doc.setDefaultFont(QFont(QStringLiteral("Arial"), 10));
    // The control's own documents have no layout while they are built (a layout redoes a table at
    // every change of a cell); the paginator lays out copies.
    if (impagina)
        doc.documentLayout()->setPaintDevice(&DispositivoLayout());
}

QColor ColoreDa(int colore) { return QColor(colore & 255, (colore >> 8) & 255, (colore >> 16) & 255); }
int ColoreNumero(const QColor &c) { return ColoreRGB(c.red(), c.green(), c.blue()); }

QTextBlockFormat SenzaInterruzione(QTextBlockFormat f)
{
    f.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    return f;
}

QTextCharFormat FormatoTesto(QTextCharFormat f)
{
    // Right behind a field Qt gives the field's format: text written there is no part of it.
    f.clearProperty(PropCampoId);
    f.clearProperty(PropCampoTipo);
    if (!f.isImageFormat())
        return f;
    // Right behind a picture Qt gives the picture's format; text written there is text.
    for (const int p : {int(QTextFormat::ImageName), int(QTextFormat::ImageWidth), int(QTextFormat::ImageHeight),
                        int(QTextFormat::ImageQuality), PropScalaX, PropScalaY})
        f.clearProperty(p);
    f.clearProperty(QTextFormat::ObjectType);
    return f;
}

void InserisciSuCursore(QTextCursor &c, const QString &testo)
{
    const QTextCharFormat cf = FormatoTesto(c.charFormat());
    if (c.hasSelection())
        c.removeSelectedText();
    InserisciConFormato(c, testo, cf, true);
}

void InserisciConFormato(QTextCursor &c, const QString &testo, const QTextCharFormat &cf, bool caret)
{
    // Runs of plain characters go in whole.
    qsizetype inizio = 0;
    auto scarica = [&](qsizetype fine) {
        if (fine > inizio)
            c.insertText(testo.mid(inizio, fine - inizio), cf);
    };
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const char16_t u = testo.at(i).unicode();
        if ((u >= 32 && u != QChar::ParagraphSeparator && u != QChar::LineSeparator) || u == u'\t')
            continue;
        scarica(i);
        if (u == u'\r' || u == u'\n') {
            if (u == u'\r' && i + 1 < testo.size() && testo.at(i + 1) == QLatin1Char('\n'))
                ++i;
            c.insertBlock(SenzaInterruzione(c.blockFormat()), cf);
        } else if (u == u'\f') {
            QTextBlockFormat bf = c.blockFormat();
            bf.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            c.insertBlock(bf, cf);
        } else if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator) {
            c.insertBlock(SenzaInterruzione(c.blockFormat()), cf);
        }
        // other control characters carry nothing a document keeps
        inizio = i + 1;
    }
    scarica(testo.size());
    if (caret)
        c.setCharFormat(cf);
}

} // namespace controllo_interno

using namespace controllo_interno;

struct ControlloTesto::DatiParte {
    QTextDocument doc;
    QTextCursor cur;
    QTextCursor gruppo; // holds the group of changes open
    DatiParte() : cur(&doc), gruppo(&doc) { PreparaDocumento(doc, false); }
};

namespace {

int IndiceParte(ControlloTesto::Parte p) { return p == ControlloTesto::Corpo ? 0 : p == ControlloTesto::Intestazione ? 1 : 2; }

[[noreturn]] void Errore(int n, const char *testo) { throw ErroreControllo(n, QString::fromUtf8(testo)); }

int Limita(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

QTextOption::TabType TipoTab(int t)
{
    switch (t) {
    case 1: return QTextOption::RightTab;
    case 2: return QTextOption::CenterTab;
    case 3: return QTextOption::DelimiterTab;
    default: return QTextOption::LeftTab;
    }
}
int NumeroTipoTab(QTextOption::TabType t)
{
    switch (t) {
    case QTextOption::RightTab: return 1;
    case QTextOption::CenterTab: return 2;
    case QTextOption::DelimiterTab: return 3;
    default: return 0;
    }
}

} // namespace

struct ControlloTesto::Ombra {
    QPointer<QTextTable> tabella;
    int colonne = 0;
    std::vector<int> celle;               // rows x columns: the stored form, -1 where Qt holds the format
    std::vector<QTextCharFormat> formati; // stored forms, as Qt keeps a cell's format
    std::vector<int> indiciQt;            // Qt's number of each stored form once given, -1 before
    // The format a cell's letters are written with, by stored form of its mark and letters' format.
    std::map<std::tuple<int, double, int, bool>, QTextCharFormat> testi;
    // The attributes the last table closed gave all its cells, in their order: kept from table to
    // table, as the tables of a document mostly close alike.
    std::vector<std::pair<int, int>> chiusura;

    // Emptied for the next table, the last closing kept.
    void Svuota()
    {
        auto c = std::move(chiusura);
        *this = Ombra();
        chiusura = std::move(c);
    }

    std::size_t Indice(int riga, int colonna) const { return std::size_t(riga) * std::size_t(colonne) + std::size_t(colonna); }
    int Voce(int riga, int colonna) const
    {
        return riga >= 0 && colonna >= 0 && colonna < colonne && Indice(riga, colonna) < celle.size() ? celle[Indice(riga, colonna)] : -1;
    }
    int &Posto(int riga, int colonna)
    {
        // Rows are only ever added at the end while a table is kept here.
        if (Indice(riga, colonna) >= celle.size())
            celle.resize(Indice(riga, colonna) + std::size_t(colonne), -1);
        return celle[Indice(riga, colonna)];
    }
};

ControlloTesto::ControlloTesto(QObject *parent) : QObject(parent), ombra_(std::make_unique<Ombra>())
{
    for (auto &p : parti)
        p = std::make_unique<DatiParte>();
    for (auto &p : parti)
        p->doc.setTextWidth(Unita(LarghezzaStampabile()));
    connect(&parti[0]->doc, &QTextDocument::contentsChanged, this, &ControlloTesto::cambiato);
}

namespace {
// The table standing last in each document of each control, so a position after it is known to be in
// no table of ours without looking at every table. Kept here, not in the class, and dropped with it.
using UltimeTabelle = std::map<const QTextDocument *, QPointer<QTextTable>>;
std::mutex mutexUltime;
std::map<const ControlloTesto *, UltimeTabelle> ultimeTabelle;

QPointer<QTextTable> UltimaNelDocumento(const ControlloTesto *ctl, const QTextDocument *doc)
{
    const std::lock_guard<std::mutex> blocco(mutexUltime);
    const auto c = ultimeTabelle.find(ctl);
    if (c == ultimeTabelle.end())
        return {};
    const auto d = c->second.find(doc);
    return d == c->second.end() ? QPointer<QTextTable>() : d->second;
}

void SegnaUltimaTabella(const ControlloTesto *ctl, QTextTable *t)
{
    const std::lock_guard<std::mutex> blocco(mutexUltime);
    QPointer<QTextTable> &u = ultimeTabelle[ctl][t->document()];
    if (!u || u->firstPosition() <= 0 || t->firstPosition() > u->lastPosition())
        u = t;
}
} // namespace

ControlloTesto::~ControlloTesto()
{
    const std::lock_guard<std::mutex> blocco(mutexUltime);
    ultimeTabelle.erase(this);
}

ControlloTesto::DatiParte &ControlloTesto::Corrente() { return *parti[IndiceParte(destinazione_)]; }
const ControlloTesto::DatiParte &ControlloTesto::Corrente() const { return *parti[IndiceParte(destinazione_)]; }
QTextDocument *ControlloTesto::Documento(Parte p) const
{
    ChiudiModificaUnica();
    return &parti[IndiceParte(p)]->doc;
}
QTextCursor &ControlloTesto::Cursore() { return Corrente().cur; }
const QTextCursor &ControlloTesto::Cursore() const { return Corrente().cur; }

void ControlloTesto::ApriModificaUnica()
{
    if (modificaUnica_)
        return;
    ultimoAvanzamento_ = -1;
    parti[0]->gruppo = QTextCursor(&parti[0]->doc);
    parti[0]->gruppo.beginEditBlock();
    modificaUnica_ = true;
}

void ControlloTesto::ChiudiModificaUnica() const
{
    TogliRiserva();
    ApplicaAttributiSospesi();
    FissaOmbra();
    if (!modificaUnica_)
        return;
    modificaUnica_ = false;
    parti[0]->gruppo.endEditBlock();
}

void ControlloTesto::Cancella()
{
    // What waits for the tables that go with the document is not applied.
    attributiSospesi_.clear();
    *ombra_ = Ombra();
    tabellaRiserva_ = nullptr;
    riserva_ = 0;
    ChiudiModificaUnica();
    for (auto &p : parti) {
        p->doc.clear();
        PreparaDocumento(p->doc, false);
        p->doc.setTextWidth(Unita(LarghezzaStampabile()));
        p->doc.setUndoRedoEnabled(annulla_);
        p->cur = QTextCursor(&p->doc);
        p->gruppo = QTextCursor(&p->doc);
    }
    tabelle_.clear();
    tabellaRiserva_ = nullptr;
    riserva_ = 0;
    png_.clear();
    ultimoCampo_ = 0;
}

void ControlloTesto::ImpostaPartiIntestazione(int parti)
{
    if (parti < 0 || (parti & ~(ParteIntestazione | PartePiePagina)))
        Errore(ErroreArgomento, "Parti di intestazione non valide");
    parti_ = parti;
}

void ControlloTesto::ImpostaDestinazioneModifica(int parte)
{
    TogliRiserva();
    FissaOmbra();
    switch (parte) {
    case 0:
    case 16: destinazione_ = Corpo; break;
    case 1: destinazione_ = Intestazione; break;
    case 4: destinazione_ = PiePagina; break;
    default: Errore(ErroreArgomento, "Parte del documento non valida");
    }
}

void ControlloTesto::SetPageWidth(int twips)
{
    if (twips < 1440 || twips > 31680)
        Errore(ErroreArgomento, "Larghezza della pagina non valida");
    larghezzaPagina_ = twips;
    for (auto &p : parti)
        p->doc.setTextWidth(Unita(std::max(LarghezzaStampabile(), 144)));
}

void ControlloTesto::SetPageHeight(int twips)
{
    if (twips < 1440 || twips > 31680)
        Errore(ErroreArgomento, "Altezza della pagina non valida");
    altezzaPagina_ = twips;
}

void ControlloTesto::ImpostaMargine(int i, int twips)
{
    const int pagina = (i % 2 == 0) ? larghezzaPagina_ : altezzaPagina_;
    if (twips < 0 || twips > pagina / 2)
        Errore(ErroreArgomento, "Margine non valido");
    margini_[i] = twips;
    for (auto &p : parti)
        p->doc.setTextWidth(Unita(std::max(LarghezzaStampabile(), 144)));
}

// ---- Text ----

void ControlloTesto::InserisciTesto(const QString &testo)
{
    // Text written inside the rows already written leaves the spare rows as they are: removing them
    // here would have the next row take a new stock.
    if (!NelleRigheScritte(Cursore()))
        TogliRiserva();
    VerificaOmbra(Cursore());
    InserisciSuCursore(Cursore(), testo);
    Avanzamento();
}

// Outside a change group Qt's own change signal serves; inside one nothing reaches the window until
// the group closes, so the control tells it every so often how far the caret has got.
void ControlloTesto::Avanzamento()
{
    if (!modificaUnica_ || destinazione_ != Corpo)
        return;
    const int p = Cursore().position();
    if (ultimoAvanzamento_ >= 0 && std::abs(p - ultimoAvanzamento_) < 128)
        return;
    ultimoAvanzamento_ = p;
    emit cambiato();
}

int ControlloTesto::Lunghezza() const { return Corrente().doc.characterCount() - 1; }
int ControlloTesto::SelStart() const { return Cursore().selectionStart(); }
int ControlloTesto::SelLength() const { return Cursore().selectionEnd() - Cursore().selectionStart(); }

void ControlloTesto::SetSelStart(int posizione)
{
    Cursore().setPosition(Limita(posizione, 0, Lunghezza()));
}

void ControlloTesto::SetSelLength(int lunghezza)
{
    QTextCursor &c = Cursore();
    const int inizio = c.selectionStart();
    const int fine = lunghezza < 0 ? Lunghezza() : Limita(inizio + lunghezza, inizio, Lunghezza());
    c.setPosition(inizio);
    c.setPosition(fine, QTextCursor::KeepAnchor);
}

QString ControlloTesto::TestoSelezionato() const
{
    QString t = Cursore().selectedText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return t;
}

QString ControlloTesto::Testo() const
{
    TogliRiserva();
    return Corrente().doc.toPlainText();
}

namespace {

// A format set at the caret of an empty paragraph is its mark's too, so the empty line takes it.
void FormatoCaret(QTextCursor &c, const QTextCharFormat &f)
{
    c.mergeCharFormat(f);
    if (!c.hasSelection() && c.block().length() <= 1)
        c.mergeBlockCharFormat(f);
}

// Calls f on the format of every character of the selection, or of the caret when none.
template <class F> void PerOgniFormato(const QTextCursor &c, F f)
{
    if (!c.hasSelection()) {
        f(c.charFormat());
        return;
    }
    QTextCursor k(c.document());
    for (int p = c.selectionStart(); p < c.selectionEnd(); ++p) {
        k.setPosition(p + 1);
        f(k.charFormat());
    }
}

QTextCharFormat FormatoInizio(const QTextCursor &c)
{
    if (!c.hasSelection())
        return c.charFormat();
    QTextCursor k(c.document());
    k.setPosition(c.selectionStart() + 1);
    return k.charFormat();
}

} // namespace

bool ControlloTesto::Grassetto() const
{
    VerificaOmbra(Cursore());
    return FormatoInizio(Cursore()).fontWeight() >= QFont::Bold;
}
void ControlloTesto::SetGrassetto(bool v)
{
    VerificaOmbra(Cursore());
    QTextCharFormat f;
    f.setFontWeight(v ? QFont::Bold : QFont::Normal);
    FormatoCaret(Cursore(), f);
}
bool ControlloTesto::Corsivo() const
{
    VerificaOmbra(Cursore());
    return FormatoInizio(Cursore()).fontItalic();
}
void ControlloTesto::SetCorsivo(bool v)
{
    VerificaOmbra(Cursore());
    QTextCharFormat f;
    f.setFontItalic(v);
    FormatoCaret(Cursore(), f);
}
bool ControlloTesto::Sottolineato() const
{
    VerificaOmbra(Cursore());
    return FormatoInizio(Cursore()).fontUnderline();
}
void ControlloTesto::SetSottolineato(bool v)
{
    VerificaOmbra(Cursore());
    QTextCharFormat f;
    f.setFontUnderline(v);
    FormatoCaret(Cursore(), f);
}

QString ControlloTesto::NomeFont() const
{
    VerificaOmbra(Cursore());
    const QStringList f = FormatoInizio(Cursore()).fontFamilies().toStringList();
    return f.isEmpty() ? Corrente().doc.defaultFont().family() : f.first();
}

void ControlloTesto::SetNomeFont(const QString &nome)
{
    VerificaOmbra(Cursore());
    if (nome.trimmed().isEmpty())
        Errore(ErroreArgomento, "Nome del carattere vuoto");
    QTextCharFormat f;
    f.setFontFamilies({nome});
    FormatoCaret(Cursore(), f);
}

namespace {
double Dimensione(const QTextCharFormat &f, const QTextDocument &doc)
{
    return f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : doc.defaultFont().pointSizeF();
}
} // namespace

bool ControlloTesto::StessaDimensioneInOmbra(const QTextCursor &c) const
{
    QTextTable *t = ombra_->tabella;
    if (c.hasSelection() || !t || c.document() != t->document() || t->firstPosition() <= 0)
        return false;
    const int p = c.position();
    if (p < t->firstPosition() || p > t->lastPosition())
        return false;
    const QTextTableCell cella = t->cellAt(p);
    if (!cella.isValid() || cella.firstPosition() != p)
        return false;
    const int i = ombra_->Voce(cella.row(), cella.column());
    if (i < 0)
        return false;
    // The caret reads its own format, the cell's first letter or the cell's mark: only the mark
    // changes when the cell is given its format, and a mark of one size either way reads the same.
    const QTextDocument &doc = *c.document();
    return Dimensione(ombra_->formati[std::size_t(i)], doc) == Dimensione(cella.format(), doc);
}

double ControlloTesto::DimensioneFontEsatta() const
{
    // The row writers ask the size at each row's first cell: giving that cell its kept format first
    // would cost Qt a change of it, given again when its text has been written.
    if (!StessaDimensioneInOmbra(Cursore()))
        VerificaOmbra(Cursore());
    return Dimensione(FormatoInizio(Cursore()), Corrente().doc);
}

int ControlloTesto::DimensioneFont() const
{
    VerificaOmbra(Cursore());
    double prima = -1;
    bool diverse = false;
    PerOgniFormato(Cursore(), [&](const QTextCharFormat &f) {
        const double d = Dimensione(f, Corrente().doc);
        if (prima < 0)
            prima = d;
        else if (d != prima)
            diverse = true;
    });
    return diverse ? 0 : int(std::lround(prima));
}

void ControlloTesto::SetDimensioneFont(double punti)
{
    VerificaOmbra(Cursore());
    if (!(punti >= 1 && punti <= 1638))
        Errore(ErroreArgomento, "Dimensione del carattere non valida");
    QTextCharFormat f;
    f.setFontPointSize(punti);
    FormatoCaret(Cursore(), f);
}

int ControlloTesto::ForeColor() const
{
    VerificaOmbra(Cursore());
    int colore = -2;
    PerOgniFormato(Cursore(), [&](const QTextCharFormat &f) {
        const int c = f.hasProperty(QTextFormat::ForegroundBrush) ? ColoreNumero(f.foreground().color()) : 0;
        colore = (colore == -2 || colore == c) ? c : -1;
    });
    return colore;
}

void ControlloTesto::SetForeColor(int colore)
{
    VerificaOmbra(Cursore());
    QTextCharFormat f;
    f.setForeground(ColoreDa(colore));
    FormatoCaret(Cursore(), f);
}

void ControlloTesto::SetDimensioneColoreGrassetto(double punti, int colore, bool grassetto)
{
    VerificaOmbra(Cursore());
    const bool dimensione = punti >= 1 && punti <= 1638;
    QTextCharFormat f;
    if (dimensione)
        f.setFontPointSize(punti);
    f.setForeground(ColoreDa(colore));
    f.setFontWeight(grassetto ? QFont::Bold : QFont::Normal);
    FormatoCaret(Cursore(), f);
    if (!dimensione)
        Errore(ErroreArgomento, "Dimensione del carattere non valida");
}

int ControlloTesto::TextBkColor() const
{
    VerificaOmbra(Cursore());
    int colore = -2;
    PerOgniFormato(Cursore(), [&](const QTextCharFormat &f) {
        const int c = f.hasProperty(QTextFormat::BackgroundBrush) ? ColoreNumero(f.background().color()) : -1;
        colore = (colore == -2 || colore == c) ? c : -1;
    });
    return colore;
}

void ControlloTesto::SetTextBkColor(int colore)
{
    VerificaOmbra(Cursore());
    QTextCharFormat f;
    if (colore < 0)
        f.setProperty(QTextFormat::BackgroundBrush, QBrush());
    else
        f.setBackground(ColoreDa(colore));
    FormatoCaret(Cursore(), f);
}

int ControlloTesto::SpostamentoLineaBase() const
{
    VerificaOmbra(Cursore());
    return int(std::lround(FormatoInizio(Cursore()).baselineOffset() / 2.0));
}

void ControlloTesto::SetSpostamentoLineaBase(int v)
{
    VerificaOmbra(Cursore());
    if (v < -50 || v > 50)
        Errore(ErroreArgomento, "Spostamento della linea di base non valido");
    QTextCharFormat f;
    f.setBaselineOffset(v * 2.0);
    FormatoCaret(Cursore(), f);
}

// ---- Paragraph ----

int ControlloTesto::Allineamento() const
{
    const Qt::Alignment a = Cursore().blockFormat().alignment();
    if (a & Qt::AlignJustify)
        return 3;
    if (a & Qt::AlignHCenter)
        return 2;
    if (a & Qt::AlignRight)
        return 1;
    return 0;
}

void ControlloTesto::SetAllineamento(int v)
{
    static const Qt::Alignment valori[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify};
    if (v < 0 || v > 3)
        Errore(ErroreArgomento, "Allineamento non valido");
    QTextBlockFormat f;
    f.setAlignment(valori[v] | Qt::AlignAbsolute);
    Cursore().mergeBlockFormat(f);
}

int ControlloTesto::Interlinea() const
{
    const QTextBlockFormat f = Cursore().blockFormat();
    return f.lineHeightType() == QTextBlockFormat::ProportionalHeight ? int(std::lround(f.lineHeight())) : 100;
}

void ControlloTesto::SetInterlinea(int percento)
{
    if (percento < 10 || percento > 1000)
        Errore(ErroreArgomento, "Interlinea non valida");
    QTextBlockFormat f;
    f.setLineHeight(percento, QTextBlockFormat::ProportionalHeight);
    Cursore().mergeBlockFormat(f);
}

void ControlloTesto::SetInterlineaAllineamento(int percento, int allineamento)
{
    static const Qt::Alignment valori[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify};
    const bool interlinea = percento >= 10 && percento <= 1000;
    const bool allineato = allineamento >= 0 && allineamento <= 3;
    QTextBlockFormat f;
    if (interlinea)
        f.setLineHeight(percento, QTextBlockFormat::ProportionalHeight);
    if (allineato)
        f.setAlignment(valori[allineamento] | Qt::AlignAbsolute);
    if (interlinea || allineato)
        Cursore().mergeBlockFormat(f);
    if (!interlinea)
        Errore(ErroreArgomento, "Interlinea non valida");
    if (!allineato)
        Errore(ErroreArgomento, "Allineamento non valido");
}

int ControlloTesto::SpazioPrima() const { return int(std::lround(Twips(Cursore().blockFormat().topMargin()))); }
int ControlloTesto::SpazioDopo() const { return int(std::lround(Twips(Cursore().blockFormat().bottomMargin()))); }

void ControlloTesto::SetSpazioPrima(int twips)
{
    QTextBlockFormat f;
    f.setTopMargin(Unita(Limita(twips, 0, 31680)));
    Cursore().mergeBlockFormat(f);
}

void ControlloTesto::SetSpazioDopo(int twips)
{
    QTextBlockFormat f;
    f.setBottomMargin(Unita(Limita(twips, 0, 31680)));
    Cursore().mergeBlockFormat(f);
}

void ControlloTesto::SetNumeroTabulazione(int n)
{
    if (n < 1 || n > 64)
        Errore(ErroreArgomento, "Numero di tabulazione non valido");
    tabulazione_ = n;
}

int ControlloTesto::PosizioneTabulazione() const
{
    const QList<QTextOption::Tab> t = Cursore().blockFormat().tabPositions();
    return tabulazione_ <= t.size() ? int(std::lround(Twips(t.at(tabulazione_ - 1).position))) : 0;
}

int ControlloTesto::TipoTabulazione() const
{
    const QList<QTextOption::Tab> t = Cursore().blockFormat().tabPositions();
    return tabulazione_ <= t.size() ? NumeroTipoTab(t.at(tabulazione_ - 1).type) : 0;
}

namespace {
void CambiaTab(QTextCursor &c, int n, const std::function<void(QTextOption::Tab &)> &f)
{
    QList<QTextOption::Tab> t = c.blockFormat().tabPositions();
    while (t.size() < n)
        t.append(QTextOption::Tab(t.isEmpty() ? 0 : t.last().position, QTextOption::LeftTab));
    f(t[n - 1]);
    QTextBlockFormat b;
    b.setTabPositions(t);
    c.mergeBlockFormat(b);
}
} // namespace

void ControlloTesto::SetPosizioneTabulazione(int twips)
{
    CambiaTab(Cursore(), tabulazione_, [&](QTextOption::Tab &t) { t.position = Unita(Limita(twips, 0, 31680)); });
}

void ControlloTesto::SetTipoTabulazione(int tipo)
{
    if (tipo < 0 || tipo > 3)
        Errore(ErroreArgomento, "Tipo di tabulazione non valido");
    CambiaTab(Cursore(), tabulazione_, [&](QTextOption::Tab &t) {
        t.type = TipoTab(tipo);
        t.delimiter = tipo == 3 ? QLatin1Char(',') : QChar();
    });
}

// ---- Fields ----

namespace {
// The field's characters in a part, as a selecting cursor; null when the field is not there.
QTextCursor CursoreCampo(QTextDocument &doc, int id)
{
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().intProperty(PropCampoId) == id) {
                QTextCursor c(&doc);
                c.setPosition(f.position());
                c.setPosition(f.position() + f.length(), QTextCursor::KeepAnchor);
                return c;
            }
        }
    }
    return {};
}
} // namespace

void ControlloTesto::FieldInsert(const QString &testo)
{
    TogliRiserva();
    QTextCursor &c = Cursore();
    VerificaOmbra(c);
    QTextCharFormat f = FormatoTesto(c.charFormat());
    const int id = prossimoCampo_++;
    f.setProperty(PropCampoId, id);
    f.setProperty(PropCampoTipo, int(CampoTesto));
    if (c.hasSelection())
        c.removeSelectedText();
    const QTextCharFormat prima = FormatoTesto(c.charFormat());
    // An empty field still stands in the text as one character.
    c.insertText(testo.isEmpty() ? QString(QChar(0x200B)) : testo, f);
    c.setCharFormat(prima);
    ultimoCampo_ = id;
}

int ControlloTesto::FieldType(int id) const
{
    for (const auto &p : parti) {
        QTextCursor c = CursoreCampo(p->doc, id);
        if (!c.isNull())
            return c.charFormat().intProperty(PropCampoTipo);
    }
    Errore(ErroreArgomento, "Campo inesistente");
}

void ControlloTesto::SetFieldType(int id, int tipo)
{
    if (tipo != CampoTesto && tipo != CampoNumeroPagina)
        Errore(ErroreArgomento, "Tipo di campo non valido");
    for (int i = 0; i < 3; ++i) {
        QTextCursor c = CursoreCampo(parti[i]->doc, id);
        if (c.isNull())
            continue;
        if (tipo == CampoNumeroPagina) {
            bool altro = false;
            for (QTextBlock b = parti[i]->doc.begin(); b.isValid() && !altro; b = b.next())
                for (auto it = b.begin(); !it.atEnd(); ++it) {
                    const QTextCharFormat f = it.fragment().charFormat();
                    if (f.intProperty(PropCampoTipo) == CampoNumeroPagina && f.intProperty(PropCampoId) != id)
                        altro = true;
                }
            if (i == 0 || altro) {
                // The field goes again, as it could not be one.
                c.removeSelectedText();
                throw ErroreControllo(ErroreNumeroPaginaFuoriPosto,
                                      QStringLiteral("Il numero di pagina va nell'intestazione o nel piè di pagina, uno per parte"));
            }
        }
        QTextCharFormat f = c.charFormat();
        f.setProperty(PropCampoTipo, tipo);
        if (tipo == CampoNumeroPagina)
            c.insertText(QStringLiteral("1"), f); // what the page shows is set when it is drawn
        else
            c.setCharFormat(f);
        return;
    }
    Errore(ErroreArgomento, "Campo inesistente");
}

// ---- Tables ----

QTextTable *ControlloTesto::TrovaTabella(int id) const
{
    const auto it = tabelle_.find(id);
    if (it == tabelle_.end() || !it->second.tabella)
        return nullptr;
    QTextTable *t = it->second.tabella;
    // A table whose characters left the document has no first position any more.
    return t->firstPosition() > 0 ? t : nullptr;
}

// The table holding `posizione` of `doc`. Our tables are looked up by their positions: asking Qt for
// the frame at a position rescans the whole document after every row inserted.
QTextTable *ControlloTesto::TabellaA(const QTextDocument *doc, int posizione) const
{
    auto contiene = [&](QTextTable *t) {
        return t && t->document() == doc && t->firstPosition() > 0 && posizione >= t->firstPosition() &&
               posizione <= t->lastPosition();
    };
    if (contiene(ultimaTabella_))
        return ultimaTabella_;
    const QPointer<QTextTable> ultima = UltimaNelDocumento(this, doc);
    if (contiene(ultima)) {
        ultimaTabella_ = ultima;
        return ultimaTabella_;
    }
    const bool dopoTutte = ultima && ultima->firstPosition() > 0 && posizione > ultima->lastPosition();
    if (!dopoTutte)
        for (const auto &[id, tab] : tabelle_)
            if (contiene(tab.tabella)) {
                ultimaTabella_ = tab.tabella;
                return ultimaTabella_;
            }
    // A table made outside the control (in the window).
    QTextCursor c(const_cast<QTextDocument *>(doc));
    c.setPosition(std::clamp(posizione, 0, doc->characterCount() - 1));
    return c.currentTable();
}

bool ControlloTesto::EsisteTabella(int id) const { return TrovaTabella(id) != nullptr; }

namespace {
QTextTable *Richiedi(QTextTable *t)
{
    if (!t)
        Errore(ErroreTabella, "Tabella inesistente");
    return t;
}
} // namespace

int ControlloTesto::NumeroRigheTabella(int id) const { return RigheTabella(Richiedi(TrovaTabella(id))); }

void ControlloTesto::PrevediRighe(int id, int righe)
{
    // Only a hint: a table that is not there has nothing to prepare.
    QTextTable *t = TrovaTabella(id);
    tabellaPrevista_ = t;
    righePreviste_ = t ? RigheTabella(t) + std::max(righe, 0) : 0;
}

int ControlloTesto::RigheTabella(const QTextTable *t) const
{
    return t->rows() - (t == tabellaRiserva_ ? riserva_ : 0);
}

bool ControlloTesto::NelleRigheScritte(const QTextCursor &c) const
{
    QTextTable *t = tabellaRiserva_;
    if (!t || riserva_ <= 0 || c.document() != t->document())
        return false;
    const int righe = RigheTabella(t);
    const QTextTableCell a = t->cellAt(c.selectionStart()), b = t->cellAt(c.selectionEnd());
    return a.isValid() && b.isValid() && a.row() + a.rowSpan() <= righe && b.row() + b.rowSpan() <= righe;
}

void ControlloTesto::TogliRiserva() const
{
    if (tabellaRiserva_ && riserva_ > 0 && tabellaRiserva_->rows() > riserva_) {
        tabellaRiserva_->removeRows(tabellaRiserva_->rows() - riserva_, riserva_);
        // What was kept for the rows removed goes with them.
        if (InOmbra(tabellaRiserva_))
            RigheOmbra(tabellaRiserva_);
    }
    tabellaRiserva_ = nullptr;
    riserva_ = 0;
}
int ControlloTesto::NumeroColonneTabella(int id) const { return Richiedi(TrovaTabella(id))->columns(); }

QTextTableCell ControlloTesto::CellaValida(int id, int riga, int colonna) const
{
    QTextTable *t = Richiedi(TrovaTabella(id));
    if (riga < 1 || riga > RigheTabella(t) || colonna < 1 || colonna > t->columns())
        Errore(ErroreTabella, "Cella inesistente");
    return t->cellAt(riga - 1, colonna - 1);
}

int ControlloTesto::IdTabella(const QTextTable *t) const
{
    for (const auto &[id, tab] : tabelle_)
        if (tab.tabella == t)
            return id;
    return 0;
}

std::map<int, QTextTable *> ControlloTesto::TabelleDi(const QTextDocument *doc) const
{
    std::map<int, QTextTable *> r;
    for (const auto &[id, tab] : tabelle_)
        if (QTextTable *t = TrovaTabella(id); t && t->document() == doc)
            r.emplace(id, t);
    return r;
}

int ControlloTesto::RegistraTabella(QTextTable *t, Parte parte)
{
    int id = 1;
    if (!tabelle_.empty())
        id = std::max(tabelle_.rbegin()->first + 1, 1);
    tabelle_[id] = {t, parte};
    SegnaUltimaTabella(this, t);
    return id;
}

void ControlloTesto::AggiornaLarghezze(QTextTable *t) const
{
    QTextTableFormat f = t->format();
    const QVariantList twips = f.property(PropLarghezzeTwips).toList();
    QList<QTextLength> l;
    for (int c = 0; c < t->columns(); ++c)
        l.append(QTextLength(QTextLength::FixedLength, Unita(c < twips.size() ? twips.at(c).toInt() : 0)));
    f.setColumnWidthConstraints(l);
    t->setFormat(f);
}

bool ControlloTesto::InOmbra(const QTextTable *t) const { return t && ombra_->tabella == t; }

void ControlloTesto::RigheOmbra(QTextTable *t) const
{
    // Rows are added or removed at the end only while the store is kept.
    ombra_->celle.resize(std::size_t(t->rows()) * std::size_t(ombra_->colonne), -1);
}

QTextCharFormat ControlloTesto::FormatoVirtuale(QTextTable *t, int riga, int colonna) const
{
    if (InOmbra(t)) {
        const int i = ombra_->Voce(riga, colonna);
        if (i >= 0)
            return ombra_->formati[std::size_t(i)];
    }
    return t->cellAt(riga, colonna).format();
}

int ControlloTesto::ChiaveVirtuale(QTextTable *t, int riga, int colonna) const
{
    if (InOmbra(t)) {
        const int i = ombra_->Voce(riga, colonna);
        if (i >= 0)
            return i;
    }
    return -2 - t->cellAt(riga, colonna).tableCellFormatIndex();
}

void ControlloTesto::DaiFormato(QTextTable *t, int riga, int colonna, const QTextTableCellFormat &formato, int &indice) const
{
    if (!InOmbra(t)) {
        t->cellAt(riga, colonna).setFormat(formato);
        return;
    }
    if (indice < 0) {
        // What QTextTableCell::setFormat stores: the spans and the object of the cell kept.
        const QTextCharFormat vecchio = FormatoVirtuale(t, riga, colonna);
        QTextCharFormat f = formato;
        f.clearProperty(QTextFormat::ObjectIndex);
        f.setObjectType(QTextFormat::TableCellObject);
        f.setTableCellRowSpan(vecchio.tableCellRowSpan());
        f.setTableCellColumnSpan(vecchio.tableCellColumnSpan());
        if (vecchio.objectIndex() != -1)
            f.setObjectIndex(vecchio.objectIndex());
        indice = Conserva(t, riga, colonna, f);
        return;
    }
    ombra_->Posto(riga, colonna) = indice;
}

int ControlloTesto::Conserva(QTextTable *, int riga, int colonna, const QTextCharFormat &memorizzato) const
{
    // A table's cells have few formats: an equal one already kept is taken again, so what is worked
    // out for a number holds for every cell of that format.
    auto &formati = ombra_->formati;
    const auto uguale = formati.size() <= 256 ? std::find(formati.begin(), formati.end(), memorizzato) : formati.end();
    int indice = int(uguale - formati.begin());
    if (uguale == formati.end()) {
        formati.push_back(memorizzato);
        ombra_->indiciQt.push_back(-1);
        indice = int(formati.size()) - 1;
    }
    ombra_->Posto(riga, colonna) = indice;
    return indice;
}

void ControlloTesto::FissaCella(QTextTable *t, int riga, int colonna) const
{
    if (!InOmbra(t))
        return;
    if (ombra_->Voce(riga, colonna) < 0)
        return;
    int &i = ombra_->Posto(riga, colonna);
    QTextTableCell cella = t->cellAt(riga, colonna);
    int &qt = ombra_->indiciQt[std::size_t(i)];
    const int attuale = cella.tableCellFormatIndex();
    // Equal stored forms have one number in Qt's collection: once one cell took it, the others
    // compare numbers.
    if (qt < 0 ? cella.format() != ombra_->formati[std::size_t(i)] : attuale != qt) {
        cella.setFormat(ombra_->formati[std::size_t(i)]);
        qt = cella.tableCellFormatIndex();
    } else if (qt < 0) {
        qt = attuale;
    }
    i = -1;
}

void ControlloTesto::FissaOmbra() const
{
    QTextTable *t = ombra_->tabella;
    if (t && t->firstPosition() > 0) {
        const int righe = t->rows(), colonne = ombra_->colonne;
        for (int r = 0; r < righe; ++r)
            for (int k = 0; k < colonne; ++k)
                FissaCella(t, r, k);
    }
    ombra_->Svuota();
}

void ControlloTesto::VerificaOmbra(const QTextCursor &c) const
{
    QTextTable *t = ombra_->tabella;
    if (!t || c.document() != t->document())
        return;
    const int a = c.selectionStart(), b = c.selectionEnd();
    if (b < t->firstPosition() || a > t->lastPosition())
        return;
    const QTextTableCell cella = t->cellAt(a);
    if (!cella.isValid()) {
        FissaOmbra();
        return;
    }
    const int inizio = cella.firstPosition();
    // At a cell's start Qt reads, and at an empty paragraph there changes, the format of the cell's
    // mark; inside one cell only its letters are reached.
    if (a == inizio)
        FissaCella(t, cella.row(), cella.column());
    if (b > a && (a < inizio || b > cella.lastPosition()))
        FissaOmbra();
}

void ControlloTesto::TableInsert(int righe, int colonne, int posizione, int id)
{
    if (righe < 1 || righe > 32767 || colonne < 1 || colonne > 255)
        Errore(ErroreArgomento, "Numero di righe o di colonne non valido");
    TogliRiserva();
    QTextCursor &c = Cursore();
    if (posizione >= 0)
        c.setPosition(Limita(posizione, 0, Lunghezza()));
    else
        c.clearSelection();
    if (TabellaA(c.document(), c.position()))
        Errore(ErroreTabella, "Una tabella non può stare in un'altra");
    QTextTableFormat f;
    f.setBorder(0);
    f.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    f.setCellSpacing(0);
    f.setCellPadding(0);
    f.setMargin(0);
    f.setBorderCollapse(true);
    f.setAlignment(Qt::AlignLeft);
    QVariantList larghezze;
    const int w = std::max(LarghezzaStampabile(), 0);
    for (int i = 0; i < colonne; ++i)
        larghezze.append(w / colonne);
    f.setProperty(PropLarghezzeTwips, larghezze);
    FissaOmbra();
    const QTextCharFormat carattere = c.charFormat();
    QTextTable *t = c.insertTable(righe, colonne, f);
    AggiornaLarghezze(t);
    if (modificaUnica_ && c.document() == &parti[0]->doc) {
        ombra_->tabella = t;
        ombra_->colonne = colonne;
        RigheOmbra(t);
    }
    // The cells take the caret's character format: text written into them has the size in force. The
    // new cells share one format, so the copy is worked out once.
    struct Fatto {
        std::optional<QTextTableCellFormat> f;
        int indice = -1;
    };
    std::map<int, Fatto> fatti;
    for (int r = 0; r < righe; ++r)
        for (int k = 0; k < colonne; ++k) {
            auto [it, nuovo] = fatti.try_emplace(ChiaveVirtuale(t, r, k));
            if (nuovo) {
                const QTextFormat prima = FormatoVirtuale(t, r, k);
                QTextTableCellFormat f = prima.toTableCellFormat();
                CopiaProprietaCarattere(f, carattere);
                if (f != prima)
                    it->second.f = f;
            }
            if (it->second.f)
                DaiFormato(t, r, k, *it->second.f, it->second.indice);
        }
    tabelle_[id] = {t, destinazione_};
    SegnaUltimaTabella(this, t);
    c.setPosition(t->lastPosition() + 1);
    // The size in force before the table stays in force after it.
    FormatoCaret(c, carattere);
}

void ControlloTesto::CopiaProprietaCarattere(QTextTableCellFormat &f, const QTextCharFormat &da)
{
    if (da.hasProperty(QTextFormat::FontFamilies))
        f.setFontFamilies(da.fontFamilies().toStringList());
    if (da.hasProperty(QTextFormat::FontPointSize))
        f.setFontPointSize(da.fontPointSize());
    f.setFontWeight(da.fontWeight());
    f.setFontItalic(da.fontItalic());
}

void ControlloTesto::CopiaCarattere(QTextTableCell cella, const QTextCharFormat &da)
{
    const QTextFormat prima = cella.format();
    QTextTableCellFormat f = prima.toTableCellFormat();
    CopiaProprietaCarattere(f, da);
    // Giving a cell its format is a change of the document: none when nothing differs.
    if (f != prima)
        cella.setFormat(f);
}

QString ControlloTesto::TestoCella(int id, int riga, int colonna) const
{
    const QTextTableCell cella = CellaValida(id, riga, colonna);
    QTextCursor c = cella.firstCursorPosition();
    c.setPosition(cella.lastPosition(), QTextCursor::KeepAnchor);
    QString t = c.selectedText();
    t.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return t;
}

namespace {
// The last position of the cell at `riga`, `colonna` (from 0): the one before the next cell's mark.
// Qt finds it with a search of the table's cells; a cell of one row and one column has the next one
// beside it or at the start of the row below, read from the grid.
int FineCella(const QTextTable *t, const QTextTableCell &cella, int riga, int colonna, int inizio)
{
    // One row and one column when no neighbour in the grid is the same cell (the spans in the
    // cell's format would cost a copy of it each).
    const int righe = t->rows(), colonne = t->columns();
    const auto altra = [&](int r, int k) { return r < 0 || k < 0 || r >= righe || k >= colonne || t->cellAt(r, k) != cella; };
    if (altra(riga - 1, colonna) && altra(riga + 1, colonna) && altra(riga, colonna - 1) && altra(riga, colonna + 1)) {
        int dopo;
        if (colonna + 1 < colonne)
            dopo = t->cellAt(riga, colonna + 1).firstPosition();
        else if (riga + 1 < righe)
            dopo = t->cellAt(riga + 1, 0).firstPosition();
        else
            return t->lastPosition();
        // A cell held by a span from above starts before this one: Qt's search then.
        if (dopo > inizio)
            return dopo - 1;
    }
    return cella.lastPosition();
}

// Empties the cell at `riga`, `colonna` (from 0) and gives the format its new text is written with,
// `c` at the cell's start. `segno`, when not null, is the format of the cell's mark as Qt would hold
// it by now.
QTextCharFormat SvuotaCella(const QTextTable *t, const QTextTableCell &cella, int riga, int colonna, QTextCursor &c,
                            const QTextCharFormat *segno, bool *dalSegno = nullptr)
{
    // Each end of a cell is a search of the document: taken once.
    const int inizio = cella.firstPosition(), fine = FineCella(t, cella, riga, colonna, inizio);
    if (dalSegno)
        *dalSegno = fine == inizio && segno;
    c = cella.firstCursorPosition();
    // The new text keeps the format of the cell's first character.
    QTextCursor primo = c;
    if (fine > inizio)
        primo.setPosition(inizio + 1);
    QTextCharFormat cf;
    if (fine == inizio && segno) {
        cf = *segno;
        cf.clearProperty(QTextFormat::ObjectIndex);
    } else {
        cf = primo.charFormat();
    }
    // An empty cell gives its own format, shade included: the shade belongs to the cell, not to
    // its letters (a word processor would paint them apart and keep it after a recolour).
    if (fine == inizio)
        cf.clearProperty(QTextFormat::BackgroundBrush);
    if (fine > inizio) {
        c.setPosition(fine, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
    return cf;
}
} // namespace

void ControlloTesto::SetTestoCella(int id, int riga, int colonna, const QString &testo)
{
    QTextCursor c;
    const QTextTableCell cella = CellaValida(id, riga, colonna);
    QTextTable *t = TrovaTabella(id);
    const QTextCharFormat segno = InOmbra(t) ? FormatoVirtuale(t, riga - 1, colonna - 1) : QTextCharFormat();
    const QTextCharFormat cf = SvuotaCella(t, cella, riga - 1, colonna - 1, c, InOmbra(t) ? &segno : nullptr);
    c.setCharFormat(cf);
    InserisciSuCursore(c, testo);
    Avanzamento();
}

void ControlloTesto::SetTestoCellaFormattata(int id, int riga, int colonna, const QString &testo, const FormatoCella &formato)
{
    static const Qt::Alignment allineamenti[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify};
    if (formato.punti != 0 && !(formato.punti >= 1 && formato.punti <= 1638))
        Errore(ErroreArgomento, "Dimensione del carattere non valida");
    if (formato.interlinea < 10 || formato.interlinea > 1000)
        Errore(ErroreArgomento, "Interlinea non valida");
    if (formato.allineamento < 0 || formato.allineamento > 3)
        Errore(ErroreArgomento, "Allineamento non valido");
    // The changes the setters make, in the order they make them. A document's cells have a few
    // formats, each made once.
    thread_local std::map<std::tuple<double, int, bool>, QTextCharFormat> formatiLettere;
    thread_local std::map<std::pair<int, int>, QTextBlockFormat> formatiParagrafo;
    if (formatiLettere.size() > 64)
        formatiLettere.clear();
    if (formatiParagrafo.size() > 64)
        formatiParagrafo.clear();
    auto [l, nuoveLettere] = formatiLettere.try_emplace({formato.punti, formato.colore, formato.grassetto});
    if (nuoveLettere) {
        if (formato.punti != 0)
            l->second.setFontPointSize(formato.punti);
        l->second.setForeground(ColoreDa(formato.colore));
        l->second.setFontWeight(formato.grassetto ? QFont::Bold : QFont::Normal);
    }
    const QTextCharFormat &lettere = l->second;
    auto [p, nuovoParagrafo] = formatiParagrafo.try_emplace({formato.interlinea, formato.allineamento});
    if (nuovoParagrafo) {
        p->second.setLineHeight(formato.interlinea, QTextBlockFormat::ProportionalHeight);
        p->second.setAlignment(allineamenti[formato.allineamento] | Qt::AlignAbsolute);
    }
    const QTextBlockFormat &paragrafo = p->second;

    // SetTestoCella, with the letters' format merged into the one the text is written with.
    QTextCursor c;
    const QTextTableCell cella = CellaValida(id, riga, colonna);
    QTextTable *t = TrovaTabella(id);
    const QTextCharFormat segno = InOmbra(t) ? FormatoVirtuale(t, riga - 1, colonna - 1) : QTextCharFormat();
    bool dalSegno = false;
    QTextCharFormat cf = SvuotaCella(t, cella, riga - 1, colonna - 1, c, InOmbra(t) ? &segno : nullptr, &dalSegno);
    const int inizio = c.position();
    // What InserisciSuCursore would write with, the letters' format merged in, given to it directly.
    // From a kept format of the cell's mark it is worked out once for each letters' format: Qt then
    // gets the same format again, its hash already known.
    const int voce = dalSegno ? ombra_->Voce(riga - 1, colonna - 1) : -1;
    if (voce >= 0) {
        auto [scritto, nuovo] = ombra_->testi.try_emplace({voce, formato.punti, formato.colore, formato.grassetto});
        if (nuovo) {
            cf.merge(lettere);
            scritto->second = FormatoTesto(cf);
        }
        InserisciConFormato(c, testo, scritto->second, false);
    } else {
        cf.merge(lettere);
        InserisciConFormato(c, testo, FormatoTesto(cf), false);
    }
    const int dopo = c.position();
    Avanzamento();

    // The cell's text selected; an empty one takes the letters' format at the caret, as the setters
    // give it there.
    QTextCursor &s = Cursore();
    s.setPosition(inizio);
    if (dopo > inizio) {
        s.setPosition(dopo, QTextCursor::KeepAnchor);
    } else if (InOmbra(t)) {
        // What FormatoCaret does at the empty cell: the caret takes the mark's format with the
        // letters' merged in, and the empty paragraph's mark (the cell's) takes the letters' too.
        const QTextCharFormat prima = FormatoVirtuale(t, riga - 1, colonna - 1);
        QTextCharFormat caret = prima;
        caret.clearProperty(QTextFormat::ObjectIndex);
        caret.merge(lettere);
        s.setCharFormat(caret);
        QTextCharFormat aggiunta = lettere;
        aggiunta.clearProperty(QTextFormat::ObjectIndex);
        QTextCharFormat dopo = prima;
        dopo.merge(aggiunta);
        Conserva(t, riga - 1, colonna - 1, dopo);
    } else {
        FormatoCaret(s, lettere);
    }
    // The paragraph's format merged in: a cell's paragraph has one of a few formats, so what each
    // merge gives is kept and given whole, and Qt finds it in its collection without working it out.
    const QTextBlock blocco = s.block();
    if (blocco.position() > inizio) {
        s.mergeBlockFormat(paragrafo); // the text has more paragraphs
        return;
    }
    struct Unione {
        QTextBlockFormat prima, dopo;
    };
    thread_local std::map<std::tuple<int, int, int>, Unione> unioni;
    if (unioni.size() > 256)
        unioni.clear();
    auto [u, nuova] = unioni.try_emplace({blocco.blockFormatIndex(), formato.interlinea, formato.allineamento});
    const QTextBlockFormat prima = blocco.blockFormat();
    if (nuova || u->second.prima != prima) {
        // Another document may have its own format under that number: the format itself is compared.
        s.mergeBlockFormat(paragrafo);
        u->second = {prima, s.block().blockFormat()};
        return;
    }
    s.setBlockFormat(u->second.dopo);
}

int ControlloTesto::InizioCella(int id, int riga, int colonna) const
{
    return CellaValida(id, riga, colonna).firstPosition() + 1;
}

void ControlloTesto::SelezionaTestoCella(int id, int riga, int colonna)
{
    // The text of one cell has a character for each position: its length is the distance of the ends.
    const QTextTableCell cella = CellaValida(id, riga, colonna);
    const int inizio = cella.firstPosition();
    SetSelStart(inizio);
    SetSelLength(cella.lastPosition() - inizio);
}

void ControlloTesto::ApplicaCella(int id, int riga, int colonna, const std::function<void(QTextTable *, int, int)> &f)
{
    if (riga == 0)
        TogliRiserva(); // the whole table: its last rows are the rows written
    QTextTable *t = Richiedi(TrovaTabella(id));
    ApplicaAttributiSospesi(t);
    if (riga < 0 || riga > RigheTabella(t) || colonna < 0 || colonna > t->columns())
        Errore(ErroreTabella, "Cella inesistente");
    const int r0 = riga == 0 ? 0 : riga - 1, r1 = riga == 0 ? t->rows() : riga;
    const int c0 = colonna == 0 ? 0 : colonna - 1, c1 = colonna == 0 ? t->columns() : colonna;
    for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c)
            f(t, r, c);
}

void ControlloTesto::SetAttributoCella(int id, int riga, int colonna, int attributo, int valore)
{
    if (attributo < 1 || attributo > 32)
        Errore(ErroreArgomento, "Attributo di cella non valido");
    QTextTable *t = Richiedi(TrovaTabella(id));
    if (attributo == LarghezzaColonna) {
        if (colonna < 0 || colonna > t->columns())
            Errore(ErroreTabella, "Colonna inesistente");
        QTextTableFormat f = t->format();
        QVariantList l = f.property(PropLarghezzeTwips).toList();
        while (l.size() < t->columns())
            l.append(0);
        for (int c = (colonna == 0 ? 0 : colonna - 1); c < (colonna == 0 ? t->columns() : colonna); ++c)
            l[c] = Limita(valore, 0, 31680 * 4);
        f.setProperty(PropLarghezzeTwips, l);
        // The widths in twips and Qt's constraints from them in one change of the table's format.
        QList<QTextLength> vincoli;
        for (int c = 0; c < t->columns(); ++c)
            vincoli.append(QTextLength(QTextLength::FixedLength, Unita(c < l.size() ? l.at(c).toInt() : 0)));
        f.setColumnWidthConstraints(vincoli);
        t->setFormat(f);
        return;
    }
    const int v = attributo == Sfondo ? valore : Limita(valore, 0, 31680);
    if (colonna == 0 && modificaUnica_ && riga >= 0 && riga <= RigheTabella(t)) {
        // The row writers shade each row and the closers set several attributes of the whole
        // table one after the other: one pass over the cells gives them all.
        if (riga == 0)
            TogliRiserva();
        auto it = std::find_if(attributiSospesi_.begin(), attributiSospesi_.end(),
                               [&](const AttributiTabella &a) { return a.tabella == t; });
        if (it == attributiSospesi_.end())
            it = attributiSospesi_.insert(attributiSospesi_.end(), AttributiTabella{t, {}});
        it->valori.push_back({riga, attributo, v});
        return;
    }
    ApplicaCella(id, riga, colonna, [&](QTextTable *tab, int r, int c) {
        QTextTableCell cella = tab->cellAt(r, c);
        if (cella.row() != r || cella.column() != c)
            return; // the rest of a joined cell follows its first
        QTextTableCellFormat f = FormatoVirtuale(tab, r, c).toTableCellFormat();
        ImpostaAttributo(f, attributo, v);
        int indice = -1;
        DaiFormato(tab, r, c, f, indice);
    });
}

void ControlloTesto::ApplicaAttributiSospesi(const QTextTable *t, int soloRiga) const
{
    for (auto it = attributiSospesi_.begin(); it != attributiSospesi_.end();) {
        if (t && it->tabella != t) {
            ++it;
            continue;
        }
        QTextTable *tab = it->tabella;
        if (!tab || tab->firstPosition() <= 0) {
            it = attributiSospesi_.erase(it);
            continue;
        }
        std::vector<AttributoSospeso> voci;
        const bool tutta = std::any_of(it->valori.begin(), it->valori.end(), [](const AttributoSospeso &a) { return a.riga == 0; });
        if (soloRiga > 0 && !tutta) {
            // Only the row asked for: the others keep waiting.
            std::vector<AttributoSospeso> resto;
            for (const AttributoSospeso &a : it->valori)
                (a.riga == soloRiga ? voci : resto).push_back(a);
            it->valori = std::move(resto);
            ++it;
        } else {
            voci = std::move(it->valori);
            it = attributiSospesi_.erase(it);
        }
        if (voci.empty())
            continue;
        // A value set again later replaces the earlier one, unless the frame lines of all sides and
        // of one side were set in between; then each cell takes its table's and its row's values in
        // the order they were set.
        auto lati = [](int x, int y) {
            return (x == BordoTutti && y >= BordoSinistro && y <= BordoSotto) ||
                   (y == BordoTutti && x >= BordoSinistro && x <= BordoSotto);
        };
        std::vector<std::size_t> tutte;
        // By row, only the rows that have values: a long table's rows take their shades one at a time.
        std::map<int, std::vector<std::size_t>> righe;
        for (std::size_t i = 0; i < voci.size(); ++i) {
            bool sostituito = false;
            for (std::size_t j = i + 1; j < voci.size() && !sostituito; ++j) {
                if (voci[j].riga != voci[i].riga && voci[j].riga != 0)
                    continue;
                if (lati(voci[i].attributo, voci[j].attributo))
                    break;
                sostituito = voci[j].attributo == voci[i].attributo && voci[j].riga == voci[i].riga;
            }
            if (sostituito)
                continue;
            if (voci[i].riga == 0)
                tutte.push_back(i);
            else if (voci[i].riga <= tab->rows())
                righe[voci[i].riga - 1].push_back(i);
        }
        if (!tutte.empty()) {
            ombra_->chiusura.clear();
            for (const std::size_t i : tutte)
                ombra_->chiusura.emplace_back(voci[i].attributo, voci[i].valore);
        }
        // The cells of a table have few distinct formats (a shade per row, a few columns): each new
        // format is worked out once for each old one and each list of values.
        // Keyed by the cell's format number: equal numbers are equal formats.
        struct Fatto {
            std::optional<QTextTableCellFormat> nuovo; // none when the values change nothing
            bool unita;                                // a joined cell
            int indice = -1;
        };
        std::map<std::vector<std::pair<int, int>>, std::map<int, Fatto>> fatti;
        const int righeTabella = tab->rows(), colonne = tab->columns();
        // Every row when values wait for the whole table, else only the rows with values of their own.
        std::vector<int> daVedere;
        if (tutte.empty()) {
            for (const auto &voce : righe)
                daVedere.push_back(voce.first);
        } else {
            daVedere.resize(std::size_t(righeTabella));
            std::iota(daVedere.begin(), daVedere.end(), 0);
        }
        const std::vector<std::size_t> nessuna;
        for (const int r : daVedere) {
            const auto proprieRiga = righe.find(r);
            const std::vector<std::size_t> &proprie = proprieRiga == righe.end() ? nessuna : proprieRiga->second;
            std::vector<std::size_t> ordine;
            std::merge(tutte.begin(), tutte.end(), proprie.begin(), proprie.end(), std::back_inserter(ordine));
            std::vector<std::pair<int, int>> valori;
            valori.reserve(ordine.size());
            for (const std::size_t i : ordine)
                valori.emplace_back(voci[i].attributo, voci[i].valore);
            auto &noti = fatti[valori];
            for (int c = 0; c < colonne; ++c) {
                QTextTableCell cella = tab->cellAt(r, c);
                auto [it, nuovo] = noti.try_emplace(ChiaveVirtuale(tab, r, c));
                if (nuovo) {
                    const QTextFormat prima = FormatoVirtuale(tab, r, c);
                    const QTextTableCellFormat vecchio = prima.toTableCellFormat();
                    QTextTableCellFormat f = vecchio;
                    for (const auto &[attributo, valore] : valori)
                        ImpostaAttributo(f, attributo, valore);
                    if (f != prima)
                        it->second.nuovo = f;
                    it->second.unita = vecchio.tableCellRowSpan() > 1 || vecchio.tableCellColumnSpan() > 1;
                }
                // A cell of one row and one column is the cell at (r, c); a joined one is checked.
                if (it->second.unita && (cella.row() != r || cella.column() != c))
                    continue; // the rest of a joined cell follows its first
                if (it->second.nuovo)
                    DaiFormato(tab, r, c, *it->second.nuovo, it->second.indice);
            }
        }
    }
}

int ControlloTesto::AttributoCella(int id, int riga, int colonna, int attributo) const
{
    ApplicaAttributiSospesi(TrovaTabella(id));
    const QTextTableCell cella = CellaValida(id, riga, colonna);
    if (attributo == LarghezzaColonna) {
        const QVariantList l = TrovaTabella(id)->format().property(PropLarghezzeTwips).toList();
        return colonna - 1 < l.size() ? l.at(colonna - 1).toInt() : 0;
    }
    return LeggiAttributo(FormatoVirtuale(TrovaTabella(id), cella.row(), cella.column()).toTableCellFormat(), attributo);
}

namespace controllo_interno {

void ImpostaAttributo(QTextTableCellFormat &f, int attributo, int v)
{
    // The shade is read from the background and the four sides' lines from each side's value.
    if (attributo != ControlloTesto::BordoTutti && attributo != ControlloTesto::Sfondo)
        f.setProperty(PropAttributo + attributo, v);
    // A line of no width is drawn in no style or colour: it keeps its width alone, as each property
    // more is hashed and compared again at every change of a cell's format and of its letters'.
    const auto bordo = [&](auto setLarghezza, auto setStile, auto setPennello, QTextFormat::Property stile,
                           QTextFormat::Property pennello) {
        (f.*setLarghezza)(ControlloTesto::Unita(v));
        if (v > 0) {
            (f.*setStile)(QTextFrameFormat::BorderStyle_Solid);
            (f.*setPennello)(QBrush(Qt::black));
        } else {
            f.clearProperty(stile);
            f.clearProperty(pennello);
        }
    };
    switch (attributo) {
    case ControlloTesto::BordoTutti:
        for (int a = ControlloTesto::BordoSinistro; a <= ControlloTesto::BordoSotto; ++a)
            ImpostaAttributo(f, a, v);
        break;
    case ControlloTesto::Sfondo:
        if (v < 0)
            f.clearBackground();
        else
            f.setBackground(ColoreDa(v));
        break;
    case ControlloTesto::BordoSinistro:
        bordo(&QTextTableCellFormat::setLeftBorder, &QTextTableCellFormat::setLeftBorderStyle,
              &QTextTableCellFormat::setLeftBorderBrush, QTextFormat::TableCellLeftBorderStyle,
              QTextFormat::TableCellLeftBorderBrush);
        break;
    case ControlloTesto::BordoSopra:
        bordo(&QTextTableCellFormat::setTopBorder, &QTextTableCellFormat::setTopBorderStyle,
              &QTextTableCellFormat::setTopBorderBrush, QTextFormat::TableCellTopBorderStyle,
              QTextFormat::TableCellTopBorderBrush);
        break;
    case ControlloTesto::BordoDestro:
        bordo(&QTextTableCellFormat::setRightBorder, &QTextTableCellFormat::setRightBorderStyle,
              &QTextTableCellFormat::setRightBorderBrush, QTextFormat::TableCellRightBorderStyle,
              QTextFormat::TableCellRightBorderBrush);
        break;
    case ControlloTesto::BordoSotto:
        bordo(&QTextTableCellFormat::setBottomBorder, &QTextTableCellFormat::setBottomBorderStyle,
              &QTextTableCellFormat::setBottomBorderBrush, QTextFormat::TableCellBottomBorderStyle,
              QTextFormat::TableCellBottomBorderBrush);
        break;
    case ControlloTesto::DistanzaSinistra: f.setLeftPadding(ControlloTesto::Unita(v)); break;
    case ControlloTesto::DistanzaSopra: f.setTopPadding(ControlloTesto::Unita(v)); break;
    case ControlloTesto::DistanzaDestra: f.setRightPadding(ControlloTesto::Unita(v)); break;
    case ControlloTesto::DistanzaSotto: f.setBottomPadding(ControlloTesto::Unita(v)); break;
    default: break; // kept with the cell only
    }
}

int LeggiAttributo(const QTextTableCellFormat &f, int attributo)
{
    if (attributo == ControlloTesto::Sfondo) {
        if (f.background().style() == Qt::NoBrush)
            return -1;
        return ColoreNumero(f.background().color());
    }
    if (attributo == ControlloTesto::BordoTutti) {
        const int s = f.intProperty(PropAttributo + ControlloTesto::BordoSinistro);
        for (int a = ControlloTesto::BordoSopra; a <= ControlloTesto::BordoSotto; ++a)
            if (f.intProperty(PropAttributo + a) != s)
                return -1;
        return s;
    }
    return f.intProperty(PropAttributo + attributo);
}

} // namespace controllo_interno

void ControlloTesto::UnisciCelle(int id, int riga, int colonna, int righe, int colonne)
{
    TogliRiserva();
    ApplicaAttributiSospesi();
    FissaOmbra();
    QTextTable *t = Richiedi(TrovaTabella(id));
    if (riga < 1 || colonna < 1 || righe < 1 || colonne < 1 || riga + righe - 1 > t->rows() ||
        colonna + colonne - 1 > t->columns())
        Errore(ErroreTabella, "Celle inesistenti");
    t->mergeCells(riga - 1, colonna - 1, righe, colonne);
}

int ControlloTesto::TabellaAlCursore() const
{
    QTextTable *t = TabellaA(Cursore().document(), Cursore().position());
    return t ? IdTabella(t) : 0;
}

void ControlloTesto::AggiungiRigheComeSaranno(QTextTable *t, int riga, int nuove) const
{
    // Qt makes the cells of rows appended with the format of the table's end mark, and each cell
    // whose format differs at the close costs a change. The stock rows are what the rows above are
    // becoming: the end mark is given, while they are made, the format the row two above (its shade
    // given, rows alternating) will have once the attributes of the last table's close are given;
    // a wrong guess costs only the change the cell would have had anyway. What the rows are meant to
    // be is kept in the store, so no reader sees Qt's format until the close compares the two.
    if (!InOmbra(t) || ombra_->chiusura.empty() || riga < 2 || t->columns() < 3) {
        t->appendRows(nuove);
        return;
    }
    std::map<int, std::pair<int, int>> quante; // stored form -> cells, first column
    for (int k = 0; k < t->columns(); ++k) {
        auto &q = quante.try_emplace(ChiaveVirtuale(t, riga - 2, k), 0, k).first->second;
        ++q.first;
    }
    const auto piu = std::max_element(quante.begin(), quante.end(),
                                      [](const auto &a, const auto &b) { return a.second.first < b.second.first; });
    QTextTableCellFormat f = FormatoVirtuale(t, riga - 2, piu->second.second).toTableCellFormat();
    // The row's own attributes still waiting (a short table's shades wait for its close), then the close.
    for (const AttributiTabella &a : attributiSospesi_)
        if (a.tabella == t)
            for (const AttributoSospeso &v : a.valori)
                if (v.riga == riga - 1)
                    ImpostaAttributo(f, v.attributo, v.valore);
    for (const auto &[attributo, valore] : ombra_->chiusura)
        ImpostaAttributo(f, attributo, valore);
    // As QTextTableCell::setFormat would store it for a new cell.
    const int oggetto = f.objectIndex();
    f.clearProperty(QTextFormat::ObjectIndex);
    f.setObjectType(QTextFormat::TableCellObject);
    f.setTableCellRowSpan(1);
    f.setTableCellColumnSpan(1);
    if (oggetto != -1)
        f.setObjectIndex(oggetto);
    QTextCursor fine(t->document());
    fine.setPosition(t->lastPosition() + 1);
    const QTextCharFormat segno = fine.block().charFormat();
    fine.setBlockCharFormat(f);
    t->appendRows(nuove);
    fine.setPosition(t->lastPosition() + 1);
    fine.setBlockCharFormat(segno);
}

void ControlloTesto::InserisciRighe(int dove, int conteggio)
{
    if ((dove != 1 && dove != 2) || conteggio < 1 || conteggio > 32767)
        Errore(ErroreArgomento, "Inserimento di righe non valido");
    QTextCursor &c = Cursore();
    QTextTable *t = TabellaA(c.document(), c.position());
    if (!t)
        return;
    if (t != tabellaRiserva_)
        TogliRiserva(); // one table at a time keeps spare rows
    const QTextTableCell cella = t->cellAt(c.position());
    if (!cella.isValid())
        return;
    const int logiche = RigheTabella(t);
    if (cella.row() >= logiche) {
        // The caret among the spare rows: they go, and the caret is after the table.
        TogliRiserva();
        return;
    }
    const int riga = dove == 1 ? cella.row() : cella.row() + cella.rowSpan();
    const int modello = cella.row();
    // A short table costs little row by row; a long one takes its rows from the stock.
    if (modificaUnica_ && riga >= logiche && (riserva_ > 0 || logiche >= 64) && c.document() == &parti[0]->doc) {
        if (riserva_ < conteggio) {
            // Each insertion of rows makes Qt rescan the table, and each spare row left at the close is
            // removed by Qt one cell at a time, each removal searching the table's cells: about
            // sqrt(2 x rows) rows at a time costs least, between the two.
            int nuove = conteggio - riserva_ + std::clamp(logiche / 8, 16, 64);
            // Told how long the table gets, the stock holds all the rows still to come: one rescan,
            // and no spare row left for the close to remove.
            if (t == tabellaPrevista_ && righePreviste_ - logiche > conteggio)
                nuove = righePreviste_ - logiche - riserva_;
            AggiungiRigheComeSaranno(t, riga, nuove);
            if (InOmbra(t))
                RigheOmbra(t);
            tabellaRiserva_ = t;
            riserva_ += nuove;
        }
        riserva_ -= conteggio;
        // The rows copied from first take what waits for them.
        ApplicaAttributiSospesi(t, riga);
        if (modello + 1 != riga)
            ApplicaAttributiSospesi(t, modello + 1);
        // The rows taken look as rows appended now would: the cells of the row above.
        // One change a cell: the format of the cell above with the letters' format of the caret's row
        // copied in, as giving the first and then copying into it would leave it.
        const int colonne = t->columns();
        // Kept in the store, each pair of formats is worked out once.
        std::map<std::pair<int, int>, int> fatti;
        for (int r = riga; r < riga + conteggio; ++r)
            for (int k = 0; k < colonne; ++k) {
                int nessuno = -1;
                int &indice = InOmbra(t) ? fatti.try_emplace({ChiaveVirtuale(t, riga - 1, k), ChiaveVirtuale(t, modello, k)}, -1)
                                               .first->second
                                         : nessuno;
                QTextTableCellFormat f;
                if (indice < 0) {
                    f = FormatoVirtuale(t, riga - 1, k).toTableCellFormat();
                    f.setTableCellRowSpan(1);
                    f.setTableCellColumnSpan(1);
                    CopiaProprietaCarattere(f, FormatoVirtuale(t, modello, k));
                }
                DaiFormato(t, r, k, f, indice);
            }
        Avanzamento();
        return;
    }
    if (riga >= t->rows()) {
        // Rows added at the end move none, and the new cells copy only the letters' format of the
        // row above, which the waiting attributes leave alone: these wait for one pass at the end.
        // What waits for the whole table is for the rows it has now.
        const bool tutta = std::any_of(attributiSospesi_.begin(), attributiSospesi_.end(), [&](const AttributiTabella &a) {
            return a.tabella == t && std::any_of(a.valori.begin(), a.valori.end(), [](const AttributoSospeso &v) { return v.riga == 0; });
        });
        if (tutta)
            ApplicaAttributiSospesi(t);
        t->appendRows(conteggio);
        if (InOmbra(t))
            RigheOmbra(t);
    } else {
        ApplicaAttributiSospesi(t); // rows move: what waits for them is given first
        if (InOmbra(t))
            FissaOmbra(); // Qt copies the moved row's format
        t->insertRows(riga, conteggio);
    }
    // New cells take the character format of the caret's row. The new cells and the row's cells have
    // few formats: what each pair gives is worked out once.
    const int sorgente = dove == 1 ? modello + conteggio : modello;
    const int colonne = t->columns();
    struct Fatto {
        std::optional<QTextTableCellFormat> f;
        int indice = -1;
    };
    std::map<std::pair<int, int>, Fatto> fatti;
    for (int r = riga; r < riga + conteggio; ++r)
        for (int k = 0; k < colonne; ++k) {
            auto [it, nuovo] = fatti.try_emplace({ChiaveVirtuale(t, r, k), ChiaveVirtuale(t, sorgente, k)});
            if (nuovo) {
                const QTextFormat prima = FormatoVirtuale(t, r, k);
                QTextTableCellFormat f = prima.toTableCellFormat();
                CopiaProprietaCarattere(f, FormatoVirtuale(t, sorgente, k));
                if (f != prima)
                    it->second.f = f;
            }
            // Giving a cell its format is a change of the document: none when nothing differs.
            if (it->second.f)
                DaiFormato(t, r, k, *it->second.f, it->second.indice);
        }
}

void ControlloTesto::EliminaRighe()
{
    TogliRiserva();
    QTextCursor &c = Cursore();
    // The raw ends of the selection: Qt widens a selection across cells to the whole table.
    const int da = std::min(c.anchor(), c.position()), a = std::max(c.anchor(), c.position());
    QTextTable *t = TabellaA(c.document(), da);
    if (!t)
        t = TabellaA(c.document(), a);
    if (!t) {
        ApplicaAttributiSospesi();
        return;
    }
    const QTextTableCell primo = t->cellAt(da);
    const QTextTableCell ultimo = t->cellAt(std::max(da, a - (a > da ? 1 : 0)));
    const int r0 = primo.isValid() ? primo.row() : 0;
    const int r1 = ultimo.isValid() ? ultimo.row() + ultimo.rowSpan() - 1 : t->rows() - 1;
    const int tutte = t->rows();
    const int posizione = t->firstPosition();
    QPointer<QTextTable> tab(t);
    c.clearSelection();
    // Rows move: what waits for them is given first. The last rows of a table (a closer removing the
    // rows not written) move none, and what waits for them would go with them: the rest is given after.
    const bool ultime = r0 > 0 && r1 >= tutte - 1;
    if (!ultime)
        ApplicaAttributiSospesi();
    const bool ombra = InOmbra(t);
    const int colonneOmbra = ombra_->colonne;
    t->removeRows(r0, r1 - r0 + 1);
    if (ombra && tab && r1 - r0 + 1 < tutte) {
        // What was kept for the rows removed goes with them.
        auto &celle = ombra_->celle;
        const std::size_t da = std::min(celle.size(), std::size_t(r0) * std::size_t(colonneOmbra));
        const std::size_t a = std::min(celle.size(), std::size_t(r1 + 1) * std::size_t(colonneOmbra));
        celle.erase(celle.begin() + std::ptrdiff_t(da), celle.begin() + std::ptrdiff_t(a));
    } else if (ombra) {
        ombra_->Svuota();
    }
    if (ultime)
        ApplicaAttributiSospesi();
    if (r1 - r0 + 1 >= tutte || !tab) {
        tabelle_.erase(IdTabella(tab));
        c.setPosition(Limita(posizione - 1, 0, Lunghezza()));
        return;
    }
    if (r0 >= tab->rows())
        c.setPosition(tab->lastPosition() + 1);
    else
        c.setPosition(tab->cellAt(r0, 0).firstPosition());
}

// ---- Pictures ----

QString ControlloTesto::NomeImmagine(int numero) { return QStringLiteral("immagine:%1").arg(numero); }

QString ControlloTesto::NuovoNomeImmagine() { return NomeImmagine(prossimaImmagine_++); }

bool ControlloTesto::ObjectInsertAsChar(const QImage &immagine, int posizione, int scalaX, int scalaY)
{
    if (immagine.isNull() || immagine.width() < 1 || immagine.height() < 1)
        return false;
    if (scalaX < 1 || scalaX > 10000 || scalaY < 1 || scalaY > 10000)
        Errore(ErroreArgomento, "Scala dell'immagine non valida");
    QTextCursor &c = Cursore();
    if (posizione >= 0)
        c.setPosition(Limita(posizione, 0, Lunghezza()));
    if (tabellaRiserva_ && TabellaA(c.document(), c.position()) != tabellaRiserva_)
        TogliRiserva();
    VerificaOmbra(c);
    const QString nome = NuovoNomeImmagine();
    c.document()->addResource(QTextDocument::ImageResource, QUrl(nome), immagine);
    // The picture carries the run's character format, which the text after it goes on with.
    const QTextCharFormat prima = FormatoTesto(c.charFormat());
    QTextImageFormat f;
    f.merge(prima);
    f.setObjectType(QTextFormat::ImageObject);
    f.setName(nome);
    f.setWidth(immagine.width() * scalaX / 100.0);
    f.setHeight(immagine.height() * scalaY / 100.0);
    f.setProperty(PropScalaX, scalaX);
    f.setProperty(PropScalaY, scalaY);
    c.insertImage(f);
    // The text after the picture keeps the format in force before it.
    c.setCharFormat(prima);
    Avanzamento();
    return true;
}

QByteArray ControlloTesto::Png(const QImage &immagine) const
{
    auto it = png_.find(immagine.cacheKey());
    if (it == png_.end()) {
        QByteArray png;
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        immagine.save(&b, "PNG", 50);
        it = png_.insert(immagine.cacheKey(), png);
    }
    return *it;
}

QString ControlloTesto::ImageFilters()
{
    return QStringLiteral("Immagini (*.bmp *.png *.jpg *.jpeg *.gif)|*.bmp;*.png;*.jpg;*.jpeg;*.gif|"
                          "Bitmap (*.bmp)|*.bmp|PNG (*.png)|*.png|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg");
}

// ---- Undo ----

void ControlloTesto::AbilitaAnnulla(bool v)
{
    annulla_ = v;
    for (auto &p : parti)
        p->doc.setUndoRedoEnabled(v);
}
bool ControlloTesto::PuoAnnullare() const { return Corrente().doc.isUndoAvailable(); }
bool ControlloTesto::PuoRipetere() const { return Corrente().doc.isRedoAvailable(); }
void ControlloTesto::Annulla()
{
    TogliRiserva();
    FissaOmbra();
    Corrente().doc.undo(&Corrente().cur);
}
void ControlloTesto::Ripeti()
{
    TogliRiserva();
    FissaOmbra();
    Corrente().doc.redo(&Corrente().cur);
}

// ---- Saving and loading ----

void ControlloTesto::save(const QString &percorso, FormatoDocumento formato) const
{
    QByteArray dati;
    switch (formato) {
    case FormatoDocumento::Testo: dati = TestoSemplice(); break;
    case FormatoDocumento::Html: dati = Html(); break;
    default: dati = Rtf(); break;
    }
    QSaveFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size() || !ConfermaFile(f))
        throw ErroreControllo(75, QStringLiteral("Impossibile scrivere il file %1").arg(percorso));
}

QByteArray ControlloTesto::Rtf() const
{
    ChiudiModificaUnica();
    return ScriviRtf(*this);
}

bool ControlloTesto::Load(const QString &percorso, FormatoDocumento formato, bool inserisci, bool *tagliate)
{
    if (tagliate)
        *tagliate = false;
    taglio_ = TaglioEsterno{};
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroreControllo(53, QStringLiteral("Impossibile aprire il file %1").arg(percorso));
    // Documents are small; a file far beyond any document is refused rather than read into memory.
    if (f.size() > 512 * 1024 * 1024)
        throw ErroreControllo(7, QStringLiteral("File troppo grande: %1").arg(percorso));
    const QByteArray dati = f.readAll();
    if (formato == FormatoDocumento::Rtf || formato == FormatoDocumento::Word || formato == FormatoDocumento::Proprio) {
        if (!inserisci)
            return CaricaRtf(dati, false);
        TogliRiserva();
        FissaOmbra();
        return LeggiRtf(*this, dati, true, 3276, nullptr, AltezzaMassimaTabelle(*this), tagliate, &taglio_);
    }
    if (!inserisci) {
        Cancella();
        destinazione_ = Corpo;
    }
    QString testo = QString::fromUtf8(dati);
    if (testo.contains(QChar::ReplacementCharacter))
        testo = DecodificaWindows1252(dati);
    InserisciTesto(testo);
    return true;
}

bool ControlloTesto::CaricaRtf(const QByteArray &rtf, bool inserisci)
{
    TogliRiserva();
    FissaOmbra();
    return LeggiRtf(*this, rtf, inserisci);
}

bool ControlloTesto::IncollaRtf(const QByteArray &rtf, bool *ridotte, bool *tagliate)
{
    TogliRiserva();
    FissaOmbra();
    taglio_ = TaglioEsterno{};
    return LeggiRtf(*this, rtf, true, DimensioneMassimaEsterna * 2, ridotte, AltezzaMassimaTabelle(*this), tagliate,
                    &taglio_);
}

int ControlloTesto::PagineMassimeTabelle() const
{
    const double pagina = std::max(double(pageHeight() - PageMarginT() - PageMarginB()), 720.0);
    return int(AltezzaMassimaTabelle(*this) / pagina);
}

void ControlloTesto::IncollaHtml(const QString &html, bool *tagliate)
{
    if (tagliate)
        *tagliate = false;
    taglio_ = TaglioEsterno{};
    QTextCursor &c = Cursore();
    // Bounded before Qt builds anything of it: Qt's reading of deep nesting and of long texts does
    // not end in a time a user waits.
    const QTextDocumentFragment pezzo = QTextDocumentFragment::fromHtml(LimitaHtmlEsterno(html, taglio_), c.document());
    if (tagliate)
        *tagliate = taglio_.Qualcosa();
    QTextDocument *corpo = Documento(Corpo);
    if (c.document() != corpo) {
        c.insertFragment(pezzo);
        return;
    }
    // The fragment is bounded in a document of its own, which is never laid out, against what the
    // body's tables already take.
    QTextDocument copia;
    copia.setDefaultFont(corpo->defaultFont());
    QTextCursor(&copia).insertFragment(pezzo);
    const double larghezza = std::max(LarghezzaStampabile(), 144);
    QList<QTextTable *> tabelle;
    for (QTextFrame *f : copia.rootFrame()->childFrames())
        if (auto *t = qobject_cast<QTextTable *>(f))
            tabelle.append(t);
    if (tabelle.isEmpty() ||
        !LimitaTabelle(copia, tabelle, larghezza, AltezzaMassimaTabelle(*this), AltezzaTabelle(*corpo, larghezza))) {
        c.insertFragment(pezzo);
        return;
    }
    c.insertFragment(QTextDocumentFragment(&copia));
    taglio_.altezza = true;
    if (tagliate)
        *tagliate = true;
}

int ControlloTesto::CurrentPages() const
{
    ChiudiModificaUnica();
    return ContaPagine(*this);
}
