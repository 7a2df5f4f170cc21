#include "documents/schede/scheda_struttura.h"

#include "documents/documento.h"
#include "documents/relazione_calcolo/schede.h"
#include "documents/schede/scheda_dati_climatici.h"
#include "documents/schede/schede_archivio.h"
#include "model/dati_climatici.h"
#include "documents/tabelle.h"
#include "documents/tabelle_archivio.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/record_archivio.h"
#include "platform/controllo_testo.h"
#include "platform/valori.h"

namespace {

using C = ControlloTesto;

void Riga(C &ctl, const char *etichetta, QString valore, const QImage &a = QImage(), const QImage &b = QImage(), int ridotta = 0)
{
    ScriviRigaDueColonne(ctl, QString::fromUtf8(etichetta), valore, a, b, ridotta);
}

QString F(double v, const char16_t *formato) { return FormatoValore(v, QString::fromUtf16(formato)); }

bool Opaca(const StrutturaEdiliziaArchivio &r) { return r.tipos == QLatin1String("O"); }

void Dati(C &ctl, const StrutturaEdiliziaArchivio &r)
{
    IniziaTabellaDueColonne(ctl);
    Riga(ctl, "Descrizione", r.descrizione.trimmed());
    Riga(ctl, "Tipologia", r.tipologia.trimmed());
    Riga(ctl, "Trasmittanza termica [W/m² K]", F(r.trasmittanza, u"##0.000"));
    Riga(ctl, "Resistenza termica [m² K/W]", F(r.resistenza_termica, u"##0.000"));
    const QString nd = QStringLiteral("n.d.");
    Riga(ctl, "Conduttanza superficiale interna [W/m² K]",
         r.resistenza_termica_sup_interna > 0 ? F(r.adduttanza_interna, u"##0.000") : nd);
    Riga(ctl, "Resistenza superficiale interna [m² K/W]", F(r.resistenza_termica_sup_interna, u"##0.000"));
    // The external conductance follows the external resistance.
    Riga(ctl, "Conduttanza superficiale esterna [W/m² K]",
         r.resistenza_termica_sup_esterna > 0 ? F(r.adduttanza_esterna, u"##0.000") : nd);
    Riga(ctl, "Resistenza superficiale esterna [m² K/W]", F(r.resistenza_termica_sup_esterna, u"##0.000"));
    if (Opaca(r)) {
        Riga(ctl, "Spessore totale [m]", F(r.spessore_totale, u"###,##0.00"));
        Riga(ctl, "Massa frontale [kg/m²]", F(r.massa_frontale, u"###,###,##0.00"));
        Riga(ctl, "Capacità termica Ci [kJ/(m² K)]", F(r.Ci, u"###,###,##0.0"));
        Riga(ctl, "Trasmittanza termica periodica Yie [W/(m² K)]", F(r.Yie, u"###,###,##0.000"));
    } else {
        const double U = r.trasmittanza, dR = r.resistenza_tapparella;
        const double insieme = dR + U > 0 && U != 0 ? 1 / (1 / U + dR) : 0;
        const char16_t *f = u"###0.000;###0.000;\\-";
        Riga(ctl, "Resistenza termica addizionale della chiusura oscurante [m² K/W]", F(dR, f));
        Riga(ctl, "Trasmittanza termica della finestra e della chiusura oscurante insieme [W/m² K]", F(insieme, f));
        Riga(ctl, "Trasmittanza termica ridotta della finestra e della chiusura oscurante [W/m² K]", F(0.6 * insieme + 0.4 * U, f));
    }
    ChiudiTabellaDueColonne(ctl);
    ctl.InserisciTesto(QStringLiteral("\r\n"));
}

int StratiInUso(const StrutturaEdiliziaArchivio &r)
{
    int k = 0;
    for (int i = 1; i <= MaxStratiTipo; ++i)
        k += r.Strati[std::size_t(i)].materiale.usato == QLatin1String("S") ? 1 : 0;
    return k;
}

// Every slot in use, in slot order and numbered by its slot.
void Strati(C &ctl, const StrutturaEdiliziaArchivio &r)
{
    if (StratiInUso(r) == 0)
        return;
    IniziaTabellaSeiColonne(ctl);
    ScriviIntestazioneTabellaStrati(ctl);
    const int colore = DatiDocumento.ColoreRigaCorrente;
    for (int i = 1; i <= MaxStratiTipo; ++i) {
        const StratoArchivio &s = r.Strati[std::size_t(i)];
        if (s.materiale.usato != QLatin1String("S"))
            continue;
        const double lambda = s.materiale.conducibilita, spessore = s.spessore, C = s.materiale.conduttanza;
        double conduttanza = 0, resistenza = 0;
        if (lambda > 0) {
            resistenza = spessore / lambda;
            if (spessore > 0)
                conduttanza = lambda / spessore;
        } else if (C > 0) {
            resistenza = 1 / C;
            conduttanza = C;
        }
        ScriviRigaStrato(ctl, QString::number(i), s.materiale.descrizione.trimmed(), Formato(conduttanza, u"##0.000"),
                         Formato(resistenza, u"###,###,##0.000"), Formato(spessore, u"###,##0.000"), colore);
    }
    ChiudiTabellaStrati(ctl);
}

void Serramenti(C &ctl, const StrutturaEdiliziaArchivio &r)
{
    IniziaTabellaOttoColonne(ctl);
    ScriviIntestazioneTabellaSerramenti(ctl);
    const int colore = DatiDocumento.ColoreRigaCorrente;
    const int ultimo = r.nserr == 2 ? 0 : std::clamp(r.nserr + 1, 0, MaxSerramentiTipo);
    for (int j = 1; j <= ultimo; ++j) {
        const Serramento &s = r.Serramenti[std::size_t(j)];
        const PannelloSerramento &p = r.Pannelli[std::size_t(j)];
        ScriviRigaSerramento(ctl, QString::number(j), Formato(s.area_vetro, u"#0.00"), Formato(s.area_telaio, u"#0.00"),
                             Formato(p.area_pannello, u"###,##0.000"), Formato(s.trasmittanza_vetrata, u"#0.000"), s.trasm_telaio,
                             p.trasm_pannello, colore);
    }
    ChiudiTabellaSerramenti(ctl);
}

void Immagini(C &ctl, const StrutturaEdiliziaArchivio &r, IntestazioneSchedaStruttura tipo, const ImmaginiSchedaStruttura &im)
{
    ctl.InserisciTesto(QStringLiteral("\r\n"));
    IniziaTabellaDueColonne(ctl);
    const QImage immagine = r.immagine.isEmpty() ? QImage() : QImage::fromData(r.immagine);
    if (!immagine.isNull())
        Riga(ctl, "Immagine", QString(), immagine, QImage(), 1);
    if (Opaca(r) && StratiInUso(r) > 0) {
        if (tipo == IntestazioneSchedaStruttura::Progetto)
            Riga(ctl, "Schema", QString(), im.schema);
        else
            Riga(ctl, "Diagramma delle temperature\r\nDiagramma di glaser", QString(), im.temperature, im.glaser);
    }
    ChiudiTabellaDueColonne(ctl);
}

void Legenda(C &ctl)
{
    ctl.SetAllineamento(0);
    ctl.SetInterlinea(100);
    ctl.SetNumeroTabulazione(1);
    ctl.SetTipoTabulazione(0);
    ctl.SetPosizioneTabulazione(500);
    ctl.SetDimensioneFont(8);
    ctl.InserisciTesto(QStringLiteral("\r\nLegenda\r\n"));
    static const char *const voci[][2] = {{"Ag", "Area vetro"},
                                          {"Af", "Area telaio"},
                                          {"Ap", "Area pannello"},
                                          {"Ug", "Trasmittanza termica dell'elemento vetrato"},
                                          {"Uf", "Trasmittanza termica del telaio"},
                                          {"Up", "Trasmittanza termica del pannello"}};
    for (const auto &v : voci) {
        ctl.SetGrassetto(true);
        ctl.InserisciTesto(QString::fromLatin1(v[0]) + QLatin1Char('\t'));
        ctl.SetGrassetto(false);
        ctl.InserisciTesto(QString::fromUtf8(v[1]) + QStringLiteral("\r\n"));
    }
}

} // namespace

void ScriviSchedaStrutturaRecord(ControlloTesto &ctl, const StrutturaEdiliziaArchivio &r, IntestazioneSchedaStruttura tipo,
                                 int n, const ImmaginiSchedaStruttura &immagini)
{
    switch (tipo) {
    case IntestazioneSchedaStruttura::Progetto:
        ctl.SetAllineamento(0);
        ctl.SetDimensioneFont(12);
        ctl.SetGrassetto(true);
        ctl.InserisciTesto(QStringLiteral("Struttura edilizia di progetto Codice S") + Formato(n, u"#######0") + QStringLiteral("\r\n"));
        break;
    case IntestazioneSchedaStruttura::Archivio:
        ctl.SetAllineamento(2);
        ctl.SetDimensioneFont(14);
        ctl.SetGrassetto(true);
        ctl.InserisciTesto(QStringLiteral("Scheda struttura edilizia\r\n"));
        break;
    case IntestazioneSchedaStruttura::Lotto:
        ctl.InserisciTesto(QStringLiteral("\f"));
        break;
    }
    ctl.SetGrassetto(false);
    ctl.SetDimensioneFont(10);
    ctl.InserisciTesto(QStringLiteral("\r\n"));
    ctl.SetAllineamento(0);
    Dati(ctl, r);
    if (Opaca(r))
        Strati(ctl, r);
    else
        Serramenti(ctl, r);
    Immagini(ctl, r, tipo, immagini);
    if (r.tipos == QLatin1String("V"))
        Legenda(ctl);
}

void ScriviSchedaStrutturaProgetto(ControlloTesto &ctl, int n)
{
    if (n == 0) {
        ScriviSchedaStrutturaRecord(ctl, StrutturaEdiliziaSelezionata, IntestazioneSchedaStruttura::Archivio, 0, {});
        return;
    }
    if (n < 1 || n > MaxStruttureEdilizieTipo)
        return;
    // The type is copied into the published record only for the copy: the archive window's
    // selection is the user's again before anything is written.
    const StrutturaEdiliziaArchivio selezionata = StrutturaEdiliziaSelezionata;
    PreparaDatiStrutturaStampa(n);
    StrutturaEdiliziaArchivio r = StrutturaEdiliziaSelezionata;
    StrutturaEdiliziaSelezionata = selezionata;
    r.ID_struttura_edilizia = 0;
    ImmaginiSchedaStruttura im;
    if (!SchemiStruttureTipo[std::size_t(n)].isEmpty())
        im.schema = QImage::fromData(SchemiStruttureTipo[std::size_t(n)]);
    ScriviSchedaStrutturaRecord(ctl, r, IntestazioneSchedaStruttura::Progetto, n, im);
}

void ScriviSchedaStrutturaArchivio(ControlloTesto &ctl, const ImmaginiSchedaStruttura &immagini)
{
    ScriviSchedaStrutturaRecord(ctl, StrutturaEdiliziaSelezionata, IntestazioneSchedaStruttura::Lotto, 0, immagini);
}

QHash<QString, GeneratoreDocumento> GeneratoriSchede()
{
    InstallaSchedaStruttura(ScriviSchedaStrutturaProgetto);
    InstallaSchedaPonteTermico(ScriviSchedaPonteTermicoProgetto);
    // The report hands the project's record; its sheet is the one without the archive's charts.
    InstallaSchedaDatiClimatici([](ControlloTesto &ctl, const TipoDatiClimatici &d) {
        TipoDatiClimatici progetto = d;
        progetto.ID = 0;
        ScriviSchedaDatiClimaticiRecord(ctl, progetto, {});
    });
    // The archive sheets print the record the archive window publishes.
    return {{QStringLiteral("ScriviSchedaStruttura"), [](ContestoGeneratore &c) { ScriviSchedaStrutturaProgetto(c.ctl, 0); }},
            {QStringLiteral("ScriviSchedaMateriale"), [](ContestoGeneratore &c) { ScriviSchedaMateriale(c.ctl, MaterialeSelezionato); }},
            {QStringLiteral("ScriviSchedaGeneratore"),
             [](ContestoGeneratore &c) { ScriviSchedaGeneratore(c.ctl, GeneratoreSelezionato, ImmagineGeneratoreSelezionato); }},
            {QStringLiteral("ScriviSchedaPonteTermico"),
             [](ContestoGeneratore &c) { ScriviSchedaPonteTermicoRecord(c.ctl, PonteTermicoSelezionato, 0); }}};
}
