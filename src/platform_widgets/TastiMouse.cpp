/*
 * Maps Qt's left, right and middle buttons to the codes MouseUp reports; any other button gives 0.
 */
#include "platform_widgets/TastiMouse.h"

int codiceTastoMouse(Qt::MouseButton tasto) {
    switch (tasto) {
    case Qt::LeftButton:
        return vb::TastoSinistro;
    case Qt::RightButton:
        return vb::TastoDestro;
    case Qt::MiddleButton:
        return vb::TastoCentrale;
    default:
        return 0;
    }
}
