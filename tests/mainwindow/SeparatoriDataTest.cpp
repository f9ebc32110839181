#include "ProgrammaTemporaneo.h"
#include "platform/MessageBox.h"
#include "platform_widgets/Finestre.h"
#include "races/frmCalendario.h"
#include "training/frmAllenamento.h"
#include "training/frmTabAllenamenti.h"

// The training editor and the race calendar each write their own separators
// behind their date boxes, in the program that holds both windows.
class SeparatoriData : public ProgrammaTemporaneo {
protected:
    void TearDown() override {
        servizi.messaggi.risposte = {vb::No, vb::No};
        Finestre::scarica<frmCalendario>();
        Finestre::scarica<frmAllenamento>();
        Finestre::scarica<frmTabAllenamenti>();
        ProgrammaTemporaneo::TearDown();
    }
};

TEST_F(SeparatoriData, LEditoreMostraLeBarreEIlCalendarioITrattini) {
    frmMain& f = avvia();
    f.mnuAllenamenti.click();
    Finestre::trova<frmTabAllenamenti>()->cmdNuovaTab.Click();
    frmAllenamento& editore = *Finestre::trova<frmAllenamento>();
    editore.txtGiornoInizio.SetFocus();
    EXPECT_EQ(editore.lblGiorniInizio.Caption(), QStringLiteral("      /      /    "));

    f.mnuGare.Click();
    frmCalendario& calendario = *Finestre::trova<frmCalendario>();
    calendario.txtGiornoGara(1).SetFocus();
    EXPECT_EQ(calendario.lblGiornoGara(1).Caption(), QStringLiteral("      -      -    "));
}
