// Electric energy of artificial lighting by the monthly method of EN 15193, over the thermal zones or
// over the autonomous lighting zones, with the exterior lighting and the lighting label table.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/calcolo.h"
#include "engine/stato_servizi.h"
#include "model/calcoli.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

struct OreUsoCategoria {
    const char *categoria;
    float tD;
    float tN;
};

// Annual hours of use by use category (exact text), EN 15193 by the building types of the categories;
// the dwellings have none. Colleges, convents, prisons and barracks are lived in day and night as
// hotels and hospitals are, and take their hours.
const OreUsoCategoria TabellaOreUso[] = {
    {"E.1(1) collegi, case di pena, conventi e caserme", 3000, 2000},
    {"E.1(3)", 3000, 2000}, {"E.2", 2250, 250},    {"E.3", 3000, 2000},    {"E.4(1)", 1250, 1250},
    {"E.4(2)", 1250, 250},  {"E.4(3)", 1250, 1250}, {"E.5", 3000, 2000},   {"E.6(1)", 2000, 2000},
    {"E.6(2)", 2000, 2000}, {"E.6(3)", 2000, 2000}, {"E.7", 1800, 200},    {"E.8", 2500, 1500},
};

// Daylight control factor F_DC by penetration class 0..2: manual control, any other control.
const float TabellaFattoreControlloLuceDiurna[3][2] = {{0.20f, 0.75f}, {0.30f, 0.77f}, {0.40f, 0.85f}};

// Daylight supply factor F_DS = a + b·latitude: by penetration class 0..2 and illuminance band 1..3.
struct CoefficientiFDS {
    float a;
    float b;
};
const CoefficientiFDS TabellaCoefficientiFDS[3][3] = {
    {{1.2425f, -0.0117f}, {0.9432f, -0.0094f}, {0.6692f, -0.0067f}},
    {{1.3097f, -0.0106f}, {1.2425f, -0.0117f}, {1.0054f, -0.0098f}},
    {{1.2904f, -0.0088f}, {1.3220f, -0.0110f}, {1.2812f, -0.0121f}},
};

// Monthly daylight distribution factor C_DS,n by penetration class 0..2 at 38° and at 46°. Each row is a
// distribution of the year's daylight over the months: its twelve factors sum to 12.
const float TabellaDistribuzioneLuceDiurna[3][2][12] = {
    {{0.65f, 0.87f, 1.08f, 1.22f, 1.25f, 1.17f, 1.24f, 1.20f, 1.04f, 0.93f, 0.75f, 0.60f},
     {0.49f, 0.74f, 1.09f, 1.26f, 1.35f, 1.41f, 1.38f, 1.31f, 1.09f, 0.87f, 0.56f, 0.42f}},
    {{0.74f, 0.91f, 1.05f, 1.13f, 1.17f, 1.15f, 1.19f, 1.14f, 1.05f, 0.97f, 0.81f, 0.69f},
     {0.59f, 0.84f, 1.11f, 1.21f, 1.25f, 1.27f, 1.26f, 1.25f, 1.11f, 0.94f, 0.66f, 0.51f}},
    {{0.83f, 0.97f, 1.05f, 1.09f, 1.10f, 1.10f, 1.10f, 1.08f, 1.05f, 0.97f, 0.87f, 0.78f},
     {0.70f, 0.92f, 1.10f, 1.14f, 1.17f, 1.16f, 1.17f, 1.17f, 1.10f, 0.98f, 0.76f, 0.63f}},
};

// Exterior lighting hours per year: without, with automatic flux reduction.
constexpr float OreIlluminazioneEsterna[2] = {4200, 2100};

// The lighting fields a zone of either table carries.
struct ZonaLuce {
    int slot;
    float area;
    float P;
    int sistema_controllo;
    int controllo_luce;
    int penetrazione;
    float Em;
    float Foc;
    float Fa;
    QString descrizione;
};

float FattoreControlloLuceDiurna(int classe, int controllo)
{
    if (classe < 0 || classe > 2)
        return 1.0f;
    return TabellaFattoreControlloLuceDiurna[classe][controllo == 0 ? 0 : 1];
}

CoefficientiFDS CoefficientiFornituraLuceDiurna(int classe, float Em)
{
    if (classe < 0 || classe > 2)
        return {0, 0};
    // The bands meet: up to 300 lx, up to 500, above (a value read from a file between 300 and 300.001
    // had fallen in the last).
    const int banda = Em <= 300 ? 0 : Em <= 500 ? 1 : 2;
    return TabellaCoefficientiFDS[classe][banda];
}

// Occupancy dependency factor F_O of EN 15193 by the band of the absence factor F_A: a line from 1 to
// F_OC below 0.2, F_OC + 0.2 - F_A up to 0.9, and a line down to 0 at F_A = 1. F_A is a share of the
// time: a file's value beyond 0..1 is taken at the nearer end, not on the last line's extension.
float FattoreOccupazione(float Foc, float Fa)
{
    Fa = std::clamp(Fa, 0.0f, 1.0f);
    float Fo;
    if (Fa < 0.2f)
        Fo = 1 - (1 - Foc) * Fa / 0.2f;
    else if (Fa < 0.9f)
        Fo = Foc + 0.2f - Fa;
    else
        Fo = (7 - 10 * Foc) * (Fa - 1);
    return std::clamp(Fo, 0.0f, 1.0f);
}

OreUsoCategoria OreUso(const QString &categoria)
{
    const QString chiave = categoria.trimmed();
    for (const OreUsoCategoria &o : TabellaOreUso)
        if (chiave == QLatin1String(o.categoria))
            return o;
    return {"", 0, 0};
}

QString Fm(float v, const char *modello)
{
    return Formato(v, QString::fromLatin1(modello));
}

void ScriviFile(const QString &cartella, const QString &nome, const QString &testo)
{
    QFile f(QDir(cartella).filePath(nome));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(testo.toUtf8()) < 0 || !f.flush())
        ElencoNote.Aggiungi(QStringLiteral("Impossibile scrivere il file ") + nome + QStringLiteral(": ") + f.errorString());
}

void ScriviFileIlluminazione(const std::vector<ZonaLuce> &zone, float U)
{
    const QString cartella = ambienteCalcolo().CartellaSviluppatore();
    if (cartella.isEmpty())
        return;
    const QString a_capo = QStringLiteral("\r\n");
    QString primo;
    for (const ZonaLuce &z : zone) {
        primo += QStringLiteral("Zona di illuminazione %1: ").arg(z.slot) + z.descrizione + a_capo + a_capo;
        primo += TestoDumpIlluminazione[std::size_t(z.slot)] + a_capo + a_capo;
    }
    ScriviFile(cartella, QStringLiteral("risultatiIlluminazione.csv"), primo);

    QString s;
    const auto righeZone = [&](const MesiZone &valori, double &totale) {
        for (const ZonaLuce &z : zone) {
            s += QStringLiteral("Zona di illuminazione %1: ").arg(z.slot) + z.descrizione + QLatin1Char(';');
            double somma = 0;
            for (int n = 1; n <= MesiAnno; ++n) {
                const float v = valori[n][std::size_t(z.slot)];
                s += Fm(v / U, "#########0.0") + QLatin1Char(';');
                somma += v;
            }
            s += Fm(float(somma / U), "#########0") + a_capo;
            totale += somma;
        }
    };
    // Each total stands between two empty lines, each heading is followed by two.
    const auto totale = [&](const char *testo, double valore) {
        s += a_capo + QLatin1String(testo) + Fm(float(valore / U), "#########0") + a_capo + a_capo;
    };
    const auto titolo = [&](const char *testo) { s += QLatin1String(testo) + a_capo + a_capo + a_capo; };
    double Qa = 0, Qp = 0, Qest = 0;
    titolo("Illuminazione ARTIFICIALE");
    righeZone(EnergiaIlluminazioneZone, Qa);
    totale("Totale Qa;;;;;;;;;;;;;", Qa);
    s += a_capo;
    titolo("Illuminazione PARASSITA");
    righeZone(EnergiaParassitaZone, Qp);
    totale("Totale Qp;;;;;;;;;;;;;", Qp);
    totale("TOTALE Qa+Qp;;;;;;;;;;;;;", Qa + Qp);
    s += a_capo;
    titolo("Illuminazione ESTERNA");
    s += QStringLiteral("Esterno;");
    for (int n = 1; n <= MesiAnno; ++n) {
        s += Fm(EnergiaIlluminazioneEsterna[n] / U, "#########0.0") + QLatin1Char(';');
        Qest += EnergiaIlluminazioneEsterna[n];
    }
    s += Fm(float(Qest / U), "#########0") + a_capo;
    totale("Totale Qest;;;;;;;;;;;;;", Qest);
    totale("TOTALE Qa+Qp+Qest;;;;;;;;;;;;;", Qa + Qp + Qest);
    ScriviFile(cartella, QStringLiteral("risultatiIlluminazione2.csv"), s);
}

// Every input the interior energies below read, as bits: each zone's fields but its description (the
// dump's alone), the category's hours, the latitude, the days of the months.
std::vector<std::uint32_t> IngressiIlluminazione(const std::vector<ZonaLuce> &zone, const OreUsoCategoria &ore, float gamma)
{
    const auto bit = [](float v) { return std::bit_cast<std::uint32_t>(v); };
    std::vector<std::uint32_t> v;
    v.reserve(zone.size() * 9 + 3 + MesiAnno);
    for (const ZonaLuce &z : zone) {
        v.push_back(std::uint32_t(z.slot));
        v.push_back(bit(z.area));
        v.push_back(bit(z.P));
        v.push_back(std::uint32_t(z.sistema_controllo));
        v.push_back(std::uint32_t(z.controllo_luce));
        v.push_back(std::uint32_t(z.penetrazione));
        v.push_back(bit(z.Em));
        v.push_back(bit(z.Foc));
        v.push_back(bit(z.Fa));
    }
    v.push_back(bit(ore.tD));
    v.push_back(bit(ore.tN));
    v.push_back(bit(gamma));
    for (int n = 1; n <= MesiAnno; ++n)
        v.push_back(std::uint32_t(GGme_acs[n]));
    return v;
}

// The method over one table of zones; `autonome` selects the dump of the autonomous lighting zones.
void CalcolaIlluminazione(const std::vector<ZonaLuce> &zone, bool autonome)
{
    const bool dump = autonome && ImpostazioniInUso().ModalitaDebug != 0;
    const float U = ImpostazioniInUso().u_misura == QLatin1String("kWh") ? 3.6f : 1.0f;
    AzzeraRisultatiIlluminazione();
    const OreUsoCategoria ore = OreUso(DatiProgetto.categoria);
    const float gamma = LatitudineDecimale(DatiProgetto.DatiClimatici.latitudine);
    const QString a_capo = QStringLiteral("\r\n");
    // The daylight distribution of each penetration class at the site, made once for all the zones.
    std::array<std::array<float, 13>, 3> distribuzione{};
    std::array<bool, 3> distribuzione_fatta{};
    const auto Cds_mese = [&](int n, int classe) {
        if (classe < 0 || classe > 2)
            return CalcolaCoefficienteMensileLuceDiurna(gamma, n, classe);
        const std::size_t c = std::size_t(classe);
        if (!distribuzione_fatta[c]) {
            for (int m = 1; m <= MesiAnno; ++m)
                distribuzione[c][std::size_t(m)] = CalcolaCoefficienteMensileLuceDiurna(gamma, m, classe);
            distribuzione_fatta[c] = true;
        }
        return distribuzione[c][std::size_t(n)];
    };

    // The passes of a run take the energies again where every input is the same to the bit; the dump
    // is written afresh each time.
    InvolucroDeiPassi::Illuminazione *tenuta = dump ? nullptr : InvolucroDeiPassi::IlluminazioneTenuta();
    std::vector<std::uint32_t> ingressi;
    if (tenuta) {
        ingressi = IngressiIlluminazione(zone, ore, gamma);
        if (tenuta->presente && tenuta->ingressi == ingressi) {
            EnergiaIlluminazioneZone = tenuta->energia;
            EnergiaParassitaZone = tenuta->parassita;
            EnergiaIlluminazioneInterna = tenuta->interna;
            EnergiaParassitaInterna = tenuta->parassita_interna;
            CalcolaIlluminazioneEsterna();
            if (DatiProgetto.fp_tot_ele > 0)
                eta_2105_L = 1 / DatiProgetto.fp_tot_ele;
            return;
        }
    }

    for (const ZonaLuce &z : zone) {
        const std::size_t i = std::size_t(z.slot);
        const float Fdc = FattoreControlloLuceDiurna(z.penetrazione, z.controllo_luce);
        const CoefficientiFDS ab = CoefficientiFornituraLuceDiurna(z.penetrazione, z.Em);
        const float Fds = ab.a + ab.b * gamma;
        const float Fo = FattoreOccupazione(z.Foc, z.Fa);
        // Parasitic energy: 1 kWh/m² a year charges the emergency lighting; any automatic control (of
        // occupancy, a general switch-off included, or of daylight) adds 5 for its stand-by. The same
        // plant gives the same energy in either table.
        const bool senzaControllo = z.sistema_controllo == 0 && z.controllo_luce == 0;
        const float C = senzaControllo ? 1.0f : 6.0f;
        QString testo;
        if (dump)
            testo = QStringLiteral("Mese;Foc;Fa;Fdc;Fds;a;b;CD,S,n;FD,n;Fo;WL,t;tD;tN;F0;Qa;Qp") + a_capo;
        double totaleWL = 0, totaleP = 0;
        for (int n = 1; n <= MesiAnno; ++n) {
            const float Cds = Cds_mese(n, z.penetrazione);
            // Daylight can at most save the whole of the day's lighting: F_D is not below 0 where the
            // supply factor's line is taken outside the country's latitudes (no latitude given).
            const float Fd = std::max(1 - Fdc * Fds * Cds, 0.0f);
            const float tDn = ore.tD > 0 ? float(GGme_acs[n]) / 365 * ore.tD : 0.0f;
            const float tNn = ore.tN > 0 ? float(GGme_acs[n]) / 365 * ore.tN : 0.0f;
            // The occupancy control acts through F_O; the lamp power enters once (no constant-
            // illuminance factor: the method has no input for it).
            const float WL = float(((double(tDn) * Fo * Fd) + (double(tNn) * Fo)) * double(z.P) / 1000 * 3.6);
            const float Wp = z.P > 0 ? float(GGme_acs[n] * (double(C) * z.area) / 365 * 3.6) : 0.0f;
            EnergiaIlluminazioneZone[n][i] = WL;
            EnergiaIlluminazioneInterna[n] += WL;
            EnergiaParassitaZone[n][i] = Wp;
            EnergiaParassitaInterna[n] += Wp;
            totaleWL += WL;
            totaleP += Wp;
            if (dump) {
                const QStringList campi = {QString::number(n), Fm(z.Foc, "###0.00"), Fm(z.Fa, "###0.00"),
                                           Fm(Fdc, "###0.00"), Fm(Fds, "###0.000"), Fm(ab.a, "###0.0000"),
                                           Fm(ab.b, "###0.0000"), Fm(Cds, "###0.00"), Fm(Fd, "###0.000"),
                                           Fm(Fo, "###0.00"), Fm(WL / U, "###0.0"), Fm(tDn, "###0.0"),
                                           Fm(tNn, "###0.0"), Fm(Fo, "###0.0"), Fm(WL / U, "###0.0"),
                                           Fm(Wp / U, "###0.0")};
                testo += campi.join(QLatin1Char(';')) + a_capo;
            }
        }
        if (dump) {
            testo += QStringLiteral("Totale;;;;;;;;;;;;;;") + Fm(float(totaleWL / U), "###0.0") + QLatin1Char(';')
                + Fm(float(totaleP / U), "###0.0") + a_capo;
            TestoDumpIlluminazione[i] = testo;
        }
    }
    if (tenuta) {
        tenuta->presente = true;
        tenuta->ingressi = std::move(ingressi);
        tenuta->energia = EnergiaIlluminazioneZone;
        tenuta->parassita = EnergiaParassitaZone;
        tenuta->interna = EnergiaIlluminazioneInterna;
        tenuta->parassita_interna = EnergiaParassitaInterna;
    }
    CalcolaIlluminazioneEsterna();
    if (DatiProgetto.fp_tot_ele > 0)
        eta_2105_L = 1 / DatiProgetto.fp_tot_ele;
    if (dump)
        ScriviFileIlluminazione(zone, U);
}

} // namespace

void ImpostaEtichetteIlluminazione()
{
    TracciaPasso("ImpostaEtichetteIlluminazione");
    DescrizioniIlluminazione = {QStringLiteral("Energia per illuminazione interna"),
                                QStringLiteral("Energia parassita interna"),
                                QStringLiteral("Fabbisogno energ. di ill. interna"),
                                QStringLiteral("Fabbisogno energ. di ill. esterna"),
                                QStringLiteral("Fabbisogno energ. per l'illuminazione")};
    SimboliIlluminazione = {QStringLiteral("EL,int,a"), QStringLiteral("EL,int,p"), QStringLiteral("EL,int"),
                            QStringLiteral("EL,est"), QStringLiteral("EL")};
}

void AzzeraRisultatiIlluminazione()
{
    RisultatiIlluminazione &r = Servizi().illuminazione;
    r.EnergiaIlluminazioneZone = {};
    r.EnergiaParassitaZone = {};
    r.EnergiaIlluminazioneInterna = {};
    r.EnergiaParassitaInterna = {};
    r.EnergiaIlluminazioneEsterna = {};
    r.FabbisognoIlluminazione = {};
    for (QString &t : r.TestoDumpIlluminazione)
        t.clear();
}

float CalcolaCoefficienteMensileLuceDiurna(float latitudine, int mese, int classe)
{
    if (classe < 0 || classe > 2 || mese < 1 || mese > MesiAnno)
        return 0;
    const float v38 = TabellaDistribuzioneLuceDiurna[classe][0][mese - 1];
    const float v46 = TabellaDistribuzioneLuceDiurna[classe][1][mese - 1];
    float v;
    if (latitudine <= 38)
        v = v38;
    else if (latitudine >= 46)
        v = v46;
    else
        v = InterpolaLineare(v38, 38, v46, 46, latitudine);
    return ArrotondaPari(v, 2);
}

void CalcolaIlluminazioneEsterna()
{
    const float K = OreIlluminazioneEsterna[DatiProgetto.ill_est_sistema_controllo == 1 ? 1 : 0];
    for (int n = 1; n <= MesiAnno; ++n) {
        EnergiaIlluminazioneEsterna[n] = float(GGme_acs[n] * double(DatiProgetto.ill_est_potenza) / 365 * 3.6 * K / 1000);
        Stato().servizi.illuminazione.EnergiaInternaEParassita[n] = EnergiaIlluminazioneInterna[n] + EnergiaParassitaInterna[n];
        FabbisognoIlluminazione[n] = EnergiaIlluminazioneInterna[n] + EnergiaParassitaInterna[n] + EnergiaIlluminazioneEsterna[n];
    }
}

void CalcolaIlluminazioneZoneTermiche()
{
    TracciaPasso("CalcolaIlluminazioneZoneTermiche");
    std::vector<ZonaLuce> zone;
    for (int i = 1; i <= MaxZoneTermiche; ++i) {
        const ZonaTermica &z = ZoneTermiche[std::size_t(i)];
        if (!SlotUsato(z.usato) || z.impianto_installato_illuminazione != 1)
            continue;
        zone.push_back({i, z.superfice_utile, z.potenza_elettrica_illuminazione, z.sistema_controllo_illuminazione,
                        z.controllo_luce_illuminazione, z.penetrazione_luce_illuminazione, z.lx_illuminazione, z.Foc,
                        z.Fa, z.Note});
    }
    CalcolaIlluminazione(zone, false);
}

void CalcolaIlluminazioneZoneAutonome()
{
    TracciaPasso("CalcolaIlluminazioneZoneAutonome");
    std::vector<ZonaLuce> zone;
    for (int i = 1; i <= MaxZoneIlluminazione; ++i) {
        const ZonaIlluminazione &z = ZoneIlluminazione[std::size_t(i)];
        if (!SlotUsato(z.usato) || z.impianto_installato_illuminazione != 1)
            continue;
        zone.push_back({i, z.superfice, z.potenza_elettrica_illuminazione, z.sistema_controllo_illuminazione,
                        z.controllo_luce_illuminazione, z.penetrazione_luce_illuminazione, z.lx_illuminazione, z.Foc,
                        z.Fa, z.descrizione});
    }
    CalcolaIlluminazione(zone, true);
}
