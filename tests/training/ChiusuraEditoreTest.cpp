/*
 * Tests the question the training-table editor asks on closing when its table differs from the
 * saved one. The first suite crosses both ways of closing with six answers through
 * testing::Combine. Each case queues the message box's answer and the save dialog's choices before
 * the close. It then checks the prompt, whether the editor is still loaded and whether the file's
 * bytes changed. The other tests list which edits count as unsaved, closing each with No, and
 * cover a table dated 1 January 2007 and a start date taken only by activation.
 */
#include "NomeDelCaso.h"
#include "SenzaScavalcarePermessi.h"
#include "TabelleAperte.h"

#include <QFile>
#include <functional>
#include <tuple>

using namespace Module1;

namespace {

// The exact prompt, leading space included; every test here compares against it.
const QString kSalvareLaTabella = QStringLiteral(" LA TABELLA NON E' STATA SALVATA, SALVARE ?");

// The ways a user closes the editor.
struct ModoChiusura {
    const char* nome;
    void (*chiudi)(frmAllenamento&);
};

// Each way of closing runs with every answer: 2 × 6 cases, named such as Esci_Si by
// nomeDellaCoppia.
const ModoChiusura kModi[] = {
    {"Esci", [](frmAllenamento& e) { e.cmdEsci.Click(); }},
    {"CasellaChiusura", [](frmAllenamento& e) { e.close(); }},
};

// How the save that a Yes starts is made to end.
enum class Salvataggio {
    Riesce,
    DialogoAnnullato,
    AltraCartellaPoiAnnullato, // refused, the dialog comes back and is cancelled
    CartellaSolaLettura,       // the data folder refuses the write
};

// One answer and its outcome: risposta is queued in the message service, and chiuso says whether
// the editor must be unloaded afterwards.
struct Risposta {
    const char* nome;
    int risposta;
    Salvataggio salvataggio;
    bool chiuso;
    bool salvato; // the file holds the typed value
};

const Risposta kRisposte[] = {
    {"Si", vb::Yes, Salvataggio::Riesce, true, true},
    {"SiColDialogoAnnullato", vb::Yes, Salvataggio::DialogoAnnullato, false, false},
    {"SiInUnAltraCartella", vb::Yes, Salvataggio::AltraCartellaPoiAnnullato, false, false},
    {"SiSenzaRiuscire", vb::Yes, Salvataggio::CartellaSolaLettura, false, false},
    {"No", vb::No, Salvataggio::Riesce, true, false},
    {"Annulla", vb::Cancel, Salvataggio::Riesce, false, false},
};

} // namespace

class ChiusuraEditore : public TabelleAperte,
                        public testing::WithParamInterface<std::tuple<ModoChiusura, Risposta>> {};

// A value typed and not saved: closing asks, and each answer does what it says.
TEST_P(ChiusuraEditore, UnValoreNonSalvatoFaChiedereEOgniRispostaFaCioCheDice) {
    // The file is written and its bytes kept before opening, so any change found later was made by
    // the close.
    const auto& [modo, c] = GetParam();
    scriviTabella(QStringLiteral("piano.tab"), QDate(2026, 3, 10));
    const QByteArray salvato = leggiByte(dati(QStringLiteral("piano.tab")));
    frmAllenamento& e = apri(QStringLiteral("piano.tab"));
    // A new metres value in row 3 makes the table differ from the file.
    digita(e.txtMetri(3), QStringLiteral("500"));
    // Messages from opening are dropped so that mostrati[0] below is the closing prompt.
    servizi.messaggi.mostrati.clear();
    servizi.messaggi.risposte = {c.risposta};
    switch (c.salvataggio) {
    case Salvataggio::Riesce:
    case Salvataggio::CartellaSolaLettura:
        // The listed file is chosen; in the read-only case the same path is picked and the write
        // itself must fail.
        servizi.dialoghi.scelte = {dati(QStringLiteral("piano.tab"))};
        break;
    case Salvataggio::DialogoAnnullato:
        // An empty choice is the save dialog cancelled.
        servizi.dialoghi.scelte = {QString()};
        break;
    case Salvataggio::AltraCartellaPoiAnnullato:
        // The first pick lies in the program folder instead of the data folder prova and is
        // refused; the second, empty, cancels the dialog that comes back.
        servizi.dialoghi.scelte = {percorso(QStringLiteral("piano.tab")), QString()};
        break;
    }

    const QString cartellaDati = percorso(QStringLiteral("prova"));
    // Owner read and search only: nothing can be created or replaced in prova.
    if (c.salvataggio == Salvataggio::CartellaSolaLettura)
        QFile::setPermissions(cartellaDati, QFile::ReadOwner | QFile::ExeOwner);
    {
        // Only around the close: the guard drops, for this thread, the override that lets root
        // write despite the mode, and gives it back at the closing brace.
        SenzaScavalcarePermessi senza;
        modo.chiudi(e);
    }
    // Write permission returns in every case, so later writes and the removal of the temporary
    // folder work.
    QFile::setPermissions(cartellaDati, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_FALSE(servizi.messaggi.mostrati.empty());
    EXPECT_EQ(servizi.messaggi.mostrati[0].prompt, kSalvareLaTabella);
    // The style is the sum the program passes: Yes/No/Cancel buttons with the information icon.
    EXPECT_EQ(servizi.messaggi.mostrati[0].stile, vb::YesNoCancel + vb::Information);
    // caricata tells whether an frmAllenamento is still loaded, the opposite of chiuso.
    EXPECT_EQ(Finestre::caricata<frmAllenamento>(), !c.chiuso);
    EXPECT_EQ(leggiByte(dati(QStringLiteral("piano.tab"))) != salvato, c.salvato);
    // An editor left open keeps the typed 500 and still counts as unsaved, so a second Esci
    // answered No asks again and then unloads it.
    if (!c.chiuso) {
        EXPECT_TRUE(e.Visible());
        EXPECT_EQ(e.txtMetri(3).Text(), QStringLiteral("500"));
        // Still unsaved: the next closing asks again.
        servizi.messaggi.mostrati.clear();
        servizi.messaggi.risposte = {vb::No};
        e.cmdEsci.Click();
        EXPECT_EQ(servizi.messaggi.prompts(), QStringList{kSalvareLaTabella});
        EXPECT_FALSE(Finestre::caricata<frmAllenamento>());
    }
}

INSTANTIATE_TEST_SUITE_P(Risposte, ChiusuraEditore,
                         testing::Combine(testing::ValuesIn(kModi), testing::ValuesIn(kRisposte)),
                         nomeDellaCoppia);

using QuandoChiedere = TabelleAperte;

// What the editor counts as not saved, and what it does not.
TEST_F(QuandoChiedere, SoloUnaTabellaDiversaDaQuellaSalvataFaChiedere) {
    // One edit and whether closing afterwards must ask.
    struct Caso {
        const char* come;
        bool nuova; // "Nuova Tabella" rather than the listed piano.tab
        std::function<void(frmAllenamento&)> fai;
        bool chiede;
    };
    // Rewriting row 3's km as "03" leaves the value as the file has it, and emptying the date
    // boxes does not count as a change; saving to another file counts as saved.
    const Caso casi[] = {
        {"aperta e chiusa", false, [](frmAllenamento&) {}, false},
        {"nuova e chiusa", true, [](frmAllenamento&) {}, false},
        {"OK senza modifiche", false, [](frmAllenamento& e) { e.cmdOK_Click(); }, false},
        {"un valore riscritto uguale", false,
         [](frmAllenamento& e) { e.txtKm(3).setText(QStringLiteral("03")); }, false},
        {"date vuotate", false,
         [](frmAllenamento& e) {
             e.txtGiornoInizio.setText(QString());
             e.txtMeseInizio.setText(QString());
             e.txtAnnoInizio.setText(QString());
         },
         false},
        {"un valore confermato con OK", false,
         [](frmAllenamento& e) {
             digita(e.txtMetri(3), QStringLiteral("500"));
             e.cmdOK_Click();
         },
         true},
        {"un'andatura scritta", false,
         [](frmAllenamento& e) { digita(e.txtAndatura(4), QStringLiteral("Lento")); }, true},
        {"una data d'inizio in una tabella nuova", true,
         [](frmAllenamento& e) { digita(e.txtGiornoInizio, QStringLiteral("5")); }, true},
        {"una data d'inizio corretta da OK", false,
         [](frmAllenamento& e) {
             e.txtAnnoInizio.setText(QStringLiteral("2005"));
             e.cmdOK_Click();
         },
         true},
        {"una riga inserita", false,
         [this](frmAllenamento& e) {
             // Row insertion goes through the right-click menu on row 31's day label, its choice
             // queued in the popup service.
             servizi.menuPopup.scelte = {QStringLiteral("mnuInserisciRiga")};
             e.lblGiorni(31).MouseUp(vb::TastoDestro);
         },
         true},
        {"salvata dopo un valore", false,
         [this](frmAllenamento& e) {
             digita(e.txtMetri(3), QStringLiteral("500"));
             // After saving to copia.tab with the typed value, the editor's table matches what it
             // saved.
             servizi.dialoghi.scelte = {dati(QStringLiteral("copia.tab"))};
             e.cmdSalva_Click();
         },
         false},
    };
    // Each case rewrites piano.tab and opens a fresh editor; closing with No unloads it, so the
    // next case starts with none loaded.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.come);
        scriviTabella(QStringLiteral("piano.tab"), QDate(2026, 3, 10));
        frmAllenamento& e = c.nuova ? nuova() : apri(QStringLiteral("piano.tab"));
        c.fai(e);
        servizi.messaggi.mostrati.clear();
        servizi.messaggi.risposte = {vb::No};
        e.cmdEsci.Click();
        EXPECT_EQ(servizi.messaggi.prompts(),
                  c.chiede ? QStringList{kSalvareLaTabella} : QStringList{});
        EXPECT_FALSE(Finestre::caricata<frmAllenamento>());
    }
}

// A table saved without a start date shows 1 January 2007, which the start-date
// check would turn into 2008: left alone, it closes without a message.
TEST_F(QuandoChiedere, UnaTabellaSenzaDataInizioSiChiudeSenzaMessaggi) {
    // The table is saved with the date the editor shows for a table with no start date.
    scriviTabella(QStringLiteral("piano.tab"), QDate(2007, 1, 1));
    frmAllenamento& e = apri(QStringLiteral("piano.tab"));
    ASSERT_EQ(e.txtAnnoInizio.Text(), QStringLiteral("2007"));
    servizi.messaggi.mostrati.clear();
    // No answer is queued: any message fails the test, and its prompts are printed.
    e.cmdEsci.Click();
    EXPECT_TRUE(servizi.messaggi.mostrati.empty())
        << servizi.messaggi.prompts().join(u'\n').toStdString();
    EXPECT_FALSE(Finestre::caricata<frmAllenamento>());
}

// Activating does not write the table: a start date it took from the boxes
// still makes the closing ask.
TEST_F(QuandoChiedere, UnaDataPresaDaAttivaVaAncoraSalvata) {
    scriviTabella(QStringLiteral("piano.tab"), QDate(2026, 3, 10));
    frmAllenamento& e = apri(QStringLiteral("piano.tab"));
    // OK confirms the grid first; the day 12 is then only typed in the box.
    e.cmdOK_Click();
    e.txtGiornoInizio.setText(QStringLiteral("12"));
    e.cmdAttiva_Click();
    // Activation put 12 March into the global Tabella, while the file still holds 10 March.
    ASSERT_EQ(Tabella.DataInizio, QDate(2026, 3, 12));
    servizi.messaggi.mostrati.clear();
    servizi.messaggi.risposte = {vb::No};
    e.cmdEsci.Click();
    EXPECT_EQ(servizi.messaggi.prompts(), QStringList{kSalvareLaTabella});
}
