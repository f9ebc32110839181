/*
 * Checks that a diary saved in one year and opened while the clock shows another date is shown,
 * edited and saved in its own year, not in today's. The diary can be named by nomeload at startup
 * or picked through "Apri". Each test writes the diary with the clock set to the diary's year,
 * then moves the clock and starts the window. Further tests cover the day and month arrows at the
 * year's ends, "Nuovo" starting from today's year, and a truncated file that reports error 62,
 * leaves a damaged copy and still saves every day in the diary's year.
 */
#include "AiutiFinestra.h"
#include "NomeDelCaso.h"
#include "ProgrammaTemporaneo.h"
#include "data/FileAnno.h"
#include "data/Giorni.h"
#include "data/Module1.h"
#include "platform/Regionali.h"

#include <QDir>

#include <tuple>

using namespace Module1;

// How the diary comes to be shown.
struct IngressoDiario {
    const char* nome;
    bool avvio; // named by nomeload; otherwise opened with "Apri"
};

// Both ways of opening are crossed with every year case below, so each date case runs once through
// startup and once through the menu.
const IngressoDiario kIngressi[] = {{"Avvio", true}, {"Apri", false}};

struct CasoAnnoDiario {
    const char* nome;
    QDate oggi;
    QDate mostrata; // today's day and month in the diary's year
};

// Case names tell why the year differs. A 29 February that the diary's year lacks falls back to 28
// February: 2028-02-29 with a 2027 diary shows 2027-02-28.
const CasoAnnoDiario kAnni[] = {
    {"BisestileLAnnoDopo", {2025, 3, 15}, {2024, 3, 15}},
    {"ComuneInUnBisestile", {2028, 3, 15}, {2027, 3, 15}},
    {"VentinoveFebbraioInUnAnnoComune", {2028, 2, 29}, {2027, 2, 28}},
    {"PrimoGennaioColDiarioDellAnnoPrima", {2026, 1, 1}, {2025, 1, 1}},
    {"StessoAnno", {2026, 3, 15}, {2026, 3, 15}},
};

// Fixture for the tests that need a diary already on disk at anno.vrl before the window starts.
class DiarioDiUnAnno : public ProgrammaTemporaneo {
protected:
    QString file() const { return percorso(QStringLiteral("VorlenFile/anno.vrl")); }

    // A diary written in its own year: a run on `giorno`, a race the day after.
    void scriviDiario(const QDate& giorno) {
        // The clock goes to 1 January of the diary's year before InizializzaAnno, because a fresh
        // year takes its dates from the clock.
        servizi.orologio.data = QDate(giorno.year(), 1, 1);
        InizializzaAnno();
        // Giorni is indexed by day of year from 1, so d for 15 March 2024 is 75 and the race lands
        // on record 76.
        const int d = giorno.dayOfYear();
        copiaNelGiorno(Giorni[d], giornoCompleto());
        Giorni[d + 1].Km = 100;
        Giorni[d + 1].Tipo = QStringLiteral("Gara");
        EXPECT_TRUE(SalvaFileAnno(file()));
    }
};

class AnnoDelDiario
    : public DiarioDiUnAnno,
      public testing::WithParamInterface<std::tuple<IngressoDiario, CasoAnnoDiario>> {};

// Shown on another year's date, the diary showed a neighbour's run and stored
// every day visited with this year's date.
TEST_P(AnnoDelDiario, SiMostraESiSalvaNelSuoAnno) {
    // The parameter is the product of kIngressi and kAnni.
    const auto& [ingresso, c] = GetParam();
    scriviDiario(c.mostrata);
    servizi.orologio.data = c.oggi;
    // nomeload must be written before avvia so that startup loads this diary instead of leaving
    // the fresh year.
    if (ingresso.avvio) scriviNomeload(file());
    frmMain& f = avvia();
    // Otherwise the dialog is queued with the diary's path before the menu click consumes it.
    if (!ingresso.avvio) {
        servizi.dialoghi.scelte = {file()};
        f.mnuFileOpen.click();
    }

    // The test fails if any message was shown, and prints the prompts.
    EXPECT_TRUE(servizi.messaggi.mostrati.empty())
        << servizi.messaggi.prompts().join(u'\n').toStdString();
    EXPECT_EQ(DataCorrente, c.mostrata);
    EXPECT_EQ(f.Anno, c.mostrata.year());
    EXPECT_EQ(GiornoAnno, c.mostrata.dayOfYear());
    EXPECT_EQ(f.lblData.Caption(), lineaData(c.mostrata));
    EXPECT_EQ(f.lblImmisPercorso.Caption(), QStringLiteral("Giro del lago"));
    EXPECT_EQ(f.lblNumKMPercorsi.Caption(), QStringLiteral("12"));
    EXPECT_EQ(f.lblNumGare.Caption(), QStringLiteral("0"));

    // Each day visited goes back into its record, with the date shown.
    f.lblData.Click();
    f.upGiorno.clickSu();
    f.upGiorno.clickGiu();
    f.mnuFileSave.click();
    const int anno = c.mostrata.year();
    // Reloaded from disk, every record d must be dated 1 January plus d-1 days. In a common year
    // record 366 is therefore expected as 1 January of the next year.
    ASSERT_TRUE(CaricaFileAnno(file()));
    QStringList spostati;
    for (int d = 1; d <= 366; ++d)
        if (Giorni[d].Data != QDate(anno, 1, 1).addDays(d - 1))
            spostati << QStringLiteral("%1: %2").arg(d).arg(Giorni[d].Data.toString(Qt::ISODate));
    EXPECT_TRUE(spostati.isEmpty()) << spostati.join(u' ').toStdString();
    EXPECT_EQ(Giorni[c.mostrata.dayOfYear()].Percorso, QStringLiteral("Giro del lago"));
}

// Two ways of opening times five years gives ten cases, each named from the pair.
INSTANTIATE_TEST_SUITE_P(Anni, AnnoDelDiario,
                         testing::Combine(testing::ValuesIn(kIngressi), testing::ValuesIn(kAnni)),
                         nomeDellaCoppia);

// The arrows stop at the ends of the diary's year, not of today's.
struct CasoFrecciaDiario {
    const char* nome;
    QDate oggi;
    // Pointer to member picking which arrow, day or month, the case clicks.
    UpDown frmMain::*freccia;
    bool avanti;
    QDate attesa; // in a diary of 2025
};

class FrecceDelDiario : public ProgrammaTemporaneo,
                        public testing::WithParamInterface<CasoFrecciaDiario> {};

TEST_P(FrecceDelDiario, RestanoNellAnnoDelDiario) {
    const CasoFrecciaDiario& c = GetParam();
    // The diary is saved in 2025 at prova.vrl, the path the startup tests expect to be loaded. The
    // clock then moves to another year.
    servizi.orologio.data = QDate(2025, 1, 1);
    InizializzaAnno();
    ASSERT_TRUE(SalvaFileAnno(percorso(QStringLiteral("VorlenFile/prova.vrl"))));
    servizi.orologio.data = c.oggi;
    frmMain& f = avvia();
    f.lblData.Click();
    UpDown& freccia = f.*c.freccia;
    if (c.avanti)
        freccia.clickSu();
    else
        freccia.clickGiu();
    EXPECT_EQ(DataCorrente, c.attesa);
    EXPECT_EQ(f.lblData.Caption(), lineaData(c.attesa));
}

// The last case starts on 31 January 2024 and shows 31 January 2025. Moving one month forward in
// 2025, a common year, lands on 28 February.
INSTANTIATE_TEST_SUITE_P(
    Bordi, FrecceDelDiario,
    testing::Values(
        CasoFrecciaDiario{
            "GiornoIndietroDal1Gennaio", {2026, 1, 1}, &frmMain::upGiorno, false, {2025, 1, 1}},
        CasoFrecciaDiario{
            "GiornoAvantiDal31Dicembre", {2026, 12, 31}, &frmMain::upGiorno, true, {2025, 12, 31}},
        CasoFrecciaDiario{
            "MeseIndietroDaGennaio", {2026, 1, 20}, &frmMain::upMese, false, {2025, 1, 20}},
        CasoFrecciaDiario{
            "MeseAvantiDaDicembre", {2026, 12, 5}, &frmMain::upMese, true, {2025, 12, 5}},
        CasoFrecciaDiario{
            "MeseAvantiVersoFebbraio", {2024, 1, 31}, &frmMain::upMese, true, {2025, 2, 28}}),
    nomeDelCaso);

class AnnoDiOggi : public ProgrammaTemporaneo {};

// A new diary is a fresh year: today's.
TEST_F(AnnoDiOggi, NuovoDopoUnDiarioDiUnAltroAnno) {
    servizi.orologio.data = QDate(2024, 1, 1);
    InizializzaAnno();
    ASSERT_TRUE(SalvaFileAnno(percorso(QStringLiteral("VorlenFile/prova.vrl"))));
    servizi.orologio.data = QDate(2026, 3, 15);
    frmMain& f = avvia();
    // Before "Nuovo", the shown date is the 2024 diary's year with today's day and month.
    ASSERT_EQ(DataCorrente, QDate(2024, 3, 15));
    servizi.dialoghi.scelte = {percorso(QStringLiteral("VorlenFile/nuovo.vrl"))};
    f.mnuFileNuovo.click();
    EXPECT_EQ(DataCorrente, QDate(2026, 3, 15));
    EXPECT_EQ(f.lblData.Caption(), lineaData(QDate(2026, 3, 15)));
    // In 2026, a common year, 15 March is day 31+28+15 = 74.
    EXPECT_EQ(Giorni[74].Data, QDate(2026, 3, 15));
}

// A diary cut in its 100th record, opened on 15 December 2026.
struct CasoDiarioTagliato {
    const char* nome;
    int anno;
};

// A leap year, a common year, and the clock's own year 2026.
const CasoDiarioTagliato kTagliati[] = {{"Bisestile", 2024}, {"Comune", 2025}, {"DiOggi", 2026}};

class DiarioTagliato
    : public DiarioDiUnAnno,
      public testing::WithParamInterface<std::tuple<IngressoDiario, CasoDiarioTagliato>> {};

// The days the damaged file did not give kept today's year: saved, the diary
// held days 1 to 100 of its own year and the rest two years later.
TEST_P(DiarioTagliato, SiSalvaTuttoNelSuoAnno) {
    const auto& [ingresso, c] = GetParam();
    const QDate corsa(c.anno, 3, 15);
    scriviDiario(corsa);
    QByteArray tagliato = leggiByte(file());
    qsizetype fine = 0;
    // Each day record takes 136 lines. After 99 whole records and 50 more lines, fine points just
    // past the last newline kept.
    for (int riga = 0; riga < 99 * 136 + 50; ++riga) // 50 values into day 100
        fine = tagliato.indexOf('\n', fine) + 1;
    tagliato.truncate(fine);
    scriviByte(file(), tagliato);
    // The clock is set to 15 December 2026 only after the file is cut, so the days the load never
    // reaches get 2026 dates.
    servizi.orologio.data = QDate(2026, 12, 15);
    if (ingresso.avvio) scriviNomeload(file());
    frmMain& f = avvia();
    if (!ingresso.avvio) {
        servizi.dialoghi.scelte = {file()};
        f.mnuFileOpen.click();
    }
    // The only message is the end-of-file error.
    ASSERT_EQ(servizi.messaggi.prompts(),
              QStringList{QStringLiteral("**ERRORE : 62 Input oltre la fine del file")});
    EXPECT_EQ(DataCorrente, QDate(c.anno, 12, 15));
    EXPECT_EQ(f.lblData.Caption(), lineaData(QDate(c.anno, 12, 15)));

    f.mnuFileSave.click();

    // The save leaves exactly one copy of the damaged file beside it, byte for byte the truncated
    // content.
    const QStringList copie = QDir(percorso(QStringLiteral("VorlenFile")))
                                  .entryList({QStringLiteral("anno.vrl.guasto-*")});
    EXPECT_EQ(copie.size(), 1);
    EXPECT_EQ(leggiByte(percorso(QStringLiteral("VorlenFile/") + copie.value(0))), tagliato);
    // The memory is reset with the 2026 clock before reloading, so a record the save did not write
    // in the diary's year would show up as out of year.
    InizializzaAnno();
    ASSERT_TRUE(CaricaFileAnno(file()));
    QStringList fuoriAnno;
    for (int d = 1; d <= 366; ++d)
        if (Giorni[d].Data != QDate(c.anno, 1, 1).addDays(d - 1))
            fuoriAnno << QStringLiteral("%1: %2").arg(d).arg(Giorni[d].Data.toString(Qt::ISODate));
    EXPECT_TRUE(fuoriAnno.isEmpty()) << fuoriAnno.join(u' ').toStdString();
    EXPECT_EQ(Giorni[corsa.dayOfYear()].Percorso, QStringLiteral("Giro del lago"));
    EXPECT_EQ(Giorni[corsa.dayOfYear() + 1].Tipo, QStringLiteral("Gara"));
    // Record 100, the one cut in the middle, still carries its own day number.
    EXPECT_EQ(Giorni[100].Giorno, 100);
}

INSTANTIATE_TEST_SUITE_P(Anni, DiarioTagliato,
                         testing::Combine(testing::ValuesIn(kIngressi),
                                          testing::ValuesIn(kTagliati)),
                         nomeDellaCoppia);
