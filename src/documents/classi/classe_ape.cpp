#include "documents/classi/area_disegno.h"
#include "documents/classi/disegni_classi.h"
#include "documents/classi/elementi_scala.h"
#include "documents/genera_documento.h"
#include "engine/classi_energetiche.h"
#include "engine/stato_calcolo.h"
#include "platform/superficie_disegno.h"

void DisegnaScalaClassiAPE(SuperficieDisegno &s)
{
    const float EP = EPglNrenOggetto();
    const double R = Ep_gl_nren_edi_rif2019_2021;
    const bool calcolato = CalcoloNonValido == 0;
    PreparaTabelleClassi();

    PreparaAreaDisegno(s);
    DimensionaRiquadro(s, 90, 72);

    ScriviTesto(s, 400, 50,
                VarianteAPE == 0 ? QStringLiteral("Prestazione energetica")
                                 : QStringLiteral("Prestazione energetica -  APE Convenzionale"),
                22, ColoreTema);
    SegniDirezione(s, false);
    ColonneClassi(s, 4000, false);
    PannelloRisultato(s);
    TestiPannello(s);
    if (calcolato)
        ScriviTesto(s, 7700, 9000, TestoIndice(EP), 40, 0);
    s.SetFontBold(true);
    ScriviTesto(s, 7500, 4300, QStringLiteral("CLASSE"), 30, 0);
    ScriviTesto(s, 7100, 4900, QStringLiteral("ENERGETICA"), 26, 0);

    QString classe;
    if (calcolato && EP > 0) {
        classe = DeterminaClasseEnergetica(EP, float(R));
        ScriviTesto(s, 8100, 5700, classe, 80, ColoreTema);
    }
    if (calcolato && EP == 0)
        ScriviTesto(s, 8100, 5700, nomi_classi[0], 80, ColoreTema);
    else if (classe.isEmpty())
        ScriviTesto(s, 400, 1500, AvvisoCalcolo, 18, RossoAvviso);

    RiquadroQuasiZero(s, rinno_perc_tot >= rinno_perc_tot_lim && rinno_perc_acs >= rinno_perc_acs_lim);

    if (!classe.isEmpty() && calcolato)
        if (const std::optional<int> y = PosizionePuntatoreClassi(EP, R))
            Puntatore(s, *y);
}
