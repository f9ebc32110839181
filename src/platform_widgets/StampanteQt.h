#pragma once

#include "platform/Stampante.h"
#include "platform_widgets/SistemaDiStampa.h"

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

// The name of the printout "cosa" made at that moment:
// "Vorlendario-giorno-2026-12-14-140618". It names the job in the print queue
// and the file a printout is saved in.
QString nomeStampa(const QString& cosa, const QDateTime& quando);

// Takes, in the folder, a new empty file for the printout "cosa" saved at that
// moment ("Vorlendario-giorno-2026-12-14-140618.pdf", then "...-140618-2.pdf"
// and on when taken) and returns its path; never an existing file. Error 482
// when no file can be made there.
QString riservaPdf(const QString& cartella, const QString& cosa, const QDateTime& quando);

// Where a printout is saved when there is no printer: the user's documents
// folder, or the home folder when there is none.
QString cartellaPdfPredefinita();

// The system's default printer; a queue that does not take the job is error
// 482. Where no printer can be reached, the document is saved as a PDF file in
// the folder given (by default cartellaPdfPredefinita()) and the user is told
// where.
class StampanteQt : public StampanteService {
public:
    explicit StampanteQt(QString cartellaPdf = {}, SistemaDiStampa& sistema = sistemaDiStampaQt());
    void stampa(const DocumentoStampa& documento) override;

private:
    QString cartellaPdf_;
    SistemaDiStampa& sistema_;
};

void installaStampanteQt();
