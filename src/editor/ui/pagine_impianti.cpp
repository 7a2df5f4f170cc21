// The plant pages as their rules see them: the containers, frames, buttons and boxes named as the
// rules name them, the stores and follow-ups of every plant combo and check, the installed checks and
// the CommandCalcola buttons. The rules themselves live in editor/regole_impianti.
#include "editor/progetto.h"

#include "editor/generatore_archivio.h"
#include "editor/menu_progetto.h"
#include "editor/pagine/caselle_impianti.h"
#include "editor/regole_impianti.h"
#include "editor/ui/pagine_impianti_ii.h"
#include "engine/stato_servizi.h"
#include "model/legami.h"
#include "model/progetto.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/legatore.h"
#include "platform/ui/vs_viewport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>

#include <cstring>

namespace {

QHash<QString, progetto::SeguitoImpianto> &Seguiti()
{
    static QHash<QString, progetto::SeguitoImpianto> s;
    return s;
}

// The viewports of the plant pages and the generator page's frames, by the names the rules use.
struct Contenitore {
    const char *schede;
    int pagina;
    const char *nome;
};
const Contenitore Contenitori[] = {
    {"C1TabImpianti", 2, "VSViewPortACS"},     {"C1TabImpianti", 3, "VSViewPortUTA"},
    {"C1TabImpianti", 5, "VSViewPortTrasporto"}, {"C1Tab4", 0, "VSViewPortRinnoST"},
    {"C1Tab4", 1, "VSViewPortRinnoFV"},        {"C1Tab4", 2, "VSViewPortRinnoBio"},
    {"C1Tab4", 3, "VSViewPortRinnoTele"},      {"C1Tab4", 4, "VSViewPortRinnoCoge"},
    {"vsIndexTab33", 0, "Frame1(3)"},          {"vsIndexTab10", 0, "Frame2(0)"},
    {"vsIndexTab10", 1, "Frame5"},             {"C1Tab6", 0, "Frame2(1)"},
};

// The characteristics pages, each shown as its container is.
int PaginaCaratteristiche(const QString &nome)
{
    if (nome == QLatin1String("Frame2(0)"))
        return 0;
    if (nome == QLatin1String("Frame5"))
        return 1;
    if (nome == QLatin1String("C1Tab6"))
        return 2;
    return -1;
}

QFormLayout *FormDi(QWidget *w)
{
    return w && w->parentWidget() ? qobject_cast<QFormLayout *>(w->parentWidget()->layout()) : nullptr;
}

// Moves the row of `w` (its caption with it) to the end of `dove`.
void SpostaRiga(QWidget *w, QFormLayout *dove)
{
    QFormLayout *da = FormDi(w);
    if (!da || !dove)
        return;
    int riga = -1;
    QFormLayout::ItemRole ruolo{};
    da->getWidgetPosition(w, &riga, &ruolo);
    if (riga < 0)
        return;
    const QFormLayout::TakeRowResult r = da->takeRow(riga);
    QWidget *etichetta = r.labelItem ? r.labelItem->widget() : nullptr;
    QWidget *campo = r.fieldItem ? r.fieldItem->widget() : nullptr;
    delete r.labelItem;
    delete r.fieldItem;
    QWidget *padre = dove->parentWidget();
    if (etichetta)
        etichetta->setParent(padre);
    if (campo)
        campo->setParent(padre);
    if (etichetta && campo)
        dove->addRow(etichetta, campo);
    else if (campo)
        dove->addRow(campo);
    if (etichetta)
        etichetta->show();
    if (campo)
        campo->show();
}

TipoControlloPagina Tipo(QWidget *w)
{
    using T = TipoControlloPagina;
    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w))
        return T::Casella;
    if (qobject_cast<QLabel *>(w))
        return T::Etichetta;
    if (qobject_cast<QPushButton *>(w))
        return T::Pulsante;
    if (qobject_cast<QCheckBox *>(w))
        return T::Spunta;
    if (qobject_cast<QComboBox *>(w))
        return T::Lista;
    if (qobject_cast<QGroupBox *>(w))
        return T::Cornice;
    if (qobject_cast<QTabWidget *>(w))
        return T::Schede;
    if (qobject_cast<QToolBar *>(w))
        return T::BarraStrumenti;
    return T::Altro;
}

// A property the window sets on its own controls. QObject::property() searches the class's declared
// properties by name first, which on a walk of every control of the window cost more than the rest of
// the walk; most controls carry no property of ours at all.
QVariant ProprietaNostra(const QObject *o, const char *nome)
{
    for (const QByteArray &n : o->dynamicPropertyNames())
        if (n == nome)
            return o->property(nome);
    return {};
}

// The container that holds `w` directly, as the rules name it.
QString NomeContenitore(QWidget *w)
{
    QWidget *p = w->parentWidget();
    if (!p)
        return {};
    const QVariant c = ProprietaNostra(p, "contenitore");
    return c.isValid() ? c.toString() : p->objectName();
}

// The right button released over the generator search button opens the generator menu.
class MenuGeneratore : public QObject {
public:
    MenuGeneratore(progetto &f, QObject *padre) : QObject(padre), f_(f) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::RightButton) {
            RicercaPerGeneratoreSostitutivo = false;
            ApriMenuProgetto(f_, QStringLiteral("mnuPopUpGeneratore"));
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    progetto &f_;
};

// A right-button release over a control that names a menu opens it (a left or middle one does nothing);
// the building picture first makes itself the picture the commands act on.
class MenuDestro : public QObject {
public:
    MenuDestro(progetto &f, QObject *padre) : QObject(padre), f_(f) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent *>(e)->button() != Qt::RightButton)
            return QObject::eventFilter(o, e);
        const QString menu = o->property("menuDestro").toString();
        if (menu.isEmpty())
            return false;
        if (const QVariant i = o->property("immagineAttiva"); i.isValid())
            f_.ImmagineAttiva = i.toInt();
        ApriMenuProgetto(f_, menu);
        return true;
    }

private:
    progetto &f_;
};

void DisegnaCurve(progetto &f)
{
    if (auto *curve = qobject_cast<QLabel *>(f.ControlloImpianto(QStringLiteral("PictureReseCoge")))) {
        QImage immagine(curve->size(), QImage::Format_RGB32);
        DisegnaCurveCogeneratore(immagine);
        curve->setPixmap(QPixmap::fromImage(immagine));
    }
}

// The pictures of the window and the menu each opens on the right button; some are made with their
// pages after the window, so they are recognised by name when the button is released.
struct MenuImmagine {
    const char *nome;
    const char *menu;
    int immagineAttiva;   // -2: left as it is
};
const MenuImmagine MenuImmagini[] = {
    {"Image4", "mnuPopUpImage", 10},      {"Picture4", "mnuPopUpImage", -2}, {"Image1", "mnuPopUpImage", -2},
    {"Picture1", "mnuPopUpImage", -2},    {"Image2", "mnuPopUpImage", -2},   {"Picture2", "mnuPopUpImage", -2},
    {"Image5", "mnuPopUpImage", -2},      {"Picture5", "mnuPopUpImage", -2}, {"Image3", "mnuPopUpImage", -2},
    {"Image2m", "mnuPopUpImage", -2},     {"PictureEER", "mnuEditCopia", -2},
};

class MenuDelleImmagini : public QObject {
public:
    explicit MenuDelleImmagini(progetto &f) : QObject(&f), f_(f) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::MouseButtonRelease || static_cast<QMouseEvent *>(e)->button() != Qt::RightButton)
            return false;
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || !f_.isAncestorOf(w))
            return false;
        for (const MenuImmagine &m : MenuImmagini) {
            if (w->objectName() != QLatin1String(m.nome))
                continue;
            // The layer's own picture only while its hatch list says "Utente".
            if (std::strcmp(m.nome, "Image2m") == 0) {
                QComboBox *retino = f_.Lista(QStringLiteral("Combo1m"));
                if (!retino || retino->currentIndex() != 1)
                    return false;
            }
            if (m.immagineAttiva != -2)
                f_.ImmagineAttiva = m.immagineAttiva;
            ApriMenuProgetto(f_, QString::fromLatin1(m.menu));
            return true;
        }
        return false;
    }

private:
    progetto &f_;
};

class RidisegnaCurve : public QObject {
public:
    RidisegnaCurve(progetto &f, QObject *padre) : QObject(padre), f_(f) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
            DisegnaCurve(f_);
        return QObject::eventFilter(o, e);
    }

private:
    progetto &f_;
};

} // namespace

void progetto::RegistraSeguitoImpianto(const QString &nome, SeguitoImpianto seguito)
{
    if (seguito)
        Seguiti().insert(nome, std::move(seguito));
    else
        Seguiti().remove(nome);
}

QWidget *progetto::ControlloImpianto(const QString &nome) const
{
    if (nome == QLatin1String("C1Tab6"))
        return Schede(nome);
    return PerNome(nome);
}

void progetto::CostruisciPagineImpianti()
{
    for (const Contenitore &c : Contenitori) {
        QWidget *pagina = Pagina(c.schede, c.pagina);
        auto *vp = pagina ? pagina->findChild<VSViewPort *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
        if (!vp)
            continue;
        vp->Contenuto()->setObjectName(QString::fromLatin1(c.nome));
        // A tab control of the page stands beside the viewport and belongs to the same container.
        pagina->setProperty("contenitore", QString::fromLatin1(c.nome));
        vp->show();
    }
    auto form = [this](const char *nome) {
        QWidget *w = PerNome(QString::fromLatin1(nome));
        return w ? static_cast<QFormLayout *>(w->layout()) : nullptr;
    };
    auto cornice = [this](const QString &nome, const QString &titolo, QFormLayout *dove,
                          std::initializer_list<const char *> controlli) {
        auto *g = new QGroupBox(titolo, dove->parentWidget());
        g->setObjectName(nome);
        auto *f = new QFormLayout(g);
        f->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        for (const char *c : controlli)
            if (QWidget *w = PerNome(QString::fromLatin1(c)))
                SpostaRiga(w, f);
        dove->addRow(g);
        return g;
    };

    // The served zone's terminal boxes, bound to the zone chosen in Combo9.
    for (const Legame &l : CaselleTerminaliZona())
        if (QWidget *b = AggiungiCasella(l, Pagina("vsIndexTab10", 1)))
            b->setObjectName(QStringLiteral("TextTubo(%1)").arg(l.indice - 1000));

    // The efficiency tab's frames, the methods' ones in the place of each other.
    if (QFormLayout *f5 = form("Frame5")) {
        if (auto *metodo = PerNome<QGroupBox>(QStringLiteral("OptionGen_cornice"))) {
            metodo->setObjectName(QStringLiteral("Frame12"));
            metodo->setTitle(QStringLiteral("Metodo di calcolo"));
            SpostaRiga(metodo, f5);
        }
        if (auto *tipologie = PerNome<QGroupBox>(QStringLiteral("Option1_cornice"))) {
            tipologie->setObjectName(QStringLiteral("Frame10"));
            tipologie->setTitle(QStringLiteral("Tipologia generazione"));
        }
        cornice(QStringLiteral("Frame8"), QString(), f5,
                {"Frame10", "CheckF2", "CheckF3", "CheckF4", "CheckF5", "CheckF6", "Text1(40)", "Combo10"});
        if (QWidget *c10 = PerNome(QStringLiteral("Combo10")))
            if (QFormLayout *f = FormDi(c10))
                if (auto *e = qobject_cast<QLabel *>(f->labelForField(c10))) {
                    e->setObjectName(QStringLiteral("Label7"));
                    e->setText(QStringLiteral("Temperatura di ritorno in caldaia nel mese più freddo [°C]"));
                }
        auto *f13 = new QGroupBox(f5->parentWidget());
        f13->setObjectName(QStringLiteral("Frame13"));
        auto *l13 = new QFormLayout(f13);
        l13->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        SpostaRiga(PerNome(QStringLiteral("Combo18")), l13);
        SpostaRiga(PerNome(QStringLiteral("Combo19")), l13);
        QGroupBox *f14 = cornice(QStringLiteral("Frame14"), QStringLiteral("Dati relativi alle zone termiche alimentate"), l13,
                                 {"Combo9", "Combo20", "TextTubo(9)", "TextTubo(10)", "TextTubo(11)", "TextTubo(12)", "TextTubo(13)"});
        // The one zone's terminals set the water of every zone the generator serves: the user is told
        // where the zone is picked.
        auto *nota = new QLabel(TestoZonaServitaGeneratore(), f14);
        nota->setObjectName(QStringLiteral("LabelZonaServita"));
        nota->setWordWrap(true);
        static_cast<QFormLayout *>(f14->layout())->insertRow(0, nota);
        cornice(QStringLiteral("Frame16"), QString(), l13, {"Text1(58)", "Text1(3)", "Text1(13)", "Text1(16)"});
        cornice(QStringLiteral("Frame17"), QString(), l13,
                {"Combo21", "Combo22", "Combo23", "Combo24", "Combo25", "Text1(17)", "Text1(19)"});
        f5->addRow(f13);
        // The analytic method's captions.
        const char *const didascalie[][2] = {{"Combo21", "Categorizzazione del generatore"},
                                             {"Combo22", "Tipologia del generatore"},
                                             {"Combo23", "Tipo di isolamento del mantello"},
                                             {"Combo24", "Tipo circolazione"},
                                             {"Combo25", "Tipo scarico"}};
        for (const auto &d : didascalie)
            if (QWidget *c = PerNome(QString::fromLatin1(d[0])))
                if (QFormLayout *f = FormDi(c))
                    if (auto *e = qobject_cast<QLabel *>(f->labelForField(c)))
                        e->setText(QString::fromUtf8(d[1]));
    }

    // The primary-energy factors of the general page in their frame.
    if (QWidget *generale = Pagina("vsIndexTab1", 0))
        if (auto *vp = generale->findChild<VSViewPort *>(QString(), Qt::FindDirectChildrenOnly))
            cornice(QStringLiteral("Frame6"), QStringLiteral("Coefficienti di conversione in energia primaria"),
                    static_cast<QFormLayout *>(vp->Contenuto()->layout()),
                    {"Text1(126)", "Text1(127)", "Text1(128)", "Text1(129)", "Text1(130)", "Text1(131)"});

    // The archive search button of the generator's general data, and its right-button menu.
    if (QFormLayout *f = form("Frame1(3)")) {
        auto *cerca = new QPushButton(QStringLiteral("Ricerca generatore di calore nell'archivio..."), f->parentWidget());
        cerca->setObjectName(QStringLiteral("Command1"));
        f->addRow(QString(), cerca);
        connect(cerca, &QPushButton::clicked, this, [] {
            RicercaPerGeneratoreSostitutivo = false;
            RicercaGeneratore();
        });
        cerca->installEventFilter(new MenuGeneratore(*this, cerca));
    }

    // The CommandCalcola buttons, each on its page.
    for (const PulsanteCalcola &p : PulsantiCalcola()) {
        const QString nome = QStringLiteral("CommandCalcola(%1)").arg(p.indice);
        auto *b = PerNome<QPushButton>(nome);
        if (b) {
            b->disconnect(this);
            b->disconnect();
        } else {
            QWidget *pagina = Pagina(p.pagina.schede, p.pagina.pagina);
            auto *vp = pagina ? pagina->findChild<VSViewPort *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
            if (!vp)
                continue;
            b = new QPushButton(QString::fromUtf8(p.didascalia), vp->Contenuto());
            b->setObjectName(nome);
            static_cast<QFormLayout *>(vp->Contenuto()->layout())->addRow(QString(), b);
        }
        connect(b, &QPushButton::clicked, this, [this, i = p.indice] { CommandCalcola(i); });
    }
    // Each "Calcola" under the box it fills.
    const char *const accanto[][2] = {{"CommandCalcola(0)", "Text1(9)"}, {"CommandCalcola(1)", "Text1(25)"},
                                      {"CommandCalcola(2)", "Text1(32)"}, {"CommandCalcola(4)", "Text1(78)"}};
    for (const auto &a : accanto) {
        QWidget *calcola = PerNome(QString::fromLatin1(a[0]));
        QWidget *casella = PerNome(QString::fromLatin1(a[1]));
        QFormLayout *f = FormDi(casella);
        if (!calcola || !f || f != FormDi(calcola))
            continue;
        int r = -1;
        QFormLayout::ItemRole ruolo{};
        f->getWidgetPosition(calcola, &r, &ruolo);
        const QFormLayout::TakeRowResult preso = f->takeRow(r);
        delete preso.labelItem;
        delete preso.fieldItem;
        f->getWidgetPosition(casella, &r, &ruolo);
        f->insertRow(r + 1, QString(), calcola);
        calcola->show();
    }
    if (QWidget *pdc = PerNome(QStringLiteral("CommandCalcola(10)")))
        if (QFormLayout *f = FormDi(pdc))
            f->setRowVisible(pdc, false);

    // Every plant combo and check stores through its row and runs its follow-up.
    for (const SceltaImpianto &s : ScelteImpianti()) {
        const QString nome = QString::fromLatin1(s.legame.controllo);
        if (auto *c = PerNome<QComboBox>(nome))
            connect(c, &QComboBox::activated, this, [this, nome](int i) { SceltaImpiantoCambiata(nome, i, true); });
        else if (auto *t = PerNome<QCheckBox>(nome))
            connect(t, &QCheckBox::clicked, this, [this, nome](bool v) { SceltaImpiantoCambiata(nome, v ? 1 : 0, true); });
    }
    RegistraSeguitoImpianto(QStringLiteral("DisegnaCurveCogeneratore"), [](progetto &f, int, bool) { DisegnaCurve(f); });
    // Plant pages II.
    CostruisciPagineImpiantiII(*this);
    CollegaMenuDestri();
}

void progetto::CollegaMenuDestri()
{
    auto *filtro = new MenuDestro(*this, this);
    const auto menu = [filtro](QWidget *w, const QString &nome) {
        if (!w)
            return;
        w->setProperty("menuDestro", nome);
        w->installEventFilter(filtro);
    };
    // The captions of the generator pages, Label1(i) by the box each captions: a caption's text may
    // stand on more than one page.
    for (const EtichettaGeneratore &g : EtichetteGeneratore()) {
        QWidget *casella = PerNome(QString::fromLatin1(g.casella));
        QFormLayout *form = casella ? FormDi(casella) : nullptr;
        auto *l = form ? qobject_cast<QLabel *>(form->labelForField(casella)) : nullptr;
        if (!l || l->text() != QString::fromUtf8(g.testo))
            continue;
        l->setObjectName(QStringLiteral("Label1(%1)").arg(g.indice));
        menu(l, MenuEtichetta1(g.indice));
    }
    menu(PerNome(QStringLiteral("Frame6")), QStringLiteral("mnuPopUpGeneratore"));
    // The distribution method's frame.
    if (auto *metodo = PerNome<QGroupBox>(QStringLiteral("OptionDis_cornice"))) {
        metodo->setObjectName(QStringLiteral("Frame7"));
        metodo->setTitle(QStringLiteral("Metodo di calcolo"));
        menu(metodo, QStringLiteral("mnuPopUpGeneratore"));
    }
    // The pictures, the building's with the invitation to the right click.
    qApp->installEventFilter(new MenuDelleImmagini(*this));
    const QString invito = QStringLiteral("Cliccare con il tasto destro del mouse per modificare e/o inserire l'immagine");
    for (const char *n : {"Image4", "Picture4"})
        if (QWidget *i = PerNome(QString::fromLatin1(n)))
            i->setToolTip(invito);
    // "Carica immagine..." of the building page: the window's picture command.
    if (QWidget *pagina = Pagina("vsIndexTab2", 0))
        if (auto *vp = pagina->findChild<VSViewPort *>(QString(), Qt::FindDirectChildrenOnly)) {
            auto *carica = new QPushButton(QStringLiteral("Carica immagine..."), vp->Contenuto());
            carica->setObjectName(QStringLiteral("Command4"));
            static_cast<QFormLayout *>(vp->Contenuto()->layout())->addRow(QString(), carica);
            connect(carica, &QPushButton::clicked, this, [this] { Funzioni(QStringLiteral("image")); });
        }
    // A click on the cogeneration curves draws them again.
    if (QWidget *curve = PerNome(QStringLiteral("PictureReseCoge")))
        curve->installEventFilter(new RidisegnaCurve(*this, curve));
}

void progetto::SceltaImpiantoCambiata(const QString &controllo, int valore, bool dallUtente)
{
    const SceltaImpianto *s = SceltaImpiantoDi(controllo);
    if (s)
        MemorizzaSceltaImpianto(*s, valore, dallUtente);
    // Option arrays have no row: their follow-up goes by the array's name.
    const QString seguito = s ? (s->seguito ? QString::fromLatin1(s->seguito) : QString()) : controllo;
    if (seguito.isEmpty())
        return;
    EffettiControlli e;
    if (EseguiSeguitoImpianto(seguito, valore, dallUtente, e))
        ApplicaEffetti(e, dallUtente);
    else if (const auto it = Seguiti().constFind(seguito); it != Seguiti().cend())
        (*it)(*this, valore, dallUtente);
    // The kind enables hot-water controls; with no hot-water service they stay off with their page.
    if (seguito == QLatin1String("ComboGeneratore(5)") && DatiProgetto.acqua_calda != 1)
        ImpiantoInstallatoCambiato(PaginaImpianto::ACS, false);
    // Whether the hot-water appliance list shows its kind follows the generator's kind.
    if (seguito == QLatin1String("ComboGeneratore(5)"))
        if (QComboBox *c = Lista(QStringLiteral("Combo16")))
            c->setCurrentIndex(PosizioneListaVisualizzata({24, "Combo16"}));
}

void progetto::ApplicaEffetti(const EffettiControlli &e, bool dallUtente)
{
    for (const auto &[nome, caption] : e.schede)
        if (C1Tab *t = Schede(nome)) {
            // The characteristics pages keep their captions; which of them shows follows its container.
            if (nome == QLatin1String("vsIndexTab10"))
                t->SetCaption(QStringLiteral("Generatore a combustione|Rendimento di generazione|Pompa di calore"));
            else
                t->SetCaption(caption);
        }
    for (const auto &[nome, v] : e.visibili) {
        if (const int p = PaginaCaratteristiche(nome); p >= 0) {
            if (C1Tab *t = Schede(QStringLiteral("vsIndexTab10")))
                t->SetTabVisible(p, v);
            continue;
        }
        QWidget *w = ControlloImpianto(nome);
        if (!w)
            continue;
        if (QFormLayout *f = FormDi(w); f && f->indexOf(w) >= 0)
            f->setRowVisible(w, v);
        else
            w->setVisible(v);
    }
    for (const auto &[nome, v] : e.abilitati)
        AbilitaConEtichetta(ControlloImpianto(nome), v);
    for (const auto &[nome, t] : e.testi)
        if (auto *b = qobject_cast<QLineEdit *>(ControlloImpianto(nome)))
            legatore_->Riempi(b, t);
    for (const auto &[nome, v] : e.posizioni) {
        if (C1Tab *t = Schede(nome)) {
            for (int p = v; p < t->NumTabs(); ++p)
                if (t->TabVisible(p)) {
                    t->SetCurrTab(p);
                    break;
                }
        } else if (auto *c = qobject_cast<QComboBox *>(ControlloImpianto(nome))) {
            c->setCurrentIndex(v);
        } else if (auto *s = qobject_cast<QCheckBox *>(ControlloImpianto(nome))) {
            s->setChecked(v != 0);
        }
    }
    for (const QString &s : e.seguiti) {
        EffettiControlli altri;
        if (EseguiSeguitoImpianto(s, -1, dallUtente, altri))
            ApplicaEffetti(altri, dallUtente);
        else if (const auto it = Seguiti().constFind(s); it != Seguiti().cend())
            (*it)(*this, -1, dallUtente);
    }
    if (e.caricaAlbero && dallUtente)
        carica_albero();
}

void progetto::CommandCalcola(int indice) { ApplicaEffetti(EseguiCommandCalcola(indice), true); }

void progetto::ImpiantoInstallatoCambiato(PaginaImpianto pagina, bool dallUtente)
{
    ImpiantiInstallatiCambiati(std::span<const PaginaImpianto>(&pagina, 1), dallUtente);
}

void progetto::ImpiantiInstallatiCambiati(std::span<const PaginaImpianto> pagine, bool dallUtente)
{
    // The walk of every control of the window, once for all the pages (the rules switch controls and
    // make none); unnamed ones (the form captions) by their address.
    std::vector<ControlloDiPagina> controlli;
    QHash<QString, QPointer<QWidget>> perNome;
    bool percorsa = false;
    for (const PaginaImpianto pagina : pagine) {
        const PaginaInstallata *p = PaginaInstallataDi(pagina);
        if (!p)
            continue;
        auto *spunta = PerNome<QCheckBox>(QString::fromLatin1(p->spunta));
        if (!spunta)
            continue;
        if (!percorsa) {
            percorsa = true;
            for (QWidget *w : findChildren<QWidget *>()) {
                const TipoControlloPagina t = Tipo(w);
                if (t == TipoControlloPagina::Altro || ProprietaNostra(w, "senzaCampo").toBool())
                    continue;
                QString nome = w->objectName();
                if (nome.isEmpty() || perNome.contains(nome))
                    nome = QStringLiteral("#%1").arg(reinterpret_cast<quintptr>(w));
                perNome.insert(nome, w);
                controlli.push_back({nome, NomeContenitore(w), t});
            }
        }
        EffettiControlli e = RegolaImpiantoInstallato(pagina, spunta->isChecked(), controlli, dallUtente);
        // The walked controls are switched themselves (their captions are walked too); what the extra
        // rule names beyond them goes through the rules' own lookup.
        for (auto it = e.abilitati.begin(); it != e.abilitati.end();) {
            if (QWidget *w = perNome.value(it->first)) {
                w->setEnabled(it->second);
                it = e.abilitati.erase(it);
            } else {
                ++it;
            }
        }
        ApplicaEffetti(e, dallUtente);
        if (pagina == PaginaImpianto::ACS)
            AbilitaPaginaACS();
    }
}
