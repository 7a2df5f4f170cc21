// The further units of a conventional certificate: the units controller as the window drives it (the
// opening forms, leaving a box, Ok, Annulla, Cancella, a load from another project file, the chain of
// the three windows, the project row), the CSV export as bytes, and the windows offscreen.
#include "progetti_prova.h"

#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "tasti_prova.h"
#include "documents/ui/frm_ape_convenzionale.h"
#include "documents/unita_ape_convenzionale.h"
#include "engine/calcolo.h"
#include "engine/stato_calcolo.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/finestre.h"
#include "model/input.h"
#include "model/stato_progetto.h"
#include "project_file/scrittura.h"
#include "servizi_finestre/frm_msg_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

class CalcoloAbilitato final : public Finestre {
public:
    CalcoloAbilitato() { InstallaFinestre(this); }
    ~CalcoloAbilitato() override { InstallaFinestre(nullptr); }
    bool ComandoAbilitato(Comando c) const override { return c == Comando::menu_fabbisogno; }
};

using C = ColonnaUnita;
using U = UnitaImmobiliareApeConvenzionale;

class ProvaUnitaApe : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(cartella.isValid());
        NuovoProgetto();
        EPI_nren = {};
        EPI_ren = {};
        Ep_gl_nren_edi_rif2019_2021 = 0;
        ProgettoModificato = false;
        ModalitaDebug = false;
        Impostazioni.OpenOsvDir.clear();
    }
    void TearDown() override
    {
        RilevaSeparatori();
        frmAPEConvenzionale::dialogoFile() = [](QWidget *, bool, const QString &, const QStringList &, const QString &,
                                                const QString &) { return SceltaFile{}; };
        NuovoProgetto();
    }

    // A unit whose every field holds a value, so that a reset or a restore shows in each of them.
    static U UnitaPiena(float epi)
    {
        U u;
        u.datiApe_ApeConvenzionaleDescrizione = "Appartamento 3";
        u.datiApe_ApeConvenzionaleSuperficie = 123.456f;
        u.EdatiApe_ApeConvenzionaleEPgl_nren = epi;
        u.EdatiApe_ApeConvenzionaleEPgl_ren = 12.5f;
        u.EdatiApe_ApeConvenzionaleEPgl_nren_edi_rif = 70.25f;
        u.datiApe_ApeConvenzionale_volume = 350;
        u.datiApe_ApeConvenzionale_tipog = "C";
        u.datiApe_ApeConvenzionale_TipoCombustibile = 2;
        u.datiApe_ApeConvenzionale_anno_riscaldamento = 2010;
        u.datiApe_ApeConvenzionale_myEpi_nren[6] = 85.37f;
        u.datiApe_ApeConvenzionale_eta_2105[0] = 0.9f;
        u.datiApe_ApeConvenzionale_codice_catasto_impianti[0] = "CIT-1";
        u.datiApe_ApeConvenzionale_combustibile_acs = "Gas naturale";
        return u;
    }

    // A project file of this program for one unit: the engine tests' boiler house, calculated and
    // written by the project writer. Its figures stay in `scritto`.
    QString FileUnita(const QString &nome)
    {
        CostruisciProgettoProva(ambiente, CasaCaldaia);
        DatiProgetto.edificio = "  Villetta Rossi  ";
        const QString p = cartella.filePath(nome);
        QDir().mkpath(QFileInfo(p).absolutePath());
        // The writer calculates and writes the results while the calculation command is on.
        const CalcoloAbilitato calcolo;
        EXPECT_TRUE(ScriviFileProgetto(p, false));
        scritto = {DatiProgetto.area_pavi, EPI_nren[0].Totale, EPI_ren[0].Totale, Ep_gl_nren_edi_rif2019_2021,
                   DatiProgetto.volume};
        EXPECT_GT(scritto[1], 0);
        NuovoProgetto();
        EPI_nren = {};
        EPI_ren = {};
        Ep_gl_nren_edi_rif2019_2021 = 0;
        return p;
    }

    AmbienteProva ambiente;
    std::array<float, 5> scritto{};   // area, EPgl,nren, EPgl,ren, reference, volume of the file
    QTemporaryDir cartella;
    RegistroMessaggi registro;
};

TEST_F(ProvaUnitaApe, FormeDiApertura)
{
    for (const char *loc : {"C", "it_IT.UTF-8"}) {
        SCOPED_TRACE(loc);
        LocaleProva locale(loc);
        RilevaSeparatori();
        const QString sep = QLocale().decimalPoint();
        RigheApeConvenzionale[20] = UnitaPiena(85.37f);
        RigheApeConvenzionale[21].EdatiApe_ApeConvenzionaleEPgl_nren = -3;
        RigheApeConvenzionale[21].datiApe_ApeConvenzionaleSuperficie = 0;
        ControlloreUnitaApe c(20);
        c.Carica();
        EXPECT_EQ(c.Testo(0, C::Descrizione), "Appartamento 3");
        EXPECT_EQ(c.Testo(0, C::Superficie), "123" + sep + "46");
        EXPECT_EQ(c.Testo(0, C::EPglNren), "85" + sep + "4");
        EXPECT_EQ(c.Testo(0, C::EPglRen), "12" + sep + "5");
        EXPECT_EQ(c.Testo(0, C::EPglNrenRif), "70" + sep + "3");
        // Zero and negative values show empty boxes.
        EXPECT_EQ(c.Testo(1, C::EPglNren), "");
        EXPECT_EQ(c.Testo(1, C::Superficie), "");
        EXPECT_EQ(c.Titolo(), "APE \"convenzionale\" - Altre unità immobiliari");
        EXPECT_FALSE(c.HaRigaProgetto());
        NuovoProgetto();
    }
}

TEST_F(ProvaUnitaApe, OkSenzaModificheTieneIValoriCosiComeSono)
{
    RigheApeConvenzionale[3] = UnitaPiena(85.37f);
    RigheApeConvenzionale[4].EdatiApe_ApeConvenzionaleEPgl_nren = -3;
    const auto prima = RigheApeConvenzionale;
    ControlloreUnitaApe c(0);
    c.Carica();
    c.Ok();
    EXPECT_EQ(c.Esito(), "OK");
    // The shown 85.4 and 123.46 are not read back, nor the empty box of -3.
    EXPECT_EQ(RigheApeConvenzionale, prima);

    // A box the user changed is stored; its neighbours keep their digits.
    ControlloreUnitaApe d(0);
    d.Carica();
    d.Cambia(3, C::EPglRen, "14");
    d.Cambia(3, C::Descrizione, "  Negozio  ");
    d.Ok();
    EXPECT_EQ(RigheApeConvenzionale[3].EdatiApe_ApeConvenzionaleEPgl_ren, 14.f);
    EXPECT_EQ(RigheApeConvenzionale[3].datiApe_ApeConvenzionaleDescrizione, "Negozio");
    EXPECT_EQ(RigheApeConvenzionale[3].EdatiApe_ApeConvenzionaleEPgl_nren, 85.37f);
    EXPECT_EQ(RigheApeConvenzionale[3].datiApe_ApeConvenzionaleSuperficie, 123.456f);
}

TEST_F(ProvaUnitaApe, UscitaDaUnaCasellaControllaLIntervallo)
{
    struct Caso {
        C colonna;
        const char *testo;
        float memorizzato;
        const char *mostrato; // C locale
        const char *messaggio;
    };
    const Caso casi[] = {
        {C::EPglRen, "123456", 99999.f, "99999.00", "EPgl,ren troppo elevato"},
        {C::EPglNren, "100000", 99999.f, "99999.00", "Epgl,nren troppo elevato"},
        {C::Superficie, "-5", -0.0001f, "0.00", "Superficie troppo bassa"},
        {C::EPglNrenRif, "-1", -0.0001f, "0.00", "Epgl,nren troppo basso"},
        {C::Superficie, "0", 0.f, "0.00", ""},
        {C::EPglNren, "99999", 99999.f, "99999.00", ""},
        {C::EPglNren, "85.37", 85.37f, "85.37", ""},
        {C::Superficie, "", 0.f, "0.00", ""},
    };
    LocaleProva locale("C");
    RilevaSeparatori();
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.testo);
        RigheApeConvenzionale[41] = UnitaPiena(50);
        registro.scritture[0].clear();
        ControlloreUnitaApe c(40);
        c.Carica();
        c.Cambia(1, k.colonna, QString::fromLatin1(k.testo));
        c.Esci(1, k.colonna);
        const U &u = RigheApeConvenzionale[41];
        const float v = k.colonna == C::Superficie ? u.datiApe_ApeConvenzionaleSuperficie
                        : k.colonna == C::EPglNren ? u.EdatiApe_ApeConvenzionaleEPgl_nren
                        : k.colonna == C::EPglRen  ? u.EdatiApe_ApeConvenzionaleEPgl_ren
                                                   : u.EdatiApe_ApeConvenzionaleEPgl_nren_edi_rif;
        EXPECT_EQ(v, k.memorizzato);
        EXPECT_EQ(c.Testo(1, k.colonna), QString::fromLatin1(k.mostrato));
        const QStringList &stato = registro.scritture[0];
        if (*k.messaggio)
            EXPECT_TRUE(stato.contains(QString::fromLatin1(k.messaggio))) << stato.join('|').toStdString();
        else
            EXPECT_TRUE(stato.filter("troppo").isEmpty()) << stato.join('|').toStdString();
    }
}

TEST_F(ProvaUnitaApe, CancellaChiedePrimaEAnnullaRidaLUnitaIntera)
{
    RigheApeConvenzionale[7] = UnitaPiena(85.37f);
    const U piena = RigheApeConvenzionale[7];
    ControlloreUnitaApe c(0);
    c.Carica();
    registro.risposte = {Risposta::No};
    c.Cancella(7);
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_EQ(registro.box[0].testo, "Sei sicuro?");
    EXPECT_EQ(registro.box[0].pulsanti, Pulsanti::SiNo);
    EXPECT_EQ(RigheApeConvenzionale[7], piena);

    registro.risposte = {Risposta::Si};
    c.Cancella(7);
    // Every field, the per-service groups and the plant codes included.
    EXPECT_EQ(RigheApeConvenzionale[7], U{});
    EXPECT_EQ(c.Testo(7, C::Descrizione), "");
    EXPECT_EQ(c.Testo(7, C::EPglNren), "");

    c.Annulla();
    EXPECT_EQ(c.Esito(), "");
    EXPECT_EQ(RigheApeConvenzionale[7], piena);
}

TEST_F(ProvaUnitaApe, CaricaDaProgettoRiempieLUnitaSubito)
{
    LocaleProva locale("it_IT.UTF-8");
    RilevaSeparatori();
    // A folder whose name holds the file's own name: the folder is the chosen file's, whole.
    const QString p = FileUnita("villetta.osv copia/villetta.osv");
    ControlloreUnitaApe c(40);
    c.Carica();
    c.CaricaDaFile(5, p);
    ASSERT_TRUE(registro.box.empty()) << registro.testiBox().join('|').toStdString();
    const U &u = RigheApeConvenzionale[45];
    auto vicino = [](float a, float b) { return std::abs(a - b) <= 1e-5f * std::max(1.f, std::abs(b)); };
    EXPECT_EQ(u.datiApe_ApeConvenzionaleDescrizione, "Villetta Rossi");
    EXPECT_TRUE(vicino(u.datiApe_ApeConvenzionaleSuperficie, scritto[0]));
    EXPECT_TRUE(vicino(u.EdatiApe_ApeConvenzionaleEPgl_nren, scritto[1])) << u.EdatiApe_ApeConvenzionaleEPgl_nren;
    EXPECT_TRUE(vicino(u.EdatiApe_ApeConvenzionaleEPgl_ren, scritto[2]));
    EXPECT_TRUE(vicino(u.EdatiApe_ApeConvenzionaleEPgl_nren_edi_rif, scritto[3]));
    EXPECT_TRUE(vicino(u.datiApe_ApeConvenzionale_volume, scritto[4]));
    EXPECT_EQ(u.datiApe_ApeConvenzionale_tipog, "C");
    EXPECT_EQ(c.Testo(5, C::Descrizione), "Villetta Rossi");
    EXPECT_EQ(c.Testo(5, C::Superficie), QLocale().toString(double(scritto[0]), 'f', 2));
    EXPECT_EQ(c.Testo(5, C::EPglNren), QLocale().toString(double(scritto[1]), 'f', 1));
    EXPECT_EQ(c.Testo(5, C::EPglNrenRif), QLocale().toString(double(scritto[3]), 'f', 1));
    EXPECT_EQ(RigheApeConvenzionale[44], U{});
    EXPECT_TRUE(registro.scritture[0].contains("File '" + p + "' importato."));
    EXPECT_EQ(Impostazioni.OpenOsvDir, cartella.filePath("villetta.osv copia"));
    EXPECT_EQ(QSettings().value("Settings/OpenOsvDir").toString(), cartella.filePath("villetta.osv copia"));
    // The export made before "Ok" already holds the loaded unit whole.
    EXPECT_TRUE(TestoCsvUnita().contains("Villetta Rossi;" + NumeroCsvUnita(u.datiApe_ApeConvenzionaleSuperficie).toLatin1() +
                                         ";" + NumeroCsvUnita(u.EdatiApe_ApeConvenzionaleEPgl_nren).toLatin1() + ";"));
    // Ok without touching the boxes keeps the file's digits, not the ones shown.
    const U caricata = u;
    c.Ok();
    EXPECT_EQ(RigheApeConvenzionale[45], caricata);
}

TEST_F(ProvaUnitaApe, CaricamentiFallitiNonCambianoNulla)
{
    auto scrivi = [&](const QString &nome, const QByteArray &b) {
        QFile f(cartella.filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
        return f.fileName();
    };
    struct Caso {
        const char *nome;
        QString percorso;
        int avvisi; // boxes before the error message
    };
    const Caso casi[] = {
        {"versione 9", scrivi("v9.osv", "<!-- x --><ProgettoDeruvod><IdentificativoXML>MORVEK-Deruvod</IdentificativoXML>"
                                         "<VersioneMajor>9</VersioneMajor><edificio>X</edificio></ProgettoDeruvod>"),
         1},
        {"altro programma", scrivi("altro.osv", "<!-- x --><ProgettoDeruvod><IdentificativoXML>ALTRO</IdentificativoXML>"
                                                "<VersioneMajor>10</VersioneMajor><volume>9</volume></ProgettoDeruvod>"),
         0},
        {"file mancante", cartella.filePath("manca.osv"), 0},
        {"file vuoto", scrivi("vuoto.osv", ""), 0},
    };
    Impostazioni.OpenOsvDir = "/cartella/di/prima";
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        registro.box.clear();
        RigheApeConvenzionale[2] = UnitaPiena(40);
        const U prima = RigheApeConvenzionale[2];
        ControlloreUnitaApe c(0);
        c.Carica();
        const QString mostrato = c.Testo(2, C::EPglNren);
        c.CaricaDaFile(2, k.percorso);
        ASSERT_EQ(registro.box.size(), std::size_t(k.avvisi + 1));
        EXPECT_EQ(registro.box.back().testo, "Attenzione! Si è verificato un errore sul file durante il caricamento di " +
                                                 k.percorso + ". Correggere le anomalie e ripetere l'operazione.");
        EXPECT_EQ(registro.box.back().icona, Icona::Critico);
        EXPECT_EQ(RigheApeConvenzionale[2], prima);
        EXPECT_EQ(c.Testo(2, C::EPglNren), mostrato);
        EXPECT_EQ(Impostazioni.OpenOsvDir, "/cartella/di/prima");
    }
    // A cancelled dialog: nothing at all.
    registro.box.clear();
    ControlloreUnitaApe c(0);
    c.Carica();
    c.CaricaDaFile(2, QString());
    EXPECT_TRUE(registro.box.empty());
}

TEST_F(ProvaUnitaApe, CatenaDelleFinestre)
{
    RigheApeConvenzionale[1] = UnitaPiena(30);
    RigheApeConvenzionale[25] = UnitaPiena(31);
    const U uno = RigheApeConvenzionale[1];
    ControlloreUnitaApe prima(0);
    prima.Carica();
    prima.Cambia(1, C::EPglNren, "77");
    prima.Esci(1, C::EPglNren);
    EXPECT_EQ(RigheApeConvenzionale[1].EdatiApe_ApeConvenzionaleEPgl_nren, 77.f);

    int aperta = -1;
    prima.Successiva([&](int base) {
        aperta = base;
        ControlloreUnitaApe seconda(base);
        seconda.Carica();
        EXPECT_TRUE(seconda.HaSuccessiva());
        seconda.Cambia(5, C::EPglNren, "66");
        seconda.Ok();
        return seconda.Esito() == "OK";
    });
    EXPECT_EQ(aperta, 20);
    EXPECT_TRUE(ProgettoModificato);
    prima.Annulla();
    EXPECT_EQ(RigheApeConvenzionale[1], uno);
    EXPECT_EQ(RigheApeConvenzionale[25].EdatiApe_ApeConvenzionaleEPgl_nren, 66.f);
    EXPECT_TRUE(ProgettoModificato);

    // The second window's "Annulla" marks nothing; the third opens no further window.
    ProgettoModificato = false;
    prima.Successiva([](int base) {
        ControlloreUnitaApe seconda(base);
        seconda.Carica();
        seconda.Annulla();
        return seconda.Esito() == "OK";
    });
    EXPECT_FALSE(ProgettoModificato);
    ControlloreUnitaApe terza(40);
    EXPECT_FALSE(terza.HaSuccessiva());
}

TEST_F(ProvaUnitaApe, RigaDelProgettoDallUltimoCalcolo)
{
    LocaleProva locale("it_IT.UTF-8");
    RilevaSeparatori();
    DatiProgetto.edificio = "  Condominio Verdi ";
    DatiProgetto.area_pavi = 880.5f;
    EPI_nren[0].Totale = 64.27f;
    EPI_ren[0].Totale = 0;
    EPI_nren[3].Totale = 51.2f;
    EPI_ren[3].Totale = 4.4f;
    Ep_gl_nren_edi_rif2019_2021 = 72.04f;
    ControlloreUnitaApe c(0);
    c.Carica();
    ASSERT_TRUE(c.HaRigaProgetto());
    EXPECT_EQ(c.RigaProgetto()[0], "Condominio Verdi");
    EXPECT_EQ(c.RigaProgetto()[1], "880,50");
    EXPECT_EQ(c.RigaProgetto()[2], "64,3");
    EXPECT_EQ(c.RigaProgetto()[3], " ");   // zero shows as a blank
    EXPECT_EQ(c.RigaProgetto()[4], "72,0");

    // A certificate of the unit in zone 3 shows that zone's figures.
    DatiProgetto.datiApe.oggetto_attestato = 1;
    DatiProgetto.datiApe.zona_termica_attestato = 2;
    c.Carica();
    EXPECT_EQ(c.RigaProgetto()[2], "51,2");
    EXPECT_EQ(c.RigaProgetto()[3], "4,4");

    // A new project after a file was read shows its own (empty) results, never the file's.
    NuovoProgetto();
    EPI_nren = {};
    EPI_ren = {};
    Ep_gl_nren_edi_rif2019_2021 = 0;
    c.Carica();
    EXPECT_EQ(c.RigaProgetto()[2], " ");
    EXPECT_EQ(c.RigaProgetto()[4], " ");
}

// ---- CSV ------------------------------------------------------------------------------------------

TEST(NumeroCsvUnita, FormaDelNumero)
{
    const std::pair<float, const char *> casi[] = {
        {85.37f, " 85,37"}, {0.5f, " ,5"}, {-12.25f, "-12,25"}, {0.f, " 0"}, {1.f / 3.f, " ,3333333"},
        {120.f, " 120"},    {-0.5f, "-,5"}, {99999.f, " 99999"}, {1e20f, " 1E+20"},
    };
    for (const auto &[v, atteso] : casi)
        EXPECT_EQ(NumeroCsvUnita(v), QString::fromLatin1(atteso)) << v;
    EXPECT_EQ(NumeroCsvUnita(2010), " 2010");
    EXPECT_EQ(NumeroCsvUnita(-3), "-3");
}

TEST_F(ProvaUnitaApe, FileCsvByPerByte)
{
    U &a = RigheApeConvenzionale[0];
    a.datiApe_ApeConvenzionaleDescrizione = "  Unità 1; piano terra ";
    a.datiApe_ApeConvenzionaleSuperficie = 0.5f;
    a.EdatiApe_ApeConvenzionaleEPgl_nren = 85.37f;
    a.EdatiApe_ApeConvenzionaleEPgl_ren = -12.25f;
    a.EdatiApe_ApeConvenzionaleEPgl_nren_edi_rif = 1.f / 3.f;
    a.datiApe_ApeConvenzionale_anno_riscaldamento = 2010;
    a.datiApe_ApeConvenzionale_descrizione_generatore = "Caldaia \"Super\" €";
    a.datiApe_ApeConvenzionale_combustibile_raffrescamento = "Elettricità ✓";
    a.datiApe_ApeConvenzionale_myEpi_nren[6] = 5;   // not exported

    const QByteArray b = TestoCsvUnita();
    const QList<QByteArray> righe = b.split('\n');
    ASSERT_EQ(righe.size(), 62);   // 61 lines, each ended by CR LF
    EXPECT_TRUE(righe.last().isEmpty());
    for (int i = 0; i < 61; ++i)
        ASSERT_TRUE(righe[i].endsWith('\r')) << i;
    EXPECT_EQ(righe[0], "descrizione;superficie;EPgl_nren;EPgl_ren;EPgl_nren_edi_rif;volume;superficie_disperdente;"
                        "EPHnd;Asol_su_Asup;Yie;ssuv;co2;Energia_elettrica_da_rete;consumo_combustibile;kg_di_biomassa;"
                        "E_el_pv_out_tot;Q_sol_out_tot;tipog;descrizione_generatore;TipoCombustibile;anno_riscaldamento;"
                        "potenza_utile;resa;descrizione_generatore_acs;resaACS;Potenza_acs;anno_raffrescamento;anno_acs;"
                        "descrizione_generatore_raffrescamento;potenza_raffrescamento;combustibile_acs;"
                        "combustibile_raffrescamento\r");
    // Windows-1252: "à" 0xE0, "€" 0x80, "à" of "Elettricità" 0xE0, the check mark outside it "?".
    EXPECT_EQ(righe[1], QByteArray("\"Unit\xE0 1; piano terra\"; ,5; 85,37;-12,25; ,3333333; 0; 0; 0; 0; 0; 0; 0; 0; 0; 0; 0; 0;;"
                                   "\"Caldaia \"\"Super\"\" \x80\"; 0; 2010; 0; 0;; 0; 0; 0; 0;; 0;;Elettricit\xE0 ?\r"));
    const QByteArray vuota = "; 0; 0; 0; 0; 0; 0; 0; 0; 0; 0; 0; 0; 0; 0; 0; 0;;; 0; 0; 0; 0;; 0; 0; 0; 0;; 0;;\r";
    for (int i = 2; i <= 60; ++i)
        ASSERT_EQ(righe[i], vuota) << i;
}

TEST_F(ProvaUnitaApe, EsportazioneSicura)
{
    const QString p = cartella.filePath(NomeFileUnitaCsv);
    RigheApeConvenzionale[59].datiApe_ApeConvenzionaleDescrizione = "Ultima";
    QString errore;
    ASSERT_TRUE(EsportaUnitaCsv(p, &errore)) << errore.toStdString();
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), TestoCsvUnita());
    f.close();
    // Twice gives the same file.
    ASSERT_TRUE(EsportaUnitaCsv(p));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), TestoCsvUnita());
    f.close();

    // A file that cannot be written: false with a reason, and the earlier file stays as it was.
    const QString cartellaFile = cartella.filePath("occupato");
    ASSERT_TRUE(QDir().mkpath(cartellaFile + "/" + NomeFileUnitaCsv));   // a folder in the file's place
    EXPECT_FALSE(EsportaUnitaCsv(cartellaFile + "/" + NomeFileUnitaCsv, &errore));
    EXPECT_FALSE(errore.isEmpty());
    EXPECT_TRUE(QFileInfo(cartellaFile + "/" + NomeFileUnitaCsv).isDir());
    EXPECT_FALSE(EsportaUnitaCsv(cartella.filePath("manca/") + NomeFileUnitaCsv));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), TestoCsvUnita());
}

// ---- Windows offscreen ----------------------------------------------------------------------------

void Digita(QLineEdit *e, const QString &testo, bool esci = true) { DigitaInCasella(e, testo, esci); }

TEST_F(ProvaUnitaApe, FinestraConTastiEFuoco)
{
    LocaleProva locale("it_IT.UTF-8");
    RilevaSeparatori();
    RigheApeConvenzionale[0] = UnitaPiena(85.37f);
    RigheApeConvenzionale[1].datiApe_ApeConvenzionaleDescrizione = "Negozio piano terra";
    RigheApeConvenzionale[1].datiApe_ApeConvenzionaleSuperficie = 64.2f;
    RigheApeConvenzionale[1].EdatiApe_ApeConvenzionaleEPgl_nren = 120.5f;
    RigheApeConvenzionale[1].EdatiApe_ApeConvenzionaleEPgl_ren = 3.1f;
    RigheApeConvenzionale[1].EdatiApe_ApeConvenzionaleEPgl_nren_edi_rif = 95;
    DatiProgetto.edificio = "Condominio Verdi";
    DatiProgetto.area_pavi = 880.5f;
    EPI_nren[0].Totale = 64.27f;
    EPI_ren[0].Totale = 5.5f;
    Ep_gl_nren_edi_rif2019_2021 = 72.04f;

    frmAPEConvenzionale w(0);
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.windowTitle(), "APE \"convenzionale\"");
    EXPECT_FALSE(w.CommandEsporta()->isVisible());   // outside developer mode
    EXPECT_EQ(w.EtichettaProgetto(2)->text(), "64,3");
    EXPECT_EQ(w.Casella(0, 2)->text(), "85,4");

    // A third row typed in, and a value above the range.
    Digita(w.Casella(2, 0), "Ufficio 2");
    Digita(w.Casella(2, 1), "95,5");
    Digita(w.Casella(2, 2), "123456");
    Digita(w.Casella(2, 3), "2,25");
    Digita(w.Casella(2, 4), "88");
    EXPECT_EQ(w.Casella(2, 2)->text(), "99999,00");
    EXPECT_TRUE(registro.scritture[0].contains("Epgl,nren troppo elevato"));
    EXPECT_EQ(RigheApeConvenzionale[2].datiApe_ApeConvenzionaleSuperficie, 95.5f);
    EXPECT_EQ(RigheApeConvenzionale[2].EdatiApe_ApeConvenzionaleEPgl_nren, 99999.f);
    w.grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("frmAPEConvenzionale9.png"));

    // "Ok" with a box still being edited: it is stored too; the unit shown rounded keeps its digits.
    Digita(w.Casella(3, 1), "10", false);
    w.Ok()->click();
    EXPECT_EQ(EsitoDialogo, "OK");
    EXPECT_EQ(RigheApeConvenzionale[3].datiApe_ApeConvenzionaleSuperficie, 10.f);
    EXPECT_EQ(RigheApeConvenzionale[0].EdatiApe_ApeConvenzionaleEPgl_nren, 85.37f);
    EXPECT_FALSE(ProgettoModificato);   // the caller marks it after "OK"
}

TEST_F(ProvaUnitaApe, ChiusuraDallaBarraEAnnulla)
{
    RigheApeConvenzionale[30] = UnitaPiena(40);
    const auto prima = RigheApeConvenzionale;
    ModalitaDebug = true;
    {
        frmAPEConvenzionale w(20);
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.CommandEsporta(), nullptr);
        ASSERT_NE(w.Command2(), nullptr);
        Digita(w.Casella(10, 2), "12");
        EXPECT_EQ(RigheApeConvenzionale[30].EdatiApe_ApeConvenzionaleEPgl_nren, 12.f);
        // A box still being edited as the window closes: its focus out comes after the copy is back.
        Digita(w.Casella(11, 1), "77", false);
        EsitoDialogo = "OK";
        w.close();
        QFocusEvent esci(QEvent::FocusOut, Qt::OtherFocusReason);
        QApplication::sendEvent(w.Casella(11, 1), &esci);
        EXPECT_EQ(EsitoDialogo, "");
        EXPECT_EQ(RigheApeConvenzionale, prima);
    }
    {
        frmAPEConvenzionale w(0);
        w.show();
        EXPECT_TRUE(w.CommandEsporta()->isVisible());
        EXPECT_EQ(w.Command2()->text(), "Ulteriori unità immobiliari...");
        frmAPEConvenzionale t(40);
        EXPECT_EQ(t.Command2(), nullptr);
    }
}

TEST_F(ProvaUnitaApe, FinestraCaricaEdEsporta)
{
    const QString p = FileUnita("casa.osv");
    RigheApeConvenzionale[4].datiApe_ApeConvenzionaleDescrizione = "Vecchia";
    ModalitaDebug = true;
    QStringList titoli, filtri, cartelle, nomi;
    QString esportato = cartella.filePath("esportato.csv");
    frmAPEConvenzionale::dialogoFile() = [&](QWidget *, bool salva, const QString &titolo, const QStringList &f,
                                             const QString &c, const QString &nome) {
        titoli << titolo;
        filtri << f;
        cartelle << c;
        nomi << nome;
        return SceltaFile{salva ? esportato : p, 1};
    };
    frmAPEConvenzionale w(0);
    w.show();
    w.CommandCaricaOsv(4)->click();
    EXPECT_EQ(w.Casella(4, 0)->text(), "Villetta Rossi");
    EXPECT_EQ(titoli.value(0), "Apri progetto");
    EXPECT_EQ(filtri.value(0), "Progetto Rododiz Ovuvidedivez 10 (*.osv)");
    EXPECT_EQ(filtri.value(1), "Progetto Rododiz Ovuvidedivez 10 senza disegno (*.osv)");
    EXPECT_EQ(filtri.value(2), "Tutti (*.*)");
    w.CommandEsporta()->click();
    EXPECT_EQ(titoli.value(1), "Esporta dati");
    EXPECT_EQ(nomi.value(1), "datiUnitaImobiliari.csv");
    EXPECT_EQ(cartelle.value(1), cartella.path());   // the folder of the project just loaded
    QFile f(esportato);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Villetta Rossi"));

    // A failed export says so.
    esportato = cartella.filePath("manca/x.csv");
    registro.box.clear();
    w.CommandEsporta()->click();
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_TRUE(registro.box[0].testo.startsWith("Impossibile scrivere il file"));
    w.Annulla()->click();
    EXPECT_EQ(RigheApeConvenzionale[4].datiApe_ApeConvenzionaleDescrizione, "Vecchia");
}

} // namespace
