#pragma once

#include "uninstaller/ServiziSistema.h"

#include <QString>
#include <QStringList>

// The whole run of the launcher: checks the uninstall script named by the
// command line, starts the installer suite's removal program of the same
// version with "remove" and the command line, and returns without waiting.
// Every failure is told through a message box (ServizioMessaggi).
void Main(const QString& rigaDiComando, ServiziUninstaller& servizi);

// The system folder; after a failing query, says so and assumes the usual one.
QString CartellaSistema(CartellaDiSistemaService& query);

// The command line as the launcher reads it: the arguments after the program
// name, joined with single blanks.
QString rigaDiComando(const QStringList& argomentiDopoIlNome);

// The script path: the command line without one leading "/".
QString percorsoScript(const QString& rigaDiComando);

// "4.81" for version 4.8 revision 1.
QString nomeCartellaVersione(int maggiore, int minore, int revisione);

// <system folder>/ZelmoInstallerUninstallerSystem/<version>/Setup.exe
QString percorsoProgrammaRimozione(const QString& cartellaSistema);
