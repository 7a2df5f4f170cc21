// Shares of the heating generator's output that serve hot water and heating.

#include "engine/moduli_acs_rinnovabili.h"

#include "engine/ambiente_calcolo.h"
#include "engine/stato_calcolo.h"
#include "platform/valori.h"

void CalcolaProporzioniGenerazione()
{
    TracciaPasso("CalcolaProporzioniGenerazione");
    proporzione_H = {};
    proporzione_W = {};
    for (int m = 1; m <= MesiAnno; ++m) {
        const float d = Qd_outHW[m] - Q_gn_out_bio[m];
        if (d != 0) {
            proporzione_W[m] = fab_ACS_out[m] / d;
            proporzione_H[m] = 1 - fab_ACS_out[m] / d;
        }
    }
    if (!FileSviluppatoreAttivi())
        return;
    QString t;
    const SeparatoriNumero sep = SeparatoriLocale();
    const auto riga = [&](const SerieMesi &s, float scala, const char *modello) {
        for (int m = 1; m <= MesiAnno; ++m)
            t += Formato(s[m] / scala, QString::fromLatin1(modello), sep) + QLatin1Char(' ');
        t += QStringLiteral("\r\n");
    };
    const auto energia = [&](const char *nome, const SerieMesi &s) {
        t += QLatin1String(nome) + QStringLiteral("\r\n");
        riga(s, 3.6f, "#############0");
    };
    energia("Qgn_out", Qgn_out_Mese);
    energia("Qd_outHW", Qd_outHW);
    energia("Q_gn_out_bio", Q_gn_out_bio);
    energia("fab_ACS_out", fab_ACS_out);
    riga(proporzione_H, 1, "######0.0%");
    riga(proporzione_W, 1, "######0.0%");
    ScriviFileSviluppatore(QStringLiteral("proporzioni.txt"), t);
}
