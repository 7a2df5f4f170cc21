#pragma once

// The generation kinds of a combustion generator as the generator archive numbers them
// (`TipologiaGenerazione`): the archive card's list and the report's description of an archive row.
inline constexpr const char *const VociGenerazioneArchivio[] = {
    "Atmosferici tipo B antecedenti al 1996",
    "Atmosferici tipo B - classe * (1 stella)",
    "Atmosferici tipo B - classe ** (2 stelle)",
    "A camera stagna tipo C per impianti autonomi *** (3 stelle)",
    "A gas o gasolio, bruciatore ad aria soffiata o premiscelati, modulanti, classe ** (2 stelle)",
    "A gas a condensazione **** (4 stelle) con T fumi - T acqua ritorno a Pn < 12 °C",
    "A gas a condensazione **** (4 stelle) con T fumi - T acqua ritorno a Pn tra 12 e 24 °C",
    "A gas a condensazione **** (4 stelle) con T fumi - T acqua ritorno a Pn > 24 °C",
    "Ad aria calda a gas o gasolio con bruc. ad aria soff. o premiscelato, funz. on-off",
    "Ad aria calda a gas o gasolio, bruc. ad aria soff. o prem., funz. bistadio o modulante",
    "Ad aria calda a gas a condensazione regolazione modulante aria gas",
    "Tipologia non schematizzata",
};

// The same kinds as the project numbers them (`rend_generazione_tipo_generatore`), in the words of the
// precalculated-efficiency page.
inline constexpr const char *const VociGenerazioneProgetto[] = {
    "Atmosferici tipo B - classe ** (2 stelle)",
    "A camera stagna tipo C per impianti autonomi *** (3 stelle)",
    "A gas o gasolio, bruciatore ad aria soffiata o premiscelati, modulanti, classe ** (2 stelle)",
    "A gas a condensazione **** (4 stelle) con T fumi - T acqua ritorno a Pn < 12 °C",
    "A gas a condensazione **** (4 stelle) con T fumi - T acqua ritorno a Pn tra 12 e 24 °C",
    "A gas a condensazione **** (4 stelle) con T fumi - T acqua ritorno a Pn > 24 °C",
    "Ad aria calda a gas o gasolio con bruciatore ad aria soffiata o premiscelato, funzionamento on-off",
    "Ad aria calda a gas o gasolio, bruciatore ad aria soffiata o premiscelato, funzionamento bistadio o modulante",
    "Ad aria calda a gas a condensazione regolazione modulante aria gas",
    "Tipologia non schematizzata",
    "Atmosferici tipo B antecedenti al 1996",
    "Atmosferici tipo B - classe * (1 stella)",
};

// A heat pump's kinds (`ComboTipologiaSistema`, the archive's `TipologiaSistema`), as the plant's list
// words them.
inline constexpr const char *const VociTipologiaPompaCalore[] = {
    "Ad espansione diretta \"aria-aria\" (raffreddate ad aria)",
    "Ad espansione diretta \"acqua-aria\" (raffreddate ad acqua)",
    "Sistemi idronici \"aria-acqua\" (raffreddati ad aria)",
    "Sistemi idronici \"acqua-acqua\" (raffreddati ad acqua)",
};

// A heat pump's distribution pump, as its dialog lists them: the running mode and the speed.
inline constexpr const char *const VociModalitaPompaDistribuzione[] = {"Continua", "Intermittente"};
inline constexpr const char *const VociVelocitaPompaDistribuzione[] = {"Costante", "Non costante"};
