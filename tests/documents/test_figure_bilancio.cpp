// The plant figures of the calculation report, the results grids, the analytic detail, the certificate
// and the Law 10 report over a few calculated plants (a boiler by each rating method with hot water, a
// store and solar collectors; a heat pump with a boiler behind it; a district substation making the
// hot water; a pellet boiler; a heat pump, its boiler and a pellet boiler beside them): each figure read
// back from the written cells equals the balance record's term, month by month and in the year, and one
// quantity written in two places reads the same.
// The record's own consistency (its terms closing, its carriers at their factors) is the engine tests'.
#include "ambiente_documenti_prova.h"
#include "common/locale_prova.h"
#include "common/registro_messaggi.h"
#include "finestra_prova.h"
#include "progetti_prova.h"

#include "documents/ape/certificato_ape.h"
#include "documents/ape/figure_certificato.h"
#include "documents/genera_documento.h"
#include "documents/legge10/generatori_legge10.h"
#include "documents/relazione_calcolo/relazione_calcolo.h"
#include "engine/bilancio_servizi.h"
#include "engine/calcolo.h"
#include "engine/indici_verifiche.h"
#include "engine/moduli_acs_rinnovabili.h"
#include "engine/nomi_risultati.h"
#include "engine/passi_calcolo.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_servizi.h"
#include "model/ape_convenzionale.h"
#include "model/calcoli.h"
#include "model/progetto.h"
#include "model/valori_predefiniti.h"
#include "platform/controllo_testo.h"
#include "project_file/lettura.h"
#include "project_file/lettura_ape_convenzionale.h"
#include "project_file/scrittore_xml.h"
#include "project_file/scrittura.h"
#include "results/descrizioni_griglie.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>

namespace {

using Mesi = std::array<double, 13>;   // months 1..12, the year in 0, MJ
using B = BilancioServizioMese;
constexpr ServizioBilancio H = ServizioBilancio::Riscaldamento, W = ServizioBilancio::AcquaCalda;

// A term of the record, month by month, the year the twelve months.
Mesi Record(ServizioBilancio s, const std::function<double(const B &)> &termine)
{
    Mesi v{};
    for (int m = 1; m <= 12; ++m) {
        v[std::size_t(m)] = termine(BilancioMese(s, m));
        v[0] += v[std::size_t(m)];
    }
    return v;
}

// The heat or the input of the generation's generators (the main one, its back-up, one beside them) of
// one kind (Nessuno: all).
double Generatori(const B &b, TipoGeneratoreBilancio tipo, bool ingresso)
{
    double x = 0;
    for (const int r : {bilancio::Principale, bilancio::Integrazione, bilancio::Affiancato}) {
        const QuotaGeneratoreBilancio &g = b.generatori[std::size_t(r)];
        if (g.Presente() && (tipo == TipoGeneratoreBilancio::Nessuno || g.tipo == tipo))
            x += ingresso ? g.ingresso : g.calore;
    }
    return x;
}
double Termica(const B &b)
{
    return b.IngressoGenerazione(VettoreBilancio::Combustibile) + b.IngressoGenerazione(VettoreBilancio::Biomassa) +
           b.IngressoGenerazione(VettoreBilancio::Teleriscaldamento);
}

// A number as the documents write it under the C locale: "," groups, "-" alone is 0, a unit after it.
double Numero(const QString &testo)
{
    QString t = testo.trimmed();
    if (t == QLatin1String("-") || t.isEmpty())
        return 0;
    t.remove(QLatin1Char(','));
    t = t.section(QLatin1Char(' '), 0, 0);
    bool ok = false;
    const double v = t.toDouble(&ok);
    EXPECT_TRUE(ok) << testo.toStdString();
    return v;
}

// The expected figures of one plant: label, the record's series.
struct Atteso {
    const char *etichetta;
    Mesi valori;
};

std::vector<Atteso> Riscaldamento()
{
    using T = TipoGeneratoreBilancio;
    return {
        {"QH,nd", Record(H, [](const B &b) { return b.fabbisogno; })},
        {"QHl,d", Record(H, [](const B &b) { return b.perdite[bilancio::Distribuzione]; })},
        {"QH,gn,out", Record(H, [](const B &b) { return Generatori(b, T::Nessuno, false); })},
        {"QH,l,gn", Record(H, [](const B &b) { return b.PerditeGenerazione(); })},
        {"QH,gn,in", Record(H, [](const B &b) { return Generatori(b, T::Nessuno, true); })},
        {"EH,aux", Record(H, [](const B &b) { return b.ausiliari[0] + b.ausiliari[1] + b.ausiliari[2]; })},
        {"EH,ph,in", Record(H, [](const B &b) { return Generatori(b, T::PompaCalore, true); })},
    };
}

std::vector<Atteso> AcquaCalda()
{
    using T = TipoGeneratoreBilancio;
    return {
        {"QW,nd", Record(W, [](const B &b) { return b.fabbisogno; })},
        {"QW,l,d", Record(W, [](const B &b) { return b.perdite[bilancio::Distribuzione]; })},
        {"QW,l,s", Record(W, [](const B &b) { return b.perdite[bilancio::Accumulo]; })},
        {"QW,gn,out", Record(W, [](const B &b) { return b.Richiesto(); })},
        {"Q'W,gn,out", Record(W, [](const B &b) { return Generatori(b, T::Nessuno, false); })},
        {"QW,l,gn", Record(W, [](const B &b) { return b.PerditeGenerazione(); })},
        {"QW,gn,in", Record(W, [](const B &b) { return Generatori(b, T::Nessuno, true); })},
        {"EW,aux", Record(W, [](const B &b) { return b.ausiliari[0] + b.ausiliari[1] + b.ausiliari[2]; })},
    };
}

// The generators' rows of the balance by carrier: the grid's label and the analytic detail's (nullptr
// where one does not write it), and whether the row is of the input (the detail's first table is the
// heat out, its second the input). A heat pump's resistance is on its electricity.
struct RigaGenerazione {
    const char *griglia, *dettaglio;
    bool ingresso;
    Mesi valori;
};

std::vector<RigaGenerazione> Generazione()
{
    using T = TipoGeneratoreBilancio;
    using V = VettoreBilancio;
    const bool ibrido = DatiProgetto.tipog == QLatin1String("T");
    const bool pompa = ibrido || DatiProgetto.tipog == QLatin1String("P");
    // The boiler's row is that of the generators on a carrier burnt or bought as heat (a pellet boiler
    // beside the pump among them), as its input row is: the two rows of the hybrid add up to all.
    const Mesi caldaia = Record(H, [](const B &b) {
        return Generatori(b, T::Caldaia, false) + Generatori(b, T::Biomassa, false) + Generatori(b, T::Teleriscaldamento, false);
    });
    const Mesi elettrica = Record(H, [](const B &b) {
        return Generatori(b, T::PompaCalore, false) + Generatori(b, T::ResistenzaElettrica, false);
    });
    const Mesi tutti = Record(H, [](const B &b) { return Generatori(b, T::Nessuno, false); });
    std::vector<RigaGenerazione> v;
    if (ibrido) {
        v.push_back({"H (caldaia)", nullptr, false, caldaia});
        v.push_back({"H (PDC)", nullptr, false, elettrica});
    } else {
        v.push_back({"H ", nullptr, false, tutti});
    }
    if (pompa) {
        v.push_back({nullptr, "H (caldaia)(termica)", false, caldaia});
        v.push_back({nullptr, "H (PDC)(elettrica)", false, elettrica});
        v.push_back({"H (caldaia)(termica)", "H (caldaia)(termica)", true, Record(H, Termica)});
        v.push_back({"H (PDC)(elettrica)", "H (PDC)(elettrica)", true,
                     Record(H, [](const B &b) { return b.IngressoGenerazione(V::Elettricita); })});
    } else {
        v.push_back({nullptr, "H (termica)", false, tutti});
        v.push_back({"H (termica)", "H (termica)", true, Record(H, Termica)});
    }
    const Mesi w = Record(W, [](const B &b) { return Generatori(b, T::Nessuno, false); });
    v.push_back({"W ", "W (termica)", false, w});
    v.push_back({"W (termica)", "W (termica)", true, Record(W, Termica)});
    Mesi hw = Record(H, Termica);
    const Mesi termica = Record(W, Termica);
    for (std::size_t m = 0; m <= 12; ++m)
        hw[m] += termica[m];
    v.push_back({"H+W (termica)", "H+W (termica)", true, hw});
    return v;
}

// A store of 1.8 W/K at 60 °C in a 20 °C room.
void Accumulo()
{
    AccumuloAcs(1.8f);
}

struct Impianto {
    const char *nome;
    std::function<void(AmbienteProva &)> costruisci;
};

const Impianto Impianti[] = {
    {"gas boiler by the tables, hot water from it, a store and solar collectors",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         Accumulo();
         CollettoriSolari(20, 50);
     }},
    {"boiler by the directive method, hot water from it and solar collectors",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         CaldaiaDescritta(1, 0);
         CollettoriSolari(20, 50);
     }},
    {"analytic boiler, a gas heater with a store",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         CaldaiaDescritta(2, 0);
         DatiProgetto.ACSInRisc = 0;
         DatiProgetto.acqua_calda_tipo_apparecchio = 2;
         Accumulo();
     }},
    {"heat pump at 30 % of the load with a boiler behind it, hot water from them",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         TipoDatiProgetto &d = DatiProgetto;
         PompaCaloreAriaAcqua();
         d.tipog = "T";
         for (auto &riga : d.dati11300.pompa_calore.potenze_termiche_)
             for (float &p : riga)
                 p *= 0.3f;
     }},
    {"district substation making the hot water",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         TipoDatiProgetto &d = DatiProgetto;
         d.tipog = "L";
         d.rinnovabili_teleriscaldamento = 1;
         d.teleriscaldamento.potenza_nominale_sottostazione = 20;
     }},
    {"air-water heat pump, a gas heater with a store for the hot water",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         PompaCaloreAriaAcqua();
         TipoDatiProgetto &d = DatiProgetto;
         d.ACSInRisc = 0;
         d.acqua_calda_tipo_apparecchio = 2;
         Accumulo();
     }},
    {"pellet boiler making the hot water",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         TipoDatiProgetto &d = DatiProgetto;
         d.tipog = "B";
         d.rinnovabili_biomasse = 1;
         d.biomasse.potenza_utile_nominale = 15;
         d.biomasse.rendimento_dichiarato = 0.85f;
         // Its fan and auger, running the summer's hot water too.
         d.biomasse.potenza_ele_ausiliari_carico_nullo = 10;
         d.biomasse.potenza_ele_ausiliari_carico_parziale = 25;
         d.biomasse.potenza_ele_ausiliari_carico_pieno = 60;
         d.biomasse.zone_servite = QStringLiteral("001");
     }},
    {"heat pump at 30 % of the load with a boiler behind it and a pellet boiler beside them for zone 1",
     [](AmbienteProva &a) {
         CasaCaldaia(a);
         TipoDatiProgetto &d = DatiProgetto;
         PompaCaloreAriaAcqua();
         d.tipog = "T";
         for (auto &riga : d.dati11300.pompa_calore.potenze_termiche_)
             for (float &p : riga)
                 p *= 0.3f;
         d.rinnovabili_biomasse = 1;
         d.biomasse.tipologia_generatore = 2;
         d.biomasse.potenza_utile_nominale = 12;
         d.biomasse.rendimento_dichiarato = 0.85f;
         d.biomasse.potenza_ele_ausiliari_carico_pieno = 60;
         d.biomasse.zone_servite = QStringLiteral("001");
     }},
};

// Every row of every table of the body whose first cell is `etichetta`, as its texts (cell 1 first).
std::vector<QStringList> Righe(const ControlloTesto &ctl, const QString &etichetta)
{
    std::vector<QStringList> r;
    for (const auto &[id, t] : ctl.TabelleDi(ctl.Documento(ControlloTesto::Corpo)))
        for (int i = 1; i <= ctl.NumeroRigheTabella(id); ++i)
            if (ctl.TestoCella(id, i, 1) == etichetta) {
                QStringList l;
                for (int c = 1; c <= ctl.NumeroColonneTabella(id); ++c)
                    l << ctl.TestoCella(id, i, c);
                r.push_back(l);
            }
    return r;
}

// A monthly row (label, January..December, the year) against the record, to the unit the text shows.
void RigaMensile(const QStringList &riga, const Mesi &atteso, const char *dove)
{
    ASSERT_GE(riga.size(), 14) << dove;
    for (int m = 1; m <= 12; ++m)
        EXPECT_NEAR(Numero(riga[m]), atteso[std::size_t(m)], 0.5 + 1e-4 * std::abs(atteso[std::size_t(m)]))
            << dove << " " << riga[0].toStdString() << " month " << m;
    EXPECT_NEAR(Numero(riga[13]), atteso[0], 0.5 + 1e-4 * std::abs(atteso[0])) << dove << " " << riga[0].toStdString() << " year";
}

class FigureBilancio : public testing::TestWithParam<Impianto> {
protected:
    void SetUp() override
    {
        documenti.unita = QStringLiteral("MJ");
        RegistraGeneratore(QStringLiteral("GeneraAPE"), GeneraAPE);
        RegistraGeneratore(QStringLiteral("GeneraRelazioneCalcolo"), [](ContestoGeneratore &c) { GeneraRelazioneCalcolo(c); });
        const auto generatori = GeneratoriLegge10AQE();
        for (auto g = generatori.begin(); g != generatori.end(); ++g)
            RegistraGeneratore(g.key(), g.value());
        CostruisciProgettoProva(calcolo, GetParam().costruisci);
        TipoDatiProgetto &d = DatiProgetto;
        d.datiApe.DataSopralluogo[1] = QDateTime(QDate(2026, 11, 30), QTime(0, 0));
        d.datiApe.scadenza_validita = QStringLiteral("17/12/2036");
        EseguiCalcolo();
    }
    // The document's text control after the dispatcher wrote it.
    ControlloTesto &Documento(const char *tipo)
    {
        EXPECT_TRUE(GeneraDocumento(finestra, QString::fromUtf8(tipo))) << messaggi.testiBox().join("\n").toStdString();
        return finestra.ctl;
    }
    LocaleProva locale{"C"};
    AmbienteProva calcolo;
    AmbienteDocumentiProva documenti;
    RegistroMessaggi messaggi;
    FinestraProva finestra;
};

TEST_P(FigureBilancio, ReportAndGridsWriteTheRecordsPlantFigures)
{
    const std::vector<Atteso> h = Riscaldamento(), w = AcquaCalda();
    const std::vector<RigaGenerazione> g = Generazione();
    // A plant whose figures are all 0 shows no fault.
    ASSERT_GT(h[4].valori[0], 1000);
    ASSERT_GT(w[6].valori[0], 100);
    // Each generator the plant has gives heat: a generator beside the others that gives none shows no fault.
    for (const int r : {bilancio::Principale, bilancio::Integrazione, bilancio::Affiancato})
        if (BilancioMese(H, 1).generatori[std::size_t(r)].Presente())
            ASSERT_GT(Record(H, [r](const B &b) { return b.generatori[std::size_t(r)].calore; })[0], 100) << "role " << r;

    // The calculation report: each label once in the heating or hot water table.
    {
        ControlloTesto &ctl = Documento("Relazione di calcolo");
        for (const std::vector<Atteso> *tabella : {&h, &w})
            for (const Atteso &a : *tabella) {
                const std::vector<QStringList> righe = Righe(ctl, QString::fromUtf8(a.etichetta));
                ASSERT_EQ(righe.size(), 1u) << a.etichetta;
                RigaMensile(righe[0], a.valori, "report");
            }
    }

    // The results grids, under the labels of their legends.
    const UnitaRisultati mj = ScegliUnita(QStringLiteral("MJ"));
    const auto griglia = [&](const char *nome, const std::vector<Atteso> &attesi, bool simbolo) {
        const ContenutoGriglia c = RiempiGriglia(QString::fromLatin1(nome), mj);
        for (const Atteso &a : attesi) {
            int trovata = 0;
            for (int r = 1; r < c.Righe(); ++r) {
                const QString e = c.Testo(r, 0);
                if (simbolo ? !e.endsWith(QLatin1Char(' ') + QString::fromUtf8(a.etichetta) + QStringLiteral(" [MJ]"))
                            : e != QString::fromUtf8(a.etichetta))
                    continue;
                ++trovata;
                QStringList riga;
                for (int k = 0; k <= 13; ++k)
                    riga << c.Testo(r, k);
                RigaMensile(riga, a.valori, nome);
            }
            EXPECT_EQ(trovata, 1) << nome << " " << a.etichetta;
        }
    };
    griglia("GridFabbisogno", h, true);
    griglia("GridACS", w, true);
    std::vector<Atteso> bilancio;
    for (const RigaGenerazione &r : g)
        if (r.griglia)
            bilancio.push_back({r.griglia, r.valori});
    griglia("gridBilancio", bilancio, false);

    // The analytic detail's two tables of the generators, the heat out and the input.
    documenti.debug = true;
    ControlloTesto &ctl = Documento("Bilancio energetico");
    documenti.debug = false;
    for (const RigaGenerazione &r : g) {
        if (!r.dettaglio)
            continue;
        const std::vector<QStringList> righe = Righe(ctl, QString::fromUtf8(r.dettaglio));
        ASSERT_EQ(righe.size(), 2u) << r.dettaglio;
        RigaMensile(righe[r.ingresso ? 1 : 0], r.valori, "analytic detail");
    }
}

TEST_P(FigureBilancio, CertificateAndLaw10ReportWriteTheSameFigures)
{
    // The certificate's carriers: the generators' fuel over its heating value, the district heat, the
    // pellets over theirs (ENEA/CTI's table for the certificate: natural gas 9.45 kWh/Sm³, solid biomass
    // 4.88 kWh/kg).
    double fuel = 0, tele = 0, pellet = 0;
    for (const ServizioBilancio s : {H, W}) {
        fuel += Record(s, [](const B &b) { return b.IngressoGenerazione(VettoreBilancio::Combustibile); })[0];
        tele += Record(s, [](const B &b) { return b.IngressoGenerazione(VettoreBilancio::Teleriscaldamento); })[0];
        pellet += Record(s, [](const B &b) { return b.IngressoGenerazione(VettoreBilancio::Biomassa); })[0] / (4.88 * 3.6);
    }
    ControlloTesto &ape = Documento("Attestato di Prestazione Energetica APE");
    std::map<QString, QString> vettori, efficienze;
    for (const auto &[id, t] : ape.TabelleDi(ape.Documento(ControlloTesto::Corpo))) {
        if (ape.NumeroColonneTabella(id) == 4 && ape.TestoCella(id, 1, 2) == QLatin1String("FONTI ENERGETICHE UTILIZZATE"))
            for (int r = 2; r <= ape.NumeroRigheTabella(id); ++r)
                vettori[ape.TestoCella(id, r, 2)] = ape.TestoCella(id, r, 3);
        if (ape.NumeroColonneTabella(id) == 9 && ape.TestoCella(id, 1, 2) == QLatin1String("Tipo di impianto"))
            for (int r = 2; r <= ape.NumeroRigheTabella(id); ++r)
                efficienze[ape.TestoCella(id, r, 1)] = ape.TestoCella(id, r, 7);
    }
    ASSERT_FALSE(vettori.empty());
    const double pci = 9.45 * 3.6;
    EXPECT_NEAR(Numero(vettori[QStringLiteral("Gas naturale")]), fuel / pci, 0.05 + 1e-4 * fuel / pci);
    EXPECT_NEAR(Numero(vettori[QStringLiteral("Teleriscaldamento")]), tele / 3.6, 0.05 + 1e-4 * tele / 3.6);
    EXPECT_NEAR(Numero(vettori[QStringLiteral("Biomasse solide")]), pellet, 0.5 + 1e-4 * pellet);

    // The seasonal efficiencies ηH and ηW: the certificate's plant table and the Law 10 report's.
    ControlloTesto &l10 = Documento("Relazione Tecnica Legge 10");
    const QString testo = l10.Testo();
    const auto eta = [&](const char *servizio, const char *impianto) {
        const QRegularExpression re(QStringLiteral("η%1: (\\S+) efficienza media stagionale dell’impianto di %2;")
                                        .arg(QString::fromUtf8(servizio), QString::fromUtf8(impianto)));
        const QRegularExpressionMatch m = re.match(testo);
        EXPECT_TRUE(m.hasMatch()) << servizio;
        return m.captured(1);
    };
    // Its energy summary, MJ: Q,del is every carrier the building takes in (the grid's electricity as
    // the certificate prints it, the fuel, the district heat, the pellets); the on-site renewables the
    // collectors' heat and the heat pumps' ambient heat the record holds, with the PV the building uses.
    const auto consuntivo = [&](const char *voce) {
        const QRegularExpression re(QStringLiteral("- %1: (\\S+) \\[MJ\\]").arg(QRegularExpression::escape(QString::fromUtf8(voce))));
        const QRegularExpressionMatch m = re.match(testo);
        EXPECT_TRUE(m.hasMatch()) << voce;
        return Numero(m.captured(1));
    };
    double pellets = 0, rinnovabile = FotovoltaicoUtilizzatoAnno();
    for (const ServizioBilancio s : {H, W}) {
        pellets += Record(s, [](const B &b) { return b.IngressoGenerazione(VettoreBilancio::Biomassa); })[0];
        rinnovabile += Record(s, [](const B &b) {
            double q = b.generatori[bilancio::Solare].calore;
            for (const QuotaGeneratoreBilancio &g : b.generatori)
                if (g.tipo == TipoGeneratoreBilancio::PompaCalore)
                    q += double(g.calore) - g.ingresso;
            return q;
        })[0];
    }
    const double consegnata = Numero(vettori[QStringLiteral("Energia elettrica da rete")]) * 3.6 + fuel + tele + pellets;
    EXPECT_NEAR(consuntivo("energia consegnata o fornita (Q,del)"), consegnata, 1.5 + 1e-4 * consegnata);
    EXPECT_NEAR(consuntivo("energia rinnovabile in situ"), rinnovabile, 1 + 1e-4 * rinnovabile);

    const QString etaH = eta("H", "riscaldamento"), etaW = eta("W", "produzione dell’acqua calda sanitaria");
    EXPECT_EQ(etaH, TestoEfficienza(ServizioEfficienza::Riscaldamento, u"########0.000"));
    EXPECT_EQ(efficienze[QStringLiteral("Climatizzazione invernale")], etaH);
    EXPECT_EQ(efficienze[QStringLiteral("Prod. acqua calda sanitaria")], etaW);
}

INSTANTIATE_TEST_SUITE_P(Impianti, FigureBilancio, testing::ValuesIn(Impianti),
                         [](const testing::TestParamInfo<Impianto> &i) { return std::to_string(i.index); });

} // namespace

namespace {

// The solar rows of the conventional certificate over a building unit read from the results its own
// calculation saved: the unit's collectors make more than its summer months' hot water asks, and its
// share of the solar thermal row is the heat its hot water uses, as the project's own share is.
class SolareUnitaConvenzionale : public testing::Test {
protected:
    void TearDown() override
    {
        VarianteAPE = 0;
        RigheApeConvenzionale = {};
    }
    LocaleProva locale{"C"};
    AmbienteProva calcolo;
    AmbienteDocumentiProva documenti;
    RegistroMessaggi messaggi;
    FinestraProva finestra;
};

// The project's results sections under a file's root, as the unit's own file carries them.
QByteArray FileUnita()
{
    ScrittoreXml xml;
    xml.Commento(" unit ");
    const NodoXml radice = xml.Documento().Aggiungi("ProgettoDeruvod");
    radice.Aggiungi("IdentificativoXML").Testo(QString::fromLatin1(IdentificativoProgetto));
    radice.Aggiungi("VersioneMajor").Testo(QStringLiteral("10"));
    radice.Aggiungi("edificio").Testo(QStringLiteral("Appartamento B"));
    radice.Aggiungi("area_pavi").Testo(QStringLiteral("%1").arg(DatiProgetto.area_pavi));
    ScriviSezioniRisultati(radice);
    return xml.Concludi();
}

// The quantity of a row of the carriers table, kWh.
double Quantita(ControlloTesto &ape, const char *vettore)
{
    for (const auto &[id, t] : ape.TabelleDi(ape.Documento(ControlloTesto::Corpo)))
        if (ape.NumeroColonneTabella(id) == 4 && ape.TestoCella(id, 1, 2) == QLatin1String("FONTI ENERGETICHE UTILIZZATE"))
            for (int r = 2; r <= ape.NumeroRigheTabella(id); ++r)
                if (ape.TestoCella(id, r, 2) == QLatin1String(vettore))
                    return Numero(ape.TestoCella(id, r, 3));
    ADD_FAILURE() << vettore;
    return 0;
}

} // namespace

TEST_F(SolareUnitaConvenzionale, EachUnitsRowIsTheSolarHeatItsHotWaterUsesAndItsPVOutput)
{
    RegistraGeneratore(QStringLiteral("GeneraAPE"), GeneraAPE);
    // The unit: a boiler house with PV whose four collectors over a 2,000 l store make more than the
    // summer months' hot water asks.
    CostruisciProgettoProva(calcolo, [](AmbienteProva &a) {
        CasaPompaCalore(a);
        TipoDatiProgetto &d = DatiProgetto;
        d.tipog = "C";
        d.rinnovabili_numero_pannelli = 4;
        d.rinnovabili_st_tipo_collettore = 0;
        d.rinnovabili_st_V_nom = 2000;
    });
    EseguiCalcolo();
    const double usatoUnita = BilancioAnno(W).generatori[bilancio::Solare].calore, prodottoUnita = Q_sol_out_tot;
    const double fvUnita = E_el_pv_out_tot;
    ASSERT_GT(prodottoUnita - usatoUnita, 360) << "the unit's collectors make " << prodottoUnita << " MJ, its hot water uses " << usatoUnita;
    ASSERT_GT(fvUnita, 360);
    const QByteArray file = FileUnita();

    // The project: a heat pump house with PV and two collectors.
    CostruisciProgettoProva(calcolo, CasaPompaCalore);
    TipoDatiProgetto &d = DatiProgetto;
    d.datiApe.ApeConvenzionale = 1;
    d.datiApe.DataSopralluogo[1] = QDateTime(QDate(2026, 11, 30), QTime(0, 0));
    d.datiApe.scadenza_validita = QStringLiteral("17/12/2036");
    EseguiCalcolo();
    const double usato = BilancioAnno(W).generatori[bilancio::Solare].calore, fv = E_el_pv_out_tot;
    ASSERT_GT(usato, 360);
    UnitaCaricata caricata;
    ASSERT_EQ(LeggiUnitaApeConvenzionale(file, RigheApeConvenzionale[0], caricata), 0);
    RigheApeConvenzionale[0].datiApe_ApeConvenzionaleDescrizione = caricata.descrizione;
    RigheApeConvenzionale[0].datiApe_ApeConvenzionaleSuperficie = caricata.superficie;

    ASSERT_TRUE(GeneraDocumento(finestra, QStringLiteral("APE Convenzionale"))) << messaggi.testiBox().join("\n").toStdString();
    ASSERT_EQ(VarianteAPE, 1);
    // The rows in kWh (the documents' unit here is MJ: the certificate writes these in kWh whatever).
    const double st = (usato + usatoUnita) / 3.6, pv = (fv + fvUnita) / 3.6;
    EXPECT_NEAR(Quantita(finestra.ctl, "Solare termico"), st, 0.5 + 1e-4 * st);
    EXPECT_NEAR(Quantita(finestra.ctl, "Solare fotovoltaico"), pv, 0.5 + 1e-4 * pv);
}

// The solar rows by hand, from the months' figures of the plant and of a unit
// (tests/documents/mano/solare_certificato_mano.py): the heat pump house's two collectors make more
// than July and August ask (6,631.2 MJ made, 6,560.5 used), its 20 m² of modules 10,935 MJ; a smaller
// flat's file gives its collectors' 4,776.155 MJ and its hot water's 4,617.202.
TEST_F(SolareUnitaConvenzionale, SolarRowsByHandOfTheProjectAndOfAUnit)
{
    RegistraGeneratore(QStringLiteral("GeneraAPE"), GeneraAPE);
    CostruisciProgettoProva(calcolo, CasaPompaCalore);
    TipoDatiProgetto &d = DatiProgetto;
    d.datiApe.DataSopralluogo[1] = QDateTime(QDate(2026, 11, 30), QTime(0, 0));
    d.datiApe.scadenza_validita = QStringLiteral("17/12/2036");
    EseguiCalcolo();
    // The solar steps again over the script's months: the heat asked of the hot water's generation, the
    // irradiation on the collectors' and the modules' planes, the outdoor air, the mains water.
    const float qw[] = {820, 740, 810, 770, 780, 740, 700, 690, 730, 790, 790, 830};
    const float hst[] = {330, 390, 520, 540, 590, 600, 660, 620, 540, 430, 300, 290};
    const float hfv[] = {200, 260, 400, 480, 560, 590, 640, 580, 450, 320, 200, 180};
    const float te[] = {0.4f, 3.2f, 8.2f, 12.5f, 16.7f, 20.7f, 23.2f, 22.4f, 18.2f, 12.5f, 6.6f, 1.8f};
    d.Progetto_TempRete = 12;
    for (int m = 1; m <= 12; ++m) {
        const std::size_t k = std::size_t(m - 1);
        QW_gn_out[m] = qw[k];
        Irradiazione_media_mensile_giornaliera_H_st[m] = hst[k];
        Irradiazione_media_mensile_giornaliera_H_fv[m] = hfv[k];
        d.DatiClimatici.temperature_esterne[m] = te[k];
    }
    CalcolaSolareTermico();
    CalcolaProduzioneFotovoltaico();

    // The certificate's generator itself: the dispatcher would calculate again.
    ContestoGeneratore contesto{finestra.ctl, finestra.Superfici()};
    VarianteAPE = 0;
    GeneraAPE(contesto);
    EXPECT_NEAR(Quantita(finestra.ctl, "Solare termico"), 1822.4, 0.1) << "6,560.5 MJ used, not the 6,631.2 made";
    EXPECT_NEAR(Quantita(finestra.ctl, "Solare fotovoltaico"), 3037.5, 0.1);

    d.datiApe.ApeConvenzionale = 1;
    UnitaCaricata caricata;
    ASSERT_EQ(LeggiUnitaApeConvenzionale(
                  "<!-- unit --><ProgettoDeruvod><IdentificativoXML>" + QByteArray(IdentificativoProgetto) +
                      "</IdentificativoXML><VersioneMajor>10</VersioneMajor><edificio>Appartamento B</edificio>"
                      "<area_pavi>70</area_pavi><DatiCalcolati11300><E_el_pv_out_tot>7200</E_el_pv_out_tot>"
                      "<Q_sol_out_tot>4776.155</Q_sol_out_tot></DatiCalcolati11300><DatiCalcolati11300_2015>"
                      "<energia_termica_onsite><W mese=\"0\">4617.202</W></energia_termica_onsite></DatiCalcolati11300_2015>"
                      "</ProgettoDeruvod>",
                  RigheApeConvenzionale[0], caricata),
              0);
    RigheApeConvenzionale[0].datiApe_ApeConvenzionaleSuperficie = caricata.superficie;
    VarianteAPE = 1;
    GeneraAPE(contesto);
    EXPECT_NEAR(Quantita(finestra.ctl, "Solare termico"), 3104.9, 0.1) << "the unit's 4,617.2 MJ used, not its 4,776.2 made";
    EXPECT_NEAR(Quantita(finestra.ctl, "Solare fotovoltaico"), 5037.5, 0.1);
}
