#include "model/ape_convenzionale.h"


QString UnitaCaricataDescrizione;
float UnitaCaricataSuperficie = 0;
float UnitaCaricataEPi = 0;
float UnitaCaricataEPren = 0;
float UnitaCaricataEPglnrenRif = 0;
