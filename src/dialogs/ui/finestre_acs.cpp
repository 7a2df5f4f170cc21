#include "dialogs/ui/finestre_acs.h"

#include "dialogs/dialoghi_acs.h"
#include "dialogs/dialoghi_clima.h"
#include "dialogs/dialoghi_serramenti.h"
#include "dialogs/fornitore_dialoghi.h"
#include "dialogs/ui/dialoghi_input.h"
#include "dialogs/ui/finestra_dialogo.h"
#include "model/messaggi.h"
#include "model/progetto.h"
#include "servizi_finestre/frm_msg_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

QString S(const char *t) { return QString::fromUtf8(t); }
QString N(const char *nome, int i) { return QStringLiteral("%1(%2)").arg(S(nome)).arg(i); }

// A row of a grid: the control's caption label and the control.
void Riga(FinestraDialogo &f, QGridLayout *g, const QString &nome, QWidget *controllo, int larghezza = 230)
{
    const int r = g->rowCount();
    QLabel *etichetta = f.Etichetta(QStringLiteral("Etichetta_") + nome);
    etichetta->setMinimumWidth(larghezza);
    g->addWidget(etichetta, r, 0);
    g->addWidget(controllo, r, 1);
}

QLineEdit *RigaCasella(FinestraDialogo &f, QGridLayout *g, const QString &nome, int larghezza = 230)
{
    QLineEdit *e = f.Casella(nome);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(110);
    Riga(f, g, nome, e, larghezza);
    return e;
}

QComboBox *RigaLista(FinestraDialogo &f, QGridLayout *g, const QString &nome, int larghezza = 230)
{
    QComboBox *l = f.Lista(nome);
    Riga(f, g, nome, l, larghezza);
    return l;
}

// A read-only label that shows a computed value.
QLabel *Risultato(FinestraDialogo &f, const QString &nome)
{
    QLabel *l = f.Etichetta(nome);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(110);
    return l;
}

// A double click on a label acts as the button of the same search.
class DoppioClic final : public QObject {
public:
    DoppioClic(FinestraDialogo &f, QLabel *l, QString nome) : QObject(l), f_(f), nome_(std::move(nome))
    {
        l->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) {
            f_.Controllore().Premi(nome_);
            f_.Sincronizza();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    FinestraDialogo &f_;
    QString nome_;
};

void ComponiAccumulo(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QGroupBox *cornice = f.Cornice(QStringLiteral("Frame1"));
    auto *g = new QGridLayout(cornice);
    for (int i = 0; i < 6; ++i)
        RigaCasella(f, g, N("Text1", i), 380);
    v->addWidget(cornice);
    v->addLayout(f.PulsantiOkAnnulla());
}

void ComponiAusiliari(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QGroupBox *cornice = f.Cornice(QStringLiteral("Frame1"));
    auto *g = new QGridLayout(cornice);
    RigaCasella(f, g, QStringLiteral("Text3"), 200);
    RigaLista(f, g, QStringLiteral("Combo4"), 200);
    RigaLista(f, g, QStringLiteral("Combo1"), 200);
    v->addWidget(cornice);
    v->addLayout(f.PulsantiOkAnnulla());
}

void ComponiLitriGiorno(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QGroupBox *cornice = f.Cornice(QStringLiteral("Frame1"));
    auto *vc = new QVBoxLayout(cornice);
    auto *opzioni = new QHBoxLayout;
    for (QRadioButton *r : f.Opzioni(QStringLiteral("Option1")))
        opzioni->addWidget(r);
    opzioni->addStretch();
    vc->addLayout(opzioni);
    QGroupBox *interna = f.Cornice(QStringLiteral("Frame1(0)"));
    auto *g = new QGridLayout(interna);
    QComboBox *usi = RigaLista(f, g, QStringLiteral("Combo2"), 160);
    usi->setMinimumWidth(360);
    RigaCasella(f, g, QStringLiteral("Text2"), 160);
    RigaCasella(f, g, QStringLiteral("Text3"), 160);
    vc->addWidget(interna);
    v->addWidget(cornice);
    auto *r = new QGridLayout;
    QLabel *volume = Risultato(f, QStringLiteral("csLabel1"));
    volume->setMaximumWidth(110);
    Riga(f, r, QStringLiteral("csLabel1"), volume, 200);
    v->addLayout(r);
    v->addLayout(f.PulsantiOkAnnulla());
}

void ComponiLitriOra(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    auto *g = new QGridLayout;
    RigaLista(f, g, QStringLiteral("Combo2"), 420)->setMinimumWidth(420);
    for (const char *n : {"Text2", "Text3", "Text1"})
        RigaCasella(f, g, S(n), 420);
    RigaLista(f, g, QStringLiteral("Combo1"), 420);
    RigaCasella(f, g, QStringLiteral("Text4"), 420);
    QLabel *q = Risultato(f, QStringLiteral("csLabel1"));
    q->setMaximumWidth(110);
    Riga(f, g, QStringLiteral("csLabel1"), q, 420);
    v->addLayout(g);
    v->addLayout(f.PulsantiOkAnnulla());
}

void ComponiDocce(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QGroupBox *cornice = f.Cornice(QStringLiteral("Frame2"));
    auto *g = new QGridLayout(cornice);
    g->addWidget(f.Spunta(QStringLiteral("CheckImpianto")), 0, 0, 1, 2);
    for (int i = 0; i < 4; ++i)
        RigaCasella(f, g, N("Text1", i), 300)->setMaxLength(i == 0 ? 300 : 10);
    v->addWidget(cornice);
    v->addLayout(f.PulsantiOkAnnulla());
}

void ComponiPDCACS(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QTabWidget *schede = f.Schede(QStringLiteral("C1Tab6"));
    const QStringList titoli = f.Controllore().Controllo(QStringLiteral("C1Tab6")).elementi;

    auto *generali = new QWidget;
    auto *g = new QGridLayout(generali);
    for (const char *n : {"Text1(11)", "Text1(12)", "Text1(23)"})
        RigaCasella(f, g, S(n), 460);
    for (const char *n : {"ComboTipologiaSistema", "ComboTipologiaMacchina", "ComboTipologiaAzionamento"})
        RigaLista(f, g, S(n), 460)->setMinimumWidth(380);
    for (const char *n : {"Text1(105)", "Text1(106)", "Text1(110)", "Text1(111)", "Text1(0)", "Text1(1)", "Text1(2)"})
        RigaCasella(f, g, S(n), 460);
    g->addWidget(f.Pulsante(QStringLiteral("Command10")), g->rowCount(), 1);
    g->setRowStretch(g->rowCount(), 1);
    schede->addTab(generali, titoli.value(0));

    auto *prestazioni = new QWidget;
    auto *vp = new QVBoxLayout(prestazioni);
    QGroupBox *cornice = f.Cornice(QStringLiteral("FramePrestazioni"));
    auto *t = new QGridLayout(cornice);
    t->setHorizontalSpacing(2);
    // One-line headings of the table.
    auto intestazione = [&f](const char *nome) {
        QLabel *l = f.Etichetta(S(nome));
        l->setWordWrap(false);
        return l;
    };
    t->addWidget(intestazione("LabelP"), 0, 0, 1, 13);
    t->addWidget(intestazione("LabelPC"), 1, 1, 1, 12, Qt::AlignHCenter);
    t->addWidget(intestazione("LabelTsf"), 2, 0);
    auto casella = [&f](const QString &nome) {
        QLineEdit *e = f.Casella(nome);
        e->setAlignment(Qt::AlignRight);
        e->setFixedWidth(56);
        return e;
    };
    for (int k = 0; k < 6; ++k) {
        t->addWidget(casella(N("TextPC", k)), 2, 1 + 2 * k, 1, 2, Qt::AlignHCenter);
        auto *p = new QLabel(QStringLiteral("P"), cornice);
        auto *cop = new QLabel(QStringLiteral("COP"), cornice);
        t->addWidget(p, 3, 1 + 2 * k, Qt::AlignHCenter);
        t->addWidget(cop, 3, 2 + 2 * k, Qt::AlignHCenter);
    }
    for (int s = 0; s < 8; ++s) {
        t->addWidget(casella(N("TextSF", s)), 4 + s, 0);
        for (int k = 0; k < 6; ++k) {
            const int i = 6 * s + k;
            t->addWidget(casella(N("TextP", i)), 4 + s, 1 + 2 * k);
            t->addWidget(casella(N("TextCOP", i)), 4 + s, 2 + 2 * k);
        }
    }
    t->addWidget(intestazione("LabelSF"), 12, 0, 1, 13);
    vp->addWidget(cornice);
    vp->addStretch();
    schede->addTab(prestazioni, titoli.value(1));
    v->addWidget(schede);
    v->addLayout(f.PulsantiOkAnnulla());
}

void ComponiCurve(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QGroupBox *cornice = f.Cornice(QStringLiteral("Frame1"));
    auto *g = new QGridLayout(cornice);
    const QString intestazioni[] = {QStringLiteral("FC<sub>el</sub>"),
                                    QStringLiteral("γ = η<sub>1°,CG,out</sub> / η<sub>1°,CG,nom</sub>"),
                                    QStringLiteral("δ = Φ<sub>p,CG,in</sub> / Φ<sub>p,CG,nom</sub>")};
    for (int c = 0; c < 3; ++c) {
        auto *l = new QLabel(intestazioni[c], cornice);
        l->setTextFormat(Qt::RichText);
        g->addWidget(l, 0, c, Qt::AlignHCenter);
    }
    for (int i = 0; i < 10; ++i) {
        g->addWidget(f.Etichetta(N("Label1", i)), i + 1, 0, Qt::AlignRight);
        for (int c = 0; c < 2; ++c) {
            QLineEdit *e = f.Casella(N(c == 0 ? "Text1" : "Text2", i));
            e->setAlignment(Qt::AlignRight);
            e->setFixedWidth(110);
            g->addWidget(e, i + 1, c + 1, Qt::AlignHCenter);
        }
    }
    v->addWidget(cornice);
    v->addLayout(f.PulsantiOkAnnulla());
}

void ComponiFotovPicco(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QGroupBox *cornice = f.Cornice(QStringLiteral("Frame1(3)"));
    auto *g = new QGridLayout(cornice);
    RigaLista(f, g, QStringLiteral("Combo1"), 220)->setMinimumWidth(360);
    Riga(f, g, QStringLiteral("Label2"), Risultato(f, QStringLiteral("Label2")), 220);
    v->addWidget(cornice);
    v->addLayout(f.PulsantiOkAnnulla());
}

void ComponiTemperatureEsterne(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QGroupBox *zone = f.Cornice(QStringLiteral("Frame1"));
    auto *vz = new QVBoxLayout(zone);
    for (QRadioButton *r : f.Opzioni(QStringLiteral("Option1")))
        vz->addWidget(r);
    v->addWidget(zone);
    QGroupBox *localita = f.Cornice(QStringLiteral("Frame2"));
    auto *vl = new QVBoxLayout(localita);
    QLineEdit *testo = f.Casella(QStringLiteral("Text1"));
    testo->setMinimumWidth(320);
    vl->addWidget(testo);
    vl->addWidget(f.Spunta(QStringLiteral("Check1")));
    vl->addWidget(f.Etichetta(QStringLiteral("Label1")));
    v->addWidget(localita);
    v->addLayout(f.PulsantiOkAnnulla());
    f.setMinimumWidth(420);
}

void ComponiIrradiazione(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QGroupBox *cornice = f.Cornice(QStringLiteral("Frame1"));
    auto *g = new QGridLayout(cornice);
    for (int i = 0; i < 2; ++i) {
        QLabel *riga = f.Etichetta(N("Label1", i));
        riga->setWordWrap(false);
        g->addWidget(riga, i, 0);
        g->addWidget(f.Pulsante(N("Command2", i)), i, 1);
        QLabel *nome = Risultato(f, N("Label2", i));
        nome->setMinimumWidth(220);
        nome->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        g->addWidget(nome, i, 2);
        QLabel *latitudine = f.Etichetta(N("Label4", i));
        latitudine->setWordWrap(false);
        g->addWidget(latitudine, i, 3);
        QLabel *lat = Risultato(f, N("Label3", i));
        lat->setMinimumWidth(80);
        g->addWidget(lat, i, 4);
        new DoppioClic(f, nome, N("Label2", i));
        new DoppioClic(f, lat, N("Label3", i));
    }
    v->addWidget(cornice);
    v->addLayout(f.PulsantiOkAnnulla());
}

void ComponiVelocitaVento(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QGroupBox *localita = f.Cornice(QStringLiteral("Frame1"));
    auto *g = new QGridLayout(localita);
    g->addWidget(f.Pulsante(QStringLiteral("Command2")), 0, 0);
    for (const char *n : {"Etichetta_Label2", "Etichetta_Label3"})
        f.Etichetta(S(n))->setWordWrap(false);
    g->addWidget(f.Widget(QStringLiteral("Etichetta_Label2")), 0, 1);
    QLabel *nome = Risultato(f, QStringLiteral("Label2"));
    nome->setMinimumWidth(220);
    nome->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    g->addWidget(nome, 0, 2);
    g->addWidget(f.Widget(QStringLiteral("Etichetta_Label3")), 0, 3);
    QLabel *velocita = Risultato(f, QStringLiteral("Label3"));
    velocita->setMinimumWidth(70);
    g->addWidget(velocita, 0, 4);
    new DoppioClic(f, nome, QStringLiteral("Label2"));
    new DoppioClic(f, velocita, QStringLiteral("Label3"));
    v->addWidget(localita);
    auto *sotto = new QHBoxLayout;
    QGroupBox *regione = f.Cornice(QStringLiteral("Frame2"));
    auto *hr = new QHBoxLayout(regione);
    for (QRadioButton *r : f.Opzioni(QStringLiteral("Option1")))
        hr->addWidget(r);
    sotto->addWidget(regione);
    QGroupBox *ubicazione = f.Cornice(QStringLiteral("Frame3"));
    auto *vu = new QVBoxLayout(ubicazione);
    for (QRadioButton *r : f.Opzioni(QStringLiteral("Option2")))
        vu->addWidget(r);
    sotto->addWidget(ubicazione);
    v->addLayout(sotto);
    v->addLayout(f.PulsantiOkAnnulla());
}


const std::vector<VoceDialogo> &Dialoghi()
{
    static const std::vector<VoceDialogo> v = {
        {"calcolo_te", [] { return std::make_unique<ControlloreTemperatureEsterne>(); }, ComponiTemperatureEsterne},
        {"frmInputCurveCoge", [] { return std::make_unique<ControlloreCurveCogeneratore>(); }, ComponiCurve},
        {"frmAccumulatoreBio", [] { return std::make_unique<ControlloreAccumulo>(TipoAccumulo::Biomassa); }, ComponiAccumulo},
        {"frmAccumulatore", [] { return std::make_unique<ControlloreAccumulo>(TipoAccumulo::ACS); }, ComponiAccumulo},
        {"frmAccumulatoreCoge", [] { return std::make_unique<ControlloreAccumulo>(TipoAccumulo::Cogenerazione); },
         ComponiAccumulo},
        {"frmAuxDistrPDC", [] { return std::make_unique<ControlloreAusiliariPDC>(CircuitoPDC::Riscaldamento); },
         ComponiAusiliari},
        {"frmAuxDistrPDCACS", [] { return std::make_unique<ControlloreAusiliariPDC>(CircuitoPDC::AcquaCalda); },
         ComponiAusiliari},
        {"frmAuxDistrPDCSostituzione",
         [] { return std::make_unique<ControlloreAusiliariPDC>(CircuitoPDC::Sostituzione); }, ComponiAusiliari},
        {"litrigiorno", [] { return std::make_unique<ControlloreLitriGiorno>(); }, ComponiLitriGiorno},
        {"litriora", [] { return std::make_unique<ControlloreLitriOra>(); }, ComponiLitriOra},
        {"calcolo_irr", [] { return std::make_unique<ControlloreIrradiazione>(); }, ComponiIrradiazione},
        {"calcolo_velven", [] { return std::make_unique<ControlloreVelocitaVento>(); }, ComponiVelocitaVento},
        {"frmFotovPicco", [] { return std::make_unique<ControlloreFotovPicco>(); }, ComponiFotovPicco},
        {"frmRecuperoDocce", [] { return std::make_unique<ControlloreRecuperoDocce>(); }, ComponiDocce},
        {"frmPDCACS", [] { return std::make_unique<ControllorePDCACS>(); }, ComponiPDCACS},
    };
    return v;
}

bool DialogoClima(const QString &nome)
{
    return nome == QLatin1String("calcolo_te") || nome == QLatin1String("calcolo_irr") ||
           nome == QLatin1String("calcolo_velven");
}

RispostaDialogo Mostra(const QString &nome, const QVariantMap &in)
{
    std::unique_ptr<ControlloreDialogo> c = CreaControlloreAcs(nome);
    // Every caller empties the answer (and the reference keys) before it shows the dialog.
    EsitoDialogo.clear();
    if (nome == QLatin1String("calcolo_irr") || nome == QLatin1String("calcolo_velven"))
        IdLocalitaRiferimento1 = IdLocalitaRiferimento2 = 0;
    ApplicaIngresso(*c, in);
    std::unique_ptr<FinestraDialogo> f = CreaFinestraAcs(nome, *c);
    f->Prepara();
    if (!c->Chiuso())
        f->exec();
    // These dialogs empty the status bar's message panel when they close.
    if (DialogoClima(nome))
        messaggi().ScriviPannello(1, QString());
    RispostaDialogo r;
    r.confermata = !EsitoDialogo.trimmed().isEmpty();
    r.valori.insert(QStringLiteral("esito"), EsitoDialogo);
    if (nome == QLatin1String("calcolo_te")) {
        r.valori.insert(QStringLiteral("corrispondenzaEsatta"), CorrispondenzaEsatta);
        r.valori.insert(QStringLiteral("gradiente"), double(GradienteTermicoVerticale));
    } else if (nome == QLatin1String("calcolo_irr") || nome == QLatin1String("calcolo_velven")) {
        r.valori.insert(QStringLiteral("IdLocalitaRiferimento1"), IdLocalitaRiferimento1);
        if (nome == QLatin1String("calcolo_irr")) {
            r.valori.insert(QStringLiteral("IdLocalitaRiferimento2"), IdLocalitaRiferimento2);
        } else {
            r.valori.insert(QStringLiteral("RegioneVentoLocalita"), SceltaVento.regione);
            r.valori.insert(QStringLiteral("UbicazioneLocalita"), SceltaVento.ubicazione);
        }
    } else if (nome == QLatin1String("litrigiorno")) {
        r.valori.insert(QStringLiteral("Volume_acqua_calda"), double(DatiProgetto.Volume_acqua_calda));
    } else if (nome == QLatin1String("frmFotovPicco")) {
        r.valori.insert(QStringLiteral("ValoreEsitoDialogo"), double(ValoreEsitoDialogo));
    } else if (auto *a = dynamic_cast<ControlloreAccumulo *>(c.get())) {
        r.confermata = a->Memorizzato();
        r.valori.insert(QStringLiteral("memorizzato"), a->Memorizzato());
    }
    return r;
}

} // namespace

std::unique_ptr<ControlloreDialogo> CreaControlloreAcs(const QString &nome)
{
    const VoceDialogo *d = CercaVoceDialogo(Dialoghi(), nome);
    return d ? d->crea() : nullptr;
}

std::unique_ptr<FinestraDialogo> CreaFinestraAcs(const QString &nome, ControlloreDialogo &c, QWidget *parent)
{
    return CreaFinestraVoce(CercaVoceDialogo(Dialoghi(), nome), c, parent);
}

void RegistraDialoghiAcs()
{
    for (const VoceDialogo &d : Dialoghi()) {
        const QString nome = QString::fromLatin1(d.nome);
        RegistraDialogo(nome, [nome](const QVariantMap &in) { return Mostra(nome, in); });
    }
}
