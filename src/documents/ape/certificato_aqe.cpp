// The energy qualification certificate (AQE): the certificate's page design and four of its section
// writers, with a banner, a building detail, the energy data and a software table of its own.
#include "documents/ape/certificato_aqe.h"
#include "documents/classi/immagini_modelli.h"

#include "documents/ape/certificato_ape.h"
#include "documents/ape/figure_certificato.h"
#include "documents/classi/area_disegno.h"
#include "documents/documento.h"
#include "documents/genera_documento.h"
#include "documents/tabelle.h"
#include "engine/vista_risultati.h"
#include "engine/stato_indici.h"
#include "engine/nomi_risultati.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/progetto.h"
#include "platform/superficie_disegno.h"
#include "platform/valori.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using C = ControlloTesto;
constexpr int Nero = 0;
constexpr int BiancoAQE = ColoreRGB(255, 255, 255);
constexpr int GrigioAQE = ColoreRGB(238, 238, 238);
constexpr int VerdeEtichetta = ColoreRGB(214, 224, 204);
constexpr int VerdeBanda = ColoreRGB(173, 194, 153);
constexpr int Banda = -1;   // the column width of the band

int Mm(float mm) { return ConvertiMillimetriInTwips(mm); }

void Attributo(ControlloTesto &ctl, int id, int riga, int colonna, int attributo, int valore)
{
    ctl.SetAttributoCella(id, riga, colonna, attributo, valore);
}

void Distanze(ControlloTesto &ctl, int id, int sopraSotto, int latiMm)
{
    Attributo(ctl, id, 0, 0, C::DistanzaSopra, sopraSotto);
    Attributo(ctl, id, 0, 0, C::DistanzaSotto, sopraSotto);
    Attributo(ctl, id, 0, 0, C::DistanzaSinistra, latiMm);
    Attributo(ctl, id, 0, 0, C::DistanzaDestra, latiMm);
}

// One table of the building detail: columns by width (mm, or the band), background and alignment,
// cells row by row.
struct TabellaDettaglio {
    std::vector<float> larghezze;
    std::vector<int> sfondi;
    std::vector<int> allineamenti;
    std::vector<std::vector<QString>> righe;
};

int ScriviTabellaDettaglio(ControlloTesto &ctl, StatoCertificato &s, const TabellaDettaglio &t, int banda, bool sopra)
{
    const int righe = int(t.righe.size()), colonne = int(t.larghezze.size());
    const int id = s.NuovaTabella(ctl, righe, colonne);
    for (int r = 1; r <= righe; ++r)
        for (int c = 1; c <= colonne; ++c)
            ScriviCella(ctl, id, r, c, t.righe[std::size_t(r - 1)][std::size_t(c - 1)],
                        {QStringLiteral("Arial"), 1, t.allineamenti[std::size_t(c - 1)], Nero, 8});
    Attributo(ctl, id, 0, 0, C::Sfondo, BiancoAQE);
    for (int c = 1; c <= colonne; ++c)
        Attributo(ctl, id, 0, c, C::Sfondo, t.sfondi[std::size_t(c - 1)]);
    const int mm1 = Mm(1);
    Distanze(ctl, id, mm1, mm1);
    Attributo(ctl, id, 0, 0, C::BordoTutti, 1);
    Attributo(ctl, id, 0, 0, C::AllineamentoVerticale, 1);
    if (sopra)
        Attributo(ctl, id, 0, 0, C::BordoSopra, 0);
    for (int c = 1; c <= colonne; ++c) {
        const float w = t.larghezze[std::size_t(c - 1)];
        Attributo(ctl, id, 0, c, C::LarghezzaColonna, w == Banda ? banda : Mm(w));
    }
    return id;
}

// The band between the two halves: what is left of the printable width beside 176 mm, none when the
// page is narrower.
int LarghezzaBanda(const ControlloTesto &ctl) { return std::max(LarghezzaTestoAPE(ctl) - Mm(176), 0); }

int ColonnaBanda(const TabellaDettaglio &t)
{
    return int(std::find(t.larghezze.begin(), t.larghezze.end(), float(Banda)) - t.larghezze.begin()) + 1;
}

// "######0.0" and its kin, a negative value with its sign, zero a blank.
QString Tre(float v, const char *positivo)
{
    const QString p = QLatin1String(positivo);
    return Formato(v, p + QStringLiteral(";-") + p + QStringLiteral(";\\ "));
}

} // namespace

void DisegnaIntestazioneAQE(SuperficieDisegno &superficie, StatoCertificato &s)
{
    s.coloreIntestazioni = ColoreIntestazioniAPE;
    // Each step goes on past a failing one: what could be painted stays.
    auto passo = [](auto f) {
        try {
            f();
        } catch (const std::exception &) {
        }
    };
    SuperficieDisegno &p = superficie;
    passo([&] { PreparaAreaDisegno(p); });
    passo([&] { DipingiImmagine(p, QStringLiteral("headerAQE"), 0, 0, float(p.Width()), 2000); });
    passo([&] {
        const QImage regione = QImage::fromData(DatiProgetto.DatiClimatici.immagineRegione);
        if (!regione.isNull())
            p.PaintPicture(regione, 0, 0, 1134, 2268);
    });
    p.SetFontBold(false);
    p.SetFontName(QStringLiteral("Arial"));
    const QString codice = DatiProgetto.datiApe.codice_certificato.trimmed();
    // Code and date on the baseline of their captions, whatever their size.
    const auto sullaRiga = [&](float x, bool scadenza, const QString &testo, float punti, int colore) {
        p.SetFontSize(punti);
        const double base = BaseDidascaliaIntestazioneAqe(scadenza) * 2000;
        ScriviTesto(p, x, float(base - p.TextAscent()), testo, punti, colore);
    };
    passo([&] { sullaRiga(4450, false, codice, DimensioneCodiceIntestazione(codice), Nero); });
    p.SetFontBold(true);
    passo([&] { sullaRiga(8750, true, DatiProgetto.datiApe.scadenza_validita, 12, BiancoAQE); });
    p.SetFontBold(false);
    p.SetForeColor(Qt::black);
}

void ScriviSezioneSoftwareUtilizzato(ControlloTesto &ctl, StatoCertificato &s)
{
    const int id = s.NuovaTabella(ctl, 3, 2);
    const FormatoCella etichetta{QStringLiteral("Arial"), 1, -1, Nero, 8};
    FormatoCella valore = etichetta;
    valore.allineamento = 0;
    // The program holds no certificate of conformity of the Comitato Termotecnico Italiano.
    const QString righe[3][2] = {
        {QStringLiteral("Denominazione"), QStringLiteral("Rododiz Ovuvidedivez 10")},
        {QStringLiteral("Produttore"), Impostazioni.ProduttoreSoftware},
        {QStringLiteral("Dichiarazione di rispondenza e garanzia di scostamento massimo dei risultati conseguiti"),
         QStringLiteral("Il software utilizzato non dispone della certificazione di rispondenza del Comitato Termotecnico "
                        "Italiano (CTI).")},
    };
    for (int r = 1; r <= 3; ++r) {
        ScriviCella(ctl, id, r, 1, righe[r - 1][0], etichetta);
        ScriviCella(ctl, id, r, 2, righe[r - 1][1], valore);
    }
    Attributo(ctl, id, 0, 0, C::Sfondo, BiancoAQE);
    const int d = Mm(2);
    Distanze(ctl, id, d, d);
    Attributo(ctl, id, 0, 0, C::BordoTutti, 1);
    Attributo(ctl, id, 0, 0, C::AllineamentoVerticale, 1);
    Attributo(ctl, id, 0, 1, C::LarghezzaColonna, Mm(85));
    Attributo(ctl, id, 0, 2, C::LarghezzaColonna, LarghezzaTestoAPE(ctl) - Mm(85));
    ctl.InserisciTesto(QStringLiteral("\r\n"));
}

void ScriviSezioneDatiEnergeticiGenerali(ControlloTesto &ctl, StatoCertificato &s)
{
    const VistaRisultati ris;
    const TipoDatiProgetto &d = DatiProgetto;
    int k = 0;
    if (d.datiApe.oggetto_attestato == 1 && d.datiApe.zona_termica_attestato + 1 >= 1 &&
        d.datiApe.zona_termica_attestato + 1 <= MaxZoneTermiche)
        k = d.datiApe.zona_termica_attestato + 1;
    // An index keeps its sign; zero reads as a dash.
    auto indice = [](float v) { return Formato(v, QStringLiteral("###0.0;-###0.0;\\-")); };
    const QString unita = QStringLiteral("kWh/m² anno");
    const QString righe[3][4] = {
        {QStringLiteral("Energia primaria da fonti non rinnovabili"), QStringLiteral("EPgl,nren"),
         indice(ris.Vettori().EPI_nren[std::size_t(k)].Totale), unita},
        {QStringLiteral("Energia primaria da fonti rinnovabili"), QStringLiteral("EPgl,ren"),
         indice(ris.Vettori().EPI_ren[std::size_t(k)].Totale), unita},
        {QStringLiteral("Energia primaria totale"), QStringLiteral("EPgl,tot"), indice(ris.Vettori().EPI_tot[std::size_t(k)].Totale), unita},
    };
    const int id = s.NuovaTabella(ctl, 3, 4);
    const FormatoCella centrata{QStringLiteral("Arial"), 1, 2, Nero, 8};
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            ScriviCella(ctl, id, r, c, righe[r - 1][c - 1], centrata);
    Attributo(ctl, id, 0, 0, C::Sfondo, BiancoAQE);
    Attributo(ctl, id, 0, 2, C::Sfondo, GrigioAQE);
    Distanze(ctl, id, 0, Mm(1));
    Attributo(ctl, id, 0, 0, C::BordoTutti, 1);
    Attributo(ctl, id, 0, 0, C::AllineamentoVerticale, 1);
    Attributo(ctl, id, 0, 1, C::LarghezzaColonna, Mm(75));
    Attributo(ctl, id, 0, 2, C::LarghezzaColonna, Mm(30));
    Attributo(ctl, id, 0, 3, C::LarghezzaColonna, LarghezzaTestoAPE(ctl) - Mm(135));
    Attributo(ctl, id, 0, 4, C::LarghezzaColonna, Mm(30));

    ctl.SetDimensioneFont(3);
    ctl.InserisciTesto(QStringLiteral("\r\n"));

    const double E = ris.Vettori().energia_elettrica_exported[0].Totale;
    const int id2 = s.NuovaTabella(ctl, 1, 3);
    const FormatoCella sinistra{QStringLiteral("Arial"), 1, 0, Nero, 8};
    ScriviCella(ctl, id2, 1, 1, QStringLiteral("Energia esportata"), sinistra);
    // Nothing exported: the form's blanks, for the certifier to fill by hand if need be.
    ScriviCella(ctl, id2, 1, 2,
                E > 0 ? Formato(E / 3.6, QStringLiteral("#########0.0")) + QStringLiteral(" kWh/anno")
                      : QString(11, QLatin1Char('_')) + QStringLiteral(" kWh/anno"),
                sinistra);
    ScriviCella(ctl, id2, 1, 3,
                QStringLiteral("Vettore energetico: ") +
                    (E > 0 ? QStringLiteral("Elettricità") : QString(17, QLatin1Char('_'))),
                sinistra);
    Attributo(ctl, id2, 0, 0, C::Sfondo, BiancoAQE);
    Distanze(ctl, id2, 0, Mm(1));
    Attributo(ctl, id2, 0, 0, C::BordoTutti, 1);
    Attributo(ctl, id2, 0, 0, C::AllineamentoVerticale, 1);
    const int terzo = int(std::lround(LarghezzaTestoAPE(ctl) / 3.0));
    for (int c = 1; c <= 3; ++c)
        Attributo(ctl, id2, 0, c, C::LarghezzaColonna, terzo);
    ctl.InserisciTesto(QStringLiteral("\r\n"));
}

void ScriviSezioneDettaglioFabbricatoAQE(ControlloTesto &ctl, StatoCertificato &s)
{
    const VistaRisultati ris;
    const TipoDatiProgetto &d = DatiProgetto;
    const DatiApe &a = d.datiApe;
    const int banda = LarghezzaBanda(ctl);
    const QString m2 = QStringLiteral("m²");
    // The useful areas with one decimal, as the certificate's model has them.
    const QString area = Tre(d.area_pavi, "######0.0");
    // Only the cooled zones' floor, or the whole floor when the heat pump cools.
    const QString raffrescata = Tre(CalcolaSuperficiVolumi(0).areaRaffrescata, "######0.0");
    const QString yie = ris.Fabbisogno().YieCalcolata != 0 ? Tre(ris.Prestazione().Yie, "######0.000") : QStringLiteral("Non calcolabile");

    const TabellaDettaglio t1{{100, Banda, 76}, {GrigioAQE, VerdeBanda, GrigioAQE}, {2, 2, 2},
                              {{QStringLiteral("CARATTERISTICHE COSTRUTTIVE"), QString(), QStringLiteral("SUPERFICI E RAPPORTO DI FORMA")}}};
    const TabellaDettaglio t2{
        {40, 60, Banda, 45, 18, 13},
        {VerdeEtichetta, BiancoAQE, VerdeBanda, VerdeEtichetta, BiancoAQE, VerdeEtichetta},
        {0, 0, 0, 0, 2, 2},
        {{QStringLiteral("COPERTURA"), a.tipologia_copertura_2015.trimmed(), QString(), QStringLiteral("Superficie utile riscaldata"), area, m2},
         {QString(), QString(), QString(), QStringLiteral("Superficie utile raffrescata"), raffrescata, m2},
         {QStringLiteral("STRUTTURA"), a.tipologia_struttura_2015.trimmed(), QString(), QStringLiteral("Superficie utile totale"), area, m2},
         {QString(), QString(), QString(), QStringLiteral("V - Volume riscaldato"), Formato(d.volume, u"######0.00"), QStringLiteral("m³")}}};
    const TabellaDettaglio t3{{100, Banda, 45, 18, 13},
                              {VerdeEtichetta, VerdeBanda, VerdeEtichetta, BiancoAQE, VerdeEtichetta},
                              {0, 0, 0, 2, 2},
                              {{QStringLiteral("INFISSI E FINESTRE"), QString(), QStringLiteral("S – Superficie disperdente"),
                                Formato(d.superficie, u"#################0.00"), m2}}};
    const TabellaDettaglio t4{
        {40, 33, 7, 20, Banda, 45, 18, 13},
        {VerdeEtichetta, BiancoAQE, VerdeEtichetta, BiancoAQE, VerdeBanda, VerdeEtichetta, BiancoAQE, VerdeEtichetta},
        {0, 0, 2, 2, 0, 0, 2, 2},
        {{QStringLiteral("telaio"), a.tipologia_telaio_2015.trimmed(), m2, Tre(a.area_telaio2015, "######0.0"), QString(),
          QStringLiteral("Rapporto S/V"), Formato(ris.Verifiche().ssuv, u"#############0.00"), QStringLiteral("1/m")},
         {QStringLiteral("vetro"), a.tipologia_vetro_2015.trimmed(), m2, Tre(a.area_vetro2015, "######0.0"), QString(),
          QStringLiteral("EPH,nd"), Tre(ris.Verifiche().EP_H_nd, "######0.00"), QStringLiteral("kWh/m² anno")},
         {QStringLiteral("ombreggiatura"), a.tipologia_ombreggiatura_2015.trimmed(), m2, Tre(a.area_ombreggiatura2015, "######0.0"),
          QString(), QStringLiteral("Asol,est/Asup utile"), Tre(ris.Verifiche().prestazione_estiva, "######0.000"), QStringLiteral("-")}}};
    const TabellaDettaglio t5{{100, Banda, 45, 18, 13},
                              {VerdeEtichetta, VerdeBanda, VerdeEtichetta, BiancoAQE, VerdeEtichetta},
                              {0, 0, 0, 2, 2},
                              {{QString(), QString(), QStringLiteral("YIE"), yie, QStringLiteral("W/m² K")}}};

    // Table 1: the headings; the band goes on below.
    int id = ScriviTabellaDettaglio(ctl, s, t1, banda, false);
    Attributo(ctl, id, 1, 2, C::BordoSotto, 0);
    // Table 2: "COPERTURA" and "STRUTTURA" each read as one block two rows high.
    id = ScriviTabellaDettaglio(ctl, s, t2, banda, true);
    for (int c : {1, 2}) {
        for (int r : {1, 3})
            Attributo(ctl, id, r, c, C::BordoSotto, 0);
        for (int r : {2, 4})
            Attributo(ctl, id, r, c, C::BordoSopra, 0);
    }
    for (int r = 1; r <= 4; ++r)
        Attributo(ctl, id, r, ColonnaBanda(t2), C::BordoSotto, 0);
    id = ScriviTabellaDettaglio(ctl, s, t3, banda, true);
    Attributo(ctl, id, 1, ColonnaBanda(t3), C::BordoSotto, 0);
    id = ScriviTabellaDettaglio(ctl, s, t4, banda, true);
    for (int r = 1; r <= 3; ++r)
        Attributo(ctl, id, r, ColonnaBanda(t4), C::BordoSotto, 0);
    // Table 5 closes the band with its bottom border.
    ScriviTabellaDettaglio(ctl, s, t5, banda, true);
    ctl.SetDimensioneFont(3);
    ctl.InserisciTesto(QStringLiteral("\r\n"));
}

void ScriviCertificatoAQE(ControlloTesto &ctl, SuperficieDisegno &superficie, StatoCertificato &s)
{
    s.noHeader = false;
    ApriCertificato(ctl, superficie, s, 3250, [&] { DisegnaIntestazioneAQE(superficie, s); });

    ScriviTitoloSezione(ctl, s, QStringLiteral("DATI GENERALI"));
    ScriviSezioneDatiGenerali(ctl, s);
    ScriviTitoloSezione(ctl, s, QStringLiteral("DATI DI DETTAGLIO DEL FABBRICATO"));
    ScriviSezioneDettaglioFabbricatoAQE(ctl, s);
    ScriviTitoloSezione(ctl, s, QStringLiteral("DATI ENERGETICI GENERALI"));
    ScriviSezioneDatiEnergeticiGenerali(ctl, s);
    ctl.InserisciTesto(QStringLiteral("\f"));
    ScriviTitoloSezione(ctl, s, QStringLiteral("DATI DI DETTAGLIO DEGLI IMPIANTI"));
    ScriviSezioneDettaglioImpianti(ctl, s);
    ScriviTitoloSezione(ctl, s, QStringLiteral("SOFTWARE UTILIZZATO"));
    ScriviSezioneSoftwareUtilizzato(ctl, s);
    // The blanks widen the title's shaded cell.
    ScriviTitoloSezione(ctl, s, QStringLiteral("NOTE   "));
    ScriviRiquadroNote(ctl, s);
    ctl.InserisciTesto(QStringLiteral("\f"));
    ScriviTitoloSezione(ctl, s, QStringLiteral("SOGGETTO COMPILATORE"));
    ScriviSezioneSoggettoCertificatore(ctl, s, true);
    // The program holds no certificate of conformity: the breaks stay, no plaque follows.
    ctl.InserisciTesto(QStringLiteral("\r\n\r\n"));
    ctl.SetAllineamento(2);
    ctl.SetSelStart(0);
}

void GeneraAQE(ContestoGeneratore &contesto)
{
    SuperficieDisegno *superficie = contesto.Picture[0];
    if (!superficie)
        throw ErroreControllo(0, QStringLiteral("Superficie di disegno non disponibile"));
    // Always the ordinary certificate, whatever variant the APE documents use.
    StatoCertificato s;
    s.variante = 0;
    ScriviCertificatoAQE(contesto.ctl, *superficie, s);
}
