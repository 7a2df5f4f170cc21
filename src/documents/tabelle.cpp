#include "documents/tabelle.h"

#include "documents/celle.h"
#include "documents/documento.h"
#include "documents/immagini_documento.h"
#include "model/messaggi.h"
#include "platform/valori.h"
#include "platform/controllo_testo.h"

namespace {

using C = ControlloTesto;

int Larghezza(double v) { return int(ArrotondaInteroPari(v)); }

void DopoRiga()
{
    ++DatiDocumento.RigaTabellaCorrente;
    if (DatiDocumento.RigaTabellaCorrente % 30 == 0)
        messaggi().ElaboraEventi();
}

void VerificaColonne(int n)
{
    if (n < 1 || n > MassimoColonneDocumento)
        throw ErroreControllo(ErroreArgomento, QStringLiteral("Numero di colonne non valido"));
}

// The Greek letter a Symbol-encoded Latin letter stands for: no Symbol font can be counted on, so the
// text holds the letter itself and every output (pages, rtf, htm, txt) shows it.
QChar LetteraSimbolo(QChar c)
{
    static const char16_t minuscole[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
    static const char16_t maiuscole[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
    const char16_t u = c.unicode();
    if (u >= 'a' && u <= 'z')
        return QChar(minuscole[u - 'a']);
    if (u >= 'A' && u <= 'Z')
        return QChar(maiuscole[u - 'A']);
    return c;
}

struct Marcatura {
    int inizio, lunghezza;
    bool simbolo;
};

// The text a cell shows and its subscript and Symbol spans: the tags go when the text holds an
// opening one, and a span runs from an opening tag to the next closing tag after it.
QString TogliMarcatura(const QString &grezzo, std::vector<Marcatura> &span)
{
    static const QString sub = QStringLiteral("<sub>"), fineSub = QStringLiteral("</sub>");
    static const QString sim = QStringLiteral("<symbol>"), fineSim = QStringLiteral("</symbol>");
    const bool togliSub = grezzo.contains(sub);
    QString senzaSub = grezzo;
    if (togliSub) {
        senzaSub.remove(sub);
        senzaSub.remove(fineSub);
    }
    const bool togliSim = senzaSub.contains(sim);
    if (!togliSub && !togliSim)
        return grezzo; // no tag to take out: the text as it is
    QString r;
    int apertoSub = -1, apertoSim = -1;
    for (qsizetype i = 0; i < grezzo.size();) {
        const QStringView resto = QStringView(grezzo).mid(i);
        if (togliSub && resto.startsWith(sub)) {
            if (apertoSub < 0 && grezzo.indexOf(fineSub, i + sub.size()) >= 0)
                apertoSub = int(r.size());
            i += sub.size();
        } else if (togliSub && resto.startsWith(fineSub)) {
            if (apertoSub >= 0)
                span.push_back({apertoSub, int(r.size()) - apertoSub, false});
            apertoSub = -1;
            i += fineSub.size();
        } else if (togliSim && resto.startsWith(sim)) {
            if (apertoSim < 0 && grezzo.indexOf(fineSim, i + sim.size()) >= 0)
                apertoSim = int(r.size());
            i += sim.size();
        } else if (togliSim && resto.startsWith(fineSim)) {
            if (apertoSim >= 0) {
                span.push_back({apertoSim, int(r.size()) - apertoSim, true});
                for (qsizetype k = apertoSim; k < r.size(); ++k)
                    r[k] = LetteraSimbolo(r.at(k));
            }
            apertoSim = -1;
            i += fineSim.size();
        } else {
            r += grezzo.at(i);
            ++i;
        }
    }
    return r;
}

// A cell's text with its letters' and paragraph's format in one call of the control; when the call
// is refused (no such cell, a value out of range) nothing has changed and `altrimenti`, the writer's
// calls one by one, does what they always did.
template <class F> void CellaFormattata(C &ctl, int riga, int colonna, const QString &testo, const C::FormatoCella &f, F altrimenti)
{
    try {
        ctl.SetTestoCellaFormattata(DatiDocumento.IdTabellaCorrente, riga, colonna, testo, f);
    } catch (const ErroreControllo &) {
        altrimenti();
    }
}

void Ombreggia(C &ctl, int riga, int colore) { ctl.SetAttributoCella(DatiDocumento.IdTabellaCorrente, riga, 0, C::Sfondo, colore); }

// Opens a monthly table: buffers emptied, the table inserted, label and month widths, alignments.
void ApriMensile(C &ctl, int colonne, int etichetta, int altre)
{
    DatiDocumento.SvuotaRighe();
    ctl.TableInsert(2, colonne, -1, DatiDocumento.IdTabellaCorrente);
    DatiDocumento.LarghezzeColonne[1] = etichetta;
    for (int c = 2; c <= colonne; ++c) {
        DatiDocumento.LarghezzeColonne[c] = altre;
        DatiDocumento.AllineamentiColonne[c] = 1;
    }
    DatiDocumento.RigaTabellaCorrente = 1;
    for (int m = 1; m <= 12; ++m)
        DatiDocumento.CelleRiga[m + 1] = IntestazioneMese(m);
    if (colonne == 14)
        DatiDocumento.CelleRiga[14] = QStringLiteral("Totale");
}

void RigaTitolo(C &ctl, const QString &titolo)
{
    ctl.SetDimensioneFont(10);
    ctl.SetGrassetto(true);
    ctl.InserisciTesto(titolo + QStringLiteral("\r\n"));
    ctl.SetDimensioneFont(8);
    ctl.SetGrassetto(false);
}

void ChiudiConLarghezze(C &ctl, int colonne, bool salta)
{
    AttributiChiusura(ctl, colonne, DatiDocumento.LarghezzeColonne.data(), salta);
    if (salta)
        Salta([&] { ctl.EliminaRighe(); });
    else
        ctl.EliminaRighe();
    ++DatiDocumento.IdTabellaCorrente;
    messaggi().ElaboraEventi();
}

// Closers of the monthly tables size every column the table has.
void ChiudiTuttaLaTabella(C &ctl, bool salta)
{
    int colonne = 0;
    if (salta)
        Salta([&] { colonne = ctl.NumeroColonneTabella(DatiDocumento.IdTabellaCorrente); });
    else
        colonne = ctl.NumeroColonneTabella(DatiDocumento.IdTabellaCorrente);
    ChiudiConLarghezze(ctl, std::min(colonne, MassimoColonneDocumento), salta);
}

// One row of twelve month values, their total in cell 14 (or "-"). `salta` skips the failures of the
// size, spacing and colour of cells 1 to 13.
void RigaValori(C &ctl, std::span<const float> v, const QString &etichetta, bool grassetto, QString &formato,
                bool trattino, bool salta)
{
    if (v.size() < 13)
        throw ErroreControllo(ErroreArgomento, QStringLiteral("Valori mensili incompleti"));
    const int id = DatiDocumento.IdTabellaCorrente;
    const int n = DatiDocumento.RigaTabellaCorrente;
    const int tinta = n % 2 ? GrigioRiga : BiancoValori;
    DatiDocumento.ColoreRigaCorrente = tinta;
    Ombreggia(ctl, n, tinta);
    ctl.InserisciRighe(2, 1);
    float divisore = 1;
    if (formato.isEmpty()) {
        formato = DatiDocumento.FormatoEnergiaDocumento;
        divisore = DatiDocumento.DivisoreEnergiaDocumento;
    }
    float somma = 0;
    QString testi[15];
    testi[1] = etichetta;
    for (int m = 1; m <= 12; ++m) {
        testi[m + 1] = FormatoValore(v[m] / divisore, formato);
        somma += v[m];
    }
    testi[14] = trattino ? QStringLiteral("-") : FormatoValore(somma / divisore, formato);
    for (int c = 1; c <= 14; ++c) {
        const C::FormatoCella f{0, 0, c == 14 || grassetto, 90, DatiDocumento.AllineamentiColonne[c]};
        CellaFormattata(ctl, n, c, testi[c], f, [&] {
            ctl.SetTestoCella(id, n, c, testi[c]);
            SelezionaCella(ctl, n, c);
            auto facoltativo = [&](auto f) {
                if (salta && c <= 13)
                    Salta(f);
                else
                    f();
            };
            facoltativo([&] { ctl.SetInterlinea(90); });
            facoltativo([&] { ctl.SetForeColor(0); });
            ctl.SetGrassetto(c == 14 || grassetto);
            ctl.SetAllineamento(DatiDocumento.AllineamentiColonne[c]);
        });
        OltreCella(ctl);
    }
    ++DatiDocumento.RigaTabellaCorrente;
}

} // namespace

namespace {
// True for a value the pattern shows as zero: the decimals and the percent scale of its first section
// decide.
bool MostraZero(double valore, const QString &formato)
{
    const qsizetype fine = formato.indexOf(QLatin1Char(';'));
    const QStringView prima = QStringView(formato).left(fine < 0 ? formato.size() : fine);
    int decimali = 0;
    if (const qsizetype punto = prima.indexOf(QLatin1Char('.')); punto >= 0)
        for (qsizetype i = punto + 1; i < prima.size() && (prima.at(i) == QLatin1Char('0') || prima.at(i) == QLatin1Char('#')); ++i)
            ++decimali;
    const double scala = prima.contains(QLatin1Char('%')) ? 100.0 : 1.0;
    return std::isfinite(valore) && std::abs(valore * scala) * std::pow(10.0, decimali) < 0.5;
}
} // namespace

QString FormatoValore(double valore, const QString &formato) { return Formato(MostraZero(valore, formato) ? 0.0 : valore, formato); }
QString FormatoValore(float valore, const QString &formato) { return Formato(MostraZero(valore, formato) ? 0.0f : valore, formato); }

QString ModelloEnergia(int decimali)
{
    if (ambienteDocumenti().ModalitaDebug())
        return QStringLiteral("###############0;-###############0;\\-");
    const QString n = QStringLiteral("###,###,###,###,##0") +
                      (decimali > 0 ? QStringLiteral(".") + QString(decimali, QLatin1Char('0')) : QString());
    return n + QLatin1Char(';') + QLatin1Char('-') + n + QStringLiteral(";\\-");
}

// ---- Two columns ----

void IniziaTabellaDueColonne(ControlloTesto &ctl)
{
    ctl.TableInsert(2, 2, -1, DatiDocumento.IdTabellaCorrente);
    DatiDocumento.RigaTabellaCorrente = 1;
}

void IniziaTabellaDueColonnePiccola(ControlloTesto &ctl)
{
    ctl.SetDimensioneFont(8);
    IniziaTabellaDueColonne(ctl);
}

void ScriviRigaDueColonne(ControlloTesto &ctl, const QString &etichetta, QString &valore, const QImage &immagine,
                          const QImage &immagine2, int ridotta)
{
    const int id = DatiDocumento.IdTabellaCorrente;
    const int n = DatiDocumento.RigaTabellaCorrente;
    const int tinta = n % 2 ? GrigioRiga : Bianco;
    DatiDocumento.ColoreRigaCorrente = tinta;
    const bool conImmagine = !immagine.isNull();
    Salta([&] { Ombreggia(ctl, n, tinta); });
    valore.replace(QLatin1Char('\r'), QLatin1Char(' '));
    valore.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (!conImmagine) {
        // Each cell written with its format; the two cells' texts and formats touch nothing of each other.
        // The label plain and aligned right, the value bold and aligned left.
        for (const int c : {1, 2}) {
            const QString &testo = c == 1 ? etichetta : valore;
            const bool grassetto = c == 2;
            const int allineamento = c == 1 ? 1 : 0;
            CellaFormattata(ctl, n, c, testo, {10, 0, grassetto, 95, allineamento}, [&] {
                Salta([&] { ctl.SetTestoCella(id, n, c, testo); });
                Salta([&] { SelezionaCella(ctl, n, c); });
                Salta([&] { ctl.SetDimensioneColoreGrassetto(10, 0, grassetto); });
                Salta([&] { ctl.SetInterlineaAllineamento(95, allineamento); });
            });
            Salta([&] { OltreCella(ctl); });
        }
        Salta([&] { ctl.InserisciRighe(2, 1); });
        DopoRiga();
        return;
    }
    Salta([&] { ctl.SetTestoCella(id, n, 1, etichetta + QStringLiteral("\r\n").repeated(8)); });
    Salta([&] { ctl.SetTestoCella(id, n, 2, QStringLiteral("  ")); });

    Salta([&] { SelezionaCella(ctl, n, 1); });
    Salta([&] { ctl.SetDimensioneColoreGrassetto(10, 0, false); });
    Salta([&] { ctl.SetInterlineaAllineamento(95, 1); });
    Salta([&] { OltreCella(ctl); });

    Salta([&] { SelezionaCella(ctl, n, 2); });
    // A picture beside the label: the spacing set, the picture put after the text, the cell selected again.
    Salta([&] { ctl.SetInterlinea(95); });
    Salta([&] { ctl.SetInterlinea(100); });
    Salta([&] {
        ctl.SetSelStart(ctl.SelStart() + ctl.SelLength());
        auto terzo = [](int pixel) { return int(ArrotondaInteroPari(CentesimiMillimetro(pixel) / 3)); };
        int w = terzo(immagine.width()), h = terzo(immagine.height());
        InserisciImmagineAdattata(ctl, immagine, w, h, ridotta);
        if (!immagine2.isNull()) {
            int w2 = terzo(immagine2.width()), h2 = terzo(immagine2.height());
            InserisciImmagineAdattata(ctl, immagine2, w2, h2, 0);
        }
        SelezionaCella(ctl, n, 2);
    });
    Salta([&] { ctl.SetDimensioneFont(10); });
    Salta([&] { ctl.SetForeColor(0); });
    Salta([&] { ctl.SetGrassetto(true); });
    Salta([&] { ctl.SetAllineamento(0); });
    Salta([&] { OltreCella(ctl); });
    Salta([&] { ctl.InserisciRighe(2, 1); });
    DopoRiga();
}

void ChiudiTabellaDueColonne(ControlloTesto &ctl)
{
    const int id = DatiDocumento.IdTabellaCorrente;
    int larghezze[3] = {0, 3500, 200};
    Salta([&] { larghezze[2] = std::max(ctl.LarghezzaStampabile() - 3500, 200); });
    AttributiChiusura(ctl, 2, larghezze, true);
    Salta([&] {
        const int righe = ctl.NumeroRigheTabella(id);
        ctl.SetSelStart(ctl.InizioCella(id, righe - 1, 1) - 1);
        ctl.SetSelLength(0);
    });
    Salta([&] { ctl.EliminaRighe(); });
    Salta([&] { ctl.EliminaRighe(); });
    ++DatiDocumento.IdTabellaCorrente;
    messaggi().ElaboraEventi();
}

// ---- N columns ----

void IniziaTabellaColonne(ControlloTesto &ctl, int colonne)
{
    if (colonne == 0)
        return;
    VerificaColonne(colonne);
    DatiDocumento.SvuotaRighe();
    ctl.TableInsert(2, colonne, -1, DatiDocumento.IdTabellaCorrente);
    const int w = Larghezza(double(ctl.LarghezzaStampabile()) / colonne);
    for (int c = 1; c <= colonne; ++c)
        DatiDocumento.LarghezzeColonne[c] = w;
    DatiDocumento.RigaTabellaCorrente = 1;
}

void ScriviRigaTabella(ControlloTesto &ctl, int celle, bool intestazione, bool grassetto)
{
    VerificaColonne(celle);
    const int id = DatiDocumento.IdTabellaCorrente;
    const int n = DatiDocumento.RigaTabellaCorrente;
    int tinta = n % 2 ? Bianco : GrigioRiga;
    if (intestazione)
        tinta = GrigioIntestazione;
    else
        DatiDocumento.ColoreRigaCorrente = tinta;
    const double dimensione = ctl.DimensioneFontEsatta();
    Salta([&] { Ombreggia(ctl, n, tinta); });
    Salta([&] { ctl.InserisciRighe(2, 1); });
    for (int c = 1; c <= celle; ++c) {
        std::vector<Marcatura> span;
        const QString testo = TogliMarcatura(DatiDocumento.CelleRiga[c], span);
        int inizio = -1;
        const int allineamento = intestazione ? 2 : DatiDocumento.AllineamentiColonne[c];
        // The letters take their format as they are written, the paragraph in one change.
        bool unaChiamata = true;
        CellaFormattata(ctl, n, c, testo, {dimensione, 0, grassetto, 90, allineamento}, [&] {
            unaChiamata = false;
            Salta([&] { ctl.SetTestoCella(id, n, c, testo); });
            Salta([&] {
                SelezionaCella(ctl, n, c);
                inizio = ctl.SelStart();
            });
            Salta([&] { ctl.SetDimensioneColoreGrassetto(dimensione, 0, grassetto); });
            Salta([&] { ctl.SetInterlineaAllineamento(90, allineamento); });
        });
        if (unaChiamata)
            inizio = ctl.SelStart();
        if (inizio < 0)
            continue;
        for (const Marcatura &m : span) {
            // A Greek letter is already itself in the text, in the cell's font.
            if (m.simbolo)
                continue;
            Salta([&] {
                ctl.SetSelStart(inizio + m.inizio);
                ctl.SetSelLength(m.lunghezza);
                ctl.SetSpostamentoLineaBase(-10);
                ctl.SetDimensioneFont(std::max(dimensione - 2, 1.0));
            });
        }
        Salta([&] {
            ctl.SetSelStart(inizio);
            ctl.SetSelLength(int(testo.size()));
            OltreCella(ctl);
        });
    }
    DopoRiga();
}

void ChiudiTabellaColonne(ControlloTesto &ctl, int colonne)
{
    VerificaColonne(colonne);
    ChiudiConLarghezze(ctl, colonne, true);
}

// ---- Monthly tables ----

void IniziaTabellaMensile(ControlloTesto &ctl, const QString &titolo, const QString &intestazione, bool totale,
                          int larghezzaEtichetta)
{
    RigaTitolo(ctl, titolo);
    const int colonne = totale ? 14 : 13;
    const int etichetta = larghezzaEtichetta >= 0 ? larghezzaEtichetta : (totale ? 1500 : 2000);
    const int w = ctl.LarghezzaStampabile();
    ApriMensile(ctl, colonne, etichetta, Larghezza(double(w - etichetta) / (colonne - 1)));
    DatiDocumento.CelleRiga[1] = intestazione;
    ScriviRigaMensile(ctl, totale, true, false);
}

void IniziaTabellaMensileRisultati(ControlloTesto &ctl, const QString &titolo, bool totale)
{
    RigaTitolo(ctl, titolo);
    const int colonne = totale ? 14 : 13;
    const int etichetta = totale ? 700 : 800;
    ApriMensile(ctl, colonne, etichetta, Larghezza(double(ctl.LarghezzaStampabile() - etichetta) / (colonne - 1)));
    ScriviRigaMensile(ctl, totale, true, false);
}

void IniziaTabellaMensileConLarghezza(ControlloTesto &ctl, int larghezzaEtichetta)
{
    ctl.SetDimensioneFont(7);
    ApriMensile(ctl, 14, larghezzaEtichetta, Larghezza(double(ctl.LarghezzaStampabile() - larghezzaEtichetta) / 13));
    ScriviRigaTabella(ctl, 14, true, false);
}

void IniziaTabellaMensileTotale(ControlloTesto &ctl) { IniziaTabellaMensileConLarghezza(ctl, 1000); }
void IniziaTabellaMensileTotaleFabbisogno(ControlloTesto &ctl) { IniziaTabellaMensileConLarghezza(ctl, 1000); }

void IniziaTabellaMensileSenzaTotale(ControlloTesto &ctl)
{
    ctl.SetDimensioneFont(7);
    ApriMensile(ctl, 13, 1000, Larghezza(double(ctl.LarghezzaStampabile() - 1000) / 12));
    ScriviRigaTabella(ctl, 13, true, false);
}

void ScriviRigaMensile(ControlloTesto &ctl, bool totale, bool intestazione, bool grassetto)
{
    const int id = DatiDocumento.IdTabellaCorrente;
    const int n = DatiDocumento.RigaTabellaCorrente;
    const int colonne = totale ? 14 : 13;
    int tinta = n % 2 ? Bianco : GrigioRiga;
    if (intestazione)
        tinta = GrigioIntestazione;
    else
        DatiDocumento.ColoreRigaCorrente = tinta;
    Ombreggia(ctl, n, tinta);
    ctl.InserisciRighe(2, 1);
    for (int c = 1; c <= colonne; ++c) {
        const int allineamento = intestazione ? 2 : DatiDocumento.AllineamentiColonne[c];
        CellaFormattata(ctl, n, c, DatiDocumento.CelleRiga[c], {7, 0, grassetto, 90, allineamento}, [&] {
            ctl.SetTestoCella(id, n, c, DatiDocumento.CelleRiga[c]);
            SelezionaCella(ctl, n, c);
            Salta([&] { ctl.SetDimensioneFont(7); });
            Salta([&] { ctl.SetInterlinea(90); });
            Salta([&] { ctl.SetForeColor(0); });
            ctl.SetGrassetto(grassetto);
            ctl.SetAllineamento(allineamento);
        });
        OltreCella(ctl);
    }
    ++DatiDocumento.RigaTabellaCorrente;
}

void ScriviRigaValoriMensili(ControlloTesto &ctl, std::span<const float> valori, const QString &etichetta,
                             bool grassetto, QString &formato, bool trattino)
{
    RigaValori(ctl, valori, etichetta, grassetto, formato, trattino, true);
}

void ScriviRigaValoriMensiliFabbisogno(ControlloTesto &ctl, std::span<const float> valori, const QString &etichetta,
                                       bool grassetto, QString &formato, bool trattino)
{
    RigaValori(ctl, valori, etichetta, grassetto, formato, trattino, false);
}

void ScriviRigaValoriMensiliSemplice(ControlloTesto &ctl, std::span<const float> valori, const QString &etichetta,
                                     bool grassetto, QString &formato)
{
    if (valori.size() < 13)
        throw ErroreControllo(ErroreArgomento, QStringLiteral("Valori mensili incompleti"));
    const int id = DatiDocumento.IdTabellaCorrente;
    const int n = DatiDocumento.RigaTabellaCorrente;
    const int tinta = n % 2 ? GrigioRiga : BiancoValori;
    DatiDocumento.ColoreRigaCorrente = tinta;
    Ombreggia(ctl, n, tinta);
    ctl.InserisciRighe(2, 1);
    if (formato.isEmpty())
        formato = QStringLiteral("0.000");
    for (int c = 1; c <= 13; ++c) {
        QString testo = etichetta;
        if (c > 1)
            testo = ambienteDocumenti().GiorniRiscaldamentoMese(c - 1) < 1 ? QStringLiteral("-")
                                                                          : FormatoValore(valori[c - 1], formato);
        CellaFormattata(ctl, n, c, testo, {7, 0, grassetto, 90, DatiDocumento.AllineamentiColonne[c]}, [&] {
            ctl.SetTestoCella(id, n, c, testo);
            SelezionaCella(ctl, n, c);
            ctl.SetDimensioneFont(7);
            ctl.SetInterlinea(90);
            ctl.SetForeColor(0);
            ctl.SetGrassetto(grassetto);
            ctl.SetAllineamento(DatiDocumento.AllineamentiColonne[c]);
        });
        OltreCella(ctl);
    }
    ++DatiDocumento.RigaTabellaCorrente;
}

void ChiudiTabellaMensile(ControlloTesto &ctl, bool totale) { ChiudiConLarghezze(ctl, totale ? 14 : 13, true); }
void ChiudiTabellaStagione(ControlloTesto &ctl) { ChiudiTuttaLaTabella(ctl, true); }
void ChiudiTabellaStagioneSenzaTotale(ControlloTesto &ctl) { ChiudiTuttaLaTabella(ctl, false); }
void ChiudiTabellaMesiNonNulli(ControlloTesto &ctl) { ChiudiTuttaLaTabella(ctl, false); }

void ScriviTabellaMensileRisultati(ControlloTesto &ctl, const std::array<ServiziMese, 13> &valori,
                                   const QString &titolo, bool percento)
{
    const AmbienteDocumenti &a = ambienteDocumenti();
    const bool kwh = a.u_misura() == QLatin1String("kWh");
    QString formato = FormatoEnergiaMJ;
    float divisore = 1;
    QString unita = kwh ? QStringLiteral("[kWh]") : QStringLiteral("[MJ]");
    if (kwh) {
        formato = a.ModalitaDebug() ? FormatoEnergiaDebug
                                    : QStringLiteral("###,###,###,###,##0.0;-###,###,###,###,##0.0;#\\-");
        divisore = 3.6f;
    }
    if (percento) {
        formato = QStringLiteral("###0.0%;-###0.0%;\\-");
        divisore = 1;
        unita.clear();
    }
    ctl.SetGrassetto(false);
    ctl.SetAllineamento(0);
    ctl.SetDimensioneFont(10);
    IniziaTabellaMensileRisultati(ctl, titolo + QLatin1Char(' ') + unita, true);
    static const char *const servizi[] = {"H", "C", "W", "V", "L", "T", "Totale"};
    for (int s = 0; s < 7; ++s) {
        DatiDocumento.CelleRiga[1] = QString::fromLatin1(servizi[s]);
        for (int m = 1; m <= 12; ++m)
            DatiDocumento.CelleRiga[m + 1] = FormatoValore(valori[m][s] / divisore, formato);
        DatiDocumento.CelleRiga[14] = FormatoValore(valori[0][s] / divisore, formato);
        ScriviRigaMensile(ctl, true, false, s == 6);
    }
    ChiudiTabellaMensile(ctl, true);
    ctl.InserisciTesto(QStringLiteral("\r\n\r\n"));
}

double CentesimiMillimetro(int pixel) { return pixel * 2540.0 / 96.0; }
