/*
 * Tests the year of day records held in Giorni. InizializzaAnno dates each record from 1 January
 * of the clock's year and clears the rest, keeping each record's first note and leaving record 0
 * alone. AzzeraRecordGiorno clears one record but keeps its index and date, and throws error 9
 * outside 0 to 366. OggiNellAnnoDelDiario moves today's day and month into the year of record 1.
 * Each test builds its own ServiziFinti, which supplies the clock and records any message shown.
 */
#include "data/Giorni.h"
#include "Finti.h"
#include "NomeDelCaso.h"
#include "RecordDiProva.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

using Module1::Giorni;

namespace {

struct DataDelGiorno {
    QDate oggi;
    int giorno;
    QDate attesa;
};

// Names a failing case in gtest output by today's date and the index, leaving the expected date
// out.
void PrintTo(const DataDelGiorno& c, std::ostream* os) {
    *os << "oggi " << c.oggi.toString(Qt::ISODate).toStdString() << ", giorno " << c.giorno;
}

class InizializzaAnnoTest : public testing::TestWithParam<DataDelGiorno> {};

} // namespace

TEST_P(InizializzaAnnoTest, DataIlGiornoDal1GennaioDellAnnoDiOggi) {
    ServiziFinti servizi;
    servizi.orologio.data = GetParam().oggi;
    Module1::InizializzaAnno();
    EXPECT_EQ(Giorni[GetParam().giorno].Data, GetParam().attesa);
    EXPECT_EQ(Giorni[GetParam().giorno].Giorno, GetParam().giorno);
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

// 2024 is a leap year, so index 60 is 29 February and 366 is 31 December; in 2026 index 60 is 1
// March and 366 spills into 1 January 2027.
INSTANTIATE_TEST_SUITE_P(
    AnniBisestiliEComuni, InizializzaAnnoTest,
    testing::Values(DataDelGiorno{{2024, 7, 1}, 1, {2024, 1, 1}},
                    DataDelGiorno{{2024, 7, 1}, 60, {2024, 2, 29}},
                    DataDelGiorno{{2024, 7, 1}, 366, {2024, 12, 31}},
                    DataDelGiorno{{2026, 3, 15}, 59, {2026, 2, 28}},
                    DataDelGiorno{{2026, 3, 15}, 60, {2026, 3, 1}},
                    DataDelGiorno{{2026, 3, 15}, 366, {2027, 1, 1}},
                    // The clock, not the date shown, gives the year, even past 2099.
                    DataDelGiorno{{2105, 6, 1}, 1, {2105, 1, 1}}),
    [](const testing::TestParamInfo<DataDelGiorno>& i) {
        // Builds names such as Oggi20240701Giorno60 from the date without separators and the
        // index.
        return "Oggi" + i.param.oggi.toString(QStringLiteral("yyyyMMdd")).toStdString() + "Giorno" +
               std::to_string(i.param.giorno);
    });

TEST(InizializzaAnno, SvuotaOgniGiornoTranneIlRecordZeroELaNotaZero) {
    ServiziFinti servizi;
    // Record 0 holds known values before the reset and must come out equal to them.
    riempiGiorno(Giorni[0], 0);
    riempiAnno();
    Module1::InizializzaAnno();

    RecordGiorno fresco;
    fresco.Giorno = 200;
    // The fake clock keeps its default date, whose year gives day 200 the date 19 July 2026.
    fresco.Data = QDate(2026, 7, 19);
    fresco.Corridori = 1;
    // A cleared record has only its index, date and Corridori 1, yet its first note keeps its
    // text.
    EXPECT_EQ(descrivi(Giorni[200]), descrivi(fresco));
    EXPECT_EQ(Giorni[200].Note[0], QStringLiteral("nota 0 del giorno 200 àèìòù"));

    RecordGiorno zero;
    riempiGiorno(zero, 0);
    EXPECT_EQ(descrivi(Giorni[0]), descrivi(zero));
    // Reset so the filled record 0 does not carry into other tests.
    Giorni[0] = RecordGiorno{};
}

TEST(AzzeraRecordGiorno, SvuotaSoloQuelGiornoTenendoGiornoEData) {
    riempiAnno();
    Module1::AzzeraRecordGiorno(100);

    RecordGiorno atteso;
    atteso.Giorno = 100;
    // The date riempiAnno gave day 100 survives the reset.
    atteso.Data = QDate(2024, 4, 9);
    atteso.Corridori = 1;
    EXPECT_EQ(descrivi(Giorni[100]), descrivi(atteso));
    EXPECT_EQ(Giorni[100].Note[0], QStringLiteral("nota 0 del giorno 100 àèìòù"));

    // Neighbours 99 and 101 must keep the values riempiAnno gave them.
    RecordGiorno vicino;
    riempiGiorno(vicino, 99);
    EXPECT_EQ(descrivi(Giorni[99]), descrivi(vicino));
    riempiGiorno(vicino, 101);
    EXPECT_EQ(descrivi(Giorni[101]), descrivi(vicino));
}

TEST(AzzeraRecordGiorno, UnIndiceFuoriDa0A366EErrore9PerIlChiamante) {
    ServiziFinti servizi;
    // One index just outside each end of the range 0 to 366.
    for (const int16_t indice : {int16_t{-1}, int16_t{367}}) {
        try {
            Module1::AzzeraRecordGiorno(indice);
            ADD_FAILURE() << indice;
        } catch (const RuntimeError& e) {
            // The error reaches the caller as a RuntimeError numbered 9, and no message is shown
            // for it.
            EXPECT_EQ(e.number, 9);
        }
    }
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

namespace {

struct CasoOggiNelDiario {
    const char* nome;
    QDate oggi;
    QDate primo; // the date record 1 carries
    QDate attesa;
};

class OggiNelDiario : public testing::TestWithParam<CasoOggiNelDiario> {};

} // namespace

TEST_P(OggiNelDiario, IlGiornoEIlMeseDiOggiNellAnnoDeiRecord) {
    const CasoOggiNelDiario& c = GetParam();
    ServiziFinti servizi;
    servizi.orologio.data = c.oggi;
    Giorni[1].Data = c.primo;
    // For example, today 29 February 2024 with record 1 on 1 January 2023 gives 28 February 2023,
    // since 2023 has no 29 February.
    EXPECT_EQ(Module1::OggiNellAnnoDelDiario(), c.attesa);
}

INSTANTIATE_TEST_SUITE_P(
    Anni, OggiNelDiario,
    testing::Values(
        CasoOggiNelDiario{"StessoAnno", {2026, 3, 15}, {2026, 1, 1}, {2026, 3, 15}},
        CasoOggiNelDiario{"BisestileLAnnoDopo", {2025, 3, 15}, {2024, 1, 1}, {2024, 3, 15}},
        CasoOggiNelDiario{"ComuneLAnnoPrima", {2024, 3, 15}, {2025, 1, 1}, {2025, 3, 15}},
        CasoOggiNelDiario{
            "VentinoveFebbraioInUnAnnoComune", {2024, 2, 29}, {2023, 1, 1}, {2023, 2, 28}},
        CasoOggiNelDiario{
            "VentinoveFebbraioInUnBisestile", {2024, 2, 29}, {2020, 1, 1}, {2020, 2, 29}},
        CasoOggiNelDiario{"PrimoGennaio", {2026, 1, 1}, {2025, 1, 1}, {2025, 1, 1}},
        CasoOggiNelDiario{"TrentunoDicembre", {2026, 12, 31}, {2024, 1, 1}, {2024, 12, 31}},
        // Without a readable 1 January the diary is taken to be of today's year.
        CasoOggiNelDiario{"DataIllegibile", {2026, 3, 15}, QDate(), {2026, 3, 15}},
        CasoOggiNelDiario{"NonUnPrimoGennaio", {2026, 3, 15}, {2024, 1, 2}, {2026, 3, 15}}),
    nomeDelCaso);
