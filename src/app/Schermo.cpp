#include "app/Schermo.h"

#include <QList>
#include <QtGlobal>

AmbienteGrafico ambienteGrafico(int argc, char* argv[]) {
    AmbienteGrafico ambiente;
    ambiente.piattaforma = qgetenv("QT_QPA_PLATFORM");
    // Qt takes the platform named on the command line over the environment's.
    for (int i = 1; i + 1 < argc; ++i) {
        const QByteArray argomento(argv[i]);
        if (argomento == "-platform" || argomento == "--platform")
            ambiente.piattaforma = argv[i + 1];
    }
    ambiente.x11 = !qgetenv("DISPLAY").isEmpty();
    ambiente.wayland = !qgetenv("WAYLAND_DISPLAY").isEmpty();
    return ambiente;
}

bool schermoDisponibile(const AmbienteGrafico& ambiente) {
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS) || defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    Q_UNUSED(ambiente);
    return true;
#else
    // A list of platforms ("wayland;xcb") is tried in order; each may carry
    // options after a colon ("offscreen:fontengine=freetype").
    bool nominata = false;
    for (const QByteArray& voce : ambiente.piattaforma.split(';')) {
        const QByteArray nome = voce.split(':').constFirst().trimmed();
        if (nome.isEmpty()) continue;
        nominata = true;
        if (nome == "xcb") {
            if (ambiente.x11) return true;
        } else if (nome.startsWith("wayland")) {
            if (ambiente.wayland) return true;
        } else {
            // offscreen, minimal, vnc, linuxfb, eglfs...: no display server needed.
            return true;
        }
    }
    return !nominata && (ambiente.x11 || ambiente.wayland);
#endif
}
