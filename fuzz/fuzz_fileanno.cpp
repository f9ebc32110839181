// Random bytes as a diary file.
#include "BancoLettore.h"
#include "data/FileAnno.h"
#include "data/Giorni.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t lunghezza) {
    // With no writer and no state, only the reading is checked. The sound file is a freshly
    // initialised year, and its line starts are where the random bytes can begin.
    static BancoLettore banco({[](FileOutput& out) {
                                   Module1::InizializzaAnno();
                                   Module1::ScriviFileAnno(out);
                               },
                               [](FileInput& in) { Module1::LeggiFileAnno(in); },
                               {},
                               nullptr});
    return banco.esegui(dati, lunghezza);
}
