// "Today" for the platform's own controls: a date picker's first date and the month its calendar opens
// on. The platform stands below the program's clock (model/orologio.h), which hands it its reading
// before main() runs, so nothing here reads the system's date and a test's fixed clock holds here too.
#pragma once

#include <QDate>

using LetturaOggi = QDate (*)();

void ImpostaLetturaOggi(LetturaOggi lettura);
// The installed reading's date; an invalid date while none is installed.
QDate OggiPiattaforma();
