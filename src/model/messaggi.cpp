#include "model/messaggi.h"

#include <array>

namespace {

Risposta PrimoPulsante(Pulsanti p, int predefinito)
{
    switch (p) {
    case Pulsanti::Ok: return Risposta::Ok;
    case Pulsanti::OkAnnulla: return predefinito == 1 ? Risposta::Annulla : Risposta::Ok;
    case Pulsanti::SiNo: return predefinito == 1 ? Risposta::No : Risposta::Si;
    case Pulsanti::SiNoAnnulla:
        return predefinito == 2 ? Risposta::Annulla : predefinito == 1 ? Risposta::No : Risposta::Si;
    case Pulsanti::RiprovaAnnulla: return predefinito == 1 ? Risposta::Annulla : Risposta::Riprova;
    case Pulsanti::InterrompiRiprovaIgnora:
        return predefinito == 2 ? Risposta::Ignora : predefinito == 1 ? Risposta::Riprova : Risposta::Interrompi;
    }
    return Risposta::Ok;
}

class MessaggiSilenziosi final : public Messaggi {
public:
    Risposta Mostra(const QString &, Pulsanti p, Icona, const QString &, int predefinito) override
    {
        return PrimoPulsante(p, predefinito);
    }
    void ScriviPannello(int pannello, const QString &testo) override
    {
        if (pannello >= 1 && pannello <= 3)
            pannelli_[pannello - 1] = testo;
    }
    QString TestoPannello(int pannello) const override
    {
        return pannello >= 1 && pannello <= 3 ? pannelli_[pannello - 1] : QString();
    }
    int LarghezzaPannelloTwips(int) const override { return 5000; }
    void RiavviaTimerMessaggio(int) override {}
    void Beep() override {}
    void Clessidra(bool) override {}
    void ElaboraEventi() override {}

private:
    std::array<QString, 3> pannelli_;
};

MessaggiSilenziosi silenziosi;
Messaggi *installati = nullptr;

} // namespace

Messaggi &messaggi() { return installati ? *installati : silenziosi; }

void InstallaMessaggi(Messaggi *m) { installati = m; }
