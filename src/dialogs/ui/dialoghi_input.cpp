#include "dialogs/ui/dialoghi_input.h"

#include "dialogs/caselle_scelta.h"
#include "dialogs/dialoghi_serramenti.h"
#include "dialogs/dialoghi_zona.h"
#include "dialogs/dialogo_terreno.h"
#include "dialogs/fornitore_dialoghi.h"
#include "dialogs/inboxs.h"
#include "dialogs/ui/finestra_dialogo.h"
#include "model/stato_progetto.h"
#include "servizi_finestre/frm_msg_box.h"
#include "platform/ui/genitore_dialoghi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

QString S(const char *t) { return QString::fromUtf8(t); }

// A row of a grid: the control's caption label and the control.
void Riga(FinestraDialogo &f, QGridLayout *g, const QString &nome, QWidget *controllo)
{
    const int r = g->rowCount();
    QLabel *etichetta = f.Etichetta(QStringLiteral("Etichetta_") + nome);
    etichetta->setMinimumWidth(170);
    g->addWidget(etichetta, r, 0);
    g->addWidget(controllo, r, 1);
}

void RigaCasella(FinestraDialogo &f, QGridLayout *g, const char *nome)
{
    QLineEdit *e = f.Casella(S(nome));
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(110);
    Riga(f, g, S(nome), e);
}

void RigaLista(FinestraDialogo &f, QGridLayout *g, const char *nome)
{
    Riga(f, g, S(nome), f.Lista(S(nome)));
}

QGroupBox *CorniceOpzioni(FinestraDialogo &f, const QString &cornice, const QString &opzioni)
{
    QGroupBox *g = f.Cornice(cornice);
    auto *v = new QVBoxLayout(g);
    for (QRadioButton *r : f.Opzioni(opzioni))
        v->addWidget(r);
    return g;
}

void ComponiTerreno(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    v->addWidget(CorniceOpzioni(f, QStringLiteral("FrameMetodo"), QStringLiteral("Metodo")));
    QGroupBox *semplificato = f.Cornice(QStringLiteral("Semplificato"));
    auto *gs = new QGridLayout(semplificato);
    RigaLista(f, gs, "AmbienteConfinante");
    v->addWidget(semplificato);
    QTabWidget *schede = f.Schede(QStringLiteral("Schede"));
    const std::vector<std::vector<const char *>> pagine = {
        {"TipoPavimento", "TipoIsolamento", "TipoTerreno", "Localizzazione", "Falda", "lambda_ter", "fv"},
        {"Rf", "superficie_lorda", "Rsi", "Rse", "Trasmittanza", "ResistenzaTermica"},
        {"P", "w", "z", "volume_aria_piano_interrato", "H", "Uw", "Eps", "Rg", "Uf"},
        {"D", "dn", "Rn"}};
    const QStringList titoli = f.Controllore().Controllo(QStringLiteral("Schede")).elementi;
    for (std::size_t p = 0; p < pagine.size(); ++p) {
        auto *pagina = new QWidget;
        auto *g = new QGridLayout(pagina);
        g->setColumnStretch(0, 1);
        for (const char *n : pagine[p]) {
            const QString nome = S(n);
            if (nome.startsWith(QLatin1String("Tipo")) || nome == QLatin1String("Localizzazione"))
                RigaLista(f, g, n);
            else if (nome == QLatin1String("Falda"))
                g->addWidget(f.Spunta(nome), g->rowCount(), 0, 1, 2);
            else if (nome == QLatin1String("Trasmittanza") || nome == QLatin1String("ResistenzaTermica")) {
                QLabel *l = f.Etichetta(nome);
                l->setFrameShape(QFrame::Panel);
                l->setFrameShadow(QFrame::Sunken);
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                Riga(f, g, nome, l);
            } else
                RigaCasella(f, g, n);
        }
        g->setRowStretch(g->rowCount(), 1);
        schede->addTab(pagina, p < std::size_t(titoli.size()) ? titoli.at(int(p)) : QString());
    }
    v->addWidget(schede);
    auto *gr = new QGridLayout;
    RigaCasella(f, gr, "trasm_pavi");
    v->addLayout(gr);
    v->addLayout(f.PulsantiOkAnnulla());
    f.setMinimumWidth(700);
}

void ComponiFattoreBtrx(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    for (QRadioButton *r : f.Opzioni(QStringLiteral("Option1"))) {
        v->addWidget(r);
        if (r->objectName().endsWith(QLatin1String("(1)"))) {
            QGroupBox *cornice = f.Cornice(QStringLiteral("Frame1"));
            auto *g = new QGridLayout(cornice);
            RigaLista(f, g, "Combo1");
            RigaCasella(f, g, "Text1");
            v->addWidget(cornice);
        }
    }
    v->addLayout(f.PulsantiOkAnnulla());
    f.setMinimumWidth(720);
}

void ComponiCapacita(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    for (QRadioButton *r : f.Opzioni(QStringLiteral("Option1"))) {
        v->addWidget(r);
        if (r->objectName().endsWith(QLatin1String("(0)"))) {
            QGroupBox *cornice = f.Cornice(QStringLiteral("Frame1"));
            auto *g = new QGridLayout(cornice);
            for (const char *n : {"Combo1", "Combo2", "Combo3", "Combo4"})
                RigaLista(f, g, n);
            v->addWidget(cornice);
        }
    }
    auto *g = new QGridLayout;
    RigaCasella(f, g, "Text1");
    v->addLayout(g);
    v->addLayout(f.PulsantiOkAnnulla());
}

void ComponiRegolazione(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QGroupBox *cornice = f.Cornice(QStringLiteral("Frame2"));
    auto *g = new QGridLayout(cornice);
    for (const char *n : {"Combo1", "Combo2", "Combo3"})
        RigaLista(f, g, n);
    RigaCasella(f, g, "Text1");
    v->addWidget(cornice);
    // The hidden controls of an earlier form, carried through.
    QGroupBox *sistema = CorniceOpzioni(f, QStringLiteral("FrameSistema"), QStringLiteral("Option1"));
    QGroupBox *tipologia = CorniceOpzioni(f, QStringLiteral("FrameTipologia"), QStringLiteral("Option3"));
    QCheckBox *ottimizzatore = f.Spunta(QStringLiteral("Check1"));
    for (QWidget *w : {static_cast<QWidget *>(sistema), static_cast<QWidget *>(tipologia),
                       static_cast<QWidget *>(ottimizzatore)})
        w->hide();
    v->addLayout(f.PulsantiOkAnnulla());
    f.resize(560, 0);
}

void ComponiEmissione(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    QGroupBox *esterna = f.Cornice(QStringLiteral("Frame1"));
    auto *ve = new QVBoxLayout(esterna);
    const std::vector<QRadioButton *> opzioni = f.Opzioni(QStringLiteral("Option1"));
    ve->addWidget(opzioni.at(0));
    QGroupBox *tabelle = f.Cornice(QStringLiteral("Frame2"));
    auto *g2 = new QGridLayout(tabelle);
    for (const char *n : {"Combo1", "Combo2", "Combo3"})
        RigaLista(f, g2, n);
    RigaCasella(f, g2, "Text2");
    QCheckBox *mandata = f.Spunta(QStringLiteral("Check1"));
    mandata->hide();
    ve->addWidget(tabelle);
    ve->addWidget(opzioni.at(1));
    QGroupBox *diretta = f.Cornice(QStringLiteral("Frame3"));
    auto *g3 = new QGridLayout(diretta);
    RigaCasella(f, g3, "Text1");
    ve->addWidget(diretta);
    QGroupBox *terminali = f.Cornice(QStringLiteral("Frame4"));
    auto *g4 = new QGridLayout(terminali);
    RigaCasella(f, g4, "Text4");
    RigaCasella(f, g4, "Text3");
    RigaLista(f, g4, "Combo4");
    ve->addWidget(terminali);
    v->addWidget(esterna);
    v->addLayout(f.PulsantiOkAnnulla());
    f.resize(620, 0);
}

// A box of buttons beside its picture; `ordine` gives the grid places, the cancel button first.
void ComponiPulsanti(FinestraDialogo &f, const QString &etichetta, int icona,
                     const std::vector<std::pair<int, std::pair<int, int>>> &ordine, int annulla)
{
    auto *g = new QGridLayout(&f);
    g->addWidget(f.Immagine(QStringLiteral("Image1"), icona), 0, 0, 3, 1, Qt::AlignTop);
    int prima = 1;
    if (!etichetta.isEmpty()) {
        g->addWidget(f.Etichetta(etichetta), 0, 1, 1, 3);
        prima = 2;
    }
    QWidget *precedente = nullptr;
    QPushButton *primo = f.Pulsante(NomePulsante(annulla));
    for (const auto &[indice, posto] : ordine) {
        QPushButton *p = indice == annulla ? primo : f.Pulsante(NomePulsante(indice));
        p->setMinimumWidth(110);
        g->addWidget(p, prima + posto.first, 1 + posto.second);
        if (precedente && indice != annulla)
            QWidget::setTabOrder(precedente, p);
        if (indice != annulla)
            precedente = p;
    }
    primo->setFocus();
    f.ImpostaAnnulla(NomePulsante(annulla));
}

void ComponiEsposizione(FinestraDialogo &f)
{
    ComponiPulsanti(f, {}, QStyle::SP_DesktopIcon,
                    {{1, {3, 2}}, {7, {0, 0}}, {2, {0, 1}}, {6, {0, 2}}, {4, {1, 0}}, {0, {1, 1}}, {5, {1, 2}},
                     {8, {2, 0}}, {3, {2, 1}}, {9, {2, 2}}, {11, {3, 0}}},
                    1);
    f.findChild<QPushButton *>(NomePulsante(11))->setMinimumWidth(150);
}

void ComponiAdiacenza(FinestraDialogo &f)
{
    ComponiPulsanti(f, QStringLiteral("Label1"), QStyle::SP_DirHomeIcon,
                    {{1, {3, 0}}, {3, {0, 0}}, {0, {0, 1}}, {2, {1, 0}}, {4, {1, 1}}, {5, {2, 0}}}, 1);
}

void ComponiZona(FinestraDialogo &f)
{
    ComponiPulsanti(f, QStringLiteral("Label1"), QStyle::SP_DirIcon,
                    {{3, {3, 0}}, {0, {0, 0}}, {1, {1, 0}}, {2, {2, 0}}}, 3);
}

void ComponiCodici(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    auto *alto = new QHBoxLayout;
    QGroupBox *immagini = f.Cornice(QStringLiteral("FrameImmagini"));
    auto *vi = new QVBoxLayout(immagini);
    const int icone[] = {QStyle::SP_MessageBoxInformation, QStyle::SP_DirIcon, QStyle::SP_FileLinkIcon,
                         QStyle::SP_FileDialogDetailedView, QStyle::SP_FileIcon};
    for (int k = 0; k < 5; ++k)
        vi->addWidget(f.Immagine(QStringLiteral("Image1(%1)").arg(k), icone[k]));
    alto->addWidget(immagini);
    QLabel *messaggio = f.Etichetta(QStringLiteral("Label1"));
    messaggio->setMinimumWidth(360);
    alto->addWidget(messaggio, 1);
    v->addLayout(alto);
    v->addWidget(f.Casella(QStringLiteral("Text1")));
    auto *riga = new QHBoxLayout;
    QPushButton *annulla = f.Pulsante(NomePulsante(1));
    QWidget *precedente = annulla;
    for (int i : {0, 1, 2, 3, 4}) {
        QPushButton *p = i == 1 ? annulla : f.Pulsante(NomePulsante(i));
        riga->addWidget(p);
        if (i != 1) {
            QWidget::setTabOrder(precedente, p);
            precedente = p;
        }
    }
    v->addLayout(riga);
    annulla->setFocus();
    f.ImpostaAnnulla(NomePulsante(1));
}

void ComponiTesto(FinestraDialogo &f)
{
    auto *v = new QVBoxLayout(&f);
    v->addWidget(f.Etichetta(QStringLiteral("Label1")));
    v->addWidget(f.CasellaMultiriga(QStringLiteral("Text1")));
    v->addLayout(f.PulsantiOkAnnulla());
    f.resize(480, 260);
}

const std::vector<VoceDialogo> &Dialoghi()
{
    static const std::vector<VoceDialogo> v = {
        {"terreno", [] { return std::make_unique<ControlloreTerreno>(); }, ComponiTerreno},
        {"frmFattoreBtrx", [] { return std::make_unique<ControlloreFattoreBtrx>(); }, ComponiFattoreBtrx},
        {"inbox2", [] { return std::make_unique<ControlloreEsposizione>(); }, ComponiEsposizione},
        {"inboxt2", [] { return std::make_unique<ControlloreAdiacenza>(); }, ComponiAdiacenza},
        {"inboxzt", [] { return std::make_unique<ControlloreZonaAppartenenza>(); }, ComponiZona},
        {"inboxtcodici", [] { return std::make_unique<ControlloreCodici>(); }, ComponiCodici},
        {"frmCapacitaTermica", [] { return std::make_unique<ControlloreCapacitaTermica>(); }, ComponiCapacita},
        {"regolazione", [] { return std::make_unique<ControlloreRegolazione>(); }, ComponiRegolazione},
        {"emissione", [] { return std::make_unique<ControlloreEmissione>(); }, ComponiEmissione},
        {"inboxtext", [] { return std::make_unique<ControlloreTestoLibero>(); }, ComponiTesto},
    };
    return v;
}

const VoceDialogo *Voce(const QString &nome)
{
    return CercaVoceDialogo(Dialoghi(), nome);
}

// The archive windows' search and number box, with its own in-values and answer.
RispostaDialogo MostraInboxs(const QVariantMap &in)
{
    inboxs box(GenitoreDialoghi());
    EsitoDialogo = in.value(QStringLiteral("testo")).toString();
    box.Carica();
    if (in.contains(QStringLiteral("titolo")))
        box.setWindowTitle(in.value(QStringLiteral("titolo")).toString());
    box.Label1->setText(in.value(QStringLiteral("etichetta")).toString());
    const int immagine = in.value(QStringLiteral("immagine"), 0).toInt();
    if (immagine >= 0 && immagine < int(box.Image1.size()))
        box.Image1[std::size_t(immagine)]->show();
    if (in.value(QStringLiteral("mostraCorrispondenza")).toBool()) {
        box.Check1->show();
        box.Check1->setChecked(in.value(QStringLiteral("corrispondenzaEsatta")).toBool());
        // A caller's own caption of the check box (the plan take-off's height).
        if (in.contains(QStringLiteral("didascaliaCorrispondenza"))) {
            const QString didascalia = in.value(QStringLiteral("didascaliaCorrispondenza")).toString();
            box.Controllore().Controllo(QStringLiteral("Check1")).testo = didascalia;
            box.Check1->setText(didascalia);
        }
    }
    if (in.contains(QStringLiteral("lunghezzaMassima"))) {
        const int l = in.value(QStringLiteral("lunghezzaMassima")).toInt();
        box.Text1->setMaxLength(l > 0 ? l : 32767);
    }
    if (in.value(QStringLiteral("mostraCheckHT")).toBool()) {
        box.CheckHT->show();
        box.CheckHT->setChecked(in.value(QStringLiteral("checkHT")).toBool());
    }
    box.AmmettiNegativi = in.value(QStringLiteral("ammettiNegativi")).toBool();
    // A window's areas and perimeters: "Calcola..." and the value it takes from the window-areas dialog.
    if (in.value(QStringLiteral("mostraCalcola")).toBool()) {
        ValoreInfissoRichiesto = in.value(QStringLiteral("valoreInfissoRichiesto"), ValoreInfissoRichiesto).toInt();
        box.Controllore().Controllo(NomePulsante(2)).visibile = true;
        box.Sincronizza();
    }
    box.Text1->selectAll();
    const bool ok = box.exec() == QDialog::Accepted;
    if (!ok)
        EsitoDialogo.clear();
    CorrispondenzaEsatta = box.Check1->isChecked();
    RispostaDialogo r;
    r.confermata = ok && !EsitoDialogo.isEmpty();
    r.valori = {{QStringLiteral("testo"), EsitoDialogo},
                {QStringLiteral("esito"), EsitoDialogo},
                {QStringLiteral("corrispondenzaEsatta"), box.Check1->isChecked()}};
    if (!box.CheckHT->isHidden())
        r.valori.insert(QStringLiteral("checkHT"), box.CheckHT->isChecked());
    return r;
}

} // namespace

std::unique_ptr<ControlloreDialogo> CreaControlloreDialogo(const QString &nome)
{
    const VoceDialogo *d = Voce(nome);
    return d ? d->crea() : nullptr;
}

std::unique_ptr<FinestraDialogo> CreaFinestraDialogo(const QString &nome, ControlloreDialogo &c, QWidget *parent)
{
    return CreaFinestraVoce(Voce(nome), c, parent);
}

void ApplicaIngresso(ControlloreDialogo &c, const QVariantMap &in)
{
    c.slotStruttura = in.value(QStringLiteral("struttura"), StrutturaDisperdenteCorrente).toInt();
    c.slotZona = in.value(QStringLiteral("zona"), ZonaTermicaCorrente).toInt();
    if (in.contains(QStringLiteral("esito")))
        EsitoDialogo = in.value(QStringLiteral("esito")).toString();
    if (in.contains(QStringLiteral("titolo")))
        c.ImpostaTitolo(in.value(QStringLiteral("titolo")).toString());
    if (in.contains(QStringLiteral("sceltaFattoreBtrx")))
        SceltaFattoreBtrx = in.value(QStringLiteral("sceltaFattoreBtrx")).toInt();
    const QVariantMap controlli = in.value(QStringLiteral("controlli")).toMap();
    for (auto it = controlli.cbegin(); it != controlli.cend(); ++it) {
        const QVariantMap m = it.value().toMap();
        StatoControllo &s = c.Controllo(it.key());
        if (m.contains(QStringLiteral("testo")))
            s.testo = m.value(QStringLiteral("testo")).toString();
        if (m.contains(QStringLiteral("abilitato")))
            s.abilitato = m.value(QStringLiteral("abilitato")).toBool();
        if (m.contains(QStringLiteral("visibile")))
            s.visibile = m.value(QStringLiteral("visibile")).toBool();
    }
}

void RegistraDialoghiInput()
{
    for (const VoceDialogo &d : Dialoghi()) {
        const QString nome = QString::fromLatin1(d.nome);
        RegistraDialogo(nome, [nome](const QVariantMap &in) {
            std::unique_ptr<ControlloreDialogo> c = CreaControlloreDialogo(nome);
            if (nome == QLatin1String("inboxzt"))
                SceltaTipoZona = 0;
            ApplicaIngresso(*c, in);
            std::unique_ptr<FinestraDialogo> f = CreaFinestraDialogo(nome, *c);
            f->Prepara();
            // Set after the load, as the callers of the code box do.
            if (auto *codici = dynamic_cast<ControlloreCodici *>(c.get()))
                codici->ImpostaAmmettiNegativi(in.value(QStringLiteral("ammettiNegativi")).toBool());
            if (!c->Chiuso())
                f->exec();
            RispostaDialogo r;
            if (nome == QLatin1String("inboxtext"))
                r.confermata = EsitoDialogo != QLatin1String(AnnullaTestoLibero);
            else if (nome == QLatin1String("inboxzt"))
                r.confermata = SceltaTipoZona != 0;
            else
                r.confermata = !EsitoDialogo.isEmpty();
            r.valori = {{QStringLiteral("esito"), EsitoDialogo},
                        {QStringLiteral("sceltaFattoreBtrx"), SceltaFattoreBtrx},
                        {QStringLiteral("sceltaTipoZona"), SceltaTipoZona},
                        {QStringLiteral("rendimentoRegolazione"), double(RendimentoRegolazioneDialogo)}};
            return r;
        });
    }
    RegistraDialogo(QStringLiteral("inboxs"), MostraInboxs);
}
