#include "races/frmCalendario.h"

#include "data/Testi.h"
#include "platform/MessageBox.h"
#include "platform/VbRuntime.h"
#include "platform_widgets/CodiceCarattere.h"
#include "platform_widgets/GestoreFocus.h"

// The boxes only hold text: Gare takes the page when it is stored, with the
// dates corrected there. Nothing here marks the calendar changed: changes are
// found by comparing the page with Gare.

namespace {

enum class Uscita {
    Invariato,
    Maiuscole, // ControlloMaiuscole
    Tre,       // "000"
    Migliaia,  // the thousands dot
    Due,       // "00", also when the value is refused
};

struct Regola {
    bool soloCifre;
    double limite; // 0: none
    int spazi;     // blanks after the message
    const char16_t* messaggio;
    bool controlloInvio; // Enter refuses a value above the limit
    Uscita uscita;
};

constexpr Regola kRegole[frmCalendario::kColonne] = {
    {true, 31, 17, u"MAX 31 GIORNI", true, Uscita::Invariato},
    {true, 12, 19, u"MAX 12 MESI", true, Uscita::Invariato},
    {true, 2099, 17, u"MAX ANNO 2099", true, Uscita::Invariato},
    {false, 0, 0, u"", false, Uscita::Maiuscole},
    {false, 0, 0, u"", false, Uscita::Maiuscole},
    {true, 0, 0, u"", false, Uscita::Invariato},
    {true, 0, 0, u"", false, Uscita::Tre},
    {true, 999999, 19, u"MAX 999.999", false, Uscita::Migliaia},
    {true, 999999, 19, u"MAX 999.999", false, Uscita::Migliaia},
    {true, 24, 16, u"MAX 24 ORE", true, Uscita::Invariato},
    {true, 59, 16, u"MAX 59 MINUTI", true, Uscita::Due},
    {true, 59, 16, u"MAX 59 SECONDI", true, Uscita::Due},
    {false, 0, 0, u"", false, Uscita::Invariato},
    {true, 999999, 19, u"MAX 999.999", false, Uscita::Migliaia},
};

bool oltreIlLimite(const Regola& r, const TextBox& casella) {
    return r.limite > 0 && Val(casella.Text()) > r.limite;
}

void avvisaLimite(const Regola& r) {
    MsgBox(QString::fromUtf16(r.messaggio) + QString(r.spazi, u' '), vb::Exclamation);
}

} // namespace

void frmCalendario::collegaRegole() {
    for (int k = 1; k <= kRighe; ++k) {
        for (int c = 0; c < kColonne; ++c) {
            const auto colonna = static_cast<Colonna>(c);
            TextBox& t = casella(colonna, k);
            t.KeyPress.connetti(
                [this, colonna, k](int& KeyAscii) { casella_KeyPress(colonna, k, KeyAscii); });
            if (kRegole[c].limite > 0)
                t.Validate.connetti(
                    [this, colonna, k](bool& Cancel) { casella_Validate(colonna, k, Cancel); });
            if (kRegole[c].uscita != Uscita::Invariato && kRegole[c].uscita != Uscita::Due)
                t.LostFocus.connetti([this, colonna, k] { casella_LostFocus(colonna, k); });
        }
        txtGiornoGara(k).GotFocus.connetti([this, k] { txtGiornoGara_GotFocus(k); });
    }
}

void frmCalendario::casella_KeyPress(Colonna colonna, int k, int& KeyAscii) {
    const Regola& r = kRegole[colonna];
    if (r.soloCifre && KeyAscii >= 32 && (KeyAscii < '0' || KeyAscii > '9')) {
        KeyAscii = 0;
        return;
    }
    if (KeyAscii != vb::kTastoInvio) return;
    if (r.controlloInvio && oltreIlLimite(r, casella(colonna, k))) {
        avvisaLimite(r);
        casella(colonna, k).selezionaValore();
        return;
    }
    if (colonna != RisultatoCat)
        casella(static_cast<Colonna>(colonna + 1), k).SetFocus();
    else if (k < kRighe)
        txtGiornoGara(k + 1).SetFocus();
}

void frmCalendario::casella_Validate(Colonna colonna, int k, bool& Cancel) {
    const Regola& r = kRegole[colonna];
    TextBox& t = casella(colonna, k);
    if (oltreIlLimite(r, t)) {
        Cancel = true;
        avvisaLimite(r);
    }
    if (colonna == Giorno && Val(t.Text()) == 0) lblGiornoGara(k).setCaption(kSenzaSeparatoriData);
    if (r.uscita == Uscita::Due) t.setText(Format00(t.Text()));
}

// Reached only when the box was left, so after an accepted value.
void frmCalendario::casella_LostFocus(Colonna colonna, int k) {
    TextBox& t = casella(colonna, k);
    QString testo = t.Text();
    switch (kRegole[colonna].uscita) {
    case Uscita::Maiuscole:
        t.setText(ControlloMaiuscole(testo));
        break;
    case Uscita::Tre:
        t.setText(Format000(testo));
        break;
    case Uscita::Migliaia:
        t.setText(InserisciPunto(testo));
        break;
    case Uscita::Due:
    case Uscita::Invariato:
        break;
    }
}

// The box that refuses is the focused one when it refuses, else the first of
// the page: a box left without its check (a value read from the file, a way
// out that skipped it) is still never stored.
bool frmCalendario::entroILimiti() {
    TextBox* oltre = nullptr;
    const Regola* regola = nullptr;
    for (int k = 1; k <= kRighe; ++k)
        for (int c = 0; c < kColonne; ++c) {
            TextBox& t = casella(static_cast<Colonna>(c), k);
            if (!oltreIlLimite(kRegole[c], t) || (oltre && !t.haFocus())) continue;
            oltre = &t;
            regola = &kRegole[c];
        }
    if (!oltre) return true;
    oltre->SetFocus();
    if (oltre->haFocus()) GestoreFocus::riprendi(*oltre);
    avvisaLimite(*regola);
    return false;
}

void frmCalendario::txtGiornoGara_GotFocus(int k) {
    lblGiornoGara(k).setCaption(kSeparatoriData);
}
