// Inputs every box accepts, at the edges where a building stops being one (a U of 1000 on every type,
// walls of 10^5 m², a floor area or volume of a thousandth, a generator of no power, the hottest and
// coldest months, no degree-days, a zone of no area): the calculation either gives figures that are all
// numbers, which every file and paper carries as the balance record holds them (the national file of
// every profile checked against its schema) and the project file as numbers, or is not valid with a
// note, and then no national file is written for any profile.
#include "ambiente_prova.h"
#include "generatore_progetti.h"
#include "relazioni.h"

#include "engine/calcolo.h"
#include "engine/stato_calcolo.h"
#include "exports/ape2015/ape2015.h"
#include "exports/ape2015/profili_regione.h"
#include "exports/file_contro_bilancio.h"
#include "exports/supporto_esportazioni.h"
#include "exports/esportazione.h"
#include "model/progetto.h"
#include "model/zone.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace {

struct Caso {
    const char *nome;
    std::function<void()> altera;
    // The files against the balance record, which asks a plant that runs and a national file written.
    bool bilancio = true;
};

// The opaque types: a window's U is its sash's, which the reader computes again.
void OgniTipo(float U)
{
    for (int n = 1; n <= MaxStruttureEdilizieTipo; ++n)
        if (SlotUsato(StruttureEdilizieTipo[std::size_t(n)].usato) && StruttureEdilizieTipo[std::size_t(n)].tipos == QLatin1String("O"))
            StruttureEdilizieTipo[std::size_t(n)].trasmittanza = U;
}

void OgniStruttura(float superficie)
{
    for (int n = 1; n <= MaxStruttureEdilizie; ++n)
        if (SlotUsato(StruttureEdilizie[std::size_t(n)].usato))
            StruttureEdilizie[std::size_t(n)].superficie = superficie;
}

void OgniMese(float t)
{
    for (int m = 1; m <= 12; ++m)
        DatiProgetto.DatiClimatici.temperature_esterne[std::size_t(m)] = t;
}

const Caso Casi[] = {
    {"U 1000 on every opaque type", [] { OgniTipo(1000); }},
    {"U 1000 on every opaque type, every structure 10^5 m²", [] { OgniTipo(1000); OgniStruttura(1e5f); }},
    {"floor area of 0.001 m²", [] { DatiProgetto.area_pavi = 0.001f; }},
    {"volume of 0.001 m³", [] { DatiProgetto.volume = 0.001f; }},
    {"floor area 0", [] { DatiProgetto.area_pavi = 0; }},
    {"generator of 0 kW", [] { DatiProgetto.potenza_utile = 0; DatiProgetto.resa = 0; }},
    {"heat pump COP 1", [] { DatiProgetto.COP = 1; }},
    {"heat pump COP 10", [] { DatiProgetto.COP = 10; }},
    // No heating: the boiler's carrier takes in nothing, where the record's check asks a quantity.
    {"every month at 50 °C", [] { OgniMese(50); }, false},
    {"every month at -50 °C", [] { OgniMese(-50); }},
    // The national schema refuses 0 degree-days: no national file, the message naming the field.
    {"no degree-days", [] { DatiProgetto.DatiClimatici.gradi_giorno = 0; }, false},
    // A zone of no area may ask no hot water: its heater takes in nothing.
    {"zone 1 of no area", [] { ZoneTermiche[1].superfice_utile = 0; }, false},
    {"every structure 0 m²", [] { OgniStruttura(0); }},
};

// Every figure of the calculation a number, or the calculation not valid with a note; the national file
// of each profile, and the project file's results, as numbers, or no file.
QStringList Esito(const QString &percorso, const QString &nome, bool bilancio)
{
    QStringList righe;
    Calcola();
    const QString note = QStringList(ElencoNote.Testi().begin(), ElencoNote.Testi().end()).join(u'\n');
    const bool valido = CalcoloNonValido == 0;
    if (!valido && note.trimmed().isEmpty())
        righe << QStringLiteral("not valid without a note");
    if (valido)
        for (const auto &[nome, v] : CifreCalcolo().numeri)
            if (!std::isfinite(v))
                righe << QStringLiteral("valid with %1 = %2").arg(nome).arg(v);
    static const QRegularExpression nonNumero(QStringLiteral(">\\s*-?(nan|inf|1\\.#I|1E\\+39)"),
                                              QRegularExpression::CaseInsensitiveOption);
    if (valido && QString::fromUtf8(FileProgetto()).contains(nonNumero))
        righe << QStringLiteral("the project file's results hold an infinity");
    const ImpostazioniProva impostazioni;
    for (const QString &chiave : ChiaviRegioneAPE2015()) {
        QFile::remove(percorso);
        const EsitoEsportazione e = EsportaXMLAPE2015(percorso, chiave);
        if (!valido && (e.scritto() || QFile::exists(percorso)))
            righe << QStringLiteral("%1 written from a calculation not valid").arg(chiave);
        if (valido && !e.scritto() && !e.messaggio.contains(QStringLiteral("non è valido per lo schema")))
            righe << QStringLiteral("%1 not written: %2").arg(chiave, e.messaggio);
        if (e.scritto()) {
            QFile f(percorso);
            if (f.open(QIODevice::ReadOnly) && QString::fromUtf8(f.readAll()).contains(nonNumero))
                righe << QStringLiteral("%1 holds a value that is no number").arg(chiave);
        }
    }
    if (valido && bilancio)
        FileControBilancio(nome);
    return righe;
}

TEST(RisultatiImpossibili, AnInputAtItsBoxsEdgeGivesNumbersOrNoFile)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("ape.xml"));
    // The first project of each generator kind: boilers by each rating method, a heat pump on its grid,
    // district heating, a cogenerator.
    std::vector<std::uint64_t> semi;
    {
        std::set<int> generatori;
        for (std::uint64_t seme = 1; seme <= ProgettiPerRelazione; ++seme) {
            AmbienteProva ambiente;
            if (generatori.insert(GeneraProgetto(ambiente, seme).generatore).second)
                semi.push_back(seme);
        }
        ASSERT_EQ(generatori.size(), 6u);
    }
    for (const std::uint64_t seme : semi) {
        for (std::size_t i = 0; i < std::size(Casi); ++i) {
            const Caso &c = Casi[i];
            AmbienteProva ambiente;
            const ProgettoGenerato p = GeneraProgetto(ambiente, seme);
            SCOPED_TRACE("seed " + std::to_string(seme) + ", " + c.nome);
            DatiDelCertificato();
            c.altera();
            const QStringList righe = Esito(percorso, QStringLiteral("impossibile_%1_%2").arg(seme).arg(i), c.bilancio);
            if (!righe.isEmpty())
                ADD_FAILURE() << "seed " << seme << " (" << p.descrizione.toStdString() << "), " << c.nome << ":\n"
                              << righe.join(u'\n').toStdString();
        }
    }
}

} // namespace
