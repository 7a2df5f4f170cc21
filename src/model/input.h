// Shared routines of every editing window: key filters of numeric fields, reading typed numbers with
// the locale's separators, range checks with their status-bar messages, status messages, the progress
// bars and the project-modified flag. Everything reaches the user through messaggi() and finestre().
#pragma once

#include <QString>

#include <optional>

// The locale's decimal and thousands separators; "," and "." until RilevaSeparatori has run.
extern QString SeparatoreDecimale;
extern QString SeparatoreMigliaia;
// Set by long operations (saves, archive commits, exports): status messages are not shown and the
// signalling range check stays quiet (it still clamps).
extern bool SilenziaMessaggiStato;
// True while the project window commits every pending field: range checks stay quiet, still clamp.
extern bool ConfermaCampiInCorso;

// Key-press filters of numeric fields, on the character code of the key (0 discards the key).
// Both turn "," and "." into the decimal separator. The plain filter lets digits, Backspace and
// Ctrl+C/V/X through; the signed one lets digits, Backspace, "+" and "-" through.
void FiltraTastoNumerico(int &codice);
void FiltraTastoNumericoConSegno(int &codice);

// Reads the text of a numeric field with the locale's separators. An empty or blank text reads 0;
// a trailing "%" is dropped (12% reads 12); thousands separators are accepted between groups of
// three digits. A text that is not a number, or that holds more than 10 digits (sign, separators and
// exponent mark are not counted), is refused: the status bar says so, quoting the text, and the result
// is nullopt, so that the field keeps its previous value (the caller then skips its range check and
// shows that value again).
std::optional<double> LeggiNumero(const QString &testo);

// Holds `valore` within minimo..massimo. A value at or below the minimum becomes the minimum and
// the status bar shows `etichetta` + " troppo bassa"/"o"; one above the maximum becomes the maximum
// with " troppo elevata"/"o" (genere 1 feminine, any other masculine). Panel 1 is cleared first.
// While ConfermaCampiInCorso the messages are left out, the limits still apply.
double ControllaIntervallo(double valore, double minimo, double massimo, const QString &etichetta, int genere);
// As ControllaIntervallo, in single precision, with these differences: panel 1 is not cleared first,
// only a value strictly below the minimum is too low, and a message comes with two beeps. While
// SilenziaMessaggiStato or ConfermaCampiInCorso there is no message and no beep, but the value is
// still held within the range.
float ControllaIntervalloConSegnale(double valore, double minimo, double massimo, const QString &etichetta,
                                    int genere);

// "Numero <archive> <n> non valido" (problema 0: outside the table) or "... inesistente" (problema 1:
// free slot); archivio 0 materials, 1 climate data, 2 building structures, 3 thermal bridges.
void SegnalaNumeroNonValido(int numero, int problema, int archivio);

// Shows `testo` in status panel 1 (nothing while SilenziaMessaggiStato) and restarts the timer that
// clears it after 10 seconds.
void MostraMessaggioStato(const QString &testo);
void RiavviaTimerMessaggio();

// Progress bars in status panel 3: percentage 0..100 scaled to the panel's width.
void MostraAvanzamento(float percentuale);
void CancellaAvanzamento();

// Marks the project changed and enables Save (when the project has a file), Save As and the export.
void SegnalaProgettoModificato();

// Reads the decimal and thousands separators of the user's locale (once, at start-up).
void RilevaSeparatori();

// Doubles every apostrophe and removes leading and trailing blanks, for a text literal written
// between apostrophes in SQL. Values that come from users or files are bound as parameters instead
// wherever the statement allows it.
QString PreparaTestoSQL(const QString &testo);
