// The certificate's recommended interventions and its exported energy.
#include "documents/ape/certificato_ape.h"

#include "documents/controllore_raccomandazioni.h"

#include "documents/documento.h"
#include "documents/tabelle.h"
#include "engine/classi_energetiche.h"
#include "engine/vista_risultati.h"
#include "model/calcoli.h"
#include "model/progetto.h"
#include "platform/valori.h"

#include <cmath>

namespace {

using C = ControlloTesto;
constexpr int Nero = 0;
constexpr int BiancoCella = ColoreRGB(255, 255, 255);
constexpr int VerdeChiaro = ColoreRGB(214, 224, 204);
const QString Acapo = QStringLiteral("\r\n");
const QString Anni = QStringLiteral("#############0.0");

void Distanze(ControlloTesto &ctl, int id, int riga, int twips)
{
    for (int a : {C::DistanzaSopra, C::DistanzaSotto, C::DistanzaSinistra, C::DistanzaDestra})
        ctl.SetAttributoCella(id, riga, 0, a, twips);
}

} // namespace

void ScriviRigaRaccomandazione(ControlloTesto &ctl, StatoCertificato &s, int i, const QString &D)
{
    const VistaRisultati ris;
    const DatiApe &a = DatiProgetto.datiApe;
    const int id = s.contatoreTabelle, r = s.rigaTabella;
    const bool presente = !D.isEmpty();
    const QString unita = VerificaCategoriaE1Calcolo() ? QStringLiteral(" (kWh/m² anno)") : QStringLiteral(" (kWh/m³ anno)");
    const FormatoCella sinistra{QString(), 1, 0, -1, 0}, centrata{QString(), 1, 2, -1, 0};

    ScriviCella(ctl, id, r, 1, D.trimmed().isEmpty() ? QString() : QStringLiteral("REN") + QString::number(a.CodiceREN(i) + 1),
                {QString(), 1, 0, Nero, 0});
    // The conventional certificates write only the middle row's notice; the other cells stay as the
    // new table has them.
    if (!s.Convenzionale())
        ctl.SetTestoCella(id, r, 2, presente ? D.trimmed() : QString());
    else if (i == 4)
        ctl.SetTestoCella(id, r, 2, QStringLiteral("RACCOMANDAZIONI NON RICHIESTE"));
    FormattaCella(ctl, id, r, 2, sinistra);
    if (!s.Convenzionale())
        ctl.SetTestoCella(id, r, 3, presente && a.RistrutturazioneImportante[std::size_t(i)] == 1 ? QStringLiteral("X") : QString());
    FormattaCella(ctl, id, r, 3, centrata);
    if (!s.Convenzionale())
        ctl.SetTestoCella(id, r, 4, !presente                                ? QString()
                                    : a.InterventoAnni[std::size_t(i)] > 0 ? Formato(a.InterventoAnni[std::size_t(i)], Anni)
                                                                            : QString::fromUtf8(TestoNessunRitorno));
    FormattaCella(ctl, id, r, 4, centrata);
    QString classe;
    if (presente && !s.Convenzionale()) {
        const float ep = a.InterventoEpi[std::size_t(i)];
        classe = DeterminaClasseEnergetica(ep, ris.EpGlNrenRiferimento()) + QStringLiteral(" - ") + Formato(ep, Anni) + unita;
    }
    ScriviCella(ctl, id, r, 5, classe, centrata);
    ScriviCella(ctl, id, r, 6, QString(), centrata);
    ++s.rigaTabella;
}

void ScriviTabellaRaccomandazioni(ControlloTesto &ctl, StatoCertificato &s)
{
    const VistaRisultati ris;
    const int tenuto = s.coloreIntestazioni;
    if (s.Convenzionale())
        s.coloreIntestazioni = GrigioSezioneConvenzionale;

    int id = s.NuovaTabella(ctl, 2, 1);
    ScriviCella(ctl, id, 1, 1, QStringLiteral("RIQUALIFICAZIONE ENERGETICA E RISTRUTTURAZIONE IMPORTANTE"),
                {QStringLiteral("Arial"), 1, 2, BiancoCella, 10});
    ScriviCella(ctl, id, 2, 1, QStringLiteral("INTERVENTI RACCOMANDATI E RISULTATI CONSEGUIBILI"),
                {QStringLiteral("Arial"), 1, 2, BiancoCella, 8});
    const int mm2 = ConvertiMillimetriInTwips(2);
    ctl.SetAttributoCella(id, 0, 0, C::Sfondo, s.coloreIntestazioni);
    ctl.SetAttributoCella(id, 1, 0, C::DistanzaSopra, mm2);
    ctl.SetAttributoCella(id, 1, 0, C::DistanzaSotto, 0);
    ctl.SetAttributoCella(id, 1, 0, C::DistanzaSinistra, mm2);
    ctl.SetAttributoCella(id, 1, 0, C::DistanzaDestra, mm2);
    ctl.SetAttributoCella(id, 2, 0, C::DistanzaSopra, 0);
    ctl.SetAttributoCella(id, 2, 0, C::DistanzaSotto, mm2);
    ctl.SetAttributoCella(id, 2, 0, C::DistanzaSinistra, 0);
    ctl.SetAttributoCella(id, 2, 0, C::DistanzaDestra, 0);
    ctl.SetAttributoCella(id, 0, 0, C::BordoTutti, 0);
    ctl.SetAttributoCella(id, 0, 0, C::AllineamentoVerticale, 1);
    const int W = LarghezzaTestoAPE(ctl);
    ctl.SetAttributoCella(id, 0, 1, C::LarghezzaColonna, W);

    id = s.NuovaTabella(ctl, 7, 6);
    ctl.SetGrassetto(true);
    const QString intestazioni[] = {
        QStringLiteral("Codice"),
        QStringLiteral("TIPO DI INTERVENTO") + Acapo + QStringLiteral("RACCOMANDATO"),
        QStringLiteral("Comporta una ristrutturazione importante"),
        QStringLiteral("Tempo di ritorno dell’investimento anni"),
        QStringLiteral("Classe Energetica raggiungibile con l’intervento") + Acapo + QStringLiteral("(EPgl,nren kWh/m² anno )"),
        QStringLiteral("CLASSE ENERGETICA") + Acapo +
            QStringLiteral("raggiungibile se si realizzano tutti gli interventi raccomandati")};
    for (int c = 1; c <= 6; ++c)
        ScriviCella(ctl, id, 1, c, intestazioni[c - 1], {QStringLiteral("Arial"), 1, 2, Nero, 8});

    // The conventional certificates carry no recommendation: each row as if described by "-".
    const DatiApe &a = DatiProgetto.datiApe;
    s.rigaTabella = 2;
    bool qualcuno = false;
    for (int i = 1; i <= NumeroInterventiApe; ++i) {
        const QString descrizione = s.Convenzionale() ? QStringLiteral("-") : a.Intervento[std::size_t(i)];
        ScriviRigaRaccomandazione(ctl, s, i, descrizione);
        qualcuno = qualcuno || !descrizione.trimmed().isEmpty();
    }

    ctl.SetAttributoCella(id, 0, 0, C::Sfondo, BiancoCella);
    Distanze(ctl, id, 0, mm2);
    ctl.SetAttributoCella(id, 0, 0, C::BordoTutti, 1);
    ctl.SetAttributoCella(id, 1, 0, C::BordoSopra, 0);
    // Column 6 of the intervention rows reads as one box.
    for (int r = 2; r <= 7; ++r) {
        if (r > 2)
            ctl.SetAttributoCella(id, r, 6, C::BordoSopra, 0);
        if (r < 7)
            ctl.SetAttributoCella(id, r, 6, C::BordoSotto, 0);
    }
    if (!s.Convenzionale() && qualcuno) {
        const float tutti = DatiProgetto.prestazione_energetica_raggiungibile;
        ctl.SetTestoCella(id, 2, 6, DeterminaClasseEnergetica(tutti, ris.EpGlNrenRiferimento()));
        // A negative index keeps its sign; zero is a blank.
        ctl.SetTestoCella(id, 3, 6, Formato(tutti, QStringLiteral("#####0.0;-#####0.0;\\ ")) + Acapo +
                                        (VerificaCategoriaE1Calcolo() ? QStringLiteral("kWh/m² anno") : QStringLiteral("kWh/m³ anno")));
    }
    ctl.SetAttributoCella(id, 0, 0, C::AllineamentoVerticale, 1);
    const int l1 = ConvertiMillimetriInTwips(14), l3 = ConvertiMillimetriInTwips(25), l4 = ConvertiMillimetriInTwips(28),
              l5 = ConvertiMillimetriInTwips(40), l6 = ConvertiMillimetriInTwips(28);
    const int larghezze[] = {l1, LarghezzaTestoAPE(ctl) - (l1 + l3 + l4 + l5 + l6), l3, l4, l5, l6};
    for (int c = 1; c <= 6; ++c)
        ctl.SetAttributoCella(id, 0, c, C::LarghezzaColonna, larghezze[c - 1]);
    ctl.SetSelStart(ctl.InizioCella(id, 7, 6) - 1 + ctl.LunghezzaCella(id, 7, 6) + 1);
    ctl.InserisciTesto(Acapo);
    s.coloreIntestazioni = tenuto;
}

void ScriviRiquadroEnergiaEsportata(ControlloTesto &ctl, StatoCertificato &s)
{
    const VistaRisultati ris;
    const double E = ris.Vettori().energia_elettrica_exported[0].Totale;
    const int id = s.NuovaTabella(ctl, 1, 3);
    const FormatoCella grassetto{QStringLiteral("Arial"), 1, 0, Nero, 8};
    ScriviCella(ctl, id, 1, 1, QStringLiteral("Energia esportata"), grassetto);
    ScriviCella(ctl, id, 1, 2, E > 0 ? Formato(E / 3.6, QStringLiteral("#########0.0")) + QStringLiteral(" kWh/anno")
                                     : QStringLiteral("0 kWh/anno"),
                grassetto);
    ScriviCella(ctl, id, 1, 3, E > 0 ? QStringLiteral("Vettore energetico: Elettricità") : QStringLiteral("Vettore energetico: "),
                {QStringLiteral("Arial"), -1, 0, Nero, 8});
    ctl.SetAttributoCella(id, 0, 0, C::Sfondo, BiancoCella);
    ctl.SetAttributoCella(id, 1, 1, C::Sfondo, VerdeChiaro);
    Distanze(ctl, id, 1, ConvertiMillimetriInTwips(2));
    ctl.SetAttributoCella(id, 0, 0, C::BordoTutti, 1);
    ctl.SetAttributoCella(id, 0, 0, C::AllineamentoVerticale, 1);
    const int terzo = int(std::lround(LarghezzaTestoAPE(ctl) / 3.0));
    for (int c = 1; c <= 3; ++c)
        ctl.SetAttributoCella(id, 0, c, C::LarghezzaColonna, terzo);
    ctl.InserisciTesto(Acapo);
}
