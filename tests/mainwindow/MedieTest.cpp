/*
 * Tests that the averages menu item of the main window first stores the open card into the current
 * day's record and then opens the statistics search window. A second click reuses the same window
 * and keeps its criteria and results. Unloading the main window unloads the search as well. The
 * Medie fixture starts from an open card and, on teardown, unloads the search window before the
 * base teardown runs.
 */
#include "SchedaAperta.h"
#include "data/Giorni.h"
#include "data/Module1.h"
#include "platform_widgets/Finestre.h"
#include "statistics/frmRicercheStatistiche.h"

#include <QCoreApplication>

using namespace Module1;

class Medie : public SchedaAperta {
protected:
    void TearDown() override {
        Finestre::scarica<frmRicercheStatistiche>();
        // Processing the DeferredDelete events destroys the objects the unload released with
        // deleteLater, before the base fixture tears down the program.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SchedaAperta::TearDown();
    }
};

// The card goes into its record first, so the search sees the run just typed;
// opened again, the window keeps its criteria.
TEST_F(Medie, ApreLaRicercaSulDiarioConLaSchedaMemorizzata) {
    f->upKM.setValue(7);
    f->mnuMedie.click();
    EXPECT_EQ(Giorni[GiornoAnno].Km, 7);
    frmRicercheStatistiche* ricerca = Finestre::trova<frmRicercheStatistiche>();
    ASSERT_NE(ricerca, nullptr);
    EXPECT_TRUE(ricerca->Visible());

    ricerca->cmdKm.Click();
    ASSERT_EQ(ricerca->lstStatistiche.ListCount(), 1);
    EXPECT_EQ(ricerca->lstStatistiche.List(0), QStringLiteral(" 7,000"));
    ricerca->lstStatistiche.doppioClick(0);
    ricerca->cmdAvvia.Click();
    EXPECT_EQ(ricerca->lblTcorse.Caption(), QStringLiteral(" 1"));

    f->upKM.setValue(9);
    f->mnuMedie.click();
    // The second click must find the very same window object. Its distance criterion stays at the
    // first run's 7 km rather than the card's new 9, and its run count is unchanged.
    EXPECT_EQ(Finestre::trova<frmRicercheStatistiche>(), ricerca);
    EXPECT_EQ(ricerca->lblKm.Caption(), QStringLiteral(" 7,000"));
    EXPECT_EQ(ricerca->lblTcorse.Caption(), QStringLiteral(" 1"));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(Medie, ChiudendoLaFinestraPrincipaleSiChiudeAncheLaRicerca) {
    f->mnuMedie.click();
    ASSERT_TRUE(Finestre::caricata<frmRicercheStatistiche>());
    f->Unload();
    EXPECT_FALSE(Finestre::caricata<frmRicercheStatistiche>());
}
