#include "drawing/commands/ui/dialogo_vetrata.h"

#include "dialogs/fornitore_dialoghi.h"
#include "drawing/commands/stato_comandi.h"
#include "drawing/commands/strutture_da_piano.h"
#include "drawing/commands/ui/comandi_disegno.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "model/progetto.h"
#include "model/strutture.h"
#include "servizi_finestre/frm_msg_box.h"
#include "servizi_finestre/variabili_avvio.h"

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
    // The structures made from the plan take the glazed area off the chosen host by this same rule.
    serviziStrutturePiano().RiduciStrutturaOspite = &RiduciStrutturaOspite;
}

namespace {

bool InUso(int slot)
{
    return slot >= 1 && slot <= MaxStruttureEdilizie && StruttureEdilizie[std::size_t(slot)].usato == QLatin1String("S");
}

} // namespace

bool RiduciStrutturaOspite(int slotVetrata)
{
    const int ospite = StrutturaOspiteVetrata;
    StrutturaOspiteVetrata = -1;
    if (ospite < 1 || !InUso(ospite) || !InUso(slotVetrata) || ospite == slotVetrata)
        return false;
    StrutturaEdilizia &opaca = StruttureEdilizie[std::size_t(ospite)];
    const float vetrata = StruttureEdilizie[std::size_t(slotVetrata)].superficie;
    if (vetrata > opaca.superficie) {
        messaggi().Mostra(QStringLiteral("Attenzione! La superficie della struttura opaca dalla quale sottrarre il valore "
                                         "della superficie vetrata appena inserita è inferiore alla stessa"),
                          Pulsanti::Ok, Icona::Critico, QString::fromUtf8(TitoloApplicazione));
        return false;
    }
    opaca.superficie -= vetrata;
    SegnalaProgettoModificato();
    return true;
}
