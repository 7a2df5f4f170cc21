#include "tools/opzioni.h"

#include "model/input.h"
#include "platform/valori.h"

#include <cmath>

TabellaLimitiEPi TabellaEPiLimite{};

namespace {

std::array<TabellaTrasmittanzeLimite *, TabelleLimitiU> TabelleU()
{
    return {&TrasmTermStruVertOpache, &TrasmTermStruOrizOpache, &TrasmTermStruOrizOpache2, &TrasmTermChiusure,
            &TrasmTermVetri};
}

std::optional<double> NumeroNelLocale(const QString &testo, const QLocale &locale)
{
    const QString t = testo.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return NumeroLocale(t, locale);
}

QChar Lettera(int zona) { return QChar(u'@' + zona); }

} // namespace

CopiaOpzioni CopiaOpzioniCorrenti()
{
    CopiaOpzioni c;
    c.impostazioni = Impostazioni;
    c.origine = OrigineDati;
    const auto u = TabelleU();
    for (int t = 0; t < TabelleLimitiU; ++t)
        c.U[std::size_t(t)] = *u[std::size_t(t)];
    c.EPi = TabellaEPiLimite;
    c.retini = ImageListRetini;
    return c;
}

void ApplicaCopiaOpzioni(const CopiaOpzioni &c)
{
    Impostazioni = c.impostazioni;
    OrigineDati = c.origine;
    const auto u = TabelleU();
    for (int t = 0; t < TabelleLimitiU; ++t)
        *u[std::size_t(t)] = c.U[std::size_t(t)];
    TabellaEPiLimite = c.EPi;
    if (c.RetiniModificati) {
        // Entry i takes the key of hatch kind i.
        ImageListRetini.Svuota();
        for (int i = 1; i <= c.retini.Conta() && i <= TipologieRetini().size(); ++i)
            ImageListRetini.Aggiungi(i, TipologieRetini()[i - 1], c.retini.Immagine(i).immagine);
    }
}

void RipristinaOpzioni(CopiaOpzioni &c, const QDate &oggi)
{
    ImpostazioniProgramma &p = c.impostazioni;
    p.nome_progettista.clear();
    p.ordine.clear();
    p.provincia_iscrizione.clear();
    p.numero_iscrizione.clear();
    p.StampaColore = 1;
    p.StampaPaginaIniziale = 1;
    p.StampaProgettista = 0;
    p.FattoreBMPRelazioni = 1;
    p.StampaNumeriPagina = 1;
    p.StampaData = 1;
    p.ti = 20;
    p.te = -5;
    p.um_int = 50;
    p.um_est = 90;
    p.ti_sum = 20;
    p.te_sum = 20;
    p.um_int_sum = 80;
    p.um_est_sum = 70;
    // The heating days stay: the settings store recomputes them when it writes.
    for (int z = 1; z <= 6; ++z)
        p.Periodi[std::size_t(z)] = PeriodoPredefinito(z, oggi.year());
    // The system colours stay references, as the settings hold them.
    p.OptBackColor = int(0x80000005u);
    p.OptForeColor = int(0x80000012u);
    p.OptGridColor = int(0x80000004u);
    p.OptAxesColor = 255;
    p.OptDrawFont = p.OptPrintFont = QStringLiteral("Arial");
    p.OptDrawFontSize = 10;
    p.OptAddNumStru = 0;
    p.OptAggDisp = 1;
    p.CoefficientiParametri = ImpostazioniProgramma{}.CoefficientiParametri;
    c.retini = RetiniPredefiniti();
    c.RetiniModificati = false;
    std::array<TabellaTrasmittanzeLimite *, TabelleLimitiU> u;
    for (int t = 0; t < TabelleLimitiU; ++t) {
        c.U[std::size_t(t)].fill(0);
        u[std::size_t(t)] = &c.U[std::size_t(t)];
    }
    InizializzaTabelleCoefficienti(u);
}

const QStringList &TipologieRetini()
{
    static const QStringList tipi = {
        QStringLiteral("Acqua"),      QStringLiteral("Amianto"),     QStringLiteral("Aria"),
        QStringLiteral("Calcestruzzo"), QStringLiteral("Carta"),     QStringLiteral("Fibre min."),
        QStringLiteral("Impermeabilizzanti"), QStringLiteral("Intercapedini"), QStringLiteral("Intonaci"),
        QStringLiteral("Laterizi"),   QStringLiteral("Legnami"),     QStringLiteral("Mat.sfusi"),
        QStringLiteral("Plastiche"),  QStringLiteral("Metalli"),     QStringLiteral("Pannelli"),
        QStringLiteral("Porcellana"), QStringLiteral("Rocce"),       QStringLiteral("Solai"),
        QStringLiteral("Vetro")};
    return tipi;
}

QString TestoFattoreConversione(float etasen, const QLocale &locale)
{
    if (!(etasen > 0 && etasen < 1))
        return {};
    const QString d = locale.decimalPoint();
    return Formato(1.0 / double(etasen), u"#0.0000", {d, locale.groupSeparator()});
}

float FattoreConversioneDaTesto(const QString &testo, const QLocale &locale)
{
    // An empty field, or one that holds no number, is the reference value; a factor above 1 is typed
    // as itself and held as its inverse.
    double e = NumeroNelLocale(testo, locale).value_or(FattoreConversioneRiferimento);
    if (e > 1)
        e = 1 / e;
    return FattoreConversioneValido(e);
}

float FattoreConversioneAllOK(const QString &testo, float memorizzato, const QLocale &locale)
{
    if (testo == TestoFattoreConversione(memorizzato, locale) && FattoreConversioneValido(memorizzato) == memorizzato)
        return memorizzato;
    return FattoreConversioneDaTesto(testo, locale);
}

float TemperaturaContorno(const QString &testo, float precedente, const QLocale &locale)
{
    const auto v = NumeroNelLocale(testo, locale);
    return v ? float(std::clamp(*v, -30.0, 30.0)) : precedente;
}

float UmiditaContorno(const QString &testo, float precedente, const QLocale &locale)
{
    const auto v = NumeroNelLocale(testo, locale);
    return v ? float(std::clamp(*v, 0.0, 100.0)) : precedente;
}

int PaginaInizialeDaTesto(const QString &testo)
{
    const double v = NumeroIniziale(testo);
    if (!(std::fabs(v) < 2147483647.0))
        return 0;
    return int(ArrotondaInteroPari(v));
}

QString TestoPaginaIniziale(int pagina) { return Formato(pagina, u"#############"); }

float FattoreImmaginiDaTesto(const QString &testo, float precedente)
{
    const auto v = LeggiNumero(testo);
    if (!v)
        return precedente;
    return float(ControllaIntervallo(*v, 0.5, 1.5, QStringLiteral("Valore"), 0));
}

QString DomandaOre(int zona) { return QStringLiteral("Ore di accensione giornaliere per la zona  ") + Lettera(zona); }

QString DomandaInizio(int zona, const QDate &oggi)
{
    return QStringLiteral("Data inizio periodo per la zona ") + Lettera(zona) +
           QStringLiteral("\r\n(Inserire la data nella forma 'GG/MM/AAAA' ad esempio '") +
           oggi.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("')");
}

QString DomandaFine(int zona)
{
    return QStringLiteral("Data fine periodo per la zona ") + Lettera(zona) +
           QStringLiteral("\r\n(Inserire la data nella forma 'GG/MM/AAAA' ad esempio '15/08/2001')");
}

std::optional<QString> ModificaOre(CopiaOpzioni &c, int zona, const QString &risposta)
{
    if (risposta.trimmed().isEmpty())
        return std::nullopt;
    const auto v = LeggiNumero(risposta);
    // A negative count of hours is as invalid as one above a day.
    if (!v || *v < 0 || std::fabs(ArrotondaInteroPari(*v)) > 24)
        return QStringLiteral("Numero di ore non valido");
    c.impostazioni.Periodi[std::size_t(zona)].ore = *v;
    return std::nullopt;
}

std::optional<QDate> DataGiornoMeseAnno(const QString &testo)
{
    const QString t = testo.trimmed();
    if (t.size() != 10)
        return std::nullopt;
    const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        return std::nullopt;
    return d;
}

namespace {
void AggiornaGiorni(CopiaOpzioni &c, int zona)
{
    const PeriodoRiscaldamento &p = c.impostazioni.Periodi[std::size_t(zona)];
    c.impostazioni.GiorniRiscaldamento[std::size_t(zona)] = int(p.inizio.daysTo(p.fine)) + 1;
}
} // namespace

std::optional<QString> ModificaInizio(CopiaOpzioni &c, int zona, const QString &risposta)
{
    if (risposta.isEmpty())
        return std::nullopt;
    PeriodoRiscaldamento &p = c.impostazioni.Periodi[std::size_t(zona)];
    const auto d = DataGiornoMeseAnno(risposta);
    if (!d || !(*d < p.fine))
        return QStringLiteral("Data inizio periodo non valida");
    p.inizio = *d;
    AggiornaGiorni(c, zona);
    return std::nullopt;
}

std::optional<QString> ModificaFine(CopiaOpzioni &c, int zona, const QString &risposta)
{
    if (risposta.isEmpty())
        return std::nullopt;
    PeriodoRiscaldamento &p = c.impostazioni.Periodi[std::size_t(zona)];
    const auto d = DataGiornoMeseAnno(risposta);
    if (!d || !(*d > p.inizio))
        return QStringLiteral("Data fine periodo non valida");
    p.fine = *d;
    AggiornaGiorni(c, zona);
    return std::nullopt;
}

QString DomandaLimiteU(int tabella, int riga)
{
    static const char *const testi[] = {
        "Valore limite di Legge della trasmittanza termica U delle strutture opache verticali espresso in [W/m² K] "
        "per la zona climatica ",
        "Valore limite di Legge della trasmittanza termica U delle strutture opache orizzontali o inclinate di "
        "copertura espresso in [W/m² K] per la zona climatica ",
        "Valore limite di Legge della trasmittanza termica U delle strutture opache orizzontali o inclinate di "
        "pavimento espresso in [W/m² K] per la zona climatica ",
        "Valore limite di Legge della trasmittanza termica U delle chiusure trasparenti comprensive degl infissi "
        "espresso in [W/m² K] per la zona climatica "};
    if (tabella < 1 || tabella > 4)
        return {};
    return QString::fromUtf8(testi[tabella - 1]) + Lettera(riga);
}

QString DomandaLimiteEPi(int griglia, int colonna, int riga)
{
    QString t = griglia == 3
                    ? QStringLiteral("Valore limite di Legge dell'indice di prestazione energetica EPi in base al D.Lgs. "
                                     "311/06 , per edifici di classe E1 esclusi collegi, case di pena, conventi e "
                                     "caserme, per la Zona climatica con Gradi Giorno ")
                    : QStringLiteral("Valore limite di Legge dell'indice di prestazione energetica EPi in base al D.Lgs. "
                                     "311/06, per tutti gli altri edifici per la Zona climatica con Gradi Giorno ");
    static const char *const colonne[] = {" superiori a 0",    " da 601 a 900",    " superiori a 900",
                                          " da 901 a 1400",    " superiori a 1400", " da 1401 a 2100",
                                          " superiori a 2100", " da 2101 a 3000 o superiori"};
    if (colonna >= 1 && colonna <= 8)
        t += QString::fromLatin1(colonne[colonna - 1]);
    t += QStringLiteral(" e per il valore del coefficiente di forma S/V ");
    if (riga == 1)
        t += QStringLiteral("maggiore o uguale a 0,2");
    else if (riga == 2)
        t += QStringLiteral("minore o uguale a 0,9");
    return t;
}

CampiOrigine CampiAbilitati(int tipoDati)
{
    CampiOrigine c;
    c.file = tipoDati == TipoDatiFile;
    c.odbc = tipoDati == TipoDatiODBC;
    c.server = tipoDati == TipoDatiServer;
    return c;
}

bool OrigineDaPagina(ImpostazioniOrigineDati &origine, const ImpostazioniOrigineDati &pagina,
                     const QString &passwordDigitata, const QString &percorsoIniziale)
{
    const ImpostazioniOrigineDati prima = origine;
    origine = pagina;
    origine.PwdArchivio = prima.PwdArchivio;
    // The box never shows the stored password: left empty it keeps it.
    origine.PwdSQLServer = passwordDigitata.isEmpty() ? prima.PwdSQLServer : passwordDigitata;
    if (origine.DatabaseName.trimmed() != percorsoIniziale.trimmed())
        return true;
    // Another kind of source, or another source of the same kind, is a new archive as a new path is.
    if (origine.TipoDati != prima.TipoDati)
        return true;
    const auto diverso = [](const QString &a, const QString &b) { return a.trimmed() != b.trimmed(); };
    if (origine.TipoDati == TipoDatiODBC)
        return diverso(origine.DNSString, prima.DNSString);
    if (origine.TipoDati == TipoDatiServer)
        return diverso(origine.ServerSQL, prima.ServerSQL) || diverso(origine.DataBaseSQL, prima.DataBaseSQL) ||
               diverso(origine.UserSQLServer, prima.UserSQLServer) || origine.PwdSQLServer != prima.PwdSQLServer;
    return false;
}
