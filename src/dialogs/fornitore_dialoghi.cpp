#include "dialogs/fornitore_dialoghi.h"

#include "model/input.h"

#include <QHash>

bool CorrispondenzaEsatta = false;

namespace {

class RegistroDialoghi final : public FornitoreDialoghi {
public:
    RispostaDialogo Mostra(const QString &nome, const QVariantMap &ingresso) override
    {
        const auto d = dialoghi.constFind(nome);
        if (d == dialoghi.cend() || !*d) {
            // A dialog not built yet says so and stores nothing.
            MostraMessaggioStato(QStringLiteral("Finestra \"%1\" non ancora disponibile in questa versione del programma")
                                     .arg(nome));
            return {};
        }
        return (*d)(ingresso);
    }
    QHash<QString, DialogoRegistrato> dialoghi;
};

RegistroDialoghi &registro()
{
    static RegistroDialoghi r;
    return r;
}

FornitoreDialoghi *installato = nullptr;

} // namespace

FornitoreDialoghi &fornitoreDialoghi()
{
    return installato ? *installato : registro();
}

void InstallaFornitoreDialoghi(FornitoreDialoghi *f)
{
    installato = f;
}

void RegistraDialogo(const QString &nome, DialogoRegistrato dialogo)
{
    registro().dialoghi.insert(nome, std::move(dialogo));
}

QStringList NomiDialoghiRegistrati()
{
    QStringList nomi;
    for (auto it = registro().dialoghi.cbegin(); it != registro().dialoghi.cend(); ++it)
        if (*it)
            nomi << it.key();
    nomi.sort();
    return nomi;
}

std::optional<TestoCercato> ChiediComuneDaCercare(const QString &titolo, const QString &etichetta)
{
    const RispostaDialogo r = fornitoreDialoghi().Mostra(QStringLiteral("inboxs"),
                                                         {{QStringLiteral("titolo"), titolo},
                                                          {QStringLiteral("etichetta"), etichetta},
                                                          {QStringLiteral("testo"), QString()},
                                                          {QStringLiteral("mostraCorrispondenza"), true},
                                                          {QStringLiteral("corrispondenzaEsatta"), false},
                                                          {QStringLiteral("immagine"), 20},
                                                          {QStringLiteral("lunghezzaMassima"), 0}});
    const QString testo = r.confermata ? r.valori.value(QStringLiteral("testo")).toString().trimmed() : QString();
    if (testo.isEmpty())
        return std::nullopt;
    return TestoCercato{testo, r.valori.value(QStringLiteral("corrispondenzaEsatta")).toBool()};
}
