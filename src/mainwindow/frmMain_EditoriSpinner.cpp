/*
 * Opens and closes the card's spinner editors. Clicking a value label shows its group of spinners
 * above the card and gives the focus to the first of them, while the caption labels take a hand
 * pointer. Every spinner change rewrites its value label at once. Closing always goes through the
 * focus: a caption label, a second click on the open editor's label or lblOraInizio_Click moves it
 * to pctGiornoAnno. The LostFocus handler of the spinner holding the focus then hides the group,
 * restores the pointer and, for distance and times, may recompute the elapsed time.
 */
#include "mainwindow/frmMain.h"

#include "data/TestiMisure.h"
#include "platform/App.h"
#include "platform/GestioneErrori.h"
#include "platform/Puntatore.h"
#include "platform/VbRuntime.h"
#include "platform_widgets/GestoreFocus.h"

// Built for each call: the labels belong to this window, not to the first one made.
std::array<Label*, 15> frmMain::etichetteDidascalia() {
    return {&lblPercorso,    &lblLunghezza, &lblKm,      &lblModo,     &lblFondo,
            &lblTipo,        &lblOraInizio, &lblOraFine, &lblStagione, &lblTempoAtm,
            &lblTemperatura, &lblCorridori, &lblPeso,    &lblTempoKm,  &lblRipetizioni};
}

void frmMain::CursoreMano() {
    // The pointer file is read from the program folder for each of the 15 labels; any error is
    // reported under this method's name.
    conRapporto(QStringLiteral("CursoreMano"), [this] {
        for (Label* etichetta : etichetteDidascalia()) {
            etichetta->setMousePointer(vb::PuntatorePersonalizzato);
            etichetta->setMouseIcon(App::Path() + QStringLiteral("/mano.cur"));
        }
    });
}

void frmMain::CursoreNormale() {
    // No conRapporto here: only the stock pointer is set, with no file read.
    for (Label* etichetta : etichetteDidascalia())
        etichetta->setMousePointer(vb::PuntatoreDefault);
}

void frmMain::mostraSopra(std::initializer_list<Controllo*> editore) {
    for (Controllo* c : editore) {
        c->setVisible(true);
        // Raised so that the spinners lie over the card's fields and value labels they overlap.
        c->widget()->raise();
    }
}

// The focus leaving the editor still open closes it; when that closing
// computes the elapsed time, the ranking it shows takes the focus on the way.
// The editor being opened takes it back, and the ranking closes as it does
// whenever the focus leaves it.
void frmMain::focusAllEditore(Controllo& primo) {
    primo.SetFocus();
    // The second SetFocus runs only when that closing showed the ranking; the ranking's LostFocus
    // then clears and hides it.
    if (GestoreFocus::attuale() == &lstListaOrdinata) primo.SetFocus();
}

// Opens a spinner editor: its spinners shown, the focus on the first one.
void frmMain::apriSpinner(std::initializer_list<Controllo*> spinner, UpDown& fuoco) {
    mostraSopra(spinner);
    focusAllEditore(fuoco);
}

namespace {

// Only hides the spinners; the pointer and any recomputation are left to the LostFocus handler
// that calls it.
void chiudi(std::initializer_list<UpDown*> spinner) {
    for (UpDown* s : spinner)
        s->setVisible(false);
}

} // namespace

void frmMain::ImmisMetri() {
    conRapporto(QStringLiteral("ImmisMetri"), [this] {
        // upMetri gets the focus because its LostFocus alone closes the three distance spinners.
        apriSpinner({&upMetri, &upKM, &upMetro}, upMetri);
        CursoreMano();
    });
}

void frmMain::ImmisOraInizio() {
    conRapporto(QStringLiteral("ImmisOraInizio"), [this] {
        apriSpinner({&upMinutiInizio, &upOraInizio, &upSecondiInizio}, upOraInizio);
        CursoreMano();
    });
}

void frmMain::ImmisOraFine() {
    conRapporto(QStringLiteral("ImmisOraFine"), [this] {
        apriSpinner({&upMinutiFine, &upOraFine, &upSecondiFine}, upOraFine);
        CursoreMano();
    });
}

void frmMain::ImmisCorridori() {
    conRapporto(QStringLiteral("ImmisCorridori"), [this] {
        apriSpinner({&upCorridori}, upCorridori);
        CursoreMano();
    });
}

void frmMain::ImmisPeso() {
    conRapporto(QStringLiteral("ImmisPeso"), [this] {
        apriSpinner({&upPeso}, upPeso);
        // Each opening starts from UltimoPeso, not from the value the spinner held when it last
        // closed.
        upPeso.setValue(UltimoPeso);
        CursoreMano();
    });
}

void frmMain::RipetizioniVolte() {
    conRapporto(QStringLiteral("RipetizioniVolte"), [this] {
        apriSpinner({&upRipetizioni}, upRipetizioni);
        CursoreMano();
    });
}

void frmMain::RipetizioniQuante() {
    conRapporto(QStringLiteral("RipetizioniQuante"), [this] {
        // The focus goes to upRipetizioniQuante, whose LostFocus hides both spinners of the group.
        apriSpinner({&upRipetizioniQuante, &upRipetizioniTempi}, upRipetizioniQuante);
        CursoreMano();
    });
}

void frmMain::RipetizioniDistanza() {
    conRapporto(QStringLiteral("RipetizioniDistanza"), [this] {
        apriSpinner({&upRipetizioniDistanza}, upRipetizioniDistanza);
        CursoreMano();
    });
}

void frmMain::lblOraInizio_Click() {
    conRapporto(QStringLiteral("lblOraInizio"), [this] { pctGiornoAnno.SetFocus(); });
}

void frmMain::collegaEditoriSpinner() {
    valoriSeguonoGliSpinner();
    valoriApronoGliEditori();
    didascalieTolgonoIlFocus();
    focusPersoChiudeGliEditori();
}

// The value labels follow their spinners at every change.
void frmMain::valoriSeguonoGliSpinner() {
    // The metres of both spinners are summed: km 5, metri 300, metro 40 gives TestoDistanza(5,
    // 340).
    const auto distanza = [this] {
        lblImmisMetri.setCaption(TestoDistanza(upKM.Value(), upMetri.Value() + upMetro.Value()));
    };
    upKM.Change.connetti(distanza);
    // A new value in upMetri zeroes upMetro first, so the example above becomes TestoDistanza(5,
    // 300) before the label is rewritten.
    upMetri.Change.connetti([this, distanza] {
        upMetro.setValue(0);
        distanza();
    });
    upMetro.Change.connetti(distanza);
    // Builds one handler per time editor; it holds references to this window's own labels and
    // spinners, and all three spinners of a group share it.
    const auto ora = [](Label& etichetta, UpDown& ore, UpDown& minuti, UpDown& secondi) {
        return [&etichetta, &ore, &minuti, &secondi] {
            etichetta.setCaption(
                TestoOreMinutiSecondi(ore.Value(), minuti.Value(), secondi.Value()));
        };
    };
    const auto inizio = ora(lblImmisOraInizio, upOraInizio, upMinutiInizio, upSecondiInizio);
    for (UpDown* s : {&upOraInizio, &upMinutiInizio, &upSecondiInizio})
        s->Change.connetti(inizio);
    const auto fine = ora(lblImmisOraFine, upOraFine, upMinutiFine, upSecondiFine);
    for (UpDown* s : {&upOraFine, &upMinutiFine, &upSecondiFine})
        s->Change.connetti(fine);
    // Connects at once, for spinners whose label shows the bare number.
    const auto numero = [](Label& etichetta, UpDown& spinner) {
        spinner.Change.connetti(
            [&etichetta, &spinner] { etichetta.setCaption(QString::number(spinner.Value())); });
    };
    numero(lblImmisCorridori, upCorridori);
    numero(lblImmisPeso, upPeso);
    numero(lblRipetizioniVolte, upRipetizioni);
    numero(lblRipetizioniDistanza, upRipetizioniDistanza);
    const auto ripetizione = [this] {
        lblRipetizioniQuante.setCaption(
            TestoMinutiSecondi(upRipetizioniQuante.Value(), upRipetizioniTempi.Value()));
    };
    upRipetizioniQuante.Change.connetti(ripetizione);
    upRipetizioniTempi.Change.connetti(ripetizione);
}

// A value label opens its editor, or closes it when it is open.
void frmMain::valoriApronoGliEditori() {
    // prova tells whether the editor is open. When it is, moving the focus to pctGiornoAnno closes
    // it through the LostFocus handlers instead of reopening it.
    const auto apriOChiudi = [this](Label& etichetta, UpDown& prova, void (frmMain::*apri)()) {
        etichetta.Click.connetti([this, &etichetta, &prova, apri] {
            conRapporto(etichetta.Name(), [this, &prova, apri] {
                if (prova.Visible())
                    pctGiornoAnno.SetFocus();
                else
                    (this->*apri)();
            });
        });
    };
    apriOChiudi(lblImmisMetri, upMetri, &frmMain::ImmisMetri);
    apriOChiudi(lblImmisOraFine, upMinutiFine, &frmMain::ImmisOraFine);
    apriOChiudi(lblImmisCorridori, upCorridori, &frmMain::ImmisCorridori);
    apriOChiudi(lblImmisPeso, upPeso, &frmMain::ImmisPeso);
    apriOChiudi(lblRipetizioniVolte, upRipetizioni, &frmMain::RipetizioniVolte);
    apriOChiudi(lblRipetizioniQuante, upRipetizioniQuante, &frmMain::RipetizioniQuante);
    apriOChiudi(lblRipetizioniDistanza, upRipetizioniDistanza, &frmMain::RipetizioniDistanza);
    // Wired apart because an open start-time editor closes through lblOraInizio_Click, the handler
    // its caption label also uses.
    lblImmisOraInizio.Click.connetti([this] {
        if (upMinutiInizio.Visible())
            lblOraInizio_Click();
        else
            ImmisOraInizio();
    });
}

// A caption label takes the focus away from whatever editor is open.
void frmMain::didascalieTolgonoIlFocus() {
    lblOraInizio.Click.connetti([this] { lblOraInizio_Click(); });
    for (Label* etichetta : {&lblKm, &lblOraFine, &lblCorridori, &lblPeso, &lblRipetizioni}) {
        etichetta->Click.connetti([this, etichetta] {
            conRapporto(etichetta->Name(), [this] { pctGiornoAnno.SetFocus(); });
        });
    }
}

// Losing the focus closes the editor.
void frmMain::focusPersoChiudeGliEditori() {
    // ControlloTempiKm chooses the computation: 1 recomputes the elapsed time, 2 calls tempo, and
    // any other value computes nothing.
    const auto calcolaTempi = [this] {
        const int16_t stato = ControlloTempiKm();
        if (stato == 1)
            TempoImpiegato();
        else if (stato == 2)
            tempo();
    };
    upMetri.LostFocus.connetti([this] {
        chiudi({&upKM, &upMetri, &upMetro});
        // The distance editor recomputes only for state 1, never calling tempo.
        if (ControlloTempiKm() == 1) TempoImpiegato();
        CursoreNormale();
    });
    upOraInizio.LostFocus.connetti([this, calcolaTempi] {
        chiudi({&upMinutiInizio, &upOraInizio, &upSecondiInizio});
        calcolaTempi();
        CursoreNormale();
    });
    upOraFine.LostFocus.connetti([this, calcolaTempi] {
        chiudi({&upMinutiFine, &upOraFine, &upSecondiFine});
        calcolaTempi();
        CursoreNormale();
    });
    // Each single spinner hides only itself and changes no computed value.
    for (UpDown* s : {&upCorridori, &upPeso, &upRipetizioni, &upRipetizioniDistanza}) {
        s->LostFocus.connetti([this, s] {
            chiudi({s});
            CursoreNormale();
        });
    }
    // Hides the pair and restores the pointer; no times are recomputed here.
    upRipetizioniQuante.LostFocus.connetti([this] {
        chiudi({&upRipetizioniQuante, &upRipetizioniTempi});
        CursoreNormale();
    });
}
