#include "model/progetto.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The open project as the program's start leaves it, taken before main() and before any test changes
// it: its storage is made apart from other instances', yet every member must start as a fresh one's.
const bool ApertoComeNuovoAllAvvio = ProgettoAperto() == *NuovaIstanzaProgetto();

// Puts an empty project back as the open one (built on the heap: a Progetto is large).
void SvuotaProgettoAperto() { SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto())); }

} // namespace

TEST(Progetto, GlobalNamesReferToTheOpenProject)
{
    EXPECT_EQ(&ZoneTermiche, &ProgettoAperto().ZoneTermiche);
    EXPECT_EQ(&StruttureEdilizie, &ProgettoAperto().StruttureEdilizie);
    EXPECT_EQ(&PontiTermici, &ProgettoAperto().PontiTermici);
    EXPECT_EQ(&elementi_reteACS, &ProgettoAperto().elementi_reteACS);
    EXPECT_EQ(&ImmaginiPontiTipo, &ProgettoAperto().ImmaginiPontiTipo);
    EXPECT_EQ(&TempoImpiegato, &ProgettoAperto().TempoImpiegato);

    auto fresco = NuovaIstanzaProgetto();
    fresco->ZoneTermiche[3].usato = "S";
    fresco->ZoneTermiche[3].volume = 123.5f;
    fresco->StruttureEdilizie[2000].Note = "ultima";
    fresco->Programma = "altro programma";
    SostituisciProgettoAperto(std::move(*fresco));

    // The references follow the replacement: they name the open project's members, not a copy.
    EXPECT_EQ(ZoneTermiche[3].volume, 123.5f);
    EXPECT_EQ(StruttureEdilizie[2000].Note, "ultima");
    EXPECT_EQ(Programma, "altro programma");
    SvuotaProgettoAperto();
}

TEST(Progetto, OpenProjectStartsAsAFreshOne) { EXPECT_TRUE(ApertoComeNuovoAllAvvio); }

TEST(Progetto, SnapshotRestoresOnEveryExitPath)
{
    ZoneTermiche[1].usato = "S";
    ZoneTermiche[1].temperatura_interna = 20;
    ZoneTermiche[1].spazi[200].descrizione = "soggiorno";
    const auto originale = std::make_unique<Progetto>(ProgettoAperto());
    try {
        CopiaProgetto copia;
        ZoneTermiche[1].temperatura_interna = 18;
        ZoneTermiche[1].spazi[200].descrizione.clear();
        ZoneTermiche[2].usato = "S";
        throw std::runtime_error("calcolo interrotto");
    } catch (const std::runtime_error &) {
    }
    EXPECT_TRUE(ProgettoAperto() == *originale);
    SvuotaProgettoAperto();
}

// A full project: 100 zones with spaces, 100 bordering zones of each kind, 2000 structures and
// bridges, 200 types of each kind with layers and pictures, full networks.
TEST(Progetto, SnapshotOfAFullProjectRestoresItExactly)
{
    Progetto &p = ProgettoAperto();
    for (int n = 1; n <= MaxZoneTermiche; ++n) {
        ZonaTermica &z = p.ZoneTermiche[n];
        z.usato = "S";
        z.temperatura_interna = 18 + n * 0.01f;
        z.Note = QString("zona %1").arg(n);
        z.raffrescamento.EER2 = 2 + n * 0.001f;
        z.ventilazione.ventilazione_meccanica_ns = n * 0.5f;
        for (int j = 1; j <= MaxSpaziZona; j += 7) {
            z.spazi[j].usato = "S";
            z.spazi[j].superficie = n * 1000 + j;
        }
        p.SelezioniZoneTermiche[n].Emissione = n % 5;
        p.ZoneATemperaturaCostante[n] = {"S", 15, float(n), 0.5f, 0.2f, n, n * 3, "ZTC"};
        p.ZoneNonRiscaldate[n] = {"S", float(n), 0.5f, 0.1f, n, n * 7, "ZNR", 1, 0.8f};
        p.elementi_rete[n].usato = "S";
        p.elementi_rete[n].lunghezza = n;
        p.elementi_reteACS[n].usato = "S";
        p.elementi_condotte[n].zone_servite = "001002";
        p.ZoneIlluminazione[n].zona_termica = n - 1;
    }
    for (int i = 1; i <= MaxStruttureEdilizie; ++i) {
        StrutturaEdilizia &s = p.StruttureEdilizie[i];
        s.usato = "S";
        s.zona_termica = 1 + i % 100;
        s.adiacenza = i % 3 ? AdiacenzaEsterno : CodiceZonaNonRiscaldata(1 + i % 100);
        s.superficie = i * 0.25f;
        s.aree_equivalenti_Mese[12] = i;
        s.Note = QString::number(i);
        p.PontiTermici[i] = {"S", 2.5f, 0.1f, i, 1 + i % 200, 0, "ponte", i, i};
    }
    for (int t = 1; t <= MaxStruttureEdilizieTipo; ++t) {
        p.StruttureEdilizieTipo[t].usato = "S";
        p.StruttureEdilizieTipo[t].Strati[12].materiale.descrizione = QString(100, 'x');
        p.StruttureEdilizieTipo[t].Serramenti[2].tipo_gas = t;
        p.PontiTermiciTipo[t].trasm_lin = t * 0.01f;
        p.ImmaginiStruttureTipo[t] = QByteArray(64, char(t));
        p.ImmaginiPontiTipo[t] = QByteArray("BM");
    }
    p.immagineGeneratore = QByteArray(1000, 'g');
    p.DataCreazioneProgetto = QDateTime(QDate(2024, 3, 1), QTime(9, 30));
    p.TempoImpiegato = 3600;

    const auto originale = std::make_unique<Progetto>(p);
    {
        CopiaProgetto copia;
        ZoneTermiche[100].spazi[200].usato = "S";
        StruttureEdilizie[1999].superficie = -1;
        PontiTermici[1].struttura_edilizia = 0;
        StruttureEdilizieTipo[7].Strati[3].spessore = 0.3f;
        ImmaginiStruttureTipo[200].clear();
        elementi_rete[50].usato = "N";
        TempoImpiegato = 0;
        EXPECT_FALSE(ProgettoAperto() == *originale);
    }
    EXPECT_TRUE(ProgettoAperto() == *originale);
    SvuotaProgettoAperto();
}

TEST(Progetto, OnlyCapitalSMarksASlotInUse)
{
    auto p = NuovaIstanzaProgetto();
    EXPECT_EQ(ContaZoneTermiche(*p), 0);
    for (const char *flag : {"N", "s", "", " ", "SS"}) {
        p->ZoneTermiche[1].usato = flag;
        EXPECT_EQ(ContaZoneTermiche(*p), 0) << flag;
    }
    for (int n = 1; n <= MaxZoneTermiche; ++n)
        p->ZoneTermiche[n].usato = "S";
    p->ZoneTermiche[0].usato = "S";   // slot 0 is never counted
    EXPECT_EQ(ContaZoneTermiche(*p), 100);
}
