#pragma once

#include <QString>
#include <QStringList>

// What the launcher asks of the system, one interface per need, so that every
// step and every failure can be played through in tests. Each call may throw
// RuntimeError, as the system calls behind them can.

class CartellaDiSistemaService {
public:
    virtual ~CartellaDiSistemaService() = default;
    // The system folder; empty when the system knows none.
    virtual QString leggi() = 0;
};

class RicercaFileService {
public:
    virtual ~RicercaFileService() = default;
    // Name of the first ordinary file that matches the path, empty when none does.
    // The last part of the path may hold the wildcards * and ?; "\" and "/" separate.
    virtual QString primoFile(const QString& percorso) = 0;
};

class AvvioProgrammiService {
public:
    virtual ~AvvioProgrammiService() = default;
    // Starts the program with these arguments, no shell in between, and does not
    // wait for it. Returns the new task's identifier, 0 when it did not start.
    virtual qint64 avvia(const QString& programma, const QStringList& argomenti) = 0;
};

struct ServiziUninstaller {
    CartellaDiSistemaService& cartellaSistema;
    RicercaFileService& file;
    AvvioProgrammiService& avvio;
};
