#include "data/FileAnno.h"

#include "data/CampiFile.h"
#include "data/FileLettiConErrore.h"
#include "data/Giorni.h"
#include "platform/FileSequenziale.h"
#include "platform/GestioneErrori.h"

namespace {

// `apri` gives the file, from the disk or from memory, so that both are read
// and reported alike, the opening's own errors included. `guasto` tells
// whether a file was there and could not be read whole.
template <class Apri> bool caricaAnno(Apri&& apri, bool& guasto) {
    guasto = false;
    try {
        auto&& in = apri();
        for (int d = 1; d <= 366; ++d)
            leggiCampi(in, Module1::Giorni[d]);
        return true;
    } catch (const RuntimeError& e) {
        guasto = e.number != Err::FileNonTrovato;
        if (guasto) MsgBox(testoErrore(QStringLiteral("**ERRORE : "), e));
        return false;
    }
}

} // namespace

void Module1::ScriviFileAnno(FileOutput& out) {
    for (int d = 1; d <= 366; ++d)
        scriviCampi(out, Giorni[d]);
}

bool Module1::SalvaFileAnno(const QString& NomeFile) {
    return conSegnalazione(vb::kPrefissoErrore, [&] {
        ConservaSeGuasto(NomeFile);
        FileOutput out(NomeFile);
        ScriviFileAnno(out);
        out.salva();
    });
}

bool Module1::CaricaFileAnno(const QString& NomeFile) {
    bool guasto = false;
    const bool letto = caricaAnno([&] { return FileInput(NomeFile); }, guasto);
    RegistraLettura(NomeFile, guasto);
    return letto;
}

bool Module1::LeggiFileAnno(FileInput& file) {
    bool guasto = false;
    return caricaAnno([&]() -> FileInput& { return file; }, guasto);
}
