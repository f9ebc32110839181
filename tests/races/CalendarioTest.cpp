/*
 * Tests the calendar window as a whole against the race array Gare and the calendar file read back
 * by fileCalendario. Races are placed in Gare with iscrivi before apri shows the page. Answers to
 * questions are queued in servizi.messaggi.risposte, and the messages shown are recorded in
 * mostrati. The window shows pages of 20 races moved by upPaginaGare, and moving a page stores the
 * shown page into Gare and runs the date checks. CalendarioModificato marks unsaved edits.
 * Finestre::scarica closes the window and asks kDomandaChiusura only while edits are unsaved.
 * cmdSalva asks kDomandaSalva, checks for duplicate dates and writes the file.
 */
#include "AiutiFinestra.h"
#include "CalendarioAperto.h"
#include "SenzaScavalcarePermessi.h"

#include <QFile>

using namespace Module1;

namespace {

// Expected closing question, with the trailing spaces the message carries.
const QString kDomandaChiusura =
    QStringLiteral(" IL CALENDARIO GARE NON E' STATO SALVATO, SALVARE ?") + QString(11, u' ');
// Expected question asked by cmdSalva, with its trailing spaces.
const QString kDomandaSalva = QStringLiteral(" SALVO IL CALENDARIO GARE ?") + QString(14, u' ');

} // namespace

using Calendario = CalendarioAperto;

TEST_F(Calendario, GareMostraLaPrimaPaginaComeIlFileLaTiene) {
    // An empty TitoloDi leaves the caption ending in "di  ".
    TitoloDi = QString();
    GaraCalendario& g = Gare[2];
    iscrivi(2, 25, 4, 2008, QStringLiteral("Maratona"));
    g.Localita = QStringLiteral("Roma");
    g.Km = 42;
    g.Metri = 50;
    g.Partecipanti = 999999;
    // Set through g, a reference into Gare, after iscrivi has given race 2 its date and name.
    g.Risultato = 950;
    g.Ore = 3;
    g.Minuti = 7;
    g.Secondi = 0;
    g.Categoria = QStringLiteral("SM35");
    g.RisultatoCat = 1234;
    Gare[3].Nome = QStringLiteral("Senza data");
    frmCalendario& w = apri();
    ASSERT_TRUE(w.Visible());
    EXPECT_EQ(w.Caption(), QStringLiteral("Calendario Gare       di  "));
    // How stored values are shown: metres 50 as "050", 999999 as "999.999", minutes 7 as "07",
    // seconds 0 as an empty box, and 1234 as "1.234".
    const QStringList attesi = {"25",      "4",   "2008", "Maratona", "Roma", "42",   "050",
                                "999.999", "950", "3",    "07",       "",     "SM35", "1.234"};
    for (int col = 0; col < frmCalendario::kColonne; ++col)
        EXPECT_EQ(w.casella(static_cast<frmCalendario::Colonna>(col), 2).Text(), attesi[col])
            << col;
    EXPECT_EQ(w.lblGiornoGara(2).Caption(), QStringLiteral("      -      -    "));
    // Race 3 has a name but no date, so its separators label stays blank.
    EXPECT_EQ(w.lblGiornoGara(3).Caption(), QString(18, u' '));
    EXPECT_EQ(w.txtGare(3).Text(), QStringLiteral("Senza data"));
    for (int col = 0; col < frmCalendario::kColonne; ++col) {
        if (col != frmCalendario::Gara) {
            // A race without a date shows only its name; every other box of row 3 is empty.
            EXPECT_TRUE(w.casella(static_cast<frmCalendario::Colonna>(col), 3).Text().isEmpty());
        }
    }
    // The first page numbers its rows 1 to 20.
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(w.lblNumeroGara(k).Caption(), QString::number(k));
}

// Each page keeps its edits in Gare while another page is shown.
TEST_F(Calendario, LePagineDiVentiGareTengonoCiascunaLeSueModifiche) {
    iscrivi(21, 1, 5, 2026, QStringLiteral("Ventunesima"));
    iscrivi(100, 2, 5, 2026, QStringLiteral("Centesima"));
    frmCalendario& w = apri();
    // Each step adds 20 to PaginaGare, so page 20 shows races 21 to 40 and its row 1 is race 21.
    w.upPaginaGare.clickSu();
    EXPECT_EQ(w.PaginaGare, 20);
    // Moving a page with no edit leaves the calendar unmodified.
    EXPECT_EQ(w.CalendarioModificato, 0) << "no edit, no change";
    EXPECT_EQ(w.lblNumeroGara(1).Caption(), QStringLiteral("21"));
    EXPECT_EQ(w.txtGare(1).Text(), QStringLiteral("Ventunesima"));
    // Row 2 of page 20 is race 22.
    w.txtGare(2).setText(QStringLiteral("Ventiduesima"));
    // Three more steps reach page 80, races 81 to 100, and store the edit of race 22, which sets
    // the modified flag.
    for (int pagina = 0; pagina < 3; ++pagina)
        w.upPaginaGare.clickSu();
    EXPECT_EQ(w.PaginaGare, 80);
    EXPECT_EQ(w.CalendarioModificato, 1);
    EXPECT_EQ(w.lblNumeroGara(20).Caption(), QStringLiteral("100"));
    EXPECT_EQ(w.txtGare(20).Text(), QStringLiteral("Centesima"));
    // 80 is the last page, so a further step changes nothing.
    w.upPaginaGare.clickSu(); // the last page stays
    EXPECT_EQ(w.PaginaGare, 80);
    w.txtGare(20).setText(QStringLiteral("Ultima"));
    // Going back stores page 80 too, so both edits land in Gare, at 22 and 100.
    for (int pagina = 0; pagina < 3; ++pagina)
        w.upPaginaGare.clickGiu();
    EXPECT_EQ(w.txtGare(2).Text(), QStringLiteral("Ventiduesima"));
    EXPECT_EQ(Gare[22].Nome, QStringLiteral("Ventiduesima"));
    EXPECT_EQ(Gare[100].Nome, QStringLiteral("Ultima"));
    EXPECT_EQ(Gare[100].Numero, 100);
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

// Day, month and year texts of row 1 (race 21 on the second page): what the
// date check leaves, with its messages. The date shown is 15 March 2026.
TEST_F(Calendario, LaDataSiCorreggeQuandoLaPaginaSiRegistra) {
    struct Caso {
        const char* giorno;
        const char* mese;
        const char* anno;
        QStringList messaggi;
        int16_t g, m, a;
    };
    // Every message names the race as N° 21. The lambdas build an ERRORE (wrong day) or MANCA
    // (missing part) message around it.
    const QString n = QStringLiteral(" AL N° 21 : ");
    const auto errore = [&](const char* t) { return QStringLiteral(" ERRORE") + n + t; };
    const auto manca = [&](const char* t) { return QStringLiteral(" MANCA") + n + t; };
    const QString anno = QStringLiteral(" MODIFICA") + n + QStringLiteral("  ANNO 2026  ");
    // Examples: 31 April becomes 30. 29 February passes in 2008 and becomes 28 in 2009. A missing
    // day or month is reported and stored as 0. An all-empty date passes silently as zeros.
    const Caso casi[] = {
        {"31", "4", "2008", {errore(" MAX 30 GIORNI ")}, 30, 4, 2008},
        {"31", "11", "2008", {errore(" MAX 30 GIORNI ")}, 30, 11, 2008},
        {"31", "12", "2008", {}, 31, 12, 2008},
        {"29", "2", "2008", {}, 29, 2, 2008},
        {"29", "2", "2009", {errore(" MAX 28 GIORNI ")}, 28, 2, 2009},
        {"30", "2", "2012", {errore(" MAX 29 GIORNI ")}, 29, 2, 2012},
        // An empty year counts as a leap year, then becomes 2026, a common one.
        {"30", "2", "", {errore(" MAX 29 GIORNI "), anno, errore(" MAX 28 GIORNI ")}, 28, 2, 2026},
        {"29", "2", "2005", {errore(" MAX 28 GIORNI "), anno}, 28, 2, 2026},
        {"10", "6", "2005", {anno}, 10, 6, 2026},
        {"", "6", "2008", {manca("  GIORNO   ")}, 0, 6, 2008},
        {"10", "", "2008", {manca("  MESE   ")}, 10, 0, 2008},
        {"", "", "2008", {manca("  GIORNO   "), manca("  MESE   ")}, 0, 0, 2008},
        {"", "", "", {}, 0, 0, 0},
    };
    frmCalendario& w = apri();
    // Page 20 is shown first, so row 1 is race 21.
    w.upPaginaGare.clickSu();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(std::string(caso.giorno) + "/" + caso.mese + "/" + caso.anno);
        w.txtGiornoGara(1).setText(QString::fromLatin1(caso.giorno));
        w.txtMeseGara(1).setText(QString::fromLatin1(caso.mese));
        w.txtAnnoGara(1).setText(QString::fromLatin1(caso.anno));
        servizi.messaggi.mostrati.clear();
        // Moving forward stores page 20 and runs the date check on its rows.
        w.upPaginaGare.clickSu();
        EXPECT_EQ(servizi.messaggi.prompts(), caso.messaggi);
        for (const MessaggioMostrato& m : servizi.messaggi.mostrati)
            EXPECT_EQ(m.stile, vb::Exclamation);
        EXPECT_EQ(Gare[21].Giorno, caso.g);
        EXPECT_EQ(Gare[21].Mese, caso.m);
        EXPECT_EQ(Gare[21].Anno, caso.a);
        // Back to page 20, so the next case edits race 21 again.
        w.upPaginaGare.clickGiu();
    }
}

TEST_F(Calendario, UnaGaraSenzaDataNonHaControlliNeDoppioni) {
    // Day, month and year 0 mark a race without a date. Two of them must not count as a duplicate.
    iscrivi(5, 0, 0, 0, QStringLiteral("Senza data"));
    iscrivi(6, 0, 0, 0, QStringLiteral("Altra senza data"));
    frmCalendario& w = apri();
    w.txtGare(7).setText(QStringLiteral("Nuova"));
    servizi.messaggi.risposte = {vb::OK};
    w.cmdSalva.Click();
    EXPECT_EQ(servizi.messaggi.prompts(), QStringList{kDomandaSalva});
    EXPECT_EQ(Gare[7].Giorno, 0);
    EXPECT_EQ(Gare[7].Nome, QStringLiteral("Nuova"));
    // The save went through: the new race was stored with day 0 and the modified flag cleared.
    EXPECT_EQ(w.CalendarioModificato, 0);
}

// Races on one date are refused by "Salva" with one message per pair, across
// pages, and nothing is written; closing then still asks.
TEST_F(Calendario, LeDateDoppieFermanoIlSalvataggio) {
    // Race 3 and race 4 are on page 0. Races 25 and 26 are on page 20, and race 41 on page 40, so
    // the duplicates span three pages.
    iscrivi(3, 25, 4, 2008, QStringLiteral("A"));
    iscrivi(4, 26, 4, 2008, QStringLiteral("B"));
    frmCalendario& w = apri();
    const QByteArray prima = fileCalendario();
    w.upPaginaGare.clickSu();
    w.txtGiornoGara(5).setText(QStringLiteral("25")); // race 25
    w.txtMeseGara(5).setText(QStringLiteral("4"));
    w.txtAnnoGara(5).setText(QStringLiteral("2008"));
    w.txtGiornoGara(6).setText(QStringLiteral("26")); // race 26
    w.txtMeseGara(6).setText(QStringLiteral("4"));
    w.txtAnnoGara(6).setText(QStringLiteral("2008"));
    w.upPaginaGare.clickSu();
    // Moving to page 40 stored page 20, and row 1 of page 40 is race 41.
    w.txtGiornoGara(1).setText(QStringLiteral("25")); // race 41
    w.txtMeseGara(1).setText(QStringLiteral("4"));
    w.txtAnnoGara(1).setText(QStringLiteral("2008"));
    servizi.messaggi.mostrati.clear();
    servizi.messaggi.risposte = {vb::OK};
    w.cmdSalva.Click();
    // One message per pair of races on a date, ordered by the first race number and then the
    // second. The three races on 25-4-2008 give three pairs.
    const QStringList attesi = {kDomandaSalva, "25-4-2008   DATA PRESENTE AL  N° 3  E AL N° 25  ",
                                "25-4-2008   DATA PRESENTE AL  N° 3  E AL N° 41  ",
                                "26-4-2008   DATA PRESENTE AL  N° 4  E AL N° 26  ",
                                "25-4-2008   DATA PRESENTE AL  N° 25  E AL N° 41  "};
    EXPECT_EQ(servizi.messaggi.prompts(), attesi);
    for (std::size_t i = 1; i < servizi.messaggi.mostrati.size(); ++i)
        EXPECT_EQ(servizi.messaggi.mostrati[i].stile, vb::Critical);
    // The file is byte for byte the one read before the edits.
    EXPECT_EQ(fileCalendario(), prima);

    // Refused with its question, the save question comes back on closing.
    servizi.messaggi.mostrati.clear();
    servizi.messaggi.risposte = {vb::Yes};
    // Yes tries the save again, which meets the same duplicates, so the window stays loaded.
    EXPECT_FALSE(Finestre::scarica<frmCalendario>());
    EXPECT_EQ(servizi.messaggi.prompts().value(0), kDomandaChiusura);
    EXPECT_EQ(servizi.messaggi.prompts().size(), 5) << "the question and the four pairs";
    EXPECT_TRUE(Finestre::caricata<frmCalendario>());
    EXPECT_EQ(fileCalendario(), prima);
}

// Only day, month and year together make a date twice: a race a year, or a
// month, after another on the same day is saved.
TEST_F(Calendario, UnaDataEDoppiaSoloConGiornoMeseEAnnoUguali) {
    struct Caso {
        int giorno, mese, anno;
        bool doppia;
    };
    const Caso casi[] = {
        {25, 4, 2009, false}, // same day and month, next year
        {25, 5, 2008, false}, // same day and year, next month
        {26, 4, 2008, false}, // same month and year, next day
        {25, 4, 2008, true},
    };
    // Race 3 holds 25-4-2008, and each case writes a date into race 4 on the same page.
    iscrivi(3, 25, 4, 2008, QStringLiteral("A"));
    frmCalendario& w = apri();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(QStringLiteral("%1-%2-%3")
                         .arg(caso.giorno)
                         .arg(caso.mese)
                         .arg(caso.anno)
                         .toStdString());
        w.txtGiornoGara(4).setText(QString::number(caso.giorno));
        w.txtMeseGara(4).setText(QString::number(caso.mese));
        w.txtAnnoGara(4).setText(QString::number(caso.anno));
        servizi.messaggi.mostrati.clear();
        servizi.messaggi.risposte = {vb::OK};
        w.cmdSalva.Click();
        QStringList attesi{kDomandaSalva};
        if (caso.doppia)
            attesi << QStringLiteral("25-4-2008   DATA PRESENTE AL  N° 3  E AL N° 4  ");
        EXPECT_EQ(servizi.messaggi.prompts(), attesi);
        // A refused save leaves the flag set. Race 4's date is still stored in Gare in every case,
        // as the next two checks show.
        EXPECT_EQ(w.CalendarioModificato, caso.doppia ? 1 : 0);
        EXPECT_EQ(Gare[4].Anno, caso.anno);
        EXPECT_EQ(Gare[4].Mese, caso.mese);
    }
}

TEST_F(Calendario, SalvaAnnullatoNonRegistraNulla) {
    frmCalendario& w = apri();
    w.txtGare(1).setText(QStringLiteral("Prova"));
    // Cancel on the save question stops before the page is stored, so Gare[1] stays empty.
    servizi.messaggi.risposte = {vb::Cancel};
    w.cmdSalva.Click();
    EXPECT_TRUE(Gare[1].Nome.isEmpty());
    servizi.messaggi.mostrati.clear();
    servizi.messaggi.risposte = {vb::No};
    // The edit is still unsaved, so closing asks. No then closes without writing.
    EXPECT_TRUE(Finestre::scarica<frmCalendario>());
    EXPECT_EQ(servizi.messaggi.prompts(), QStringList{kDomandaChiusura});
}

// A calendar that could not be written stays marked: closing still asks, and
// a Yes that cannot write either keeps the window open with its edits.
TEST_F(Calendario, UnSalvataggioNonRiuscitoLasciaLaDomandaDiChiusura) {
    frmCalendario& w = apri();
    const QByteArray prima = fileCalendario();
    w.txtGare(1).setText(QStringLiteral("Non scritta"));
    const QString cartellaDati = dati(QString());
    // Removing write permission on the data folder makes the save fail.
    QFile::setPermissions(cartellaDati, QFile::ReadOwner | QFile::ExeOwner);
    {
        // The permission change is expected to stop writes only while this guard is in scope.
        SenzaScavalcarePermessi senza;
        servizi.messaggi.risposte = {vb::OK};
        w.cmdSalva.Click();
        // The failed write leaves the calendar marked as modified.
        EXPECT_EQ(w.CalendarioModificato, 1);
        servizi.messaggi.mostrati.clear();
        servizi.messaggi.risposte = {vb::Yes};
        EXPECT_FALSE(Finestre::scarica<frmCalendario>());
    }
    QFile::setPermissions(cartellaDati, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // One closing question, then one error message from the failed write.
    ASSERT_EQ(servizi.messaggi.prompts().size(), 2);
    EXPECT_EQ(servizi.messaggi.prompts()[0], kDomandaChiusura);
    // The error message is expected to contain the number 70.
    EXPECT_TRUE(servizi.messaggi.prompts()[1].contains(QStringLiteral(" 70 ")))
        << servizi.messaggi.prompts()[1].toStdString();
    ASSERT_TRUE(Finestre::caricata<frmCalendario>());
    EXPECT_EQ(w.txtGare(1).Text(), QStringLiteral("Non scritta"));
    EXPECT_EQ(fileCalendario(), prima);

    // With write permission restored, the same Yes now writes and closes.
    servizi.messaggi.risposte = {vb::Yes};
    EXPECT_TRUE(Finestre::scarica<frmCalendario>());
    EXPECT_TRUE(fileCalendario().contains("\"Non scritta\""));
}

// The whole file after a save: 100 races of 15 lines, race 3 as typed.
TEST_F(Calendario, SalvaScriveIlFileRigaPerRiga) {
    frmCalendario& w = apri();
    w.txtGiornoGara(3).setText(QStringLiteral("25"));
    w.txtMeseGara(3).setText(QStringLiteral("4"));
    w.txtAnnoGara(3).setText(QStringLiteral("2008"));
    w.txtGare(3).setText(QStringLiteral("Maratona di Primavera"));
    w.txtLocalita(3).setText(QStringLiteral("Città"));
    w.txtKm(3).setText(QStringLiteral("42"));
    w.txtMetri(3).setText(QStringLiteral("195"));
    w.txtPartecipanti(3).setText(QStringLiteral("950"));
    w.txtRisultato(3).setText(QStringLiteral("318"));
    w.txtOre(3).setText(QStringLiteral("3"));
    w.txtMinuti(3).setText(QStringLiteral("41"));
    w.txtSecondi(3).setText(QStringLiteral("07"));
    w.txtCategoria(3).setText(QStringLiteral("SM40"));
    w.txtRisultatoCat(3).setText(QStringLiteral("21"));
    // Race 4 gets only a participants count, typed with its dot.
    w.txtPartecipanti(4).setText(QStringLiteral("12.500"));
    servizi.messaggi.risposte = {vb::OK};
    w.cmdSalva.Click();
    EXPECT_EQ(servizi.messaggi.prompts(), QStringList{kDomandaSalva});
    EXPECT_EQ(w.CalendarioModificato, 0);

    QByteArray atteso;
    for (int i = 1; i <= 100; ++i) {
        if (i == 3) {
            // "Città" is written as the single Latin-1 byte \xe0, and minutes "07" are written as
            // 7.
            atteso += "3\r\n25\r\n4\r\n2008\r\n\"Maratona di Primavera\"\r\n\"Citt\xe0\"\r\n42\r\n"
                      "195\r\n950\r\n318\r\n3\r\n41\r\n7\r\n\"SM40\"\r\n21\r\n";
        } else {
            atteso += QByteArray::number(i) + "\r\n0\r\n0\r\n0\r\n\"\"\r\n\"\"\r\n0\r\n0\r\n";
            // The dot is dropped in the file: "12.500" is stored as 12500.
            atteso += (i == 4 ? "12500" : "0");
            atteso += "\r\n0\r\n0\r\n0\r\n0\r\n\"\"\r\n0\r\n";
        }
    }
    EXPECT_EQ(fileCalendario(), atteso);
    // Nothing changed since: closing asks nothing.
    servizi.messaggi.mostrati.clear();
    EXPECT_TRUE(Finestre::scarica<frmCalendario>());
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(Calendario, DopoSalvaIlPannelloGaraMostraLaGaraDelGiorno) {
    frmCalendario& w = apri();
    // The main window's race panel starts hidden.
    ASSERT_FALSE(f->pctCalGara.Visible());
    w.txtGiornoGara(9).setText(QStringLiteral("15"));
    w.txtMeseGara(9).setText(QStringLiteral("3"));
    w.txtAnnoGara(9).setText(QStringLiteral("2026"));
    w.txtGare(9).setText(QStringLiteral("Stracittadina"));
    w.txtKm(9).setText(QStringLiteral("10"));
    servizi.messaggi.risposte = {vb::OK};
    // Saving a race dated 15 March 2026, the date shown, makes the main window show it in its race
    // panel.
    w.cmdSalva.Click();
    EXPECT_TRUE(f->pctCalGara.Visible());
    EXPECT_TRUE(allenamentoVisibile(*f, false));
    EXPECT_EQ(f->lblGara.Caption(), QStringLiteral("Stracittadina"));
    // 10 km appears with three decimals after a comma.
    EXPECT_EQ(f->lblLunghezzaGara.Caption(), QStringLiteral("10,000"));

    // The race taken off again: the training panel comes back.
    w.txtGiornoGara(9).setText(QStringLiteral("16"));
    servizi.messaggi.risposte = {vb::OK};
    w.cmdSalva.Click();
    EXPECT_FALSE(f->pctCalGara.Visible());
    EXPECT_TRUE(allenamentoVisibile(*f, true));
}

// The closing question, by its answer: what is written, what stays in Gare,
// whether the window closes.
TEST_F(Calendario, LaDomandaDiChiusuraHaTreRisposte) {
    struct Caso {
        const char* nome;
        int risposta;
        bool chiusa;
        bool scritto;
    };
    // Yes writes and closes, No closes without writing, and Cancel keeps the window and writes
    // nothing.
    const Caso casi[] = {
        {"Si", vb::Yes, true, true},
        {"No", vb::No, true, false},
        {"Annulla", vb::Cancel, false, false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Each case starts from an empty calendar and its own window.
        InizializzaCalendarioGare();
        frmCalendario& w = apri();
        const QByteArray prima = fileCalendario();
        w.txtGare(1).setText(QStringLiteral("Campestre"));
        servizi.messaggi.mostrati.clear();
        servizi.messaggi.risposte = {caso.risposta};
        EXPECT_EQ(Finestre::scarica<frmCalendario>(), caso.chiusa);
        ASSERT_EQ(servizi.messaggi.prompts(), QStringList{kDomandaChiusura});
        EXPECT_EQ(servizi.messaggi.mostrati[0].stile, vb::YesNoCancel + vb::Information);
        EXPECT_EQ(Finestre::caricata<frmCalendario>(), !caso.chiusa);
        EXPECT_EQ(Gare[1].Nome, QStringLiteral("Campestre")) << "the page is stored in any case";
        // Whether the file changed shows whether the answer wrote it.
        EXPECT_EQ(fileCalendario() != prima, caso.scritto);
        // A closing No ends the case, so the next apri opens a fresh window.
        servizi.messaggi.risposte = {vb::No};
        Finestre::scarica<frmCalendario>();
    }
}

TEST_F(Calendario, NoPoiRiaprireMostraLeGareSalvate) {
    iscrivi(1, 1, 1, 2026, QStringLiteral("Salvata"));
    frmCalendario& w = apri();
    w.txtGare(1).setText(QStringLiteral("Modificata"));
    servizi.messaggi.risposte = {vb::No};
    // No leaves the edit in Gare but does not write it.
    ASSERT_TRUE(Finestre::scarica<frmCalendario>());
    EXPECT_EQ(Gare[1].Nome, QStringLiteral("Modificata"));
    f->mnuGare.Click();
    // Reopening shows the file's race, not the unsaved edit left in Gare.
    EXPECT_EQ(Finestre::trova<frmCalendario>()->txtGare(1).Text(), QStringLiteral("Salvata"));
}

// A name changed only in letter case counts as unchanged.
TEST_F(Calendario, CambiareSoloMaiuscoleNonChiedeNulla) {
    iscrivi(1, 1, 1, 2026, QStringLiteral("Corsa"));
    frmCalendario& w = apri();
    const QByteArray prima = fileCalendario();
    w.txtGare(1).setText(QStringLiteral("CORSA"));
    // No question is asked and nothing is written, yet the page is still stored: Gare holds the
    // capitals.
    EXPECT_TRUE(Finestre::scarica<frmCalendario>());
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
    EXPECT_EQ(fileCalendario(), prima);
    EXPECT_EQ(Gare[1].Nome, QStringLiteral("CORSA"));
}

TEST_F(Calendario, ApriChiudePrimaIlCalendarioESiFermaSeResta) {
    frmCalendario& w = apri();
    w.txtGare(1).setText(QStringLiteral("Non salvata"));
    // Two Cancels are queued, one for each menu command below.
    servizi.messaggi.risposte = {vb::Cancel, vb::Cancel};
    f->mnuFileOpen.Click();
    EXPECT_TRUE(Finestre::caricata<frmCalendario>());
    // Cancel on the closing question stops Apri before its file dialog.
    EXPECT_TRUE(servizi.dialoghi.richieste.empty()) << "Apri stopped before its dialog";
    f->mnuFileNuovo.Click();
    EXPECT_EQ(servizi.messaggi.prompts(), (QStringList{kDomandaChiusura, kDomandaChiusura}));
    EXPECT_TRUE(Finestre::caricata<frmCalendario>());
    EXPECT_TRUE(servizi.dialoghi.richieste.empty());

    // Saved on the way, the calendar goes into this diary's folder; then Apri goes on.
    const QString altro = percorso(QStringLiteral("VorlenFile/altro.vrl"));
    servizi.messaggi.mostrati.clear();
    servizi.messaggi.risposte = {vb::Yes};
    // Yes saves the calendar, closes it, and lets Apri go on with this dialog choice.
    servizi.dialoghi.scelte = {altro};
    f->mnuFileOpen.Click();
    EXPECT_FALSE(Finestre::caricata<frmCalendario>());
    EXPECT_EQ(servizi.dialoghi.richieste.size(), 1u);
    EXPECT_TRUE(fileCalendario().contains("\"Non salvata\""));
    // Gare now holds the calendar of the diary just opened, which has no race 1.
    EXPECT_TRUE(Gare[1].Nome.isEmpty()) << "the other diary's calendar";
}

TEST_F(Calendario, ChiudereLaFinestraPrincipaleChiedeDelCalendario) {
    frmCalendario& w = apri();
    w.txtGare(2).setText(QStringLiteral("Da salvare"));
    servizi.messaggi.risposte = {vb::Yes};
    // Closing the main window first closes the calendar, which asks its question. Yes writes the
    // file.
    EXPECT_TRUE(f->Unload());
    EXPECT_EQ(servizi.messaggi.prompts(), QStringList{kDomandaChiusura});
    EXPECT_FALSE(Finestre::caricata<frmCalendario>());
    EXPECT_TRUE(fileCalendario().contains("\"Da salvare\""));
}

// Kept open by its own question, the calendar keeps the main window open too:
// the runner can still save it.
TEST_F(Calendario, AnnullatoAllaChiusuraDellaPrincipaleIlCalendarioResta) {
    frmCalendario& w = apri();
    w.txtGare(2).setText(QStringLiteral("Da tenere"));
    servizi.messaggi.risposte = {vb::Cancel};
    // Cancel on the calendar's question keeps the calendar open and stops the main window from
    // closing.
    EXPECT_FALSE(f->Unload());
    EXPECT_TRUE(Finestre::caricata<frmCalendario>());
    servizi.messaggi.risposte = {vb::OK};
    w.cmdSalva.Click();
    EXPECT_TRUE(fileCalendario().contains("\"Da tenere\""));
}

// A number too large for its field is reported and stores nothing of the page.
TEST_F(Calendario, UnNumeroTroppoGrandeNonSiRegistra) {
    frmCalendario& w = apri();
    w.txtGare(1).setText(QStringLiteral("Tenuta"));
    // 99999 does not fit the km field.
    w.txtKm(1).setText(QStringLiteral("99999"));
    w.upPaginaGare.clickSu();
    // Storing the page fails with an Overflow error before anything is copied, so nothing of the
    // page reaches Gare.
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList{QStringLiteral("AssegnaArrayGare - ERRORE : 6 Overflow")});
    EXPECT_EQ(w.PaginaGare, 0);
    // The page spinner goes back to 0, matching PaginaGare.
    EXPECT_EQ(w.upPaginaGare.Value(), 0);
    EXPECT_EQ(w.txtKm(1).Text(), QStringLiteral("99999"));
    EXPECT_TRUE(Gare[1].Nome.isEmpty());

    // Closing keeps the window, and the page, until the number is mended.
    servizi.messaggi.mostrati.clear();
    // No messages are checked here; only the refusal to close is. The window stays while the
    // number is too large.
    EXPECT_FALSE(Finestre::scarica<frmCalendario>());
    w.txtKm(1).setText(QStringLiteral("9"));
    servizi.messaggi.risposte = {vb::Yes};
    // With the number mended, Yes stores the page and writes the file.
    EXPECT_TRUE(Finestre::scarica<frmCalendario>());
    EXPECT_TRUE(fileCalendario().contains("\"Tenuta\""));
}

TEST_F(Calendario, UnFileConUnNumeroFuoriMisuraSiApreConUnMessaggio) {
    iscrivi(1, 1, 1, 2026, QStringLiteral("Prima"));
    // Writes a real file with race 1, which is then broken on purpose.
    SalvaCalendarioGare();
    QByteArray testo = fileCalendario();
    // The day of race 2 (line 17) beyond an Integer.
    QList<QByteArray> righe = testo.split('\n');
    ASSERT_GT(righe.size(), 16);
    righe[16] = "99999\r";
    scriviByte(dati(QStringLiteral("CalendarioGare")), righe.join('\n'));
    f->mnuGare.Click();
    frmCalendario& w = *Finestre::trova<frmCalendario>();
    // Opening reports the overflow once and still shows the window.
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList{QStringLiteral("ERRORE : Overflow Calendario Gare")});
    // Race 1, read before the bad line, is shown, while race 2's day stays empty.
    EXPECT_EQ(w.txtGare(1).Text(), QStringLiteral("Prima"));
    EXPECT_EQ(w.txtGiornoGara(2).Text(), QString());
}

// The last column stands clear of the window's frame and of the grid's, as
// every column stands clear of the next: a gap shows its edge.
TEST_F(Calendario, LUltimaColonnaStaDentroLeCornici) {
    frmCalendario& cal = apri();
    // Checks the right edge of both frames: inside the window and more than one pixel right of the
    // last column's label and box on every row.
    for (const Shape* cornice : {&cal.shpCornice1, &cal.shpCornice4}) {
        const int lineaDestra = cornice->widget()->geometry().right();
        EXPECT_LT(lineaDestra, cal.width());
        for (int k = 1; k <= frmCalendario::kRighe; ++k) {
            SCOPED_TRACE(k);
            EXPECT_GT(lineaDestra - cal.lblRisulCategoria(k).widget()->geometry().right(), 1);
            EXPECT_GT(lineaDestra - cal.txtRisultatoCat(k).widget()->geometry().right(), 1);
        }
    }
    // The header label of the last column must also stand clear of the grid's frame.
    EXPECT_GT(cal.shpCornice4.widget()->geometry().right() -
                  cal.lblRisulCategoria(0).widget()->geometry().right(),
              1);
}
