// A new archive in each mode: its tables and columns, the seed rows, the record of versions, and a
// second opening that finds nothing left to do.
#include "archivio_prova.h"

#include "archive_db/aggiornamento_archivio.h"
#include "archive_db/archivio_clima.h"
#include "archive_db/base_dati.h"
#include "archive_db/schema_archivio.h"
#include "platform/recordset.h"
#include "common/registro_messaggi.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

class ArchivioNuovo : public ::testing::TestWithParam<Modo> {};

int Conta(const QString &sql, const QVariantList &p = {})
{
    bool ok = false;
    const int n = ConnessioneArchivio().Valore(sql, p, &ok).toInt();
    EXPECT_TRUE(ok) << sql.toStdString() << ": " << ConnessioneArchivio().UltimoErrore().toStdString();
    return n;
}

TEST_P(ArchivioNuovo, SiCreaConTabelleRegioniProvinceEIntercapedini)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    RegistroMessaggi registro;
    ASSERT_TRUE(a.Apri());
    EXPECT_TRUE(registro.box.empty()) << registro.testiBox().join(QLatin1Char('\n')).toStdString();

    ConnessioneSQL &c = ConnessioneArchivio();
    for (const TabellaArchivio &t : TabelleArchivio()) {
        QStringList colonne = c.ColonneTabella(t.nome);
        for (const ColonnaRicerca &r : ColonneRicerca())
            if (r.tabella == t.nome)
                colonne.removeAll(r.colonna);
        EXPECT_EQ(colonne, t.nomiColonne()) << t.nome.toStdString();
    }
    EXPECT_EQ(c.ColonneTabella(QStringLiteral("DatiClimatici")).size(), 177 + 1);
    EXPECT_EQ(c.ColonneTabella(QStringLiteral("StruttureEdilizie")).size(), 60);
    // With the heat pump's kind, "TipologiaSistema".
    EXPECT_EQ(c.ColonneTabella(QStringLiteral("Generatori")).size(), 22);

    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"TabellaRegioni\"")), 20);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"TabellaProvince\"")), 110);
    EXPECT_EQ(c.Valore(QStringLiteral("SELECT \"Regione\" FROM \"TabellaRegioni\" WHERE \"ID_regione\" = 1")).toString(),
              QStringLiteral("Abruzzo"));
    EXPECT_EQ(c.Valore(QStringLiteral("SELECT \"Regione\" FROM \"TabellaRegioni\" WHERE \"ID_regione\" = 20")).toString(),
              QStringLiteral("Veneto"));
    EXPECT_EQ(c.Valore(QStringLiteral("SELECT \"Sigla\" FROM \"TabellaProvince\" WHERE \"ID_provincia\" = 1")).toString(),
              QStringLiteral("AG"));
    EXPECT_EQ(c.Valore(QStringLiteral("SELECT \"Sigla\" FROM \"TabellaProvince\" WHERE \"ID_provincia\" = 110")).toString(),
              QStringLiteral("VT"));
    EXPECT_EQ(c.Valore(QStringLiteral("SELECT \"Provincia\" FROM \"TabellaProvince\" WHERE \"Sigla\" = 'AQ'")).toString(),
              QStringLiteral("L'AQUILA"));
    EXPECT_EQ(c.Valore(QStringLiteral("SELECT \"Provincia\" FROM \"TabellaProvince\" WHERE \"Sigla\" = 'FC'")).toString(),
              QString::fromUtf8("FORLÌ-CESENA"));
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"TabellaProvince\" WHERE \"immagine\" IS NOT NULL")), 0);
    for (const char *s : {"BT", "CI", "FM", "MB", "OG", "OT", "VS"})
        EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"TabellaProvince\" WHERE \"Sigla\" = ?"), {QString::fromLatin1(s)}), 1) << s;

    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\"")), 42);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\" WHERE \"tipologia\" = 'Intercapedini non ventillate'")), 21);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\" WHERE \"tipologia\" = 'Intercapedini debolmente ventillate'")), 21);
    // Given by conductance: no conductivity, the air-gap hatch, still air.
    EXPECT_EQ(Conta(QString::fromUtf8("SELECT COUNT(*) FROM \"Materiali\" WHERE \"conducibilità\" IS NULL AND \"pattern\" = 9 "
                                      "AND \"nascondi\" = 0 AND \"permeabilità1\" = 193")), 42);
    const RisultatoSQL primo = c.Interroga(QStringLiteral(
        "SELECT \"Descrizione\", \"conduttanza\" FROM \"Materiali\" ORDER BY \"ID_materiale\""));
    ASSERT_EQ(primo.righe.size(), 42u);
    EXPECT_EQ(primo.righe[0][0].toString(),
              QStringLiteral("intercapedine (flusso termico orizzontale)  di 50 mm. UNI EN ISO 6946"));
    EXPECT_FLOAT_EQ(float(primo.righe[41][1].toDouble()), 8.70f);

    for (const char *t : {"DatiClimatici", "StruttureEdilizie", "Strati", "PontiTermici", "Generatori"})
        EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(IdentificatoreSQL(QString::fromLatin1(t)))), 0) << t;

    QList<int> tutte;
    for (int v = 1; v <= UltimaVersioneArchivio(); ++v)
        tutte << v;
    EXPECT_EQ(VersioniApplicate(c), tutte);
}

TEST_P(ArchivioNuovo, LaSecondaAperturaNonHaNullaDaFare)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    RegistroMessaggi registro;
    ASSERT_TRUE(a.Apri());
    ChiudiBaseDati();
    ASSERT_TRUE(a.Apri());
    const EsitoAggiornamento esito = AggiornaArchivio(ConnessioneArchivio());
    EXPECT_TRUE(esito.riuscito()) << esito.fallite.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(esito.applicate.isEmpty()) << esito.applicate.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(esito.archivioNuovo);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\"")), 42);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"TabellaProvince\"")), 110);
    EXPECT_TRUE(registro.box.empty());
}

// What shows that a row was written: on PostgreSQL every row version carries the transaction that
// wrote it (xmin), even when the values written were the same; SQLite counts the rows changed on the
// connection.
QStringList VersioniRighe(ConnessioneSQL &c)
{
    QStringList versioni;
    for (const TabellaArchivio &t : TabelleArchivio()) {
        const RisultatoSQL r = c.Interroga(
            QStringLiteral("SELECT %1, xmin::text FROM %2 ORDER BY 1").arg(IdentificatoreSQL(t.chiave), IdentificatoreSQL(t.nome)));
        EXPECT_TRUE(r.riuscito) << r.errore.toStdString();
        for (const QVariantList &riga : r.righe)
            versioni << t.nome + QLatin1Char(' ') + riga[0].toString() + QLatin1Char(' ') + riga[1].toString();
    }
    return versioni;
}

TEST_P(ArchivioNuovo, LAperturaDiUnArchivioInOrdineNonScriveNulla)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    RegistroMessaggi registro;
    ASSERT_TRUE(a.Apri());
    ConnessioneSQL &c = ConnessioneArchivio();
    const auto s = c.Inserisci(QStringLiteral("StruttureEdilizie"),
                               {QStringLiteral("Descrizione"), QStringLiteral("adduttanza_esterna"), QStringLiteral("adduttanza_interna"),
                                QStringLiteral("resistenza_termica_sup_interna")},
                               {QStringLiteral("muro"), RealePerArchivio(25), RealePerArchivio(7.7f), RealePerArchivio(0.1304f)},
                               QStringLiteral("ID_struttura_edilizia"));
    ASSERT_TRUE(s) << c.UltimoErrore().toStdString();
    for (const auto &[spessore, conducibilita, conduttanza] :
         {std::tuple{0.3f, 0.9f, 0.0f}, std::tuple{0.07f, 0.0f, 2.5f}, std::tuple{0.123f, 0.037f, 0.0f}})
        ASSERT_TRUE(c.Inserisci(QStringLiteral("Strati"),
                                {QStringLiteral("ID_struttura_edilizia"), QStringLiteral("Spessore"), QString::fromUtf8("conducibilità"),
                                 QStringLiteral("conduttanza")},
                                {*s, RealePerArchivio(spessore), RealePerArchivio(conducibilita), RealePerArchivio(conduttanza)},
                                QStringLiteral("ID_strato")));
    ASSERT_TRUE(c.Inserisci(QStringLiteral("DatiClimatici"), {QStringLiteral("Comune"), QStringLiteral("GradiGiorno")},
                            {QString::fromUtf8("VÖLS AM SCHLERN"), RealePerArchivio(2712.5f)}, QStringLiteral("ID")));
    ChiudiBaseDati();
    ASSERT_TRUE(a.Apri());   // puts the new rows in order
    EXPECT_FLOAT_EQ(float(c.Valore(QStringLiteral("SELECT \"resistenza_termica\" FROM \"Strati\" ORDER BY \"ID_strato\"")).toDouble()),
                    0.333f);
    const QStringList prima = a.modo == Modo::Server ? VersioniRighe(c) : QStringList();
    ChiudiBaseDati();

    ASSERT_TRUE(a.Apri());
    if (a.modo == Modo::Server)
        EXPECT_EQ(VersioniRighe(c), prima);
    else
        EXPECT_EQ(c.Valore(QStringLiteral("SELECT total_changes()")).toInt(), 0);
    EXPECT_TRUE(registro.box.empty()) << registro.testiBox().join(QLatin1Char('\n')).toStdString();
}

TEST_P(ArchivioNuovo, EliminareUnaStrutturaEliminaISuoiStrati)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    RegistroMessaggi registro;
    ASSERT_TRUE(a.Apri());
    ConnessioneSQL &c = ConnessioneArchivio();
    const auto s1 = c.Inserisci(QStringLiteral("StruttureEdilizie"), {QStringLiteral("Descrizione")}, {QStringLiteral("muro")},
                                QStringLiteral("ID_struttura_edilizia"));
    const auto s2 = c.Inserisci(QStringLiteral("StruttureEdilizie"), {QStringLiteral("Descrizione")}, {QStringLiteral("tetto")},
                                QStringLiteral("ID_struttura_edilizia"));
    ASSERT_TRUE(s1 && s2) << c.UltimoErrore().toStdString();
    for (qint64 s : {*s1, *s1, *s2})
        ASSERT_TRUE(c.Inserisci(QStringLiteral("Strati"), {QStringLiteral("ID_struttura_edilizia"), QStringLiteral("Posizione")},
                                {s, 1}, QStringLiteral("ID_strato")));
    ASSERT_TRUE(c.Esegui(QStringLiteral("DELETE FROM \"StruttureEdilizie\" WHERE \"ID_struttura_edilizia\" = ?"), {*s1}));
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Strati\"")), 1);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM \"Strati\" WHERE \"ID_struttura_edilizia\" = ?"), {*s2}), 1);
}

TEST_P(ArchivioNuovo, LaRicercaDeiNomiIgnoraMaiuscoleEAccenti)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    RegistroMessaggi registro;
    ASSERT_TRUE(a.Apri());
    ConnessioneSQL &c = ConnessioneArchivio();
    for (const char *comune : {"FORLÌ", "CANTU'", "Forlimpopoli", "L'AQUILA", "Cantù", "VÖLS AM SCHLERN", "ÁÍÓÚ ÄÜ ÑÇ", "ŁÓDŹ ØRSTED"})
        ASSERT_TRUE(c.Inserisci(QStringLiteral("DatiClimatici"), {QStringLiteral("Comune")}, {QString::fromUtf8(comune)},
                                QStringLiteral("ID")));
    const QString uguale = QStringLiteral("SELECT \"Comune\" FROM \"DatiClimatici\" WHERE %1 ORDER BY \"ID\"")
                               .arg(CondizioneRicercaUgualeSQL(QStringLiteral("Comune_ricerca")));
    auto trova = [&](const char *cercato) {
        const RisultatoSQL r = c.Interroga(uguale, ParametriRicercaUguale(QString::fromUtf8(cercato)));
        EXPECT_TRUE(r.riuscito) << r.errore.toStdString();
        QStringList nomi;
        for (const auto &riga : r.righe)
            nomi << riga[0].toString();
        return nomi.join(QLatin1Char('|')).toStdString();
    };
    const struct {
        const char *cercato, *trovati;
    } casi[] = {
        {"forli", "FORLÌ"},       {"Forlì", "FORLÌ"},       {"FORLI'", "FORLÌ"},
        {"cantù", "CANTU'|Cantù"}, {"l'aquila", "L'AQUILA"}, {"L’Aquila", "L'AQUILA"},
        {"völs am schlern", "VÖLS AM SCHLERN"}, {"vols am schlern", "VÖLS AM SCHLERN"},
        {"aiou au nc", "ÁÍÓÚ ÄÜ ÑÇ"}, {"áíóú äü ñç", "ÁÍÓÚ ÄÜ ÑÇ"}, {"lodz orsted", "ŁÓDŹ ØRSTED"},
    };
    for (const auto &caso : casi)
        EXPECT_EQ(trova(caso.cercato), caso.trovati) << caso.cercato;
    // The climate archive of the model finds a municipality the same way.
    EXPECT_EQ(ArchivioClimaticoAperto().RigheComune(QStringLiteral("Vols am Schlern"))->size(), 1u);

    const RisultatoSQL simili =
        c.Interroga(QStringLiteral("SELECT COUNT(*) FROM \"DatiClimatici\" WHERE \"Comune_ricerca\" LIKE ?"),
                    {TestoRicerca(QStringLiteral("FORL%"))});
    ASSERT_TRUE(simili.riuscito) << simili.errore.toStdString();
    EXPECT_EQ(simili.righe[0][0].toInt(), 2);

    const RisultatoSQL materiali =
        c.Interroga(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\" WHERE \"Descrizione_ricerca\" LIKE ?"),
                    {TestoRicerca(QStringLiteral("%FLUSSO TERMICO ASCENDENTE)%"))});
    ASSERT_TRUE(materiali.riuscito) << materiali.errore.toStdString();
    EXPECT_EQ(materiali.righe[0][0].toInt(), 10);
}

TEST_P(ArchivioNuovo, IlRecordSetTagliaITestiAllaLunghezzaDellaColonna)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    RegistroMessaggi registro;
    ASSERT_TRUE(a.Apri());
    ConnessioneSQL &c = ConnessioneArchivio();
    RecordSet rs;
    ASSERT_TRUE(rs.Open(c, QStringLiteral("SELECT * FROM \"DatiClimatici\" ORDER BY \"ID\""), {}, QStringLiteral("DatiClimatici"),
                        QStringLiteral("ID")))
        << rs.LastError().toStdString();
    rs.AddNew();
    rs.SetValue(QStringLiteral("Provincia"), QStringLiteral("ABC"));
    rs.SetValue(QStringLiteral("Comune"), QString::fromUtf8("SAN MARTINO IN PASSIRIA È ").repeated(12));   // 312 characters
    ASSERT_TRUE(rs.Update()) << rs.LastError().toStdString();
    EXPECT_EQ(rs.TestiTagliati(), (QStringList{QStringLiteral("Comune (255 caratteri)"), QStringLiteral("Provincia (2 caratteri)")}));
    const QVariant id = rs.Value(QStringLiteral("ID"));
    const QString sql = QStringLiteral("SELECT \"Provincia\", \"Comune\", \"Comune_ricerca\" FROM \"DatiClimatici\" WHERE \"ID\" = ?");
    RisultatoSQL r = c.Interroga(sql, {id});
    ASSERT_EQ(r.righe.size(), 1u);
    EXPECT_EQ(r.righe[0][0].toString(), QStringLiteral("AB"));
    EXPECT_EQ(r.righe[0][1].toString().size(), 255);
    EXPECT_EQ(r.righe[0][2].toString(), TestoRicerca(r.righe[0][1].toString()));

    // An edit: cut the same way, and the folded copy written with the name.
    ASSERT_TRUE(rs.SetValue(QStringLiteral("Comune"), QString::fromUtf8("MERANÖ")));
    ASSERT_TRUE(rs.SetValue(QStringLiteral("CAP"), QStringLiteral("390123")));
    ASSERT_TRUE(rs.Update()) << rs.LastError().toStdString();
    EXPECT_EQ(rs.TestiTagliati(), QStringList{QStringLiteral("CAP (5 caratteri)")});
    EXPECT_EQ(rs.Value(QStringLiteral("Comune_ricerca")).toString(), QStringLiteral("merano"));
    r = c.Interroga(sql, {id});
    EXPECT_EQ(r.righe[0][2].toString(), QStringLiteral("merano"));
    EXPECT_EQ(c.Valore(QStringLiteral("SELECT \"CAP\" FROM \"DatiClimatici\" WHERE \"ID\" = ?"), {id}).toString(), QStringLiteral("39012"));
}

TEST_P(ArchivioNuovo, UnaDescrizioneLungaSiRegistraESiTrova)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    RegistroMessaggi registro;
    ASSERT_TRUE(a.Apri());
    ConnessioneSQL &c = ConnessioneArchivio();
    // Far beyond what a server's index entry takes (about 2,700 bytes), accented letters taking two.
    const QString lunga = DescrizioneLunga(5000);
    ASSERT_TRUE(c.Inserisci(QStringLiteral("Materiali"), {QStringLiteral("Descrizione")}, {lunga}, QStringLiteral("ID_materiale")))
        << c.UltimoErrore().toStdString();
    ASSERT_TRUE(c.Inserisci(QStringLiteral("Materiali"), {QStringLiteral("Descrizione")}, {lunga + QStringLiteral("x")},
                            QStringLiteral("ID_materiale")));
    const RisultatoSQL r = c.Interroga(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\" WHERE %1")
                                           .arg(CondizioneRicercaUgualeSQL(QStringLiteral("Descrizione_ricerca"))),
                                       ParametriRicercaUguale(lunga.toUpper()));
    ASSERT_TRUE(r.riuscito) << r.errore.toStdString();
    EXPECT_EQ(r.righe[0][0].toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Modi, ArchivioNuovo, ::testing::Values(Modo::File, Modo::ODBC, Modo::Server),
                         [](const auto &info) { return NomeModo(info.param); });

} // namespace
