/*
 * Converts between Qt text and the single-byte code page, one byte per character in both
 * directions. Bytes 0x80 to 0x9F go through kAlti, and every other byte maps to the character with
 * the same value.
 */
#include "platform/Cp1252.h"

#include <array>

namespace {

// 0x80..0x9F differ from Latin-1; 0 marks the five unassigned codes, which
// decode to the matching C1 control as other Windows tools do.
constexpr std::array<char16_t, 32> kAlti = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Reverses the mapping by a linear search over the 32 entries. A zero entry stands for its own
// code, 0x80+i, so those codes round-trip. Any other unmatched character, including a C1 control
// whose slot holds a character, becomes '?'.
char codifica(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kAlti.size(); ++i) {
        const char16_t atteso = kAlti[i] ? kAlti[i] : static_cast<char16_t>(0x80 + i);
        if (atteso == c) return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

QString daCp1252(const char* dati, qsizetype lunghezza) {
    // The text has exactly lunghezza characters, so dati must hold at least that many bytes.
    QString testo(lunghezza, Qt::Uninitialized);
    QChar* out = testo.data();
    for (qsizetype i = 0; i < lunghezza; ++i) {
        const auto b = static_cast<unsigned char>(dati[i]);
        if (b >= 0x80 && b < 0xA0 && kAlti[b - 0x80]) {
            out[i] = QChar(kAlti[b - 0x80]);
        } else {
            out[i] = QChar(b);
        }
    }
    return testo;
}

void aggiungiCp1252(QByteArray& destinazione, const QString& testo) {
    for (QChar c : testo)
        destinazione.append(codifica(c.unicode()));
}
