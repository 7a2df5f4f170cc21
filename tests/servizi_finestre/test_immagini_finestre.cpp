// The window pictures of the Edit menu's "Copia" submenu: which control's picture the copy and the save
// take, by the window's kind and the pages its tab controls show, against recording windows.
#include "servizi_finestre/immagini_finestre.h"

#include "common/registro_messaggi.h"
#include "impostazioni/impostazioni_programma.h"
#include "servizi_finestre/finestra_figlia.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A window that shows the pages it is told and answers every control with a picture named after it.
class FinestraRegistratrice : public FinestraFiglia {
public:
    explicit FinestraRegistratrice(QString tag) : tag_(std::move(tag)) {}
    QString Tag() const override { return tag_; }
    int PaginaSchede(const QString &s) const override { return pagine.value(s, -1); }
    QString TitoloPaginaSchede(const QString &s) const override { return titoli.value(s); }
    QString ControlloSelezionato() const override { return selezionato; }
    QImage ImmagineControllo(const QString &controllo) const override
    {
        if (vuoti.contains(controllo))
            return {};
        QImage i(4, 3, QImage::Format_RGB32);
        i.fill(Qt::green);
        i.setText(QStringLiteral("controllo"), controllo);
        return i;
    }

    QHash<QString, int> pagine;
    QHash<QString, QString> titoli;
    QString selezionato;
    QSet<QString> vuoti;

private:
    QString tag_;
};

struct Appunti {
    QStringList messi; // "controllo" of each picture put, or "testo:" + text
    AmbienteImmagini ambiente(const QString &selezione = {}, bool disegno = false)
    {
        AmbienteImmagini a;
        a.voceVisibile = [disegno](const QString &v) { return disegno && v == QLatin1String("mnuDisegno"); };
        a.testoSelezionato = [selezione] { return selezione; };
        a.mettiImmagine = [this](const QImage &i) { messi << i.text(QStringLiteral("controllo")); };
        a.mettiTesto = [this](const QString &t) { messi << QStringLiteral("testo:") + t; };
        return a;
    }
};

struct Caso {
    const char *tag;
    std::vector<std::pair<const char *, int>> pagine;
    std::vector<std::pair<const char *, const char *>> titoli;
    const char *selezionato;
    bool disegno;
    QStringList copiati;
    const char *messaggio; // the status text after the copy ("" for none)
    const char *salvato;   // the control the save writes, "" for none
};

const Caso Casi[] = {
    {"Grafici", {{"vsIndexTab1", 0}, {"vsIndexTab2", 0}}, {}, "", false, {"FWGraphPie1"}, "Grafico copiato negli appunti", "FWGraphPie1"},
    {"Grafici", {{"vsIndexTab1", 0}, {"vsIndexTab2", 1}}, {}, "", false, {"FWGraphBar1"}, "Grafico copiato negli appunti", "FWGraphBar1"},
    // The zone tab on its second page picks the second zone's chart.
    {"Grafici", {{"vsIndexTab1", 0}, {"vsIndexTab2", 2}, {"C1TabScambiTermiciZoneTermiche", 1}}, {}, "", false,
     {"FWGraphBar2(2)"}, "Grafico copiato negli appunti", "FWGraphBar2(2)"},
    {"Grafici", {{"vsIndexTab1", 0}, {"vsIndexTab2", 3}}, {}, "", false, {"FWGraphBar3"}, "Grafico copiato negli appunti", "FWGraphBar3"},
    {"Grafici", {{"vsIndexTab1", 1}}, {}, "", false, {"FWGraphPie2"}, "Grafico copiato negli appunti", "FWGraphPie2"},
    {"Grafici", {{"vsIndexTab1", 2}}, {}, "", false, {"FWGraphBar4"}, "Grafico copiato negli appunti", "FWGraphBar4"},
    {"Grafici", {{"vsIndexTab1", 3}, {"C1Tab1", 0}}, {}, "", false, {"FWGraphBar5"}, "Grafico copiato negli appunti", "FWGraphBar5"},
    {"Grafici", {{"vsIndexTab1", 3}, {"C1Tab1", 1}}, {}, "", false, {"FWGraphBar13"}, "Grafico copiato negli appunti", "FWGraphBar13"},
    {"Grafici", {{"vsIndexTab1", 4}, {"C1TabRinnovabili", 0}}, {}, "", false, {"FWGraphBarSolareTermico"},
     "Grafico copiato negli appunti", "FWGraphBarSolareTermico"},
    {"Grafici", {{"vsIndexTab1", 4}, {"C1TabRinnovabili", 1}}, {}, "", false, {"FWGraphBarFotovoltaico"},
     "Grafico copiato negli appunti", "FWGraphBarFotovoltaico"},
    {"Grafici", {{"vsIndexTab1", 5}}, {}, "FWGraphBarEtaC", false, {"FWGraphBarEtaC"}, "Grafico copiato negli appunti",
     "FWGraphBarEtaC"},
    // The last page before any chart was clicked, or after a click elsewhere: nothing, and nothing said.
    {"Grafici", {{"vsIndexTab1", 5}}, {}, "", false, {}, "", ""},
    {"Grafici", {{"vsIndexTab1", 5}}, {}, "FWGraphPie1", false, {}, "", ""},
    // The climate archive off its charts page copies the selected text, silently; it saves nothing there.
    {"DatiClimatici", {{"vsIndexTab1", 0}}, {}, "", false, {"testo:Roma"}, "", ""},
    {"DatiClimatici", {{"vsIndexTab1", 1}, {"vsIndexTab2", 2}}, {}, "", false, {"FWGraphBar3"},
     "Grafico copiato negli appunti", "FWGraphBar3"},
    {"DatiClimatici", {{"vsIndexTab1", 1}, {"vsIndexTab2", 3}}, {}, "", false, {}, "", ""},
    {"Edilizie", {{"vsIndexTab1", 2}}, {{"vsIndexTab1", "Glaser"}}, "", false, {"Picture1(4)"},
     "Diagramma copiato negli appunti", "Picture1(4)"},
    {"Edilizie", {{"vsIndexTab1", 1}}, {{"vsIndexTab1", "Temperature"}}, "", false, {"Picture1(3)"},
     "Diagramma copiato negli appunti", "Picture1(3)"},
    {"Edilizie", {{"vsIndexTab1", 0}}, {{"vsIndexTab1", "Composizione"}}, "", false, {}, "", ""},
    {"dispersioni", {{"vsIndexTab2", 2}}, {{"vsIndexTab2", "Verifiche"}}, "", false, {"PicPrestazioneGlobale2015"},
     "Diagramma copiato negli appunti", "PicPrestazioneGlobale2015"},
    {"dispersioni", {{"vsIndexTab2", 1}}, {{"vsIndexTab2", "Rendimenti"}}, "", false, {}, "", ""},
    // The plan is copied while the drawing menu shows, never saved.
    {"Progetto", {}, {}, "", true, {"Planix1"}, "Disegno copiato negli appunti", ""},
    // The heat pump's chart by its page's caption, whether the generator shows one page or three.
    {"Progetto",
     {{"vsIndexTab1", 2}, {"C1TabImpianti", 0}, {"vsIndexTab3", 0}, {"vsIndexTab33", 1}, {"vsIndexTab10", 0}, {"C1Tab6", 2}},
     {{"vsIndexTab10", "Pompa di calore"}}, "", false, {"PictureEER"}, "Grafico copiato negli appunti", "PictureEER"},
    {"Progetto",
     {{"vsIndexTab1", 2}, {"C1TabImpianti", 0}, {"vsIndexTab3", 0}, {"vsIndexTab33", 1}, {"vsIndexTab10", 2}, {"C1Tab6", 2}},
     {{"vsIndexTab10", "Pompa di calore"}}, "", true, {"Planix1", "PictureEER"}, "Grafico copiato negli appunti", "PictureEER"},
    {"Progetto",
     {{"vsIndexTab1", 2}, {"C1TabImpianti", 0}, {"vsIndexTab3", 0}, {"vsIndexTab33", 1}, {"vsIndexTab10", 0}, {"C1Tab6", 2}},
     {{"vsIndexTab10", "Generatore a combustione"}}, "", false, {}, "", ""},
    {"Materiali", {{"vsIndexTab1", 1}}, {}, "", true, {}, "", ""},
};

std::unique_ptr<FinestraRegistratrice> Finestra(const Caso &c)
{
    auto f = std::make_unique<FinestraRegistratrice>(QString::fromLatin1(c.tag));
    for (const auto &[s, p] : c.pagine)
        f->pagine.insert(QString::fromLatin1(s), p);
    for (const auto &[s, t] : c.titoli)
        f->titoli.insert(QString::fromLatin1(s), QString::fromLatin1(t));
    f->selezionato = QString::fromLatin1(c.selezionato);
    return f;
}

TEST(ImmaginiFinestre, CopyTakesThePictureOfTheTableRowsThatHold)
{
    for (const Caso &c : Casi) {
        RegistroMessaggi registro;
        auto f = Finestra(c);
        Appunti appunti;
        const bool copiata = CopiaImmagineFinestra(f.get(), appunti.ambiente(QStringLiteral("Roma"), c.disegno));
        SCOPED_TRACE(std::string(c.tag) + " " + (c.copiati.isEmpty() ? "-" : c.copiati.join(',').toStdString()));
        EXPECT_EQ(appunti.messi, c.copiati);
        EXPECT_EQ(copiata, !c.copiati.isEmpty());
        EXPECT_EQ(registro.TestoPannello(1), QString::fromUtf8(c.messaggio));
        // One status text per picture put, none for the text.
        const qsizetype immagini = c.copiati.filter(QRegularExpression(QStringLiteral("^(?!testo:)"))).size();
        EXPECT_EQ(registro.scritture[0].size(), immagini);
    }
}

TEST(ImmaginiFinestre, APictureTheControlDoesNotHaveLeavesTheClipboardAlone)
{
    RegistroMessaggi registro;
    FinestraRegistratrice f(QStringLiteral("Edilizie"));
    f.pagine.insert(QStringLiteral("vsIndexTab1"), 2);
    f.titoli.insert(QStringLiteral("vsIndexTab1"), QStringLiteral("Glaser"));
    f.vuoti.insert(QStringLiteral("Picture1(4)"));
    Appunti appunti;
    EXPECT_FALSE(CopiaImmagineFinestra(&f, appunti.ambiente()));
    EXPECT_TRUE(appunti.messi.isEmpty());
    EXPECT_TRUE(registro.scritture[0].isEmpty());
    // The climate archive's text copy without a selection leaves it too.
    FinestraRegistratrice clima(QStringLiteral("DatiClimatici"));
    clima.pagine.insert(QStringLiteral("vsIndexTab1"), 0);
    EXPECT_FALSE(CopiaImmagineFinestra(&clima, appunti.ambiente()));
    EXPECT_TRUE(appunti.messi.isEmpty());
    EXPECT_FALSE(CopiaImmagineFinestra(nullptr, appunti.ambiente()));
}

TEST(ImmaginiFinestre, SaveWritesTheBitmapAndSaysSoOnlyWhenWritten)
{
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const ImpostazioniProgramma prima = Impostazioni;
    Impostazioni.SaveImageDir = QStringLiteral("/non/esiste");
    for (const Caso &c : Casi) {
        RegistroMessaggi registro;
        auto f = Finestra(c);
        Appunti appunti;
        AmbienteImmagini a = appunti.ambiente(QStringLiteral("Roma"), c.disegno);
        int dialoghi = 0;
        QString iniziale;
        const QString file = cartella.filePath(QStringLiteral("figura.bmp"));
        QFile::remove(file);
        a.sceltaFile = [&](const QString &inizio) {
            ++dialoghi;
            iniziale = inizio;
            return file;
        };
        const bool scritta = SalvaImmagineFinestra(f.get(), a);
        const bool atteso = *c.salvato != 0;
        SCOPED_TRACE(std::string(c.tag) + " " + c.salvato);
        EXPECT_EQ(scritta, atteso);
        // No picture, no dialog; the clipboard is never touched.
        EXPECT_EQ(dialoghi, atteso ? 1 : 0);
        EXPECT_TRUE(appunti.messi.isEmpty());
        EXPECT_EQ(QFile::exists(file), atteso);
        EXPECT_EQ(registro.TestoPannello(1), atteso ? QStringLiteral("Immagine salvata") : QString());
        if (atteso) {
            EXPECT_EQ(QImageReader(file).format(), "bmp");
        }
    }
    EXPECT_EQ(QDir::fromNativeSeparators(Impostazioni.SaveImageDir), cartella.path());

    // A cancelled dialog writes nothing and says nothing; a failed write says so.
    RegistroMessaggi registro;
    FinestraRegistratrice f(QStringLiteral("Edilizie"));
    f.pagine.insert(QStringLiteral("vsIndexTab1"), 1);
    f.titoli.insert(QStringLiteral("vsIndexTab1"), QStringLiteral("Temperature"));
    Appunti appunti;
    AmbienteImmagini a = appunti.ambiente();
    a.sceltaFile = [](const QString &) { return QString(); };
    EXPECT_FALSE(SalvaImmagineFinestra(&f, a));
    EXPECT_TRUE(registro.scritture[0].isEmpty());
    EXPECT_TRUE(registro.box.empty());
    a.sceltaFile = [&](const QString &) { return cartella.filePath(QStringLiteral("manca/figura.bmp")); };
    EXPECT_FALSE(SalvaImmagineFinestra(&f, a));
    EXPECT_EQ(registro.testiBox(), QStringList{QStringLiteral("Errore nel salvataggio dell'immagine")});
    EXPECT_TRUE(registro.scritture[0].isEmpty());
    Impostazioni = prima;
}

} // namespace
