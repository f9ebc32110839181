/*
 * Opens one shared help window on the contents or on the keyword search, reading the help file
 * again at each call. The window is made only after a read succeeds and none exists. It is
 * destroyed at aboutToQuit or when the engine goes, after which the QPointer reads null.
 */
#include "platform_widgets/GuidaQt.h"

#include "platform/MessageBox.h"
#include "platform_widgets/FinestraGuida.h"

#include <QCoreApplication>

GuidaQt::~GuidaQt() {
    // After the application is gone no widget may be touched; the process is ending anyway.
    if (QCoreApplication::instance()) chiudi();
}

bool GuidaQt::winHelp(const QString& fileGuida, int comando, std::uint32_t) {
    // Any other command is declined with false and no message.
    if (comando != vb::HelpTab && comando != vb::HelpPartialKey) return false;
    LetturaGuida lettura = leggiGuida(fileGuida);
    if (lettura.esito != EsitoGuida::Letta) {
        MsgBox(messaggioGuida(lettura.esito, fileGuida), vb::Exclamation);
        return false;
    }
    if (!finestra_) finestra_ = new FinestraGuida;
    finestra_->carica(std::move(lettura.contenuto));
    if (comando == vb::HelpTab)
        finestra_->mostraSommario();
    else
        finestra_->mostraRicerca();
    finestra_->showNormal();
    finestra_->raise();
    finestra_->activateWindow();
    return true;
}

FinestraGuida* GuidaQt::finestra() const {
    return finestra_;
}

void GuidaQt::chiudi() {
    // Deleting a null pointer does nothing, so calling this again after the window is gone does
    // nothing.
    delete finestra_.data();
}

void installaGuidaQt() {
    static GuidaQt guida;
    ServizioGuida::installa(&guida);
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                     [] { guida.chiudi(); });
}
