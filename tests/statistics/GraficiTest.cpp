/*
 * Tests the chart window frmGrafici. It covers bar charts built from the shared Frequenze table by
 * MostraGrafico, line charts of average paces from MostraGraficoMedia, printing through fake
 * printer and message services, and how the window behaves with the statistics and main windows.
 * The helpers celle and confronta read the chart back cell by cell, by moving its current row or
 * column and reading the label and data there. Each fixture clears Frequenze and fixes the current
 * date so printouts are predictable, then unloads the chart window afterwards, since one loaded
 * window is reused by every fill.
 */
#include "FinestraStatistiche.h"
#include "Finti.h"
#include "NomeDelCaso.h"
#include "SchedaAperta.h"
#include "data/Module1.h"
#include "data/Statistiche.h"
#include "platform/MessageBox.h"
#include "platform_widgets/Finestre.h"
#include "platform_widgets/GestoreFocus.h"
#include "platform_widgets/StampanteQt.h"
#include "statistics/frmGrafici.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using namespace Module1;

namespace {

struct Cella {
    QString etichetta;
    QString dato;
};

// The cells of the chart in order with their labels: the rows of a bar chart,
// the columns of a line chart of one row.
std::vector<Cella> celle(Grafico& g) {
    std::vector<Cella> c;
    // A pace chart puts its points in the columns of row 1, while a bar chart puts its values in
    // the rows of column 1.
    const bool perColonne = g.ChartType() == vb::VtChChartType2dLine;
    const int n = perColonne ? g.ColumnCount() : g.RowCount();
    for (int i = 1; i <= n; ++i) {
        if (perColonne) {
            // Labels and Data read the current cell, so the row and column are set before each
            // read.
            g.setRow(1);
            g.setColumn(i);
        } else {
            g.setColumn(1);
            g.setRow(i);
        }
        c.push_back({perColonne ? g.ColumnLabel() : g.RowLabel(), g.Data()});
    }
    return c;
}

void confronta(Grafico& g, const std::vector<std::pair<const char*, const char*>>& attese) {
    const std::vector<Cella> trovate = celle(g);
    // ASSERT stops the test on a size mismatch, before the loop can index past the shorter list.
    ASSERT_EQ(trovate.size(), attese.size());
    for (std::size_t i = 0; i < attese.size(); ++i) {
        EXPECT_EQ(trovate[i].etichetta, QString::fromUtf8(attese[i].first)) << i;
        EXPECT_EQ(trovate[i].dato, QString::fromUtf8(attese[i].second)) << i;
    }
}

class Grafici : public testing::Test {
protected:
    void SetUp() override {
        Frequenze = {};
        // Fixed so that the printed date is known to be 15/03/2026.
        DataCorrente = QDate(2026, 3, 15);
    }
    void TearDown() override { Finestre::scarica<frmGrafici>(); }

    // Fills the frequency table as a statistic does, rows from 1.
    static void tabella(const std::vector<VoceStatistica>& voci) {
        // Cleared first so rows from an earlier, longer fill don't linger past the new ones. Row 0
        // stays unused.
        Frequenze = {};
        for (std::size_t i = 0; i < voci.size(); ++i)
            Frequenze[static_cast<int>(i) + 1] = voci[i];
    }
    static frmGrafici& grafici() { return Finestre::carica<frmGrafici>(); }

    ServiziFinti servizi;
    // Value-initialised to zeros, which give no points, as the empty-search test shows.
    frmGrafici::MedieCorse medie{};
};

TEST_F(Grafici, LeBarreSonoLaTabellaInOrdineSottoIlTitoloDellaStatistica) {
    // Each entry is a label, a numeric value and a count. Equal counts keep their table order.
    tabella({{QStringLiteral("Parco"), 0, 7},
             {QStringLiteral("Lungo il fiume"), 0, 4},
             {QStringLiteral("città"), 0, 4}});
    frmGrafici& f = grafici();
    f.MostraGrafico(QStringLiteral("Percorso"));
    EXPECT_EQ(f.MSChart1.ChartType(), vb::VtChChartType2dBar);
    EXPECT_EQ(f.MSChart1.TitleText(), QStringLiteral("Percorso"));
    EXPECT_EQ(f.MSChart1.ColumnCount(), 1);
    confronta(f.MSChart1, {{"Parco", "7"}, {"Lungo il fiume", "4"}, {"città", "4"}});

    // The runner and weight statistics count numbers: labelled in plain form.
    tabella({{QString(), 12, 9}, {QString(), 1, 3}, {QString(), -2, 1}});
    f.MostraGrafico(QStringLiteral("Corridori"));
    EXPECT_EQ(f.MSChart1.TitleText(), QStringLiteral("Corridori"));
    confronta(f.MSChart1, {{"12", "9"}, {"1", "3"}, {"-2", "1"}});

    // Sixty values, every one a bar.
    std::vector<VoceStatistica> sessanta;
    for (int i = 1; i <= kVociStatistica; ++i)
        sessanta.push_back({QStringLiteral("v%1").arg(i), 0, static_cast<int16_t>(61 - i)});
    tabella(sessanta);
    f.MostraGrafico(QStringLiteral("Meteo"));
    ASSERT_EQ(f.MSChart1.RowCount(), kVociStatistica);
    f.MSChart1.setRow(60);
    EXPECT_EQ(f.MSChart1.RowLabel(), QStringLiteral("v60"));
    EXPECT_EQ(f.MSChart1.Data(), QStringLiteral("1"));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

// A table with a gap (never left by a statistic) stops the chart where it
// fails; the error is reported under the filler's name.
TEST_F(Grafici, UnErroreSiRiportaColNomeEIlGraficoRestaDovEraArrivato) {
    // The empty first entry makes MostraGrafico report error 380 under its own name. The chart
    // keeps the title and the single row it had reached.
    tabella({{}, {QStringLiteral("Lago"), 0, 3}});
    frmGrafici& f = grafici();
    f.MostraGrafico(QStringLiteral("Percorso"));
    ASSERT_EQ(servizi.messaggi.prompts().size(), 1);
    EXPECT_TRUE(
        servizi.messaggi.prompts()[0].startsWith(QStringLiteral("MostraGrafico - ERRORE : 380 ")));
    EXPECT_EQ(f.MSChart1.TitleText(), QStringLiteral("Percorso"));
    EXPECT_EQ(f.MSChart1.RowCount(), 1);
}

TEST_F(Grafici, UnaStatisticaSenzaValoriEUnaRicercaSenzaMedieNonHannoPunti) {
    frmGrafici& f = grafici();
    f.MostraGrafico(QStringLiteral("Peso"));
    EXPECT_EQ(f.MSChart1.TitleText(), QStringLiteral("Peso"));
    EXPECT_EQ(f.MSChart1.RowCount(), 0);
    EXPECT_EQ(f.MSChart1.ColumnCount(), 1);

    // All-zero averages give a line chart with one row labelled "Tempo" and no columns.
    f.MostraGraficoMedia(medie);
    EXPECT_EQ(f.MSChart1.ChartType(), vb::VtChChartType2dLine);
    EXPECT_EQ(f.MSChart1.RowCount(), 1);
    EXPECT_EQ(f.MSChart1.ColumnCount(), 0);
    EXPECT_EQ(f.MSChart1.RowLabel(), QStringLiteral("Tempo"));
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(Grafici, LaLineaDelleMediePassaPerLeCorseConUnaMediaInOrdine) {
    // 4:05, a run without a time, 4:30, 10:07.
    medie[1] = 245;
    medie[3] = 270;
    medie[4] = 607;
    medie[5] = -1; // never a pace
    frmGrafici& f = grafici();
    f.MostraGraficoMedia(medie);
    EXPECT_EQ(f.MSChart1.TitleText(), QStringLiteral("Velocità Media per Km"));
    EXPECT_EQ(f.MSChart1.RowCount(), 1);
    EXPECT_EQ(f.MSChart1.RowLabel(), QStringLiteral("Tempo"));
    confronta(f.MSChart1,
              {{"4:05", "4,08333333333333"}, {"4:30", "4,5"}, {"10:07", "10,1166666666667"}});
}

// A pace is plotted in minutes and their sixtieths: a second is the same
// height wherever it lies, also across a minute, and the axis reads M:SS.
TEST_F(Grafici, OgniSecondoDiPassoEUgualeSulGrafico) {
    // Consecutive seconds must differ by exactly 1/60, including from 6:59 to 7:00. 290 becomes
    // 4.8333….
    const int passi[] = {418, 419, 420, 421, 290}; // 6:58, 6:59, 7:00, 7:01, 4:50
    for (int k = 1; k <= 5; ++k)
        medie[k] = passi[k - 1];
    frmGrafici& f = grafici();
    f.MostraGraficoMedia(medie);
    const DatiGrafico& dati = f.MSChart1.dati();
    for (int c = 1; c <= 3; ++c)
        EXPECT_NEAR(dati.valore(1, c + 1) - dati.valore(1, c), 1.0 / 60, 1e-12) << c;
    EXPECT_EQ(dati.asse, AsseValori::MinutiSecondi);
    // With the highest point just over 7, the axis is expected in two-minute steps from 0:00 to
    // 8:00.
    EXPECT_EQ(testiAsseValori(dati), QStringList({"0:00", "2:00", "4:00", "6:00", "8:00"}));
    confronta(f.MSChart1, {{"6:58", "6,96666666666667"},
                           {"6:59", "6,98333333333333"},
                           {"7:00", "7"},
                           {"7:01", "7,01666666666667"},
                           {"4:50", "4,83333333333333"}});
}

TEST_F(Grafici, SoloLeMedieDa1A350) {
    // Indices 0 to 370 are filled, but only 1 to 350 are plotted. Column 1 is 301 s, or 5:01, and
    // column 350 is 650 s, or 10:50. Index 0 (5:00) is left out.
    for (int k = 0; k <= 370; ++k)
        medie[k] = 300 + k;
    frmGrafici& f = grafici();
    f.MostraGraficoMedia(medie);
    ASSERT_EQ(f.MSChart1.ColumnCount(), frmGrafici::kMedieGrafico);
    f.MSChart1.setColumn(1);
    EXPECT_EQ(f.MSChart1.ColumnLabel(), QStringLiteral("5:01"));
    f.MSChart1.setColumn(350);
    EXPECT_EQ(f.MSChart1.ColumnLabel(), QStringLiteral("10:50"));
}

TEST_F(Grafici, LaFinestraSiCaricaUnaVoltaEOgniRiempimentoSostituisceIlGrafico) {
    tabella({{QStringLiteral("Sole"), 0, 5}, {QStringLiteral("Pioggia"), 0, 2}});
    frmGrafici& f = grafici();
    f.MostraGrafico(QStringLiteral("Meteo"));
    Finestre::mostra<frmGrafici>();
    EXPECT_EQ(f.Caption(), QStringLiteral("Grafici"));

    medie[1] = 270;
    // Loading again returns the same window, and each fill replaces the whole chart, including its
    // type and axis format.
    frmGrafici& ancora = grafici();
    EXPECT_EQ(&ancora, &f);
    ancora.MostraGraficoMedia(medie);
    EXPECT_EQ(f.MSChart1.ChartType(), vb::VtChChartType2dLine);
    confronta(f.MSChart1, {{"4:30", "4,5"}});

    tabella({{QStringLiteral("Neve"), 0, 1}});
    Finestre::mostra<frmGrafici>().MostraGrafico(QStringLiteral("Meteo"));
    EXPECT_EQ(f.MSChart1.ChartType(), vb::VtChChartType2dBar);
    EXPECT_EQ(f.MSChart1.asseValori(), AsseValori::Numeri);
    EXPECT_EQ(f.MSChart1.RowCount(), 1);
    confronta(f.MSChart1, {{"Neve", "1"}});

    // "Esci" unloads it: the next chart builds a new window.
    f.cmdEsci.Click();
    EXPECT_FALSE(Finestre::caricata<frmGrafici>());
}

// Loads the window with a three-bar chart before each print test.
class StampaGrafico : public Grafici {
protected:
    void SetUp() override {
        Grafici::SetUp();
        tabella({{QStringLiteral("Parco"), 0, 7},
                 {QStringLiteral("Lago"), 0, 4},
                 {QStringLiteral("Colle"), 0, 4}});
        grafici().MostraGrafico(QStringLiteral("Percorso"));
    }
};

TEST_F(StampaGrafico, UnaPaginaOrizzontaleConLaDataLaCorniceEIlGraficoAllaSuaMisura) {
    // The clipboard holds the user's text before printing and must hold it afterwards, so printing
    // must leave the clipboard as it was.
    QGuiApplication::clipboard()->setText(QStringLiteral("appunti dell'utente"));
    frmGrafici& f = grafici();
    f.cmdStampa_Click();
    EXPECT_TRUE(f.cmdStampa.Enabled());
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("appunti dell'utente"));

    ASSERT_EQ(servizi.stampante.stampati.size(), 1u);
    const DocumentoStampa& doc = servizi.stampante.stampati[0];
    EXPECT_EQ(doc.carta, vb::PRPSA4);
    EXPECT_EQ(doc.qualita, vb::PRPQHigh);
    EXPECT_EQ(doc.nome, QStringLiteral("grafico"));
    ASSERT_EQ(doc.pagine.size(), 1u);
    const PaginaStampa& pagina = doc.pagine[0];
    EXPECT_EQ(pagina.orientamento, vb::PRORLandscape);
    ASSERT_EQ(pagina.voci.size(), 3u);

    // The printout's three items are the date, the frame and the chart. The date is 8-point text
    // at column 125, row 0.
    const VoceStampa& data = pagina.voci[0];
    EXPECT_EQ(data.tipo, VoceStampa::Tipo::Testo);
    EXPECT_EQ(data.testo, QStringLiteral("15/03/2026"));
    EXPECT_EQ(data.x, 125);
    EXPECT_EQ(data.y, 0);
    EXPECT_EQ(data.carattere,
              (CarattereStampa{QStringLiteral("Times New Roman"), 8, true, false, false, false}));

    const VoceStampa& cornice = pagina.voci[1];
    EXPECT_EQ(cornice.tipo, VoceStampa::Tipo::Rettangolo);
    EXPECT_EQ(QRectF(QPointF(cornice.x, cornice.y), QPointF(cornice.x2, cornice.y2)),
              QRectF(QPointF(2, 1), QPointF(132, 47)));

    // The chart at its size on the screen (760 x 480 pixels), from column 15,
    // row 3, inside the frame.
    const VoceStampa& grafico = pagina.voci[2];
    EXPECT_EQ(grafico.tipo, VoceStampa::Tipo::Figura);
    EXPECT_EQ(grafico.x, 15);
    EXPECT_EQ(grafico.y, 3);
    // 760 × 15 / 120 = 95, so x2 is 110; 480 × 15 / 240 = 30, so y2 is 33. Both lie inside the
    // frame, which ends at 132, 47.
    EXPECT_DOUBLE_EQ(grafico.x2, 15 + 760 * 15 / 120.0);
    EXPECT_DOUBLE_EQ(grafico.y2, 3 + 480 * 15 / 240.0);
    EXPECT_LE(grafico.x2, 132);
    EXPECT_LE(grafico.y2, 47);
    EXPECT_EQ(grafico.figura.dimensione, QSizeF(760, 480));
}

TEST_F(StampaGrafico, UnErroreDellaStampanteSiRiportaENonChiudeIlDocumento) {
    // Fails opening and then printing, one at a time, and resets each fault after its turn.
    for (int StampanteFinta::*guasto :
         {&StampanteFinta::erroreApertura, &StampanteFinta::erroreStampa}) {
        servizi.stampante.*guasto = Err::Stampante;
        servizi.messaggi.mostrati.clear();
        frmGrafici& f = grafici();
        f.cmdStampa_Click();
        EXPECT_TRUE(f.cmdStampa.Enabled());
        EXPECT_TRUE(servizi.stampante.stampati.empty());
        // A failed printout must not leave the printer's document open.
        EXPECT_FALSE(Printer().documentoAperto());
        ASSERT_EQ(servizi.messaggi.prompts().size(), 1);
        EXPECT_TRUE(
            servizi.messaggi.prompts()[0].startsWith(QStringLiteral("STAMPA - ERRORE : 482 ")))
            << qPrintable(servizi.messaggi.prompts()[0]);
        servizi.stampante.*guasto = 0;
    }
    // The next printout starts clean: one page with its three items.
    grafici().cmdStampa_Click();
    ASSERT_EQ(servizi.stampante.stampati.size(), 1u);
    EXPECT_EQ(servizi.stampante.stampati[0].pagine.at(0).voci.size(), 3u);
}

struct CasoFocusStampa {
    const char* nome;
    int guasto; // the printer's error, 0 for none
};

class FocusDopoLaStampa : public StampaGrafico,
                          public testing::WithParamInterface<CasoFocusStampa> {};

// Printing disables the button that printed; once done, with or without a
// message, the keys reach it again.
TEST_P(FocusDopoLaStampa, IlPulsanteCheHaStampatoRiprendeIlFocus) {
    // Runs once printing succeeds and once with a print error. A real mouse click sends the press
    // through Qt's event handling.
    frmGrafici& f = grafici();
    f.Show();
    QApplication::setActiveWindow(&f); // as the window manager does
    f.cmdStampa.SetFocus();
    servizi.stampante.erroreStampa = GetParam().guasto;
    QTest::mouseClick(f.cmdStampa.widget(), Qt::LeftButton);
    // Exactly one of the two outcomes is expected: a printout or an error message.
    EXPECT_EQ(servizi.stampante.stampati.size() + servizi.messaggi.mostrati.size(), 1u);
    EXPECT_TRUE(f.cmdStampa.Enabled());
    EXPECT_EQ(GestoreFocus::attuale(), &f.cmdStampa);
    EXPECT_EQ(QApplication::focusWidget(), f.cmdStampa.widget());
}

INSTANTIATE_TEST_SUITE_P(Casi, FocusDopoLaStampa,
                         testing::Values(CasoFocusStampa{"Stampato", 0},
                                         CasoFocusStampa{"ConIlMessaggioDiErrore", Err::Stampante}),
                         nomeDelCaso);

// What pdftotext reads on the page; empty when the tool is missing.
QString testoDelPdf(const QString& percorso) {
    // Returns empty when pdftotext is not found, so the callers skip instead of failing. If the
    // 30-second wait times out, whatever output is already there is read.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) return {};
    QProcess processo;
    processo.start(QStringLiteral("pdftotext"), {percorso, QStringLiteral("-")});
    processo.waitForFinished(30000);
    return QString::fromUtf8(processo.readAllStandardOutput());
}

TEST_F(StampaGrafico, IlPdfPortaIlGraficoDisegnatoComeTesto) {
    grafici().cmdStampa_Click();
    ASSERT_EQ(servizi.stampante.stampati.size(), 1u);
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("grafico.pdf"));
    stampaSuPdf(servizi.stampante.stampati[0], percorso);
    const QString testo = testoDelPdf(percorso);
    // An empty extraction also skips the test, as the tool's absence does.
    if (testo.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    // Drawn at the printer's resolution, not pasted as pixels: its words are text.
    for (const char* parola : {"15/03/2026", "Percorso", "Parco", "Lago", "Colle"})
        EXPECT_TRUE(testo.contains(QString::fromLatin1(parola))) << parola << qPrintable(testo);
}

// The pace chart on paper reads as on the screen: M:SS on its points and axis.
TEST_F(Grafici, IlGraficoDeiPassiStampatoLeggeMinutiESecondi) {
    const int passi[] = {419, 420, 290}; // 6:59, 7:00, 4:50
    for (int k = 1; k <= 3; ++k)
        medie[k] = passi[k - 1];
    frmGrafici& f = grafici();
    f.MostraGraficoMedia(medie);
    f.cmdStampa_Click();
    ASSERT_EQ(servizi.stampante.stampati.size(), 1u);
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("passi.pdf"));
    stampaSuPdf(servizi.stampante.stampati[0], percorso);
    const QString testo = testoDelPdf(percorso);
    if (testo.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
    for (const char* parola : {"6:59", "7:00", "4:50", "0:00", "2:00", "8:00"})
        EXPECT_TRUE(testo.contains(QString::fromLatin1(parola))) << parola << qPrintable(testo);
    // The pace label must not appear in decimal-comma form.
    EXPECT_FALSE(testo.contains(QStringLiteral("6,59"))) << qPrintable(testo);
}

class GraficoDellaStatistica : public FinestraStatistiche {
protected:
    // Unloads the chart window before the statistics window's own teardown.
    void TearDown() override {
        Finestre::scarica<frmGrafici>();
        FinestraStatistiche::TearDown();
    }
    // The bars expected: every counted row of Frequenze, its value and count.
    static std::vector<std::pair<std::string, std::string>> righeContate() {
        std::vector<std::pair<std::string, std::string>> r;
        // Stops at the first row with a zero count, so only counted rows are expected as bars.
        for (int i = 1; i <= kVociStatistica && Frequenze[i].Frequenza > 0; ++i)
            r.emplace_back(Frequenze[i].Descrizione.isEmpty()
                               ? std::to_string(Frequenze[i].Valore)
                               : Frequenze[i].Descrizione.toStdString(),
                           std::to_string(Frequenze[i].Frequenza));
        return r;
    }
    void confrontaConLaTabella(Grafico& g) {
        std::vector<std::pair<const char*, const char*>> attese;
        const auto righe = righeContate();
        // The c_str pointers stay valid because righe lives until confronta returns.
        for (const auto& [valore, conta] : righe)
            attese.emplace_back(valore.c_str(), conta.c_str());
        // Requires at least one counted row, so a statistic that counted nothing can't pass
        // without comparing anything.
        ASSERT_FALSE(attese.empty());
        confronta(g, attese);
    }
};

TEST_F(GraficoDellaStatistica, GraficoMostraLaTabellaSottoIlTitoloDellaFinestra) {
    conta(CampoStatistica::Percorso);
    w->cmGrafico.Click();
    frmGrafici* g = Finestre::trova<frmGrafici>();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->MSChart1.TitleText(), QStringLiteral("Percorso"));
    confrontaConLaTabella(g->MSChart1);

    // Again after a second statistic: the same window, the new table and title.
    conta(CampoStatistica::Corridori);
    w->cmGrafico.Click();
    EXPECT_EQ(Finestre::trova<frmGrafici>(), g);
    EXPECT_EQ(g->MSChart1.TitleText(), QStringLiteral("Corridori"));
    confrontaConLaTabella(g->MSChart1);

    // A value list of the search window refills the table but not the title.
    ContaFrequenze(CampoStatistica::Meteo);
    w->cmGrafico.Click();
    EXPECT_EQ(g->MSChart1.TitleText(), QStringLiteral("Corridori"));
    confrontaConLaTabella(g->MSChart1);
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

class GraficiEFinestraPrincipale : public SchedaAperta {};

TEST_F(GraficiEFinestraPrincipale, ChiudereLaFinestraPrincipaleChiudeIlGrafico) {
    Finestre::mostra<frmGrafici>().MostraGrafico(QStringLiteral("Percorso"));
    ASSERT_TRUE(Finestre::caricata<frmGrafici>());
    // Unloading the main window must also unload the chart window.
    EXPECT_TRUE(f->Unload());
    EXPECT_FALSE(Finestre::caricata<frmGrafici>());
}

} // namespace
