// The sections of the APE2015 certificate in document order, for both writers: where they differ the
// writer's flag decides, where the region key does the region's profile decides.
#include "exports/ape2015/ape2015.h"

#include "documents/ape/figure_certificato.h"
#include "documents/classi/disegni_classi.h"
#include "engine/classi_energetiche.h"
#include "engine/servizi_presenti.h"
#include "engine/regole_legge.h"
#include "engine/indici_verifiche.h"
#include "engine/vista_risultati.h"
#include "exports/ape2015/fonti_comuni.h"
#include "exports/ape2015/foto_edificio.h"
#include "exports/ape2015/profili_regione.h"
#include "exports/codici_categoria.h"
#include "exports/valori_xml.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/calcoli.h"
#include "model/motivazione_attestato.h"
#include "model/orologio.h"
#include "model/progetto.h"
#include "model/vettori_file.h"
#include "platform/valori.h"

#include <QLocale>
#include <QStringList>

#include <pugixml.hpp>

#include <cmath>
#include <vector>

namespace {

class Scrittura {
public:
    Scrittura(const VistaRisultati &r, const ScrittoreAPE2015 &s, const QString &numeroCertificato)
        : documento_(s.documento), chiave_(s.chiave), numeroCertificato_(numeroCertificato),
          d_(DatiProgetto), a_(DatiProgetto.datiApe), r_(r)
    {
        if (documento_) {
            regione_ = s.regione.isEmpty() ? d_.DatiClimatici.regione : s.regione;
            profilo_ = ProfiloDocumentoAPE2015(regione_);
        } else if (const ProfiloRegione *p = ProfiloRegioneAPE2015(chiave_)) {
            profilo_ = *p;
        }
        // The certificate's object: the building, or for a certificate of one unit its zone, as the
        // paper prints it.
        const std::size_t oggetto = std::size_t(ElementoOggettoCertificato());
        ren_ = r_.Vettori().EPI_ren[oggetto];
        nren_ = r_.Vettori().EPI_nren[oggetto];
    }

    pugi::xml_node Scrivi(pugi::xml_node genitore)
    {
        pugi::xml_node ape = genitore.append_child("ape2015");
        pugi::xml_node info = ape.append_child("info");
        Foglia(info, "copyright", QStringLiteral("FORMATO XML APE2015 STANDARD NAZIONALE"));
        Foglia(info, "versione", QStringLiteral("12.00"));
        DatiAttestato(ape);
        DatiGenerali(ape);
        PrestazioneGlobale(ape);
        PrestazioneImpianti(ape);
        Raccomandazioni(ape);
        DatiEnergetici(ape);
        DatiFabbricato(ape);
        DatiImpianti(ape);
        Certificatore(ape);
        DatiExtra(ape);
        return ape;
    }

private:
    static pugi::xml_node Foglia(pugi::xml_node padre, const char *nome, const QString &testo)
    {
        pugi::xml_node n = padre.append_child(nome);
        if (!testo.isEmpty())
            n.text().set(testo.toUtf8().constData());
        return n;
    }
    static QString Num(float v, int decimali) { return FormattaNumeroXML(v, decimali); }
    static QString Intero(int v) { return QString::number(v); }
    // A whole number of a double quotient, rounded as the fixed-decimal form rounds.
    static QString NumeroIntero(double v) { return Formato(v, u"#########################0", SeparatoriInvarianti()); }
    // The document writer's indices: rounded to one decimal, halves to even, then written.
    QString Indice(float v, bool arrotondaSempre = false) const
    {
        return Num((documento_ || arrotondaSempre) ? ArrotondaPari(v, 1) : v, 1);
    }
    QString Efficienza(float v) const { return Num(v, documento_ ? 1 : 2); }
    static QString Anno(int anno) { return QString::number(anno); }
    // The building's own values the calculation names otherwise: the class run's EPH,nd of the reference
    // building is the limit of the winter quality.
    float LimiteEPHnd() const { return r_.Riferimento().EP_H_nd_rif_classe; }

    // The building's EPgl,nren as the certificates print it: the total, not the sum of the services
    // rounded one by one (the schemas check no sum).
    QString EpglNren() const { return Num(nren_.Totale, 1); }
    QString ClasseEdificio() const { return DeterminaClasseEnergetica(nren_.Totale, r_.EpGlNrenRiferimento()); }

    // ---- Certificate and general data ----

    void DatiAttestato(pugi::xml_node ape)
    {
        pugi::xml_node n = ape.append_child("datiAttestato");
        switch (profilo_.codiceRegione) {
        case ProfiloRegione::CodiceRegione::Fisso: Foglia(n, "codiceISTATRegione", profilo_.codiceISTAT); break;
        case ProfiloRegione::CodiceRegione::DalSito:
            Foglia(n, "codiceISTATRegione", RicavaCodiceISTATRegione(d_.DatiClimatici.regione));
            break;
        case ProfiloRegione::CodiceRegione::Assente: break;
        }
        Foglia(n, "codiceIdentificativo", documento_ ? a_.codice_certificato : a_.codice_certificato.trimmed());
        QString scadenza;
        if (const QString t = a_.scadenza_validita.trimmed(); !t.isEmpty())
            if (const auto data = DataDaTesto(t, QLocale()))
                scadenza = TestoDataXML(*data);
        Foglia(n, "dataScadenza", scadenza);
    }

    static QString Motivazione(int ambito)
    {
        const MotivazioneAttestato m = MotivazioneDiAmbito(ambito);
        return m == MotivazioneAttestato::Nessuna ? QString() : QString::number(int(m));
    }

    void DatiGenerali(pugi::xml_node ape)
    {
        pugi::xml_node g = ape.append_child("datiGenerali");
        Foglia(g, "destinazioneUso", VerificaCategoriaNonE1() ? QStringLiteral("1") : QStringLiteral("0"));
        Foglia(g, "classificazioneDPR412", Intero(RicavaIndiceCategoriaDPR412()));
        Foglia(g, "oggettoAttestato", Intero(a_.oggetto_attestato));
        Foglia(g, "numeroUnitaImmobiliari", Intero(d_.numero_appartamenti));
        Foglia(g, "motivazione", Motivazione(d_.ambito2015));
        Foglia(g, "altraMotivazione", documento_ ? QStringLiteral("false") : QStringLiteral("0"));
        DatiIdentificativi(g);
        ServiziPresenti(g);
    }

    void DatiIdentificativi(pugi::xml_node g)
    {
        pugi::xml_node n = g.append_child("datiIdentificativi");
        // No picture, or one too large, leaves the photo out (the schemas allow it).
        if (const auto foto = FotoEdificioBase64(CodificaFotoJPEG(d_.immagine))) {
            pugi::xml_node f = n.append_child("fotoEdificio");
            Foglia(f, "immagine", QString::fromLatin1(*foto));
            Foglia(f, "formatoImmagine", QStringLiteral("JPG"));
        }
        const TipoDatiClimatici &c = d_.DatiClimatici;
        Foglia(n, "codiceISTAT", c.Istat.trimmed());
        Foglia(n, "indirizzo", (d_.immobile_indirizzo + QLatin1Char(' ') + d_.immobile_civico).trimmed());
        Foglia(n, "piano", d_.immobile_piano.trimmed());
        Foglia(n, "interno", d_.immobile_interno.trimmed());
        Foglia(n, "LatitudineGIS", Num(d_.latitudine_effettiva, 4));
        Foglia(n, "LongitudineGIS", Num(d_.longitudine_effettiva, 4));
        Foglia(n, "zonaClimatica", c.zona_climatica.trimmed());
        // A missing year is the project's 0: the check refuses it and names the field.
        Foglia(n, "annoCostruzione", Anno(d_.anno_costruzione));

        // One source with the certificate's general data and the Emilia-Romagna file.
        const SuperficiVolumi sv = CalcolaSuperficiVolumi(0);
        const float A = sv.areaRiscaldata, V = sv.volumeRiscaldato, Ac = sv.areaRaffrescata, Vc = sv.volumeRaffrescato;
        const bool raffrescato = !documento_ || VerificaImpiantoRaffrescamento();
        Foglia(n, "superficieUtileRiscaldata", Num(A, 1));
        Foglia(n, "superficieUtileRaffrescata", raffrescato ? Num(Ac, 1) : QStringLiteral("0"));
        Foglia(n, "volumeLordoRiscaldato", Num(V, 1));
        Foglia(n, "volumeLordoRaffrescato", raffrescato ? Num(Vc, 1) : QStringLiteral("0"));
        Catasto(n);
    }

    void Catasto(pugi::xml_node identificativi)
    {
        pugi::xml_node dc = identificativi.append_child("catasto").append_child("datiCatastali");
        Foglia(dc, "codiceCatastale", d_.DatiClimatici.CodiceCatasto.trimmed());
        Foglia(dc, "comuneCatastale", d_.immobile_comune_catasto.trimmed());
        // The certificate is of a building: the building register, whatever the region.
        Foglia(dc, "tipoCatasto", QStringLiteral("1"));
        // The section as typed, within the schemas' 255 characters.
        Foglia(dc, "sezione", d_.immobile_codice_catastale.trimmed().left(255));
        Foglia(dc, "foglio", d_.immobile_foglio.trimmed());
        Foglia(dc, "particella", d_.immobile_particella.trimmed());
        // One range of one sub-unit for each of the four fields, as the printed certificate lists them.
        pugi::xml_node sub = dc.append_child("subalterni");
        for (const QString *s : {&d_.immobile_sub, &d_.immobile_sub2, &d_.immobile_sub3, &d_.immobile_sub4}) {
            Foglia(sub, "subDA", s->trimmed());
            Foglia(sub, "subA", s->trimmed());
        }
    }

    void ServiziPresenti(pugi::xml_node g)
    {
        pugi::xml_node s = g.append_child("serviziEnergeticiPresenti");
        // The services the calculation counts, as the printed certificate ticks them.
        Foglia(s, "climatizzazioneInvernale", profilo_.SiNo(RiscaldamentoPresente()));
        Foglia(s, "climatizzazioneEstiva", profilo_.SiNo(RaffrescamentoPresente()));
        Foglia(s, "ventilazioneMeccanica", profilo_.SiNo(VentilazioneMeccanicaInstallata()));
        Foglia(s, "produzioneAcquaCaldaSanitaria", profilo_.SiNo(d_.acqua_calda == 1));
        Foglia(s, "illuminazione", profilo_.SiNo(IlluminazionePresente()));
        const bool trasporto = d_.trasporto.impianto_installato == 1;
        Foglia(s, "trasportoPersoneCose",
               (!documento_ && profilo_.siNoNumerici) ? QStringLiteral("0") : profilo_.SiNo(trasporto));
    }

    // ---- Performance ----

    static void Classificazione(pugi::xml_node padre, const char *nome, const QString &classe, const QString &ep)
    {
        pugi::xml_node c = padre.append_child(nome);
        Foglia(c, "classeEnergetica", classe);
        Foglia(c, "epglnren", ep);
    }

    void PrestazioneGlobale(pugi::xml_node ape)
    {
        pugi::xml_node p = ape.append_child("prestazioneGlobale");
        pugi::xml_node f = p.append_child("prestazioneEnergeticaFabbricato");
        const double X = r_.Verifiche().EP_H_nd, L = LimiteEPHnd();
        QString inverno = QStringLiteral("2");
        if (X >= 0 && X <= L)
            inverno = QStringLiteral("0");
        else if (X >= L + 1e-8 && X <= 1.7 * L)
            inverno = QStringLiteral("1");
        Foglia(f, "inverno", inverno);
        const int estate = QualitaEstivaCalcolo();
        Foglia(f, "estate", Intero(estate));
        pugi::xml_node g = p.append_child("prestazioneEnergeticaGlobale");
        Foglia(g, "edificioEnergiaQuasiZero", profilo_.SiNo(EdificioQuasiZero()));
        Classificazione(g, "classificazione", ClasseEdificio(), EpglNren());
        pugi::xml_node r = p.append_child("riferimenti");
        Classificazione(r, "classificazioneNuovi",
                        DeterminaClasseEnergetica(a_.EPgl_nren_simili_nuovi, r_.EpGlNrenRiferimento()),
                        Num(a_.EPgl_nren_simili_nuovi, 1));
        Classificazione(r, "classificazioneEsistenti",
                        DeterminaClasseEnergetica(a_.EPgl_nren_simili_esistenti, r_.EpGlNrenRiferimento()),
                        Num(a_.EPgl_nren_simili_esistenti, 1));
    }

    static void Consumo(pugi::xml_node padre, const QString &nome, const QString &consumo, const QString &um)
    {
        pugi::xml_node c = padre.append_child(nome.toUtf8().constData());
        Foglia(c, "consumoAnnuo", consumo);
        Foglia(c, "consumoAnnuoUM", um);
    }

    // The element a fuel's quantity goes under: the carrier table's, a profile's own name for gas oil
    // where its schema has one.
    QString ElementoCombustibile(int codice) const
    {
        const QString e = QString::fromLatin1(VoceCombustibileFile(codice).elemento);
        return e == QLatin1String("gasolio") && !profilo_.nomeGasolio.isEmpty() ? profilo_.nomeGasolio : e;
    }

    void PrestazioneImpianti(pugi::xml_node ape)
    {
        pugi::xml_node p = ape.append_child("prestazioneImpianti");
        // The schemas' elements in their order, each with the unit of its carrier's row in the carrier
        // table (VoceCombustibileFile: 2 kg, 3 kWh, 4 Sm³; Nm³ and litres are barred after 2016), and the
        // quantity the year's balance gives it.
        const QString kg = QStringLiteral("2"), kWh = QStringLiteral("3");
        struct Elemento {
            QString nome, um;
            double quantita = 0;
            bool usato = false;
        };
        std::vector<Elemento> elementi;
        for (const char *nome : {"energiaElettricaRete", "gasNaturale", "gpl", "carbone", "gasolio", "olioCombustibile",
                                 "biomasseSolide", "biomasseLiquide", "biomasseGassose", "solareFotovoltaico",
                                 "solareTermico", "eolico", "teleriscaldamento", "teleraffrescamento", "altro"}) {
            // A schema of one element for gas oil and fuel oil together names it its own way.
            const QString n = QString::fromLatin1(nome);
            if (!profilo_.nomeGasolio.isEmpty() && n == QLatin1String("olioCombustibile"))
                continue;
            elementi.push_back({n == QLatin1String("gasolio") ? ElementoCombustibile(2) : n, kWh});
        }
        const auto elemento = [&](const QString &nome) -> Elemento * {
            for (Elemento &e : elementi)
                if (e.nome == nome)
                    return &e;
            return nullptr;
        };
        const auto unita = [&](const QString &nome, const QString &um) {
            if (Elemento *e = elemento(nome))
                e->um = um;
        };
        for (int codice = 0; codice <= 11; ++codice)
            unita(ElementoCombustibile(codice), QString::fromLatin1(VoceCombustibileFile(codice).codiceUnita));
        // ENEA/CTI gives fuel oil and gaseous biomass by the kilogram.
        unita(QStringLiteral("olioCombustibile"), kg);
        unita(QStringLiteral("biomasseGassose"), kg);
        const auto aggiungi = [&](const QString &nome, double quantita, bool usato) {
            if (Elemento *e = elemento(nome)) {
                e->quantita += quantita;
                e->usato = e->usato || usato;
            }
        };

        aggiungi(QStringLiteral("energiaElettricaRete"), double(r_.Vettori().energia_elettrica_nearby[0].Totale) / 3.6, true);
        // The heating's fuel and a water heater's of its own burning another (natural gas beside a
        // gas-oil boiler), each over its own row's heating value.
        const int tc = d_.TipoCombustibile;
        const int tcW = fonti_calcolo::CombustibileScaldacquaBilancio(r_, d_);
        const double Q = QuantitaCombustibile(tc, r_.Vettori().fossile_riscaldamento);
        const double QW = r_.Vettori().fossile_scaldacqua > 0 ? QuantitaCombustibile(tcW, r_.Vettori().fossile_scaldacqua) : 0.0;
        if (Q > 0)
            aggiungi(ElementoCombustibile(tc), Q, true);
        if (QW > 0)
            aggiungi(ElementoCombustibile(tcW), QW, true);
        aggiungi(QStringLiteral("biomasseSolide"), r_.Vettori().kg_di_biomassa, r_.Vettori().kg_di_biomassa > 0);
        aggiungi(QStringLiteral("solareFotovoltaico"), double(r_.FontiRinnovabili().E_el_pv_out_tot) / 3.6, d_.rinnovabili_fotovoltaico != 0);
        // The schemas' quantity "consumata in uso standard": the solar heat the hot water uses, not what
        // the collectors make beyond the month's need.
        aggiungi(QStringLiteral("solareTermico"),
                 double(r_.Anno(ServizioBilancio::AcquaCalda).generatori[bilancio::Solare].calore) / 3.6,
                 d_.rinnovabili_solare_termico != 0);
        // The heat the district network delivers, in kWh as the certificate prints it.
        const double tlr = double(r_.EnergiaPrimaria().energia_teleriscaldamento[0].Totale) / 3.6;
        aggiungi(QStringLiteral("teleriscaldamento"), tlr, NumeroIntero(tlr) != QLatin1String("0"));

        for (const Elemento &e : elementi) {
            const bool intero = e.nome == QLatin1String("solareFotovoltaico") || e.nome == QLatin1String("solareTermico") ||
                                e.nome == QLatin1String("teleriscaldamento");
            const QString q = intero ? NumeroIntero(e.quantita) : Num(float(e.quantita), 0);
            // The document writer: the carriers the building uses, electricity always.
            if (documento_ && !(e.usato && (e.nome == QLatin1String("energiaElettricaRete") || e.quantita > 0 || intero)))
                continue;
            Consumo(p, e.nome, e.usato ? q : QStringLiteral("0"), e.um);
            // The schemas allow an empty description of the other source.
            if (e.nome == QLatin1String("altro"))
                p.last_child().append_child("descrizioneFonteEnergetica");
        }
        Foglia(p, "epglnren", EpglNren());
        Foglia(p, "epglren", Num(ren_.Totale, 1));
        Foglia(p, "emissioniCO2", Num(r_.Riepilogo().CO2_equivalenti, 1));
    }

    void Raccomandazioni(pugi::xml_node ape)
    {
        pugi::xml_node r = ape.append_child("raccomandazioni");
        const ProfiloRegione &p = profilo_;
        bool scritto = false;
        for (int i = 1; i <= 6; ++i) {
            // The schema's payback is a number of years: one without a payback cannot be written (0
            // would read as paid back at once), so it stays out, as the export says.
            if (a_.Intervento[std::size_t(i)].isEmpty() || !(a_.InterventoAnni[std::size_t(i)] > 0))
                continue;
            const int codice = a_.CodiceREN(i);
            pugi::xml_node n = r.append_child("interventoRaccomandato");
            Foglia(n, "codice", Intero(codice));
            Foglia(n, "tipoInterventoRaccomandato", a_.Intervento[std::size_t(i)].trimmed());
            Foglia(n, "ristrutturazioneImportante", p.SiNo(a_.RistrutturazioneImportante[std::size_t(i)] == 1));
            // The years as computed, one decimal as the certificate prints them.
            Foglia(n, "tempoRitornoInvestimento", Num(a_.InterventoAnni[std::size_t(i)], 1));
            const float ep = a_.InterventoEpi[std::size_t(i)];
            Classificazione(n, "classificazioneRaggiungibile", DeterminaClasseEnergetica(ep, r_.EpGlNrenRiferimento()),
                            Num(ep, 1));
            scritto = true;
        }
        if (!scritto) {
            // The schemas want at least one intervention: without any, the one written describes the
            // building as it is.
            pugi::xml_node n = r.append_child("interventoRaccomandato");
            Foglia(n, "codice", QStringLiteral("1"));
            Foglia(n, "tipoInterventoRaccomandato", QStringLiteral("Non specificato"));
            Foglia(n, "ristrutturazioneImportante", p.SiNo(false));
            Foglia(n, "tempoRitornoInvestimento", QStringLiteral("0.0"));
            Classificazione(n, "classificazioneRaggiungibile", ClasseEdificio(), EpglNren());
            Classificazione(r, "classificazione", ClasseEdificio(), EpglNren());
            return;
        }
        const float raggiungibile = d_.prestazione_energetica_raggiungibile;
        Classificazione(r, "classificazione", DeterminaClasseEnergetica(raggiungibile, r_.EpGlNrenRiferimento()),
                        Num(raggiungibile, 1));
    }

    void DatiEnergetici(pugi::xml_node ape)
    {
        pugi::xml_node n = ape.append_child("datiEnergetici");
        const float X = r_.Vettori().energia_elettrica_exported[0].Totale;
        QString esportata = QStringLiteral("0");
        if (X >= 0)
            esportata = documento_ ? Num(float(double(X) / 3.6), 1) : NumeroIntero(double(X) / 3.6);
        Foglia(n, "energiaEsportata", esportata);
        Foglia(n, "vettoreEnergetico", QStringLiteral("0"));
    }

    void DatiFabbricato(pugi::xml_node ape)
    {
        pugi::xml_node n = ape.append_child("datiFabbricato");
        Foglia(n, "volumeRiscaldato", Num(d_.volume, 1));
        Foglia(n, "superficieDisperdente", Num(d_.superficie, 1));
        Foglia(n, "rapportoSV", Num(r_.Verifiche().ssuv, 4));
        Foglia(n, "ephnd", Num(r_.Verifiche().EP_H_nd, 1));
        // Four decimals, as the schemas' typeRapporto allows: the limit it meets is 0.030.
        Foglia(n, "rapportoAsolAsupUtile", Num(r_.Verifiche().prestazione_estiva, 4));
        Foglia(n, "yie", Num(r_.Prestazione().Yie, 4));
    }

    // ---- Plants ----

    // The generator kinds and carriers by the carrier table (model/vettori_file.h).
    static QString CodicePompaCalore(int sistema, const QString &altrimenti)
    {
        const int c = TipoImpiantoPompaCalore(sistema);
        return c >= 0 ? QString::number(c) : altrimenti;
    }
    static QString VettoreCombustibile(int codice) { return QString::number(VoceCombustibileFile(codice).vettore); }
    static QString VettoreAzionamento(int azionamento) { return azionamento == 0 ? QStringLiteral("0") : QStringLiteral("1"); }
    QString VettoreRiscaldamento() const
    {
        const QString &t = d_.tipog;
        if (t == QLatin1String("B"))
            return QStringLiteral("5");
        if (t == QLatin1String("C"))
            return VettoreCombustibile(d_.TipoCombustibile);
        if (t == QLatin1String("P"))
            return VettoreAzionamento(d_.dati11300.ComboTipologiaAzionamento);
        // A hybrid's first plant is its boiler, on its fuel; the heat pump follows on its drive.
        if (t == QLatin1String("T"))
            return VettoreCombustibile(d_.TipoCombustibile);
        if (t == QLatin1String("L"))
            return QStringLiteral("11");
        return {};
    }

    static pugi::xml_node Impianto(pugi::xml_node servizio, const QString &tipo, const QString *descrizione,
                                   const QString &anno, const QString &catasto, const QString &vettore,
                                   const QString &potenza)
    {
        pugi::xml_node i = servizio.append_child("impianto");
        Foglia(i, "tipoImpianto", tipo);
        if (descrizione)
            Foglia(i, "descrizioneImpianto", *descrizione);
        Foglia(i, "annoInstallazione", anno);
        Foglia(i, "codiceCatastoRegionaleImpiantiTermici", catasto);
        Foglia(i.append_child("vettoriEnergeticiUtilizzati"), "vettore", vettore);
        Foglia(i, "potenzaNominale", potenza);
        return i;
    }

    void Prestazione(pugi::xml_node servizio, float ren, float nren, bool arrotondaSempre = false) const
    {
        pugi::xml_node p = servizio.append_child("prestazione");
        Foglia(p, "epren", Indice(ren, arrotondaSempre));
        Foglia(p, "epnren", Indice(nren, arrotondaSempre));
    }

    void DatiImpianti(pugi::xml_node ape)
    {
        pugi::xml_node di = ape.append_child("datiImpianti");
        Invernale(di);
        Estiva(di);
        AcquaCalda(di);
        Rinnovabili(di);
        AltriServizi(di);
    }

    // A hot-water plant's power in the file's form: the document writer rounds half to even first.
    QString Potenza(float kW) const { return Num(documento_ ? ArrotondaPari(kW, 1) : kW, 1); }

    // The heating heat pump (a hybrid's, after its boiler): its kind, its drive, its power.
    void PompaDiCalore(pugi::xml_node s, const QString &anno, const QString &catasto, const QString &potenza) const
    {
        Impianto(s, CodicePompaCalore(d_.dati11300.ComboTipologiaSistema, QStringLiteral("0")), nullptr, anno, catasto,
                 VettoreAzionamento(d_.dati11300.ComboTipologiaAzionamento), potenza);
    }

    void Invernale(pugi::xml_node di)
    {
        pugi::xml_node s = di.append_child("climatizzazioneInvernale");
        const QString &t = d_.tipog;
        const QString catasto = a_.codice_catasto_impianti.trimmed();
        const QString anno = Anno(a_.anno_riscaldamento);
        if (t == QLatin1String("A")) {
            Foglia(s, "impiantoSimulato", QStringLiteral("SIMULATO IN QUANTO ASSENTE"));
        } else {
            const QString caldaia = QString::number(TipoImpiantoCaldaia(d_.TipoCaldaia));
            QString tipo = QStringLiteral("0");
            if (t == QLatin1String("L")) {
                tipo = QString::number(tipo_impianto::Teleriscaldamento);
            } else if (documento_ && regione_.toLower() == QLatin1String("liguria")) {
                if (t == QLatin1String("C"))
                    tipo = QStringLiteral("1");
                else if (t == QLatin1String("P"))
                    tipo = QStringLiteral("4");
            } else if (t == QLatin1String("P")) {
                tipo = CodicePompaCalore(d_.dati11300.ComboTipologiaSistema, tipo);
            } else if (t == QLatin1String("C") || t == QLatin1String("T")) {
                tipo = caldaia;
            } else if (t == QLatin1String("B")) {
                tipo = QString::number(TipoImpiantoBiomassa(d_.biomasse.tipologia_generatore));
            }
            const QString descrizione = d_.descrizione_generatore.trimmed();
            const QString vettore = VettoreRiscaldamento();
            Impianto(s, tipo, documento_ ? &descrizione : nullptr, anno, catasto, vettore,
                     Num(PotenzaGeneratoreRiscaldamento(), 1));
            tipoRiscaldamento_ = tipo;
            vettoreRiscaldamento_ = vettore;
            if (t == QLatin1String("T"))
                PompaDiCalore(s, anno, catasto, Num(d_.resa, 1));
        }
        Foglia(s, "efficienza", Efficienza(r_.Prestazione().eta_2105_H));
        Prestazione(s, ren_.H, nren_.H);
    }

    void Estiva(pugi::xml_node di)
    {
        // Written only for a building with cooling (the schemas allow it to be left out).
        if (!VerificaImpiantoRaffrescamento())
            return;
        // The kind and drive of the heat pump that cools, else of a cooled zone's machine; the power the
        // plant's, every machine together (the balance record's).
        int sistema = 0, azionamento = 0;
        if (d_.dati11300.pompa_calore.CheckPDC_raffrescamento == 1) {
            sistema = d_.dati11300.ComboTipologiaSistema;
            azionamento = d_.dati11300.ComboTipologiaAzionamento;
        } else {
            for (int z = 1; z <= MaxZoneTermiche; ++z) {
                const ZonaTermica &zt = ZoneTermiche[std::size_t(z)];
                if (SlotUsato(zt.usato) && zt.raffrescamento.impianto_installato == 1) {
                    sistema = zt.raffrescamento.ComboTipologiaSistema;
                    azionamento = zt.raffrescamento.ComboTipologiaAzionamento;
                }
            }
        }
        const float potenza = r_.PotenzaNominaleRaffrescamento();
        pugi::xml_node s = di.append_child("climatizzazioneEstiva");
        Impianto(s, CodicePompaCalore(sistema, QStringLiteral("0")), nullptr, Anno(a_.anno_raffrescamento),
                 a_.codice_catasto_impiantiC.trimmed(), VettoreAzionamento(azionamento), Num(potenza, 1));
        Foglia(s, "efficienza", Efficienza(r_.Prestazione().eta_2105_C));
        Prestazione(s, ren_.C, nren_.C);
    }

    // The carrier of a water heater of its own: electricity for the electric storage heater and the
    // heat pump, the sun for the solar plant, else the fuel the calculation burns in it (a gas heater's
    // natural gas, the LPG heater's LPG, whatever the heating burns); the heating fuel's where the
    // heating generator makes the water.
    QString VettoreScaldacqua(int k) const
    {
        if (k == 6 || k == 11)
            return QStringLiteral("0");
        if (k == 9)
            return QStringLiteral("9");
        return VettoreCombustibile(d_.ACSInRisc == 1 ? d_.TipoCombustibile : fonti_calcolo::CombustibileScaldacquaBilancio(r_, d_));
    }

    // The carrier of what backs up a water heater of its own (the heating boiler behind a hot-water heat
    // pump), as the balance has it take something in: the plant uses both carriers.
    void VettoreIntegrazioneAcs(pugi::xml_node impianto) const
    {
        QString codice;
        switch (fonti_calcolo::AltroVettoreAcs(r_, d_)) {
        case VettoreBilancio::Combustibile: codice = VettoreCombustibile(d_.TipoCombustibile); break;
        case VettoreBilancio::Elettricita: codice = QStringLiteral("0"); break;
        case VettoreBilancio::Biomassa: codice = QStringLiteral("5"); break;
        case VettoreBilancio::Teleriscaldamento: codice = QStringLiteral("11"); break;
        default: return;
        }
        Foglia(impianto.child("vettoriEnergeticiUtilizzati"), "vettore", codice);
    }

    void AcquaCalda(pugi::xml_node di)
    {
        const int k = d_.acqua_calda_tipo_apparecchio;
        const QString anno = Anno(a_.anno_acs);
        const QString catasto = a_.codice_catasto_impiantiW.trimmed();
        if (documento_ && d_.acqua_calda != 1)
            return;
        pugi::xml_node s = di.append_child("produzioneACS");
        if (d_.acqua_calda != 1) {
            Foglia(s, "impiantoSimulato", QStringLiteral("SIMULATO IN QUANTO ASSENTE"));
        } else if (d_.ACSInRisc == 1 && k != 11 && (documento_ || d_.tipog != QLatin1String("A"))) {
            // The heating generator makes the water: the plants the heating service describes, each
            // with its code, its carrier and its power.
            const QString &t = d_.tipog;
            if (t == QLatin1String("P") || t == QLatin1String("T")) {
                PompaDiCalore(s, anno, catasto, Potenza(d_.resa));
                if (t == QLatin1String("T"))
                    Impianto(s, tipoRiscaldamento_, nullptr, anno, catasto, vettoreRiscaldamento_, Potenza(d_.potenza_utile));
            } else {
                Impianto(s, tipoRiscaldamento_, nullptr, anno, catasto, vettoreRiscaldamento_,
                         Potenza(PotenzaGeneratoreRiscaldamento()));
            }
        } else {
            // The heater's kind by the carrier table; a kind outside it as each writer always had it.
            const int c = TipoImpiantoScaldacqua(k);
            const QString tipo = c >= 0 ? QString::number(c) : documento_ ? QStringLiteral("32") : QStringLiteral("0");
            QString vettore = VettoreScaldacqua(k);
            if (!documento_ && d_.ACSInRisc == 1 && d_.tipog == QLatin1String("B"))
                vettore = QStringLiteral("5");
            pugi::xml_node i = Impianto(s, tipo, nullptr, anno, catasto, vettore, Potenza(k == 11 ? d_.resaACS : d_.Potenza_acs));
            VettoreIntegrazioneAcs(i);
        }
        Foglia(s, "efficienza", Efficienza(r_.Prestazione().eta_2105_W));
        Prestazione(s, ren_.W, nren_.W);
    }

    void Rinnovabili(pugi::xml_node di)
    {
        struct Tipo {
            int presente;
            int codice;
            const char *descrizione;
            int anno;
            QString vettore;
            QString potenza;
        };
        const Tipo tipi[] = {
            // The schemas' own carriers: 9 "Solare termico", 8 "Solare fotovoltaico".
            {d_.rinnovabili_solare_termico, tipo_impianto::SolareTermico, "Solare termico", a_.anno_installazione_solare_termico,
             QStringLiteral("9"), QStringLiteral("0.0")},
            {d_.rinnovabili_fotovoltaico, 17, "Fotovoltaico", a_.anno_installazione_fotovoltaico, QStringLiteral("8"),
             Num(d_.rinnovabili_fv_Kpv * d_.rinnovabili_fv_sup_tot, 1)},
            {d_.rinnovabili_biomasse, TipoImpiantoBiomassa(d_.biomasse.tipologia_generatore), "Caldaia a biomassa",
             a_.anno_installazione_biomasse, QStringLiteral("5"),
             Num(d_.biomasse.potenza_utile_nominale, 1)},
            {d_.rinnovabili_cogenerazione, tipo_impianto::Cogeneratore, "Cogenerazione", a_.anno_installazione_cogenerazione,
             QStringLiteral("13"), QStringLiteral("0.0")},
            // The network is a renewable source only as far as its supplier declares a renewable share:
            // then with the heat it delivers and the substation's power.
            {TeleriscaldamentoRinnovabile() ? 1 : 0, tipo_impianto::Teleriscaldamento, "Teleriscaldamento", a_.anno_installazione_teleriscaldamento,
             QStringLiteral("11"), Num(d_.teleriscaldamento.potenza_nominale_sottostazione, 1)},
        };
        pugi::xml_node s;
        for (const Tipo &t : tipi) {
            if (t.presente != 1)
                continue;
            if (!s)
                s = di.append_child("produzioneFontiRinnovabili");
            const QString descrizione = QString::fromUtf8(t.descrizione);
            // A photovoltaic plant is no thermal plant: the thermal plants' registry has no code for it.
            const bool fotovoltaico = &t == &tipi[1];
            Impianto(s, QString::number(t.codice), documento_ ? &descrizione : nullptr, Anno(t.anno),
                     fotovoltaico ? QString() : a_.codice_catasto_impianti.trimmed(), t.vettore, t.potenza);
        }
    }

    void AltriServizi(pugi::xml_node di)
    {
        if (VentilazioneMeccanicaInstallata()) {
            pugi::xml_node s = di.append_child("ventilazioneMeccanica");
            // No field holds the year of the ventilation plant: the year of the export.
            const float potenza = (d_.UTA_potenza_nominale_mandata + d_.UTA_potenza_nominale_ripresa) / 1000;
            Impianto(s, QStringLiteral("21"), nullptr, Anno(DataOdierna().year()),
                     (documento_ ? a_.codice_catasto_impianti : a_.codice_catasto_impiantiV).trimmed(),
                     QStringLiteral("0"), Num(potenza, 1));
            // The calculation gives ventilation no seasonal efficiency.
            Foglia(s, "efficienza", Efficienza(0));
            Prestazione(s, ren_.V, nren_.V);
        }
        if (IlluminazionePresente()) {
            pugi::xml_node s = di.append_child("illuminazione");
            Impianto(s, documento_ ? QStringLiteral("22") : QStringLiteral("23"), nullptr, Anno(a_.anno_illuminazione),
                     a_.codice_catasto_impiantiL.trimmed(), QStringLiteral("0"),
                     Num(PotenzaIlluminazionePresente() / 1000, 1));
            Foglia(s, "efficienza", Efficienza(r_.Servizi().illuminazione.eta_2105_L));
            Prestazione(s, ren_.L, nren_.L);
        }
        if (d_.trasporto.impianto_installato == 1) {
            pugi::xml_node s = di.append_child("trasportoPersoneCose");
            Impianto(s, QStringLiteral("26"), nullptr, Anno(d_.trasporto.anno_installazione),
                     a_.codice_catasto_impiantiT.trimmed(), QStringLiteral("0"), Num(d_.trasporto.potenza_nominale, 1));
            Foglia(s, "efficienza", Efficienza(r_.Servizi().trasporto.eta_2105_T));
            Prestazione(s, ren_.T, nren_.T, true);
        }
    }

    // ---- Certifier, software, extra data ----

    QString TipoSoggetto() const
    {
        if (a_.Ente_pubblico == 1)
            return QStringLiteral("0");
        if (a_.Tecnico_abilitato == 1)
            return QStringLiteral("1");
        if (a_.Organismo_Societa == 1)
            return QStringLiteral("2");
        return QStringLiteral("1");
    }

    QString Trattino(const QString &v) const
    {
        const QString t = v.trimmed();
        return (!documento_ && t.isEmpty()) ? QStringLiteral("-") : t;
    }

    void Certificatore(pugi::xml_node ape)
    {
        QString note = a_.Note.trimmed();
        if (documento_)
            note = note.left(255);
        Foglia(ape, "informazioniMiglioramento", note);

        pugi::xml_node s = ape.append_child("soggettoCertificatore");
        Foglia(s, "tipoSoggettoCertificatore", TipoSoggetto());
        const QString nomeCompleto = a_.Certificazione.trimmed();
        if (documento_) {
            Foglia(s, "nome", QString());
            Foglia(s, "cognome", nomeCompleto);
        } else {
            const auto [nome, cognome] = NomeCognomeCertificatore(nomeCompleto);
            Foglia(s, "nome", nome);
            Foglia(s, "cognome", cognome);
            if (profilo_.denominazione)
                Foglia(s, "denominazione", nomeCompleto.isEmpty() ? QStringLiteral("-") : nomeCompleto);
        }
        Foglia(s, "indirizzo", Trattino(a_.Certificazione_Indirizzo));
        Foglia(s, "email", Trattino(a_.Certificazione_Email));
        Foglia(s, "telefono", Trattino(a_.Certificazione_Telefono));
        Foglia(s, "titolo", Trattino(a_.Certificazione_Titolo));
        Foglia(s, "ordineIscrizione", Trattino(a_.Certificazione_Ordine));
        Foglia(s, "dichiarazioneIndipendenza", profilo_.dichiarazioneIndipendenza);
        Foglia(s, "informazioniAggiuntive", a_.Informazioni_aggiuntive.trimmed());

        Foglia(ape, "sopralluogoObbligatorio", QStringLiteral("true"));
        pugi::xml_node sw = ape.append_child("softwareUtilizzato");
        Foglia(sw, "requisitiRispondenzaRisultati", RisultatiSoftwareCertificati() ? QStringLiteral("true") : QStringLiteral("false"));
        Foglia(sw, "calcoloSemplificato", profilo_.calcoloSemplificato);
        Foglia(ape, "dataEmissione", TestoDataXML(DataOdierna()));
    }

    void DatiExtra(pugi::xml_node ape)
    {
        pugi::xml_node e = ape.append_child("datiExtra");
        const TipoDatiClimatici &c = d_.DatiClimatici;
        Foglia(e, "comune", c.comune);
        Foglia(e, "CAP", c.CAP);
        Foglia(e, "provincia", c.provincia);
        Foglia(e, "regione", c.regione);
        Foglia(e, "gradiGiorno", TestoNumeroXML(c.gradi_giorno));
        Foglia(e, "dataSopralluogo", TestoDataXML(a_.DataSopralluogo[1].date()));
        Foglia(e, "softwareUtilizzato", NomeSoftwareEsportazione());
        Foglia(e, "numeroCertificatoSoftware", numeroCertificato_);
        Foglia(e, "ephndLim", Num(LimiteEPHnd(), 1));
        // The reference building's EPgl,nren of the class scale, as the schema's annotation asks.
        const QString riferimento = Num(r_.EpGlNrenRiferimento(), 1);
        const VarianteDatiExtra v = profilo_.datiExtra;
        Foglia(e, v == VarianteDatiExtra::Trentino ? "epglnrRif" : "EPglnrenRifStandard", riferimento);
        Foglia(e, "idCatastale", QString());
        Foglia(e, "proprietaEdificio", d_.EdificioPubblico == 1 ? QStringLiteral("1") : QStringLiteral("0"));
        if (v == VarianteDatiExtra::Trentino)
            return;
        if (v == VarianteDatiExtra::Regionale)
            Foglia(e, "codiceEdificioScolastico", QString());
        Foglia(e, "tipologiaEdilizia", QStringLiteral("9"));
        Foglia(e, "tipologiaCostruttiva", QStringLiteral("14"));
    }

    bool documento_;
    QString chiave_;
    QString regione_;   // the document writer's region
    QString numeroCertificato_;
    const TipoDatiProgetto &d_;
    const DatiApe &a_;
    const VistaRisultati &r_;
    ProfiloRegione profilo_;
    ValoriServizi ren_, nren_;
    // What the heating service hands to the document writer's hot water.
    QString tipoRiscaldamento_, vettoreRiscaldamento_;
};

} // namespace

pugi::xml_node ScriviAPE2015(pugi::xml_node genitore, const ScrittoreAPE2015 &scrittore, const QString &numeroCertificato)
{
    const VistaRisultati r;
    Scrittura s(r, scrittore, numeroCertificato);
    return s.Scrivi(genitore);
}

std::pair<QString, QString> NomeCognomeCertificatore(const QString &testo)
{
    // Professional titles that stand before a name on a signature; compared without case and dots.
    static const QStringList Titoli = {QStringLiteral("ing"),  QStringLiteral("arch"),    QStringLiteral("geom"),
                                       QStringLiteral("dott"), QStringLiteral("dott.ssa"), QStringLiteral("dr"),
                                       QStringLiteral("prof"), QStringLiteral("avv"),      QStringLiteral("p.i"),
                                       QStringLiteral("per.ind"), QStringLiteral("p.ind"), QStringLiteral("p.e"),
                                       QStringLiteral("agr"),  QStringLiteral("dott.agr")};
    auto forma = [](QString p) {
        p = p.toLower();
        while (p.endsWith(QLatin1Char('.')))
            p.chop(1);
        return p;
    };
    QStringList parole = testo.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // "Per. Ind." is one title written as two words.
    while (!parole.isEmpty()) {
        if (parole.size() >= 3 && forma(parole[0]) == QLatin1String("per") && forma(parole[1]) == QLatin1String("ind")) {
            parole.remove(0, 2);
            continue;
        }
        if (parole.size() >= 2 && Titoli.contains(forma(parole[0]))) {
            parole.removeFirst();
            continue;
        }
        break;
    }
    const QString trattino = QStringLiteral("-");
    if (parole.isEmpty())
        return {trattino, trattino};
    const QString cognome = parole.takeLast();
    return {parole.isEmpty() ? trattino : parole.join(QLatin1Char(' ')), cognome};
}
