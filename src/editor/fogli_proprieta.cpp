#include "editor/fogli_proprieta.h"

#include "dialogs/caselle_scelta.h"
#include "dialogs/dialoghi_zona.h"
#include "dialogs/fornitore_dialoghi.h"
#include "editor/elenchi_scelta.h"
#include "editor/pagine/griglie.h"
#include "model/albero_progetto.h"
#include "model/input.h"
#include "model/legami.h"
#include "model/limiti_campi.h"
#include "model/messaggi.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "model/tabelle_progetto.h"
#include "platform/valori.h"
#include "servizi_finestre/frm_msg_box.h"
#include "servizi_finestre/variabili_avvio.h"

#include <cmath>
#include <limits>

ServiziFogli &serviziFogli()
{
    static ServiziFogli s;
    return s;
}

namespace {

template <typename F, typename... A>
void Servizio(const F &f, A &&...a)
{
    if (f)
        f(std::forward<A>(a)...);
}

QString N(int n) { return QString::number(n); }
QString Titolo() { return QString::fromUtf8(TitoloApplicazione); }
QString DueRighe() { return QStringLiteral("\n\n"); }

bool ChiediSiNo(const QString &testo, Icona icona = Icona::Avviso)
{
    return messaggi().Mostra(testo, Pulsanti::SiNo, icona, Titolo(), 1) == Risposta::Si;
}
void Avviso(const QString &testo) { messaggi().Mostra(testo, Pulsanti::Ok, Icona::Avviso, Titolo()); }

// The text a sheet shows in row `riga` of slot `slot`; empty for a free slot.
QString TestoCella(const TabellaGriglia &t, int slot, int riga)
{
    for (const CellaSlot &c : CelleSlot(t, slot))
        if (c.posizione == riga)
            return c.testo;
    return {};
}

QString Generale(float v) { return TestoGenerale(v, SeparatoreDecimale); }

// A dialog by name: `esito` loaded first, the prompt in its label; answers EsitoDialogo as the dialog
// left it (empty when cancelled, the dialog not registered included).
struct Domanda {
    QString dialogo;
    QString esito;
    QString etichetta;
    QVariantMap controlli;
    QVariantMap altro;
};

RispostaDialogo Chiedi(const Domanda &d)
{
    EsitoDialogo = d.esito;
    QVariantMap in = d.altro;
    in.insert(QStringLiteral("esito"), d.esito);
    in.insert(QStringLiteral("testo"), d.esito);
    QVariantMap controlli = d.controlli;
    if (!d.etichetta.isEmpty()) {
        in.insert(QStringLiteral("etichetta"), d.etichetta);
        QVariantMap l = controlli.value(QStringLiteral("Label1")).toMap();
        l.insert(QStringLiteral("testo"), d.etichetta);
        controlli.insert(QStringLiteral("Label1"), l);
    }
    in.insert(QStringLiteral("controlli"), controlli);
    RispostaDialogo r = fornitoreDialoghi().Mostra(d.dialogo, in);
    EsitoDialogo = r.valori.contains(QStringLiteral("esito")) ? r.valori.value(QStringLiteral("esito")).toString()
                                                              : (r.confermata ? EsitoDialogo : QString());
    return r;
}

QVariantMap Stato(bool abilitato, bool visibile = true)
{
    return {{QStringLiteral("abilitato"), abilitato}, {QStringLiteral("visibile"), visibile}};
}

// The key row of a zone sheet: the code box with its "Cancella" enabled on the last zone alone and its
// other buttons as given; "cancella" runs the zone's delete. Returns the number typed, nullopt when the
// box was cancelled, the zone deleted or the text is no number.
std::optional<double> ChiediChiave(const QString &esito, const QString &etichetta, bool ultima, QVariantMap controlli,
                                   bool ammettiNegativi, const std::function<void()> &cancella)
{
    controlli.insert(QStringLiteral("Command1(2)"), Stato(ultima));
    Chiedi({QStringLiteral("inboxtcodici"), esito, etichetta, controlli, {{QStringLiteral("ammettiNegativi"), ammettiNegativi}}});
    if (EsitoDialogo == QLatin1String("cancella")) {
        if (ultima)
            cancella();
        return std::nullopt;
    }
    if (EsitoDialogo.isEmpty())
        return std::nullopt;
    return LeggiNumero(EsitoDialogo);
}

// ---- Numeric rows --------------------------------------------------------------------------------

using D = DoveCampo;

struct RigaNumerica {
    int riga;
    const char *dialogo;
    const char *prima;        // prompt before the element number
    const char *dopo;         // after it (unit and notes)
    DoveCampo dove;           // the field, whose range the ranges' table holds
    const char *elemento;
    const char *nome;
    int genere;
    bool assoluto;
    bool segnale;             // ControllaIntervalloConSegnale
};

// A field's range, the one the project reader holds files to (every field a sheet bounds is listed).
Intervallo IntervalloDi(DoveCampo dove, const char *elemento)
{
    const std::optional<Intervallo> i = IntervalloCampo(dove, elemento);
    return i ? *i : Intervallo{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
}
Intervallo IntervalloRiga(const RigaNumerica &r) { return IntervalloDi(r.dove, r.elemento); }

// Reads a numeric answer, takes its absolute value where the row says so and holds it within range.
std::optional<float> LeggiRiga(const RigaNumerica &r, const QString &risposta)
{
    const std::optional<double> v = LeggiNumero(risposta);
    if (!v)
        return std::nullopt;
    const double x = r.assoluto ? std::fabs(*v) : *v;
    const QString nome = QString::fromUtf8(r.nome);
    const Intervallo i = IntervalloRiga(r);
    return r.segnale ? ControllaIntervalloConSegnale(x, i.minimo, i.massimo, nome, r.genere)
                     : float(ControllaIntervallo(x, i.minimo, i.massimo, nome, r.genere));
}

// Asks the row's value in its dialog, loaded with the current one; stores it and marks the project.
bool ChiediNumero(const RigaNumerica &r, int n, float &campo, const QString &esito)
{
    Chiedi({QString::fromLatin1(r.dialogo), esito,
            QString::fromUtf8(r.prima) + N(n) + QString::fromUtf8(r.dopo), {}, {}});
    if (EsitoDialogo.isEmpty())
        return false;
    const std::optional<float> v = LeggiRiga(r, EsitoDialogo);
    if (!v)
        return false;
    campo = *v;
    SegnalaProgettoModificato();
    return true;
}

// The note of an element: kept on the text box's cancel word, trimmed otherwise (an empty answer too).
bool ChiediNota(QString &nota, const QString &etichetta)
{
    Chiedi({QStringLiteral("inboxtext"), nota, etichetta, {}, {}});
    if (EsitoDialogo == QLatin1String(AnnullaTestoLibero))
        return false;
    nota = EsitoDialogo.trimmed();
    SegnalaProgettoModificato();
    return true;
}

// ---- Thermal zones -------------------------------------------------------------------------------

const RigaNumerica RigheZonaTermica[] = {
    {2, "inboxs", "Volume netto riscaldato (o eventualmente riscaldato nel caso di impianto assente) della zona termica n. ",
     " [m³]", D::ZonaCombo9, "volume", "Volume interno della zona termica", 0, true, false},
    {3, "inboxs", "Volume lordo riscaldato (o eventualmente riscaldato nel caso di impianto assente) della zona termica n. ",
     " [m³]", D::ZonaCombo9, "volume_lordo", "Volume lordo riscaldato della zona termica", 0, true, false},
    {4, "inboxs", "Superficie utile di pavimento della zona termica n. ", " [m²]", D::ZonaCombo9, "superfice_utile",
     "Superficie utile di pavimento della zona termica", 1, true, false},
    {5, "inboxs", "Superficie interna della zona termica n. ",
     " [m²] (somma dell'area di tutte le superfici interne della zona a contatto con l'aria)\n\nAttenzione! Questo dato "
     "non è necessario nel caso di calcolo della capacità termica con il metodo analitico.",
     D::ZonaCombo9, "superficie", "Superficie interna della zona termica", 1, true, false},
    {6, "forzata2", "", "", D::ZonaCombo9, "numero_ricambi_aria", "Numero dei ricambi d'aria con l'esterno", 0, true, true},
    {7, "frmCapacitaTermica", "", "", D::ZonaCombo9, "capacità_termica", "Capacità termica volumica della zona termica", 1, true, false},
    {8, "emissione", "", "", D::ZonaCombo9, "rendimento_emissione", "Rendimento di emissione della zona termica", 0, false, false},
    {9, "regolazione", "", "", D::ZonaCombo9, "etac", "Rendimento di regolazione", 0, true, true},
};

const RigaNumerica &Riga(std::span<const RigaNumerica> righe, int riga)
{
    for (const RigaNumerica &r : righe)
        if (r.riga == riga)
            return r;
    return righe.front();
}

void PulsantiRaffrescamento() { Servizio(serviziFogli().PulsantiRaffrescamento); }

void TemperaturaZonaTermica(int n)
{
    ZonaTermica &z = ZoneTermiche[n];
    const QString cella = TestoCella(GrigliaZoneTermiche, n, 1);
    const std::optional<double> t = ChiediChiave(
        cella.isEmpty() ? QString() : Generale(z.temperatura_interna),
        QStringLiteral("Temperatura interna per il riscaldamento della zona termica n. ") + N(n) + QStringLiteral(" [°C]"),
        n == UltimaZonaTermica(),
        {{QStringLiteral("Command1(3)"), Stato(false, false)}, {QStringLiteral("Command1(4)"), Stato(false, false)}}, false,
        [] { CancellaZonaTermica(); });
    if (!t)
        return;
    if (*t < limiti::TemperaturaZonaTermica.minimo || *t > limiti::TemperaturaZonaTermica.massimo) {
        MostraMessaggioStato(QStringLiteral("Temperatura non valida"));
        return;
    }
    z.temperatura_interna = float(*t);
    z.usato = QStringLiteral("S");
    Servizio(serviziFogli().RiempiElencoZone);
    SegnalaProgettoModificato();
    PulsantiRaffrescamento();
}

void RigaZonaTermica(int n, int riga)
{
    ZonaTermica &z = ZoneTermiche[n];
    const QString cornice = QStringLiteral("Zona termica n. ") + N(n);
    switch (riga) {
    case 1: TemperaturaZonaTermica(n); return;
    case 2: case 3: case 4: case 5: {
        float *campi[] = {&z.volume, &z.volume_lordo, &z.superfice_utile, &z.superficie};
        if (ChiediNumero(Riga(RigheZonaTermica, riga), n, *campi[riga - 2], Generale(*campi[riga - 2])) && riga == 2)
            Servizio(serviziFogli().RiempiElencoZone);
        return;
    }
    case 6: {
        if (z.volume <= 0) {
            MostraMessaggioStato(QStringLiteral("Inserire il volume della zona termica"));
            return;
        }
        Chiedi({QStringLiteral("forzata2"), Formato(z.numero_ricambi_aria, u"###0.000"), {},
                {{QStringLiteral("Frame1"), QVariantMap{{QStringLiteral("testo"), cornice}}}}, {{QStringLiteral("zona"), n}}});
        if (EsitoDialogo.isEmpty())
            return;
        if (const auto v = LeggiRiga(Riga(RigheZonaTermica, 6), EsitoDialogo)) {
            z.numero_ricambi_aria = *v;
            SegnalaProgettoModificato();
        }
        return;
    }
    case 7: {
        const QString cella = TestoCella(GrigliaZoneTermiche, n, 7);
        const QString esito = cella.isEmpty()                ? QString()
                              : z.capacita_termica == -1000 ? QStringLiteral("Calcolata")
                                                            : Formato(z.capacita_termica, u"#####0.0");
        Chiedi({QStringLiteral("frmCapacitaTermica"), esito, {}, {},
                {{QStringLiteral("zona"), n},
                 {QStringLiteral("titolo"), QString::fromUtf8(TitoloCapacitaTermica) + QStringLiteral(" zona termica n. ") + N(n)}}});
        if (EsitoDialogo.isEmpty())
            return;
        if (EsitoDialogo == QLatin1String("Calcolata")) {
            z.capacita_termica = -1000;
            SegnalaProgettoModificato();
        } else if (const auto v = LeggiRiga(Riga(RigheZonaTermica, 7), EsitoDialogo)) {
            z.capacita_termica = *v;
            SegnalaProgettoModificato();
        }
        return;
    }
    case 8: {
        Chiedi({QStringLiteral("emissione"), QString(), {},
                {{QStringLiteral("Frame1"), QVariantMap{{QStringLiteral("testo"), cornice}}}}, {{QStringLiteral("zona"), n}}});
        if (EsitoDialogo.compare(QLatin1String("ok"), Qt::CaseSensitive) != 0)
            return;
        SegnalaProgettoModificato();
        if (z.tipo_rendimento_emissione == 1)
            z.rendimento_emissione = float(ControllaIntervallo(z.rendimento_emissione, IntervalloRiga(Riga(RigheZonaTermica, 8)).minimo,
                                                               IntervalloRiga(Riga(RigheZonaTermica, 8)).massimo,
                                                               QStringLiteral("Rendimento di emissione della zona termica"), 0));
        return;
    }
    case 9: {
        const RispostaDialogo r =
            Chiedi({QStringLiteral("regolazione"), z.etac > 0 ? Generale(z.etac) : QString(), {},
                    {{QStringLiteral("Frame2"), QVariantMap{{QStringLiteral("testo"), cornice}}}}, {{QStringLiteral("zona"), n}}});
        if (EsitoDialogo.isEmpty())
            return;
        if (EsitoDialogo == QLatin1String("Calcolato")) {
            z.etac = r.valori.value(QStringLiteral("rendimentoRegolazione"), double(RendimentoRegolazioneDialogo)).toFloat();
            SegnalaProgettoModificato();
        } else if (const auto v = LeggiRiga(Riga(RigheZonaTermica, 9), EsitoDialogo)) {
            z.etac = *v;
            SegnalaProgettoModificato();
        }
        return;
    }
    case 10:
        if (ChiediNota(z.Note, QStringLiteral("Note descrittive relative alla zona termica n. ") + N(n)))
            Servizio(serviziFogli().CaricaAlbero);
        return;
    default: return;
    }
}

void MenuZona(int n)
{
    const int ultima = UltimaZonaTermica();
    Servizio(serviziFogli().MostraMenu,
             MenuFoglio{QStringLiteral("mnuPopUpZonaEdificio"),
                        {{QStringLiteral("mnuPopUpZonaCopia"), n <= ultima},
                         {QStringLiteral("mnuPopUpZonaIncolla"), n == ultima + 1 && ZonaTermicaCopiata > 0 &&
                                                                     ZonaTermicaCopiata <= MaxZoneTermiche &&
                                                                     SlotUsato(ZoneTermiche[ZonaTermicaCopiata].usato)},
                         {QStringLiteral("mnuPopUpZonaCancella"), n == ultima}}});
}

// ---- Bordering zones -----------------------------------------------------------------------------

const RigaNumerica RigheZonaCostante[] = {
    {3, "inboxs", "Volume interno della zona a temperatura costante n. ", " [m³]", D::ZonaTemperaturaCostante, "volume",
     "Volume interno della zona a temperatura costante", 0, true, false},
    {4, "inboxs", "Numero ricambi d'aria con l'esterno della zona a temperatura costante n. ", " [1/h]", D::ZonaTemperaturaCostante, "numero_ricambi_aria",
     "Numero ricambi d'aria con l'esterno", 0, true, false},
    {5, "inboxs", "Numero ricambi d'aria con la zona termica adiacente alla zona a temperatura costante n. ", " [1/h]", D::ZonaTemperaturaCostante, "numero_ricambi_aria_zt", "Numero ricambi d'aria con la zona termica adiacente", 0, true, false},
};
const RigaNumerica RigheZonaNonRiscaldata[] = {
    {3, "inboxs", "Volume interno della zona non riscaldata n. ", " [m³]", D::ZonaNonRiscaldata, "volume",
     "Volume interno della zona non riscaldata", 0, true, false},
    {4, "inboxs", "Numero ricambi d'aria con l'esterno della zona non riscaldata n. ", " [1/h]", D::ZonaNonRiscaldata, "numero_ricambi_aria",
     "Numero ricambi d'aria con l'esterno", 0, true, false},
    {5, "inboxs", "Numero ricambi d'aria con la zona termica adiacente alla zona non riscaldata n. ", " [1/h]", D::ZonaNonRiscaldata, "numero_ricambi_aria_zt",
     "Numero ricambi d'aria con la zona termica adiacente", 0, true, false},
    {2, "frmFattoreBtrx", "", "", D::ZonaNonRiscaldata, "Btrx", "Fattore di correzione", 0, true, false},
};

void CancellaZonaConfinante(bool costante, int n)
{
    const QString tipo = costante ? QStringLiteral("zona a temperatura costante") : QStringLiteral("zona non riscaldata");
    if (!ChiediSiNo(QStringLiteral("Cancellare la ") + tipo + QStringLiteral(" ") + N(n)))
        return;
    if (!ChiediSiNo(QStringLiteral("Attenzione! La cancellazione della ") + tipo + QStringLiteral(" n. ") + N(n) +
                    QStringLiteral(" comporterà la cancellazione dal progetto di tutte le strutture edilizie relative.") +
                    DueRighe() + QStringLiteral("Si vuole procedere?")))
        return;
    if (costante ? EliminaZonaTemperaturaCostante(n) : EliminaZonaNonRiscaldata(n)) {
        Servizio(serviziFogli().VisualizzaProgetto);
        SegnalaProgettoModificato();
    }
}

void RigaZonaCostante(int n, int riga)
{
    ZonaATemperaturaCostante &z = ZoneATemperaturaCostante[n];
    switch (riga) {
    case 1: {
        const QString cella = TestoCella(GrigliaZoneTempCostante, n, 1);
        const std::optional<double> t = ChiediChiave(
            cella.isEmpty() ? QString() : Generale(z.temperatura_interna),
            QStringLiteral("Temperatura interna della zona a temperatura costante n. ") + N(n) + QStringLiteral(" [°C]") +
                DueRighe() +
                QStringLiteral("Per zona a temperatura costante si intende uno spazio esterno alla zona termica in esame ma "
                               "confinante con esso, ad una temperatura che si mantiene costante nel tempo ed è DIVERSA "
                               "da quella della zona termica confinante."),
            n == UltimaZonaTemperaturaCostante(),
            {{QStringLiteral("Command1(3)"), Stato(false, false)}, {QStringLiteral("Command1(4)"), Stato(false, false)}}, true,
            [n] { CancellaZonaConfinante(true, n); });
        if (!t)
            return;
        if (*t < limiti::TemperaturaZonaCostante.minimo || *t > limiti::TemperaturaZonaCostante.massimo) {
            MostraMessaggioStato(QStringLiteral("Temperatura non valida"));
            return;
        }
        z.temperatura_interna = float(*t);
        z.usato = QStringLiteral("S");
        SegnalaProgettoModificato();
        return;
    }
    case 2: {
        if (UltimaZonaTermica() == 0)
            MostraMessaggioStato(QStringLiteral("Occorre inserire almeno una zona termica nel progetto"));
        const std::optional<int> k = SelezionaZonaTermica();
        if (!k)
            return;
        if (*k < 1 || *k > MaxZoneTermiche || !SlotUsato(ZoneTermiche[*k].usato)) {
            MostraMessaggioStato(QStringLiteral("Numero della zona termica non valido"));
            return;
        }
        SegnalaProgettoModificato();
        z.zona_termica = *k;
        return;
    }
    case 3: case 4: case 5: {
        float *campi[] = {&z.volume, &z.numero_ricambi_aria, &z.numero_ricambi_aria_zt};
        ChiediNumero(Riga(RigheZonaCostante, riga), n, *campi[riga - 3], Generale(*campi[riga - 3]));
        return;
    }
    case 6: ChiediNota(z.Note, QStringLiteral("Note descrittive relative alla zona a temperatura costante n. ") + N(n)); return;
    default: return;
    }
}

void RigaZonaNonRiscaldata(int n, int riga)
{
    ZonaNonRiscaldata &z = ZoneNonRiscaldate[n];
    switch (riga) {
    case 1: {
        if (UltimaZonaTermica() == 0) {
            Avviso(QStringLiteral("Definire almeno una zona termica"));
            return;
        }
        const QString cella = TestoCella(GrigliaZoneNonRiscaldate, n, 1);
        const std::optional<double> v = ChiediChiave(
            cella.isEmpty() ? QString() : N(z.zona_termica),
            QStringLiteral("Numero della zona termica adiacente alla zona non riscaldata n. ") + N(n) + DueRighe() +
                QStringLiteral("Per zona non riscaldata si intende uno spazio esterno alla zona termica in esame, confinante "
                               "con esso ma NON RISCALDATO come un vano scala, un garage, etc."),
            n == UltimaZonaNonRiscaldata(),
            {{QStringLiteral("Command1(3)"), Stato(false, false)}, {QStringLiteral("Image1(1)"), Stato(true, true)}}, false,
            [n] { CancellaZonaConfinante(false, n); });
        if (!v)
            return;
        const int k = int(std::nearbyint(*v));   // a half goes to the even number
        if (*v < 1 || *v > MaxZoneTermiche || k < 1 || k > MaxZoneTermiche || !SlotUsato(ZoneTermiche[k].usato)) {
            MostraMessaggioStato(QStringLiteral("Numero della zona termica non valido"));
            return;
        }
        SegnalaProgettoModificato();
        z.usato = QStringLiteral("S");
        z.zona_termica = k;
        return;
    }
    case 2: {
        const RispostaDialogo r =
            Chiedi({QStringLiteral("frmFattoreBtrx"), Generale(z.Btrx), {}, {},
                    {{QStringLiteral("sceltaFattoreBtrx"), z.tipo_calcolo},
                     {QStringLiteral("titolo"), QString::fromUtf8(TitoloFattoreBtrx) + QStringLiteral(" - Zona non riscaldata n. ") + N(n)}}});
        if (EsitoDialogo.isEmpty())
            return;
        const int tipo = r.valori.value(QStringLiteral("sceltaFattoreBtrx"), SceltaFattoreBtrx).toInt();
        if (tipo == 1) {
            const auto v = LeggiRiga(Riga(RigheZonaNonRiscaldata, 2), EsitoDialogo);
            if (!v)
                return;
            z.Btrx = *v;
            z.tipo_calcolo = 1;
        } else {
            z.tipo_calcolo = 0;
        }
        SegnalaProgettoModificato();
        return;
    }
    case 3: case 4: case 5: {
        if (z.tipo_calcolo > 0) {
            MostraMessaggioStato(QStringLiteral("Non occorre definire i parametri termofisici per la zona non riscaldata"));
            return;
        }
        float *campi[] = {&z.volume, &z.numero_ricambi_aria, &z.numero_ricambi_aria_zt};
        ChiediNumero(Riga(RigheZonaNonRiscaldata, riga), n, *campi[riga - 3], Generale(*campi[riga - 3]));
        return;
    }
    case 6: ChiediNota(z.Note, QStringLiteral("Note descrittive relative alla zona non riscaldata n. ") + N(n)); return;
    default: return;
    }
}

// ---- The zone sheets' protocol ---------------------------------------------------------------------

struct FoglioZone {
    const TabellaGriglia &griglia;
    const char *prefisso;
    int righe;                 // property rows
    const char *avviso;        // another row of a free zone
    void (*riga)(int n, int riga);
};

void ClicZone(const FoglioZone &f, int colonna, int riga, int pulsante, bool termiche)
{
    Servizio(serviziFogli().SincronizzaAlbero, ChiaveElemento(f.prefisso, std::max(colonna, 0)));
    if (colonna < 1 || colonna > f.griglia.slot || riga < 1 || riga > f.righe)
        return;
    const int n = colonna;
    int ultimo = 0;
    for (int i = f.griglia.slot; i >= 1 && ultimo == 0; --i)
        if (f.griglia.usato(i))
            ultimo = i;
    if (n > ultimo + 1)
        return;
    ZonaTermicaCorrente = n;
    if (termiche)
        MostraMessaggioStato(QString());
    if (pulsante == 2) {
        if (termiche)
            MenuZona(n);
        return;
    }
    if (riga != 1 && !f.griglia.usato(n)) {
        Avviso(QString::fromUtf8(f.avviso) + N(n));
        return;
    }
    f.riga(n, riga);
    Servizio(serviziFogli().RiempiFoglio);
    Servizio(serviziFogli().Ridisegna);
}

// ---- Dispersing structures -----------------------------------------------------------------------

QString Numero12(int n) { return Formato(n, u"###########0"); }

bool TipoStrutturaUsato(int c) { return SlotUsato(StruttureEdilizieTipo[c].usato); }
bool TipoPonteUsato(int c) { return SlotUsato(PontiTermiciTipo[c].usato); }

// The code row of an element sheet: the code box with its list of the project's types, "cancella" to
// delete the element, else a type number with or without its letter.
struct RigaCodiceElemento {
    const TabellaGriglia &griglia;
    const char *etichetta;
    const char *immagine;      // the picture that makes "Lista..." list the right types
    char lettera;
    int massimo;               // types 1..massimo
    int archivio;              // of SegnalaNumeroNonValido
    bool (*tipoUsato)(int c);
    void (*assegna)(int c);
    void (*cancella)(int n);
};

void RigaCodice(const RigaCodiceElemento &r, int n, bool usato)
{
    Chiedi({QStringLiteral("inboxtcodici"), TestoCella(r.griglia, n, 1), QString::fromUtf8(r.etichetta) + Numero12(n),
            {{QString::fromLatin1(r.immagine), Stato(true, true)},
             {QStringLiteral("Command1(3)"), Stato(false)},
             {QStringLiteral("Command1(2)"), Stato(usato)}},
            {{QStringLiteral("struttura"), n}}});
    if (EsitoDialogo.isEmpty())
        return;
    if (EsitoDialogo == QLatin1String("cancella")) {
        r.cancella(n);
        return;
    }
    QString t = EsitoDialogo;
    if (t.startsWith(QLatin1Char(r.lettera), Qt::CaseInsensitive))
        t = t.mid(1);
    const std::optional<double> v = LeggiNumero(t);
    if (!v)
        return;
    const int c = int(std::fabs(std::trunc(*v)));
    if (c < 1 || c > r.massimo)
        SegnalaNumeroNonValido(c, 0, r.archivio);
    else if (!r.tipoUsato(c))
        SegnalaNumeroNonValido(c, 1, r.archivio);
    else
        r.assegna(c);
}

bool TipoStrutturaInUso()
{
    for (int i = 1; i <= MaxStruttureEdilizieTipo; ++i)
        if (SlotUsato(StruttureEdilizieTipo[i].usato))
            return true;
    return false;
}

bool TipoPonteInUso()
{
    for (int i = 1; i <= MaxPontiTermiciTipo; ++i)
        if (SlotUsato(PontiTermiciTipo[i].usato))
            return true;
    return false;
}

void RigaStruttura(int n, int riga)
{
    StrutturaEdilizia &s = StruttureEdilizie[n];
    const bool usata = SlotUsato(s.usato);
    switch (riga) {
    case 1:
        RigaCodice({GrigliaStruttureDisperdenti, "Codice della struttura edilizia di progetto della struttura disperdente n. ",
                    "Image1(3)", 'S', MaxStruttureEdilizieTipo, 2, &TipoStrutturaUsato, &InserisciStrutturaDisperdente,
                    [](int k) { CancellaStrutturaDisperdente(k, false); }},
                   n, usata);
        return;
    case 2: {
        SceltaTipoZona = 0;
        const RispostaDialogo r = Chiedi({QStringLiteral("inboxzt"), QString(),
                                          QStringLiteral("Zona di appartenenza della struttura disperdente n. ") + Numero12(n), {},
                                          {{QStringLiteral("struttura"), n}}});
        const int tipo = r.valori.value(QStringLiteral("sceltaTipoZona"), SceltaTipoZona).toInt();
        EsitoDialogo.clear();
        std::optional<int> z;
        if (tipo == 1)
            z = SelezionaZonaTermica();
        else if (tipo == 2)
            z = SelezionaZonaTemperaturaCostante();
        else if (tipo == 3)
            z = SelezionaZonaNonRiscaldata();
        if (!z)
            return;
        if (*z < 1 || *z > 100) {
            MostraMessaggioStato(QStringLiteral("Numero della zona non valido"));
            return;
        }
        if (tipo == 1 && SlotUsato(ZoneTermiche[*z].usato)) {
            SegnalaProgettoModificato();
            s.zona_termica = *z;
        } else if (tipo == 2 && SlotUsato(ZoneATemperaturaCostante[*z].usato)) {
            SegnalaProgettoModificato();
            s.zona_termica = CodiceZonaTemperaturaCostante(*z);
            s.adiacenza = AdiacenzaEsterno;
        } else if (tipo == 3 && SlotUsato(ZoneNonRiscaldate[*z].usato)) {
            SegnalaProgettoModificato();
            s.zona_termica = CodiceZonaNonRiscaldata(*z);
            s.adiacenza = AdiacenzaEsterno;
        } else {
            MostraMessaggioStato(tipo == 1   ? QStringLiteral("Numero della zona non valido")
                                 : tipo == 2 ? QStringLiteral("Numero della zona a temperatura costante non valido")
                                             : QStringLiteral("Numero della zona non riscaldata non valido"));
        }
        return;
    }
    case 3: {
        const bool ht = DatiProgetto.ambito2015 == 6;
        const RispostaDialogo r =
            Chiedi({QStringLiteral("inboxs"), Generale(s.superficie),
                    QStringLiteral("Superficie della struttura disperdente n. ") + Numero12(n) + QStringLiteral(" [m²]"), {},
                    {{QStringLiteral("immagine"), 1},
                     {QStringLiteral("mostraCheckHT"), ht},
                     {QStringLiteral("checkHT"), s.contribuisceH_primo_T == 1}}});
        if (EsitoDialogo.isEmpty())
            return;
        const std::optional<double> v = LeggiNumero(EsitoDialogo);
        if (!v)
            return;
        SegnalaProgettoModificato();
        const Intervallo i = IntervalloDi(D::StrutturaDisperdente, "superficie");
        s.superficie = float(ControllaIntervallo(std::fabs(*v), i.minimo, i.massimo, QStringLiteral("Superficie della struttura"), 1));
        if (ht && r.valori.contains(QStringLiteral("checkHT")))
            s.contribuisceH_primo_T = r.valori.value(QStringLiteral("checkHT")).toBool() ? 1 : 0;
        return;
    }
    case 4: MostraMessaggioStato(QStringLiteral("Campo non editabile")); return;
    case 5: {
        Chiedi({QStringLiteral("inbox2"), s.esposizione, {}, {}, {{QStringLiteral("struttura"), n}}});
        if (EsitoDialogo.isEmpty())
            return;
        SegnalaProgettoModificato();
        s.esposizione = EsitoDialogo.leftJustified(2, QLatin1Char(' '), true);
        return;
    }
    case 6: {
        if (s.zona_termica < 1 && s.locale < 1)
            return;
        Chiedi({QStringLiteral("inboxt2"), QString(),
                QStringLiteral("Struttura disperdente n. ") + Numero12(n) + QStringLiteral(" adiacente con"), {},
                {{QStringLiteral("struttura"), n}}});
        const QString tre = EsitoDialogo.left(3);
        const int numero = EsitoDialogo.mid(3).trimmed().toInt();
        if (tre == QLatin1String("est")) {
            s.adiacenza = AdiacenzaEsterno;
        } else if (tre == QLatin1String("ZTC") || tre == QLatin1String("LTC")) {
            s.adiacenza = CodiceZonaTemperaturaCostante(numero);
            s.esposizione = QStringLiteral("  ");
        } else if (tre == QLatin1String("ZNR") || tre == QLatin1String("LNR")) {
            s.adiacenza = CodiceZonaNonRiscaldata(numero);
            s.esposizione = QStringLiteral("  ");
        } else if (tre == QLatin1String("ter") || tre == QLatin1String("int")) {
            s.adiacenza = tre == QLatin1String("ter") ? AdiacenzaTerreno : AdiacenzaInterno;
            s.esposizione = QStringLiteral("NS");
        } else {
            return;
        }
        SegnalaProgettoModificato();
        return;
    }
    case 7: {
        const QString esp = s.esposizione.trimmed();
        if (esp.isEmpty() || esp == QLatin1String("NS")) {
            MostraMessaggioStato(QStringLiteral("La struttura non ha radiazione solare incidente"));
            return;
        }
        if (s.superficie <= 0) {
            MostraMessaggioStato(QStringLiteral("La struttura ha superficie nulla"));
            return;
        }
        if (s.tipoAreaequivalente < 2 && s.struttura_tipo >= 1 && s.struttura_tipo <= MaxStruttureEdilizieTipo)
            s.tipoAreaequivalente = StruttureEdilizieTipo[s.struttura_tipo].tipos == QLatin1String("V") ? 1 : 0;
        Chiedi({QStringLiteral("apporti"), Generale(s.areaeq), {},
                {{QStringLiteral("Frame1"),
                  QVariantMap{{QStringLiteral("testo"), QStringLiteral("Area equivalente per gli apporti solari struttura n. ") + Numero12(n)}}}},
                {{QStringLiteral("struttura"), n}}});
        if (EsitoDialogo.isEmpty())
            return;
        const std::optional<double> v = LeggiNumero(EsitoDialogo);
        if (!v)
            return;
        SegnalaProgettoModificato();
        s.areaeq = float(ControllaIntervallo(std::fabs(*v), -1, s.superficie, QStringLiteral("Area equivalente della struttura"), 1));
        return;
    }
    case 8:
        if (ChiediNota(s.Note, QStringLiteral("Note descrittive relative alla struttura edilizia disperdente n. ") + Numero12(n)))
            Servizio(serviziFogli().CaricaAlbero);
        return;
    default: return;
    }
}

void ClicStrutture(int colonna, int riga, int pulsante)
{
    // Free slots hold the blank record (the table service keeps them so; older states are mended here).
    PreparaStrutturaDisperdenteVuota();
    int ultima = 0;
    for (int i = 1; i <= MaxStruttureEdilizie; ++i) {
        if (SlotUsato(StruttureEdilizie[i].usato))
            ultima = i;
        else if (!(StruttureEdilizie[i] == StrutturaDisperdenteVuota))
            StruttureEdilizie[i] = StrutturaDisperdenteVuota;
    }
    if (!TipoStrutturaInUso()) {
        Avviso(QStringLiteral("Occorre definire almeno una struttura edilizia di progetto"));
        return;
    }
    const bool area = colonna >= 1 && colonna <= MaxStruttureEdilizie && riga >= 1 && riga <= 9;
    if (pulsante == 2) {
        if (!area)
            return;
        StrutturaDisperdenteCorrente = colonna;
        if (colonna > ultima + 1)
            return;
        const bool usata = SlotUsato(StruttureEdilizie[colonna].usato);
        const int c = StrutturaDisperdenteCopiata;
        Servizio(serviziFogli().MostraMenu,
                 MenuFoglio{QStringLiteral("mnuPopUpStrutturaEdificio"),
                            {{QStringLiteral("mnuPopUpStrutturaEdificioInserisci"), true},
                             {QStringLiteral("mnuPopUpStrutturaEdificioCopia"), usata},
                             {QStringLiteral("mnuPopUpStrutturaEdificioIncolla"),
                              c > 0 && c <= MaxStruttureEdilizie && SlotUsato(StruttureEdilizie[c].usato)},
                             {QStringLiteral("mnuPopUpStrutturaEdificioCancella"), usata}}});
        return;
    }
    Servizio(serviziFogli().SincronizzaAlbero, ChiaveElemento(PrefissoStruttura, std::max(colonna, 0)));
    if (!area)
        return;
    MostraMessaggioStato(QString());
    StrutturaDisperdenteCorrente = colonna;
    if (colonna > ultima + 1)
        return;
    if (riga != 1 && !SlotUsato(StruttureEdilizie[colonna].usato)) {
        Avviso(QStringLiteral("Occorre definire prima il codice  della struttura edilizia di progetto della struttura "
                              "disperdente n.") + Numero12(colonna));
        return;
    }
    RigaStruttura(colonna, riga);
    Servizio(serviziFogli().RiempiFogliElementi);
    Servizio(serviziFogli().Ridisegna);
}

// ---- Dispersing bridges --------------------------------------------------------------------------

void RigaPonte(int n, int riga)
{
    PonteTermico &b = PontiTermici[n];
    switch (riga) {
    case 1:
        RigaCodice({GrigliaPontiDisperdenti, "Codice del ponte termico di progetto del ponte termico disperdente n. ",
                    "Image1(2)", 'P', MaxPontiTermiciTipo, 3, &TipoPonteUsato, &InserisciPonteDisperdente,
                    [](int k) { CancellaPonteTermicoDisp(k, false); }},
                   n, SlotUsato(b.usato));
        return;
    case 2: {
        if (UltimaStrutturaDisperdente() == 0) {
            MostraMessaggioStato(QStringLiteral("Occorre inserire almeno una struttura edilizia disperdente progetto"));
            return;
        }
        const std::optional<int> s = SelezionaStrutturaDisperdente();
        if (!s)
            return;
        if (*s < 1 || *s > MaxStruttureEdilizie || !SlotUsato(StruttureEdilizie[*s].usato) ||
            StruttureEdilizie[*s].zona_termica < 1) {
            SegnalaNumeroNonValido(*s, 0, 2);
            return;
        }
        SegnalaProgettoModificato();
        b.struttura_edilizia = *s;
        return;
    }
    case 3: {
        Chiedi({QStringLiteral("inboxs"), Generale(b.lunghezza),
                QStringLiteral("Lunghezza del ponte termico disperdente n. ") + Numero12(n) + QStringLiteral(" [m]"), {},
                {{QStringLiteral("immagine"), 1}}});
        if (EsitoDialogo.isEmpty())
            return;
        const std::optional<double> v = LeggiNumero(EsitoDialogo);
        if (!v)
            return;
        SegnalaProgettoModificato();
        const Intervallo i = IntervalloDi(D::PonteDisperdente, "lunghezza");
        b.lunghezza = float(ControllaIntervallo(std::fabs(*v), i.minimo, i.massimo, QStringLiteral("Lunghezza del ponte termico disperdente"), 1));
        return;
    }
    case 4: MostraMessaggioStato(QStringLiteral("Campo non editabile")); return;
    case 5:
        if (ChiediNota(b.Note, QStringLiteral("Note descrittive relative al ponte termico disperdente n. ") + Numero12(n)))
            Servizio(serviziFogli().CaricaAlbero);
        return;
    default: return;
    }
}

void ClicPonti(int colonna, int riga, int pulsante)
{
    const int ultimo = UltimoPonteDisperdente();
    const bool area = colonna >= 1 && colonna <= MaxPontiTermici && riga >= 1 && riga <= 5;
    Servizio(serviziFogli().SincronizzaAlbero, ChiaveElemento(PrefissoPonte, std::max(colonna, 0)));
    if (!area)
        return;
    if (!TipoPonteInUso()) {
        Avviso(QStringLiteral("Occorre definire almeno un ponte termico di progetto"));
        return;
    }
    PonteDisperdenteCorrente = colonna;
    if (colonna > ultimo + 1)
        return;
    const bool usato = SlotUsato(PontiTermici[colonna].usato);
    if (pulsante == 2) {
        const int c = PonteDisperdenteCopiato;
        Servizio(serviziFogli().MostraMenu,
                 MenuFoglio{QStringLiteral("mnuPopUpPonteEdificio"),
                            {{QStringLiteral("mnuPopUpPonteEdificioInserisci"), true},
                             {QStringLiteral("mnuPopUpPonteEdificioCopia"), usato},
                             {QStringLiteral("mnuPopUpPonteEdificioIncolla"), c > 0 && c <= MaxPontiTermici && SlotUsato(PontiTermici[c].usato)},
                             {QStringLiteral("mnuPopUpPonteEdificioCancella"), usato}}});
        return;
    }
    MostraMessaggioStato(QString());
    if (riga != 1 && !usato) {
        Avviso(QStringLiteral("Occorre definire prima il codice del ponte termico di progetto del ponte termico disperdente n.") +
               Numero12(colonna));
        return;
    }
    RigaPonte(colonna, riga);
    Servizio(serviziFogli().RiempiFogliElementi);
    Servizio(serviziFogli().Ridisegna);
}

const FoglioZone FoglioTermiche{GrigliaZoneTermiche, PrefissoZonaTermica, 10,
                                "Occorre definire prima la temperatura interna della zona termica n. ", RigaZonaTermica};
const FoglioZone FoglioCostanti{GrigliaZoneTempCostante, PrefissoZonaTCost, 6,
                                "Occorre definire prima la temperatura interna della zona a temperatura costante n. ",
                                RigaZonaCostante};
const FoglioZone FoglioNonRiscaldate{GrigliaZoneNonRiscaldate, PrefissoZonaNR, 6,
                                     "Occorre definire la zona termica adiacente alla zona non riscaldata n. ",
                                     RigaZonaNonRiscaldata};

} // namespace

void ClicFoglio(Foglio foglio, int colonna, int riga, int pulsante)
{
    switch (foglio) {
    case Foglio::ZoneTermiche: ClicZone(FoglioTermiche, colonna, riga, pulsante, true); break;
    case Foglio::ZoneTemperaturaCostante: ClicZone(FoglioCostanti, colonna, riga, pulsante, false); break;
    case Foglio::ZoneNonRiscaldate: ClicZone(FoglioNonRiscaldate, colonna, riga, pulsante, false); break;
    case Foglio::StruttureDisperdenti: ClicStrutture(colonna, riga, pulsante); break;
    case Foglio::PontiDisperdenti: ClicPonti(colonna, riga, pulsante); break;
    }
}

// ---- Operations ----------------------------------------------------------------------------------

void CopiaZonaTermica() { ZonaTermicaCopiata = ZonaTermicaCorrente; }

void IncollaZonaTermica()
{
    const int c = ZonaTermicaCopiata, n = ZonaTermicaCorrente;
    if (!ChiediSiNo(QStringLiteral("Verrà inserita una nuova zona termica identica alla zona termica n. ") + N(c) +
                        QStringLiteral(" insieme alle strutture edilizie e/o ai ponti termici relativi.") + DueRighe() +
                        QStringLiteral("Si vuole procedere?"),
                    Icona::Informazione))
        return;
    switch (IncollaZonaTermicaInSlot(c, n)) {
    case EsitoIncolla::Fatto: break;
    case EsitoIncolla::TabellaPiena:
        Avviso(QStringLiteral("La zona termica non è stata incollata: le sue strutture edilizie o i suoi ponti termici non "
                              "entrano nelle 2000 strutture e nei 2000 ponti termici del progetto."));
        return;
    case EsitoIncolla::SorgenteLibera:
        MostraMessaggioStato(QStringLiteral("La zona termica copiata non esiste più"));
        return;
    case EsitoIncolla::DestinazioneNonValida:
        return;
    }
    Servizio(serviziFogli().VisualizzaProgetto);
    Servizio(serviziFogli().Ridisegna);
    Servizio(serviziFogli().RiempiElencoZone);
    SegnalaProgettoModificato();
}

void CancellaZonaTermica()
{
    const int n = ZonaTermicaCorrente;
    if (n < 1 || n != UltimaZonaTermica())
        return;
    if (!ChiediSiNo(QStringLiteral("Cancellare la zona termica n. ") + N(n)))
        return;
    if (!ChiediSiNo(QStringLiteral("Attenzione! La cancellazione della zona termica n. ") + N(n) +
                    QStringLiteral(" comporterà la cancellazione dal progetto di tutte le strutture edilizie relative e di "
                                   "tutte le altre zone adiacenti.") +
                    DueRighe() + QStringLiteral("Si vuole procedere?")))
        return;
    if (!EliminaZonaTermica(n))
        return;
    Servizio(serviziFogli().VisualizzaProgetto);
    Servizio(serviziFogli().Ridisegna);
    Servizio(serviziFogli().RiempiElencoZone);
    SegnalaProgettoModificato();
}

void InserisciStrutturaDisperdente(int codice)
{
    const int n = StrutturaDisperdenteCorrente;
    if (n < 1 || n > UltimaStrutturaDisperdente() + 1 || n > MaxStruttureEdilizie)
        return;
    SegnalaProgettoModificato();
    AssegnaTipoStrutturaDisperdente(n, codice);
    Servizio(serviziFogli().RiempiFogliElementi);
}

void InserisciPonteDisperdente(int codice)
{
    const int n = PonteDisperdenteCorrente;
    if (n < 1 || n > UltimoPonteDisperdente() + 1 || n > MaxPontiTermici)
        return;
    if (SlotUsato(PontiTermici[n].usato) && !ChiediSiNo(QStringLiteral("Sostituire il ponte termico disperdente con quello selezionato?")))
        return;
    SegnalaProgettoModificato();
    AssegnaTipoPonteDisperdente(n, codice);
    Servizio(serviziFogli().RiempiFogliElementi);
}

void CopiaStrutturaDisperdente() { StrutturaDisperdenteCopiata = StrutturaDisperdenteCorrente; }
void CopiaPonteDisperdente() { PonteDisperdenteCopiato = PonteDisperdenteCorrente; }

namespace {

// A copied element over the current one, after the question; the window follows the tables.
void IncollaElemento(const QString &domanda, EsitoIncolla (*incolla)(int da, int a), int da, int a)
{
    if (!ChiediSiNo(domanda + N(da) + DueRighe() + QStringLiteral("Si vuole procedere?"), Icona::Informazione))
        return;
    if (incolla(da, a) != EsitoIncolla::Fatto)
        return;
    Servizio(serviziFogli().VisualizzaProgetto);
    Servizio(serviziFogli().Ridisegna);
    SegnalaProgettoModificato();
}

} // namespace

void IncollaEdificioStrutturaEdilizia()
{
    IncollaElemento(QStringLiteral("I dati dell struttura edilizia selezionata verranno sostituiti/inseriti con i dati della "
                                   "struttura edilizia  n. "),
                    &IncollaStrutturaDisperdenteInSlot, StrutturaDisperdenteCopiata, StrutturaDisperdenteCorrente);
}

void IncollaEdificioPonteTermico()
{
    IncollaElemento(QStringLiteral("I dati del ponte termico selezionato verranno sostituiti/inseriti con i dati del ponte "
                                   "termico n. "),
                    &IncollaPonteDisperdenteInSlot, PonteDisperdenteCopiato, PonteDisperdenteCorrente);
}

void CancellaStrutturaDisperdente(int n, bool noMsg)
{
    if (n < 1 || n > MaxStruttureEdilizie || !SlotUsato(StruttureEdilizie[n].usato))
        return;
    if (!noMsg && !ChiediSiNo(QStringLiteral("Cancellare la struttura disperdente numero ") + Formato(n, u"###,##0") +
                              QStringLiteral("?")))
        return;
    ClessidraAttiva clessidra;
    SegnalaProgettoModificato();
    const std::optional<LegameEntita> legame = EliminaStrutturaDisperdente(n);
    // The plan's one entity delete carries every other link along.
    if (!noMsg && legame && legame->NumeroEntita > 0)
        Servizio(serviziFogli().RimuoviEntita, legame->NumeroEntita);
    Servizio(serviziFogli().VisualizzaProgetto);
}

void CancellaPonteTermicoDisp(int n, bool noMsg)
{
    if (n < 1 || n > MaxPontiTermici || !SlotUsato(PontiTermici[n].usato))
        return;
    if (!noMsg && !ChiediSiNo(QStringLiteral("Cancellare il ponte termico numero ") + Formato(n, u"###,##0") + QStringLiteral("?")))
        return;
    ClessidraAttiva clessidra;
    SegnalaProgettoModificato();
    EliminaPonteDisperdente(n);
    Servizio(serviziFogli().VisualizzaProgetto);
}

void CancellaPonteDisperdente() { CancellaPonteTermicoDisp(PonteDisperdenteCorrente, false); }

void InserisciStrutturaDaElenco()
{
    if (const std::optional<int> c = RicercaStrutturaProgetto(false))
        InserisciStrutturaDisperdente(*c);
}

void InserisciPonteDaElenco()
{
    if (const std::optional<int> c = RicercaPonteProgetto())
        InserisciPonteDisperdente(*c);
}

const VoceMenuFoglio VociMenuFogli[11] = {
    {"mnuPopUpZonaCopia", "Copia Zona", &CopiaZonaTermica},
    {"mnuPopUpZonaIncolla", "Incolla Zona", &IncollaZonaTermica},
    {"mnuPopUpZonaCancella", "Cancella Zona", &CancellaZonaTermica},
    {"mnuPopUpStrutturaEdificioInserisci", "Inserisci struttura edilizia di progetto", &InserisciStrutturaDaElenco},
    {"mnuPopUpStrutturaEdificioCopia", "Copia struttura edilizia", &CopiaStrutturaDisperdente},
    {"mnuPopUpStrutturaEdificioIncolla", "Incolla struttura edilizia", &IncollaEdificioStrutturaEdilizia},
    {"mnuPopUpStrutturaEdificioCancella", "Cancella struttura edilizia",
     [] { CancellaStrutturaDisperdente(StrutturaDisperdenteCorrente, false); }},
    {"mnuPopUpPonteEdificioInserisci", "Inserisci ponte termico di progetto", &InserisciPonteDaElenco},
    {"mnuPopUpPonteEdificioCopia", "Copia ponte termico", &CopiaPonteDisperdente},
    {"mnuPopUpPonteEdificioIncolla", "Incolla ponte termico", &IncollaEdificioPonteTermico},
    {"mnuPopUpPonteEdificioCancella", "Cancella ponte termico", &CancellaPonteDisperdente},
};

const VoceMenuFoglio *VoceMenuFoglioDi(const QString &id)
{
    for (const VoceMenuFoglio &v : VociMenuFogli)
        if (id == QLatin1String(v.id))
            return &v;
    return nullptr;
}
