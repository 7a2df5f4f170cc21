// The national APE2015 certificate and the document writer's sections, from complete projects and their
// calculation: every leaf against the element tables written in attesi_ape2015.cpp, every file checked
// by the program and by xmllint against the public schema, the refusals, and the edge cases of the
// sections on results set by hand.
#include "attesi_ape2015.h"
#include "supporto_esportazioni.h"

#include "ambiente_prova.h"
#include "costruttore_progetto.h"
#include "progetti_prova.h"

#include "common/locale_prova.h"
#include "common/orologio_prova.h"
#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"
#include "documents/ape/certificato_ape.h"
#include "documents/classi/area_disegno.h"
#include "documents/documento.h"
#include "documents/classi/disegni_classi.h"
#include "engine/calcolo.h"
#include "engine/freddo_pdc.h"
#include "engine/indici_verifiche.h"
#include "engine/riferimento.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_indici.h"
#include "exports/ape2015/ape2015.h"
#include "exports/ape2015/profili_regione.h"
#include "exports/controllo_schema.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/input.h"
#include "model/ombreggiamento.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"
#include "platform/superficie_disegno.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <tuple>

namespace {

// Points the program at the shipped schemas and sets the software's number, both put back after.

QByteArray Leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString NomeFile(const QString &prefisso, const char *chiave)
{
    return CartellaUscite() + QLatin1Char('/') + prefisso + QLatin1Char('_') +
           QString::fromLatin1(chiave).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".xml");
}

// The warnings of a file the calculation left without a Yie or whose general page's volume is not
// its zones' (more than 0.5 % apart), worked out here from the project.
QStringList AvvisiAttesi()
{
    QStringList a;
    if (Yie_applicabile == 0) {
        a << QString::fromUtf8(AvvisoYieNonCalcolata);
        if (const QString strutture = AvvisoStruttureSenzaYie(); !strutture.isEmpty())
            a << strutture;
    }
    double zone = 0;
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        if (ZoneTermiche[std::size_t(z)].usato == QLatin1String("S"))
            zone += ZoneTermiche[std::size_t(z)].volume_lordo;
    if (zone > 0 && std::abs(zone - DatiProgetto.volume) > 0.005 * std::max(zone, double(DatiProgetto.volume)))
        a << QStringLiteral("Il volume lordo riscaldato dei dati generali (%1 m³) non coincide con la somma dei volumi "
                            "lordi delle zone termiche (%2 m³): dove solo alcune zone sono raffrescate, il volume "
                            "raffrescato è la somma di quelle zone. Controllare i volumi prima di emettere l'attestato "
                            "o di inviare il file.")
                 .arg(QString::number(DatiProgetto.volume, 'f', 2).replace('.', ','),
                      QString::number(zone, 'f', 2).replace('.', ','));
    return a;
}

void ConfrontaFoglie(const Foglie &scritte, const Foglie &attese)
{
    const std::size_t n = std::max(scritte.size(), attese.size());
    for (std::size_t i = 0; i < n; ++i) {
        const QString s = i < scritte.size() ? scritte[i].first + " = " + scritte[i].second : QStringLiteral("(nothing)");
        const QString a = i < attese.size() ? attese[i].first + " = " + attese[i].second : QStringLiteral("(nothing)");
        ASSERT_EQ(s.toStdString(), a.toStdString()) << "leaf " << i;
    }
}

// ---- The complete projects, for every key ---------------------------------------------------------

struct CasoFile {
    const ProgettoEsportato *progetto;
    const char *chiave;
    const char *locale;
};

std::vector<CasoFile> CasiFile()
{
    std::vector<CasoFile> v;
    for (const ProgettoEsportato &p : Progetti)
        for (const char *k : {"cti", "lazio", "puglia", "basilicata", "trentino alto adige"})
            for (const char *l : {"C", "it_IT.UTF-8"})
                v.push_back({&p, k, l});
    return v;
}

class FileNazionale : public testing::TestWithParam<CasoFile> {};

TEST_P(FileNazionale, EveryLeafFromItsFieldAndValidByBothCheckers)
{
    const CasoFile &c = GetParam();
    LocaleProva locale(c.locale);
    AmbienteProva ambiente;
    ImpostazioniProva impostazioni(QStringLiteral("4321"));
    Costruisci(ambiente, c.progetto->costruisci);
    RegistroMessaggi registro;

    const QString percorso = NomeFile(QString::fromLatin1(c.progetto->nome), c.chiave);
    const EsitoEsportazione e = EsportaXMLAPE2015(percorso, QString::fromLatin1(c.chiave));
    ASSERT_TRUE(e.scritto()) << e.messaggio.toStdString();
    EXPECT_EQ(e.avvisi, AvvisiAttesi());
    EXPECT_TRUE(registro.box.empty());

    const QByteArray testo = Leggi(percorso);
    EXPECT_TRUE(testo.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?><!--XML File generated by Deruvod Daruvorezuzi "));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(testo.constData(), std::size_t(testo.size())));
    ASSERT_STREQ(doc.document_element().name(), "ape2015");
    ConfrontaFoglie(FoglieDi(doc.document_element()),
                    FoglieScritte(AttesiAPE2015(&RegioneAttesaDi(c.chiave), QStringLiteral("4321"))));

    const bool trentino = QLatin1String(c.chiave) == QLatin1String("trentino alto adige");
    const QString xsd = CartellaSchemiSorgente() + QStringLiteral("/APEx2015_v12.xsd");
    const EsitoControlloSchema controllo = ControllaSchema(testo, SchemaXML::APEx2015_v12);
    EXPECT_EQ(controllo.valido(), !trentino && Yie_applicabile != 0);
    if (!trentino && Yie_applicabile == 0) {
        EXPECT_EQ(controllo.percorso, QStringLiteral("ape2015/datiFabbricato/yie"));
    }
    const EsitoXmllint x = Xmllint(percorso, xsd);
    if (x.assente)
        GTEST_SKIP() << "xmllint is not installed: no second opinion";
    EXPECT_EQ(ValidoSalvoYieNonCalcolata(x), !trentino) << x.uscita.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Progetti, FileNazionale, testing::ValuesIn(CasiFile()),
                         [](const testing::TestParamInfo<CasoFile> &i) {
                             QString n = QString::fromLatin1(i.param.progetto->nome) + QLatin1Char('_') +
                                         QString::fromLatin1(i.param.chiave) + QLatin1Char('_') +
                                         QString::fromLatin1(i.param.locale);
                             n.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
                             return n.toStdString();
                         });

// Every key's variant points, on one calculated project: the whole file against its row of the table.
TEST(ProfiliRegione, EveryKeyWritesItsVariant)
{
    AmbienteProva ambiente;
    ImpostazioniProva impostazioni(QStringLiteral("4321"));
    Costruisci(ambiente, CasaPompaCalore);
    EseguiCalcolo();
    ASSERT_EQ(ChiaviRegioneAPE2015().size(), 14);
    for (const RegioneAttesa &r : RegioniAttese()) {
        SCOPED_TRACE(r.chiave);
        pugi::xml_document doc;
        ASSERT_TRUE(CostruisciDocumentoAPE2015(doc, QString::fromLatin1(r.chiave), QStringLiteral("4321")));
        ConfrontaFoglie(FoglieDi(doc.document_element()), AttesiAPE2015(&r, QStringLiteral("4321")));
        EXPECT_EQ(ControllaSchema(TestoDocumentoXML(doc), SchemaXML::APEx2015_v12).valido(), !r.trentino);
    }
    pugi::xml_document doc;
    EXPECT_FALSE(CostruisciDocumentoAPE2015(doc, QStringLiteral("lombardia"), QString()));
    EXPECT_FALSE(EsportaXMLAPE2015(CartellaUscite() + "/lombardia.xml", QStringLiteral("lombardia")).scritto());
}

// Every profile holds what it writes to the national schema before writing, the one whose extra data
// are its own too: a site's CAP of four digits (the schema asks five) writes no file for any key.
TEST(ProfiliRegione, EveryProfileChecksItsFileAgainstTheSchemaBeforeWriting)
{
    AmbienteProva ambiente;
    ImpostazioniProva impostazioni(QStringLiteral("4321"));
    Costruisci(ambiente, CasaPompaCalore);
    EseguiCalcolo();
    DatiProgetto.DatiClimatici.CAP = QStringLiteral("1012");
    for (const QString &chiave : ChiaviRegioneAPE2015()) {
        SCOPED_TRACE(chiave.toStdString());
        const QString percorso = CartellaUscite() + QStringLiteral("/cap_") + QString(chiave).replace(u' ', u'_') +
                                 QStringLiteral(".xml");
        QFile::remove(percorso);
        const EsitoEsportazione e = EsportaXMLAPE2015(percorso, chiave);
        EXPECT_FALSE(e.scritto());
        EXPECT_TRUE(e.messaggio.contains(QStringLiteral("datiExtra/CAP"))) << e.messaggio.toStdString();
        EXPECT_FALSE(QFile::exists(percorso));
    }
}

// The extended national file for every key: `documento` in the complete schema's namespace, as that
// schema declares it, for every receiver but Marche, which reads plain names as the document writer
// sends them; both forms taken by the complete schema (the plain one once put in its namespace).
TEST(ProfiliRegione, ExtendedFileNamespaceByTheReceiver)
{
    AmbienteProva ambiente;
    ImpostazioniProva impostazioni(QStringLiteral("4321"));
    Costruisci(ambiente, CasaPiemonte);
    EseguiCalcolo();
    const char *const ns = "http://www.csi.it/sicee/siceeweb/xml/xmlapecompleto2015/data";
    for (const QString &chiave : ChiaviRegioneAPE2015()) {
        SCOPED_TRACE(chiave.toStdString());
        pugi::xml_document doc;
        ASSERT_TRUE(CostruisciDocumentoAPE2015(doc, chiave, QStringLiteral("4321"), true));
        const pugi::xml_node radice = doc.document_element();
        EXPECT_STREQ(radice.name(), "documento");
        const bool semplice = chiave == QLatin1String("marche");
        EXPECT_EQ(bool(radice.attribute("xmlns")), !semplice);
        if (!semplice) {
            EXPECT_STREQ(radice.attribute("xmlns").value(), ns);
        }
        // Trentino's variant is its own, no schema's (as in the national form).
        if (chiave != QLatin1String("trentino alto adige")) {
            EXPECT_TRUE(ControllaSchema(TestoPerSchemaCompleto(doc), SchemaXML::APE2015completo_v5).valido());
        }
    }
    // The export writes it so and checks it as the complete schema reads it.
    RegistroMessaggi registro;
    OpzioniEsportazione opzioni;
    opzioni.versioneEstesa = true;
    opzioni.calcola = false;
    const QString percorso = NomeFile(QStringLiteral("estesa"), "marche");
    ASSERT_TRUE(EsportaXMLAPE2015(percorso, QStringLiteral("marche"), opzioni).scritto());
    pugi::xml_document letto;
    const QByteArray testo = Leggi(percorso);
    ASSERT_TRUE(letto.load_buffer(testo.constData(), std::size_t(testo.size())));
    EXPECT_FALSE(letto.document_element().attribute("xmlns"));
    EXPECT_TRUE(letto.document_element().child("ape2015").child("datiGenerali"));
}

// The document writer's certificate sections, compared the same way.
class SezioniDocumento : public testing::TestWithParam<ProgettoEsportato> {};

TEST_P(SezioniDocumento, EveryLeafFromItsField)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, GetParam().costruisci);
    EseguiCalcolo();
    RegistroMessaggi registro;
    pugi::xml_document doc;
    ScriviAPE2015(doc, ScrittoreAPE2015{true, QString(), QString()}, QStringLiteral("4321"));
    ConfrontaFoglie(FoglieDi(doc.document_element()), AttesiAPE2015(nullptr, QStringLiteral("4321")));
    doc.save_file((CartellaUscite() + QStringLiteral("/documento_%1.xml").arg(GetParam().nome)).toUtf8().constData());
}

INSTANTIATE_TEST_SUITE_P(Progetti, SezioniDocumento, testing::ValuesIn(Progetti),
                         [](const testing::TestParamInfo<ProgettoEsportato> &i) { return std::string(i.param.nome); });

// The cadastral block of both files read back: the building register, the section as typed up to
// the schemas' 255 characters, one range for each of the four sub-units; both files valid.
TEST(Catasto, BuildingRegisterSectionAsTypedAndOneRangeForEachSubUnit)
{
    const QString lunga = QStringLiteral("SEZ") + QString(297, QLatin1Char('X'));
    for (const QString &sezione : {QStringLiteral("AB1234X"), lunga}) {
        for (bool documento : {false, true}) {
            SCOPED_TRACE(std::to_string(sezione.size()) + (documento ? " document" : " national"));
            AmbienteProva ambiente;
            ImpostazioniProva impostazioni(QStringLiteral("4321"));
            Costruisci(ambiente, CasaCaldaia);
            CapacitaDalleStrutture();
            DatiProgetto.immobile_codice_catastale = QStringLiteral(" ") + sezione + QStringLiteral(" ");
            const QString percorso = NomeFile(documento ? QStringLiteral("catasto_documento") : QStringLiteral("catasto"),
                                              sezione.size() > 255 ? "lunga" : "breve");
            const EsitoEsportazione e = documento ? EsportaXMLAPE2015Documento(percorso)
                                                  : EsportaXMLAPE2015(percorso, QStringLiteral("cti"));
            ASSERT_TRUE(e.scritto()) << e.messaggio.toStdString();
            pugi::xml_document doc;
            ASSERT_TRUE(doc.load_file(percorso.toLocal8Bit().constData()));
            const pugi::xml_node ape = documento ? doc.document_element().child("ape2015") : doc.document_element();
            const pugi::xml_node dc = ape.first_element_by_path("datiGenerali/datiIdentificativi/catasto/datiCatastali");
            ASSERT_TRUE(dc);
            EXPECT_STREQ(dc.child_value("tipoCatasto"), "1") << "1 = Catasto Fabbricati";
            EXPECT_EQ(QString::fromUtf8(dc.child_value("sezione")), sezione.left(255));
            QStringList sub;
            for (const pugi::xml_node &n : dc.child("subalterni").children())
                sub << QString::fromUtf8(n.name()) + QLatin1Char('=') + QString::fromUtf8(n.text().get());
            EXPECT_EQ(sub.join(QLatin1Char(' ')),
                      QStringLiteral("subDA=3 subA=3 subDA=7 subA=7 subDA=9 subA=9 subDA=11 subA=11"));
            const EsitoXmllint x =
                Xmllint(percorso, CartellaSchemiSorgente() + (documento ? QStringLiteral("/APE2015completo-schema-v5.0.0.xsd")
                                                                        : QStringLiteral("/APEx2015_v12.xsd")));
            if (x.assente)
                GTEST_SKIP() << "xmllint is not installed: no second opinion";
            EXPECT_TRUE(x.valido) << x.uscita.toStdString();
        }
    }
}

// ---- No software number, refusals, the project left as it was -------------------------------------

TEST(CertificatoSoftware, WithoutANumberTheFileIsWrittenWithTheWarningAndNothingElseDiffers)
{
    AmbienteProva ambiente;
    ImpostazioniProva impostazioni{QString()};
    Costruisci(ambiente, CasaCaldaia);
    CapacitaDalleStrutture();
    const QString percorso = NomeFile(QStringLiteral("senza_numero"), "cti");
    const EsitoEsportazione e = EsportaXMLAPE2015(percorso, QStringLiteral("cti"));
    ASSERT_TRUE(e.scritto()) << e.messaggio.toStdString();
    EXPECT_EQ(e.avvisi, QStringList{QString::fromUtf8(AvvisoNumeroCertificatoSoftware)} + AvvisiAttesi());
    const QByteArray testo = Leggi(percorso);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(testo.constData(), std::size_t(testo.size())));
    ConfrontaFoglie(FoglieDi(doc.document_element()), FoglieScritte(AttesiAPE2015(&RegioneAttesaDi("cti"), QString())));
    // The one element the schema wants and the program cannot fill (the boiler house has a Yie).
    ASSERT_NE(Yie_applicabile, 0);
    const EsitoControlloSchema c = ControllaSchema(testo, SchemaXML::APEx2015_v12);
    EXPECT_EQ(c.percorso, QStringLiteral("ape2015/datiExtra/numeroCertificatoSoftware"));
}

// A site card without the July irradiation of a sunlit window's orientation: no ratio Asol,est/Asup
// utile. The file leaves it without text (not 0.0000, a value that would meet 0.030), says why, and
// declares the summer quality with that indicator not met, as the certificate draws it.
TEST(AreaSolareNonCalcolabile, TheFileLeavesTheRatioOutAndSaysWhy)
{
    AmbienteProva ambiente;
    ImpostazioniProva impostazioni(QStringLiteral("4321"));
    Costruisci(ambiente, CasaCaldaia);
    DatiProgetto.DatiClimatici.irraggiamenti[7][3] = 0;   // the south façade's July
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    ASSERT_FALSE(AreaSolareEstivaCalcolabile());
    const QString percorso = NomeFile(QStringLiteral("senza_asol"), "cti");
    const EsitoEsportazione e = EsportaXMLAPE2015(percorso, QStringLiteral("cti"));
    ASSERT_TRUE(e.scritto()) << e.messaggio.toStdString();
    EXPECT_TRUE(e.avvisi.contains(QString::fromUtf8(AvvisoAreaSolareNonCalcolabile)));
    pugi::xml_document doc;
    const QByteArray testo = Leggi(percorso);
    ASSERT_TRUE(doc.load_buffer(testo.constData(), std::size_t(testo.size())));
    const pugi::xml_node ape = doc.document_element();
    ASSERT_TRUE(ape.first_element_by_path("datiFabbricato/rapportoAsolAsupUtile"));
    EXPECT_STREQ(ape.first_element_by_path("datiFabbricato/rapportoAsolAsupUtile").text().get(), "");
    // The ratio not met: medium at best, whatever the Yie.
    EXPECT_GE(ape.first_element_by_path("prestazioneGlobale/prestazioneEnergeticaFabbricato/estate").text().as_int(), 1);
}

// A file written without a Yie names the opaque structures that have neither layers nor a typed Yie, so
// the certifier knows what to complete; once every one has layers the Yie is there whatever the
// zone's heat capacity.
TEST(YieNonCalcolata, TheWarningNamesTheStructuresWithoutLayersOrYie)
{
    AmbienteProva ambiente;
    ImpostazioniProva impostazioni(QStringLiteral("4321"));
    Costruisci(ambiente, CasaCaldaia);   // walls type 1 (slots 1-4), roof type 3 (7), floor type 4 (8)
    StruttureEdilizieTipo[3].descrizione = QStringLiteral("Copertura");
    const QString percorso = NomeFile(QStringLiteral("senza_yie"), "cti");
    EsitoEsportazione e = EsportaXMLAPE2015(percorso, QStringLiteral("cti"));
    ASSERT_TRUE(e.scritto()) << e.messaggio.toStdString();
    EXPECT_TRUE(e.avvisi.contains(QString::fromUtf8(AvvisoYieNonCalcolata)));
    EXPECT_TRUE(e.avvisi.contains(QStringLiteral(
        "Strutture opache senza stratigrafia né valore di Yie indicato, da cui la Yie non può essere calcolata: "
        "tipo 1 (strutture 1, 2, 3, 4); tipo 3 \"Copertura\" (struttura 7); tipo 4 (struttura 8).")))
        << e.avvisi.join(QStringLiteral("\n")).toStdString();

    // Every opaque type with a layer: the zone's capacity stays typed, and the file has its Yie.
    for (const int t : {1, 3, 4}) {
        StrutturaEdiliziaTipo &tipo = StruttureEdilizieTipo[std::size_t(t)];
        tipo.resistenza_termica_sup_interna = 0.13f;
        tipo.resistenza_termica_sup_esterna = 0.04f;
        tipo.Strati[1].spessore = 0.3f;
        tipo.Strati[1].materiale.usato = QStringLiteral("S");
        tipo.Strati[1].materiale.conducibilita = 0.8f;
        tipo.Strati[1].materiale.densita = 1800;
        tipo.Strati[1].materiale.capacita_termica = 1.0f;
    }
    ASSERT_NE(ZoneTermiche[1].capacita_termica, -1000);
    e = EsportaXMLAPE2015(percorso, QStringLiteral("cti"));
    ASSERT_TRUE(e.scritto()) << e.messaggio.toStdString();
    EXPECT_TRUE(AvvisoStruttureSenzaYie().isEmpty());
    EXPECT_FALSE(e.avvisi.contains(QString::fromUtf8(AvvisoYieNonCalcolata)));
    pugi::xml_document doc;
    const QByteArray testo = Leggi(percorso);
    ASSERT_TRUE(doc.load_buffer(testo.constData(), std::size_t(testo.size())));
    // 0.3 m of 0.8 W/mK, 1800 kg/m³, 1 kJ/kgK between Rsi 0.13 and Rse 0.04: 0.476 W/m²K.
    EXPECT_NEAR(doc.document_element().first_element_by_path("datiFabbricato/yie").text().as_double(), 0.476, 0.0005);
    const EsitoXmllint x = Xmllint(percorso, CartellaSchemiSorgente() + QStringLiteral("/APEx2015_v12.xsd"));
    if (!x.assente) {
        EXPECT_TRUE(x.valido) << x.uscita.toStdString();
    }
}

struct Rifiuto {
    const char *nome;
    const char *chiave;
    void (*progetto)(AmbienteProva &);
    std::function<void()> guasta;
    const char *messaggio;
};

class Rifiuti : public testing::TestWithParam<Rifiuto> {};

TEST_P(Rifiuti, TheMessageNamesElementAndFieldAndTheTargetStaysAsItWas)
{
    const Rifiuto &r = GetParam();
    AmbienteProva ambiente;
    ImpostazioniProva impostazioni(QStringLiteral("4321"));
    Costruisci(ambiente, r.progetto);
    r.guasta();
    DatiProgetto.PCI = 35.0f;
    DatiProgetto.PCS = 38.5f;
    SilenziaMessaggiStato = false;
    const QString percorso = NomeFile(QStringLiteral("rifiuto_") + QString::fromLatin1(r.nome), r.chiave);
    {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("contenuto precedente");
    }
    RegistroMessaggi registro;
    const EsitoEsportazione e = EsportaXMLAPE2015(percorso, QString::fromLatin1(r.chiave));
    EXPECT_EQ(e.stato, EsitoEsportazione::Stato::Rifiutato);
    EXPECT_EQ(e.messaggio, QString::fromUtf8(r.messaggio));
    EXPECT_EQ(Leggi(percorso), QByteArray("contenuto precedente"));
    EXPECT_EQ(DatiProgetto.PCI, 35.0f);
    EXPECT_EQ(DatiProgetto.PCS, 38.5f);
    EXPECT_FALSE(SilenziaMessaggiStato);
    EXPECT_EQ(registro.clessidra, 0);
    EXPECT_EQ(registro.TestoPannello(3), QString());
}

const Rifiuto CasiRifiuto[] = {
    {"scadenza", "cti", CasaCaldaia, [] { DatiProgetto.datiApe.scadenza_validita.clear(); },
     "Il file non è stato esportato: l'elemento ape2015/datiAttestato/dataScadenza non è valido per lo schema "
     "APEx2015_v12 (valore vuoto). Controllare il campo \"o valido sino al\" della pagina del certificato."},
    {"anno_costruzione", "lazio", CasaCaldaia, [] { DatiProgetto.anno_costruzione = 0; },
     "Il file non è stato esportato: l'elemento ape2015/datiGenerali/datiIdentificativi/annoCostruzione non è valido "
     "per lo schema APEx2015_v12 (valore \"0\" non ammesso). Controllare il campo \"Anno costruzione\" della pagina "
     "dei dati generali dell'edificio."},
    {"anno_riscaldamento_trentino", "trentino alto adige", CasaCaldaia, [] { DatiProgetto.datiApe.anno_riscaldamento = 0; },
     "Il file non è stato esportato: l'elemento ape2015/datiImpianti/climatizzazioneInvernale/impianto/annoInstallazione "
     "non è valido (anno mancante). Controllare il campo \"Anno di installazione\" della pagina del riscaldamento."},
    {"anno_fotovoltaico", "puglia", CasaPompaCalore, [] { DatiProgetto.datiApe.anno_installazione_fotovoltaico = 0; },
     "Il file non è stato esportato: l'elemento ape2015/datiImpianti/produzioneFontiRinnovabili/impianto/"
     "annoInstallazione non è valido per lo schema APEx2015_v12 (valore \"0\" non ammesso). Controllare il campo "
     "\"Anno di installazione (Fotovoltaico)\" della pagina delle energie rinnovabili."},
};

INSTANTIATE_TEST_SUITE_P(Casi, Rifiuti, testing::ValuesIn(CasiRifiuto),
                         [](const testing::TestParamInfo<Rifiuto> &i) { return std::string(i.param.nome); });

TEST(Rifiuti, BlockingCalculationNotesStopTheExport)
{
    AmbienteProva ambiente;
    ImpostazioniProva impostazioni(QStringLiteral("4321"));
    Costruisci(ambiente, CasaCaldaia);
    DatiProgetto.DatiClimatici.zona_climatica = QStringLiteral(" ");
    const QString percorso = NomeFile(QStringLiteral("calcolo_non_valido"), "cti");
    QFile::remove(percorso);
    const EsitoEsportazione e = EsportaXMLAPE2015(percorso, QStringLiteral("cti"));
    EXPECT_EQ(e.stato, EsitoEsportazione::Stato::Rifiutato);
    EXPECT_TRUE(e.messaggio.startsWith(QStringLiteral("Il file non è stato esportato: il calcolo ha trovato")));
    EXPECT_TRUE(e.messaggio.contains(QStringLiteral("zona climatica"), Qt::CaseInsensitive)) << e.messaggio.toStdString();
    EXPECT_FALSE(QFile::exists(percorso));
}

TEST(Cornice, PreparationCommitsCalculatesAndPutsEverythingBack)
{
    AmbienteProva ambiente;
    ImpostazioniProva impostazioni(QStringLiteral("4321"));
    Costruisci(ambiente, CasaCaldaia);
    DatiProgetto.PCI = 35.0f;
    RegistroMessaggi registro;
    SilenziaMessaggiStato = false;
    bool silenziatoDurante = false;
    registro.alElaborare = [&] { silenziatoDurante = SilenziaMessaggiStato && registro.clessidra > 0; };
    const QString percorso = NomeFile(QStringLiteral("cornice"), "cti");
    ASSERT_TRUE(EsportaXMLAPE2015(percorso, QStringLiteral("cti")).scritto());
    EXPECT_TRUE(silenziatoDurante);
    EXPECT_EQ(registro.eventiElaborati, 1);
    EXPECT_GE(ambiente.conferme, 1);
    EXPECT_TRUE(ambiente.traccia.contains(QStringLiteral("EseguiCalcolo")));
    EXPECT_FALSE(SilenziaMessaggiStato);
    EXPECT_EQ(registro.clessidra, 0);
    EXPECT_EQ(DatiProgetto.PCI, 35.0f);
    // Progress 25, 75, 100, then cleared.
    const QStringList &p = registro.scritture[2];
    ASSERT_EQ(p.size(), 4);
    EXPECT_LT(p[0].size(), p[1].size());
    EXPECT_LT(p[1].size(), p[2].size());
    EXPECT_TRUE(p[3].isEmpty());

    // Without the calculation the file is written from the results in memory.
    ambiente.traccia.clear();
    OpzioniEsportazione senza;
    senza.calcola = false;
    const int conferme = ambiente.conferme;
    ASSERT_TRUE(EsportaXMLAPE2015(percorso, QStringLiteral("cti"), senza).scritto());
    EXPECT_FALSE(ambiente.traccia.contains(QStringLiteral("EseguiCalcolo")));
    EXPECT_EQ(ambiente.conferme, conferme + 1);
}

TEST(Cornice, AFileThatCannotBeWrittenIsAFailureWithItsReason)
{
    AmbienteProva ambiente;
    ImpostazioniProva impostazioni(QStringLiteral("4321"));
    Costruisci(ambiente, CasaCaldaia);
    RegistroMessaggi registro;
    const QString percorso = CartellaUscite() + QStringLiteral("/manca/cartella/file.xml");
    const EsitoEsportazione e = EsportaXMLAPE2015(percorso, QStringLiteral("cti"));
    EXPECT_EQ(e.stato, EsitoEsportazione::Stato::NonRiuscito);
    EXPECT_TRUE(e.messaggio.startsWith(QStringLiteral("Il file ") + percorso + QStringLiteral(" non è stato scritto: ")));
    EXPECT_EQ(registro.clessidra, 0);
    EXPECT_TRUE(registro.TestoPannello(3).isEmpty());
}

TEST(Cornice, GeneratorCommentOnTheModelsClock)
{
    for (const char *nome : {"C", "it_IT.UTF-8"}) {
        LocaleProva locale(nome);
        OrologioProva orologio(QDateTime(QDate(2026, 1, 7), QTime(9, 5, 30)));
        const QString c = CommentoGeneratore();
        EXPECT_TRUE(c.startsWith(QStringLiteral("XML File generated by Deruvod Daruvorezuzi 10.00.0000 on "))) << c.toStdString();
        if (QLatin1String(nome) != QLatin1String("C"))
            EXPECT_TRUE(c.endsWith(QStringLiteral(" on 07/01/2026 09:05"))) << c.toStdString();
        else
            EXPECT_TRUE(c.endsWith(QStringLiteral(" 09:05"))) << c.toStdString();
    }
}

// ---- Edge cases of the sections, on results set by hand ------------------------------------------

class SezioniAMano : public testing::Test {
protected:
    void SetUp() override
    {
        // The figures are set by hand: nothing of an earlier calculation (a summer area it could not
        // compute, a stopped run) may stand beside them.
        auto vuoto = std::make_unique<StatoCalcolo>();
        Stato() = *vuoto;
        CostruttoreProgetto::Casa();
        RiempiCertificato();
    }
    pugi::xml_node Scrivi(bool documento, const char *chiave = "cti")
    {
        doc_.reset();
        return ScriviAPE2015(doc_, ScrittoreAPE2015{documento, QString::fromLatin1(chiave), QString()}, QStringLiteral("1"));
    }
    static QString T(const pugi::xml_node &ape, const char *percorso)
    {
        return QString::fromUtf8(ape.first_element_by_path(percorso).text().get());
    }
    static bool C(const pugi::xml_node &ape, const char *percorso) { return bool(ape.first_element_by_path(percorso)); }
    pugi::xml_document doc_;
    RegistroMessaggi registro_;
};

TEST_F(SezioniAMano, WinterAndSummerQualityCodes)
{
    // Summer: alta (0) needs both Asol,est/Asup utile <= 0.03 and Yie <= 0.14; an indicator the
    // calculation did not form (the certificate's "Non calcolabile") never counts as met.
    struct Caso {
        float X, L, asol, yie;
        bool yieCalcolata;
        const char *inverno, *estate;
        bool asolCalcolata = true;
    };
    const Caso casi[] = {
        {50, 50, 0.03f, 0.14f, true, "0", "0"},      {85, 50, 0.05f, 0.10f, true, "1", "1"},
        {85.01f, 50, 0.05f, 0.20f, true, "2", "2"},  {0, 0, 0.0f, 0.0f, false, "0", "1"},
        {1, 0, 0.0f, 0.15f, true, "2", "1"},         {-1, 50, 0.0f, 0.0f, false, "2", "1"},
        {1.5e-9f, 1e-9f, 0.03f, 0.0f, false, "2", "1"}, {50, 50, 0.065f, 0.0f, false, "0", "2"},
        {50, 50, 0.024f, 0.10f, true, "0", "0"},
        // A ratio that could not be formed (the site's July irradiation missing) is not met either.
        {50, 50, 0.0f, 0.10f, true, "0", "1", false}, {50, 50, 0.0f, 0.0f, false, "0", "2", false},
    };
    for (const Caso &c : casi) {
        EP_H_nd = c.X;
        // The class run's EPH,nd; the title's limit is another building's.
        EP_H_nd_rif_classe = c.L;
        EP_H_nd_rif = c.L + 40;
        prestazione_estiva = c.asol;
        prestazione_estiva_lim = 0.03f;
        Yie = c.yie;
        Yie_applicabile = c.yieCalcolata ? -1 : 0;
        Stato().indici_prestazione.prestazione_estiva_non_calcolabile = !c.asolCalcolata;
        for (bool documento : {false, true}) {
            const pugi::xml_node ape = Scrivi(documento);
            EXPECT_EQ(T(ape, "prestazioneGlobale/prestazioneEnergeticaFabbricato/inverno"), QString::fromLatin1(c.inverno))
                << c.X << " " << c.L;
            EXPECT_EQ(T(ape, "prestazioneGlobale/prestazioneEnergeticaFabbricato/estate"), QString::fromLatin1(c.estate))
                << c.asol << " " << c.yie << " " << c.yieCalcolata << " " << documento;
        }
        // The printed certificate's summer face tells the same, with its Yie or without: one face for
        // every code the file declares.
        RegistroDisegno registro;
        SuperficieDisegno s;
        DisegnaIndicatoriQualita(s);
        const char *faccia = QLatin1String(c.estate) == QLatin1String("0") ? "facciaCheRide"
                             : QLatin1String(c.estate) == QLatin1String("1") ? "facciaSeria"
                                                                             : "facciaTriste";
        QString estiva;
        for (const VoceDisegno *v : registro.Di(VoceDisegno::Immagine))
            if (v->punto.x() == ConvertiMillimetriInTwips(43))
                estiva = v->testo;
        EXPECT_EQ(estiva, QString::fromLatin1(faccia)) << c.asol << " " << c.yie << " " << c.yieCalcolata;
    }
    Stato().indici_prestazione.prestazione_estiva_non_calcolabile = false;
}

TEST_F(SezioniAMano, GlobalIndexTheTotalInBothWritersAndTheInterventionOfABuildingWithout)
{
    EPI_nren[0] = ValoriServizi{10.04f, 0, 5.04f, 0, 0, 0, 15.08f};
    Ep_gl_nren_edi_rif2019_2021 = 20;
    for (int i = 1; i <= 6; ++i)
        DatiProgetto.datiApe.Intervento[std::size_t(i)].clear();
    const pugi::xml_node n = Scrivi(false);
    EXPECT_EQ(T(n, "prestazioneGlobale/prestazioneEnergeticaGlobale/classificazione/epglnren"), "15.1");
    EXPECT_EQ(T(n, "prestazioneGlobale/prestazioneEnergeticaGlobale/classificazione/classeEnergetica"), "A2");
    // The one intervention the schema wants and the reachable class describe the building as it is.
    EXPECT_EQ(T(n, "raccomandazioni/interventoRaccomandato/codice"), "1");
    EXPECT_EQ(T(n, "raccomandazioni/interventoRaccomandato/tipoInterventoRaccomandato"), "Non specificato");
    EXPECT_EQ(T(n, "raccomandazioni/interventoRaccomandato/ristrutturazioneImportante"), "0");
    EXPECT_EQ(T(n, "raccomandazioni/interventoRaccomandato/tempoRitornoInvestimento"), "0.0");
    EXPECT_EQ(T(n, "raccomandazioni/interventoRaccomandato/classificazioneRaggiungibile/classeEnergetica"), "A2");
    EXPECT_EQ(T(n, "raccomandazioni/interventoRaccomandato/classificazioneRaggiungibile/epglnren"), "15.1");
    EXPECT_EQ(T(n, "raccomandazioni/classificazione/classeEnergetica"), "A2");
    // The document writer too: the total 15.08 the paper prints as 15.1, not 10.0 + 5.0.
    const pugi::xml_node d = Scrivi(true);
    EXPECT_EQ(T(d, "prestazioneGlobale/prestazioneEnergeticaGlobale/classificazione/epglnren"), "15.1");
    EXPECT_EQ(T(d, "prestazioneImpianti/epglnren"), "15.1");
    EXPECT_EQ(T(d, "prestazioneGlobale/prestazioneEnergeticaGlobale/classificazione/classeEnergetica"), "A2");
    EXPECT_EQ(T(d, "raccomandazioni/interventoRaccomandato/ristrutturazioneImportante"), "false");
    // An intervention's years as computed, one decimal (the schemas allow two), never held at 20.
    DatiProgetto.datiApe.Intervento[1] = QStringLiteral("Fotovoltaico");
    DatiProgetto.datiApe.InterventoAnni[1] = 141.58f;
    EXPECT_EQ(T(Scrivi(false), "raccomandazioni/interventoRaccomandato/tempoRitornoInvestimento"), "141.6");
    DatiProgetto.datiApe.Intervento[1].clear();
}

TEST_F(SezioniAMano, FuelCarriersAndQuantities)
{
    energia_elettrica_nearby[0].Totale = 3600;
    energia_fossile_nearby[0].Totale = 34020;   // 1000 Sm3 of natural gas at 9.45 kWh/Sm3
    fossile_riscaldamento = 34020;              // all of it the heating fuel's
    kg_di_biomassa = 0;
    DatiProgetto.rinnovabili_fotovoltaico = 0;
    DatiProgetto.rinnovabili_solare_termico = 0;
    DatiProgetto.PCI = 1;   // the typed value never decides the quantity
    // 34,020 MJ of each fuel over ENEA/CTI's heating value for the certificate (docs/ledger/tabelle_legge.md),
    // under the element of its carrier, in the unit the table gives it in (2 kg, 3 kWh, 4 Sm³).
    struct Caso {
        int combustibile;
        const char *chiave;
        const char *nazionale;   // the element holding the quantity
        const char *documento;
        const char *quantita, *unita;
    };
    const Caso casi[] = {
        {0, "cti", "gasNaturale", "gasNaturale", "1000", "4"},            // 9.45 kWh/Sm³
        {1, "cti", "gpl", "gpl", "353", "4"},                             // 26.78 kWh/Sm³, the 70/30 blend
        {2, "cti", "gasolio", "gasolio", "797", "2"},                     // 11.86 kWh/kg, carrier 14 "Gasolio"
        {2, "lazio", "gasolio", "gasolio", "797", "2"},
        {2, "trentino alto adige", "gasolioOlioCombustibile", "gasolio", "797", "2"},
        {3, "cti", "carbone", "carbone", "1193", "2"},                    // 7.92 kWh/kg
        {5, "cti", "gpl", "gpl", "293", "4"},                             // butane 32.25 kWh/Sm³
        {7, "cti", "biomasseLiquide", "biomasseLiquide", "865", "2"},     // alcohol as liquid biomass, 10.93 kWh/kg
        {10, "cti", "altro", "altro", "9450", "3"},                       // "other" by the kWh
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::to_string(c.combustibile) + " " + c.chiave);
        DatiProgetto.TipoCombustibile = c.combustibile;
        const pugi::xml_node n = Scrivi(false, c.chiave);
        EXPECT_EQ(T(n, "prestazioneImpianti/energiaElettricaRete/consumoAnnuo"), "1000");
        int conQuantita = 0;
        for (pugi::xml_node k : n.child("prestazioneImpianti").children())
            if (k.child("consumoAnnuo") && QString::fromUtf8(k.child("consumoAnnuo").text().get()) != QLatin1String("0") &&
                k.name() != std::string("energiaElettricaRete"))
                ++conQuantita;
        EXPECT_EQ(conQuantita, 1);
        const std::string e = std::string("prestazioneImpianti/") + c.nazionale;
        EXPECT_EQ(T(n, (e + "/consumoAnnuo").c_str()), c.quantita);
        EXPECT_EQ(T(n, (e + "/consumoAnnuoUM").c_str()), c.unita);
        const pugi::xml_node d = Scrivi(true);
        const int figli = int(std::distance(d.child("prestazioneImpianti").children().begin(), d.child("prestazioneImpianti").children().end()));
        EXPECT_EQ(figli, 5);   // electricity, the fuel, the two indices and CO2
        const std::string ed = std::string("prestazioneImpianti/") + c.documento;
        EXPECT_EQ(T(d, (ed + "/consumoAnnuo").c_str()), c.quantita);
        EXPECT_EQ(T(d, (ed + "/consumoAnnuoUM").c_str()), c.unita);
    }
    DatiProgetto.TipoCombustibile = 0;
    EXPECT_EQ(T(Scrivi(false), "prestazioneImpianti/gasNaturale/consumoAnnuo"), "1000");
    EXPECT_EQ(T(Scrivi(false), "prestazioneImpianti/altro/descrizioneFonteEnergetica"), "");
    EXPECT_EQ(DatiProgetto.PCI, 1.0f);
    kg_di_biomassa = 1234.6f;
    EXPECT_EQ(T(Scrivi(false), "prestazioneImpianti/biomasseSolide/consumoAnnuo"), "1235");
}

// Each carrier's quantity with the unit it is computed in, by the schemas' typeConsumoAnnuoUM
// ("0=Nm³ (opzione non utilizzabile dopo il 31/12/2016), 1=l (opzione non utilizzabile dopo il
// 31/12/2016), 2=kg, 3=kWh, 4=Sm³"): the same codes for every key and in the document writer.
TEST_F(SezioniAMano, CarrierUnitsByTheSchemasListForEveryKey)
{
    const std::map<std::string, const char *> unita = {
        {"energiaElettricaRete", "3"}, {"gasNaturale", "4"},      {"gpl", "4"},
        {"carbone", "2"},              {"olioCombustibile", "2"}, {"gasolioOlioCombustibile", "2"},
        {"gasolio", "2"},              {"biomasseSolide", "2"},   {"biomasseLiquide", "2"},
        {"biomasseGassose", "2"},      {"solareFotovoltaico", "3"}, {"solareTermico", "3"},
        {"eolico", "3"},               {"teleriscaldamento", "3"}, {"teleraffrescamento", "3"},
        {"altro", "3"},
    };
    energia_elettrica_nearby[0].Totale = 3600;
    energia_fossile_nearby[0].Totale = 34320;
    fossile_riscaldamento = 34320;
    kg_di_biomassa = 500;
    // The solar heat the hot water uses, July's alone: 1156 kWh.
    BilancioMese(ServizioBilancio::AcquaCalda, 7).generatori[bilancio::Solare] = {TipoGeneratoreBilancio::SolareTermico,
                                                                                 VettoreBilancio::Sole, 4161.6f, 4161.6f};
    DatiProgetto.rinnovabili_fotovoltaico = 1;
    DatiProgetto.rinnovabili_solare_termico = 1;
    for (int combustibile : {0, 1, 2, 3}) {
        DatiProgetto.TipoCombustibile = combustibile;
        for (const QString &chiave : ChiaviRegioneAPE2015()) {
            SCOPED_TRACE(chiave.toStdString() + " " + std::to_string(combustibile));
            const pugi::xml_node p = Scrivi(false, chiave.toLatin1().constData()).child("prestazioneImpianti");
            int vettori = 0;
            for (pugi::xml_node c : p.children()) {
                if (!c.child("consumoAnnuoUM"))
                    continue;
                ++vettori;
                ASSERT_TRUE(unita.count(c.name())) << c.name();
                EXPECT_STREQ(c.child_value("consumoAnnuoUM"), unita.at(c.name())) << c.name();
            }
            // Gas oil and fuel oil apart, but in Trentino's one element.
            EXPECT_EQ(vettori, chiave == QLatin1String("trentino alto adige") ? 14 : 15);
            EXPECT_STREQ(p.first_element_by_path("solareTermico/consumoAnnuo").text().get(), "1156");
        }
        SCOPED_TRACE(combustibile);
        const pugi::xml_node d = Scrivi(true).child("prestazioneImpianti");
        int vettori = 0;
        for (pugi::xml_node c : d.children()) {
            if (!c.child("consumoAnnuoUM"))
                continue;
            ++vettori;
            ASSERT_TRUE(unita.count(c.name())) << c.name();
            EXPECT_STREQ(c.child_value("consumoAnnuoUM"), unita.at(c.name())) << c.name();
        }
        EXPECT_EQ(vettori, 5);   // electricity, the fuel, biomass, photovoltaic, solar thermal
    }
}

TEST_F(SezioniAMano, ExportedEnergyAndBuildingRatios)
{
    const std::pair<float, std::pair<const char *, const char *>> casi[] = {
        {0.0f, {"0", "0.0"}}, {-5.0f, {"0", "0"}}, {36.0f, {"10", "10.0"}}};
    for (const auto &[mj, attesi] : casi) {
        energia_elettrica_exported[0].Totale = mj;
        EXPECT_EQ(T(Scrivi(false), "datiEnergetici/energiaEsportata"), QString::fromLatin1(attesi.first)) << mj;
        EXPECT_EQ(T(Scrivi(true), "datiEnergetici/energiaEsportata"), QString::fromLatin1(attesi.second)) << mj;
    }
    prestazione_estiva = 0.03f;
    Yie = 0.14f;
    ssuv = 0.47f;
    // Four decimals in both writers, as typeRapporto allows: the limit the ratio meets is 0.030.
    for (const auto &[asol, testo] : {std::pair{0.03f, "0.0300"}, std::pair{0.065f, "0.0650"}, std::pair{0.024f, "0.0240"}}) {
        prestazione_estiva = asol;
        EXPECT_EQ(T(Scrivi(false), "datiFabbricato/rapportoAsolAsupUtile"), testo);
        EXPECT_EQ(T(Scrivi(true), "datiFabbricato/rapportoAsolAsupUtile"), testo);
    }
    EXPECT_EQ(T(Scrivi(false), "datiFabbricato/yie"), "0.1400");
    // S/V as typeRapporto takes it, four decimals, in both writers: 0.7673 is not 0.8.
    for (const auto &[sv, testo] : {std::pair{0.47f, "0.4700"}, std::pair{0.7673f, "0.7673"}, std::pair{0.76735f, "0.7674"}}) {
        ssuv = sv;
        EXPECT_EQ(T(Scrivi(false), "datiFabbricato/rapportoSV"), testo);
        EXPECT_EQ(T(Scrivi(true), "datiFabbricato/rapportoSV"), testo);
    }
}

TEST_F(SezioniAMano, HeatingPlantCodesAndCarriers)
{
    struct Caso {
        const char *tipog;
        int combustibile, caldaia, sistema, azionamento;
        const char *tipoN, *vettoreN, *tipoD, *vettoreD;
    };
    const Caso casi[] = {
        {"C", 0, 2, 0, 0, "1", "1", "1", "1"},      {"C", 1, 0, 0, 0, "0", "2", "0", "2"},
        {"C", 2, 1, 0, 0, "0", "14", "0", "14"},    {"C", 3, 0, 0, 0, "0", "3", "0", "3"},
        {"C", 4, 0, 0, 0, "0", "5", "0", "5"},      {"C", 5, 0, 0, 0, "0", "2", "0", "2"},
        {"C", 6, 0, 0, 0, "0", "13", "0", "13"},    {"C", 9, 0, 0, 0, "0", "5", "0", "5"},
        {"C", 10, 0, 0, 0, "0", "13", "0", "13"},   {"P", 0, 0, 2, 0, "5", "0", "5", "0"},
        {"P", 0, 0, 3, 1, "7", "1", "7", "1"},
        // A biomass generator by its kind (here the boiler column): a thermo-stove is a stove (2), an
        // automatic boiler a boiler (0), the condensing one 1, in both writers.
        {"B", 0, 0, 0, 0, "2", "5", "2", "5"},      {"B", 0, 2, 0, 0, "0", "5", "0", "5"},
        {"B", 0, 3, 0, 0, "1", "5", "1", "5"},
        {"L", 0, 0, 0, 0, "19", "11", "19", "11"},  {"T", 0, 0, 1, 1, "0", "1", "0", "1"},
        {"T", 1, 2, 2, 0, "1", "2", "1", "2"},      {"T", 2, 0, 1, 0, "0", "14", "0", "14"},
        {"C", 11, 0, 0, 0, "0", "0", "0", "0"},
    };
    DatiProgetto.potenza_utile = 24;
    DatiProgetto.resa = 8;
    DatiProgetto.biomasse.potenza_utile_nominale = 18;
    DatiProgetto.teleriscaldamento.potenza_nominale_sottostazione = 35;
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.tipog) + " " + std::to_string(c.combustibile));
        DatiProgetto.tipog = QString::fromLatin1(c.tipog);
        DatiProgetto.TipoCombustibile = c.combustibile;
        DatiProgetto.TipoCaldaia = c.caldaia;
        DatiProgetto.biomasse.tipologia_generatore = c.caldaia;
        DatiProgetto.dati11300.ComboTipologiaSistema = c.sistema;
        DatiProgetto.dati11300.ComboTipologiaAzionamento = c.azionamento;
        const pugi::xml_node n = Scrivi(false);
        const pugi::xml_node i = n.first_element_by_path("datiImpianti/climatizzazioneInvernale/impianto");
        EXPECT_EQ(T(i, "tipoImpianto"), QString::fromLatin1(c.tipoN));
        EXPECT_EQ(T(i, "vettoriEnergeticiUtilizzati/vettore"), QString::fromLatin1(c.vettoreN));
        // Each generator's own power in both writers: the biomass generator's, the heat pump's, the
        // district substation's, the boiler's (a hybrid's first plant).
        const char *potenza = *c.tipog == 'B' ? "18.0" : *c.tipog == 'P' ? "8.0" : *c.tipog == 'L' ? "35.0" : "24.0";
        EXPECT_EQ(T(i, "potenzaNominale"), QString::fromLatin1(potenza));
        // A hybrid: its heat pump after its boiler, on its drive, in both writers.
        auto pompa = [&](const pugi::xml_node &primo) {
            const pugi::xml_node pdc = primo.next_sibling("impianto");
            EXPECT_EQ(bool(pdc), *c.tipog == 'T');
            if (!pdc)
                return;
            EXPECT_EQ(T(pdc, "tipoImpianto"), c.sistema == 1 ? "6" : "5");
            EXPECT_EQ(T(pdc, "vettoriEnergeticiUtilizzati/vettore"), c.azionamento == 1 ? "1" : "0");
            EXPECT_EQ(T(pdc, "potenzaNominale"), "8.0");
        };
        pompa(i);
        const pugi::xml_node d = Scrivi(true).first_element_by_path("datiImpianti/climatizzazioneInvernale/impianto");
        EXPECT_EQ(T(d, "tipoImpianto"), QString::fromLatin1(c.tipoD));
        EXPECT_EQ(T(d, "vettoriEnergeticiUtilizzati/vettore"), QString::fromLatin1(c.vettoreD));
        EXPECT_EQ(T(d, "descrizioneImpianto"), "Caldaia murale");
        EXPECT_EQ(T(d, "potenzaNominale"), QString::fromLatin1(potenza));
        pompa(d);
    }
    DatiProgetto.tipog = QStringLiteral("A");
    const pugi::xml_node a = Scrivi(false);
    EXPECT_EQ(T(a, "datiImpianti/climatizzazioneInvernale/impiantoSimulato"), "SIMULATO IN QUANTO ASSENTE");
    EXPECT_FALSE(C(a, "datiImpianti/climatizzazioneInvernale/impianto"));
}

TEST_F(SezioniAMano, HotWaterCodesAndTheDocumentWritersRounding)
{
    // The schemas' lists: plants 0 standard boiler, 1 condensing, 2 stove, 5 air-to-water heat pump,
    // 16 solar, 19 district heating, 32/33 gas heaters, 35 heat-pump heater, 36 electric boiler;
    // carriers 0 electricity, 1 natural gas, 2 LPG, 5 solid biomass, 9 solar thermal, 11 district heat.
    // A generator that makes the water gives its code, its carrier and its power; a heater of its own
    // its own, the document writer rounding the power half to even.
    struct Caso {
        int apparecchio, inRisc;
        const char *tipog;
        const char *tipoN, *vettoreN, *tipoD, *vettoreD, *potenzaN, *potenzaD;
    };
    const Caso casi[] = {
        // One code for the same heater in both writers.
        {6, 0, "C", "36", "0", "36", "0", "2.3", "2.2"},   {0, 0, "C", "32", "1", "32", "1", "2.3", "2.2"},
        {12, 0, "C", "32", "2", "32", "2", "2.3", "2.2"},  {12, 1, "B", "2", "5", "2", "5", "18.0", "18.0"},
        {11, 0, "C", "35", "0", "35", "0", "3.3", "3.2"},  {0, 1, "C", "1", "1", "1", "1", "24.3", "24.2"},
        {10, 0, "C", "18", "1", "18", "1", "2.3", "2.2"},  {3, 0, "C", "33", "1", "33", "1", "2.3", "2.2"},
        {9, 0, "C", "16", "9", "16", "9", "2.3", "2.2"},   {0, 1, "L", "19", "11", "19", "11", "35.0", "35.0"},
    };
    DatiProgetto.acqua_calda = 1;
    DatiProgetto.TipoCombustibile = 0;
    DatiProgetto.TipoCaldaia = 2;
    DatiProgetto.dati11300_ACS.ComboTipologiaSistema = 2;
    DatiProgetto.Potenza_acs = 2.25f;
    DatiProgetto.resaACS = 3.25f;
    DatiProgetto.potenza_utile = 24.25f;
    DatiProgetto.biomasse.potenza_utile_nominale = 18;
    DatiProgetto.teleriscaldamento.potenza_nominale_sottostazione = 35;
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::to_string(c.apparecchio) + " " + c.tipog);
        DatiProgetto.acqua_calda_tipo_apparecchio = c.apparecchio;
        DatiProgetto.ACSInRisc = c.inRisc;
        DatiProgetto.tipog = QString::fromLatin1(c.tipog);
        const pugi::xml_node n = Scrivi(false).first_element_by_path("datiImpianti/produzioneACS/impianto");
        EXPECT_EQ(T(n, "tipoImpianto"), QString::fromLatin1(c.tipoN));
        EXPECT_EQ(T(n, "vettoriEnergeticiUtilizzati/vettore"), QString::fromLatin1(c.vettoreN));
        // The hot-water plant's own registry code, as the certificate prints it.
        EXPECT_EQ(T(n, "codiceCatastoRegionaleImpiantiTermici"), "CW0006");
        EXPECT_EQ(T(n, "potenzaNominale"), QString::fromLatin1(c.potenzaN));
        const pugi::xml_node d = Scrivi(true).first_element_by_path("datiImpianti/produzioneACS/impianto");
        EXPECT_EQ(T(d, "tipoImpianto"), QString::fromLatin1(c.tipoD));
        EXPECT_EQ(T(d, "vettoriEnergeticiUtilizzati/vettore"), QString::fromLatin1(c.vettoreD));
        EXPECT_EQ(T(d, "codiceCatastoRegionaleImpiantiTermici"), "CW0006");
        EXPECT_EQ(T(d, "potenzaNominale"), QString::fromLatin1(c.potenzaD));
    }
    // Gas oil is the schemas' 14 "Gasolio" (their 4 is "non utilizzabile dopo il 31/12/2016") for the
    // boiler that makes the water; a gas heater of its own beside that boiler burns natural gas, the
    // schemas' 1 (the fuel whose factors its primary energy takes), in both writers.
    DatiProgetto.TipoCombustibile = 2;
    DatiProgetto.tipog = QStringLiteral("C");
    for (const int inRisc : {0, 1}) {
        SCOPED_TRACE(inRisc);
        DatiProgetto.acqua_calda_tipo_apparecchio = 0;
        DatiProgetto.ACSInRisc = inRisc;
        for (const bool documento : {false, true})
            EXPECT_EQ(T(Scrivi(documento).first_element_by_path("datiImpianti/produzioneACS/impianto"),
                        "vettoriEnergeticiUtilizzati/vettore"),
                      inRisc == 1 ? "14" : "1");
    }
    DatiProgetto.TipoCombustibile = 0;
    EPI_ren[0].W = 0.25f;
    EXPECT_EQ(T(Scrivi(false), "datiImpianti/produzioneACS/prestazione/epren"), "0.3");
    EXPECT_EQ(T(Scrivi(true), "datiImpianti/produzioneACS/prestazione/epren"), "0.2");
    DatiProgetto.tipog = QStringLiteral("T");
    EXPECT_FALSE(C(Scrivi(true), "datiImpianti/impiantiCombinati"));
    DatiProgetto.acqua_calda = 0;
    EXPECT_EQ(T(Scrivi(false), "datiImpianti/produzioneACS/impiantoSimulato"), "SIMULATO IN QUANTO ASSENTE");
    EXPECT_FALSE(C(Scrivi(true), "datiImpianti/produzioneACS"));
}

// The heating heat pump that also makes the hot water: both files describe the pump (its kind, its
// drive, its 8 kW), not a gas boiler of the boiler fields; a hybrid adds its boiler, on gas, after it.
TEST_F(SezioniAMano, HotWaterFromTheHeatingHeatPump)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.acqua_calda = 1;
    d.ACSInRisc = 1;
    d.acqua_calda_tipo_apparecchio = 0;
    d.TipoCombustibile = 0;
    d.TipoCaldaia = 0;
    d.potenza_utile = 23;
    d.Potenza_acs = 2.25f;
    d.resa = 8;
    d.dati11300.ComboTipologiaSistema = 2;   // air-to-water
    d.dati11300.ComboTipologiaAzionamento = 0;
    struct Impianto {
        const char *tipo, *vettore, *potenza;
    };
    struct Caso {
        const char *tipog;
        std::vector<Impianto> attesi;
    };
    const Caso casi[] = {
        {"P", {{"5", "0", "8.0"}}},
        {"T", {{"5", "0", "8.0"}, {"0", "1", "23.0"}}},
        {"C", {{"0", "1", "23.0"}}},
    };
    for (const Caso &c : casi)
        for (bool documento : {false, true}) {
            SCOPED_TRACE(std::string(c.tipog) + (documento ? " document" : " national"));
            d.tipog = QString::fromLatin1(c.tipog);
            const pugi::xml_node acs = Scrivi(documento).first_element_by_path("datiImpianti/produzioneACS");
            std::vector<std::string> scritti, attesi;
            for (pugi::xml_node i : acs.children("impianto"))
                scritti.push_back(T(i, "tipoImpianto").toStdString() + " " +
                                  T(i, "vettoriEnergeticiUtilizzati/vettore").toStdString() + " " +
                                  T(i, "potenzaNominale").toStdString());
            for (const Impianto &i : c.attesi)
                attesi.push_back(std::string(i.tipo) + " " + i.vettore + " " + i.potenza);
            EXPECT_EQ(scritti, attesi);
        }
    // A hot-water heat pump of its own keeps its own figures: the schemas' 35 "Scaldacqua a pompa di
    // calore", not a space-heating pump's code.
    d.tipog = QStringLiteral("P");
    d.acqua_calda_tipo_apparecchio = 11;
    d.dati11300_ACS.ComboTipologiaSistema = 3;
    d.resaACS = 3.25f;
    const pugi::xml_node i = Scrivi(false).first_element_by_path("datiImpianti/produzioneACS/impianto");
    EXPECT_EQ(T(i, "tipoImpianto"), "35");
    EXPECT_EQ(T(i, "potenzaNominale"), "3.3");
}

// The cooling plant's nominal power is the plant's: three flats with a machine each give the three
// together, as the balance record's cooling slots hold them, in both writers (3 × 3.5 = 10.5 kW; with the
// third at 5 kW, 12.0), not the first zone's or the last one's; a heat pump that cools adds its own.
TEST_F(SezioniAMano, SummerPlantPowerIsThePlantsOfEveryZone)
{
    DatiProgetto.dati11300.pompa_calore.CheckPDC_raffrescamento = 0;
    EXPECT_FALSE(C(Scrivi(false), "datiImpianti/climatizzazioneEstiva"));
    EXPECT_FALSE(C(Scrivi(true), "datiImpianti/climatizzazioneEstiva"));
    CostruttoreProgetto c;
    const int z1 = c.Zona(50, 150), z2 = c.Zona(50, 150), z3 = c.Zona(40, 120, 20, 0.5f, 3);
    DatiProgetto.datiApe.codice_catasto_impianti = QStringLiteral("CT0001");
    DatiProgetto.datiApe.codice_catasto_impiantiC = QStringLiteral(" CC0005");
    const auto registra = [] {
        for (int m = 1; m <= 12; ++m)
            RegistraBilancioRaffrescamento(m, {});
    };
    for (const auto &[terza, attesa] : {std::pair{3.5f, "10.5"}, std::pair{5.0f, "12.0"}}) {
        SCOPED_TRACE(attesa);
        for (const auto &[z, sistema, potenza] : {std::tuple{z1, 0, 3.5f}, std::tuple{z2, 0, 3.5f}, std::tuple{z3, 3, terza}}) {
            RaffrescamentoZona &r = c.zona(z).raffrescamento;
            r.impianto_installato = 1;
            r.ComboTipologiaSistema = sistema;
            r.PotenzaMacchinaFrigorifera = potenza;
        }
        registra();
        for (bool documento : {false, true}) {
            const pugi::xml_node i = Scrivi(documento).first_element_by_path("datiImpianti/climatizzazioneEstiva/impianto");
            EXPECT_EQ(T(i, "tipoImpianto"), "7");
            EXPECT_EQ(T(i, "potenzaNominale"), attesa);
            // The cooling plant's own registry code, not the heating plant's.
            EXPECT_EQ(T(i, "codiceCatastoRegionaleImpiantiTermici"), "CC0005");
        }
    }
}

TEST_F(SezioniAMano, RenewablesVentilationAndLifts)
{
    TipoDatiProgetto &d = DatiProgetto;
    d.rinnovabili_biomasse = 1;
    d.biomasse.potenza_utile_nominale = 18;
    d.rinnovabili_teleriscaldamento = 1;
    d.teleriscaldamento.tipo_combustibile = 4;
    d.rinnovabili_cogenerazione = 1;
    d.UTA = 1;
    d.UTA_potenza_nominale_mandata = 450;
    d.UTA_potenza_nominale_ripresa = 350;
    d.trasporto.impianto_installato = 1;
    d.rinnovabili_solare_termico = 1;
    d.rinnovabili_fotovoltaico = 1;
    d.rinnovabili_fv_Kpv = 0.15f;
    d.rinnovabili_fv_sup_tot = 20;
    EPI_ren[0].T = 0.25f;
    for (bool documento : {false, true}) {
        SCOPED_TRACE(documento);
        const pugi::xml_node ape = Scrivi(documento);
        const pugi::xml_node r = ape.first_element_by_path("datiImpianti/produzioneFontiRinnovabili");
        QStringList tipi, vettori, potenze;
        for (pugi::xml_node i : r.children("impianto")) {
            tipi << T(i, "tipoImpianto");
            vettori << T(i, "vettoriEnergeticiUtilizzati/vettore");
            potenze << T(i, "potenzaNominale");
        }
        // The schemas' carriers 9 "Solare termico" and 8 "Solare fotovoltaico"; the district network,
        // whose supplier declares no renewable share, is no renewable production plant.
        EXPECT_EQ(tipi, QStringList({"16", "17", "2", "18"}));
        EXPECT_EQ(vettori, QStringList({"9", "8", "5", "13"}));
        EXPECT_EQ(potenze, QStringList({"0.0", "3.0", "18.0", "0.0"}));
        const pugi::xml_node v = ape.first_element_by_path("datiImpianti/ventilazioneMeccanica/impianto");
        EXPECT_EQ(T(v, "vettoriEnergeticiUtilizzati/vettore"), "0");
        EXPECT_EQ(T(v, "potenzaNominale"), "0.8");
        EXPECT_EQ(T(v, "annoInstallazione"), "2024");
        EXPECT_EQ(T(v, "codiceCatastoRegionaleImpiantiTermici"), documento ? "CT0001" : "CV0002");
        const pugi::xml_node t = ape.first_element_by_path("datiImpianti/trasportoPersoneCose");
        EXPECT_EQ(T(t, "impianto/annoInstallazione"), "1998");
        EXPECT_EQ(T(t, "impianto/potenzaNominale"), "4.5");
        EXPECT_EQ(T(t, "prestazione/epren"), "0.2");
        EXPECT_EQ(T(ape, "datiGenerali/serviziEnergeticiPresenti/trasportoPersoneCose"), documento ? "true" : "0");
    }
    EXPECT_EQ(T(Scrivi(false, "lazio"), "datiGenerali/serviziEnergeticiPresenti/trasportoPersoneCose"), "true");
    // With a declared renewable share it is one, on district heat (11) at its substation's power.
    d.fp_ren_tele = 0.4f;
    d.teleriscaldamento.potenza_nominale_sottostazione = 35;
    for (bool documento : {false, true}) {
        const pugi::xml_node i =
            Scrivi(documento).first_element_by_path("datiImpianti/produzioneFontiRinnovabili").last_child();
        EXPECT_EQ(T(i, "tipoImpianto"), "19");
        EXPECT_EQ(T(i, "vettoriEnergeticiUtilizzati/vettore"), "11");
        EXPECT_EQ(T(i, "potenzaNominale"), "35.0");
    }
}

TEST_F(SezioniAMano, NoPictureNoPhotoAndTheUnitsOwnAreas)
{
    DatiProgetto.immagine.clear();
    EXPECT_FALSE(C(Scrivi(false), "datiGenerali/datiIdentificativi/fotoEdificio"));
    EXPECT_FALSE(C(Scrivi(true), "datiGenerali/datiIdentificativi/fotoEdificio"));
    DatiProgetto.immagine = QByteArray("not a picture");
    EXPECT_FALSE(C(Scrivi(false), "datiGenerali/datiIdentificativi/fotoEdificio"));
    EXPECT_TRUE(registro_.box.empty());

    // A certificate of one unit takes the heated area and volume of its zone, slot position + 1.
    CostruttoreProgetto c;
    c.Zona(50, 150);
    c.Zona(70, 200);
    DatiProgetto.area_pavi = 120;
    DatiProgetto.volume = 437.5f;
    DatiProgetto.datiApe.oggetto_attestato = 1;
    DatiProgetto.datiApe.zona_termica_attestato = 1;
    const pugi::xml_node n = Scrivi(false);
    EXPECT_EQ(T(n, "datiGenerali/datiIdentificativi/superficieUtileRiscaldata"), "70.0");
    EXPECT_EQ(T(n, "datiGenerali/datiIdentificativi/volumeLordoRiscaldato"), "250.0");
    EXPECT_EQ(T(n, "datiGenerali/datiIdentificativi/superficieUtileRaffrescata"), "0.0");
    EXPECT_EQ(T(Scrivi(true), "datiGenerali/datiIdentificativi/superficieUtileRaffrescata"), "0");
    DatiProgetto.datiApe.zona_termica_attestato = -1;
    EXPECT_EQ(T(Scrivi(false), "datiGenerali/datiIdentificativi/superficieUtileRiscaldata"), "120.0");
}

} // namespace

// ---- The three projects as their receivers read them ----------------------------------------------

// The certifier's one text as the national file's name and surname: no word typed is lost, a title
// before the name is none of it, blanks collapse, the surname is the last word.
TEST(Certificatore, NameAndSurnameLoseNoWordAndTakeNoTitle)
{
    const std::tuple<const char *, const char *, const char *> casi[] = {
        {"Ing. Giulia Bianchi", "Giulia", "Bianchi"},
        {"Maria Grazia Rossi", "Maria Grazia", "Rossi"},
        {"Mario  Rossi", "Mario", "Rossi"},
        {"  arch.   Anna  Verdi ", "Anna", "Verdi"},
        {"Per. Ind. Luca Neri", "Luca", "Neri"},
        {"Geom. Dott. Paolo Gialli", "Paolo", "Gialli"},
        {"Dott.ssa Elena Blu", "Elena", "Blu"},
        {"Rossi", "-", "Rossi"},
        {"Ing. Rossi", "-", "Rossi"},
        {"Ing.", "-", "Ing."},   // a title alone is all there is: kept, not lost
        {"", "-", "-"},
        {"   ", "-", "-"},
    };
    for (const auto &[testo, nome, cognome] : casi) {
        SCOPED_TRACE(testo);
        const auto [n, c] = NomeCognomeCertificatore(QString::fromUtf8(testo));
        EXPECT_EQ(n, QString::fromUtf8(nome));
        EXPECT_EQ(c, QString::fromUtf8(cognome));
    }
}

class ProgettiRicevutiNazionali : public testing::TestWithParam<ProgettoRicevuto> {};

// National and complete files of each project, read back and checked by xmllint: the certifier with
// no word lost, a dated inspection, one answer on the software, no Yie the calculation did not give,
// the cooled volume of the cooled zones, no thermal plants' code on the photovoltaic row.
TEST_P(ProgettiRicevutiNazionali, FilesReadBackAsTheReceiverReadsThem)
{
    const ProgettoRicevuto &p = GetParam();
    AmbienteProva ambiente;
    ImpostazioniProva impostazioni(QStringLiteral("4321"));
    CostruisciRicevuto(ambiente, p);
    RegistroMessaggi registro;
    // The national file, the complete regional document and the extended national file, whose root
    // `documento` the complete schema takes only in its namespace.
    for (const char *forma : {"nazionale", "completo", "estesa"}) {
        SCOPED_TRACE(forma);
        const bool estesa = forma == std::string("estesa");
        const bool completo = estesa || forma == std::string("completo");
        const QString percorso = NomeFile(QString::fromLatin1(p.nome), forma);
        OpzioniEsportazione opzioni;
        opzioni.versioneEstesa = estesa;
        const EsitoEsportazione e = forma == std::string("completo") ? EsportaXMLAPE2015Documento(percorso)
                                                                     : EsportaXMLAPE2015(percorso, QStringLiteral("cti"), opzioni);
        ASSERT_TRUE(e.scritto()) << e.messaggio.toStdString();
        EXPECT_EQ(Yie_applicabile != 0, p.conYie);
        EXPECT_EQ(e.avvisi.contains(QString::fromUtf8(AvvisoYieNonCalcolata)), !p.conYie);
        const QByteArray testo = Leggi(percorso);
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_buffer(testo.constData(), std::size_t(testo.size())));
        const pugi::xml_node ape = completo ? doc.document_element().child("ape2015") : doc.document_element();
        const pugi::xml_node sc = ape.child("soggettoCertificatore");
        if (estesa) {
            EXPECT_STREQ(doc.document_element().attribute("xmlns").value(),
                         "http://www.csi.it/sicee/siceeweb/xml/xmlapecompleto2015/data");
        }
        if (completo && !estesa) {
            EXPECT_STREQ(sc.child_value("nome"), "");
            EXPECT_EQ(QString::fromUtf8(sc.child_value("cognome")), QString::fromUtf8(p.certificatore).trimmed());
        } else {
            EXPECT_STREQ(sc.child_value("nome"), p.nomeAtteso);
            EXPECT_STREQ(sc.child_value("cognome"), p.cognomeAtteso);
            EXPECT_EQ(QString::fromUtf8(sc.child_value("denominazione")), QString::fromUtf8(p.certificatore).trimmed());
        }
        EXPECT_STREQ(ape.child_value("sopralluogoObbligatorio"), "true");
        EXPECT_STREQ(ape.child("datiExtra").child_value("dataSopralluogo"), "2026-11-30");
        EXPECT_STREQ(ape.child("softwareUtilizzato").child_value("requisitiRispondenzaRisultati"), "true");
        const QString yie = QString::fromUtf8(ape.child("datiFabbricato").child_value("yie"));
        EXPECT_EQ(yie.isEmpty(), !p.conYie) << yie.toStdString();
        if (p.conYie) {
            EXPECT_GT(yie.toDouble(), 0.0);
        }
        double Vc = 0;
        int usate = 0, raffrescate = 0;
        for (int z = 1; z <= MaxZoneTermiche; ++z) {
            usate += ZoneTermiche[std::size_t(z)].usato == QLatin1String("S");
            if (ZoneTermiche[std::size_t(z)].usato == QLatin1String("S") &&
                ZoneTermiche[std::size_t(z)].raffrescamento.impianto_installato == 1) {
                ++raffrescate;
                Vc += ZoneTermiche[std::size_t(z)].volume_lordo;
            }
        }
        if ((usate > 0 && raffrescate == usate) || DatiProgetto.dati11300.pompa_calore.CheckPDC_raffrescamento == 1)
            Vc = DatiProgetto.volume;
        const pugi::xml_node id = ape.first_element_by_path("datiGenerali/datiIdentificativi");
        if (QString::fromUtf8(id.child_value("volumeLordoRaffrescato")) != QLatin1String("0")) {
            EXPECT_NEAR(QString::fromUtf8(id.child_value("volumeLordoRaffrescato")).toDouble(), Vc, 0.05);
        }
        int fotovoltaici = 0;
        for (const pugi::xml_node &i : ape.first_element_by_path("datiImpianti/produzioneFontiRinnovabili").children("impianto"))
            if (QLatin1String(i.child_value("tipoImpianto")) == QLatin1String("17")) {
                ++fotovoltaici;
                EXPECT_STREQ(i.child_value("codiceCatastoRegionaleImpiantiTermici"), "");
            } else {
                EXPECT_STREQ(i.child_value("codiceCatastoRegionaleImpiantiTermici"), "CT0001");
            }
        EXPECT_EQ(fotovoltaici, DatiProgetto.rinnovabili_fotovoltaico == 1 ? 1 : 0);

        const EsitoXmllint x = Xmllint(percorso, CartellaSchemiSorgente() + (completo ? QStringLiteral("/APE2015completo-schema-v5.0.0.xsd")
                                                                                       : QStringLiteral("/APEx2015_v12.xsd")));
        std::cout << "---- " << p.nome << " " << forma << ": certifier block\n"
                  << TestoNodo(sc) << "  warnings: " << e.avvisi.join(QStringLiteral(" | ")).toStdString() << "\n"
                  << "  xmllint: " << (x.assente ? std::string("absent") : x.valido ? std::string("valid") : x.uscita.toStdString())
                  << "\n";
        if (x.assente)
            continue;
        EXPECT_EQ(x.valido, p.conYie) << x.uscita.toStdString();
        EXPECT_TRUE(ValidoSalvoYieNonCalcolata(x)) << x.uscita.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Tre, ProgettiRicevutiNazionali, testing::ValuesIn(ProgettiRicevuti),
                         [](const testing::TestParamInfo<ProgettoRicevuto> &i) { return std::string(i.param.nome); });

// ---- District heat and the hybrid generator: the result store, the printed certificate and the files

namespace {

// The boiler house heated by a district network (a 30 kW substation outdoors, 10 W/K), which also
// makes its hot water, whose supplier declares no renewable share.
void CasaTeleriscaldata(AmbienteProva &a)
{
    CasaCaldaia(a);
    TipoDatiProgetto &d = DatiProgetto;
    d.tipog = QStringLiteral("L");
    d.rinnovabili_teleriscaldamento = 1;
    d.teleriscaldamento.tipo_rete = 0;
    d.teleriscaldamento.tipo_combustibile = 0;
    d.teleriscaldamento.ubicazione_sottostazione = 2;
    d.teleriscaldamento.fattore_perdita_sottostazione = 10;
    d.teleriscaldamento.potenza_nominale_sottostazione = 30;
    d.fp_ren_tele = 0;
    d.fp_n_ren_tele = 1.5f;
    d.fp_tot_tele = 1.5f;
}

// The heat-pump house (8 kW, PV, solar thermal) with a 23 kW gas boiler behind its pump, the pair
// also making the hot water.
void CasaIbrida(AmbienteProva &a)
{
    CasaPompaCalore(a);
    TipoDatiProgetto &d = DatiProgetto;
    d.tipog = QStringLiteral("T");
    d.TipoCombustibile = 0;
    d.TipoCaldaia = 0;
    d.potenza_utile = 23;
    d.ACSInRisc = 1;
}

// "tipo vettore potenza" of each plant of a service, in document order.
std::vector<std::string> Impianti(const pugi::xml_node &servizio)
{
    std::vector<std::string> r;
    for (const pugi::xml_node &i : servizio.children("impianto"))
        r.push_back(std::string(i.child_value("tipoImpianto")) + " " +
                    i.child("vettoriEnergeticiUtilizzati").child_value("vettore") + " " + i.child_value("potenzaNominale"));
    return r;
}

// The number of a printed cell under the C locale: thousands' commas and the unit dropped.
double NumeroCella(QString t)
{
    t.remove(QLatin1Char(','));
    return t.section(QLatin1Char(' '), 0, 0).toDouble();
}

// The row of a certificate table whose column `c` reads `testo`, 0 when none does.
int Riga(const ControlloTesto &ctl, int id, int c, const QString &testo)
{
    for (int r = 1; r <= ctl.NumeroRigheTabella(id); ++r)
        if (ctl.TestoCella(id, r, c) == testo)
            return r;
    return 0;
}

struct CasoImpianto {
    const char *nome;
    void (*costruisci)(AmbienteProva &);
};
const CasoImpianto CasiImpianto[] = {{"teleriscaldata", CasaTeleriscaldata}, {"ibrida", CasaIbrida}};

class CertificatoEFile : public testing::TestWithParam<CasoImpianto> {};

// Each figure of the plants and carriers once from the store, once on paper, once in each file: one
// value, in the unit and the precision each carries. The table is printed for the record.
TEST_P(CertificatoEFile, PlantsAndCarriersAsTheStoreAndThePaperHaveThem)
{
    const CasoImpianto &p = GetParam();
    AmbienteProva ambiente;
    LocaleProva locale("C");
    ImpostazioniProva impostazioni(QStringLiteral("4321"));
    Costruisci(ambiente, p.costruisci);
    DatiProgetto.DatiClimatici.regione = QStringLiteral("Piemonte");
    RegistroMessaggi registro;
    const QString nazionale = NomeFile(QString::fromLatin1(p.nome), "nazionale");
    const QString completo = NomeFile(QString::fromLatin1(p.nome), "completo_piemonte");
    const EsitoEsportazione en = EsportaXMLAPE2015(nazionale, QStringLiteral("cti"));
    ASSERT_TRUE(en.scritto()) << en.messaggio.toStdString();
    const EsitoEsportazione ec = EsportaXMLAPE2015Documento(completo);
    ASSERT_TRUE(ec.scritto()) << ec.messaggio.toStdString();
    pugi::xml_document dn, dc;
    const QByteArray tn = Leggi(nazionale), tc = Leggi(completo);
    ASSERT_TRUE(dn.load_buffer(tn.constData(), std::size_t(tn.size())));
    ASSERT_TRUE(dc.load_buffer(tc.constData(), std::size_t(tc.size())));
    const pugi::xml_node file[] = {dn.document_element(), dc.document_element().child("ape2015")};
    for (const QString &f : {nazionale, completo}) {
        const bool doc = f == completo;
        const EsitoXmllint x = Xmllint(f, CartellaSchemiSorgente() + (doc ? QStringLiteral("/APE2015completo-schema-v5.0.0.xsd")
                                                                          : QStringLiteral("/APEx2015_v12.xsd")));
        EXPECT_TRUE(x.assente || ValidoSalvoYieNonCalcolata(x)) << x.uscita.toStdString();
    }

    ControlloTesto ctl;
    ctl.SetPageMarginL(850);
    ctl.SetPageMarginR(850);
    StatoCertificato s;
    ScriviSezionePrestazioneImpianti(ctl, s);
    const int vettori = s.contatoreTabelle;
    ScriviSezioneDettaglioFabbricato(ctl, s);
    const int fabbricato = s.contatoreTabelle;
    ScriviSezioneDettaglioImpianti(ctl, s);
    const int impianti = s.contatoreTabelle;

    std::cout << "---- " << p.nome << ": element | store | paper | national | complete (Piemonte)\n";
    auto rigo = [](const std::string &e, const std::string &st, const std::string &pa, const std::string &n,
                   const std::string &c) { std::cout << e << " | " << st << " | " << pa << " | " << n << " | " << c << "\n"; };

    // S/V: the store's ratio, the paper's two decimals, the files' four (typeRapporto).
    {
        const int r = Riga(ctl, fabbricato, 1, QStringLiteral("Rapporto S/V"));
        ASSERT_GT(r, 0);
        const QString carta = ctl.TestoCella(fabbricato, r, 2);
        const QString n = QString::fromUtf8(file[0].child("datiFabbricato").child_value("rapportoSV"));
        const QString c = QString::fromUtf8(file[1].child("datiFabbricato").child_value("rapportoSV"));
        rigo("rapportoSV", std::to_string(ssuv), carta.toStdString(), n.toStdString(), c.toStdString());
        EXPECT_NEAR(NumeroCella(carta), ssuv, 0.005);
        for (const QString &v : {n, c}) {
            EXPECT_EQ(v.section(QLatin1Char('.'), 1).size(), 4) << v.toStdString();
            EXPECT_NEAR(v.toDouble(), ssuv, 0.00005);
        }
    }

    const TipoDatiProgetto &d = DatiProgetto;
    const int rigaH = Riga(ctl, impianti, 1, QStringLiteral("Climatizzazione invernale"));
    const int rigaW = Riga(ctl, impianti, 1, QStringLiteral("Prod. acqua calda sanitaria"));
    ASSERT_GT(rigaH, 0);
    ASSERT_GT(rigaW, 0);
    const QString cartaH = ctl.TestoCella(impianti, rigaH, 5) + QLatin1String(" / ") + ctl.TestoCella(impianti, rigaH, 6);
    const QString cartaW = ctl.TestoCella(impianti, rigaW, 5) + QLatin1String(" / ") + ctl.TestoCella(impianti, rigaW, 6);
    std::vector<std::string> attesiH, attesiW;
    if (d.tipog == QLatin1String("L")) {
        // The heat the network delivers, in kWh.
        const double kWh = double(energia_teleriscaldamento[0].Totale) / 3.6;
        ASSERT_GT(kWh, 1000);
        const int r = Riga(ctl, vettori, 2, QStringLiteral("Teleriscaldamento"));
        ASSERT_GT(r, 0);
        const QString carta = ctl.TestoCella(vettori, r, 3);
        const QString n = QString::fromUtf8(file[0].first_element_by_path("prestazioneImpianti/teleriscaldamento/consumoAnnuo").text().get());
        const QString c = QString::fromUtf8(file[1].first_element_by_path("prestazioneImpianti/teleriscaldamento/consumoAnnuo").text().get());
        rigo("teleriscaldamento kWh", std::to_string(kWh), carta.toStdString(), n.toStdString(), c.toStdString());
        EXPECT_TRUE(carta.endsWith(QStringLiteral(" kWh"))) << carta.toStdString();
        EXPECT_NEAR(NumeroCella(carta), kWh, 0.05 + 1e-6 * kWh);
        EXPECT_NEAR(n.toDouble(), kWh, 0.5);
        EXPECT_NEAR(c.toDouble(), kWh, 0.5);
        for (const pugi::xml_node &f : file)
            EXPECT_STREQ(f.first_element_by_path("prestazioneImpianti/teleriscaldamento/consumoAnnuoUM").text().get(), "3");
        // The substation makes heat and water: 19 "Teleriscaldamento" on 11, at its 30 kW.
        EXPECT_EQ(cartaH, QStringLiteral("Teleriscaldamento / 30.0"));
        EXPECT_EQ(cartaW, QStringLiteral("Teleriscaldamento / 30.0"));
        attesiH = attesiW = {"19 11 30.0"};
        // No renewable share declared: no renewable plant, on paper or in a file.
        EXPECT_EQ(Riga(ctl, impianti, 2, QStringLiteral("Teleriscaldamento")), 0);
        for (const pugi::xml_node &f : file)
            EXPECT_FALSE(f.first_element_by_path("datiImpianti/produzioneFontiRinnovabili/impianto/tipoImpianto")
                             .text()
                             .as_string() == std::string("19"));
    } else {
        // The pump on electricity, the boiler on natural gas, each at its power.
        EXPECT_EQ(cartaH, QStringLiteral("Elettricità/Metano / 8.0/23.0"));
        EXPECT_EQ(cartaW, QStringLiteral("Elettricità/Metano / 8.0/23.0"));
        attesiH = {"0 1 23.0", "5 0 8.0"};
        attesiW = {"5 0 8.0", "0 1 23.0"};
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "national" : "complete");
        EXPECT_EQ(Impianti(file[i].first_element_by_path("datiImpianti/climatizzazioneInvernale")), attesiH);
        EXPECT_EQ(Impianti(file[i].first_element_by_path("datiImpianti/produzioneACS")), attesiW);
        for (const pugi::xml_node &k : file[i].first_element_by_path("datiImpianti/produzioneACS").children("impianto"))
            EXPECT_STREQ(k.child_value("codiceCatastoRegionaleImpiantiTermici"), "CW0006");
    }
    auto unisci = [](const std::vector<std::string> &v) {
        std::string r;
        for (const std::string &x : v)
            r += (r.empty() ? "" : ", ") + x;
        return r;
    };
    rigo("riscaldamento", "-", cartaH.toStdString(), unisci(Impianti(file[0].first_element_by_path("datiImpianti/climatizzazioneInvernale"))),
         unisci(Impianti(file[1].first_element_by_path("datiImpianti/climatizzazioneInvernale"))));
    rigo("acqua calda", "-", cartaW.toStdString(), unisci(Impianti(file[0].first_element_by_path("datiImpianti/produzioneACS"))),
         unisci(Impianti(file[1].first_element_by_path("datiImpianti/produzioneACS"))));
}

INSTANTIATE_TEST_SUITE_P(Due, CertificatoEFile, testing::ValuesIn(CasiImpianto),
                         [](const testing::TestParamInfo<CasoImpianto> &i) { return std::string(i.param.nome); });

} // namespace

// One rule for whether the software's results are certified, in the national file, the Lombardy file
// and the certificate: a software certificate number in the settings.
TEST(CertificatoSoftware, OneAnswerInEveryFileAndOnPaper)
{
    AmbienteProva ambiente;
    Costruisci(ambiente, CasaCaldaia);
    for (const char *numero : {"", "CTI-2024-17"}) {
        SCOPED_TRACE(numero);
        ImpostazioniProva impostazioni{QString::fromLatin1(numero)};
        const char *atteso = *numero ? "true" : "false";
        pugi::xml_document nazionale;
        const pugi::xml_node ape = ScriviAPE2015(nazionale, ScrittoreAPE2015{false, QStringLiteral("cti"), QString()}, QStringLiteral("1"));
        EXPECT_STREQ(ape.first_element_by_path("softwareUtilizzato/requisitiRispondenzaRisultati").text().get(), atteso);
        EXPECT_EQ(ambienteDocumenti().SoftwareCertificatoCTI(), *numero != 0);
    }
}
