#pragma once

#include "platform_widgets/ListBox.h"

#include <QString>

// A list box that shows the files of one folder matching a pattern, by name
// with extension, without regard to letter case, hidden files and folders
// left out. The list is read when the folder or the pattern is set and on
// Refresh; the selection and the events are those of the list box.
class FileListBox : public ListBox {
public:
    FileListBox(QWidget* genitore, const QString& nome);

    const QString& Path() const { return cartella_; }
    // Reads the folder; error 76 when it does not exist (the list keeps its lines).
    void setPath(const QString& cartella);
    const QString& Pattern() const { return modello_; }
    void setPattern(const QString& modello);
    // Reads the folder again; the selection is lost.
    void Refresh();
    // The selected file's name, or the empty text.
    QString FileName() const { return Text(); }

private:
    QString cartella_;
    QString modello_ = QStringLiteral("*.*");
};
