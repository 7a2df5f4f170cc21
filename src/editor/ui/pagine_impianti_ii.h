// The plant pages' second share in the project window: the heat pump's page, the distribution method and
// its buttons, the lighting-zone list, the photovoltaic factor, the biomass zone boxes and the
// cogeneration mode.
#pragma once

class progetto;

// Made once with the plant pages.
void CostruisciPagineImpiantiII(progetto &f);
// The biomass generator's zone boxes, one per zone in use, ticked from the stored list only.
void CreaCaselleZoneBiomasse(progetto &f);
// The display's share (its fill of the heat pump's page and of these pages).
void MostraPagineImpiantiII(progetto &f);
// The hooks, follow-ups and the calculation report's EER chart; once at start-up.
void RegistraPagineImpiantiII();
// Takes them away again (tests).
void CancellaPagineImpiantiII();
