/*
 * Tests the training-table editor frmAllenamento opened from the main window. It covers a new
 * table and one read from a file, and the buttons OK, Salva, Attiva and Disattiva with the colours
 * that mark confirmed, edited and active rows. It also covers the nometab file written on
 * activation, the panel of the main window, rows inserted and deleted through the popup menu, and
 * where the focus goes after OK. Tables are written with SalvaTabella from the global Tabella, and
 * fileDi produces expected files with the same writer, so files compare byte for byte.
 */
#include "AiutiFinestra.h"
#include "NomeDelCaso.h"
#include "TabelleAperte.h"
#include "platform_widgets/GestoreFocus.h"
#include "platform_widgets/TastiMouse.h"

using namespace Module1;

namespace {

// Background of boxes not yet confirmed with OK; confirmed boxes are white.
const QColor kGrigioChiaro(192, 192, 192);
// Background of the start-date boxes while the table shown is the active one.
const QColor kGiallo(255, 255, 0);

// The texts of the 14 boxes of one row.
QStringList rigaMostrata(frmAllenamento& e, int r) {
    QStringList testi;
    // Walks the columns from Km to RipetTempi by value, so those 14 enum values must be
    // consecutive.
    for (int c = frmAllenamento::Km; c <= frmAllenamento::RipetTempi; ++c)
        testi << e.casella(static_cast<frmAllenamento::Colonna>(c), r).Text();
    return testi;
}

// Writes tabella to percorso with SalvaTabella and returns its bytes; the global Tabella is
// swapped in and put back, so the editor's table is left as it was. The file stays on disk.
QByteArray fileDi(const TabellaAllenamento& tabella, const QString& percorso) {
    const TabellaAllenamento prima = Tabella;
    Tabella = tabella;
    SalvaTabella(percorso);
    Tabella = prima;
    return leggiByte(percorso);
}

} // namespace

using Editore = TabelleAperte;

TEST_F(Editore, UnaNuovaTabellaSiApreVuotaESenzaAttivazione) {
    frmAllenamento& e = nuova();
    // The trailing space: a new table has no name after the title.
    EXPECT_EQ(e.Caption(), QStringLiteral("Tabella allenamento "));
    EXPECT_EQ(rigaMostrata(e, 1), QStringList(14, QString()));
    EXPECT_EQ(e.txtAnnoInizio.Text(), QString());
    // Row 7 stands for every row: nothing is confirmed yet.
    EXPECT_EQ(sfondo(e.txtKm(7)), kGrigioChiaro);
    EXPECT_TRUE(e.cmdOK.Enabled());
    EXPECT_TRUE(e.cmdSalva.Enabled());
    EXPECT_FALSE(e.cmdAttiva.Enabled());
    EXPECT_FALSE(e.cmdDisattiva.Enabled());

    // Without a file it cannot become the active table, even when none is active.
    e.cmdOK_Click();
    // OK disables itself once the grid is confirmed, and Attiva stays off because the table has no
    // file.
    EXPECT_FALSE(e.cmdAttiva.Enabled());
    EXPECT_FALSE(e.cmdOK.Enabled());
    EXPECT_EQ(sfondo(e.txtGiornoInizio), QColor(Qt::white));
}

TEST_F(Editore, AlPrimoSalvataggioLaNuovaTabellaPrendeIlSuoFile) {
    frmAllenamento& e = nuova();
    e.cmdOK_Click();
    servizi.dialoghi.scelte = {dati(QStringLiteral("nuova.tab"))};
    e.cmdSalva_Click();
    // Saved without a start date: the cleared table's 1 January 2007.
    TabellaAllenamento vuota;
    // The expected file: an empty table whose rows 1 to 31 carry only their day number, dated 1
    // January 2007.
    vuota.DataInizio = QDate(2007, 1, 1);
    for (int r = 1; r <= 31; ++r)
        vuota.Righe[r].Giorno = static_cast<int16_t>(r);
    EXPECT_EQ(leggiByte(dati(QStringLiteral("nuova.tab"))),
              fileDi(vuota, percorso(QStringLiteral("attesa.tab"))));
    // The caption shows the file's name without folder or extension.
    EXPECT_EQ(e.Caption(), QStringLiteral("Tabella allenamento : nuova"));
    EXPECT_EQ(e.NomeTab, dati(QStringLiteral("nuova.tab")));
    EXPECT_TRUE(e.cmdAttiva.Enabled());

    // Saved again under another name, it keeps the file it was given.
    servizi.dialoghi.scelte = {dati(QStringLiteral("copia.tab"))};
    e.cmdSalva_Click();
    // NomeTab keeps the first file; only the caption follows the latest save.
    EXPECT_EQ(e.NomeTab, dati(QStringLiteral("nuova.tab")));
    EXPECT_EQ(e.Caption(), QStringLiteral("Tabella allenamento : copia"));
}

TEST_F(Editore, UnSalvataggioAnnullatoNonDaUnFile) {
    frmAllenamento& e = nuova();
    // An empty choice is the dialog cancelled: NomeTab stays empty, so Attiva stays off even after
    // OK.
    servizi.dialoghi.scelte = {QString()};
    e.cmdSalva_Click();
    EXPECT_EQ(e.NomeTab, QString());
    EXPECT_EQ(e.Caption(), QStringLiteral("Tabella allenamento "));
    e.cmdOK_Click();
    EXPECT_FALSE(e.cmdAttiva.Enabled());
}

TEST_F(Editore, UnaTabellaScelta) {
    InizializzaTabella();
    // Row 2 with every field set, to check how each one is shown.
    Tabella.Righe[2] = {.Giorno = 2,
                        .Km = 12,
                        .Metri = 5,
                        .Ore = 1,
                        .Minuti = 7,
                        .Secondi = 3,
                        .MediaMinuti = 5,
                        .MediaSecondi = 4,
                        .MediaMillesimi = 20,
                        .Andatura = QStringLiteral("Medio"),
                        .Fondo = QStringLiteral("Pista"),
                        .RipetVolte = 6,
                        .RipetDistanza = 1500,
                        .RipetQuante = 4,
                        .RipetTempi = 9};
    Tabella.DataInizio = QDate(2026, 3, 2);
    SalvaTabella(dati(QStringLiteral("Lungo.tab")));

    frmAllenamento& e = apri(QStringLiteral("Lungo.tab"));
    EXPECT_EQ(e.Caption(), QStringLiteral("Tabella allenamento : Lungo    di   "));
    // Metres 5 show as "005", minutes 7 as "07", thousandths 20 as "020", distance 1500 as
    // "1.500", times 9 as "09"; km, hours and counts show plain.
    EXPECT_EQ(rigaMostrata(e, 2), (QStringList{"12", "005", "1", "07", "03", "5", "04", "020",
                                               "Medio", "Pista", "6", "1.500", "4", "09"}));
    // The separator label of a row that has repetitions.
    EXPECT_EQ(e.lblRipetizioni(2).Caption(), QStringLiteral("       x              @      .  "));
    EXPECT_EQ(rigaMostrata(e, 3), QStringList(14, QString()));
    EXPECT_EQ(
        (QStringList{e.txtGiornoInizio.Text(), e.txtMeseInizio.Text(), e.txtAnnoInizio.Text()}),
        (QStringList{"2", "3", "2026"}));
    EXPECT_EQ(e.lblGiorniInizio.Caption(), QStringLiteral("      /      /    "));
    EXPECT_EQ(e.NomeTab, dati(QStringLiteral("Lungo.tab")));
    EXPECT_EQ(TabellaScelta, QString());
    EXPECT_EQ(sfondo(e.txtKm(2)), QColor(Qt::white));
    EXPECT_TRUE(e.cmdOK.Enabled());
    // OK is still enabled, and Attiva waits for the grid to be confirmed.
    EXPECT_FALSE(e.cmdAttiva.Enabled());
}

TEST_F(Editore, LaTabellaAttivaSiApreGiallaConLeRigheFatteInGrigio) {
    scriviTabella(QStringLiteral("piano.tab"), QDate(2026, 3, 10));
    attiva(QStringLiteral("piano.tab"));
    // Km run on 10, 11 and 12 March, the first three days from the start date.
    for (int g = 10; g <= 12; ++g)
        Giorni[QDate(2026, 3, g).dayOfYear()].Km = static_cast<int16_t>(g - 9);
    f->Data(); // the panel walks the plan: rows 1 to 3 met
    ASSERT_EQ(RigaTabella, 4);

    // The stored path may differ from the listed one in letter case.
    TabellaAttiva = dati(QStringLiteral("PIANO.TAB"));
    // The active path was set in capitals just before; the editor still treats piano.tab as the
    // active table.
    frmAllenamento& e = apri(QStringLiteral("piano.tab"));
    EXPECT_EQ(sfondo(e.txtAnnoInizio), kGiallo);
    EXPECT_FALSE(e.cmdOK.Enabled());
    EXPECT_FALSE(e.cmdAttiva.Enabled());
    EXPECT_TRUE(e.cmdDisattiva.Enabled());
    // Rows 1 to 3, already met, have grey text; row 4 keeps the normal colour.
    EXPECT_EQ(testo(e.txtKm(3)), QColor(128, 128, 128));
    EXPECT_NE(testo(e.txtKm(4)), QColor(128, 128, 128));

    // A click in a box marks every row edited and keeps the table from activation.
    QTest::mouseClick(e.txtOre(9).widget(), Qt::LeftButton);
    // One click anywhere turns every row, from row 1 to row 31's last box, back to unconfirmed.
    EXPECT_EQ(sfondo(e.txtKm(1)), kGrigioChiaro);
    EXPECT_EQ(sfondo(e.txtRipetTempi(31)), kGrigioChiaro);
    EXPECT_TRUE(e.cmdOK.Enabled());
    EXPECT_EQ(sfondo(e.txtAnnoInizio), kGiallo);
    // Confirming the active table leaves its buttons as they are.
    e.cmdOK_Click();
    // For the active table OK stays enabled after confirming, while the grid turns white.
    EXPECT_TRUE(e.cmdOK.Enabled());
    EXPECT_EQ(sfondo(e.txtKm(1)), QColor(Qt::white));
}

TEST_F(Editore, OKConfermaLaGrigliaNellaTabellaEAttivaSiAbilita) {
    scriviTabella(QStringLiteral("piano.tab"), QDate(2026, 3, 10));
    frmAllenamento& e = apri(QStringLiteral("piano.tab"));
    // setText changes only the boxes; these values reach Tabella through OK.
    e.txtKm(3).setText(QStringLiteral("21"));
    e.txtMetri(3).setText(QStringLiteral("097"));
    e.txtAndatura(3).setText(QStringLiteral("Lento"));
    e.txtRipetVolte(3).setText(QStringLiteral("5"));
    e.txtRipetDistanza(3).setText(QStringLiteral("1.500"));
    e.txtGiornoInizio.setText(QStringLiteral("20"));
    e.cmdOK_Click();
    const RigaAllenamento& riga = Tabella.Righe[3];
    EXPECT_EQ(riga.Giorno, 3);
    EXPECT_EQ(riga.Km, 21);
    EXPECT_EQ(riga.Metri, 97);
    EXPECT_EQ(riga.Andatura, QStringLiteral("Lento"));
    EXPECT_EQ(riga.RipetVolte, 5);
    EXPECT_EQ(riga.RipetDistanza, 1500);
    // Only the day box changed: month 3 and year 2026 come from the other boxes.
    EXPECT_EQ(Tabella.DataInizio, QDate(2026, 3, 20));
    EXPECT_TRUE(e.cmdAttiva.Enabled());
    EXPECT_FALSE(e.cmdOK.Enabled());

    // Saved over its own file, byte for byte as the table in memory.
    servizi.dialoghi.scelte = {dati(QStringLiteral("piano.tab"))};
    e.cmdSalva_Click();
    // The file written over piano.tab equals Tabella saved by SalvaTabella, so OK put every typed
    // value into Tabella.
    EXPECT_EQ(leggiByte(dati(QStringLiteral("piano.tab"))),
              fileDi(Tabella, percorso(QStringLiteral("attesa.tab"))));
    EXPECT_EQ(e.Caption(), QStringLiteral("Tabella allenamento : piano"));
}

TEST_F(Editore, AttivaScriveNometabEIlPannelloSegueDopoLaChiusura) {
    scriviTabella(QStringLiteral("piano.tab"), QDate(2026, 3, 10));
    frmAllenamento& e = apri(QStringLiteral("piano.tab"));
    e.cmdOK_Click();
    e.cmdAttiva_Click();
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
    EXPECT_EQ(TabellaAttiva, dati(QStringLiteral("piano.tab")));
    // nometab holds the active path in double quotes with a CRLF line end.
    EXPECT_EQ(leggiByte(dati(QStringLiteral("nometab"))),
              '"' + dati(QStringLiteral("piano.tab")).toUtf8() + "\"\r\n");
    EXPECT_EQ(f->lblTabNomeFile.Caption(), QStringLiteral("piano"));
    EXPECT_FALSE(e.cmdAttiva.Enabled());
    EXPECT_TRUE(e.cmdDisattiva.Enabled());
    EXPECT_EQ(sfondo(e.txtAnnoInizio), kGiallo);

    // Unloading the editor sets lblTimerTab to 1, which the main window reads; firing tmrFocus
    // then refreshes the panel.
    ASSERT_TRUE(Finestre::scarica<frmAllenamento>());
    EXPECT_EQ(f->lblTimerTab.Caption(), QStringLiteral("1"));
    f->tmrFocus.scatta();
    EXPECT_EQ(f->lblKmTab.Caption(), QStringLiteral("1,000")); // nothing run since the start

    // Deactivated: an empty nometab and no name on the main window.
    frmAllenamento& d = apri(QStringLiteral("piano.tab"));
    d.cmdDisattiva_Click();
    EXPECT_EQ(TabellaAttiva, QString());
    // Deactivation writes two quote characters, an empty path.
    EXPECT_EQ(leggiByte(dati(QStringLiteral("nometab"))), QByteArray("\"\"\r\n"));
    EXPECT_EQ(f->lblTabNomeFile.Caption(), QString());
    EXPECT_TRUE(d.cmdAttiva.Enabled());
    EXPECT_FALSE(d.cmdDisattiva.Enabled());
    EXPECT_EQ(sfondo(d.txtAnnoInizio), QColor(Qt::white));
}

TEST_F(Editore, AttivaChiedeLaDataEPrimaDiSostituireUnAltraTabella) {
    scriviTabella(QStringLiteral("vecchio.tab"), QDate(2026, 3, 1));
    scriviTabella(QStringLiteral("nuovo.tab"), QDate(2026, 3, 10));
    attiva(QStringLiteral("vecchio.tab"));
    frmAllenamento& e = apri(QStringLiteral("nuovo.tab"));
    e.cmdOK_Click();

    e.txtAnnoInizio.setText(QString());
    e.txtMeseInizio.setText(QString());
    e.txtGiornoInizio.setText(QString());
    // With all three date boxes empty, Attiva only warns and changes nothing.
    e.cmdAttiva_Click();
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList{QStringLiteral(" INSERIRE ' DATA INIZIO ' ALLENAMENTO     ")});
    EXPECT_EQ(servizi.messaggi.ultimoStile(), vb::OKOnly | vb::Exclamation);
    EXPECT_TRUE(e.cmdAttiva.Enabled());

    e.txtGiornoInizio.setText(QStringLiteral("12"));
    e.txtMeseInizio.setText(QStringLiteral("3"));
    e.txtAnnoInizio.setText(QStringLiteral("2026"));
    servizi.messaggi.mostrati.clear();
    // Another table is active, so Attiva asks first; Cancel keeps vecchio.tab active.
    servizi.messaggi.risposte = {vb::Cancel};
    e.cmdAttiva_Click();
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList{QStringLiteral(
                  " DISATTIVARE LA TABELLA ATTUALMENTE ATTIVA, ED ATTIVARE QUESTA ?  ")});
    EXPECT_EQ(servizi.messaggi.ultimoStile(), vb::OKCancel | vb::Information);
    EXPECT_EQ(TabellaAttiva, dati(QStringLiteral("vecchio.tab")));
    EXPECT_EQ(Tabella.DataInizio, QDate(2026, 3, 12)); // kept in memory

    // OK to the same question replaces the active table and the name on the main window.
    servizi.messaggi.risposte = {vb::OK};
    e.cmdAttiva_Click();
    EXPECT_EQ(TabellaAttiva, dati(QStringLiteral("nuovo.tab")));
    EXPECT_EQ(f->lblTabNomeFile.Caption(), QStringLiteral("nuovo"));
}

// The panel follows the active table only: another table open in the editor
// never moves it or ends it.
TEST_F(Editore, IlPannelloRestaSullaTabellaAttivaMentreSeNeModificaUnAltra) {
    scriviTabella(QStringLiteral("attiva.tab"), QDate(2026, 3, 10));
    attiva(QStringLiteral("attiva.tab"));
    // The signal is set by hand so the timer refreshes the panel for the active table.
    f->lblTimerTab.setCaption(QStringLiteral("1"));
    f->tmrFocus.scatta();
    ASSERT_EQ(f->lblKmTab.Caption(), QStringLiteral("1,000"));

    // Another table, all rest days from 1 January: walked, it would end the active one.
    InizializzaTabella();
    // A cleared table starting 1 January: every row a rest day.
    Tabella.DataInizio = QDate(2026, 1, 1);
    SalvaTabella(dati(QStringLiteral("altra.tab")));
    frmAllenamento& e = apri(QStringLiteral("altra.tab"));
    // Moving the main window's day on makes the panel walk its plan again.
    f->upGiorno_UpClick();
    EXPECT_EQ(f->lblKmTab.Caption(), QStringLiteral("1,000"));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
    EXPECT_EQ(TabellaAttiva, dati(QStringLiteral("attiva.tab")));

    // A new table neither.
    Finestre::scarica<frmAllenamento>();
    // A new, unnamed table is checked the same way once the first editor is unloaded.
    nuova();
    f->upGiorno_UpClick();
    EXPECT_EQ(f->lblKmTab.Caption(), QStringLiteral("1,000"));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
    (void)e;
}

TEST_F(Editore, LaChiusuraRicaricaLaListaESegnalaIlPannello) {
    scriviTabella(QStringLiteral("a.tab"), QDate(2026, 3, 10));
    scriviTabella(QStringLiteral("b.tab"), QDate(2026, 3, 10));
    attiva(QStringLiteral("b.tab"));
    frmAllenamento& e = apri(QStringLiteral("a.tab"));
    // The list window is unloaded first, so the closing editor has to load it again.
    Finestre::scarica<frmTabAllenamenti>();
    servizi.dialoghi.scelte = {dati(QStringLiteral("c.tab"))};
    // Saving to c.tab adds a third file for the reloaded list.
    e.cmdSalva_Click();
    e.cmdEsci.Click();
    frmTabAllenamenti* l = Finestre::trova<frmTabAllenamenti>();
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->Visible());
    // The reloaded list stays hidden, holds the three files in order and selects b.tab, the active
    // one.
    EXPECT_EQ(righe(l->flbListaTabelle), (QStringList{"a.tab", "b.tab", "c.tab"}));
    EXPECT_EQ(l->flbListaTabelle.FileName(), QStringLiteral("b.tab"));
    EXPECT_EQ(f->lblTimerTab.Caption(), QStringLiteral("1"));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());

    // The list loaded by the editor is followed once the menu shows it.
    lista();
    frmAllenamento& d = apri(QStringLiteral("a.tab"));
    // The signal is cleared so the second closing must set it again, this time with the list shown
    // by lista().
    f->lblTimerTab.setCaption(QStringLiteral("0"));
    d.cmdEsci.Click();
    EXPECT_EQ(f->lblTimerTab.Caption(), QStringLiteral("1"));
}

TEST_F(Editore, RigheTolteEInserite) {
    scriviTabella(QStringLiteral("piano.tab"), QDate(2026, 3, 10));
    frmAllenamento& e = apri(QStringLiteral("piano.tab"));
    // Unconfirmed edits in rows 1 and 2; each row of piano.tab shows its own number as km.
    e.txtRipetVolte(2).setText(QStringLiteral("3"));
    e.txtRipetDistanza(2).setText(QStringLiteral("1.500"));
    e.txtRipetVolte(1).setText(QStringLiteral("2"));

    // Deleting row 1: the rows below move up with their unconfirmed edits.
    servizi.menuPopup.scelte = {QStringLiteral("mnuEliminaRiga")};
    // The right button on row 1's day label opens the popup; the queued choice deletes the row.
    e.lblGiorni(1).MouseUp(vb::TastoDestro);
    EXPECT_EQ(servizi.menuPopup.caption(0), (QStringList{"&Inserisci Riga", "&Elimina Riga"}));
    EXPECT_EQ(e.txtKm(1).Text(), QStringLiteral("2"));
    EXPECT_EQ(e.txtRipetDistanza(1).Text(), QStringLiteral("1.500"));
    // Deleting also wrote the grid into Tabella with days renumbered: row 2's unconfirmed 1500 is
    // now row 1's.
    EXPECT_EQ(Tabella.Righe[1].RipetDistanza, 1500);
    EXPECT_EQ(Tabella.Righe[1].Giorno, 1);
    EXPECT_EQ(e.txtKm(30).Text(), QStringLiteral("31"));
    EXPECT_EQ(rigaMostrata(e, 31), QStringList(14, QString()));
    EXPECT_EQ(sfondo(e.txtKm(1)), QColor(Qt::white));

    // Inserting before row 5: row 5 empty, the old row 31 lost.
    e.txtKm(30).setText(QStringLiteral("99"));
    // Row 30 gets 99 so that its move to row 31 shows.
    servizi.menuPopup.scelte = {QStringLiteral("mnuInserisciRiga")};
    e.lblGiorni(5).MouseUp(vb::TastoDestro);
    EXPECT_EQ(e.RigaSel, 5);
    EXPECT_EQ(rigaMostrata(e, 5), QStringList(14, QString()));
    EXPECT_EQ(e.txtKm(6).Text(), QStringLiteral("6"));
    // Row 31's content was pushed out; the shifted 99 is in Tabella too.
    EXPECT_EQ(e.txtKm(31).Text(), QStringLiteral("99"));
    EXPECT_EQ(Tabella.Righe[31].Km, 99);

    // A row that lost its repetitions shows no separators.
    servizi.menuPopup.scelte = {QStringLiteral("mnuInserisciRiga")};
    e.lblGiorni(1).MouseUp(vb::TastoDestro);
    EXPECT_EQ(e.txtRipetVolte(2).Text(), QStringLiteral("3"));
    // Inserting before row 1 moved row 1's 3 into row 2; the new empty row 1 shows a label of 32
    // spaces.
    EXPECT_EQ(e.lblRipetizioni(1).Caption(), QString(32, u' '));

    // The left button, or a menu dismissed, leaves the row light blue and changes nothing.
    e.lblGiorni(8).MouseUp(vb::TastoSinistro);
    e.lblGiorni(8).MouseUp(vb::TastoDestro);
    // Row 8, selected, turns light blue; after the two inserts it holds km 7, which neither click
    // changed.
    EXPECT_EQ(sfondo(e.txtKm(8)), QColor(128, 128, 255));
    EXPECT_EQ(e.txtKm(8).Text(), QStringLiteral("7"));
}

TEST_F(Editore, LaChiusuraDellaFinestraPrincipaleChiudeLeTabelle) {
    nuova();
    // Unloading the main window unloads the editor and the list with it.
    finestra->Unload();
    EXPECT_FALSE(Finestre::caricata<frmAllenamento>());
    EXPECT_FALSE(Finestre::caricata<frmTabAllenamenti>());
}

namespace {

// How "OK" is pressed, and the box that then has the focus.
struct CasoFocusOK {
    const char* nome;
    bool attiva; // the table edited is the active one: "OK" stays enabled
    void (*premi)(frmAllenamento&);
    TextBox& (*fuoco)(frmAllenamento&); // nullptr: "OK" keeps it
};

// In the anonymous namespace like the case type it takes.
class FocusDopoOK : public TabelleAperte, public testing::WithParamInterface<CasoFocusOK> {};

} // namespace

// Typing after "OK" goes into the grid: a box that had the focus keeps it, the
// button itself, once disabled, hands it to the first box of the first row.
TEST_P(FocusDopoOK, LaTastieraRestaSullaGriglia) {
    const CasoFocusOK& c = GetParam();
    scriviTabella(QStringLiteral("piano.tab"), QDate(2026, 3, 10));
    if (c.attiva) attiva(QStringLiteral("piano.tab"));
    frmAllenamento& e = apri(QStringLiteral("piano.tab"));
    // Makes the editor the active window, so QApplication::focusWidget reports a widget inside it.
    QApplication::setActiveWindow(&e); // as the window manager does
    e.txtMinuti(4).SetFocus();
    QTest::mouseClick(e.txtMinuti(4).widget(), Qt::LeftButton); // marks the grid edited
    ASSERT_TRUE(e.cmdOK.Enabled());
    c.premi(e);
    // The box the case names, or cmdOK itself when it names none.
    Controllo& atteso = c.fuoco ? static_cast<Controllo&>(c.fuoco(e)) : e.cmdOK;
    // The program's focus tracker and Qt must agree on the holder; a failure prints the tracker's
    // choice.
    EXPECT_EQ(GestoreFocus::attuale(), &atteso) << GestoreFocus::attuale()->Name().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), atteso.widget());
    // OK stays enabled only for the active table.
    EXPECT_EQ(e.cmdOK.Enabled(), c.attiva);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, FocusDopoOK,
    testing::Values(
        CasoFocusOK{"ClicSuOK", false,
                    [](frmAllenamento& e) { QTest::mouseClick(e.cmdOK.widget(), Qt::LeftButton); },
                    [](frmAllenamento& e) -> TextBox& { return e.txtKm(1); }},
        CasoFocusOK{"InvioSuOKDopoLAnno", false,
                    [](frmAllenamento& e) {
                        // The second Enter goes to whichever widget the first one left the focus
                        // on.
                        e.txtAnnoInizio.SetFocus();
                        QTest::keyClick(e.txtAnnoInizio.widget(), Qt::Key_Return);
                        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    },
                    [](frmAllenamento& e) -> TextBox& { return e.txtKm(1); }},
        CasoFocusOK{"OKMentreUnaCasellaHaIlFocus", false,
                    [](frmAllenamento& e) { e.cmdOK.Click(); },
                    [](frmAllenamento& e) -> TextBox& { return e.txtMinuti(4); }},
        CasoFocusOK{"ClicSuOKDellaTabellaAttiva", true,
                    [](frmAllenamento& e) { QTest::mouseClick(e.cmdOK.widget(), Qt::LeftButton); },
                    nullptr}),
    nomeDelCaso);
