#include "archives/archivio_materiali.h"

#include "dialogs/fornitore_dialoghi.h"
#include "model/input.h"
#include "model/record_archivio.h"
#include "servizi_finestre/variabili_avvio.h"

#include <cmath>

namespace {

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const char *const Apertura[] = {"tipologia", "ID_materiale"};
const char *const Elenco[] = {"tipologia", "Descrizione", "densità", "conducibilità", "conduttanza"};
const char *const SpareggioId[] = {"ID_materiale"};
const char *const SpareggioDescrizione[] = {"Descrizione", "ID_materiale"};
const VoceOrdinamento Ordinamenti[] = {
    {"tipologia", SpareggioId},
    {"Descrizione", SpareggioId},
    {"conducibilità", SpareggioDescrizione},
    {"conduttanza", SpareggioDescrizione},
};
const char *const NonScritte[] = {"pattern", "customPattern"};
const char *const Numeri[] = {"densità", "permeabilità1", "permeabilità2", "conducibilità", "capacità_termica",
                              "resistenza_vapore", "maggiorazione", "conduttanza"};

void Azzera(RigaArchivio &riga)
{
    riga.insert(QStringLiteral("tipologia"), QStringLiteral("-"));
    riga.insert(QStringLiteral("Descrizione"), QStringLiteral("-"));
    for (const char *n : Numeri)
        riga.insert(S(n), 0.0);
    riga.insert(QStringLiteral("pattern"), 0);
}

void PrimaDelSalvataggio(RigaArchivio &riga)
{
    for (const char *c : {"tipologia", "Descrizione"}) {
        const QString t = riga.value(S(c)).toString().trimmed();
        riga.insert(S(c), t.isEmpty() ? QStringLiteral("-") : t);
    }
    // A material carries one of the two conducts; the other is stored NULL.
    for (const char *c : {"conducibilità", "conduttanza"})
        if (riga.value(S(c)).toDouble() == 0)
            riga.insert(S(c), QVariant(QMetaType(QMetaType::Double)));
}

void Pubblica(const RigaArchivio *riga)
{
    if (!riga) {
        IdMaterialeSelezionato = 0;
        MaterialeSelezionato.ID_materiale = 0;
        return;
    }
    MaterialeSelezionato = MaterialeDaRiga(*riga);
    IdMaterialeSelezionato = MaterialeSelezionato.ID_materiale;
}

void Appunti(const RigaArchivio *riga)
{
    if (!riga)
        MaterialeAppunti.ID_materiale = 0;
    else
        MaterialeAppunti = MaterialeDaRiga(*riga);
}

} // namespace

const DescrizioneArchivio &ArchivioMateriali()
{
    static const DescrizioneArchivio d{
        "Archivio materiali",
        "Materiali",
        "Materiali",
        "ID_materiale",
        Apertura,
        Elenco,
        Ordinamenti,
        "Descrizione",
        "Per trovare i dati desiderati occorre scrivere una stringa di ricerca relativa alla descrizione del "
        "materiale nella casella sottostante e premere il tasto \"Ok\".",
        "frmFiltroMateriali",
        "Descrizione",
        NonScritte,
        true,
        Azzera,
        PrimaDelSalvataggio,
        Pubblica,
        Appunti,
        &ArchivioMaterialiAperto,
    };
    return d;
}

MaterialeArchivio MaterialeDaRiga(const RigaArchivio &riga)
{
    auto f = [&](const char *c) { return riga.value(S(c)).toFloat(); };
    MaterialeArchivio m;
    m.ID_materiale = riga.value(QStringLiteral("ID_materiale")).toInt();
    m.descrizione = riga.value(QStringLiteral("Descrizione")).toString();
    m.tipologia = riga.value(QStringLiteral("tipologia")).toString();
    m.densita = f("densità");
    m.permeabilita1 = f("permeabilità1");
    m.permeabilita2 = f("permeabilità2");
    m.conducibilita = f("conducibilità");
    m.capacita_termica = f("capacità_termica");
    m.resistenza_vapore = f("resistenza_vapore");
    m.maggiorazione = f("maggiorazione");
    m.conduttanza = f("conduttanza");
    m.usa_conduttanza = m.conducibilita == 0 && m.conduttanza > 0 ? -1 : 0;
    m.pattern = riga.value(QStringLiteral("pattern")).toInt();
    m.immagine = riga.value(QStringLiteral("immagine")).toByteArray();
    return m;
}

double ScegliConduttanza(RigaArchivio &riga, bool conduttanza, const QString &testoCasella)
{
    const double letto = std::abs(LeggiNumero(testoCasella).value_or(0.0));
    const double v = ControllaIntervallo(letto, 0.0001, 500,
                                         conduttanza ? QStringLiteral("Conduttanza del recordcorrente")
                                                     : QStringLiteral("Conducibilità del recordcorrente"),
                                         1);
    riga.insert(conduttanza ? QStringLiteral("conduttanza") : QStringLiteral("conducibilità"), v);
    riga.insert(conduttanza ? QStringLiteral("conducibilità") : QStringLiteral("conduttanza"), 0.0);
    return v;
}
