/*
 * Turns a calculated project into named numbers and verdicts, and compares two such sets within a
 * tolerance. The snapshot is read from the engine's global results, so Calcola has to run on the
 * open project before CifreCalcolo, and a first snapshot must be taken before the next
 * calculation. Project bytes can be taken from FileProgetto and read back with Riapri through a
 * temporary file. When a comparison leaves differences, SegnalaRottura saves the project files
 * involved and records a test failure.
 */
#include "relazioni.h"

#include "exports/supporto_esportazioni.h"

#include "engine/calcolo.h"
#include "engine/classi_energetiche.h"
#include "engine/indici_verifiche.h"
#include "engine/nomi_risultati.h"
#include "engine/regole_legge.h"
#include "engine/riferimento.h"
#include "engine/stato_calcolo.h"
#include "model/dati_progetto.h"
#include "model/progetto.h"
#include "project_file/lettura.h"
#include "project_file/scrittura.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Months sit in slots 1 to 12, so slot 0 stays out of the sum.
double SommaMesi(const SerieMesi &s)
{
    double t = 0;
    for (int m = 1; m <= 12; ++m)
        t += s[std::size_t(m)];
    return t;
}

// Zones count from 1 as well: slot 0 is skipped, and the sum runs to MaxZoneCalcolo rather than to
// the project's own number of zones.
double SommaZone(const PerZona &s)
{
    double t = 0;
    for (int z = 1; z <= MaxZoneCalcolo; ++z)
        t += s[std::size_t(z)];
    return t;
}

// Totale is recorded as the engine left it, not added up again from the six services, so a change
// in the total alone still shows in a comparison.
void Servizi(Cifre &c, const QString &nome, const ValoriServizi &v)
{
    c.numeri.emplace_back(nome + QStringLiteral(" H"), v.H);
    c.numeri.emplace_back(nome + QStringLiteral(" C"), v.C);
    c.numeri.emplace_back(nome + QStringLiteral(" W"), v.W);
    c.numeri.emplace_back(nome + QStringLiteral(" V"), v.V);
    c.numeri.emplace_back(nome + QStringLiteral(" L"), v.L);
    c.numeri.emplace_back(nome + QStringLiteral(" T"), v.T);
    c.numeri.emplace_back(nome + QStringLiteral(" totale"), v.Totale);
}

QString Esito(bool si) { return si ? QStringLiteral("verificato") : QStringLiteral("non verificato"); }

} // namespace

// Entries are added unconditionally and in a fixed order, because Differenze pairs two snapshots
// by position. An entry added only for some projects would shift those after it and compare
// unrelated figures.
Cifre CifreCalcolo()
{
    Cifre c;
    auto n = [&c](const char *nome, double v) { c.numeri.emplace_back(QString::fromUtf8(nome), v); };
    // Needs and the balance's terms over the zones.
    n("QH,nd", Q_H_edificio_totale);
    n("QC,nd", Q_C_edificio_totale);
    n("QH,tr", SommaZone(Qh_tr_tot));
    n("QH,ve", SommaZone(Qh_ve_tot));
    n("QH,int", SommaZone(Qh_int_tot));
    n("QH,sol", SommaZone(Qh_sol_tot));
    n("QW", Qh_W_tot);
    // The plant's losses.
    n("Qd,l riscaldamento", SommaMesi(Qd_l_mese));
    n("QW,d", QW_d_tot);
    n("QW,s", QW_s_tot);
    n("QW,gn,in", QW_gn_in_tot);
    n("E el FV", E_el_pv_out_tot);
    n("Q sol", Q_sol_out_tot);
    // Auxiliaries and electricity, primary energy, by service.
    Servizi(c, QStringLiteral("elettricità"), fabbisogno_elettrico_totale[0]);
    Servizi(c, QStringLiteral("EP nren"), energia_primaria_nren[0]);
    Servizi(c, QStringLiteral("EP ren"), energia_primaria_ren[0]);
    Servizi(c, QStringLiteral("EPI nren"), EPI_nren[0]);
    n("CO2", CO2_equivalenti_totali);
    // The indices and their limits.
    n("H'T", H_primo_T);
    n("H'T limite", H_primo_T_lim);
    n("Asol,est", A_sol_est);
    n("EPH,nd", EP_H_nd);
    n("EPH,nd limite", EP_H_nd_lim);
    n("EPC,nd", EP_C_nd);
    n("EPC,nd limite", EP_C_nd_lim);
    n("EPgl,tot", EP_gl_tot);
    n("EPgl,tot limite", EP_gl_tot_lim);
    n("EPgl,nren riferimento", Ep_gl_nren_edi_rif2019_2021);
    n("quota ACS", rinno_perc_acs);
    n("quota ACS limite", rinno_perc_acs_lim);
    n("quota totale", rinno_perc_tot);
    n("quota totale limite", rinno_perc_tot_lim);
    n("potenza rinnovabile", rinno_P_installata);
    n("potenza rinnovabile limite", rinno_P_installata_lim);
    const ServizioEfficienza servizi[] = {ServizioEfficienza::Riscaldamento, ServizioEfficienza::AcquaCalda,
                                          ServizioEfficienza::Raffrescamento};
    const char *const nomi[] = {"etaH", "etaW", "etaC"};
    // The two arrays above are matched by index, so a service and its name must keep the same
    // place in both.
    for (int k = 0; k < 3; ++k) {
        const float e = EfficienzaPerVerifica(servizi[k]), l = LimiteEfficienza(servizi[k]);
        // An efficiency that is infinite or not a number becomes 1e9, since subtracting two
        // infinities gives NaN and would count as a difference. Two such results now compare
        // equal, while 0.8 against 1e9 is still reported. The verdict below gets the limit as it
        // was, without this replacement.
        n(nomi[k], std::isfinite(e) ? e : 1e9);
        c.numeri.emplace_back(QString::fromLatin1(nomi[k]) + QStringLiteral(" limite"), std::isfinite(l) ? l : 1e9);
        c.esiti.emplace_back(QString::fromLatin1(nomi[k]), Esito(EfficienzaVerificata(servizi[k], l)));
    }

    c.esiti.emplace_back(QStringLiteral("classe"), DeterminaClasseEnergetica(EPI_nren[0].Totale, Ep_gl_nren_edi_rif2019_2021));
    c.esiti.emplace_back(QStringLiteral("H'T"), Esito(H_primo_T <= H_primo_T_lim));
    c.esiti.emplace_back(QStringLiteral("EPH,nd"), Esito(EP_H_nd <= EP_H_nd_lim));
    c.esiti.emplace_back(QStringLiteral("EPC,nd"), Esito(EP_C_nd <= EP_C_nd_lim));
    // A negative limit counts as zero here: with a limit of -1 an index of 0 passes and one of 5
    // does not. The number recorded earlier keeps the limit unclamped.
    c.esiti.emplace_back(QStringLiteral("EPgl,tot"), Esito(EP_gl_tot <= std::max(EP_gl_tot_lim, 0.0f)));
    c.esiti.emplace_back(QStringLiteral("quota ACS"), Esito(QuotaPerVerifica(QuotaRinnovabile::Acs) >= rinno_perc_acs_lim));
    c.esiti.emplace_back(QStringLiteral("quota totale"), Esito(QuotaPerVerifica(QuotaRinnovabile::Totale) >= rinno_perc_tot_lim));
    c.esiti.emplace_back(QStringLiteral("edificio a energia quasi zero"), Esito(EdificioQuasiZero()));
    const int ambito = DatiProgetto.ambito2015;
    for (int k = 0; k < NumeroControlliLegge; ++k)
        c.esiti.emplace_back(QStringLiteral("controllo %1 dovuto").arg(k),
                             ControlloDovuto(ambito, ControlloLegge(k)) ? QStringLiteral("sì") : QStringLiteral("no"));
    // An invalid calculation doesn't stop the snapshot; its figures are still recorded, with this
    // entry marking them.
    c.esiti.emplace_back(QStringLiteral("calcolo"), CalcoloNonValido != 0 ? QStringLiteral("non valido") : QStringLiteral("valido"));
    return c;
}

// Returns one line per difference, empty when the snapshots agree. Names are taken from the first
// snapshot, and an excluded name drops both the number and the verdict that bear it: "H'T" removes
// both, but leaves "H'T limite".
QStringList Differenze(const Cifre &a, const Cifre &b, double tolleranza, const QStringList &escluse)
{
    QStringList righe;
    for (std::size_t i = 0; i < a.numeri.size() && i < b.numeri.size(); ++i) {
        const auto &[nome, x] = a.numeri[i];
        if (escluse.contains(nome))
            continue;
        const double y = b.numeri[i].second;
        const double scarto = std::abs(x - y);
        // The allowance is relative with a floor of 0.01. At a tolerance of 0.001, 200 against
        // 200.15 passes (0.2 allowed), while 2 against 2.015 is reported. The test is negated so
        // that a NaN, which fails every comparison, is reported too.
        if (!(scarto <= std::max(0.01, tolleranza * std::max(std::abs(x), std::abs(y)))))
            righe << QStringLiteral("%1: %2 / %3").arg(nome).arg(x, 0, 'g', 9).arg(y, 0, 'g', 9);
    }
    // Verdicts must match exactly, so a figure lying on its limit can flip one even when the
    // numbers agree within tolerance.
    for (std::size_t i = 0; i < a.esiti.size() && i < b.esiti.size(); ++i) {
        const auto &[nome, x] = a.esiti[i];
        if (!escluse.contains(nome) && x != b.esiti[i].second)
            righe << QStringLiteral("%1: %2 / %3").arg(nome, x, b.esiti[i].second);
    }
    return righe;
}

QByteArray FileProgetto()
{
    QString errore;
    const QByteArray b = CostruisciFileProgetto(false, &errore);
    // A non-fatal check: the test is marked failed, but the bytes are still returned to the
    // caller.
    EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
    return b;
}

// The temporary folder is deleted on return. A failed write only returns false, whereas a failed
// read also records a test failure.
bool Riapri(const QByteArray &file)
{
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("progetto.osv"));
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(file) != file.size())
        return false;
    // Closing flushes the buffered bytes; otherwise the reader, opening the same path, could find
    // the file incomplete.
    f.close();
    const RisultatoLettura r = LeggiFileProgetto(percorso);
    EXPECT_TRUE(r.Letto()) << r.messaggio.toStdString();
    return r.Letto();
}

void SegnalaRottura(const char *relazione, const ProgettoGenerato &p, const QStringList &righe,
                    const QByteArray &primo, const QByteArray &secondo)
{
    QDir cartella(QCoreApplication::applicationDirPath());
    cartella.mkpath(QStringLiteral("relazioni_rotte"));
    cartella.cd(QStringLiteral("relazioni_rotte"));
    QStringList scritti;
    const std::pair<const char *, const QByteArray *> forme[] = {{"a", &primo}, {"b", &secondo}};
    for (const auto &[forma, byte] : forme) {
        // An empty array means there is no project to save for that form.
        if (byte->isEmpty())
            continue;
        QFile f(cartella.filePath(QStringLiteral("%1_%2_%3.osv").arg(QString::fromLatin1(relazione)).arg(p.seme).arg(QString::fromLatin1(forma))));
        // Only files written in full are listed in the message; a failed write doesn't hide the
        // broken relation itself.
        if (f.open(QIODevice::WriteOnly) && f.write(*byte) == byte->size())
            scritti << f.fileName();
    }
    ADD_FAILURE() << relazione << " broken on " << p.descrizione.toStdString() << "\n  "
                  << righe.join(QStringLiteral("\n  ")).toStdString() << "\n  projects written: "
                  << scritti.join(QStringLiteral(", ")).toStdString();
}

void Calcola() { EseguiCalcolo(); }

// The certificate's own data, which the generator leaves empty and the national file requires, filled
// as the export tests fill them; the drawn use, dwellings, kind of works, public flag, site and lifts
// kept. The region as the national file's list spells it: the archive's rows carry it with blanks
// (" Lombardia ") or as "Valle d'Aosta", which the list does not hold, and the rules read it trimmed.
void DatiDelCertificato()
{
    // A copy by value, because the filling below overwrites the same global that d then refers to.
    const TipoDatiProgetto prima = DatiProgetto;
    RiempiCertificato();
    TipoDatiProgetto &d = DatiProgetto;
    d.categoria = prima.categoria;
    d.numero_appartamenti = prima.numero_appartamenti;
    d.ambito2015 = prima.ambito2015;
    d.EdificioPubblico = prima.EdificioPubblico;
    d.latitudine_effettiva = prima.latitudine_effettiva;
    d.longitudine_effettiva = prima.longitudine_effettiva;
    d.trasporto = prima.trasporto;
    // A year of zero means none was drawn, so the filled one stays.
    if (prima.anno_costruzione > 0)
        d.anno_costruzione = prima.anno_costruzione;
    QString &regione = d.DatiClimatici.regione;
    // Trimming comes before the comparison, which would miss a name padded with blanks: " Valle
    // d'Aosta " is trimmed first, then becomes "Aosta".
    regione = regione.trimmed();
    if (regione == QLatin1String("Valle d'Aosta"))
        regione = QStringLiteral("Aosta");
}
