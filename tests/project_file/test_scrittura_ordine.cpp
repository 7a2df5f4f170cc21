// The file of a new project against its golden copy, and a populated project checked element by
// element against the orders the file has always had.
#include "project_file/scrittura_prova.h"

#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"
#include "model/dati_progetto.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "project_file/scrittura_xml.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSysInfo>

#include <gtest/gtest.h>

#include <clocale>

namespace {

class ScritturaOrdine : public ::testing::Test {
protected:
    void SetUp() override
    {
        NuovoProgetto();
        // What a new project takes from the clock, fixed.
        ProgettoAperto().DataCreazioneProgetto = QDateTime(QDate(2024, 3, 1), QTime(9, 30, 0));
        InizioSessione = QDateTime(QDate(2024, 3, 5), QTime(12, 0, 0));
        for (int k = 1; k <= NumeroSopralluoghiApe; ++k)
            DatiProgetto.datiApe.DataSopralluogo[std::size_t(k)] = QDateTime(QDate(2026, 12, 16), QTime(0, 0));
        DatiProgetto.datiApe.scadenza_validita = QStringLiteral("16/12/2036");
    }
    void TearDown() override { SostituisciProgettoAperto(Progetto{}); }

    pugi::xml_node Costruisci()
    {
        QString errore;
        bytes = CostruisciFileProgetto(false, &errore);
        EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
        EXPECT_TRUE(doc.load_buffer(bytes.constData(), size_t(bytes.size())));
        return doc.child("ProgettoDeruvod");
    }

    RegistroMessaggi registro;
    AmbienteProva ambiente;
    FinestreProva finestre;
    QByteArray bytes;
    pugi::xml_document doc;
};

// The facts of the machine the test runs on, in the header, replaced by fixed words.
QByteArray SenzaMacchina(QByteArray b)
{
    auto sostituisci = [&](const char *elemento, const QString &valore) {
        const QByteArray da = QByteArray("<") + elemento + ">" + TestoTagliato(valore).toUtf8() + "</" + elemento + ">";
        const QByteArray a = QByteArray("<") + elemento + ">" + elemento + "</" + elemento + ">";
        b.replace(da, a);
    };
    sostituisci("OSName", QSysInfo::prettyProductName());
    sostituisci("WinTempDir", QDir::toNativeSeparators(QDir::tempPath()));
    sostituisci("AppPath", QCoreApplication::applicationDirPath());
    return b;
}

TEST_F(ScritturaOrdine, NewProjectMatchesItsGoldenFile)
{
    Costruisci();
    const QByteArray attuale = SenzaMacchina(bytes);
    const QString percorso = QStringLiteral(DERUVOD_FIXTURES "/project_file/progetto_nuovo.osv");
    if (qEnvironmentVariableIsSet("DERUVOD_RIGENERA")) {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(attuale);
        GTEST_SKIP() << "golden file written";
    }
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "run with DERUVOD_RIGENERA=1 to create " << percorso.toStdString();
    const QByteArray atteso = f.readAll();
    if (attuale != atteso) {
        // Point at the first difference rather than dumping two 100 kB files.
        qsizetype i = 0;
        while (i < attuale.size() && i < atteso.size() && attuale[i] == atteso[i])
            ++i;
        FAIL() << "first difference at byte " << i << ":\n  got      " << attuale.mid(std::max<qsizetype>(0, i - 80), 160).toStdString()
               << "\n  expected " << atteso.mid(std::max<qsizetype>(0, i - 80), 160).toStdString();
    }
}

TEST_F(ScritturaOrdine, RootRunsComeInTheirOrder)
{
    const pugi::xml_node radice = Costruisci();
    const QStringList nomi = NomiFigli(radice);
    auto dopo = [&](const char *a, const char *b) {
        const qsizetype ia = nomi.indexOf(QString::fromUtf8(a)), ib = nomi.indexOf(QString::fromUtf8(b));
        EXPECT_GE(ia, 0) << a;
        EXPECT_EQ(ib, ia + 1) << a << " then " << b;
    };
    dopo("FormWindowState", "progetto");
    dopo("numero_piani", "tipo_tubi");
    dopo("tempo_attesa_bruciatore", "immobile_indirizzo");
    dopo("descrizione_UTA", "modo_intermittente");
    dopo("TipoCaldaia", "Progetto_TempRete");
    dopo("categoria", "ambito2015");
    dopo("ambito2015", "metodo_pt");
    dopo("potenza_aux_ele_carico_nullo", "theta_Pint");
    dopo("UTA_percentuale_portata_nominale_mandata", "elementi_condotte");
    dopo("elementi_condotte", "rinnovabili_tipo_superficie");
    dopo("usaFotovoltaico", "ZoneIlluminazione");
    dopo("ZoneIlluminazione", "trasporto_impianto_installato");
    dopo("COPACS", "immagineGeneratore");
    dopo("immagineGeneratore", "immagine");
    dopo("immagine", "DatiClimatici");
    dopo("DatiClimatici", "ZoneTermiche");
    dopo("ZoneTermiche", "ZoneATemperaturaCostante");
    dopo("ZoneATemperaturaCostante", "ZoneNonRiscaldate");
    dopo("ZoneNonRiscaldate", "StruttureEdilizieTipo");
    dopo("StruttureEdilizieTipo", "PontiTermiciTipo");
    dopo("PontiTermiciTipo", "StruttureEdilizie");
    dopo("StruttureEdilizie", "PontiTermici");
    dopo("PontiTermici", "elementi_rete");
    dopo("elementi_rete", "elementi_reteACS");
    dopo("elementi_reteACS", "Opzioni");
    EXPECT_EQ(nomi.last(), "Opzioni");
    EXPECT_EQ(nomi.count("dati11300_3_EER1"), 1);
    EXPECT_EQ(nomi.count("dati11300_3_ACS_EER1"), 1);
    EXPECT_EQ(nomi.count("miglioramenti_dati11300_3_EER1"), 1);
    // Every container of an empty table is there, empty.
    for (const char *c : {"ZoneTermiche", "ZoneATemperaturaCostante", "ZoneNonRiscaldate", "StruttureEdilizieTipo",
                          "PontiTermiciTipo", "StruttureEdilizie", "PontiTermici", "elementi_rete", "elementi_reteACS",
                          "elementi_condotte", "ZoneIlluminazione"})
        EXPECT_FALSE(radice.child(c).first_child()) << c;
    const pugi::xml_node clima = radice.child("DatiClimatici");
    EXPECT_EQ(NomiFigli(clima).size(), 27);
    EXPECT_EQ(NomiFigli(clima.child("irraggiamenti")).size(), 84);
    EXPECT_EQ(NomiFigli(clima.child("irradianza_estiva")).first(), "Tipo01Ora06");
    EXPECT_EQ(NomiFigli(clima.child("irradianza_estiva")).last(), "Tipo10Ora20");
    EXPECT_EQ(NomiFigli(clima.child("temperature_esterne")).last(), "Mese12");
}

TEST_F(ScritturaOrdine, WorkingTimeKeepsWholeDays)
{
    ProgettoAperto().TempoImpiegato = 2 * 3600;
    ambiente.adesso = InizioSessione.addSecs(30 * 60);
    EXPECT_EQ(Testo(Costruisci().child("TempoImpiegato")), "02:30:00");
    ProgettoAperto().TempoImpiegato = 24 * 3600 + 59;
    ambiente.adesso = InizioSessione.addSecs(3600);
    EXPECT_EQ(Testo(Costruisci().child("TempoImpiegato")), "25:00:59");
    const pugi::xml_node radice = Costruisci();
    EXPECT_EQ(Testo(radice.child("DataCreazioneProgetto")), "01/03/2024");
    EXPECT_EQ(Testo(radice.child("OraCreazioneProgetto")), "09:30:00");
}

TEST_F(ScritturaOrdine, TextBoxesAreCommittedUntrimmedAndWrittenTrimmed)
{
    ambiente.caselle[0] = QStringLiteral("  Villa\nal mare \n ");
    ambiente.caselle[65] = QStringLiteral(" via Roma 1 ");
    ambiente.caselle[156] = QStringLiteral(" 4 ");
    ambiente.dataTitolo = QDate(2015, 3, 5);
    DatiProgetto.ambito2015 = 7;
    DatiProgetto.metodo_pt = -1;
    const pugi::xml_node radice = Costruisci();
    EXPECT_EQ(Testo(radice.child("progetto")), "Villa\nal mare \n");
    EXPECT_EQ(DatiProgetto.progetto, "  Villa\nal mare \n ");
    EXPECT_EQ(Testo(radice.child("committente_indirizzo")), "via Roma 1");
    EXPECT_EQ(DatiProgetto.committente_indirizzo, " via Roma 1 ");
    EXPECT_EQ(Testo(radice.child("immobile_sub4")), "4");
    EXPECT_EQ(Testo(radice.child("DataRichiestaTitolo")), "05/03/2015");
    EXPECT_EQ(DatiProgetto.DataRichiestaTitolo, "05/03/2015");
    EXPECT_EQ(QString::fromUtf8(radice.child("ambito2015").child_value()), " 7");
    EXPECT_EQ(QString::fromUtf8(radice.child("metodo_pt").child_value()), "-1");
}

// Number texts do not follow the user's locale, except the one the file has always written so.
TEST_F(ScritturaOrdine, NumbersUnderBothLocales)
{
    const QLocale prima;
    for (const char *nome : {"C", "it_IT"}) {
        SCOPED_TRACE(nome);
        std::setlocale(LC_ALL, nome[0] == 'C' ? "C" : "it_IT.UTF-8");
        QLocale::setDefault(QLocale(QString::fromLatin1(nome)));
        DatiProgetto.volume = 0.25f;
        DatiProgetto.superficie = 100000;
        DatiProgetto.PCI = 1.0f / 3.0f;
        ambiente.opzioni.OptDrawFontSize = 8.25f;
        ambiente.opzioni.FattoreBMPRelazioni = 1.5f;
        const pugi::xml_node radice = Costruisci();
        EXPECT_EQ(Testo(radice.child("volume")), ".25");
        EXPECT_EQ(Testo(radice.child("superficie")), "100000");
        EXPECT_EQ(Testo(radice.child("PCI")), ".3333333");
        EXPECT_EQ(Testo(radice.child("Opzioni").child("FattoreBMPRelazioni")), "1.5");
        EXPECT_EQ(Testo(radice.child("Opzioni").child("OptDrawFontSize")), nome[0] == 'C' ? "8.25" : "8,25");
    }
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(prima);
}

QStringList Figli(const pugi::xml_node &n) { return NomiFigli(n); }

TEST_F(ScritturaOrdine, PopulatedTablesFollowTheFileOrders)
{
    Progetto &p = ProgettoAperto();
    for (int i = 1; i <= 2; ++i) {
        p.ZoneTermiche[i].usato = "S";
        p.ZoneATemperaturaCostante[i].usato = "S";
        p.ZoneNonRiscaldate[i].usato = "S";
        p.StruttureEdilizie[i].usato = "S";
        p.PontiTermici[i].usato = "S";
        p.elementi_rete[i].usato = "S";
        p.elementi_reteACS[i].usato = "S";
        p.elementi_condotte[i].usato = "S";
        p.PontiTermiciTipo[i].usato = "S";
    }
    p.ZoneIlluminazione[1].usato = "S";
    p.ZoneIlluminazione[3].usato = "S";
    p.ZoneIlluminazione[3].descrizione = QStringLiteral("  corridoio ");
    p.elementi_reteACS[1].portata_acqua = 12;
    p.elementi_reteACS[1].tipo_tubo = 1;

    StrutturaEdiliziaTipo &t = p.StruttureEdilizieTipo[1];
    t.usato = "S";
    t.tipos = " ";
    t.nserr = 1;
    t.Strati[1].spessore = 0.2f;
    t.Strati[2].spessore = 0;
    t.Strati[3].spessore = -0.01f;
    t.Strati[3].pattern = 1;
    t.Strati[13].spessore = 1;
    p.StruttureEdilizieTipo[2].usato = "S";
    p.StruttureEdilizieTipo[2].tipos = "O";
    p.StruttureEdilizieTipo[2].nserr = 2;

    const pugi::xml_node radice = Costruisci();

    const pugi::xml_node zona = radice.child("ZoneTermiche").child("ZonaTermica");
    const QStringList z = Figli(zona);
    EXPECT_EQ(z.mid(0, 8), (QStringList{"Numero", "temperatura_interna", "volume", "numero_ricambi_aria", "superficie",
                                        "numeroEnt", "tipo_erogazione", "tipo_terminale_erogazione"}));
    const qsizetype selezioni = z.indexOf("MassaTermicaIntonaco");
    EXPECT_EQ(z[selezioni - 1], "temperatura_set_point");
    EXPECT_EQ(z.mid(selezioni, 3), (QStringList{"MassaTermicaIntonaco", "CapacitaTermica", "MassaTermicaIsolamento"}));
    EXPECT_EQ(z[selezioni + 15], QString::fromUtf8("VentilazioneClasse"));
    EXPECT_EQ(z[selezioni + 16], "Note");
    EXPECT_EQ(z[selezioni + 17], "raffrescamento_temperatura_raffrescamento");
    EXPECT_EQ(z.indexOf("raffrescamento_impianto_installato"), z.indexOf("raffrescamento_valvola_press_term") + 1);
    EXPECT_EQ(z.indexOf("ventilazione_meccanica_FCve") + 1, z.indexOf("ventilazione_meccanica_tipo_sensore"));
    EXPECT_EQ(z.last(), "spazi");
    EXPECT_EQ(z.size(), 1 + 52 + 16 + 1 + 22 + 17 + 1);
    EXPECT_EQ(z.count("occ"), 0);

    EXPECT_EQ(Figli(radice.child("ZoneATemperaturaCostante").child("ZonaATemperaturaCostante")),
              (QStringList{"Numero", "temperatura_interna", "volume", "numero_ricambi_aria", "numero_ricambi_aria_zt",
                           "zona_termica", "numeroEnt", "Note"}));
    EXPECT_EQ(Figli(radice.child("ZoneNonRiscaldate").child("ZonaNonRiscaldata")),
              (QStringList{"Numero", "volume", "numero_ricambi_aria", "numero_ricambi_aria_zt", "zona_termica",
                           "numeroEnt", "Note", "tipo_calcolo", "Btrx"}));

    // Lighting zones keep free slots: numbered by rank.
    const pugi::xml_node illuminazione = radice.child("ZoneIlluminazione");
    EXPECT_EQ(Testo(illuminazione.last_child().child("Numero")), "2");
    EXPECT_EQ(Testo(illuminazione.last_child().child("descrizione")), "corridoio");
    EXPECT_EQ(Figli(illuminazione.first_child()),
              (QStringList{"Numero", "superfice", "zona_termica", "potenza_elettrica_illuminazione",
                           "sistema_controllo_illuminazione", "tipologia_zona_illuminazione",
                           "penetrazione_luce_illuminazione", "controllo_luce_illuminazione",
                           "impianto_installato_illuminazione", "lx_illuminazione", "descrizione", "Foc", "Fa"}));

    const QStringList condotta = Figli(radice.child("elementi_condotte").child("Condotta"));
    EXPECT_EQ(condotta.size(), 12);
    EXPECT_EQ(condotta.first(), "Numero");

    const QStringList s = Figli(radice.child("StruttureEdilizie").child("StrutturaEdilizia"));
    EXPECT_EQ(s.size(), 70);
    EXPECT_EQ(s.mid(0, 9), (QStringList{"Numero", "zona_termica", "superficie", "struttura_tipo", "trasmittanza_totale",
                                        "esposizione", "adiacenza", "areaeq", "aree_equivalenti_Mese01"}));
    EXPECT_EQ(s[19], "aree_equivalenti_Mese12");
    EXPECT_EQ(s.last(), "Note");
    EXPECT_EQ(Figli(radice.child("PontiTermici").child("PonteTermico")),
              (QStringList{"Numero", "lunghezza", "trasmittanza", "struttura_edilizia", "ponte_tipo", "locale", "Note",
                           "handleDXF", "NumeroEntita"}));

    const QStringList rete = Figli(radice.child("elementi_rete").child("Tubazione"));
    const QStringList acs = Figli(radice.child("elementi_reteACS").child("Tubazione"));
    EXPECT_EQ(rete.count("portata_acqua"), 1);
    EXPECT_EQ(acs.count("portata_acqua"), 0);
    EXPECT_EQ(acs.last(), "posizione_tubazione");
    EXPECT_EQ(acs.size(), 30);
    EXPECT_EQ(Testo(radice.child("elementi_reteACS").last_child().child("Numero")), "2");

    EXPECT_EQ(Figli(radice.child("PontiTermiciTipo").child("PonteTermicoTipo")),
              (QStringList{"Numero", "descrizione", "tipologia", "trasm_lin", "immagine"}));

    const pugi::xml_node tipo = radice.child("StruttureEdilizieTipo").child("StrutturaEdiliziaTipo");
    const QStringList tt = Figli(tipo);
    EXPECT_EQ(tt.mid(0, 5), (QStringList{"Numero", "descrizione", "categoria", "adduttanza_interna",
                                         "resistenza_termica_sup_esterna"}));
    EXPECT_EQ(tt.mid(tt.size() - 3), (QStringList{"immagine", "Strati", "Serramenti"}));
    EXPECT_EQ(tt.size(), 1 + 17 + 3);
    EXPECT_EQ(Testo(tipo.child("tipos")), "V");
    const pugi::xml_node strati = tipo.child("Strati");
    ASSERT_EQ(Figli(strati), (QStringList{"Strato", "Strato"}));
    EXPECT_EQ(Figli(strati.first_child()),
              (QStringList{"spessore", "descrizione", "tipologia", QString::fromUtf8("densità"),
                           QString::fromUtf8("permeabilità1"), QString::fromUtf8("permeabilità2"),
                           QString::fromUtf8("conducibilità"), QString::fromUtf8("capacità_termica"),
                           "resistenza_vapore", "maggiorazione", "conduttanza", "calcola_massa_superficiale",
                           "posizione", "pattern"}));
    EXPECT_EQ(Testo(strati.last_child().child("spessore")), "-.01");
    EXPECT_EQ(Figli(strati.last_child()).last(), "customPattern");
    const pugi::xml_node serramenti = tipo.child("Serramenti");
    ASSERT_EQ(Figli(serramenti), (QStringList{"Serramento", "Serramento"}));
    const QStringList serr = Figli(serramenti.first_child());
    EXPECT_EQ(serr.size(), 20);
    EXPECT_EQ(serr.mid(11, 5), (QStringList{"tipo_dimensioni", "tipo_emiss", "tipo_gas", "tipo_telaio", "tipo_vetrata"}));
    EXPECT_EQ(serr.mid(16), (QStringList{"area_pannello", "perimetro_pannello", "trasm_lineica_pannello", "trasm_pannello"}));
    const pugi::xml_node secondo = tipo.next_sibling();
    EXPECT_EQ(Testo(secondo.child("tipos")), "O");
    EXPECT_FALSE(secondo.child("Serramenti"));
    EXPECT_FALSE(secondo.child("Strati").first_child());
}

} // namespace
