#include "platform/caratteri_programma.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QList>

namespace {

const QString Arial = QStringLiteral("Arial");

QList<int> &FacceCaricate()
{
    static QList<int> id;
    return id;
}

QString &Avviso()
{
    static QString testo;
    return testo;
}

} // namespace

QString InstallaCaratteriProgramma(const QString &cartella)
{
    for (int id : FacceCaricate())
        QFontDatabase::removeApplicationFont(id);
    FacceCaricate().clear();
    QFont::removeSubstitutions(Arial);

    QStringList mancanti;
    bool regolare = false;
    for (const char *faccia : {"Regular", "Bold", "Italic", "BoldItalic"}) {
        const QString file = QDir(cartella).filePath(QStringLiteral("LiberationSans-%1.ttf").arg(QLatin1String(faccia)));
        const int id = QFontDatabase::addApplicationFont(file);
        if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(FamigliaProgramma))) {
            if (id >= 0)
                QFontDatabase::removeApplicationFont(id);
            mancanti << QDir::toNativeSeparators(file);
            continue;
        }
        FacceCaricate() << id;
        regolare = regolare || QLatin1String(faccia) == QLatin1String("Regular");
    }
    // Bold and italic alone would draw every plain text in another family: the regular face decides.
    if (regolare)
        QFont::insertSubstitution(Arial, QLatin1String(FamigliaProgramma));
    Avviso() = mancanti.isEmpty()
                   ? QString()
                   : QStringLiteral("Carattere %1 non trovato (%2; pacchetto fonts-liberation2): "
                                    "i testi in Arial usano un carattere del sistema e possono uscire dai riquadri.")
                         .arg(QLatin1String(FamigliaProgramma), mancanti.join(QStringLiteral(", ")));
    return Avviso();
}

QString AvvisoCaratteriProgramma() { return Avviso(); }
