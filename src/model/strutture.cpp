#include "model/strutture.h"

CodiceZona DecodificaZonaProprietaria(int codice)
{
    if (codice >= 1 && codice <= 100)
        return {TipoCodiceZona::ZonaTermica, codice};
    if (codice > BaseCodiceZonaTemperaturaCostante && codice <= BaseCodiceZonaTemperaturaCostante + 100)
        return {TipoCodiceZona::TemperaturaCostante, codice - BaseCodiceZonaTemperaturaCostante};
    if (codice > BaseCodiceZonaNonRiscaldata && codice <= BaseCodiceZonaNonRiscaldata + 100)
        return {TipoCodiceZona::NonRiscaldata, codice - BaseCodiceZonaNonRiscaldata};
    return {};
}

CodiceZona DecodificaAdiacenza(int codice)
{
    switch (codice) {
    case AdiacenzaEsterno: return {TipoCodiceZona::Esterno, 0};
    case AdiacenzaTerreno: return {TipoCodiceZona::Terreno, 0};
    case AdiacenzaInterno: return {TipoCodiceZona::Interno, 0};
    default: break;
    }
    const CodiceZona z = DecodificaZonaProprietaria(codice);
    // A bare thermal-zone number is no adjacency: no code names a thermal zone as neighbour.
    return z.tipo == TipoCodiceZona::ZonaTermica ? CodiceZona{} : z;
}

QString TestoAdiacenza(int codice)
{
    const CodiceZona z = DecodificaAdiacenza(codice);
    switch (z.tipo) {
    case TipoCodiceZona::Esterno: return QStringLiteral("esterno");
    case TipoCodiceZona::Terreno: return QStringLiteral("terreno");
    case TipoCodiceZona::Interno: return QStringLiteral("interno");
    case TipoCodiceZona::TemperaturaCostante:
        return QStringLiteral("ZTC") + QStringLiteral("%1").arg(z.numero, 2, 10, QLatin1Char('0'));
    case TipoCodiceZona::NonRiscaldata:
        return QStringLiteral("ZNR") + QStringLiteral("%1").arg(z.numero, 2, 10, QLatin1Char('0'));
    case TipoCodiceZona::ZonaTermica: case TipoCodiceZona::Nessuno: break;
    }
    return {};
}

using S = StrutturaEdilizia;
const TabellaCampi CampiStrutturaEdilizia{"StrutturaEdilizia", {
    FuoriDalFile(campo<&S::usato>("usato", Forma::TestoFisso, "N", 1)),
    campo<&S::zona_termica>("zona_termica", 0),
    campo<&S::superficie>("superficie", 0),
    campo<&S::struttura_tipo>("struttura_tipo", 1),
    campo<&S::trasmittanza_totale>("trasmittanza_totale", 0),
    campo<&S::esposizione>("esposizione", Forma::TestoFisso, "  ", 2),
    campo<&S::adiacenza>("adiacenza", AdiacenzaEsterno),
    campo<&S::areaeq>("areaeq", 0),
    campoVettore<&S::aree_equivalenti_Mese, float>("aree_equivalenti_Mese", 1, MesiAreeEquivalenti, "%02d", 0),
    campo<&S::colore>("colore", 0),
    campo<&S::Fer>("Fer", 0),
    campo<&S::Ft>("Ft", 1),
    campo<&S::g>("g", 0),
    campo<&S::Fc>("Fc", 0),
    campo<&S::angolo>("angolo", 0),
    campo<&S::angoloOrizz>("angoloOrizz", 0),
    campo<&S::angoloVert>("angoloVert", 0),
    campo<&S::dsub>("dsub", 0),
    campo<&S::csub>("csub", 0),
    campo<&S::bsuh>("bsuh", 0),
    campo<&S::asuh>("asuh", 0),
    campo<&S::tipo_terreno>("tipo_terreno", 0),
    campo<&S::localizzazione>("localizzazione", 0),
    campo<&S::tipoAreaequivalente>("tipoAreaequivalente", 0),
    campo<&S::Fpt>("Fpt", 0),
    campo<&S::handleDXF>("handleDXF", Forma::Long, 0),
    campo<&S::NumeroEntita>("NumeroEntita", Forma::Long, 0),
    campo<&S::tipo_isolamento>("tipo_isolamento", 0),
    campo<&S::collocazione>("collocazione", 0),
    campo<&S::p>("p", 0),
    campo<&S::lambda_ter>("lambda_ter", 0),
    campo<&S::falda>("falda", 0),
    campo<&S::volume_aria_piano_interrato>("volume_aria_piano_interrato", 0),
    campo<&S::Rn>("Rn", 0),
    campo<&S::dn>("dn", 0),
    campo<&S::w>("w", 0),
    campo<&S::D>("D", 0),
    campo<&S::lambda_is>("lambda_is", 0),
    campo<&S::z>("z", 0),
    campo<&S::Uw>("Uw", 0),
    campo<&S::H>("H", 0),
    campo<&S::Eps>("Eps", 0),
    campo<&S::Rg>("Rg", 0),
    campo<&S::Uf>("Uf", 0),
    campo<&S::trasm_pavi>("trasm_pavi", 0),
    campo<&S::terreno_metodo_calcolo>("terreno_metodo_calcolo", Vuoto::Invariato()),
    campo<&S::Rf>("Rf", -1),
    campo<&S::superficie_lorda>("superficie_lorda", 0),
    campo<&S::contribuisceH_primo_T>("contribuisceH_primo_T", 1),
    campo<&S::Rsi>("Rsi", -1),
    campo<&S::Rse>("Rse", -1),
    campo<&S::locale>("locale", 0),
    campo<&S::terreno_ambiente_confinante>("terreno_ambiente_confinante", 0),
    campo<&S::fv>("fv", 0),
    campo<&S::inclinata>("inclinata", 0),
    // Written, but the reader does not take it back: it is 0 after every load.
    campo<&S::trascurabile>("trascurabile", 0),
    campo<&S::tipovetro>("tipovetro", 0),
    campo<&S::tipomuro>("tipomuro", 0),
    campo<&S::Note>("Note", ""),
    // Ground data that only older files carry.
    SoloInLettura(campo<&S::dis>("dis", 0)),
    SoloInLettura(campo<&S::epsilon>("epsilon", 0)),
    // Results of the calculation's dynamic analysis of the structure: overwritten by every calculation.
    FuoriDalFile(campo<&S::capacita_interna>("capacita_interna", Vuoto::Invariato())),
    FuoriDalFile(campo<&S::capacita_esterna>("capacita_esterna", Vuoto::Invariato())),
    FuoriDalFile(campo<&S::trasmittanza_periodica>("trasmittanza_periodica", Vuoto::Invariato())),
    FuoriDalFile(campo<&S::fattore_attenuazione>("fattore_attenuazione", Vuoto::Invariato())),
    FuoriDalFile(campo<&S::sfasamento>("sfasamento", Vuoto::Invariato())),
}};

using P = PonteTermico;
const TabellaCampi CampiPonteTermico{"PonteTermico", {
    FuoriDalFile(campo<&P::usato>("usato", Forma::TestoFisso, "N", 1)),
    campo<&P::lunghezza>("lunghezza", 0),
    campo<&P::trasmittanza>("trasmittanza", 0),
    campo<&P::struttura_edilizia>("struttura_edilizia", 0),
    campo<&P::ponte_tipo>("ponte_tipo", 1),
    campo<&P::locale>("locale", 0),
    campo<&P::Note>("Note", ""),
    campo<&P::handleDXF>("handleDXF", Forma::Long, Vuoto::Invariato()),
    campo<&P::NumeroEntita>("NumeroEntita", Forma::Long, Vuoto::Invariato()),
}};
