#include "tools/ui/frm_print_preview.h"

#include "documents/ui/frm_relazione_calcolo.h"
#include "platform/impaginazione.h"
#include "servizi_finestre/finestra_principale.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

BoxPagina::BoxPagina(frmPrintPreview &anteprima, bool seconda, QWidget *parent)
    : QWidget(parent), anteprima_(anteprima), seconda_(seconda)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void BoxPagina::paintEvent(QPaintEvent *)
{
    paginaDisegnata = 0;
    const Impaginazione *pagine = anteprima_.Pagine();
    if (!pagine)
        return;
    // Both boxes have the size of the first.
    const double tpp = anteprima_.TwipsPerPixel();
    const QWidget *primo = anteprima_.picPage1;
    zoomDisegnato = AdattaZoomPagina(int(std::lround(primo->width() * tpp)), int(std::lround(primo->height() * tpp)),
                                     pagine->LarghezzaPagina(), pagine->AltezzaPagina());
    if (zoomDisegnato == 0)
        return;
    const int pagina = anteprima_.Pagina() + (seconda_ ? 1 : 0);
    if (pagina > pagine->Pagine())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    pagine->DisegnaPagina(p, pagina, logicalDpiX() * zoomDisegnato / 100.0);
    paginaDisegnata = pagina;
}

void BoxPagina::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const QPoint q = e->position().toPoint();
    anteprima_.ClicPagina(seconda_, q.x(), q.y(), e->modifiers() & Qt::ShiftModifier);
}

frmPrintPreview::frmPrintPreview(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintPreview"));
    setWindowTitle(QStringLiteral("Anteprima di stampa"));
    Frame1 = new QWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *barra = new QHBoxLayout(Frame1);
    const auto Pulsante = [&](QPushButton *&b, const char *nome, const char *testo) {
        b = new QPushButton(QString::fromUtf8(testo), Frame1);
        b->setObjectName(QString::fromLatin1(nome));
        b->setAutoDefault(false);
        barra->addWidget(b);
    };
    Pulsante(btnPrint, "btnPrint", "Stampa");
    Pulsante(btnNext, "btnNext", "Successiva");
    Pulsante(btnPrevious, "btnPrevious", "Precedente");
    Pulsante(btnPages, "btnPages", "Due Pagine");
    Pulsante(btnZoomIn, "btnZoomIn", "Zoom In");
    Pulsante(btnZoomOut, "btnZoomOut", "Zoom Out");
    Pulsante(btnClose, "btnClose", "Chiudi");
    btnPrint->setDefault(true);
    lblPage = new QLabel(Frame1);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    barra->addWidget(lblPage, 1);
    Frame1->adjustSize();

    picMain = new QWidget(this);
    picMain->setObjectName(QStringLiteral("picMain"));
    picMain->setAutoFillBackground(true);
    QPalette p = picMain->palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    picMain->setPalette(p);
    picPage1 = new BoxPagina(*this, false, picMain);
    picPage1->setObjectName(QStringLiteral("picPage1"));
    picPage2 = new BoxPagina(*this, true, picMain);
    picPage2->setObjectName(QStringLiteral("picPage2"));
    scrollH = new QScrollBar(Qt::Horizontal, this);
    scrollH->setObjectName(QStringLiteral("scrollH"));
    scrollV = new QScrollBar(Qt::Vertical, this);
    scrollV->setObjectName(QStringLiteral("scrollV"));

    connect(btnPrint, &QPushButton::clicked, this, &frmPrintPreview::btnPrint_Click);
    connect(btnNext, &QPushButton::clicked, this, &frmPrintPreview::btnNext_Click);
    connect(btnPrevious, &QPushButton::clicked, this, &frmPrintPreview::btnPrevious_Click);
    connect(btnPages, &QPushButton::clicked, this, &frmPrintPreview::btnPages_Click);
    connect(btnZoomIn, &QPushButton::clicked, this, [this] { ImpostaLivelloZoom(livello_ + 1); });
    connect(btnZoomOut, &QPushButton::clicked, this, [this] { ImpostaLivelloZoom(livello_ - 1); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(scrollH, &QScrollBar::valueChanged, this, [this] { Disponi(); });
    connect(scrollV, &QScrollBar::valueChanged, this, [this] { Disponi(); });

    // The main window's place, inset by 10 twips on each side.
    if (FinestraPrincipale *m = FinestraPrincipaleDi(parent)) {
        const QRect r = m->Finestra()->geometry();
        const int bordo = std::max(1, int(std::lround(10 / TwipsPerPixel())));
        setGeometry(r.adjusted(bordo, bordo, -bordo, -bordo));
    } else {
        resize(900, 700);
    }
}

frmPrintPreview::~frmPrintPreview() = default;

double frmPrintPreview::TwipsPerPixel() const { return 1440.0 / std::max(1, logicalDpiX()); }

void frmPrintPreview::Prepara(const ControlloTesto &tx, std::function<void()> stampa)
{
    pagine_ = std::make_unique<Impaginazione>(tx);
    stampa_ = std::move(stampa);
    pagina_ = 1;
    livello_ = 0;
    duePagine_ = false;
    btnPages->setText(QStringLiteral("Due Pagine"));
    picPage2->hide();
    scrollH->hide();
    scrollV->hide();
    AggiornaComandi();
    Disponi();
}

void frmPrintPreview::ShowPreview(const ControlloTesto &tx, std::function<void()> stampa)
{
    Prepara(tx, std::move(stampa));
    exec();
}

void frmPrintPreview::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Every activation shows the fitted view.
    ImpostaLivelloZoom(1);
    ImpostaLivelloZoom(0);
}

void frmPrintPreview::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    // Coming back to the window (after the printer dialog, from another program) shows the fitted view.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) {
        ImpostaLivelloZoom(1);
        ImpostaLivelloZoom(0);
    }
}

void frmPrintPreview::AggiornaComandi()
{
    const int n = pagine_ ? pagine_->Pagine() : 0;
    const ComandiAnteprima c = AggiornaComandiAnteprima(pagina_, n, livello_);
    btnNext->setEnabled(c.successiva);
    btnPrevious->setEnabled(c.precedente);
    btnPages->setEnabled(c.duePagine);
    btnZoomIn->setEnabled(c.zoomIn);
    btnZoomOut->setEnabled(c.zoomOut);
    lblPage->setText(c.etichetta);
}

void frmPrintPreview::ImpostaLivelloZoom(int livello)
{
    if (livello < 0 || livello > 2)
        return;
    livello_ = livello;
    scrollH->setVisible(livello > 0);
    scrollV->setVisible(livello > 0);
    picPage2->setVisible(livello == 0 && duePagine_);
    AggiornaComandi();
    Disponi();
}

void frmPrintPreview::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    Disponi();
}

void frmPrintPreview::Disponi()
{
    if (!pagine_)
        return;
    const double tpp = TwipsPerPixel();
    const auto T = [tpp](int pixel) { return int(std::lround(pixel * tpp)); };
    const auto P = [tpp](int twips) { return int(std::lround(twips / tpp)); };
    MisureAnteprima m;
    m.larghezzaInterna = T(width());
    m.altezzaInterna = T(height());
    m.altezzaPulsanti = T(Frame1->sizeHint().height());
    m.larghezzaBarraV = T(scrollV->sizeHint().width());
    m.altezzaBarraH = T(scrollH->sizeHint().height());
    m.larghezzaPagina = pagine_->LarghezzaPagina();
    m.altezzaPagina = pagine_->AltezzaPagina();
    disposizione_ = DisponiAnteprima(m, livello_, duePagine_, T(scrollH->value()), T(scrollV->value()), disposizione_);
    const DisposizioneAnteprima &d = disposizione_;
    Frame1->setGeometry(0, 0, width(), P(m.altezzaPulsanti));
    picMain->setGeometry(P(d.area.x), P(d.area.y), P(d.area.w), P(d.area.h));
    const auto R = [&](const RettangoloTwips &r) { return QRect(P(r.x), P(r.y), P(r.w), P(r.h)); };
    picPage1->setGeometry(R(d.pagina1));
    picPage2->setGeometry(R(d.pagina2));
    if (livello_ > 0) {
        const int hV = std::max(0, P(m.altezzaInterna - m.altezzaPulsanti - m.altezzaBarraH));
        const int wH = std::max(0, P(m.larghezzaInterna - m.larghezzaBarraV));
        scrollV->setGeometry(width() - P(m.larghezzaBarraV), P(m.altezzaPulsanti), P(m.larghezzaBarraV), hV);
        scrollH->setGeometry(0, height() - P(m.altezzaBarraH), wH, P(m.altezzaBarraH));
        const QSignalBlocker bh(scrollH), bv(scrollV);
        scrollH->setRange(0, P(d.orizzontale.massimo));
        scrollH->setPageStep(std::max(1, P(d.orizzontale.passoGrande)));
        scrollH->setSingleStep(std::max(1, P(d.orizzontale.passoPiccolo)));
        scrollH->setEnabled(d.orizzontale.abilitata);
        scrollV->setRange(0, P(d.verticale.massimo));
        scrollV->setPageStep(std::max(1, P(d.verticale.passoGrande)));
        scrollV->setSingleStep(std::max(1, P(d.verticale.passoPiccolo)));
        scrollV->setEnabled(d.verticale.abilitata);
    }
    RidisegnaPagine();
}

void frmPrintPreview::RidisegnaPagine()
{
    picPage1->update();
    if (duePagine_)
        picPage2->update();
}

void frmPrintPreview::btnNext_Click()
{
    if (!pagine_ || pagina_ >= pagine_->Pagine())
        return;
    ++pagina_;
    AggiornaComandi();
    RidisegnaPagine();
}

void frmPrintPreview::btnPrevious_Click()
{
    if (pagina_ <= 1)
        return;
    --pagina_;
    AggiornaComandi();
    RidisegnaPagine();
}

void frmPrintPreview::btnPages_Click()
{
    duePagine_ = !duePagine_;
    btnPages->setText(duePagine_ ? QStringLiteral("Una Pagina") : QStringLiteral("Due Pagine"));
    ImpostaLivelloZoom(0);
}

void frmPrintPreview::ClicPagina(bool seconda, int x, int y, bool maiuscolo)
{
    if (!pagine_)
        return;
    const BoxPagina *box = seconda ? picPage2 : picPage1;
    StatoClic s;
    s.livello = livello_;
    s.pagina = pagina_;
    s.pagine = pagine_->Pagine();
    s.maiuscolo = maiuscolo;
    s.secondaBox = seconda;
    s.x = x;
    s.y = y;
    s.larghezzaBox = box->width();
    s.altezzaBox = box->height();
    ClicAnteprima esito;
    if (!ClicSuPagina(s, esito))
        return;
    pagina_ = esito.pagina;
    ImpostaLivelloZoom(esito.livello);
    if (esito.scorri) {
        scrollH->setValue(int(std::lround(scrollH->maximum() * esito.frazioneX)));
        scrollV->setValue(int(std::lround(scrollV->maximum() * esito.frazioneY)));
    }
}

void frmPrintPreview::btnPrint_Click()
{
    if (stampa_)
        stampa_();
    RidisegnaPagine();
}

void InstallaAnteprimaStampa()
{
    ImpostaAnteprimaStampa([](QWidget *padre, const ControlloTesto &ctl, std::function<void()> stampa) -> QWidget * {
        auto *f = new frmPrintPreview(padre);
        f->Prepara(ctl, std::move(stampa));
        return f;
    });
}
