#pragma once

#include "platform/Servizio.h"

#include <QString>
#include <optional>

// What an open or save dialog is asked to show.
struct RichiestaDialogo {
    bool salva = false;
    QString titolo;
    QString filtro; // "Descrizione|modello|..." as the program writes it
    QString cartellaIniziale;
    QString nomeFile;
    int flags = 0;
};

class DialogoFileService {
public:
    virtual ~DialogoFileService() = default;
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<QString> mostra(const RichiestaDialogo& richiesta) = 0;
};

using ServizioDialogoFile = Servizio<DialogoFileService>;

// The open/save dialog control: its properties persist between uses, and a
// cancel is error 32755 when CancelError is set.
class CommonDialog {
public:
    bool CancelError = false;
    int Flags = 0;
    QString InitDir;
    QString Filter;
    QString FileName;
    QString DialogTitle;

    void ShowOpen() { mostra(false); }
    void ShowSave() { mostra(true); }

private:
    void mostra(bool salva);
};
