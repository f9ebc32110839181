#include "platform/Puntatore.h"

namespace {
// Without a screen the pointer is only remembered.
class PuntatoreRicordato : public PuntatoreService {
public:
    int attuale() override { return codice_; }
    void imposta(int codice) override { codice_ = codice; }

private:
    int codice_ = 0;
};
} // namespace

template <> PuntatoreService* Servizio<PuntatoreService>::predefinito() {
    static PuntatoreRicordato ricordato;
    return &ricordato;
}
