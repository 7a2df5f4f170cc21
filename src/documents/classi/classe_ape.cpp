#include "documents/classi/area_disegno.h"
#include "documents/classi/disegni_classi.h"
#include "documents/classi/elementi_scala.h"
#include "documents/genera_documento.h"
#include "engine/classi_energetiche.h"
#include "engine/regole_legge.h"
#include "engine/vista_risultati.h"
#include "model/progetto.h"
#include "platform/superficie_disegno.h"

MedieApeConvenzionale CalcolaMedieApeConvenzionale()
{
    const VistaRisultati ris;
    const double area = DatiProgetto.area_pavi;
    const double EP = EPglNrenOggetto();
    const double R = ris.EpGlNrenRiferimento();
    double areaEP = area, sommaEP = EP * area;
    double areaR = area, sommaR = R * area;
    for (const UnitaImmobiliareApeConvenzionale &u : RigheApeConvenzionale) {
        const double a = u.datiApe_ApeConvenzionaleSuperficie;
        if (u.EdatiApe_ApeConvenzionaleEPgl_nren > 0) {
            sommaEP += double(u.EdatiApe_ApeConvenzionaleEPgl_nren) * a;
            areaEP += a;
        }
        // The reference mean is divided by the area of the units that carry a reference index.
        if (u.EdatiApe_ApeConvenzionaleEPgl_nren_edi_rif > 0) {
            sommaR += double(u.EdatiApe_ApeConvenzionaleEPgl_nren_edi_rif) * a;
            areaR += a;
        }
    }
    MedieApeConvenzionale m;
    m.EPgl_nren = areaEP > 0 ? float(sommaEP / areaEP) : float(EP);
    m.EPgl_nren_rif = areaR > 0 ? sommaR / areaR : R;
    return m;
}

MedieApeConvenzionale IndiciClasseCertificato()
{
    const VistaRisultati ris;
    if (VarianteAPE != 0)
        return CalcolaMedieApeConvenzionale();
    return {EPglNrenOggetto(), double(ris.EpGlNrenRiferimento())};
}

void DisegnaScalaClassiAPE(SuperficieDisegno &s)
{
    const VistaRisultati ris;
    const MedieApeConvenzionale indici = IndiciClasseCertificato();
    const float EP = indici.EPgl_nren;
    const double R = indici.EPgl_nren_rif;
    const bool calcolato = ris.Valido();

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
        ScriviTesto(s, 8100, 5700, NomeClasse(0), 80, ColoreTema);
    else if (classe.isEmpty())
        ScriviTesto(s, 400, 1500, AvvisoCalcolo, 18, RossoAvviso);

    RiquadroQuasiZero(s, EdificioQuasiZero());

    if (!classe.isEmpty() && calcolato)
        if (const std::optional<int> y = PosizionePuntatoreClassi(EP, R))
            Puntatore(s, *y);
}
