#include "mainwindow/frmMain.h"

#include "data/Module1.h"
#include "platform/GestioneErrori.h"
#include "platform_widgets/Finestre.h"
#include "races/frmCalendario.h"
#include "statistics/frmGrafici.h"
#include "statistics/frmRicercheStatistiche.h"
#include "statistics/frmStatistiche1.h"

#include <QGuiApplication>
#include <QSessionManager>

frmMain::frmMain() : Form(QStringLiteral("frmMain")) {
    for (int n = 3; n <= 10; ++n) {
        lblNoteRighe[n - 3] = std::make_unique<Label>(this, QStringLiteral("lblNote%1").arg(n));
        txtNoteRighe[n - 3] = std::make_unique<TextBox>(this, QStringLiteral("txtNote%1").arg(n));
    }
    costruisciMenu();
    disponiControlli();
    collegaEventi();
}

frmMain::~frmMain() = default;

void frmMain::collegaEventi() {
    mnuFileExit.Click.connetti([this] { Unload(); });
    // The session's end asks what closing the window asks, while the user may
    // still answer; without that leave the window's own closing asks later.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& sessione) {
            if (sessione.allowsInteraction() && !ChiusuraConsentita()) sessione.cancel();
        });
    mnuAzzeraGiorno.Click.connetti([this] { mnuAzzeraGiorno_Click(); });
    upGiorno.DownClick.connetti([this] { upGiorno_DownClick(); });
    upGiorno.UpClick.connetti([this] { upGiorno_UpClick(); });
    upMese.DownClick.connetti([this] { upMese_DownClick(); });
    upMese.UpClick.connetti([this] { upMese_UpClick(); });
    lblData.Click.connetti([this] { lblData_Click(); });
    collegaEditoriSpinner();
    collegaPannelli();
    collegaComandi();
    collegaCorsaDelGiorno();
    collegaStampa();
    collegaStatistiche();
    collegaListePrelievo();
    collegaAllenamenti();
    collegaGare();
    collegaMedie();
}

void frmMain::Form_Load() {
    conRapporto(QStringLiteral("Load"), [this] { avvio(); });
}

void frmMain::Form_QueryUnload(int& Cancel, int UnloadMode) {
    (void)UnloadMode;
    if (!ChiusuraConsentita()) Cancel = 1;
}

// An editor of the card still open hands its value over first: a new route
// opens the route window. The training editor asks about its table before
// anything else is asked or closed, and it goes before the table list, since
// its closing reselects the active table there. The route window hands its
// description and total over only when it closes, so it closes before the
// diary's question, as before "Apri" and "Nuovo": a save then holds what was
// typed in it.
bool frmMain::ChiusuraConsentita() {
    ChiudiEditoreAperto();
    if (!chiudiEditoreTabella()) return false;
    chiudiDescrizionePercorso();
    int16_t Annulla = 0;
    bool scartate = false;
    ChiediSalvataggio(Annulla, scartate);
    if (Annulla == 1) return false;
    const bool chiuse = chiudiFinestreDelDiario();
    // Edits the user chose to drop are still there: they stay marked.
    if (!chiuse && scartate) Module1::FileModificato = 1;
    return chiuse;
}

// Left open, these windows would act on the diary that takes this one's
// place. They close in the program's closing order: the table editor first,
// so that its "Annulla" stops a command before anything has closed.
bool frmMain::chiudiFinestreDelDiario() {
    if (!chiudiAllenamenti()) return false;
    chiudiDescrizionePercorso();
    return Finestre::scarica<frmCalendario>() && Finestre::scarica<frmStatistiche1>() &&
           Finestre::scarica<frmGrafici>() && Finestre::scarica<frmRicercheStatistiche>();
}
