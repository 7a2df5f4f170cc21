// A dialog provider for the sheet tests: it records every call and answers from a queue (cancelled
// when the queue is empty); an answer may be a function of the in-values. Installed for its lifetime.
#pragma once

#include "dialogs/fornitore_dialoghi.h"

#include <deque>
#include <functional>
#include <vector>

class DialoghiFogli final : public FornitoreDialoghi {
public:
    using Risposta = std::function<RispostaDialogo(const QString &nome, const QVariantMap &ingresso)>;
    DialoghiFogli() { InstallaFornitoreDialoghi(this); }
    ~DialoghiFogli() override { InstallaFornitoreDialoghi(nullptr); }
    RispostaDialogo Mostra(const QString &nome, const QVariantMap &ingresso) override
    {
        chiamate.push_back({nome, ingresso});
        if (risposte.empty())
            return {};
        Risposta r = std::move(risposte.front());
        risposte.pop_front();
        return r(nome, ingresso);
    }
    // The dialog answers `esito` (and further values).
    void Esito(const QString &esito, QVariantMap altri = {})
    {
        altri.insert(QStringLiteral("esito"), esito);
        risposte.push_back([altri](const QString &, const QVariantMap &) { return RispostaDialogo{true, altri}; });
    }
    void Annulla()
    {
        risposte.push_back([](const QString &, const QVariantMap &) {
            return RispostaDialogo{false, {{QStringLiteral("esito"), QString()}}};
        });
    }
    // The list dialog "ricerca" picking row `riga` (from 1).
    void Riga(int riga)
    {
        risposte.push_back([riga](const QString &, const QVariantMap &in) {
            const QStringList codici = in.value(QStringLiteral("codici")).toStringList();
            return RispostaDialogo{true,
                                   {{QStringLiteral("esito"), QStringLiteral("OK")},
                                    {QStringLiteral("indice"), riga},
                                    {QStringLiteral("numeroCodice"), codici.value(riga - 1).mid(1).toInt()}}};
        });
    }
    QString Nome(std::size_t i) const { return i < chiamate.size() ? chiamate[i].first : QString(); }
    QVariantMap Ingresso(std::size_t i) const { return i < chiamate.size() ? chiamate[i].second : QVariantMap(); }
    QString Ultimo() const { return chiamate.empty() ? QString() : chiamate.back().first; }
    QString Etichetta() const
    {
        return chiamate.empty() ? QString() : chiamate.back().second.value(QStringLiteral("etichetta")).toString();
    }
    std::deque<Risposta> risposte;
    std::vector<std::pair<QString, QVariantMap>> chiamate;
};
