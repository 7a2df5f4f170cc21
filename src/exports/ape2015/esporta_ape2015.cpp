// The national writer: the frame, the certificate, the check against the schema (or, for the variant no
// schema covers, of its years) and the save.
#include "exports/ape2015/ape2015.h"

#include "documents/ape/figure_certificato.h"
#include "engine/indici_verifiche.h"
#include "engine/vista_risultati.h"
#include "exports/ape2015/dati_calcolo.h"
#include "exports/ape2015/profili_regione.h"
#include "exports/controllo_schema.h"
#include "impostazioni/impostazioni_programma.h"

#include "model/libreria_tipi.h"
#include "model/progetto.h"

#include <pugixml.hpp>

#include <cstring>
#include <map>

const char AvvisoYieNonCalcolata[] =
    "La trasmittanza termica periodica Yie non è stata calcolata (nessuna struttura la fornisce): l'elemento yie "
    "del file è lasciato vuoto, come il certificato riporta \"Non calcolabile\"; il portale potrebbe chiederlo. La "
    "qualità estiva dell'involucro è dichiarata, come il certificato la disegna, con l'indicatore Yie non rispettato.";

const char AvvisoAreaSolareNonCalcolabile[] =
    "Il rapporto Asol,est/Asup utile non è calcolabile (vedere le note del calcolo): la qualità estiva "
    "dell'involucro è dichiarata, come il certificato la disegna, con questo indicatore non rispettato.";

const char AvvisoNumeroCertificatoSoftware[] =
    "Il file rispetta lo schema del formato nazionale tranne che per il numero di certificazione del software, "
    "che il programma non possiede: il portale regionale potrebbe rifiutarlo per questo motivo.";

namespace {

// Stands in the one element the program cannot fill, so that the schema checks every other one.
const char NumeroCertificatoProvvisorio[] = "1";

struct CampoElemento {
    const char *percorso;      // below ape2015, element names only
    const char *tipoImpianto;  // the plant code of the enclosing impianto, "" for any
    const char *etichetta;
    const char *pagina;
};

const char PaginaCertificato[] = "della pagina del certificato";
const char PaginaEdificio[] = "della pagina dei dati generali dell'edificio";
const char PaginaClima[] = "della pagina dei dati climatici";
const char PaginaRinnovabili[] = "della pagina delle energie rinnovabili";

// One row per element that comes from one project field.
constexpr CampoElemento Campi[] = {
    {"datiAttestato/codiceISTATRegione", "", "Regione", PaginaClima},
    {"datiAttestato/codiceIdentificativo", "", "Codice certificato", PaginaCertificato},
    {"datiAttestato/dataScadenza", "", "o valido sino al", PaginaCertificato},
    {"datiGenerali/numeroUnitaImmobiliari", "", "Num. unità immob.", PaginaEdificio},
    {"datiGenerali/motivazione", "", "Ambito di intervento", "della pagina dei dati generali del progetto"},
    {"datiGenerali/datiIdentificativi/codiceISTAT", "", "Codice ISTAT", PaginaClima},
    {"datiGenerali/datiIdentificativi/zonaClimatica", "", "Zona climatica", PaginaClima},
    {"datiGenerali/datiIdentificativi/annoCostruzione", "", "Anno costruzione", PaginaEdificio},
    {"datiGenerali/datiIdentificativi/catasto/datiCatastali/codiceCatastale", "", "Codice catastale", PaginaClima},
    {"datiGenerali/datiIdentificativi/catasto/datiCatastali/comuneCatastale", "", "Catasto del Comune di", PaginaEdificio},
    {"datiGenerali/datiIdentificativi/catasto/datiCatastali/sezione", "", "Codice catastale/Sezione", PaginaEdificio},
    {"datiGenerali/datiIdentificativi/catasto/datiCatastali/foglio", "", "Foglio", PaginaEdificio},
    {"datiGenerali/datiIdentificativi/catasto/datiCatastali/particella", "", "Numero/Particella", PaginaEdificio},
    {"datiGenerali/datiIdentificativi/catasto/datiCatastali/subalterni/subDA", "", "Subalterno", PaginaEdificio},
    {"datiGenerali/datiIdentificativi/catasto/datiCatastali/subalterni/subA", "", "Subalterno", PaginaEdificio},
    {"datiImpianti/climatizzazioneInvernale/impianto/annoInstallazione", "", "Anno di installazione",
     "della pagina del riscaldamento"},
    {"datiImpianti/climatizzazioneInvernale/impianto/codiceCatastoRegionaleImpiantiTermici", "", "Codice catasto",
     "della pagina del riscaldamento"},
    {"datiImpianti/climatizzazioneEstiva/impianto/annoInstallazione", "", "Anno di installazione",
     "della pagina del raffrescamento"},
    {"datiImpianti/produzioneACS/impianto/annoInstallazione", "", "Anno di installazione",
     "della pagina dell'acqua calda sanitaria"},
    {"datiImpianti/produzioneFontiRinnovabili/impianto/annoInstallazione", "16", "Anno di installazione (Solare termico)",
     PaginaRinnovabili},
    {"datiImpianti/produzioneFontiRinnovabili/impianto/annoInstallazione", "17", "Anno di installazione (Fotovoltaico)",
     PaginaRinnovabili},
    {"datiImpianti/produzioneFontiRinnovabili/impianto/annoInstallazione", "2", "Anno di installazione (Biomasse)",
     PaginaRinnovabili},
    {"datiImpianti/produzioneFontiRinnovabili/impianto/annoInstallazione", "18", "Anno di installazione (Cogenerazione)",
     PaginaRinnovabili},
    {"datiImpianti/produzioneFontiRinnovabili/impianto/annoInstallazione", "19",
     "Anno di installazione (Teleriscaldamento)", PaginaRinnovabili},
    {"datiImpianti/ventilazioneMeccanica/impianto/codiceCatastoRegionaleImpiantiTermici", "", "Codice catasto",
     "della pagina della ventilazione"},
    {"datiImpianti/illuminazione/impianto/annoInstallazione", "", "Anno di installazione",
     "della pagina dell'illuminazione"},
    {"datiImpianti/illuminazione/impianto/codiceCatastoRegionaleImpiantiTermici", "", "Codice catasto",
     "della pagina dell'illuminazione"},
    {"datiImpianti/trasportoPersoneCose/impianto/annoInstallazione", "", "Anno di installazione",
     "della pagina del trasporto di persone o cose"},
    {"datiImpianti/trasportoPersoneCose/impianto/codiceCatastoRegionaleImpiantiTermici", "", "Codice catasto",
     "della pagina del trasporto di persone o cose"},
    {"informazioniMiglioramento", "", "Note/Informazioni sul miglioramento della prestazione energetica",
     PaginaCertificato},
    {"soggettoCertificatore/nome", "", "Nome e cognome certificatore", PaginaCertificato},
    {"soggettoCertificatore/cognome", "", "Nome e cognome certificatore", PaginaCertificato},
    {"soggettoCertificatore/denominazione", "", "Nome e cognome certificatore", PaginaCertificato},
    {"soggettoCertificatore/indirizzo", "", "Indirizzo", PaginaCertificato},
    {"soggettoCertificatore/email", "", "E-mail", PaginaCertificato},
    {"soggettoCertificatore/telefono", "", "Telefono", PaginaCertificato},
    {"soggettoCertificatore/titolo", "", "Titolo", PaginaCertificato},
    {"soggettoCertificatore/ordineIscrizione", "", "Ordine/Iscrizione", PaginaCertificato},
    {"soggettoCertificatore/informazioniAggiuntive", "", "Informazioni aggiuntive", PaginaCertificato},
    {"datiExtra/comune", "", "Comune", PaginaClima},
    {"datiExtra/CAP", "", "CAP", PaginaClima},
    {"datiExtra/gradiGiorno", "", "Gradi giorno", PaginaClima},
    {"datiExtra/dataSopralluogo", "", "Data sopralluogo", PaginaCertificato},
};

// The path below the root element ("ape2015/x" and "documento/ape2015/x" both give "x").
QString PercorsoRelativo(const QString &percorso)
{
    const int i = percorso.indexOf(QLatin1String("ape2015/"));
    return i < 0 ? QString() : percorso.mid(i + 8);
}

// Years the variant without a schema checks itself, against the same range the schema sets.
bool ControllaAnni(pugi::xml_node nodo, const QString &percorso, QString &errato, QString &tipo, QString &valore)
{
    for (pugi::xml_node c = nodo.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        const QString nome = QString::fromUtf8(c.name());
        const QString qui = percorso + QLatin1Char('/') + nome;
        if (nome == QLatin1String("annoCostruzione") || nome == QLatin1String("annoInstallazione")) {
            bool ok = false;
            const int anno = QString::fromUtf8(c.text().get()).trimmed().toInt(&ok);
            if (!ok || anno < 1000 || anno > 2100) {
                errato = qui;
                valore = QString::fromUtf8(c.text().get());
                tipo = QString::fromUtf8(nodo.child("tipoImpianto").text().get()).trimmed();
                if (nome == QLatin1String("annoCostruzione"))
                    tipo.clear();
                return false;
            }
        }
        if (!ControllaAnni(c, qui, errato, tipo, valore))
            return false;
    }
    return true;
}

} // namespace

EsitoEsportazione ControllaPrimaDiScrivere(const QByteArray &testo, SchemaXML schema)
{
    const EsitoControlloSchema c = ControllaSchema(testo, schema);
    if (c.stato == EsitoControlloSchema::Stato::SchemaNonDisponibile)
        return EsitoEsportazione::NonRiuscito(QStringLiteral("Il file non è stato esportato: %1.").arg(c.motivo));
    if (!c.valido())
        return EsitoEsportazione::Rifiutato(MessaggioElementoNonValido(c.percorso, c.motivo, NomeSchema(schema), c.tipoImpianto));
    return {};
}

QString CampoDiElemento(const QString &percorso, const QString &tipoImpianto)
{
    const QString relativo = PercorsoRelativo(percorso);
    for (const CampoElemento &c : Campi) {
        if (relativo != QLatin1String(c.percorso))
            continue;
        if (*c.tipoImpianto && tipoImpianto != QLatin1String(c.tipoImpianto))
            continue;
        return QStringLiteral("\"%1\" %2").arg(QString::fromUtf8(c.etichetta), QString::fromUtf8(c.pagina));
    }
    return {};
}

QString MessaggioElementoNonValido(const QString &percorso, const QString &motivo, const QString &schema,
                                   const QString &tipoImpianto)
{
    QString m = QStringLiteral("Il file non è stato esportato: l'elemento %1 non è valido").arg(percorso);
    if (!schema.isEmpty())
        m += QStringLiteral(" per lo schema %1").arg(schema);
    m += QStringLiteral(" (%1).").arg(motivo);
    const QString campo = CampoDiElemento(percorso, tipoImpianto);
    if (!campo.isEmpty())
        m += QStringLiteral(" Controllare il campo %1.").arg(campo);
    return m;
}

bool CostruisciDocumentoAPE2015(pugi::xml_document &doc, const QString &chiaveRegione, const QString &numeroCertificato,
                                bool versioneEstesa)
{
    if (!ProfiloRegioneAPE2015(chiaveRegione))
        return false;
    doc.reset();
    AggiungiIntestazioneXML(doc);
    if (!versioneEstesa) {
        ScriviAPE2015(doc, ScrittoreAPE2015{false, chiaveRegione, QString()}, numeroCertificato);
        return true;
    }
    // `documento` in the complete schema's namespace, as that schema declares it, except for the
    // receivers that read plain names, as the document writer sends them.
    pugi::xml_node radice = doc.append_child("documento");
    if (!DocumentoSenzaNamespace(chiaveRegione))
        radice.append_attribute("xmlns").set_value(Impostazioni.NamespaceApeCompleto.toUtf8().constData());
    ScriviAPE2015(radice, ScrittoreAPE2015{false, chiaveRegione, QString()}, numeroCertificato);
    ScriviDatiCalcoloAPE2015(radice, chiaveRegione);
    return true;
}

namespace {

// What a profile of names of its own writes, under the national profiles' names and codes: the region's
// code, the gas oil's element, the certifier's statement of independence, the extra data's reference
// index and the two kinds the national extra data end with (the values the national profiles write).
void ComeProfiloNazionale(pugi::xml_node ape, const ProfiloRegione &profilo)
{
    const ProfiloRegione *nazionale = ProfiloRegioneAPE2015(QStringLiteral("cti"));
    pugi::xml_node attestato = ape.child("datiAttestato");
    if (!attestato.child("codiceISTATRegione"))
        attestato.prepend_child("codiceISTATRegione")
            .text()
            .set(RicavaCodiceISTATRegione(DatiProgetto.DatiClimatici.regione).toUtf8().constData());
    // A schema of one element for gas oil and fuel oil: the national schema has the two apart, gas oil
    // first, fuel oil (0 kg, as the national writer puts it) after.
    if (!profilo.nomeGasolio.isEmpty() && nazionale && nazionale->nomeGasolio != profilo.nomeGasolio) {
        const QByteArray proprio = profilo.nomeGasolio.toUtf8();
        for (pugi::xml_node p : ape.children("prestazioneImpianti"))
            for (pugi::xml_node n = p.child(proprio.constData()); n; n = p.child(proprio.constData())) {
                n.set_name("gasolio");
                pugi::xml_node olio = p.insert_child_after("olioCombustibile", n);
                olio.append_child("consumoAnnuo").text().set("0");
                olio.append_child("consumoAnnuoUM").text().set("2");
            }
    }
    if (nazionale && nazionale->dichiarazioneIndipendenza != profilo.dichiarazioneIndipendenza)
        if (pugi::xml_node d = ape.child("soggettoCertificatore").child("dichiarazioneIndipendenza"))
            d.text().set(nazionale->dichiarazioneIndipendenza.toUtf8().constData());
    pugi::xml_node extra = ape.child("datiExtra");
    if (pugi::xml_node rif = extra.child("epglnrRif"))
        rif.set_name("EPglnrenRifStandard");
    const std::pair<const char *, const char *> nazionali[] = {{"tipologiaEdilizia", "9"}, {"tipologiaCostruttiva", "14"}};
    for (const auto &[nome, valore] : nazionali)
        if (!extra.child(nome))
            extra.append_child(nome).text().set(valore);
}

} // namespace

EsitoEsportazione EsportaXMLAPE2015(const QString &percorso, const QString &chiaveRegione,
                                    const OpzioniEsportazione &opzioni)
{
    const ProfiloRegione *profilo = ProfiloRegioneAPE2015(chiaveRegione);
    if (!profilo)
        return EsitoEsportazione::NonRiuscito(
            QStringLiteral("Il file non è stato esportato: la regione \"%1\" non ha il formato nazionale APE2015.")
                .arg(chiaveRegione));
    EsportazioneInCorso inCorso;
    if (EsitoEsportazione e = PreparaEsportazione(opzioni); !e.scritto())
        return e;

    const QString numero = Impostazioni.NumeroCertificatoSoftware.trimmed();
    pugi::xml_document doc;
    CostruisciDocumentoAPE2015(doc, chiaveRegione, numero.isEmpty() ? QString::fromLatin1(NumeroCertificatoProvvisorio) : numero,
                               opzioni.versioneEstesa);
    pugi::xml_node ape = opzioni.versioneEstesa ? doc.document_element().child("ape2015") : doc.document_element();

    QStringList avvisi;
    if (!profilo->schemaNazionale) {
        QString errato, tipo, valore;
        if (!ControllaAnni(ape, QStringLiteral("ape2015"), errato, tipo, valore)) {
            const QString motivo = valore.trimmed().isEmpty() || valore.trimmed() == QLatin1String("0")
                                       ? QStringLiteral("anno mancante")
                                       : QStringLiteral("anno \"%1\" fuori dall'intervallo 1000-2100").arg(valore);
            return EsitoEsportazione::Rifiutato(MessaggioElementoNonValido(errato, motivo, QString(), tipo));
        }
    }
    {
        // A profile whose names differ from the national ones is checked on a copy that carries the
        // national names: every value, each figure of the calculation among them, is held to the schema
        // as the national profiles' are.
        pugi::xml_document controllo;
        controllo.reset(doc);
        if (!profilo->schemaNazionale)
            ComeProfiloNazionale(opzioni.versioneEstesa ? controllo.document_element().child("ape2015")
                                                        : controllo.document_element(),
                                 *profilo);
        const SchemaXML schema = opzioni.versioneEstesa ? SchemaXML::APE2015completo_v5 : SchemaXML::APEx2015_v12;
        // A plain `documento` is checked as the complete schema reads it, in its namespace.
        const QByteArray testo = opzioni.versioneEstesa ? TestoPerSchemaCompleto(controllo) : TestoDocumentoXML(controllo);
        if (EsitoEsportazione e = ControllaPrimaDiScrivere(testo, schema); !e.scritto())
            return e;
    }
    if (numero.isEmpty()) {
        ape.child("datiExtra").child("numeroCertificatoSoftware").remove_children();
        if (profilo->schemaNazionale)
            avvisi << QString::fromUtf8(AvvisoNumeroCertificatoSoftware);
    }
    avvisi << TogliValoriNonCalcolati(ape);
    EsitoEsportazione e = SalvaFileEsportazione(percorso, TestoDocumentoXML(doc));
    if (e.scritto())
        e.avvisi = avvisi;
    return e;
}

QString AvvisoStruttureSenzaYie()
{
    // The placed opaque structures of the zones in use whose type has neither layers nor a typed Yie,
    // by type, each with its placed numbers.
    QStringList tipi;
    std::map<int, QStringList> numeri;
    for (int i = 1; i <= MaxStruttureEdilizie; ++i) {
        const StrutturaEdilizia &s = StruttureEdilizie[std::size_t(i)];
        if (!SlotUsato(s.usato) || s.zona_termica < 1 || s.zona_termica > MaxZoneTermiche ||
            !SlotUsato(ZoneTermiche[std::size_t(s.zona_termica)].usato))
            continue;
        if (s.struttura_tipo < 1 || s.struttura_tipo > MaxStruttureEdilizieTipo)
            continue;
        const StrutturaEdiliziaTipo &t = StruttureEdilizieTipo[std::size_t(s.struttura_tipo)];
        if (t.tipos.trimmed() != QLatin1String("O") || ContaStratiUsati(t) > 0 || t.Yie > 0)
            continue;
        numeri[s.struttura_tipo] << QString::number(i);
    }
    if (numeri.empty())
        return {};
    for (const auto &[tipo, n] : numeri) {
        const QString descrizione = StruttureEdilizieTipo[std::size_t(tipo)].descrizione.trimmed();
        tipi << QStringLiteral("tipo %1%2 (%3 %4)")
                    .arg(QString::number(tipo), descrizione.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(descrizione),
                         n.size() == 1 ? QStringLiteral("struttura") : QStringLiteral("strutture"), n.join(QStringLiteral(", ")));
    }
    return QStringLiteral("Strutture opache senza stratigrafia né valore di Yie indicato, da cui la Yie non può essere "
                          "calcolata: %1.")
        .arg(tipi.join(QStringLiteral("; ")));
}

QStringList TogliValoriNonCalcolati(pugi::xml_node ape)
{
    QStringList avvisi;
    if (VistaRisultati().Prestazione().Yie_applicabile == 0) {
        ape.child("datiFabbricato").child("yie").remove_children();
        avvisi << QString::fromUtf8(AvvisoYieNonCalcolata);
        if (const QString strutture = AvvisoStruttureSenzaYie(); !strutture.isEmpty())
            avvisi << strutture;
    }
    if (!AreaSolareEstivaCalcolabile()) {
        // Its stored 0 is no value: left without text, as the Yie.
        ape.child("datiFabbricato").child("rapportoAsolAsupUtile").remove_children();
        avvisi << QString::fromUtf8(AvvisoAreaSolareNonCalcolabile);
    }
    if (const QString volumi = AvvisoVolumiDiscordanti(); !volumi.isEmpty())
        avvisi << volumi;
    const DatiApe &a = DatiProgetto.datiApe;
    for (int i = 1; i <= NumeroInterventiApe; ++i)
        if (!a.Intervento[std::size_t(i)].isEmpty() && !(a.InterventoAnni[std::size_t(i)] > 0))
            avvisi << QStringLiteral("L'intervento raccomandato REN%1 non ha tempo di ritorno dell'investimento: il file "
                                     "non lo riporta, perché il tracciato chiede un numero di anni.")
                          .arg(a.CodiceREN(i) + 1);
    return avvisi;
}
