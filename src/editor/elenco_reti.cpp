#include "editor/elenco_reti.h"

#include "model/input.h"
#include "model/libreria.h"
#include "model/messaggi.h"
#include "model/progetto.h"

#include <algorithm>

int tubazione_corrente = 0;
int tubazione_correnteACS = 0;
int condotta_corrente = 0;

struct ControlloreListaRete::Copia {
    Tubazione tubazione;
    Condotta condotta;
};

namespace {

int &Conteggio(ListaRete l)
{
    switch (l) {
    case ListaRete::Tubazioni: return DatiProgetto.numero_tubazioni;
    case ListaRete::TubazioniACS: return DatiProgetto.numero_tubazioniACS;
    case ListaRete::Condotte: break;
    }
    return DatiProgetto.numero_condotte;
}

Tubazione &TubazioneDi(ListaRete l, int slot)
{
    return (l == ListaRete::Tubazioni ? elementi_rete : elementi_reteACS)[std::size_t(slot)];
}

bool Tubi(ListaRete l) { return l != ListaRete::Condotte; }

// The record of a slot nobody uses.
Condotta CondottaLibera()
{
    Condotta c;
    c.usato = QStringLiteral("N");
    c.inizia = -1;
    return c;
}

Tubazione TubazioneLibera()
{
    Tubazione t;
    t.usato = QStringLiteral("N");
    t.coefficiente_recuperabilita = 0.2f;
    return t;
}

} // namespace

void AzzeraSlotNonUsati(ListaRete l)
{
    const int n = std::min(Conteggio(l), MaxElementiRete);
    for (int m = 1; m <= n; ++m) {
        if (l == ListaRete::Condotte) {
            Condotta &d = elementi_condotte[std::size_t(m)];
            if (d.usato == QLatin1String("S"))
                continue;
            // The start and the heat-recovery mark stay.
            const int inizia = d.inizia, fine = d.fine;
            const QString usato = d.usato;
            d = Condotta{};
            d.usato = usato;
            d.inizia = inizia;
            d.fine = fine;
            continue;
        }
        Tubazione &t = TubazioneDi(l, m);
        if (t.usato == QLatin1String("S"))
            continue;
        t.lunghezza = 0;
        t.trasmittanza_lineica = 0;
        t.temp_ambiente_tipo = 0;
        t.locale_non_riscaldato_tipo = 0;
        t.temp_fluido_tipo = 0;
        t.temp_fluido_temperatura_mandata = 0;
        t.temp_fluido_temperatura_ritorno = 0;
        t.temp_fluido_temperatura_setpoint = 0;
        t.temp_fluido_esponente_curva_caratteristica = 0;
        t.temp_fluido_potenza_nominale_terminali = 0;
        t.temp_fluido_costante_B = 0;
        t.temp_fluido_differenza_temperatura_progetto = 0;
        t.temp_fluido_tipo_regolazione = 0;
        t.descrizione.clear();
        t.coefficiente_recuperabilita = 0.2f;
        if (l == ListaRete::Tubazioni) {
            t.posizione_tubazione = 0;
            t.portata_acqua = 0;
        }
    }
}

int InizioDopoCancellazione(int inizio, int cancellata)
{
    const int codice = BaseInizioCondotta + cancellata;
    if (inizio == codice)
        return -1;
    if (inizio > codice)
        return inizio - 1;
    return inizio;
}

ControlloreListaRete::ControlloreListaRete(ListaRete lista) : lista_(lista), copia_(std::make_shared<Copia>()) {}

int ControlloreListaRete::Numero() const { return Conteggio(lista_); }

int &ControlloreListaRete::Corrente() const
{
    switch (lista_) {
    case ListaRete::Tubazioni: return tubazione_corrente;
    case ListaRete::TubazioniACS: return tubazione_correnteACS;
    case ListaRete::Condotte: break;
    }
    return condotta_corrente;
}

void ControlloreListaRete::SchedaMostrata()
{
    const int c = Corrente();
    if (c < 1 || c > MaxElementiRete)
        return;
    if (Tubi(lista_))
        copia_->tubazione = TubazioneDi(lista_, c);
    else
        copia_->condotta = elementi_condotte[std::size_t(c)];
}

bool ControlloreListaRete::Comando(const QString &chiave)
{
    if (chiave == QLatin1String("new"))
        return Nuovo();
    if (Numero() < 1)
        return false;
    if (chiave == QLatin1String("save"))
        return Salva();
    if (chiave == QLatin1String("cancel"))
        return Annulla();
    if (chiave == QLatin1String("delete"))
        return Cancella();
    const bool tubi = Tubi(lista_);
    if (chiave == QLatin1String("first") || chiave == QLatin1String("last")) {
        Salva();
        return Vai(chiave == QLatin1String("first") ? 1 : Numero());
    }
    if (chiave == QLatin1String("prev")) {
        Salva();
        if (Corrente() <= 1) {
            MostraMessaggioStato(tubi ? QStringLiteral("Primo tubazione della rete") : QStringLiteral("Prima condotta della rete"));
            return false;
        }
        return Vai(Corrente() - 1);
    }
    if (chiave == QLatin1String("next")) {
        Salva();
        if (Corrente() >= Numero()) {
            MostraMessaggioStato(tubi ? QStringLiteral("Ultimo tubazione della rete") : QStringLiteral("Ultima condotta della rete"));
            return false;
        }
        return Vai(Corrente() + 1);
    }
    return false;
}

bool ControlloreListaRete::Vai(int slot)
{
    Corrente() = slot;
    if (riempiGriglia)
        riempiGriglia();
    if (mostraScheda)
        mostraScheda();
    SchedaMostrata();
    return true;
}

bool ControlloreListaRete::Salva()
{
    if (Numero() < 1)
        return false;
    if (confermaScheda)
        confermaScheda();
    // One duct at most goes to the heat recovery unit: the current one when it says so.
    const int c = Corrente();
    if (!Tubi(lista_) && c >= 1 && c <= Numero() && elementi_condotte[std::size_t(c)].fine == 1)
        for (int m = 1; m <= Numero(); ++m)
            if (m != c)
                elementi_condotte[std::size_t(m)].fine = 0;
    if (riempiGriglia)
        riempiGriglia();
    return true;
}

bool ControlloreListaRete::Annulla()
{
    const int c = Corrente();
    if (c < 1 || c > Numero())
        return false;
    if (Tubi(lista_))
        TubazioneDi(lista_, c) = copia_->tubazione;
    else
        elementi_condotte[std::size_t(c)] = copia_->condotta;
    if (mostraScheda)
        mostraScheda();
    if (riempiGriglia)
        riempiGriglia();
    return true;
}

bool ControlloreListaRete::Nuovo()
{
    if (Numero() >= MaxElementiRete)
        return false;
    Salva();
    const int n = ++Conteggio(lista_);
    if (Tubi(lista_)) {
        Tubazione &t = TubazioneDi(lista_, n);
        t.usato = QStringLiteral("S");
        t.coefficiente_recuperabilita = 0.2f;
        t.temp_fluido_tipo_regolazione = 0;
        if (lista_ == ListaRete::Tubazioni) {
            t.temp_fluido_temperatura_mandata = DatiProgetto.generatore_temperatura_mandata;
            t.temp_fluido_temperatura_ritorno = DatiProgetto.generatore_temperatura_ritorno;
        }
    } else {
        Condotta &d = elementi_condotte[std::size_t(n)];
        const QString descrizione = d.descrizione;
        d = Condotta{};
        d.usato = QStringLiteral("S");
        d.descrizione = descrizione;
        d.inizia = -1;
    }
    Corrente() = n;
    SegnalaProgettoModificato();
    if (riempiGriglia)
        riempiGriglia();
    if (mostraScheda)
        mostraScheda();
    SchedaMostrata();
    if (aggiornaSchede)
        aggiornaSchede();
    return true;
}

bool ControlloreListaRete::Cancella()
{
    const int c = Corrente();
    const int n = Numero();
    if (c < 1 || c > n)
        return false;
    const bool tubi = Tubi(lista_);
    const QString testo = (tubi ? QStringLiteral("Attenzione! La tubazione numero ") : QStringLiteral("Attenzione! La condotta numero ")) +
                          QString::number(c) + QStringLiteral(" verrà cancellata.\r\n\r\nSi vuole procedere?");
    const QString titolo = QStringLiteral("Progetto: ") + didascaliaFinestra +
                           (tubi ? QStringLiteral(" - Lista tubazioni") : QStringLiteral(" - Lista condotte"));
    if (messaggi().Mostra(testo, Pulsanti::SiNo, Icona::Avviso, titolo, 1) != Risposta::Si)
        return false;
    if (tubi) {
        for (int m = c; m < n; ++m)
            TubazioneDi(lista_, m) = TubazioneDi(lista_, m + 1);
        // The vacated slot takes a blank record: nothing of the deleted pipe reaches a later "new".
        TubazioneDi(lista_, n) = TubazioneLibera();
    } else {
        for (int m = c; m < n; ++m)
            elementi_condotte[std::size_t(m)] = elementi_condotte[std::size_t(m + 1)];
        elementi_condotte[std::size_t(n)] = CondottaLibera();
        // The starts still name the same ducts after the move.
        for (int m = 1; m < n; ++m) {
            Condotta &d = elementi_condotte[std::size_t(m)];
            d.inizia = InizioDopoCancellazione(d.inizia, c);
        }
    }
    --Conteggio(lista_);
    // Deleting the last record leaves the card on the one now last, not on a free slot.
    if (Corrente() > Numero())
        Corrente() = Numero();
    if (riempiGriglia)
        riempiGriglia();
    if (Numero() >= 1 && mostraScheda)
        mostraScheda();
    SchedaMostrata();
    if (aggiornaSchede)
        aggiornaSchede();
    SegnalaProgettoModificato();
    return true;
}
