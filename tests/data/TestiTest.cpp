/*
 * Checks the text and path helpers of Testi: splitting a diary path into name and folder,
 * comparing two paths up to the VorlenFile folder, adding or removing a thousands dot, fixing
 * capitals, and telling blank text from real text. Paths may use either separator, even mixed in
 * one path. Tests that can reach a message box hold a ServiziFinti and check what it recorded.
 */
#include "data/Testi.h"
#include "Finti.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* ingresso;
    const char* atteso;
};

// gtest uses this to print a failing case as its quoted input.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << '"' << c.ingresso << '"';
}

// Literals are UTF-8, so accented inputs such as Città need fromUtf8.
QString u(const char* testo) {
    return QString::fromUtf8(testo);
}

const QString kCaptionDirErrore =
    QStringLiteral("CAPTIONDIR - ERRORE : 5 Chiamata di routine o argomento non validi");

class SoloNomeFileTest : public testing::TestWithParam<Caso> {};
class TogliEstensioneTest : public testing::TestWithParam<Caso> {};
class CaptionDirTest : public testing::TestWithParam<Caso> {};
class CaptionDirRifiutoTest : public testing::TestWithParam<const char*> {};
class InserisciPuntoTest : public testing::TestWithParam<Caso> {};
class TogliPuntoTest : public testing::TestWithParam<Caso> {};
class ControlloMaiuscoleTest : public testing::TestWithParam<Caso> {};

} // namespace

TEST_P(SoloNomeFileTest, NomeSenzaCartellaNeEstensione) {
    ServiziFinti servizi;
    // The name lies between the last separator, slash or backslash, and the last dot after it; no
    // separator, no dot in the name, or a name that starts with a dot gives an empty result.
    EXPECT_EQ(SoloNomeFile(u(GetParam().ingresso)), u(GetParam().atteso));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

INSTANTIATE_TEST_SUITE_P(Percorsi, SoloNomeFileTest,
                         testing::Values(Caso{R"(C:\P\VorlenFile\Mario.vrl)", "Mario"},
                                         Caso{R"(C:\P\Dati\Piano.2007.tab)", "Piano.2007"},
                                         Caso{"Mario.vrl", ""},     // no separator
                                         Caso{R"(C:\P\Mario)", ""}, // no dot
                                         Caso{R"(C:\P\VorlenFile\.vrl)", ""},
                                         Caso{"/home/anna/VorlenFile/Mario.vrl", "Mario"},
                                         Caso{"/home/an.na/Mario",
                                              ""}, // the dot of a folder does not count
                                         Caso{R"(/home/anna\Dati/Città.tab)", "Città"}));

TEST_P(TogliEstensioneTest, TestoPrimaDellUltimoPunto) {
    // With no dot the result is empty, not the input.
    EXPECT_EQ(TogliEstensione(u(GetParam().ingresso)), u(GetParam().atteso));
}

INSTANTIATE_TEST_SUITE_P(Percorsi, TogliEstensioneTest,
                         testing::Values(Caso{R"(C:\Diari\Mario.vrl)", R"(C:\Diari\Mario)"},
                                         Caso{"Mario", ""},
                                         Caso{"/home/a/Mario.2007.vrl", "/home/a/Mario.2007"}));

TEST_P(CaptionDirTest, CartellaDatiDelDiario) {
    ServiziFinti servizi;
    // When the path holds a separator, VorlenFile and a separator, that folder is dropped and the
    // name up to its first dot is joined to what precedes it: C:\P\VorlenFile\Mario.2007.vrl gives
    // C:\P\Mario. Without that folder, the extension is cut and the result stays in the diary's
    // own folder.
    EXPECT_EQ(CAPTIONDIR(u(GetParam().ingresso)), u(GetParam().atteso));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Percorsi, CaptionDirTest,
    testing::Values(Caso{R"(C:\P\VorlenFile\Mario.vrl)", R"(C:\P\Mario)"},
                    Caso{R"(C:\P\VorlenFile\Mario.2007.vrl)", R"(C:\P\Mario)"},
                    Caso{R"(D:\My.App\VorlenFile\Anna.vrl)", R"(D:\My.App\Anna)"},
                    Caso{R"(D:\Diari\Mario.vrl)", R"(D:\Diari\Mario)"},
                    Caso{"/opt/vorlen/VorlenFile/Mario.vrl", "/opt/vorlen/Mario"},
                    Caso{"/opt/my.app/VorlenFile/Anna.2007.vrl", "/opt/my.app/Anna"},
                    Caso{R"(/opt/vorlen/VorlenFile\Mario.vrl)", "/opt/vorlen/Mario"},
                    Caso{"/home/anna/Diari/Mario.vrl", "/home/anna/Diari/Mario"},
                    // A diary name without a dot is taken whole.
                    Caso{"/p/VorlenFile/Mario", "/p/Mario"},
                    Caso{R"(C:\P\VorlenFile\Mario)", R"(C:\P\Mario)"},
                    // Only the word followed by a separator names the diary folder.
                    Caso{"/p/VorlenFileVecchi/Mario.vrl", "/p/VorlenFileVecchi/Mario"},
                    Caso{"/p/vorlenfile/Mario.vrl", "/p/vorlenfile/Mario"}));

// A folder without a name of its own would be the program folder (or the diary itself).
TEST_P(CaptionDirRifiutoTest, CartellaSenzaNomeRifiutata) {
    // A rejected path returns an empty string and shows exactly one OK-only error.
    ServiziFinti servizi;
    EXPECT_EQ(CAPTIONDIR(u(GetParam())), QString());
    EXPECT_EQ(servizi.messaggi.prompts(), QStringList{kCaptionDirErrore});
    EXPECT_EQ(servizi.messaggi.mostrati.at(0).stile, vb::OKOnly);
}

INSTANTIATE_TEST_SUITE_P(Percorsi, CaptionDirRifiutoTest,
                         testing::Values(R"(C:\P\VorlenFile\.vrl)", "/p/VorlenFile/.vrl",
                                         "/p/VorlenFile/", "/p/Diari/.vrl", "/p/Diari/Mario", ""));

// Each path is cut after the first VorlenFile matched with its case, or to its first 9 characters
// when that word is missing, and the two parts are compared ignoring case and separator: 0 when
// equal, otherwise -1 or 1 by order. In the second case, C:\P\VorlenFile against c:\p\vorl agrees
// over 9 characters and the first is longer, giving 1.
TEST(CAPTIONPATH, ConfrontaIlTestoFinoAllaParola) {
    ServiziFinti servizi;
    const struct {
        const char* primo;
        const char* secondo;
        int atteso;
    } casi[] = {
        {R"(C:\P\VorlenFile\A.vrl)", R"(c:\p\VorlenFile\B.vrl)", 0},
        // The word is searched with its case: the second path gives its first 9 characters.
        {R"(C:\P\VorlenFile\A.vrl)", R"(c:\p\vorlenfile\B.vrl)", 1},
        {R"(C:\P\VorlenFile\A.vrl)", R"(C:\P\VorlenFile\Sub\B.vrl)", 0},
        {R"(C:\P\VorlenFile\A.vrl)", R"(D:\Q\VorlenFile\B.vrl)", -1},
        {"", R"(C:\P\VorlenFile\B.vrl)", -1},
        {"/home/Anna/VorlenFile/A.vrl", "/home/anna/VorlenFile/B.vrl", 0},
        {"/home/anna/VorlenFile/A.vrl", "/home/bea/VorlenFile/A.vrl", -1},
        // The same folder written with either separator.
        {R"(C:\P\VorlenFile\A.vrl)", "C:/P/VorlenFile/B.vrl", 0},
        // Without the word only the first 9 characters count.
        {"/home/abc/x.vrl", "/home/abcdef/y.vrl", 0},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(CAPTIONPATH(u(c.primo), u(c.secondo)), c.atteso) << c.primo << " " << c.secondo;
    }
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_P(InserisciPuntoTest, PuntoDelleMigliaia) {
    // A single dot goes before the last three digits: 1234567 gives 1234.567, while 999 and 1.250
    // come back unchanged.
    EXPECT_EQ(InserisciPunto(u(GetParam().ingresso)), u(GetParam().atteso));
}

INSTANTIATE_TEST_SUITE_P(Testi, InserisciPuntoTest,
                         testing::Values(Caso{"12500", "12.500"}, Caso{"1234567", "1234.567"},
                                         Caso{"1.250", "1.250"}, Caso{"999", "999"},
                                         Caso{"1000", "1.000"}, Caso{"", ""}));

TEST_P(TogliPuntoTest, SenzaIlPrimoPunto) {
    // Only the first dot is removed: 1.234.567 gives 1234.567.
    EXPECT_EQ(TogliPunto(u(GetParam().ingresso)), u(GetParam().atteso));
}

INSTANTIATE_TEST_SUITE_P(Testi, TogliPuntoTest,
                         testing::Values(Caso{"12.500", "12500"}, Caso{"1.234.567", "1234.567"},
                                         Caso{"999", "999"}, Caso{"", ""}));

TEST_P(ControlloMaiuscoleTest, MinuscoleDopoUnaLetteraNelTestoStesso) {
    QString testo = u(GetParam().ingresso);
    // The text is changed in place and also returned. A letter is lowered when an ASCII letter
    // stands just before it, so word starts keep their capitals; È does not count as a letter, so
    // the C after it stays a capital.
    EXPECT_EQ(ControlloMaiuscole(testo), u(GetParam().atteso));
    EXPECT_EQ(testo, u(GetParam().atteso));
}

INSTANTIATE_TEST_SUITE_P(Testi, ControlloMaiuscoleTest,
                         testing::Values(Caso{"MARIO ROSSI", "Mario Rossi"}, Caso{"mARIO", "mario"},
                                         Caso{"Dott. ROSSI", "Dott. Rossi"},
                                         Caso{"ÈCCO", "ÈCco"}, // accented letters do not count
                                         Caso{"ROSSI-BIANCHI", "Rossi-Bianchi"},
                                         Caso{"O'NEILL", "O'Neill"}, Caso{"A", "A"}, Caso{"", ""}));

TEST(TestoPresente, SoloUnTestoNonBiancoConta) {
    // Returns 1 or 0; empty and all-space texts give 0.
    EXPECT_EQ(TestoPresente(QString()), 0);
    EXPECT_EQ(TestoPresente(QStringLiteral("    ")), 0);
    EXPECT_EQ(TestoPresente(QStringLiteral("  a ")), 1);
    EXPECT_EQ(TestoPresente(QStringLiteral("\t")), 1); // only blanks are removed
}
