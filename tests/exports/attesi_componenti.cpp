#include "attesi_componenti.h"

#include "model/calcoli.h"
#include "model/progetto.h"

#include <set>

namespace {

// The types of the structures that stand in a heated room: owned by a thermal zone in use.
std::set<int> TipiNeiLocali(const char *tipos)
{
    std::set<int> v;
    for (int n = 1; n <= MaxStruttureEdilizie; ++n) {
        const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(n)];
        if (s.usato != "S" || s.zona_termica < 1 || s.zona_termica > MaxZoneTermiche ||
            ZoneTermiche[std::size_t(s.zona_termica)].usato != "S")
            continue;
        if (s.struttura_tipo < 1 || s.struttura_tipo > MaxStruttureEdilizieTipo)
            continue;
        const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(s.struttura_tipo)];
        if (t.usato == "S" && t.tipos == tipos)
            v.insert(s.struttura_tipo);
    }
    return v;
}

// Every layer with a thickness has a conductivity or a conductance, a specific heat and a density.
bool Completa(const StrutturaEdiliziaTipo &t)
{
    int strati = 0;
    for (int k = 1; k <= MaxStratiTipo; ++k) {
        const Strato &s = t.Strati[std::size_t(k)];
        if (!(s.spessore > 0))
            continue;
        const MaterialeStrato &m = s.materiale;
        if (!(m.conducibilita > 0 || m.conduttanza > 0) || !(m.capacita_termica > 0) || !(m.densita > 0))
            return false;
        ++strati;
    }
    return strati > 0;
}

QString Vetro(const Serramento &f)
{
    // single 0, double 1 (coated 2), triple 3 (coated 4)
    const bool c = f.tipo_emiss >= 1;
    return f.tipo_vetrata == 2 ? "0" : f.tipo_vetrata == 1 ? (c ? "4" : "3") : (c ? "2" : "1");
}
QString Telaio(const Serramento &f)
{
    // PUR with metal core, PVC, PVC: 0; hard and soft wood 1; metal with a break 3, without 2; else 4
    const char *codici[] = {"0", "0", "0", "1", "1", "3", "2"};
    return f.tipo_telaio >= 0 && f.tipo_telaio <= 6 ? QString::fromLatin1(codici[f.tipo_telaio]) : QStringLiteral("4");
}

} // namespace

Foglie AttesiComponenti()
{
    Foglie f;
    auto A = [&](const QString &p, const QString &v) { f.emplace_back(QStringLiteral("datiCalcolo/componenti/") + p, v); };
    int stratigrafie = 0;
    for (const int n : TipiNeiLocali("O")) {
        const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(n)];
        if (!Completa(t))
            continue;
        ++stratigrafie;
        const QString s = "listaStratigrafie/stratigrafia/";
        A(s + "identificativo/id", QString::number(n));
        A(s + "identificativo/descrizione", t.descrizione.trimmed().isEmpty() ? QStringLiteral("Stratigrafia %1").arg(n)
                                                                              : t.descrizione.trimmed());
        float r = 0;
        for (int k = 1; k <= MaxStratiTipo; ++k) {
            const Strato &x = t.Strati[std::size_t(k)];
            if (x.spessore > 0)
                r += x.materiale.conducibilita > 0 ? x.spessore / x.materiale.conducibilita : 1 / x.materiale.conduttanza;
        }
        A(s + "conduttanza", F(1 / r, 4));
        for (int k = 1; k <= MaxStratiTipo; ++k) {
            const Strato &x = t.Strati[std::size_t(k)];
            if (!(x.spessore > 0))
                continue;
            const MaterialeStrato &m = x.materiale;
            const QString l = s + "listaStrati/strato/";
            A(l + "descrizione", m.descrizione.trimmed().isEmpty() ? QStringLiteral("Strato %1").arg(k) : m.descrizione.trimmed());
            A(l + "tipoStrato", "0");
            A(l + "spessore", F(x.spessore, 4));
            A(l + "conduttivitaTermica", F(m.conducibilita > 0 ? m.conducibilita : x.spessore * m.conduttanza, 4));
            A(l + "caloreSpecifico", F(m.capacita_termica * 1000, 0));
            A(l + "densita", F(m.densita, 4));
            A(l + "resistenzaTermica", F(m.conducibilita > 0 ? x.spessore / m.conducibilita : 1 / m.conduttanza, 4));
        }
    }
    // The list stands empty when no placed type has a whole build-up.
    if (stratigrafie == 0)
        A("listaStratigrafie", "");
    auto vetrata = [&](int n, const QString &id, const QString &coda, const Serramento &w) {
        const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(n)];
        const QString nome = (t.descrizione.trimmed().isEmpty() ? QStringLiteral("Vetrata %1").arg(n) : t.descrizione.trimmed()) + coda;
        const QString v = "listaVetrate/vetrata/";
        A(v + "identificativo/id", id);
        A(v + "identificativo/descrizione", nome);
        A(v + "vetro/descrizione", nome);
        A(v + "vetro/tipoVetro", Vetro(w));
        if (w.trasm_lineica > 0 && w.tipo_vetrata != 2)
            A(v + "vetro/trasmittanzaDistanziatore", F(w.trasm_lineica, 4));
        A(v + "vetro/trasmittanzaVetro", F(w.trasm_vetro, 4));
        A(v + "telaio/descrizione", coda.isEmpty() ? "Telaio " + nome
                                                   : QStringLiteral("Telaio %1%2").arg(nome.chopped(coda.size()), coda));
        A(v + "telaio/tipoTelaio", Telaio(w));
        A(v + "telaio/trasmittanza", F(w.trasm_telaio, 4));
    };
    const std::set<int> vetrate = TipiNeiLocali("V");
    if (vetrate.empty())
        A("listaVetrate", "");
    for (const int n : vetrate)
        vetrata(n, QString::number(n), QString(), StruttureEdilizieTipo[std::size_t(n)].Serramenti[1]);
    for (const int n : vetrate) {
        const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(n)];
        if (t.nserr == 1 && t.Serramenti[2].area_vetro > 0)
            vetrata(n, QStringLiteral("%1-2").arg(n), QStringLiteral(" - secondo infisso"), t.Serramenti[2]);
    }
    return f;
}
