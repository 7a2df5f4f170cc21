// A climate record taken into the project.
#include "model/applica_clima.h"

#include "model/clima.h"
#include "model/dati_climatici.h"
#include "model/finestra_progetto.h"
#include "model/progetto.h"

#include "common/stampa_qstring.h"

#include <gtest/gtest.h>

namespace {

// Fills a climate record, passes it to ApplicaDatiClimatici and reads the global DatiProgetto back
// to see which fields arrive, which end up empty and where the pictures come from. Two helper
// objects install themselves on construction and uninstall on destruction: one answers picture
// lookups for a single region and a single province, the other counts the redraws of the project
// window. Both are created before the first call and outlive the last.
class ArchivioImmagini final : public ArchivioDatiClimatici {
public:
    ArchivioImmagini() { InstallaArchivioDatiClimatici(this); }
    // Installing null again keeps the global hook from pointing at a destroyed object once the
    // test body ends.
    ~ArchivioImmagini() override { InstallaArchivioDatiClimatici(nullptr); }
    std::optional<std::vector<RigaArchivio>> RigheComune(const QString &) override { return std::nullopt; }
    std::optional<std::vector<RigaArchivio>> RigheIstat(const QString &) override { return std::nullopt; }
    QVariant ImmagineRegione(const QString &regione) override
    {
        return regione == QStringLiteral("Valle d'Aosta") ? QVariant(QByteArray("regione")) : QVariant();
    }
    QVariant ImmagineProvincia(const QString &sigla) override
    {
        return sigla == QStringLiteral("AO") ? QVariant(QByteArray("provincia")) : QVariant();
    }
};

class FinestraContata final : public FinestraProgetto {
public:
    FinestraContata() { InstallaFinestraProgetto(this); }
    ~FinestraContata() override { InstallaFinestraProgetto(nullptr); }
    void VisualizzaProgetto() override { ++visualizzazioni; }
    int visualizzazioni = 0;
};

} // namespace

TEST(ApplicaDatiClimatici, TakesTheRecordWithRowsByMeaningAndLeavesTheRestEmpty)
{
    ArchivioImmagini archivio;
    FinestraContata finestra;
    TipoDatiClimatici s;
    // Non-zero although it must not arrive: with 0 here, the check for 0 below would pass even if
    // the field were copied.
    s.ID = 417;
    s.comune = QStringLiteral("AOSTA");
    s.provincia = QStringLiteral("AO");
    s.regione = QStringLiteral("Valle d'Aosta");
    s.Istat = QStringLiteral("007003");
    s.CodiceCatasto = QStringLiteral("A326");
    s.CAP = QStringLiteral("11100");
    s.altezza_slm = 583;
    s.gradi_giorno = 2850;
    s.periodo_riscaldamento = 183;
    s.latitudine = 45.44f;
    s.longitudine = 7.19f;
    s.lat = 45.737f;
    s.lng = 7.32f;
    s.zona_climatica = QStringLiteral("E");
    s.velocita_del_vento = 1.5f;
    s.direzione_del_vento = QStringLiteral("NO");
    s.zona_ventosa = QStringLiteral("1");
    s.temprif = -10;
    s.temperatura_max_estiva = 30.5f;
    s.ampiezza_max_estiva = 12;
    s.UmRelEst = 65;
    s.Capoluogo = -1;
    s.mappa = QByteArray("mappa");
    s.immagine = QByteArray("stemma");
    s.irradianza_estiva[3][4] = 500;
    // Values each of its own, inside the ranges the project's climate card takes.
    for (std::size_t m = 0; m <= 12; ++m) {
        s.temperature_esterne[m] = 20.0f + m;
        s.pressioni[m] = 200.0f + m;
        s.escursioni[m] = 300.0f + m;
        for (std::size_t r = 0; r <= 7; ++r)
            s.irraggiamenti[m][r] = 5.0f * r + m / 100.0f;
    }
    s.irraggiamenti[1][1] = 3.1f;   // January: direct 3.1, diffuse 2.0
    s.irraggiamenti[1][2] = 2.0f;
    // Left over from an earlier site. The humidity must end at 0, neither this 80 nor the record's
    // 65, and the reference province must become empty, so the old project values have to be
    // cleared and not just overwritten where the record has something.
    DatiProgetto.DatiClimatici.UmRelEst = 80;
    DatiProgetto.DatiClimatici.ProvinciaRiferimento1 = QStringLiteral("TO");

    ApplicaDatiClimatici(s);

    const TipoDatiClimatici &d = DatiProgetto.DatiClimatici;
    // One call redraws the window exactly once; the count is read before the second call further
    // down.
    EXPECT_EQ(finestra.visualizzazioni, 1);
    EXPECT_EQ(d.comune, QStringLiteral("AOSTA"));
    EXPECT_EQ(d.provincia, QStringLiteral("AO"));
    EXPECT_EQ(d.Istat, QStringLiteral("007003"));
    EXPECT_EQ(d.CodiceCatasto, QStringLiteral("A326"));
    EXPECT_EQ(d.CAP, QStringLiteral("11100"));
    EXPECT_FLOAT_EQ(d.gradi_giorno, 2850);
    EXPECT_FLOAT_EQ(d.lat, 45.737f);
    EXPECT_EQ(d.direzione_del_vento, QStringLiteral("NO"));
    EXPECT_FLOAT_EQ(d.temprif, -10);
    EXPECT_FLOAT_EQ(d.irraggiamenti[1][1], 3.1f);
    EXPECT_FLOAT_EQ(d.irraggiamenti[1][2], 2.0f);
    EXPECT_FLOAT_EQ(d.irraggiamenti[12][7], 35.12f);
    EXPECT_FLOAT_EQ(d.temperature_esterne[12], 32);
    EXPECT_FLOAT_EQ(d.escursioni[6], 306);
    // Nothing but the listed fields comes across.
    EXPECT_EQ(d.ID, 0);
    EXPECT_FLOAT_EQ(d.UmRelEst, 0);
    EXPECT_EQ(d.Capoluogo, 0);
    EXPECT_TRUE(d.mappa.isEmpty());
    EXPECT_TRUE(d.ProvinciaRiferimento1.isEmpty());
    // The record holds 20 here and 0.05 in the irradiation cell checked next, so these zeros mean
    // that month 0 and column 0 were skipped.
    EXPECT_FLOAT_EQ(d.temperature_esterne[0], 0);
    EXPECT_FLOAT_EQ(d.irraggiamenti[5][0], 0);
    EXPECT_FLOAT_EQ(d.irradianza_estiva[3][4], 0);
    // The pictures: the municipality's own, the region's (an apostrophe in its name) and the province's.
    EXPECT_EQ(d.immagine, QByteArray("stemma"));
    EXPECT_EQ(d.immagineRegione, QByteArray("regione"));
    EXPECT_EQ(d.immagineProvincia, QByteArray("provincia"));

    // A region and province the archive does not know leave those pictures empty.
    s.regione = QStringLiteral("Lombardia");
    s.provincia = QStringLiteral("MI");
    ApplicaDatiClimatici(s);
    // The archive answers with an invalid QVariant for both names, and the pictures set by the
    // first call must not survive it.
    EXPECT_TRUE(DatiProgetto.DatiClimatici.immagineRegione.isEmpty());
    EXPECT_TRUE(DatiProgetto.DatiClimatici.immagineProvincia.isEmpty());
}
