#include "editor/libreria_tipi.h"

#include "archive_db/trasferimenti_libreria.h"
#include "editor/pagine/caselle_impianti.h"
#include "editor/pagine/griglie.h"
#include "editor/pagine/pagine.h"
#include "editor/progetto.h"
#include "model/immagini.h"
#include "model/legami.h"
#include "model/libreria_tipi.h"
#include "model/progetto.h"
#include "model/record_archivio.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/flex_grid.h"
#include "servizi_finestre/finestra_figlia.h"
#include "servizi_finestre/finestra_principale.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace libreria {

namespace {

FlexGrid *GridMat1(progetto &p) { return p.findChild<FlexGrid *>(QStringLiteral("GridMat1")); }

bool SlotStruttura(int n) { return n >= 1 && n <= MaxStruttureEdilizieTipo; }
bool SlotPonte(int n) { return n >= 1 && n <= MaxPontiTermiciTipo; }

void AggiungiInPagina(QWidget *pagina, QWidget *w)
{
    if (auto *l = qobject_cast<QBoxLayout *>(pagina->layout()))
        l->addWidget(w, 1);
}

// Writes a list row from its slot as the list's own fill does.
void MostraRiga(progetto &p, const char *griglia, const TabellaGriglia &t, int n)
{
    FlexGrid *g = p.Griglia(QString::fromLatin1(griglia));
    if (!g || n < 1 || n >= g->Rows())
        return;
    for (int c = 1; c < g->Cols(); ++c)
        g->SetTextMatrix(n, c, QString());
    for (const CellaSlot &c : CelleSlot(t, n))
        g->SetTextMatrix(n, c.posizione, c.testo);
}

// The open archive window of a kind shows its rows again, the new record among them.
void AggiornaArchivioAperto(progetto &p, const QString &tag)
{
    FinestraPrincipale *principale = FinestraPrincipaleDi(&p);
    if (!principale || !principale->mdiArea())
        return;
    for (QMdiSubWindow *s : principale->mdiArea()->subWindowList()) {
        auto *f = dynamic_cast<FinestraFiglia *>(s->widget());
        if (!f || f->Tag() != tag)
            continue;
        f->RiaggiornaRecADO();
        f->FormattaGriglia();
    }
}

// The list's card tab is offered while the selected slot holds a type, as a row change offers it, so a
// type just made, pasted or taken can be seen.
void OffriScheda(progetto &p, const char *schede, bool usato)
{
    if (C1Tab *t = p.Schede(QString::fromLatin1(schede)))
        t->SetCaption(usato ? QStringLiteral("Elenco|Scheda") : QStringLiteral("Elenco"));
}

// The bridge picture in the square of the card's box.
void MostraImmaginePonte(progetto &p, int n)
{
    auto *box = p.findChild<QFrame *>(QStringLiteral("Picture1"));
    auto *img = p.findChild<QLabel *>(QStringLiteral("Image1"));
    if (!box || !img)
        return;
    const QImage figura = SlotPonte(n) ? DecodificaImmagine(ImmaginiPontiTipo[static_cast<std::size_t>(n)]) : QImage();
    const QRect interno = box->contentsRect();
    const auto r = RettangoloImmaginePonte(figura.width(), figura.height(), interno.width(), interno.height());
    if (figura.isNull() || !r) {
        img->clear();
        img->hide();
        return;
    }
    img->setGeometry(interno.left() + int(r->sinistra), interno.top() + int(r->alto), int(r->larghezza),
                     int(r->altezza));
    img->setPixmap(QPixmap::fromImage(figura.scaled(img->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    img->show();
}

// The bridge card's picture box, refitted on resize.
class CasellaPonte final : public QFrame {
public:
    CasellaPonte(progetto &p, QWidget *padre) : QFrame(padre), p_(&p) { setFrameShape(QFrame::StyledPanel); }

protected:
    void resizeEvent(QResizeEvent *e) override
    {
        QFrame::resizeEvent(e);
        if (p_)
            MostraImmaginePonte(*p_, p_->PonteSelezionato);
    }

private:
    QPointer<progetto> p_;
};

} // namespace

void InstallaLibreriaTipi(progetto &p)
{
    if (!GridMat1(p))
        if (QWidget *pagina = p.Pagina("C1Tab2m", 0)) {
            auto *g = new FlexGrid(pagina);
            g->setObjectName(QStringLiteral("GridMat1"));
            g->SetFixedRows(1);
            g->SetFixedCols(1);
            AggiungiInPagina(pagina, g);
            RiempiGrigliaStrati(p);
        }
    if (!p.findChild<QFrame *>(QStringLiteral("Picture1")))
        if (QWidget *pagina = p.Pagina("C1Tab1(1)", 1)) {
            auto *box = new CasellaPonte(p, pagina);
            box->setObjectName(QStringLiteral("Picture1"));
            box->setMinimumHeight(120);
            auto *img = new QLabel(box);
            img->setObjectName(QStringLiteral("Image1"));
            img->hide();
            AggiungiInPagina(pagina, box);
        }

    ServiziPagineProgetto &s = serviziPagineProgetto();
    QPointer<progetto> w(&p);
    s.RiempiGrigliaStrati = [w] {
        if (w)
            RiempiGrigliaStrati(*w);
    };
    s.AggiornaSchedaMateriale = [w] {
        if (w)
            AggiornaSchedaMateriale(*w);
    };
    s.PrelevaStrutturaEdiliziaArchivio = [w](int id) {
        if (!w || !::PrelevaStrutturaEdiliziaArchivio(id, w->StrutturaSelezionata))
            return false;
        MostraRigaStruttura(*w, w->StrutturaSelezionata);
        MostraStrutturaSelezionata(*w);
        w->RiempiGrigliaStruttureDisperdenti();
        return true;
    };
    s.PrelevaPonteTermicoArchivio = [w](int id) {
        if (!w || !::PrelevaPonteTermicoArchivio(id, w->PonteSelezionato))
            return false;
        MostraRigaPonte(*w, w->PonteSelezionato);
        MostraPonteSelezionato(*w);
        w->RiempiGrigliaStruttureDisperdenti();
        return true;
    };
}

// ---- Structure types ------------------------------------------------------------------------------

void NuovaStrutturaEdilizia(progetto &p)
{
    if (!::NuovaStrutturaEdilizia(p.StrutturaSelezionata))
        return;
    MostraRigaStruttura(p, p.StrutturaSelezionata);
    MostraStrutturaSelezionata(p);
}

void CancellaStrutturaEdilizia(progetto &p)
{
    if (!::CancellaStrutturaEdilizia(p.StrutturaSelezionata))
        return;
    MostraRigaStruttura(p, p.StrutturaSelezionata);
    p.VisualizzaProgetto();
}

void IncollaStrutturaEdilizia(progetto &p)
{
    if (!::IncollaStrutturaEdilizia(p.StrutturaSelezionata))
        return;
    MostraRigaStruttura(p, p.StrutturaSelezionata);
    MostraStrutturaSelezionata(p);
}

void PrelevaStrutturaEdiliziaArchivio(progetto &p)
{
    const ServiziPagineProgetto &s = serviziPagineProgetto();
    if (s.PrelevaStrutturaEdiliziaArchivio)
        s.PrelevaStrutturaEdiliziaArchivio(StrutturaEdiliziaSelezionata.ID_struttura_edilizia);
    (void)p;
}

void InserisciStrutturaEdiliziaArchivio(progetto &p)
{
    if (::InserisciStrutturaEdiliziaArchivio(p.StrutturaSelezionata))
        AggiornaArchivioAperto(p, QStringLiteral("StruttureEdilizie"));
}

// ---- Thermal-bridge types -------------------------------------------------------------------------

void NuovoPonteTermico(progetto &p)
{
    if (!::NuovoPonteTermico(p.PonteSelezionato))
        return;
    MostraRigaPonte(p, p.PonteSelezionato);
    MostraPonteSelezionato(p);
}

void CancellaPonteTermico(progetto &p)
{
    if (!::CancellaPonteTermico(p.PonteSelezionato))
        return;
    MostraRigaPonte(p, p.PonteSelezionato);
    p.VisualizzaProgetto();
}

void IncollaPonteTermico(progetto &p)
{
    if (!::IncollaPonteTermico(p.PonteSelezionato))
        return;
    MostraRigaPonte(p, p.PonteSelezionato);
    MostraPonteSelezionato(p);
}

void PrelevaPonteTermicoArchivio(progetto &p)
{
    const ServiziPagineProgetto &s = serviziPagineProgetto();
    if (s.PrelevaPonteTermicoArchivio)
        s.PrelevaPonteTermicoArchivio(PonteTermicoSelezionato.ID);
    (void)p;
}

void InserisciPonteTermicoArchivio(progetto &p)
{
    if (::InserisciPonteTermicoArchivio(p.PonteSelezionato))
        AggiornaArchivioAperto(p, QStringLiteral("PontiTermici"));
}

// ---- Layer material -------------------------------------------------------------------------------

void IncollaMateriale(progetto &p)
{
    if (MaterialeAppunti.ID_materiale <= 0)
        return;
    // The layer card's boxes, wherever the pages put them, check and store the pasted values.
    std::vector<Legame> scheda;
    for (const DescrizionePagina &pagina : PagineProgetto())
        for (const Legame &l : pagina.caselle)
            if (l.dove == DoveCampo::Strato)
                scheda.push_back(l);
    if (!IncollaMaterialeStrato(p.StrutturaSelezionata, strato_corrente, MaterialeAppunti, scheda))
        return;
    const ServiziPagineProgetto &s = serviziPagineProgetto();
    // The layer card shows the layer again when the editor has one; the list and totals in any case.
    if (s.MostraStrutturaEdiliziaTipo)
        s.MostraStrutturaEdiliziaTipo();
    else
        RiempiGrigliaStrati(p);
}

void InserisciMaterialeArchivio(progetto &p) { ::InserisciMaterialeArchivio(p.StrutturaSelezionata, strato_corrente); }

std::function<void(progetto &)> ComandoVoce(const QString &voce)
{
    static const struct {
        const char *voce;
        void (*comando)(progetto &);
    } voci[] = {
        {"mnuPopUpStrutturaNuova", &NuovaStrutturaEdilizia},
        {"mnuPopUpStrutturaPreleva", &PrelevaStrutturaEdiliziaArchivio},
        {"mnuPopUpStrutturaPaste", &IncollaStrutturaEdilizia},
        {"mnuPopUpStrutturaCancella", &CancellaStrutturaEdilizia},
        {"mnuPopUpStrutturaUpdateDB", &InserisciStrutturaEdiliziaArchivio},
        {"mnuPopUpPonteNuovo", &NuovoPonteTermico},
        {"mnuPopUpPontePreleva", &PrelevaPonteTermicoArchivio},
        {"mnuPopUpPontePaste", &IncollaPonteTermico},
        {"mnuPopUpPonteCancella", &CancellaPonteTermico},
        {"mnuPopUpPonteUpdateDB", &InserisciPonteTermicoArchivio},
    };
    for (const auto &v : voci)
        if (voce == QLatin1String(v.voce))
            return v.comando;
    return {};
}

// ---- Layers ---------------------------------------------------------------------------------------

void RiempiGrigliaStrati(progetto &p)
{
    FlexGrid *g = GridMat1(p);
    if (!g)
        return;
    const int n = p.StrutturaSelezionata;
    const int righe = SlotStruttura(n) ? std::clamp(numstrati_struttura_corrente, 0, MaxStratiTipo) : 0;
    g->Clear();
    g->SetCols(ColonneGrigliaStrati);
    g->SetRows(righe + 1);
    const auto &colonne = IntestazioniGrigliaStrati();
    // A header is never cut: its column takes the header's width in the grid's own font.
    const QFontMetrics m(g->font());
    for (int c = 0; c < ColonneGrigliaStrati; ++c) {
        const QString intestazione = QString::fromUtf8(colonne[static_cast<std::size_t>(c)].intestazione);
        const int serve = int(std::ceil((m.horizontalAdvance(intestazione) + 8) * g->TwipsPerPixel()));
        g->SetColWidth(c, std::max(colonne[static_cast<std::size_t>(c)].larghezza, serve));
        g->SetTextMatrix(0, c, intestazione);
    }
    if (!SlotStruttura(n))
        return;
    OrdinaStrati(n);
    const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[static_cast<std::size_t>(n)];
    for (int r = 1; r <= righe; ++r)
        for (int c = 0; c < ColonneGrigliaStrati; ++c)
            g->SetTextMatrix(r, c, TestoCellaStrato(t.Strati[static_cast<std::size_t>(r)], r, c));
    if (serviziPagineProgetto().RicalcolaStrutturaSelezionata)
        serviziPagineProgetto().RicalcolaStrutturaSelezionata();
}

void AggiornaSchedaMateriale(progetto &p)
{
    C1Tab *t = p.Schede(QStringLiteral("C1Tab2m"));
    QWidget *scheda = p.findChild<QWidget *>(QStringLiteral("Frame6m"));
    if (numstrati_struttura_corrente > 0) {
        if (t)
            t->SetCaption(QStringLiteral("Lista dei materiali|Scheda materiale"));
        if (scheda)
            scheda->show();
    } else {
        if (t) {
            t->SetCaption(QStringLiteral("Lista dei materiali"));
            t->SetCurrTab(0);
        }
        if (scheda)
            scheda->hide();
    }
}

void MostraStrutturaSelezionata(progetto &p)
{
    OffriScheda(p, "C1Tab1(0)",
                SlotStruttura(p.StrutturaSelezionata) &&
                    StruttureEdilizieTipo[static_cast<std::size_t>(p.StrutturaSelezionata)].usato == QLatin1String("S"));
    const ServiziPagineProgetto &s = serviziPagineProgetto();
    if (s.MostraStrutturaEdiliziaTipo) {
        s.MostraStrutturaEdiliziaTipo();
        return;
    }
    const int n = p.StrutturaSelezionata;
    if (!SlotStruttura(n))
        return;
    numstrati_struttura_corrente = ContaStratiUsati(StruttureEdilizieTipo[static_cast<std::size_t>(n)]);
    strato_corrente = numstrati_struttura_corrente > 0 ? 1 : 0;
    p.RiempiCaselle(CaselleStrutturaTipo());
    RiempiGrigliaStrati(p);
    AggiornaSchedaMateriale(p);
}

void MostraPonteSelezionato(progetto &p)
{
    OffriScheda(p, "C1Tab1(1)", SlotPonte(p.PonteSelezionato) &&
                                      PontiTermiciTipo[static_cast<std::size_t>(p.PonteSelezionato)].usato == QLatin1String("S"));
    p.RiempiCaselle(CasellePonteTipo());
    MostraImmaginePonte(p, p.PonteSelezionato);
}

void MostraRigaStruttura(progetto &p, int n) { MostraRiga(p, "VSFlexGrid1", GrigliaStruttureTipo, n); }
void MostraRigaPonte(progetto &p, int n) { MostraRiga(p, "VSFlexGrid2", GrigliaPontiTipo, n); }

} // namespace libreria

// The layer menu's entries reach the project window by name when it is the active child.
void progetto::IncollaMateriale() { libreria::IncollaMateriale(*this); }
void progetto::InserisciMaterialeArchivio() { libreria::InserisciMaterialeArchivio(*this); }
