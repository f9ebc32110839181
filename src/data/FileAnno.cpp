#include "data/FileAnno.h"

#include "data/CampiFile.h"
#include "data/Giorni.h"
#include "platform/FileSequenziale.h"
#include "platform/GestioneErrori.h"

bool Module1::SalvaFileAnno(const QString& NomeFile) {
    return conSegnalazione(kPrefissoErrore, [&] {
        FileOutput out(NomeFile);
        for (int d = 1; d <= 366; ++d)
            scriviCampi(out, Giorni[d]);
        out.salva();
    });
}

bool Module1::CaricaFileAnno(const QString& NomeFile) {
    try {
        FileInput in(NomeFile);
        for (int d = 1; d <= 366; ++d)
            leggiCampi(in, Giorni[d]);
        return true;
    } catch (const RuntimeError& e) {
        if (e.number != Err::FileNonTrovato) MsgBox(testoErrore(QStringLiteral("**ERRORE : "), e));
        return false;
    }
}
