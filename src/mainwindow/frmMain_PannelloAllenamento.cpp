#include "mainwindow/frmMain.h"

#include "data/Giorni.h"
#include "data/Module1.h"
#include "data/TabellaPannello.h"
#include "data/Testi.h"
#include "data/TestiMisure.h"
#include "platform/GestioneErrori.h"
#include "platform/MessageBox.h"
#include "platform/VbRuntime.h"

using namespace Module1;

namespace {

constexpr int16_t kRigheTabella = 31;

std::array<Label*, 14> controlliPannello(frmMain& f) {
    return {&f.pctTabAllenamenti, &f.pctTabKm,         &f.pctTabTempo,       &f.pctTabMedia,
            &f.pctTabAndatura,    &f.pctTabTerreno,    &f.pctTabRipetizioni, &f.lblTabNomeFile,
            &f.lblKmTab,          &f.lblTempoTab,      &f.lblMediaTab,       &f.lblAndaturaTab,
            &f.lblFondoTab,       &f.lblRipetizioniTab};
}

void mostraRiga(frmMain& f, const RigaAllenamento& riga) {
    f.lblKmTab.setCaption(TestoDistanza(riga.Km, riga.Metri));
    f.lblTempoTab.setCaption(TestoOreMinutiSecondi(riga.Ore, riga.Minuti, riga.Secondi));
    f.lblMediaTab.setCaption(TestoMinutiSecondi(riga.MediaMinuti, riga.MediaSecondi));
    f.lblAndaturaTab.setCaption(riga.Andatura);
    f.lblFondoTab.setCaption(riga.Fondo);
    f.lblRipetizioniTab.setCaption(QString::number(riga.RipetVolte) + QStringLiteral(" x ") +
                                   QString::number(riga.RipetDistanza) + QStringLiteral("  @  ") +
                                   TestoMinutiSecondi(riga.RipetQuante, riga.RipetTempi));
}

} // namespace

void frmMain::collegaPannelli() {
    tmrFocus.Tick.connetti([this] { tmrFocus_Timer(); });
}

void frmMain::TabAllenamentiVisibili() {
    for (Label* controllo : controlliPannello(*this))
        controllo->setVisible(true);
}

void frmMain::TabAllenamentiNonVisibili() {
    for (Label* controllo : controlliPannello(*this))
        controllo->setVisible(false);
}

// The zero texts are those of an empty plan row.
void frmMain::AzzeraLblTabella() {
    TabAllenamentiVisibili();
    mostraRiga(*this, RigaAllenamento{});
}

// No table reads as the zero texts do.
void frmMain::NessunaTabella() {
    lblTabNomeFile.setCaption(QStringLiteral("Nessuna tabella attiva"));
    mostraRiga(*this, RigaAllenamento{});
}

// The plan moves on only when a recorded day meets the row due, so the row is
// found again by walking the diary from the table's start to the day shown.
// A day examined after the last row was met ends the table, even when the
// day is only being looked at.
void frmMain::AssegnaTabella() {
    conRapporto(QStringLiteral("AssegnaTabella"), [this] {
        RigaTabella = 1;
        int16_t ultimoControllo = 0;
        const QDate inizio = TabellaPannello.DataInizio;
        if (DataCorrente < inizio) return;
        for (int g = inizio.dayOfYear(); g <= GiornoAnno; ++g) {
            if (Giorni[g].Data < inizio) continue;
            if (RigaTabella > kRigheTabella) {
                RigaTabella = 1;
                MsgBox(QStringLiteral("  FINE ALLENAMENTI  -  LA TABELLA :  ") +
                           SoloNomeFile(TabellaAttiva) +
                           QStringLiteral(" -  VIENE DISATTIVATA      "),
                       vb::OKOnly | vb::Information);
                TabellaAttiva.clear();
                lblTabNomeFile.setCaption(SoloNomeFile(TabellaAttiva));
                AzzeraLblTabella();
                SalvaNomeTabella();
                return;
            }
            ultimoControllo = ControlloAllenamento(static_cast<int16_t>(g), RigaTabella);
            if (ultimoControllo == 0) ++RigaTabella;
        }
        // A day that met its row still shows that row, not the next one.
        const int16_t riga = ultimoControllo != 0 ? RigaTabella : RigaTabella - 1;
        mostraRiga(*this, TabellaPannello.Righe[riga]);
    });
}

void frmMain::tmrFocus_Timer() {
    if (Val(lblTimerTab.Caption()) != 1) return;
    lblTimerTab.setCaption(QStringLiteral("0"));
    AzzeraLblTabella();
    if (!TabellaAttiva.isEmpty()) {
        lblTabNomeFile.setCaption(SoloNomeFile(TabellaAttiva));
        // Activation in the editor does not save: the plan followed is the file's.
        CaricaTabellaPannello();
        AssegnaTabella();
    }
    AssegnaGara();
}
