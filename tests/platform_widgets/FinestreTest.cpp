/*
 * Checks the Finestre registry of forms: carica builds and loads a form once, mostra also shows
 * it, and scarica runs QueryUnload and Unload before letting it go. The test form logs its Load,
 * its QueryUnload with the unload mode, and its Unload into g_log, and global flags make it cancel
 * or raise an error. The fixture clears these globals before each test. Afterwards it unloads both
 * forms and runs the pending deferred deletes, since an unloaded form is destroyed only once those
 * run.
 */
#include "platform_widgets/Finestre.h"
#include "Finti.h"
#include "platform/RuntimeError.h"
#include "platform_widgets/GestoreFocus.h"
#include "platform_widgets/TextBox.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

QStringList g_log;
int g_costruite = 0;
int g_annullaQuery = 0;
int g_erroreUnload = 0;

class frmProva : public Form {
public:
    frmProva() : Form(QStringLiteral("frmProva")) {
        ++g_costruite;
        setClientSize(3000, 1500);
        txt.Move(0, 0, 1500, 300);
    }
    TextBox txt{this, QStringLiteral("txt")};

protected:
    void Form_Load() override { g_log << QStringLiteral("Load"); }
    void Form_QueryUnload(int& Cancel, int UnloadMode) override {
        g_log << QStringLiteral("QueryUnload%1").arg(UnloadMode);
        // Any nonzero g_annullaQuery cancels the unload.
        Cancel = g_annullaQuery;
    }
    void Form_Unload(int&) override {
        g_log << QStringLiteral("Unload");
        if (g_erroreUnload) sollevaErrore(g_erroreUnload);
    }
};

class frmAltra : public Form {
public:
    frmAltra() : Form(QStringLiteral("frmAltra")) {}
};

class FinestreTest : public testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        // The globals outlive each test, so every test starts from zero.
        g_costruite = g_annullaQuery = g_erroreUnload = 0;
    }
    void TearDown() override {
        // The flags are reset first; otherwise a test that set the cancel flag would keep its form
        // loaded, and the next test would find it.
        g_annullaQuery = g_erroreUnload = 0;
        Finestre::scarica<frmProva>();
        Finestre::scarica<frmAltra>();
        distruggiScaricate();
    }
    static void distruggiScaricate() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(FinestreTest, CaricaSenzaMostrareEUnaSolaVolta) {
    frmProva& f = Finestre::carica<frmProva>();
    EXPECT_EQ(&Finestre::carica<frmProva>(), &f);
    EXPECT_TRUE(Finestre::caricata<frmProva>());
    EXPECT_FALSE(Finestre::caricata<frmAltra>());
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(g_log, QStringList({"Load"}));
    // A client area of 3000 by 1500 twips is 200 by 100 pixels.
    EXPECT_EQ(f.size(), QSize(200, 100));
}

TEST_F(FinestreTest, MostraCaricaEPoiPortaDavanti) {
    frmProva& f = Finestre::mostra<frmProva>();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(&Finestre::mostra<frmProva>(), &f);
    EXPECT_EQ(g_log, QStringList({"Load"}));
    f.Hide();
    EXPECT_FALSE(f.Visible());
    EXPECT_TRUE(Finestre::caricata<frmProva>());
}

TEST_F(FinestreTest, ScaricareDistruggeLaFinestraELaProssimaENuova) {
    QPointer<frmProva> prima = &Finestre::mostra<frmProva>();
    EXPECT_TRUE(Finestre::scarica<frmProva>());
    // Unloading from code reports mode 1, while the close box reports 0.
    EXPECT_EQ(g_log, QStringList({"Load", "QueryUnload1", "Unload"}));
    EXPECT_FALSE(Finestre::caricata<frmProva>());
    // The form object survives scarica, hidden, until the deferred deletions run; only then is the
    // pointer null.
    EXPECT_FALSE(prima->isVisible());
    distruggiScaricate();
    EXPECT_TRUE(prima.isNull());
    Finestre::carica<frmProva>();
    EXPECT_EQ(g_costruite, 2);
    EXPECT_EQ(g_log.count(QStringLiteral("Load")), 2);
    // Unloading a window that is not loaded does nothing.
    EXPECT_TRUE(Finestre::scarica<frmAltra>());
}

TEST_F(FinestreTest, LaCaselladiChiusuraScaricaConIlSuoModo) {
    frmProva& f = Finestre::mostra<frmProva>();
    f.close();
    EXPECT_EQ(g_log, QStringList({"Load", "QueryUnload0", "Unload"}));
    EXPECT_FALSE(Finestre::caricata<frmProva>());
}

TEST_F(FinestreTest, CancelInQueryUnloadTieneLaFinestra) {
    frmProva& f = Finestre::mostra<frmProva>();
    g_annullaQuery = 1;
    // With the cancel flag set, scarica returns false and close is refused, and each logs its own
    // QueryUnload.
    EXPECT_FALSE(Finestre::scarica<frmProva>());
    EXPECT_FALSE(f.close());
    EXPECT_EQ(g_log, QStringList({"Load", "QueryUnload1", "QueryUnload0"}));
    EXPECT_TRUE(Finestre::caricata<frmProva>());
    EXPECT_TRUE(f.Visible());
}

TEST_F(FinestreTest, UnaFinestraNascostaSiScaricaComeLeAltre) {
    Finestre::carica<frmProva>();
    EXPECT_TRUE(Finestre::scarica<frmProva>());
    EXPECT_EQ(g_log, QStringList({"Load", "QueryUnload1", "Unload"}));
    EXPECT_FALSE(Finestre::caricata<frmProva>());
}

TEST_F(FinestreTest, UnErroreInUnloadScaricaComunque) {
    g_erroreUnload = Err::IndiceFuori;
    Finestre::mostra<frmProva>();
    // From code the caller gets it ...
    try {
        Finestre::scarica<frmProva>();
        ADD_FAILURE() << "nessun errore";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number, Err::IndiceFuori);
    }
    EXPECT_FALSE(Finestre::caricata<frmProva>());
    // ... from the close box it is reported.
    ServiziFinti servizi;
    Finestre::mostra<frmProva>().close();
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList({"frmProva - ERRORE : 9 Indice non incluso nell'intervallo"}));
    EXPECT_FALSE(Finestre::caricata<frmProva>());
}

TEST_F(FinestreTest, IlControlloConIlFocusSeNeVaConLaFinestra) {
    frmProva& f = Finestre::carica<frmProva>();
    f.txt.SetFocus();
    int perso = 0;
    f.txt.LostFocus.connetti([&] { ++perso; });
    Finestre::scarica<frmProva>();
    // The focus owner is cleared without a LostFocus on the departing control.
    EXPECT_EQ(GestoreFocus::attuale(), nullptr);
    EXPECT_EQ(perso, 0);
}

TEST_F(FinestreTest, ScaricarsiDaUnProprioGestoreESicuro) {
    frmProva& f = Finestre::mostra<frmProva>();
    bool dopo = false;
    f.txt.Change.connetti([&] {
        Finestre::scarica<frmProva>();
        dopo = f.txt.Text() == QStringLiteral("x"); // the window still exists here
    });
    f.txt.setText(QStringLiteral("x"));
    EXPECT_TRUE(dopo);
    EXPECT_FALSE(Finestre::caricata<frmProva>());
}

} // namespace

namespace {

class frmCentrata : public Form {
public:
    frmCentrata() : Form(QStringLiteral("frmCentrata")) {
        setClientSize(3000, 1500);
        setCentrataSulloSchermo(true);
    }
};

} // namespace

TEST_F(FinestreTest, UnaFinestraCentrataSiApreInMezzoAlloSchermo) {
    frmCentrata& f = Finestre::mostra<frmCentrata>();
    const QRect area = f.screen()->availableGeometry();
    // Up to one pixel off is accepted, since halving an odd size rounds.
    EXPECT_LE((f.frameGeometry().center() - area.center()).manhattanLength(), 1);
    // Moved by the user, it stays where it was put when brought forward again.
    f.move(area.topLeft());
    Finestre::mostra<frmCentrata>();
    EXPECT_EQ(f.pos(), area.topLeft());
    // The fixture's TearDown unloads only frmProva and frmAltra, so this form is unloaded here.
    Finestre::scarica<frmCentrata>();
}
