#pragma once

#include <QString>

// The set-up every printout starts from: character cells, this orientation,
// A4, no font style, high quality, Times New Roman at 12 points; "cosa" says
// what the printout is (DocumentoStampa::nome).
void impostaStampaComune(int orientamento, const QString& cosa = QStringLiteral("stampa"));
