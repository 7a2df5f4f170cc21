// The plant, renewable and library-card pages of the project window: their ticks, option arrays,
// fixed boxes and picture, built from the tables of editor/pagine/caselle_impianti, and the display
// steps and enable rules that read those tables.
#include "editor/progetto.h"

#include "editor/pagine/caselle_impianti.h"
#include "editor/pagine/liste_fisse.h"
#include "editor/regole_impianti.h"
#include "engine/stato_servizi.h"
#include "model/input.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "platform/ui/c1_tab.h"
#include "platform/ui/legatore.h"
#include "platform/ui/vs_viewport.h"
#include "platform/valori.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cstring>

namespace {

QFormLayout *FormPagina(QWidget *pagina)
{
    auto *vp = pagina ? pagina->findChild<VSViewPort *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!vp)
        return nullptr;
    vp->show();
    return static_cast<QFormLayout *>(vp->Contenuto()->layout());
}

QString Nome(const char *n) { return QString::fromLatin1(n); }

// A tick's caption longer than about 75 average characters of its font goes on two lines at the space
// nearest its middle, so that it does not make its page wider than the window of a small screen.
void DidascaliaSuDueRighe(QCheckBox *c)
{
    const QFontMetrics m(c->font());
    const QString t = c->text();
    if (m.horizontalAdvance(t) <= 75 * m.averageCharWidth())
        return;
    const qsizetype meta = t.size() / 2;
    qsizetype spazio = -1;
    for (qsizetype d = 0; d < meta && spazio < 0; ++d) {
        if (t.at(meta + d) == QLatin1Char(' '))
            spazio = meta + d;
        else if (t.at(meta - d) == QLatin1Char(' '))
            spazio = meta - d;
    }
    if (spazio > 0)
        c->setText(t.left(spazio) + QLatin1Char('\n') + t.mid(spazio + 1));
}

} // namespace

void progetto::CreaControlliImpianti()
{
    for (const SpuntaImpianto &s : SpunteImpianti()) {
        QFormLayout *form = FormPagina(Pagina(s.pagina.schede, s.pagina.pagina));
        auto *c = new QCheckBox(QString::fromUtf8(s.didascalia), form->parentWidget());
        c->setObjectName(Nome(s.legame.controllo));
        DidascaliaSuDueRighe(c);
        form->addRow(QString(), c);
        const SpuntaImpianto *riga = &s;
        bool installato = false;
        for (const ImpiantoInstallato &i : ImpiantiInstallati())
            if (std::strcmp(i.spunta, s.legame.controllo) == 0) {
                connect(c, &QCheckBox::clicked, this,
                        [this, p = i.pagina] { ImpiantoInstallatoCambiato(static_cast<PaginaImpianto>(p), true); });
                installato = true;
            }
        // The plant pages' own store table connects its ticks.
        if (installato || SceltaImpiantoDi(c->objectName()))
            continue;
        connect(c, &QCheckBox::clicked, this, [this, riga](bool v) {
            ConfermaScelta(riga->legame, v ? 1 : 0, true);
            if (std::strcmp(riga->legame.controllo, "CheckACSinRisc") == 0)
                AbilitaPaginaACS();
        });
    }
    for (const OpzioniImpianto &o : OpzioniImpianti()) {
        QFormLayout *form = FormPagina(Pagina(o.pagina.schede, o.pagina.pagina));
        auto *cornice = new QGroupBox(form->parentWidget());
        cornice->setObjectName(Nome(o.legame.controllo) + QStringLiteral("_cornice"));
        auto *righe = new QVBoxLayout(cornice);
        for (int i = 0; i < static_cast<int>(o.didascalie.size()); ++i) {
            const char *d = o.didascalie[static_cast<std::size_t>(i)];
            if (!d)
                continue;
            auto *r = new QRadioButton(QString::fromUtf8(d).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                                       cornice);
            r->setObjectName(QStringLiteral("%1(%2)").arg(Nome(o.legame.controllo)).arg(i));
            righe->addWidget(r);
            const OpzioniImpianto *riga = &o;
            connect(r, &QRadioButton::clicked, this, [this, riga, i] {
                ConfermaScelta(riga->legame, i, true);
                SceltaImpiantoCambiata(QString::fromLatin1(riga->legame.controllo), i, true);
            });
        }
        form->addRow(cornice);
    }
    // The first two columns of the reference EER table: fixed texts.
    if (QFormLayout *form = FormPagina(Pagina("C1Tab6", 1)))
        for (const CasellaFissa &f : CaselleFisseEER()) {
            auto *b = new QLineEdit(QString::fromLatin1(f.testo), form->parentWidget());
            b->setObjectName(QStringLiteral("Text1(%1)").arg(f.indice));
            b->setReadOnly(true);
            b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            form->addRow(QString(), b);
        }
    // The ventilation unit's boxes, shown here; read-only until their own commit is bound.
    if (QFormLayout *form = FormPagina(Pagina("C1TabImpianti", 3)))
        for (const CasellaMostrata &m : CaselleText3Ventilazione()) {
            auto *b = new QLineEdit(form->parentWidget());
            b->setObjectName(QStringLiteral("Text3(%1)").arg(m.indice));
            b->setReadOnly(true);
            b->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            form->addRow(QString::fromUtf8(m.didascalia), b);
        }
    // The zone served by the generator.
    if (QFormLayout *form = FormPagina(Pagina("vsIndexTab10", 1))) {
        auto *zona = new QComboBox(form->parentWidget());
        zona->setObjectName(QStringLiteral("Combo9"));
        form->addRow(QStringLiteral("Zona termica"), zona);
        liste_.insert(zona->objectName(), zona);
    }
    // "Dati..." of the hot-water storage tank.
    if (QFormLayout *form = FormPagina(Pagina("C1TabImpianti", 2))) {
        auto *dati = new QPushButton(QStringLiteral("Dati..."), form->parentWidget());
        dati->setObjectName(QStringLiteral("CommandCalcola(3)"));
        form->addRow(QString(), dati);
    }
    // The cogeneration curves.
    if (QFormLayout *form = FormPagina(Pagina("C1Tab4", 4))) {
        auto *curve = new QLabel(form->parentWidget());
        curve->setObjectName(QStringLiteral("PictureReseCoge"));
        curve->setFrameShape(QFrame::StyledPanel);
        curve->setFixedSize(480, 360);
        form->addRow(curve);
    }
}

QWidget *progetto::Controllo(const QString &nome) const { return PerNome(nome); }

progetto::IndiceNomi::IndiceNomi(const progetto &finestra) : finestra_(finestra), proprio_(!finestra.indiceNomi_)
{
    finestra_.indiceNomi_ = true;
}

progetto::IndiceNomi::~IndiceNomi()
{
    // An inner one leaves the outer one's index as it is.
    if (!proprio_)
        return;
    finestra_.indiceNomi_ = false;
    finestra_.perNome_.clear();
}

QWidget *progetto::PerNome(const QString &nome) const
{
    if (!indiceNomi_)
        return findChild<QWidget *>(nome);
    // Made at the first name asked. An entry counts only while its control lives, still bears the
    // name and still stands in this window; a name not indexed (a control made or renamed since) or
    // borne by two controls goes through the walk.
    if (perNome_.isEmpty())
        for (QWidget *w : findChildren<QWidget *>()) {
            const QString n = w->objectName();
            if (n.isEmpty())
                continue;
            VoceNome &v = perNome_[n];
            v.condiviso = v.controllo != nullptr;
            v.controllo = w;
        }
    const auto it = perNome_.constFind(nome);
    if (it != perNome_.cend() && !it->condiviso) {
        QWidget *w = it->controllo.data();
        if (w && w->objectName() == nome && isAncestorOf(w))
            return w;
    }
    return findChild<QWidget *>(nome);
}

void progetto::AbilitaConEtichetta(QWidget *w, bool abilita)
{
    if (!w)
        return;
    w->setEnabled(abilita);
    if (auto *form = qobject_cast<QFormLayout *>(w->parentWidget() ? w->parentWidget()->layout() : nullptr))
        if (QWidget *etichetta = form->labelForField(w))
            etichetta->setEnabled(abilita);
}

void progetto::MostraPassoImpianti(int passo)
{
    for (const auto &[l, c] : caselle_)
        if (c && l->passo == passo)
            legatore_->Riempi(c, ::TestoCasella(*l));
    // Positioned from the project, a list's rule follows as a user's choice would, marking nothing.
    for (const ListaVisualizzata &l : ListeVisualizzateImpianti())
        if (l.passo == passo)
            if (QComboBox *c = Lista(Nome(l.lista))) {
                c->setCurrentIndex(PosizioneListaVisualizzata(l));
                SceltaImpiantoCambiata(c->objectName(), c->currentIndex(), false);
            }
    for (const SpuntaImpianto &s : SpunteImpianti())
        if (s.passo == passo)
            if (auto *c = qobject_cast<QCheckBox *>(Controllo(Nome(s.legame.controllo))))
                c->setChecked(PosizioneScelta(s.legame) == 1);
    for (const OpzioniImpianto &o : OpzioniImpianti()) {
        if (o.passo != passo)
            continue;
        const int scelta = PosizioneScelta(o.legame);
        for (int i = 0; i < static_cast<int>(o.didascalie.size()); ++i)
            if (auto *r = qobject_cast<QRadioButton *>(
                    Controllo(QStringLiteral("%1(%2)").arg(Nome(o.legame.controllo)).arg(i)))) {
                // Radio buttons of one frame exclude each other: none is left chosen for a value
                // outside the array.
                r->setAutoExclusive(false);
                r->setChecked(i == scelta);
                r->setAutoExclusive(true);
            }
        SceltaImpiantoCambiata(Nome(o.legame.controllo), scelta, false);
    }
    if (passo == 24)
        for (const CasellaMostrata &m : CaselleText3Ventilazione())
            if (auto *b = qobject_cast<QLineEdit *>(Controllo(QStringLiteral("Text3(%1)").arg(m.indice)))) {
                const CampoLegato campo = TrovaCampoLegato(DoveCampo::DatiProgetto, m.elemento);
                b->setText(campo.indirizzo ? TestoCampoLegato(campo, m.modello) : QString());
            }
}

void progetto::CheckOpt(int tipologia)
{
    for (const char *n : ControlliCheckOpt())
        AbilitaConEtichetta(Controllo(Nome(n)), false);
    for (const char *n : AbilitatiCheckOpt(tipologia))
        AbilitaConEtichetta(Controllo(Nome(n)), true);
}

void progetto::AbilitaPaginaACS()
{
    const StatoPaginaACS s = StatoACS();
    if (!s.installato)
        return;
    for (const char *n : {"Combo16", "Text1(26)", "Text1(57)"})
        AbilitaConEtichetta(Controllo(Nome(n)), !s.apparecchioEGeneratoreDisabilitati);
    if (QWidget *integrato = Controllo(QStringLiteral("CheckACSinRisc")))
        integrato->setEnabled(!s.integratoDisabilitato);
    if (QWidget *dati = Controllo(QStringLiteral("CommandCalcola(3)")))
        dati->setEnabled(s.datiAccumulo);
}

void progetto::AggiornaPaginaImpianto(PaginaImpianto pagina)
{
    const ImpiantoInstallato *i = ImpiantoDiPagina(static_cast<int>(pagina));
    if (!i)
        return;
    // The tick shows the field, then its handler brings the page in line.
    if (auto *spunta = qobject_cast<QCheckBox *>(Controllo(Nome(i->spunta)))) {
        const CampoLegato campo = TrovaCampoLegato(DoveCampo::DatiProgetto, i->elemento);
        spunta->setChecked(campo.indirizzo && ValoreCampoLegato(campo) == 1);
    }
    ImpiantoInstallatoCambiato(pagina, false);
}

void progetto::MostraDatiRinnovabili()
{
    MostraPassoImpianti(36);
    if (auto *curve = findChild<QLabel *>(QStringLiteral("PictureReseCoge"))) {
        QImage immagine(curve->size(), QImage::Format_RGB32);
        DisegnaCurveCogeneratore(immagine);
        curve->setPixmap(QPixmap::fromImage(immagine));
    }
}

void progetto::MostraZonaServita()
{
    QComboBox *c = Lista(QStringLiteral("Combo9"));
    if (!c)
        return;
    c->clear();
    c->addItems(RiempiElencoZone());
    if (c->count() == 0)
        return;
    const int zona = DatiProgetto.zona_termica_servita;
    const int posizione = zona < 2 ? 0 : zona - 1;
    // A zone beyond the list shows none.
    c->setCurrentIndex(posizione < c->count() ? posizione : -1);
    SceltaImpiantoCambiata(c->objectName(), c->currentIndex(), false);
}
