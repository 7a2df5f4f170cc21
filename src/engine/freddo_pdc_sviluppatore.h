// Developer-mode files of the cooling and heat-pump steps.
#pragma once

bool FileSviluppatoreAttivi();
void ScriviRisultatiRaffrescamento();            // "risultatiRaffrescamento.txt"
void ScriviRisultatiGenerazioneRaffrescamento(); // "pompeCalore.txt"
void ScriviRisultatiPDC();                       // "pompaCalore.csv"
void ScriviRisultatiPDCACS();                    // "pompaCaloreACS.csv"
