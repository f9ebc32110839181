/*
 * Checks the race panel of the main window. The helpers put races into the shared Gare calendar,
 * set the shared DataCorrente and redraw through f.Data(). The tests then read the panel's eight
 * value labels, the visibility of the sixteen race labels, and the colours and margins of the
 * captions. The parameterised cases show a populated race the day before the race under test. This
 * proves that every label is rewritten, and not merely filled when a value is non-zero. The other
 * tests cover the swap between the race panel and the training panel across days, the choice
 * between two races on the same date, startup on a race day, and how well the captions read.
 */
#include "AiutiFinestra.h"
#include "NomeDelCaso.h"
#include "ProgrammaTemporaneo.h"
#include "data/CalendarioGare.h"
#include "data/Module1.h"
#include "data/TabellaPannello.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <cmath>

using namespace Module1;

// The cases name only the fields they set; the others keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// The race's values in the order the panel shows them, top to bottom.
QStringList testiGara(frmMain& f) {
    // The order must match CasoGara::testi, because the test compares the two lists as whole
    // lists.
    return {f.lblGara.Caption(),          f.lblLocalita.Caption(),
            f.lblPartecipanti.Caption(),  f.lblTempoImpiegato.Caption(),
            f.lblLunghezzaGara.Caption(), f.lblRisultato.Caption(),
            f.lblCategoria.Caption(),     f.lblRisultatoCat.Caption()};
}

bool garaVisibile(frmMain& f, bool visibile) {
    // It stops at the first of the sixteen labels whose visibility differs, so it returns true
    // only if every caption and every value label agrees with visibile.
    for (const Label* l :
         {&f.pctCalGara, &f.pctCalLocalita, &f.pctCalPartecipanti, &f.pctCalTempoImpiegato,
          &f.pctCalLunghezza, &f.pctCalRisultato, &f.pctCalCategoria, &f.pctCalRisCategoria,
          &f.lblGara, &f.lblLocalita, &f.lblPartecipanti, &f.lblTempoImpiegato, &f.lblRisultato,
          &f.lblCategoria, &f.lblRisultatoCat, &f.lblLunghezzaGara})
        if (l->Visible() != visibile) return false;
    return true;
}

// Puts a race into the calendar on the given date.
void iscrivi(int numero, GaraCalendario gara, const QDate& data) {
    // The numero and date fields of the copy are overwritten, so a case's own Numero or date
    // values never reach the calendar. The slot Gare[numero] is replaced, so iscrivi can only
    // change a race that is already there; it never adds a second one.
    gara.Numero = static_cast<int16_t>(numero);
    gara.Giorno = static_cast<int16_t>(data.day());
    gara.Mese = static_cast<int16_t>(data.month());
    gara.Anno = static_cast<int16_t>(data.year());
    Gare[numero] = gara;
}

void mostraGiorno(frmMain& f, const QDate& data) {
    // DataCorrente must be set before f.Data() is called, so that the panel is redrawn for the new
    // day.
    DataCorrente = data;
    f.Data();
}

// The relative luminance of a colour, as contrast ratios for text are measured.
double luminanza(const QColor& c) {
    const auto lineare = [](double v) {
        // Each channel in the 0 to 1 range is linearised. Values up to 0.03928 are scaled straight
        // down by 12.92; larger values follow the 2.4 power curve.
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
}

double contrasto(const QColor& a, const QColor& b) {
    const double la = luminanza(a);
    const double lb = luminanza(b);
    // Dividing the lighter luminance by the darker one, each plus 0.05, makes the result
    // independent of argument order. For example, white on black gives (1 + 0.05) / (0 + 0.05) =
    // 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

const QDate kIeri(2026, 3, 14);
// This date equals the clock date that ProgrammaTemporaneo::SetUp fixes.
const QDate kOggi(2026, 3, 15);
const QDate kDomani(2026, 3, 16);

} // namespace

struct CasoGara {
    const char* nome;
    GaraCalendario gara;
    // These are the eight expected captions, in the order that testiGara reads them.
    QStringList testi;
};

class TestiGara : public ProgrammaTemporaneo, public testing::WithParamInterface<CasoGara> {};

// Every case follows a race shown the day before, so nothing of it may stay.
TEST_P(TestiGara, OgniValoreNelSuoFormato) {
    frmMain& f = avvia();
    // Race 1 sits on kIeri with every field non-zero, so a value that is not cleared would show up
    // in the comparison. For example, the 77 participants must become "" in tutto_zero.
    iscrivi(1,
            {.Nome = QStringLiteral("Precedente"),
             .Localita = QStringLiteral("Altrove"),
             .Km = 42,
             .Metri = 195,
             .Partecipanti = 77,
             .Risultato = 7,
             .Ore = 9,
             .Minuti = 9,
             .Secondi = 9,
             .Categoria = QStringLiteral("X"),
             .RisultatoCat = 3},
            kIeri);
    iscrivi(2, GetParam().gara, kOggi);
    // Showing kIeri first puts race 1 on the panel, so showing kOggi must overwrite it.
    mostraGiorno(f, kIeri);
    mostraGiorno(f, kOggi);
    EXPECT_EQ(testiGara(f), GetParam().testi);
    // No value, whether zero, negative or large, may raise a message box.
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

// The cases fix the formats. A count of zero shows as an empty string, and a count of 1000 or more
// gets a dot separator, as in 1234 becoming "1.234". Metres are padded to three digits after the
// comma, so Km 10 with Metri 5 gives "10,005". Time always shows as h:mm:ss, even when it is all
// zero.
INSTANTIATE_TEST_SUITE_P(
    Formati, TestiGara,
    testing::Values(
        CasoGara{
            "maratona",
            {.Nome = QStringLiteral("Maratona della città"),
             .Localita = QStringLiteral("Località"),
             .Km = 42,
             .Metri = 195,
             .Partecipanti = 950,
             .Risultato = 318,
             .Ore = 3,
             .Minuti = 41,
             .Secondi = 7,
             .Categoria = QStringLiteral("MM40"),
             .RisultatoCat = 21},
            {"Maratona della città", "Località", "950", "3:41:07", "42,195", "318", "MM40", "21"}},
        CasoGara{"migliaia",
                 {.Partecipanti = 1234, .Risultato = 123456, .RisultatoCat = 1000},
                 {"", "", "1.234", "0:00:00", "0,000", "123.456", "", "1.000"}},
        CasoGara{"tutto_zero", {}, {"", "", "", "0:00:00", "0,000", "", "", ""}},
        CasoGara{"metri_a_due_cifre",
                 {.Km = 10, .Metri = 50},
                 {"", "", "", "0:00:00", "10,050", "", "", ""}},
        CasoGara{"metri_a_una_cifra",
                 {.Km = 10, .Metri = 5},
                 {"", "", "", "0:00:00", "10,005", "", "", ""}},
        CasoGara{"chilometri_tondi", {.Km = 10}, {"", "", "", "0:00:00", "10,000", "", "", ""}},
        CasoGara{"solo_metri", {.Metri = 400}, {"", "", "", "0:00:00", "0,400", "", "", ""}},
        CasoGara{"chilometri_negativi", {.Km = -3}, {"", "", "", "0:00:00", "-3,000", "", "", ""}}),
    nomeDelCaso);

using PannelloGara = ProgrammaTemporaneo;

TEST_F(PannelloGara, IlGiornoDiGaraPrendeIlPostoDellAllenamentoEIlGiornoDopoLoRende) {
    frmMain& f = avvia();
    InizializzaTabella();
    Tabella.Righe[1].Km = 8;
    Tabella.DataInizio = kOggi;
    TabellaPannello = Tabella;
    TabellaAttiva = percorso(QStringLiteral("prova/piano.tab"));
    // The race is put on kDomani, the day after the one shown first, while the training plan
    // starts on kOggi.
    iscrivi(3, {.Nome = QStringLiteral("Corsa di primavera")}, kDomani);
    mostraGiorno(f, kOggi);
    EXPECT_TRUE(garaVisibile(f, false));
    EXPECT_TRUE(allenamentoVisibile(f, true));

    f.lblData.Click();
    // Stepping the day up once reaches kDomani, where the race must replace the training values.
    f.upGiorno.clickSu();
    EXPECT_TRUE(garaVisibile(f, true));
    EXPECT_TRUE(allenamentoVisibile(f, false));
    EXPECT_EQ(f.lblGara.Caption(), QStringLiteral("Corsa di primavera"));

    // One more step leaves the race day. The training panel must come back with the plan's 8 km,
    // formatted as "8,000".
    f.upGiorno.clickSu();
    EXPECT_TRUE(garaVisibile(f, false));
    EXPECT_TRUE(allenamentoVisibile(f, true));
    EXPECT_EQ(f.lblKmTab.Caption(), QStringLiteral("8,000"));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(PannelloGara, LaGaraConIlNumeroPiuBassoVinceESoloLaDataInteraConta) {
    frmMain& f = avvia();
    // Races 9 and 4 share kOggi, and race 4 must win because it has the lower number. Races 1 and
    // 2 share only the day of the month with kOggi, so they must not match.
    iscrivi(9, {.Nome = QStringLiteral("Nona")}, kOggi);
    iscrivi(4, {.Nome = QStringLiteral("Quarta")}, kOggi);
    iscrivi(1, {.Nome = QStringLiteral("Un anno prima")}, kOggi.addYears(-1));
    iscrivi(2, {.Nome = QStringLiteral("Un mese dopo")}, kOggi.addMonths(1));
    mostraGiorno(f, kOggi);
    EXPECT_EQ(f.lblGara.Caption(), QStringLiteral("Quarta"));

    // With the day cleared on both of today's races, only races in other months or years remain,
    // so the training panel must show.
    Gare[4].Giorno = 0;
    Gare[9].Giorno = 0;
    mostraGiorno(f, kOggi);
    EXPECT_TRUE(garaVisibile(f, false));
    EXPECT_TRUE(allenamentoVisibile(f, true));
}

TEST_F(PannelloGara, LAvvioInUnGiornoDiGaraMostraLaGara) {
    avvia(); // seeds the data folder
    iscrivi(5, {.Nome = QStringLiteral("Gara di oggi")}, kOggi);
    // The calendar is saved to disk and then reinitialised, so the second start must read the race
    // from the file.
    SalvaCalendarioGare();
    InizializzaCalendarioGare();

    // avvia replaces the first window. The new Load runs on the fixture's clock date, which is
    // kOggi, so the race is on the panel from the start.
    frmMain& f = avvia();
    EXPECT_TRUE(garaVisibile(f, true));
    EXPECT_TRUE(allenamentoVisibile(f, false));
    EXPECT_EQ(f.lblGara.Caption(), QStringLiteral("Gara di oggi"));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

// The captions are red words on a dark ground: each word must stand clear of
// its box's edges, on one line, in a red that reads on that ground.
TEST_F(PannelloGara, OgniDidascaliaStaNelSuoRiquadroConUnMargineESiLegge) {
    frmMain& f = avvia();
    for (const Label* l :
         {&f.pctCalGara, &f.pctCalLocalita, &f.pctCalPartecipanti, &f.pctCalTempoImpiegato,
          &f.pctCalLunghezza, &f.pctCalRisultato, &f.pctCalCategoria, &f.pctCalRisCategoria}) {
        SCOPED_TRACE(l->Caption().toStdString());
        const QWidget& w = *l->widget();
        const QRect testo = QFontMetrics(w.font()).boundingRect(l->Caption());
        const QRect dentro = w.contentsRect();
        // The bounds leave at least 3 pixels left and right and 1 pixel top and bottom. width() -
        // 4 is three pixels inside the last column, width() - 1.
        EXPECT_GE(dentro.left(), 3);
        EXPECT_LE(dentro.right(), w.width() - 4);
        EXPECT_GE(dentro.top(), 1);
        EXPECT_LE(dentro.bottom(), w.height() - 2);
        EXPECT_LE(testo.width(), dentro.width());
        // The text must fit on a single line, so the font's line height must fit within the
        // content height.
        EXPECT_LE(QFontMetrics(w.font()).height(), dentro.height());
        const QPalette& colori = w.palette();
        EXPECT_GT(colori.color(QPalette::WindowText).red(), 200);
        // The red text must reach a contrast ratio of at least 4.5 against the label's background
        // colour.
        EXPECT_GE(contrasto(colori.color(QPalette::WindowText), colori.color(QPalette::Window)),
                  4.5);
    }
}
