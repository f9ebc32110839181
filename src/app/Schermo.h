#pragma once

#include <QByteArray>

// What decides whether Qt will find a screen to open windows on.
struct AmbienteGrafico {
    QByteArray piattaforma; // the -platform argument, else QT_QPA_PLATFORM; empty: Qt's default
    bool x11 = false;       // DISPLAY is set
    bool wayland = false;   // WAYLAND_DISPLAY is set
};

// Read from the command line and the environment, before the application exists.
AmbienteGrafico ambienteGrafico(int argc, char* argv[]);

// False only where Qt would abort for want of a display.
bool schermoDisponibile(const AmbienteGrafico& ambiente);

// The one line said on standard error when there is none.
inline constexpr char kSenzaSchermo[] = "Vorlendario ha bisogno di uno schermo grafico: avviarlo "
                                        "da una sessione desktop (o sotto Xvfb).\n";
