/*
 * Formats and reads dates and numbers with a fixed Italian locale, whatever the system's own
 * locale is; each locale is built once, on first use.
 */
#include "platform/Regionali.h"

#include <QLocale>

namespace {

const QLocale& italiano() {
    static const QLocale locale(QLocale::Italian, QLocale::Italy);
    return locale;
}

// Plain numbers: no thousands dots written, none accepted.
const QLocale& italianoSenzaMigliaia() {
    // The options are set on a separate copy, so the plain locale used by lineaData and
    // formatoMigliaia keeps its thousands dots.
    static const QLocale locale = [] {
        QLocale l(QLocale::Italian, QLocale::Italy);
        l.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
        return l;
    }();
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
    // 0 gives the empty text, as the "###,###" format does.
    if (valore == 0) return {};
    return italiano().toString(valore);
}

QString numeroSistema(double valore, int cifre) {
    // 'g' with this many significant digits drops trailing zeros: 4.050 gives "4,05".
    return italianoSenzaMigliaia().toString(valore, 'g', cifre);
}

std::optional<double> leggiNumeroSistema(const QString& testo) {
    bool ok = false;
    // Blanks around the text are ignored; "1.000" is refused because group separators are
    // rejected.
    const double valore = italianoSenzaMigliaia().toDouble(testo.trimmed(), &ok);
    if (!ok) return std::nullopt;
    return valore;
}
