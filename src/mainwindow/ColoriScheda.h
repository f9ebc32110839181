#pragma once

#include <QColor>

// The dark blue every value of the card and of the panels is written in.
inline const QColor kBluValori(0, 0, 128);
