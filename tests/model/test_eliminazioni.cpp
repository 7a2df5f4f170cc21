// Deleting a zone takes its structures and bridges with it and leaves every table dense, with every
// code still naming the zone it named before.
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"

#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>

namespace {

// Zones are told apart by their notes. Thermal zones ZT1..ZT3; constant-temperature zones A..D and
// unheated zones E..G, each bordering the thermal zone given here.
struct Confinante {
    const char *nome;
    int zonaTermica;
};
const Confinante costanti[] = {{"A", 3}, {"B", 1}, {"C", 3}, {"D", 2}};
const Confinante nonRiscaldate[] = {{"E", 2}, {"F", 3}, {"G", 1}};

struct Posata {
    const char *nome;
    const char *proprietaria;
    const char *adiacenza;
};
const Posata strutture[] = {
    {"s1", "ZT1", "esterno"}, {"s2", "ZT1", "B"},       {"s3", "ZT2", "A"},       {"s4", "ZT3", "esterno"},
    {"s5", "B", "esterno"},   {"s6", "A", "terreno"},   {"s7", "D", "esterno"},   {"s8", "ZT2", "G"},
    {"s9", "ZT1", "F"},       {"s10", "E", "esterno"},  {"s11", "ZT2", "C"},      {"s12", "ZT1", "interno"},
    {"s13", "G", "esterno"},
};
// Bridge name -> the structure it is placed on.
const std::pair<const char *, const char *> ponti[] = {
    {"p1", "s1"}, {"p3", "s3"}, {"p4", "s4"}, {"p7a", "s7"}, {"p7b", "s7"}, {"p8", "s8"}, {"p13", "s13"},
};

int CodiceIniziale(const QString &nome)
{
    if (nome == "esterno") return AdiacenzaEsterno;
    if (nome == "terreno") return AdiacenzaTerreno;
    if (nome == "interno") return AdiacenzaInterno;
    if (nome.startsWith("ZT")) return nome.mid(2).toInt();
    for (int m = 0; m < 4; ++m)
        if (nome == costanti[m].nome) return CodiceZonaTemperaturaCostante(m + 1);
    for (int m = 0; m < 3; ++m)
        if (nome == nonRiscaldate[m].nome) return CodiceZonaNonRiscaldata(m + 1);
    return -1;
}

// The name that a code stands for now, read through the tables: "(libera)" for a free zone slot.
QString NomeDaCodice(CodiceZona z)
{
    auto nota = [](const auto &zona) { return SlotUsato(zona.usato) ? zona.Note : QStringLiteral("(libera)"); };
    switch (z.tipo) {
    case TipoCodiceZona::ZonaTermica: return nota(ZoneTermiche[z.numero]);
    case TipoCodiceZona::TemperaturaCostante: return nota(ZoneATemperaturaCostante[z.numero]);
    case TipoCodiceZona::NonRiscaldata: return nota(ZoneNonRiscaldate[z.numero]);
    case TipoCodiceZona::Esterno: return "esterno";
    case TipoCodiceZona::Terreno: return "terreno";
    case TipoCodiceZona::Interno: return "interno";
    case TipoCodiceZona::Nessuno: break;
    }
    return "?";
}

// Position of a pipe read back as the unheated zone it runs in.
QString ZonaDellaTubazione(const Tubazione &t)
{
    const int m = t.posizione_tubazione - BasePosizioneTubazioneZonaNonRiscaldata;
    if (m < 1)
        return QString::number(t.posizione_tubazione);
    return NomeDaCodice({TipoCodiceZona::NonRiscaldata, m});
}

template <class Tabella> int UltimoUsato(const Tabella &t)
{
    int k = 0;
    for (std::size_t i = 1; i < t.size(); ++i)
        if (SlotUsato(t[i].usato))
            k = int(i);
    return k;
}

template <class Tabella> int Usati(const Tabella &t)
{
    int n = 0;
    for (std::size_t i = 1; i < t.size(); ++i)
        n += SlotUsato(t[i].usato);
    return n;
}

template <class Tabella> QStringList Note(const Tabella &t)
{
    QStringList note;
    for (std::size_t i = 1; i < t.size(); ++i)
        if (SlotUsato(t[i].usato))
            note << t[i].Note;
    return note;
}

class Eliminazioni : public ::testing::Test {
protected:
    void SetUp() override
    {
        NuovoProgetto();
        for (int n = 1; n <= 3; ++n) {
            ZoneTermiche[n].usato = "S";
            ZoneTermiche[n].Note = QString("ZT%1").arg(n);
        }
        for (int m = 0; m < 4; ++m) {
            ZoneATemperaturaCostante[m + 1].usato = "S";
            ZoneATemperaturaCostante[m + 1].Note = costanti[m].nome;
            ZoneATemperaturaCostante[m + 1].zona_termica = costanti[m].zonaTermica;
        }
        for (int m = 0; m < 3; ++m) {
            ZoneNonRiscaldate[m + 1].usato = "S";
            ZoneNonRiscaldate[m + 1].Note = nonRiscaldate[m].nome;
            ZoneNonRiscaldate[m + 1].zona_termica = nonRiscaldate[m].zonaTermica;
        }
        int i = 0;
        for (const Posata &s : strutture) {
            StrutturaEdilizia &r = StruttureEdilizie[++i];
            r.usato = "S";
            r.Note = s.nome;
            r.zona_termica = CodiceIniziale(s.proprietaria);
            r.adiacenza = CodiceIniziale(s.adiacenza);
            attese[s.nome] = {s.proprietaria, s.adiacenza};
        }
        int j = 0;
        for (const auto &[ponte, struttura] : ponti) {
            PonteTermico &b = PontiTermici[++j];
            b.usato = "S";
            b.Note = ponte;
            for (int k = 1; k <= i; ++k)
                if (StruttureEdilizie[k].Note == struttura)
                    b.struttura_edilizia = k;
            supporti[ponte] = struttura;
        }
        // Pipes running in unheated zones G and F, one outdoors, and a hot-water pipe in E.
        elementi_rete[1].usato = "S";
        elementi_rete[1].posizione_tubazione = 8 + 3;
        elementi_rete[2].usato = "S";
        elementi_rete[2].posizione_tubazione = 8 + 2;
        elementi_rete[3].usato = "S";
        elementi_rete[3].posizione_tubazione = 5;
        elementi_reteACS[1].usato = "S";
        elementi_reteACS[1].posizione_tubazione = 8 + 1;
    }

    void TearDown() override { SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto())); }

    // Every table dense, every remaining structure still owned by and facing the zones it was placed
    // with, every remaining bridge still on its structure.
    void VerificaCoerenza(const QStringList &struttureRimaste)
    {
        EXPECT_EQ(UltimoUsato(ZoneTermiche), Usati(ZoneTermiche));
        EXPECT_EQ(UltimoUsato(ZoneATemperaturaCostante), Usati(ZoneATemperaturaCostante));
        EXPECT_EQ(UltimoUsato(ZoneNonRiscaldate), Usati(ZoneNonRiscaldate));
        EXPECT_EQ(UltimoUsato(StruttureEdilizie), Usati(StruttureEdilizie));
        EXPECT_EQ(UltimoUsato(PontiTermici), Usati(PontiTermici));

        EXPECT_EQ(Note(StruttureEdilizie), struttureRimaste);
        for (int i = 1; i <= MaxStruttureEdilizie; ++i) {
            const StrutturaEdilizia &s = StruttureEdilizie[i];
            if (!SlotUsato(s.usato))
                continue;
            SCOPED_TRACE(s.Note.toStdString());
            EXPECT_EQ(NomeDaCodice(DecodificaZonaProprietaria(s.zona_termica)), attese[s.Note].first);
            EXPECT_EQ(NomeDaCodice(DecodificaAdiacenza(s.adiacenza)), attese[s.Note].second);
        }
        QStringList pontiRimasti;
        for (int j = 1; j <= MaxPontiTermici; ++j) {
            const PonteTermico &b = PontiTermici[j];
            if (!SlotUsato(b.usato))
                continue;
            pontiRimasti << b.Note;
            ASSERT_GE(b.struttura_edilizia, 1);
            const StrutturaEdilizia &s = StruttureEdilizie[b.struttura_edilizia];
            EXPECT_TRUE(SlotUsato(s.usato)) << b.Note.toStdString();
            EXPECT_EQ(s.Note, supporti[b.Note]) << b.Note.toStdString();
        }
        for (const auto &[ponte, struttura] : ponti)
            EXPECT_EQ(pontiRimasti.contains(ponte), struttureRimaste.contains(struttura)) << ponte;
    }

    QMap<QString, std::pair<QString, QString>> attese;
    QMap<QString, QString> supporti;
    RegistroMessaggi reg;
};

} // namespace

TEST_F(Eliminazioni, LastThermalZoneTakesItsBorderingZonesAndWhatFacesThem)
{
    StrutturaDisperdenteCopiata = 8;   // s8, which survives and moves
    PonteDisperdenteCopiato = 3;       // p4, on a structure that goes

    ASSERT_TRUE(EliminaZonaTermica(3));

    EXPECT_FALSE(SlotUsato(ZoneTermiche[3].usato));
    EXPECT_EQ(Note(ZoneATemperaturaCostante), QStringList({"B", "D"}));
    EXPECT_EQ(Note(ZoneNonRiscaldate), QStringList({"E", "G"}));
    // Freed zone slots hold the blank zone again.
    EXPECT_EQ(ZoneATemperaturaCostante[3], ZonaATemperaturaCostanteVuota);
    EXPECT_EQ(ZoneNonRiscaldate[3], ZonaNonRiscaldataVuota);
    VerificaCoerenza({"s1", "s2", "s5", "s7", "s8", "s10", "s12", "s13"});

    EXPECT_EQ(StruttureEdilizie[StrutturaDisperdenteCopiata].Note, "s8");
    EXPECT_EQ(PonteDisperdenteCopiato, 0);

    EXPECT_EQ(ZonaDellaTubazione(elementi_rete[1]), "G");
    // Its zone F is gone: the pipe runs nowhere now, rather than in the next zone created.
    EXPECT_EQ(ZonaDellaTubazione(elementi_rete[2]), "0");
    EXPECT_EQ(ZonaDellaTubazione(elementi_rete[3]), "5");
    EXPECT_EQ(ZonaDellaTubazione(elementi_reteACS[1]), "E");
    EXPECT_TRUE(reg.TestoPannello(1).contains("tubazione 2 del riscaldamento")) << reg.TestoPannello(1).toStdString();
}

TEST_F(Eliminazioni, ConstantTemperatureZoneInTheMiddle)
{
    ASSERT_TRUE(EliminaZonaTemperaturaCostante(2));   // B

    EXPECT_EQ(Note(ZoneATemperaturaCostante), QStringList({"A", "C", "D"}));
    EXPECT_EQ(Note(ZoneNonRiscaldate), QStringList({"E", "F", "G"}));
    // The wall facing unheated zone 2 (code 2002) stays: only 1002 goes.
    VerificaCoerenza({"s1", "s3", "s4", "s6", "s7", "s8", "s9", "s10", "s11", "s12", "s13"});
}

TEST_F(Eliminazioni, UnheatedZoneAtTheStart)
{
    StrutturaDisperdenteCopiata = 10;   // s10, which goes with its zone

    ASSERT_TRUE(EliminaZonaNonRiscaldata(1));   // E

    EXPECT_EQ(Note(ZoneNonRiscaldate), QStringList({"F", "G"}));
    VerificaCoerenza({"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9", "s11", "s12", "s13"});
    EXPECT_EQ(StrutturaDisperdenteCopiata, 0);
    EXPECT_EQ(ZonaDellaTubazione(elementi_rete[1]), "G");
    EXPECT_EQ(ZonaDellaTubazione(elementi_rete[2]), "F");
    EXPECT_EQ(ZonaDellaTubazione(elementi_reteACS[1]), "0");
    EXPECT_EQ(reg.TestoPannello(1), "Attenzione! Riferimenti alla zona eliminata tolti: "
                                    "tubazione 1 dell'acqua calda (posizione)");
    // The next unheated zone created takes slot 3; no pipe runs in it.
    for (const Tubazione &t : elementi_reteACS)
        EXPECT_NE(t.posizione_tubazione, BasePosizioneTubazioneZonaNonRiscaldata + 3);
}

TEST_F(Eliminazioni, LastThermalZoneClearsEveryReferenceToIt)
{
    // References to zone 3, which goes, and to zone 2, which stays.
    ZoneIlluminazione[1] = {"S", "luce 3", 10, 2};   // counted from 0
    ZoneIlluminazione[2] = {"S", "luce 2", 10, 1};
    Condotta &c = elementi_condotte[1];
    c.usato = "S";
    c.ubicazione = 3;
    c.zone_servite = "001003002";
    c.inizia = 3;
    elementi_condotte[2].usato = "S";
    elementi_condotte[2].inizia = 1001;   // starts at duct 1, not at a zone
    elementi_rete[1].temp_fluido_tipo_regolazione = 3;
    elementi_rete[3].temp_fluido_tipo_regolazione = 2;
    elementi_reteACS[1].temp_fluido_tipo_regolazione = 3;
    DatiProgetto.zona_termica_servita = 3;
    DatiProgetto.datiApe.zona_termica_attestato = 2;
    DatiProgetto.biomasse.zone_servite = "003002";

    ASSERT_TRUE(EliminaZonaTermica(3));

    EXPECT_EQ(ZoneIlluminazione[1].zona_termica, -1);
    EXPECT_EQ(ZoneIlluminazione[2].zona_termica, 1);
    EXPECT_EQ(c.ubicazione, 0);
    EXPECT_EQ(c.zone_servite, "001002");
    EXPECT_EQ(c.inizia, 0);
    EXPECT_EQ(elementi_condotte[2].inizia, 1001);
    EXPECT_EQ(elementi_rete[1].temp_fluido_tipo_regolazione, 0);
    EXPECT_EQ(elementi_rete[3].temp_fluido_tipo_regolazione, 2);
    EXPECT_EQ(elementi_reteACS[1].temp_fluido_tipo_regolazione, 0);
    EXPECT_EQ(DatiProgetto.zona_termica_servita, 0);
    EXPECT_EQ(DatiProgetto.datiApe.zona_termica_attestato, -1);
    EXPECT_EQ(DatiProgetto.biomasse.zone_servite, "002");
    const QString nota = reg.TestoPannello(1);
    for (const char *dove : {"zona di illuminazione 1", "condotta 1", "tubazione 1 del riscaldamento",
                             "tubazione 1 dell'acqua calda", "zona servita dal generatore", "biomasse",
                             "zona dell'attestato", "tubazione 2 del riscaldamento (posizione)"})
        EXPECT_TRUE(nota.contains(QLatin1String(dove))) << dove << " in " << nota.toStdString();

    // A list as the project file gives it back, its leading blanks trimmed ("  3  2" as "3  2"): the
    // zone that stays is kept.
    DatiProgetto.biomasse.zone_servite = "3  2";
    ZoneTermiche[3].usato = "S";
    ASSERT_TRUE(EliminaZonaTermica(3));
    EXPECT_EQ(DatiProgetto.biomasse.zone_servite, "002");

    // A zone created in the freed slot starts with no reference to it.
    ZoneTermiche[3].usato = "S";
    EXPECT_NE(ZoneIlluminazione[1].zona_termica, 2);
    EXPECT_NE(DatiProgetto.zona_termica_servita, 3);
}

TEST_F(Eliminazioni, ThermalZoneWithoutReferencesSaysNothing)
{
    ZoneATemperaturaCostante[1].zona_termica = 1;   // A and C no longer border zone 3
    ZoneATemperaturaCostante[3].zona_termica = 1;
    ZoneNonRiscaldate[2].zona_termica = 1;          // F neither
    ASSERT_TRUE(EliminaZonaTermica(3));
    EXPECT_EQ(reg.TestoPannello(1), "");
}

TEST_F(Eliminazioni, RefusedDeletesChangeNothing)
{
    const auto prima = std::make_unique<Progetto>(ProgettoAperto());
    EXPECT_FALSE(EliminaZonaTermica(1));                 // not the last thermal zone
    EXPECT_FALSE(EliminaZonaTermica(4));                 // free
    EXPECT_FALSE(EliminaZonaTermica(0));
    EXPECT_FALSE(EliminaZonaTemperaturaCostante(5));
    EXPECT_FALSE(EliminaZonaNonRiscaldata(101));
    EXPECT_TRUE(ProgettoAperto() == *prima);
}

TEST_F(Eliminazioni, ZoneWithoutStructuresLeavesThePlacedTablesAsTheyAre)
{
    const auto strutture = std::make_unique<TabellaStruttureEdilizie>(StruttureEdilizie);
    const auto ponti = std::make_unique<TabellaPontiTermici>(PontiTermici);
    EliminaStruttureZonaTermica(50);
    EliminaStruttureZonaTemperaturaCostante(50);
    EliminaStruttureZonaNonRiscaldata(50);
    EXPECT_TRUE(StruttureEdilizie == *strutture);
    EXPECT_TRUE(PontiTermici == *ponti);
}

TEST_F(Eliminazioni, CascadeAloneLeavesHolesThatTheCompactionCloses)
{
    EliminaStruttureZonaTermica(3);
    // The bordering zones A (slot 1) and C (slot 3) are blanked in the middle of their table.
    EXPECT_FALSE(SlotUsato(ZoneATemperaturaCostante[1].usato));
    EXPECT_TRUE(SlotUsato(ZoneATemperaturaCostante[2].usato));
    EXPECT_NE(UltimoUsato(StruttureEdilizie), Usati(StruttureEdilizie));

    ZoneTermiche[3] = ZonaTermicaVuota;
    CompattaZoneConfinanti();
    CompattaStruttureDisperdenti();
    CompattaPontiDisperdenti();
    VerificaCoerenza({"s1", "s2", "s5", "s7", "s8", "s10", "s12", "s13"});
}

TEST(CompattaStrutture, BridgesFollowTheirStructureAndOrphansNameNone)
{
    NuovoProgetto();
    for (int i : {2, 5, 9}) {
        StruttureEdilizie[i].usato = "S";
        StruttureEdilizie[i].Note = QString::number(i);
    }
    PontiTermici[4] = {"S", 1, 0.1f, 9, 1, 0, "su 9", 0, 0};
    PontiTermici[7] = {"S", 1, 0.1f, 3, 1, 0, "su 3, libera", 0, 0};
    PontiTermici[8] = {"S", 1, 0.1f, 2, 1, 0, "su 2", 0, 0};

    CompattaStruttureDisperdenti();
    CompattaPontiDisperdenti();

    EXPECT_EQ(Note(StruttureEdilizie), QStringList({"2", "5", "9"}));
    EXPECT_EQ(StruttureEdilizie[4], StrutturaDisperdenteVuota);   // the blank record
    EXPECT_EQ(Note(PontiTermici), QStringList({"su 9", "su 3, libera", "su 2"}));
    EXPECT_EQ(PontiTermici[1].struttura_edilizia, 3);
    EXPECT_EQ(PontiTermici[2].struttura_edilizia, 0);
    EXPECT_EQ(PontiTermici[3].struttura_edilizia, 1);
    EXPECT_EQ(PontiTermici[4], PonteDisperdenteVuoto);
    SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
}
