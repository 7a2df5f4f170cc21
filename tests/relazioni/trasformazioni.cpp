#include "trasformazioni.h"

#include "costruttore_progetto.h"
#include "generatore_progetti.h"

#include "model/progetto.h"

#include <QString>

#include <memory>

namespace {

template <class Tabella> int Libero(const Tabella &t)
{
    for (std::size_t n = 1; n < t.size(); ++n)
        if (!SlotUsato(t[n].usato))
            return int(n);
    return 0;
}

const char *const Giro[8] = {"N ", "NE", "E ", "SE", "S ", "SO", "O ", "NO"};

int PosizioneGiro(const QString &esposizione)
{
    for (int k = 0; k < 8; ++k)
        if (esposizione == QLatin1String(Giro[k]))
            return k;
    return -1;
}

// The used slots of a table moved to the places a permutation of twice their number gives, so that free
// slots fall between them; `nuovo[vecchio]` is where each went (0 for a free slot).
template <class Tabella> std::vector<int> Sposta(Tabella &t, std::uint64_t seme)
{
    std::vector<int> usati;
    for (std::size_t n = 1; n < t.size(); ++n)
        if (SlotUsato(t[n].usato))
            usati.push_back(int(n));
    const int posti = std::min(int(t.size()) - 1, 2 * int(usati.size()));
    const std::vector<int> p = Permutazione(posti, seme);
    std::vector<int> nuovo(t.size(), 0);
    auto copia = std::make_unique<Tabella>();
    for (std::size_t i = 0; i < usati.size(); ++i) {
        const int dove = p[i] + 1;
        nuovo[std::size_t(usati[i])] = dove;
        (*copia)[std::size_t(dove)] = t[std::size_t(usati[i])];
    }
    t = *copia;
    return nuovo;
}

} // namespace

int DividiZona(int z) { return DividiStruttureZona(z, true); }

int DividiStruttureZona(int z, bool nuovaZona)
{
    const int n = nuovaZona ? Libero(ZoneTermiche) : z;
    if (nuovaZona) {
        ZonaTermica &a = ZoneTermiche[std::size_t(z)];
        for (float *v : {&a.superfice_utile, &a.superficie, &a.volume, &a.volume_lordo, &a.potenza_elettrica_illuminazione,
                         &a.potenza_termica_progetto_terminali, &a.potenza_totale_pannelli_radianti,
                         &a.potenza_ausiliari_pannelli_radianti, &a.litri_giorno_acs, &a.capacita_termica,
                         &a.raffrescamento.PotenzaMacchinaFrigorifera, &a.ventilazione.ventilazione_meccanica_Qve_op,
                         &a.ventilazione.ventilazione_meccanica_Qve_os})
            *v /= 2;
        ZoneTermiche[std::size_t(n)] = a;
        SelezioniZoneTermiche[std::size_t(n)] = SelezioniZoneTermiche[std::size_t(z)];
        // A generator serving the zone serves both halves (its list of zones, three places each).
        QString &servite = DatiProgetto.biomasse.zone_servite;
        for (qsizetype k = 0; k + 3 <= servite.size(); k += 3)
            if (QStringView(servite).mid(k, 3).trimmed().toInt() == z) {
                servite += QStringLiteral("%1").arg(n, 3);
                break;
            }
    }

    // The structures and their bridges: half on each side.
    std::vector<int> copie(StruttureEdilizie.size(), 0);
    for (int s = 1; s <= MaxStruttureEdilizie; ++s) {
        StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        if (!SlotUsato(st.usato) || st.zona_termica != z || copie[std::size_t(s)] < 0)
            continue;
        st.superficie /= 2;
        const int c = Libero(StruttureEdilizie);
        StruttureEdilizie[std::size_t(c)] = st;
        StruttureEdilizie[std::size_t(c)].zona_termica = n;
        copie[std::size_t(s)] = c;
        copie[std::size_t(c)] = -1;   // a copy is not cut again
    }
    for (int b = 1; b <= MaxPontiTermici; ++b) {
        PonteTermico &p = PontiTermici[std::size_t(b)];
        if (!SlotUsato(p.usato) || p.struttura_edilizia < 1 || copie[std::size_t(p.struttura_edilizia)] <= 0)
            continue;
        p.lunghezza /= 2;
        const int c = Libero(PontiTermici);
        PontiTermici[std::size_t(c)] = p;
        PontiTermici[std::size_t(c)].struttura_edilizia = copie[std::size_t(p.struttura_edilizia)];
    }
    // The zone's circuit: half the pipe, the terminals and the flow on each side.
    const int tubi = nuovaZona ? DatiProgetto.numero_tubazioni : 0;
    for (int t = 1; t <= tubi; ++t) {
        Tubazione &tubo = elementi_rete[std::size_t(t)];
        if (!SlotUsato(tubo.usato) || tubo.temp_fluido_tipo_regolazione != z)
            continue;
        tubo.lunghezza /= 2;
        tubo.temp_fluido_potenza_nominale_terminali /= 2;
        tubo.portata_acqua /= 2;
        const int c = ++DatiProgetto.numero_tubazioni;
        elementi_rete[std::size_t(c)] = tubo;
        elementi_rete[std::size_t(c)].temp_fluido_tipo_regolazione = n;
    }
    CostruttoreProgetto::DerivaAreeSolariProgetto();
    return n;
}

void Specchia()
{
    for (int s = 1; s <= MaxStruttureEdilizie; ++s) {
        StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        const int k = SlotUsato(st.usato) ? PosizioneGiro(st.esposizione) : -1;
        if (k >= 0)
            st.esposizione = QString::fromLatin1(Giro[(8 - k) % 8]);
    }
    TipoDatiProgetto &d = DatiProgetto;
    d.rinnovabili_fv_azimut = -d.rinnovabili_fv_azimut;
    d.rinnovabili_st_azimut = -d.rinnovabili_st_azimut;
    CostruttoreProgetto::DerivaAreeSolariProgetto();
}

void RiordinaTabelle(std::uint64_t seme)
{
    const std::vector<int> tipi = Sposta(StruttureEdilizieTipo, seme);
    {
        auto immagini = std::make_unique<ImmaginiTipiStruttura>();
        for (std::size_t t = 1; t < tipi.size(); ++t)
            if (tipi[t] > 0)
                (*immagini)[std::size_t(tipi[t])] = ProgettoAperto().ImmaginiStruttureTipo[t];
        ProgettoAperto().ImmaginiStruttureTipo = *immagini;
    }
    const std::vector<int> tipiPonte = Sposta(PontiTermiciTipo, seme + 1);
    const std::vector<int> strutture = Sposta(StruttureEdilizie, seme + 2);
    for (StrutturaEdilizia &s : StruttureEdilizie)
        if (SlotUsato(s.usato))
            s.struttura_tipo = tipi[std::size_t(s.struttura_tipo)];
    Sposta(PontiTermici, seme + 3);
    for (PonteTermico &p : PontiTermici)
        if (SlotUsato(p.usato)) {
            p.struttura_edilizia = strutture[std::size_t(p.struttura_edilizia)];
            p.ponte_tipo = tipiPonte[std::size_t(p.ponte_tipo)];
        }
    CostruttoreProgetto::DerivaAreeSolariProgetto();
}
