/*
 * Checks, for every editable field of the day card, that a change is noticed as unsaved work. Each
 * change is followed by one of three actions: Open, New, or a day change followed by Open, and the
 * save question must come up each time. Each CambioScheda pairs a name with a lambda that changes
 * one field; testo and numero build these from pointers to label and spinner members of frmMain.
 * Combine crosses the 27 changes with the 3 occasions into 81 cases, named by nomeCaso.
 */
#include "AiutiFinestra.h"
#include "ProgrammaTemporaneo.h"
#include "data/Giorni.h"
#include "data/Module1.h"

#include <functional>
#include <tuple>

using namespace Module1;

namespace {

// The expected prompt is the question followed by 13 spaces. The comparison is exact, so the
// padding is part of the text.
const QString kDomandaSalva =
    QStringLiteral("IL FILE NON E' STATO SALVATO, SALVARE IL FILE ?") + QString(13, u' ');

// One change of one field of the card, as its editor leaves it.
struct CambioScheda {
    const char* nome;
    std::function<void(frmMain&)> cambia;
};

CambioScheda testo(const char* nome, Label frmMain::*etichetta) {
    // A label always gets the fixed caption "Altro", while a spinner goes up by one from its
    // current value.
    return {nome, [etichetta](frmMain& f) { (f.*etichetta).setCaption(QStringLiteral("Altro")); }};
}

CambioScheda numero(const char* nome, UpDown frmMain::*spinner) {
    return {nome, [spinner](frmMain& f) { (f.*spinner).setValue((f.*spinner).Value() + 1); }};
}

// The last four entries change the split-time list instead of a label or spinner, by adding a row
// or removing the row at index 2 or 0, and they change the sixth note box.
const CambioScheda kCambi[] = {
    testo("Percorso", &frmMain::lblImmisPercorso),
    testo("Lunghezza", &frmMain::lblImmisLunghezza),
    testo("Modo", &frmMain::lblImmisModo),
    testo("Fondo", &frmMain::lblImmisFondo),
    testo("Tipo", &frmMain::lblImmisTipo),
    testo("Stagione", &frmMain::lblImmisStagione),
    testo("TempoAtm", &frmMain::lblImmisTempoAtm),
    testo("Temperatura", &frmMain::lblImmisTemperatura),
    numero("Km", &frmMain::upKM),
    numero("Metri", &frmMain::upMetri),
    numero("Metro", &frmMain::upMetro),
    numero("OraInizio", &frmMain::upOraInizio),
    numero("MinutiInizio", &frmMain::upMinutiInizio),
    numero("SecondiInizio", &frmMain::upSecondiInizio),
    numero("OraFine", &frmMain::upOraFine),
    numero("MinutiFine", &frmMain::upMinutiFine),
    numero("SecondiFine", &frmMain::upSecondiFine),
    numero("Corridori", &frmMain::upCorridori),
    numero("Peso", &frmMain::upPeso),
    numero("Ripetizioni", &frmMain::upRipetizioni),
    numero("RipetizioniDistanza", &frmMain::upRipetizioniDistanza),
    numero("RipetizioniQuante", &frmMain::upRipetizioniQuante),
    numero("RipetizioniTempi", &frmMain::upRipetizioniTempi),
    {"RigaParzialeAggiunta",
     [](frmMain& f) { f.lstListaKM.AddItem(QStringLiteral("4      00:19:20")); }},
    {"UltimaRigaParzialeTolta", [](frmMain& f) { f.lstListaKM.RemoveItem(2); }},
    {"PrimaRigaParzialeTolta", [](frmMain& f) { f.lstListaKM.RemoveItem(0); }},
    {"Nota", [](frmMain& f) { f.txtNoteN(6).setText(QStringLiteral("scritta ora")); }},
};

// Where an unsaved change must come to light.
enum class Occasione { Apri, Nuovo, CambioGiorno };
// The names are indexed by the enum's value, so they must stay in the enum's order; PrintTo and
// nomeCaso both rely on it.
const char* const kOccasioni[] = {"Apri", "Nuovo", "CambioGiorno"};

void PrintTo(const CambioScheda& cambio, std::ostream* os) {
    *os << cambio.nome;
}
void PrintTo(Occasione occasione, std::ostream* os) {
    *os << kOccasioni[static_cast<int>(occasione)];
}

class ModificheScheda : public ProgrammaTemporaneo,
                        public testing::WithParamInterface<std::tuple<CambioScheda, Occasione>> {};

TEST_P(ModificheScheda, OgniCambioPortaLaDomanda) {
    const auto& [cambio, occasione] = GetParam();
    frmMain& f = avvia();
    // A full day is loaded and shown, and ControllaSave must report 0 before the change. Any
    // question that follows therefore comes from the one change alone.
    copiaNelGiorno(Giorni[GiornoAnno], giornoCompleto());
    f.VisualizzaGiorno();
    ASSERT_EQ(f.ControllaSave(), 0);

    cambio.cambia(f);
    // Cancel is queued as the only answer, so the question stops the action without saving, and
    // FileModificato stays at 1.
    servizi.messaggi.risposte = {vb::Cancel};
    switch (occasione) {
    case Occasione::Apri:
        f.mnuFileOpen.click();
        break;
    case Occasione::Nuovo:
        f.mnuFileNuovo.click();
        break;
    case Occasione::CambioGiorno:
        // Moving to the next day stores the changed card and raises the modified flag. Open must
        // then still ask the question.
        f.upGiorno_UpClick();
        EXPECT_EQ(FileModificato, 1);
        f.mnuFileOpen.click();
        break;
    }

    EXPECT_EQ(servizi.messaggi.prompts(), QStringList{kDomandaSalva});
    EXPECT_EQ(FileModificato, 1);
}

std::string nomeCaso(const testing::TestParamInfo<ModificheScheda::ParamType>& caso) {
    const auto& [cambio, occasione] = caso.param;
    // Test names join the change and the occasion, for example Km_CambioGiorno.
    return std::string(cambio.nome) + "_" + kOccasioni[static_cast<int>(occasione)];
}

INSTANTIATE_TEST_SUITE_P(Campi, ModificheScheda,
                         testing::Combine(testing::ValuesIn(kCambi),
                                          testing::Values(Occasione::Apri, Occasione::Nuovo,
                                                          Occasione::CambioGiorno)),
                         nomeCaso);

} // namespace
