#include "model/calcoli.h"
#include "model/dati_progetto.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "project_file/lettura.h"
#include "project_file/lettura_sezioni.h"
#include "project_file/scrittura.h"

#include "common/orologio_prova.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct Letto {
    std::unique_ptr<Progetto> p = NuovaIstanzaProgetto();
    RisultatoLettura r;
};

Letto Leggi(const QByteArray &contenuto)
{
    Letto l;
    PreparaProgettoDaLeggere(*l.p);
    l.r = LeggiDocumentoProgetto(contenuto, *l.p);
    return l;
}

Letto LeggiFixture(const char *nome)
{
    QFile f(QStringLiteral(DERUVOD_FIXTURES "/project_file/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return Leggi(f.readAll());
}

QByteArray Documento(const QByteArray &corpo)
{
    return "<!-- --><ProgettoDeruvod><IdentificativoXML>MORVEK-Deruvod</IdentificativoXML>"
           "<Programma>Deruvod Daruvorezuzi</Programma><VersioneMajor>10</VersioneMajor>"
           "<VersioneMinor>5</VersioneMinor>" + corpo + "</ProgettoDeruvod>";
}

} // namespace

TEST(LetturaConversioni, FileDelleVersioniPrecedenti)
{
    struct Caso {
        const char *file;
        float versione;
        int combustibile;        // 0 from "metano", tested last; 2 as read
        float volumeAcqua;
        int acquaCalda;
        int contribuisce;
        bool illuminazioneRicostruita;
    };
    const Caso casi[] = {
        {"versione_4_50.osv", 4.5f, 0, 10.f, 1, 1, true},
        {"versione_6_18.osv", 6.18f, 2, 0.f, 0, 1, true},
        {"versione_9_02.osv", 9.02f, 2, 0.f, 0, 0, false},
        {"gemello.osv", 0.f, 0, 10.f, 1, 1, false},   // major 10: its lighting zones stay
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.file);
        const Letto l = LeggiFixture(c.file);
        ASSERT_TRUE(l.r.Letto()) << l.r.messaggio.toStdString();
        const TipoDatiProgetto &d = l.p->DatiProgetto;
        EXPECT_FLOAT_EQ(l.r.VersioneFile, c.versione);
        EXPECT_EQ(d.TipoCombustibile, c.combustibile);
        EXPECT_FLOAT_EQ(d.Volume_acqua_calda, c.volumeAcqua);
        EXPECT_EQ(d.acqua_calda, c.acquaCalda);
        EXPECT_EQ(l.p->StruttureEdilizie[1].contribuisceH_primo_T, c.contribuisce);
        const auto &zi = l.p->ZoneIlluminazione;
        if (c.illuminazioneRicostruita) {
            // The file's three lighting zones as read, the two rebuilt from the thermal zones after them.
            EXPECT_EQ(d.numero_zone_illuminazione, 5);
            EXPECT_EQ(zi[1].descrizione, "Vecchia");
            EXPECT_EQ(zi[1].superfice, 1.f);
            EXPECT_EQ(zi[2].descrizione, "Vecchia 2");
            EXPECT_EQ(zi[3].descrizione, "Terza");
            EXPECT_EQ(zi[4].descrizione, "Uffici");
            EXPECT_EQ(zi[4].zona_termica, 1);
            EXPECT_EQ(zi[4].superfice, 80.5f);
            EXPECT_EQ(zi[4].potenza_elettrica_illuminazione, 400.f);
            EXPECT_EQ(zi[4].lx_illuminazione, 300.f);
            EXPECT_EQ(zi[5].descrizione, "Magazzino");
            EXPECT_EQ(zi[5].zona_termica, 4);
        } else {
            EXPECT_EQ(zi[1].descrizione, "Vecchia");
            EXPECT_EQ(zi[1].superfice, 1.f);
        }
    }
}

// The sibling program's file carries no version of ours, so every conversion of the older files runs
// over it: the report names each value changed with the one the file held.
TEST(LetturaConversioni, IlRapportoNominaIValoriCambiatiDalleConversioni)
{
    const Letto gemello = LeggiFixture("gemello.osv");
    ASSERT_TRUE(gemello.r.Letto());
    const RapportoCaricamento &r = gemello.r.rapporto;
    const QString attese[][2] = {
        {"Dati del progetto", "acqua_calda: «0» del file convertito come nei file delle versioni precedenti, ora 1"},
        {"Dati del progetto", "Volume_acqua_calda: «0» del file convertito come nei file delle versioni precedenti, ora 10"},
        {"Dati del progetto", "TipoCombustibile: «2» del file convertito come nei file delle versioni precedenti, ora 0 "
                              "(dal nome «Gasolio o metano»)"},
        {"Strutture disperdenti", "StrutturaEdilizia 1: contribuisceH_primo_T «0» del file convertito come nei file "
                                  "delle versioni precedenti, ora 1"},
    };
    for (const auto &[sezione, testo] : attese)
        EXPECT_TRUE(r.Contiene(sezione, testo)) << testo.toStdString() << "\n" << r.Testo().toStdString();
    // A typed heating value the fuel code's replaces: gas oil's 41.
    const Letto gasolio = Leggi("<!-- --><ProgettoDeruvod><IdentificativoXML>MORVEK-Deruvod</IdentificativoXML>"
                                "<Programma>Teldo10 Daruvorezuzi</Programma><VersioneMajor>10</VersioneMajor>"
                                "<VersioneMinor>5</VersioneMinor><combustibile>Gasolio</combustibile>"
                                "<TipoCombustibile>2</TipoCombustibile><PCI>46.3</PCI><PCS>44</PCS></ProgettoDeruvod>");
    EXPECT_FLOAT_EQ(gasolio.p->DatiProgetto.PCI, 41);
    EXPECT_TRUE(gasolio.r.rapporto.Contiene(
        "Dati del progetto", "PCI: «46.3» del file convertito come nei file delle versioni precedenti, ora 41"))
        << gasolio.r.rapporto.Testo().toStdString();
    EXPECT_FALSE(gasolio.r.rapporto.Testo().contains(QStringLiteral("TipoCombustibile"))) << "the code it held stays";
    EXPECT_FALSE(gasolio.r.rapporto.Testo().contains(QStringLiteral("PCS"))) << "44 is gas oil's own";

    // A value a conversion leaves as it is, and a file of a version needing none, get no such line.
    const Letto recente = LeggiFixture("versione_9_02.osv");
    ASSERT_TRUE(recente.r.Letto());
    EXPECT_FALSE(recente.r.rapporto.Testo().contains(QStringLiteral("convertit"))) << recente.r.rapporto.Testo().toStdString();
    const Letto v618 = Leggi("<!-- --><ProgettoDeruvod><IdentificativoXML>MORVEK-Deruvod</IdentificativoXML>"
                             "<Programma>Deruvod Daruvorezuzi</Programma><VersioneMajor>6</VersioneMajor>"
                             "<VersioneMinor>10</VersioneMinor><acqua_calda>1</acqua_calda></ProgettoDeruvod>");
    EXPECT_EQ(v618.p->DatiProgetto.acqua_calda, 1);
    EXPECT_FALSE(v618.r.rapporto.Testo().contains(QStringLiteral("acqua_calda"))) << v618.r.rapporto.Testo().toStdString();
}

TEST(LetturaConversioni, NomiDelCombustibileNeiFileVecchi)
{
    struct Caso {
        const char *nome;
        int codice;
    };
    const Caso casi[] = {{"Pellet di legna", 9}, {"carbone e legna", 4}, {"GPL", 1}, {"", 0},
                         {"olio di colza", 10},  {"Butano", 5}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        const Letto l = Leggi("<!-- --><ProgettoDeruvod><IdentificativoXML>MORVEK-Deruvod</IdentificativoXML>"
                              "<Programma>Deruvod Daruvorezuzi</Programma><VersioneMajor>4</VersioneMajor>"
                              "<VersioneMinor>5</VersioneMinor><combustibile>" + QByteArray(c.nome) +
                              "</combustibile><TipoCombustibile>7</TipoCombustibile><PCI>99</PCI><PCS>98</PCS>"
                              "</ProgettoDeruvod>");
        EXPECT_EQ(l.p->DatiProgetto.TipoCombustibile, c.codice);
        float pci = -1, pcs = -1;
        DatiCombustibile(c.codice, pci, pcs);
        EXPECT_EQ(l.p->DatiProgetto.PCI, pci);
        EXPECT_EQ(l.p->DatiProgetto.PCS, pcs);
    }
}

TEST(LetturaConversioni, ValoriCheIlProgrammaNonTiene)
{
    const Letto l = Leggi(Documento(
        "<categoria>E.1(1) esc</categoria><metodo_pt>2</metodo_pt><nuovo>S</nuovo>"
        "<categoria2> 7 </categoria2><numero_piani>3</numero_piani>"
        "<datiApe_scadenza_validita>   </datiApe_scadenza_validita>"
        "<dati11300_4_FattoreCc>0</dati11300_4_FattoreCc><dati11300_4_ACS_FattoreCc>0</dati11300_4_ACS_FattoreCc>"
        "<dati11300_4_CaricoMinimoDiModulazione>0</dati11300_4_CaricoMinimoDiModulazione>"
        "<dati11300_4_FattoreCd>0</dati11300_4_FattoreCd><dati11300_3_EER2>3.5</dati11300_3_EER2>"
        "<dati11300_4_temperaturePozzoCaldo1>35</dati11300_4_temperaturePozzoCaldo1>"
        "<DatiClimatici><regione> Abbruzzo </regione><comune>Pescara</comune></DatiClimatici>"
        "<latitudine_effettiva>0</latitudine_effettiva><longitudine_effettiva>0</longitudine_effettiva>"));
    ASSERT_TRUE(l.r.Letto());
    const TipoDatiProgetto &d = l.p->DatiProgetto;
    EXPECT_EQ(d.categoria, "E.1(1) esclusi collegi, case di pena, conventi e caserme");
    EXPECT_EQ(d.metodo_pt, 0);
    EXPECT_EQ(d.nuovo, " ");
    EXPECT_EQ(d.categoria2, 7);
    EXPECT_EQ(d.numero_piani, 3);
    // A saved empty expiry runs ten years from the day of the opening (the tests' 05/03/2024).
    EXPECT_EQ(d.datiApe.scadenza_validita, "05/03/2034");
    EXPECT_FLOAT_EQ(d.dati11300.pompa_calore.FattoreCc, 0.9f);
    EXPECT_FLOAT_EQ(d.dati11300_ACS.pompa_calore.FattoreCc, 1.0f);
    EXPECT_FLOAT_EQ(d.dati11300.pompa_calore.CaricoMinimoDiModulazione, 0.3f);
    EXPECT_FLOAT_EQ(d.dati11300.pompa_calore.FattoreCd, 0.25f);
    // The indexed families hold what the file carries and nothing of the defaults.
    EXPECT_EQ(d.dati11300.EER[1], 0.f);
    EXPECT_EQ(d.dati11300.EER[2], 3.5f);
    EXPECT_EQ(d.dati11300.pompa_calore.temperaturePozzoCaldo[1], 35.f);
    EXPECT_EQ(d.dati11300.pompa_calore.temperaturePozzoCaldo[2], 0.f);
    EXPECT_EQ(d.DatiClimatici.regione, "Abruzzo");
    EXPECT_EQ(d.DatiClimatici.comune, "Pescara");
    // Coordinates left at 0 stay 0: never the previous municipality's.
    EXPECT_EQ(d.latitudine_effettiva, 0.f);
    EXPECT_EQ(d.longitudine_effettiva, 0.f);
    // The values the file held and the program does not keep are in the report.
    EXPECT_TRUE(l.r.rapporto.Contiene("Dati del progetto", "metodo_pt: «2» non conservato, ora 0"))
        << l.r.rapporto.Testo().toStdString();
    EXPECT_TRUE(l.r.rapporto.Contiene("Dati del progetto", "nuovo: «S» non conservato, ora vuoto"));
    // A file holding what the program keeps anyway gets no such note.
    const Letto pulito = Leggi(Documento("<metodo_pt>0</metodo_pt><nuovo> </nuovo>"));
    EXPECT_FALSE(pulito.r.rapporto.Contiene("Dati del progetto", "non conservato"));
}

TEST(LetturaConversioni, StruttureETipi)
{
    const Letto l = Leggi(Documento(
        "<StruttureEdilizieTipo><StrutturaEdiliziaTipo><Numero>1</Numero><adduttanza_interna>8</adduttanza_interna>"
        "<adduttanza_esterna>20</adduttanza_esterna>"
        "<resistenza_termica_sup_interna>0</resistenza_termica_sup_interna><nserr>0</nserr><tipos>  VO </tipos>"
        "<Strati><Strato><spessore>.1</spessore><descrizione>Mattone</descrizione><pattern>2</pattern>"
        "<customPattern>AA==</customPattern></Strato><Strato><posizione>7</posizione></Strato></Strati>"
        "<Serramenti><Serramento><area_vetro>1.5</area_vetro><area_pannello>.5</area_pannello></Serramento>"
        "<Serramento><area_vetro>9</area_vetro></Serramento></Serramenti></StrutturaEdiliziaTipo></StruttureEdilizieTipo>"
        "<StruttureEdilizie><StrutturaEdilizia><Numero>1</Numero><w>-0.35</w><trascurabile>1</trascurabile>"
        "<esposizione>  SE </esposizione><aree_equivalenti_Mese12>4.5</aree_equivalenti_Mese12><zona_termica>1003</zona_termica>"
        "</StrutturaEdilizia></StruttureEdilizie>"
        "<PontiTermici><PonteTermico><Numero>1</Numero><struttura_edilizia>12</struttura_edilizia>"
        "<handleDXF>2147483648</handleDXF></PonteTermico></PontiTermici>"));
    ASSERT_TRUE(l.r.Letto());
    const StrutturaEdiliziaTipo &t = l.p->StruttureEdilizieTipo[1];
    // A resistance the file holds stays, 0 included; one the file lacks follows from its conductance.
    EXPECT_EQ(t.resistenza_termica_sup_interna, 0.f);
    EXPECT_FLOAT_EQ(t.resistenza_termica_sup_esterna, 0.05f);
    EXPECT_EQ(t.tipos, "V");
    EXPECT_EQ(t.Strati[1].materiale.usato, "S");
    EXPECT_EQ(t.Strati[1].materiale.descrizione, QString("Mattone").leftJustified(100));
    EXPECT_EQ(t.Strati[1].posizione, 1);
    EXPECT_TRUE(t.Strati[1].customPattern.isEmpty());
    EXPECT_EQ(t.Strati[2].posizione, 7);
    EXPECT_EQ(t.Serramenti[1].area_vetro, 1.5f);
    EXPECT_EQ(t.Pannelli[1].area_pannello, 0.5f);
    EXPECT_EQ(t.Serramenti[2].area_vetro, 0.f);   // one window for nserr 0
    const StrutturaEdilizia &s = l.p->StruttureEdilizie[1];
    EXPECT_EQ(s.w, 0.f);
    EXPECT_TRUE(l.r.rapporto.Contiene("Strutture disperdenti", "StrutturaEdilizia 1: w negativo (-0.35) portato a 0"))
        << l.r.rapporto.Testo().toStdString();
    EXPECT_EQ(s.trascurabile, 1);   // read back, as the writer writes it
    EXPECT_EQ(s.esposizione, "SE");
    EXPECT_EQ(s.aree_equivalenti_Mese[12], 4.5f);
    EXPECT_EQ(s.zona_termica, 1003);
    EXPECT_EQ(l.p->PontiTermici[1].struttura_edilizia, 12);
    EXPECT_TRUE(l.r.rapporto.Contiene("Ponti termici", "handleDXF"));
    EXPECT_TRUE(l.r.rapporto.Contiene("Strutture tipo", "serramento 2 in più"));
}

TEST(LetturaConversioni, RiferimentiSeguonoIRecordCompattati)
{
    // Zones 1 and 3, types 2 and 5, structures 2 and 4, ducts 2 and 6: each list closes up and every
    // reference follows its record.
    const Letto l = Leggi(Documento(
        "<ZoneTermiche><ZonaTermica><Numero>1</Numero></ZonaTermica><ZonaTermica><Numero>3</Numero>"
        "<Note>terza</Note></ZonaTermica></ZoneTermiche>"
        "<ZoneATemperaturaCostante><ZonaATemperaturaCostante><Numero>2</Numero><zona_termica>3</zona_termica>"
        "</ZonaATemperaturaCostante></ZoneATemperaturaCostante>"
        "<ZoneIlluminazione><ZonaIlluminazione><Numero>1</Numero><zona_termica>2</zona_termica></ZonaIlluminazione>"
        "</ZoneIlluminazione>"
        "<elementi_rete><Tubazione><Numero>1</Numero><temp_fluido_tipo_regolazione>3</temp_fluido_tipo_regolazione>"
        "</Tubazione><Tubazione><Numero>2</Numero><temp_fluido_tipo_regolazione>2</temp_fluido_tipo_regolazione>"
        "</Tubazione><Tubazione><Numero>3</Numero><temp_fluido_tipo_regolazione>0</temp_fluido_tipo_regolazione>"
        "</Tubazione></elementi_rete><elementi_reteACS><Tubazione><Numero>1</Numero><temp_fluido_tipo_regolazione>3"
        "</temp_fluido_tipo_regolazione></Tubazione></elementi_reteACS>"
        "<elementi_condotte><Condotta><Numero>2</Numero><inizia>3</inizia><zone_servite>001003</zone_servite></Condotta>"
        "<Condotta><Numero>6</Numero><inizia>1002</inizia></Condotta></elementi_condotte>"
        "<StruttureEdilizieTipo><StrutturaEdiliziaTipo><Numero>2</Numero></StrutturaEdiliziaTipo>"
        "<StrutturaEdiliziaTipo><Numero>5</Numero></StrutturaEdiliziaTipo></StruttureEdilizieTipo>"
        "<StruttureEdilizie><StrutturaEdilizia><Numero>2</Numero><zona_termica>3</zona_termica><adiacenza>1002</adiacenza>"
        "<struttura_tipo>5</struttura_tipo></StrutturaEdilizia><StrutturaEdilizia><Numero>4</Numero>"
        "<zona_termica>1002</zona_termica><adiacenza>3000</adiacenza><struttura_tipo>9</struttura_tipo>"
        "</StrutturaEdilizia></StruttureEdilizie>"
        "<PontiTermici><PonteTermico><Numero>1</Numero><struttura_edilizia>4</struttura_edilizia></PonteTermico>"
        "</PontiTermici>"));
    ASSERT_TRUE(l.r.Letto());
    const Progetto &p = *l.p;
    EXPECT_EQ(p.ZoneTermiche[2].Note, "terza");
    EXPECT_EQ(p.ZoneATemperaturaCostante[1].zona_termica, 2);
    EXPECT_EQ(p.ZoneIlluminazione[1].zona_termica, 1);      // zone 3, counted from 0, is now zone 2
    // A pipe serves the zone it served, under its new number; one that served zone 2, which the file
    // does not have, serves every zone, and the report says so.
    EXPECT_EQ(p.elementi_rete[1].temp_fluido_tipo_regolazione, 2);
    EXPECT_EQ(p.elementi_rete[2].temp_fluido_tipo_regolazione, 0);
    EXPECT_EQ(p.elementi_rete[3].temp_fluido_tipo_regolazione, 0);
    EXPECT_EQ(p.elementi_reteACS[1].temp_fluido_tipo_regolazione, 2);
    EXPECT_TRUE(l.r.rapporto.Contiene("Riferimenti", "tubazione 2 del riscaldamento: riferimento alla zona termica 2"))
        << l.r.rapporto.Testo().toStdString();
    EXPECT_EQ(p.elementi_condotte[1].inizia, 2);
    EXPECT_EQ(p.elementi_condotte[1].zone_servite, "001002");
    EXPECT_EQ(p.elementi_condotte[2].inizia, 1001);
    EXPECT_EQ(p.StruttureEdilizie[1].zona_termica, 2);
    EXPECT_EQ(p.StruttureEdilizie[1].adiacenza, 1001);
    EXPECT_EQ(p.StruttureEdilizie[1].struttura_tipo, 2);
    EXPECT_EQ(p.StruttureEdilizie[2].zona_termica, 1001);
    EXPECT_EQ(p.StruttureEdilizie[2].adiacenza, 3000);
    EXPECT_EQ(p.StruttureEdilizie[2].struttura_tipo, 0);    // type 9 is not in the file
    EXPECT_EQ(p.PontiTermici[1].struttura_edilizia, 2);
    EXPECT_TRUE(l.r.rapporto.Contiene("Riferimenti", "riferimento a 9"));
}

TEST(LetturaConversioni, IlluminazioneRicostruitaDaZoneConVuoti)
{
    // A version 7 file whose zones in use are 2 and 5: they close up to zones 1 and 2, and the lighting
    // zones built from them name those zones.
    QByteArray corpo = "<ZoneTermiche>";
    for (const char *n : {"2", "5"})
        corpo += QByteArray("<ZonaTermica><Numero>") + n + "</Numero><impianto_installato_illuminazione>1"
                 "</impianto_installato_illuminazione><Note>z" + n + "</Note></ZonaTermica>";
    corpo += "</ZoneTermiche>";
    QByteArray documento = Documento(corpo);
    documento.replace("<VersioneMajor>10</VersioneMajor>", "<VersioneMajor>7</VersioneMajor>");
    const Letto l = Leggi(documento);
    ASSERT_TRUE(l.r.Letto()) << l.r.messaggio.toStdString();
    const auto &zi = l.p->ZoneIlluminazione;
    EXPECT_EQ(l.p->DatiProgetto.numero_zone_illuminazione, 2);
    EXPECT_EQ(zi[1].descrizione, "z2");
    EXPECT_EQ(zi[1].zona_termica, 0);
    EXPECT_EQ(zi[2].descrizione, "z5");
    EXPECT_EQ(zi[2].zona_termica, 1);
    EXPECT_FALSE(l.r.rapporto.Contiene("Riferimenti", "zona di illuminazione"));
}

TEST(LetturaConversioni, IlluminazioneRicostruitaDopoLeZoneDiIlluminazioneDelFile)
{
    // A version 7 file holding two lighting zones of its own and the old lighting of thermal zones 2
    // and 5: the file's zones keep slots 1 and 2, the two rebuilt follow them.
    QByteArray corpo = "<ZoneTermiche>";
    for (const char *n : {"2", "5"})
        corpo += QByteArray("<ZonaTermica><Numero>") + n + "</Numero><impianto_installato_illuminazione>1"
                 "</impianto_installato_illuminazione><Note>z" + n + "</Note></ZonaTermica>";
    corpo += "</ZoneTermiche><ZoneIlluminazione>";
    for (const char *n : {"1", "2"})
        corpo += QByteArray("<ZonaIlluminazione><Numero>") + n + "</Numero><descrizione>propria " + n +
                 "</descrizione><zona_termica>" + (n[0] == '1' ? "1" : "4") + "</zona_termica><superfice>40"
                 "</superfice></ZonaIlluminazione>";
    corpo += "</ZoneIlluminazione>";
    QByteArray documento = Documento(corpo);
    documento.replace("<VersioneMajor>10</VersioneMajor>", "<VersioneMajor>7</VersioneMajor>");
    const Letto l = Leggi(documento);
    ASSERT_TRUE(l.r.Letto()) << l.r.messaggio.toStdString();
    const auto &zi = l.p->ZoneIlluminazione;
    EXPECT_EQ(l.p->DatiProgetto.numero_zone_illuminazione, 4);
    const struct {
        int slot;
        const char *descrizione;
        int zona;
    } attese[] = {{1, "propria 1", 0}, {2, "propria 2", 1}, {3, "z2", 0}, {4, "z5", 1}};
    for (const auto &a : attese) {
        SCOPED_TRACE(a.slot);
        EXPECT_EQ(zi[a.slot].usato, "S");
        EXPECT_EQ(zi[a.slot].descrizione, a.descrizione);
        EXPECT_EQ(zi[a.slot].zona_termica, a.zona);
    }
    EXPECT_FLOAT_EQ(zi[2].superfice, 40);
    EXPECT_NE(zi[5].usato, "S");
    EXPECT_TRUE(l.r.rapporto.Contiene("Zone di illuminazione", "2 zone di illuminazione ricavate"))
        << l.r.rapporto.Testo().toStdString();
}

TEST(LetturaConversioni, RicambiDAriaMancantiSonoZero)
{
    // The format's value of an air-change rate the record leaves out is 0, not the 0.5 a new zone gets.
    const Letto l = Leggi(Documento(
        "<ZoneATemperaturaCostante><ZonaATemperaturaCostante><Numero>1</Numero><volume>30</volume>"
        "</ZonaATemperaturaCostante><ZonaATemperaturaCostante><Numero>2</Numero><numero_ricambi_aria>0.7"
        "</numero_ricambi_aria></ZonaATemperaturaCostante></ZoneATemperaturaCostante>"
        "<ZoneNonRiscaldate><ZonaNonRiscaldata><Numero>1</Numero><volume>45</volume></ZonaNonRiscaldata>"
        "<ZonaNonRiscaldata><Numero>2</Numero><numero_ricambi_aria>0.3</numero_ricambi_aria></ZonaNonRiscaldata>"
        "</ZoneNonRiscaldate>"));
    ASSERT_TRUE(l.r.Letto()) << l.r.messaggio.toStdString();
    const Progetto &p = *l.p;
    EXPECT_FLOAT_EQ(p.ZoneATemperaturaCostante[1].volume, 30);
    EXPECT_EQ(p.ZoneATemperaturaCostante[1].numero_ricambi_aria, 0.f);
    EXPECT_FLOAT_EQ(p.ZoneATemperaturaCostante[2].numero_ricambi_aria, 0.7f);
    EXPECT_FLOAT_EQ(p.ZoneNonRiscaldate[1].volume, 45);
    EXPECT_EQ(p.ZoneNonRiscaldate[1].numero_ricambi_aria, 0.f);
    EXPECT_FLOAT_EQ(p.ZoneNonRiscaldate[2].numero_ricambi_aria, 0.3f);
}

TEST(LetturaConversioni, TrasmittanzaDeiSerramentiRicalcolataPrimaDella502)
{
    // Three types: glazed with a shutter, glazed without, opaque with a shutter value. Only the first
    // is recomputed, and only in files before 5.02.
    NuovoProgetto();
    auto vetrato = [](StrutturaEdiliziaTipo &t, const char *tipos, float tapparella) {
        t.usato = "S";
        t.tipos = tipos;
        t.nserr = 0;
        t.resistenza_tapparella = tapparella;
        t.trasmittanza = 9;
        t.Serramenti[1].area_vetro = 1.5f;
        t.Serramenti[1].trasmittanza_vetrata = 1.1f;
        t.Serramenti[1].area_telaio = 0.5f;
        t.Serramenti[1].trasm_telaio = 2.0f;
    };
    vetrato(StruttureEdilizieTipo[1], "V", 0.15f);
    vetrato(StruttureEdilizieTipo[2], "V", 0);
    vetrato(StruttureEdilizieTipo[3], "O", 0.15f);
    // A "Non indicato" window whose U was typed (1.8) while the record kept the sash of an earlier
    // "Singolo": files of that time wrote it with its sash, and the recompute must not take it.
    vetrato(StruttureEdilizieTipo[4], "V", 0.15f);
    StruttureEdilizieTipo[4].trasmittanza = 1.8f;
    QString errore;
    QByteArray file = CostruisciFileProgetto(false, &errore);
    ASSERT_FALSE(file.isEmpty()) << errore.toStdString();
    {
        const qsizetype quarto = [&] {
            qsizetype at = -1;
            for (int k = 0; k < 4; ++k)
                at = file.indexOf("<StrutturaEdiliziaTipo>", at + 1);
            return at;
        }();
        ASSERT_GE(quarto, 0);
        const qsizetype campo = file.indexOf("<nserr>0</nserr>", quarto);
        ASSERT_GT(campo, quarto);
        ASSERT_LT(campo, file.indexOf("</StrutturaEdiliziaTipo>", quarto));
        file.replace(campo, qsizetype(sizeof("<nserr>0</nserr>") - 1), "<nserr>2</nserr>");
    }
    SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));

    auto conVersione = [&](const char *major, const char *minor) {
        QString testo = QString::fromUtf8(file);
        testo.replace(QRegularExpression("<VersioneMajor>[^<]*</VersioneMajor>"),
                      QStringLiteral("<VersioneMajor>%1</VersioneMajor>").arg(QLatin1String(major)));
        testo.replace(QRegularExpression("<VersioneMinor>[^<]*</VersioneMinor>"),
                      QStringLiteral("<VersioneMinor>%1</VersioneMinor>").arg(QLatin1String(minor)));
        return Leggi(testo.toUtf8());
    };

    const Letto vecchio = conVersione("4", "90");
    ASSERT_TRUE(vecchio.r.Letto()) << vecchio.r.messaggio.toStdString();
    ASSERT_FLOAT_EQ(vecchio.r.VersioneFile, 4.9f);
    EXPECT_FLOAT_EQ(vecchio.p->StruttureEdilizieTipo[1].trasmittanza, 1.325f);
    EXPECT_FLOAT_EQ(vecchio.p->StruttureEdilizieTipo[2].trasmittanza, 9);
    EXPECT_FLOAT_EQ(vecchio.p->StruttureEdilizieTipo[3].trasmittanza, 9);
    EXPECT_EQ(vecchio.p->StruttureEdilizieTipo[4].nserr, 2);
    EXPECT_FLOAT_EQ(vecchio.p->StruttureEdilizieTipo[4].trasmittanza, 1.8f);

    const Letto recente = conVersione("5", "02");
    ASSERT_TRUE(recente.r.Letto());
    EXPECT_FLOAT_EQ(recente.p->StruttureEdilizieTipo[1].trasmittanza, 9);
}

TEST(LetturaConversioni, StratiOltreIlDodicesimoTralasciatiConUnaNota)
{
    // A wall of twelve layers as the program writes it, then a file edited by hand with two more: a
    // vapour barrier and a board. The program keeps twelve layers, so what it reads is the wall the
    // program wrote, said so in one note naming the type, and saved again as it was.
    NuovoProgetto();
    StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[1];
    t.usato = "S";
    t.descrizione = "Muro a dodici strati";
    t.tipos = "O";
    for (int k = 1; k <= 12; ++k) {
        Strato &s = t.Strati[std::size_t(k)];
        s.spessore = 0.01f * float(k);
        s.posizione = k;
        s.materiale.usato = "S";
        s.materiale.descrizione = QStringLiteral("Strato %1").arg(k).leftJustified(100);
        s.materiale.conducibilita = 0.5f;
        s.materiale.resistenza_vapore = 10;
    }
    QString errore;
    const QByteArray scritto = CostruisciFileProgetto(false, &errore);
    ASSERT_FALSE(scritto.isEmpty()) << errore.toStdString();
    ASSERT_EQ(scritto.count("<Strato>"), 12);
    QByteArray ritoccato = scritto;
    const QByteArray extra = "<Strato><spessore>.002</spessore><descrizione>Barriera al vapore</descrizione>"
                             "<conducibilità>.2</conducibilità><resistenza_vapore>1000000</resistenza_vapore></Strato>"
                             "<Strato><spessore>.02</spessore><descrizione>Lastra</descrizione>"
                             "<conducibilità>.25</conducibilità><resistenza_vapore>10</resistenza_vapore></Strato>";
    ritoccato.replace("</Strati>", extra + "</Strati>");
    ASSERT_EQ(ritoccato.count("<Strato>"), 14);
    SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));

    Letto l = Leggi(ritoccato);
    ASSERT_TRUE(l.r.Letto());
    const StrutturaEdiliziaTipo &letto = l.p->StruttureEdilizieTipo[1];
    EXPECT_TRUE(l.r.rapporto.Contiene(
        "Strutture tipo", "Tipo di struttura S1 «Muro a dodici strati»: il file ne porta 14 strati, il programma ne "
                          "tiene al massimo 12: gli strati da 13 a 14 sono stati tralasciati"))
        << l.r.rapporto.Testo().toStdString();
    // Every slot past the twelfth is empty, so the wall's U, the condensation check and the next save
    // all see the same twelve layers.
    for (int k = 13; k <= SlotStratiTipo; ++k) {
        EXPECT_EQ(letto.Strati[std::size_t(k)].spessore, 0.f) << k;
        EXPECT_NE(letto.Strati[std::size_t(k)].materiale.usato, "S") << k;
    }
    EXPECT_EQ(letto.Strati[12].materiale.descrizione.trimmed(), "Strato 12");
    SostituisciProgettoAperto(std::move(*l.p));
    EXPECT_EQ(CostruisciFileProgetto(false, &errore), scritto);

    // One layer too many is named alone; a file of twelve gets no note.
    QByteArray tredici = scritto;
    tredici.replace("</Strati>", extra.left(extra.indexOf("</Strato>") + 9) + "</Strati>");
    EXPECT_TRUE(Leggi(tredici).r.rapporto.Contiene("Strutture tipo", "lo strato 13 è stato tralasciato"));
    EXPECT_FALSE(Leggi(scritto).r.rapporto.Contiene("Strutture tipo", "Tipo di struttura"));
    SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
}

// DPR 412/93 art. 3: E.1(1) is of the residential group. A file naming the bare class reads as the
// editor's list names it, residential for the class scale, and the reading says the category was
// incomplete.
TEST(LetturaConversioni, TheBareCategoryE11IsReadAsResidentialWithANote)
{
    for (const char *categoria : {"E.1(1)", " E.1(1) "}) {
        SCOPED_TRACE(categoria);
        const Letto l = Leggi(Documento(QByteArray("<categoria>") + categoria + "</categoria>"));
        ASSERT_TRUE(l.r.Letto());
        EXPECT_EQ(l.p->DatiProgetto.categoria, "E.1(1) esclusi collegi, case di pena, conventi e caserme");
        EXPECT_FALSE(VerificaCategoriaNonE1(l.p->DatiProgetto.categoria));
        EXPECT_TRUE(l.r.rapporto.Contiene(QStringLiteral("Dati del progetto"), QStringLiteral("«E.1(1)» incompleta")))
            << l.r.rapporto.Testo().toStdString();
    }
    const Letto completa = Leggi(Documento("<categoria>E.1(1) collegi, case di pena, conventi e caserme</categoria>"));
    EXPECT_EQ(completa.p->DatiProgetto.categoria, "E.1(1) collegi, case di pena, conventi e caserme");
    EXPECT_TRUE(completa.r.rapporto.Vuoto()) << completa.r.rapporto.Testo().toStdString();
}
