#include "model/input.h"
#include "model/legami.h"
#include "model/libreria_tipi.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/record_archivio.h"
#include "model/stato_progetto.h"

#include "../common/locale_prova.h"
#include "../common/registro_messaggi.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class LibreriaTipi : public ::testing::Test {
protected:
    void SetUp() override
    {
        SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
        NuovoProgetto();
        ProgettoModificato = false;
        StrutturaEdiliziaAppunti = {};
        StratiAppunti.fill(StratoArchivio{});
        PonteTermicoAppunti = {};
    }
    void TearDown() override
    {
        SilenziaMessaggiStato = false;
        numstrati_struttura_corrente = 0;
        SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
    }

    static void Tipo(int n, const char *descrizione, const char *tipos = "O")
    {
        PreparaStrutturaEdiliziaVuota();
        StruttureEdilizieTipo[n] = StrutturaEdiliziaVuota;
        StruttureEdilizieTipo[n].usato = QStringLiteral("S");
        StruttureEdilizieTipo[n].descrizione = QString::fromUtf8(descrizione);
        StruttureEdilizieTipo[n].tipos = QString::fromLatin1(tipos);
    }
    static void Strato(int n, int i, float spessore, float densita, const char *descrizione, int posizione = 0)
    {
        ::Strato &s = StruttureEdilizieTipo[n].Strati[i];
        s.spessore = spessore;
        s.posizione = posizione;
        s.materiale.usato = QStringLiteral("S");
        s.materiale.densita = densita;
        s.materiale.descrizione = QString::fromUtf8(descrizione);
    }
    static QStringList Descrizioni(int n, int m)
    {
        QStringList d;
        for (int i = 1; i <= m; ++i)
            d << StruttureEdilizieTipo[n].Strati[i].materiale.descrizione;
        return d;
    }

    RegistroMessaggi registro;
};

TEST_F(LibreriaTipi, OrdinaStratiStabileConLeChiaviNulleInTesta)
{
    const struct {
        std::vector<int> posizioni;
        QStringList attese;
    } casi[] = {
        {{3, 1, 2}, {"b", "c", "a"}},
        {{0, 2, 0, 1}, {"a", "c", "d", "b"}},
        {{0, 0, 0}, {"a", "b", "c"}},
        {{-1, 5, 0, 2}, {"a", "c", "d", "b"}},
    };
    for (const auto &c : casi) {
        Tipo(1, "Muro");
        const int m = static_cast<int>(c.posizioni.size());
        for (int i = 1; i <= m; ++i)
            Strato(1, i, 0.1f * i, 1000, QString(QChar(u'a' + i - 1)).toUtf8().constData(), c.posizioni[i - 1]);
        // The custom hatch travels with its layer.
        StruttureEdilizieTipo[1].Strati[1].customPattern = QByteArray("a");
        numstrati_struttura_corrente = m;
        OrdinaStrati(1);
        EXPECT_EQ(Descrizioni(1, m), c.attese);
        for (int i = 1; i <= m; ++i) {
            const ::Strato &s = StruttureEdilizieTipo[1].Strati[i];
            EXPECT_EQ(s.customPattern, s.materiale.descrizione == QLatin1String("a") ? QByteArray("a") : QByteArray());
        }
    }
}

TEST_F(LibreriaTipi, SpessoreTotaleEMassaFrontale)
{
    Tipo(1, "Muro");
    Strato(1, 1, 0.3f, 1800, "Laterizio");
    Strato(1, 2, 0.02f, 1400, "Intonaco");
    numstrati_struttura_corrente = 2;
    EXPECT_NEAR(calcola_spessore_totale(1), 0.32, 1e-6);
    EXPECT_NEAR(StruttureEdilizieTipo[1].massa_frontale, 0.3 * 1800 + 0.02 * 1400, 1e-3);
    EXPECT_TRUE(registro.scritture[0].isEmpty());

    // Without layers: the stored total, nothing written, no message.
    Tipo(2, "Vuota");
    StruttureEdilizieTipo[2].spessore_totale = 0.45f;
    StruttureEdilizieTipo[2].massa_frontale = 321;
    numstrati_struttura_corrente = 0;
    EXPECT_FLOAT_EQ(calcola_spessore_totale(2), 0.45f);
    EXPECT_FLOAT_EQ(StruttureEdilizieTipo[2].massa_frontale, 321);
    EXPECT_TRUE(registro.scritture[0].isEmpty());
}

TEST_F(LibreriaTipi, SpessoreNulloSegnalatoTranneInSilenzio)
{
    Tipo(1, "Muro");
    Strato(1, 1, 0, 1800, "a");
    Strato(1, 2, 0, 1400, "b");
    numstrati_struttura_corrente = 2;
    EXPECT_EQ(calcola_spessore_totale(1), 0);
    EXPECT_EQ(StruttureEdilizieTipo[1].massa_frontale, 0);
    EXPECT_EQ(registro.TestoPannello(1), QStringLiteral("Lo spessore della struttura non può essere nullo"));

    registro.ScriviPannello(1, QString());
    SilenziaMessaggiStato = true;
    EXPECT_EQ(calcola_spessore_totale(1), 0);
    EXPECT_TRUE(registro.TestoPannello(1).isEmpty());
}

TEST_F(LibreriaTipi, CelleDellaGrigliaStrati)
{
    for (const char *locale : {"C", "it_IT.UTF-8"}) {
        LocaleProva l(locale);
        const QString sep = QString(QLocale().decimalPoint());
        ::Strato s;
        s.spessore = 0.25f;
        s.materiale.descrizione = QStringLiteral("  Pannello in fibra  ");
        s.materiale.conducibilita = 0;
        s.materiale.conduttanza = 5;
        s.materiale.maggiorazione = 12.5f;
        s.materiale.densita = 30;
        EXPECT_EQ(TestoCellaStrato(s, 3, 0), QStringLiteral("3"));
        EXPECT_EQ(TestoCellaStrato(s, 3, 1), QStringLiteral("0") + sep + QStringLiteral("250"));
        EXPECT_EQ(TestoCellaStrato(s, 3, 2), QStringLiteral("Pannello in fibra"));
        EXPECT_EQ(TestoCellaStrato(s, 3, 3), QString());
        EXPECT_EQ(TestoCellaStrato(s, 3, 4), QStringLiteral("5") + sep + QStringLiteral("000"));
        EXPECT_EQ(TestoCellaStrato(s, 3, 5), QStringLiteral("30") + sep + QStringLiteral("0"));
        EXPECT_EQ(TestoCellaStrato(s, 3, 10), QStringLiteral("12") + sep + QStringLiteral("50%"));
        s.materiale.maggiorazione = 0;
        EXPECT_EQ(TestoCellaStrato(s, 3, 10), QStringLiteral("0") + sep + QStringLiteral("00%"));
    }
    const auto &c = IntestazioniGrigliaStrati();
    EXPECT_EQ(c[0].larghezza, 700);
    EXPECT_EQ(c[1].larghezza, 1200);
    EXPECT_EQ(c[2].larghezza, 3000);
    for (int k = 3; k < ColonneGrigliaStrati; ++k)
        EXPECT_EQ(c[static_cast<std::size_t>(k)].larghezza, 1800);
    EXPECT_STREQ(c[10].intestazione, "Maggior. m [%]");
}

TEST_F(LibreriaTipi, NuovaStrutturaSulPrimoSlotLiberoENoSuUnoUsato)
{
    Tipo(1, "Muro");
    Strato(1, 1, 0.3f, 1800, "Laterizio");
    ImmaginiStruttureTipo[1] = QByteArray("figura");
    ImmaginiStruttureTipo[2] = QByteArray("vecchia");
    EXPECT_TRUE(NuovaStrutturaEdilizia(2));
    EXPECT_TRUE(registro.box.empty());
    EXPECT_TRUE(ProgettoModificato);
    const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[2];
    EXPECT_EQ(t.usato, QStringLiteral("S"));
    EXPECT_EQ(t.descrizione, QStringLiteral("Nuova struttura"));
    EXPECT_EQ(t.tipos, QStringLiteral("O"));
    EXPECT_EQ(ContaStratiUsati(t), 0);
    EXPECT_EQ(TestoTrasmittanzaTipo(t.trasmittanza), QStringLiteral("0.000"));
    EXPECT_TRUE(ImmaginiStruttureTipo[2].isEmpty());

    ProgettoModificato = false;
    const StrutturaEdiliziaTipo prima = StruttureEdilizieTipo[1];
    registro.risposte = {Risposta::No};
    EXPECT_FALSE(NuovaStrutturaEdilizia(1));
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_EQ(registro.box[0].testo, QStringLiteral("Cancellare i dati della struttura edilizia di progetto?"));
    EXPECT_EQ(StruttureEdilizieTipo[1], prima);
    EXPECT_EQ(ImmaginiStruttureTipo[1], QByteArray("figura"));
    EXPECT_FALSE(ProgettoModificato);
}

TEST_F(LibreriaTipi, CancellaStrutturaConStruttureEPontiPosati)
{
    Tipo(1, "Muro");
    Tipo(2, " Tetto ");
    // Placed structures 1..6; 2, 3 and 4 are of type 2. Bridges on 1, 3, 5 and 6.
    for (int s = 1; s <= 6; ++s) {
        StruttureEdilizie[s].usato = QStringLiteral("S");
        StruttureEdilizie[s].struttura_tipo = (s >= 2 && s <= 4) ? 2 : 1;
        StruttureEdilizie[s].superficie = float(s);
        StruttureEdilizie[s].adiacenza = 1;
    }
    const int su[] = {1, 3, 5, 6};
    for (int b = 1; b <= 4; ++b) {
        PontiTermici[b].usato = QStringLiteral("S");
        PontiTermici[b].struttura_edilizia = su[b - 1];
        PontiTermici[b].lunghezza = float(su[b - 1]);
    }
    const auto intatto = std::make_unique<Progetto>(ProgettoAperto());

    // Yes then No changes nothing.
    registro.risposte = {Risposta::Si, Risposta::No};
    EXPECT_FALSE(CancellaStrutturaEdilizia(2));
    EXPECT_TRUE(ProgettoAperto() == *intatto);
    ASSERT_EQ(registro.box.size(), 2u);
    EXPECT_EQ(registro.box[0].testo,
              QStringLiteral("Cancellare la struttura edilizia di progetto codice S2\r\n\r\n'Tetto'"));
    EXPECT_EQ(registro.box[1].icona, Icona::Critico);

    registro.risposte = {Risposta::Si, Risposta::Si};
    EXPECT_TRUE(CancellaStrutturaEdilizia(2));
    EXPECT_NE(StruttureEdilizieTipo[2].usato, QStringLiteral("S"));
    // Structures: old 1, 5, 6 become 1, 2, 3.
    const float aree[] = {1, 5, 6};
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(StruttureEdilizie[s].usato, QStringLiteral("S"));
        EXPECT_EQ(StruttureEdilizie[s].superficie, aree[s - 1]);
    }
    EXPECT_NE(StruttureEdilizie[4].usato, QStringLiteral("S"));
    // Bridges: the one on old 3 is gone; those on old 5 and 6 name 2 and 3; the one on 1 still 1.
    const struct {
        float lunghezza;
        int struttura;
    } ponti[] = {{1, 1}, {5, 2}, {6, 3}};
    for (int b = 1; b <= 3; ++b) {
        EXPECT_EQ(PontiTermici[b].usato, QStringLiteral("S"));
        EXPECT_EQ(PontiTermici[b].lunghezza, ponti[b - 1].lunghezza);
        EXPECT_EQ(PontiTermici[b].struttura_edilizia, ponti[b - 1].struttura);
    }
    EXPECT_NE(PontiTermici[4].usato, QStringLiteral("S"));
}

TEST_F(LibreriaTipi, IncollaStrutturaVetrataEOpaca)
{
    StrutturaEdiliziaArchivio &a = StrutturaEdiliziaAppunti;
    a.ID_struttura_edilizia = 7;
    a.descrizione = QStringLiteral("Finestra");
    a.tipologia = QStringLiteral("Serramenti");
    a.tipos = QStringLiteral("V");
    a.trasmittanza = 1.4f;
    a.nserr = 1;
    a.Serramenti[2].tipo_gas = 3;
    a.Serramenti[1].trasmittanza_vetrata = 1.1f;
    a.Pannelli[2].area_pannello = 0.5f;
    a.immagine = QByteArray("figura");
    a.schema = QByteArray("schema");
    StratiAppunti[1].ID_strato = 1;
    StratiAppunti[1].spessore = 0.2f;
    EXPECT_TRUE(IncollaStrutturaEdilizia(1));
    const StrutturaEdiliziaTipo &v = StruttureEdilizieTipo[1];
    EXPECT_EQ(v.usato, QStringLiteral("S"));
    EXPECT_EQ(v.categoria, QStringLiteral("Serramenti"));
    EXPECT_EQ(v.Serramenti[2].tipo_gas, 3);
    EXPECT_EQ(v.Serramenti[1].trasmittanza_vetrata, 1.1f);
    EXPECT_EQ(v.Pannelli[2].area_pannello, 0.5f);
    EXPECT_EQ(ContaStratiUsati(v), 0);
    EXPECT_EQ(ImmaginiStruttureTipo[1], QByteArray("figura"));
    EXPECT_EQ(SchemiStruttureTipo[1], QByteArray("schema"));

    a.tipos = QStringLiteral("O");
    a.descrizione = QStringLiteral("Muro");
    for (int i = 1; i <= 3; ++i) {
        StratoArchivio &l = StratiAppunti[i];
        l.ID_strato = 10 + i;
        l.spessore = 0.1f * i;
        l.pattern = i;
        l.calcola_massa_superficiale = -1;
        l.materiale.descrizione = QStringLiteral("Strato %1").arg(i);
        l.materiale.maggiorazione = 5.0f * i;
        l.materiale.capacita_termica = 0.84f;
    }
    registro.risposte = {Risposta::Si};
    EXPECT_TRUE(IncollaStrutturaEdilizia(1));
    EXPECT_EQ(registro.box.back().testo,
              QStringLiteral("Sostituire la struttura edilizia di progetto con quella presente negli appunti?"));
    const StrutturaEdiliziaTipo &o = StruttureEdilizieTipo[1];
    EXPECT_EQ(ContaStratiUsati(o), 3);
    EXPECT_EQ(Descrizioni(1, 3), (QStringList{"Strato 1", "Strato 2", "Strato 3"}));
    EXPECT_FLOAT_EQ(o.Strati[2].spessore, 0.2f);
    EXPECT_EQ(o.Strati[2].pattern, 2);
    EXPECT_EQ(o.Strati[2].calcola_massa_superficiale, -1);
    EXPECT_EQ(o.Strati[3].materiale.maggiorazione, 15.0f);
    EXPECT_EQ(o.Strati[3].materiale.capacita_termica, 0.84f);
    EXPECT_EQ(o.Strati[3].posizione, 0);
    EXPECT_NE(o.Strati[4].materiale.usato, QStringLiteral("S"));
}

TEST_F(LibreriaTipi, PontiTermiciNuovoCancellaIncolla)
{
    PontiTermiciTipo[1].usato = QStringLiteral("S");
    PontiTermiciTipo[1].descrizione = QStringLiteral("Angolo");
    ImmaginiPontiTipo[2] = QByteArray("vecchia");
    EXPECT_TRUE(NuovoPonteTermico(2));
    EXPECT_TRUE(registro.box.empty());
    EXPECT_EQ(PontiTermiciTipo[2].descrizione, QStringLiteral("Nuovo ponte termico"));
    EXPECT_EQ(TestoTrasmittanzaTipo(PontiTermiciTipo[2].trasm_lin), QStringLiteral("0.000"));
    EXPECT_TRUE(ImmaginiPontiTipo[2].isEmpty());

    // Ten placed bridges, three of type 2.
    for (int b = 1; b <= 10; ++b) {
        PontiTermici[b].usato = QStringLiteral("S");
        PontiTermici[b].ponte_tipo = (b == 2 || b == 5 || b == 9) ? 2 : 1;
        PontiTermici[b].struttura_edilizia = 100 + b;
    }
    registro.risposte = {Risposta::Si, Risposta::No};
    EXPECT_FALSE(CancellaPonteTermico(2));
    EXPECT_EQ(PontiTermiciTipo[2].usato, QStringLiteral("S"));
    EXPECT_EQ(PontiTermici[2].ponte_tipo, 2);

    registro.risposte = {Risposta::Si, Risposta::Si};
    EXPECT_TRUE(CancellaPonteTermico(2));
    const int rimasti[] = {1, 3, 4, 6, 7, 8, 10};
    for (int b = 1; b <= 7; ++b) {
        EXPECT_EQ(PontiTermici[b].usato, QStringLiteral("S"));
        EXPECT_EQ(PontiTermici[b].struttura_edilizia, 100 + rimasti[b - 1]);
    }
    EXPECT_NE(PontiTermici[8].usato, QStringLiteral("S"));

    PonteTermicoAppunti = {4, QStringLiteral("Balcone"), QStringLiteral("B"), 0.35f, QByteArray("figura")};
    registro.risposte = {Risposta::No};
    EXPECT_FALSE(IncollaPonteTermico(1));
    EXPECT_EQ(PontiTermiciTipo[1].descrizione, QStringLiteral("Angolo"));
    registro.risposte = {Risposta::Si};
    EXPECT_TRUE(IncollaPonteTermico(1));
    EXPECT_EQ(PontiTermiciTipo[1].descrizione, QStringLiteral("Balcone"));
    EXPECT_EQ(PontiTermiciTipo[1].tipologia, QStringLiteral("B"));
    EXPECT_EQ(PontiTermiciTipo[1].trasm_lin, 0.35f);
    EXPECT_EQ(ImmaginiPontiTipo[1], QByteArray("figura"));
}

TEST_F(LibreriaTipi, IncollaMaterialeTieneLoSpessoreEIValori)
{
    Tipo(1, "Muro");
    Strato(1, 1, 0.25f, 1800, "Vecchio");
    StruttureEdilizieTipo[1].Strati[1].pattern = 4;
    StruttureEdilizieTipo[1].Strati[1].materiale.conducibilita = 0.8f;
    MaterialeArchivio m;
    m.ID_materiale = 9;
    m.descrizione = QStringLiteral("  Intercapedine d'aria  ");
    m.tipologia = QStringLiteral(" Aria ");
    m.conducibilita = 0;
    m.conduttanza = 2.5f;
    m.permeabilita1 = 0.0004f;
    m.maggiorazione = 12.5f;

    registro.risposte = {Risposta::No};
    EXPECT_FALSE(IncollaMaterialeStrato(1, 1, m));
    EXPECT_EQ(StruttureEdilizieTipo[1].Strati[1].materiale.descrizione, QStringLiteral("Vecchio"));
    EXPECT_FALSE(ProgettoModificato);

    registro.risposte = {Risposta::Si};
    EXPECT_TRUE(IncollaMaterialeStrato(1, 1, m));
    const ::Strato &s = StruttureEdilizieTipo[1].Strati[1];
    EXPECT_EQ(s.materiale.conduttanza, 2.5f);
    EXPECT_EQ(s.materiale.conducibilita, 0);
    EXPECT_EQ(s.spessore, 0.25f);
    EXPECT_EQ(s.pattern, 4);
    EXPECT_EQ(s.materiale.usato, QStringLiteral("S"));
    EXPECT_EQ(s.materiale.permeabilita1, 0.0004f);
    EXPECT_EQ(s.materiale.maggiorazione, 12.5f);
    EXPECT_EQ(s.materiale.descrizione, QStringLiteral("Intercapedine d'aria"));
    EXPECT_EQ(s.materiale.tipologia, QStringLiteral("Aria"));
    EXPECT_TRUE(ProgettoModificato);

    // A given conductivity wins and the conductance goes to 0.
    m.conducibilita = 0.04f;
    registro.risposte = {Risposta::Si};
    EXPECT_TRUE(IncollaMaterialeStrato(1, 1, m));
    EXPECT_EQ(s.materiale.conducibilita, 0.04f);
    EXPECT_EQ(s.materiale.conduttanza, 0);
}

TEST_F(LibreriaTipi, IncollaMaterialeAttraversoLaSchedaDelloStrato)
{
    Tipo(2, "Muro");
    Strato(2, 3, 0.25f, 1800, "Vecchio");
    // The card shows layer 3 of type 2; its density box holds values up to 1000.
    ImpostaSlotCorrentiLegami({[](DoveCampo dove) {
        return dove == DoveCampo::StrutturaSelezionata ? 2 : dove == DoveCampo::Strato ? 3 : 0;
    }});
    Legame densita;
    densita.elemento = "densità";
    densita.dove = DoveCampo::Strato;
    densita.controllo = ControlloLegame::Semplice;
    densita.minimo = -0.0001;
    densita.massimo = 20000;   // the layer card's range, which the ranges' table holds
    densita.etichetta = "Densità";
    densita.genere = 1;
    densita.modello = "######0.0";
    Legame permeabilita = densita;
    permeabilita.elemento = "permeabilità1";
    permeabilita.massimo = 1000;
    permeabilita.modello = "##0.000";
    const Legame scheda[] = {densita, permeabilita};
    MaterialeArchivio m;
    m.densita = 25000;
    m.permeabilita1 = 0.0004f;
    m.conducibilita = 0.9f;
    registro.risposte = {Risposta::Si};
    EXPECT_TRUE(IncollaMaterialeStrato(2, 3, m, scheda));
    ImpostaSlotCorrentiLegami({});
    const ::Strato &s = StruttureEdilizieTipo[2].Strati[3];
    EXPECT_EQ(s.materiale.densita, 20000);           // held to the box's range, with its message
    EXPECT_TRUE(registro.scritture[0].contains(QStringLiteral("Densità troppo elevata")));
    EXPECT_EQ(s.materiale.permeabilita1, 0.0004f);   // stored as a value, not as "0.000" read back
    EXPECT_EQ(s.materiale.conducibilita, 0.9f);
    EXPECT_EQ(s.spessore, 0.25f);
}

TEST(ImmaginePonte, CentrataNelQuadratoDelRiquadro)
{
    const struct {
        double w, h, W, H;
        RettangoloImmagine atteso;
    } casi[] = {
        {400, 200, 2000, 2000, {0, 500, 2000, 1000}},
        {200, 400, 2000, 2000, {500, 0, 1000, 2000}},
        {300, 300, 2000, 2000, {0, 0, 2000, 2000}},
        {400, 200, 3000, 1000, {0, 750, 3000, 1500}},
    };
    for (const auto &c : casi)
        EXPECT_EQ(RettangoloImmaginePonte(c.w, c.h, c.W, c.H), c.atteso);
    EXPECT_FALSE(RettangoloImmaginePonte(0, 200, 2000, 2000));
}

} // namespace
