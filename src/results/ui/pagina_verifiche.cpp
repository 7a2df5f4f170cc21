#include "results/ui/pagina_verifiche.h"

#include "platform/colori_ole.h"
#include "platform/ui/flex_grid.h"
#include "engine/ambiente_calcolo.h"
#include "engine/regole_legge.h"
#include "results/griglie_componenti.h"
#include "results/griglie_verifiche.h"
#include "results/ui/frm_dispersioni.h"

#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>

#include <algorithm>

namespace {

// Design positions of the row's elements (twips): the bar with its class name, the pointer picture,
// then the bound and its unit, which the layout computes.
constexpr int AltezzaRiga = 195, PassoRiga = 240;
constexpr int LarghezzaBarra = 1500, SinistraNome = 200, LarghezzaNome = 700;
constexpr int SinistraImmagine = 1700, LarghezzaImmagine = 200;
constexpr int LarghezzaLimite = 650, LarghezzaUnita = 1400;

QPixmap Freccia(int lato, bool ultima)
{
    QPixmap p(lato, lato);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(Qt::black);
    g.setPen(Qt::NoPen);
    // The last row points upwards: class G has no upper bound.
    if (ultima)
        g.drawPolygon(QPolygonF({QPointF(lato / 2.0, 1), QPointF(lato - 1.0, lato - 1.0), QPointF(1, lato - 1.0)}));
    else
        g.drawPolygon(QPolygonF({QPointF(1, lato / 2.0), QPointF(lato - 1.0, 1), QPointF(lato - 1.0, lato - 1.0)}));
    return p;
}

} // namespace

FrameVerifiche::FrameVerifiche(FlexGrid *griglia, QWidget *parent)
    : QWidget(parent),
      ShapeClasse([this](int i) { return Nuova(QStringLiteral("ShapeClasse"), i); }),
      LabelClasse([this](int i) { return Nuova(QStringLiteral("LabelClasse"), i); }),
      Image02([this](int i) { return Nuova(QStringLiteral("Image02"), i); }),
      LabelLimite([this](int i) { return Nuova(QStringLiteral("LabelLimite"), i); }),
      LabelkW([this](int i) { return Nuova(QStringLiteral("LabelkW"), i); }),
      griglia_(griglia)
{
    setObjectName(QStringLiteral("Frame2_1"));
    griglia_->setParent(this);
    labelScala_ = new QLabel(this);
    labelScala_->setObjectName(QStringLiteral("LabelScala"));
    labelRegole_ = new QLabel(this);
    labelRegole_->setObjectName(QStringLiteral("LabelRegole"));
    labelRegole_->setWordWrap(true);
    labelRegole_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Element 0 of each array is the form's own.
    ShapeClasse.Load(0);
    LabelClasse.Load(0);
    LabelClasse(0)->setText(QStringLiteral("A4"));
    Image02.Load(0);
    LabelLimite.Load(0);
    LabelkW.Load(0);
    LabelkW(0)->setText(QStringLiteral("Label3"));
    for (auto *a : {&ShapeClasse, &LabelClasse, &Image02, &LabelLimite, &LabelkW})
        (*a)(0)->hide();
    labelScala_->hide();
}

QLabel *FrameVerifiche::Nuova(const QString &nome, int indice)
{
    auto *l = new QLabel(this);
    l->setObjectName(nome + QStringLiteral("_%1").arg(indice));
    // The class name sits on its bar.
    if (nome == QLatin1String("LabelClasse")) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    if (nome == QLatin1String("ShapeClasse"))
        l->setAutoFillBackground(true);
    return l;
}

int FrameVerifiche::Px(double twips) const
{
    return PixelDaTwips(twips, logicalDpiY() > 0 ? logicalDpiY() : 96);
}

void FrameVerifiche::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    griglia_->setGeometry(0, 0, width(), Px(4800));
}

void FrameVerifiche::DisponiScala()
{
    // The grid at the frame's corner, as wide as the frame.
    griglia_->setGeometry(0, 0, width(), Px(4800));
    const int altezzaGriglia = 4800;
    // Under the grid, the date and decrees the verdicts applied, with the notice in red where one stands.
    const QStringList avvisi = AvvisiVerifiche();
    const QString avviso = avvisi.join(QLatin1Char(' '));
    QString regole = TestoDataVerifiche().toHtmlEscaped();
    for (const QString &a : avvisi)
        regole += QStringLiteral("<br><span style=\"color:#c00000; font-weight:bold\">") + a.toHtmlEscaped() +
                  QStringLiteral("</span>");
    labelRegole_->setTextFormat(Qt::RichText);
    labelRegole_->setText(regole);
    // As tall as its text wraps to in the frame's width, so that the scale below never covers it.
    const int larghezzaRegole = std::max(width() - Px(240), Px(6000));
    const int altezzaRegole = std::max(TwipsDaPixel(labelRegole_->heightForWidth(larghezzaRegole),
                                                    logicalDpiY() > 0 ? logicalDpiY() : 96),
                                       avviso.isEmpty() ? 300 : 900);
    labelRegole_->setGeometry(Px(120), Px(altezzaGriglia + 60), larghezzaRegole, Px(altezzaRegole));
    labelRegole_->show();
    const int sinistra = 120, alto = altezzaGriglia + 120 + altezzaRegole, altoBarre = alto + 300;
    labelScala_->setGeometry(Px(sinistra), Px(alto), Px(12000), Px(AltezzaRiga + 40));
    labelScala_->setText(QString::fromUtf8(DidascaliaScalaClassi));
    labelScala_->show();

    const std::array<RigaScalaClassi, 10> scala = ScalaClassiRiferimento();
    for (int i = 0; i < 10; ++i) {
        // An element made at an earlier filling stays as it is.
        for (auto *a : {&ShapeClasse, &LabelClasse, &Image02, &LabelLimite, &LabelkW})
            a->Load(i);
        const RigaScalaClassi &r = scala[std::size_t(i)];
        const int top = altoBarre + i * PassoRiga;
        QLabel *barra = ShapeClasse(i);
        barra->setGeometry(Px(sinistra), Px(top), Px(LarghezzaBarra), Px(AltezzaRiga));
        QPalette p = barra->palette();
        p.setColor(QPalette::Window, ColoreOLE(std::uint32_t(r.colore)));
        barra->setPalette(p);

        QLabel *nome = LabelClasse(i);
        nome->setGeometry(Px(sinistra + SinistraNome), Px(top), Px(LarghezzaNome), Px(AltezzaRiga));
        nome->setText(r.classe);

        QLabel *immagine = Image02(i);
        immagine->setGeometry(Px(SinistraImmagine), Px(top + 24), Px(LarghezzaImmagine), Px(AltezzaRiga - 24));
        immagine->setPixmap(Freccia(std::min(immagine->width(), immagine->height()), i == 9));

        QLabel *limite = LabelLimite(i);
        limite->setGeometry(Px(SinistraImmagine + LarghezzaImmagine), Px(top), Px(LarghezzaLimite), Px(AltezzaRiga + 20));
        limite->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont f = limite->font();
        f.setBold(r.grassetto);
        limite->setFont(f);
        limite->setText(r.limite);

        QLabel *unita = LabelkW(i);
        unita->setGeometry(Px(SinistraImmagine + LarghezzaImmagine + LarghezzaLimite + 60), Px(top), Px(LarghezzaUnita),
                           Px(AltezzaRiga + 20));
        unita->setText(QString::fromUtf8(UnitaScalaClassi));
        for (QLabel *l : {barra, nome, immagine, limite, unita}) {
            l->show();
            l->raise();
        }
    }
    setMinimumHeight(Px(altoBarre + 10 * PassoRiga + 120));
}

void RiempiGriglieVerifiche(frmDispersioni &finestra)
{
    const UnitaRisultati &u = finestra.Unita();
    for (const DescrizioneDueColonne &d : GriglieVerifiche())
        finestra.MostraContenuto(*finestra.Griglia(d.nome), RiempiGrigliaDueColonne(d, u));
    if (FrameVerifiche *f = finestra.FrameScala())
        f->DisponiScala();
}

void RiempiGrigliaTrasmittanze(frmDispersioni &finestra)
{
    finestra.MostraContenuto(*finestra.Griglia(QStringLiteral("GridU")), GrigliaTrasmittanze(VerificheTrasmittanze()));
}

void RiempiGrigliaParametriDinamici(frmDispersioni &finestra)
{
    finestra.MostraContenuto(*finestra.Griglia(QStringLiteral("GridParametriDinamici")),
                             GrigliaParametriDinamici(VerificheParametriDinamici()));
}

void RiempiGrigliaGlSh(frmDispersioni &finestra)
{
    finestra.MostraContenuto(*finestra.Griglia(QStringLiteral("GrigGLpiuSH")),
                             GrigliaGglSh(VerificheGglSh(ambienteCalcolo())));
}
