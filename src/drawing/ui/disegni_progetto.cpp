#include "drawing/ui/disegni_progetto.h"

#include "drawing/dxf_writer.h"
#include "drawing/piano_disegno.h"
#include "drawing/ui/planix.h"
#include "model/input.h"
#include "model/piano_progetto.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "servizi_finestre/variabili_avvio.h"

#include <QBuffer>

#include <stdexcept>

namespace {

// The plan written as DXF into memory; an exception on failure.
QByteArray dxfDelDisegno(PlanixDrawing &d, int16_t versione)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const int stato = d.FileStatus();
    const bool scritto = WriteDXF(d, buffer, false, 6, versione);
    // Writing for the project file is no save of the drawing: it still counts as changed.
    if (stato == 2)
        d.setFileStatus(2);
    if (!scritto)
        throw std::runtime_error("Impossibile scrivere il disegno del progetto.");
    return buffer.data();
}

int16_t versioneDi(const PlanixDrawing &d)
{
    switch (d.DXFVersionNumber) {
    case 2: case 9: case 10: case 11: case 12: case 13: case 14: case 2000: case 2004: case 2007:
        return d.DXFVersionNumber;
    default:
        return 14;
    }
}

}   // namespace

DisegniProgetto::DisegniProgetto() : piano_(std::make_unique<Planix>()), relazione_(std::make_unique<Planix>())
{
    piano_->setObjectName(QStringLiteral("Planix1"));
    relazione_->setObjectName(QStringLiteral("PlanixRelazione"));
    for (Planix *p : {piano_.get(), relazione_.get()}) {
        p->InitProperties();
        p->resize(800, 600);
        p->drawing().NewDrawing();
    }
    // A change to the project's plan is a change to the project: Save and Save As come on, and the
    // save question asks. A drawing being read or started anew is no change of the user's.
    QObject::connect(&piano_->drawing(), &PlanixDrawing::PropertyChanged, piano_.get(), [this](const QString &nome) {
        if (caricato_ && !ProgettoModificato && nome == QLatin1String("FileStatus") && piano_->FileStatus() == 2)
            SegnalaProgettoModificato();
    });
}

DisegniProgetto::~DisegniProgetto() = default;

bool DisegniProgetto::CaricaPiano(const PianoProgetto &piano)
{
    // Until it is read whole the control holds no plan of the project's: a failed read leaves the
    // project's own text to be saved.
    caricato_ = false;
    if (!CaricaPianoDisegno(*piano_, piano))
        return false;
    testoCaricato_ = piano.FileDXF;
    caricato_ = true;
    const LineaNordDisegno nord = LineaNordDelDisegno(piano_->drawing());
    // A plan without the line has no direction: the previous project's must not stay.
    DirezioneNord = nord.trovata ? LineaNordSud{nord.SudX, nord.SudY, nord.NordX, nord.NordY} : LineaNordSud{};
    return true;
}

void DisegniProgetto::SospendiPiano() { caricato_ = false; }

void DisegniProgetto::AdottaPiano()
{
    testoCaricato_ = ProgettoAperto().PianoDisegno.FileDXF;
    caricato_ = true;
}

bool DisegniProgetto::DisegnoModificato() const { return caricato_ && piano_->FileStatus() == 2; }

void DisegniProgetto::AzzeraStatoDisegno() { piano_->drawing().setFileStatus(1); }

PianoFile DisegniProgetto::Piano()
{
    PianoProgetto &progetto = ProgettoAperto().PianoDisegno;
    // Only the plan of this project: a project read without a plan leaves the control as it was.
    if (!caricato_ || progetto.FileDXF != testoCaricato_)
        return PianoDelProgetto();
    PlanixDrawing &d = piano_->drawing();
    PianoFile f;
    f.numeroEntita = d.Entities.Count();
    const int16_t versione = versioneDi(d);
    f.dxf = dxfDelDisegno(d, versione);
    // The text is decoded as it was written: UTF-8 from AC1021 on, else the code page of its header.
    f.codePage = DxfCodePageWritten(d, versione);
    f.mostraGriglia = piano_->ShowGrid;
    f.mostraAssi = d.ShowAxes;
    f.mostraOrigine = d.ShowBasePoint;
    f.mostraLimiti = d.ShowLimits;
    for (const auto &e : d.Entities) {
        if (e->EntityType() != QLatin1String("IMAGE"))
            continue;
        const auto it = piano_->ImmaginiDisegno.find(e->g340().toUpper());
        if (it != piano_->ImmaginiDisegno.end())
            f.immagini.push_back({e->g340(), it->second});
    }
    return f;
}

QImage DisegniProgetto::ImmaginePiano(int larghezza, int altezza)
{
    PlanixDrawing &d = piano_->drawing();
    if (d.Entities.isEmpty())
        return {};
    const QByteArray dxf = dxfDelDisegno(d, versioneDi(d));
    Planix &r = *relazione_;
    r.resize(larghezza, altezza);
    r.ImmaginiDisegno = piano_->ImmaginiDisegno;
    r.drawing().ReadDXFData(dxf);
    RicostruisciFileImmagini(r);
    r.ZoomLimits();
    return r.SurfaceImage();
}
