/*
 * Edits the day's kilometre splits. A click on either value label of row 16 opens the four
 * spinners, the split list and the "+" button; spinner changes rewrite the two labels, and "+"
 * appends the labels' text to lstListaKM as one line. The editor stays open while cmdListaKM holds
 * the focus. Its LostFocus hides all six controls, and focus on the list reopens them and hands
 * the focus back. Each handler runs through conRapporto under its own name.
 */
#include "mainwindow/frmMain.h"

#include "data/TestiMisure.h"
#include "platform/GestioneErrori.h"
#include "platform/MessageBox.h"
#include "platform/VbRuntime.h"

namespace {

// A day keeps at most this many split lines, as many as the diary file holds.
constexpr int kRigheMassime = 100;
// Six blanks join the kilometre text and the time text into one list line.
const QString kSeiSpazi(6, u' ');

void avvisa(const QString& testo) {
    // The message is padded with 16 blanks and shown with only an OK button and the exclamation
    // icon.
    MsgBox(testo + QString(16, u' '), vb::OKOnly + vb::Exclamation);
}

// Showing goes through mostraSopra; hiding sets each control invisible one by one.
void mostra(std::initializer_list<Controllo*> controlli, bool visibili) {
    if (visibili) {
        frmMain::mostraSopra(controlli);
        return;
    }
    for (Controllo* c : controlli)
        c->setVisible(false);
}

} // namespace

void frmMain::ImmisTempoKm() {
    conRapporto(QStringLiteral("ImmisTempoKm"), [this] {
        mostra({&upTempoKM, &upTempoMinuti, &upTempoSecondi, &upTempoOre, &lstListaKM, &cmdListaKM},
               true);
        // The focus goes to the button, so that leaving it runs its LostFocus and closes the
        // editor.
        focusAllEditore(cmdListaKM);
        CursoreMano();
    });
}

void frmMain::ImmisTempoMinuti() {
    conRapporto(QStringLiteral("ImmisTempoMinuti"), [this] {
        mostra({&upTempoMinuti, &upTempoSecondi, &upTempoOre, &upTempoKM, &lstListaKM, &cmdListaKM},
               true);
        focusAllEditore(cmdListaKM);
        CursoreMano();
    });
}

// Appends the split prepared on the two value labels, unless it lacks the
// kilometre or the time, is already listed, or the list is full.
void frmMain::cmdListaKM_Click() {
    conRapporto(QStringLiteral("cmdListaKm"), [this] {
        // The checks run in this order, so a full list that already holds the line reports
        // "already listed" rather than "full".
        if (upTempoKM.Value() == 0) {
            avvisa(QStringLiteral(" INSERIRE:  KM"));
            return;
        }
        // Any nonzero hour, minute or second passes; only 0:00:00 is refused.
        if (upTempoOre.Value() + upTempoMinuti.Value() + upTempoSecondi.Value() == 0) {
            avvisa(QStringLiteral(" INSERIRE:  TEMPI"));
            return;
        }
        const QString riga = lblImmisTempoKM.Caption() + kSeiSpazi + lblImmisTempoMinuti.Caption();
        for (int i = 0; i < lstListaKM.ListCount(); ++i) {
            if (StrCompText(lstListaKM.List(i), riga) == 0) {
                avvisa(QStringLiteral(" GIA'  NELLA  LISTA"));
                return;
            }
        }
        if (lstListaKM.ListCount() >= kRigheMassime) {
            avvisa(QStringLiteral(" LISTA  PIENA:  MASSIMO  100  TEMPI"));
            return;
        }
        lstListaKM.AddItem(riga);
    });
}

void frmMain::AzzeraSpinnerTempoKm() {
    for (UpDown* s : {&upTempoKM, &upTempoOre, &upTempoMinuti, &upTempoSecondi})
        s->setValue(0);
}

void frmMain::collegaListaKm() {
    // A click on a value label toggles the editor. If the given spinner is visible the editor is
    // open and the focus goes to the card; otherwise the opener runs.
    const auto apriOChiudi = [this](Label& etichetta, const QString& nome, UpDown& prova,
                                    void (frmMain::*apri)()) {
        etichetta.Click.connetti([this, nome, &prova, apri] {
            conRapporto(nome, [this, &prova, apri] {
                if (prova.Visible())
                    pctGiornoAnno.SetFocus();
                else
                    (this->*apri)();
            });
        });
    };
    apriOChiudi(lblImmisTempoKM, QStringLiteral("lblImmisTempoKm"), upTempoKM,
                &frmMain::ImmisTempoKm);
    apriOChiudi(lblImmisTempoMinuti, QStringLiteral("lblImmisTempoMinuti"), upTempoMinuti,
                &frmMain::ImmisTempoMinuti);
    lblTempoKm.Click.connetti([this] {
        conRapporto(QStringLiteral("lblTempoKm"), [this] { pctGiornoAnno.SetFocus(); });
    });

    upTempoKM.Change.connetti([this] {
        conRapporto(QStringLiteral("upTempo"),
                    [this] { lblImmisTempoKM.setCaption(TestoKmParziale(upTempoKM.Value())); });
    });
    // The three time spinners share one rebuild of the time text, and each reports under its own
    // name.
    for (UpDown* s : {&upTempoOre, &upTempoMinuti, &upTempoSecondi}) {
        s->Change.connetti([this, s] {
            conRapporto(s->Name(), [this] {
                lblImmisTempoMinuti.setCaption(TestoTempoParziale(
                    upTempoOre.Value(), upTempoMinuti.Value(), upTempoSecondi.Value()));
            });
        });
    }

    cmdListaKM.Click.connetti([this] { cmdListaKM_Click(); });
    cmdListaKM.LostFocus.connetti([this] {
        mostra({&upTempoKM, &upTempoOre, &upTempoMinuti, &upTempoSecondi, &lstListaKM, &cmdListaKM},
               false);
        CursoreNormale();
    });
    // A click on a line takes the focus from the button, which closes the
    // editor; the list opens it again and hands the focus back, keeping the line
    // selected for the pop-up menu.
    lstListaKM.GotFocus.connetti([this] {
        conRapporto(QStringLiteral("lstListaKm"), [this] {
            mostra({&upTempoKM, &upTempoOre, &upTempoMinuti, &upTempoSecondi, &lstListaKM,
                    &cmdListaKM},
                   true);
            // 9 is the split list's number in ListaAttiva, so the pop-up's delete acts on this
            // list.
            ListaAttiva = 9;
            CursoreMano();
            cmdListaKM.SetFocus();
        });
    });
}
