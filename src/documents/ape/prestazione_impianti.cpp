// The certificate's energy carriers table: what the building uses, how much of it in a year, and its
// global indices and emissions beside them.
#include "documents/ape/certificato_ape.h"
#include "documents/ape/figure_certificato.h"

#include "documents/classi/immagini_modelli.h"
#include "documents/documento.h"
#include "documents/immagini_documento.h"
#include "documents/tabelle.h"
#include "model/calcoli.h"
#include "model/progetto.h"
#include "platform/valori.h"

namespace {

using C = ControlloTesto;
constexpr int Nero = 0;
constexpr int BiancoCella = ColoreRGB(255, 255, 255);
constexpr int GrigioRighe = ColoreRGB(238, 238, 238);
const QString Acapo = QStringLiteral("\r\n");

// The patterns of the table: the quantities by the papers' one rule (ModelloEnergia); the indices and
// CO2 as the certificate prints them. A negative index keeps its minus sign: EPgl,ren of -3.2 is -3,2.
const QString P2 = QStringLiteral("#############0.0");
const QString P4 = QStringLiteral("###0.0;-###0.0;\\-");

// The PV and solar heat, always in kWh: one decimal in kWh, whole megajoules otherwise.
QString PatternP5() { return ModelloEnergia(ambienteDocumenti().u_misura() == QLatin1String("kWh") ? 1 : 0); }

bool Combustione(int codice)
{
    const QString &t = DatiProgetto.tipog;
    return (t == QLatin1String("C") || t == QLatin1String("T")) && DatiProgetto.TipoCombustibile == codice;
}

} // namespace

void ScriviRigaFonteEnergetica(ControlloTesto &ctl, StatoCertificato &s, const QString &vettore,
                               const QString &quantita, const QString &indice, bool usato)
{
    const int id = s.contatoreTabelle, r = s.rigaTabella;
    const int sfondo = r % 2 ? GrigioRighe : BiancoCella;
    ctl.SetAttributoCella(id, r, 1, C::Sfondo, sfondo);
    ctl.SelezionaTestoCella(id, r, 1);
    ctl.SetAllineamento(2);
    InserisciImmagine(ctl, ImmagineModello(usato ? QStringLiteral("riquadroOK") : QStringLiteral("riquadro")));
    ctl.SetSelStart(ctl.SelStart() + ctl.SelLength() + 1);

    const QString testi[] = {vettore, quantita, indice};
    for (int c = 2; c <= 4; ++c) {
        ctl.SetTestoCella(id, r, c, testi[c - 2]);
        ctl.SetAttributoCella(id, r, c, C::Sfondo, sfondo);
        FormattaCella(ctl, id, r, c, {QString(), 1, c == 2 ? 0 : 2, -1, 0});
    }
    ++s.rigaTabella;
}

void ScriviSezionePrestazioneImpianti(ControlloTesto &ctl, StatoCertificato &s)
{
    const TipoDatiProgetto &d = DatiProgetto;
    const FigureVettori f = CalcolaFigureVettori(s.variante);

    ctl.SetForeColor(s.coloreIntestazioni);
    ctl.SetGrassetto(true);
    ctl.SetDimensioneFont(10);
    ctl.InserisciTesto(QStringLiteral("Prestazioni energetiche degli impianti e stima dei consumi di energia") + Acapo + Acapo);
    ctl.SetDimensioneFont(8);
    ctl.SetGrassetto(false);
    ctl.SetForeColor(Nero);

    const int id = s.NuovaTabella(ctl, 15, 4);
    const QString intestazioni[] = {QStringLiteral("FONTI ENERGETICHE UTILIZZATE"),
                                    QStringLiteral("Quantità annua consumata in uso standard"),
                                    QStringLiteral("Indici di prestazione energetica globali ed emissioni")};
    for (int c = 2; c <= 4; ++c)
        ScriviCella(ctl, id, 1, c, intestazioni[c - 2], {QString(), 1, 2, -1, 0});

    s.rigaTabella = 2;
    const QString unita = VerificaCategoriaE1Calcolo() ? QStringLiteral("kWh/m² anno") : QStringLiteral("kWh/m³ anno");
    const QString P5 = PatternP5();
    auto riga = [&](const char *vettore, bool usato, const QString &quantita, const QString &indice) {
        ScriviRigaFonteEnergetica(ctl, s, QString::fromUtf8(vettore), usato ? quantita : QString(), indice, usato);
    };
    const bool combustione = d.tipog == QLatin1String("C") || d.tipog == QLatin1String("T");
    const QString P1 = ModelloEnergia(1), P3 = ModelloEnergia(0);
    auto carburante = [&](double F, int codice) { return FormatoValore(F, P1) + UnitaQuantitaCombustibile(codice).testo; };

    riga("Energia elettrica da rete", ArrotondaPari(f.E, 1) != 0, FormatoValore(f.E, P1) + QStringLiteral(" kWh"),
         QStringLiteral("Indice della prestazione"));
    // Natural gas burnt by the heating generator, and by a gas water heater of its own beside another.
    const bool gasRiscaldamento = (combustione && d.TipoCombustibile == 0) || d.tipog == QLatin1String("A");
    const double Fmetano = (gasRiscaldamento ? f.Fgas : 0) + f.FgasAcs;
    const bool gas = ArrotondaPari(Fmetano, 1) > 0 && (gasRiscaldamento || f.gasDaAcs);
    riga("Gas naturale", gas, carburante(Fmetano, 0), QStringLiteral("energetica non rinnovabile"));
    riga("GPL", Combustione(1) || d.acqua_calda_tipo_apparecchio == 12, carburante(f.Fgpl, 1), QStringLiteral("EPgl,nren"));
    riga("Carbone", Combustione(3), carburante(f.Fgas, 3), unita);
    riga("Gasolio e Olio combustibile", Combustione(2), carburante(f.Fgas, 2), FormatoValore(f.EPnren, P4));
    riga("Biomasse solide", ArrotondaPari(f.B, 0) > 0, FormatoValore(f.B, P3) + QStringLiteral(" kg"),
         QStringLiteral("Indice della prestazione"));
    riga("Biomasse liquide", false, {}, QStringLiteral("energetica rinnovabile"));
    riga("Biomasse gassose", false, {}, QStringLiteral("EPgl,ren"));
    // The outputs are MJ: always shown as the kWh their label says.
    riga("Solare fotovoltaico", d.rinnovabili_fotovoltaico != 0, FormatoValore(f.PV / 3.6, P5) + QStringLiteral(" kWh"), unita);
    riga("Solare termico", d.rinnovabili_solare_termico != 0, FormatoValore(f.ST / 3.6, P5) + QStringLiteral(" kWh"),
         FormatoValore(f.EPren, P4));
    riga("Eolico", false, {}, QStringLiteral("Emissioni di CO2"));
    riga("Teleriscaldamento", ArrotondaPari(f.TLR, 1) != 0, FormatoValore(f.TLR, P1) + QStringLiteral(" kWh"),
         QStringLiteral("kg/m² anno"));
    riga("Teleraffrescamento", false, {}, FormatoValore(f.C, P2));
    riga("Altro", false, {}, QString());

    ctl.SetAttributoCella(id, 1, 0, C::Sfondo, GrigioRighe);
    ctl.SetAttributoCella(id, 1, 1, C::Sfondo, BiancoCella);
    for (int a : {C::DistanzaSopra, C::DistanzaSotto, C::DistanzaSinistra, C::DistanzaDestra})
        ctl.SetAttributoCella(id, 0, 0, a, ConvertiMillimetriInTwips(1));
    ctl.SetAttributoCella(id, 0, 0, C::BordoTutti, 1);
    ctl.SetAttributoCella(id, 1, 1, C::BordoSinistro, 0);
    ctl.SetAttributoCella(id, 1, 1, C::BordoSopra, 0);
    // Column 4 as three framed boxes: rows 2-6, 7-11, 12-15.
    for (const auto &[primo, ultimo] : {std::pair{2, 6}, std::pair{7, 11}, std::pair{12, 15}}) {
        ctl.SetAttributoCella(id, primo, 4, C::BordoSotto, 0);
        for (int r = primo + 1; r < ultimo; ++r) {
            ctl.SetAttributoCella(id, r, 4, C::BordoSopra, 0);
            ctl.SetAttributoCella(id, r, 4, C::BordoSotto, 0);
        }
        ctl.SetAttributoCella(id, ultimo, 4, C::BordoSopra, 0);
    }
    ctl.SetAttributoCella(id, 0, 4, C::Sfondo, BiancoCella);
    ctl.SetAttributoCella(id, 1, 4, C::Sfondo, GrigioRighe);
    ctl.SetAttributoCella(id, 0, 0, C::AllineamentoVerticale, 1);
    const int W = LarghezzaTestoAPE(ctl);
    ctl.SetAttributoCella(id, 0, 1, C::LarghezzaColonna, ConvertiMillimetriInTwips(15));
    ctl.SetAttributoCella(id, 0, 2, C::LarghezzaColonna, W - ConvertiMillimetriInTwips(107));
    ctl.SetAttributoCella(id, 0, 3, C::LarghezzaColonna, ConvertiMillimetriInTwips(45));
    ctl.SetAttributoCella(id, 0, 4, C::LarghezzaColonna, ConvertiMillimetriInTwips(47));
    ctl.InserisciTesto(Acapo);
}
