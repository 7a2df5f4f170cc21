#include "engine/dati_rinnovabili.h"

#include "model/progetto.h"
#include "platform/valori.h"

std::vector<ValoreControlloRinnovabili> ValoriControlliRinnovabili()
{
    using V = ValoreControlloRinnovabili;
    const DatiBiomasse &b = DatiProgetto.biomasse;
    const DatiTeleriscaldamento &t = DatiProgetto.teleriscaldamento;
    const DatiCogenerazione &c = DatiProgetto.cogenerazione;
    const auto elenco = [](const char *nome, int indice, int valore) {
        return V{QString::fromLatin1(nome), indice, V::Elenco, valore, {}};
    };
    const auto casella = [](int indice, int valore) {
        return V{QStringLiteral("CheckBiomasseF"), indice, V::Casella, valore, {}};
    };
    const auto testo = [](int indice, float valore, const char16_t *modello) {
        return V{QStringLiteral("Text1"), indice, V::Testo, 0, Formato(valore, QStringView(modello))};
    };
    return {
        elenco("ComboGeneratoreBiomasse", -1, b.tipologia_generatore),
        casella(0, b.installazione_esterno),
        casella(1, b.camino_max_10_m),
        casella(2, b.temperatura_max_65_C),
        casella(3, b.generatore_monostadio),
        casella(6, b.serbatoio_inerziale),
        casella(4, b.camino_max_10_m_no_chiusura),
        elenco("ComboGeneratoreBiomasseTemp", -1, b.temperatura_ritorno),
        testo(117, b.potenza_ele_ausiliari_carico_pieno, u"########0"),
        testo(118, b.potenza_ele_ausiliari_carico_parziale, u"########0"),
        testo(119, b.potenza_ele_ausiliari_carico_nullo, u"########0"),
        testo(120, b.volume_serbatoio_inerziale, u"########0.0"),
        testo(135, b.potenza_utile_nominale, u"########0.0"),
        testo(136, b.rendimento_dichiarato, u"########0.000"),
        elenco("Combo32", -1, b.serbatoio_accumulo_inerziale),
        elenco("ComboTele", 1, t.ubicazione_sottostazione),
        elenco("ComboTele", 2, t.tipo_rete),
        elenco("ComboTele", 0, t.tipo_combustibile),
        testo(121, t.temperatura_media_sottostazione, u"########0.0"),
        testo(122, t.potenza_nominale_sottostazione, u"########0.0"),
        testo(123, t.fattore_perdita_sottostazione, u"########0.0"),
        testo(124, t.potenza_ausiliari_ele, u"##########0"),
        elenco("ComboTipoCoge", -1, c.tipo_coge),
        elenco("ComboTipoCogeFunzionamento", -1, c.tipo_coge_funzionamento),
        elenco("ComboCogeTipoCurve", -1, c.tipo_curve),
        testo(112, c.potenza_ele_sezione_coge, u"##########0.00"),
        testo(113, c.potenza_termica_sezione_coge, u"##########0.00"),
        testo(62, c.potenza_elettrica_ausiliari, u"##########0.0##"),
        elenco("ComboPotenzaAuxEleCogenerazione", 0, c.tipo_funzionamento_ausiliari_elettrici),
        testo(114, c.capacita_accumulo_inerziale, u"##########0.0"),
        testo(115, c.temperatura_mandata, u"##########0.0"),
        testo(116, c.temperatura_ritorno, u"##########0.0"),
        testo(138, c.rendimento_elettrico, u"##########0.000"),
        testo(137, c.rendimento_temico, u"##########0.000"),
        casella(5, c.sistema_assorbimento),
    };
}

StatoPulsantiRinnovabili StatoPulsantiDatiRinnovabili()
{
    StatoPulsantiRinnovabili s{DatiProgetto.biomasse.serbatoio_accumulo_inerziale == 1, std::nullopt};
    if (DatiProgetto.cogenerazione.tipo_curve == 0)
        s.curveCostruttore = false;
    else if (DatiProgetto.cogenerazione.tipo_curve == 1)
        s.curveCostruttore = true;
    return s;
}
