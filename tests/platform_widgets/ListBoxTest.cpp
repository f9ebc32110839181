/*
 * Tests the ListBox wrapper around a QListWidget. It covers setting ListIndex from code, adding
 * and removing lines, simulated clicks through clickSinistro, doppioClick and clickDestro, keys
 * through premiTasto and KeyPress, handler errors, real clicks in a shown window, and sizing to
 * whole lines. The fixture fills three lines: Strada, Pista and Sterrato. It records in eventi
 * each Click with the ListIndex at that moment, plus DblClick, GotFocus, MouseDown and MouseUp
 * with their button, so each test asserts the exact order of events. ServiziFinti is declared
 * before the window and the list, so it is built first and destroyed last.
 */
#include "platform_widgets/ListBox.h"
#include "FinestraAttiva.h"
#include "Finti.h"
#include "NomeDelCaso.h"
#include "platform/RuntimeError.h"
#include "platform_widgets/GestoreFocus.h"

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// A pick list of three lines in a window that is not shown, its events
// written down in order.
class ListBoxTest : public testing::Test {
protected:
    ListBoxTest() {
        lista.Move(0, 0, 3015, 2370);
        for (const char* voce : {"Strada", "Pista", "Sterrato"})
            lista.AddItem(QString::fromLatin1(voce));
        // ListIndex is read inside the handler, so the log shows whether the selection has already
        // changed when Click runs.
        lista.Click.connetti(
            [this] { eventi << QStringLiteral("Click %1").arg(lista.ListIndex()); });
        lista.DblClick.connetti([this] { eventi << QStringLiteral("DblClick"); });
        lista.GotFocus.connetti([this] { eventi << QStringLiteral("GotFocus"); });
        lista.MouseDown.connetti(
            [this](int b) { eventi << QStringLiteral("MouseDown %1").arg(b); });
        lista.MouseUp.connetti([this](int b) { eventi << QStringLiteral("MouseUp %1").arg(b); });
    }

    ServiziFinti servizi;
    QWidget finestra;
    ListBox lista{&finestra, QStringLiteral("lstFondo")};
    QStringList eventi;
};

// One ListIndex assignment: indice is the value set, errore is the RuntimeError number expected,
// and listIndex, text and eventi are the state and events expected afterwards.
struct IndiceDaCodice {
    int indice;
    int errore; // 0: none
    int listIndex;
    QString text;
    QStringList eventi;
};

// Lets gtest print only the index set when a case fails, instead of the raw bytes of the struct.
void PrintTo(const IndiceDaCodice& c, std::ostream* os) {
    *os << "ListIndex = " << c.indice;
}

class IndiceDaCodiceTest : public ListBoxTest,
                           public testing::WithParamInterface<IndiceDaCodice> {};

TEST_P(IndiceDaCodiceTest, ImpostareListIndexDaIlClick) {
    const auto& c = GetParam();
    lista.setListIndex(2);
    eventi.clear();
    try {
        lista.setListIndex(c.indice);
        // Reached only when no exception was thrown, so a case that expects an error fails here.
        EXPECT_EQ(c.errore, 0);
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number, c.errore);
    }
    EXPECT_EQ(lista.ListIndex(), c.listIndex);
    EXPECT_EQ(lista.Text(), c.text);
    EXPECT_EQ(eventi, c.eventi);
}

INSTANTIATE_TEST_SUITE_P(ListBox, IndiceDaCodiceTest,
                         testing::Values(IndiceDaCodice{0, 0, 0, "Strada", {"Click 0"}},
                                         IndiceDaCodice{2, 0, 2, "Sterrato", {"Click 2"}},
                                         IndiceDaCodice{-1, 0, -1, "", {"Click -1"}},
                                         IndiceDaCodice{3, Err::ValoreProprieta, 2, "Sterrato", {}},
                                         IndiceDaCodice{
                                             -2, Err::ValoreProprieta, 2, "Sterrato", {}}));

TEST_F(ListBoxTest, AggiungereETogliereRigheTieneLaSelezioneSullaStessaRiga) {
    lista.setListIndex(1);
    lista.AddItem(QStringLiteral("Erba"), 0);
    EXPECT_EQ(lista.Text(), "Pista");
    lista.RemoveItem(0);
    EXPECT_EQ(lista.ListIndex(), 1);
    lista.RemoveItem(1); // the selected line
    EXPECT_EQ(lista.ListIndex(), -1);
    EXPECT_EQ(lista.Text(), "");
    EXPECT_EQ(lista.ListCount(), 2);
    EXPECT_EQ(lista.List(1), "Sterrato");
    EXPECT_EQ(lista.List(2), "");
    for (int indice : {-1, 2}) {
        try {
            lista.RemoveItem(indice);
            // Reached only when RemoveItem accepted an index outside 0 to ListCount-1.
            ADD_FAILURE() << indice;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, Err::ArgomentoNonValido);
        }
    }
    // With two lines, 2 would append, but 3 lies beyond the end and is rejected.
    EXPECT_THROW(lista.AddItem(QStringLiteral("Sabbia"), 3), RuntimeError);
    lista.Clear();
    EXPECT_EQ(lista.ListCount(), 0);
    EXPECT_EQ(lista.ListIndex(), -1);
    // Only the first setListIndex fired Click; inserts, removals and Clear fire none.
    EXPECT_EQ(eventi, QStringList{"Click 1"});
}

// One simulated click: azione is one of ListBox's click methods, riga is the line clicked (-1 is
// empty space below the lines), and focus is the expected haFocus().
struct ClickUtente {
    const char* nome;
    void (ListBox::*azione)(int);
    int riga;
    int listIndex;
    bool focus;
    QStringList eventi;
    bool destroSceglie = false; // the window asked the right button to pick the line
};

class ClickUtenteTest : public ListBoxTest, public testing::WithParamInterface<ClickUtente> {};

TEST_P(ClickUtenteTest, Clicca) {
    const auto& c = GetParam();
    // Set before each click; cases that leave destroSceglie out get the default false.
    lista.setDestroSceglieRiga(c.destroSceglie);
    (lista.*c.azione)(c.riga);
    EXPECT_EQ(lista.ListIndex(), c.listIndex);
    EXPECT_EQ(lista.haFocus(), c.focus);
    EXPECT_EQ(eventi, c.eventi);
}

// A left click takes the focus first, so GotFocus comes before MouseDown, and Click fires only on
// a line. A double click adds DblClick and a second MouseUp, but no second MouseDown or Click. A
// right click neither selects nor takes focus, unless destroSceglie is set and it lands on a line,
// where it acts like a left click.
INSTANTIATE_TEST_SUITE_P(
    ListBox, ClickUtenteTest,
    testing::Values(ClickUtente{"SinistroSuUnaRiga",
                                &ListBox::clickSinistro,
                                1,
                                1,
                                true,
                                {"GotFocus", "MouseDown 1", "Click 1", "MouseUp 1"}},
                    ClickUtente{"SinistroNelloSpazioVuoto",
                                &ListBox::clickSinistro,
                                -1,
                                -1,
                                true,
                                {"GotFocus", "MouseDown 1", "MouseUp 1"}},
                    ClickUtente{"DoppioSuUnaRiga",
                                &ListBox::doppioClick,
                                2,
                                2,
                                true,
                                {"GotFocus", "MouseDown 1", "Click 2", "MouseUp 1", "DblClick",
                                 "MouseUp 1"}},
                    ClickUtente{"DoppioNelloSpazioVuoto",
                                &ListBox::doppioClick,
                                -1,
                                -1,
                                true,
                                {"GotFocus", "MouseDown 1", "MouseUp 1", "DblClick", "MouseUp 1"}},
                    ClickUtente{"DestroNonSelezionaENonPrendeIlFocus",
                                &ListBox::clickDestro,
                                1,
                                -1,
                                false,
                                {"MouseDown 2", "MouseUp 2"}},
                    ClickUtente{"DestroCheSceglieSuUnaRiga",
                                &ListBox::clickDestro,
                                1,
                                1,
                                true,
                                {"GotFocus", "MouseDown 2", "Click 1", "MouseUp 2"},
                                true},
                    ClickUtente{"DestroCheSceglieNelloSpazioVuoto",
                                &ListBox::clickDestro,
                                -1,
                                -1,
                                false,
                                {"MouseDown 2", "MouseUp 2"},
                                true}),
    nomeDelCaso);

// The split-time list gives the focus back to its button from GotFocus: the
// clicked line must still be selected.
TEST_F(ListBoxTest, IlClickSelezionaAncheSeGotFocusPortaIlFocusAltrove) {
    ListBox altra(&finestra, QStringLiteral("lstListaKM"));
    // The GotFocus handler moves the focus to another list while the click is still being handled.
    lista.GotFocus.connetti([&] { altra.SetFocus(); });
    lista.clickSinistro(2);
    EXPECT_EQ(GestoreFocus::attuale(), &altra);
    EXPECT_EQ(lista.ListIndex(), 2);
    EXPECT_EQ(eventi, (QStringList{"GotFocus", "MouseDown 1", "Click 2", "MouseUp 1"}));
}

TEST_F(ListBoxTest, KeyPressRiceveInvioEscELettereEPuoScartarle) {
    QList<int> tasti;
    bool scarta = true;
    // The key code arrives by reference; setting it to 0 drops the key before the list acts on it.
    lista.KeyPress.connetti([&](int& codice) {
        tasti << codice;
        if (scarta && codice == 'p') codice = 0;
    });
    // Return and Escape must reach KeyPress as 13 and 27.
    lista.premiTasto(Qt::Key_Return);
    lista.premiTasto(Qt::Key_Escape);
    lista.premiTasto(Qt::Key_P, QStringLiteral("p"));
    EXPECT_EQ(lista.ListIndex(), -1); // dropped: no search by the typed letter
    scarta = false;
    // This time the p is kept, so the list selects the first line starting with it, Pista, and
    // fires Click 1.
    lista.premiTasto(Qt::Key_P, QStringLiteral("p"));
    EXPECT_EQ(tasti, (QList<int>{13, 27, 'p', 'p'}));
    EXPECT_EQ(lista.Text(), "Pista");
    EXPECT_EQ(eventi, QStringList{"Click 1"});
}

TEST_F(ListBoxTest, UnErroreDiUnGestoreVieneSegnalatoColNomeDellaLista) {
    // The error is raised from DblClick, which doppioClick(0) fires after the Click.
    lista.DblClick.connetti([] { sollevaErrore(Err::IndiceFuori); });
    lista.doppioClick(0);
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList{"lstFondo - ERRORE : 9 Indice non incluso nell'intervallo"});
}

// Real clicks in a shown window, through Qt's focus rules.
TEST_F(ListBoxTest, IlClickDestroVeroNonSelezionaENonPrendeIlFocus) {
    ListBox altra(&finestra, QStringLiteral("lstTipo"));
    // The second list stands beside the first, so a click on lista really moves the focus between
    // two controls.
    altra.Move(4500, 0, 3015, 2370);
    mostraAttiva(finestra);
    altra.SetFocus();
    eventi.clear();

    auto* vista = static_cast<QListWidget*>(lista.widget());
    const QPoint riga1 = vista->visualItemRect(vista->item(1)).center();
    const QPoint vuoto(5, vista->viewport()->height() - 5);
    // Both GestoreFocus and Qt must still give the focus to altra after the right click.
    QTest::mouseClick(vista->viewport(), Qt::RightButton, {}, riga1);
    EXPECT_EQ(lista.ListIndex(), -1);
    EXPECT_EQ(GestoreFocus::attuale(), &altra);
    EXPECT_EQ(QApplication::focusWidget(), altra.widget());
    EXPECT_EQ(eventi, (QStringList{"MouseDown 2", "MouseUp 2"}));

    eventi.clear();
    // A left click on the same line selects it and moves the focus in both GestoreFocus and Qt.
    QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, riga1);
    EXPECT_EQ(lista.ListIndex(), 1);
    EXPECT_EQ(GestoreFocus::attuale(), &lista);
    EXPECT_EQ(QApplication::focusWidget(), lista.widget());
    EXPECT_EQ(eventi, (QStringList{"GotFocus", "MouseDown 1", "Click 1", "MouseUp 1"}));

    eventi.clear();
    QTest::mouseDClick(vista->viewport(), Qt::LeftButton, {}, vuoto);
    EXPECT_TRUE(eventi.contains("DblClick"));
    EXPECT_EQ(lista.ListIndex(), 1);

    eventi.clear();
    QTest::keyClick(vista, Qt::Key_Down);
    EXPECT_EQ(eventi, QStringList{"Click 2"});
}

TEST_F(ListBoxTest, IlClickDestroVeroSceglieLaRigaQuandoLaFinestraLoChiede) {
    ListBox altra(&finestra, QStringLiteral("lstTipo"));
    altra.Move(4500, 0, 3015, 2370);
    // Set before the window is shown, so the first real right click already picks a line.
    lista.setDestroSceglieRiga(true);
    mostraAttiva(finestra);
    altra.SetFocus();
    eventi.clear();

    auto* vista = static_cast<QListWidget*>(lista.widget());
    QTest::mouseClick(vista->viewport(), Qt::RightButton, {},
                      vista->visualItemRect(vista->item(2)).center());
    EXPECT_EQ(lista.ListIndex(), 2);
    EXPECT_EQ(GestoreFocus::attuale(), &lista);
    EXPECT_EQ(QApplication::focusWidget(), lista.widget());
    EXPECT_EQ(eventi, (QStringList{"GotFocus", "MouseDown 2", "Click 2", "MouseUp 2"}));
}

} // namespace

namespace {

// The lines the list shows between its borders, and what is left over.
std::pair<int, int> righeVisibili(const ListBox& l) {
    // Takes the inner height without the top and bottom frame and divides it by the height of row
    // 0: for example, 100 pixels inside with 20-pixel rows gives {5, 0}. Row 0 must exist.
    auto* vista = static_cast<QListWidget*>(l.widget());
    const int dentro = vista->height() - 2 * vista->frameWidth();
    const int riga = vista->sizeHintForRow(0);
    return {dentro / riga, dentro % riga};
}

} // namespace

// Runs for both the filled list and an empty one, with a fixed font. Each requested height is
// turned into one that shows whole lines only. That height may exceed the request only when even
// one line needs more than was asked, as with 10.
TEST_F(ListBoxTest, LAltezzaARigheIntereNonTagliaLUltimaRiga) {
    ListBox vuota{&finestra, QStringLiteral("lstVuota")};
    for (ListBox* l : {&lista, &vuota}) {
        l->setCarattereFisso(9.75);
        for (int altezza : {3600, 2370, 400, 10}) {
            SCOPED_TRACE(altezza);
            const int intera = l->altezzaARigheIntere(altezza);
            l->Move(0, 0, 3015, intera);
            l->AddItem(QStringLiteral("misura")); // measured on a real line
            const auto [righe, avanzo] = righeVisibili(*l);
            // Removing the measuring line restores the list's content before the next height is
            // tried; vuota must end empty again.
            l->RemoveItem(l->ListCount() - 1);
            EXPECT_GE(righe, 1);
            EXPECT_EQ(avanzo, 0);
            EXPECT_TRUE(intera <= altezza || righe == 1);
        }
    }
    EXPECT_EQ(vuota.ListCount(), 0);
}
