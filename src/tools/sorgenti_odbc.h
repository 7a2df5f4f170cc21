// The data sources of the machine's ODBC driver manager, for the archive page of the options.
#pragma once

#include <QStringList>

// "(None)" followed by the name of every data source the driver manager knows (user and system),
// in its order; "(None)" alone when the manager cannot be reached.
QStringList SorgentiDatiODBC();
