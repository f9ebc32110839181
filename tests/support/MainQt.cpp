#include "platform_widgets/GestoreFocus.h"

#include <QApplication>
#include <gtest/gtest.h>

// Tests of windows and controls run inside a QApplication (offscreen in CI).
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Never a real display, also when CTest lists the tests.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    GestoreFocus::installa();
    return RUN_ALL_TESTS();
}
