#include "documents/relazione_calcolo/relazione_calcolo.h"

#include "documents/tabelle.h"
#include "engine/vista_risultati.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"

#include <QImage>

#include <utility>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Kinds of intervention; 10 and 11 are the two combined choices of the project page.
const char *const Ambiti[] = {
    "Nuova costruzione",
    "Edificio esistente (passaggio proprietà)",
    "Edificio esistente (locazione)",
    "Demolizione e ricostruzione",
    "Ampliamento",
    "Ristrutturazione importante di \"I livello\"",
    "Ristrutturazione importante di \"II livello\"",
    "Riqualificazione energetica",
    "Altro",
    "Sostituzione generatore",
    "Riqualificazione energetica + Sostituzione generatore",
    "Riqualificazione energetica + Ristrutt. imp. termico",
};

// The category field's values and what the report prints for them.
const std::pair<const char *, const char *> Categorie[] = {
    {"E.1(1) collegi, case di pena, conventi e caserme", "E.1(1) Ab. res. incl. collegi, carceri, conventi e caserme"},
    {"E.1(1) esclusi collegi, case di pena, conventi e caserme", "E.1(1) Ab. res. escl. collegi, carceri, conventi e caserme"},
    {"E.1(2)", "E.1(2) Abitaz. resid. con occupazione saltuaria"},
    {"E.1(3)", "E.1(3) Alberghi, pensioni ed attività similari"},
    {"E.2", "E.2 Uffici e assimilabili"},
    {"E.3", "E.3 Ospedali, cliniche o case di cura"},
    {"E.4(1)", "E.4(1) Cinema e teatri, sale di riunioni per congressi"},
    {"E.4(2)", "E.4(2) Mostre, musei e biblioteche, luoghi di culto"},
    {"E.4(3)", "E.4(3) Bar, ristoranti, sale da ballo"},
    {"E.5", "E.5 Attività commerciali e assimilabili"},
    {"E.6(1)", "E.6(1) Piscine, saune e assimilabili"},
    {"E.6(2)", "E.6(2) Palestre e assimilabili"},
    {"E.6(3)", "E.6(3) Servizi di supporto alle attività sportive"},
    {"E.7", "E.7 Attività scolastiche a tutti i livelli e assimilabili"},
    {"E.8", "E.8 Attività industriali ed artigianali e assimilabili"},
};

void Riga(ControlloTesto &ctl, const QString &etichetta, QString valore, const QImage &immagine = QImage())
{
    ScriviRigaDueColonne(ctl, etichetta, valore, immagine);
}

} // namespace

QString TestoAmbitoIntervento(int ambito)
{
    if (ambito < 0 || ambito >= int(std::size(Ambiti)))
        return {};
    return QString::fromUtf8(Ambiti[ambito]);
}

QString TestoCategoriaEdificio(const QString &categoria)
{
    const QString chiave = categoria.trimmed();
    for (const auto &[k, testo] : Categorie)
        if (chiave == QString::fromUtf8(k))
            return QString::fromUtf8(testo);
    return {};
}

QString TestoSubalterni(const QString &sub, const QString &sub2, const QString &sub3, const QString &sub4)
{
    QString t = sub.trimmed();
    for (const QString *s : {&sub2, &sub3, &sub4})
        if (!s->trimmed().isEmpty())
            t += QLatin1Char('/') + s->trimmed();
    return t;
}

void ScriviCapitoloDatiGenerali(ControlloTesto &ctl)
{
    const auto &d = DatiProgetto;
    ctl.SetAllineamento(0);
    ctl.SetGrassetto(true);
    ctl.SetDimensioneFont(16);
    ctl.InserisciTesto(QStringLiteral("Progetto") + CRLF);
    ctl.SetAllineamento(0);
    ctl.SetDimensioneFont(12);
    ctl.InserisciTesto(QStringLiteral("Dati generali") + CRLF);
    ctl.SetGrassetto(false);
    ctl.SetDimensioneFont(10);

    const QString fp = QStringLiteral("#############0.00");
    IniziaTabellaDueColonne(ctl);
    Riga(ctl, QStringLiteral("Progetto"), d.progetto.trimmed());
    Riga(ctl, QStringLiteral("Ambito di intervento"), TestoAmbitoIntervento(d.ambito2015));
    Riga(ctl, QStringLiteral("Committente (proprietà)"), d.committente.trimmed());
    Riga(ctl, QStringLiteral("Indirizzo"), d.committente_indirizzo.trimmed());
    Riga(ctl, QStringLiteral("Telefono"), d.committente_telefono.trimmed());
    Riga(ctl, QStringLiteral("E-mail"), d.committente_email.trimmed());
    Riga(ctl, QStringLiteral("Progettista(i) degli impianti termici e dell'isolamento termico dell'edificio"),
         d.progettista.trimmed());
    Riga(ctl, QStringLiteral("Direttore(i) degli impianti termici e dell'isolamento termico dell'edificio"),
         d.direttore.trimmed());
    // The factors the calculation charged the main fuel and grid electricity at.
    const VistaRisultati ris;
    const FattoriEnergiaPrimaria fossile = ris.FattoriVettore(VettoreBilancio::Combustibile);
    const FattoriEnergiaPrimaria rete = ris.FattoriVettore(VettoreBilancio::Elettricita);
    Riga(ctl, QStringLiteral("Coefficienti di conversione in energia primaria"), QStringLiteral("Combustibili fossili"));
    Riga(ctl, QStringLiteral("fp,ren"), FormatoValore(fossile.ren, fp));
    Riga(ctl, QStringLiteral("fp,nren"), FormatoValore(fossile.nren, fp));
    Riga(ctl, QStringLiteral("fp,tot"), FormatoValore(fossile.tot, fp));
    Riga(ctl, QString(), QStringLiteral("Energia elettrica da rete"));
    Riga(ctl, QStringLiteral("fp,ren"), FormatoValore(rete.ren, fp));
    Riga(ctl, QStringLiteral("fp,nren"), FormatoValore(rete.nren, fp));
    Riga(ctl, QStringLiteral("fp,tot"), FormatoValore(rete.tot, fp));
    ChiudiTabellaDueColonne(ctl);

    ctl.InserisciTesto(CRLF);
    ctl.SetGrassetto(true);
    ctl.SetDimensioneFont(12);
    ctl.InserisciTesto(QStringLiteral("Descrizione edificio") + CRLF);

    IniziaTabellaDueColonne(ctl);
    Riga(ctl, QStringLiteral("Caratteristiche generali"), d.edificio.trimmed());
    Riga(ctl, QStringLiteral("Categoria"), TestoCategoriaEdificio(d.categoria));
    Riga(ctl, QStringLiteral("Volume lordo riscaldato [m³]"), FormatoValore(d.volume, QStringLiteral("###,###,##0.0#")));
    Riga(ctl, QStringLiteral("Superficie che racchiude il volume lordo riscaldato [m²]"),
         FormatoValore(d.superficie, QStringLiteral("###,###,##0.00")));
    Riga(ctl, QStringLiteral("Area utile del pavimento [m²]"), FormatoValore(d.area_pavi, QStringLiteral("###,###,##0.0#")));
    Riga(ctl, QStringLiteral("Numero dei piani"), FormatoValore(double(d.numero_piani), QStringLiteral("###,##0")));
    Riga(ctl, QStringLiteral("Numero unità immobiliari"), FormatoValore(double(d.numero_appartamenti), QStringLiteral("###,##0")));
    Riga(ctl, QStringLiteral("Anno di costruzione"), FormatoValore(double(d.anno_costruzione), QStringLiteral("######0")));
    Riga(ctl, QStringLiteral("Indirizzo"), d.immobile_indirizzo.trimmed());
    Riga(ctl, QStringLiteral("Numero civico"), d.immobile_civico.trimmed());
    Riga(ctl, QStringLiteral("Interno"), d.immobile_interno.trimmed());
    Riga(ctl, QStringLiteral("Piano"), d.immobile_piano.trimmed());
    Riga(ctl, QStringLiteral("Codice catastale"), d.immobile_codice_catastale.trimmed());
    Riga(ctl, QStringLiteral("Catasto del comune di"), d.immobile_comune_catasto.trimmed());
    Riga(ctl, QStringLiteral("Foglio"), d.immobile_foglio.trimmed());
    Riga(ctl, QStringLiteral("Particella"), d.immobile_particella.trimmed());
    Riga(ctl, QStringLiteral("Sub"), TestoSubalterni(d.immobile_sub, d.immobile_sub2, d.immobile_sub3, d.immobile_sub4));
    if (!d.immagine.isEmpty()) {
        const QImage immagine = QImage::fromData(d.immagine);
        if (!immagine.isNull())
            Riga(ctl, QStringLiteral("Immagine descrittiva"), QString(), immagine);
    }
    ChiudiTabellaDueColonne(ctl);
}
