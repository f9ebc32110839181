/*
 * Checks the file dialog and the error-reporting wrappers against the fake services, which record
 * each dialog request and each message box shown.
 */
#include "Finti.h"
#include "platform/DialogoFile.h"
#include "platform/GestioneErrori.h"

#include <gtest/gtest.h>

// With no choice queued, the fake dialog acts as cancelled. FileName keeps its old value and
// nothing is raised until CancelError is set, when the open dialog raises 32755. The third request
// still carries the old name, the flags and the save kind.
TEST(CommonDialog, AnnullareEErrore32755SoloConCancelError) {
    ServiziFinti servizi;
    CommonDialog dlg;
    dlg.FileName = QStringLiteral("vecchio");
    dlg.ShowSave();
    EXPECT_EQ(dlg.FileName, QStringLiteral("vecchio"));

    dlg.CancelError = true;
    EXPECT_EQ(erroreDi([&] { dlg.ShowOpen(); }), 32755);

    servizi.dialoghi.scelte.push_back(QStringLiteral("/tmp/x.tab"));
    dlg.Filter = QStringLiteral("File Tabella (*.tab)|*.tab|");
    dlg.Flags = 14;
    dlg.ShowSave();
    EXPECT_EQ(dlg.FileName, QStringLiteral("/tmp/x.tab"));
    ASSERT_EQ(servizi.dialoghi.richieste.size(), 3u);
    EXPECT_TRUE(servizi.dialoghi.richieste[2].salva);
    EXPECT_EQ(servizi.dialoghi.richieste[2].flags, 14);
    EXPECT_EQ(servizi.dialoghi.richieste[2].nomeFile, QStringLiteral("vecchio"));
}

TEST(GestioneErrori, SegnalaERitornaNormalmente) {
    ServiziFinti servizi;
    // conRapporto shows name, separator, number and description, then returns false.
    EXPECT_FALSE(conRapporto(QStringLiteral("CaricaListaTeperatura"), [] { sollevaErrore(62); }));
    // A body that does not fail returns true and shows nothing, so only one message is recorded.
    EXPECT_TRUE(conSegnalazione(QStringLiteral("ERRORE : "), [] {}));
    ASSERT_EQ(servizi.messaggi.mostrati.size(), 1u);
    EXPECT_EQ(servizi.messaggi.mostrati[0].prompt,
              QStringLiteral("CaricaListaTeperatura - ERRORE : 62 Input oltre la fine del file"));
    EXPECT_EQ(servizi.messaggi.mostrati[0].stile, vb::OKOnly);
}
