#pragma once

#include <memory>

class QPrinter;

// The print system behind the default printer. Qt finds the printer and sends
// the job, but says nothing when the queue does not take it; where CUPS is the
// print system, it is asked.
class SistemaDiStampa {
public:
    virtual ~SistemaDiStampa() = default;
    // A printer set up to send to the default queue; null when no printer can be reached.
    virtual std::unique_ptr<QPrinter> predefinita() = 0;
    // Whether the printer's queue takes new jobs now; yes where the system cannot tell.
    virtual bool accettaLavori(const QPrinter& stampante) = 0;
    // Right after a job was sent to the printer: whether the queue took it.
    virtual bool lavoroCreato(const QPrinter& stampante) = 0;
};

// The system's own: Qt, and libcups where the program was built with its
// headers and the library is installed.
SistemaDiStampa& sistemaDiStampaQt();
