#include "model/generatore_progetto.h"
#include "model/voci_generazione.h"

#include "model/calcoli.h"
#include "model/dati_progetto.h"
#include "model/progetto.h"

#include <QImage>

#include <array>
#include <cmath>

namespace {

QVariant Colonna(const RigaArchivio &riga, const char *nome)
{
    // The archive's names, letter case ignored (each engine answers them its own way).
    const QString n = QString::fromLatin1(nome);
    for (auto it = riga.cbegin(); it != riga.cend(); ++it)
        if (it.key().compare(n, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

template <class T> void Se(const RigaArchivio &riga, const char *nome, T &campo)
{
    const QVariant v = Colonna(riga, nome);
    if (v.isNull())
        return;
    if constexpr (std::is_same_v<T, QString>)
        campo = v.toString();
    else if constexpr (std::is_same_v<T, float>)
        campo = v.toFloat();
    else
        campo = v.toInt();
}

} // namespace

GeneratoreArchivio GeneratoreDaRigaRicerca(const RigaArchivio &riga)
{
    GeneratoreArchivio g;
    Se(riga, "ID_generatore", g.id);
    Se(riga, "PotenzaNom", g.PotenzaNom);
    Se(riga, "TipoCombustione", g.TipoCombustione);
    Se(riga, "TipoCombustibile", g.TipoCombustibile);
    Se(riga, "TipologiaGenerazione", g.TipologiaGenerazione);
    Se(riga, "FluidoTermovettore", g.FluidoTermovettore);
    Se(riga, "TipoPompaCalore", g.TipoPompaCalore);
    Se(riga, "TipologiaSistema", g.TipologiaSistema);
    Se(riga, "Tipo", g.tipo);
    Se(riga, "Rend30", g.Rend30);
    Se(riga, "Rend100", g.Rend100);
    g.modello = QStringLiteral("-");
    Se(riga, "Modello", g.modello);
    Se(riga, "Marca", g.marca);
    Se(riga, "Combustibile", g.Combustibile);
    Se(riga, "PotenzaAusiliariElettrici", g.PotenzaAusiliariElettrici);
    Se(riga, "Pd", g.pd);
    Se(riga, "Pf", g.pf);
    Se(riga, "Pfbs", g.pfbs);
    Se(riga, "COP", g.COP);
    Se(riga, "TempFluido", g.TempFluido);
    g.immagine = ImmagineGeneratoreLetta(Colonna(riga, "immagine"));
    return g;
}

QByteArray ImmagineGeneratoreLetta(const QVariant &immagine)
{
    if (immagine.isNull())
        return {};
    // Decoded in memory: a picture that does not read is simply missing.
    const QByteArray byte = immagine.toByteArray();
    return QImage::fromData(byte).isNull() ? QByteArray() : byte;
}

QString NomeRigaGeneratore(const GeneratoreArchivio &g)
{
    return QStringLiteral("«%1» (codice %2)").arg(QStringList{g.marca.trimmed(), g.modello.trimmed()}.join(QLatin1Char(' ')).trimmed()).arg(g.id);
}

float PotenzaFocolareDaNominale(float potenzaNominale)
{
    const double decimi = static_cast<double>(potenzaNominale) / 0.9 * 10.0;
    return static_cast<float>(std::nearbyint(decimi) / 10.0);
}

namespace {

// Two entries name the same kind when their words agree, an archive word that ends in "." standing
// for any longer word it begins (the archive writes "bruc.", "soff.", "prem.", "funz.").
bool StessaVoce(const QString &archivio, const QString &progetto)
{
    const QStringList a = archivio.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QStringList p = progetto.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (a.size() != p.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        QString x = a[i], y = p[i];
        const bool virgola = x.endsWith(QLatin1Char(','));
        if (virgola != y.endsWith(QLatin1Char(',')))
            return false;
        if (virgola) {
            x.chop(1);
            y.chop(1);
        }
        if (x == y)
            continue;
        if (!x.endsWith(QLatin1Char('.')) || y.size() < x.size() || !y.startsWith(x.chopped(1)))
            return false;
    }
    return true;
}

int VoceProgetto(const char *testo)
{
    for (std::size_t k = 0; k < std::size(VociGenerazioneProgetto); ++k)
        if (StessaVoce(QString::fromUtf8(testo), QString::fromUtf8(VociGenerazioneProgetto[k])))
            return int(k);
    return -1;
}

} // namespace

int TipologiaGenerazioneDaArchivio(int t)
{
    static const int nonSchematizzata = VoceProgetto("Tipologia non schematizzata");
    static const auto voci = [] {
        std::array<int, std::size(VociGenerazioneArchivio)> v{};
        for (std::size_t k = 0; k < v.size(); ++k) {
            const int p = VoceProgetto(VociGenerazioneArchivio[k]);
            v[k] = p >= 0 ? p : nonSchematizzata;
        }
        return v;
    }();
    return t >= 0 && t < int(voci.size()) ? voci[std::size_t(t)] : nonSchematizzata;
}

void ScriviGeneratoreNelProgetto(const GeneratoreArchivio &g, const QByteArray &immagine)
{
    auto &d = DatiProgetto;
    if (g.tipo == 0) {
        d.descrizione_generatore = QStringLiteral("Generatore a combustione ");
        d.tipog = QStringLiteral("C");
    } else if (g.tipo == 1) {
        d.descrizione_generatore = QStringLiteral("Pompa di calore ");
        d.tipog = QStringLiteral("P");
    } else {
        d.descrizione_generatore.clear();
    }
    d.marca_generatore = g.marca;
    d.modello_generatore = g.modello;
    d.potenza_focolare = PotenzaFocolareDaNominale(g.PotenzaNom);
    d.potenza_ausiliari = g.PotenzaAusiliariElettrici;
    d.COP = g.COP;
    d.resa = g.PotenzaNom;
    d.potenza_utile = g.PotenzaNom;
    d.RendUtile30 = g.Rend30;
    d.RendUtile100 = g.Rend100;
    d.pf = g.pf;
    d.pd = g.pd;
    d.pfbs = g.pfbs;
    d.deltateta = g.TempFluido;
    d.combustibile = g.Combustibile;
    d.TipoCombustibile = g.TipoCombustibile;
    ImpostaDatiCombustibile(g.TipoCombustibile);
    ImpostaFattoriCombustibile(g.TipoCombustibile);
    d.fluido = g.FluidoTermovettore != 0 ? QStringLiteral("N") : QStringLiteral("H");
    d.TipoCaldaia = g.TipoCombustione;
    if (g.TipoPompaCalore == 0)
        d.tipo_pompa = QStringLiteral("E");
    else if (g.TipoPompaCalore == 1)
        d.tipo_pompa = QStringLiteral("C");
    d.rend_generazione_tipo_generatore = TipologiaGenerazioneDaArchivio(g.TipologiaGenerazione);
    immagineGeneratore = immagine;
}

void AzzeraGeneratoreProgetto()
{
    auto &d = DatiProgetto;
    // Generator.
    d.descrizione_generatore.clear();
    d.marca_generatore.clear();
    d.modello_generatore.clear();
    d.combustibile.clear();
    d.tipog = QStringLiteral("C");
    d.tipo_pompa = QStringLiteral("E");
    d.fluido = QStringLiteral("H");
    d.potenza_ausiliari = d.potenza_focolare = d.potenza_utile = d.resa = 0;
    d.COP = 1;
    d.etatu = 1;
    d.deltateta = 50;
    d.pf = 7.5f;
    d.pd = 1.14f;
    d.pfbs = 0.6f;
    d.ta = 12;
    d.TipoCombustibile = 0;
    DatiCombustibile(d.TipoCombustibile, d.PCI, d.PCS);
    d.generatore_temperatura_mandata = 80;
    d.generatore_temperatura_ritorno = 60;
    d.generatore_teta_gn_w = 48;
    d.RendUtile100 = d.RendUtile30 = d.RendComb = 0;
    d.TestNom = 7;
    d.Condensazione_c_max = 0;
    d.Condensazione_c30 = 0.8f;
    d.Condensazione_c50 = 0.1f;
    d.Condensazione_temp_ritorno = 20;
    // Generation method.
    d.rend_generazione = 1;
    d.etatu_depliant = 1;
    d.tipo_calcolo_etatu = 0;
    d.tipo_calcolo_rendimento_generazione = 0;
    d.rend_generazione_tipo_generatore = 9;
    d.rend_generazione_F1 = d.rend_generazione_F2 = d.rend_generazione_F3 = d.rend_generazione_F4 = 0;
    d.rend_generazione_F5 = d.rend_generazione_F6 = d.rend_generazione_F7 = 0;
    d.tipo_bruciatore = 0;
    d.zona_termica_servita = 0;
    d.ubicazione_generatore = 2;
    d.potenza_aux_ele_pieno_carico = d.potenza_aux_ele_carico_intermedio = d.potenza_aux_ele_carico_nullo = 0;
    theta_Pint = 0;
    d.categorizzazione = d.tipo_pareti = d.tipo_mantello = d.tipo_circolazione = d.tipo_scarico = 0;
    d.tempo_attivazione = 24;
    d.tempo_attesa_bruciatore = 0;
    // Distribution.
    d.tipo_calcolo_etad = 0;
    d.etad_11300_2 = 1;
    d.rend_distr_11300_2_prosp_21_1 = d.rend_distr_11300_2_prosp_21_2 = -1;
    d.rend_distr_11300_2_prosp_21_3 = d.rend_distr_11300_2_prosp_21_4 = -1;
    d.potenza_elettrica_distribuzione = 0;
    d.tipo_pompa_elettrica_distribuzione = 0;
    d.ubicazione_serbatoio_accumulo = 0;
    d.numero_tubazioni = 0;
    d.numero_tubazioniACS = 0;
    d.prestazione_energetica_raggiungibile = 0;
    d.prestazione_energetica_raggiungibile_anni = 0;
    // Hot water.
    d.acqua_calda = 0;
    d.ACSInRisc = 0;
    d.Progetto_TempErog = 40;
    d.Progetto_TempRete = 15;
    d.Progetto_Portata = d.Progetto_Giornaliero = d.Volume_acqua_calda = 0;
    d.Volume_acqua_calda_bagni = 0;
    d.Volume_acqua_calda_sup_lorda = 0;
    d.Volume_acqua_calda_tipo_edificio = 0;
    d.Volume_acqua_calda_tipo_edificio_diverso = 0;
    d.Volume_acqua_calda_presenze = 0;
    d.Volume_acqua_calda_giorni_anno = 200;
    d.Percentuale_acs_rinnovabile = 0;
    d.litriOra_numero_allogi = 1;
    d.litriOra_numero_vani = 3;
    d.litriOra_numero_persone = 4;
    d.litriOra_consumo_massimo_orario = 0;
    d.litriOra_tipologia_prevalente = 1;
    d.litriOra_tenore_vita = 2;
    d.litriOra_quantita = 250;
    d.litriOra_Tf = 15;
    d.litriOra_Tm = 40;
    d.litriOra_Tc = 60;
    d.litriOra_dp = 2;
    d.litriOra_Pr = 1;
    d.acqua_calda_tipo_sistema = d.acqua_calda_tipo_apparecchio = 0;
    d.acqua_calda_pompa_ricircolo_watt = 0;
    d.acqua_calda_pompa_ricircolo_tipo = 0;
    d.acqua_calda_pompa_collegamento_watt = d.acqua_calda_pompa_collegamento_termica = 0;
    d.acqua_calda_accumulo = 0;
    d.acqua_calda_accumulo_S = d.acqua_calda_accumulo_d = d.acqua_calda_accumulo_lambda = 0;
    d.acqua_calda_accumulo_Kboll = 0;
    d.acqua_calda_accumulo_theta_s = 60;
    d.acqua_calda_accumulo_theta_a = 20;
    d.acqua_calda_marca.clear();
    d.acqua_calda_modello.clear();
    d.acqua_calda_descrizione.clear();
    immagineGeneratore.clear();
}
