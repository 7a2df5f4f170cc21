// The model's climate record read from the open archive, in each mode.
#include "archivio_prova.h"

#include "archive_db/base_dati.h"
#include "common/registro_messaggi.h"
#include "model/clima.h"
#include "model/dati_climatici.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class ArchivioClima : public ::testing::TestWithParam<Modo> {};

TEST_P(ArchivioClima, IlComuneSiTrovaSenzaBadareAMaiuscoleEAccenti)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    RegistroMessaggi registro;
    ASSERT_TRUE(a.Apri());
    ASSERT_EQ(archivioDatiClimatici() != nullptr, true);
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");

    ConnessioneSQL &c = ConnessioneArchivio();
    const QStringList colonne = {QStringLiteral("Comune"), QStringLiteral("Provincia"), QStringLiteral("regione"),
                                 QStringLiteral("Istat"), QStringLiteral("Te_gen"), QStringLiteral("nascondi")};
    ASSERT_TRUE(c.Inserisci(QStringLiteral("DatiClimatici"), colonne,
                            {QStringLiteral("FORLI'"), QStringLiteral("FC"), QStringLiteral("Emilia Romagna"),
                             QStringLiteral("040012"), RealePerArchivio(3.1f), 0},
                            QStringLiteral("ID")));
    ASSERT_TRUE(c.Inserisci(QStringLiteral("DatiClimatici"), colonne,
                            {QStringLiteral("NASCOSTO"), QStringLiteral("FC"), QStringLiteral("Emilia Romagna"),
                             QStringLiteral("040099"), RealePerArchivio(1), 1},
                            QStringLiteral("ID")));
    ASSERT_TRUE(c.Esegui(QStringLiteral("UPDATE \"TabellaProvince\" SET \"immagine\" = ? WHERE \"Sigla\" = 'FC'"), {png}));

    TipoDatiClimatici record;
    ASSERT_TRUE(LeggiDatiClimaticiComune(record, QString::fromUtf8("Forlì")));
    EXPECT_EQ(record.comune.trimmed(), QStringLiteral("FORLI'"));
    EXPECT_EQ(record.Istat, QStringLiteral("040012"));
    EXPECT_EQ(archivioDatiClimatici()->ImmagineProvincia(QStringLiteral("FC")).toByteArray(), png);
    EXPECT_TRUE(archivioDatiClimatici()->ImmagineRegione(QStringLiteral("Emilia Romagna")).isNull());

    const auto perIstat = archivioDatiClimatici()->RigheIstat(QStringLiteral("040012"));
    ASSERT_TRUE(perIstat);
    ASSERT_EQ(perIstat->size(), 1u);
    EXPECT_FLOAT_EQ(float(perIstat->front().value(QStringLiteral("Te_gen")).toDouble()), 3.1f);

    TipoDatiClimatici nascosto;
    EXPECT_FALSE(LeggiDatiClimaticiComune(nascosto, QStringLiteral("nascosto")));

    ChiudiBaseDati();
    EXPECT_EQ(archivioDatiClimatici(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modi, ArchivioClima, ::testing::Values(Modo::File, Modo::ODBC, Modo::Server),
                         [](const auto &info) { return NomeModo(info.param); });

} // namespace
