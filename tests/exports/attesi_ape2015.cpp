#include "attesi_ape2015.h"

#include "engine/classi_energetiche.h"
#include "engine/riferimento.h"
#include "engine/stato_calcolo.h"
#include "engine/stato_indici.h"
#include "engine/stato_servizi.h"
#include "model/orologio.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/progetto.h"
#include "model/versione.h"

#include <QBuffer>
#include <QImageWriter>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace {

const std::vector<RegioneAttesa> Regioni = {
    {"veneto", "05", true, "gasolio", false, "0", "0", false},
    {"umbria", "10", true, "gasolio", true, "0", "0", false},
    {"marche", "11", true, "gasolio", false, "0", "0", false},
    {"basilicata", "17", true, "gasolio", false, "0", "0", false},
    {"toscana", "09", false, "gasolio", false, "0", "false", false},
    {"trentino alto adige", "", false, "gasolioOlioCombustibile", false, "2", "false", true},
    {"calabria", "18", true, "gasolio", true, "0", "0", false},
    {"puglia", "16", true, "gasolio", true, "0", "0", false},
    {"lazio", "12", false, "gasolio", false, "0", "false", false},
    {"campania", "15", true, "gasolio", true, "0", "0", false},
    {"sardegna", "20", true, "gasolio", true, "0", "0", false},
    {"abruzzo", "13", true, "gasolio", true, "0", "0", false},
    {"sicilia", "19", true, "gasolio", true, "0", "0", false},
    {"cti", "sito", true, "gasolio", true, "0", "0", false},
};

QString S(const char *t) { return QString::fromUtf8(t); }

class Attesi {
public:
    Attesi(const RegioneAttesa *r, const QString &numero) : r_(r), doc_(!r), numero_(numero) {}

    Foglie f;

    void A(const QString &percorso, const QString &valore) { f.emplace_back(QStringLiteral("ape2015/") + percorso, valore); }
    QString SiNo(bool si) const
    {
        if (!doc_ && r_->numerici)
            return si ? S("1") : S("0");
        return si ? S("true") : S("false");
    }
    QString Anno(int a) const { return QString::number(a); }
    QString Ind(float v) const { return doc_ ? FPari(v) : F(v, 1); }
    QString Eff(float v) const { return F(v, doc_ ? 1 : 2); }
    // The total, as the certificates print it, in both writers.
    QString EpglNren() const { return F(EPI_nren[0].Totale, 1); }
    QString ClasseEdificio() const { return DeterminaClasseEnergetica(EPI_nren[0].Totale, Ep_gl_nren_edi_rif2019_2021); }

    static bool Ventilato()
    {
        if (DatiProgetto.UTA == 1)
            return true;
        for (int z = 1; z <= MaxZoneTermiche; ++z)
            if (SlotUsato(ZoneTermiche[std::size_t(z)].usato) && ZoneTermiche[std::size_t(z)].tipo_ventilazione == 1)
                return true;
        return false;
    }
    bool Raffrescato() const
    {
        if (DatiProgetto.dati11300.pompa_calore.CheckPDC_raffrescamento == 1)
            return true;
        for (int z = 1; z <= MaxZoneTermiche; ++z)
            if (SlotUsato(ZoneTermiche[std::size_t(z)].usato) && ZoneTermiche[std::size_t(z)].raffrescamento.impianto_installato == 1)
                return true;
        return false;
    }
    // The lighting the calculation counts: the lighting zones with a plant where there are any (and
    // some zone defined), else the thermal zones with a plant; the exterior lighting beside either.
    static bool ZoneAutonome()
    {
        if (DatiProgetto.numero_zone_illuminazione < 1)
            return false;
        for (int z = 1; z <= DatiProgetto.numero_zone_illuminazione && z <= MaxZoneIlluminazione; ++z)
            if (SlotUsato(ZoneIlluminazione[std::size_t(z)].usato) &&
                ZoneIlluminazione[std::size_t(z)].impianto_installato_illuminazione == 1)
                return true;
        return false;
    }
    float PotenzaIlluminazione() const
    {
        float w = std::max(DatiProgetto.ill_est_potenza, 0.0f);
        if (ZoneAutonome()) {
            for (int z = 1; z <= MaxZoneIlluminazione; ++z)
                if (SlotUsato(ZoneIlluminazione[std::size_t(z)].usato) &&
                    ZoneIlluminazione[std::size_t(z)].impianto_installato_illuminazione == 1)
                    w += ZoneIlluminazione[std::size_t(z)].potenza_elettrica_illuminazione;
        } else {
            for (int z = 1; z <= MaxZoneTermiche; ++z)
                if (SlotUsato(ZoneTermiche[std::size_t(z)].usato) && ZoneTermiche[std::size_t(z)].impianto_installato_illuminazione == 1)
                    w += ZoneTermiche[std::size_t(z)].potenza_elettrica_illuminazione;
        }
        return w;
    }
    bool Illuminazione() const
    {
        if (DatiProgetto.ill_est_potenza > 0 || ZoneAutonome())
            return true;
        for (int z = 1; z <= MaxZoneTermiche; ++z)
            if (SlotUsato(ZoneTermiche[std::size_t(z)].usato) && ZoneTermiche[std::size_t(z)].impianto_installato_illuminazione == 1)
                return true;
        return false;
    }

    void Impianto(const QString &s, const QString &tipo, const QString *descr, const QString &anno, const QString &cat,
                  const QString &vettore, const QString &potenza)
    {
        A(s + "/impianto/tipoImpianto", tipo);
        if (descr)
            A(s + "/impianto/descrizioneImpianto", *descr);
        A(s + "/impianto/annoInstallazione", anno);
        A(s + "/impianto/codiceCatastoRegionaleImpiantiTermici", cat);
        A(s + "/impianto/vettoriEnergeticiUtilizzati/vettore", vettore);
        A(s + "/impianto/potenzaNominale", potenza);
    }
    void Prestazione(const QString &s, float ren, float nren, bool pari = false)
    {
        A(s + "/prestazione/epren", pari ? FPari(ren) : Ind(ren));
        A(s + "/prestazione/epnren", pari ? FPari(nren) : Ind(nren));
    }
    static QString Pompa(int sistema, const QString &altrimenti)
    {
        const char *c[] = {"4", "6", "5", "7"};
        return sistema >= 0 && sistema <= 3 ? S(c[sistema]) : altrimenti;
    }
    static QString Fuel(int c)
    {
        // The schemas' carriers: methane 1, LPG 2, gas oil 14 (4 is barred after 2016), coal 3, wood 5,
        // butane 2, petrol 13, alcohol and turpentine 6 (liquid biomass, as their factors), pellets 5.
        const char *v[] = {"1", "2", "14", "3", "5", "2", "13", "6", "6", "5"};
        return c >= 0 && c <= 9 ? S(v[c]) : S("13");
    }
    // The schemas' typeImpianto of a biomass generator: 2 "Stufa o caminetto" for the stoves and
    // fireplaces (kinds 0, 4, 5), 1 for the condensing boiler (3), else 0 "Caldaia standard".
    static QString Biomassa(int k) { return k == 0 || k == 4 || k == 5 ? S("2") : k == 3 ? S("1") : S("0"); }

    void Costruisci()
    {
        const TipoDatiProgetto &d = DatiProgetto;
        const DatiApe &a = d.datiApe;
        const TipoDatiClimatici &c = d.DatiClimatici;
        const ValoriServizi ren = EPI_ren[0], nren = EPI_nren[0];
        const float rif = Ep_gl_nren_edi_rif2019_2021;

        A("info/copyright", S("FORMATO XML APE2015 STANDARD NAZIONALE"));
        A("info/versione", S("12.00"));
        if (doc_ || QLatin1String(r_->istat) == QLatin1String("sito"))
            A("datiAttestato/codiceISTATRegione", S("01"));   // the site is in Piemonte
        else if (*r_->istat)
            A("datiAttestato/codiceISTATRegione", S(r_->istat));
        A("datiAttestato/codiceIdentificativo", doc_ ? a.codice_certificato : a.codice_certificato.trimmed());
        A("datiAttestato/dataScadenza", S("2034-03-05"));

        const QString g = S("datiGenerali/");
        const QString cat = d.categoria.trimmed();
        A(g + "destinazioneUso", cat.left(3) == QLatin1String("E.1") ? S("0") : S("1"));
        A(g + "classificazioneDPR412", d.categoria == QLatin1String("E.1(2)") ? S("2") : S("1"));
        A(g + "oggettoAttestato", QString::number(a.oggetto_attestato));
        A(g + "numeroUnitaImmobiliari", QString::number(d.numero_appartamenti));
        A(g + "motivazione", S("4"));   // ambito 9, a generator replacement
        A(g + "altraMotivazione", doc_ ? S("false") : S("0"));
        const QString id = g + "datiIdentificativi/";
        {
            QByteArray jpeg;
            QBuffer b(&jpeg);
            b.open(QIODevice::WriteOnly);
            QImageWriter w(&b, "jpeg");
            w.setQuality(80);
            w.write(QImage::fromData(d.immagine));
            A(id + "fotoEdificio/immagine", QString::fromLatin1(jpeg.toBase64()));
            A(id + "fotoEdificio/formatoImmagine", S("JPG"));
        }
        A(id + "codiceISTAT", c.Istat.trimmed());
        A(id + "indirizzo", (d.immobile_indirizzo + " " + d.immobile_civico).trimmed());
        A(id + "piano", d.immobile_piano.trimmed());
        A(id + "interno", d.immobile_interno.trimmed());
        A(id + "LatitudineGIS", F(d.latitudine_effettiva, 4));
        A(id + "LongitudineGIS", F(d.longitudine_effettiva, 4));
        A(id + "zonaClimatica", c.zona_climatica.trimmed());
        A(id + "annoCostruzione", Anno(d.anno_costruzione));
        // The cooled zones'; the building's when every zone is cooled or the heat pump cools.
        float Ac = 0, Vc = 0;
        int usate = 0, raffrescate = 0;
        for (int z = 1; z <= MaxZoneTermiche; ++z) {
            const ZonaTermica &zt = ZoneTermiche[std::size_t(z)];
            usate += SlotUsato(zt.usato);
            if (SlotUsato(zt.usato) && zt.raffrescamento.impianto_installato == 1) {
                ++raffrescate;
                Ac += zt.superfice_utile;
                Vc += zt.volume_lordo;
            }
        }
        if ((usate > 0 && raffrescate == usate) || d.dati11300.pompa_calore.CheckPDC_raffrescamento == 1) {
            Ac = d.area_pavi;
            Vc = d.volume;
        }
        const bool raff = Raffrescato();
        A(id + "superficieUtileRiscaldata", F(d.area_pavi, 1));
        A(id + "superficieUtileRaffrescata", doc_ && !raff ? S("0") : F(Ac, 1));
        A(id + "volumeLordoRiscaldato", F(d.volume, 1));
        A(id + "volumeLordoRaffrescato", doc_ && !raff ? S("0") : F(Vc, 1));
        const QString dc = id + "catasto/datiCatastali/";
        A(dc + "codiceCatastale", S("L219"));
        A(dc + "comuneCatastale", S("Torino"));
        // Both writers: the building register, the section as typed, one range for each sub-unit.
        A(dc + "tipoCatasto", S("1"));
        A(dc + "sezione", S("AB1234X"));
        A(dc + "foglio", S("42"));
        A(dc + "particella", S("117"));
        for (const char *s : {"3", "7", "9", "11"}) {
            A(dc + "subalterni/subDA", S(s));
            A(dc + "subalterni/subA", S(s));
        }
        const QString se = g + "serviziEnergeticiPresenti/";
        A(se + "climatizzazioneInvernale", SiNo(true));
        // The services the calculation counts: a zone with its cooling plant (or the heat pump
        // cooling), an air-handling unit or a mechanically ventilated zone.
        A(se + "climatizzazioneEstiva", SiNo(Raffrescato()));
        A(se + "ventilazioneMeccanica", SiNo(Ventilato()));
        A(se + "produzioneAcquaCaldaSanitaria", SiNo(d.acqua_calda == 1));
        A(se + "illuminazione", SiNo(Illuminazione()));
        A(se + "trasportoPersoneCose", !doc_ && r_->numerici ? S("0") : SiNo(d.trasporto.impianto_installato == 1));

        // ---- performance
        const QString pg = S("prestazioneGlobale/");
        const double X = EP_H_nd, L = EP_H_nd_rif_classe;
        A(pg + "prestazioneEnergeticaFabbricato/inverno",
          X >= 0 && X <= L ? S("0") : (X >= L + 1e-8 && X <= 1.7 * L ? S("1") : S("2")));
        A(pg + "prestazioneEnergeticaFabbricato/estate",
          QString::number(int(prestazione_estiva > prestazione_estiva_lim) + int(Yie_applicabile == 0 || Yie > 0.14f)));
        A(pg + "prestazioneEnergeticaGlobale/edificioEnergiaQuasiZero", SiNo(false));
        A(pg + "prestazioneEnergeticaGlobale/classificazione/classeEnergetica", ClasseEdificio());
        A(pg + "prestazioneEnergeticaGlobale/classificazione/epglnren", EpglNren());
        A(pg + "riferimenti/classificazioneNuovi/classeEnergetica", DeterminaClasseEnergetica(a.EPgl_nren_simili_nuovi, rif));
        A(pg + "riferimenti/classificazioneNuovi/epglnren", F(a.EPgl_nren_simili_nuovi, 1));
        A(pg + "riferimenti/classificazioneEsistenti/classeEnergetica", DeterminaClasseEnergetica(123.4f, rif));
        A(pg + "riferimenti/classificazioneEsistenti/epglnren", S("123.4"));

        const QString pi = S("prestazioneImpianti/");
        auto consumo = [&](const QString &nome, const QString &v, const QString &um) {
            A(pi + nome + "/consumoAnnuo", v);
            A(pi + nome + "/consumoAnnuoUM", um);
        };
        // ENEA/CTI's heating values for the certificate, kWh per unit (docs/ledger/tabelle_legge.md): methane
        // 9.45/Sm³, LPG (70/30 blend) 26.78/Sm³, gas oil 11.86/kg, coal 7.92/kg, solid biomass 4.88/kg,
        // butane 32.25/Sm³, liquid biomass 10.93/kg; the carriers in kWh 1.
        const float kWhFuel[] = {9.45f, 26.78f, 11.86f, 7.92f, 4.88f, 32.25f, 1.0f, 10.93f, 10.93f, 4.88f, 1.0f, 1.0f};
        const int tc = d.TipoCombustibile;
        const float pci = tc >= 0 && tc <= 11 ? kWhFuel[tc] * 3.6f : 0.0f;
        const float Q = pci > 0 ? energia_fossile_nearby[0].Totale / pci : 0.0f;
        const QString fv = F(float(double(E_el_pv_out_tot) / 3.6), 0);
        // The solar heat used: each month's production, at most the hot water's heat (UNI/TS 11300-4).
        double solare = 0;
        for (int m = 1; m <= 12; ++m)
            solare += std::min(double(Q_sol_out[std::size_t(m)]), double(QW_gn_out[std::size_t(m)]));
        const QString st = F(float(solare / 3.6), 0);
        const QString tlr = F(float(double(energia_teleriscaldamento[0].Totale) / 3.6), 0);
        consumo(S("energiaElettricaRete"), F(energia_elettrica_nearby[0].Totale / 3.6f, 0), S("3"));
        if (doc_) {
            const char *nomi[] = {"gasNaturale", "gpl", "gasolio", "carbone"};
            const char *um[] = {"4", "4", "2", "2"};
            if (Q > 0 && tc >= 0 && tc <= 3)
                consumo(S(nomi[tc]), F(Q, 0), S(um[tc]));
            if (kg_di_biomassa > 0)
                consumo(S("biomasseSolide"), F(kg_di_biomassa, 0), S("2"));
            if (d.rinnovabili_fotovoltaico > 0)
                consumo(S("solareFotovoltaico"), fv, S("3"));
            if (d.rinnovabili_solare_termico > 0)
                consumo(S("solareTermico"), st, S("3"));
            if (tlr != QLatin1String("0"))
                consumo(S("teleriscaldamento"), tlr, S("3"));
            A(pi + "epglnren", F(nren.Totale, 1));
            A(pi + "epglren", F(ren.Totale, 1));
        } else {
            auto q = [&](int codice) { return tc == codice ? F(Q, 0) : S("0"); };
            // Every key alike, by the schemas' typeConsumoAnnuoUM: 2 kg, 3 kWh, 4 Sm³.
            consumo(S("gasNaturale"), q(0), S("4"));
            consumo(S("gpl"), q(1), S("4"));
            consumo(S("carbone"), q(3), S("2"));
            consumo(S(r_->gasolio), q(2), S("2"));
            // Trentino's one element holds gas oil and fuel oil.
            if (!r_->trentino)
                consumo(S("olioCombustibile"), S("0"), S("2"));
            consumo(S("biomasseSolide"), kg_di_biomassa != 0 ? F(kg_di_biomassa, 0) : S("0"), S("2"));
            consumo(S("biomasseLiquide"), S("0"), S("2"));
            consumo(S("biomasseGassose"), S("0"), S("2"));
            consumo(S("solareFotovoltaico"), d.rinnovabili_fotovoltaico ? fv : S("0"), S("3"));
            consumo(S("solareTermico"), d.rinnovabili_solare_termico ? st : S("0"), S("3"));
            consumo(S("eolico"), S("0"), S("3"));
            consumo(S("teleriscaldamento"), tlr, S("3"));
            consumo(S("teleraffrescamento"), S("0"), S("3"));
            consumo(S("altro"), S("0"), S("3"));
            A(pi + "altro/descrizioneFonteEnergetica", QString());
            A(pi + "epglnren", F(nren.Totale, 1));
            A(pi + "epglren", F(ren.Totale, 1));
        }
        A(pi + "emissioniCO2", F(CO2_equivalenti, 1));

        // ---- recommendations: six rows, the third with REN code 5
        const QString ra = S("raccomandazioni/");
        for (int i = 1; i <= 6; ++i) {
            const QString n = ra + "interventoRaccomandato/";
            A(n + "codice", QString::number(i == 3 ? 5 : i - 1));
            A(n + "tipoInterventoRaccomandato", a.Intervento[std::size_t(i)]);
            A(n + "ristrutturazioneImportante", SiNo(i == 2));
            // The years to one decimal, as the certificate prints them.
            A(n + "tempoRitornoInvestimento", F(0.5f + float(i) * 1.25f, 1));
            const float ep = 150.0f - 15.5f * float(i);
            A(n + "classificazioneRaggiungibile/classeEnergetica", DeterminaClasseEnergetica(ep, rif));
            A(n + "classificazioneRaggiungibile/epglnren", F(ep, 1));
        }
        A(ra + "classificazione/classeEnergetica", DeterminaClasseEnergetica(d.prestazione_energetica_raggiungibile, rif));
        A(ra + "classificazione/epglnren", F(d.prestazione_energetica_raggiungibile, 1));

        const float X2 = energia_elettrica_exported[0].Totale;
        A("datiEnergetici/energiaEsportata",
          X2 < 0 ? S("0") : (doc_ ? F(float(double(X2) / 3.6), 1) : F(float(double(X2) / 3.6), 0)));
        A("datiEnergetici/vettoreEnergetico", S("0"));
        A("datiFabbricato/volumeRiscaldato", F(d.volume, 1));
        A("datiFabbricato/superficieDisperdente", F(d.superficie, 1));
        A("datiFabbricato/rapportoSV", F(ssuv, 4));
        A("datiFabbricato/ephnd", F(EP_H_nd, 1));
        A("datiFabbricato/rapportoAsolAsupUtile", F(prestazione_estiva, 4));
        A("datiFabbricato/yie", F(Yie, 4));

        Impianti(d, a, ren, nren);

        A("informazioniMiglioramento", a.Note.trimmed());
        const QString sc = S("soggettoCertificatore/");
        A(sc + "tipoSoggettoCertificatore", S("1"));   // "Tecnico abilitato"
        A(sc + "nome", doc_ ? QString() : S("Mario"));
        A(sc + "cognome", doc_ ? S("Mario Rossi") : S("Rossi"));
        if (!doc_ && r_->denominazione)
            A(sc + "denominazione", S("Mario Rossi"));
        A(sc + "indirizzo", a.Certificazione_Indirizzo);
        A(sc + "email", a.Certificazione_Email);
        A(sc + "telefono", a.Certificazione_Telefono);
        A(sc + "titolo", a.Certificazione_Titolo);
        A(sc + "ordineIscrizione", a.Certificazione_Ordine);
        A(sc + "dichiarazioneIndipendenza", doc_ ? S("2") : S(r_->dichiarazione));   // the site is in Piemonte
        A(sc + "informazioniAggiuntive", a.Informazioni_aggiuntive);
        A("sopralluogoObbligatorio", S("true"));
        // Certified results when the settings hold the software's certificate number.
        A("softwareUtilizzato/requisitiRispondenzaRisultati",
          Impostazioni.NumeroCertificatoSoftware.trimmed().isEmpty() ? S("false") : S("true"));
        A("softwareUtilizzato/calcoloSemplificato", doc_ ? S("false") : S(r_->semplificato));
        A("dataEmissione", DataOdierna().toString(QStringLiteral("yyyy-MM-dd")));

        const QString ex = S("datiExtra/");
        A(ex + "comune", c.comune);
        A(ex + "CAP", c.CAP);
        A(ex + "provincia", c.provincia);
        A(ex + "regione", c.regione);
        A(ex + "gradiGiorno", QString::number(double(c.gradi_giorno)));
        A(ex + "dataSopralluogo", S("2024-02-20"));
        const VersioneProgramma v = VersioneCorrente();
        A(ex + "softwareUtilizzato", QStringLiteral("Rododiz Ovuvidedivez %1.%2.%3")
                                          .arg(v.major)
                                          .arg(v.minor, 2, 10, QLatin1Char('0'))
                                          .arg(v.revisione, 4, 10, QLatin1Char('0')));
        A(ex + "numeroCertificatoSoftware", numero_);
        A(ex + "ephndLim", F(EP_H_nd_rif_classe, 1));
        const bool trentino = !doc_ && r_->trentino;
        A(ex + (trentino ? "epglnrRif" : "EPglnrenRifStandard"), F(Ep_gl_nren_edi_rif2019_2021, 1));
        A(ex + "idCatastale", QString());
        A(ex + "proprietaEdificio", S("1"));
        if (trentino)
            return;
        if (!doc_)
            A(ex + "codiceEdificioScolastico", QString());
        A(ex + "tipologiaEdilizia", S("9"));
        A(ex + "tipologiaCostruttiva", S("14"));
    }

    void Impianti(const TipoDatiProgetto &d, const DatiApe &a, const ValoriServizi &ren, const ValoriServizi &nren)
    {
        const QString di = S("datiImpianti/");
        const QString catasto = a.codice_catasto_impianti.trimmed();
        const QString &t = d.tipog;
        const bool ibrido = t == QLatin1String("T"), pompa = t == QLatin1String("P") || ibrido;
        const QString vettPompa = d.dati11300.ComboTipologiaAzionamento == 0 ? S("0") : S("1");
        QString tipoH, vettH;
        float potH = 0;
        {
            const QString s = di + "climatizzazioneInvernale";
            if (t == QLatin1String("A")) {
                A(s + "/impiantoSimulato", S("SIMULATO IN QUANTO ASSENTE"));
            } else {
                // The schemas' list: 0 standard boiler, 1 condensing, 2 stove, 19 district heating.
                QString tipo = S("0");
                if (t == QLatin1String("P"))
                    tipo = Pompa(d.dati11300.ComboTipologiaSistema, S("0"));
                else if (t == QLatin1String("C") || ibrido)
                    tipo = d.TipoCaldaia == 2 ? S("1") : S("0");
                else if (t == QLatin1String("B"))
                    tipo = Biomassa(d.biomasse.tipologia_generatore);
                else if (t == QLatin1String("L"))
                    tipo = S("19");
                // The carriers: 0 electricity, 5 solid biomass, 11 district heating; a hybrid's boiler its fuel.
                QString vett;
                if (t == QLatin1String("C") || ibrido)
                    vett = Fuel(d.TipoCombustibile);
                else if (t == QLatin1String("P"))
                    vett = vettPompa;
                else if (t == QLatin1String("B"))
                    vett = S("5");
                else if (t == QLatin1String("L"))
                    vett = S("11");
                potH = t == QLatin1String("P")   ? d.resa
                       : t == QLatin1String("B") ? d.biomasse.potenza_utile_nominale
                       : t == QLatin1String("L") ? d.teleriscaldamento.potenza_nominale_sottostazione
                                                 : d.potenza_utile;
                const QString descr = d.descrizione_generatore.trimmed();
                Impianto(s, tipo, doc_ ? &descr : nullptr, Anno(a.anno_riscaldamento), catasto, vett, F(potH, 1));
                if (ibrido)
                    Impianto(s, Pompa(d.dati11300.ComboTipologiaSistema, S("0")), nullptr, Anno(a.anno_riscaldamento), catasto,
                             vettPompa, F(d.resa, 1));
                tipoH = tipo;
                vettH = vett;
            }
            A(s + "/efficienza", Eff(eta_2105_H));
            Prestazione(s, ren.H, nren.H);
        }
        if (Raffrescato()) {
            const QString s = di + "climatizzazioneEstiva";
            int sistema = 0, az = 0;
            // The plant's power: every cooled zone's machine and the heat pump that cools, together.
            float pot = 0;
            for (int z = 1; z <= MaxZoneTermiche; ++z) {
                const ZonaTermica &zt = ZoneTermiche[std::size_t(z)];
                if (SlotUsato(zt.usato) && zt.raffrescamento.impianto_installato == 1)
                    pot += zt.raffrescamento.PotenzaMacchinaFrigorifera;
            }
            if (d.dati11300.pompa_calore.CheckPDC_raffrescamento == 1) {
                sistema = d.dati11300.ComboTipologiaSistema;
                az = d.dati11300.ComboTipologiaAzionamento;
                pot += d.resa;
            } else {
                for (int z = MaxZoneTermiche; z >= 1; --z) {
                    const ZonaTermica &zt = ZoneTermiche[std::size_t(z)];
                    if (SlotUsato(zt.usato) && zt.raffrescamento.impianto_installato == 1) {
                        sistema = zt.raffrescamento.ComboTipologiaSistema;
                        az = zt.raffrescamento.ComboTipologiaAzionamento;
                        break;
                    }
                }
            }
            // The cooling plant's own registry code.
            Impianto(s, Pompa(sistema, S("0")), nullptr, Anno(a.anno_raffrescamento), a.codice_catasto_impiantiC.trimmed(),
                     az == 0 ? S("0") : S("1"), F(pot, 1));
            A(s + "/efficienza", Eff(eta_2105_C));
            Prestazione(s, ren.C, nren.C);
        }
        const int k = d.acqua_calda_tipo_apparecchio;
        if (!doc_ || d.acqua_calda == 1) {
            const QString s = di + "produzioneACS";
            // The hot-water plant's own registry code in both writers.
            const QString catastoW = a.codice_catasto_impiantiW.trimmed();
            const QString anno = Anno(a.anno_acs);
            auto pot = [&](float kW) { return doc_ ? FPari(kW) : F(kW, 1); };
            if (d.acqua_calda != 1) {
                A(s + "/impiantoSimulato", S("SIMULATO IN QUANTO ASSENTE"));
            } else if (d.ACSInRisc == 1 && k != 11 && (doc_ || t != QLatin1String("A"))) {
                // Made by the heating generator: its plants with their codes, carriers and powers.
                if (pompa) {
                    Impianto(s, Pompa(d.dati11300.ComboTipologiaSistema, S("0")), nullptr, anno, catastoW, vettPompa, pot(d.resa));
                    if (ibrido)
                        Impianto(s, tipoH, nullptr, anno, catastoW, vettH, pot(d.potenza_utile));
                } else {
                    Impianto(s, tipoH, nullptr, anno, catastoW, vettH, pot(potH));
                }
            } else {
                // The schemas' list in both writers: 32 gas instantaneous heater (LPG's too), 33 gas storage
                // heater, 36 electric boiler, 16 solar, 18 cogenerator, 35 hot-water heat pump.
                QString tipo = doc_ ? S("32") : S("0");
                if (k == 0 || k == 1 || k == 2 || k == 12)
                    tipo = S("32");
                else if (k == 3 || k == 4 || k == 5 || k == 7 || k == 8)
                    tipo = S("33");
                else if (k == 6)
                    tipo = S("36");
                else if (k == 9)
                    tipo = S("16");
                else if (k == 10)
                    tipo = S("18");
                else if (k == 11)
                    tipo = S("35");
                // The heater's own carrier: electricity, LPG, the sun, else the fuel.
                QString vett = Fuel(d.TipoCombustibile);
                if (k == 6 || k == 11)
                    vett = S("0");
                if (k == 12)
                    vett = S("2");
                if (k == 9)
                    vett = S("9");
                if (!doc_ && d.ACSInRisc == 1 && t == QLatin1String("B"))
                    vett = S("5");
                Impianto(s, tipo, nullptr, anno, catastoW, vett, pot(k == 11 ? d.resaACS : d.Potenza_acs));
            }
            A(s + "/efficienza", Eff(eta_2105_W));
            Prestazione(s, ren.W, nren.W);
        }
        {
            const QString s = di + "produzioneFontiRinnovabili";
            if (d.rinnovabili_solare_termico == 1) {
                const QString descr = S("Solare termico");
                Impianto(s, S("16"), doc_ ? &descr : nullptr, Anno(a.anno_installazione_solare_termico), catasto, S("9"),
                         S("0.0"));
            }
            if (d.rinnovabili_fotovoltaico == 1) {
                const QString descr = S("Fotovoltaico");
                // No thermal plants' registry code: a photovoltaic plant is none.
                Impianto(s, S("17"), doc_ ? &descr : nullptr, Anno(a.anno_installazione_fotovoltaico), QString(), S("8"),
                         F(d.rinnovabili_fv_Kpv * d.rinnovabili_fv_sup_tot, 1));
            }
        }
        if (Ventilato()) {
            const QString s = di + "ventilazioneMeccanica";
            Impianto(s, S("21"), nullptr, Anno(DataOdierna().year()),
                     (doc_ ? a.codice_catasto_impianti : a.codice_catasto_impiantiV).trimmed(), S("0"),
                     F((d.UTA_potenza_nominale_mandata + d.UTA_potenza_nominale_ripresa) / 1000, 1));
            A(s + "/efficienza", Eff(0));
            Prestazione(s, ren.V, nren.V);
        }
        if (Illuminazione()) {
            const QString s = di + "illuminazione";
            Impianto(s, doc_ ? S("22") : S("23"), nullptr, Anno(a.anno_illuminazione), a.codice_catasto_impiantiL, S("0"),
                     F(PotenzaIlluminazione() / 1000, 1));
            A(s + "/efficienza", Eff(eta_2105_L));
            Prestazione(s, ren.L, nren.L);
        }
        if (d.trasporto.impianto_installato == 1) {
            const QString s = di + "trasportoPersoneCose";
            Impianto(s, S("26"), nullptr, Anno(d.trasporto.anno_installazione), a.codice_catasto_impiantiT, S("0"),
                     F(d.trasporto.potenza_nominale, 1));
            A(s + "/efficienza", Eff(eta_2105_T));
            Prestazione(s, ren.T, nren.T, true);
        }
    }

private:
    const RegioneAttesa *r_;
    bool doc_;
    QString numero_;
};

} // namespace

const std::vector<RegioneAttesa> &RegioniAttese() { return Regioni; }

const RegioneAttesa &RegioneAttesaDi(const char *chiave)
{
    for (const RegioneAttesa &r : Regioni)
        if (QLatin1String(r.chiave) == QLatin1String(chiave))
            return r;
    return Regioni.back();
}

Foglie AttesiAPE2015(const RegioneAttesa *regione, const QString &numeroCertificato)
{
    Attesi a(regione, numeroCertificato);
    a.Costruisci();
    return a.f;
}
