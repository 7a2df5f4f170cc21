#include "costruttore_progetto.h"

#include "model/aree_solari.h"
#include "model/calcoli.h"
#include "model/ombreggiamento.h"
#include "model/valori_predefiniti.h"

namespace {

template <class Tabella> int LiberoIn(const Tabella &t)
{
    for (std::size_t n = 1; n < t.size(); ++n) {
        if (!SlotUsato(t[n].usato))
            return int(n);
    }
    return 0;
}

} // namespace

CostruttoreProgetto::CostruttoreProgetto()
{
    SostituisciProgettoAperto(std::move(*NuovaIstanzaProgetto()));
    TipoDatiProgetto &d = DatiProgetto;
    d.progetto = QStringLiteral("Prova");
    d.categoria = QStringLiteral("E.1(2)");
    d.numero_appartamenti = 1;
    d.metodo_pt = 0;
    d.tipog = QStringLiteral("C");
    d.acqua_calda = 1;
    TipoDatiClimatici &c = d.DatiClimatici;
    c.comune = QStringLiteral("ASTI");
    c.provincia = QStringLiteral("AT");
    c.regione = QStringLiteral("Piemonte");
    c.zona_climatica = QStringLiteral("E");
    c.periodo_riscaldamento = 183;
    c.gradi_giorno = 2617;
    c.temprif = -8;
    c.latitudine = 44.9f;
    Temperature({0.3f, 2.9f, 7.9f, 12.4f, 16.6f, 20.8f, 23.2f, 22.2f, 18.3f, 12.1f, 6.2f, 1.6f});
}

CostruttoreProgetto &CostruttoreProgetto::Temperature(const std::array<float, 12> &te)
{
    for (int m = 1; m <= 12; ++m)
        DatiProgetto.DatiClimatici.temperature_esterne[std::size_t(m)] = te[std::size_t(m - 1)];
    return *this;
}

CostruttoreProgetto &CostruttoreProgetto::Irraggiamenti()
{
    // Daily irradiation, MJ/m²: horizontal direct and diffuse, then S, SE-SW, E-W, NE-NW, N, growing
    // toward summer.
    IrraggiamentiMensili &irr = DatiProgetto.DatiClimatici.irraggiamenti;
    for (std::size_t m = 1; m <= 12; ++m) {
        const float estate = 1 + float(6 - std::abs(int(m) - 7)) / 6;
        irr[m][1] = 6 * estate;
        irr[m][2] = 3 * estate;
        irr[m][3] = 7 * estate;
        irr[m][4] = 6 * estate;
        irr[m][5] = 5 * estate;
        irr[m][6] = 3 * estate;
        irr[m][7] = 2 * estate;
    }
    return *this;
}

CostruttoreProgetto &CostruttoreProgetto::Pressioni(const std::array<float, 12> &p)
{
    for (int m = 1; m <= 12; ++m)
        DatiProgetto.DatiClimatici.pressioni[std::size_t(m)] = p[std::size_t(m - 1)];
    return *this;
}

CostruttoreProgetto CostruttoreProgetto::Casa()
{
    CostruttoreProgetto c;
    c.dati().area_pavi = 100;
    c.dati().volume = 340;
    c.dati().superficie = 330;
    const int z = c.Zona(100, 270);
    const int muro = c.Tipo("O", 0.30f);
    const int finestra = c.Tipo("V", 1.6f, 0.2f);
    const int tetto = c.Tipo("O", 0.25f);
    const int pavimento = c.Tipo("O", 0.35f);
    const int angolo = c.TipoPonte(0.08f);
    const int nord = c.Struttura(z, AdiacenzaEsterno, muro, 27.0f, "N ");
    c.Struttura(z, AdiacenzaEsterno, muro, 21.0f, "E ");
    c.Struttura(z, AdiacenzaEsterno, muro, 20.0f, "S ");
    c.Struttura(z, AdiacenzaEsterno, muro, 25.0f, "O ");
    c.Struttura(z, AdiacenzaEsterno, finestra, 7.0f, "S ");
    c.Struttura(z, AdiacenzaEsterno, finestra, 2.0f, "O ");
    c.Struttura(z, AdiacenzaEsterno, tetto, 100.0f, "OZ");
    const int suolo = c.Struttura(z, AdiacenzaTerreno, pavimento, 100.0f, "NS");
    c.struttura(suolo).trasm_pavi = 0.28f;
    c.Ponte(nord, angolo, 5.4f);
    c.Ponte(suolo, angolo, 40.0f);
    c.Impianto();
    return c;
}

void CostruttoreProgetto::Caldaia()
{
    TipoDatiProgetto &d = DatiProgetto;
    d.tipog = "C";
    d.TipoCombustibile = 0;
    ImpostaDatiCombustibile(0);
    d.combustibile = "Metano";
    d.rend_generazione = 0.92f;
    d.etad_11300_2 = 0.95f;
    d.acqua_calda = 1;
    d.ACSInRisc = 1;
    d.Volume_acqua_calda = 150;
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        if (SlotUsato(ZoneTermiche[std::size_t(z)].usato)) {
            ZoneTermiche[std::size_t(z)].tipo_rendimento_emissione = 1;
            ZoneTermiche[std::size_t(z)].rendimento_emissione = 0.93f;
        }
}

CostruttoreProgetto &CostruttoreProgetto::Impianto()
{
    ImpostaValoriPredefiniti(QDate(2026, 6, 15));
    const TipoDatiProgetto b = DatiProgetto;
    TipoDatiProgetto &d = DatiProgetto;
    d = DatiProgettoPredefiniti;
    d.progetto = b.progetto;
    d.categoria = b.categoria;
    d.numero_appartamenti = b.numero_appartamenti;
    d.metodo_pt = b.metodo_pt;
    d.area_pavi = b.area_pavi;
    d.volume = b.volume;
    d.superficie = b.superficie;
    d.DatiClimatici = b.DatiClimatici;

    Irraggiamenti();

    for (int t = 1; t <= MaxStruttureEdilizieTipo; ++t)
        if (SlotUsato(StruttureEdilizieTipo[std::size_t(t)].usato))
            StruttureEdilizieTipo[std::size_t(t)].adduttanza_esterna = 25;
    for (int n = 1; n <= MaxStruttureEdilizie; ++n) {
        StrutturaEdilizia &st = StruttureEdilizie[std::size_t(n)];
        if (!SlotUsato(st.usato) || st.struttura_tipo < 1 || st.struttura_tipo > MaxStruttureEdilizieTipo)
            continue;
        if (StruttureEdilizieTipo[std::size_t(st.struttura_tipo)].tipos == "V") {
            st.g = 0.6f;
            st.Ft = 0.8f;
            st.Fc = 0.7f;
        } else {
            st.colore = 0.6f;
        }
    }

    Caldaia();

    InizializzaTabelleOmbreggiamento1();
    InizializzaTabelleOmbreggiamento2();
    InizializzaTabelleOmbreggiamento3();
    DerivaAreeSolariProgetto();
    return *this;
}

int CostruttoreProgetto::Zona(float superfice_utile, float volume, float temperatura, float ricambi, int slot)
{
    const int n = slot ? slot : LiberoIn(ZoneTermiche);
    ZonaTermica &z = ZoneTermiche[std::size_t(n)];
    z.usato = QStringLiteral("S");
    z.superfice_utile = superfice_utile;
    z.superficie = superfice_utile;
    z.volume = volume;
    z.volume_lordo = volume * 1.25f;
    z.temperatura_interna = temperatura;
    z.numero_ricambi_aria = ricambi;
    z.etac = 0.97f;
    return n;
}

int CostruttoreProgetto::Tipo(const QString &tipos, float U, float resistenza_tapparella)
{
    const int n = LiberoIn(StruttureEdilizieTipo);
    StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(n)];
    t.usato = QStringLiteral("S");
    t.tipos = tipos;
    t.trasmittanza = U;
    t.resistenza_tapparella = resistenza_tapparella;
    return n;
}

int CostruttoreProgetto::TipoPonte(float psi)
{
    const int n = LiberoIn(PontiTermiciTipo);
    PonteTermicoTipo &t = PontiTermiciTipo[std::size_t(n)];
    t.usato = QStringLiteral("S");
    t.trasm_lin = psi;
    return n;
}

int CostruttoreProgetto::Struttura(int zona, int adiacenza, int tipo, float superficie, const QString &esposizione)
{
    const int n = LiberoIn(StruttureEdilizie);
    StrutturaEdilizia &s = StruttureEdilizie[std::size_t(n)];
    s.usato = QStringLiteral("S");
    s.zona_termica = zona;
    s.adiacenza = adiacenza;
    s.struttura_tipo = tipo;
    s.superficie = superficie;
    s.esposizione = esposizione;
    s.contribuisceH_primo_T = 1;
    return n;
}

int CostruttoreProgetto::Ponte(int struttura, int tipoPonte, float lunghezza)
{
    const int n = LiberoIn(PontiTermici);
    PonteTermico &p = PontiTermici[std::size_t(n)];
    p.usato = QStringLiteral("S");
    p.struttura_edilizia = struttura;
    p.ponte_tipo = tipoPonte;
    p.lunghezza = lunghezza;
    return n;
}

int CostruttoreProgetto::ZonaNonRiscaldata(float volume, float ricambi, float ricambi_zt, int zona_termica)
{
    const int n = LiberoIn(ZoneNonRiscaldate);
    ::ZonaNonRiscaldata &u = ZoneNonRiscaldate[std::size_t(n)];
    u.usato = QStringLiteral("S");
    u.volume = volume;
    u.numero_ricambi_aria = ricambi;
    u.numero_ricambi_aria_zt = ricambi_zt;
    u.zona_termica = zona_termica;
    return n;
}

int CostruttoreProgetto::ZonaTemperaturaCostante(float temperatura)
{
    const int n = LiberoIn(ZoneATemperaturaCostante);
    ::ZonaATemperaturaCostante &a = ZoneATemperaturaCostante[std::size_t(n)];
    a.usato = QStringLiteral("S");
    a.temperatura_interna = temperatura;
    return n;
}

void CostruttoreProgetto::DerivaAreeSolariProgetto()
{
    for (int n = 1; n <= MaxStruttureEdilizie; ++n) {
        const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(n)];
        if (!SlotUsato(s.usato) || s.struttura_tipo < 1 || s.struttura_tipo > MaxStruttureEdilizieTipo)
            continue;
        const QString &tipo = StruttureEdilizieTipo[std::size_t(s.struttura_tipo)].tipos;
        if (tipo == QLatin1String("V"))
            CalcolaAreaSolareVetrata(n);
        else if (tipo == QLatin1String("O"))
            CalcolaAreaSolareOpaca(n);
    }
}
