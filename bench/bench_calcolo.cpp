// The whole calculation (four reference-building runs and the real building, three passes each) on
// the one-zone house of the engine tests and on a large block of flats: 100 zones (ten floors of ten
// flats), 200 structure types, 2,000 placed structures with their bridges, unheated stairwells, a
// constant-temperature shop, and every service switched on. Each project is calculated as a user's
// is: its blank slots hold the blank records of a project made by New.
//
// Its floor, `BilanciCondominioPiani`: the block of flats' monthly heating balances by UNI/TS 11300-1
// written as a plain loop over plain arrays, as many times as the calculation forms them (one set a
// heating pass): each zone's glazed and opaque solar gains and sky radiation summed from its outer
// structures (equivalent area by month times the irradiation of its orientation), its transmission and
// ventilation over its heating days, its internal gains, the utilisation factor and the need. Its
// inputs are taken from the project and from one calculation (the structures' equivalent areas and sky
// radiation, the zones' coefficients, days, temperatures and gains, the stairwells' shares), and its
// year's need must agree with the calculation's before anything is timed.
//
//     bench_calcolo --processo [N]   one process: the first calculation and the first plain loop
//                                    (cold), then the medians of N more of each (warm), in ms
//     bench_calcolo --stato FILE     the result store and project after the house's and the block's
//                                    calculations, as bytes, to compare with the code before a change
#include "engine/ambiente_prova.h"
#include "engine/costruttore_progetto.h"
#include "progetto_grande.h"

#include "engine/calcolo.h"
#include "engine/impianto_comune.h"
#include "engine/slot_in_uso.h"
#include "engine/stagione_zona.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_fabbisogno.h"
#include "model/progetto.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using bench::ComeNuovo;
using bench::Condominio;

constexpr int Mesi = 12;

// The balances' inputs in plain arrays: structures (outer, of a heated zone) by index, zones by index,
// months 0..11.
struct PianiBilancio {
    int zone = 0, passi = 0;
    std::vector<int> zona;                       // the structure's zone index
    std::vector<char> genere;                    // 'V' glazed, 'O' opaque, 0 neither
    std::vector<int> colonna;                    // irradiation column; 0 horizontal (columns 1 + 2)
    std::vector<std::array<float, Mesi>> area;   // equivalent solar area, m²
    std::vector<std::array<float, Mesi>> cielo;  // sky radiation, W
    std::array<std::array<float, 8>, Mesi> irr{};   // MJ/m² a day by column
    std::vector<float> H_tr, H_ve_anno, Cm;         // W/K, W/K, kJ/K
    std::vector<std::array<float, Mesi>> giorni, dT, H_ve, interni, scale;   // d, K, W/K, W, W
};

int ColonnaDi(const QString &e)
{
    if (e == QLatin1String("OZ"))
        return 0;
    static const char *const esposizioni[] = {"S ", "SE", "SO", "E ", "O ", "NE", "NO", "N "};
    static const int colonne[] = {3, 4, 4, 5, 5, 6, 6, 7};
    for (int i = 0; i < 8; ++i)
        if (e == QLatin1String(esposizioni[i]))
            return colonne[i];
    return -1;
}

// The inputs of the block of flats after one calculation of it (the real building's, the last run).
PianiBilancio RaccogliPiani(const AmbienteProva &ambiente)
{
    PianiBilancio p;
    p.passi = int(ambiente.traccia.count(QStringLiteral("CalcolaFabbisognoRiscaldamento")));
    std::array<int, 101> indice{};
    indice.fill(-1);
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        if (!impianto::ZonaUsata(z))
            continue;
        indice[std::size_t(z)] = p.zone++;
        const float H = H_tr_adj_tot[z] + H_ve_adj[z];
        p.H_tr.push_back(H_tr_adj_tot[z]);
        p.H_ve_anno.push_back(H_ve_adj[z]);
        p.Cm.push_back(H > 0 ? Cm[std::size_t(z)] : 0);
        std::array<float, Mesi> g{}, t{}, v{}, i{}, s{};
        for (int m = 1; m <= Mesi; ++m) {
            const float D = GGme_zona[m][z];
            const float e = D * 0.0864f;
            const float dT = ZoneTermiche[std::size_t(z)].temperatura_interna - TemperaturaGiorniRiscaldamentoZona(z, m);
            g[m - 1] = D;
            t[m - 1] = dT;
            if (e > 0) {
                v[m - 1] = dT != 0 ? Qh_ve_mese[m][z] / (dT * e) : 0;
                i[m - 1] = Qh_int_mese[m][z] / e;
                // The stairwells' sky radiation less their solar gains, shared to the flat.
                s[m - 1] = (Q_r_znr[m][z] - Q_sol_znr_risc[z][m]) / e;
            }
        }
        p.giorni.push_back(g);
        p.dT.push_back(t);
        p.H_ve.push_back(v);
        p.interni.push_back(i);
        p.scale.push_back(s);
    }
    const IrraggiamentiMensili &irr = DatiProgetto.DatiClimatici.irraggiamenti;
    for (int m = 1; m <= Mesi; ++m)
        for (int c = 1; c <= 7; ++c)
            p.irr[std::size_t(m - 1)][std::size_t(c)] = irr[std::size_t(m)][std::size_t(c)];
    for (int s = 1; s <= MaxStruttureEdilizie; ++s) {
        const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        if (!StrutturaInUso(s) || st.adiacenza != AdiacenzaEsterno || st.zona_termica < 1 ||
            st.zona_termica > MaxZoneTermiche || indice[std::size_t(st.zona_termica)] < 0)
            continue;
        const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(st.struttura_tipo)];
        p.zona.push_back(indice[std::size_t(st.zona_termica)]);
        p.genere.push_back(GenereTipo(t));
        p.colonna.push_back(ColonnaDi(st.esposizione));
        std::array<float, Mesi> a{}, r{};
        for (int m = 1; m <= Mesi; ++m) {
            a[m - 1] = st.aree_equivalenti_Mese[std::size_t(m)];
            r[m - 1] = Phi_r_struttura[std::size_t(s)][std::size_t(m)];
        }
        p.area.push_back(a);
        p.cielo.push_back(r);
    }
    return p;
}

// One set of the balances: the year's need of the building, MJ.
double BilanciPiani(const PianiBilancio &p, std::vector<std::array<float, Mesi>> &vetri,
                    std::vector<std::array<float, Mesi>> &opachi, std::vector<std::array<float, Mesi>> &cielo)
{
    for (int z = 0; z < p.zone; ++z)
        vetri[std::size_t(z)] = opachi[std::size_t(z)] = cielo[std::size_t(z)] = {};
    const std::size_t n = p.zona.size();
    for (std::size_t s = 0; s < n; ++s) {
        const std::size_t z = std::size_t(p.zona[s]);
        const int c = p.colonna[s];
        for (int m = 0; m < Mesi; ++m) {
            const float I = c == 0 ? p.irr[std::size_t(m)][1] + p.irr[std::size_t(m)][2]
                                   : c > 0 ? p.irr[std::size_t(m)][std::size_t(c)] : 0.0f;
            const float Q = I * p.area[s][std::size_t(m)] * (1e6f / 86400);
            if (p.genere[s] == 'V')
                vetri[z][std::size_t(m)] += Q;
            else if (p.genere[s] == 'O')
                opachi[z][std::size_t(m)] += Q;
            cielo[z][std::size_t(m)] += p.cielo[s][std::size_t(m)];
        }
    }
    double anno = 0;
    for (int z = 0; z < p.zone; ++z) {
        const std::size_t k = std::size_t(z);
        const float H = p.H_tr[k] + p.H_ve_anno[k];
        const double a = H > 0 ? 1 + p.Cm[k] / 3.6 / H / 15 : 0;
        for (int m = 0; m < Mesi; ++m) {
            const std::size_t j = std::size_t(m);
            const float e = p.giorni[k][j] * 0.0864f;
            if (!(e > 0))
                continue;
            const float Q_ls = (p.H_tr[k] * p.dT[k][j] + cielo[k][j] - opachi[k][j] + p.scale[k][j]) * e +
                               p.H_ve[k][j] * p.dT[k][j] * e;
            const float Q_gn = (p.interni[k][j] + vetri[k][j]) * e;
            double eta = 0;
            if (Q_ls > 0) {
                const double gamma = std::max(double(Q_gn) / Q_ls, 0.0);
                eta = gamma == 1 ? a / (a + 1) : (1 - std::pow(gamma, a)) / (1 - std::pow(gamma, a + 1));
            }
            anno += std::max(double(Q_ls) - eta * Q_gn, 0.0);
        }
    }
    return anno;
}

// The calculation's sets of balances, one a heating pass.
double BilanciCalcolo(const PianiBilancio &p)
{
    std::vector<std::array<float, Mesi>> vetri(std::size_t(p.zone)), opachi(std::size_t(p.zone)),
        cielo(std::size_t(p.zone));
    double anno = 0;
    for (int i = 0; i < p.passi; ++i)
        anno = BilanciPiani(p, vetri, opachi, cielo);
    return anno;
}

// The calculation's year's need of the building, MJ.
double NecessitaCalcolo()
{
    double calcolo = 0;
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        if (impianto::ZonaUsata(z))
            calcolo += Q_H_tot[z];
    return calcolo;
}

// Stops when the plain balances do not agree with the calculation's (0.5 %).
void Concordano(const PianiBilancio &p, double piani, double calcolo)
{
    std::fprintf(stderr, "plain balances: %d zones, %zu outer structures, %d sets; year's need %.1f MJ, the "
                         "calculation's %.1f MJ\n",
                 p.zone, p.zona.size(), p.passi, piani, calcolo);
    if (!(std::abs(piani - calcolo) <= 0.005 * std::abs(calcolo)) || p.passi <= 0) {
        std::fprintf(stderr, "the plain balances do not agree with the calculation\n");
        std::exit(1);
    }
}

// The plain inputs of the calculation just made.
PianiBilancio Raccogli(const AmbienteProva &ambiente)
{
    const RaccoltaSlotInUso raccolta;
    return RaccogliPiani(ambiente);
}

void BM_CalcoloCasa(benchmark::State &stato)
{
    AmbienteProva ambiente;
    ambiente.traccia.reserve(4096);
    CostruttoreProgetto::Casa();
    ComeNuovo();
    for (auto _ : stato) {
        ambiente.traccia.clear();
        EseguiCalcolo();
    }
}
BENCHMARK(BM_CalcoloCasa)->Unit(benchmark::kMillisecond);

void BM_CalcoloCondominio(benchmark::State &stato)
{
    AmbienteProva ambiente;
    Condominio();
    ComeNuovo();
    for (auto _ : stato) {
        ambiente.traccia.clear();
        EseguiCalcolo();
    }
}
BENCHMARK(BM_CalcoloCondominio)->Unit(benchmark::kMillisecond);

void BM_BilanciCondominioPiani(benchmark::State &stato)
{
    AmbienteProva ambiente;
    Condominio();
    ComeNuovo();
    ambiente.traccia.clear();
    EseguiCalcolo();
    const PianiBilancio p = Raccogli(ambiente);
    Concordano(p, BilanciCalcolo(p), NecessitaCalcolo());
    for (auto _ : stato)
        benchmark::DoNotOptimize(BilanciCalcolo(p));
}
BENCHMARK(BM_BilanciCondominioPiani)->Unit(benchmark::kMillisecond);

double Millisecondi(std::chrono::steady_clock::time_point da)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - da).count();
}

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// One process: the first calculation of the block and the first plain loop, then N more of each.
int Processo(int n)
{
    AmbienteProva ambiente;
    Condominio();
    ComeNuovo();
    auto t = std::chrono::steady_clock::now();
    EseguiCalcolo();
    const double calcolo_freddo = Millisecondi(t);
    const PianiBilancio p = Raccogli(ambiente);
    t = std::chrono::steady_clock::now();
    double anno = BilanciCalcolo(p);
    const double piani_freddo = Millisecondi(t);
    Concordano(p, anno, NecessitaCalcolo());
    std::vector<double> calcoli, piani;
    for (int i = 0; i < n; ++i) {
        ambiente.traccia.clear();
        t = std::chrono::steady_clock::now();
        EseguiCalcolo();
        calcoli.push_back(Millisecondi(t));
        t = std::chrono::steady_clock::now();
        anno += BilanciCalcolo(p);
        piani.push_back(Millisecondi(t));
    }
    const double c = Mediana(calcoli), q = Mediana(piani);
    std::printf("cold: calculation %.3f ms, plain loop %.3f ms, %.1fx; warm (median of %d): calculation %.3f ms, "
                "plain loop %.3f ms, %.1fx (%g)\n",
                calcolo_freddo, piani_freddo, calcolo_freddo / piani_freddo, n, c, q, c / q, anno > 0 ? 1.0 : 0.0);
    return 0;
}

// The whole result store and project after two calculations of the house and two of the block of
// flats, as bytes, then the notes' texts: what a change that must leave every figure as it was compares
// with the code before it. Pointers and clock readings differ between any two processes: compare the
// bytes that two runs of the same program give alike.
int ScriviStato(const char *file)
{
    std::FILE *f = std::fopen(file, "wb");
    if (!f)
        return 1;
    for (int progetto = 0; progetto < 2; ++progetto) {
        AmbienteProva ambiente;
        if (progetto == 0)
            CostruttoreProgetto::Casa();
        else
            Condominio();
        ComeNuovo();
        EseguiCalcolo();
        EseguiCalcolo();
        std::fwrite(&Stato(), sizeof(StatoCalcolo), 1, f);
        std::fwrite(&ProgettoAperto(), sizeof(Progetto), 1, f);
        for (const ElencoMessaggi *elenco : {&ElencoNote, &ElencoAvvisiFabbisogno})
            for (const QString &t : elenco->Testi()) {
                const QByteArray b = t.toUtf8() + '\n';
                std::fwrite(b.constData(), 1, std::size_t(b.size()), f);
            }
    }
    return std::fclose(f) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--processo") == 0)
        return Processo(argc >= 3 ? std::max(1, std::atoi(argv[2])) : 20);
    if (argc >= 3 && std::strcmp(argv[1], "--stato") == 0)
        return ScriviStato(argv[2]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
