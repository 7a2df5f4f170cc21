#include "editor/ui/fogli_progetto.h"

#include "drawing/commands/elimina_entita.h"
#include "drawing/ui/planix.h"
#include "editor/elenchi_scelta.h"
#include "editor/fogli_proprieta.h"
#include "editor/pagine/griglie.h"
#include "editor/progetto.h"
#include "model/legami.h"
#include "platform/ui/flex_grid.h"

#include <QCursor>
#include <QMenu>
#include <QPointer>

namespace {

struct Griglia {
    const char *nome;
    Foglio foglio;
    const TabellaGriglia *tabella;
};
const Griglia Griglie[] = {
    {"VSGrid1(0)", Foglio::ZoneTermiche, &GrigliaZoneTermiche},
    {"VSGrid1(3)", Foglio::ZoneTemperaturaCostante, &GrigliaZoneTempCostante},
    {"VSGrid1(4)", Foglio::ZoneNonRiscaldate, &GrigliaZoneNonRiscaldate},
    {"VSFlexGrid3(1)", Foglio::StruttureDisperdenti, &GrigliaStruttureDisperdenti},
    {"VSFlexGrid3(2)", Foglio::PontiDisperdenti, &GrigliaPontiDisperdenti},
};

// A zone sheet from its table: the cells of every slot, a free slot's column emptied.
void RiempiFoglioZone(FlexGrid &g, const TabellaGriglia &t)
{
    g.SetRedraw(false);
    for (int s = 1; s <= t.slot && s < g.Cols(); ++s) {
        for (int r = 1; r < g.Rows(); ++r)
            g.SetTextMatrix(r, s, QString());
        for (const CellaSlot &c : CelleSlot(t, s))
            if (c.posizione >= 1 && c.posizione < g.Rows())
                g.SetTextMatrix(c.posizione, s, c.testo);
    }
    g.SetRedraw(true);
}

void MostraMenu(QWidget *padre, const MenuFoglio &m)
{
    QMenu menu(padre);
    menu.setObjectName(m.menu);
    for (const auto &[id, abilitata] : m.voci) {
        const VoceMenuFoglio *v = VoceMenuFoglioDi(id);
        if (!v)
            continue;
        QAction *a = menu.addAction(QString::fromUtf8(v->didascalia));
        a->setObjectName(id);
        a->setEnabled(abilitata);
        QObject::connect(a, &QAction::triggered, a, [esegui = v->esegui] { esegui(); });
    }
    menu.exec(QCursor::pos());
}

} // namespace

void RegistraFogliProgetto(Planix *piano)
{
    RegistraElenchiProgetto();
    QPointer<Planix> pianoProgetto(piano);
    serviziPagineProgetto().ClicFoglio = [pianoProgetto](progetto &w, const QString &nome, int colonna, int riga,
                                                         int pulsante) {
        const Griglia *g = nullptr;
        for (const Griglia &x : Griglie)
            if (nome == QLatin1String(x.nome))
                g = &x;
        if (!g)
            return;
        FlexGrid *grid = w.Griglia(nome);
        ServiziFogli &s = serviziFogli();
        s.SincronizzaAlbero = [&w](const QString &k) { w.sincronizza_albero(k); };
        s.CaricaAlbero = [&w] { w.carica_albero(); };
        s.VisualizzaProgetto = [&w] { w.VisualizzaProgetto(); };
        s.RiempiFogliElementi = [&w] { w.RiempiGrigliaStruttureDisperdenti(); };
        s.RiempiFoglio = [grid, t = g->tabella] {
            if (grid)
                RiempiFoglioZone(*grid, *t);
        };
        s.RiempiElencoZone = [&w] { w.MostraZonaServita(); };
        // A new zone brings its cooling button: the whole window follows the tables.
        s.PulsantiRaffrescamento = [&w] { w.VisualizzaProgetto(); };
        s.MostraMenu = [&w](const MenuFoglio &m) { MostraMenu(&w, m); };
        s.RimuoviEntita = [pianoProgetto](int k) {
            if (!pianoProgetto)
                return;
            if (EliminaEntitaPiano(pianoProgetto->drawing(), k))
                pianoProgetto->Regen();
        };
        s.Ridisegna = [&w] { w.update(); };
        ClicFoglio(g->foglio, colonna, riga, pulsante);
        // The current cell back on the cell clicked.
        if (grid && riga >= 0 && colonna >= 0 && riga < grid->Rows() && colonna < grid->Cols()) {
            grid->SetRow(riga);
            grid->SetCol(colonna);
        }
        serviziFogli() = {};
    };
}
