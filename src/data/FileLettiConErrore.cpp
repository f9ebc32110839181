/*
 * Remembers, in one process-wide set of normalized paths, which files were last read with an
 * error. A copy of such a file is kept before the first time it is replaced.
 */
#include "data/FileLettiConErrore.h"

#include "platform/CopiaConservata.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Orologio.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

QSet<QString>& letturePerse() {
    static QSet<QString> percorsi;
    return percorsi;
}

// One name per file, however the path was written.
QString chiave(const QString& percorso) {
    return QDir::cleanPath(QFileInfo(percorsoNativo(percorso)).absoluteFilePath());
}

} // namespace

void Module1::RegistraLettura(const QString& percorso, bool conErrore) {
    if (percorso.isEmpty()) return;
    if (conErrore)
        letturePerse().insert(chiave(percorso));
    else
        letturePerse().remove(chiave(percorso));
}

void Module1::ConservaSeGuasto(const QString& percorso) {
    if (percorso.isEmpty() || !letturePerse().contains(chiave(percorso))) return;
    const QString copia = conservaCopia(percorso, Adesso());
    // The path leaves the set even when conservaCopia returned an empty name, so later writes of
    // the same file make no copy and give no message.
    letturePerse().remove(chiave(percorso));
    if (copia.isEmpty()) return;
    MsgBox(QStringLiteral("Il file \"%1\" era danneggiato: prima di sovrascriverlo ne è stata "
                          "conservata una copia in \"%2\".")
               .arg(percorsoNativo(percorso), copia),
           vb::OKOnly + vb::Information);
}
