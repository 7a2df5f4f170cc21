// The Glaser profile and chart of a project's structure type and the document of every opaque type:
// the worked wall of the structure archive's diagram (temperatures, pressures, vapour resistances),
// the boxes and hatches of the section, the cases where the vapour line or the profile cannot be
// drawn, the layers of positive thickness whatever their slots, and the pages of the document.
#include "ambiente_documenti_prova.h"
#include "common/locale_prova.h"
#include "common/stampa_qstring.h"
#include "confronto_classi.h"
#include "costruttore_progetto.h"
#include "tabelle_lette.h"
#include "testo_pagine.h"

#include "archive_db/retini.h"
#include "archives/archivio_strutture.h"
#include "documents/documento.h"
#include "documents/genera_documento.h"
#include "documents/schede/diagrammi_glaser.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/calcoli.h"
#include "model/progetto.h"

#include <QCoreApplication>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>

#include <gtest/gtest.h>

namespace {

struct DatiStrato {
    int slot;
    const char *materiale;
    float s, lambda, C, delta;
    int pattern = 0;
};

// An opaque type whose resistance is the sum of its layers' and surfaces' as the editor keeps it.
int TipoOpaco(CostruttoreProgetto &c, const char *descrizione, std::initializer_list<DatiStrato> strati, float Rsi = 0.13f,
              float Rse = 0.04f)
{
    const int n = c.Tipo(QStringLiteral("O"), 0);
    StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(n)];
    t.descrizione = QString::fromUtf8(descrizione);
    t.categoria = QStringLiteral("Pareti");
    t.resistenza_termica_sup_interna = Rsi;
    t.resistenza_termica_sup_esterna = Rse;
    float R = Rsi + Rse, S = 0;
    for (const DatiStrato &d : strati) {
        Strato &s = t.Strati[std::size_t(d.slot)];
        s.spessore = d.s;
        s.pattern = d.pattern;
        s.materiale.usato = QStringLiteral("S");
        s.materiale.descrizione = QString::fromUtf8(d.materiale);
        s.materiale.conducibilita = d.lambda;
        s.materiale.conduttanza = d.C;
        s.materiale.permeabilita1 = d.delta;
        S += d.s;
        R += d.lambda > 0 ? d.s / d.lambda : d.C > 0 ? 1 / d.C : 0;
    }
    t.spessore_totale = S;
    t.resistenza_termica = R;
    t.trasmittanza = R > 0 ? 1 / R : 0;
    return n;
}

// The winter and summer conditions of the tests, the program's again afterwards.
class ConImpostazioni {
public:
    ConImpostazioni()
    {
        CaricaTabellaPressioneSaturazione();   // as the program loads it at start
        Impostazioni.ti = 20;
        Impostazioni.te = -5;
        Impostazioni.um_int = 50;
        Impostazioni.um_est = 90;
        Impostazioni.ti_sum = 26;
        Impostazioni.te_sum = 32;
        Impostazioni.um_int_sum = 65;
        Impostazioni.um_est_sum = 70;
        Impostazioni.GlaserCondizioniProgetto = 1;   // the pages of the settings' design conditions
    }
    ~ConImpostazioni() { Impostazioni = salvate_; }
    ConImpostazioni(const ConImpostazioni &) = delete;
    ConImpostazioni &operator=(const ConImpostazioni &) = delete;

private:
    ImpostazioniProgramma salvate_ = Impostazioni;
};

std::vector<const ElementoDisegno *> Linee(const DisegnoStruttura &d, QColor colore, int spessore)
{
    std::vector<const ElementoDisegno *> l;
    for (const ElementoDisegno &e : d.elementi)
        if (e.tipo == ElementoDisegno::Tipo::Linea && e.colore == colore && e.spessore == spessore)
            l.push_back(&e);
    return l;
}
// The pointers point into the drawing: a temporary one would leave them dangling.
std::vector<const ElementoDisegno *> Riquadri(DisegnoStruttura &&) = delete;
bool HaTesto(const DisegnoStruttura &d, const QString &t)
{
    for (const ElementoDisegno &e : d.elementi)
        if (e.tipo == ElementoDisegno::Tipo::Testo && e.testo == t)
            return true;
    return false;
}
std::vector<const ElementoDisegno *> Riquadri(const DisegnoStruttura &d)
{
    std::vector<const ElementoDisegno *> l;
    for (const ElementoDisegno &e : d.elementi)
        if (e.tipo == ElementoDisegno::Tipo::Riquadro)
            l.push_back(&e);
    return l;
}

const QColor Blu(0, 0, 255), Verde(0, 255, 0);

// The wall of the structure archive's worked example: 0.25 m of λ 0.5 and δ 20, 0.1 m of λ 0.04 and δ 150.
int MuroEsempio(CostruttoreProgetto &c)
{
    return TipoOpaco(c, "  Muro esempio ", {{1, "Mattoni", 0.25f, 0.5f, 0, 20}, {2, "Isolante", 0.1f, 0.04f, 0, 150}});
}

TEST(ProfiloGlaser, MuroDiEsempio)
{
    ConImpostazioni impostazioni;
    CostruttoreProgetto c;
    const int n = MuroEsempio(c);
    const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(n)];
    const std::vector<StratoProfilo> strati = StratiGlaserTipo(t);
    const ProfiloGlaser g = CalcolaProfiloGlaser(CondizioniGlaserTipo(t), strati);
    ASSERT_TRUE(g.temperature.disegnabile);
    const std::vector<float> T = {20, 18.975f, 15.032f, -4.684f, -4.9995f, -5};
    const std::vector<float> Ps = {2338, 2194, 1709, 413, 402, 402};
    ASSERT_EQ(g.temperature.T.size(), T.size());
    for (std::size_t k = 0; k < T.size(); ++k) {
        EXPECT_NEAR(g.temperature.T[k], T[k], 0.001) << k;
        EXPECT_EQ(g.Ps[k], Ps[k]) << k;
    }
    EXPECT_NEAR(g.Z[1], 0.25 / 20e-12, 1e4);
    EXPECT_NEAR(g.Z[2], 0.1 / 150e-12, 1e3);
    EXPECT_NEAR(g.Pv[0], 1169, 0.5);
    EXPECT_NEAR(g.Pv[1], 1169, 0.5);
    EXPECT_NEAR(g.Pv[2], 402.67, 0.05);
    EXPECT_NEAR(g.Pv[3], 361.8, 0.05);
    EXPECT_NEAR(g.Pv[5], 361.8, 0.05);
    const DisegnoStruttura d = DisegnoGlaserTipo(n, RetiniPredefiniti());
    EXPECT_TRUE(HaTesto(d, QStringLiteral("Diagramma di Glaser per la struttura edilizia S%1: \"Muro esempio\"").arg(n)));
    // Two indoor, two layer and two outdoor segments of each line, the legend's besides.
    EXPECT_EQ(Linee(d, Blu, 2).size(), 7u);
    EXPECT_EQ(Linee(d, Verde, 2).size(), 7u);
    EXPECT_NEAR(Linee(d, Verde, 2)[0]->a.y(), 42.68, 0.01);

    // The same layers in the structure archive give the same profile.
    std::vector<RigaArchivio> righe;
    for (const auto &[s, l, dl] : {std::tuple{0.25, 0.5, 20.0}, std::tuple{0.1, 0.04, 150.0}})
        righe.push_back({{QStringLiteral("Spessore"), s}, {QString::fromUtf8("conducibilità"), l}, {QString::fromUtf8("permeabilità1"), dl}});
    StrutturaEdiliziaArchivio archivio;
    archivio.resistenza_termica_sup_interna = t.resistenza_termica_sup_interna;
    archivio.resistenza_termica_sup_esterna = t.resistenza_termica_sup_esterna;
    archivio.resistenza_termica = t.resistenza_termica;
    archivio.spessore_totale = t.spessore_totale;
    const ProfiloGlaser a = CalcolaProfiloGlaser(CondizioniStruttura(archivio), StratiProfiloDaRighe(righe));
    EXPECT_EQ(a.Ps, g.Ps);
    EXPECT_EQ(a.Pv, g.Pv);
}

TEST(ProfiloGlaser, CasiLimite)
{
    ConImpostazioni impostazioni;
    CostruttoreProgetto c;
    struct Caso {
        const char *nome;
        std::function<void()> prova;
    };
    const Caso casi[] = {
        {"T(1) of ti 20, te -5, Rsi 0.13, R 2.5",
         [&] {
             const int n = TipoOpaco(c, "a", {{1, "x", 0.3f, 0.13f, 0, 10}});
             StruttureEdilizieTipo[std::size_t(n)].resistenza_termica = 2.5f;
             const auto &t = StruttureEdilizieTipo[std::size_t(n)];
             EXPECT_NEAR(CalcolaProfiloGlaser(CondizioniGlaserTipo(t), StratiGlaserTipo(t)).temperature.T[1], 18.7, 1e-4);
         }},
        {"boxes 20, 40, 20 from x 50, 70, 110",
         [&] {
             const int n = TipoOpaco(c, "b", {{1, "x", 0.1f, 1, 0, 10}, {2, "y", 0.2f, 1, 0, 10}, {3, "z", 0.1f, 1, 0, 10}});
             const DisegnoStruttura d = DisegnoGlaserTipo(n, RetiniPredefiniti());
             const auto r = Riquadri(d);
             ASSERT_EQ(r.size(), 3u);
             const double x[] = {50, 70, 110}, w[] = {20, 40, 20};
             for (std::size_t i = 0; i < 3; ++i) {
                 EXPECT_NEAR(r[i]->a.x(), x[i], 1e-4);
                 EXPECT_NEAR(r[i]->b.x() - r[i]->a.x(), w[i], 1e-4);
             }
         }},
        {"twelve layers reach the outside vapour pressure",
         [&] {
             const int n = TipoOpaco(c, "c", {});
             auto &t = StruttureEdilizieTipo[std::size_t(n)];
             for (int i = 1; i <= 12; ++i) {
                 t.Strati[std::size_t(i)].spessore = 0.02f * i;
                 t.Strati[std::size_t(i)].materiale.conducibilita = 0.1f * i;
                 t.Strati[std::size_t(i)].materiale.permeabilita1 = 5.0f * i;
                 t.spessore_totale += 0.02f * i;
                 t.resistenza_termica += 0.2f;
             }
             const ProfiloGlaser g = CalcolaProfiloGlaser(CondizioniGlaserTipo(t), StratiGlaserTipo(t));
             ASSERT_EQ(g.temperature.N, 13);
             EXPECT_NEAR(g.Pv[13], g.Pv[15], 0.01);
             EXPECT_NEAR(g.Pv[15], 0.9f * g.Ps[15], 0.01);
         }},
        {"a layer without permeability: message, no green line, no P. vap.",
         [&] {
             const int n = TipoOpaco(c, "d", {{1, "x", 0.2f, 0.5f, 0, 20}, {2, "vetro cellulare", 0.05f, 0.05f, 0, 0}});
             const DisegnoStruttura d = DisegnoGlaserTipo(n, RetiniPredefiniti());
             EXPECT_TRUE(HaTesto(d, QStringLiteral("Diagramma delle pressioni di vapore non visualizzabile")));
             EXPECT_TRUE(Linee(d, Verde, 2).empty());
             EXPECT_FALSE(HaTesto(d, QStringLiteral("P. vap.")));
             EXPECT_TRUE(HaTesto(d, QStringLiteral("P. sat.")));
         }},
        {"R 0 draws no layer segment",
         [&] {
             const int n = TipoOpaco(c, "e", {{1, "x", 0.2f, 0.5f, 0, 20}});
             StruttureEdilizieTipo[std::size_t(n)].resistenza_termica = 0;
             for (const ElementoDisegno *l : Linee(DisegnoGlaserTipo(n, RetiniPredefiniti()), Blu, 2))
                 EXPECT_FALSE(l->a.x() >= 50 && l->b.x() <= 130 && l->a.x() < l->b.x()) << l->a.x();
         }},
        {"equal extremes draw both lines flat at y 10",
         [&] {
             Impostazioni.te = Impostazioni.ti;
             Impostazioni.um_int = Impostazioni.um_est = 100;
             const int n = TipoOpaco(c, "f", {{1, "x", 0.2f, 0.5f, 0, 20}});
             const DisegnoStruttura d = DisegnoGlaserTipo(n, RetiniPredefiniti());
             for (const QColor &colore : {Blu, Verde})
                 for (const ElementoDisegno *l : Linee(d, colore, 2))
                     if (l->a.x() < 140) {
                         EXPECT_NEAR(l->a.y(), 10, 1e-4);
                         EXPECT_NEAR(l->b.y(), 10, 1e-4);
                     }
             Impostazioni.te = -5;
             Impostazioni.um_int = 50;
             Impostazioni.um_est = 90;
         }},
        {"te -30 takes the saturation pressure of the formula",
         [&] {
             Impostazioni.te = -30;
             const int n = TipoOpaco(c, "g", {{1, "x", 0.2f, 0.5f, 0, 20}});
             const auto &t = StruttureEdilizieTipo[std::size_t(n)];
             const ProfiloGlaser g = CalcolaProfiloGlaser(CondizioniGlaserTipo(t), StratiGlaserTipo(t));
             // EN ISO 13788 over ice: 610.5 exp(21.875 θ / (265.5 + θ)).
             const double atteso = 610.5 * std::exp(21.875 * -30 / (265.5 - 30));
             EXPECT_NEAR(g.Ps.back(), atteso, 1);
             EXPECT_NEAR(g.Pv.back(), 0.9 * g.Ps.back(), 0.01);
             EXPECT_GT(g.Pv.back(), 0);
             Impostazioni.te = -5;
         }},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        k.prova();
    }
}

// Layers in slots 1 and 3 are the profile's, the chart's and the table's layers 1 and 2.
TEST(ProfiloGlaser, StratiNonContigui)
{
    ConImpostazioni impostazioni;
    CostruttoreProgetto c;
    const int n = TipoOpaco(c, "Parete", {{1, "Intonaco", 0.02f, 0.7f, 0, 18}, {3, "Mattoni", 0.3f, 0.5f, 0, 20}});
    const auto &t = StruttureEdilizieTipo[std::size_t(n)];
    const std::vector<StratoProfilo> strati = StratiGlaserTipo(t);
    ASSERT_EQ(strati.size(), 2u);
    EXPECT_EQ(strati[1].numero, 3);
    const ProfiloGlaser g = CalcolaProfiloGlaser(CondizioniGlaserTipo(t), strati);
    ASSERT_EQ(g.temperature.N, 3);
    EXPECT_NEAR(g.Pv[3], g.Pv[5], 0.01);
    const DisegnoStruttura d = DisegnoGlaserTipo(n, RetiniPredefiniti());
    EXPECT_EQ(Riquadri(d).size(), 2u);
    EXPECT_TRUE(HaTesto(d, QStringLiteral("3")));
}

// What a user sees of a wall whose vapour diagram cannot be drawn, with a description of ordinary
// length: the title and the note each land on no other element's ink, at the window's and the
// document's sizes, and neither is cut at a margin (the note stood on the bottom edge, where the
// document's description line follows the picture).
TEST(ProfiloGlaser, TitoloENotaNonCopronoNullaENonSonoTagliati)
{
    ConImpostazioni impostazioni;
    CostruttoreProgetto c;
    const int n = TipoOpaco(c, "Muratura in blocchi di laterizio alveolato da 30 cm con cappotto in EPS",
                            {{1, "Laterizio", 0.3f, 0.3f, 0, 10}, {2, "vetro cellulare", 0.05f, 0.05f, 0, 0}});
    const DisegnoStruttura d = DisegnoGlaserTipo(n, RetiniPredefiniti());
    const QString nota = QStringLiteral("Diagramma delle pressioni di vapore non visualizzabile");
    const QString titolo = TitoloGlaserTipo(n, StruttureEdilizieTipo[std::size_t(n)].descrizione);
    ASSERT_TRUE(HaTesto(d, nota));
    ASSERT_TRUE(HaTesto(d, titolo));
    auto parte = [&](const QString &testo, bool sua) {
        DisegnoStruttura p;
        for (const ElementoDisegno &e : d.elementi)
            if ((e.tipo == ElementoDisegno::Tipo::Testo && e.testo == testo) == sua)
                p.elementi.push_back(e);
        return p;
    };
    for (const QSize dimensione : {QSize(600, 300), QSize(1130, 520), QSize(360, 180)}) {
        for (const QString &testo : {titolo, nota}) {
            SCOPED_TRACE(testo.left(20).toStdString() + " " + std::to_string(dimensione.width()));
            const QImage proprio = DipingiDisegno(parte(testo, true), dimensione.width(), dimensione.height());
            const QImage altri = DipingiDisegno(parte(testo, false), dimensione.width(), dimensione.height());
            int inchiostro = 0, sopra = 0, destra = -1, basso = -1;
            for (int y = 0; y < proprio.height(); ++y)
                for (int x = 0; x < proprio.width(); ++x) {
                    if (proprio.pixel(x, y) == qRgb(255, 255, 255))
                        continue;
                    ++inchiostro;
                    destra = std::max(destra, x);
                    basso = std::max(basso, y);
                    sopra += altri.pixel(x, y) != qRgb(255, 255, 255);
                }
            EXPECT_GT(inchiostro, 0);
            EXPECT_EQ(sopra, 0);
            EXPECT_LT(destra, dimensione.width() - 3);
            EXPECT_LT(basso, dimensione.height() - 3);
        }
    }
    // Kept for a look in the build folder.
    DipingiDisegno(d, 600, 300).save(QCoreApplication::applicationDirPath() + QStringLiteral("/glaser_non_visualizzabile.png"));
}

// Drawings compared with their references (tests/fixtures/documents), kept in the build folder.
TEST(ProfiloGlaser, Disegni)
{
    ConImpostazioni impostazioni;
    CostruttoreProgetto c;
    const int tre = TipoOpaco(c, "Parete a tre strati",
                              {{1, "Intonaco", 0.02f, 0.7f, 0, 18}, {2, "Laterizio", 0.25f, 0.4f, 0, 25}, {3, "Isolante", 0.08f, 0.035f, 0, 150}});
    EXPECT_TRUE(UgualeAlRiferimentoClassi(DipingiDisegno(DisegnoGlaserTipo(tre, RetiniPredefiniti()), 800, 400),
                                          QStringLiteral("glaser_tre_strati.png")));
    // Seven layers, the sixth with a hatch picture: horizontal, vertical, upward and downward
    // diagonals, crossed lines, the picture, and horizontal lines again.
    const int sette = TipoOpaco(c, "Sette strati",
                                {{1, "a", 0.05f, 1, 0, 10}, {2, "b", 0.05f, 1, 0, 10}, {3, "c", 0.05f, 1, 0, 10}, {4, "d", 0.05f, 1, 0, 10},
                                 {5, "e", 0.05f, 1, 0, 10}, {6, "f", 0.05f, 1, 0, 10, 3}, {7, "g", 0.05f, 1, 0, 10}});
    const DisegnoStruttura d = DisegnoGlaserTipo(sette, RetiniPredefiniti());
    const auto r = Riquadri(d);
    ASSERT_EQ(r.size(), 7u);
    const Qt::BrushStyle attesi[] = {Qt::HorPattern, Qt::VerPattern, Qt::BDiagPattern, Qt::FDiagPattern,
                                     Qt::CrossPattern, Qt::NoBrush, Qt::HorPattern};
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(r[i]->riempimento, attesi[i]) << i;
    EXPECT_FALSE(r[5]->immagine.isNull());
    // A code below 1 (an old file's) takes the layer's own picture, as code 1 does.
    Strato &proprio = StruttureEdilizieTipo[std::size_t(sette)].Strati[2];
    proprio.pattern = -1;
    proprio.customPattern = ImageListRetini.Conta() > 0 ? ImageListRetini.Immagine(1).immagine : RetiniPredefiniti().Immagine(1).immagine;
    const DisegnoStruttura dProprio = DisegnoGlaserTipo(sette, RetiniPredefiniti());
    const auto conProprio = Riquadri(dProprio);
    EXPECT_EQ(conProprio[1]->riempimento, Qt::NoBrush);
    EXPECT_FALSE(conProprio[1]->immagine.isNull());
    proprio.pattern = 0;
    EXPECT_TRUE(UgualeAlRiferimentoClassi(DipingiDisegno(d, 800, 400), QStringLiteral("glaser_retini.png")));
}

class DocumentoGlaser : public ::testing::TestWithParam<const char *> {
protected:
    LocaleProva locale{GetParam()};
    bool it = QByteArray(GetParam()).startsWith("it");
    AmbienteDocumentiProva documenti;
    ConImpostazioni impostazioni;
    CostruttoreProgetto c;
    ControlloTesto ctl;
};

QString N(const char *c, bool it)
{
    QString s = QString::fromUtf8(c);
    if (it)
        for (QChar &ch : s)
            ch = ch == u'.' ? u',' : ch == u',' ? u'.' : ch;
    return s;
}

TEST_P(DocumentoGlaser, UnaPaginaPerTipoOpaco)
{
    // Nothing but the frame without opaque types.
    GeneraDiagrammiGlaser(ctl);
    EXPECT_FALSE(ctl.Testo().contains(QStringLiteral("Diagramma di Glaser")));

    const int muro = MuroEsempio(c);
    c.Tipo(QStringLiteral("V"), 1.8f);
    TipoOpaco(c, "Solaio", {{1, "Calcestruzzo", 0.2f, 1.9f, 0, 1.5f}, {2, "Massetto", 0.05f, 1.4f, 0, 2}, {4, "Parquet", 0.015f, 0.18f, 0, 4}});
    StruttureEdilizieTipo[std::size_t(muro)].trasmittanza = 0.3f;
    TipoOpaco(c, "Senza spessore", {});
    GeneraDiagrammiGlaser(ctl);

    const QString pagine = TestoConPagine(ctl);
    EXPECT_EQ(pagine.count(QStringLiteral("Diagramma di Glaser\n")), 2);
    EXPECT_EQ(pagine.count(QLatin1Char('\f')), 1);
    EXPECT_LT(pagine.indexOf(QStringLiteral("Muro esempio")), pagine.indexOf(QLatin1Char('\f')));
    EXPECT_GT(pagine.indexOf(QStringLiteral("Solaio")), pagine.indexOf(QLatin1Char('\f')));
    EXPECT_TRUE(pagine.contains(QStringLiteral("Descrizione: Muro esempio\nCategoria: Pareti\nTrasmittanza totale [W/m² K]: ") +
                                N("0.300", it) + QLatin1Char('\n')));
    EXPECT_TRUE(pagine.contains(QStringLiteral("Condizioni al contorno invernali (condizioni di progetto delle impostazioni)\n\nTemperatura interna [°C]: ") + N("20.0", it) +
                                QStringLiteral("\nTemperatura esterna [°C]: ") + N("-5.0", it) +
                                QStringLiteral("\nUmidità relativa interna: 50%\nUmidità relativa esterna: 90%\n")));
    EXPECT_TRUE(pagine.contains(QStringLiteral("Condizioni al contorno estive\n\nTemperatura interna [°C]: ") + N("26.0", it) +
                                QStringLiteral("\nTemperatura esterna [°C]: ") + N("32.0", it) +
                                QStringLiteral("\nUmidità relativa interna: 65%\nUmidità relativa esterna: 70%\n")));

    // The worked wall's table: inside air, inner surface, two layers, outer surface, outside air.
    const int id = TabellaDopo(ctl, QStringLiteral("Condizioni al contorno estive"));
    ASSERT_EQ(ctl.NumeroRigheTabella(id), 7);
    EXPECT_EQ(RigaTabella(ctl, id, 1), QStringList({"Strato", "Descrizione", "Rv [m²s Pa/kg]", "Ps [Pa]", "Pv [Pa]"}));
    EXPECT_EQ(RigaTabella(ctl, id, 2), QStringList({"", "Aria interna", "", N("2,338", it), N("1,169", it)}));
    EXPECT_EQ(RigaTabella(ctl, id, 3), QStringList({"", "Strato liminare interno", "", N("2,194", it), N("1,169", it)}));
    EXPECT_EQ(RigaTabella(ctl, id, 4), QStringList({"1", "Mattoni", N("12.5", it) + " x 10^9", N("1,709", it), "403"}));
    EXPECT_EQ(RigaTabella(ctl, id, 5), QStringList({"2", "Isolante", N("0.7", it) + " x 10^9", "413", "362"}));
    EXPECT_EQ(RigaTabella(ctl, id, 6), QStringList({"", "Strato liminare esterno", "", "402", "362"}));
    EXPECT_EQ(RigaTabella(ctl, id, 7), QStringList({"", "Aria esterna", "", "", ""}));
    const int W = ctl.LarghezzaStampabile();
    EXPECT_EQ(LarghezzeTabella(ctl, id), QList<int>({800, W - 4200, 1200, 1100, 1100}));

    // Three layers (slots 1, 2 and 4): seven rows under the header.
    const int solaio = TabellaDopo(ctl, QStringLiteral("Condizioni al contorno estive"), 2);
    ASSERT_EQ(ctl.NumeroRigheTabella(solaio), 8);
    EXPECT_EQ(PrimaColonna(ctl, solaio).mid(3, 3), QStringList({"1", "2", "3"}));
    EXPECT_EQ(RigaTabella(ctl, solaio, 6).value(1), QStringLiteral("Parquet"));

    // One chart a page, as wide as the printable width.
    int immagini = 0;
    for (QTextBlock b = ctl.Documento(ControlloTesto::Corpo)->begin(); b.isValid(); b = b.next())
        for (auto f = b.begin(); !f.atEnd(); ++f)
            immagini += f.fragment().charFormat().isImageFormat() ? 1 : 0;
    EXPECT_EQ(immagini, 2);
}

TEST_P(DocumentoGlaser, StratoSenzaPermeabilitaHaLaTabella)
{
    TipoOpaco(c, "Vetro cellulare", {{1, "Intonaco", 0.02f, 0.7f, 0, 18}, {2, "Vetro cellulare", 0.1f, 0.045f, 0, 0}});
    GeneraDiagrammiGlaser(ctl);
    const int id = TabellaDopo(ctl, QStringLiteral("Condizioni al contorno estive"));
    ASSERT_EQ(ctl.NumeroRigheTabella(id), 7);
    EXPECT_EQ(RigaTabella(ctl, id, 5).value(2), N("0.0", it) + " x 10^9");
    EXPECT_FALSE(RigaTabella(ctl, id, 5).value(4).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Locali, DocumentoGlaser, ::testing::Values("C", "it_IT.UTF-8"));

TEST(PaginaTest, SoloIlTitolo)
{
    AmbienteDocumentiProva documenti;
    ControlloTesto ctl;
    ctl.InserisciTesto(QStringLiteral("documento precedente"));
    GeneraPaginaTest(ctl);
    EXPECT_EQ(ctl.Testo(), QStringLiteral("TEST PAGE\n\n"));
    ctl.SetSelStart(1);
    EXPECT_TRUE(ctl.Grassetto());
    EXPECT_EQ(ctl.DimensioneFont(), 20);
    EXPECT_EQ(ctl.Allineamento(), 2);
    EXPECT_EQ(ctl.NomeFont(), QStringLiteral("Arial"));
    EXPECT_EQ(ctl.SelStart(), 1);
    EXPECT_TRUE(GeneratoreDisponibile(QStringLiteral("GeneraPaginaTest")));
}

} // namespace
