// What the export tests share: the certificate filler of a complete project, the leaves of a written
// file in document order, a second number form written here, xmllint as a second opinion, and the
// folder where the files written are kept to look at.
#pragma once

#include "exports/controllo_schema.h"
#include "impostazioni/impostazioni_programma.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class AmbienteProva;
namespace pugi {
class xml_node;
}

// The four shared whole-calculation projects under the names their exported files carry.
struct ProgettoEsportato {
    const char *nome;
    void (*costruisci)(AmbienteProva &);
};
extern const ProgettoEsportato Progetti[4];
// The project built as the window leaves it (CostruisciProgettoProva), with its certificate filled.
void Costruisci(AmbienteProva &a, const std::function<void(AmbienteProva &)> &progetto);

// The zones' heat capacities from their structures, each opaque type without layers given the
// areal capacity and periodic transmittance `yie` its archive row would carry, so that the
// calculation gives the envelope's Yie.
void CapacitaDalleStrutture(float yie = 0.14f);

// The three projects as their receivers get them: a new boiler house in Piemonte, a heat-pump house
// with PV renovated in Lombardy, a two-zone office with its generator replaced in Emilia-Romagna;
// each with a certifier typed with a title, and an inspection dated but not described.
struct ProgettoRicevuto {
    const char *nome;
    void (*costruisci)(AmbienteProva &);
    int ambito;
    const char *certificatore;
    const char *nomeAtteso, *cognomeAtteso;   // as the national file must carry them
    const char *regione;
    bool conYie;                              // heat capacities from the structures: a Yie
};
extern const ProgettoRicevuto ProgettiRicevuti[3];
void CostruisciRicevuto(AmbienteProva &a, const ProgettoRicevuto &p);
// The XML text of `n` and everything below it, indented, for the test's record.
std::string TestoNodo(const pugi::xml_node &n);

// Every certificate field of the open project with its own value: a two-word certifier, four
// sub-units, six interventions (one REN code other than its row), an inspection, a picture, the
// cadastral data, the plant codes and years.
void RiempiCertificato();
// The picture RiempiCertificato puts in the project (a PNG).
QByteArray ImmagineProva();

using Foglie = std::vector<std::pair<QString, QString>>;
// Every leaf element below `radice` (its path from `radice` itself, names only) with its text.
Foglie FoglieDi(const pugi::xml_node &radice);

// The leaves as "path = text" lines, for a comparison that shows every line that differs.
std::vector<std::string> RigheFoglie(const Foglie &foglie);
// The bytes of a written file (empty when it cannot be read).
QByteArray LeggiFile(const QString &percorso);
// The project's zones, structures, types, bridges and bridge types emptied, its data new.
void SvuotaTabelleProgetto();

// The fixed-decimal form, rounded half away from zero on the float's shortest decimal text, written
// independently of the code under test.
QString F(float v, int decimali);
// The plain number text, written apart from the code under test: the shortest decimal of the float,
// without the leading zero of a fraction.
QString Piano(float v);
// Rounded half to even at one decimal, then written with one decimal.
QString FPari(float v);

// The shipped schemas, from the sources.
QString CartellaSchemiSorgente();
// build/exports, created when missing.
QString CartellaUscite();

// xmllint's verdict on `file` against the schema; skipped (nullopt-like: false with `assente`) when
// xmllint is not installed.
struct EsitoXmllint {
    bool assente = false;
    bool valido = false;
    QString uscita;
};
EsitoXmllint Xmllint(const QString &file, const QString &schema);
// True when xmllint found no fault but the empty `yie` of a building whose calculation gave no Yie
// (the schemas want a number there and have none for "not computed").
bool ValidoSalvoYieNonCalcolata(const EsitoXmllint &x);
// The leaves the written national or complete file holds: those of `attese` with `yie` emptied when
// the calculation gave no Yie.
Foglie FoglieScritte(Foglie attese);

// The settings an export test reads, put back as they were at its end: the software certificate's
// number the files carry and the schemas of the source tree.
class ImpostazioniProva {
public:
    explicit ImpostazioniProva(const QString &numero = QStringLiteral("4321")) : prima_(Impostazioni)
    {
        Impostazioni.NumeroCertificatoSoftware = numero;
        ImpostaCartellaSchemi(CartellaSchemiSorgente());
    }
    ~ImpostazioniProva()
    {
        Impostazioni = prima_;
        ImpostaCartellaSchemi(QString());
    }
    ImpostazioniProva(const ImpostazioniProva &) = delete;
    ImpostazioniProva &operator=(const ImpostazioniProva &) = delete;

private:
    ImpostazioniProgramma prima_;
};
