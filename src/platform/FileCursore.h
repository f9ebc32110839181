#pragma once

#include <QByteArray>
#include <QString>

// A Windows cursor file (.cur): an icon directory of type 2 whose first entry
// carries the hot spot and an embedded image (PNG in our files).
struct DatiCursore {
    int hotspotX = 0;
    int hotspotY = 0;
    QByteArray immagine; // the image bytes of the first entry, as stored
};

// Reads a cursor file: error 53 when the file is missing, 76 when its folder
// is, 380 when the bytes are not a cursor.
DatiCursore leggiFileCursore(const QString& percorso);

// The same on bytes already read (error 380 when they are not a cursor).
DatiCursore analizzaCursore(const QByteArray& dati);
