#include "shell/sottosistemi.h"

Sottosistemi &sottosistemi()
{
    static Sottosistemi s;
    return s;
}
