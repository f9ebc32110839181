/*
 * Reads the cursor file's picture bytes and hot spot, decodes the picture and builds the pointer
 * from it; bytes that do not decode raise the property value error.
 */
#include "platform_widgets/Cursore.h"

#include "platform/FileCursore.h"
#include "platform/RuntimeError.h"

#include <QImage>
#include <QPixmap>

QCursor caricaCursore(const QString& percorso) {
    const DatiCursore dati = leggiFileCursore(percorso);
    QImage immagine;
    if (!immagine.loadFromData(dati.immagine)) sollevaErrore(Err::ValoreProprieta);
    return QCursor(QPixmap::fromImage(immagine), dati.hotspotX, dati.hotspotY);
}
