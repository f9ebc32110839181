/*
 * Supplies today's date and the current time from whichever clock service is installed; the
 * default reads the system clock, and a test can install a fixed one.
 */
#include "platform/Orologio.h"

namespace {
class OrologioDiSistema : public OrologioService {
public:
    QDate oggi() override { return QDate::currentDate(); }
    QDateTime adesso() override { return QDateTime::currentDateTime(); }
};
} // namespace

template <> OrologioService* Servizio<OrologioService>::predefinito() {
    static OrologioDiSistema sistema;
    return &sistema;
}

QDate Oggi() {
    return ServizioOrologio::attuale().oggi();
}

QDateTime Adesso() {
    return ServizioOrologio::attuale().adesso();
}
