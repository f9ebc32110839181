#include "data/Giorni.h"

#include "platform/GestioneErrori.h"
#include "platform/Memoria.h"
#include "platform/Orologio.h"

#include <algorithm>

namespace {

// Every field of a fresh day but Giorno and Data; Note(0) belongs to nobody and is left alone.
void svuota(RecordGiorno& r) {
    r.Percorso.clear();
    r.Lunghezza.clear();
    r.Km = 0;
    r.Metri = 0;
    r.Modo.clear();
    r.Fondo.clear();
    r.Tipo.clear();
    r.OraInizio = 0;
    r.MinutiInizio = 0;
    r.SecondiInizio = 0;
    r.OraFine = 0;
    r.MinutiFine = 0;
    r.SecondiFine = 0;
    r.TempoImpiegato.clear();
    r.MediaKm.clear();
    for (int i = 0; i <= 100; ++i)
        r.ListaKm[i].clear();
    r.Stagione.clear();
    r.TempoAtm.clear();
    r.Temperatura.clear();
    r.Corridori = 1;
    r.Peso = 0;
    r.Ripetizioni = 0;
    r.RipetizioniDistanza = 0;
    r.RipetizioniQuante = 0;
    r.RipetizioniTempi = 0;
    for (int i = 1; i <= 10; ++i)
        r.Note[i].clear();
}

} // namespace

void Module1::InizializzaAnno() {
    // The year is a static array of more than a megabyte that this loop writes whole.
    mappaPerScrivere(&Giorni, sizeof Giorni);
    conSegnalazione(vb::kPrefissoErrore, [] {
        QDate data(Oggi().year(), 1, 1);
        for (int i = 1; i <= 366; ++i) {
            RecordGiorno& r = Giorni[i];
            r.Giorno = static_cast<int16_t>(i);
            r.Data = data;
            svuota(r);
            data = data.addDays(1);
        }
    });
}

QDate Module1::OggiNellAnnoDelDiario() {
    const QDate oggi = Oggi();
    const QDate primo = Giorni[1].Data;
    if (!primo.isValid() || primo.month() != 1 || primo.day() != 1) return oggi;
    const int anno = primo.year();
    const int giorno = std::min(oggi.day(), QDate(anno, oggi.month(), 1).daysInMonth());
    return QDate(anno, oggi.month(), giorno);
}

void Module1::AzzeraRecordGiorno(int16_t Giorno) {
    svuota(Giorni[Giorno]);
}
