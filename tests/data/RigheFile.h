#pragma once

#include <QByteArray>
#include <QList>

// A file's bytes from its lines, each ended by CR LF.
inline QByteArray unisci(const QList<QByteArray>& righe) {
    QByteArray dati;
    for (const QByteArray& riga : righe)
        dati += riga + "\r\n";
    return dati;
}

// The lines of a file, without their CR LF.
inline QList<QByteArray> righeDi(const QByteArray& dati) {
    QList<QByteArray> righe = dati.split('\n');
    if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
    for (QByteArray& riga : righe)
        if (riga.endsWith('\r')) riga.chop(1);
    return righe;
}
