#include "documents/tabelle_archivio.h"

#include "documents/celle.h"
#include "documents/documento.h"
#include "model/messaggi.h"
#include "platform/valori.h"
#include "platform/controllo_testo.h"

#include <vector>

namespace {

using C = ControlloTesto;

int TintaRiga() { return DatiDocumento.RigaTabellaCorrente % 2 ? GrigioRiga : Bianco; }

void Inizia(C &ctl, int colonne)
{
    ctl.TableInsert(2, colonne, -1, DatiDocumento.IdTabellaCorrente);
    DatiDocumento.RigaTabellaCorrente = 1;
}

struct Cella {
    QString testo;
    int sfondo;
    double punti;
    bool grassetto;
    int allineamento;
};

// Writes the cells of the current row; `salta` lets each failing call go by.
void ScriviCelle(C &ctl, const std::vector<Cella> &celle, bool salta)
{
    const int id = DatiDocumento.IdTabellaCorrente;
    const int n = DatiDocumento.RigaTabellaCorrente;
    auto passo = [&](auto f) {
        if (salta)
            Salta(f);
        else
            f();
    };
    for (size_t i = 0; i < celle.size(); ++i) {
        const Cella &c = celle[i];
        const int col = int(i) + 1;
        passo([&] { ctl.SetTestoCella(id, n, col, c.testo); });
        passo([&] { ctl.SetAttributoCella(id, n, col, C::Sfondo, c.sfondo); });
        passo([&] { SelezionaCella(ctl, n, col); });
        passo([&] { ctl.SetDimensioneFont(c.punti); });
        passo([&] { ctl.SetInterlinea(90); });
        passo([&] { ctl.SetForeColor(0); });
        passo([&] { ctl.SetGrassetto(c.grassetto); });
        passo([&] { ctl.SetAllineamento(c.allineamento); });
        passo([&] { OltreCella(ctl); });
    }
    passo([&] { ctl.SetSelLength(0); });
}

void FineIntestazione(C &ctl, bool salta)
{
    DatiDocumento.ColoreRigaCorrente = TintaRiga();
    if (salta)
        Salta([&] { ctl.InserisciRighe(2, 1); });
    else
        ctl.InserisciRighe(2, 1);
    ++DatiDocumento.RigaTabellaCorrente;
}

void FineRiga(C &ctl)
{
    ctl.InserisciRighe(2, 1);
    ++DatiDocumento.RigaTabellaCorrente;
}

// Heading: cell 1 the title on the row shade, 10 points right-aligned; the others on mid grey.
void IntestazioneConTitolo(C &ctl, const QString &titolo, const std::vector<QString> &altre)
{
    std::vector<Cella> celle{{titolo, TintaRiga(), 10, false, 1}};
    for (const QString &t : altre)
        celle.push_back({t, GrigioTitoliArchivio, 8, false, 2});
    ScriviCelle(ctl, celle, false);
    FineIntestazione(ctl, false);
}

void IntestazioneClima(C &ctl, const QString &primo, const std::vector<QString> &altre, bool salta)
{
    std::vector<Cella> celle{{primo, GrigioTitoliArchivio, 10, false, 0}};
    for (const QString &t : altre)
        celle.push_back({t, GrigioTitoliArchivio, 8, false, 2});
    ScriviCelle(ctl, celle, salta);
    FineIntestazione(ctl, salta);
}

// The closing attributes and widths, then only the rows left empty below the rows written go.
void Chiudi(C &ctl, const std::vector<int> &larghezze, bool eventi)
{
    std::vector<int> l{0};
    l.insert(l.end(), larghezze.begin(), larghezze.end());
    AttributiChiusura(ctl, int(larghezze.size()), l.data(), false);
    EliminaRigheNonScritte(ctl);
    ++DatiDocumento.IdTabellaCorrente;
    if (eventi)
        messaggi().ElaboraEventi();
}

int Almeno200(int v) { return std::max(v, 200); }

const QString CR = QStringLiteral("\r\n");

} // namespace

void IniziaTabellaSeiColonne(ControlloTesto &ctl) { Inizia(ctl, 6); }
void IniziaTabellaOttoColonne(ControlloTesto &ctl) { Inizia(ctl, 8); }
void IniziaTabellaCinqueColonne(ControlloTesto &ctl) { Inizia(ctl, 5); }
void IniziaTabellaUndiciColonne(ControlloTesto &ctl) { Inizia(ctl, 11); }

void ScriviIntestazioneTabellaStrati(ControlloTesto &ctl)
{
    IntestazioneConTitolo(ctl, QStringLiteral("Strati componenti la struttura (dall'interno verso l'esterno)"),
                          {QStringLiteral("Str."), QStringLiteral("Materiale"), QStringLiteral("Condutt.") + CR + QStringLiteral("[W/m² K]"),
                           QStringLiteral("Res.") + CR + QStringLiteral("[m² K/W]"), QStringLiteral("Spess.") + CR + QStringLiteral("[m]")});
}

void ScriviIntestazioneTabellaSerramenti(ControlloTesto &ctl)
{
    IntestazioneConTitolo(ctl, QStringLiteral("Serramenti componenti la struttura"),
                          {QStringLiteral("N."), QStringLiteral("Ag [m²]"), QStringLiteral("Af [m²]"), QStringLiteral("Ap [m²]"),
                           QStringLiteral("Ug [W/m² K]"), QStringLiteral("Uf [W/m² K]"), QStringLiteral("Up [W/m² K]")});
}

void ScriviIntestazioneTabellaDatiClimatici(ControlloTesto &ctl)
{
    IntestazioneClima(ctl, QStringLiteral("Mese"),
                      {QStringLiteral("T [°C]"), QStringLiteral("Irr. orizz. [MJ/m²]"),
                       QStringLiteral("Irradiazione su superficie verticale [MJ/m²]"), QStringLiteral("Pv,e [Pa]")},
                      true);
}

void ScriviIntestazioneTabellaIrradiazioni(ControlloTesto &ctl)
{
    IntestazioneClima(ctl, QString(),
                      {QString(), QStringLiteral("Diffusa"), QStringLiteral("Diretta"), QStringLiteral("Globale"),
                       QStringLiteral("S"), QStringLiteral("SO-SE"), QStringLiteral("E-O"), QStringLiteral("NO-NE"),
                       QStringLiteral("N"), QString()},
                      false);
}

void ScriviRigaStrato(ControlloTesto &ctl, const QString &numero, const QString &materiale, const QString &conduttanza,
                      const QString &resistenza, const QString &spessore, int colore)
{
    const int t = TintaRiga();
    ScriviCelle(ctl,
                {{QString(), colore, 10, false, 1},
                 {numero, t, 8, true, 2},
                 {materiale, t, 8, true, 0},
                 {conduttanza, t, 8, true, 1},
                 {resistenza, t, 8, true, 1},
                 {spessore, t, 8, true, 1}},
                false);
    FineRiga(ctl);
}

void ScriviRigaSerramento(ControlloTesto &ctl, const QString &numero, const QString &ag, const QString &af,
                          const QString &ap, const QString &ug, float uf, float up, int colore)
{
    const int t = TintaRiga();
    const QString decimale = SeparatoriLocale().decimale;
    ScriviCelle(ctl,
                {{QString(), colore, 10, false, 1},
                 {numero, t, 8, true, 2},
                 {ag, t, 8, true, 0},
                 {af, t, 8, true, 1},
                 {ap, t, 8, true, 1},
                 {ug, t, 8, true, 1},
                 {TestoGenerale(uf, decimale), t, 8, true, 1},
                 {TestoGenerale(up, decimale), t, 8, true, 1}},
                false);
    FineRiga(ctl);
}

void ScriviRigaIrradiazioni(ControlloTesto &ctl, const std::array<QString, 11> &testi)
{
    const int t = TintaRiga();
    std::vector<Cella> celle{{testi[0], t, 10, true, 0}};
    for (int i = 1; i < 11; ++i)
        celle.push_back({testi[i], t, 10, true, 1});
    ScriviCelle(ctl, celle, false);
    FineRiga(ctl);
}

void ChiudiTabellaStrati(ControlloTesto &ctl)
{
    const int w = ctl.LarghezzaStampabile();
    Chiudi(ctl, {3500, 500, Almeno200(w - 7000), 1000, 1000, 1000}, false);
}

void ChiudiTabellaSerramenti(ControlloTesto &ctl)
{
    const int w = ctl.LarghezzaStampabile();
    Chiudi(ctl, {3500, Almeno200(w - 9800), 1000, 1000, 1000, 1100, 1100, 1100}, true);
}

void ChiudiTabellaDatiClimatici(ControlloTesto &ctl)
{
    const int w = ctl.LarghezzaStampabile();
    Chiudi(ctl, {Almeno200(w - 9500), 950, 2850, 4750, 950}, true);
}

void ChiudiTabellaIrradiazioni(ControlloTesto &ctl)
{
    const int w = ctl.LarghezzaStampabile();
    std::vector<int> l{Almeno200(w - 9500)};
    l.insert(l.end(), 10, 950);
    Chiudi(ctl, l, true);
}
