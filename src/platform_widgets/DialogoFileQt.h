#pragma once

class QFileDialog;

// Dresses Qt's own open or save dialog the same way on every system: Qt's
// dialog rather than the desktop's (so it speaks the program's language),
// opened wide enough to show the name, size, type and date columns whole, with
// sizes and dates in the Italian form ("228,5 kB", "14/12/2026 10:08").
void preparaDialogoFile(QFileDialog& dialogo);
