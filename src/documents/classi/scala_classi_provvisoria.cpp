// A plain drawing of the class scale until the class pictures are drawn in full: the ten classes as
// bars in their colours with their bounds, and the building's class with its index.
#include "documents/classi/scala_classi.h"

#include "engine/classi_energetiche.h"
#include "engine/passi_calcolo.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_energia_primaria.h"
#include "model/progetto.h"
#include "platform/colori_ole.h"
#include "platform/superficie_disegno.h"
#include "platform/valori.h"

#include <exception>

namespace {

// The index of the entry the certificate covers: the zone's when it covers one.
float IndiceAttestato()
{
    const DatiApe &a = DatiProgetto.datiApe;
    const int z = a.zona_termica_attestato + 1;
    if (a.oggetto_attestato == 1 && z >= 1 && z <= MaxZoneCalcolo)
        return EPI_nren[std::size_t(z)].Totale;
    return EPgl_nren();
}

void Disegna(SuperficieDisegno &s, bool conEdificio)
{
    if (s.Width() <= 0 || s.Height() <= 0)
        s.SetDimensioni(10000, 10000);
    s.SetBackColor(Qt::white);
    s.Cls();
    if (nomi_classi[0].isEmpty())
        ImpostaScalaClassi();
    const float rif = Ep_gl_nren_edi_rif2019_2021;
    const QString formato = QStringLiteral("########0.0");
    const float alto = 600, passo = 700, sinistra = 400;
    s.SetFontName(QStringLiteral("Arial"));
    s.SetFontSize(10);
    s.SetFontBold(true);
    s.SetForeColor(Qt::black);
    s.SetCurrentX(sinistra);
    s.SetCurrentY(150);
    s.Print(QStringLiteral("EPgl,nren [kWh/m² anno]"));
    const int classe = conEdificio ? IndiceClasseEnergetica(IndiceAttestato(), rif) : -1;
    for (int i = 0; i < NumeroClassiEnergetiche; ++i) {
        const float y = alto + float(i) * passo;
        const float larghezza = 2500 + float(i) * 450;
        s.BoxFill(sinistra, y, sinistra + larghezza, y + passo - 120, ColoreOLE(std::uint32_t(ColoriClassiPredefiniti[std::size_t(i)])));
        s.SetFontSize(12);
        // Dark letters on the light bars (A1 to D), white on the others.
        s.SetForeColor(i >= 3 && i <= 6 ? Qt::black : Qt::white);
        s.SetCurrentX(sinistra + 120);
        s.SetCurrentY(y + 120);
        s.Print(nomi_classi[std::size_t(i)]);
        // Bounds: above the previous class's, up to this class's.
        QString limiti;
        if (i > 0)
            limiti = QStringLiteral("> ") + Formato(limiti_classi[std::size_t(i - 1)] * rif, formato).trimmed() + QLatin1Char(' ');
        if (i < NumeroClassiEnergetiche - 1)
            limiti += QStringLiteral("≤ ") + Formato(limiti_classi[std::size_t(i)] * rif, formato).trimmed();
        s.SetFontSize(9);
        s.SetForeColor(Qt::black);
        s.SetCurrentX(sinistra + larghezza + 150);
        s.SetCurrentY(y + 160);
        s.Print(limiti);
        if (i == classe) {
            const float x = 8200;
            s.BoxFill(x, y, x + 1600, y + passo - 120, Qt::black);
            s.SetFontSize(10);
            s.SetForeColor(Qt::white);
            s.SetCurrentX(x + 100);
            s.SetCurrentY(y + 150);
            s.Print(Formato(IndiceAttestato(), formato).trimmed());
        }
    }
}

void Proteggi(SuperficieDisegno &s, bool conEdificio)
{
    try {
        Disegna(s, conEdificio);
    } catch (const std::exception &) {
        // A picture that cannot be drawn stays as far as it got.
    }
}

} // namespace

void DisegnaScalaClassi(SuperficieDisegno &superficie) { Proteggi(superficie, true); }

void DisegnaScalaClassiRiferimento(SuperficieDisegno &superficie) { Proteggi(superficie, false); }
