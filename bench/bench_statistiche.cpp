// Each frequency statistic over a full year whose every field carries 60
// distinct values, the most the table holds: the count, the sort and the
// lines of the statistics window.
#include "data/Giorni.h"
#include "data/Module1.h"
#include "data/Statistiche.h"

#include <benchmark/benchmark.h>

namespace {

void annoConSessantaValori() {
    Module1::InizializzaAnno();
    for (int d = 1; d <= 366; ++d) {
        // Every field takes the same index i, so with the 60 of the file comment, days 1 and 61
        // carry identical records and i runs from 0 to 59.
        const int i = d % Module1::kVociStatistica;
        const QString n = QString::number(i);
        RecordGiorno& r = Module1::Giorni[d];
        r.Percorso = QStringLiteral("Giro del lago numero ") + n;
        r.Lunghezza = QStringLiteral("Lunghezza ") + n;
        r.Modo = QStringLiteral("Andatura ") + n;
        r.Fondo = QStringLiteral("Terreno ") + n;
        r.Tipo = QStringLiteral("Tipo ") + n;
        r.Stagione = QStringLiteral("Stagione ") + n;
        r.TempoAtm = QStringLiteral("Meteo ") + n;
        r.Temperatura = QStringLiteral("Temperatura ") + n;
        // With i from 0 to 59, Km runs from 1 to 10.
        r.Km = static_cast<int16_t>(1 + i / 6);
        r.Metri = static_cast<int16_t>(i * 10);
        r.Corridori = 1 + i;
        r.Peso = static_cast<int16_t>(50 + i);
        r.Ripetizioni = static_cast<int16_t>(1 + i % 10);
        // The distance steps by 200 every ten values; for example, i = 59 gives 200 × 6 = 1200.
        r.RipetizioniDistanza = static_cast<int16_t>(200 * (1 + i / 10));
        r.RipetizioniQuante = 1;
        r.RipetizioniTempi = 30;
    }
    Module1::GiornoAnno = 366;
}

void Statistica(benchmark::State& stato) {
    annoConSessantaValori();
    // DenseRange(1, 12) runs one benchmark for each value from 1 to 12, cast here to the field it
    // stands for.
    const auto campo = static_cast<CampoStatistica>(stato.range(0));
    // The label names the field in the report.
    stato.SetLabel(Module1::TitoloDelCampo(campo).toStdString());
    for (auto _ : stato) {
        // The count is timed together with the lines, and it runs before them in each iteration.
        Module1::ContaFrequenze(campo);
        benchmark::DoNotOptimize(Module1::RigheStatistica(campo));
    }
}
BENCHMARK(Statistica)->DenseRange(1, 12)->Unit(benchmark::kMicrosecond);

} // namespace
