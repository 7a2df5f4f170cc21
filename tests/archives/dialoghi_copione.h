// A dialog provider for the archive tests: it records every call and answers from a queue of scripted
// answers (cancelled when the queue is empty). Installed for its lifetime.
#pragma once

#include "archives/controllore_archivio.h"
#include "dialogs/fornitore_dialoghi.h"

#include <deque>
#include <functional>
#include <vector>

class DialoghiCopione final : public FornitoreDialoghi {
public:
    DialoghiCopione() { InstallaFornitoreDialoghi(this); }
    ~DialoghiCopione() override { InstallaFornitoreDialoghi(nullptr); }
    RispostaDialogo Mostra(const QString &nome, const QVariantMap &ingresso) override
    {
        chiamate.push_back({nome, ingresso});
        if (primaDiRispondere)
            primaDiRispondere(nome, ingresso);
        if (risposte.empty())
            return {};
        RispostaDialogo r = risposte.front();
        risposte.pop_front();
        return r;
    }
    void Filtro(const QString &colonna, Confronto c, const QString &valore)
    {
        risposte.push_back({true, ValoriDaPredicato({colonna, c, valore})});
    }
    void Trova(const QString &testo, bool esatta = false)
    {
        risposte.push_back({true, {{"testo", testo}, {"corrispondenzaEsatta", esatta}}});
    }
    // What a real dialog leaves behind besides its answer (shared values), run before answering.
    std::function<void(const QString &, const QVariantMap &)> primaDiRispondere;
    std::deque<RispostaDialogo> risposte;
    std::vector<std::pair<QString, QVariantMap>> chiamate;
};
