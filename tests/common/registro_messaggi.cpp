#include "common/registro_messaggi.h"

RegistroMessaggi::RegistroMessaggi() : precedente_(&messaggi()) { InstallaMessaggi(this); }

RegistroMessaggi::~RegistroMessaggi() { InstallaMessaggi(precedente_ == this ? nullptr : precedente_); }

Risposta RegistroMessaggi::Mostra(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo,
                                  int predefinito)
{
    Risposta r;
    if (!risposte.empty()) {
        r = risposte.front();
        risposte.pop_front();
    } else {
        switch (pulsanti) {
        case Pulsanti::Ok: r = Risposta::Ok; break;
        case Pulsanti::OkAnnulla: r = predefinito == 1 ? Risposta::Annulla : Risposta::Ok; break;
        case Pulsanti::SiNo: r = predefinito == 1 ? Risposta::No : Risposta::Si; break;
        case Pulsanti::SiNoAnnulla:
            r = predefinito == 2 ? Risposta::Annulla : predefinito == 1 ? Risposta::No : Risposta::Si;
            break;
        case Pulsanti::RiprovaAnnulla: r = predefinito == 1 ? Risposta::Annulla : Risposta::Riprova; break;
        default: r = Risposta::Interrompi; break;
        }
    }
    box.push_back({testo, pulsanti, icona, titolo, r, QString()});
    return r;
}

void RegistroMessaggi::ScriviPannello(int pannello, const QString &testo)
{
    if (pannello < 1 || pannello > 3)
        return;
    pannelli_[pannello - 1] = testo;
    scritture[pannello - 1].append(testo);
}

QString RegistroMessaggi::TestoPannello(int pannello) const
{
    return pannello >= 1 && pannello <= 3 ? pannelli_[pannello - 1] : QString();
}

int RegistroMessaggi::LarghezzaPannelloTwips(int pannello) const { return pannello == 3 ? larghezzaPannello3 : 0; }

void RegistroMessaggi::RiavviaTimerMessaggio(int millisecondi)
{
    ++riavviiTimer;
    ultimoIntervalloTimer = millisecondi;
}

void RegistroMessaggi::Clessidra(bool attiva)
{
    clessidra += attiva ? 1 : -1;
    clessidraMassima = std::max(clessidraMassima, clessidra);
}

QStringList RegistroMessaggi::testiBox() const
{
    QStringList l;
    for (const Box &b : box)
        l << b.testo;
    return l;
}
