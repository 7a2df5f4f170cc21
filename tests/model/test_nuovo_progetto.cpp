// A new project: every table free, the session reset, the window steps in order; the zone list and the
// copies of project types into the archive records for the report.
#include "model/dati_progetto.h"
#include "model/finestra_progetto.h"
#include "model/finestre.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/record_archivio.h"
#include "model/stato_progetto.h"

#include "common/locale_prova.h"
#include "common/orologio_prova.h"
#include "common/stampa_qstring.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QStringList>

namespace {

// Records every step of the main window and of the project window in order. Like the real pages, filling the project window and refreshing a
// plant page mark the project changed.
class RegistroFinestre final : public Finestre, public FinestraProgetto {
public:
    RegistroFinestre()
    {
        InstallaFinestre(this);
        InstallaFinestraProgetto(this);
    }
    ~RegistroFinestre() override
    {
        InstallaFinestraProgetto(nullptr);
        InstallaFinestre(nullptr);
    }

    void AbilitaComando(Comando c, bool a) override { chiamate << QString("Abilita %1 %2").arg(NomeComando(c)).arg(a); }
    void SpuntaComando(Comando c, bool s) override { chiamate << QString("Spunta %1 %2").arg(NomeComando(c)).arg(s); }
    void AggiornaPulsantiAppunti() override
    {
        chiamate << "AggiornaPulsantiAppunti";
        zoneAllAggiornamento = ContaZoneTermiche();
    }
    void CaricaFormProgetto() override { chiamate << "CaricaFormProgetto"; }
    void SvuotaCaselleTestoProgetto() override { chiamate << "SvuotaCaselleTestoProgetto"; }
    void ImpostaSchedeGeneratore(const QString &t) override { chiamate << "ImpostaSchedeGeneratore " + t; }
    void DisponiFinestraProgetto(const DisposizioneFinestraProgetto &d) override
    {
        chiamate << QString("DisponiFinestraProgetto %1 %2 %3 %4 %5 %6")
                        .arg(d.alto).arg(d.sinistra).arg(d.altezza).arg(d.larghezza).arg(d.larghezzaAlbero)
                        .arg(d.larghezzaDivisore);
    }
    void AttivaNodo(const QString &k) override { chiamate << "AttivaNodo " + k; }
    void VisualizzaProgetto() override
    {
        chiamate << "VisualizzaProgetto";
        titoloAllaVisualizzazione = TitoloProgetto;
        tiposAllaVisualizzazione = StruttureEdilizieTipo[1].tipos;
        ProgettoModificato = true;
    }
    void ImpostaTitoloFinestraProgetto(const QString &t) override { chiamate << "ImpostaTitoloFinestraProgetto " + t; }
    void RimuoviImmagineFinestraProgetto() override { chiamate << "RimuoviImmagineFinestraProgetto"; }
    void NuovoDisegnoProgetto() override { chiamate << "NuovoDisegnoProgetto"; }
    void AggiornaPaginaImpianto(PaginaImpianto p) override
    {
        chiamate << QString("AggiornaPaginaImpianto %1").arg(int(p));
        ProgettoModificato = true;
    }

    QStringList chiamate;
    int zoneAllAggiornamento = -1;
    QString titoloAllaVisualizzazione;
    QString tiposAllaVisualizzazione;
};

// Every slot of every table, slot 0 included, reads free.
template <class Tabella> int SlotInUso(const Tabella &t)
{
    int n = 0;
    for (const auto &r : t)
        n += SlotUsato(r.usato);
    return n;
}

// A project with something in every table and in the session state.
void SporcaProgetto()
{
    Progetto &p = ProgettoAperto();
    for (int i = 0; i <= 100; ++i) {
        p.ZoneTermiche[i].usato = "S";
        p.ZoneTermiche[i].spazi[5].usato = "S";
        p.SelezioniZoneTermiche[i].Emissione = 4;
        p.ZoneATemperaturaCostante[i].usato = "S";
        p.ZoneNonRiscaldate[i].usato = "S";
        p.elementi_rete[i].usato = "S";
        p.elementi_reteACS[i].usato = "S";
        p.elementi_condotte[i].usato = "S";
        p.ZoneIlluminazione[i].usato = "S";
    }
    p.RigheApeConvenzionale[59].datiApe_ApeConvenzionale_myEpi_ren[6] = 12;
    p.RigheApeConvenzionale[0].datiApe_ApeConvenzionale_codice_catasto_impianti[0] = "X";
    for (int i = 0; i <= 2000; ++i) {
        p.StruttureEdilizie[i].usato = "S";
        p.PontiTermici[i].usato = "S";
    }
    for (int t = 0; t <= 200; ++t) {
        p.StruttureEdilizieTipo[t].usato = "S";
        p.StruttureEdilizieTipo[t].Strati[11].materiale.usato = "S";
        p.PontiTermiciTipo[t].usato = "S";
        p.ImmaginiStruttureTipo[t] = "x";
        p.SchemiStruttureTipo[t] = "x";
        p.ImmaginiPontiTipo[t] = "x";
    }
    p.immagineGeneratore = "x";
    p.PianoDisegno.FileDXF = "  0\r\nSECTION\r\n  0\r\nEOF\r\n";
    p.PianoDisegno.ShowGrid = true;
    p.PianoDisegno.ImmaginiDXF = {{"2F", "png"}};
    p.Programma = "altro";
    p.TempoImpiegato = 500;
    TitoloProgetto = "vecchio";
    ProgettoSenzaNome = false;
    ProgettoModificato = true;
    FormTreeViewNode = "Zone";
    ZonaTermicaCorrente = StrutturaDisperdenteCorrente = PonteDisperdenteCorrente = 7;
    ZonaTermicaCopiata = StrutturaDisperdenteCopiata = PonteDisperdenteCopiato = 3;
    ModoSnap = 4;
    FabbisognoCombustibile = FabbisognoCombustibile_acs = 12;
}

class NuovoProgettoTest : public ::testing::Test {
protected:
    void TearDown() override { SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto())); }
};

} // namespace

TEST_F(NuovoProgettoTest, EveryTableIsFreeAndTheSessionIsReset)
{
    SporcaProgetto();
    RegistroFinestre finestre;
    const QDateTime adesso(QDate(2031, 7, 14), QTime(8, 15, 0));
    OrologioProva orologio(adesso);
    NuovoProgetto();

    EXPECT_EQ(ContaZoneTermiche(), 0);
    EXPECT_EQ(SlotInUso(ZoneTermiche), 0);
    EXPECT_EQ(SlotInUso(ZoneATemperaturaCostante), 0);
    EXPECT_EQ(SlotInUso(ZoneNonRiscaldate), 0);
    EXPECT_EQ(SlotInUso(StruttureEdilizie), 0);
    EXPECT_EQ(SlotInUso(PontiTermici), 0);
    EXPECT_EQ(SlotInUso(StruttureEdilizieTipo), 0);
    EXPECT_EQ(SlotInUso(PontiTermiciTipo), 0);
    EXPECT_EQ(SlotInUso(elementi_rete), 0);
    // The plan of the previous project must not reach the new project's file.
    EXPECT_EQ(ProgettoAperto().PianoDisegno, PianoProgetto{});
    EXPECT_EQ(SlotInUso(elementi_reteACS), 0);
    EXPECT_EQ(SlotInUso(elementi_condotte), 0);
    EXPECT_TRUE(RigheApeConvenzionale == TabellaUnitaApeConvenzionale{});
    EXPECT_EQ(SlotInUso(ZoneIlluminazione), 0);
    for (int n = 1; n <= MaxZoneTermiche; ++n) {
        ASSERT_EQ(ZoneTermiche[n], ZonaTermicaVuota) << n;
        ASSERT_EQ(SelezioniZoneTermiche[n], SelezioniZonaTermicaVuota) << n;
        ASSERT_EQ(ZoneATemperaturaCostante[n], ZonaATemperaturaCostanteVuota) << n;
        ASSERT_EQ(ZoneNonRiscaldate[n], ZonaNonRiscaldataVuota) << n;
        ASSERT_EQ(elementi_rete[n], Tubazione{}) << n;
        ASSERT_EQ(ZoneIlluminazione[n], ZonaIlluminazione{}) << n;
    }
    for (int i = 1; i <= MaxStruttureEdilizie; ++i) {
        ASSERT_EQ(StruttureEdilizie[i], StrutturaDisperdenteVuota) << i;
        ASSERT_EQ(PontiTermici[i], PonteDisperdenteVuoto) << i;
    }
    for (int t = 1; t <= MaxStruttureEdilizieTipo; ++t) {
        ASSERT_EQ(StruttureEdilizieTipo[t], StrutturaEdiliziaVuota) << t;
        ASSERT_EQ(PontiTermiciTipo[t], PonteTermicoVuoto) << t;
        ASSERT_TRUE(ImmaginiStruttureTipo[t].isEmpty() && SchemiStruttureTipo[t].isEmpty()
                    && ImmaginiPontiTipo[t].isEmpty()) << t;
    }
    EXPECT_EQ(StruttureEdilizieTipo[200].tipos, "O");
    EXPECT_FLOAT_EQ(StruttureEdilizieTipo[200].resistenza_termica_sup_interna, 0.13f);
    EXPECT_FLOAT_EQ(StruttureEdilizieTipo[200].resistenza_termica_sup_esterna, 0.04f);
    EXPECT_TRUE(immagineGeneratore.isEmpty());

    EXPECT_EQ(TitoloProgetto, "(senza nome)");
    EXPECT_TRUE(ProgettoSenzaNome);
    EXPECT_FALSE(ProgettoModificato);   // although the window's handlers marked it changed
    EXPECT_EQ(FormTreeViewNode, "Dati generali");
    EXPECT_TRUE(Programma.isEmpty());
    EXPECT_EQ(TempoImpiegato, 0);
    // Every date of a new project comes from the model's clock.
    EXPECT_EQ(DataCreazioneProgetto, adesso);
    EXPECT_EQ(DatiProgetto.datiApe.DataSopralluogo[1].date(), adesso.date());
    EXPECT_EQ(DatiProgetto.anno_costruzione, 2031);
    EXPECT_EQ(InizioSessione, DataCreazioneProgetto);
    EXPECT_EQ(ZonaTermicaCorrente + StrutturaDisperdenteCorrente + PonteDisperdenteCorrente, 3);
    EXPECT_EQ(ZonaTermicaCopiata + StrutturaDisperdenteCopiata + PonteDisperdenteCopiato, 0);
    EXPECT_EQ(ModoSnap, 0);
    EXPECT_EQ(FabbisognoCombustibile, 0.f);
    EXPECT_EQ(FabbisognoCombustibile_acs, 0.f);
}

TEST_F(NuovoProgettoTest, WindowStepsComeInOrder)
{
    SporcaProgetto();
    RegistroFinestre finestre;
    NuovoProgetto();

    const QStringList attese{
        "Abilita menu_salva 0",
        "Abilita menu_salvan 0",
        "Abilita mnuFileExportDeruvod 0",
        "SvuotaCaselleTestoProgetto",
        "ImpostaSchedeGeneratore Generatore a combustione|Rendimento di generazione",
        "DisponiFinestraProgetto 0 0 11208 17598 3255 60",
        "AttivaNodo Dati generali",
        "AggiornaPulsantiAppunti",
        "VisualizzaProgetto",
        "ImpostaTitoloFinestraProgetto (senza nome)",
        "RimuoviImmagineFinestraProgetto",
        "NuovoDisegnoProgetto",
        "Spunta mnuDisegnoSnapNessuno 1",
        "Spunta mnuDisegnoSnapMedio 0",
        "Spunta mnuDisegnoSnapInter 0",
        "Spunta mnuDisegnoSnapCentro 0",
        "Spunta mnuDisegnoSnapPerp 0",
        "Spunta mnuDisegnoSnapFine 0",
        "Spunta mnuShowGrid 0",
        "Spunta mnuShowAxes 0",
        "Spunta mnuShowBasePoint 0",
        "Spunta mnuShowLimits 0",
        "AggiornaPaginaImpianto 0",
        "AggiornaPaginaImpianto 1",
        "AggiornaPaginaImpianto 2",
        "AggiornaPaginaImpianto 3",
        "AggiornaPaginaImpianto 4",
        "AggiornaPaginaImpianto 5",
        "AggiornaPaginaImpianto 6",
    };
    EXPECT_EQ(finestre.chiamate, attese);
    // The window is reset and filled from the data once they are blank and titled.
    EXPECT_EQ(finestre.zoneAllAggiornamento, 0);
    EXPECT_EQ(finestre.titoloAllaVisualizzazione, "(senza nome)");
    EXPECT_EQ(finestre.tiposAllaVisualizzazione, "O");
}

TEST_F(NuovoProgettoTest, ZoneListFollowsTheLocale)
{
    NuovoProgetto();
    EXPECT_TRUE(RiempiElencoZone().isEmpty());

    ZoneTermiche[1].usato = "S";
    ZoneTermiche[1].temperatura_interna = 20;
    ZoneTermiche[1].volume = 123456.5f;
    ZoneTermiche[2].usato = "S";
    ZoneTermiche[2].temperatura_interna = 1234.5f;
    ZoneTermiche[2].volume = 0;
    ZoneTermiche[3].usato = "s";   // not in use

    // Texts compared joined, so that a failure prints them.
    {
        LocaleProva c("C");
        EXPECT_EQ(RiempiElencoZone().join(" | "), "1 - Temp.: 20.0 [°C] - Volume: 123,456.50 [m³] | "
                                                  "2 - Temp.: 1234.5 [°C] - Volume: 0.00 [m³]");
    }
    {
        LocaleProva italiano("it_IT.UTF-8");
        EXPECT_EQ(RiempiElencoZone().join(" | "), "1 - Temp.: 20,0 [°C] - Volume: 123.456,50 [m³] | "
                                                  "2 - Temp.: 1234,5 [°C] - Volume: 0,00 [m³]");
    }
}

TEST_F(NuovoProgettoTest, CaricaFormProgettoGoesToTheWindows)
{
    RegistroFinestre finestre;
    CaricaFormProgetto();
    EXPECT_EQ(finestre.chiamate, QStringList({"CaricaFormProgetto"}));
}

TEST_F(NuovoProgettoTest, ProjectTypesAreCopiedForTheArchiveSheets)
{
    NuovoProgetto();
    StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[200];
    t.usato = "S";
    t.descrizione = "Muro esterno";
    t.categoria = "Pareti";
    t.trasmittanza = 0.31f;
    t.massa_frontale = 250;
    t.tipos = "V";
    t.nserr = 1;
    t.Yie = 0.05f;
    t.Serramenti[2].tipo_gas = 3;
    t.Pannelli[1].trasm_pannello = 1.5f;
    t.Strati[12].spessore = 0.12f;
    t.Strati[12].pattern = 5;
    t.Strati[12].calcola_massa_superficiale = -1;
    t.Strati[12].posizione = 12;
    t.Strati[12].materiale.usato = "S";
    t.Strati[12].materiale.descrizione = TestoLunghezzaFissa("Laterizio", 100);
    t.Strati[12].materiale.conduttanza = 4.5f;
    ImmaginiStruttureTipo[200] = "immagine del tipo";
    StrutturaEdiliziaSelezionata.ID_struttura_edilizia = 42;

    PreparaDatiStrutturaStampa(200);
    const StrutturaEdiliziaArchivio &a = StrutturaEdiliziaSelezionata;
    EXPECT_EQ(a.ID_struttura_edilizia, 42);   // the caller sets it
    EXPECT_EQ(a.descrizione, "Muro esterno");
    EXPECT_EQ(a.tipologia, "Pareti");
    EXPECT_FLOAT_EQ(a.trasmittanza, 0.31f);
    EXPECT_FLOAT_EQ(a.massa_frontale, 250);
    EXPECT_FLOAT_EQ(a.adduttanza_interna, 7.692f);
    EXPECT_FLOAT_EQ(a.resistenza_termica_sup_esterna, 0.04f);
    EXPECT_EQ(a.tipos, "V");
    EXPECT_EQ(a.nserr, 1);
    EXPECT_FLOAT_EQ(a.Yie, 0.05f);
    EXPECT_EQ(a.Serramenti[2], t.Serramenti[2]);
    EXPECT_EQ(a.Pannelli[1], t.Pannelli[1]);
    EXPECT_EQ(a.immagine, "immagine del tipo");
    const StratoArchivio &s = a.Strati[12];
    EXPECT_FLOAT_EQ(s.spessore, 0.12f);
    EXPECT_EQ(s.pattern, 5);
    EXPECT_EQ(s.calcola_massa_superficiale, -1);
    EXPECT_EQ(s.posizione, 12);
    EXPECT_EQ(s.materiale.usato, "S");
    EXPECT_EQ(s.materiale.descrizione.size(), 100);   // the full fixed length
    EXPECT_FLOAT_EQ(s.materiale.conduttanza, 4.5f);
    EXPECT_EQ(a.Strati[1].materiale.tipologia, QString(25, ' '));

    PontiTermiciTipo[1] = {"S", "Balcone", "B01", 0, 0, 0, 0, 0, 0, 0.42f, 0, 0, 0};
    ImmaginiPontiTipo[1] = "schema";
    PonteTermicoSelezionato.ID = 9;
    PreparaDatiRecordStampa(1);
    EXPECT_EQ(PonteTermicoSelezionato, (RecordPonteTermico{9, "Balcone", "B01", 0.42f, "schema"}));

    // Slots outside the tables copy nothing.
    const StrutturaEdiliziaArchivio primaStruttura = StrutturaEdiliziaSelezionata;
    const RecordPonteTermico primaPonte = PonteTermicoSelezionato;
    PreparaDatiStrutturaStampa(0);
    PreparaDatiStrutturaStampa(201);
    PreparaDatiRecordStampa(-1);
    PreparaDatiRecordStampa(201);
    EXPECT_EQ(StrutturaEdiliziaSelezionata, primaStruttura);
    EXPECT_EQ(PonteTermicoSelezionato, primaPonte);
}

TEST_F(NuovoProgettoTest, ScalarDataTakeTheDefaultsWithoutTheMeasuredSizes)
{
    DatiProgetto.progetto = "progetto precedente";
    DatiProgetto.volume = 900;
    DatiProgetto.superficie = 450;
    DatiProgetto.area_pavi = 300;
    NuovoProgetto();

    // Everything comes from the template, except the sizes that the main window's reset clears.
    TipoDatiProgetto atteso = DatiProgettoPredefiniti;
    atteso.volume = 0;
    atteso.superficie = 0;
    atteso.area_pavi = 0;
    // A new building's hot-water network is installed after Law 373/76, partly in the heated space.
    atteso.acqua_calda_tipo_sistema = 1;
    EXPECT_TRUE(DatiProgetto == atteso);
    EXPECT_EQ(DatiProgetto.volume, 0.f);
}

// A file dialog opens in the folder remembered for it while that exists, else in the saved project's,
// else in none of the program's choosing.
TEST(CartellaDialogo, RicordataPoiQuellaDelProgetto)
{
    QTemporaryDir progetti, ricordata;
    const bool senzaNome = ProgettoSenzaNome;
    const QString percorso = PercorsoProgetto;
    ProgettoSenzaNome = false;
    PercorsoProgetto = progetti.filePath(QStringLiteral("casa.osv"));
    EXPECT_EQ(CartellaInizialeDialogo(ricordata.path()), ricordata.path());
    EXPECT_EQ(CartellaInizialeDialogo(QString()), QFileInfo(PercorsoProgetto).absolutePath());
    EXPECT_EQ(CartellaInizialeDialogo(ricordata.filePath(QStringLiteral("sparita"))), QFileInfo(PercorsoProgetto).absolutePath());
    ProgettoSenzaNome = true;
    EXPECT_EQ(CartellaInizialeDialogo(QStringLiteral("  ")), QString());
    ProgettoSenzaNome = senzaNome;
    PercorsoProgetto = percorso;
}
