#include "results/ui/pagine_pdc.h"

#include "platform/ui/c1_tab.h"
#include "platform/ui/flex_grid.h"
#include "results/griglie_pdc.h"
#include "results/ui/frm_dispersioni.h"

#include <QVBoxLayout>

namespace {

void Mostra(frmDispersioni &finestra, const char *schede, const char *griglia, const PaginaBinPDC &p)
{
    C1Tab *t = finestra.Schede(QString::fromLatin1(schede));
    t->SetCaption(p.didascalie);
    for (std::size_t i = 0; i < p.griglie.size(); ++i) {
        // Element t + 2 holds table t.
        const QString nome = QStringLiteral("%1_%2").arg(QString::fromLatin1(griglia)).arg(p.tabelle[i] + 2);
        QWidget *pagina = t->Pagina(int(i));
        auto *g = pagina->findChild<FlexGrid *>(nome);
        if (!g) {
            g = new FlexGrid(pagina);
            g->setObjectName(nome);
            g->SetEditable(FlexGrid::flexEDNone);
            auto *l = qobject_cast<QVBoxLayout *>(pagina->layout());
            if (!l) {
                l = new QVBoxLayout(pagina);
                l->setContentsMargins(0, 0, 0, 0);
            }
            l->addWidget(g);
        }
        finestra.MostraContenuto(*g, p.griglie[i]);
    }
}

} // namespace

void RiempiGriglieBinPDC(frmDispersioni &finestra)
{
    Mostra(finestra, "C1TabPDC", "GridPDC", GriglieBinPDC(finestra.Unita().u_misura));
}

void RiempiGriglieBinPDCACS(frmDispersioni &finestra)
{
    Mostra(finestra, "C1TabPDCACS", "GridPDCACS", GriglieBinPDCACS(finestra.Unita().u_misura));
}
