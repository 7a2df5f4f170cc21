// A scripted dialog provider for the tests of dialogs that open others: installed for its lifetime, it
// records every call and answers by dialog name (cancelled for a name without an answer).
#pragma once

#include "dialogs/fornitore_dialoghi.h"
#include "servizi_finestre/frm_msg_box.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

class FornitoreScritto final : public FornitoreDialoghi {
public:
    FornitoreScritto() { InstallaFornitoreDialoghi(this); }
    ~FornitoreScritto() override { InstallaFornitoreDialoghi(nullptr); }
    RispostaDialogo Mostra(const QString &nome, const QVariantMap &ingresso) override
    {
        chiamate.push_back({nome, ingresso});
        const auto r = risposte.find(nome);
        return r != risposte.end() ? r->second(ingresso) : RispostaDialogo{};
    }
    std::map<QString, std::function<RispostaDialogo(const QVariantMap &)>> risposte;
    std::vector<std::pair<QString, QVariantMap>> chiamate;
};

// A dialog's answer as the real ones give it: in EsitoDialogo and in the values.
inline RispostaDialogo RispostaScritta(const QString &esito)
{
    EsitoDialogo = esito;
    return {!esito.isEmpty(), {{QStringLiteral("esito"), esito}}};
}
