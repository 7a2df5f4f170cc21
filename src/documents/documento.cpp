#include "documents/documento.h"

#include "engine/vista_risultati.h"
#include "impostazioni/impostazioni_programma.h"
#include "model/messaggi.h"
#include "model/orologio.h"
#include "model/stato_progetto.h"
#include "platform/valori.h"
#include "platform/controllo_testo.h"
#include "platform/impostazioni.h"

StatoDocumento DatiDocumento;
int LunghezzaPrevistaDocumento = 0;

const QString FormatoEnergiaMJ = QStringLiteral("###,###,###,###,##0;-###,###,###,###,##0;\\-");
const QString FormatoEnergiaKWh = QStringLiteral("###,###,###,###,##0.0;-###,###,###,###,##0.0;#;\\-");
const QString FormatoEnergiaDebug = QStringLiteral("###############0;-#################0;\\-");

namespace {

AmbienteDocumenti ambientePredefinito;
AmbienteDocumenti *ambienteInstallato = nullptr;
bool clessidraDocumento = false;

} // namespace

AmbienteDocumenti &ambienteDocumenti() { return ambienteInstallato ? *ambienteInstallato : ambientePredefinito; }
void InstallaAmbienteDocumenti(AmbienteDocumenti *a) { ambienteInstallato = a; }

// The settings record of the run, read once at start-up and kept by the options dialog.
QString AmbienteDocumenti::u_misura() const { return Impostazioni.u_misura; }
bool AmbienteDocumenti::ModalitaDebug() const { return ::ModalitaDebug; }
QString AmbienteDocumenti::OptPrintFont() const { return Impostazioni.OptPrintFont; }
int AmbienteDocumenti::StampaData() const { return Impostazioni.StampaData; }
int AmbienteDocumenti::Colore() const { return Impostazioni.StampaColore; }
int AmbienteDocumenti::StampaProgettista() const { return Impostazioni.StampaProgettista; }
QString AmbienteDocumenti::ProgettistaIntestazione() const { return Impostazioni.ProgettistaIntestazione; }
QString AmbienteDocumenti::SocietaIntestazione() const { return Impostazioni.SocietaIntestazione; }

double AmbienteDocumenti::FattoreBMPRelazioni() const
{
    return std::clamp(double(Impostazioni.FattoreBMPRelazioni), 0.5, 1.5);
}

QMarginsF AmbienteDocumenti::MarginiPagina() const
{
    const ImpostazioniProgramma &i = Impostazioni;
    return {i.MarginLeft, i.MarginTop, i.MarginRight, i.MarginBottom};
}

int AmbienteDocumenti::GiorniRiscaldamentoMese(int mese) const
{
    const VistaRisultati ris;
    return mese >= 1 && mese <= MesiAnno ? ris.Stagione().GGme[std::size_t(mese)] : 0;
}

bool AmbienteDocumenti::SoftwareCertificatoCTI() const
{
    return RisultatiSoftwareCertificati();
}

QDateTime AmbienteDocumenti::Adesso() const { return OraAttuale(); }

void StatoDocumento::SvuotaRighe()
{
    CelleRiga.fill(QString());
    AllineamentiColonne.fill(0);
    LarghezzeColonne.fill(0);
}

void IniziaDocumento(ControlloTesto &ctl)
{
    const AmbienteDocumenti &a = ambienteDocumenti();
    DatiDocumento.EtichettaEnergiaDocumento = QStringLiteral("[MJ]");
    DatiDocumento.FormatoEnergiaDocumento = FormatoEnergiaMJ;
    DatiDocumento.DivisoreEnergiaDocumento = 1;
    if (a.u_misura() == QLatin1String("kWh")) {
        DatiDocumento.EtichettaEnergiaDocumento = QStringLiteral("[kWh]");
        DatiDocumento.DivisoreEnergiaDocumento = 3.6f;
        DatiDocumento.FormatoEnergiaDocumento = a.ModalitaDebug() ? FormatoEnergiaDebug : FormatoEnergiaKWh;
    }
    if (!clessidraDocumento) {
        messaggi().Clessidra(true);
        clessidraDocumento = true;
    }
    ctl.Cancella();
    ctl.Aggiorna();

    // A stored margin may carry decimals.
    const QMarginsF margini = a.MarginiPagina();
    auto margine = [](double twips) { return int(ArrotondaInteroPari(twips)); };
    ctl.SetPageMarginL(margine(margini.left()));
    ctl.SetPageMarginR(margine(margini.right()));
    ctl.SetPageMarginT(margine(margini.top()));
    ctl.SetPageMarginB(margine(margini.bottom()));

    const QString font = a.OptPrintFont();
    ctl.SetNomeFont(font);
    DatiDocumento.IdTabellaCorrente = 11;
    if (ctl.PartiIntestazione() == 0)
        ctl.ImpostaPartiIntestazione(ControlloTesto::ParteIntestazione | ControlloTesto::PartePiePagina);

    ctl.ImpostaDestinazioneModifica(ControlloTesto::PiePagina);
    ctl.SetDimensioneFont(6);
    ctl.SetNomeFont(font);
    if (a.StampaData() == 1)
        ctl.InserisciTesto(QStringLiteral("Report generato da: Rododiz Ovuvidedivez 10 - ") +
                           a.Adesso().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    ctl.InserisciTesto(QStringLiteral("\r\n"));
    ctl.SetAllineamento(1);
    ctl.SetDimensioneFont(8);
    ctl.SetNomeFont(font);
    ctl.FieldInsert(QString());
    ctl.SetFieldType(ctl.FieldCurrent(), ControlloTesto::CampoNumeroPagina);

    if (a.StampaProgettista() > 0) {
        ctl.ImpostaDestinazioneModifica(ControlloTesto::Intestazione);
        ctl.SetDimensioneFont(8);
        ctl.SetNomeFont(font);
        QString riga;
        if (!a.ProgettistaIntestazione().trimmed().isEmpty())
            riga = QStringLiteral("Progettista: ") + a.ProgettistaIntestazione().trimmed() + QLatin1Char(' ');
        if (!a.SocietaIntestazione().trimmed().isEmpty())
            riga += QStringLiteral("Società: ") + a.SocietaIntestazione().trimmed();
        riga = riga.trimmed();
        ctl.InserisciTesto(riga);
        if (!TitoloProgetto.isEmpty()) {
            if (!riga.isEmpty())
                ctl.InserisciTesto(QStringLiteral(" - "));
            ctl.InserisciTesto(TitoloProgetto);
        }
        ctl.InserisciTesto(QStringLiteral("\r\n"));
        ctl.SetAllineamento(0);
    }
    ctl.ImpostaDestinazioneModifica(ControlloTesto::Corpo);
    ctl.ApriModificaUnica();
}

void ConcludiDocumento(ControlloTesto &ctl)
{
    ctl.ChiudiModificaUnica();
    ctl.SetSelStart(0);
    ctl.ImpostaScrollOffset(0);
    if (clessidraDocumento) {
        messaggi().Clessidra(false);
        clessidraDocumento = false;
    }
}

int ConvertiMillimetriInTwips(float millimetri) { return int(ArrotondaInteroPari(millimetri / 25.4 * 1440)); }

double ConvertiTwipsInMillimetri(float twips) { return twips / 567.0 * 10; }

QString CapitalizzaParole(const QString &testo)
{
    if (testo.isEmpty())
        return {};
    const QString basso = testo.toLower();
    QString r = basso;
    r[0] = r.at(0).toUpper();
    for (qsizetype i = 1; i < r.size(); ++i)
        if (basso.at(i - 1) == QLatin1Char(' '))
            r[i] = r.at(i).toUpper();
    return r;
}

namespace {
const char *const NomiMesiDocumento[12] = {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno",
                                           "Luglio", "Agosto", "Settembre", "Ottobre", "Novembre", "Dicembre"};
}

QString RicavaNomeMese(double giorno)
{
    if (!std::isfinite(giorno) || std::abs(giorno) > 3e6)
        return {};
    const QDate d = QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(giorno)));
    return d.isValid() ? QString::fromLatin1(NomiMesiDocumento[d.month() - 1]) : QString();
}

QString IntestazioneMese(int mese)
{
    if (mese < 1 || mese > 12)
        return {};
    return CapitalizzaParole(QString::fromLatin1(NomiMesiDocumento[mese - 1])).left(3);
}

QString NomeCombustibile(int codice)
{
    static const char *const nomi[] = {"Metano",  "GPL",            "Gasolio",    "Carbone", "Legna secca", "Butano",
                                       "Benzina", "Alcool etilico", "Trementina", "Pellet",  "Altro"};
    return codice >= 0 && codice <= 10 ? QString::fromLatin1(nomi[codice]) : QString();
}
