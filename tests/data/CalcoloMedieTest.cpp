/*
 * Tests CalcolaRiga on one diary row of eight text boxes for day 4. Given two of distance, time
 * and pace, it fills in the third. With only one, or with a pace over 60 minutes or an overflow,
 * it leaves the row as it was and shows a message. With all three given, or none, nothing changes
 * and nothing is shown. Each case compares all eight texts and the prompts, and checks each
 * message's buttons and icon.
 */
#include "data/CalcoloMedie.h"
#include "Finti.h"
#include "NomeDelCaso.h"

#include <gtest/gtest.h>

using namespace Module1;

namespace {

// The eight boxes: km, metres, hours, minutes, seconds, pace minutes, seconds, thousandths.
TempiRiga riga(const QStringList& t) {
    // Expects the eight texts in box order, as every case gives them.
    return {t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7]};
}
// Reads the boxes back in the same order riga takes them, so the before and after lists compare
// box by box.
QStringList testi(const TempiRiga& r) {
    return {r.Km,      r.Metri,       r.Ore,          r.Minuti,
            r.Secondi, r.MediaMinuti, r.MediaSecondi, r.MediaMillesimi};
}

// The messages are padded with trailing blanks to fixed lengths, 7 and 17 here, and must match
// exactly, blanks included.
const QString kDueValori =
    QStringLiteral("GIORNO 4 : IMMETTERE 2 VALORI PER CALCOLARNE IL 3°") + QString(7, u' ');
const QString kOltre60 = QStringLiteral("GIORNO 4: OLTRE 60 MINUTI") + QString(17, u' ');

} // namespace

// One row before and after CalcolaRiga, as the eight box texts, with the prompts expected in the
// order shown.
struct CasoCalcolo {
    const char* nome;
    QStringList prima;
    QStringList dopo;
    QStringList messaggi;
};

class Calcolo : public testing::TestWithParam<CasoCalcolo> {
protected:
    // The fixture owns the fakes for the whole test. The prompts CalcolaRiga shows are read back
    // from servizi.messaggi.
    ServiziFinti servizi;
};

TEST_P(Calcolo, CompletaLaRiga) {
    TempiRiga r = riga(GetParam().prima);
    // The day number 4 reappears in the expected messages as GIORNO 4.
    CalcolaRiga(r, 4);
    EXPECT_EQ(testi(r), GetParam().dopo);
    // The whole list is compared, so rows that complete without trouble must show no message at
    // all.
    EXPECT_EQ(servizi.messaggi.prompts(), GetParam().messaggi);
    for (const auto& m : servizi.messaggi.mostrati)
        EXPECT_EQ(m.stile, m.prompt.startsWith(u'G') ? vb::OKOnly | vb::Exclamation : vb::OKOnly);
}

// Worked cases: 50:00 over 10 km is 300 s a km, giving 5 0 000. A pace of 5:00 over 10 km gives 0
// 50 0. A pace of 4:30.500 over 5.5 km is 1487.75 s, rounded to 24:48. 20:00 at 4:00.001 is
// 4.99998 km, whose 999.98 m round to 1000 and stay in the metres box instead of carrying into the
// km. 24 hours over 1 metre overflows.
INSTANTIATE_TEST_SUITE_P(
    Righe, Calcolo,
    testing::Values(CasoCalcolo{"media_dieci_km",
                                {"10", "", "", "50", "", "", "", ""},
                                {"10", "", "", "50", "", "5", "0", "000"},
                                {}},
                    CasoCalcolo{"media_mezza",
                                {"21", "097", "1", "45", "00", "", "", ""},
                                {"21", "097", "1", "45", "00", "4", "58", "620"},
                                {}},
                    // 4:32 and 999.5 thousandths, 5:59 and 999.5: the seconds
                    // stay the card's, never carried by the thousandths.
                    CasoCalcolo{"media_nel_suo_secondo",
                                {"6", "011", "0", "27", "21", "", "", ""},
                                {"6", "011", "0", "27", "21", "4", "32", "999"},
                                {}},
                    CasoCalcolo{"media_nel_suo_minuto",
                                {"80", "014", "8", "00", "05", "", "", ""},
                                {"80", "014", "8", "00", "05", "5", "59", "999"},
                                {}},
                    CasoCalcolo{"media_esatta",
                                {"10", "", "", "45", "30", "", "", ""},
                                {"10", "", "", "45", "30", "4", "33", "000"},
                                {}},
                    CasoCalcolo{"media_sessanta_minuti",
                                {"1", "", "1", "", "", "", "", ""},
                                {"1", "", "1", "", "", "60", "0", "000"},
                                {}},
                    // 60:59 and 999.5 thousandths are still 60 minutes.
                    CasoCalcolo{"media_sessanta_minuti_e_999",
                                {"40", "047", "40", "42", "52", "", "", ""},
                                {"40", "047", "40", "42", "52", "60", "59", "999"},
                                {}},
                    CasoCalcolo{"media_oltre_sessanta",
                                {"1", "", "1", "01", "", "", "", ""},
                                {"1", "", "1", "01", "", "", "", ""},
                                {kOltre60}},
                    CasoCalcolo{"media_assurda_e_overflow",
                                {"", "001", "24", "", "", "", "", ""},
                                {"", "001", "24", "", "", "", "", ""},
                                {QStringLiteral("CalcolaMediaKm - ERRORE : 6 Overflow")}},
                    CasoCalcolo{"solo_millesimi_sono_media_vuota",
                                {"10", "", "", "50", "", "", "", "500"},
                                {"10", "", "", "50", "", "5", "0", "000"},
                                {}},
                    CasoCalcolo{"tempo_dal_passo",
                                {"10", "", "", "", "", "5", "00", ""},
                                {"10", "", "0", "50", "0", "5", "00", ""},
                                {}},
                    CasoCalcolo{"tempo_esatto",
                                {"10", "", "", "", "", "4", "50", "000"},
                                {"10", "", "0", "48", "20", "4", "50", "000"},
                                {}},
                    CasoCalcolo{"tempo_arrotondato",
                                {"5", "500", "", "", "", "4", "30", "500"},
                                {"5", "500", "0", "24", "48", "4", "30", "500"},
                                {}},
                    CasoCalcolo{"distanza_dal_passo",
                                {"", "", "1", "45", "00", "4", "58", "123"},
                                {"21", "132", "1", "45", "00", "4", "58", "123"},
                                {}},
                    CasoCalcolo{"distanza_esatta",
                                {"", "", "0", "48", "20", "4", "50", "000"},
                                {"10", "0", "0", "48", "20", "4", "50", "000"},
                                {}},
                    CasoCalcolo{"distanza_mille_metri",
                                {"", "", "", "20", "", "4", "00", "1"},
                                {"4", "1000", "", "20", "", "4", "00", "1"},
                                {}},
                    CasoCalcolo{"solo_distanza",
                                {"5", "", "", "", "", "", "", ""},
                                {"5", "", "", "", "", "", "", ""},
                                {kDueValori}},
                    CasoCalcolo{"solo_tempo",
                                {"", "", "", "45", "", "", "", ""},
                                {"", "", "", "45", "", "", "", ""},
                                {kDueValori}},
                    CasoCalcolo{"solo_media",
                                {"", "", "", "", "", "5", "30", ""},
                                {"", "", "", "", "", "5", "30", ""},
                                {kDueValori}},
                    CasoCalcolo{"vuota",
                                {"", "", "", "", "", "", "", ""},
                                {"", "", "", "", "", "", "", ""},
                                {}},
                    CasoCalcolo{"tutto_dato_anche_se_discorde",
                                {"10", "", "", "50", "", "3", "", ""},
                                {"10", "", "", "50", "", "3", "", ""},
                                {}}),
    nomeDelCaso);
