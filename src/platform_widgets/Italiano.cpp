/*
 * Makes Italian the default locale and installs Qt's Italian translator, once per process,
 * reporting whether the translator was loaded and installed.
 */
#include "platform_widgets/Italiano.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool impostaItaliano() {
    static const bool caricate = [] {
        // The locale is set even when the translations fail to load.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // Owned by the application, so it outlives every window.
        auto* traduzioni = new QTranslator(QCoreApplication::instance());
        if (!traduzioni->load(QStringLiteral("qtbase_it"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return false;
        return QCoreApplication::installTranslator(traduzioni);
    }();
    return caricate;
}
