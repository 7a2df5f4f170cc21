#include "editor/ui/pagina_pdc.h"

#include "dialogs/fornitore_dialoghi.h"
#include "editor/progetto.h"
#include "editor/regole_impianti.h"
#include "editor/regole_pdc.h"
#include "editor/ui/moduli_pagine.h"
#include "model/input.h"
#include "model/legami.h"
#include "model/progetto.h"
#include "platform/ui/legatore.h"
#include "platform/ui/vs_viewport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QSignalBlocker>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace {

QString NomeCella(ArrayPDC a, int k) { return QStringLiteral("%1(%2)").arg(QLatin1String(LimitiPDC(a).nome)).arg(k); }

// The table's boxes stand in its frame alone: gathered from there by name once per fill or commit, not
// looked up through the whole window box by box.
QHash<QString, QLineEdit *> CellePDC(const progetto &f)
{
    QHash<QString, QLineEdit *> celle;
    if (auto *cornice = f.PerNome<QGroupBox>(QStringLiteral("Frame23")))
        for (QLineEdit *b : cornice->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
            celle.insert(b->objectName(), b);
    return celle;
}

progetto *FinestraAperta()
{
    return FinestraProgettoInstallata() ? dynamic_cast<progetto *>(&finestraProgetto()) : nullptr;
}

} // namespace

void CostruisciPaginaPDC(progetto &f)
{
    // The general data: the cooling check and the distribution auxiliaries.
    if (QFormLayout *generale = FormDellaPagina(f.Pagina("C1Tab6", 0))) {
        auto *raffresca = new QCheckBox(QStringLiteral("La pompa di calore effettua anche il raffrescamento"),
                                        generale->parentWidget());
        raffresca->setObjectName(QStringLiteral("CheckPDC_raffrescamento"));
        generale->addRow(raffresca);
        QObject::connect(raffresca, &QCheckBox::clicked, &f, [&f](bool v) {
            f.SceltaImpiantoCambiata(QStringLiteral("CheckPDC_raffrescamento"), v ? 1 : 0, true);
        });
        auto *ausiliari = new QPushButton(QStringLiteral("Ausiliari distribuzione..."), generale->parentWidget());
        ausiliari->setObjectName(QStringLiteral("Command10"));
        generale->addRow(QString(), ausiliari);
        QObject::connect(ausiliari, &QPushButton::clicked, &f,
                         [] { fornitoreDialoghi().Mostra(QStringLiteral("frmAuxDistrPDC"), {}); });
        // The correction groups carry the captions of the cooling data.
        for (const GruppoCorrezionePDC &g : GruppiCorrezionePDC())
            if (QWidget *w = f.PerNome(QString::fromLatin1(g.controllo)))
                if (auto *form = qobject_cast<QFormLayout *>(w->parentWidget() ? w->parentWidget()->layout() : nullptr))
                    if (auto *e = qobject_cast<QLabel *>(form->labelForField(w)))
                        e->setText(QString::fromUtf8(g.didascalia));
    }

    // The lists of the general data take the width the long captions leave them, never more than the
    // page has: sized by their longest item they pushed every box past the page's right edge.
    if (QWidget *generale = f.Pagina("C1Tab6", 0))
        for (QComboBox *c : generale->findChildren<QComboBox *>()) {
            c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            c->setMinimumContentsLength(12);
        }

    // The full-load performance table above the reference EER.
    if (QFormLayout *prestazioni = FormDellaPagina(f.Pagina("C1Tab6", 1))) {
        auto *cornice = new QGroupBox(QStringLiteral("Prestazioni a pieno carico"), prestazioni->parentWidget());
        cornice->setObjectName(QStringLiteral("Frame23"));
        auto *g = new QGridLayout(cornice);
        g->setHorizontalSpacing(2);
        g->setVerticalSpacing(2);
        auto etichetta = [cornice](const QString &nome, const QString &testo) {
            auto *l = new QLabel(testo, cornice);
            l->setObjectName(nome);
            return l;
        };
        g->addWidget(etichetta(QStringLiteral("LabelPC"), QStringLiteral("Temperature di pozzo caldo [°]")), 0, 1, 1, 12,
                     Qt::AlignHCenter);
        g->addWidget(etichetta(QStringLiteral("LabelTsf"), QStringLiteral("Tsf")), 2, 0, Qt::AlignHCenter);
        auto casella = [&f, cornice](ArrayPDC a, int k) {
            auto *b = new QLineEdit(cornice);
            b->setObjectName(NomeCella(a, k));
            b->setFixedWidth(56);
            ComportamentoCasella c;
            c.filtro = LimitiPDC(a).conSegno ? FiltroTasti::ConSegno : FiltroTasti::SenzaSegno;
            c.allineamento = Qt::AlignRight | Qt::AlignVCenter;
            c.tastoPremuto = [] {};    // a key alone changes nothing: the commit marks a change
            c.conferma = [a, k](const QString &testo) {
                bool cambiato = false;
                const QString t = ConfermaCellaPDC(DatiProgetto.dati11300.pompa_calore, a, k, testo, &cambiato);
                if (cambiato)
                    SegnalaProgettoModificato();
                return t;
            };
            f.legatore().Attacca(b, std::move(c));
            return b;
        };
        for (int i = 0; i < 6; ++i) {
            g->addWidget(casella(ArrayPDC::TextPC, i), 1, 1 + 2 * i, 1, 2, Qt::AlignHCenter);
            g->addWidget(etichetta(QStringLiteral("LabelP(%1)").arg(i), QStringLiteral("P")), 2, 1 + 2 * i, Qt::AlignHCenter);
            g->addWidget(etichetta(QStringLiteral("LabelCOP(%1)").arg(i), QStringLiteral("COP")), 2, 2 + 2 * i,
                         Qt::AlignHCenter);
        }
        for (int j = 0; j < 8; ++j) {
            g->addWidget(casella(ArrayPDC::TextSF, j), 3 + j, 0);
            for (int i = 0; i < 6; ++i) {
                const int k = j * 6 + i;
                g->addWidget(casella(ArrayPDC::TextP, k), 3 + j, 1 + 2 * i);
                g->addWidget(casella(ArrayPDC::TextCOP, k), 3 + j, 2 + 2 * i);
            }
        }
        g->addWidget(etichetta(QStringLiteral("LabelSF"), QStringLiteral("Tsf - Temperature di sorgente fredda [°C]")), 11,
                     0, 1, 13);
        g->addWidget(etichetta(QStringLiteral("LabelP"), QStringLiteral("P -  Potenze termiche dichiarate [kW]")), 12, 0, 1,
                     13);
        g->setColumnStretch(13, 1);
        prestazioni->insertRow(0, cornice);

        // The reference EER as a table: load factor, outdoor temperature and EER on each row.
        auto *eer = new QGroupBox(QStringLiteral("EER in condizioni di riferimento"), prestazioni->parentWidget());
        eer->setObjectName(QStringLiteral("FrameEER"));
        auto *t = new QGridLayout(eer);
        const char *const intestazioni[] = {"Fattore di carico [%]", "T. aria est. bulbo secco [°C]", "EER"};
        for (int c = 0; c < 3; ++c)
            t->addWidget(new QLabel(QString::fromUtf8(intestazioni[c]), eer), 0, c, Qt::AlignHCenter);
        const int righe[4][3] = {{104, 103, 102}, {101, 100, 99}, {98, 97, 96}, {95, 94, 93}};
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c) {
                QWidget *b = f.PerNome<QLineEdit>(QStringLiteral("Text1(%1)").arg(righe[r][c]));
                if (!b)
                    continue;
                TogliRigaForm(b);
                b->setParent(eer);
                b->setFixedWidth(120);
                t->addWidget(b, r + 1, c, Qt::AlignHCenter);
                b->show();
            }
        t->setColumnStretch(3, 1);
        prestazioni->insertRow(1, eer);
    }

    // The chart's picture inside its box, fitted to it on every draw.
    if (QWidget *box = f.PerNome(QStringLiteral("PictureEER"))) {
        auto *img = new QLabel(box);
        img->setObjectName(QStringLiteral("PictureEER_immagine"));
        img->setProperty("senzaCampo", true);
    }
    // The third tab draws the chart when it is chosen: the window calls the hook.
}

void MostraCellePDC(progetto &f)
{
    const DatiPompaCalore &p = DatiProgetto.dati11300.pompa_calore;
    const QHash<QString, QLineEdit *> celle = CellePDC(f);
    for (const LimitiArrayPDC &l : ArrayTabellaPDC())
        for (int k = 0; k < l.caselle; ++k)
            if (QLineEdit *b = celle.value(NomeCella(l.array, k)))
                f.legatore().Riempi(b, TestoCellaPDC(p, l.array, k));
}

void ConfermaCellePDC(progetto &f)
{
    const QHash<QString, QLineEdit *> celle = CellePDC(f);
    for (const LimitiArrayPDC &l : ArrayTabellaPDC())
        for (int k = 0; k < l.caselle; ++k)
            if (QLineEdit *b = celle.value(NomeCella(l.array, k)); b && f.legatore().Modificata(b))
                f.legatore().Conferma(b);
}

void DisegnaGraficoEER(progetto &f)
{
    QWidget *box = f.PerNome(QStringLiteral("PictureEER"));
    auto *img = box ? box->findChild<QLabel *>(QStringLiteral("PictureEER_immagine")) : nullptr;
    if (!img) {
        EstendiEER(DatiProgetto.dati11300);
        return;
    }
    const QRect r = box->contentsRect();
    img->setGeometry(r);
    QImage immagine(r.size().expandedTo(QSize(120, 120)), QImage::Format_RGB32);
    TracciaGraficoEER(DatiProgetto.dati11300, immagine);
    img->setPixmap(QPixmap::fromImage(immagine));
    img->show();
}

void MostraDatiPDC(progetto &f)
{
    MostraCellePDC(f);
    const DatiImpianto11300 &r = DatiProgetto.dati11300;
    if (auto *c = f.PerNome<QCheckBox>(QStringLiteral("CheckPDC_raffrescamento")))
        c->setChecked(r.pompa_calore.CheckPDC_raffrescamento != 0);
    // The typology and correction lists from their stored positions, without running their rules.
    for (const char *nome : {"ComboTipologiaSistema", "ComboTipologiaMacchina", "ComboTipologiaAzionamento",
                             "ComboVelocitaVentilatore", "ComboFattoreSporcamento"})
        if (const SceltaImpianto *s = SceltaImpiantoDi(QString::fromLatin1(nome)))
            if (auto *c = f.PerNome<QComboBox>(QString::fromLatin1(nome))) {
                const QSignalBlocker blocco(c);
                c->setCurrentIndex(PosizioneScelta(s->legame));
            }
    const auto t = TemperatureTabellaEER(-1);
    const auto c = CaselleTemperatureEER();
    for (std::size_t i = 0; i < c.size(); ++i)
        if (auto *b = f.PerNome<QLineEdit>(QString::fromLatin1(c[i])))
            b->setText(QString::fromLatin1(t[i]));
    f.ApplicaEffetti(AccendiSpegniControlliPDC(r), false);
    DisegnaGraficoEER(f);
}

void RegistraPaginaPDC()
{
    ServiziPagineProgetto &s = serviziPagineProgetto();
    s.TracciaGraficoEER = [] {
        if (progetto *f = FinestraAperta())
            DisegnaGraficoEER(*f);
    };
    s.MostraPrestazioniPDC = [] {
        if (progetto *f = FinestraAperta())
            MostraCellePDC(*f);
    };
    progetto::RegistraSeguitoImpianto(QStringLiteral("CheckPDC_raffrescamento"), [](progetto &f, int, bool) {
        f.ApplicaEffetti(AccendiSpegniControlliPDC(DatiProgetto.dati11300), false);
    });
    progetto::RegistraSeguitoImpianto(QStringLiteral("ComboTipologiaSistema"), [](progetto &f, int, bool) {
        const DatiImpianto11300 &r = DatiProgetto.dati11300;
        // The temperature texts are the page's own: written straight, never committed.
        const EffettiControlli testi = RegolaTipologiaSistemaEER(r.ComboTipologiaSistema);
        for (const auto &[nome, t] : testi.testi)
            if (auto *b = f.PerNome<QLineEdit>(nome))
                b->setText(t);
        DisegnaGraficoEER(f);
        f.ApplicaEffetti(AccendiSpegniControlliPDC(r), false);
    });
    InstallaGraficoEERRelazione();
}
