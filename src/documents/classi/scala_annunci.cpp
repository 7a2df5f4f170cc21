#include "documents/classi/area_disegno.h"
#include "documents/classi/disegni_classi.h"
#include "documents/classi/elementi_scala.h"
#include "engine/classi_energetiche.h"
#include "engine/regole_legge.h"
#include "engine/riferimento.h"
#include "engine/vista_risultati.h"
#include "platform/superficie_disegno.h"

void DisegnaScalaClassiAnnunci(SuperficieDisegno &s)
{
    const VistaRisultati ris;
    const float EPnren = EPglNrenOggetto();
    const float EPren = EPglRenOggetto();
    const float R = ris.EpGlNrenRiferimento();
    // A stopped calculation advertises no figure, no class and no place on the scale.
    const bool calcolato = ris.Valido();
    const float W = float(s.Width()), H = float(s.Height());

    PreparaAreaDisegno(s);
    s.SetFontBold(true);
    s.SetForeColor(Colore(ColoreTema));
    const QColor tema = Colore(ColoreTema);

    // Frame and lower bands, at line width 1.
    s.BoxFill(0, 0, W, 100, tema);
    s.BoxFill(0, H - 100, W, H, tema);
    s.BoxFill(0, 0, 100, H, tema);
    s.BoxFill(W - 100, 0, W, H, tema);
    s.BoxFill(0, H - 1575, W, H - 1500, tema);
    s.BoxFill(0, H - 3075, W, H - 3000, tema);
    s.BoxFill(W - 2900, H - 1500, W - 2800, H, tema);
    s.BoxFill(W - 5700, H - 1500, W - 5600, H, tema);

    ScriviTesto(s, W - 1900, H - 1400, QStringLiteral("Estate"), 14, ColoreTema);
    ScriviTesto(s, W - 4700, H - 1400, QStringLiteral("Inverno"), 14, ColoreTema);
    ScriviTesto(s, 400, H - 1400, QStringLiteral("Prestazione energetica"), 18, ColoreTema);
    ScriviTesto(s, 400, H - 1000, QStringLiteral("del fabbricato"), 18, ColoreTema);
    ScriviTesto(s, 2200, H - 2900, QStringLiteral("Indice della prestazione energetica rinnovabile"), 14, ColoreTema);
    ScriviTesto(s, 3200, H - 2300,
                QStringLiteral("EPgl,ren : ") + (calcolato ? TestoIndice(EPren) + QLatin1Char(' ') + UnitaIndice() : QString()),
                18, 0);

    DipingiImmagine(s, QStringLiteral("ape2015"), W - 3100, 120, 3000, 2000);
    s.BoxFill(0, 0, W - 3100, 1000, tema);
    s.BoxFill(W - 3175, 0, W - 3100, 2200, tema);
    s.BoxFill(W - 3175, 2200, W, 2275, tema);
    ScriviTesto(s, 200, 200, QStringLiteral("PRESTAZIONE ENERGETICA"), 26, 0xFFFFFF);
    ScriviTesto(s, 400, 1500, QStringLiteral("Prestazione energetica"), 22, ColoreTema);

    SegniDirezione(s, true);
    ColonneClassi(s, 4000, true);
    PannelloRisultato(s);
    s.SetFontBold(true);
    ScriviTesto(s, 7350, 8000, QStringLiteral("EPgl,nren"), 30, ColoreTema);
    ScriviTesto(s, 7350, 10500, UnitaIndice(), 22, ColoreTema);
    if (calcolato)
        ScriviTesto(s, 7850, 9000, TestoIndice(EPnren), 40, 0);
    ScriviTesto(s, 7500, 4300, QStringLiteral("CLASSE"), 30, 0);
    ScriviTesto(s, 7100, 4900, QStringLiteral("ENERGETICA"), 26, 0);
    if (calcolato) {
        const QString classe = DeterminaClasseEnergetica(EPnren, R);
        if (!classe.isEmpty())
            ScriviTesto(s, 8100, 5700, classe, 80, ColoreTema);
    } else {
        // On two lines, between the heading and the nearly-zero-energy box, as the page has no room
        // for it on one.
        ScriviTesto(s, 400, 2050, QStringLiteral("Attenzione! Calcolo non effettuato."), 16, RossoAvviso);
        ScriviTesto(s, 400, 2450, QStringLiteral("Controllare la sezione note."), 16, RossoAvviso);
    }

    RiquadroQuasiZero(s, EdificioQuasiZero());

    if (calcolato)
        if (const std::optional<int> y = PosizionePuntatoreClassi(EPnren, R))
            Puntatore(s, *y);

    const QString inverno = FacciaInvernoCalcolo();
    if (!inverno.isEmpty())
        DipingiImmagine(s, inverno, 6250, 14750, 800, 800);
    const QString estate = FacciaEstateCalcolo();
    if (!estate.isEmpty())
        DipingiImmagine(s, estate, 8950, 14750, 800, 800);
}
