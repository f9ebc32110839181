#pragma once

#include "data/Tabella.h"

namespace Module1 {

// The active table as the main window's training panel follows it. It is the
// panel's own copy, so that the table open in the editor, whichever it is,
// never moves, ends or deactivates the plan.
inline TabellaAllenamento TabellaPannello;

// Reads the active table's file into the panel's copy, with the reports and
// the partial reading of CaricaTabella; the table in memory is not touched.
void CaricaTabellaPannello();

} // namespace Module1
