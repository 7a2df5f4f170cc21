#include "editor/menu_progetto.h"

#include "editor/fogli_proprieta.h"
#include "editor/libreria_tipi.h"
#include "editor/progetto.h"
#include "editor/ui/pagina_struttura.h"
#include "model/regole_menu_progetto.h"
#include "model/messaggi.h"
#include "model/stato_progetto.h"
#include "servizi_finestre/comandi.h"
#include "servizi_finestre/finestra_principale.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QHash>
#include <QMenu>
#include <QMimeData>
#include <QPointer>

namespace {

QHash<QString, AzioneMenuProgetto> &Azioni()
{
    static QHash<QString, AzioneMenuProgetto> a;
    return a;
}

std::function<void(QMenu &)> &Mostra()
{
    static std::function<void(QMenu &)> m;
    return m;
}

QPointer<progetto> &Finestra()
{
    static QPointer<progetto> f;
    return f;
}

const char *const MenuDelProgetto[] = {"mnuPopUpStruttura",        "mnuPopUpPonte",         "mnuPopUpDatiCli",
                                       "mnuPopUpGeneratore",       "mnuPopUpStrutturaEdificio",
                                       "mnuPopUpPonteEdificio",    "mnuPopUpZonaEdificio"};
const char *const MenuConRegola[] = {"mnuPopUpStruttura", "mnuPopUpPonte", "mnuPopUpDatiCli", "mnuPopUpGeneratore",
                                     "mnuPopUpImage"};

bool DelProgetto(const char *menu)
{
    for (const char *m : MenuDelProgetto)
        if (qstrcmp(m, menu) == 0)
            return true;
    return false;
}

QString TestoVoce(const QString &id)
{
    for (const VoceComando &v : TabellaComandi())
        if (v.barra == BarraMenu::Principale && id == QLatin1String(v.nome))
            return QString::fromUtf8(v.testo);
    return id;
}

FinestraPrincipale *Principale(const QWidget *w)
{
    if (FinestraPrincipale *p = FinestraPrincipaleDi(w))
        return p;
    for (QWidget *t : QApplication::topLevelWidgets())
        if (auto *p = dynamic_cast<FinestraPrincipale *>(t))
            return p;
    return nullptr;
}

QMenu *MenuPrincipale(const QWidget *w, const QString &menu)
{
    FinestraPrincipale *p = Principale(w);
    QAction *a = p ? p->Voce(menu) : nullptr;
    return a ? a->menu() : nullptr;
}

// The items whose operations other parts of the window bring: the library of structure and bridge
// types, its archive searches, and the zone and element sheets (the copy items only note the element,
// the paste operations read it).
void RegistraVociAltreParti()
{
    for (const char *id : {"mnuPopUpStrutturaNuova", "mnuPopUpStrutturaPreleva", "mnuPopUpStrutturaPaste",
                           "mnuPopUpStrutturaCancella", "mnuPopUpStrutturaUpdateDB", "mnuPopUpPonteNuovo",
                           "mnuPopUpPontePreleva", "mnuPopUpPontePaste", "mnuPopUpPonteCancella",
                           "mnuPopUpPonteUpdateDB"})
        RegistraAzioneMenuProgetto(QString::fromLatin1(id), libreria::ComandoVoce(QString::fromLatin1(id)));
    RegistraAzioneMenuProgetto(QStringLiteral("mnuPopUpStrutturaRicerca"), [](progetto &p) {
        if (PaginaStruttura *s = PaginaStrutturaDi(p))
            s->RicercaStruttura();
    });
    RegistraAzioneMenuProgetto(QStringLiteral("mnuPopUpPonteRicerca"), [](progetto &p) {
        if (PaginaStruttura *s = PaginaStrutturaDi(p))
            s->RicercaPonte();
    });
    for (const VoceMenuFoglio &v : VociMenuFogli)
        RegistraAzioneMenuProgetto(QString::fromLatin1(v.id), [esegui = v.esegui](progetto &) { esegui(); });
}

} // namespace

void RegistraAzioneMenuProgetto(const QString &id, AzioneMenuProgetto azione)
{
    if (azione)
        Azioni().insert(id, std::move(azione));
    else
        Azioni().remove(id);
}

bool AzioneMenuProgettoRegistrata(const QString &id) { return Azioni().contains(id); }

QStringList VociMenuProgetto()
{
    QStringList voci;
    for (const VoceComando &v : TabellaComandi())
        if (v.barra == BarraMenu::Principale && v.tipo == TipoVoce::Voce && DelProgetto(v.menu))
            voci << QString::fromLatin1(v.nome);
    return voci;
}

void RegistraComandiMenuProgetto()
{
    RegistraVociAltreParti();
    // The main window's kind: the items reach the project window whichever child is active.
    for (const QString &id : VociMenuProgetto())
        instradatore().Registra(nullptr, QString::fromLatin1(TipoPrincipale), id, [id] {
            const auto a = Azioni().constFind(id);
            if (a == Azioni().constEnd()) {
                AvvisaComandoNonDisponibile(TestoVoce(id));
                return;
            }
            if (progetto *f = Finestra())
                (*a)(*f);
        });
}

void ApplicaAperturaMenuProgetto(const progetto &finestra, const QString &menu)
{
    ContestoMenuProgetto c;
    c.strutturaSelezionata = finestra.StrutturaSelezionata;
    c.ponteSelezionato = finestra.PonteSelezionato;
    const QMimeData *d = QGuiApplication::clipboard()->mimeData();
    c.appuntiImmagine = d && d->hasImage();
    const AperturaMenu a = AperturaMenuProgetto(menu, c);
    if (a.svuotaPannello)
        messaggi().ScriviPannello(1, QString());
    FinestraPrincipale *p = Principale(&finestra);
    if (!p)
        return;
    for (const StatoVoceMenu &v : a.voci)
        if (QAction *voce = p->Voce(v.voce))
            voce->setEnabled(v.abilitata);
}

void CollegaMenuProgetto(progetto &finestra)
{
    Finestra() = &finestra;
    for (const char *nome : MenuConRegola) {
        const QString menu = QString::fromLatin1(nome);
        if (QMenu *m = MenuPrincipale(&finestra, menu))
            QObject::connect(m, &QMenu::aboutToShow, &finestra, [f = &finestra, menu] { ApplicaAperturaMenuProgetto(*f, menu); });
    }
}

void ApriMenuProgetto(progetto &finestra, const QString &menu)
{
    QMenu *m = MenuPrincipale(&finestra, menu);
    if (!m)
        return;
    if (Mostra()) {
        // A replaced showing gets the opening as a shown menu would.
        emit m->aboutToShow();
        Mostra()(*m);
    } else {
        m->exec(QCursor::pos());
    }
}

void ImpostaMostraMenuProgetto(std::function<void(QMenu &)> mostra) { Mostra() = std::move(mostra); }
