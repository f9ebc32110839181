/*
 * Tests FileOutput and FileInput, which write and read one value per line in Windows-1252 with
 * CRLF endings: strings in double quotes, dates between # signs, numbers bare. Errors about the
 * target path surface at salva(), and a failed save leaves the earlier file's bytes in place. Both
 * classes also work in memory with the same bytes and rules. Failures come out as RuntimeError
 * numbers, read through erroreDi.
 */
#include "platform/FileSequenziale.h"
#include "Finti.h"
#include "SenzaScavalcarePermessi.h"
#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

class FileSequenzialeTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QString percorso(const char* nome) const { return dir.filePath(QString::fromUtf8(nome)); }
};

} // namespace

TEST_F(FileSequenzialeTest, ScriveUnValorePerRigaInWindows1252) {
    FileOutput out(percorso("f"));
    // Both non-ASCII characters exist in Windows-1252, so they round-trip.
    out.scriviStringa(QStringLiteral("Città €"));
    out.scriviInteger(-12);
    out.scriviLong(2000000);
    out.scriviData(QDate(2026, 2, 5));
    // An empty string is still written as a pair of quotes and reads back empty.
    out.scriviStringa(QString());
    out.salva();
    EXPECT_EQ(leggiByte(percorso("f")),
              QByteArray("\"Citt\xE0 \x80\"\r\n-12\r\n2000000\r\n#2026-02-05#\r\n\"\"\r\n"));

    FileInput in(percorso("f"));
    EXPECT_EQ(in.leggiStringa(), QStringLiteral("Città €"));
    EXPECT_EQ(in.leggiInteger(), -12);
    EXPECT_EQ(in.leggiLong(), 2000000);
    EXPECT_EQ(in.leggiData(), QDate(2026, 2, 5));
    EXPECT_EQ(in.leggiStringa(), QString());
    // Reading past the last line is error 62.
    EXPECT_EQ(erroreDi([&] { in.leggiStringa(); }), 62);
}

TEST_F(FileSequenzialeTest, UnTestoConLeVirgoletteSiRileggeIntero) {
    FileOutput out(percorso("f"));
    // The inner quotes must not end the string when it is read back.
    out.scriviStringa(QStringLiteral("il \"lungo\" giro"));
    out.salva();
    EXPECT_EQ(FileInput(percorso("f")).leggiStringa(), QStringLiteral("il \"lungo\" giro"));
}

// A diary repeats its routes, paces and weather day after day: each text is
// decoded once and shared, and a value changed later detaches as any text does.
TEST_F(FileSequenzialeTest, UnTestoCheRitornaSiLeggeUnaVoltaSola) {
    FileInput in = FileInput::inMemoria(
        QByteArray("\"Giro del lago\"\r\n\"Citt\xE0\"\r\n\"Giro del lago\"\r\nGiro del lago\r\n"
                   "\"Giro del lago \"\r\n"));
    QString primo = in.leggiStringa();
    EXPECT_EQ(in.leggiStringa(), QStringLiteral("Città"));
    const QString secondo = in.leggiStringa();
    const QString senzaVirgolette = in.leggiStringa();
    EXPECT_EQ(secondo, QStringLiteral("Giro del lago"));
    // The same buffer shows the earlier decoded string is reused, and the quoted and bare forms
    // both hit it.
    EXPECT_EQ(secondo.constData(), primo.constData());
    EXPECT_EQ(senzaVirgolette.constData(), primo.constData());
    EXPECT_EQ(in.leggiStringa(), QStringLiteral("Giro del lago "));
    // Writing to one string detaches it, so the shared value the others hold stays intact.
    primo[0] = u'g';
    EXPECT_EQ(secondo, QStringLiteral("Giro del lago"));
}

TEST_F(FileSequenzialeTest, CaratteriFuoriCodificaDiventanoPuntoInterrogativo) {
    FileOutput out(percorso("f"));
    // Each character outside Windows-1252 becomes a question mark, while the ones inside it are
    // kept.
    out.scriviStringa(QStringLiteral("Łódź"));
    out.salva();
    // The literal is split so the hex escape stops before the d.
    EXPECT_EQ(leggiByte(percorso("f")), QByteArray("\"?\xF3"
                                                   "d?\"\r\n"));
}

TEST_F(FileSequenzialeTest, ErroriDiLettura) {
    // The last line ends with LF only.
    scriviByte(percorso("f"), "abc\r\n70000\r\n2026-01-01\r\n12\n");
    FileInput in(percorso("f"));
    // Text that is not a number is error 13.
    EXPECT_EQ(erroreDi([&] { in.leggiInteger(); }), 13);
    // 70000 is past the Integer range, so it is error 6.
    EXPECT_EQ(erroreDi([&] { in.leggiInteger(); }), 6);
    // A date without # signs is error 13, like other text of the wrong kind.
    EXPECT_EQ(erroreDi([&] { in.leggiData(); }), 13);
    EXPECT_EQ(in.leggiLong(), 12); // a last line with LF only still reads
    EXPECT_TRUE(in.fineFile());
    EXPECT_EQ(erroreDi([&] { FileInput(percorso("manca")); }), 53);
    EXPECT_EQ(erroreDi([&] { FileInput(percorso("manca/f")); }), 76);
}

TEST_F(FileSequenzialeTest, PercorsiConBarraRovesciata) {
    QDir(dir.path()).mkdir(QStringLiteral("sub"));
    // Backslashes work as folder separators, so the file lands in sub.
    FileOutput out(dir.path() + QStringLiteral("\\sub\\f"));
    out.scriviInteger(1);
    out.salva();
    EXPECT_EQ(leggiByte(percorso("sub/f")), QByteArray("1\r\n"));
}

TEST_F(FileSequenzialeTest, UnSalvataggioFallitoLasciaIlFileDiPrima) {
    scriviByte(percorso("f"), "\"vecchio\"\r\n");
    QDir(dir.path()).mkdir(QStringLiteral("cartella"));

    // A path naming an existing folder fails at salva with 75.
    FileOutput inCartella(percorso("cartella"));
    inCartella.scriviInteger(1);
    EXPECT_EQ(erroreDi([&] { inCartella.salva(); }), 75);

    // A path inside a missing folder fails with 76.
    FileOutput senzaCartella(percorso("manca/f"));
    EXPECT_EQ(erroreDi([&] { senzaCartella.salva(); }), 76);

    // The folder becomes read-only, so no new entry can be made there; error 70 must leave the old
    // bytes.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    FileOutput soloLettura(percorso("f"));
    soloLettura.scriviInteger(1);
    int errore = 0;
    {
        SenzaScavalcarePermessi senza;
        errore = erroreDi([&] { soloLettura.salva(); });
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(errore, 70);
    EXPECT_EQ(leggiByte(percorso("f")), QByteArray("\"vecchio\"\r\n"));
}

// The fuzz targets read and write in memory: the same bytes as the file, read by the same rules.
TEST_F(FileSequenzialeTest, InMemoriaGliStessiByteDelFile) {
    const auto scrivi = [](FileOutput& out) {
        out.scriviStringa(QStringLiteral("Città €"));
        out.scriviInteger(-12);
        out.scriviData(QDate(2026, 2, 5));
    };
    FileOutput suFile(percorso("f"));
    scrivi(suFile);
    suFile.salva();
    FileOutput inMemoria;
    scrivi(inMemoria);
    // The in-memory output must equal the file byte for byte.
    EXPECT_TRUE(inMemoria.scritto() == QByteArrayView(leggiByte(percorso("f"))));
    // An in-memory output has no file to save to, so salva gives error 52.
    EXPECT_EQ(erroreDi([&] { inMemoria.salva(); }), 52);

    FileInput in = FileInput::inMemoria(inMemoria.scritto().toByteArray());
    EXPECT_EQ(in.leggiStringa(), QStringLiteral("Città €"));
    EXPECT_EQ(in.leggiInteger(), -12);
    EXPECT_EQ(in.leggiData(), QDate(2026, 2, 5));
    // Only three values were written, so a fourth read is 62.
    EXPECT_EQ(erroreDi([&] { in.leggiLong(); }), 62);
}
