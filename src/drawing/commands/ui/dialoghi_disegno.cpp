#include "drawing/commands/ui/dialoghi_disegno.h"

#include "drawing/commands/stato_comandi.h"
#include "drawing/planix_drawing.h"
#include "drawing/ui/planix.h"
#include "model/input.h"
#include "platform/ui/legatore.h"
#include "model/ui/centra_form.h"
#include "platform/valori.h"
#include "platform/ui/flex_grid.h"
#include "servizi_finestre/frm_msg_box.h"
#include "servizi_finestre/variabili_avvio.h"
#include "platform/ui/genitore_dialoghi.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString Si = QStringLiteral("Si");

double TwipsPerPixel(const QWidget *w)
{
    const qreal dpi = w->screen() ? w->screen()->logicalDotsPerInchX() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

// A typed number as the boxes of the drawing read it: the first 10 characters; nullopt when refused.
std::optional<double> NumeroDigitato(const QString &testo)
{
    return LeggiNumero(testo.left(10));
}

} // namespace

// ---- Typed coordinates ---------------------------------------------------------------------------

frmInputCoords::frmInputCoords(const PlanixDrawing &disegno, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInputCoords"));
    setWindowTitle(QString::fromUtf8(TitoloApplicazione));
    auto *griglia = new QGridLayout(this);
    auto *icona = new QLabel(this);
    icona->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    griglia->addWidget(icona, 0, 0, Qt::AlignTop);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    griglia->addWidget(Label1, 0, 1, 1, 2);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    griglia->addWidget(new QLabel(QStringLiteral("X"), this), 1, 1);
    griglia->addWidget(Text1, 1, 2);
    griglia->addWidget(new QLabel(QStringLiteral("Y"), this), 2, 1);
    griglia->addWidget(Text2, 2, 2);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    const char *testi[] = {"Ok", "Annulla"};
    for (std::size_t i = 0; i < Command1.size(); ++i) {
        Command1[i] = new QPushButton(QString::fromLatin1(testi[i]), this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        pulsanti->addWidget(Command1[i]);
    }
    Command1[0]->setDefault(true);
    griglia->addLayout(pulsanti, 3, 0, 1, 3);
    connect(Command1[0], &QPushButton::clicked, this, &frmInputCoords::Ok);
    connect(Command1[1], &QPushButton::clicked, this, &frmInputCoords::Annulla);
    for (QLineEdit *t : {Text1, Text2})
        t->installEventFilter(this);

    // Opening: the X box takes the answer text, then both show the point in the drawing's units.
    CentraForm(this);
    Text1->setText(EsitoDialogo);
    EsitoDialogo.clear();
    switch (disegno.LUNITS) {
    case 1:
    case 2:
        Text1->setText(Formato(PuntoDigitatoX, FmtCoords));
        Text2->setText(Formato(PuntoDigitatoY, FmtCoords));
        break;
    case 5:
        Text1->setText(formatta_frac(PuntoDigitatoX, disegno.LUPREC));
        Text2->setText(formatta_frac(PuntoDigitatoY, disegno.LUPREC));
        break;
    default:
        break;
    }
}

void frmInputCoords::Ok()
{
    // A refused coordinate keeps the dialog open: the point is never placed at 0.
    const std::optional<double> x = NumeroDigitato(Text1->text());
    const std::optional<double> y = x ? NumeroDigitato(Text2->text()) : std::nullopt;
    if (!y)
        return;
    PuntoDigitatoX = float(*x);
    PuntoDigitatoY = float(*y);
    EsitoDialogo = QStringLiteral("ok");
    accept();
}

void frmInputCoords::Annulla()
{
    EsitoDialogo.clear();
    reject();
}

bool frmInputCoords::eventFilter(QObject *o, QEvent *e)
{
    auto *box = qobject_cast<QLineEdit *>(o);
    if (box && e->type() == QEvent::FocusIn) {
        // Entering a box selects its text (after the click that placed the cursor).
        QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    } else if (box && e->type() == QEvent::KeyPress) {
        return FiltraTastoCasella(box, static_cast<QKeyEvent *>(e), FiltroTasti::ConSegno,
                                  SeparatoreDecimale.isEmpty() ? QLatin1Char('.') : SeparatoreDecimale.at(0));
    }
    return QDialog::eventFilter(o, e);
}

void MostraInputCoords(const PlanixDrawing &disegno, const QString &etichetta, QWidget *parent)
{
    frmInputCoords d(disegno, parent ? parent : GenitoreDialoghi());
    d.Label1->setText(etichetta);
    if (d.exec() != QDialog::Accepted && EsitoDialogo != QLatin1String("ok"))
        EsitoDialogo.clear();
}

// ---- Line types --------------------------------------------------------------------------------

LineTypeSelection::LineTypeSelection(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LineTypeSelection"));
    setWindowTitle(QStringLiteral("Seleziona Tipo Linea"));
    auto *v = new QVBoxLayout(this);
    auto *cornice = new QGroupBox(QStringLiteral("Tipo Linea"), this);
    auto *c = new QVBoxLayout(cornice);
    Combo2 = new QComboBox(cornice);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    c->addWidget(Combo2);
    v->addWidget(cornice);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    Command[0] = new QPushButton(QStringLiteral("Ok"), this);
    Command[1] = new QPushButton(QStringLiteral("Annulla"), this);
    Command[0]->setDefault(true);
    for (QPushButton *b : Command)
        pulsanti->addWidget(b);
    v->addLayout(pulsanti);
    connect(Command[0], &QPushButton::clicked, this, &LineTypeSelection::Ok);
    connect(Command[1], &QPushButton::clicked, this, &LineTypeSelection::Annulla);
    TipoLineaScelto.clear();
}

void LineTypeSelection::Ok()
{
    TipoLineaScelto = Combo2->currentIndex() < 0 ? QString() : Combo2->currentText();
    accept();
}

void LineTypeSelection::Annulla()
{
    TipoLineaScelto.clear();
    reject();
}

// ---- Layers --------------------------------------------------------------------------------------

LayerSelection::LayerSelection(Planix &piano, QWidget *parent) : QDialog(parent), piano_(piano)
{
    setObjectName(QStringLiteral("LayerSelection"));
    setWindowTitle(QStringLiteral("Piani del disegno"));
    auto *v = new QVBoxLayout(this);
    Grid2 = new FlexGrid(this);
    Grid2->setObjectName(QStringLiteral("Grid2"));
    Grid2->hide();
    v->addWidget(Grid2);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    Command1 = new QPushButton(QStringLiteral("Ok"), this);
    Command2 = new QPushButton(QStringLiteral("Annulla"), this);
    Command1->setDefault(true);
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command2);
    v->addLayout(pulsanti);
    resize(420, 320);
    connect(Command1, &QPushButton::clicked, this, &LayerSelection::Ok);
    connect(Command2, &QPushButton::clicked, this, &LayerSelection::Annulla);
    connect(Grid2, &FlexGrid::MouseDown, this, [this](int, int, float X, float Y) { Grid2_MouseDown(X, Y); });
    connect(Grid2, &FlexGrid::Click, this, [this] { AttivaCella(Grid2->Row(), Grid2->Col()); });
    DialogoTipoLinea = [this](const QStringList &nomi, int selezionato) {
        LineTypeSelection l(this);
        l.Combo2->addItems(nomi);
        l.Combo2->setCurrentIndex(selezionato);
        TipoLineaScelto.clear();
        l.exec();
        return TipoLineaScelto;
    };

    CentraForm(this);
    EsitoDialogo.clear();
    RiempiGrigliaPiani();
}

void LayerSelection::RiempiGrigliaPiani()
{
    PlanixDrawing &d = piano_.drawing();
    const int n = d.Layers.Count();
    colore_.assign(std::size_t(n + 1), 0);
    acceso_.assign(std::size_t(n + 1), false);
    congelato_.assign(std::size_t(n + 1), false);
    tipoLinea_.assign(std::size_t(n + 1), QString());
    if (n == 0)
        return;
    Grid2->show();
    Grid2->SetRows(n + 1);
    Grid2->SetCols(6);
    Grid2->SetFixedRows(1);
    Grid2->SetFixedCols(0);
    const int larghezze[] = {1500, 1500, 600, 600, 600, 600};
    const char *titoli[] = {"Nome del Piano", "Tipo linea", "Colore", "On", "Cong.", "Corr."};
    Grid2->SetColAlignment(0, FlexGrid::flexAlignLeftCenter);
    for (int c = 0; c < 6; ++c) {
        Grid2->SetColWidth(c, larghezze[c]);
        Grid2->SetTextMatrix(0, c, QString::fromLatin1(titoli[c]));
    }
    for (int i = 1; i <= n; ++i) {
        const auto l = d.Layers.Item(i);
        const auto k = std::size_t(i);
        colore_[k] = l->Color();
        acceso_[k] = l->LayerOn();
        congelato_[k] = l->Frozen();
        tipoLinea_[k] = l->LineType();
        Grid2->SetTextMatrix(i, 0, l->LayerName().trimmed());
        Grid2->SetTextMatrix(i, 1, l->LineType());
        Grid2->SetTextMatrix(i, 2, QString::number(std::abs(int(l->Color()))));
        Grid2->SetCellBackColor(i, 2, PlanixColore(piano_.GetRGBColor(l->Color())));
        Grid2->SetTextMatrix(i, 3, l->LayerOn() ? Si : QString());
        Grid2->SetTextMatrix(i, 4, l->Frozen() ? Si : QString());
        const bool corrente = l->LayerName() == d.CurrentLayer;
        Grid2->SetTextMatrix(i, 5, corrente ? Si : QString());
        if (corrente)
            marcata_ = scelta_ = i;
    }
}

void LayerSelection::Grid2_MouseDown(float X, float Y)
{
    pressioneX_ = X;
    pressioneY_ = Y;
}

void LayerSelection::AttivaCella(int riga, int colonna)
{
    if (riga < 1 || riga >= int(colore_.size()))
        return;
    PlanixDrawing &d = piano_.drawing();
    const auto k = std::size_t(riga);
    switch (colonna) {
    case 1: {
        QStringList nomi;
        int selezionato = -1;
        for (const auto &t : d.LineTypes) {
            if (t->LineTypeName() == tipoLinea_[k] && selezionato < 0)
                selezionato = int(nomi.size());
            nomi << t->LineTypeName();
        }
        TipoLineaScelto.clear();
        const QString scelto = DialogoTipoLinea ? DialogoTipoLinea(nomi, selezionato) : QString();
        if (!scelto.isEmpty()) {
            tipoLinea_[k] = scelto;
            Grid2->SetTextMatrix(riga, 1, scelto);
        }
        break;
    }
    case 2: {
        const double tpp = TwipsPerPixel(this);
        PlanixPaletteSettings &p = PlanixPalette();
        p.PaletteCaption = QStringLiteral("Seleziona colore");
        p.PaletteCancelButtonText = QStringLiteral("Annulla");
        p.PaletteWindowPos = 0;
        p.PaletteWindowTop = int32_t(std::lround((Grid2->y() + y()) * tpp + pressioneY_ + 100));
        p.PaletteWindowLeft = int32_t(std::lround(x() * tpp + width() * tpp / 2));
        const int16_t colore = piano_.ShowPalette(d.Layers.Item(riga)->Color());
        if (colore > 0) {
            colore_[k] = colore;
            Grid2->SetTextMatrix(riga, 2, QString::number(colore));
            Grid2->SetCellBackColor(riga, 2, PlanixColore(piano_.GetRGBColor(colore)));
        }
        break;
    }
    case 3:
    case 4: {
        const bool era = Grid2->TextMatrix(riga, colonna) == Si;
        Grid2->SetTextMatrix(riga, colonna, era ? QString() : Si);
        (colonna == 3 ? acceso_ : congelato_)[k] = !era;
        break;
    }
    case 5:
        scelta_ = riga;
        if (riga != marcata_) {
            Grid2->SetTextMatrix(riga, 5, Si);
            if (marcata_ > 0)
                Grid2->SetTextMatrix(marcata_, 5, QString());
            marcata_ = riga;
        }
        break;
    default:
        break;
    }
}

void LayerSelection::Ok()
{
    PlanixDrawing &d = piano_.drawing();
    const int n = std::min(d.Layers.Count(), int(colore_.size()) - 1);
    for (int i = 1; i <= n; ++i) {
        const auto l = d.Layers.Item(i);
        const auto k = std::size_t(i);
        l->setColor(colore_[k]);
        l->setLayerOn(acceso_[k]);
        l->setFrozen(congelato_[k]);
        l->setLineType(tipoLinea_[k]);
    }
    if (scelta_ > 0 && scelta_ <= n)
        d.CurrentLayer = d.Layers.Item(scelta_)->LayerName();
    EsitoDialogo = QStringLiteral("Ok");
    accept();
}

void LayerSelection::Annulla()
{
    EsitoDialogo.clear();
    reject();
}
