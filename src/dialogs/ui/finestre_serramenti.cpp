#include "dialogs/ui/finestre_serramenti.h"

#include "dialogs/dialoghi_serramenti.h"
#include "dialogs/fornitore_dialoghi.h"
#include "dialogs/ui/dialoghi_input.h"
#include "dialogs/ui/finestra_dialogo.h"
#include "servizi_finestre/frm_msg_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <functional>

namespace {

QString L(const char *t) { return QString::fromLatin1(t); }

// The kinds of control a row of these dialogs holds beside its caption.
enum class Tipo { Casella, Lista, Risultato };

QWidget *Controllo(FinestraDialogo &f, Tipo tipo, const QString &nome)
{
    switch (tipo) {
    case Tipo::Casella: {
        QLineEdit *e = f.Casella(nome);
        e->setAlignment(Qt::AlignRight);
        e->setMinimumWidth(80);
        e->setMaximumWidth(110);
        return e;
    }
    case Tipo::Lista: {
        QComboBox *c = f.Lista(nome);
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        c->setMinimumWidth(160);
        return c;
    }
    case Tipo::Risultato: {
        QLabel *l = f.Etichetta(nome);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(90);
        return l;
    }
    }
    return nullptr;
}

// Rows of captioned controls, one under the other.
QGridLayout *Righe(FinestraDialogo &f, std::initializer_list<std::pair<Tipo, const char *>> righe)
{
    auto *g = new QGridLayout;
    for (const auto &[tipo, nome] : righe) {
        const int r = g->rowCount();
        QLabel *didascalia = f.Etichetta(QStringLiteral("Etichetta_") + L(nome));
        didascalia->setMinimumWidth(150);
        g->addWidget(didascalia, r, 0);
        g->addWidget(Controllo(f, tipo, L(nome)), r, 1);
    }
    return g;
}

// A drawing of the letters of a dialog's distances.
QLabel *Schema(FinestraDialogo &f, const QString &nome, const std::function<void(QPainter &)> &disegna)
{
    QPixmap p(180, 160);
    p.fill(Qt::white);
    QPainter pittore(&p);
    pittore.setRenderHint(QPainter::Antialiasing);
    disegna(pittore);
    pittore.end();
    QLabel *l = f.Etichetta(nome);
    l->setPixmap(p);
    l->setFrameShape(QFrame::Box);
    return l;
}

void DisegnaOstruzione(QPainter &p)
{
    p.drawLine(10, 140, 170, 140);
    p.fillRect(20, 60, 30, 80, Qt::lightGray);      // the area looked at
    p.fillRect(130, 20, 35, 120, Qt::darkGray);     // what shades it
    p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
    p.drawLine(50, 100, 130, 20);
    p.drawLine(50, 100, 130, 100);
    p.setPen(Qt::black);
    p.drawText(85, 115, QStringLiteral("a"));
    p.drawText(135, 65, QStringLiteral("h"));
}

void DisegnaInfisso(QPainter &p)
{
    p.drawRect(20, 10, 140, 130);                   // L × h
    p.fillRect(20, 10, 140, 10, Qt::lightGray);     // d
    p.fillRect(20, 130, 140, 10, Qt::lightGray);    // e
    p.fillRect(20, 20, 10, 110, Qt::lightGray);     // a
    p.fillRect(85, 20, 10, 110, Qt::lightGray);     // b
    p.fillRect(150, 20, 10, 110, Qt::lightGray);    // c
    p.fillRect(30, 105, 55, 25, Qt::darkGray);      // f
    p.fillRect(95, 105, 55, 25, Qt::darkGray);
    p.drawText(22, 70, QStringLiteral("a"));
    p.drawText(87, 70, QStringLiteral("b"));
    p.drawText(152, 70, QStringLiteral("c"));
    p.drawText(5, 19, QStringLiteral("d"));
    p.drawText(5, 139, QStringLiteral("e"));
    p.drawText(50, 122, QStringLiteral("f"));
    p.drawText(85, 155, QStringLiteral("L"));
    p.drawText(165, 80, QStringLiteral("h"));
}

void ComponiAngolo(FinestraDialogo &f)
{
    auto *g = new QGridLayout(&f);
    g->addWidget(Schema(f, QStringLiteral("Image1"), DisegnaOstruzione), 0, 0, 2, 1);
    g->addLayout(Righe(f, {{Tipo::Casella, "Text1"}, {Tipo::Casella, "Text2"}, {Tipo::Risultato, "Label1"}}), 0, 1);
    f.Widget(QStringLiteral("Text1"))->setToolTip(QStringLiteral("Distanza dell'area in esame dall'edificio che ostruisce"));
    f.Widget(QStringLiteral("Text2"))->setToolTip(
        QStringLiteral("Altezza dell''edificio che ostruisce meno l'altezza dell'area in esame"));
    g->addLayout(f.PulsantiOkAnnulla(), 2, 0, 1, 2);
}

void ComponiTrasmissioneSolare(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    for (QRadioButton *r : f.Opzioni(QStringLiteral("Option1")))
        v->addWidget(r);
    QGroupBox *g = f.Cornice(QStringLiteral("Frame1"));
    auto *vg = new QVBoxLayout(g);
    vg->addWidget(Controllo(f, Tipo::Risultato, QStringLiteral("Label1")));
    v->addWidget(g);
    v->addLayout(f.PulsantiOkAnnulla());
}

void ComponiTendaggi(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    v->addLayout(Righe(f, {{Tipo::Lista, "Combo1"}}));
    QGroupBox *posizione = f.Cornice(QStringLiteral("Frame1"));
    auto *vp = new QHBoxLayout(posizione);
    for (QRadioButton *r : f.Opzioni(QStringLiteral("Option1")))
        vp->addWidget(r);
    v->addWidget(posizione);
    QGroupBox *fc = f.Cornice(QStringLiteral("Frame2"));
    auto *vf = new QVBoxLayout(fc);
    vf->addWidget(Controllo(f, Tipo::Risultato, QStringLiteral("Label1")));
    v->addWidget(fc);
    v->addLayout(f.PulsantiOkAnnulla());
}

void ComponiInfisso(FinestraDialogo &f)
{
    auto *g = new QGridLayout(&f);
    g->addWidget(Schema(f, QStringLiteral("Image1"), DisegnaInfisso), 0, 0, 2, 1, Qt::AlignTop);
    g->addLayout(Righe(f, {{Tipo::Casella, "Text3"}, {Tipo::Casella, "Text2"}, {Tipo::Casella, "Text1"},
                           {Tipo::Casella, "Text4"}, {Tipo::Casella, "Text5"}, {Tipo::Casella, "Text6"},
                           {Tipo::Casella, "Text7"}, {Tipo::Casella, "Text8"}}),
                 0, 1);
    g->addLayout(Righe(f, {{Tipo::Risultato, "Label1"}, {Tipo::Risultato, "Label2"}, {Tipo::Risultato, "Label3"},
                           {Tipo::Risultato, "Label4"}, {Tipo::Risultato, "Label5"}, {Tipo::Risultato, "Label6"}}),
                 0, 2, Qt::AlignTop);
    g->addLayout(f.PulsantiOkAnnulla(), 2, 0, 1, 3);
}

// The list of opaque structures: a list box, bound to the controller's "List1" by hand.
void ComponiInputVetrata(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    v->addLayout(Righe(f, {{Tipo::Casella, "Text1"}, {Tipo::Casella, "Text2"}}));
    v->addWidget(f.Etichetta(QStringLiteral("Etichetta_List1")));
    auto *lista = new QListWidget(&f);
    lista->setObjectName(QStringLiteral("List1"));
    lista->addItems(f.Controllore().Controllo(QStringLiteral("List1")).elementi);
    lista->setMinimumHeight(160);
    QObject::connect(lista, &QListWidget::currentRowChanged, &f,
                     [&f](int riga) { f.Controllore().Scegli(QStringLiteral("List1"), riga); });
    v->addWidget(lista);
    v->addLayout(f.PulsantiOkAnnulla());
    f.setMinimumWidth(460);
}

void ComponiIntercapedine(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    v->addLayout(Righe(f, {{Tipo::Lista, "Combo1"}, {Tipo::Lista, "Combo2"}, {Tipo::Lista, "Combo3"},
                           {Tipo::Risultato, "Label2"}}));
    v->addLayout(f.PulsantiOkAnnulla());
}

void ComponiTelai(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QGroupBox *materiale = f.Cornice(QStringLiteral("Frame1"));
    auto *vm = new QVBoxLayout(materiale);
    vm->addWidget(Controllo(f, Tipo::Lista, QStringLiteral("Combo1")));
    v->addWidget(materiale);
    v->addLayout(Righe(f, {{Tipo::Casella, "Text1"}}));
    v->addLayout(f.PulsantiOkAnnulla());
}

void ComponiGiunto(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QGroupBox *cornice = f.Cornice(QStringLiteral("Frame1"));
    cornice->setLayout(Righe(f, {{Tipo::Lista, "Combo1"}, {Tipo::Lista, "Combo2"}, {Tipo::Casella, "Text1"}}));
    v->addWidget(cornice);
    v->addLayout(f.PulsantiOkAnnulla());
    f.setMaximumWidth(900);
}

void ComponiVetrate(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    v->addLayout(Righe(f, {{Tipo::Lista, "Combo1"}, {Tipo::Lista, "Combo2"}, {Tipo::Lista, "Combo3"},
                           {Tipo::Lista, "Combo4"}, {Tipo::Casella, "Text1"}}));
    v->addLayout(f.PulsantiOkAnnulla());
}

void ComponiApporti(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QGroupBox *cornice = f.Cornice(QStringLiteral("Frame1"));
    auto *h = new QHBoxLayout(cornice);
    auto *sinistra = new QVBoxLayout;
    sinistra->addLayout(Righe(f, {{Tipo::Lista, "Combo1"}}));
    QGroupBox *colore = f.Cornice(QStringLiteral("FrameColore"));
    auto *hc = new QHBoxLayout(colore);
    for (QRadioButton *r : f.Opzioni(QStringLiteral("Option1")))
        hc->addWidget(r);
    sinistra->addWidget(colore);
    sinistra->addWidget(f.Spunta(QStringLiteral("Check1")));
    auto *campi = new QGridLayout;
    const char *const righe[][2] = {{"Text1", "Command1"}, {"Text2", "Command2"}, {"Text3", "Command3"},
                                    {"Text4", "Command4"}, {"Text5", "Command5"}, {"Text6", nullptr}};
    for (const auto &riga : righe) {
        const int r = campi->rowCount();
        QLabel *didascalia = f.Etichetta(QStringLiteral("Etichetta_") + L(riga[0]));
        didascalia->setMinimumWidth(220);
        campi->addWidget(didascalia, r, 0);
        QWidget *casella = Controllo(f, Tipo::Casella, L(riga[0]));
        campi->addWidget(casella, r, 1);
        if (riga[1])
            campi->addWidget(f.Pulsante(L(riga[1])), r, 2);
        else
            casella->setToolTip(QStringLiteral("Coefficiente di riduzione dovuto al telaio, pari al rapporto tra "
                                               "l'area trasparente e l'area del telaio"));
    }
    sinistra->addLayout(campi);
    sinistra->addStretch();
    h->addLayout(sinistra);
    auto *mesi = new QGridLayout;
    for (const char *n : {"Intestazione_Mese", "Intestazione_Area"}) {
        QLabel *intestazione = f.Etichetta(L(n));
        intestazione->setWordWrap(false);
        mesi->addWidget(intestazione, 0, mesi->count());
    }
    for (int m = 1; m <= 12; ++m) {
        mesi->addWidget(f.Etichetta(QStringLiteral("Mese_%1").arg(m)), m, 0);
        QLabel *area = f.Etichetta(QStringLiteral("Area_%1").arg(m));
        area->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        area->setFrameShape(QFrame::Panel);
        area->setFrameShadow(QFrame::Sunken);
        mesi->addWidget(area, m, 1);
    }
    h->addLayout(mesi);
    v->addWidget(cornice);
    v->addLayout(f.PulsantiOkAnnulla());
}

void ComponiChiusura(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    v->addLayout(Righe(f, {{Tipo::Lista, "Combo1"}, {Tipo::Lista, "Combo2"}, {Tipo::Risultato, "Label1"}}));
    v->addLayout(f.PulsantiOkAnnulla());
}

const std::vector<VoceDialogo> &Dialoghi()
{
    static const std::vector<VoceDialogo> v = {
        {"angolo", [] { return std::make_unique<ControlloreAngolo>(DialoghiAngolo[0]); }, ComponiAngolo},
        {"frmAngoloOrizz", [] { return std::make_unique<ControlloreAngolo>(DialoghiAngolo[1]); }, ComponiAngolo},
        {"frmAngoloVert", [] { return std::make_unique<ControlloreAngolo>(DialoghiAngolo[2]); }, ComponiAngolo},
        {"trasmsol", [] { return std::make_unique<ControlloreTrasmissioneSolare>(); }, ComponiTrasmissioneSolare},
        {"tapparelle", [] { return std::make_unique<ControlloreTendaggi>(); }, ComponiTendaggi},
        {"infisso", [] { return std::make_unique<ControlloreInfisso>(); }, ComponiInfisso},
        {"frmInputVetrata", [] { return std::make_unique<ControlloreInputVetrata>(); }, ComponiInputVetrata},
        {"gas", [] { return std::make_unique<ControlloreIntercapedine>(); }, ComponiIntercapedine},
        {"telai", [] { return std::make_unique<ControlloreTelai>(); }, ComponiTelai},
        {"vetro_trasm_lin", [] { return std::make_unique<ControlloreGiunto>(); }, ComponiGiunto},
        {"vetrate", [] { return std::make_unique<ControlloreVetrate>(); }, ComponiVetrate},
        {"apporti", [] { return std::make_unique<ControlloreApporti>(); }, ComponiApporti},
        {"tapparelle2", [] { return std::make_unique<ControlloreChiusura>(); }, ComponiChiusura},
    };
    return v;
}

const VoceDialogo *Voce(const QString &nome)
{
    return CercaVoceDialogo(Dialoghi(), nome);
}

struct SceltaRicordata {
    const char *chiave;
    int *globale;
};
const SceltaRicordata ScelteRicordate[] = {
    {"sceltaTipoTelaio", &SceltaTipoTelaio},         {"sceltaTipoVetrata", &SceltaTipoVetrata},
    {"sceltaTipoEmissivita", &SceltaTipoEmissivita}, {"sceltaTipoDimensioni", &SceltaTipoDimensioni},
    {"sceltaTipoGas", &SceltaTipoGas},
};

RispostaDialogo Mostra(const QString &nome, const QVariantMap &in)
{
    std::unique_ptr<ControlloreDialogo> c = CreaControlloreSerramenti(nome);
    ApplicaIngresso(*c, in);
    for (const SceltaRicordata &s : ScelteRicordate)
        if (in.contains(L(s.chiave)))
            *s.globale = in.value(L(s.chiave)).toInt();
    if (in.contains(QStringLiteral("valoreEsitoDialogo")))
        ValoreEsitoDialogo = in.value(QStringLiteral("valoreEsitoDialogo")).toFloat();
    auto *vetrata = dynamic_cast<ControlloreInputVetrata *>(c.get());
    if (vetrata)
        vetrata->larghezza = in.value(QStringLiteral("larghezza")).toString();
    std::unique_ptr<FinestraDialogo> f = CreaFinestraSerramenti(nome, *c);
    f->Prepara();
    if (!c->Chiuso())
        f->exec();
    RispostaDialogo r;
    r.confermata = !EsitoDialogo.trimmed().isEmpty();
    r.valori = {{QStringLiteral("esito"), EsitoDialogo},
                {QStringLiteral("areaVetro"), double(AreaVetroInfisso)},
                {QStringLiteral("areaTelaio"), double(AreaTelaioInfisso)},
                {QStringLiteral("areaPannello"), double(AreaPannelloInfisso)},
                {QStringLiteral("perimetroVetro"), double(PerimetroVetroInfisso)},
                {QStringLiteral("perimetroPannello"), double(PerimetroPannelloInfisso)},
                {QStringLiteral("valoreEsitoDialogo"), double(ValoreEsitoDialogo)}};
    for (const SceltaRicordata &s : ScelteRicordate)
        r.valori.insert(L(s.chiave), *s.globale);
    if (vetrata) {
        r.valori.insert(QStringLiteral("larghezza"), vetrata->larghezza);
        r.valori.insert(QStringLiteral("strutturaOpaca"), vetrata->strutturaOpaca);
    }
    return r;
}

} // namespace

std::unique_ptr<ControlloreDialogo> CreaControlloreSerramenti(const QString &nome)
{
    const VoceDialogo *d = Voce(nome);
    return d ? d->crea() : nullptr;
}

std::unique_ptr<FinestraDialogo> CreaFinestraSerramenti(const QString &nome, ControlloreDialogo &c, QWidget *parent)
{
    return CreaFinestraVoce(Voce(nome), c, parent);
}

void RegistraDialoghiSerramenti()
{
    for (const VoceDialogo &d : Dialoghi()) {
        const QString nome = L(d.nome);
        RegistraDialogo(nome, [nome](const QVariantMap &in) { return Mostra(nome, in); });
    }
}
