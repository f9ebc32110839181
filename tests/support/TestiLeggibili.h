#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <ostream>

// GoogleTest prints a value it does not know by its bytes; these print Qt's
// texts and dates as they read, in every test that includes the fakes.
inline void PrintTo(const QString& testo, std::ostream* os) {
    *os << '"' << testo.toStdString() << '"';
}

inline void PrintTo(const QByteArray& byte, std::ostream* os) {
    *os << '"';
    for (char c : byte) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && c != '"' && c != '\\') {
            *os << c;
        } else {
            static constexpr char kCifre[] = "0123456789ABCDEF";
            *os << "\\x" << kCifre[u >> 4] << kCifre[u & 15];
        }
    }
    *os << '"';
}

inline void PrintTo(const QDate& data, std::ostream* os) {
    *os << (data.isValid() ? data.toString(Qt::ISODate).toStdString() : std::string("(no date)"));
}
