#include "engine/letture_bilancio.h"

#include <algorithm>
#include <functional>

namespace {

SerieMesi Mesi(ServizioBilancio servizio, const std::function<float(const BilancioServizioMese &)> &termine)
{
    SerieMesi s{};
    for (int m = 1; m <= MesiAnno; ++m) {
        s[std::size_t(m)] = termine(BilancioMese(servizio, m));
        s[0] += s[std::size_t(m)];
    }
    return s;
}

// The generation's generators of the month (main, back-up, beside), as the record's own sums take them: those of one
// kind (Nessuno: every kind) and of one carrier (Nessuno: every carrier).
template <typename F>
float Generazione(const BilancioServizioMese &b, TipoGeneratoreBilancio tipo, VettoreBilancio vettore, F termine)
{
    float x = 0;
    for (const int r : bilancio::RuoliGenerazione) {
        const QuotaGeneratoreBilancio &g = b.generatori[std::size_t(r)];
        if (g.Presente() && (tipo == TipoGeneratoreBilancio::Nessuno || g.tipo == tipo) &&
            (vettore == VettoreBilancio::Nessuno || g.vettore == vettore))
            x += termine(g);
    }
    return x;
}

float Calore(const QuotaGeneratoreBilancio &g) { return g.calore; }
float Ingresso(const QuotaGeneratoreBilancio &g) { return g.ingresso; }

} // namespace

SerieMesi CaloreGenerazioneBilancio(ServizioBilancio servizio, TipoGeneratoreBilancio tipo)
{
    return Mesi(servizio, [tipo](const BilancioServizioMese &b) { return Generazione(b, tipo, VettoreBilancio::Nessuno, Calore); });
}

SerieMesi CaloreGenerazioneBilancio(ServizioBilancio servizio, VettoreBilancio vettore)
{
    return Mesi(servizio, [vettore](const BilancioServizioMese &b) {
        return Generazione(b, TipoGeneratoreBilancio::Nessuno, vettore, Calore);
    });
}

SerieMesi CaloreTermicoBilancio(ServizioBilancio servizio)
{
    return Mesi(servizio, [](const BilancioServizioMese &b) {
        float x = 0;
        for (const VettoreBilancio v : {VettoreBilancio::Combustibile, VettoreBilancio::Biomassa, VettoreBilancio::Teleriscaldamento})
            x += Generazione(b, TipoGeneratoreBilancio::Nessuno, v, Calore);
        return x;
    });
}

SerieMesi IngressoGenerazioneBilancio(ServizioBilancio servizio, TipoGeneratoreBilancio tipo)
{
    return Mesi(servizio, [tipo](const BilancioServizioMese &b) { return Generazione(b, tipo, VettoreBilancio::Nessuno, Ingresso); });
}

SerieMesi IngressoGenerazioneBilancio(ServizioBilancio servizio, VettoreBilancio vettore)
{
    return Mesi(servizio, [vettore](const BilancioServizioMese &b) { return b.IngressoGenerazione(vettore); });
}

SerieMesi IngressoTermicoBilancio(ServizioBilancio servizio)
{
    return Mesi(servizio, [](const BilancioServizioMese &b) {
        return b.IngressoGenerazione(VettoreBilancio::Combustibile) + b.IngressoGenerazione(VettoreBilancio::Biomassa) +
               b.IngressoGenerazione(VettoreBilancio::Teleriscaldamento);
    });
}

SerieMesi PerditeGenerazioneBilancio(ServizioBilancio servizio)
{
    return Mesi(servizio, [](const BilancioServizioMese &b) { return b.PerditeGenerazione(); });
}

SerieMesi PerditaBilancio(ServizioBilancio servizio, bilancio::Perdita perdita)
{
    return Mesi(servizio, [perdita](const BilancioServizioMese &b) { return b.perdite[std::size_t(perdita)]; });
}

float PotenzaMediaMassima(TipoGeneratoreBilancio tipo, int generatore)
{
    float p = 0;
    for (int m = 1; m <= MesiAnno; ++m)
        if (GGme[m] > 0)
            p = std::max(p, std::max(Macchina(tipo, generatore, m).calore, 0.0f) / 3.6f / (float(GGme[m]) * 24));
    return p;
}

float PotenzaNominaleRaffrescamentoBilancio()
{
    const BilancioServizioMese anno = BilancioAnno(ServizioBilancio::Raffrescamento);
    return anno.generatori[bilancio::Refrigeratori].potenza_nominale +
           anno.generatori[bilancio::PompaCaloreRaffrescamento].potenza_nominale;
}

float CaloreRinnovabileInSitoBilancio()
{
    float q = 0;
    for (const ServizioBilancio s : {ServizioBilancio::Riscaldamento, ServizioBilancio::AcquaCalda}) {
        const BilancioServizioMese anno = BilancioAnno(s);
        q += anno.generatori[bilancio::Solare].calore;
        for (const QuotaGeneratoreBilancio &g : anno.generatori)
            q += g.Ambiente();
    }
    return q;
}
