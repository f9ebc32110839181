// A period search over a full year in which every day was run, with three
// criteria, as "Avvia" runs it.
#include "data/Giorni.h"
#include "data/Module1.h"
#include "data/Ricerca.h"

#include <benchmark/benchmark.h>

namespace {

// 2024: every day a run on one of six routes, paces and times as stored.
void annoDiCorse() {
    for (int d = 1; d <= 366; ++d) {
        RecordGiorno& r = Module1::Giorni[d];
        r = RecordGiorno{};
        r.Giorno = static_cast<int16_t>(d);
        r.Data = QDate(2024, 1, 1).addDays(d - 1);
        r.Percorso = QStringLiteral("Giro del lago %1").arg(d % 6);
        r.Lunghezza = d % 3 ? QStringLiteral("Medio") : QStringLiteral("Lungo");
        r.Km = static_cast<int16_t>(8 + d % 10);
        r.Metri = static_cast<int16_t>(d * 7 % 1000);
        r.Modo = d % 2 ? QStringLiteral("Lento") : QStringLiteral("Medio");
        r.Fondo = QStringLiteral("Sterrato");
        r.Tipo = QStringLiteral("Fondo");
        r.TempoImpiegato = QStringLiteral("0:47:41");
        r.MediaKm = QStringLiteral("4:58");
        r.Stagione = QStringLiteral("Primavera");
        r.TempoAtm = QStringLiteral("Sereno");
        r.Temperatura = QStringLiteral("Mite");
        r.Corridori = 1;
        r.Peso = 68;
        r.Ripetizioni = 5;
        r.RipetizioniDistanza = 1000;
        r.RipetizioniQuante = 3;
        r.RipetizioniTempi = 50;
    }
    Module1::GiornoAnno = 366;
}

void RicercaAnnoTreCriteri(benchmark::State& state) {
    annoDiCorse();
    CriteriRicerca criteri;
    criteri.Percorso = QStringLiteral("giro del lago 1");
    criteri.Andatura = QStringLiteral("LENTO");
    criteri.Ripetizioni = QStringLiteral(" 5 x 1000 @ 3:50");
    for (auto _ : state)
        benchmark::DoNotOptimize(Module1::RicercaMedie(criteri));
}
BENCHMARK(RicercaAnnoTreCriteri)->Unit(benchmark::kMicrosecond);

// Every day found: the result lines and the totals of the whole year.
void RicercaAnnoSenzaCriteri(benchmark::State& state) {
    annoDiCorse();
    for (auto _ : state)
        benchmark::DoNotOptimize(Module1::RicercaMedie({}));
}
BENCHMARK(RicercaAnnoSenzaCriteri)->Unit(benchmark::kMicrosecond);

} // namespace
