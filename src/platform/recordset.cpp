#include "platform/recordset.h"

#include "platform/connessione_sql.h"
#include "platform/righe_recordset.h"

bool RecordSet::Open(ConnessioneSQL &connessione, const QString &sql, const QVariantList &parametri,
                     const QString &tabella, const QString &chiave)
{
    Close();
    connessione_ = &connessione;
    sql_ = sql;
    parametri_ = parametri;
    tabella_ = tabella;
    chiave_ = chiave;
    if (!Requery()) {
        const QString errore = errore_;
        Close();
        errore_ = errore;
        return false;
    }
    return true;
}

bool RecordSet::Requery()
{
    if (!connessione_)
        return false;
    CancelUpdate();
    RisultatoSQL r = connessione_->Interroga(sql_, parametri_);
    if (!r.riuscito) {
        errore_ = r.errore;
        return false;
    }
    if (!chiave_.isEmpty() && r.indiceColonna(chiave_) < 0) {
        errore_ = QStringLiteral("la query non restituisce la colonna chiave %1").arg(chiave_);
        return false;
    }
    colonne_ = r.colonne;
    righe_ = std::move(r.righe);
    posizione_ = 0;
    errore_.clear();
    return true;
}

void RecordSet::Close()
{
    connessione_ = nullptr;
    colonne_.clear();
    righe_.clear();
    posizione_ = -1;
    nuovo_ = false;
    modifiche_.clear();
}

bool RecordSet::SetAbsolutePosition(int posizione)
{
    if (posizione < 1 || posizione > RecordCount())
        return false;
    CancelUpdate();
    posizione_ = posizione - 1;
    return true;
}

void RecordSet::MoveFirst()
{
    CancelUpdate();
    posizione_ = 0;
}

void RecordSet::MoveLast()
{
    CancelUpdate();
    posizione_ = RecordCount() - 1;
}

void RecordSet::MoveNext()
{
    CancelUpdate();
    if (posizione_ < RecordCount())
        ++posizione_;
}

void RecordSet::MovePrevious()
{
    CancelUpdate();
    if (posizione_ >= 0)
        --posizione_;
}

int RecordSet::Indice(const QString &colonna) const
{
    for (int i = 0; i < colonne_.size(); ++i)
        if (colonne_[i].compare(colonna, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariant RecordSet::Value(const QString &colonna) const
{
    const int i = Indice(colonna);
    if (i < 0)
        return {};
    const auto modificato = modifiche_.find(i);
    if (modificato != modifiche_.end())
        return modificato->second;
    if (nuovo_ || Bof() || Eof())
        return {};
    return righe_[std::size_t(posizione_)][i];
}

bool RecordSet::SetValue(const QString &colonna, const QVariant &valore)
{
    const int i = Indice(colonna);
    if (i < 0 || (!nuovo_ && (Bof() || Eof())) || colonne_[i].compare(chiave_, Qt::CaseInsensitive) == 0) {
        errore_ = QStringLiteral("impossibile impostare il campo %1").arg(colonna);
        return false;
    }
    modifiche_[i] = valore;
    return true;
}

void RecordSet::AddNew()
{
    CancelUpdate();
    nuovo_ = true;
}

bool RecordSet::Update()
{
    if (!connessione_ || tabella_.isEmpty() || chiave_.isEmpty()) {
        errore_ = QStringLiteral("il record set non è modificabile");
        return false;
    }
    tagliati_.clear();
    const SchemaScrittura *schema = connessione_->Schema();
    if (schema) {
        for (auto &[i, v] : modifiche_) {
            if (v.isNull() || v.typeId() != QMetaType::QString)
                continue;
            const int lunghezza = schema->LunghezzaTesto(tabella_, colonne_[i]);
            const QString testo = v.toString();
            if (lunghezza <= 0)
                continue;
            const QString tagliato = TagliaTesto(testo, lunghezza);
            if (tagliato.size() != testo.size()) {
                v = tagliato;
                tagliati_ << QStringLiteral("%1 (%2 caratteri)").arg(colonne_[i]).arg(lunghezza);
            }
        }
    }
    QStringList colonne;
    QVariantList valori;
    for (const auto &[i, v] : modifiche_) {
        colonne << colonne_[i];
        valori << v;
    }
    if (schema) {
        schema->AggiungiDerivate(tabella_, colonne, valori);
        // The set's own copy of a derived column shows what was written.
        for (int j = 0; j < colonne.size(); ++j) {
            const int i = Indice(colonne[j]);
            if (i >= 0 && colonne_[i].compare(chiave_, Qt::CaseInsensitive) != 0)
                modifiche_[i] = valori[j];
        }
    }
    const int k = Indice(chiave_);
    if (nuovo_) {
        const std::optional<qint64> id = connessione_->Inserisci(tabella_, colonne, valori, chiave_);
        if (!id) {
            errore_ = connessione_->UltimoErrore();
            return false;
        }
        QVariantList riga;
        for (int i = 0; i < colonne_.size(); ++i) {
            const auto m = modifiche_.find(i);
            riga << (m != modifiche_.end() ? m->second : QVariant());
        }
        riga[k] = *id;
        righe_.push_back(std::move(riga));
        posizione_ = RecordCount() - 1;
    } else {
        if (Bof() || Eof()) {
            errore_ = QStringLiteral("nessun record corrente");
            return false;
        }
        if (!colonne.isEmpty()) {
            QStringList assegnazioni;
            for (const QString &c : colonne)
                assegnazioni << IdentificatoreSQL(c) + QStringLiteral("=?");
            valori << righe_[std::size_t(posizione_)][k];
            const QString sql = QStringLiteral("UPDATE ") + IdentificatoreSQL(tabella_) + QStringLiteral(" SET ") +
                                assegnazioni.join(QLatin1Char(',')) + QStringLiteral(" WHERE ") +
                                IdentificatoreSQL(chiave_) + QStringLiteral("=?");
            if (!connessione_->Esegui(sql, valori)) {
                errore_ = connessione_->UltimoErrore();
                return false;
            }
            for (const auto &[i, v] : modifiche_)
                righe_[std::size_t(posizione_)][i] = v;
        }
    }
    nuovo_ = false;
    modifiche_.clear();
    errore_.clear();
    return true;
}

void RecordSet::CancelUpdate()
{
    nuovo_ = false;
    modifiche_.clear();
}

bool RecordSet::Delete()
{
    if (!connessione_ || tabella_.isEmpty() || chiave_.isEmpty() || Bof() || Eof()) {
        errore_ = QStringLiteral("nessun record da eliminare");
        return false;
    }
    CancelUpdate();
    const QVariant id = righe_[std::size_t(posizione_)][Indice(chiave_)];
    const QString sql = QStringLiteral("DELETE FROM ") + IdentificatoreSQL(tabella_) + QStringLiteral(" WHERE ") +
                        IdentificatoreSQL(chiave_) + QStringLiteral("=?");
    if (!connessione_->Esegui(sql, {id})) {
        errore_ = connessione_->UltimoErrore();
        return false;
    }
    righe_.erase(righe_.begin() + posizione_);
    return true;
}

bool RecordSet::LeggiRiga(int riga, QVariantList &valori) { return LeggiRigaRecordSet(*this, riga, valori); }
