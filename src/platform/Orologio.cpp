#include "platform/Orologio.h"

namespace {
class OrologioDiSistema : public OrologioService {
public:
    QDate oggi() override { return QDate::currentDate(); }
};
} // namespace

template <> OrologioService* Servizio<OrologioService>::predefinito() {
    static OrologioDiSistema sistema;
    return &sistema;
}

QDate Oggi() {
    return ServizioOrologio::attuale().oggi();
}
