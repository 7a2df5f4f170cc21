// Records that the archive windows publish (the structure and the thermal bridge they show), which the
// report's archive sheets print. The report also fills them from the project's own types to print those.
#pragma once

#include "model/dati_progetto.h"
#include "model/libreria.h"

#include <QByteArray>
#include <QString>

#include <QVariant>
#include <QVariantMap>

#include <array>
#include <optional>
#include <vector>

class QImage;

// Material of a layer as the materials archive holds it.
struct MaterialeArchivio {
    int ID_materiale = 0;
    QString descrizione;
    QString tipologia;
    float densita = 0;
    float permeabilita1 = 0;
    float permeabilita2 = 0;
    float conducibilita = 0;
    float capacita_termica = 0;
    float resistenza_vapore = 0;
    float maggiorazione = 0;
    float conduttanza = 0;
    int usa_conduttanza = 0;       // flag, -1 true
    int pattern = 0;
    QByteArray immagine;
    QString usato;                 // "S" when the layer slot holds a layer

    bool operator==(const MaterialeArchivio &) const = default;
};

// The values a layer's material and an archive material share, both ways: the texts and the eight
// numbers (the flag, pattern and pictures stay as they are). Into a layer the texts are cut to the
// layer's fixed lengths.
void CopiaValoriMateriale(MaterialeArchivio &a, const MaterialeStrato &m);
void CopiaValoriMateriale(MaterialeStrato &m, const MaterialeArchivio &a);

struct StratoArchivio {
    int ID_strato = 0;
    float spessore = 0;
    int pattern = 0;
    int calcola_massa_superficiale = 0;   // flag, -1 true
    MaterialeArchivio materiale;
    float resistenza_termica = 0;
    int posizione = 0;

    bool operator==(const StratoArchivio &) const = default;
};

// One structure of the archive with its windows and layers.
struct StrutturaEdiliziaArchivio {
    int ID_struttura_edilizia = 0; // key of the row; 0 = no structure
    QString descrizione;
    QString tipologia;             // the category
    float adduttanza_interna = 0;
    float adduttanza_esterna = 0;
    float trasmittanza = 0;
    float massa_frontale = 0;
    float resistenza_termica = 0;
    float spessore_totale = 0;
    QString tipos;
    float emissivita = 0;
    std::array<Serramento, MaxSerramentiTipo + 1> Serramenti{};
    int nserr = 0;
    float resistenza_interspazio = 0;
    float resistenza_tapparella = 0;
    std::array<PannelloSerramento, MaxSerramentiTipo + 1> Pannelli{};
    QByteArray immagine;
    QByteArray schema;
    float resistenza_termica_sup_interna = 0;
    float resistenza_termica_sup_esterna = 0;
    std::array<StratoArchivio, MaxStratiTipo + 1> Strati{};
    float Ci = 0;
    float Yie = 0;

    bool operator==(const StrutturaEdiliziaArchivio &) const = default;
};

// One thermal bridge of the archive.
struct RecordPonteTermico {
    int ID = 0;                    // key of the row; 0 = no record
    QString descrizione;
    QString tipologia;
    float trasm_lin = 0;
    QByteArray immagine;

    bool operator==(const RecordPonteTermico &) const = default;
};

extern StrutturaEdiliziaArchivio StrutturaEdiliziaSelezionata;
// The program's structure clipboard (full while its ID is greater than 0) and the layers of the
// structure put there, slots 1..12: a slot with an ID_strato greater than 0 holds a layer.
extern StrutturaEdiliziaArchivio StrutturaEdiliziaAppunti;
extern std::array<StratoArchivio, MaxStratiTipo + 1> StratiAppunti;
extern RecordPonteTermico PonteTermicoSelezionato;
// The program's thermal-bridge clipboard, full while its ID is greater than 0.
extern RecordPonteTermico PonteTermicoAppunti;

// Published by the materials archive window: the key of the material it shows (0 when closed or
// showing none), that material with its picture, and the program's material clipboard (full while its
// ID_materiale is greater than 0).
extern int IdMaterialeSelezionato;
extern MaterialeArchivio MaterialeSelezionato;
extern MaterialeArchivio MaterialeAppunti;

// Published by the generator archive window: the generator it shows (id 0 when closed) and the
// program's generator clipboard (full while its id is greater than 0), with their card pictures.
extern GeneratoreArchivio GeneratoreSelezionato;
extern GeneratoreArchivio GeneratoreAppunti;
extern QByteArray ImmagineGeneratoreSelezionato;
extern QByteArray ImmagineGeneratoreAppunti;

// Published by the climate archive window: the record it shows (ID 0 when closed) and the program's
// climate clipboard (full while its ID is greater than 0).
extern TipoDatiClimatici DatiClimaticiSelezionati;
extern TipoDatiClimatici DatiClimaticiAppunti;

// What the report's archive sheets read of an open archive window: its list rows in order under its
// filter (the window's current row does not move), a row whole by its key, and the card's picture.
class ElencoArchivioAperto {
public:
    virtual ~ElencoArchivioAperto() = default;
    virtual std::vector<QVariant> ChiaviElenco() const = 0;
    virtual std::optional<QVariantMap> RigaPerChiave(const QVariant &chiave) const = 0;
    virtual QByteArray ImmagineScheda() const = 0;

    // What the report's lists and batch sheets read besides; the defaults answer for a window that
    // offers none of it (no filter, no row it can be moved to, no diagrams).
    virtual bool FiltroApplicato() const { return false; }
    // The key of the row the window shows; null with no rows.
    virtual QVariant ChiaveCorrente() const { return {}; }
    // Shows the row of that key as a move of the list does, so the window republishes its record and
    // draws its diagrams; false when the key is not among the list rows.
    virtual bool MostraChiave(const QVariant &) { return false; }
    // The diagrams the window shows for its row, as picture files (a structure's temperature and
    // Glaser diagrams, in that order); empty when none.
    virtual std::vector<QByteArray> DiagrammiScheda() const { return {}; }

    // A batch of sheets over the rows. While it runs, a move publishes the record and makes the
    // diagrams the sheet prints, but the window may leave its own display (grids, pictures, pages)
    // until the batch ends; at the end it shows the row it is on in full.
    virtual void LottoInCorso(bool) {}
    // The diagrams of DiagrammiScheda as pictures (by default those files decoded).
    virtual std::vector<QImage> ImmaginiDiagrammiScheda() const;
};
// The open archive window of a kind ("Materiali", "PontiTermici", "Generatori", ...); nullptr while
// none is open. A window registers itself while it is open (nullptr withdraws it).
ElencoArchivioAperto *ArchivioAperto(const QString &tag);
void RegistraArchivioAperto(const QString &tag, ElencoArchivioAperto *archivio);
