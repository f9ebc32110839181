#include "data/Giorni.h"

#include "platform/GestioneErrori.h"
#include "platform/Memoria.h"
#include "platform/Orologio.h"

#include <algorithm>
#include <optional>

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

QDate dataDelGiorno(int anno, int giorno) {
    return QDate(anno, 1, 1).addDays(giorno - 1);
}

// The year of the 1 January that record 1 carries; nothing when it carries another date.
std::optional<int> annoDelDiario() {
    const QDate primo = Module1::Giorni[1].Data;
    if (!primo.isValid() || primo.month() != 1 || primo.day() != 1) return std::nullopt;
    return primo.year();
}

} // namespace

void Module1::InizializzaAnno() {
    // The year is a static array of more than a megabyte that this loop writes whole.
    mappaPerScrivere(&Giorni, sizeof Giorni);
    conSegnalazione(vb::kPrefissoErrore, [] {
        const int anno = Oggi().year();
        for (int i = 1; i <= 366; ++i) {
            RecordGiorno& r = Giorni[i];
            r.Giorno = static_cast<int16_t>(i);
            r.Data = dataDelGiorno(anno, i);
            svuota(r);
        }
    });
}

QDate Module1::OggiNellAnnoDelDiario() {
    const QDate oggi = Oggi();
    const std::optional<int> diario = annoDelDiario();
    if (!diario) return oggi;
    const int anno = *diario;
    const int giorno = std::min(oggi.day(), QDate(anno, oggi.month(), 1).daysInMonth());
    return QDate(anno, oggi.month(), giorno);
}

void Module1::DataNellAnnoDelDiario(int primo) {
    const std::optional<int> anno = annoDelDiario();
    if (!anno) return;
    for (int i = primo; i <= 366; ++i)
        Giorni[i].Data = dataDelGiorno(*anno, i);
}

void Module1::AzzeraRecordGiorno(int16_t Giorno) {
    svuota(Giorni[Giorno]);
}
