#pragma once

#include <QStringList>

// Installs the real, on-screen implementations of the platform services.
// Needs a QApplication.
void installaServiziQt();

// The program's filter "Descrizione|modello|..." as Qt's name filters
// "Descrizione (modello modello)".
QStringList filtriQt(const QString& filtro);
