/*
 * Tests Module1::RicercaMedie over the global Giorni diary, and the period checks behind the
 * search window. Each case first writes the diary, either with scriviDiarioStatistiche or with
 * scriviCorse for 2008. It then runs the search and checks which days are listed, the four total
 * texts, the 43-character layout of each line, and the per-run paces. A ServiziFinti lives through
 * each search, so the cases can assert that no message was shown. ControllaPeriodo is checked
 * separately: each of its six boxes yields an ordered list of corrections, and a flag marks the
 * period as refused.
 */
#include "data/Ricerca.h"
#include "DiarioStatistiche.h"
#include "Finti.h"
#include "NomeDelCaso.h"
#include "data/Giorni.h"
#include "data/Module1.h"

#include <gtest/gtest.h>
#include <vector>

using Module1::Giorni;

namespace {

// The days whose lines a search listed, read back from the dates of its lines.
std::vector<int> giorniTrovati(const RisultatoRicerca& r) {
    // Only the day of the month is kept from each line's date, so the expected lists hold
    // day-of-month numbers.
    std::vector<int> giorni;
    for (const QString& riga : r.Righe)
        giorni.push_back(QDate::fromString(riga.mid(32, 10), QStringLiteral("dd/MM/yyyy")).day());
    return giorni;
}

struct CasoCriteri {
    const char* nome;
    CriteriRicerca criteri;
    std::vector<int> giorni;
};

// A zero in any part leaves that end of the period unset; the GiornoZeroNonEUnEstremo case below
// shows that such an end limits nothing.
CriteriRicerca periodo(int g1, int m1, int a1, int g2, int m2, int a2) {
    CriteriRicerca c;
    c.GiornoInizio = int16_t(g1);
    c.MeseInizio = int16_t(m1);
    c.AnnoInizio = int16_t(a1);
    c.GiornoFine = int16_t(g2);
    c.MeseFine = int16_t(m2);
    c.AnnoFine = int16_t(a2);
    return c;
}

// Sets one member, reached through a pointer to member, on otherwise default criteria, so each
// case tests a single criterion in isolation.
template <typename Campo, typename Valore> CriteriRicerca con(Campo campo, Valore valore) {
    CriteriRicerca c;
    c.*campo = valore;
    return c;
}

class CriteriTest : public testing::TestWithParam<CasoCriteri> {
protected:
    ServiziFinti servizi;
    // The diary is rewritten before every case, so the cases cannot affect each other through
    // Giorni.
    void SetUp() override { scriviDiarioStatistiche(); }
};

} // namespace

// Days 4 and 10 have no distance; day 13 lies after the day shown.
TEST_P(CriteriTest, TrovaLeCorseDelPeriodoCheSoddisfanoOgniCriterio) {
    const RisultatoRicerca r = Module1::RicercaMedie(GetParam().criteri);
    EXPECT_EQ(giorniTrovati(r), GetParam().giorni);
    // The run count must match the listed lines exactly.
    EXPECT_EQ(r.NumCorse, static_cast<int16_t>(GetParam().giorni.size()));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

// Texts are matched without regard to case ("LENTO", "inverno"). Leading blanks in Km and
// Ripetizioni are kept as written, so " 5,300" and "12,500" align differently. CorridoriOltre32767
// checks a count beyond the 16-bit range.
INSTANTIATE_TEST_SUITE_P(
    Combinazioni, CriteriTest,
    testing::ValuesIn(std::vector<CasoCriteri>{
        {"Nessuno", {}, {1, 2, 3, 5, 6, 7, 8, 9, 11, 12}},
        {"SoloFine", periodo(0, 0, 0, 7, 1, 2024), {1, 2, 3, 5, 6, 7}},
        {"SoloInizio", periodo(8, 1, 2024, 0, 0, 0), {8, 9, 11, 12}},
        {"InizioEFine", periodo(3, 1, 2024, 8, 1, 2024), {3, 5, 6, 7, 8}},
        {"UnGiornoSolo", periodo(5, 1, 2024, 5, 1, 2024), {5}},
        {"GiornoZeroNonEUnEstremo",
         periodo(0, 5, 2024, 0, 1, 2023),
         {1, 2, 3, 5, 6, 7, 8, 9, 11, 12}},
        {"Percorso", con(&CriteriRicerca::Percorso, QStringLiteral("parco")), {1, 3, 8, 12}},
        {"PercorsoDiBianchi", con(&CriteriRicerca::Percorso, QStringLiteral("  ")), {6}},
        {"Lunghezza", con(&CriteriRicerca::Lunghezza, QStringLiteral("Corto")), {6, 9, 11}},
        {"Km", con(&CriteriRicerca::Km, QStringLiteral(" 5,300")), {1, 7, 11}},
        {"KmDueCifre", con(&CriteriRicerca::Km, QStringLiteral("12,500")), {8}},
        {"KmMetriATreCifre", con(&CriteriRicerca::Km, QStringLiteral(" 5,050")), {3, 9}},
        {"KmSenzaMetri", con(&CriteriRicerca::Km, QStringLiteral("10,000")), {2, 12}},
        {"Andatura", con(&CriteriRicerca::Andatura, QStringLiteral("LENTO")), {1, 3, 6, 8, 11}},
        {"Fondo", con(&CriteriRicerca::Fondo, QStringLiteral("Sterrato")), {2, 7, 9}},
        {"Tipo", con(&CriteriRicerca::Tipo, QStringLiteral("Ripetute")), {2, 6, 9}},
        {"Stagione", con(&CriteriRicerca::Stagione, QStringLiteral("inverno")), {1, 2, 3}},
        {"Meteo", con(&CriteriRicerca::Meteo, QStringLiteral("Nuvoloso")), {2, 7, 8}},
        {"Temperatura", con(&CriteriRicerca::Temperatura, QStringLiteral("Mite")), {2, 6}},
        {"Corridori", con(&CriteriRicerca::Corridori, 3), {5, 11}},
        {"CorridoriOltre32767", con(&CriteriRicerca::Corridori, 40000), {2, 6, 12}},
        {"Peso", con(&CriteriRicerca::Peso, int16_t(70)), {1, 5, 7}},
        {"Ripetizioni",
         con(&CriteriRicerca::Ripetizioni, QStringLiteral(" 5 x 1000 @ 3:05")),
         {1, 5, 9}},
        {"RipetizioniDueCifre",
         con(&CriteriRicerca::Ripetizioni, QStringLiteral("10 x 400  @ 1:30")),
         {2, 7}},
        {"SoloSuGiorniSenzaDistanza", con(&CriteriRicerca::Corridori, 7), {}},
        {"OltreIlGiornoMostrato", con(&CriteriRicerca::Percorso, QStringLiteral("Oltre")), {}},
        {"PiuCriteriEPeriodo",
         [] {
             // Every criterion must hold together with the period: of days 1 to 6, only day 5
             // qualifies.
             CriteriRicerca c = periodo(1, 1, 2024, 6, 1, 2024);
             c.Percorso = QStringLiteral("Lago");
             c.Lunghezza = QStringLiteral("lungo");
             c.Andatura = QStringLiteral("Veloce");
             return c;
         }(),
         {5}},
    }),
    nomeDelCaso);

namespace {

struct CorsaDel2008 {
    int giorno; // of 2008
    int km, metri;
    const char* tempo;
    const char* media;
};

// 2008 emptied, the runs written into it, every day up to 31 December shown.
void scriviCorse(const std::vector<CorsaDel2008>& corse) {
    for (int d = 0; d <= 366; ++d) {
        Giorni[d] = RecordGiorno{};
        Giorni[d].Giorno = int16_t(d);
        Giorni[d].Data = QDate(2008, 1, 1).addDays(d - 1);
        // Corridori is set to 1 on every day, so that days carry a runner count even without a
        // run.
        Giorni[d].Corridori = 1;
    }
    // A later entry for the same day overwrites an earlier one.
    for (const CorsaDel2008& c : corse) {
        RecordGiorno& g = Giorni[c.giorno];
        g.Km = int16_t(c.km);
        g.Metri = int16_t(c.metri);
        g.TempoImpiegato = QString::fromUtf8(c.tempo);
        g.MediaKm = QString::fromUtf8(c.media);
    }
    // 2008 is a leap year, so 366 shows the whole year up to 31 December.
    Module1::GiornoAnno = 366;
}

struct CasoTotali {
    const char* nome;
    std::vector<CorsaDel2008> corse;
    const char* corseTesto;
    const char* km;
    const char* tempi;
    const char* media;
};

class TotaliTest : public testing::TestWithParam<CasoTotali> {
protected:
    ServiziFinti servizi;
};

} // namespace

TEST_P(TotaliTest, CorseKmTempiEMediaComeLiMostraLaFinestra) {
    const CasoTotali& caso = GetParam();
    scriviCorse(caso.corse);
    const RisultatoRicerca r = Module1::RicercaMedie({});
    EXPECT_EQ(r.TestoCorse(), QString::fromUtf8(caso.corseTesto));
    EXPECT_EQ(r.TestoKm(), QString::fromUtf8(caso.km));
    EXPECT_EQ(r.TestoTempi(), QString::fromUtf8(caso.tempi));
    EXPECT_EQ(r.TestoMedia(), QString::fromUtf8(caso.media));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

// In OreMinutiSecondiRiportati, 0:52:30 plus 1:10:45 carries into 2:03:15, and paces of 315 and
// 354 seconds average to 334.5, which is shown truncated as 5:34. In MetriRiportatiNeiKm, 600 m
// plus 500 m carry into 16,100 km. A whole number of kilometres drops its decimals, as in " 16".
// Thousands of kilometres take a dot, as in 1.350.
INSTANTIATE_TEST_SUITE_P(
    Casi, TotaliTest,
    testing::ValuesIn(std::vector<CasoTotali>{
        {"NessunaCorsa", {}, " 0", " ", " 0:00:00", " 0:00"},
        {"OreMinutiSecondiRiportati",
         {{10, 10, 0, "0:52:30", "5:15"}, {11, 12, 0, "1:10:45", "5:54"}},
         " 2",
         " 22",
         " 2:03:15",
         " 5:34"},
        {"MetriRiportatiNeiKm",
         {{10, 10, 600, "", ""}, {11, 5, 500, "", ""}},
         " 2",
         " 16,100",
         " 0:00:00",
         " 0:00"},
        {"MetriTondiSenzaParte",
         {{10, 10, 500, "", ""}, {11, 5, 500, "", ""}},
         " 2",
         " 16",
         " 0:00:00",
         " 0:00"},
        {"MetriATreCifre",
         {{10, 7, 20, "", ""}, {11, 0, 30, "", ""}},
         " 2",
         " 7,050",
         " 0:00:00",
         " 0:00"},
        {"MenoDiUnChilometro", {{10, 0, 800, "", ""}}, " 1", " 0,800", " 0:00:00", " 0:00"},
        {"Migliaia",
         {{10, 450, 0, "", ""}, {11, 450, 0, "", ""}, {12, 450, 0, "", ""}},
         " 3",
         " 1.350",
         " 0:00:00",
         " 0:00"},
        {"MediaTroncata",
         {{10, 5, 0, "0:25:00", "5:00"}, {11, 5, 0, "0:27:35", "5:31"}},
         " 2",
         " 10",
         " 0:52:35",
         " 5:15"},
        // Only the runs that have a pace are averaged; every run is counted.
        {"CorsaSenzaTempoFuoriDallaMedia",
         {{10, 5, 0, "0:30:00", "6:00"}, {11, 5, 0, "", ""}},
         " 2",
         " 10",
         " 0:30:00",
         " 6:00"},
        {"NoveCorseSenzaTempo",
         {{1, 5, 0, "0:25:00", "5:00"},
          {2, 1, 0, "", ""},
          {3, 1, 0, "", ""},
          {4, 1, 0, "", ""},
          {5, 1, 0, "", ""},
          {6, 1, 0, "", ""},
          {7, 1, 0, "", ""},
          {8, 1, 0, "", ""},
          {9, 1, 0, "", ""},
          {10, 1, 0, "", ""}},
         " 10",
         " 14",
         " 0:25:00",
         " 5:00"},
        // Times are split as texts: long parts count, unreadable ones add nothing.
        {"TempiStraniSenzaErrore",
         {{10, 1, 0, "1234:05:07", "x:y"}, {11, 1, 0, "abc", "7"}, {12, 1, 0, "0:99999999:1", ""}},
         " 3",
         " 3",
         " 1234:05:08",
         " 7:00"},
    }),
    nomeDelCaso);

// Lines are 43 characters wide: the distance ends at column 6, the time sits in columns 10 to 16,
// the pace ends at column 25, and the date fills columns 32 to 41.
TEST(RigheRicercaTest, QuarantatreCaratteriInColonnaSottoLeIntestazioni) {
    ServiziFinti servizi;
    scriviCorse({{65, 10, 500, "0:52:30", "5:00"},
                 {70, 3, 200, "", ""},
                 {71, 1, 0, "0:10:30", "10:30"},
                 {72, 0, 800, "0:04:00", "5:00"}});
    const RisultatoRicerca r = Module1::RicercaMedie({});
    ASSERT_EQ(r.Righe.size(), 4);
    EXPECT_EQ(r.Righe[0], QStringLiteral(" 10,500   0:52:30     5:00      05/03/2008 "));
    // A run with no time or pace leaves 25 blanks between its distance and its date.
    EXPECT_EQ(r.Righe[1],
              QStringLiteral("  3,200") + QString(25, u' ') + QStringLiteral("10/03/2008 "));
    EXPECT_EQ(r.Righe[2], QStringLiteral("  1,000   0:10:30    10:30      11/03/2008 "));
    EXPECT_EQ(r.Righe[3], QStringLiteral("  0,800   0:04:00     5:00      12/03/2008 "));
    for (const QString& riga : r.Righe)
        EXPECT_EQ(riga.size(), Module1::kLunghezzaRigaRicerca);
}

// A pace of up to 9 minutes starts a column later than one of 10 or more, so
// that the minutes' last digit and the colon line up under each other.
TEST(RigheRicercaTest, IlPassoSiIncolonnaSullUltimaCifraDeiMinuti) {
    // A pace of up to 9 minutes gets two leading blanks and one of 10 or more gets one, so the
    // last digit of the minutes always falls at column 23.
    struct Caso {
        const char* passo;
        const char* colonne; // columns 21-26 of the line
    };
    const Caso casi[] = {
        {"5:00", "  5:00"}, {"9:30", "  9:30"}, {"10:05", " 10:05"}, {"10:30", " 10:30"}};
    std::vector<CorsaDel2008> corse;
    for (int d = 0; d < int(std::size(casi)); ++d)
        corse.push_back({10 + d, 2, 0, "0:20:00", casi[d].passo});
    ServiziFinti servizi;
    scriviCorse(corse);
    const RisultatoRicerca r = Module1::RicercaMedie({});
    ASSERT_EQ(r.Righe.size(), qsizetype(std::size(casi)));
    for (std::size_t d = 0; d < std::size(casi); ++d) {
        SCOPED_TRACE(casi[d].passo);
        const QString& riga = r.Righe[qsizetype(d)];
        EXPECT_EQ(riga.mid(20, 6), QString::fromLatin1(casi[d].colonne));
        // The six columns after the pace stay blank, whatever the pace's length.
        EXPECT_EQ(riga.mid(26, 6), QString(6, u' '));
        EXPECT_EQ(riga.size(), kLunghezzaRigaRicerca);
    }
}

TEST(RigheRicercaTest, UnTempoTroppoLungoNonAllungaLaRiga) {
    ServiziFinti servizi;
    scriviCorse({{10, 1, 0, "", "5:00"}});
    // The 60-digit time is set after scriviCorse, straight into the diary.
    Giorni[10].TempoImpiegato = QString(60, u'9');
    const RisultatoRicerca r = Module1::RicercaMedie({});
    ASSERT_EQ(r.Righe.size(), 1);
    EXPECT_EQ(r.Righe[0].size(), Module1::kLunghezzaRigaRicerca);
    EXPECT_EQ(r.Righe[0].mid(32, 10), QStringLiteral("10/01/2008"));
}

TEST(PassiRicercaTest, IlPassoDiOgniCorsaInOrdineDiGiorno) {
    ServiziFinti servizi;
    scriviCorse({{3, 5, 0, "0:25:35", "5:07"},
                 {4, 5, 0, "", ""},
                 {5, 5, 0, "0:22:55", "4:35"},
                 {6, 1, 0, "0:10:30", "10:30"}});
    const RisultatoRicerca r = Module1::RicercaMedie({});
    // Seconds per kilometre, so that 4:59 and 5:00 lie one second apart.
    EXPECT_EQ(r.Medie[1], 307);
    // A run with no pace keeps 0 in its slot.
    EXPECT_EQ(r.Medie[2], 0);
    EXPECT_EQ(r.Medie[3], 275);
    EXPECT_EQ(r.Medie[4], 630);
    // The slot after the last run is 0 as well.
    EXPECT_EQ(r.Medie[5], 0);
}

TEST(PassiRicercaTest, OltreLaTrecentocinquantesimaCorsaContaEdELElencata) {
    ServiziFinti servizi;
    std::vector<CorsaDel2008> corse;
    for (int d = 1; d <= 366; ++d)
        corse.push_back({d, 5, 0, "0:25:00", "5:00"});
    scriviCorse(corse);
    const RisultatoRicerca r = Module1::RicercaMedie({});
    EXPECT_EQ(r.NumCorse, 366);
    EXPECT_EQ(r.Righe.size(), 366);
    // Runs past the 350th still get their pace stored, up to entry 366.
    EXPECT_EQ(r.Medie[351], 300);
    EXPECT_EQ(r.Medie[366], 300);
    // 366 runs of 5 km make 1830 km, and 366 runs of 25 minutes make 9150 minutes, which is
    // 152:30:00.
    EXPECT_EQ(r.TestoKm(), QStringLiteral(" 1.830"));
    EXPECT_EQ(r.TestoTempi(), QStringLiteral(" 152:30:00"));
}

TEST(PeriodoRicercaTest, UnEstremoCheNonEUnaDataEErrore13) {
    scriviCorse({{10, 5, 0, "", ""}});
    // 31 April is not a date, so the search fails with a type mismatch.
    EXPECT_EQ(erroreDi([&] { Module1::RicercaMedie(periodo(31, 4, 2008, 0, 0, 0)); }),
              Err::TipoNonCorrispondente);
}

namespace {

struct Correzione {
    // Index 0 to 5 of the corrected box; -1 marks the period as a whole, which comes with the "end
    // before start" message.
    int casella;
    const char* testo;
    std::string messaggio;
};

struct CasoPeriodo {
    const char* nome;
    std::array<const char*, 6> caselle;
    std::vector<Correzione> correzioni;
    bool rifiutato;
};

class ControlloPeriodoTest : public testing::TestWithParam<CasoPeriodo> {};

// Pads a message with n trailing blanks; each expected message below carries the exact padding.
QString bianchi(const char* testo, int n) {
    return QString::fromUtf8(testo) + QString(n, u' ');
}

} // namespace

TEST_P(ControlloPeriodoTest, CorreggeEAnnunciaUnaCasellaAllaVolta) {
    const CasoPeriodo& caso = GetParam();
    std::array<QString, 6> caselle;
    for (std::size_t i = 0; i < 6; ++i)
        caselle[i] = QString::fromUtf8(caso.caselle[i]);
    const EsitoPeriodo esito = Module1::ControllaPeriodo(caselle);
    // Asserted rather than expected, so the loop below never reads past the shorter list.
    ASSERT_EQ(esito.correzioni.size(), caso.correzioni.size());
    for (std::size_t i = 0; i < caso.correzioni.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(esito.correzioni[i].casella, caso.correzioni[i].casella);
        EXPECT_EQ(esito.correzioni[i].testo, QString::fromUtf8(caso.correzioni[i].testo));
        EXPECT_EQ(esito.correzioni[i].messaggio.toStdString(), caso.correzioni[i].messaggio);
    }
    EXPECT_EQ(esito.rifiutato, caso.rifiutato);
}

const std::string kMax30I = bianchi("DATA INIZIO  MAX 30 GIORNI", 17).toStdString();
const std::string kMax28I = bianchi("DATA INIZIO  MAX 28 GIORNI", 17).toStdString();
const std::string kMinGiornoI = bianchi("DATA INIZIO  MIN GIORNO 1", 17).toStdString();
const std::string kMinMeseI = bianchi("DATA INIZIO  MIN MESE  1", 15).toStdString();
const std::string kAnnoI = bianchi("DATA INIZIO  ANNO 2007", 17).toStdString();
const std::string kMax30F = bianchi("DATA FINE  MAX 30 GIORNI", 17).toStdString();
const std::string kMax28F = bianchi("DATA FINE  MAX 28 GIORNI", 17).toStdString();
const std::string kMinMeseF = bianchi("DATA FINE  MIN MESE  1", 16).toStdString();
const std::string kAnnoF = bianchi("DATA FINE  ANNO 2007", 17).toStdString();
const std::string kMinore = bianchi("DATA FINE MINORE DELLA DATA INIZIO", 17).toStdString();

// Corrections come in box order. In VentinoveFebbraioPrimaDel2007, the day is cut to 28 before the
// year is raised to 2007. Empty boxes of the start are filled with 1, 1 and 2007, while an empty
// end leaves the period refused. FineSenzaInizio fills only the end's month and year, and the
// period is then accepted.
INSTANTIATE_TEST_SUITE_P(
    Casi, ControlloPeriodoTest,
    testing::ValuesIn(std::vector<CasoPeriodo>{
        {"Vuoto", {"", "", "", "", "", ""}, {}, false},
        {"TrentunoAprile", {"31", "4", "2008", "31", "12", "2008"}, {{0, "30", kMax30I}}, false},
        {"TrentunoGiugnoFine", {"1", "1", "2008", "31", "6", "2008"}, {{3, "30", kMax30F}}, false},
        {"VentinoveFebbraioBisestile", {"29", "2", "2008", "29", "2", "2008"}, {}, false},
        {"VentinoveFebbraioComune",
         {"29", "2", "2009", "29", "2", "2010"},
         {{0, "28", kMax28I}, {3, "28", kMax28F}},
         false},
        {"TrentaFebbraioBisestile",
         {"30", "2", "2008", "31", "12", "2008"},
         {{0, "29", kMax28I}},
         false},
        // The year decides once raised to 2007, which is not a leap year.
        {"VentinoveFebbraioPrimaDel2007",
         {"29", "2", "2004", "1", "3", "2008"},
         {{0, "28", kMax28I}, {2, "2007", kAnnoI}},
         false},
        {"SoloGiornoInizio",
         {"5", "", "", "", "", ""},
         {{1, "1", kMinMeseI}, {2, "2007", kAnnoI}, {-1, "", kMinore}},
         true},
        {"SoloAnnoInizio",
         {"", "", "2008", "1", "1", "2009"},
         {{0, "1", kMinGiornoI}, {1, "1", kMinMeseI}},
         false},
        {"InizioSenzaFine", {"1", "1", "2008", "", "", ""}, {{-1, "", kMinore}}, true},
        {"FineSenzaInizio",
         {"", "", "", "10", "", ""},
         {{4, "1", kMinMeseF}, {5, "2007", kAnnoF}},
         false},
        {"AnnoDopo", {"20", "12", "2008", "10", "1", "2009"}, {}, false},
        {"FinePrimaDellInizio", {"10", "1", "2009", "20", "12", "2008"}, {{-1, "", kMinore}}, true},
        {"StessoGiorno", {"7", "3", "2008", "7", "3", "2008"}, {}, false},
    }),
    nomeDelCaso);

TEST(LimitiPeriodoTest, OgniCasellaColSuoLimiteEMessaggio) {
    const std::vector<std::pair<int, QString>> attesi = {
        {31, bianchi("MAX 31 GIORNI", 17)},   {12, bianchi("MAX 12 MESI", 19)},
        {2099, bianchi("MAX ANNO 2099", 17)}, {31, bianchi("MAX 31 GIORNI", 17)},
        {12, bianchi("MAX 12 MESI", 19)},     {2099, bianchi("MAX ANNO 2099", 17)},
    };
    // Day boxes are limited to 31, month boxes to 12 and year boxes to 2099, for the start and the
    // end alike.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Module1::LimiteCasellaPeriodo(i), attesi[i].first) << i;
        EXPECT_EQ(Module1::MessaggioLimitePeriodo(i), attesi[i].second) << i;
    }
}
