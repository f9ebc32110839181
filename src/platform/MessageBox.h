#pragma once

#include "platform/Servizio.h"

#include <QString>

// Message box styles and answers, with the numbers the program passes around.
namespace vb {
constexpr int OKOnly = 0;
constexpr int OKCancel = 1;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;

constexpr int OK = 1;
constexpr int Cancel = 2;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace vb

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    // Shows the prompt byte for byte and returns the answer (vb::OK, vb::Yes, ...).
    virtual int mostra(const QString& prompt, int stile, const QString& titolo) = 0;
};

using ServizioMessaggi = Servizio<MessageBoxService>;

int MsgBox(const QString& prompt, int stile = vb::OKOnly, const QString& titolo = {});
