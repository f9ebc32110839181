#pragma once

#include "platform/Stampante.h"

#include <QDateTime>
#include <QString>

class QPrinter;

// Draws the pages of a document on a printer already set up for output (a
// real one or a PDF file): A4 in each page's orientation, the items placed
// from the top left of the printable area. Error 482 when the printer cannot
// be drawn on.
void disegnaDocumento(const DocumentoStampa& documento, QPrinter& stampante);

// The document as a PDF file at that path; error 482 when it cannot be written.
void stampaSuPdf(const DocumentoStampa& documento, const QString& percorso);

// A path not yet taken in the folder for a printout saved at that moment.
QString percorsoPdf(const QString& cartella, const QDateTime& quando);

// The system's default printer. Where no printer is installed, the document is
// saved as a PDF file in the folder given (by default the user's documents
// folder, or the temporary folder when there is none) and the user is told
// where.
class StampanteQt : public StampanteService {
public:
    explicit StampanteQt(QString cartellaPdf = {});
    void stampa(const DocumentoStampa& documento) override;

private:
    QString cartellaPdf_;
};

void installaStampanteQt();
