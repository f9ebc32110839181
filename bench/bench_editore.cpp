// Opening the training table editor on a full table: building the window with
// its 31 rows of boxes, loading the table into them and showing it.
#include "data/Module1.h"
#include "data/Tabella.h"
#include "training/frmAllenamento.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Every row plans every item.
void tabellaPiena() {
    Module1::InizializzaTabella();
    for (int r = 1; r <= 31; ++r) {
        RigaAllenamento& riga = Module1::Tabella.Righe[r];
        riga.Km = static_cast<int16_t>(10 + r % 9);
        riga.Metri = 500;
        riga.Ore = 1;
        riga.Minuti = static_cast<int16_t>(r);
        riga.Secondi = 30;
        riga.MediaMinuti = 4;
        riga.MediaSecondi = 45;
        riga.MediaMillesimi = 120;
        riga.Andatura = QStringLiteral("Medio");
        riga.Fondo = QStringLiteral("Strada/Salita");
        riga.RipetVolte = 6;
        riga.RipetDistanza = 1500;
        riga.RipetQuante = 4;
        riga.RipetTempi = 30;
    }
    Module1::Tabella.DataInizio = QDate(2026, 3, 10);
}

void AperturaEditore(benchmark::State& state) {
    QTemporaryDir cartella;
    Module1::CartellaDati = cartella.path();
    tabellaPiena();
    const QString file = cartella.filePath(QStringLiteral("piena.tab"));
    Module1::SalvaTabella(file);
    for (auto _ : state) {
        Module1::TabellaScelta = file;
        auto editore = std::make_unique<frmAllenamento>();
        editore->Load();
        editore->Show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(editore->txtKm(31).Text());
        // Closing is not part of the opening.
        state.PauseTiming();
        editore.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(AperturaEditore)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
