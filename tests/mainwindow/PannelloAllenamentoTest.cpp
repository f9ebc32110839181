/*
 * Tests the training panel of the main window and the check of a day against a plan row.
 * ControlloGiorno runs ControlloAllenamento on day 40 against row 5 of TabellaPannello and expects
 * the number of planned items the day misses. Cammino walks a plan from its start date to the
 * shown day and checks which row the panel shows. Pannello checks the label formats. FineTabella
 * checks what happens once the last row is met. SegnaleTimer checks that the focus timer reloads
 * the active table only on the editor's signal, and AvvioConTabella checks the panel at start.
 */
#include "AiutiFinestra.h"
#include "NomeDelCaso.h"
#include "ProgrammaTemporaneo.h"
#include "data/CalendarioGare.h"
#include "data/Giorni.h"
#include "data/Module1.h"
#include "data/TabellaPannello.h"

#include <utility>
#include <vector>

using namespace Module1;

// The cases name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// The six value labels of the training panel, top to bottom.
QStringList testiPannello(frmMain& f) {
    return {f.lblKmTab.Caption(),       f.lblTempoTab.Caption(), f.lblMediaTab.Caption(),
            f.lblAndaturaTab.Caption(), f.lblFondoTab.Caption(), f.lblRipetizioniTab.Caption()};
}

// The texts of an all-zero row: the pace and ground labels are blank, and the repetitions show "0
// x 0  @  0:00".
const QStringList kTestiZero = {QStringLiteral("0,000"),
                                QStringLiteral("0:00:00"),
                                QStringLiteral("0:00"),
                                QString(),
                                QString(),
                                QStringLiteral("0 x 0  @  0:00")};

// A plan whose row r asks for r kilometres, so the distance label names the
// row shown; the panel follows it as the active table.
void pianoAChilometriCrescenti(const QDate& inizio) {
    // Tabella is reset before its 31 rows are filled. Copying it into TabellaPannello gives the
    // panel the plan without any file.
    InizializzaTabella();
    for (int r = 1; r <= 31; ++r)
        Tabella.Righe[r].Km = static_cast<int16_t>(r);
    Tabella.DataInizio = inizio;
    TabellaPannello = Tabella;
}

} // namespace

// The check of one day against one plan row.
struct CasoControllo {
    const char* nome;
    RigaAllenamento piano;
    RecordGiorno giorno;
    int mancate;
};

class ControlloGiorno : public ProgrammaTemporaneo,
                        public testing::WithParamInterface<CasoControllo> {
protected:
    void SetUp() override {
        ProgrammaTemporaneo::SetUp();
        // Only a bare window is built, without avvia, so ControlloAllenamento is called directly
        // on it.
        finestra = std::make_unique<frmMain>();
    }
    int controlla(const RigaAllenamento& piano, const RecordGiorno& giorno) {
        // Row 5 and day 40 are fixed slots, overwritten for each case and passed to the check by
        // index.
        TabellaPannello.Righe[5] = piano;
        Giorni[40] = giorno;
        return finestra->ControlloAllenamento(40, 5);
    }
};

TEST_P(ControlloGiorno, ContaLeVociMancate) {
    EXPECT_EQ(controlla(GetParam().piano, GetParam().giorno), GetParam().mancate);
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

const QString kLento = QStringLiteral("Lento");

// Each missed item adds one and unplanned items add nothing. On an empty row any recorded item is
// a miss, but a pace of spaces only is not. Distance compares km and metres together, so 11 km
// meets 10,500 while 10,499 misses. Time and average must not exceed the plan: dots and a comma
// are accepted as separators, and a time with one separator misses. Pace and ground ignore case
// and surrounding spaces. Repetitions need at least the planned count and distance and at most the
// planned time, and the time is ignored when the plan has none.
INSTANTIATE_TEST_SUITE_P(
    Regole, ControlloGiorno,
    testing::Values(
        CasoControllo{"riposo_giorno_vuoto", {}, {}, 0},
        CasoControllo{"riposo_con_distanza", {}, {.Metri = 1}, 1},
        CasoControllo{"riposo_con_tempo", {}, {.TempoImpiegato = QStringLiteral("0:00:01")}, 1},
        CasoControllo{"riposo_con_media", {}, {.MediaKm = QStringLiteral("0:01")}, 1},
        CasoControllo{"riposo_con_andatura", {}, {.Modo = kLento}, 1},
        CasoControllo{"riposo_con_terreno", {}, {.Fondo = QStringLiteral("Pista")}, 1},
        CasoControllo{"riposo_con_ripetizioni", {}, {.Ripetizioni = 1}, 1},
        CasoControllo{"riposo_andatura_di_soli_spazi", {}, {.Modo = QStringLiteral("   ")}, 0},
        CasoControllo{"distanza_uguale", {.Km = 10, .Metri = 500}, {.Km = 10, .Metri = 500}, 0},
        CasoControllo{
            "distanza_un_metro_meno", {.Km = 10, .Metri = 500}, {.Km = 10, .Metri = 499}, 1},
        CasoControllo{"distanza_piu_km_meno_metri", {.Km = 10, .Metri = 500}, {.Km = 11}, 0},
        CasoControllo{"distanza_vuota", {.Km = 10}, {}, 1},
        CasoControllo{"tempo_un_secondo_meno",
                      {.Minuti = 45},
                      {.TempoImpiegato = QStringLiteral("0:44:59")},
                      1},
        CasoControllo{
            "tempo_uguale", {.Minuti = 45}, {.TempoImpiegato = QStringLiteral("0:45:00")}, 0},
        CasoControllo{
            "tempo_con_i_punti", {.Minuti = 45}, {.TempoImpiegato = QStringLiteral("1.00.00")}, 0},
        CasoControllo{"tempo_vuoto", {.Minuti = 45}, {}, 1},
        CasoControllo{"tempo_senza_secondo_separatore",
                      {.Minuti = 45},
                      {.TempoImpiegato = QStringLiteral("0:45")},
                      1},
        CasoControllo{
            "media_piu_lenta", {.MediaMinuti = 5}, {.MediaKm = QStringLiteral("5:01")}, 1},
        CasoControllo{"media_uguale", {.MediaMinuti = 5}, {.MediaKm = QStringLiteral("5:00")}, 0},
        CasoControllo{"media_piu_veloce_con_virgola",
                      {.MediaMinuti = 5},
                      {.MediaKm = QStringLiteral("4,59")},
                      0},
        CasoControllo{"media_vuota", {.MediaMinuti = 5}, {}, 1},
        CasoControllo{"andatura_altre_maiuscole_e_spazi",
                      {.Andatura = kLento},
                      {.Modo = QStringLiteral(" lENTO  ")},
                      0},
        CasoControllo{
            "andatura_diversa", {.Andatura = kLento}, {.Modo = QStringLiteral("Medio")}, 1},
        CasoControllo{"andatura_vuota", {.Andatura = kLento}, {}, 1},
        CasoControllo{"terreno_uguale",
                      {.Fondo = QStringLiteral("Pista")},
                      {.Fondo = QStringLiteral("PISTA")},
                      0},
        CasoControllo{"terreno_diverso",
                      {.Fondo = QStringLiteral("Pista")},
                      {.Fondo = QStringLiteral("Strada")},
                      1},
        CasoControllo{"ripetizioni_come_il_piano",
                      {.RipetVolte = 5, .RipetDistanza = 400, .RipetQuante = 1, .RipetTempi = 30},
                      {.Ripetizioni = 5,
                       .RipetizioniDistanza = 400,
                       .RipetizioniQuante = 1,
                       .RipetizioniTempi = 30},
                      0},
        CasoControllo{"ripetizioni_di_piu_e_piu_veloci",
                      {.RipetVolte = 5, .RipetDistanza = 400, .RipetQuante = 1, .RipetTempi = 30},
                      {.Ripetizioni = 6,
                       .RipetizioniDistanza = 500,
                       .RipetizioniQuante = 1,
                       .RipetizioniTempi = 29},
                      0},
        CasoControllo{"ripetizioni_una_di_meno",
                      {.RipetVolte = 5, .RipetDistanza = 400},
                      {.Ripetizioni = 4, .RipetizioniDistanza = 400},
                      1},
        CasoControllo{"ripetizioni_piu_corte",
                      {.RipetVolte = 5, .RipetDistanza = 400},
                      {.Ripetizioni = 5, .RipetizioniDistanza = 300},
                      1},
        CasoControllo{"ripetizioni_un_secondo_piu_lente",
                      {.RipetVolte = 5, .RipetDistanza = 400, .RipetQuante = 1, .RipetTempi = 30},
                      {.Ripetizioni = 5,
                       .RipetizioniDistanza = 400,
                       .RipetizioniQuante = 1,
                       .RipetizioniTempi = 31},
                      1},
        CasoControllo{"ripetizioni_senza_tempo_nel_piano",
                      {.RipetVolte = 5, .RipetDistanza = 400},
                      {.Ripetizioni = 5,
                       .RipetizioniDistanza = 400,
                       .RipetizioniQuante = 1,
                       .RipetizioniTempi = 30},
                      0},
        CasoControllo{"ogni_voce_mancata_conta",
                      {.Km = 10, .MediaMinuti = 5, .Andatura = kLento},
                      {.Km = 9, .Modo = QStringLiteral("Medio"), .MediaKm = QStringLiteral("5:30")},
                      3},
        CasoControllo{"voce_non_pianificata_non_conta",
                      {.Km = 10},
                      {.Km = 10, .Modo = QStringLiteral("Medio")},
                      0}),
    nomeDelCaso);

// An error raised inside the check is caught and reported once, as a message naming the routine
// and error 6, with OK only. The row then counts as not met, giving 1.
TEST_F(ControlloGiorno, UnErroreNelControlloLasciaLaRigaNonRispettata) {
    // The hours of this time overflow an Integer; the day meets the distance asked.
    EXPECT_EQ(controlla({.Km = 10}, {.Km = 10, .TempoImpiegato = QStringLiteral("40000:0:0")}), 1);
    ASSERT_EQ(servizi.messaggi.prompts(),
              QStringList{QStringLiteral("ControlloAllenamento - ERRORE : 6 Overflow")});
    EXPECT_EQ(servizi.messaggi.mostrati.front().stile, vb::OKOnly);
}

// The row shown as the plan is walked from its start to the day shown.
struct CasoCammino {
    const char* nome;
    QDate inizio;
    std::vector<std::pair<QDate, int16_t>> corse; // kilometres recorded on each day
    QDate mostrato;
    QString kmMostrati;
    int rigaDovuta;
};

class Cammino : public ProgrammaTemporaneo, public testing::WithParamInterface<CasoCammino> {};

TEST_P(Cammino, MostraLaRigaDelGiorno) {
    frmMain& f = avvia();
    pianoAChilometriCrescenti(GetParam().inizio);
    // Only the active name is set and no file is written, so the rows shown come from
    // TabellaPannello.
    TabellaAttiva = dati(QStringLiteral("piano.tab"));
    for (const auto& [data, km] : GetParam().corse)
        Giorni[data.dayOfYear()].Km = km;
    DataCorrente = GetParam().mostrato;
    f.Data();
    EXPECT_EQ(f.lblKmTab.Caption(), GetParam().kmMostrati);
    EXPECT_EQ(RigaTabella, GetParam().rigaDovuta);
    EXPECT_TRUE(allenamentoVisibile(f, true));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

QDate marzo(int giorno) {
    return QDate(2026, 3, giorno);
}

// Before the start the panel shows zero at row 1, and on the start day with no run it shows row 1.
// A run meeting row 1 moves RigaTabella to 2 while that day still shows row 1, and the next day
// shows row 2. A 1 km run against row 2 keeps row 2. Meeting rows 2 and 3 on the 12th and 13th
// leads to row 4 on the 14th. A start in an earlier year shows row 1 here, and one in a later year
// shows zero.
INSTANTIATE_TEST_SUITE_P(
    PianoDaMarzo, Cammino,
    testing::Values(
        CasoCammino{"prima_dell_inizio", marzo(10), {}, marzo(9), QStringLiteral("0,000"), 1},
        CasoCammino{"inizio_senza_corsa", marzo(10), {}, marzo(10), QStringLiteral("1,000"), 1},
        CasoCammino{"inizio_rispettato_resta_la_riga",
                    marzo(10),
                    {{marzo(10), 1}},
                    marzo(10),
                    QStringLiteral("1,000"),
                    2},
        CasoCammino{"il_giorno_dopo_la_riga_seguente",
                    marzo(10),
                    {{marzo(10), 1}},
                    marzo(11),
                    QStringLiteral("2,000"),
                    2},
        CasoCammino{"un_giorno_mancato_lascia_la_riga",
                    marzo(10),
                    {{marzo(10), 1}, {marzo(11), 1}},
                    marzo(12),
                    QStringLiteral("2,000"),
                    2},
        CasoCammino{"recuperata_il_giorno_dopo",
                    marzo(10),
                    {{marzo(10), 1}, {marzo(12), 2}, {marzo(13), 3}},
                    marzo(14),
                    QStringLiteral("4,000"),
                    4},
        CasoCammino{"inizio_in_un_anno_precedente",
                    QDate(2025, 3, 10),
                    {{marzo(9), 1}},
                    marzo(11),
                    QStringLiteral("1,000"),
                    1},
        CasoCammino{"inizio_in_un_anno_seguente",
                    QDate(2027, 1, 1),
                    {{marzo(10), 1}},
                    marzo(11),
                    QStringLiteral("0,000"),
                    1}),
    nomeDelCaso);

using Pannello = ProgrammaTemporaneo;

TEST_F(Pannello, TestiDellaRigaDelloZeroEDiNessunaTabella) {
    frmMain& f = avvia();
    InizializzaTabella();
    // Row 1 shows 10 km 50 m as "10,050" and 1 h 5 min as "1:05:00". The average's 500 thousandths
    // do not appear in "4:07".
    Tabella.DataInizio = marzo(15);
    Tabella.Righe[1] = {.Giorno = 1,
                        .Km = 10,
                        .Metri = 50,
                        .Ore = 1,
                        .Minuti = 5,
                        .Secondi = 0,
                        .MediaMinuti = 4,
                        .MediaSecondi = 7,
                        .MediaMillesimi = 500,
                        .Andatura = QStringLiteral("Medio"),
                        .Fondo = QStringLiteral("Pista"),
                        .RipetVolte = 5,
                        .RipetDistanza = 400,
                        .RipetQuante = 1,
                        .RipetTempi = 30};
    TabellaPannello = Tabella;
    TabellaAttiva = dati(QStringLiteral("piano.tab"));
    f.Data();
    EXPECT_EQ(testiPannello(f),
              (QStringList{"10,050", "1:05:00", "4:07", "Medio", "Pista", "5 x 400  @  1:30"}));

    // AzzeraLblTabella and NessunaTabella both leave the zero texts; NessunaTabella also sets the
    // no-table caption.
    f.AzzeraLblTabella();
    EXPECT_EQ(testiPannello(f), kTestiZero);

    f.NessunaTabella();
    EXPECT_EQ(f.lblTabNomeFile.Caption(), QStringLiteral("Nessuna tabella attiva"));
    EXPECT_EQ(testiPannello(f), kTestiZero);
}

// Row r of the plan asks for r km and day r of January runs them.
class FineTabella : public ProgrammaTemporaneo {
protected:
    // The clock is set to 31 Jan 2026 and the plan starts on 1 Jan. Each January day runs its
    // row's km, so all 31 rows are met. The name is saved and the label set, and the closing
    // message uses that name.
    frmMain& avviaConTabellaRispettata() {
        servizi.orologio.data = QDate(2026, 1, 31);
        frmMain& f = avvia();
        pianoAChilometriCrescenti(QDate(2026, 1, 1));
        for (int g = 1; g <= 31; ++g)
            Giorni[g].Km = static_cast<int16_t>(g);
        TabellaAttiva = dati(QStringLiteral("piano.tab"));
        SalvaNomeTabella();
        f.lblTabNomeFile.setCaption(QStringLiteral("piano"));
        return f;
    }
};

TEST_F(FineTabella, LUltimaRigaRispettataSiVedeAncoraQuelGiorno) {
    frmMain& f = avviaConTabellaRispettata();
    f.Data();
    EXPECT_EQ(f.lblKmTab.Caption(), QStringLiteral("31,000"));
    // Meeting row 31 takes RigaTabella to 32, one past the last row. Yet that day still shows row
    // 31, and the table stays active.
    EXPECT_EQ(RigaTabella, 32);
    EXPECT_EQ(TabellaAttiva, dati(QStringLiteral("piano.tab")));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(FineTabella, UnGiornoSeguenteChiudeLaTabella) {
    frmMain& f = avviaConTabellaRispettata();
    DataCorrente = QDate(2026, 2, 1);
    // The first day after the end closes the table. This shows one OK/Information message with the
    // label's name, clears the active name, and saves an empty quoted name with CRLF. It also
    // zeroes the panel and resets the row to 1.
    f.Data();
    ASSERT_EQ(servizi.messaggi.prompts(),
              QStringList{QStringLiteral(
                  "  FINE ALLENAMENTI  -  LA TABELLA :  piano -  VIENE DISATTIVATA      ")});
    EXPECT_EQ(servizi.messaggi.mostrati.front().stile, vb::OKOnly | vb::Information);
    EXPECT_EQ(TabellaAttiva, QString());
    EXPECT_EQ(f.lblTabNomeFile.Caption(), QString());
    EXPECT_EQ(testiPannello(f), kTestiZero);
    EXPECT_TRUE(allenamentoVisibile(f, true));
    EXPECT_EQ(RigaTabella, 1);
    EXPECT_EQ(leggiByte(dati(QStringLiteral("nometab"))), QByteArray("\"\"\r\n"));

    // The table is no longer active: later days say nothing more.
    DataCorrente = QDate(2026, 2, 2);
    f.Data();
    EXPECT_EQ(servizi.messaggi.mostrati.size(), 1u);
    EXPECT_EQ(testiPannello(f), kTestiZero);
}

// The training editor raises the flag when it closes, after using the
// in-memory table for the table it edited.
struct CasoSegnale {
    const char* nome;
    QString segnale;
    bool ricarica;
};

class SegnaleTimer : public ProgrammaTemporaneo, public testing::WithParamInterface<CasoSegnale> {
protected:
    frmMain& avviaConTabellaSuFile() {
        frmMain& f = avvia();
        pianoAChilometriCrescenti(marzo(10));
        SalvaTabella(dati(QStringLiteral("piano.tab")));
        TabellaAttiva = dati(QStringLiteral("piano.tab"));
        f.Data();
        Tabella.Righe[1].Km = 99;         // the editor's table in memory
        TabellaPannello.Righe[1].Km = 98; // the panel's copy, read before the editing
        return f;
    }
};

TEST_P(SegnaleTimer, RicaricaLaTabellaAttivaSoloAlSegnale) {
    frmMain& f = avviaConTabellaSuFile();
    f.lblKmTab.setCaption(QStringLiteral("prima"));
    f.lblTimerTab.setCaption(GetParam().segnale);
    // Firing the focus timer once reads the signal from lblTimerTab's caption.
    f.tmrFocus.scatta();
    if (GetParam().ricarica) {
        EXPECT_EQ(f.lblTimerTab.Caption(), QStringLiteral("0"));
        EXPECT_EQ(f.lblTabNomeFile.Caption(), QStringLiteral("piano"));
        EXPECT_EQ(TabellaPannello.Righe[1].Km, 1);
        EXPECT_EQ(Tabella.Righe[1].Km, 99);
        EXPECT_EQ(f.lblKmTab.Caption(), QStringLiteral("1,000"));
    } else {
        EXPECT_EQ(f.lblTimerTab.Caption(), GetParam().segnale);
        EXPECT_EQ(f.lblKmTab.Caption(), QStringLiteral("prima"));
        EXPECT_EQ(TabellaPannello.Righe[1].Km, 98);
        EXPECT_EQ(Tabella.Righe[1].Km, 99);
    }
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

// Only a caption that reads 1 after trimming spaces, "1" or " 1", reloads the table. The reload
// resets the caption to "0" and reads TabellaPannello again from piano.tab, bringing row 1 back to
// 1 km, while Tabella keeps the editor's 99.
INSTANTIATE_TEST_SUITE_P(Segnali, SegnaleTimer,
                         testing::Values(CasoSegnale{"zero", QStringLiteral("0"), false},
                                         CasoSegnale{"uno", QStringLiteral("1"), true},
                                         CasoSegnale{"uno_con_spazio", QStringLiteral(" 1"), true},
                                         CasoSegnale{"due", QStringLiteral("2"), false},
                                         CasoSegnale{"vuoto", QString(), false}),
                         nomeDelCaso);

TEST_F(SegnaleTimer, SenzaTabellaAttivaRimetteIlPannelloAZero) {
    frmMain& f = avvia();
    f.lblKmTab.setCaption(QStringLiteral("prima"));
    f.lblTimerTab.setCaption(QStringLiteral("1"));
    f.tmrFocus.scatta();
    // With no active table the signal is still consumed, and the panel returns to zero texts with
    // the no-table caption.
    EXPECT_EQ(f.lblTimerTab.Caption(), QStringLiteral("0"));
    EXPECT_EQ(testiPannello(f), kTestiZero);
    EXPECT_EQ(f.lblTabNomeFile.Caption(), QStringLiteral("Nessuna tabella attiva"));
}

TEST_F(SegnaleTimer, InUnGiornoDiGaraLaGaraTieneIlPosto) {
    frmMain& f = avviaConTabellaSuFile();
    // Slot 7 holds a race on 15 March 2026. When the timer refreshes the panel, the race picture
    // and name show in place of the training panel.
    Gare[7].Giorno = 15;
    Gare[7].Mese = 3;
    Gare[7].Anno = 2026;
    Gare[7].Nome = QStringLiteral("Stracittadina");
    f.lblTimerTab.setCaption(QStringLiteral("1"));
    f.tmrFocus.scatta();
    EXPECT_TRUE(f.pctCalGara.Visible());
    EXPECT_EQ(f.lblGara.Caption(), QStringLiteral("Stracittadina"));
    EXPECT_TRUE(allenamentoVisibile(f, false));
}

using AvvioConTabella = ProgrammaTemporaneo;

TEST_F(AvvioConTabella, LAvvioMostraLaRigaDovutaOggi) {
    avvia(); // seeds the data folder
    pianoAChilometriCrescenti(marzo(10));
    SalvaTabella(dati(QStringLiteral("piano.tab")));
    TabellaAttiva = dati(QStringLiteral("piano.tab"));
    SalvaNomeTabella();
    // Tabella is cleared in memory, so the second start must load the plan through the saved name
    // and the file.
    InizializzaTabella();

    frmMain& f = avvia();
    EXPECT_EQ(f.lblTabNomeFile.Caption(), QStringLiteral("piano"));
    EXPECT_EQ(f.lblKmTab.Caption(), QStringLiteral("1,000")); // nothing run since the start
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}
