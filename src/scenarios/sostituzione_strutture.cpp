#include "scenarios/sostituzione_strutture.h"

#include "dialogs/fornitore_dialoghi.h"
#include "editor/elenchi_scelta.h"
#include "model/dati_progetto.h"
#include "model/libreria.h"
#include "model/progetto.h"
#include "model/stato_progetto.h"
#include "servizi_finestre/frm_msg_box.h"

#include <QVariantList>

namespace {

bool InUsoDelTipo(int slot, QChar tipo)
{
    if (slot < 1 || slot > MaxStruttureEdilizieTipo)
        return false;
    const StrutturaEdiliziaTipo &s = StruttureEdilizieTipo[std::size_t(slot)];
    return s.usato == QLatin1String("S") && s.tipos.left(1) == QString(tipo);
}

QString Codice(int slot) { return QStringLiteral("S%1").arg(slot); }

} // namespace

std::vector<RigaSostituzioneStruttura> RigheSostituzioniStrutture(QChar tipo)
{
    std::vector<RigaSostituzioneStruttura> righe;
    const auto &matrice = DatiProgetto.miglioramenti.Matrice_sostituzioni_strutture;
    for (int n = 1; n <= MaxStruttureEdilizieTipo; ++n) {
        if (!InUsoDelTipo(n, tipo))
            continue;
        RigaSostituzioneStruttura r;
        r.slot = n;
        r.codice = Codice(n);
        r.descrizione = StruttureEdilizieTipo[std::size_t(n)].descrizione.trimmed();
        r.freccia = QStringLiteral("-->");
        const int m = n < int(matrice.size()) ? matrice[std::size_t(n)] : 0;
        if (m > 0 && m <= MaxStruttureEdilizieTipo) {
            r.codiceSostituto = Codice(m);
            r.descrizioneSostituto = StruttureEdilizieTipo[std::size_t(m)].descrizione.trimmed();
        }
        righe.push_back(r);
    }
    return righe;
}

std::vector<int> CandidatiSostituzioneStruttura(QChar tipo, int slot)
{
    std::vector<int> c;
    for (int j = 1; j <= MaxStruttureEdilizieTipo; ++j)
        if (j != slot && InUsoDelTipo(j, tipo))
            c.push_back(j);
    return c;
}

bool SostituisciStruttura(int slot, int sostituto)
{
    auto &matrice = DatiProgetto.miglioramenti.Matrice_sostituzioni_strutture;
    if (slot < 1 || slot >= int(matrice.size()) || slot > MaxStruttureEdilizieTipo)
        return false;
    if (sostituto != 0) {
        const StrutturaEdiliziaTipo &s = StruttureEdilizieTipo[std::size_t(slot)];
        const QChar tipo = s.tipos.isEmpty() ? QChar() : s.tipos.at(0);
        if (sostituto == slot || !InUsoDelTipo(sostituto, tipo))
            return false;
    }
    matrice[std::size_t(slot)] = sostituto;
    return true;
}

void AnnullaSostituzioniStrutture(QChar tipo)
{
    auto &matrice = DatiProgetto.miglioramenti.Matrice_sostituzioni_strutture;
    for (int n = 1; n <= MaxStruttureEdilizieTipo && n < int(matrice.size()); ++n)
        if (StruttureEdilizieTipo[std::size_t(n)].tipos.left(1) == QString(tipo))
            matrice[std::size_t(n)] = 0;
}

std::optional<int> ScegliStrutturaSostitutiva(QChar tipo, int slot)
{
    const std::vector<int> candidati = CandidatiSostituzioneStruttura(tipo, slot);
    std::fill(ElencoRicerca.begin(), ElencoRicerca.end(), int16_t(0));
    QStringList codici, descrizioni;
    QVariantList slotRighe;
    for (std::size_t r = 0; r < candidati.size() && r + 1 < ElencoRicerca.size(); ++r) {
        const int j = candidati[r];
        ElencoRicerca[r + 1] = int16_t(j);
        codici << Codice(j);
        descrizioni << StruttureEdilizieTipo[std::size_t(j)].descrizione.trimmed();
        slotRighe << j;
    }
    const QString modo = QStringLiteral("edilizie lt");
    EsitoDialogo.clear();
    const RispostaDialogo risposta = fornitoreDialoghi().Mostra(
        QStringLiteral("ricerca"), {{QStringLiteral("didascalia"), QStringLiteral("Lista strutture edilizie di progetto")},
                                    {QStringLiteral("codici"), codici},
                                    {QStringLiteral("descrizioni"), descrizioni},
                                    {QStringLiteral("slot"), slotRighe},
                                    {QStringLiteral("modo"), modo}});
    const int indice = risposta.valori.value(QStringLiteral("indice"), 0).toInt();
    if (!risposta.confermata || indice < 1 || indice > int(candidati.size()))
        return std::nullopt;
    EsitoDialogo = risposta.valori.value(QStringLiteral("esito")).toString();
    IndiceEsitoDialogo = int16_t(indice);
    return candidati[std::size_t(indice - 1)];
}
