// Puts the tools into the program: the options dialog on "menu_esercizio", the developer folder of
// the calculation and its monthly dump.
#pragma once

class QWidget;

void RegistraStrumenti(QWidget *principale);
