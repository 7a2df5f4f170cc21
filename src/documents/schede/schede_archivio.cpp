#include "documents/schede/schede_archivio.h"

#include "documents/documento.h"
#include "documents/tabelle.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/dati_progetto.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/record_archivio.h"
#include "model/voci_generazione.h"
#include "platform/controllo_testo.h"
#include "platform/valori.h"

#include <QPainter>

namespace {

using C = ControlloTesto;

void Riga(C &ctl, const char *etichetta, QString valore, const QImage &a = QImage(), const QImage &b = QImage())
{
    ScriviRigaDueColonne(ctl, QString::fromUtf8(etichetta), valore, a, b, 0);
}

QString F(double v, const char16_t *formato) { return FormatoValore(v, QString::fromUtf16(formato)); }

QImage Immagine(const QByteArray &dati) { return dati.isEmpty() ? QImage() : QImage::fromData(dati); }

void Titolo(C &ctl, const QString &titolo)
{
    ctl.SetAllineamento(2);
    ctl.SetDimensioneFont(14);
    ctl.SetGrassetto(true);
    ctl.InserisciTesto(titolo + QStringLiteral("\r\n"));
}

// Steps 2 and 3 of every title block.
void DopoTitolo(C &ctl)
{
    ctl.SetGrassetto(false);
    ctl.SetDimensioneFont(10);
    ctl.InserisciTesto(QStringLiteral("\r\n"));
    ctl.SetAllineamento(0);
    ctl.SetGrassetto(false);
    ctl.SetDimensioneFont(10);
}

void RighePonte(C &ctl, const RecordPonteTermico &p)
{
    Riga(ctl, "Tipologia", p.tipologia.trimmed());
    Riga(ctl, "Descrizione", p.descrizione.trimmed());
    Riga(ctl, "Trasmittanza lineica [W/m K]", F(p.trasm_lin, u"#,##0.000"));
}

} // namespace

void ScriviSchedaGeneratore(ControlloTesto &ctl, const GeneratoreArchivio &g, const QByteArray &immagine)
{
    Titolo(ctl, QStringLiteral("Scheda generatore di calore"));
    DopoTitolo(ctl);
    IniziaTabellaDueColonne(ctl);
    Riga(ctl, "Marca", g.marca.trimmed());
    Riga(ctl, "Modello", g.modello.trimmed());
    const char16_t *potenza = u"###,###,##0.0##";
    if (g.tipo != 0) {
        Riga(ctl, "Tipologia", QStringLiteral("Pompa di calore"));
        Riga(ctl, "Tipo pompa di calore", g.TipoPompaCalore != 0 ? QStringLiteral("A combustione") : QStringLiteral("Elettrica"));
        Riga(ctl, "Potenza nominale [kW]", F(g.PotenzaNom, potenza));
        Riga(ctl, "COP", F(g.COP, u"#0.0#"));
        if (g.TipologiaSistema >= 0 && g.TipologiaSistema < int(std::size(VociTipologiaPompaCalore)))
            Riga(ctl, "Tipologia di sistema", QString::fromUtf8(VociTipologiaPompaCalore[g.TipologiaSistema]));
    } else {
        Riga(ctl, "Tipologia", QStringLiteral("Generatore a combustione"));
        Riga(ctl, "Fluido termovettore", g.FluidoTermovettore != 0 ? QStringLiteral("Aria") : QStringLiteral("Acqua"));
        static const char *const caldaie[] = {"Standard", "A bassa temperatura", "A condensazione"};
        if (g.TipoCombustione >= 0 && g.TipoCombustione <= 2)
            Riga(ctl, "Tipo caldaia", QString::fromLatin1(caldaie[g.TipoCombustione]));
        Riga(ctl, "Potenza utile nominale [kW]", F(g.PotenzaNom, potenza));
        Riga(ctl, "Potenza degli ausiliari elettrici [kW]", F(g.PotenzaAusiliariElettrici, potenza));
        Riga(ctl, "Rendimento termico utile al 100% della potenza utile nominale", F(g.Rend100, u"0.000"));
        Riga(ctl, "Rendimento termico utile al 30% della potenza utile nominale", F(g.Rend30, u"0.000"));
        Riga(ctl, "Perdite verso l'ambiente attraverso l'involucro [%]", F(g.pd, u"#0.0#"));
        Riga(ctl, "Perdite al camino con bruciatore spento [%]", F(g.pfbs, u"#0.0#"));
        Riga(ctl, "Perdite al camino con bruciatore funzionante [%]", F(g.pf, u"#0.0#"));
        Riga(ctl, "Temperatura fluido [°C]", F(g.TempFluido, u"#0.0"));
        Riga(ctl, "Combustibile utilizzato", NomeCombustibile(g.TipoCombustibile));
    }
    if (const QImage i = Immagine(immagine); !i.isNull())
        Riga(ctl, "Immagine", QString(), i);
    ChiudiTabellaDueColonne(ctl);
}

void ScriviSchedaMateriale(ControlloTesto &ctl, const MaterialeArchivio &m)
{
    Titolo(ctl, QStringLiteral("Scheda materiale"));
    DopoTitolo(ctl);
    IniziaTabellaDueColonne(ctl);
    Riga(ctl, "Tipologia", m.tipologia.trimmed());
    Riga(ctl, "Descrizione", m.descrizione.trimmed());
    Riga(ctl, "Densità [kg/m³]", F(m.densita, u"#,###,##0.0"));
    Riga(ctl, "Capacità termica specifica [kJ/kg K]", F(m.capacita_termica, u"0.00"));
    if (m.conducibilita > 0)
        Riga(ctl, "Conducibilità [W/m K]", F(m.conducibilita, u"##0.000"));
    if (m.conduttanza > 0)
        Riga(ctl, "Conduttanza [W/m² K]", F(m.conduttanza, u"##0.000"));
    Riga(ctl, "Coefficiente di resistenza al vapore", F(m.resistenza_vapore, u"###,###,##0"));
    Riga(ctl, "Permeabilità al vapore in campo asciutto (x10¹²) [kg/m s Pa]", F(m.permeabilita1, u"##0.000"));
    Riga(ctl, "Permeabilità al vapore in campo umido (x10¹²) [kg/m s Pa]", F(m.permeabilita2, u"##0.000"));
    Riga(ctl, "Maggiorazione percentuale m", F(m.maggiorazione / 100.0, u"0.00%"));
    // Without a picture of its own the record shows its hatch, in the archive window and here.
    QImage immagine = Immagine(m.immagine);
    if (immagine.isNull())
        immagine = ImageListRetini.ImmagineCodice(m.pattern);
    if (!immagine.isNull())
        Riga(ctl, "Immagine", QString(), immagine);
    ChiudiTabellaDueColonne(ctl);
}

void ScriviSchedaPonteTermicoRecord(ControlloTesto &ctl, const RecordPonteTermico &p, int codice)
{
    if (codice > 0) {
        ctl.SetAllineamento(0);
        ctl.SetDimensioneFont(12);
        ctl.SetGrassetto(true);
        ctl.InserisciTesto(QStringLiteral("Ponte termico di progetto Codice P") + Formato(codice, u"#######0") + QStringLiteral("\r\n"));
    } else {
        Titolo(ctl, QStringLiteral("Scheda ponte termico"));
    }
    DopoTitolo(ctl);
    IniziaTabellaDueColonne(ctl);
    RighePonte(ctl, p);
    if (const QImage schema = Immagine(p.immagine); !schema.isNull()) {
        if (codice > 0) {
            Riga(ctl, "Schema", QString(), schema, ImmagineLegendaPonti());
        } else {
            Riga(ctl, "Schema", QString(), schema);
            Riga(ctl, "Legenda", QString(), ImmagineLegendaPonti());
        }
    }
    ChiudiTabellaDueColonne(ctl);
}

void ScriviSchedaPonteTermicoSenzaTitolo(ControlloTesto &ctl, const RecordPonteTermico &p)
{
    ctl.SetDimensioneFont(10);
    ctl.InserisciTesto(QStringLiteral("\r\n"));
    ctl.SetAllineamento(0);
    ctl.SetGrassetto(false);
    ctl.SetDimensioneFont(10);
    IniziaTabellaDueColonne(ctl);
    RighePonte(ctl, p);
    if (const QImage schema = Immagine(p.immagine); !schema.isNull())
        Riga(ctl, "Schema", QString(), schema);
    ChiudiTabellaDueColonne(ctl);
}

void ScriviSchedaPonteTermicoProgetto(ControlloTesto &ctl, int n)
{
    if (n < 1 || n > MaxPontiTermiciTipo)
        return;
    // Copied through the published record and put back at once: the archive window's record stays.
    const RecordPonteTermico selezionato = PonteTermicoSelezionato;
    PreparaDatiRecordStampa(n);
    RecordPonteTermico r = PonteTermicoSelezionato;
    PonteTermicoSelezionato = selezionato;
    r.ID = 0;
    ScriviSchedaPonteTermicoRecord(ctl, r, n);
}

QImage ImmagineLegendaPonti()
{
    // The colours of the bridge diagrams and their meaning, one swatch a line on white.
    static const struct {
        const char *didascalia;
        int r, g, b;
    } voci[] = {{"Parete", 128, 128, 0},
                {"Parete leggera (comprese muratura leggera e parete intelaiata in legno)", 255, 255, 0},
                {"Strato isolante", 128, 0, 128},
                {"Soletta/Pilastro", 128, 128, 128},
                {"Telaio", 128, 64, 0},
                {"Parti in metallo", 255, 0, 0}};
    QImage im(620, 10 + 30 * 6, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    p.setFont(f);
    int y = 8;
    for (const auto &v : voci) {
        p.setPen(Qt::black);
        p.setBrush(QColor(v.r, v.g, v.b));
        p.drawRect(8, y, 40, 20);
        p.drawText(QRect(60, y, 556, 20), Qt::AlignVCenter | Qt::AlignLeft, QString::fromLatin1(v.didascalia));
        y += 30;
    }
    p.end();
    return im;
}
