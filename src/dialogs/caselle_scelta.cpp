/*
 * Drives small modal boxes in which one button press or one short text is the whole answer. Text
 * travels through the global EsitoDialogo: several boxes open with it as their starting value, and
 * the answer goes back through Rispondi; the owner-zone box sets SceltaTipoZona instead. Where a
 * button needs a further list or dialog, the box opens it through the dialog provider, checks the
 * row that comes back and builds a code from it. An empty answer stands for a cancel, except in
 * the free text box.
 */
#include "dialogs/caselle_scelta.h"
#include "dialogs/dialoghi_serramenti.h"

#include "dialogs/fornitore_dialoghi.h"
#include "model/input.h"
#include "model/libreria.h"
#include "model/progetto.h"
#include "model/strutture.h"
#include "model/zone.h"
#include "platform/valori.h"
#include "servizi_finestre/frm_msg_box.h"
#include "servizi_finestre/variabili_avvio.h"

// Set by ControlloreZonaAppartenenza just before it closes; the value outlives the box, so the
// caller can read it afterwards.
int SceltaTipoZona = 0;

// The indices skip 10, so a button has to be found by comparing indice, not by its position in the
// array. "Nessuna" answers NS and "Annulla" the empty string, which keeps "no exposure" apart from
// a cancel.
const PulsanteScelta PulsantiEsposizione[11] = {
    {0, "Nessuna", "NS"}, {1, "Annulla", ""}, {2, "N", "N"},   {3, "S", "S"},   {4, "O", "O"},
    {5, "E", "E"},        {6, "NE", "NE"},    {7, "NO", "NO"}, {8, "SO", "SO"}, {9, "SE", "SE"},
    {11, "Superficie orizzontale", "OZ"},
};

QString NomePulsante(int indice)
{
    return QStringLiteral("Command1(%1)").arg(indice);
}

// EsitoDialogo is emptied first, so that a dialog which neither returns "esito" nor sets the
// global reads as cancelled. The returned value wins over the global when both exist, and is then
// copied back so that the two agree.
SceltaElenco MostraElenco(const QString &nome, const QVariantMap &ingresso)
{
    EsitoDialogo.clear();
    const RispostaDialogo r = fornitoreDialoghi().Mostra(nome, ingresso);
    SceltaElenco s;
    s.esito = r.valori.contains(QStringLiteral("esito")) ? r.valori.value(QStringLiteral("esito")).toString()
                                                         : EsitoDialogo;
    EsitoDialogo = s.esito;
    if (s.esito.isEmpty())
        return s;
    const int riga = r.valori.value(QStringLiteral("indice"), 0).toInt();
    const QVariantList indici = ingresso.value(QStringLiteral("slot")).toList();
    // Rows count from 1 and are turned into slots: with slots 2, 5 and 9, row 2 gives slot 5.
    // Without a slot list the row number itself is the slot, and a missing "indice" gives 0, which
    // the adjacency box rejects.
    s.slot = riga >= 1 && riga <= indici.size() ? indici.at(riga - 1).toInt() : riga;
    return s;
}

// ---- Exposure ---------------------------------------------------------------------------------------------

ControlloreEsposizione::ControlloreEsposizione()
{
    titolo_ = QStringLiteral("Esposizione");
}

void ControlloreEsposizione::AlCaricamento()
{
    // The current exposure stays in the answer: the close box answers it unchanged.
    for (const PulsanteScelta &p : PulsantiEsposizione)
        Controllo(NomePulsante(p.indice)).testo = QString::fromUtf8(p.didascalia);
    Controllo(NomePulsante(0)).predefinito = true;
}

void ControlloreEsposizione::AlPulsante(const QString &controllo)
{
    for (const PulsanteScelta &p : PulsantiEsposizione)
        if (controllo == NomePulsante(p.indice))
            Rispondi(QString::fromUtf8(p.esito));
}

// ---- Adjacency ---------------------------------------------------------------------------------------------

ControlloreAdiacenza::ControlloreAdiacenza()
{
    titolo_ = QString::fromUtf8(TitoloApplicazione);
}

// A slot outside 1..MaxStruttureEdilizie gives 0 instead of reading past the array; as 0 is not
// above 100, the zone buttons then stay enabled.
int ControlloreAdiacenza::Proprietaria()
{
    return slotStruttura >= 1 && slotStruttura <= MaxStruttureEdilizie
               ? StruttureEdilizie[std::size_t(slotStruttura)].zona_termica
               : 0;
}

void ControlloreAdiacenza::AlCaricamento()
{
    // Emptied here, so that the close box answers nothing rather than an earlier dialog's answer.
    EsitoDialogo.clear();
    // A label the caller set before loading is kept; the default fills an empty one.
    if (Controllo(QStringLiteral("Label1")).testo.isEmpty())
        Controllo(QStringLiteral("Label1")).testo = QStringLiteral("Struttura adiacente con");
    // The position of each caption is the button index that AlPulsante tests, so the order here
    // and the branches there must change together.
    const char *didascalie[] = {"Terreno...", "Annulla", "Zona a temperatura costante...", "Esterno",
                                "Zona non riscaldata...", "Struttura interna"};
    for (int i = 0; i < 6; ++i)
        Controllo(NomePulsante(i)).testo = QString::fromUtf8(didascalie[i]);
    Controllo(NomePulsante(3)).predefinito = true;
    // An owner numbered above 100 is left with the ground, the outside and the cancel button.
    if (Proprietaria() > 100)
        for (int i : {2, 4, 5})
            Controllo(NomePulsante(i)).abilitato = false;
}

void ControlloreAdiacenza::AlPulsante(const QString &controllo)
{
    const int proprietaria = Proprietaria();
    if (controllo == NomePulsante(0)) {
        // Emptied so that the fallback to the global below cannot pick up an older answer.
        // Whatever the ground dialog answers, the empty string included, becomes the answer of
        // this box.
        EsitoDialogo.clear();
        const RispostaDialogo r =
            fornitoreDialoghi().Mostra(QStringLiteral("terreno"), {{QStringLiteral("struttura"), slotStruttura}});
        Rispondi(r.valori.contains(QStringLiteral("esito")) ? r.valori.value(QStringLiteral("esito")).toString()
                                                            : EsitoDialogo);
    } else if (controllo == NomePulsante(1)) {
        Rispondi(QString());
    } else if (controllo == NomePulsante(3)) {
        Rispondi(QStringLiteral("esterno"));
    } else if (controllo == NomePulsante(5)) {
        Rispondi(QStringLiteral("interno"));
    } else if (controllo == NomePulsante(2) && proprietaria <= 100) {
        const SceltaElenco s = MostraElenco(QStringLiteral("SelezionaZonaTemperaturaCostante"), {});
        // A cancelled list gives no answer at all, so the adjacency box stays open for another
        // choice.
        if (s.esito.isEmpty())
            return;
        const int n = s.slot;
        // The chosen zone must be in range, in use and owned by the same thermal zone as the
        // structure; the range test comes first because it protects the array accesses after it.
        // Slot 3 answers "ZTC03". A failed test shows a message and leaves the box open.
        if (n >= 1 && n <= MaxZoneATemperaturaCostante && ZoneATemperaturaCostante[std::size_t(n)].usato == QLatin1String("S") &&
            ZoneATemperaturaCostante[std::size_t(n)].zona_termica == proprietaria)
            Rispondi(QStringLiteral("ZTC") + Formato(n, u"00"));
        else
            MostraMessaggioStato(QStringLiteral("Numero zona a temperatura costante non valido"));
    } else if (controllo == NomePulsante(4) && proprietaria <= 100) {
        const SceltaElenco s = MostraElenco(QStringLiteral("SelezionaZonaNonRiscaldata"), {});
        if (s.esito.isEmpty())
            return;
        const int n = s.slot;
        // No match with the owner zone is asked for here, unlike the constant-temperature case:
        // being in range and in use is enough. Slot 12 answers "ZNR12".
        if (n >= 1 && n <= MaxZoneNonRiscaldate && ZoneNonRiscaldate[std::size_t(n)].usato == QLatin1String("S"))
            Rispondi(QStringLiteral("ZNR") + Formato(n, u"00"));
        else
            MostraMessaggioStato(QStringLiteral("Numero zona non riscaldata non valido"));
    }
}

// ---- Owner zone -------------------------------------------------------------------------------------------

ControlloreZonaAppartenenza::ControlloreZonaAppartenenza()
{
    titolo_ = QString::fromUtf8(TitoloApplicazione);
}

void ControlloreZonaAppartenenza::AlCaricamento()
{
    if (Controllo(QStringLiteral("Label1")).testo.isEmpty())
        Controllo(QStringLiteral("Label1")).testo = QStringLiteral("Zona di appartenenza");
    const char *didascalie[] = {"Zona termica...", "Zona a temperatura costante...", "Zona non riscaldata...", "Annulla"};
    for (int i = 0; i < 4; ++i)
        Controllo(NomePulsante(i)).testo = QString::fromUtf8(didascalie[i]);
    Controllo(NomePulsante(0)).predefinito = true;
}

void ControlloreZonaAppartenenza::AlPulsante(const QString &controllo)
{
    // Answer codes by button position: the first three buttons give their index plus one, and the
    // fourth, "Annulla", gives 0.
    static const int scelte[] = {1, 2, 3, 0};
    for (int i = 0; i < 4; ++i)
        if (controllo == NomePulsante(i)) {
            SceltaTipoZona = scelte[i];
            Chiudi();
        }
}

// ---- Code box ---------------------------------------------------------------------------------------------

ControlloreCodici::ControlloreCodici()
{
    titolo_ = QString::fromUtf8(TitoloApplicazione);
    risultato_ = QStringLiteral("Text1");
    ok_ = NomePulsante(0);
}

// AlCaricamento sets the filter back to 1, so this call has an effect only after the box has
// loaded.
void ControlloreCodici::ImpostaAmmettiNegativi(bool si)
{
    Controllo(QStringLiteral("Text1")).filtro = si ? 2 : 1;
}

// Searches from 4 down, so the highest visible picture wins when several are shown. The presence
// test comes first, so that Controllo is not called for a picture nobody has set. Kinds 0 and 4
// have no branch in Lista, which then opens with empty rows.
int ControlloreCodici::TipoLista()
{
    for (int k = 4; k >= 1; --k) {
        const QString nome = QStringLiteral("Image1(%1)").arg(k);
        if (Controlli().contains(nome) && Controllo(nome).visibile)
            return k;
    }
    return 0;
}

void ControlloreCodici::AlCaricamento()
{
    const char *didascalie[] = {"Ok", "Annulla", "Cancella", "Cambia...", "Lista..."};
    for (int i = 0; i < 5; ++i)
        Controllo(NomePulsante(i)).testo = QString::fromUtf8(didascalie[i]);
    Controllo(NomePulsante(0)).predefinito = true;
    // Pictures the caller did not show stay hidden.
    for (int k = 0; k <= 4; ++k) {
        const QString nome = QStringLiteral("Image1(%1)").arg(k);
        if (!Controlli().contains(nome))
            Controllo(nome).visibile = false;
    }
    Controllo(QStringLiteral("Text1")).testo = EsitoDialogo;
    Controllo(QStringLiteral("Text1")).filtro = 1;
    // Ok stays disabled until the text box has been entered once, even if it opens with a text.
    okAttivo_ = false;
}

bool ControlloreCodici::OkAbilitato()
{
    return okAttivo_ && !Testo(QStringLiteral("Text1")).isEmpty();
}

// Each entry into Text1 reloads it from EsitoDialogo, so any code that changes the text and wants
// it to last must change the global too.
void ControlloreCodici::AlEntrare(const QString &controllo)
{
    if (controllo != QLatin1String("Text1"))
        return;
    // The value passed in, or the code last taken from a list.
    Controllo(controllo).testo = EsitoDialogo;
    okAttivo_ = true;
}

void ControlloreCodici::Ok()
{
    Rispondi(Testo(QStringLiteral("Text1")));
}

void ControlloreCodici::AlPulsante(const QString &controllo)
{
    if (controllo == NomePulsante(0))
        Ok();
    else if (controllo == NomePulsante(1))
        Rispondi(QString());
    else if (controllo == NomePulsante(2))
        Rispondi(QStringLiteral("cancella"));
    else if (controllo == NomePulsante(4))
        Lista();
    // "Cambia..." does nothing: every caller disables or hides it.
}

// Fills three parallel lists with one entry for each slot in use, so that a row means the same
// thing in all of them. With slots 1 and 4 in use, the second row holds the code of slot 4 and its
// entry in slot is 4. A new kind of list needs a branch here and a picture number in TipoLista.
void ControlloreCodici::Lista()
{
    QStringList codici;
    QStringList descrizioni;
    QVariantList slot;
    QString titolo;
    QString modo;
    switch (TipoLista()) {
    case 1:
        titolo = QStringLiteral("Lista zone termiche");
        modo = QStringLiteral("zonet");
        for (int n = 1; n <= MaxZoneTermiche; ++n) {
            const ZonaTermica &z = ZoneTermiche[std::size_t(n)];
            if (z.usato != QLatin1String("S"))
                continue;
            codici << Formato(n, u"####0");
            descrizioni << QStringLiteral("Temperatura: ") + Formato(z.temperatura_interna, u"##0.0") +
                               QStringLiteral(" [°C] - Volume: ") + Formato(z.volume, u"###,###,##0.0") +
                               QStringLiteral(" [m³]");
            slot << n;
        }
        break;
    case 2:
        titolo = QStringLiteral("Lista ponti termici di progetto");
        modo = QStringLiteral("ponti lt");
        for (int n = 1; n <= MaxPontiTermiciTipo; ++n) {
            const PonteTermicoTipo &t = PontiTermiciTipo[std::size_t(n)];
            if (t.usato == QLatin1String("S")) {
                // The letter is part of the code that ends up in the text box: slot 7 is listed as
                // "P7".
                codici << QStringLiteral("P") + Formato(n, u"####0");
                descrizioni << t.descrizione.trimmed();
                slot << n;
            }
        }
        break;
    case 3:
        titolo = QStringLiteral("Lista strutture edilizie di progetto");
        modo = QStringLiteral("edilizie lt");
        for (int n = 1; n <= MaxStruttureEdilizieTipo; ++n) {
            const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(n)];
            if (t.usato == QLatin1String("S")) {
                codici << QStringLiteral("S") + Formato(n, u"####0");
                descrizioni << t.descrizione.trimmed();
                slot << n;
            }
        }
        break;
    default: break; // shown without filling
    }
    // MostraElenco overwrites EsitoDialogo, while AlEntrare reads the box text from it. Without
    // this copy, a cancelled search would empty the box the next time it is entered.
    const QString prima = EsitoDialogo;
    const SceltaElenco s = MostraElenco(QStringLiteral("ricerca"), {{QStringLiteral("didascalia"), titolo},
                                                                    {QStringLiteral("codici"), codici},
                                                                    {QStringLiteral("descrizioni"), descrizioni},
                                                                    {QStringLiteral("slot"), slot},
                                                                    {QStringLiteral("modo"), modo}});
    if (s.esito.isEmpty()) {
        EsitoDialogo = prima;
        return;
    }
    EsitoDialogo = s.esito;
    Controllo(QStringLiteral("Text1")).testo = s.esito;
}

// ---- Text box ---------------------------------------------------------------------------------------------

ControlloreTestoLibero::ControlloreTestoLibero()
{
    titolo_ = QString::fromUtf8(TitoloApplicazione);
}

void ControlloreTestoLibero::AlCaricamento()
{
    Controllo(QStringLiteral("Text1")).testo = EsitoDialogo;
    // The starting text has been taken over, so the global is emptied and cannot be mistaken for
    // an answer if the box closes without one.
    EsitoDialogo.clear();
}

void ControlloreTestoLibero::Ok()
{
    // An empty text is an answer too.
    Rispondi(Testo(QStringLiteral("Text1")));
}

// A marker is needed because an empty text is a valid answer here and could not also mean
// cancelled.
void ControlloreTestoLibero::Annulla()
{
    Rispondi(QString::fromLatin1(AnnullaTestoLibero));
}

// ---- General input box ------------------------------------------------------------------------------------

ControlloreInboxs::ControlloreInboxs()
{
    titolo_ = QString::fromUtf8(TitoloApplicazione);
    ok_ = NomePulsante(0);
}

// The tick takes precedence: with conSpunta true the filter is 0 whatever ammettiNegativi says;
// otherwise it is 2 with negative numbers and 1 without. AlCaricamento calls this with both false,
// so a caller's own setting has to come after loading.
void ControlloreInboxs::ImpostaModo(bool conSpunta, bool ammettiNegativi)
{
    Controllo(QStringLiteral("Check1")).visibile = conSpunta;
    Controllo(QStringLiteral("Text1")).filtro = conSpunta ? 0 : ammettiNegativi ? 2 : 1;
}

void ControlloreInboxs::AlCaricamento()
{
    Controllo(NomePulsante(0)).testo = QStringLiteral("Ok");
    Controllo(NomePulsante(1)).testo = QStringLiteral("Annulla");
    Controllo(NomePulsante(2)).testo = QStringLiteral("Calcola...");
    // The button starts hidden, and AlPulsante also ignores it unless the picture Image1_1 is
    // visible.
    Controllo(NomePulsante(2)).visibile = false;
    Controllo(NomePulsante(0)).predefinito = true;
    if (Controllo(QStringLiteral("Label1")).testo.isEmpty())
        Controllo(QStringLiteral("Label1")).testo = QStringLiteral("Stringa da ricercare");
    Controllo(QStringLiteral("Check1")).testo = QStringLiteral("Corrispondenza esatta");
    Controllo(QStringLiteral("Check1")).indice = 0;
    // The tick is hidden until the caller shows it.
    ImpostaModo(false, false);
    Controllo(QStringLiteral("Text1")).testo = EsitoDialogo;
    EsitoDialogo.clear();
}

bool ControlloreInboxs::OkAbilitato()
{
    return !Testo(QStringLiteral("Text1")).trimmed().isEmpty();
}

void ControlloreInboxs::AlPulsante(const QString &controllo)
{
    // Read before any branch, so that the tick is recorded on a cancel as well as on Ok.
    CorrispondenzaEsatta = Controllo(QStringLiteral("Check1")).indice == 1;
    if (controllo == NomePulsante(0))
        Ok();
    else if (controllo == NomePulsante(1))
        Annulla();
    else if (controllo == NomePulsante(2) && Controllo(QStringLiteral("Image1_1")).visibile) {
        // The window's value from its sizes.
        const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("infisso"), {});
        // A cancelled window dialog leaves the text alone. A confirmed one fills in its value but
        // does not answer, so the user can still edit the number before Ok.
        if (r.confermata)
            Controllo(QStringLiteral("Text1")).testo = Formato(ValoreInfissoScelto(), u"##########0.0##");
    }
}

void ControlloreInboxs::Ok()
{
    // AlPulsante calls this directly, without asking whether the button is enabled, so the
    // condition is tested again.
    if (!OkAbilitato())
        return;
    Rispondi(Testo(QStringLiteral("Text1")).trimmed());
}

void ControlloreInboxs::Annulla()
{
    Rispondi(QString());
}
