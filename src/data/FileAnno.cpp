#include "data/FileAnno.h"

#include "data/CampiFile.h"
#include "data/FileLettiConErrore.h"
#include "data/Giorni.h"
#include "platform/FileSequenziale.h"
#include "platform/GestioneErrori.h"

namespace {

// Reads a record as LetturaCampi does, and tells whether its date has come in.
class LetturaGiorno {
public:
    LetturaGiorno(FileInput& in, bool& dataLetta) : lettura_(in), dataLetta_(dataLetta) {}
    template <class T> void operator()(T& valore) { lettura_(valore); }
    void operator()(QDate& valore) {
        lettura_(valore);
        dataLetta_ = true;
    }

private:
    LetturaCampi lettura_;
    bool& dataLetta_;
};

// `apri` gives the file, from the disk or from memory, so that both are read
// and reported alike, the opening's own errors included. `guasto` tells
// whether a file was there and could not be read whole.
template <class Apri> bool caricaAnno(Apri&& apri, bool& guasto) {
    guasto = false;
    int d = 1;
    bool dataLetta = false;
    try {
        auto&& in = apri();
        for (; d <= 366; ++d) {
            dataLetta = false;
            LetturaGiorno lettura(in, dataLetta);
            campi(lettura, Module1::Giorni[d]);
        }
        return true;
    } catch (const RuntimeError& e) {
        guasto = e.number != Err::FileNonTrovato;
        if (guasto) MsgBox(testoErrore(QStringLiteral("**ERRORE : "), e));
        // The days the file did not give belong to its year, not to the fresh
        // year's: saved, they would put days of two years in one diary.
        const int primoNonDatato = dataLetta ? d + 1 : d;
        if (primoNonDatato > 1) Module1::DataNellAnnoDelDiario(primoNonDatato);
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
