#pragma once

#include <QColor>

namespace principale {
// The dark blue every value of the card and of the panels is written in.
inline const QColor kBluValori(0, 0, 128);
} // namespace principale
