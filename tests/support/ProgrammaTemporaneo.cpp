#include "ProgrammaTemporaneo.h"

#include "data/CalendarioGare.h"
#include "data/ListePercorso.h"
#include "data/TabellaPannello.h"
#include "platform/App.h"
#include "platform/FileSequenziale.h"

#include <QDir>

void ProgrammaTemporaneo::SetUp() {
    ASSERT_TRUE(cartella.isValid());
    App::impostaPath(cartella.path());
    QDir(cartella.path()).mkdir(QStringLiteral("VorlenFile"));
    servizi.orologio.data = QDate(2026, 3, 15);
    scriviNomeload(QString());
    // Start-up fills these from files, but not every slot of them: a test run
    // after another in the same process must not find what that one left.
    Module1::Percorsi = {};
    Module1::Gare = {};
    Module1::Tabella = {};
    Module1::TabellaPannello = {};
}

void ProgrammaTemporaneo::TearDown() {
    finestra.reset();
    App::impostaPath(QString());
}

void ProgrammaTemporaneo::scriviNomeload(const QString& diario) {
    FileOutput nomeload(percorso(QStringLiteral("nomeload")));
    nomeload.scriviStringa(diario);
    nomeload.salva();
}

frmMain& ProgrammaTemporaneo::avvia() {
    finestra = std::make_unique<frmMain>();
    finestra->Load();
    return *finestra;
}
