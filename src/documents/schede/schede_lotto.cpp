#include "documents/schede/schede_lotto.h"

#include "documents/documento.h"
#include "documents/salvataggio_documento.h"
#include "documents/schede/scheda_struttura.h"
#include "documents/schede/schede_archivio.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/messaggi.h"
#include "model/record_archivio.h"
#include "platform/controllo_testo.h"
#include "platform/impostazioni.h"
#include "platform/valori.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

SceltaCartellaLotto &Scelta()
{
    static SceltaCartellaLotto s;
    return s;
}

// Runs the batch on the window (which leaves its own display meanwhile) and puts it back on the row
// it showed before, shown in full, on every way out.
class RigaUtente {
public:
    explicit RigaUtente(ElencoArchivioAperto &a) : a_(a), chiave_(a.ChiaveCorrente()) { a_.LottoInCorso(true); }
    ~RigaUtente()
    {
        if (chiave_.isValid() && !chiave_.isNull())
            a_.MostraChiave(chiave_);
        a_.LottoInCorso(false);
    }
    RigaUtente(const RigaUtente &) = delete;
    RigaUtente &operator=(const RigaUtente &) = delete;

private:
    ElencoArchivioAperto &a_;
    QVariant chiave_;
};

bool PreparaCartella(const QString &percorso)
{
    return QDir().mkpath(QFileInfo(percorso).absolutePath());
}

void Salva(ControlloTesto &ctl, const QString &percorso, QStringList &salvati, const FileSalvato &salvato)
{
    ConcludiDocumento(ctl);
    PreparaCartella(percorso);
    const QString errore = SalvaDocumento(ctl, percorso);
    if (!errore.isEmpty()) {
        messaggi().Mostra(errore, Pulsanti::Ok, Icona::Critico, QStringLiteral("Rododiz Ovuvidedivez 10"));
        return;
    }
    salvati << percorso;
    if (salvato)
        salvato(percorso);
}

ImmaginiSchedaStruttura DiagrammiMostrati(const ElencoArchivioAperto &a)
{
    ImmaginiSchedaStruttura im;
    const std::vector<QImage> d = a.ImmaginiDiagrammiScheda();
    if (d.size() > 0)
        im.temperature = d[0];
    if (d.size() > 1)
        im.glaser = d[1];
    return im;
}

} // namespace

QString PercorsoFileStrutture(const QString &cartella, int numero)
{
    return QDir(cartella).filePath(QStringLiteral("imgStrutture/filestru") + Formato(numero, u"00000") + QStringLiteral(".doc"));
}

QString PercorsoFilePonti(const QString &cartella, int numero)
{
    return QDir(cartella).filePath(QStringLiteral("imgPonti/fileptA") + Formato(numero, u"00000") + QStringLiteral(".doc"));
}

QStringList GeneraSchedeStrutture(ControlloTesto &ctl, ElencoArchivioAperto &archivio, const QString &cartella,
                                  const FileSalvato &salvato)
{
    QStringList salvati;
    const RigaUtente riga(archivio);
    const std::vector<QVariant> chiavi = archivio.ChiaviElenco();
    int numero = 1, schede = 0;
    for (const QVariant &chiave : chiavi) {
        if (!archivio.MostraChiave(chiave))
            continue;
        if (schede == 0)
            IniziaDocumento(ctl);
        ScriviSchedaStrutturaArchivio(ctl, DiagrammiMostrati(archivio));
        if (++schede == SchedePerFileStrutture) {
            Salva(ctl, PercorsoFileStrutture(cartella, numero++), salvati, salvato);
            schede = 0;
        }
    }
    if (schede > 0)
        Salva(ctl, PercorsoFileStrutture(cartella, numero), salvati, salvato);
    return salvati;
}

QStringList GeneraSchedePontiTermici(ControlloTesto &ctl, ElencoArchivioAperto &archivio, const QString &cartella,
                                     const FileSalvato &salvato)
{
    QStringList salvati;
    const RigaUtente riga(archivio);
    IniziaDocumento(ctl);
    for (const QVariant &chiave : archivio.ChiaviElenco())
        if (archivio.MostraChiave(chiave))
            ScriviSchedaPonteTermicoSenzaTitolo(ctl, PonteTermicoSelezionato);
    Salva(ctl, PercorsoFilePonti(cartella, 1), salvati, salvato);
    return salvati;
}

void InstallaSceltaCartellaLotto(SceltaCartellaLotto scelta) { Scelta() = std::move(scelta); }

QString CartellaSchedeLotto()
{
    if (!Impostazioni.CartellaSchedeArchivio.isEmpty() && QFileInfo(Impostazioni.CartellaSchedeArchivio).isDir())
        return Impostazioni.CartellaSchedeArchivio;
    if (!Scelta())
        return {};
    const QString scelta = Scelta()(Impostazioni.CartellaSchedeArchivio);
    if (scelta.isEmpty())
        return {};
    Impostazioni.CartellaSchedeArchivio = scelta;
    ScriviImpostazione(QStringLiteral("Settings"), QStringLiteral("CartellaSchedeArchivio"), scelta);
    return scelta;
}
