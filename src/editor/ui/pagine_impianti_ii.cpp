// The distribution, lighting and renewable pages' own controls: the distribution method's networks, the
// "Scegli..." buttons, the lighting-zone list, the biomass generator's zone boxes and the cogeneration
// unit's operation mode.
#include "editor/ui/pagine_impianti_ii.h"

#include "documents/relazione_calcolo/relazione_calcolo.h"
#include "editor/progetto.h"
#include "editor/regole_impianti.h"
#include "editor/regole_impianti_ii.h"
#include "editor/ui/moduli_pagine.h"
#include "editor/ui/pagina_pdc.h"
#include "editor/ui/pagina_trasporto.h"
#include "editor/ui/reti_impianti.h"
#include "editor/elenco_reti.h"
#include "model/finestra_progetto.h"
#include "model/input.h"
#include "model/progetto.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/vs_viewport.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace {

// A button on the row after the box `casella`.
QPushButton *PulsanteDopo(progetto &f, const QString &casella, const QString &nome, const QString &testo)
{
    QWidget *b = f.PerNome(casella);
    QFormLayout *form = FormDelControllo(b);
    if (!form)
        return nullptr;
    int riga = -1;
    QFormLayout::ItemRole ruolo{};
    form->getWidgetPosition(b, &riga, &ruolo);
    auto *p = new QPushButton(testo, form->parentWidget());
    p->setObjectName(nome);
    form->insertRow(riga + 1, QString(), p);
    return p;
}

progetto *FinestraAperta()
{
    return FinestraProgettoInstallata() ? dynamic_cast<progetto *>(&finestraProgetto()) : nullptr;
}

QString NomeCasellaZona(int n) { return QStringLiteral("CheckZonaBiomasse(%1)").arg(n); }

// The rule's effects, the networks' tab control (a tab control, not a plant control) shown by itself.
void Applica(progetto &f, EffettiControlli e, bool dallUtente)
{
    if (const auto it = e.visibili.find(QStringLiteral("C1Tab6Distribuzione")); it != e.visibili.end()) {
        if (C1Tab *t = f.Schede(it->first))
            t->setVisible(it->second);
        e.visibili.erase(it);
    }
    f.ApplicaEffetti(e, dallUtente);
}

void ZonaBiomasseCliccata(progetto &f)
{
    if (AggiornamentoZoneBiomasse)
        return;
    std::vector<int> spuntate;
    for (const CasellaZonaBiomasse &c : CaselleZoneBiomasse())
        if (auto *b = f.PerNome<QCheckBox>(NomeCasellaZona(c.zona)); b && b->isChecked())
            spuntate.push_back(c.zona);
    DatiProgetto.biomasse.zone_servite = ElencoZoneBiomasse(spuntate);
    SegnalaProgettoModificato();
}

} // namespace

void CostruisciPagineImpiantiII(progetto &f)
{
    CostruisciPaginaPDC(f);
    CostruisciReti(f);
    if (QPushButton *p = PulsanteDopo(f, QStringLiteral("Text1(41)"), QStringLiteral("Command3(2)"), QStringLiteral("Scegli...")))
        QObject::connect(p, &QPushButton::clicked, &f, [&f] { Applica(f, SceltaRendimentoDistribuzione(), true); });
    if (QPushButton *p = PulsanteDopo(f, QStringLiteral("Text1(72)"), QStringLiteral("Command3(0)"), QStringLiteral("Scegli...")))
        QObject::connect(p, &QPushButton::clicked, &f, [&f] { Applica(f, SceltaFattorePicco(), true); });
    if (QFormLayout *luce = FormDellaPagina(f.Pagina("C1TabImpianti", 4))) {
        // The outdoor lighting's power and control in their frame.
        auto *esterne = new QGroupBox(QStringLiteral("Zone esterne"), luce->parentWidget());
        esterne->setObjectName(QStringLiteral("Frame24"));
        auto *fe = new QFormLayout(esterne);
        fe->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        for (const char *c : {"Text1(125)", "ComboSistemaControllo"})
            if (QWidget *w = f.PerNome(QString::fromLatin1(c)))
                SpostaRigaForm(w, fe);
        luce->insertRow(0, esterne);
        auto *elenco = new QPushButton(QStringLiteral("Elenco zone per l'illuminazione interna"), luce->parentWidget());
        elenco->setObjectName(QStringLiteral("Command13"));
        luce->addRow(QString(), elenco);
        QObject::connect(elenco, &QPushButton::clicked, &f, [] { ElencoZoneIlluminazione(); });
    }
    // The biomass generator's zones: one box per zone in use, in a scrolling box.
    if (QFormLayout *bio = FormDellaPagina(f.Pagina("C1Tab4", 2))) {
        auto *zone = new QGroupBox(QStringLiteral("Zone termiche servite"), bio->parentWidget());
        zone->setObjectName(QStringLiteral("FrameZoneBiomasse"));
        auto *l = new QVBoxLayout(zone);
        auto *vp = new QWidget(zone);
        vp->setObjectName(QStringLiteral("VSViewPort3"));
        new QVBoxLayout(vp);
        l->addWidget(vp);
        bio->addRow(zone);
    }
    // The air-handling unit's pumps, fans and heat recovery, each in its frame.
    if (QFormLayout *uta = FormDellaPagina(f.Pagina("C1TabImpianti", 3))) {
        const struct {
            const char *titolo;
            std::initializer_list<const char *> controlli;
        } cornici[] = {
            {"Pompa di collegamento al generatore a combustione", {"Combo8(0)", "ComboVel(0)", "Text3(10)"}},
            {"Pompa di collegamento alla pompa di calore", {"Combo8(1)", "ComboVel(1)", "Text3(11)"}},
            {"Ventilatore di ripresa", {"Text3(12)", "Text3(13)", "Text3(19)"}},
            {"Ventilatore di mandata", {"Text3(14)", "Text3(15)", "Text3(18)"}},
            {"Recuperatore di calore", {"Text3(16)", "Text3(17)"}},
        };
        int dove = 0;
        if (QWidget *primo = f.PerNome(QStringLiteral("Combo8(0)"))) {
            QFormLayout::ItemRole ruolo{};
            uta->getWidgetPosition(primo, &dove, &ruolo);
            dove = std::max(dove, 0);
        }
        for (int i = 0; i < 5; ++i) {
            auto *g = new QGroupBox(QString::fromUtf8(cornici[i].titolo), uta->parentWidget());
            g->setObjectName(QStringLiteral("FramePomp(%1)").arg(i));
            auto *fg = new QFormLayout(g);
            fg->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
            for (const char *c : cornici[i].controlli)
                if (QWidget *w = f.PerNome(QString::fromLatin1(c)))
                    SpostaRigaForm(w, fg);
            uta->insertRow(std::min(dove + i, uta->rowCount()), g);
        }
    }
    // The lift page in its reading order.
    DisponiPaginaTrasporto(f);
    // The cogeneration curves' caption.
    if (QWidget *curve = f.PerNome(QStringLiteral("PictureReseCoge")))
        if (QFormLayout *form = FormDelControllo(curve)) {
            int riga = -1;
            QFormLayout::ItemRole ruolo{};
            form->getWidgetPosition(curve, &riga, &ruolo);
            auto *titolo = new QLabel(QStringLiteral("Grafico delle curve di resa"), form->parentWidget());
            titolo->setObjectName(QStringLiteral("LabelGraficoCoge"));
            form->insertRow(riga, titolo);
        }
}

void CreaCaselleZoneBiomasse(progetto &f)
{
    auto *vp = f.PerNome(QStringLiteral("VSViewPort3"));
    if (!vp)
        return;
    auto *righe = static_cast<QVBoxLayout *>(vp->layout());
    for (const CasellaZonaBiomasse &c : CaselleZoneBiomasse()) {
        auto *b = vp->findChild<QCheckBox *>(NomeCasellaZona(c.zona));
        if (!b) {
            b = new QCheckBox(vp);
            b->setObjectName(NomeCasellaZona(c.zona));
            QObject::connect(b, &QCheckBox::clicked, &f, [&f] { ZonaBiomasseCliccata(f); });
            // In zone order whatever the order of creation.
            int dove = 0;
            while (dove < righe->count()) {
                QWidget *w = righe->itemAt(dove)->widget();
                if (w && w->objectName().mid(18).chopped(1).toInt() > c.zona)
                    break;
                ++dove;
            }
            righe->insertWidget(dove, b);
            // A new box follows the page's installed check, as the boxes made before it.
            b->setEnabled(DatiProgetto.rinnovabili_biomasse == 1);
        }
        b->setText(c.didascalia);
        b->show();
    }
    // Boxes of zones no longer in use are hidden; every box is set from the stored list alone.
    AggiornamentoZoneBiomasse = true;
    const std::vector<int> servite = ZoneBiomasseServite(DatiProgetto.biomasse.zone_servite);
    for (QCheckBox *b : vp->findChildren<QCheckBox *>()) {
        const int n = b->objectName().mid(18).chopped(1).toInt();
        const bool usata = n >= 1 && n <= MaxZoneTermiche && ZoneTermiche[std::size_t(n)].usato == QLatin1String("S");
        b->setVisible(usata);
        b->setChecked(usata && std::find(servite.begin(), servite.end(), n) != servite.end());
    }
    AggiornamentoZoneBiomasse = false;
}

void MostraPagineImpiantiII(progetto &f)
{
    MostraDatiPDC(f);
    for (ListaRete l : {ListaRete::Tubazioni, ListaRete::TubazioniACS, ListaRete::Condotte})
        MostraGrigliaRete(f, l);
    Applica(f, RegolaMetodoDistribuzione(DatiProgetto.tipo_calcolo_etad, false), false);
    Applica(f, RegolaFunzionamentoCogenerazione(DatiProgetto.cogenerazione.tipo_coge_funzionamento), false);
}

void RegistraPagineImpiantiII()
{
    RegistraPaginaPDC();
    ServiziPagineProgetto &s = serviziPagineProgetto();
    s.MostraPagineImpiantiII = [](progetto &f) { MostraPagineImpiantiII(f); };
    s.ConfermaCaselleImpiantiII = [](progetto &f) {
        ConfermaCellePDC(f);
        ConfermaCaselleReti(f);
    };
    progetto::RegistraSeguitoImpianto(QStringLiteral("MostraGrigliaRete"),
                                      [](progetto &f, int, bool) { MostraGrigliaRete(f, ListaRete::Tubazioni); });
    progetto::RegistraSeguitoImpianto(QStringLiteral("MostraGrigliaReteACS"),
                                      [](progetto &f, int, bool) { MostraGrigliaRete(f, ListaRete::TubazioniACS); });
    s.CreaCaselleZoneBiomasse = [] {
        if (progetto *f = FinestraAperta())
            CreaCaselleZoneBiomasse(*f);
    };
    progetto::RegistraSeguitoImpianto(QStringLiteral("OptionDis"), [](progetto &f, int valore, bool dallUtente) {
        Applica(f, RegolaMetodoDistribuzione(valore, dallUtente), dallUtente);
    });
    progetto::RegistraSeguitoImpianto(QStringLiteral("ComboTipoCogeFunzionamento_Click"), [](progetto &f, int, bool u) {
        Applica(f, RegolaFunzionamentoCogenerazione(DatiProgetto.cogenerazione.tipo_coge_funzionamento), u);
    });
}

void CancellaPagineImpiantiII()
{
    ServiziPagineProgetto &s = serviziPagineProgetto();
    s.TracciaGraficoEER = nullptr;
    s.MostraPrestazioniPDC = nullptr;
    s.MostraPagineImpiantiII = nullptr;
    s.ConfermaCaselleImpiantiII = nullptr;
    s.CreaCaselleZoneBiomasse = nullptr;
    for (const char *n : {"CheckPDC_raffrescamento", "ComboTipologiaSistema", "OptionDis", "ComboTipoCogeFunzionamento_Click",
                          "MostraGrigliaRete", "MostraGrigliaReteACS"})
        progetto::RegistraSeguitoImpianto(QString::fromLatin1(n), {});
    InstallaGraficoEER({});
}
