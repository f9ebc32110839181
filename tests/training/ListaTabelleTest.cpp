/*
 * Tests the window that lists training tables. It should show only the .tab files of the data
 * folder, preselect the active table, ask for a choice before OK or delete, report a missing data
 * folder from its load handler, and delete a file only after a Yes. Each test writes files through
 * the fixture, opens the window with lista(), clicks its buttons and then checks three things: the
 * prompts recorded in servizi.messaggi, the files on disk and the active-table state. Answers to
 * prompts are queued in servizi.messaggi.risposte before the click that raises them.
 */
#include "AiutiFinestra.h"
#include "TabelleAperte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Module1;

using ListaTabelle = TabelleAperte;

// The prompt given when no table is chosen. The trailing spaces belong to the expected text.
const QString kSelezionare = QStringLiteral("SELEZIONARE UNA TABELLA       ");

TEST_F(ListaTabelle, ElencaLeTabelleESceglieQuellaAttiva) {
    // Extensions in both cases plus two names that are not tables: only b.tab and A.TAB may reach
    // the list, with A.TAB first.
    for (const char* nome : {"b.tab", "A.TAB", "nota.txt", "senza_estensione"})
        scriviByte(dati(QString::fromLatin1(nome)), QByteArray());
    // The active path is spelled B.Tab while the file is b.tab, so the preselection checked below
    // must match names without regard to case.
    TabellaAttiva = dati(QStringLiteral("B.Tab"));
    frmTabAllenamenti& l = lista();
    EXPECT_TRUE(l.Visible());
    EXPECT_EQ(l.Caption(), QStringLiteral("Lista Tabelle Allenamenti"));
    // The button caption is compared with its padding, ten spaces before and nine after.
    EXPECT_EQ(l.cmdOK.Caption(), QStringLiteral("          O K         "));
    EXPECT_EQ(righe(l.flbListaTabelle), (QStringList{"A.TAB", "b.tab"}));
    EXPECT_EQ(l.flbListaTabelle.FileName(), QStringLiteral("b.tab"));
}

TEST_F(ListaTabelle, SenzaSceltaOKECancellaChiedonoUnaTabella) {
    frmTabAllenamenti& l = lista();
    // With an empty folder nothing is selected, so both buttons fall back to the same prompt.
    EXPECT_EQ(l.flbListaTabelle.ListCount(), 0);
    l.cmdOK.Click();
    l.cmdCancellaTab.Click();
    // One prompt per click, two in all, and neither click may open the editor.
    EXPECT_EQ(servizi.messaggi.prompts(), (QStringList{kSelezionare, kSelezionare}));
    EXPECT_EQ(servizi.messaggi.stile(0), vb::OKOnly | vb::Exclamation);
    EXPECT_FALSE(Finestre::caricata<frmAllenamento>());
}

TEST_F(ListaTabelle, UnaCartellaDatiSparitaFallisceNelLoad) {
    // The data folder is removed before the window loads, so the load handler reports error 76
    // with "Load" as its prefix.
    QDir(dati(QString())).removeRecursively();
    lista();
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList{QStringLiteral("Load - ERRORE : 76 Impossibile trovare il percorso")});
}

TEST_F(ListaTabelle, ConLEditoreApertoOKENuovaLoPortanoSoltantoDavanti) {
    scriviTabella(QStringLiteral("a.tab"), QDate(2026, 3, 10));
    scriviTabella(QStringLiteral("b.tab"), QDate(2026, 3, 10));
    // The editor is already open on a.tab before the list appears.
    frmAllenamento& e = apri(QStringLiteral("a.tab"));
    frmTabAllenamenti& l = lista();
    // Choosing b.tab and pressing OK must keep the same editor instance, still captioned with a,
    // and must leave TabellaScelta empty.
    l.flbListaTabelle.clickSinistro(indiceDi(l, QStringLiteral("b.tab")));
    l.cmdOK.Click();
    EXPECT_EQ(Finestre::trova<frmAllenamento>(), &e);
    EXPECT_EQ(e.Caption(), QStringLiteral("Tabella allenamento : a    di   "));
    EXPECT_EQ(TabellaScelta, QString());
    // "Nuova Tabella" with the editor open keeps row 1's km box as it was, so nothing was cleared.
    l.cmdNuovaTab.Click();
    EXPECT_EQ(e.txtKm(1).Text(), QStringLiteral("1"));

    // "Nuova Tabella" then opens a new table, never the last one chosen.
    Finestre::scarica<frmAllenamento>();
    // With the editor unloaded, the same button must create a fresh one.
    l.cmdNuovaTab.Click();
    frmAllenamento* n = Finestre::trova<frmAllenamento>();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->NomeTab, QString());
    EXPECT_EQ(n->txtKm(1).Text(), QString());
}

TEST_F(ListaTabelle, CancellareLaTabellaAttivaLaDisattiva) {
    scriviTabella(QStringLiteral("a.tab"), QDate(2026, 3, 10));
    scriviTabella(QStringLiteral("b.tab"), QDate(2026, 3, 10));
    attiva(QStringLiteral("b.tab"));
    // The caption is set here so that its clearing after the deletion can be seen.
    f->lblTabNomeFile.setCaption(QStringLiteral("b"));
    frmTabAllenamenti& l = lista();

    // No and Cancel keep it.
    for (int risposta : {vb::No, vb::Cancel}) {
        // Each pass queues a single answer for the confirmation that the click raises.
        servizi.messaggi.risposte = {risposta};
        l.cmdCancellaTab.Click();
        EXPECT_TRUE(QFile::exists(dati(QStringLiteral("b.tab"))));
        EXPECT_EQ(TabellaAttiva, dati(QStringLiteral("b.tab")));
    }
    // The confirmation names the file after a leading space and asks with Yes, No and Cancel.
    EXPECT_EQ(servizi.messaggi.prompts().value(0),
              QStringLiteral(" CANCELLARE LA TABELLA b.tab ?"));
    EXPECT_EQ(servizi.messaggi.stile(0), vb::YesNoCancel | vb::Information);

    // Yes deletes the file and clears it as the active table. It leaves the list, TabellaAttiva
    // empties, nometab is rewritten, the label is blanked and the selection index becomes -1.
    servizi.messaggi.risposte = {vb::Yes};
    l.cmdCancellaTab.Click();
    EXPECT_FALSE(QFile::exists(dati(QStringLiteral("b.tab"))));
    EXPECT_EQ(righe(l.flbListaTabelle), QStringList{"a.tab"});
    EXPECT_EQ(TabellaAttiva, QString());
    // nometab now holds an empty quoted string followed by CR LF.
    EXPECT_EQ(leggiByte(dati(QStringLiteral("nometab"))), QByteArray("\"\"\r\n"));
    EXPECT_EQ(f->lblTabNomeFile.Caption(), QString());
    EXPECT_EQ(l.flbListaTabelle.ListIndex(), -1);
}

TEST_F(ListaTabelle, CancellareUnAltraTabellaLasciaScelteLAttiva) {
    scriviTabella(QStringLiteral("a.tab"), QDate(2026, 3, 10));
    scriviTabella(QStringLiteral("b.tab"), QDate(2026, 3, 10));
    attiva(QStringLiteral("b.tab"));
    frmTabAllenamenti& l = lista();
    // a.tab is chosen while b.tab stays active.
    l.flbListaTabelle.clickSinistro(indiceDi(l, QStringLiteral("a.tab")));
    servizi.messaggi.risposte = {vb::Yes};
    l.cmdCancellaTab.Click();
    EXPECT_FALSE(QFile::exists(dati(QStringLiteral("a.tab"))));
    // After a table other than the active one is deleted, the selection returns to the active
    // table.
    EXPECT_EQ(l.flbListaTabelle.FileName(), QStringLiteral("b.tab"));
    EXPECT_EQ(TabellaAttiva, dati(QStringLiteral("b.tab")));
}

// A name that is not a plain table file of the data folder is never deleted:
// neither what a link points to nor a file gone meanwhile.
TEST_F(ListaTabelle, CancellaSoloUnFileTabellaDellaCartella) {
    // fuori.tab lies outside the data folder; only a symbolic link to it sits inside.
    scriviByte(percorso(QStringLiteral("fuori.tab")), QByteArray("dati"));
    QFile::link(percorso(QStringLiteral("fuori.tab")), dati(QStringLiteral("collegata.tab")));
    scriviTabella(QStringLiteral("sparita.tab"), QDate(2026, 3, 10));
    frmTabAllenamenti& l = lista();
    // Three answers for the first three prompts in order: Yes to the first confirmation, OK to its
    // error, Yes to the second confirmation.
    servizi.messaggi.risposte = {vb::Yes, vb::OK, vb::Yes};
    l.flbListaTabelle.clickSinistro(indiceDi(l, QStringLiteral("collegata.tab")));
    l.cmdCancellaTab.Click();
    // The file is removed after the list was filled, so the list still shows its name.
    QFile::remove(dati(QStringLiteral("sparita.tab")));
    l.flbListaTabelle.clickSinistro(indiceDi(l, QStringLiteral("sparita.tab")));
    l.cmdCancellaTab.Click();
    // The link is refused with error 75 and the vanished file with error 53, each after its
    // confirmation.
    EXPECT_EQ(
        servizi.messaggi.prompts(),
        (QStringList{QStringLiteral(" CANCELLARE LA TABELLA collegata.tab ?"),
                     QStringLiteral("cmdCancellaTab - ERRORE : 75 Errore di accesso al "
                                    "percorso/file"),
                     QStringLiteral(" CANCELLARE LA TABELLA sparita.tab ?"),
                     QStringLiteral("cmdCancellaTab - ERRORE : 53 Impossibile trovare il file")}));
    // The file behind the link survives, and so does the link itself.
    EXPECT_TRUE(QFile::exists(percorso(QStringLiteral("fuori.tab"))));
    EXPECT_TRUE(QFileInfo(dati(QStringLiteral("collegata.tab"))).isSymLink());
}
