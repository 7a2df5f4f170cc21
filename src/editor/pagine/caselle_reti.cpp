#include "editor/pagine/caselle_reti.h"

#include "editor/elenco_reti.h"
#include "model/libreria.h"
#include "model/progetto.h"
#include "platform/valori.h"

namespace {

using T = TipoLegame;
using F = FiltroLegame;
using C = ControlloLegame;
constexpr int a = 1;
constexpr int o = 0;

constexpr Legame Casella(int indice, DoveCampo dove, const char *elemento, double minimo, double massimo, C controllo,
                         const char *etichetta, int genere, const char *modello, F filtro)
{
    Legame l;
    l.indice = indice;
    l.elemento = elemento;
    l.dove = dove;
    l.tipo = T::Numero;
    l.controllo = controllo;
    l.minimo = minimo;
    l.massimo = massimo;
    l.etichetta = etichetta;
    l.genere = genere;
    l.modello = modello;
    l.filtro = filtro;
    l.allineamento = AllineamentoLegame::Destra;
    return l;
}

constexpr Legame Descrizione(int indice, DoveCampo dove)
{
    Legame l;
    l.indice = indice;
    l.elemento = "descrizione";
    l.dove = dove;
    l.tipo = T::Testo;
    l.controllo = C::Nessuno;
    return l;
}

constexpr DoveCampo R = DoveCampo::Tubazione;
constexpr DoveCampo W = DoveCampo::TubazioneACS;
constexpr DoveCampo D = DoveCampo::Condotta;
constexpr C S = C::ConSegnale;
constexpr C P = C::Semplice;

const Legame Tubo[] = {
    Casella(0, R, "lunghezza", 0, 1000, S, "Lunghezza della tubazione", a, "###,###,##0.0", F::SenzaSegno),
    Casella(1, R, "trasmittanza_lineica", -0.0001, 20, P, "Trasmittanza lineica della tubazione", a, "##0.000", F::SenzaSegno),
    Casella(2, R, "temp_fluido_temperatura_mandata", -5, 200, P, "Temperatura di mandata di progetto", a, "##0.0", F::ConSegno),
    Casella(3, R, "temp_fluido_temperatura_ritorno", -5, 200, P, "Temperatura di ritorno di progetto", a, "##0.0", F::ConSegno),
    Casella(4, R, "temp_fluido_temperatura_setpoint", -5, 200, P, "Temperatura di set point", a, "##0.0", F::ConSegno),
    Casella(5, R, "temp_fluido_esponente_curva_caratteristica", -0.0001, 200, P, "Esponente della curva caratteristica", o,
            "##0.0000", F::ConSegno),
    Casella(6, R, "temp_fluido_potenza_nominale_terminali", -0.0001, 20000, P, "Potenza nominale", a, "###,###,##0.00",
            F::SenzaSegno),
    Casella(7, R, "temp_fluido_costante_B", -0.01, 200, P, "Costante caratteristica", a, "##0.0000", F::SenzaSegno),
    Descrizione(8, R),
    Casella(14, R, "portata_acqua", 0, 1000000, P, "Portata d'acqua", a, "#########0", F::Nessuno),
    Casella(15, R, "coefficiente_recuperabilita", 0, 1, P, "Coefficiente di recuperabilità", o, "##0.000", F::Nessuno),
};

const Legame TuboACS[] = {
    Casella(0, W, "lunghezza", 0, 1000, S, "Lunghezza della tubazione", a, "###,###,##0.0", F::SenzaSegno),
    Casella(1, W, "trasmittanza_lineica", -0.0001, 20, P, "Trasmittanza lineica della tubazione", a, "##0.000", F::SenzaSegno),
    Descrizione(2, W),
    Casella(3, W, "coefficiente_recuperabilita", 0, 1, P, "Coefficiente di recuperabilità", o, "##0.000", F::SenzaSegno),
};

const Legame CondottaCaselle[] = {
    Casella(0, D, "lunghezza", -0.00001, 1000, S, "Lunghezza della condotta", a, "###,###,##0.00", F::SenzaSegno),
    Casella(1, D, "l1", -0.00001, 200, P, "Lato 1 (dimensione interna) condotta rettangolare", o, "##0.00", F::SenzaSegno),
    Casella(2, D, "l2", -0.00001, 200, P, "Lato 2 (dimensione interna) condotta rettangolare [m]", o, "##0.00", F::SenzaSegno),
    Casella(3, D, "trasmittanza_lineica_isolante", -0.00001, 20, P, "Conduttività dell'isolante", a, "##0.000", F::SenzaSegno),
    Casella(4, D, "spessore_isolante", -0.00001, 200, P, "Spessore dell'isolante", a, "##0.00", F::SenzaSegno),
    Descrizione(5, D),
};

const char *const PosizioniFisse[] = {
    "Corrente in ambienti climatizzati",
    "Incassata in struttura isolata all'interno dell'isolamento",
    "Incassata in struttura isolata all'esterna dell'isolamento",
    "Incassata in struttura non isolata",
    "Incassata in struttura interna all'involucro",
    "Corrente all'esterno",
    "Corrente in altri ambienti non climatizzati ",
    "Interrata (a profondità minore di 1 [m]) ",
    "In centrale termica",
};

bool Usata(const QString &usato) { return usato == QLatin1String("S"); }

QString ZonaTermicaConTemperatura(int n)
{
    return QStringLiteral("Zona termica %1 - ").arg(n) +
           Formato(ZoneTermiche[std::size_t(n)].temperatura_interna, u"########0.0") + QStringLiteral(" [°C]");
}

} // namespace

std::span<const Legame> CaselleTubo() { return Tubo; }
std::span<const Legame> CaselleTuboACS() { return TuboACS; }
std::span<const Legame> CaselleCondotta() { return CondottaCaselle; }

int SelezionaVoceRete(std::vector<VoceRete> &voci, int codice, bool nessunaPerMenoUno)
{
    if (nessunaPerMenoUno && codice == -1)
        return -1;
    for (std::size_t i = 0; i < voci.size(); ++i)
        if (voci[i].codice == codice)
            return int(i);
    voci.push_back({QStringLiteral("<codice %1 non disponibile>").arg(codice), codice, true});
    return int(voci.size()) - 1;
}

std::vector<VoceRete> PosizioniTubazione()
{
    std::vector<VoceRete> v;
    for (int c = 0; c < int(std::size(PosizioniFisse)); ++c)
        v.push_back({QString::fromUtf8(PosizioniFisse[c]), c});
    for (int n = 1; n <= MaxZoneNonRiscaldate; ++n)
        if (Usata(ZoneNonRiscaldate[std::size_t(n)].usato))
            // The number with the blank of its sign.
            v.push_back({QStringLiteral("Corrente in zona non riscaldata  %1").arg(n), BasePosizioneTubazioneZonaNonRiscaldata + n});
    return v;
}

std::vector<VoceRete> ZoneAlimentateTubazione(bool acs)
{
    std::vector<VoceRete> v{{QStringLiteral("Tutte le zone termiche"), 0}};
    for (int n = 1; n <= MaxZoneTermiche; ++n) {
        const ZonaTermica &z = ZoneTermiche[std::size_t(n)];
        if (!Usata(z.usato))
            continue;
        QString t = QString::number(n) + QStringLiteral(" - Temp.: ") + Formato(z.temperatura_interna, u"##0.0");
        if (acs)
            t += QStringLiteral(" [°C] - ACS: ") + Formato(z.litri_giorno_acs, u"###,###,##0.0") + QStringLiteral(" [l/giorno]");
        else
            t += QStringLiteral(" [°C] - Volume: ") + Formato(z.volume, u"###,###,##0.00") + QStringLiteral(" [m³]");
        v.push_back({t, n});
    }
    return v;
}

std::vector<VoceRete> PassaggiCondotta()
{
    std::vector<VoceRete> v{{QStringLiteral("Esterno"), 0}};
    for (int n = 1; n <= MaxZoneTermiche; ++n)
        if (Usata(ZoneTermiche[std::size_t(n)].usato))
            v.push_back({ZonaTermicaConTemperatura(n), n});
    return v;
}

std::vector<VoceRete> IniziCondotta(int corrente)
{
    std::vector<VoceRete> v;
    for (int n = 1; n <= MaxZoneTermiche; ++n)
        if (Usata(ZoneTermiche[std::size_t(n)].usato))
            v.push_back({ZonaTermicaConTemperatura(n), n});
    for (int m = 1; m <= MaxElementiRete; ++m)
        if (m != corrente && Usata(elementi_condotte[std::size_t(m)].usato))
            v.push_back({QStringLiteral("Condotta %1 - ").arg(m) + elementi_condotte[std::size_t(m)].descrizione.trimmed(),
                         BaseInizioCondotta + m});
    return v;
}
