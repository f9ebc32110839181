/*
 * Checks that the windows working on the open diary, and the race calendar, close before another
 * diary takes its place through each command in kCambiDiario. Every command is paired with every
 * case in kFinestreAperte. The case opens some windows, and the test queues the answers, clicks
 * the command's menu item and compares the questions asked, in order. When the table editor's
 * question is cancelled, the command stops and everything stays as it was, down to the edited
 * value; otherwise the chosen file is loaded and none of those windows remains.
 */
#include "CambiDiario.h"
#include "NomeDelCaso.h"
#include "ProgrammaTemporaneo.h"
#include "data/Module1.h"
#include "platform_widgets/Finestre.h"
#include "races/frmCalendario.h"
#include "statistics/frmGrafici.h"
#include "statistics/frmRicercheStatistiche.h"
#include "statistics/frmStatistiche1.h"
#include "training/frmAllenamento.h"
#include "training/frmTabAllenamenti.h"

#include <deque>
#include <tuple>
#include <vector>

using namespace Module1;

namespace {

// The trailing blanks are part of the text that the prompts are compared with.
const QString kChiedeIlDiario =
    QStringLiteral("IL FILE NON E' STATO SALVATO, SALVARE IL FILE ?") + QString(13, u' ');
const QString kChiedeLaTabella = QStringLiteral(" LA TABELLA NON E' STATA SALVATA, SALVARE ?");

// A window by its name, so that a failure says which one stayed or went.
struct FinestraNominata {
    const char* nome;
    // A Finestre::caricata instance for one window type, called when the check runs.
    bool (*caricata)();
};

const FinestraNominata kEditore{"frmAllenamento", &Finestre::caricata<frmAllenamento>};
const FinestraNominata kListaTabelle{"frmTabAllenamenti", &Finestre::caricata<frmTabAllenamenti>};
const FinestraNominata kStatistiche{"frmStatistiche1", &Finestre::caricata<frmStatistiche1>};
const FinestraNominata kGrafici{"frmGrafici", &Finestre::caricata<frmGrafici>};
const FinestraNominata kRicerche{"frmRicercheStatistiche",
                                 &Finestre::caricata<frmRicercheStatistiche>};
// The windows that must all be gone after a completed change of diary; frmCalendario is checked
// separately.
const FinestraNominata kFinestreDelDiario[] = {kEditore, kListaTabelle, kStatistiche, kGrafici,
                                               kRicerche};

// Opens the table list, then a new table from it, and returns the editor that trova finds, without
// checking that it was found.
frmAllenamento& editoreNuovo(frmMain& f) {
    f.mnuAllenamenti.click();
    Finestre::trova<frmTabAllenamenti>()->cmdNuovaTab.Click();
    return *Finestre::trova<frmAllenamento>();
}

} // namespace

// A window of the open diary, as the user opens it, and the answers to the
// questions the command then asks: the table editor's (when it holds edits),
// then the diary's.
struct CasoFinestraAperta {
    const char* nome;
    void (*apri)(frmMain&);
    std::vector<FinestraNominata> aperte; // the windows it leaves open
    bool chiedeLaTabella;
    // The message boxes take these answers in order: the table editor's first when it asks, then
    // the diary's.
    std::deque<int> risposte;
    bool fermato; // the command stops, with everything as it was
};

// Only the two cases with an edited editor make the table editor ask; in the Annulla case, the
// Cancel given there is the only answer.
const CasoFinestraAperta kFinestreAperte[] = {
    {"ListaTabelle",
     [](frmMain& f) { f.mnuAllenamenti.click(); },
     {kListaTabelle},
     false,
     {vb::No},
     false},
    {"Editore",
     [](frmMain& f) { editoreNuovo(f); },
     {kEditore, kListaTabelle},
     false,
     {vb::No},
     false},
    {"EditoreModificatoNo",
     [](frmMain& f) { editoreNuovo(f).txtKm(1).setText(QStringLiteral("12")); },
     {kEditore, kListaTabelle},
     true,
     {vb::No, vb::No},
     false},
    {"EditoreModificatoAnnulla",
     [](frmMain& f) { editoreNuovo(f).txtKm(1).setText(QStringLiteral("12")); },
     {kEditore, kListaTabelle},
     true,
     {vb::Cancel},
     true},
    {"Statistiche", [](frmMain& f) { f.mnuPeso.click(); }, {kStatistiche}, false, {vb::No}, false},
    {"Grafici",
     [](frmMain& f) {
         f.mnuPeso.click();
         Finestre::trova<frmStatistiche1>()->cmGrafico.Click();
     },
     {kStatistiche, kGrafici},
     false,
     {vb::No},
     false},
    {"Ricerche", [](frmMain& f) { f.mnuMedie.click(); }, {kRicerche}, false, {vb::No}, false},
};

class FinestreDelDiario
    : public ProgrammaTemporaneo,
      public testing::WithParamInterface<std::tuple<CasoCambio, CasoFinestraAperta>> {
protected:
    void TearDown() override {
        // No answers to any questions that unloading edited windows may ask, so TearDown can go
        // on; the windows are unloaded before the base TearDown runs.
        servizi.messaggi.risposte = {vb::No, vb::No, vb::No};
        Finestre::scarica<frmAllenamento>();
        Finestre::scarica<frmTabAllenamenti>();
        Finestre::scarica<frmCalendario>();
        Finestre::scarica<frmGrafici>();
        Finestre::scarica<frmStatistiche1>();
        Finestre::scarica<frmRicercheStatistiche>();
        ProgrammaTemporaneo::TearDown();
    }
};

// Left open, these windows acted on the diary that took the old one's place:
// a table activated or deleted in the wrong folder, the old year's counts
// beside the new year's rankings.
TEST_P(FinestreDelDiario, ChiudonoPrimaCheUnAltroDiarioPrendaIlPosto) {
    const auto& [comando, caso] = GetParam();
    frmMain& f = avvia();
    // Opens the race calendar, which must also close when the diary changes.
    f.mnuGare.click();
    caso.apri(f);
    for (const FinestraNominata& w : caso.aperte)
        ASSERT_TRUE(w.caricata()) << w.nome;
    // A card value set without saving; the stopped case checks that it is still there.
    f.lblImmisPercorso.setCaption(QStringLiteral("Parco"));
    servizi.messaggi.mostrati.clear();
    servizi.messaggi.risposte = caso.risposte;
    // The path that the command's file dialog will return.
    servizi.dialoghi.scelte = {percorso(QString::fromLatin1(comando.scelto))};

    (f.*comando.voce).click();

    QStringList domande;
    if (caso.chiedeLaTabella) domande << kChiedeLaTabella;
    // A cancelled table question ends the command before the diary's question is asked.
    if (!caso.fermato) domande << kChiedeIlDiario;
    EXPECT_EQ(servizi.messaggi.prompts(), domande);
    if (caso.fermato) {
        // The command stopped before asking for any file dialog.
        EXPECT_TRUE(servizi.dialoghi.richieste.empty());
        EXPECT_EQ(f.NomeFile, percorso(QStringLiteral("VorlenFile/prova.vrl")));
        EXPECT_EQ(CartellaDati, percorso(QStringLiteral("prova")));
        EXPECT_EQ(f.lblImmisPercorso.Caption(), QStringLiteral("Parco"));
        for (const FinestraNominata& w : caso.aperte)
            EXPECT_TRUE(w.caricata()) << w.nome;
        ASSERT_TRUE(Finestre::caricata<frmAllenamento>());
        EXPECT_EQ(Finestre::trova<frmAllenamento>()->txtKm(1).Text(), QStringLiteral("12"));
        EXPECT_TRUE(Finestre::caricata<frmCalendario>());
        return;
    }
    // The command loaded the chosen file.
    EXPECT_EQ(f.NomeFile, percorso(QString::fromLatin1(comando.scelto)));
    for (const FinestraNominata& w : kFinestreDelDiario)
        EXPECT_FALSE(w.caricata()) << w.nome;
    EXPECT_FALSE(Finestre::caricata<frmCalendario>());
}

INSTANTIATE_TEST_SUITE_P(Comandi, FinestreDelDiario,
                         testing::Combine(testing::ValuesIn(kCambiDiario),
                                          testing::ValuesIn(kFinestreAperte)),
                         nomeDellaCoppia);
