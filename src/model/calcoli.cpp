#include "model/calcoli.h"

#include "model/dati_progetto.h"
#include "model/libreria.h"
#include "model/progetto.h"
#include "model/record_archivio.h"
#include "model/vettori_file.h"
#include "platform/valori.h"

#include <algorithm>
#include <cmath>

std::array<float, 61> TabellaPressioneSaturazione{};
TabellaTrasmittanzeLimite TrasmTermStruVertOpache{};
TabellaTrasmittanzeLimite TrasmTermStruOrizOpache{};
TabellaTrasmittanzeLimite TrasmTermStruOrizOpache2{};
TabellaTrasmittanzeLimite TrasmTermChiusure{};
TabellaTrasmittanzeLimite TrasmTermVetri{};
SoglieClassi SoglieClassiRiscaldamento{};
SoglieClassi SoglieClassiRiscaldamentoAltri{};
SoglieClassi SoglieClassiACS{};
SoglieClassi SoglieClassiGlobali{};

float InterpolaLineare(float y1, float x1, float y2, float x2, float x)
{
    if (y1 == y2 || x1 == x2)
        return y1;
    return static_cast<float>(double(y1) + (double(y2) - y1) / (double(x2) - x1) * (double(x) - x1));
}

float Log10(double x)
{
    if (!(x > 0))
        return 0;
    return static_cast<float>(std::log(x) / std::log(10.0));
}

namespace {

// EN ISO 13788: over water from 0 °C, over ice below.
double PressioneSaturazioneFormula(double theta)
{
    if (theta >= 0)
        return 610.5 * std::exp(17.269 * theta / (237.3 + theta));
    if (theta <= -265.5)
        return 0;
    return 610.5 * std::exp(21.875 * theta / (265.5 + theta));
}

int PaIntero(double p) { return int(std::min(ArrotondaInteroPari(p), 32767.0)); }

} // namespace

void CaricaTabellaPressioneSaturazione()
{
    // Pa at -29 .. +29 °C.
    static constexpr short valori[59] = {
        42,   47,   52,   57,   63,   70,   77,   85,   94,   103,  114,  125,  138,  151,  165,
        181,  199,  218,  238,  260,  284,  310,  338,  369,  402,  437,  476,  517,  562,  610,
        656,  706,  758,  814,  872,  935,  1002, 1073, 1148, 1228, 1312, 1402, 1497, 1598, 1705,
        1818, 1937, 2064, 2197, 2338, 2486, 2643, 2809, 2984, 3167, 3361, 3565, 3780, 4006,
    };
    TabellaPressioneSaturazione.fill(0);
    for (int i = 0; i < 59; ++i)
        TabellaPressioneSaturazione[std::size_t(i + 1)] = valori[i];
    // The two ends come from the same formula used beyond them, so -30..-29 and 29..30 interpolate.
    TabellaPressioneSaturazione[0] = float(PaIntero(PressioneSaturazioneFormula(-30)));
    TabellaPressioneSaturazione[60] = float(PaIntero(PressioneSaturazioneFormula(30)));
}

int CalcolaPressioneSaturazione(float theta)
{
    if (std::isnan(theta))
        return 0;
    if (theta <= -30 || theta >= 30)
        return PaIntero(PressioneSaturazioneFormula(theta));
    const float base = std::floor(theta);
    const int i = int(base) + 30;
    if (base == theta)
        return PaIntero(TabellaPressioneSaturazione[std::size_t(i)]);
    return PaIntero(InterpolaLineare(TabellaPressioneSaturazione[std::size_t(i)], base,
                                     TabellaPressioneSaturazione[std::size_t(i + 1)], base + 1, theta));
}

void DatiCombustibile(int codice, float &PCI, float &PCS)
{
    struct Valori {
        float pci, pcs;
    };
    // MJ per standard cubic metre of natural gas, per kilogram of the other fuels.
    static constexpr Valori tabella[12] = {
        {34.02f, 35.16f}, // natural gas: 9.45 kWh/Sm3 (ENEA/CTI on UNI 10389-1)
        {49.4f, 49.4f},   // LPG
        {41, 44},         // gas oil
        {31.4f, 31.4f},   // coal
        {15.9f, 15.9f},   // wood
        {46.1f, 46.15f},  // butane
        {42, 46},         // petrol
        {27.1f, 30},      // alcohol
        {45.4f, 45.4f},   // turpentine
        {15.9f, 15.9f},   // pellets
        {0, 0},           // any other fuel
        {9.84f, 15.9f},   // electricity (electrically driven heat pump)
    };
    PCI = 0;
    PCS = 0;
    if (codice < 0 || codice > 11)
        return;
    PCI = tabella[codice].pci;
    PCS = tabella[codice].pcs;
}

bool FattoriCombustibile(int codice, FattoriEnergiaPrimaria &f)
{
    // DM 26/06/2015, Allegato 1, Tabella 1 (fP,nren, fP,ren, fP,tot): gas naturale 1.05 / 0 / 1.05; GPL
    // 1.05 / 0 / 1.05; gasolio e olio combustibile 1.07 / 0 / 1.07; carbone 1.10 / 0 / 1.10; biomasse
    // solide 0.20 / 0.80 / 1.00; biomasse liquide e gassose 0.40 / 0.60 / 1.00.
    constexpr FattoriEnergiaPrimaria gas{0, 1.05f, 1.05f}, gasolio{0, 1.07f, 1.07f}, carbone{0, 1.10f, 1.10f},
        solide{0.80f, 0.20f, 1.00f}, liquide{0.60f, 0.40f, 1.00f};
    switch (codice) {
    case 0: f = gas; return true;       // natural gas
    case 1:                             // LPG
    case 5: f = gas; return true;       // butane, a liquefied petroleum gas
    case 2: f = gasolio; return true;   // gas oil
    case 3: f = carbone; return true;   // coal
    case 4:                             // wood
    case 9: f = solide; return true;    // pellets
    case 7:                             // ethyl alcohol
    case 8: f = liquide; return true;   // turpentine, distilled from resin
    default: return false;
    }
}

int CombustibileApparecchioACS(int tipo)
{
    if (tipo >= 0 && tipo <= 5)
        return 0;
    return tipo == 12 ? 1 : -1;
}

float PCICombustibile(int codice)
{
    float pci = 0, pcs = 0;
    DatiCombustibile(codice, pci, pcs);
    return pci;
}

UnitaCombustibile UnitaQuantitaCombustibile(int codice)
{
    const VoceVettoreFile &v = VoceCombustibileFile(codice);
    return {QString::fromUtf8(v.unita), QString::fromLatin1(v.codiceUnita)};
}

void InizializzaTabelleCoefficienti()
{
    InizializzaTabelleCoefficienti({&TrasmTermStruVertOpache, &TrasmTermStruOrizOpache, &TrasmTermStruOrizOpache2,
                                    &TrasmTermChiusure, &TrasmTermVetri});
}

void InizializzaTabelleCoefficienti(const std::array<TabellaTrasmittanzeLimite *, 5> &tabelle)
{
    static const std::array<float, 6> predefiniti[5] = {
        {0.62f, 0.48f, 0.40f, 0.36f, 0.34f, 0.33f},
        {0.38f, 0.38f, 0.38f, 0.32f, 0.30f, 0.29f},
        {0.65f, 0.49f, 0.42f, 0.36f, 0.33f, 0.32f},
        {4.6f, 3.0f, 2.6f, 2.4f, 2.2f, 2.0f},
        {3.7f, 2.7f, 2.1f, 1.9f, 1.7f, 1.3f},
    };
    for (std::size_t t = 0; t < 5; ++t)
        for (std::size_t zona = 1; zona <= 6; ++zona)
            if ((*tabelle[t])[zona] == 0)
                (*tabelle[t])[zona] = predefiniti[t][zona - 1];
}

long long EsadecimaleInIntero(QStringView testo)
{
    unsigned long long risultato = 0;
    for (const QChar c : testo) {
        const char16_t u = c.unicode();
        unsigned cifra = 0;
        if (u >= u'0' && u <= u'9')
            cifra = u - u'0';
        else if (u >= u'A' && u <= u'F')
            cifra = u - u'A' + 10;
        else if (u >= u'a' && u <= u'f')
            cifra = u - u'a' + 10;
        risultato = (risultato << 4) | cifra;
    }
    return static_cast<long long>(risultato);
}

QString ClasseDaSoglie(const SoglieClassi &soglie, float valore)
{
    // A scale of zeros (a limit not formed) rates nothing: no class rather than G for every building.
    if (!(valore > 0) || valore > 6000 || !(soglie[6] > 0))
        return QString();
    if (valore <= soglie[0])
        return QStringLiteral("A+");
    static const char *const lettere[] = {"A", "B", "C", "D", "E", "F"};
    for (std::size_t k = 1; k <= 6; ++k)
        if (valore <= soglie[k])
            return QLatin1String(lettere[k - 1]);
    return QStringLiteral("G");
}

QString CalcolaClasseEnergetica(float indice)
{
    return ClasseDaSoglie(VerificaCategoriaE1Calcolo() ? SoglieClassiRiscaldamento : SoglieClassiRiscaldamentoAltri,
                          indice);
}

QString CalcolaClasseEnergeticaACS(float indice) { return ClasseDaSoglie(SoglieClassiACS, indice); }

QString CalcolaClasseEnergeticaGlobale(float indice) { return ClasseDaSoglie(SoglieClassiGlobali, indice); }

bool VerificaCategoriaE1Calcolo() { return true; }

bool VerificaCategoriaNonE1(const QString &categoria)
{
    // A file may carry blanks around the category: they name no other category.
    const QString c = categoria.trimmed();
    // DPR 412/93 art. 3: every E.1 class, the bare "E.1(1)" as well, is of the residential group.
    const QString l = c.left(3).remove(QLatin1Char(' '));
    return l != QLatin1String("E.1");
}

// ---- Over the open project ---------------------------------------------------------------------

void ImpostaDatiCombustibile(int codice) { DatiCombustibile(codice, DatiProgetto.PCI, DatiProgetto.PCS); }

void ImpostaFattoriCombustibile(int codice)
{
    FattoriEnergiaPrimaria f;
    if (!FattoriCombustibile(codice, f))
        return;
    TipoDatiProgetto &d = DatiProgetto;
    d.fp_ren_fossile = f.ren;
    d.fp_n_ren_fossile = f.nren;
    d.fp_tot_fossile = f.tot;
}

int CombustibileScaldacqua(const TipoDatiProgetto &d)
{
    const int proprio = CombustibileApparecchioACS(d.acqua_calda_tipo_apparecchio);
    return proprio >= 0 ? proprio : d.TipoCombustibile;
}

FattoriEnergiaPrimaria FattoriCombustibileACS()
{
    const TipoDatiProgetto &d = DatiProgetto;
    FattoriEnergiaPrimaria f{d.fp_ren_fossile, d.fp_n_ren_fossile, d.fp_tot_fossile};
    const int proprio = CombustibileScaldacqua(d);
    if (proprio != d.TipoCombustibile)
        FattoriCombustibile(proprio, f);
    return f;
}

bool VerificaCategoriaNonE1() { return VerificaCategoriaNonE1(DatiProgetto.categoria); }

namespace {

float TrasmittanzaFinestra(const Serramento &s, const PannelloSerramento &p)
{
    const double ag = s.area_vetro, af = s.area_telaio, ap = p.area_pannello;
    const double bordoVetro = s.perimetro_vetro > 0 ? double(s.perimetro_vetro) * s.trasm_lineica : 0.0;
    const double bordoPannello =
        p.perimetro_pannello > 0 ? double(p.perimetro_pannello) * p.trasm_lineica_pannello : 0.0;
    if (!(ag + af + ap > 0))
        return 0;
    const double uw = (double(s.trasm_telaio) * af + double(s.trasmittanza_vetrata) * ag + bordoVetro +
                       bordoPannello + double(p.trasm_pannello) * ap) /
                      (ag + af + ap);
    return static_cast<float>(ArrotondaPari(uw, 3));
}

} // namespace

void CalcolaTrasmittanzaSerramento(int slot)
{
    // Every slot alike, the second one included.
    if (slot < 1 || slot > MaxStruttureEdilizieTipo)
        return;
    CalcolaTrasmittanzaSerramento(StruttureEdilizieTipo[std::size_t(slot)]);
}

float TrasmittanzaSerramento(const std::array<Serramento, MaxSerramentiTipo + 1> &serramenti,
                             const std::array<PannelloSerramento, MaxSerramentiTipo + 1> &pannelli, int nserr,
                             float resistenzaInterspazio, [[maybe_unused]] float resistenzaTapparella,
                             float trasmittanza)
{
    // "Non indicato" (no sashes stated, nserr 2) keeps the U typed on the type, whatever sash data the
    // record still holds from an earlier choice or an older file: the sashes give no U of their own.
    if (serramenti[1].area_vetro == 0 || (nserr != 0 && nserr != 1))
        return trasmittanza;
    // A card whose sashes give no U keeps the U typed on the type: the shutter's resistance is no
    // window's transmittance (the calculation applies it to the window's own U).
    if (nserr == 0) {
        const float uw1 = TrasmittanzaFinestra(serramenti[1], pannelli[1]);
        return uw1 > 0 ? uw1 : trasmittanza;
    }
    if (nserr == 1) {
        // EN ISO 10077-1 double window: each sash's U holds both its surface resistances, and only one
        // inner and one outer surface remain, so Uw = 1 / (1/Uw1 - Rsi + Rs - Rse + 1/Uw2).
        constexpr double Rsi = 0.13, Rse = 0.04;
        const float uw1 = TrasmittanzaFinestra(serramenti[1], pannelli[1]);
        const float uw2 = TrasmittanzaFinestra(serramenti[2], pannelli[2]);
        if (uw1 > 0 && uw2 > 0) {
            const double resistenza = 1.0 / uw1 - Rsi + resistenzaInterspazio - Rse + 1.0 / uw2;
            return resistenza > 0 ? static_cast<float>(1 / resistenza) : 0.0f;
        }
        // A sash without any area adds nothing: the window is the other sash alone.
        if (uw1 > 0 || uw2 > 0)
            return uw1 > 0 ? uw1 : uw2;
        return trasmittanza;
    }
    return trasmittanza;
}

void CalcolaTrasmittanzaSerramento(StrutturaEdiliziaTipo &t)
{
    t.trasmittanza = TrasmittanzaSerramento(t.Serramenti, t.Pannelli, t.nserr, t.resistenza_interspazio,
                                            t.resistenza_tapparella, t.trasmittanza);
}

void CalcolaTrasmittanzaSerramento(StrutturaEdiliziaArchivio &s)
{
    s.trasmittanza = TrasmittanzaSerramento(s.Serramenti, s.Pannelli, s.nserr, s.resistenza_interspazio,
                                            s.resistenza_tapparella, s.trasmittanza);
}
