#include "archive_db/trasferimenti_libreria.h"

#include "archive_db/base_dati.h"
#include "archive_db/inserimento_materiale.h"
#include "model/immagini.h"
#include "model/input.h"
#include "model/limiti_campi.h"
#include "model/messaggi.h"
#include "model/nuovo_progetto.h"
#include "model/progetto.h"
#include "model/record_archivio.h"
#include "platform/connessione_sql.h"

#include <QImage>

namespace {

// Header columns of StruttureEdilizie held as singles, with the field they fill; NULL reads as 0.
struct ColonnaReale {
    const char *colonna;
    float StrutturaEdiliziaTipo::*campo;
};
const ColonnaReale RealiStruttura[] = {
    {"adduttanza_interna", &StrutturaEdiliziaTipo::adduttanza_interna},
    {"adduttanza_esterna", &StrutturaEdiliziaTipo::adduttanza_esterna},
    {"resistenza_termica_sup_interna", &StrutturaEdiliziaTipo::resistenza_termica_sup_interna},
    {"resistenza_termica_sup_esterna", &StrutturaEdiliziaTipo::resistenza_termica_sup_esterna},
    {"Ci", &StrutturaEdiliziaTipo::Ci},
    {"Yie", &StrutturaEdiliziaTipo::Yie},
    {"trasmittanza", &StrutturaEdiliziaTipo::trasmittanza},
    {"resistenza_termica", &StrutturaEdiliziaTipo::resistenza_termica},
    {"massa_frontale", &StrutturaEdiliziaTipo::massa_frontale},
    {"spessore_totale", &StrutturaEdiliziaTipo::spessore_totale},
    {"emissività", &StrutturaEdiliziaTipo::emissivita},
    {"resistenza_interspazio", &StrutturaEdiliziaTipo::resistenza_interspazio},
    {"resistenza_tapparella", &StrutturaEdiliziaTipo::resistenza_tapparella},
};

// Window columns, each twice with the suffix 1 or 2; NULL reads as 0.
struct ColonnaSerramento {
    const char *colonna;
    float Serramento::*reale;
    int Serramento::*intero;
};
const ColonnaSerramento ColonneSerramento[] = {
    {"area_vetro", &Serramento::area_vetro, nullptr},
    {"spessore_vetro", &Serramento::spessore_vetro, nullptr},
    {"trasm_vetro", &Serramento::trasm_vetro, nullptr},
    {"area_telaio", &Serramento::area_telaio, nullptr},
    {"spessore_telaio", &Serramento::spessore_telaio, nullptr},
    {"trasm_telaio", &Serramento::trasm_telaio, nullptr},
    {"res_inter", &Serramento::res_inter, nullptr},
    {"n_vetri", nullptr, &Serramento::n_vetri},
    {"perimetro_vetro", &Serramento::perimetro_vetro, nullptr},
    {"trasm_lineica", &Serramento::trasm_lineica, nullptr},
    {"trasmittanza_vetrata", &Serramento::trasmittanza_vetrata, nullptr},
    {"tipo_dimensioni", nullptr, &Serramento::tipo_dimensioni},
    {"tipo_emiss", nullptr, &Serramento::tipo_emiss},
    {"tipo_gas", nullptr, &Serramento::tipo_gas},
    {"tipo_telaio", nullptr, &Serramento::tipo_telaio},
    {"tipo_vetrata", nullptr, &Serramento::tipo_vetrata},
};
struct ColonnaPannello {
    const char *colonna;
    float PannelloSerramento::*campo;
};
const ColonnaPannello ColonnePannello[] = {
    {"area_pannello", &PannelloSerramento::area_pannello},
    {"trasm_pannello", &PannelloSerramento::trasm_pannello},
    {"trasm_lin_pannello", &PannelloSerramento::trasm_lineica_pannello},
    {"perimetro_pannello", &PannelloSerramento::perimetro_pannello},
};

// Material columns of Strati; NULL leaves the blank value.
struct ColonnaMateriale {
    const char *colonna;
    float MaterialeStrato::*campo;
};
const ColonnaMateriale ColonneMateriale[] = {
    {"densità", &MaterialeStrato::densita},
    {"permeabilità1", &MaterialeStrato::permeabilita1},
    {"permeabilità2", &MaterialeStrato::permeabilita2},
    {"conducibilità", &MaterialeStrato::conducibilita},
    {"capacità_termica", &MaterialeStrato::capacita_termica},
    {"resistenza_vapore", &MaterialeStrato::resistenza_vapore},
    {"maggiorazione", &MaterialeStrato::maggiorazione},
    {"conduttanza", &MaterialeStrato::conduttanza},
};

// The nine geometric values of a bridge, the same columns in the project and in the archive.
struct ColonnaPonte {
    const char *colonna;
    float PonteTermicoTipo::*campo;
};
const ColonnaPonte ColonnePonte[] = {
    {"trasm_lin", &PonteTermicoTipo::trasm_lin}, {"R_parete1", &PonteTermicoTipo::R_parete1},
    {"R_parete2", &PonteTermicoTipo::R_parete2}, {"s1", &PonteTermicoTipo::s1},
    {"s2", &PonteTermicoTipo::s2},               {"l1", &PonteTermicoTipo::l1},
    {"l2", &PonteTermicoTipo::l2},               {"A", &PonteTermicoTipo::A},
    {"cond_met", &PonteTermicoTipo::cond_met},   {"spes_met", &PonteTermicoTipo::spes_met},
};

QString S(const char *nome) { return QString::fromUtf8(nome); }

// A row's column by name, letter case ignored.
class Riga {
public:
    Riga(const RisultatoSQL &r, std::size_t i) : r_(r), i_(i) {}
    QVariant operator()(const QString &colonna) const { return r_.valore(i_, colonna); }
    bool Nullo(const QString &colonna) const { return (*this)(colonna).isNull(); }
    float Reale(const QString &colonna, float seNullo) const
    {
        const QVariant v = (*this)(colonna);
        return v.isNull() ? seNullo : v.toFloat();
    }
    int Intero(const QString &colonna, int seNullo) const
    {
        const QVariant v = (*this)(colonna);
        return v.isNull() ? seNullo : v.toInt();
    }

private:
    const RisultatoSQL &r_;
    std::size_t i_;
};

QVariant Immagine(const QByteArray &byte) { return byte.isEmpty() ? NullBinario() : QVariant(byte); }

void LeggiSerramento(const Riga &riga, int k, Serramento &s, PannelloSerramento &p)
{
    const QString suffisso = QString::number(k);
    for (const ColonnaSerramento &c : ColonneSerramento) {
        if (c.reale)
            s.*c.reale = riga.Reale(S(c.colonna) + suffisso, 0);
        else
            s.*c.intero = riga.Intero(S(c.colonna) + suffisso, 0);
    }
    for (const ColonnaPannello &c : ColonnePannello)
        p.*c.campo = riga.Reale(S(c.colonna) + suffisso, 0);
}

QString RigaArchivio(const QString &descrizione, qint64 id)
{
    return QStringLiteral("«%1» (codice %2)").arg(descrizione.trimmed()).arg(id);
}

// The first value of a structure type taken from the archive that the project's reader would refuse:
// of its header, its used layers, its windows.
std::optional<CampoRifiutato> FuoriIntervalloStruttura(StrutturaEdiliziaTipo &t)
{
    if (auto f = CampoFuoriIntervallo(CampiStrutturaEdiliziaTipo, &t))
        return f;
    for (std::size_t k = 1; k < t.Strati.size(); ++k)
        if (SlotUsato(t.Strati[k].materiale.usato))
            if (auto f = CampoFuoriIntervallo(CampiStrato, &t.Strati[k]))
                return f;
    for (std::size_t k = 1; k <= std::size_t(t.nserr > 0 ? 2 : 1); ++k) {
        if (auto f = CampoFuoriIntervallo(CampiSerramento, &t.Serramenti[k]))
            return f;
        if (auto f = CampoFuoriIntervallo(CampiPannelloSerramento, &t.Pannelli[k]))
            return f;
    }
    return std::nullopt;
}

void Avvisa(const QString &testo) { messaggi().Mostra(testo, Pulsanti::Ok, Icona::Critico, QString()); }

bool Conferma(const QString &testo, Icona icona)
{
    return messaggi().Mostra(testo, Pulsanti::SiNo, icona, QString(), 1) == Risposta::Si;
}

} // namespace

EsitoPrelievo PrelevaStrutturaDaArchivio(ConnessioneSQL &c, qint64 id, StrutturaEdiliziaTipo &tipo,
                                         QByteArray &immagine, QByteArray &schema)
{
    EsitoPrelievo esito;
    const RisultatoSQL r = c.Interroga(
        QStringLiteral("SELECT * FROM \"StruttureEdilizie\" WHERE \"ID_struttura_edilizia\"=?"), {id});
    if (!r.riuscito) {
        esito.errore = r.errore;
        return esito;
    }
    if (r.righe.empty()) {
        esito.riuscito = true;
        return esito;
    }
    const Riga riga(r, 0);
    PreparaStrutturaEdiliziaVuota();
    StrutturaEdiliziaTipo t = StrutturaEdiliziaVuota;
    t.usato = QStringLiteral("S");
    if (!riga.Nullo(QStringLiteral("tipologia")))
        t.categoria = riga(QStringLiteral("tipologia")).toString().trimmed();
    if (!riga.Nullo(QStringLiteral("Descrizione")))
        t.descrizione = riga(QStringLiteral("Descrizione")).toString().trimmed();
    for (const ColonnaReale &col : RealiStruttura)
        t.*col.campo = riga.Reale(S(col.colonna), 0);
    const QString tipos = riga(QStringLiteral("tipos")).toString();
    t.tipos = tipos.isEmpty() ? QStringLiteral("O") : tipos.left(1);
    t.nserr = riga.Intero(QStringLiteral("nserr"), 0);
    LeggiSerramento(riga, 1, t.Serramenti[1], t.Pannelli[1]);
    if (t.nserr > 0)
        LeggiSerramento(riga, 2, t.Serramenti[2], t.Pannelli[2]);
    const QByteArray figura = CaricaImmagineDaCampo(riga(QStringLiteral("immagine")));

    if (t.tipos == QLatin1String("O")) {
        const RisultatoSQL s = c.Interroga(QStringLiteral("SELECT * FROM \"Strati\" WHERE \"ID_struttura_edilizia\"=? "
                                                          "ORDER BY \"Posizione\", \"ID_strato\""),
                                           {id});
        if (!s.riuscito) {
            esito.errore = s.errore;
            return esito;
        }
        int i = 0;
        for (std::size_t k = 0; k < s.righe.size(); ++k) {
            const Riga l(s, k);
            // A row without thickness is no layer: it would break the run of used layers 1..n.
            if (l.Reale(QStringLiteral("Spessore"), 0) <= 0)
                continue;
            if (i == MaxStratiTipo) {
                ++esito.stratiNonPrelevati;
                continue;
            }
            Strato &d = t.Strati[static_cast<std::size_t>(++i)];
            d.spessore = l.Reale(QStringLiteral("Spessore"), 0);
            d.materiale.usato = QStringLiteral("S");
            for (const ColonnaMateriale &col : ColonneMateriale)
                d.materiale.*col.campo = l.Reale(S(col.colonna), d.materiale.*col.campo);
            if (!l.Nullo(QStringLiteral("Descrizione")))
                d.materiale.descrizione = l(QStringLiteral("Descrizione")).toString().left(LunghezzaDescrizioneMateriale);
            if (!l.Nullo(QStringLiteral("tipologia")))
                d.materiale.tipologia = l(QStringLiteral("tipologia")).toString().left(LunghezzaTipologiaMateriale);
            d.pattern = l.Intero(QStringLiteral("pattern"), d.pattern);
            if (!l.Nullo(QStringLiteral("calcola_massa_superficiale")))
                d.calcola_massa_superficiale = SiNoDaArchivio(l(QStringLiteral("calcola_massa_superficiale"))) != 0 ? -1 : 0;
            d.customPattern = CaricaImmagineDaCampo(l(QStringLiteral("customPattern")));
            d.posizione = i;
        }
    }
    // A value the project's reader would refuse stays out of it: the saved file would not open again.
    if (const std::optional<CampoRifiutato> f = FuoriIntervalloStruttura(t)) {
        esito.riuscito = true;
        esito.rifiuto = TestoCopiaRifiutata(QStringLiteral("delle strutture edilizie"), RigaArchivio(t.descrizione, id), *f);
        return esito;
    }
    tipo = std::move(t);
    immagine = figura;
    schema.clear();
    esito.riuscito = true;
    esito.trovato = true;
    return esito;
}

std::optional<qint64> InserisciStrutturaInArchivio(ConnessioneSQL &c, const StrutturaEdiliziaTipo &t,
                                                    const QByteArray &immagine, QString *errore)
{
    auto fallito = [&](const QString &motivo) -> std::optional<qint64> {
        if (errore)
            *errore = motivo;
        return std::nullopt;
    };
    TransazioneSQL transazione(c);
    if (!transazione.Iniziata())
        return fallito(c.UltimoErrore());

    QStringList colonne{QStringLiteral("tipologia"), QStringLiteral("Descrizione")};
    QVariantList valori{t.categoria.trimmed(), t.descrizione.trimmed()};
    for (const ColonnaReale &col : RealiStruttura) {
        colonne << S(col.colonna);
        valori << RealePerArchivio(t.*col.campo);
    }
    colonne << QStringLiteral("tipos") << QStringLiteral("nserr") << QStringLiteral("immagine");
    valori << t.tipos.trimmed() << t.nserr << Immagine(immagine);
    for (int k = 1; k <= MaxSerramentiTipo; ++k) {
        const QString suffisso = QString::number(k);
        const Serramento &s = t.Serramenti[static_cast<std::size_t>(k)];
        for (const ColonnaSerramento &col : ColonneSerramento) {
            colonne << S(col.colonna) + suffisso;
            valori << (col.reale ? RealePerArchivio(s.*col.reale) : QVariant(s.*col.intero));
        }
        for (const ColonnaPannello &col : ColonnePannello) {
            colonne << S(col.colonna) + suffisso;
            valori << RealePerArchivio(t.Pannelli[static_cast<std::size_t>(k)].*col.campo);
        }
    }
    const auto chiave =
        c.Inserisci(QStringLiteral("StruttureEdilizie"), colonne, valori, QStringLiteral("ID_struttura_edilizia"));
    if (!chiave)
        return fallito(c.UltimoErrore());

    int posizione = 0;
    for (int i = 1; i <= MaxStratiTipo; ++i) {
        const Strato &s = t.Strati[static_cast<std::size_t>(i)];
        if (s.materiale.usato != QLatin1String("S"))
            continue;
        QStringList cs{QStringLiteral("ID_struttura_edilizia"), QStringLiteral("Posizione"), QStringLiteral("Spessore"),
                       QStringLiteral("tipologia"), QStringLiteral("Descrizione")};
        QVariantList vs{*chiave, ++posizione, RealePerArchivio(s.spessore), s.materiale.tipologia.trimmed(),
                        s.materiale.descrizione.trimmed()};
        for (const ColonnaMateriale &col : ColonneMateriale) {
            cs << S(col.colonna);
            vs << RealePerArchivio(s.materiale.*col.campo);
        }
        cs << QStringLiteral("pattern") << QStringLiteral("calcola_massa_superficiale") << QStringLiteral("customPattern");
        vs << s.pattern << SiNoPerArchivio(s.calcola_massa_superficiale != 0) << Immagine(s.customPattern);
        if (!c.Inserisci(QStringLiteral("Strati"), cs, vs, QStringLiteral("ID_strato")))
            return fallito(c.UltimoErrore());
    }
    if (!transazione.Conferma())
        return fallito(c.UltimoErrore());
    return chiave;
}

EsitoPrelievo PrelevaPonteDaArchivio(ConnessioneSQL &c, qint64 id, PonteTermicoTipo &tipo, QByteArray &immagine)
{
    EsitoPrelievo esito;
    const RisultatoSQL r =
        c.Interroga(QStringLiteral("SELECT * FROM \"PontiTermici\" WHERE \"ID_ponte_termico\"=?"), {id});
    if (!r.riuscito) {
        esito.errore = r.errore;
        return esito;
    }
    esito.riuscito = true;
    if (r.righe.empty())
        return esito;
    const Riga riga(r, 0);
    PreparaPonteTermicoVuoto();
    PonteTermicoTipo t = PonteTermicoVuoto;
    t.usato = QStringLiteral("S");
    if (!riga.Nullo(QStringLiteral("Descrizione")))
        t.descrizione = riga(QStringLiteral("Descrizione")).toString().trimmed();
    if (!riga.Nullo(QStringLiteral("tipologia")))
        t.tipologia = riga(QStringLiteral("tipologia")).toString().trimmed();
    for (const ColonnaPonte &col : ColonnePonte)
        t.*col.campo = riga.Reale(S(col.colonna), t.*col.campo);
    // Only a picture with a size is kept.
    QByteArray figura = CaricaImmagineDaCampo(riga(QStringLiteral("immagine")));
    const QImage decodificata = DecodificaImmagine(figura);
    if (!decodificata.isNull() && decodificata.width() * decodificata.height() == 0)
        figura.clear();
    if (const std::optional<CampoRifiutato> f = CampoFuoriIntervallo(CampiPonteTermicoTipo, &t)) {
        esito.rifiuto = TestoCopiaRifiutata(QStringLiteral("dei ponti termici"), RigaArchivio(t.descrizione, id), *f);
        return esito;
    }
    tipo = std::move(t);
    immagine = figura;
    esito.trovato = true;
    return esito;
}

std::optional<qint64> InserisciPonteInArchivio(ConnessioneSQL &c, const PonteTermicoTipo &t, const QByteArray &immagine,
                                                QString *errore)
{
    QStringList colonne{QStringLiteral("tipologia"), QStringLiteral("Descrizione"), QStringLiteral("immagine")};
    QVariantList valori{t.tipologia.trimmed(), t.descrizione.trimmed(), Immagine(immagine)};
    for (const ColonnaPonte &col : ColonnePonte) {
        colonne << S(col.colonna);
        valori << RealePerArchivio(t.*col.campo);
    }
    // One statement: the row and its picture arrive together or not at all.
    const auto chiave =
        c.Inserisci(QStringLiteral("PontiTermici"), colonne, valori, QStringLiteral("ID_ponte_termico"));
    if (!chiave && errore)
        *errore = c.UltimoErrore();
    return chiave;
}

// ---- The window's commands ------------------------------------------------------------------------

bool PrelevaStrutturaEdiliziaArchivio(int id, int n)
{
    if (id <= 0) {
        messaggi().Mostra(QStringLiteral("La finestra 'Archivio strutture edilizie' è chiusa o in essa non è stato "
                                         "selezionato alcuna struttura edilizia.\r\n\r\nAprire l'archivio strutture "
                                         "edilizie dal menu archivi, selezionare una struttura edilizia e ripetere "
                                         "l'operazione."),
                          Pulsanti::Ok, Icona::Avviso, QString());
        return false;
    }
    if (n < 1 || n > MaxStruttureEdilizieTipo)
        return false;
    const auto k = static_cast<std::size_t>(n);
    if (StruttureEdilizieTipo[k].usato == QLatin1String("S") &&
        !Conferma(QStringLiteral("Sostituire la struttura edilizia di progetto con quella selezionata nell'archivio "
                                 "strutture edilizie?"),
                  Icona::Avviso))
        return false;
    const EsitoPrelievo esito = PrelevaStrutturaDaArchivio(ConnessioneArchivio(), id, StruttureEdilizieTipo[k],
                                                           ImmaginiStruttureTipo[k], SchemiStruttureTipo[k]);
    if (!esito.riuscito) {
        Avvisa(QStringLiteral("Impossibile prelevare la struttura edilizia dall'archivio: la struttura di progetto "
                              "non è stata modificata.\r\n\r\n") +
               esito.errore);
        return false;
    }
    if (!esito.rifiuto.isEmpty()) {
        Avvisa(esito.rifiuto);
        return false;
    }
    if (!esito.trovato)
        return false;
    SegnalaProgettoModificato();
    if (esito.stratiNonPrelevati > 0)
        MostraMessaggioStato(QStringLiteral("Strati non prelevati: %1 (una struttura di progetto ne contiene al "
                                            "massimo %2)")
                                 .arg(esito.stratiNonPrelevati)
                                 .arg(MaxStratiTipo));
    return true;
}

bool InserisciStrutturaEdiliziaArchivio(int n)
{
    if (n < 1 || n > MaxStruttureEdilizieTipo)
        return false;
    // A read-only archive refuses before anything is asked.
    if (RifiutaArchivioSolaLettura(QString()))
        return false;
    if (!Conferma(QStringLiteral("Inserire in archivio un nuovo record contenente la struttura edilizia di progetto "
                                 "selezionata?"),
                  Icona::Domanda))
        return false;
    const auto k = static_cast<std::size_t>(n);
    QString errore;
    if (!InserisciStrutturaInArchivio(ConnessioneArchivio(), StruttureEdilizieTipo[k], ImmaginiStruttureTipo[k],
                                      &errore)) {
        Avvisa(QStringLiteral("La struttura edilizia non è stata inserita in archivio.\r\n\r\n") + errore);
        return false;
    }
    MostraMessaggioStato(QStringLiteral("Struttura edilizia inserita in archivio"));
    return true;
}

bool PrelevaPonteTermicoArchivio(int id, int n)
{
    if (id <= 0) {
        messaggi().Mostra(QStringLiteral("La finestra 'Archivio ponti termici' è chiusa o in essa non è stato "
                                         "selezionato alcun ponte termico.\r\n\r\nAprire l'archivio ponti termici dal "
                                         "menu archivi, selezionare un ponte termico e ripetere l'operazione."),
                          Pulsanti::Ok, Icona::Avviso, QString());
        return false;
    }
    if (n < 1 || n > MaxPontiTermiciTipo)
        return false;
    const auto k = static_cast<std::size_t>(n);
    if (PontiTermiciTipo[k].usato == QLatin1String("S") &&
        !Conferma(QStringLiteral("Sostituire il ponte termico di progetto con quello selezionato nell'archivio ponti "
                                 "termici?"),
                  Icona::Avviso))
        return false;
    const EsitoPrelievo esito = PrelevaPonteDaArchivio(ConnessioneArchivio(), id, PontiTermiciTipo[k], ImmaginiPontiTipo[k]);
    if (!esito.riuscito) {
        Avvisa(QStringLiteral("Impossibile prelevare il ponte termico dall'archivio: il ponte termico di progetto "
                              "non è stato modificato.\r\n\r\n") +
               esito.errore);
        return false;
    }
    if (!esito.rifiuto.isEmpty()) {
        Avvisa(esito.rifiuto);
        return false;
    }
    if (!esito.trovato)
        return false;
    SegnalaProgettoModificato();
    return true;
}

bool InserisciPonteTermicoArchivio(int n)
{
    if (n < 1 || n > MaxPontiTermiciTipo)
        return false;
    // A read-only archive refuses before anything is asked.
    if (RifiutaArchivioSolaLettura(QString()))
        return false;
    if (!Conferma(QStringLiteral("Inserire in archivio un nuovo record contenente il ponte termico di progetto "
                                 "selezionato?"),
                  Icona::Domanda))
        return false;
    const auto k = static_cast<std::size_t>(n);
    QString errore;
    if (!InserisciPonteInArchivio(ConnessioneArchivio(), PontiTermiciTipo[k], ImmaginiPontiTipo[k], &errore)) {
        Avvisa(QStringLiteral("Il ponte termico non è stato inserito in archivio.\r\n\r\n") + errore);
        return false;
    }
    MostraMessaggioStato(QStringLiteral("Ponte termico inserito in archivio"));
    return true;
}

bool InserisciMaterialeArchivio(int n, int strato)
{
    if (n < 1 || n > MaxStruttureEdilizieTipo || strato < 1 || strato > MaxStratiTipo)
        return false;
    // A read-only archive refuses before anything is asked.
    if (RifiutaArchivioSolaLettura(QString()))
        return false;
    if (!Conferma(QStringLiteral("Inserire in archivio un nuovo record contenente il materiale selezionato?"),
                  Icona::Domanda))
        return false;
    const MaterialeStrato &m =
        StruttureEdilizieTipo[static_cast<std::size_t>(n)].Strati[static_cast<std::size_t>(strato)].materiale;
    MaterialeArchivio a;
    CopiaValoriMateriale(a, m);
    QString errore;
    if (!InserisciMaterialeInArchivio(ConnessioneArchivio(), a, &errore)) {
        Avvisa(QStringLiteral("Il materiale non è stato inserito in archivio.\r\n\r\n") + errore);
        return false;
    }
    MostraMessaggioStato(QStringLiteral("Materiale inserito in archivio"));
    return true;
}
