#include "tools/ui/registra_strumenti.h"

#include "engine/ambiente_archivio.h"
#include "servizi_finestre/comandi.h"
#include "tools/risultati_debug.h"
#include "tools/ui/frm_options.h"
#include "tools/ui/frm_print_preview.h"

#include <QDir>
#include <QStandardPaths>
#include <QWidget>

void RegistraStrumenti(QWidget *principale)
{
    // Developer files go to the user's data folder, never beside the program.
    ImpostaCartellaSviluppatore(
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("sviluppatore")));
    InstallaRisultatiDebug();
    InstallaAnteprimaStampa();
    instradatore().Registra(principale, QString::fromLatin1(TipoPrincipale), QStringLiteral("menu_esercizio"),
                            [principale] { MostraOpzioni(principale); });
}
