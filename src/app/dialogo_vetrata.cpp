#include "app/dialogo_vetrata.h"

#include "dialogs/fornitore_dialoghi.h"
#include "drawing/commands/stato_comandi.h"
#include "drawing/commands/ui/comandi_disegno.h"
#include "servizi_finestre/frm_msg_box.h"

void InstallaDialogoVetrata(ComandiDisegno &comandi)
{
    comandi.DialogoVetrata = [] {
        const RispostaDialogo r = fornitoreDialoghi().Mostra(
            QStringLiteral("frmInputVetrata"),
            {{QStringLiteral("esito"), EsitoDialogo}, {QStringLiteral("larghezza"), QuotaVetrataTesto}});
        EsitoDialogo = r.valori.value(QStringLiteral("esito")).toString();
        QuotaVetrataTesto = r.valori.value(QStringLiteral("larghezza"), QuotaVetrataTesto).toString();
        StrutturaOspiteVetrata = static_cast<int16_t>(r.valori.value(QStringLiteral("strutturaOpaca"), -1).toInt());
    };
}
