// The rules of the options dialog, without a window. The dialog works on a copy of every setting it
// shows; OK applies the copy and writes the settings once, Annulla drops it.
#pragma once

#include "archive_db/origine_dati.h"
#include "archive_db/retini.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/calcoli.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The EPi limits of class E1 by degree-day column (1..8) and S/V row (1..2); held for the run only.
using TabellaLimitiEPi = std::array<std::array<float, 3>, 9>;
extern TabellaLimitiEPi TabellaEPiLimite;

// The five U tables in the order vertical, roofs, floors, windows, glazing.
inline constexpr int TabelleLimitiU = 5;

struct CopiaOpzioni {
    ImpostazioniProgramma impostazioni;
    ImpostazioniOrigineDati origine;
    std::array<TabellaTrasmittanzeLimite, TabelleLimitiU> U{};
    TabellaLimitiEPi EPi{};
    ElencoRetini retini;            // the working copy of the 19 hatch pictures
    bool RetiniModificati = false;  // a picture was chosen
    bool operator==(const CopiaOpzioni &) const = default;
};

// Everything the dialog shows, as it stands now.
CopiaOpzioni CopiaOpzioniCorrenti();
// Puts the copy in force: the settings record, the archive source, the U and EPi tables and, when a
// picture was chosen, the hatch list. Writes nothing.
void ApplicaCopiaOpzioni(const CopiaOpzioni &c);
// "Ripristina": the defaults on the copy (the season dates start in the year of `oggi`). The units,
// `etasen`, TempDir, the archive source, TipoTarga, the header texts and the EPi table stay.
void RipristinaOpzioni(CopiaOpzioni &c, const QDate &oggi);

// The 19 hatch kinds of the dialog, in the order of the image list.
const QStringList &TipologieRetini();

// The conversion factor: the hidden field shows 1 / etasen for 0 < etasen < 1, otherwise nothing;
// its text at OK gives back a factor always within the range of `FattoreConversioneValido` (empty:
// the reference value 2.17).
QString TestoFattoreConversione(float etasen, const QLocale &locale = QLocale());
float FattoreConversioneDaTesto(const QString &testo, const QLocale &locale = QLocale());
// The factor the dialog's OK keeps: the stored one while its box still shows it and it is within the
// range, else what the box's text gives (a stored 0.05 shows 20 and gives 0.1; a stored 0 shows nothing
// and gives 1 / 2.17).
float FattoreConversioneAllOK(const QString &testo, float memorizzato, const QLocale &locale = QLocale());

// A box that still holds the text it was shown with gives back the value it showed, as it was: a
// shown text is rounded (1 / 0.36 shows as 2.7778, which reads back as 0.3599971), and an OK that
// changed nothing must write back the same settings.
template <class Leggi>
float ValoreCasella(const QString &testo, const QString &mostrato, float valore, Leggi leggi)
{
    return testo == mostrato ? valore : leggi(testo);
}

// A boundary condition typed in the locale's form: temperatures within -30 .. 30, humidities within
// 0 .. 100; a text that holds no number keeps `precedente`.
float TemperaturaContorno(const QString &testo, float precedente, const QLocale &locale = QLocale());
float UmiditaContorno(const QString &testo, float precedente, const QLocale &locale = QLocale());
// The first page number: the number at the start of the text (point as separator), rounded; 0 shows
// as an empty field.
int PaginaInizialeDaTesto(const QString &testo);
QString TestoPaginaIniziale(int pagina);
// The picture scale of the reports: the number read, within 0.5 .. 1.5.
float FattoreImmaginiDaTesto(const QString &testo, float precedente);

// The heating-period grid: the prompts and the three edits of a zone (1..6) from the input box's
// answer. Each answers the status text of a refused answer, or nothing when the answer was taken or
// empty; a taken date also sets the zone's heating days.
QString DomandaOre(int zona);
QString DomandaInizio(int zona, const QDate &oggi);
QString DomandaFine(int zona);
std::optional<QString> ModificaOre(CopiaOpzioni &c, int zona, const QString &risposta);
std::optional<QString> ModificaInizio(CopiaOpzioni &c, int zona, const QString &risposta);
std::optional<QString> ModificaFine(CopiaOpzioni &c, int zona, const QString &risposta);
// A date of the answer as day/month/year with four-digit year, exactly 10 characters, under every locale.
std::optional<QDate> DataGiornoMeseAnno(const QString &testo);

// The prompts of the limit grids: U table 1..4 and zone row 1..6; EPi grid 3 or 4, column 1..8, row 1..2.
QString DomandaLimiteU(int tabella, int riga);
QString DomandaLimiteEPi(int griglia, int colonna, int riga);

// The three archive kinds and what each enables: the file path, the ODBC source, the server fields.
struct CampiOrigine {
    bool file = false, odbc = false, server = false;
};
CampiOrigine CampiAbilitati(int tipoDati);
// The archive settings at OK from the page: an empty password keeps the stored one. True when the
// archive to open changed, which is what tries and reopens it: the file path (trimmed, case counts),
// the kind of source, or what the chosen kind connects with (the ODBC source; the server, database,
// user and password of a server).
bool OrigineDaPagina(ImpostazioniOrigineDati &origine, const ImpostazioniOrigineDati &pagina,
                     const QString &passwordDigitata, const QString &percorsoIniziale);
