/*
 * Tests the editors that open over the main window's card when a value label is clicked. They
 * cover how arrow clicks build each label's caption, how opening one editor closes another, and
 * where the focus and the hand pointer go. They also check whether another control covers any
 * arrow or list, and what happens when a time editor closes on the way to the next one. The
 * EditoriSpinner tests start the whole program and work through `finestra`; the parameterized
 * suites use the card fixture's `f`, with each case naming its opening label and, through small
 * accessor functions, the controls to check.
 */
#include "NomeDelCaso.h"
#include "ProgrammaTemporaneo.h"
#include "SchedaAperta.h"
#include "data/Giorni.h"
#include "data/Module1.h"
#include "platform_widgets/GestoreFocus.h"

#include <QApplication>
#include <QFile>
#include <QPoint>
#include <QWidget>
#include <optional>
#include <vector>

using namespace Module1;

// Starts the program with the cursor file in the program folder, so a click on a value label can
// load the hand pointer without showing an error.
class EditoriSpinner : public ProgrammaTemporaneo {
protected:
    void SetUp() override {
        // The base SetUp runs first, then the copy, then avvia(); tests reach the window through
        // `finestra`, not through avvia()'s return value.
        ProgrammaTemporaneo::SetUp();
        // The hand pointer of the caption labels comes from the program folder.
        QFile::copy(QStringLiteral(MANO_CUR), percorso("mano.cur"));
        avvia();
    }
};

TEST_F(EditoriSpinner, LaDistanzaSommaChilometriDecineEMetri) {
    frmMain& f = *finestra;
    f.lblImmisMetri.Click();
    EXPECT_TRUE(f.upKM.Visible());
    // The focus goes to the tens of metres, not to the kilometres.
    EXPECT_TRUE(f.upMetri.haFocus());
    // Worked sum: 12 clicks on the km spinner, 50 on the tens at 10 m each (500 m) and 7 on single
    // metres give 12 km 507 m, shown as "12,507".
    for (int i = 0; i < 12; ++i)
        f.upKM.clickSu();
    for (int i = 0; i < 50; ++i)
        f.upMetri.clickSu();
    for (int i = 0; i < 7; ++i)
        f.upMetro.clickSu();
    EXPECT_EQ(f.lblImmisMetri.Caption(), QStringLiteral("12,507"));
    EXPECT_TRUE(f.upMetri.haFocus()); // the arrows never took the focus
    f.upKM.clickSu();
    EXPECT_EQ(f.lblImmisMetri.Caption(), QStringLiteral("13,507"));
    // A click on the tens resets the single metres: 500 + 10 = 510 and upMetro goes back to 0, so
    // the caption reads "13,510" rather than "13,517".
    f.upMetri.clickSu();
    EXPECT_EQ(f.upMetro.Value(), 0);
    EXPECT_EQ(f.lblImmisMetri.Caption(), QStringLiteral("13,510"));
    // From 510, sixty more clicks would reach 1110 m; the tens spinner stops at 990 instead.
    for (int i = 0; i < 60; ++i)
        f.upMetri.clickSu();
    EXPECT_EQ(f.upMetri.Value(), 990);
    f.lblImmisMetri.Click(); // toggles: closes
    EXPECT_FALSE(f.upKM.Visible());
    // Closing the editor hands the focus to pctGiornoAnno.
    EXPECT_TRUE(f.pctGiornoAnno.haFocus());
}

TEST_F(EditoriSpinner, OgniEtichettaScriveIlSuoFormato) {
    frmMain& f = *finestra;
    f.lblImmisOraInizio.Click();
    for (int i = 0; i < 9; ++i)
        f.upOraInizio.clickSu();
    for (int i = 0; i < 5; ++i)
        f.upSecondiInizio.clickSu();
    EXPECT_EQ(f.lblImmisOraInizio.Caption(), QStringLiteral("9:00:05"));
    f.lblRipetizioniQuante.Click();
    EXPECT_FALSE(f.upOraInizio.Visible()); // the other editor closed
    // 12 clicks and 5 clicks give "12:05", with the second value padded to two digits.
    for (int i = 0; i < 12; ++i)
        f.upRipetizioniQuante.clickSu();
    for (int i = 0; i < 5; ++i)
        f.upRipetizioniTempi.clickSu();
    EXPECT_EQ(f.lblRipetizioniQuante.Caption(), QStringLiteral("12:05"));
    f.lblRipetizioniDistanza.Click();
    // 8 clicks give "800", so each click on this spinner adds 100.
    for (int i = 0; i < 8; ++i)
        f.upRipetizioniDistanza.clickSu();
    EXPECT_EQ(f.lblRipetizioniDistanza.Caption(), QStringLiteral("800"));
    f.lblImmisCorridori.Click();
    f.upCorridori.clickGiu();
    EXPECT_EQ(f.lblImmisCorridori.Caption(), QStringLiteral("1"));
}

TEST_F(EditoriSpinner, AprireUnEditoreChiudeLAltro) {
    frmMain& f = *finestra;
    // upMinutiInizio being visible shows that the whole start editor opened, so the checks below
    // prove that its parts were hidden again.
    f.lblImmisOraInizio.Click();
    EXPECT_TRUE(f.upMinutiInizio.Visible());
    f.lblImmisOraFine.Click();
    EXPECT_FALSE(f.upOraInizio.Visible());
    EXPECT_FALSE(f.upMinutiInizio.Visible());
    EXPECT_TRUE(f.upOraFine.Visible());
    EXPECT_TRUE(f.upOraFine.haFocus());
    // A second click on the label that opened the editor closes it.
    f.lblImmisOraFine.Click();
    EXPECT_FALSE(f.upOraFine.Visible());
}

TEST_F(EditoriSpinner, LaManinaSoloMentreUnEditoreEAperto) {
    frmMain& f = *finestra;
    // The caption labels report 0 while no editor is open and 99 while one is open, even though
    // they are not the label that was clicked.
    EXPECT_EQ(f.lblKm.MousePointer(), 0);
    f.lblImmisPeso.Click();
    EXPECT_EQ(f.lblKm.MousePointer(), 99);
    EXPECT_EQ(f.lblRipetizioni.MousePointer(), 99);
    f.lblPeso.Click(); // a caption label closes whatever is open
    EXPECT_FALSE(f.upPeso.Visible());
    EXPECT_EQ(f.lblKm.MousePointer(), 0);
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(EditoriSpinner, IlPesoPropostoEQuelloRegistratoPerUltimo) {
    frmMain& f = *finestra;
    // Day 10 gets a weight, and DatiAnno() reads the year again so that the window knows this
    // weight before the editor opens.
    Giorni[10].Peso = 68;
    f.DatiAnno();
    f.lblImmisPeso.Click();
    EXPECT_EQ(f.lblImmisPeso.Caption(), QStringLiteral("68"));
    // After one click up, a close and a reopen, the spinner must be back at 68: the editor
    // proposes the recorded weight, not the last value on its arrows.
    f.upPeso.clickSu();
    f.lblImmisPeso.Click();
    f.lblImmisPeso.Click();
    EXPECT_EQ(f.upPeso.Value(), 68);
}

TEST_F(EditoriSpinner, SenzaManoCurSiSegnalaELEditoreResta) {
    frmMain& f = *finestra;
    // The cursor file is removed after start-up, so only the click that loads it runs into the
    // missing file.
    QFile::remove(percorso("mano.cur"));
    f.lblImmisCorridori.Click();
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList{"CursoreMano - ERRORE : 53 Impossibile trovare il file"});
    // The error does not stop the editor: it is still shown and it holds the focus.
    EXPECT_TRUE(f.upCorridori.Visible());
    EXPECT_TRUE(f.upCorridori.haFocus());
}

TEST_F(EditoriSpinner, UnaDidascaliaSenzaEditoreSpostaSoloIlFocus) {
    frmMain& f = *finestra;
    // lblCorridori is a caption label and no editor is open, so its click only moves the focus.
    f.lblCorridori.Click();
    EXPECT_TRUE(f.pctGiornoAnno.haFocus());
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

// An editor that opens over the card: the value label that opens it and the
// controls it shows.
struct EditoreSopra {
    const char* nome;
    Label frmMain::*apertura;
    // Accessors for the controls the editor shows; a control missing from this list is not
    // checked.
    std::vector<Controllo* (*)(frmMain&)> controlli;
};

// Turns a frmMain member into a plain function with one signature, so controls of different types
// can sit in the same vector.
template <auto membro> Controllo* di(frmMain& f) {
    return &(f.*membro);
}

class EditoreSopraLaScheda : public SchedaAperta, public testing::WithParamInterface<EditoreSopra> {
protected:
    // The first point of the control where another control would take a
    // click instead; none when the whole control is on top.
    static std::optional<QPoint> puntoCoperto(frmMain& f, Controllo& c) {
        const QWidget* w = c.widget();
        // Samples every second pixel in each direction, so a 40 by 20 widget gives 20 × 10 = 200
        // points. Each point is mapped into frmMain's coordinates, childAt names the widget that
        // would take a click there, and Controllo::di maps that widget back to a Controllo for
        // comparison with c.
        for (int y = 0; y < w->height(); y += 2) {
            for (int x = 0; x < w->width(); x += 2) {
                const QPoint punto = w->mapTo(&f, QPoint(x, y));
                // The point is returned in the control's own coordinates; the failure message maps
                // it again to name the covering widget.
                if (Controllo::di(f.childAt(punto)) != &c) return QPoint(x, y);
            }
        }
        return std::nullopt;
    }
};

TEST_P(EditoreSopraLaScheda, OgniPuntoDelleFrecceEDelleListePrendeIlClick) {
    const EditoreSopra& caso = GetParam();
    (f->*caso.apertura).Click();
    for (auto controllo : caso.controlli) {
        Controllo& c = *controllo(*f);
        // Visibility and a non-zero width are checked first, because a hidden or zero-width
        // control would give the sampling loop no point to test and would pass.
        ASSERT_TRUE(c.Visible()) << c.Name().toStdString();
        ASSERT_GT(c.widget()->width(), 0) << c.Name().toStdString();
        const std::optional<QPoint> coperto = puntoCoperto(*f, c);
        // The streamed message dereferences coperto, but it is only evaluated when the expectation
        // fails, that is, when a covered point exists.
        EXPECT_FALSE(coperto)
            << c.Name().toStdString() << " covered at " << coperto->x() << "," << coperto->y()
            << " by " << f->childAt(c.widget()->mapTo(f, *coperto))->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Editori, EditoreSopraLaScheda,
    testing::Values(
        EditoreSopra{"Distanza",
                     &frmMain::lblImmisMetri,
                     {di<&frmMain::upKM>, di<&frmMain::upMetri>, di<&frmMain::upMetro>}},
        EditoreSopra{"OraInizio",
                     &frmMain::lblImmisOraInizio,
                     {di<&frmMain::upOraInizio>, di<&frmMain::upMinutiInizio>,
                      di<&frmMain::upSecondiInizio>}},
        EditoreSopra{
            "OraFine",
            &frmMain::lblImmisOraFine,
            {di<&frmMain::upOraFine>, di<&frmMain::upMinutiFine>, di<&frmMain::upSecondiFine>}},
        EditoreSopra{"Corridori", &frmMain::lblImmisCorridori, {di<&frmMain::upCorridori>}},
        EditoreSopra{"Peso", &frmMain::lblImmisPeso, {di<&frmMain::upPeso>}},
        EditoreSopra{
            "RipetizioniVolte", &frmMain::lblRipetizioniVolte, {di<&frmMain::upRipetizioni>}},
        EditoreSopra{"RipetizioniDistanza",
                     &frmMain::lblRipetizioniDistanza,
                     {di<&frmMain::upRipetizioniDistanza>}},
        EditoreSopra{"RipetizioniTempo",
                     &frmMain::lblRipetizioniQuante,
                     {di<&frmMain::upRipetizioniQuante>, di<&frmMain::upRipetizioniTempi>}},
        EditoreSopra{"TempiKm",
                     &frmMain::lblImmisTempoKM,
                     {di<&frmMain::upTempoKM>, di<&frmMain::upTempoOre>,
                      di<&frmMain::upTempoMinuti>, di<&frmMain::upTempoSecondi>,
                      di<&frmMain::cmdListaKM>, di<&frmMain::lstListaKM>}},
        EditoreSopra{"Percorso", &frmMain::lblImmisPercorso, {di<&frmMain::lstPercorso>}},
        EditoreSopra{"Lunghezza", &frmMain::lblImmisLunghezza, {di<&frmMain::lstLunghezza>}},
        EditoreSopra{"Andatura", &frmMain::lblImmisModo, {di<&frmMain::lstModo>}},
        EditoreSopra{"Terreno", &frmMain::lblImmisFondo, {di<&frmMain::lstFondo>}},
        EditoreSopra{"Tipo", &frmMain::lblImmisTipo, {di<&frmMain::lstTipo>}},
        EditoreSopra{"Stagione", &frmMain::lblImmisStagione, {di<&frmMain::lstStagione>}},
        EditoreSopra{"Meteo", &frmMain::lblImmisTempoAtm, {di<&frmMain::lstTempoAtm>}},
        EditoreSopra{"Temperatura", &frmMain::lblImmisTemperatura, {di<&frmMain::lstTemperatura>}}),
    nomeDelCaso);

// An editor opened while one of the three time editors is open: closing that
// one computes the time and pace, and the ranking it shows takes the focus on
// the way. The editor opened still gets the focus, so the next move closes it.
template <auto membro> Label* etichetta(frmMain& f) {
    // Works like di but keeps the Label type, so the test can call Click() on the result.
    return &(f.*membro);
}

// txtNoteN(3) is reached by a call with an index, which a pointer to member cannot name, so this
// accessor is written by hand.
Controllo* nota3(frmMain& f) {
    return &f.txtNoteN(3);
}

struct EditoreSeguente {
    const char* nome;
    Label* (*apertura)(frmMain&);
    // The control that must hold the focus once the editor opens.
    Controllo* (*primo)(frmMain&);
    Controllo* (*nascosto)(frmMain&); // hidden once the editor closes; none: it stays
};

class EditoreDopoLaClassifica : public SchedaAperta,
                                public testing::WithParamInterface<EditoreSeguente> {};

TEST_P(EditoreDopoLaClassifica, PrendeIlFocusESiChiudeColSuoControllo) {
    const EditoreSeguente& caso = GetParam();
    f->Show();
    // With the window shown and active, QApplication::focusWidget can report the focused widget,
    // and it must match the control's own focus state.
    QApplication::setActiveWindow(f);
    for (Label frmMain::*chiuso :
         {&frmMain::lblImmisMetri, &frmMain::lblImmisOraInizio, &frmMain::lblImmisOraFine}) {
        Label& apertura = *caso.apertura(*f);
        // An editor cannot be opened from itself, because a second click on its label would close
        // it, so that round is skipped.
        if (&(f->*chiuso) == &apertura) continue;
        SCOPED_TRACE((f->*chiuso).Name().toStdString());
        // Each round starts from the same state: 10 km from hour 9 to hour 10, and a pace caption
        // cleared to 0:00, so a later "6:00" can only come from the close.
        f->pctGiornoAnno.SetFocus();
        f->upKM.setValue(10);
        f->upOraInizio.setValue(9);
        f->upOraFine.setValue(10);
        f->lblOutMediaKM.setCaption(QStringLiteral("0:00"));
        (f->*chiuso).Click();
        apertura.Click();
        // 60 minutes over 10 km gives 6:00 per km.
        EXPECT_EQ(f->lblOutMediaKM.Caption(), QStringLiteral("6:00")); // the first one closed
        EXPECT_FALSE(f->lstListaOrdinata.Visible());
        Controllo& primo = *caso.primo(*f);
        EXPECT_TRUE(primo.haFocus());
        EXPECT_EQ(QApplication::focusWidget(), primo.widget());
        // A caption label closes whatever editor is open; nascosto must then be hidden.
        f->lblKm.Click();
        if (caso.nascosto) {
            EXPECT_FALSE(caso.nascosto(*f)->Visible());
        }
    }
}

// primo and nascosto can differ: for the distance editor the focus goes to the tens of metres
// while the km spinner is the one checked as hidden, and the date editor's controls stay visible,
// so it has no nascosto.
INSTANTIATE_TEST_SUITE_P(
    Editori, EditoreDopoLaClassifica,
    testing::Values(
        EditoreSeguente{"Distanza", etichetta<&frmMain::lblImmisMetri>, di<&frmMain::upMetri>,
                        di<&frmMain::upKM>},
        EditoreSeguente{"OraInizio", etichetta<&frmMain::lblImmisOraInizio>,
                        di<&frmMain::upOraInizio>, di<&frmMain::upMinutiInizio>},
        EditoreSeguente{"OraFine", etichetta<&frmMain::lblImmisOraFine>, di<&frmMain::upOraFine>,
                        di<&frmMain::upMinutiFine>},
        EditoreSeguente{"Corridori", etichetta<&frmMain::lblImmisCorridori>,
                        di<&frmMain::upCorridori>, di<&frmMain::upCorridori>},
        EditoreSeguente{"Peso", etichetta<&frmMain::lblImmisPeso>, di<&frmMain::upPeso>,
                        di<&frmMain::upPeso>},
        EditoreSeguente{"RipetizioniVolte", etichetta<&frmMain::lblRipetizioniVolte>,
                        di<&frmMain::upRipetizioni>, di<&frmMain::upRipetizioni>},
        EditoreSeguente{"RipetizioniTempo", etichetta<&frmMain::lblRipetizioniQuante>,
                        di<&frmMain::upRipetizioniQuante>, di<&frmMain::upRipetizioniTempi>},
        EditoreSeguente{"RipetizioniDistanza", etichetta<&frmMain::lblRipetizioniDistanza>,
                        di<&frmMain::upRipetizioniDistanza>, di<&frmMain::upRipetizioniDistanza>},
        EditoreSeguente{"TempiKm", etichetta<&frmMain::lblImmisTempoKM>, di<&frmMain::cmdListaKM>,
                        di<&frmMain::upTempoKM>},
        EditoreSeguente{"Meteo", etichetta<&frmMain::lblImmisTempoAtm>, di<&frmMain::txtTempoAtm>,
                        di<&frmMain::lstTempoAtm>},
        EditoreSeguente{"Percorso", etichetta<&frmMain::lblImmisPercorso>,
                        di<&frmMain::txtPercorso>, di<&frmMain::lstPercorso>},
        EditoreSeguente{"Nota", [](frmMain& f) { return &f.lblNoteN(3); }, nota3, nota3},
        EditoreSeguente{"Data", etichetta<&frmMain::lblData>, di<&frmMain::upGiorno>, nullptr}),
    nomeDelCaso);

// The steps a runner took: the start editor opened from the distance editor
// closes with its check, which finds the start equal to the end.
TEST_F(EditoriSpinner, LInizioApertoDallaDistanzaControllaLeOre) {
    frmMain& f = *finestra;
    f.upOraInizio.setValue(9);
    f.upOraFine.setValue(10);
    f.lblImmisMetri.Click();
    for (int i = 0; i < 10; ++i)
        f.upKM.clickSu();
    f.lblImmisOraInizio.Click();
    // 9 + 1 = 10, the end hour, so the start now equals the end.
    f.upOraInizio.clickSu();
    // This second click closes the start editor and runs its check.
    f.lblImmisOraInizio.Click();
    // The caption click after it must not repeat the message, since the expected list holds
    // exactly one entry.
    f.lblOraInizio.Click();
    EXPECT_FALSE(f.upOraInizio.Visible());
    EXPECT_EQ(
        servizi.messaggi.prompts(),
        QStringList{QStringLiteral("L'ORA FINE E' UGUALE ALL'ORA INIZIO") + QString(8, u' ')});
}
