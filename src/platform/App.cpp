/*
 * Path returns the folder set by impostaPath, otherwise the executable's folder, or empty text
 * when no application object exists.
 */
#include "platform/App.h"

#include <QCoreApplication>

namespace {
QString& cartellaImpostata() {
    static QString cartella;
    return cartella;
}
} // namespace

QString App::Path() {
    if (!cartellaImpostata().isEmpty()) return cartellaImpostata();
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

void App::impostaPath(const QString& cartella) {
    cartellaImpostata() = cartella;
}
