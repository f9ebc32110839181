/*
 * Tests printing of the calendar page against the recording printer in servizi.stampante. stampa
 * clicks cmdStampa and returns the recorded page. testi picks that page's texts from a band of
 * rows and checks each one's font. The tests cover the header and grid of an empty page, how each
 * row's box texts are placed, a participants count rebuilt on leaving, a failed print that leaves
 * no document, and the same page rendered to PDF and read back.
 */
#include "CalendarioAperto.h"
#include "PaginaStampata.h"
#include "TestoPdf.h"
#include "platform_widgets/StampanteQt.h"

#include <ostream>

using namespace Module1;

namespace {

// One printed text with its position and size. The defaulted == lets whole vectors be compared
// with EXPECT_EQ.
struct Testo {
    QString testo;
    double colonna;
    double riga;
    double punti;

    bool operator==(const Testo&) const = default;
};

// Called by googletest to show a Testo in failure messages, as "text" @x,y size pt.
void PrintTo(const Testo& t, std::ostream* os) {
    *os << '"' << t.testo.toStdString() << "\" @" << t.colonna << ',' << t.riga << ' ' << t.punti
        << "pt";
}

// The texts of a page in the order of printing, between two rows.
std::vector<Testo> testi(const PaginaStampa& pagina, double primaRiga, double ultimaRiga) {
    // Keeps only text items whose y is within [primaRiga, ultimaRiga], both ends included, in the
    // order the page recorded them. Rectangles and lines are skipped.
    std::vector<Testo> t;
    for (const VoceStampa& v : pagina.voci) {
        if (v.tipo != VoceStampa::Tipo::Testo || v.y < primaRiga || v.y > ultimaRiga) continue;
        // The font is checked on every kept item with EXPECT, so a wrong font is reported but the
        // texts are still collected.
        EXPECT_EQ(v.carattere.nome, QStringLiteral("Times New Roman"));
        EXPECT_FALSE(v.carattere.grassetto || v.carattere.corsivo || v.carattere.sottolineato ||
                     v.carattere.barrato);
        t.push_back({v.testo, v.x, v.y, v.carattere.dimensione});
    }
    return t;
}

} // namespace

class StampaCalendario : public CalendarioAperto {
protected:
    void SetUp() override {
        CalendarioAperto::SetUp();
        apri();
    }

    // Fills all kColonne boxes of row k. QStringList::value returns an empty string past the end,
    // so a short list also empties the remaining columns.
    void riga(int k, const QStringList& testiCaselle) {
        for (int col = 0; col < frmCalendario::kColonne; ++col)
            c->casella(static_cast<frmCalendario::Colonna>(col), k)
                .setText(testiCaselle.value(col));
    }

    const PaginaStampa& stampa() {
        c->cmdStampa.Click();
        // The button must be enabled again once the print has finished.
        EXPECT_TRUE(c->cmdStampa.Enabled());
        return paginaStampata(servizi.stampante);
    }
};

TEST_F(StampaCalendario, LaTestataELaTabellaStannoSuUnFoglioOrizzontale) {
    const PaginaStampa& p = stampa();
    EXPECT_EQ(p.orientamento, vb::PRORLandscape);
    EXPECT_EQ(servizi.stampante.ultimo().qualita, vb::PRPQHigh);
    // The header: the date at row 0, the title at row 1, the group titles at row 4, and the column
    // titles at row 5.
    const std::vector<Testo> attesi = {
        {QStringLiteral("15/03/2026"), 124, 0, 8},
        {QStringLiteral("Calendario Gare       di  "), 60, 1, 12},
        {QStringLiteral("Distanza "), 66, 4, 10},
        {QStringLiteral("Tempo"), 101, 4, 10},
        {QStringLiteral("Data"), 5, 5, 10},
        {QStringLiteral(" Gara "), 26, 5, 10},
        {QStringLiteral("Località"), 50, 5, 10},
        {QStringLiteral("km metri"), 66, 5, 10},
        {QStringLiteral("Partecipanti"), 76, 5, 10},
        {QStringLiteral("Risultato"), 89, 5, 10},
        {QStringLiteral("  hh   mm  ss"), 99, 5, 10},
        {QStringLiteral("Categoria"), 112, 5, 10},
        {QStringLiteral("Risultato"), 122, 5, 10},
    };
    // Rows 0 to 100 hold only the header, because no race row is printed for an empty page.
    EXPECT_EQ(testi(p, 0, 100), attesi) << "an empty page prints no row";

    // Each non-text item becomes {1 for a rectangle or 0 for a line, x, y, x2, y2}, so the grid
    // can be compared as plain numbers.
    std::vector<std::array<double, 5>> linee;
    for (const VoceStampa& v : p.voci)
        if (v.tipo != VoceStampa::Tipo::Testo)
            linee.push_back(
                {v.tipo == VoceStampa::Tipo::Rettangolo ? 1.0 : 0.0, v.x, v.y, v.x2, v.y2});
    // One frame rectangle from (1,3) to (130,28), then eight vertical lines from row 3 to row 28
    // at the column borders.
    std::vector<std::array<double, 5>> attese = {{1, 1, 3, 130, 28}};
    for (double x : {12, 44, 65, 74, 87, 98, 109, 121})
        attese.push_back({0, x, 3, x, 28});
    EXPECT_EQ(linee, attese);
}

// Each row prints at row 6 + k what its boxes show, columns by the width of the numbers.
TEST_F(StampaCalendario, OgniRigaStampaCiòCheLaPaginaMostra) {
    // Row 1 prints at row 7. Narrow numbers are pushed right by their width: day "5" prints at 3,
    // while "25" in row 2 prints at 2.
    riga(1, {"5", "11", "2008", "Maratona", "Roma", "42", "195", "12.500", "318", "3", "41", "07",
             "SM40", "21"});
    riga(2, {"25", "4", "2026", "Corsa", "", "5", "", "", "", "1", "", "", "", ""});
    riga(4, {"", "", "", "", "", "", "800"});
    const PaginaStampa& p = stampa();
    const std::vector<Testo> riga1 = {
        {"5", 3, 7, 10},       {"11", 5, 7, 10},   {"2008", 8, 7, 10}, {"Maratona", 13, 7, 10},
        {"Roma", 45, 7, 10},   {"42", 66, 7, 10},  {",", 68, 7, 10},   {"195", 69, 7, 10},
        {"12.500", 78, 7, 10}, {"318", 90, 7, 10}, {"3", 100, 7, 10},  {":", 102, 7, 10},
        {"41", 103, 7, 10},    {":", 105, 7, 10},  {"07", 106, 7, 10}, {"SM40", 112, 7, 10},
        {"21", 124, 7, 10}};
    // The distance prints as km, a comma at 68 and the metres at 69. The time is hours at 100, ":"
    // at 102, minutes at 103, ":" at 105 and seconds at 106.
    EXPECT_EQ(testi(p, 7, 7), riga1);
    // Only hours, no metres: zeros stand for the empty boxes after them.
    const std::vector<Testo> riga2 = {{"25", 2, 8, 10},     {"4", 6, 8, 10},   {"2026", 8, 8, 10},
                                      {"Corsa", 13, 8, 10}, {"5", 67, 8, 10},  {",", 68, 8, 10},
                                      {"000", 69, 8, 10},   {"1", 100, 8, 10}, {":", 102, 8, 10},
                                      {"00", 103, 8, 10},   {":", 105, 8, 10}, {"00", 106, 8, 10}};
    EXPECT_EQ(testi(p, 8, 8), riga2);
    // Row 3 was left empty and prints nothing at row 9.
    EXPECT_TRUE(testi(p, 9, 9).empty());
    EXPECT_EQ(testi(p, 10, 10), (std::vector<Testo>{{"800", 69, 10, 10}})) << "no comma without km";
    // Nothing is printed below row 10, down to the end of the frame at row 28.
    EXPECT_TRUE(testi(p, 11, 28).empty());
    // The labels behind the boxes now hold what was printed.
    EXPECT_EQ(c->lblPartecipanti(1).Caption(), QStringLiteral("12.500"));
    EXPECT_EQ(c->lblGara(2).Caption(), QStringLiteral("Corsa"));
}

// A participants count typed and left prints with its thousands dot.
TEST_F(StampaCalendario, IPartecipantiDigitatiSiStampanoComeSiVedono) {
    // Leaving the box for cmdStampa rebuilds "12.500" before the print. Row 3 prints at row 9.
    digita(c->txtPartecipanti(3), QStringLiteral("12500"));
    c->cmdStampa.SetFocus();
    const PaginaStampa& p = stampa();
    EXPECT_EQ(testi(p, 9, 9), (std::vector<Testo>{{"12.500", 78, 9, 10}}));
}

TEST_F(StampaCalendario, UnErroreDiStampaAnnullaIlDocumento) {
    // A nonzero erroreStampa makes the recorder fail. The value comes back inside the message.
    servizi.stampante.erroreStampa = 482;
    c->cmdStampa.Click();
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList{QStringLiteral("STAMPA - ERRORE : 482 Errore della stampante")});
    EXPECT_EQ(servizi.messaggi.stile(0), vb::OKOnly);
    EXPECT_TRUE(c->cmdStampa.Enabled());
    // A failed print records no document and leaves no document open.
    EXPECT_TRUE(servizi.stampante.stampati.empty());
    EXPECT_FALSE(Printer().documentoAperto());
    // The next printout starts from a clean page.
    servizi.stampante.erroreStampa = 0;
    riga(1, {"1", "1", "2026", "Dopo"});
    c->cmdStampa.Click();
    ASSERT_EQ(servizi.stampante.stampati.size(), 1u);
    EXPECT_EQ(servizi.stampante.stampati[0].pagine.size(), 1u);
}

TEST_F(StampaCalendario, IlFoglioSuCartaPortaLeGareDellaPagina) {
    riga(1, {"5", "11", "2008", "Maratona di Natale", "Città", "42", "195", "12.500", "318", "3",
             "41", "07", "SM40", "21"});
    stampa();
    // The recorded print is rendered into a PDF, and testoPdf extracts its text. An empty result
    // is taken to mean the extraction tool is missing.
    const QString pdf = percorso(QStringLiteral("calendario.pdf"));
    stampaSuPdf(servizi.stampante.ultimo(), pdf);
    const QString letto = testoPdf(pdf);
    if (letto.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    // pdftotext ends each page with a form feed, so one form feed means one page.
    EXPECT_EQ(letto.count(QLatin1Char('\f')), 1) << "one page";
    // simplified collapses runs of spaces, so the header "  hh   mm  ss" can be matched as "hh mm
    // ss".
    const QString semplice = letto.simplified();
    for (const char* t : {"15/03/2026", "Calendario Gare", "Località", "Partecipanti", "hh mm ss",
                          "Maratona di Natale", "Città", "12.500", "318", "SM40"})
        EXPECT_TRUE(semplice.contains(QString::fromUtf8(t))) << t;
}
