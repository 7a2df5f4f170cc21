// The ITACA protocol file: the root and container by kind, the general data, the national criteria with
// the building parts and the envelope, or the Lazio criteria with the class.
#include "exports/itaca/itaca.h"

#include "engine/classi_energetiche.h"
#include "engine/regole_legge.h"
#include "engine/vista_risultati.h"
#include "exports/testo_xml.h"
#include "exports/valori_xml.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include <pugixml.hpp>

namespace {

constexpr auto &Testo = ElementoTesto;

QString Numero(float v) { return TestoNumeroXML(v); }
const QString Zero = QStringLiteral("0");

const StrutturaEdiliziaTipo *TipoDi(int slot)
{
    return slot >= 1 && slot <= MaxStruttureEdilizieTipo ? &StruttureEdilizieTipo[std::size_t(slot)] : nullptr;
}

bool Opaco(const StrutturaEdiliziaTipo &t) { return t.tipos.trimmed() == QLatin1String("O"); }
bool Orizzontale(const StrutturaEdilizia &s) { return s.esposizione.trimmed() == QLatin1String("OZ"); }
// Outside, constant-temperature and unheated zones: codes 1 to 2999.
bool VersoEsternoONonRiscaldato(int adiacenza) { return adiacenza >= 1 && adiacenza <= 2999; }

void Generali(pugi::xml_node c, int tipo)
{
    const TipoDatiProgetto &d = DatiProgetto;
    Testo(c, "Software", TitoloProgrammaEsportazione());
    Testo(c, "Comune", d.DatiClimatici.comune);
    Testo(c, "Istat", TestoNumero(IstatNumerico(d.DatiClimatici.Istat)));
    Testo(c, "TipologiaIntervento", QStringLiteral("Nuova costruzione"));
    Testo(c, "Su", Numero(d.area_pavi));
    if (tipo != ItacaLazioResidenziale && tipo != ItacaLazioNonResidenziale) {
        Testo(c, "S", Numero(d.superficie));
        Testo(c, "V", Numero(d.volume));
    }
}

void CriteriNazionali(const VistaRisultati &v, pugi::xml_node r)
{
    const ValoriServizi &nren = v.Vettori().EPI_nren[0];
    Testo(r, "B_1_2", Numero(nren.H));
    Testo(r, "B_1_5", Numero(nren.W));
    Testo(r, "B_3_2", Numero(v.Vettori().rinno_perc_tot * 100.0f));
    Testo(r, "B_3_3", TestoNumero(double(v.FontiRinnovabili().E_el_pv_out_tot) / 3.6));
    const auto zeri = [&](const char *nome, std::initializer_list<const char *> figli) {
        pugi::xml_node n = r.append_child(nome);
        for (const char *f : figli)
            Testo(n, f, Zero);
    };
    zeri("B_4_6", {"V_tot", "V_ric"});
    zeri("B_4_7", {"V_tot", "V_rinn"});
    zeri("B_4_9", {"Peso_tot", "Peso_entro_150km", "Peso_150km_250km", "Peso_250km_300km"});
    const SommeB410 s = CalcolaSommeB410();
    pugi::xml_node b410 = r.append_child("B_4_10");
    const std::pair<const char *, float> parti[] = {
        {"Pareti_Perimetrali_Verticali", s.pareti_perimetrali}, {"Pareti_Interne_Verticali", s.pareti_interne},
        {"Solai", s.solai}, {"Strutture_Di_Elevazione", 0}, {"Coperture", 0}, {"Rivestimenti_Facciate_Esterne", 0},
        {"Rivestimenti_Copertura", 0}, {"Pavimentazioni_Interne", s.pavimentazioni}, {"Balconi", 0},
    };
    for (const auto &[nome, area] : parti) {
        pugi::xml_node p = b410.append_child(nome);
        Testo(p, "S_tot", Numero(area));
        Testo(p, "S_ric", Zero);
    }
    Testo(r.append_child("B_6_2"), "EpeInvol", Numero(v.Prestazione().EP_C_nd));
    pugi::xml_node b63 = r.append_child("B_6_3");
    pugi::xml_node strutture = b63.append_child("Strutture");
    for (const StrutturaB63 &st : CalcolaStruttureB63()) {
        pugi::xml_node n = strutture.append_child("Struttura");
        Testo(n, "A", Numero(st.area));
        Testo(n, "U", Numero(st.trasmittanza));
        Testo(n, "Tipo", QString::number(st.tipo));
    }
    pugi::xml_node ponti = b63.append_child("PontiTermici");
    for (const PonteB63 &p : CalcolaPontiB63()) {
        pugi::xml_node n = ponti.append_child("PonteTermico");
        Testo(n, "L1", Numero(p.lunghezza));
        Testo(n, "PSI1", Numero(p.psi));
    }
    Testo(r.append_child("C_1_2"), "CO2_1", Numero(v.Riepilogo().CO2_equivalenti));
}

// A reference value the limit run left negative counts as 0.
float Limite(float v) { return v < 0 ? 0.0f : v; }

void CriteriLazio(const VistaRisultati &v, pugi::xml_node r)
{
    const ValoriServizi &nren = v.Vettori().EPI_nren[0];
    pugi::xml_node h = r.append_child("crit_2_1_4");
    Testo(h, "EP_H_ND", Numero(nren.H));
    Testo(h, "EP_H_ND_limite", Numero(Limite(v.Riferimento().EP_nren_rif.H)));
    pugi::xml_node c = r.append_child("crit_2_1_8");
    Testo(c, "EP_C_ND", Numero(nren.C));
    Testo(c, "EP_C_ND_limite", Numero(Limite(v.Riferimento().EP_nren_rif.C)));
    Testo(r, "crit_2_1_9", ClasseItaca(nren.Totale, v.EpGlNrenRiferimento(), EdificioQuasiZero()));
    Testo(r, "crit_2_2_2", Zero);
    Testo(r, "crit_3_1_2", Numero(v.Riepilogo().CO2_equivalenti));
}

} // namespace

SommeB410 CalcolaSommeB410()
{
    SommeB410 s;
    for (int i = 1; i <= MaxStruttureEdilizie; ++i) {
        const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(i)];
        const StrutturaEdiliziaTipo *t = TipoDi(st.struttura_tipo);
        if (!SlotUsato(st.usato) || !t || !Opaco(*t))
            continue;
        if (VersoEsternoONonRiscaldato(st.adiacenza)) {
            float &somma = Orizzontale(st) ? s.solai : s.pareti_perimetrali;
            somma += st.superficie;
        } else if (st.adiacenza == AdiacenzaInterno) {
            s.pareti_interne += st.superficie;
        }
    }
    for (int z = 1; z <= MaxZoneTermiche; ++z)
        if (SlotUsato(ZoneTermiche[std::size_t(z)].usato))
            s.pavimentazioni += ZoneTermiche[std::size_t(z)].superfice_utile;
    return s;
}

std::vector<StrutturaB63> CalcolaStruttureB63()
{
    std::vector<StrutturaB63> v;
    for (int t = 1; t <= MaxStruttureEdilizieTipo; ++t) {
        const StrutturaEdiliziaTipo &tipo = StruttureEdilizieTipo[std::size_t(t)];
        if (!SlotUsato(tipo.usato))
            continue;
        float somme[4] = {0, 0, 0, 0};
        const bool opaco = Opaco(tipo);
        for (int i = 1; i <= MaxStruttureEdilizie; ++i) {
            const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(i)];
            if (!SlotUsato(st.usato) || st.struttura_tipo != t)
                continue;
            if (!opaco)
                somme[3] += st.superficie;
            else if (VersoEsternoONonRiscaldato(st.adiacenza))
                somme[Orizzontale(st) ? 1 : 0] += st.superficie;
            else if (st.adiacenza == AdiacenzaTerreno)
                somme[2] += st.superficie;
        }
        for (int k = 0; k < 4; ++k)
            if (somme[k] > 0)
                v.push_back({somme[k], tipo.trasmittanza, k});
    }
    return v;
}

std::vector<PonteB63> CalcolaPontiB63()
{
    std::vector<PonteB63> v;
    for (int p = 1; p <= MaxPontiTermiciTipo; ++p) {
        const PonteTermicoTipo &tipo = PontiTermiciTipo[std::size_t(p)];
        if (!SlotUsato(tipo.usato))
            continue;
        float totale = 0;
        for (int b = 1; b <= MaxPontiTermici; ++b) {
            const PonteTermico &pt = PontiTermici[std::size_t(b)];
            if (SlotUsato(pt.usato) && pt.ponte_tipo == p)
                totale += pt.lunghezza;
        }
        if (totale > 0)
            v.push_back({totale, tipo.trasm_lin});
    }
    return v;
}

double IstatNumerico(const QString &istat)
{
    const QString t = istat.trimmed();
    double v = 0;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9')
            break;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

QString ClasseItaca(float EP, float EPref, bool quasiZero)
{
    return quasiZero ? QStringLiteral("NZEB") : DeterminaClasseEnergetica(EP, EPref);
}

void CostruisciDocumentoItaca(pugi::xml_document &doc, int tipo)
{
    doc.reset();
    const bool lazio = tipo == ItacaLazioResidenziale || tipo == ItacaLazioNonResidenziale;
    const char *radiceNome = tipo == ItacaLazioResidenziale      ? "ITACA_Lazio_Residenziale_2015"
                             : tipo == ItacaLazioNonResidenziale ? "ITACA_Lazio_Non_Residenziale_2015"
                                                                 : "ITACA_Nuova_Costruzione";
    pugi::xml_node radice = doc.append_child(radiceNome);
    AggiungiIntestazioneXML(doc);
    Generali(radice.append_child(lazio ? "Progetto" : "Generale"), tipo);
    const VistaRisultati v;
    if (tipo == ItacaNuovaCostruzione)
        CriteriNazionali(v, radice);
    else if (lazio)
        CriteriLazio(v, radice);
}

EsitoEsportazione EsportaXMLItaca(const QString &percorso, int tipo, const OpzioniEsportazione &opzioni)
{
    return EsportaDocumentoXML(percorso, opzioni, CostruisciDocumentoItaca, tipo);
}
