#pragma once

#include <QPixmap>
#include <QSize>

// The About window's pictures, drawn in code.

// A runner on a road through hills under the morning sun.
QPixmap paesaggioInfo(QSize dimensione);
// The program's name on a plate, with a line under it.
QPixmap targaInfo(QSize dimensione);
// A green tick for the O.K. button.
QPixmap spuntaInfo(int lato);
