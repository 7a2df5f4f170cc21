// The calculation report's plant chapters (renewables, generation, heat pumps and their bins), the
// dispersing structures and the plan picture, read back through the control's tables.
#include "ambiente_documenti_prova.h"
#include "common/locale_prova.h"
#include "costruttore_progetto.h"
#include "progetti_prova.h"
#include "testo_pagine.h"

#include "documents/documento.h"
#include "documents/relazione_calcolo/relazione_calcolo.h"
#include "drawing/painter.h"
#include "engine/calcolo.h"
#include "engine/stato_calcolo.h"
#include "model/progetto.h"
#include "model/valori_predefiniti.h"
#include "platform/controllo_testo.h"
#include "project_file/scrittura.h"

#include <QFile>
#include <QLocale>
#include <QTextBlock>

#include "engine/indici_verifiche.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Label and value of each row of a two-column table.
QList<std::pair<QString, QString>> Righe(const ControlloTesto &ctl, int id)
{
    QList<std::pair<QString, QString>> r;
    for (int i = 1; i <= ctl.NumeroRigheTabella(id); ++i)
        r.append({ctl.TestoCella(id, i, 1), ctl.TestoCella(id, i, 2)});
    return r;
}

QString Valore(const ControlloTesto &ctl, int id, const QString &etichetta, int volta = 1)
{
    for (const auto &[e, v] : Righe(ctl, id))
        if (e == etichetta && --volta == 0)
            return v;
    return QStringLiteral("<assente>");
}

QStringList Etichette(const ControlloTesto &ctl, int id)
{
    QStringList l;
    for (const auto &r : Righe(ctl, id))
        l << r.first;
    return l;
}

QStringList Riga(const ControlloTesto &ctl, int id, int riga)
{
    QStringList l;
    for (int c = 1; c <= ctl.NumeroColonneTabella(id); ++c)
        l << ctl.TestoCella(id, riga, c);
    return l;
}

float SommaAnno(const SerieMesi &v)
{
    float s = 0;
    for (int m = 1; m <= 12; ++m)
        s += v[size_t(m)];
    return s;
}

int Immagini(const ControlloTesto &ctl)
{
    int n = 0;
    const QTextDocument *doc = ctl.Documento(ControlloTesto::Corpo);
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            n += it.fragment().charFormat().isImageFormat() ? 1 : 0;
    return n;
}

// A document begun on a blank house; the id of its first table.
struct Documento {
    AmbienteDocumentiProva ambiente;
    ControlloTesto ctl;
    int id = 0;
    explicit Documento(const char *locale = "it_IT.UTF-8") : numeri(locale)
    {
        CostruttoreProgetto::Casa();
        IniziaDocumento(ctl);
        id = DatiDocumento.IdTabellaCorrente;
    }
    // The document is concluded, so the next test finds no hourglass left on.
    ~Documento() { ConcludiDocumento(ctl); }
    int Tabelle() const { return DatiDocumento.IdTabellaCorrente - id; }
    LocaleProva numeri;
};

TEST(RelazioneImpianti, Fotovoltaico)
{
    struct Caso {
        int scelta;
        const char *kpv;
    };
    for (const Caso &c : {Caso{1, "0,150 - Silicio multi cristallino"}, Caso{6, "0,150"}, Caso{-1, "0,150"},
                          Caso{5, "0,150 - Film sottile di telluro di cadmio (CdTe)"}}) {
        Documento d;
        DatiProgetto.rinnovabili_fv_Kpv = 0.15f;
        DatiProgetto.rinnovabili_fv_Kpv_scelta = c.scelta;
        DatiProgetto.rinnovabili_fv_sup_tot = 20;
        DatiProgetto.rinnovabili_fv_tipo_superficie = 14;
        DatiProgetto.rinnovabili_fv_tipo_ventilazione = 2;
        ScriviCapitoloFotovoltaico(d.ctl);
        EXPECT_TRUE(TestoConPagine(d.ctl).contains(QStringLiteral("\fImpianto fotovoltaico\n")));
        EXPECT_EQ(d.Tabelle(), 1);
        EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Fattore di potenza di picco Kpv [kW/m²]")), QString::fromUtf8(c.kpv));
        EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Potenza di picco dell'impianto [kWp]")), QStringLiteral("3,00"));
        EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Ambiente circostante")),
                  QStringLiteral("Superfici chiare di edifici (mattoni chiari, vernici chiare, ecc.)"));
        EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Tipo di integrazione con l'edificio")),
                  QStringLiteral("Moduli molto ventilati o con ventilazione forzata"));
        EXPECT_EQ(d.ctl.NumeroRigheTabella(d.id), 7);
    }
}

TEST(RelazioneImpianti, SolareTermicoTeleriscaldamentoECogenerazione)
{
    Documento d;
    DatiProgetto.rinnovabili_st_tipo_collettore = 3;
    DatiProgetto.rinnovabili_st_sup_tot = 2.5f;
    DatiProgetto.rinnovabili_numero_pannelli = 4;
    DatiProgetto.rinnovabili_st_tipo_superficie = 15;   // outside the table
    DatiProgetto.rinnovabili_st_coeff_accumulo = 1.5f;
    DatiProgetto.teleriscaldamento.tipo_rete = 1;
    DatiProgetto.teleriscaldamento.temperatura_media_sottostazione = 55;
    DatiProgetto.cogenerazione.sistema_assorbimento = 0;
    DatiProgetto.cogenerazione.tipo_coge = 2;
    ScriviCapitoloSolareTermico(d.ctl);
    ScriviCapitoloTeleriscaldamento(d.ctl);
    ScriviCapitoloCogenerazione(d.ctl);
    DatiProgetto.teleriscaldamento.tipo_rete = 2;
    DatiProgetto.cogenerazione.sistema_assorbimento = 1;
    ScriviCapitoloTeleriscaldamento(d.ctl);
    ScriviCapitoloCogenerazione(d.ctl);
    ASSERT_EQ(d.Tabelle(), 5);
    EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral(" Caratteristiche dei collettori solari")), QStringLiteral("Collettori non vetrati"));
    EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Superficie di apertura del singolo collettore [m²]")), QStringLiteral("2,50"));
    EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Numero dei collettori")), QStringLiteral("4"));
    EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Ambiente circostante")), QString());
    EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Coeff. dispersione serbatoio accumulo [W/K]")), QStringLiteral("1,500"));
    EXPECT_EQ(d.ctl.NumeroRigheTabella(d.id), 13);
    // The network fixes the mean temperature; the kind "value given" prints the field.
    EXPECT_EQ(Valore(d.ctl, d.id + 1, QStringLiteral("Tipo rete")), QStringLiteral("ad acqua surriscaldata"));
    EXPECT_EQ(Valore(d.ctl, d.id + 1, QStringLiteral("Temperatura media fluido nella sottostazione [°C]")), QStringLiteral("90,0"));
    EXPECT_EQ(Valore(d.ctl, d.id + 3, QStringLiteral("Temperatura media fluido nella sottostazione [°C]")), QStringLiteral("55,0"));
    EXPECT_EQ(Valore(d.ctl, d.id + 3, QStringLiteral("Tipo rete")), QStringLiteral("il valore della  temperatura media è riportato"));
    EXPECT_EQ(Etichette(d.ctl, d.id + 2).last(), QStringLiteral("Temperatura di ritorno [°C]"));
    EXPECT_EQ(Valore(d.ctl, d.id + 2, QStringLiteral("Tipologia cogenerazione")), QStringLiteral("Motore Stirling"));
    EXPECT_EQ(Righe(d.ctl, d.id + 4).last(), std::make_pair(QString(), QStringLiteral("Sistema ad assorbimento per raffrescamento (non considerato nel calcolo)")));
    // Every chapter on its own page, its title in bold before its table.
    const QString testo = TestoConPagine(d.ctl);
    for (const char *t : {"\fImpianto solare termico\n", "\fTeleriscaldamento\n", "\fCogenerazione\n"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(t))) << t;
}

TEST(RelazioneImpianti, BiomasseSerbatoiECondizioni)
{
    struct Caso {
        int serbatoio;
        QStringList righe;   // the tank rows after the auxiliaries
    };
    const QString etichetta = QStringLiteral("Serbatoio di accumulo inerziale");
    for (const Caso &c : {Caso{0, {etichetta}},
                          Caso{1, {etichetta, "Superficie esterna [m²]", "Spessore dello strato isolante [m]",
                                   "Conduttività delo strato isolante [W/m K]", "Temperatura media nel serbatoio [°C]",
                                   "Temperatura dell'ambiente [°C]",
                                   "Coefficiente di dispersione del serbatoio di accumulo (K boll) [W/K]"}},
                          Caso{2, {}}}) {
        SCOPED_TRACE(c.serbatoio);
        Documento d;
        DatiBiomasse &b = DatiProgetto.biomasse;
        b.serbatoio_accumulo_inerziale = c.serbatoio;
        b.tipologia_generatore = 5;
        b.temperatura_ritorno = 4;
        b.installazione_esterno = 1;
        b.camino_max_10_m = 2;   // only 1 is set
        b.camino_max_10_m_no_chiusura = 1;
        b.acqua_calda_accumulo_S = 1234.5f;
        ScriviCapitoloBiomasse(d.ctl);
        const QStringList e = Etichette(d.ctl, d.id);
        const int ausiliari = int(e.indexOf(QStringLiteral("Potenza elettrica ausiliari a carico nullo [W]")));
        ASSERT_GE(ausiliari, 0);
        EXPECT_EQ(e.mid(ausiliari + 1), c.righe);
        EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Tipologia di generatore")),
                  QStringLiteral("A caricamento automatico con ventilatore  - Fluido term. aria"));
        EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Temperatura di ritorno in caldaia nel mese più freddo")), QString());
        // Two flag rows with an empty label: the set ones only.
        EXPECT_EQ(Valore(d.ctl, d.id, QString(), 1), QStringLiteral("Installazione all’esterno"));
        EXPECT_EQ(Valore(d.ctl, d.id, QString(), 2),
                  QStringLiteral("Camino di altezza maggiore di 10 [m] in assenza di chiusura dell’aria comburente all’arresto"));
        EXPECT_EQ(Valore(d.ctl, d.id, QString(), 3), QStringLiteral("<assente>"));
        if (c.serbatoio == 0) {
            EXPECT_EQ(Valore(d.ctl, d.id, etichetta), QStringLiteral("All'interno del generatore"));
        }
        if (c.serbatoio == 1) {
            EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Superficie esterna [m²]")), QStringLiteral("1.234,50"));
        }
    }
}

// "Impianto biomasse" alone, after what the control holds: a new page at its end.
TEST(RelazioneImpianti, ImpiantoBiomasseDopoUnaRelazione)
{
    Documento d;
    d.ctl.InserisciTesto(QStringLiteral("ultima pagina della relazione"));
    ScriviCapitoloBiomasse(d.ctl);
    const QString testo = TestoConPagine(d.ctl);
    EXPECT_TRUE(testo.startsWith(QStringLiteral("ultima pagina della relazione\n\fBiomasse\n"))) << testo.left(60).toStdString();
}

TEST(RelazioneImpianti, GeneratorePerTipo)
{
    for (const char *tipo : {"B", "L", " "}) {
        Documento d;
        DatiProgetto.tipog = QString::fromLatin1(tipo);
        DatiProgetto.acqua_calda = 0;
        ScriviCapitoloGeneratore(d.ctl);
        EXPECT_EQ(d.ctl.Testo().trimmed(), QStringLiteral("Generatore di energia termica")) << tipo;
        EXPECT_EQ(d.Tabelle(), 0);
    }
    {
        Documento d;
        DatiProgetto.tipog = QStringLiteral("A");
        DatiProgetto.acqua_calda = 2;   // only 1 is a hot-water service
        ScriviCapitoloGeneratore(d.ctl);
        ASSERT_EQ(d.Tabelle(), 1);
        EXPECT_EQ(Righe(d.ctl, d.id), (QList<std::pair<QString, QString>>{{"Tipo generatore", "assente"}}));
        EXPECT_FALSE(d.ctl.Testo().contains(QStringLiteral("Produzione di acqua calda sanitaria")));
    }
    // Combustion: water gives the boiler rows, air the combustion efficiency.
    for (const char *fluido : {"H", "N"}) {
        SCOPED_TRACE(fluido);
        Documento d;
        DatiProgetto.tipog = QStringLiteral("C");
        DatiProgetto.fluido = QString::fromLatin1(fluido);
        DatiProgetto.marca_generatore = QStringLiteral("  Marca ");
        DatiProgetto.TipoCaldaia = 2;
        DatiProgetto.RendUtile100 = 0.98f;
        DatiProgetto.RendComb = 0.9f;
        DatiProgetto.TipoCombustibile = 9;
        DatiProgetto.potenza_focolare = 1234.5f;
        DatiProgetto.tipo_calcolo_etad = 2;
        DatiProgetto.acqua_calda = 0;
        ScriviCapitoloGeneratore(d.ctl);
        ASSERT_EQ(d.Tabelle(), 1);
        const bool acqua = fluido[0] == 'H';
        EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Marca")), QStringLiteral("Marca"));
        EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Fluido termovettore")), acqua ? QStringLiteral("acqua") : QStringLiteral("aria"));
        EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Potenza termica al focolare [kW]")), QStringLiteral("1.234,5"));
        EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Tipo caldaia")), acqua ? QStringLiteral("a condensazione") : QStringLiteral("<assente>"));
        EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Rendimento termico utile al 100% della potenza utile nominale")),
                  acqua ? QStringLiteral("0,980") : QStringLiteral("<assente>"));
        EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Rendimento di combustione")), acqua ? QStringLiteral("<assente>") : QStringLiteral("0,900"));
        EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Combustibile utilizzato")), QStringLiteral("Pellet"));
        // The analytic method: its row alone after the temperatures.
        EXPECT_EQ(Righe(d.ctl, d.id).last(), std::make_pair(QStringLiteral("Metodo di calcolo del rendimento di distribuzione"),
                                                           QStringLiteral("UNI/TS 11300-02:2014 Appendice A (metodo analitico)")));
        EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Rendimento di distribuzione tabellato")), QStringLiteral("<assente>"));
    }
}

// A boiler by the directive's method takes every month's water from the served zone's terminals: the
// chapter names that zone (the first in use while none was picked) and, with more zones, says the water
// holds for all of them. A standard boiler alone keeps its typed water, and the other methods have no
// served zone: no row.
TEST(RelazioneImpianti, LaZonaServitaDelMetodoDellaDirettiva)
{
    struct Caso {
        int metodo, caldaia, cogeneratore, zone, servita;
        const char *zona;   // nullptr: no row
        bool nota;
    };
    const Caso casi[] = {
        {1, 2, 0, 3, 0, "Zona 1", true}, {1, 1, 0, 3, 3, "Zona 3", true}, {1, 0, 1, 2, 2, "Zona 2", true},
        {1, 2, 0, 1, 0, "Zona 1", false}, {1, 0, 0, 3, 2, nullptr, false}, {2, 2, 0, 3, 2, nullptr, false},
        {0, 2, 0, 3, 2, nullptr, false},
    };
    const QString etichetta = QStringLiteral("Zona termica i cui terminali fissano la temperatura dell'acqua");
    for (const Caso &c : casi) {
        SCOPED_TRACE(testing::Message() << c.metodo << " " << c.caldaia << " " << c.cogeneratore << " " << c.zone);
        Documento d;
        TipoDatiProgetto &p = DatiProgetto;
        p.tipog = QStringLiteral("C");
        p.fluido = QStringLiteral("H");
        p.tipo_calcolo_rendimento_generazione = c.metodo;
        p.TipoCaldaia = c.caldaia;
        p.rinnovabili_cogenerazione = c.cogeneratore;
        p.zona_termica_servita = c.servita;
        p.acqua_calda = 0;
        for (int z = 1; z <= 3; ++z)
            ZoneTermiche[std::size_t(z)].usato = z <= c.zone ? QStringLiteral("S") : QString();
        ScriviCapitoloGeneratore(d.ctl);
        ASSERT_EQ(d.Tabelle(), 1);
        EXPECT_EQ(Valore(d.ctl, d.id, etichetta), c.zona ? QString::fromLatin1(c.zona) : QStringLiteral("<assente>"));
        const QString nota = Valore(d.ctl, d.id, QStringLiteral("Nota"));
        if (c.nota) {
            EXPECT_TRUE(nota.contains(QStringLiteral("dai terminali della zona %1 e vale per tutte le %2 zone servite")
                                          .arg(QString::fromLatin1(c.zona).mid(5))
                                          .arg(c.zone)))
                << nota.toStdString();
        } else {
            EXPECT_EQ(nota, QStringLiteral("<assente>"));
        }
    }
}

// A heat pump whose declared capacities fill hot-sink columns 3 and 4, cold-source rows 2 to 5.
void PompaCaloreParziale()
{
    DatiPompaCalore &p = DatiProgetto.dati11300.pompa_calore;
    p = DatiPompaCalore{};
    for (int j = 1; j <= 6; ++j)
        p.temperaturePozzoCaldo[size_t(j)] = float(25 + 5 * j);
    for (int i = 1; i <= 8; ++i)
        p.temperatureSorgenteFredda[size_t(i)] = -10 + 5 * i;
    for (int j = 3; j <= 4; ++j)
        for (int i = 2; i <= 5; ++i) {
            p.potenze_termiche_[size_t(j)][size_t(i)] = float(j * 10 + i);
            p.COP_[size_t(j)][size_t(i)] = 3 + 0.1f * float(i);
        }
    p.COP_[1][1] = 9;   // outside the extent: never shown
    p.COP_[6][8] = 9;
}

TEST(RelazioneImpianti, SezionePompaCalore)
{
    Documento d;
    TipoDatiProgetto &dp = DatiProgetto;
    dp.tipog = QStringLiteral("P");
    dp.marca_generatore = QStringLiteral("Marca PDC");
    dp.fluido = QStringLiteral("H");
    dp.resa = 8;
    dp.dati11300.ComboTipologiaSistema = 3;
    dp.dati11300.EER = {0, 3.1f, 3.2f, 3.3f, 3.4f};
    PompaCaloreParziale();
    ScriviSezionePompaCalore(d.ctl);
    // Section, reference EER, then the two heading strips and grids.
    ASSERT_EQ(d.Tabelle(), 6);
    EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Tipo generatore")), QStringLiteral("pompa di calore"));
    // The heat pump's own make and fluid are shown.
    EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Marca")), QStringLiteral("Marca PDC"));
    EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Fluido termovettore")), QStringLiteral("acqua"));
    // Without cooling: no correction rows, no fouling factor, the fan speed, no last row.
    const QStringList e = Etichette(d.ctl, d.id);
    EXPECT_TRUE(e.contains(QStringLiteral("Velocità del ventilatore")));
    EXPECT_FALSE(e.contains(QStringLiteral("Fattore di sporcamento [m²K/kW]")));
    EXPECT_FALSE(e.contains(QStringLiteral("Percentuale di glicole aggiunto all'acqua [%]")));
    EXPECT_EQ(e.last(), QStringLiteral("Fattore Cd"));
    // Water-water: the EER table's temperatures.
    QStringList temperature;
    for (int r = 2; r <= 5; ++r)
        temperature << d.ctl.TestoCella(d.id + 1, r, 2);
    EXPECT_EQ(temperature, (QStringList{"30/35", "26", "22", "18"}));
    EXPECT_EQ(Riga(d.ctl, d.id + 1, 1), (QStringList{"Fattore di carico [%]", "T. aria est. bulbo secco [°C]", "EER"}));
    EXPECT_EQ(Riga(d.ctl, d.id + 1, 5), (QStringList{"25", "18", "3,40"}));
    // The grids take the filled columns 3 and 4 and rows 2 to 5; the COP grid the same.
    EXPECT_EQ(Riga(d.ctl, d.id + 2, 1), (QStringList{"", "Temperature di pozzo caldo [°]"}));
    for (int g : {3, 5}) {
        ASSERT_EQ(d.ctl.NumeroRigheTabella(d.id + g), 5);
        EXPECT_EQ(Riga(d.ctl, d.id + g, 1), (QStringList{"Temp. di sorgente fredda [°C]", "40", "45"}));
        EXPECT_EQ(d.ctl.TestoCella(d.id + g, 2, 1), QStringLiteral("0"));
        EXPECT_EQ(d.ctl.TestoCella(d.id + g, 5, 1), QStringLiteral("15"));
    }
    EXPECT_EQ(Riga(d.ctl, d.id + 3, 2), (QStringList{"0", "32,00", "42,00"}));
    EXPECT_EQ(Riga(d.ctl, d.id + 5, 5), (QStringList{"15", "3,50", "3,50"}));
    // Each value column 2000 twips, the first the rest of the printable width.
    EXPECT_EQ(d.ctl.AttributoCella(d.id + 3, 1, 2, ControlloTesto::LarghezzaColonna), 2000);
    EXPECT_EQ(d.ctl.AttributoCella(d.id + 3, 1, 1, ControlloTesto::LarghezzaColonna), d.ctl.LarghezzaStampabile() - 4000);
    const QString testo = d.ctl.Testo();
    EXPECT_TRUE(testo.contains(QStringLiteral("\nCOP dichiarato della Pompa di Calore\n")));
    EXPECT_FALSE(testo.contains(QStringLiteral("COP dichiarato della Pompa di Calore [kW]")));
    EXPECT_FALSE(testo.contains(QStringLiteral("Ausiliari dei sottosistemi")));
    EXPECT_EQ(Immagini(d.ctl), 0);
}

TEST(RelazioneImpianti, PompaCaloreCheRaffrescaEGrafico)
{
    struct Caso {
        int sistema;
        QStringList correzioni;
        bool ventilatore, sporcamento;
    };
    const QString L = QStringLiteral("Lunghezza equivalente della tubazione di aspirazione per il collegamento fra unità "
                                     "interna ed unità esterna [m]");
    const QString I = QStringLiteral("Percentuale della portata nominale dei canali dell'unità interna [%]");
    const QString A = QStringLiteral("Percentuale portata acqua rispetto alla nominale [%]");
    const QString G = QStringLiteral("Percentuale di glicole aggiunto all'acqua [%]");
    const QString T = QStringLiteral("Differenza di temperatura di riferimento fra acqua in ingresso ed in uscita "
                                     "all'evaporatore o al condensatore [°C]");
    for (const Caso &c : {Caso{0, {L, I}, true, false}, Caso{1, {L, I, A, G}, true, true}, Caso{2, {L, A, G, T}, false, true},
                          Caso{3, {G, T}, false, true}, Caso{4, {}, false, true}}) {
        SCOPED_TRACE(c.sistema);
        Documento d;
        DatiProgetto.dati11300.ComboTipologiaSistema = c.sistema;
        DatiProgetto.dati11300.ComboFattoreSporcamento = 1;
        PompaCaloreParziale();
        DatiPompaCalore &p = DatiProgetto.dati11300.pompa_calore;
        p.CheckPDC_raffrescamento = 1;
        p.ausiliari_distribuzione_potenza_elettrica = 45;
        p.ausiliari_distribuzione_velocita_funzionamento = 1;
        InstallaGraficoEER([] {
            QImage i(300, 150, QImage::Format_RGB32);
            i.fill(Qt::white);
            return i;
        });
        ScriviSezionePompaCalore(d.ctl);
        InstallaGraficoEER({});
        const QStringList e = Etichette(d.ctl, d.id);
        const int cop = int(e.indexOf(QStringLiteral("COP riferito alla temperatura esterna nominale")));
        EXPECT_EQ(e.mid(cop + 1, c.correzioni.size()), c.correzioni);
        EXPECT_EQ(e[cop + 1 + int(c.correzioni.size())], QStringLiteral("Tipologia di sistema"));
        EXPECT_EQ(e.contains(QStringLiteral("Velocità del ventilatore")), c.ventilatore);
        EXPECT_EQ(Valore(d.ctl, d.id, QStringLiteral("Fattore di sporcamento [m²K/kW]")),
                  c.sporcamento ? QStringLiteral("0,04403") : QStringLiteral("<assente>"));
        EXPECT_EQ(Righe(d.ctl, d.id).last(), std::make_pair(QString(), QStringLiteral("Provvede anche al raffrescamento estivo")));
        // The auxiliaries table after the section; the chart at the end.
        EXPECT_EQ(Righe(d.ctl, d.id + 1), (QList<std::pair<QString, QString>>{
                                              {"Potenza elettrica [W]", "45"},
                                              {"Modalità di funzionamento", "Continua"},
                                              {"Velocità di funzionamento", "Non costante"}}));
        EXPECT_EQ(Immagini(d.ctl), 1);
    }
    // A chart of width 0: no picture.
    Documento d;
    InstallaGraficoEER([] { return QImage(); });
    ScriviSezionePompaCalore(d.ctl);
    InstallaGraficoEER({});
    EXPECT_EQ(Immagini(d.ctl), 0);
}

// The house with the heat pump, calculated; the documents' settings beside the engine's.
struct PompaCaloreCalcolata {
    AmbienteProva calcolo;
    AmbienteDocumentiProva documenti;
    ControlloTesto ctl;
    int id = 0;
    explicit PompaCaloreCalcolata(const std::function<void()> &prima = {})
    {
        CostruisciProgettoProva(calcolo, CasaPompaCalore);
        if (prima)
            prima();
        EseguiCalcolo();
        IniziaDocumento(ctl);
        id = DatiDocumento.IdTabellaCorrente;
    }
};

// Each month with a load: the covered and the back-up shares the bin table prints add up to 100%.
static void QuoteCopertoEIntegrazione(const ControlloTesto &ctl, int tabella, int righe)
{
    int mesi = 0;
    for (int m = 1; m <= 12; ++m) {
        const QString coperto = ctl.TestoCella(tabella, righe - 2, m + 1), integrazione = ctl.TestoCella(tabella, righe, m + 1);
        if (coperto == QStringLiteral("-")) {
            EXPECT_EQ(integrazione, QStringLiteral("-")) << m;
            continue;
        }
        ++mesi;
        // A share of 0 prints blank.
        const auto quota = [m](const QString &t) {
            if (t.trimmed().isEmpty())
                return 0.0;
            EXPECT_TRUE(t.endsWith(QLatin1Char('%'))) << m << ": " << t.toStdString();
            return t.chopped(1).toDouble();
        };
        EXPECT_NEAR(quota(coperto) + quota(integrazione), 100, 0.11)
            << m << ": " << coperto.toStdString() << " + " << integrazione.toStdString();
        // MJ without decimals.
        EXPECT_EQ(ctl.TestoCella(tabella, righe - 3, m + 1).contains(QLatin1Char('.')), false);
    }
    EXPECT_GT(mesi, 0);
}

TEST(RelazioneImpianti, CalcoloBinPompaCalore)
{
    PompaCaloreCalcolata p;
    p.documenti.unita = QStringLiteral("MJ");
    LocaleProva numeri("C");
    const CalcoloBinPDC<BinPDCRiscaldamento> &b = Stato().freddo_pdc.pdc;
    ASSERT_GT(SommaAnno(b.Q_soddisfatto), 0) << "a project whose heat pump heats";
    ScriviCalcoloBinPompaCalore(p.ctl);
    // Two grids with their strips, the hours, twelve bin tables.
    ASSERT_EQ(DatiDocumento.IdTabellaCorrente - p.id, 17);
    const int ore = p.id + 4;
    EXPECT_EQ(p.ctl.NumeroRigheTabella(ore), 1 + 1 + BinPDCRiscaldamento);
    EXPECT_EQ(Riga(p.ctl, ore, 1).mid(0, 3), (QStringList{"", "Gen", "Feb"}));
    for (int m = 1; m <= 12; ++m) {
        const int giorni = p.documenti.giorni[size_t(m)];
        EXPECT_EQ(p.ctl.TestoCella(ore, 2, m + 1), giorni > 0 ? QString::number(giorni * 24) : QStringLiteral("-")) << m;
    }
    EXPECT_EQ(p.ctl.TestoCella(ore, 3, 1), QStringLiteral("-5 [°C]"));
    EXPECT_EQ(p.ctl.TestoCella(ore, 2 + BinPDCRiscaldamento, 1), QStringLiteral("24 [°C]"));
    // Table 6 with its four rows of months; its title ends with [kWh] whatever the unit.
    const int t6 = p.id + 5 + 5;
    const int righe6 = p.ctl.NumeroRigheTabella(t6);
    ASSERT_EQ(righe6, 1 + BinPDCRiscaldamento + 4);
    EXPECT_EQ(p.ctl.TestoCella(t6, righe6 - 3, 1), QStringLiteral("Fabbisogno soddisfatto dalla PDC [MJ]"));
    EXPECT_EQ(p.ctl.TestoCella(t6, righe6 - 1, 1),
              QStringLiteral("Fabbisogno da integrare con altro sottosistema di generazione [MJ]"));
    // The heat pump makes the hot water too: the shares are of heating and hot water together, and what
    // it covers and what it leaves to the back-up are the whole of what it is asked (UNI/TS 11300-4:
    // the pump's load is met by the pump or by the back-up), so the two shares make 100%.
    ASSERT_GT(SommaAnno(Stato().freddo_pdc.pdc_acs_risc.Q_soddisfatto), 0);
    QuoteCopertoEIntegrazione(p.ctl, t6, righe6);
    const QString testo = p.ctl.Testo();
    EXPECT_TRUE(testo.contains(QStringLiteral("in funzione della sua potenza [kWh]")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Fabbisogno di energia in ingresso [kWh]")));
    EXPECT_TRUE(testo.contains(QStringLiteral("COP max teorico della PDC\n")));
    EXPECT_FALSE(testo.contains(QStringLiteral("COP max teorico della PDC [kW]")));
    // The mean COP over the months that have one.
    float somma = 0;
    int mesi = 0;
    for (int m = 1; m <= 12; ++m)
        if (b.COP_medio_mensile[size_t(m)] > 0)
            somma += b.COP_medio_mensile[size_t(m)], ++mesi;
    ASSERT_GT(mesi, 0);
    EXPECT_TRUE(testo.contains(QStringLiteral("Totale COP medio mensile: ") + QString::number(double(somma / float(mesi)), 'f', 2)));
    EXPECT_TRUE(testo.contains(QStringLiteral("Totale fabbisogno di energia primaria in ingresso alla PDC [MJ]: ") +
                               QLocale(QLocale::English).toString(qlonglong(std::lround(double(SommaAnno(b.E_primaria))))) +
                               QStringLiteral("\n")));
}

// A pellet boiler beside the heat pump takes part of the heating: the pump is asked the rest, and the
// report's shares are of that rest, as the calculation loaded the pump.
TEST(RelazioneImpianti, CalcoloBinPompaCaloreConBiomassaAccanto)
{
    PompaCaloreCalcolata p([] {
        TipoDatiProgetto &d = DatiProgetto;
        d.rinnovabili_biomasse = 1;
        d.biomasse.tipologia_generatore = 2;
        d.biomasse.potenza_utile_nominale = 3;
        d.biomasse.zone_servite = QStringLiteral("001");
    });
    p.documenti.unita = QStringLiteral("MJ");
    LocaleProva numeri("C");
    ASSERT_GT(SommaAnno(Stato().impianto.Q_gn_out_bio), 0) << "the pellet boiler heats";
    ASSERT_GT(SommaAnno(Stato().freddo_pdc.pdc.Q_soddisfatto), 0) << "and so does the heat pump";
    ScriviCalcoloBinPompaCalore(p.ctl);
    const int t6 = p.id + 5 + 5;
    QuoteCopertoEIntegrazione(p.ctl, t6, p.ctl.NumeroRigheTabella(t6));
}

// Where the bins lie more than 5 K beyond the declared source temperatures, the bin calculation of the
// report ends with the note of its own heat pump: December 6.5 K below the heating pump's coldest point,
// July 13 K above the hot-water pump's warmest.
TEST(RelazioneImpianti, BinLontaniDaiDatiDichiaratiNelCalcoloDeiBin)
{
    PompaCaloreCalcolata p;
    LocaleProva numeri("C");
    Stato().freddo_pdc.pdc.fuori_sotto[12] = 6.5f;
    Stato().freddo_pdc.pdc_acs.fuori_sopra[7] = 13;
    const QString comune = QStringLiteral(": la temperatura della sorgente fredda esce di oltre 5 K dall'intervallo delle "
                                          "temperature delle prestazioni dichiarate; le prestazioni sono estrapolate e meno "
                                          "attendibili (UNI/TS 11300-4) in ");
    const QString riscaldamento = QStringLiteral("Pompa di calore per il riscaldamento") + comune +
                                  QStringLiteral("dicembre 6.5 K sotto la più fredda");
    const QString acs = QStringLiteral("Pompa di calore ACS") + comune + QStringLiteral("luglio 13.0 K sopra la più calda");
    ScriviCalcoloBinPompaCalore(p.ctl);
    EXPECT_TRUE(p.ctl.Testo().trimmed().endsWith(riscaldamento)) << p.ctl.Testo().right(300).toStdString();
    EXPECT_FALSE(p.ctl.Testo().contains(acs));
    ControlloTesto solo_acs;
    IniziaDocumento(solo_acs);
    ScriviCalcoloBinPompaCaloreACS(solo_acs);
    EXPECT_TRUE(solo_acs.Testo().trimmed().endsWith(acs)) << solo_acs.Testo().right(300).toStdString();
    EXPECT_FALSE(solo_acs.Testo().contains(riscaldamento));
}

TEST(RelazioneImpianti, UnitaDelleEnergieDeiBin)
{
    PompaCaloreCalcolata p;
    LocaleProva numeri("C");
    p.documenti.unita = QStringLiteral("kWh");
    p.documenti.debug = true;
    const CalcoloBinPDC<BinPDCRiscaldamento> &b = Stato().freddo_pdc.pdc;
    ScriviCalcoloBinPompaCalore(p.ctl);
    const int t6 = p.id + 10;
    const int righe6 = p.ctl.NumeroRigheTabella(t6);
    EXPECT_EQ(p.ctl.TestoCella(t6, righe6 - 3, 1), QStringLiteral("Fabbisogno soddisfatto dalla PDC [kWh]"));
    int m = 1;
    while (m <= 12 && !(b.Q_soddisfatto[size_t(m)] > 0))
        ++m;
    ASSERT_LE(m, 12);
    // Developer mode: whole kWh without grouping.
    EXPECT_EQ(p.ctl.TestoCella(t6, righe6 - 3, m + 1), QString::number(std::lround(double(b.Q_soddisfatto[size_t(m)] / 3.6f))));
}

TEST(RelazioneImpianti, AcquaCaldaConPompaDiCalore)
{
    // The hot water made by a heat pump of its own, calculated so.
    PompaCaloreCalcolata p([] {
        TipoDatiProgetto &d = DatiProgetto;
        d.acqua_calda = 1;
        d.ACSInRisc = 0;
        d.acqua_calda_tipo_apparecchio = 11;
        d.resaACS = 3;
        d.COPACS = 3;
        d.dati11300_ACS.ComboTipologiaSistema = 2;
        CaricaGrigliaPDCPredefinita(d.dati11300_ACS.pompa_calore, 3);
    });
    LocaleProva numeri("C");
    ASSERT_GT(SommaAnno(Stato().freddo_pdc.pdc_acs.COP_medio_mensile), 0) << "a hot-water heat pump that runs";
    DatiProgetto.tipog = QStringLiteral("B");
    DatiProgetto.acqua_calda_marca = QStringLiteral(" Marca ACS ");
    ScriviCapitoloGeneratore(p.ctl);
    // The hot-water table without the system row, then the heat pump's section and its bins: the hours
    // and seven tables.
    ASSERT_EQ(DatiDocumento.IdTabellaCorrente - p.id, 1 + 1 + 1 + 7);
    const QStringList e = Etichette(p.ctl, p.id);
    EXPECT_FALSE(e.contains(QStringLiteral("Tipologia del sistema")));
    EXPECT_EQ(Valore(p.ctl, p.id, QStringLiteral("Tipo di apparecchio")), QStringLiteral("Pompa di calore per ACS"));
    EXPECT_EQ(Valore(p.ctl, p.id, QStringLiteral("Produzione mediante fonti rinnovabili [%]")),
              QString::number(double(Stato().acs_rinnovabili.Q_sol_out_cope_tot) * 100, 'f', 1) + QLatin1Char('%'));
    EXPECT_EQ(Valore(p.ctl, p.id + 1, QStringLiteral("Tipo generatore")), QStringLiteral("pompa di calore ACS"));
    EXPECT_EQ(Valore(p.ctl, p.id + 1, QStringLiteral("Marca")), QStringLiteral("Marca ACS"));
    EXPECT_EQ(p.ctl.NumeroRigheTabella(p.id + 2), 1 + 1 + BinPDCACS);
    EXPECT_EQ(p.ctl.TestoCella(p.id + 2, 2 + BinPDCACS, 1), QStringLiteral("35 [°C]"));
    EXPECT_EQ(p.ctl.TestoCella(p.id + 2, 2, 3), QStringLiteral("672"));   // 28 February days
    const QString testo = p.ctl.Testo();
    for (const char *t : {"Kbin,mese ACS", "Distribuzione del fabbisogno applicato sui BIN ACS [kWh]",
                          "Controllo TOL e T cut off ACS", "Potenza pompa di calore ACS [kW]",
                          "Calcolo del COP effettivo ACS", "Fabbisogno di energia per ACS in ingresso [kWh]"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(testo.contains(QStringLiteral("Gradi ora dei BIN")));
    // Hot water averages its COP over twelve months.
    EXPECT_TRUE(testo.contains(QStringLiteral("Totale COP medio mensile: ") +
                               QString::number(double(SommaAnno(Stato().freddo_pdc.pdc_acs.COP_medio_mensile) / 12), 'f', 2)));
}

// The heat pump and then the boiler, for "T".
TEST(RelazioneImpianti, PompaDiCalorePiuCaldaia)
{
    PompaCaloreCalcolata p;
    DatiProgetto.tipog = QStringLiteral("T");
    DatiProgetto.acqua_calda = 0;
    ScriviCapitoloGeneratore(p.ctl);
    const int n = DatiDocumento.IdTabellaCorrente - p.id;
    ASSERT_EQ(n, 6 + 17 + 1);
    EXPECT_EQ(Valore(p.ctl, p.id, QStringLiteral("Tipo generatore")), QStringLiteral("pompa di calore"));
    EXPECT_EQ(Valore(p.ctl, p.id + n - 1, QStringLiteral("Tipo generatore")), QStringLiteral("a combustione"));
    EXPECT_TRUE(p.ctl.Testo().contains(QStringLiteral("alla PDC [kWh]: ")));
}

TEST(RelazioneImpianti, DocumentiPompaCalore)
{
    PompaCaloreCalcolata p;
    ControlloTesto ctl;
    GeneraDocumentoPompaCalore(ctl);
    EXPECT_EQ(ctl.TestoCella(DatiDocumento.IdTabellaCorrente - 23, 1, 2), QStringLiteral("pompa di calore"));
    ControlloTesto acs;
    GeneraDocumentoPompaCaloreACS(acs);
    EXPECT_EQ(acs.TestoCella(DatiDocumento.IdTabellaCorrente - 1, 1, 2), QStringLiteral("pompa di calore ACS"));
    EXPECT_FALSE(acs.Testo().contains(QStringLiteral("Calcolo dei BIN")));
}

// ---- Dispersing structures ----

TEST(RelazioneImpianti, StruttureDisperdenti)
{
    Documento d;
    for (auto &s : StruttureEdilizie)
        s.usato.clear();
    for (auto &p : PontiTermici)
        p = PonteTermico{};
    CostruttoreProgetto c;
    const int opaca = c.Tipo(QStringLiteral("O"), 0.3f), vetro = c.Tipo(QStringLiteral("V"), 1.4f),
              serra = c.Tipo(QStringLiteral("S"), 2.0f);
    StruttureEdilizieTipo[size_t(opaca)].resistenza_termica = 3.333f;
    struct Posta {
        int zona, adiacenza, tipo;
        float areaeq;
    };
    const Posta poste[] = {{3, AdiacenzaEsterno, opaca, 2},       {1012, AdiacenzaEsterno, vetro, 1},
                           {2007, AdiacenzaTerreno, opaca, 0},    {1000, CodiceZonaNonRiscaldata(7), opaca, 5},
                           {2000, AdiacenzaEsterno, serra, 3},    {1, AdiacenzaEsterno, opaca, 0}};
    for (const Posta &p : poste) {
        const int s = c.Struttura(p.zona, p.adiacenza, p.tipo, 1234.5f);
        c.struttura(s).areaeq = p.areaeq;
        c.struttura(s).aree_equivalenti_Mese[1] = 1.5f;
        c.struttura(s).trasmittanza_totale = 99;   // the type's values are shown
    }
    c.struttura(1).Note = QStringLiteral(" riga uno\r\nriga due ");
    c.struttura(3).trasm_pavi = 0.456f;
    c.struttura(3).terreno_metodo_calcolo = 0;
    c.struttura(3).collocazione = 2;
    c.struttura(3).tipo_isolamento = 1;
    c.struttura(3).z = 1.25f;
    PontiTermiciTipo[7].usato = QStringLiteral("S");
    PontiTermiciTipo[7].trasm_lin = 0.12f;
    PontiTermici[5].struttura_edilizia = 2;
    PontiTermici[5].ponte_tipo = 7;
    PontiTermici[5].lunghezza = 3;
    PontiTermici[6].ponte_tipo = 7;   // on no structure: not listed
    DatiProgetto.metodo_pt = 1;

    ScriviCapitoloStruttureDisperdenti(d.ctl);
    // Structures, opaque and glazed solar areas, bridges.
    ASSERT_EQ(d.Tabelle(), 4);
    ASSERT_EQ(d.ctl.NumeroRigheTabella(d.id), 7);
    EXPECT_EQ(Riga(d.ctl, d.id, 2), (QStringList{"1", QStringLiteral("S%1").arg(opaca), "ZT03", "1.234,50", "0,300", "3,333",
                                                 "S ", "esterno", "opaca", "riga uno\nriga due"}));
    QStringList zone, adiacenze, tipi;
    for (int r = 2; r <= 7; ++r)
        zone << d.ctl.TestoCella(d.id, r, 3), adiacenze << d.ctl.TestoCella(d.id, r, 8), tipi << d.ctl.TestoCella(d.id, r, 9);
    EXPECT_EQ(zone, (QStringList{"ZT03", "ZTC12", "ZNR07", "", "", "ZT01"}));
    EXPECT_EQ(adiacenze, (QStringList{"esterno", "esterno", "terreno", "ZNR07", "esterno", "esterno"}));
    EXPECT_EQ(tipi, (QStringList{"opaca", "vetrata", "opaca", "opaca", "vetrata", "opaca"}));
    EXPECT_EQ(d.ctl.TestoCella(d.id, 4, 10), QStringLiteral("Trasmittanza globale struttura-terreno [W/m² K]: 0,456"));
    // Opaque: only the external one with an area; glazed: the "V" one ("S" counts but has no row).
    EXPECT_EQ(d.ctl.NumeroRigheTabella(d.id + 1), 2);
    EXPECT_EQ(d.ctl.TestoCella(d.id + 1, 2, 1), QStringLiteral("1"));
    EXPECT_EQ(d.ctl.TestoCella(d.id + 1, 1, 7), QStringLiteral("A. eq. [m²]\nGen"));
    EXPECT_EQ(d.ctl.TestoCella(d.id + 1, 2, 7), QStringLiteral("1,50"));
    EXPECT_EQ(d.ctl.NumeroRigheTabella(d.id + 2), 2);
    EXPECT_EQ(d.ctl.TestoCella(d.id + 2, 2, 1), QStringLiteral("2"));
    EXPECT_EQ(Riga(d.ctl, d.id + 3, 2), (QStringList{"5", "P7", "2", "3,00", "0,120", ""}));
    EXPECT_EQ(d.ctl.NumeroRigheTabella(d.id + 3), 2);
    const QString testo = d.ctl.Testo();
    for (const char *t : {"Struttura edilizia numero: 3", "Tipo isolamento: pavimento con isolamento perimetrale",
                          "Collocazione della struttura: pavimento interrato", "Profondità di interramento [m]: 1,25",
                          "Fpt\t\tFattore correttivo per i ponti termici", "Kl\t\tTrasmittanza lineica",
                          AvvisoPontiPercentuali})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(testo.contains(QStringLiteral("Fattore di correzione b tr,g")));

    // An empty envelope: the titles, a header-only table and the legend, without Fpt.
    Documento vuoto;
    for (auto &s : StruttureEdilizie)
        s.usato.clear();
    for (auto &p : PontiTermici)
        p = PonteTermico{};
    DatiProgetto.metodo_pt = 0;
    ScriviCapitoloStruttureDisperdenti(vuoto.ctl);
    ASSERT_EQ(vuoto.Tabelle(), 1);
    EXPECT_EQ(vuoto.ctl.NumeroRigheTabella(vuoto.id), 1);
    EXPECT_TRUE(TestoConPagine(vuoto.ctl).contains(QStringLiteral("\fStrutture disperdenti\n")));
    EXPECT_TRUE(vuoto.ctl.Testo().contains(QStringLiteral("Legenda")));
    EXPECT_FALSE(vuoto.ctl.Testo().contains(QStringLiteral("Fpt")));
    EXPECT_FALSE(vuoto.ctl.Testo().contains(QStringLiteral("Ponti termici")));
}

TEST(RelazioneImpianti, TerrenoMetodoSemplificato)
{
    Documento d;
    for (auto &s : StruttureEdilizie)
        s.usato.clear();
    CostruttoreProgetto c;
    const int tipo = c.Tipo(QStringLiteral("O"), 0.3f);
    for (int a : {0, 2}) {
        const int s = c.Struttura(1, AdiacenzaTerreno, tipo, 50);
        c.struttura(s).terreno_metodo_calcolo = 1;
        c.struttura(s).terreno_ambiente_confinante = a;
    }
    ScriviCapitoloStruttureDisperdenti(d.ctl);
    const QString testo = d.ctl.Testo();
    EXPECT_TRUE(testo.contains(QStringLiteral("Ambiente confinante: Pavimento controterra\n")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Fattore di correzione b tr,g: 0,45")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Fattore di correzione b tr,g: 0,80")));
    EXPECT_FALSE(testo.contains(QStringLiteral("Tipo terreno")));
}

// The analytic method's data as the ground calculation read them (the dialog's edge insulation
// thickness dn and resistance Rn, the height H and openings Eps), not the older files' fields beside
// them; every placement has its lines, an unheated basement's own slab among them.
TEST(RelazioneImpianti, TerrenoMetodoAnaliticoConIDatiDelCalcolo)
{
    Documento d;
    for (auto &s : StruttureEdilizie)
        s.usato.clear();
    CostruttoreProgetto c;
    const int tipo = c.Tipo(QStringLiteral("O"), 0.3f);
    const auto posa = [&](int collocazione, int isolamento) -> StrutturaEdilizia & {
        StrutturaEdilizia &s = c.struttura(c.Struttura(1, AdiacenzaTerreno, tipo, 50));
        s.terreno_metodo_calcolo = 0;
        s.collocazione = collocazione;
        s.tipo_isolamento = isolamento;
        s.dis = 9.99f;
        s.lambda_is = 8.888f;
        s.epsilon = 7.777f;
        s.z = 6.5f;
        return s;
    };
    StrutturaEdilizia &lastra = posa(0, 2);
    lastra.D = 1.2f;
    lastra.dn = 0.06f;
    lastra.Rn = 1.8f;
    StrutturaEdilizia &sospeso = posa(1, 0);
    sospeso.H = 0.4f;
    sospeso.Eps = 0.003f;
    StrutturaEdilizia &cantina = posa(3, 0);
    cantina.Rf = 0.087f;
    cantina.Uf = 0.5f;
    ScriviCapitoloStruttureDisperdenti(d.ctl);
    const QString testo = d.ctl.Testo();
    for (const char *t : {"Profondità dell'isolante [m]: 1,2", "Spessore dell'isolante [m]: 0,06",
                          "Resistenza termica dell'isolante [m² K/W]: 1,800",
                          "Altezza della struttura dal terreno [m]: 0,4",
                          "Area delle aperture di vent. per unità di perimetro [m]: 0,003",
                          "Collocazione della struttura: pavimento su piano interrato non riscaldato",
                          "Resistenza termica del pavimento del piano interrato [m² K/W]: 0,087",
                          "Trasmittanza del pavimento sul piano interrato [W/m² K]: 0,500"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(t))) << t;
    for (const char *t : {"9,99", "8,888", "7,777", "Conducibilità dell'isolante"})
        EXPECT_FALSE(testo.contains(QString::fromUtf8(t))) << t;
}

// ---- The plan ----

PianoFile PiantaDiProva()
{
    QFile f(QStringLiteral(DERUVOD_FIXTURES "/documents/pianta_colori.dxf"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    PianoFile p;
    p.dxf = f.readAll();
    return p;
}

TEST(RelazioneImpianti, PlanimetriaInMemoria)
{
    PlanixColors::BuildACIPalette(0);
    const QImage colori = ImmaginePlanimetria(PiantaDiProva(), true);
    ASSERT_FALSE(colori.isNull());
    // 420 x 297: 12000 twips wide, 8485.7 high, at 15 twips a pixel.
    EXPECT_EQ(colori.width(), 800);
    EXPECT_EQ(colori.height(), 566);
    const auto Conta = [](const QImage &img, QRgb c) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += (img.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF);
        return n;
    };
    const QRgb rosso = qRgb(255, 0, 0), blu = qRgb(0, 0, 255), verde = qRgb(0, 255, 0), nero = qRgb(0, 0, 0);
    EXPECT_GT(Conta(colori, rosso), 100);
    EXPECT_GT(Conta(colori, blu), 50);
    EXPECT_GT(Conta(colori, verde), 50);
    const QImage nera = ImmaginePlanimetria(PiantaDiProva(), false);
    ASSERT_EQ(nera.size(), colori.size());
    EXPECT_EQ(Conta(nera, rosso) + Conta(nera, blu) + Conta(nera, verde), 0);
    int inchiostro = 0;
    for (int y = 0; y < nera.height(); ++y)
        for (int x = 0; x < nera.width(); ++x)
            inchiostro += (nera.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    EXPECT_EQ(Conta(nera, nero), inchiostro) << "every line in colour 7";
    EXPECT_GT(inchiostro, 300);
    // Text that is no drawing: no picture.
    PianoFile guasto;
    guasto.dxf = "non un disegno";
    EXPECT_TRUE(ImmaginePlanimetria(guasto, true).isNull());
}

TEST(RelazioneImpianti, CapitoloPlanimetria)
{
    Documento d;
    ProgettoAperto().PianoDisegno.FileDXF = QString::fromLatin1(PiantaDiProva().dxf);
    ScriviPlanimetria(d.ctl);
    EXPECT_TRUE(TestoConPagine(d.ctl).contains(QStringLiteral("\fPlanimetria\n")));
    EXPECT_EQ(Immagini(d.ctl), 1);
    // No printable height: the heading alone.
    Documento senza;
    ProgettoAperto().PianoDisegno.FileDXF = QString::fromLatin1(PiantaDiProva().dxf);
    senza.ctl.SetPageHeight(16000);
    senza.ctl.SetPageMarginT(8000);
    senza.ctl.SetPageMarginB(8000);
    ScriviPlanimetria(senza.ctl);
    EXPECT_EQ(Immagini(senza.ctl), 0);
    EXPECT_TRUE(senza.ctl.Testo().contains(QStringLiteral("Planimetria")));
}

} // namespace
