#pragma once

#include <QStringView>

// Whether a file name matches a pattern in which * stands for any run of
// characters and ? for any one character; every other character stands for
// itself. Case counts where the file system's names are case-sensitive.
bool corrispondeModello(QStringView nome, QStringView modello);
