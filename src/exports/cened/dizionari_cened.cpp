/*
 * Turns the project's envelope types into the material, window and opaque dictionaries, and writes
 * them and the zone airflows as XML. CostruisciDizionariCened finds the types that placed
 * structures use, has each one described as a window or an opaque element, and merges equal layers
 * into one material list. The opaque entries refer to that list by number, so the material and
 * opaque services must be written from the same built dictionaries. The airflow service takes no
 * dictionary and reads the zones and the climate straight from the project. Envelope and zone ids
 * are project slot numbers, while material ids are counted from 1 as they are found.
 */
#include "exports/cened/dizionari_cened.h"

#include "exports/cened/attributi_cened.h"
#include "exports/codici_categoria.h"
#include "exports/valori_xml.h"
#include "model/calcoli.h"
#include "model/progetto.h"
#include "model/sezione_struttura.h"

#include <charconv>
#include <cmath>
#include <map>

namespace {

// The shortest text that reads back as the same value, with ".0" after a whole number.
template <typename T>
QString TestoBreve(T valore)
{
    // to_chars writes no terminating zero, so the length comes from the pointer it returns. It
    // picks the shorter of plain and exponent form: 2 becomes "2" and then "2.0", while 100000
    // comes out as "1e+05" and gets no suffix.
    char testo[64];
    const auto fine = std::to_chars(testo, testo + sizeof testo, valore).ptr;
    QString t = QString::fromLatin1(testo, int(fine - testo));
    if (std::isfinite(valore) && !t.contains(QLatin1Char('.')) && !t.contains(QLatin1Char('e')))
        t += QStringLiteral(".0");
    return t;
}

} // namespace

QString TestoDoppioCened(double valore) { return TestoBreve(valore); }
// Floats need their own instance: 0.1f prints as "0.1", but widened to double first it would print
// as 0.10000000149011612.
QString TestoDecimaleCened(float valore) { return TestoBreve(valore); }

float FattoreResistenzaVapore(float permeabilita, float resistenzaVapore)
{
    // The file needs a number for every layer: a material without any vapour data stays as open as air.
    const float mu = FattoreResistenzaVaporeStrato(permeabilita, resistenzaVapore);
    return mu > 0 ? mu : 1.0f;
}

double PortataAriaZona(const ZonaTermica &z)
{
    // Hourly air changes become a flow per second: 300 m³ at 0.5 changes an hour is 150 / 3600,
    // about 0.0417 m³/s. The product is made in double because the result is printed with all its
    // digits.
    return double(z.volume) * double(z.numero_ricambi_aria) / 3600;
}

namespace {

// A surface film is kept as a layer with fixed air values and only its resistance free, so films
// of equal resistance share one material whatever type they come from.
StratoCened StratoSuperficie(float r)
{
    StratoCened s;
    s.tipo = StratoCened::Tipo::Superficie;
    s.r = r;
    s.rho = 1.2f;   // air
    s.mu = 1;
    s.cp = 1;
    return s;
}

// The resistance of a layer in m²·K/W.
double Resistenza(const StratoCened &s)
{
    // Thickness is in millimetres here, hence the 1000: 100 mm at 0.04 W/(m·K) gives 0.1 / 0.04 =
    // 2.5. Films and layers given by resistance carry the value directly.
    if (s.tipo == StratoCened::Tipo::Conducibilita)
        return s.lambda > 0 ? double(s.s) / 1000 / double(s.lambda) : 0.0;
    return s.r;
}

} // namespace

// Builds the layer list from inside to outside with a film at each end, picking the insulating
// layer on the way, then sums resistance, thickness and mass over it. Totals are in double, with
// thicknesses in millimetres. The material references stay unset until CostruisciDizionariCened
// fills them.
OpacaCened DescriviOpacaCened(const StrutturaEdiliziaTipo &t, int slot, bool orizzontale, bool esterno)
{
    OpacaCened o;
    o.id = slot;
    o.codice = t.descrizione.trimmed().isEmpty() ? QStringLiteral("STR_%1").arg(slot) : t.descrizione.trimmed();
    // The regional lists of kinds and colours are not public: the codes of the regional program's own
    // roof, floor and wall.
    if (orizzontale && esterno) {
        o.tipoStruttura = QStringLiteral("4");
        o.coloreEsterno = QStringLiteral("1");
    } else if (orizzontale) {
        o.tipoStruttura = QStringLiteral("2");
        o.coloreEsterno = QStringLiteral("3");
    } else {
        o.tipoStruttura = QStringLiteral("1");
        o.coloreEsterno = QStringLiteral("2");
    }
    o.strati.push_back(StratoSuperficie(t.resistenza_termica_sup_interna));
    // Starts at the highest conductivity that still counts as insulation, then falls to the lowest
    // one found.
    float lambdaMinima = LambdaIsolante;
    for (int k = 1; k <= MaxStratiTipo; ++k) {
        const Strato &l = t.Strati[std::size_t(k)];
        // Unused slots are skipped, so a position in o.strati is not the slot number k.
        if (!SlotUsato(l.materiale.usato))
            continue;
        StratoCened s;
        s.descrizione = l.materiale.descrizione.trimmed();
        s.rho = l.materiale.densita;
        s.mu = FattoreResistenzaVapore(l.materiale.permeabilita1, l.materiale.resistenza_vapore);
        s.cp = l.materiale.capacita_termica;
        s.s = l.spessore * 1000;
        if (l.materiale.conducibilita > 0) {
            s.tipo = StratoCened::Tipo::Conducibilita;
            s.lambda = l.materiale.conducibilita;
            // The first layer may equal the limit, while later ones must be strictly lower. Of two
            // equally good insulating layers the inner one therefore stays chosen.
            if (s.lambda <= lambdaMinima && (o.isolante < 0 || s.lambda < lambdaMinima)) {
                lambdaMinima = s.lambda;
                // Read before the push_back below, so the size is the index this layer is about to
                // get. The inner film holds index 0, so an insulating layer is at 1 or more.
                o.isolante = int(o.strati.size());
            }
        } else {
            s.tipo = StratoCened::Tipo::Resistenza;
            // A material with neither conductivity nor conductance still becomes a layer: it adds
            // thickness and mass but no resistance.
            s.r = l.materiale.conduttanza > 0 ? 1 / l.materiale.conduttanza : 0.0f;
        }
        o.strati.push_back(s);
    }
    o.strati.push_back(StratoSuperficie(t.resistenza_termica_sup_esterna));

    double superfici = 0;
    for (std::size_t i = 0; i < o.strati.size(); ++i) {
        const StratoCened &s = o.strati[i];
        o.r += Resistenza(s);
        if (s.tipo == StratoCened::Tipo::Superficie) {
            superfici += s.r;
            continue;
        }
        o.d += s.s;
        // Density times thickness in metres: 1800 kg/m³ at 120 mm gives 216 kg/m².
        o.m_areica += double(s.rho) * double(s.s) / 1000;
        if (o.isolante < 0)
            continue;
        // The insulating layer itself goes to neither side. Plaster of 10 mm, insulation of 80 and
        // brick of 200 give l_1 = 10, l_2 = 200 and, after the loop, l_iso = 80.
        if (int(i) < o.isolante)
            o.l_1 += s.s;
        else if (int(i) > o.isolante)
            o.l_2 += s.s;
    }
    if (o.isolante >= 0) {
        const StratoCened &iso = o.strati[std::size_t(o.isolante)];
        o.l_iso = iso.s;
        o.lambda_iso = iso.lambda;
        o.r_iso = Resistenza(iso);
    } else {
        // Without insulation there is nothing to split at, so the whole thickness counts as the
        // first part.
        o.l_1 = o.d;
    }
    // A type given by its transmittance alone has no layers to add up: its own U stands.
    const bool senzaStrati = o.strati.size() == 2;
    // A transmittance of 0.5 gives r = 2, and the line below turns it back into u = 0.5. With no
    // positive transmittance the sum of the two films stands.
    if (senzaStrati && t.trasmittanza > 0)
        o.r = 1 / double(t.trasmittanza);
    o.u = o.r > 0 ? 1 / o.r : 0.0;
    // What remains is the resistance of the layers other than the insulation. For a type without
    // layers r comes from its U, and subtracting the films would credit the rest to layers that do
    // not exist, so it is 0.
    o.r_primo = senzaStrati ? 0.0 : o.r - superfici - o.r_iso;
    o.periodiche = ProprietaPeriodicheTipo(t);
    return o;
}

// Areas, perimeter and the glass and frame transmittances come from the first sash alone, at index
// 1. The value g is passed in because it belongs to the placed structure, not to the type.
SerramentoCened DescriviSerramentoCened(const StrutturaEdiliziaTipo &t, int slot, float g)
{
    SerramentoCened s;
    s.id = slot;
    s.codice = t.descrizione.trimmed().isEmpty() ? QStringLiteral("SER_%1").arg(slot) : t.descrizione.trimmed();
    const Serramento &f = t.Serramenti[1];
    s.doppio = t.nserr == 1;
    s.chiusura = t.resistenza_tapparella > 0;
    s.u_g = f.trasmittanza_vetrata;
    s.a_t = f.area_telaio;
    s.u_t = f.trasm_telaio;
    s.a_g = f.area_vetro;
    s.l_g = f.perimetro_vetro;
    s.emissivita = t.emissivita;
    s.g = g;
    s.a_w = double(s.a_g) + double(s.a_t);
    if (s.a_w > 0) {
        // Frame share of glass plus frame: 0.5 m² of frame and 1.5 m² of glass give 0.25. The test
        // avoids a division by zero for a window without areas.
        s.f_f = double(s.a_t) / s.a_w;
    }
    // The window's U as the calculation uses it (EN ISO 10077-1: the spacer's psi x l, the panels and a
    // second sash included; the type's own U where the sashes give none).
    s.u_w = TrasmittanzaSerramento(t.Serramenti, t.Pannelli, t.nserr, t.resistenza_interspazio, t.resistenza_tapparella,
                                   t.trasmittanza);
    return s;
}

namespace {

// The text of a material's output half, which also tells two equal layers apart from different ones.
QString ChiaveMateriale(const StratoCened &s)
{
    // The numbers are formatted as the material writer prints them, so layers that would read the
    // same in the file become one entry. The separator keeps neighbouring fields from running
    // together, as "1" and "23" would with "12" and "3".
    return QStringList{QString::number(int(s.tipo)), s.descrizione, FormattaNumeroXML(s.r, 6), FormattaNumeroXML(s.lambda, 6),
                       FormattaNumeroXML(s.rho, 6), FormattaNumeroXML(s.mu, 6), FormattaNumeroXML(s.cp, 6),
                       FormattaNumeroXML(s.s, 1)}
        .join(QChar(0x1f));
}

// "ADD_" and the surface coefficient 1/R, to two decimals at most.
QString CodiceSuperficie(float r)
{
    // Written as a negation so that NaN also ends up here, not only zero and negative values.
    if (!(r > 0))
        return QStringLiteral("ADD_0");
    // For r = 0.13, 100 / 0.13 is 769.23, rounded to 769 and divided by 100: "ADD_7.69".
    return QStringLiteral("ADD_") + TestoNumeroXML(float(std::round(100.0 / double(r)) / 100));
}

} // namespace

DizionariCened CostruisciDizionariCened()
{
    DizionariCened d;
    // The types in use, with the kind of the first placed structure of each.
    struct Uso {
        bool usato = false;
        bool orizzontale = false, esterno = false;
        float g = 0;
    };
    // One element more than there are types, because type slots count from 1 and index 0 stays
    // unused.
    std::vector<Uso> usi(MaxStruttureEdilizieTipo + 1);
    for (int s = 1; s <= MaxStruttureEdilizie; ++s) {
        const StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
        // The range test must come before the access to usi, which is indexed by this type number.
        if (!SlotUsato(st.usato) || st.struttura_tipo < 1 || st.struttura_tipo > MaxStruttureEdilizieTipo)
            continue;
        Uso &u = usi[std::size_t(st.struttura_tipo)];
        // The first placement in slot order decides orientation, adjacency and g. A type placed
        // first as an outside wall and later against another room is described once, as an outside
        // wall.
        if (u.usato)
            continue;
        u.usato = true;
        u.orizzontale = st.esposizione.trimmed() == QLatin1String("OZ");
        u.esterno = st.adiacenza == AdiacenzaEsterno;
        u.g = st.g;
    }
    std::map<QString, int> materiali;
    QStringList codici;
    // Walking the type slots, not the placements, puts the entries in ascending id order and gives
    // each type at most one entry.
    for (int t = 1; t <= MaxStruttureEdilizieTipo; ++t) {
        const StrutturaEdiliziaTipo &tipo = StruttureEdilizieTipo[std::size_t(t)];
        const Uso &u = usi[std::size_t(t)];
        if (!u.usato)
            continue;
        const QString tipos = tipo.tipos.trimmed();
        if (tipos == QLatin1String("V")) {
            d.serramenti.push_back(DescriviSerramentoCened(tipo, t, u.g));
            continue;
        }
        if (tipos != QLatin1String("O"))
            continue;
        OpacaCened o = DescriviOpacaCened(tipo, t, u.orizzontale, u.esterno);
        // Taken by reference because the material number is stored back into the layer, where
        // ScriviServizioOpache reads it.
        for (StratoCened &s : o.strati) {
            const QString chiave = ChiaveMateriale(s);
            // The proposed number is used only when the key is new. As each new key also adds one
            // material, the ids run 1, 2, 3 without gaps.
            auto [it, nuovo] = materiali.try_emplace(chiave, int(d.materiali.size()) + 1);
            s.rifMateriale = it->second;
            if (!nuovo)
                continue;
            MaterialeCened m;
            m.id = it->second;
            m.strato = s;
            // Films are named by their coefficient, other layers by their description. With "Lana"
            // already taken, a second thickness that becomes material 7 is named "Lana_7".
            m.codice = s.tipo == StratoCened::Tipo::Superficie ? CodiceSuperficie(s.r) : s.descrizione;
            // Two different layers of one material keep apart by their numbers.
            if (m.codice.isEmpty() || (s.tipo != StratoCened::Tipo::Superficie && codici.contains(m.codice)))
                m.codice = (m.codice.isEmpty() ? QStringLiteral("MAT") : m.codice) + QStringLiteral("_%1").arg(m.id);
            codici << m.codice;
            d.materiali.push_back(m);
        }
        // Moved only after the loop, once the layers hold their material numbers.
        d.opache.push_back(std::move(o));
    }
    return d;
}

// ---- Writing -----------------------------------------------------------------------------------------

namespace {

QString F6(float v) { return FormattaNumeroXML(v, 6); }
QString F1(float v) { return FormattaNumeroXML(v, 1); }
QString F4(float v) { return FormattaNumeroXML(v, 4); }

} // namespace

// Writes one entry per distinct layer. The id is the number that the rifMateriali attribute of the
// opaque layers points to.
void ScriviServizioMateriali(pugi::xml_node dizionario, const DizionariCened &d)
{
    pugi::xml_node servizio = dizionario.append_child("d:servizioMateriali");
    for (const MaterialeCened &m : d.materiali) {
        pugi::xml_node materiale = servizio.append_child("d:materiale");
        Attributo(materiale, "id", m.id);
        pugi::xml_node input = materiale.append_child("d:input");
        Attributo(input, "codiceMateriale", m.codice);
        Attributo(input, "custom", true);
        pugi::xml_node output = materiale.append_child("d:output");
        const StratoCened &s = m.strato;
        const bool superficie = s.tipo == StratoCened::Tipo::Superficie;
        // Category, kind and thermal characterisation codes of the regional program's surface and
        // material layers.
        Attributo(output, "codiceCategoria", superficie ? "16" : "13");
        Attributo(output, "rifNorma", "____");
        Attributo(output, "codiceTipologia", superficie ? "2" : "1");
        // Only layers given by conductivity get "2"; films and layers given by resistance share
        // "1". This matches the choice between lambda and r further down.
        Attributo(output, "codiceCarattTermica", s.tipo == StratoCened::Tipo::Conducibilita ? "2" : "1");
        Attributo(output, "rho", F6(s.rho));
        Attributo(output, "mu", F6(s.mu));
        Attributo(output, "c_p", F6(s.cp));
        // A film has no thickness to write, only its resistance. The other layers write their
        // thickness and then the one thermal quantity they are described by.
        if (superficie) {
            Attributo(output, "r", F6(s.r));
        } else {
            Attributo(output, "s", F1(s.s));
            if (s.tipo == StratoCened::Tipo::Conducibilita)
                Attributo(output, "lambda", F6(s.lambda));
            else
                Attributo(output, "r", F6(s.r));
        }
    }
}

// The entries measured on the sash go out with the F4 format, the derived results with all their
// digits.
void ScriviServizioSerramenti(pugi::xml_node dizionario, const DizionariCened &d)
{
    pugi::xml_node servizio = dizionario.append_child("d:servizioSerramenti");
    for (const SerramentoCened &s : d.serramenti) {
        pugi::xml_node serramento = servizio.append_child("d:serramenti");
        Attributo(serramento, "id", s.id);
        pugi::xml_node input = serramento.append_child("d:input");
        Attributo(input, "doppio", s.doppio);
        Attributo(input, "codice", s.codice);
        // Glass, frame, treatment and shading kinds: the regional lists are not public, the regional
        // program's own window's codes stand.
        Attributo(input, "tipoVetro2", "1");
        Attributo(input, "u_g_2", F4(s.u_g));
        Attributo(input, "a_t_2", F4(s.a_t));
        Attributo(input, "tipoTelaio2", "14");
        Attributo(input, "u_t_2", F4(s.u_t));
        Attributo(input, "a_g_2", F4(s.a_g));
        Attributo(input, "tipoTrattamento2", "1");
        Attributo(input, "l_g_2", F4(s.l_g));
        Attributo(input, "chiusura", s.chiusura);
        Attributo(input, "tipoSchermatura", "1");
        pugi::xml_node output = serramento.append_child("d:output");
        Attributo(output, "f_f", TestoDoppioCened(s.f_f));
        Attributo(output, "u_w", TestoDoppioCened(s.u_w));
        // Emissivity and g fall back to fixed values when the project gives none above zero, so
        // both attributes are written for every window.
        Attributo(output, "epsilon_ne_2", s.emissivita > 0 ? TestoDecimaleCened(s.emissivita) : QStringLiteral("0.89"));
        Attributo(output, "g_n", s.g > 0 ? TestoDecimaleCened(s.g) : QStringLiteral("0.85"));
        Attributo(output, "a_w", TestoDoppioCened(s.a_w));
        Attributo(output, "tipoVetro2", "1");
    }
}

void ScriviServizioOpache(pugi::xml_node dizionario, const DizionariCened &d)
{
    pugi::xml_node servizio = dizionario.append_child("d:servizioOpache");
    for (const OpacaCened &o : d.opache) {
        pugi::xml_node opaca = servizio.append_child("d:opache");
        Attributo(opaca, "id", o.id);
        pugi::xml_node input = opaca.append_child("d:input");
        Attributo(input, "codice", o.codice);
        Attributo(input, "versoDispersione", "1");
        Attributo(input, "versoDispersioneOpache", "1");
        Attributo(input, "tipoStruttura", o.tipoStruttura);
        Attributo(input, "tipoStrutturaOpache", o.tipoStruttura);
        Attributo(input, "coloreEsterno", o.coloreEsterno);
        Attributo(input, "pontiTermici", true);
        // "3" insulation between layers, "4" none: the two positions the regional program's codes show.
        Attributo(input, "tipoPosIsolante", o.isolante >= 0 ? "3" : "4");
        // Positions count from 1 on the inner side and include both films, so a wall with three
        // layers writes five entries.
        for (std::size_t i = 0; i < o.strati.size(); ++i) {
            const StratoCened &s = o.strati[i];
            pugi::xml_node strato = input.append_child("d:datiStrato");
            Attributo(strato, "posStrato", int(i) + 1);
            // Valid only for an element that went through CostruisciDizionariCened, which assigns
            // this number.
            Attributo(strato, "rifMateriali", s.rifMateriale);
            Attributo(strato, "tipoStrato", s.tipo == StratoCened::Tipo::Superficie ? "2" : "1");
            if (s.tipo == StratoCened::Tipo::Conducibilita)
                Attributo(strato, "lambda_i", F6(s.lambda));
            else
                Attributo(strato, "r_i", F6(s.r));
            Attributo(strato, "rho_i", F6(s.rho));
            // Heat capacity and thickness are left out for films.
            if (s.tipo != StratoCened::Tipo::Superficie) {
                Attributo(strato, "c_i", F6(s.cp));
                Attributo(strato, "d_i", F1(s.s));
            }
        }
        pugi::xml_node output = opaca.append_child("d:output");
        const bool isolata = o.isolante >= 0;
        const ProprietaPeriodicheStruttura &p = o.periodiche;
        Attributo(output, "d", TestoDoppioCened(o.d));
        Attributo(output, "r", TestoDoppioCened(o.r));
        Attributo(output, "u", TestoDoppioCened(o.u));
        Attributo(output, "m_areica", TestoDoppioCened(o.m_areica));
        Attributo(output, "r_primo", TestoDoppioCened(o.r_primo));
        Attributo(output, "l_1", TestoDoppioCened(o.l_1));
        // Thickness and conductivity of the insulation, and the part beyond it, are written only
        // when there is an insulating layer. r_iso is written in both cases, and l_1 then holds
        // the full thickness if there is none.
        if (isolata) {
            Attributo(output, "l_2", TestoDoppioCened(o.l_2));
            Attributo(output, "l_iso", TestoDoppioCened(o.l_iso));
        }
        Attributo(output, "r_iso", TestoDoppioCened(o.r_iso));
        if (isolata)
            Attributo(output, "lambda_iso", TestoDoppioCened(o.lambda_iso));
        Attributo(output, "mod_Up", TestoDoppioCened(p.moduloYie));
        // This shift alone is reduced by 12, so 4.5 goes out as -7.5. The shifts for the inner and
        // outer side go out as calculated.
        Attributo(output, "delta_t_Up", TestoDoppioCened(p.sfasamentoYie - 12));
        // Ratio of the periodic to the steady transmittance: 0.06 over 0.3 gives about 0.2. An
        // element without a U gets 0 instead of a division by zero.
        Attributo(output, "f", TestoDoppioCened(o.u > 0 ? p.moduloYie / o.u : 0.0));
        Attributo(output, "mod_YII", TestoDoppioCened(p.moduloY11));
        Attributo(output, "delta_t_YII", TestoDoppioCened(p.sfasamentoY11));
        Attributo(output, "mod_YEE", TestoDoppioCened(p.moduloY22));
        Attributo(output, "delta_t_YEE", TestoDoppioCened(p.sfasamentoY22));
        Attributo(output, "k_i", TestoDoppioCened(p.k1));
        Attributo(output, "k_e", TestoDoppioCened(p.k2));
    }
}

void ScriviServizioPortate(pugi::xml_node dizionario)
{
    pugi::xml_node servizio = dizionario.append_child("d:servizioPortate");
    const TipoDatiClimatici &clima = DatiProgetto.DatiClimatici;
    // Worked out once, so all zones carry the same use code.
    const int destinazione = RicavaCodiceDestinazioneCened();
    for (int n = 1; n <= MaxZoneTermiche; ++n) {
        const ZonaTermica &z = ZoneTermiche[std::size_t(n)];
        if (!SlotUsato(z.usato))
            continue;
        pugi::xml_node portata = servizio.append_child("d:portata");
        // The id is the zone's slot, so unused slots leave gaps: zones in slots 1 and 3 are
        // written as 1 and 3.
        Attributo(portata, "id", n);
        pugi::xml_node input = portata.append_child("d:input");
        const QString nome = z.Note.trimmed();
        // A zone without a note still gets a name, such as "ZT 3" for slot 3.
        Attributo(input, "nome", nome.isEmpty() ? QStringLiteral("ZT %1").arg(n) : nome);
        Attributo(input, "flagZncAnalitico", false);
        // Ventilation kinds and the incoming-air kind: the regional lists are not public.
        Attributo(input, "tipoVentRisc", "1");
        Attributo(input, "tipoVentRaf", "1");
        Attributo(input, "tipoVentSoloV", "1");
        Attributo(input, "tipoFlussoAriaEntrante", "1");
        Attributo(input, "coeff_ap", "1.0");
        Attributo(input, "z", TestoNumeroXML(clima.altezza_slm));
        Attributo(input, "destinazioneUso", destinazione);
        Attributo(input, "n_per", TestoDecimaleCened(z.numero_ricambi_aria));
        Attributo(input, "f_v_t", "1.0");
        Attributo(input, "tipoAmbiente", "47");
        Attributo(input, "a", TestoDecimaleCened(z.superfice_utile));
        Attributo(input, "v", TestoDecimaleCened(z.volume));
        // The file counts months from 0 and the climate array from 1, hence the + 1: month 0 reads
        // element 1 and month 11 reads element 12.
        for (int m = 0; m < 12; ++m) {
            pugi::xml_node mese = input.append_child("d:datiMensili");
            Attributo(mese, "mese", m);
            Attributo(mese, "theta_e", TestoDecimaleCened(clima.temperature_esterne[std::size_t(m) + 1]));
        }
        pugi::xml_node output = portata.append_child("d:output");
        // Computed from the same volume and air changes written in the input above, so the two
        // halves of the entry agree.
        Attributo(output, "v_a_0", TestoDoppioCened(PortataAriaZona(z)));
    }
}
