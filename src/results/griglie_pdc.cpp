#include "results/griglie_pdc.h"

#include "engine/nomi_risultati.h"
#include "engine/vista_risultati.h"
#include "platform/valori.h"
#include "results/strumenti_griglia.h"

namespace {

const char *const FKbin = "#####0.00000;-#####0.00000;\\ ";
const char *const FIntero = "#####0;-#####0;\\ ";
const char *const FEnergia = "###,###,###,###,##0.0;###,###,###,###,##0.0;#\\ ";
const char *const FTotale = "###,###,###,###,##0.0;###,###,###,###,##0.0;#\\-";
const char *const FPotenza = "#####0.0;-#####0.0;\\ ";
const char *const FDue = "#####0.00;-#####0.00;\\ ";
const char *const FQuota = "##0.0%;#0.0%;#\\ ";

enum class Totali { Nessuno, Fabbisogno, Soddisfatto, Ingresso };

template <int N> struct Tabella {
    int t;
    const char *didascalia;
    const std::array<SerieMesi, std::size_t(N)> *valori;
    const char *formato;
    Totali totali;
};

// Bin k (from 0) is k - 5 degC: a minus sign or a blank, then " [°C]".
QString EtichettaBin(int k)
{
    const int t = k + TemperaturaPrimoBinPDC;
    return (t < 0 ? QString::number(t) : QLatin1Char(' ') + QString::number(t)) + QStringLiteral(" [°C]");
}

template <int N> struct Riempitore {
    const CalcoloBinPDC<N> &pdc;
    bool acs;
    float divisorePrimaria;
    QString formatoPrimaria, unitaPrimaria;
    std::array<float, 13> fabbisogno{}, soddisfatto{};   // month sums of tables 2 and 5

    ContenutoGriglia Griglia(const Tabella<N> &tab)
    {
        ContenutoGriglia g;
        const bool totale = tab.totali != Totali::Nessuno;
        // Table 2 one more row, tables 5 and 11 three (rates, integration, mean COP, primary energy).
        const int righe = N + 1 + (tab.totali == Totali::Fabbisogno ? 1 : totale ? 3 : 0);
        g.ImpostaRighe(righe);
        g.ImpostaColonne(totale ? 14 : 13);
        g.ImpostaRigheFisse(1);
        g.ImpostaLarghezza(0, 1200);
        for (int m = 1; m <= 12; ++m) {
            g.ImpostaTesto(0, m, NomeMeseIntestazione(m));
            g.ImpostaAllineamentoFisso(m, AllineaCentroCentro);
        }
        if (totale) {
            g.ImpostaTesto(0, 13, QStringLiteral("Totale"));
            g.ImpostaAllineamentoFisso(13, AllineaCentroCentro);
        }
        std::array<float, 13> somme{};
        for (int k = 0; k < N; ++k) {
            g.ImpostaTesto(k + 1, 0, EtichettaBin(k));
            for (int m = 1; m <= 12; ++m) {
                const float v = (*tab.valori)[std::size_t(k)][std::size_t(m)];
                g.ImpostaTesto(k + 1, m, Formato(v, QString::fromLatin1(tab.formato)));
                somme[std::size_t(m)] += v;
            }
        }
        if (!totale)
            return g;
        const QString kwh = QStringLiteral("[kWh]");
        const auto RigaSomme = [&](int r, const std::array<float, 13> &s) {
            g.ImpostaTesto(r, 0, QStringLiteral("Totali ") + kwh);
            float anno = 0;
            for (int m = 1; m <= 12; ++m) {
                g.ImpostaTesto(r, m, Formato(s[std::size_t(m)], QString::fromLatin1(FEnergia)));
                anno += s[std::size_t(m)];
            }
            g.ImpostaTesto(r, 13, Formato(anno, QString::fromLatin1(FTotale)));
            return anno;
        };
        const float anno = RigaSomme(N + 1, somme);
        switch (tab.totali) {
        case Totali::Fabbisogno:
            fabbisogno = somme;
            fabbisogno[0] = anno;
            break;
        case Totali::Soddisfatto: {
            soddisfatto = somme;
            g.ImpostaTesto(N + 2, 0, QStringLiteral("% ener. necess."));
            for (int m = 1; m <= 12; ++m)
                if (fabbisogno[std::size_t(m)] != 0)
                    g.ImpostaTesto(N + 2, m, Formato(somme[std::size_t(m)] / fabbisogno[std::size_t(m)],
                                                     QString::fromLatin1(FQuota)));
            if (fabbisogno[0] != 0)
                g.ImpostaTesto(N + 2, 13, Formato(anno / fabbisogno[0], QString::fromLatin1(FQuota)));
            g.ImpostaTesto(N + 3, 0, QStringLiteral("Integr. ") + kwh);
            float integrazione = 0;
            for (int m = 1; m <= 12; ++m) {
                // Hot water shows what the back-up covers (MJ); space heating the shortfall.
                const float v = acs ? VistaRisultati().PompeCalore().pdc_acs.Q_integrazione[std::size_t(m)] / 3.6f
                                    : somme[std::size_t(m)] - fabbisogno[std::size_t(m)];
                g.ImpostaTesto(N + 3, m, Formato(v, QString::fromLatin1(FEnergia)));
                integrazione += v;
            }
            g.ImpostaTesto(N + 3, 13, Formato(integrazione, QString::fromLatin1(FTotale)));
            break;
        }
        case Totali::Ingresso: {
            g.ImpostaTesto(N + 2, 0, QStringLiteral("Cop medio"));
            float cop = 0;
            int mesi = 0;
            for (int m = 1; m <= 12; ++m) {
                const float c = pdc.COP_medio_mensile[std::size_t(m)];
                g.ImpostaTesto(N + 2, m, Formato(c, QString::fromLatin1(FDue)));
                cop += c;
                mesi += c != 0 ? 1 : 0;
            }
            // Space heating averages its months with a COP; hot water all twelve.
            if (acs)
                g.ImpostaTesto(N + 2, 13, Formato(cop / 12, QString::fromLatin1(FDue)));
            else if (mesi > 0)
                g.ImpostaTesto(N + 2, 13, Formato(cop / float(mesi), QString::fromLatin1(FDue)));
            g.ImpostaTesto(N + 3, 0, QStringLiteral("En. prim. ") + unitaPrimaria);
            float primaria = 0;
            for (int m = 1; m <= 12; ++m) {
                const float e = pdc.E_primaria[std::size_t(m)];
                g.ImpostaTesto(N + 3, m, Formato(e / divisorePrimaria, formatoPrimaria));
                primaria += e;
            }
            g.ImpostaTesto(N + 3, 13, Formato(primaria / divisorePrimaria, formatoPrimaria));
            break;
        }
        case Totali::Nessuno: break;
        }
        return g;
    }

    PaginaBinPDC Pagina(const std::vector<Tabella<N>> &tabelle)
    {
        PaginaBinPDC p;
        QStringList didascalie;
        for (const Tabella<N> &t : tabelle) {
            didascalie << QString::fromUtf8(t.didascalia);
            p.tabelle.push_back(t.t);
            p.griglie.push_back(Griglia(t));
        }
        p.didascalie = didascalie.join(QLatin1Char('|'));
        return p;
    }
};

template <int N> Riempitore<N> Nuovo(const CalcoloBinPDC<N> &pdc, bool acs, const QString &u_misura)
{
    const bool kwh = u_misura == QLatin1String("kWh");
    return Riempitore<N>{pdc,
                         acs,
                         kwh ? 3.6f : 1.0f,
                         kwh ? QStringLiteral("###,###,###,###,##0.0;###,###,###,###,##0.0;#\\-")
                             : QStringLiteral("###,###,###,###,##0;###,###,###,###,##0;\\-"),
                         kwh ? QStringLiteral("[kWh]") : QStringLiteral("[MJ]"),
                         {},
                         {}};
}

} // namespace

PaginaBinPDC GriglieBinPDC(const QString &u_misura)
{
    const CalcoloBinPDC<BinPDCRiscaldamento> &p = VistaRisultati().PompeCalore().pdc;
    using T = Tabella<BinPDCRiscaldamento>;
    const std::vector<T> tabelle = {
        {-1, "Kbin,mese", &p.Kbin_mese, FKbin, Totali::Nessuno},
        {0, "Calcolo dei BIN mensili", &p.ore_bin, FIntero, Totali::Nessuno},
        {1, "Gradi ora dei BIN mensili", &p.gradi_ora_bin, FIntero, Totali::Nessuno},
        {2, "Distr. del fabb. applicato sui BIN [kWh]", &p.fabbisogno_bin, FEnergia, Totali::Fabbisogno},
        {3, "Controllo TOL e T cut off", &p.fabbisogno_bin_limiti, FEnergia, Totali::Nessuno},
        {4, "Potenza [kW]", &p.potenza_PDC_bin, FPotenza, Totali::Nessuno},
        {5, "Fabb. sodd. in base alla potenza [kWh]", &p.fabbisogno_soddisfacibile_bin, FEnergia, Totali::Soddisfatto},
        {6, "Fatt. di carico effettivo", &p.fattore_carico_bin, FDue, Totali::Nessuno},
        {9, "Calcolo del COP effettivo", &p.COP_effettivo_bin, FDue, Totali::Nessuno},
        {10, "COP eff. corretto", &p.COP_corretto_bin, FDue, Totali::Nessuno},
        {11, "Fabb. di energia in ingresso [kWh]", &p.energia_ingresso_bin, FEnergia, Totali::Ingresso},
    };
    return Nuovo(p, false, u_misura).Pagina(tabelle);
}

PaginaBinPDC GriglieBinPDCACS(const QString &u_misura)
{
    const CalcoloBinPDC<BinPDCACS> &p = VistaRisultati().PompeCalore().pdc_acs;
    using T = Tabella<BinPDCACS>;
    const std::vector<T> tabelle = {
        {-1, "Kbin,mese", &p.Kbin_mese, FKbin, Totali::Nessuno},
        {0, "Calcolo dei BIN mensili", &p.ore_bin, FIntero, Totali::Nessuno},
        {2, "Distr. del fabb. applicato sui BIN [kWh]", &p.fabbisogno_bin, FEnergia, Totali::Fabbisogno},
        {3, "Controllo TOL e T cut off", &p.fabbisogno_bin_limiti, FEnergia, Totali::Nessuno},
        {4, "Potenza [kW]", &p.potenza_PDC_bin, FEnergia, Totali::Nessuno},
        {5, "Fabb. sodd. in base alla potenza [kWh]", &p.fabbisogno_soddisfacibile_bin, FEnergia, Totali::Soddisfatto},
        {9, "Calcolo del COP effettivo", &p.COP_effettivo_bin, FDue, Totali::Nessuno},
        {11, "Fabb. di energia in ingresso[kWh]", &p.energia_ingresso_bin, FEnergia, Totali::Ingresso},
    };
    return Nuovo(p, true, u_misura).Pagina(tabelle);
}
