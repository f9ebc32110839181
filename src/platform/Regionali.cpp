#include "platform/Regionali.h"

#include <QLocale>

namespace {

const QLocale& italiano() {
    static const QLocale locale(QLocale::Italian, QLocale::Italy);
    return locale;
}

} // namespace

QString lineaData(const QDate& data) {
    return italiano().toString(data, QStringLiteral("   dddd  d  MMMM  yyyy"));
}

QString dataBreve(const QDate& data) {
    return italiano().toString(data, QStringLiteral("dd/MM/yyyy"));
}

QString formatoMigliaia(qint64 valore) {
    if (valore == 0) return {};
    return italiano().toString(valore);
}
