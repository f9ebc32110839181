#pragma once

#include <QCursor>
#include <QString>

// The mouse pointer stored in a cursor file, with its hot spot: error 53 when
// the file is missing, 380 when it holds no picture we can show.
QCursor caricaCursore(const QString& percorso);
