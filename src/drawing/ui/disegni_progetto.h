// The drawings of the open project: the plan (shown by the project window once it hosts it) and the
// hidden second control that renders the plan picture for the report. A loaded project's plan goes
// into the plan control; a save writes the plan back from it.
#pragma once

#include "project_file/scrittura.h"

#include <QImage>
#include <QString>

#include <memory>

class Planix;
struct PianoProgetto;

class DisegniProgetto {
public:
    // The composition root wires them to the plan's share of the subsystems and the writer.
    DisegniProgetto();
    ~DisegniProgetto();

    Planix &Piano1() const { return *piano_; }
    Planix &PianoRelazione() const { return *relazione_; }

    // The plan of a loaded project into the plan control; DirezioneNord from its first line on layer
    // "NORD". False (with the message of the reader) when the text is no drawing.
    bool CaricaPiano(const PianoProgetto &piano);
    bool DisegnoModificato() const;
    // The control's drawing has become the open project's plan (a new blank drawing, a DXF file or a
    // picture imported into it): the next save writes it, and a change to it counts as a change.
    void AdottaPiano();
    // The control's drawing is about to be replaced (a new drawing): until it is adopted, neither it
    // nor its changes are the project's.
    void SospendiPiano();
    void AzzeraStatoDisegno();

    // The plan as the project file carries it: the control's drawing written as DXF (in memory), its
    // pictures and switches. The project's own plan when the control holds another project's; an
    // exception when the drawing cannot be written. The writer's plan provider.
    PianoFile Piano();

    // The plan picture of the report: the plan copied into the hidden control through DXF, shown at
    // its limits on a surface of the size given.
    QImage ImmaginePiano(int larghezza, int altezza);

private:
    std::unique_ptr<Planix> piano_, relazione_;
    QString testoCaricato_;
    bool caricato_ = false;
};
