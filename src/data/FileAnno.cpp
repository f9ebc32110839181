#include "data/FileAnno.h"

#include "data/FileLettiConErrore.h"
#include "data/Giorni.h"
#include "platform/FileSequenziale.h"
#include "platform/GestioneErrori.h"

namespace {

// The 136 values of a day, in the order of the file. ListaKm(100) and Note(0) are not stored.
void scriviGiorno(FileOutput& out, const RecordGiorno& r) {
    out.scriviInteger(r.Giorno);
    out.scriviData(r.Data);
    out.scriviStringa(r.Percorso);
    out.scriviStringa(r.Lunghezza);
    out.scriviInteger(r.Km);
    out.scriviInteger(r.Metri);
    out.scriviStringa(r.Modo);
    out.scriviStringa(r.Fondo);
    out.scriviStringa(r.Tipo);
    out.scriviInteger(r.OraInizio);
    out.scriviInteger(r.MinutiInizio);
    out.scriviInteger(r.SecondiInizio);
    out.scriviInteger(r.OraFine);
    out.scriviInteger(r.MinutiFine);
    out.scriviInteger(r.SecondiFine);
    out.scriviStringa(r.TempoImpiegato);
    out.scriviStringa(r.MediaKm);
    for (int i = 0; i <= 99; ++i)
        out.scriviStringa(r.ListaKm[i]);
    out.scriviStringa(r.Stagione);
    out.scriviStringa(r.TempoAtm);
    out.scriviStringa(r.Temperatura);
    out.scriviLong(r.Corridori);
    out.scriviInteger(r.Peso);
    out.scriviInteger(r.Ripetizioni);
    out.scriviInteger(r.RipetizioniDistanza);
    out.scriviInteger(r.RipetizioniQuante);
    out.scriviInteger(r.RipetizioniTempi);
    for (int i = 1; i <= 10; ++i)
        out.scriviStringa(r.Note[i]);
}

// Each value goes into its field as soon as it is read, so a fault keeps what came before it.
void leggiGiorno(FileInput& in, RecordGiorno& r) {
    r.Giorno = in.leggiInteger();
    r.Data = in.leggiData();
    r.Percorso = in.leggiStringa();
    r.Lunghezza = in.leggiStringa();
    r.Km = in.leggiInteger();
    r.Metri = in.leggiInteger();
    r.Modo = in.leggiStringa();
    r.Fondo = in.leggiStringa();
    r.Tipo = in.leggiStringa();
    r.OraInizio = in.leggiInteger();
    r.MinutiInizio = in.leggiInteger();
    r.SecondiInizio = in.leggiInteger();
    r.OraFine = in.leggiInteger();
    r.MinutiFine = in.leggiInteger();
    r.SecondiFine = in.leggiInteger();
    r.TempoImpiegato = in.leggiStringa();
    r.MediaKm = in.leggiStringa();
    for (int i = 0; i <= 99; ++i)
        r.ListaKm[i] = in.leggiStringa();
    r.Stagione = in.leggiStringa();
    r.TempoAtm = in.leggiStringa();
    r.Temperatura = in.leggiStringa();
    r.Corridori = in.leggiLong();
    r.Peso = in.leggiInteger();
    r.Ripetizioni = in.leggiInteger();
    r.RipetizioniDistanza = in.leggiInteger();
    r.RipetizioniQuante = in.leggiInteger();
    r.RipetizioniTempi = in.leggiInteger();
    for (int i = 1; i <= 10; ++i)
        r.Note[i] = in.leggiStringa();
}

} // namespace

bool Module1::SalvaFileAnno(const QString& NomeFile) {
    return conSegnalazione(kPrefissoErrore, [&] {
        ConservaSeGuasto(NomeFile);
        FileOutput out(NomeFile);
        for (int d = 1; d <= 366; ++d)
            scriviGiorno(out, Giorni[d]);
        out.salva();
    });
}

bool Module1::CaricaFileAnno(const QString& NomeFile) {
    try {
        FileInput in(NomeFile);
        for (int d = 1; d <= 366; ++d)
            leggiGiorno(in, Giorni[d]);
        RegistraLettura(NomeFile, false);
        return true;
    } catch (const RuntimeError& e) {
        const bool letto = e.number != Err::FileNonTrovato;
        RegistraLettura(NomeFile, letto);
        if (letto) MsgBox(testoErrore(QStringLiteral("**ERRORE : "), e));
        return false;
    }
}
