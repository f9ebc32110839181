/*
 * Puts the shared Printer() into the starting set-up through its own setters; each setter checks
 * its value and throws error 380 for one it refuses.
 */
#include "platform/ImpostazioniStampa.h"

#include "platform/Stampante.h"

void impostaStampaComune(int orientamento, const QString& cosa) {
    Stampante& p = Printer();
    p.setNomeDocumento(cosa);
    p.setScaleMode(vb::Characters);
    // Only PRORPortrait or PRORLandscape passes; any other orientation throws 380.
    p.setOrientation(orientamento);
    p.setPaperSize(vb::PRPSA4);
    p.setFontBold(false);
    p.setFontItalic(false);
    p.setFontUnderline(false);
    p.setFontStrikethru(false);
    p.setPrintQuality(vb::PRPQHigh);
    p.setFontName(QStringLiteral("Times New Roman"));
    p.setFontSize(12);
}
