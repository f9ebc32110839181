#include "mainwindow/frmMain.h"

#include "platform/Cp1252.h"
#include "platform/GestioneErrori.h"
#include "platform_widgets/CodiceCarattere.h"

namespace {
constexpr int kPrimaNota = 3;
constexpr int kUltimaNota = 10;
constexpr int kBackspace = 8;
} // namespace

void frmMain::lblNote_Click(int n) {
    conRapporto(QStringLiteral("lblNote%1").arg(n), [this, n] {
        TextBox& nota = txtNoteN(n);
        nota.setText(lblNoteN(n).Caption());
        nota.setVisible(true);
        focusAllEditore(nota);
        LunghezzaNota = 0;
    });
}

void frmMain::txtNote_Click(int) {
    NoteAperte = 1;
    mnuNote_Click();
}

// Typing runs on from line to line: a full line, or Enter, goes on to the
// next one; Esc closes the notes.
void frmMain::txtNote_KeyPress(int n, int& KeyAscii) {
    conRapporto(QStringLiteral("txtNote%1").arg(n), [this, n, &KeyAscii] {
        if (KeyAscii == kBackspace) return;
        TextBox& nota = txtNoteN(n);
        LunghezzaNota = static_cast<int16_t>(nota.Text().size());
        if (LunghezzaNota == nota.MaxLength() - 1) {
            // The character that fills the line stays on it, so that the label,
            // which takes the line as it is left, shows it too.
            if (KeyAscii >= ' ') {
                const char carattere = static_cast<char>(KeyAscii);
                nota.setText(nota.Text() + daCp1252(&carattere, 1));
                KeyAscii = 0;
            }
            nota.setVisible(false);
            if (n < kUltimaNota) {
                txtNoteN(n + 1).setVisible(true);
                txtNoteN(n + 1).SetFocus();
            } else {
                pctGiornoAnno.SetFocus();
            }
        }
        if (KeyAscii == vb::kTastoEsc)
            txtNote_Click(n);
        else if (KeyAscii == vb::kTastoInvio && n < kUltimaNota)
            lblNote_Click(n + 1);
        else if (KeyAscii == vb::kTastoInvio)
            txtNote_Click(n);
    });
}

void frmMain::mnuNote_Click() {
    if (NoteAperte == 1) {
        chiudiNote();
        NoteAperte = 0;
    } else {
        for (int n = kPrimaNota; n <= kUltimaNota; ++n)
            txtNoteN(n).setVisible(true);
        NoteAperte = 1;
    }
}

// Hides the eight boxes. The one being typed in gives up the focus, so that
// its label takes what was typed.
void frmMain::chiudiNote() {
    bool inScrittura = false;
    for (int n = kPrimaNota; n <= kUltimaNota; ++n) {
        inScrittura = inScrittura || txtNoteN(n).haFocus();
        txtNoteN(n).setVisible(false);
    }
    if (inScrittura) pctGiornoAnno.SetFocus();
}

void frmMain::collegaNote() {
    for (int n = kPrimaNota; n <= kUltimaNota; ++n) {
        TextBox& nota = txtNoteN(n);
        lblNoteN(n).Click.connetti([this, n] { lblNote_Click(n); });
        nota.LostFocus.connetti([this, n, &nota] {
            nota.setVisible(false);
            lblNoteN(n).setCaption(nota.Text());
        });
        nota.Click.connetti([this, n] { txtNote_Click(n); });
        nota.KeyPress.connetti([this, n](int& KeyAscii) { txtNote_KeyPress(n, KeyAscii); });
    }
    mnuNote.Click.connetti([this] { mnuNote_Click(); });
}
