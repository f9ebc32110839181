/*
 * Supplies the default dialog service, which cancels every request, and runs CommonDialog's open
 * and save through whichever service is current.
 */
#include "platform/DialogoFile.h"

#include "platform/RuntimeError.h"

namespace {
// Without a user interface nothing can be chosen: every dialog is cancelled.
class DialogoAnnullato : public DialogoFileService {
public:
    std::optional<QString> mostra(const RichiestaDialogo&) override { return std::nullopt; }
};
} // namespace

template <> DialogoFileService* Servizio<DialogoFileService>::predefinito() {
    static DialogoAnnullato annullato;
    return &annullato;
}

void CommonDialog::mostra(bool salva) {
    const auto scelta = ServizioDialogoFile::attuale().mostra(
        {salva, DialogTitle, Filter, InitDir, FileName, Flags});
    // On cancel, FileName keeps its earlier value, and Annullata is raised only when CancelError
    // is set.
    if (!scelta) {
        if (CancelError) sollevaErrore(Err::Annullata);
        return;
    }
    FileName = *scelta;
}
