/*
 * Tests the statistics window's printout by running conta on a field, or filling Frequenze
 * directly, then clicking the print command and reading back the page the fake printer recorded.
 * vociDi turns the page into Voce values and checks each text's font along the way. intestazione
 * supplies the three items every table page opens with, so a whole expected page is checked with
 * one equality. Other tests set the fake printer's erroreStampa to follow the error path, or
 * render the recorded document to PDF to check that it fits on one page.
 */
#include "FinestraStatistiche.h"
#include "PaginaStampata.h"
#include "data/Module1.h"
#include "platform_widgets/StampanteQt.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <ostream>
#include <vector>

using namespace Module1;

namespace {

// An item of the page as the test compares it: what, where, in which size.
struct Voce {
    VoceStampa::Tipo tipo;
    double x, y;
    // For a text, the text itself; for a rectangle, its far corner packed as "x2,y2".
    QString testo;
    // Font size in points; 0 for a rectangle, which has no font.
    double punti;

    // The defaulted comparison covers every field, so positions and sizes must match exactly.
    bool operator==(const Voce&) const = default;
};

// Google Test uses this to show a Voce in failure messages: the text, its position and its size on
// one line.
void PrintTo(const Voce& v, std::ostream* os) {
    *os << '"' << v.testo.toStdString() << "\" @" << v.x << ',' << v.y << ' ' << v.punti;
}

Voce testo(double x, double y, const QString& t, double punti) {
    return {VoceStampa::Tipo::Testo, x, y, t, punti};
}

// Every item of the page in printing order; texts must be in plain Times New Roman.
std::vector<Voce> vociDi(const PaginaStampa& pagina) {
    std::vector<Voce> voci;
    for (const VoceStampa& v : pagina.voci) {
        if (v.tipo == VoceStampa::Tipo::Rettangolo) {
            // A rectangle has no font to check; putting its far corner in testo lets the same
            // equality compare it.
            voci.push_back({v.tipo, v.x, v.y, QStringLiteral("%1,%2").arg(v.x2).arg(v.y2), 0});
            continue;
        }
        // These are EXPECTs rather than ASSERTs, so a wrong font is reported but the list is still
        // built and compared.
        EXPECT_EQ(v.carattere.nome, QStringLiteral("Times New Roman"));
        EXPECT_FALSE(v.carattere.grassetto || v.carattere.corsivo || v.carattere.sottolineato ||
                     v.carattere.barrato);
        voci.push_back(testo(v.x, v.y, v.testo, v.carattere.dimensione));
    }
    return voci;
}

// The date, the frame and the title every table printout starts with.
std::vector<Voce> intestazione(const QString& titolo) {
    // The date is the diary's shown day, not the fake clock's date.
    return {testo(80, 0, QStringLiteral("12/01/2024"), 8),
            {VoceStampa::Tipo::Rettangolo, 10, 1, QStringLiteral("87,66"), 0},
            testo(35, 2, QStringLiteral("       Statistica ") + titolo, 12)};
}

class StampaStatistiche : public FinestraStatistiche {
protected:
    // Each call clicks print and returns the page that paginaStampata takes from the recorded
    // document.
    const PaginaStampa& stampa() {
        w->cmdStampa.Click();
        return paginaStampata(servizi.stampante);
    }
    // 45 values: rows 1 to 30 on the left, 31 to 45 on the right.
    static void quarantacinqueValori() {
        // The title and the table are set without a count, so the printout can only come from
        // these globals.
        TitoloStatistica = QStringLiteral("Percorso");
        // Rows past 45 are reset to an empty entry, so no row left over from an earlier count is
        // printed; row i gets value 100 - i, so row 1 prints 99 and row 45 prints 55.
        for (int i = 1; i <= kVociStatistica; ++i)
            Frequenze[i] = i <= 45
                               ? VoceStatistica{QStringLiteral("V%1").arg(i), 7, int16_t(100 - i)}
                               : VoceStatistica{};
    }
};

} // namespace

// The table printed is Frequenze, not the lines on screen: after the search
// window's value list it is that list's table under the earlier title.
TEST_F(StampaStatistiche, StampaOgniRigaInDueColonne) {
    conta(CampoStatistica::Km);
    quarantacinqueValori();
    std::vector<Voce> attese = intestazione(QStringLiteral("Percorso"));
    for (int i = 1; i <= 30; ++i) {
        // Row i sits at y = 3 + 2i: row 1 at 5, row 30 at 63.
        const double riga = 3 + 2 * i;
        attese.push_back(testo(13, riga, QStringLiteral("V%1").arg(i), 10));
        attese.push_back(testo(43, riga, QStringLiteral(" %1").arg(100 - i), 10));
        // The right column holds rows 31 to 45 only: from i = 16 on, row i + 30 would be 46 or
        // more.
        if (i + 30 > 45) continue;
        attese.push_back(testo(53, riga, QStringLiteral("V%1").arg(i + 30), 10));
        // Row i + 30 has the value 100 - (i + 30) = 70 - i: for i = 1, row 31 prints 69.
        attese.push_back(testo(83, riga, QStringLiteral(" %1").arg(70 - i), 10));
    }

    EXPECT_EQ(vociDi(stampa()), attese);
    // After the page, check the document settings and that the button is enabled again.
    EXPECT_EQ(servizi.stampante.ultimo().qualita, vb::PRPQHigh);
    EXPECT_EQ(servizi.stampante.ultimo().nome, QStringLiteral("statistiche"));
    EXPECT_EQ(servizi.stampante.primaPagina().orientamento, vb::PRORPortrait);
    EXPECT_TRUE(w->cmdStampa.Enabled());
}

TEST_F(StampaStatistiche, INumeriSiStampanoConIlLoroSpazioESenzaLoZero) {
    // The zero-runner row 3 prints nothing, yet row 4 still lands at y 11 = 3 + 2 * 4, so y 9 is
    // left empty.
    conta(CampoStatistica::Corridori);
    std::vector<Voce> attese = intestazione(QStringLiteral("Corridori"));
    attese.insert(attese.end(),
                  {testo(13, 5, QStringLiteral(" 1"), 10), testo(43, 5, QStringLiteral(" 3"), 10),
                   testo(13, 7, QStringLiteral(" 40000"), 10),
                   testo(43, 7, QStringLiteral(" 3"), 10), testo(13, 11, QStringLiteral(" 3"), 10),
                   testo(43, 11, QStringLiteral(" 2"), 10)});
    EXPECT_EQ(vociDi(stampa()), attese);
}

// Distances keep three digits of metres and times two of seconds, as on screen.
TEST_F(StampaStatistiche, DistanzeERipetizioniComeLeChiavi) {
    // Clearing the record first makes the page read from this print alone; x 13 is the left
    // column's key text.
    const auto valoriStampati = [this] {
        servizi.stampante.stampati.clear();
        QStringList valori;
        for (const Voce& v : vociDi(stampa()))
            if (v.x == 13) valori << v.testo;
        return valori;
    };
    conta(CampoStatistica::Km);
    EXPECT_EQ(valoriStampati(),
              (QStringList{" 5,300", "10,000", " 5,050", " 5,500", " 0,800", "12,500"}));
    conta(CampoStatistica::Ripetizioni);
    EXPECT_EQ(valoriStampati(),
              (QStringList{" 5 x 1000 @ 3:05", "10 x 400  @ 1:30", " 8 x 200  @ 0:45"}));
}

TEST_F(StampaStatistiche, UnErroreDiStampaSiSegnalaERiabilitaIlPulsante) {
    conta(CampoStatistica::Percorso);
    // Any nonzero erroreStampa makes the fake raise that run-time error when the document is sent.
    servizi.stampante.erroreStampa = Err::Stampante;
    w->cmdStampa.Click();

    EXPECT_EQ(servizi.messaggi.prompts(),
              QStringList{QStringLiteral("STAMPA - ERRORE : 482 Errore della stampante")});
    EXPECT_TRUE(w->cmdStampa.Enabled());
    // The fake raises before recording, so a failed print leaves nothing in stampati.
    EXPECT_TRUE(servizi.stampante.stampati.empty());
    EXPECT_FALSE(Printer().documentoAperto());
}

TEST_F(StampaStatistiche, SuCartaStaInUnaPagina) {
    quarantacinqueValori();
    // The lambda copies the recorded document into a const local before the PDF is written.
    const DocumentoStampa documento = [&] {
        stampa();
        return servizi.stampante.ultimo();
    }();
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath(QStringLiteral("statistica.pdf"));
    // Rendering runs before the skip, so making the PDF is exercised even without pdftotext.
    stampaSuPdf(documento, pdf);
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess processo;
    processo.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf,
                    QStringLiteral("-")});
    processo.waitForFinished(30000);
    const QString letto = QString::fromUtf8(processo.readAllStandardOutput());

    // pdftotext ends each page with a form feed, so exactly one means one page.
    EXPECT_EQ(letto.count(QLatin1Char('\f')), 1) << "one page";
    EXPECT_TRUE(letto.contains(QStringLiteral("Statistica Percorso")));
    for (int i = 1; i <= 45; ++i)
        EXPECT_TRUE(letto.contains(QRegularExpression(QStringLiteral("\\bV%1\\b").arg(i)))) << i;
}
