/*
 * Gives each main-window test a temporary data folder with a VorlenFile subfolder, a fixed clock
 * date and an empty nomeload file, and owns the window that avvia creates.
 */
#include "ProgrammaTemporaneo.h"

#include "App.h"
#include "FileSequenziale.h"

#include <QDir>

void ProgrammaTemporaneo::SetUp() {
    ASSERT_TRUE(cartella.isValid());
    App::impostaPath(cartella.path());
    QDir(cartella.path()).mkdir(QStringLiteral("VorlenFile"));
    servizi.orologio.data = QDate(2026, 3, 15);
    scriviNomeload(QString());
}

void ProgrammaTemporaneo::TearDown() {
    // The window is destroyed while App's path still points at the folder, and only then is the
    // path cleared.
    finestra.reset();
    App::impostaPath(QString());
}

void ProgrammaTemporaneo::scriviNomeload(const QString& diario) {
    FileOutput nomeload(percorso(QStringLiteral("nomeload")));
    nomeload.scriviStringa(diario);
    nomeload.salva();
}

frmMain& ProgrammaTemporaneo::avvia() {
    // Any earlier window is destroyed here, so a second call runs a fresh Load against the same
    // folder.
    finestra = std::make_unique<frmMain>();
    finestra->Load();
    return *finestra;
}
