// The certificate's "DATI GENERALI": use, object and reason; identification; cadastral data and the
// energy services present.
#include "documents/ape/certificato_ape.h"
#include "documents/ape/figure_certificato.h"

#include "documents/classi/immagini_modelli.h"
#include "documents/documento.h"
#include "documents/immagini_documento.h"
#include "engine/indici_verifiche.h"
#include "engine/servizi_presenti.h"
#include "model/calcoli.h"
#include "model/motivazione_attestato.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include <algorithm>
#include <cmath>

namespace {

using C = ControlloTesto;
constexpr int Nero = 0;
constexpr int BiancoCella = ColoreRGB(255, 255, 255);
constexpr int GrigioEtichette = ColoreRGB(204, 204, 204);
const QString Acapo = QStringLiteral("\r\n");

void TuttiICelle(ControlloTesto &ctl, int id, int attributo, int valore) { ctl.SetAttributoCella(id, 0, 0, attributo, valore); }

void Distanze(ControlloTesto &ctl, int id, int twips)
{
    for (int a : {C::DistanzaSinistra, C::DistanzaSopra, C::DistanzaDestra, C::DistanzaSotto})
        TuttiICelle(ctl, id, a, twips);
}

QString Casella(bool spuntata) { return spuntata ? QStringLiteral("riquadroOK") : QStringLiteral("riquadro"); }

// A cell of option lines: the text, a tick box at the start of each option line from the top down, then
// the whole cell 10 pt black and its heading (the first line, when given) 14 pt in the heading colour.
void CellaOpzioni(ControlloTesto &ctl, const StatoCertificato &s, int id, int colonna, const QStringList &righe,
                  const std::vector<std::pair<int, bool>> &caselle, bool intestazione)
{
    ctl.SetTestoCella(id, 1, colonna, righe.join(Acapo));
    const int inizio = ctl.InizioCella(id, 1, colonna) - 1;
    int inserite = 0;
    for (const auto &[riga, spuntata] : caselle) {
        int scarto = 0;
        for (int j = 0; j < riga; ++j)
            scarto += int(righe[j].size()) + 1;
        // Each picture stands as one character before the lines below it.
        ctl.SetSelStart(inizio + scarto + inserite);
        InserisciImmagine(ctl, ImmagineModello(Casella(spuntata)));
        ++inserite;
    }
    FormattaCella(ctl, id, 1, colonna, {QStringLiteral("Arial"), 0, -1, Nero, 10});
    if (intestazione) {
        ctl.SetSelStart(inizio);
        ctl.SetSelLength(int(righe.front().size()));
        ctl.SetNomeFont(QStringLiteral("Arial"));
        ctl.SetGrassetto(false);
        ctl.SetForeColor(s.coloreIntestazioni);
        ctl.SetDimensioneFont(14);
        ctl.SetSelStart(inizio + ctl.LunghezzaCella(id, 1, colonna) + 1);
    }
}

// Plain text cell: put, then selected and the caret past it with nothing set.
void CellaSemplice(ControlloTesto &ctl, int id, int riga, int colonna, const QString &testo)
{
    ctl.SetTestoCella(id, riga, colonna, testo);
    FormattaCella(ctl, id, riga, colonna, {QString(), -1, -1, -1, 0});
}

// A picture cell: one blank, centred, the picture in its place. A picture wider or taller than the
// cell's side `lato` (twips) is brought to it, its aspect kept; a smaller one keeps its own size.
void CellaImmagine(ControlloTesto &ctl, int id, int riga, int colonna, const QString &chiave, int lato)
{
    ctl.SetTestoCella(id, riga, colonna, QStringLiteral(" "));
    ctl.SelezionaTestoCella(id, riga, colonna);
    ctl.SetAllineamento(2);
    const QImage immagine = ImmagineModello(chiave);
    const double w = C::Twips(immagine.width()), h = C::Twips(immagine.height());
    if (immagine.isNull() || (w <= lato && h <= lato)) {
        InserisciImmagine(ctl, immagine);
    } else {
        // The box goes down to whole quarter pixels, the step the box's picture is drawn in, so that
        // rounding never takes it past the cell.
        const double k = lato / std::max(w, h);
        const auto quarti = [&](double t) { return std::max(1, int(std::floor(std::floor(t * k * 4 / 15) * 3.75))); };
        InserisciImmagineRiquadro(ctl, immagine, quarti(w), quarti(h));
    }
    ctl.SetSelStart(ctl.SelStart() + ctl.SelLength() + 1);
}

void Acapo3Punti(ControlloTesto &ctl)
{
    ctl.SetDimensioneFont(3);
    ctl.InserisciTesto(Acapo);
}

QString Numero(float v, const char *modello) { return Formato(v, QString::fromLatin1(modello)); }

void TabellaUsoOggettoMotivazione(ControlloTesto &ctl, StatoCertificato &s)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const int id = s.NuovaTabella(ctl, 1, 3);

    const bool nonResidenziale = VerificaCategoriaNonE1(d.categoria);
    CellaOpzioni(ctl, s, id, 1,
                 {QStringLiteral("Destinazione d'uso"), QString(), QStringLiteral("  Residenziale"),
                  QStringLiteral("  Non residenziale"), QString(),
                  QStringLiteral("Classificazione D.P.R. 412/93: ") + d.categoria.trimmed()},
                 {{2, !nonResidenziale}, {3, nonResidenziale}}, true);

    const int oggetto = d.datiApe.oggetto_attestato;
    CellaOpzioni(ctl, s, id, 2,
                 {QStringLiteral("Oggetto dell'attestato"), QString(), QStringLiteral("  Intero Edificio"),
                  QStringLiteral("  Unità immobiliare"), QStringLiteral("  Gruppo di unità immobiliari"), QString(),
                  QStringLiteral("Numero di unità immobiliari di cui è composto l’edificio: ") +
                      QString::number(d.numero_appartamenti)},
                 {{2, oggetto == 0}, {3, oggetto == 1}, {4, oggetto == 2}}, true);

    // The conventional certificates are drawn up for the tax deductions: "Altro" with their reason,
    // whatever the project's own reason says.
    static const char *const suffissi[] = {"", " Ecobonus", " Ecobonus ante-intervento", " Ecobonus post-intervento"};
    const int codice = s.Convenzionale() ? 8 : d.ambito2015;
    const QString suffisso = QString::fromLatin1(suffissi[std::clamp(s.variante, 0, 3)]);
    const int spuntata = int(MotivazioneDiAmbito(codice));   // the option line ticked, -1 for none
    std::vector<std::pair<int, bool>> caselle;
    for (int r = 0; r < 6; ++r)
        caselle.push_back({r, r == spuntata});
    CellaOpzioni(ctl, s, id, 3,
                 {QStringLiteral("  Nuova costruzione"), QStringLiteral("  Passaggio di proprietà"),
                  QStringLiteral("  Locazione"), QStringLiteral("  Ristrutturazione importante"),
                  QStringLiteral("  Riqualificazione energetica"), QStringLiteral("  Altro:") + suffisso},
                 caselle, false);

    TuttiICelle(ctl, id, C::Sfondo, BiancoCella);
    Distanze(ctl, id, ConvertiMillimetriInTwips(2));
    TuttiICelle(ctl, id, C::BordoTutti, 5);
    TuttiICelle(ctl, id, C::AllineamentoVerticale, 1);
    const int W = LarghezzaTestoAPE(ctl);
    for (int c = 1; c <= 3; ++c)
        ctl.SetAttributoCella(id, 0, c, C::LarghezzaColonna, int(std::lround(W / 3.0)));
    Acapo3Punti(ctl);
}

// The picture fitted into w x h twips with its proportions, at exactly that size whatever the
// report's picture scale.
void ImmagineAdattata(ControlloTesto &ctl, const QImage &immagine, int w, int h)
{
    if (immagine.isNull() || immagine.width() < 1 || immagine.height() < 1)
        return;
    const double k = std::min(double(w) / immagine.width(), double(h) / immagine.height());
    InserisciImmagineRiquadro(ctl, immagine, std::max(1, int(std::lround(immagine.width() * k))),
                              std::max(1, int(std::lround(immagine.height() * k))));
}

void TabellaIdentificazione(ControlloTesto &ctl, StatoCertificato &s)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const int id = s.NuovaTabella(ctl, 1, 3);

    const QString titolo = QStringLiteral("Dati identificativi");
    ctl.SetTestoCella(id, 1, 1, titolo + Acapo);
    ctl.SetSelStart(ctl.InizioCella(id, 1, 1) - 1 + int(titolo.size()) + 1);
    ImmagineAdattata(ctl, QImage::fromData(d.immagine), 2500, 2500);
    FormattaCella(ctl, id, 1, 1, {QStringLiteral("Arial"), 0, -1, s.coloreIntestazioni, 14});

    const QString indirizzo = (d.immobile_indirizzo + QLatin1Char(' ') + d.immobile_civico).trimmed();
    const QStringList luogo = {QString(), QString(),
                               QStringLiteral("Regione: ") + d.DatiClimatici.regione.trimmed(),
                               QStringLiteral("Comune: ") + CapitalizzaParole(d.DatiClimatici.comune).trimmed(),
                               QStringLiteral("Indirizzo: ") + indirizzo,
                               QStringLiteral("Piano: ") + d.immobile_piano.trimmed(),
                               QStringLiteral("Interno: ") + d.immobile_interno.trimmed(),
                               QStringLiteral("Coordinate GIS: ") + Numero(d.latitudine_effettiva, "####0.000") +
                                   QLatin1Char(' ') + Numero(d.longitudine_effettiva, "####0.000")};
    ctl.SetTestoCella(id, 1, 2, luogo.join(Acapo));
    FormattaCella(ctl, id, 1, 2, {QStringLiteral("Arial"), 0, -1, Nero, 10});

    const SuperficiVolumi sv = CalcolaSuperficiVolumi(s.variante);
    const bool raffrescato = VerificaImpiantoRaffrescamento();
    const QStringList dati = {
        QString(), QString(),
        QStringLiteral("Zona climatica: ") + d.DatiClimatici.zona_climatica.trimmed(),
        QStringLiteral("Anno di costruzione: ") + QString::number(d.anno_costruzione),
        QStringLiteral("Superficie utile riscaldata (m²): ") + Numero(sv.areaRiscaldata, "######0.00"),
        QStringLiteral("Superficie utile raffrescata (m²): ") +
            (raffrescato ? Numero(sv.areaRaffrescata, "######0.00") : QString()),
        QStringLiteral("Volume lordo riscaldato (m³): ") + Numero(sv.volumeRiscaldato, "######0.00"),
        QStringLiteral("Volume lordo raffrescato (m³): ") +
            (raffrescato ? Numero(sv.volumeRaffrescato, "######0.00") : QString())};
    ctl.SetTestoCella(id, 1, 3, dati.join(Acapo));
    FormattaCella(ctl, id, 1, 3, {QStringLiteral("Arial"), 0, -1, Nero, 10});

    TuttiICelle(ctl, id, C::Sfondo, BiancoCella);
    Distanze(ctl, id, ConvertiMillimetriInTwips(2));
    TuttiICelle(ctl, id, C::BordoTutti, 1);
    ctl.SetAttributoCella(id, 0, 1, C::BordoDestro, 0);
    ctl.SetAttributoCella(id, 0, 2, C::BordoSinistro, 0);
    TuttiICelle(ctl, id, C::AllineamentoVerticale, 1);
    const int W = LarghezzaTestoAPE(ctl);
    ctl.SetAttributoCella(id, 0, 1, C::LarghezzaColonna, ConvertiMillimetriInTwips(50));
    ctl.SetAttributoCella(id, 0, 2, C::LarghezzaColonna, W - ConvertiMillimetriInTwips(125));
    ctl.SetAttributoCella(id, 0, 3, C::LarghezzaColonna, ConvertiMillimetriInTwips(75));
}

void TabelleCatasto(ControlloTesto &ctl, StatoCertificato &s)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const int W = LarghezzaTestoAPE(ctl);
    const int mm1 = ConvertiMillimetriInTwips(1), mm40 = ConvertiMillimetriInTwips(40);

    int id = s.NuovaTabella(ctl, 1, 8);
    const QString celle[] = {QStringLiteral("Comune catastale"), d.immobile_comune_catasto.trimmed(),
                             QStringLiteral("Sezione"), d.immobile_codice_catastale.trimmed(),
                             QStringLiteral("Foglio"), d.immobile_foglio.trimmed(),
                             QStringLiteral("Particella"), d.immobile_particella.trimmed()};
    for (int c = 1; c <= 8; ++c)
        ctl.SetTestoCella(id, 1, c, celle[c - 1]);
    TuttiICelle(ctl, id, C::Sfondo, BiancoCella);
    Distanze(ctl, id, mm1);
    TuttiICelle(ctl, id, C::BordoTutti, 1);
    TuttiICelle(ctl, id, C::AllineamentoVerticale, 1);
    ctl.SetAttributoCella(id, 0, 1, C::LarghezzaColonna, mm40);
    ctl.SetAttributoCella(id, 0, 2, C::LarghezzaColonna, W - ConvertiMillimetriInTwips(142));
    for (int c = 3; c <= 8; ++c)
        ctl.SetAttributoCella(id, 0, c, C::LarghezzaColonna, ConvertiMillimetriInTwips(17));
    for (int c : {1, 3, 5, 7})
        ctl.SetAttributoCella(id, 1, c, C::Sfondo, GrigioEtichette);
    ctl.SetSelStart(ctl.InizioCella(id, 1, 8) - 1 + ctl.LunghezzaCella(id, 1, 8) + 1);

    // The first sub-unit always opens the value; a later one only when it holds something.
    QString sub = d.immobile_sub.trimmed();
    for (const QString *altro : {&d.immobile_sub2, &d.immobile_sub3, &d.immobile_sub4})
        if (!altro->trimmed().isEmpty())
            sub += QLatin1Char('/') + altro->trimmed();
    id = s.NuovaTabella(ctl, 1, 2);
    ctl.SetTestoCella(id, 1, 1, QStringLiteral("Subalterni"));
    ctl.SetTestoCella(id, 1, 2, sub);
    TuttiICelle(ctl, id, C::Sfondo, BiancoCella);
    Distanze(ctl, id, mm1);
    TuttiICelle(ctl, id, C::BordoTutti, 5);
    TuttiICelle(ctl, id, C::BordoSopra, 0);
    TuttiICelle(ctl, id, C::AllineamentoVerticale, 1);
    ctl.SetAttributoCella(id, 0, 1, C::LarghezzaColonna, mm40);
    ctl.SetAttributoCella(id, 0, 2, C::LarghezzaColonna, W - mm40);
    ctl.SetAttributoCella(id, 1, 1, C::Sfondo, GrigioEtichette);
    ctl.SetSelStart(ctl.InizioCella(id, 1, 2) - 1 + ctl.LunghezzaCella(id, 1, 2) + 1);
}

void TabelleServizi(ControlloTesto &ctl, StatoCertificato &s)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const int W = LarghezzaTestoAPE(ctl);

    int id = s.NuovaTabella(ctl, 1, 1);
    ScriviCella(ctl, id, 1, 1, QStringLiteral("Servizi energetici presenti"),
                {QStringLiteral("Arial"), 0, -1, s.coloreIntestazioni, 14});
    TuttiICelle(ctl, id, C::Sfondo, BiancoCella);
    Distanze(ctl, id, 0);
    TuttiICelle(ctl, id, C::BordoTutti, 5);
    TuttiICelle(ctl, id, C::BordoSotto, 0);
    TuttiICelle(ctl, id, C::AllineamentoVerticale, 1);
    ctl.SetAttributoCella(id, 0, 1, C::LarghezzaColonna, W);

    struct Servizio {
        int riga, colonna;
        bool presente;
        const char *icona, *nome;
    };
    const Servizio servizi[] = {
        {1, 1, RiscaldamentoPresente(), "termosifone", "Climatizzazione invernale"},
        {1, 4, VentilazioneMeccanicaInstallata(), "ventilatore", "Ventilazione meccanica"},
        {1, 7, IlluminazionePresente(), "illuminazione", "Illuminazione"},
        {2, 1, RaffrescamentoPresente(), "condizionatore", "Climatizzazione estiva"},
        {2, 4, d.acqua_calda == 1, "acs", "Prod. acqua calda sanitaria"},
        {2, 7, d.trasporto.impianto_installato == 1, "ingranaggio", "Trasporto di persone o cose"},
    };
    const int mm6 = ConvertiMillimetriInTwips(6);
    id = s.NuovaTabella(ctl, 2, 9);
    for (const Servizio &k : servizi) {
        CellaImmagine(ctl, id, k.riga, k.colonna, Casella(k.presente), mm6);
        CellaImmagine(ctl, id, k.riga, k.colonna + 1, QString::fromLatin1(k.icona), mm6);
    }
    for (const Servizio &k : servizi)
        CellaSemplice(ctl, id, k.riga, k.colonna + 2, QString::fromUtf8(k.nome));

    TuttiICelle(ctl, id, C::Sfondo, BiancoCella);
    Distanze(ctl, id, 0);
    TuttiICelle(ctl, id, C::BordoTutti, 5);
    ctl.SetAttributoCella(id, 1, 0, C::BordoSopra, 0);
    TuttiICelle(ctl, id, C::BordoSinistro, 0);
    TuttiICelle(ctl, id, C::BordoDestro, 0);
    ctl.SetAttributoCella(id, 1, 0, C::BordoSotto, 0);
    ctl.SetAttributoCella(id, 2, 0, C::BordoSopra, 0);
    ctl.SetAttributoCella(id, 0, 1, C::BordoSinistro, 5);
    ctl.SetAttributoCella(id, 0, 9, C::BordoDestro, 5);
    TuttiICelle(ctl, id, C::AllineamentoVerticale, 1);
    const int nome = int(std::lround((W - 6.0 * mm6) / 3.0));
    for (int c = 1; c <= 9; ++c)
        ctl.SetAttributoCella(id, 0, c, C::LarghezzaColonna, c % 3 == 0 ? nome : mm6);
    Acapo3Punti(ctl);
}

} // namespace

void ScriviSezioneDatiGenerali(ControlloTesto &ctl, StatoCertificato &s)
{
    TabellaUsoOggettoMotivazione(ctl, s);
    TabellaIdentificazione(ctl, s);
    // The cadastral cells and the service names set no format of their own: they take the caret's,
    // which the 3-point break after the first table would leave unreadable.
    ctl.SetNomeFont(QStringLiteral("Arial"));
    ctl.SetDimensioneFont(8);
    ctl.SetGrassetto(false);
    ctl.SetForeColor(Nero);
    TabelleCatasto(ctl, s);
    TabelleServizi(ctl, s);
}
