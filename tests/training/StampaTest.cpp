/*
 * Tests printing of the training table. The page is read back as recorded by servizi.stampante:
 * text items at fixed columns and lines, the grid rules, how empty and partly filled boxes print,
 * the handling of a printer error, and a PDF rendering read as text. StampaTabella fills three
 * rows and the start date in SetUp. stampa() then clicks Print, checks that the button is enabled
 * again and returns the page that paginaStampata extracts. Columns and lines are compared as exact
 * numbers, so every item must sit on whole coordinates.
 */
#include "PaginaStampata.h"
#include "TabelleAperte.h"
#include "TestoPdf.h"
#include "platform_widgets/StampanteQt.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <algorithm>
#include <tuple>
#include <vector>

using namespace Module1;

namespace {

// The column where a printed text ends on paper: the printer draws Times New
// Roman as the metric-compatible Liberation Serif, and a sheet of 1440 dots to
// the inch measures in twips.
double fineSullaCarta(const VoceStampa& v) {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(v.carattere.dimensione);
    QImage foglio(1, 1, QImage::Format_RGB32);
    // 1440 dots per inch over 0.0254 metres per inch gives 56692.9, rounded to 56693 dots per
    // metre, so one device dot is one twip.
    const int puntiPerMetro = qRound(1440 / 0.0254);
    foglio.setDotsPerMeterX(puntiPerMetro);
    foglio.setDotsPerMeterY(puntiPerMetro);
    // The advance in twips divided by the twips per column gives columns, which are added to the
    // start column.
    return v.x + QFontMetricsF(font, &foglio).horizontalAdvance(v.testo) / vb::kTwipsPerColonna;
}

// A text item of the page: column, line, text, font size.
using Testo = std::tuple<double, double, QString, double>;

// Compares y exactly and keeps the order of pagina.voci, so the expectations also check the
// drawing order.
std::vector<Testo> testiSullaRiga(const PaginaStampa& pagina, double riga) {
    std::vector<Testo> t;
    for (const VoceStampa& v : pagina.voci)
        if (v.tipo == VoceStampa::Tipo::Testo && v.y == riga)
            t.emplace_back(v.x, v.y, v.testo, v.carattere.dimensione);
    return t;
}

// Indexing testi by c - 1 relies on Km being 1 and the columns running contiguously to RipetTempi.
// Each list therefore has one entry per column, 14 in all.
void riempi(frmAllenamento& e, int r, const QStringList& testi) {
    for (int c = frmAllenamento::Km; c <= frmAllenamento::RipetTempi; ++c)
        e.casella(static_cast<frmAllenamento::Colonna>(c), r).setText(testi[c - 1]);
}

} // namespace

class StampaTabella : public TabelleAperte {
protected:
    // Set in SetUp to the editor that nuova() opens.
    frmAllenamento* e = nullptr;

    void SetUp() override {
        TabelleAperte::SetUp();
        e = &nuova();
        e->setCaption(QStringLiteral("Tabella allenamento : Lungo    di   "));
        riempi(*e, 1,
               {"10", "500", "1", "05", "30", "4", "58", "621", "Medio", "Pista", "6", "1.500", "4",
                "30"});
        // Row 2 is partial: km without metres, only minutes and seconds, and a repetition distance
        // without a count.
        riempi(*e, 2, {"9", "", "", "45", "30", "", "", "", "", "", "", "1.500", "", ""});
        riempi(*e, 3, {"", "400", "", "", "", "", "", "", "", "", "", "", "", ""});
        e->txtGiornoInizio.setText(QStringLiteral("2"));
        e->txtMeseInizio.setText(QStringLiteral("3"));
        e->txtAnnoInizio.setText(QStringLiteral("2026"));
    }
    const PaginaStampa& stampa() {
        e->cmdStampa.Click();
        EXPECT_TRUE(e->cmdStampa.Enabled());
        return paginaStampata(servizi.stampante);
    }
};

TEST_F(StampaTabella, LaPaginaComeLaMostraLaGriglia) {
    const PaginaStampa& p = stampa();
    EXPECT_EQ(p.orientamento, vb::PRORPortrait);
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());

    EXPECT_EQ(testiSullaRiga(p, 0), (std::vector<Testo>{{80, 0, "15/03/2026", 8}}));
    EXPECT_EQ(testiSullaRiga(p, 1),
              (std::vector<Testo>{{26, 1, "Tabella allenamento : Lungo    di   ", 12}}));
    EXPECT_EQ(
        testiSullaRiga(p, 4),
        (std::vector<Testo>{{6, 4, "Distanza ", 10}, {15, 4, "Tempo", 10}, {24, 4, "Media", 10}}));
    EXPECT_EQ(testiSullaRiga(p, 5).size(), 7u);
    // Grid row r prints on line r + 6. Each number and each separator is its own item, and the row
    // number is right-aligned: " 1" at column 3, " 10" at column 2.
    EXPECT_EQ(testiSullaRiga(p, 7),
              (std::vector<Testo>{
                  {3, 7, " 1", 10},  {6, 7, "10", 10},   {8, 7, ",", 10},      {9, 7, "500", 10},
                  {15, 7, "1", 10},  {16, 7, ":", 10},   {17, 7, "05", 10},    {19, 7, ":", 10},
                  {20, 7, "30", 10}, {24, 7, "4", 10},   {25, 7, ":", 10},     {26, 7, "58", 10},
                  {28, 7, ":", 10},  {29, 7, "621", 10}, {33, 7, "Medio", 10}, {57, 7, "Pista", 10},
                  {79, 7, "6", 10},  {80, 7, "x", 10},   {81, 7, "1.500", 10}, {86, 7, "@", 10},
                  {89, 7, "4", 10},  {90, 7, ":", 10},   {91, 7, "30", 10}}));
    // 9 km without metres; minutes and seconds only; a repetition distance without a count.
    EXPECT_EQ(testiSullaRiga(p, 8), (std::vector<Testo>{{3, 8, " 2", 10},
                                                        {7, 8, "9", 10},
                                                        {8, 8, ",", 10},
                                                        {9, 8, "000", 10},
                                                        {17, 8, "45", 10},
                                                        {19, 8, ":", 10},
                                                        {20, 8, "30", 10},
                                                        {81, 8, "1.500", 10}}));
    // Row 3 has metres only, so neither km digits nor the comma print.
    EXPECT_EQ(testiSullaRiga(p, 9), (std::vector<Testo>{{3, 9, " 3", 10}, {9, 9, "400", 10}}));
    // Empty rows print only their number.
    EXPECT_EQ(testiSullaRiga(p, 15), (std::vector<Testo>{{3, 15, " 9", 10}}));
    EXPECT_EQ(testiSullaRiga(p, 16), (std::vector<Testo>{{2, 16, " 10", 10}}));
    EXPECT_EQ(testiSullaRiga(p, 37), (std::vector<Testo>{{2, 37, " 31", 10}}));
    EXPECT_EQ(testiSullaRiga(p, 40), (std::vector<Testo>{{2, 40, " Data Inizio", 10},
                                                         {14, 40, "2", 10},
                                                         {17, 40, "3", 10},
                                                         {20, 40, "2026", 10}}));

    std::vector<std::tuple<VoceStampa::Tipo, double, double, double, double>> linee;
    for (const VoceStampa& v : p.voci)
        if (v.tipo != VoceStampa::Tipo::Testo) linee.emplace_back(v.tipo, v.x, v.y, v.x2, v.y2);
    using T = VoceStampa::Tipo;
    EXPECT_EQ(linee, (decltype(linee){{T::Rettangolo, 1, 3, 94, 38},
                                      {T::Linea, 5, 3, 5, 38},
                                      {T::Linea, 13, 3, 13, 38},
                                      {T::Linea, 22, 3, 22, 38},
                                      {T::Linea, 32, 3, 32, 38},
                                      {T::Linea, 56, 3, 56, 38},
                                      {T::Linea, 77, 3, 77, 38}}));
    // Every text item uses plain Times New Roman, whatever size it has.
    for (const VoceStampa& v : p.voci)
        if (v.tipo == VoceStampa::Tipo::Testo) {
            EXPECT_EQ(v.carattere.nome, QStringLiteral("Times New Roman"));
            EXPECT_FALSE(v.carattere.grassetto || v.carattere.corsivo || v.carattere.sottolineato ||
                         v.carattere.barrato);
        }
}

// A box the runner has not left yet, or one written by the calculator, prints
// in the digits its leaving format gives: 5 km 50 m never reads as 5 km 500 m.
TEST_F(StampaTabella, MetriMinutiESecondiConLeCifreDelleCaselle) {
    // Metres "50" print as "050" and minutes "5" as "05". The empty thousandths leave out their
    // digits but keep the colon at column 28.
    riempi(*e, 4, {"5", "50", "", "5", "7", "4", "5", "", "", "", "6", "400", "1", "5"});
    EXPECT_EQ(testiSullaRiga(stampa(), 10), (std::vector<Testo>{{3, 10, " 4", 10},
                                                                {7, 10, "5", 10},
                                                                {8, 10, ",", 10},
                                                                {9, 10, "050", 10},
                                                                {17, 10, "05", 10},
                                                                {19, 10, ":", 10},
                                                                {20, 10, "07", 10},
                                                                {24, 10, "4", 10},
                                                                {25, 10, ":", 10},
                                                                {26, 10, "05", 10},
                                                                {28, 10, ":", 10},
                                                                {79, 10, "6", 10},
                                                                {80, 10, "x", 10},
                                                                {81, 10, "400", 10},
                                                                {86, 10, "@", 10},
                                                                {89, 10, "1", 10},
                                                                {90, 10, ":", 10},
                                                                {91, 10, "05", 10}}));
}

// An empty box after a filled one of its group prints as zeros, as the
// training panel shows the row: 10,000, 1:00:00, 6:00 and 3 x 1.000 @ 0:00.
TEST_F(StampaTabella, LeCaselleVuoteDopoUnCampoSiStampanoAZero) {
    // Km 10 alone prints ",000", hour 1 gains ":00:00", average minute 6 gains ":00", and a
    // repetition time with no values prints "0:00".
    riempi(*e, 5, {"10", "", "1", "", "", "6", "", "", "", "", "3", "1.000", "", ""});
    EXPECT_EQ(testiSullaRiga(stampa(), 11),
              (std::vector<Testo>{
                  {3, 11, " 5", 10},  {6, 11, "10", 10}, {8, 11, ",", 10},   {9, 11, "000", 10},
                  {15, 11, "1", 10},  {16, 11, ":", 10}, {17, 11, "00", 10}, {19, 11, ":", 10},
                  {20, 11, "00", 10}, {24, 11, "6", 10}, {25, 11, ":", 10},  {26, 11, "00", 10},
                  {28, 11, ":", 10},  {79, 11, "3", 10}, {80, 11, "x", 10},  {81, 11, "1.000", 10},
                  {86, 11, "@", 10},  {89, 11, "0", 10}, {90, 11, ":", 10},  {91, 11, "00", 10}}));
}

// "Calcolo Medie" gives whole thousandths: on paper they end before the rule
// that closes the pace column, clear of the pace kind after it.
TEST_F(StampaTabella, IMillesimiCalcolatiStannoNellaColonnaDellaMedia) {
    // Row 6 is 1 km 128 m in 0:05:11. 311 s over 1.128 km is 275.709 s, so the average becomes
    // 4:35 and 709 thousandths.
    riempi(*e, 6, {"1", "128", "0", "05", "11", "", "", "", "Lenta", "", "", "", "", ""});
    e->cmdCalcoloMedie.Click();
    const PaginaStampa& p = stampa();
    const auto millesimi = std::find_if(p.voci.begin(), p.voci.end(), [](const VoceStampa& v) {
        return v.tipo == VoceStampa::Tipo::Testo && v.y == 12 && v.x == 29;
    });
    ASSERT_NE(millesimi, p.voci.end());
    EXPECT_EQ(millesimi->testo, QStringLiteral("709"));
    // The text must end before column 32, where the rule that closes the pace column stands.
    EXPECT_LT(fineSullaCarta(*millesimi), 32);
}

TEST_F(StampaTabella, UnErroreDellaStampanteNonChiudeIlDocumento) {
    // The printer is made to fail. The error is shown with OK only, Print is enabled again,
    // nothing is recorded and no document stays open.
    servizi.stampante.erroreStampa = Err::Stampante;
    e->cmdStampa.Click();
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList{QStringLiteral("STAMPA - ERRORE : 482 Errore della stampante")});
    EXPECT_EQ(servizi.messaggi.stile(0), vb::OKOnly);
    EXPECT_TRUE(e->cmdStampa.Enabled());
    EXPECT_TRUE(servizi.stampante.stampati.empty());
    EXPECT_FALSE(Printer().documentoAperto());
}

TEST_F(StampaTabella, IlPdfSiLeggeSuUnaPagina) {
    stampa();
    const QString pdf = percorso(QStringLiteral("tabella.pdf"));
    stampaSuPdf(servizi.stampante.ultimo(), pdf);
    const QString letto = testoPdf(pdf);
    // testoPdf gives an empty string when pdftotext is missing, and the test is skipped then.
    if (letto.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    // pdftotext ends each page with a form feed, so exactly one means one page.
    EXPECT_EQ(letto.count(QLatin1Char('\f')), 1) << "one page";
    // simplified() collapses the caption's runs of spaces, so the check reads "Lungo di".
    const QString semplice = letto.simplified();
    for (const char* t : {"Tabella allenamento : Lungo di", "Distanza", "hh mm ss", "Ripetizioni",
                          "621", "Medio", "Pista", "1.500", "Data Inizio", "15/03/2026"})
        EXPECT_TRUE(semplice.contains(QString::fromLatin1(t))) << t;
}

TEST_F(StampaTabella, CalcoloMedieCompletaLeCaselleSenzaToccareLaTabella) {
    // 10 km in 50 minutes gives an average of 5:00.000. Row 5 holds only minutes.
    riempi(*e, 4, {"10", "", "", "50", "", "", "", "", "", "", "", "", "", ""});
    riempi(*e, 5, {"", "", "", "45", "", "", "", "", "", "", "", "", "", ""});
    e->cmdCalcoloMedie.Click();
    EXPECT_EQ(e->txtMediaMinuti(4).Text(), QStringLiteral("5"));
    EXPECT_EQ(e->txtMediaMillesimi(4).Text(), QStringLiteral("000"));
    // Row 1 holds all three already: nothing is computed, nothing said.
    EXPECT_EQ(e->txtMediaMillesimi(1).Text(), QStringLiteral("621"));
    // Rows 3 and 5 each hold a single value, so each gets a message naming its day, padded with 7
    // spaces. Row 2 has distance and time and is computed silently.
    EXPECT_EQ(servizi.messaggi.prompts(),
              (QStringList{QStringLiteral("GIORNO 3 : IMMETTERE 2 VALORI PER CALCOLARNE IL 3°") +
                               QString(7, u' '),
                           QStringLiteral("GIORNO 5 : IMMETTERE 2 VALORI PER CALCOLARNE IL 3°") +
                               QString(7, u' ')}));
    // The stored table's entry 4 keeps MediaMinuti 0 although the boxes now show 5.
    EXPECT_EQ(Tabella.Righe[4].MediaMinuti, 0);
}
