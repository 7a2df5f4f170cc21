// The cooling plant and the envelope in the complete certificate file: over a small matrix of cooled
// buildings (a split system and a chiller, a reversible heat pump cooling two zones, one zone not
// cooled, with and without an air unit with recovery), the cooling record closes per subsystem and
// month, and every cooling, envelope and ventilation figure of the file read back is the record's.
#include "supporto_esportazioni.h"

#include "ambiente_prova.h"
#include "progetti_prova.h"

#include "engine/bilancio_servizi.h"
#include "engine/calcolo.h"
#include "engine/freddo_pdc.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_energia_primaria.h"
#include "engine/stato_fabbisogno.h"
#include "engine/stato_servizi.h"
#include "exports/ape2015/ape2015.h"
#include "exports/controllo_schema.h"
#include "exports/valori_xml.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/progetto.h"
#include "model/valori_predefiniti.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

// Which machine cools each of the two zones.
enum class Freddo { Nessuno, Split, Refrigeratore, PompaCalore };

struct Caso {
    const char *nome;
    Freddo zona1, zona2;
    bool unita;   // an air unit with recovery supplies zone 2's air
};

// The cooled two-zone house of the shared projects (both zones 6 kW machines, EER 3.0-3.5), heated by
// its boiler or, where a zone is cooled by it, by a 6 kW air-water heat pump whose cooling record is
// the same machine.
void Progetto(AmbienteProva &a, const Caso &c)
{
    EdificioRaffrescato(a);
    // The structures' outer surface resistance, 0.04 m²K/W, so that they radiate to the sky.
    for (StrutturaEdiliziaTipo &t : StruttureEdilizieTipo)
        if (t.resistenza_termica_sup_esterna == 0)
            t.resistenza_termica_sup_esterna = 0.04f;
    TipoDatiProgetto &d = DatiProgetto;
    const auto zona = [&](int z, Freddo f) {
        RaffrescamentoZona &r = ZoneTermiche[std::size_t(z)].raffrescamento;
        r.impianto_installato = f == Freddo::Split || f == Freddo::Refrigeratore ? 1 : 0;
        if (f == Freddo::Refrigeratore) {
            // An air-cooled water chiller feeding fan coils on a zone thermostat.
            r.ComboTipologiaSistema = 2;
            r.ComboTipologiaTerminali = 1;
            r.ComboTipologiaRegolazione = 1;
            r.PotenzaMacchinaFrigorifera = 9;
            r.EER1 = 2.9f;
            r.EER2 = 3.2f;
            r.EER3 = 3.4f;
            r.EER4 = 3.1f;
        }
    };
    zona(1, c.zona1);
    zona(2, c.zona2);
    if (c.zona1 == Freddo::PompaCalore || c.zona2 == Freddo::PompaCalore) {
        d.tipog = "P";
        d.resa = 6;
        d.COP = 3.2f;
        CaricaGrigliaPDCPredefinita(6);
        DatiImpianto11300 &m = d.dati11300;
        m.ComboTipologiaSistema = 0;
        m.EER = {0, 3.0f, 3.3f, 3.5f, 3.2f};
        m.pompa_calore.CheckPDC_raffrescamento = 1;
    }
    ZonaTermica &z2 = ZoneTermiche[2];
    if (!c.unita) {
        z2.tipo_ventilazione = 0;
        return;
    }
    VentilazioneZona &v = z2.ventilazione;
    v.ventilazione_meccanica_ns = 0.05f;
    v.ventilazione_meccanica_Qve_op = 11;
    v.ventilazione_meccanica_FCve = 1;
    v.ventilazione_meccanica_tipo_costruzione = 1;
    v.ventilazione_meccanica_permeabilita = 1;
    v.ventilazione_meccanica_schermatura = 1;
    d.UTA = 1;
    d.UTA_efficenza_nominale_recuperatore = 0.7f;
    d.UTA_potenza_nominale_mandata = 80;
    d.UTA_percentuale_portata_nominale_mandata = 100;
    d.UTA_potenza_nominale_ripresa = 60;
    d.UTA_percentuale_portata_nominale_ripresa = 80;
    Condotta &k = elementi_condotte[1];
    k = {};
    k.usato = QStringLiteral("S");
    k.lunghezza = 8;
    k.l1 = 0.3f;
    k.l2 = 0.2f;
    k.spessore_isolante = 0.02f;
    k.trasmittanza_lineica_isolante = 0.04f;
    k.tipologia = 1;
    k.inizia = 2;
    k.ubicazione = 2;
    k.fine = 1;
    k.zone_servite = QStringLiteral("002");
}

const Caso Casi[] = {
    {"split in one zone, the other not cooled", Freddo::Split, Freddo::Nessuno, false},
    {"split in one zone, the other not cooled, air unit", Freddo::Split, Freddo::Nessuno, true},
    {"split and chiller", Freddo::Split, Freddo::Refrigeratore, false},
    {"split and chiller, air unit", Freddo::Split, Freddo::Refrigeratore, true},
    {"heat pump cooling both zones", Freddo::PompaCalore, Freddo::PompaCalore, false},
    {"heat pump cooling both zones, air unit", Freddo::PompaCalore, Freddo::PompaCalore, true},
    {"heat pump beside a chiller", Freddo::PompaCalore, Freddo::Refrigeratore, false},
};

QString Testo(const pugi::xml_node &n, const char *percorso) { return QString::fromUtf8(n.first_element_by_path(percorso).text().get()); }

// A record term of month m, or the year's (0) as the months added in their order (the file's year).
float Mese(int m, const std::function<float(int)> &f)
{
    if (m)
        return f(m);
    float s = 0;
    for (int k = 1; k <= 12; ++k)
        s += f(k);
    return s;
}
const BilancioServizioMese &C(int m) { return BilancioMese(ServizioBilancio::Raffrescamento, m); }
const BilancioServizioMese &H(int m) { return BilancioMese(ServizioBilancio::Riscaldamento, m); }
const BilancioServizioMese &V(int m) { return BilancioMese(ServizioBilancio::Ventilazione, m); }
QString KWh(float mj) { return F(mj / 3.6f, 2); }
QString Rapporto(float a, float b) { return F(b > 0 ? a / b : 0, 4); }

class BilancioRaffrescamentoFile : public testing::TestWithParam<Caso> {};

TEST_P(BilancioRaffrescamentoFile, RecordClosesAndTheFileReadsIt)
{
    const Caso &c = GetParam();
    AmbienteProva ambiente;
    Costruisci(ambiente, [&c](AmbienteProva &a) { Progetto(a, c); });
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0);
    const bool raffrescata[3] = {false, c.zona1 != Freddo::Nessuno, c.zona2 != Freddo::Nessuno};
    const bool pompa = c.zona1 == Freddo::PompaCalore || c.zona2 == Freddo::PompaCalore;
    const auto propria = [](Freddo f) { return f == Freddo::Split || f == Freddo::Refrigeratore; };
    const bool refrigeratori = propria(c.zona1) || propria(c.zona2);

    // The record closes per subsystem and month: need + emission + control + network + store = what the
    // machines remove, their electricity what the cooling index is built on, each machine's EER (the
    // one over the other) that of a vapour-compression machine.
    double anno = 0;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const BilancioServizioMese &b = C(m);
        const auto tolleranza = [](double v) { return 1e-4 * std::abs(v) + 1e-2; };
        EXPECT_NEAR(b.freddo.ingresso_emissione, b.fabbisogno + b.freddo.perdita_emissione, tolleranza(b.fabbisogno));
        EXPECT_NEAR(b.freddo.uscita_distribuzione, b.freddo.ingresso_emissione + b.freddo.perdita_regolazione,
                    tolleranza(b.fabbisogno));
        EXPECT_NEAR(b.freddo.ingresso_distribuzione, b.freddo.uscita_distribuzione + b.perdite[bilancio::Distribuzione],
                    tolleranza(b.fabbisogno));
        EXPECT_NEAR(b.perdite[bilancio::EmissioneRegolazione], b.freddo.perdita_emissione + b.freddo.perdita_regolazione,
                    tolleranza(b.fabbisogno));
        EXPECT_NEAR(b.Fornito(), b.freddo.ingresso_distribuzione + b.perdite[bilancio::Accumulo], tolleranza(b.fabbisogno));
        EXPECT_NEAR(b.Fornito(), b.Richiesto(), tolleranza(b.fabbisogno));
        EXPECT_NEAR(b.Fornito(), QC_r[std::size_t(m)], tolleranza(b.fabbisogno));
        EXPECT_NEAR(b.IngressoGenerazione(VettoreBilancio::Elettricita),
                    fabbisogno_elettrico_totale[std::size_t(m)].C - fabbisogno_elettrico_ausiliari[std::size_t(m)].C,
                    tolleranza(b.fabbisogno));
        EXPECT_EQ(b.generatori[bilancio::Refrigeratori].Presente(), refrigeratori);
        for (const int r : {bilancio::Refrigeratori, bilancio::PompaCaloreRaffrescamento}) {
            const QuotaGeneratoreBilancio &g = b.generatori[std::size_t(r)];
            if (g.calore > 1) {
                EXPECT_EQ(g.vettore, VettoreBilancio::Elettricita);
                // A machine at a small share of its power works at a fraction of its declared EER.
                EXPECT_GT(g.ingresso, 0) << r;
                EXPECT_LT(g.calore / g.ingresso, 6.0) << r;
            }
        }
        if (!pompa) {
            EXPECT_FALSE(b.generatori[bilancio::PompaCaloreRaffrescamento].Presente());
        }
        // The terminals' losses are the need's share by their efficiency: never above a fifth of it.
        EXPECT_GE(b.freddo.perdita_emissione, 0);
        EXPECT_LE(b.freddo.perdita_emissione + b.freddo.perdita_regolazione, 0.25 * std::max(b.fabbisogno, 0.0f) + 1e-3);
        // The envelope's terms are the cooled zones', over their cooling days; the extra flow their
        // structures' sky radiation over those days, heating's over the heating days.
        float extra = 0, bisogno = 0, extra_H = 0;
        for (int z = 1; z <= 2; ++z) {
            extra_H += Phi_r_zona[std::size_t(z)][std::size_t(m)] * GGme_zona[m][z] * 0.0864f;
            if (!raffrescata[z])
                continue;
            extra += Phi_r_zona[std::size_t(z)][std::size_t(m)] * GGme_raffrescamento[m][z] * 0.0864f;
            bisogno += Q_C_mese[m][z];
        }
        EXPECT_NEAR(b.involucro.extra_flusso, extra, tolleranza(extra));
        EXPECT_NEAR(b.involucro.fabbisogno, bisogno, tolleranza(bisogno));
        EXPECT_NEAR(H(m).involucro.extra_flusso, extra_H, tolleranza(extra_H));
        // One zone cooled: its need is the record's gains less its utilisation factor times the record's
        // transmission and ventilation, so these are the terms the balance took.
        if (raffrescata[1] != raffrescata[2]) {
            const int z = raffrescata[1] ? 1 : 2;
            const InvolucroBilancio &e = b.involucro;
            EXPECT_NEAR(e.fabbisogno, e.apporti_solari + e.apporti_interni - eta_C_ls_mese[m][z] * (e.trasmissione + e.ventilazione),
                        tolleranza(e.apporti_solari + e.apporti_interni));
        }
        // The fans' electricity is the ventilation's, supply and extract.
        EXPECT_FLOAT_EQ(V(m).ventilazione.ventilatori, fabbisogno_elettrico_totale[std::size_t(m)].V);
        if (c.unita) {
            EXPECT_NEAR(V(m).ventilazione.ventilatori, (80 + 0.8 * 60) * 24 * GGme_acs[m] * 3.6 / 1000, 1e-3);
        }
        anno += b.fabbisogno;
    }
    ASSERT_GT(anno, 1000);

    // The file read back: every month and the year.
    const ImpostazioniProgramma prima = Impostazioni;
    Impostazioni.NumeroCertificatoSoftware = QStringLiteral("4321");
    ImpostaCartellaSchemi(CartellaSchemiSorgente());
    pugi::xml_document doc;
    CostruisciDocumentoAPE2015Completo(doc, QStringLiteral("Piemonte"), QStringLiteral("4321"));
    EXPECT_TRUE(ControllaSchema(TestoPerSchemaCompleto(doc), SchemaXML::APE2015completo_v5).valido());
    Impostazioni = prima;
    ImpostaCartellaSchemi(QString());
    const pugi::xml_node fabbisogni = doc.document_element().first_element_by_path("datiCalcolo/risultatiCalcolo/edificioReale/fabbisogni");
    std::vector<pugi::xml_node> mesi;
    for (pugi::xml_node n = fabbisogni.child("valoriMensili").child("mese"); n; n = n.next_sibling("mese"))
        mesi.push_back(n);
    ASSERT_EQ(mesi.size(), 12u);
    for (int m = 0; m <= 12; ++m) {
        SCOPED_TRACE(m);
        const pugi::xml_node x = m ? mesi[std::size_t(m - 1)] : fabbisogni.child("valoriAnnuali");
        const auto kwh = [m](const std::function<float(int)> &f) { return KWh(Mese(m, f)); };
        const auto inv = [&](float InvolucroBilancio::*t, const BilancioServizioMese &(*s)(int)) {
            return kwh([t, s](int k) { return s(k).involucro.*t; });
        };
        for (const auto &[nome, termine] : {std::pair{"extraFlusso", &InvolucroBilancio::extra_flusso},
                                            std::pair{"trasmissione", &InvolucroBilancio::trasmissione},
                                            std::pair{"ventilazione", &InvolucroBilancio::ventilazione},
                                            std::pair{"apportiSolari", &InvolucroBilancio::apporti_solari},
                                            std::pair{"apportiInterni", &InvolucroBilancio::apporti_interni}}) {
            SCOPED_TRACE(nome);
            EXPECT_EQ(Testo(x, ("raffrescamento/involucro/" + std::string(nome)).c_str()), inv(termine, C));
            EXPECT_EQ(Testo(x, ("riscaldamento/involucro/" + std::string(nome)).c_str()), inv(termine, H));
        }
        EXPECT_EQ(Testo(x, "raffrescamento/involucro/QCnd"), inv(&InvolucroBilancio::fabbisogno, C));
        EXPECT_EQ(Testo(x, "riscaldamento/involucro/QHnd"), inv(&InvolucroBilancio::fabbisogno, H));
        EXPECT_EQ(Testo(x, "riscaldamento/involucro/Qlr"), kwh([](int k) { return H(k).recuperato; }));
        EXPECT_EQ(Testo(x, "raffrescamento/involucro/QCimp"), kwh([](int k) { return C(k).Richiesto(); }));

        const pugi::xml_node i = x.first_element_by_path("raffrescamento/impianto");
        ASSERT_TRUE(i);
        const float need = Mese(m, [](int k) { return C(k).fabbisogno; });
        const float in_e = Mese(m, [](int k) { return C(k).freddo.ingresso_emissione; });
        const float out_d = Mese(m, [](int k) { return C(k).freddo.uscita_distribuzione; });
        const float in_d = Mese(m, [](int k) { return C(k).freddo.ingresso_distribuzione; });
        const float calore = Mese(m, [](int k) { return C(k).CaloreGenerazione(); });
        const float elettricita = Mese(m, [](int k) { return C(k).IngressoGenerazione(VettoreBilancio::Elettricita); });
        EXPECT_EQ(Testo(i, "emissione/QeOut"), KWh(need));
        EXPECT_EQ(Testo(i, "emissione/Qle"), kwh([](int k) { return C(k).freddo.perdita_emissione; }));
        EXPECT_EQ(Testo(i, "emissione/ETAe"), Rapporto(need, in_e));
        EXPECT_EQ(Testo(i, "regolazione/Qlr"), kwh([](int k) { return C(k).freddo.perdita_regolazione; }));
        EXPECT_EQ(Testo(i, "regolazione/ETAr"), Rapporto(in_e, out_d));
        EXPECT_EQ(Testo(i, "distribuzione/QdOut"), KWh(out_d));
        EXPECT_EQ(Testo(i, "distribuzione/Qld"), kwh([](int k) { return C(k).perdite[bilancio::Distribuzione]; }));
        EXPECT_EQ(Testo(i, "distribuzione/ETAd"), Rapporto(out_d, in_d));
        EXPECT_EQ(Testo(i, "accumulo/Qla"), kwh([](int k) { return C(k).perdite[bilancio::Accumulo]; }));
        EXPECT_EQ(Testo(i, "generazione/QgOut"), KWh(calore));
        EXPECT_EQ(Testo(i, "generazione/Qlg"), KWh(0));
        EXPECT_EQ(Testo(i, "generazione/ETAg"), Rapporto(calore, elettricita));
        EXPECT_EQ(Testo(i, "combustibile/cmb"), F(elettricita / 3.6f, 3));
        EXPECT_EQ(Testo(i, "ausiliariElettrici/ausiliariDistribuzione"),
                  kwh([](int k) { return C(k).ausiliari[bilancio::AusiliariDistribuzione]; }));
        if (m == 0) {
            EXPECT_GT(Testo(i, "generazione/ETAg").toDouble(), 1.5);
        }
        // The zones' own machines: the terminals' and the control's typed efficiencies (a split's 0.98
        // and 0.84, the chiller's fan coils 0.97 on a zone thermostat 0.90), the service's the zones'
        // needs over what their terminals and controls take (tests/engine/mano/bilancio_raffrescamento_mano.py).
        if (!pompa) {
            double q = 0, in_e_mano = 0, in_rg_mano = 0;
            for (int z = 1; z <= 2; ++z) {
                const Freddo f = z == 1 ? c.zona1 : c.zona2;
                if (f == Freddo::Nessuno)
                    continue;
                const double eta_e = f == Freddo::Split ? 0.98 : 0.97, eta_rg = f == Freddo::Split ? 0.84 : 0.90;
                for (int k = m ? m : 1; k <= (m ? m : 12); ++k) {
                    if (!(GGme_raffrescamento[k][z] > 0))
                        continue;
                    const double qz = Q_C_mese[k][z];
                    q += qz;
                    in_e_mano += qz / eta_e;
                    in_rg_mano += qz / eta_e / eta_rg;
                }
            }
            if (q > 1) {
                EXPECT_NEAR(Testo(i, "emissione/ETAe").toDouble(), q / in_e_mano, 0.00006);
                EXPECT_NEAR(Testo(i, "regolazione/ETAr").toDouble(), in_e_mano / in_rg_mano, 0.00006);
                EXPECT_EQ(Testo(i, "distribuzione/ETAd"), QStringLiteral("1.0000"));
            }
        }
        const pugi::xml_node v = x.child("ventilazione");
        EXPECT_EQ(bool(v), c.unita);
        if (v) {
            EXPECT_EQ(Testo(v, "ausiliariElettrici"), kwh([](int k) { return V(k).ventilazione.ventilatori; }));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Matrice, BilancioRaffrescamentoFile, testing::ValuesIn(Casi),
                         [](const testing::TestParamInfo<Caso> &i) {
                             std::string n;
                             for (const char ch : std::string(i.param.nome))
                                 if (std::isalnum(static_cast<unsigned char>(ch)))
                                     n += ch;
                             return n;
                         });

} // namespace
