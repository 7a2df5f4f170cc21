#include "generatore_progetti.h"

#include "ambiente_prova.h"
#include "costruttore_progetto.h"
#include "progetti_prova.h"

#include "model/abitazioni.h"
#include "editor/generatore_archivio.h"
#include "model/calcoli.h"
#include "model/generatore_progetto.h"
#include "model/orologio.h"
#include "model/ombreggiamento.h"
#include "model/progetto.h"
#include "model/valori_predefiniti.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

namespace {

// SplitMix64: a fixed sequence for a seed, whatever the standard library.
class Estrazione {
public:
    // The seed mixed first: consecutive seeds start far apart, not one step along the same sequence.
    explicit Estrazione(std::uint64_t seme) : s_(Mescola(Mescola(seme) ^ 0x2545F4914F6CDD1Dull)) {}
    std::uint64_t Prossimo() { return Mescola(s_ += 0x9E3779B97F4A7C15ull); }
    // Between a and b, rounded to `decimali` as a user types it.
    float Valore(double a, double b, int decimali = 2)
    {
        const double u = double(Prossimo() >> 11) / double(1ull << 53);
        const double scala = std::pow(10.0, decimali);
        return float(std::nearbyint((a + (b - a) * u) * scala) / scala);
    }
    int Intero(int a, int b) { return a + int(Prossimo() % std::uint64_t(b - a + 1)); }
    bool Moneta(double p) { return double(Prossimo() >> 11) / double(1ull << 53) < p; }

private:
    static std::uint64_t Mescola(std::uint64_t z)
    {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t s_;
};

struct Localita {
    const char *comune, *provincia, *regione, *zona;
    int gradiGiorno, giorni;
    std::array<float, 12> te;
};

const Localita Localita_[] = {
    {"BARI", "BA", "Puglia", "C", 1185, 137, {8.6f, 9.3f, 11.4f, 14.4f, 18.6f, 22.9f, 25.4f, 25.3f, 22.1f, 17.9f, 13.5f, 10.0f}},
    {"FIRENZE", "FI", "Toscana", "D", 1821, 166, {5.6f, 7.4f, 10.5f, 13.6f, 17.8f, 22.0f, 24.8f, 24.4f, 20.6f, 15.8f, 10.3f, 6.6f}},
    {"BOLOGNA", "BO", "Emilia Romagna", "E", 2259, 183, {1.9f, 4.3f, 8.9f, 13.3f, 17.9f, 22.3f, 25.0f, 24.3f, 20.2f, 14.4f, 8.0f, 3.2f}},
    {"BOLZANO", "BZ", "Trentino Alto Adige", "E", 2791, 183, {-0.4f, 2.6f, 7.7f, 11.9f, 16.2f, 19.8f, 21.9f, 21.1f, 17.5f, 11.9f, 5.5f, 0.9f}},
    {"TRENTO", "TN", "Trentino Alto Adige", "E", 2567, 183, {0.4f, 3.0f, 7.6f, 11.6f, 16.0f, 19.8f, 22.0f, 21.3f, 17.6f, 12.1f, 6.0f, 1.6f}},
    {"AOSTA", "AO", "Valle d'Aosta", "E", 2850, 183, {-0.3f, 2.4f, 7.3f, 11.0f, 15.0f, 18.8f, 21.0f, 20.3f, 16.6f, 11.2f, 5.1f, 0.8f}},
    {"VENEZIA", "VE", "Veneto", "E", 2345, 183, {2.6f, 4.6f, 8.5f, 12.6f, 17.4f, 21.4f, 23.7f, 23.2f, 19.5f, 14.3f, 8.7f, 4.0f}},
    {"NAPOLI", "NA", "Campania", "C", 1034, 137, {9.6f, 10.3f, 12.3f, 15.1f, 19.1f, 23.1f, 25.7f, 25.8f, 22.9f, 18.9f, 14.4f, 11.0f}},
    // Zone F (DPR 412/1993's 4,210 degree days at 1,098 m; no legal period, the whole year): BOLZANO's means
    // lowered by the mean lapse rate, 0.6 K per 100 m, over the 836 m between them (5.0 K).
    {"BRENNERO", "BZ", "Trentino Alto Adige", "F", 4210, 365, {-5.4f, -2.4f, 2.7f, 6.9f, 11.2f, 14.8f, 16.9f, 16.1f, 12.5f, 6.9f, 0.5f, -4.1f}},
};

// The archive's three towns and the ones added here.
const char *const Comuni[] = {"TORINO", "MILANO", "ROMA", "BARI", "FIRENZE", "BOLOGNA",
                              "BOLZANO", "TRENTO", "AOSTA", "VENEZIA", "NAPOLI"};

const char *const Esposizioni[8] = {"N ", "NE", "E ", "SE", "S ", "SO", "O ", "NO"};

// An opaque type of three layers (plaster, a masonry core, insulation) whose U is 1 / (Rsi + sum d/lambda
// + Rse) with Rsi 0.13 and Rse 0.04, as the card computes it.
int TipoStratificato(CostruttoreProgetto &c, Estrazione &e, float rsi, double isolanteMin, double isolanteMax)
{
    struct Materiale {
        const char *nome;
        float densita, lambda, capacita;
    };
    const Materiale intonaco{"Intonaco di calce", 1600, 0.7f, 1.0f};
    const Materiale nucleo[] = {{"Laterizio forato", 800, 0.25f, 0.84f}, {"Calcestruzzo", 2200, 1.6f, 0.88f},
                                {"Blocco in laterizio porizzato", 750, 0.18f, 1.0f}};
    const Materiale isolante{"Polistirene espanso", 25, 0.035f, 1.45f};
    const Materiale &m = nucleo[e.Intero(0, 2)];
    const float spessori[3] = {0.015f, e.Valore(0.12, 0.3), e.Valore(isolanteMin, isolanteMax)};
    const Materiale *materiali[3] = {&intonaco, &m, &isolante};
    double r = rsi + 0.04;
    int n = c.Tipo("O", 1);
    StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(n)];
    float spessore = 0;
    for (int k = 0; k < 3; ++k) {
        if (spessori[k] <= 0)
            continue;
        Strato &s = t.Strati[std::size_t(k + 1)];
        s.spessore = spessori[k];
        s.materiale.usato = QStringLiteral("S");
        s.materiale.descrizione = QString::fromUtf8(materiali[k]->nome);
        s.materiale.densita = materiali[k]->densita;
        s.materiale.conducibilita = materiali[k]->lambda;
        s.materiale.capacita_termica = materiali[k]->capacita;
        s.posizione = k + 1;
        r += double(spessori[k]) / materiali[k]->lambda;
        spessore += spessori[k];
    }
    t.descrizione = QStringLiteral("Stratigrafia %1").arg(n);
    t.spessore_totale = spessore;
    t.resistenza_termica_sup_interna = rsi;
    t.resistenza_termica_sup_esterna = 0.04f;
    t.adduttanza_interna = 1 / rsi;
    t.trasmittanza = float(std::nearbyint(1000 / r) / 1000);
    t.resistenza_termica = float(r);
    return n;
}

// A window type described by its one sash: glass and frame areas and U, the glass edge's psi; its U is
// what the card computes from them.
int TipoFinestra(CostruttoreProgetto &c, Estrazione &e)
{
    const int n = c.Tipo("V", 1, e.Moneta(0.5) ? e.Valore(0.1, 0.3) : 0.0f);
    StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(n)];
    t.descrizione = QStringLiteral("Finestra %1").arg(n);
    t.nserr = 0;
    Serramento &s = t.Serramenti[1];
    s.area_vetro = e.Valore(1.0, 2.0);
    s.area_telaio = e.Valore(0.25, 0.6);
    s.trasmittanza_vetrata = e.Valore(0.6, 2.8, 1);
    s.trasm_telaio = e.Valore(1.0, 2.4, 1);
    s.perimetro_vetro = e.Valore(4, 7, 1);
    s.trasm_lineica = e.Valore(0.04, 0.08);
    s.tipo_vetrata = 0;
    CalcolaTrasmittanzaSerramento(n);
    return n;
}

// The cells drawn after all the others, so that every earlier draw stays each seed's: a boiler on LPG or
// gas oil, a pellet boiler as the main generator or beside a boiler or a heat pump, a site in zone F, a
// building in a historic centre, a zone's circuit whose terminals' power is left blank (its water
// temperature from the kind of its terminals).
void AltreCelle(Estrazione &e, ProgettoGenerato &g)
{
    TipoDatiProgetto &d = DatiProgetto;
    const bool caldaia = g.generatore <= 2 || g.generatore == 5;
    // 0 natural gas, 1 LPG, 2 gas oil.
    g.combustibile = caldaia ? e.Intero(0, 2) : 0;
    if (g.combustibile != 0) {
        d.TipoCombustibile = g.combustibile;
        ImpostaDatiCombustibile(g.combustibile);
        ImpostaFattoriCombustibile(g.combustibile);
    }
    // An automatic pellet boiler with an inertial store, serving every zone.
    const auto pellet = [&](float potenza) {
        d.rinnovabili_biomasse = 1;
        d.biomasse.tipologia_generatore = 5;
        d.biomasse.rendimento_dichiarato = e.Valore(0.78, 0.9);
        d.biomasse.serbatoio_inerziale = 1;
        d.biomasse.potenza_utile_nominale = potenza;
        d.biomasse.zone_servite.clear();
        for (int z = 1; z <= g.zone; ++z)
            d.biomasse.zone_servite += QStringLiteral("%1").arg(z, 3);
    };
    const float potenza = std::max(8.0f, float(std::nearbyint(d.area_pavi * 0.1f)));
    if (g.generatore == 0 && e.Moneta(0.5)) {
        g.pelletPrincipale = true;
        d.tipog = QStringLiteral("B");
        pellet(potenza);
    } else if (g.generatore <= 3 && e.Moneta(0.25)) {
        // Beside a boiler, its back-up's slot; beside a heat pump, the heat pump and its boiler.
        g.generatoreAffiancato = true;
        if (g.generatore == 3)
            d.tipog = QStringLiteral("T");
        pellet(float(std::nearbyint(potenza * e.Valore(0.3, 0.6))));
    }
    if (e.Moneta(0.15)) {
        g.comune = QStringLiteral("BRENNERO");
        LeggiDatiClimaticiComune(d.DatiClimatici, g.comune);
    }
    g.centroStorico = e.Moneta(0.15);
    d.centro_storico = g.centroStorico ? 1 : 0;
    if (g.reteAnalitica)
        for (int z = 1; z <= g.zone; ++z)
            if (e.Moneta(0.5)) {
                // Its water at the table's mean for the kind of terminals (the curve needs the power).
                Tubazione &t = elementi_rete[std::size_t(z)];
                t.temp_fluido_potenza_nominale_terminali = 0;
                t.temp_fluido_tipo = e.Intero(0, 4);
                g.potenzaTerminaliVuota = true;
            }
}

// Drawn apart, after every other draw, so that those stay each seed's: some permits dated on an act's
// edge, the day it binds or the day before (DM 26/6/2015's steps of 1/1/2017, 1/1/2019 for public
// and 1/1/2021 for every building, D.Lgs. 28/2011's share of 1/1/2018, D.Lgs. 199/2021 from
// 13/6/2022, DM 28/10/2025 from 3/6/2026, D.Lgs. 5/2026 from 3/8/2026).
void DataAlBordo(std::uint64_t seme, AmbienteProva &a)
{
    Estrazione e(seme ^ 0x169D169D169Dull);
    if (!e.Moneta(0.3))
        return;
    static const QDate bordi[] = {{2017, 1, 1}, {2018, 1, 1}, {2019, 1, 1}, {2021, 1, 1},
                                  {2022, 6, 13}, {2026, 6, 3}, {2026, 8, 3}};
    const QDate bordo = bordi[e.Intero(0, int(std::size(bordi)) - 1)];
    a.richiestaTitolo = e.Moneta(0.5) ? bordo : bordo.addDays(-1);
    DatiProgetto.DataRichiestaTitolo = a.richiestaTitolo->toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

void AggiungiLocalita(AmbienteProva &a)
{
    for (const Localita &l : Localita_) {
        bool presente = false;
        for (const RigaArchivio &r : a.righe)
            presente = presente || r["Comune"].toString() == QLatin1String(l.comune);
        if (presente)
            continue;
        RigaArchivio r = RigaClimatica(l.comune, l.provincia, l.regione, true, l.zona, l.te);
        r["GradiGiorno"] = l.gradiGiorno;
        r["PeriodoRiscaldamento"] = l.giorni;
        a.righe.push_back(r);
    }
}

std::vector<int> Permutazione(int n, std::uint64_t seme)
{
    Estrazione e(seme ^ 0x5DEECE66Dull);
    std::vector<int> p(std::size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        p[std::size_t(i)] = i;
    for (int i = n - 1; i > 0; --i)
        std::swap(p[std::size_t(i)], p[std::size_t(e.Intero(0, i))]);
    return p;
}

ProgettoGenerato GeneraProgetto(AmbienteProva &a, std::uint64_t seme, const VincoliProgetto &vincoli)
{
    AggiungiLocalita(a);
    Estrazione e(seme);
    ProgettoGenerato g;
    g.seme = seme;
    InizializzaTabelleOmbreggiamento1();
    InizializzaTabelleOmbreggiamento2();
    InizializzaTabelleOmbreggiamento3();
    CostruttoreProgetto c;
    ProgettoAperto().DataCreazioneProgetto = OraAttuale();   // as a new project's
    TipoDatiProgetto &d = c.dati();

    // The categories as the editor's list names them (a bare "E.1(1)" is a file's incomplete text).
    static const char *const categorie[] = {"E.1(1) esclusi collegi, case di pena, conventi e caserme", "E.1(2)",
                                            "E.1(2)", "E.2"};
    g.categoria = QString::fromLatin1(categorie[e.Intero(0, vincoli.residenziale || vincoli.dueAbitazioni ? 2 : 3)]);
    const bool residenziale = g.categoria.startsWith(QLatin1String("E.1"));
    g.zone = e.Moneta(0.35) && !vincoli.unaZona ? 2 : 1;
    g.appartamenti = residenziale ? e.Intero(1, 3) : 1;
    if (vincoli.dueAbitazioni) {
        g.zone = g.appartamenti = 2;
        // A category whose dwellings the standard gives a hot-water volume.
        if (!CategoriaAbitativa(g.categoria))
            g.categoria = QStringLiteral("E.1(2)");
    }
    d.categoria = g.categoria;
    d.numero_appartamenti = g.appartamenti;

    // The library: walls, a roof and a floor of layers, two windows.
    const int muro = TipoStratificato(c, e, 0.13f, 0.0, 0.14);
    const int tetto = TipoStratificato(c, e, 0.10f, 0.04, 0.2);
    const int pavimento = TipoStratificato(c, e, 0.17f, 0.0, 0.1);
    const int finestre[2] = {TipoFinestra(c, e), TipoFinestra(c, e)};
    const int angolo = c.TipoPonte(e.Valore(0.04, 0.15));
    const int davanzale = c.TipoPonte(e.Valore(0.02, 0.1));
    g.muro = muro;
    g.tetto = tetto;
    g.pavimento = pavimento;
    g.finestre[0] = finestre[0];
    g.finestre[1] = finestre[1];

    // Each zone a block of one storey, its sides turned by a multiple of 45°.
    float areaTotale = 0, volumeLordo = 0, disperdente = 0;
    for (int k = 0; k < g.zone; ++k) {
        const float area = e.Valore(60, 220, 1);
        const float altezza = e.Valore(2.7, 3.2);
        const int z = c.Zona(area, float(std::nearbyint(area * altezza * 10) / 10), 20, e.Valore(0.3, 0.6));
        ZonaTermica &zt = c.zona(z);
        zt.tipo_erogazione = 1;   // as a zone the program makes
        zt.volume_lordo = float(std::nearbyint(area * (altezza + 0.4f) * 1.1f * 10) / 10);
        areaTotale += area;
        volumeLordo += zt.volume_lordo;
        const float rapporto = e.Valore(1.0, 2.0);
        const float lato1 = std::sqrt(area * rapporto), lato2 = area / lato1;
        const int giro = e.Intero(0, 7);
        for (int lato = 0; lato < 4; ++lato) {
            const char *esposizione = Esposizioni[(giro + 2 * lato) % 8];
            const float lordo = float(std::nearbyint((lato % 2 == 0 ? lato1 : lato2) * (altezza + 0.4f) * 100) / 100);
            const float vetri = e.Moneta(0.8) ? e.Valore(0.05, 0.25) * lordo : 0.0f;
            const float vetrata = float(std::nearbyint(vetri * 100) / 100);
            const int parete = c.Struttura(z, AdiacenzaEsterno, muro, lordo - vetrata, esposizione);
            c.Ponte(parete, angolo, altezza);
            disperdente += lordo;
            if (vetrata > 0) {
                const int f = c.Struttura(z, AdiacenzaEsterno, finestre[e.Intero(0, 1)], vetrata, esposizione);
                StrutturaEdilizia &s = c.struttura(f);
                s.g = e.Valore(0.35, 0.75);
                s.Ft = e.Valore(0.7, 0.9);
                s.Fc = e.Valore(0.5, 1.0);
                // A horizon, a balcony above, a fin beside: some windows have them.
                s.angolo = e.Moneta(0.4) ? e.Valore(0, 30, 0) : 0.0f;
                s.angoloOrizz = e.Moneta(0.4) ? e.Valore(0, 45, 0) : 0.0f;
                s.angoloVert = e.Moneta(0.2) ? e.Valore(0, 40, 0) : 0.0f;
                c.Ponte(parete, davanzale, float(std::nearbyint(4 * std::sqrt(vetrata) * 10) / 10));
            }
        }
        c.Struttura(z, AdiacenzaEsterno, tetto, area, "OZ");
        const int suolo = c.Struttura(z, AdiacenzaTerreno, pavimento, area, "NS");
        c.struttura(suolo).trasm_pavi = e.Valore(0.15, 0.45);
        disperdente += 2 * area;
        // Gains of a dwelling by the standard's rule; others by the zone's equipment.
        if (!residenziale) {
            zt.impianto_installato_illuminazione = 1;
            zt.potenza_elettrica_illuminazione = e.Valore(5, 12, 1) * area;
        }
    }
    d.area_pavi = areaTotale;
    d.volume = volumeLordo;
    d.superficie = float(std::nearbyint(disperdente * 10) / 10);

    // A new project's defaults under the building, then the site from the archive.
    Predefiniti();
    g.comune = QString::fromLatin1(Comuni[e.Intero(0, int(std::size(Comuni)) - 1)]);
    LeggiDatiClimaticiComune(DatiProgetto.DatiClimatici, g.comune);
    for (int t = 1; t <= MaxStruttureEdilizieTipo; ++t)
        if (SlotUsato(StruttureEdilizieTipo[std::size_t(t)].usato))
            StruttureEdilizieTipo[std::size_t(t)].adduttanza_esterna = 25;
    for (int n = 1; n <= MaxStruttureEdilizie; ++n) {
        StrutturaEdilizia &s = StruttureEdilizie[std::size_t(n)];
        if (SlotUsato(s.usato) && StruttureEdilizieTipo[std::size_t(s.struttura_tipo)].tipos == "O")
            s.colore = e.Valore(0.3, 0.9);
    }
    // The kind of works and the permit's date.
    static const int ambiti[] = {0, 0, 3, 5, 6, 7, 9, 11};
    d.ambito2015 = ambiti[e.Intero(0, int(std::size(ambiti)) - 1)];
    // The permit's date as the general page holds it and as the project keeps it.
    a.richiestaTitolo = QDate(e.Intero(2016, 2026), e.Intero(1, 12), e.Intero(1, 28));
    d.DataRichiestaTitolo = a.richiestaTitolo->toString(QStringLiteral("dd/MM/yyyy"));
    d.EdificioPubblico = e.Moneta(0.2) ? 1 : 0;

    // The generator.
    CostruttoreProgetto::Caldaia();
    g.generatore = e.Intero(0, 5);
    const float potenza = float(std::nearbyint(areaTotale * e.Valore(0.06, 0.12)));
    switch (g.generatore) {
    case 0:
        d.tipo_calcolo_rendimento_generazione = 0;
        d.rend_generazione = e.Valore(0.85, 0.98);
        break;
    case 1:
    case 2:
        CaldaiaDescritta(g.generatore, e.Intero(0, 2));
        d.potenza_utile = potenza;
        break;
    case 3:
        d.tipog = "P";
        d.resa = potenza;
        d.COP = e.Valore(2.8, 4.2);
        CaricaGrigliaPDCPredefinita(potenza);
        if (e.Moneta(0.5)) {
            // The grid declared at -2.5 °C in place of 2 °C: a source temperature with decimals.
            auto &sorgenti = d.dati11300.pompa_calore.temperatureSorgenteFredda;
            sorgenti[2] = std::decay_t<decltype(sorgenti[2])>(-2.5);
        }
        break;
    case 4:
        d.tipog = "L";
        d.rinnovabili_teleriscaldamento = 1;
        d.teleriscaldamento.tipo_rete = 0;
        d.teleriscaldamento.fattore_perdita_sottostazione = e.Valore(5, 15, 1);
        d.teleriscaldamento.ubicazione_sottostazione = 2;
        d.fp_ren_tele = e.Valore(0.1, 0.5);
        d.fp_n_ren_tele = e.Valore(0.6, 1.5);
        d.fp_tot_tele = d.fp_ren_tele + d.fp_n_ren_tele;
        break;
    case 5:
        // A cogenerator before the boiler.
        Cogeneratore();
        d.potenza_utile = std::max(potenza, 10.0f);
        break;
    }
    {
        // Drawn apart, so that every other draw stays the seed's: an analytic boiler far above its
        // zones' load, as a small dwelling's; a heat pump from the archive by a declared point of its own.
        Estrazione altra(seme ^ 0x168A168A168Aull);
        if (g.generatore == 2 && altra.Moneta(0.5)) {
            // A small dwelling on a 5 or 24 kW boiler: the building cut down to 12..25 m², every area, volume,
            // bridge and lamp with it, as typed to two decimals.
            const float k = altra.Valore(12, 25, 1) / areaTotale;
            const auto ridotto = [k](float &v) { v = float(std::nearbyint(v * k * 100) / 100); };
            for (int z = 1; z <= g.zone; ++z) {
                ZonaTermica &zt = c.zona(z);
                for (float *v : {&zt.superfice_utile, &zt.superficie, &zt.volume, &zt.volume_lordo,
                                 &zt.potenza_elettrica_illuminazione})
                    ridotto(*v);
            }
            for (StrutturaEdilizia &s : StruttureEdilizie)
                if (SlotUsato(s.usato))
                    ridotto(s.superficie);
            for (PonteTermico &t : PontiTermici)
                if (SlotUsato(t.usato))
                    ridotto(t.lunghezza);
            ridotto(d.area_pavi);
            ridotto(d.volume);
            ridotto(d.superficie);
            d.potenza_utile = altra.Moneta(0.5) ? 5.0f : 24.0f;
            // On the coast, where its mild months ask the boiler little.
            g.comune = QString::fromLatin1(altra.Moneta(0.5) ? "NAPOLI" : "BARI");
            LeggiDatiClimaticiComune(DatiProgetto.DatiClimatici, g.comune);
            g.caldaiaSovradimensionata = true;
        } else if (g.generatore == 3 && altra.Moneta(0.6)) {
            const QVariantMap riga = {{"ID_generatore", 51}, {"Marca", "Prova"}, {"Modello", "PDC dichiarata"},
                                      {"Tipo", 1}, {"TipologiaGenerazione", 2}, {"PotenzaNom", double(altra.Valore(6, 30, 1))},
                                      {"COP", double(altra.Valore(2.6, 4.8))}, {"TipologiaSistema", altra.Moneta(0.3) ? 3 : 2},
                                      {"FluidoTermovettore", 0}, {"TipoPompaCalore", 0},
                                      {"TipoCombustibile", d.TipoCombustibile}, {"Combustibile", d.combustibile}};
            a.generatori[51] = riga;
            RigaArchivio r;
            for (auto it = riga.cbegin(); it != riga.cend(); ++it)
                r[it.key()] = it.value();
            CopiaGeneratoreInProgetto(GeneratoreDaRigaRicerca(r), {});
            g.pompaArchivio = true;
        }
    }
    // Emission and the network: simplified, or one pipe of each zone at its terminals' curve.
    for (int z = 1; z <= g.zone; ++z) {
        c.zona(z).tipo_rendimento_emissione = 1;
        c.zona(z).rendimento_emissione = e.Valore(0.88, 0.97);
    }
    g.reteAnalitica = e.Moneta(0.5);
    if (g.reteAnalitica) {
        d.tipo_calcolo_etad = 2;
        d.numero_tubazioni = g.zone;
        const bool bassa = e.Moneta(0.4);
        for (int z = 1; z <= g.zone; ++z) {
            Tubazione &t = elementi_rete[std::size_t(z)];
            t = {};
            t.usato = QStringLiteral("S");
            t.descrizione = QStringLiteral("Circuito zona %1").arg(z);
            t.posizione_tubazione = 0;
            t.lunghezza = float(std::nearbyint(c.zona(z).superfice_utile * e.Valore(0.2, 0.5)));
            t.trasmittanza_lineica = e.Valore(0.15, 0.35);
            t.temp_fluido_tipo = 5;
            t.temp_fluido_tipo_regolazione = z;
            t.temp_fluido_temperatura_mandata = bassa ? 45 : 70;
            t.temp_fluido_temperatura_ritorno = bassa ? 35 : 55;
            t.temp_fluido_potenza_nominale_terminali = float(std::nearbyint(c.zona(z).superfice_utile * 0.08f * 10) / 10);
            t.temp_fluido_esponente_curva_caratteristica = bassa ? 1.1f : 1.3f;
            t.portata_acqua = float(std::nearbyint(t.temp_fluido_potenza_nominale_terminali * 860 /
                                                   (t.temp_fluido_temperatura_mandata - t.temp_fluido_temperatura_ritorno)));
        }
    } else {
        d.tipo_calcolo_etad = 0;
        d.etad_11300_2 = e.Valore(0.88, 0.97);
    }

    // Hot water: from the generator, or a heater of its own; the store.
    static const int riscaldatori[] = {0, 0, 2, 6, 11};
    g.acquaCalda = riscaldatori[e.Intero(0, 4)];
    d.acqua_calda = 1;
    d.Volume_acqua_calda = float(e.Intero(8, 30) * 10);
    // A store with its loss coefficient, in a room at its own temperature.
    if (e.Moneta(0.5)) {
        d.acqua_calda_accumulo = 1;
        d.acqua_calda_accumulo_Kboll = e.Valore(1, 3, 1);
        d.acqua_calda_accumulo_theta_s = 60;
        d.acqua_calda_accumulo_theta_a = e.Valore(12, 20, 0);
    }
    if (g.acquaCalda != 0) {
        d.ACSInRisc = 0;
        d.acqua_calda_tipo_apparecchio = g.acquaCalda;
        if (g.acquaCalda == 11)
            GrigliaPompaCaloreACS();
    }
    g.solare = e.Moneta(0.4);
    if (g.solare) {
        CollettoriSolari(e.Valore(12, 20, 1), e.Moneta(0.5) ? e.Valore(20, 60, 0) : 0.0f);
        d.rinnovabili_numero_pannelli = e.Intero(1, 4);
        d.rinnovabili_st_sup_tot = e.Valore(1.8, 2.5);
        d.rinnovabili_st_azimut = e.Valore(-45, 45, 0);
    }
    g.fotovoltaico = e.Moneta(0.5);
    if (g.fotovoltaico) {
        d.rinnovabili_fotovoltaico = 1;
        d.rinnovabili_fv_inclinazione = e.Valore(10, 40, 0);
        d.rinnovabili_fv_azimut = e.Valore(-60, 60, 0);
        d.rinnovabili_fv_tipo_superficie = 0;
        d.rinnovabili_fv_Kpv = e.Valore(0.12, 0.2);
        d.rinnovabili_fv_sup_tot = e.Valore(8, 40, 1);
        d.rinnovabili_fv_tipo_ventilazione = e.Intero(0, 2);
    }
    // Mechanical ventilation of the first zone, its fans without a unit.
    g.ventilazione = e.Moneta(0.3);
    if (g.ventilazione) {
        ZonaTermica &z = c.zona(1);
        z.tipo_ventilazione = 1;
        z.ventilazione.ventilazione_meccanica_Qve_0 = e.Valore(0.2, 0.5);
        d.UTA = 0;
        d.UTA_potenza_nominale_ripresa = e.Valore(30, 120, 0);
        d.UTA_percentuale_portata_nominale_ripresa = 80;
        d.UTA_potenza_nominale_mandata = e.Valore(30, 120, 0);
        d.UTA_percentuale_portata_nominale_mandata = 80;
    }
    g.raffrescamento = e.Moneta(0.35);
    if (g.raffrescamento)
        for (int z = 1; z <= g.zone; ++z) {
            RaffrescamentoZona &r = c.zona(z).raffrescamento;
            r.impianto_installato = 1;
            r.temperatura_raffrescamento = 26;
            r.PotenzaMacchinaFrigorifera = float(std::nearbyint(c.zona(z).superfice_utile * 0.06f * 10) / 10);
            r.EER1 = e.Valore(2.6, 3.4);
            r.EER2 = r.EER1 + 0.3f;
            r.EER3 = r.EER1 + 0.5f;
            r.EER4 = r.EER1 + 0.2f;
        }
    // Drawn last, so that the draws above stay each seed's: a dwelling's hot water left to the standard's
    // volume (each dwelling by its own floor), and zones' circuits of their own run outdoors.
    g.acquaCaldaDallaNorma = CategoriaAbitativa(g.categoria) && (vincoli.dueAbitazioni || e.Moneta(0.4));
    if (g.acquaCaldaDallaNorma)
        d.Volume_acqua_calda = 0;
    if (g.reteAnalitica)
        for (int z = 1; z <= g.zone; ++z)
            if (e.Moneta(0.5)) {
                elementi_rete[std::size_t(z)].posizione_tubazione = 5;
                g.circuitiEsterni = true;
            }
    AltreCelle(e, g);
    DataAlBordo(seme, a);
    CostruttoreProgetto::DerivaAreeSolariProgetto();

    static const char *const generatori[] = {"caldaia a rendimento dato", "caldaia descritta (metodo 1)", "caldaia descritta (metodo 2)",
                                             "pompa di calore", "teleriscaldamento", "cogeneratore e caldaia"};
    g.descrizione = QStringLiteral("seme %1: %2, %3 zone, %4 abitazioni, %5, rete %6, ACS %7%8%9%10%11, %12, ambito %13, titolo %14")
                        .arg(seme)
                        .arg(g.categoria)
                        .arg(g.zone)
                        .arg(g.appartamenti)
                        .arg(QString::fromLatin1(generatori[g.generatore]) +
                             (g.caldaiaSovradimensionata ? QStringLiteral(" da %1 kW su %2 m²").arg(double(d.potenza_utile)).arg(double(d.area_pavi))
                              : g.pompaArchivio         ? QStringLiteral(" dall'archivio") : QString()))
                        .arg(g.reteAnalitica ? "analitica" : "semplificata")
                        .arg(g.acquaCalda)
                        .arg(g.solare ? ", solare" : "")
                        .arg(g.fotovoltaico ? ", FV" : "")
                        .arg(g.ventilazione ? ", VMC" : "")
                        .arg(g.raffrescamento ? ", raffrescamento" : "")
                        .arg(g.comune)
                        .arg(d.ambito2015)
                        .arg(a.richiestaTitolo->toString(Qt::ISODate));
    if (g.acquaCaldaDallaNorma)
        g.descrizione += QStringLiteral(", ACS della norma per abitazione");
    if (g.circuitiEsterni)
        g.descrizione += QStringLiteral(", circuiti di zona all'esterno");
    if (g.combustibile == 1 || g.combustibile == 2)
        g.descrizione += g.combustibile == 1 ? QStringLiteral(", GPL") : QStringLiteral(", gasolio");
    if (g.pelletPrincipale)
        g.descrizione += QStringLiteral(", caldaia a pellet principale");
    if (g.generatoreAffiancato)
        g.descrizione += QStringLiteral(", caldaia a pellet affiancata");
    if (g.centroStorico)
        g.descrizione += QStringLiteral(", centro storico");
    if (g.potenzaTerminaliVuota)
        g.descrizione += QStringLiteral(", potenza dei terminali non data");
    return g;
}
