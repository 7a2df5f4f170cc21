// The one behaviour of every bound text box: what focus in, a key, a mouse release and focus out do,
// the numeric key filters, the maximum length, the alignment and the dirty flag (changed by the user
// since the box was last filled or committed). What a box commits, and the undo texts and clipboard
// buttons of the main window, are given from above: the binder knows no project and no window.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QKeyEvent;
class QWidget;

enum class FiltroTasti { Nessuno, SenzaSegno, ConSegno };

// The character a typed key becomes: itself, the decimal separator for "." and ",", or 0 (dropped).
// Unsigned: digits, Backspace (8) and Ctrl+C/V/X (3, 22, 24) pass; signed: digits, Backspace, "+" and
// "-" pass (the clipboard keys are dropped). Without a filter every key passes.
int FiltraCarattere(int codice, FiltroTasti filtro, QChar decimale);

// Applies the filter to a key press on a one-line or multi-line text box: true when the event is
// consumed (the key dropped, or its replacement inserted). Navigation and editing keys other than
// characters always pass.
bool FiltraTastoCasella(QWidget *casella, QKeyEvent *tasto, FiltroTasti filtro, QChar decimale);
// The same with the decimal separator of the installed hooks (the locale's when none is installed).
bool FiltraTastoCasella(QWidget *casella, QKeyEvent *tasto, FiltroTasti filtro);

// What the binder asks of the floors above it, installed once by the services floor.
struct GanciCaselle {
    std::function<void()> tastoPremuto;                    // every key marks the project modified
    std::function<void(const QString &testo)> annullaInizio; // the undo text of a box that gets the focus
    std::function<void()> annullaFine;                     // both undo texts emptied
    // Cut and Copy as the selection allows, Paste as the clipboard does; null box: all three off.
    std::function<void(QWidget *casella)> pulsanti;
    std::function<QChar()> decimale;                       // the locale's decimal separator
};
void InstallaGanciCaselle(GanciCaselle ganci);
const GanciCaselle &ganciCaselle();

// How one box behaves, and what it commits.
struct ComportamentoCasella {
    FiltroTasti filtro = FiltroTasti::Nessuno;
    int lunghezzaMassima = 0;          // 0: no limit
    Qt::Alignment allineamento = Qt::AlignLeft | Qt::AlignVCenter;
    bool annulla = true;               // keeps the undo texts
    bool pulsanti = true;              // sets the clipboard buttons at focus in and mouse up
    bool spegniPulsanti = true;        // turns them off after the commit
    // In place of the hook's mark of a typed key: a record card marks its own record. Enter and a key
    // the filter drops mark nothing.
    std::function<void()> tastoPremuto;
    // Commits the text shown; answers the text the box shows afterwards.
    std::function<QString(const QString &testo)> conferma;
    // The text a box shows while it holds the focus, written when it gets it (the value in another
    // pattern); not a change of the user's. Empty function: the text stays.
    std::function<QString()> testoIngresso;
};

class Legatore : public QObject {
    Q_OBJECT
public:
    explicit Legatore(QObject *parent = nullptr);
    ~Legatore() override;

    // Attaches a QLineEdit or QPlainTextEdit; the box is marked as a binder's box, which the
    // application-wide text-box protocol leaves alone.
    void Attacca(QWidget *casella, ComportamentoCasella comportamento);
    bool Attaccata(const QWidget *casella) const;
    // Boxes in the order they were attached.
    std::vector<QWidget *> Caselle() const;

    // The display fills a box: its text set, the dirty flag cleared.
    void Riempi(QWidget *casella, const QString &testo);
    bool Modificata(const QWidget *casella) const;
    // The commit of focus out, run now whatever the flag (a changed box is committed, an unchanged one
    // only clears the undo texts and the status of its buttons).
    void Conferma(QWidget *casella);
    // The box's text now, whatever its kind.
    static QString Testo(const QWidget *casella);
    static void ImpostaTesto(QWidget *casella, const QString &testo);
    // The property that marks a binder's box.
    static const char *Proprieta();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    struct Voce {
        QPointer<QWidget> casella;
        ComportamentoCasella comportamento;
        bool modificata = false;
    };
    Voce *Trova(const QObject *o);
    const Voce *Trova(const QObject *o) const;
    void Scrivi(Voce &v, const QString &testo);
    void AlCambio(QObject *o);

    std::vector<Voce> voci_;
    QHash<const QObject *, std::size_t> indice_;
    bool scrivendo_ = false;
};
