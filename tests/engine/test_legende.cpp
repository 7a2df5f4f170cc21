// Label tables of the energy balances and of the service modules, whole.
#include "ambiente_prova.h"

#include "engine/passi_calcolo.h"
#include "engine/stato_servizi.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

template <std::size_t N> QStringList Righe(const std::array<QString, N> &d, const std::array<QString, N> &s, std::size_t da)
{
    QStringList r;
    for (std::size_t i = da; i < N; ++i)
        r << d[i] + QStringLiteral(" | ") + s[i];
    return r;
}

QStringList Attese(std::initializer_list<const char *> righe)
{
    QStringList r;
    for (const char *t : righe)
        r << QString::fromUtf8(t);
    return r;
}

TEST(Legende, EnergyBalanceTables)
{
    AmbienteProva ambiente;
    InizializzaLegendeBilanci();
    EXPECT_EQ(Righe(DescrizioniBilancioACS, SimboliBilancioACS, 1),
              Attese({"Fabbisogno energetico | QW,nd", "Calore recuperato dalle docce | QW,r",
                      "Fabbisogno energetico netto | Q'W,nd", "Perdite di erogazione | QW,l,er",
                      "Perdite di distribuzione | QW,l,d", "Perdite di accumulo | QW,l,s",
                      "Fabb. richiesto alla generazione | QW,gn,out", "Energia prod. dell'imp. solare | QW,sol,out",
                      "Fabb. di integrazione | Q'W,gn,out", "Perdite di generazione | QW,l,gn",
                      "Fabb. all'ingr. della generazione | QW,gn,in", "Perdite totali recuperate | QW,lrh",
                      "Fabb. ausiliari elettrici | EW,aux"}));
    EXPECT_EQ(Righe(DescrizioniBilancioRiscaldamento, SimboliBilancioRiscaldamento, 1),
              Attese({"Fabbisogno energetico | QH,nd", "Perdite recuperate dall’ACS | Qlrh,W",
                      "Fabbisogno netto di energia | Q'H", "Perdite di emissione | QH,l,e",
                      "Perdite di regolazione | QH,l,rg", "Fabb. di en. in uscita rete distrib. | QH,d,out",
                      "Perdite di distribuzione | QHl,d", "Fabb. di en. in ingr. rete distrib. | QH,d,in",
                      "Fabb. di en. in uscita al gener. | QH,gn,out", "Perdite di generazione | QH,l,gn",
                      "Fabb. di en. in ingr. al gener. | QH,gn,in", "Fabb. di en. in ingr. al gener. | QH+W,gn,in",
                      "Fabb. ausiliari elettrici | EH,aux", "Fabb. di en. in ingresso alla PDC | EH,ph,in"}));
    EXPECT_EQ(Righe(DescrizioniScambiTermici, SimboliScambiTermici, 1),
              Attese({"En. term. scamb. per trasmissione | QH,D", "En. term. scamb. per ventilazione | QH,v",
                      "En. term. scamb. per trasm. terreno | QH,g", "En. term. scamb. per trasm. amb. non risc. | QH,u",
                      "En. term. scamb. per trasm. amb. a t. cost. | QH,a",
                      "En. term. scamb. globale per trasm.  | QH,tr,adj", "Extra flusso termico | Extraflusso",
                      "Extra flusso termico amb. non clim. | Extrafl. da U",
                      "Apporti di en. term. sol. da comp. opachi | Qsol,op", "En. term. totale | QH,tr"}));
    EXPECT_EQ(Righe(DescrizioniApporti, SimboliApporti, 1),
              Attese({"Apporti energetici interni | Qint", "Apporti di en. term. sol. da comp. opachi | Qsol,op",
                      "Apporti di en. term. sol. da comp. vetrati | Qsol,w"}));
    EXPECT_EQ(ambiente.traccia, QStringList{QStringLiteral("InizializzaLegendeBilanci")});
}

TEST(Legende, ServiceModuleTables)
{
    AmbienteProva ambiente;
    ImpostaEtichetteIlluminazione();
    InizializzaLegendaAscensori();
    ImpostaEtichetteUTA();
    EXPECT_EQ(Righe(DescrizioniIlluminazione, SimboliIlluminazione, 0),
              Attese({"Energia per illuminazione interna | EL,int,a", "Energia parassita interna | EL,int,p",
                      "Fabbisogno energ. di ill. interna | EL,int", "Fabbisogno energ. di ill. esterna | EL,est",
                      "Fabbisogno energ. per l'illuminazione | EL"}));
    EXPECT_EQ(Righe(DescrizioniTrasporto, SimboliTrasporto, 0),
              Attese({"Fabb. energ. per ascensori | EA", "Fabb. energ. per piattaforme elev. | EH",
                      "Fabb. energ. per montacarichi | EG", "Fabb. energ. per scale mobili | ES",
                      "Fabb. energ. per marciapiedi mob. | EM", "Fabb. energ. per trasp. persone o cose | ET"}));
    EXPECT_EQ(Righe(DescrizioniVentilazione, SimboliVentilazione, 1),
              Attese({"Energia per il ventil. di ripresa | Eve,rip", "Energia per il ventil. di mandata | Eve,man",
                      "Fabbisogno energ. per ventilazione | Eve,el"}));
    EXPECT_EQ(ambiente.traccia, (QStringList{QStringLiteral("ImpostaEtichetteIlluminazione"),
                                             QStringLiteral("InizializzaLegendaAscensori"),
                                             QStringLiteral("ImpostaEtichetteUTA")}));
}

} // namespace
