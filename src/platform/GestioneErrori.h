#pragma once

#include "platform/MessageBox.h"
#include "platform/RuntimeError.h"

namespace vb {
// The prefix of errors reported without a procedure's name.
inline const QString kPrefissoErrore = QStringLiteral("ERRORE : ");
} // namespace vb

// Runs the body of a procedure that catches every run-time error itself: an
// error is reported as "prefisso" + number + " " + description (OK, no icon)
// and the procedure returns normally. Returns false when an error was reported.
template <typename Corpo> bool conSegnalazione(const QString& prefisso, Corpo&& corpo) {
    try {
        corpo();
        return true;
    } catch (const RuntimeError& e) {
        MsgBox(testoErrore(prefisso, e));
        return false;
    }
}

// The same for a procedure or handler that reports under its own name.
template <typename Corpo> bool conRapporto(const QString& nome, Corpo&& corpo) {
    return conSegnalazione(nome + QStringLiteral(" - ERRORE : "), std::forward<Corpo>(corpo));
}

// The same for the readers whose report is "ERRORE : ", the error's description
// and `coda` (the file's name), without the number.
template <typename Corpo> bool conSegnalazioneSenzaNumero(const QString& coda, Corpo&& corpo) {
    try {
        corpo();
        return true;
    } catch (const RuntimeError& e) {
        MsgBox(vb::kPrefissoErrore + e.description + coda);
        return false;
    }
}
