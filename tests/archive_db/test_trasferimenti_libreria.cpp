// Structure and bridge types between the project's library and the archive, in each mode.
#include "archivio_prova.h"

#include "archive_db/base_dati.h"
#include "archive_db/inserimento_materiale.h"
#include "archive_db/trasferimenti_libreria.h"
#include "common/registro_messaggi.h"
#include "model/immagini.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/record_archivio.h"
#include "model/stato_progetto.h"
#include "project_file/lettura.h"
#include "project_file/scrittura.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

class TrasferimentiLibreria : public ::testing::TestWithParam<Modo> {
protected:
    void SetUp() override
    {
        SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
        NuovoProgetto();
        ProgettoModificato = false;
    }
    void TearDown() override
    {
        ChiudiBaseDati();
        SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
    }

    static QByteArray Figura(int w, int h, Qt::GlobalColor colore)
    {
        QImage i(w, h, QImage::Format_RGB32);
        i.fill(colore);
        return CodificaImmagine(i, "PNG");
    }

    // A type as a user leaves it: from the blank type, every value set.
    static StrutturaEdiliziaTipo Vetrata()
    {
        PreparaStrutturaEdiliziaVuota();
        StrutturaEdiliziaTipo t = StrutturaEdiliziaVuota;
        t.usato = QStringLiteral("S");
        t.descrizione = QStringLiteral("Finestra dell'ingresso");
        t.categoria = QStringLiteral("Serramenti");
        t.tipos = QStringLiteral("V");
        t.nserr = 1;
        float v = 0.5f;
        auto prossimo = [&v] { return v += 0.25f; };
        t.adduttanza_interna = prossimo();
        t.adduttanza_esterna = prossimo();
        t.trasmittanza = 1.237f;
        t.resistenza_termica = prossimo();
        t.spessore_totale = prossimo();
        t.massa_frontale = prossimo();
        t.emissivita = 0.837f;
        t.resistenza_interspazio = prossimo();
        t.resistenza_tapparella = prossimo();
        t.resistenza_termica_sup_interna = 0.13f;
        t.resistenza_termica_sup_esterna = 0.04f;
        t.Ci = prossimo();
        t.Yie = 0.012f;
        for (std::size_t k = 1; k <= 2; ++k) {
            Serramento &s = t.Serramenti[k];
            s.area_vetro = prossimo();
            s.spessore_vetro = prossimo();
            s.trasm_vetro = prossimo();
            s.area_telaio = prossimo();
            s.spessore_telaio = prossimo();
            s.trasm_telaio = prossimo();
            s.res_inter = prossimo();
            s.n_vetri = int(k) + 1;
            s.perimetro_vetro = prossimo();
            s.trasm_lineica = prossimo();
            s.trasmittanza_vetrata = prossimo();
            s.tipo_telaio = int(k);
            s.tipo_vetrata = int(k) + 1;
            s.tipo_emiss = int(k) + 2;
            s.tipo_dimensioni = int(k) + 3;
            s.tipo_gas = int(k) + 4;
            PannelloSerramento &p = t.Pannelli[k];
            p.area_pannello = prossimo();
            p.trasm_pannello = prossimo();
            p.perimetro_pannello = prossimo();
            p.trasm_lineica_pannello = prossimo();
        }
        return t;
    }

    static StrutturaEdiliziaTipo Opaca()
    {
        PreparaStrutturaEdiliziaVuota();
        StrutturaEdiliziaTipo t = StrutturaEdiliziaVuota;
        t.usato = QStringLiteral("S");
        t.descrizione = QStringLiteral("Muro d'ambito");
        t.categoria = QStringLiteral("Pareti");
        t.tipos = QStringLiteral("O");
        t.trasmittanza = 0.283f;
        t.spessore_totale = 0.345f;
        const char *nomi[] = {"", "Intonaco interno", "Laterizio forato", "Cappotto d'isolante"};
        for (int i = 1; i <= 3; ++i) {
            Strato &s = t.Strati[static_cast<std::size_t>(i)];
            s.spessore = 0.015f * float(i * i);
            s.posizione = i;
            s.pattern = i == 3 ? 1 : i + 4;
            s.calcola_massa_superficiale = i == 2 ? -1 : 0;
            MaterialeStrato &m = s.materiale;
            m.usato = QStringLiteral("S");
            m.descrizione = QString::fromUtf8(nomi[i]);
            m.tipologia = QStringLiteral("Tipo %1").arg(i);
            m.densita = 300.0f * float(i);
            m.permeabilita1 = 0.0004f * float(i);
            m.permeabilita2 = 18.3f;
            m.conducibilita = i == 3 ? 0 : 0.7f;
            m.conduttanza = i == 3 ? 2.5f : 0;
            m.capacita_termica = 0.84f;
            m.resistenza_vapore = 10.0f * float(i);
            m.maggiorazione = 12.5f;
        }
        t.Strati[3].customPattern = Figura(8, 8, Qt::red);
        return t;
    }

    // One archive structure of rows written as another program would.
    static qint64 Struttura(const QStringList &colonne, const QVariantList &valori)
    {
        const auto id = ConnessioneArchivio().Inserisci(QStringLiteral("StruttureEdilizie"), colonne, valori,
                                                        QStringLiteral("ID_struttura_edilizia"));
        EXPECT_TRUE(id) << ConnessioneArchivio().UltimoErrore().toStdString();
        return id.value_or(0);
    }
    static void StratoArchivio(qint64 id, int posizione, const QVariant &spessore, const QString &descrizione)
    {
        const auto k = ConnessioneArchivio().Inserisci(
            QStringLiteral("Strati"),
            {QStringLiteral("ID_struttura_edilizia"), QStringLiteral("Posizione"), QStringLiteral("Spessore"),
             QStringLiteral("Descrizione")},
            {id, posizione, spessore, descrizione}, QStringLiteral("ID_strato"));
        EXPECT_TRUE(k) << ConnessioneArchivio().UltimoErrore().toStdString();
    }

    RegistroMessaggi registro;
};

TEST_P(TrasferimentiLibreria, TipiAndataERitornoCampoPerCampo)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    ASSERT_TRUE(a.Apri());
    ConnessioneSQL &c = ConnessioneArchivio();

    const struct {
        StrutturaEdiliziaTipo tipo;
        QByteArray immagine;
    } casi[] = {{Vetrata(), Figura(40, 20, Qt::blue)}, {Opaca(), Figura(30, 60, Qt::green)}};
    for (const auto &caso : casi) {
        QString errore;
        const auto id = InserisciStrutturaInArchivio(c, caso.tipo, caso.immagine, &errore);
        ASSERT_TRUE(id) << errore.toStdString();
        StrutturaEdiliziaTipo letto;
        QByteArray immagine, schema("vecchio");
        const EsitoPrelievo e = PrelevaStrutturaDaArchivio(c, *id, letto, immagine, schema);
        ASSERT_TRUE(e.riuscito) << e.errore.toStdString();
        EXPECT_TRUE(e.trovato);
        EXPECT_EQ(letto, caso.tipo) << caso.tipo.descrizione.toStdString();
        EXPECT_EQ(immagine, caso.immagine);
        EXPECT_TRUE(schema.isEmpty());
    }
    // Twice the same type gives two records.
    QString errore;
    const auto uno = InserisciStrutturaInArchivio(c, Opaca(), {}, &errore);
    const auto due = InserisciStrutturaInArchivio(c, Opaca(), {}, &errore);
    ASSERT_TRUE(uno && due);
    EXPECT_NE(*uno, *due);
    EXPECT_EQ(c.Valore(QStringLiteral("SELECT COUNT(*) FROM \"Strati\" WHERE \"ID_struttura_edilizia\"=?"), {*due})
                  .toInt(),
              3);
    EXPECT_TRUE(c.Valore(QStringLiteral("SELECT \"immagine\" FROM \"StruttureEdilizie\" WHERE "
                                        "\"ID_struttura_edilizia\"=?"),
                         {*due})
                    .isNull());

    // A bridge with its geometric values and picture.
    PreparaPonteTermicoVuoto();
    PonteTermicoTipo p = PonteTermicoVuoto;
    p.usato = QStringLiteral("S");
    p.descrizione = QStringLiteral("Balcone d'angolo");
    p.tipologia = QStringLiteral("B");
    p.trasm_lin = 0.355f;
    p.R_parete1 = 1.1f;
    p.R_parete2 = 1.2f;
    p.s1 = 0.3f;
    p.s2 = 0.25f;
    p.l1 = 1.5f;
    p.l2 = 1.25f;
    p.A = 0.07f;
    p.cond_met = 50;
    p.spes_met = 0.002f;
    const QByteArray figura = Figura(20, 10, Qt::yellow);
    const auto idPonte = InserisciPonteInArchivio(c, p, figura, &errore);
    ASSERT_TRUE(idPonte) << errore.toStdString();
    PonteTermicoTipo letto;
    QByteArray immagine;
    ASSERT_TRUE(PrelevaPonteDaArchivio(c, *idPonte, letto, immagine).trovato);
    EXPECT_EQ(letto, p);
    EXPECT_EQ(immagine, figura);
}

TEST_P(TrasferimentiLibreria, StratiDellArchivioSenzaBuchiEAlPiuDodici)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    ASSERT_TRUE(a.Apri());

    // 10, 20 (no thickness), 30, 40: three layers 1, 2, 3; a 130-character description cut to 100.
    const QString lunga = DescrizioneLunga(130);
    const qint64 id = Struttura({QStringLiteral("Descrizione"), QStringLiteral("tipos")},
                                {QStringLiteral("Parete"), NullTesto()});
    StratoArchivio(id, 30, RealePerArchivio(0.2f), QStringLiteral("c"));
    StratoArchivio(id, 10, RealePerArchivio(0.1f), lunga);
    StratoArchivio(id, 20, RealePerArchivio(0), QStringLiteral("vuoto"));
    StratoArchivio(id, 25, NullNumero(), QStringLiteral("nullo"));
    StratoArchivio(id, 40, RealePerArchivio(0.3f), QStringLiteral("d"));
    ImmaginiStruttureTipo[1] = Figura(4, 4, Qt::black);
    EXPECT_TRUE(PrelevaStrutturaEdiliziaArchivio(int(id), 1));
    EXPECT_TRUE(ProgettoModificato);
    const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[1];
    EXPECT_EQ(t.tipos, QStringLiteral("O"));   // NULL reads as opaque
    const QString attese[] = {lunga.left(100), QStringLiteral("c"), QStringLiteral("d")};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(t.Strati[i].materiale.usato, QStringLiteral("S"));
        EXPECT_EQ(t.Strati[i].materiale.descrizione, attese[i - 1]);
        EXPECT_EQ(t.Strati[i].posizione, i);
    }
    EXPECT_NE(t.Strati[4].materiale.usato, QStringLiteral("S"));
    // The replaced type's picture does not stay with the new one.
    EXPECT_TRUE(ImmaginiStruttureTipo[1].isEmpty());

    // 15 layers: the first 12 and the status bar says how many were left.
    const qint64 quindici = Struttura({QStringLiteral("Descrizione"), QStringLiteral("tipos")},
                                      {QStringLiteral("Spessa"), QStringLiteral("O")});
    for (int i = 1; i <= 15; ++i)
        StratoArchivio(quindici, i, RealePerArchivio(0.01f * float(i)), QStringLiteral("s%1").arg(i));
    registro.risposte = {Risposta::No};
    EXPECT_FALSE(PrelevaStrutturaEdiliziaArchivio(int(quindici), 1));
    EXPECT_EQ(StruttureEdilizieTipo[1].Strati[1].materiale.descrizione, lunga.left(100));
    registro.risposte = {Risposta::Si};
    EXPECT_TRUE(PrelevaStrutturaEdiliziaArchivio(int(quindici), 1));
    EXPECT_EQ(StruttureEdilizieTipo[1].Strati[12].materiale.descrizione, QStringLiteral("s12"));
    EXPECT_NE(StruttureEdilizieTipo[1].Strati[13].materiale.usato, QStringLiteral("S"));
    EXPECT_TRUE(registro.TestoPannello(1).contains(QStringLiteral("Strati non prelevati: 3")))
        << registro.TestoPannello(1).toStdString();
}

TEST_P(TrasferimentiLibreria, RegoleDeiValoriNulliEDelSecondoSerramento)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    ASSERT_TRUE(a.Apri());
    // nserr 0: window 2 keeps the blank values though the row has them; NULL conductances read as 0.
    const qint64 id = Struttura({QStringLiteral("Descrizione"), QStringLiteral("tipos"), QStringLiteral("nserr"),
                                 QStringLiteral("area_vetro1"), QStringLiteral("area_vetro2"),
                                 QStringLiteral("tipo_gas2")},
                                {QStringLiteral(" Vetro "), QStringLiteral("V"), 0, RealePerArchivio(1.5f),
                                 RealePerArchivio(2.5f), 3});
    StratoArchivio(id, 1, RealePerArchivio(0.1f), QStringLiteral("non letto"));
    EXPECT_TRUE(PrelevaStrutturaEdiliziaArchivio(int(id), 1));
    PreparaStrutturaEdiliziaVuota();
    const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[1];
    EXPECT_EQ(t.descrizione, QStringLiteral("Vetro"));
    EXPECT_EQ(t.Serramenti[1].area_vetro, 1.5f);
    EXPECT_EQ(t.Serramenti[1].tipo_gas, 0);
    EXPECT_EQ(t.Serramenti[2], StrutturaEdiliziaVuota.Serramenti[2]);
    EXPECT_EQ(t.adduttanza_interna, 0);
    EXPECT_EQ(t.Strati[1], StrutturaEdiliziaVuota.Strati[1]);   // a glazed type reads no layer

    // A key that is not there: nothing changes; 0: the message and nothing changes.
    ProgettoModificato = false;
    const StrutturaEdiliziaTipo prima = t;
    EXPECT_FALSE(PrelevaStrutturaEdiliziaArchivio(int(id) + 100, 1));
    EXPECT_FALSE(PrelevaStrutturaEdiliziaArchivio(0, 1));
    EXPECT_TRUE(registro.box.back().testo.startsWith(QStringLiteral("La finestra 'Archivio strutture edilizie'")));
    EXPECT_EQ(t, prima);
    EXPECT_FALSE(ProgettoModificato);
}

// A row beyond what the project's reader takes (a user's archive of rows never held to their card): the
// take is refused naming the archive, the row, the field and the value, the slot stays as it was, and
// the project saved afterwards opens again.
TEST_P(TrasferimentiLibreria, UnaRigaFuoriDagliIntervalliDelProgettoNonEntra)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    ASSERT_TRUE(a.Apri());
    const QString O = QStringLiteral("O"), V = QStringLiteral("V");
    const struct {
        const char *caso;
        QStringList colonne;
        QVariantList valori;
        QVariant conducibilita;   // of the one layer of an opaque type
        const char *atteso;
    } casi[] = {
        {"the type's U", {"Descrizione", "tipos", "trasmittanza"}, {"Muro", O, RealePerArchivio(2000)}, RealePerArchivio(0.7f),
         "«trasmittanza» il valore 2000"},
        {"a layer's conductivity", {"Descrizione", "tipos"}, {"Muro", O}, RealePerArchivio(600), "«conducibilità» il valore 600"},
        {"a window's frame U", {"Descrizione", "tipos", "nserr", "trasm_telaio1"}, {"Finestra", V, 0, RealePerArchivio(2000)},
         QVariant(), "«trasm_telaio» il valore 2000"},
    };
    QTemporaryDir cartella;
    const QString file = cartella.filePath(QStringLiteral("progetto.osv"));
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const qint64 id = Struttura(c.colonne, c.valori);
        if (c.conducibilita.isValid()) {
            const auto k = ConnessioneArchivio().Inserisci(
                QStringLiteral("Strati"),
                {QStringLiteral("ID_struttura_edilizia"), QStringLiteral("Posizione"), QStringLiteral("Spessore"),
                 QStringLiteral("Descrizione"), QStringLiteral("conducibilità")},
                {id, 1, RealePerArchivio(0.3f), QStringLiteral("Laterizio"), c.conducibilita}, QStringLiteral("ID_strato"));
            ASSERT_TRUE(k) << ConnessioneArchivio().UltimoErrore().toStdString();
        }
        ProgettoModificato = false;
        const StrutturaEdiliziaTipo prima = StruttureEdilizieTipo[1];
        EXPECT_FALSE(PrelevaStrutturaEdiliziaArchivio(int(id), 1));
        const QString testo = registro.box.empty() ? QString() : registro.box.back().testo;
        EXPECT_TRUE(testo.contains(QString::fromUtf8(c.atteso)) && testo.contains(QStringLiteral("(codice %1)").arg(id)) &&
                    testo.contains(QStringLiteral("dell'archivio delle strutture edilizie")))
            << testo.toStdString();
        EXPECT_EQ(StruttureEdilizieTipo[1], prima);
        EXPECT_FALSE(ProgettoModificato);
        ASSERT_TRUE(SalvaProgetto(file, false));
        const RisultatoLettura r = LeggiFileProgetto(file);
        EXPECT_TRUE(r.Letto()) << r.messaggio.toStdString();
    }

    const auto ponte = ConnessioneArchivio().Inserisci(QStringLiteral("PontiTermici"),
                                                       {QStringLiteral("Descrizione"), QStringLiteral("trasm_lin")},
                                                       {QStringLiteral("Balcone"), RealePerArchivio(12)},
                                                       QStringLiteral("ID_ponte_termico"));
    ASSERT_TRUE(ponte);
    const PonteTermicoTipo prima = PontiTermiciTipo[1];
    EXPECT_FALSE(PrelevaPonteTermicoArchivio(int(*ponte), 1));
    EXPECT_TRUE(registro.box.back().testo.contains(QStringLiteral("«trasm_lin» il valore 12"))) << registro.box.back().testo.toStdString();
    EXPECT_EQ(PontiTermiciTipo[1].trasm_lin, prima.trasm_lin);
    ASSERT_TRUE(SalvaProgetto(file, false));
    EXPECT_TRUE(LeggiFileProgetto(file).Letto());
}

// A read-only archive is a file opened so.
class ArchivioSolaLettura : public TrasferimentiLibreria {};

TEST_P(ArchivioSolaLettura, NonRiceveNullaELoDice)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    ASSERT_TRUE(a.Apri());
    ConnessioneSQL &c = ConnessioneArchivio();
    c.Chiudi();
    ASSERT_TRUE(c.ApriSQLite(a.fileSQLite, ConnessioneSQL::ModoFile::SoloLettura));
    const int materiali = c.Valore(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\"")).toInt();
    StruttureEdilizieTipo[1] = Opaca();
    // Each store refuses before it asks anything: one box, the refusal, no question answered.
    const std::function<bool()> store[] = {[] { return InserisciStrutturaEdiliziaArchivio(1); },
                                           [] { return InserisciPonteTermicoArchivio(1); },
                                           [] { return InserisciMaterialeArchivio(1, 1); }};
    for (const auto &s : store) {
        registro.box.clear();
        registro.risposte = {Risposta::Si};
        EXPECT_FALSE(s());
        ASSERT_EQ(registro.box.size(), 1u);
        EXPECT_TRUE(registro.box.back().testo.contains(QStringLiteral("è aperto in sola lettura")))
            << registro.box.back().testo.toStdString();
        EXPECT_EQ(registro.box.back().pulsanti, Pulsanti::Ok);
    }
    EXPECT_NE(registro.TestoPannello(1), QStringLiteral("Struttura edilizia inserita in archivio"));
    EXPECT_EQ(c.Valore(QStringLiteral("SELECT COUNT(*) FROM \"PontiTermici\"")).toInt(), 0);
    EXPECT_EQ(c.Valore(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\"")).toInt(), materiali);
    EXPECT_EQ(c.Valore(QStringLiteral("SELECT COUNT(*) FROM \"StruttureEdilizie\"")).toInt(), 0);
    EXPECT_EQ(c.Valore(QStringLiteral("SELECT COUNT(*) FROM \"Strati\"")).toInt(), 0);
}

TEST_P(TrasferimentiLibreria, StoreDelTipoEDelMateriale)
{
    ArchivioProva a(GetParam());
    RICHIEDI_ARCHIVIO(a);
    ASSERT_TRUE(a.Apri());
    ConnessioneSQL &c = ConnessioneArchivio();
    StruttureEdilizieTipo[1] = Opaca();
    // Layer 2 out of use: rows 1, 2, 3 from layers 1, 3, 4.
    StruttureEdilizieTipo[1].Strati[4] = StruttureEdilizieTipo[1].Strati[3];
    StruttureEdilizieTipo[1].Strati[3] = StruttureEdilizieTipo[1].Strati[2];
    StruttureEdilizieTipo[1].Strati[2].materiale.usato = QStringLiteral("N");
    registro.risposte = {Risposta::No};
    EXPECT_FALSE(InserisciStrutturaEdiliziaArchivio(1));
    EXPECT_EQ(c.Valore(QStringLiteral("SELECT COUNT(*) FROM \"StruttureEdilizie\"")).toInt(), 0);
    registro.risposte = {Risposta::Si};
    EXPECT_TRUE(InserisciStrutturaEdiliziaArchivio(1));
    EXPECT_EQ(registro.TestoPannello(1), QStringLiteral("Struttura edilizia inserita in archivio"));
    const RisultatoSQL r = c.Interroga(QStringLiteral("SELECT \"Posizione\", \"Descrizione\", "
                                                      "\"calcola_massa_superficiale\" FROM \"Strati\" ORDER BY "
                                                      "\"Posizione\""));
    ASSERT_EQ(r.righe.size(), 3u);
    EXPECT_EQ(r.valore(0, QStringLiteral("Posizione")).toInt(), 1);
    EXPECT_EQ(r.valore(1, QStringLiteral("Posizione")).toInt(), 2);
    EXPECT_EQ(r.valore(1, QStringLiteral("Descrizione")).toString(), QStringLiteral("Laterizio forato"));
    EXPECT_EQ(SiNoDaArchivio(r.valore(1, QStringLiteral("calcola_massa_superficiale"))), -1);
    EXPECT_EQ(r.valore(2, QStringLiteral("Descrizione")).toString(), QStringLiteral("Cappotto d'isolante"));
    EXPECT_FALSE(ProgettoModificato);

    // The layer's material as a new archive material, apostrophe and all.
    registro.risposte = {Risposta::Si};
    EXPECT_TRUE(InserisciMaterialeArchivio(1, 4));
    EXPECT_EQ(registro.TestoPannello(1), QStringLiteral("Materiale inserito in archivio"));
    const RisultatoSQL m = c.Interroga(QStringLiteral("SELECT * FROM \"Materiali\" WHERE \"Descrizione\"=?"),
                                       {QStringLiteral("Cappotto d'isolante")});
    ASSERT_EQ(m.righe.size(), 1u);
    EXPECT_FLOAT_EQ(m.valore(0, QStringLiteral("conduttanza")).toFloat(), 2.5f);
    EXPECT_FLOAT_EQ(m.valore(0, QStringLiteral("permeabilità1")).toFloat(), 0.0012f);
    EXPECT_EQ(m.valore(0, QStringLiteral("tipologia")).toString(), QStringLiteral("Tipo 3"));
    const int materiali = c.Valore(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\"")).toInt();
    registro.risposte = {Risposta::No};
    EXPECT_FALSE(InserisciMaterialeArchivio(1, 4));
    EXPECT_EQ(c.Valore(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\"")).toInt(), materiali);
}

INSTANTIATE_TEST_SUITE_P(File, ArchivioSolaLettura, ::testing::Values(Modo::File),
                         [](const auto &info) { return NomeModo(info.param); });
INSTANTIATE_TEST_SUITE_P(Modi, TrasferimentiLibreria, ::testing::Values(Modo::File, Modo::ODBC, Modo::Server),
                         [](const auto &info) { return NomeModo(info.param); });

} // namespace
