/*
 * Locates table files in the data folder and decides which listed names may be deleted.
 */
#include "data/FileTabelle.h"

#include "data/Module1.h"
#include "platform/FileSystem.h"

QString Module1::PercorsoTabella(const QString& nomeFile) {
    return CartellaDati + QLatin1Char('/') + nomeFile;
}

bool Module1::StessaTabella(const QString& a, const QString& b) {
    return percorsoNativo(a).compare(percorsoNativo(b), Qt::CaseInsensitive) == 0;
}

bool Module1::TabellaCancellabile(const QString& nomeFile) {
    if (CartellaDati.isEmpty() || nomeFile.isEmpty()) return false;
    // A name holding a separator is refused, so "sub/x.tab" cannot point deletion outside the data
    // folder itself.
    if (ultimoSeparatore(nomeFile) >= 0) return false;
    if (nomeFile == QStringLiteral(".") || nomeFile == QStringLiteral("..")) return false;
    if (!nomeFile.endsWith(QStringLiteral(".tab"), Qt::CaseInsensitive)) return false;
    return fileRegolare(PercorsoTabella(nomeFile));
}
