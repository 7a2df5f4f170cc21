#include "servizi_finestre/sottosistemi.h"

Sottosistemi &sottosistemi()
{
    static Sottosistemi s;
    return s;
}
