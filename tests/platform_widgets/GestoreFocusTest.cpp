#include "platform_widgets/GestoreFocus.h"
#include "Finti.h"
#include "platform/RuntimeError.h"
#include "platform_widgets/CommandButton.h"
#include "platform_widgets/Form.h"
#include "platform_widgets/Label.h"
#include "platform_widgets/TextBox.h"
#include "platform_widgets/UpDown.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A shown, active window with three controls; every focus event is logged as
// "name+" (GotFocus) or "name-" (LostFocus).
class FocusTest : public testing::Test {
protected:
    QWidget finestra;
    TextBox a{&finestra, QStringLiteral("a")};
    TextBox b{&finestra, QStringLiteral("b")};
    CommandButton c{&finestra, QStringLiteral("c")};
    QStringList log;

    void SetUp() override {
        for (Controllo* x : {static_cast<Controllo*>(&a), static_cast<Controllo*>(&b),
                             static_cast<Controllo*>(&c)}) {
            x->GotFocus.connetti([this, x] { log << x->Name() + u'+'; });
            x->LostFocus.connetti([this, x] { log << x->Name() + u'-'; });
        }
        a.Move(0, 0, 1500, 300);
        b.Move(0, 450, 1500, 300);
        c.Move(0, 900, 1500, 300);
        finestra.resize(200, 100);
        finestra.show();
        QApplication::setActiveWindow(&finestra);
        a.SetFocus();
        log.clear();
    }

    static void entra(Controllo& x, Qt::FocusReason motivo) {
        QFocusEvent evento(QEvent::FocusIn, motivo);
        QApplication::sendEvent(x.widget(), &evento);
    }
};

TEST_F(FocusTest, OgniSpostamentoTraControlliDaPerdutoEPoiPreso) {
    const std::vector<std::pair<const char*, std::function<void()>>> modi = {
        {"clic", [this] { QTest::mouseClick(b.widget(), Qt::LeftButton); }},
        {"tab", [this] { QTest::keyClick(a.widget(), Qt::Key_Tab); }},
        {"codice", [this] { b.SetFocus(); }},
    };
    for (const auto& [nome, sposta] : modi) {
        SCOPED_TRACE(nome);
        a.SetFocus();
        log.clear();
        sposta();
        EXPECT_EQ(log, QStringList({"a-", "b+"}));
        EXPECT_EQ(GestoreFocus::attuale(), &b);
        EXPECT_EQ(QApplication::focusWidget(), b.widget());
    }
}

TEST_F(FocusTest, SulloStessoControlloNessunEvento) {
    a.SetFocus();
    QTest::mouseClick(a.widget(), Qt::LeftButton);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(FocusTest, MessaggiDialoghiEMenuNonSpostanoIlFocus) {
    // A dialog takes the keyboard, then gives it back to the window.
    QDialog dialogo;
    QPushButton ok(&dialogo);
    dialogo.show();
    QApplication::setActiveWindow(&dialogo);
    ok.setFocus(Qt::OtherFocusReason);
    QApplication::setActiveWindow(&finestra);
    // A pop-up menu hands the focus back to where it was, or elsewhere.
    entra(b, Qt::PopupFocusReason);
    entra(a, Qt::ActiveWindowFocusReason);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(GestoreFocus::attuale(), &a);
}

TEST_F(FocusTest, IlFocusPassaAUnAltraFinestraDelProgramma) {
    QWidget altra;
    TextBox d(&altra, QStringLiteral("d"));
    d.GotFocus.connetti([this] { log << QStringLiteral("d+"); });
    altra.show();
    QApplication::setActiveWindow(&altra);
    EXPECT_EQ(log, QStringList({"a-", "d+"}));
    log.clear();
    QApplication::setActiveWindow(&finestra);
    EXPECT_EQ(log, QStringList({"a+"}));
}

TEST_F(FocusTest, NascondereIlControlloConIlFocusNonLoSposta) {
    b.SetFocus();
    b.KeyPress.connetti([this](int&) { b.setVisible(false); });
    log.clear();
    QTest::keyClick(b.widget(), Qt::Key_Escape);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(GestoreFocus::attuale(), &b);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    c.SetFocus();
    EXPECT_EQ(log, QStringList({"b-", "c+"}));
}

TEST_F(FocusTest, FocusSuUnControlloCheNonPuoAverloEErrore5) {
    Label etichetta(&finestra, QStringLiteral("lbl"));
    b.setVisible(false);
    c.setEnabled(false);
    for (Controllo* x : std::initializer_list<Controllo*>{&b, &c, &etichetta}) {
        SCOPED_TRACE(x->Name().toStdString());
        try {
            x->SetFocus();
            ADD_FAILURE() << "nessun errore";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number, 5);
        }
    }
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(GestoreFocus::attuale(), &a);
}

TEST_F(FocusTest, UnControlloLasciatoSubitoNonRiceveEventi) {
    // a's LostFocus sends the focus on to c: b never had it.
    a.LostFocus.connetti([this] { c.SetFocus(); });
    QTest::mouseClick(b.widget(), Qt::LeftButton);
    EXPECT_EQ(log, QStringList({"a-", "c+"}));
    EXPECT_EQ(GestoreFocus::attuale(), &c);
    EXPECT_EQ(QApplication::focusWidget(), c.widget());
}

TEST_F(FocusTest, IlControlloNascostoERimostratoDaUnGestoreTieneIlFocus) {
    // An editor that closes on LostFocus hides its list, which shows itself
    // again on GotFocus: the click into the list leaves the keyboard there.
    a.LostFocus.connetti([this] { b.setVisible(false); });
    b.GotFocus.connetti([this] { b.setVisible(true); });
    QTest::mouseClick(b.widget(), Qt::LeftButton);
    EXPECT_EQ(log, QStringList({"a-", "b+"}));
    EXPECT_EQ(QApplication::focusWidget(), b.widget());
}

TEST_F(FocusTest, UnErroreNonRaccoltoInUnGestoreVieneSegnalato) {
    ServiziFinti servizi;
    b.GotFocus.connetti([] { sollevaErrore(Err::IndiceFuori); });
    QTest::mouseClick(b.widget(), Qt::LeftButton);
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList({"b - ERRORE : 9 Indice non incluso nell'intervallo"}));
    EXPECT_EQ(GestoreFocus::attuale(), &b);
}

} // namespace

namespace {

// a refuses to be left with Validate: the focus stays, and the click on the
// button that tried to take it is not carried out.
TEST_F(FocusTest, ValidateCheRifiutaTieneIlFocusEAnnullaIlClic) {
    int convalide = 0;
    bool rifiuta = true;
    a.Validate.connetti([&](bool& Cancel) {
        ++convalide;
        Cancel = rifiuta;
    });
    int clic = 0;
    c.Click.connetti([&] { ++clic; });
    const std::vector<std::pair<const char*, std::function<void()>>> modi = {
        {"clic", [this] { QTest::mouseClick(c.widget(), Qt::LeftButton); }},
        {"tab", [this] { QTest::keyClick(a.widget(), Qt::Key_Tab); }},
        {"codice", [this] { b.SetFocus(); }},
    };
    for (const auto& [nome, sposta] : modi) {
        SCOPED_TRACE(nome);
        convalide = 0;
        sposta();
        EXPECT_EQ(convalide, 1);
        EXPECT_TRUE(log.isEmpty());
        EXPECT_EQ(GestoreFocus::attuale(), &a);
        EXPECT_EQ(QApplication::focusWidget(), a.widget());
    }
    EXPECT_EQ(clic, 0);
    // Accepted, the same click moves the focus and is carried out.
    rifiuta = false;
    QTest::mouseClick(c.widget(), Qt::LeftButton);
    EXPECT_EQ(log, QStringList({"a-", "c+"}));
    EXPECT_EQ(clic, 1);
}

// On the screen the refusal's message box takes the release of the refused
// click: the next click, once the value is put right, acts at once.
TEST_F(FocusTest, DopoUnClicRifiutatoIlClicSeguenteAgisce) {
    bool rifiuta = true;
    a.Validate.connetti([&](bool& Cancel) { Cancel = rifiuta; });
    int clic = 0;
    c.Click.connetti([&] { ++clic; });
    QTest::mousePress(c.widget(), Qt::LeftButton); // released over the message box
    EXPECT_EQ(GestoreFocus::attuale(), &a);
    rifiuta = false;
    QTest::mouseClick(c.widget(), Qt::LeftButton);
    EXPECT_EQ(clic, 1);
    EXPECT_EQ(log, QStringList({"a-", "c+"}));
}

// However the move is refused, the box keeps the focus with its whole value
// selected, even one its check rewrote: what is typed replaces it.
TEST_F(FocusTest, UnValoreRifiutatoRestaSelezionatoPerIntero) {
    a.Validate.connetti([this](bool& Cancel) {
        a.setText(QStringLiteral("075")); // a check that rewrites the value on leaving
        Cancel = true;
    });
    const std::vector<std::pair<const char*, std::function<void()>>> modi = {
        {"clic", [this] { QTest::mouseClick(c.widget(), Qt::LeftButton); }},
        {"tab", [this] { QTest::keyClick(a.widget(), Qt::Key_Tab); }},
        {"codice", [this] { b.SetFocus(); }},
        {"clic senza focus", [this] { GestoreFocus::convalida(&finestra); }},
    };
    const auto* casella = static_cast<QLineEdit*>(a.widget());
    for (const auto& [nome, sposta] : modi) {
        SCOPED_TRACE(nome);
        a.setText(QStringLiteral("75"));
        sposta();
        EXPECT_EQ(QApplication::focusWidget(), a.widget());
        EXPECT_EQ(casella->selectedText(), QStringLiteral("075"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
        EXPECT_EQ(a.Text(), QStringLiteral("5"));
    }
}

// A click on another window of the program while a refuses to be left: the
// message box takes the activation, and closing, it and the window manager
// hand it back to the window clicked. That is no second move: one message,
// then a's window is active again with the focus in a.
TEST_F(FocusTest, UnRifiutoVersoUnAltraFinestraMostraUnSoloMessaggio) {
    ServiziFinti servizi;
    QWidget altra;
    TextBox d(&altra, QStringLiteral("d"));
    d.GotFocus.connetti([this] { log << QStringLiteral("d+"); });
    QWidget scatola; // where the message box would stand
    for (QWidget* w : {&altra, &scatola})
        w->show();
    finestra.activateWindow();
    QApplication::processEvents();
    a.SetFocus();
    log.clear();
    bool rifiuta = true;
    a.Validate.connetti([&](bool& Cancel) {
        Cancel = rifiuta;
        // A loop of messages would never end: three tell it.
        if (!rifiuta || servizi.messaggi.mostrati.size() == 3) return;
        MsgBox(QStringLiteral("MAX 59 MINUTI"));
        // What the real box leaves behind it.
        scatola.activateWindow();
        altra.activateWindow();
    });

    altra.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(servizi.messaggi.prompts(), QStringList{"MAX 59 MINUTI"});
    EXPECT_EQ(QApplication::activeWindow(), &finestra);
    EXPECT_EQ(QApplication::focusWidget(), a.widget());
    EXPECT_EQ(GestoreFocus::attuale(), &a);
    EXPECT_TRUE(log.isEmpty());

    // The value corrected, the next click on the other window moves the focus.
    rifiuta = false;
    altra.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(servizi.messaggi.mostrati.size(), 1u);
    EXPECT_EQ(QApplication::activeWindow(), &altra);
    EXPECT_EQ(log, QStringList({"a-", "d+"}));
}

TEST_F(FocusTest, UnControlloSenzaCausesValidationNonFaConvalidare) {
    int convalide = 0;
    a.Validate.connetti([&](bool& Cancel) {
        ++convalide;
        Cancel = true;
    });
    b.setCausesValidation(false);
    QTest::mouseClick(b.widget(), Qt::LeftButton);
    EXPECT_EQ(convalide, 0);
    EXPECT_EQ(GestoreFocus::attuale(), &b);
}

} // namespace

namespace {

// A window whose box refuses to be left while `rifiuta` holds, with the
// controls that take no focus and its close box.
class frmSenzaFocus : public Form {
public:
    frmSenzaFocus() : Form(QStringLiteral("frmSenzaFocus")) {
        setClientSize(6000, 3000);
        casella.Move(0, 0, 1500, 300);
        up.Move(0, 450, 255, 495);
        etichetta.Move(0, 1200, 1500, 300);
        muta.Move(0, 1650, 1500, 300);
        casella.Validate.connetti([this](bool& Cancel) {
            ++convalide;
            Cancel = rifiuta;
        });
        up.Change.connetti([this] { eventi << QStringLiteral("Change"); });
        etichetta.Click.connetti([this] { eventi << QStringLiteral("Click"); });
        etichetta.MouseUp.connetti([this](int) { eventi << QStringLiteral("MouseUp"); });
    }

    TextBox casella{this, QStringLiteral("casella")};
    UpDown up{this, QStringLiteral("up"), 0, 10, 1, 0};
    Label etichetta{this, QStringLiteral("etichetta")};
    Label muta{this, QStringLiteral("muta")}; // acts on no click
    bool rifiuta = true;
    int convalide = 0;
    QStringList eventi;

protected:
    void Form_QueryUnload(int&, int) override { eventi << QStringLiteral("QueryUnload"); }
};

// The window shown and active, the focus in its box.
class ClicSenzaFocus : public testing::Test {
protected:
    void SetUp() override {
        w.Show();
        QApplication::setActiveWindow(&w);
        w.casella.SetFocus();
    }

    ServiziFinti servizi;
    frmSenzaFocus w;
};

// A click on a control that takes no focus, or on the close box, leaves the
// box being typed in as a move would: a refusal keeps the focus and drops the
// click; accepted, the click acts and the focus stays where it was.
TEST_F(ClicSenzaFocus, LaCasellaLasciataConvalidaPrimaDelClic) {
    const auto frecce = w.up.widget()->findChildren<QToolButton*>();
    ASSERT_EQ(frecce.size(), 2);
    struct Caso {
        const char* nome;
        std::function<void()> clic;
        QStringList eventi; // once the box accepts to be left
    };
    const Caso casi[] = {
        {"freccia", [&] { QTest::mouseClick(frecce[0], Qt::LeftButton); }, {"Change"}},
        {"etichetta",
         [&] { QTest::mouseClick(w.etichetta.widget(), Qt::LeftButton); },
         {"MouseUp", "Click"}},
        {"etichetta col destro",
         [&] { QTest::mouseClick(w.etichetta.widget(), Qt::RightButton); },
         {"MouseUp"}},
        {"casella di chiusura", [&] { w.close(); }, {"QueryUnload"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        for (const bool rifiuta : {true, false}) {
            w.rifiuta = rifiuta;
            w.convalide = 0;
            w.eventi.clear();
            c.clic();
            EXPECT_EQ(w.convalide, 1);
            EXPECT_EQ(w.eventi, rifiuta ? QStringList() : c.eventi);
            const bool chiusa = !rifiuta && c.eventi == QStringList{"QueryUnload"};
            EXPECT_EQ(w.Visible(), !chiusa);
            if (!chiusa) {
                EXPECT_EQ(GestoreFocus::attuale(), &w.casella);
            }
        }
    }

    // A label that acts on no click does not ask.
    w.show();
    QApplication::setActiveWindow(&w);
    w.casella.SetFocus();
    w.rifiuta = true;
    w.convalide = 0;
    QTest::mouseClick(w.muta.widget(), Qt::LeftButton);
    EXPECT_EQ(w.convalide, 0);
}

// A box that refuses while its window is minimised brings the window back:
// otherwise nothing could put the value right, and every later move would
// only be refused again. The program's own way to the window restores it too.
TEST_F(ClicSenzaFocus, UnaFinestraRidottaAdIconaTornaColRifiuto) {
    QWidget altra;
    TextBox d(&altra, QStringLiteral("d"));
    altra.show();
    w.showMinimized();
    QApplication::setActiveWindow(&altra);
    EXPECT_EQ(w.convalide, 1);
    EXPECT_FALSE(w.isMinimized());
    EXPECT_EQ(GestoreFocus::attuale(), &w.casella);

    w.showMinimized();
    w.Show();
    EXPECT_FALSE(w.isMinimized());
}

} // namespace
