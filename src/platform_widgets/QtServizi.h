#pragma once

#include <QStringList>

class DialogoFileService;
class MessageBoxService;

// Installs the real, on-screen implementations of the platform services.
// Needs a QApplication.
void installaServiziQt();

// The real message box and open/save dialog that installaServiziQt installs.
MessageBoxService& messaggiQt();
DialogoFileService& dialogoFileQt();

// The program's filter "Descrizione|modello|..." as Qt's name filters
// "Descrizione (modello modello)".
QStringList filtriQt(const QString& filtro);
