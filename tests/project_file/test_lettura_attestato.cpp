// The certificate and improvement groups on reading: older files get the defaults, saved values stay
// as saved, indices outside their tables are dropped and reported, and the conventional-certificate
// units come back whole.
#include "model/ape_convenzionale.h"
#include "model/dati_progetto.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "project_file/lettura.h"
#include "project_file/lettura_sezioni.h"
#include "project_file/scrittura.h"
#include "scrittura_prova.h"

#include "common/orologio_prova.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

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
    EXPECT_TRUE(l.r.Letto()) << l.r.messaggio.toStdString();
    return l;
}

QByteArray Documento(const QByteArray &corpo)
{
    return "<!-- --><ProgettoDeruvod><IdentificativoXML>MORVEK-Deruvod</IdentificativoXML>"
           "<Programma>Deruvod Daruvorezuzi</Programma><VersioneMajor>10</VersioneMajor>"
           "<VersioneMinor>5</VersioneMinor>" + corpo + "</ProgettoDeruvod>";
}

class LetturaAttestato : public ::testing::Test {
protected:
    void SetUp() override { NuovoProgetto(); }
    void TearDown() override { SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto())); }
    AmbienteProva ambiente;
};

} // namespace

TEST_F(LetturaAttestato, FileSenzaIGruppiPrendeIValoriPredefiniti)
{
    // A file older than the groups: every field at its new-project value, the REN codes 1 to 6 in turn,
    // no substitution, no survey date, the usual part-load values and 60 empty units.
    const Letto l = Leggi(Documento("<edificio>Vecchio</edificio>"));
    const TipoDatiProgetto &d = l.p->DatiProgetto;
    for (int i = 1; i <= NumeroInterventiApe; ++i) {
        EXPECT_EQ(d.datiApe.codiciREN[i], i - 1) << i;
        EXPECT_EQ(d.datiApe.Tipo_intervento[i], 0) << i;
        EXPECT_EQ(d.datiApe.Matrice_sostituzioni[i], (std::array<int, MaxTipiSostituzione + 1>{}));
    }
    for (int k = 1; k <= NumeroSopralluoghiApe; ++k)
        EXPECT_FALSE(d.datiApe.DataSopralluogo[k].isValid()) << k;
    EXPECT_EQ(d.datiApe.scadenza_validita, DatiProgettoPredefiniti.datiApe.scadenza_validita);
    EXPECT_EQ(d.datiApe.zona_termica_attestato, -1);
    const DatiPompaCalore &pc = d.miglioramenti.dati11300.pompa_calore;
    EXPECT_FLOAT_EQ(pc.CaricoMinimoDiModulazione, 0.3f);
    EXPECT_FLOAT_EQ(pc.FattoreCc, 0.9f);
    EXPECT_FLOAT_EQ(pc.FattoreCd, 0.25f);
    EXPECT_EQ(pc.temperaturePozzoCaldo, (std::array<float, 7>{}));
    EXPECT_EQ(d.miglioramenti.Matrice_sostituzioni_strutture, (std::array<int, MaxTipiSostituzione + 1>{}));
    EXPECT_EQ(d.trasporto, DatiProgettoPredefiniti.trasporto);
    EXPECT_EQ(l.p->RigheApeConvenzionale, TabellaUnitaApeConvenzionale{});
    EXPECT_TRUE(l.r.rapporto.Vuoto()) << l.r.rapporto.Testo().toStdString();
}

TEST_F(LetturaAttestato, UnaScadenzaVuotaOMancanteDuraDieciAnniDallApertura)
{
    // Opened on a 29 February: ten calendar years end on the 28th.
    OrologioProva orologio(QDateTime(QDate(2024, 2, 29), QTime(9, 0)));
    for (const char *file : {"<datiApe_scadenza_validita></datiApe_scadenza_validita>",
                             "<datiApe_scadenza_validita>   </datiApe_scadenza_validita>", "<edificio>Senza</edificio>"}) {
        SCOPED_TRACE(file);
        const Letto l = Leggi(Documento(file));
        ASSERT_TRUE(l.r.Letto());
        EXPECT_EQ(l.p->DatiProgetto.datiApe.scadenza_validita, "28/02/2034");
    }
    const Letto l = Leggi(Documento("<datiApe_scadenza_validita>05/03/2030</datiApe_scadenza_validita>"));
    EXPECT_EQ(l.p->DatiProgetto.datiApe.scadenza_validita, "05/03/2030");
}

TEST_F(LetturaAttestato, ValoriSalvatiTornanoComeSalvati)
{
    // Zeros that the readers used to replace: six REN codes of 0, the part-load values of 0, an empty
    // expiry; and a survey date never set, which the file carries as an empty element.
    DatiApe &a = DatiProgetto.datiApe;
    a.codiciREN.fill(0);
    a.DataSopralluogo[1] = QDateTime(QDate(2025, 5, 6), QTime(0, 0));
    a.DataSopralluogo[2] = QDateTime();
    a.zona_termica_attestato = 2;
    DatiPompaCalore &pc = DatiProgetto.miglioramenti.dati11300.pompa_calore;
    pc.CaricoMinimoDiModulazione = pc.FattoreCc = pc.FattoreCd = 0;
    DatiProgetto.trasporto.portata = 20000;   // a long, at the top of its box's range
    DatiProgetto.trasporto.tipo_ascensore = 2;

    QString errore;
    const QByteArray file = CostruisciFileProgetto(false, &errore);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(file.constData(), size_t(file.size())));
    const pugi::xml_node radice = doc.child("ProgettoDeruvod");
    EXPECT_STREQ(radice.child("datiApe_DataSopralluogo1").text().get(), "06/05/2025");
    ASSERT_TRUE(radice.child("datiApe_DataSopralluogo2"));
    EXPECT_STREQ(radice.child("datiApe_DataSopralluogo2").text().get(), "");

    const Letto l = Leggi(file);
    const DatiApe &b = l.p->DatiProgetto.datiApe;
    EXPECT_EQ(b.codiciREN, a.codiciREN);
    EXPECT_EQ(b.scadenza_validita, a.scadenza_validita);
    EXPECT_EQ(b.DataSopralluogo[1], a.DataSopralluogo[1]);
    EXPECT_FALSE(b.DataSopralluogo[2].isValid());
    EXPECT_EQ(b.zona_termica_attestato, 2);
    const DatiPompaCalore &pb = l.p->DatiProgetto.miglioramenti.dati11300.pompa_calore;
    EXPECT_EQ(pb.CaricoMinimoDiModulazione, 0.0f);
    EXPECT_EQ(pb.FattoreCc, 0.0f);
    EXPECT_EQ(pb.FattoreCd, 0.0f);
    EXPECT_EQ(l.p->DatiProgetto.trasporto.portata, 20000);
    EXPECT_EQ(l.p->DatiProgetto.trasporto.tipo_ascensore, 2);
    EXPECT_TRUE(l.r.rapporto.Vuoto()) << l.r.rapporto.Testo().toStdString();
}

TEST_F(LetturaAttestato, RenMancantiPrendonoIlProprioCodice)
{
    // Only the codes a file lacks take their intervention's code; the others stay as saved.
    const Letto l = Leggi(Documento("<datiApe_codiciREN1>0</datiApe_codiciREN1><datiApe_codiciREN3>3</datiApe_codiciREN3>"
                                    "<datiApe_codiciREN5>-1</datiApe_codiciREN5>"));
    EXPECT_EQ(l.p->DatiProgetto.datiApe.codiciREN, (PerIntervento<int>{0, 0, 1, 3, 3, -1, 5}));
}

TEST_F(LetturaAttestato, IndiciFuoriDalleTabelleScartatiESegnalati)
{
    const Letto l = Leggi(Documento(
        "<datiApe_Matrice_sostituzioni2_5>201</datiApe_Matrice_sostituzioni2_5>"
        "<datiApe_Matrice_sostituzioni2_6>-3</datiApe_Matrice_sostituzioni2_6>"
        "<datiApe_Matrice_sostituzioni2_7>200</datiApe_Matrice_sostituzioni2_7>"
        "<datiApe_Matrice_sostituzioni7_1>4</datiApe_Matrice_sostituzioni7_1>"
        "<miglioramenti_Matrice_sostituzioni_strutture3>17</miglioramenti_Matrice_sostituzioni_strutture3>"
        "<miglioramenti_Matrice_sostituzioni_strutture9>5000</miglioramenti_Matrice_sostituzioni_strutture9>"
        "<miglioramenti_Matrice_sostituzioni_strutture020>4</miglioramenti_Matrice_sostituzioni_strutture020>"
        "<datiApe_zona_termica_attestato>150</datiApe_zona_termica_attestato>"));
    const TipoDatiProgetto &d = l.p->DatiProgetto;
    EXPECT_EQ(d.datiApe.Matrice_sostituzioni[2][5], 0);
    EXPECT_EQ(d.datiApe.Matrice_sostituzioni[2][6], 0);
    EXPECT_EQ(d.datiApe.Matrice_sostituzioni[2][7], 200);
    EXPECT_EQ(d.miglioramenti.Matrice_sostituzioni_strutture[3], 17);
    EXPECT_EQ(d.miglioramenti.Matrice_sostituzioni_strutture[9], 0);
    EXPECT_EQ(d.miglioramenti.Matrice_sostituzioni_strutture[20], 0);
    EXPECT_EQ(d.datiApe.zona_termica_attestato, -1);
    const RapportoCaricamento &r = l.r.rapporto;
    EXPECT_TRUE(r.Contiene("Attestato", "datiApe_Matrice_sostituzioni2_5: tipo di struttura 201"));
    EXPECT_TRUE(r.Contiene("Attestato", "datiApe_Matrice_sostituzioni2_6: tipo di struttura -3"));
    EXPECT_TRUE(r.Contiene("Miglioramenti", "miglioramenti_Matrice_sostituzioni_strutture9: tipo di struttura 5000"));
    EXPECT_TRUE(r.Contiene("Attestato", "datiApe_zona_termica_attestato: zona 151"));
    // Names that are no element of the groups are not read as one.
    EXPECT_TRUE(r.Contiene("File", "datiApe_Matrice_sostituzioni7_1"));
    EXPECT_TRUE(r.Contiene("File", "miglioramenti_Matrice_sostituzioni_strutture020"));
}

TEST_F(LetturaAttestato, DataZeroDeiFileVecchiNonImpostata)
{
    const Letto l = Leggi(Documento("<datiApe_DataSopralluogo1>30/12/1899</datiApe_DataSopralluogo1>"
                                    "<datiApe_DataSopralluogo2></datiApe_DataSopralluogo2>"
                                    "<datiApe_DataSopralluogo3>02/03/2021</datiApe_DataSopralluogo3>"));
    const DatiApe &a = l.p->DatiProgetto.datiApe;
    EXPECT_FALSE(a.DataSopralluogo[1].isValid());
    EXPECT_FALSE(a.DataSopralluogo[2].isValid());
    EXPECT_EQ(a.DataSopralluogo[3].date(), QDate(2021, 3, 2));
    EXPECT_TRUE(l.r.rapporto.Vuoto()) << l.r.rapporto.Testo().toStdString();
}

TEST_F(LetturaAttestato, DataScrittaAManoGiornoPrimaAncheConLocaleUSA)
{
    const QLocale prima;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const Letto l = Leggi(Documento("<datiApe_DataSopralluogo1>5/3/2024</datiApe_DataSopralluogo1>"));
    QLocale::setDefault(prima);
    EXPECT_EQ(l.p->DatiProgetto.datiApe.DataSopralluogo[1].date(), QDate(2024, 3, 5));
}

TEST_F(LetturaAttestato, UnitaDelCertificatoConvenzionale)
{
    UnitaImmobiliareApeConvenzionale &u = RigheApeConvenzionale[59];
    u.datiApe_ApeConvenzionaleDescrizione = "  Negozio  ";
    u.datiApe_ApeConvenzionale_combustibile_acs = " Gas naturale ";
    u.datiApe_ApeConvenzionale_codice_catasto_impianti[5] = " T-12 ";   // T
    u.datiApe_ApeConvenzionale_myEpi_nren = {1.5f, 2, 3, 4, 5, 6, 21.5f};   // H C W V L T total
    u.datiApe_ApeConvenzionale_anno_acs = 2011;
    u.resaACS = 4;

    QString errore;
    const QByteArray file = CostruisciFileProgetto(false, &errore);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(file.constData(), size_t(file.size())));
    const pugi::xml_node radice = doc.child("ProgettoDeruvod");
    // Every unit in full, the texts "as stored" with their blanks, the services in the file's order.
    int elementi = 0;
    for (pugi::xml_node c : radice.children())
        elementi += QByteArray(c.name()).contains("datiApe_ApeConvenzionale") &&
                    QByteArray(c.name()) != "datiApe_ApeConvenzionale";   // the certificate's own flag
    EXPECT_EQ(elementi, 60 * 58);
    EXPECT_STREQ(radice.child("datiApe_ApeConvenzionaleDescrizione59").text().get(), "Negozio");
    EXPECT_STREQ(radice.child("datiApe_ApeConvenzionale_combustibile_acs59").text().get(), " Gas naturale ");
    EXPECT_STREQ(radice.child("datiApe_ApeConvenzionale_codice_catasto_impiantiT59").text().get(), " T-12 ");
    EXPECT_STREQ(radice.child("datiApe_ApeConvenzionale_myEpi_nrenT59").text().get(), "6");
    EXPECT_STREQ(radice.child("datiApe_ApeConvenzionale_myEpi_nrenV59").text().get(), "4");
    EXPECT_STREQ(radice.child("datiApe_ApeConvenzionale_anno_acs0").text().get(), "0");
    EXPECT_STREQ(radice.child("datiApe_ApeConvenzionale_resaACS59").name(), "");
    const QStringList nomi = NomiFigli(radice);
    EXPECT_EQ(nomi[nomi.indexOf("datiApe_datiSACE_CodiceFiscaleProprietario") + 1], "datiApe_ApeConvenzionaleDescrizione0");

    const Letto l = Leggi(file);
    const UnitaImmobiliareApeConvenzionale &v = l.p->RigheApeConvenzionale[59];
    EXPECT_EQ(v.datiApe_ApeConvenzionaleDescrizione, "Negozio");
    EXPECT_EQ(v.datiApe_ApeConvenzionale_combustibile_acs, "Gas naturale");
    EXPECT_EQ(v.datiApe_ApeConvenzionale_codice_catasto_impianti[5], "T-12");
    EXPECT_EQ(v.datiApe_ApeConvenzionale_myEpi_nren, u.datiApe_ApeConvenzionale_myEpi_nren);
    EXPECT_EQ(v.datiApe_ApeConvenzionale_anno_acs, 2011);
    EXPECT_EQ(v.resaACS, 0.0f);
}

TEST_F(LetturaAttestato, UnitaFuoriIntervalloONumeriTroppoGrandi)
{
    const Letto l = Leggi(Documento(
        "<datiApe_ApeConvenzionale_anno_acs3>40000</datiApe_ApeConvenzionale_anno_acs3>"
        "<datiApe_ApeConvenzionale_anno_acs4>2011.5</datiApe_ApeConvenzionale_anno_acs4>"
        "<datiApe_ApeConvenzionaleDescrizione60>oltre</datiApe_ApeConvenzionaleDescrizione60>"
        "<datiApe_ApeConvenzionaleDescrizione07>zero iniziale</datiApe_ApeConvenzionaleDescrizione07>"));
    const TabellaUnitaApeConvenzionale &u = l.p->RigheApeConvenzionale;
    EXPECT_EQ(u[3].datiApe_ApeConvenzionale_anno_acs, 0);
    EXPECT_EQ(u[4].datiApe_ApeConvenzionale_anno_acs, 2012);
    EXPECT_TRUE(u[7].datiApe_ApeConvenzionaleDescrizione.isEmpty());
    EXPECT_TRUE(l.r.rapporto.Contiene("Attestato", "datiApe_ApeConvenzionale_anno_acs3"));
    EXPECT_TRUE(l.r.rapporto.Contiene("File", "datiApe_ApeConvenzionaleDescrizione60"));
}

TEST_F(LetturaAttestato, SostituzioniSeguonoITipiCompattati)
{
    // Types numbered 1, 3 and 5 in the file go to slots 1, 2 and 3: a substitution follows its type
    // both in its place and in its value; one naming a type the file lacks is dropped with a note.
    const QByteArray tipi = "<StruttureEdilizieTipo>"
                            "<StrutturaEdiliziaTipo><Numero>1</Numero><tipos>O</tipos></StrutturaEdiliziaTipo>"
                            "<StrutturaEdiliziaTipo><Numero>3</Numero><tipos>O</tipos></StrutturaEdiliziaTipo>"
                            "<StrutturaEdiliziaTipo><Numero>5</Numero><tipos>V</tipos></StrutturaEdiliziaTipo>"
                            "</StruttureEdilizieTipo>";
    const Letto l = Leggi(Documento(tipi + "<datiApe_Matrice_sostituzioni2_3>5</datiApe_Matrice_sostituzioni2_3>"
                                           "<datiApe_Matrice_sostituzioni2_1>4</datiApe_Matrice_sostituzioni2_1>"
                                           "<miglioramenti_Matrice_sostituzioni_strutture5>1</miglioramenti_Matrice_sostituzioni_strutture5>"));
    const TipoDatiProgetto &d = l.p->DatiProgetto;
    std::array<int, MaxTipiSostituzione + 1> attesa{};
    attesa[2] = 3;
    EXPECT_EQ(d.datiApe.Matrice_sostituzioni[2], attesa);
    attesa = {};
    attesa[3] = 1;
    EXPECT_EQ(d.miglioramenti.Matrice_sostituzioni_strutture, attesa);
    EXPECT_TRUE(l.r.rapporto.Contiene("Riferimenti", "sostituzione dell'intervento 2: riferimento a 4"));
}
