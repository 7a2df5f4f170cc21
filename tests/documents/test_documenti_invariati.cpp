// The documents of the four shared complete projects, letter by letter and format by format, against
// the files written by the code before the text layer's writers were made faster: the rich text and
// the HTML the control saves, and a listing of every paragraph's, run's and cell's own format. The
// pictures' pixels are left out (they are drawn by the chapters, not by the layer, and depend on the
// machine's fonts); where a picture stands and its size stay in.
//
// The reference holds each file's SHA-256 and size (the files themselves are tens of megabytes). A file
// that differs is written beside the test program (documenti_invariati/), to be compared with the one
// the earlier code writes under DERUVOD_SCRIVI_RIFERIMENTI=1, which writes the reference anew instead
// of comparing: only on purpose, with the code whose output is the reference.
#include "ambiente_documenti_prova.h"
#include "common/locale_prova.h"
#include "finestra_prova.h"
#include "progetti_prova.h"
#include "progetto_grande.h"

#include "documents/documento.h"
#include "documents/genera_documento.h"
#include "documents/legge10/relazione_legge10.h"
#include "engine/calcolo.h"
#include "engine/stato_calcolo.h"
#include "model/progetto.h"
#include "platform/controllo_testo.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

const QString Riferimento = QStringLiteral(DERUVOD_FIXTURES "/documents/documenti_invariati.txt");

bool ScriviRiferimenti() { return qEnvironmentVariableIntValue("DERUVOD_SCRIVI_RIFERIMENTI") == 1; }

// Name, SHA-256 and size of each file, one a line.
QMap<QString, QString> LeggiRiferimento()
{
    QMap<QString, QString> r;
    QFile f(Riferimento);
    if (!f.open(QIODevice::ReadOnly))
        return r;
    for (const QByteArray &riga : f.readAll().split('\n')) {
        const QList<QByteArray> parti = riga.trimmed().split(' ');
        if (parti.size() == 3)
            r.insert(QString::fromLatin1(parti[0]), QString::fromLatin1(parti[1] + ' ' + parti[2]));
    }
    return r;
}

QString Impronta(const QByteArray &dati)
{
    return QString::fromLatin1(QCryptographicHash::hash(dati, QCryptographicHash::Sha256).toHex()) + QLatin1Char(' ') +
           QString::number(dati.size());
}

void ScriviAccanto(const QString &nome, const QByteArray &dati)
{
    const QString cartella = QCoreApplication::applicationDirPath() + QStringLiteral("/documenti_invariati");
    QDir().mkpath(cartella);
    QFile f(cartella + QLatin1Char('/') + nome);
    if (f.open(QIODevice::WriteOnly))
        f.write(dati);
}


// The picture data of the saved files left out.
QString SenzaPixel(QString s)
{
    static const QRegularExpression base64(QStringLiteral("data:image/png;base64,[A-Za-z0-9+/=]*"));
    static const QRegularExpression esadecimale(QStringLiteral("(\\\\picscaley-?\\d+\\n)[0-9a-f\\n]*\\}"));
    s.replace(base64, QStringLiteral("data:image/png;base64,"));
    s.replace(esadecimale, QStringLiteral("\\1}"));
    return s;
}

QString Proprieta(const QTextFormat &f)
{
    QStringList r;
    const QMap<int, QVariant> p = f.properties();
    for (auto it = p.begin(); it != p.end(); ++it) {
        QString v;
        if (it.value().canConvert<QString>())
            v = it.value().toString();
        else if (it.value().metaType() == QMetaType::fromType<QBrush>())
            v = it.value().value<QBrush>().color().name() + QLatin1Char('/') + QString::number(it.value().value<QBrush>().style());
        else if (it.value().metaType() == QMetaType::fromType<QStringList>())
            v = it.value().toStringList().join(QLatin1Char(','));
        else
            v = QString::fromLatin1(it.value().typeName());
        if (it.key() == QTextFormat::ObjectIndex)
            v = QStringLiteral("*"); // the number Qt gives the object, not a format of the document
        r << QString::number(it.key(), 16) + QLatin1Char('=') + v;
    }
    return r.join(QLatin1Char(' '));
}

// Every paragraph of the frame with its format and its char format, every run with its own, every
// table cell with its format, in document order.
void Elenca(QTextFrame *cornice, QString &r)
{
    if (auto *t = qobject_cast<QTextTable *>(cornice)) {
        r += QStringLiteral("tabella %1x%2 %3\n").arg(t->rows()).arg(t->columns()).arg(Proprieta(t->format()));
        for (int riga = 0; riga < t->rows(); ++riga)
            for (int c = 0; c < t->columns(); ++c) {
                const QTextTableCell cella = t->cellAt(riga, c);
                if (cella.row() != riga || cella.column() != c)
                    continue;
                r += QStringLiteral("cella %1,%2 %3\n").arg(riga).arg(c).arg(Proprieta(cella.format()));
                for (auto it = cella.begin(); !it.atEnd(); ++it)
                    if (it.currentFrame())
                        Elenca(it.currentFrame(), r);
                    else if (it.currentBlock().isValid()) {
                        const QTextBlock b = it.currentBlock();
                        r += QStringLiteral("  paragrafo %1 | %2\n").arg(Proprieta(b.blockFormat()), Proprieta(b.charFormat()));
                        for (auto f = b.begin(); !f.atEnd(); ++f)
                            r += QStringLiteral("    %1 | %2\n").arg(f.fragment().text(), Proprieta(f.fragment().charFormat()));
                    }
            }
        return;
    }
    for (auto it = cornice->begin(); !it.atEnd(); ++it) {
        if (it.currentFrame()) {
            Elenca(it.currentFrame(), r);
        } else if (it.currentBlock().isValid()) {
            const QTextBlock b = it.currentBlock();
            r += QStringLiteral("paragrafo %1 | %2\n").arg(Proprieta(b.blockFormat()), Proprieta(b.charFormat()));
            for (auto f = b.begin(); !f.atEnd(); ++f)
                r += QStringLiteral("  %1 | %2\n").arg(f.fragment().text(), Proprieta(f.fragment().charFormat()));
        }
    }
}

QString Formati(const ControlloTesto &ctl)
{
    QString r;
    for (const auto parte : {ControlloTesto::Intestazione, ControlloTesto::PiePagina, ControlloTesto::Corpo}) {
        r += QStringLiteral("== parte %1\n").arg(int(parte));
        Elenca(ctl.Documento(parte)->rootFrame(), r);
    }
    return r;
}

void Confronta(const QString &nome, const QByteArray &attuale)
{
    const QString impronta = Impronta(attuale);
    if (ScriviRiferimenti()) {
        ScriviAccanto(nome, attuale);
        QMap<QString, QString> r = LeggiRiferimento();
        r.insert(nome, impronta);
        QFile f(Riferimento);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (auto it = r.begin(); it != r.end(); ++it)
            f.write((it.key() + QLatin1Char(' ') + it.value() + QLatin1Char('\n')).toLatin1());
        return;
    }
    const QMap<QString, QString> r = LeggiRiferimento();
    ASSERT_TRUE(r.contains(nome)) << nome.toStdString() << " has no reference in " << Riferimento.toStdString();
    if (r.value(nome) != impronta) {
        ScriviAccanto(nome, attuale);
        ADD_FAILURE() << nome.toStdString() << " is not the document the earlier code wrote (written to "
                      << QCoreApplication::applicationDirPath().toStdString() << "/documenti_invariati)";
    }
}

void ConfrontaDocumento(const QString &nome, const ControlloTesto &ctl)
{
    Confronta(nome + QStringLiteral(".rtf"), SenzaPixel(QString::fromLatin1(ctl.Rtf())).toLatin1());
    Confronta(nome + QStringLiteral(".html"), SenzaPixel(QString::fromUtf8(ctl.Html())).toUtf8());
    Confronta(nome + QStringLiteral(".formati"), Formati(ctl).toUtf8());
}

TEST(DocumentiInvariati, RelazioneDiCalcoloDeiQuattroProgetti)
{
    LocaleProva numeri("C");
    for (std::size_t p = 0; p < ProgettiProva.size(); ++p) {
        SCOPED_TRACE(ProgettiProva[p].nome);
        AmbienteProva calcolo;
        AmbienteDocumentiProva documenti;
        // MJ for one project, kWh for the others: both energy formats of the tables.
        if (p == 3)
            documenti.unita = QStringLiteral("MJ");
        CostruisciProgettoProva(calcolo, ProgettiProva[p].costruisci);
        FinestraProva finestra;
        ASSERT_TRUE(GeneraDocumento(finestra, QStringLiteral("Relazione di calcolo")));
        ConfrontaDocumento(QStringLiteral("relazione_%1").arg(p + 1), finestra.ctl);
    }
}

TEST(DocumentiInvariati, RelazioneLegge10DellaCasaConPompaDiCalore)
{
    LocaleProva numeri("C");
    AmbienteProva calcolo;
    AmbienteDocumentiProva documenti;
    CostruisciProgettoProva(calcolo, ProgettiProva[1].costruisci);
    EseguiCalcolo();
    ControlloTesto ctl;
    GeneraRelazioneTecnicaLegge10(ctl);
    ConfrontaDocumento(QStringLiteral("legge10_2"), ctl);
}

// The block of flats of the benchmarks (100 zones, 2,000 structures and bridges, every service): its
// long tables take their rows from the control's stock of spare rows, which the four projects' do not.
TEST(DocumentiInvariati, RelazioneDiCalcoloDelCondominio)
{
    LocaleProva numeri("C");
    AmbienteProva calcolo;
    AmbienteDocumentiProva documenti;
    bench::Condominio();
    bench::ComeNuovo();
    // A project the engine refuses gets no report: the reference would then hold nothing.
    EseguiCalcolo();
    ASSERT_EQ(CalcoloNonValido, 0) << QStringList(ElencoNote.Testi().begin(), ElencoNote.Testi().end()).join(u'\n').toStdString();
    FinestraProva finestra;
    ASSERT_TRUE(GeneraDocumento(finestra, QStringLiteral("Relazione di calcolo")));
    ConfrontaDocumento(QStringLiteral("relazione_condominio"), finestra.ctl);
}

} // namespace
