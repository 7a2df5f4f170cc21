/*
 * Shows the analytic detail of the thermal zones, one tab page per zone, and builds a page only
 * when it is seen. Filling finds or creates one object per tab set, which clears a flag per page
 * and lays out the current one; tab clicks, the tab set's show event and window resizes lay out
 * the others later. Labels and grids stay on their page and are found again by object name, so a
 * new fill rewrites them.
 */
#include "results/ui/pagina_analitica.h"

#include "model/progetto.h"
#include "platform/colori_ole.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/vs_viewport.h"
#include "results/griglie_analitiche.h"
#include "results/griglie_zone.h"
#include "results/ui/frm_dispersioni.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Grids show every row up to a height, then scroll their own rows.
constexpr int AltezzaRiga = 270, AltezzaMassima = 6000;

int Px(const QWidget *w, double twips) { return PixelDaTwips(twips, w->logicalDpiY() > 0 ? w->logicalDpiY() : 96); }

} // namespace

DettaglioAnalitico::DettaglioAnalitico(frmDispersioni &finestra, C1Tab *schede)
    : QObject(schede),
      VSViewPortDettaglioAnalitico([this](int i) {
          // Zones count from 1 and tab pages from 0. A missing page gives null, and Mostra then
          // leaves its flag clear, so a later call tries again.
          QWidget *pagina = schede_->Pagina(i - 1);
          if (!pagina)
              return static_cast<VSViewPort *>(nullptr);
          auto *v = new VSViewPort(pagina);
          v->setObjectName(QStringLiteral("VSViewPortDettaglioAnalitico_%1").arg(i));
          auto *l = qobject_cast<QVBoxLayout *>(pagina->layout());
          if (!l) {
              l = new QVBoxLayout(pagina);
              l->setContentsMargins(0, 0, 0, 0);
          }
          l->addWidget(v);
          return v;
      }),
      finestra_(finestra), schede_(schede)
{
    setObjectName(QStringLiteral("DettaglioAnalitico"));
    connect(schede_, &C1Tab::Click, this, [this] { Mostra(schede_->CurrTab()); });
    finestra.installEventFilter(this);
    schede_->installEventFilter(this);
}

bool DettaglioAnalitico::eventFilter(QObject *o, QEvent *e)
{
    // A page is laid out in the width it is shown in: when it first shows, and again when the window
    // is resized.
    if (o == schede_ && e->type() == QEvent::Show)
        Mostra(schede_->CurrTab());
    else if (o != schede_ && e->type() == QEvent::Resize && !mostrati_.empty()) {
        // Every page depends on the window width, so all flags drop, but only the current page is
        // redone now. If the tab set is hidden, its next show event does it.
        mostrati_.assign(mostrati_.size(), false);
        if (schede_->isVisible())
            Mostra(schede_->CurrTab());
    }
    return QObject::eventFilter(o, e);
}

void DettaglioAnalitico::Imposta(int zone)
{
    // Clearing the flags must come before Mostra, which would otherwise skip a page still holding
    // the previous results.
    mostrati_.assign(std::size_t(zone), false);
    schede_->SetCaption(DidascalieZoneTermiche(zone));
    Mostra(schede_->CurrTab());
}

void DettaglioAnalitico::Mostra(int pagina)
{
    // A hidden tab set leaves the flag clear, so the page is still built when it shows.
    if (pagina < 0 || pagina >= int(mostrati_.size()) || mostrati_[std::size_t(pagina)] || !schede_->isVisible())
        return;
    const int z = pagina + 1;
    VSViewPortDettaglioAnalitico.Load(z);
    VSViewPort *v = VSViewPortDettaglioAnalitico(z);
    if (!v)
        return;
    // Set before the filling, so a nested call for the same page returns at the check above.
    mostrati_[std::size_t(pagina)] = true;
    QWidget *superficie = v->Contenuto();
    const int larghezza = TwipsDaPixel(finestra_.width(), finestra_.logicalDpiX() > 0 ? finestra_.logicalDpiX() : 96);
    // In twips: at 96 dpi a window 1000 pixels wide gives 15000, and grids of 14200.
    const int larghezzaGriglie = std::max(1200, larghezza - 800);
    // The controls of the zone, made once.
    const auto Etichetta = [superficie](const QString &nome) {
        auto *l = superficie->findChild<QLabel *>(nome);
        if (!l) {
            l = new QLabel(superficie);
            l->setObjectName(nome);
        }
        return l;
    };
    const auto Griglia = [superficie](const QString &nome) {
        auto *g = superficie->findChild<FlexGrid *>(nome);
        if (!g) {
            g = new FlexGrid(superficie);
            g->setObjectName(nome);
            g->SetEditable(FlexGrid::flexEDNone);
        }
        return g;
    };
    int alto = 0;
    const auto Metti = [&](QWidget *w, int altezza, int spazio) {
        // The running height stays in twips and is converted afresh for each control, so pixel
        // rounding does not add up down the page.
        w->setGeometry(0, Px(superficie, alto), Px(superficie, larghezzaGriglie), Px(superficie, altezza));
        w->show();
        alto += altezza + spazio;
    };
    const auto MettiGriglia = [&](FlexGrid *g, const ContenutoGriglia &c) {
        finestra_.MostraContenuto(*g, c);
        // Ten rows take 10 * 270 + 90 = 2790 twips, and the next control starts 120 lower. From 22
        // rows (6030) the limit of 6000 applies.
        Metti(g, std::min(AltezzaMassima, c.Righe() * AltezzaRiga + 90), 120);
    };
    // A text wraps in the page's width and takes the lines it needs.
    const auto Testo = [&](QLabel *l, const QString &testo, int spazio) {
        l->setText(testo);
        l->setWordWrap(true);
        // This is a height in pixels, not a count of lines. It is measured at the same width Metti
        // gives the label.
        const int righe = l->heightForWidth(Px(superficie, larghezzaGriglie));
        Metti(l, std::max(300, TwipsDaPixel(righe, superficie->logicalDpiY() > 0 ? superficie->logicalDpiY() : 96)), spazio);
    };
    const auto Titolo = [&](QLabel *l, const QString &testo, int spazio) {
        QFont f = l->font();
        // Bold is set before Testo measures, because wider letters can wrap onto more lines.
        f.setBold(true);
        l->setFont(f);
        Testo(l, testo, spazio);
    };
    const QString n = QString::number(z);
    Titolo(Etichetta(QStringLiteral("LabelDettaglio1_") + n), QStringLiteral("Trasmissione dei componenti trasparenti"), 0);
    MettiGriglia(Griglia(QStringLiteral("GridDettaglioAnaliticoTrasparenti_") + n), GrigliaAnaliticaTrasparenti(z, larghezza));
    Titolo(Etichetta(QStringLiteral("LabelDettaglio2_") + n), QStringLiteral("Trasmissione dei componenti opachi"), 0);
    MettiGriglia(Griglia(QStringLiteral("GridDettaglioAnaliticoOpachi_") + n), GrigliaAnaliticaOpachi(z, larghezza));
    Titolo(Etichetta(QStringLiteral("LabelDettaglio3_") + n), QStringLiteral("Trasmissione dei ponti termici"), 0);
    MettiGriglia(Griglia(QStringLiteral("GridDettaglioAnaliticoPonti_") + n), GrigliaAnaliticaPonti(z, larghezza));
    Testo(Etichetta(QStringLiteral("LabelRiepilogo1_") + n), RiepilogoHtrAdj(z), 120);
    Testo(Etichetta(QStringLiteral("LabelRiepilogo2_") + n), RiepilogoHveAdj(z), 120);
    const std::array<TabellaFlussi, 8> tabelle = TabelleFlussi(z, larghezza);
    for (int k = 1; k <= 8; ++k) {
        // Numbering runs on across zones: zone 1 has 1 to 8, zone 2 has 9 to 16, and the second
        // table of zone 3 is 18.
        const QString indice = QString::number(8 * (z - 1) + k);
        const TabellaFlussi &t = tabelle[std::size_t(k - 1)];
        Titolo(Etichetta(QStringLiteral("LabelFlussi_") + indice), t.titolo, 120);
        MettiGriglia(Griglia(QStringLiteral("GridDettaglioFlussi_") + indice), t.contenuto);
    }
    // Only here is the total height known, after the last control is placed.
    superficie->setMinimumSize(Px(superficie, larghezzaGriglie), Px(superficie, alto));
    v->SetVirtualExtent();
}

void RiempiDettaglioAnalitico(frmDispersioni &finestra)
{
    const int n = ContaZoneTermiche();
    if (n < 1)
        return;
    C1Tab *t = finestra.Schede(QStringLiteral("C1Tab2DettaglioAnalitico"));
    // Found by the name its constructor sets, so repeated activations reuse one object and do not
    // connect the click or install the filters twice.
    auto *d = t->findChild<DettaglioAnalitico *>(QStringLiteral("DettaglioAnalitico"));
    if (!d)
        d = new DettaglioAnalitico(finestra, t);
    d->Imposta(n);
}
