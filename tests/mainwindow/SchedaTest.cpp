/*
 * Checks the round trip between a stored day and the day card. mostra copies a record into the
 * current day and calls VisualizzaGiorno, the tests read the labels, spinners and lists, and
 * AssegnaCampi writes the card back into Giorni[GiornoAnno]. FileModificato and ControllaSave show
 * whether the card and the record agree. The other cases cover a case-only route change, trimmed
 * kilometre rows, metres over 990, empty times, notes typed into their boxes, and resetting a day
 * after a confirmation.
 */
#include "AiutiFinestra.h"
#include "ProgrammaTemporaneo.h"
#include "data/Giorni.h"
#include "data/Module1.h"

using namespace Module1;

class Scheda : public ProgrammaTemporaneo {
protected:
    void SetUp() override {
        ProgrammaTemporaneo::SetUp();
        avvia();
    }
    void mostra(const RecordGiorno& g) {
        // The record is copied into the current day before VisualizzaGiorno, because the card is
        // drawn from Giorni[GiornoAnno].
        copiaNelGiorno(Giorni[GiornoAnno], g);
        finestra->VisualizzaGiorno();
    }
};

TEST_F(Scheda, OgniCampoVaSullaSchedaETornaNelRecord) {
    frmMain& f = *finestra;
    mostra(giornoCompleto());
    EXPECT_EQ(f.lblImmisPercorso.Caption(), QStringLiteral("Giro del lago"));
    EXPECT_EQ(f.txtPercorso.Text(), QStringLiteral("Giro del lago"));
    // 12 km and 507 metres show as "12,507". The whole 507 stays in upMetri, and upMetro stays at
    // 0.
    EXPECT_EQ(f.lblImmisMetri.Caption(), QStringLiteral("12,507"));
    EXPECT_EQ(f.upMetri.Value(), 507);
    EXPECT_EQ(f.upMetro.Value(), 0);
    EXPECT_EQ(f.lblImmisOraInizio.Caption(), QStringLiteral("9:30:05"));
    EXPECT_EQ(f.lblImmisOraFine.Caption(), QStringLiteral("10:31:00"));
    // 1:00:55 is 10:31:00 minus 9:30:05.
    EXPECT_EQ(f.lblOutTempoImpiegato.Caption(), QStringLiteral("1:00:55"));
    EXPECT_EQ(f.lblOutMediaKM.Caption(), QStringLiteral("4:48"));
    EXPECT_EQ(f.lstListaKM.ListCount(), 3);
    EXPECT_EQ(f.lblImmisCorridori.Caption(), QStringLiteral("3"));
    EXPECT_EQ(f.lblImmisPeso.Caption(), QStringLiteral("71"));
    EXPECT_EQ(f.lblRipetizioniVolte.Caption(), QStringLiteral("6"));
    EXPECT_EQ(f.lblRipetizioniDistanza.Caption(), QStringLiteral("800"));
    EXPECT_EQ(f.lblRipetizioniQuante.Caption(), QStringLiteral("3:05"));
    EXPECT_EQ(f.lblNoteN(7).Caption(), QStringLiteral("nota 7 è"));
    EXPECT_EQ(f.ControllaSave(), 0);

    const RecordGiorno atteso = Giorni[GiornoAnno];
    // The record is emptied first, so every field checked below must have been written by
    // AssegnaCampi and cannot simply have stayed.
    Giorni[GiornoAnno] = RecordGiorno{};
    f.AssegnaCampi();
    const RecordGiorno& r = Giorni[GiornoAnno];
    EXPECT_EQ(r.Giorno, GiornoAnno);
    EXPECT_EQ(r.Data, DataCorrente);
    EXPECT_EQ(r.Percorso, atteso.Percorso);
    EXPECT_EQ(r.Lunghezza, atteso.Lunghezza);
    EXPECT_EQ(r.Km, 12);
    EXPECT_EQ(r.Metri, 507);
    EXPECT_EQ(r.Modo, atteso.Modo);
    EXPECT_EQ(r.Fondo, atteso.Fondo);
    EXPECT_EQ(r.Tipo, atteso.Tipo);
    EXPECT_EQ(r.SecondiInizio, 5);
    EXPECT_EQ(r.MinutiFine, 31);
    EXPECT_EQ(r.TempoImpiegato, atteso.TempoImpiegato);
    EXPECT_EQ(r.MediaKm, atteso.MediaKm);
    // Every kilometre row is compared, indices 0 to 100.
    for (int k = 0; k <= 100; ++k)
        EXPECT_EQ(r.ListaKm[k], atteso.ListaKm[k]);
    EXPECT_EQ(r.Stagione, atteso.Stagione);
    EXPECT_EQ(r.TempoAtm, atteso.TempoAtm);
    EXPECT_EQ(r.Temperatura, atteso.Temperatura);
    EXPECT_EQ(r.Corridori, 3);
    EXPECT_EQ(r.Peso, 71);
    EXPECT_EQ(r.Ripetizioni, 6);
    EXPECT_EQ(r.RipetizioniDistanza, 800);
    EXPECT_EQ(r.RipetizioniQuante, 3);
    EXPECT_EQ(r.RipetizioniTempi, 5);
    for (int n = 3; n <= 10; ++n)
        EXPECT_EQ(r.Note[n], atteso.Note[n]);
    EXPECT_EQ(FileModificato, 1); // the emptied record differed from the card
}

TEST_F(Scheda, UnCambioDiMaiuscoleNonSegnaIlDiarioModificato) {
    frmMain& f = *finestra;
    mostra(giornoCompleto());
    f.lblImmisPercorso.setCaption(QStringLiteral("GIRO DEL LAGO"));
    // A change in letter case alone is not counted as a modification, yet the record takes the new
    // casing.
    f.AssegnaCampi();
    EXPECT_EQ(FileModificato, 0);
    EXPECT_EQ(Giorni[GiornoAnno].Percorso, QStringLiteral("GIRO DEL LAGO"));
}

TEST_F(Scheda, MenoRigheParzialiSvuotanoLeRestanti) {
    frmMain& f = *finestra;
    RecordGiorno g = giornoCompleto();
    g.ListaKm[3] = QStringLiteral("4      00:19:20");
    g.ListaKm[4] = QStringLiteral("5      00:24:10");
    mostra(g);
    // Item 4 is removed before item 3, so index 3 still points to the intended row.
    f.lstListaKM.RemoveItem(4);
    f.lstListaKM.RemoveItem(3);
    f.AssegnaCampi();
    EXPECT_EQ(Giorni[GiornoAnno].ListaKm[2], g.ListaKm[2]);
    // Rows that the shortened list no longer has must be emptied in the record, not left with
    // their old times.
    EXPECT_TRUE(Giorni[GiornoAnno].ListaKm[3].isEmpty());
    EXPECT_TRUE(Giorni[GiornoAnno].ListaKm[4].isEmpty());
}

TEST_F(Scheda, MetriOltreIlNovecentonovantaSiMostranoEdSiConservano) {
    frmMain& f = *finestra;
    RecordGiorno g;
    g.Km = 5;
    g.Metri = 995;
    g.Corridori = 1;
    mostra(g);
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
    // 995 metres is split into 990 in upMetri and 5 in upMetro, yet it shows as "5,995" and is
    // stored back as 995.
    EXPECT_EQ(f.upMetri.Value(), 990);
    EXPECT_EQ(f.upMetro.Value(), 5);
    EXPECT_EQ(f.lblImmisMetri.Caption(), QStringLiteral("5,995"));
    f.AssegnaCampi();
    EXPECT_EQ(Giorni[GiornoAnno].Metri, 995);

    // A stale single metre never survives the next distance put on the card.
    g.Metri = 500;
    mostra(g);
    EXPECT_EQ(f.upMetro.Value(), 0);
    EXPECT_EQ(f.lblImmisMetri.Caption(), QStringLiteral("5,500"));
}

TEST_F(Scheda, TempiVuotiSiMostranoAZeroESiConservanoCosi) {
    frmMain& f = *finestra;
    // A fresh card shows an empty time as "0:00:00", and storing it that way does not count as a
    // change.
    EXPECT_EQ(f.lblOutTempoImpiegato.Caption(), QStringLiteral("0:00:00"));
    f.AssegnaCampi();
    EXPECT_EQ(Giorni[GiornoAnno].TempoImpiegato, QStringLiteral("0:00:00"));
    EXPECT_EQ(FileModificato, 0);
}

TEST_F(Scheda, LaNotaSiPrendeDallaCasellaNonDallEtichetta) {
    frmMain& f = *finestra;
    f.txtNoteN(5).setText(QStringLiteral("scritta ora"));
    // ControllaSave returns 1 as soon as a note box differs from the stored note.
    EXPECT_EQ(f.ControllaSave(), 1);
    f.AssegnaCampi();
    EXPECT_EQ(Giorni[GiornoAnno].Note[5], QStringLiteral("scritta ora"));
}

TEST_F(Scheda, AzzeraGiornoChiedeESvuota) {
    frmMain& f = *finestra;
    mostra(giornoCompleto());
    // The first answer is Cancel, which must leave the day and the modified flag untouched.
    servizi.messaggi.risposte = {vb::Cancel};
    f.mnuAzzeraGiorno.click();
    EXPECT_EQ(Giorni[GiornoAnno].Km, 12);
    EXPECT_EQ(FileModificato, 0);

    servizi.messaggi.risposte = {vb::OK};
    f.mnuAzzeraGiorno.click();
    // One confirmation is shown for each click, so the second entry belongs to the confirmed
    // reset.
    ASSERT_EQ(servizi.messaggi.mostrati.size(), 2u);
    EXPECT_EQ(servizi.messaggi.mostrati[1].prompt,
              QStringLiteral("AZZERARE I DATI DEL GIORNO ?              "));
    EXPECT_EQ(servizi.messaggi.mostrati[1].stile, vb::OKCancel + vb::Information);
    const RecordGiorno& r = Giorni[GiornoAnno];
    // A reset day keeps its index and date and one runner, and everything else is emptied on both
    // the record and the card.
    EXPECT_EQ(r.Giorno, GiornoAnno);
    EXPECT_EQ(r.Data, DataCorrente);
    EXPECT_EQ(r.Km, 0);
    EXPECT_EQ(r.Corridori, 1);
    EXPECT_TRUE(r.Note[3].isEmpty());
    EXPECT_EQ(FileModificato, 1);
    EXPECT_EQ(f.lblImmisPercorso.Caption(), QString());
    EXPECT_EQ(f.lblImmisCorridori.Caption(), QStringLiteral("1"));
    EXPECT_EQ(f.lstListaKM.ListCount(), 0);
}
