// Corrections of the stock data that archives of earlier versions carried: climate data, material
// properties, layers and air gaps. Each runs once, inside a migration of the upgrade, and touches only
// rows it recognises for certain; where the stock values that identify a row are not known the
// correction is left out.
#include "archive_db/aggiornamento_interno.h"
#include "archive_db/dati_iniziali.h"
#include "archive_db/schema_archivio.h"

#include "archive_db/aggiornamento_archivio.h"
#include "model/clima.h"

#include <cmath>

namespace aggiornamento {

namespace {

QString Id(const QString &n) { return IdentificatoreSQL(n); }

struct Capoluogo {
    QString provincia;
    float lat = 0;
    float lng = 0;
};

double ArrotondaPari(double valore, int decimali)
{
    const double scala = std::pow(10.0, decimali);
    return std::nearbyint(valore * scala) / scala;
}

QString ColonneMensili(const QString &prefisso)
{
    QStringList c;
    for (const QString &m : ChiaviMesi())
        c << Id(prefisso + m);
    return c.join(QLatin1Char(','));
}

QString AssegnazioniMensili(const QStringList &prefissi)
{
    QStringList a;
    for (const QString &p : prefissi)
        for (const QString &m : ChiaviMesi())
            a << Id(p + m) + QStringLiteral("=?");
    return a.join(QLatin1Char(','));
}

float Reale(const QVariant &v) { return v.isNull() ? 0.0f : float(v.toDouble()); }

} // namespace

Esito RicalcolaDatiUNI2016Prato(Contesto &x)
{
    const auto prova = x.Valore(QStringLiteral("SELECT \"lng_UNI2016\" FROM \"DatiClimatici\" WHERE \"Istat\" = '100005'"));
    if (!prova)
        return Esito::Fallita;
    if (prova->isNull() || float(prova->toDouble()) != 10.7442f)
        return Esito::NonNecessaria;

    if (!x.Esegui(QStringLiteral("UPDATE \"DatiClimatici\" SET \"lng_UNI2016\" = ?, \"lat_UNI2016\" = ? "
                                 "WHERE \"Provincia\" = 'PO' AND \"Capoluogo\" <> 0"),
                  {RealePerArchivio(11.04944f), RealePerArchivio(43.76833f)}))
        return Esito::Fallita;

    const auto righeCapoluoghi = x.Interroga(QStringLiteral(
        "SELECT \"Provincia\", \"lat_UNI2016\", \"lng_UNI2016\" FROM \"DatiClimatici\" WHERE \"Capoluogo\" <> 0 ORDER BY \"ID\""));
    if (!righeCapoluoghi)
        return Esito::Fallita;
    std::vector<Capoluogo> capoluoghi;
    for (const QVariantList &r : righeCapoluoghi->righe)
        capoluoghi.push_back({r.value(0).toString(), Reale(r.value(1)), Reale(r.value(2))});

    const auto comuni = x.Interroga(QStringLiteral(
        "SELECT \"ID\", \"lat\", \"lng\", \"Provincia\", \"Altitudine\", \"Comune\" FROM \"DatiClimatici\" "
        "WHERE \"SiglaProvinciaVicina\" = 'PO' ORDER BY \"ID\""));
    if (!comuni)
        return Esito::Fallita;

    const QString temperatureCapoluogo = QStringLiteral(
        "SELECT %1, \"Altitudine_UNI2016\", \"Gradiente_temperatura\" FROM \"DatiClimatici\" "
        "WHERE \"Capoluogo\" <> 0 AND \"Provincia\" = ? ORDER BY \"ID\"").arg(ColonneMensili(QStringLiteral("Te_")));
    const QString irraggiamentoCapoluogo = QStringLiteral(
        "SELECT %1,%2 FROM \"DatiClimatici\" WHERE \"Capoluogo\" <> 0 AND \"Provincia\" = ? ORDER BY \"ID\"")
        .arg(ColonneMensili(QStringLiteral("Irr_dif_")), ColonneMensili(QStringLiteral("Irr_dir_")));
    const QString aggiornaTemperature = QStringLiteral("UPDATE \"DatiClimatici\" SET \"SiglaProvinciaVicina\"=?,%1 WHERE \"ID\"=?")
                                            .arg(AssegnazioniMensili({QStringLiteral("Te_")}));
    const QString aggiornaIrraggiamento =
        QStringLiteral("UPDATE \"DatiClimatici\" SET %1 WHERE \"ID\"=?")
            .arg(AssegnazioniMensili({QStringLiteral("Irr_dif_"), QStringLiteral("Irr_dir_")}));

    for (const QVariantList &comune : comuni->righe) {
        const QVariant id = comune.value(0);
        const QString nome = comune.value(5).toString().trimmed();
        if (comune.value(1).isNull() || comune.value(2).isNull() || comune.value(4).isNull()) {
            x.avvisi << QStringLiteral("Comune %1: coordinate o altitudine mancanti, dati di Prato non ricalcolati.").arg(nome);
            continue;
        }
        const float lat = Reale(comune.value(1)), lng = Reale(comune.value(2));
        const double altitudine = Reale(comune.value(4));

        double migliore = 100000;
        QString vicina;
        for (const Capoluogo &c : capoluoghi) {
            const double d = CalcolaDistanzaGeografica(lat, lng, c.lat, c.lng);
            if (d < migliore) {
                migliore = d;
                vicina = c.provincia;
            }
        }
        const auto t = x.Interroga(temperatureCapoluogo, {vicina});
        if (!t)
            return Esito::Fallita;
        bool completo = !t->righe.empty();
        for (int m = 0; completo && m < 12; ++m)
            completo = !t->righe[0].value(m).isNull();
        if (!completo) {
            x.avvisi << QStringLiteral("Comune %1: mancano le temperature del capoluogo più vicino, dati non ricalcolati.")
                            .arg(nome);
            continue;
        }
        const QVariantList &cap = t->righe[0];
        const double altitudineCapoluogo = Reale(cap.value(12));
        const double gradiente = Reale(cap.value(13));
        QVariantList valori{vicina};
        for (int m = 0; m < 12; ++m) {
            const double te = Reale(cap.value(m)) - gradiente * (altitudine - altitudineCapoluogo);
            valori << RealePerArchivio(float(ArrotondaPari(te, 2)));
        }
        valori << id;
        if (!x.Esegui(aggiornaTemperature, valori))
            return Esito::Fallita;

        const auto irr = x.Interroga(irraggiamentoCapoluogo, {comune.value(3).toString()});
        if (!irr)
            return Esito::Fallita;
        if (irr->righe.empty()) {
            x.avvisi << QStringLiteral("Comune %1: manca il capoluogo della provincia, irradiazione non copiata.").arg(nome);
            continue;
        }
        QVariantList irraggiamento = irr->righe[0];
        irraggiamento << id;
        if (!x.Esegui(aggiornaIrraggiamento, irraggiamento))
            return Esito::Fallita;
    }
    return Esito::Applicata;
}

Esito CorreggiCoordinateComuni(Contesto &x)
{
    const auto prova = x.Valore(QStringLiteral("SELECT \"lat\" FROM \"DatiClimatici\" WHERE \"Istat\" = '087052'"));
    if (!prova)
        return Esito::Fallita;
    if (prova->isNull() || float(prova->toDouble()) != 46.32366f)
        return Esito::NonNecessaria;
    for (const CoordinateComune &c : CoordinateComuniCorrette())
        if (!x.Esegui(QStringLiteral("UPDATE \"DatiClimatici\" SET \"lat\" = ?, \"lng\" = ? WHERE \"Istat\" = ?"),
                      {RealePerArchivio(float(c.lat)), RealePerArchivio(float(c.lng)), QString::fromLatin1(c.istat)}))
            return Esito::Fallita;
    return Esito::Applicata;
}

Esito AggiornaProprietaMateriali(Contesto &x)
{
    const auto numero = x.Valore(QStringLiteral("SELECT COUNT(*) FROM \"Materiali\""));
    if (!numero)
        return Esito::Fallita;
    if (numero->toInt() <= 100)
        return Esito::NonNecessaria;
    const QString capacita = QStringLiteral("SELECT \"capacità_termica\" FROM \"Materiali\" WHERE \"ID_materiale\" = ?");
    const auto c333 = x.Valore(capacita, {333});
    const auto c336 = x.Valore(capacita, {336});
    if (!c333 || !c336)
        return Esito::Fallita;
    if (Reale(*c333) != 0 || Reale(*c336) != 0)
        return Esito::NonNecessaria;

    // The stock materials are the rows 300 to 771 of an archive of an earlier version; the rows the
    // user added come after them, and are left alone.
    const QString stock = QStringLiteral(" AND \"ID_materiale\" BETWEEN 300 AND 771");
    if (!x.Esegui(QStringLiteral("UPDATE \"Materiali\" SET \"capacità_termica\" = 0 WHERE ") +
                  CondizioneRealeUguale(Id(QStringLiteral("capacità_termica")), 0.001) + stock))
        return Esito::Fallita;
    for (const ProprietaStock &p : ProprietaMaterialiStock()) {
        if (!x.Esegui(QStringLiteral("UPDATE \"Materiali\" SET \"capacità_termica\" = ? WHERE \"ID_materiale\" = ? "
                                     "AND \"capacità_termica\" = 0"),
                      {RealePerArchivio(float(p.capacita)), p.idMateriale}) ||
            !x.Esegui(QStringLiteral("UPDATE \"Materiali\" SET \"permeabilità1\" = ?, \"permeabilità2\" = ? "
                                     "WHERE \"ID_materiale\" = ? AND \"permeabilità1\" = 0 AND \"permeabilità2\" = 0"),
                      {RealePerArchivio(float(p.permeabilita1)), RealePerArchivio(float(p.permeabilita2)),
                       p.idMateriale}))
            return Esito::Fallita;
    }
    if (!x.Esegui(QStringLiteral("UPDATE \"Materiali\" SET \"resistenza_vapore\" = 193.0 / \"permeabilità1\" "
                                 "WHERE \"permeabilità1\" > 0 AND \"resistenza_vapore\" = 0") + stock) ||
        !x.Esegui(QStringLiteral("UPDATE \"Materiali\" SET \"tipologia\" = 'Solai' WHERE \"tipologia\" = 'Solaio'") + stock))
        return Esito::Fallita;
    return Esito::Applicata;
}

Esito CorreggiStratiEMateriali(Contesto &x)
{
    const auto r = [](double v) { return RealePerArchivio(float(v)); };
    const QString rinomina = QStringLiteral("UPDATE \"Strati\" SET \"Descrizione\" = ? WHERE \"Descrizione\" = ?");
    const QString stessoMateriale = QStringLiteral(
        "FROM \"Materiali\" m WHERE m.\"Descrizione\" = \"Strati\".\"Descrizione\" AND m.\"densità\" = \"Strati\".\"densità\"");
    auto copia = [&](const char *colonna) {
        const QString c = Id(QString::fromUtf8(colonna));
        return QStringLiteral("UPDATE \"Strati\" SET %1 = (SELECT m.%1 %2 ORDER BY m.\"ID_materiale\" LIMIT 1) "
                              "WHERE %1 = 0 AND EXISTS (SELECT 1 %2)")
            .arg(c, stessoMateriale);
    };
    const QString densitaMateriale =
        QStringLiteral("UPDATE \"Materiali\" SET \"densità\" = ? WHERE \"densità\" < 1 AND \"ID_materiale\" IN (%1)");
    const QString densitaStrato =
        QStringLiteral("UPDATE \"Strati\" SET \"densità\" = ? WHERE \"densità\" < 1 AND \"ID_strato\" = ?");

    // Four stock layers were shipped without permeabilities and heat capacity (0.001 stood for none). A
    // layer that has any of them given was edited since, and keeps its values. Which ones qualify is
    // read before the copies from the materials below fill some of those values.
    const auto stock = x.Interroga(
        QStringLiteral("SELECT \"ID_strato\" FROM \"Strati\" WHERE \"ID_strato\" IN (1557, 1561, 1566, 1576) "
                       "AND COALESCE(\"permeabilità1\", 0) = 0 AND COALESCE(\"permeabilità2\", 0) = 0 "
                       "AND (COALESCE(\"capacità_termica\", 0) = 0 OR %1)")
            .arg(CondizioneRealeUguale(Id(QStringLiteral("capacità_termica")), 0.001)));
    if (!stock)
        return Esito::Fallita;
    QStringList stratiStock;
    for (const QVariantList &riga : stock->righe)
        stratiStock << QString::number(riga.value(0).toLongLong());
    const auto correggiStratiStock = [&] {
        return stratiStock.isEmpty() ||
               x.Esegui(QStringLiteral("UPDATE \"Strati\" SET \"permeabilità1\" = ?, \"permeabilità2\" = ?, \"capacità_termica\" = ? "
                                       "WHERE \"ID_strato\" IN (%1)")
                            .arg(stratiStock.join(QStringLiteral(", "))),
                        {r(12.86), r(12.86), r(0.84)});
    };

    const bool ok =
        x.Esegui(QStringLiteral("UPDATE \"Strati\" SET \"tipologia\" = 'Solai' WHERE \"tipologia\" = 'Solaio'")) &&
        x.Esegui(QStringLiteral("UPDATE \"Strati\" SET \"capacità_termica\" = 0 WHERE ") +
                 CondizioneRealeUguale(Id(QStringLiteral("capacità_termica")), 0.001)) &&
        x.Esegui(rinomina, {QStringLiteral("tufo"), QStringLiteral("Rocce naturali: tufo")}) &&
        x.Esegui(rinomina, {QStringLiteral("a struttura chiusa, di argille espanse"),
                            QStringLiteral("calcestruzzo a struttura chiusa : calcestruzzo di argille espanse")}) &&
        x.Esegui(rinomina, {QStringLiteral("a struttura chiusa, confezionato con aggregati naturali"),
                            QStringLiteral("calcestruzzo a struttura chiusa : calcestruzzo confezionato con aggregati naturali")}) &&
        x.Esegui(rinomina,
                 {QStringLiteral("cellulari : polistirene espanso sinterizzato, in lastre ricavate da blocchi"),
                  QStringLiteral("Materie plastiche cellulari : polistirene espanso sinterizzato, in lastre ricavate da blocchi")}) &&
        x.Esegui(rinomina, {QStringLiteral("aria in quiete a 293 K"), QStringLiteral("strato d'aria di 4 cm.")}) &&
        x.Esegui(QStringLiteral("UPDATE \"Strati\" SET \"densità\" = ? WHERE \"Descrizione\" = 'aria in quiete a 293 K'"),
                 {r(1.3)}) &&
        x.Esegui(copia("capacità_termica")) && x.Esegui(copia("permeabilità1")) && x.Esegui(copia("permeabilità2")) &&
        correggiStratiStock() &&
        x.Esegui(QStringLiteral("UPDATE \"Materiali\" SET \"densità\" = ? WHERE \"densità\" < 1 AND \"tipologia\" = 'Solai'"),
                 {r(1800)}) &&
        x.Esegui(QStringLiteral("UPDATE \"Strati\" SET \"densità\" = ? WHERE \"densità\" < 1 AND \"tipologia\" = 'Solai'"),
                 {r(1800)}) &&
        x.Esegui(densitaMateriale.arg(553), {r(930)}) && x.Esegui(densitaMateriale.arg(572), {r(600)}) &&
        x.Esegui(densitaMateriale.arg(QStringLiteral("581, 582, 583")), {r(900)}) &&
        x.Esegui(densitaStrato, {r(930), 1464}) && x.Esegui(densitaStrato, {r(100), 1543}) &&
        x.Esegui(densitaStrato, {r(100), 1547});
    return ok ? Esito::Applicata : Esito::Fallita;
}

Esito RimuoviVecchieIntercapedini(Contesto &x)
{
    return x.Esegui(QStringLiteral("DELETE FROM \"Materiali\" WHERE \"tipologia\" = 'Intercapedini'")) ? Esito::Applicata
                                                                                                     : Esito::Fallita;
}

Esito InserisciIntercapedini(Contesto &x)
{
    const QStringList colonne = {
        QStringLiteral("tipologia"),        QStringLiteral("Descrizione"),       QString::fromUtf8("densità"),
        QString::fromUtf8("permeabilità1"), QString::fromUtf8("permeabilità2"),  QString::fromUtf8("conducibilità"),
        QString::fromUtf8("capacità_termica"), QStringLiteral("resistenza_vapore"), QStringLiteral("maggiorazione"),
        QStringLiteral("conduttanza"),      QStringLiteral("pattern"),           QStringLiteral("nascondi")};
    for (const Intercapedine &i : Intercapedini()) {
        const QString tipologia = QString::fromUtf8(i.tipologia);
        const QString descrizione = QString::fromUtf8(i.descrizione);
        const auto presenti = x.Valore(
            QStringLiteral("SELECT COUNT(*) FROM \"Materiali\" WHERE \"tipologia\" = ? AND \"Descrizione\" = ?"),
            {tipologia, descrizione});
        if (!presenti)
            return Esito::Fallita;
        if (presenti->toInt() > 0)
            continue;
        // Still air, drawn with the air-gap hatch; given by its conductance, so no conductivity.
        const QVariantList valori = {tipologia,           descrizione,        RealePerArchivio(1.3f),
                                     RealePerArchivio(193), RealePerArchivio(193), NullNumero(),
                                     RealePerArchivio(1), RealePerArchivio(1),  RealePerArchivio(0),
                                     RealePerArchivio(float(i.conduttanza)), 9, 0};
        if (!x.c.Inserisci(QStringLiteral("Materiali"), colonne, valori, QStringLiteral("ID_materiale"))) {
            x.errore = x.c.UltimoErrore();
            return Esito::Fallita;
        }
    }
    return Esito::Applicata;
}

} // namespace aggiornamento
