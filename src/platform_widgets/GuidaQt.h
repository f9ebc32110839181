#pragma once

#include "platform/Guida.h"

#include <QPointer>

class FinestraGuida;

// The help engine on screen: one help window at a time, read afresh from the
// file at every call. A file that cannot be shown is explained in a message box
// and the call fails.
class GuidaQt : public GuidaService {
public:
    GuidaQt() = default;
    ~GuidaQt() override;
    GuidaQt(const GuidaQt&) = delete;
    GuidaQt& operator=(const GuidaQt&) = delete;

    bool winHelp(const QString& fileGuida, int comando, std::uint32_t dati) override;

    FinestraGuida* finestra() const;
    void chiudi();

private:
    QPointer<FinestraGuida> finestra_;
};

// Installs the on-screen help engine for the rest of the run. Needs a QApplication.
void installaGuidaQt();
