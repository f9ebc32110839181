/*
 * Exercises the main window's file commands (open, new, save and save-as) against a temporary
 * program folder, then checks what lands on disk, in the window and in the shared globals. Each
 * test starts the window with avvia(), queues dialog choices in servizi.dialoghi.scelte and
 * message-box answers in servizi.messaggi.risposte, and clicks a menu item. It then reads back the
 * recorded dialog requests and the messages shown. Istantanea captures window and global state, so
 * a cancelled command can be shown to leave everything as it was. Parameterised suites share one
 * test body across commands through a pointer to the Menu member that is clicked.
 */
#include "AiutiFinestra.h"
#include "NomeDelCaso.h"
#include "ProgrammaTemporaneo.h"
#include "SenzaScavalcarePermessi.h"
#include "data/FileAnno.h"
#include "data/Giorni.h"
#include "data/Module1.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

using namespace Module1;

namespace {

// The save question carries 13 trailing spaces, and prompts are compared whole, so the padding is
// part of what is checked.
const QString kDomanda =
    QStringLiteral("IL FILE NON E' STATO SALVATO, SALVARE IL FILE ?") + QString(13, u' ');
// The leading and trailing spaces of both refusal messages are significant, because tests compare
// these prompts exactly.
const QString kNonApribile = QStringLiteral(" NON SI POSSONO APRIRE FILE DI ALTRE CARTELLE   ");
const QString kNonSalvabile =
    QStringLiteral(" IL FILE NON PUO' ESSERE SALVATO IN UN ALTRA CARTELLA   ");

const QStringList kFileSalvati = {"CalendarioGare",  "Fondo.lsx",    "ListePercorso",
                                  "Lunghezza.lsx",   "Modo.lsx",     "Percorso.lsx",
                                  "Temperatura.lsx", "TempoAtm.lsx", "Tipo.lsx"};

// Only plain files are listed, sorted by name, so subfolders are ignored and the result can be
// compared with a fixed list; a folder that does not exist yields an empty list.
QStringList fileIn(const QString& cartella) {
    return QDir(cartella).entryList(QDir::Files, QDir::Name);
}

// What a cancelled command must leave as it found it.
struct Istantanea {
    // Destinazione holds the dialog's preset FileName, so a command that leaves the dialog
    // pointing at another file fails the comparison.
    QString NomeFile, NomeDiario, CartellaDati, Destinazione, lblNomeFile, Percorso;
    // GiornoAnno and FileModificato, like CartellaDati and DataCorrente, are read from
    // namespace-level state rather than from the window.
    int GiornoAnno, FileModificato, Giorno, Mese, Anno;
    int32_t KmPercorsi;
    QDate DataCorrente;
    // The defaulted comparison checks every field memberwise, so one EXPECT_EQ covers the whole
    // snapshot.
    bool operator==(const Istantanea&) const = default;
};

// Values are copied at call time, so later changes to the window do not reach an earlier snapshot.
Istantanea istantanea(const frmMain& f) {
    return {f.NomeFile,
            f.NomeDiario,
            CartellaDati,
            f.dlgCommonDialog.FileName,
            f.lblNomeFile.Caption(),
            f.lblImmisPercorso.Caption(),
            GiornoAnno,
            FileModificato,
            f.Giorno,
            f.Mese,
            f.Anno,
            f.KmPercorsi,
            DataCorrente};
}

// gtest uses this to print a failing snapshot; it shows only five fields, so a mismatch in another
// field needs the fields compared one by one.
void PrintTo(const Istantanea& i, std::ostream* os) {
    *os << i.NomeFile.toStdString() << " | " << i.CartellaDati.toStdString() << " | "
        << i.Destinazione.toStdString() << " | giorno " << i.GiornoAnno << " | modificato "
        << i.FileModificato;
}

} // namespace

class ComandiFile : public ProgrammaTemporaneo {
protected:
    // Maps a diary name to a path inside the VorlenFile folder of the temporary program folder.
    QString diario(const QString& nome) const { return percorso("VorlenFile/" + nome); }
    // The path ends in a folder named VorlenFile, like the allowed one, but under a different
    // parent, so the tests expect it to be refused.
    QString altrove() const { return percorso("altrove/VorlenFile/x.vrl"); }

    // A diary written by an earlier run: day 74 full, a run on day 20, weight on day 60.
    void scriviDiario(const QString& nome) {
        // Clearing the year first means only the three days set below are saved. Clearing it again
        // after the save forces the test to read the file back instead of finding the data still
        // in memory.
        InizializzaAnno();
        // Day 74 of a non-leap year is 31 + 28 + 15, which is 15 March; the open test expects that
        // date.
        copiaNelGiorno(Giorni[74], giornoCompleto());
        Giorni[20].Km = 8;
        Giorni[20].Tipo = QStringLiteral("Gara");
        Giorni[60].Peso = 73;
        // The write must succeed, or every later check reads a missing diary.
        ASSERT_TRUE(SalvaFileAnno(diario(nome)));
        InizializzaAnno();
    }

    // A value typed on the card, as an editor leaves it.
    void modificaScheda() { finestra->lblImmisPercorso.setCaption(QStringLiteral("Parco")); }
};

TEST_F(ComandiFile, ApriLeggeUnDiarioScrittoAltroveESalvaLoStessoFile) {
    scriviDiario(QStringLiteral("altro.vrl"));
    // The bytes are kept so the later Save can be shown to rewrite the file unchanged.
    const QByteArray scritto = leggiByte(diario("altro.vrl"));
    frmMain& f = avvia();
    servizi.dialoghi.scelte = {diario("altro.vrl")};

    f.mnuFileOpen.click();

    ASSERT_EQ(servizi.dialoghi.richieste.size(), 1u);
    const RichiestaDialogo& r = servizi.dialoghi.richieste[0];
    EXPECT_FALSE(r.salva);
    EXPECT_EQ(r.titolo, QStringLiteral("Apri"));
    // The display text of the open filter differs from the save filter's by one space, and both
    // are checked exactly.
    EXPECT_EQ(r.filtro, QStringLiteral("File Vorlen (*. vrl)|*.vrl|"));
    EXPECT_EQ(r.flags, 4108);
    EXPECT_EQ(r.cartellaIniziale, percorso("VorlenFile"));
    // The dialog's file name starts as the diary avvia() opened, prova.vrl.
    EXPECT_EQ(r.nomeFile, diario("prova.vrl"));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty())
        << servizi.messaggi.prompts().join(u'\n').toStdString();

    EXPECT_EQ(f.NomeFile, diario("altro.vrl"));
    EXPECT_EQ(f.lblNomeFile.Caption(), QStringLiteral("altro"));
    // The data folder is the diary path without VorlenFile and without the extension:
    // VorlenFile/altro.vrl gives <program>/altro.
    EXPECT_EQ(CartellaDati, percorso("altro"));
    // Opening seeds the data folder with the standard file set even though this folder did not
    // exist before.
    EXPECT_EQ(fileIn(percorso("altro")), kFileSeminati);
    EXPECT_EQ(FileModificato, 0);
    // The current date follows the day stored in the diary: day 74 is 15 March 2026.
    EXPECT_EQ(DataCorrente, QDate(2026, 3, 15));
    EXPECT_EQ(f.lblImmisPercorso.Caption(), QStringLiteral("Giro del lago"));
    // The distance is shown with a comma as the decimal separator.
    EXPECT_EQ(f.lblImmisMetri.Caption(), QStringLiteral("12,507"));
    EXPECT_EQ(f.txtNoteN(3).Text(), QStringLiteral("nota 3 è"));
    EXPECT_EQ(f.lblNumKMPercorsi.Caption(), QStringLiteral("20"));
    EXPECT_EQ(f.lblNumGare.Caption(), QStringLiteral("1"));

    f.mnuFileSave.click();
    // The count is still one, so Save reused the open diary's name without opening a dialog.
    EXPECT_EQ(servizi.dialoghi.richieste.size(), 1u); // saved without asking
    EXPECT_EQ(leggiByte(diario("altro.vrl")), scritto);
    // prova.vrl was never written, because it was not modified when the other diary was opened.
    EXPECT_FALSE(QFileInfo::exists(diario("prova.vrl")));
}

TEST_F(ComandiFile, ApriCreaLeCartelleMancantiDellaCartellaDati) {
    // The subfolder must exist before the diary can be written into it; the data folder
    // <program>/2025/anno does not, and Apri has to create it.
    QDir().mkpath(diario("2025"));
    scriviDiario(QStringLiteral("2025/anno.vrl"));
    frmMain& f = avvia();
    servizi.dialoghi.scelte = {diario("2025/anno.vrl")};
    f.mnuFileOpen.click();
    EXPECT_TRUE(servizi.messaggi.mostrati.empty())
        << servizi.messaggi.prompts().join(u'\n').toStdString();
    EXPECT_EQ(CartellaDati, percorso("2025/anno"));
    EXPECT_EQ(fileIn(percorso("2025/anno")), kFileSeminati);
}

// The same-folder rule: a file of another VorlenFile folder is refused with
// its message and the dialog comes back until an allowed file or a cancel.
struct CasoRifiuto {
    const char* nome;
    // A pointer to a Menu member lets one test body click whichever command the case names.
    Menu frmMain::*voce;
    QString messaggio;
    QString titolo;
    // When this flag is true, each dialog request is expected to carry an empty file name rather
    // than prova.vrl.
    bool nomeMostratoVuoto; // "Nuovo" empties the file name before each dialog
};

class Rifiuto : public ComandiFile, public testing::WithParamInterface<CasoRifiuto> {};

TEST_P(Rifiuto, ElDialogoTornaFinoAllAnnullo) {
    const CasoRifiuto& c = GetParam();
    frmMain& f = avvia();
    // AssegnaCampi stores the edited card before the snapshot, so the state compared after the
    // cancel already includes the edit.
    modificaScheda();
    f.AssegnaCampi();
    const Istantanea prima = istantanea(f);
    // One No answers the save question; Salva con nome never asks it, so in that case the answer
    // is never consumed.
    servizi.messaggi.risposte = {vb::No};
    // The first choice lies under another parent, the second lies in the sibling folder
    // VorlenFile2, and the empty string cancels the dialog.
    servizi.dialoghi.scelte = {altrove(), percorso("VorlenFile2/y.vrl"), QString()};

    (f.*c.voce).click();

    // Each refused choice brings the dialog back, so two refusals plus the cancel make three
    // requests.
    ASSERT_EQ(servizi.dialoghi.richieste.size(), 3u);
    for (const RichiestaDialogo& r : servizi.dialoghi.richieste) {
        EXPECT_EQ(r.titolo, c.titolo);
        EXPECT_EQ(r.nomeFile, c.nomeMostratoVuoto ? QString() : diario("prova.vrl"));
    }
    // For Apri the expected list is [kDomanda, kNonApribile, kNonApribile]; for Salva con nome it
    // is only the two refusals.
    QStringList attesi{c.messaggio, c.messaggio};
    if (c.voce != &frmMain::mnuFileSaveAs) attesi.prepend(kDomanda); // asked once
    EXPECT_EQ(servizi.messaggi.prompts(), attesi);
    // The refusal messages use the Critical style, and the last one shown is a refusal.
    EXPECT_EQ(servizi.messaggi.ultimoStile(), vb::Critical);
    EXPECT_EQ(istantanea(f), prima);
    // A refused path must not cause any folder to be created outside the program's VorlenFile.
    EXPECT_FALSE(QFileInfo::exists(percorso("altrove")));
}

TEST_P(Rifiuto, UnFileNellaCartellaGiustaVieneAccettato) {
    const CasoRifiuto& c = GetParam();
    scriviDiario(QStringLiteral("buono.vrl"));
    const QByteArray vecchio = leggiByte(diario("buono.vrl"));
    frmMain& f = avvia();
    // No answer is queued because the card is unedited, so no save question comes; the only
    // message expected is the single refusal.
    servizi.dialoghi.scelte = {altrove(), diario("buono.vrl")};

    (f.*c.voce).click();

    EXPECT_EQ(servizi.messaggi.prompts(), QStringList{c.messaggio});
    ASSERT_EQ(servizi.dialoghi.richieste.size(), 2u);
    // Salva con nome writes the open diary over buono.vrl and keeps prova open. The other commands
    // switch to buono and its data folder.
    if (c.voce == &frmMain::mnuFileSaveAs) {
        EXPECT_EQ(f.NomeFile, diario("prova.vrl"));
        EXPECT_NE(leggiByte(diario("buono.vrl")), vecchio); // the copy replaced it
    } else {
        EXPECT_EQ(f.NomeFile, diario("buono.vrl"));
        EXPECT_EQ(f.lblNomeFile.Caption(), QStringLiteral("buono"));
        EXPECT_EQ(CartellaDati, percorso("buono"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Comandi, Rifiuto,
    testing::Values(CasoRifiuto{"Apri", &frmMain::mnuFileOpen, kNonApribile, "Apri", false},
                    CasoRifiuto{"Nuovo", &frmMain::mnuFileNuovo, kNonSalvabile, "Nuovo file", true},
                    CasoRifiuto{"SalvaConNome", &frmMain::mnuFileSaveAs, kNonSalvabile,
                                "Salva con nome", false}),
    nomeDelCaso);

// The save question before "Apri" and "Nuovo", with the card edited.
struct CasoDomanda {
    const char* nome;
    Menu frmMain::*voce;
    // risposta is the answer given to the save question; dialogoAnnullato makes the following
    // dialog receive an empty choice, which cancels it.
    int risposta;
    bool dialogoAnnullato;
    bool salvato;       // prova.vrl written with the edit
    bool cambiato;      // the command went on to the other diary
    int modificatoDopo; // FileModificato at the end
};

class DomandaSalvataggio : public ComandiFile, public testing::WithParamInterface<CasoDomanda> {};

TEST_P(DomandaSalvataggio, LaRispostaDecideDelleModifiche) {
    const CasoDomanda& c = GetParam();
    scriviDiario(QStringLiteral("altro.vrl"));
    frmMain& f = avvia();
    modificaScheda();
    servizi.messaggi.risposte = {c.risposta};
    // An empty choice cancels the dialog.
    servizi.dialoghi.scelte = {c.dialogoAnnullato ? QString() : diario("altro.vrl")};

    (f.*c.voce).click();

    ASSERT_FALSE(servizi.messaggi.mostrati.empty());
    EXPECT_EQ(servizi.messaggi.mostrati[0].prompt, kDomanda);
    // The question is shown with the Yes/No/Cancel buttons combined with the Information style.
    EXPECT_EQ(servizi.messaggi.mostrati[0].stile, vb::YesNoCancel + vb::Information);
    // avvia() does not write prova.vrl, so the file exists only when a Yes answer saved it.
    EXPECT_EQ(QFileInfo::exists(diario("prova.vrl")), c.salvato);
    EXPECT_EQ(f.NomeFile, c.cambiato ? diario("altro.vrl") : diario("prova.vrl"));
    EXPECT_EQ(FileModificato, c.modificatoDopo);
    // When the command did not switch diaries, the edit stays on the card, has been stored into
    // day 74, and the data folder is still prova's.
    if (!c.cambiato) {
        EXPECT_EQ(f.lblImmisPercorso.Caption(), QStringLiteral("Parco"));
        EXPECT_EQ(Giorni[74].Percorso, QStringLiteral("Parco"));
        EXPECT_EQ(CartellaDati, percorso("prova"));
    }
    // Cancel ends the command before its dialog; Yes and No both reach it.
    EXPECT_EQ(servizi.dialoghi.richieste.size(), c.risposta == vb::Cancel ? 0u : 1u);
}

// For example, ApriSiEDialogoAnnullato saves prova, stays on it and ends unmarked, while
// ApriNoEDialogoAnnullato also stays but keeps FileModificato at 1.
INSTANTIATE_TEST_SUITE_P(
    Risposte, DomandaSalvataggio,
    testing::Values(
        CasoDomanda{"ApriSi", &frmMain::mnuFileOpen, vb::Yes, false, true, true, 0},
        CasoDomanda{"ApriNo", &frmMain::mnuFileOpen, vb::No, false, false, true, 0},
        CasoDomanda{"ApriAnnulla", &frmMain::mnuFileOpen, vb::Cancel, false, false, false, 1},
        CasoDomanda{"ApriNoEDialogoAnnullato", &frmMain::mnuFileOpen, vb::No, true, false, false,
                    1},
        CasoDomanda{"ApriSiEDialogoAnnullato", &frmMain::mnuFileOpen, vb::Yes, true, true, false,
                    0},
        CasoDomanda{"NuovoSi", &frmMain::mnuFileNuovo, vb::Yes, false, true, true, 0},
        CasoDomanda{"NuovoNo", &frmMain::mnuFileNuovo, vb::No, false, false, true, 0},
        CasoDomanda{"NuovoAnnulla", &frmMain::mnuFileNuovo, vb::Cancel, false, false, false, 1},
        CasoDomanda{"NuovoNoEDialogoAnnullato", &frmMain::mnuFileNuovo, vb::No, true, false, false,
                    1}),
    nomeDelCaso);

TEST_F(ComandiFile, SalvaInUnaCartellaDiSolaLetturaLasciaIlFileEIlSegno) {
    frmMain& f = avvia();
    // The first save creates prova.vrl on disk, so there are bytes to compare after the failing
    // save.
    f.mnuFileSave.click();
    const QByteArray vecchio = leggiByte(diario("prova.vrl"));
    ASSERT_FALSE(vecchio.isEmpty());
    modificaScheda();

    const QString vorlen = percorso("VorlenFile");
    // Removing write permission from the folder blocks creating any new file in it, while the
    // existing diary stays readable.
    QFile::setPermissions(vorlen, QFile::ReadOwner | QFile::ExeOwner);
    {
        // The guard covers only the failing save click.
        SenzaScavalcarePermessi senza;
        f.mnuFileSave.click();
    }
    // Write permission is restored before the checks, so the temporary folder can be listed and
    // removed.
    QFile::setPermissions(vorlen, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_EQ(servizi.messaggi.prompts().size(), 1);
    EXPECT_TRUE(servizi.messaggi.prompts()[0].startsWith(QStringLiteral("ERRORE : 70 ")))
        << servizi.messaggi.prompts()[0].toStdString();
    EXPECT_EQ(leggiByte(diario("prova.vrl")), vecchio);
    // The failed save keeps the diary marked as modified.
    EXPECT_EQ(FileModificato, 1);
    // The pointer is back to default even though the save failed.
    EXPECT_EQ(servizi.puntatore.codice, vb::PuntatoreDefault);
    EXPECT_EQ(fileIn(vorlen), QStringList{"prova.vrl"}); // no temporary file left
}

TEST_F(ComandiFile, SalvaSuUnDiarioDiSolaLetturaLasciaIlFileEIlSegno) {
    frmMain& f = avvia();
    f.mnuFileSave.click();
    const QByteArray vecchio = leggiByte(diario("prova.vrl"));
    modificaScheda();
    // Here the diary file itself is read-only while its folder stays writable.
    QFile::setPermissions(diario("prova.vrl"), QFile::ReadOwner | QFile::ReadGroup);
    {
        SenzaScavalcarePermessi senza;
        f.mnuFileSave.click();
    }

    ASSERT_EQ(servizi.messaggi.prompts().size(), 1);
    EXPECT_TRUE(servizi.messaggi.prompts()[0].startsWith(QStringLiteral("ERRORE : 70 ")))
        << servizi.messaggi.prompts()[0].toStdString();
    EXPECT_EQ(leggiByte(diario("prova.vrl")), vecchio);
    EXPECT_EQ(FileModificato, 1);
    // The only file left in VorlenFile is the diary, which rules out a leftover temporary file.
    EXPECT_EQ(fileIn(percorso("VorlenFile")), QStringList{"prova.vrl"});
}

// A data file that cannot be written keeps the diary marked, although the diary
// itself was written: "Nuovo" and "Apri" still ask.
struct CasoFileDati {
    const char* nome;
    const char* file;
};

class FileDatiNonScritto : public ComandiFile, public testing::WithParamInterface<CasoFileDati> {};

TEST_P(FileDatiNonScritto, IlDiarioRestaDaSalvare) {
    frmMain& f = avvia();
    modificaScheda();
    // dati() gives a path inside the open diary's data folder.
    const QString file = dati(QString::fromLatin1(GetParam().file));
    QFile::remove(file);
    // Putting a folder where the data file belongs makes writing that file fail, while the diary
    // itself is still written.
    QDir().mkdir(file); // a folder where the file belongs: error 75

    f.mnuFileSave.click();

    ASSERT_EQ(servizi.messaggi.prompts().size(), 1);
    EXPECT_TRUE(servizi.messaggi.prompts()[0].contains(QStringLiteral("ERRORE : 75 ")))
        << servizi.messaggi.prompts()[0].toStdString();
    EXPECT_TRUE(leggiByte(diario("prova.vrl")).contains("\"Parco\""));
    EXPECT_EQ(FileModificato, 1);

    // Cancel ends Nuovo after the question, so only the question's presence is checked.
    servizi.messaggi.risposte = {vb::Cancel};
    f.mnuFileNuovo.click();
    EXPECT_EQ(servizi.messaggi.prompts().back(), kDomanda);
}

INSTANTIATE_TEST_SUITE_P(File, FileDatiNonScritto,
                         testing::Values(CasoFileDati{"ListaPercorso", "Percorso.lsx"},
                                         CasoFileDati{"ListaTemperatura", "Temperatura.lsx"},
                                         CasoFileDati{"ListePercorso", "ListePercorso"},
                                         CasoFileDati{"CalendarioGare", "CalendarioGare"}),
                         nomeDelCaso);

// "Salva con nome" writes a copy with its data files; nometab only into a
// folder that held no file.
struct CasoCopia {
    const char* nome;
    bool cartellaCreata;
    bool conFile;
};

class SalvaConNome : public ComandiFile, public testing::WithParamInterface<CasoCopia> {};

TEST_P(SalvaConNome, ScriveUnaCopiaELasciaApertoIlDiario) {
    const CasoCopia& c = GetParam();
    // The cases cover a data folder that is missing, one that exists but is empty, and one that
    // already holds nometab.
    if (c.cartellaCreata) QDir().mkpath(percorso("copia"));
    // The old nometab content is written with CRLF, so the byte comparison below can tell it from
    // a freshly written file.
    if (c.conFile) scriviByte(percorso("copia/nometab"), "\"vecchia\"\r\n");
    frmMain& f = avvia();
    modificaScheda();
    servizi.dialoghi.scelte = {diario("copia.vrl")};

    f.mnuFileSaveAs.click();

    ASSERT_EQ(servizi.dialoghi.richieste.size(), 1u);
    const RichiestaDialogo& r = servizi.dialoghi.richieste[0];
    EXPECT_TRUE(r.salva);
    EXPECT_EQ(r.titolo, QStringLiteral("Salva con nome"));
    EXPECT_EQ(r.filtro, QStringLiteral("File Vorlen (*.vrl)|*.vrl|"));
    // Salva con nome and Nuovo both pass the raw value 14, which differs from Apri's 4108.
    EXPECT_EQ(r.flags, 14);
    EXPECT_TRUE(servizi.messaggi.mostrati.empty())
        << servizi.messaggi.prompts().join(u'\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(diario("copia.vrl")));
    // The copy's data folder gets the full seeded file set.
    EXPECT_EQ(fileIn(percorso("copia")), kFileSeminati);
    EXPECT_EQ(leggiByte(percorso("copia/nometab")),
              c.conFile ? QByteArray("\"vecchia\"\r\n") : QByteArray("\"\"\r\n"));
    // The copy's data files are byte-for-byte copies of the open diary's.
    EXPECT_EQ(leggiByte(percorso("copia/Tipo.lsx")), leggiByte(dati("Tipo.lsx")));
    // The mark is cleared by the copy, yet prova stays the open diary with its own data folder.
    EXPECT_EQ(FileModificato, 0);
    EXPECT_EQ(f.NomeFile, diario("prova.vrl"));
    EXPECT_EQ(f.lblNomeFile.Caption(), QStringLiteral("prova"));
    EXPECT_EQ(CartellaDati, percorso("prova"));
    EXPECT_EQ(servizi.puntatore.codice, vb::PuntatoreDefault);

    // The next "Salva" writes the open diary and its own data folder, together.
    const QByteArray copia = leggiByte(diario("copia.vrl"));
    f.lblImmisPercorso.setCaption(QStringLiteral("Collina"));
    // Removing a data file shows that the next Save rewrites the open diary's folder, not the
    // copy's.
    QFile::remove(dati("Percorso.lsx"));
    f.mnuFileSave.click();
    EXPECT_EQ(servizi.dialoghi.richieste.size(), 1u);
    // The copy is untouched by a later Save.
    EXPECT_EQ(leggiByte(diario("copia.vrl")), copia);
    ASSERT_TRUE(QFileInfo::exists(diario("prova.vrl")));
    EXPECT_TRUE(leggiByte(diario("prova.vrl")).contains("\"Collina\""));
    EXPECT_TRUE(QFileInfo::exists(dati("Percorso.lsx")));
}

INSTANTIATE_TEST_SUITE_P(Cartelle, SalvaConNome,
                         testing::Values(CasoCopia{"Mancante", false, false},
                                         CasoCopia{"Vuota", true, false},
                                         CasoCopia{"ConFile", true, true}),
                         nomeDelCaso);

// A copy whose diary cannot be written writes nothing else: a data folder
// left behind would seed a diary made later under that name.
struct CasoCopiaMancata {
    const char* nome;
    const char* copia; // in VorlenFile
    bool vorlenSolaLettura;
    const char* errore;
};

class CopiaMancata : public ComandiFile, public testing::WithParamInterface<CasoCopiaMancata> {
protected:
    // Every entry under the program folder, with its size.
    QStringList contenuto() const {
        // Every entry is recorded with its size, so any created, deleted or resized file or folder
        // changes the list. Sorting makes the result independent of iteration order.
        QStringList voci;
        QDirIterator it(percorso(QString()), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            voci << it.filePath() + u' ' + QString::number(it.fileInfo().size());
        }
        voci.sort();
        return voci;
    }
};

TEST_P(CopiaMancata, NonScriveNullAltro) {
    const CasoCopiaMancata& c = GetParam();
    frmMain& f = avvia();
    modificaScheda();
    // The tree is captured before the attempt, so the check below covers the whole program folder.
    const QStringList prima = contenuto();
    servizi.dialoghi.scelte = {diario(QString::fromLatin1(c.copia))};

    const QString vorlen = percorso("VorlenFile");
    // Only the read-only case removes write permission; the missing-folder case fails because
    // manca does not exist.
    if (c.vorlenSolaLettura) QFile::setPermissions(vorlen, QFile::ReadOwner | QFile::ExeOwner);
    {
        SenzaScavalcarePermessi senza;
        f.mnuFileSaveAs.click();
    }
    // Permissions are restored in both cases so the cleanup and the listing below work.
    QFile::setPermissions(vorlen, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_EQ(servizi.messaggi.prompts().size(), 1);
    EXPECT_TRUE(servizi.messaggi.prompts()[0].startsWith(QString::fromLatin1(c.errore)))
        << servizi.messaggi.prompts()[0].toStdString();
    // The diary failed to be written, so no data folder or data file may appear anywhere.
    EXPECT_EQ(contenuto(), prima);
    EXPECT_EQ(FileModificato, 1);
    EXPECT_EQ(CartellaDati, percorso("prova"));
    EXPECT_EQ(servizi.puntatore.codice, vb::PuntatoreDefault);
}

INSTANTIATE_TEST_SUITE_P(
    Cause, CopiaMancata,
    testing::Values(CasoCopiaMancata{"CartellaMancante", "manca/copia.vrl", false, "ERRORE : 76 "},
                    CasoCopiaMancata{"VorlenFileDiSolaLettura", "copia.vrl", true, "ERRORE : 70 "}),
    nomeDelCaso);

TEST_F(ComandiFile, NuovoPoiSalvaScriveIlNuovoDiarioSenzaChiedere) {
    frmMain& f = avvia();
    servizi.dialoghi.scelte = {diario("nuovo.vrl")};
    f.mnuFileNuovo.click();

    ASSERT_EQ(servizi.dialoghi.richieste.size(), 1u);
    const RichiestaDialogo& r = servizi.dialoghi.richieste[0];
    EXPECT_TRUE(r.salva);
    EXPECT_EQ(r.titolo, QStringLiteral("Nuovo file"));
    EXPECT_EQ(r.filtro, QStringLiteral("File Vorlen (*.vrl)|*.vrl|"));
    EXPECT_EQ(r.flags, 14);
    // Nuovo opens the dialog with an empty file name.
    EXPECT_EQ(r.nomeFile, QString());
    EXPECT_TRUE(servizi.messaggi.mostrati.empty())
        << servizi.messaggi.prompts().join(u'\n').toStdString();
    EXPECT_EQ(f.NomeFile, diario("nuovo.vrl"));
    EXPECT_EQ(f.lblNomeFile.Caption(), QStringLiteral("nuovo"));
    EXPECT_EQ(CartellaDati, percorso("nuovo"));
    // The data folder is seeded at once, while the diary file itself waits for the first Save.
    EXPECT_EQ(fileIn(percorso("nuovo")), kFileSeminati);
    // After Nuovo, lstStagione holds four entries and lblTabNomeFile is empty.
    EXPECT_EQ(f.lstStagione.ListCount(), 4);
    EXPECT_EQ(f.lblTabNomeFile.Caption(), QString());
    EXPECT_FALSE(QFileInfo::exists(diario("nuovo.vrl")));
    EXPECT_EQ(servizi.puntatore.codice, vb::PuntatoreDefault);

    f.mnuFileSave.click();
    // Save writes nuovo.vrl under the name Nuovo chose, without another dialog.
    EXPECT_EQ(servizi.dialoghi.richieste.size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(diario("nuovo.vrl")));
}

// A diary name typed without ".vrl" gets it, so that "Apri" lists the file;
// a name with it, in any letter case, is used as typed.
struct CasoEstensione {
    const char* nome;
    Menu frmMain::*voce;
    // With nomeload removed, start-up opens no diary, so the first Save asks for a name.
    bool senzaDiario; // first start cancelled: "Salva" asks for the name
    // scritto is the name typed in the dialog; it may differ from the file actually written.
    const char* scritto;
    const char* file;     // the diary file written, in VorlenFile
    const char* cartella; // the data folder written beside it
    const char* aperto;   // the name lblNomeFile shows afterwards
};

class Estensione : public ComandiFile, public testing::WithParamInterface<CasoEstensione> {};

TEST_P(Estensione, IlNomeDelDiarioFinisceInVrl) {
    const CasoEstensione& c = GetParam();
    if (c.senzaDiario) QFile::remove(percorso("nomeload"));
    frmMain& f = avvia();
    const QString scritto = diario(QString::fromUtf8(c.scritto));
    const QString file = diario(QString::fromUtf8(c.file));
    const QString cartellaScritta = percorso(QString::fromUtf8(c.cartella));
    servizi.dialoghi.scelte = {scritto};

    (f.*c.voce).click();
    // The second click writes the diary. In the Save cases the first click asked for the name, so
    // this one writes without asking.
    f.mnuFileSave.click();

    EXPECT_TRUE(servizi.messaggi.mostrati.empty())
        << servizi.messaggi.prompts().join(u'\n').toStdString();
    EXPECT_TRUE(QFileInfo::exists(file));
    // When an extension was added, nothing may be written under the typed name.
    if (scritto != file) {
        EXPECT_FALSE(QFileInfo::exists(scritto));
    }
    EXPECT_EQ(fileIn(cartellaScritta), kFileSeminati);
    EXPECT_EQ(f.lblNomeFile.Caption(), QString::fromUtf8(c.aperto));
    // Salva con nome leaves prova open, so the open diary's name and folder are not checked
    // against the copy.
    if (c.voce != &frmMain::mnuFileSaveAs) {
        EXPECT_EQ(f.NomeFile, file);
        EXPECT_EQ(CartellaDati, cartellaScritta);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Nomi, Estensione,
    testing::Values(
        CasoEstensione{"NuovoSenza", &frmMain::mnuFileNuovo, false, "mio", "mio.vrl", "mio", "mio"},
        CasoEstensione{"NuovoMaiuscole", &frmMain::mnuFileNuovo, false, "mio.VRL", "mio.VRL", "mio",
                       "mio"},
        CasoEstensione{"NuovoAltra", &frmMain::mnuFileNuovo, false, "mio.txt", "mio.txt.vrl", "mio",
                       "mio.txt"},
        CasoEstensione{"SalvaSenza", &frmMain::mnuFileSave, true, "mio", "mio.vrl", "mio", "mio"},
        CasoEstensione{"SalvaCon", &frmMain::mnuFileSave, true, "mio.vrl", "mio.vrl", "mio", "mio"},
        CasoEstensione{"SalvaConNomeSenza", &frmMain::mnuFileSaveAs, false, "copia", "copia.vrl",
                       "copia", "prova"}),
    nomeDelCaso);

TEST_F(ComandiFile, DopoUnNuovoAnnullatoSalvaScriveIlDiarioApertoConLaSuaCartella) {
    frmMain& f = avvia();
    modificaScheda();
    f.AssegnaCampi();
    const Istantanea prima = istantanea(f);
    // No answers the save question, and with no choice queued the Nuovo dialog is cancelled.
    servizi.messaggi.risposte = {vb::No};
    f.mnuFileNuovo.click();
    // A cancelled Nuovo sets NuovoAnnullato to 1 while the snapshot stays unchanged.
    EXPECT_EQ(f.NuovoAnnullato, 1);
    EXPECT_EQ(istantanea(f), prima);

    // A data file is removed so the following Save must rewrite it into prova's folder.
    QFile::remove(dati("Modo.lsx"));
    f.mnuFileSave.click();
    // Save asked for no name, so it still targeted prova.
    EXPECT_EQ(servizi.dialoghi.richieste.size(), 1u); // only the cancelled "Nuovo file"
    EXPECT_TRUE(leggiByte(diario("prova.vrl")).contains("\"Parco\""));
    EXPECT_TRUE(QFileInfo::exists(dati("Modo.lsx")));
    EXPECT_EQ(FileModificato, 0);
}

TEST_F(ComandiFile, IlPuntatoreTornaSempreComeEra) {
    frmMain& f = avvia();
    f.mnuFileSave.click();
    // At some point during the save the pointer was set to the hourglass.
    EXPECT_NE(std::find(servizi.puntatore.storia.begin(), servizi.puntatore.storia.end(),
                        vb::PuntatoreClessidra),
              servizi.puntatore.storia.end());
    EXPECT_EQ(servizi.puntatore.codice, vb::PuntatoreDefault);
    // No choice is queued, so the dialog is cancelled; the pointer must still return to default.
    f.mnuFileSaveAs.click(); // cancelled
    EXPECT_EQ(servizi.puntatore.codice, vb::PuntatoreDefault);
}

// First start without nomeload: the "Nuovo file" dialog comes before the window.
class PrimoAvvio : public ComandiFile {
protected:
    void SetUp() override {
        ComandiFile::SetUp();
        // nomeload is removed before avvia(), so start-up has no diary to open and shows the Nuovo
        // file dialog.
        QFile::remove(percorso("nomeload"));
    }
};

TEST_F(PrimoAvvio, IlDiarioNuovoStaNellaCartellaDelProgramma) {
    // The first choice is refused with the save message, and the second is accepted.
    servizi.dialoghi.scelte = {altrove(), diario("mio.vrl")};
    frmMain& f = avvia();
    EXPECT_EQ(servizi.messaggi.prompts(), QStringList{kNonSalvabile});
    ASSERT_EQ(servizi.dialoghi.richieste.size(), 2u);
    EXPECT_EQ(servizi.dialoghi.richieste[0].titolo, QStringLiteral("Nuovo file"));
    EXPECT_EQ(servizi.dialoghi.richieste[0].cartellaIniziale, percorso("VorlenFile"));
    EXPECT_EQ(f.NomeFile, diario("mio.vrl"));
    EXPECT_EQ(f.lblNomeFile.Caption(), QStringLiteral("mio"));
    EXPECT_EQ(fileIn(percorso("mio")), kFileSeminati);
    f.mnuFileSave.click();
    // The Save after start-up used mio.vrl without asking.
    EXPECT_EQ(servizi.dialoghi.richieste.size(), 2u);
    EXPECT_TRUE(QFileInfo::exists(diario("mio.vrl")));
}

TEST_F(PrimoAvvio, DopoUnAnnulloIlPrimoSalvaChiedeDoveVaIlDiario) {
    frmMain& f = avvia();
    EXPECT_TRUE(servizi.messaggi.mostrati.empty())
        << servizi.messaggi.prompts().join(u'\n').toStdString();
    // The cancelled start leaves only VorlenFile in the program folder: no diary and no data
    // folder.
    EXPECT_EQ(QDir(percorso(QString())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"VorlenFile"});
    EXPECT_EQ(f.NomeFile, QString());
    // With no diary, lstTipo still holds two entries.
    EXPECT_EQ(f.lstTipo.ListCount(), 2);

    modificaScheda();
    servizi.dialoghi.scelte = {diario("mio.vrl")};
    // With no diary open, Save asks through a Salva con nome dialog, which is the second request
    // after the start-up one.
    f.mnuFileSave.click();
    ASSERT_EQ(servizi.dialoghi.richieste.size(), 2u);
    EXPECT_EQ(servizi.dialoghi.richieste[1].titolo, QStringLiteral("Salva con nome"));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty())
        << servizi.messaggi.prompts().join(u'\n').toStdString();
    EXPECT_EQ(f.NomeFile, diario("mio.vrl"));
    EXPECT_EQ(f.lblNomeFile.Caption(), QStringLiteral("mio"));
    EXPECT_EQ(CartellaDati, percorso("mio"));
    EXPECT_TRUE(leggiByte(diario("mio.vrl")).contains("\"Parco\""));
    EXPECT_EQ(fileIn(percorso("mio")), kFileSeminati);
    // The save clears the mark and makes mio the open diary with its own seeded folder.
    EXPECT_EQ(FileModificato, 0);
}

// "Sì" whose save is cancelled in its dialog stops the command before its own dialog.
struct CasoComando {
    const char* nome;
    Menu frmMain::*voce;
};

// Deriving from PrimoAvvio means no diary is open, so a Yes answer needs a name dialog.
class SiSenzaSalvataggio : public PrimoAvvio, public testing::WithParamInterface<CasoComando> {};

TEST_P(SiSenzaSalvataggio, NonPerdeLeModifiche) {
    frmMain& f = avvia();
    modificaScheda();
    // Yes opens Salva con nome, and with no choice queued that dialog is cancelled.
    servizi.messaggi.risposte = {vb::Yes};
    (f.*GetParam().voce).click();
    // Two requests, the start-up dialog and the cancelled save, show the command never opened its
    // own dialog.
    ASSERT_EQ(servizi.dialoghi.richieste.size(), 2u);
    EXPECT_EQ(servizi.dialoghi.richieste[1].titolo, QStringLiteral("Salva con nome"));
    // The edit survives on the card and the diary is still marked as modified.
    EXPECT_EQ(FileModificato, 1);
    EXPECT_EQ(f.lblImmisPercorso.Caption(), QStringLiteral("Parco"));
    EXPECT_EQ(servizi.puntatore.codice, vb::PuntatoreDefault);
}

INSTANTIATE_TEST_SUITE_P(Comandi, SiSenzaSalvataggio,
                         testing::Values(CasoComando{"Apri", &frmMain::mnuFileOpen},
                                         CasoComando{"Nuovo", &frmMain::mnuFileNuovo}),
                         nomeDelCaso);
