#include "dialogs/ui/finestre_impianti_zona.h"

#include "dialogs/dialoghi_impianti_zona.h"
#include "dialogs/dialoghi_rete.h"
#include "dialogs/fornitore_dialoghi.h"
#include "dialogs/ui/dialoghi_input.h"
#include "dialogs/ui/finestra_dialogo.h"
#include "platform/ui/flex_grid.h"
#include "servizi_finestre/frm_msg_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>

namespace {

QString L(const char *t) { return QString::fromLatin1(t); }

enum class Tipo { Casella, Lista, Risultato, Spunta };

QWidget *Controllo(FinestraDialogo &f, Tipo tipo, const QString &nome)
{
    switch (tipo) {
    case Tipo::Casella: {
        QLineEdit *e = f.Casella(nome);
        e->setAlignment(Qt::AlignRight);
        e->setMaxLength(10);
        e->setMinimumWidth(80);
        e->setMaximumWidth(110);
        return e;
    }
    case Tipo::Lista: {
        QComboBox *c = f.Lista(nome);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(28);
        return c;
    }
    case Tipo::Risultato: {
        QLabel *l = f.Etichetta(nome);
        l->setWordWrap(false);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(90);
        return l;
    }
    case Tipo::Spunta: return f.Spunta(nome);
    }
    return nullptr;
}

struct Riga {
    Tipo tipo;
    const char *nome;
    const char *etichetta = nullptr;   // the caption's control name; "Etichetta_" + nome when null
};

// Rows of a caption and its control, appended to `g` from row `da`.
QGridLayout *Righe(FinestraDialogo &f, std::initializer_list<Riga> righe, QGridLayout *g = nullptr, int colonna = 0)
{
    if (!g)
        g = new QGridLayout;
    int r = 0;
    while (g->itemAtPosition(r, colonna))
        ++r;
    for (const Riga &riga : righe) {
        if (riga.tipo == Tipo::Spunta) {
            g->addWidget(Controllo(f, riga.tipo, L(riga.nome)), r++, colonna, 1, 2);
            continue;
        }
        QLabel *didascalia =
            f.Etichetta(riga.etichetta ? L(riga.etichetta) : QStringLiteral("Etichetta_") + L(riga.nome));
        didascalia->setMinimumWidth(170);
        g->addWidget(didascalia, r, colonna);
        g->setColumnStretch(colonna, 1);
        QWidget *w = Controllo(f, riga.tipo, L(riga.nome));
        if (riga.tipo == Tipo::Casella)
            g->addWidget(w, r++, colonna + 1, Qt::AlignLeft | Qt::AlignVCenter);
        else
            g->addWidget(w, r++, colonna + 1);
    }
    return g;
}

// ---- Air changes ---------------------------------------------------------------------------------

void ComponiVentilazione(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QGroupBox *zona = f.Cornice(QStringLiteral("Frame2"));
    auto *vz = new QVBoxLayout(zona);
    QGroupBox *tipo = f.Cornice(QStringLiteral("Frame4"));
    auto *ht = new QHBoxLayout(tipo);
    for (QRadioButton *r : f.Opzioni(QStringLiteral("Option1")))
        ht->addWidget(r);
    vz->addWidget(tipo);
    // The residential natural group, in the place of Frame3.
    vz->addLayout(Righe(f, {{Tipo::Lista, "Combo6", "Label1(15)"},
                            {Tipo::Casella, "Text1(8)", "Label1(16)"},
                            {Tipo::Lista, "Combo1(0)", "Label1(17)"},
                            {Tipo::Casella, "Text1(7)", "Label1(9)"}}));
    QGroupBox *riferimento = f.Cornice(QStringLiteral("Frame3"));
    riferimento->setLayout(Righe(f, {{Tipo::Casella, "Text1(2)"},
                                     {Tipo::Casella, "Text1(0)"},
                                     {Tipo::Casella, "Text1(3)"},
                                     {Tipo::Lista, "Combo1(1)"},
                                     {Tipo::Casella, "Text1(4)"},
                                     {Tipo::Casella, "Text1(5)"}}));
    vz->addWidget(riferimento);
    // The air-change row lies under the group shown: the hidden ones take no room.
    vz->addLayout(Righe(f, {{Tipo::Casella, "Text2"}}));
    QGroupBox *effettive = f.Cornice(QStringLiteral("Frame1(1)"));
    effettive->setLayout(Righe(f, {{Tipo::Lista, "Combo8"},
                                   {Tipo::Casella, "Text1(1)"},
                                   {Tipo::Lista, "Combo3"},
                                   {Tipo::Lista, "Combo4"},
                                   {Tipo::Lista, "Combo5"},
                                   {Tipo::Lista, "Combo2"},
                                   {Tipo::Spunta, "Check1"}}));
    vz->addWidget(effettive);
    vz->addStretch();
    v->addWidget(zona);
    v->addLayout(f.PulsantiOkAnnulla());
    f.setMinimumWidth(620);
}

// ---- Cooling ---------------------------------------------------------------------------------------

void ComponiRaffrescamento(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QGroupBox *zona = f.Cornice(QStringLiteral("Frame2"));
    auto *g = new QGridLayout(zona);
    g->addWidget(f.Spunta(QStringLiteral("CheckImpianto")), 0, 0, 1, 4);
    Righe(f, {{Tipo::Casella, "Text1(0)", "Label1(12)"},
              {Tipo::Lista, "ComboTipologiaTerminali", "Label1(1)"},
              {Tipo::Lista, "ComboTipologiaRegolazione", "Label1(6)"},
              {Tipo::Lista, "ComboTipologiaSistema", "Label1(0)"},
              {Tipo::Lista, "ComboTipologiaMacchina", "Label1(2)"},
              {Tipo::Lista, "ComboTipologiaAzionamento", "Label1(3)"},
              {Tipo::Lista, "ComboVelocitaVentilatore", "Label1(4)"},
              {Tipo::Casella, "Text1(2)", "Label1(8)"},
              {Tipo::Casella, "Text1(3)", "Label1(9)"},
              {Tipo::Casella, "Text1(19)", "Label1(10)"},
              {Tipo::Casella, "Text1(4)", "Label1(11)"}},
          g, 0);
    auto *destra = new QGridLayout;
    Righe(f, {{Tipo::Lista, "ComboFattoreSporcamento", "Label1(5)"},
              {Tipo::Casella, "Text1(5)", "Label1(13)"},
              {Tipo::Spunta, "CheckValvola"},
              {Tipo::Casella, "Text1(6)", "Label1(14)"},
              {Tipo::Spunta, "CheckPortataFissa"},
              {Tipo::Casella, "Text1(1)", "Label1(7)"}},
          destra, 0);
    // The EER table: load factor and air temperature are reference texts.
    auto *eer = new QGridLayout;
    eer->addWidget(f.Etichetta(QStringLiteral("Label1(19)")), 0, 0, 1, 3);
    eer->addWidget(f.Etichetta(QStringLiteral("Label1(15)")), 1, 0);
    eer->addWidget(f.Etichetta(QStringLiteral("Label1(16)")), 1, 1);
    eer->addWidget(f.Etichetta(QStringLiteral("Label1(17)")), 1, 2);
    const char *const righe[4][3] = {{"Text1(7)", "Text1(8)", "Text1(9)"},
                                     {"Text1(10)", "Text1(11)", "Text1(12)"},
                                     {"Text1(13)", "Text1(14)", "Text1(15)"},
                                     {"Text1(16)", "Text1(17)", "Text1(18)"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            eer->addWidget(Controllo(f, Tipo::Casella, L(righe[r][c])), r + 2, c);
    destra->addLayout(eer, destra->rowCount(), 0, 1, 2);
    g->addLayout(destra, 1, 2, 11, 2, Qt::AlignTop);
    v->addWidget(zona);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(f.Pulsante(QStringLiteral("Command2")));
    pulsanti->addLayout(f.PulsantiOkAnnulla());
    v->addLayout(pulsanti);
}

// ---- Lighting --------------------------------------------------------------------------------------

void ComponiIlluminazione(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QGroupBox *zona = f.Cornice(QStringLiteral("Frame2"));
    auto *g = new QGridLayout(zona);
    g->addWidget(f.Spunta(QStringLiteral("CheckImpianto")), 0, 0, 1, 4);
    g->addWidget(f.Etichetta(QStringLiteral("Etichetta_Text1(4)")), 1, 0);
    QLineEdit *descrizione = f.Casella(QStringLiteral("Text1(4)"));
    descrizione->setMaxLength(300);
    g->addWidget(descrizione, 1, 1, 1, 3);
    Righe(f, {{Tipo::Casella, "Text1(5)"}, {Tipo::Lista, "Combo1"}, {Tipo::Casella, "Text1(1)"},
              {Tipo::Casella, "Text1(0)"}, {Tipo::Lista, "ComboSistemaControllo"}, {Tipo::Lista, "ComboTipologiaZona"},
              {Tipo::Lista, "ComboPenetrazioneLuce"}, {Tipo::Lista, "ComboControlloLuce"}},
          g, 0);
    // The factors and "Determina..." beside their lists.
    const auto accanto = [&](const char *lista, QWidget *w, QWidget *didascalia) {
        for (int r = 0; r < g->rowCount(); ++r)
            if (QLayoutItem *i = g->itemAtPosition(r, 1); i && i->widget() && i->widget()->objectName() == L(lista)) {
                if (didascalia)
                    g->addWidget(didascalia, r, 2);
                g->addWidget(w, r, 3);
            }
    };
    accanto("ComboSistemaControllo", Controllo(f, Tipo::Casella, QStringLiteral("Text1(2)")),
            f.Etichetta(QStringLiteral("Etichetta_Text1(2)")));
    accanto("ComboTipologiaZona", Controllo(f, Tipo::Casella, QStringLiteral("Text1(3)")),
            f.Etichetta(QStringLiteral("Etichetta_Text1(3)")));
    accanto("ComboPenetrazioneLuce", f.Pulsante(QStringLiteral("Command2")), nullptr);
    v->addWidget(zona);
    v->addLayout(f.PulsantiOkAnnulla());
}

void ComponiLuceDiurna(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    v->addLayout(Righe(f, {{Tipo::Casella, "Text1(0)"}, {Tipo::Casella, "Text1(9)"}, {Tipo::Casella, "Text1(1)"},
                           {Tipo::Casella, "Text1(2)"}, {Tipo::Casella, "Text1(3)"}, {Tipo::Casella, "Text1(4)"},
                           {Tipo::Casella, "Text1(5)"}, {Tipo::Casella, "Text1(6)"}, {Tipo::Casella, "Text1(7)"},
                           {Tipo::Casella, "Text1(8)"}}));
    QGridLayout *risultati =
        Righe(f, {{Tipo::Risultato, "Label2(0)"}, {Tipo::Risultato, "Label2(1)"}, {Tipo::Risultato, "Label2(2)"}});
    risultati->addWidget(f.Pulsante(QStringLiteral("Command2")), 2, 2);
    v->addLayout(risultati);
    v->addLayout(f.PulsantiOkAnnulla());
}

// The grid of the lighting zones: filled from the controller, a click opens the zone's dialog.
void ComponiZoneIlluminazione(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QGroupBox *cornice = f.Cornice(QStringLiteral("Frame1"));
    auto *vc = new QVBoxLayout(cornice);
    auto *griglia = new FlexGrid(cornice);
    griglia->setObjectName(QStringLiteral("VSFlexGrid1"));
    griglia->SetSelectionMode(FlexGrid::flexSelectionByRow);
    griglia->setMinimumSize(560, 300);
    vc->addWidget(griglia);
    auto *c = static_cast<ControlloreZoneIlluminazione *>(&f.Controllore());
    const auto riempi = [griglia, c] {
        const auto &righe = c->Griglia();
        griglia->SetRedraw(false);
        griglia->SetCols(3);
        griglia->SetRows(int(righe.size()));
        griglia->SetFixedRows(1);
        griglia->SetFixedCols(0);
        for (int r = 0; r < int(righe.size()); ++r)
            for (int k = 0; k < 3; ++k)
                griglia->SetTextMatrix(r, k, righe[std::size_t(r)][std::size_t(k)]);
        griglia->SetColWidth(0, 1200);
        griglia->SetColWidth(1, 1500);
        griglia->SetColWidth(2, 4500);
        griglia->SetRow(c->RigaCorrente() < griglia->Rows() ? c->RigaCorrente() : 0);
        griglia->SetRedraw(true);
    };
    riempi();
    QObject::connect(griglia, &FlexGrid::Click, &f, [griglia, c, riempi] {
        c->ClicGriglia(griglia->Row());
        riempi();
    });
    v->addWidget(cornice);
    v->addLayout(f.PulsantiOkAnnulla());
}

// ---- Distribution efficiency -------------------------------------------------------------------------

// A section of a building for a plant layout, 144 × 144 pixels.
QPixmap Sezione(int quale)
{
    QPixmap p(144, 144);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QPen muro(Qt::black, 2), tubo(Qt::red, 2), freddo(Qt::blue, 2);
    const auto generatore = [&g](int x, int y) {
        g.fillRect(x, y, 12, 16, QColor(200, 60, 40));
        g.setPen(Qt::black);
        g.drawRect(x, y, 12, 16);
    };
    const auto radiatore = [&g](int x, int y) {
        g.setPen(Qt::black);
        for (int i = 0; i < 4; ++i)
            g.drawLine(x + 3 * i, y, x + 3 * i, y + 10);
    };
    g.setPen(muro);
    switch (quale) {
    case 1: // two storeys, a generator on each floor
        g.drawRect(20, 20, 104, 110);
        g.drawLine(20, 75, 124, 75);
        g.drawLine(10, 20, 72, 4);
        g.drawLine(72, 4, 134, 20);
        for (int piano : {0, 1}) {
            const int y = 56 + piano * 55;
            generatore(28, y);
            radiatore(100, y + 4);
            g.setPen(tubo);
            g.drawLine(40, y + 6, 100, y + 6);
            g.setPen(freddo);
            g.drawLine(40, y + 12, 100, y + 12);
        }
        break;
    case 2: // one generator at ground level, a riser to both floors
        g.drawRect(20, 20, 104, 110);
        g.drawLine(20, 75, 124, 75);
        g.drawLine(10, 20, 72, 4);
        g.drawLine(72, 4, 134, 20);
        generatore(28, 111);
        g.setPen(tubo);
        g.drawLine(40, 117, 60, 117);
        g.drawLine(60, 117, 60, 62);
        for (int y : {62, 117}) {
            g.setPen(tubo);
            g.drawLine(60, y, 100, y);
            radiatore(100, y - 4);
        }
        break;
    default: { // basement generator, a riser in the external wall (cavity, inner chase, internal wall)
        g.drawLine(20, 10, 20, 134);   // external wall
        g.drawLine(34, 10, 34, 134);
        if (quale == 3)
            g.drawLine(27, 10, 27, 134);   // the cavity
        if (quale == 5) {
            g.setPen(QPen(Qt::darkYellow, 4));
            g.drawLine(16, 10, 16, 134);   // external insulation
            g.setPen(muro);
            g.drawLine(90, 10, 90, 108);   // internal wall
            g.drawLine(98, 10, 98, 108);
        }
        g.setPen(muro);
        g.drawLine(34, 50, 130, 50);
        g.drawLine(34, 108, 130, 108);
        generatore(60, 116);
        g.setPen(tubo);
        const int x = quale == 3 ? 24 : quale == 4 ? 32 : 94;
        g.drawLine(72, 122, x, 122);
        g.drawLine(x, 122, x, 30);
        g.drawLine(x, 40, 110, 40);
        g.drawLine(x, 98, 110, 98);
        radiatore(110, 34);
        radiatore(110, 92);
        // The enlarged detail of the riser in its wall.
        g.setPen(Qt::black);
        g.drawEllipse(QPoint(x, 70), 10, 10);
        g.drawText(QRect(40, 60, 48, 20), Qt::AlignCenter, QStringLiteral("det."));
        break;
    }
    }
    return p;
}

void ComponiDistribuzione(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QGroupBox *cornice = f.Cornice(QStringLiteral("Frame1"));
    auto *h = new QHBoxLayout(cornice);
    QGridLayout *righe = Righe(f, {{Tipo::Lista, "Combo1"}, {Tipo::Lista, "Combo2"}, {Tipo::Lista, "Combo3"},
                                   {Tipo::Lista, "Combo4"}, {Tipo::Lista, "Combo5"}, {Tipo::Risultato, "Label2"}});
    h->addLayout(righe, 1);
    auto *immagini = new QVBoxLayout;
    for (int i = 1; i <= 5; ++i) {
        QLabel *l = f.Etichetta(QStringLiteral("Image1(%1)").arg(i));
        l->setPixmap(Sezione(i));
        l->setFixedSize(146, 146);
        l->setFrameShape(QFrame::Box);
        immagini->addWidget(l);
    }
    immagini->addStretch();
    h->addLayout(immagini);
    v->addWidget(cornice);
    v->addLayout(f.PulsantiOkAnnulla());
}

// ---- Pipes ----------------------------------------------------------------------------------------------

void ComponiTubazioni(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QGroupBox *cornice = f.Cornice(QStringLiteral("Frame1"));
    auto *g = new QGridLayout(cornice);
    Righe(f, {{Tipo::Lista, "Combo1"}, {Tipo::Casella, "Text1(0)"}}, g, 0);
    // Δθ with "fa" as its subscript, then "[ K]".
    auto *dt = new QHBoxLayout;
    QLabel *delta = f.Etichetta(QStringLiteral("Label3(0)"));
    QFont simbolo = delta->font();
    simbolo.setPointSize(12);
    delta->setFont(simbolo);
    QLabel *pedice = f.Etichetta(QStringLiteral("Label3(1)"));
    pedice->setAlignment(Qt::AlignBottom);
    QLabel *unita = f.Etichetta(QStringLiteral("Etichetta_Text1(1)"));
    dt->addWidget(delta);
    dt->addWidget(pedice);
    dt->addWidget(unita);
    dt->addStretch();
    const int r = g->rowCount();
    g->addLayout(dt, r, 0);
    g->addWidget(Controllo(f, Tipo::Casella, QStringLiteral("Text1(1)")), r, 1);
    const QString suggerimento =
        QStringLiteral("Differenza di temperatura tra il fluido e l'ambiente in cui è inserita la tubazione");
    for (const char *n : {"Label3(0)", "Label3(1)", "Etichetta_Text1(1)", "Text1(1)"})
        f.Widget(L(n))->setToolTip(suggerimento);
    for (const char *n : {"Text1(0)", "Etichetta_Text1(0)"})
        f.Widget(L(n))->setToolTip(QStringLiteral("Diametro esterno della tubazione senza isolamento"));
    for (int k = 0; k < 3; ++k) {
        const QString spessore = QStringLiteral("Text1(%1)").arg(2 * k + 2);
        const QString lambda = QStringLiteral("Text1(%1)").arg(2 * k + 3);
        int riga = g->rowCount();
        g->addWidget(f.Etichetta(QStringLiteral("Etichetta_") + spessore), riga, 0);
        g->addWidget(Controllo(f, Tipo::Casella, spessore), riga, 1);
        ++riga;
        g->addWidget(f.Etichetta(QStringLiteral("Etichetta_") + lambda), riga, 0);
        g->addWidget(Controllo(f, Tipo::Casella, lambda), riga, 1);
        g->addWidget(f.Pulsante(QStringLiteral("Command3(%1)").arg(k)), riga, 2);
    }
    Righe(f, {{Tipo::Casella, "Text1(8)"}, {Tipo::Casella, "Text1(10)"}, {Tipo::Casella, "Text1(9)"},
              {Tipo::Risultato, "Label2"}},
          g, 0);
    v->addWidget(cornice);
    v->addLayout(f.PulsantiOkAnnulla());
}

void ComponiIsolanti(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QGroupBox *cornice = f.Cornice(QStringLiteral("Frame1"));
    auto *vc = new QVBoxLayout(cornice);
    for (QRadioButton *r : f.Opzioni(QStringLiteral("Option1")))
        vc->addWidget(r);
    v->addWidget(cornice);
    v->addLayout(Righe(f, {{Tipo::Risultato, "Label2"}}));
    v->addLayout(f.PulsantiOkAnnulla());
}

const std::vector<VoceDialogo> &Dialoghi()
{
    static const std::vector<VoceDialogo> v{
        {"forzata2", [] { return std::make_unique<ControlloreVentilazione>(); }, ComponiVentilazione},
        {"frmRaffrescamento", [] { return std::make_unique<ControlloreRaffrescamento>(); }, ComponiRaffrescamento},
        {"frmZoneIlluminazione", [] { return std::make_unique<ControlloreZoneIlluminazione>(); },
         ComponiZoneIlluminazione},
        {"frmIlluminazione2", [] { return std::make_unique<ControlloreIlluminazione>(); }, ComponiIlluminazione},
        {"frmIlluminazionePenetrazione", [] { return std::make_unique<ControlloreLuceDiurna>(); }, ComponiLuceDiurna},
        {"frmDistribuzione", [] { return std::make_unique<ControlloreDistribuzione>(); }, ComponiDistribuzione},
        {"frmTubazioni", [] { return std::make_unique<ControlloreTubazioni>(false); }, ComponiTubazioni},
        {"frmTubazioniACS", [] { return std::make_unique<ControlloreTubazioni>(true); }, ComponiTubazioni},
        {"isolanti_cond", [] { return std::make_unique<ControlloreIsolanti>(); }, ComponiIsolanti},
    };
    return v;
}

RispostaDialogo Mostra(const QString &nome, const QVariantMap &in)
{
    std::unique_ptr<ControlloreDialogo> c = CreaControlloreImpiantiZona(nome);
    ApplicaIngresso(*c, in);
    if (auto *i = dynamic_cast<ControlloreIlluminazione *>(c.get()))
        i->slot = in.value(QStringLiteral("zonaIlluminazione"), ZonaIlluminazioneCorrente).toInt();
    if (auto *t = dynamic_cast<ControlloreTubazioni *>(c.get()))
        t->slot = in.value(QStringLiteral("tubazione"), 0).toInt();
    std::unique_ptr<FinestraDialogo> f = CreaFinestraImpiantiZona(nome, *c);
    f->Prepara();
    if (!c->Chiuso())
        f->exec();
    RispostaDialogo r;
    r.confermata = !EsitoDialogo.isEmpty();
    r.valori = {{QStringLiteral("esito"), EsitoDialogo}};
    return r;
}

} // namespace

std::unique_ptr<ControlloreDialogo> CreaControlloreImpiantiZona(const QString &nome)
{
    const VoceDialogo *d = CercaVoceDialogo(Dialoghi(), nome);
    return d ? d->crea() : nullptr;
}

std::unique_ptr<FinestraDialogo> CreaFinestraImpiantiZona(const QString &nome, ControlloreDialogo &c, QWidget *parent)
{
    return CreaFinestraVoce(CercaVoceDialogo(Dialoghi(), nome), c, parent);
}

void RegistraDialoghiImpiantiZona()
{
    for (const VoceDialogo &d : Dialoghi()) {
        const QString nome = L(d.nome);
        RegistraDialogo(nome, [nome](const QVariantMap &in) { return Mostra(nome, in); });
    }
}
