#include "model/progetto.h"

#include <gtest/gtest.h>

namespace {

// Every field of the table holds its blank value, except those the blank routine leaves as they are.
void VerificaVuoto(const TabellaCampi &t, const void *record)
{
    PercorriCampi(t, const_cast<void *>(record), [&](const Campo &c, const QString &nome, void *r, int i) {
        if (c.vuoto.tipo == Vuoto::Tipo::Invariato)
            return;
        SCOPED_TRACE(nome.toStdString());
        switch (c.forma) {
        case Forma::Single: EXPECT_FLOAT_EQ(c.rif<float>(r, i), static_cast<float>(c.vuoto.numero)); break;
        case Forma::Double: EXPECT_DOUBLE_EQ(c.rif<double>(r, i), c.vuoto.numero); break;
        case Forma::Integer: case Forma::Long: case Forma::Booleano:
            EXPECT_EQ(c.rif<int>(r, i), static_cast<int>(c.vuoto.numero));
            break;
        case Forma::Testo: case Forma::TestoFisso:
            EXPECT_EQ(c.rif<QString>(r, i), QString::fromUtf8(c.vuoto.testo ? c.vuoto.testo : ""));
            break;
        default: break;
        }
    });
}

} // namespace

TEST(Progetto, GlobalNamesReferToTheOpenProject)
{
    EXPECT_EQ(&ZoneTermiche, &ProgettoAperto().ZoneTermiche);

    auto fresco = NuovaIstanzaProgetto();
    fresco->ZoneTermiche[3].usato = "S";
    fresco->ZoneTermiche[3].volume = 123.5f;
    SostituisciProgettoAperto(std::move(*fresco));

    // The references follow the replacement: they name the open project's members, not a copy.
    EXPECT_EQ(ZoneTermiche[3].volume, 123.5f);
    EXPECT_EQ(&ZoneTermiche, &ProgettoAperto().ZoneTermiche);
    SostituisciProgettoAperto(Progetto{});
}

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
    SostituisciProgettoAperto(Progetto{});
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

TEST(CampiZonaTermica, BlankFollowsTheTable)
{
    ZonaTermica z;
    z.numeroEnt = 77;                 // not set by the blank routine
    z.tipo_rendimento_emissione = 3;  // not set either
    z.Note = "vecchia nota";
    ApplicaVuoto(CampiZonaTermica, &z);
    VerificaVuoto(CampiZonaTermica, &z);
    EXPECT_EQ(z.usato, "N");
    EXPECT_EQ(z.tipof, "C");
    EXPECT_FLOAT_EQ(z.raffrescamento.EER3, 2.94f);
    EXPECT_FLOAT_EQ(z.ventilazione.ventilazione_meccanica_ns, 0.06f);
    EXPECT_EQ(z.numeroEnt, 77);
    EXPECT_EQ(z.tipo_rendimento_emissione, 3);
    EXPECT_TRUE(z.Note.isEmpty());
}

TEST(CampiZonaTermica, NamesFollowTheFile)
{
    ZonaTermica z;
    QStringList nomi;
    PercorriCampi(CampiZonaTermica, &z, [&](const Campo &, const QString &nome, void *, int) { nomi << nome; });
    EXPECT_EQ(nomi.first(), "usato");
    EXPECT_TRUE(nomi.contains(QString::fromUtf8("capacità_termica")));
    EXPECT_TRUE(nomi.contains("raffrescamento_EER4"));
    EXPECT_TRUE(nomi.contains("ventilazione_meccanica_free_cooling"));
    EXPECT_EQ(nomi.last(), "ventilazione_meccanica_free_cooling");
    EXPECT_EQ(nomi.removeDuplicates(), 0);
}
