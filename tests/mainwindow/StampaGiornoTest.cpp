/*
 * Checks the printed day sheet. Each test fills the card and the side panel, clicks the print menu
 * item and reads back the page that the printer service captured. Every text on that page becomes
 * a Testo: its string, its column and row, and a style worked out from its font. Whole pages can
 * then be compared with operator==, and gtest shows any mismatch through PrintTo. testi keeps the
 * texts in printing order, and testiTra cuts them down to a rectangle so one panel can be checked
 * on its own. The error cases set faults on the printer service before clicking, then clear them
 * and print again to check the next sheet.
 */
#include "AiutiFinestra.h"
#include "NomeDelCaso.h"
#include "PaginaStampata.h"
#include "ProgrammaTemporaneo.h"
#include "TestoPdf.h"
#include "data/Giorni.h"
#include "data/Module1.h"
#include "platform_widgets/StampanteQt.h"

#include <ostream>

using namespace Module1;

namespace {

// How a text of the day sheet looks: the date line, a caption, a value, a note line.
enum class Stile { Data, Didascalia, Valore, Nota };

// A printed text, kept only as far as the sheet's layout needs it.
struct Testo {
    QString testo;
    double colonna;
    double riga;
    Stile stile;

    // The defaulted comparison checks all four fields, and the positions are compared exactly as
    // doubles. Every expected column and row is therefore a whole number, matching what the
    // printer records.
    bool operator==(const Testo&) const = default;
};

// gtest calls this to show a Testo in a failure message. The names are indexed by the enum's
// value, so they must stay in the same order as Stile.
void PrintTo(const Testo& t, std::ostream* os) {
    static const char* const nomi[] = {"Data", "Didascalia", "Valore", "Nota"};
    *os << '"' << t.testo.toStdString() << "\" @" << t.colonna << ',' << t.riga << ' '
        << nomi[static_cast<int>(t.stile)];
}

// The style a printed font stands for; a font the sheet never uses fails the comparison.
std::optional<Stile> stileDi(const CarattereStampa& c) {
    // None of the four styles uses italic, underline or strike-through, so any of these rules the
    // font out before its face and size are checked.
    if (c.corsivo || c.sottolineato || c.barrato) return std::nullopt;
    if (c == CarattereStampa{QStringLiteral("Times New Roman"), 12}) return Stile::Data;
    if (c == CarattereStampa{QStringLiteral("Times New Roman"), 11}) return Stile::Didascalia;
    // Same face and size as Didascalia; only the third field being set makes a text a value.
    if (c == CarattereStampa{QStringLiteral("Times New Roman"), 11, true}) return Stile::Valore;
    if (c == CarattereStampa{QStringLiteral("Courier New"), 10, true}) return Stile::Nota;
    // An unknown font gives no style, and testi then records a failure.
    return std::nullopt;
}

// The texts of a page in the order of printing.
std::vector<Testo> testi(const PaginaStampa& pagina) {
    std::vector<Testo> t;
    for (const VoceStampa& v : pagina.voci) {
        // Only text entries are kept. The frame rectangle and any other kind of entry are skipped,
        // which is why the error test expects one entry more than the number of texts.
        if (v.tipo != VoceStampa::Tipo::Testo) continue;
        const auto stile = stileDi(v.carattere);
        // The failure is recorded, but the text is still kept under Data. The page comparison then
        // still shows it rather than silently losing an entry.
        EXPECT_TRUE(stile.has_value()) << v.testo.toStdString();
        t.push_back({v.testo, v.x, v.y, stile.value_or(Stile::Data)});
    }
    return t;
}

// Both bounds are inclusive. For example, columns 48 to 94 and rows 0 to 18 keep the panel rows 4
// to 18 at columns 48 and 62, and drop "Note" at row 20.
std::vector<Testo> testiTra(const PaginaStampa& pagina, double primaColonna, double ultimaColonna,
                            double primaRiga, double ultimaRiga) {
    std::vector<Testo> t = testi(pagina);
    std::erase_if(t, [&](const Testo& x) {
        return x.colonna < primaColonna || x.colonna > ultimaColonna || x.riga < primaRiga ||
               x.riga > ultimaRiga;
    });
    return t;
}

// A full day whose notes leave lines 5 to 9 empty.
RecordGiorno giornoDaStampare() {
    RecordGiorno g = giornoCompleto();
    for (int n = 3; n <= 10; ++n)
        g.Note[n].clear();
    g.Note[3] = QStringLiteral("Partito piano, vento contro");
    g.Note[4] = QStringLiteral("al ritorno.");
    // A note with accented letters checks that non-ASCII text reaches the page unchanged.
    g.Note[10] = QStringLiteral("Scarpe nuove: bene è così");
    return g;
}

// Captions of both blocks and the counters, with the values of a full day.
const std::vector<Testo> kFoglioAllenamento = {
    {QStringLiteral("15/03/2026"), 40, 2, Stile::Data},
    {QStringLiteral("Percorso "), 4, 4, Stile::Didascalia},
    {QStringLiteral("Lunghezza"), 4, 6, Stile::Didascalia},
    {QStringLiteral("Km"), 4, 8, Stile::Didascalia},
    {QStringLiteral("Andatura "), 4, 10, Stile::Didascalia},
    {QStringLiteral("Terreno"), 4, 12, Stile::Didascalia},
    {QStringLiteral("Tipo"), 4, 14, Stile::Didascalia},
    {QStringLiteral("Ora Inizio"), 4, 16, Stile::Didascalia},
    {QStringLiteral("Ora Fine"), 4, 18, Stile::Didascalia},
    {QStringLiteral("Tempo"), 4, 20, Stile::Didascalia},
    {QStringLiteral("Media"), 4, 22, Stile::Didascalia},
    {QStringLiteral("Stagione"), 4, 24, Stile::Didascalia},
    {QStringLiteral("Meteo"), 4, 26, Stile::Didascalia},
    {QStringLiteral("Temperatura"), 4, 28, Stile::Didascalia},
    {QStringLiteral("Corridori"), 4, 30, Stile::Didascalia},
    {QStringLiteral("Peso"), 4, 32, Stile::Didascalia},
    {QStringLiteral("Ripetizioni"), 4, 34, Stile::Didascalia},
    {QStringLiteral("Giro del lago"), 16, 4, Stile::Valore},
    {QStringLiteral("Medio"), 16, 6, Stile::Valore},
    {QStringLiteral("12,507"), 16, 8, Stile::Valore},
    {QStringLiteral("Media"), 16, 10, Stile::Valore},
    {QStringLiteral("Strada/Salita"), 16, 12, Stile::Valore},
    {QStringLiteral("Allenamento"), 16, 14, Stile::Valore},
    {QStringLiteral("9:30:05"), 16, 16, Stile::Valore},
    {QStringLiteral("10:31:00"), 16, 18, Stile::Valore},
    {QStringLiteral("1:00:55"), 16, 20, Stile::Valore},
    {QStringLiteral("4:48"), 16, 22, Stile::Valore},
    {QStringLiteral("Primavera"), 16, 24, Stile::Valore},
    {QStringLiteral("Nebbia"), 16, 26, Stile::Valore},
    {QStringLiteral("Mite"), 16, 28, Stile::Valore},
    {QStringLiteral("3"), 16, 30, Stile::Valore},
    {QStringLiteral("71"), 16, 32, Stile::Valore},
    {QStringLiteral("6"), 16, 34, Stile::Valore},
    {QStringLiteral("x"), 18, 34, Stile::Valore},
    {QStringLiteral("800"), 20, 34, Stile::Valore},
    {QStringLiteral("@"), 25, 34, Stile::Valore},
    {QStringLiteral("3:05"), 27, 34, Stile::Valore},
    {QStringLiteral("ALLENAMENTO :  Ripresa"), 48, 4, Stile::Didascalia},
    {QStringLiteral("Km"), 48, 6, Stile::Didascalia},
    {QStringLiteral("Tempo"), 48, 8, Stile::Didascalia},
    {QStringLiteral("Media Km"), 48, 10, Stile::Didascalia},
    {QStringLiteral("Andatura"), 48, 12, Stile::Didascalia},
    {QStringLiteral("Terreno"), 48, 14, Stile::Didascalia},
    {QStringLiteral("Ripetizioni"), 48, 16, Stile::Didascalia},
    {QStringLiteral("10,000"), 62, 6, Stile::Valore},
    {QStringLiteral("0:50:00"), 62, 8, Stile::Valore},
    {QStringLiteral("5:00"), 62, 10, Stile::Valore},
    {QStringLiteral("Lenta"), 62, 12, Stile::Valore},
    {QStringLiteral("Prato"), 62, 14, Stile::Valore},
    {QStringLiteral("5 x 1000  @  4:00"), 62, 16, Stile::Valore},
    {QStringLiteral("Note"), 48, 20, Stile::Valore},
    {QStringLiteral("Partito piano, vento contro"), 56, 20, Stile::Nota},
    {QStringLiteral("al ritorno."), 56, 22, Stile::Nota},
    {QStringLiteral("Scarpe nuove: bene è così"), 56, 34, Stile::Nota},
    {QStringLiteral("Giorno dell'anno"), 4, 40, Stile::Didascalia},
    {QStringLiteral("Allenamenti"), 4, 42, Stile::Didascalia},
    {QStringLiteral("Km percorsi"), 4, 44, Stile::Didascalia},
    {QStringLiteral("Gare"), 4, 46, Stile::Didascalia},
    {QStringLiteral("74"), 21, 40, Stile::Didascalia},
    {QStringLiteral("21"), 21, 42, Stile::Didascalia},
    {QStringLiteral("1.234"), 21, 44, Stile::Didascalia},
    {QStringLiteral("2"), 21, 46, Stile::Didascalia},
};

// SetUp starts the program, so finestra is set in every test and in the parameterised tests
// derived from it.
class StampaGiorno : public ProgrammaTemporaneo {
protected:
    void SetUp() override {
        ProgrammaTemporaneo::SetUp();
        avvia();
    }

    // A full day on the card, a training plan in the panel and the counters,
    // with one field edited on the card and not yet stored.
    void giornoDiAllenamento() {
        frmMain& f = *finestra;
        // The full day is written into the current record, and VisualizzaGiorno puts it on the
        // card; the later captions are set after this so the display does not overwrite them.
        copiaNelGiorno(Giorni[GiornoAnno], giornoDaStampare());
        f.VisualizzaGiorno();
        // The record's weather is not changed, yet the sheet prints "Nebbia" under Meteo. This
        // shows that printing reads the card's label, not the stored day.
        f.lblImmisTempoAtm.setCaption(QStringLiteral("Nebbia"));
        // The panel labels are set directly. The printed block at columns 48 and 62 is expected to
        // carry exactly these captions, with the title joined as "ALLENAMENTO :  Ripresa".
        f.lblTabNomeFile.setCaption(QStringLiteral("Ripresa"));
        f.lblKmTab.setCaption(QStringLiteral("10,000"));
        f.lblTempoTab.setCaption(QStringLiteral("0:50:00"));
        f.lblMediaTab.setCaption(QStringLiteral("5:00"));
        f.lblAndaturaTab.setCaption(QStringLiteral("Lenta"));
        f.lblFondoTab.setCaption(QStringLiteral("Prato"));
        f.lblRipetizioniTab.setCaption(QStringLiteral("5 x 1000  @  4:00"));
        // These counters print at column 21 in the caption style, not the value style.
        f.lblNumGiornoAnno.setCaption(QStringLiteral("74"));
        f.lblNumGiorniCorseAnno.setCaption(QStringLiteral("21"));
        f.lblNumKMPercorsi.setCaption(QStringLiteral("1.234"));
        f.lblNumGare.setCaption(QStringLiteral("2"));
    }

    void giornoDiGara() {
        frmMain& f = *finestra;
        // Switching the card to the race view; the sheet then prints the race block in place of
        // the training plan in rows 4 to 18 from column 48.
        f.GaraVisibili();
        f.lblGara.setCaption(QStringLiteral("Maratonina dei Laghi"));
        f.lblLocalita.setCaption(QStringLiteral("Varese"));
        f.lblPartecipanti.setCaption(QStringLiteral("1.500"));
        f.lblTempoImpiegato.setCaption(QStringLiteral("1:32:10"));
        f.lblLunghezzaGara.setCaption(QStringLiteral("21,097"));
        f.lblRisultato.setCaption(QStringLiteral("312"));
        f.lblCategoria.setCaption(QStringLiteral("SM40"));
        f.lblRisultatoCat.setCaption(QStringLiteral("41"));
    }

    // Prints the sheet and hands back its one page.
    const PaginaStampa& stampa() {
        // paginaStampata returns a reference into servizi.stampante, so it is only valid while
        // that service keeps the page.
        finestra->mnuFilePrint.click();
        return paginaStampata(servizi.stampante);
    }
};

TEST_F(StampaGiorno, UnGiornoDiAllenamentoStampaOgniVoceAlSuoPosto) {
    giornoDiAllenamento();
    const PaginaStampa& pagina = stampa();

    // ultimo() is the last document the printer service received: the one just printed.
    const DocumentoStampa& documento = servizi.stampante.ultimo();
    EXPECT_EQ(documento.carta, vb::PRPSA4);
    EXPECT_EQ(documento.qualita, vb::PRPQHigh);
    EXPECT_EQ(documento.nome, QStringLiteral("giorno"));
    EXPECT_EQ(pagina.orientamento, vb::PRORPortrait);

    ASSERT_FALSE(pagina.voci.empty());
    // The frame is the first entry on the page. Its corners, 3,1 and 94,48, enclose every text,
    // from column 4 to 62 and row 2 to 46.
    const VoceStampa& cornice = pagina.voci.front();
    EXPECT_EQ(cornice.tipo, VoceStampa::Tipo::Rettangolo);
    EXPECT_EQ(std::tuple(cornice.x, cornice.y, cornice.x2, cornice.y2), std::tuple(3, 1, 94, 48));

    // Whole-page comparison in printing order, so the order of kFoglioAllenamento is part of what
    // is checked.
    EXPECT_EQ(testi(pagina), kFoglioAllenamento);
    EXPECT_TRUE(servizi.messaggi.mostrati.empty());
}

TEST_F(StampaGiorno, UnGiornoDiGaraStampaLaGaraAlPostoDellAllenamento) {
    giornoDiAllenamento();
    giornoDiGara();
    const PaginaStampa& pagina = stampa();

    const std::vector<Testo> pannello = {
        {QStringLiteral("GARA :  "), 48, 4, Stile::Didascalia},
        {QStringLiteral("Maratonina dei Laghi"), 62, 4, Stile::Didascalia},
        {QStringLiteral("Località "), 48, 6, Stile::Didascalia},
        {QStringLiteral("Partecipanti"), 48, 8, Stile::Didascalia},
        {QStringLiteral("Tempo Impiegato"), 48, 10, Stile::Didascalia},
        {QStringLiteral("Lunghezza"), 48, 12, Stile::Didascalia},
        {QStringLiteral("Risultato"), 48, 14, Stile::Didascalia},
        {QStringLiteral("Categoria"), 48, 16, Stile::Didascalia},
        {QStringLiteral("Risultato"), 48, 18, Stile::Didascalia},
        {QStringLiteral("Varese"), 62, 6, Stile::Valore},
        {QStringLiteral("1.500"), 62, 8, Stile::Valore},
        {QStringLiteral("1:32:10"), 62, 10, Stile::Valore},
        {QStringLiteral("21,097"), 62, 12, Stile::Valore},
        {QStringLiteral("312"), 62, 14, Stile::Valore},
        {QStringLiteral("SM40"), 62, 16, Stile::Valore},
        {QStringLiteral("41"), 62, 18, Stile::Valore},
    };
    // Only the region from column 48 and rows 0 to 18 is compared here; the race texts must appear
    // in this order.
    EXPECT_EQ(testiTra(pagina, 48, 94, 0, 18), pannello);

    // The rest of the sheet is the same as on a training day.
    std::vector<Testo> resto = kFoglioAllenamento;
    // The same region is removed from the expected list and from the printed texts. Everything
    // else, including "Note" at 48,20 and the counters, must match a training day exactly.
    std::erase_if(resto, [](const Testo& t) { return t.colonna >= 48 && t.riga <= 18; });
    std::vector<Testo> stampati = testi(pagina);
    std::erase_if(stampati, [](const Testo& t) { return t.colonna >= 48 && t.riga <= 18; });
    EXPECT_EQ(stampati, resto);
}

TEST_F(StampaGiorno, LaSchedaVuotaStampaLeDidascalieEIValoriCheMostra) {
    // No day is loaded, so the card shows what an empty record leaves.
    const PaginaStampa& pagina = stampa();

    const std::vector<Testo> valori = {
        {QStringLiteral("0,000"), 16, 8, Stile::Valore},
        {QStringLiteral("0:00:00"), 16, 16, Stile::Valore},
        {QStringLiteral("0:00:00"), 16, 18, Stile::Valore},
        {QStringLiteral("0:00:00"), 16, 20, Stile::Valore},
        {QStringLiteral("0:00"), 16, 22, Stile::Valore},
        {QStringLiteral("1"), 16, 30, Stile::Valore},
        {QStringLiteral("0"), 16, 32, Stile::Valore},
        {QStringLiteral("0"), 16, 34, Stile::Valore},
        {QStringLiteral("x"), 18, 34, Stile::Valore},
        {QStringLiteral("0"), 20, 34, Stile::Valore},
        {QStringLiteral("@"), 25, 34, Stile::Valore},
        {QStringLiteral("0:00"), 27, 34, Stile::Valore},
    };
    // Columns 16 to 47 and rows 4 to 34 cover the card's value column. Values that are empty on an
    // empty card print nothing at all, so they are simply absent from this list.
    EXPECT_EQ(testiTra(pagina, 16, 47, 4, 34), valori);

    // Every caption is there; the empty note lines leave no mark beside "Note".
    const std::vector<Testo> stampati = testi(pagina);
    for (const Testo& d : kFoglioAllenamento) {
        // Values, the counters at column 21 and the panel title at 48,4 all depend on the data.
        // Only the fixed captions are required to appear unchanged.
        const bool valore =
            d.stile != Stile::Didascalia || d.colonna == 21 || (d.colonna == 48 && d.riga == 4);
        if (!valore) {
            EXPECT_NE(std::find(stampati.begin(), stampati.end(), d), stampati.end())
                << d.testo.toStdString();
        }
    }
    const std::vector<Testo> soloNote = {{QStringLiteral("Note"), 48, 20, Stile::Valore}};
    // With every note line empty, the note area from row 20 to row 34 holds only the "Note" label.
    EXPECT_EQ(testiTra(pagina, 48, 94, 20, 34), soloNote);
}

// Notes whether the menu item is enabled while the printer is at work.
class SpiaMenu : public StampanteService {
public:
    // Keeps a reference to the menu item, so the spy must not outlive the window.
    explicit SpiaMenu(const Menu& voce) : voce_(voce) {}
    std::vector<bool> abilitato;

    // One entry is recorded when the printer is opened and one when the document is sent, giving
    // two in all for a single print.
    void apri() override { abilitato.push_back(voce_.Enabled()); }
    void stampa(const DocumentoStampa&) override { abilitato.push_back(voce_.Enabled()); }

private:
    const Menu& voce_;
};

TEST_F(StampaGiorno, LaVoceDiMenuEDisabilitataFinCheLaStampaNonFinisce) {
    SpiaMenu spia(finestra->mnuFilePrint);
    // installa returns the service that was in place before. It is put back right after the click,
    // so later prints go to servizi.stampante again.
    StampanteService* prima = ServizioStampante::installa(&spia);
    finestra->mnuFilePrint.click();
    ServizioStampante::installa(prima);

    // The item is disabled both at open and at send, and enabled again once printing is over.
    EXPECT_EQ(spia.abilitato, (std::vector<bool>{false, false}));
    EXPECT_TRUE(finestra->mnuFilePrint.Enabled());
}

// The error codes the fake printer raises when it opens and when it sends, where 0 means no fault,
// and the exact prompt the user should see.
struct CasoErrore {
    const char* nome;
    int erroreApertura;
    int erroreStampa;
    const char* messaggio;
};

// Only the name is printed, which is enough to tell the cases apart in gtest output.
void PrintTo(const CasoErrore& c, std::ostream* os) {
    *os << c.nome;
}

// Inherits StampaGiorno's SetUp, so the program is already started for each parameter.
class ErroreDiStampa : public StampaGiorno, public testing::WithParamInterface<CasoErrore> {};

// The sheet is dropped, not left open: the next one starts on a clean page.
TEST_P(ErroreDiStampa, SiSegnalaEIlFoglioSeguenteEIntero) {
    giornoDiAllenamento();
    servizi.stampante.erroreApertura = GetParam().erroreApertura;
    servizi.stampante.erroreStampa = GetParam().erroreStampa;
    finestra->mnuFilePrint.click();

    // Exactly one message, shown with OK only, whichever step failed.
    EXPECT_EQ(servizi.messaggi.prompts(), QStringList{QString::fromUtf8(GetParam().messaggio)});
    EXPECT_EQ(servizi.messaggi.stile(0), vb::OKOnly);
    EXPECT_TRUE(finestra->mnuFilePrint.Enabled());
    // Nothing was stored, and the printer object has no document left open after the failure.
    EXPECT_TRUE(servizi.stampante.stampati.empty());
    EXPECT_FALSE(Printer().documentoAperto());

    // With the faults cleared, the next print must hold just the training texts plus the frame.
    // Any text left over from the failed sheet would raise the entry count.
    servizi.stampante.erroreApertura = 0;
    servizi.stampante.erroreStampa = 0;
    EXPECT_EQ(testi(stampa()), kFoglioAllenamento);
    EXPECT_EQ(servizi.stampante.primaPagina().voci.size(),
              kFoglioAllenamento.size() + 1); // the frame
}

// Each case gets its name from nomeDelCaso, so failures read as NessunaStampante or InvioFallito.
INSTANTIATE_TEST_SUITE_P(
    StampaGiorno, ErroreDiStampa,
    testing::Values(
        CasoErrore{"NessunaStampante", 482, 0, "STAMPA - ERRORE : 482 Errore della stampante"},
        CasoErrore{"InvioFallito", 0, 57, "STAMPA - ERRORE : 57 Errore di I/O sulla periferica"}),
    nomeDelCaso);

TEST_F(StampaGiorno, IlFoglioSuCartaPortaOgniTestoSuUnaPagina) {
    giornoDiAllenamento();
    stampa();
    // The captured document is drawn into a real PDF and read back as text with the external
    // pdftotext tool.
    const QString pdf = percorso(QStringLiteral("giorno.pdf"));
    stampaSuPdf(servizi.stampante.ultimo(), pdf);
    const QString letto = testoPdf(pdf);
    // An empty result is taken to mean that the tool is missing, and the test is skipped instead
    // of failed.
    if (letto.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";

    // pdftotext ends every page with a form feed, so exactly one means that the sheet fitted on
    // one page.
    EXPECT_EQ(letto.count(QLatin1Char('\f')), 1) << "one page";
    // simplified collapses runs of spaces on both sides, so "5 x 1000  @  4:00" still matches
    // despite its double spaces.
    const QString semplice = letto.simplified();
    for (const Testo& t : kFoglioAllenamento)
        EXPECT_TRUE(semplice.contains(t.testo.simplified())) << t.testo.toStdString();
}

} // namespace
