#pragma once

#include "uninstaller/ServiziSistema.h"

// The system folder. On Linux there is none to ask for: the removal program
// lives under the fixed folder "/usr/lib". The environment variable
// ZELMO_UNINSTALLER_CARTELLA_SISTEMA, when set and not empty, takes its place;
// it exists for the tests that run the built launcher.
class CartellaDiSistemaReale : public CartellaDiSistemaService {
public:
    QString leggi() override;
};

class RicercaFileReale : public RicercaFileService {
public:
    QString primoFile(const QString& percorso) override;
};

class AvvioProgrammiReale : public AvvioProgrammiService {
public:
    qint64 avvia(const QString& programma, const QStringList& argomenti) override;
};
