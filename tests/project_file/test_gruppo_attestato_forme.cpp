// The certificate and improvement groups element by element: the forms in which values are read from
// and written to a project file, checked on small fixtures with the file's own element names.
#include "model/ape_convenzionale.h"
#include "model/dati_progetto.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "project_file/lettura.h"
#include "project_file/lettura_sezioni.h"
#include "project_file/scrittura.h"
#include "scrittura_prova.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

struct Letto {
    std::unique_ptr<Progetto> p = NuovaIstanzaProgetto();
    RisultatoLettura r;
};

Letto Leggi(const QByteArray &corpo)
{
    Letto l;
    PreparaProgettoDaLeggere(*l.p);
    l.r = LeggiDocumentoProgetto("<!-- --><ProgettoDeruvod><IdentificativoXML>MORVEK-Deruvod</IdentificativoXML>"
                                 "<Programma>Deruvod Daruvorezuzi</Programma><VersioneMajor>10</VersioneMajor>"
                                 "<VersioneMinor>5</VersioneMinor>" + corpo + "</ProgettoDeruvod>",
                                 *l.p);
    EXPECT_TRUE(l.r.Letto()) << l.r.messaggio.toStdString();
    return l;
}

class GruppoAttestato : public ::testing::Test {
protected:
    void SetUp() override { NuovoProgetto(); }
    void TearDown() override { SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto())); }

    // The text of each root element written for the open project, by name (the first one).
    std::map<std::string, std::string> Scritto()
    {
        QString errore;
        const QByteArray file = CostruisciFileProgetto(false, &errore);
        EXPECT_TRUE(doc.load_buffer(file.constData(), size_t(file.size())));
        std::map<std::string, std::string> m;
        for (pugi::xml_node n : doc.child("ProgettoDeruvod").children())
            m.try_emplace(n.name(), n.text().get());
        return m;
    }
    AmbienteProva ambiente;
    pugi::xml_document doc;
};

} // namespace

TEST_F(GruppoAttestato, NumeriETestiLettiComeIlFileLiScrive)
{
    const Letto l = Leggi(
        "<datiApe_quasi_zero>2.5</datiApe_quasi_zero><datiApe_ApeConvenzionale>3.5</datiApe_ApeConvenzionale>"
        "<datiApe_oggetto_attestato> 1 </datiApe_oggetto_attestato><datiApe_anno_acs>1.5</datiApe_anno_acs>"
        "<datiApe_anno_rinno></datiApe_anno_rinno><datiApe_anno_illuminazione>40000</datiApe_anno_illuminazione>"
        "<datiApe_area_vetro2015>12.5</datiApe_area_vetro2015>"
        "<datiApe_EPgl_nren_simili_nuovi>1D2</datiApe_EPgl_nren_simili_nuovi>"
        "<datiApe_datiCENED_CodiceFiscaleCertificatore>ABCDEFGHIJKLMNOPQRST</datiApe_datiCENED_CodiceFiscaleCertificatore>"
        "<datiApe_datiCENED_CAPProprietario> 123 </datiApe_datiCENED_CAPProprietario>"
        "<datiApe_Certificazione>  Mario Rossi  </datiApe_Certificazione>"
        "<datiApe_Note>prima</datiApe_Note><datiApe_Note>seconda</datiApe_Note>"
        "<Altro><datiApe_codice_certificato>X</datiApe_codice_certificato></Altro>"
        "<datiApe_Costo_investimento1>1234.56789</datiApe_Costo_investimento1>"
        "<datiApe_Costo_energia_dopo2>-0.00004</datiApe_Costo_energia_dopo2>"
        "<datiApe_Costo_energia_dopo3>1E16</datiApe_Costo_energia_dopo3>"
        "<datiApe_NuovoID_generatore1>40000</datiApe_NuovoID_generatore1>"
        "<datiApe_DataSopralluogo1>05/03/2024</datiApe_DataSopralluogo1>"
        "<datiApe_Sopralluogo2> visita </datiApe_Sopralluogo2>"
        "<datiApe_GeneratoreNew_id2>0</datiApe_GeneratoreNew_id2>"
        "<datiApe_GeneratoreNew_marca2>Marca</datiApe_GeneratoreNew_marca2>"
        "<miglioramenti_generatoreCombustione_tipo_pompa>  XY </miglioramenti_generatoreCombustione_tipo_pompa>"
        "<trasporto_numero_ascensori>40000</trasporto_numero_ascensori>"
        "<trasporto_altezza_media_lorda>3.2</trasporto_altezza_media_lorda>"
        "<datiApe_ApeConvenzionale_anno_acs0>2010.5</datiApe_ApeConvenzionale_anno_acs0>"
        "<datiApe_ApeConvenzionale_anno_raffrescamento0>2011.5</datiApe_ApeConvenzionale_anno_raffrescamento0>"
        "<datiApe_ApeConvenzionale_codice_catasto_impiantiC0> K1 </datiApe_ApeConvenzionale_codice_catasto_impiantiC0>"
        "<miglioramenti_dati11300_4_potenze_termiche_2_7>5.5</miglioramenti_dati11300_4_potenze_termiche_2_7>"
        "<miglioramenti_dati11300_4_COP_2_7>3.25</miglioramenti_dati11300_4_COP_2_7>");
    const TipoDatiProgetto &d = l.p->DatiProgetto;
    const DatiApe &a = d.datiApe;
    EXPECT_EQ(a.quasi_zero, 2);
    EXPECT_EQ(a.ApeConvenzionale, 4);
    EXPECT_EQ(a.oggetto_attestato, 1);
    EXPECT_EQ(a.anno_acs, 2);    // a half to the even neighbour
    EXPECT_EQ(a.anno_rinno, 0);  // an empty element: never filled in
    EXPECT_EQ(a.anno_illuminazione, DatiProgettoPredefiniti.datiApe.anno_illuminazione);
    EXPECT_FLOAT_EQ(a.area_vetro2015, 12.5f);
    EXPECT_FLOAT_EQ(a.EPgl_nren_simili_nuovi, 100.f);
    EXPECT_EQ(a.datiCENED.CodiceFiscaleCertificatore, "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(a.datiCENED.CAPProprietario, "123  ");
    EXPECT_EQ(a.Certificazione, "Mario Rossi");
    EXPECT_EQ(a.Note, "prima");
    EXPECT_EQ(a.codice_certificato, DatiProgettoPredefiniti.datiApe.codice_certificato);
    EXPECT_DOUBLE_EQ(a.Costo_investimento[1], 1234.5679);
    EXPECT_DOUBLE_EQ(a.Costo_energia_dopo[2], 0);
    EXPECT_DOUBLE_EQ(a.Costo_energia_dopo[3], DatiProgettoPredefiniti.datiApe.Costo_energia_dopo[3]);
    EXPECT_EQ(a.NuovoID_generatore[1], 40000);
    EXPECT_EQ(a.DataSopralluogo[1].date(), QDate(2024, 3, 5));
    EXPECT_EQ(a.Sopralluogo[2], "visita");
    EXPECT_EQ(a.GeneratoreNew_[2].marca, "Marca");
    EXPECT_EQ(d.miglioramenti.generatoreCombustione.tipo_pompa, "X");
    EXPECT_EQ(d.trasporto.numero_ascensori, DatiProgettoPredefiniti.trasporto.numero_ascensori);
    EXPECT_FLOAT_EQ(d.trasporto.altezza_media_lorda, 3.2f);
    const UnitaImmobiliareApeConvenzionale &u = l.p->RigheApeConvenzionale[0];
    EXPECT_EQ(u.datiApe_ApeConvenzionale_anno_acs, 2010);
    EXPECT_EQ(u.datiApe_ApeConvenzionale_anno_raffrescamento, 2012);
    EXPECT_EQ(u.datiApe_ApeConvenzionale_codice_catasto_impianti[1], "K1");
    const DatiPompaCalore &pc = d.miglioramenti.dati11300.pompa_calore;
    EXPECT_FLOAT_EQ(pc.potenze_termiche_[2][7], 5.5f);
    EXPECT_FLOAT_EQ(pc.COP_[2][7], 3.25f);
}

TEST_F(GruppoAttestato, ValoriScrittiNellaFormaDelFile)
{
    DatiApe &a = DatiProgetto.datiApe;
    a.InterventoAnni[1] = 0.5f;
    a.InterventoEpi[1] = -0.25f;
    a.InterventoCO2_[1] = 1e7f;
    a.Costo_investimento[1] = 1234.56789;
    a.Costo_energia_prima[1] = 1234.5;
    a.Extra_costo_manutenzione[1] = -0.25;
    a.risparmio_costo_combustibile_annuo[1] = 0.00004;
    a.codiciREN[1] = -1;
    a.Intervento[1] = QStringLiteral("  Cappotto  ");
    a.datiCENED.CodiceFiscaleProprietario = QStringLiteral("ABC             ");
    a.GeneratoreNew_[2].id = 12;
    DatiProgetto.miglioramenti.generatoreCombustione.tipo_pompa = QStringLiteral(" ");
    ProgettoAperto().RigheApeConvenzionale[0].datiApe_ApeConvenzionale_combustibile_acs = QStringLiteral(" Gas ");
    ProgettoAperto().RigheApeConvenzionale[0].datiApe_ApeConvenzionaleDescrizione = QStringLiteral(" U ");
    const auto m = Scritto();
    EXPECT_EQ(m.at("datiApe_InterventoAnni1"), ".5");
    EXPECT_EQ(m.at("datiApe_InterventoEpi1"), "-.25");
    EXPECT_EQ(m.at("datiApe_InterventoCO2_1"), "1E+07");
    EXPECT_EQ(m.at("datiApe_Costo_investimento1"), "1234.5679");
    EXPECT_EQ(m.at("datiApe_Costo_energia_prima1"), "1234.5");
    EXPECT_EQ(m.at("datiApe_Extra_costo_manutenzione1"), "-.25");
    EXPECT_EQ(m.at("datiApe_risparmio_costo_combustibile_annuo1"), "0");
    EXPECT_EQ(m.at("datiApe_codiciREN1"), "-1");
    EXPECT_EQ(m.at("datiApe_Intervento1"), "Cappotto");
    EXPECT_EQ(m.at("datiApe_datiCENED_CodiceFiscaleProprietario"), "ABC");
    EXPECT_EQ(m.at("miglioramenti_generatoreCombustione_tipo_pompa"), "");
    EXPECT_EQ(m.at("datiApe_ApeConvenzionale_combustibile_acs0"), " Gas ");
    EXPECT_EQ(m.at("datiApe_ApeConvenzionaleDescrizione0"), "U");
    EXPECT_EQ(m.at("datiApe_GeneratoreNew_id2"), "12");
    EXPECT_EQ(m.count("datiApe_GeneratoreNew_id1"), 0u);
    int generatore = 0;
    for (const auto &[nome, testo] : m)
        generatore += nome.rfind("datiApe_GeneratoreNew_", 0) == 0;
    EXPECT_EQ(generatore, 20);
    // A copy with no heat pump's system writes it as not known.
    EXPECT_EQ(m.at("datiApe_GeneratoreNew_TipologiaSistema2"), "-1");
}
