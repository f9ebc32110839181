/*
 * Checks the pace calculator of the training-table editor: rows are filled through their text
 * boxes, one click on cmdCalcoloMedie computes every row, and the boxes are read back as text.
 * scrivi and leggi keep the eight boxes in kCaselle order, so each list of strings lines up column
 * by column. One test gives each case of kCasiPasso its own row and compares the three pace boxes
 * and the messages. The parameterised test drives row 7 from each CasoCifre and compares all eight
 * boxes.
 */
#include "CasiPasso.h"
#include "NomeDelCaso.h"
#include "TabelleAperte.h"
#include "platform/VbRuntime.h"

namespace {

// The eight boxes of a row: km, metres, hours, minutes, seconds, pace
// minutes, seconds and thousandths.
constexpr frmAllenamento::Colonna kCaselle[] = {
    frmAllenamento::Km,           frmAllenamento::Metri,         frmAllenamento::Ore,
    frmAllenamento::Minuti,       frmAllenamento::Secondi,       frmAllenamento::MediaMinuti,
    frmAllenamento::MediaSecondi, frmAllenamento::MediaMillesimi};

// Writes testi[0..7] in kCaselle order, so testi needs at least eight entries; r is a row number
// as the editor counts them, from 1.
void scrivi(frmAllenamento& e, int r, const QStringList& testi) {
    for (int i = 0; i < 8; ++i)
        e.casella(kCaselle[i], r).setText(testi[i]);
}

// Returns the texts in the order scrivi takes them, so a row read back compares directly with one
// written.
QStringList leggi(frmAllenamento& e, int r) {
    QStringList testi;
    for (frmAllenamento::Colonna c : kCaselle)
        testi << e.casella(c, r).Text();
    return testi;
}

struct CasoCifre {
    const char* nome;
    QStringList prima;
    QStringList dopo;
};

} // namespace

class Calcolo : public TabelleAperte {
protected:
    frmAllenamento* e = nullptr;

    void SetUp() override {
        TabelleAperte::SetUp();
        e = &nuova();
    }
};

// Each run in a row of its own, computed by one click: the pace of the
// table is the card's, to the second, with the exact rest in thousandths.
TEST_F(Calcolo, IlPassoDellaTabellaEQuelloDellaScheda) {
    // Rows start at 1 and each case takes one, so the cases must not outnumber the editor's rows.
    static_assert(std::size(kCasiPasso) <= frmAllenamento::kRighe);
    int r = 0;
    for (const CasoPasso& c : kCasiPasso)
        scrivi(*e, ++r,
               {QString::number(c.km), Format000(c.metri), QString::number(c.ore),
                Format00(c.minuti), Format00(c.secondi), "", "", ""});
    e->cmdCalcoloMedie.Click();

    QStringList messaggi;
    r = 0;
    for (const CasoPasso& c : kCasiPasso) {
        SCOPED_TRACE(c.nome);
        // A case with no pace expects both pace boxes empty; otherwise "M:SS" splits into minutes
        // and seconds.
        const QStringList passo =
            c.passo ? QString::fromLatin1(c.passo).split(u':') : QStringList{QString(), QString()};
        // mid(5) keeps the last three boxes: pace minutes, seconds and thousandths.
        EXPECT_EQ(leggi(*e, ++r).mid(5),
                  QStringList({passo[0], passo[1], QString::fromLatin1(c.millesimi)}));
        // Each row without a pace expects one message naming its row and ending in 17 spaces, in
        // row order.
        if (!c.passo)
            messaggi << QStringLiteral("GIORNO ") + QString::number(r) +
                            QStringLiteral(": OLTRE 60 MINUTI") + QString(17, u' ');
    }
    EXPECT_EQ(servizi.messaggi.prompts(), messaggi);
}

class CifreDelCalcolo : public Calcolo, public testing::WithParamInterface<CasoCifre> {};

// What the calculator writes reads as what the runner types reads once the
// box is left: two digits of minutes and seconds, three of metres.
TEST_P(CifreDelCalcolo, ComeDopoAverLasciatoLaCasella) {
    // Worked example, passo_con_millesimi: 5:11 is 311 s over 1.128 km, 275.709 s a km, shown as
    // 4, 35 and 709.
    scrivi(*e, 7, GetParam().prima);
    e->cmdCalcoloMedie.Click();
    EXPECT_EQ(leggi(*e, 7), GetParam().dopo);
    // The thousandths read whole in their box.
    EXPECT_LE(e->txtMediaMillesimi(7).Text().size(), e->txtMediaMillesimi(7).MaxLength());
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

// 50:50 over 10 km is 305 s a km, "05"; 8:00:05 is 28805 s over 80.014 km, 359.9995 s, expected as
// 5:59.999, not 6:00; 10 km at 290 s takes 48:20; 5:03 at 300 s is 1.010 km; 1200 s at 240.001 s
// is about 4.99998 km, expected as 4 and 1000.
INSTANTIATE_TEST_SUITE_P(
    Righe, CifreDelCalcolo,
    testing::Values(CasoCifre{"passo_a_zero_secondi",
                              {"10", "000", "0", "50", "00", "", "", ""},
                              {"10", "000", "0", "50", "00", "5", "00", "000"}},
                    CasoCifre{"passo_a_cinque_secondi",
                              {"10", "000", "0", "50", "50", "", "", ""},
                              {"10", "000", "0", "50", "50", "5", "05", "000"}},
                    CasoCifre{"passo_con_millesimi",
                              {"1", "128", "0", "05", "11", "", "", ""},
                              {"1", "128", "0", "05", "11", "4", "35", "709"}},
                    CasoCifre{"passo_nel_suo_minuto",
                              {"80", "014", "8", "00", "05", "", "", ""},
                              {"80", "014", "8", "00", "05", "5", "59", "999"}},
                    CasoCifre{"tempo_dal_passo",
                              {"10", "000", "", "", "", "5", "00", "000"},
                              {"10", "000", "0", "50", "00", "5", "00", "000"}},
                    CasoCifre{"tempo_esatto_dal_passo_calcolato",
                              {"10", "000", "", "", "", "4", "50", "000"},
                              {"10", "000", "0", "48", "20", "4", "50", "000"}},
                    CasoCifre{"distanza_esatta_dal_passo_calcolato",
                              {"", "", "0", "48", "20", "4", "50", "000"},
                              {"10", "000", "0", "48", "20", "4", "50", "000"}},
                    CasoCifre{"distanza_con_pochi_metri",
                              {"", "", "0", "05", "03", "5", "00", "000"},
                              {"1", "010", "0", "05", "03", "5", "00", "000"}},
                    CasoCifre{"distanza_mille_metri",
                              {"", "", "0", "20", "00", "4", "00", "001"},
                              {"4", "1000", "0", "20", "00", "4", "00", "001"}}),
    nomeDelCaso);
