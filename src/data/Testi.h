#pragma once

#include <QString>
#include <cstdint>

// Path and text helpers of the diary. Paths may use "\" or "/" as separator.

QString SoloNomeFile(const QString& NomeFile);    // file name without folder and extension
QString CAPTIONDIR(const QString& NomeFile);      // the data folder of a diary path
QString TogliEstensione(const QString& NomeFile); // the text before the last "."
int16_t CAPTIONPATH(const QString& NomeFile1, const QString& NomeFile2); // 0: same diary folder
QString InserisciPunto(const QString& Testo); // thousands dot before the last three digits
QString TogliPunto(const QString& Testo);     // without its first "."
QString ControlloMaiuscole(QString& Testo);   // lower-cases capitals that follow a letter
int16_t TestoPresente(const QString& Testo);  // 1 when the text holds a non-blank character
