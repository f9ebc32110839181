#include "platform_widgets/SistemaDiStampa.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#ifdef VORLEN_CUPS
#include <QByteArray>
#include <cstring>
#include <cups/cups.h>
#include <dlfcn.h>
#include <optional>
#endif

namespace {

#ifdef VORLEN_CUPS
// libcups pulls in some twenty libraries (TLS, Kerberos, service discovery)
// that a start-up would load for nothing: it is opened when a job first goes
// to a printer. Qt's CUPS back end has loaded it by then, so this is the very
// instance that sent the job and keeps its status.
struct LibCups {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsLastError) lastError = nullptr;
};

template <typename Funzione> bool trova(void* libreria, const char* nome, Funzione& funzione) {
    funzione = reinterpret_cast<Funzione>(dlsym(libreria, nome));
    return funzione != nullptr;
}

std::optional<LibCups> apriLibCups() {
    void* libreria = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!libreria) return std::nullopt;
    LibCups cups;
    if (trova(libreria, "cupsGetNamedDest", cups.getNamedDest) &&
        trova(libreria, "cupsGetOption", cups.getOption) &&
        trova(libreria, "cupsFreeDests", cups.freeDests) &&
        trova(libreria, "cupsLastError", cups.lastError))
        return cups;
    dlclose(libreria);
    return std::nullopt;
}

// Null where the library or one of its functions is missing: the program then
// prints as Qt alone does. The library stays open for the program's life.
const LibCups* libCups() {
    static const std::optional<LibCups> cups = apriLibCups();
    return cups ? &*cups : nullptr;
}
#endif

class SistemaQt : public SistemaDiStampa {
public:
    std::unique_ptr<QPrinter> predefinita() override {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) return nullptr;
        return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }

#ifdef VORLEN_CUPS
    bool accettaLavori(const QPrinter& stampante) override {
        const LibCups* cups = libCups();
        if (!cups) return true;
        // Qt names a queue's instance "queue/instance".
        const QString nome = stampante.printerName();
        const qsizetype barra = nome.indexOf(u'/');
        const QByteArray coda = nome.left(barra).toLocal8Bit();
        const QByteArray istanza = barra < 0 ? QByteArray() : nome.mid(barra + 1).toLocal8Bit();
        cups_dest_t* dest = cups->getNamedDest(CUPS_HTTP_DEFAULT, coda.constData(),
                                               istanza.isEmpty() ? nullptr : istanza.constData());
        // A queue the print system no longer finds takes nothing.
        if (!dest) return false;
        const char* accetta =
            cups->getOption("printer-is-accepting-jobs", dest->num_options, dest->options);
        const bool si = !accetta || std::strcmp(accetta, "false") != 0;
        cups->freeDests(1, dest);
        return si;
    }

    // Qt's CUPS back end sends the job through this same libcups and drops its
    // answer; libcups keeps the status of the last request on this thread.
    bool lavoroCreato(const QPrinter&) override {
        const LibCups* cups = libCups();
        return !cups || cups->lastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
    }
#else
    bool accettaLavori(const QPrinter&) override {
        return true;
    }
    bool lavoroCreato(const QPrinter&) override {
        return true;
    }
#endif
};

} // namespace

SistemaDiStampa& sistemaDiStampaQt() {
    static SistemaQt sistema;
    return sistema;
}
