/*
 * Checks the helpers that decide which table files may be deleted, whether two paths name the same
 * table and where a bare table name resolves. It also checks that the panel reads its own copy of
 * the active table. TabellaCancellabile is expected to accept only an existing regular file with a
 * .tab extension, in any letter case, placed directly inside the data folder. StessaTabella is
 * expected to compare paths regardless of letter case and slash direction.
 */
#include "data/FileTabelle.h"
#include "CartellaDatiProva.h"
#include "data/TabellaPannello.h"

using namespace Module1;

using FileTabelle = CartellaDatiProva;

TEST_F(FileTabelle, SiCancellaSoloUnFileTabellaDellaCartella) {
    scriviByte(inDati(QStringLiteral("piano.tab")), QByteArray());
    scriviByte(inDati(QStringLiteral("ALTO.TAB")), QByteArray());
    scriviByte(inDati(QStringLiteral("nota.txt")), QByteArray());
    // Same extension but outside the data folder, reachable only through a parent reference.
    scriviByte(base.filePath(QStringLiteral("fuori.tab")), QByteArray());
    QDir(dati).mkdir(QStringLiteral("cartella.tab"));
    QDir(dati).mkdir(QStringLiteral("sotto"));
    scriviByte(inDati(QStringLiteral("sotto/dentro.tab")), QByteArray());
    // Each name is paired with whether deletion is allowed; folders, subfolders, parent paths with
    // either separator, dot names and the empty name are all refused.
    const std::pair<const char*, bool> casi[] = {
        {"piano.tab", true},
        {"ALTO.TAB", true},
        {"nota.txt", false},
        {"manca.tab", false},
        {"cartella.tab", false},
        {"sotto/dentro.tab", false},
        {"../fuori.tab", false},
        {"..\\fuori.tab", false},
        {".", false},
        {"..", false},
        {"", false},
    };
    for (auto [nome, ammesso] : casi)
        EXPECT_EQ(TabellaCancellabile(QString::fromLatin1(nome)), ammesso) << nome;
    // With no data folder set, even an existing table in it is refused.
    CartellaDati.clear();
    EXPECT_FALSE(TabellaCancellabile(QStringLiteral("piano.tab")));
}

TEST_F(FileTabelle, LaStessaTabellaSenzaBadareAMaiuscoleESeparatori) {
    EXPECT_TRUE(
        StessaTabella(QStringLiteral("C:\\Dati\\Piano.tab"), QStringLiteral("c:/dati/PIANO.TAB")));
    EXPECT_FALSE(
        StessaTabella(QStringLiteral("/dati/piano.tab"), QStringLiteral("/dati/piano2.tab")));
    EXPECT_EQ(PercorsoTabella(QStringLiteral("a.tab")), inDati(QStringLiteral("a.tab")));
}

TEST_F(FileTabelle, IlPannelloLeggeLaSuaCopiaELasciaLaTabellaInMemoria) {
    InizializzaTabella();
    Tabella.Righe[1].Km = 7;
    TabellaAttiva = inDati(QStringLiteral("attiva.tab"));
    // The disk holds 7 while memory is then set to 99, so the panel's reading can be told apart
    // from the table in memory.
    SalvaTabella(TabellaAttiva);
    Tabella.Righe[1].Km = 99;
    TabellaPannello = {};
    CaricaTabellaPannello();
    EXPECT_EQ(TabellaPannello.Righe[1].Km, 7);
    EXPECT_EQ(Tabella.Righe[1].Km, 99);

    // A file gone is reported; the copy keeps what it held.
    QFile::remove(TabellaAttiva);
    // After the file is gone, error 53 is reported and the panel copy still keeps 7.
    CaricaTabellaPannello();
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList{QStringLiteral("ERRORE : 53 Impossibile trovare il file")});
    EXPECT_EQ(TabellaPannello.Righe[1].Km, 7);
    EXPECT_EQ(Tabella.Righe[1].Km, 99);
    // Cleared so the active table name does not carry into other tests.
    TabellaAttiva.clear();
}
