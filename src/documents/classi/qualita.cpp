#include "documents/classi/area_disegno.h"
#include "documents/classi/disegni_classi.h"
#include "documents/documento.h"
#include "documents/genera_documento.h"
#include "engine/classi_energetiche.h"
#include "engine/indici_verifiche.h"
#include "engine/riferimento.h"
#include "engine/vista_risultati.h"
#include "model/progetto.h"
#include "platform/superficie_disegno.h"
#include "platform/valori.h"

const char *FacciaInverno(float EP_H_nd, float limite)
{
    // Contiguous bands: every need from 0.0001 up to 10,000,000 has its face.
    const double m = EP_H_nd, L = limite;
    if (m < 0.0001 || m > 10000000)
        return "";
    if (m <= L)
        return "facciaCheRide";
    if (m <= 1.7 * L)
        return "facciaSeria";
    return "facciaTriste";
}

const char *FacciaEstate(int qualita)
{
    switch (qualita) {
    case 0: return "facciaCheRide";
    case 1: return "facciaSeria";
    default: return "facciaTriste";
    }
}

QString FacciaInvernoCalcolo()
{
    const VistaRisultati ris;
    if (ris.NonValido())
        return {};
    return QString::fromLatin1(FacciaInverno(ris.Verifiche().EP_H_nd, ris.Riferimento().EP_H_nd_rif_classe));
}

QString FacciaEstateCalcolo()
{
    const VistaRisultati ris;
    // The quality the certificate files declare, an indicator not formed counted as not met.
    if (ris.NonValido())
        return {};
    return QString::fromLatin1(FacciaEstate(QualitaEstivaCalcolo()));
}

namespace {

float Mm(float millimetri) { return float(ConvertiMillimetriInTwips(millimetri)); }

} // namespace

void DisegnaIndicatoriQualita(SuperficieDisegno &s)
{
    PreparaAreaDisegno(s);
    s.SetDimensioni(Mm(66), Mm(66));
    DipingiImmagine(s, QStringLiteral("inverno"), 0, 0, Mm(32), Mm(66));
    DipingiImmagine(s, QStringLiteral("estate"), Mm(33), 0, Mm(32), Mm(66));
    const QString inverno = FacciaInvernoCalcolo();
    if (!inverno.isEmpty())
        DipingiImmagine(s, inverno, Mm(10), Mm(55), Mm(10), Mm(10));
    const QString estate = FacciaEstateCalcolo();
    if (!estate.isEmpty())
        DipingiImmagine(s, estate, Mm(43), Mm(55), Mm(10), Mm(10));
}

void DisegnaRiquadroEdificiSimili(SuperficieDisegno &s)
{
    const VistaRisultati ris;
    const bool convenzionale = VarianteAPE != 0;
    const int accento = convenzionale ? GrigioConvenzionale : ColoreTema;
    const float R = ris.EpGlNrenRiferimento();
    const float nuovi = DatiProgetto.datiApe.EPgl_nren_simili_nuovi;
    const float esistenti = DatiProgetto.datiApe.EPgl_nren_simili_esistenti;
    auto riempimento = [&](float v, int predefinito) {
        if (convenzionale)
            return GrigioConvenzionale;
        return v > 0 ? RicavaColoreClasse(v, R) : predefinito;
    };

    PreparaAreaDisegno(s);
    DimensionaRiquadro(s, 27, 70);
    // Bold with frames 3 pixels wide, as the box has always stood in the certificate after the class box.
    s.SetFontBold(true);
    s.SetDrawWidth(3);
    ScriviTesto(s, 0, 0, QStringLiteral("\r\nGli immobili simili\r\navrebbero in media\r\nla seguente\r\nclassificazione:"), 20,
                accento);

    const float L = Mm(45) + 700;
    FrecciaClasse(s, Mm(5), Mm(75), 1200, L, riempimento(nuovi, 0x009900));
    FrecciaClasse(s, Mm(5), Mm(135), 1200, L, riempimento(esistenti, 0x00C0FF));

    auto riga = [&](float v, float y, float yNota) {
        if (convenzionale) {
            ScriviTesto(s, Mm(10), y, QStringLiteral("NON RICHIESTO"), 12, 0);
        } else if (v > 0) {
            ScriviTesto(s, Mm(10), y, DeterminaClasseEnergetica(v, R) + QLatin1Char(' ') + Formato(v, u"#####0.0"), 24, 0);
            ScriviTesto(s, Mm(40), yNota, QStringLiteral(" (Epgl,nren)"), 12, 0);
        } else {
            ScriviTesto(s, Mm(10), y, QStringLiteral("-"), 24, 0);
        }
    };
    ScriviTesto(s, 0, Mm(60), QStringLiteral("Se nuovi:"), 20, 0);
    riga(nuovi, Mm(80), Mm(90));
    ScriviTesto(s, 0, Mm(120), QStringLiteral("Se esistenti:"), 20, 0);
    riga(esistenti, Mm(140), Mm(150));
}
