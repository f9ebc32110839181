/*
 * Table tests of how one line reads as an Integer, a Long or a date. letto() writes the line plus
 * CRLF to a fresh temporary file and reads it with the given reader. It returns the result as
 * text, or "E" and the error number, so each case is one row of input and expected output.
 */
#include "Finti.h"
#include "platform/FileSequenziale.h"
#include "platform/RuntimeError.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// What one line reads as: the value, or "E" and the error number.
QString letto(const QByteArray& riga, const std::function<QString(FileInput&)>& leggi) {
    // A new folder for each call, so rows never share a file.
    QTemporaryDir dir;
    scriviByte(dir.filePath(QStringLiteral("f")), riga + "\r\n");
    FileInput in(dir.filePath(QStringLiteral("f")));
    try {
        return leggi(in);
    } catch (const RuntimeError& e) {
        return QStringLiteral("E%1").arg(e.number);
    }
}

struct Riga {
    const char* testo;
    const char* atteso;
};

// Lets gtest show a row as its quoted input in test names and failure messages.
void PrintTo(const Riga& r, std::ostream* os) {
    *os << '"' << r.testo << '"';
}

class NumeroTest : public testing::TestWithParam<Riga> {};
class DataTest : public testing::TestWithParam<Riga> {};

} // namespace

TEST_P(NumeroTest, UnaRigaLettaComeInteger) {
    EXPECT_EQ(
        letto(GetParam().testo, [](FileInput& in) { return QString::number(in.leggiInteger()); }),
        QString::fromLatin1(GetParam().atteso));
}

// Integer reading trims blanks and accepts a sign, leading zeros and exponents. It reads an empty
// line as 0 and rounds halves to even, so 1.5 and 2.5 both give 2. The range is -32768 to 32767,
// and past it is error 6. Text that is not a number, quoted digits included, is error 13.
INSTANTIATE_TEST_SUITE_P(Righe, NumeroTest,
                         testing::Values(Riga{"7", "7"}, Riga{" -12\t", "-12"}, Riga{"007", "7"},
                                         Riga{"-0", "0"}, Riga{"+5", "5"}, Riga{"", "0"},
                                         Riga{"1.5", "2"}, Riga{"2.5", "2"}, Riga{"1e3", "1000"},
                                         Riga{"32767", "32767"}, Riga{"-32768", "-32768"},
                                         Riga{"32768", "E6"}, Riga{"1234567890123456789", "E6"},
                                         Riga{"12a", "E13"}, Riga{"\"3\"", "E13"},
                                         Riga{"-", "E13"}));

// Long covers the 32-bit range: the lowest value reads, and one past the highest is error 6.
TEST(FileSequenzialeValori, LongOltreIlCampoDiInteger) {
    EXPECT_EQ(letto("-2147483648", [](FileInput& in) { return QString::number(in.leggiLong()); }),
              QStringLiteral("-2147483648"));
    EXPECT_EQ(letto("2147483648", [](FileInput& in) { return QString::number(in.leggiLong()); }),
              QStringLiteral("E6"));
}

TEST_P(DataTest, UnaRigaLettaComeData) {
    EXPECT_EQ(
        letto(GetParam().testo, [](FileInput& in) { return in.leggiData().toString(Qt::ISODate); }),
        QString::fromLatin1(GetParam().atteso));
}

// Dates need # signs, may have blanks around them and accept slashes. They must be real dates: 29
// February passes in 2024 but not in 2026, and year 0 or month 13 is error 13.
INSTANTIATE_TEST_SUITE_P(Righe, DataTest,
                         testing::Values(Riga{"#2026-02-05#", "2026-02-05"},
                                         Riga{" #2024-02-29# ", "2024-02-29"},
                                         Riga{"#2026-02-29#", "E13"}, Riga{"#0000-01-01#", "E13"},
                                         Riga{"#2026-13-01#", "E13"}, Riga{"2026-02-05", "E13"},
                                         Riga{"#", "E13"}, Riga{"#2026/02/05#", "2026-02-05"},
                                         Riga{"", "E13"}));
