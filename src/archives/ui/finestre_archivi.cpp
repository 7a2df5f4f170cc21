// The three plainest archive windows: materials (the conductivity/conductance option and the hatch in
// place of a missing picture), thermal bridges (the colour legend of the diagrams) and generators.
#include "archives/archivio_generatori.h"
#include "archives/archivio_materiali.h"
#include "archives/archivio_ponti_termici.h"
#include "archives/ui/dialogo_filtro.h"
#include "archives/ui/finestra_archivio.h"
#include "archives/scheda_archivio.h"
#include "archives/ui/frm_multi_record.h"
#include "archives/ui/finestra_dati_climatici.h"

#include "archive_db/base_dati.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/immagini.h"
#include "model/record_archivio.h"
#include "platform/ui/legatore.h"
#include "platform/valori.h"
#include "servizi_finestre/sottosistemi.h"

#include <QButtonGroup>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

class FinestraMateriali final : public FinestraArchivio {
public:
    FinestraMateriali() : FinestraArchivio(ArchivioMateriali(), SchedaMateriali()) {}

protected:
    int CostruisciExtra(QWidget *contenuto, int alto) override
    {
        QWidget *casella = Casella(8);
        const QRect r = casella->geometry();
        opzioni_ = new QButtonGroup(this);
        const char *const testi[] = {"Conducibilità [W/m K]", "Conduttanza [W/m² K]"};
        for (int i = 0; i < 2; ++i) {
            auto *o = new QRadioButton(S(testi[i]), contenuto);
            o->setObjectName(QStringLiteral("Option1(%1)").arg(i));
            o->setGeometry(Px(120), r.top() + i * (r.height() + Px(30)), r.left() - Px(180), r.height());
            opzioni_->addButton(o, i);
        }
        connect(opzioni_, &QButtonGroup::idClicked, this, [this](int i) {
            if (mostrando_ || Controllore().NumeroRecord() == 0)
                return;
            Controllore().SegnaRecordModificato();
            QWidget *c = Casella(8);
            const double v = ScegliConduttanza(Controllore().Scheda(), i == 1, Legatore::Testo(c));
            Legatore::ImpostaTesto(c, Formato(v, u"##0.000"));
        });
        return std::max(alto, r.bottom() * 15 + 2 * 345);
    }
    void MostraExtra() override
    {
        mostrando_ = true;
        const bool conduttanza = Controllore().Valore(S(ColonnaUsaConduttanza)).toBool();
        if (QAbstractButton *b = opzioni_->button(conduttanza ? 1 : 0))
            b->setChecked(true);
        mostrando_ = false;
    }
    QImage ImmagineSostitutiva() const override
    {
        // A material without a picture of its own shows its hatch; codes 0 and 1 have none.
        return ImageListRetini.ImmagineCodice(Controllore().Valore(QStringLiteral("pattern")).toInt());
    }

private:
    QButtonGroup *opzioni_ = nullptr;
    bool mostrando_ = false;
};

class FinestraPontiTermici final : public FinestraArchivio {
public:
    FinestraPontiTermici() : FinestraArchivio(ArchivioPontiTermici(), SchedaPontiTermici()) {}

protected:
    int CostruisciExtra(QWidget *contenuto, int alto) override
    {
        int y = alto + 120;
        for (const VoceLegendaPonti &v : LegendaPontiTermici()) {
            auto *forma = new QFrame(contenuto);
            forma->setObjectName(QStringLiteral("Shape1(%1)").arg(v.indice));
            forma->setGeometry(Px(120), Px(y), Px(400), Px(240));
            forma->setAutoFillBackground(true);
            forma->setFrameShape(QFrame::Box);
            QPalette p = forma->palette();
            p.setColor(QPalette::Window, QColor(v.rosso, v.verde, v.blu));
            forma->setPalette(p);
            auto *e = new QLabel(S(v.didascalia), contenuto);
            e->setObjectName(QStringLiteral("Label2(%1)").arg(v.indice));
            e->setGeometry(Px(600), Px(y), Px(6000), Px(240));
            y += 300;
        }
        return y;
    }
};

class FinestraGeneratori final : public FinestraArchivio {
public:
    FinestraGeneratori() : FinestraArchivio(ArchivioGeneratori(), SchedaGeneratori()) {}

protected:
    QWidget *Cornice(int cornice, QWidget *contenuto, int alto) override
    {
        if (!combustione_) {
            // The two frames take the same place; the kind shows one of them.
            combustione_ = new QGroupBox(contenuto);
            combustione_->setObjectName(QStringLiteral("FrameCombustione"));
            combustione_->setGeometry(Px(60), Px(alto), Px(7100), Px(9 * 375 + 420));
            pompa_ = new QGroupBox(contenuto);
            pompa_->setObjectName(QStringLiteral("FramePompa"));
            pompa_->setGeometry(combustione_->geometry());
            pompa_->hide();
        }
        return cornice == CornicePompa ? pompa_ : combustione_;
    }
    void DopoScelta(const CasellaArchivio &casella) override
    {
        if (QLatin1String(casella.colonna) == QLatin1String("Tipo"))
            MostraExtra();
    }
    void MostraExtra() override
    {
        const int tipo = Controllore().Valore(QStringLiteral("Tipo")).toInt();
        combustione_->setVisible(tipo == 0);
        pompa_->setVisible(tipo != 0);
        if (auto *e = findChild<QLabel *>(QStringLiteral("Label1(2)")))
            e->setText(DidascaliaPotenza(tipo));
    }

private:
    QGroupBox *combustione_ = nullptr;
    QGroupBox *pompa_ = nullptr;
};

} // namespace

FinestraArchivio *CreaFinestraArchivio(const QString &tag, ConnessioneSQL &connessione)
{
    FinestraArchivio *f = nullptr;
    if (tag == QLatin1String("Materiali"))
        f = new FinestraMateriali;
    else if (tag == QLatin1String("PontiTermici"))
        f = new FinestraPontiTermici;
    else if (tag == QLatin1String("Generatori"))
        f = new FinestraGeneratori;
    if (f)
        f->Apri(connessione);
    return f;
}

void RegistraFinestreArchivi()
{
    Sottosistemi &s = sottosistemi();
    for (const char *tag : {"Materiali", "PontiTermici", "Generatori"}) {
        const QString t = QString::fromLatin1(tag);
        s.finestreFiglie.insert(t, [t]() -> QWidget * { return CreaFinestraArchivio(t, ConnessioneArchivio()); });
    }
    s.IdAppuntiMateriale = [] { return MaterialeAppunti.ID_materiale; };
    RegistraDialoghiFiltro();
    RegistraDialoghiScelta();
    RegistraFinestraDatiClimatici();
}
