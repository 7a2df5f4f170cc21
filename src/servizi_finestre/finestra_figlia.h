// What a child window of the main window answers: its kind, by which the main window routes its
// commands, and the public operations that the menus and the toolbar call on the active child. Every
// operation does nothing unless the window offers it, so a command that reaches a window lacking the
// operation leaves the window untouched.
#pragma once

#include <QString>

class QImage;

class FinestraFiglia {
public:
    virtual ~FinestraFiglia() = default;

    // "Progetto", "Materiali", "Edilizie", "PontiTermici", "DatiClimatici", "Generatori",
    // "dispersioni", "Grafici" or "TX"; fixed for the life of the window.
    virtual QString Tag() const = 0;

    // Record commands of the archive windows and the picture commands of the project window
    // ("first", "prev", ..., "imagepaste"); a word the window does not know is ignored.
    virtual void Funzioni(const QString &comando) { (void)comando; }
    // Layer commands of a layered structure ("first", ..., "deleteall", "muro", "up", "down").
    virtual void Funzioni2(const QString &comando) { (void)comando; }
    virtual void IncollaMateriale() {}
    virtual void InserisciMaterialeArchivio() {}

    // Archive maintenance. The import reads an exchange file (name ending in "xml") or an old archive
    // file whole, or refuses it whole; the exports write the archive or the record shown. Each answers
    // the reason of a failure in Italian, or an empty text when it succeeded.
    virtual QString ImportaTabella(const QString &file);
    virtual QString EsportaTabella(const QString &file);
    virtual QString EsportaRecordCorrente(const QString &file);
    // Runs the query of the window's record set RecADO again.
    virtual void RiaggiornaRecADO() {}
    virtual void FormattaGriglia() {}
    // The record tabs: only "Elenco" without records, "Elenco|Scheda" otherwise.
    virtual void AggiornaSchedeArchivio() {}
    // The Paste button keyed "paste" of the window's own toolbar.
    virtual bool PulsanteIncollaAbilitato() const { return false; }
    // A cut or a paste changed a text box of the record shown (the project window's change mark is
    // the project's, which the main window sets itself).
    virtual void SegnaRecordModificato() {}

    // The program is being closed by the system: edits of an archive record not yet stored are kept
    // in an exchange file in `cartella`; its path, or empty when the window had none to keep.
    virtual QString ConservaModificheNonMemorizzate(const QString &cartella) { (void)cartella; return {}; }

    // The page that a tab control of the window shows, by the control's name ("vsIndexTab1",
    // "C1Tab1(0)", ...); -1 for a control the window does not have. Whether a tab control is visible.
    virtual int PaginaSchede(const QString &schede) const { (void)schede; return -1; }
    virtual bool SchedeVisibili(const QString &schede) const { (void)schede; return false; }
    // The caption of the page a tab control shows; empty for a control the window does not have.
    virtual QString TitoloPaginaSchede(const QString &schede) const;

    // The window pictures that the Edit menu copies and saves (servizi_finestre/immagini_finestre.h):
    // the picture a control of the window shows now, by the control's name ("FWGraphBar2(3)",
    // "Picture1(4)", "PictureEER", "Planix1"); a null picture when the control shows none or the window
    // has no such control. Each window answers for its own rows of the picture table.
    virtual QImage ImmagineControllo(const QString &controllo) const;
    // The chart the user last clicked in the window (its control name), empty before any click.
    virtual QString ControlloSelezionato() const { return {}; }

    // The report window's printing.
    virtual void mnuFile_Print_Click() {}
    virtual void mnuFile_PrintPreview_Click() {}

    // The climate archive's calculations.
    virtual void CalcoloGradiGiorno() {}
    virtual void CalcoloIrradiazioni() {}
    virtual void CalcoloTemperatureEsterne() {}
    virtual void CalcoloVelocitaVento() {}
};
