#include "model/stato_progetto.h"

#include <QDir>
#include <QFileInfo>

QString TitoloProgetto;
QString PercorsoProgetto;
bool DisegnoPresente = false;
float VersioneFile = 0;
LineaNordSud DirezioneNord;
bool ProgettoSenzaNome = true;
bool ProgettoModificato = false;
bool ModalitaDebug = false;

void DisattivaModalitaDebug() { ModalitaDebug = false; }

bool OpzioneSviluppatore(QStringList &argomenti)
{
    return argomenti.removeAll(QStringLiteral("--sviluppatore")) > 0;
}
QString FormTreeViewNode;
QDateTime InizioSessione;

int ZonaTermicaCorrente = 1;
int StrutturaDisperdenteCorrente = 1;
int PonteDisperdenteCorrente = 1;
int ZonaTermicaCopiata = 0;
int StrutturaDisperdenteCopiata = 0;
int PonteDisperdenteCopiato = 0;

int ModoSnap = 0;

float FabbisognoCombustibile = 0;
float FabbisognoCombustibile_acs = 0;

QString CartellaInizialeDialogo(const QString &ricordata)
{
    if (!ricordata.trimmed().isEmpty() && QDir(ricordata).exists())
        return ricordata;
    if (!ProgettoSenzaNome && !PercorsoProgetto.trimmed().isEmpty()) {
        const QString cartella = QFileInfo(PercorsoProgetto).absolutePath();
        if (QDir(cartella).exists())
            return cartella;
    }
    return {};
}
