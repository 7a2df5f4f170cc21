// The climate archive as the municipality routines of the model reach it, over the archive connection.
// ApriBaseDati installs it and ChiudiBaseDati takes it away.
#pragma once

#include "model/clima.h"

class ArchivioDatiClimaticiSQL final : public ArchivioDatiClimatici {
public:
    // Letter case and accents make no difference ("Forlì", "FORLI'", "forli").
    std::optional<std::vector<RigaArchivio>> RigheComune(const QString &comune) override;
    std::optional<std::vector<RigaArchivio>> RigheIstat(const QString &istat) override;
    QVariant ImmagineRegione(const QString &regione) override;
    QVariant ImmagineProvincia(const QString &sigla) override;
};

// The instance ApriBaseDati installs.
ArchivioDatiClimaticiSQL &ArchivioClimaticoAperto();
