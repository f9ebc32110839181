#pragma once

#include "uninstaller/ServiziSistema.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Recording stand-ins for the launcher's system calls. A call listed as failing
// throws RuntimeError, as the system call would.

class CartellaDiSistemaFinta : public CartellaDiSistemaService {
public:
    QString cartella = QStringLiteral("/usr/lib");
    bool fallisce = false;
    int letture = 0;

    QString leggi() override;
};

// A file system made of a list of full paths.
class RicercaFileFinta : public RicercaFileService {
public:
    QStringList esistenti;
    QStringList inErrore; // paths whose test fails outright
    QStringList cercati;

    QString primoFile(const QString& percorso) override;
};

struct AvvioRichiesto {
    QString programma;
    QStringList argomenti;
};

class AvvioProgrammiFinto : public AvvioProgrammiService {
public:
    qint64 risposta = 4242; // 0: the program did not start
    bool fallisce = false;
    std::vector<AvvioRichiesto> richiesti;

    qint64 avvia(const QString& programma, const QStringList& argomenti) override;
};
