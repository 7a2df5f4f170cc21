// The reason for the certificate that the printed certificates tick and the certificate files declare,
// from the kind of intervention (`ambito2015`): one mapping, so that paper and files tell one story.
#pragma once

enum class MotivazioneAttestato {
    Nessuna = -1,
    NuovaCostruzione = 0,
    PassaggioProprieta = 1,
    Locazione = 2,
    RistrutturazioneImportante = 3,
    RiqualificazioneEnergetica = 4,
    Altro = 5,
};

// Demolition and rebuilding, extension and the two levels of major renovation are major renovations;
// a generator replacement, alone or with other work on the envelope or the plant, is an energy
// requalification (DM 26/06/2015, 1.4.3).
constexpr MotivazioneAttestato MotivazioneDiAmbito(int ambito2015)
{
    switch (ambito2015) {
    case 0: return MotivazioneAttestato::NuovaCostruzione;
    case 1: return MotivazioneAttestato::PassaggioProprieta;
    case 2: return MotivazioneAttestato::Locazione;
    case 3:
    case 4:
    case 5:
    case 6: return MotivazioneAttestato::RistrutturazioneImportante;
    case 7:
    case 9:
    case 10:
    case 11: return MotivazioneAttestato::RiqualificazioneEnergetica;
    case 8: return MotivazioneAttestato::Altro;
    default: return MotivazioneAttestato::Nessuna;
    }
}
