// Label tables of the building's monthly energy balances: hot water, heating, heat exchanged through
// the envelope, heat gains. Rows from 1.

#include "engine/passi_calcolo.h"

#include "engine/ambiente_calcolo.h"
#include "engine/stato_servizi.h"

namespace {

struct RigaLegenda {
    const char *descrizione;
    const char *simbolo;
};

const RigaLegenda LegendaBilancioACS[] = {
    {"Fabbisogno energetico", "QW,nd"},
    {"Calore recuperato dalle docce", "QW,r"},
    {"Fabbisogno energetico netto", "Q'W,nd"},
    {"Perdite di erogazione", "QW,l,er"},
    {"Perdite di distribuzione", "QW,l,d"},
    {"Perdite di accumulo", "QW,l,s"},
    {"Fabb. richiesto alla generazione", "QW,gn,out"},
    {"Energia prod. dell'imp. solare", "QW,sol,out"},
    {"Fabb. di integrazione", "Q'W,gn,out"},
    {"Perdite di generazione", "QW,l,gn"},
    {"Fabb. all'ingr. della generazione", "QW,gn,in"},
    {"Perdite totali recuperate", "QW,lrh"},
    {"Fabb. ausiliari elettrici", "EW,aux"},
};

const RigaLegenda LegendaBilancioRiscaldamento[] = {
    {"Fabbisogno energetico", "QH,nd"},
    {"Perdite recuperate dall\u2019ACS", "Qlrh,W"},
    {"Fabbisogno netto di energia", "Q'H"},
    {"Perdite di emissione", "QH,l,e"},
    {"Perdite di regolazione", "QH,l,rg"},
    {"Fabb. di en. in uscita rete distrib.", "QH,d,out"},
    {"Perdite di distribuzione", "QHl,d"},
    {"Fabb. di en. in ingr. rete distrib.", "QH,d,in"},
    {"Fabb. di en. in uscita al gener.", "QH,gn,out"},
    {"Perdite di generazione", "QH,l,gn"},
    {"Fabb. di en. in ingr. al gener.", "QH,gn,in"},
    {"Fabb. di en. in ingr. al gener.", "QH+W,gn,in"},
    {"Fabb. ausiliari elettrici", "EH,aux"},
    {"Fabb. di en. in ingresso alla PDC", "EH,ph,in"},
};

const RigaLegenda LegendaScambiTermici[] = {
    {"En. term. scamb. per trasmissione", "QH,D"},
    {"En. term. scamb. per ventilazione", "QH,v"},
    {"En. term. scamb. per trasm. terreno", "QH,g"},
    {"En. term. scamb. per trasm. amb. non risc.", "QH,u"},
    {"En. term. scamb. per trasm. amb. a t. cost.", "QH,a"},
    {"En. term. scamb. globale per trasm. ", "QH,tr,adj"},
    {"Extra flusso termico", "Extraflusso"},
    {"Extra flusso termico amb. non clim.", "Extrafl. da U"},
    {"Apporti di en. term. sol. da comp. opachi", "Qsol,op"},
    {"En. term. totale", "QH,tr"},
};

const RigaLegenda LegendaApporti[] = {
    {"Apporti energetici interni", "Qint"},
    {"Apporti di en. term. sol. da comp. opachi", "Qsol,op"},
    {"Apporti di en. term. sol. da comp. vetrati", "Qsol,w"},
};

template <std::size_t N, std::size_t R>
void Riempi(std::array<QString, N> &descrizioni, std::array<QString, N> &simboli, const RigaLegenda (&righe)[R])
{
    static_assert(N == R + 1, "rows from 1");
    for (std::size_t r = 0; r < R; ++r) {
        descrizioni[r + 1] = QString::fromUtf8(righe[r].descrizione);
        simboli[r + 1] = QString::fromUtf8(righe[r].simbolo);
    }
}

} // namespace

void InizializzaLegendeBilanci()
{
    TracciaPasso("InizializzaLegendeBilanci");
    Riempi(DescrizioniBilancioACS, SimboliBilancioACS, LegendaBilancioACS);
    Riempi(DescrizioniBilancioRiscaldamento, SimboliBilancioRiscaldamento, LegendaBilancioRiscaldamento);
    Riempi(DescrizioniScambiTermici, SimboliScambiTermici, LegendaScambiTermici);
    Riempi(DescrizioniApporti, SimboliApporti, LegendaApporti);
}
