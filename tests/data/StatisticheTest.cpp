/*
 * Checks the frequency statistics of Module1. ContaFrequenze fills the shared Frequenze table from
 * the diary days up to GiornoAnno. RigheStatistica and VociValori turn that table into window
 * lines and search entries, and TitoloDelCampo and CampoDelTitolo map a field to its title and
 * back. Every test works on globals, so tables are dirtied before counting, which proves that a
 * count clears whatever it does not overwrite. ChiaveDistanza and ChiaveRipetizioni build the
 * fixed-width texts that the Km and Ripetizioni rows show.
 */
#include "data/Statistiche.h"
#include "DiarioStatistiche.h"
#include "Finti.h"
#include "NomeDelCaso.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using Module1::Frequenze;

namespace {

// What a row of the table shows: the text, or the number of Corridori and Peso.
struct RigaAttesa {
    const char* valore;
    // Expected Frequenza of the row.
    int frequenza;
};

// One field's whole expected outcome, kept in one place so every view of the same count is checked
// against the same data; nome becomes the test name through nomeDelCaso.
struct CasoCampo {
    const char* nome;
    CampoStatistica campo;
    // Checked both ways: TitoloDelCampo must give it and CampoDelTitolo must map it back to campo,
    // so two fields cannot share a title without one case failing.
    const char* titolo;
    // Non-empty rows of Frequenze from row 1 on, in table order; empty rows are skipped here, so
    // these entries carry no row numbers.
    std::vector<RigaAttesa> righe;
    // Lines from RigheStatistica as (row, text); each text is 40 characters: the value padded to
    // 30, the count right-aligned in 6, then 4 blanks.
    std::vector<std::pair<int, const char*>> righeFinestra;
    // Entries from VociValori as (row, value), with the same row numbers as the window lines.
    std::vector<std::pair<int, const char*>> vociRicerca;
};

// Both overloads turn pairs into int and std::string, so EXPECT_EQ compares like with like and
// prints readable text on a mismatch.
std::vector<std::pair<int, std::string>> comeTesti(const std::vector<RigaFrequenze>& righe) {
    std::vector<std::pair<int, std::string>> testi;
    for (const RigaFrequenze& r : righe)
        testi.emplace_back(r.Riga, r.Testo.toStdString());
    return testi;
}

std::vector<std::pair<int, std::string>>
comeTesti(const std::vector<std::pair<int, const char*>>& righe) {
    std::vector<std::pair<int, std::string>> testi;
    for (const auto& [riga, testo] : righe)
        testi.emplace_back(riga, testo);
    return testi;
}

// Every row of Frequenze, each left behind by an earlier statistic.
void riempiDiVecchio() {
    // The bound is inclusive, so the last row, kVociStatistica, is dirtied too and must be cleared
    // by the count.
    for (int i = 0; i <= Module1::kVociStatistica; ++i)
        Frequenze[i] = VoceStatistica{QStringLiteral("vecchio"), 9, 9};
    // Row 0 starts empty; the test then checks that counting leaves it empty.
    Frequenze[0] = VoceStatistica{};
}

// Fixture for the twelve field cases; servizi records every message box, and no case may show one.
class ContaFrequenzeTest : public testing::TestWithParam<CasoCampo> {
protected:
    ServiziFinti servizi;
    void SetUp() override {
        // The diary is written first and the table dirtied after it, so the stale rows are in
        // place when ContaFrequenze runs, whatever writing the diary does.
        scriviDiarioStatistiche();
        riempiDiVecchio();
    }
};

} // namespace

// Each case counts its field once and then checks the table, the window lines, the search entries
// and the title mapping against the same expected data.
TEST_P(ContaFrequenzeTest, ContaIGiorniFinoAlGiornoMostratoPerFrequenzaCalante) {
    const CasoCampo& caso = GetParam();
    Module1::ContaFrequenze(caso.campo);

    // Numeric fields keep their number in Valore and must leave Descrizione empty; text fields are
    // read from Descrizione.
    const bool numerico = Module1::CampoNumerico(caso.campo);
    std::vector<std::pair<std::string, int>> trovate;
    for (int i = 1; i <= Module1::kVociStatistica; ++i) {
        const VoceStatistica& v = Frequenze[i];
        const QString valore = numerico ? QString::number(v.Valore) : v.Descrizione;
        // A row with no count must be fully cleared, so any "vecchio" or Valore 9 left by
        // riempiDiVecchio fails here.
        if (v.Frequenza == 0) {
            EXPECT_TRUE(v.Descrizione.isEmpty()) << "row " << i;
            if (numerico) {
                EXPECT_EQ(v.Valore, 0) << "row " << i;
            }
            continue;
        }
        if (numerico) {
            EXPECT_TRUE(v.Descrizione.isEmpty()) << "row " << i;
        }
        // Rows are taken in table order, so caso.righe must list them with falling counts, as
        // ContaFrequenze leaves them.
        trovate.emplace_back(valore.toStdString(), v.Frequenza);
    }
    std::vector<std::pair<std::string, int>> attese;
    for (const RigaAttesa& r : caso.righe)
        attese.emplace_back(r.valore, r.frequenza);
    EXPECT_EQ(trovate, attese);
    // Row 0 lies outside the counted range and must stay empty.
    EXPECT_TRUE(Frequenze[0].Descrizione.isEmpty());
    EXPECT_EQ(Frequenze[0].Frequenza, 0);
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());

    // Lines and entries are compared with their row numbers, which is how a row left out of the
    // listing shows up as a gap.
    EXPECT_EQ(comeTesti(Module1::RigheStatistica(caso.campo)), comeTesti(caso.righeFinestra));
    EXPECT_EQ(comeTesti(Module1::VociValori(caso.campo)), comeTesti(caso.vociRicerca));
    EXPECT_EQ(Module1::TitoloDelCampo(caso.campo), QString::fromUtf8(caso.titolo));
    // The title must map back to the field it came from.
    EXPECT_EQ(Module1::CampoDelTitolo(QString::fromUtf8(caso.titolo)), caso.campo);
}

// A runner count of 0 is counted but not listed: its row leaves no line, and
// the lines after it keep their own rows.
INSTANTIATE_TEST_SUITE_P(
    DodiciCampi, ContaFrequenzeTest,
    testing::ValuesIn(std::vector<CasoCampo>{
        {"Percorso",
         CampoStatistica::Percorso,
         "Percorso",
         {{"Parco", 4}, {"Lago", 3}, {"Colle", 2}, {"  ", 1}},
         {{1, "Parco                              4    "},
          {2, "Lago                               3    "},
          {3, "Colle                              2    "},
          {4, "                                   1    "}},
         {{1, "Parco"}, {2, "Lago"}, {3, "Colle"}, {4, "  "}}},
        {"Lunghezza",
         CampoStatistica::Lunghezza,
         "Lunghezza",
         {{"Medio", 3}, {"Lungo", 3}, {"Corto", 3}},
         {{1, "Medio                              3    "},
          {2, "Lungo                              3    "},
          {3, "Corto                              3    "}},
         {{1, "Medio"}, {2, "Lungo"}, {3, "Corto"}}},
        {"Andatura",
         CampoStatistica::Andatura,
         "Andatura",
         {{"Lento", 5}, {"Medio", 3}, {"Veloce", 2}},
         {{1, "Lento                              5    "},
          {2, "Medio                              3    "},
          {3, "Veloce                             2    "}},
         {{1, "Lento"}, {2, "Medio"}, {3, "Veloce"}}},
        {"Fondo",
         CampoStatistica::Fondo,
         "Terreno",
         {{"Sterrato", 3}, {"Asfalto", 2}, {"Pista", 1}},
         {{1, "Sterrato                           3    "},
          {2, "Asfalto                            2    "},
          {3, "Pista                              1    "}},
         {{1, "Sterrato"}, {2, "Asfalto"}, {3, "Pista"}}},
        {"Tipo",
         CampoStatistica::Tipo,
         "Tipo",
         {{"Ripetute", 3}, {"Fondo", 2}, {"Gara", 2}},
         {{1, "Ripetute                           3    "},
          {2, "Fondo                              2    "},
          {3, "Gara                               2    "}},
         {{1, "Ripetute"}, {2, "Fondo"}, {3, "Gara"}}},
        {"Stagione",
         CampoStatistica::Stagione,
         "Stagione",
         {{"Inverno", 3}, {"Primavera", 2}},
         {{1, "Inverno                            3    "},
          {2, "Primavera                          2    "}},
         {{1, "Inverno"}, {2, "Primavera"}}},
        {"Meteo",
         CampoStatistica::Meteo,
         "Meteo",
         {{"Nuvoloso", 3}, {"Sereno", 2}, {"Pioggia", 1}},
         {{1, "Nuvoloso                           3    "},
          {2, "Sereno                             2    "},
          {3, "Pioggia                            1    "}},
         {{1, "Nuvoloso"}, {2, "Sereno"}, {3, "Pioggia"}}},
        {"Temperatura",
         CampoStatistica::Temperatura,
         "Temperatura",
         {{"Mite", 2}, {"Freddo", 1}, {"Caldo", 1}},
         {{1, "Mite                               2    "},
          {2, "Freddo                             1    "},
          {3, "Caldo                              1    "}},
         {{1, "Mite"}, {2, "Freddo"}, {3, "Caldo"}}},
        {"Corridori",
         CampoStatistica::Corridori,
         "Corridori",
         {{"1", 3}, {"40000", 3}, {"0", 2}, {"3", 2}},
         {{1, " 1                                 3    "},
          {2, " 40000                             3    "},
          {4, " 3                                 2    "}},
         {{1, "1"}, {2, "40000"}, {4, "3"}}},
        {"Peso",
         CampoStatistica::Peso,
         "Peso",
         {{"70", 3}, {"71", 2}, {"72", 1}},
         {{1, " 70                                3    "},
          {2, " 71                                2    "},
          {3, " 72                                1    "}},
         {{1, "70"}, {2, "71"}, {3, "72"}}},
        {"Km",
         CampoStatistica::Km,
         "Km",
         {{" 5,300", 3}, {"10,000", 2}, {" 5,050", 2}, {" 5,500", 1}, {" 0,800", 1}, {"12,500", 1}},
         {{1, " 5,300                             3    "},
          {2, "10,000                             2    "},
          {3, " 5,050                             2    "},
          {4, " 5,500                             1    "},
          {5, " 0,800                             1    "},
          {6, "12,500                             1    "}},
         {{1, " 5,300"},
          {2, "10,000"},
          {3, " 5,050"},
          {4, " 5,500"},
          {5, " 0,800"},
          {6, "12,500"}}},
        {"Ripetizioni",
         CampoStatistica::Ripetizioni,
         "Ripetizioni",
         {{" 5 x 1000 @ 3:05", 3}, {"10 x 400  @ 1:30", 2}, {" 8 x 200  @ 0:45", 1}},
         {{1, " 5 x 1000 @ 3:05                   3    "},
          {2, "10 x 400  @ 1:30                   2    "},
          {3, " 8 x 200  @ 0:45                   1    "}},
         {{1, " 5 x 1000 @ 3:05"}, {2, "10 x 400  @ 1:30"}, {3, " 8 x 200  @ 0:45"}}}}),
    nomeDelCaso);

// Days 1 to 61 hold P1 to P61, day 62 repeats P61 and day 63 writes p1; counting up to day 63
// keeps only the first 60 distinct values met.
TEST(ContaFrequenze, TieneLePrimeSessantaVociIncontrate) {
    ServiziFinti servizi;
    scriviDiarioStatistiche();
    for (int d = 1; d <= 61; ++d)
        Module1::Giorni[d].Percorso = QStringLiteral("P%1").arg(d);
    Module1::Giorni[62].Percorso = QStringLiteral("P61");
    Module1::Giorni[63].Percorso = QStringLiteral("p1");
    Module1::GiornoAnno = 63;

    Module1::ContaFrequenze(CampoStatistica::Percorso);

    // p1 from day 63 is added to P1 from day 1, so matching ignores letter case and keeps the
    // first spelling: count 2.
    EXPECT_EQ(Frequenze[1].Descrizione, QStringLiteral("P1"));
    EXPECT_EQ(Frequenze[1].Frequenza, 2);
    // P61 is absent although it occurs twice, more often than P2 to P60, because every row is
    // already taken when it is first met.
    for (int i = 2; i <= 60; ++i) {
        EXPECT_EQ(Frequenze[i].Descrizione, QStringLiteral("P%1").arg(i));
        EXPECT_EQ(Frequenze[i].Frequenza, 1);
    }
    EXPECT_EQ(Module1::RigheStatistica(CampoStatistica::Percorso).size(), 60u);
}

// GiornoAnno 0 counts no day; every stale row must still be cleared.
TEST(ContaFrequenze, UnAnnoVuotoLasciaLaTabellaVuota) {
    scriviDiarioStatistiche();
    riempiDiVecchio();
    Module1::GiornoAnno = 0;
    Module1::ContaFrequenze(CampoStatistica::Corridori);
    for (int i = 1; i <= Module1::kVociStatistica; ++i)
        EXPECT_EQ(Frequenze[i].Frequenza, 0);
    // An empty table yields neither window lines nor search entries.
    EXPECT_TRUE(Module1::RigheStatistica(CampoStatistica::Corridori).empty());
    EXPECT_TRUE(Module1::VociValori(CampoStatistica::Corridori).empty());
}

TEST(RigheStatistica, TaglianoIlValoreATrentaCaratteriEAllineanoLaFrequenza) {
    riempiDiVecchio();
    // Valore 0 next to a text: Meteo is a text field, so the text is what is shown.
    Frequenze[1] = {QStringLiteral("Parco"), 0, 12};
    // This value is 35 characters long and is cut to its first 30.
    Frequenze[2] = {QStringLiteral("Giro lungo del lago e della collina"), 0, 366};
    Frequenze[3] = {QStringLiteral("Sole"), 0, 1};
    // Later rows are cleared so exactly three lines come out.
    for (int i = 4; i <= Module1::kVociStatistica; ++i)
        Frequenze[i] = {};

    const std::vector<RigaFrequenze> righe = Module1::RigheStatistica(CampoStatistica::Meteo);

    ASSERT_EQ(righe.size(), 3u);
    // Worked widths: Parco plus 25 blanks fills 30, then 4 blanks and 12 fill the 6 count places,
    // and 4 more blanks end the line at 40.
    EXPECT_EQ(righe[0].Testo, QStringLiteral("Parco") + QString(29, u' ') + QStringLiteral("12") +
                                  QString(4, u' '));
    // 366 fills 3 of the 6 count places, so 3 blanks lead it.
    EXPECT_EQ(righe[1].Testo, QStringLiteral("Giro lungo del lago e della co   366    "));
    EXPECT_EQ(righe[2].Testo, QStringLiteral("Sole                               1    "));
    for (const RigaFrequenze& r : righe)
        EXPECT_EQ(r.Testo.size(), 40);
}

namespace {

// volteOKm and distanzaOMetri hold kilometres and metres for a distance key, or the count and the
// distance for a repetition key.
struct CasoChiave {
    const char* nome;
    int16_t volteOKm, distanzaOMetri, minuti, secondi;
    const char* chiave;
};

class ChiaviTest : public testing::TestWithParam<CasoChiave> {};

} // namespace

// Distance keys right-align the kilometres in 2, then add a comma and the metres zero-padded to 3:
// 5 and 50 give " 5,050". Repetition keys give the count in 2, " x ", the distance left-aligned in
// 4, " @ ", the minutes, and the seconds in 2 digits: 10, 400, 1, 30 give "10 x 400  @ 1:30".
TEST_P(ChiaviTest, ScriveLaChiave) {
    const CasoChiave& c = GetParam();
    // secondi is not used for a distance key.
    if (c.minuti < 0) {
        EXPECT_EQ(Module1::ChiaveDistanza(c.volteOKm, c.distanzaOMetri),
                  QString::fromUtf8(c.chiave));
        return;
    }
    RecordGiorno g;
    g.Ripetizioni = c.volteOKm;
    g.RipetizioniDistanza = c.distanzaOMetri;
    // Minutes go in RipetizioniQuante and seconds in RipetizioniTempi, the fields
    // ChiaveRipetizioni reads them from.
    g.RipetizioniQuante = c.minuti;
    g.RipetizioniTempi = c.secondi;
    EXPECT_EQ(Module1::ChiaveRipetizioni(g), QString::fromUtf8(c.chiave));
}

// Minutes of -1 mark a distance key.
INSTANTIATE_TEST_SUITE_P(
    DistanzeERipetizioni, ChiaviTest,
    testing::Values(CasoChiave{"CinqueVirgolaCinquanta", 5, 50, -1, 0, " 5,050"},
                    CasoChiave{"CinqueVirgolaCinquecento", 5, 500, -1, 0, " 5,500"},
                    CasoChiave{"MetriAUnaCifra", 5, 5, -1, 0, " 5,005"},
                    CasoChiave{"ZeroKm", 0, 800, -1, 0, " 0,800"},
                    CasoChiave{"DodiciKm", 12, 0, -1, 0, "12,000"},
                    CasoChiave{"MezzaMaratona", 21, 97, -1, 0, "21,097"},
                    CasoChiave{"MilleMetri", 5, 1000, 3, 5, " 5 x 1000 @ 3:05"},
                    CasoChiave{"DieciVolte", 10, 400, 1, 30, "10 x 400  @ 1:30"},
                    CasoChiave{"ZeroMinuti", 8, 200, 0, 45, " 8 x 200  @ 0:45"},
                    CasoChiave{"NoveCentoNovantaNove", 9, 999, 2, 0, " 9 x 999  @ 2:00"}),
    nomeDelCaso);

// Titles match exactly: lowercase corridori fails, Fondo fails because that field's title is
// Terreno, and an empty title fails.
TEST(CampoDelTitolo, ConfrontaEsattamente) {
    EXPECT_FALSE(Module1::CampoDelTitolo(QStringLiteral("corridori")));
    EXPECT_FALSE(Module1::CampoDelTitolo(QStringLiteral("Fondo")));
    EXPECT_FALSE(Module1::CampoDelTitolo(QString()));
}
