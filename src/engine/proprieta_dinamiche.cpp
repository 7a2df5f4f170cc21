// Dynamic thermal properties of the structures (24-hour harmonic, matrix method of EN ISO 13786) and
// the internal heat capacity of the zones.

#include "engine/fabbisogno.h"
#include "engine/passi_calcolo.h"
#include "engine/proprieta_periodiche.h"

#include "engine/ambiente_calcolo.h"
#include "engine/calcolo.h"
#include "engine/indici_verifiche.h"
#include "engine/nomi_risultati.h"
#include "engine/slot_in_uso.h"
#include "engine/stato_calcolo.h"
#include "model/progetto.h"
#include "model/sezione_struttura.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cmath>
#include <numbers>

Complesso DividiComplessi(const Complesso &a, const Complesso &b)
{
    if (b.real() * b.real() + b.imag() * b.imag() == 0)
        return {0, 0};
    return a / b;
}

double ModuloComplesso(const Complesso &a)
{
    const double q = a.real() * a.real() + a.imag() * a.imag();
    return q > 0 ? std::sqrt(q) : 0.0;
}

double ArgomentoComplesso(const Complesso &a)
{
    constexpr double pi = std::numbers::pi;
    if (a.real() > 0)
        return std::atan(a.imag() / a.real());
    if (a.real() < 0)
        return std::atan(a.imag() / a.real()) + pi;
    if (a.imag() == 0)
        return 0;
    return a.imag() > 0 ? pi / 2 : -pi / 2;
}

namespace {

constexpr double Periodo = 86400;   // s
constexpr double Pi = std::numbers::pi;

struct Matrice {
    Complesso z11, z12, z21, z22;
};

Matrice Prodotto(const Matrice &a, const Matrice &b)
{
    return {a.z11 * b.z11 + a.z12 * b.z21, a.z11 * b.z12 + a.z12 * b.z22,
            a.z21 * b.z11 + a.z22 * b.z21, a.z21 * b.z12 + a.z22 * b.z22};
}

// Surface resistance as a transfer matrix.
Matrice Superficie(double R)
{
    return {1.0, -R, 0.0, 1.0};
}

// The developer file of the step: every matrix of every structure computed from its layers.
class FileCapacita {
public:
    explicit FileCapacita(bool scrivi = true)
    {
        if (!scrivi || ImpostazioniInUso().ModalitaDebug == 0)
            return;
        const QString cartella = ambienteCalcolo().CartellaSviluppatore();
        if (cartella.isEmpty())
            return;
        file_.setFileName(QDir(cartella).filePath(QStringLiteral("CalcoloCapacitaTermica.txt")));
        if (file_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            out_.setDevice(&file_);
    }
    bool Attivo() const { return out_.device() != nullptr; }
    QTextStream &operator()() { return out_; }
    // One printed line: the text, the line breaks it ends with, and the line end of every print.
    void Riga(const QString &testo, int aCapo = 0) { out_ << testo << QString(aCapo + 1, QLatin1Char('\n')); }

    static QString N(int n) { return n >= 0 ? QStringLiteral(" %1").arg(n) : QString::number(n); }
    static QString F(double x, int decimali) { return QString::number(x, 'f', decimali); }

    // label re + im i - mod: |z| fase: arg, with its own line end.
    void Complessa(const QString &etichetta, const Complesso &z, int dec, int decModulo)
    {
        out_ << etichetta << F(z.real(), dec) << " + " << F(z.imag(), dec) << " i - mod: "
             << F(ModuloComplesso(z), decModulo) << " fase: " << F(ArgomentoComplesso(z), decModulo) << "\n\n";
    }
    void Matrice4(const QString &nome, const Matrice &m, int dec, int decModulo)
    {
        Complessa(nome + QStringLiteral("(1, 1): "), m.z11, dec, decModulo);
        Complessa(nome + QStringLiteral("(1, 2): "), m.z12, dec, decModulo);
        Complessa(nome + QStringLiteral("(2, 1): "), m.z21, dec, decModulo);
        Complessa(nome + QStringLiteral("(2, 2): "), m.z22, dec, decModulo);
    }

private:
    QFile file_;
    QTextStream out_;
};

bool TipoOpaco(const StrutturaEdiliziaTipo &t)
{
    return QStringView(t.tipos).trimmed() == u"O";
}

bool AdiacenzaContata(int a)
{
    return a == AdiacenzaEsterno || (a >= 1001 && a <= AdiacenzaTerreno) || a == AdiacenzaInterno;
}

// Layers in use of the type, inside to outside.
std::vector<const Strato *> StratiInUso(const StrutturaEdiliziaTipo &t)
{
    std::vector<const Strato *> strati;
    for (int k = 1; k <= MaxStratiTipo; ++k) {
        if (SlotUsato(t.Strati[std::size_t(k)].materiale.usato))
            strati.push_back(&t.Strati[std::size_t(k)]);
    }
    return strati;
}

// The transfer matrix of the layers alone, inside to outside (EN ISO 13786 § 6). A layer with mass
// carries the heat wave by its thermal diffusivity; a layer without density or heat capacity (an
// insulation, an air gap typed by its conductance) is a pure resistance, Z = [1, -R; 0, 1], and keeps
// its R in the product. A layer with neither mass nor resistance changes nothing.
Matrice MatriceStrati(int s, const std::vector<const Strato *> &strati, FileCapacita &dbg)
{
    bool calcolato = false;
    Matrice P{};
    for (std::size_t k = 0; k < strati.size(); ++k) {
        const Strato &l = *strati[k];
        const MaterialeStrato &mat = l.materiale;
        double lambda = mat.conducibilita;
        if (lambda == 0)
            lambda = double(mat.conduttanza) * l.spessore;
        Matrice L;
        double delta = 0, csi = 0;
        if (mat.densita > 0 && mat.capacita_termica > 0) {
            delta = std::sqrt(lambda * Periodo / (Pi * mat.densita * mat.capacita_termica * 1000));
            csi = delta > 0 ? l.spessore / delta : 0;
        }
        if (csi > 0 && lambda > 0 && delta > 0) {
            const double ch = std::cosh(csi), sh = std::sinh(csi), c = std::cos(csi), sn = std::sin(csi);
            L.z11 = L.z22 = {ch * c, sh * sn};
            L.z12 = -delta / (2 * lambda) * Complesso(sh * c + ch * sn, ch * sn - sh * c);
            L.z21 = -lambda / delta * Complesso(sh * c - ch * sn, sh * c + ch * sn);
        } else {
            const double R = ResistenzaStrato(l.spessore, mat.conducibilita, mat.conduttanza);
            if (!(R > 0))
                continue;
            L = Superficie(R);
        }
        P = calcolato ? Prodotto(L, P) : L;
        calcolato = true;
        if (dbg.Attivo()) {
            const QString n = FileCapacita::N(s), kk = FileCapacita::N(int(k) + 1);
            dbg.Riga(QStringLiteral("struttura: ") + n + QStringLiteral(" strato: ") + kk + QStringLiteral(" delta: ")
                         + FileCapacita::F(delta, 3) + QStringLiteral(" csi: ") + FileCapacita::F(csi, 3), 1);
            dbg.Riga(QStringLiteral("struttura: ") + n + QStringLiteral(" strato: ") + kk, 2);
            dbg.Riga(QStringLiteral("lamda: ") + FileCapacita::F(lambda, 3), 1);
            dbg.Riga(QStringLiteral("delta: ") + FileCapacita::F(delta, 3), 1);
            dbg.Riga(QStringLiteral("csi: ") + FileCapacita::F(csi, 3), 1);
            dbg.Matrice4(QStringLiteral("Z"), L, 4, 4);
            dbg.Riga(QString(), 2);
        }
    }
    return P;
}

// Computes and stores the five dynamic fields of structure `s`; returns its Ci.
float ProprietaStruttura(int s, StrutturaEdilizia &st, const StrutturaEdiliziaTipo &t,
                         const std::vector<const Strato *> &strati, FileCapacita &dbg)
{
    const Matrice P = MatriceStrati(s, strati, dbg);
    const Matrice S1 = Superficie(t.resistenza_termica_sup_interna);
    const Matrice S2 = Superficie(t.resistenza_termica_sup_esterna);
    const Matrice PS1 = Prodotto(P, S1);
    const Matrice Z = Prodotto(S2, PS1);

    double Yie = 0, fd = 0, sfasamento = 0;
    if (st.adiacenza < BaseCodiceZonaTemperaturaCostante) {
        const double mod = ModuloComplesso(Z.z12);
        if (mod != 0)
            Yie = 1 / mod;
        if (const float U = TrasmittanzaStruttura(st, t); U > 0)
            fd = Yie / U;
        // The delay of the heat flow behind the outside temperature, arg(Z12) + pi over the period,
        // within one period: a light structure lags by less than 6 hours, not by a whole day.
        sfasamento = std::fmod(ArgomentoComplesso(Z.z12) * 24 / (2 * Pi) + 12, 24.0);
        if (sfasamento < 0)
            sfasamento += 24;
    }
    constexpr double k = Periodo / (2 * Pi * 1000);
    double Ci = k * ModuloComplesso(DividiComplessi(Z.z11 - 1.0, Z.z12));
    const double Ce = k * ModuloComplesso(DividiComplessi(Z.z22 - 1.0, Z.z12));
    if (t.Ci > 0)
        Ci = t.Ci;
    if (t.Yie > 0)
        Yie = t.Yie;

    if (dbg.Attivo()) {
        const QString n = FileCapacita::N(s);
        dbg.Riga(QString(), 2);
        dbg.Matrice4(QStringLiteral("Zs1"), S1, 4, 4);
        dbg.Riga(QString());
        dbg.Matrice4(QStringLiteral("Zs2"), S2, 4, 4);
        dbg.Riga(QString(), 2);
        dbg.Riga(QStringLiteral("struttura: ") + n + QStringLiteral(" no res sup"));
        dbg.Matrice4(QStringLiteral("Z"), P, 3, 2);
        dbg.Riga(QString(), 2);
        dbg.Complessa(QStringLiteral("L(1, 1): "), DividiComplessi(P.z11 - 1.0, P.z12), 3, 2);
        dbg.Complessa(QStringLiteral("L(2, 2): "), DividiComplessi(P.z22 - 1.0, P.z12), 3, 2);
        dbg.Riga(QString(), 1);
        dbg.Riga(QStringLiteral("struttura: ") + n + QStringLiteral(" esterno"));
        dbg.Matrice4(QStringLiteral("Znew"), PS1, 4, 2);
        dbg.Riga(QString(), 2);
        dbg.Riga(QStringLiteral("struttura: ") + n + QStringLiteral(" esterno"));
        dbg.Matrice4(QStringLiteral("Z"), Z, 3, 2);
        const auto capacita = [&](const Complesso &zjj) {
            const double im = DividiComplessi(Z.z12, zjj - 1.0).imag();
            return im > 0 ? Periodo / (2 * Pi * 1000 * im) : 0.0;
        };
        dbg.Riga(QStringLiteral("C1: ") + FileCapacita::F(capacita(Z.z11), 3));
        dbg.Riga(QStringLiteral(" C2: ") + FileCapacita::F(capacita(Z.z22), 3));
        dbg.Complessa(QStringLiteral("L(1, 1): "), DividiComplessi(Z.z11 - 1.0, Z.z12), 3, 2);
    }

    st.capacita_interna = float(Ci);
    st.capacita_esterna = float(Ce);
    st.trasmittanza_periodica = float(Yie);
    st.fattore_attenuazione = float(fd);
    st.sfasamento = float(sfasamento);
    return st.capacita_interna;
}

} // namespace

float CapacitaInternaStrati(const StrutturaEdiliziaTipo &t)
{
    const std::vector<const Strato *> strati = StratiInUso(t);
    if (strati.empty())
        return t.Ci > 0 ? t.Ci : 0.0f;
    StrutturaEdilizia st;
    st.adiacenza = AdiacenzaEsterno;
    FileCapacita nessuno(false);
    return ProprietaStruttura(0, st, t, strati, nessuno);
}

ProprietaPeriodicheStruttura ProprietaPeriodicheTipo(const StrutturaEdiliziaTipo &t)
{
    FileCapacita nessuno(false);
    const Matrice P = MatriceStrati(0, StratiInUso(t), nessuno);
    const Matrice Z = Prodotto(Superficie(t.resistenza_termica_sup_esterna),
                               Prodotto(P, Superficie(t.resistenza_termica_sup_interna)));
    ProprietaPeriodicheStruttura r;
    if (ModuloComplesso(Z.z12) == 0)
        return r;
    constexpr double ore = 24 / (2 * Pi);
    const Complesso Yie = -1.0 / Z.z12, Y11 = -Z.z11 / Z.z12, Y22 = -Z.z22 / Z.z12;
    r.moduloYie = ModuloComplesso(Yie);
    r.sfasamentoYie = std::arg(Yie) * ore;
    r.moduloY11 = ModuloComplesso(Y11);
    r.sfasamentoY11 = std::arg(Y11) * ore;
    r.moduloY22 = ModuloComplesso(Y22);
    r.sfasamentoY22 = std::arg(Y22) * ore;
    constexpr double k = Periodo / (2 * Pi * 1000);
    r.k1 = k * ModuloComplesso((Z.z11 - 1.0) / Z.z12);
    r.k2 = k * ModuloComplesso((Z.z22 - 1.0) / Z.z12);
    return r;
}

void CalcolaProprietaDinamiche()
{
    TracciaPasso("CalcolaProprietaDinamiche");
    if (InvolucroDeiPassi::Tenuto()) {
        for (const QString &nota : InvolucroDeiPassi::NoteProprieta())
            ElencoNote.Aggiungi(nota);
        return;
    }
    const int primaNota = ElencoNote.Conteggio();
    Cm = {};
    CapacitaTermicaCalcolata = 0;
    YieCalcolata = 0;
    FileCapacita dbg;
    // The structures of each zone, in slot order: one list grouped by zone, zone z's from inizio[z] to
    // inizio[z + 1].
    std::vector<int> struttureZona, inizio(std::size_t(MaxZoneTermiche) + 2, 0);
    {
        const RaccoltaSlotInUso raccolta;
        const std::vector<int> &strutture = SlotUsatiCalcolo().strutture;
        const auto zona = [](int s) { return StruttureEdilizie[std::size_t(s)].zona_termica; };
        for (const int s : strutture)
            if (zona(s) >= 1 && zona(s) <= MaxZoneTermiche)
                ++inizio[std::size_t(zona(s)) + 1];
        for (std::size_t z = 1; z < inizio.size(); ++z)
            inizio[z] += inizio[z - 1];
        struttureZona.resize(std::size_t(inizio.back()));
        std::vector<int> posto(inizio.begin(), inizio.end() - 1);
        for (const int s : strutture)
            if (zona(s) >= 1 && zona(s) <= MaxZoneTermiche)
                struttureZona[std::size_t(posto[std::size_t(zona(s))]++)] = s;
    }
    // Each type's kind and layers in use, looked up once for the structures that share it.
    struct Tipo {
        bool letto = false, opaco = false;
        std::vector<const Strato *> strati;
    };
    std::vector<Tipo> tipi(std::size_t(MaxStruttureEdilizieTipo) + 1);
    for (int z = 1; z <= MaxZoneTermiche; ++z) {
        const ZonaTermica &zona = ZoneTermiche[std::size_t(z)];
        if (!SlotUsato(zona.usato))
            continue;
        // A structure's periodic properties are its own layers' (or its typed values), whichever way
        // the zone's heat capacity is taken; only a computed capacity is summed from them.
        const bool capacitaCalcolata = zona.capacita_termica == -1000;
        if (capacitaCalcolata)
            CapacitaTermicaCalcolata = -1;
        float somma = 0, Cz = 0;
        int conteggio = 0;
        for (int k = inizio[std::size_t(z)]; k < inizio[std::size_t(z) + 1]; ++k) {
            const int s = struttureZona[std::size_t(k)];
            StrutturaEdilizia &st = StruttureEdilizie[std::size_t(s)];
            if (!AdiacenzaContata(st.adiacenza))
                continue;
            if (st.struttura_tipo < 1 || st.struttura_tipo > MaxStruttureEdilizieTipo)
                continue;
            const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(st.struttura_tipo)];
            Tipo &tipo = tipi[std::size_t(st.struttura_tipo)];
            if (!tipo.letto) {
                tipo.letto = true;
                tipo.opaco = TipoOpaco(t);
                if (tipo.opaco)
                    tipo.strati = StratiInUso(t);
            }
            if (!tipo.opaco)
                continue;
            const std::vector<const Strato *> &strati = tipo.strati;
            float Ci;
            if (strati.empty()) {
                // Given with the type, or nothing; the other three fields keep what they held. A typed Ci
                // is one of the zone's values in its mean, as it is in Cm.
                Ci = t.Ci > 0 ? t.Ci : 0.0f;
                if (Ci > 0)
                    ++conteggio;
                st.capacita_interna = Ci;
                st.trasmittanza_periodica = t.Yie > 0 ? t.Yie : 0.0f;
                if (t.Yie > 0)
                    YieCalcolata = -1;
            } else {
                ++conteggio;
                YieCalcolata = -1;
                Ci = ProprietaStruttura(s, st, t, strati, dbg);
                // Said only of a structure the summer check takes: one facing N, NE or NW it leaves out.
                if (std::round(st.trasmittanza_periodica * 1000) == 0 && !EspostaANord(st.esposizione))
                    ElencoNote.Aggiungi(QStringLiteral("Non è possibile calcolare la Yie per la struttura numero ")
                                        + FileCapacita::N(s));
            }
            Cz += Ci * st.superficie;
            somma += Ci;
        }
        if (!capacitaCalcolata) {
            capacita_termica_areica[z] = zona.capacita_termica;
            Cm[z] = zona.capacita_termica * zona.superficie;
            continue;
        }
        Cm[z] = Cz;
        if (conteggio > 0)
            capacita_termica_areica[z] = somma / float(conteggio);
    }
    const std::vector<QString> &note = ElencoNote.Testi();
    InvolucroDeiPassi::TieniNoteProprieta({note.begin() + primaNota, note.end()});
}
