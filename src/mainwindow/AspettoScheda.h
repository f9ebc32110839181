#pragma once

#include <QColor>

// The look of the main window and the About window.
namespace principale {
// The dark blue every value of the card and of the panels is written in.
inline const QColor kBluValori(0, 0, 128);
} // namespace principale
