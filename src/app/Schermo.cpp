#include "app/Schermo.h"

#include <QList>
#include <QtGlobal>

#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID) && !defined(Q_OS_IOS)
#define VORLEN_SERVER_GRAFICI 1
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>
#endif

AmbienteGrafico ambienteGrafico(int argc, char* argv[]) {
    AmbienteGrafico ambiente;
    ambiente.piattaforma = qgetenv("QT_QPA_PLATFORM");
    ambiente.displayX11 = qgetenv("DISPLAY");
    ambiente.displayWayland = qgetenv("WAYLAND_DISPLAY");
    // Qt takes the platform and the X display named on the command line over
    // the environment's.
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray argomento(argv[i]);
        if (argomento == "-platform" || argomento == "--platform")
            ambiente.piattaforma = argv[i + 1];
        else if (argomento == "-display" || argomento == "--display")
            ambiente.displayX11 = argv[i + 1];
    }
    return ambiente;
}

#ifdef VORLEN_SERVER_GRAFICI

// The whole handshake Qt's own connection makes, authorisation included.
bool x11Risponde(const QByteArray& display) {
    xcb_connection_t* connessione = xcb_connect(display.constData(), nullptr);
    const bool aperta = xcb_connection_has_error(connessione) == 0;
    xcb_disconnect(connessione);
    return aperta;
}

// A relative name is a socket in XDG_RUNTIME_DIR, as the Wayland client
// library looks for it.
bool waylandRisponde(const QByteArray& display) {
    QByteArray percorso = display;
    if (!percorso.startsWith('/')) {
        const QByteArray cartella = qgetenv("XDG_RUNTIME_DIR");
        if (cartella.isEmpty()) return false;
        percorso = cartella + '/' + display;
    }
    sockaddr_un indirizzo{};
    indirizzo.sun_family = AF_UNIX;
    if (percorso.size() >= static_cast<qsizetype>(sizeof indirizzo.sun_path)) return false;
    std::memcpy(indirizzo.sun_path, percorso.constData(), static_cast<size_t>(percorso.size()));
    const int presa = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (presa < 0) return false;
    const bool aperta =
        ::connect(presa, reinterpret_cast<const sockaddr*>(&indirizzo), sizeof indirizzo) == 0;
    ::close(presa);
    return aperta;
}

bool schermoDisponibile(const AmbienteGrafico& ambiente, const ServerGrafici& server) {
    const auto x11 = [&] {
        return !ambiente.displayX11.isEmpty() && server.x11(ambiente.displayX11);
    };
    const auto wayland = [&] {
        return !ambiente.displayWayland.isEmpty() && server.wayland(ambiente.displayWayland);
    };
    // A list of platforms ("wayland;xcb") is tried in order; each may carry
    // options after a colon ("offscreen:fontengine=freetype").
    bool nominata = false;
    for (const QByteArray& voce : ambiente.piattaforma.split(';')) {
        const QByteArray nome = voce.split(':').constFirst().trimmed();
        if (nome.isEmpty()) continue;
        nominata = true;
        if (nome == "xcb") {
            if (x11()) return true;
        } else if (nome.startsWith("wayland")) {
            if (wayland()) return true;
        } else {
            // offscreen, minimal, vnc, linuxfb, eglfs...: no display server needed.
            return true;
        }
    }
    return !nominata && (x11() || wayland());
}

#else

bool x11Risponde(const QByteArray&) {
    return true;
}

bool waylandRisponde(const QByteArray&) {
    return true;
}

bool schermoDisponibile(const AmbienteGrafico&, const ServerGrafici&) {
    return true;
}

#endif
