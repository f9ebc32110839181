#include "mainwindow/frmMain.h"

#include "platform/GestioneErrori.h"
#include "platform/qt/Finestre.h"
#include "statistics/frmGrafici.h"
#include "statistics/frmRicercheStatistiche.h"
#include "statistics/frmStatistiche1.h"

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

// Closing the main window drops unsaved edits without asking; the other
// windows close with it, each with its own closing behaviour. A race calendar
// kept open by its own question stays open, so its edits can still be saved.
void frmMain::Form_Unload(int& Cancel) {
    (void)Cancel;
    chiudiAllenamenti();
    chiudiFinestreDelDiario();
    Finestre::scarica<frmStatistiche1>();
    Finestre::scarica<frmGrafici>();
    Finestre::scarica<frmRicercheStatistiche>();
}
