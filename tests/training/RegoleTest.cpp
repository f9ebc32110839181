/*
 * Tests the editing rules of the training editor. These cover the per-key filter of each box in a
 * row, the format a box takes when Enter moves on or focus leaves, the limits that refuse a value
 * with a message and keep the focus, and the order in which Enter walks the boxes. They also cover
 * the repetition separators and the start-date check. TastiCasella and ControlloData run tables of
 * cases through one test body each, while the Regole tests cover single behaviours. Every test
 * opens a fresh editor with nuova() and reads the messages recorded in servizi.messaggi.
 */
#include "NomeDelCaso.h"
#include "TabelleAperte.h"

#include <QLineEdit>

using namespace Module1;
using C = frmAllenamento::Colonna;

namespace {

// Appends n spaces, because refusal messages are compared with their padding. For example,
// spazi("MAX 24 ORE", 16) gives 10 letters plus 16 spaces, 26 characters.
QString spazi(const char* testo, int n) {
    return QString::fromLatin1(testo) + QString(n, u' ');
}

} // namespace

// Keys typed into one box of row 5, then Enter: the text (in its leaving
// format once Enter moved on), the message and where the focus goes; then the
// box is left for row 9's distance.
struct CasoTasti {
    const char* nome;
    C colonna;
    // Typed one key at a time, including keys the filter must drop.
    const char* digitato;
    // The text after the filter and the format applied when Enter is accepted; for instance "5" in
    // Metri becomes "005".
    const char* testoDopoInvio;
    QString messaggio; // empty: none
    // Listing these in case order gives the Enter chain across a row, from Km through RipetTempi.
    C colonnaSeguente; // where Enter moves the focus when it is accepted
    // The text after focus moves to row 9's km box. It stays as in testoDopoInvio both when
    // accepted and when refused.
    const char* testoUscendo;
};

// Combines the open-tables fixture with a CasoTasti parameter.
class TastiCasella : public TabelleAperte, public testing::WithParamInterface<CasoTasti> {};

TEST_P(TastiCasella, FiltroInvioEUscita) {
    const CasoTasti& c = GetParam();
    frmAllenamento& e = nuova();
    // Row 5 is used, which is neither the first row nor the last, so Enter stays inside the row.
    TextBox& box = e.casella(c.colonna, 5);
    digita(box, QString::fromUtf8(c.digitato));
    invio(box);
    EXPECT_EQ(box.Text(), QString::fromUtf8(c.testoDopoInvio));
    // Accepted: no message, and the focus went to the column the case names.
    if (c.messaggio.isEmpty()) {
        EXPECT_TRUE(servizi.messaggi.mostrati.empty());
        EXPECT_TRUE(e.casella(c.colonnaSeguente, 5).haFocus());
        // The box is refocused so that the leave step below really leaves it.
        box.SetFocus();
    } else {
        // Refused on Enter: exactly this message, with OK only and an exclamation icon, and the
        // focus stays in the box.
        ASSERT_EQ(servizi.messaggi.prompts(), QStringList{c.messaggio});
        EXPECT_EQ(servizi.messaggi.mostrati.front().stile, vb::OKOnly | vb::Exclamation);
        EXPECT_TRUE(box.haFocus());
        // Selected whole, the refused value gives way to what is typed.
        EXPECT_EQ(static_cast<QLineEdit*>(box.widget())->selectedText(), box.Text());
        // Cleared so that only the message raised on leaving is counted next.
        servizi.messaggi.mostrati.clear();
    }
    // Leaving the box: refused beyond the limit with the same message.
    e.txtKm(9).SetFocus();
    // A refused box keeps its focus when left, while an accepted box lets it go.
    EXPECT_EQ(box.Text(), QString::fromUtf8(c.testoUscendo));
    EXPECT_EQ(box.haFocus(), !c.messaggio.isEmpty());
    EXPECT_EQ(servizi.messaggi.prompts(),
              c.messaggio.isEmpty() ? QStringList() : QStringList{c.messaggio});
}

// Examples: "1a-,.2" in Km keeps only the digits, "12", and "123" is cut to two digits. Ore takes
// no leading zero ("7"), while Minuti and MediaSecondi pad to two ("07", "05") and Metri and
// MediaMillesimi to three. Andatura and Fondo accept every key but keep only the first letter
// upper case. RipetDistanza gains a thousands dot ("1500" to "1.500"). The limits are 24 hours, 59
// minutes or seconds, 60 average minutes, 9.999 for distance and 60 for RipetQuante.
INSTANTIATE_TEST_SUITE_P(
    Caselle, TastiCasella,
    testing::Values(
        CasoTasti{"km_solo_cifre", C::Km, "1a-,.2", "12", {}, C::Metri, "12"},
        CasoTasti{"km_al_massimo_due", C::Km, "123", "12", {}, C::Metri, "12"},
        CasoTasti{"metri_tre_cifre", C::Metri, "5", "005", {}, C::Ore, "005"},
        CasoTasti{"ore_24", C::Ore, "24", "24", {}, C::Minuti, "24"},
        CasoTasti{"ore_7_senza_zeri", C::Ore, "7", "7", {}, C::Minuti, "7"},
        CasoTasti{"ore_25", C::Ore, "25", "25", spazi("MAX 24 ORE", 16), C::Minuti, "25"},
        CasoTasti{"minuti_7", C::Minuti, "7", "07", {}, C::Secondi, "07"},
        CasoTasti{"minuti_60", C::Minuti, "60", "60", spazi("MAX 59 MINUTI", 16), C::Secondi, "60"},
        CasoTasti{"secondi_60", C::Secondi, "60", "60", spazi("MAX 59 SECONDI", 16), C::MediaMinuti,
                  "60"},
        CasoTasti{"media_60", C::MediaMinuti, "60", "60", {}, C::MediaSecondi, "60"},
        CasoTasti{"media_61", C::MediaMinuti, "61", "61", spazi("MAX 60 MINUTI", 17),
                  C::MediaSecondi, "61"},
        CasoTasti{"media_secondi_5", C::MediaSecondi, "5", "05", {}, C::MediaMillesimi, "05"},
        CasoTasti{"millesimi_7", C::MediaMillesimi, "7", "007", {}, C::Andatura, "007"},
        CasoTasti{"andatura_ogni_tasto",
                  C::Andatura,
                  "LENTO 1,5-a.",
                  "Lento 1,5-a.",
                  {},
                  C::Fondo,
                  "Lento 1,5-a."},
        CasoTasti{"terreno_maiuscole", C::Fondo, "STRADA", "Strada", {}, C::RipetVolte, "Strada"},
        CasoTasti{"volte", C::RipetVolte, "6", "6", {}, C::RipetDistanza, "6"},
        CasoTasti{"distanza_punto", C::RipetDistanza, "1500", "1.500", {}, C::RipetQuante, "1.500"},
        CasoTasti{"distanza_10000", C::RipetDistanza, "10000", "10000", spazi("MAX 9.999", 19),
                  C::RipetQuante, "10000"},
        CasoTasti{"quante_60", C::RipetQuante, "60", "60", {}, C::RipetTempi, "60"},
        CasoTasti{"quante_61", C::RipetQuante, "61", "61", spazi("MAX 60 MINUTI", 17),
                  C::RipetTempi, "61"}),
    nomeDelCaso);

using Regole = TabelleAperte;

// Enter in the last box of row 5 goes to Km of row 6. In row 31 it stays put, so no row follows
// 31.
TEST_F(Regole, InvioNellUltimaCasellaDellaRigaPassaAllaRigaSeguenteMaNonOltreLa31) {
    frmAllenamento& e = nuova();
    digita(e.txtRipetTempi(5), QStringLiteral("30"));
    invio(e.txtRipetTempi(5));
    EXPECT_TRUE(e.txtKm(6).haFocus());
    digita(e.txtRipetTempi(31), QStringLiteral("30"));
    invio(e.txtRipetTempi(31));
    EXPECT_TRUE(e.txtRipetTempi(31).haFocus());
}

TEST_F(Regole, UnaDistanzaColPuntoRestaComeERiscritta) {
    frmAllenamento& e = nuova();
    digita(e.txtRipetDistanza(2), QStringLiteral("1500"));
    // Leaving, returning and leaving again must neither reformat "1.500" a second time nor refuse
    // it as above 9.999.
    e.txtRipetQuante(2).SetFocus();
    e.txtRipetDistanza(2).SetFocus();
    e.txtRipetQuante(2).SetFocus();
    EXPECT_EQ(e.txtRipetDistanza(2).Text(), QStringLiteral("1.500"));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(Regole, UnIncollaPassaLoStessoFiltro) {
    frmAllenamento& e = nuova();
    e.txtOre(3).SetFocus();
    QApplication::clipboard()->setText(QStringLiteral("1a2"));
    // A clipboard paste runs through the key filter, so "1a2" becomes "12" in an hours box.
    QTest::keySequence(e.txtOre(3).widget(), QKeySequence::Paste);
    EXPECT_EQ(e.txtOre(3).Text(), QStringLiteral("12"));
}

TEST_F(Regole, LeRipetizioniMostranoISeparatoriFinoAUnNumeroZero) {
    frmAllenamento& e = nuova();
    // Entering a repetition box shows the separators for x, @ and the time. A count of 0 blanks
    // the label once focus leaves, while the box keeps "0".
    e.txtRipetVolte(7).SetFocus();
    EXPECT_EQ(e.lblRipetizioni(7).Caption(), QStringLiteral("       x              @      .  "));
    digita(e.txtRipetVolte(7), QStringLiteral("0"));
    e.txtKm(1).SetFocus();
    EXPECT_EQ(e.lblRipetizioni(7).Caption(), QString(32, u' '));
    EXPECT_EQ(e.txtRipetVolte(7).Text(), QStringLiteral("0"));
}

// Entering the day box shows the date separators. Day 32, month 13 and year 2100 are each refused
// on Enter with the focus kept, and a day of 0 blanks the label.
TEST_F(Regole, LaDataInizioConISuoiLimiti) {
    frmAllenamento& e = nuova();
    e.txtGiornoInizio.SetFocus();
    EXPECT_EQ(e.lblGiorniInizio.Caption(), QStringLiteral("      /      /    "));
    digita(e.txtGiornoInizio, QStringLiteral("32"));
    invio(e.txtGiornoInizio);
    EXPECT_TRUE(e.txtGiornoInizio.haFocus());
    // Written directly rather than typed, to leave the refused value behind.
    e.txtGiornoInizio.setText(QStringLiteral("0"));
    e.txtMeseInizio.SetFocus();
    EXPECT_EQ(e.lblGiorniInizio.Caption(), QString(18, u' '));
    digita(e.txtMeseInizio, QStringLiteral("13"));
    invio(e.txtMeseInizio);
    e.txtMeseInizio.setText(QStringLiteral("4"));
    invio(e.txtMeseInizio);
    EXPECT_TRUE(e.txtAnnoInizio.haFocus());
    digita(e.txtAnnoInizio, QStringLiteral("2100"));
    invio(e.txtAnnoInizio);
    EXPECT_EQ(servizi.messaggi.prompts(),
              (QStringList{spazi("MAX 31 GIORNI", 17), spazi("MAX 12 MESI", 19),
                           spazi("MAX ANNO 2099", 17)}));
    e.txtAnnoInizio.setText(QStringLiteral("2026"));
    invio(e.txtAnnoInizio);
    // An accepted year passes the focus to OK.
    EXPECT_TRUE(e.cmdOK.haFocus());
}

TEST_F(Regole, InvioNellAnnoConOKDisabilitatoLasciaIlFocus) {
    frmAllenamento& e = nuova();
    // Clicking OK on an empty new table leaves OK disabled, which the assert below requires.
    e.cmdOK_Click();
    ASSERT_FALSE(e.cmdOK.Enabled());
    digita(e.txtAnnoInizio, QStringLiteral("2026"));
    invio(e.txtAnnoInizio);
    // With OK disabled, Enter in the year box keeps the focus and shows nothing.
    EXPECT_TRUE(e.txtAnnoInizio.haFocus());
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

// The start date checked and corrected: the boxes before, the messages in order, the boxes after.
struct CasoData {
    const char* nome;
    QStringList prima;
    QStringList messaggi;
    QStringList dopo;
};

class ControlloData : public TabelleAperte, public testing::WithParamInterface<CasoData> {};

// ControlloData is called directly after the three boxes are set, with no focus changes.
TEST_P(ControlloData, CorreggeLeCaselle) {
    frmAllenamento& e = nuova();
    e.txtGiornoInizio.setText(GetParam().prima[0]);
    e.txtMeseInizio.setText(GetParam().prima[1]);
    e.txtAnnoInizio.setText(GetParam().prima[2]);
    e.ControlloData();
    EXPECT_EQ(servizi.messaggi.prompts(), GetParam().messaggi);
    EXPECT_EQ(
        (QStringList{e.txtGiornoInizio.Text(), e.txtMeseInizio.Text(), e.txtAnnoInizio.Text()}),
        GetParam().dopo);
}

// Each message carries its own padding, so the counts differ from one to the next.
const QString k30 = spazi("DATA INIZIO  MAX 30 GIORNI", 17);
const QString k29 = spazi("DATA INIZIO  MAX 29 GIORNI", 17);
const QString k28 = spazi("DATA INIZIO  MAX 28 GIORNI", 17);
const QString kMinGiorno = spazi("DATA INIZIO  MIN GIORNO 1", 17);
const QString kMinMese = spazi("DATA INIZIO  MIN MESE  1", 15);
const QString kMinAnno = spazi("DATA INIZIO MIN ANNO 2008", 17);

// Examples: a day past the month's end is lowered to its last day with a message, so day 31 of
// April becomes 30. February allows 29 in 2012 and 28 in 2013; with an empty year it still allows
// 29, and the day message comes before the year one. All-empty and all-zero dates pass untouched.
// A missing day or month becomes 1, and a missing or earlier year becomes 2008.
INSTANTIATE_TEST_SUITE_P(
    Date, ControlloData,
    testing::Values(
        CasoData{"aprile_31", {"31", "4", "2010"}, {k30}, {"30", "4", "2010"}},
        CasoData{"novembre_31", {"31", "11", "2010"}, {k30}, {"30", "11", "2010"}},
        CasoData{"bisestile", {"30", "2", "2012"}, {k29}, {"29", "2", "2012"}},
        CasoData{"non_bisestile", {"29", "2", "2013"}, {k28}, {"28", "2", "2013"}},
        CasoData{"anno_vuoto", {"30", "2", ""}, {k29, kMinAnno}, {"29", "2", "2008"}},
        CasoData{"tutto_vuoto", {"", "", ""}, {}, {"", "", ""}},
        CasoData{"tutto_zero", {"0", "0", "0"}, {}, {"0", "0", "0"}},
        CasoData{"solo_giorno", {"5", "", ""}, {kMinMese, kMinAnno}, {"5", "1", "2008"}},
        CasoData{"solo_anno", {"", "", "2020"}, {kMinGiorno, kMinMese}, {"1", "1", "2020"}},
        CasoData{"anno_2007", {"1", "1", "2007"}, {kMinAnno}, {"1", "1", "2008"}},
        CasoData{"buona", {"31", "12", "2026"}, {}, {"31", "12", "2026"}}),
    nomeDelCaso);
