// The large project both project-file benchmarks use: 100 zones with 10 spaces each, 200 structure
// types of 12 layers, 2,000 placed structures, 2,000 bridges and a 5 MB plan.
#pragma once

#include "model/libreria.h"
#include "model/progetto.h"
#include "model/strutture.h"
#include "project_file/scrittura.h"

namespace bench {

class AmbienteGrande : public AmbienteScrittura {
public:
    AmbienteGrande()
    {
        piano.numeroEntita = 20000;
        QByteArray riga = "  0\r\nLINE\r\n  8\r\nMURI\r\n 10\r\n123.456\r\n 20\r\n789.012\r\n";
        while (piano.dxf.size() < 5 * 1024 * 1024)
            piano.dxf += riga;
    }
    PianoFile Piano() override { return piano; }
    PianoFile piano;
};

// Makes the large project the open one.
inline void RiempiProgetto()
{
    auto p = NuovaIstanzaProgetto();
    for (int i = 1; i <= MaxZoneTermiche; ++i) {
        ZonaTermica &z = p->ZoneTermiche[i];
        z.usato = "S";
        z.volume = 250.5f + float(i);
        z.Note = QStringLiteral("Zona %1").arg(i);
        for (int j = 1; j <= 10; ++j) {
            z.spazi[j].usato = "S";
            z.spazi[j].superficie = 12.25f * float(j);
            z.spazi[j].descrizione = QStringLiteral("Locale %1").arg(j);
        }
    }
    for (int t = 1; t <= MaxStruttureEdilizieTipo; ++t) {
        StrutturaEdiliziaTipo &tipo = p->StruttureEdilizieTipo[t];
        tipo.usato = "S";
        tipo.descrizione = QStringLiteral("Muratura tipo %1").arg(t);
        tipo.tipos = "O";
        for (int k = 1; k <= MaxStratiTipo; ++k) {
            tipo.Strati[k].spessore = 0.01f * float(k);
            tipo.Strati[k].materiale.descrizione = QStringLiteral("Laterizio forato");
            tipo.Strati[k].materiale.conducibilita = 0.36f;
        }
    }
    for (int i = 1; i <= MaxStruttureEdilizie; ++i) {
        StrutturaEdilizia &s = p->StruttureEdilizie[i];
        s.usato = "S";
        s.zona_termica = 1 + i % MaxZoneTermiche;
        s.struttura_tipo = 1 + i % MaxStruttureEdilizieTipo;
        s.superficie = 10.5f + float(i % 17);
        s.esposizione = "NE";
        PonteTermico &b = p->PontiTermici[i];
        b.usato = "S";
        b.struttura_edilizia = i;
        b.lunghezza = 3.25f;
        b.trasmittanza = 0.117f;
    }
    SostituisciProgettoAperto(std::move(*p));
}

} // namespace bench
