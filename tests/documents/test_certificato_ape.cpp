// The energy performance certificate: its shared writers read back through a control without the
// window, and the whole certificate of the calculated house built by the dispatcher, saved as rtf and
// read again by LibreOffice.
#include "ambiente_documenti_prova.h"
#include "processo_prova.h"
#include "calcolo_prova.h"
#include "costruttore_progetto.h"
#include "progetti_prova.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "documents/ape/certificato_ape.h"
#include "documents/ape/figure_certificato.h"
#include "documents/classi/area_disegno.h"
#include "documents/classi/disegni_classi.h"
#include "documents/classi/immagini_modelli.h"
#include "documents/genera_documento.h"
#include "documents/tabelle.h"
#include "model/nuovo_progetto.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/progetto.h"
#include "platform/valori.h"
#include "platform/controllo_testo.h"
#include "platform/impaginazione.h"
#include "platform/superficie_disegno.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using C = ControlloTesto;
constexpr int Verde = ColoreRGB(51, 102, 0);
constexpr int Grigio = ColoreRGB(128, 128, 128);
constexpr int Bianco_ = ColoreRGB(255, 255, 255);

class FinestraProva final : public FinestraGenerazione {
public:
    ControlloTesto ctl;
    std::array<SuperficieDisegno, 4> superfici;
    ControlloTesto &Controllo() override { return ctl; }
    std::array<SuperficieDisegno *, 4> Superfici() override
    {
        return {&superfici[0], &superfici[1], &superfici[2], &superfici[3]};
    }
    void ImpostaTitolo(const QString &) override {}
    bool ConfermaGenerazioneLunga() override { return true; }
};

struct Immagine {
    double wTwips, hTwips;
    QImage immagine;
};

std::vector<Immagine> ImmaginiDi(const QTextDocument *doc)
{
    std::vector<Immagine> r;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
                const QImage img = doc->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
                r.push_back({f.width() * 15, f.height() * 15, img});
            }
    return r;
}

// Every table's text, in reading order, cells joined by "|".
QString TestoTabella(const ControlloTesto &ctl, int id)
{
    QStringList celle;
    for (int r = 1; r <= ctl.NumeroRigheTabella(id); ++r)
        for (int c = 1; c <= ctl.NumeroColonneTabella(id); ++c)
            celle << ctl.TestoCella(id, r, c);
    return celle.join(QLatin1Char('|'));
}


class Scrittori : public ::testing::Test {
protected:
    void SetUp() override
    {
        NuovoProgetto();
        ctl.SetPageMarginL(850);
        ctl.SetPageMarginR(850);
    }
    int W() const { return ctl.LarghezzaStampabile(); }

    AmbienteDocumentiProva documenti;
    ControlloTesto ctl;
    StatoCertificato s;
};

// Every certificate code lands in the white box after "CODICE IDENTIFICATIVO:" of the header picture,
// black on white, and fits it: the box is read from the picture itself.
TEST_F(Scrittori, CodiceDelCertificatoNelRiquadroDellIntestazione)
{
    const QImage testata = ImmagineModello(QStringLiteral("headerAPE"));
    ASSERT_FALSE(testata.isNull());
    const double L = 10375, H = 2000;
    auto bianco = [&](double x, double y) {
        return testata.pixelColor(int(x * testata.width() / L), int(y * testata.height() / H)) == QColor(Qt::white);
    };
    for (const char *codice : {"0370060001", "037006000123", "0370060001234567/2024", "123456789012345678901234567890"}) {
        SCOPED_TRACE(codice);
        DatiProgetto.datiApe.codice_certificato = QStringLiteral(" ") + QString::fromLatin1(codice);
        SuperficieDisegno p;
        p.SetDimensioni(int(L), int(H));
        RegistroDisegno registro;
        ScriviIntestazioneAPE(p, s);
        const VoceDisegno *v = registro.Testo(QString::fromLatin1(codice));
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->colore, QColor(Qt::black));
        // Top-left, middle and the end of the text at 0.56 em a character, on its middle line.
        const double n = double(std::strlen(codice)), alto = v->punti * 20;
        const double fine = v->punto.x() + n * 0.56 * alto, mezzo = v->punto.y() + alto / 2;
        EXPECT_TRUE(bianco(v->punto.x() + 20, mezzo));
        EXPECT_TRUE(bianco(fine, mezzo)) << fine;
        EXPECT_TRUE(bianco((v->punto.x() + fine) / 2, v->punto.y() + 20));
    }
}

TEST_F(Scrittori, BarraDelTitoloPerVariante)
{
    struct Caso {
        int variante;
        const char *titolo;
        int sfondo;
        const char *secondo;
    } casi[] = {
        {0, "DATI GENERALI", Verde, ""},
        {1, "DATI GENERALI", Verde, "Utilizzabile solo ai fini delle detrazioni fiscali"},
        {3, "DATI GENERALI", Verde, "Utilizzabile solo ai fini delle detrazioni fiscali"},
        {0, "RACCOMANDAZIONI", Verde, ""},
        {2, "RACCOMANDAZIONI", Grigio, ""},
        {1, "INFORMAZIONI SUL MIGLIORAMENTO DELLA PRESTAZIONE ENERGETICA", Grigio, ""},
        {1, "Raccomandazioni", Verde, ""},
        {1, "RACCOMANDAZIONI ", Verde, ""},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(std::string(k.titolo) + " " + std::to_string(k.variante));
        ctl.Cancella();
        s = StatoCertificato{};
        s.variante = k.variante;
        ScriviTitoloSezione(ctl, s, QString::fromUtf8(k.titolo));
        EXPECT_EQ(s.contatoreTabelle, 13);
        EXPECT_EQ(s.coloreIntestazioni, Verde) << "the heading colour is put back";
        ASSERT_TRUE(ctl.EsisteTabella(12));
        EXPECT_EQ(ctl.AttributoCella(12, 1, 1, C::Sfondo), k.sfondo);
        EXPECT_EQ(ctl.AttributoCella(12, 1, 1, C::DistanzaSopra), 0);
        EXPECT_EQ(TestoTabella(ctl, 13), QString::fromUtf8(k.titolo) + QLatin1Char('|') + QString::fromUtf8(k.secondo));
        EXPECT_EQ(ctl.AttributoCella(13, 1, 1, C::Sfondo), k.sfondo);
        EXPECT_EQ(ctl.AttributoCella(13, 1, 2, C::Sfondo), Bianco_);
        EXPECT_EQ(ctl.AttributoCella(13, 1, 1, C::DistanzaSopra), 57);
        const int primo = int(QString::fromUtf8(k.titolo).size()) * 150;
        EXPECT_EQ(ctl.AttributoCella(13, 1, 1, C::LarghezzaColonna), primo);
        EXPECT_EQ(ctl.AttributoCella(13, 1, 2, C::LarghezzaColonna), 10206 - primo);
        EXPECT_EQ(ctl.TabellaAlCursore(), 0) << "the caret is after the bar";
    }
    // A title too long for its bar still leaves the second column 10 mm.
    ctl.Cancella();
    s = StatoCertificato{};
    ScriviTitoloSezione(ctl, s, QString(80, QLatin1Char('X')));
    EXPECT_EQ(ctl.AttributoCella(13, 1, 2, C::LarghezzaColonna), 567);
}

TEST_F(Scrittori, RiquadroNoteERigaRiquadrata)
{
    struct Caso {
        int variante;
        const char *note;
        QString atteso;
    } casi[] = {
        {0, "  Nota del certificatore.  ", QStringLiteral("Nota del certificatore.")},
        {0, "   \t ", QString(7, QLatin1Char('\n'))},   // seven line breaks
        {0, "", QString(7, QLatin1Char('\n'))},
        {2, "Nota", QStringLiteral("NON RICHIESTE NELL'APE CONVENZIONALE")},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.note);
        ctl.Cancella();
        s = StatoCertificato{};
        s.variante = k.variante;
        DatiProgetto.datiApe.Note = QString::fromUtf8(k.note);
        ScriviRiquadroNote(ctl, s);
        EXPECT_EQ(s.contatoreTabelle, 12);
        EXPECT_EQ(ctl.TestoCella(12, 1, 1).trimmed(), k.atteso.trimmed());
        EXPECT_EQ(ctl.TestoCella(12, 1, 1).count(QLatin1Char('\n')), k.atteso.count(QLatin1Char('\n')));
        EXPECT_EQ(ctl.AttributoCella(12, 1, 1, C::BordoTutti), 1);
        EXPECT_EQ(ctl.AttributoCella(12, 1, 1, C::DistanzaSinistra), 113);
        EXPECT_EQ(ctl.AttributoCella(12, 1, 1, C::LarghezzaColonna), W());
    }
    // A building in the province of Bolzano: the notes say the province's rules apply and the figures are
    // the national ones, after the certifier's own note; not on a conventional certificate.
    const QString provincia = DatiProgetto.DatiClimatici.provincia;
    DatiProgetto.DatiClimatici.provincia = QStringLiteral("BZ");
    for (const int variante : {0, 2}) {
        ctl.Cancella();
        s = StatoCertificato{};
        s.variante = variante;
        DatiProgetto.datiApe.Note = QStringLiteral("Nota del certificatore.");
        ScriviRiquadroNote(ctl, s);
        const QString nota = ctl.TestoCella(12, 1, 1);
        EXPECT_EQ(nota.contains(QStringLiteral("Provincia autonoma di Bolzano, dove si applicano le norme provinciali "
                                               "(DPP 20 aprile 2020, n. 16)")),
                  variante == 0) << variante;
        EXPECT_EQ(nota.startsWith(QStringLiteral("Nota del certificatore.")), variante == 0) << variante;
    }
    DatiProgetto.DatiClimatici.provincia = provincia;
    ctl.Cancella();
    s = StatoCertificato{};
    ScriviRigaRiquadrata(ctl, s, QStringLiteral("Dichiarazione"));
    EXPECT_EQ(ctl.TestoCella(12, 1, 1), QStringLiteral("Dichiarazione"));
    EXPECT_EQ(ctl.AttributoCella(12, 1, 1, C::BordoTutti), 5);
    ctl.SelezionaTestoCella(12, 1, 1);
    EXPECT_TRUE(ctl.Grassetto());
    EXPECT_EQ(ctl.DimensioneFont(), 8);
}

TEST_F(Scrittori, PiePaginaDueTabelleELaNotaConvenzionale)
{
    for (int variante : {0, 1}) {
        SCOPED_TRACE(variante);
        ctl.Cancella();
        s = StatoCertificato{};
        s.variante = variante;
        ctl.ImpostaPartiIntestazione(C::ParteIntestazione | C::PartePiePagina);
        ctl.ImpostaDestinazioneModifica(C::PiePagina);
        ScriviPiePaginaAPE(ctl, s);
        EXPECT_EQ(s.contatoreTabelle, 13);
        EXPECT_EQ(ctl.AttributoCella(12, 1, 1, C::Sfondo), Verde);
        EXPECT_TRUE(ctl.TestoCella(13, 1, 2).startsWith(QStringLiteral("Pag. ")));
        EXPECT_EQ(ctl.FieldType(ctl.FieldCurrent()), C::CampoNumeroPagina);
        EXPECT_EQ(ctl.AttributoCella(13, 1, 2, C::Sfondo), Verde);
        EXPECT_EQ(ctl.AttributoCella(13, 1, 1, C::LarghezzaColonna), W() - 1000);
        EXPECT_EQ(ctl.AttributoCella(13, 1, 2, C::LarghezzaColonna), 1000);
        EXPECT_EQ(ctl.TestoCella(13, 1, 1),
                  variante ? QStringLiteral("APE Convenzionale - punto 12.2, allegato A del D.I. 6 agosto 2020") : QString());
        ctl.ImpostaDestinazioneModifica(C::Corpo);
    }
}

TEST_F(Scrittori, TipoDiCertificatoreCaselleSpuntate)
{
    struct Caso {
        int ente, tecnico, organismo;
        std::array<bool, 3> spunte;
    } casi[] = {
        {2, 2, 2, {true, false, false}},   // any value ticks the public body, only 1 the others
        {0, 1, 1, {false, true, true}},
        {0, 0, 0, {false, false, false}},
    };
    const QImage ok = ImmagineModello(QStringLiteral("riquadroOK"));
    for (const Caso &k : casi) {
        ctl.Cancella();
        s = StatoCertificato{};
        DatiProgetto.datiApe.Ente_pubblico = k.ente;
        DatiProgetto.datiApe.Tecnico_abilitato = k.tecnico;
        DatiProgetto.datiApe.Organismo_Societa = k.organismo;
        ScriviTabellaTipoCertificatore(ctl, s);
        const std::vector<Immagine> caselle = ImmaginiDi(ctl.Documento(C::Corpo));
        ASSERT_EQ(caselle.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(caselle[i].wTwips, 300, 1) << "a tick box at its own size";
            EXPECT_NEAR(caselle[i].hTwips, 300, 1);
            EXPECT_EQ(caselle[i].immagine == ok, k.spunte[i]) << i;
        }
        EXPECT_EQ(ctl.TestoCella(12, 1, 4), QStringLiteral("Tecnico abilitato"));
        EXPECT_EQ(ctl.AttributoCella(12, 1, 1, C::LarghezzaColonna), 567);
        EXPECT_EQ(ctl.AttributoCella(12, 1, 2, C::LarghezzaColonna), 2835);
        EXPECT_EQ(ctl.AttributoCella(12, 1, 2, C::BordoSinistro), 0);
        EXPECT_EQ(ctl.AttributoCella(12, 1, 3, C::BordoSinistro), 1);
        EXPECT_EQ(ctl.AttributoCella(12, 1, 6, C::BordoDestro), 1);
    }
}

TEST_F(Scrittori, SoggettoCertificatoreNeiDueLayout)
{
    auto &a = DatiProgetto.datiApe;
    a.Certificazione = QStringLiteral("  Mario Rossi  ");
    a.Certificazione_Email = QString();
    a.Dichiarazione_indipendenza = QStringLiteral(" Indipendente\ndal committente ");
    for (int variante : {0, 1}) {
        ctl.Cancella();
        s = StatoCertificato{};
        s.variante = variante;
        ScriviSezioneSoggettoCertificatore(ctl, s, false);
        EXPECT_EQ(ctl.NumeroRigheTabella(12), 8);
        EXPECT_EQ(ctl.TestoCella(12, 1, 2), QStringLiteral("Mario Rossi"));
        EXPECT_EQ(ctl.TestoCella(12, 3, 2), QString());
        EXPECT_EQ(ctl.TestoCella(12, 7, 1), QStringLiteral("Dichiarazione di indipendenza"));
        EXPECT_EQ(ctl.TestoCella(12, 7, 2), variante ? QStringLiteral("NON RICHIESTA NELL'APE CONVENZIONALE")
                                                     : QStringLiteral("Indipendente\ndal committente"));
        EXPECT_EQ(ctl.AttributoCella(12, 1, 1, C::LarghezzaColonna), 3118);
        EXPECT_EQ(ctl.AttributoCella(12, 1, 2, C::LarghezzaColonna), W() - 3118);
    }
    // The qualification certificate: a blank row seven lines high, whatever the variant.
    ctl.Cancella();
    s = StatoCertificato{};
    s.variante = 2;
    ScriviSezioneSoggettoCertificatore(ctl, s, true);
    EXPECT_EQ(ctl.TestoCella(12, 7, 1), QString(6, QLatin1Char('\n')));
    EXPECT_EQ(ctl.TestoCella(12, 7, 2), QString());
}

TEST_F(Scrittori, SopralluogoSenzaDataLasciaLoSpazioEUnSoloAvviso)
{
    auto &a = DatiProgetto.datiApe;
    a.DataSopralluogo[1] = QDateTime(QDate(2026, 3, 4), QTime(0, 0));
    a.DataSopralluogo[2] = QDateTime();
    a.scadenza_validita = QStringLiteral("04/03/2036");
    DatiProgetto.immobile_indirizzo = QStringLiteral("Via Sparano");
    EXPECT_EQ(RispostaSopralluogo(), QStringLiteral("Si, in data 04/03/2026"));
    EXPECT_TRUE(MancanzeCertificato().isEmpty());
    // Only the client's address typed, on the general page: the certificate has none of the
    // building's and says which box it prints.
    DatiProgetto.immobile_indirizzo = QStringLiteral("  ");
    DatiProgetto.committente_indirizzo = QStringLiteral("Via Sparano 10, Bari");
    EXPECT_TRUE(MancanzeCertificato().contains(
        QStringLiteral("- l'indirizzo dell'immobile (Edificio > Dati generali): quello indicato in \"Dati generali\" è "
                       "l'indirizzo del committente")))
        << MancanzeCertificato().toStdString();
    DatiProgetto.immobile_indirizzo = QStringLiteral("Via Sparano");

    for (const QDateTime &mai : {QDateTime(), QDateTime(QDate(1899, 12, 30), QTime(0, 0))}) {
        a.DataSopralluogo[1] = mai;
        EXPECT_EQ(RispostaSopralluogo(), QStringLiteral("Si, in data __/__/____"));
    }
    a.scadenza_validita = QStringLiteral("   ");
    const QString m = MancanzeCertificato();
    EXPECT_TRUE(m.contains(QStringLiteral("sopralluogo")));
    EXPECT_TRUE(m.contains(QStringLiteral("scadenza")));
}

TEST_F(Scrittori, ImmagineRiempieIlSuoRiquadroQualunqueSiaLaScalaDelleRelazioni)
{
    for (double fattore : {0.5, 1.0, 1.5}) {
        documenti.fattore = fattore;
        ctl.Cancella();
        const QImage img = ImmagineModello(QStringLiteral("tabellaFaccine"));
        InserisciImmagineRiquadro(ctl, img, ConvertiMillimetriInTwips(126), ConvertiMillimetriInTwips(10));
        const std::vector<Immagine> r = ImmaginiDi(ctl.Documento(C::Corpo));
        ASSERT_EQ(r.size(), 1u);
        // 126 x 10 mm, within a pixel's rounding of the percentage.
        EXPECT_NEAR(r[0].wTwips, 7143, 4);
        EXPECT_NEAR(r[0].hTwips, 567, 4);
    }
}

// The whole certificate of the calculated house, as the user gets it from the report window.
class Certificato : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        RegistraGeneratore(QStringLiteral("GeneraAPE"), GeneraAPE);
        CostruttoreProgetto::Casa();
        DatiProgetto.immobile_indirizzo = QStringLiteral("Via Sparano da Bari");
        DatiProgetto.immobile_civico = QStringLiteral("10");
        auto &a = DatiProgetto.datiApe;
        a.codice_certificato = QStringLiteral(" 0370060001 ");
        a.scadenza_validita = QStringLiteral("17/12/2036");
        a.Certificazione = QStringLiteral("Ing. Giulia Bianchi");
        a.Note = QStringLiteral("Edificio ispezionato in ogni sua parte.");
        a.DataSopralluogo[1] = QDateTime(QDate(2026, 11, 30), QTime(0, 0));
        a.Tecnico_abilitato = 1;
        VarianteAPE = 0;
    }
    void TearDown() override { VarianteAPE = 0; }

    void Genera(const QString &tipo)
    {
        messaggi.box.clear();
        ASSERT_TRUE(GeneraDocumento(finestra, tipo)) << messaggi.testiBox().join("\n").toStdString();
    }
    // Table ids of the body and the footer.
    std::vector<int> Id(C::Parte parte) const
    {
        std::vector<int> r;
        for (const auto &[id, t] : finestra.ctl.TabelleDi(finestra.ctl.Documento(parte)))
            r.push_back(id);
        return r;
    }

    LocaleProva locale{GetParam()};
    AmbienteDocumentiProva documenti;
    CalcoloProva calcolo;
    RegistroMessaggi messaggi;
    FinestraProva finestra;
};

TEST_P(Certificato, IdInOrdineIntestazioneELegenda)
{
    // The calculation settles the project's computed fields; the certificate itself changes nothing.
    Genera(QStringLiteral("Attestato di Prestazione Energetica APE"));
    const TipoDatiProgetto prima = DatiProgetto;
    ContestoGeneratore contesto{finestra.ctl, finestra.Superfici()};
    GeneraAPE(contesto);
    EXPECT_TRUE(DatiProgetto == prima) << "the project is untouched";
    ControlloTesto &ctl = finestra.ctl;
    EXPECT_EQ(ctl.SelStart(), 0) << "the certificate opens at its start";
    EXPECT_EQ(ctl.PageMarginL(), 850);
    EXPECT_EQ(ctl.PageMarginB(), 850);
    EXPECT_EQ(ctl.PartiIntestazione(), C::ParteIntestazione | C::PartePiePagina);
    EXPECT_EQ(Id(C::PiePagina), (std::vector<int>{12, 13})) << "the footer is written first";
    const std::vector<int> corpo = Id(C::Corpo);
    ASSERT_FALSE(corpo.empty());
    for (size_t i = 0; i < corpo.size(); ++i)
        EXPECT_EQ(corpo[i], 14 + int(i)) << "one id a table, in the order of writing";

    // The page header: the 183 x 40 mm drawing shown 183 x 20 mm.
    const std::vector<Immagine> testata = ImmaginiDi(ctl.Documento(C::Intestazione));
    ASSERT_EQ(testata.size(), 1u);
    EXPECT_NEAR(testata[0].wTwips, 10375, 4);
    EXPECT_NEAR(testata[0].hTwips, 1134, 4);

    // The three class pictures in their cells, the 90 mm one whatever its column's width.
    // After the footer: a title bar, the six tables of the general data, a title bar, then this table.
    const int globale = corpo[10];
    ASSERT_EQ(ctl.NumeroColonneTabella(globale), 3);
    EXPECT_TRUE(ctl.TestoCella(globale, 1, 1).startsWith(QStringLiteral("Prestazione energetica del fabbricato\n")));
    EXPECT_TRUE(ctl.TestoCella(globale, 1, 3).startsWith(QStringLiteral("Riferimenti\n")));
    EXPECT_EQ(ctl.AttributoCella(globale, 1, 1, C::LarghezzaColonna), 3402);
    EXPECT_EQ(ctl.AttributoCella(globale, 1, 2, C::LarghezzaColonna), 10206 - 5102);
    EXPECT_EQ(ctl.AttributoCella(globale, 1, 3, C::LarghezzaColonna), 1701);
    EXPECT_EQ(ctl.AttributoCella(globale, 1, 2, C::BordoTutti), 5);
    {
        // The pictures wider than the tick boxes and icons of the general data.
        std::vector<Immagine> classi;
        for (const Immagine &i : ImmaginiDi(ctl.Documento(C::Corpo)))
            if (i.wTwips > 1000)
                classi.push_back(i);
        ASSERT_GE(classi.size(), 3u);
        // 60 x 67, 90 x 72 and 27 x 70 mm, each brought to its column less the two 2 mm (113 twips)
        // distances, its aspect kept.
        const double mm[3][2] = {{3402, 3798}, {5102, 4082}, {1531, 3969}};
        const double spazio[3] = {3402 - 226, 10206 - 5102 - 226, 1701 - 226};
        for (int i = 0; i < 3; ++i) {
            const double f = std::min(1.0, spazio[i] / mm[i][0]);
            EXPECT_NEAR(classi[size_t(i)].wTwips, mm[i][0] * f, 4) << i;
            EXPECT_NEAR(classi[size_t(i)].hTwips, mm[i][1] * f, 4) << i;
        }
        ctl.SelezionaTestoCella(globale, 1, 3);
        ctl.SetSelLength(int(QStringLiteral("Riferimenti").size()));
        EXPECT_EQ(ctl.DimensioneFont(), 12);
        EXPECT_EQ(ctl.ForeColor(), Verde);
    }

    // Tick boxes and the two legend pictures in their boxes.
    const std::vector<Immagine> figure = ImmaginiDi(ctl.Documento(C::Corpo));
    ASSERT_GE(figure.size(), 5u);
    EXPECT_NEAR(figure[figure.size() - 2].wTwips, 7143, 4);
    EXPECT_NEAR(figure[figure.size() - 2].hTwips, 567, 4);
    EXPECT_NEAR(figure.back().wTwips, 7710, 4);
    EXPECT_NEAR(figure.back().hTwips, 2551, 4);

    const QString testo = ctl.Documento(C::Corpo)->toPlainText();
    for (const char *t : {"DATI GENERALI", "SOGGETTO CERTIFICATORE", "LEGENDA E NOTE PER LA COMPILAZIONE",
                          "Si, in data 30/11/2026", "Data di emissione 17/12/2026", "Riferimenti: raffronto",
                          "quantità di energia necessaria", "utilizzata osserva"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(testo.contains(QStringLiteral("Riferimenti::")));
    // Nothing is missing; the general page's volume and its zones' are told as the export tells them.
    const QString volumi = AvvisoVolumiDiscordanti();
    EXPECT_EQ(messaggi.testiBox().isEmpty(), volumi.isEmpty());
    for (const QString &t : messaggi.testiBox())
        EXPECT_EQ(t, volumi) << "one warning each build, and only the volumes'";

    // Two builds with the same clock are the same document.
    const QByteArray rtf = ctl.Rtf();
    Genera(QStringLiteral("Attestato di Prestazione Energetica APE"));
    EXPECT_EQ(ctl.Rtf(), rtf);
}

TEST_P(Certificato, VariantiSenzaLegendaESenzaTestata)
{
    DatiProgetto.datiApe.ApeConvenzionale = 1;
    for (const char *tipo : {"APE Convenzionale", "APE Convenzionale ANTE intervento", "APE Convenzionale POST intervento"}) {
        SCOPED_TRACE(tipo);
        Genera(QString::fromUtf8(tipo));
        ControlloTesto &ctl = finestra.ctl;
        EXPECT_NE(VarianteAPE, 0);
        const QString testo = ctl.Documento(C::Corpo)->toPlainText();
        EXPECT_FALSE(testo.contains(QStringLiteral("LEGENDA")));
        EXPECT_TRUE(testo.contains(QStringLiteral("NON RICHIESTE NELL'APE CONVENZIONALE")));
        EXPECT_TRUE(testo.endsWith(QStringLiteral("___________________________")));
        EXPECT_EQ(ctl.SelStart(), ctl.Lunghezza()) << "the caret after the signature line";
        EXPECT_EQ(ctl.TestoCella(13, 1, 1), QStringLiteral("APE Convenzionale - punto 12.2, allegato A del D.I. 6 agosto 2020"));
        EXPECT_EQ(ctl.TestoCella(15, 1, 2), QStringLiteral("Utilizzabile solo ai fini delle detrazioni fiscali"));
    }

    // No header: the first title bar alone, whatever the pictures flag says; the variant is kept.
    for (const char *tipo : {"APE no Header", "APE no Header no Pictures"}) {
        SCOPED_TRACE(tipo);
        Genera(QString::fromUtf8(tipo));
        EXPECT_EQ(VarianteAPE, 3);
        EXPECT_EQ(Id(C::Corpo), (std::vector<int>{12, 13}));
        EXPECT_EQ(finestra.ctl.PartiIntestazione(), 0);
        EXPECT_TRUE(ImmaginiDi(finestra.ctl.Documento(C::Corpo)).empty());
        EXPECT_EQ(finestra.ctl.TestoCella(13, 1, 2), QStringLiteral("Utilizzabile solo ai fini delle detrazioni fiscali"));
    }
    EXPECT_FALSE(ElencoTipiDocumento({true, true}).contains(QStringLiteral("APE no Header no Pictures")));
}

TEST_P(Certificato, SenzaFigureNessunaTabellaDelleClassiNeLegenda)
{
    Genera(QStringLiteral("Attestato di Prestazione Energetica APE"));
    const std::vector<int> con = Id(C::Corpo);
    StatoCertificato s;
    s.noPictures = true;
    ScriviCertificatoAPE(finestra.ctl, finestra.superfici[0], s);
    const std::vector<int> senza = Id(C::Corpo);
    // The class table and the legend's title bar are gone; every other id moves down by one.
    ASSERT_EQ(senza.size(), con.size() - 3);
    EXPECT_EQ(senza.back(), con.back() - 3);
    const QString testo = finestra.ctl.Documento(C::Corpo)->toPlainText();
    EXPECT_FALSE(testo.contains(QStringLiteral("Prestazione energetica globale")));
    EXPECT_FALSE(testo.contains(QStringLiteral("LEGENDA")));
    EXPECT_TRUE(testo.contains(QStringLiteral("SOFTWARE UTILIZZATO")));
}

TEST_P(Certificato, DatiMancantiUnSoloMessaggioERispostaSoftwareNo)
{
    DatiProgetto.datiApe.DataSopralluogo[1] = QDateTime();
    DatiProgetto.datiApe.scadenza_validita.clear();
    Genera(QStringLiteral("Attestato di Prestazione Energetica APE"));
    ASSERT_EQ(messaggi.testiBox().size(), 1);
    EXPECT_TRUE(messaggi.testiBox()[0].contains(QStringLiteral("sopralluogo")));
    EXPECT_TRUE(messaggi.testiBox()[0].contains(QStringLiteral("scadenza")));
    const QString testo = finestra.ctl.Documento(C::Corpo)->toPlainText();
    EXPECT_TRUE(testo.contains(QStringLiteral("Si, in data __/__/____")));
    EXPECT_FALSE(testo.contains(QStringLiteral("1899")));
    // Both software answers are No without a software certificate number in the settings; with one,
    // the results are certified, as the national and Lombardy files then say.
    EXPECT_FALSE(testo.contains(QStringLiteral("nazionale?\tSi")));
    const QString prima = Impostazioni.NumeroCertificatoSoftware;
    Impostazioni.NumeroCertificatoSoftware = QStringLiteral("CTI-2024-17");
    Genera(QStringLiteral("Attestato di Prestazione Energetica APE"));
    Impostazioni.NumeroCertificatoSoftware = prima;
    QString risposta;
    for (const auto &[id, t] : finestra.ctl.TabelleDi(finestra.ctl.Documento(C::Corpo)))
        if (finestra.ctl.NumeroColonneTabella(id) == 2 &&
            finestra.ctl.TestoCella(id, 1, 1).endsWith(QStringLiteral("strumento di riferimento nazionale?")))
            risposta = finestra.ctl.TestoCella(id, 1, 2);
    EXPECT_EQ(risposta, QStringLiteral("Si"));
}

// Looked at as a person would: LibreOffice's reading of the saved certificate.
TEST_P(Certificato, LibreOfficeLoLeggeComeIlNostroImpaginatore)
{
    if (QString::fromLatin1(GetParam()) != QLatin1String("C"))
        GTEST_SKIP() << "read once, under the C locale";
    const QString cartella = QCoreApplication::applicationDirPath() + QStringLiteral("/documenti_prova");
    QDir().mkpath(cartella);
    DatiProgetto.datiApe.ApeConvenzionale = 1;
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    for (const char *tipo : {"Attestato di Prestazione Energetica APE", "APE Convenzionale"}) {
        SCOPED_TRACE(tipo);
        Genera(QString::fromUtf8(tipo));
        ControlloTesto &ctl = finestra.ctl;
        const QString nome = VarianteAPE ? QStringLiteral("ape_convenzionale") : QStringLiteral("ape");
        const Impaginazione imp(ctl);
        for (int p = 1; p <= imp.Pagine(); ++p)
            imp.ImmaginePagina(p, 60).save(cartella + QStringLiteral("/%1_pagina%2.png").arg(nome).arg(p));
        const QString rtf = cartella + QLatin1Char('/') + nome + QStringLiteral(".rtf");
        ctl.save(rtf, FormatoDocumento::Rtf);
        if (soffice.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
            QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            GTEST_SKIP() << "LibreOffice (soffice) or poppler-utils not installed: the certificate is not checked by a second program";
        QTemporaryDir profilo;
        EseguiProgramma(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profilo.path()).toString(QUrl::FullyEncoded),
                         QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                         QStringLiteral("--outdir"), cartella, rtf});
        const QString pdf = cartella + QLatin1Char('/') + nome + QStringLiteral(".pdf");
        ASSERT_TRUE(QFileInfo::exists(pdf));
        const QString letto = EseguiProgramma(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        for (const char *t : {"DATI GENERALI", "PRESTAZIONE ENERGETICA DEGLI IMPIANTI E CONSUMI STIMATI",
                              "SOGGETTO CERTIFICATORE", "Ing. Giulia Bianchi", "SOFTWARE UTILIZZATO", "Pag. 1", "Pag. 2",
                              "Destinazione d'uso", "Servizi energetici presenti", "FONTI ENERGETICHE UTILIZZATE",
                              "Energia esportata", "V - Volume riscaldato", "Climatizzazione invernale",
                              "INTERVENTI RACCOMANDATI E RISULTATI CONSEGUIBILI"})
            EXPECT_TRUE(letto.contains(QString::fromUtf8(t))) << t;
        // EPgl,nren as the class box rates it, in the carriers table's text (the class letter is drawn
        // in the class picture, so no text reader finds it).
        const QString ep = FormatoValore(IndiciClasseCertificato().EPgl_nren, QStringLiteral("###0.0;-###0.0;\\-"));
        EXPECT_TRUE(letto.contains(ep)) << ep.toStdString();
        EXPECT_EQ(letto.contains(QStringLiteral("APE Convenzionale - punto 12.2")), VarianteAPE != 0);
        // The heated volume with two decimals on the first page, with one or two in the building's detail.
        const float v = CalcolaSuperficiVolumi(VarianteAPE).volumeRiscaldato;
        const QString volume = FormatoValore(v, QStringLiteral("######0.00"));
        EXPECT_TRUE(letto.contains(QStringLiteral("Volume lordo riscaldato (m³): ") + volume)) << volume.toStdString();
        if (VarianteAPE == 0) {
            const QString dettaglio = FormatoValore(v, QStringLiteral("######0.0#"));
            EXPECT_TRUE(letto.contains(dettaglio)) << dettaglio.toStdString();
        }
        const QString info = EseguiProgramma(QStringLiteral("pdfinfo"), {pdf});
        const int i = info.indexOf(QStringLiteral("Pages:"));
        ASSERT_GE(i, 0);
        // Every page break the certificate makes (the title bars that open a page) is kept: the same
        // pages as the program's own.
        const int pagineLibreOffice = info.mid(i + 6).section(QLatin1Char('\n'), 0, 0).trimmed().toInt();
        RecordProperty(nome.toStdString() + "_pagine", std::to_string(imp.Pagine()) + " / LibreOffice " +
                                                        std::to_string(pagineLibreOffice));
        EXPECT_GE(pagineLibreOffice, 2);
        EXPECT_EQ(pagineLibreOffice, imp.Pagine());
        EseguiProgramma(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), pdf,
                                            cartella + QLatin1Char('/') + nome + QStringLiteral("_libreoffice")});
    }
}

// A picture of the services row as the saved file draws it: its cell's width (less the cell's
// distances) and the picture's drawn width and height, all in twips.
struct ImmagineInCella {
    int colonna;
    double cella, w, h;
};

// `righe` rows of a saved rtf from the first table row at or after `da`: each cell's width
// from its \cellx and \clpad words, each picture's drawn size its goal times its scale.
std::vector<ImmagineInCella> ImmaginiInCelleRtf(const QString &rtf, qsizetype da, int righe)
{
    std::vector<ImmagineInCella> r;
    static const QRegularExpression bordo(QStringLiteral(R"(\\clpadt(\d+)\\.*\\clpadr(\d+)\\.*\\cellx(\d+))"));
    static const QRegularExpression pict(
        QStringLiteral(R"(\\picwgoal(\d+)\\pichgoal(\d+)\\picscalex(\d+)\\picscaley(\d+))"));
    for (int riga = 0; riga < righe && da >= 0; ++riga) {
        const qsizetype inizio = rtf.indexOf(QStringLiteral("\\trowd"), da);
        const qsizetype fine = rtf.indexOf(QStringLiteral("\\row\n"), inizio);
        if (inizio < 0 || fine < 0)
            return r;
        const QString testo = rtf.mid(inizio, fine - inizio);
        const qsizetype a = testo.indexOf(QLatin1Char('\n'));
        std::vector<double> larghezze;
        int sinistra = 0;
        for (const QString &c : testo.left(a).split(QStringLiteral("\\clcbpat"), Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch m = bordo.match(c);
            if (!m.hasMatch())
                continue;
            const int destra = m.captured(3).toInt();
            larghezze.push_back(destra - sinistra - m.captured(1).toInt() - m.captured(2).toInt());
            sinistra = destra;
        }
        const QStringList celle = testo.mid(a).split(QStringLiteral("\\cell}"));
        for (int c = 0; c < int(celle.size()) && c < int(larghezze.size()); ++c)
            for (auto it = pict.globalMatch(celle[c]); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                r.push_back({c + 1, larghezze[c], m.captured(1).toDouble() * m.captured(3).toDouble() / 100,
                             m.captured(2).toDouble() * m.captured(4).toDouble() / 100});
            }
        da = fine;
    }
    return r;
}

// The two rows of the table after "Servizi energetici presenti".
std::vector<ImmagineInCella> ImmaginiServiziRtf(const QString &rtf)
{
    return ImmaginiInCelleRtf(rtf, rtf.indexOf(QStringLiteral("Servizi energetici presenti")), 2);
}

// The same rows of a saved html page: each cell's width and each picture's width and height are in
// the document's pixels, 15 twips each.
std::vector<ImmagineInCella> ImmaginiServiziHtml(const QString &html)
{
    std::vector<ImmagineInCella> r;
    static const QRegularExpression cella(QStringLiteral(R"x(<td( width="([\d.]+)")?[^>]*>(.*?)</td>)x"),
                                          QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression img(QStringLiteral(R"x(<img [^>]*width="([\d.]+)" height="([\d.]+)")x"));
    const qsizetype da = html.indexOf(QStringLiteral("Servizi energetici presenti"));
    const qsizetype inizio = html.indexOf(QStringLiteral("<table"), da);
    const qsizetype fine = html.indexOf(QStringLiteral("</table>"), inizio);
    if (da < 0 || inizio < 0 || fine < 0)
        return r;
    // The page gives the columns' widths in the first row's cells only.
    std::array<double, 9> larghezze{};
    int colonna = 0;
    for (auto it = cella.globalMatch(html.mid(inizio, fine - inizio)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        colonna = colonna % 9 + 1;
        if (m.capturedLength(2) > 0)
            larghezze[colonna - 1] = m.captured(2).toDouble() * 15;
        for (auto jt = img.globalMatch(m.captured(3)); jt.hasNext();) {
            const QRegularExpressionMatch p = jt.next();
            r.push_back({colonna, larghezze[colonna - 1], p.captured(1).toDouble() * 15, p.captured(2).toDouble() * 15});
        }
    }
    return r;
}

// The services row of the certificate's first page: a tick and an icon per service, each in a 6 mm
// cell. Every picture stays within its cell in each format the certificate is saved in, read back
// from the file; the icons, drawn larger, are brought to the cell, their aspect kept.
TEST_P(Certificato, ServiziPresentiOgniImmagineNellaSuaCella)
{
    Genera(QStringLiteral("Attestato di Prestazione Energetica APE"));
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const auto leggi = [&](const QString &nome, FormatoDocumento formato) {
        const QString percorso = cartella.filePath(nome);
        finestra.ctl.save(percorso, formato);
        QFile f(percorso);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    };
    const double seiMm = 6 * 1440 / 25.4;
    const struct {
        const char *formato;
        std::vector<ImmagineInCella> immagini;
    } letti[] = {{"rtf", ImmaginiServiziRtf(leggi(QStringLiteral("ape.rtf"), FormatoDocumento::Rtf))},
                 {"doc", ImmaginiServiziRtf(leggi(QStringLiteral("ape.doc"), FormatoDocumento::Word))},
                 {"html", ImmaginiServiziHtml(leggi(QStringLiteral("ape.html"), FormatoDocumento::Html))}};
    for (const auto &l : letti) {
        SCOPED_TRACE(l.formato);
        // Six services, a tick in the first column of each three and the icon in the second.
        ASSERT_EQ(l.immagini.size(), 12u);
        // In reading order: heating, ventilation, lighting, then cooling, hot water, lifts.
        const char *const icone[] = {"termosifone", "ventilatore", "illuminazione", "condizionatore", "acs", "ingranaggio"};
        int n = 0;
        for (const ImmagineInCella &i : l.immagini) {
            SCOPED_TRACE(i.colonna);
            EXPECT_NE(i.colonna % 3, 0);
            EXPECT_NEAR(i.cella, seiMm, 1);
            // The cell is as tall as it is wide in the national form: neither side past it.
            EXPECT_LE(i.w, i.cella);
            EXPECT_LE(i.h, i.cella);
            if (i.colonna % 3 == 2) {
                // The icon takes the cell, within a quarter pixel, its own picture's aspect kept.
                const QImage icona = ImmagineModello(QString::fromLatin1(icone[n / 2]));
                EXPECT_GE(std::max(i.w, i.h), i.cella - 3.75);
                EXPECT_NEAR(i.w / i.h, double(icona.width()) / icona.height(), 0.02);
            }
            ++n;
        }
    }
}

// The three pictures of the global performance (the building's winter and summer quality, the class
// scale, the references) each within its cell less the cell's 2 mm distances, in the saved rtf; the
// first, 60 mm wide in a 60 mm column, lost its summer panel's right edge.
TEST_P(Certificato, PrestazioneGlobaleOgniFiguraNellaSuaCella)
{
    Genera(QStringLiteral("Attestato di Prestazione Energetica APE"));
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString percorso = cartella.filePath(QStringLiteral("ape.rtf"));
    finestra.ctl.save(percorso, FormatoDocumento::Rtf);
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString rtf = QString::fromUtf8(f.readAll());
    const qsizetype titolo = rtf.indexOf(QStringLiteral("Prestazione energetica del fabbricato"));
    ASSERT_GE(titolo, 0);
    const std::vector<ImmagineInCella> figure = ImmaginiInCelleRtf(rtf, rtf.lastIndexOf(QStringLiteral("\\trowd"), titolo), 1);
    ASSERT_EQ(figure.size(), 3u);
    const double distanze = 2 * 2 * 1440 / 25.4;
    const double colonne[] = {60, LarghezzaTestoAPE(finestra.ctl) * 25.4 / 1440 - 90, 30};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c + 1);
        EXPECT_EQ(figure[c].colonna, c + 1);
        EXPECT_NEAR(figure[c].cella, colonne[c] * 1440 / 25.4 - distanze, 2);
        // Within the quarter pixel the picture's percentage is rounded to.
        EXPECT_LE(figure[c].w, figure[c].cella + 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Locale, Certificato, ::testing::Values("C", "it_IT.UTF-8"));

// The whole certificate of each of the engine suite's four projects, in every variant, the
// conventional ones with three units: two loaded from project files, one typed with its five values.
class CertificatiCompleti : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override { RegistraGeneratore(QStringLiteral("GeneraAPE"), GeneraAPE); }
    void TearDown() override
    {
        VarianteAPE = 0;
        RigheApeConvenzionale = {};
    }
    static void Unita()
    {
        UnitaImmobiliareApeConvenzionale &a = RigheApeConvenzionale[0];
        a.datiApe_ApeConvenzionaleDescrizione = QStringLiteral("Appartamento 1");
        a.datiApe_ApeConvenzionaleSuperficie = 80;
        a.EdatiApe_ApeConvenzionaleEPgl_nren = 140;
        a.EdatiApe_ApeConvenzionaleEPgl_ren = 12;
        a.EdatiApe_ApeConvenzionaleEPgl_nren_edi_rif = 90;
        a.datiApe_ApeConvenzionale_volume = 240;
        a.datiApe_ApeConvenzionale_superficie_disperdente = 150;
        a.datiApe_ApeConvenzionale_EPHnd = 95;
        a.datiApe_ApeConvenzionale_co2 = 28;
        a.datiApe_ApeConvenzionale_Energia_elettrica_da_rete = 900;
        a.datiApe_ApeConvenzionale_consumo_combustibile = 700;
        a.datiApe_ApeConvenzionale_tipog = QStringLiteral("C");
        a.datiApe_ApeConvenzionale_descrizione_generatore = QStringLiteral("Caldaia a condensazione");
        a.datiApe_ApeConvenzionale_potenza_utile = 24;
        a.datiApe_ApeConvenzionale_myEpi_nren = {120, 0, 20, 0, 0, 0, 140};
        UnitaImmobiliareApeConvenzionale &b = RigheApeConvenzionale[1] = a;
        b.datiApe_ApeConvenzionaleDescrizione = QStringLiteral("Appartamento 2");
        b.datiApe_ApeConvenzionale_descrizione_generatore_acs = QStringLiteral("Bollitore elettrico");
        b.datiApe_ApeConvenzionale_combustibile_acs = QStringLiteral("Elettricità");
        UnitaImmobiliareApeConvenzionale &c = RigheApeConvenzionale[2];
        c.datiApe_ApeConvenzionaleDescrizione = QStringLiteral("Negozio");
        c.datiApe_ApeConvenzionaleSuperficie = 60;
        c.EdatiApe_ApeConvenzionaleEPgl_nren = 200;
        c.EdatiApe_ApeConvenzionaleEPgl_ren = 5;
        c.EdatiApe_ApeConvenzionaleEPgl_nren_edi_rif = 110;
    }
    std::vector<int> Id(C::Parte parte) const
    {
        std::vector<int> r;
        for (const auto &[id, t] : finestra.ctl.TabelleDi(finestra.ctl.Documento(parte)))
            r.push_back(id);
        return r;
    }
    // The id of the first table whose cell (1, c) holds `testo`.
    int Tabella(int colonna, const QString &testo) const
    {
        for (int id : Id(C::Corpo))
            if (finestra.ctl.NumeroColonneTabella(id) >= colonna && finestra.ctl.TestoCella(id, 1, colonna).contains(testo))
                return id;
        return 0;
    }

    LocaleProva locale{GetParam()};
    AmbienteProva calcolo;
    AmbienteDocumentiProva documenti;
    RegistroMessaggi messaggi;
    FinestraProva finestra;
};

TEST_P(CertificatiCompleti, QuattroProgettiInOgniVariante)
{
    const char *tipi[] = {"Attestato di Prestazione Energetica APE", "APE Convenzionale", "APE Convenzionale ANTE intervento",
                          "APE Convenzionale POST intervento"};
    for (const CasoProgetto &progetto : ProgettiProva) {
        CostruisciProgettoProva(calcolo, progetto.costruisci);
        DatiProgetto.datiApe.ApeConvenzionale = 1;
        DatiProgetto.datiApe.DataSopralluogo[1] = QDateTime(QDate(2026, 11, 30), QTime(0, 0));
        DatiProgetto.datiApe.scadenza_validita = QStringLiteral("17/12/2036");
        Unita();
        for (int v = 0; v < 4; ++v) {
            SCOPED_TRACE(std::string(progetto.nome) + " / " + tipi[v]);
            ASSERT_TRUE(GeneraDocumento(finestra, QString::fromUtf8(tipi[v]))) << messaggi.testiBox().join("\n").toStdString();
            ASSERT_EQ(VarianteAPE, v);
            ControlloTesto &ctl = finestra.ctl;
            const std::vector<int> corpo = Id(C::Corpo);
            ASSERT_FALSE(corpo.empty());
            for (size_t i = 0; i < corpo.size(); ++i)
                ASSERT_EQ(corpo[i], 14 + int(i)) << "one id a table, in the order of writing";
            const QString testo = ctl.Documento(C::Corpo)->toPlainText();
            EXPECT_EQ(testo.contains(QStringLiteral("LEGENDA")), v == 0);
            EXPECT_EQ(ctl.SelStart(), v == 0 ? 0 : ctl.Lunghezza());

            // The carriers table shows the class box's EPgl,nren, the units' sums in the variants.
            const int vettori = Tabella(2, QStringLiteral("FONTI ENERGETICHE UTILIZZATE"));
            ASSERT_NE(vettori, 0);
            const float ep = IndiciClasseCertificato().EPgl_nren;
            EXPECT_EQ(ctl.TestoCella(vettori, 6, 4), FormatoValore(ep, QStringLiteral("###0.0;-###0.0;\\-")));
            const FigureVettori f = CalcolaFigureVettori(v);
            EXPECT_EQ(ctl.TestoCella(vettori, 2, 3).isEmpty(), ArrotondaPari(f.E, 1) == 0);
            if (v != 0) {
                EXPECT_GE(f.E, 1800 - 1e-3) << "the two loaded units' grid electricity";
            }

            // The plant table: the building's rows, and in the variants the units' generators.
            const int impianti = Tabella(2, QStringLiteral("Tipo di impianto"));
            ASSERT_NE(impianti, 0);
            const int R = DatiProgetto.rinnovabili_solare_termico + DatiProgetto.rinnovabili_fotovoltaico;
            EXPECT_EQ(ctl.NumeroRigheTabella(impianti), (v ? 3 : 0) + (R > 0 ? R + 8 : 9));
            const int dati = Tabella(3, QStringLiteral("Nuova costruzione"));
            EXPECT_EQ(dati, 16) << "after the footer and the first title bar";
            if (v != 0) {
                EXPECT_TRUE(ctl.TestoCella(dati, 1, 3).contains(QStringLiteral("Ecobonus")));
                EXPECT_TRUE(testo.contains(QStringLiteral("RACCOMANDAZIONI NON RICHIESTE")));
            }
        }
    }
}

TEST_P(CertificatiCompleti, ProgettoIntattoEDueGenerazioniUguali)
{
    CostruisciProgettoProva(calcolo, ProgettiProva[1].costruisci);
    DatiProgetto.datiApe.ApeConvenzionale = 1;
    DatiProgetto.PCI = 35;
    Unita();
    for (const char *tipo : {"Attestato di Prestazione Energetica APE", "APE Convenzionale"}) {
        SCOPED_TRACE(tipo);
        ASSERT_TRUE(GeneraDocumento(finestra, QString::fromUtf8(tipo)));
        // The calculation settles the project's computed fields; the certificate changes nothing.
        const std::unique_ptr<Progetto> prima = NuovaIstanzaProgetto();
        *prima = ProgettoAperto();
        ContestoGeneratore contesto{finestra.ctl, finestra.Superfici()};
        GeneraAPE(contesto);
        EXPECT_TRUE(ProgettoAperto() == *prima) << "the project is the same, field by field";
        EXPECT_FLOAT_EQ(DatiProgetto.PCI, 35);
        const QByteArray rtf = finestra.ctl.Rtf();
        GeneraAPE(contesto);
        EXPECT_EQ(finestra.ctl.Rtf(), rtf) << "two builds with the same clock";
    }
}

INSTANTIATE_TEST_SUITE_P(Locale, CertificatiCompleti, ::testing::Values("C", "it_IT.UTF-8"));

} // namespace
