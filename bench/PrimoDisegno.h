#pragma once

class QWidget;

// What the programs started by `misura_avvio confronto` share: the launcher puts
// its clock reading in this variable, and the window's first paint is timed from it.
inline constexpr const char* kInizioAvvio = "VORLEN_AVVIO_T0";

// CLOCK_MONOTONIC in nanoseconds, the clock of kInizioAvvio.
long long oraNs();

// Shows the window and runs the application until its first paint has reached
// the screen, then ends the process at once, without tearing anything down, so
// that whatever counts the whole process (perf stat, callgrind, /usr/bin/time)
// counts the start-up alone. When kInizioAvvio is set it first prints the
// milliseconds from the launch and the processor time used.
int mostraFinoAlPrimoDisegno(QWidget& finestra);
