// Random bytes as nometab: the one line is all random.
#include "BancoLettore.h"
#include "data/Module1.h"
#include "data/Tabella.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t lunghezza) {
    static BancoLettore<QString> banco({{},
                                        [](FileInput& in) { Module1::LeggiNomeTabella(in); },
                                        [](FileOutput& out) { Module1::ScriviNomeTabella(out); },
                                        &Module1::TabellaAttiva});
    return banco.esegui(dati, lunghezza);
}
