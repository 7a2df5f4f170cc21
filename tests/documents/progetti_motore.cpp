// The engine tests' four projects and their calculation environment, for the certificate tests. That
// environment is a class of the same name as the document tests' own (ambiente_prova.h here), so in
// this executable it is compiled under another name.
#define AmbienteProva AmbienteProvaCalcolo
#include "../engine/ambiente_prova.cpp"
#include "../engine/progetti_prova.cpp"
