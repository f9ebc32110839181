#pragma once

#include "Finti.h"
#include "mainwindow/frmMain.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A program folder of its own (nomeload, VorlenFile), today's date pinned and
// every service faked: a test starts the main window as a user would.
class ProgrammaTemporaneo : public testing::Test {
protected:
    QTemporaryDir cartella;
    ServiziFinti servizi;
    std::unique_ptr<frmMain> finestra;

    void SetUp() override;
    void TearDown() override;

    QString percorso(const QString& relativo) const { return cartella.filePath(relativo); }
    QString dati(const QString& nome) const { return percorso(QStringLiteral("prova/") + nome); }
    // nomeload holding the given diary path (the empty text: the default diary).
    void scriviNomeload(const QString& diario);
    // Builds and loads the main window: the whole start-up.
    frmMain& avvia();
};
