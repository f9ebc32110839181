/*
 * Builds paths inside the data folder, raising PercorsoNonTrovato when no folder is set. It also
 * resets the shared diary scalars in one assignment, which the named references see because they
 * alias Diario's members.
 */
#include "data/Module1.h"

#include "platform/RuntimeError.h"

QString Module1::PercorsoInCartellaDati(const QString& nomeFile) {
    if (CartellaDati.isEmpty()) sollevaErrore(Err::PercorsoNonTrovato);
    return CartellaDati + QLatin1Char('/') + nomeFile;
}

void Module1::AzzeraScalariCondivisi() {
    Diario = {};
}
