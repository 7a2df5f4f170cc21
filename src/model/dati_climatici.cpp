/*
 * Builds the table that ties the fields of a climate record to their element names in the project
 * file, and holds the one template record of the municipality used last. The table is filled once,
 * during static initialisation: plain fields and monthly series first, then the irradiation
 * series, then the summer values one by one. The order of its entries is the order of the
 * elements, so a field moved here moves in the file.
 */
#include "model/dati_climatici.h"

#include "model/campi_supporto.h"

#include <vector>

using namespace campi_supporto;

namespace {

using C = TipoDatiClimatici;

TabellaCampi CreaCampiDatiClimatici()
{
    std::vector<Campo> c{
        campo<&C::comune>("comune", ""),
        campo<&C::provincia>("provincia", Forma::TestoFisso, "  ", 2),
        campo<&C::regione>("regione", ""),
        campo<&C::CodiceCatasto>("CodiceCatasto", ""),
        campo<&C::CAP>("CAP", ""),
        campo<&C::altezza_slm>("altezza_slm", 0),
        campo<&C::gradi_giorno>("gradi_giorno", 0),
        campo<&C::periodo_riscaldamento>("periodo_riscaldamento", 0),
        campo<&C::latitudine>("latitudine", 0),
        campo<&C::longitudine>("longitudine", 0),
        campo<&C::zona_climatica>("zona_climatica", Forma::TestoFisso, " ", 1),
        campo<&C::velocita_del_vento>("velocità_del_vento", 0),
        campo<&C::direzione_del_vento>("direzione_del_vento", Forma::TestoFisso, "  ", 2),
        campo<&C::zona_ventosa>("zona_ventosa", Forma::TestoFisso, " ", 1),
        campo<&C::ampiezza_max_estiva>("ampiezza_max_estiva", 0),
        campo<&C::temperatura_max_estiva>("temperatura_max_estiva", 0),
        campo<&C::temprif>("temprif", 0),
        campo<&C::Istat>("Istat", ""),
        campo<&C::immagine>("immagine", Forma::Immagine, ""),
        campo<&C::immagineRegione>("immagineRegione", Forma::Immagine, ""),
        campo<&C::immagineProvincia>("immagineProvincia", Forma::Immagine, ""),
        campo<&C::mappa>("mappa", Forma::Immagine, ""),
        campoVettore<&C::temperature_esterne, float>("temperature_esterne/Mese", 1, 12, "%02d", 0),
        campoVettore<&C::pressioni, float>("pressioni/Mese", 1, 12, "%02d", 0),
        campoVettore<&C::escursioni, float>("escursioni/Mese", 1, 12, "%02d", 0),
    };
    // Kind outer, month inner; a month's row of kinds is one element of the outer array.
    for (int t = 1; t <= 7; ++t)
        c.push_back(Serie(Interna(QByteArray("irraggiamenti/Tipo") + QByteArray::number(t).rightJustified(2, '0') + "Mese"),
                          Forma::Single, AccessoIndice2<&C::irraggiamenti>(0, t), 1, 12, "%02d",
                          sizeof(IrraggiamentiMensili::value_type), 0));
    // The name carries the hour (index + 5), so each element is reached directly.
    for (int t = 1; t <= 10; ++t) {
        // Ten kinds by fifteen hours give 150 entries. For t = 3 and h = 1 the name ends in
        // "Tipo03Ora06" and the value is irradianza_estiva[1][3]; the step of 0 keeps the 6 in the
        // name from shifting the address.
        const char *nome = Interna(QByteArray("irradianza_estiva/Tipo") + QByteArray::number(t).rightJustified(2, '0') + "Ora");
        for (int h = 1; h <= 15; ++h)
            c.push_back(Serie(nome, Forma::Single, AccessoIndice2<&C::irradianza_estiva>(h, t), h + 5, 1, "%02d", 0, 0));
    }
    return TabellaCampi{"DatiClimatici", std::move(c)};
}

} // namespace

const TabellaCampi CampiDatiClimatici = CreaCampiDatiClimatici();

// Bound once to a heap record that nothing here frees; assigning through the reference replaces
// the contents, so its users keep sharing one object.
TipoDatiClimatici &DatiClimaticiPredefiniti = *new TipoDatiClimatici;
