#include "documents/classi/scala_classi.h"

#include "documents/classi/area_disegno.h"
#include "documents/classi/disegni_classi.h"
#include "documents/classi/elementi_scala.h"
#include "documents/documento.h"
#include "engine/classi_energetiche.h"
#include "engine/regole_legge.h"
#include "engine/vista_risultati.h"
#include "model/progetto.h"
#include "platform/superficie_disegno.h"
#include "platform/valori.h"

#include <cmath>

std::optional<int> PosizionePuntatoreClassi(float EP, double R)
{
    if (EP == 0 || R == 0)
        return std::nullopt;
    const double ep = EP;
    auto limite = [&](int k) { return double(LimitiClassi[std::size_t(k)]) * R; };
    auto centro = [](int k) { return 4000.0 + 800.0 * k + 281; };
    int i = NumeroClassiEnergetiche - 1;
    for (int k = 0; k < NumeroClassiEnergetiche - 1; ++k)
        if (limite(k) < ep && ep <= limite(k + 1)) {
            i = k;
            break;
        }
    // Every band is interpolated, A3 included: an index halfway through A3 points halfway between the
    // A4 and A3 rows.
    double p = 0;
    if (i < NumeroClassiEnergetiche - 1 && limite(i + 1) != limite(i))
        p = double(std::lround(centro(i) + (centro(i + 1) - centro(i)) * (ep - limite(i)) / (limite(i + 1) - limite(i))));
    const double alto = centro(0), basso = centro(NumeroClassiEnergetiche - 1);
    if (limite(0) > ep)
        p = alto;
    if (ep > limite(NumeroClassiEnergetiche - 1))
        p = basso;
    return int(std::clamp(p, alto, basso));
}

int ElementoOggettoCertificato()
{
    // A unit's zone index outside the table falls back to the whole building.
    if (DatiProgetto.datiApe.oggetto_attestato == 1) {
        const int k = DatiProgetto.datiApe.zona_termica_attestato + 1;
        if (k >= 0 && k <= MaxZoneCalcolo)
            return k;
    }
    return 0;
}

float EPglNrenOggetto() { return VistaRisultati().Vettori().EPI_nren[std::size_t(ElementoOggettoCertificato())].Totale; }
float EPglRenOggetto() { return VistaRisultati().Vettori().EPI_ren[std::size_t(ElementoOggettoCertificato())].Totale; }

void DisegnaScalaClassi(SuperficieDisegno &s)
{
    const VistaRisultati ris;
    const float EP = EPglNrenOggetto();
    const float R = ris.EpGlNrenRiferimento();
    const bool calcolato = ris.Valido();

    PreparaAreaDisegno(s);
    DimensionaRiquadro(s, 90, 72);
    s.SetAutoSize(true);

    ScriviTesto(s, 400, 50, QStringLiteral("Prestazione energetica"), 22, ColoreTema);
    SegniDirezione(s, false);
    ColonneClassi(s, 4000, false);

    // The bounds of the classes, each on its row.
    for (int i = 0; i < NumeroClassiEnergetiche; ++i) {
        const float r = AltoRiga(4000, i) + 281;
        const QString valore = Formato(float(R * LimitiClassi[std::size_t(i)]), u"##########0.0");
        s.SetFontBold(true);
        if (i < NumeroClassiEnergetiche - 1) {
            // An underlined "<" reads as a less-or-equal sign.
            ScriviTesto(s, 1500, r, QStringLiteral("<"), 12, 0);
            const float sotto = r + float(s.TextHeight(QStringLiteral("<")) * 0.82);
            const int spessore = s.DrawWidth();
            s.SetDrawWidth(1);
            s.Line(1500, sotto, 1500 + float(s.TextWidth(QStringLiteral("<"))), sotto, Qt::black);
            s.SetDrawWidth(spessore);
            ScriviTesto(s, 1612, r, QStringLiteral(" ") + valore, 12, 0);
        } else {
            ScriviTesto(s, 1500, r, QStringLiteral("> ") + valore, 12, 0);
        }
        s.SetFontBold(false);
    }

    PannelloRisultato(s);
    TestiPannello(s);
    if (calcolato)
        ScriviTesto(s, 7700, 9000, TestoIndice(EP), 40, 0);
    s.SetFontBold(true);
    ScriviTesto(s, 7500, 4300, QStringLiteral("CLASSE"), 30, 0);
    ScriviTesto(s, 7100, 4900, QStringLiteral("ENERGETICA"), 26, 0);

    QString classe;
    s.SetFontSize(80);
    s.SetForeColor(Colore(ColoreTema));
    if (calcolato && EP > 0) {
        classe = DeterminaClasseEnergetica(EP, R);
        ScriviTesto(s, 8100, 5700, classe, 80, ColoreTema);
    }
    if (calcolato && EP == 0)
        ScriviTesto(s, 8100, 5700, NomeClasse(0), 80, ColoreTema);
    else if (classe.isEmpty())
        ScriviTesto(s, 400, 1500, AvvisoCalcolo, 18, RossoAvviso);

    RiquadroQuasiZero(s, EdificioQuasiZero());

    if (!classe.isEmpty() && calcolato)
        if (const std::optional<int> y = PosizionePuntatoreClassi(EP, R))
            Puntatore(s, *y);
}

void DisegnaScalaClassiRiferimento(SuperficieDisegno &s)
{
    const VistaRisultati ris;
    const float R = ris.EpGlNrenRiferimento();
    PreparaAreaDisegno(s);
    s.SetFontBold(true);
    ColonneClassi(s, 100, true);
    for (int i = 0; i < NumeroClassiEnergetiche; ++i) {
        const float t = AltoRiga(100, i) + 31;
        s.SetFontName(QStringLiteral("Arial"));
        // Row A1's bound is the reference index itself.
        s.SetFontBold(i == 3);
        ScriviTesto(s, 6800, t, i < NumeroClassiEnergetiche - 1 ? QStringLiteral("≤") : QStringLiteral(">"), 22, GrigioGuida);
        ScriviTesto(s, 7000, t, QStringLiteral(" ") + Formato(float(R * LimitiClassi[std::size_t(i)]), u"########0.0"), 22,
                    GrigioGuida);
    }
}
