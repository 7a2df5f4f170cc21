// The report's energy-need, lighting and efficiency chapters on calculated projects, read back through
// the control's tables and compared with the calculation's store.
#include "ambiente_documenti_prova.h"
#include "finestra_prova.h"
#include "common/locale_prova.h"
#include "costruttore_progetto.h"
#include "progetti_prova.h"
#include "testo_pagine.h"

#include "documents/documento.h"
#include "documents/relazione_calcolo/relazione_calcolo.h"
#include "engine/calcolo.h"
#include "engine/nomi_risultati.h"
#include "engine/stato_acs_rinnovabili.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_servizi.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A calculated project and a document begun on it.
struct Calcolato {
    LocaleProva numeri;
    AmbienteProva calcolo;
    AmbienteDocumentiProva documenti;
    ControlloTesto ctl;
    int id = 0;
    explicit Calcolato(const char *unita = "kWh", const CasoProgetto &progetto = ProgettiProva[0],
                       const char *locale = "it_IT.UTF-8")
        : numeri(locale)
    {
        documenti.unita = QString::fromLatin1(unita);
        calcolo.impostazioni.u_misura = documenti.unita;
        CostruisciProgettoProva(calcolo, progetto.costruisci);
        EseguiCalcolo();
        IniziaDocumento(ctl);
        id = DatiDocumento.IdTabellaCorrente;
    }
    // The document is concluded, so the next test finds no hourglass left on.
    ~Calcolato() { ConcludiDocumento(ctl); }
    double divisore() const { return documenti.unita == QLatin1String("kWh") ? 3.6 : 1.0; }
    // The tables written since the document began whose first column holds `etichetta`.
    std::vector<int> Tabelle(const QString &etichetta) const
    {
        std::vector<int> t;
        for (int i = id; i < DatiDocumento.IdTabellaCorrente; ++i)
            for (int r = 1; r <= ctl.NumeroRigheTabella(i); ++r)
                if (ctl.TestoCella(i, r, 1) == etichetta) {
                    t.push_back(i);
                    break;
                }
        return t;
    }
    int RigaDi(int tabella, const QString &etichetta) const
    {
        for (int r = 1; r <= ctl.NumeroRigheTabella(tabella); ++r)
            if (ctl.TestoCella(tabella, r, 1) == etichetta)
                return r;
        return 0;
    }
    QString Cella(int tabella, const QString &etichetta, int colonna) const
    {
        const int r = RigaDi(tabella, etichetta);
        return r ? ctl.TestoCella(tabella, r, colonna) : QStringLiteral("<assente>");
    }
};

// A cell as a number; a zero shows as "-" or nothing.
double Numero(const QString &t)
{
    if (t.isEmpty() || t == QLatin1String("-"))
        return 0;
    bool ok = false;
    const double v = QLocale().toDouble(QString(t).remove(QLocale().groupSeparator()), &ok);
    EXPECT_TRUE(ok) << t.toStdString();
    return v;
}

// Month m of a row against `atteso` to the shown precision.
void Mese(const Calcolato &c, int tabella, const QString &etichetta, int colonna, double atteso, double tolleranza)
{
    EXPECT_NEAR(Numero(c.Cella(tabella, etichetta, colonna)), atteso, tolleranza) << etichetta.toStdString() << " " << colonna;
}

TEST(RelazioneFabbisogno, EdificioEZoneInMJEKWh)
{
    for (const char *unita : {"MJ", "kWh"}) {
        SCOPED_TRACE(unita);
        Calcolato c(unita);
        ScriviCapitoloFabbisogno(c.ctl);
        const double d = c.divisore();
        const double passo = d == 1 ? 0.5 : 0.05;
        const std::vector<int> edificio = c.Tabelle(QStringLiteral("QH,D"));
        ASSERT_EQ(edificio.size(), 1u);
        const int t = edificio.front();
        // QH,D is the transmission less the part towards unheated rooms, month by month and in the year.
        double anno = 0;
        for (int m = 1; m <= 12; ++m) {
            const double v = double(Qt_Mese[size_t(m)]) - Qu_Mese[size_t(m)];
            anno += v;
            Mese(c, t, QStringLiteral("QH,D"), m + 1, v / d, passo);
        }
        Mese(c, t, QStringLiteral("QH,D"), 14, anno / d, passo * 2);
        ASSERT_GT(anno, 0) << "a house that loses heat";
        // The heating chain in the legend's order, the need first.
        const int h = c.Tabelle(QStringLiteral("QH,nd")).front();
        EXPECT_EQ(c.ctl.TestoCella(h, 2, 1), QStringLiteral("QH,nd"));
        EXPECT_EQ(c.ctl.TestoCella(h, 15, 1), QStringLiteral("EH,ph,in"));
        Mese(c, h, QStringLiteral("QH,nd"), 2, QH_nd_Mese[1] / d, passo);

        // The zone's heating table: times never divided, the need divided.
        const QString nd = QStringLiteral("QH,nd [%1]").arg(QString::fromLatin1(unita));
        const std::vector<int> zone = c.Tabelle(nd);
        ASSERT_EQ(zone.size(), 1u);
        const int z = zone.front();
        double tempo = 0, fabbisogno = 0;
        for (int m = 1; m <= 12; ++m) {
            tempo += GGme[size_t(m)] * 0.0864;
            fabbisogno += Q_H_mese[size_t(m)][1];
        }
        Mese(c, z, QStringLiteral("t [Ms]"), 2, GGme[1] * 0.0864, 0.005);
        Mese(c, z, QStringLiteral("t [Ms]"), 14, tempo, 0.01);
        Mese(c, z, nd, 14, fabbisogno / d, passo * 2);
        EXPECT_EQ(c.Cella(z, QStringLiteral("gamma H"), 14), QStringLiteral("-"));
        EXPECT_EQ(c.Cella(z, QStringLiteral("eta H,gn"), 14), QStringLiteral("-"));
        Mese(c, z, QStringLiteral("gamma H"), 2, gamma_H_mese[1][1], 0.005);
        Mese(c, z, QStringLiteral("eta H,gn"), 2, eta_H_gn_mese[1][1], 0.005);
        EXPECT_EQ(c.Cella(z, QStringLiteral("t est. [°C]"), 7), QStringLiteral("-")) << "no heating in June";
        // Every zone in use has a cooling table too.
        EXPECT_EQ(c.Tabelle(QStringLiteral("QC,nd [%1]").arg(QString::fromLatin1(unita))).size(), 1u);

        const QString testo = TestoConPagine(c.ctl);
        EXPECT_TRUE(testo.contains(QStringLiteral("Fabbisogno energetico per l'acqua calda sanitaria W [%1]\n").arg(unita)));
        // No air-handling unit, autonomous lighting or lifts: no sections, the five legend groups still.
        EXPECT_FALSE(testo.contains(QStringLiteral("per la ventilazione V")));
        EXPECT_FALSE(testo.contains(QStringLiteral("per l'illuminazione L")));
        EXPECT_FALSE(testo.contains(QStringLiteral("trasporto di persone o cose T")));
        for (const char *g : {"\nRiscaldamento\n", "\nAcqua calda sanitaria\n", "\nVentilazione\n", "\nIlluminazione\n",
                              "\nTrasporto di persone o cose\n"})
            EXPECT_TRUE(testo.contains(QString::fromUtf8(g))) << g;
        EXPECT_TRUE(testo.contains(QStringLiteral("Extrafl. da U\t\tExtra flusso termico")));
        EXPECT_FALSE(testo.contains(QStringLiteral("Energie rinnovabili")));
        // Then the energy balance and the primary energy, in this order.
        const qsizetype raffrescamento = testo.indexOf(QStringLiteral("Fabbisogno energetico -  Dettaglio raffrescamento"));
        const qsizetype bilancio = testo.indexOf(QStringLiteral("Bilancio energetico"), raffrescamento);
        EXPECT_GT(raffrescamento, testo.indexOf(QStringLiteral("Fabbisogno energetico -  Dettaglio riscaldamento")));
        EXPECT_GT(bilancio, raffrescamento);
        EXPECT_GT(testo.indexOf(QStringLiteral("Energia primaria"), bilancio), bilancio);
    }
}

// "Fabbisogno energetico" on its own: the chapter alone in a document of its own, after the calculation.
TEST(RelazioneFabbisogno, DocumentoFabbisognoDaSolo)
{
    LocaleProva numeri("C");
    AmbienteProva calcolo;
    AmbienteDocumentiProva documenti;
    CostruisciProgettoProva(calcolo, ProgettiProva[1].costruisci);
    FinestraProva finestra;
    ASSERT_TRUE(GeneraDocumento(finestra, QStringLiteral("Fabbisogno energetico")));
    EXPECT_EQ(calcolo.traccia.count(QStringLiteral("EseguiCalcolo")), 1);
    const QString testo = TestoConPagine(finestra.ctl);
    EXPECT_TRUE(testo.contains(QStringLiteral("\fFabbisogno energetico\n")));
    EXPECT_FALSE(testo.contains(QStringLiteral("Rendimenti termici")));
    EXPECT_FALSE(testo.contains(QStringLiteral("Dati generali")));
    // The heat pump's solar and photovoltaic plants.
    EXPECT_TRUE(testo.contains(QStringLiteral("\fEnergie rinnovabili\n\nImpianto solare termico\n\n")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Impianto fotovoltaico\n\n")));
}

// Outside temperatures below zero and gains-to-losses ratios keep their sign.
TEST(RelazioneFabbisogno, TemperatureNegativeColSegno)
{
    Calcolato c("MJ");
    // January wholly heated: its heating days' temperature is the month's mean.
    DatiProgetto.DatiClimatici.temperature_esterne[1] = -2.5f;
    temperature_esterne_effettive_rafrescamento[7] = -0.25f;
    gamma_H_mese[2][1] = -0.5f;
    ScriviCapitoloFabbisogno(c.ctl);
    const int z = c.Tabelle(QStringLiteral("QH,nd [MJ]")).front();
    EXPECT_EQ(c.Cella(z, QStringLiteral("t est. [°C]"), 2), QStringLiteral("-2,5"));
    EXPECT_EQ(c.Cella(z, QStringLiteral("gamma H"), 3), QStringLiteral("-0,50"));
    const int r = c.Tabelle(QStringLiteral("QC,nd [MJ]")).front();
    EXPECT_EQ(c.Cella(r, QStringLiteral("t est. [°C]"), 8), QStringLiteral("-0,3"));
}

TEST(RelazioneFabbisogno, ZoneInOrdineDiSlotENessunaZona)
{
    Calcolato c("MJ");
    // Slot 3 in use, slot 2 a zone left over from a deleted one.
    ZoneTermiche[3] = ZoneTermiche[1];
    ZoneTermiche[2] = ZoneTermiche[1];
    ZoneTermiche[2].usato = QStringLiteral("N");
    ScriviCapitoloFabbisogno(c.ctl);
    QString testo = TestoConPagine(c.ctl);
    const qsizetype riscaldamento = testo.indexOf(QStringLiteral("Dettaglio riscaldamento"));
    const qsizetype uno = testo.indexOf(QStringLiteral("Zona termica 1\n"), riscaldamento);
    EXPECT_GT(testo.indexOf(QStringLiteral("Zona termica 3\n"), riscaldamento), uno);
    EXPECT_EQ(testo.indexOf(QStringLiteral("Zona termica 2\n")), -1);
    EXPECT_EQ(c.Tabelle(QStringLiteral("QH,nd [MJ]")).size(), 2u);

    Calcolato vuoto("MJ");
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        ZoneTermiche[size_t(z)].usato = QStringLiteral("N");
    ScriviCapitoloFabbisogno(vuoto.ctl);
    testo = TestoConPagine(vuoto.ctl);
    EXPECT_TRUE(vuoto.Tabelle(QStringLiteral("QH,nd [MJ]")).empty());
    EXPECT_TRUE(vuoto.Tabelle(QStringLiteral("QC,nd [MJ]")).empty());
    EXPECT_TRUE(testo.contains(QStringLiteral("Fabbisogno energetico -  Dettaglio raffrescamento\n\n\nLegenda\nt\t\tTempo")));
    EXPECT_TRUE(testo.contains(QStringLiteral("QC,nd\t\tFabbisogno ideale per il raffrescamento")));
}

// The service sections: line breaks after the titles, rows from the legends, EL,int their sum.
TEST(RelazioneFabbisogno, SezioniDeiServizi)
{
    Calcolato c("kWh");
    for (size_t m = 1; m <= 12; ++m) {
        EnergiaIlluminazioneInterna[m] = 36.0f * float(m);
        EnergiaParassitaInterna[m] = 7.2f;
        Stato().servizi.illuminazione.EnergiaInternaEParassita[m] = 36.0f * float(m) + 7.2f;   // the calculation's sum
        AusiliariPerServizio[m].V = 3.6f;
        FabbisognoAscensori[m] = 1.8f;
    }
    ScriviSezioneFabbisognoIlluminazione(c.ctl);
    ScriviSezioneFabbisognoVentilazione(c.ctl);
    ScriviSezioneFabbisognoTrasporto(c.ctl);
    const QString testo = TestoConPagine(c.ctl);
    EXPECT_TRUE(testo.contains(QStringLiteral("Fabbisogno energetico per l'illuminazione L [kWh]\n\n")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Fabbisogno energetico per la ventilazione V [kWh]\n\n")));
    const int l = c.id;
    QStringList etichette;
    for (int r = 2; r <= c.ctl.NumeroRigheTabella(l); ++r)
        etichette << c.ctl.TestoCella(l, r, 1);
    EXPECT_EQ(etichette, (QStringList{"EL,int,a", "EL,int,p", "EL,int", "EL,est", "EL"}));
    // 36·m/3.6 + 7.2/3.6 = 10·m + 2, and the year 780 + 24.
    EXPECT_EQ(c.Cella(l, QStringLiteral("EL,int"), 4), QStringLiteral("32,0"));
    EXPECT_EQ(c.Cella(l, QStringLiteral("EL,int"), 14), QStringLiteral("804,0"));
    EXPECT_EQ(c.Cella(l + 1, QStringLiteral("Eve,el"), 14), QStringLiteral("12,0"));
    EXPECT_EQ(c.ctl.NumeroRigheTabella(l + 2), 7);
    EXPECT_EQ(c.Cella(l + 2, QStringLiteral("EA"), 14), QStringLiteral("6,0"));
    // The kinds of transport that cannot be entered say they are not computed, as the results window does.
    etichette.clear();
    for (int r = 2; r <= c.ctl.NumeroRigheTabella(l + 2); ++r)
        etichette << c.ctl.TestoCella(l + 2, r, 1);
    EXPECT_EQ(etichette, (QStringList{"EA", "EH - non calcolato", "EG - non calcolato", "ES - non calcolato",
                                      "EM - non calcolato", "ET"}));
}

TEST(RelazioneFabbisogno, RinnovabiliSoloCogenerazioneEMende)
{
    Calcolato c("kWh");
    auto &d = DatiProgetto;
    d.rinnovabili_solare_termico = d.rinnovabili_fotovoltaico = d.rinnovabili_biomasse = 0;
    d.rinnovabili_teleriscaldamento = 0;
    d.rinnovabili_cogenerazione = 1;
    for (size_t m = 1; m <= 12; ++m) {
        alpha_CG[m] = 0.5f;
        fattore_carico_CG[m] = 0.25f;
        ore_funzionamento_CG[m] = 100;
    }
    ScriviCapitoloFabbisogno(c.ctl);
    QString testo = TestoConPagine(c.ctl);
    const qsizetype capitolo = testo.indexOf(QStringLiteral("\fEnergie rinnovabili\n\n"));
    ASSERT_GE(capitolo, 0);
    EXPECT_TRUE(testo.indexOf(QStringLiteral("Cogeneratore\n\n"), capitolo) > capitolo);
    for (const char *assente : {"Impianto solare termico", "Impianto fotovoltaico", "Impianto a biomasse", "Teleriscaldamento"})
        EXPECT_EQ(testo.indexOf(QString::fromUtf8(assente), capitolo), -1) << assente;
    const int t = c.Tabelle(QStringLiteral("alpha")).front();
    EXPECT_EQ(c.Cella(t, QStringLiteral("alpha"), 2), QStringLiteral("0,50"));
    EXPECT_EQ(c.Cella(t, QStringLiteral("alpha"), 14), QString());
    EXPECT_EQ(c.Cella(t, QStringLiteral("Fattore di carico"), 14), QString());
    // The hours are summed, undivided.
    EXPECT_EQ(c.Cella(t, QStringLiteral("Ore di funzionamento effettive [h]"), 14), QStringLiteral("1.200,0"));

    // The solar coverage's total is the yearly coverage; the biomass row is the need given to it.
    Calcolato s("kWh");
    for (size_t m = 1; m <= 12; ++m) {
        Q_sol_out_cope[m] = m <= 5 ? 0.9f : 0;
        Qgn_out_biomasse[m] = 36;
    }
    Q_sol_out_cope_tot = 0.375f;
    ScriviSezioneSolareTermico(s.ctl);
    ScriviSezioneBiomasse(s.ctl);
    EXPECT_EQ(s.Cella(s.id, QStringLiteral("Copertura del fabbisogno applicato [%]"), 2), QStringLiteral("90,0%"));
    EXPECT_EQ(s.Cella(s.id, QStringLiteral("Copertura del fabbisogno applicato [%]"), 14), QStringLiteral("37,5%"));
    EXPECT_EQ(s.Cella(s.id + 1, QStringLiteral("Energia termica utile richiesta Qgn,out [kWh]"), 14), QStringLiteral("120,0"));
    EXPECT_TRUE(TestoConPagine(s.ctl).contains(QStringLiteral("Energia irradiata sul piano dei pannelli [kWh/m²]")));
}

TEST(RelazioneFabbisogno, IlluminazioneZoneInstallateETotali)
{
    Calcolato c("MJ");
    ZoneIlluminazione[1].usato = QStringLiteral("S");
    ZoneIlluminazione[1].descrizione = QStringLiteral("Uffici");
    ZoneIlluminazione[1].impianto_installato_illuminazione = 1;
    ZoneIlluminazione[2] = ZoneIlluminazione[1];
    ZoneIlluminazione[2].impianto_installato_illuminazione = 0;
    ZoneIlluminazione[4] = ZoneIlluminazione[1];
    ZoneIlluminazione[4].descrizione.clear();
    for (size_t m = 1; m <= 12; ++m) {
        for (size_t z : {1, 2, 4}) {
            EnergiaIlluminazioneZone[m][z] = 10.0f * float(z);
            EnergiaParassitaZone[m][z] = 1;
        }
        EnergiaIlluminazioneEsterna[m] = 5;
    }
    ScriviCapitoloIlluminazione(c.ctl);
    EXPECT_TRUE(TestoConPagine(c.ctl).contains(QStringLiteral("\fFabbisogno energetico -  Dettaglio illuminazione\n\nIlluminazione artificiale Qa [MJ]\n")));
    const int a = c.id;
    EXPECT_EQ(c.ctl.NumeroRigheTabella(a), 4) << "zones 1 and 4 and the total";
    EXPECT_EQ(c.ctl.TestoCella(a, 3, 1), QStringLiteral("4: "));
    EXPECT_EQ(c.Cella(a, QStringLiteral("Totale Qa"), 2), QStringLiteral("50"));
    EXPECT_EQ(c.Cella(a + 1, QStringLiteral("Totale Qp"), 14), QStringLiteral("24"));
    EXPECT_EQ(c.Cella(a + 2, QStringLiteral("Esterno"), 14), QStringLiteral("60"));
    // 50 + 2 + 5 a month.
    EXPECT_EQ(c.Cella(a + 3, QStringLiteral("Qa+Qp+Qe"), 5), QStringLiteral("57"));
    EXPECT_EQ(c.Cella(a + 3, QStringLiteral("Qa+Qp+Qe"), 14), QStringLiteral("684"));
}

TEST(RelazioneFabbisogno, RendimentiPerGenerazione)
{
    struct Caso {
        const char *tipog;
        int metodo;
        bool rinnovabili;
        const char *titolo;   // null: no generation section
    };
    const Caso casi[] = {
        {"C", 0, false, "Rendimento di generazione - UNI/TS 11300-02:2014 (Valori precalcolati)"},
        {"C", 1, false, "Rendimento di generazione - UNI/TS 11300-02:2014 Appendice B2 (Direttiva 93/42/CEE)"},
        {"C", 2, false, "Rendimento di generazione - UNI/TS 11300-02:2014 Appendice B3"},
        {"C", 5, false, ""},
        {"P", 0, false, "COP Pompa di calore"},
        {"T", 1, true, "COP Pompa di calore"},
        {"A", 0, true, "Rendimento di generazione"},
        {"A", 0, false, nullptr},
        {"B", 0, true, "Rendimento di generazione"},
        {"B", 0, false, nullptr},
        {"L", 0, true, nullptr},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(std::string(k.tipog) + " " + std::to_string(k.metodo));
        bool scrivi = false;
        const QString titolo = TitoloRendimentoGenerazione(QString::fromLatin1(k.tipog), k.metodo, k.rinnovabili, &scrivi);
        EXPECT_EQ(scrivi, k.titolo != nullptr);
        if (k.titolo) {
            EXPECT_EQ(titolo, QString::fromUtf8(k.titolo));
        }
    }

    // The chapter: a row per zone in use, "-" where the heating season has no days.
    Calcolato c("MJ");
    ZoneTermiche[3] = ZoneTermiche[1];
    DatiProgetto.tipog = QStringLiteral("P");
    for (size_t m = 1; m <= 12; ++m) {
        COPMedioMese[m] = 3.25f;
        RendimentoEmissioneZona[m][3] = 0.9f;
    }
    ScriviCapitoloRendimenti(c.ctl);
    EXPECT_EQ(DatiDocumento.IdTabellaCorrente - c.id, 4);
    EXPECT_EQ(c.ctl.NumeroRigheTabella(c.id), 3);
    EXPECT_EQ(c.ctl.TestoCella(c.id, 3, 1), QStringLiteral("Zona 3"));
    EXPECT_EQ(c.ctl.TestoCella(c.id, 3, 2), QStringLiteral("0,900"));
    EXPECT_EQ(c.ctl.TestoCella(c.id, 3, 7), QStringLiteral("-")) << "June, no heating days";
    EXPECT_EQ(c.ctl.TestoCella(c.id + 3, 2, 1), QStringLiteral("Globale"));
    EXPECT_EQ(c.ctl.TestoCella(c.id + 3, 2, 2), QStringLiteral("3,250"));
    EXPECT_EQ(c.ctl.TestoCella(c.id + 3, 2, 6), QStringLiteral("-")) << "May";
    EXPECT_TRUE(TestoConPagine(c.ctl).contains(QStringLiteral("COP Pompa di calore\n")));
}

} // namespace
