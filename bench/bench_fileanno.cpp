// Reading and writing a whole diary year, beside reading the same file's raw
// bytes, which is the floor any reader pays.
#include "data/FileAnno.h"
#include "data/Giorni.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A year in which every day was run: the card's texts, ten split lines, notes.
void annoCorso() {
    // The year is reset first, so every field not set below keeps its initial value.
    Module1::InizializzaAnno();
    for (int d = 1; d <= 366; ++d) {
        RecordGiorno& r = Module1::Giorni[d];
        r.Percorso = QStringLiteral("Giro del lago %1").arg(d % 12);
        r.Lunghezza = QStringLiteral("Medio");
        r.Km = static_cast<int16_t>(8 + d % 10);
        // The metres cycle through multiples of 7 modulo 1000; for example, day 200 gives 1400 %
        // 1000 = 400.
        r.Metri = static_cast<int16_t>(d * 7 % 1000);
        r.Modo = QStringLiteral("Lento");
        r.Fondo = QStringLiteral("Sterrato");
        // Only days 30, 60, … 360 are "Gara", which makes 12 races; every other day is "Fondo".
        r.Tipo = d % 30 ? QStringLiteral("Fondo") : QStringLiteral("Gara");
        r.OraInizio = 7;
        r.MinutiInizio = 15;
        r.OraFine = 8;
        r.MinutiFine = 2;
        r.SecondiFine = 41;
        r.TempoImpiegato = QStringLiteral("00:47:41");
        r.MediaKm = QStringLiteral("4' 58\"");
        for (int k = 0; k < 10; ++k)
            r.ListaKm[k] = QStringLiteral("Km %1 - 00:04:5%2").arg(k + 1).arg(k);
        r.Stagione = QStringLiteral("Primavera");
        r.TempoAtm = QStringLiteral("Sereno");
        r.Temperatura = QStringLiteral("Mite");
        r.Peso = 68;
        // Only notes 3 to 5 are filled.
        for (int n = 3; n <= 5; ++n)
            r.Note[n] = QStringLiteral("Buone sensazioni, città in festa");
    }
}

// cartella is declared before percorso, so the path is built from a directory that already exists.
// The constructor writes the year once, so the timed loops measure only the reading or writing.
struct Diario {
    QTemporaryDir cartella;
    QString percorso = cartella.filePath(QStringLiteral("anno.vrl"));
    Diario() {
        annoCorso();
        Module1::SalvaFileAnno(percorso);
    }
};

// Each iteration reads the same file that Diario wrote before the loop.
void LetturaAnno(benchmark::State& state) {
    Diario diario;
    for (auto _ : state)
        benchmark::DoNotOptimize(Module1::CaricaFileAnno(diario.percorso));
}
BENCHMARK(LetturaAnno)->Unit(benchmark::kMicrosecond);

// Each iteration rewrites the same file from the values annoCorso left in memory.
void ScritturaAnno(benchmark::State& state) {
    Diario diario;
    for (auto _ : state)
        benchmark::DoNotOptimize(Module1::SalvaFileAnno(diario.percorso));
}
BENCHMARK(ScritturaAnno)->Unit(benchmark::kMicrosecond);

void ByteGrezziDelloStessoFile(benchmark::State& state) {
    Diario diario;
    // Opening the file is inside the timed loop, so this floor includes the cost of open as well
    // as the read.
    for (auto _ : state) {
        QFile file(diario.percorso);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
    // The file's size in bytes is reported beside the time, measured once after the loop.
    state.counters["byte"] = static_cast<double>(QFile(diario.percorso).size());
}
BENCHMARK(ByteGrezziDelloStessoFile)->Unit(benchmark::kMicrosecond);

} // namespace
