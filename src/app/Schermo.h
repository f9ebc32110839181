#pragma once

#include <QByteArray>
#include <functional>

// What decides whether Qt will find a screen to open windows on.
struct AmbienteGrafico {
    QByteArray piattaforma;    // the -platform argument, else QT_QPA_PLATFORM; empty: Qt's default
    QByteArray displayX11;     // the -display argument, else DISPLAY; empty: none
    QByteArray displayWayland; // WAYLAND_DISPLAY; empty: none
};

// Read from the command line and the environment, before the application exists.
AmbienteGrafico ambienteGrafico(int argc, char* argv[]);

// Whether a display server answers at the name given: the real ones open a
// connection to it and close it again.
struct ServerGrafici {
    std::function<bool(const QByteArray&)> x11;
    std::function<bool(const QByteArray&)> wayland;
};
bool x11Risponde(const QByteArray& display);
bool waylandRisponde(const QByteArray& display);

// False only where Qt would abort for want of a display: none is named, or
// none of those named answers. Only the servers the platform may use are asked.
bool schermoDisponibile(const AmbienteGrafico& ambiente,
                        const ServerGrafici& server = {x11Risponde, waylandRisponde});

// The one line said on standard error when there is none.
inline constexpr char kSenzaSchermo[] = "Vorlendario ha bisogno di uno schermo grafico: avviarlo "
                                        "da una sessione desktop (o sotto Xvfb).\n";
