// The window "Interventi migliorativi per il superbonus 110%" on the test house: its pages, the heating
// page it shares with the replacement window, the renewables' tick rule and buttons, the structure
// substitutions, Annulla and the file round trip, and its pictures.
#include "scenarios/ui/frm_interventi.h"

#include "dialogs/fornitore_dialoghi.h"
#include "editor/generatore_archivio.h"
#include "model/record_archivio.h"
#include "model/dati_progetto.h"
#include "model/input.h"
#include "model/libreria.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "platform/ui/legatore.h"
#include "project_file/lettura.h"
#include "project_file/scrittura.h"
#include "scenarios/sostituzione_generatore.h"
#include "servizi_finestre/comandi.h"

#include "archive_db/archivio_prova.h"
#include "archive_db/base_dati.h"
#include "archives/dialoghi_copione.h"
#include "common/quando_aperto.h"
#include "common/registro_messaggi.h"
#include "dialogs/supporto_finestre.h"
#include "dialogs/ui/finestre_acs.h"
#include "editor/progetto_prova.h"
#include "scenarios/principale_prova.h"
#include "scenarios/rilettura_prova.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FinestraInterventiProva : public ::testing::Test {
protected:
    void SetUp() override
    {
        RiempiCasaProva();
        ProgettoModificato = false;
    }
    void TearDown() override
    {
        finestra.reset();
        RegistraDialogo(QStringLiteral("ricerca"), {});
        RegistraDialogo(QStringLiteral("frmFotovPicco"), {});
        ProgettoModificato = false;
    }
    frmInterventi2 &Apri()
    {
        finestra = std::make_unique<frmInterventi2>();
        return *finestra;
    }
    template <class T = QWidget> T *W(const char *nome) const
    {
        auto *w = qobject_cast<T *>(finestra->Controllo(QString::fromUtf8(nome)));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    void Scegli(const char *lista, int i)
    {
        QComboBox *c = W<QComboBox>(lista);
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
    // The point is typed as the settings' decimal separator.
    QString Scrivi(const char *box, QString testo)
    {
        QWidget *c = W(box);
        testo.replace(QLatin1Char('.'), SeparatoreDecimale);
        Legatore::ImpostaTesto(c, testo);
        finestra->findChild<Legatore *>()->Conferma(c);
        return Legatore::Testo(c);
    }
    QStringList Schede(const char *nome) const
    {
        QStringList s;
        auto *t = W<QTabWidget>(nome);
        for (int i = 0; i < t->count(); ++i)
            if (t->isTabVisible(i))
                s << t->tabText(i);
        return s;
    }
    QStringList Riga(const char *griglia, int r) const
    {
        QStringList s;
        auto *g = W<QTableWidget>(griglia);
        for (int c = 0; c < g->columnCount(); ++c)
            s << (g->item(r, c) ? g->item(r, c)->text() : QString());
        return s;
    }
    void Foto(const char *nome)
    {
        const QString cartella = QCoreApplication::applicationDirPath() + QStringLiteral("/schermate_interventi");
        QDir().mkpath(cartella);
        finestra->show();
        // The layouts settle one level per pass.
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
        EXPECT_TRUE(finestra->grab().save(cartella + QLatin1Char('/') + QString::fromUtf8(nome) + QStringLiteral(".png")));
    }
    // The opaque types S1, S2, S3 and the glazed S4, S5 in use; S6 opaque but unused.
    void TipiStruttura()
    {
        for (auto &t : StruttureEdilizieTipo)
            t = StrutturaEdiliziaTipo{};
        const auto tipo = [](int i, const char *d, const char *k, const char *u = "S") {
            StruttureEdilizieTipo[std::size_t(i)].usato = QString::fromLatin1(u);
            StruttureEdilizieTipo[std::size_t(i)].descrizione = QString::fromUtf8(d);
            StruttureEdilizieTipo[std::size_t(i)].tipos = QString::fromLatin1(k);
        };
        tipo(1, "Muro esterno", "O");
        tipo(2, "Muro isolato", "O");
        tipo(3, "Cappotto 12 cm", "O");
        tipo(4, "Finestra doppio vetro", "V");
        tipo(5, "Finestra triplo vetro", "V");
        tipo(6, "Muro non usato", "O", "");
        M().Matrice_sostituzioni_strutture = {};
    }
    // The list dialog answers row `scelta` (from 1; 0 cancels) and keeps the codes it offered.
    void RispondiRicerca(int scelta)
    {
        RegistraDialogo(QStringLiteral("ricerca"), [this, scelta](const QVariantMap &in) {
            offerti = in.value(QStringLiteral("codici")).toStringList();
            return RispostaDialogo{scelta > 0, {{QStringLiteral("indice"), scelta}}};
        });
    }
    DatiMiglioramenti &M() { return DatiProgetto.miglioramenti; }

    RegistroMessaggi registro;
    QStringList offerti;
    std::unique_ptr<frmInterventi2> finestra;
};

} // namespace

TEST_F(FinestraInterventiProva, TheFrameAndANewProjectsGenerator)
{
    SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
    NuovoProgetto();
    Apri();
    EXPECT_EQ(finestra->windowTitle(), QStringLiteral("Interventi migliorativi per il superbonus 110%"));
    EXPECT_EQ(finestra->size(), QSize(14745 / 15, 11790 / 15));
    EXPECT_EQ(Schede("vsIndexTab1"), (QStringList{"Impianti", "Energie rinnovabili", "Strutture disperdenti"}));
    EXPECT_EQ(Schede("C1TabImpianti"), QStringList{"Riscaldamento H"});
    EXPECT_EQ(Schede("C1Tab4"), (QStringList{"Solare termico", "Fotovoltaico"}));
    EXPECT_EQ(Schede("C1Tab1"), (QStringList{"Sostituzione strutture opache", "Sostituzione strutture vetrate"}));
    EXPECT_EQ(W<QComboBox>("ComboGeneratore(5)")->currentText(), QStringLiteral("Non sostituito"));
    EXPECT_EQ(W<QComboBox>("ComboGeneratore(6)")->currentText(), QStringLiteral("Acqua"));
    EXPECT_TRUE(W<QRadioButton>("OptionGen(1)")->isChecked());
    // The window has no hot-water page.
    EXPECT_EQ(finestra->Controllo(QStringLiteral("CheckACSinRisc")), nullptr);
    Foto("generatore_non_sostituito");
    // "Calcola" of the combustion page: (0.148 x 24 + 40) / 1000 kW.
    Scegli("ComboGeneratore(5)", 1);
    W<QTabWidget>("vsIndexTab33")->setCurrentIndex(1);
    Foto("generatore_combustione");
    W<QTabWidget>("vsIndexTab10")->setCurrentIndex(1);
    Foto("generatore_rendimento");
    W<QTabWidget>("vsIndexTab10")->setCurrentIndex(0);
    Scrivi("Text1(10)", QStringLiteral("24"));
    M().generatoreCombustione.tipo_bruciatore = 0;
    W<QPushButton>("CommandCalcola(0)")->click();
    EXPECT_NEAR(M().generatoreCombustione.potenza_ausiliari, (0.148 * 24 + 40) / 1000, 1e-6);
    EXPECT_EQ(W<QLineEdit>("Text1(9)")->text(), QStringLiteral("0.044"));
    Scegli("ComboGeneratore(5)", 2);
    W<QTabWidget>("vsIndexTab33")->setCurrentIndex(1);
    Foto("generatore_pompa_calore");
    // The generator menu on "Descrizione", none on the surroundings' caption.
    EXPECT_EQ(W<QLabel>("Label1(18)")->text(), QStringLiteral("Descrizione"));
    EXPECT_TRUE(W("Label1(18)")->property("menuGeneratore").toBool());
    int superfici = 0;
    for (QLabel *l : finestra->findChildren<QLabel *>())
        if (l->text().startsWith(QLatin1String("Tipo di superficie"))) {
            ++superfici;
            EXPECT_FALSE(l->property("menuGeneratore").toBool());
        }
    EXPECT_EQ(superfici, 2);
}

TEST_F(FinestraInterventiProva, TheKindAndTheFuelLeaveTheProjectsOwnPlantAlone)
{
    DatiProgetto.ACSInRisc = 1;
    DatiProgetto.acqua_calda = 1;
    DatiProgetto.tipo_calcolo_etad = 1;
    DatiProgetto.etad_11300_2 = 0.93f;
    M().tipog = QStringLiteral("A");
    M().generatoreCombustione.TipoCombustibile = 2;
    M().generatoreCombustione.PCI = 40;
    Apri();
    EXPECT_EQ(DatiProgetto.tipo_calcolo_etad, 1);
    EXPECT_FLOAT_EQ(DatiProgetto.etad_11300_2, 0.93f);
    EXPECT_FLOAT_EQ(M().generatoreCombustione.PCI, 40);
    Scegli("ComboGeneratore(5)", 2);
    EXPECT_EQ(M().tipog, QStringLiteral("P"));
    // The boiler keeps making the hot water of the project.
    EXPECT_EQ(DatiProgetto.ACSInRisc, 1);
    Scegli("ComboGeneratore(5)", 0);
    EXPECT_EQ(DatiProgetto.tipo_calcolo_etad, 1);
    EXPECT_FLOAT_EQ(DatiProgetto.etad_11300_2, 0.93f);
}

TEST_F(FinestraInterventiProva, ThePlantTicksEnableTheirPagesAndTheButtons)
{
    DatiProgetto.rinnovabili_fotovoltaico = 1;   // the project has a plant: the scenario replaces it
    DatiProgetto.rinnovabili_solare_termico = 0;
    M().rinnovabili.fotovoltaico = 1;
    M().rinnovabili.solare_termico = 0;
    M().rinnovabili.fv_tipo_superficie = 10;
    M().rinnovabili.st_tipo_collettore = 2;
    Apri();
    // The lists show the stored positions; a choice stores its own.
    EXPECT_EQ(W<QComboBox>("Combo34")->count(), 15);
    EXPECT_EQ(W<QComboBox>("Combo34")->currentText(), QStringLiteral("Erba verde"));
    EXPECT_EQ(W<QComboBox>("Combo36")->currentText(), QStringLiteral("Collettori piani vetrati"));
    Scegli("Combo35", 2);
    EXPECT_EQ(M().rinnovabili.fv_tipo_ventilazione, 2);
    auto *foto = W<QCheckBox>("Check_fotovoltaico");
    auto *solare = W<QCheckBox>("Check_solare_termico");
    EXPECT_EQ(foto->text(), QStringLiteral("Sostituzione impianto"));
    EXPECT_EQ(solare->text(), QStringLiteral("Installazione impianto"));
    const char *campiFoto[] = {"Text1(72)", "Text1(73)", "Text1(70)", "Text1(71)", "Text1(153)",
                               "Text1(152)", "Text1(151)", "Command3(0)", "CheckUsaFoto"};
    for (const char *n : campiFoto)
        EXPECT_TRUE(W(n)->isEnabled()) << n;
    for (const char *n : {"Text1(68)", "Text1(66)", "Text1(148)", "CommandCalcola(4)"})
        EXPECT_FALSE(W(n)->isEnabled()) << n;
    W<QTabWidget>("vsIndexTab1")->setCurrentIndex(1);
    W<QTabWidget>("C1Tab4")->setCurrentIndex(1);
    Foto("fotovoltaico_spuntato");
    foto->click();
    EXPECT_EQ(M().rinnovabili.fotovoltaico, 0);
    for (const char *n : campiFoto)
        EXPECT_FALSE(W(n)->isEnabled()) << n;
    EXPECT_TRUE(foto->isEnabled());
    Foto("fotovoltaico_non_spuntato");
    solare->click();
    EXPECT_EQ(M().rinnovabili.solare_termico, 1);
    EXPECT_TRUE(W("Text1(66)")->isEnabled());
    W<QTabWidget>("C1Tab4")->setCurrentIndex(0);
    Foto("solare_spuntato");
    // The scenario's own use of the plant for the auxiliaries; the project's stays.
    foto->click();
    const int usaProgetto = DatiProgetto.usaFotovoltaico;
    W<QCheckBox>("CheckUsaFoto")->click();
    EXPECT_EQ(M().rinnovabili.usaFotovoltaico, 1);
    EXPECT_EQ(DatiProgetto.usaFotovoltaico, usaProgetto);
    // The panels' count holds in its 16-bit field.
    Scrivi("Text1(66)", QStringLiteral("100000"));
    EXPECT_EQ(M().rinnovabili.numero_pannelli, 32767);
}

TEST_F(FinestraInterventiProva, TheRoomTemperatureAndThePeakFactorButtons)
{
    for (int m = 1; m <= 12; ++m)
        DatiProgetto.DatiClimatici.temperature_esterne[std::size_t(m)] = float(m) * 1.5f - 2;
    M().rinnovabili.solare_termico = 1;
    M().rinnovabili.fotovoltaico = 1;
    M().rinnovabili.fv_Kpv = 0.15f;
    Apri();
    ProgettoModificato = false;
    W<QPushButton>("CommandCalcola(4)")->click();
    double somma = 0;
    for (int m = 1; m <= 12; ++m)
        somma += float(m) * 1.5f - 2;
    EXPECT_NEAR(M().rinnovabili.st_temp_accumulo_locali, somma / 12, 1e-5);
    EXPECT_EQ(W<QLineEdit>("Text1(78)")->text(), QStringLiteral("7.8"));
    EXPECT_FALSE(ProgettoModificato);

    QVariant risposta;
    RegistraDialogo(QStringLiteral("frmFotovPicco"), [&](const QVariantMap &) {
        if (!risposta.isValid())
            return RispostaDialogo{false, {}};
        return RispostaDialogo{true, {{QStringLiteral("ValoreEsitoDialogo"), risposta}}};
    });
    W<QPushButton>("Command3(0)")->click();
    EXPECT_FLOAT_EQ(M().rinnovabili.fv_Kpv, 0.15f);
    EXPECT_FALSE(ProgettoModificato);
    risposta = 0.12;
    W<QPushButton>("Command3(0)")->click();
    EXPECT_FLOAT_EQ(M().rinnovabili.fv_Kpv, 0.12f);
    EXPECT_EQ(W<QLineEdit>("Text1(72)")->text(), QStringLiteral("0.120"));
    EXPECT_TRUE(ProgettoModificato);
}

TEST_F(FinestraInterventiProva, StructureSubstitutionsOnTheTwoGrids)
{
    TipiStruttura();
    M().Matrice_sostituzioni_strutture[5] = 4;   // stored before: shown at opening
    Apri();
    auto *g1 = W<QTableWidget>("VSFlexGrid1");
    ASSERT_EQ(g1->rowCount(), 3);
    EXPECT_EQ(Riga("VSFlexGrid1", 0), (QStringList{"S1", "Muro esterno", "-->", "", ""}));
    EXPECT_EQ(Riga("VSFlexGrid2", 1), (QStringList{"S5", "Finestra triplo vetro", "-->", "S4", "Finestra doppio vetro"}));
    EXPECT_EQ(g1->columnWidth(1), 6000 / 15);
    auto *sost = W<QPushButton>("CommandSost(0)");
    EXPECT_FALSE(sost->isEnabled());

    // S2 is offered S1 and S3; S3 chosen.
    RispondiRicerca(2);
    finestra->ClicRiga(0, 1);
    EXPECT_TRUE(sost->isEnabled());
    sost->click();
    EXPECT_EQ(offerti, (QStringList{"S1", "S3"}));
    EXPECT_EQ(M().Matrice_sostituzioni_strutture[2], 3);
    EXPECT_EQ(Riga("VSFlexGrid1", 1), (QStringList{"S2", "Muro isolato", "-->", "S3", "Cappotto 12 cm"}));
    // A second choice replaces the first; a cancel changes nothing.
    RispondiRicerca(1);
    sost->click();
    EXPECT_EQ(M().Matrice_sostituzioni_strutture[2], 1);
    RispondiRicerca(0);
    sost->click();
    EXPECT_EQ(M().Matrice_sostituzioni_strutture[2], 1);
    W<QTabWidget>("vsIndexTab1")->setCurrentIndex(2);
    Foto("sostituzione_opache");
    W<QTabWidget>("C1Tab1")->setCurrentIndex(1);
    Foto("sostituzione_vetrate");

    // The last row clicked, then "Annulla sostituzioni": the opaque entries go, the glazed stay, and
    // no substitution acts before another click (never S3 by itself).
    finestra->ClicRiga(0, 2);
    W<QPushButton>("CommandAnnullaSost(0)")->click();
    EXPECT_EQ(M().Matrice_sostituzioni_strutture[2], 0);
    EXPECT_EQ(M().Matrice_sostituzioni_strutture[5], 4);
    EXPECT_EQ(Riga("VSFlexGrid1", 1).mid(3), (QStringList{"", ""}));
    EXPECT_FALSE(sost->isEnabled());
    RispondiRicerca(2);
    finestra->ClicRiga(0, 2);
    sost->click();
    EXPECT_EQ(offerti, (QStringList{"S1", "S2"}));
    EXPECT_EQ(M().Matrice_sostituzioni_strutture[3], 2);
    for (int n = 1; n <= MaxStruttureEdilizieTipo; ++n)
        EXPECT_NE(M().Matrice_sostituzioni_strutture[std::size_t(n)], n) << n;
}

TEST_F(FinestraInterventiProva, AnnullaPutsEveryPageBackAndOkKeepsWhatTheFileReadsBack)
{
    TipiStruttura();
    DatiProgetto.ACSInRisc = 1;
    const TipoDatiProgetto prima = DatiProgetto;
    const auto edita = [this] {
        Scegli("ComboGeneratore(5)", 1);
        Scrivi("Text1(30)", QStringLiteral("Marca nuova"));
        Scrivi("Text1(10)", QStringLiteral("18"));
        W<QCheckBox>("Check_solare_termico")->click();
        Scrivi("Text1(68)", QStringLiteral("2.5"));
        Scrivi("Text1(66)", QStringLiteral("4"));
        W<QCheckBox>("Check_fotovoltaico")->click();
        Scrivi("Text1(73)", QStringLiteral("20"));
        Scrivi("Text1(151)", QStringLiteral("1.5"));
        W<QCheckBox>("CheckUsaFoto")->click();
        RispondiRicerca(2);
        finestra->ClicRiga(0, 1);
        W<QPushButton>("CommandSost(0)")->click();
    };
    Apri();
    edita();
    ASSERT_NE(DatiProgetto, prima);
    W<QPushButton>("Command1(1)")->click();
    EXPECT_EQ(DatiProgetto, prima);
    EXPECT_FALSE(ProgettoModificato);

    SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
    NuovoProgetto();
    TipiStruttura();
    Apri();
    edita();
    W<QPushButton>("Command1(2)")->click();
    EXPECT_TRUE(ProgettoModificato);
    finestra.reset();
    const DatiMiglioramenti scritto = M();
    EXPECT_EQ(scritto.Matrice_sostituzioni_strutture[2], 3);
    EXPECT_FLOAT_EQ(scritto.rinnovabili.st_sup_tot, 2.5f);
    EXPECT_EQ(scritto.rinnovabili.numero_pannelli, 4);
    EXPECT_FLOAT_EQ(scritto.fp_tot_foto, 1.5f);
    ASSERT_FALSE(SalvaERileggiProgetto().isEmpty());
    EXPECT_EQ(M(), scritto);
}

TEST_F(FinestraInterventiProva, TheCommandShowsTheWindowByName)
{
    RegistraDialoghiInterventi();
    const TipoDatiProgetto prima = DatiProgetto;
    QString titolo;
    QuandoAperto([&](QWidget *w) {
        titolo = w->windowTitle();
        if (auto *a = w->findChild<QPushButton *>(QStringLiteral("Command1(1)")))
            a->click();
    });
    EXPECT_TRUE(instradatore().Esegui(QStringLiteral("InterventiSuperbonus")));
    RegistraDialogo(QStringLiteral("frmInterventi2"), {});
    EXPECT_EQ(titolo, QStringLiteral("Interventi migliorativi per il superbonus 110%"));
    EXPECT_EQ(DatiProgetto, prima);
}

TEST_F(FinestraInterventiProva, TheZoneTerminalBoxesWriteTheZoneServed)
{
    M().tipog = QStringLiteral("C");
    Apri();
    ZoneTermiche[2].temp_mandata = 60;
    ZoneTermiche[2].potenza_termica_progetto_terminali = 12345.6f;
    Scegli("Combo9", 1);
    EXPECT_EQ(DatiProgetto.zona_termica_servita, 2);
    EXPECT_EQ(W<QLineEdit>("TextTubo(12)")->text(), QStringLiteral("60.0"));
    EXPECT_EQ(W<QLineEdit>("TextTubo(9)")->text(), QStringLiteral("12,345.6"));
    struct Caso {
        const char *box, *testo;
        float ZonaTermica::*campo;
        float atteso;
        const char *mostra, *messaggio;
    };
    const Caso casi[] = {
        {"TextTubo(12)", "-5", &ZonaTermica::temp_mandata, -5, "-5.0", "Temperatura di mandata troppo bassa"},
        {"TextTubo(13)", "-12", &ZonaTermica::temp_ritorno, -5, "-5.0", "Temperatura di ritorno troppo bassa"},
        {"TextTubo(11)", "21", &ZonaTermica::temperatura_set_point, 21, "21.0", ""},
        {"TextTubo(10)", "1.3", &ZonaTermica::esponente_curva_caratteristica, 1.3f, "1.3000", ""},
        {"TextTubo(9)", "2000000", &ZonaTermica::potenza_termica_progetto_terminali, 1000000, "1000000.0",
         "Potenza nominale troppo elevata"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.box);
        registro.scritture[0].clear();
        EXPECT_EQ(Scrivi(c.box, QString::fromLatin1(c.testo)), QString::fromLatin1(c.mostra));
        EXPECT_FLOAT_EQ(ZoneTermiche[2].*c.campo, c.atteso);
        if (*c.messaggio) {
            EXPECT_TRUE(registro.scritture[0].contains(QString::fromLatin1(c.messaggio)))
                << registro.scritture[0].join('|').toStdString();
        }
    }
    // Zone 1 was not touched.
    EXPECT_NE(ZoneTermiche[1].temp_ritorno, -5);
}

TEST_F(FinestraInterventiProva, WithNoZoneATypedTerminalValueReachesNoZone)
{
    for (auto &z : ZoneTermiche)
        z = ZonaTermica{};
    M().tipog = QStringLiteral("C");
    Apri();
    EXPECT_EQ(W<QComboBox>("Combo9")->currentIndex(), -1);
    const TabellaZoneTermiche prima = ZoneTermiche;
    Scrivi("TextTubo(12)", QStringLiteral("55"));
    EXPECT_EQ(ZoneTermiche, prima);
}

TEST_F(FinestraInterventiProva, TheSearchTakesWhatItFoundWithTheArchiveWindowClosedAndAFlagLeftSet)
{
    ArchivioProva archivio{Modo::File};
    RICHIEDI_ARCHIVIO(archivio);
    ASSERT_TRUE(archivio.Apri());
    ASSERT_TRUE(ConnessioneArchivio().Inserisci(
        QStringLiteral("Generatori"),
        {QStringLiteral("Marca"), QStringLiteral("Modello"), QStringLiteral("nascondi"), QStringLiteral("Tipo"),
         QStringLiteral("PotenzaNom"), QStringLiteral("TipoCombustibile")},
        {QStringLiteral("Caldaie Sud"), QStringLiteral("CS 28"), 0, 0, 28, 0}, QStringLiteral("ID_generatore")));
    GeneratoreSelezionato = GeneratoreArchivio{};   // the archive window is closed
    M().descrizione_generatore.clear();
    Apri();
    DialoghiCopione dialoghi;
    for (const bool lasciato : {false, true}) {
        SCOPED_TRACE(lasciato);
        M().marca_generatore.clear();
        if (!M().descrizione_generatore.isEmpty())
            registro.risposte.push_back(Risposta::Si);   // "Sostituire il generatore ...?"
        RicercaPerGeneratoreSostitutivo = lasciato;   // as another window may leave it
        dialoghi.Trova(QStringLiteral("CS 28"));
        W<QPushButton>("Command1(0)")->click();
        EXPECT_EQ(M().marca_generatore, QStringLiteral("Caldaie Sud"));
        EXPECT_FLOAT_EQ(M().generatoreCombustione.potenza_utile, 28);
        EXPECT_EQ(W<QLineEdit>("Text1(30)")->text(), QStringLiteral("Caldaie Sud"));
    }
    RicercaPerGeneratoreSostitutivo = false;
    finestra.reset();
    ChiudiBaseDati();
}

TEST_F(FinestraInterventiProva, TheHeatingTabsHideTheProjectsGeneratorCommandsAndShowThemOnlyByTheirRule)
{
    PrincipaleProva principale;
    M().tipog = QStringLiteral("C");
    Apri();
    auto *esterno = W<QTabWidget>("vsIndexTab1");
    auto *tab3 = W<QTabWidget>("vsIndexTab3");
    auto *tab33 = W<QTabWidget>("vsIndexTab33");
    principale.generatore.setVisible(true);
    principale.separatore.setVisible(true);
    // A switch of a heating strip hides both; a switch of the outer strip does nothing.
    tab33->setCurrentIndex(1);
    EXPECT_EQ(principale.Visibili(), std::optional<bool>(false));
    esterno->setCurrentIndex(2);
    EXPECT_EQ(principale.Visibili(), std::optional<bool>(false));
    // Shown again on the outer strip's third page with both heating strips on their first.
    tab33->setCurrentIndex(0);
    EXPECT_EQ(principale.Visibili(), std::optional<bool>(true));
    tab33->setCurrentIndex(1);
    EXPECT_EQ(principale.Visibili(), std::optional<bool>(false));
    esterno->setCurrentIndex(0);
    tab33->setCurrentIndex(0);
    EXPECT_EQ(principale.Visibili(), std::optional<bool>(false));
    emit tab3->currentChanged(0);
    EXPECT_EQ(principale.Visibili(), std::optional<bool>(false));
}

TEST_F(FinestraInterventiProva, TheAuxiliariesFrameAndTheAnalyticalOneTakeTurnsInOnePlace)
{
    M().tipog = QStringLiteral("C");
    M().generatoreCombustione.tipo_calcolo_rendimento_generazione = 1;
    Apri();
    W<QTabWidget>("vsIndexTab33")->setCurrentIndex(1);
    W<QTabWidget>("vsIndexTab10")->setCurrentIndex(1);
    Foto("rendimento_b2");
    QWidget *blocco = W("Frame13");
    auto *aux = W<QGroupBox>("Frame16");
    auto *analitico = W<QGroupBox>("Frame17");
    const QPoint posto(120 / 15, 1020 / 15);
    EXPECT_TRUE(aux->isVisible());
    EXPECT_FALSE(analitico->isVisible());
    EXPECT_EQ(aux->mapTo(blocco, QPoint(0, 0)), posto);
    W<QRadioButton>("OptionGen(2)")->click();
    Foto("rendimento_b3");
    EXPECT_FALSE(aux->isVisible());
    EXPECT_TRUE(analitico->isVisible());
    EXPECT_EQ(analitico->mapTo(blocco, QPoint(0, 0)), posto);
    // Both on the button face's colour.
    for (QGroupBox *f : {aux, analitico}) {
        EXPECT_TRUE(f->autoFillBackground());
        EXPECT_EQ(f->palette().color(QPalette::Window), f->palette().color(QPalette::Button));
    }
}

// The replacement heat pump's distribution pump is the scenario's own: its window shows and edits the
// copy, and the plant the certificate is computed on keeps its pump.
TEST_F(FinestraInterventiProva, TheDistributionAuxiliariesAreThoseOfTheScenariosHeatPump)
{
    RegistraDialoghiAcs();
    M().tipog = QStringLiteral("P");
    DatiPompaCalore &copia = M().dati11300.pompa_calore;
    copia.ausiliari_distribuzione_potenza_elettrica = 40;
    copia.ausiliari_distribuzione_modalita_funzionamento = 0;
    copia.ausiliari_distribuzione_velocita_funzionamento = 0;
    DatiPompaCalore &propria = DatiProgetto.dati11300.pompa_calore;
    propria.ausiliari_distribuzione_potenza_elettrica = 25;
    const DatiPompaCalore impianto = propria;
    Apri();
    QString visto;
    QuandoAperto([&visto](QWidget *d) {
        visto = Trova<QLineEdit>(*d, QStringLiteral("Text3"))->text();
        Digita(Trova<QLineEdit>(*d, QStringLiteral("Text3")), QStringLiteral("150"));
        for (const char *lista : {"Combo4", "Combo1"}) {
            QComboBox *c = Trova<QComboBox>(*d, QString::fromLatin1(lista));
            c->setCurrentIndex(1);
            emit c->activated(1);
        }
        Trova<QPushButton>(*d, QStringLiteral("Ok"))->click();
    });
    W<QPushButton>("Command10")->click();
    EXPECT_EQ(visto, QStringLiteral("40"));
    EXPECT_FLOAT_EQ(copia.ausiliari_distribuzione_potenza_elettrica, 150);
    EXPECT_EQ(copia.ausiliari_distribuzione_modalita_funzionamento, 1);
    EXPECT_EQ(copia.ausiliari_distribuzione_velocita_funzionamento, 1);
    EXPECT_TRUE(DatiProgetto.dati11300.pompa_calore == impianto);
    for (const char *n : {"calcolo_te", "frmInputCurveCoge", "frmAccumulatoreBio", "frmAccumulatore", "frmAccumulatoreCoge",
                          "frmAuxDistrPDC", "frmAuxDistrPDCACS", "frmAuxDistrPDCSostituzione", "litrigiorno", "litriora",
                          "calcolo_irr", "calcolo_velven", "frmFotovPicco", "frmRecuperoDocce", "frmPDCACS"})
        RegistraDialogo(QString::fromLatin1(n), {});
}

TEST_F(FinestraInterventiProva, TheTerminalBoxesRefuseLettersAndSignsOnlyTheTemperaturesTake)
{
    M().tipog = QStringLiteral("C");
    Apri();
    const QString d = SeparatoreDecimale.isEmpty() ? QStringLiteral(".") : SeparatoreDecimale;
    struct Caso {
        int indice;
        const char *atteso;   // after "-a1b+2,5x" typed, the comma as the decimal separator
    };
    const Caso casi[] = {{9, "12#5"}, {10, "12#5"}, {11, "-1+2#5"}, {12, "-1+2#5"}, {13, "-1+2#5"}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.indice);
        auto *t = W<QLineEdit>(QStringLiteral("TextTubo(%1)").arg(c.indice).toLatin1().constData());
        t->clear();
        // A letter the filter drops still marks the project changed.
        ProgettoModificato = false;
        QKeyEvent lettera(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
        QApplication::sendEvent(t, &lettera);
        EXPECT_TRUE(ProgettoModificato);
        EXPECT_EQ(t->text(), QString());
        for (const QChar ch : QStringLiteral("-a1b+2,5x")) {
            QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(t, &k);
        }
        EXPECT_EQ(t->text(), QString::fromLatin1(c.atteso).replace(QLatin1Char('#'), d));
    }
}
