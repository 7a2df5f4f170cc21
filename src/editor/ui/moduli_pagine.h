// Small layout helpers of the plant pages' second share.
#pragma once

class QFormLayout;
class QWidget;

// The form of a page: its scrolling viewport's (shown), else the page's own, made when it has none.
QFormLayout *FormDellaPagina(QWidget *pagina);
// The form that holds a control, if any.
QFormLayout *FormDelControllo(QWidget *w);
// Takes a control's row out of its form, its caption deleted; the control itself stays, unparented from
// the layout, for the caller to place.
void TogliRigaForm(QWidget *campo);
// Moves a control's row, its caption with it, to the end of `dove`.
void SpostaRigaForm(QWidget *campo, QFormLayout *dove);
// Puts the rows of the controls named in `ordine` at the top of `form`, in that order, each with its
// caption; the rows of other controls follow as they were. A name with no row in the form is skipped.
void OrdinaRigheForm(QFormLayout *form, const QWidget *padre, const char *const *ordine, int quanti);
