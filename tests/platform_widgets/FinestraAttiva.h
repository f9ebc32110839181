#pragma once

#include <QApplication>
#include <QWidget>

// Shows a test window offscreen as the active window, so that clicks and keys
// sent with QTest meet Qt's own focus rules as a user's would.
inline void mostraAttiva(QWidget& finestra) {
    finestra.resize(640, 480);
    finestra.show();
    finestra.activateWindow();
    QApplication::setActiveWindow(&finestra);
}
