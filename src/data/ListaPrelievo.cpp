/*
 * Reads a pick-list file entry by entry into a caller's callback until end of file, and writes a
 * list back with one String value per entry, in list order.
 */
#include "data/ListaPrelievo.h"

#include "platform/FileSequenziale.h"

void LeggiListaPrelievo(FileInput& file, const std::function<void(const QString&)>& aggiungi) {
    while (!file.fineFile())
        aggiungi(file.leggiStringa());
}

void ScriviListaPrelievo(FileOutput& file, const QStringList& voci) {
    for (const QString& voce : voci)
        file.scriviStringa(voce);
}
