// Developer-mode files of the cooling and heat-pump steps, rewritten at every run of their step in
// the developer folder.
#include "engine/freddo_pdc_sviluppatore.h"

#include "engine/ambiente_calcolo.h"
#include "engine/calcolo.h"
#include "engine/freddo_pdc.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include "engine/impianto_comune.h"


namespace {

const QString FineRiga = QStringLiteral("\r\n");

bool ZonaInUso(int z) { return SlotUsato(ZoneTermiche[std::size_t(z)].usato); }

// Twelve monthly values of zone z in kWh, each followed by a blank, then the yearly sum.
QString RigaEnergie(const MesiZone &serie, int z)
{
    QString riga;
    float somma = 0;
    for (int m = 1; m <= MesiAnno; ++m) {
        riga += Formato(serie[m][z] / 3.6f, u"#############0") + QLatin1Char(' ');
        somma += serie[m][z];
    }
    return riga + QStringLiteral(" - Tot.: ") + Formato(somma / 3.6f, u"#############0");
}

QString RigaValori(const MesiZone &serie, int z, QStringView formato)
{
    QString riga;
    for (int m = 1; m <= MesiAnno; ++m)
        riga += Formato(serie[m][z], formato) + QLatin1Char(' ');
    return riga;
}

template <class Serie> QString RigaMesi(const Serie &serie, QStringView formato, float divisore = 1)
{
    QString riga;
    for (int m = 1; m <= MesiAnno; ++m)
        riga += Formato(serie[m] / divisore, formato) + QLatin1Char(';');
    return riga;
}

template <int N>
QString TestoBin(const CalcoloBinPDC<N> &r, const std::array<QString, 12> &titoli, const std::array<QString, 3> &chiusure, bool uta)
{
    const FreddoPompeCalore &f = Stato().freddo_pdc;
    const QString f5 = QStringLiteral("#####0.00000;-#####0.00000;\\ ");
    const QString f0 = QStringLiteral("#####0;-#####0;\\ ");
    const QString f1 = QStringLiteral("#####0.0;-#####0.0;\\ ");
    const QString f2 = QStringLiteral("#####0.00;-#####0.00;\\ ");
    const QString f3 = QStringLiteral("#####0.000;-#####0.000;\\ ");
    QString t;
    t += QStringLiteral("Hmese") + FineRiga + RigaMesi(f.Hmese, f5) + FineRiga;
    t += QStringLiteral("delta_sigma_max") + FineRiga + RigaMesi(f.delta_sigma_max, f5) + FineRiga;
    t += QStringLiteral("sigma_mese") + FineRiga + RigaMesi(f.sigma_mese, f5) + FineRiga + FineRiga + FineRiga;
    using SerieBin = typename CalcoloBinPDC<N>::SerieBin;
    const std::array<const SerieBin *, 12> tabelle{&r.Kbin_mese, &r.gradi_ora_bin, &r.fabbisogno_bin, &r.fabbisogno_bin_limiti,
                                                   &r.potenza_PDC_bin, &r.fabbisogno_soddisfacibile_bin, &r.fattore_carico_bin,
                                                   &r.rendimento_II_bin, &r.COP_max_bin, &r.COP_effettivo_bin, &r.COP_corretto_bin,
                                                   &r.energia_ingresso_bin};
    const std::array<const QString *, 12> formati{&f5, &f0, &f0, &f0, &f1, &f0, &f2, &f3, &f2, &f2, &f2, &f0};
    for (std::size_t k = 0; k < tabelle.size(); ++k) {
        t += titoli[k] + FineRiga + FineRiga;
        for (int b = 0; b < N; ++b) {
            t += QString::number(TemperaturaPrimoBinPDC + b) + QStringLiteral(" [°C]") + QLatin1Char(';');
            t += RigaMesi((*tabelle[k])[std::size_t(b)], *formati[k]) + FineRiga;
        }
        t += FineRiga;
    }
    t += FineRiga + FineRiga + chiusure[0] + FineRiga + RigaMesi(r.Q_soddisfatto, f0, 3.6f);
    t += FineRiga + FineRiga + chiusure[1] + FineRiga + RigaMesi(r.COP_medio_mensile, f2);
    t += FineRiga + FineRiga + chiusure[2] + FineRiga + RigaMesi(r.E_primaria, f0, 3.6f);
    if (uta) {
        t += FineRiga + FineRiga + QStringLiteral("Fattore_rid_tempo_UTA_potenza_collegamento_combustione") + FineRiga +
             RigaMesi(Fattore_rid_tempo_UTA_potenza_collegamento_combustione, f5);
        t += FineRiga + FineRiga + QStringLiteral("Fattore_rid_tempo_UTA_potenza_collegamento_PDC") + FineRiga +
             RigaMesi(Fattore_rid_tempo_UTA_potenza_collegamento_PDC, f5);
    }
    return t + FineRiga;
}

} // namespace

void ScriviRisultatiRaffrescamento()
{
    const FreddoPompeCalore &f = Stato().freddo_pdc;
    QString t;
    for (int z = 1; z <= MaxZoneCalcolo; ++z) {
        if (!ZonaInUso(z))
            continue;
        t += QStringLiteral("Zona ") + QString::number(z) + FineRiga + FineRiga;
        // The fraction and the days are shown as they are, not as energies.
        t += QStringLiteral("FC_zona") + FineRiga + RigaValori(f.FC_zona, z, u"#############0.000") + FineRiga + FineRiga + FineRiga;
        t += QStringLiteral("GGme_raffrescamento_zona") + FineRiga + RigaValori(GGme_raffrescamento, z, u"#############0") + FineRiga +
             FineRiga + FineRiga;
        t += QStringLiteral("Qc_tr") + FineRiga + RigaEnergie(Qc_tr_mese, z) + FineRiga + FineRiga + FineRiga;
    }
    ScriviFileSviluppatore(QStringLiteral("risultatiRaffrescamento.txt"), t);
}

void ScriviRisultatiGenerazioneRaffrescamento()
{
    const FreddoPompeCalore &f = Stato().freddo_pdc;
    QString t;
    for (int z = 1; z <= MaxZoneCalcolo; ++z) {
        if (!ZonaInUso(z) || ZoneTermiche[std::size_t(z)].raffrescamento.impianto_installato != 1)
            continue;
        t += QStringLiteral("Zona ") + QString::number(z) + FineRiga + FineRiga;
        const std::array<std::pair<const char *, const MesiZone *>, 7> energie{{{"QC_r_zona", &f.QC_r_zona},
                                                                                {"QC_l_e_k_zona", &f.QC_l_e_k_zona},
                                                                                {"QC_l_rg_k_zona", &f.QC_l_rg_k_zona},
                                                                                {"Qmax_zona", &f.Qmax_zona},
                                                                                {"Qv_raff_zona", &f.Qv_raff_zona},
                                                                                {"Qe_l_zona", &f.Qe_l_zona},
                                                                                {"QC_P_zona", &f.QC_P_zona}}};
        for (const auto &[nome, serie] : energie) {
            QString riga;
            float somma = 0;
            for (int m = 1; m <= MesiAnno; ++m) {
                riga += Formato((*serie)[m][z] / 3.6f, u"#############0") + QLatin1Char(' ');
                somma += (*serie)[m][z];
            }
            riga += Formato(somma / 3.6f, u"#############0") + QLatin1Char(' ');
            t += QString::fromLatin1(nome) + FineRiga + riga + FineRiga + FineRiga;
        }
        const std::array<std::pair<const char *, const MesiZone *>, 4> fattori{
            {{"EER_zona", &f.EER_zona}, {"Fk_zona", &f.Fk_zona}, {"eta1_zona", &f.eta1_zona}, {"etaMM_zona", &f.etaMM_zona}}};
        for (std::size_t k = 0; k < fattori.size(); ++k) {
            t += QString::fromLatin1(fattori[k].first) + FineRiga + RigaValori(*fattori[k].second, z, u"#############0.000") + FineRiga;
            t += k == 0 ? FineRiga : FineRiga + FineRiga;
        }
    }
    ScriviFileSviluppatore(QStringLiteral("pompeCalore.txt"), t);
}

void ScriviRisultatiPDC()
{
    const std::array<QString, 12> titoli{
        QStringLiteral("Kbin,mese"),
        QStringLiteral("Gradi ora dei BIN mensili"),
        QStringLiteral("Distribuzione del fabbisogno applicato sui BIN"),
        QStringLiteral("Controllo TOL e T cut off"),
        QStringLiteral("Potenza pompa di calore"),
        QStringLiteral("Fabbisogno che può essere soddisfatto dalla pompa di calore in funzione della sua potenza [kWh]"),
        QStringLiteral("Fattore di carico effettivo della pompa di calore"),
        QStringLiteral("Rendimenti secondo principio effettivi"),
        QStringLiteral("Calcolo del COP massimo"),
        QStringLiteral("Calcolo del COP effettivo"),
        QStringLiteral("COP effettivo corretto tenendo conto del fattore di carico effettivo"),
        QStringLiteral("Fabbisogno di energia  in ingresso alla pompa di calore [kWh]"),
    };
    const std::array<QString, 3> chiusure{QStringLiteral("Fabbisogno soddisfatto dalla PDC  [kWh]"), QStringLiteral("COP medio mensile "),
                                          QStringLiteral("Fabbisogno di energia in ingresso alla PDC [kWh]")};
    ScriviFileSviluppatore(QStringLiteral("pompaCalore.csv"), TestoBin(Stato().freddo_pdc.pdc, titoli, chiusure, true));
}

void ScriviRisultatiPDCACS()
{
    const std::array<QString, 12> titoli{
        QStringLiteral("Kbin,mese ACS"),
        QStringLiteral("Gradi ora dei BIN mensili ACS"),
        QStringLiteral("Distribuzione del fabbisogno applicato sui BIN ACS"),
        QStringLiteral("Controllo TOL e T cut off ACS"),
        QStringLiteral("Potenza pompa di calore ACS"),
        QStringLiteral("Fabbisogno che può essere soddisfatto dalla pompa di calore ACS in funzione della sua potenza [kWh]"),
        QStringLiteral("Fattore di carico effettivo della pompa di calore ACS"),
        QStringLiteral("Rendimenti secondo principio effettivi ACS"),
        QStringLiteral("Calcolo del COP massimo ACS"),
        QStringLiteral("Calcolo del COP effettivo ACS"),
        QStringLiteral("COP effettivo corretto tenendo conto del fattore di carico effettivo ACS"),
        QStringLiteral("Fabbisogno di energia per ACS in ingresso alla pompa di calore ACS [kWh]"),
    };
    const std::array<QString, 3> chiusure{QStringLiteral("Fabbisogno soddisfatto dalla PDC ACS [kWh]"), QStringLiteral("COP medio mensile ACS"),
                                          QStringLiteral("Fabbisogno di energia in ingresso alla PDC ACS  [kWh]")};
    ScriviFileSviluppatore(QStringLiteral("pompaCaloreACS.csv"), TestoBin(Stato().freddo_pdc.pdc_acs, titoli, chiusure, false));
}
