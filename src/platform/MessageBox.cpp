#include "platform/MessageBox.h"

#include <cstdio>

namespace {
// Without a user interface (a tool, or a service not yet installed) the message
// is not lost: it goes to standard error and the default button is taken.
class MessaggiSuConsole : public MessageBoxService {
public:
    int mostra(const QString& prompt, int stile, const QString& titolo) override {
        std::fprintf(stderr, "%s%s\n", titolo.isEmpty() ? "" : qPrintable(titolo + ": "),
                     qPrintable(prompt));
        const int pulsanti = stile & 7;
        return pulsanti == vb::YesNoCancel || pulsanti == vb::YesNo ? vb::Yes : vb::OK;
    }
};
} // namespace

template <> MessageBoxService* Servizio<MessageBoxService>::predefinito() {
    static MessaggiSuConsole console;
    return &console;
}

int MsgBox(const QString& prompt, int stile, const QString& titolo) {
    return ServizioMessaggi::attuale().mostra(prompt, stile, titolo);
}
