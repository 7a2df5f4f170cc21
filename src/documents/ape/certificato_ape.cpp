#include "documents/ape/certificato_ape.h"

#include "documents/ape/figure_certificato.h"

#include "documents/classi/area_disegno.h"
#include "documents/classi/disegni_classi.h"
#include "documents/classi/immagini_modelli.h"
#include "documents/documento.h"
#include "documents/genera_documento.h"
#include "documents/immagini_documento.h"
#include "engine/regole_legge.h"
#include "model/messaggi.h"
#include "model/progetto.h"
#include "platform/superficie_disegno.h"

#include <cmath>

namespace {

using C = ControlloTesto;
constexpr int Nero = 0;
constexpr int BiancoAPE = ColoreRGB(255, 255, 255);

int Larghezza(const ControlloTesto &ctl) { return LarghezzaTestoAPE(ctl); }

void Attributo(ControlloTesto &ctl, int id, int riga, int colonna, int attributo, int valore)
{
    ctl.SetAttributoCella(id, riga, colonna, attributo, valore);
}

// Background white, text distance 2 mm on the four sides, the frame line, attribute 13, then the
// one-column width: the boxes and the question rows share it.
void AttributiRiquadro(ControlloTesto &ctl, int id, int cornice)
{
    const int d = ConvertiMillimetriInTwips(2);
    Attributo(ctl, id, 0, 0, C::Sfondo, BiancoAPE);
    for (int a : {C::DistanzaSopra, C::DistanzaSotto, C::DistanzaSinistra, C::DistanzaDestra})
        Attributo(ctl, id, 0, 0, a, d);
    Attributo(ctl, id, 0, 0, C::BordoTutti, cornice);
    Attributo(ctl, id, 0, 0, C::AllineamentoVerticale, 1);
}

// The caret to the first position after the table: the writers end there with their paragraph break.
void DopoTabella(ControlloTesto &ctl, int id)
{
    const int r = ctl.NumeroRigheTabella(id), c = ctl.NumeroColonneTabella(id);
    ctl.SetSelStart(ctl.InizioCella(id, r, c) - 1 + ctl.LunghezzaCella(id, r, c) + 1);
}

const FormatoCella Testo8Grassetto{QStringLiteral("Arial"), 1, -1, Nero, 8};

// The band of 3-point type over a title bar and over the footer.
void ScriviBanda(ControlloTesto &ctl, StatoCertificato &s, int colore)
{
    const int id = s.NuovaTabella(ctl, 1, 1);
    ctl.SetTestoCella(id, 1, 1, QString());
    ctl.SetSelStart(ctl.InizioCella(id, 1, 1) - 1);
    ctl.SetSelLength(45);
    ctl.SetForeColor(BiancoAPE);
    ctl.SetDimensioneFont(3);
    ctl.SetSelStart(ctl.SelStart() + ctl.SelLength() + 1);
    Attributo(ctl, id, 0, 0, C::Sfondo, colore);
    Attributo(ctl, id, 0, 0, C::DistanzaSopra, 0);
    Attributo(ctl, id, 0, 0, C::DistanzaSotto, 0);
    Attributo(ctl, id, 0, 0, C::BordoTutti, 0);
    Attributo(ctl, id, 0, 0, C::AllineamentoVerticale, 1);
}

// A paragraph of a bold lead and a plain text.
void Paragrafo(ControlloTesto &ctl, const QString &guida, const QString &testo, int acapo)
{
    ctl.SetGrassetto(true);
    ctl.InserisciTesto(guida);
    ctl.SetGrassetto(false);
    ctl.InserisciTesto(testo);
    for (int i = 0; i < acapo; ++i)
        ctl.InserisciTesto(QStringLiteral("\r\n"));
}

void Intestazione(ControlloTesto &ctl, const StatoCertificato &s, const QString &titolo)
{
    ctl.SetDimensioneFont(12);
    ctl.SetGrassetto(true);
    ctl.SetForeColor(s.coloreIntestazioni);
    ctl.InserisciTesto(titolo + QStringLiteral("\r\n"));
    ctl.SetForeColor(Nero);
    ctl.SetDimensioneFont(8);
    ctl.SetAllineamento(3);
}

// A legend picture centred with the space before its paragraph, then back to justified text.
void ImmagineLegenda(ControlloTesto &ctl, const QString &chiave, float spazioMm, float wMm, float hMm)
{
    ctl.SetAllineamento(2);
    ctl.SetSpazioPrima(ConvertiMillimetriInTwips(spazioMm));
    InserisciImmagineRiquadro(ctl, ImmagineModello(chiave), ConvertiMillimetriInTwips(wMm), ConvertiMillimetriInTwips(hMm));
    ctl.SetAllineamento(3);
    ctl.InserisciTesto(QStringLiteral("\r\n\r\n"));
    ctl.SetSpazioPrima(0);
}

const QString TestoPrestazioneGlobale = QStringLiteral(
    "La sezione riporta l’indice di prestazione energetica globale non rinnovabile in funzione del fabbricato e dei "
    "servizi energetici presenti, nonché la prestazione energetica del fabbricato, al netto del rendimento degli "
    "impianti presenti.");
const QString TestoPrestazioneImpianti = QStringLiteral(
    "La sezione riporta l’indice di prestazione energetica rinnovabile e non rinnovabile, nonché una stima "
    "dell’energia consumata annualmente dall’immobile secondo un uso standard.");
const QString TestoRaccomandazioni = QStringLiteral(
    "La sezione riporta gli interventi raccomandati e la stima dei risultati conseguibili, con il singolo "
    "intervento o con la realizzazione dell’insieme di essi, esprimendo una valutazione di massima del potenziale "
    "di miglioramento dell’edificio o immobile oggetto dell’attestato di prestazione energetica.");
const QString TestoRaccomandazioniConvenzionale =
    TestoRaccomandazioni + QStringLiteral(" Le raccomandazioni non sono da indicare nell'APE convenzionale.");
const QString TestoMiglioramento = QStringLiteral(
    "La sezione riporta informazioni sulle opportunità, anche in termini di strumenti di sostegno nazionali o "
    "locali, legate all’esecuzione di diagnosi energetiche e interventi di riqualificazione energetica, comprese "
    "le ristrutturazioni importanti.");
const QString TestoDichiarazione = QStringLiteral(
    "Il presente attestato è reso, dal sottoscritto, in forma di dichiarazione sostitutiva di atto notorio ai "
    "sensi dell’articolo 47 del D.P.R. 445/2000 e dell’articolo 15, comma 1 del D.Lgs 192/2005 così come "
    "modificato dall’articolo 12 del D.L 63/2013.");
const QString DomandaSopralluogo = QStringLiteral(
    "E’ stato eseguito almeno un sopralluogo/rilievo sull’edificio obbligatorio per la redazione del presente APE?");
const QString DomandaSoftware = QStringLiteral(
    "Il software utilizzato risponde ai requisiti di rispondenza e garanzia di scostamento massimo dei risultati "
    "conseguiti rispetto ai valori ottenuti per mezzo dello strumento di riferimento nazionale?");
const QString DomandaSemplificato = QStringLiteral(
    "Ai fini della redazione del presente attestato è stato utilizzato un software che impieghi un metodo di "
    "calcolo semplificato?");

} // namespace

int LarghezzaTestoAPE(const ControlloTesto &ctl) { return ctl.pageWidth() - ctl.PageMarginL() - ctl.PageMarginR(); }

int StatoCertificato::NuovaTabella(ControlloTesto &ctl, int righe, int colonne)
{
    ++contatoreTabelle;
    ctl.TableInsert(righe, colonne, -1, contatoreTabelle);
    return contatoreTabelle;
}

void FormattaCella(ControlloTesto &ctl, int id, int riga, int colonna, const FormatoCella &f)
{
    ctl.SetSelStart(ctl.InizioCella(id, riga, colonna) - 1);
    ctl.SetSelLength(ctl.LunghezzaCella(id, riga, colonna));
    if (!f.font.isEmpty())
        ctl.SetNomeFont(f.font);
    if (f.grassetto >= 0)
        ctl.SetGrassetto(f.grassetto != 0);
    if (f.allineamento >= 0)
        ctl.SetAllineamento(f.allineamento);
    if (f.colore >= 0)
        ctl.SetForeColor(f.colore);
    if (f.punti > 0)
        ctl.SetDimensioneFont(f.punti);
    ctl.SetSelStart(ctl.SelStart() + ctl.SelLength() + 1);
}

void ScriviCella(ControlloTesto &ctl, int id, int riga, int colonna, const QString &testo, const FormatoCella &f)
{
    ctl.SetTestoCella(id, riga, colonna, testo);
    FormattaCella(ctl, id, riga, colonna, f);
}

void ScriviCasella(ControlloTesto &ctl, int id, int riga, int colonna, bool spuntata)
{
    ctl.SetTestoCella(id, riga, colonna, QStringLiteral(" "));
    ctl.SetSelStart(ctl.InizioCella(id, riga, colonna) - 1);
    ctl.SetSelLength(ctl.LunghezzaCella(id, riga, colonna));
    ctl.SetAllineamento(2);
    InserisciImmagine(ctl, ImmagineModello(spuntata ? QStringLiteral("riquadroOK") : QStringLiteral("riquadro")));
    ctl.SetSelStart(ctl.SelStart() + ctl.SelLength() + 1);
}

void InserisciImmagineRiquadro(ControlloTesto &ctl, const QImage &immagine, int w, int h)
{
    if (immagine.isNull() || immagine.width() < 1 || immagine.height() < 1 || w <= 0 || h <= 0)
        return;
    // The control counts 15 twips a pixel and takes whole percentages, which misses a box by up to
    // 1 %: the picture is resampled to four times the box's pixels and put in at 25 %, a quarter
    // pixel from the box at most.
    const int px = std::max(1, int(std::lround(C::Unita(w) * 4)));
    const int py = std::max(1, int(std::lround(C::Unita(h) * 4)));
    const QImage adattata = immagine.scaled(px, py, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ctl.ObjectInsertAsChar(adattata, -1, 25, 25);
}

float DimensioneCodiceIntestazione(const QString &codice)
{
    const auto n = codice.trimmed().size();
    if (n <= 8)
        return 18;
    if (n <= 10)
        return 14;
    return n <= 23 ? 8 : std::floor(8.0f * 23 / float(n));
}

void ScriviIntestazioneAPE(SuperficieDisegno &superficie, const StatoCertificato &s)
{
    // Each step goes on past a failing one: what could be painted stays.
    auto passo = [](auto f) {
        try {
            f();
        } catch (const std::exception &) {
        }
    };
    SuperficieDisegno &p = superficie;
    passo([&] { PreparaAreaDisegno(p); });
    const float larghezza = float(p.Width());   // twips
    passo([&] { DipingiImmagine(p, QStringLiteral("headerAPE"), 0, 0, larghezza, 2000); });
    if (s.Convenzionale()) {
        passo([&] { DipingiImmagine(p, QStringLiteral("headerConvenzionale"), 0, 0, larghezza, 2000); });
        return;
    }
    passo([&] {
        const QImage regione = QImage::fromData(DatiProgetto.DatiClimatici.immagineRegione);
        if (!regione.isNull())
            p.PaintPicture(regione, 0, 0, 1134, 2268);
    });
    p.SetFontBold(false);
    p.SetFontName(QStringLiteral("Arial"));
    const QString codice = DatiProgetto.datiApe.codice_certificato.trimmed();
    // Every code goes in the white box after its caption (4450 to about 6580 twips).
    const float punti = DimensioneCodiceIntestazione(codice);
    passo([&] { ScriviTesto(p, 4450, 1300, codice, punti, 0); });
    p.SetFontBold(true);
    passo([&] { ScriviTesto(p, 7950, 1400, DatiProgetto.datiApe.scadenza_validita, 10, 0xFFFFFF); });
    p.SetFontBold(false);
    p.SetForeColor(Qt::black);
}

void ScriviTitoloSezione(ControlloTesto &ctl, StatoCertificato &s, const QString &titolo)
{
    const int tenuto = s.coloreIntestazioni;
    if (s.Convenzionale() && (titolo == QLatin1String("INFORMAZIONI SUL MIGLIORAMENTO DELLA PRESTAZIONE ENERGETICA") ||
                              titolo == QLatin1String("RACCOMANDAZIONI")))
        s.coloreIntestazioni = GrigioSezioneConvenzionale;
    ScriviBanda(ctl, s, s.coloreIntestazioni);

    const int id = s.NuovaTabella(ctl, 1, 2);
    ScriviCella(ctl, id, 1, 1, titolo, {QStringLiteral("Arial"), 1, 2, BiancoAPE, 10});
    if (s.Convenzionale() && titolo == QLatin1String("DATI GENERALI"))
        ScriviCella(ctl, id, 1, 2, QStringLiteral("Utilizzabile solo ai fini delle detrazioni fiscali"),
                    {QStringLiteral("Arial"), 1, 2, Nero, 10});
    Attributo(ctl, id, 0, 1, C::Sfondo, s.coloreIntestazioni);
    Attributo(ctl, id, 0, 2, C::Sfondo, BiancoAPE);
    Attributo(ctl, id, 0, 0, C::DistanzaSopra, ConvertiMillimetriInTwips(1));
    Attributo(ctl, id, 0, 0, C::DistanzaSotto, ConvertiMillimetriInTwips(1));
    Attributo(ctl, id, 0, 0, C::BordoTutti, 0);
    Attributo(ctl, id, 0, 0, C::AllineamentoVerticale, 1);
    // A title too long for 150 twips a character still leaves the second column 10 mm.
    const int W = Larghezza(ctl);
    const int primo = std::min(int(titolo.size()) * 150, W - 567);
    Attributo(ctl, id, 0, 1, C::LarghezzaColonna, primo);
    Attributo(ctl, id, 0, 2, C::LarghezzaColonna, W - primo);
    DopoTabella(ctl, id);
    ctl.InserisciTesto(QStringLiteral("\r\n"));
    ctl.SetDimensioneFont(10);
    ctl.SetForeColor(Nero);
    s.coloreIntestazioni = tenuto;
}

void ScriviPiePaginaAPE(ControlloTesto &ctl, StatoCertificato &s)
{
    ctl.SetForeColor(BiancoAPE);
    ScriviBanda(ctl, s, s.coloreIntestazioni);

    ctl.SetForeColor(BiancoAPE);
    const int id = s.NuovaTabella(ctl, 1, 2);
    const QString pag = QStringLiteral("Pag. ");
    ctl.SetTestoCella(id, 1, 2, pag);
    ctl.SetSelStart(ctl.InizioCella(id, 1, 2) - 1 + int(pag.size()));
    ctl.FieldInsert(QString());
    ctl.SetFieldType(ctl.FieldCurrent(), C::CampoNumeroPagina);
    FormattaCella(ctl, id, 1, 2, {QStringLiteral("Arial"), 1, 2, BiancoAPE, 8});
    ctl.SetForeColor(BiancoAPE);
    Attributo(ctl, id, 0, 1, C::Sfondo, BiancoAPE);
    Attributo(ctl, id, 0, 2, C::Sfondo, s.coloreIntestazioni);
    Attributo(ctl, id, 0, 0, C::DistanzaSopra, ConvertiMillimetriInTwips(1));
    Attributo(ctl, id, 0, 0, C::DistanzaSotto, ConvertiMillimetriInTwips(1));
    Attributo(ctl, id, 0, 0, C::BordoTutti, 0);
    Attributo(ctl, id, 0, 0, C::AllineamentoVerticale, 1);
    Attributo(ctl, id, 0, 1, C::LarghezzaColonna, Larghezza(ctl) - 1000);
    Attributo(ctl, id, 0, 2, C::LarghezzaColonna, 1000);
    if (s.Convenzionale())
        ScriviCella(ctl, id, 1, 1, QStringLiteral("APE Convenzionale - punto 12.2, allegato A del D.I. 6 agosto 2020"),
                    {QStringLiteral("Arial"), 1, 2, Nero, 10});
}

void ScriviRiquadroNote(ControlloTesto &ctl, StatoCertificato &s)
{
    const int id = s.NuovaTabella(ctl, 1, 1);
    QString testo = s.Convenzionale() ? QStringLiteral("NON RICHIESTE NELL'APE CONVENZIONALE")
                                      : DatiProgetto.datiApe.Note.trimmed();
    // The province of Bolzano certifies by its own rules: the certifier's notes say whose these are.
    if (const QString bz = AvvisoProvinciaBolzano(); !bz.isEmpty() && !s.Convenzionale())
        testo = testo.isEmpty() ? bz : testo + QStringLiteral("\r\n") + bz;
    if (testo.isEmpty())
        testo = QStringLiteral("\r\n").repeated(7);
    ScriviCella(ctl, id, 1, 1, testo, {QStringLiteral("Arial"), 0, -1, Nero, 10});
    AttributiRiquadro(ctl, id, 1);
    Attributo(ctl, id, 0, 1, C::LarghezzaColonna, Larghezza(ctl));
    DopoTabella(ctl, id);
    ctl.InserisciTesto(QStringLiteral("\r\n"));
}

void ScriviRigaRiquadrata(ControlloTesto &ctl, StatoCertificato &s, const QString &testo)
{
    const int id = s.NuovaTabella(ctl, 1, 1);
    ScriviCella(ctl, id, 1, 1, testo, Testo8Grassetto);
    AttributiRiquadro(ctl, id, 5);
    Attributo(ctl, id, 0, 1, C::LarghezzaColonna, Larghezza(ctl));
    DopoTabella(ctl, id);
    ctl.InserisciTesto(QStringLiteral("\r\n"));
}

void ScriviTabellaTipoCertificatore(ControlloTesto &ctl, StatoCertificato &s)
{
    const auto &a = DatiProgetto.datiApe;
    const int id = s.NuovaTabella(ctl, 1, 6);
    const FormatoCella etichetta{QString(), -1, 0, -1, 0};
    ScriviCasella(ctl, id, 1, 1, a.Ente_pubblico != 0);
    ScriviCella(ctl, id, 1, 2, QStringLiteral("Ente/Organismo pubblico"), etichetta);
    ScriviCasella(ctl, id, 1, 3, a.Tecnico_abilitato == 1);
    ScriviCella(ctl, id, 1, 4, QStringLiteral("Tecnico abilitato"), etichetta);
    ScriviCasella(ctl, id, 1, 5, a.Organismo_Societa == 1);
    ScriviCella(ctl, id, 1, 6, QStringLiteral("Organismo/Società"), etichetta);

    const int d = ConvertiMillimetriInTwips(2);
    Attributo(ctl, id, 0, 0, C::Sfondo, BiancoAPE);
    for (int at : {C::DistanzaSopra, C::DistanzaSotto, C::DistanzaSinistra, C::DistanzaDestra})
        Attributo(ctl, id, 0, 0, at, d);
    Attributo(ctl, id, 0, 0, C::BordoTutti, 1);
    Attributo(ctl, id, 0, 0, C::BordoSinistro, 0);
    Attributo(ctl, id, 0, 0, C::BordoDestro, 0);
    Attributo(ctl, id, 1, 0, C::BordoSotto, 0);
    Attributo(ctl, id, 0, 1, C::BordoSinistro, 1);
    Attributo(ctl, id, 0, 6, C::BordoDestro, 1);
    Attributo(ctl, id, 1, 0, C::BordoSotto, 1);
    Attributo(ctl, id, 0, 3, C::BordoSinistro, 1);
    Attributo(ctl, id, 0, 5, C::BordoSinistro, 1);
    Attributo(ctl, id, 0, 0, C::AllineamentoVerticale, 1);
    const int casella = ConvertiMillimetriInTwips(10);
    const int testo = int((Larghezza(ctl) - 3.0 * casella) / 3.0);
    for (int c = 1; c <= 6; ++c)
        Attributo(ctl, id, 0, c, C::LarghezzaColonna, c % 2 ? casella : testo);
    DopoTabella(ctl, id);
}

void ScriviSezioneSoggettoCertificatore(ControlloTesto &ctl, StatoCertificato &s, bool layoutAQE)
{
    const auto &a = DatiProgetto.datiApe;
    const int id = s.NuovaTabella(ctl, 8, 2);
    const QString settima = layoutAQE ? QString()
                            : s.Convenzionale() ? QStringLiteral("NON RICHIESTA NELL'APE CONVENZIONALE")
                                                : a.Dichiarazione_indipendenza.trimmed();
    const std::pair<QString, QString> righe[] = {
        {QStringLiteral("Nome e Cognome / Denominazione"), a.Certificazione.trimmed()},
        {QStringLiteral("Indirizzo"), a.Certificazione_Indirizzo.trimmed()},
        {QStringLiteral("E-mail"), a.Certificazione_Email.trimmed()},
        {QStringLiteral("Telefono"), a.Certificazione_Telefono.trimmed()},
        {QStringLiteral("Titolo"), a.Certificazione_Titolo.trimmed()},
        {QStringLiteral("Ordine/iscrizione"), a.Certificazione_Ordine.trimmed()},
        {layoutAQE ? QStringLiteral("\r\n").repeated(6) : QStringLiteral("Dichiarazione di indipendenza"), settima},
        {QStringLiteral("Informazioni aggiuntive"), a.Informazioni_aggiuntive.trimmed()},
    };
    FormatoCella valore = Testo8Grassetto;
    valore.allineamento = 0;
    int r = 0;
    for (const auto &[etichetta, testo] : righe) {
        ++r;
        ScriviCella(ctl, id, r, 1, etichetta, Testo8Grassetto);
        ScriviCella(ctl, id, r, 2, testo, valore);
    }
    AttributiRiquadro(ctl, id, 1);
    const int primo = ConvertiMillimetriInTwips(55);
    Attributo(ctl, id, 0, 2, C::LarghezzaColonna, Larghezza(ctl) - primo);
    Attributo(ctl, id, 0, 1, C::LarghezzaColonna, primo);
    DopoTabella(ctl, id);
    ctl.InserisciTesto(QStringLiteral("\r\n"));
}

void ScriviRigaDomandaRisposta(ControlloTesto &ctl, StatoCertificato &s, const QString &domanda, const QString &risposta)
{
    const int id = s.NuovaTabella(ctl, 1, 2);
    ScriviCella(ctl, id, 1, 1, domanda, Testo8Grassetto);
    FormatoCella centrata = Testo8Grassetto;
    centrata.allineamento = 2;
    ScriviCella(ctl, id, 1, 2, risposta, centrata);
    AttributiRiquadro(ctl, id, 5);
    const int primo = ConvertiMillimetriInTwips(40);
    Attributo(ctl, id, 0, 2, C::LarghezzaColonna, Larghezza(ctl) - primo);
    Attributo(ctl, id, 0, 1, C::LarghezzaColonna, primo);
    DopoTabella(ctl, id);
    ctl.InserisciTesto(QStringLiteral("\r\n"));
}

QString RispostaSopralluogo()
{
    const QDateTime &data = DatiProgetto.datiApe.DataSopralluogo[1];
    // A date never set is left for the certifier to write in, not printed as a day of 1899.
    const bool impostata = data.isValid() && data.date() > QDate(1899, 12, 30);
    return QStringLiteral("Si, in data ") +
           (impostata ? data.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("__/__/____"));
}

QString MancanzeCertificato()
{
    QStringList mancano;
    if (RispostaSopralluogo().endsWith(QLatin1String("__/__/____")))
        mancano << QStringLiteral("- la data del sopralluogo");
    if (DatiProgetto.datiApe.scadenza_validita.trimmed().isEmpty())
        mancano << QStringLiteral("- la data di scadenza della validità");
    // The certificate prints the building's address (Edificio > Dati generali); the one under the
    // client on the general page is the client's, and a user who typed only that one is told so.
    if (DatiProgetto.immobile_indirizzo.trimmed().isEmpty())
        mancano << (DatiProgetto.committente_indirizzo.trimmed().isEmpty()
                        ? QStringLiteral("- l'indirizzo dell'immobile (Edificio > Dati generali)")
                        : QStringLiteral("- l'indirizzo dell'immobile (Edificio > Dati generali): quello indicato in "
                                         "\"Dati generali\" è l'indirizzo del committente e non è stampato come "
                                         "indirizzo dell'immobile"));
    QString testo;
    if (!mancano.isEmpty())
        testo = QStringLiteral("L'attestato è stato generato, ma mancano i seguenti dati da completare:\n") +
                mancano.join(QLatin1Char('\n'));
    // The export warns of the same volumes: so does the certificate that prints them.
    if (const QString volumi = AvvisoVolumiDiscordanti(); !volumi.isEmpty())
        testo += (testo.isEmpty() ? QString() : QStringLiteral("\n\n")) + volumi;
    return testo;
}

void ScriviSezionePrestazioneGlobale(ControlloTesto &ctl, SuperficieDisegno &superficie, StatoCertificato &s)
{
    const int id = s.NuovaTabella(ctl, 1, 3);
    struct Cella {
        QString titolo;
        int acapo;
        void (*disegna)(SuperficieDisegno &);
        float wMm, hMm;
    };
    const Cella celle[] = {
        {QStringLiteral("Prestazione energetica del fabbricato"), 1, DisegnaIndicatoriQualita, 60, 67},
        {QStringLiteral("Prestazione energetica globale"), 1, DisegnaScalaClassiAPE, 90, 72},
        {QStringLiteral("Riferimenti"), 2, DisegnaRiquadroEdificiSimili, 27, 70},
    };
    const int d = ConvertiMillimetriInTwips(2);
    const int colonne[] = {ConvertiMillimetriInTwips(60), Larghezza(ctl) - ConvertiMillimetriInTwips(90),
                           ConvertiMillimetriInTwips(30)};
    int c = 0;
    for (const Cella &k : celle) {
        ++c;
        ctl.SetTestoCella(id, 1, c, k.titolo + QStringLiteral("\r\n").repeated(k.acapo));
        const int inizio = ctl.InizioCella(id, 1, c);
        ctl.SetSelStart(inizio + int(k.titolo.size()));
        k.disegna(superficie);
        // No wider than the cell less its two distances, the aspect kept: a wider picture is cut at
        // the cell's edge.
        const double w = ConvertiMillimetriInTwips(k.wMm), h = ConvertiMillimetriInTwips(k.hMm);
        const double f = std::min(1.0, (colonne[c - 1] - 2.0 * d) / w);
        InserisciImmagineRiquadro(ctl, superficie.Image(), int(std::floor(w * f)), int(std::floor(h * f)));
        auto formatta = [&](int lunghezza, double punti) {
            ctl.SetSelStart(inizio - 1);
            ctl.SetSelLength(lunghezza);
            ctl.SetNomeFont(QStringLiteral("Arial"));
            ctl.SetGrassetto(true);
            ctl.SetForeColor(s.coloreIntestazioni);
            ctl.SetDimensioneFont(punti);
        };
        if (c == 3) {
            // The picture's lines small, the title as the others; then the whole cell again.
            formatta(ctl.LunghezzaCella(id, 1, c), 7.5);
            formatta(int(k.titolo.size()), 12);
            ctl.SetSelStart(inizio - 1);
            ctl.SetSelLength(ctl.LunghezzaCella(id, 1, c));
        } else {
            formatta(ctl.LunghezzaCella(id, 1, c), 12);
        }
        ctl.SetSelStart(ctl.SelStart() + ctl.SelLength() + 1);
    }
    Attributo(ctl, id, 0, 0, C::Sfondo, BiancoAPE);
    for (int a : {C::DistanzaSopra, C::DistanzaSotto, C::DistanzaSinistra, C::DistanzaDestra})
        Attributo(ctl, id, 0, 0, a, d);
    Attributo(ctl, id, 0, 0, C::BordoTutti, 5);
    Attributo(ctl, id, 0, 0, C::AllineamentoVerticale, 1);
    for (int k = 1; k <= 3; ++k)
        Attributo(ctl, id, 0, k, C::LarghezzaColonna, colonne[k - 1]);
    DopoTabella(ctl, id);
    ctl.InserisciTesto(QStringLiteral("\r\n"));
}

void ScriviLegendaAPE(ControlloTesto &ctl, StatoCertificato &s)
{
    const QString acapo = QStringLiteral("\r\n");
    ctl.InserisciTesto(QStringLiteral("\f"));
    ScriviTitoloSezione(ctl, s, QStringLiteral("LEGENDA E NOTE PER LA COMPILAZIONE"));
    ctl.SetGrassetto(false);
    ctl.SetDimensioneFont(8);
    ctl.SetAllineamento(3);

    const auto parti = {std::pair{false, QStringLiteral("Il presente documento attesta la ")},
                        std::pair{true, QStringLiteral("prestazione")},
                        std::pair{false, QStringLiteral(" e la ")},
                        std::pair{true, QStringLiteral("classe energetica")},
                        std::pair{false, QStringLiteral(
                             " dell’edificio o dell’unità immobiliare, ovvero la quantità di energia necessaria ad "
                             "assicurare il comfort attraverso i diversi servizi erogati dai sistemi tecnici "
                             "presenti, in condizioni convenzionali d’uso. Al fine di individuare le potenzialità "
                             "di miglioramento della prestazione energetica, l’attestato riporta informazioni "
                             "specifiche sulle prestazioni energetiche del fabbricato e degli impianti. Viene "
                             "altresì indicata la classe energetica più elevata raggiungibile in caso di "
                             "realizzazione delle misure migliorative consigliate, così come descritte nella "
                             "sezione “")},
                        std::pair{true, QStringLiteral("raccomandazioni")},
                        std::pair{false, QStringLiteral(" (pag.2).")}};
    for (const auto &[grassetto, testo] : parti) {
        ctl.SetGrassetto(grassetto);
        ctl.InserisciTesto(testo);
    }
    ctl.SetGrassetto(false);
    ctl.InserisciTesto(acapo + acapo);

    Intestazione(ctl, s, QStringLiteral("PRIMA PAGINA"));
    Paragrafo(ctl, QStringLiteral("Informazioni generali: "),
              QStringLiteral("tra le informazioni generali è riportata la motivazione alla base della redazione "
                             "dell’APE. Nell’ambito del periodo di validità, ciò non preclude l’uso dell’APE stesso "
                             "per i fini di legge, anche se differenti da quelli ivi indicati."), 1);
    Paragrafo(ctl, QStringLiteral("Prestazione energetica globale (EPgl,nren): "),
              QStringLiteral("fabbisogno annuale di energia primaria non rinnovabile relativa a tutti i servizi "
                             "erogati dai sistemi tecnici presenti, in base al quale è identificata la classe di "
                             "prestazione dell’edificio in una scala da A4 (edificio più efficiente) a G (edificio "
                             "meno efficiente)."), 1);
    Paragrafo(ctl, QStringLiteral("Prestazione energetica del fabbricato: "),
              QStringLiteral("indice qualitativo del fabbisogno di energia necessario per il soddisfacimento del "
                             "confort interno, indipendente dalla tipologia e dal rendimento degli impianti "
                             "presenti. Tale indice da un’indicazione di come l’edificio, d’estate e d’inverno, "
                             "isola termicamente gli ambienti interni rispetto all’ambiente esterno. La scala di "
                             "valutazione qualitativa utilizzata osserva il seguente criterio:"), 2);
    ImmagineLegenda(ctl, QStringLiteral("tabellaFaccine"), 25, 126, 10);
    ctl.SetGrassetto(false);
    ctl.InserisciTesto(QStringLiteral(
                           "I valori di soglia per la definizione del livello di qualità, suddivisi per tipo di "
                           "indicatore, sono riportati nelle Linee guida per l’attestazione energetica degli "
                           "edifici di cui al decreto previsto dall’articolo 6, comma 12 del d.lgs. 192/2005.") +
                       acapo);
    Paragrafo(ctl, QStringLiteral("Edificio a energia quasi zero: "),
              QStringLiteral("edificio ad altissima prestazione energetica, calcolata conformemente alle "
                             "disposizioni del decreto legislativo 19 agosto 2005, n. 192 e del decreto ministeriale "
                             "sui requisiti minimi previsto dall’articolo 4, comma 1 del d.lgs. 192/2005. Il "
                             "fabbisogno energetico molto basso o quasi nullo è coperto in misura significativa da "
                             "energia da fonti rinnovabili, prodotta all’interno del confine del sistema (in situ). "
                             "Una spunta sull’apposito spazio adiacente alla scala di classificazione indica "
                             "l’appartenenza dell’edificio oggetto dell’APE a questa categoria."), 1);
    Paragrafo(ctl, QStringLiteral("Riferimenti: "),
              QStringLiteral("raffronto con l’indice di prestazione globale non rinnovabile di un edificio simile "
                             "ma dotato dei requisiti minimi degli edifici nuovi, nonché con la media degli indici di "
                             "prestazione degli edifici esistenti simili, ovvero contraddistinti da stessa tipologia "
                             "d’uso, tipologia costruttiva, zona climatica, dimensioni ed esposizione di quello "
                             "oggetto dell’attestato."), 2);

    Intestazione(ctl, s, QStringLiteral("SECONDA PAGINA"));
    Paragrafo(ctl, QStringLiteral("Prestazioni energetiche degli impianti e consumi stimati: "),
              QStringLiteral("la sezione riporta l’indice di prestazione energetica rinnovabile e non rinnovabile "
                             "dell’immobile oggetto di attestazione. Tali indici informano sulla percentuale di "
                             "energia rinnovabile utilizzata dall’immobile rispetto al totale. La sezione riporta "
                             "infine una stima del quantitativo di energia consumata annualmente dall’immobile "
                             "secondo un uso standard, suddivisi per tipologia di fonte energetica utilizzata."), 1);
    Paragrafo(ctl, QStringLiteral("Raccomandazioni: "),
              QStringLiteral("di seguito si riporta la tabella che classifica le tipologie di intervento "
                             "raccomandate per la riqualificazione energetica e la ristrutturazione importante."), 2);
    ctl.SetGrassetto(true);
    ctl.SetAllineamento(2);
    ctl.InserisciTesto(QStringLiteral("RIQUALIFICAZIONE ENERGETICA E RISTRUTTURAZIONE IMPORTANTE EDIFICIO/UNITA’ "
                                      "IMMOBILIARE - Tabella dei Codici") + acapo + acapo);
    ctl.SetGrassetto(false);
    ImmagineLegenda(ctl, QStringLiteral("tabellaCodici"), 23, 136, 45);

    Intestazione(ctl, s, QStringLiteral("TERZA PAGINA"));
    ctl.SetGrassetto(false);
    ctl.InserisciTesto(QStringLiteral("La terza pagina riporta la quantità di energia prodotta in situ ed esportata "
                                      "annualmente, nonché la sua tipologia.") + acapo);
    ctl.InserisciTesto(QStringLiteral("Riporta infine, suddivise in due sezioni relative rispettivamente al "
                                      "fabbricato e agli impianti, i dati di maggior dettaglio alla base del calcolo."));
    // The program holds no certificate of conformity: the legend ends without a plate.
    ctl.SetSelStart(0);
}

void ApriCertificato(ControlloTesto &ctl, SuperficieDisegno &superficie, StatoCertificato &s, int lunghezza,
                     const std::function<void()> &intestazione)
{
    s.contatoreTabelle = 11;
    LunghezzaPrevistaDocumento = lunghezza;
    ctl.Cancella();
    ctl.Aggiorna();
    const int margine = ConvertiMillimetriInTwips(15);
    ctl.SetPageMarginL(margine);
    ctl.SetPageMarginR(margine);
    ctl.SetPageMarginT(margine);
    ctl.SetPageMarginB(margine);
    ctl.ImpostaPartiIntestazione(0);
    ctl.ImpostaDestinazioneModifica(C::Corpo);
    ctl.SetNomeFont(QStringLiteral("Arial"));
    superficie.SetDimensioni(ConvertiMillimetriInTwips(183), ConvertiMillimetriInTwips(40));

    if (!s.noHeader) {
        intestazione();
        ctl.ImpostaPartiIntestazione(C::ParteIntestazione | C::PartePiePagina);
        ctl.ImpostaDestinazioneModifica(C::Intestazione);
        InserisciImmagineRiquadro(ctl, superficie.Image(), ConvertiMillimetriInTwips(183), ConvertiMillimetriInTwips(20));
        ctl.ImpostaDestinazioneModifica(C::PiePagina);
        ScriviPiePaginaAPE(ctl, s);
        ctl.ImpostaDestinazioneModifica(C::Corpo);
    }
}

void ScriviCertificatoAPE(ControlloTesto &ctl, SuperficieDisegno &superficie, StatoCertificato &s)
{
    const QString acapo = QStringLiteral("\r\n");
    s.coloreIntestazioni = ColoreIntestazioniAPE;
    ApriCertificato(ctl, superficie, s, 10000, [&] { ScriviIntestazioneAPE(superficie, s); });

    ScriviTitoloSezione(ctl, s, QStringLiteral("DATI GENERALI"));
    if (s.noHeader)
        return;
    ScriviSezioneDatiGenerali(ctl, s);

    auto introduzione = [&](const QString &testo, int righe) {
        ctl.SetDimensioneFont(8);
        ctl.SetAllineamento(3);
        ctl.SetGrassetto(false);
        ctl.InserisciTesto(testo + acapo.repeated(righe));
    };

    ScriviTitoloSezione(ctl, s, QStringLiteral("PRESTAZIONE ENERGETICA GLOBALE E DEL FABBRICATO"));
    introduzione(TestoPrestazioneGlobale, 2);
    if (!s.noPictures)
        ScriviSezionePrestazioneGlobale(ctl, superficie, s);
    ctl.InserisciTesto(QStringLiteral("\f"));

    ScriviTitoloSezione(ctl, s, QStringLiteral("PRESTAZIONE ENERGETICA DEGLI IMPIANTI E CONSUMI STIMATI"));
    introduzione(TestoPrestazioneImpianti, 1);
    ScriviSezionePrestazioneImpianti(ctl, s);

    ScriviTitoloSezione(ctl, s, QStringLiteral("RACCOMANDAZIONI"));
    introduzione(s.Convenzionale() ? TestoRaccomandazioniConvenzionale : TestoRaccomandazioni, 1);
    ScriviTabellaRaccomandazioni(ctl, s);
    ctl.InserisciTesto(QStringLiteral("\f"));

    ScriviTitoloSezione(ctl, s, QStringLiteral("ALTRI DATI ENERGETICI GENERALI"));
    ScriviRiquadroEnergiaEsportata(ctl, s);
    ScriviTitoloSezione(ctl, s, QStringLiteral("ALTRI DATI DI DETTAGLIO DEL FABBRICATO"));
    ScriviSezioneDettaglioFabbricato(ctl, s);
    ScriviTitoloSezione(ctl, s, QStringLiteral("DATI DI DETTAGLIO DEGLI IMPIANTI"));
    ScriviSezioneDettaglioImpianti(ctl, s);
    ctl.InserisciTesto(QStringLiteral("\f"));

    ScriviTitoloSezione(ctl, s, QStringLiteral("INFORMAZIONI SUL MIGLIORAMENTO DELLA PRESTAZIONE ENERGETICA"));
    ctl.SetDimensioneFont(8);
    ctl.InserisciTesto(TestoMiglioramento + acapo + acapo);
    ScriviRiquadroNote(ctl, s);

    ScriviTitoloSezione(ctl, s, QStringLiteral("SOGGETTO CERTIFICATORE"));
    ScriviTabellaTipoCertificatore(ctl, s);
    ctl.SetDimensioneFont(3);
    ctl.InserisciTesto(acapo);
    ScriviSezioneSoggettoCertificatore(ctl, s, false);

    ScriviTitoloSezione(ctl, s, QStringLiteral("SOPRALLUOGHI E DATI DI INGRESSO"));
    ScriviRigaDomandaRisposta(ctl, s, DomandaSopralluogo, RispostaSopralluogo());

    ScriviTitoloSezione(ctl, s, QStringLiteral("SOFTWARE UTILIZZATO"));
    ScriviRigaDomandaRisposta(ctl, s, DomandaSoftware,
                              ambienteDocumenti().SoftwareCertificatoCTI() ? QStringLiteral("Si") : QStringLiteral("No"));
    ScriviRigaDomandaRisposta(ctl, s, DomandaSemplificato, QStringLiteral("No"));

    ctl.InserisciTesto(acapo);
    ScriviRigaRiquadrata(ctl, s, TestoDichiarazione);
    ctl.InserisciTesto(acapo);
    ctl.SetDimensioneFont(10);
    ctl.SetGrassetto(true);
    ctl.InserisciTesto(QStringLiteral("Data di emissione ") +
                       ambienteDocumenti().Adesso().toString(QStringLiteral("dd/MM/yyyy")) +
                       QStringLiteral("    Firma e timbro del tecnico o firma digitale ___________________________"));

    if (!s.noPictures && !s.Convenzionale())
        ScriviLegendaAPE(ctl, s);
}

void GeneraAPE(ContestoGeneratore &contesto)
{
    SuperficieDisegno *superficie = contesto.Picture[0];
    if (!superficie)
        throw ErroreControllo(0, QStringLiteral("Superficie di disegno non disponibile"));
    StatoCertificato s;
    s.variante = VarianteAPE;
    s.noHeader = contesto.noHeader;
    s.noPictures = contesto.noPictures;
    ScriviCertificatoAPE(contesto.ctl, *superficie, s);
    const QString mancanze = MancanzeCertificato();
    if (!mancanze.isEmpty())
        messaggi().Mostra(mancanze, Pulsanti::Ok, Icona::Informazione, QStringLiteral("Rododiz Ovuvidedivez 10"));
}
