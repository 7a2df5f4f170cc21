// The archive lists and the batch sheet files over small SQLite archives, read back through the
// control's tables under C and it_IT: columns and widths, empty and zero cells, the filter line, the
// climate list's refusal without a filter, the files of a batch and the window's row afterwards.
#include "ambiente_documenti_prova.h"
#include "archivio_sqlite_prova.h"
#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "common/stampa_qstring.h"
#include "tabelle_lette.h"
#include "testo_pagine.h"

#include "documents/documento.h"
#include "documents/schede/elenchi_archivio.h"
#include "documents/schede/schede_lotto.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/record_archivio.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QString N(const char *c, bool it)
{
    QString s = QString::fromUtf8(c);
    if (it)
        s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

const char *const CreaMateriali =
    "CREATE TABLE Materiali (ID_materiale INTEGER PRIMARY KEY, tipologia TEXT, Descrizione TEXT, \"conducibilità\" REAL, "
    "conduttanza REAL)";
const char *const CreaClima =
    "CREATE TABLE DatiClimatici (ID INTEGER PRIMARY KEY, Comune TEXT, Provincia TEXT, Latitudine REAL, Longitudine REAL, "
    "Altitudine REAL, ZonaClimatica TEXT, GradiGiorno REAL)";

QVariantMap Materiale(int id, const char *tipologia, const char *descrizione, QVariant lambda, QVariant c)
{
    return {{QStringLiteral("ID_materiale"), id},
            {QStringLiteral("tipologia"), QString::fromUtf8(tipologia)},
            {QStringLiteral("Descrizione"), QString::fromUtf8(descrizione)},
            {QStringLiteral("conducibilità"), lambda},
            {QStringLiteral("conduttanza"), c}};
}

class Elenchi : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override { IniziaDocumento(ctl); }

    LocaleProva locale{GetParam()};
    bool it = QByteArray(GetParam()).startsWith("it");
    AmbienteDocumentiProva documenti;
    RegistroMessaggi registro;
    ControlloTesto ctl;
};

TEST_P(Elenchi, MaterialiColonneZeriEFiltro)
{
    ArchivioSQLiteProva a(QStringLiteral("Materiali"), QStringLiteral("ID_materiale"), QString::fromUtf8(CreaMateriali));
    ASSERT_TRUE(a.ok);
    ASSERT_TRUE(a.Inserisci(Materiale(1, "Laterizi  ", " Mattone pieno ", 0.72, 0)));
    ASSERT_TRUE(a.Inserisci(Materiale(2, "Intercapedini", "Aria", 0, 2.5)));
    ASSERT_TRUE(a.Inserisci(Materiale(3, "Isolanti", "Sconosciuto", QVariant(), QVariant())));
    ASSERT_TRUE(a.Apri({}, QStringLiteral("tipologia, ID_materiale")));
    a.rs.MoveLast();
    const QVariant prima = a.ChiaveCorrente();

    ScriviElencoMateriali(ctl, a);
    EXPECT_FALSE(ctl.Testo().contains(QStringLiteral("Filtro di selezione applicato")));
    const int id = TabellaDopo(ctl, QStringLiteral("Elenco materiali"));
    ASSERT_GE(id, 0);
    EXPECT_EQ(RigaTabella(ctl, id, 1), QStringList({"Tipologia", "Descrizione", QString::fromUtf8("Conducibilità"), "Conduttanza"}));
    EXPECT_EQ(RigaTabella(ctl, id, 2), QStringList({"", "", "[W/m K]", QString::fromUtf8("[W/m² K]")}));
    // In the window's order; a 0 and a null leave the cell empty.
    ASSERT_EQ(ctl.NumeroRigheTabella(id), 5);
    EXPECT_EQ(RigaTabella(ctl, id, 3), QStringList({"Intercapedini", "Aria", "", N("2.500", it)}));
    EXPECT_EQ(RigaTabella(ctl, id, 4), QStringList({"Isolanti", "Sconosciuto", "", ""}));
    EXPECT_EQ(RigaTabella(ctl, id, 5), QStringList({"Laterizi", "Mattone pieno", N("0.720", it), ""}));
    // The free column takes what the fixed ones leave of the printable width.
    EXPECT_EQ(LarghezzeTabella(ctl, id), QList<int>({1800, ctl.LarghezzaStampabile() - 4800, 1500, 1500}));
    // The window's row is where the user left it.
    EXPECT_EQ(a.ChiaveCorrente(), prima);
    EXPECT_EQ(a.mostrate, 0);

    // Under a filter: the filter line and only its rows.
    IniziaDocumento(ctl);
    ASSERT_TRUE(a.Apri(QStringLiteral("tipologia = 'Intercapedini'"), QStringLiteral("ID_materiale")));
    ScriviElencoMateriali(ctl, a);
    EXPECT_TRUE(ctl.Testo().contains(QStringLiteral("Elenco materiali\n\nFiltro di selezione applicato\n")));
    const int filtrato = TabellaDopo(ctl, QStringLiteral("Filtro di selezione applicato"));
    ASSERT_EQ(ctl.NumeroRigheTabella(filtrato), 3);
    EXPECT_EQ(RigaTabella(ctl, filtrato, 3).value(1), QStringLiteral("Aria"));

    // An empty record set: the title, the filter line and the header rows.
    IniziaDocumento(ctl);
    ASSERT_TRUE(a.Apri(QStringLiteral("tipologia = 'nessuna'"), QStringLiteral("ID_materiale")));
    ScriviElencoMateriali(ctl, a);
    const int vuoto = TabellaDopo(ctl, QStringLiteral("Filtro di selezione applicato"));
    ASSERT_GE(vuoto, 0);
    EXPECT_EQ(ctl.NumeroRigheTabella(vuoto), 2);
    EXPECT_EQ(LarghezzeTabella(ctl, vuoto).value(1), ctl.LarghezzaStampabile() - 4800);
}

TEST_P(Elenchi, DatiClimatici)
{
    ArchivioSQLiteProva a(QStringLiteral("DatiClimatici"), QStringLiteral("ID"), QString::fromUtf8(CreaClima));
    ASSERT_TRUE(a.ok);
    a.Inserisci({{"ID", 1}, {"Comune", "TORINO  "}, {"Provincia", "TO"}, {"Latitudine", 45.04}, {"Longitudine", 7.42},
                 {"Altitudine", 239}, {"ZonaClimatica", "E"}, {"GradiGiorno", 2617}});
    a.Inserisci({{"ID", 2}, {"Comune", "MARE"}, {"Provincia", "TO"}, {"Latitudine", 45.28}, {"Longitudine", 7.5},
                 {"Altitudine", 0}, {"ZonaClimatica", "E"}, {"GradiGiorno", 1234.6}});
    a.Inserisci({{"ID", 3}, {"Comune", "IGNOTO"}, {"Provincia", "TO"}, {"Latitudine", 45}, {"Longitudine", 7},
                 {"Altitudine", QVariant()}, {"ZonaClimatica", QVariant()}, {"GradiGiorno", QVariant()}});

    // Without a filter: refused with the message, the document as the dispatcher began it.
    ASSERT_TRUE(a.Apri({}, QStringLiteral("Comune, ID")));
    const QString iniziale = ctl.Testo();
    ScriviElencoDatiClimatici(ctl, a);
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_EQ(registro.box[0].testo, QStringLiteral("L'elaborazione del report 'Elenco dati climatici' deve essere effettuata "
                                                    "applicando un filtro di selezione, ad esempio per provincia"));
    EXPECT_EQ(registro.box[0].icona, Icona::Critico);
    EXPECT_EQ(ctl.Testo(), iniziale);

    ASSERT_TRUE(a.Apri(QStringLiteral("Provincia = 'TO'"), QStringLiteral("Comune, ID")));
    ScriviElencoDatiClimatici(ctl, a);
    EXPECT_EQ(LunghezzaPrevistaDocumento, 150);
    const int id = TabellaDopo(ctl, QStringLiteral("Filtro di selezione applicato"));
    ASSERT_EQ(ctl.NumeroRigheTabella(id), 4); // one header row
    EXPECT_EQ(RigaTabella(ctl, id, 1), QStringList({"Comune", "Prov.", "Lat.", "Long.", "Altezza slm [m]", "Zona clim.", "Gradi Giorno"}));
    EXPECT_EQ(RigaTabella(ctl, id, 2), QStringList({"IGNOTO", "TO", QString::fromUtf8("45° 00'"), QString::fromUtf8("07° 00'"), "", "", ""}));
    // 0 is printed in this list; 45.28 is 45° 28'.
    EXPECT_EQ(RigaTabella(ctl, id, 3),
              QStringList({"MARE", "TO", QString::fromUtf8("45° 28'"), QString::fromUtf8("07° 50'"), "0", "E", it ? "1.235" : "1,235"}));
    EXPECT_EQ(RigaTabella(ctl, id, 4).value(0), QStringLiteral("TORINO"));
    EXPECT_EQ(LarghezzeTabella(ctl, id), QList<int>({ctl.LarghezzaStampabile() - 5650, 650, 1000, 1000, 1000, 1000, 1000}));
}

INSTANTIATE_TEST_SUITE_P(Locali, Elenchi, ::testing::Values("C", "it_IT.UTF-8"));

// ---- Batches ----------------------------------------------------------------------------------------

class Lotti : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(strutture.ok);
        strutture.pubblica = [](const QVariantMap &r) {
            StrutturaEdiliziaSelezionata = {};
            StrutturaEdiliziaSelezionata.ID_struttura_edilizia = r.value(QStringLiteral("ID_struttura_edilizia")).toInt();
            StrutturaEdiliziaSelezionata.descrizione = r.value(QStringLiteral("Descrizione")).toString();
            StrutturaEdiliziaSelezionata.tipologia = r.value(QStringLiteral("tipologia")).toString();
            StrutturaEdiliziaSelezionata.tipos = QStringLiteral("O");
        };
    }
    void TearDown() override
    {
        StrutturaEdiliziaSelezionata = {};
        PonteTermicoSelezionato = {};
    }
    void Strutture(int n, const char *tipologia = "Pareti")
    {
        for (int i = 1; i <= n; ++i)
            ASSERT_TRUE(strutture.Inserisci({{"ID_struttura_edilizia", ++ultima},
                                             {"tipologia", QString::fromUtf8(tipologia)},
                                             {"Descrizione", QStringLiteral("Struttura %1").arg(ultima, 3, 10, QLatin1Char('0'))}}));
    }
    QStringList Files(const QString &sotto) const
    {
        return QDir(uscita.filePath(sotto)).entryList(QDir::Files, QDir::Name);
    }

    AmbienteDocumentiProva documenti;
    RegistroMessaggi registro;
    ControlloTesto ctl;
    QTemporaryDir uscita;
    ArchivioSQLiteProva strutture{QStringLiteral("StruttureEdilizie"), QStringLiteral("ID_struttura_edilizia"),
                                  QStringLiteral("CREATE TABLE StruttureEdilizie (ID_struttura_edilizia INTEGER PRIMARY KEY, "
                                                 "tipologia TEXT, Descrizione TEXT)")};
    int ultima = 0;
};

TEST_F(Lotti, StruttureTrentaPerFile)
{
    EXPECT_EQ(QFileInfo(PercorsoFileStrutture(uscita.path(), 12)).fileName(), QStringLiteral("filestru00012.doc"));
    EXPECT_EQ(QFileInfo(PercorsoFilePonti(uscita.path(), 1)).fileName(), QStringLiteral("fileptA00001.doc"));

    const struct {
        int strutture;
        QStringList file;
        int ultimoFile; // sheets in the last file
    } casi[] = {{0, {}, 0},
                {30, {"filestru00001.doc"}, 30},
                {31, {"filestru00001.doc", "filestru00002.doc"}, 1},
                {60, {"filestru00001.doc", "filestru00002.doc"}, 30}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.strutture);
        strutture.c.Esegui(QStringLiteral("DELETE FROM StruttureEdilizie"));
        QDir(uscita.filePath(QStringLiteral("imgStrutture"))).removeRecursively();
        ultima = 0;
        Strutture(c.strutture);
        ASSERT_TRUE(strutture.Apri({}, QStringLiteral("tipologia, Descrizione, ID_struttura_edilizia")));
        if (c.strutture > 0)
            strutture.rs.SetAbsolutePosition(2);
        const QVariant riga = strutture.ChiaveCorrente();
        QStringList titoli;
        const QStringList salvati =
            GeneraSchedeStrutture(ctl, strutture, uscita.path(), [&](const QString &p) { titoli << p; });
        // The folder is created; the files as the batch named them, each reported to the window.
        EXPECT_EQ(Files(QStringLiteral("imgStrutture")), c.file);
        EXPECT_EQ(salvati, titoli);
        EXPECT_TRUE(registro.box.empty());
        // The window shows the user's row again.
        EXPECT_EQ(strutture.ChiaveCorrente(), riga);
        if (c.strutture == 0)
            continue;
        // The control keeps the last file: its sheets, each opened by a page break, no heading.
        const QString testo = TestoConPagine(ctl);
        EXPECT_EQ(testo.count(QLatin1Char('\f')), c.ultimoFile);
        EXPECT_FALSE(testo.contains(QStringLiteral("Scheda struttura edilizia")));
        EXPECT_TRUE(testo.contains(QStringLiteral("Struttura %1").arg(c.strutture, 3, 10, QLatin1Char('0'))));
        // The file holds the document: the control reads it back.
        ControlloTesto letto;
        QFile f(salvati.last());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ASSERT_TRUE(letto.CaricaRtf(f.readAll(), false));
        EXPECT_TRUE(letto.Documento(ControlloTesto::Corpo)->toPlainText().contains(QStringLiteral("Struttura %1").arg(c.strutture, 3, 10, QLatin1Char('0'))));
    }
}

TEST_F(Lotti, StruttureFiltrate)
{
    Strutture(3, "Pareti");
    Strutture(2, "Solai");
    ASSERT_TRUE(strutture.Apri(QStringLiteral("tipologia = 'Solai'"), QStringLiteral("Descrizione DESC")));
    GeneraSchedeStrutture(ctl, strutture, uscita.path());
    const QString testo = TestoConPagine(ctl);
    EXPECT_EQ(testo.count(QLatin1Char('\f')), 2);
    EXPECT_LT(testo.indexOf(QStringLiteral("Struttura 005")), testo.indexOf(QStringLiteral("Struttura 004")));
    EXPECT_FALSE(testo.contains(QStringLiteral("Struttura 001")));
}

TEST_F(Lotti, PontiSempreUnFile)
{
    ArchivioSQLiteProva ponti(QStringLiteral("PontiTermici"), QStringLiteral("ID_ponte_termico"),
                              QStringLiteral("CREATE TABLE PontiTermici (ID_ponte_termico INTEGER PRIMARY KEY, tipologia TEXT, "
                                             "Descrizione TEXT, trasm_lin REAL)"));
    ASSERT_TRUE(ponti.ok);
    ponti.pubblica = [](const QVariantMap &r) {
        PonteTermicoSelezionato = {r.value(QStringLiteral("ID_ponte_termico")).toInt(), r.value(QStringLiteral("Descrizione")).toString(),
                                   r.value(QStringLiteral("tipologia")).toString(), r.value(QStringLiteral("trasm_lin")).toFloat(), {}};
    };
    ASSERT_TRUE(ponti.Apri({}, QStringLiteral("ID_ponte_termico")));
    EXPECT_EQ(GeneraSchedePontiTermici(ctl, ponti, uscita.path()).size(), 1);
    EXPECT_EQ(Files(QStringLiteral("imgPonti")), QStringList({"fileptA00001.doc"}));

    ponti.Inserisci({{"ID_ponte_termico", 7}, {"tipologia", "Angoli"}, {"Descrizione", "Angolo sporgente"}, {"trasm_lin", 0.15}});
    ponti.Inserisci({{"ID_ponte_termico", 9}, {"tipologia", "Balconi"}, {"Descrizione", "Balcone a sbalzo"}, {"trasm_lin", 0.5}});
    ASSERT_TRUE(ponti.Apri({}, QStringLiteral("ID_ponte_termico")));
    ponti.rs.MoveFirst();
    EXPECT_EQ(GeneraSchedePontiTermici(ctl, ponti, uscita.path()).size(), 1);
    const QString testo = ctl.Documento(ControlloTesto::Corpo)->toPlainText();
    EXPECT_TRUE(testo.contains(QStringLiteral("Angolo sporgente")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Balcone a sbalzo")));
    EXPECT_FALSE(testo.contains(QStringLiteral("Scheda ponte termico")));
    EXPECT_EQ(ponti.ChiaveCorrente().toInt(), 7);
}

TEST_F(Lotti, CartellaCheNonSiPuoCreare)
{
    Strutture(2);
    ASSERT_TRUE(strutture.Apri({}, QStringLiteral("ID_struttura_edilizia")));
    // A file where the folder should be: the save is refused with the message, the batch goes on.
    QFile blocco(uscita.filePath(QStringLiteral("imgStrutture")));
    ASSERT_TRUE(blocco.open(QIODevice::WriteOnly));
    blocco.close();
    EXPECT_TRUE(GeneraSchedeStrutture(ctl, strutture, uscita.path()).isEmpty());
    ASSERT_EQ(registro.box.size(), 1u);
    EXPECT_TRUE(registro.box[0].testo.startsWith(QStringLiteral("Non è possibile salvare il file: ")));
}

} // namespace

namespace {

// The folder of the batches: asked once (the documents folder offered while none is remembered),
// remembered afterwards; a cancel gives none.
TEST(CartellaLotti, ChiestaUnaVoltaERicordata)
{
    const QString prima = Impostazioni.CartellaSchedeArchivio;
    QTemporaryDir scelta;
    int domande = 0;
    QString proposta = QStringLiteral("<nessuna>");
    InstallaSceltaCartellaLotto([&](const QString &p) {
        ++domande;
        proposta = p;
        return domande == 1 ? QString() : scelta.path();
    });
    Impostazioni.CartellaSchedeArchivio.clear();
    EXPECT_TRUE(CartellaSchedeLotto().isEmpty());
    EXPECT_TRUE(Impostazioni.CartellaSchedeArchivio.isEmpty());
    EXPECT_EQ(CartellaSchedeLotto(), scelta.path());
    EXPECT_EQ(proposta, QString());
    EXPECT_EQ(CartellaSchedeLotto(), scelta.path());
    EXPECT_EQ(domande, 2);
    EXPECT_EQ(Impostazioni.CartellaSchedeArchivio, scelta.path());
    InstallaSceltaCartellaLotto({});
    Impostazioni.CartellaSchedeArchivio = prima;
}

} // namespace
