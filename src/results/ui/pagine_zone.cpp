#include "results/ui/pagine_zone.h"

#include "model/progetto.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/flex_grid.h"
#include "results/griglie_zone.h"
#include "results/ui/frm_dispersioni.h"

#include <QVBoxLayout>

PagineZone::PagineZone(frmDispersioni &finestra, C1Tab *schede, const QString &nomeGriglia)
    : QObject(schede), finestra_(finestra), schede_(schede), nome_(nomeGriglia),
      griglie_([this](int i) {
          QWidget *pagina = schede_->Pagina(i - 1);
          if (!pagina)
              return static_cast<FlexGrid *>(nullptr);
          auto *g = new FlexGrid(pagina);
          g->setObjectName(QStringLiteral("%1_%2").arg(nome_).arg(i));
          g->SetEditable(FlexGrid::flexEDNone);
          auto *l = qobject_cast<QVBoxLayout *>(pagina->layout());
          if (!l) {
              l = new QVBoxLayout(pagina);
              l->setContentsMargins(0, 0, 0, 0);
          }
          l->addWidget(g);
          return g;
      })
{
    setObjectName(QStringLiteral("PagineZone_") + nomeGriglia);
    connect(schede_, &C1Tab::Click, this, [this] { Mostra(schede_->CurrTab()); });
}

void PagineZone::Imposta(int zone, Costruttore costruisci, const QString &didascalie)
{
    costruisci_ = std::move(costruisci);
    mostrati_.assign(std::size_t(zone), false);
    schede_->SetCaption(didascalie);
    Mostra(schede_->CurrTab());
}

void PagineZone::Mostra(int pagina)
{
    if (pagina < 0 || pagina >= int(mostrati_.size()) || mostrati_[std::size_t(pagina)])
        return;
    // Member i shows zone i.
    griglie_.Load(pagina + 1);
    if (FlexGrid *g = griglie_(pagina + 1)) {
        finestra_.MostraContenuto(*g, costruisci_(pagina + 1));
        mostrati_[std::size_t(pagina)] = true;
    }
}

namespace {

PagineZone &Pagine(frmDispersioni &finestra, const char *schede, const char *griglia)
{
    C1Tab *t = finestra.Schede(QString::fromLatin1(schede));
    if (auto *p = t->findChild<PagineZone *>(QStringLiteral("PagineZone_") + QString::fromLatin1(griglia)))
        return *p;
    return *new PagineZone(finestra, t, QString::fromLatin1(griglia));
}

} // namespace

void RiempiDettaglioZone(frmDispersioni &finestra)
{
    const int n = ContaZoneTermiche();
    if (n < 1)
        return;
    const UnitaRisultati u = finestra.Unita();
    const QString didascalie = DidascalieZoneTermiche(n);
    Pagine(finestra, "C1TabScambiTermiciZoneTermiche", "GridScambiZone")
        .Imposta(n, [u](int z) { return GrigliaScambiZona(z, u); }, didascalie);
    Pagine(finestra, "C1TabScambiTermiciZoneTermicheRaff", "GridScambiZoneRaff")
        .Imposta(n, [u](int z) { return GrigliaScambiZonaRaff(z, u); }, didascalie);
}
