#include "engine/stato_calcolo.h"

float &EP_C_nd = Stato().indici_prestazione.EP_C_nd;
float &EP_W_nd = Stato().indici_prestazione.EP_W_nd;
float &eta_2105_H = Stato().indici_prestazione.eta_2105_H;
float &eta_2105_C = Stato().indici_prestazione.eta_2105_C;
float &eta_2105_W = Stato().indici_prestazione.eta_2105_W;
float &A_sol_est = Stato().indici_prestazione.A_sol_est;
float &prestazione_estiva_lim = Stato().indici_prestazione.prestazione_estiva_lim;
float &Yie = Stato().indici_prestazione.Yie;
int &Yie_applicabile = Stato().indici_prestazione.Yie_applicabile;
float &H_primo_T = Stato().indici_prestazione.H_primo_T;
float &H_primo_T_lim = Stato().indici_prestazione.H_primo_T_lim;
PerStruttura &trasmittanza_con_ponti = Stato().indici_prestazione.trasmittanza_con_ponti;
PerStruttura &trasmittanza_limite = Stato().indici_prestazione.trasmittanza_limite;
PerStruttura &trasmittanza_limite_ecobonus = Stato().indici_prestazione.trasmittanza_limite_ecobonus;
PerStrutturaInt &verifica_trasmittanza = Stato().indici_prestazione.verifica_trasmittanza;
PerStrutturaInt &verifica_ecobonus = Stato().indici_prestazione.verifica_ecobonus;
