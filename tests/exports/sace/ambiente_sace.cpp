#include "exports/sace/ambiente_sace.h"

#include "platform/percorsi.h"

#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

AmbienteSACE::AmbienteSACE(bool conTabella) : prima_(Impostazioni)
{
    const char *tz = std::getenv("TZ");
    tzPrima_ = tz ? QByteArray(tz) : QByteArray();
    aveTz_ = tz != nullptr;
    qputenv("TZ", "UTC");
    tzset();
    Impostazioni.NamespaceSACE = QStringLiteral("urn:prova:sace");
    Impostazioni.IDSoftwareSACE = QStringLiteral("77");
    Impostazioni.DataValidazioneSoftwareSACE = QStringLiteral("2016-05-10T00:00:00+02:00");
    Impostazioni.ValidazioneSoftwareSACE = QStringLiteral("Protocollo n. 1234");
    ImpostaCartellaAccantoProgramma(cartella_.path());
    ImpostaCartellaDatiUtente(cartella_.path());
    if (conTabella)
        CreaTabella({{4711, "L219"}, {12, "A944"}, {QVariant(QString()), "X000"}});
}

AmbienteSACE::~AmbienteSACE()
{
    ImpostaCartellaAccantoProgramma(QString());
    ImpostaCartellaDatiUtente(QString());
    Impostazioni = prima_;
    if (aveTz_)
        qputenv("TZ", tzPrima_);
    else
        qunsetenv("TZ");
    tzset();
}

void AmbienteSACE::CreaTabella(const std::vector<std::pair<QVariant, const char *>> &righe)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("codici_prova"));
        db.setDatabaseName(cartella_.filePath(QStringLiteral("CodiciEmiliaRomagna.db")));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE CodiciCatastali (ID, Descrizione TEXT)")));
        for (const auto &[id, descrizione] : righe) {
            q.prepare(QStringLiteral("INSERT INTO CodiciCatastali VALUES (?, ?)"));
            q.addBindValue(id);
            q.addBindValue(QString::fromLatin1(descrizione));
            ASSERT_TRUE(q.exec());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("codici_prova"));
}
