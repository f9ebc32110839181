/*
 * Tests analizzaCursore, which reads a cursor's bytes into a hot spot and an image, and
 * leggiFileCursore, which does the same from a path. cursore() builds a valid one-entry directory
 * in little endian, so each case can break one field at a time. Every malformed input must raise
 * error 380, and a missing file or folder raises its own number.
 */
#include "platform/FileCursore.h"
#include "Finti.h"
#include "platform/RuntimeError.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// A directory of one cursor entry with hot spot (x, y) and the given image.
QByteArray cursore(int x, int y, const QByteArray& immagine, quint16 tipo = 2) {
    // 6 bytes of directory header plus one 16-byte entry, so the image starts right after, at
    // offset 22.
    QByteArray d(22, '\0');
    // Type 2 marks a cursor; passing 1 builds an icon, which the parser must refuse.
    qToLittleEndian<quint16>(tipo, d.data() + 2);
    qToLittleEndian<quint16>(1, d.data() + 4);
    // The entry's width and height bytes.
    d[6] = 32;
    d[7] = 32;
    // In a cursor entry these two words hold the hot spot, and they are what analizzaCursore
    // returns.
    qToLittleEndian<quint16>(quint16(x), d.data() + 10);
    qToLittleEndian<quint16>(quint16(y), d.data() + 12);
    qToLittleEndian<quint32>(quint32(immagine.size()), d.data() + 14);
    qToLittleEndian<quint32>(22, d.data() + 18);
    return d + immagine;
}

int errore(const QByteArray& dati) {
    try {
        analizzaCursore(dati);
        return 0;
    } catch (const RuntimeError& e) {
        return e.number;
    }
}

TEST(FileCursore, LeggePuntoCaldoEImmagine) {
    const DatiCursore c = analizzaCursore(cursore(5, 7, "PNGDATA"));
    EXPECT_EQ(c.hotspotX, 5);
    EXPECT_EQ(c.hotspotY, 7);
    EXPECT_EQ(c.immagine, QByteArray("PNGDATA"));
}

TEST(FileCursore, ByteCheNonSonoUnCursoreSonoErrore380) {
    const QByteArray buono = cursore(5, 0, "PNGDATA");
    QByteArray icona = cursore(5, 0, "PNGDATA", 1);
    QByteArray nessunaVoce = buono;
    // The entry count drops to zero.
    nessunaVoce[4] = 0;
    QByteArray oltreLaFine = buono;
    // The entry claims 8 image bytes where only 7 follow.
    qToLittleEndian<quint32>(8, oltreLaFine.data() + 14);
    QByteArray inizioOltre = buono;
    // An offset and a length near the top of the 32-bit range, where offset plus length wraps if
    // summed in 32 bits.
    qToLittleEndian<quint32>(0xFFFFFFF0u, inizioOltre.data() + 18);
    QByteArray lunghezzaEnorme = buono;
    qToLittleEndian<quint32>(0xFFFFFFFFu, lunghezzaEnorme.data() + 14);
    const std::pair<const char*, QByteArray> casi[] = {
        {"vuoto", {}},
        {"intestazione corta", buono.left(10)},
        {"un'icona", icona},
        {"nessuna voce", nessunaVoce},
        {"immagine oltre la fine", oltreLaFine},
        {"inizio oltre la fine", inizioOltre},
        {"lunghezza enorme", lunghezzaEnorme},
        {"immagine vuota", cursore(0, 0, {})},
    };
    for (const auto& [nome, dati] : casi)
        EXPECT_EQ(errore(dati), 380) << nome;
}

TEST(FileCursore, FileOCartellaMancanti) {
    QTemporaryDir cartella;
    const std::pair<QString, int> casi[] = {
        {cartella.filePath("mano.cur"), 53},
        {cartella.filePath("manca/mano.cur"), 76},
    };
    for (const auto& [percorso, numero] : casi) {
        try {
            leggiFileCursore(percorso);
            // Reached only when nothing was thrown; the expected number identifies the case in the
            // failure.
            ADD_FAILURE() << numero;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, numero);
        }
    }
    scriviByte(cartella.filePath("mano.cur"), cursore(1, 2, "X"));
    EXPECT_EQ(leggiFileCursore(cartella.filePath("mano.cur")).hotspotY, 2);
}

} // namespace
