#pragma once

// Installs the real, on-screen implementations of the platform services.
// Needs a QApplication.
void installaServiziQt();
