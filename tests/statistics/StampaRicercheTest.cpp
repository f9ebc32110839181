/*
 * Checks the printed report of a search through the faked printer: the header with date, title,
 * period and criteria, the result rows, the totals and the page breaks. Helpers reduce a page to
 * its text items (text, column, row and bold) and to the rows of its rules. scriviCorse replaces
 * the diary with n uniform runs so row positions can be computed. stampa clicks the print button
 * and returns what the fake printer captured. One test also renders the document to PDF and reads
 * it back, and is skipped when no text comes out.
 */
#include "PaginaStampata.h"
#include "RicercheAperte.h"
#include "TestoPdf.h"
#include "data/Giorni.h"
#include "data/Module1.h"
#include "platform_widgets/StampanteQt.h"

#include <QTemporaryDir>
#include <optional>
#include <ostream>

namespace {

// One printed text: where, and whether in the value style (bold).
struct Stampato {
    QString testo;
    double colonna;
    double riga;
    bool valore;

    // Defaulted equality compares all four members, the doubles exactly.
    bool operator==(const Stampato&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a Stampato in failure
// messages.
void PrintTo(const Stampato& s, std::ostream* os) {
    *os << '"' << s.testo.toStdString() << "\" @" << s.colonna << ',' << s.riga
        << (s.valore ? " valore" : "");
}

// Keeps only text items, in page order; tests slice this vector by position.
std::vector<Stampato> testi(const PaginaStampa& pagina) {
    std::vector<Stampato> t;
    for (const VoceStampa& v : pagina.voci)
        if (v.tipo == VoceStampa::Tipo::Testo)
            t.push_back({v.testo, v.x, v.y, v.carattere.grassetto});
    return t;
}

// Returns the first item with exactly this text, padding included.
std::optional<Stampato> trova(const PaginaStampa& pagina, const QString& testo) {
    for (const Stampato& s : testi(pagina))
        if (s.testo == testo) return s;
    return std::nullopt;
}

// The straight rules of a page, by their line.
std::vector<double> righe(const PaginaStampa& pagina) {
    std::vector<double> r;
    for (const VoceStampa& v : pagina.voci)
        if (v.tipo == VoceStampa::Tipo::Linea) r.push_back(v.y);
    return r;
}

class StampaRicerche : public RicercheAperte {
protected:
    // n runs of 5 km on the first n days of 2024, the whole year shown; run k
    // takes k minutes over 25 so that every line differs.
    void scriviCorse(int n) {
        // All 366 slots are reset, each with its number and its date in 2024, so no diary day is
        // left over; only the first n get a run.
        for (int d = 1; d <= 366; ++d) {
            RecordGiorno& g = Module1::Giorni[d];
            g = RecordGiorno{};
            g.Giorno = int16_t(d);
            g.Data = QDate(2024, 1, 1).addDays(d - 1);
            if (d > n) continue;
            g.Km = 5;
            // Minutes 25 + d % 30 always have two digits: day 1 gives 0:26:00, day 29 gives
            // 0:54:00 and day 30 gives 0:25:00.
            g.TempoImpiegato = QStringLiteral("0:%1:00").arg(25 + d % 30);
            g.MediaKm = QStringLiteral("5:00");
        }
        Module1::GiornoAnno = 366;
        Module1::DataCorrente = QDate(2024, 12, 31);
    }

    // The print button must be enabled again once printing ends.
    const DocumentoStampa& stampa() {
        f->cmdStampa.Click();
        EXPECT_TRUE(f->cmdStampa.Enabled());
        return documentoStampato(servizi.stampante);
    }
};

} // namespace

TEST_F(StampaRicerche, LaTestataPortaPeriodoECriteri) {
    f->cmdPercorso.Click();
    f->lstStatistiche.doppioClick(0); // Parco
    f->cmdCorridori.Click();
    f->lstStatistiche.doppioClick(1); // 40000
    // The period runs from 1/1/2024 to 12/1/2024.
    f->cmdPeriodo_Click();
    const char* testi_[] = {"1", "1", "2024", "12", "1", "2024"};
    for (int i = 0; i < 6; ++i)
        f->casellePeriodo()[i]->setText(QString::fromLatin1(testi_[i]));
    f->cmdAvvia.Click();
    const DocumentoStampa& doc = stampa();
    ASSERT_EQ(doc.pagine.size(), 1u);
    const PaginaStampa& p = doc.pagine[0];
    EXPECT_EQ(p.orientamento, vb::PRORPortrait);
    const std::vector<Stampato> tutti = testi(p);
    ASSERT_GE(tutti.size(), 34u);
    // The first 34 texts cover the header, the one Parco run on 12 January and the start of the
    // totals.
    const std::vector<Stampato> testata(tutti.begin(), tutti.begin() + 34);
    // Criteria stand in two columns: labels at 2 with values at 15, and labels at 45 with values
    // at 60, on rows 6 to 16 in steps of 2.
    const std::vector<Stampato> attesa = {
        {"12/01/2024", 80, 0, false},
        {"   Ricerche Statistiche ", 32, 1, false},
        {"Periodo       dal ", 2, 4, false},
        {"1", 15, 4, true},
        {"1", 18, 4, true},
        {"2024", 21, 4, true},
        {" al ", 30, 4, false},
        {"12", 33, 4, true},
        {"1", 36, 4, true},
        {"2024", 39, 4, true},
        {"Percorso", 2, 6, false},
        {"Parco", 15, 6, true},
        {"Stagione", 45, 6, false},
        {"Lunghezza", 2, 8, false},
        {"Meteo", 45, 8, false},
        {"Km", 2, 10, false},
        {"Temperatura", 45, 10, false},
        {"Andatura", 2, 12, false},
        {"Corridori", 45, 12, false},
        {"40000", 60, 12, true},
        {"Terreno", 2, 14, false},
        {"Peso", 45, 14, false},
        {"Tipo", 2, 16, false},
        {"Ripetizioni", 45, 16, false},
        {"Km", 2, 20, false},
        {"Tempi", 10, 20, false},
        {"Media Km", 20, 20, false},
        {"gg mm aaaa", 30, 20, false},
        {"10,000", 2, 22, true},
        {"0:48:00", 10, 22, true},
        {"4:48", 22, 22, true},
        {"12/01/2024", 30, 22, true},
        {"Totali", 10, 25, false},
        {"Corse", 2, 27, false},
    };
    EXPECT_EQ(testata, attesa);
    const auto riquadro = std::find_if(p.voci.begin(), p.voci.end(), [](const VoceStampa& v) {
        return v.tipo == VoceStampa::Tipo::Rettangolo;
    });
    ASSERT_NE(riquadro, p.voci.end());
    // The frame around period and criteria runs from (1, 3) to (85, 18).
    EXPECT_EQ(std::tuple(riquadro->x, riquadro->y, riquadro->x2, riquadro->y2),
              std::tuple(1.0, 3.0, 85.0, 18.0));
    EXPECT_EQ(p.voci.front().carattere.dimensione, 8);
}

namespace {

struct CasoPagine {
    const char* nome;
    int risultati;
    std::size_t pagine;
    double rigaTotali; // "Totali" on the last page; the rule just above it
};

// Totals that start a page of their own stand where a continued page has its
// headings, with no headings above them.
constexpr double kTotaliInTesta = 2;

// The rows of a portrait A4 page that every printer prints.
constexpr double kRighePagina = 67;

class PagineDellaRicerca : public StampaRicerche, public testing::WithParamInterface<CasoPagine> {};

} // namespace

TEST_P(PagineDellaRicerca, IRisultatiContinuanoSullePagineEITotaliSeguono) {
    const CasoPagine& caso = GetParam();
    scriviCorse(caso.risultati);
    // With no runs there is no search, so the report is printed before any search.
    if (caso.risultati > 0) f->cmdAvvia.Click();
    const DocumentoStampa& doc = stampa();
    ASSERT_EQ(doc.pagine.size(), caso.pagine);

    // Result k (from 0) at line 22 + 2k on the first page, then from line 4 of
    // each further page under the headings on line 2.
    for (int k = 0; k < caso.risultati; ++k) {
        const int pagina = k < 22 ? 0 : 1 + (k - 22) / 31;
        const int riga = k < 22 ? 22 + 2 * k : 4 + 2 * ((k - 22) % 31);
        const QString data = QDate(2024, 1, 1).addDays(k).toString(QStringLiteral("dd/MM/yyyy"));
        const auto s = trova(doc.pagine[pagina], data);
        ASSERT_TRUE(s.has_value()) << k;
        EXPECT_EQ(*s, (Stampato{data, 30, double(riga), true})) << k;
    }
    for (std::size_t p = 1; p < doc.pagine.size(); ++p) {
        const std::vector<Stampato> t = testi(doc.pagine[p]);
        // When the totals start a page of their own, that page has no headings to check.
        if (caso.rigaTotali == kTotaliInTesta && p + 1 == doc.pagine.size()) continue;
        ASSERT_GE(t.size(), 4u);
        EXPECT_EQ(std::vector<Stampato>(t.begin(), t.begin() + 4),
                  (std::vector<Stampato>{{"Km", 2, 2, false},
                                         {"Tempi", 10, 2, false},
                                         {"Media Km", 20, 2, false},
                                         {"gg mm aaaa", 30, 2, false}}));
    }

    const PaginaStampa& ultima = doc.pagine.back();
    const double r = caso.rigaTotali;
    const QString corse = caso.risultati > 0 ? QStringLiteral(" %1").arg(caso.risultati) : "";
    const std::vector<Stampato> t = testi(ultima);
    // The last nine texts when there are results (five labels and four values), and the last five
    // without (the labels alone).
    const std::vector<Stampato> totali(t.end() - (caso.risultati > 0 ? 9 : 5), t.end());
    std::vector<Stampato> attesi = {{"Totali", 10, r, false}, {"Corse", 2, r + 2, false}};
    if (caso.risultati > 0) attesi.push_back({corse, 10, r + 2, true});
    attesi.push_back({"Km", 2, r + 4, false});
    if (caso.risultati > 0)
        attesi.push_back({QStringLiteral(" %1").arg(5 * caso.risultati), 10, r + 4, true});
    attesi.push_back({"Tempi", 2, r + 6, false});
    if (caso.risultati > 0) attesi.push_back({f->lblTtempi.Caption(), 10, r + 6, true});
    attesi.push_back({"Media", 2, r + 8, false});
    if (caso.risultati > 0) attesi.push_back({" 5:00", 10, r + 8, true});
    EXPECT_EQ(totali, attesi);
    // The last page has a single rule, one line above Totali.
    EXPECT_EQ(righe(ultima), std::vector<double>{r - 1});
    for (const VoceStampa& v : ultima.voci)
        if (v.tipo == VoceStampa::Tipo::Testo && v.y >= r) {
            EXPECT_EQ(v.carattere.dimensione, 11);
        }
    // A printer cuts what stands beyond the printable area.
    for (std::size_t p = 0; p < doc.pagine.size(); ++p)
        for (const VoceStampa& v : doc.pagine[p].voci) {
            const bool testo = v.tipo == VoceStampa::Tipo::Testo;
            // A text fills one row from y to y + 1, so both must lie within 0 to 67 rows.
            EXPECT_GE(testo ? v.y : std::min(v.y, v.y2), 0) << "page " << p + 1;
            EXPECT_LE(testo ? v.y + 1 : std::max(v.y, v.y2), kRighePagina) << "page " << p + 1;
        }
}

INSTANTIATE_TEST_SUITE_P(Casi, PagineDellaRicerca,
                         testing::Values(CasoPagine{"PrimaDiOgniRicerca", 0, 1, 23},
                                         CasoPagine{"Quattordici", 14, 1, 51},
                                         CasoPagine{"QuindiciTotaliACapo", 15, 2, kTotaliInTesta},
                                         CasoPagine{"VentiduePaginaDiSeguito", 22, 2, 5},
                                         CasoPagine{"SessantaSuTrePagine", 60, 3, 19}),
                         nomeDelCaso);

TEST_F(StampaRicerche, IlPassoDueCifreCominciaUnaColonnaPrimaEUnaCorsaSenzaTempoSoloKmEData) {
    scriviCorse(3);
    Module1::Giorni[2].TempoImpiegato = QStringLiteral("0:52:30");
    Module1::Giorni[2].MediaKm = QStringLiteral("10:30");
    Module1::Giorni[3].TempoImpiegato.clear();
    Module1::Giorni[3].MediaKm.clear();
    f->cmdAvvia.Click();
    const PaginaStampa& p = stampa().pagine.at(0);
    // A two-digit-minute pace starts one column left, at 21 instead of 22.
    EXPECT_EQ(trova(p, "10:30")->colonna, 21);
    EXPECT_EQ(trova(p, "5:00")->colonna, 22);
    std::vector<Stampato> terza;
    for (const Stampato& s : testi(p))
        if (s.riga == 26) terza.push_back(s);
    EXPECT_EQ(terza, (std::vector<Stampato>{{"5,000", 2, 26, true}, {"03/01/2024", 30, 26, true}}));
}

// 5 km 50 m, alone or in the total, never prints like 5 km 500 m.
TEST_F(StampaRicerche, IMetriSiStampanoATreCifre) {
    scriviCorse(1);
    Module1::Giorni[1].Metri = 50;
    f->cmdAvvia.Click();
    const PaginaStampa& p = stampa().pagine.at(0);
    EXPECT_EQ(trova(p, "5,050"), (Stampato{"5,050", 2, 22, true}));
    EXPECT_EQ(trova(p, " 5,050"), (Stampato{" 5,050", 10, 29, true}));
}

TEST_F(StampaRicerche, UnErroreDiStampaLasciaCadereIlDocumento) {
    // The fake printer fails with this code; the test expects the message, the button enabled
    // again, no open document and nothing printed.
    servizi.stampante.erroreStampa = 482;
    f->cmdStampa.Click();
    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList({"STAMPA - ERRORE : 482 Errore della stampante"}));
    EXPECT_TRUE(f->cmdStampa.Enabled());
    EXPECT_FALSE(Printer().documentoAperto());
    EXPECT_TRUE(servizi.stampante.stampati.empty());
}

TEST_F(StampaRicerche, SuCartaTrePagineConRisultatiETotali) {
    scriviCorse(60);
    f->cmdAvvia.Click();
    const DocumentoStampa& doc = stampa();
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("ricerca.pdf"));
    stampaSuPdf(doc, pdf);
    const QString letto = testoPdf(pdf);
    // Skipped rather than failed when the PDF yields no text.
    if (letto.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    const QStringList pagine = letto.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pagine.size(), 3);
    EXPECT_TRUE(pagine[0].contains(QStringLiteral("Ricerche Statistiche")));
    EXPECT_TRUE(pagine[0].simplified().contains(QStringLiteral("5,000 0:26:00 5:00 01/01/2024")));
    // 22/01 is the last row of page 1 (k = 21), 23/01 the first of page 2, 22/02 its last (k =
    // 52), and 29/02 the last row of page 3.
    EXPECT_TRUE(pagine[0].contains(QStringLiteral("22/01/2024")));
    EXPECT_TRUE(pagine[1].simplified().startsWith(QStringLiteral("Km Tempi Media Km gg mm aaaa")));
    EXPECT_TRUE(pagine[1].contains(QStringLiteral("23/01/2024")));
    EXPECT_TRUE(pagine[1].contains(QStringLiteral("22/02/2024")));
    EXPECT_TRUE(pagine[2].contains(QStringLiteral("29/02/2024")));
    const QString totali = pagine[2].simplified();
    // 60 runs of 5 km make 300.
    EXPECT_TRUE(totali.contains(QStringLiteral("Totali Corse 60 Km 300 Tempi")));
    EXPECT_TRUE(totali.contains(QStringLiteral("Media 5:00")));
}
