#include "results/griglie_componenti.h"

#include "platform/valori.h"
#include "results/strumenti_griglia.h"

namespace {

// Header row, column count and widths (-1 the control's default); headers centred.
ContenutoGriglia Intestazione(const std::vector<const char *> &titoli, const std::vector<int> &larghezze)
{
    ContenutoGriglia g;
    g.ImpostaColonne(int(titoli.size()));
    g.ImpostaRighe(1);
    g.ImpostaRigheFisse(1);
    for (int c = 0; c < g.Colonne(); ++c) {
        g.ImpostaLarghezza(c, larghezze[std::size_t(c)]);
        g.ImpostaTesto(0, c, QString::fromUtf8(titoli[std::size_t(c)]));
        g.ImpostaAllineamentoFisso(c, AllineaCentroCentro);
    }
    g.ImpostaAllineamentoColonna(0, AllineaSinistraAlto);
    g.ImpostaRiga(0);
    return g;
}

void Rosso(ContenutoGriglia &g, int colonna, bool rosso)
{
    if (rosso)
        g.Cella(g.Riga(), colonna).coloreTesto = ColoreRosso;
}

QString Zona(int zona) { return QStringLiteral("ZT") + Formato(zona, u"#00"); }
QString Codice(int tipo) { return QStringLiteral("S") + Formato(tipo, u"##0"); }

} // namespace

ContenutoGriglia GrigliaTrasmittanze(const std::vector<RigaTrasmittanza> &righe)
{
    ContenutoGriglia g = Intestazione({"N.", "Codice", "Zona", "S [m²]", "Km [W/m² K]", "U [W/m² K]", "Tipo", "Verifica",
                                       "Massa frontale [kg/m²]", "K [W/m² K]", "Limite Ecobonus [W/m² K]", "Verifica"},
                                      {500, -1, -1, -1, 1200, -1, 1500, 1200, 2000, 1200, 2500, -1});
    for (const RigaTrasmittanza &r : righe) {
        AggiungiRiga(g);
        const int i = g.Riga();
        g.ImpostaTesto(i, 0, QString::number(r.slot));
        g.ImpostaTesto(i, 1, Codice(r.struttura_tipo));
        g.ImpostaTesto(i, 2, Zona(r.zona));
        g.ImpostaTesto(i, 3, Formato(r.superficie, u"###,###,##0.00#"));
        g.ImpostaTesto(i, 4, Formato(r.U, u"##0.000"));
        Rosso(g, 4, !r.UVerificata);
        g.ImpostaTesto(i, 5, Formato(r.limite, u"##0.000"));
        g.ImpostaTesto(i, 6, r.tipo);
        g.ImpostaTesto(i, 7, TestoEsito(r.esito));
        Rosso(g, 7, r.esito == EsitoVerifica::No);
        g.ImpostaTesto(i, 8, r.opaca ? Formato(r.massa_frontale, u"###,###,##0.00") : QString());
        g.ImpostaTesto(i, 9, Formato(r.trasmittanza_tipo, u"##0.000"));
        g.ImpostaTesto(i, 10, Formato(r.limiteEcobonus, u"##0.000"));
        Rosso(g, 10, !r.ecobonus);
        g.ImpostaTesto(i, 11, r.ecobonus ? QStringLiteral("SI") : QStringLiteral("NO"));
        Rosso(g, 11, !r.ecobonus);
    }
    return g;
}

ContenutoGriglia GrigliaParametriDinamici(const std::vector<RigaParametriDinamici> &righe)
{
    ContenutoGriglia g = Intestazione({"N.", "Codice", "Zona", "S [m²]", "Tipo", "Yie [W/m²K]", "Yie lim [W/m²K]",
                                       "Verifica", "Fa", "Sfas. [h]", "Qualità prest."},
                                      {500, 600, 600, 800, 1000, 1200, 1200, 1100, 800, 800, 1500});
    const QString F3 = QStringLiteral("###,##0.000;###,##0.000;\\.");
    for (const RigaParametriDinamici &r : righe) {
        AggiungiRiga(g);
        const int i = g.Riga();
        const bool no = r.esito == EsitoVerifica::No;
        g.ImpostaTesto(i, 0, QString::number(r.slot));
        g.ImpostaTesto(i, 1, Codice(r.struttura_tipo));
        g.ImpostaTesto(i, 2, Zona(r.zona));
        g.ImpostaTesto(i, 3, Formato(r.superficie, u"###,###,##0.00"));
        g.ImpostaTesto(i, 4, r.tipo);
        g.ImpostaTesto(i, 5, Formato(r.Yie, F3));
        Rosso(g, 5, no);
        g.ImpostaTesto(i, 6, Formato(r.limite, F3));
        g.ImpostaTesto(i, 7, TestoEsito(r.esito));
        Rosso(g, 7, no);
        g.ImpostaTesto(i, 8, Formato(r.fattore_attenuazione, F3));
        g.ImpostaTesto(i, 9, Formato(r.sfasamento, u"###,##0.00;###,##0.00;\\."));
        g.ImpostaTesto(i, 10, r.classe);
    }
    return g;
}

ContenutoGriglia GrigliaGglSh(const std::vector<RigaGglSh> &righe)
{
    ContenutoGriglia g = Intestazione({"N.", "Codice", "Zona", "S [m²]", "Esp.", "g gl+sh", "g gl+sh lim.", "Verifica", "Note"},
                                      {500, -1, -1, -1, -1, 1200, 1200, 1200, 2000});
    for (const RigaGglSh &r : righe) {
        AggiungiRiga(g);
        const int i = g.Riga();
        g.ImpostaTesto(i, 0, QString::number(r.slot));
        g.ImpostaTesto(i, 1, Codice(r.struttura_tipo));
        g.ImpostaTesto(i, 2, Zona(r.zona));
        g.ImpostaTesto(i, 3, Formato(r.superficie, u"###,###,##0.00#"));
        g.ImpostaTesto(i, 4, r.esposizione);
        g.ImpostaTesto(i, 5, Formato(r.ggl_sh, u"##0.00"));
        Rosso(g, 5, r.valoreFuoriLimite);
        g.ImpostaTesto(i, 6, Formato(LimiteGglSh, u"##0.00"));
        g.ImpostaTesto(i, 7, TestoEsito(r.esito));
        Rosso(g, 7, r.esito == EsitoVerifica::No);
        if (r.schermaturaMancante)
            g.ImpostaTesto(i, 8, QStringLiteral("Schermatura mancante"));
    }
    return g;
}
