/*
 * Parses a cursor file's bytes. It checks the 6-byte directory header (reserved word 0, type 2, a
 * nonzero entry count), reads the first 16-byte entry's hot spot and the length and start of its
 * image, and copies those image bytes out. leggiFileCursore reads the whole file and hands it to
 * analizzaCursore, and every failure is raised through sollevaErrore rather than returned.
 */
#include "platform/FileCursore.h"

#include "platform/FileSystem.h"
#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int kIntestazione = 6;
constexpr int kVoce = 16;
constexpr quint16 kTipoCursore = 2;

quint16 parola(const QByteArray& d, qsizetype pos) {
    return quint16(quint8(d[pos]) | quint8(d[pos + 1]) << 8);
}

quint32 doppiaParola(const QByteArray& d, qsizetype pos) {
    return quint32(parola(d, pos)) | quint32(parola(d, pos + 2)) << 16;
}

} // namespace

DatiCursore analizzaCursore(const QByteArray& dati) {
    if (dati.size() < kIntestazione + kVoce || parola(dati, 0) != 0 ||
        parola(dati, 2) != kTipoCursore || parola(dati, 4) == 0)
        sollevaErrore(Err::ValoreProprieta);
    const qsizetype voce = kIntestazione;
    const quint32 lunghezza = doppiaParola(dati, voce + 8);
    const quint32 inizio = doppiaParola(dati, voce + 12);
    // The start is checked against the size first, then the length against the bytes left, so the
    // sum never overflows: with 100 bytes, start 90 and length 20 fail because 20 > 10.
    if (lunghezza == 0 || inizio > quint64(dati.size()) ||
        lunghezza > quint64(dati.size()) - inizio)
        sollevaErrore(Err::ValoreProprieta);
    DatiCursore cursore;
    cursore.hotspotX = parola(dati, voce + 4);
    cursore.hotspotY = parola(dati, voce + 6);
    cursore.immagine = dati.mid(inizio, lunghezza);
    return cursore;
}

DatiCursore leggiFileCursore(const QString& percorso) {
    const QString nativo = percorsoNativo(percorso);
    const QFileInfo info(nativo);
    if (!info.isFile())
        sollevaErrore(info.dir().exists() ? Err::FileNonTrovato : Err::PercorsoNonTrovato);
    QFile file(nativo);
    if (!file.open(QIODevice::ReadOnly)) sollevaErrore(Err::AutorizzazioneNegata);
    return analizzaCursore(file.readAll());
}
