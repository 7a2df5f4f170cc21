#include "editor/immagini_progetto.h"

#include "archive_db/base_dati.h"
#include "archive_db/retini.h"
#include "archive_db/immagini_localita.h"
#include "dialogs/fornitore_dialoghi.h"
#include "drawing/canvas.h"
#include "drawing/ui/planix.h"
#include "editor/menu_progetto.h"
#include "editor/pagina_localita.h"
#include "editor/progetto.h"
#include "editor/struttura_tipo.h"
#include "editor/ui/pagina_struttura.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/dati_progetto.h"
#include "model/immagini.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "platform/impostazioni.h"
#include "platform/ui/c1_tab.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>

namespace {

using S = SlotImmagine;

constexpr S OrdineCopiaCarica[] = {S::StrutturaOpaca, S::StrutturaVetrata, S::Ponte,     S::Progetto,
                                   S::Materiale,      S::Comune,           S::Provincia, S::Regione};
constexpr S OrdineCancella[] = {S::StrutturaOpaca, S::SezioneStruttura, S::StrutturaVetrata, S::Ponte,    S::Progetto,
                                S::Materiale,      S::Comune,           S::Provincia,        S::Regione};

bool Vale(S slot, const PagineImmagini &p)
{
    auto pagina = [&p](const char *schede) { return p.pagina ? p.pagina(schede) : -1; };
    auto visibili = [&p](const char *schede) { return p.visibili && p.visibili(schede); };
    // The page "Strutture di progetto" with its structure or bridge card in front.
    const bool libreria = pagina("vsIndexTab1") == 1 && pagina("vsIndexTab2") == 2;
    const bool schedaStruttura = libreria && pagina("vsIndexTab7") == 0 && pagina("C1Tab1(0)") == 1;
    const bool schedaPonte = libreria && pagina("vsIndexTab7") == 1 && pagina("C1Tab1(1)") == 1;
    const bool opaca = schedaStruttura && visibili("C1Tab2");
    switch (slot) {
    case S::StrutturaOpaca: return opaca && pagina("C1Tab2") == 1;
    case S::SezioneStruttura: return opaca && pagina("C1Tab2") == 2;
    case S::StrutturaVetrata: return schedaStruttura && visibili("C1Tab3") && pagina("C1Tab3") == 1;
    case S::Ponte: return schedaPonte;
    case S::Progetto: return pagina("vsIndexTab1") == 1 && pagina("vsIndexTab2") == 0;
    case S::Materiale: return opaca && pagina("C1Tab2") == 0 && pagina("C1Tab2m") == 1;
    case S::Comune: return p.immagineAttiva == 2;
    case S::Provincia: return p.immagineAttiva == 1;
    case S::Regione: return p.immagineAttiva == 0;
    }
    return false;
}

// The control's picture box is refitted by its own resize handler.
void Rinfresca(QWidget *w)
{
    if (!w)
        return;
    QResizeEvent e(w->size(), w->size());
    QCoreApplication::sendEvent(w, &e);
}

QString Titolo() { return QString::fromUtf8(TitoloApplicazione); }

class MenuGraficoEER final : public QObject {
public:
    explicit MenuGraficoEER(progetto &finestra) : QObject(&finestra), p_(finestra) {}

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(e)->button() == Qt::RightButton) {
            ApriMenuProgetto(p_, QStringLiteral("mnuEditCopia"));
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    progetto &p_;
};

} // namespace

void CollegaImmaginiProgetto(progetto &finestra)
{
    if (QWidget *box = finestra.findChild<QWidget *>(QStringLiteral("PictureEER")))
        box->installEventFilter(new MenuGraficoEER(finestra));
}

std::vector<SlotImmagine> SlotImmaginiAttivi(const QString &comando, const PagineImmagini &pagine)
{
    std::vector<SlotImmagine> slot;
    if (comando == QLatin1String("imagedel")) {
        for (S s : OrdineCancella)
            if (Vale(s, pagine))
                slot.push_back(s);
    } else if (comando == QLatin1String("imagecopy") || comando == QLatin1String("imagepaste") ||
               comando == QLatin1String("image")) {
        for (S s : OrdineCopiaCarica)
            if (Vale(s, pagine))
                slot.push_back(s);
    }
    return slot;
}

QByteArray *ImmagineDelSlot(SlotImmagine slot, const SelezioneImmagini &s)
{
    const bool struttura = s.struttura >= 1 && s.struttura <= MaxStruttureEdilizieTipo;
    TipoDatiClimatici &clima = DatiProgetto.DatiClimatici;
    switch (slot) {
    case S::StrutturaOpaca:
    case S::StrutturaVetrata:
        return struttura ? &ImmaginiStruttureTipo[std::size_t(s.struttura)] : nullptr;
    case S::SezioneStruttura:
        return struttura ? &SchemiStruttureTipo[std::size_t(s.struttura)] : nullptr;
    case S::Ponte:
        return s.ponte >= 1 && s.ponte <= MaxPontiTermiciTipo ? &ImmaginiPontiTipo[std::size_t(s.ponte)] : nullptr;
    case S::Progetto:
        return &DatiProgetto.immagine;
    case S::Materiale:
        if (s.tipoStrati < 1 || s.tipoStrati > MaxStruttureEdilizieTipo || s.strato < 1 || s.strato > MaxStratiTipo)
            return nullptr;
        return &StruttureEdilizieTipo[std::size_t(s.tipoStrati)].Strati[std::size_t(s.strato)].customPattern;
    case S::Comune: return &clima.immagine;
    case S::Provincia: return &clima.immagineProvincia;
    case S::Regione: return &clima.immagineRegione;
    }
    return nullptr;
}

void ScriviImmagineClimaticaInArchivio(SlotImmagine slot, const QByteArray &immagine)
{
    const TipoDatiClimatici &d = DatiProgetto.DatiClimatici;
    ImmagineLocalita quale = ImmagineLocalita::Comune;
    QString chiave;
    switch (slot) {
    case S::Comune: chiave = d.comune.trimmed(); break;
    case S::Provincia: quale = ImmagineLocalita::Provincia; chiave = d.provincia.trimmed(); break;
    case S::Regione: quale = ImmagineLocalita::Regione; chiave = d.regione.trimmed(); break;
    default: return;
    }
    if (chiave.isEmpty() || !ImmagineValida(immagine))
        return;
    QString errore;
    if (ScriviImmagineLocalitaArchivio(ConnessioneArchivio(), quale, chiave, immagine, &errore) ==
        EsitoImmagineLocalita::Errore)
        messaggi().Mostra(QStringLiteral("Attenzione! Non è stato possibile salvare l'immagine nell'archivio dati "
                                         "climatici: l'immagine resta nel progetto.\r\n\r\n") +
                              errore,
                          Pulsanti::Ok, Icona::Avviso, Titolo());
}

QByteArray CaricaImmagineDaFile()
{
    ImpostazioniProgramma &imp = Impostazioni;
    const RispostaDialogo r = fornitoreDialoghi().Mostra(
        QStringLiteral("CaricaImmagineDaFile"),
        {{QStringLiteral("cartella"), imp.OpenImageDir}, {QStringLiteral("estensione"), imp.OpenImageExt}});
    const QString percorso = r.valori.value(QStringLiteral("percorso")).toString();
    if (!r.confermata || percorso.isEmpty())
        return {};
    QString cartella = imp.OpenImageDir, estensione = imp.OpenImageExt;
    std::optional<QByteArray> immagine;
    {
        ClessidraAttiva clessidra;
        immagine = CaricaImmagineDaPercorso(percorso, cartella, estensione);
    }
    // The folder and the kind of the file are remembered once it passed the size checks, read or not.
    if (cartella != imp.OpenImageDir || estensione != imp.OpenImageExt) {
        imp.OpenImageDir = cartella;
        imp.OpenImageExt = estensione;
        ScriviImpostazione(QStringLiteral("Settings"), QStringLiteral("OpenImageDir"), cartella);
        ScriviImpostazione(QStringLiteral("Settings"), QStringLiteral("OpenImageExt"), estensione);
    }
    return immagine.value_or(QByteArray());
}

// ---- The project window's picture commands ------------------------------------------------------

void progetto::Funzioni(const QString &comando)
{
    PagineImmagini pagine;
    pagine.pagina = [this](const char *schede) { return PaginaSchede(QString::fromLatin1(schede)); };
    pagine.visibili = [this](const char *schede) { return SchedeVisibili(QString::fromLatin1(schede)); };
    pagine.immagineAttiva = ImmagineAttiva;
    const std::vector<SlotImmagine> slot = SlotImmaginiAttivi(comando, pagine);
    const SelezioneImmagini selezione{StrutturaSelezionata, PonteSelezionato, StatoEditorStrati().struttura,
                                      SlotStratoCorrente()};
    PaginaStruttura *pagina = PaginaStrutturaDi(*this);

    // The picture a slot's control shows: the stored one, or for the layer its hatch preview.
    auto mostrata = [&](SlotImmagine s) {
        if (s == S::Materiale) {
            const QByteArray *b = ImmagineDelSlot(s, selezione);
            if (!b)
                return QImage();
            const Strato &strato =
                StruttureEdilizieTipo[std::size_t(selezione.tipoStrati)].Strati[std::size_t(selezione.strato)];
            return AnteprimaRetino(StatoEditorStrati().scheda.Combo1m, strato,
                                   ImageListRetini.Conta() > 0 ? ImageListRetini : RetiniPredefiniti());
        }
        const QByteArray *b = ImmagineDelSlot(s, selezione);
        return b ? DecodificaImmagine(*b) : QImage();
    };
    // A slot's control shows what its store now holds.
    auto mostra = [&](SlotImmagine s) {
        switch (s) {
        case S::StrutturaOpaca: Rinfresca(findChild<QWidget *>(QStringLiteral("Picture2"))); break;
        case S::StrutturaVetrata: Rinfresca(findChild<QWidget *>(QStringLiteral("Picture5"))); break;
        case S::SezioneStruttura:
            if (Image3)
                Image3->clear();
            if (pagina && pagina->Image6)
                pagina->Image6->clear();
            break;
        case S::Ponte:
            if (pagina)
                pagina->MostraImmaginePonte();
            break;
        case S::Progetto: MostraImmagineEdificio(); break;
        case S::Materiale:
            if (pagina)
                pagina->Anteprima();
            break;
        case S::Comune:
        case S::Provincia:
        case S::Regione: MostraPaginaLocalita(*this, 11); break;
        }
    };

    bool cambiato = false;
    if (comando == QLatin1String("imagecopy")) {
        for (SlotImmagine s : slot) {
            const QImage immagine = mostrata(s);
            if (immagine.isNull())
                continue;
            QClipboard *c = QGuiApplication::clipboard();
            c->clear();
            c->setImage(immagine);
        }
    } else if (comando == QLatin1String("imagepaste")) {
        for (SlotImmagine s : slot) {
            QByteArray *b = ImmagineDelSlot(s, selezione);
            const QImage appunti = QGuiApplication::clipboard()->image();
            if (!b || appunti.isNull() || !ConfermaImmagineGrande(appunti))
                continue;
            *b = CodificaImmagine(appunti);
            mostra(s);
            ScriviImmagineClimaticaInArchivio(s, *b);
            cambiato = true;
        }
    } else if (comando == QLatin1String("image")) {
        const QByteArray immagine = slot.empty() ? QByteArray() : CaricaImmagineDaFile();
        if (!immagine.isEmpty())
            for (SlotImmagine s : slot) {
                QByteArray *b = ImmagineDelSlot(s, selezione);
                if (!b)
                    continue;
                *b = immagine;
                mostra(s);
                ScriviImmagineClimaticaInArchivio(s, *b);
                cambiato = true;
            }
    } else if (comando == QLatin1String("imagedel")) {
        if (messaggi().Mostra(QStringLiteral("Cancellare l'immagine?"), Pulsanti::SiNo, Icona::Avviso, Titolo(), 1) ==
            Risposta::Si)
            for (SlotImmagine s : slot) {
                QByteArray *b = ImmagineDelSlot(s, selezione);
                if (!b)
                    continue;
                cambiato = cambiato || !b->isEmpty();
                b->clear();
                mostra(s);
            }
    }
    ImmagineAttiva = -1;
    if (cambiato)
        SegnalaProgettoModificato();
}

QString progetto::TitoloPaginaSchede(const QString &schede) const
{
    const C1Tab *t = Schede(schede);
    return t ? t->TabCaption(t->CurrTab()) : QString();
}

QImage progetto::ImmagineControllo(const QString &controllo) const
{
    if (controllo == QLatin1String("Planix1")) {
        if (auto *p = qobject_cast<Planix *>(piano_.data()))
            return p->canvas().Image();
        return {};
    }
    // The heat pump's chart is what its page's painter drew into the box; without one it shows nothing.
    if (controllo == QLatin1String("PictureEER") && serviziPagineProgetto().TracciaGraficoEER)
        if (QWidget *box = findChild<QWidget *>(QStringLiteral("PictureEER")); box && box->isVisibleTo(this))
            return box->grab().toImage();
    return {};
}
