#include "platform_widgets/SistemaDiStampa.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#ifdef VORLEN_CUPS
#include <QByteArray>
#include <cstring>
#include <cups/cups.h>
#endif

namespace {

class SistemaQt : public SistemaDiStampa {
public:
    std::unique_ptr<QPrinter> predefinita() override {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) return nullptr;
        return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    }

#ifdef VORLEN_CUPS
    bool accettaLavori(const QPrinter& stampante) override {
        // Qt names a queue's instance "queue/instance".
        const QString nome = stampante.printerName();
        const qsizetype barra = nome.indexOf(u'/');
        const QByteArray coda = nome.left(barra).toLocal8Bit();
        const QByteArray istanza = barra < 0 ? QByteArray() : nome.mid(barra + 1).toLocal8Bit();
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, coda.constData(),
                                             istanza.isEmpty() ? nullptr : istanza.constData());
        // A queue the print system no longer finds takes nothing.
        if (!dest) return false;
        const char* accetta =
            cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
        const bool si = !accetta || std::strcmp(accetta, "false") != 0;
        cupsFreeDests(1, dest);
        return si;
    }

    // Qt's CUPS back end sends the job through this same libcups and drops its
    // answer; libcups keeps the status of the last request on this thread.
    bool lavoroCreato(const QPrinter&) override {
        return cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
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
