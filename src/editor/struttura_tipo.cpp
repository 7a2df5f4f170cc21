#include "editor/struttura_tipo.h"

#include "archive_db/base_dati.h"
#include "archive_db/retini.h"
#include "archive_db/ricerca_localita.h"
#include "dialogs/dialoghi_serramenti.h"
#include "dialogs/fornitore_dialoghi.h"
#include "editor/pagine/caselle_impianti.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/calcoli.h"
#include "model/input.h"
#include "model/legami.h"
#include "model/limiti_campi.h"
#include "model/messaggi.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/record_archivio.h"
#include "model/sezione_struttura.h"
#include "platform/connessione_sql.h"
#include "platform/valori.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QBuffer>

#include <algorithm>
#include <cmath>

namespace {

QString S(const char *t) { return QString::fromUtf8(t); }

StrutturaEdiliziaTipo *Tipo(int slot)
{
    return slot >= 1 && slot <= MaxStruttureEdilizieTipo ? &StruttureEdilizieTipo[std::size_t(slot)] : nullptr;
}

const Legame &Conduttanza = LegameConduttanzaText3();
const std::span<const Legame> Text3 = CaselleText3();

QString TestoMaggiorazione(float m) { return Formato(double(m) / 100.0, u"0.00%"); }

Strato *StratoCorrente()
{
    StrutturaEdiliziaTipo *t = Tipo(SlotCorrente(DoveCampo::StrutturaSelezionata));
    const int c = SlotStratoCorrente();
    return t && c >= 1 ? &t->Strati[std::size_t(c)] : nullptr;
}

QString Cut(const QString &testo, int n) { return testo.left(n).leftJustified(n, QLatin1Char(' ')); }

void LiberaStrato(Strato &s)
{
    s.posizione = 0;
    s.spessore = 0;
    s.customPattern.clear();
    s.pattern = 0;
    s.materiale = MaterialeStratoVuoto;
    s.materiale.usato = QStringLiteral("N");
}

// The card's boxes typed in since they were filled are committed, in index order.
void ConfermaScheda()
{
    SchedaStrato &k = StatoEditorStrati().scheda;
    for (int i = 0; i < 10; ++i)
        if (k.modificato[std::size_t(i)]) {
            k.Text3[std::size_t(i)] = Text3_LostFocus(i, k.Text3[std::size_t(i)]);
            k.modificato[std::size_t(i)] = false;
        }
}

void Salva(PaginaStrutturaTipo &p)
{
    EditorStrati &e = StatoEditorStrati();
    if (e.numstrati_struttura_corrente == 0)
        return;
    ConfermaScheda();
    p.RiempiGrigliaStrati();
    p.SelezionaRiga(e.strato_corrente);
}

void Vai(PaginaStrutturaTipo &p, int riga)
{
    StatoEditorStrati().strato_corrente = riga;
    p.SelezionaRiga(riga);
    MostraStratoCorrente(p);
}

const QString AvvisoMuroChiuso =
    S("La finestra 'Archivio materiali' è chiusa o in essa non è stato selezionato alcun materiale.\r\n\r\n"
      "Aprire l'archivio materiali dal menu archivi, selezionare un materiale e ripetere l'operazione.");

void Muro(PaginaStrutturaTipo &p)
{
    EditorStrati &e = StatoEditorStrati();
    if (e.numstrati_struttura_corrente == 0)
        return;
    if (IdMaterialeSelezionato == 0) {
        messaggi().Mostra(AvvisoMuroChiuso, Pulsanti::Ok, Icona::Avviso, S(TitoloApplicazione));
        return;
    }
    if (messaggi().Mostra(S("Sostituire il materiale dello strato con quello selezionato nell'archivio materiali?"),
                          Pulsanti::SiNo, Icona::Avviso, S(TitoloApplicazione), 1) != Risposta::Si)
        return;
    const std::optional<QVariantMap> riga = p.Materiale(IdMaterialeSelezionato);
    if (!riga) {
        messaggi().Mostra(S("Il materiale selezionato non si trova più nell'archivio materiali."), Pulsanti::Ok,
                          Icona::Avviso, S(TitoloApplicazione));
        return;
    }
    SchedaStrato &k = e.scheda;
    const auto valore = [&](const char *colonna) { return riga->value(S(colonna)); };
    const auto metti = [&](int i, const QString &t) {
        k.Text3[std::size_t(i)] = t;
        k.modificato[std::size_t(i)] = true;
    };
    if (!valore("Descrizione").isNull())
        metti(2, valore("Descrizione").toString().trimmed());
    if (!valore("tipologia").isNull())
        metti(1, valore("tipologia").toString().trimmed());
    const struct {
        int indice;
        const char *colonna;
        const char *formato;
    } numeri[] = {{4, "densità", "######0.0"},          {5, "capacità_termica", "0.00"},
                  {7, "resistenza_vapore", "########0"}, {8, "permeabilità1", "##0.000"},
                  {9, "permeabilità2", "##0.000"}};
    for (const auto &n : numeri)
        if (!valore(n.colonna).isNull())
            metti(n.indice, Formato(valore(n.colonna).toDouble(), QString::fromLatin1(n.formato)));
    if (!valore("maggiorazione").isNull())
        metti(6, TestoMaggiorazione(valore("maggiorazione").toFloat()));
    if (!valore("pattern").isNull()) {
        const int r = valore("pattern").toInt();
        if (r >= 0 && r <= 20) {
            k.Combo1m = r;
            ScegliRetino(r, true);
        }
    }
    const QVariant cond = valore("conducibilità"), condut = valore("conduttanza");
    if (!cond.isNull() || !condut.isNull()) {
        if (!cond.isNull() && cond.toDouble() > 0) {
            metti(3, Formato(cond.toDouble(), u"##0.000"));
            k.Option1m = 0;
        } else if (!condut.isNull()) {
            metti(3, Formato(condut.toDouble(), u"##0.000"));
            k.Option1m = 1;
        }
    }
    ConfermaScheda();
    p.SchedaCambiata();
    p.RiempiGrigliaStrati();
    // The material reached the layer: the project changed.
    SegnalaProgettoModificato();
}

} // namespace

EditorStrati &StatoEditorStrati()
{
    static EditorStrati e;
    return e;
}

int SlotStratoCorrente()
{
    const EditorStrati &e = StatoEditorStrati();
    // Another type selected since: its layers are not the card's.
    if (e.struttura != SlotCorrente(DoveCampo::StrutturaSelezionata))
        return 0;
    return e.strato_corrente >= 1 && e.strato_corrente <= e.numstrati_struttura_corrente &&
                   e.strato_corrente <= SlotStratiTipo
               ? e.strato_corrente
               : 0;
}

std::optional<QVariantMap> PaginaStrutturaTipo::Materiale(int id)
{
    const RisultatoSQL r = ConnessioneArchivio().Interroga(
        QStringLiteral("SELECT * FROM \"Materiali\" WHERE \"ID_materiale\" = ?"), {id});
    if (!r.riuscito || r.righe.empty())
        return std::nullopt;
    return RigheArchivio(r).front();
}

// ---- Layer commands ----------------------------------------------------------------------------------

void Funzioni2(const QString &key, PaginaStrutturaTipo &p)
{
    StrutturaEdiliziaTipo *t = Tipo(p.StrutturaSelezionata());
    EditorStrati &e = StatoEditorStrati();
    // The commands act on the layers of the type shown, never on another one selected since.
    if (!t || e.struttura != p.StrutturaSelezionata())
        return;
    int &n = e.numstrati_struttura_corrente;
    const int c = e.strato_corrente;
    p.LasciaScheda();
    if (key == QLatin1String("save")) {
        Salva(p);
    } else if (key == QLatin1String("cancel")) {
        if (n == 0 || c < 1 || c > n)
            return;
        t->Strati[std::size_t(c)] = e.StratoSalvato;
        MostraStratoCorrente(p);
        p.RiempiGrigliaStrati();
        p.SelezionaRiga(c);
    } else if (key == QLatin1String("first") || key == QLatin1String("prev") || key == QLatin1String("next") ||
               key == QLatin1String("last")) {
        if (n == 0)
            return;
        Salva(p);
        int meta = 1;
        if (key == QLatin1String("last"))
            meta = n;
        else if (key == QLatin1String("prev")) {
            if (c <= 1) {
                MostraMessaggioStato(QStringLiteral("Primo strato della struttura"));
                return;
            }
            meta = c - 1;
        } else if (key == QLatin1String("next")) {
            if (c >= n) {
                MostraMessaggioStato(QStringLiteral("Ultimo strato della struttura"));
                return;
            }
            meta = c + 1;
        }
        Vai(p, meta);
    } else if (key == QLatin1String("new")) {
        // The project file and the archive keep slots 1..12: a 13th layer would be lost on save.
        if (n >= MaxStratiEditor) {
            MostraMessaggioStato(QStringLiteral("Una struttura può avere al massimo %1 strati").arg(MaxStratiEditor));
            return;
        }
        Salva(p);
        ++n;
        e.strato_corrente = n;
        Strato &s = t->Strati[std::size_t(n)];
        s.posizione = n;
        s.spessore = 0;
        s.customPattern.clear();
        s.pattern = 0;
        s.materiale = MaterialeStratoVuoto;
        s.materiale.usato = QStringLiteral("S");
        s.calcola_massa_superficiale = 0;
        SegnalaProgettoModificato();
        p.RiempiGrigliaStrati();
        p.SelezionaRiga(n);
        MostraStratoCorrente(p);
        p.AggiornaSchedaMateriale();
    } else if (key == QLatin1String("delete")) {
        if (n == 0 || c < 1 || c > n)
            return;
        const QString testo = QStringLiteral("Attenzione! Lo strato numero %1 verrà cancellato.\r\n\r\nSi vuole procedere?").arg(c);
        if (messaggi().Mostra(testo, Pulsanti::SiNo, Icona::Avviso,
                              QStringLiteral("Progetto: ") + p.Didascalia() + QStringLiteral(" - Lista dei materiali"),
                              1) != Risposta::Si)
            return;
        for (int k = c + 1; k <= n; ++k) {
            t->Strati[std::size_t(k - 1)] = t->Strati[std::size_t(k)];
            t->Strati[std::size_t(k - 1)].posizione = k - 1;
        }
        LiberaStrato(t->Strati[std::size_t(n)]);
        --n;
        // After the last layer the one before it becomes current.
        e.strato_corrente = n == 0 ? -1 : std::min(c, n);
        p.RiempiGrigliaStrati();
        p.SelezionaRiga(e.strato_corrente);
        MostraStratoCorrente(p);
        p.AggiornaSchedaMateriale();
        SegnalaProgettoModificato();
    } else if (key == QLatin1String("deleteall")) {
        if (n == 0)
            return;
        if (messaggi().Mostra(S("Attenzione! Tutti gli strati verranno cancellati.\r\n\r\nSi vuole procedere?"),
                              Pulsanti::SiNo, Icona::Avviso, p.Didascalia() + QStringLiteral(" - Lista dei materiali"),
                              1) != Risposta::Si)
            return;
        for (int k = 1; k <= n; ++k)
            LiberaStrato(t->Strati[std::size_t(k)]);
        n = 0;
        e.strato_corrente = -1;
        p.RiempiGrigliaStrati();
        MostraStratoCorrente(p);
        p.AggiornaSchedaMateriale();
        SegnalaProgettoModificato();
    } else if (key == QLatin1String("up")) {
        if (n < 2 || c < 1 || c > n || t->Strati[std::size_t(c)].posizione < 2)
            return;
        Salva(p);
        t->Strati[std::size_t(c)].posizione -= 1;
        t->Strati[std::size_t(c - 1)].posizione += 1;
        p.RiempiGrigliaStrati();
        SegnalaProgettoModificato();
        Vai(p, c - 1);
    } else if (key == QLatin1String("down")) {
        if (n < 2 || c < 1 || c > n || t->Strati[std::size_t(c)].posizione >= n)
            return;
        Salva(p);
        t->Strati[std::size_t(c)].posizione += 1;
        t->Strati[std::size_t(c + 1)].posizione -= 1;
        p.RiempiGrigliaStrati();
        SegnalaProgettoModificato();
        Vai(p, c + 1);
    } else if (key == QLatin1String("muro")) {
        Muro(p);
    }
}

void MostraStratoCorrente(PaginaStrutturaTipo &p)
{
    EditorStrati &e = StatoEditorStrati();
    StrutturaEdiliziaTipo *t = Tipo(p.StrutturaSelezionata());
    const int c = e.strato_corrente;
    if (!t || c < 1 || c > SlotStratiTipo)
        return;
    const Strato &s = t->Strati[std::size_t(c)];
    const MaterialeStrato &m = s.materiale;
    SchedaStrato &k = e.scheda;
    k.Label4m = QStringLiteral("Strato ") + Formato(s.posizione, u"######0");
    k.Text3[2] = m.descrizione.trimmed();
    k.Text3[1] = m.tipologia.trimmed();
    k.Text3[0] = Formato(s.spessore, u"##0.000");
    k.Text3[4] = Formato(m.densita, u"######0.0");
    k.Text3[5] = Formato(m.capacita_termica, u"0.00");
    k.Text3[6] = TestoMaggiorazione(m.maggiorazione);
    k.Text3[7] = Formato(m.resistenza_vapore, u"########0");
    k.Text3[8] = Formato(m.permeabilita1, u"##0.000");
    k.Text3[9] = Formato(m.permeabilita2, u"##0.000");
    k.Check1m = s.calcola_massa_superficiale != 0;
    // A layer shows its conductance only when that is what it holds: a new layer, with neither, takes
    // a conductivity, as its first number usually is.
    k.Option1m = !(m.conducibilita > 0) && m.conduttanza > 0 ? 1 : 0;
    k.Text3[3] = Formato(k.Option1m == 1 ? m.conduttanza : m.conducibilita, u"##0.000");
    k.Combo1m = s.pattern >= 0 && s.pattern <= 20 ? s.pattern : 0;
    k.modificato.fill(false);
    e.StratoSalvato = s;
    p.SchedaCambiata();
}

void CambioRigaStrati(int riga, PaginaStrutturaTipo &p)
{
    StatoEditorStrati().strato_corrente = riga >= 1 ? riga : -1;
    MostraStratoCorrente(p);
}

// ---- The card's commit -----------------------------------------------------------------------------

std::span<const Legame> LegamiText3() { return Text3; }
const Legame &LegameConduttanza() { return Conduttanza; }

QString EtichettaText3(int indice)
{
    if (indice == 3 && StatoEditorStrati().scheda.Option1m == 1)
        return S(Conduttanza.didascalia);
    return indice >= 0 && indice < 10 ? S(Text3[std::size_t(indice)].didascalia) : QString();
}

QString Text3_LostFocus(int Index, const QString &testo)
{
    if (Index < 0 || Index >= int(Text3.size()))
        return testo;
    if (Index == 1 || Index == 2) {
        messaggi().ScriviPannello(1, QString());
        Strato *s = StratoCorrente();
        if (!s)
            return testo;
        (Index == 1 ? s->materiale.tipologia : s->materiale.descrizione) =
            Cut(testo, Index == 1 ? LunghezzaTipologiaMateriale : LunghezzaDescrizioneMateriale);
        return testo;
    }
    if (Index == 3) {
        const bool conduttanza = StatoEditorStrati().scheda.Option1m == 1;
        const EsitoConferma e = ConfermaCasellaEsito(conduttanza ? Conduttanza : Text3[3], testo);
        if (e.memorizzato)
            if (Strato *s = StratoCorrente())
                (conduttanza ? s->materiale.conducibilita : s->materiale.conduttanza) = 0;
        return e.testo;
    }
    const EsitoConferma e = ConfermaCasellaEsito(Text3[std::size_t(Index)], testo);
    if (Index == 6 && e.memorizzato)
        if (const Strato *s = StratoCorrente())
            return TestoMaggiorazione(s->materiale.maggiorazione);
    return e.testo;
}

void ScegliRetino(int indice, bool dallUtente)
{
    if (indice < 0 || indice > 20)
        return;
    if (Strato *s = StratoCorrente()) {
        const bool cambiato = s->pattern != indice;
        s->pattern = indice;
        if (dallUtente && cambiato)
            SegnalaProgettoModificato();
    }
}

void CliccaMassaFrontale(bool spuntata)
{
    if (Strato *s = StratoCorrente()) {
        s->calcola_massa_superficiale = spuntata ? -1 : 0;
        SegnalaProgettoModificato();
    }
}

QImage AnteprimaRetino(int indice, const Strato &strato, const ElencoRetini &retini)
{
    if (indice == 1)
        return QImage::fromData(strato.customPattern);
    if (indice >= 2 && indice - 1 <= retini.Conta())
        return QImage::fromData(retini.Immagine(indice - 1).immagine);
    return {};
}

int CompattaStrati(StrutturaEdiliziaTipo &t)
{
    std::vector<Strato> usati;
    for (int k = 1; k <= MaxStratiTipo; ++k)
        if (t.Strati[std::size_t(k)].materiale.usato == QLatin1String("S"))
            usati.push_back(t.Strati[std::size_t(k)]);
    // Kept in the order they stand in.
    std::stable_sort(usati.begin(), usati.end(),
                     [](const Strato &a, const Strato &b) { return a.posizione < b.posizione; });
    const int n = int(usati.size());
    for (int k = 1; k <= n; ++k) {
        t.Strati[std::size_t(k)] = usati[std::size_t(k - 1)];
        t.Strati[std::size_t(k)].posizione = k;
    }
    for (int k = n + 1; k <= MaxStratiTipo; ++k)
        if (t.Strati[std::size_t(k)].materiale.usato == QLatin1String("S") || t.Strati[std::size_t(k)].posizione != 0)
            LiberaStrato(t.Strati[std::size_t(k)]);
    return n;
}

// ---- Totals and section ----------------------------------------------------------------------------

namespace {

// The first n layers as the shared section and sums see them.
std::vector<StratoProfilo> StratiUsati(const StrutturaEdiliziaTipo &t, int n)
{
    std::vector<StratoProfilo> v = StratiProfiloTipo(t);
    std::erase_if(v, [n](const StratoProfilo &p) { return p.numero > n; });
    return v;
}

} // namespace

double CalcolaResistenzaStrati(const StrutturaEdiliziaTipo &t, int n)
{
    if (n <= 0)
        return 0;
    const float r = ResistenzaTotale(StratiUsati(t, n), t.resistenza_termica_sup_interna, t.resistenza_termica_sup_esterna);
    if (r == 0)
        MostraMessaggioStato(S("La resistenza termica della struttura non può essere nulla"));
    return double(r);
}

void AggiornaTotaliOpaca(StrutturaEdiliziaTipo &t, int n)
{
    if (n > 0) {
        const TotaliStrati s = SommaStrati(StratiUsati(t, n));
        t.spessore_totale = s.spessore;
        t.massa_frontale = s.massa;
        if (s.spessore == 0 && !SilenziaMessaggiStato)
            MostraMessaggioStato(S("Lo spessore della struttura non può essere nullo"));
    }
    const double r = CalcolaResistenzaStrati(t, n);
    t.resistenza_termica = float(r);
    if (r > 0)
        t.trasmittanza = float(1.0 / r);
    else if (t.trasmittanza > 0)
        t.resistenza_termica = 1.0f / t.trasmittanza;
}

void AggiornaTrasmittanzaSerramento(int slot)
{
    StrutturaEdiliziaTipo *t = Tipo(slot);
    if (!t)
        return;
    CalcolaTrasmittanzaSerramento(slot);
    t->resistenza_termica = t->trasmittanza > 0 ? 1.0f / t->trasmittanza : 0.0f;
}

TestiTotali TestiTotaliStruttura(const StrutturaEdiliziaTipo &t)
{
    return {Formato(t.trasmittanza, u"#####0.000"), Formato(t.resistenza_termica, u"##0.000"),
            Formato(t.spessore_totale, u"##0.000"),   Formato(t.massa_frontale, u"########0.00"),
            Formato(t.Ci, u"########0.0"),            Formato(t.Yie, u"########0.000")};
}

DisegnoStruttura DisegnoSezioneTipo(const StrutturaEdiliziaTipo &t, int n, const ElencoRetini &elenco)
{
    const std::vector<StratoProfilo> strati = StratiUsati(t, n);
    if (strati.empty())
        return {};
    // Only the hatches the layers use are decoded.
    std::vector<QImage> retini(std::size_t(elenco.Conta()));
    for (const StratoProfilo &l : strati)
        if (l.pattern >= 2 && l.pattern - 1 <= elenco.Conta())
            retini[std::size_t(l.pattern - 2)] = QImage::fromData(elenco.Immagine(l.pattern - 1).immagine);
    return DisegnoSezione(strati, t.spessore_totale, retini);
}

QImage DisegnaSezioneStruttura(const StrutturaEdiliziaTipo &t, int n, QSize dimensione, const ElencoRetini &retini)
{
    const DisegnoStruttura d = DisegnoSezioneTipo(t, n, retini);
    if (d.elementi.empty() || dimensione.width() < 2 || dimensione.height() < 2)
        return {};
    return DipingiDisegno(d, dimensione.width(), dimensione.height());
}

QImage AggiornaSchemaStruttura(int slot, int n, QSize dimensione)
{
    if (!Tipo(slot))
        return {};
    QByteArray &schema = SchemiStruttureTipo[std::size_t(slot)];
    schema.clear();
    const ElencoRetini retini = ImageListRetini.Conta() > 0 ? ImageListRetini : RetiniPredefiniti();
    const QImage img = DisegnaSezioneStruttura(*Tipo(slot), n, dimensione, retini);
    if (!img.isNull()) {
        QBuffer b(&schema);
        b.open(QIODevice::WriteOnly);
        img.save(&b, "PNG");
    }
    return img;
}

// ---- Opaque or glazed ------------------------------------------------------------------------------

void CambiaTipoStruttura(int slot, int indice)
{
    StrutturaEdiliziaTipo *t = Tipo(slot);
    if (!t)
        return;
    if (indice == 1 && t->tipos == QLatin1String("O")) {
        t->tipos = QStringLiteral("V");
        // A placed structure becoming glazed keeps no blank Fc: 0 would read as full movable shading.
        for (int k = 1; k <= MaxStruttureEdilizie; ++k) {
            StrutturaEdilizia &s = StruttureEdilizie[std::size_t(k)];
            if (s.usato == QLatin1String("S") && s.struttura_tipo == slot && s.Fc == 0)
                s.Fc = 1;
        }
    } else if (indice == 0 && t->tipos != QLatin1String("O")) {
        t->tipos = QStringLiteral("O");
    }
    SegnalaProgettoModificato();
}

void CliccaIsolamentoInterno(int slot, bool spuntata)
{
    StrutturaEdiliziaTipo *t = Tipo(slot);
    if (!t || (t->isolamento_interno != 0) == spuntata)
        return;
    t->isolamento_interno = spuntata ? -1 : 0;
    SegnalaProgettoModificato();
}

bool CambiaNumeroSerramenti(int slot, int nserr)
{
    StrutturaEdiliziaTipo *t = Tipo(slot);
    if (!t || nserr < 0 || nserr > 2)
        return false;
    const bool cambiato = t->nserr != nserr;
    t->nserr = nserr;
    if (cambiato)
        SegnalaProgettoModificato();
    return cambiato;
}

// ---- Window grid ------------------------------------------------------------------------------------

namespace {

const RigaSerramento Righe[] = {
    {1, "Area vetro [m²]", "##0.00", "inboxs", "Area del vetro [m²]", 1, DoveCampo::Serramento, "area_vetro", "Area del vetro", 1, true, 0, 1},
    {2, "Trasm.vetro [W/m² K]", "#0.000", "vetrate", nullptr, 0, DoveCampo::Serramento, "trasmittanza_vetrata", "Trasmittanza della parte vetrata", 1,
     false, -1, 0},
    {3, "Area telaio [m²]", "##0.00", "inboxs", "Area del telaio [m²]", 1, DoveCampo::Serramento, "area_telaio", "Area del telaio", 1, true, 1, 4},
    {4, "Trasm.telaio [W/m² K]", "#0.000", "telai", nullptr, 0, DoveCampo::Serramento, "trasm_telaio", "Conducibilità del telaio", 1, false, -1,
     0},
    {5, "Perimetro vetro [m]", "##0.0##", "inboxs", "Lunghezza perimetrale della superficie vetrata [m]", 1, DoveCampo::Serramento, "perimetro_vetro",
     "Perimetro del vetro", 0, true, -1, 9},
    {6, "Trasm.lin. vetro [W/m K]", "#0.000", "vetro_trasm_lin", nullptr, 0, DoveCampo::Serramento, "trasm_lineica", "Trasmittanza lineare", 1,
     false, -1, 0},
    {7, "Area pannello [m²]", "##0.00", "inboxs", "Area del pannello [m²]", 1, DoveCampo::PannelloSerramento, "area_pannello", "Area del pannello", 1, true, -1,
     7},
    {8, "Trasm.pannello [W/m² K]", "#0.000", "inboxs", "Trasmittanza del pannello [W/m² K]", 8, DoveCampo::PannelloSerramento, "trasm_pannello",
     "Trasmittanza del pannello", 1, false, -1, 0},
    {9, "Trasm.lin.pannello [W/m K]", "#0.000", "inboxs",
     "Trasmittanza lineica del pannello dovuta al distanziatore [W/m K]", 8, DoveCampo::PannelloSerramento, "trasm_lineica_pannello",
     "Trasmittanza lineica del pannello", 1, false, -1, 0},
    {10, "Perimetro pannello [m]", "##0.0##", "inboxs", "Perimetro del pannello [m]", 1, DoveCampo::PannelloSerramento, "perimetro_pannello",
     "Perimetro del pannello", 0, true, -1, 10},
};

QString V(const QVariantMap &m, const char *k) { return m.value(S(k)).toString(); }

} // namespace

std::span<const RigaSerramento> RigheSerramento() { return Righe; }

float &ValoreSerramento(StrutturaEdiliziaTipo &t, int riga, int j)
{
    Serramento &s = t.Serramenti[std::size_t(j)];
    PannelloSerramento &p = t.Pannelli[std::size_t(j)];
    switch (riga) {
    case 1: return s.area_vetro;
    case 2: return s.trasmittanza_vetrata;
    case 3: return s.area_telaio;
    case 4: return s.trasm_telaio;
    case 5: return s.perimetro_vetro;
    case 6: return s.trasm_lineica;
    case 7: return p.area_pannello;
    case 8: return p.trasm_pannello;
    case 9: return p.trasm_lineica_pannello;
    default: return p.perimetro_pannello;
    }
}

QString TestoCellaSerramento(const StrutturaEdiliziaTipo &t, int riga, int j)
{
    if (riga < 1 || riga > 10 || j < 1 || j > 2 || t.nserr >= 2 || j > t.nserr + 1)
        return {};
    return Formato(ValoreSerramento(const_cast<StrutturaEdiliziaTipo &>(t), riga, j),
                   QString::fromLatin1(Righe[riga - 1].formato));
}

EsitoSerramento PremiGrigliaSerramenti(int slot, int riga, int j)
{
    StrutturaEdiliziaTipo *t = Tipo(slot);
    if (!t)
        return {};
    if (t->nserr == 2) {
        MostraMessaggioStato(QStringLiteral("Griglia non editabile"));
        return {};
    }
    if (riga < 1 || riga > 10 || j < 1 || j > t->nserr + 1 || t->nserr < 0)
        return {};
    messaggi().ScriviPannello(1, QString());
    const RigaSerramento &r = Righe[riga - 1];
    Serramento &s = t->Serramenti[std::size_t(j)];
    PannelloSerramento &pa = t->Pannelli[std::size_t(j)];
    float &campo = ValoreSerramento(*t, riga, j);
    QVariantMap in;
    // The entry box takes its text as "testo", the window dialogs as "esito".
    in.insert(r.richiesta ? QStringLiteral("testo") : QStringLiteral("esito"),
              riga == 2 || riga == 4 ? Formato(campo, u"#0.000") : TestoGenerale(campo, SeparatoreDecimale));
    if (r.richiesta) {
        in.insert(QStringLiteral("etichetta"), S(r.richiesta));
        in.insert(QStringLiteral("immagine"), r.immagine);
        if (riga == 1 || riga == 3) {
            in.insert(QStringLiteral("mostraCalcola"), true);
            in.insert(QStringLiteral("valoreInfissoRichiesto"), r.modoCalcolo);
        }
    }
    // The window-area calculator starts from the window's five values in the shared window values and
    // leaves its results there.
    float *const condivisi[] = {&AreaVetroInfisso, &AreaTelaioInfisso, &PerimetroVetroInfisso, &AreaPannelloInfisso,
                                &PerimetroPannelloInfisso};
    float *const finestra[] = {&s.area_vetro, &s.area_telaio, &s.perimetro_vetro, &pa.area_pannello,
                               &pa.perimetro_pannello};
    if (r.cinqueValori)
        for (std::size_t i = 0; i < std::size(condivisi); ++i)
            *condivisi[i] = *finestra[i];
    // The remembered choices of the glazing and frame dialogs are the window's own codes.
    struct Codice {
        const char *chiave;
        int *campo;
    };
    const Codice codiciVetrata[] = {{"sceltaTipoVetrata", &s.tipo_vetrata},
                                    {"sceltaTipoEmissivita", &s.tipo_emiss},
                                    {"sceltaTipoDimensioni", &s.tipo_dimensioni},
                                    {"sceltaTipoGas", &s.tipo_gas}};
    const Codice codiciTelaio[] = {{"sceltaTipoTelaio", &s.tipo_telaio}};
    const std::span<const Codice> codici = riga == 2   ? std::span<const Codice>(codiciVetrata)
                                           : riga == 4 ? std::span<const Codice>(codiciTelaio)
                                                       : std::span<const Codice>();
    for (const Codice &c : codici)
        in.insert(S(c.chiave), *c.campo);
    const RispostaDialogo d = fornitoreDialoghi().Mostra(S(r.dialogo), in);
    const QString esito = V(d.valori, "esito").isEmpty() ? V(d.valori, "testo") : V(d.valori, "esito");
    if (!d.confermata || esito.isEmpty())
        return {};
    const std::optional<double> letto = LeggiNumero(esito);
    if (!letto)
        return {};   // refused: the field keeps its value
    const std::optional<Intervallo> i = IntervalloCampo(r.dove, r.elemento);
    const double v = i ? ControllaIntervallo(std::fabs(*letto), i->minimo, i->massimo, S(r.nome), r.genere) : std::fabs(*letto);
    if (r.cinqueValori)
        for (std::size_t i = 0; i < std::size(condivisi); ++i)
            *finestra[i] = *condivisi[i];
    campo = float(v);
    for (const Codice &c : codici)
        if (d.valori.contains(S(c.chiave)))
            *c.campo = d.valori.value(S(c.chiave)).toInt();
    SegnalaProgettoModificato();
    AggiornaTrasmittanzaSerramento(slot);
    return {true, r.rigaCorrente};
}

bool ScegliResistenzaSerramento(int slot, int indice)
{
    StrutturaEdiliziaTipo *t = Tipo(slot);
    if (!t || indice < 0 || indice > 1)
        return false;
    float &r = indice == 0 ? t->resistenza_interspazio : t->resistenza_tapparella;
    const RispostaDialogo d = fornitoreDialoghi().Mostra(
        indice == 0 ? QStringLiteral("gas") : QStringLiteral("tapparelle2"),
        {{QStringLiteral("esito"), r != 0 ? Formato(r, u"#0.000") : QString()},
         {QStringLiteral("valoreEsitoDialogo"), double(r)}});
    const QString esito = V(d.valori, "esito").isEmpty() ? V(d.valori, "testo") : V(d.valori, "esito");
    if (!d.confermata || esito.isEmpty())
        return false;
    // The closure dialog leaves its value as a number; the gap dialog answers its label.
    if (indice == 1 && d.valori.contains(QStringLiteral("valoreEsitoDialogo"))) {
        r = d.valori.value(QStringLiteral("valoreEsitoDialogo")).toFloat();
    } else {
        const std::optional<double> v = LeggiNumero(esito);
        if (!v)
            return false;
        r = float(*v);
    }
    SegnalaProgettoModificato();
    return true;
}

// ---- Lists ------------------------------------------------------------------------------------------

MenuElencoTipi RegoleMenuElenco(int slot, bool ponti)
{
    int ultimo = 0;
    const int max = ponti ? MaxPontiTermiciTipo : MaxStruttureEdilizieTipo;
    for (int k = 1; k <= max; ++k) {
        const QString &usato = ponti ? PontiTermiciTipo[std::size_t(k)].usato : StruttureEdilizieTipo[std::size_t(k)].usato;
        if (usato == QLatin1String("S"))
            ultimo = k;
    }
    if (slot > ultimo + 1)
        return {};
    return {true, slot == ultimo && slot >= 1};
}

QString TitoloPonteTipo(int slot)
{
    return QStringLiteral("Ponte termico di progetto codice P") + Formato(slot, u"###########0");
}

QString TitoloStrutturaTipo(int slot)
{
    return QStringLiteral("Struttura edilizia di progetto codice S") + QString::number(slot);
}

// ---- Archive search ---------------------------------------------------------------------------------

CondizioneRicercaTipi CondizioneRicercaDescrizione(const QString &testo, bool esatta)
{
    // The typed wildcards match themselves; "!" escapes them (a backslash needs doubling on some engines).
    QString modello;
    for (const QChar c : testo.trimmed()) {
        if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            modello += QLatin1Char('!');
        modello += c;
    }
    if (!esatta)
        modello = QLatin1Char('%') + modello + QLatin1Char('%');
    // Both sides folded by the engine itself, so the match ignores case on every engine alike.
    return {QStringLiteral("COALESCE(\"nascondi\", 0) = 0 AND UPPER(\"Descrizione\") LIKE UPPER(?) ESCAPE '!'"),
            {modello}};
}

namespace {

struct TestiRicerca {
    const char *didascalia, *richiesta, *nessuno, *archivio, *tabella, *chiave;
    int icona;
};

bool Ricerca(const TestiRicerca &r, const std::function<bool(int)> &preleva)
{
    if (!preleva) {
        MostraMessaggioStato(S("Prelievo dall'archivio non ancora disponibile in questa versione del programma"));
        return false;
    }
    const QVariantMap in = {
        {QStringLiteral("titolo"), S(r.didascalia)},
        {QStringLiteral("etichetta"),
         S(r.richiesta) + S("\r\n\r\nPer effettuare la ricerca esclusivamente per la parola inserita basta spuntare la "
                            "casella \"corrispondenza esatta\".")},
        {QStringLiteral("mostraCorrispondenza"), true},
        {QStringLiteral("corrispondenzaEsatta"), false},
        {QStringLiteral("lunghezzaMassima"), 0},
        {QStringLiteral("icona"), r.icona},
        {QStringLiteral("testo"), QString()},
    };
    const RispostaDialogo d = fornitoreDialoghi().Mostra(QStringLiteral("inboxs"), in);
    const QString testo = V(d.valori, "testo").trimmed();
    if (!d.confermata || testo.isEmpty())
        return false;
    const bool esatta = d.valori.value(QStringLiteral("corrispondenzaEsatta")).toBool();
    CorrispondenzaEsatta = esatta;
    const CondizioneRicercaTipi c = CondizioneRicercaDescrizione(testo, esatta);
    const RisultatoSQL righe = ConnessioneArchivio().Interroga(
        QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE %3 ORDER BY \"tipologia\", \"%1\"")
            .arg(S(r.chiave), S(r.tabella), c.condizione),
        c.valori);
    if (!righe.riuscito)
        return false;
    int id = 0;
    if (righe.righe.empty()) {
        messaggi().Mostra(S(r.nessuno), Pulsanti::Ok, Icona::Avviso, S(TitoloApplicazione));
        return false;
    }
    if (righe.righe.size() == 1) {
        id = righe.righe.front().value(0).toInt();
    } else {
        const RispostaDialogo m = fornitoreDialoghi().Mostra(
            QStringLiteral("frmMultiRecord"), {{QStringLiteral("archivio"), S(r.archivio)},
                                               {QStringLiteral("condizione"), c.condizione},
                                               {QStringLiteral("valori"), c.valori}});
        id = m.valori.value(QStringLiteral("IdRecordScelto")).toInt();
        if (id <= 0)
            return false;
    }
    SegnalaProgettoModificato();
    return preleva(id);
}

} // namespace

bool RicercaStruttura(const std::function<bool(int id)> &preleva)
{
    return Ricerca({"Ricerca struttura edilizia", "Descrizione dell struttura edilizia da ricercare",
                    "Nessuna struttura edilizia", "Strutture edilizie", "StruttureEdilizie", "ID_struttura_edilizia", 3},
                   preleva);
}

bool RicercaPonte(const std::function<bool(int id)> &preleva)
{
    return Ricerca({"Ricerca ponte termico", "Descrizione del ponte termico da ricercare", "Nessun ponte termico",
                    "Ponti termici", "PontiTermici", "ID_ponte_termico", 16},
                   preleva);
}
