#pragma once

#include "platform_widgets/Controllo.h"
#include "platform_widgets/Shape.h"

#include <QColor>

// The look the statistics windows share.
namespace statistiche {

inline const QColor kBluStatistiche(0, 0, 128);        // titles, totals and frames
inline const QColor kSfondoStatistiche(196, 214, 232); // the statistics and chart windows
constexpr int kBordoCornice = 60;

// A blue frame just outside a rectangle of the window.
inline void corniceBlu(Shape& cornice, int left, int top, int width, int height) {
    cornice.Move(left - kBordoCornice, top - kBordoCornice, width + 2 * kBordoCornice,
                 height + 2 * kBordoCornice);
    cornice.setBorderColor(kBluStatistiche);
    cornice.setBorderWidth(2);
}

// The same just around a control.
inline void corniceBlu(Shape& cornice, const Controllo& c) {
    corniceBlu(cornice, c.Left(), c.Top(), c.Width(), c.Height());
}

} // namespace statistiche
