// The finds and filters of an archive window on each engine the archive runs on (an SQLite file, an
// ODBC data source, the PostgreSQL test server): the program compares the list rows itself, so typed
// "%", "_" and "'" are plain characters and "forli" finds "Forlì" everywhere.
#include "archive_db/archivio_prova.h"

#include "archive_db/base_dati.h"
#include "archives/archivio_materiali.h"
#include "archives/controllore_archivio.h"
#include "common/registro_messaggi.h"
#include "dialogs/fornitore_dialoghi.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

class Risposte final : public FornitoreDialoghi {
public:
    Risposte() { InstallaFornitoreDialoghi(this); }
    ~Risposte() override { InstallaFornitoreDialoghi(nullptr); }
    RispostaDialogo Mostra(const QString &, const QVariantMap &) override
    {
        RispostaDialogo r = coda.front();
        coda.pop_front();
        return r;
    }
    std::deque<RispostaDialogo> coda;
};

class PredicatiMotori : public ::testing::TestWithParam<Modo> {};

TEST_P(PredicatiMotori, FindsAndFiltersMeanTheSameOnEveryEngine)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    RegistroMessaggi registro;
    ASSERT_TRUE(a.Apri());
    ConnessioneSQL &c = ConnessioneArchivio();
    ASSERT_TRUE(c.Esegui(QStringLiteral("DELETE FROM \"Materiali\"")));
    for (const char *d : {"Polistirene Forlì", "Lana di roccia 100%", "Lana di roccia 1000", "Mattone Sant'Angelo",
                          "Pannello 100_A", "Pannello 100xA"})
        ASSERT_TRUE(c.Inserisci(QStringLiteral("Materiali"), {QStringLiteral("tipologia"), QStringLiteral("Descrizione"),
                                                             QStringLiteral("nascondi")},
                                {QStringLiteral("Isolanti"), QString::fromUtf8(d), 0}, QStringLiteral("ID_materiale")));
    Risposte risposte;
    ControlloreArchivio k(ArchivioMateriali());
    ASSERT_TRUE(k.Apri(c));
    struct Caso {
        const char *testo;
        bool esatta;
        QStringList attese;
    };
    const Caso casi[] = {
        {"forli", false, {"Polistirene Forlì"}},
        {"FORLI'", false, {"Polistirene Forlì"}},
        {"100%", false, {"Lana di roccia 100%"}},
        {"100_", false, {"Pannello 100_A"}},
        {"Sant'Angelo", false, {"Mattone Sant'Angelo"}},
        {"lana di roccia 1000", true, {"Lana di roccia 1000"}},
        {"lana di roccia", true, {}},
    };
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.testo);
        // The filter keeps the matching rows; the message and the whole list when none matches.
        risposte.coda.push_back({true, ValoriDaPredicato({QStringLiteral("Descrizione"),
                                                          caso.esatta ? Confronto::Uguale : Confronto::Contiene,
                                                          QString::fromUtf8(caso.testo)})});
        k.Funzioni(QStringLiteral("filter"));
        QStringList trovate;
        if (k.FiltroAttivo())
            for (int i = 1; i <= k.NumeroRecord(); ++i)
                trovate << k.ValoreElenco(i, QStringLiteral("Descrizione")).toString();
        EXPECT_EQ(trovate, caso.attese);
        if (k.FiltroAttivo())
            k.Funzioni(QStringLiteral("filter"));
        EXPECT_EQ(k.NumeroRecord(), 6);
    }
    k.Chiudi();
    ChiudiBaseDati();
}

INSTANTIATE_TEST_SUITE_P(Modi, PredicatiMotori, ::testing::Values(Modo::File, Modo::ODBC, Modo::Server),
                         [](const auto &info) { return NomeModo(info.param); });

} // namespace
