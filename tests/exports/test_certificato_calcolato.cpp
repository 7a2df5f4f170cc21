// What the certificate and the national file declare against what the calculation counted: the
// services whose energy the indices hold, the nearly-zero-energy box, the quality faces. Three
// certificates as a certifier checks them: a boiler house, four flats on a district network with PV,
// an office heated and cooled by a heat pump with its lighting entered in the thermal zones.
#include "supporto_esportazioni.h"

#include "ambiente_prova.h"
#include "progetti_prova.h"

#include "common/locale_prova.h"
#include "documents/ape/certificato_ape.h"
#include "documents/classi/area_disegno.h"
#include "documents/classi/disegni_classi.h"
#include "documents/classi/immagini_modelli.h"
#include "documents/documento.h"
#include "engine/calcolo.h"
#include "engine/indici_verifiche.h"
#include "engine/regole_legge.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_indici.h"
#include "exports/ape2015/ape2015.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/progetto.h"
#include "model/valori_predefiniti.h"
#include "platform/controllo_testo.h"
#include "platform/superficie_disegno.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <iostream>

namespace {


// The tick boxes of the body in reading order: true ticked, false empty.
std::vector<bool> Caselle(const ControlloTesto &ctl)
{
    const QImage ok = ImmagineModello(QStringLiteral("riquadroOK")), no = ImmagineModello(QStringLiteral("riquadro"));
    std::vector<bool> r;
    const QTextDocument *doc = ctl.Documento(ControlloTesto::Corpo);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QString nome = it.fragment().charFormat().toImageFormat().name();
                const QImage img = doc->resource(QTextDocument::ImageResource, QUrl(nome)).value<QImage>();
                if (img == ok)
                    r.push_back(true);
                else if (img == no)
                    r.push_back(false);
            }
    return r;
}

// The six boxes of "Servizi energetici presenti" as the certificate prints them, by name.
struct Servizi {
    bool H, V, L, C, W, T;
};
Servizi ServiziCarta()
{
    ControlloTesto ctl;
    ctl.SetPageMarginL(850);
    ctl.SetPageMarginR(850);
    StatoCertificato s;
    ScriviSezioneDatiGenerali(ctl, s);
    const std::vector<bool> c = Caselle(ctl);
    EXPECT_GE(c.size(), 6u);
    if (c.size() < 6)
        return {};
    // The last table: heating, ventilation, lighting on the first row; cooling, hot water, lifts below.
    const std::size_t i = c.size() - 6;
    return {c[i], c[i + 1], c[i + 2], c[i + 3], c[i + 4], c[i + 5]};
}

pugi::xml_document FileNazionale(const char *nome)
{
    const QString percorso = CartellaUscite() + QStringLiteral("/calcolato_%1.xml").arg(QString::fromLatin1(nome));
    const EsitoEsportazione e = EsportaXMLAPE2015(percorso, QStringLiteral("cti"));
    EXPECT_TRUE(e.scritto()) << e.messaggio.toStdString();
    pugi::xml_document doc;
    const QByteArray t = LeggiFile(percorso);
    EXPECT_TRUE(doc.load_buffer(t.constData(), std::size_t(t.size())));
    return doc;
}

bool Si(const char *v) { return std::string(v) == "true" || std::string(v) == "1"; }

// The E.2 office: two zones cooled, one mechanically ventilated, a heat pump, and lighting entered in
// the thermal zones (no lighting zone of its own).
void UfficioIlluminato(AmbienteProva &a)
{
    EdificioRaffrescato(a);
    TipoDatiProgetto &d = DatiProgetto;
    d.tipog = QStringLiteral("P");
    d.resa = 8;
    d.COP = 3.2f;
    CaricaGrigliaPDCPredefinita(8);
    // The mechanically ventilated zone's fans, 120 W each way at their nominal flow.
    d.UTA_potenza_nominale_mandata = d.UTA_potenza_nominale_ripresa = 120;
    d.UTA_percentuale_portata_nominale_mandata = d.UTA_percentuale_portata_nominale_ripresa = 100;
    for (int z = 1; z <= 2; ++z) {
        ZonaTermica &zt = ZoneTermiche[std::size_t(z)];
        zt.impianto_installato_illuminazione = 1;
        zt.potenza_elettrica_illuminazione = 10 * zt.superfice_utile;
        zt.Foc = 1;
        zt.Fa = 0;
    }
}

} // namespace

// The office's lighting is in its global index: the certificate ticks it and gives its plant row,
// and the file declares the service and writes its plant with the power entered (1.8 kW).
TEST(ServiziCalcolati, LightingInTheThermalZonesIsDeclaredWhereverItsEnergyIsCounted)
{
    AmbienteProva ambiente;
    LocaleProva locale("C");
    ImpostazioniProva impostazioni;
    Costruisci(ambiente, UfficioIlluminato);
    DatiProgetto.categoria = QStringLiteral("E.2");
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    ASSERT_GT(EPI_nren[0].L, 1) << "the index counts the lighting";

    EXPECT_TRUE(ServiziCarta().L);

    ControlloTesto ctl;
    StatoCertificato s;
    ScriviSezioneDettaglioImpianti(ctl, s);
    bool riga = false;
    for (const auto &[id, t] : ctl.TabelleDi(ctl.Documento(ControlloTesto::Corpo)))
        for (int r = 1; r <= ctl.NumeroRigheTabella(id); ++r)
            if (ctl.TestoCella(id, r, 1) == QStringLiteral("Illuminazione")) {
                riga = true;
                EXPECT_EQ(ctl.TestoCella(id, r, 2), QStringLiteral("Impianto di illuminazione"));
                EXPECT_EQ(ctl.TestoCella(id, r, 6), QStringLiteral("1.8"));
            }
    EXPECT_TRUE(riga);

    const pugi::xml_document doc = FileNazionale("ufficio_illuminato");
    const pugi::xml_node ape = doc.document_element();
    EXPECT_TRUE(Si(ape.first_element_by_path("datiGenerali/serviziEnergeticiPresenti/illuminazione").text().get()));
    const pugi::xml_node impianto = ape.first_element_by_path("datiImpianti/illuminazione");
    ASSERT_TRUE(impianto);
    EXPECT_STREQ(impianto.child("impianto").child_value("potenzaNominale"), "1.8");
}

namespace {

// The boiler house on a district network (a 30 kW substation, the heat's factors 1.5 non-renewable),
// four flats, with 20 m² of PV on the roof.
void AlloggiTeleriscaldatiFV(AmbienteProva &a)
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
    d.rinnovabili_fotovoltaico = 1;
    d.rinnovabili_fv_inclinazione = 30;
    d.rinnovabili_fv_azimut = 0;
    d.rinnovabili_fv_tipo_superficie = 0;
    d.rinnovabili_fv_Kpv = 0.15f;
    d.rinnovabili_fv_sup_tot = 20;
    d.rinnovabili_fv_tipo_ventilazione = 1;
}

struct Certificato {
    const char *nome;
    void (*costruisci)(AmbienteProva &);
    const char *categoria;
    int appartamenti;
};
const Certificato Certificati[] = {
    {"casa_caldaia", CasaCaldaia, "E.1(1) esclusi collegi, case di pena, conventi e caserme", 1},
    {"alloggi_teleriscaldati_fv", AlloggiTeleriscaldatiFV, "E.1(1) esclusi collegi, case di pena, conventi e caserme", 4},
    {"ufficio_pdc", UfficioIlluminato, "E.2", 1},
};

std::string Caselle6(const bool (&v)[6])
{
    std::string r;
    for (bool b : v)
        r += b ? "X" : "-";
    return r;
}

} // namespace

// Every box of the three certificates against the calculation and the national file: a service whose
// energy the global index counts is ticked, on paper as in the file; the nearly-zero-energy tick is
// the file's; a face stands only on its figure. The boxes are printed for the record.
TEST(ServiziCalcolati, TheThreeCertificatesBoxesAreTheCalculations)
{
    for (const Certificato &c : Certificati) {
        SCOPED_TRACE(c.nome);
        AmbienteProva ambiente;
        LocaleProva locale("C");
        ImpostazioniProva impostazioni;
        Costruisci(ambiente, c.costruisci);
        TipoDatiProgetto &d = DatiProgetto;
        d.categoria = QString::fromLatin1(c.categoria);
        d.numero_appartamenti = c.appartamenti;
        d.ambito2015 = 0;
        d.EdificioPubblico = 0;
        d.DataRichiestaTitolo = QStringLiteral("10/10/2024");
        const pugi::xml_document doc = FileNazionale(c.nome);
        const pugi::xml_node ape = doc.document_element();
        EseguiCalcolo();
        ASSERT_EQ(CalcoloNonValido, 0);

        const Servizi carta = ServiziCarta();
        const bool paper[6] = {carta.H, carta.C, carta.W, carta.V, carta.L, carta.T};
        const char *nomi[6] = {"climatizzazioneInvernale", "climatizzazioneEstiva", "produzioneAcquaCaldaSanitaria",
                               "ventilazioneMeccanica", "illuminazione", "trasportoPersoneCose"};
        bool file[6];
        for (int i = 0; i < 6; ++i)
            file[i] = Si(ape.first_element_by_path((std::string("datiGenerali/serviziEnergeticiPresenti/") + nomi[i]).c_str())
                             .text()
                             .get());
        using V = float ValoriServizi::*;
        const V campi[6] = {&ValoriServizi::H, &ValoriServizi::C, &ValoriServizi::W,
                            &ValoriServizi::V, &ValoriServizi::L, &ValoriServizi::T};
        const bool residenziale = QString::fromLatin1(c.categoria).startsWith(QStringLiteral("E.1(1) esclusi"));
        std::string ep;
        for (int i = 0; i < 6; ++i) {
            const float e = EPI_nren[0].*campi[i] + EPI_ren[0].*campi[i];
            ep += " " + std::to_string(e).substr(0, 6);
            // The residential index leaves lighting and lifts out (DM 26/06/2015 All. 1 § 1.1).
            const bool contato = e > 0.05f && !(residenziale && i >= 4);
            if (contato)
                EXPECT_TRUE(paper[i]) << nomi[i] << " counts " << e << " kWh/m² and is not ticked on paper";
            // The national file's last box is a number the profile fixes for some keys.
            if (i < 5)
                EXPECT_EQ(paper[i], file[i]) << nomi[i];
        }

        RegistroDisegno registro;
        SuperficieDisegno s;
        DisegnaScalaClassiAPE(s);
        const std::vector<QString> scala = registro.Immagini();
        const bool spunta = std::find(scala.begin(), scala.end(), QStringLiteral("ok")) != scala.end();
        const bool nzeb = Si(ape.first_element_by_path("prestazioneGlobale/prestazioneEnergeticaGlobale/edificioEnergiaQuasiZero")
                                 .text()
                                 .get());
        EXPECT_EQ(spunta, nzeb);
        EXPECT_EQ(spunta, EdificioQuasiZero());
        registro.Svuota();
        DisegnaIndicatoriQualita(s);
        QString inverno = QStringLiteral("-"), estate = QStringLiteral("-");
        for (const VoceDisegno *v : registro.Di(VoceDisegno::Immagine)) {
            if (v->punto.x() == ConvertiMillimetriInTwips(10))
                inverno = v->testo;
            if (v->punto.x() == ConvertiMillimetriInTwips(43))
                estate = v->testo;
        }
        // One summer story: the face drawn is the code the file declares, with a Yie or without.
        const char *faccia[] = {"facciaCheRide", "facciaSeria", "facciaTriste"};
        const int codice = QString::fromUtf8(ape.first_element_by_path("prestazioneGlobale/prestazioneEnergeticaFabbricato/estate")
                                                 .text()
                                                 .get())
                               .toInt();
        ASSERT_TRUE(codice >= 0 && codice <= 2);
        EXPECT_EQ(estate, QString::fromLatin1(faccia[codice]));
        std::cout << c.nome << ": services H C W V L T paper " << Caselle6(paper) << " file " << Caselle6(file)
                  << " | EP H C W V L T" << ep << " | nZEB paper " << spunta << " file " << nzeb << " | faces "
                  << inverno.toStdString() << " / " << estate.toStdString() << " (file "
                  << ape.first_element_by_path("prestazioneGlobale/prestazioneEnergeticaFabbricato/inverno").text().get()
                  << " / "
                  << ape.first_element_by_path("prestazioneGlobale/prestazioneEnergeticaFabbricato/estate").text().get()
                  << ", Yie " << (Yie_applicabile != 0 ? "computed" : "not computed") << ")\n";
    }
}
