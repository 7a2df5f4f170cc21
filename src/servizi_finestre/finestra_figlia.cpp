#include "servizi_finestre/finestra_figlia.h"

#include <QImage>

namespace {
const QString NonDisponibile = QStringLiteral("questa finestra non offre l'operazione.");
}

QString FinestraFiglia::ImportaTabella(const QString &) { return NonDisponibile; }
QString FinestraFiglia::EsportaTabella(const QString &) { return NonDisponibile; }
QString FinestraFiglia::EsportaRecordCorrente(const QString &) { return NonDisponibile; }

QString FinestraFiglia::TitoloPaginaSchede(const QString &) const { return {}; }
QImage FinestraFiglia::ImmagineControllo(const QString &) const { return {}; }
