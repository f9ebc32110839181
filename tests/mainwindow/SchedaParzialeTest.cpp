/*
 * Checks how the day card handles a stored record that has one value a spinner refuses. Each
 * CasoRifiutato corrupts one field through guasta, and comeLaScheda writes back what the card
 * shows for that field. The fixture starts the window, clears any startup messages, shows the
 * corrupted day through mostraGuasto and expects exactly one error prompt. The tests check that
 * the other fields still display, and that the record survives assigning, moving between days,
 * saving and reloading unchanged. They also check that once the user edits the card, the spinner's
 * value is stored as usual.
 */
#include "AiutiFinestra.h"
#include "NomeDelCaso.h"
#include "ProgrammaTemporaneo.h"
#include "data/FileAnno.h"
#include "data/Giorni.h"
#include "data/Module1.h"

#include <functional>

using namespace Module1;

// A stored value that a spinner of the card refuses, with the other fields of a full day.
struct CasoRifiutato {
    const char* nome;
    // guasta puts the refused value into an otherwise complete day.
    std::function<void(RecordGiorno&)> guasta;
    // Puts into the record what the card shows for that field.
    std::function<void(RecordGiorno&, const frmMain&)> comeLaScheda;
};

class SchedaParziale : public ProgrammaTemporaneo,
                       public testing::WithParamInterface<CasoRifiutato> {
protected:
    void SetUp() override {
        ProgrammaTemporaneo::SetUp();
        // Startup messages are cleared, so that only the refusal is counted.
        avvia();
        servizi.messaggi.mostrati.clear();
    }
    RecordGiorno mostraGuasto() {
        RecordGiorno g = giornoCompleto();
        GetParam().guasta(g);
        copiaNelGiorno(Giorni[GiornoAnno], g);
        finestra->VisualizzaGiorno();
        // The record is returned as stored after the display, so it includes anything that showing
        // the card does to it.
        return Giorni[GiornoAnno];
    }
    void ilRifiutoSiDiceUnaVolta() {
        // Exactly one prompt with the error prefix must be raised. The messages are cleared
        // afterwards, so later checks start from empty.
        ASSERT_EQ(servizi.messaggi.prompts().size(), 1);
        EXPECT_TRUE(servizi.messaggi.prompts()[0].startsWith(
            QStringLiteral("VisualizzaGiorno - ERRORE : 380 ")))
            << servizi.messaggi.prompts()[0].toStdString();
        servizi.messaggi.mostrati.clear();
    }
};

TEST_P(SchedaParziale, OgniAltroCampoSiMostraEIlRecordResta) {
    frmMain& f = *finestra;
    const RecordGiorno salvato = mostraGuasto();
    ilRifiutoSiDiceUnaVolta();

    // The card equals the record in every field but the refused one.
    RecordGiorno comeMostrato = salvato;
    // The refused field is replaced by the spinner's value. If ControllaSave then returns 0, the
    // card differs from the stored record in that field only.
    GetParam().comeLaScheda(comeMostrato, f);
    Giorni[GiornoAnno] = comeMostrato;
    EXPECT_EQ(f.ControllaSave(), 0);
    EXPECT_EQ(f.lblOutTempoImpiegato.Caption(), salvato.TempoImpiegato);
    // The untouched record is restored before AssegnaCampi, which must leave it as it is and not
    // mark the file modified.
    Giorni[GiornoAnno] = salvato;

    f.AssegnaCampi();
    EXPECT_EQ(Giorni[GiornoAnno], salvato);
    EXPECT_EQ(FileModificato, 0);

    // Stepping up one day and back shows the corrupted day again, and the refusal must be reported
    // once more, not piled up.
    f.upGiorno_UpClick();
    f.upGiorno_DownClick();
    ilRifiutoSiDiceUnaVolta();
    EXPECT_EQ(Giorni[GiornoAnno], salvato);

    f.mnuFileSave.click();
    EXPECT_TRUE(servizi.messaggi.mostrati.empty())
        << servizi.messaggi.prompts().join(u'\n').toStdString();
    // The day index is kept before the year is reset, so the reloaded file is checked at the same
    // day.
    const int16_t giorno = GiornoAnno;
    InizializzaAnno();
    ASSERT_TRUE(CaricaFileAnno(f.NomeFile));
    EXPECT_EQ(Giorni[giorno], salvato);
}

TEST_P(SchedaParziale, UnaSchedaCambiataSiConservaComeSempre) {
    frmMain& f = *finestra;
    mostraGuasto();
    // Editing a note makes the card differ from the record, so AssegnaCampi must write the whole
    // card.
    f.txtNoteN(4).setText(QStringLiteral("scritta ora"));

    f.AssegnaCampi();

    RecordGiorno scheda = giornoCompleto();
    GetParam().comeLaScheda(scheda, f);
    scheda.Note[4] = QStringLiteral("scritta ora");
    // AssegnaCampi also stamps the day index and the current date, so the expected record gets
    // them too.
    scheda.Giorno = GiornoAnno;
    scheda.Data = DataCorrente;
    EXPECT_EQ(Giorni[GiornoAnno], scheda);
    EXPECT_EQ(FileModificato, 1);
}

INSTANTIATE_TEST_SUITE_P(
    ValoriRifiutati, SchedaParziale,
    testing::Values(
        CasoRifiutato{"Km600", [](RecordGiorno& g) { g.Km = 600; },
                      [](RecordGiorno& g, const frmMain& f) { g.Km = f.upKM.Value(); }},
        CasoRifiutato{"MetriNegativi", [](RecordGiorno& g) { g.Metri = -5; },
                      [](RecordGiorno& g, const frmMain& f) {
                          // The card splits metres between two spinners, so the shown distance is
                          // their sum. For example, 990 plus 5 gives 995.
                          g.Metri = f.upMetri.Value() + f.upMetro.Value();
                      }},
        CasoRifiutato{"OraFine30", [](RecordGiorno& g) { g.OraFine = 30; },
                      [](RecordGiorno& g, const frmMain& f) { g.OraFine = f.upOraFine.Value(); }},
        CasoRifiutato{
            "NessunCorridore", [](RecordGiorno& g) { g.Corridori = 0; },
            [](RecordGiorno& g, const frmMain& f) { g.Corridori = f.upCorridori.Value(); }},
        CasoRifiutato{"Peso200", [](RecordGiorno& g) { g.Peso = 200; },
                      [](RecordGiorno& g, const frmMain& f) { g.Peso = f.upPeso.Value(); }},
        CasoRifiutato{"RipetizioniTempi75", [](RecordGiorno& g) { g.RipetizioniTempi = 75; },
                      [](RecordGiorno& g, const frmMain& f) {
                          g.RipetizioniTempi = f.upRipetizioniTempi.Value();
                      }}),
    nomeDelCaso);
