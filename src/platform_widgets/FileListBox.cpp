/*
 * Keeps a folder and a pattern and refills the list box from the folder's matching files; setting
 * the folder checks that it exists first, and a new pattern rereads only once a folder is set.
 */
#include "platform_widgets/FileListBox.h"

#include "platform/FileSystem.h"
#include "platform/RuntimeError.h"

FileListBox::FileListBox(QWidget* genitore, const QString& nome) : ListBox(genitore, nome) {}

void FileListBox::setPath(const QString& cartella) {
    if (!cartellaEsiste(cartella)) sollevaErrore(Err::PercorsoNonTrovato);
    cartella_ = cartella;
    Refresh();
}

void FileListBox::setPattern(const QString& modello) {
    modello_ = modello;
    if (!cartella_.isEmpty()) Refresh();
}

void FileListBox::Refresh() {
    Clear();
    if (cartella_.isEmpty()) return;
    // The folder can vanish after setPath, so it is checked again on each reread, after the list
    // has already been cleared.
    if (!cartellaEsiste(cartella_)) sollevaErrore(Err::PercorsoNonTrovato);
    for (const QString& nome : elencoFile(cartella_, modello_))
        AddItem(nome);
}
