/*
 * Tests the per-kilometre time editor of the main window: the km, hours, minutes and seconds
 * spinners, the list lstListaKM and the add button cmdListaKM. The editor opens from the km or
 * time label. ListaKm adds immetti, which sets the spinners and presses add, and editoreAperto,
 * which is true only when all six controls are visible. The tests cover the refusals and their
 * warnings, the labels following the spinners, and the rows being stored with their day when the
 * day changes.
 */
#include "AiutiFinestra.h"
#include "SchedaAperta.h"
#include "data/Giorni.h"
#include "data/Module1.h"

using namespace Module1;

namespace {

// The six blanks that separate km from time in every row, as in "05" + kSei + "00:24:10".
const QString kSei(6, u' ');

// Each warning prompt ends with 16 blanks, which are appended here so the expected prompts match
// exactly.
QString avviso(const char* testo) {
    return QString::fromLatin1(testo) + QString(16, u' ');
}

} // namespace

class ListaKm : public SchedaAperta {
protected:
    // Moves the spinners of the open editor as the user does, then presses "+".
    void immetti(int km, const char* tempo) {
        f->upTempoKM.setValue(km);
        orario(f->upTempoOre, f->upTempoMinuti, f->upTempoSecondi, QString::fromLatin1(tempo));
        f->cmdListaKM.Click();
    }
    bool editoreAperto() const {
        for (const Controllo* c : std::initializer_list<const Controllo*>{
                 &f->upTempoKM, &f->upTempoOre, &f->upTempoMinuti, &f->upTempoSecondi,
                 &f->lstListaKM, &f->cmdListaKM})
            if (!c->Visible()) return false;
        return true;
    }
};

TEST_F(ListaKm, LeRigheSiAggiungonoNellOrdineEIDoppioniSonoRifiutati) {
    f->lblImmisTempoKM.Click();
    ASSERT_TRUE(editoreAperto());
    EXPECT_TRUE(f->cmdListaKM.haFocus());
    // The km label's pointer is expected to be 99 while the editor is open and 0 again once it
    // closes, at the end of this test.
    EXPECT_EQ(f->lblKm.MousePointer(), 99);
    struct Caso {
        int km;
        const char* tempo;
        QString avviso; // empty: the line is added
    };
    // The cases run in order on one list. The first 5 km at 0:24:10 makes the fifth case a
    // duplicate. 0:24:11 differs by one second and is accepted. Zero km and a zero time are each
    // refused with their own warning.
    const Caso casi[] = {
        {5, "0:24:10", {}},
        {1, "0:04:35", {}},
        {0, "0:04:35", avviso(" INSERIRE:  KM")},
        {3, "0:00:00", avviso(" INSERIRE:  TEMPI")},
        {5, "0:24:10", avviso(" GIA'  NELLA  LISTA")},
        {5, "0:24:11", {}},
        {100, "8:00:00", {}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.km);
        // Cleared each round so that only this entry's prompt is checked.
        servizi.messaggi.mostrati.clear();
        immetti(c.km, c.tempo);
        if (c.avviso.isEmpty()) {
            EXPECT_TRUE(servizi.messaggi.mostrati.empty());
        } else {
            ASSERT_EQ(servizi.messaggi.prompts(), QStringList{c.avviso});
            EXPECT_EQ(servizi.messaggi.mostrati[0].stile, vb::Exclamation);
        }
        // The editor stays open whether the entry was accepted or refused.
        EXPECT_TRUE(editoreAperto());
    }
    // Rows keep the order of entry, not sorted. Km is padded to two digits but 100 keeps all
    // three, and hours are padded to two.
    EXPECT_EQ(righe(f->lstListaKM),
              (QStringList{"05" + kSei + "00:24:10", "01" + kSei + "00:04:35",
                           "05" + kSei + "00:24:11", "100" + kSei + "08:00:00"}));
    // Clicking the time caption label closes the editor.
    f->lblTempoKm.Click();
    EXPECT_FALSE(f->upTempoKM.Visible());
    EXPECT_FALSE(f->lstListaKM.Visible());
    EXPECT_EQ(f->lblKm.MousePointer(), 0);
}

TEST_F(ListaKm, LeEtichetteMostranoGliSpinner) {
    f->lblImmisTempoMinuti.Click();
    f->upTempoKM.clickSu();
    EXPECT_EQ(f->lblImmisTempoKM.Caption(), QStringLiteral("01"));
    for (int i = 0; i < 12; ++i)
        f->upTempoKM.clickSu();
    // One click up per km: thirteen clicks from 0 reach 13, shown with two digits.
    EXPECT_EQ(f->lblImmisTempoKM.Caption(), QStringLiteral("13"));
    f->upTempoOre.clickSu();
    f->upTempoSecondi.clickGiu(); // stays at 0
    f->upTempoMinuti.clickSu();
    // One hour up, seconds still at 0 and one minute up read as 01:01:00.
    EXPECT_EQ(f->lblImmisTempoMinuti.Caption(), QStringLiteral("01:01:00"));
    f->lblImmisTempoMinuti.Click(); // toggles: closes
    EXPECT_FALSE(f->cmdListaKM.Visible());
    // Closing the editor hands the focus back to pctGiornoAnno.
    EXPECT_TRUE(f->pctGiornoAnno.haFocus());
}

TEST_F(ListaKm, UnClickSullaListaLasciaLEditoreApertoELaRigaScelta) {
    f->lblImmisTempoKM.Click();
    immetti(1, "0:04:00");
    immetti(2, "0:08:10");
    f->lstListaKM.clickSinistro(0);
    EXPECT_TRUE(editoreAperto());
    EXPECT_TRUE(f->cmdListaKM.haFocus());
    EXPECT_EQ(f->lstListaKM.ListIndex(), 0);
    // The test expects ListaAttiva to be 9 after a click on lstListaKM.
    EXPECT_EQ(f->ListaAttiva, 9);
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(ListaKm, CentoRigheAlPiuPerGiorno) {
    f->lblImmisTempoKM.Click();
    // 99 rows are added directly, so the first entry through immetti makes 100 and the second is
    // refused.
    for (int i = 0; i < 99; ++i)
        f->lstListaKM.AddItem(QStringLiteral("riga %1").arg(i));
    immetti(42, "3:30:00");
    EXPECT_EQ(f->lstListaKM.ListCount(), 100);
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
    immetti(43, "3:35:00");
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList{avviso(" LISTA  PIENA:  MASSIMO  100  TEMPI")});
    EXPECT_EQ(f->lstListaKM.ListCount(), 100);
    EXPECT_TRUE(editoreAperto());
    // The full list is kept with the day.
    f->lblKm.Click();
    giornoDopo();
    // Leaving the day and coming back reloads the list from the stored day. The 100th row is the
    // one entered through the editor.
    giornoPrima();
    EXPECT_EQ(f->lstListaKM.ListCount(), 100);
    EXPECT_EQ(f->lstListaKM.List(99), "42" + kSei + "03:30:00");
    // The only message in the whole test is the full-list warning.
    EXPECT_EQ(servizi.messaggi.mostrati.size(), 1u);
}

TEST_F(ListaKm, CambiareGiornoRiportaGliSpinnerAZero) {
    f->lblImmisTempoKM.Click();
    immetti(5, "0:24:10");
    f->lblKm.Click();
    giornoDopo();
    // Moving to another day zeroes the spinners, so the labels read 00 and 00:00:00.
    EXPECT_EQ(f->lblImmisTempoKM.Caption(), QStringLiteral("00"));
    EXPECT_EQ(f->lblImmisTempoMinuti.Caption(), QStringLiteral("00:00:00"));
    f->lblImmisTempoKM.Click();
    servizi.messaggi.mostrati.clear();
    f->cmdListaKM.Click(); // nothing prepared on the new day
    EXPECT_EQ(servizi.messaggi.prompts(), QStringList{avviso(" INSERIRE:  KM")});
    EXPECT_EQ(f->lstListaKM.ListCount(), 0);
    f->lblKm.Click();
    // Clearing the day must also leave all four spinners at zero.
    f->mnuAzzeraGiorno.click();
    EXPECT_EQ(f->upTempoKM.Value() + f->upTempoOre.Value() + f->upTempoMinuti.Value() +
                  f->upTempoSecondi.Value(),
              0);
}

TEST_F(ListaKm, LeRigheRestanoColGiorno) {
    // The day number is kept so the stored rows can be read back from Giorni after leaving the
    // day.
    const int giorno = GiornoAnno;
    f->lblImmisTempoKM.Click();
    immetti(1, "0:04:00");
    immetti(2, "0:08:10");
    immetti(3, "0:12:30");
    f->lblKm.Click();
    giornoDopo();
    EXPECT_EQ(f->lstListaKM.ListCount(), 0);
    giornoPrima();
    EXPECT_EQ(righe(f->lstListaKM), (QStringList{"01" + kSei + "00:04:00", "02" + kSei + "00:08:10",
                                                 "03" + kSei + "00:12:30"}));
    // A line taken away leaves the day with the others.
    f->lstListaKM.RemoveItem(1);
    // Leaving the day stores the list into Giorni. Slot 1 now holds the former third row and slot
    // 2 is empty.
    giornoDopo();
    EXPECT_EQ(Giorni[giorno].ListaKm[0], "01" + kSei + "00:04:00");
    EXPECT_EQ(Giorni[giorno].ListaKm[1], "03" + kSei + "00:12:30");
    EXPECT_EQ(Giorni[giorno].ListaKm[2], QString());
}
