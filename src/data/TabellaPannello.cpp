#include "data/TabellaPannello.h"

#include "data/Module1.h"

#include <utility>

namespace {

// Lends the panel's copy to the table reader and takes it back, also when
// the reader stops on an error.
class Scambio {
public:
    Scambio() { std::swap(Module1::Tabella, Module1::TabellaPannello); }
    ~Scambio() { std::swap(Module1::Tabella, Module1::TabellaPannello); }
    Scambio(const Scambio&) = delete;
    Scambio& operator=(const Scambio&) = delete;
};

} // namespace

void Module1::CaricaTabellaPannello() {
    const Scambio scambio;
    CaricaTabella(TabellaAttiva);
}
