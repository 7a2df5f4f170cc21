#include "archives/strati_struttura.h"
#include "model/limiti_campi.h"

#include "archives/archivio_strutture.h"
#include "archives/controllore_archivio.h"
#include "archives/scheda_archivio.h"

#include "archive_db/inserimento_materiale.h"
#include "model/input.h"
#include "model/messaggi.h"
#include "model/record_archivio.h"
#include "platform/connessione_sql.h"
#include "platform/valori.h"

#include <algorithm>

namespace {

QString MessaggioEliminazioneStratiCambiati()
{
    return QStringLiteral("Attenzione! Uno strato è stato modificato o aggiunto da un altro utente o in un'altra "
                          "finestra dopo che gli strati sono stati letti: gli strati non sono stati cancellati, per "
                          "non cancellare le sue variazioni.\r\n\r\nSi vogliono rileggere gli strati "
                          "dall'archivio? Le modifiche fatte nella scheda andranno perse.\r\n\r\nRispondendo No "
                          "gli strati restano nell'archivio e le modifiche restano nella scheda.");
}

QString S(const char *t)
{
    return QString::fromUtf8(t);
}

const QString Titolo = QStringLiteral("Archivio strutture edilizie - Lista dei materiali");

using T = TipoLegame;
using K = ControlloLegame;
constexpr auto Positivo = FiltroLegame::SenzaSegno;

// Box 3 stores the chosen conduct and sets the other to 0.
QString ConfermaConduttanza(const CasellaArchivio &c, RigaArchivio &riga, const QString &testo)
{
    const bool conduttanza = riga.value(S(ColonnaUsaConduttanza)).toBool();
    const QString scelta = conduttanza ? QStringLiteral("conduttanza") : QStringLiteral("conducibilità");
    if (const std::optional<double> letto = LeggiNumero(testo)) {
        riga.insert(scelta, ControllaIntervallo(*letto, c.minimo, c.massimo,
                                                conduttanza ? QStringLiteral("Conduttanza del materiale")
                                                            : QStringLiteral("Conducibilità del materiale"),
                                                c.genere));
        riga.insert(conduttanza ? QStringLiteral("conducibilità") : QStringLiteral("conduttanza"), 0.0);
    }
    return TestoCasellaArchivio(c, riga);
}

QString TestoConduttanza(const CasellaArchivio &c, const RigaArchivio &riga)
{
    const bool conduttanza = riga.value(S(ColonnaUsaConduttanza)).toBool();
    const QVariant v = riga.value(conduttanza ? QStringLiteral("conduttanza") : QStringLiteral("conducibilità"));
    return Formato(v.isNull() ? 0.0 : v.toDouble(), S(c.modello));
}

const CasellaArchivio Caselle[] = {
    {0, "Spessore", "Spessore [m]", T::Numero, K::Semplice, 0, 2, "Spessore dello strato", 0, "##0.000", Positivo, 10},
    {1, "tipologia", "Tipologia", T::Testo, K::Nessuno, 0, 0, "", 1, "", FiltroLegame::Nessuno, 50},
    {2, "Descrizione", "Descrizione", T::Testo},
    {3, "conducibilità", "", T::Numero, K::Semplice, 0.0001, 500, "", 1, "##0.000", Positivo, 10,
     RegolaCasella::Conduttanza, false, nullptr, {}, 0, nullptr, nullptr, nullptr, nullptr, TestoConduttanza,
     ConfermaConduttanza},
    {4, "densità", "Densità [kg/m³]", T::Numero, K::Semplice, 0.01, 20000, "Densità del materiale", 1, "######0.0",
     Positivo, 10},
    {5, "capacità_termica", "Cap.term. [kJ/kg K]", T::Numero, K::Semplice, 0.001, 10,
     "Capacità termica specifica del materiale", 1, "0.00", Positivo, 10},
    {6, "maggiorazione", "Maggior. m [%]", T::Numero, K::Semplice, -1, 100, "Maggiorazione percentuale del materiale",
     1, "0.00%", Positivo, 10, RegolaCasella::Percentuale},
    {7, "resistenza_vapore", "Coeff.res. al vapore", T::Numero, K::Semplice, -1, 100000000,
     "Resistenza al vapore del materiale", 1, "########0", Positivo, 10},
    {8, "permeabilità1", "Perm. [kg/ms Pa] δa", T::Numero, K::Semplice, limiti::PermeabilitaStrato.minimo,
     limiti::PermeabilitaStrato.massimo,
     "Permeabilità in campo asciutto del materiale", 1, "##0.000", Positivo, 10},
    {9, "permeabilità2", "Perm. [kg/ms Pa] δu", T::Numero, K::Semplice, limiti::PermeabilitaStrato.minimo,
     limiti::PermeabilitaStrato.massimo,
     "Permeabilità in campo umido del materiale", 1, "##0.000", Positivo, 10},
};

const char *const Retini[] = {"Nessuno",   "Utente",     "Acqua",    "Amianto",   "Aria",
                              "Calcestruzzo", "Carta",   "Fibre min.", "Impermeabilizzanti", "Intercapedini",
                              "Intonaci",  "Laterizi",   "Legnami",  "Mat.sfusi", "Plastiche",
                              "Metalli",   "Pannelli",   "Porcellana", "Rocce",   "Solai",
                              "Vetro"};

// The material columns a transfer puts onto the card, in the card's order.
const char *const ColonneTrasferite[] = {"Descrizione", "tipologia", "densità", "permeabilità1", "permeabilità2",
                                        "capacità_termica", "resistenza_vapore", "maggiorazione", "pattern"};

double Numero(const RigaArchivio &r, const char *colonna)
{
    const QVariant v = r.value(S(colonna));
    return v.isNull() ? 0.0 : v.toDouble();
}

QVariant Nullo()
{
    return QVariant(QMetaType(QMetaType::Double));
}

// A numeric box's value held in its range without a message, as a store commits every box.
void Trattieni(const CasellaArchivio &c, RigaArchivio &riga)
{
    if (c.tipo == TipoLegame::Testo)
        return;
    QString colonna = S(c.colonna);
    if (c.regola == RegolaCasella::Conduttanza && riga.value(S(ColonnaUsaConduttanza)).toBool())
        colonna = QStringLiteral("conduttanza");
    const bool silenzio = SilenziaMessaggiStato;
    SilenziaMessaggiStato = true;
    riga.insert(colonna, ControllaIntervallo(Numero(riga, colonna.toUtf8().constData()), c.minimo, c.massimo,
                                             QString(), c.genere));
    SilenziaMessaggiStato = silenzio;
}

} // namespace

std::span<const CasellaArchivio> CaselleStrato()
{
    return Caselle;
}

std::span<const char *const> VociRetino()
{
    return Retini;
}

MaterialeArchivio MaterialeDaStrato(const RigaArchivio &r)
{
    MaterialeArchivio m;
    m.descrizione = r.value(QStringLiteral("Descrizione")).toString();
    m.tipologia = r.value(QStringLiteral("tipologia")).toString();
    m.densita = float(Numero(r, "densità"));
    m.permeabilita1 = float(Numero(r, "permeabilità1"));
    m.permeabilita2 = float(Numero(r, "permeabilità2"));
    m.capacita_termica = float(Numero(r, "capacità_termica"));
    m.resistenza_vapore = float(Numero(r, "resistenza_vapore"));
    m.maggiorazione = float(Numero(r, "maggiorazione"));
    // The conduct the layer does not use goes in as 0.
    const bool conduttanza = r.value(S(ColonnaUsaConduttanza)).toBool();
    m.conducibilita = conduttanza ? 0.0f : float(Numero(r, "conducibilità"));
    m.conduttanza = conduttanza ? float(Numero(r, "conduttanza")) : 0.0f;
    m.usa_conduttanza = conduttanza ? -1 : 0;
    m.pattern = r.value(QStringLiteral("pattern")).toInt();
    return m;
}

void ControlloreStrati::Apri(ConnessioneSQL *connessione, int idStruttura, int posizione)
{
    c_ = connessione;
    idStruttura_ = idStruttura;
    righe_ = c_ && idStruttura_ > 0 ? RigheStrati(*c_, idStruttura_) : std::vector<RigaArchivio>{};
    pos_ = std::clamp(posizione, 0, std::max(0, NumeroStrati() - 1));
    Mostra();
}

void ControlloreStrati::Mostra()
{
    corrente_ = righe_.empty() ? RigaArchivio{} : righe_[std::size_t(pos_)];
    if (!righe_.empty()) {
        // A new layer, with neither number, starts on the conductivity.
        corrente_.insert(S(ColonnaUsaConduttanza),
                         !(Numero(corrente_, "conducibilità") > 0) && Numero(corrente_, "conduttanza") > 0);
        // Showing a layer drops only the layer's own edits; the structure's stay marked.
        modificato_ = false;
    }
    if (dopoLettura)
        dopoLettura();
}

bool ControlloreStrati::DomandaMemorizza()
{
    if (!modificato_ || righe_.empty())
        return true;
    if (messaggi().Mostra(QStringLiteral("Attenzione! Sono state effettuate delle modifiche allo strato corrente. Si "
                                         "vogliono memorizzare le variazioni?"),
                          Pulsanti::SiNo, Icona::Avviso, Titolo) == Risposta::Si &&
        !Memorizza())
        return false;
    modificato_ = false;
    return true;
}

void ControlloreStrati::Sposta(int nuova)
{
    if (!DomandaMemorizza())
        return;
    pos_ = std::clamp(nuova, 0, std::max(0, NumeroStrati() - 1));
    Mostra();
}

void ControlloreStrati::VaiA(int indice)
{
    if (indice < 0 || indice >= NumeroStrati() || indice == pos_)
        return;
    Sposta(indice);
}

bool ControlloreStrati::ScriviRiga()
{
    if (!c_ || righe_.empty())
        return false;
    for (const CasellaArchivio &c : Caselle)
        Trattieni(c, corrente_);
    const bool conduttanza = corrente_.value(S(ColonnaUsaConduttanza)).toBool();
    const QString descrizione = corrente_.value(QStringLiteral("Descrizione")).toString();
    const QString tipologia = corrente_.value(QStringLiteral("tipologia")).toString();
    int pattern = corrente_.value(QStringLiteral("pattern")).toInt();
    // A stored code outside the list is written back as "Nessuno".
    if (pattern < 0 || pattern >= int(std::size(Retini)))
        pattern = 0;
    QStringList colonne{QStringLiteral("capacità_termica"),
                        QStringLiteral("Descrizione"),
                        QStringLiteral("calcola_massa_superficiale"),
                        QStringLiteral("pattern"),
                        QStringLiteral("densità"),
                        QStringLiteral("permeabilità1"),
                        QStringLiteral("permeabilità2"),
                        QStringLiteral("resistenza_vapore"),
                        QStringLiteral("maggiorazione"),
                        QStringLiteral("Spessore"),
                        QStringLiteral("resistenza_termica"),
                        QStringLiteral("tipologia"),
                        QStringLiteral("conducibilità"),
                        QStringLiteral("conduttanza")};
    QVariantList valori{Numero(corrente_, "capacità_termica"),
                        descrizione.trimmed().isEmpty() ? QString() : descrizione,
                        SiNoPerArchivio(corrente_.value(QStringLiteral("calcola_massa_superficiale")).toBool()),
                        pattern,
                        Numero(corrente_, "densità"),
                        Numero(corrente_, "permeabilità1"),
                        Numero(corrente_, "permeabilità2"),
                        Numero(corrente_, "resistenza_vapore"),
                        Numero(corrente_, "maggiorazione"),
                        Numero(corrente_, "Spessore"),
                        corrente_.value(QStringLiteral("resistenza_termica")),
                        tipologia.trimmed().isEmpty() ? QStringLiteral("-") : tipologia,
                        conduttanza ? Nullo() : QVariant(Numero(corrente_, "conducibilità")),
                        conduttanza ? QVariant(Numero(corrente_, "conduttanza")) : Nullo()};
    if (pattern == 1) {
        const QByteArray immagine = corrente_.value(QStringLiteral("customPattern")).toByteArray();
        colonne << QStringLiteral("customPattern");
        valori << (immagine.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(immagine));
    }
    const RigaArchivio &letta = righe_[std::size_t(pos_)];
    // The layer's thermal resistance is worked out again from its other values whenever the structure
    // is: no edit of another user.
    RigaArchivio confronto = letta;
    confronto.remove(QStringLiteral("resistenza_termica"));
    RigaArchivio scritta;
    switch (AggiornaRigaInvariata(*c_, QStringLiteral("Strati"), QStringLiteral("ID_strato"),
                                  letta.value(QStringLiteral("ID_strato")), confronto, colonne, valori, scritta)) {
    case EsitoMemorizzazione::Fatto: return true;
    case EsitoMemorizzazione::Rifiutato:
        messaggi().MostraConDettagli(MessaggioMemorizzazioneRifiutata(c_->MotivoUltimoErrore()),
                                     c_->DettagliUltimoErrore(), Pulsanti::Ok, Icona::Critico, Titolo);
        return false;
    case EsitoMemorizzazione::Eliminato:
        messaggi().Mostra(MessaggioRecordEliminato(), Pulsanti::Ok, Icona::Avviso, Titolo);
        return false;
    case EsitoMemorizzazione::Cambiato:
        daRileggere_ = messaggi().Mostra(MessaggioRecordCambiato(), Pulsanti::SiNo, Icona::Avviso, Titolo, 1) ==
                       Risposta::Si;
        return false;
    }
    return false;
}

bool ControlloreStrati::Memorizza()
{
    if (righe_.empty())
        return false;
    if (!creazione_ && confermaScheda) {
        const bool silenzio = SilenziaMessaggiStato;
        SilenziaMessaggiStato = true;
        confermaScheda();
        SilenziaMessaggiStato = silenzio;
    }
    if (!ScriviRiga()) {
        // The refused edits stay on the card, marked, for another store or a cancel; or the layer is
        // read again, as the user chose.
        modificato_ = true;
        if (daRileggere_) {
            daRileggere_ = false;
            righe_ = RigheStrati(*c_, idStruttura_);
            pos_ = std::clamp(pos_, 0, std::max(0, NumeroStrati() - 1));
            Mostra();
        }
        return false;
    }
    modificato_ = false;
    righe_ = RigheStrati(*c_, idStruttura_);
    pos_ = std::clamp(pos_, 0, std::max(0, NumeroStrati() - 1));
    Mostra();
    if (dopoMemorizzazione)
        dopoMemorizzazione();
    return true;
}

bool ControlloreStrati::RifiutaSolaLettura() const
{
    if (!c_ || !c_->SolaLettura())
        return false;
    messaggi().Mostra(QStringLiteral("L'archivio è aperto in sola lettura: i record non si possono aggiungere, "
                                     "modificare o eliminare.\r\n\r\nSi possono consultare, copiare e "
                                     "usare nei progetti."),
                      Pulsanti::Ok, Icona::Informazione, Titolo);
    return true;
}

void ControlloreStrati::MostraRifiuto(const QString &cosa) const
{
    const QString motivo = c_ ? c_->MotivoUltimoErrore().trimmed() : QString();
    messaggi().MostraConDettagli(QStringLiteral("Attenzione! ") + cosa +
                                     QStringLiteral(": l'archivio ha rifiutato la scrittura.\r\n\r\nMotivo: ") +
                                     (motivo.isEmpty() ? QStringLiteral("non indicato dalla base dati") : motivo),
                                 c_ ? c_->DettagliUltimoErrore() : QString(), Pulsanti::Ok, Icona::Critico, Titolo);
}

void ControlloreStrati::Funzioni2(const QString &comando)
{
    // The commands that write the layers say so on an archive opened read only, and do nothing.
    static const QStringList scritture = {QStringLiteral("new"),  QStringLiteral("delete"), QStringLiteral("deleteall"),
                                          QStringLiteral("up"),   QStringLiteral("down"),   QStringLiteral("save")};
    if (scritture.contains(comando) && (comando == QLatin1String("new") || !righe_.empty()) && RifiutaSolaLettura())
        return;
    if (comando == QLatin1String("new")) {
        if (!c_ || idStruttura_ <= 0)
            return;
        if (NumeroStrati() >= MaxStratiTipo) {
            MostraMessaggioStato(QStringLiteral("La struttura ha già %1 strati: non se ne possono aggiungere altri")
                                     .arg(MaxStratiTipo));
            return;
        }
        if (!DomandaMemorizza())
            return;
        ClessidraAttiva clessidra;
        creazione_ = true;
        if (!InizializzaNuovoStrato(*c_, idStruttura_))
            MostraRifiuto(QStringLiteral("Il nuovo strato non è stato aggiunto"));
        // The layers as the archive holds them, whatever the insertion did.
        righe_ = RigheStrati(*c_, idStruttura_);
        pos_ = std::max(0, NumeroStrati() - 1);
        Mostra();
        creazione_ = false;
        return;
    }
    if (righe_.empty())
        return;
    const int ultimo = NumeroStrati() - 1;
    if (comando == QLatin1String("first")) {
        if (pos_ != 0)
            Sposta(0);
    } else if (comando == QLatin1String("prev")) {
        if (pos_ == 0)
            MostraMessaggioStato(QStringLiteral("Primo strato della struttura"));
        else
            Sposta(pos_ - 1);
    } else if (comando == QLatin1String("next")) {
        if (pos_ == ultimo)
            MostraMessaggioStato(QStringLiteral("Ultimo strato della struttura"));
        else
            Sposta(pos_ + 1);
    } else if (comando == QLatin1String("last")) {
        if (pos_ != ultimo)
            Sposta(ultimo);
    } else if (comando == QLatin1String("delete")) {
        if (messaggi().Mostra(QStringLiteral("Attenzione! Lo strato numero %1 verrà cancellato.\r\n\r\nSi vuole procedere?")
                                  .arg(pos_ + 1),
                              Pulsanti::SiNo, Icona::Avviso, Titolo, 1) != Risposta::Si)
            return;
        // As a store does, the delete leaves a layer another user changed since it was read; its
        // thermal resistance is worked out again whenever the structure is, no edit of anybody's.
        RigaArchivio letta = righe_[std::size_t(pos_)];
        letta.remove(QStringLiteral("resistenza_termica"));
        switch (EliminaStratoInvariato(*c_, idStruttura_, letta)) {
        case EsitoMemorizzazione::Fatto:
        case EsitoMemorizzazione::Eliminato: break;
        case EsitoMemorizzazione::Rifiutato:
            messaggi().MostraConDettagli(MessaggioEliminazioneRifiutata(c_->MotivoUltimoErrore()),
                                         c_->DettagliUltimoErrore(), Pulsanti::Ok, Icona::Critico, Titolo);
            return;
        case EsitoMemorizzazione::Cambiato:
            if (messaggi().Mostra(MessaggioEliminazioneRecordCambiato(), Pulsanti::SiNo, Icona::Avviso, Titolo, 1) ==
                Risposta::Si)
                Apri(c_, idStruttura_, pos_);
            return;
        }
        Apri(c_, idStruttura_);
    } else if (comando == QLatin1String("deleteall")) {
        if (messaggi().Mostra(QStringLiteral("Attenzione! Tutti gli strati verranno cancellati.\r\n\r\nSi vuole procedere?"),
                              Pulsanti::SiNo, Icona::Avviso, Titolo, 1) != Risposta::Si)
            return;
        switch (EliminaTuttiStrati(*c_, idStruttura_, righe_)) {
        case EsitoMemorizzazione::Fatto:
        case EsitoMemorizzazione::Eliminato: break;
        case EsitoMemorizzazione::Rifiutato:
            MostraRifiuto(QStringLiteral("Gli strati non sono stati cancellati"));
            break;
        case EsitoMemorizzazione::Cambiato:
            if (messaggi().Mostra(MessaggioEliminazioneStratiCambiati(), Pulsanti::SiNo, Icona::Avviso, Titolo, 1) ==
                Risposta::Si)
                Apri(c_, idStruttura_, pos_);
            return;
        }
        Apri(c_, idStruttura_);
    } else if (comando == QLatin1String("up") || comando == QLatin1String("down")) {
        const int verso = comando == QLatin1String("up") ? -1 : 1;
        if (NumeroStrati() < 2 || (verso < 0 && pos_ == 0) || (verso > 0 && pos_ == ultimo))
            return;
        if (!DomandaMemorizza())
            return;
        const int posizione = pos_;
        if (!SpostaStrato(*c_, idStruttura_, righe_[std::size_t(pos_)].value(QStringLiteral("ID_strato")).toLongLong(), verso)) {
            MostraRifiuto(QStringLiteral("Lo strato non è stato spostato"));
            Apri(c_, idStruttura_, posizione);
            return;
        }
        Apri(c_, idStruttura_);
    } else if (comando == QLatin1String("save")) {
        Memorizza();
    } else if (comando == QLatin1String("cancel")) {
        Mostra();
    } else if (comando == QLatin1String("muro")) {
        PrelevaMateriale();
    }
}

void ControlloreStrati::MettiMateriale(const RigaArchivio &m)
{
    for (const char *colonna : ColonneTrasferite) {
        const QVariant v = m.value(S(colonna));
        if (v.isNull())
            continue;
        if (v.typeId() == QMetaType::QString)
            corrente_.insert(S(colonna), v.toString().trimmed());
        else
            corrente_.insert(S(colonna), colonna == std::string_view("pattern") ? QVariant(v.toInt()) : QVariant(v.toDouble()));
    }
    const QVariant lambda = m.value(QStringLiteral("conducibilità"));
    const QVariant conduttanza = m.value(QStringLiteral("conduttanza"));
    if (!lambda.isNull() && lambda.toDouble() > 0) {
        corrente_.insert(S(ColonnaUsaConduttanza), false);
        corrente_.insert(QStringLiteral("conducibilità"), lambda.toDouble());
    } else if (!lambda.isNull() || !conduttanza.isNull()) {
        corrente_.insert(S(ColonnaUsaConduttanza), true);
        if (!conduttanza.isNull())
            corrente_.insert(QStringLiteral("conduttanza"), conduttanza.toDouble());
    }
}

void ControlloreStrati::PrelevaMateriale()
{
    if (righe_.empty() || !c_)
        return;
    const QString titolo = QStringLiteral("Archivio strutture edilizie");
    if (IdMaterialeSelezionato == 0) {
        messaggi().Mostra(QStringLiteral("La finestra 'Archivio materiali' è chiusa o in essa non è stato selezionato "
                                         "alcun materiale.\r\n\r\nAprire l'archivio materiali dal menu archivi, "
                                         "selezionare un materiale e ripetere l'operazione."),
                          Pulsanti::Ok, Icona::Avviso, titolo);
        return;
    }
    if (messaggi().Mostra(QStringLiteral("Sostituire il materiale dello strato con quello selezionato nell'archivio "
                                         "materiali?"),
                          Pulsanti::SiNo, Icona::Avviso, titolo, 1) != Risposta::Si)
        return;
    const RisultatoSQL r = c_->Interroga(QStringLiteral("SELECT * FROM \"Materiali\" WHERE \"ID_materiale\"=?"),
                                         {IdMaterialeSelezionato});
    if (r.righe.empty())
        return;
    RigaArchivio materiale;
    for (int i = 0; i < r.colonne.size(); ++i)
        materiale.insert(r.colonne[i], r.righe.front()[i]);
    // What the user typed on the card stays, but for what the material replaces.
    if (confermaScheda)
        confermaScheda();
    MettiMateriale(materiale);
    if (dopoLettura)
        dopoLettura();
    Memorizza();
}

void ControlloreStrati::IncollaMateriale()
{
    if (messaggi().Mostra(QStringLiteral("Sostituire il materiale dello strato con quello presente negli appunti?"),
                          Pulsanti::SiNo, Icona::Avviso, QStringLiteral("Archivio strutture edilizie"),
                          1) != Risposta::Si)
        return;
    const MaterialeArchivio &m = MaterialeAppunti;
    const RigaArchivio materiale{
        {QStringLiteral("Descrizione"), m.descrizione},
        {QStringLiteral("tipologia"), m.tipologia},
        {QStringLiteral("densità"), double(m.densita)},
        {QStringLiteral("permeabilità1"), double(m.permeabilita1)},
        {QStringLiteral("permeabilità2"), double(m.permeabilita2)},
        {QStringLiteral("capacità_termica"), double(m.capacita_termica)},
        {QStringLiteral("resistenza_vapore"), double(m.resistenza_vapore)},
        {QStringLiteral("maggiorazione"), double(m.maggiorazione)},
        {QStringLiteral("pattern"), m.pattern},
        {QStringLiteral("conducibilità"), double(m.conducibilita)},
        {QStringLiteral("conduttanza"), double(m.conduttanza)},
    };
    if (confermaScheda && !righe_.empty())
        confermaScheda();
    MettiMateriale(materiale);
    if (dopoLettura)
        dopoLettura();
    if (!righe_.empty()) {
        Memorizza();
        return;
    }
    // Without layers the hidden card takes the material and nothing is stored.
    if (dopoMemorizzazione)
        dopoMemorizzazione();
}

void ControlloreStrati::InserisciMaterialeArchivio()
{
    if (!c_ || corrente_.isEmpty())
        return;
    const QString titolo = QStringLiteral("Archivio strutture edilizie");
    // A read-only archive refuses before anything is asked.
    if (RifiutaSolaLettura())
        return;
    if (messaggi().Mostra(QStringLiteral("Inserire in archivio un nuovo record contenente il materiale selezionato?"),
                          Pulsanti::SiNo, Icona::Domanda, titolo, 1) != Risposta::Si)
        return;
    QString errore;
    if (!InserisciMaterialeInArchivio(*c_, MaterialeDaStrato(corrente_), &errore)) {
        messaggi().Mostra(QStringLiteral("Il materiale non è stato inserito in archivio: ") + errore, Pulsanti::Ok,
                          Icona::Critico, titolo);
        return;
    }
    MostraMessaggioStato(QStringLiteral("Materiale inserito in archivio"));
}
