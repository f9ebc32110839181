#pragma once

#include <QString>

// The program folder: where the executable, nomeload, the help file and the
// cursor live. Tests point it at a temporary folder.
namespace App {
QString Path();
void impostaPath(const QString& cartella);
} // namespace App
